#!/usr/bin/env python3
"""Writes a large event-script corpus for measuring the event loader, with the game database it needs.

    python3 make_event_corpus.py --db EventCorpusGameDB.json --corpus EventCorpus.bin [--scripts 2000] [--nodes 50]

The game database is the sample one with "GeneratedEventScripts" holding the corpus's rows: --scripts event scripts
("Trail/0000", ...) and one include script for every 40 of them ("Include/Camp/00", ...), which include each other
in a chain two deep. Each event script has --nodes nodes of the types whose members are read (the member-less types,
those of MEMBERS and IncludeEvent, two includes a script), linked in a chain, and compiles a trigger condition and five locals that
use locals, quest, global and date names. The corpus file holds every script's text in row order, each followed by a
NUL byte. The same seed gives the same corpus every time.
"""

from __future__ import annotations

import argparse
import json
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
SAMPLE = os.path.join(REPO, "Content", "DB", "GameDB.json")

MEMBERLESS = ["DisplayBlankPage", "SelectRoute", "SelectWaypoint", "RiverFerry", "RiverNextSection",
              "ShowRiverCrossFailureScreen", "DecorateNone", "DisplaySkillCheck", "ConsumeGravestone",
              "DevRerouteNode", "LocationReturn", "InventoryUnpackDiscard", "RevealWaypoints",
              "WaitForSpeechBubbles", "HideTimeTillRescue", "DebugQuestEventSelectMenu", "StartQuest",
              "DamageExposedSlots"]

# The members of the types that read some, for a node of each; "@END" stands for the graph's last node, "@LOCAL" for
# a local variable every corpus script has.
MEMBERS = {
    "RiverFord": {"SuccessNext": "@END", "TipOverNext": "@END", "StuckNext": "@END", "WashAwayNext": "@END",
                  "OverrideValue": "Stuck"},
    "RiverCaulk": {"SuccessNext": "@END", "OverturnNext": "@END", "SweepAwayNext": "@END", "SinkNext": "@END"},
    "RiverSelectTravelType": {"TravelType": "Caulk"},
    "RiverSetPelts": {"Value": ["Mul", ":FerryToll", 2]},
    "DecorateRiverCross": {"RiverCrossingDB": "A"},
    "DisplaySpeechBubble": {"Text": ["EVT_Bubble", ["Num0", 3]], "Style": "NormalLow", "Duration": 2},
    "SkillCheck": {"StatToCheck": "Wayfinding", "PartyMember": ["SelectCharacterRandom"], "Difficulty": "B"},
    "PartyAbandon": {"Reason": "Away", "Character": ["SelectCharacterRandom"]},
    "PartyRejoin": {"Character": ["SelectCharacterRandom"]},
    "AudioActionMusic": {"Action": "WG_MUSIC_GALLERY_Around_The_Campfire"},
    "AudioActionUI": {"Action": "Play_WG_UI_IG_Event_Fishing_Succeed"},
    "AudioActionSFX": {"Action": "Play_WG_SFX_Vellmark_Splash_Screen"},
    "AudioActionFoley": {"Action": "WG_FOL_SET_Surface_Mud"},
    "AudioActionAmbient": {"Action": "WG_AMB_WEATHER_SET_Rain_Light"},
    "GuidebookAchievementProgress": {"Achievement": "A", "SetType": "Add", "Value": 1},
    "UpdateRouteChallengeText": {"Description": "EVT_Goal", "ProgressText": "EVT_Progress"},
    "UpdateRouteChallengeStatus": {"Status": "Finished"},
    "UpdateScenarioStatus": {"Status": "Finished"},
    "DevDisplayDebugText": {"Text": "DBG_Note", "DisplayOnScreenTime": 4},
    "RaftBegin": {"VariableName": "@LOCAL", "ScoreVariableName": "@LOCAL", "Raft": "B"},
    "HuntingMinigame": {"PrimaryAnimalType": "A", "PrimaryAnimalSpawnRate": "A", "SecondaryAnimalSpawnRate": "B",
                        "PartyMember": ["SelectCharacterRandom"], "Weather": "A", "TimeOfDay": 8,
                        "MeatAquiredReturnVariable": "@LOCAL", "PeltsAquiredReturnVariable": "@LOCAL"},
    "ReportHuntingMinigameStats": {"MeatAddedToWagon": "$@LOCAL", "PeltsAddedToWagon": 2},
    "FishingMinigame": {"FishGroup": "B", "PartyMember": ["SelectCharacterRandom"], "MaxFish": 5,
                        "MeatAquiredReturnVariable": "@LOCAL", "ScoreReturnVariable": "@LOCAL"},
    "ReportFishingMinigameStats": {"MeatAddedToWagon": 3},
    "SetWeatherConfig": {"Profile": "B"},
    "SetSkyConfig": {"Profile": "A", "TransitionDuration": 2},
    "SetBrokenDown": {"State": "WagonWheel"},
    "DamageWagon": {"Type": "Exposed", "SlotCount": 1},
    "RepairWagon": {"Type": "Exposed", "SlotCount": 1},
    "RepairWagonUser": {"RepairByItem": "A"},
    "DamageInventory": {"Type": "Slot", "ScalePercent": 10, "ReturnItemCount": "@LOCAL"},
    "InventoryUnpack": {"Count": 2},
    "InventoryAutoPack": {"Item": "B"},
    "InventoryManualPack": {"AskUser": False},
    "UnlockScenario": {"Scenario": "A"},
    "SetScenarioScore": {"ScoreFunc": ["Add", "$@LOCAL", 1]},
    "QueueEvent": {"Event": "A"},
    "SetWagonGrease": {"Type": "Add", "Value": 5},
    "TutorialTask": {"Task": "TUT_Corpus"},
    "SpawnCollectableAnimal": {"AnimalType": "A"},
    "SetPartyHUDVisibility": {"Enabled": True},
    "AddSurvivors": {"Count": 1},
    "SetTradeDone": {"ItemSpent": 1, "CountSpent": 2},
    "UnlockCharacterClass": {"ToUnlock": "A"},
    "UnlockItem": {"ToUnlock": "A"},
    "UnlockWagon": {"ToUnlock": "A"},
    "UnlockEpitaphGroup": {"ToUnlock": "FrailMonument"},
    "AddQuestLog": {"Text": "QL_Corpus", "Type": "Normal"},
    "ModifyPreviousQuestLog": {"Text": "QL_Corpus", "Type": "TaskComplete"},
    "SetPace": {"Value": "Strenuous"},
    "SetRations": {"Value": "Filling"},
    "ConsumeFood": {"Amount": 2, "RationType": "Meager"},
    "SetOnChallengeButtonPressed": {"OnPressed": "@END"},
    "SetChallengeSuccessDisplay": {"SurvivorsCommited": 1, "SuccessChance": 50},
    "SetTimeTillRescue": {"Value": 24, "UpdateType": "Set"},
    "SetWaterLevel": {"Level": 2, "Duration": 6},
    "CompleteQuest": {},
    "SpawnDroppedItemVisual": {"Item": "A", "Position": "Bank"},
    "ModifyGoldFeverProgress": {"Value": 2},
    "SetGoldFeverChecksEnabled": {"Enabled": 1},
    "EventVisualSpawnOnlyBranch": {"EventVisualsOnlyPath": "@END"},
    "AddCommunityGoalProgress": {"CommunityProgress": 3, "PersonalProgress": 1},
    "FoundCryptid": {"Cryptid": "B"},
    "SetWagonVisibility": {"IsVisible": True},
    "ChangeTrait": {"Character": ["SelectCharacterRandom"], "OldTrait": "Athletic", "NewTrait": "Charming"},
    "SetTrait": {"Character": ["SelectCharacterRandom"], "Trait": "Brilliant"},
    "DeleteTrait": {"Character": ["SelectCharacterRandom"], "Trait": "Brilliant"},
    "FinishedResting": {"Character": ["SelectCharacterRandom"]},
    "ApplyTraitEffect": {"Character": ["SelectCharacterRandom"], "Trait": "Athletic"},
}
TYPES = MEMBERLESS + sorted(MEMBERS)


