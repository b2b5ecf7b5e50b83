#!/usr/bin/env python3
"""Writes Nudora's alarm sound: a two-note chime, PCM, 2 channels, 44100 Hz, 16 bit, 0.9 seconds.

Run it again only to change the sound; the program ships the generated nudora-alarm.wav.
"""
import math
import struct
import sys
import wave

RATE = 44100
LENGTH = 0.9  # seconds: the alarm must stay short of one second


def chime(t, start, freq):
    """One bell-like note: a sine with two overtones and an exponential decay."""
    if t < start:
        return 0.0
    u = t - start
    attack = min(1.0, u / 0.004)  # 4 ms attack keeps the onset free of clicks
    decay = math.exp(-u * 6.0)
    tone = (math.sin(2 * math.pi * freq * u)
            + 0.35 * math.sin(2 * math.pi * 2 * freq * u) * math.exp(-u * 10.0)
            + 0.15 * math.sin(2 * math.pi * 3 * freq * u) * math.exp(-u * 16.0))
    return attack * decay * tone


def main(path):
    frames = bytearray()
    count = int(RATE * LENGTH)
    for i in range(count):
        t = i / RATE
        v = 0.42 * chime(t, 0.0, 1318.51) + 0.42 * chime(t, 0.28, 1046.50)
        fade = min(1.0, (count - i) / (RATE * 0.05))  # the last 50 ms fade to silence
        s = max(-32767, min(32767, int(v * fade * 32767 * 0.9)))
        frames += struct.pack('<hh', s, s)
    with wave.open(path, 'wb') as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'nudora-alarm.wav')
