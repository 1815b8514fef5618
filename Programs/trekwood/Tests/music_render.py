#!/usr/bin/env python3
"""Runs the README's music example, `trekwood sound render` over the music demo bank, and checks it with numpy.

    music_render.py TREKWOOD REPOSITORY SCRATCH

The command is read from the README and run as written, in a folder whose Content is the repository's. The music
starts calm (eight seconds of silence on a 120 bpm, 4/4 grid) with no switch set, and turns tense at 4.5 s; the
change waits for the calm segment's next bar line, 6 s, where the tense tone's first sample (0.5) lands panned to
0.5 x 0.70710677 on both channels. Nothing sounds before it, the tone plays for a second and nothing after it, and
a second run is byte-identical.
"""

import filecmp
import os
import re
import shlex
import shutil
import subprocess
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_tone import read_wav  # noqa: E402

TREKWOOD, REPOSITORY, SCRATCH = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3]
RATE = 44100
BAR_LINE = 3 * 88200
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def readme_command():
    text = " ".join(open(os.path.join(REPOSITORY, "README.md"), encoding="utf-8").read().split())
    found = re.search(r"`(trekwood sound render --bank Content/aumbra/music_demo\.aumbrabnk [^`]*)`", text)
    if not found:
        sys.exit("music_render: the README gives no music_demo render command")
    return shlex.split(found.group(1))


def render(folder, command):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    os.symlink(os.path.join(REPOSITORY, "Content"), os.path.join(folder, "Content"))
    done = subprocess.run([TREKWOOD] + command[1:], cwd=folder, capture_output=True, text=True)
    check(done.returncode == 0, "%s: exit %d: %s" % (" ".join(command), done.returncode, done.stderr))
    out = command[command.index("--out") + 1]
    return os.path.join(folder, out)


command = readme_command()
check("--switch" in command and "MusicState=Tense@4.5" in command and "MusicState=Calm@0" not in command,
      "the README's command is not the plain tense switch: %s" % command)
seconds = float(command[command.index("--seconds") + 1])
first = render(os.path.join(SCRATCH, "music"), command)
again = render(os.path.join(SCRATCH, "music_again"), command)
check(filecmp.cmp(first, again, shallow=False), "a second run is not byte-identical")
frames = read_wav(first)[3]
check(frames.shape == (round(seconds * RATE), 2), "shape %s" % (frames.shape,))
sounding = np.nonzero(np.any(frames != 0, axis=1))[0]
check(len(sounding) > 0 and sounding[0] == BAR_LINE,
      "the first sounding frame is %s, expected the bar line at %d" % (sounding[:3], BAR_LINE))
check(np.allclose(frames[BAR_LINE], 0.5 * 0.70710677, atol=1e-6), "frame %d holds %s" % (BAR_LINE, frames[BAR_LINE]))
# Then the tone plays for a second: a 440 Hz cosine at half scale, panned; then the music has ended.
expected = 0.5 * 0.70710677 * np.cos(2 * np.pi * 440 * np.arange(RATE) / RATE)
for channel in range(2):
    played = frames[BAR_LINE:BAR_LINE + RATE, channel]
    check(np.max(np.abs(played - expected)) < 1e-3, "channel %d: the tense tone differs from a 440 Hz cosine by %.5f"
          % (channel, np.max(np.abs(played - expected))))
check(len(sounding) > 0 and sounding[-1] < BAR_LINE + RATE, "sound after the tense tone, up to frame %s"
      % (sounding[-1:],))
print("first sounding frame %s, last %s, of %d" % (sounding[:1], sounding[-1:], len(frames)))

for failure in failures:
    print("music_render: " + failure, file=sys.stderr)
sys.exit(1 if failures else 0)
