#!/usr/bin/env python3
"""Checks `trekwood sound render` over the music demo bank with numpy, independently of the program.

    music_render.py TREKWOOD REPOSITORY SCRATCH

The music starts calm (eight seconds of silence on a 120 bpm, 4/4 grid) and turns tense at 4.5 s; the change waits
for the next bar line, 6 s, where the tense tone's first sample (0.5) lands panned to 0.5 x 0.70710677 on both
channels. Nothing sounds before it, and a second run is byte-identical.
"""

import filecmp
import os
import subprocess
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_tone import read_wav  # noqa: E402

TREKWOOD, REPOSITORY, SCRATCH = sys.argv[1], sys.argv[2], sys.argv[3]
BANK = os.path.join(REPOSITORY, "Content", "aumbra", "music_demo.aumbrabnk")
RATE = 44100
BAR_LINE = 3 * 88200
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def render(name):
    path = os.path.join(SCRATCH, name + ".wav")
    done = subprocess.run([TREKWOOD, "sound", "render", "--bank", BANK, "--switch", "MusicState=Calm@0", "--action",
                           "play_music", "--switch", "MusicState=Tense@4.5", "--seconds", "8", "--out", path],
                          capture_output=True, text=True)
    check(done.returncode == 0, "%s: exit %d: %s" % (name, done.returncode, done.stderr))
    return path


first = render("music")
again = render("music_again")
check(filecmp.cmp(first, again, shallow=False), "a second run is not byte-identical")
frames = read_wav(first)[3]
check(frames.shape == (8 * RATE, 2), "shape %s" % (frames.shape,))
sounding = np.nonzero(np.any(frames != 0, axis=1))[0]
check(len(sounding) > 0 and sounding[0] == BAR_LINE,
      "the first sounding frame is %s, expected the bar line at %d" % (sounding[:3], BAR_LINE))
check(np.allclose(frames[BAR_LINE], 0.5 * 0.70710677, atol=1e-6), "frame %d holds %s" % (BAR_LINE, frames[BAR_LINE]))
# Then the tone plays for a second: a 440 Hz cosine at half scale, panned.
expected = 0.5 * 0.70710677 * np.cos(2 * np.pi * 440 * np.arange(RATE) / RATE)
played = frames[BAR_LINE:BAR_LINE + RATE, 0]
check(np.max(np.abs(played - expected)) < 1e-3, "the tense tone differs from a 440 Hz cosine by %.5f"
      % np.max(np.abs(played - expected)))

for failure in failures:
    print("music_render: " + failure, file=sys.stderr)
sys.exit(1 if failures else 0)
