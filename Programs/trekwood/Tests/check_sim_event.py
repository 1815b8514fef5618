"""trekwood sim event: the same log for the same seed, the menu answered as asked, and the exit codes."""

import json
import subprocess
import sys

PROGRAM, CONTENT = sys.argv[1], sys.argv[2]
failures = []


def run(*args):
    done = subprocess.run([PROGRAM, "sim", "event", *args, "--content", CONTENT], capture_output=True, text=True)
    lines = done.stdout.splitlines()
    events = [json.loads(line)["Name"] for line in lines if line.startswith("{")]
    visited = [line for line in lines if line.startswith("visited:")]
    return done.returncode, done.stdout, events, visited


def expect(name, got, want):
    if got != want:
        failures.append(f"{name}: got {got!r}, want {want!r}")


code, first, events, visited = run("WrenCrossing", "--seed", "7")
expect("ends", code, 0)
expect("same log for the same seed", run("WrenCrossing", "--seed", "7")[1], first)
expect("the helping branch", events[2:], ["EventStart", "DisplayPage", "ShowSpeechBubble", "MenuSelect", "EventWait",
                                          "DisplayPage", "EventEnd"])
expect("one visited line", len(visited), 1)
# The 2.5 s wait stays current for its 75 held steps and the step that moves on.
expect("the wait's visits", visited[0].split().count(visited[0].split()[-2]), 76)
code, _, events, _ = run("WrenCrossing", "--answer", "1")
expect("the leaving branch", (code, events[-2:]), (0, ["DisplayBlankPage", "EventEnd"]))
expect("a refused answer", run("WrenCrossing", "--answer", "5")[0], 4)
expect("an unknown event", run("NoSuchEvent")[0], 2)
expect("a bad answer list", run("WrenCrossing", "--answer", "1,x")[0], 2)

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
