"""Rows the sample database holds beside the generated rows "A" and "B".

Some sample content needs rows of its own: an event script in Content/Events for each row of
"GeneratedEventScripts", a row a simulation test steers by its name. Declare each here, once:

    sample_row("GeneratedEventScripts", "MillpondCrossing")
    sample_row("ScriptConstants", "FerryToll", {"Value": 12})
    sample_row("Wagons", "A", {"BaseCost": 40})         # changes a column of a generated row
    sample_row("Globals", None, {"TimeScale": 2})       # a single-row table: key None

Columns not named keep the values the generated rows have (see the README); a row with a new key is added after
"A" and "B", in the order declared here. The generator checks that the table is declared, that each column is one of
its columns and that a key is neither repeated nor missing, then writes the rows into Content/DB/GameDB.json.
"""

from __future__ import annotations

SAMPLE_ROWS: list = []
# (string table, key, text): the texts of the sample's own string tables, written by the generator.
SAMPLE_TEXTS: list = []


def sample_row(table: str, key, columns: dict | None = None) -> None:
    SAMPLE_ROWS.append((table, key, dict(columns or {})))


def sample_text(table: str, key: str, text: str) -> None:
    SAMPLE_TEXTS.append((table, key, text))


# ---------------------------------------------------------------------------------------------------------------
# The sample event scripts (Content/Events/<key>.json).

sample_row("GeneratedEventScripts", "LanternFork")
sample_row("GeneratedEventScripts", "Include/WaysideRest")
sample_row("GeneratedEventScripts", "Include/CampfireSong")
# Every node type from RiverFord on, in one chain.
sample_row("GeneratedEventScripts", "TamarackBend")
# What their expressions name.
sample_row("Quests", "LostMare")
sample_row("QuestVariables", "LostMare#MareFound")
sample_row("ScriptConstants", "FerryToll", {"Value": 12})
# Events that `trekwood sim event` runs: a page, a speech bubble and its wait, a timed menu with a fail branch, a
# local and a 2.5 s wait; and a one-page event.
sample_row("GeneratedEventScripts", "WrenCrossing")
sample_row("GeneratedEventScripts", "WrenLedgerReturn")

# ---------------------------------------------------------------------------------------------------------------
# The sample journey: the scenario "WillowRun" from Emberfield over the river town Copperford to Thistlemere, with
# an alternative last leg through Larkspur; its paces, rations, stats, difficulty, items and wagon.

sample_row("Locations", "Emberfield", {"RouteScheduleDays": 0, "UniqueID": 1, "Shop": "EmberfieldOutfitter"})
sample_row("Locations", "Copperford", {"RouteScheduleDays": 12, "UniqueID": 2})
sample_row("Locations", "Larkspur", {"RouteScheduleDays": 4, "UniqueID": 3})
sample_row("Locations", "Thistlemere", {"RouteScheduleDays": 9, "UniqueID": 4})
sample_row("LocationRiverCrossings", "Copperford#0", {"RiverCrossing": "CopperfordShallows"})
# The river at Copperford falls from 6 ft to 2.5 ft over five days of waiting; the ford closes at 4 ft.
sample_row("RiverCrossings", "CopperfordShallows",
           {"MaxPelts": 3, "FordSuccessPercent": 35.0, "FordWaitPercent": 20.0, "FordDamagePercent": 15.0,
            "FordPeltPercent": 15.0, "FordUnpackPercent": 15.0, "CaulkSuccessPercent": 45.0, "CaulkWaitPercent": 10.0,
            "CaulkDamagePercent": 20.0, "CaulkPeltPercent": 10.0, "CaulkUnpackPercent": 15.0, "MaxWaitDays": 5.0,
            "DepthMax": 6.0, "DepthMin": 2.5, "DepthNoise": 0.8, "CurrentMax": 7.5, "CurrentMin": 3.0,
            "CurrentNoise": 1.5, "WidthMin": 60.0, "WidthMax": 140.0, "Length": 90.0, "RealLength": 100.0})
# Upper bounds of the current bands, in percent of GlobalRiverCrossing.MaxCurrent.
sample_row("RiverCurrentRanges", "25#Slow")
sample_row("RiverCurrentRanges", "50#Moderate")
sample_row("RiverCurrentRanges", "75#Fast")
sample_row("RiverCurrentRanges", "100#Rapid")
sample_row("GlobalRiverCrossing", None, {"MaxDepth": 8.0, "MaxWidth": 160.0, "MaxCurrent": 10.0, "FordMaxDepth": 4.0})
sample_row("Routes", "EmberfieldToCopperford",
           {"Start": "Emberfield", "End": "Copperford", "Distance": 120.5, "StartYear": 1800, "EndYear": 1900,
            "MaxWaypoints": 2, "Region": "Greywold", "IllnessGroup": "MarshFevers"})
