#!/usr/bin/env python3
"""Writes the game database fuzzer's dictionary and seed corpus from the schema, at build time.

    python3 make_fuzz_inputs.py --dict OUT.dict --seeds OUT_DIR

The dictionary holds every table name, every column name of the tables that are read and the value names of the
enums they read, each as a JSON string, with the JSON and key syntax the loader cares about: with them the fuzzer
gets past the presence check and the column lookups instead of guessing names byte by byte.

The seeds are the sample databases (the game database's and the reader's own test tables') and, for each, a variant
in which every vector table lists its rows backwards and twice, so that every table is sorted and holds repeated keys.
"""

from __future__ import annotations

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MODULE = os.path.normpath(os.path.join(HERE, ".."))
SCHEMA = os.path.join(MODULE, "Schema", "GameDB")
sys.path.insert(0, SCHEMA)

import generate  # noqa: E402
from enums import ENUMS  # noqa: E402

SYNTAX = [
    "{", "}", "[", "]", ":", ",", "\"", "{}", "\"\"", "null", "true", "false",
    "0", "1", "-1", "2", "007", "1.0", "-1.5", "1e2", "2147483647", "2147483648", "-2147483649",
    "9223372036854775808", "\\u0000", "\\\"", "#", "##", " ", "  ", "*", "_", "|", "*|*", "_*", "||",
]


def models():
    real = generate.Model(SCHEMA, "GameDB", "", "GameDB/GameDB.h")
    test = generate.Model(os.path.join(MODULE, "Tests", "GameDB", "Schema"), "FTestGameDB", "GameDBTest", "")
    return [("GameDB", real), ("TestGameDB", test)]


def dictionary_words(model) -> set:
    words = {name for name, _, _, _ in model.catalogue}
    enums = set()
    for t in model.ordered_active():
        for f in t.fields:
            words.update(f.columns if f.kind == "visualvariant" else ([f.column] if f.column else []))
        for f in t.all_fields:
            if f.enum:
                enums.add(f.enum)
            if f.kind == "enumref":
                enums.add(model.declared[f.table].key.parts[0].enum)
    for enum in enums:
        words.update(name for name, _ in ENUMS[enum])
    return words


def dict_entry(text: str) -> str:
    """One libFuzzer dictionary line: the bytes in double quotes, with quote, backslash and non-printables escaped."""
    out = []
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        if ch in "\"\\" or not 32 <= byte < 127:
            out.append(f"\\x{byte:02x}")
        else:
            out.append(ch)
    return "\"" + "".join(out) + "\""


def backwards_twice(model, document: dict) -> dict:
    out = {}
    for name, _, single, _ in model.catalogue:
        value = document[name]
        if single:
            out[name] = value
            continue
        rows = list(reversed(list(value.items())))
        out[name] = rows + rows
    return out


def dump(model, document) -> str:
    """The document as JSON; a vector table given as a list of (key, row) pairs may repeat keys."""
    tables = []
    for name, _, _, _ in model.catalogue:
        value = document[name]
        if isinstance(value, list):
            body = "{" + ", ".join(f"{json.dumps(k)}: {json.dumps(v)}" for k, v in value) + "}"
        else:
            body = json.dumps(value)
        tables.append(f" {json.dumps(name)}: {body}")
    return "{\n" + ",\n".join(tables) + "\n}\n"


def write_if_changed(path: str, text: str) -> None:
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dict", required=True)
    parser.add_argument("--seeds", required=True)
    args = parser.parse_args(argv)

    words = set()
    os.makedirs(args.seeds, exist_ok=True)
    for label, model in models():
        words |= dictionary_words(model)
        sample = generate.gen_sample(model)
        document = json.loads(sample)
        write_if_changed(os.path.join(args.seeds, f"{label}.json"), sample)
        write_if_changed(os.path.join(args.seeds, f"{label}-backwards-twice.json"),
                         dump(model, backwards_twice(model, document)))
    lines = [dict_entry(json.dumps(w)) for w in sorted(words)]
    lines += [dict_entry(s) for s in SYNTAX]
    write_if_changed(args.dict, "\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
