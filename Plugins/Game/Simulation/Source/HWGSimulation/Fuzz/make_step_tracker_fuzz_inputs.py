#!/usr/bin/env python3
"""Writes the step-tracker database fuzzer's dictionary and seed corpus, at build time.

    python3 make_step_tracker_fuzz_inputs.py --dict OUT.dict --seeds OUT_DIR

The dictionary holds, as JSON strings, the table, column and enumerator names of Public/StepTracker/
StepTrackerTables.inc, the key-order member, key-part escapes and the JSON syntax the loader cares about. The seeds
are the sample database and variants of it that each break one rule.
"""

import argparse
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
MODULE = os.path.normpath(os.path.join(HERE, ".."))
REPO = os.path.normpath(os.path.join(MODULE, "..", "..", "..", "..", ".."))
TABLES = os.path.join(MODULE, "Public", "StepTracker", "StepTrackerTables.inc")
SAMPLE = os.path.join(REPO, "Content", "DBStepTracker", "StepTrackerDB.json")
KEY_ORDER = "##\\KeyOrder\\##"


def names():
    text = open(TABLES, encoding="utf-8").read()
    tables = re.findall(r"T\((\w+), F\w+, F\w+ID, \w+\)", text)
    columns = re.findall(r"C\(\w+, (\w+)\)", text)
    enumerators = re.findall(r"V\((\w+)\)", text)
    enums = re.findall(r"E\((E\w+)\)", text)
    assert len(tables) == 6 and columns and enumerators, "StepTrackerTables.inc no longer reads as expected"
    return sorted(set(tables + columns + enumerators + enums))


def variants(sample):
    db = json.loads(sample)
    yield "sample", sample
    yield "truncated", sample[: len(sample) // 2]
    broken = json.loads(sample)
    broken["Legs"] = {KEY_ORDER: ["Name"], "Plain\\": {"Title": "t", "LegType": "GreatPlains"}}
    yield "lone_backslash", json.dumps(broken)
    broken = json.loads(sample)
    next(iter(v for k, v in broken["Dilemas"].items() if k != KEY_ORDER))["Priority"] = 3.0
    yield "integer_as_float", json.dumps(broken)
    broken = dict(db)
    del broken["Trails"]
    yield "missing_table", json.dumps(broken)
    broken = json.loads(sample)
    broken["Landmarks"][KEY_ORDER] = "Name"
    yield "key_order_not_array", json.dumps(broken)
    broken = json.loads(sample)
    broken["DilemaResults"] = {KEY_ORDER: ["Dilema", "ForOption", "Condition", "ChanceWeight"],
                               "FloodedFord#OptionA#LameOx#7x": {"Description": "d"}}
    yield "key_part_not_json", json.dumps(broken)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dict", required=True)
    parser.add_argument("--seeds", required=True)
    args = parser.parse_args()
    os.makedirs(os.path.dirname(args.dict), exist_ok=True)
    os.makedirs(args.seeds, exist_ok=True)
    tokens = [json.dumps(name) for name in names()] + [json.dumps(KEY_ORDER), json.dumps("\\#"), json.dumps("#")]
    tokens += ["{", "}", "[", "]", ":", ",", "\"\"", "0", "-1", "3.0", "2147483648", "1e3", "\\\\"]
    with open(args.dict, "w", encoding="utf-8") as out:
        for index, token in enumerate(tokens):
            out.write(f"t{index}={json.dumps(token)}\n")
    sample = open(SAMPLE, encoding="utf-8").read()
    for name, text in variants(sample):
        with open(os.path.join(args.seeds, name + ".json"), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
