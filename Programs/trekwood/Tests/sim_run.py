"""trekwood sim run: a script takes a new run of the sample content from party set-up through the outfitter's
shop and the location to the trail; the state changes come in the flow states' order. Python's json reads every line written and
the game database, from which the script's row numbers are taken."""

import json
import os
import shutil
import subprocess
import sys
import tempfile

PROGRAM, ROOT = sys.argv[1], sys.argv[2]
with open(os.path.join(ROOT, "Content/DB/GameDB.json")) as f:
    db = json.load(f)


def row(table, key):
    # String-keyed rows lie in byte order of their names; a composite key sorts by its first part here.
    keys = sorted(db[table], key=lambda k: k.split("#")[0].encode())
    return keys.index(key)


def connection(start, end):
    # A map's connections lie in order of their map's, start node's and end node's rows.
    def order(key):
        map_, a, b = key.split("#")
        return row("WaypointMaps", map_), row("WaypointNodes", a), row("WaypointNodes", b)
    return sorted(db["WaypointConnections"], key=order).index("EmberfieldTrails#%s#%s" % (start, end))


STATES = ["Init", "SetupCharacter", "Shop", "LocationPre", "Location", "LocationPost", "Travelling", "BrokenDown",
          "Waypoint", "Event", "EventDispatch", "Complete"]
JOURNEY = """# A new party from set-up to the trail.
answer SelectRoute SetRoute {route}
answer SelectWaypoint SetWaypoint {onward}
AddCharacter {look} 0 0 0
AddCharacter {look} 0 0 0
AddCharacter {look} 0 0 0
AddCharacter {look} 0 0 0
AddCharacter {look} 0 0 0
CharacterSetupComplete
CheatAddInventory {coins} 100
ShopAddItem {pork}
ShopCheckout
SetPace {pace}
until state Location max 1
SetDepartLocation
until state Travelling max 10
"""
values = dict(route=row("Routes", "EmberfieldToCopperford"), look=row("ClassVisualVariants", "Cooper#CooperMan"),
              coins=row("Items", "PurseCoins"), pork=row("Items", "SaltPork"), pace=row("Paces", "Strenuous"), onward=connection("Ferngate", "Owlhollow"),
              brannock=row("LocationNPCs", "Brannock#Emberfield#1800"), idris=row("LocationNPCs", "Idris#Emberfield#1800"))
failures = []


def run(script, *extra, content=os.path.join(ROOT, "Content")):
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "script.txt")
        log = os.path.join(work, "log.jsonl")
        with open(path, "w") as f:
            f.write(script)
        done = subprocess.run([PROGRAM, "sim", "run", path, "--log", log, "--content", content]
                              + list(extra), capture_output=True, text=True)
        lines = []
        if os.path.exists(log):
            with open(log) as f:
                lines = [json.loads(line) for line in f]
        return done, lines


done, lines = run(JOURNEY.format(**values))
if done.returncode != 0:
    failures.append("journey: exit %d: %s" % (done.returncode, done.stderr))
changes = [(STATES[l["OldState"]], STATES[l["NewState"]]) for l in lines
           if l["kind"] == "sim" and l["Name"] == "GameStateChange"]
want = [("SetupCharacter", "Shop"), ("Shop", "Location"), ("Location", "LocationPost"), ("LocationPost", "Travelling")]
if changes != want:
    failures.append("state changes %s, want %s" % (changes, want))
# Each state change names its states beside their numbers, as this table of the enum does.
named = [(l["OldStateName"], l["NewStateName"]) for l in lines if l["kind"] == "sim" and l["Name"] == "GameStateChange"]
if named != changes:
    failures.append("state names %s, want %s" % (named, changes))
commands = [l for l in lines if l["kind"] == "command"]
accepted = [(c["Name"], c["accepted"]) for c in commands]
# The fifth member is refused; the route is answered once, then the first leg's map asks for the way from Ferngate.
want_commands = [("AddCharacter", True)] * 4 + [("AddCharacter", False), ("CharacterSetupComplete", True),
                                                 ("CheatAddInventory", True), ("ShopAddItem", True),
                                                 ("ShopCheckout", True), ("SetPace", True),
                                                 ("SetDepartLocation", True), ("SetRoute", True),
                                                 ("SetWaypoint", True)]
if accepted != want_commands:
    failures.append("commands %s, want %s" % (accepted, want_commands))
# The outfitter's salt pork, one stack at its price, paid from the purse.
pork = db["Items"]["SaltPork"]
price = pork["StackCount"] * pork["BaseCost"]
spent = [l["Money"] for l in lines if l["kind"] == "sim" and l["Name"] == "MoneySpent"]
if spent != [price]:
    failures.append("money spent %s, want [%d]" % (spent, price))
added = [(l["Item"], l["CountChange"]) for l in lines if l["kind"] == "sim" and l["Name"] == "InventoryUpdate"]
if added != [(values["coins"], 100), (values["coins"], -price)]:
    failures.append("inventory updates %s" % added)
