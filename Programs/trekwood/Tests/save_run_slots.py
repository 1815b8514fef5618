"""trekwood save check over a save of three runs (a plain "S1" run, the contract run "S1#NC1/CJm&f" and a weekly
run): inside the weekly run's week every slot reads; after it that slot alone is refused, saying over what, while
the profile and the other runs still read."""

import os
import subprocess
import sys

PROGRAM, FOLDER, CONTENT = sys.argv[1], sys.argv[2], sys.argv[3]
SAVE = os.path.join(FOLDER, "RunSlotsSave.json")
DB = os.path.join(FOLDER, "RunSlotsDB.json")


def check(now):
    result = subprocess.run([PROGRAM, "save", "check", SAVE, "--db", DB, "--content", CONTENT, "--now", now],
                            capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def expect(condition, message, output):
    if not condition:
        print("FAIL:", message)
        print(output)
        sys.exit(1)


code, out = check("2024-05-02T00:00:00Z")
lines = out.splitlines()
for line in ("slots: 3", "profile only: OK", "run S1: OK", "run S1#NC1/CJm&f: OK", "run Weekly: OK"):
    expect(line in lines, "in the week: " + line, out)
expect(not any(line.startswith("  refused") for line in lines), "nothing refused in the week", out)

code, out = check("2024-05-06T00:00:00Z")
lines = out.splitlines()
expect(code == 1, "a refused run is a fault of the save", out)
for line in ("profile only: OK", "run S1: OK", "run S1#NC1/CJm&f: OK", "run Weekly: Error_Version",
             "  refused: VovovIza.Weekly.WeeklyChallengeScenario (the challenge's week is over)",
             '  value: VovovIza.Weekly.WeeklyChallengeScenario = "WillowRun"'):
    expect(line in lines, "after the week: " + line, out)
print("ok")
