#!/usr/bin/env python3
"""Writes a large step-tracker database for the load benchmark: the sample's tables with LANDMARKS landmarks chained
in a trail, every Next naming the row after it (a forward reference), names from the key order, and as many
dilemmas and results.

    python3 make_large_step_tracker_db.py --landmarks 2000 --out FILE
"""
import argparse
import json

KEY_ORDER = "##\\KeyOrder\\##"
parser = argparse.ArgumentParser()
parser.add_argument("--landmarks", type=int, default=2000)
parser.add_argument("--out", required=True)
args = parser.parse_args()
count = args.landmarks

landmarks = {KEY_ORDER: ["Name"]}
for index in range(count):
    last = index == count - 1
    landmarks[f"Stop\\#{index:05d}"] = {
        "Zoom": index % 4, "Type": ["Settlement", "Landmark", "River", "NaturalFeature", "RelayStation"][index % 5],
        "State": f"State_{index % 7}", "LongTitle": f"Long_{index}", "ShortTitle": f"Short_{index}",
        "ThreeLetterTitle": f"Abbr_{index}", "Icon": f"Icon_{index % 9}", "Trivia": f"Trivia_{index}",
        "Next": f"Stop\\#{index if last else index + 1:05d}", "Distance": 0 if last else 1.25 + index % 10,
        "Leg": f"Leg{index % 20}", "GuidebookAchievement": f"Guidebook_{index}" if index % 3 == 0 else "",
        "GalleryTokens": index % 5}
legs = {KEY_ORDER: ["Name"], **{f"Leg{i}": {"Title": f"LegTitle_{i}", "LegType": "GreatPlains"} for i in range(20)}}
conditions = {KEY_ORDER: ["Name"], **{f"Cond{i}": {"Category": ["Emigrant", "Oxen", "Wagon"][i % 3],
                                                   "Title": f"CondTitle_{i}", "GoalType": "Distance", "Goal": 5 + i,
                                                   "Type": "Negative"} for i in range(count // 10)}}
dilemmas = {KEY_ORDER: ["Name"], **{f"Dilema{i}": {"Priority": i % 6, "Title": f"DTitle_{i}", "OptionA": "A",
                                                   "OptionB": "B"} for i in range(count // 10)}}
results = {KEY_ORDER: ["Dilema", "ForOption", "Condition"]}
for i in range(count // 10):
    for option in ("OptionA", "OptionB"):
        results[f"Dilema{i}#{option}#Cond{(i * 7) % (count // 10)}"] = {"ChanceWeight": 1 + i % 4, "Description": "d"}
db = {"Dilemas": dilemmas, "DilemaConditions": conditions, "Legs": legs, "DilemaResults": results,
      "Landmarks": landmarks, "Trails": {"Main": {"Index": 0, "Start": "Stop\\#00000"}}}
with open(args.out, "w", encoding="utf-8") as out:
    json.dump(db, out, indent=1)
