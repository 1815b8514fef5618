#!/usr/bin/env python3
"""Writes everything that is derived from the game database schema.

    python3 generate.py            writes the files
    python3 generate.py --check    exits 1 when a written file differs from what the schema gives now

From the schema (catalogue.py, enums.py, tables/*.py) it writes:
- Public/GameDB/GameDBEnums.h, Private/GameDB/GameDBEnums.cpp: the enum classes, their strcmp-sorted name tables and
  <Enum>FromString / <Enum>ToString;
- Public/GameDB/GameDBTables.h: EGameDBTable, one value per catalogue table, in load order;
- Public/GameDB/GameDBRows.h, Public/GameDB/GameDB.h: the row structs and the GameDB record (a member for every table
  that is read: declared, with every table it refers to declared too);
- Private/GameDB/GameDBCatalogue.cpp: the descriptors that the generic reader works from;
- Content/DB/GameDB.json: a small valid game database of all catalogue tables;
- through generate_queries.py the key lookups, text columns and sample string tables (the event string table's
  texts from sample_rows.py), and through
  generate_blueprint.py the Blueprint row structs, handles and UDatabaseAccess;
and the same for the reader's own test schema under Tests/GameDB/Schema into Tests/GameDB/Generated.
"""

from __future__ import annotations

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MODULE = os.path.normpath(os.path.join(HERE, "..", ".."))
REPO = os.path.normpath(os.path.join(MODULE, "..", "..", "..", "..", ".."))
sys.path.insert(0, HERE)

import schema as schema_module  # noqa: E402
from enums import ALIASES, ENUMS  # noqa: E402
import generate_blueprint  # noqa: E402
import generate_queries  # noqa: E402
import sample_rows  # noqa: E402

BANNER = "// Generated from the game database schema by Schema/GameDB/generate.py; do not edit."
REGENERATE = "python3 Plugins/Game/Simulation/Source/HWGSimulation/Schema/GameDB/generate.py"


def cpp_str(text: str) -> str:
    return json.dumps(text)


def cpp_float(value) -> str:
    text = repr(float(value))
    if "e" not in text and "." not in text:
        text += ".0"
    return text + "f"


# ---------------------------------------------------------------------------------------------------------------
# Enums.


def enum_identifier(name: str) -> str:
    ident = name.strip()
    assert ident.isidentifier(), f"value name {name!r} is no C++ identifier"
    return ident


def strcmp_key(name: str) -> bytes:
    return name.encode("utf-8")


