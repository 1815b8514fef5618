"""trekwood test-events over the sample content, whose debug profiles all play the journey's scenario from its start:
the run ends, exits 0, and equal inputs print an equal report; the patterns narrow the queue; bad usage exits 2, and
content that does not load, or whose profiles no run starts (a copy whose profiles name the null scenario), exits 3."""

import json
import re
import shutil
import subprocess
import sys
import tempfile

PROGRAM, SAMPLE = sys.argv[1], sys.argv[2]
SUMMARY = re.compile(r"tests (\d+), stuck (\d+), not started (\d+), events (\d+), nodes reachable (\d+), "
                     r"reached (\d+)")


def run(*args):
    return subprocess.run([PROGRAM, "test-events", *args], capture_output=True, text=True, timeout=600)


def summary(result):
    match = SUMMARY.fullmatch(result.stdout.splitlines()[-1])
    assert match, result.stdout
    return tuple(map(int, match.groups()))


def main():
    check(SAMPLE)
    with tempfile.TemporaryDirectory() as folder:
        content = folder + "/Content"
        shutil.copytree(SAMPLE, content)
        with open(content + "/DB/GameDB.json", encoding="utf-8") as handle:
            db = json.load(handle)
        for profile in db["DebugProfiles"].values():
            profile["Scenario"] = "A"
        with open(content + "/DB/GameDB.json", "w", encoding="utf-8") as handle:
            json.dump(db, handle)
        refused = run("--content", content, "--events", "FiresideTales")
        assert refused.returncode == 3 and "did not start" in refused.stdout, (refused.returncode, refused.stdout)


def check(CONTENT):
    first = run("--content", CONTENT)
    assert first.returncode == 0, (first.returncode, first.stdout, first.stderr)
    second = run("--content", CONTENT)
    assert first.stdout == second.stdout, (first.stdout, second.stdout)
    tests, stuck, not_started, events, reachable, reached = summary(first)
    assert tests > 0 and stuck == 0 and not_started == 0 and events > 0, first.stdout
    assert 0 < reached <= reachable, first.stdout
    lines = first.stdout.splitlines()[:-1]
    assert all(re.fullmatch(r"EventTester: \S+: \w+ \(node \d+\)", line) for line in lines), lines
    assert len(lines) == reachable - reached, (len(lines), reachable, reached)

    # One profile and the scripts named like one pattern: a queue no longer than the whole one.
    narrow = run("--content", CONTENT, "--events", "a", "--events", "NO_SUCH*", "--profiles", "A", "--seed", "3")
    assert narrow.returncode == 0, narrow.stderr
    narrow_tests, _, _, narrow_events, _, _ = summary(narrow)
    assert 0 < narrow_tests <= tests and narrow_events <= events, narrow.stdout
    nothing = run("--content", CONTENT, "--events", "NO_SUCH_EVENT")
    assert nothing.returncode == 0 and summary(nothing) == (0, 0, 0, 0, 0, 0), nothing.stdout

    for bad in (["--seed", "x"], ["extra"], ["--bogus"]):
        result = run("--content", CONTENT, *bad)
        assert result.returncode == 2, (bad, result.returncode, result.stderr)
    missing = run("--content", CONTENT + "/no-such-folder")
    assert missing.returncode == 3, (missing.returncode, missing.stderr)
    assert "Usage: trekwood test-events" in run("--help").stdout


if __name__ == "__main__":
    main()