sample_row("Routes", "CopperfordToThistlemere",
           {"Start": "Copperford", "End": "Thistlemere", "Distance": 95.0, "StartYear": 1800, "EndYear": 1900,
            "MaxWaypoints": 2, "Region": "Reedmarsh", "IllnessGroup": "MarshFevers"})
sample_row("Routes", "CopperfordToLarkspur",
           {"Start": "Copperford", "End": "Larkspur", "Distance": 40.25, "StartYear": 1800, "EndYear": 1900,
            "MaxWaypoints": 1, "Region": "Reedmarsh"})
sample_row("Routes", "LarkspurToThistlemere",
           {"Start": "Larkspur", "End": "Thistlemere", "Distance": 70.0, "StartYear": 1800, "EndYear": 1900,
            "MaxWaypoints": 1, "Region": "Reedmarsh"})
sample_row("Paces", "Steady", {"StartHour": 7, "EndHour": 19, "MinSpeedMPH": 1.5, "MaxSpeedMPH": 2.5,
                               "WagonWearValue": 1.0, "StaminaGainPercent": 5.0})
sample_row("Paces", "Strenuous", {"StartHour": 6, "EndHour": 21, "MinSpeedMPH": 2.0, "MaxSpeedMPH": 3.5,
                                  "WagonWearValue": 2.0, "StaminaGainPercent": -5.0})
sample_row("Rations", "Filling", {"FoodPerDay": 3, "MoraleLossMin": 0.0, "MoraleLossMax": 0.0})
sample_row("Rations", "Meager", {"FoodPerDay": 2, "MoraleLossMin": 0.5, "MoraleLossMax": 1.0})
sample_row("StatSettings", "Carpentry", {"DefaultValue": 2.0, "MaxLowest": 3.0, "DefaultReveal": 1})
sample_row("StatSettings", "Medical", {"DefaultValue": 1.0, "MaxLowest": 3.0, "DefaultReveal": 0})
sample_row("DifficultySettings", "Default", {"CategoryInfluencerValue": 1, "TravelEventFrequency": 1.0,
                                             "WagonWearScale": 1.0, "TravelHygieneDays": 3.0})
sample_row("Items", "SaltPork", {"Type": "Food", "StackCount": 20, "BaseCost": 2, "GUID": 101, "RiverLossPercent": 50})
sample_row("Items", "PurseCoins", {"Type": "Money", "StackCount": 100, "BaseCost": 1, "GUID": 102})
sample_row("Items", "RifleCartridges", {"Type": "Ammo", "StackCount": 20, "BaseCost": 3, "GUID": 103})
sample_row("Items", "WormBait", {"Type": "Bait", "StackCount": 10, "BaseCost": 1, "GUID": 104})
sample_row("Items", "Toolkit", {"Type": "Part", "StackCount": 1, "BaseCost": 15, "GUID": 105})
sample_row("Items", "SpareWheel", {"Type": "Part", "StackCount": 1, "BaseCost": 10, "GUID": 106})
sample_row("Items", "SpareTongue", {"Type": "Part", "StackCount": 1, "BaseCost": 8, "GUID": 107})
sample_row("Items", "SpareAxle", {"Type": "Part", "StackCount": 1, "BaseCost": 12, "GUID": 108})
sample_row("GlobalItems", None, {"Money": "PurseCoins", "Ammo": "RifleCartridges", "Bait": "WormBait", "Toolbox": "Toolkit",
                                 "WagonWheel": "SpareWheel", "WagonTongue": "SpareTongue",
                                 "WagonAxle": "SpareAxle"})
sample_row("WagonGridNames", "CrackedBoards")
sample_row("WagonGridNames", "LooseBoards")
sample_row("WagonGridNames", "OpenSide")
sample_row("WagonGrids", "CrackedBoards#0#0")
sample_row("WagonGrids", "LooseBoards#3#2")
sample_row("WagonGrids", "OpenSide#1#1")
sample_row("Wagons", "Prairie", {"Oxen": 4, "Width": 4, "Height": 3, "BaseCost": 40, "SlotDamageLimit": 4,
                                 "DisabledSlots": "CrackedBoards",
                                 "WeakenedSlots": "LooseBoards", "ExposedSlots": "OpenSide"})