def gen_enums():
    names = list(ENUMS)
    h = [BANNER, "#pragma once", "", "// The game-data enums and their name conversions.", "",
         '#include "Core/CoreTypes.h"', '#include "GameDB/GameDBEnumNames.h"', ""]
    for enum in names:
        values = ENUMS[enum]
        h.append(f"enum class {enum} : uint8")
        h.append("{")
        for vname, value in values:
            h.append(f"\t{enum_identifier(vname)} = {value},")
        h.append("};")
        h.append("")
    h.append("// Each writes OutValue always: the value of Name, or 0 when Name is unknown.")
    for enum in names:
        h.append(f"bool {enum}FromString(const char* Name, int32& OutValue);")
    h.append("")
    h.append('// Each gives the name of Value, or "" for a value without one.')
    for enum in names:
        h.append(f"const char* {enum}ToString(int32 Value);")
    h.append("")
    for enum in names:
        h.append(f"extern const FGameDBEnumNames G{enum}Names;")
    h.append("")

    c = [BANNER, "", '#include "GameDB/GameDBEnums.h"', "", "namespace", "{"]
    for enum in names:
        values = ENUMS[enum]
        ordered = sorted(values, key=lambda nv: strcmp_key(nv[0]))
        c.append(f"\tconstexpr const char* {enum}Sorted[] = {{")
        for vname, _ in ordered:
            c.append(f"\t\t{cpp_str(vname)},")
        c.append("\t};")
        c.append(f"\tconstexpr int32 {enum}SortedValues[] = {{{', '.join(str(v) for _, v in ordered)}}};")
        count = max(v for _, v in values) + 1
        by_value = [""] * count
        for vname, value in values:
            by_value[value] = vname
        c.append(f"\tconstexpr const char* {enum}ByValue[] = {{")
        for vname in by_value:
            c.append(f"\t\t{cpp_str(vname)},")
        c.append("\t};")
        if enum in ALIASES:
            for alias, value in ALIASES[enum]:
                assert alias not in dict(values) and by_value[value], f"alias {alias!r} of {enum} names no new name"
            c.append(f"\tconstexpr const char* {enum}AliasNames[] = {{"
                     f"{', '.join(cpp_str(a) for a, _ in ALIASES[enum])}}};")
            c.append(f"\tconstexpr int32 {enum}AliasValues[] = {{{', '.join(str(v) for _, v in ALIASES[enum])}}};")
    c.append("}")
    c.append("")
    for enum in names:
        values = ENUMS[enum]
        count = max(v for _, v in values) + 1
        aliases = f", {enum}AliasNames, {enum}AliasValues, {len(ALIASES[enum])}" if enum in ALIASES \
            else ", nullptr, nullptr, 0"
        c.append(f"const FGameDBEnumNames G{enum}Names = {{{cpp_str(enum)}, {enum}Sorted, {enum}SortedValues, "
                 f"{len(values)}, {enum}ByValue, {count}{aliases}}};")
    c.append("")
    for enum in names:
        c.append(f"bool {enum}FromString(const char* Name, int32& OutValue)")
        c.append("{")
        c.append(f"\treturn GameDBEnumFromString(G{enum}Names, Name, OutValue);")
        c.append("}")
        c.append("")
        c.append(f"const char* {enum}ToString(int32 Value)")
        c.append("{")
        c.append(f"\treturn GameDBEnumToString(G{enum}Names, Value);")
        c.append("}")
        c.append("")
    c.append("const FGameDBEnumNames* const* GetGameDBEnums(int32& OutCount)")
    c.append("{")
    c.append("\tstatic const FGameDBEnumNames* const All[] = {")
    for enum in names:
        c.append(f"\t\t&G{enum}Names,")
    c.append("\t};")
    c.append(f"\tOutCount = {len(names)};")
    c.append("\treturn All;")
    c.append("}")
    return "\n".join(h) + "\n", "\n".join(c) + "\n"


# ---------------------------------------------------------------------------------------------------------------
# Tables.


class Model:
    """The schema of one catalogue with what the generator derives: which tables are read, their slots."""

    def __init__(self, root, record, namespace, public_header):
        self.schema = schema_module.load_schema(allow_missing=True, root=root)
        self.record = record
        self.namespace = namespace
        self.public_header = public_header
        self.catalogue = self.schema.catalogue
        self.index = {name: i for i, (name, _, _, _) in enumerate(self.catalogue)}
        self.declared = self.schema.by_name
        self.active = self._active()

    def targets(self, t):
        out = []
        for f in t.all_fields:
            if f.table:
                out.append(f.table)
                if f.kind == "visualvariant" and f.table in self.declared:
                    out.extend(p.table for p in self.declared[f.table].key.parts)
        return out

    def _active(self):
        active = set(self.declared)
        changed = True
        while changed:
            changed = False
            for name in sorted(active):
                if any(target not in active for target in self.targets(self.declared[name])):
                    active.discard(name)
                    changed = True
        return active

    def ordered_active(self):
        return [t for t in self.schema.tables if t.name in self.active]

    def waiting(self):
        out = []
        for t in self.schema.tables:
            if t.name not in self.active:
                missing = sorted({x for x in self.targets(t) if x not in self.declared})
                out.append((t.name, missing))
        return out


def rule_comment(f) -> str:
    r = f.rule
    if f.kind == "bool":
        return "true when 1 or more"
    if r.kind == "none":
        return ""
    return r.describe()


def field_comment(f, key_index=None) -> str:
    parts = []
    if key_index is not None:
        parts.append(f"key part {key_index + 1}" if key_index >= 0 else "key")
    elif f.kind == "visualvariant":
        parts.append(f'"{f.columns[0]}" with "{f.columns[1]}"')
    else:
        parts.append(f'"{f.column}"')
    if f.kind == "ref":
        parts.append(f'row of "{f.table}"' + ("; resolved after every table" if f.deferred else ""))
    elif f.kind == "enumref":
        parts.append(f'row of "{f.table}" by its enum name')
    elif f.kind == "numref":
        parts.append(f'row of "{f.table}" by its number key')
    elif f.kind == "visualvariant":
        parts.append(f'row of "{f.table}"')
    elif f.kind in ("enum", "enumlist"):
        parts.append(f"{'list of ' if f.kind == 'enumlist' else ''}{f.enum}")
    rc = rule_comment(f)
    if rc:
        parts.append(rc)
    return "; ".join(parts)


