#!/usr/bin/env python3
"""`trekwood event --file` shows the payload of each node: the defaults and derivations of a skill check, a weather
change with the constant it emits, a quest completion and a standalone catch, with the event flags they set.

    EventFieldsTest.py <trekwood> <content folder>
"""

import json
import os
import re
import subprocess
import sys
import tempfile

PROGRAM, CONTENT = sys.argv[1], sys.argv[2]

SCRIPT = {
    "Locals": {"Catch": 0, "Score": 0},
    "Nodes": {
        "SkillCheck#wit": {"StatToCheck": "Wit", "PartyMember": 1, "Difficulty": "A", "Next": "SetWeatherConfig#rain"},
        "SetWeatherConfig#rain": {"Profile": "A", "Next": "CompleteQuest#done"},
        "CompleteQuest#done": {"Next": "FishingMinigame#pond"},
        "FishingMinigame#pond": {"PartyMember": 1, "MeatAquiredReturnVariable": "Catch",
                                 "ScoreReturnVariable": "Score", "RunAsStandalone": True},
    },
    "StartNode": "SkillCheck#wit",
}


def node_fields(text, key):
    """The "Field = value" lines under the node line of key."""
    lines = text.splitlines()
    at = next(i for i, line in enumerate(lines) if re.match(rf"\d+: {re.escape(key)} ", line))
    fields = {}
    for line in lines[at + 1:]:
        if not line.startswith("  "):
            break
        name, value = line.strip().split(" = ")
        fields[name] = int(value)
    return fields


def main():
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "journey.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(SCRIPT, f)
        done = subprocess.run([PROGRAM, "event", "--file", path, "--content", CONTENT], capture_output=True,
                              text=True)
    out = done.stdout
    failures = []
    if done.returncode != 0:
        failures.append(f"exit {done.returncode}: {done.stderr}")
    else:
        check = node_fields(out, "SkillCheck#wit")
        weather = node_fields(out, "SetWeatherConfig#rain")
        expected = [
            (check.get("StatToCheck"), 6), (check.get("RevealTiming"), 2), (check.get("ImproveStat"), 1),
            (node_fields(out, "CompleteQuest#done").get("Succeeded"), 2),
            (node_fields(out, "FishingMinigame#pond").get("RunAsStandalone"), 1),
        ]
        failures += [f"{got} where {want} was due" for got, want in expected if got != want]
        for flag in ("HasFishingMinigame", "RunsStandaloneMinigame"):
            if f"\n{flag} = 1\n" not in out:
                failures.append(f"no {flag} = 1")
        if not re.search(rf"^{weather.get('DurationHours')}: Integer 2400$", out, re.M):
            failures.append(f"DurationHours {weather.get('DurationHours')} is no 'Integer 2400' code line")
    for failure in failures:
        print(failure)
    if failures:
        print(out)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
