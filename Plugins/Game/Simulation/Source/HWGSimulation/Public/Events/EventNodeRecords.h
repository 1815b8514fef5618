/*
 * Declares event node payloads as field lists that TREKWOOD_EVENT_RECORD expands twice, once into
 * the struct's members with their defaults and once into the name, offset and width table in
 * TEventRecordFields. Adding or moving a field in a list therefore changes both together. The
 * macro and FEventRecordField must already be defined, so this header works only from the place
 * where EventNodeTypes.h includes it. Inside a list continued with backslashes, notes must be
 * block comments: lines are joined before comments are stripped, so a line comment would swallow
 * every field after it. A line comment is fine only after a list's last field.
 */
#pragma once

// The payload records of node types 0 to 42 (conversation, branching, state changes, scene and staging), fields in
// payload order; included by EventNodeTypes.h. Function: a function index; Link: a node pool index; Text: an index in
// FormatTexts; String: an index in Strings; Local: a local variable id; Row: a row of the table named.

// MenuSelect: options in MenuOptions.
#define TREKWOOD_MENU_SELECT_FIELDS(F)                                                                                 \
	F(uint32, Text, 0)                                                                                                 \
	F(uint32, FirstOption, 0)                                                                                          \
	F(uint32, OptionCount, 0)                                                                                          \
	F(uint8, AllowFailState, 0)                                                                                        \
	F(uint8, AnimateTalk, 0)                                                                                           \
	F(uint8, RandomizeMenuOptions, 0)
// Options are not stored in the record: they are the OptionCount entries of MenuOptions starting
// at FirstOption, so FirstOption 5 with OptionCount 3 means entries 5, 6 and 7, and a count of 0
// means none whatever FirstOption holds. This keeps the record a fixed size. The three words stand
// at offsets 0, 4 and 8 and the flags at 12, 13 and 14, which is what the generated table lists,
// each with width 4 or 1. Offsets come from offsetof, so they include padding where a flag
// precedes a word, as in FSetStatNode, where IsStatMax is at 16 and Type at 20.
TREKWOOD_EVENT_RECORD(FMenuSelectNode, TREKWOOD_MENU_SELECT_FIELDS)

#define TREKWOOD_CALL_SCRIPT_FIELDS(F) F(uint32, FunctionName, 0) // String
TREKWOOD_EVENT_RECORD(FCallScriptNode, TREKWOOD_CALL_SCRIPT_FIELDS)

#define TREKWOOD_DISPLAY_PAGE_FIELDS(F)                                                                                \
	F(uint32, Text, 0)                                                                                                 \
	F(uint32, CustomNextText, 0)                                                                                       \
	F(uint8, bHasCustomNextText, 0)                                                                                    \
	F(uint8, AnimateTalk, 0)
TREKWOOD_EVENT_RECORD(FDisplayPageNode, TREKWOOD_DISPLAY_PAGE_FIELDS)

#define TREKWOOD_IF_ELSE_FIELDS(F)                                                                                     \
	F(uint32, Condition, 0)                                                                                            \
	F(uint32, SuccessNext, 0)
TREKWOOD_EVENT_RECORD(FIfElseNode, TREKWOOD_IF_ELSE_FIELDS)

// Switch: cases in SwitchCases.
#define TREKWOOD_SWITCH_FIELDS(F)                                                                                      \
	F(uint32, Condition, 0)                                                                                            \
	F(uint32, FirstCase, 0)                                                                                            \
	F(uint32, CaseCount, 0)
TREKWOOD_EVENT_RECORD(FSwitchNode, TREKWOOD_SWITCH_FIELDS)

// SetInventory: item changes in InventoryChanges.
#define TREKWOOD_SET_INVENTORY_FIELDS(F)                                                                               \
	F(uint32, FirstChange, 0)                                                                                          \
	F(uint32, ChangeCount, 0)
TREKWOOD_EVENT_RECORD(FSetInventoryNode, TREKWOOD_SET_INVENTORY_FIELDS)

#define TREKWOOD_SET_INVENTORY_BY_ID_FIELDS(F)                                                                         \
	F(uint32, GUID, 0)                                                                                                 \
	F(uint32, Count, 0)                                                                                                \
	F(uint32, Type, 0) /* EUpdateValue */
TREKWOOD_EVENT_RECORD(FSetInventoryByIDNode, TREKWOOD_SET_INVENTORY_BY_ID_FIELDS)

#define TREKWOOD_SET_LOCAL_FIELDS(F)                                                                                   \
	F(uint32, Value, 0)                                                                                                \
	F(uint32, VariableName, 0) /* Local */
TREKWOOD_EVENT_RECORD(FSetLocalNode, TREKWOOD_SET_LOCAL_FIELDS)

