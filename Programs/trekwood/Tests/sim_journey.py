"""The fixture journey (Content/Journeys/WillowRun.txt) on `trekwood sim run`: for several seeds the run reaches
Complete with the scenario Finished within a step cap, and two runs of one seed write the same log byte for byte.
The axle the cairn cracks is mended with the spare; a party without one waits out the recovery days and goes on.
The run copied at the river town (its saved section loaded into a fresh simulation) plays on to Complete too, and
two copies write the same log.
The file as it stands, its rows named {Table:Key}, writes the same log as the script with the rows filled in here
from the game database, read by Python's json.
With --play it runs the file as it stands for one seed and prints the journey's summary."""

import json
import os
import re
import subprocess
import sys
import tempfile

STEP_CAP = 400000
SEEDS = (1, 7, 2024)
# The waits every run meets on the way (menus, routes, waypoints, the ford, the hunt, the creek, the raft, the shout
# across the water, the cracked axle's repair, the morning's greasing), and those the seeds meet between them, as the dice fall (a failed
# ford, goods left unpacked after the repair).
EVERY_RUN = ("MenuSelect", "SelectRoute", "SelectWaypoint", "RiverFordBegin", "StartHuntingMinigame",
             "StartFishingMinigame", "RaftBegin", "ShowSpeechBubble", "BreakDownChanged", "RepairWagonRequest", "WagonGreaseStart")
SOME_RUN = ("OnRiverCrossFailed", "PlaceInventoryCheck")
SPARE = "CheatAddInventory {Items:SpareAxle} 1\n"


def row(db, table, key):
    # String-keyed rows lie in byte order of their names; a composite key sorts by its first part.
    if table == "WaypointConnections":
        def order(k):
            map_, a, b = k.split("#")
            return row(db, "WaypointMaps", map_), row(db, "WaypointNodes", a), row(db, "WaypointNodes", b)
        return sorted(db[table], key=order).index(key)
    return sorted(db[table], key=lambda k: k.split("#")[0].encode()).index(key)


def script(root, copy=False, spare=True):
    with open(os.path.join(root, "Content/DB/GameDB.json")) as f:
        db = json.load(f)
    with open(os.path.join(root, "Content/Journeys/WillowRun.txt")) as f:
        text = f.read()
    if copy:
        text = text.replace("# (copied runs go on from here)\n", "copy\n")
    if not spare:
        text = text.replace(SPARE, "")
    fill = lambda m: str(row(db, m.group(1), m.group(2)))
    return "".join(line if line.startswith("#") else re.sub(r"\{(\w+):([^}]+)\}", fill, line)
                   for line in text.splitlines(True))


def run(program, root, work, seed, name, copy=False, spare=True, as_it_stands=False):
    path = os.path.join(work, "journey.txt")
    if as_it_stands:
        path = os.path.join(root, "Content/Journeys/WillowRun.txt")
    else:
        with open(path, "w") as f:
            f.write(script(root, copy, spare))
    log = os.path.join(work, name)
    done = subprocess.run([program, "sim", "run", path, "--log", log, "--seed", str(seed),
                           "--content", os.path.join(root, "Content")], capture_output=True, text=True)
    with open(log, "rb") as f:
        data = f.read()
    return done, data


def end_line(data):
    return json.loads(data.decode().splitlines()[-1])


def routes_chosen_in_events(data):
    """How many SelectRoute waits an event's node posted (the run in the Event state when it asked)."""
    state, count = None, 0
    for line in data.decode().splitlines():
        entry = json.loads(line)
        if entry.get("Name") == "GameStateChange":
            state = entry["NewState"]
        elif entry.get("kind") == "sim" and entry.get("Name") == "SelectRoute" and state == 9:
            count += 1
    return count


def events_started(data):
    """The scripts that started, each with what started it."""
    return [(e["Script"], e["Trigger"]) for e in map(json.loads, data.decode().splitlines())
            if e.get("kind") == "sim" and e.get("Name") == "EventStart"]


def queued_by_nodes(root):
    """The scripts an event's QueueEvent node queues: they carry the trigger of the event that queued them."""
    named = set()
    for folder, _, names in os.walk(os.path.join(root, "Content/Events")):
        for name in names:
            if name.endswith(".json"):
                with open(os.path.join(folder, name)) as f:
                    nodes = json.load(f).get("Nodes", {})
                named.update(node["Event"] for key, node in nodes.items() if key.startswith("QueueEvent#"))
    return named


