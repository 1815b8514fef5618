#!/usr/bin/env python3
"""Runs `trekwood check` on copies of the sample content, each damaged in one way (or two), and checks the exit code,
the fault's line, that it is said once, that the faults come after everything on standard output, one line each, and
that the closing line counts them; then on inputs that are not there or cannot be read, whose reason is on standard
error alone.

    damaged_content.py --program PATH --content PATH
"""

from __future__ import annotations

import argparse
import json
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile


def write(path: str, text: str) -> None:
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def replace_in(path: str, old: str, new: str) -> None:
    with open(path, encoding="utf-8") as src:
        text = src.read()
    assert old in text, f"{old!r} not in {path}"
    write(path, text.replace(old, new, 1))


def many_legs(root: str, shared_prefix: bool) -> None:
    """Replaces "Legs" with 200,000 rows: "B" and then "A" repeated, or "SharedPrefixLeg_%06d" after "A" and "B"
    (keys alike in length and first bytes); the sample's references name "A" and "B"."""
    path = os.path.join(root, "DB", "GameDB.json")
    with open(path, encoding="utf-8") as src:
        db = json.load(src)
    row = '{"VisualLink": "", "Start": "A", "End": "A", "NextLeg": "A"}'
    keys = ["A", "B"] + [f"SharedPrefixLeg_{i * 7919 % 199998:06d}" for i in range(199998)] if shared_prefix \
        else ["B"] + ["A"] * 199999
    legs = "{" + ", ".join(f'"{key}": {row}' for key in keys) + "}"
    write(path, "{" + ", ".join(f"{json.dumps(name)}: {legs if name == 'Legs' else json.dumps(value)}"
                                for name, value in db.items()) + "}")


def two_banks_with_one_guid_action(root: str) -> None:
    """The footsteps bank names its play action by a GUID text, and a copy of it under another bank id does too."""
    bank = os.path.join(root, "aumbra", "footsteps.aumbrabnk")
    replace_in(bank, '"id": "play_footstep",', '"id": "{c169bdcc-84c6-492d-82f3-582723484cc4}",')
    copy = os.path.join(root, "aumbra", "footsteps_again.aumbrabnk")
    shutil.copy(bank, copy)
    replace_in(copy, '"bank_id": "footsteps"', '"bank_id": "footsteps_again"')


def broken_containers(root: str) -> None:
    """The containers demo loses a blend item's id, names a timeline item that does not exist and puts a segment's
    exit cue on its entry cue."""
    path = os.path.join(root, "aumbra", "containers_demo.aumbrabnk")
    with open(path, encoding="utf-8") as src:
        bank = json.load(src)
    for item in bank[1]["containers"]:
        settings = item["properties"]
        if item["id"] == "blend_intensity":
            del settings["segments"][1]["id"]
        elif item["id"] == "timeline_clicks":
            settings["segments"][1]["id"] = "sound_gone"
        elif item["id"] == "segment_clicks":
            settings["post_exit_cue"] = 0
    write(path, json.dumps(bank))


def broken_playlist(root: str) -> None:
    """The music demo's playlist gets a mode outside the table and loses the order its selector needs."""
    path = os.path.join(root, "aumbra", "music_demo.aumbrabnk")
    with open(path, encoding="utf-8") as src:
        bank = json.load(src)
    for item in bank[1]["containers"]:
        if item["id"] == "playlist_tones":
            item["properties"]["transition_type"] = "no_such_mode"
            del item["properties"]["step_mode_7tpg3g"]
    write(path, json.dumps(bank))


def base_cycle(root: str) -> None:
    """Adds two sounds to the footsteps bank whose base descriptions name each other."""
    path = os.path.join(root, "aumbra", "footsteps.aumbrabnk")
    with open(path, encoding="utf-8") as src:
        bank = json.load(src)
    for name, base in (("loop_a", "loop_b"), ("loop_b", "loop_a")):
        bank[1]["containers"].append({"id": name, "type": "sound", "parent": base,
                                      "source": {"id": "media_step_grass"}, "properties": {}})
    write(path, json.dumps(bank, indent=1))


def add_scripts(root: str, scripts: dict) -> None:
    """Adds rows to GeneratedEventScripts and writes their files (key -> JSON text)."""
    path = os.path.join(root, "DB", "GameDB.json")
    with open(path, encoding="utf-8") as src:
        db = json.load(src)
    for key, text in scripts.items():
        db["GeneratedEventScripts"][key] = {}
        os.makedirs(os.path.dirname(os.path.join(root, "Events", key)), exist_ok=True)
        write(os.path.join(root, "Events", key + ".json"), text)
    write(path, json.dumps(db))


