#!/usr/bin/env python3
"""Writes the sound-action tables of the game instance from SoundActions.csv.

    python3 generate_sound_actions.py            checks the data file and writes the tables
    python3 generate_sound_actions.py --check    exits 1 when the data file is wrong or the written file is stale
    python3 generate_sound_actions.py --fill     gives every row without a GUID text its made one, then writes

SoundActions.csv holds one row per sound action: kind, value, name, GUID text. The names and their order must be
those of the five EAumbraActions_* enums of the game-database schema (Schema/GameDB/enums.py), since event scripts
and saves name the same values. The GUID texts are the sound project's identifiers of the actions; a row whose
identifier the sound project has not supplied yet carries one made from its kind and name (--fill), so that it stays
the same from run to run until the real one replaces it here, the one place that holds them.
"""

from __future__ import annotations

import csv
import hashlib
import io
import os
import re
import sys
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
MODULE = os.path.normpath(os.path.join(HERE, "..", ".."))
REPO = os.path.normpath(os.path.join(MODULE, "..", "..", "..", "..", ".."))
sys.path.insert(0, os.path.join(HERE, "..", "GameDB"))

from enums import ENUMS  # noqa: E402
from generate import write_outputs  # noqa: E402

DATA = os.path.join(HERE, "SoundActions.csv")
OUTPUT = "Private/GameInstance/SoundActionTables.cpp"
HEADER = ["Kind", "Value", "Name", "GUID"]
# Kind as the data file names it, with its enum; the order of the generated tables.
KINDS = [("Ambient", "EAumbraActions_Ambient"), ("Foley", "EAumbraActions_Foley"),
         ("Music", "EAumbraActions_Music"), ("Sfx", "EAumbraActions_Sfx"), ("UI", "EAumbraActions_UI")]
GUID_TEXT = re.compile(r"^\{[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\}$")
BANNER = ("// Generated from Schema/SoundActions/SoundActions.csv by Schema/SoundActions/generate_sound_actions.py; "
          "do not edit.")


def made_guid(kind: str, name: str) -> str:
    """A version-4 GUID text that depends only on the kind and the name."""
    digest = hashlib.sha256(f"Trekwood sound action/{kind}/{name}".encode("ascii")).digest()
    return "{" + str(uuid.UUID(bytes=digest[:16], version=4)) + "}"


def read_rows(text: str) -> list[dict]:
    reader = csv.reader(io.StringIO(text))
    header = next(reader, None)
    if header != HEADER:
        raise ValueError(f"SoundActions.csv: the first line must be {','.join(HEADER)}, not {header}")
    rows = []
    for line, cells in enumerate(reader, start=2):
        if len(cells) != 4:
            raise ValueError(f"SoundActions.csv:{line}: {len(cells)} cells, want 4")
        kind, value, name, guid = cells
        if not value.isdigit():
            raise ValueError(f"SoundActions.csv:{line}: value {value!r} is no number")
        rows.append({"line": line, "kind": kind, "value": int(value), "name": name, "guid": guid})
    return rows


def problems(rows: list[dict], allow_missing_guids: bool = False) -> list[str]:
    """Everything wrong with the rows: order, names against the enums, GUID texts."""
    found = []
    expected = [(kind, value, name) for kind, enum in KINDS for name, value in ENUMS[enum]]
    for index, (kind, value, name) in enumerate(expected):
        if index >= len(rows):
            found.append(f"row {index + 2} missing: want {kind},{value},{name}")
            continue
        row = rows[index]
        if (row["kind"], row["value"], row["name"]) != (kind, value, name):
            found.append(f"SoundActions.csv:{row['line']}: {row['kind']},{row['value']},{row['name']}"
                         f" where the schema's enums give {kind},{value},{name}")
    for row in rows[len(expected):]:
        found.append(f"SoundActions.csv:{row['line']}: a row beyond the {len(expected)} actions of the enums")
    seen = {}
    for row in rows:
        guid = row["guid"]
        if not guid and allow_missing_guids:
            continue
        if not GUID_TEXT.match(guid):
            found.append(f"SoundActions.csv:{row['line']}: {guid!r} is no lower-case version-4 GUID text in braces")
            continue
        parsed = uuid.UUID(guid)
        if parsed.version != 4 or parsed.variant != uuid.RFC_4122:
            found.append(f"SoundActions.csv:{row['line']}: {guid} is not a version-4 UUID")
        if guid in seen:
            found.append(f"SoundActions.csv:{row['line']}: {guid} is also the GUID of line {seen[guid]}")
        seen.setdefault(guid, row["line"])
    return found


def write_rows(rows: list[dict]) -> str:
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(HEADER)
    for row in rows:
        writer.writerow([row["kind"], row["value"], row["name"], row["guid"]])
    return out.getvalue()


def generate(rows: list[dict]) -> str:
    lines = [BANNER, "", '#include "GameInstance/SoundActions.h"', "", "namespace SoundActionTables", "{"]
    for kind, enum in KINDS:
        kind_rows = [r for r in rows if r["kind"] == kind]
        # constinit: the compiler refuses any table that would need code to run at start-up.
        lines.append(f"\tconstinit const FSoundActionRow {kind}[{len(kind_rows)}] = {{")
        for row in kind_rows:
            lines.append(f'\t\t{{"{row["name"]}", "{row["guid"]}"}},')
        lines.append("\t};")
        lines.append(f"\tstatic_assert(sizeof({kind}) / sizeof({kind}[0]) == SoundActionCount<{enum}>);")
    lines.append("} // namespace SoundActionTables")
    return "\n".join(lines) + "\n"


def main(argv) -> int:
    check = "--check" in argv
    with open(DATA, encoding="utf-8") as f:
        original = f.read()
    rows = read_rows(original)
    if "--fill" in argv:
        for row in rows:
            if not row["guid"]:
                row["guid"] = made_guid(row["kind"], row["name"])
    found = problems(rows)
    if found:
        print("Sound actions:", file=sys.stderr)
        for line in found:
            print(f"  {line}", file=sys.stderr)
        return 1
    outputs = {os.path.relpath(DATA, MODULE): write_rows(rows), OUTPUT: generate(rows)}
    if write_outputs(outputs, check, "SoundActions.csv", "python3 "
                     "Plugins/Game/Simulation/Source/HWGSimulation/Schema/SoundActions/generate_sound_actions.py"):
        return 1
    if "--quiet" not in argv:
        print(f"{len(rows)} sound actions")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
