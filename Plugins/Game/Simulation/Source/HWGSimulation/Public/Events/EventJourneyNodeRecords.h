/*
 * Declares a family of plain payload records by pairing a field-list macro with a
 * TREKWOOD_EVENT_RECORD line that turns the list into a type. Each list entry hands its parameter
 * F a type, a name and a default, so one list is the single source for a record's layout and its
 * defaults. Nothing is included here, so the integer types and TREKWOOD_EVENT_RECORD have to be
 * defined before this point. Records refer to nodes, expressions, texts and table rows by 32-bit
 * index, never by pointer, and hold no ownership. Several node types with the same shape share one
 * record, so a change to a shared list reaches all of them.
 */
#pragma once

// The payload records of node types 43 to 128 (rivers, minigames, speech and sound, party and traits, weather
// and wagon, supplies, unlocks, challenges, flow and quests), fields in payload order, each with the value it has
// when its member is absent; included by EventNodeTypes.h. Function: a function index; Link: a node pool index;
// Text: an index in FormatTexts; String: an index in Strings; Local: a local variable id; Row: a row of the table
// named.

// RiverFord: the four outcomes' links and an outcome forced by the script.
#define TREKWOOD_RIVER_FORD_FIELDS(F)                                                                                  \
	F(uint32, SuccessNext, 0)                                                                                          \
	F(uint32, TipOverNext, 0)                                                                                          \
	F(uint32, StuckNext, 0)                                                                                            \
	F(uint32, WashAwayNext, 0)                                                                                         \
	F(uint8, bHasOverride, 0)                                                                                          \
	F(uint32, OverrideValue, 0) /* ERiverFordOutcomes */
// The list is passed by its bare name, which the preprocessor leaves unexpanded, so the record
// macro can apply it with an F of its own. Entry order matters because it sets the payload layout:
// with uint32 on 4-byte boundaries the four links take offsets 0 to 15, bHasOverride sits at 16,
// three padding bytes follow, and OverrideValue starts at 20, giving 24 bytes. Inserting or
// reordering an entry moves the ones after it. OverrideValue is 0 when absent, and 0 can also be
// written on purpose, so only bHasOverride tells the two cases apart; test it before reading the
// value.
TREKWOOD_EVENT_RECORD(FRiverFordNode, TREKWOOD_RIVER_FORD_FIELDS)

// RiverCaulk: the same with a caulked crossing's outcomes.
#define TREKWOOD_RIVER_CAULK_FIELDS(F)                                                                                 \
	F(uint32, SuccessNext, 0)                                                                                          \
	F(uint32, OverturnNext, 0)                                                                                         \
	F(uint32, SweepAwayNext, 0)                                                                                        \
	F(uint32, SinkNext, 0)                                                                                             \
	F(uint8, bHasOverride, 0)                                                                                          \
	F(uint32, OverrideValue, 0) /* ERiverCaulkOutcomes */
TREKWOOD_EVENT_RECORD(FRiverCaulkNode, TREKWOOD_RIVER_CAULK_FIELDS)

#define TREKWOOD_RIVER_SELECT_TRAVEL_TYPE_FIELDS(F) F(uint32, TravelType, 0) // ERiverTravelType
TREKWOOD_EVENT_RECORD(FRiverSelectTravelTypeNode, TREKWOOD_RIVER_SELECT_TRAVEL_TYPE_FIELDS)

#define TREKWOOD_RIVER_SET_PELTS_FIELDS(F) F(uint32, Value, 0) // function index
TREKWOOD_EVENT_RECORD(FRiverSetPeltsNode, TREKWOOD_RIVER_SET_PELTS_FIELDS)

#define TREKWOOD_DECORATE_RIVER_CROSS_FIELDS(F) F(uint32, RiverCrossingDB, 0) // row of RiverCrossings
TREKWOOD_EVENT_RECORD(FDecorateRiverCrossNode, TREKWOOD_DECORATE_RIVER_CROSS_FIELDS)