def doubling_includes(root: str) -> None:
    """24 include scripts, each splicing the next one twice: 2^24 copies of the last, from a few kilobytes."""
    chain = {}
    for link in range(24):
        nxt = f"Include/Chain{link + 1:02d}"
        chain[f"Include/Chain{link:02d}"] = json.dumps(
            {"Nodes": {"IncludeEvent#a": {"Event": nxt, "Next": "IncludeEvent#b"}, "IncludeEvent#b": {"Event": nxt}},
             "StartNode": "IncludeEvent#a"})
    chain["Include/Chain24"] = '{"Nodes": {"Return": {}}, "StartNode": "Return"}'
    add_scripts(root, chain)


def add_script_row(root: str, key: str) -> None:
    """The database names one more script, by a key that is no file of the content's Events folder."""
    path = os.path.join(root, "DB", "GameDB.json")
    with open(path, encoding="utf-8") as src:
        db = json.load(src)
    db["GeneratedEventScripts"][key] = {}
    write(path, json.dumps(db))


def edit_db(root: str, edit) -> None:
    """Reads the content's database with Python's json, lets edit(db) change it, and writes it back."""
    path = os.path.join(root, "DB", "GameDB.json")
    with open(path, encoding="utf-8") as src:
        db = json.load(src)
    edit(db)
    write(path, json.dumps(db))


def tbl(root: str) -> str:
    return os.path.join(root, "StringTables", "Game.tbl")


LIST_LINE = '"DBStringTable" "DBStringTable" "StringTables/DBStringTable.csv"'

