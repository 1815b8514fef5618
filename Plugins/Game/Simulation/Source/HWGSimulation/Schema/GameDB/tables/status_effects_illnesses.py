"""Status-effect and illness tables."""

from schema import *

table("IllnessGroups", key=StringKey())

table("IllnessHygieneLevels", key=NumberKey("Name", rule=NonNegative), fields=[
    Float("LowestPercentChance", rule=NonNegative),
    Float("AdditionalPercentChance", rule=NonNegative),
])

table("StatusEffects", key=StringKey(), fields=[
    Enum("Type", "EStatusEffectTypes"),
    Ref("StatChangeType", "StatChangeTypes"),
    Enum("DailyStat", "EStats"),
    Bool("DailyStatIsMax"),
    Float("DailyStatAdjust"),
    Float("DailyInitialChance"),
    Float("DailyChanceIncrease"),
    Str("VisualLink"),
], read_order=["Type", "DailyStat", "DailyStatIsMax", "DailyStatAdjust", "DailyInitialChance",
               "DailyChanceIncrease", "VisualLink", "StatChangeType"])

# Keyed by the status effect's row index, so rows come out in the byte order of the effects' names.
table("StatusEffectDurations", key=RowKey("Name", "StatusEffects"), fields=[
    Float("DayDurationMin", rule=NonNegative),
    Float("DayDurationMax", rule=NonNegative),
    Float("RestPercentModify"),
    Float("MedicinePercentModify"),
    Float("RemedyPercentModify"),
    Float("DoctorPercentModify"),
    Float("ExhaustionPercentModify"),
    Float("ContagiousPercent"),
    Float("DayImmunityDuration", rule=NonNegative),
])

table("IllnessGroupValues",
      key=CompositeKey(RowPart("Name", "IllnessGroups"), RowPart("StatusEffect", "StatusEffects")))

table("StatusEffectStatDurations",
      key=CompositeKey(RowPart("Name", "StatusEffects"),
                       EnumPart("Stat", "EStats"),
                       NumPart("bIsMax", rule=AsBool)),
      fields=[
          Float("PercentScale", rule=NonNegative),
          Float("AddValue"),
      ])

table("StatusEffectStatStarts",
      key=CompositeKey(RowPart("Name", "StatusEffects"),
                       EnumPart("Stat", "EStats"),
                       NumPart("bIsMax", rule=AsBool)),
      fields=[
          Float("AdjustValue"),
      ])

table("GlobalStatusEffects", fields=[
    Ref("Exhaustion", "StatusEffects"),
    Ref("Starvation", "StatusEffects"),
    Int("ExhaustionStaminaCure", rule=NonNegative),
    Int("ContagiousHygieneLimit", rule=NonNegative),
    Int("TravelIllnessHygieneLimit", rule=NonNegative),
    Ref("Forlorn", "StatusEffects"),
    Int("ForlornMoraleCure", rule=NonNegative),
], read_order=["ExhaustionStaminaCure", "ContagiousHygieneLimit", "TravelIllnessHygieneLimit", "ForlornMoraleCure",
               "Exhaustion", "Starvation", "Forlorn"])
