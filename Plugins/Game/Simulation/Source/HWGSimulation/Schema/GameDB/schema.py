"""The game database schema language.

The whole game database is described once, as data: each family file under tables/ declares its tables with the
constructors below, and every piece of code that knows about tables (row structs, readers, key lookups, Blueprint
structs, the sample database) is generated from the one schema that load_schema() returns.

A table declaration:

    table("WeatherForRegions",
          key=CompositeKey(RowPart("Region", "Regions"),
                           RowPart("WeatherProfile", "WeatherProfiles"),
                           RowPart("SkyProfile", "SkyProfiles")),
          fields=[
              Float("TriggerWeight", rule=AtLeast(1.0)),
              Int("MinDays", rule=AtLeast(1)),
              Int("WeatherDelayHours", rule=NonNegative),
          ])

- Load group and shape (vector or single row) come from catalogue.py, not from the family file.
- The key fields come first in the row, in key order, then `fields` in declared order.
- The JSON column of a field is its name unless `column=` says otherwise; `column=None` declares a field that no
  column fills (it keeps its default).
- `sort=` lists (field, comparison) pairs; by default the rows sort by the key fields in key order, strings byte by
  byte and every other key field as an unsigned 32-bit integer. Comparisons: "bytes", "u32", "i32".
- `read_order=` lists the JSON columns in the order they are read, where that differs from the field order.
- `default=` on a field gives the row default (otherwise zero, false, empty, row index 0).
"""

from __future__ import annotations

import importlib
import os
import pkgutil
import sys
from dataclasses import dataclass, field as dc_field
from typing import Optional

# ---------------------------------------------------------------------------------------------------------------
# Rules applied to a number after it is read.


@dataclass(frozen=True)
class Rule:
    kind: str  # "none", "nonneg", "clamp", "atleast", "bool"
    lo: float = 0
    hi: float = 0

    def describe(self) -> str:
        if self.kind == "nonneg":
            return "values below 0 are stored as 0"
        if self.kind == "clamp":
            return f"clamped to {_num(self.lo)}..{_num(self.hi)}"
        if self.kind == "atleast":
            return f"stored as at least {_num(self.lo)}"
        if self.kind == "bool":
            return "stored as a bool, true when 1 or more"
        return "stored as read"


def _num(v) -> str:
    return str(int(v)) if float(v).is_integer() else repr(v)


AsRead = Rule("none")
NonNegative = Rule("nonneg")
AsBool = Rule("bool")


def Clamp(lo, hi) -> Rule:
    return Rule("clamp", lo, hi)


def AtLeast(n) -> Rule:
    return Rule("atleast", n)


# ---------------------------------------------------------------------------------------------------------------
# Fields: what a row stores and how its JSON column is read.

_UNSET = object()


@dataclass
class Field:
    name: str
    kind: str  # "string", "int", "float", "bool", "enum", "ref", "enumref", "enumlist", "shape", "numref", "visualvariant"
    column: Optional[str] = None  # JSON column; None: filled by no column
    rule: Rule = AsRead
    enum: Optional[str] = None  # for "enum" and "enumlist"
    table: Optional[str] = None  # for "ref", "numref", "visualvariant"
    deferred: bool = False  # "ref" resolved in a pass after every table
    columns: tuple = ()  # for "visualvariant": the two JSON columns
    default: object = None
    doc: str = ""

    @property
    def cpp_type(self) -> str:
        return {
            "string": "std::string",
            "int": "int32",
            "float": "float",
            "bool": "bool",
            "enum": "int32",
            "ref": "int32",
            "enumref": "int32",
            "numref": "int32",
            "visualvariant": "int32",
            "enumlist": "std::vector<int32>",
            "shape": "FInventoryGrid",
        }[self.kind]


def _field(kind, name, column, **kw) -> Field:
    col = name if column is _UNSET else column
    return Field(name=name, kind=kind, column=col, **kw)


