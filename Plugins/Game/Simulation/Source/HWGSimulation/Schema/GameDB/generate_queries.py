"""The query side of the game database generator: key lookups, text columns and the sample string tables.

generate.py calls outputs() and writes what it returns with its own files:
- Public/GameDB/GameDBLookups.h, Private/GameDB/GameDBLookups.cpp: one Find<Table>RowIndex per table of lookups.py,
  each a thin call of the generic FindGameDBRowIndex (GameDB/GameDBLookup.h) with the table's key parts;
- Private/GameDB/GameDBTextColumns.cpp: the text columns of texts.py and a walk over the text keys of a GameDB;
- Content/StringTables/DBStringTable.csv and ST_StepTracker.csv: entries for every text key of the sample database
  and for the stat names, so the sample content displays no missing entry;
- Content/StringTables/EventStringTable.csv: the texts sample_rows.py declares for the keys the sample's event
  scripts (Content/Events) name, each key once with the script and member that first names it;
- Tests/GameDB/Generated/GameDBLookupSweep.inc: each lookup called with a row's own key, for the tests.
"""

from __future__ import annotations

import csv
import io
import json

import lookups
import texts

BANNER = "// Generated from the game database schema by Schema/GameDB/generate.py; do not edit."

# Comparison of a key part: (C++ argument type, key part template).
PART_KINDS = {
    "bytes": ("const char*", "GameDBKey::TBytes"),
    "u32": ("uint32", "GameDBKey::TU32"),
    "i32": ("int32", "GameDBKey::TI32"),
    "u8": ("uint8", "GameDBKey::TU8"),
}


class LookupError_(Exception):
    pass


def lookup_parts(schema, table_name, part_names):
    """[(field, comparison)] of one lookup, checked against the table's sort order."""
    t = schema.by_name.get(table_name)
    if t is None or t.single:
        raise LookupError_(f'lookup of "{table_name}": no such vector table')
    sort_names = [name for name, _ in t.sort]
    if sort_names != part_names:
        raise LookupError_(f'lookup of "{table_name}": parts {part_names} differ from the sort order {sort_names}')
    fields = {f.name: f for f in t.all_fields}
    parts = []
    for name, cmp in t.sort:
        f = fields[name]
        if f.kind == "string":
            if cmp != "bytes":
                raise LookupError_(f'lookup of "{table_name}": string part {name} must compare as bytes')
            kind = "bytes"
        elif f.kind == "bool":
            kind = "u8"
        elif f.kind in ("int", "enum", "ref", "numref"):
            if cmp not in ("u32", "i32"):
                raise LookupError_(f'lookup of "{table_name}": integer part {name} compares as {cmp}')
            kind = cmp
        else:
            raise LookupError_(f'lookup of "{table_name}": part {name} of kind {f.kind} cannot be a key')
        parts.append((f, kind))
    return t, parts


def describe_part(f, kind) -> str:
    if kind == "bytes":
        return f"{f.name} (byte string)"
    if kind == "u8":
        return f"{f.name} (0 or 1)"
    if f.kind == "ref":
        what = f'row of "{f.table}"'
    elif f.kind == "enum":
        what = f.enum
    elif kind == "i32":
        what = "signed number"
    else:
        what = "number"
    return f"{f.name} ({what})"


def gen_lookups(schema):
    entries = []
    seen = set()
    for name, part_names in lookups.all_lookups():
        if name in seen:
            raise LookupError_(f'lookup of "{name}" is listed twice')
        seen.add(name)
        entries.append(lookup_parts(schema, name, part_names))

    h = [BANNER, "#pragma once", "",
         "// Find<Table>RowIndex: the row of a key, by binary search over the table's sorted vector. Each writes",
         "// OutRowIndex always: the index of the first row with the key, or 0 when no row has it (then it returns",
         "// false). Key parts come in comparison order; a string key is NUL-terminated and never null.", "",
         '#include "GameDB/GameDB.h"', ""]
    c = [BANNER, "", '#include "GameDB/GameDBLookups.h"', "", '#include "GameDB/GameDBLookup.h"', "",
         "#include <string_view>", ""]
    for t, parts in entries:
        params = ", ".join(f"{PART_KINDS[kind][0]} {f.name}" for f, kind in parts)
        signature = f"bool Find{t.name}RowIndex(const GameDB& Db, {params}, uint32& OutRowIndex)"
        h.append(f'// "{t.name}" by ' + ", then ".join(describe_part(f, kind) for f, kind in parts) + ".")
        h.append(signature + ";")
        key = ", ".join(f"{PART_KINDS[kind][1]}<&{t.row_type}::{f.name}>" for f, kind in parts)
        args = ", ".join(f"std::string_view({f.name})" if kind == "bytes" else f.name for f, kind in parts)
        c.append(signature)
        c.append("{")
        c.append(f"\tusing FKey = TGameDBKey<{key}>;")
        c.append(f"\treturn FindGameDBRowIndex<FKey>(Db.{t.name}, OutRowIndex, {args});")
        c.append("}")
        c.append("")
    return entries, "\n".join(h) + "\n", "\n".join(c).rstrip("\n") + "\n"


