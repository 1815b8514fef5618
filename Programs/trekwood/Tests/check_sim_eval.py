"""Checks `trekwood sim eval` on the sample content: fixed answers, seeded draws against the generator's model, the
scenario's own start year, and the exit codes of bad expressions, usage and content.

Usage: check_sim_eval.py TREKWOOD CONTENT_DIR
"""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "Plugins", "Game", "Simulation", "Source", "HWGSimulation", "Tests",
                                "Simulation"))
sys.argv, ARGS = sys.argv[:1], sys.argv[1:]
from sim_random_model import Model, f32  # noqa: E402


def words(value):
    return f"signed {value - (1 << 32) if value & 0x80000000 else value}, unsigned {value}"


def main(program, content):
    db = json.load(open(os.path.join(content, "DB", "GameDB.json"), encoding="utf-8"))
    year = max(db["Scenarios"]["WillowRun"]["StartYear"], 1800)
    g = Model(9)
    seeded_int = 2 + g.random_range(0, 3)
    g = Model(4)
    seeded_percent = 1 if f32(g.random_2rn() * 100.0) < 37 else 0
    cases = [
        (['["Div", 7, 0]'], words(0)),
        (['["Div", -2147483648, -1]'], words(0x80000000)),
        (['["Clamp", 5, 10, 3]'], words(3)),
        (['["RandomInt", 5, 2]'], words(2)),
        (['["Random2RN", 0]'], words(0)),
        (['["Random2RN", 49]'], words(0)),
        (['["Random2RN", 50]'], words(1)),
        (['["Random2RN", 100]'], words(1)),
        (['["Random2RN", 0]', "--seed", "4"], words(0)),
        (['["Random2RN", 100]', "--seed", "4"], words(1)),
        (['["RandomInt", 5, 2]', "--seed", "9"], words(seeded_int)),
        (['["Random2RN", 37]', "--seed", "4"], words(seeded_percent)),
        (['["Sub", 0, 1]'], words(0xFFFFFFFF)),
        (['["GetYear"]', "--scenario", "WillowRun"], words(year)),
    ]
    failures = 0
    for args, expected in cases:
        run = subprocess.run([program, "sim", "eval", *args, "--content", content], capture_output=True, text=True)
        if run.returncode != 0 or run.stdout != expected + "\n":
            print(f"{args}: exit {run.returncode}, {run.stdout!r} {run.stderr!r}, expected {expected!r}")
            failures += 1
    codes = [
        (['["NoSuchCode"]'], 1, "Invalid function code name:NoSuchCode"),
        (['["Add", 1]'], 1, "Function type bad number of arguments:Add need: 2"),
        (["[1"], 1),
        (['["GetYear"]', "--scenario", "A"], 1),
        ([], 2),
        (["1", "2"], 2),
        (["1", "--seed", "x"], 2),
        (["1", "--count", "3"], 2),
        (["1", "--scenario", "Nowhere"], 2),
        (["1", "--content", os.path.join(content, "no-such-folder")], 3),
    ]
    for args, code, *message in codes:
        extra = [] if "--content" in args else ["--content", content]
        run = subprocess.run([program, "sim", "eval", *args, *extra], capture_output=True, text=True)
        # A compile failure is one line naming what is wrong with EXPR, not the trigger it was compiled as.
        told = not message or (message[0] in run.stderr and len(run.stderr.splitlines()) == 1 and
                               "TriggerCondition" not in run.stderr)
        if run.returncode != code or not told:
            print(f"{args}: exit {run.returncode}, expected {code}: {run.stderr!r}")
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*ARGS))
