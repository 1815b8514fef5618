"""Trait tables."""

from schema import *

table("AdditionalTraitApplyingConfigs", key=EnumKey("Trait", "ETraits"), fields=[
    Int("EvolutionChance1"),
    Int("EvolutionChance2"),
    Int("EvolutionChance3"),
    Int("EvolutionChance4"),
    Int("Arg1"),
    Int("Arg2"),
])

table("GlobalTraitSettings", fields=[
    Int("WeightLimit"),
    Float("WeightIncrease"),
    Ref("StatChangeType", "StatChangeTypes"),
    Int("StartupTraitPoints"),
], read_order=["WeightLimit", "WeightIncrease", "StartupTraitPoints", "StatChangeType"])

table("TraitEvolutionConfigs",
      key=CompositeKey(EnumPart("EvolutionaryTrait", "ETraits"), EnumPart("Trait", "ETraits")),
      fields=[
          Int("EvolutionChance1"),
          Int("EvolutionChance2"),
          Int("EvolutionChance3"),
          Int("EvolutionChance4"),
          Int("Arg1"),
          Int("Arg2"),
      ])

# Stored as written: no reverse pair is added, and a trait may exclude itself.
table("TraitExclusions",
      key=CompositeKey(EnumPart("Name", "ETraits"), EnumPart("Excludes", "ETraits")))

table("TraitStatCaps",
      key=CompositeKey(EnumPart("Name", "ETraits"), EnumPart("Stat", "EStats")),
      fields=[
          Float("Min", rule=NonNegative),
          Float("Max", rule=NonNegative),
      ])

table("TraitStatModifiers",
      key=CompositeKey(EnumPart("Name", "ETraits"), EnumPart("Stat", "EStats")),
      fields=[
          Float("Amount"),
      ])

table("TraitStatAdjustScales",
      key=CompositeKey(EnumPart("Name", "ETraits"),
                       EnumPart("Stat", "EStats"),
                       NumPart("bIsMax", rule=AsBool)),
      fields=[
          Float("IncreaseScale", rule=NonNegative),
          Float("DecreaseScale", rule=NonNegative),
          Ref("StatChangeType", "StatChangeTypes"),
      ])

table("StatusEffectsTraitConfigs",
      key=CompositeKey(RowPart("Name", "StatusEffects"),
                       EnumPart("ConditionalTrait", "ETraits"),
                       EnumPart("TraitToSet", "ETraits")),
      fields=[Int(f"Char{member}_Chance{n}") for member in range(1, 5) for n in range(1, 4)]
      + [Int(f"Days{n}") for n in range(1, 4)])

table("TraitSettings", key=EnumKey("Name", "ETraits"), fields=[
    Str("NameMale"),
    Str("NameFemale"),
    Str("DescriptionMale"),
    Str("DescriptionFemale"),
    Str("AdditionalDescriptionMale"),
    Str("AdditionalDescriptionFemale"),
    Int("TraitBalanceWeighting"),
    Bool("IsStartup"),
    Bool("IsPositive"),
    Int("TraitCost"),
])

# The row stores the second key part, StatusEffect, among the columns; the rows still sort by Trait, StatusEffect.
table("AnimalRelatedTraitConfigs",
      key=CompositeKey(EnumPart("Trait", "ETraits"), RowPart("StatusEffect", "StatusEffects")),
      fields=[
          Enum("StatToChange", "EStats"),
          Float("StatReceiveAmount"),
          Int("StatReceiveChance"),
          Float("StatLoseAmount"),
          Int("StatLoseChance"),
          Ref("StatChangeType", "StatChangeTypes"),
          Float("EffectDurationModifier"),
      ], read_order=["StatToChange", "StatReceiveAmount", "StatReceiveChance", "StatLoseAmount", "StatLoseChance",
                     "EffectDurationModifier", "StatChangeType"],
      layout=["Trait", "StatToChange", "StatReceiveAmount", "StatReceiveChance", "StatLoseAmount", "StatLoseChance",
              "StatChangeType", "StatusEffect", "EffectDurationModifier"])
