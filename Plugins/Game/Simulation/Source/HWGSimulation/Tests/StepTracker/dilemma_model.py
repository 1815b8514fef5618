"""An independent model of the day's dilemma draw over the sample step-tracker database, with no condition active.

argv: the walk's start (ISO, UTC) and query times (ISO, local). Reads the sample database with Python's json and
prints, per query, the chosen dilemma row and the results drawn for option A and option B."""
import datetime as dt
import json
import pathlib
import runpy
import sys

here = pathlib.Path(__file__).resolve().parent
# The generator's model prints for the seeds of its command line when loaded; it gets none.
arguments, sys.argv = sys.argv, sys.argv[:1]
Model = runpy.run_path(str(here.parent / "Simulation" / "sim_random_model.py"))["Model"]
sys.argv = arguments
root = here.parents[6]
db = json.loads((root / "Content" / "DBStepTracker" / "StepTrackerDB.json").read_text(encoding="utf-8"))


def key_parts(key):
    parts, part, escape = [], "", False
    for ch in key:
        if escape:
            part, escape = part + ch, False
        elif ch == "\\":
            escape = True
        elif ch == "#":
            parts.append(part)
            part = ""
        else:
            part += ch
    return parts + [part]


dilemmas = [name for name in db["Dilemas"] if name != "##\\KeyOrder\\##"]
priorities = [db["Dilemas"][name]["Priority"] for name in dilemmas]
results = []
for key, row in db["DilemaResults"].items():
    if key == "##\\KeyOrder\\##":
        continue
    dilemma, option, _ = key_parts(key)
    results.append((dilemmas.index(dilemma), option, row["ChanceWeight"]))

epoch = dt.datetime(2000, 1, 1)
start = dt.datetime.fromisoformat(sys.argv[1])
minutes = int((start - epoch).total_seconds() // 60)
for text in sys.argv[2:]:
    day = (dt.datetime.fromisoformat(text) - epoch).days
    rng = Model(((day * 961749331) ^ (minutes * 981853283)) & 0xFFFFFFFF)
    best, count, chosen = None, 0, 0
    for row, priority in enumerate(priorities):
        if best is not None and priority < best:
            continue
        if best is None or priority > best:
            best, count = priority, 0
        count += 1
        if rng.next() % count == 0:
            chosen = row
    sums = {"A": 0, "B": 0}
    picks = {"A": 0, "B": 0}
    for row, (dilemma, option, weight) in enumerate(results):
        if dilemma != chosen:
            continue
        side = "A" if option == "OptionA" else "B"
        sums[side] += weight
        word = rng.next()
        if (word % sums[side] if sums[side] else word) < weight:
            picks[side] = row
    print(chosen, picks["A"], picks["B"])