# (name, damage(root), extra arguments, exit code, a fault's line (None: the run passes)[, more]); more is a dict:
# "said", how many fault lines match it (default 1); "lines", more lines each said once; "faults", how many faults
# the closing line counts (default: unchecked); "shown", lines of the report before the faults, each said once;
# "unshown", lines no line of the report may match; "play", (exit code, message) of the same content under `trekwood
# play`, whose start-up stops at the first failure (or whose journey sticks).
CASES = [
    ("sample", lambda root: None, [], 0, None),
    # Key shapes that once made the load quadratic (minutes for these): they load like any other.
    ("200,000 legs of one key", lambda root: many_legs(root, False), [], 0, None),
    ("200,000 legs of shared-prefix keys", lambda root: many_legs(root, True), [], 0, None),
    ("empty database", lambda root: write(os.path.join(root, "DB", "GameDB.json"), ""), [], 1,
     r"^trekwood: check: Failure to load game database: .*/DB/GameDB\.json is empty$"),
    ("database JSON error", lambda root: write(os.path.join(root, "DB", "GameDB.json"), '{\n  "Legs": [1,\n'), [], 1,
     r"^trekwood: check: .*/DB/GameDB\.json: Failure to load game database: JSON parse error at line 3, column 1 "
     r"\(offset 16\): "),
    ("database missing a table", lambda root: write(os.path.join(root, "DB", "GameDB.json"), '{"Cryptids": {}}'), [],
     1, r'^trekwood: check: .*/DB/GameDB\.json: Failure to load game database: table "AchievementNotificationGroups": '
     r'missing table$'),
    ("string table does not import",
     lambda root: write(os.path.join(root, "StringTables", "DBStringTable.csv"), "Key,Comment\nA,b\n"), [], 1,
     r"^trekwood: check: .*/StringTables/Game\.tbl line 3: table 'DBStringTable' registered empty: ",
     {"lines": [r"^trekwood: check: .*/StringTables/Game\.tbl: DBStringTable holds no entries, in which (\d+) of the "
                r"game database's texts are looked up \(\d+ have no text\)$"], "faults": 2}),
    ("an emptied database table", lambda root: write(os.path.join(root, "StringTables", "DBStringTable.csv"), ""),
     [], 1, r"^trekwood: check: .*/StringTables/Game\.tbl: DBStringTable holds no entries, in which "),
    # A table that holds entries, but not the texts: each text is named, with where it is used and where looked up.
    ("a database table without the texts",
     lambda root: write(os.path.join(root, "StringTables", "DBStringTable.csv"), "Key,SourceString\nUnused,text\n"),
     [], 1, r'^trekwood: check: .*/DB/GameDB\.json: table "Items", row "WormBait", column "Name": the text "WormBait" has no '
     r"entry in DBStringTable or ST_StepTracker$", {"faults": 68}),
    # The fallback table gone: a key the database table lacks is looked up in both, and the missing one is named.
    ("no fallback table and a key the database table lacks",
     lambda root: [replace_in(tbl(root), '"ST_StepTracker" "ST_StepTracker" "StringTables/ST_StepTracker.csv"', ""),
                   replace_in(os.path.join(root, "StringTables", "DBStringTable.csv"), "\nWormBait,", "\nWormBaitGone,")],
     [], 1, r'^trekwood: check: .*/DB/GameDB\.json: table "Items", row "WormBait", column "Name": the text "WormBait" has no '
     r"entry in DBStringTable or ST_StepTracker \(not registered\)$",
     {"lines": [r"^trekwood: check: .*/StringTables/Game\.tbl: ST_StepTracker is registered by no list file, in which "
                r"\d+ of the game database's texts are looked up when DBStringTable has none$"]}),
    ("no event table", lambda root: replace_in(tbl(root), '"EventStringTable" "EventStringTable" '
                                               '"StringTables/EventStringTable.csv"', ""),
     [], 1, r"^trekwood: check: .*/StringTables/Game\.tbl: EventStringTable is registered by no list file, in which "
     r"(\d+) of the event scripts' texts are looked up \(\1 have no text\)$", {"faults": 1}),
    ("an event title without a text",
     lambda root: replace_in(os.path.join(root, "StringTables", "EventStringTable.csv"), "\nEVT_LanternFork_Title,",
                             "\nEVT_LanternFork_TitleGone,"),
     [], 1, r'^trekwood: check: .*/Events/LanternFork\.json: "Title": the text "EVT_LanternFork_Title" has no entry '
     r"in EventStringTable$", {"faults": 1}),
    ("a predefined epitaph's phrase without a text",
     lambda root: replace_in(os.path.join(root, "StringTables", "ST_Epitaph_Predefined.csv"), "\nEPI_Predefined_Phrase,",
                             "\nEPI_Predefined_PhraseGone,"),
     [], 1, r'^trekwood: check: .*/DB/GameDB\.json: table "PredefinedEpitaphs", row "\w+", column "PhraseKey": the text '
     r'"EPI_Predefined_Phrase" has no entry in ST_Epitaph_Predefined$', {"faults": 1}),
    ("no epitaph heading table, and gravestones allowed", lambda root: [
        replace_in(tbl(root), '"ST_Epitaph_Heading" "ST_Epitaph_Heading" "StringTables/ST_Epitaph_Heading.csv"', ""),
        edit_db(root, lambda db: db["Scenarios"]["WillowRun"].update(AllowGravestones=1))],
     [], 1, r"^trekwood: check: .*/StringTables/Game\.tbl: ST_Epitaph_Heading, whose texts a gravestone offers, is "
     r"registered by no list file \(a scenario allows gravestones\)$", {"faults": 1}),
    ("list names a missing file",
     lambda root: replace_in(tbl(root), "StringTables/DBStringTable.csv", "StringTables/Absent.csv"), [], 1,
     r"^trekwood: check: .*/Game\.tbl line 3: table 'DBStringTable' registered empty: cannot open '.*Absent\.csv'"),
    ("list names a file outside the content",
     lambda root: replace_in(tbl(root), "StringTables/DBStringTable.csv", "../DBStringTable.csv"), [], 1,
     r"^trekwood: check: .*/Game\.tbl line 3: the source path '\.\./DBStringTable\.csv' of table 'DBStringTable' .*"
     r"leaves the content folder; not registered$",
     {"lines": [r"^trekwood: check: .*/Game\.tbl: DBStringTable is registered by no list file, in which "]}),
    ("no list file", lambda root: os.remove(tbl(root)), [], 1, r"^trekwood: check: .*/StringTables/: no list file "
     r"\(\*\.tbl\)$"),
    # Texts whose tables are not there would all read the missing-entry text in the game.
    ("no StringTables folder", lambda root: shutil.rmtree(os.path.join(root, "StringTables")), [], 1,
     r"^trekwood: check: .*/StringTables \(no such folder\): DBStringTable is registered by no list file, in which "
     r"(\d+) of the game database's texts are looked up \(\1 have no text\)$",
     {"lines": [r": ST_StepTracker is registered by no list file, in which \d+ of the game database's texts are looked "
                r"up when DBStringTable has none$", r": EventStringTable is registered by no list file, in which ",
                r": ST_Epitaph_Predefined is registered by no list file, in which "]}),
    ("the list leaves out the database table", lambda root: replace_in(tbl(root), LIST_LINE, ""), [], 1,
     r"^trekwood: check: .*/StringTables/Game\.tbl: DBStringTable is registered by no list file, in which \d+ of the "
     r"game database's texts are looked up \(\d+ have no text\)$", {"faults": 1}),
    # Numbers beyond a float's range load as infinity: every one is named, the written number with it.
    ("database numbers beyond a float", lambda root: [
        replace_in(os.path.join(root, "DB", "GameDB.json"), '"MaxSpeedMPH": 2.5', '"MaxSpeedMPH": 1e39'),
        replace_in(os.path.join(root, "DB", "GameDB.json"), '"WagonWearSteady": 0.5', '"WagonWearSteady": -4e38')],
     [], 1, r'^trekwood: check: .*/DB/GameDB\.json: table "Paces", row "Steady", column "MaxSpeedMPH": 1e\+39 is beyond '
     r"the range of a float and loads as infinity$",
     {"lines": [r'^trekwood: check: .*/DB/GameDB\.json: table "Regions", row "Greywold", column "WagonWearSteady": '
                r"-4e\+38 is beyond the range of a float and loads as minus infinity$"], "faults": 2}),
    ("a step-tracker distance beyond a float",
     lambda root: replace_in(os.path.join(root, "DBStepTracker", "StepTrackerDB.json"), '"Goal": 7.5', '"Goal": 1e39'),
     [], 1, r'^trekwood: check: step-tracker database .*StepTrackerDB\.json: table "DilemaConditions", row "LooseWheel", '
     r'column "Goal": 1e39 is beyond the range of a float and loads as infinity$'),
    # Dates no month has: the winter day of every year, a scenario's start in its own year (1848 is a leap year).
    ("a winter day and a start day no month has", lambda root: edit_db(root, lambda db: [
        db["Globals"].update(WinterMonth="December", WinterDay=60),
        db["Scenarios"]["WillowRun"].update(StartMonth="February", StartDay=30)]),
     [], 1, r'^trekwood: check: .*/DB/GameDB\.json: table "Globals", column "WinterDay": 60 is no day of December \(it '
     r'has 31 days\)$', {"lines": [r'^trekwood: check: .*/DB/GameDB\.json: table "Scenarios", row "WillowRun", column '
                                   r'"StartDay": 30 is no day of February 1848 \(it has 29 days\)$'], "faults": 2}),
    ("a winter on the last day of February", lambda root: edit_db(
        root, lambda db: db["Globals"].update(WinterMonth="February", WinterDay=29)), [], 0, None),
    # Faults of different steps are all named, each once.
    ("a database number beyond a float and no setup bank", lambda root: [
        replace_in(os.path.join(root, "DB", "GameDB.json"), '"MaxSpeedMPH": 2.5', '"MaxSpeedMPH": 1e39'),
        os.remove(os.path.join(root, "aumbra", "setup.aumbrabnk"))],
     [], 1, r'^trekwood: check: .*/DB/GameDB\.json: table "Paces", row "Steady", column "MaxSpeedMPH": 1e\+39 ',
     {"lines": [r"^trekwood: check: sound banks: setup\.aumbrabnk not found in "], "faults": 2}),
    ("sound bank of an unknown format",
     lambda root: replace_in(os.path.join(root, "aumbra", "setup.aumbrabnk"), '"1.25"', '"9.0"'), [], 1,
     r"^trekwood: check: sound bank setup\.aumbrabnk: cannot be loaded: UnsupportedVersion \(0x800d0003\)$",
     {"faults": 1}),
    ("a reverb with a line count the network cannot have",
     lambda root: replace_in(os.path.join(root, "aumbra", "setup.aumbrabnk"), '"line_count_akx9sd6": 4', '"line_count_akx9sd6": 7'),
     [], 1, r"^trekwood: check: sound effects: effect reverb_forest: line count 7 is not 2 to 4: no late reverb$"),
    ("no setup bank", lambda root: os.remove(os.path.join(root, "aumbra", "setup.aumbrabnk")), [], 1,
     r"^trekwood: check: sound banks: setup\.aumbrabnk not found in "),
    # Once a bank names an action by its GUID text, every action of the game must be in the banks.
    ("a bank naming one action by GUID",
     lambda root: replace_in(os.path.join(root, "aumbra", "footsteps.aumbrabnk"), '"id": "play_footstep",',
                             '"id": "{c169bdcc-84c6-492d-82f3-582723484cc4}",'), [], 1,
     r"^trekwood: check: sound actions: 444 of 445 are in no sound bank, the first Ambient 0 WG_AMB_PAD_Env_Set_Amber_Springs "
     r"\{60e8bf20-cec6-4e3a-8a42-95fdeee555ea\}$"),
    ("two banks with the same action GUID", two_banks_with_one_guid_action, [], 1,
     r"^trekwood: check: sound action Sfx 3 Stop_WG_SFX_Vellmark_Splash_Screen \{c169bdcc-84c6-492d-82f3-582723484cc4\}: "
     r"in 2 sound banks, where one must have it$"),
    ("sound objects whose bases form a cycle", base_cycle, [], 1,
     r"^trekwood: check: sound objects: the base descriptions of loop_b form a cycle: loop_b -> loop_a -> loop_b$",
     {"lines": [r"^trekwood: check: sound objects: the base descriptions of loop_a form a cycle: "], "faults": 2}),
    ("containers with faults", broken_containers, [], 1,
     r"^trekwood: check: sound objects: segment segment_clicks: no exit cue after its entry cue, so it plays one pass$",
     {"lines": [r"^trekwood: check: sound objects: timeline timeline_clicks: child sound_gone does not exist$",
                r"^trekwood: check: sound objects: blend blend_intensity: item \d+ has no id$"], "faults": 3}),
    ("a playlist of an unknown mode without a selector", broken_playlist, [], 1,
     r"^trekwood: check: sound objects: playlist playlist_tones: mode 0x[0-9a-f]{8} is not a playlist mode, so it "
     r"plays nothing$", {"lines": [r"^trekwood: check: sound objects: playlist playlist_tones: its settings make no "
                                   r"selector, so it plays nothing$"], "faults": 2}),
    ("a music switch container without rules",
     lambda root: replace_in(os.path.join(root, "aumbra", "music_demo.aumbrabnk"), '"rules_dgsjf53": [', '"rules_dgsjf53": [], "unused": ['),
     [], 1, r"^trekwood: check: sound objects: music switch container music_by_state: no transition rules$"),
    ("media file unlike its description",
     lambda root: replace_in(os.path.join(root, "aumbra", "footsteps.aumbrabnk"), '"total_sample": 2205', '"total_sample": 2206'),
     [], 1, r"^trekwood: check: sound objects: media media_step_grass: media/step_grass\.wav has 1 channels at 22050 Hz, "
     r"2205 frames; the description says 1, 22050, 2206$"),
    ("a bus that is its own output bus",
     lambda root: replace_in(os.path.join(root, "aumbra", "setup.aumbrabnk"), '"label": "Tone",\n\t\t\t\t"type": "bus",\n'
                             '\t\t\t\t"parent": "bus_master"', '"label": "Tone",\n\t\t\t\t"type": "bus",\n\t\t\t\t"parent": "bus_tone"'),
     [], 1, r"^trekwood: check: sound scene: bus \"Tone\" is its own ancestor \(its output bus \"Tone\" leads back to it\): "
     r"its sound never reaches the master$"),
    ("a bus volume under a property buses never read",
     lambda root: replace_in(os.path.join(root, "aumbra", "setup.aumbrabnk"), '"gain_factor_bzpqpy9": -6', '"gain": -6'),
     [], 1, r"^trekwood: check: sound scene: mix bus bus_ambience sets gain \(0xd0952d00\), which a mix bus never reads$"),
    # The steps that read the scripts say they did not check them, rather than what they would have found.
    ("event script not JSON", lambda root: write(os.path.join(root, "Events", "B.json"), '['), [], 1,
     r"^trekwood: check: .*/Events/B\.json: Failure to load event:B: Json parse error in event database at ",
     {"faults": 1, "shown": [r"^Event texts: not checked \(the event scripts did not load\)$",
                             r"^Game instance: not checked \(the event scripts did not load\)$",
                             r"^Database texts: \d+ keys, 0 without an entry"],
      "unshown": [r"^Event texts: \d+ keys"]}),
    # A journey that cannot begin: the start year outside what a run's date holds, or one in which no route leaves
    # the start location.
    ("a start year no route is open in",
     lambda root: edit_db(root, lambda db: db["Scenarios"]["WillowRun"].update(StartYear=1901)), [], 1,
     r'^trekwood: check: .*/DB/GameDB\.json: table "Scenarios", row "WillowRun", column "StartYear": no route leaves '
     r"the start location Emberfield open in 1901 \(EmberfieldToCopperford: 1800 to 1900\): the journey cannot "
     r"begin$", {"faults": 1, "play": (4, r"^trekwood: play \(seed 1\): no progress in \d+ frames: state "
                                         r"\w+, waiting for a route: none leaves Emberfield open in 1901$")}),
    ("a start year below the range",
     lambda root: edit_db(root, lambda db: db["Scenarios"]["WillowRun"].update(StartYear=-4)), [], 1,
     r'^trekwood: check: .*/DB/GameDB\.json: table "Scenarios", row "WillowRun", column "StartYear": -4 is out of '
     r"range \(1800 to 9999\); the run would start in 1800$", {"faults": 1}),
    ("a start year above the range",
     lambda root: edit_db(root, lambda db: db["Scenarios"]["WillowRun"].update(StartYear=10000)), [], 1,
     r'^trekwood: check: .*/DB/GameDB\.json: table "Scenarios", row "WillowRun", column "StartYear": 10000 is out of '
     r"range \(1800 to 9999\)$", {"faults": 2, "lines": [r": no route leaves the start location Emberfield open in "
                                                        r"10000 "]}),
    ("a database text whose entry is empty",
     lambda root: replace_in(os.path.join(root, "StringTables", "DBStringTable.csv"), "\nPrairie,Prairie,",
                             "\nPrairie,,"), [], 1,
     r'^trekwood: check: .*/DB/GameDB\.json: table "Wagons", row "Prairie", column "Name": the text "Prairie" has an '
     r"empty entry in DBStringTable$",
     {"faults": 1, "shown": [r"^Database texts: \d+ keys, 0 without an entry in DBStringTable or ST_StepTracker, 1 "
                             r"with an empty text, 0 empty keys$"]}),
    # One broken particle asset is one fault; the assets that refer to it say so beside it.
    ("a broken particle asset others refer to",
     lambda root: write(os.path.join(root, "UIParticles", "Sparks.json"), "garbage"), [], 1,
     r"^trekwood: check: .*/UIParticles/Sparks\.json: offset 0: Invalid value\.$",
     {"faults": 1, "shown": [r"^UI particles: 3 of \d+ files do not load$",
                             r"^  UIParticles/Campfire\.effect\.json: not loaded: it refers to UIParticles/Sparks\.json, "
                             r"which does not load$",
                             r"^  UIParticles/Embers\.json: not loaded: it refers to UIParticles/Sparks\.json, which "
                             r"does not load$"]}),
    # The loader's reason, and every unreadable include and script once, where start-up stops at the first.
    ("missing include script", lambda root: os.remove(os.path.join(root, "Events", "Include", "CampfireSong.json")),
     [], 1, r"\.json: Failure to load event:[A-Za-z/]+: Include Event not supplied: Include/CampfireSong$",
     {"said": 2, "lines": [r"^trekwood: check: Failure to load include:Include/CampfireSong: Cannot read "
                           r".*/Events/Include/CampfireSong\.json$"], "faults": 3,
      "play": (3, r"^Cannot read .*/Events/Include/CampfireSong\.json$")}),
    ("two missing scripts",
     lambda root: [os.remove(os.path.join(root, "Events", key + ".json")) for key in ("A", "SunupTally")], [], 1,
     r"^trekwood: check: Failure to load event:SunupTally: Cannot read .*/Events/SunupTally\.json$",
     {"lines": [r"^trekwood: check: Failure to load event:A: Cannot read .*/Events/A\.json$"], "faults": 2,
      "play": (3, r"^Cannot read .*/Events/A\.json$")}),
    ("a script key that is no safe path", lambda root: add_script_row(root, "../../etc/passwd"), [], 1,
     r"^trekwood: check: Failure to load event:\.\./\.\./etc/passwd: The script key is not a safe file path$",
     {"play": (3, r"^The script key is not a safe file path$")}),
    ("no Events folder", lambda root: shutil.rmtree(os.path.join(root, "Events")), [], 1,
     r"^trekwood: check: Event scripts: no Events folder in .*, and the game database names 25 scripts: the game would "
     r"stop at start-up, loading its first$", {"play": (3, r"^Cannot read .*/Events/A\.json$")}),
    # The first ten links fail as events of their own (the eleventh splices 49,148 nodes); none is held whole.
    ("includes that double at every link", doubling_includes, [], 1,
     r": Include Event expansion passes 65536 nodes or 1048576 function code words, at Include/Chain\d\d "
     r"\(\d+ includes spliced\)$", {"said": 10, "faults": 10,
                                    "lines": [r"/Events/Include/Chain00\.json: Failure to load event:Include/Chain00: "],
     "play": (3, r"^Include Event expansion passes 65536 nodes or 1048576 function code words, at Include/Chain\d\d")}),
    ("a long shape in the database",
     lambda root: replace_in(os.path.join(root, "DB", "GameDB.json"), '"Shape": "', '"Shape": "' + "Q" * 70000), [], 1,
     r'^trekwood: check: .*/DB/GameDB\.json: Failure to load game database: table "[A-Za-z]+", row "[^"]+", column "Shape": "Q{256}"\.\.\. '
     r'\(700\d\d bytes\) is no shape pattern$'),
    ("step-tracker database missing a table",
     lambda root: write(os.path.join(root, "DBStepTracker", "StepTrackerDB.json"), '{"Dilemas": {}}'), [], 1,
     r"^trekwood: check: step-tracker database .*StepTrackerDB\.json: Couldn't find data table entry for 'DilemaConditions'$"),
    ("step-tracker database not JSON",
     lambda root: write(os.path.join(root, "DBStepTracker", "StepTrackerDB.json"), '{"Dilemas": {}'), [], 1,
     r"^trekwood: check: step-tracker database .*StepTrackerDB\.json: not valid JSON$"),
    ("step-tracker key ending in a backslash",
     lambda root: replace_in(os.path.join(root, "DBStepTracker", "StepTrackerDB.json"), '"Prairie": {', '"Prairie\\\\": {'),
     [], 1, r"^trekwood: check: step-tracker database .*: Unexpected end of string, there should be another character after a '\\\\'$"),
    ("empty content option", lambda root: None, ["--content="], 2,
     r"check: option '--content' needs a value that is not empty"),
]


