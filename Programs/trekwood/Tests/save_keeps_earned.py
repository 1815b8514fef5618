"""trekwood save edit on a save the game wrote, with a run kept in it and a profile that holds gravestones and
contract records: every edit of the table keeps all of them, the kept run byte for byte, and the save still checks
clean with an identical round trip."""

import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from save_cli import expect, runner  # noqa: E402

PROGRAM, CONTENT = sys.argv[1], sys.argv[2]
save_command = runner(PROGRAM, CONTENT)
WHEN = "2026-03-01T12:00:00Z"

# Arguments each edit takes here; the test fails when the program has an edit this table lacks.
ARGUMENTS = {
    "mark-achievement-seen": ["1"],
    "mark-gallery-item-seen": ["1"],
    "unlock-achievements": ["B"],
    "buy-gallery-item": ["1", "4"],
    "buy-specific-gallery-item": ["1"],
    "set-gallery-tokens": ["500"],
    "award-step-progress": [],
    "update-step-tracking": ["steps=40", "distance=900", "max=900", "start=2026-01-01T00:00:00Z"],
    "set-wheelchair-user": ["true"],
    "set-menu-music-shuffled": ["true"],
    "set-menu-music": ["3"],
    "set-visual-filter": ["1"],
    "set-notification-time": ["200000000", "true"],
    "set-content-viewed": ["cryptids=1", "party-popup=true"],
    "set-progress-marker": ["2", "true"],
    "set-distance-units": ["1"],
    "set-step-progress-display": ["1"],
    "set-accessibility-option": ["1", "true", "on"],
    "debug-unlock-items": ["wagons=3", "characters=2"],
    "buy-unlockable-contract": ["0"],
    "reward-unlockable-contract": ["0"],
    "mark-contract-purchase-seen": ["1"],
    "is-bounty-condition-reached": ["1", "0", "1"],
    "set-bounty-condition-reached": ["1", "0", "0"],
    "is-bounty-condition-failed": ["1", "0", "0"],
    "set-bounty-condition-failed": ["0", "0", "1"],
    "reset-reached-bounty-conditions": ["0", "0", "0"],
    "reset-failed-bounty-conditions": ["1", "0", "1"],
    "receive-bounty-achievements": [],
    "set-community-goal-team": ["1", WHEN, "true"],
    "complete-previous-community-goal": [WHEN],
    "set-community-goal-configuration": ["1"],
}

GRAVESTONES = ('"Gravestone": [{"CharacterName": "Ada", "Gender": "Feminine", "Heading": "A", "Phrase": "B", '
               '"Amendment": "A", "Route": "EmberfieldToCopperford", "RouteProgress": 12.062000274658203, '
               '"Items": [{"ItemKind": "SaltPork", "ItemCount": 3}]}, {"CharacterName": "Bram", "Gender": "Masculine", '
               '"Predefined": "B", "Route": "EmberfieldToCopperford", "RouteProgress": 0.5, "Items": []}],\n')


def run(command, *args):
    if command == "save":
        return save_command(*args)
    result = subprocess.run([PROGRAM, command, *args, "--content", CONTENT], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def kept_runs(text):
    return text[text.index('"VovovIza":{'):]


def checks_clean(path, what):
    code, out = run("save", "check", path, "--now", WHEN)
    expect(code == 0 and "round trip: identical" in out.splitlines(), what + ": the save checks clean", out)


def earned(path):
    profile = json.load(open(path, encoding="utf-8"))["Profile"]
    return len(profile.get("Gravestone", [])), profile.get("UnlockableContractStats", {})


with tempfile.TemporaryDirectory() as folder:
    code, out = run("play", "--seed", "1", "--save-dir", folder, "--stop-at-location", "2", "--quiet")
    expect(code == 0, "a run stopped at its second location", out)
    save = os.path.join(folder, "GameSave.json")
    checks_clean(save, "the game's own save")
    played = open(save, encoding="utf-8").read()
    run_text = kept_runs(played)
    expect(len(json.loads(played)["VovovIza"]) == 1, "one run kept", played[-400:])

    # The profile gains two gravestones, one custom and one predefined, whose texts the content's tables hold.
    at = played.index('"Profile": {') + len('"Profile": {')
    open(save, "w", encoding="utf-8").write(played[:at] + "\n  " + GRAVESTONES + played[at:])
    code, out = run("save", "edit", save, "set-gallery-tokens", "1000")
    expect(code == 0 and "written" in out, "the first edit", out)
    for edit in (["set-bounty-condition-reached", "1", "0", "1"], ["buy-unlockable-contract", "1"],
                 ["reward-unlockable-contract", "1"]):
        code, out = run("save", "edit", save, *edit)
        expect(code == 0 and "successful: true" in out, " ".join(edit), out)
    checks_clean(save, "gravestones and contract records")
    graves, contracts = earned(save)
    expect(graves == 2 and contracts.get("B", {}).get("RewardReceived") is True and
           contracts["B"].get("ReachedBountyConditions") == {"A": ["B"]}, "what the player earned is in the save",
           json.dumps(contracts))
    expect(kept_runs(open(save, encoding="utf-8").read()) == run_text, "the run is kept byte for byte", "")

    code, out = run("save", "--help")
    listed = out[out.index("The operations:"):out.index("ROW, SET and CONDITION")].splitlines()[1:]
    # A long entry goes on, indented further, on the next line.
    commands = {line.split()[0].rstrip(":") for line in listed if not line.startswith("    ")}
    expect(commands == set(ARGUMENTS), "every edit has its case here", " ".join(sorted(commands ^ set(ARGUMENTS))))

    for command, arguments in ARGUMENTS.items():
        code, out = run("save", "edit", save, command, *arguments, "--now", WHEN)
        expect(code == 0, "%s %s" % (command, " ".join(arguments)), out)
        checks_clean(save, command)
        graves, contracts = earned(save)
        expect(graves == 2 and contracts.get("B", {}).get("RewardReceived") is True, command + " keeps what was earned",
               json.dumps(contracts))
        expect(kept_runs(open(save, encoding="utf-8").read()) == run_text, command + " keeps the run byte for byte",
               "")
print("ok")