#define TREKWOOD_SET_SCENARIO_TYPE_VALUE_FIELDS(F)                                                                     \
	F(uint32, Scenario, 0)     /* Row of ScenarioTypes */                                                              \
	F(uint32, VariableName, 0) /* String: a local of the scenario's own script */                                      \
	F(uint32, Value, 0)
TREKWOOD_EVENT_RECORD(FSetScenarioTypeValueNode, TREKWOOD_SET_SCENARIO_TYPE_VALUE_FIELDS)

#define TREKWOOD_SET_STAT_FIELDS(F)                                                                                    \
	F(uint32, Character, 0)                                                                                            \
	F(uint32, Value, 0)                                                                                                \
	F(uint32, MinimumModifiedValue, 0)                                                                                 \
	F(uint32, Stat, 0) /* EStats */                                                                                    \
	F(uint8, IsStatMax, 0)                                                                                             \
	F(uint32, Type, 0)           /* EUpdateValue */                                                                    \
	F(uint32, StatChangeType, 0) /* Row of StatChangeTypes */
TREKWOOD_EVENT_RECORD(FSetStatNode, TREKWOOD_SET_STAT_FIELDS)

#define TREKWOOD_REVEAL_STAT_FIELDS(F)                                                                                 \
	F(uint32, Character, 0)                                                                                            \
	F(uint32, Stat, 0) /* EStats */
TREKWOOD_EVENT_RECORD(FRevealStatNode, TREKWOOD_REVEAL_STAT_FIELDS)

#define TREKWOOD_SET_STATUS_FIELDS(F)                                                                                  \
	F(uint32, Character, 0)                                                                                            \
	F(uint8, IsStart, 0)                                                                                               \
	F(uint8, bHasStatusType, 0)                                                                                        \
	F(uint32, Status, 0)     /* Row of StatusEffects */                                                                \
	F(uint32, StatusType, 0) /* EStatusEffectTypes */                                                                  \
	F(uint32, Type, 0)       /* EUpdateValue */                                                                        \
	F(uint32, Value, 0)
TREKWOOD_EVENT_RECORD(FSetStatusNode, TREKWOOD_SET_STATUS_FIELDS)

#define TREKWOOD_STATUS_HEAL_FIELDS(F)                                                                                 \
	F(uint32, Character, 0)                                                                                            \
	F(uint32, Type, 0) /* EStatusHealType */                                                                           \
	F(uint32, ScalePercent, 0)
TREKWOOD_EVENT_RECORD(FStatusHealNode, TREKWOOD_STATUS_HEAL_FIELDS)

#define TREKWOOD_SET_OXEN_FIELDS(F)                                                                                    \
	F(uint32, Type, 0) /* EUpdateValue */                                                                              \
	F(uint32, Value, 0)                                                                                                \
	F(uint8, IsDeathRemove, 0)                                                                                         \
	F(uint8, IsExhaustion, 0)
TREKWOOD_EVENT_RECORD(FSetOxenNode, TREKWOOD_SET_OXEN_FIELDS)

#define TREKWOOD_ADD_TIME_FIELDS(F)                                                                                    \
	F(uint32, Value, 0)                                                                                                \
	F(uint32, Type, 0) /* EAddTimeType */                                                                              \
	F(uint8, RunStartDayEvents, 0)                                                                                     \
	F(uint8, RunConsumeRations, 0)                                                                                     \
	F(uint8, RunConsumeStamina, 0)                                                                                     \
	F(uint8, RunTravelHygiene, 1)                                                                                      \
	F(uint32, RestGroup, 0)                                                                                            \
	F(uint32, RestScalePercent, 0)                                                                                     \
	F(uint8, RestOxen, 0)                                                                                              \
	F(uint8, TravelTimeOnly, 0)                                                                                        \
	F(uint8, AllowDeath, 0)                                                                                            \
	F(uint8, bHasOverrideTransitionTime, 0)                                                                            \
	F(uint32, OverrideTransitionTime, 0)                                                                               \
	F(uint32, ControlFlags, 0) /* mask of EventControlFlags rows */
TREKWOOD_EVENT_RECORD(FAddTimeNode, TREKWOOD_ADD_TIME_FIELDS)

#define TREKWOOD_ADD_XP_FIELDS(F) F(uint32, Value, 0)
TREKWOOD_EVENT_RECORD(FAddXPNode, TREKWOOD_ADD_XP_FIELDS)

#define TREKWOOD_ENABLE_QUEST_EVENT_FIELDS(F) F(uint32, NextEvent, 0) // Row of GeneratedEventScripts
TREKWOOD_EVENT_RECORD(FEnableQuestEventNode, TREKWOOD_ENABLE_QUEST_EVENT_FIELDS)