def input_cases(scratch: str, content: str) -> list:
    """(name, arguments, exit code, reason on standard error): what check could not load, against a content folder
    that lacks a part of its own."""
    unreadable = os.path.join(scratch, "unreadable.json")
    write(unreadable, "{}")
    os.chmod(unreadable, 0)
    no_db = os.path.join(scratch, "no-db")
    shutil.copytree(content, no_db)
    os.remove(os.path.join(no_db, "DB", "GameDB.json"))
    cases = [
        ("a content folder that is not there", ["--content", os.path.join(scratch, "nowhere")], 3,
         r"^trekwood: check: content folder not found: .*/nowhere/$"),
        ("a content folder that is a file", ["--content", unreadable], 3, r"^trekwood: check: content folder not found: "),
        ("a --db file that is not there", ["--content", content, "--db", os.path.join(scratch, "none.json")], 3,
         r"^trekwood: check: Failure to load game database: cannot read '.*/none\.json': No such file or directory$"),
        ("a --db that is a folder", ["--content", content, "--db", scratch], 3,
         r"^trekwood: check: Failure to load game database: .* is a folder$"),
        # Opens, and its first read fails (EIO), for root too.
        ("a --db file whose read fails", ["--content", content, "--db", "/proc/self/mem"], 3,
         r"^trekwood: check: Failure to load game database: cannot read '/proc/self/mem': Input/output error$"),
        # The content folder is there but lacks its database: a fault of the content.
        ("a content folder without its database", ["--content", no_db], 1,
         r"^trekwood: check: Failure to load game database: cannot read '.*/no-db/DB/GameDB\.json': No such file"),
    ]
    # Permissions hold nothing back from root.
    if os.geteuid() != 0:
        cases.append(("a --db file that cannot be read", ["--content", content, "--db", unreadable], 3,
                      r"^trekwood: check: Failure to load game database: cannot read '.*/unreadable\.json': Permission denied$"))
    return cases