sample_row("Scenarios", "WillowRun",
           {"StartLocation": "Emberfield", "FinalLocation": "Thistlemere", "Wagon": "Prairie", "OxenCount": 4,
            "StartYear": 1848, "StartMonth": "April", "StartDay": 12, "StartHour": 8, "Pace": "Steady",
            "Ration": "Filling", "Difficulty": "Default", "IsUnlocked": 1, "SelectInventory": "EmberfieldOutfitter",
            "DefaultShopWagon": "Prairie", "WeatherDynamicEnabled": 1, "DefaultWeather": "Fair",
            "WeatherDayChangeChance": 0.25, "Event": "WillowRunScript",
            "FinalLocationScore": 500, "TravelScoreMax": 1000, "TimeScoreStart": 800, "TimeScoreLossPerHour": 2})
# What a finished journey scores for its party, its money and its wagon.
sample_row("GlobalScores", None, {"CharacterScorePerHealth": 10, "CharacterScorePerMorale": 5,
                                  "CharacterScorePerHygeine": 2, "CharacterScorePerStamina": 2,
                                  "MoneyScorePerMoney2": 0.5, "MaxWagonConditionScore": 100})
# The whole journey: the scenario script sets the run up and keeps it going; arriving at Thistlemere finishes it.
sample_row("GeneratedEventScripts", "WillowRunScript")
sample_row("GeneratedEventScripts", "ThistlemereArrival")
sample_row("LocationEvents", "Thistlemere#ThistlemereArrival#Pre#1800", {"EndYear": 1900})
# The outfitter at Emberfield where a new party buys its goods (`trekwood sim run`): salt pork, a toolkit and two
# wagons; the second sorts after the journey's own, so the rows that name "Prairie" keep their index.
sample_row("Shops", "EmberfieldOutfitter", {"StartYear": 1800, "EndYear": 1900, "CostMultiply": 100.0})
sample_row("ShopItems", "EmberfieldOutfitter#SaltPork", {"StartYear": 1800, "EndYear": 1900, "StacksAvailable": 4})
sample_row("ShopItems", "EmberfieldOutfitter#Toolkit", {"StartYear": 1800, "EndYear": 1900, "StacksAvailable": 1})
sample_row("Wagons", "Wayfarer", {"Oxen": 2, "Width": 3, "Height": 2, "BaseCost": 25, "SlotDamageLimit": 2})
sample_row("ShopWagons", "EmberfieldOutfitter#Prairie", {"StartYear": 1800, "EndYear": 1900})
sample_row("ShopWagons", "EmberfieldOutfitter#Wayfarer", {"StartYear": 1800, "EndYear": 1900})
# The people of Emberfield: the smith Brannock, the primary NPC, who talks and sells his repairs, and the ferrywoman
# Idris, who only talks; the camp by the green is the town's rest.
sample_row("GeneratedEventScripts", "BrannockTalk")
sample_row("GeneratedEventScripts", "BrannockWares")
sample_row("GeneratedEventScripts", "IdrisTalk")
sample_row("GeneratedEventScripts", "EmberfieldGreenRest")
sample_row("LocationServices", "Smithy")
sample_row("LocationNPCs", "Brannock#Emberfield#1800",
           {"EndYear": 1900, "IsVisible": 1, "Visual": "CooperMan", "TalkEvent": "BrannockTalk",
            "ServicesEvent": "BrannockWares", "ServicesType": "Smithy", "IsPrimaryNPC": 1})
sample_row("LocationNPCs", "Idris#Emberfield#1800",
           {"EndYear": 1900, "IsVisible": 1, "Visual": "HerbalistWoman", "TalkEvent": "IdrisTalk"})
sample_row("LocationEvents", "Emberfield#EmberfieldGreenRest#Rest#1800", {"EndYear": 1900})
# The first leg's waypoint map: from the start node to Ferngate, then by Owlhollow or by Cairnstep to the end. Two
# landmarks are drawn onto the slots; each stops the party with a page and asks for the way on.
sample_row("GeneratedEventScripts", "SignpostChoice")
sample_row("WaypointNodes", "MapStart")
sample_row("WaypointNodes", "MapEnd")
sample_row("WaypointNodes", "Ferngate")
sample_row("WaypointNodes", "Owlhollow")
sample_row("WaypointNodes", "Cairnstep")
sample_row("WaypointMaps", "EmberfieldTrails")
sample_row("WaypointConnections", "EmberfieldTrails#MapStart#Ferngate")
sample_row("WaypointConnections", "EmberfieldTrails#Ferngate#Owlhollow")
sample_row("WaypointConnections", "EmberfieldTrails#Ferngate#Cairnstep")
sample_row("WaypointConnections", "EmberfieldTrails#Owlhollow#MapEnd")
sample_row("WaypointConnections", "EmberfieldTrails#Cairnstep#MapEnd")
sample_row("WaypointGroups", "Landmarks")
sample_row("Waypoints", "MillerStones", {"Event": "SignpostChoice", "Group": "Landmarks"})
sample_row("Waypoints", "HeronPool", {"Event": "SignpostChoice", "Group": "Landmarks"})
sample_row("RouteWaypointMaps", "EmberfieldToCopperford#EmberfieldTrails#A")
sample_row("RouteWaypointGroups", "EmberfieldToCopperford#Landmarks", {"SelectWeight": 1})
for _landmark in ("MillerStones", "HeronPool"):
    sample_row("RouteWaypoints", "EmberfieldToCopperford#%s#A" % _landmark,
               {"StartYear": 1800, "EndYear": 1900, "SelectWeight": 1, "MaxUsage": 1})
