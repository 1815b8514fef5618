"""trekwood save details: the main menu's summary of a save and the store's scores it implies; a save that does
not read, or is not there, exits 3 and bad usage 2."""

import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from save_cli import expect, runner  # noqa: E402

run = runner(sys.argv[1], sys.argv[2])

with tempfile.TemporaryDirectory() as folder:
    save = os.path.join(folder, "save.json")
    code, out = run("new", save)
    expect(code == 0, "save new", out)
    document = json.load(open(save, encoding="utf-8"))
    document["Profile"]["XP"] = 150
    document["Profile"]["TimePlayed"] = 3600
    json.dump(document, open(save, "w", encoding="utf-8"), indent=1)

    code, out = run("details", save, "--now", "2025-06-01T12:00:00Z")
    lines = out.splitlines()
    expect(code == 0, "details of a fresh profile", out)
    for line in ("read: OK", "version: Current", "run keys: 0", "scenarios:", "  lb.15: 150 (context 0)",
                 "  lb.24: 0 (context 0)"):
        expect(line in lines, "prints " + line, out)
    expect(any(line.startswith("time played: 3600 s;") for line in lines), "the time played", out)
    expect(any(line.startswith("player rating: ") and line.endswith("(XP 150)") for line in lines), "the rating", out)
    # The sample's only unlocked scenario stands for its type, with every scenario of the type to start (the weekly
    # challenge's scenario A has a type of its own).
    scenarios = lines[lines.index("scenarios:") + 1:lines.index("weekly challenge:")]
    expect(scenarios and scenarios[0].startswith("  WillowRun: unlocked yes, completed no"), "the menu entry", out)
    starts = [line.split(":")[0] for line in scenarios if line.startswith("    start ")]
    expect(starts == ["    start B", "    start WillowRun"], "two scenarios to start", out)
    expect("continue" not in out, "no run to continue", out)

    broken = os.path.join(folder, "broken.json")
    open(broken, "w", encoding="utf-8").write('{"VersionSave": 11, "Profile": ')
    code, out = run("details", broken)
    expect(code == 3 and "read: Error_Corrupt" in out.splitlines(), "an unreadable save", out)
    code, out = run("details", os.path.join(folder, "missing.json"))
    expect(code == 3, "a missing save", out)

    for bad in (("details",), ("details", save, save), ("details", save, "--from", "2025-01-01T00:00:00Z")):
        code, out = run(*bad)
        expect(code == 2, "bad usage: " + " ".join(bad), out)
    code, out = run("--help")
    expect(code == 0 and "Usage: trekwood save details FILE [--now ISO] [--content DIR] [--db FILE]" in out, "help",
           out)
print("ok")