def Str(name, column=_UNSET, default=None, doc=""):
    return _field("string", name, column, default=default, doc=doc)


def Int(name, rule=AsRead, column=_UNSET, default=None, doc=""):
    return _field("int", name, column, rule=rule, default=default, doc=doc)


def Float(name, rule=AsRead, column=_UNSET, default=None, doc=""):
    return _field("float", name, column, rule=rule, default=default, doc=doc)


def Bool(name, column=_UNSET, default=None, doc=""):
    """A JSON 32-bit integer stored as true when 1 or more."""
    return _field("bool", name, column, default=default, doc=doc)


def Enum(name, enum, column=_UNSET, default=None, doc=""):
    return _field("enum", name, column, enum=enum, default=default, doc=doc)


def Ref(name, table, column=_UNSET, deferred=False, doc=""):
    """A JSON string naming a row of `table` by its key; stores the row index."""
    return _field("ref", name, column, table=table, deferred=deferred, doc=doc)


def EnumRef(name, table, column=_UNSET, doc=""):
    """A JSON string naming a value of the enum that keys `table` (an enum-keyed table); stores the index of the row
    whose key is that value."""
    return _field("enumref", name, column, table=table, doc=doc)


def EnumList(name, enum, column=_UNSET, doc=""):
    """A JSON string of space-separated value names of `enum`; unknown names and empty elements give 0."""
    return _field("enumlist", name, column, enum=enum, doc=doc)


def Shape(name, column=_UNSET, doc=""):
    """A shape pattern parsed into an FInventoryGrid."""
    return _field("shape", name, column, doc=doc)


def NumberRef(name, table, column=_UNSET, doc=""):
    """A JSON 32-bit integer that must equal the number key of a row of `table`; stores the row index."""
    return _field("numref", name, column, table=table, doc=doc)


def VisualVariant(name, table="ClassVisualVariants", name_column="VisualVariant_Name",
                  visual_column="VisualVariant_Visual", doc=""):
    """Two JSON strings that together name a row of `table` (its two key parts); stores the row index."""
    return Field(name=name, kind="visualvariant", column=name_column, table=table,
                 columns=(name_column, visual_column), doc=doc)


# ---------------------------------------------------------------------------------------------------------------
# Keys.


@dataclass
class KeyPart:
    name: str
    kind: str  # "string", "number", "enum", "row"
    rule: Rule = AsRead
    enum: Optional[str] = None
    table: Optional[str] = None

    def to_field(self) -> Field:
        if self.kind == "string":
            return Field(self.name, "string", column=None)
        if self.kind == "number":
            return Field(self.name, "bool" if self.rule.kind == "bool" else "int", column=None, rule=self.rule)
        if self.kind == "enum":
            return Field(self.name, "enum", column=None, enum=self.enum)
        return Field(self.name, "ref", column=None, table=self.table)

    def describe(self) -> str:
        if self.kind == "string":
            return "string"
        if self.kind == "number":
            return f"number ({self.rule.describe()})"
        if self.kind == "enum":
            return "enum"
        return f'row of "{self.table}"'


def StrPart(name):
    return KeyPart(name, "string")


def NumPart(name, rule=AsRead):
    return KeyPart(name, "number", rule=rule)


def EnumPart(name, enum):
    return KeyPart(name, "enum", enum=enum)


def RowPart(name, table):
    return KeyPart(name, "row", table=table)


@dataclass
class Key:
    kind: str  # "string", "number", "enum", "row", "composite"
    parts: list

    def describe(self) -> str:
        p = self.parts
        if self.kind == "string":
            return "string key"
        if self.kind == "number":
            return f"number key ({p[0].rule.describe()})"
        if self.kind == "enum":
            return "enum key"
        if self.kind == "row":
            return f'row key of "{p[0].table}"'
        return "composite key: " + ", ".join(part.describe() for part in p)


def StringKey(name="Name"):
    return Key("string", [StrPart(name)])


