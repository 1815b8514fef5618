"""Event script, category and tag tables: the vocabulary and tuning of the scripted events."""

from schema import *

# Plain lists of names; each member must still be an object.
table("EventControlFlags", key=StringKey(),
      doc="Control flag names; only the first 32 rows in sorted order can serve as flags.")
table("EventStyles", key=StringKey())
table("EventTagFilterGroupNames", key=StringKey())
table("EventTags", key=StringKey())
table("GeneratedEventScripts", key=StringKey(),
      doc="One event script per row; scripts are loaded in sorted row order with their row index.")

table("ScriptConstants", key=StringKey(), fields=[
    Int("Value"),
])

table("EventCategories", key=StringKey(), fields=[
    Ref("FallbackEvent", "GeneratedEventScripts"),
    Bool("Enabled"),
    Int("StartingValueMin", rule=NonNegative),
    Int("StartingValueMax", rule=NonNegative),
    Bool("AllowBrokenDown"),
    Float("EasyScale", rule=NonNegative),
    Float("HardScale", rule=NonNegative),
])

table("EventTagFilterGroups",
      key=CompositeKey(RowPart("Name", "EventTagFilterGroupNames"), RowPart("EventTag", "EventTags")),
      fields=[
          Bool("IsRequired"),
      ])

table("EventCategoryEvents",
      key=CompositeKey(RowPart("Category", "EventCategories"), RowPart("EventToPlay", "GeneratedEventScripts")),
      fields=[
          Int("FirstYearAvailable", rule=AtLeast(1800)),
          Int("LastYearAvailable", rule=NonNegative),
          # Every negative limit means "unlimited" and is stored as -1.
          Int("ExecutionLimit", rule=AtLeast(-1)),
          Int("ExecutionLimitEasy", rule=AtLeast(-1)),
          Int("ExecutionLimitHard", rule=AtLeast(-1)),
          Bool("AllowBrokenDown"),
      ])