// SetQuestVariable and SetQuestValue: the quest variable and the expression it is set to.
#define TREKWOOD_SET_QUEST_VARIABLE_FIELDS(F)                                                                          \
	F(uint32, QuestVariable, 0) /* Row of QuestVariables */                                                            \
	F(uint32, SetDataFunc, 0)
TREKWOOD_EVENT_RECORD(FSetQuestVariableNode, TREKWOOD_SET_QUEST_VARIABLE_FIELDS)

// AddEventNPC and AddEventNPCInstant.
#define TREKWOOD_ADD_EVENT_NPC_FIELDS(F)                                                                               \
	F(uint32, Name, 0)   /* Text */                                                                                    \
	F(uint32, Visual, 0) /* Row of CharacterVisualDetails */                                                           \
	F(uint32, Position, 0)                                                                                             \
	F(uint32, VariableName, 0) /* Local */                                                                             \
	F(uint8, SpawnModel, 0)
TREKWOOD_EVENT_RECORD(FAddEventNPCNode, TREKWOOD_ADD_EVENT_NPC_FIELDS)

#define TREKWOOD_ADD_LOCATION_NPC_FIELDS(F)                                                                            \
	F(uint32, Name, 0) /* String */                                                                                    \
	F(uint32, VariableName, 0)
TREKWOOD_EVENT_RECORD(FAddLocationNPCNode, TREKWOOD_ADD_LOCATION_NPC_FIELDS)

#define TREKWOOD_ADD_PROP_FIELDS(F)                                                                                    \
	F(uint32, Visual, 0) /* String */                                                                                  \
	F(uint32, Position, 0)
TREKWOOD_EVENT_RECORD(FAddPropNode, TREKWOOD_ADD_PROP_FIELDS)

#define TREKWOOD_ADD_PROP_INSTANT_FIELDS(F)                                                                            \
	F(uint32, Visual, 0)                                                                                               \
	F(uint32, Position, 0)                                                                                             \
	F(uint32, Effect, 0) /* EPropSpawnEffect */
TREKWOOD_EVENT_RECORD(FAddPropInstantNode, TREKWOOD_ADD_PROP_INSTANT_FIELDS)

#define TREKWOOD_REMOVE_PROP_FIELDS(F) F(uint32, Position, 0)
TREKWOOD_EVENT_RECORD(FRemovePropNode, TREKWOOD_REMOVE_PROP_FIELDS)

#define TREKWOOD_SET_PROP_GROUP_VISIBLE_FIELDS(F)                                                                      \
	F(uint32, PropGroup, 0) /* EPropGroups */                                                                          \
	F(uint8, Enabled, 0)
TREKWOOD_EVENT_RECORD(FSetPropGroupVisibleNode, TREKWOOD_SET_PROP_GROUP_VISIBLE_FIELDS)

#define TREKWOOD_SET_CHARACTER_ANIMATION_FIELDS(F)                                                                     \
	F(uint32, Characters, 0)                                                                                           \
	F(uint32, Animation, 0) /* EAnimationTypes */                                                                      \
	F(uint32, Facing, 0)    /* EFacingValue */                                                                         \
	F(uint8, OneShot, 0)                                                                                               \
	F(uint8, HideOnComplete, 0)                                                                                        \
	F(uint8, Wait, 0)
TREKWOOD_EVENT_RECORD(FSetCharacterAnimationNode, TREKWOOD_SET_CHARACTER_ANIMATION_FIELDS)

#define TREKWOOD_SET_CHARACTER_VISIBLE_FIELDS(F)                                                                       \
	F(uint32, Characters, 0)                                                                                           \
	F(uint8, Enabled, 0)                                                                                               \
	F(uint32, Postpone, 0)
TREKWOOD_EVENT_RECORD(FSetCharacterVisibleNode, TREKWOOD_SET_CHARACTER_VISIBLE_FIELDS)

#define TREKWOOD_SET_OXEN_VISIBLE_FIELDS(F) F(uint8, Enabled, 0)
TREKWOOD_EVENT_RECORD(FSetOxenVisibleNode, TREKWOOD_SET_OXEN_VISIBLE_FIELDS)

#define TREKWOOD_SET_CHARACTER_MOVE_FIELDS(F)                                                                          \
	F(uint32, Characters, 0)                                                                                           \
	F(uint32, Position, 0)                                                                                             \
	F(uint32, Duration, 0)                                                                                             \
	F(uint32, Offset, 0)                                                                                               \
	F(uint8, Wait, 0)                                                                                                  \
	F(uint8, bHasOffset, 0)                                                                                            \
	F(uint8, AffectsHeight, 0)
TREKWOOD_EVENT_RECORD(FSetCharacterMoveNode, TREKWOOD_SET_CHARACTER_MOVE_FIELDS)