def NumberKey(name="Name", rule=AsRead):
    return Key("number", [NumPart(name, rule)])


def EnumKey(name, enum):
    return Key("enum", [EnumPart(name, enum)])


def RowKey(name, table):
    return Key("row", [RowPart(name, table)])


def CompositeKey(*parts):
    return Key("composite", list(parts))


# ---------------------------------------------------------------------------------------------------------------
# Tables.


@dataclass
class Table:
    name: str
    key: Optional[Key]
    fields: list
    sort: list
    read_order: Optional[list]
    doc: str
    family: str
    layout: Optional[list] = None  # field names in row order, where a column stands before or among the key fields
    # Filled from the catalogue by load_schema().
    index: int = -1
    group: int = -1
    single: bool = False

    @property
    def row_type(self) -> str:
        return self.name + "Row"

    @property
    def key_fields(self) -> list:
        return [p.to_field() for p in self.key.parts] if self.key else []

    @property
    def all_fields(self) -> list:
        """Every field in row order: the key fields first, unless `layout` places them among the columns."""
        fields = self.key_fields + self.fields
        if self.layout:
            by_name = {f.name: f for f in fields}
            return [by_name[n] for n in self.layout]
        return fields

    @property
    def column_fields(self) -> list:
        """Fields read from JSON columns, in read order (deferred references excluded)."""
        cols = [f for f in self.fields if f.column is not None and not f.deferred]
        if self.read_order:
            by_col = {f.column: f for f in cols}
            return [by_col[c] for c in self.read_order]
        return cols


_TABLES: dict = {}
_CURRENT_FAMILY = ["?"]


def table(name, fields=(), key=None, sort=None, read_order=None, layout=None, doc=""):
    if name in _TABLES:
        raise SchemaError(f'table "{name}" is declared twice ({_TABLES[name].family} and {_CURRENT_FAMILY[0]})')
    if sort is None and key is not None:
        sort = [(p.name, "bytes" if p.kind == "string" else "u32") for p in key.parts]
    t = Table(name=name, key=key, fields=list(fields), sort=list(sort or []), read_order=read_order, doc=doc,
              family=_CURRENT_FAMILY[0], layout=list(layout) if layout else None)
    _TABLES[name] = t
    return t


class SchemaError(Exception):
    pass


# ---------------------------------------------------------------------------------------------------------------
# Loading.

_HERE = os.path.dirname(os.path.abspath(__file__))


@dataclass
class Schema:
    tables: list  # in load order
    by_name: dict
    enums: dict = dc_field(default_factory=dict)  # name -> list of (value name, value) in declaration order
    catalogue_names: set = dc_field(default_factory=set)
    catalogue: list = dc_field(default_factory=list)  # (name, group, single, key text) in load order


def load_schema(allow_missing=False, root=None) -> Schema:
    """Imports catalogue.py, enums.py (when present) and every family file under tables/.

    With allow_missing, catalogue tables that no family declares yet are left out instead of failing. `root` is the
    folder that holds catalogue.py and tables/ (default: this folder); the enums always come from this folder."""
    if _HERE not in sys.path:
        sys.path.insert(0, _HERE)
    # Family files import this module by name; run as a script, make that name mean this very module.
    sys.modules.setdefault("schema", sys.modules[__name__])
    root = os.path.abspath(root or _HERE)
    cat_spec = importlib.util.spec_from_file_location(f"gamedb_catalogue_{abs(hash(root))}",
                                                      os.path.join(root, "catalogue.py"))
    cat_module = importlib.util.module_from_spec(cat_spec)
    cat_spec.loader.exec_module(cat_module)
    CATALOGUE = cat_module.CATALOGUE

    _TABLES.clear()
    tables_dir = os.path.join(root, "tables")
    for mod in sorted(m.name for m in pkgutil.iter_modules([tables_dir])):
        _CURRENT_FAMILY[0] = mod
        spec = importlib.util.spec_from_file_location(f"gamedb_tables_{mod}", os.path.join(tables_dir, mod + ".py"))
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
    enums = {}
    if os.path.exists(os.path.join(_HERE, "enums.py")):
        import enums as enums_module  # noqa: E402
        enums = enums_module.ENUMS

    ordered = []
    for index, (name, group, single, key_text) in enumerate(CATALOGUE):
        t = _TABLES.get(name)
        if t is None:
            if allow_missing:
                continue
            raise SchemaError(f'table "{name}" is in the catalogue but no family declares it')
        t.index, t.group, t.single = index, group, single
        t.catalogue_key = key_text
        ordered.append(t)
    extra = set(_TABLES) - {c[0] for c in CATALOGUE}
    if extra:
        raise SchemaError(f"tables not in the catalogue: {sorted(extra)}")
    schema = Schema(tables=ordered, by_name={t.name: t for t in ordered}, enums=enums,
                    catalogue_names={c[0] for c in CATALOGUE})
    schema.catalogue = CATALOGUE
    validate(schema)
    return schema