def main():
    play = "--play" in sys.argv
    program, root = [a for a in sys.argv[1:] if a != "--play"]
    failures = []
    met = set()
    by_nodes = queued_by_nodes(root)
    logs = {}
    with tempfile.TemporaryDirectory() as work:
        for seed in SEEDS[:1] if play else SEEDS:
            done, first = run(program, root, work, seed, "a.jsonl", as_it_stands=play)
            logs[seed] = first
            end = end_line(first)
            if play:
                print("Journey (seed %d): %d days, %s, %s, %d steps; party: %s" % (
                    seed, end.get("days", 0), end["state"], end["status"], end["steps"],
                    ", ".join(end.get("party", []))))
                if done.returncode != 0:
                    print("\n".join(done.stderr.splitlines()[-20:]), file=sys.stderr)
                return done.returncode
            if done.returncode != 0 or end["state"] != "Complete" or end["status"] != "Finished":
                failures.append("seed %d: exit %d, %s: %s" % (seed, done.returncode, end, done.stderr.strip()))
                continue
            # Goals offered on the way out of the river town are settled at Larkspur, with or without a reward.
            if b'"Name":"RouteChallengeAttempted"' not in first or b'"Name":"RouteChallengesRewarded"' not in first:
                failures.append("seed %d: no route challenge was taken and settled" % seed)
            missing = [name for name in EVERY_RUN if b'"Name":"%s"' % name.encode() not in first]
            if missing:
                failures.append("seed %d: the run met no %s" % (seed, ", ".join(missing)))
            # The way out of the river town is chosen at the ford's bank, by the event's SelectRoute.
            if routes_chosen_in_events(first) != 1:
                failures.append("seed %d: %d routes chosen through an event, not 1" %
                                (seed, routes_chosen_in_events(first)))
            # The run counts an event completed for each route and trail event its travel queued (each of them
            # started); talks, the location's events, what an event queues and the route challenges' script runs
            # count nothing.
            started = events_started(first)
            counted = [s for s in started if s[1] in ("RouteEvent", "RandomTrailEvent") and s[0] not in by_nodes]
            if not counted or len(counted) == len(started) or end.get("eventsComplete") != len(counted):
                failures.append("seed %d: %s events completed, for %d route and trail events of %d started" % (
                    seed, end.get("eventsComplete"), len(counted), len(started)))
            met.update(name for name in SOME_RUN if b'"Name":"%s"' % name.encode() in first)
            if end["steps"] > STEP_CAP:
                failures.append("seed %d: %d steps, over the cap of %d" % (seed, end["steps"], STEP_CAP))
            _, second = run(program, root, work, seed, "b.jsonl")
            if first != second:
                failures.append("seed %d: two runs wrote different logs" % seed)
        if not play and set(SOME_RUN) - met:
            failures.append("no seed met %s" % ", ".join(sorted(set(SOME_RUN) - met)))
        seed = SEEDS[0]
        # The file as it stands: sim run reads its {Table:Key} rows itself, as this script fills them in. The
        # filled-in script's log for this seed is the loop's first run (a log names no path).
        done, stands = run(program, root, work, seed, "f.jsonl", as_it_stands=True)
        filled = logs[seed]
        if done.returncode != 0 or stands != filled:
            failures.append("the file as it stands: exit %d, %s the filled-in script's log: %s" % (
                done.returncode, "same as" if stands == filled else "not", done.stderr.strip()[-300:]))
        done, first = run(program, root, work, seed, "c.jsonl", copy=True)
        _, second = run(program, root, work, seed, "d.jsonl", copy=True)
        end = end_line(first)
        if done.returncode != 0 or end["state"] != "Complete" or end["status"] != "Finished" or \
                b'"kind":"copy"' not in first:
            failures.append("copied run: exit %d, %s: %s" % (done.returncode, end, done.stderr.strip()[-300:]))
        elif first != second:
            failures.append("two copied runs wrote different logs")
        # Without the spare the broken axle holds the party until the recovery event splints it.
        done, bare = run(program, root, work, seed, "e.jsonl", spare=False)
        end = end_line(bare)
        if done.returncode != 0 or end["state"] != "Complete" or end["status"] != "Finished" or \
                bare.count(b'"Name":"BreakDownChanged"') != 2 or b'"Name":"RepairWagonRequest"' in bare:
            failures.append("run without a spare: exit %d, %d breakdown changes, %s: %s" % (
                done.returncode, bare.count(b'"Name":"BreakDownChanged"'), end, done.stderr.strip()[-300:]))
    if failures:
        print("\n".join(failures))
        return 1
    print("sim journey: %d seeds reach Complete, each log repeats byte for byte; the copied runs agree; a party "
          "without a spare axle recovers" % len(SEEDS))
    return 0


if __name__ == "__main__":
    sys.exit(main())
