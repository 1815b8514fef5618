#pragma once

// Event requests and running events: what waits in the pending queue, and the state of one event being executed.

#include "Core/CoreTypes.h"

#include <vector>

/** One event waiting to start, or being tested. */
struct FPendingEvent
{
	uint32 EventId = 0;      // GeneratedEventScripts row
	uint32 TriggerType = 0;  // EEventTriggerType
	uint32 QueuedByNode = 0; // 1 for journey events
	uint32 SourceKind = 0;
	uint32 Source = 0;
	uint32 SourceExtra = 0;

	bool operator==(const FPendingEvent&) const = default;
};

enum class EEventInstanceState : uint32
{
	Idle = 0,
	Running = 1,
	WaitingForContent = 2,
	Finished = 3,
	Ended = 4,
};

struct FEventMenuOptionState
{
	uint32 OptionIndex = 0;
	uint32 bEnabled = 0;
	uint32 CharacterMask = 0;
	float TimerSeconds = 0.0f;

	bool operator==(const FEventMenuOptionState&) const = default;
};

struct FPendingSkillCheck
{
	uint8 bSuccess = 0;
	uint32 Stat = 0;
	uint32 PartyMemberIndex = 0;
	uint8 bRevealStat = 0;
	uint8 bImproveStat = 0;

	bool operator==(const FPendingSkillCheck&) const = default;
};

/** One running event. */
struct FEventInstance
{
	// The request that started the event, copied whole; an idle instance holds the item trigger (7).
	FPendingEvent Request{0, 7, 0, 0, 0, 0};
	uint32 EventIndex = 0;
	EEventInstanceState State = EEventInstanceState::Idle;
	uint32 CurrentNode = 0; // 0: the event is over
	uint32 PreviousNode = 0;
	uint32 TargetMask = 0;
	std::vector<uint32> NpcList; // CharacterVisualDetails rows, at most 28
	std::vector<FEventMenuOptionState> MenuOptions;
	std::vector<int32> LocalValues;
	float WaitTimer = 0.0f;
	std::vector<FPendingSkillCheck> PendingSkillChecks;
	uint32 DecorationType = 0;
	uint32 DecorationRow = 0;
	uint32 ChallengeRoute = 0;
	uint32 ChallengeId = 0;
	uint8 bFinalChallengeUpdate = 0;
	uint8 bRiverCrossFailed = 0;
	uint8 bVisualSpawnOnly = 0;
	uint32 SourceExtra = 0;
	uint32 ChallengeButtonNode = 0;

	/** Zero everywhere, empty lists, and the item trigger (7) with event id 0 until a request is copied in. */
	void ResetToIdle() { *this = FEventInstance(); }

	bool operator==(const FEventInstance&) const = default;
};
