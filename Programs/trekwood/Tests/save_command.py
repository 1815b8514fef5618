"""trekwood save: a fresh save written by the program checks clean; damaged and foreign texts say what is wrong,
with the exit codes of the program's contract."""

import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile

PROGRAM, CONTENT = sys.argv[1], sys.argv[2]


def run(*args):
    result = subprocess.run([PROGRAM, "save", *args, "--content", CONTENT], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def expect(condition, message, output):
    if not condition:
        print("FAIL:", message)
        print(output)
        sys.exit(1)


with tempfile.TemporaryDirectory() as folder:
    fresh = os.path.join(folder, "fresh.json")
    code, out = run("new", fresh)
    expect(code == 0, "save new", out)
    document = json.load(open(fresh, encoding="utf-8"))
    expect(list(document) == ["VersionSave", "VersionMin", "Profile", "VovovIza"], "root members", out)
    code, out = run("check", fresh)
    expect(code == 0, "a fresh save checks clean", out)
    for line in ("VersionSave 11 (Current)", "profile only: OK", "slots: 0", "diagnostics: 0", "round trip: identical"):
        expect(line in out.splitlines(), line, out)

    # A run of another slot, with a key that needs escaping and carries an end time.
    text = open(fresh, encoding="utf-8").read()
    run_object = {"VersionSave": 11, "VersionMin": 4, "GameState": "Travelling", "RunSeed": 7,
                  "ContractConfig": {"UnlockableContractID": "A"}}
    document["VovovIza"] = {"B#NA/\"q": run_object}
    with_run = os.path.join(folder, "run.json")
    json.dump(document, open(with_run, "w", encoding="utf-8"))
    code, out = run("check", with_run, "--slot", "B#NA/\"q")
    expect(code == 1, "a run without its generator state is refused", out)
    expect("run B#NA/\"q: Error_Version" in out and "(ends " in out, "run line", out)
    expect("  refused: VovovIza.B#NA/\"q.Random (the run cannot do without it)" in out.splitlines(), "why", out)
    expect("  value: VovovIza.B#NA/\"q.Random = (missing)" in out.splitlines(), "what", out)
    expect("round trip: not written (Error_Version)" in out, "a refused run is not written back", out)

    cases = [
        ("root VersionMin 12", dict(document, VersionMin=12), "profile only: Error_Version", 1),
        ("a root array", [], "profile only: Error_Corrupt", 1),
        ("XP -1", dict(document, Profile={"VersionMin": 1, "XP": -1}),
         "at: Profile.XP: default kept (value of the wrong kind; Major)", 1),
        ("a minor key", dict(document, Profile={"VersionMin": 1, "XP": 4, "GalleryTokens": -1}),
         "at: Profile.GalleryTokens: default kept (value of the wrong kind; Minor)", 1),
    ]
    for name, value, line, want in cases:
        path = os.path.join(folder, "case.json")
        json.dump(value, open(path, "w", encoding="utf-8"))
        code, out = run("check", path)
        expect(code == want and line in out, name, out)

    grave = os.path.join(folder, "grave.json")
    json.dump({"Version": 3, "CharacterName": "Ada"}, open(grave, "w", encoding="utf-8"))
    code, out = run("check", grave)
    expect(code == 1 and "shared gravestone document: code 3" in out, "a newer gravestone document", out)
    # One whose epitaph texts the content's string tables hold reads.
    json.dump({"Version": 1, "CharacterName": "Ada", "Gender": "Feminine", "Heading": "A", "Phrase": "B",
               "Amendment": "A", "Route": "EmberfieldToCopperford", "RouteProgress": 2.5, "Items": []},
              open(grave, "w", encoding="utf-8"))
    code, out = run("check", grave)
    expect(code == 0 and "shared gravestone document: code 0 (read)" in out, "a shared gravestone", out)

    # The statistics of a fresh save are every default.
    code, out = run("stats", fresh, "--now", "2026-03-01T12:00:00Z")
    expect(code == 0, "save stats", out)
    for line in ("read: OK", "saved runs: 0", "collected fish: 0", "collected animals: 0", "cryptid encounters: 0",
                 "gallery tokens: 0", "main menu music: 13", "last notification post: never",
                 "walk: started 2020-01-01T00:00:00.000Z, last sync 2020-01-01T00:00:00.000Z, recent location "
                 "0001-01-01T00:00:00.000Z, 0 steps, 0 m (rewarded 0 m, most 0 m), wheelchair no"):
        expect(line in out.splitlines(), line, out)
    corrupt = os.path.join(folder, "corrupt.json")
    open(corrupt, "w", encoding="utf-8").write("[]")
    code, out = run("stats", corrupt)
    expect(code == 3 and "read: Error_Corrupt" in out, "a save that does not read has no statistics", out)

    # The schedule at a fixed clock: the same span gives the same lines, each one a local day of its own.
    span = ("--from", "2026-03-01T00:00:00Z", "--to", "2026-03-08T00:00:00Z", "--utc-offset", "-05:00")
    code, out = run("notifications", fresh, *span)
    expect(code == 0 and any(line.startswith("notifications: ") for line in out.splitlines()), "save notifications",
           out)
    again = run("notifications", fresh, *span)
    expect(again == (code, out), "the schedule depends on the clock alone", out)
    locals_ = [line.split("(local ")[1][:10] for line in out.splitlines() if "(local " in line]
    expect(len(locals_) == len(set(locals_)), "one notification a local day", out)
    for bad in (("--from", "soon", "--to", "2026-03-08T00:00:00Z"),
                ("--from", "2026-03-08T00:00:00Z", "--to", "2026-03-01T00:00:00Z"),
                ("--from", "2026-03-01T00:00:00Z", "--to", "2026-03-08T00:00:00Z", "--utc-offset", "5"),
                ("--from", "0001-01-01T00:00:00Z", "--to", "9999-12-31T23:59:59Z"),
                ("--from", "2026-03-01T00:00:00Z", "--to", "2036-03-09T00:00:00Z")):
        code, out = run("notifications", fresh, *bad)
        expect(code == 2, "bad usage: " + " ".join(bad), out)
    # A content whose daily group schedules at 09:00 local: each line's UTC moment and local time, offset
    # included, are one instant, as Python's datetime reads them.
    scheduled = os.path.join(folder, "Scheduled")
    shutil.copytree(CONTENT, scheduled)
    db_path = os.path.join(scheduled, "DB", "GameDB.json")
    db = json.load(open(db_path, encoding="utf-8"))
    db["NotificationGroups"]["B"] = {"StartDate": "2026-01-01 09:00:00", "IsUTC": 0, "Frequency": "Daily",
                                     "FrequencyPeriod": 1}
    db["NotificationRecurrings"]["B#2"] = {"Notification": "B", "Group": "B"}
    json.dump(db, open(db_path, "w", encoding="utf-8"))
    for offset in ("-05:00", "+05:30"):
        result = subprocess.run([PROGRAM, "save", "notifications", fresh, "--content", scheduled, "--from",
                                 "2026-03-01T00:00:00Z", "--to", "2026-03-04T00:00:00Z", "--utc-offset", offset],
                                capture_output=True, text=True)
        moments = [line.split(" ")[:3] for line in result.stdout.splitlines() if "(local " in line]
        expect(result.returncode == 0 and len(moments) == 3, "three daily notifications at " + offset,
               result.stdout + result.stderr)
        for utc, _, local in moments:
            local = local.rstrip(")")
            expect(utc.endswith("Z") and local.endswith(offset) and local[11:16] == "09:00" and
                   datetime.datetime.fromisoformat(utc) == datetime.datetime.fromisoformat(local),
                   "the local time carries its offset: " + local, result.stdout)
    code, out = run("notifications", fresh, "--from", "2026-03-01T00:00:00Z", "--to", "2036-02-27T00:00:00Z")
    expect(code == 0, "ten years of notifications", out)
    code, out = run("notifications", fresh, "--from", "2026-03-01T00:00:00Z", "--to", "2036-03-09T00:00:00Z")
    expect("spans more than 3660 days" in out, "the bound is named", out)
    code, out = run("stats", fresh, "--from", "2026-03-01T00:00:00Z")
    expect(code == 2, "--from belongs to notifications", out)

    # The first autosave comes before the run has any weather: the writer left it out, the reader fills in the
    # scenario's default, which is no fault. A member the writer always writes, gone from the text, is damage even
    # though the reader fills it in silently.
    first = os.path.join(folder, "first")
    result = subprocess.run([PROGRAM, "play", "--save-dir", first, "--stop-at-location", "1", "--quiet",
                             "--content", CONTENT], capture_output=True, text=True)
    expect(result.returncode == 0, "a journey stopped at its start", result.stdout + result.stderr)
    autosave = os.path.join(first, "GameSave.json")
    lines = open(autosave, encoding="utf-8").read().split("\n")
    expect(not any(line.startswith('  "Weather"') for line in lines), "the first autosave has no weather", autosave)
    code, out = run("check", autosave, "--slot", "WillowRun")
    expect(code == 0 and any(line.startswith("round trip: identical but for a default the reader fills in at line")
                             for line in out.splitlines()), "the first autosave", out)
    for member in ("RouteProgress", "HuntingShotsFired"):
        damaged = os.path.join(folder, "without-%s.json" % member)
        kept = [line for line in lines if not line.startswith('  "%s":' % member)]
        expect(len(kept) == len(lines) - 1, "the autosave writes " + member, autosave)
        open(damaged, "w", encoding="utf-8").write("\n".join(kept))
        code, out = run("check", damaged, "--slot", "WillowRun")
        expect(code == 1 and "round trip: differs at line" in out and
               "the text lacks VovovIza/WillowRun/%s, which the writer always writes" % member in out,
               "a save without " + member, out)

    # A run at the second location, written back held whether --slot names it or not: a member the writer always
    # writes, gone, and a member of the wrong kind, which the reader repairs, are damage either way. The same save
    # re-indented or compacted is the same tree: identical.
    second = os.path.join(folder, "second")
    result = subprocess.run([PROGRAM, "play", "--save-dir", second, "--stop-at-location", "2", "--quiet",
                             "--content", CONTENT], capture_output=True, text=True)
    expect(result.returncode == 0, "a journey stopped at its second location", result.stdout + result.stderr)
    stopped = json.load(open(os.path.join(second, "GameSave.json"), encoding="utf-8"))
    damage = [("without " + member, member, None) for member in
              ("RouteProgress", "WagonGreaseDays", "Inventory", "EventCategories", "ScenarioTravelProgress")]
    damage += [("%s of the wrong kind" % member, member, value) for member, value in
               (("HuntingShotsFired", "three"), ("RouteProgress", [1]), ("Inventory", 7))]
    for name, member, value in damage:
        changed = json.loads(json.dumps(stopped))
        if value is None:
            del changed["VovovIza"]["WillowRun"][member]
            said = "the text lacks VovovIza/WillowRun/%s, which the writer always writes" % member
        else:
            changed["VovovIza"]["WillowRun"][member] = value
            said = "first member that differs: VovovIza/WillowRun/%s" % member
        path = os.path.join(folder, "damaged.json")
        json.dump(changed, open(path, "w", encoding="utf-8"), indent=2)
        for slot in ([], ["--slot", "WillowRun"]):
            code, out = run("check", path, *slot)
            expect(code == 1 and said in out and "round trip: differs at line" in out, " ".join([name] + slot), out)
    for name, layout in (("re-indented", dict(indent=4)), ("compacted", dict(separators=(",", ":")))):
        path = os.path.join(folder, name + ".json")
        json.dump(stopped, open(path, "w", encoding="utf-8"), **layout)
        code, out = run("check", path)
        expect(code == 0 and "round trip: identical" in out.splitlines(), "the save " + name, out)
    # A finished journey holds no run: there is none to hold, and no version fault.
    finished = os.path.join(folder, "finished")
    result = subprocess.run([PROGRAM, "play", "--save-dir", finished, "--quiet", "--content", CONTENT],
                            capture_output=True, text=True)
    code, out = run("check", os.path.join(finished, "GameSave.json"), "--slot", "WillowRun")
    expect(result.returncode == 0 and code == 1 and
           "run WillowRun: no such run (the save holds no run at all)" in out.splitlines() and
           "round trip: not written (no run WillowRun to hold)" in out.splitlines() and "Error_Version" not in out,
           "--slot on a save without the run", out)

    code, out = run("check", os.path.join(folder, "missing.json"))
    expect(code == 3 and "cannot read the save" in out, "a missing file", out)
    code, out = run("check")
    expect(code == 2, "usage", out)
print("ok")