def limit_address_space() -> None:
    # The sanitizers reserve far more address space than memory; their runs take the limit off.
    if not os.environ.get("TREKWOOD_SANITIZED"):
        resource.setrlimit(resource.RLIMIT_AS, (3 << 30, 3 << 30))


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--content", required=True)
    args = parser.parse_args()
    assert LIST_LINE in open(os.path.join(args.content, "StringTables", "Game.tbl"), encoding="utf-8").read()
    failures = []
    with tempfile.TemporaryDirectory(prefix="trekwood-damaged-") as scratch:
        for index, (name, damage, extra, code, message, *more) in enumerate(CASES):
            more = more[0] if more else {}
            root = os.path.join(scratch, str(index))
            shutil.copytree(args.content, root)
            damage(root)
            command = [args.program, "check"] + (extra or ["--content", root])
            # One pipe for both streams: the order in which a person sees them. Under a 3 GB address space, so
            # content that asks for more fails as the loaders say rather than as the machine does.
            run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=600,
                                 preexec_fn=limit_address_space)
            output = run.stdout.decode("utf-8", "replace")
            lines = output.rstrip("\n").split("\n")
            problems = []
            if run.returncode != code:
                problems.append(f"exit code {run.returncode}, expected {code}")
            if message is None:
                if lines[-1] != "Content check passed":
                    problems.append("the last line is not 'Content check passed'")
            elif code == 2:
                # Bad usage: the message, then a hint.
                if len(lines) < 2 or not re.search(message, lines[-2]):
                    problems.append(f"the message before the hint does not match {message!r}")
            else:
                # The faults come last, one line each, then the line that counts them.
                faults = [index for index, line in enumerate(lines) if line.startswith("trekwood: check: ")]
                closing = re.fullmatch(r"trekwood: check failed: (\d+) faults?", lines[-1])
                if not closing or int(closing.group(1)) != len(faults):
                    problems.append(f"the last line does not count the {len(faults)} faults")
                elif "faults" in more and len(faults) != more["faults"]:
                    problems.append(f"{len(faults)} faults, expected {more['faults']}")
                if faults and faults != list(range(faults[0], len(lines) - 1)):
                    problems.append("a line that is no fault among the faults")
                said = [line for line in lines if re.search(message, line)]
                if len(said) != more.get("said", 1):
                    problems.append(f"the fault {message!r} is said {len(said)} times")
                for line in more.get("lines", []):
                    if len([seen for seen in lines if re.search(line, seen)]) != 1:
                        problems.append(f"{line!r} is not said once")
                report = lines[:faults[0]] if faults else lines
                for line in more.get("shown", []):
                    if len([seen for seen in report if re.search(line, seen)]) != 1:
                        problems.append(f"{line!r} is not shown once before the faults")
                for line in more.get("unshown", []):
                    if any(re.search(line, seen) for seen in lines):
                        problems.append(f"{line!r} is shown")
                # Nothing of the message is logged beside it, and no run that failed says it passed.
                if any("Warning:" in line for line in lines) or "Content check passed" in output:
                    problems.append("a log line or a pass beside the failure")
            if "play" in more:
                play_code, play_message = more["play"]
                play = subprocess.run([args.program, "play", "--content", root, "--quiet"], stdout=subprocess.PIPE,
                                      stderr=subprocess.STDOUT, timeout=600, preexec_fn=limit_address_space)
                play_lines = play.stdout.decode("utf-8", "replace").rstrip("\n").split("\n")
                if play.returncode != play_code or not re.search(play_message, play_lines[-1]):
                    problems.append(f"play exits {play.returncode} with {play_lines[-1]!r}, expected {play_code} "
                                    f"and {play_message!r}")
            if problems:
                failures.append(f"{name}: {'; '.join(problems)}\n  $ {' '.join(command)}\n" +
                                "\n".join("  | " + line for line in lines))
            else:
                print(f"ok: {name}")
        # The reason goes to standard error alone, and the exit code tells what could not be loaded from what is
        # wrong with the content.
        for name, extra, code, reason in input_cases(scratch, args.content):
            run = subprocess.run([args.program, "check"] + extra, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                 timeout=600, preexec_fn=limit_address_space)
            errors = run.stderr.decode("utf-8", "replace").rstrip("\n").split("\n")
            problems = []
            if run.returncode != code:
                problems.append(f"exit code {run.returncode}, expected {code}")
            # What could not be loaded is one line; a fault of the content is counted after it.
            closing = ["trekwood: check failed: 1 fault"] if code == 1 else []
            if errors[1:] != closing or not re.search(reason, errors[0]):
                problems.append(f"standard error is not one line matching {reason!r}" +
                                (" and the count of faults" if closing else ""))
            if any(re.search(reason[len("^trekwood: check: "):], line)
                   for line in run.stdout.decode("utf-8", "replace").split("\n")):
                problems.append("the reason is on standard output")
            if problems:
                failures.append(f"{name}: {'; '.join(problems)}\n  $ check {' '.join(extra)}\n" +
                                "\n".join("  | " + line for line in errors))
            else:
                print(f"ok: {name}")
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
