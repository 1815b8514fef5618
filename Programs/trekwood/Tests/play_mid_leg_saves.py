"""Saves that `trekwood play` leaves on the legs without a waypoint map, and saves that do not read. Every autosave of
a journey is kept by killing the run at its next save (strace turns that renameat into SIGKILL): each one on a leg
without a map is read by `save check --slot` as OK, and `play --load` of one part way along a leg resumes there, in
Travelling. `play --load` of a text that does not read refuses it with exit 3: the user asked for that file."""

import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile

SKIP_CODE = 77

PROGRAM, CONTENT = sys.argv[1], sys.argv[2]
SEED = "1"
failures = []


def run(*args):
    result = subprocess.run([PROGRAM, *args, "--content", CONTENT], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def mapless_routes():
    with open(os.path.join(CONTENT, "DB", "GameDB.json"), encoding="utf-8") as f:
        db = json.load(f)
    with_map = {key.split("#")[0] for key in db["RouteWaypointMaps"]}
    return {route for route, row in db["Routes"].items() if row["Distance"] > 0 and route not in with_map}


def save_before_rename(work, number):
    """The save on disk when the run is killed at its number-th rename, or None when the run never got there."""
    folder = os.path.join(work, "kill%d" % number)
    subprocess.run(["strace", "-f", "-o", os.devnull, "-e", "inject=renameat:signal=SIGKILL:when=%d" % number, PROGRAM,
                    "play", "--content", CONTENT, "--seed", SEED, "--save-dir", folder, "--quiet"],
                   capture_output=True)
    path = os.path.join(folder, "GameSave.json")
    return path if os.path.isfile(path) else None


with tempfile.TemporaryDirectory() as work:
    for name, text in (("not JSON", '{"VersionSave": '), ("a newer version", '{"VersionSave": 99, "VersionMin": 99}')):
        path = os.path.join(work, "unreadable.json")
        with open(path, "w") as f:
            f.write(text)
        code, out = run("play", "--load", path)
        if code != 3 or "the save does not read" not in out:
            failures.append("play --load of %s: exit %d: %s" % (name, code, out.strip()[-300:]))

    code, out = run("play", "--seed", SEED, "--log", os.path.join(work, "whole.log"), "--quiet")
    with open(os.path.join(work, "whole.log")) as f:
        save_states = [json.loads(line)["state"] for line in f if line.startswith('{"kind":"save"')]
    saves = len(save_states)
    skipped = shutil.which("strace") is None
    if skipped:
        print("SKIPPED: strace is not installed: the mid-leg saves are not checked")
    elif code != 0 or saves < 5:
        failures.append("the whole journey: exit %d, %d saves: %s" % (code, saves, out.strip()[-300:]))
    else:
        mapless = mapless_routes()
        mid_leg = []
        # The save before rename N is the log's save N-1: only those written while travelling can be mid-leg. The
        # runs are independent, so they go side by side (a sanitizer build plays each several times slower).
        numbers = [number for number in range(2, saves + 1) if save_states[number - 2] == "Travelling"]
        with concurrent.futures.ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
            first, *kept = list(pool.map(lambda number: save_before_rename(work, number), [2] + numbers))
        # The first autosave comes before the run has any weather: written without it, it reads back with the
        # scenario's default, which is no fault; a member moved out of place still is.
        code, out = run("save", "check", first, "--slot", "WillowRun")
        if code != 0 or "round trip: identical but for a default the reader fills in at line" not in out:
            failures.append("save check of the first autosave: exit %d: %s" % (code, out.strip()[-400:]))
        with open(first, encoding="utf-8") as f:
            lines = f.read().split("\n")
        moved = next(i for i in range(len(lines) - 1) if lines[i].startswith('      "CanBeAllergic"'))
        lines[moved], lines[moved + 1] = lines[moved + 1], lines[moved]
        with open(first, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
        code, out = run("save", "check", first, "--slot", "WillowRun")
        if code != 1 or "round trip: differs at line %d" % (moved + 1) not in out:
            failures.append("save check of a save with a member moved: exit %d: %s" % (code, out.strip()[-400:]))
        for number, path in zip(numbers, kept):
            if path is None:
                continue
            with open(path, encoding="utf-8") as f:
                run_object = json.load(f)["VovovIza"].get("WillowRun")
            if run_object is None or run_object["GameState"] != "Travelling" or run_object["RoutePath"] not in mapless:
                continue
            mid_leg.append((run_object["RouteProgress"], path))
            code, out = run("save", "check", path, "--slot", "WillowRun")
            if code != 0 or "run WillowRun: OK" not in out.splitlines():
                failures.append("save check of the save before rename %d: exit %d: %s" % (number, code,
                                                                                           out.strip()[-400:]))
        print("%d saves, %d while travelling, %d on a leg without a map: each checked" % (saves, len(numbers),
                                                                                       len(mid_leg)))
        if len(mid_leg) < 2 or max(mid_leg)[0] <= 0.0:
            failures.append("only %d saves on a leg without a map, none part way along it" % len(mid_leg))
        else:
            progress, path = max(mid_leg)
            log = os.path.join(work, "resumed.log")
            code, out = run("play", "--seed", SEED, "--load", path, "--log", log, "--quiet")
            with open(log) as f:
                resume = next((json.loads(line) for line in f if line.startswith('{"kind":"resume"')), None)
            if code != 0 or resume is None or resume["state"] != "Travelling":
                failures.append("play --load of the save %.1f along its leg: exit %d, %s: %s" % (
                    progress, code, resume, out.strip()[-300:]))

for failure in failures:
    print(failure)
# Without strace the test is not passed but skipped (CTest's SKIP_RETURN_CODE): what it did check passed.
sys.exit(1 if failures else SKIP_CODE if skipped else 0)
