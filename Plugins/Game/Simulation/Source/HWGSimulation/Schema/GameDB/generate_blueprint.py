"""The Blueprint side of the game database generator: UDatabaseAccess, its row structs and handles.

generate.py calls outputs() and writes what it returns with its own files:
- Public/GameDB/DatabaseAccessStructs.h: a handle F<Row>_ID per vector table and a struct F<Row> per table, each
  with its row conversion (a constructor from the table's row) and its property list;
- Public/GameDB/DatabaseAccess.h: UDatabaseAccess, a query per table and an equality per handle;
- Private/GameDB/DatabaseAccessRows<N>.cpp: the row conversions, property lists and queries (each a thin call of one
  template, beside the conversion it inlines), split to keep each file small;
- Private/GameDB/DatabaseAccess.cpp: the equalities and the list of tables that the row dump and the tests walk.

Everything follows from the table schema, texts.py and the few facts of blueprint.py.
"""

from __future__ import annotations

import json

import blueprint
import texts

BANNER = "// Generated from the game database schema by Schema/GameDB/generate.py; do not edit."
ROW_FILES = 4


class BlueprintError(Exception):
    pass


def struct_name(table: str) -> str:
    """F and the table's name made singular by a fixed rule (not by grammar)."""
    if table in blueprint.STRUCT_NAMES:
        return blueprint.STRUCT_NAMES[table]
    if table.endswith("sses"):
        return "F" + table[:-2]
    if table.endswith("ies"):
        return "F" + table[:-3] + "y"
    return "F" + table[:-1]


def property_name(field) -> str:
    name = field.name
    if field.kind == "bool" and not (len(name) > 1 and name[0] == "b" and name[1].isupper()):
        return "b" + name
    return name


def cpp_float(value) -> str:
    text = repr(float(value))
    return (text if "." in text or "e" in text else text + ".0") + "f"


class Property:
    def __init__(self, table, field, kind, cpp_type, default, writable):
        self.table = table
        self.field = field
        self.name = property_name(field)
        self.kind = kind  # String, Text, Enum, Bool, Int32, Float, Handle, EnumList
        self.cpp_type = cpp_type
        self.default = default
        self.writable = writable


class Struct:
    def __init__(self, table, properties):
        self.table = table
        self.name = struct_name(table.name)
        self.handle = None if table.single else self.name + "_ID"
        self.query = "Get" + self.name[1:]
        self.equality = None if table.single else "EqualEqual_" + self.name
        self.properties = properties


def make_property(schema, t, f, text_fields, defaults, writable):
    k = f.kind
    if k == "string":
        kind, cpp = ("Text", "FText") if f.name in text_fields else ("String", "FString")
    elif k == "int":
        kind, cpp = "Int32", "int32"
    elif k == "float":
        kind, cpp = "Float", "float"
    elif k == "bool":
        kind, cpp = "Bool", "bool"
    elif k == "enum":
        kind, cpp = "Enum", f.enum
    elif k == "enumlist":
        kind, cpp = "EnumList", f"TArray<{f.enum}>"
    elif k in ("ref", "enumref", "numref", "visualvariant"):
        target = schema.by_name[f.table]
        if target.single:
            raise BlueprintError(f'"{t.name}".{f.name} refers to the single-row table "{f.table}"')
        kind, cpp = "Handle", struct_name(f.table) + "_ID"
    else:
        raise BlueprintError(f'"{t.name}".{f.name}: a {k} field has no Blueprint property; list it in OMITTED')
    default = defaults.get(f.name, f.default)
    return Property(t, f, kind, cpp, default, f.name in writable)


def build(schema):
    """The structs of every table in load order, checked against blueprint.py and texts.py."""
    for where, entries in (("STRUCT_DEFAULTS", blueprint.STRUCT_DEFAULTS), ("WRITABLE", blueprint.WRITABLE),
                           ("OMITTED", blueprint.OMITTED), ("STRUCT_NAMES", blueprint.STRUCT_NAMES)):
        for name in entries:
            if name not in schema.by_name:
                raise BlueprintError(f'{where} names "{name}", which is no table')
    structs = []
    for t in schema.tables:
        fields = {f.name: f for f in t.all_fields}
        defaults = blueprint.STRUCT_DEFAULTS.get(t.name, {})
        writable = blueprint.WRITABLE.get(t.name, [])
        omitted = blueprint.OMITTED.get(t.name, [])
        for name in list(defaults) + list(writable) + list(omitted):
            if name not in fields:
                raise BlueprintError(f'blueprint.py names {name} of "{t.name}", which is no field of it')
        for name, value in defaults.items():
            if fields[name].kind not in ("int", "float"):
                raise BlueprintError(f'default of "{t.name}".{name}: only numbers have struct defaults')
            if fields[name].default is not None:
                raise BlueprintError(f'default of "{t.name}".{name}: the row default already gives it')
        text_fields = set(texts.TEXT_COLUMNS.get(t.name, []))
        props = [make_property(schema, t, f, text_fields, defaults, writable)
                 for f in t.all_fields if f.name not in omitted]
        names = [p.name for p in props]
        if len(set(names)) != len(names):
            raise BlueprintError(f'"{t.name}": two properties share a name')
        structs.append(Struct(t, props))
    seen = {}
    for s in structs:
        if s.name in seen:
            raise BlueprintError(f'"{s.table.name}" and "{seen[s.name]}" both give the struct {s.name}')
        seen[s.name] = s.table.name
    return structs


