"""Wagon tables: named sets of cargo-grid cells and their cells, quality levels, and the wagons."""

from schema import *

table("WagonGridNames", key=StringKey(), doc="Named sets of cargo-grid cells; no columns.")

# The key keeps its sign: -2 sorts before 0.
table("WagonQualities", key=NumberKey("Name"), sort=[("Name", "i32")], fields=[
    Float("WagonWearScale"),
])

table("WagonGrids",
      key=CompositeKey(RowPart("Name", "WagonGridNames"), NumPart("X", rule=NonNegative),
                       NumPart("Y", rule=NonNegative)),
      doc="One cell (column X, row Y) of a set; a cell listed twice gives two rows. No columns.")

table("Wagons", key=StringKey(),
      fields=[
          Str("Description"),
          Str("DefaultShopSelectText"),
          Int("Oxen", rule=NonNegative),
          Int("Width", rule=NonNegative),
          Int("Height", rule=NonNegative),
          Int("BaseCost", rule=AtLeast(1)),
          # A number that names a quality level by its key; the row index of that level is stored.
          NumberRef("Quality", "WagonQualities"),
          # Scenario types load after the wagons, so this one is resolved once every table is read.
          Ref("UnlockScenarioType", "ScenarioTypes", deferred=True),
          # Sets of "WagonGridNames"; their cells are the "WagonGrids" rows of that set.
          Ref("ExposedSlots", "WagonGridNames"),
          Ref("WeakenedSlots", "WagonGridNames"),
          Ref("DisabledSlots", "WagonGridNames"),
          Int("SlotDamageLimit", rule=NonNegative),
          Bool("AffectsWagonAchievement"),
          Str("VisualLink"),
          Ref("DistanceTravelledAchievement", "GuidebookAchievements"),
      ],
      read_order=["Description", "DefaultShopSelectText", "Oxen", "Width", "Height", "BaseCost", "SlotDamageLimit",
                  "AffectsWagonAchievement", "VisualLink", "Quality", "ExposedSlots", "WeakenedSlots",
                  "DisabledSlots", "DistanceTravelledAchievement"])
