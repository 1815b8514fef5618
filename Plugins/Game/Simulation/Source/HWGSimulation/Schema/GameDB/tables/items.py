"""Item tables: item shapes, the items, what using an item does, and lucky finds."""

from schema import *

table("ItemShapes", key=StringKey(), fields=[
    Shape("Shape"),
])

table("Items", key=StringKey(),
      fields=[
          Str("PluralName"),
          Str("Description"),
          Enum("Type", "EItemTypes"),
          Int("StackCount", rule=NonNegative),
          Ref("Shape", "ItemShapes"),
          Int("YearShopAvailable", rule=NonNegative),
          Ref("UnlockScenarioType", "ScenarioTypes"),
          Int("BaseCost", rule=AtLeast(1)),
          Float("TradeValue", rule=NonNegative),
          Float("TradeForValue", rule=NonNegative),
          Int("Score", rule=NonNegative),
          Float("Weight", rule=NonNegative),
          Float("RationMoraleRestore"),
          Float("RationPriority"),
          Float("RationMoraleGain"),
          Int("GravestoneMaxDropCount", rule=NonNegative),
          # Percentages with no upper bound.
          Int("SlotDamagePercent", rule=NonNegative),
          Int("RiverLossPercent", rule=NonNegative),
          Int("GeneralDamagePercent", rule=NonNegative),
          Str("VisualLink"),
          Int("UIOrder"),
          Int("GUID", rule=AtLeast(1)),
          Ref("DroppedEvent", "GeneratedEventScripts"),
          Bool("DestroyOnDroppedEvent"),
      ],
      read_order=["PluralName", "Description", "Type", "StackCount", "YearShopAvailable", "BaseCost", "TradeValue",
                  "TradeForValue", "Score", "Weight", "RationMoraleRestore", "RationPriority", "RationMoraleGain",
                  "GravestoneMaxDropCount", "SlotDamagePercent", "RiverLossPercent", "GeneralDamagePercent",
                  "VisualLink", "UIOrder", "GUID", "DestroyOnDroppedEvent", "Shape", "UnlockScenarioType",
                  "DroppedEvent"])

# The minimum amount keeps its sign, so it sorts signed within an item; nothing orders it against MaxAmount.
table("LuckyItemsConfigs", key=CompositeKey(RowPart("Item", "Items"), NumPart("MinAmount")),
      sort=[("Item", "u32"), ("MinAmount", "i32")],
      fields=[
          Int("MaxAmount"),
          Int("Chance"),
      ])

table("ItemUses", key=RowKey("Name", "Items"),
      fields=[
          Str("UseTitle"),
          Str("UseDescription"),
          Bool("IsTargeted"),
          Enum("StatChanged", "EStats"),
          Int("StatChangeAmount"),
          Ref("Event", "GeneratedEventScripts"),
          Bool("IsWagonRepair"),
      ],
      read_order=["UseTitle", "UseDescription", "IsTargeted", "StatChanged", "StatChangeAmount", "IsWagonRepair",
                  "Event"])