def gen_sweep(entries):
    out = [BANNER, "",
           "// One entry per lookup: the table, and a search of Db for the key of row Row of the same table in Keys.",
           "// Included by the lookup tests inside an array of FLookupSweepEntry.", ""]
    for t, parts in entries:
        args = ", ".join(f"R.{f.name}.c_str()" if kind == "bytes" else f"R.{f.name}" for f, kind in parts)
        out.append(f'{{"{t.name}", [](const GameDB& Db, const GameDB& Keys, size_t Row, uint32& Out) {{')
        out.append(f"\t const {t.row_type}& R = Keys.{t.name}[Row];")
        out.append(f"\t return Find{t.name}RowIndex(Db, {args}, Out);")
        out.append(" }},")
    return "\n".join(out) + "\n"


def text_columns(schema):
    """[(table, field, key part index or None)] in load order of the tables, then in the order of texts.py."""
    out = []
    for name in texts.TEXT_COLUMNS:
        if name not in schema.by_name:
            raise LookupError_(f'text columns of "{name}": no such table')
    for t in schema.tables:
        names = texts.TEXT_COLUMNS.get(t.name)
        if not names:
            continue
        fields = {f.name: f for f in t.all_fields}
        key_names = [p.name for p in t.key.parts] if t.key else []
        for name in names:
            f = fields.get(name)
            if f is None or f.kind != "string":
                raise LookupError_(f'text column {name} of "{t.name}" is not a string field')
            out.append((t, f, key_names.index(name) if name in key_names else None))
    return out


def gen_text_columns(columns):
    c = [BANNER, "", '#include "GameDB/GameDBTexts.h"', "", "namespace", "{",
         "\tconstexpr FGameDBTextColumn Columns[] = {"]
    for t, f, _ in columns:
        c.append(f'\t\t{{"{t.name}", "{f.name}"}},')
    c += ["\t};", "}", "", "const FGameDBTextColumn* GetGameDBTextColumns(int32& OutCount)", "{",
          f"\tOutCount = {len(columns)};", "\treturn Columns;", "}", "",
          "void ForEachGameDBText(const GameDB& Db, const FGameDBTextVisitor& Visit)", "{"]
    index = 0
    while index < len(columns):
        t = columns[index][0]
        group = []
        while index < len(columns) and columns[index][0] is t:
            group.append((index, columns[index][1]))
            index += 1
        if t.single:
            for i, f in group:
                c.append(f"\tVisit(Columns[{i}], 0, Db.{t.name}.{f.name});")
            continue
        c.append(f"\tfor (uint32 Row = 0; Row < Db.{t.name}.size(); ++Row)")
        c.append("\t{")
        for i, f in group:
            c.append(f"\t\tVisit(Columns[{i}], Row, Db.{t.name}[Row].{f.name});")
        c.append("\t}")
    c.append("}")
    return "\n".join(c) + "\n"


def sample_text_keys(columns, sample_text):
    """{key: [table.column, ...]} of every non-empty text key in the sample database."""
    doc = json.loads(sample_text)
    found = {}
    for t, f, part in columns:
        table = doc[t.name]
        rows = [table] if t.single else [dict(row, **{"#key": name}) for name, row in table.items()]
        for row in rows:
            if part is not None:
                key = row["#key"].split("#")[part]
            else:
                key = row.get(f.column, "")
            if key:
                found.setdefault(key, [])
                where = f"{t.name}.{f.name}"
                if where not in found[key]:
                    found[key].append(where)
    return found


def source_string(key: str) -> str:
    return key.replace("_", " ")


def csv_text(entries) -> str:
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(["Key", "SourceString", "Comment"])
    for key, text, comment in entries:
        writer.writerow([key, text, comment])
    return out.getvalue()


