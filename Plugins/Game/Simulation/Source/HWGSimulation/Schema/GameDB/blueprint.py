"""What the Blueprint copies of the rows (UDatabaseAccess) add to the row types; generate_blueprint.py reads it.

A struct copies its row field by field, so almost everything about it follows from the table: its name from the
table's name, its property types from the field kinds, its texts from texts.py. Only these facts are its own.
"""

# Member initialisers of the structs, where they differ from zero. A field's row default (`default=` in its family
# file) is its struct default too; these are the fields whose struct has a default that the row does not.
STRUCT_DEFAULTS = {
    "ContractSchedules": {"LengthHours": 1.0, "FrequencyPeriod": 1},
    "WeeklyRewardGroupItems": {"Min": 1, "Max": 1},
    "CommunityChallengePeriodSettings": {"StartYear": 2020, "StartDay": 1},
    "RouteChallenges": {"RewardsMin": 1, "RewardsMax": 1},
    "RouteChallengesForRoutes": {"FirstAvailableYear": 1800, "LastAvailableYear": 1800},
    "Cryptids": {"RequiredEncounters": 1},
    "GuidebookAchievements": {"Target": 1, "NotificationPeriod": 1},
    "EventCategoryEvents": {"FirstYearAvailable": 1800},
    "NotificationGroups": {"FrequencyPeriod": 1},
    "NotificationRecurrings": {"Priority": 1},
    "Routes": {"MaxWaypoints": 1},
    "LocationEvents": {"StartYear": 1800, "EndYear": 1800},
    "LocationNPCs": {"StartYear": 1800, "EndYear": 1800},
    "WeatherForRegions": {"TriggerWeight": 1.0, "MinDays": 1, "MaxDays": 1},
    "FishingFishs": {"Weight": 0.1},
    "FishingSkillSettings": {"CastLineSpeed": 1.0},
    "FishingConfigEvents": {"LengthHours": 1.0, "FrequencyPeriod": 1},
    "HuntingAnimals": {"Speed": 0.1, "ObstacleCollisionRadius": 1.0, "CollisionRadius": 1.0, "Health": 1},
    "HuntingSkillSettings": {"ProjectileSpeed": 1.0},
    "CollectableAnimals": {"RelativeSpawnWeight": 1, "GroupSizeMin": 1, "GroupSizeMax": 1},
    "Items": {"BaseCost": 1, "GUID": 1},
    "ShopStarterKitItems": {"StackCount": 1},
    "Wagons": {"BaseCost": 1},
}

# Properties that Blueprint may write as well as read; every other property is read-only.
WRITABLE = {
    "TraitEvolutionConfigs": ["EvolutionChance1", "EvolutionChance2", "EvolutionChance3", "EvolutionChance4"],
}

# Row fields that a struct leaves out: the content reads an item shape's grid through the game instance instead.
OMITTED = {
    "ItemShapes": ["Shape"],
}

# Struct names that the naming rule does not give (it would drop the last letter of this one too).
STRUCT_NAMES = {
    "DebugCharacterStatus": "FDebugCharacterStatus",
}
