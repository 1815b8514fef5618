"""Leg, scenario character and scenario inventory tables."""

from schema import *

# NextLeg names a row of this very table, so it is resolved after every table has been read; any leg, itself
# included, may follow.
table("Legs", key=StringKey(), fields=[
    Ref("Start", "Locations"),
    Ref("End", "Locations"),
    Ref("NextLeg", "Legs", deferred=True),
    Str("VisualLink"),
], read_order=["VisualLink", "Start", "End"])

table("CharacterClassesForScenarios",
      key=CompositeKey(RowPart("Class", "CharacterClasses"), RowPart("Scenario", "ScenarioTypes")),
      fields=[
          Int("MinAppearances", rule=NonNegative),
          Int("MaxAppearances", rule=NonNegative),
      ])

table("ScenarioInventoryItems",
      key=CompositeKey(RowPart("Name", "ScenarioInventoryTypes"), RowPart("Item", "Items")),
      fields=[
          Int("Count", rule=NonNegative),
      ])

table("LegLocations",
      key=CompositeKey(RowPart("Name", "Legs"), RowPart("Location", "Locations")),
      fields=[
          Str("VisualLink"),
      ])

table("ScenarioCharacterTypes", key=StringKey(), fields=[
    Ref("DisplayName", "CharacterNames"),
    VisualVariant("VisualVariant"),
    EnumList("Traits", "ETraits"),
    Bool("AddCharacterItems"),
], read_order=["Traits", "AddCharacterItems", "DisplayName", "VisualVariant_Name"])

_SLOT_COLUMNS = [("", "ScenarioCharacterTypes"), ("Status", "ScenarioCharacterStatuses"),
                 ("Effects", "ScenarioStatusEffectTypes"), ("Reveals", "ScenarioStatRevealTypes")]

# Four party slots, each with the same four references in the same order.
table("ScenarioCharacters", key=RowKey("Name", "Scenarios"),
      fields=[Ref(f"Character{slot}{suffix}", target) for slot in range(1, 5) for suffix, target in _SLOT_COLUMNS])
