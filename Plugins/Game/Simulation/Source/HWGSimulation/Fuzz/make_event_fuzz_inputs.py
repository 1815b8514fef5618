#!/usr/bin/env python3
"""Writes the event loader fuzzer's dictionary and seed corpus, at build time.

    python3 make_event_fuzz_inputs.py --dict OUT.dict --seeds OUT_DIR

The dictionary holds, as JSON strings, the names of the three event tables (function codes, node types, and what the
operand kinds look up: enum value names and the sample database's keys of their tables), the script members, the
members the node types read with the names their values take (from the member lists of Private/Events/EventNodes*.cpp
and EventTexts.cpp, the event value sets and the enums and tables they name) and the JSON syntax the loader cares
about. The seeds are the sample event scripts, each alone and each with the sample
include scripts after it (a fuzz input is the main script, then, after a NUL byte each, the texts of the include
scripts "Include/CampfireSong" and "Include/WaysideRest").
"""

from __future__ import annotations

import argparse
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MODULE = os.path.normpath(os.path.join(HERE, ".."))
REPO = os.path.normpath(os.path.join(MODULE, "..", "..", "..", "..", ".."))
SCHEMA = os.path.join(MODULE, "Schema", "GameDB")
sys.path.insert(0, SCHEMA)

from enums import ENUMS  # noqa: E402

EVENTS = os.path.join(REPO, "Content", "Events")
INCLUDES = ["Include/CampfireSong", "Include/WaysideRest"]
MEMBERS = ["Quest", "Title", "Style", "VisualScriptName", "TriggerCondition", "IsImportantTalk", "Tags",
           "AllowItemUsage", "NoUseItems", "ScenarioTypeWhitelist", "Locals", "Nodes", "StartNode", "ChallengeInfo",
           "ScenarioInfo", "UpdateStatusEntry", "Next", "Event"]
SYNTAX = ["{", "}", "[", "]", ":", ",", "{}", "[]", "\"\"", "null", "true", "false", "0", "1", "-1", "1.5",
          "2147483648", "\\u0000", "#", "$", "@", ":"]


def inc_entries(name, macro):
    text = open(os.path.join(MODULE, "Public", "Events", name), encoding="utf-8").read()
    return [m.group(1) for m in re.finditer(macro + r"\(([^\n]*)\)\n", text)]


def node_member_words(sample) -> set:
    """What the node readers look for: member names, and the names of the enums, value sets and tables they read."""
    out = set()
    private = os.path.join(MODULE, "Private", "Events")
    sources = [os.path.join(private, n) for n in sorted(os.listdir(private))
               if n.startswith("EventNodes") or n == "EventTexts.cpp"]
    for path in sources:
        text = open(path, encoding="utf-8").read()
        out.update(re.findall(r'TREKWOOD_EVENT_MEMBER\(\w+, "(\w+)"', text))
        # Members built by a family's own helpers: MakeEventMember(Kind, "Name", ...) and Member("Name", ...).
        out.update(re.findall(r'MakeEventMember\([^,]+, "(\w+)"', text))
        out.update(re.findall(r'Member\("(\w+)"', text))
        out.update(re.findall(r'FindEventMember\([^,]+, "(\w+)"\)', text))
        out.update(re.findall(r'ReadEventBool\([^,]+, "(\w+)"', text))
        for enum in re.findall(r"G(E\w+)Names", text):
            out.update(n for n, _ in ENUMS[enum])
        for table in re.findall(r"Find(\w+)RowIndex", text):
            out.update(sample.get(table, {}).keys())
        out.update(re.findall(r'\{"(\w+)", ESpeechBubbleStyles::', text))
    sets = open(os.path.join(MODULE, "Public", "Events", "EventValueSets.h"), encoding="utf-8").read()
    for names in re.findall(r"TREKWOOD_EVENT_VALUE_SET\(\w+, ([^)]*)\)", sets):
        out.update(n.strip() for n in names.split(","))
    for enum in ("ETextParams", "ESpeechBubbleStyles"):
        out.update(n for n, _ in ENUMS[enum])
    out.update(row.split("#")[1] for row in sample.get("QuestVariables", {}) if "#" in row)
    out.update(row.split("#")[0] for row in sample.get("LocationNPCs", {}))
    return out


def words() -> set:
    out = set(MEMBERS)
    for entry in inc_entries("EventFunctionCodes.inc", "TREKWOOD_EVENT_FUNCTION"):
        out.add(entry.split(", ")[1])
    for entry in inc_entries("EventNodeTypes.inc", "TREKWOOD_EVENT_NODE_TYPE"):
        out.add(entry.split(", ")[1])
    sample = json.load(open(os.path.join(REPO, "Content", "DB", "GameDB.json"), encoding="utf-8"))
    for entry in inc_entries("EventOperandKinds.inc", "TREKWOOD_EVENT_OPERAND"):
        lookup = entry.split(", ")[2]
        m = re.match(r"(Table|Enum)\((\w+)\)", lookup)
        if not m:
            continue
        if m.group(1) == "Enum":
            out.update(n for n, _ in ENUMS[m.group(2)])
        else:
            out.update(sample.get(m.group(2), {}).keys())
    out.update(node_member_words(sample))
    for table in ("GeneratedEventScripts", "Quests", "EventStyles", "EventTags", "ScriptConstants"):
        out.update(sample[table].keys())
    out.update(["Locked", "Unlocked", "Completed", "Init", "Travelling", "MAX", "Monday", "March"])
    return out


def main(argv) -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--dict", required=True)
    parser.add_argument("--seeds", required=True)
    args = parser.parse_args(argv)
    os.makedirs(os.path.dirname(args.dict), exist_ok=True)
    with open(args.dict, "w", encoding="utf-8") as f:
        for w in sorted(words()) + SYNTAX:
            f.write(json.dumps(json.dumps(w) if w not in SYNTAX else w) + "\n")
    os.makedirs(args.seeds, exist_ok=True)
    includes = [open(os.path.join(EVENTS, k + ".json"), encoding="utf-8").read() for k in INCLUDES]
    index = 0
    for root, _, files in sorted(os.walk(EVENTS)):
        for name in sorted(files):
            text = open(os.path.join(root, name), encoding="utf-8").read()
            for seed in (text, "\0".join([text] + includes)):
                with open(os.path.join(args.seeds, f"seed-{index:03}"), "w", encoding="utf-8") as f:
                    f.write(seed)
                index += 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
