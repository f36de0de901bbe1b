#!/usr/bin/env python3
"""Synthesises the built-in drum kit into resources/drums/<note>.ogg.

The files are committed, so this runs only after a sound has been changed. It needs sox to encode them.
Usage: make_drum_pack.py [note ...]
"""

import math
import random
import subprocess
import sys
from array import array
from pathlib import Path

from dsp import RATE, amplify, gate, high_pass, loudness, peak
from instruments import KIT

FOLDER = Path(__file__).resolve().parents[2] / "resources" / "drums"

# After raising these, run the beat engine's tests: they check that no built-in preset clips.
LOUDNESS = 0.1
CEILING = 0.56


def render(note):
    random.seed(note)
    sound = gate(high_pass(KIT[note](), 20), 0, 0.01)
    return amplify(sound, min(LOUDNESS / loudness(sound), CEILING / peak(sound)))


def encode(sound, file):
    raw = ["-t", "f32", "-r", str(RATE), "-c", "1", "-"]
    command = ["sox", "-R", *raw, "-C", "7", "--comment", "", str(file)]
    subprocess.run(command, input=array("f", sound).tobytes(), check=True)


def main():
    for note in map(int, sys.argv[1:] or KIT):
        sound = render(note)
        encode(sound, FOLDER / f"{note}.ogg")
        level = 20 * math.log10(loudness(sound))
        print(f"{note}: {len(sound) / RATE:.2f} s, peak {peak(sound):.2f}, {level:.1f} dB")


if __name__ == "__main__":
    main()
