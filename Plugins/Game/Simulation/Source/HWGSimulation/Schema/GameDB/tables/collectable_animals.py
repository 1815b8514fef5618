"""Collectable animal and cryptid tables."""

from schema import *

table("Cryptids", key=StringKey(), fields=[
    Str("VisualLink"),
    Int("RequiredEncounters", rule=AtLeast(1)),
])

table("CollectableAnimalRegionFrequencies", key=RowKey("Region", "Regions"), fields=[
    Float("Frequency", rule=NonNegative),
])

table("CollectableAnimalScenarioFrequencies", key=RowKey("ScenarioType", "ScenarioTypes"), fields=[
    Float("Frequency", rule=NonNegative),
])

table("CollectableAnimals", key=StringKey(), fields=[
    Enum("SpawnTime", "ECollectableAnimalSpawnTime"),
    Int("RelativeSpawnWeight", rule=AtLeast(1)),
    Int("GroupSizeMin", rule=AtLeast(1)),
    Int("GroupSizeMax", rule=AtLeast(1)),
    Int("Score", rule=NonNegative),
    Ref("Achievement", "GuidebookAchievements"),
    Bool("Hidden"),
])

table("GlobalCollectableAnimalSettings", fields=[
    Float("SpawnChance", rule=Clamp(0, 100)),
    Float("AnimalModifier", rule=Clamp(0, 100)),
    Ref("BisonEntry", "CollectableAnimals"),
    Float("BisonSpawnChance", rule=Clamp(0, 100)),
    Float("BisonModifier", rule=Clamp(0, 100)),
    Float("RareSpawnChance", rule=Clamp(0, 100)),
    Float("RareChanceIncrease", rule=Clamp(0, 100)),
    Float("TimerMinDays", rule=NonNegative),
    Float("TimerMaxDays", rule=NonNegative),
    Int("NightStartHour", rule=Clamp(0, 23)),
])

table("CollectableAnimalSpawnRegions",
      key=CompositeKey(RowPart("Region", "Regions"), RowPart("Animal", "CollectableAnimals")))

table("CollectableAnimalVariants", key=RowKey("Variant", "CollectableAnimals"), fields=[
    Ref("BaseType", "CollectableAnimals"),
])
