"""trekwood save edit: one profile edit of a save written back through the game's writer; the statistics show it,
the check reads it back identically, and refusals keep the file as it stands."""

import json
import os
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
    save = os.path.join(folder, "save.json")
    code, out = run("new", save)
    expect(code == 0, "save new", out)

    code, out = run("edit", save, "set-gallery-tokens", "5")
    expect(code == 0 and "SetGalleryTokensInSaveJson: written" in out, "the edit is written", out)
    document = json.load(open(save, encoding="utf-8"))
    expect(document["Profile"]["GalleryTokens"] == 5 and document["VovovIza"] == {}, "5 tokens, no runs", out)
    code, out = run("stats", save)
    expect(code == 0 and "gallery tokens: 5" in out.splitlines(), "the statistics show the tokens", out)
    code, out = run("check", save)
    expect(code == 0 and "round trip: identical" in out.splitlines(), "the edited save checks clean", out)

    # The same value again: nothing to change, the file stays byte for byte.
    before = open(save, "rb").read()
    code, out = run("edit", save, "SetGalleryTokensInSaveJson", "5")
    expect(code == 0 and "unchanged" in out and open(save, "rb").read() == before, "nothing to change", out)

    # Buying with exactly the price works once; -o writes elsewhere and keeps FILE.
    other = os.path.join(folder, "other.json")
    code, out = run("edit", save, "buy-gallery-item", "0", "3", "-o", other)
    expect(code == 0 and "successful: true" in out and "received: " in out, "a gallery purchase", out)
    expect(open(save, "rb").read() == before, "-o keeps FILE", out)
    expect(json.load(open(other, encoding="utf-8"))["Profile"]["GalleryTokens"] == 5, "the sample items cost 0", out)

    # A query answers without writing.
    code, out = run("edit", save, "is-bounty-condition-reached", "0", "0", "0")
    expect(code == 0 and "successful: false" in out and open(save, "rb").read() == before, "a query", out)

    # Only the edits with a success answer print one; the others say what they wrote.
    code, out = run("edit", save, "set-gallery-tokens", "6")
    expect(code == 0 and "written" in out and "successful" not in out, "no success answer for a plain edit", out)
    code, out = run("edit", save, "set-gallery-tokens", "5")
    expect(code == 0, "back to 5 tokens", out)
    before = open(save, "rb").read()

    # Each edit with a value the content has and one it lacks: the first is taken, the second is bad usage and the
    # file stays byte for byte.
    when = "2026-03-01T12:00:00Z"
    cases = [
        ("set-gallery-tokens", ["7"], ["3000000000"]),
        ("set-gallery-tokens", ["2147483647"], ["2147483648"]),
        ("set-menu-music", ["3"], ["255"]),
        ("set-menu-music", ["20"], ["300"]),
        ("set-progress-marker", ["1", "true"], ["99", "true"]),
        ("set-accessibility-option", ["1", "true", "X"], ["99", "true", "X"]),
        ("set-community-goal-team", ["1", when, "true"], ["7", when, "true"]),
        ("set-community-goal-configuration", ["1"], ["99"]),
        ("debug-unlock-items", ["characters=1", "epitaph-groups=1"], ["characters=99"]),
        ("debug-unlock-items", ["wagons=3"], ["epitaph-groups=2"]),
        ("set-bounty-condition-reached", ["1", "0", "1"], ["0", "99", "99"]),
        ("is-bounty-condition-failed", ["1", "0", "1"], ["1", "0", "2"]),
        ("reset-reached-bounty-conditions", ["1", "0", "1"], ["2", "0", "1"]),
        ("mark-gallery-item-seen", ["1"], ["2"]),
        ("set-visual-filter", ["1"], ["4294967295"]),
        ("buy-specific-gallery-item", ["1"], ["9"]),
        ("buy-gallery-item", ["1", "4"], ["2", "4"]),
        ("mark-achievement-seen", ["1"], ["2"]),
        ("set-distance-units", ["2"], ["3"]),
        ("set-step-progress-display", ["1"], ["2"]),
        ("buy-unlockable-contract", ["1"], ["2"]),
        ("reward-unlockable-contract", ["1"], ["99"]),
        ("set-content-viewed", ["cryptids=1", "fish=1"], ["fish=2"]),
        ("set-notification-time", ["100", "false"], ["4294967296", "false"]),
        ("update-step-tracking", ["steps=40", "start=2026-01-01T00:00:00Z"], ["steps=-4"]),
    ]
    scratch = os.path.join(folder, "scratch.json")
    for command, good, bad in cases:
        open(scratch, "wb").write(before)
        code, out = run("edit", scratch, command, *bad)
        expect(code == 2 and "left as it stands" in out and open(scratch, "rb").read() == before,
               "%s %s is refused" % (command, " ".join(bad)), out)
        code, out = run("edit", scratch, command, *good)
        expect(code == 0, "%s %s is taken" % (command, " ".join(good)), out)
        code, out = run("check", scratch)
        expect(code == 0 and "round trip: identical" in out.splitlines(), "%s leaves a clean save" % command, out)

    # A save that does not read is refused and left as it stands.
    broken = os.path.join(folder, "broken.json")
    open(broken, "w", encoding="utf-8").write('{"VersionSave": 11, "Profile": ')
    code, out = run("edit", broken, "set-gallery-tokens", "9")
    expect(code == 3 and "refused" in out, "an unreadable save", out)
    expect(open(broken, encoding="utf-8").read() == '{"VersionSave": 11, "Profile": ', "kept as it stands", out)

    for bad in (("edit", save, "no-such-edit"), ("edit", save, "set-gallery-tokens"),
                ("edit", save, "set-gallery-tokens", "five"), ("edit", save, "set-wheelchair-user", "maybe"),
                ("edit", save, "set-gallery-tokens", "1", "2"), ("check", save, "--out", other)):
        code, out = run(*bad)
        expect(code == 2, "bad usage: " + " ".join(bad), out)
    code, out = run("--help")
    expect(code == 0 and "  set-gallery-tokens AMOUNT: the token balance" in out.splitlines(), "the help lists edits",
           out)
