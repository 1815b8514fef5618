#!/usr/bin/env python3
"""Writes a large event-script corpus for measuring the event loader, with the game database it needs.

    python3 make_event_corpus.py --db EventCorpusGameDB.json --corpus EventCorpus.bin [--scripts 2000] [--nodes 50]

The game database is the sample one with "GeneratedEventScripts" holding the corpus's rows (and the sample's own,
as empty scripts, since other tables name them): --scripts event scripts
("Trail/0000", ...) and one include script for every 40 of them ("Include/Camp/00", ...), which include each other
in a chain two deep. Each event script has --nodes nodes of the types whose members are read (the member-less types,
IncludeEvent, two includes a script, and every type the sample scripts Content/Events/LanternFork.json and
TamarackBend.json hold, with its members as the samples give them), linked in a chain, and compiles a trigger
condition and five locals that use locals, quest, global and date names. The corpus file holds every script's text
in row order, each followed by a NUL byte. The same seed gives the same corpus every time.
"""

from __future__ import annotations

import argparse
import json
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
SAMPLE = os.path.join(REPO, "Content", "DB", "GameDB.json")
SAMPLE_SCRIPTS = [os.path.join(REPO, "Content", "Events", name) for name in ("LanternFork.json", "TamarackBend.json")]

MEMBERLESS = ["DisplayBlankPage", "SelectRoute", "SelectWaypoint", "RiverFerry", "RiverNextSection",
              "ShowRiverCrossFailureScreen", "DecorateNone", "DisplaySkillCheck", "ConsumeGravestone",
              "DevRerouteNode", "LocationReturn", "InventoryUnpackDiscard", "RevealWaypoints",
              "WaitForSpeechBubbles", "HideTimeTillRescue", "DebugQuestEventSelectMenu", "StartQuest",
              "DamageExposedSlots"]


def member_templates():
    """The sample script's node of each type that reads members (IncludeEvent aside), by type, without its "Next"."""
    templates = {}
    for path in SAMPLE_SCRIPTS:
        with open(path, encoding="utf-8") as f:
            nodes = json.load(f)["Nodes"]
        for key, node in nodes.items():
            kind = key.split("#", 1)[0]
            if kind in MEMBERLESS or kind in ("IncludeEvent", "Return") or kind in templates:
                continue
            templates[kind] = {k: v for k, v in node.items() if k != "Next"}
    return templates


TEMPLATES = member_templates()
# The sample's locals that its nodes name, declared by every corpus script.
TEMPLATE_LOCALS = {"Toll": ":FerryToll", "Mare": 0, "Alive": 1, "Meat": 0, "Pelts": 0, "Score": 0, "Catch": 0,
                   "RaftScore": 0, "Lost": 0}
# The links of the types that read some besides "SuccessNext", "NextNode" and "Link".
LINKS = ["TipOverNext", "StuckNext", "WashAwayNext", "OverturnNext", "SweepAwayNext", "SinkNext", "OnFailed",
         "EventVisualsOnlyPath", "OnPressed"]


def relinked(node, link):
    """A copy of a template node whose links all lead to link, a key of the graph it joins."""
    node = json.loads(json.dumps(node))
    for member in ["SuccessNext"] + LINKS:
        if member in node:
            node[member] = link
    if "Event" in node:
        node["Event"] = "A"  # QueueEvent: a row every corpus database keeps
    for option in node.get("MenuOptions", []):
        if "NextNode" in option:
            option["NextNode"] = link
    for case in node.get("Cases", []):
        if "Link" in case:
            case["Link"] = link
    return node


def expression(rng, depth=0):
    if depth >= 3 or rng.random() < 0.25:
        return rng.choice([rng.randint(-50, 50), "Monday", "March", ":FerryToll", "@MareFound"])
    return rng.choice([
        ["Add", expression(rng, depth + 1), expression(rng, depth + 1)],
        ["And", ["Greater", ["CountItem", "B"], expression(rng, depth + 1)], ["IsPace", "Steady"]],
        ["Clamp", expression(rng, depth + 1), 0, 10],
        ["Not", ["IsGameState", "Travelling"]],
        ["GetCharacterStat", "Wayfinding", ["SelectCharacterRandom"]],
    ])


def graph(rng, count, includes, prefix):
    """A chain of count nodes ending in a Return, with an IncludeEvent node for each include; and its start key."""
    at = set(rng.sample(range(count - 1), len(includes)))
    pending = list(includes)
    keys = []
    for i in range(count):
        if i == count - 1:
            keys.append(f"Return#{prefix}end")
        elif i in at:
            keys.append(f"IncludeEvent#{prefix}{i}")
        else:
            keys.append(f"{rng.choice(MEMBERLESS + sorted(TEMPLATES))}#{prefix}{i}")
    nodes = {}
    for i, key in enumerate(keys):
        node = {"Next": keys[i + 1]} if i + 1 < count else {}
        kind = key.split("#", 1)[0]
        if kind in TEMPLATES:
            node = {**relinked(TEMPLATES[kind], keys[i + 1]), **node}
        if key.startswith("IncludeEvent#"):
            node["Event"] = pending.pop()
        nodes[key] = node
    return nodes, keys[0]


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--db", required=True)
    parser.add_argument("--corpus", required=True)
    parser.add_argument("--scripts", type=int, default=2000)
    parser.add_argument("--nodes", type=int, default=50)
    args = parser.parse_args()
    rng = random.Random(1848)

    include_count = max(2, args.scripts // 40)
    include_keys = [f"Include/Camp/{i:02}" for i in range(include_count)]
    event_keys = [f"Trail/{i:04}" for i in range(args.scripts)]
    rows = sorted(include_keys + event_keys, key=lambda k: k.encode())

    texts = {}
    for i, key in enumerate(include_keys):
        # Each include names the next one, the last none: chains two deep at most.
        inner = [include_keys[i + 1]] if i + 1 < include_count and i % 2 == 0 else []
        nodes, start = graph(rng, 10, inner, "i")
        texts[key] = json.dumps({"Quest": "LostMare", "Locals": {"Rest": 2, **TEMPLATE_LOCALS}, "Nodes": nodes,
                                 "StartNode": start})
    for key in event_keys:
        locals_ = {**TEMPLATE_LOCALS, "Toll": ":FerryToll"}
        for n in range(4):
            locals_[f"L{n}"] = ["Add", "$Toll", expression(rng)]
        nodes, start = graph(rng, args.nodes, rng.sample(include_keys, 2), "n")
        texts[key] = json.dumps({"Quest": "LostMare", "Title": f"EVT_{key}", "TriggerCondition": expression(rng),
                                 "IsImportantTalk": ["Equal", "@MareFound", 1], "Tags": ["A", "B"],
                                 "Locals": locals_, "Nodes": nodes, "StartNode": start}, indent=1)

    with open(SAMPLE, encoding="utf-8") as f:
        db = json.load(f)
    # The sample's own rows stay, as empty scripts: other tables of the sample name them.
    sample_rows = [k for k in db["GeneratedEventScripts"] if k not in texts]
    db["GeneratedEventScripts"] = {k: {} for k in rows + sample_rows}
    for key in sample_rows:
        texts[key] = "{}"
    rows = sorted(db["GeneratedEventScripts"], key=lambda k: k.encode())
    with open(args.db, "w", encoding="utf-8") as f:
        json.dump(db, f)
    with open(args.corpus, "wb") as f:
        for key in rows:
            f.write(texts[key].encode() + b"\0")
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
