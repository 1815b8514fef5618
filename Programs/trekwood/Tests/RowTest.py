#!/usr/bin/env python3
"""`trekwood row` against the database file itself: the values it prints are those the file holds.

    RowTest.py <trekwood> <content folder>

Writes a copy of the sample database whose "Items" row "A" holds a distinct value in every number column and a
UTF-8 string, then reads the row back through the program and compares it with what Python's json reads.
"""

import json
import os
import struct
import subprocess
import sys
import tempfile

PROGRAM, CONTENT = sys.argv[1], sys.argv[2]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def run(*args):
    done = subprocess.run([PROGRAM, "row", *args, "--content", CONTENT], capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr


def properties(text):
    lines = text.splitlines()
    values = {}
    for line in lines[1:]:
        name, _, value = line.strip().partition(" = ")
        values[name] = value
    return lines[0] if lines else "", values


def as_float32(value):
    return struct.unpack("f", struct.pack("f", float(value)))[0]


with open(os.path.join(CONTENT, "DB", "GameDB.json"), encoding="utf-8") as f:
    db = json.load(f)
row = db["Items"]["A"]
numbers = [c for c, v in row.items() if isinstance(v, (int, float)) and c != "DestroyOnDroppedEvent"]
for i, column in enumerate(numbers):
    row[column] = (3 + i) if isinstance(row[column], int) else 1.5 + i / 10
row["GUID"] = 2000000001
row["DestroyOnDroppedEvent"] = 1
row["VisualLink"] = "Wagon \u00e9t\u00e9 \u2192 \"north\""

with tempfile.TemporaryDirectory() as tmp:
    path = os.path.join(tmp, "GameDB.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(db, f, ensure_ascii=False)

    code, out, err = run("Items", "A", "--db", path)
    check(code == 0, f"row Items A: exit {code}: {err}")
    header, values = properties(out)
    check(header == "FItem Items[0]", f"header {header!r}")
    check(values.get("Name") == '"A"', f"Name {values.get('Name')}")
    check(values.get("PluralName") == '"Items PluralName"', f"PluralName {values.get('PluralName')}")
    check(values.get("bDestroyOnDroppedEvent") == "true", "bDestroyOnDroppedEvent")
    check(values.get("VisualLink") == json.dumps(row["VisualLink"], ensure_ascii=False),
          f"VisualLink {values.get('VisualLink')}")
    for column in numbers + ["GUID"]:
        want = row[column]
        got = values.get(column)
        if isinstance(want, int):
            check(got == str(want), f"{column}: {got}, the file holds {want}")
        else:
            check(got is not None and as_float32(got) == as_float32(want), f"{column}: {got}, the file holds {want}")

    code, out, _ = run("Items", "#1", "--db", path)
    check(code == 0 and properties(out)[0] == "FItem Items[1]", "row Items #1")

code, out, _ = run("GlobalNotificationSettings")
check(code == 0 and properties(out)[1].get("VAVCompleteStepProgressDescription") ==
      '"GlobalNotificationSettings VAVCompleteStepProgressDescription"', f"GlobalNotificationSettings: {out}")
code, out, _ = run("StatChangeVisuals", "B#Medical#1")
check(code == 0 and properties(out)[0] == "FStatChangeVisual StatChangeVisuals[1]", f"composite key: {out}")

# Bad usage is exit 2, content that does not load exit 3.
# "#<n>" one past the last row, however many rows of its own the sample holds.
past_items = f"#{len(db['Items'])}"
for args, want in [(["Nope"], 2), (["Items", "C"], 2), (["Items", past_items], 2), (["Items", "#x"], 2),
                   (["Globals", "A"], 2), ([], 2), (["Items", "A", "B"], 2),
                   (["Items", "--db", os.path.join(CONTENT, "no-such-file.json")], 3)]:
    code, _, err = run(*args)
    check(code == want and err.startswith("trekwood: "), f"row {' '.join(args)}: exit {code}, want {want}: {err}")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