#define TREKWOOD_DISPLAY_SPEECH_BUBBLE_FIELDS(F)                                                                       \
	F(uint32, Text, 0)     /* index in FormatTexts */                                                                  \
	F(uint32, Type, 0)     /* ESpeechBubbleActorType */                                                                \
	F(uint32, Style, 0)    /* ESpeechBubbleStyles */                                                                   \
	F(uint32, Duration, 0) /* function index */                                                                        \
	F(uint32, Channel, 0)  /* index in Strings */                                                                      \
	F(uint8, Queue, 1)                                                                                                 \
	F(uint8, AnimateTalk, 0)                                                                                           \
	F(uint8, CharacterFacing, 0)
TREKWOOD_EVENT_RECORD(FDisplaySpeechBubbleNode, TREKWOOD_DISPLAY_SPEECH_BUBBLE_FIELDS)

#define TREKWOOD_SKILL_CHECK_FIELDS(F)                                                                                 \
	F(uint32, OnFailed, 0)    /* node pool index */                                                                    \
	F(uint32, StatToCheck, 0) /* EStats */                                                                             \
	F(uint32, PartyMember, 0) /* function index */                                                                     \
	F(uint32, Difficulty, 0)  /* row of SkillCheckDifficulties */                                                      \
	F(uint8, ImproveStat, 1)                                                                                           \
	F(uint8, DontEvolveTraits, 0)                                                                                      \
	F(uint32, RevealTiming, 2) /* ESkillCheckRevealTiming */
TREKWOOD_EVENT_RECORD(FSkillCheckNode, TREKWOOD_SKILL_CHECK_FIELDS)

#define TREKWOOD_PARTY_ABANDON_FIELDS(F)                                                                               \
	F(uint32, Reason, 1)    /* EAbandonReasons */                                                                      \
	F(uint32, Character, 0) /* function index */
TREKWOOD_EVENT_RECORD(FPartyAbandonNode, TREKWOOD_PARTY_ABANDON_FIELDS)

// PartyRejoin and FinishedResting: the party member, as an expression.
#define TREKWOOD_CHARACTER_FIELDS(F) F(uint32, Character, 0) // function index
TREKWOOD_EVENT_RECORD(FCharacterNode, TREKWOOD_CHARACTER_FIELDS)

// The five sound-action nodes: a value of the node's own action enum.
#define TREKWOOD_AUDIO_ACTION_FIELDS(F) F(uint32, Action, 0)
TREKWOOD_EVENT_RECORD(FAudioActionNode, TREKWOOD_AUDIO_ACTION_FIELDS)

#define TREKWOOD_GUIDEBOOK_ACHIEVEMENT_PROGRESS_FIELDS(F)                                                              \
	F(uint32, Achievement, 0) /* row of GuidebookAchievements */                                                       \
	F(uint32, SetType, 0)     /* EAchievementSetType */                                                                \
	F(uint32, Value, 0)       /* function index */
TREKWOOD_EVENT_RECORD(FGuidebookAchievementProgressNode, TREKWOOD_GUIDEBOOK_ACHIEVEMENT_PROGRESS_FIELDS)

#define TREKWOOD_UPDATE_ROUTE_CHALLENGE_TEXT_FIELDS(F)                                                                 \
	F(uint32, Description, 0)  /* index in FormatTexts */                                                              \
	F(uint32, ProgressText, 0) /* index in FormatTexts */
TREKWOOD_EVENT_RECORD(FUpdateRouteChallengeTextNode, TREKWOOD_UPDATE_ROUTE_CHALLENGE_TEXT_FIELDS)

// UpdateRouteChallengeStatus (ERouteChallengeState) and UpdateScenarioStatus (EScenarioStatus).
#define TREKWOOD_STATUS_FIELDS(F) F(uint32, Status, 0)
TREKWOOD_EVENT_RECORD(FStatusNode, TREKWOOD_STATUS_FIELDS)

#define TREKWOOD_DEV_DISPLAY_DEBUG_TEXT_FIELDS(F)                                                                      \
	F(uint32, Text, 0) /* index in FormatTexts */                                                                      \
	F(int32, DisplayOnScreenTime, 0)
