#pragma once

// The small value sets that only event scripts name. Each is declared once: its enumerators, numbered from 0 in the
// order given, and the same names as text for the parsers.

#include "Core/CoreTypes.h"

/** The names of one value set, comma-separated in value order. */
struct FEventValueSetNames
{
	const char* SetName;
	const char* Names;
};

#define TREKWOOD_EVENT_VALUE_SET(SetName, ...)                                                                        \
	enum class SetName : uint32                                                                                        \
	{                                                                                                                  \
		__VA_ARGS__                                                                                                    \
	};                                                                                                                 \
	inline constexpr FEventValueSetNames SetName##Names = {#SetName, #__VA_ARGS__};

TREKWOOD_EVENT_VALUE_SET(EUpdateValue, Add, Set, Percent)
TREKWOOD_EVENT_VALUE_SET(EFacingValue, Left, Right)
TREKWOOD_EVENT_VALUE_SET(EWaitMode, MoveToModelPercent, RealSeconds)
TREKWOOD_EVENT_VALUE_SET(EVisualStateValue, Stopped, Moving, TryMoving)
TREKWOOD_EVENT_VALUE_SET(EAddTimeType, Add, Set, DayStartOffset)
TREKWOOD_EVENT_VALUE_SET(EMenuOptionType, Text, CharacterSelect)
TREKWOOD_EVENT_VALUE_SET(EStatusHealType, Medicine, Remedy, Doctor)
TREKWOOD_EVENT_VALUE_SET(EPropSpawnEffect, Pop, FadeIn, Animation)
TREKWOOD_EVENT_VALUE_SET(ERiverTravelType, None, Ford, Caulk, Ferry)
TREKWOOD_EVENT_VALUE_SET(ESkillCheckRevealTiming, ShowSuccess, RevealStatOnUse, RevealStatOnSuccess,
                         DelayedShowSuccess, DelayedRevealStatOnUse, DelayedRevealStatOnSuccess, None)
TREKWOOD_EVENT_VALUE_SET(EAchievementSetType, Add, Set)
TREKWOOD_EVENT_VALUE_SET(ERouteChallengeState, InProgress, ConditionallyComplete, Finished, Failed)
TREKWOOD_EVENT_VALUE_SET(EScenarioStatus, Setup, InProgress, ConditionallyComplete, Finished, Failed)
TREKWOOD_EVENT_VALUE_SET(EInventoryDamageType, Slot, RiverLoss, General)

#undef TREKWOOD_EVENT_VALUE_SET

/** The value of Name in Set (exact, case-sensitive), or false. Name may be null. */
bool FindEventValueSetName(const FEventValueSetNames& Set, const char* Name, uint32& OutValue);
