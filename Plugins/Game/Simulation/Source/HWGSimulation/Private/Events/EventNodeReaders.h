#pragma once

// The member readers of the node types (EventNodeTypes.inc names each); one family of types per source file.

#include "EventNodeMembers.h"

using FEventNodeReader = bool (*)(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Event flow (EventNodesFlow.cpp).
bool ReadIncludeEventNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Menus, pages and branches (EventNodesPages.cpp).
bool ReadMenuSelectNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadCallScriptNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadDisplayPageNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadIfElseNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSwitchNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Local, scenario and quest variables, time and experience (EventNodesState.cpp).
bool ReadSetLocalNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetScenarioTypeValueNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAddTimeNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAddXPNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadEnableQuestEventNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetQuestVariableNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetQuestValueNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Inventory, stats, status effects and oxen (EventNodesParty.cpp).
bool ReadSetInventoryNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetInventoryByIDNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetStatNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadRevealStatNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetStatusNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadStatusHealNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetOxenNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Scene actors and props (EventNodesScene.cpp).
bool ReadAddEventNPCNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAddEventNPCInstantNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAddLocationNPCNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAddPropNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadAddPropInstantNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadRemovePropNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetPropGroupVisibleNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetOxenVisibleNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Character staging (EventNodesStaging.cpp).
bool ReadSetCharacterAnimationNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetCharacterVisibleNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetCharacterMoveNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadWalkToNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetCharacterGroupMoveNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadPlayCharacterActionNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadPlayCharacterVFXNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadPlayVFXNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);

// Waits, interface, camera and the wagon's visual state (EventNodesCamera.cpp).
bool ReadWaitNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetUIStateNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetCameraShakeNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetVisualStateNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
bool ReadSetCameraNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node);
