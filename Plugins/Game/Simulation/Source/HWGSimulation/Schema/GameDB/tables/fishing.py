"""Fishing minigame tables: environments, fish sizes and visuals, skill levels, play-area settings, the fish,
fish groups and their members, and the caps on items that fishing yields."""

from schema import *

table("FishingEnvironments", key=StringKey(), doc="Named fishing environments; no columns.")

table("FishingFishSizes", key=StringKey(), doc="Named fish sizes; no columns.")

table("FishingFishVisuals", key=StringKey(), fields=[
    Str("Comment"),
])

table("FishingFisherVisuals", key=StringKey(), doc="Named fisher visuals; no columns.")

table("FishingSkillSettings", key=NumberKey("FishingSkillLevel", rule=NonNegative), fields=[
    # The cast speed floors at 1, the other four at 0; none has an upper bound.
    Float("CastLineSpeed", rule=AtLeast(1.0)),
    Float("MovementSpeed", rule=NonNegative),
    Float("ReelLineTime", rule=NonNegative),
    Float("MoveTime", rule=NonNegative),
    Float("CatchResponseTime", rule=NonNegative),
])

table("GlobalFishingSettings", fields=[
    Float("TurnRate", rule=NonNegative),
    Float("PlayAreaWidth", rule=AtLeast(1.0), default=1.0),
    Float("PlayAreaHeight", rule=AtLeast(1.0), default=1.0),
    Float("SpawnAreaWidth", rule=AtLeast(1.0), default=1.0),
    Float("SpawnAreaHeight", rule=AtLeast(1.0), default=1.0),
    # A date kept as the text of the file; the fishing schedule parses it.
    Str("WeeklyRegionStartDate"),
])

table("FishingFishGroups", key=StringKey(), fields=[
    Ref("Achievement", "GuidebookAchievements"),
])

table("FishingItemCaps", key=RowKey("Item", "Items"), fields=[
    Int("Limit", rule=NonNegative),
])

table("FishingFishs", key=StringKey(),
      fields=[
          Str("NameString"),
          Str("DescriptionString"),
          Str("ClueString"),
          Ref("Visual", "FishingFishVisuals"),
          Ref("Item", "Items"),
          Int("ItemAmount", rule=NonNegative),
          Ref("Size", "FishingFishSizes"),
          Bool("RiverFish"),
          Bool("LakeFish"),
          # Each bound is clamped alone: ranges are not ordered against each other.
          Int("BiteMin", rule=NonNegative),
          Int("BiteMax", rule=NonNegative),
          Int("BiteTime", rule=NonNegative),
          Int("SizeMin", rule=NonNegative),
          Int("SizeMax", rule=NonNegative),
          Int("TrophyThredsold", rule=NonNegative),
          Float("Weight", rule=AtLeast(0.1)),
          Int("Score", rule=NonNegative),
          Bool("ExcludedFromCollection"),
          Ref("Achievement", "GuidebookAchievements"),
      ],
      read_order=["NameString", "DescriptionString", "ClueString", "ItemAmount", "RiverFish", "LakeFish", "BiteMin",
                  "BiteMax", "BiteTime", "SizeMin", "SizeMax", "TrophyThredsold", "Weight", "Score",
                  "ExcludedFromCollection", "Visual", "Item", "Size", "Achievement"])

table("FishingFishGroupMembers",
      key=CompositeKey(RowPart("Group", "FishingFishGroups"), RowPart("FishType", "FishingFishs")),
      doc="A fish may belong to several groups; no columns.")
