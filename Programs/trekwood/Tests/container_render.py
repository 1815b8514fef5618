#!/usr/bin/env python3
"""Checks `trekwood sound render` over the containers demo bank with numpy, independently of the program.

    container_render.py TREKWOOD REPOSITORY SCRATCH

The timeline's two clicks land on exactly frames 22050 and 55125 and the segment's three passes on 0, 44100 and
88200, each 0.5 x 0.70710677 on both channels and nothing else; both renders repeat byte for byte. With the
intensity stepped 0, 0.5, 1, the two tones' amplitudes (FFT over the last 0.25 s of each second) follow their blend
curves within 1 %.
"""

import filecmp
import os
import subprocess
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_tone import read_wav  # noqa: E402

TREKWOOD, REPOSITORY, SCRATCH = sys.argv[1], sys.argv[2], sys.argv[3]
BANK = os.path.join(REPOSITORY, "Content", "aumbra", "containers_demo.aumbrabnk")
RATE = 44100
CLICK = 0.5 * 0.70710677
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def render(name, *arguments):
    path = os.path.join(SCRATCH, name + ".wav")
    done = subprocess.run([TREKWOOD, "sound", "render", "--bank", BANK, "--out", path] + list(arguments),
                          capture_output=True, text=True)
    check(done.returncode == 0, "%s: exit %d: %s" % (name, done.returncode, done.stderr))
    return path


for name, action, seconds, clicks in (("timeline", "play_timeline", 2, [22050, 55125]),
                                      ("segment", "play_segment", 4, [0, 44100, 88200])):
    first = render(name, "--action", action, "--seconds", str(seconds))
    again = render(name + "_again", "--action", action, "--seconds", str(seconds))
    check(filecmp.cmp(first, again, shallow=False), "%s: a second run is not byte-identical" % name)
    frames = read_wav(first)[3]
    check(frames.shape == (seconds * RATE, 2), "%s: shape %s" % (name, frames.shape,))
    sounding = list(np.nonzero(np.any(frames != 0, axis=1))[0])
    check(sounding == clicks, "%s: sound at frames %s, expected %s" % (name, sounding[:10], clicks))
    for frame in clicks:
        check(np.allclose(frames[frame], CLICK, atol=1e-6), "%s: frame %d holds %s" % (name, frame, frames[frame]))

# The layer's two tones by the intensity: 220 Hz falls from 1 to 0 as 440 Hz rises.
frames = read_wav(render("intensity", "--action", "play_intensity", "--set", "Intensity=0@0", "--set",
                         "Intensity=0.5@1", "--set", "Intensity=1@2", "--seconds", "3"))[3]
check(frames.shape == (3 * RATE, 2), "intensity: shape %s" % (frames.shape,))
quarter = RATE // 4
for second, position in enumerate((0.0, 0.5, 1.0)):
    plateau = frames[(second + 1) * RATE - quarter:(second + 1) * RATE, 0]
    spectrum = np.abs(np.fft.rfft(plateau)) * 2 / len(plateau)
    frequencies = np.fft.rfftfreq(len(plateau), 1.0 / RATE)
    for hertz, gain in ((220, 1.0 - position), (440, position)):
        amplitude = spectrum[np.argmin(np.abs(frequencies - hertz))] / CLICK
        check(abs(amplitude - gain) <= 0.01, "intensity %.1f: %d Hz at %.4f of full, expected %.2f"
              % (position, hertz, amplitude, gain))

for failure in failures:
    print("container_render: " + failure, file=sys.stderr)
sys.exit(1 if failures else 0)