def step_tracker_texts():
    """The texts of the sample step-tracker database (Content/DBStepTracker/StepTrackerTexts.csv), by key."""
    import csv
    import pathlib
    path = pathlib.Path(__file__).resolve().parents[7] / "Content" / "DBStepTracker" / "StepTrackerTexts.csv"
    with open(path, encoding="utf-8", newline="") as handle:
        return [(row["Key"], row["SourceString"], row["Comment"]) for row in csv.DictReader(handle)]


def gen_string_tables(columns, sample_text, enums):
    keys = sample_text_keys(columns, sample_text)
    step_tracker = {texts.sample_text_key(table, column) for table, column in texts.STEP_TRACKER_COLUMNS}
    db_entries = []
    st_entries = []
    for key in sorted(keys, key=lambda k: k.encode()):
        entry = (key, source_string(key), "; ".join(keys[key]))
        (st_entries if key in step_tracker else db_entries).append(entry)
    for name, _ in enums[texts.STAT_TEXT_ENUM]:
        if name in keys:
            raise LookupError_(f'stat name "{name}" is also a text key of the sample database')
        db_entries.append((name, name, "stat name"))
    for entry in sorted(step_tracker_texts(), key=lambda e: e[0].encode()):
        if entry[0] in keys:
            raise LookupError_(f'step-tracker text "{entry[0]}" is also a text key of the sample database')
        st_entries.append(entry)
    return csv_text(db_entries), csv_text(st_entries)


EVENT_TEXT_PREFIXES = ("EVT_", "DBG_", "QL_")


def event_text_uses(events_dir):
    """[(key, "Events/<script>.json <member>")] of each text key the event scripts name, by script and in the order
    they name it; a key given as a formatted text ([key, args...]) or a styled one ({"String": key}) counts as named
    by the member that holds it."""
    import pathlib
    uses = []
    root = pathlib.Path(events_dir)

    def walk(value, member, where):
        if isinstance(value, dict):
            for name, inner in value.items():
                walk(inner, member if name == "String" else name, where)
        elif isinstance(value, list):
            for inner in value:
                walk(inner, member, where)
        elif isinstance(value, str) and value.startswith(EVENT_TEXT_PREFIXES):
            uses.append((value, f"{where} {member}"))

    for path in sorted(root.rglob("*.json"), key=lambda p: p.relative_to(root).as_posix().encode()):
        with open(path, encoding="utf-8") as handle:
            walk(json.load(handle), None, "Events/" + path.relative_to(root).as_posix())
    return uses


def gen_event_string_table(texts, events_dir) -> str:
    """Content/StringTables/EventStringTable.csv from the declared texts: one entry per key the scripts name, where
    they first name it; a key without a text or a text that no script names is an error."""
    declared = {}
    for table, key, text in texts:
        if table != "EventStringTable":
            raise LookupError_(f'sample text "{key}": no sample string table "{table}"')
        if key in declared:
            raise LookupError_(f'sample text "{key}" is declared twice')
        declared[key] = text
    entries = []
    seen = set()
    for key, where in event_text_uses(events_dir):
        if key in seen:
            continue
        seen.add(key)
        if key not in declared:
            raise LookupError_(f'{where} names "{key}", which has no sample text')
        entries.append((key, declared[key], where))
    unused = sorted(set(declared) - seen)
    if unused:
        raise LookupError_(f'sample texts that no event script names: {", ".join(unused)}')
    return csv_text(entries)


def sample_text_value(table, field):
    """What the sample database stores in a column: a text key for a text column, otherwise None."""
    if field.name in texts.TEXT_COLUMNS.get(table.name, []):
        return texts.sample_text_key(table.name, field.name)
    return None


def outputs(schema, sample_text, enums, content_prefix, event_texts=(), events_dir=None):
    """{path relative to the module: text}; content_prefix is the relative path of the repository's Content/. With
    events_dir (the sample's Content/Events), also the event string table from event_texts."""
    entries, header, source = gen_lookups(schema)
    columns = text_columns(schema)
    db_csv, st_csv = gen_string_tables(columns, sample_text, enums)
    extra = {}
    if events_dir is not None:
        extra[f"{content_prefix}/StringTables/EventStringTable.csv"] = gen_event_string_table(event_texts, events_dir)
    return {
        "Public/GameDB/GameDBLookups.h": header,
        "Private/GameDB/GameDBLookups.cpp": source,
        "Private/GameDB/GameDBTextColumns.cpp": gen_text_columns(columns),
        "Tests/GameDB/Generated/GameDBLookupSweep.inc": gen_sweep(entries),
        f"{content_prefix}/StringTables/DBStringTable.csv": db_csv,
        f"{content_prefix}/StringTables/ST_StepTracker.csv": st_csv,
        **extra,
    }