if {k: lines[-1].get(k) for k in ("kind", "state", "status", "party")} != \
        {"kind": "end", "state": "Travelling", "status": "InProgress", "party": ["alive"] * 4}:
    failures.append("last line %s" % lines[-1])

# A queued event at the location: dispatched, run by the event runtime to its end, and the run is back where it was.
DISPATCH = """AddCharacter {look} 0 0 0
CharacterSetupComplete
ShopCancel
QueueEvent {event}
step 1
until state Location max 200
"""
events = sorted(db["GeneratedEventScripts"], key=lambda k: k.encode())
done, lines = run(DISPATCH.format(event=events.index("WrenLedgerReturn"), **values))
order = [l["Name"] if l["Name"] != "GameStateChange" else (STATES[l["OldState"]], STATES[l["NewState"]])
         for l in lines if l["kind"] == "sim" and l["Name"] in ("GameStateChange", "EventStart", "EventEnd")]
want = [("SetupCharacter", "Shop"), ("Shop", "Location"), ("Location", "EventDispatch"), ("EventDispatch", "Event"),
        "EventStart", "EventEnd", ("Event", "EventDispatch"), ("EventDispatch", "Location")]
if done.returncode != 0 or order != want:
    failures.append("dispatch: exit %d, %s, want %s" % (done.returncode, order, want))

# Emberfield's people: the smith talks and sells, the town's rest is had by the green, the ferrywoman only talks. Each
# event is dispatched, run to its end and names the NPC it comes from (the rest its location's primary NPC).
PEOPLE = """AddCharacter {look} 0 0 0
CharacterSetupComplete
ShopCancel
SetLocationTalk {brannock}
until state Location max 200
SetLocationServices {brannock}
until state Location max 200
SetLocationRest
until state Location max 200
SetLocationTalk {idris}
until state Location max 200
SetLocationServices {idris}
"""
done, lines = run(PEOPLE.format(**values))
asked = [(l["Name"], l["accepted"]) for l in lines if l["kind"] == "command" and l["Name"].startswith("SetLocation")]
want = [("SetLocationTalk", True), ("SetLocationServices", True), ("SetLocationRest", True), ("SetLocationTalk", True),
        ("SetLocationServices", False)]
npcs = [l["LocationNPC"] for l in lines if l["kind"] == "sim" and l["Name"] == "AddLocationNPC"]
ran = [l["Name"] for l in lines if l["kind"] == "sim" and l["Name"] in ("EventStart", "EventEnd")]
if done.returncode != 0 or asked != want or npcs != [values["brannock"]] * 3 + [values["idris"]] or \
        ran != ["EventStart", "EventEnd"] * 4 or lines[-1]["state"] != "Location":
    failures.append("people: exit %d, %s, %s, %s, %s" % (done.returncode, asked, npcs, ran, lines[-1]))

def named(lines, kind, name):
    return [i for i, l in enumerate(lines) if l["kind"] == kind and l["Name"] == name]


# A route asked inside an event queued at the location: the answer reaches the event, which then waits for the leg's
# waypoint, and only that answer lets it go on to its end.
ROUTE_IN_EVENT = """answer SelectRoute SetRoute {route}
answer SelectWaypoint SetWaypoint {onward}
answer PlaceInventoryCheck DiscardUnpackedInventory
answer ShowSpeechBubble NotifySpeechBubblesFinished
answer RaftBegin EndRaft 0 0
AddCharacter {look} 0 0 0
CharacterSetupComplete
ShopCancel
QueueEvent {event}
step 1
until state Location max 3000
"""
done, lines = run(ROUTE_IN_EVENT.format(event=events.index("WillowFord"), **values))
answers = [(l["Name"], l["accepted"]) for l in lines if l["kind"] == "command" and l["Name"] in ("SetRoute", "SetWaypoint")]
asked, chosen, ended = named(lines, "sim", "SelectWaypoint"), named(lines, "command", "SetWaypoint"), \
    named(lines, "sim", "EventEnd")
if done.returncode != 0 or answers != [("SetRoute", True), ("SetWaypoint", True)] or len(asked) != 1 or \
        len(ended) != 1 or not asked[0] < chosen[0] < ended[0] or lines[-1]["state"] != "Location":
    failures.append("route in a location event: exit %d, %s, waypoint asked %s, chosen %s, ended %s, %s" % (
        done.returncode, answers, asked, chosen, ended, lines[-1:]))

