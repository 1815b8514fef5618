#!/usr/bin/env python3
"""Checks `trekwood sound render` of the music demo's tone playlist with numpy, independently of the program.

    playlist_render.py TREKWOOD REPOSITORY SCRATCH

The playlist plays its three two-second tones twice, each next one starting 22050 frames (0.5 s) before the
previous one ends: the render must equal, frame by frame, the sum of the tones read from their own files, each
faded in linearly over its first 22050 frames and out over its last 22050, except the very first (no fade in) and
the very last (no fade out, nothing after it); and a second run is byte-identical. The single-precision ramps are
held to 2e-4 inside the crossfades, everything else to 1e-6.
"""

import filecmp
import os
import subprocess
import sys
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_tone import read_wav  # noqa: E402

TREKWOOD, REPOSITORY, SCRATCH = sys.argv[1], sys.argv[2], sys.argv[3]
CONTENT = os.path.join(REPOSITORY, "Content", "aumbra")
BANK = os.path.join(CONTENT, "music_demo.aumbrabnk")
TONES = ("tone_262_2s", "tone_330_2s", "tone_392_2s")
PASSES = 2
FADE = 22050
SECONDS = 10
# A centred 2D mono sound reaches each channel at the pan law's -3 dB.
PAN = 0.70710677
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def render(name):
    path = os.path.join(SCRATCH, name + ".wav")
    done = subprocess.run([TREKWOOD, "sound", "render", "--bank", BANK, "--action", "play_playlist", "--seconds",
                           str(SECONDS), "--out", path], capture_output=True, text=True)
    check(done.returncode == 0, "%s: exit %d: %s" % (name, done.returncode, done.stderr))
    return path


def tone(name):
    with wave.open(os.path.join(CONTENT, "media", name + ".wav")) as source:
        return np.frombuffer(source.readframes(source.getnframes()), dtype="<i2").astype(np.float64) / 32768.0


first = render("playlist")
again = render("playlist_again")
check(filecmp.cmp(first, again, shallow=False), "a second run is not byte-identical")
frames = read_wav(first)[3]
check(frames.shape == (SECONDS * 44100, 2), "shape %s" % (frames.shape,))

expected = np.zeros(SECONDS * 44100)
# Frames inside a crossfade: the engine's ramps step in single precision, so they are held to 2e-4 there and to
# 1e-6 everywhere else.
fading = np.zeros(SECONDS * 44100, dtype=bool)
items = [tone(name) for _ in range(PASSES) for name in TONES]
start = 0
ramp = np.arange(1, FADE + 1) / FADE
for index, samples in enumerate(items):
    gain = np.ones(len(samples))
    if index > 0:
        gain[:FADE] = ramp
    if index < len(items) - 1:
        gain[-FADE:] = 1.0 - ramp
        fading[start + len(samples) - FADE:start + len(samples)] = True
    expected[start:start + len(samples)] += samples * gain * PAN
    if index < len(items) - 1:
        start += len(samples) - FADE
end = start + len(items[-1])
for channel in range(2):
    error = np.abs(frames[:, channel] - expected)
    for where, limit in ((fading, 2e-4), (~fading, 1e-6)):
        worst = int(np.argmax(np.where(where, error, 0.0)))
        check(error[worst] < limit, "channel %d: %.3g off at frame %d (%.6f, expected %.6f)"
              % (channel, error[worst], worst, frames[worst, channel], expected[worst]))
check(not np.any(frames[end:]), "sound after the last item's end at frame %d" % end)

for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
