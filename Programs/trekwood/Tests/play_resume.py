"""A stopped journey resumes as the uninterrupted one: for seeds 1 to 20 (or those given with --seeds A-B), stopped at
every location the journey reaches before its last, the resume of stop.json writes, after its first save (the text
it loaded), the very lines the uninterrupted run wrote after the stop, save fingerprints included (only a save's step
counts from the resume), takes the steps the whole run took after the stop, and leaves the same last save; the stopped
run's own last save is the stop's. A stop file written before the pause and clocks were kept still resumes, to the
same end. A stop resumed and stopped again where it stands, and the last stop reached by resuming the one before it,
write the direct stop's file byte for byte."""

import json
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

PROGRAM, CONTENT = sys.argv[1], sys.argv[2]
STEP = re.compile(rb'^(\{"kind":"save","step":)\d+')


def play(*args):
    return subprocess.run([PROGRAM, "play", "--content", CONTENT, *args], capture_output=True)


def lines(path):
    with open(path, "rb") as f:
        return f.read().split(b"\n")[:-1]


def without_steps(entries):
    return [STEP.sub(rb"\1_", line) for line in entries]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def sweep_seed(work, seed):
    """Every stop of one seed; the failures, and the number of stops tried."""
    failures = []
    folder = os.path.join(work, "seed%d" % seed)
    whole_log = os.path.join(folder, "whole.jsonl")
    done = play("--seed", str(seed), "--log", whole_log, "--save-dir", os.path.join(folder, "whole"), "--json")
    if done.returncode not in (0, 1):
        return ["seed %d: exit %d: %s" % (seed, done.returncode, done.stderr.decode()[-300:])], 0
    whole = json.loads(done.stdout.splitlines()[-1])
    whole_lines = lines(whole_log)
    last_save = read(os.path.join(folder, "whole", "GameSave.json"))
    stops = len(whole["locations"]) - 1
    for stop in range(1, stops + 1):
        what = "seed %d, stop at %d" % (seed, stop)
        saves = os.path.join(folder, "stop%d" % stop)
        stop_log, resume_log = saves + ".jsonl", saves + ".resumed.jsonl"
        done = play("--seed", str(seed), "--save-dir", saves, "--stop-at-location", str(stop), "--log", stop_log,
                    "--json")
        stopped = json.loads(done.stdout.splitlines()[-1]) if done.returncode == 0 else None
        if stopped is None or stopped["status"] != "Stopped":
            failures.append("%s: exit %d: %s" % (what, done.returncode, done.stderr.decode()[-300:]))
            continue
        stop_lines = lines(stop_log)
        with open(os.path.join(saves, "stop.json")) as f:
            if json.load(f)["save"].encode() != read(os.path.join(saves, "GameSave.json")):
                failures.append("%s: the folder's save is not the stop's" % what)
        done = play("--seed", str(seed), "--load", os.path.join(saves, "stop.json"), "--save-dir", saves, "--log",
                    resume_log, "--json")
        if done.returncode != {"Success": 0}.get(whole["status"], 1):
            failures.append("%s: the resume exits %d: %s" % (what, done.returncode, done.stderr.decode()[-300:]))
            continue
        resumed = json.loads(done.stdout.splitlines()[-1])
        resumed_lines = lines(resume_log)
        at = next((i for i, l in enumerate(resumed_lines) if l.startswith(b'{"kind":"resume"')), None)
        if at is None or resumed_lines[at + 1] != STEP.sub(rb"\g<1>0", stop_lines[-1]):
            failures.append("%s: the resume's first save is not the stop's" % what)
            continue
        tail, rest = without_steps(resumed_lines[at + 2:]), without_steps(whole_lines[len(stop_lines):])
        if whole_lines[:len(stop_lines)] != stop_lines:
            failures.append("%s: the stopped log is no prefix of the whole one" % what)
        if tail != rest:
            first = next((i for i, (a, b) in enumerate(zip(tail, rest)) if a != b), min(len(tail), len(rest)))
            failures.append("%s: the resume departs at its line %d: %s against %s (%d lines against %d)" % (
                what, at + 3 + first, tail[first:first + 1], rest[first:first + 1], len(tail), len(rest)))
        if stopped["steps"] + resumed["steps"] != whole["steps"]:
            failures.append("%s: %d + %d steps, the whole run %d" % (what, stopped["steps"], resumed["steps"],
                                                                      whole["steps"]))
        for key in ("status", "endDate", "score", "party"):
            if resumed[key] != whole[key]:
                failures.append("%s: the resumed %s %s, the whole run's %s" % (what, key, resumed[key], whole[key]))
        if read(os.path.join(saves, "GameSave.json")) != last_save:
            failures.append("%s: the resume's last save is not the whole run's" % what)
        failures += chained_stops(folder, seed, stop, what, stop > 1 and stop == stops)
    return failures, stops