# A goal offered for the first leg: reach the river town before the frost, for salt pork.
sample_row("GeneratedEventScripts", "FrostRace")
sample_row("RouteChallenges", "FrostRace", {"Event": "FrostRace", "RewardsMin": 1, "RewardsMax": 2,
                                            "RewardItem": "SaltPork"})
sample_row("RouteChallengesForRoutes", "EmberfieldToCopperford#FrostRace#1800#1900")
# The same goal on the way to Larkspur, a town without a river, where the goal is settled on arrival.
sample_row("RouteChallengesForRoutes", "CopperfordToLarkspur#FrostRace#1800#1900")
# The cast that `trekwood sim characters` draws from: two classes with a look of each gender, five starting traits
# balanced around zero (Messy and Neat exclude each other).
for _look, _gender in (("CooperMan", "Male"), ("CooperWoman", "Female"), ("HerbalistMan", "Male"),
                       ("HerbalistWoman", "Female")):
    sample_row("CharacterVisualDetails", _look, {"Gender": _gender})
# The generated classes are locked behind a scenario type, so that a new party is drawn from this cast alone.
sample_row("CharacterClasses", "A", {"UnlockScenarioType": "B"})
sample_row("CharacterClasses", "B", {"UnlockScenarioType": "B"})
sample_row("CharacterClasses", "Cooper")
sample_row("CharacterClasses", "Herbalist")
for _variant in ("Cooper#CooperMan", "Cooper#CooperWoman", "Herbalist#HerbalistMan", "Herbalist#HerbalistWoman"):
    sample_row("ClassVisualVariants", _variant, {"Draftable": 1})
sample_row("ClassStatModifiers", "Cooper#Carpentry", {"Amount": 2.0})
sample_row("ClassStatModifiers", "Herbalist#Medical", {"Amount": 2.0})
for _trait, _weight, _positive in (("Athletic", 1, 1), ("Brilliant", 2, 1), ("Frail", -1, 0), ("Messy", -2, 0),
                                   ("Neat", 1, 1)):
    sample_row("TraitSettings", _trait, {"TraitBalanceWeighting": _weight, "IsStartup": 1, "IsPositive": _positive})
sample_row("TraitStatModifiers", "Brilliant#Wit", {"Amount": 2.0})
sample_row("TraitExclusions", "Messy#Neat")
sample_row("GlobalTraitSettings", None, {"WeightLimit": 2, "WeightIncrease": 0.5})
sample_row("Globals", None, {"TrekwoodScenario": "WillowRun", "StartLocation": "Emberfield",
                             "FinalLocation": "Thistlemere", "ArrivalMonth": "September", "ArrivalDay": 20,
                             "WinterMonth": "November", "WinterDay": 15, "TimeScale": 60,
                             "WaypointNodeStart": "MapStart", "WaypointNodeEnd": "MapEnd"})


# ---------------------------------------------------------------------------------------------------------------
# The journey clock on the sample journey: the two regions the routes cross with their weathers, a route event, a
# trail-event category with its modifiers, a travel dialog, the marsh fevers, the animals of the trail and a wagon
# that breaks down and is mended.

sample_row("Regions", "Greywold", {"BrokenDownRestPercentage": 50.0, "WagonWearSteady": 0.5,
                                   "WagonWearStrenuous": 1.0, "WagonWearGruelling": 2.0})
sample_row("Regions", "Reedmarsh", {"BrokenDownRestPercentage": 25.0, "WagonWearSteady": 1.0,
                                    "WagonWearStrenuous": 1.5, "WagonWearGruelling": 3.0})
sample_row("WeatherCategorys", "Storms")
sample_row("SkyProfiles", "Overcast")
sample_row("WeatherProfiles", "Fair")
sample_row("WeatherProfiles", "Squall", {"WeatherCategory": "Storms", "WeatherCondition": "Bad",
                                         "SpecificEventTriggerChance": 0.25})
sample_row("WeatherProfiles", "Haze")
sample_row("WeatherForRegions", "Greywold#Squall#Overcast",
           {"TriggerWeight": 2.0, "MinDays": 1, "MaxDays": 2, "WeatherDelayChance": 0.3, "WeatherDelayHours": 3})
