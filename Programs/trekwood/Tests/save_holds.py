"""Two runs on one save at once lose nothing: whoever reads a save, changes it and writes it back holds it meanwhile.
Two save edits of one file both land; a run that finds the save held past its wait ends with exit 3 naming the save
and the process holding it, the file as it was; a holder that died holds nothing; two journeys into one save folder
either take turns or the second ends so, and the save is the whole journey of a run that said it wrote it.

Usage: save_holds.py TREKWOOD CONTENT
"""
import fcntl
import json
import os
import subprocess
import sys
import tempfile

PROGRAM, CONTENT = sys.argv[1], sys.argv[2]
NOW = "2024-05-01T12:00:00Z"
failures = []


def start(*args):
    return subprocess.Popen([PROGRAM, *args, "--content", CONTENT], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            text=True)


def finish(process):
    out, err = process.communicate(timeout=900)
    return process.returncode, out + err


def run(*args):
    return finish(start(*args))


def profile(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)["Profile"]


def hold_in_child(folder):
    """A process that holds the folder's lock as a run does, until it is killed: answers it once it holds it."""
    holder = subprocess.Popen([sys.executable, "-c", "import fcntl, os, sys, time\n"
                               "fd = os.open(sys.argv[1], os.O_RDONLY)\nfcntl.flock(fd, fcntl.LOCK_EX)\n"
                               "print('held', flush=True)\ntime.sleep(3600)\n", folder],
                              stdout=subprocess.PIPE, text=True)
    assert holder.stdout.readline().strip() == "held"
    return holder


with tempfile.TemporaryDirectory() as work:
    # Two edits of one file at once, again and again: each says it wrote, and the file holds both.
    save = os.path.join(work, "GameSave.json")
    for trial in range(8):
        code, out = run("save", "new", save)
        if code != 0:
            failures.append("save new: exit %d: %s" % (code, out[-300:]))
            break
        tokens = start("save", "edit", save, "set-gallery-tokens", str(700 + trial), "--now", NOW)
        wheelchair = start("save", "edit", save, "set-wheelchair-user", "true", "--now", NOW)
        results = [finish(tokens), finish(wheelchair)]
        got = profile(save)
        if [code for code, _ in results] != [0, 0] or got.get("GalleryTokens") != 700 + trial or \
                got.get("StepTrackerData", {}).get("IsWheelchairUser") is not True:
            failures.append("trial %d: exits %s, profile %s: %s" % (
                trial, [code for code, _ in results], json.dumps(got)[:300], results))
            break

    # The save held by another process past the wait: exit 3 naming the save and the holder, the file untouched, and
    # the same for a journey into that folder and a fresh save over it.
    with open(save, "rb") as f:
        before = f.read()
    holder = hold_in_child(work)
    try:
        for args in (("save", "edit", save, "set-gallery-tokens", "5", "--now", NOW), ("save", "new", save),
                     ("play", "--max-days", "1", "--quiet", "--save-dir", work)):
            code, out = run(*args)
            said = "the save '%s' is in use by process %d" % (
                os.path.join(work, "GameSave.json") if args[0] == "play" else save, holder.pid)
            with open(save, "rb") as f:
                kept = f.read() == before
            if code != 3 or said not in out or not kept or out.count("\n") > 3:
                failures.append("%s with the save held: exit %d, kept %s, wanted %r: %s" % (
                    " ".join(args[:2]), code, kept, said, out[-400:]))
    finally:
        holder.kill()
        holder.wait()
    # Its holder killed, the save is free at once: the next edit lands.
    code, out = run("save", "edit", save, "set-gallery-tokens", "6", "--now", NOW)
    if code != 0 or profile(save).get("GalleryTokens") != 6:
        failures.append("after the holder died: exit %d: %s" % (code, out[-300:]))

    # Two journeys into one save folder: the second waits for the first or ends with exit 3 naming it; a run that
    # ends with its usual exit wrote its whole journey, and the save is the whole save of one that did.
    solo = {}
    for seed in (3, 5):
        folder = os.path.join(work, "solo%d" % seed)
        code, out = run("play", "--seed", str(seed), "--max-days", "6", "--quiet", "--save-dir", folder)
        with open(os.path.join(folder, "GameSave.json"), "rb") as f:
            solo[seed] = (code, f.read())
    shared = os.path.join(work, "shared")
    runs = {seed: start("play", "--seed", str(seed), "--max-days", "6", "--quiet", "--save-dir", shared)
            for seed in (3, 5)}
    pids = {seed: process.pid for seed, process in runs.items()}
    ended = {seed: finish(process) for seed, process in runs.items()}
    played = [seed for seed, (code, _) in ended.items() if code == solo[seed][0]]
    for seed, (code, out) in ended.items():
        other = 5 if seed == 3 else 3
        if code != solo[seed][0] and not (code == 3 and "is in use by process %d" % pids[other] in out):
            failures.append("seed %d beside seed %d: exit %d (alone %d): %s" % (seed, other, code, solo[seed][0],
                                                                                 out[-400:]))
    with open(os.path.join(shared, "GameSave.json"), "rb") as f:
        final = f.read()
    if not played or final not in [solo[seed][1] for seed in played]:
        failures.append("two journeys into one folder: played %s, the save is %s" % (
            played, "a played run's" if final in [solo[s][1] for s in played] else "no played run's whole save"))

for failure in failures:
    print("FAIL: " + failure)
if failures:
    sys.exit(1)
print("save holds: two edits at once both land, a held save is named with its holder, a dead holder holds nothing, "
      "two journeys into one folder lose nothing")
