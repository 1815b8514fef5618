"""Outside input past what a run can hold, one row each: a command with a runaway count or a value that is no number,
a wait or a seed beyond its word, a wagon wider than any grid, a save whose party has twelve members. Each is
refused with its message and the exit code the program gives; none allocates without limit, crashes or hangs.
Python's json reads the game database (for rows) and writes the edited content and save."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

PROGRAM, ROOT = sys.argv[1], sys.argv[2]
CONTENT = os.path.join(ROOT, "Content")
with open(os.path.join(CONTENT, "DB/GameDB.json")) as f:
    db = json.load(f)


def row(table, key):
    return sorted(db[table], key=lambda k: k.split("#")[0].encode()).index(key)


LOOK, PORK = row("ClassVisualVariants", "Cooper#CooperMan"), row("Items", "SaltPork")


def script(work, line, before_setup=False):
    """A one-member party at the location (or still at set-up) and the line under test; the run's log is kept."""
    lines = ["AddCharacter %d 0 0 0" % LOOK] + ([line] if before_setup else []) + \
        ["CharacterSetupComplete", "ShopCancel"] + ([] if before_setup else [line]) + ["step 3"]
    path = os.path.join(work, "script.txt")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    return ["sim", "run", path, "--content", CONTENT, "--log", os.path.join(work, "log.jsonl")]


def wide_wagon(work):
    content = os.path.join(work, "Content")
    shutil.copytree(CONTENT, content)
    path = os.path.join(content, "DB/GameDB.json")
    edited = dict(db, Wagons=dict(db["Wagons"], Prairie=dict(db["Wagons"]["Prairie"], Width=100000, Height=100000)))
    with open(path, "w") as f:
        json.dump(edited, f)
    return content


