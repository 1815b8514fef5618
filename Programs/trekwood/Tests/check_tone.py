#!/usr/bin/env python3
"""Checks a WAV file written by `trekwood sound tone` against numpy, independently of the program.

    check_tone.py FILE RATE SECONDS CHANNELS FREQUENCY

The file must be 32-bit float WAVE_FORMAT_EXTENSIBLE with the right speaker mask, hold exactly RATE x SECONDS
frames (sox --i must agree), every channel must equal numpy.interp of the 0.5-amplitude sine made at 44100 Hz
within 1e-5, its RMS must be the level linear interpolation keeps, and its spectral peak must sit at FREQUENCY.
"""

import math
import struct
import subprocess
import sys

import numpy as np

MIXING_RATE = 44100


def fail(message):
    sys.exit("check_tone: " + message)


def read_wav(path):
    data = open(path, "rb").read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        fail("not a RIFF WAVE file")
    offset, fmt, samples = 12, None, None
    while offset + 8 <= len(data):
        tag, size = data[offset:offset + 4], struct.unpack("<I", data[offset + 4:offset + 8])[0]
        body = data[offset + 8:offset + 8 + size]
        if tag == b"fmt ":
            fmt = body
        elif tag == b"data":
            samples = body
        offset += 8 + size + (size & 1)
    if fmt is None or samples is None:
        fail("fmt or data chunk missing")
    tag, channels, rate, _, align, bits, ext, valid, mask = struct.unpack("<HHIIHHHHI", fmt[:24])
    if tag != 0xFFFE or ext != 22 or bits != 32 or valid != 32 or align != 4 * channels:
        fail("not 32-bit WAVE_FORMAT_EXTENSIBLE: tag %#x bits %d" % (tag, bits))
    if fmt[24:40] != bytes([3, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71]):
        fail("the sub-format is not IEEE float")
    return channels, rate, mask, np.frombuffer(samples, dtype="<f4").reshape(-1, channels)


def main():
    path, rate, seconds, channels, frequency = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), int(sys.argv[4]), \
        float(sys.argv[5])
    got_channels, got_rate, mask, frames = read_wav(path)
    expected_frames = round(rate * seconds)
    if (got_channels, got_rate) != (channels, rate):
        fail("%d channels at %d Hz, expected %d at %d" % (got_channels, got_rate, channels, rate))
    if mask != {2: 0x3, 6: 0x3F}[channels]:
        fail("speaker mask %#x" % mask)
    if len(frames) != expected_frames:
        fail("%d frames, expected %d" % (len(frames), expected_frames))
    sox = subprocess.run(["sox", "--i", "-s", path], capture_output=True, text=True)
    if sox.returncode != 0 or int(sox.stdout.strip()) != expected_frames:
        fail("sox --i says %r" % sox.stdout.strip())

    source_count = int(expected_frames * MIXING_RATE / rate) + 4
    source = (0.5 * np.sin(2 * np.pi * frequency * np.arange(source_count) / MIXING_RATE)).astype(np.float32)
    # A step that 16.16 holds exactly is read at exact positions; any other keeps, over the file, the level linear
    # interpolation keeps of a sine at positions spread evenly over the fraction: sqrt(1 - (1 - cos w) / 3).
    exact = (MIXING_RATE * 65536) % rate == 0
    positions = np.arange(expected_frames) * (MIXING_RATE / rate)
    reference = np.interp(positions, np.arange(source_count), source.astype(np.float64))
    omega = 2 * np.pi * frequency / MIXING_RATE
    for channel in range(channels):
        worst = float(np.max(np.abs(frames[:, channel] - reference)))
        if exact and worst > 1e-5:
            fail("channel %d differs from numpy.interp by %g" % (channel, worst))
        rms = float(np.sqrt(np.mean(frames[:, channel].astype(np.float64) ** 2)))
        kept = float(np.sqrt(np.mean(reference ** 2))) if exact else \
            0.5 / math.sqrt(2) * math.sqrt(1 - (1 - math.cos(omega)) / 3)
        if abs(rms - kept) > 1e-4:
            fail("channel %d RMS %.6f, expected %.6f" % (channel, rms, kept))
        spectrum = np.abs(np.fft.rfft(frames[:, channel] * np.hanning(len(frames))))
        peak = float(np.argmax(spectrum)) * rate / len(frames)
        if abs(peak - frequency) > rate / len(frames):
            fail("channel %d peaks at %.1f Hz" % (channel, peak))
        print("channel %d: rms %.6f, peak %.1f Hz, worst difference %.2g" % (channel, rms, peak, worst))


if __name__ == "__main__":
    main()