def validate(schema: Schema) -> None:
    """Checks what a transcription slip would break: keys against the catalogue, references to earlier tables,
    enums that exist, unique field names, sort fields that exist."""
    errors = []
    order = {t.name: t.index for t in schema.tables}
    for t in schema.tables:
        where = f'"{t.name}" ({t.family})'
        if t.single:
            if t.key is not None:
                errors.append(f"{where}: a single-row table has no key")
        else:
            if t.key is None:
                errors.append(f"{where}: a vector table needs a key")
            elif t.key.describe() != t.catalogue_key:
                errors.append(f"{where}: key is '{t.key.describe()}', catalogue says '{t.catalogue_key}'")
        if t.layout is not None:
            declared = sorted(f.name for f in t.key_fields + t.fields)
            if sorted(t.layout) != declared:
                errors.append(f"{where}: layout does not list exactly the fields")
                continue
        names = [f.name for f in t.all_fields]
        dupes = {n for n in names if names.count(n) > 1}
        if dupes:
            errors.append(f"{where}: duplicate fields {sorted(dupes)}")
        for f in t.all_fields:
            if f.table is not None:
                target = f.table
                if target not in order:
                    if target in schema.catalogue_names:
                        continue  # not declared yet (allow_missing)
                    errors.append(f"{where}: field {f.name} refers to unknown table \"{target}\"")
                elif not f.deferred and order[target] >= t.index:
                    errors.append(f"{where}: field {f.name} refers to \"{target}\", which loads later")
                else:
                    need = {"ref": "string", "enumref": "enum", "numref": "number", "visualvariant": "composite"}
                    tk = schema.by_name[target].key
                    if f.kind in need and (tk is None or tk.kind != need[f.kind]):
                        errors.append(f"{where}: field {f.name} ({f.kind}) needs a {need[f.kind]}-keyed table, "
                                      f"\"{target}\" is not one")
            if f.enum is not None and schema.enums and f.enum not in schema.enums:
                errors.append(f"{where}: field {f.name} uses unknown enum {f.enum}")
        for sort_field, cmp in t.sort:
            if sort_field not in names:
                errors.append(f"{where}: sort field {sort_field} is not a field")
            if cmp not in ("bytes", "u32", "i32"):
                errors.append(f"{where}: unknown comparison {cmp}")
        if t.read_order is not None:
            cols = sorted(f.column for f in t.fields if f.column is not None and not f.deferred)
            if sorted(t.read_order) != cols:
                errors.append(f"{where}: read_order does not list exactly the columns")
    if errors:
        raise SchemaError("\n".join(errors))


if __name__ == "__main__":
    s = load_schema(allow_missing="--allow-missing" in sys.argv)
    print(f"{len(s.tables)} tables, {sum(len(t.all_fields) for t in s.tables)} fields, {len(s.enums)} enums")
