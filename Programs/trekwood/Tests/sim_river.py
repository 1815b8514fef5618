"""trekwood sim river against the river formulas computed here over the sample content.

Python's json reads the game database, datetime gives the day of the year, numpy's float32 does the arithmetic in
single precision, and the simulation's generator model gives the day's noise.
"""

import datetime
import json
import os
import subprocess
import sys

import numpy as np

PROGRAM, ROOT = sys.argv[1], sys.argv[2]
sys.path.insert(0, os.path.join(ROOT, "Plugins/Game/Simulation/Source/HWGSimulation/Tests/Simulation"))
# The model prints the words of each seed on its command line when imported: give it none.
sys.argv = ["model"]
from sim_random_model import Model  # noqa: E402

F = np.float32
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"]

with open(os.path.join(ROOT, "Content/DB/GameDB.json")) as f:
    db = json.load(f)
scenario = db["Scenarios"][db["Globals"]["TrekwoodScenario"]]
location = "Copperford"
crossing_name = db["LocationRiverCrossings"][location + "#0"]["RiverCrossing"]
row = {k: F(v) if isinstance(v, float) else v for k, v in db["RiverCrossings"][crossing_name].items()}
glob = {k: F(v) for k, v in db["GlobalRiverCrossing"].items()}
wagon = db["Wagons"][scenario["Wagon"]]
arrived = datetime.date(scenario["StartYear"], MONTHS.index(scenario["StartMonth"]) + 1,
                        scenario["StartDay"]).timetuple().tm_yday - 1

# The wagon's cells as a new wagon marks them from its layout: 1 weakened, 2 exposed, 3 disabled.
cells = {}
for key in db["WagonGrids"]:
    name, x, y = key.split("#")
    x, y = int(x), int(y)
    if x >= wagon["Width"] or y >= wagon["Height"]:
        continue
    kind = {wagon["DisabledSlots"]: 3, wagon["WeakenedSlots"]: 1, wagon["ExposedSlots"]: 2}.get(name)
    if kind:
        cells[(x, y)] = kind
damaged = sum(1 for v in cells.values() if v in (1, 2))
closed = sum(1 for v in cells.values() if v in (1, 3))
total_cells = wagon["Width"] * wagon["Height"]
bands = sorted((int(k.split("#")[0]), k.split("#")[1]) for k in db["RiverCurrentRanges"])


def expected(days):
    today = arrived + days
    noise = Model(today)
    d = F(days)
    if row["MaxWaitDays"] > d:
        t = d / row["MaxWaitDays"]
        depth = (F(1) - t) * row["DepthMax"] + t * row["DepthMin"]
        current = (F(1) - t) * row["CurrentMax"] + t * row["CurrentMin"]
    else:
        depth, current = row["DepthMin"], row["CurrentMin"]
    depth = depth + (F(noise.next_float()) - F(0.5)) * row["DepthNoise"]
    current = current + (F(noise.next_float()) - F(0.5)) * row["CurrentNoise"]
    m = (depth - row["DepthMin"]) / (row["DepthMax"] - row["DepthMin"])
    width = row["WidthMax"] * m + row["WidthMin"] * (F(1) - m)
    percent = int(current / glob["MaxCurrent"] * F(100) + F(0.5))
    band = next((name for bound, name in bands if (bound & 0xFFFFFFFF) > (percent & 0xFFFFFFFF)), bands[-1][1])
    lines = ["%s, day %d of waiting from day %d of %d: crossing %s" % (location, days, arrived, scenario["StartYear"],
                                                                       crossing_name),
             "depth %.6g, width %.6g, current %.6g (%s)" % (depth, width, current, band)]
    for kind in ("Ford", "Caulk"):
        base = row[kind + "SuccessPercent"] / F(100)
        wait = row[kind + "WaitPercent"] / F(100)
        if row["MaxWaitDays"] > d:
            wait = wait * (d / row["MaxWaitDays"])
        damage = row[kind + "DamagePercent"] / F(100)
        if damaged > 0 and wagon["SlotDamageLimit"] > 0:
            damage = damage * (F(1) - min(F(damaged) / F(wagon["SlotDamageLimit"]), F(1)))
        pelts = row[kind + "PeltPercent"] / F(100)
        if 0 < row["MaxPelts"]:
            pelts = pelts * (F(0) / F(row["MaxPelts"]))
        unpack = row[kind + "UnpackPercent"] / F(100) * (F(1) - F(min(closed, total_cells)) / F(total_cells))
        total = base + wait + damage + pelts + unpack
        held = min(max(total, F(0)), F(1))
        parts = "base %.6g + wait %.6g + damage %.6g + pelts %.6g + unpack %.6g" % (base, wait, damage, pelts, unpack)
        # A total that is not the sum of its parts says why: too deep to ford, or held to [0, 1].
        if kind == "Ford" and depth >= glob["FordMaxDepth"]:
            lines.append("ford 0: no fording at depth %.6g, at least FordMaxDepth %.6g (%s)" % (
                depth, glob["FordMaxDepth"], parts))
        elif held != total:
            lines.append("%s %.6g = %s = %.6g, held to [0, 1]" % (kind.lower(), held, parts, total))
        else:
            lines.append("%s %.6g = %s" % (kind.lower(), total, parts))
    return "\n".join(lines) + "\n"


failures = []
for days in (0, 1, 2, 3, 4, 5, 6, 30):
    done = subprocess.run([PROGRAM, "sim", "river", "--day", str(days), "--content", os.path.join(ROOT, "Content")],
                          capture_output=True, text=True)
    want = expected(days)
    if done.returncode != 0 or done.stdout != want:
        failures.append("day %d: exit %d\n got:\n%s want:\n%s%s" % (days, done.returncode, done.stdout, want,
                                                                    done.stderr))
# Bad usage: a location without a river, a day that is no number.
for args, code in ((["--location", "Emberfield"], 2), (["--day", "soon"], 2), (["--location", "Nowhere"], 2)):
    done = subprocess.run([PROGRAM, "sim", "river"] + args, capture_output=True, text=True)
    if done.returncode != code:
        failures.append("%s: exit %d, want %d" % (args, done.returncode, code))
if failures:
    print("\n".join(failures))
    sys.exit(1)
print("sim river agrees on %d days" % 8)
