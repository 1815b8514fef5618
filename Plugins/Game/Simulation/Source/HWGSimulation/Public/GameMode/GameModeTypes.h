#pragma once

// The records the game mode hands the content with its events, and the small enums of its event-script steps.

#include "Core/Containers.h"
#include "Core/Name.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/RowHandleLess.h"
#include "Internationalization/Text.h"
#include "Core/DateTime.h"

/** The step of an event script the content is asked to play out (GameCallback). */
enum class ECallbackTypes : uint8
{
	EventStart = 0,
	EventEnd = 1,
	CallScript = 2,
	MenuSelect = 3,
	DisplayPage = 4,
	DisplayBlankPage = 5,
	SelectRoute = 6,
	SelectWaypoint = 7,
	EventVisualState = 8,
	AddNPCModel = 9,
	AddNPCInstant = 10,
	AddProp = 11,
	AddPropInstant = 12,
	RemoveProp = 13,
	EventWait = 14,
	ShowSpeechBubble = 15,
	LocationApproach = 16,
	TravelComplete = 17,
	RaftBegin = 18,
};

/** How the event's scene moves while an event plays. */
enum class EEventVisualState : uint8
{
	Unknown = 0,
	Stopped = 1,
	MovingToModel = 2,
	MovingLoop = 3,
};

/** The decoration of the event screen the running event asks for. */
enum class EEventDecorationType : uint8
{
	None = 0,
	RiverCross = 1,
	LostHollowsChallenge = 2,
};

/** What the river-crossing decoration of an event screen shows. */
struct FRiverCrossEventDecoration
{
	float Length = 0.0f;
	bool operator==(const FRiverCrossEventDecoration&) const = default;
};

enum class ERouteChallengeState : uint8
{
	InProgress = 0,
	ConditionallyComplete = 1,
	Finished = 2,
	Failed = 3,
};

struct FUpdateInventory
{
	FItem_ID Type;
	int32 Count = 0;
	bool operator==(const FUpdateInventory&) const = default;
};

struct FSkillCheckResult
{
	bool bSuccess = false;
	EStats StatChecked{};
	int32 PartyMemberIndex = 0;
	bool operator==(const FSkillCheckResult&) const = default;
};

struct FUpdateStat
{
	int32 Character = 0;
	EStats Type{};
	bool bIsMax = false;
	int32 OldValue = 0;
	int32 NewValue = 0;
	FName Visual;
	bool operator==(const FUpdateStat&) const = default;
};

struct FRouteChallengeInfo
{
	int32 ChallengeUniqueID = 0;
	FRouteChallenge_ID ChallengeID;
	FText Description;
	ERouteChallengeState State = ERouteChallengeState::InProgress;
	int32 RewardCount = 0;
	FItem_ID RewardItem;
};

struct FOxenCounts
{
	int32 Total = 0;
	int32 Exhausted = 0;
	bool operator==(const FOxenCounts&) const = default;
};

struct FWagonDamage
{
	int32 WeakenedSlots = 0;
	int32 ExposedSlots = 0;
	bool operator==(const FWagonDamage&) const = default;
};

/** What one river-crossing attempt changed, recorded from its start to its failure screen. */
struct FSimChangeRecord
{
	FTimespan TimePassed;
	TMap<FItem_ID, int32, FRowHandleLess> Items;
	TArray<FUpdateStat> StatUpdates;
	FOxenCounts OldOxen;
	FOxenCounts NewOxen;
	FWagonDamage OldWagonDamage;
	FWagonDamage NewWagonDamage;
};