#define TREKWOOD_WALK_TO_FIELDS(F)                                                                                     \
	F(uint32, Characters, 0)                                                                                           \
	F(uint32, AnimationWalk, 49) /* EAnimationTypes Walk */                                                            \
	F(uint32, AnimationIdle, 24) /* EAnimationTypes Idle */                                                            \
	F(uint32, Position, 0)                                                                                             \
	F(uint32, Speed, 0)                                                                                                \
	F(uint32, Offset, 0)                                                                                               \
	F(uint32, Easing, 0) /* EEasingTypes */                                                                            \
	F(uint32, EasingParam, 0)                                                                                          \
	F(uint8, bHasOffset, 0)                                                                                            \
	F(uint8, Wait, 0)                                                                                                  \
	F(uint8, Hide, 0)
TREKWOOD_EVENT_RECORD(FWalkToNode, TREKWOOD_WALK_TO_FIELDS)

#define TREKWOOD_SET_CHARACTER_GROUP_MOVE_FIELDS(F)                                                                    \
	F(uint32, Characters, 0)                                                                                           \
	F(uint32, PositionStart, 0)                                                                                        \
	F(uint32, PositionEnd, 0)                                                                                          \
	F(uint32, Duration, 0)                                                                                             \
	F(uint8, Wait, 0)
TREKWOOD_EVENT_RECORD(FSetCharacterGroupMoveNode, TREKWOOD_SET_CHARACTER_GROUP_MOVE_FIELDS)

#define TREKWOOD_PLAY_CHARACTER_ACTION_FIELDS(F)                                                                       \
	F(uint32, Characters, 0)                                                                                           \
	F(uint32, Action, 0) /* ECharacterAction */                                                                        \
	F(uint32, Parameters, 0)                                                                                           \
	F(uint32, Duration, 0)                                                                                             \
	F(uint8, Wait, 0)
TREKWOOD_EVENT_RECORD(FPlayCharacterActionNode, TREKWOOD_PLAY_CHARACTER_ACTION_FIELDS)

#define TREKWOOD_PLAY_CHARACTER_VFX_FIELDS(F)                                                                          \
	F(uint32, Effect, 0) /* EVisualEffectTypes */                                                                      \
	F(uint32, Characters, 0)                                                                                           \
	F(uint32, Delay, 0)
TREKWOOD_EVENT_RECORD(FPlayCharacterVFXNode, TREKWOOD_PLAY_CHARACTER_VFX_FIELDS)

#define TREKWOOD_PLAY_VFX_FIELDS(F)                                                                                    \
	F(uint32, Effect, 0) /* EVisualEffectTypes */                                                                      \
	F(uint32, Position, 0)                                                                                             \
	F(uint32, Delay, 0)
TREKWOOD_EVENT_RECORD(FPlayVFXNode, TREKWOOD_PLAY_VFX_FIELDS)

#define TREKWOOD_WAIT_FIELDS(F)                                                                                        \
	F(uint32, Type, 0) /* EWaitMode */                                                                                 \
	F(uint32, Data, 0)
TREKWOOD_EVENT_RECORD(FWaitNode, TREKWOOD_WAIT_FIELDS)

#define TREKWOOD_SET_UI_STATE_FIELDS(F)                                                                                \
	F(uint32, Type, 0) /* EUIStateType */                                                                              \
	F(uint32, Duration, 0)                                                                                             \
	F(uint8, Enabled, 0)
TREKWOOD_EVENT_RECORD(FSetUIStateNode, TREKWOOD_SET_UI_STATE_FIELDS)

#define TREKWOOD_SET_CAMERA_SHAKE_FIELDS(F)                                                                            \
	F(uint32, Type, 0) /* ECameraShakeType */                                                                          \
	F(uint32, Duration, 0)
TREKWOOD_EVENT_RECORD(FSetCameraShakeNode, TREKWOOD_SET_CAMERA_SHAKE_FIELDS)

#define TREKWOOD_SET_VISUAL_STATE_FIELDS(F) F(uint32, Type, 0) // EVisualStateValue
TREKWOOD_EVENT_RECORD(FSetVisualStateNode, TREKWOOD_SET_VISUAL_STATE_FIELDS)

#define TREKWOOD_SET_CAMERA_FIELDS(F)                                                                                  \
	F(uint32, Type, 0) /* Row of CameraTypes */                                                                        \
	F(uint8, bNoType, 0)                                                                                               \
	F(uint32, Easing, 0) /* ECameraEasing */                                                                           \
	F(uint32, Duration, 0)                                                                                             \
	F(uint8, Wait, 0)
TREKWOOD_EVENT_RECORD(FSetCameraNode, TREKWOOD_SET_CAMERA_FIELDS)
