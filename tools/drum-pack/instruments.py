"""One recipe for each family of instruments, and the General MIDI kit made from them."""

import math
import random

from dsp import (TAU, band_pass, burst, delay, gate, high_pass, mix, modes, noise, plate, saturate, shape, tone)

# The overtones of a round drumhead, relative to its lowest mode.
MEMBRANE = (1.0, 1.59, 2.14, 2.30, 2.65, 2.92)


def skin(hertz, decay, overtones, bend):
    partials = [(hertz * ratio, overtones**n, decay / ratio**1.3) for n, ratio in enumerate(MEMBRANE)]
    return modes(partials, bend)


def acoustic_kick():
    return mix((1, skin(58, 0.42, 0.4, 0.9)), (0.3, burst(150, 900, 0.09)), (0.25, burst(2000, 5000, 0.025)))


def electric_kick():
    body = modes([(50, 1, 0.55)], bend=3.2, bend_time=0.018)
    return mix((1, saturate(body, 1.6)), (0.2, burst(1500, 7000, 0.012)))


def snare(hertz, ring, wires, brightness, bend):
    return saturate(mix((0.9, skin(hertz, ring, 0.55, bend)), (1, burst(1100, brightness, wires))), 1.4)


def side_stick():
    shell = modes([(480, 0.8, 0.11), (1130, 0.7, 0.08), (1720, 1, 0.07), (2900, 0.5, 0.04)])
    return saturate(mix((1, shell), (0.6, burst(1500, 8000, 0.03))), 2.5)


def clap():
    hands = [(0.9, delay(burst(800, 2600, 0.045), at)) for at in (0, 0.009, 0.020)]
    return mix(*hands, (0.9, delay(burst(900, 2400, 0.32), 0.029)))


def tom(hertz, decay):
    return mix((1, skin(hertz, decay, 0.42, 0.3)), (0.3, burst(400, 4000, 0.05)))


def hand_drum(hertz, decay, slap):
    return mix((1, skin(hertz, decay, 0.33, 0.06)), (slap, burst(900, 4500, 0.035)))


def timbale(hertz):
    shell = modes([(hertz * ratio, 1 / ratio, 0.4) for ratio in (3.4, 4.7, 6.3, 8.1)])
    return saturate(mix((1, skin(hertz, 0.55, 0.75, 0.04)), (0.45, shell), (0.5, burst(2000, 9000, 0.04))), 1.5)


def hi_hat(decay, low, attack=0.0):
    metal = shape(high_pass(plate(60, low, 15000, decay), low), decay * 8, attack)
    return mix((1, metal), (0.8, burst(low * 1.3, 15000, decay, attack)))


def crash(low, decay, wash=1.0, drive=1.0):
    metal = saturate(plate(110, low, 12000, decay), drive)
    bloom = burst(low * 5, 12000, decay * 0.9, attack=0.015)
    return mix((0.8, metal), (wash, bloom), (0.6, burst(low * 2, 9000, 0.12)))


def ride(ping):
    stick = plate(14, ping, ping * 3, 1.3)
    return mix((1, stick), (0.35, plate(80, 380, 11000, 2.6)), (0.2, burst(4500, 13000, 2.2)),
               (0.7, burst(5000, 14000, 0.03)))


def bell(hertz, decay, ratios, strike=0.25):
    partials = [(hertz * ratio, 0.8**n, decay / ratio**0.35) for n, ratio in enumerate(ratios)]
    return mix((1, modes(partials)), (strike, burst(2500, 12000, 0.015)))


def cowbell():
    clank = modes([(562, 1, 0.45), (845, 0.9, 0.38), (1390, 0.4, 0.15), (2210, 0.3, 0.1)])
    return mix((1, saturate(clank, 2.2)), (0.3, burst(1000, 6000, 0.02)))


def triangle(decay):
    return bell(1480, decay, (4.05, 2.76, 5.4, 6.9, 1.0, 8.3, 9.6), strike=0.15)


def tambourine():
    jingles = [(gain, delay(plate(22, 4800, 12500, 0.36), at)) for gain, at in ((1, 0), (0.6, 0.017), (0.35, 0.041))]
    return mix(*jingles, (0.5, burst(6000, 14000, 0.25)))


def shaker(low, high, decay, attack):
    grains = [x * random.random() ** 2 for x in noise(decay)]
    return shape(band_pass(high_pass(grains, low), high, 0.9), decay, attack)


