// Inventory and supply nodes: damage to the load, packing, trades, pace, rations and food eaten.

#include "EventNodeReaders.h"

#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"

// Reads the inventory and supply nodes into typed records, with the member list written directly
// in the node's declaration. Item, pace and ration names and the damage type are resolved while
// loading, so a bad name fails there, while amounts and trade values are read as expressions.
// Where a given value must be told from one left out, as with Item, RationType and PartySize, a
// Presence entry for the same JSON member sets a flag beside the value. SetPace and SetRations
// fill the same record type but look in different name tables, so their numbers have a meaning
// only together with the node's kind.
TREKWOOD_EVENT_MEMBER_NODE(DamageInventory, FDamageInventoryNode,
                           TREKWOOD_EVENT_MEMBER(ValueSet, "Type", FDamageInventoryNode, Type)
                               .ParsedBy(&ParseEventValueSet<&ParseInventoryDamageType>)
                               .Fails("DamageInventory type is not valid"),
                           TREKWOOD_EVENT_MEMBER(Expression, "ScalePercent", FDamageInventoryNode, ScalePercent)
                               .ReadWhenAbsent()
                               .Fails("Node DamageInventory failure to read ScalePercent"),
                           TREKWOOD_EVENT_MEMBER(LocalVariable, "ReturnItemCount", FDamageInventoryNode,
                                                 ReturnItemCount)
                               .Required()
                               .Fails("DamageInventory failed to read ReturnItemCount"))

TREKWOOD_EVENT_MEMBER_NODE(InventoryUnpack, FCountNode,
                           TREKWOOD_EVENT_MEMBER(Expression, "Count", FCountNode, Count)
                               .ReadWhenAbsent()
                               .Fails("Node InventoryUnpack failure to read Count"))

TREKWOOD_EVENT_MEMBER_NODE(InventoryAutoPack, FInventoryAutoPackNode,
                           TREKWOOD_EVENT_MEMBER(Presence, "Item", FInventoryAutoPackNode, bHasItem),
                           TREKWOOD_EVENT_MEMBER(Row, "Item", FInventoryAutoPackNode, Item)
                               .In(&FindItemsRowIndex)
                               .NotStringFails("Node InventoryAutoPack Item is not a string")
                               .Fails("Node InventoryAutoPack Item is not valid"))

TREKWOOD_EVENT_MEMBER_NODE(InventoryManualPack, FInventoryManualPackNode,
                           TREKWOOD_EVENT_MEMBER(Flag, "AskUser", FInventoryManualPackNode, AskUser),
                           TREKWOOD_EVENT_MEMBER(Flag, "DiscardUnpacked", FInventoryManualPackNode, DiscardUnpacked))

TREKWOOD_EVENT_MEMBER_NODE(SetTradeDone, FSetTradeDoneNode,
                           TREKWOOD_EVENT_MEMBER(Expression, "ItemSpent", FSetTradeDoneNode, ItemSpent)
                               .Fails("Node SetTradeDone failure to read value"),
                           TREKWOOD_EVENT_MEMBER(Expression, "CountSpent", FSetTradeDoneNode, CountSpent)
                               .Fails("Node SetTradeDone failure to read value"),
                           TREKWOOD_EVENT_MEMBER(Expression, "ItemGain", FSetTradeDoneNode, ItemGain)
                               .Fails("Node SetTradeDone failure to read value"),
                           TREKWOOD_EVENT_MEMBER(Expression, "CountGain", FSetTradeDoneNode, CountGain)
                               .Fails("Node SetTradeDone failure to read value"))

TREKWOOD_EVENT_MEMBER_NODE(SetPace, FEnumValueNode,
                           TREKWOOD_EVENT_MEMBER(EnumName, "Value", FEnumValueNode, Value)
                               .Of(GEPaceTypesNames)
                               .Required("SetPace: 'Value' is not valid")
                               .Fails("SetPace: 'Value' is not valid"))

TREKWOOD_EVENT_MEMBER_NODE(SetRations, FEnumValueNode,
                           TREKWOOD_EVENT_MEMBER(EnumName, "Value", FEnumValueNode, Value)
                               .Of(GERationTypesNames)
                               .Required("SetRations: 'Value' is not valid")
                               .Fails("SetRations: 'Value' is not valid"))

// A ration type and a party size, when given, stand in for the party's own; their presence says so.
TREKWOOD_EVENT_MEMBER_NODE(ConsumeFood, FConsumeFoodNode,
                           TREKWOOD_EVENT_MEMBER(Flag, "InDays", FConsumeFoodNode, InDays),
                           TREKWOOD_EVENT_MEMBER(Expression, "Amount", FConsumeFoodNode, Amount)
                               .ReadWhenAbsent()
                               .Fails("ConsumeFood: failure to read 'Amount'"),
                           TREKWOOD_EVENT_MEMBER(Presence, "RationType", FConsumeFoodNode, bHasRationType),
                           TREKWOOD_EVENT_MEMBER(EnumName, "RationType", FConsumeFoodNode, RationType)
                               .Of(GERationTypesNames)
                               .Fails("ConsumeFood: 'RationType' is not valid"),
                           TREKWOOD_EVENT_MEMBER(Presence, "PartySize", FConsumeFoodNode, bHasPartySize),
                           TREKWOOD_EVENT_MEMBER(Expression, "PartySize", FConsumeFoodNode, PartySize)
                               .Fails("ConsumeFood: failure to read 'PartySize'"))
