#!/usr/bin/env python3
"""Writes a large game database from the schema, for measuring the loader, and the content it is valid with.

    python3 make_large_gamedb.py --out GameDBLarge.json [--rows 400] [--catalogue game|test] [--order shuffled|key]
                                 [--content DIR]

Every vector table that is read gets --rows rows (an enum or clamped number key repeats once its values run out;
repeated keys are valid), every single-row table its one row. Keys are distinct where the key's values allow, every
reference names a row that exists, and the values vary from row to row (texts, negative and positive numbers, every
enum value, lists of up to three names, several shapes). Numbers stay within the bounds that the loader holds a whole
database to (CheckGameDBBounds), read from GameDBLoader.h where they are declared. Rows are listed in a shuffled order, the same every time,
so that the loader sorts every table; --order key lists them in the order of their keys instead, as an export that
writes sorted tables would (the loader then finds them sorted). Tables the schema does not read yet are written as in
the sample database.

Days of the month are days their month has. The database names texts, event scripts and epitaphs that the sample
content lacks, so it is valid together with the content folder --content writes: a copy of the repository's Content/
whose DB/GameDB.json is this database, whose string tables hold an entry for every text key it names, and whose
Events/ holds a one-page script for every event script row the sample lacks ("trekwood check --content DIR" passes on
it, and the game instance starts on it).

--catalogue test writes the same for the reader's own test tables (Tests/GameDB/Schema), which hold every key and
column kind.
"""

from __future__ import annotations

import argparse
import csv
import json
import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MODULE = os.path.join(os.path.dirname(HERE), "Plugins", "Game", "Simulation", "Source", "HWGSimulation")
SCHEMA = os.path.join(MODULE, "Schema", "GameDB")
sys.path.insert(0, SCHEMA)

import generate  # noqa: E402
import texts  # noqa: E402
from enums import ENUMS  # noqa: E402

REPO = os.path.dirname(HERE)
CONTENT = os.path.join(REPO, "Content")
# Columns that hold a day of a month: every month has 28 days at least.
DAY_COLUMNS = {"StartDay", "WinterDay"}
# Year windows are open from the first year a run can start in to the last, so every run finds its routes open; a
# run's own start year varies within the century after the first.
FIRST_YEAR, LAST_YEAR = 1800, 9999
WINDOW_START_COLUMNS = {"StartYear", "FirstYearAvailable", "FirstAvailableYear"}
WINDOW_END_COLUMNS = {"EndYear", "LastYearAvailable", "LastAvailableYear"}
# The predefined epitaphs' keys, looked up in a table of their own.
EPITAPH_KEY_COLUMNS = ("HeadingKey", "PhraseKey")
# What a generated event script shows: one blank page, titled with a key the sample event table has.
EVENT_SCRIPT = {"Title": "EVT_A_Title", "Nodes": {"DisplayBlankPage": {}}, "StartNode": "DisplayBlankPage"}

SHAPES = ["*", "**", "*|*", "**|**", "_*|**", "***|*__", "*_*|***", "____*|___**"]

LOADER_HEADER = os.path.join(MODULE, "Public", "GameDB", "GameDBLoader.h")


def loader_bounds() -> dict:
    """{(table, column): the largest value allowed} for the columns that CheckGameDBBounds checks after a load."""
    with open(LOADER_HEADER, encoding="utf-8") as f:
        found = re.search(r"constexpr int32 MaxWagonSide = (\d+);", f.read())
    if not found:
        raise SystemExit(f"{LOADER_HEADER}: no 'constexpr int32 MaxWagonSide = N;' to bound the wagons by")
    side = int(found.group(1))
    return {("Wagons", "Width"): side, ("Wagons", "Height"): side}


def stored_number(rule, value: int):
    if rule.kind == "nonneg":
        return max(0, value)
    if rule.kind == "clamp":
        return min(max(value, int(rule.lo)), int(rule.hi))
    if rule.kind == "atleast":
        return max(value, int(rule.lo))
    if rule.kind == "bool":
        return value >= 1
    return value


