"""Rows the sample database holds beside the generated rows "A" and "B".

Some sample content needs rows of its own: an event script in Content/Events for each row of
"GeneratedEventScripts", a row a simulation test steers by its name. Declare each here, once:

    sample_row("GeneratedEventScripts", "MillpondCrossing")
    sample_row("ScriptConstants", "FerryToll", {"Value": 12})
    sample_row("Wagons", "A", {"BaseCost": 40})         # changes a column of a generated row
    sample_row("Globals", None, {"TimeScale": 2})       # a single-row table: key None

Columns not named keep the values the generated rows have (see the README); a row with a new key is added after
"A" and "B", in the order declared here. The generator checks that the table is declared, that each column is one of
its columns and that a key is neither repeated nor missing, then writes the rows into Content/DB/GameDB.json.
"""

from __future__ import annotations

SAMPLE_ROWS: list = []


def sample_row(table: str, key, columns: dict | None = None) -> None:
    SAMPLE_ROWS.append((table, key, dict(columns or {})))


# ---------------------------------------------------------------------------------------------------------------
# The sample event scripts (Content/Events/<key>.json).

sample_row("GeneratedEventScripts", "LanternFork")
sample_row("GeneratedEventScripts", "Include/WaysideRest")
sample_row("GeneratedEventScripts", "Include/CampfireSong")
# What their expressions name.
sample_row("Quests", "LostMare")
sample_row("QuestVariables", "LostMare#MareFound")
sample_row("ScriptConstants", "FerryToll", {"Value": 12})


# ---------------------------------------------------------------------------------------------------------------


class SampleRowError(Exception):
    pass


def apply(name: str, single: bool, columns: list, rows):
    """The rows of table `name` with the overrides applied.

    `rows` is the generated row dict of a single-row table, or the [(key, row)] list of a vector table; `columns`
    lists the JSON columns the table has, and `default_row` of the generator fills the columns a new row leaves out.
    """
    mine = [(key, cols) for table, key, cols in SAMPLE_ROWS if table == name]
    if not mine:
        return rows
    known = set(columns)
    for key, cols in mine:
        unknown = sorted(set(cols) - known)
        if unknown:
            raise SampleRowError(f'sample row "{key}" of "{name}": no column {", ".join(unknown)}')
    if single:
        out = dict(rows)
        for key, cols in mine:
            if key is not None:
                raise SampleRowError(f'"{name}" is a single-row table: its sample row has the key None')
            out.update(cols)
        return out
    out = [(k, dict(v)) for k, v in rows]
    template = dict(rows[0][1]) if rows else {}
    seen = set()
    for key, cols in mine:
        if not isinstance(key, str) or not key:
            raise SampleRowError(f'sample row of "{name}" needs a key')
        if key in seen:
            raise SampleRowError(f'sample row "{key}" of "{name}" is declared twice')
        seen.add(key)
        for k, v in out:
            if k == key:
                v.update(cols)
                break
        else:
            row = dict(template)
            row.update(cols)
            out.append((key, row))
    return out


def check_tables(declared) -> None:
    """Fails on an override of a table that is not declared (a typo would otherwise vanish silently)."""
    for table, key, _ in SAMPLE_ROWS:
        if table not in declared:
            raise SampleRowError(f'sample row "{key}": no declared table "{table}"')