def wood(hertz, decay, hollow):
    body = modes([(hertz, 1, decay), (hertz * 1.52, hollow, decay / 2), (hertz * 2.7, 0.25, decay / 3)])
    return mix((1, body), (0.25, burst(1500, 7000, 0.012)))


def rattle(seconds, rate_at, formants):
    """A train of ticks, `rate_at` to the second, ringing a wooden body."""
    ticks, at = [], 0.0
    while at < seconds:
        ticks.append((random.uniform(0.75, 1), delay(shape(noise(0.008), 0.008), at)))
        at += 1 / rate_at(at / seconds)
    train = mix(*ticks) + [0.0] * 1000
    return saturate(mix(*[(1, band_pass(train, hertz, 7)) for hertz in formants]), 2)


def vibraslap():
    return shape(rattle(1.2, lambda x: 36 - 6 * x, (2300, 3400, 5200)), 1.6)


def guiro(seconds, first_rate, last_rate):
    return gate(rattle(seconds, lambda x: first_rate + (last_rate - first_rate) * x, (1150, 2500, 3900)), 0, 0.03)


def whistle(seconds, hertz):
    pea = tone(seconds, lambda t: hertz * (1 + 0.035 * math.sin(TAU * 38 * t)))
    return gate(mix((1, pea), (0.2, band_pass(noise(seconds), hertz, 3))), 0.008, 0.03)


def cuica(seconds, start, top, end):
    def pitch(t):
        x = t / seconds
        return start + (end - start) * x + (top - (start + end) / 2) * math.sin(math.pi * x)

    harmonics = [(gain, tone(seconds, lambda t, n=n: n * pitch(t))) for n, gain in ((1, 1), (2, 0.4), (3, 0.15))]
    return gate(mix(*harmonics, (0.08, band_pass(noise(seconds), top * 2, 2))), 0.012, seconds / 2)


KIT = {
    35: acoustic_kick,
    36: electric_kick,
    37: side_stick,
    38: lambda: snare(185, 0.24, 0.33, 8000, 0.15),
    39: clap,
    40: lambda: snare(220, 0.15, 0.26, 13000, 0.7),
    41: lambda: tom(73, 0.95),
    42: lambda: hi_hat(0.13, 6000),
    43: lambda: tom(87, 0.85),
    44: lambda: hi_hat(0.16, 3600, attack=0.008),
    45: lambda: tom(104, 0.75),
    46: lambda: hi_hat(1.0, 5200),
    47: lambda: tom(124, 0.68),
    48: lambda: tom(147, 0.6),
    49: lambda: crash(480, 2.6),
    50: lambda: tom(175, 0.52),
    51: lambda: ride(3300),
    52: lambda: crash(330, 1.8, wash=0.55, drive=4),
    53: lambda: bell(720, 2.0, (3.42, 1.0, 4.21, 2.03, 5.37, 7.1, 9.8)),
    54: tambourine,
    55: lambda: crash(950, 1.0),
    56: cowbell,
    57: lambda: crash(390, 2.9, wash=0.85),
    58: vibraslap,
    59: lambda: ride(2650),
    60: lambda: hand_drum(470, 0.17, 0.45),
    61: lambda: hand_drum(335, 0.22, 0.4),
    62: lambda: hand_drum(310, 0.1, 0.8),
    63: lambda: hand_drum(278, 0.42, 0.25),
    64: lambda: hand_drum(196, 0.5, 0.22),
    65: lambda: timbale(350),
    66: lambda: timbale(245),
    67: lambda: bell(935, 0.5, (1.0, 2.31, 3.87, 5.2)),
    68: lambda: bell(700, 0.56, (1.0, 2.31, 3.87, 5.2)),
    69: lambda: shaker(5000, 9000, 0.22, 0.03),
    70: lambda: shaker(3000, 5500, 0.14, 0.008),
    71: lambda: whistle(0.13, 2550),
    72: lambda: whistle(0.55, 2250),
    73: lambda: guiro(0.1, 110, 150),
    74: lambda: guiro(0.42, 42, 85),
    75: lambda: wood(2480, 0.14, 0.03),
    76: lambda: wood(1080, 0.12, 0.45),
    77: lambda: wood(780, 0.14, 0.45),
    78: lambda: cuica(0.16, 620, 860, 800),
    79: lambda: cuica(0.34, 430, 470, 260),
    80: lambda: triangle(0.24),
    81: lambda: triangle(2.6),
}