def default_init(p) -> str:
    v = p.default
    if p.kind in ("String", "Text", "EnumList", "Handle"):
        return ""
    if p.kind == "Enum":
        return "{}"
    if p.kind == "Bool":
        return " = true" if v else " = false"
    if p.kind == "Float":
        return f" = {cpp_float(v or 0)}"
    return f" = {int(v or 0)}"


def conversion(p) -> str:
    source = f"Row.{p.field.name}"
    if p.kind == "String":
        return f"{p.name}(ToDatabaseString({source}))"
    if p.kind == "Text":
        return f"{p.name}(ToDatabaseText({source}))"
    if p.kind == "Enum":
        return f"{p.name}(ToDatabaseEnum<{p.cpp_type}>({source}))"
    if p.kind == "EnumList":
        return f"{p.name}(ToDatabaseEnums<{p.field.enum}>({source}))"
    return f"{p.name}({source})"


def property_comment(s, p) -> str:
    key_names = [f.name for f in s.table.key_fields]
    notes = []
    if p.field.name in key_names:
        notes.append("key" if len(key_names) == 1 else f"key part {key_names.index(p.field.name) + 1}")
    if p.kind == "Text":
        notes.append("the database text of the stored key")
    if p.writable:
        notes.append("Blueprint may write it")
    return f" // {'; '.join(notes)}" if notes else ""


def gen_structs_header(structs):
    h = [BANNER, "#pragma once", "",
         "// The Blueprint copies of the game database's rows: a handle per vector table (the row's index, which",
         "// content code cannot read) and a struct per table that copies one row, with its properties in row order.",
         "", '#include "GameDB/DatabaseAccessSupport.h"', '#include "GameDB/GameDBEnums.h"',
         '#include "GameDB/GameDBRows.h"', "", "// Row handles.", ""]
    for s in structs:
        if s.handle:
            h.append(f"struct {s.handle} : TDatabaseRowHandle<{s.handle}>")
            h.append("{")
            h.append(f"\tusing TDatabaseRowHandle<{s.handle}>::TDatabaseRowHandle;")
            h.append("};")
    h += ["", "// Row copies. Each is made from its row (the query and native code both do so) or by Blueprint itself,",
          "// which gets the member initialisers.", ""]
    for s in structs:
        h.append(f'/** A copy of {"the row" if s.table.single else "a row"} of "{s.table.name}". */')
        h.append(f"struct {s.name}")
        h.append("{")
        h.append(f"\t{s.name}() = default;")
        h.append(f"\texplicit {s.name}(const {s.table.row_type}& Row);")
        h.append("\t/** The struct's properties, for code that walks them (the row dump, the tests). */")
        h.append("\tstatic const FDatabaseAccessStruct& Describe();")
        h.append("")
        for p in s.properties:
            h.append(f"\t{p.cpp_type} {p.name}{default_init(p)};{property_comment(s, p)}")
        h.append("};")
        h.append("")
    return "\n".join(h).rstrip("\n") + "\n"


def gen_rows_source(structs):
    c = [BANNER, "", '#include "GameDB/DatabaseAccess.h"', "", '#include "GameInstance/WGGameInstance.h"', "",
         "#include <cstddef>", "",
         "// Each query sits beside the constructor of its struct, so that the copy is inlined into it.", "",
         "// The structs hold strings and texts; their member offsets are still fixed, which is all the list needs.",
         '#pragma GCC diagnostic ignored "-Winvalid-offsetof"',
         "// Each property names only what differs from the defaults.",
         '#pragma GCC diagnostic ignored "-Wmissing-field-initializers"', ""]
    for s in structs:
        inits = [conversion(p) for p in s.properties]
        c.append(f"{s.name}::{s.name}(const {s.table.row_type}& Row)")
        if inits:
            c.append("\t: " + "\n\t, ".join(inits))
            c.append("{")
        else:
            c.append("{")
            c.append("\t(void)Row;")
        c.append("}")
        c.append("")
        c.append(f"const FDatabaseAccessStruct& {s.name}::Describe()")
        c.append("{")
        c.append("\tstatic const FDatabaseAccessProperty Properties[] = {")
        for p in s.properties:
            items = [json.dumps(p.name), f"EDatabaseAccessKind::{p.kind}", "true" if p.writable else "false",
                     f"offsetof({s.name}, {p.name})", json.dumps(p.cpp_type)]
            if p.kind in ("Enum", "EnumList"):
                items.append(f"&G{p.field.enum}Names")
            if p.kind == "EnumList":
                items.append(f"&ReadDatabaseEnumList<&{s.name}::{p.name}>")
            c.append("\t\t{" + ", ".join(items) + "},")
        c.append("\t};")
        c.append(f"\tstatic const FDatabaseAccessStruct Struct = {{{json.dumps(s.name)}, {json.dumps(s.table.name)}, "
                 f"Properties, {len(s.properties)}}};")
        c.append("\treturn Struct;")
        c.append("}")
        c.append("")
        c += gen_query(s)
    return "\n".join(c).rstrip("\n") + "\n"


