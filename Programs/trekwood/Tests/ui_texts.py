"""trekwood ui texts: the texts a UI test collects from a fixture shown in the viewport, and the exit codes."""

import json
import os
import subprocess
import sys
import tempfile

PROGRAM = sys.argv[1]


def run(*args):
    done = subprocess.run([PROGRAM, "ui", "texts", *args], capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)


FIXTURE = {
    "Window": {"Size": [300, 200]},
    "Root": {"Class": "CanvasPanel", "Name": "Board", "Children": [
        {"Class": "TextBlock", "Name": "Title", "Properties": {"Text": "Supplies\ttoday"}},
        {"Class": "TextBlock", "Name": "Count", "Slot": {"Position": [0, 40]},
         "Properties": {"Text": {"Format": "{0} of {1}", "Arguments": ["Flour", {"Number": 12}]}}},
        {"Class": "EditableText", "Name": "Entry", "Slot": {"Position": [0, 80]},
         "Properties": {"Text": "Title", "HintText": "Name your wagon"}},
        {"Class": "MultiLineEditableText", "Slot": {"Position": [0, 120]}, "Properties": {"HintText": "Notes"}},
        {"Class": "TextBlock", "Name": "Again", "Slot": {"Position": [0, 160]},
         "Properties": {"Text": "Supplies\ttoday", "Visibility": "Collapsed"}},
    ]},
}

with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "Texts.json")
    with open(path, "w", encoding="utf-8") as stream:
        json.dump(FIXTURE, stream)

    code, out, err = run(path)
    check(code == 0, "ui texts failed: " + err)
    lines = out.splitlines()
    base = "SViewport > SConstraintCanvas(Board) > "
    expected = [
        base + 'STextBlock(Title)\t"Supplies\\ttoday"',
        base + 'STextBlock(Count)\t"{0} of {1}"',
        base + 'STextBlock(Count)\t"Flour"',
        base + 'STextBlock(Count)\t"12" [localized]',
        base + 'SEditableText(Entry)\t"Title"',
        base + 'SEditableText(Entry)\t"Name your wagon"',
        base + 'SMultiLineEditableText\t"Notes"',  # made without a name: no brackets
        base + 'STextBlock(Again)\t"Supplies\\ttoday"',
    ]
    check(lines == expected, "unexpected texts:\n" + out)

    # Unique is identity, not letters: two texts typed alike are both collected.
    code, out, err = run(path, "--unique")
    check(code == 0 and out.splitlines() == expected, "--unique changed equal-looking texts:\n" + out)

    broken = os.path.join(folder, "Broken.json")
    with open(broken, "w", encoding="utf-8") as stream:
        stream.write('{"Window": {"Size": [10, 10]}, "Root": {"Class": "TextBlock", "Properties": {"Text": 5}}}')
    code, out, err = run(broken)
    check(code == 3 and "$.Root.Properties.Text: expected a string" in err, "a bad fixture: %d %s" % (code, err))
    code, out, err = run(os.path.join(folder, "missing.json"))
    check(code == 3, "a missing fixture gives %d" % code)
    code, out, err = run()
    check(code == 2 and "ui: texts needs a FIXTURE" in err, "no fixture gives %d %s" % (code, err))
    code, out, err = run(path, "--out", "x.png")
    check(code == 2, "--out with ui texts gives %d" % code)
    code, out, err = subprocess.run([PROGRAM, "ui", "render", path, "--out", "x.png", "--unique"],
                                    capture_output=True, text=True).returncode, "", ""
    check(code == 2, "--unique with ui render gives %d" % code)
print("ok")
