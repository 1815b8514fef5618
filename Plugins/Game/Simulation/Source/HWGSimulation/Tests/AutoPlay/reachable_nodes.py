"""Prints, one a line and sorted, the keys of the nodes of an event script reachable from its start node.

An independent walk of the script file itself: every node's Next, the menu options' NextNode and the links of the
branching node types, as the event tester counts them.
"""
import json
import sys

BRANCHES = {
    "IfElse": ["SuccessNext"],
    "RiverFord": ["SuccessNext", "TipOverNext", "StuckNext", "WashAwayNext"],
    "RiverCaulk": ["SuccessNext", "OverturnNext", "SweepAwayNext", "SinkNext"],
    "SkillCheck": ["OnFailed"],
    "SetOnChallengeButtonPressed": ["OnPressed"],
    "EventVisualSpawnOnlyBranch": ["EventVisualsOnlyPath"],
}


def main(path):
    with open(path, encoding="utf-8") as handle:
        script = json.load(handle)
    nodes = script["Nodes"]
    seen, stack = set(), [script["StartNode"]]
    while stack:
        key = stack.pop()
        if not key or key in seen or key not in nodes:
            continue
        seen.add(key)
        node = nodes[key]
        kind = key.split("#")[0]
        links = [node.get("Next")]
        links += [option.get("NextNode") for option in node.get("MenuOptions", [])] if kind == "MenuSelect" else []
        links += [node.get(member) for member in BRANCHES.get(kind, [])]
        stack.extend(link for link in links if link)
    for key in sorted(seen):
        print(key)


if __name__ == "__main__":
    main(sys.argv[1])