TREKWOOD_EVENT_RECORD(FDevDisplayDebugTextNode, TREKWOOD_DEV_DISPLAY_DEBUG_TEXT_FIELDS)

#define TREKWOOD_RAFT_BEGIN_FIELDS(F)                                                                                  \
	F(uint32, VariableName, 0)      /* local variable id */                                                            \
	F(uint32, ScoreVariableName, 0) /* local variable id */                                                            \
	F(uint32, Raft, 0)              /* row of Rafts */                                                                 \
	F(uint8, RunAsStandalone, 0)
TREKWOOD_EVENT_RECORD(FRaftBeginNode, TREKWOOD_RAFT_BEGIN_FIELDS)

#define TREKWOOD_HUNTING_MINIGAME_FIELDS(F)                                                                            \
	F(uint32, PrimaryAnimalType, 0)        /* row of HuntingAnimals */                                                 \
	F(uint32, PrimaryAnimalSpawnRate, 0)   /* row of HuntingSpawningSettings */                                        \
	F(uint32, SecondaryAnimalSpawnRate, 0) /* row of HuntingSpawningSettings */                                        \
	F(uint8, bHasWeather, 0)                                                                                           \
	F(uint8, bHasLocation, 0)                                                                                          \
	F(uint8, bHasTimeOfDay, 0)                                                                                         \
	F(uint8, bHasHuntTime, 0)                                                                                          \
	F(uint8, bHasSecondaryAnimals, 0)                                                                                  \
	F(uint8, bHasScoreReturnVariable, 0)                                                                               \
	F(uint32, Weather, 0)                    /* row of WeatherProfiles */                                              \
	F(uint32, Location, 0)                   /* row of GeneratedHuntingArenas */                                       \
	F(uint32, SecondaryAnimals, 0)           /* row of HuntingAnimalsGroups */                                         \
	F(uint32, PartyMember, 0)                /* function index */                                                      \
	F(uint32, MeatAquiredReturnVariable, 0)  /* local variable id */                                                   \
	F(uint32, PeltsAquiredReturnVariable, 0) /* local variable id */                                                   \
	F(uint32, ScoreReturnVariable, 0)        /* local variable id */                                                   \
	F(uint32, TimeOfDay, 0)                  /* function index */                                                      \
	F(uint32, HuntTime, 0)                   /* function index */                                                      \
	F(uint8, RunAsStandalone, 0)
TREKWOOD_EVENT_RECORD(FHuntingMinigameNode, TREKWOOD_HUNTING_MINIGAME_FIELDS)
// The largest record: it fills the node's payload exactly.
static_assert(sizeof(FHuntingMinigameNode) == 60);

// CountsTowardsStats defaults to 1, so a node that leaves the member out still counts, and opting
// out takes an explicit 0. A record that is merely zero-filled therefore doesn't match its
// defaults; the values in the list have to be applied. The two uint32 entries hold indexes of
// expressions, not amounts, so a stored 5 means the expression at index 5 and not five units of
// meat or pelts. They have no bHas flag, so an absent member and a written index 0 look the same
// in the record. Notes on continued lines must stay in block form: a line comment would run
// through the backslash and swallow the entries below it.
#define TREKWOOD_REPORT_HUNTING_MINIGAME_STATS_FIELDS(F)                                                               \
	F(uint8, CountsTowardsStats, 1)                                                                                    \
	F(uint32, MeatAddedToWagon, 0)  /* function index */                                                               \
	F(uint32, PeltsAddedToWagon, 0) /* function index */
// With uint32 on 4-byte boundaries, CountsTowardsStats takes offset 0, three padding bytes follow,
// and the two indexes sit at 4 and 8, for 12 bytes in all. A further uint8 placed straight after
// the first would land in that padding at offset 1 and move nothing, while the same byte at the
// end of the list would go to offset 12 and grow the record to 16. The fishing counterpart has no
// pelts entry and comes to 8 bytes, so the two records aren't interchangeable even though their
// first two fields line up.
TREKWOOD_EVENT_RECORD(FReportHuntingMinigameStatsNode, TREKWOOD_REPORT_HUNTING_MINIGAME_STATS_FIELDS)

