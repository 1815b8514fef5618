"""Debug tables: character states and their stat ratios, debug characters, gravestones and their items, item
groups, least days per leg, guidebook achievement groups and debug events."""

from schema import *

table("DebugCharacterStatus", key=StringKey(), fields=[
    Bool("IsDead"),
    Bool("IsAbsent"),
])

# Name-only tables whose rows serve as key parts of the tables below.
for name in ("DebugEventTypes", "DebugGuidebookAchievementGroups", "DebugItemGroupNames", "DebugLegLeastDays"):
    table(name, key=StringKey(), doc="No columns.")

table("DebugEvents", key=CompositeKey(RowPart("Name", "GeneratedEventScripts"), RowPart("Type", "DebugEventTypes")),
      fields=[
          # Plain text: not resolved against any table.
          Str("Profile"),
      ])

table("DebugCharacterStatusStats",
      key=CompositeKey(RowPart("Name", "DebugCharacterStatus"), EnumPart("Stat", "EStats")),
      fields=[
          Float("Ratio", rule=Clamp(0.0, 1.0)),
      ])

table("DebugGuidebookAchievements",
      key=CompositeKey(RowPart("Group", "DebugGuidebookAchievementGroups"),
                       RowPart("Achievement", "GuidebookAchievements")),
      fields=[
          Int("Progress", rule=NonNegative),
          Bool("IsNew"),
          Bool("CompletedThisRun"),
      ])

table("DebugLegLeastDayItems", key=CompositeKey(RowPart("Owner", "DebugLegLeastDays"), RowPart("Leg", "Legs")),
      fields=[
          Int("Days", rule=NonNegative),
      ])

table("DebugItemGroups", key=CompositeKey(RowPart("Name", "DebugItemGroupNames"), RowPart("Item", "Items")),
      fields=[
          Int("Count", rule=NonNegative),
      ])

table("DebugCharacters", key=StringKey(),
      fields=[
          Str("DisplayName"),
          Ref("SafeName", "CharacterNames"),
          # A class and a visual detail that together name a "ClassVisualVariants" row.
          VisualVariant("VisualVariant"),
          EnumList("Traits", "ETraits"),
      ],
      read_order=["DisplayName", "Traits", "SafeName", "VisualVariant_Name"])

table("DebugGravestones", key=StringKey(),
      fields=[
          Ref("Route", "Routes"),
          Float("RouteProgress"),
          Str("CharacterName"),
          Enum("Gender", "EGender"),
          # The predefined epitaph and the three keys are required whichever kind of epitaph is used.
          Bool("IsEpitaphPredefined"),
          Ref("PredefinedID", "PredefinedEpitaphs"),
          Str("HeadingKey"),
          Str("PhraseKey"),
          Str("AmendmentKey"),
      ],
      read_order=["RouteProgress", "CharacterName", "Gender", "IsEpitaphPredefined", "HeadingKey", "PhraseKey",
                  "AmendmentKey", "Route", "PredefinedID"])

table("DebugGravestoneItems", key=CompositeKey(RowPart("Gravestone", "DebugGravestones"), RowPart("Item", "Items")),
      fields=[
          Int("Count", rule=NonNegative),
      ])
