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
