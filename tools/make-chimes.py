#!/usr/bin/env python3
"""Makes the two chimes built into the program (platform/chimes/*.wav): bell-like notes, a quick
rise and a fading tone with a little of its octave, mixed where they meet; 16-bit mono PCM.
Run once after changing a note; the WAVs are kept in the repository.
usage: tools/make-chimes.py"""
import math
import pathlib
import struct

RATE = 22050
RING = 0.45  # seconds each note sounds

# E5 and A5 rising for a right answer; C5, E5, G5 and C6 for the end of a round.
CHIMES = {
    "right.wav": [(0, 659.26), (0.11, 880.0)],
    "done.wav": [(0, 523.25), (0.12, 659.26), (0.24, 783.99), (0.36, 1046.5)],
}


def wave(notes):
    length = notes[-1][0] + RING
    mix = [0.0] * int(length * RATE)
    for at, hertz in notes:
        first = int(at * RATE)
        for i in range(first, len(mix)):
            t = (i - first) / RATE
            if t > RING:
                break
            rise = min(1.0, t / 0.004)
            # Reaches silence at the end of the ring, so the file ends without a click.
            fade = math.exp(-t * 7) * (1 - t / RING)
            w = 2 * math.pi * hertz * t
            mix[i] += rise * fade * (math.sin(w) + 0.3 * math.exp(-t * 12) * math.sin(2 * w))
    peak = max(1e-9, max(abs(s) for s in mix))
    pcm = b"".join(struct.pack("<h", round(s / peak * 0.5 * 32767)) for s in mix)
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    return (b"RIFF" + struct.pack("<I", 36 + len(pcm)) + b"WAVEfmt " + struct.pack("<I", 16) +
            fmt + b"data" + struct.pack("<I", len(pcm)) + pcm)


def main():
    folder = pathlib.Path(__file__).resolve().parent.parent / "platform" / "chimes"
    folder.mkdir(exist_ok=True)
    for name, notes in CHIMES.items():
        (folder / name).write_bytes(wave(notes))


if __name__ == "__main__":
    main()
