#pragma once

// The event tester, headless: it fills the test queue from its patterns, plays each test in a fresh game-mode core
// and simulation (in place of a level load) with a headless auto-player enumerating the menus' branches, and
// reports, per event, the reachable nodes that no test ran. A test ends when the auto-player opens the return level
// (a menu with nothing to pick, a loop past the limit, the end of the quest chain) or the run completes; one that
// makes no progress for a bounded number of frames is ended as stuck, and the next one runs.

#include "AutoPlay/EventTestQueue.h"
#include "Core/Containers.h"
#include "Core/String.h"

#include <memory>

struct FEventDatabase;
class FWGGameModeCore;
struct GameDB;

struct FEventTesterOptions
{
	TArray<FString> Events;   // patterns of event script names; empty: every event
	TArray<FString> Profiles; // patterns of DebugProfiles names; empty: every profile
	uint32 Seed = 1;          // the runs' seeds and the auto-players' generators derive from it
	int32 MaxEventLoopsBeforeFail = 2;
	uint32 FramesWithoutProgress = 30 * 120; // two minutes of game time at 30 frames a second
	uint32 MaxFramesPerTest = 30 * 60 * 60;  // an hour of game time
};

struct FEventTestReport
{
	uint32 Tests = 0;
	uint32 Stuck = 0;
	uint32 Events = 0;
	uint32 NodesReachable = 0;
	uint32 NodesReached = 0;
	TArray<FString> Lines; // the "EventTester" lines: nodes no test reached, then each stuck test
};

class FEventTester
{
public:
	FEventTester(const GameDB& InDb, const FEventDatabase& InEvents, FEventTestQueue& InQueue);
	virtual ~FEventTester() = default;

	/** Runs the whole queue and reports; the queue is reset afterwards. */
	FEventTestReport Run(const FEventTesterOptions& Options);

protected:
	/**
	 * A fresh core with the test's run started: the profile's scenario at party set-up and the test's chain of
	 * events queued, as the run start applies a pending debug profile and events. Null when the run does not start.
	 */
	virtual std::unique_ptr<FWGGameModeCore> StartTestRun(const FEventTestLaunch& Launch, uint32 Seed);

	const GameDB& Db;
	const FEventDatabase& Events;
	FEventTestQueue& Queue;
};