#define TREKWOOD_FISHING_MINIGAME_FIELDS(F)                                                                            \
	F(uint32, FishGroup, 0) /* row of FishingFishGroups */                                                             \
	F(uint8, bHasFishGroup, 0)                                                                                         \
	F(uint8, bHasLocation, 0)                                                                                          \
	F(uint8, bHasTimeOfDay, 0)                                                                                         \
	F(uint8, bHasFishTime, 0)                                                                                          \
	F(uint8, bHasWeather, 0)                                                                                           \
	F(uint32, Weather, 0)                   /* row of WeatherProfiles */                                               \
	F(uint32, Location, 0)                  /* row of FishingEnvironments */                                           \
	F(uint32, PartyMember, 0)               /* function index */                                                       \
	F(uint32, MeatAquiredReturnVariable, 0) /* local variable id */                                                    \
	F(uint32, ScoreReturnVariable, 0)       /* local variable id */                                                    \
	F(uint32, TimeOfDay, 0)                 /* function index */                                                       \
	F(uint32, FishTime, 0)                  /* function index */                                                       \
	F(uint8, UseChaining, 0)                                                                                           \
	F(uint32, MaxFish, 0) /* function index */                                                                         \
	F(uint8, UseWeeklyRegion, 0)                                                                                       \
	F(uint8, UseFishingEvents, 0)                                                                                      \
	F(uint8, RunAsStandalone, 0)
TREKWOOD_EVENT_RECORD(FFishingMinigameNode, TREKWOOD_FISHING_MINIGAME_FIELDS)

#define TREKWOOD_REPORT_FISHING_MINIGAME_STATS_FIELDS(F)                                                               \
	F(uint8, CountsTowardsStats, 1)                                                                                    \
	F(uint32, MeatAddedToWagon, 0) /* function index */
TREKWOOD_EVENT_RECORD(FReportFishingMinigameStatsNode, TREKWOOD_REPORT_FISHING_MINIGAME_STATS_FIELDS)

#define TREKWOOD_SET_WEATHER_CONFIG_FIELDS(F)                                                                          \
	F(uint32, Profile, 0) /* row of WeatherProfiles */                                                                 \
	F(uint8, bResetToDefault, 0)                                                                                       \
	F(uint32, DurationHours, 0) /* function index */                                                                   \
	F(uint8, DamageExposeSlots, 1)                                                                                     \
	F(uint8, OverrideDynamicWeather, 0)
TREKWOOD_EVENT_RECORD(FSetWeatherConfigNode, TREKWOOD_SET_WEATHER_CONFIG_FIELDS)

#define TREKWOOD_SET_SKY_CONFIG_FIELDS(F)                                                                              \
	F(uint32, Profile, 0) /* row of SkyProfiles */                                                                     \
	F(uint8, bResetToDefault, 0)                                                                                       \
	F(uint32, TransitionDuration, 0) /* function index */                                                              \
	F(uint32, DurationHours, 0)      /* function index */
TREKWOOD_EVENT_RECORD(FSetSkyConfigNode, TREKWOOD_SET_SKY_CONFIG_FIELDS)

#define TREKWOOD_SET_BROKEN_DOWN_FIELDS(F) F(uint32, State, 0) // EBreakDown
TREKWOOD_EVENT_RECORD(FSetBrokenDownNode, TREKWOOD_SET_BROKEN_DOWN_FIELDS)

#define TREKWOOD_DAMAGE_WAGON_FIELDS(F)                                                                                \
	F(uint32, Type, 0)      /* EWagonDamageType */                                                                     \
	F(uint32, SlotCount, 0) /* function index */                                                                       \
	F(uint8, IsGrouped, 0)                                                                                             \
	F(uint8, IsFocused, 0)
TREKWOOD_EVENT_RECORD(FDamageWagonNode, TREKWOOD_DAMAGE_WAGON_FIELDS)