def gen_query(s):
    t = s.table
    if s.handle:
        return [f"{s.name} UDatabaseAccess::{s.query}({s.handle} ID, const UObject* WorldObject)", "{",
                f"\treturn CopyGameDBRow<{s.name}>(GetGameDBFromWorldObject(WorldObject)->{t.name}, ID.GetIndex());",
                "}", ""]
    return [f"{s.name} UDatabaseAccess::{s.query}(const UObject* WorldObject)", "{",
            f"\treturn {s.name}(GetGameDBFromWorldObject(WorldObject)->{t.name});", "}", ""]


def gen_library_header(structs):
    h = [BANNER, "#pragma once", "",
         "// The Blueprint function library through which the presentation layer reads the game database: a copy of a",
         "// row per query, found through the game instance that the world object belongs to.", "",
         '#include "GameDB/DatabaseAccessStructs.h"', '#include "UObject/Object.h"', "",
         "class UDatabaseAccess : public UBlueprintFunctionLibrary", "{", "public:",
         "\t// Queries: a copy of the row that the handle names, or of the table's one row. A handle without a row",
         "\t// (outside its table, or any handle while only the fallback database is reachable) gives the struct's",
         "\t// defaults and logs a warning.", ""]
    for s in structs:
        if s.handle:
            h.append(f"\tstatic {s.name} {s.query}({s.handle} ID, const UObject* WorldObject);")
        else:
            h.append(f"\tstatic {s.name} {s.query}(const UObject* WorldObject);")
    h += ["", "\t// Equalities: true when both handles name the same row.", ""]
    for s in structs:
        if s.handle:
            h.append(f"\tstatic bool {s.equality}(const {s.handle}& Arg1, const {s.handle}& Arg2);")
    h += ["",
          '\t/** The display name of a stat: the database text keyed by the stat\'s name ("Wit"); an unknown value '
          'looks up "". */',
          "\tstatic FText GetStatsText(EStats Value);", "};", "",
          "/** Every table's struct, handle and functions, in load order; Count is 252. */",
          "const FDatabaseAccessTable* GetDatabaseAccessTables(int32& OutCount);"]
    return "\n".join(h) + "\n"


def gen_library_source(structs):
    # The queries are in the rows files, beside the constructors they call.
    c = [BANNER, "", '#include "GameDB/DatabaseAccess.h"', ""]
    for s in structs:
        if s.handle:
            c.append(f"bool UDatabaseAccess::{s.equality}(const {s.handle}& Arg1, const {s.handle}& Arg2)")
            c.append("{")
            c.append("\treturn Arg1 == Arg2;")
            c.append("}")
            c.append("")
    c.append("const FDatabaseAccessTable* GetDatabaseAccessTables(int32& OutCount)")
    c.append("{")
    c.append("\tstatic const FDatabaseAccessTable Tables[] = {")
    for s in structs:
        t = s.table
        ops = "TDatabaseAccessSingleOps" if t.single else "TDatabaseAccessVectorOps"
        items = [json.dumps(t.name), f"&{s.name}::Describe", json.dumps(s.handle) if s.handle else "nullptr",
                 json.dumps(s.query), f"EraseDatabaseAccessFunction(&UDatabaseAccess::{s.query})",
                 json.dumps(s.equality) if s.equality else "nullptr",
                 f"EraseDatabaseAccessFunction(&UDatabaseAccess::{s.equality})" if s.equality else "nullptr",
                 f"&{ops}<{s.name}, {t.row_type}, &GameDB::{t.name}>::Count",
                 f"&{ops}<{s.name}, {t.row_type}, &GameDB::{t.name}>::Visit"]
        c.append("\t\t{" + ", ".join(items) + "},")
    c.append("\t};")
    c.append(f"\tOutCount = {len(structs)};")
    c.append("\treturn Tables;")
    c.append("}")
    return "\n".join(c) + "\n"


def outputs(schema):
    """{path relative to the module: text}."""
    structs = build(schema)
    files = {
        "Public/GameDB/DatabaseAccessStructs.h": gen_structs_header(structs),
        "Public/GameDB/DatabaseAccess.h": gen_library_header(structs),
        "Private/GameDB/DatabaseAccess.cpp": gen_library_source(structs),
    }
    per_file = -(-len(structs) // ROW_FILES)
    for n in range(ROW_FILES):
        files[f"Private/GameDB/DatabaseAccessRows{n + 1}.cpp"] = gen_rows_source(structs[n * per_file:(n + 1) * per_file])
    return files