class Generator:
    def __init__(self, model, rows: int, shuffle: bool = True, bounds: dict | None = None):
        self.model = model
        self.rows = rows
        self.shuffle = shuffle
        self.bounds = bounds or {}
        self.keys = {}  # table -> list of key parts per row, in generation order: [(text, stored), ...]

    def domain(self, part) -> int:
        if part.kind == "number":
            if part.rule.kind == "clamp":
                return int(part.rule.hi) - int(part.rule.lo) + 1
            if part.rule.kind == "bool":
                return 2
            return self.rows
        if part.kind == "enum":
            return len(ENUMS[part.enum])
        if part.kind == "row":
            return len(self.keys[part.table])
        return self.rows

    def part_value(self, table, part, index: int):
        if part.kind == "string":
            text = f"{table.name[:12]}{index:04d}" if len(table.key.parts) == 1 else f"Part{index:04d}"
            return text, text
        if part.kind == "number":
            value = generate.number_base(part.rule) + index
            return str(value), stored_number(part.rule, value)
        if part.kind == "enum":
            name, value = ENUMS[part.enum][index]
            return name, value
        text = self.keys[part.table][index][0][0]
        return text, index

    def make_keys(self, table) -> None:
        """Mixed radix over the parts' domains, the last part fastest: distinct keys while the domains allow."""
        domains = [self.domain(p) for p in table.key.parts]
        out = []
        for row in range(self.rows):
            rest = row
            indexes = []
            for d in reversed(domains):
                indexes.append(rest % d)
                rest //= d
            indexes.reverse()
            out.append([self.part_value(table, p, i) for p, i in zip(table.key.parts, indexes)])
        self.keys[table.name] = out

    def member_name(self, table, row: int) -> str:
        return "#".join(text for text, _ in self.keys[table.name][row])

    def value(self, table, f, row: int, col: int):
        k = f.kind
        mix = row * 7 + col * 3
        if k == "string":
            return "" if mix % 5 == 0 else f"{f.name} of {table.name} row {row}" + " and more" * (mix % 4)
        if k == "int":
            if f.column in DAY_COLUMNS:
                return 1 + row % 28
            if f.column in WINDOW_END_COLUMNS:
                return LAST_YEAR
            if f.column in WINDOW_START_COLUMNS:
                windowed = any(g.column in WINDOW_END_COLUMNS for g in table.fields)
                return FIRST_YEAR if windowed else FIRST_YEAR + row % 100
            most = self.bounds.get((table.name, f.column))
            if most is not None:
                # A few negative values still, which the column's rule stores as 0.
                return (row * 131 + col * 17) % (most + 11) - 10
            return (row * 131 + col * 17) % 2001 - 200
        if k == "float":
            return float((row * 37 + col * 11) % 4001 - 400) / 16.0
        if k == "bool":
            return [0, 1, 2, -1][mix % 4]
        if k == "enum":
            names = ENUMS[f.enum]
            return names[mix % len(names)][0]
        if k == "enumlist":
            names = ENUMS[f.enum]
            return " ".join(names[(mix + n) % len(names)][0] for n in range(row % 4))
        if k == "shape":
            return SHAPES[mix % len(SHAPES)]
        target = self.keys[f.table]
        pick = (mix + 1) % len(target)
        if k == "ref":
            return target[pick][0][0]
        if k == "enumref":
            return target[pick][0][0]
        if k == "numref":
            return target[pick][0][1]
        raise ValueError(k)

    def row_object(self, table, row: int) -> dict:
        obj = {}
        fields = table.column_fields + [f for f in table.fields if f.deferred]
        for col, f in enumerate(fields):
            if f.kind == "visualvariant":
                pair = self.keys[f.table][(row * 7 + col * 3) % len(self.keys[f.table])]
                obj[f.columns[0]] = pair[0][0]
                obj[f.columns[1]] = pair[1][0]
            else:
                obj[f.column] = self.value(table, f, row, col)
        return obj

    def write(self) -> str:
        self.tables = {}
        model = self.model
        active = model.ordered_active()
        for t in active:
            if not t.single:
                self.make_keys(t)
        placeholder = json.loads(generate.gen_sample(model))
        by_name = {t.name: t for t in active}
        tables = []
        for number, (name, _, single, _) in enumerate(model.catalogue):
            t = by_name.get(name)
            if t is None:
                rows = placeholder[name]
                if single:
                    tables.append(f" {json.dumps(name)}: {json.dumps(rows)}")
                    continue
                body = [f"  {json.dumps(k)}: {json.dumps(v)}" for k, v in rows.items()]
            elif single:
                row = self.row_object(t, 0)
                self.tables[name] = [("", row)]
                tables.append(f" {json.dumps(name)}: {json.dumps(row)}")
                continue
            else:
                # Pairs, not a dict: a key that repeats once its values run out is a row of its own.
                pairs = [(self.member_name(t, r), self.row_object(t, r))
                         for r in (shuffled(self.rows, seed=number + 1) if self.shuffle else range(self.rows))]
                self.tables[name] = pairs
                body = [f"  {json.dumps(k)}: {json.dumps(v)}" for k, v in pairs]
            tables.append(f" {json.dumps(name)}: {{\n" + ",\n".join(body) + "\n }")
        return "{\n" + ",\n".join(tables) + "\n}\n"


    def text_keys(self) -> list:
        """The non-empty texts the written tables name in the columns of texts.TEXT_COLUMNS, row keys included, each
        once, in table order."""
        found = {}
        by_name = {t.name: t for t in self.model.ordered_active()}
        for table, columns in texts.TEXT_COLUMNS.items():
            t = by_name.get(table)
            key_names = [p.name for p in t.key.parts] if t is not None and not t.single and t.key else []
            for member, row in self.tables.get(table, []):
                parts = member.split("#")
                for column in columns:
                    # A key column is its part of the row's member name rather than a member of the row.
                    if column in key_names and len(parts) == len(key_names):
                        value = parts[key_names.index(column)]
                    else:
                        value = row.get(column, "")
                    if isinstance(value, str) and value:
                        found.setdefault(value, None)
        return list(found)

    def epitaph_keys(self) -> list:
        """The non-empty keys of the predefined epitaphs, each once."""
        found = {}
        for _, row in self.tables.get("PredefinedEpitaphs", []):
            for column in EPITAPH_KEY_COLUMNS:
                if row.get(column):
                    found.setdefault(row[column], None)
        return list(found)