sample_row("WeatherForRegions", "Reedmarsh#Haze#Overcast",
           {"TriggerWeight": 1.0, "MinDays": 1, "MaxDays": 3, "WeatherDelayChance": 0.0, "WeatherDelayHours": 0})
sample_row("WeatherSpecificEventLimits", "Short", {"MinDays": 0, "MaxDays": 3, "MaxEvents": 1})
sample_row("GeneratedEventScripts", "SquallPassing")
sample_row("WeatherSpecificEvents", "SquallPassing", {"GeneratedEventScript": "SquallPassing",
                                                      "WeatherCategory": "Storms"})
sample_row("GeneratedEventScripts", "CairnOfStones")
sample_row("RouteEvents", "EmberfieldToCopperford#CairnOfStones",
           {"EarliestTriggerPercent": 0.3, "LatestTriggerPercent": 0.6})
sample_row("GeneratedEventScripts", "ThornyThicket")
sample_row("EventCategories", "Wayside", {"Enabled": 1, "StartingValueMin": 0, "StartingValueMax": 50,
                                          "AllowBrokenDown": 1, "EasyScale": 1.0, "HardScale": 1.0})
sample_row("EventCategoryEvents", "Wayside#ThornyThicket", {"FirstYearAvailable": 1800, "LastYearAvailable": 1900,
                                                            "AllowBrokenDown": 1})
# Every step adds one; a party short of food is drawn to the wayside twice as fast.
sample_row("EventCategoryModifiers", "Wayside#AlwaysOne#Equal#1", {"ResultMultiplier": 1})
sample_row("EventCategoryModifiers", "Wayside#DaysOfFoodLeft#Less#3", {"ResultMultiplier": 1})
sample_row("GeneratedEventScripts", "FiresideTales")
sample_row("TravelDialogEvents", "FiresideTales")
sample_row("StatusEffects", "Marshchill", {"Type": "Illness"})
sample_row("IllnessGroups", "MarshFevers")
sample_row("IllnessGroupValues", "MarshFevers#Marshchill")
sample_row("CollectableAnimals", "Heron", {"SpawnTime": "Day", "RelativeSpawnWeight": 3})
sample_row("CollectableAnimals", "Marten", {"SpawnTime": "Night", "RelativeSpawnWeight": 1})
sample_row("CollectableAnimalSpawnRegions", "Reedmarsh#Heron")
sample_row("CollectableAnimalSpawnRegions", "Greywold#Marten")
sample_row("GlobalCollectableAnimalSettings", None, {"SpawnChance": 60.0, "TimerMinDays": 0.5, "TimerMaxDays": 1.5,
                                                      "NightStartHour": 20})
sample_row("GeneratedEventScripts", "CrackedAxle")
sample_row("GeneratedEventScripts", "MendTheWheel")
# Without a spare the party splints the axle after the recovery days; while it waits, trail events come as often as
# on the move (with no interval one would start every step).
sample_row("GeneratedEventScripts", "SplintTheAxle")
sample_row("Globals", None, {"WagonWearLimit": 20.0, "WagonWearBreakdownEvent": "CrackedAxle",
                             "RepairWagonEvent": "MendTheWheel", "BrokenDownRecoverDays": 2,
                             "BrokenDownRecoverEvent": "SplintTheAxle", "BrokenDownTimeScale": 60.0,
                             "TimeEventTriggerMin": 6.0, "TimeEventTriggerMax": 12.0,
                             "TimeBrokenDownEventTriggerMin": 6.0, "TimeBrokenDownEventTriggerMax": 12.0})
# The ford out of the river town, met on leaving it: the way on chosen at the bank (its route goals offered), then
# wading with its failure branches (a soaked load unpacked and repacked), a shout across the water and a raft down to
# the landing.
sample_row("GeneratedEventScripts", "WillowFord")
sample_row("LocationEvents", "Copperford#WillowFord#Post#1800", {"EndYear": 1900})
# Each morning of the scenario the party greases the axle for two days.
sample_row("GeneratedEventScripts", "SunupTally")
sample_row("ScenarioEvents", "A#DayStart#3", {"Script": "SunupTally"})

# ---------------------------------------------------------------------------------------------------------------
# A contract on the sample journey (`trekwood play --contract WillowRunTrial`): the same road from Emberfield to
# Thistlemere with the wagon that never breaks down, scored half as much again.

