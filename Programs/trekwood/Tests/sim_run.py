"""trekwood sim run: a script takes a new run of the sample content from party set-up through the outfitter's
shop and the location to the trail; the state changes come in the flow states' order. Python's json reads every line written and
the game database, from which the script's row numbers are taken."""

import json
import os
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


def run(script, *extra):
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "script.txt")
        log = os.path.join(work, "log.jsonl")
        with open(path, "w") as f:
            f.write(script)
        done = subprocess.run([PROGRAM, "sim", "run", path, "--log", log, "--content", os.path.join(ROOT, "Content")]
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

# The exit codes: a wait nobody answers, a lost party, an unreadable line (named), content that does not load.
cases = [
    ("no answer", "\n".join(l for l in JOURNEY.splitlines() if "SelectRoute" not in l), [], 4, "SelectRoute"),
    ("party lost", "AddCharacter {look} 0 0 0\nCheatKillCharacter 0\nCharacterSetupComplete\nShopCancel\n", [], 1, ""),
    ("bad line", "AddCharacter {look} 0 0 0\nSetPace fast\n", [], 2, "line 2"),
    ("unknown type", "Teleport 3\n", [], 2, "Teleport"),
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
print("sim run: the journey and %d failure cases agree" % len(cases))
