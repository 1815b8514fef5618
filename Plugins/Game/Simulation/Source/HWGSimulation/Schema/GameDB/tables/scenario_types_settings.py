"""Scenario type and setting tables."""

from schema import *

table("ScenarioInventoryTypes", key=StringKey())

table("ScenarioStatRevealTypes", key=StringKey())

table("ScenarioStatusEffectTypes", key=StringKey())

table("DifficultySettings", key=EnumKey("Difficulty", "EDifficulty"), fields=[
    Int("CategoryInfluencerValue"),
    Float("TravelEventFrequency"),
    Float("WagonWearScale"),
    Int("WagonWearDamageMin", rule=NonNegative),
    Int("WagonWearDamageMax", rule=NonNegative),
    Float("TravelHygieneDays"),
])

table("ScenarioCharacterStatuses", key=StringKey(), fields=[
    Bool("IsDead"),
    Enum("AbandonState", "EAbandonReasons"),
])

table("ScenarioStatReveals",
      key=CompositeKey(RowPart("Name", "ScenarioStatRevealTypes"), EnumPart("Stat", "EStats")),
      fields=[
          Bool("IsRevealed"),
      ])

table("ScenarioCharacterStatusStats",
      key=CompositeKey(RowPart("Name", "ScenarioCharacterStatuses"), EnumPart("Stat", "EStats")),
      fields=[
          Float("Value", rule=Clamp(0, 6)),
          Float("Min", rule=Clamp(0, 6)),
          Float("Max", rule=Clamp(0, 6)),
      ])

table("ScenarioTypes", key=StringKey(), fields=[
    Ref("GameCenterAchievement", "GameCenterAchievements"),
    Int("UIOrder"),
    Bool("IsHidden"),
    Enum("Leaderboard", "ELeaderboards"),
    Str("NotificationTitle"),
    Str("NotificationDescription"),
], read_order=["UIOrder", "IsHidden", "Leaderboard", "NotificationTitle", "NotificationDescription",
               "GameCenterAchievement"])

table("ScenarioStatusEffects",
      key=CompositeKey(RowPart("Name", "ScenarioStatusEffectTypes"), RowPart("StatusEffect", "StatusEffects")),
      fields=[
          Float("DurationMaxScale", rule=Clamp(0, 1)),
      ])

# Order is kept signed: within one scenario type and event type, negative orders come first.
table("ScenarioEvents",
      key=CompositeKey(RowPart("Scenario", "ScenarioTypes"),
                       EnumPart("When", "EScenarioEventType"),
                       NumPart("Order")),
      sort=[("Scenario", "u32"), ("When", "u32"), ("Order", "i32")],
      fields=[
          Ref("Script", "GeneratedEventScripts"),
      ])

table("GlobalScenarioTypes", fields=[
    Ref("GoneFishin", "ScenarioTypes"),
    Ref("LostHollow", "ScenarioTypes"),
    Ref("RedudidezaVedov", "ScenarioTypes"),
])