def default_text(f) -> str:
    if f.default is None:
        if f.kind in ("string", "enumlist", "shape"):
            return ""
        if f.kind == "float":
            return " = 0.0f"
        if f.kind == "bool":
            return " = false"
        return " = 0"
    if f.kind == "float":
        return f" = {cpp_float(f.default)}"
    if f.kind == "bool":
        return " = true" if f.default else " = false"
    if f.kind == "string":
        return f" = {cpp_str(f.default)}"
    return f" = {int(f.default)}"


def sort_comment(t) -> str:
    names = {"bytes": "byte order", "u32": "unsigned", "i32": "signed"}
    return ", then ".join(f"{field} ({names[cmp]})" for field, cmp in t.sort)


def gen_rows(model: Model, indent: str):
    out = []
    for t in model.schema.tables:
        shape = "single row" if t.single else t.key.describe()
        out.append(f'{indent}// "{t.name}": {shape}' + (f"; sorted by {sort_comment(t)}" if t.sort else "") + ".")
        if t.doc:
            out.append(f"{indent}// {t.doc}")
        out.append(f"{indent}struct {t.row_type}")
        out.append(f"{indent}{{")
        key_names = [f.name for f in t.key_fields]
        for f in t.all_fields:
            key_index = None
            if f.name in key_names:
                key_index = key_names.index(f.name) if len(key_names) > 1 else -1
            comment = field_comment(f, key_index)
            out.append(f"{indent}\t{f.cpp_type} {f.name}{default_text(f)}; // {comment}")
        out.append(f"{indent}}};")
        out.append("")
    return out


def gen_tables_enum(model: Model, indent: str):
    out = [f"{indent}// Every table of the catalogue, in load order.", f"{indent}enum class EGameDBTable : int16",
           f"{indent}{{"]
    for name, _, _, _ in model.catalogue:
        out.append(f"{indent}\t{name},")
    out.append(f"{indent}\tCount")
    out.append(f"{indent}}};")
    return out


def gen_record(model: Model, indent: str):
    out = [f"{indent}struct {model.record}", f"{indent}{{"]
    for t in model.ordered_active():
        if t.single:
            out.append(f"{indent}\t{t.row_type} {t.name};")
        else:
            out.append(f"{indent}\tstd::vector<{t.row_type}> {t.name};")
    out.append(f"{indent}}};")
    return out


RULES = {"none": "AsRead", "nonneg": "NonNegative", "clamp": "Clamp", "atleast": "AtLeast", "bool": "AsRead"}
KINDS = {"string": "String", "int": "Int32", "float": "Float", "bool": "Bool", "enum": "Enum", "ref": "Ref",
         "enumref": "EnumRef", "enumlist": "EnumList", "shape": "Shape", "numref": "NumberRef",
         "visualvariant": "VisualVariant"}
KEY_KINDS = {"string": "String", "number": "Number", "enum": "Enum", "row": "Row", "composite": "Composite"}
COMPARES = {"bytes": "Bytes", "u32": "U32", "i32": "I32"}


def field_desc(model, t, f, slots, qual) -> str:
    items = [f".Name = {cpp_str(f.name)}", f".Kind = EGameDBKind::{KINDS[f.kind]}"]
    r = f.rule
    if r.kind not in ("none", "bool"):
        items.append(f".Rule = EGameDBRule::{RULES[r.kind]}")
    if f.deferred:
        items.append(".bDeferred = true")
    if f.column is not None:
        items.append(f".Column = {cpp_str(f.column)}, .ColumnLength = {len(f.column.encode())}")
        if f.kind == "visualvariant":
            c2 = f.columns[1]
            items.append(f".Column2 = {cpp_str(c2)}, .Column2Length = {len(c2.encode())}")
        if not f.deferred:
            items.append(f".Slot = {slots[f.column]}")
            if f.kind == "visualvariant":
                items.append(f".Slot2 = {slots[f.columns[1]]}")
    if f.enum:
        items.append(f".Enum = &G{f.enum}Names")
    if f.table:
        items.append(f".Target = {model.index[f.table]}")
    if r.kind in ("nonneg", "clamp", "atleast"):
        lo = 0 if r.kind == "nonneg" else r.lo
        hi = r.hi if r.kind == "clamp" else 0
        if f.kind == "float":
            items.append(f".FloatLo = {cpp_float(lo)}, .FloatHi = {cpp_float(hi)}")
        else:
            items.append(f".IntLo = {int(lo)}, .IntHi = {int(hi)}")
    items.append(f".Offset = offsetof({qual}{t.row_type}, {f.name})")
    return "{" + ", ".join(items) + "}"


