#!/usr/bin/env python3
"""Runs `trekwood steps` on the sample content and checks its answers against the sample trail read with json.

    steps_command.py --program PATH --content PATH
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

parser = argparse.ArgumentParser()
parser.add_argument("--program", required=True)
parser.add_argument("--content", required=True)
args = parser.parse_args()

with open(os.path.join(args.content, "DBStepTracker", "StepTrackerDB.json"), encoding="utf-8") as src:
    landmarks = [(name, row) for name, row in json.load(src)["Landmarks"].items() if name != "##\\KeyOrder\\##"]
# The sample trail runs in row order; each row's distance leads to the next.
starts, total = [], 0.0
for name, row in landmarks:
    starts.append(total)
    total += row["Distance"] * 1609.34

problems = []
with tempfile.TemporaryDirectory() as user:
    env = dict(os.environ, TREKWOOD_USER_DIR=user)

    def run(*extra):
        return subprocess.run([args.program, "steps", "--content", args.content, *extra], env=env,
                              capture_output=True, text=True)

    for metres, claimed in ((0, -1), (25000, 0), (starts[2] + 1, starts[1]), (10 ** 9, 0)):
        result = run("--distance", str(metres), "--claimed", str(claimed), "--now", "2026-03-12T10:00:00")
        if result.returncode != 0:
            problems.append(f"{metres}: exit {result.returncode}: {result.stderr}")
            continue
        lines = result.stdout.splitlines()
        reached = [i for i, start in enumerate(starts) if start <= metres]
        recent = reached[-1]
        want = f"Most recent landmark: {landmarks[recent][0]} ({recent}), "
        if not lines[0].startswith(want):
            problems.append(f"{metres}: {lines[0]!r}, wanted {want!r}...")
        tokens = sum(landmarks[i][1]["GalleryTokens"] for i in reached if starts[i] > claimed)
        if not lines[1].startswith(f"Gallery tokens since {claimed:.1f} m: {tokens}"):
            problems.append(f"{metres}: {lines[1]!r}, wanted {tokens} tokens")
        achievements = sorted(landmarks[i][1]["GuidebookAchievement"] for i in reached
                              if landmarks[i][1]["GuidebookAchievement"])
        if lines[2] != "Guidebook achievements: " + ", ".join(achievements):
            problems.append(f"{metres}: {lines[2]!r}, wanted {achievements}")
        at_end = metres >= starts[-1]
        if at_end != (lines[3] == "Dilemma: none today"):
            problems.append(f"{metres}: {lines[3]!r}")
    for bad, code in ((["--distance", "x"], 2), ([], 2), (["--distance", "5", "--db", "/nonexistent.json"], 3)):
        result = run(*bad)
        if result.returncode != code:
            problems.append(f"{bad}: exit {result.returncode}, wanted {code}")
for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