def members(kind, end):
    text = json.dumps(MEMBERS.get(kind, {})).replace("@END", end).replace("@LOCAL", "Catch")
    return json.loads(text)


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
            keys.append(f"{rng.choice(TYPES)}#{prefix}{i}")
    nodes = {}
    for i, key in enumerate(keys):
        node = members(key.split("#")[0], keys[-1])
        if i + 1 < count:
            node["Next"] = keys[i + 1]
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
        texts[key] = json.dumps({"Quest": "LostMare", "Locals": {"Rest": 2, "Catch": 0}, "Nodes": nodes, "StartNode": start})
    for key in event_keys:
        locals_ = {"Toll": ":FerryToll", "Catch": 0}
        for n in range(4):
            locals_[f"L{n}"] = ["Add", "$Toll", expression(rng)]
        nodes, start = graph(rng, args.nodes, rng.sample(include_keys, 2), "n")
        texts[key] = json.dumps({"Quest": "LostMare", "Title": f"EVT_{key}", "TriggerCondition": expression(rng),
                                 "IsImportantTalk": ["Equal", "@MareFound", 1], "Tags": ["A", "B"],
                                 "Locals": locals_, "Nodes": nodes, "StartNode": start}, indent=1)

    with open(SAMPLE, encoding="utf-8") as f:
        db = json.load(f)
    # Rows "A" and "B" stay: other tables of the sample name them.
    db["GeneratedEventScripts"] = {k: {} for k in rows + ["A", "B"]}
    texts["A"] = "{}"
    texts["B"] = "{}"
    rows = sorted(db["GeneratedEventScripts"], key=lambda k: k.encode())
    with open(args.db, "w", encoding="utf-8") as f:
        json.dump(db, f)
    with open(args.corpus, "wb") as f:
        for key in rows:
            f.write(texts[key].encode() + b"\0")
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