def gen_catalogue(model: Model, header: str, name_function: str, indent_ns: str):
    ns = model.namespace
    qual = f"{ns}::" if ns else ""
    out = [BANNER, "", f'#include "{header}"', "", '#include "GameDB/GameDBEnums.h"', "", "#include <cstddef>", "",
           "// The rows hold strings and vectors; their field offsets are still fixed, which is all the reader needs.",
           "#pragma GCC diagnostic ignored \"-Winvalid-offsetof\"",
           "// Each descriptor names only what differs from the defaults.",
           "#pragma GCC diagnostic ignored \"-Wmissing-field-initializers\"", "", "namespace", "{"]
    by_name = {t.name: t for t in model.ordered_active()}
    for t in model.ordered_active():
        cols = [f for f in t.column_fields]
        slots = {}
        for f in cols:
            for c in (f.columns if f.kind == "visualvariant" else (f.column,)):
                slots[c] = len(slots)
        p = t.name
        if t.key:
            out.append(f"\tconstexpr FGameDBField {p}Key[] = {{")
            for f in t.key_fields:
                out.append(f"\t\t{field_desc(model, t, f, slots, qual)},")
            out.append("\t};")
        if cols:
            out.append(f"\tconstexpr FGameDBField {p}Columns[] = {{")
            for f in cols:
                out.append(f"\t\t{field_desc(model, t, f, slots, qual)},")
            out.append("\t};")
            out.append(f"\tconstexpr FGameDBColumnName {p}ColumnNames[] = {{")
            for c in slots:
                out.append(f"\t\t{{{cpp_str(c)}, {len(c.encode())}}},")
            out.append("\t};")
        deferred = [f for f in t.fields if f.deferred]
        if deferred:
            out.append(f"\tconstexpr FGameDBField {p}Deferred[] = {{")
            for f in deferred:
                out.append(f"\t\t{field_desc(model, t, f, slots, qual)},")
            out.append("\t};")
        if t.sort:
            fields = {f.name: f for f in t.all_fields}
            out.append(f"\tconstexpr FGameDBSortKey {p}Sort[] = {{")
            for fname, cmp in t.sort:
                f = fields[fname]
                kind = "String" if f.kind == "string" else ("Bool" if f.kind == "bool" else "Int32")
                out.append(f"\t\t{{offsetof({qual}{t.row_type}, {fname}), EGameDBKind::{kind}, "
                           f"EGameDBCompare::{COMPARES[cmp]}}},")
            out.append("\t};")
    out.append("")
    out.append(f"\tconstexpr FGameDBTableDesc Tables[] = {{")
    for i, (name, _, single, _) in enumerate(model.catalogue):
        items = [f".Name = {cpp_str(name)}", f".NameLength = {len(name.encode())}", f".Index = {i}"]
        if single:
            items.append(".bSingle = true")
        if name in model.declared:
            items.append(".bDeclared = true")
        t = by_name.get(name)
        if t is not None:
            items.append(".bActive = true")
            if t.key:
                items.append(f".KeyKind = EGameDBKeyKind::{KEY_KINDS[t.key.kind]}")
                items.append(f".KeyParts = {name}Key, .KeyPartCount = {len(t.key.parts)}")
            cols = t.column_fields
            n_slots = sum(2 if f.kind == "visualvariant" else 1 for f in cols)
            # The reader keeps one member position per column name on its stack.
            assert n_slots <= 1024, f'"{name}" has more than 1024 columns'
            if cols:
                items.append(f".Columns = {name}Columns, .ColumnCount = {len(cols)}")
            if any(f.deferred for f in t.fields):
                assert t.key is not None and t.key.kind == "string", f'"{name}": deferred references need a string key'
                items.append(f".Deferred = {name}Deferred, .DeferredCount = {sum(1 for f in t.fields if f.deferred)}")
            if cols:
                items.append(f".ColumnNames = {name}ColumnNames, .ColumnNameCount = {n_slots}")
            if t.sort:
                items.append(f".Sort = {name}Sort, .SortCount = {len(t.sort)}")
            items.append(f".RowSize = sizeof({qual}{t.row_type})")
            if single:
                items.append(f".Ops = TGameDBSingleOps<{qual}{model.record}, {qual}{t.row_type}, "
                             f"&{qual}{model.record}::{name}>::Ops")
            else:
                items.append(f".Ops = TGameDBVectorOps<{qual}{model.record}, {qual}{t.row_type}, "
                             f"&{qual}{model.record}::{name}>::Ops")
        items = [x for x in items if x]
        out.append("\t\t{" + ", ".join(items) + "},")
    out.append("\t};")
    out.append("}")
    out.append("")
    specials = {n: model.index.get(n, -1) for n in ("Scenarios", "DebugProfiles", "Globals")}
    out.append(f"const FGameDBCatalogue& {name_function}()")
    out.append("{")
    out.append(f"\tstatic constexpr FGameDBCatalogue Catalogue = {{{cpp_str(model.record)}, Tables, "
               f"{len(model.catalogue)}, {specials['Scenarios']}, {specials['DebugProfiles']}, "
               f"{specials['Globals']}}};")
    out.append("\treturn Catalogue;")
    out.append("}")
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------------------------------------------
# The sample database.


