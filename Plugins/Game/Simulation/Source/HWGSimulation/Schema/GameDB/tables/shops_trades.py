"""Shop and trade tables: trade groups and their trades, excluded and fallback items, shops with their items,
wagons and starter kits."""

from schema import *

table("TradeExcludedItemGroups", key=StringKey(), doc="Named groups of items that trades exclude; no columns.")

table("TradeFallbackGroups", key=StringKey(), doc="Named groups of items that trades fall back on; no columns.")

table("TradeGroups", key=StringKey(), fields=[
    Int("MaxTrades", rule=NonNegative),
])

# Start and end years are clamped each alone; nothing checks that a start lies before its end.
table("Shops", key=StringKey(), fields=[
    Int("StartYear", rule=NonNegative),
    Int("EndYear", rule=NonNegative),
    Float("CostMultiply", rule=NonNegative),
])

table("TradeFallbacks", key=RowKey("Item", "Items"), doc="Fallback items without a group; no columns.")

table("TradeExcludedItemElements",
      key=CompositeKey(RowPart("Group", "TradeExcludedItemGroups"), RowPart("Item", "Items")),
      doc="No columns.")

table("TradeFallbackItems",
      key=CompositeKey(RowPart("Group", "TradeFallbackGroups"), RowPart("Item", "Items")),
      doc="No columns.")

table("Trades", key=CompositeKey(RowPart("TradeGroup", "TradeGroups"), RowPart("Item", "Items")), fields=[
    Float("Weight"),
    # Clamped each alone; a Min above Max is kept.
    Int("Min", rule=NonNegative),
    Int("Max", rule=NonNegative),
    Float("ValueFactor"),
])

table("ShopItems", key=CompositeKey(RowPart("Name", "Shops"), RowPart("Item", "Items")), fields=[
    Int("StartYear", rule=NonNegative),
    Int("EndYear", rule=NonNegative),
    Int("StacksAvailable", rule=NonNegative),
])

table("ShopStarterKits", key=StringKey(), fields=[
    Int("UIOrder"),
    Str("VisualLink"),
    Ref("Wagon", "Wagons"),
])

table("ShopWagons", key=CompositeKey(RowPart("Name", "Shops"), RowPart("Wagon", "Wagons")), fields=[
    Int("StartYear", rule=NonNegative),
    Int("EndYear", rule=NonNegative),
])

table("ShopStarterKitsShops", key=CompositeKey(RowPart("Shop", "Shops"), RowPart("Kit", "ShopStarterKits")),
      doc="No columns.")

table("ShopStarterKitItems", key=CompositeKey(RowPart("Kit", "ShopStarterKits"), RowPart("Item", "Items")),
      fields=[
          Int("StackCount", rule=AtLeast(1)),
      ])