def append_string_table(path: str, keys: list) -> None:
    """Adds an entry for each key the CSV string table at path lacks."""
    with open(path, encoding="utf-8", newline="") as f:
        existing = f.read()
    present = {row[0] for row in csv.reader(existing.splitlines()) if row}
    with open(path, "a", encoding="utf-8", newline="") as f:
        if existing and not existing.endswith("\n"):
            f.write("\n")
        out = csv.writer(f, lineterminator="\n")
        for key in keys:
            if key not in present:
                out.writerow([key, f"Generated text {len(present)}", "Large benchmark database"])
                present.add(key)


def write_content(folder: str, text: str, generator: Generator) -> None:
    """A copy of the sample content with this database, its texts and one-page scripts for its event rows."""
    if os.path.exists(folder):
        shutil.rmtree(folder)
    shutil.copytree(CONTENT, folder)
    with open(os.path.join(folder, "DB", "GameDB.json"), "w", encoding="utf-8") as f:
        f.write(text)
    tables = os.path.join(folder, "StringTables")
    append_string_table(os.path.join(tables, "DBStringTable.csv"), generator.text_keys())
    append_string_table(os.path.join(tables, "ST_Epitaph_Predefined.csv"),
                        generator.epitaph_keys())
    for name, _ in generator.tables.get("GeneratedEventScripts", []):
        path = os.path.join(folder, "Events", *name.split("/")) + ".json"
        if not os.path.exists(path):
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                json.dump(EVENT_SCRIPT, f, indent=2)
                f.write("\n")


def shuffled(count: int, seed: int) -> list:
    """0..count-1 in an order fixed by the seed (Fisher-Yates over a 64-bit linear congruential generator)."""
    order = list(range(count))
    state = seed
    for i in range(count - 1, 0, -1):
        state = (state * 6364136223846793005 + 1442695040888963407) % (1 << 64)
        j = (state >> 33) % (i + 1)
        order[i], order[j] = order[j], order[i]
    return order


def main(argv) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--rows", type=int, default=400)
    parser.add_argument("--catalogue", choices=("game", "test"), default="game")
    parser.add_argument("--order", choices=("shuffled", "key"), default="shuffled")
    parser.add_argument("--content", help="also write the content folder the database is valid with")
    args = parser.parse_args(argv)
    if args.rows < 1:
        parser.error("--rows must be at least 1")
    if args.catalogue == "game":
        model = generate.Model(SCHEMA, "GameDB", "", "")
        bounds = loader_bounds()
    else:
        # The test tables are read by the generic reader alone, which checks no bounds.
        model = generate.Model(os.path.join(MODULE, "Tests", "GameDB", "Schema"), "FTestGameDB", "GameDBTest", "")
        bounds = {}
    generator = Generator(model, args.rows, shuffle=args.order == "shuffled", bounds=bounds)
    text = generator.write()
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(text)
    if args.content:
        if args.catalogue != "game":
            parser.error("--content is for the game's own catalogue")
        write_content(args.content, text, generator)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
