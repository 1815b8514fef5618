"""The tables that have a key lookup, Find<Table>RowIndex, and the key parts each lookup takes.

A lookup compares keys exactly as the loader sorts the table, so its parts are the table's sort fields: the generator
(generate_queries.py) checks that each list below names the table's `sort=` fields in order, and takes each part's
comparison ("bytes", "u32", "i32"; a bool part compares as one unsigned byte) from the schema.
"""

# Tables keyed by their string `Name`.
STRING_LOOKUPS = [
    "CameraTypes", "CharacterClasses", "CharacterNames", "CharacterVisualDetails", "CollectableAnimals",
    "CommunityChallengePeriodSettings", "CommunityGoals", "ContractBountyConditionSets", "ContractBountyConditions",
    "Contracts", "Cryptids", "DebugEventTypes", "DebugProfiles", "EventCategories", "EventControlFlags",
    "EventStyles", "EventTags", "FishingEnvironments", "FishingFishGroups", "FishingFisherVisuals", "FishingFishs",
    "GalleryItems", "GameCenterAchievements", "GeneratedEventScripts", "GeneratedHuntingArenas",
    "GuidebookAchievements", "HuntingAnimals", "HuntingAnimalsGroups", "HuntingSpawningSettings", "HuntingVisuals",
    "Items", "Legs", "Locations", "Notifications", "PredefinedEpitaphLanguages", "PredefinedEpitaphs", "Quests",
    "Rafts", "Regions", "RiverCrossings", "RouteChallenges", "Routes", "ScenarioTypes", "Scenarios",
    "ScriptConstants", "SkillCheckDifficulties", "SkyProfiles", "StatChangeTypes", "StatusEffects",
    "UnlockableContracts", "Wagons", "WaypointMaps", "WaypointNodes", "Waypoints", "WeatherProfiles",
    "WeatherSpecificEvents",
]

# Tables keyed by integer parts (enum values, row indexes, numbers), and QuestVariables, with their parts in
# comparison order.
KEYED_LOOKUPS = [
    ("CharacterClassesForScenarios", ["Class", "Scenario"]),
    ("ClassVisualVariants", ["Name", "Visual"]),
    ("CollectableAnimalRegionFrequencies", ["Region"]),
    ("CollectableAnimalScenarioFrequencies", ["ScenarioType"]),
    ("CollectableAnimalSpawnRegions", ["Region", "Animal"]),
    ("CollectableAnimalVariants", ["Variant"]),
    ("DebugEvents", ["Name", "Type"]),
    ("DifficultySettings", ["Difficulty"]),
    ("EventCategoryEvents", ["Category", "EventToPlay"]),
    ("EventCategoryScenarioModifiers", ["ScenarioType", "Category"]),
    ("EventVisualSpawnOnlyExcludedRoutes", ["ExcludedRoute"]),
    ("FishingFishOnRouteAchievements", ["Fish", "Route"]),
    ("FishingSkillSettings", ["FishingSkillLevel"]),
    ("ForlornStatusChances", ["MoraleLevel"]),
    ("HuntingSkillSettings", ["HuntingSkillLevel"]),
    ("HuntingWaypoints", ["Type"]),
    ("IllnessHygieneLevels", ["Name"]),
    ("ItemUses", ["Name"]),
    ("LegLocations", ["Name", "Location"]),
    ("LocationRiverCrossings", ["Location", "Section"]),
    ("Paces", ["Name"]),
    ("QuestStartEvents", ["Quest", "StartEvent"]),
    ("QuestVariables", ["Quest", "VariableName"]),
    ("Rations", ["Name"]),
    ("RiverCurrentDisplayNames", ["Current"]),
    ("RiverSurfaceDisplayNames", ["Current"]),
    ("ScenarioCharacters", ["Name"]),
    ("ScenarioRoutes", ["Name"]),
    ("SettingsDefaults", ["Section", "Key"]),
    ("ShopStarterKitsShops", ["Shop", "Kit"]),
    ("SkillCheckChances", ["SkillLevel"]),
    ("SkillCheckDifficultyShifts", ["Stat", "Difficulty"]),
    ("SkillCheckStatImprovementChances", ["CurrentSkillLevel", "Difficulty"]),
    ("StatChangeVisuals", ["Name", "Stat", "bIsPositive"]),
    ("StatSettings", ["Name"]),
    ("StatusEffectDurations", ["Name"]),
    ("TraitSettings", ["Name"]),
    ("WaypointConnections", ["Map", "Start", "End"]),
    ("WeatherMinigameBadLookings", ["Minigame", "BadLookingWeather"]),
]


def all_lookups():
    """(table, [key part names]) for every lookup, string-keyed tables first, each group in the order above."""
    return [(name, ["Name"]) for name in STRING_LOOKUPS] + [(name, list(parts)) for name, parts in KEYED_LOOKUPS]
