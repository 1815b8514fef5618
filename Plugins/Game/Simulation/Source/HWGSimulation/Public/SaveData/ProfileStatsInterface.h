#pragma once

// The player's persistent statistics as the menus read them. Whoever answers (the game mode in a run, a saved
// game's statistics object, a detached context inside a save edit) only hands out its FWGStatsContext; every
// statistic is computed from it by the default bodies here (the ProfileStats functions), which return the event's
// default unless the context is complete. Callers go through Execute_<Event>, so a content subclass that
// overrides <Event>_Implementation wins, and an object that does not implement the interface answers defaults.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "Core/DateTime.h"
#include "Core/String.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/RowHandleLess.h"
#include "GameInstance/ContractLaunchSettings.h"
#include "Internationalization/Text.h"
#include "LiveContent/CommunityGoal.h"
#include "LiveContent/WeeklyChallenges.h"
#include "SaveData/SavedProfile.h"
#include "SaveData/StatsContext.h"
#include "UObject/Interface.h"

#include <set>

struct FContractStats
{
	FPlayerScoreInfo HighScores;

	bool operator==(const FContractStats&) const = default;
};

/** Which score types a result counts; read and set one by one through GetScoreFlag. */
struct FPlayerScoreFlags
{
	bool bTravel = false;
	bool bTime = false;
	bool bCharacter = false;
	bool bMoney = false;
	bool bFinalLocation = false;
	bool bSpecial = false;
	bool bAnimalsFound = false;
	bool bWagonCondition = false;
	bool bScenario = false;
};

enum class EDebugNotificationConditionOverride : uint8
{
	None = 0,
	DebugAlways = 1,
	DebugNever = 2,
};

/** One local notification: when to show it, what it says and what a tap opens. */
struct FNotificationInstance
{
	FDateTime DisplayTimeUTC;
	FNotification_ID NotificationID;
	FText Title;
	FText Description;
	ENotificationAction Action = ENotificationAction::None;
	FScenarioType_ID Journey;
	int32 Priority = 0; // 0 for a one-off, else the recurring row's; lower wins the day
};

using FCollectedFishMap = TMap<FFishingFish_ID, FFishStats, FRowHandleLess>;
using FCollectedAnimalMap = TMap<FCollectableAnimal_ID, int32, FRowHandleLess>;
using FCryptidSet = std::set<FCryptid_ID, FRowHandleLess>;
using FCryptidEncounterMap = TMap<FCryptid_ID, int32, FRowHandleLess>;

#define WG_STATS_LEAD(...) __VA_OPT__(, ) __VA_ARGS__

/**
 * The definitions an event line gives a statistics interface: its _Implementation answers from the default body
 * in Namespace over GetStatsContext, and Execute_ dispatches to the object, or answers the default body over an
 * empty context when the object does not implement the interface.
 */
#define WG_STATS_DEFINE_EVENT(Interface, Namespace, Result, Name, Const, Params, Args) \
	Result Interface::Name##_Implementation Params Const                             \
	{                                                                                 \
		return Namespace::Name(GetStatsContext() WG_STATS_LEAD Args);                 \
	}                                                                                 \
	Result Interface::Execute_##Name(Const UObject* Object WG_STATS_LEAD Params)     \
	{                                                                                 \
		if (auto* Self = dynamic_cast<Const Interface*>(Object))                      \
		{                                                                             \
			return Self->Name##_Implementation Args;                                  \
		}                                                                             \
		return Namespace::Name(FWGStatsContext() WG_STATS_LEAD Args);                 \
	}

/** The default bodies: each answers from Context, or its event's default when Context is not complete. */
namespace ProfileStats
{
#define WG_PROFILE_STATS_EVENT(Result, Name, Const, Params, Args) \
	Result Name(const FWGStatsContext& Context WG_STATS_LEAD Params);
#include "SaveData/ProfileStatsEvents.inc"
#undef WG_PROFILE_STATS_EVENT

	/** The profile's record of a ScenarioTypes row (by its name, letter case ignored), or nullptr. */
	const FScenarioStats* FindScenarioTypeStats(const FSavedProfile& Profile, uint32 ScenarioType, const GameDB& Db);
	const FPlayerScoreInfo* FindContractStats(const FSavedProfile& Profile, uint32 Contract, const GameDB& Db);
	const FUnlockableContractStats* FindUnlockableContractStats(const FSavedProfile& Profile,
	                                                            uint32 UnlockableContract, const GameDB& Db);
}

/** The flag of Flags that bears the score type's name; bTravel for a value outside the enumeration. */
bool& GetScoreFlag(FPlayerScoreFlags& Flags, EScoreTypes ScoreType);

/** The class script code names when it asks whether an object implements the profile statistics. */
class UWGProfileStatsInterface : public UInterface
{
};

class IWGProfileStatsInterface
{
public:
	virtual ~IWGProfileStatsInterface() = default;

	/** The engine object behind the interface; null for a plain native answerer. */
	virtual const UObject* GetInterfaceObject() const { return dynamic_cast<const UObject*>(this); }
	virtual FWGStatsContext GetStatsContext() const = 0;

#define WG_PROFILE_STATS_EVENT(Result, Name, Const, Params, Args) \
	virtual Result Name##_Implementation Params Const;                 \
	static Result Execute_##Name(Const UObject* Object WG_STATS_LEAD Params);
#include "SaveData/ProfileStatsEvents.inc"
#undef WG_PROFILE_STATS_EVENT
};