sample_row("ContractModifierSets", "SoundWagon")
sample_row("ContractModifiers", "SoundWagon#DisableWagonBreakdowns")
sample_row("Contracts", "WillowRunTrial",
           {"BaseScenario": "WillowRun", "StartLocation": "Emberfield", "EndLocation": "Thistlemere",
            "WeatherDynamicEnabled": 1, "DefaultWeather": "Fair", "WeatherDayChangeChance": 0.25,
            "Modifier1": "SoundWagon", "Modifier2": "SoundWagon", "Modifier3": "SoundWagon",
            "Modifier4": "SoundWagon", "ScoreMultiplier": 1.5, "XPMultiplier": 1.0, "RequiredScore": 0,
            "GalleryTokensAwarded": 2, "UseRandomSeed": 0})

# ---------------------------------------------------------------------------------------------------------------
# The journeys the game treats apart, each a scenario type of its own, so that none of them reads or resets the
# records of the main trail's type "A": the fishing journey (its high scores are those of the weekly fishing
# leaderboard), the two other named journeys, and the weekly challenge (the scenario "A"), whose records start over
# every week. They are hidden: the sample has no journey of the first three, and the weekly challenge is offered apart
# from the menu's journeys, so none of them is a guidebook step or a journey of the menu.

for _type in ("Fishing", "Hollow", "Vedov", "WeeklyChallenge"):
    sample_row("ScenarioTypes", _type, {"IsHidden": 1})
sample_row("GlobalScenarioTypes", None, {"GoneFishin": "Fishing", "LostHollow": "Hollow", "RedudidezaVedov": "Vedov"})
sample_row("Scenarios", "A", {"Type": "WeeklyChallenge"})

# ---------------------------------------------------------------------------------------------------------------
# The live content `trekwood live` shows: a weekly challenge every week from Monday 2024-01-01 00:00 UTC, the queue
# taking turns between two challenges on the sample journey, each with three reward tiers; and a fishing event every
# Wednesday from 12:00 to 18:00 local time, from 2024-04-03 on, when more fish bite.

sample_row("GlobalWeeklyChallenges", None,
           {"StartUTC": "2024.01.01-00.00.00", "Frequency": "7.00:00:00", "Duration": "7.00:00:00"})
sample_row("WeeklyRewardGroups", "WillowPrizes")
sample_row("WeeklyRewardGroupItems", "WillowPrizes#Tier1#SaltPork", {"Min": 2, "Max": 4})
sample_row("WeeklyRewardGroupItems", "WillowPrizes#Tier2#WormBait", {"Min": 3, "Max": 5})
sample_row("WeeklyRewardGroupItems", "WillowPrizes#Tier3#PurseCoins", {"Min": 20, "Max": 40})
for _challenge in ("FordersWeek", "LanternWeek"):
    sample_row("WeeklyChallenges", _challenge,
               {"Scenario": "WillowRun", "RewardGroup": "WillowPrizes", "Tier1Score": 1000, "Tier2Score": 1800,
                "Tier3Score": 2500})
sample_row("WeeklyChallengeQueueItems", "0", {"Challenge": "FordersWeek"})
sample_row("WeeklyChallengeQueueItems", "1", {"Challenge": "LanternWeek"})
sample_row("FishingConfigModifiers", "MidweekRise", {"BaitCount": 5, "FishSpawnMultiplier": 1.5})
sample_row("FishingConfigEvents", "2024.04.03-12.00.00",
           {"LengthHours": 6.0, "Frequency": "Weekly", "FrequencyPeriod": 1, "Modifier": "MidweekRise"})

# ---------------------------------------------------------------------------------------------------------------


class SampleRowError(Exception):
    pass


def apply(name: str, single: bool, columns: list, rows):
    """The rows of table `name` with the overrides applied.

    `rows` is the generated row dict of a single-row table, or the [(key, row)] list of a vector table; `columns`
    lists the JSON columns the table has, and `default_row` of the generator fills the columns a new row leaves out.
    """
    mine = [(key, cols) for table, key, cols in SAMPLE_ROWS if table == name]
    if not mine:
        return rows
    known = set(columns)
    for key, cols in mine:
        unknown = sorted(set(cols) - known)
        if unknown:
            raise SampleRowError(f'sample row "{key}" of "{name}": no column {", ".join(unknown)}')
    if single:
        out = dict(rows)
        for key, cols in mine:
            if key is not None:
                raise SampleRowError(f'"{name}" is a single-row table: its sample row has the key None')
            out.update(cols)
        return out
    out = [(k, dict(v)) for k, v in rows]
    template = dict(rows[0][1]) if rows else {}
    seen = set()
    for key, cols in mine:
        if not isinstance(key, str) or not key:
            raise SampleRowError(f'sample row of "{name}" needs a key')
        if key in seen:
            raise SampleRowError(f'sample row "{key}" of "{name}" is declared twice')
        seen.add(key)
        for k, v in out:
            if k == key:
                v.update(cols)
                break
        else:
            row = dict(template)
            row.update(cols)
            out.append((key, row))
    return out


