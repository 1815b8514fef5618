// Feeds arbitrary text, as the game's service might send it, through the statistics reader and into the community
// goal's computations. A reply either replaces the store with exactly its records or leaves it untouched, and the
// results read from whatever it holds stay inside their ranges.

#include "LiveContent/CommunityGoal.h"
#include "LiveContent/CommunityGoalClock.h"
#include "LiveContent/CommunityGoalStats.h"
#include "LiveContent/LiveContentTime.h"
#include "Logging/LogMacros.h"
#include "HWGSimulationLog.h"
#include "Serialization/JsonParse.h"
#include "Simulation/SimRunState.h"

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
	// Aborts instead of returning an error, because a crash is what makes the fuzzer keep the
	// input. Unlike assert, it also works in builds with NDEBUG.
	void Check(bool bHolds, const char* What)
	{
		if (!bHolds)
		{
			std::fprintf(stderr, "%s\n", What);
			std::abort();
		}
	}

	const GameDB& FuzzDb()
	{
		// Made once and reused for all inputs. Both tables have two rows, in step with the two
		// configurations tried below.
		static const GameDB Db = []
		{
			GameDB Made;
			Made.CommunityChallengePeriodSettings = {{"Spring", 168, 2021, 2, 1}, {"Quick", 1, 2020, 0, 1}};
			Made.CommunityGoalChallenges = {{0, 0, 5, 30, 10}, {1, 0, 6, 31, 11}};
			return Made;
		}();
		return Db;
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	// The initialiser runs on the first input only: it quiets the log and binds the permission
	// delegate to yes.
	static const bool bQuiet = []
	{
		LogGlobalStats.SetVerbosity(ELogVerbosity::Fatal);
		GetIsCommunityGoalAllowedDelegate().BindLambda([] { return true; });
		return true;
	}();
	(void)bQuiet;
	const std::string Text(reinterpret_cast<const char*>(Data), Size);
	auto Root = std::make_shared<rapidjson::Document>();
	// The game's own way in for the downloaded text, nesting limit included.
	if (!ParseJsonText(Text, *Root))
	{
		return 0;
	}
	int32 Version = 0;
	if (Root->IsObject())
	{
		const rapidjson::Value* Member = rapidjson::Pointer("/version").Get(*Root);
		// Missing or not an integer counts as version 0, so {"version": "3"} gives 0. The type
		// test has to precede GetInt.
		Version = Member != nullptr && Member->IsInt() ? Member->GetInt() : 0;
	}
	FCommunityGoalStatsStore& Store = GetCommunityGoalStatsStore();
	// The store outlives a single input, so it is reset to one known record, by which a replaced
	// store can be recognised.
	Store.CommunityGoalStatsByEvent = {{"Before", {"Before", 1, {{0, 0.5f, {1, 2}}}}}};
	// Shares ownership with Root while pointing at the document as a plain value, so the parser
	// may hold on to it.
	ParseCommunityGoalStats(std::shared_ptr<const rapidjson::Value>(Root, Root.get()), Version, "fuzz.json");
	const auto Before = Store.CommunityGoalStatsByEvent.find("Before");
	// A reply that brings a lookalike of this record also counts as kept and merely skips the next
	// check.
	const bool bKept = Store.CommunityGoalStatsByEvent.size() == 1 && Before != Store.CommunityGoalStatsByEvent.end() && Before->second.Time == 1 &&
	                   Before->second.Items.size() == 1;
	if (!bKept)
	{
		const rapidjson::Value* Array = nullptr;
		if (Root->IsObject())
		{
			const rapidjson::Value* Member = rapidjson::Pointer("/community_goal").Get(*Root);
			Array = Member != nullptr && Member->IsArray() ? Member : nullptr;
		}
		// At most, not equal: entries with the same event id share one place in the map.
		Check(Array != nullptr && Store.CommunityGoalStatsByEvent.size() <= Array->Size(),
		      "the store changed without a reply to fill it");
	}
	for (const auto& [Key, Record] : Store.CommunityGoalStatsByEvent)
	{
		Check(Key.Equals(Record.EventId, ESearchCase::IgnoreCase), "a record filed under another event id");
	}

	const GameDB& Db = FuzzDb();
	FSimRunState State(Db);
	FSavedProfile Profile;
	for (uint32 Configuration = 0; Configuration < 2; ++Configuration)
	{
		State.CommunityGoalConfiguration = Configuration;
		// Zero stands for a player who has not joined and goes with team 0; the other date goes
		// with team 2.
		for (const uint32 Join : {0u, 40000000u})
		{
			State.CommunityGoalTeam = Join ? 2 : 0;
			State.CommunityGoalJoinDate = Join;
			// Before the later join date, exactly on it, 3,000,000 seconds (about 35 days) after
			// it, and the largest uint32.
			for (const uint32 Seconds : {0u, 40000000u, 43000000u, 4294967295u})
			{
				const FDateTime Now = Seconds2020ToDateTime(Seconds);
				const FCommunityGoalResults Current = ComputeCommunityGoalCurrentResults(Db, State, Profile, Now);
				Check(Current.GoalPhase >= 0 && Current.GoalPhase <= 6, "a phase outside 0-6");
				Check(Current.UnionRailroadProgress >= 0 && Current.CentralRailroadProgress >= 0, "a negative total");
				const FCommunityGoalResults Prior = ComputeCommunityGoalPriorResults(Db, State, Profile, Now);
				// Zero ticks mean there is no finished period. Otherwise the two totals have to
				// differ, since a tie would name no winner.
				Check(Prior.StartTime.GetTicks() == 0 ||
				          Prior.UnionRailroadProgress != Prior.CentralRailroadProgress,
				      "a finished period without a winner");
				// The result is not examined; the call only has to return without crashing.
				ComputeCommunityGoalEventStatus(Db, State, Now);
			}
		}
	}
	return 0;
}