# Coins named as the priority food: the day's meal passes them over and eats the pork.
COINS_FIRST = """answer SelectRoute SetRoute {route}
answer SelectWaypoint SetWaypoint {onward}
AddCharacter {look} 0 0 0
CharacterSetupComplete
ShopCancel
CheatAddInventory {coins} 5
CheatAddInventory {pork} 20
SetPriorityFood {coins} 0
SetDepartLocation
until event FoodConsumed max 100000
"""
done, lines = run(COINS_FIRST.format(**values))
eaten = [l["Food"] for l in lines if l["kind"] == "sim" and l["Name"] == "FoodConsumed"]
taken = [(l["Item"], l["CountChange"]) for l in lines if l["kind"] == "sim" and l["Name"] == "InventoryUpdate"
         and l["CountChange"] < 0]
priority = [l["accepted"] for l in lines if l["kind"] == "command" and l["Name"] == "SetPriorityFood"]
if done.returncode != 0 or priority != [True] or not eaten or eaten[0] <= 0 or \
        taken != [(values["pork"], -eaten[0])]:
    failures.append("coins as priority food: exit %d, eaten %s, taken %s" % (done.returncode, eaten, taken))


def content_copy(work, edit):
    """The sample content with its game database edited; the edited database comes back for its rows."""
    content = os.path.join(work, "Content")
    shutil.copytree(os.path.join(ROOT, "Content"), content)
    path = os.path.join(content, "DB/GameDB.json")
    with open(path) as f:
        edited = json.load(f)
    edit(edited)
    with open(path, "w") as f:
        json.dump(edited, f)
    return content, edited


def gold_nuggets(edited):
    # A gold item that the MidasTouch achievement (target 50) counts.
    edited["Items"]["GoldNugget"] = dict(edited["Items"]["PurseCoins"], Type="Gold", StackCount=10, GUID=990)
    edited["GlobalAchievementsSettings"]["MidasTouchItem"] = "GoldNugget"
    edited["GlobalAchievements"]["MidasTouch"] = "B"
    edited["GuidebookAchievements"]["B"]["Target"] = 50


# Five nuggets carried into the outfitter's: switching the wagon lays them out again and counts them no more.
SWITCHES = "AddCharacter {look} 0 0 0\nCharacterSetupComplete\nCheatAddInventory {nugget} 5\n" + \
    "ShopSetWagon {prairie}\nShopSetWagon {wayfarer}\n" * 5
GOLD = ("GoldFeverProgressChanged", "GuidebookAchievementProgressUpdated", "GuidebookAchievementCompleted")
with tempfile.TemporaryDirectory() as work:
    content, edited = content_copy(work, gold_nuggets)
    keys = lambda table: sorted(edited[table], key=lambda k: k.split("#")[0].encode())
    done, lines = run(SWITCHES.format(look=values["look"], nugget=keys("Items").index("GoldNugget"),
                                      prairie=keys("Wagons").index("Prairie"),
                                      wayfarer=keys("Wagons").index("Wayfarer")), content=content)
    # A command's line follows the events it posted.
    added = named(lines, "command", "CheatAddInventory")[0] + 1
    counted = [l["Name"] for l in lines[:added] if l["kind"] == "sim" and l["Name"] in GOLD]
    again = [l["Name"] for l in lines[added:] if l["kind"] == "sim" and l["Name"] in GOLD]
    switched = [l["accepted"] for l in lines if l["kind"] == "command" and l["Name"] == "ShopSetWagon"]
    if done.returncode != 0 or switched != [True] * 10 or "GoldFeverProgressChanged" not in counted or \
            "GuidebookAchievementProgressUpdated" not in counted or again:
        failures.append("gold in the shop: exit %d, switches %s, counted %s, then %s: %s" % (
            done.returncode, switched, counted, again, done.stderr[-300:]))

# The exit codes: a wait nobody answers, a lost party, an unreadable line (named), content that does not load.
cases = [
    ("no answer", "\n".join(l for l in JOURNEY.splitlines() if "SelectRoute" not in l), [], 4, "SelectRoute"),
    ("party lost", "AddCharacter {look} 0 0 0\nCheatKillCharacter 0\nCharacterSetupComplete\nShopCancel\n", [], 1, ""),
    ("bad line", "AddCharacter {look} 0 0 0\nSetPace fast\n", [], 2, "line 2"),
    ("unknown type", "Teleport 3\n", [], 2, "Teleport"),
    ("unknown row", "step 1\nCheatAddInventory {{Items:NoSuchItem}} 1\n", [], 2,
     "line 2: no row 'NoSuchItem' in the game database's table 'Items'"),
    ("no content", "step 1\n", ["--db", "/nonexistent/GameDB.json"], 3, ""),
    ("step cap", "until state Complete max 3\n", [], 4, ""),
]
for name, script, extra, code, message in cases:
    done, case_lines = run(script.format(**values), *extra)
    if done.returncode != code or message not in done.stderr:
        failures.append("%s: exit %d (want %d), stderr %r" % (name, done.returncode, code, done.stderr))
if failures:
    print("\n".join(failures))
    sys.exit(1)
print("sim run: the journey, the route inside an event, the priority food, the shop's gold and %d failure cases "
      "agree" % len(cases))