def check_tables(declared) -> None:
    """Fails on an override of a table that is not declared (a typo would otherwise vanish silently)."""
    for table, key, _ in SAMPLE_ROWS:
        if table not in declared:
            raise SampleRowError(f'sample row "{key}": no declared table "{table}"')

# ---------------------------------------------------------------------------------------------------------------
# The predefined epitaph's keys in "ST_Epitaph_Predefined" (Content/StringTables).

sample_row("PredefinedEpitaphs", "A", {"HeadingKey": "EPI_Predefined_Heading", "PhraseKey": "EPI_Predefined_Phrase"})
sample_row("PredefinedEpitaphs", "B", {"HeadingKey": "EPI_Predefined_Heading", "PhraseKey": "EPI_Predefined_Phrase"})

# ---------------------------------------------------------------------------------------------------------------
# The names the set-up screen draws for random characters, by gender (all sorting after the fixtures' "A" and "B",
# whose rows the loader tests address by position).

for _Name, _Gender in (("Maren", "Female"), ("Odile", "Female"), ("Perpetua", "Female"), ("Winnow", "Female"),
                       ("Emmett", "Male"), ("Cassius", "Male"), ("Jory", "Male"), ("Thaddeus", "Male")):
    sample_row("CharacterNames", _Name, {"UseInGenerator": 1, "RequiresGender": 1, "Gender": _Gender})

# ---------------------------------------------------------------------------------------------------------------
# A debug profile for `trekwood test-events`: the sample journey's start at Emberfield on its first morning.

# The generated profiles play the sample journey from Emberfield too, so every profile of the sample starts a test.
sample_row("DebugProfiles", "A", {"Scenario": "WillowRun", "StartLocation": "Emberfield"})
sample_row("DebugProfiles", "B", {"Scenario": "WillowRun", "StartLocation": "Emberfield"})
sample_row("DebugProfiles", "WillowRunStart",
           {"Scenario": "WillowRun", "StartLocation": "Emberfield", "StartYear": 1848, "StartMonth": "April",
            "StartDay": 12, "StartHour": 8, "Pace": "Steady", "Wagon": "Wayfarer"})

# ---------------------------------------------------------------------------------------------------------------
# The texts of "EventStringTable" (Content/StringTables/EventStringTable.csv), for every key the sample's event
# scripts name; the generator fails on a key without a text and on a text that no script names.

