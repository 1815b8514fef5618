"""The saves `trekwood play --save-dir` writes: each one read back by `trekwood save check` comes out identical (seeds
1 to 20, stopped at their first or second location, which every journey reaches before its last; the first but for
the weather the reader fills in); a newer save in the folder is kept as a backup before it is replaced; a run killed
while it writes leaves the previous save whole, and the next write removes the temporary files of writers that are
gone."""

import fcntl
import glob
import os
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

PROGRAM, CONTENT = sys.argv[1], sys.argv[2]
failures = []


def run(*args):
    result = subprocess.run([PROGRAM, *args, "--content", CONTENT], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def stopped_save_checks(work, seed):
    folder = os.path.join(work, "seed%d" % seed)
    stop = str(1 + seed % 2)
    code, out = run("play", "--seed", str(seed), "--save-dir", folder, "--stop-at-location", stop, "--quiet")
    if code != 0:
        return "seed %d, stop %s: play exit %d: %s" % (seed, stop, code, out.strip()[-300:])
    code, out = run("save", "check", os.path.join(folder, "GameSave.json"))
    # The save at the start comes before the run has any weather: its run, written back, gains the scenario's
    # default, which is no fault.
    if code != 0 or not any(line == "round trip: identical" if stop == "2" else
                            line.startswith("round trip: identical but for a default the reader fills in at line")
                            for line in out.splitlines()):
        return "seed %d, stop %s: save check exit %d: %s" % (seed, stop, code, out.strip()[-400:])
    return None


def temporaries(folder):
    return glob.glob(os.path.join(folder, ".GameSave.json.tmp.*"))


def dead_pid():
    child = subprocess.Popen(["true"])
    child.wait()
    return child.pid


with tempfile.TemporaryDirectory() as work:
    with ThreadPoolExecutor(max_workers=4) as pool:
        failures += [f for f in pool.map(lambda seed: stopped_save_checks(work, seed), range(1, 21)) if f]

    # A save a newer version wrote is kept before the first write replaces it.
    newer = os.path.join(work, "newer")
    os.makedirs(newer)
    newer_text = '{"VersionSave": 12, "VersionMin": 12, "Profile": {}, "VovovIza": {}}'
    open(os.path.join(newer, "GameSave.json"), "w").write(newer_text)
    code, out = run("play", "--seed", "2", "--save-dir", newer, "--stop-at-location", "1", "--quiet")
    backup = os.path.join(newer, "GameSave.json.bak.1")
    if code != 0 or not os.path.isfile(backup) or open(backup).read() != newer_text or "kept as" not in out:
        failures.append("a newer save: exit %d, backup %s: %s" % (code, os.path.isfile(backup), out.strip()[-300:]))

    # A save that is a link into folders that are not there is refused, as every other output refuses one: only
    # --save-dir itself is made.
    for target, missing in (("elsewhere/deep/x.json", "elsewhere/deep"), ("gone/x", "gone")):
        dangling = os.path.join(work, "dangling-" + missing.replace("/", "-"))
        os.makedirs(dangling)
        os.symlink(target, os.path.join(dangling, "GameSave.json"))
        code, out = run("play", "--seed", "2", "--save-dir", dangling, "--stop-at-location", "1", "--quiet")
        if code != 3 or "there is no folder '%s'" % os.path.join(dangling, missing) not in out or \
                os.path.exists(os.path.join(dangling, missing.split("/")[0])):
            failures.append("a save linked to %s: exit %d, folders %s: %s" % (
                target, code, os.listdir(dangling), out.strip()[-300:]))

    # Killed while it writes: a temporary of the killed process may stay, the save beside it is whole.
    killed = os.path.join(work, "killed")
    os.makedirs(killed)
    save = os.path.join(killed, "GameSave.json")
    player = subprocess.Popen([PROGRAM, "play", "--seed", "3", "--save-dir", killed, "--quiet", "--content", CONTENT])
    deadline = time.time() + 600
    while time.time() < deadline and player.poll() is None and not (os.path.exists(save) and temporaries(killed)):
        time.sleep(0.002)
    caught = bool(temporaries(killed))
    player.send_signal(signal.SIGKILL)
    player.wait()
    if os.path.exists(save):
        code, out = run("save", "check", save)
        if code != 0:
            failures.append("the save beside a killed write does not check clean: %s" % out.strip()[-300:])
    # Whether or not the kill landed mid-write, the folder also holds one of a writer that is surely gone (of another
    # file, too), and one a live writer holds locked, which stays.
    planted = os.path.join(killed, ".GameSave.json.tmp.%d.0" % dead_pid())
    other = os.path.join(killed, ".stop.json.tmp.%d.4" % dead_pid())
    alive = os.path.join(killed, ".GameSave.json.tmp.%d.0" % os.getpid())
    for path in (planted, other, alive):
        open(path, "w").write('{"VersionSave": 11, "Prof')
    holder = open(alive)
    fcntl.flock(holder, fcntl.LOCK_EX)
    code, out = run("play", "--seed", "3", "--save-dir", killed, "--stop-at-location", "1", "--quiet")
    holder.close()
    if os.path.exists(other):
        failures.append("a dead writer's temporary of another file stays after the next write")
    left = temporaries(killed)
    if code != 0 or left != [alive]:
        failures.append("after the next write (a real temporary caught: %s): exit %d, left %s: %s" % (
            caught, code, left, out.strip()[-300:]))
    code, out = run("save", "check", save)
    if code != 0:
        failures.append("the next write's save: %s" % out.strip()[-300:])

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("play saves: every stopped save checks identical, a newer save is kept, a dangling link is refused, killed "
      "writes leave no mess")