def number_base(rule) -> int:
    if rule.kind in ("clamp", "atleast"):
        return int(rule.lo)
    return 0


def enum_names(enum):
    return [n for n, _ in ENUMS[enum]]


def sample_part(part, row) -> str:
    if part.kind in ("string", "row"):
        return "AB"[row]
    if part.kind == "number":
        return str(number_base(part.rule) + row)
    names = enum_names(part.enum)
    return names[min(row, len(names) - 1)]


def sample_key(t, row) -> str:
    return "#".join(sample_part(p, row) for p in t.key.parts)


def sample_value(model, f):
    k = f.kind
    if k == "string":
        return ""
    if k in ("int", "bool"):
        return 0
    if k == "float":
        return 0.0
    if k == "enum" or k == "enumlist":
        return enum_names(f.enum)[0]
    if k == "ref":
        return "A"
    target = model.declared.get(f.table)
    # A table that refers to an undeclared one is not read yet; its value is a placeholder until that one lands.
    if k == "enumref":
        return enum_names(target.key.parts[0].enum)[0] if target else ""
    if k == "numref":
        return number_base(target.key.parts[0].rule) if target else 0
    if k == "shape":
        return "*"
    raise ValueError(k)


def sample_row(model, t) -> dict:
    row = {}
    fields = t.column_fields + [f for f in t.fields if f.deferred]
    for f in fields:
        if f.kind == "visualvariant":
            row[f.columns[0]] = "A"
            row[f.columns[1]] = "A"
        else:
            text_key = generate_queries.sample_text_value(t, f)
            row[f.column] = sample_value(model, f) if text_key is None else text_key
    return row


def sample_columns(t) -> list:
    return [c for f in t.column_fields + [f for f in t.fields if f.deferred]
            for c in (f.columns if f.kind == "visualvariant" else (f.column,))]


def gen_sample(model: Model, overrides=False) -> str:
    """The sample database; with `overrides`, the rows of sample_rows.py beside rows "A" and "B"."""
    apply = sample_rows.apply if overrides else (lambda name, single, columns, rows: rows)
    if overrides:
        sample_rows.check_tables(model.declared)
    lines = ["{"]
    tables = []
    for name, _, single, _ in model.catalogue:
        t = model.declared.get(name)
        if single:
            row = apply(name, True, sample_columns(t), sample_row(model, t)) if t else {}
            body = json.dumps(row)
            tables.append(f"{json.dumps(name)}: {body}")
            continue
        if t is None:
            rows = [("A", {})]
        else:
            rows = [(sample_key(t, r), sample_row(model, t)) for r in range(2)]
            rows = apply(name, False, sample_columns(t), rows)
        inner = ",\n".join(f"  {json.dumps(k)}: {json.dumps(v)}" for k, v in rows)
        tables.append(f"{json.dumps(name)}: {{\n{inner}\n }}")
    lines.append(",\n".join(" " + x for x in tables))
    lines.append("}")
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------------------------------------------------------


def wrap_ns(ns, body):
    if not ns:
        return body
    return [f"namespace {ns}", "{"] + body + [f"}} // namespace {ns}"]


