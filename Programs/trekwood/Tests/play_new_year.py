"""A journey across New Year: the sample content with its scenarios starting on 31 December 1847 plays to an end in
January 1848 (the summary's dates and days checked with Python's calendar), keeps one save in its folder that reads
back clean, and every stop resumes to the uninterrupted run (the resume sweep of play_resume.py over this content).
Content whose trail event closes with the old year plays on past New Year as a resume in the new year does."""

import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile

PROGRAM, CONTENT = sys.argv[1], sys.argv[2]
HERE = os.path.dirname(os.path.abspath(__file__))
failures = []


def run(content, *args):
    result = subprocess.run([PROGRAM, *args, "--content", content], capture_output=True, text=True)
    return result.returncode, result.stdout, result.stderr


with tempfile.TemporaryDirectory() as work:
    content = os.path.join(work, "C")
    shutil.copytree(CONTENT, content)
    db_path = os.path.join(content, "DB", "GameDB.json")
    with open(db_path, encoding="utf-8") as f:
        db = json.load(f)
    # Every scenario with a start date starts on the last day of 1847; the winter day (15 November) has passed by
    # then, and the party lives on because the first day change falls in 1848, whose winter is far away.
    started = 0
    for row in db["Scenarios"].values():
        if row["StartYear"] != 0:
            row.update(StartYear=1847, StartMonth="December", StartDay=31)
            started += 1
    if started == 0:
        sys.exit("the sample content has no scenario with a start date")
    with open(db_path, "w", encoding="utf-8") as f:
        json.dump(db, f)

    for seed in ("1", "2"):
        saves = os.path.join(work, "saves" + seed)
        code, out, err = run(content, "play", "--seed", seed, "--save-dir", saves, "--json")
        if code != 0:
            failures.append("seed %s: exit %d: %s" % (seed, code, err.strip()[-300:]))
            continue
        summary = json.loads(out.splitlines()[-1])
        start = datetime.date.fromisoformat(summary["startDate"])
        end = datetime.date.fromisoformat(summary["endDate"])
        if start != datetime.date(1847, 12, 31) or (end.year, end.month) != (1848, 1):
            failures.append("seed %s: from %s to %s" % (seed, start, end))
        if summary["days"] != (end - start).days:
            failures.append("seed %s: %d days from %s to %s" % (seed, summary["days"], start, end))
        kept = sorted(os.listdir(saves))
        if kept != ["GameSave.json"]:
            failures.append("seed %s: the save folder holds %s" % (seed, kept))
        code, out, err = run(content, "save", "check", os.path.join(saves, "GameSave.json"))
        if code != 0 or "round trip: identical" not in out.splitlines():
            failures.append("seed %s: save check exit %d: %s" % (seed, code, (out + err).strip()[-300:]))

    # A stop at location 2 lies in January; one at the start, on 31 December, resumes across New Year.
    code, out, err = run(content, "play", "--save-dir", os.path.join(work, "stop"), "--stop-at-location", "2",
                         "--json")
    with open(os.path.join(work, "stop", "stop.json"), encoding="utf-8") as f:
        date = json.loads(json.load(f)["save"])["VovovIza"]["WillowRun"]["DateTime"]
    if code != 0 or date[0] != 1848:
        failures.append("the stop at location 2: exit %d, date %s: %s" % (code, date, err.strip()[-300:]))
    sweep = subprocess.run([sys.executable, os.path.join(HERE, "play_resume.py"), PROGRAM, content, "--seeds", "1-1"],
                           capture_output=True, text=True)
    if sweep.returncode != 0:
        failures.append("the resume sweep: %s" % (sweep.stdout + sweep.stderr).strip()[-1500:])

    # Year-gated content: a journey from 31 December 1900 whose routes, waypoints, shops and location rows stay open
    # into 1901 while its one trail event closes with 1900. The run played on stops drawing the event at New Year as
    # a run resumed in 1901 does, so every stop of three seeds resumes to the uninterrupted run.
    gated = os.path.join(work, "Gated")
    shutil.copytree(CONTENT, gated)
    db_path = os.path.join(gated, "DB", "GameDB.json")
    with open(db_path, encoding="utf-8") as f:
        db = json.load(f)
    db["Scenarios"]["WillowRun"].update(StartYear=1900, StartMonth="December", StartDay=31)
    for table in ("Routes", "RouteWaypoints", "Shops", "ShopItems", "ShopWagons", "LocationEvents", "LocationNPCs"):
        for row in db[table].values():
            if row["EndYear"] == 1900:
                row["EndYear"] = 1901
    closing = [key for key, row in db["EventCategoryEvents"].items() if row["LastYearAvailable"] == 1900]
    if closing != ["Wayside#ThornyThicket"]:
        failures.append("the sample's trail events open up to 1900: %s" % closing)
    with open(db_path, "w", encoding="utf-8") as f:
        json.dump(db, f)
    log = os.path.join(work, "gated.jsonl")
    code, out, err = run(gated, "play", "--log", log, "--quiet")
    with open(log, encoding="utf-8") as f:
        entries = [json.loads(line) for line in f]
    new_year = next((i for i, e in enumerate(entries) if e.get("Name") == "DayChangeEnd"), len(entries))
    late = [i for i, e in enumerate(entries[new_year:]) if e.get("Name") == "EventStart" and
            e.get("Script") == "ThornyThicket"]
    if code != 0 or late:
        failures.append("the gated journey: exit %d, ThornyThicket starts %d times in 1901: %s" % (
            code, len(late), err.strip()[-300:]))
    sweep = subprocess.run([sys.executable, os.path.join(HERE, "play_resume.py"), PROGRAM, gated, "--seeds", "1-3"],
                           capture_output=True, text=True)
    if sweep.returncode != 0:
        failures.append("the gated resume sweep: %s" % (sweep.stdout + sweep.stderr).strip()[-1500:])

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("play across New Year: ends in January 1848, one save that reads back, every stop resumes, year-gated content "
      "rebuilt at New Year")
