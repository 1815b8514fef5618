"""Character and class tables."""

from schema import *

table("CharacterVisualDetails", key=StringKey(), fields=[
    Enum("Gender", "EGender"),
    Enum("Ethnicity", "EEthnicity"),
    Enum("People", "EPeoples"),
])

# Each requirement flag precedes the enum it governs; the enum is required whatever the flag holds.
table("CharacterNames", key=StringKey(), fields=[
    Bool("UseInGenerator"),
    Bool("RequiresGender"),
    Enum("Gender", "EGender"),
    Bool("RequiresEthnicity"),
    Enum("Ethnicity", "EEthnicity"),
    Bool("RequiresPeople"),
    Enum("People", "EPeoples"),
])

table("CharacterClasses", key=StringKey(), fields=[
    Str("NameMale"),
    Str("NameFemale"),
    Ref("UnlockScenarioType", "ScenarioTypes"),
    Float("TravelHygieneDayAdd"),
], read_order=["NameMale", "NameFemale", "TravelHygieneDayAdd", "UnlockScenarioType"])

table("ClassStatModifiers",
      key=CompositeKey(RowPart("Name", "CharacterClasses"), EnumPart("Stat", "EStats")),
      fields=[
          Float("Amount"),
      ])

table("ClassVisualVariants",
      key=CompositeKey(RowPart("Name", "CharacterClasses"), RowPart("Visual", "CharacterVisualDetails")),
      fields=[
          Bool("Draftable"),
      ])

table("ClassItems",
      key=CompositeKey(RowPart("Name", "CharacterClasses"), RowPart("Item", "Items")),
      fields=[
          Int("Amount"),
      ])
