#!/usr/bin/env python3
"""Checks `trekwood sound render` of the music demo's tone playlist with numpy, independently of the program.

    playlist_render.py TREKWOOD REPOSITORY SCRATCH

The playlist plays its three two-second tones twice, each next one starting 22050 frames (0.5 s) before the
previous one ends: the render must equal, frame by frame, the sum of the tones read from their own files, each
faded in linearly over its first 22050 frames and out over its last 22050, except the very first (no fade in) and
the very last (no fade out, nothing after it); and a second run is byte-identical. The single-precision ramps are
held to 2e-4 inside the crossfades, everything else to 1e-6.

The same bank is then rendered with its tones cut to one second, so that each crossfade is exactly half an item
long: a middle item's fade out begins on the frame after its fade in ends, and its level must reach full between.
"""

import filecmp
import json
import os
import shutil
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


def render(bank, name, seconds):
    path = os.path.join(SCRATCH, name + ".wav")
    done = subprocess.run([TREKWOOD, "sound", "render", "--bank", bank, "--action", "play_playlist", "--seconds",
                           str(seconds), "--out", path], capture_output=True, text=True)
    check(done.returncode == 0, "%s: exit %d: %s" % (name, done.returncode, done.stderr))
    return path


def tone(content, name):
    with wave.open(os.path.join(content, "media", name + ".wav")) as source:
        return np.frombuffer(source.readframes(source.getnframes()), dtype="<i2").astype(np.float64) / 32768.0


def short_bank(frames):
    """The demo bank and its setup bank beside copies of their media, the playlist's tones cut to their first frames."""
    folder = os.path.join(SCRATCH, "half_crossfade")
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(os.path.join(CONTENT, "media"), os.path.join(folder, "media"))
    # The setup bank with the buses loads from beside the bank played.
    shutil.copy(os.path.join(CONTENT, "setup.aumbrabnk"), folder)
    for name in TONES:
        path = os.path.join(folder, "media", name + ".wav")
        with wave.open(path) as source:
            params, samples = source.getparams(), source.readframes(frames)
        with wave.open(path, "wb") as cut:
            cut.setparams(params)
            cut.writeframes(samples)
    with open(BANK) as source:
        banks = json.load(source)

    def cut_media(node):
        if isinstance(node, dict):
            if node.get("label") in TONES and node.get("type") == "file":
                node["param"]["param"]["total_sample"] = frames
            for value in node.values():
                cut_media(value)
        elif isinstance(node, list):
            for value in node:
                cut_media(value)

    cut_media(banks)
    path = os.path.join(folder, "music_demo.aumbrabnk")
    with open(path, "w") as out:
        json.dump(banks, out, indent="\t")
    return path, folder


def check_playlist(bank, content, name, seconds):
    first = render(bank, name, seconds)
    again = render(bank, name + "_again", seconds)
    if not (os.path.exists(first) and os.path.exists(again)):
        return
    check(filecmp.cmp(first, again, shallow=False), "%s: a second run is not byte-identical" % name)
    frames = read_wav(first)[3]
    check(frames.shape == (seconds * 44100, 2), "%s: shape %s" % (name, frames.shape))

    expected = np.zeros(seconds * 44100)
    # Frames inside a crossfade: the engine's ramps step in single precision, so they are held to 2e-4 there and
    # to 1e-6 everywhere else.
    fading = np.zeros(seconds * 44100, dtype=bool)
    items = [tone(content, each) for _ in range(PASSES) for each in TONES]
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
            check(error[worst] < limit, "%s: channel %d: %.3g off at frame %d (%.6f, expected %.6f)"
                  % (name, channel, error[worst], worst, frames[worst, channel], expected[worst]))
    check(not np.any(frames[end:]), "%s: sound after the last item's end at frame %d" % (name, end))


check_playlist(BANK, CONTENT, "playlist", SECONDS)
half_bank, half_content = short_bank(2 * FADE)
check_playlist(half_bank, half_content, "playlist_half", 4)

for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