#define TREKWOOD_REPAIR_WAGON_FIELDS(F)                                                                                \
	F(uint8, bHasType, 0)                                                                                              \
	F(uint32, Type, 0)      /* EWagonDamageType */                                                                     \
	F(uint32, SlotCount, 0) /* function index */
TREKWOOD_EVENT_RECORD(FRepairWagonNode, TREKWOOD_REPAIR_WAGON_FIELDS)

#define TREKWOOD_REPAIR_WAGON_USER_FIELDS(F) F(uint32, RepairByItem, 0) // row of Items
TREKWOOD_EVENT_RECORD(FRepairWagonUserNode, TREKWOOD_REPAIR_WAGON_USER_FIELDS)

#define TREKWOOD_DAMAGE_INVENTORY_FIELDS(F)                                                                            \
	F(uint32, Type, 2)            /* EInventoryDamageType */                                                           \
	F(uint32, ScalePercent, 0)    /* function index */                                                                 \
	F(uint32, ReturnItemCount, 0) /* local variable id */
TREKWOOD_EVENT_RECORD(FDamageInventoryNode, TREKWOOD_DAMAGE_INVENTORY_FIELDS)

// InventoryUnpack and AddSurvivors: a count, as an expression.
#define TREKWOOD_COUNT_FIELDS(F) F(uint32, Count, 0) // function index
TREKWOOD_EVENT_RECORD(FCountNode, TREKWOOD_COUNT_FIELDS)

#define TREKWOOD_INVENTORY_AUTO_PACK_FIELDS(F)                                                                         \
	F(uint8, bHasItem, 0)                                                                                              \
	F(uint32, Item, 0) /* row of Items */
TREKWOOD_EVENT_RECORD(FInventoryAutoPackNode, TREKWOOD_INVENTORY_AUTO_PACK_FIELDS)

#define TREKWOOD_INVENTORY_MANUAL_PACK_FIELDS(F)                                                                       \
	F(uint8, AskUser, 1)                                                                                               \
	F(uint8, DiscardUnpacked, 1)
TREKWOOD_EVENT_RECORD(FInventoryManualPackNode, TREKWOOD_INVENTORY_MANUAL_PACK_FIELDS)

#define TREKWOOD_UNLOCK_SCENARIO_FIELDS(F) F(uint32, Scenario, 0) // row of Scenarios
TREKWOOD_EVENT_RECORD(FUnlockScenarioNode, TREKWOOD_UNLOCK_SCENARIO_FIELDS)

#define TREKWOOD_SET_SCENARIO_SCORE_FIELDS(F) F(uint32, ScoreFunc, 0) // function index
TREKWOOD_EVENT_RECORD(FSetScenarioScoreNode, TREKWOOD_SET_SCENARIO_SCORE_FIELDS)

#define TREKWOOD_QUEUE_EVENT_FIELDS(F) F(uint32, Event, 0) // row of GeneratedEventScripts
TREKWOOD_EVENT_RECORD(FQueueEventNode, TREKWOOD_QUEUE_EVENT_FIELDS)

#define TREKWOOD_SET_WAGON_GREASE_FIELDS(F)                                                                            \
	F(uint32, Value, 0) /* function index */                                                                           \
	F(uint32, Type, 0)  /* EUpdateValue */
TREKWOOD_EVENT_RECORD(FSetWagonGreaseNode, TREKWOOD_SET_WAGON_GREASE_FIELDS)

#define TREKWOOD_TUTORIAL_TASK_FIELDS(F)                                                                               \
	F(uint32, Task, 0) /* index in Strings */                                                                          \
	F(uint8, Enabled, 1)                                                                                               \
	F(uint32, Value, 0) /* function index */
TREKWOOD_EVENT_RECORD(FTutorialTaskNode, TREKWOOD_TUTORIAL_TASK_FIELDS)

#define TREKWOOD_SPAWN_COLLECTABLE_ANIMAL_FIELDS(F)                                                                    \
	F(uint32, AnimalType, 0) /* row of CollectableAnimals */                                                           \
	F(uint8, ResetTimer, 1)
