"""Quest tables: the quests, their named variables and the event scripts that start them."""

from schema import *

table("Quests", key=StringKey(), fields=[
    Bool("DisplayAsQuest"),
])

# A variable name is unique only within its quest; it is kept exactly as written.
table("QuestVariables", key=CompositeKey(RowPart("Quest", "Quests"), StrPart("VariableName")),
      doc="No columns.")

table("QuestStartEvents",
      key=CompositeKey(RowPart("Quest", "Quests"), RowPart("StartEvent", "GeneratedEventScripts")),
      doc="A quest may have several start events, one row each; no columns.")
