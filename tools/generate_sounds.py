#!/usr/bin/env python3
"""Synthesises the game's sound effects into content/sounds as small WAV files.

Run from the repository root: python3 tools/generate_sounds.py
Every sound is made of a few soft tones with quick attacks and smooth decays, like a
wind-up toy: bright, short and never harsh (no square edges, little noise, peaks at
half of full scale). content/settings/SoundSetting.json says which file each moment plays.
"""

import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join("content", "sounds")
PEAK = 0.5


def envelope(t, length, attack=0.004, curve=4.0):
    if t < attack:
        return t / attack
    return math.exp(-curve * (t - attack) / max(length - attack, 1e-6))


def tone(freq_at, length, curve=4.0, harmonics=((1, 1.0), (2, 0.25)), vibrato=0.0):
    samples, phase = [], 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        freq = freq_at(t) * (1.0 + vibrato * math.sin(2 * math.pi * 7 * t))
        phase += 2 * math.pi * freq / RATE
        value = sum(a * math.sin(h * phase) for h, a in harmonics)
        samples.append(value * envelope(t, length, curve=curve))
    return samples


def sweep(start, end, length):
    return lambda t: start * (end / start) ** (t / length)


def noise(length, curve=8.0, seed=7):
    rng = random.Random(seed)
    last, samples = 0.0, []
    for i in range(int(length * RATE)):
        last = 0.8 * last + 0.2 * rng.uniform(-1, 1)  # softened: no hiss
        samples.append(last * envelope(i / RATE, length, curve=curve))
    return samples


def mix(*parts):
    """parts: (start seconds, samples, gain)"""
    end = max(int(start * RATE) + len(s) for start, s, _ in parts)
    out = [0.0] * end
    for start, s, gain in parts:
        offset = int(start * RATE)
        for i, v in enumerate(s):
            out[offset + i] += v * gain
    return out


def note(name):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    return 440.0 * 2 ** ((names[name[0]] + 12 * (int(name[1:]) - 4)) / 12)


def write(name, samples):
    top = max(abs(v) for v in samples) or 1.0
    fade = int(0.004 * RATE)  # no click at the end
    frames = bytearray()
    for i, v in enumerate(samples):
        gain = min(1.0, (len(samples) - i) / fade)
        frames += struct.pack("<h", int(v / top * PEAK * gain * 32767))
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


def sounds():
    yield "GunShot", mix((0, tone(sweep(900, 320, 0.07), 0.07, curve=5), 1.0), (0, noise(0.03), 0.25))
    yield "BulletHit", mix((0, tone(lambda t: 1500, 0.05, curve=6, harmonics=((1, 1.0), (3, 0.2))), 1.0))
    yield "BlockBreak", mix((0, tone(sweep(520, 260, 0.09), 0.09, curve=5), 1.0),
                            (0.05, tone(sweep(400, 200, 0.1), 0.1, curve=5), 0.7), (0, noise(0.06, seed=3), 0.3))
    yield "CockpitHit", mix((0, tone(sweep(340, 140, 0.32), 0.32, curve=3, vibrato=0.06), 1.0))
    yield "CoinLanding", mix((0, tone(lambda t: note("E6"), 0.16, curve=5), 0.8),
                             (0.04, tone(lambda t: note("B6"), 0.18, curve=5), 0.6))
    yield "ButtonPress", mix((0, tone(sweep(620, 760, 0.05), 0.05, curve=4), 1.0))
    arpeggio = ["C5", "E5", "G5", "C6"]
    yield "LevelCleared", mix(*[(0.1 * i, tone(lambda t, f=note(n): f, 0.45 if i == 3 else 0.16, curve=4), 0.8)
                                for i, n in enumerate(arpeggio)])
    falling = ["G4", "E4", "C4"]
    yield "LevelLost", mix(*[(0.2 * i, tone(lambda t, f=note(n): f * (1 - 0.03 * t), 0.5 if i == 2 else 0.24,
                                            curve=3, vibrato=0.01 if i == 2 else 0.0), 0.8)
                             for i, n in enumerate(falling)])


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, samples in sounds():
        write(name, samples)


if __name__ == "__main__":
    main()