TREKWOOD_EVENT_RECORD(FSpawnCollectableAnimalNode, TREKWOOD_SPAWN_COLLECTABLE_ANIMAL_FIELDS)

#define TREKWOOD_SET_PARTY_HUDVISIBILITY_FIELDS(F)                                                                     \
	F(uint8, Enabled, 0)                                                                                               \
	F(uint8, Reset, 0)
TREKWOOD_EVENT_RECORD(FSetPartyHUDVisibilityNode, TREKWOOD_SET_PARTY_HUDVISIBILITY_FIELDS)

#define TREKWOOD_SET_TRADE_DONE_FIELDS(F)                                                                              \
	F(uint32, ItemSpent, 0) /* function indexes */                                                                     \
	F(uint32, CountSpent, 0)                                                                                           \
	F(uint32, ItemGain, 0)                                                                                             \
	F(uint32, CountGain, 0)
TREKWOOD_EVENT_RECORD(FSetTradeDoneNode, TREKWOOD_SET_TRADE_DONE_FIELDS)

// The unlock nodes: a row of CharacterClasses, Items or Wagons, or an EEpitaphGroups value.
#define TREKWOOD_UNLOCK_FIELDS(F) F(uint32, ToUnlock, 0)
TREKWOOD_EVENT_RECORD(FUnlockNode, TREKWOOD_UNLOCK_FIELDS)

#define TREKWOOD_ADD_QUEST_LOG_FIELDS(F)                                                                               \
	F(uint32, Text, 0) /* index in FormatTexts */                                                                      \
	F(uint32, Type, 0) /* EQuestLogType */                                                                             \
	F(uint8, ShowNotification, 1)
TREKWOOD_EVENT_RECORD(FAddQuestLogNode, TREKWOOD_ADD_QUEST_LOG_FIELDS)

#define TREKWOOD_MODIFY_PREVIOUS_QUEST_LOG_FIELDS(F)                                                                   \
	F(uint32, Text, 0) /* index in FormatTexts */                                                                      \
	F(uint32, Type, 0) /* EQuestLogType */                                                                             \
	F(uint8, UpdateText, 0)                                                                                            \
	F(uint8, bHasType, 0)
TREKWOOD_EVENT_RECORD(FModifyPreviousQuestLogNode, TREKWOOD_MODIFY_PREVIOUS_QUEST_LOG_FIELDS)

// SetPace (EPaceTypes) and SetRations (ERationTypes).
#define TREKWOOD_ENUM_VALUE_FIELDS(F) F(uint32, Value, 0)
TREKWOOD_EVENT_RECORD(FEnumValueNode, TREKWOOD_ENUM_VALUE_FIELDS)

#define TREKWOOD_CONSUME_FOOD_FIELDS(F)                                                                                \
	F(uint8, InDays, 0)                                                                                                \
	F(uint8, bHasRationType, 0)                                                                                        \
	F(uint8, bHasPartySize, 0)                                                                                         \
	F(uint32, Amount, 0)     /* function index */                                                                      \
	F(uint32, RationType, 0) /* ERationTypes */                                                                        \
	F(uint32, PartySize, 0)  /* function index */
TREKWOOD_EVENT_RECORD(FConsumeFoodNode, TREKWOOD_CONSUME_FOOD_FIELDS)

#define TREKWOOD_SET_ON_CHALLENGE_BUTTON_PRESSED_FIELDS(F) F(uint32, OnPressed, 0) // node pool index
TREKWOOD_EVENT_RECORD(FSetOnChallengeButtonPressedNode, TREKWOOD_SET_ON_CHALLENGE_BUTTON_PRESSED_FIELDS)

#define TREKWOOD_SET_CHALLENGE_SUCCESS_DISPLAY_FIELDS(F)                                                               \
	F(uint32, SurvivorsCommited, 0) /* function index */                                                               \
	F(uint32, SuccessChance, 0)     /* function index */
TREKWOOD_EVENT_RECORD(FSetChallengeSuccessDisplayNode, TREKWOOD_SET_CHALLENGE_SUCCESS_DISPLAY_FIELDS)

