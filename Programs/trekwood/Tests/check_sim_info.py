"""Checks `trekwood sim info` against the same journey facts computed here from GameDB.json alone.

Usage: check_sim_info.py TREKWOOD CONTENT_DIR [SCENARIO]
"""
import datetime
import json
import math
import struct
import subprocess
import sys

MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"]


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def main(program, content, scenario=None):
    db = json.load(open(f"{content}/DB/GameDB.json", encoding="utf-8"))
    locations = sorted(db["Locations"], key=lambda k: k.encode())
    index = {name: i for i, name in enumerate(locations)}
    routes = [db["Routes"][k] for k in sorted(db["Routes"], key=lambda k: k.encode())]
    route_names = sorted(db["Routes"], key=lambda k: k.encode())
    null_route = db["GlobalNulls"]["Route"]
    final = db["Globals"]["FinalLocation"]
    scenario = scenario or db["Globals"]["TrekwoodScenario"]
    year = max(db["Scenarios"][scenario]["StartYear"], 1800)

    # Distance: the mean of the shortest and longest path back from every location, following each path once.
    shortest = {n: math.inf for n in locations}
    longest = {n: -math.inf for n in locations}
    on_path = set()

    def walk(loc, dist):
        # A location already on the path counts the distance, but the walk goes no further from it.
        shortest[loc] = min(shortest[loc], dist)
        longest[loc] = max(longest[loc], dist)
        if loc in on_path:
            return
        on_path.add(loc)
        for name, r in zip(route_names, routes):
            if name != null_route and r["End"] == loc:
                walk(r["Start"], f32(dist + r["Distance"]))
        on_path.discard(loc)

    walk(final, 0.0)
    shortest[final] = longest[final] = 0.0

    # Schedule: the arrival day at the final location, less each location's days going backwards.
    arrival = datetime.date(year, MONTHS.index(db["Globals"]["ArrivalMonth"]) + 1, db["Globals"]["ArrivalDay"] or 1)
    schedule = {n: 0 for n in locations}
    schedule[final] = arrival.timetuple().tm_yday - 1

    def back(loc):
        days = db["Locations"][loc]["RouteScheduleDays"]
        for r in routes:
            if r["End"] == loc and schedule[r["Start"]] == 0 and days < schedule[loc]:
                schedule[r["Start"]] = schedule[loc] - days
                back(r["Start"])

    back(final)
    # The journey: the locations the routes reach from the scenario's start, farthest from the final one first.
    null_route_row = route_names.index(null_route)
    reached = [db["Scenarios"][scenario]["StartLocation"]]
    for loc in reached:
        for i, r in enumerate(routes):
            if i != null_route_row and r["Start"] == loc and r["End"] not in reached:
                reached.append(r["End"])
    distance = {n: f32((shortest[n] + longest[n]) / 2) if math.isfinite(shortest[n]) else 0.0 for n in locations}
    expected = [f"{n}: {distance[n]:.3f} miles, schedule day {schedule[n]}"
                for n in sorted(reached, key=lambda n: -distance[n])]

    args = [program, "sim", "info", "--content", content] + (["--scenario", scenario] if len(sys.argv) > 3 else [])
    out = subprocess.run(args, capture_output=True, text=True, check=True).stdout.splitlines()
    if out[1:] != expected:
        print("trekwood printed:\n  " + "\n  ".join(out) + "\nexpected:\n  " + "\n  ".join(expected))
        return 1
    print("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