def outputs() -> dict:
    files = {}
    eh, ec = gen_enums()
    files["Public/GameDB/GameDBEnums.h"] = eh
    files["Private/GameDB/GameDBEnums.cpp"] = ec

    real = Model(HERE, "GameDB", "", "GameDB/GameDB.h")
    files["Public/GameDB/GameDBTables.h"] = "\n".join(
        [BANNER, "#pragma once", "", '#include "Core/CoreTypes.h"', ""] + gen_tables_enum(real, "")) + "\n"
    files["Public/GameDB/GameDBRows.h"] = "\n".join(
        [BANNER, "#pragma once", "", "// One row type per table of the game database, fields in declared order.", "",
         '#include "Core/CoreTypes.h"', '#include "GameDB/InventoryGrid.h"', "", "#include <string>",
         "#include <vector>", ""] + gen_rows(real, "")).rstrip("\n") + "\n"
    record_doc = [
        "/**",
        " * The game database: one member per table that is read, in load order; a sorted vector of rows for a",
        " * vector table, one inline row for a single-row table. Read-only once loaded.",
        " */",
    ]
    files["Public/GameDB/GameDB.h"] = "\n".join(
        [BANNER, "#pragma once", "", '#include "GameDB/GameDBRows.h"', '#include "GameDB/GameDBTables.h"', "",
         "#include <vector>", ""] + record_doc + gen_record(real, "")) + "\n"
    files["Private/GameDB/GameDBCatalogue.cpp"] = gen_catalogue(real, "GameDB/GameDBLoader.h", "GetGameDBCatalogue",
                                                                "")
    sample = gen_sample(real, overrides=True)
    files[os.path.relpath(os.path.join(REPO, "Content", "DB", "GameDB.json"), MODULE)] = sample
    files.update(generate_queries.outputs(real.schema, sample, ENUMS,
                                          os.path.relpath(os.path.join(REPO, "Content"), MODULE),
                                          sample_rows.SAMPLE_TEXTS, os.path.join(REPO, "Content", "Events")))
    files.update(generate_blueprint.outputs(real.schema))

    test_root = os.path.join(MODULE, "Tests", "GameDB", "Schema")
    test = Model(test_root, "FTestGameDB", "GameDBTest", "GameDB/Generated/TestGameDB.h")
    body = gen_tables_enum(test, "\t") + [""] + gen_rows(test, "\t") + gen_record(test, "\t")
    files["Tests/GameDB/Generated/TestGameDB.h"] = "\n".join(
        [BANNER, "#pragma once", "", "// The reader's own test tables.", "", '#include "GameDB/GameDBSchema.h"',
         '#include "Core/CoreTypes.h"', '#include "GameDB/InventoryGrid.h"', "", "#include <string>",
         "#include <vector>", ""] + wrap_ns("GameDBTest", body + ["", "\tconst FGameDBCatalogue& GetTestCatalogue();"])
    ) + "\n"
    cat = gen_catalogue(test, "GameDB/Generated/TestGameDB.h", "GameDBTest::GetTestCatalogue", "")
    files["Tests/GameDB/Generated/TestGameDBCatalogue.cpp"] = cat
    files["Tests/GameDB/Generated/TestGameDB.json"] = gen_sample(test)
    return files, real


def write_outputs(files: dict, check: bool, source: str, regenerate: str) -> int:
    """Writes each file (paths relative to the module) whose text changed; with check, writes nothing and lists
    the stale ones instead. 1 when check found any, else 0."""
    stale = []
    for rel, text in files.items():
        path = os.path.normpath(os.path.join(MODULE, rel))
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        if check:
            stale.append(os.path.relpath(path, REPO))
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        print(f"wrote {os.path.relpath(path, REPO)}")
    if check and stale:
        print(f"Generated files differ from what {source} gives now:", file=sys.stderr)
        for s in stale:
            print(f"  {s}", file=sys.stderr)
        print(f"Regenerate them with: {regenerate}", file=sys.stderr)
        return 1
    return 0


def main(argv) -> int:
    files, real = outputs()
    if write_outputs(files, "--check" in argv, "the game database schema", REGENERATE):
        return 1
    if "--quiet" not in argv:
        active = len(real.active)
        print(f"{len(real.declared)} tables declared, {active} read, {len(real.catalogue)} in the catalogue")
        for name, missing in real.waiting():
            if missing:
                print(f'  "{name}" waits for {", ".join(missing)}')
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