// SetTimeTillRescue and ModifyGoldFeverProgress.
#define TREKWOOD_VALUE_UPDATE_FIELDS(F)                                                                                \
	F(uint32, Value, 0)      /* function index */                                                                      \
	F(uint32, UpdateType, 0) /* EUpdateValue */
TREKWOOD_EVENT_RECORD(FValueUpdateNode, TREKWOOD_VALUE_UPDATE_FIELDS)

#define TREKWOOD_SET_WATER_LEVEL_FIELDS(F)                                                                             \
	F(uint32, Level, 0)    /* function index */                                                                        \
	F(uint32, Duration, 0) /* function index */
TREKWOOD_EVENT_RECORD(FSetWaterLevelNode, TREKWOOD_SET_WATER_LEVEL_FIELDS)

#define TREKWOOD_COMPLETE_QUEST_FIELDS(F) F(uint32, Succeeded, 2) // function index; 2 is the constant 1
TREKWOOD_EVENT_RECORD(FCompleteQuestNode, TREKWOOD_COMPLETE_QUEST_FIELDS)

#define TREKWOOD_SPAWN_DROPPED_ITEM_VISUAL_FIELDS(F)                                                                   \
	F(uint32, Item, 0)     /* row of Items */                                                                          \
	F(uint32, Position, 0) /* index in Strings */
TREKWOOD_EVENT_RECORD(FSpawnDroppedItemVisualNode, TREKWOOD_SPAWN_DROPPED_ITEM_VISUAL_FIELDS)

#define TREKWOOD_SET_GOLD_FEVER_CHECKS_ENABLED_FIELDS(F) F(uint32, Enabled, 0) // function index
TREKWOOD_EVENT_RECORD(FSetGoldFeverChecksEnabledNode, TREKWOOD_SET_GOLD_FEVER_CHECKS_ENABLED_FIELDS)

#define TREKWOOD_EVENT_VISUAL_SPAWN_ONLY_BRANCH_FIELDS(F) F(uint32, EventVisualsOnlyPath, 0) // node pool index
TREKWOOD_EVENT_RECORD(FEventVisualSpawnOnlyBranchNode, TREKWOOD_EVENT_VISUAL_SPAWN_ONLY_BRANCH_FIELDS)

#define TREKWOOD_ADD_COMMUNITY_GOAL_PROGRESS_FIELDS(F)                                                                 \
	F(uint32, CommunityProgress, 0) /* function index */                                                               \
	F(uint32, PersonalProgress, 0)  /* function index */
TREKWOOD_EVENT_RECORD(FAddCommunityGoalProgressNode, TREKWOOD_ADD_COMMUNITY_GOAL_PROGRESS_FIELDS)

#define TREKWOOD_FOUND_CRYPTID_FIELDS(F) F(uint32, Cryptid, 0) // row of Cryptids
TREKWOOD_EVENT_RECORD(FFoundCryptidNode, TREKWOOD_FOUND_CRYPTID_FIELDS)

#define TREKWOOD_SET_WAGON_VISIBILITY_FIELDS(F) F(uint8, IsVisible, 0)
TREKWOOD_EVENT_RECORD(FSetWagonVisibilityNode, TREKWOOD_SET_WAGON_VISIBILITY_FIELDS)

#define TREKWOOD_CHANGE_TRAIT_FIELDS(F)                                                                                \
	F(uint32, Character, 0) /* function index */                                                                       \
	F(uint32, OldTrait, 0)  /* ETraits */                                                                              \
	F(uint32, NewTrait, 0)  /* ETraits */
TREKWOOD_EVENT_RECORD(FChangeTraitNode, TREKWOOD_CHANGE_TRAIT_FIELDS)

// SetTrait, DeleteTrait and ApplyTraitEffect.
#define TREKWOOD_TRAIT_FIELDS(F)                                                                                       \
	F(uint32, Character, 0) /* function index */                                                                       \
	F(uint32, Trait, 0)     /* ETraits */
TREKWOOD_EVENT_RECORD(FTraitNode, TREKWOOD_TRAIT_FIELDS)
