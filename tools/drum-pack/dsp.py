"""The building blocks of the drum sounds. A signal is a plain list of samples."""

import math
import random
from itertools import zip_longest

RATE = 48000
TAU = 2 * math.pi


def times(seconds):
    return [n / RATE for n in range(round(seconds * RATE))]


def mix(*layers):
    """Adds (gain, signal) pairs, each signal scaled to a peak of its gain."""
    scaled = [amplify(signal, gain / peak(signal)) for gain, signal in layers]
    return [sum(frame) for frame in zip_longest(*scaled, fillvalue=0.0)]


def amplify(signal, gain):
    return [x * gain for x in signal]


def peak(signal):
    return max(map(abs, signal))


def delay(signal, seconds):
    return [0.0] * round(seconds * RATE) + signal


def saturate(signal, drive):
    return [math.tanh(x) for x in amplify(signal, drive / peak(signal))]


def shape(signal, decay, attack=0.0):
    """An exponential envelope that has fallen by 60 dB after `decay` seconds."""
    rate = math.log(1000) / (decay * RATE)
    rise = max(1.0, attack * RATE)
    return [x * min(1.0, (n + 1) / rise) * math.exp(-rate * n) for n, x in enumerate(signal)]


def gate(signal, attack, release):
    """A flat envelope with straight ramps at both ends."""
    rise, fall = max(1.0, attack * RATE), release * RATE
    return [x * min(1.0, (n + 1) / rise, (len(signal) - 1 - n) / fall) for n, x in enumerate(signal)]


def noise(seconds):
    return [random.uniform(-1, 1) for _ in times(seconds)]


def tone(seconds, hertz_at):
    """A sine whose frequency is a function of time."""
    phase, signal = 0.0, []
    for t in times(seconds):
        phase += TAU * hertz_at(t) / RATE
        signal.append(math.sin(phase))
    return signal


def modes(partials, bend=0.0, bend_time=0.03):
    """A struck body from (hertz, gain, decay) partials. A skin starts `bend` sharp and settles."""

    def ring(hertz, decay):
        return shape(tone(decay, lambda t: hertz * (1 + bend * math.exp(-t / bend_time))), decay)

    return mix(*[(gain, ring(hertz, decay)) for hertz, gain, decay in partials])


def plate(count, low, high, decay):
    """Many partials in no harmonic order, the high ones dying first: the shimmer of thin metal."""
    signal = [0.0] * round(decay * RATE)
    for _ in range(count):
        hertz = low * (high / low) ** random.random()
        life = decay * random.uniform(0.6, 1.0) * (low / hertz) ** 0.12
        step, phase, gain = TAU * hertz / RATE, random.uniform(0, TAU), random.uniform(0.3, 1.0)
        fall = math.log(1000) / (life * RATE)
        signal = [x + gain * math.exp(-fall * n) * math.sin(step * n + phase) for n, x in enumerate(signal)]
    return signal


def _biquad(signal, hertz, q, numerator):
    w = TAU * hertz / RATE
    alpha, cos = math.sin(w) / (2 * q), math.cos(w)
    b0, b1, b2, a1, a2 = (c / (1 + alpha) for c in (*numerator(alpha, cos), -2 * cos, 1 - alpha))
    s1, s2, filtered = 0.0, 0.0, []
    for x in signal:
        y = b0 * x + s1
        s1, s2 = b1 * x - a1 * y + s2, b2 * x - a2 * y
        filtered.append(y)
    return filtered


def low_pass(signal, hertz, q=0.707):
    return _biquad(signal, hertz, q, lambda alpha, cos: ((1 - cos) / 2, 1 - cos, (1 - cos) / 2))


def high_pass(signal, hertz, q=0.707):
    return _biquad(signal, hertz, q, lambda alpha, cos: ((1 + cos) / 2, -1 - cos, (1 + cos) / 2))


def band_pass(signal, hertz, q):
    return _biquad(signal, hertz, q, lambda alpha, cos: (alpha, 0, -alpha))


def burst(low, high, decay, attack=0.0):
    """A band of noise that dies away."""
    return shape(low_pass(high_pass(noise(decay), low), high), decay, attack)


def loudness(signal, window=0.1):
    """The RMS of the loudest stretch, weighted like the ear: less for deep bass, more for the treble."""
    body = high_pass(signal, 45, 0.5)
    weighted = [x + 0.6 * treble for x, treble in zip(body, high_pass(body, 1500, 0.5))]
    size, energy, loudest = round(window * RATE), 0.0, 0.0
    for n, x in enumerate(weighted):
        energy += x * x - (weighted[n - size] ** 2 if n >= size else 0.0)
        loudest = max(loudest, energy)
    return math.sqrt(loudest / size)