def twelve_members(work):
    """A save stopped at the first location, its party written out three times over."""
    saves = os.path.join(work, "saves")
    done = subprocess.run([PROGRAM, "play", "--seed", "1", "--save-dir", saves, "--stop-at-location", "1", "--quiet",
                           "--content", CONTENT], capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    with open(os.path.join(saves, "GameSave.json")) as f:
        save = json.load(f)
    runs = [run for slot in save.values() if isinstance(slot, dict) for run in slot.values()
            if isinstance(run, dict) and isinstance(run.get("Characters"), list)]
    assert len(runs) == 1 and len(runs[0]["Characters"]) == 4
    runs[0]["Characters"] *= 3
    path = os.path.join(work, "Twelve.json")
    with open(path, "w") as f:
        json.dump(save, f, indent=2)
    return path


def refused_in_log(work, name):
    """The command was refused and the one member is alive at the end."""
    with open(os.path.join(work, "log.jsonl")) as f:
        lines = [json.loads(line) for line in f]
    answers = [l["accepted"] for l in lines if l["kind"] == "command" and l["Name"] == name]
    return answers == [False] and lines[-1]["party"] == ["alive"]


CASES = [
    # name, arguments, exit code, the message (or messages) said, a further check of what was kept
    ("AddItem of 2147483647 salt pork", lambda w: script(w, "AddItem %d 2147483647" % PORK), 0,
     "an inventory holds at most 65536 stacks", lambda w: refused_in_log(w, "AddItem")),
    ("a health change of NaN", lambda w: script(w, "ApplyTraitModifierOnStat 0 8 nan 0"), 0,
     "ApplyTraitModifierOnStat: its Delta is no finite number", lambda w: refused_in_log(w, "ApplyTraitModifierOnStat")),
    ("a status effect for infinite days", lambda w: script(w, "UpdateCharacterStatusEffectForTrait 0 1 inf"), 0,
     "its Days is no finite number", lambda w: refused_in_log(w, "UpdateCharacterStatusEffectForTrait")),
    ("a stat ratio of NaN", lambda w: script(w, "CheatSetCharacterStatRatio 0 8 nan"), 0,
     "its Ratio is no finite number", lambda w: refused_in_log(w, "CheatSetCharacterStatRatio")),
    ("a gravestone at NaN miles", lambda w: script(w, "OnPublicDataLoaded 1 nan", before_setup=True), 0,
     "gravestone's RouteProgress is no finite number", lambda w: refused_in_log(w, "OnPublicDataLoaded")),
    ("sim river --day 4294967295", lambda w: ["sim", "river", "--day", "4294967295", "--content", CONTENT], 2,
     "--day takes a whole number from 0 to ", None),
    ("play --runs past the last seed", lambda w: ["play", "--seed", "2147483647", "--runs", "2", "--content", CONTENT],
     2, "would pass seed 2147483647", None),
    ("check on a 100000 x 100000 wagon", lambda w: ["check", "--content", wide_wagon(w)], 1,
     'table "Wagons", row "Prairie", column "Width": 100000 cells is more than the 64', None),
    ("play on a 100000 x 100000 wagon", lambda w: ["play", "--content", wide_wagon(w)], 3,
     'table "Wagons", row "Prairie"', None),
    ("save check of a party of twelve", lambda w: ["save", "check", twelve_members(w), "--content", CONTENT], 1,
     ("profile only: OK", "WillowRun.Characters (a party holds at most 4 members, not 12)"), None),
    ("play --load of a party of twelve", lambda w: ["play", "--load", twelve_members(w), "--content", CONTENT], 3,
     "does not read (Error_Version)", None),
]

SPARKS = os.path.join(CONTENT, "UIParticles/Sparks.json")
FIXTURE = os.path.join(CONTENT, "UI/WrapBoxRows.json")


def new_save(work):
    path = os.path.join(work, "GameSave.json")
    done = subprocess.run([PROGRAM, "save", "new", path, "--content", CONTENT], capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    return path


def attempt(arguments):
    with tempfile.TemporaryDirectory() as work:
        return subprocess.run([PROGRAM] + arguments(work), capture_output=True, text=True, timeout=120)


# The longest wait at the first crossing comes from the scenario's start (the date's word of seconds): read it from a
# refusal once, then hold it to its edges like the others.
RIVER = re.search(r"--day takes a whole number from 0 to (\d+), not",
                  attempt(lambda w: ["sim", "river", "--day", "4294967295", "--content", CONTENT]).stderr)
RIVER_MAX = RIVER.group(1) if RIVER else "?"

# Each bounded value: the command with the value V in it, the range its refusal names, the edge values just inside
# (taken: not bad usage) and just outside (refused with exit 2, naming the range).
RANGES = [
    ("minigame hunt --seed", lambda w, v: ["minigame", "hunt", "--seed", v, "--seconds", "0"],
     "--seed takes a whole number from 1 to 4294967295", ("1", "4294967295"), ("0", "4294967296", "-1")),
    ("minigame raft --seconds", lambda w, v: ["minigame", "raft", "--raft", "Driftwood", "--seed", "1", "--seconds", v],
     "--seconds takes a number from 0 to 3600", ("0", "1"), ("-0.5", "3600.5", "nan")),
    ("particles simulate --frames", lambda w, v: ["particles", "simulate", SPARKS, "--frames", v, "--fps", "1000",
                                                  "--seed", "1"],
     "--frames takes a whole number from 1 to 1000000", ("1", "1000000"), ("0", "1000001", "99999999999")),
    ("particles simulate --fps", lambda w, v: ["particles", "simulate", SPARKS, "--frames", "1", "--fps", v,
                                               "--seed", "1"],
     "--fps takes a number from 1 to 1000", ("1", "1000"), ("0.5", "1000.5")),
    ("particles simulate --size", lambda w, v: ["particles", "simulate", SPARKS, "--frames", "1", "--fps", "60",
                                                "--seed", "1", "--size", v + "x1"],
     "--size's width takes a number from 1 to 16384", ("1", "16384"), ("0.5", "16385")),
    ("live --utc-offset", lambda w, v: ["live", "--now", "2024-05-01T12:00:00Z", "--utc-offset", v,
                                        "--content", CONTENT],
     "--utc-offset takes +hh:mm or -hh:mm from -14:00 to +14:00", ("-14:00", "+14:00"), ("+14:01", "-14:01", "+15:00")),
    ("save notifications --utc-offset", lambda w, v: ["save", "notifications", new_save(w), "--from",
                                                      "2024-05-01T12:00:00Z", "--to", "2024-05-02T12:00:00Z",
                                                      "--utc-offset", v, "--content", CONTENT],
     "--utc-offset takes +hh:mm or -hh:mm from -14:00 to +14:00", ("+14:00",), ("+14:30",)),
    ("ui render --size", lambda w, v: ["ui", "render", FIXTURE, "--out", os.path.join(w, "x.png"), "--size", "1x" + v],
     "--size's height takes a whole number from 1 to 16384", ("1", "16384"), ("0", "16385", "100000")),
    ("play --seed", lambda w, v: ["play", "--seed", v, "--max-steps", "1", "--quiet", "--content", CONTENT],
     "--seed takes a whole number from 0 to 2147483647", ("0", "2147483647"), ("-1", "2147483648")),
    ("sim random --count", lambda w, v: ["sim", "random", "--count", v],
     "--count takes a whole number from 0 to 1000000", ("0", "1000000"), ("-1", "1000001")),
    ("sim characters --count", lambda w, v: ["sim", "characters", "--count", v, "--content", CONTENT],
     "--count takes a whole number from 0 to 100000", ("0",), ("-1", "100001")),
    ("sim travel --days", lambda w, v: ["sim", "travel", "--days", v, "--content", CONTENT],
     "--days takes a whole number from 0 to 4294967295", ("0",), ("-1", "1.5")),
    ("sim river --day", lambda w, v: ["sim", "river", "--day", v, "--content", CONTENT],
     "--day takes a whole number from 0 to " + RIVER_MAX, ("0", RIVER_MAX), ("1.5", "-1", str(int(RIVER_MAX) + 1)
                                                                             if RIVER else "?")),
    ("save edit set-gallery-tokens", lambda w, v: ["save", "edit", new_save(w), "set-gallery-tokens", v,
                                                   "--content", CONTENT],
     "set-gallery-tokens: AMOUNT takes a whole number from 0 to 2147483647", ("0", "2147483647"), ("-1", "-5", "2147483648")),
]

failures = []
for name, arguments, said, inside, outside in RANGES:
    for value in outside:
        done = attempt(lambda w: arguments(w, value))
        want = "%s, not '%s'" % (said, value)
        if done.returncode != 2 or want not in done.stderr:
            failures.append("%s %s: exit %d (want 2), %r (want %r)" % (name, value, done.returncode, done.stderr[-300:],
                                                                      want))
    for value in inside:
        done = attempt(lambda w: arguments(w, value))
        if done.returncode == 2:
            failures.append("%s %s is inside the range but refused: %r" % (name, value, done.stderr[-300:]))

for name, arguments, code, message, kept in CASES:
    with tempfile.TemporaryDirectory() as work:
        try:
            done = subprocess.run([PROGRAM] + arguments(work), capture_output=True, text=True, timeout=120)
        except subprocess.TimeoutExpired:
            failures.append("%s: still running after 120 s" % name)
            continue
        said = done.stdout + done.stderr
        messages = message if isinstance(message, tuple) else (message,)
        if done.returncode != code or any(m not in said for m in messages) or (kept is not None and not kept(work)):
            failures.append("%s: exit %d (want %d), %r" % (name, done.returncode, code, said[-400:]))
if failures:
    print("\n".join(failures))
    sys.exit(1)
print("bounds: %d inputs past their bounds are each refused, %d ranges said as they are held" % (len(CASES), len(RANGES)))