def chained_stops(folder, seed, stop, what, from_previous):
    """The stop resumed and stopped again where it stands, and (from_previous) the stop reached by resuming the one
    before it, write the direct stop's file byte for byte."""
    failures = []
    direct = read(os.path.join(folder, "stop%d" % stop, "stop.json"))
    chains = [("from the stop at %d" % (stop - 1), os.path.join(folder, "stop%d" % (stop - 1), "stop.json"))] \
        if from_previous else []
    chains.append(("stopped again at once", os.path.join(folder, "stop%d" % stop, "stop.json")))
    for how, load in chains:
        again = os.path.join(folder, "chain%d-%d" % (stop, len(failures)))
        done = play("--seed", str(seed), "--load", load, "--save-dir", again, "--stop-at-location", str(stop),
                    "--quiet")
        if done.returncode != 0 or not os.path.isfile(os.path.join(again, "stop.json")):
            failures.append("%s, %s: exit %d: %s" % (what, how, done.returncode, done.stderr.decode()[-300:]))
        elif read(os.path.join(again, "stop.json")) != direct:
            chained, first = json.loads(read(os.path.join(again, "stop.json"))), json.loads(direct)
            failures.append("%s, %s: the stop file differs from the direct one in %s" % (
                what, how, sorted(key for key in set(chained) | set(first) if chained.get(key) != first.get(key))))
    return failures


def old_stop_file(work):
    """A stop file of the generators, the part second and the save alone still resumes, to the whole run's end."""
    folder = os.path.join(work, "seed2", "stop2")
    with open(os.path.join(folder, "stop.json")) as f:
        stop = json.load(f)
    old = os.path.join(work, "old_stop.json")
    with open(old, "w") as f:
        json.dump({key: stop[key] for key in ("kind", "autoPlayRandom", "platformRandom", "playSecondFraction",
                                              "save")}, f)
    done = play("--load", old, "--json", "--seed", "2")
    whole = play("--seed", "2", "--json")
    ends = [json.loads(d.stdout.splitlines()[-1]) if d.stdout else {} for d in (done, whole)]
    if done.returncode != whole.returncode or ends[0].get("endDate") != ends[1].get("endDate"):
        return ["an old stop file: exit %d, %s against %s: %s" % (done.returncode, ends[0], ends[1],
                                                                 done.stderr.decode()[-300:])]
    return []


def main():
    first, last = 1, 20
    if "--seeds" in sys.argv:
        first, last = map(int, sys.argv[sys.argv.index("--seeds") + 1].split("-"))
    failures, stops = [], 0
    with tempfile.TemporaryDirectory() as work:
        with ThreadPoolExecutor(max_workers=4) as pool:
            for found, tried in pool.map(lambda seed: sweep_seed(work, seed), range(first, last + 1)):
                failures += found
                stops += tried
        if first <= 2 <= last:
            failures += old_stop_file(work)
    if failures:
        print("\n".join(failures))
        return 1
    print("play resume: %d stops of seeds %d to %d resume to the uninterrupted run's lines, steps and saves" % (
        stops, first, last))
    return 0


if __name__ == "__main__":
    sys.exit(main())
