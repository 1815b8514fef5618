"""The generator's event string table: each key the event scripts name gets its declared text once, where it is first
named (plain, formatted [key, args...] and styled {"String": key} texts alike, scripts in path order); a key
without a text and a text no script names stop the generator. Python's csv reads the table back."""

import csv
import io
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Schema", "GameDB"))
import generate_queries  # noqa: E402

SCRIPTS = {
    "Ford.json": {"Title": "EVT_Ford_Title", "Nodes": {
        "DisplayPage#a": {"Text": ["EVT_Ford_Call", ["Num0", "$Catch"]], "CustomNextText": "EVT_Ford_On"},
        "MenuSelect#b": {"Text": {"String": "EVT_Ford_Ask", "Italics": True},
                         "MenuOptions": [{"Text": "EVT_Ford_On", "NextNode": "DisplayPage#a"}]},
        "AddQuestLog#c": {"Text": "QL_Ford", "Sound": "Play_Splash"}}},
    "Include/Camp.json": {"Nodes": {"DevDisplayDebugText#d": {"Text": "DBG_Camp"}}},
}
TEXTS = {"EVT_Ford_Title": "The Ford", "EVT_Ford_Call": "{Num0} fish, and dry feet", "EVT_Ford_On": "Wade on",
         "EVT_Ford_Ask": "Cross here?", "QL_Ford": "Cross the ford.", "DBG_Camp": "Debug: camp"}
EXPECTED = [
    ["EVT_Ford_Title", "The Ford", "Events/Ford.json Title"],
    ["EVT_Ford_Call", "{Num0} fish, and dry feet", "Events/Ford.json Text"],
    ["EVT_Ford_On", "Wade on", "Events/Ford.json CustomNextText"],
    ["EVT_Ford_Ask", "Cross here?", "Events/Ford.json Text"],
    ["QL_Ford", "Cross the ford.", "Events/Ford.json Text"],
    ["DBG_Camp", "Debug: camp", "Events/Include/Camp.json Text"],
]


def table(texts, events):
    rows = [("EventStringTable", key, text) for key, text in texts.items()]
    return generate_queries.gen_event_string_table(rows, events)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as events:
        for name, script in SCRIPTS.items():
            os.makedirs(os.path.dirname(os.path.join(events, name)), exist_ok=True)
            with open(os.path.join(events, name), "w") as f:
                json.dump(script, f)
        rows = list(csv.reader(io.StringIO(table(TEXTS, events))))
        if rows != [["Key", "SourceString", "Comment"]] + EXPECTED:
            failures.append("table: %s" % rows)
        cases = [
            ("a key without a text", {k: v for k, v in TEXTS.items() if k != "EVT_Ford_Ask"},
             'Events/Ford.json Text names "EVT_Ford_Ask", which has no sample text'),
            ("a text no script names", dict(TEXTS, EVT_Gone_Title="Gone"),
             "no event script names: EVT_Gone_Title"),
        ]
        for what, texts, message in cases:
            try:
                table(texts, events)
                failures.append("%s: no error" % what)
            except generate_queries.LookupError_ as error:
                if message not in str(error):
                    failures.append("%s: %s" % (what, error))
        try:
            generate_queries.gen_event_string_table([("Elsewhere", "EVT_Ford_Title", "x")], events)
            failures.append("an unknown string table: no error")
        except generate_queries.LookupError_:
            pass
    if failures:
        print("\n".join(failures))
        return 1
    print("event string table: 6 keys in script order, missing and unused texts refused")
    return 0


if __name__ == "__main__":
    sys.exit(main())