for _key, _text in (
    ("EVT_A_Title", "An Uneventful Mile"),
    ("EVT_B_Title", "A Brief Halt"),
    ("EVT_BrannockTalk_Title", "Brannock the Smith"),
    ("EVT_BrannockTalk_Greeting", "Brannock wipes the soot from his brow. \"Axles crack on the Greywold stones. Carry a "
                                  "spare, or carry your wagon home in pieces.\""),
    ("EVT_BrannockWares_Title", "The Smithy"),
    ("EVT_BrannockWares_Anvil", "Bent iron lies across the anvil. Brannock names his price for a wheel rim, a tongue "
                                "pin and a straightened axle."),
    ("EVT_CairnOfStones_Title", "Cairn of Stones"),
    ("EVT_CairnOfStones_Scene", "A cairn of grey stones stands beside the trail, taller than a rider, with something "
                                "wedged beneath its lowest rock."),
    ("EVT_CairnOfStones_Ask", "What will the party do?"),
    ("EVT_CairnOfStones_Search", "Lift the stones and search beneath."),
    ("EVT_CairnOfStones_Pass", "Leave the cairn be and look for game."),
    ("EVT_CairnOfStones_Slip", "A stone slips and lands on a boot. Whatever lay beneath stays hidden."),
    ("EVT_CairnOfStones_Trader", "A peddler leading a mule stops at the cairn and trades two sides of salt pork for "
                                 "three coins."),
    ("EVT_CairnOfStones_Onward", "The party shoulders its loads and moves on past the cairn."),
    ("EVT_CrackedAxle_Title", "Cracked Axle"),
    ("EVT_CrackedAxle_Crack", "With a sharp crack the rear axle splits, and the wagon lurches to a halt."),
    ("EVT_EmberfieldGreenRest_Title", "Camp on the Green"),
    ("EVT_EmberfieldGreenRest_Camp", "The party pitches camp on the green while the lamps of Emberfield are lit one "
                                     "by one."),
    ("EVT_FiresideTales_Title", "Fireside Tales"),
    ("EVT_FiresideTales_Scene", "Around the fire the talk turns to the road ahead, and to the families who never "
                                "finished it."),
    ("EVT_FrostRace_Title", "Race the Frost"),
    ("EVT_FrostRace_Goal", "Reach the next town before the first frost."),
    ("EVT_FrostRace_Progress", "Ahead of the frost"),
    ("EVT_IdrisTalk_Title", "Idris the Ferrywoman"),
    ("EVT_IdrisTalk_Ferry", "Idris coils her rope. \"The shallows past Copperford rise after rain. If the water runs "
                            "brown, wait a day.\""),
    ("EVT_LanternFork_Title", "Lantern Fork"),
    ("EVT_LanternFork_Greet", "{Character0} spots a lantern {MiscIcon} swinging at the fork, where a ferryman waits "
                              "with a child."),
    ("EVT_LanternFork_Onward", "Walk down to the water"),
    ("EVT_LanternFork_Ask", "The ferryman asks after a mare that slipped her tether. Will you help?"),
    ("EVT_LanternFork_Help", "Help search the riverbank."),
    ("EVT_LanternFork_Ferryman", "Tobin the Ferryman"),
    ("EVT_LanternFork_Child", "Pell"),
    ("EVT_MendTheWheel_Title", "Mend the Wagon"),
    ("EVT_MendTheWheel_Scene", "Out come the toolkit and the spare axle, and the party sets to work in the dust."),
    ("EVT_MendTheWheel_Done", "The new axle holds. The wagon rolls again."),
    ("EVT_SignpostChoice_Title", "Weathered Signpost"),
    ("EVT_SignpostChoice_Signpost", "A weathered signpost leans at the crossing, its arms pointing down two trails."),
    ("EVT_SignpostChoice_Onward", "The party chooses its trail and presses on."),
    ("EVT_SplintTheAxle_Title", "Splint the Axle"),
    ("EVT_SplintTheAxle_Splint", "With no spare to fit, the party lashes green timber around the broken axle. It "
                                 "will have to do."),
    ("EVT_SquallPassing_Title", "Squall Passing"),
    ("EVT_SquallPassing_Scene", "A squall sweeps over the hills, rattling the canvas and soaking whatever was left "
                                "outside."),
    ("EVT_SunupTally_Title", "Morning Chores"),
    ("EVT_TamarackBend_Title", "Tamarack Bend"),
    ("EVT_TamarackBend_Call", "That current nearly had us. At least we pulled {Num0} lb of fish out of it."),
    ("DBG_TamarackBend", "Debug: Tamarack Bend skips ahead"),
    ("EVT_TamarackBend_Goal", "Run the rapids below Tamarack Bend."),
    ("EVT_TamarackBend_Progress", "Raft score: {Num0}"),
    ("QL_TamarackBend", "Cross the river at Tamarack Bend."),
    ("QL_TamarackBend_Done", "Crossed the river at Tamarack Bend."),
    ("EVT_ThistlemereArrival_Title", "Journey's End"),
    ("EVT_ThistlemereArrival_Arrive", "The roofs of Thistlemere rise above the reeds. After all the miles, the party "
                                      "has arrived."),
    ("EVT_ThornyThicket_Title", "Thorny Thicket"),
    ("EVT_ThornyThicket_Scene", "The trail narrows into a thicket of briars. Clothes tear and the oxen balk before "
                                "the way opens again."),
    ("EVT_WillowFord_Title", "Willow Ford"),
    ("EVT_WillowFord_Bank", "Willows hang over the ford below Copperford. The party studies the water and the roads "
                            "beyond it."),
    ("EVT_WillowFord_Call", "Hold on to the load!"),
    ("EVT_WillowFord_Landed", "The raft grounds on the far bank, and the party hauls everything ashore."),
    ("EVT_WillowRunScript_Title", "The Willow Run"),
    ("EVT_WrenCrossing_Title", "Wren Crossing"),
    ("EVT_WrenCrossing_Hail", "A woman waves from a mired cart at Wren Crossing, calling for help."),
    ("EVT_WrenCrossing_Call", "Is she truly stuck, or is it a trick?"),
    ("EVT_WrenCrossing_Ask", "Her cart sits axle-deep in the mud. Do you stop to help?"),
    ("EVT_WrenCrossing_Help", "Help haul the cart free."),
    ("EVT_WrenCrossing_Leave", "Drive on."),
    ("EVT_WrenCrossing_Thanks", "The cart comes free with a wet pop. She thanks the party and promises to settle up "
                                "down the road."),
    ("EVT_WrenLedgerReturn_Title", "A Debt Repaid"),
    ("EVT_WrenLedgerReturn_Settle", "The woman from Wren Crossing catches up with the party and pays what she owes, "
                                    "as she promised."),
):
    sample_text("EventStringTable", _key, _text)
