"""Stat and skill-check tables."""

from schema import *

table("ForlornStatusChances", key=NumberKey("MoraleLevel", rule=NonNegative), fields=[
    Float("Chance", rule=NonNegative),
])

# Skill levels may be negative and sort as signed numbers: -1 before 0.
table("SkillCheckChances", key=NumberKey("SkillLevel"), sort=[("SkillLevel", "i32")], fields=[
    Float("Chance"),
])

table("SkillCheckDifficulties", key=StringKey(), fields=[
    Str("Comment"),
])

table("StatChangeTypes", key=StringKey())

table("GlobalGoldFeverSettings", fields=[
    Ref("Event", "GeneratedEventScripts"),
    Int("TriggerLevel", rule=AtLeast(1), default=1),
], read_order=["TriggerLevel", "Event"])

table("GlobalSkillCheckSettings", fields=[
    Ref("StatGainChangeType", "StatChangeTypes"),
    Float("StatGainStreakbreakerFailModifier"),
    Float("StatGainStreakbreakerSuccessModifier"),
    Bool("ApplyStreakbreakerToChanceOnSuccess"),
], read_order=["StatGainStreakbreakerFailModifier", "StatGainStreakbreakerSuccessModifier",
               "ApplyStreakbreakerToChanceOnSuccess", "StatGainChangeType"])

table("GlobalStatChangeTypes", fields=[
    Ref("Dysentery", "StatChangeTypes"),
])

table("SkillCheckStatImprovementChances",
      key=CompositeKey(NumPart("CurrentSkillLevel", rule=NonNegative),
                       RowPart("Difficulty", "SkillCheckDifficulties")),
      fields=[
          Float("ChanceOnSuccess"),
          Float("ChanceOnFail"),
      ])

table("StatSettings", key=EnumKey("Name", "EStats"), fields=[
    Float("DefaultValue"),
    Float("MaxLowest"),
    Bool("DefaultReveal"),
])

table("SkillCheckDifficultyShifts",
      key=CompositeKey(EnumPart("Stat", "EStats"), RowPart("Difficulty", "SkillCheckDifficulties")),
      fields=[
          Int("Shift"),
      ])

table("StatChangeVisuals",
      key=CompositeKey(RowPart("Name", "StatChangeTypes"),
                       EnumPart("Stat", "EStats"),
                       NumPart("bIsPositive", rule=AsBool)),
      fields=[
          Str("VisualLink"),
      ])
