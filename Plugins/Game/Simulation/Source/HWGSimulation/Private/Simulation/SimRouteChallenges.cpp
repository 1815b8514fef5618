// Route challenges: which challenges a route offers, their scripts in the three modes (start, update, final update)
// and their settling on arrival.

#include "Simulation/SimRouteChallenges.h"

#include "GameDB/GameDB.h"
#include "SimRows.h"
#include "Simulation/SimEventCategories.h"
#include "Simulation/SimEventFlow.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/SimQuests.h"
#include "Simulation/SimWaypoints.h"
#include "Simulation/Simulation.h"

#include <algorithm>

namespace
{
	// RunRouteChallengeScript turns the mode into two flags for the event flow: one set for every
	// mode but start, the other only for the final update.
	constexpr uint32 ModeStart = 0, ModeUpdate = 1, ModeFinal = 2;
	// ERouteChallengeState (EventValueSets.h, which cannot stand beside the run state's header).
	constexpr uint32 ChallengeInProgress = 0, ChallengeFinished = 2, ChallengeFailed = 3;

	// The pointer leads into a vector held by the run state, so adding or erasing entries can
	// invalidate it. Look the entry up again after any script has run.
	FRouteChallengeState* FindChallenge(FSimRunState& State, uint32 Route, uint32 ChallengeId)
	{
		const auto Found = State.RouteChallenges.find(Route);
		if (Found == State.RouteChallenges.end())
		{
			return nullptr;
		}
		for (FRouteChallengeState& Challenge : Found->second)
		{
			if (Challenge.ChallengeID == ChallengeId)
			{
				return &Challenge;
			}
		}
		return nullptr;
	}

	// A challenge outside the table yields a request for the null script instead of a bad read.
	FPendingEvent ChallengeRequest(const GameDB& Db, uint32 ChallengeId)
	{
		const RouteChallengesRow* Row = FindRow(Db.RouteChallenges, ChallengeId);
		const uint32 Event = Row != nullptr ? uint32(Row->Event) : uint32(Db.GlobalNulls.Script);
		return {Event, uint32(EEventTriggerType::RouteChallenge), 0, 0, 0, 0};
	}

	/** The challenge ids of a route's list, taken before scripts run: a script may change the list under us. */
	std::vector<uint32> ChallengeIds(const FSimRunState& State, uint32 Route)
	{
		std::vector<uint32> Ids;
		const auto Found = State.RouteChallenges.find(Route);
		if (Found != State.RouteChallenges.end())
		{
			for (const FRouteChallengeState& Challenge : Found->second)
			{
				Ids.push_back(Challenge.ChallengeID);
			}
		}
		return Ids;
	}

	// Looking the challenge up by id on each call means that one removed by an earlier script in
	// the same pass is skipped.
	void RunChallengeMode(FSimulation& Sim, uint32 Route, uint32 ChallengeId, uint32 Mode)
	{
		FRouteChallengeState* Challenge = FindChallenge(Sim.GetRunState(), Route, ChallengeId);
		if (Challenge != nullptr)
		{
			Sim.RunRouteChallengeScript(Route, *Challenge, ChallengeRequest(*Sim.GetGameDB(), ChallengeId), Mode);
		}
	}

	// One offer with its sort key, where the highest key is tried first.
	struct FCandidate
	{
		uint32 Challenge = 0;
		int32 Key = 0;
	};
}

// Returns false when there is no event flow or the script does not run, and the challenge's
// variables then stay as they were.
bool FSimulation::RunRouteChallengeScript(uint32 Route, FRouteChallengeState& Challenge, const FPendingEvent& Request,
                                          uint32 Mode)
{
	if (EventFlow == nullptr)
	{
		return false;
	}
	// The script may reach the list this entry lives in; it works on a copy, written back to the entry found again.
	const uint32 ChallengeId = Challenge.ChallengeID;
	std::vector<int32> Variables = Challenge.Variables;
	if (!EventFlow->RunPersistentScript(Request, ScriptKindRouteChallenge, Mode != ModeStart, Variables, Route,
	                                    ChallengeId, Mode == ModeFinal))
	{
		return false;
	}
	// Challenge may no longer refer to a live entry here, which is why its id was copied before
	// the run. If the script removed the entry, the new variables are dropped.
	if (FRouteChallengeState* Entry = FindChallenge(RunState, Route, ChallengeId))
	{
		Entry->Variables = std::move(Variables);
	}
	return true;
}

// Without bForce the scripts run only while travelling or broken down, and only if the execution
// counter has moved since the last pass. bForce skips both tests.
void FSimulation::RunRouteChallengeScripts(bool bForce)
{
	const EGameState State = GetCurrentState();
	if (!bForce && (RunState.EventExecutionCounter == RunState.LastSeenEventExecutionCounter ||
	                (State != EGameState::Travelling && State != EGameState::BrokenDown)))
	{
		return;
	}
	const uint32 Route = RunState.RoutePath;
	for (const uint32 ChallengeId : ChallengeIds(RunState, Route))
	{
		RunChallengeMode(*this, Route, ChallengeId, ModeUpdate);
	}
	// Set after the scripts, whose own runs move the counter, so they run once per change of the world.
	RunState.LastSeenEventExecutionCounter = RunState.EventExecutionCounter;
}

// Rebuilds the map so that it holds only routes leaving the present location. If the current route
// starts here it is the only one; otherwise every route open this year gets a list.
void FSimulation::RefreshRouteChallenges()
{
	TMap<uint32, std::vector<FRouteChallengeState>> Stash;
	// The swap leaves the run state's map empty. GenerateRouteChallenges moves back the lists that
	// still apply, and whatever remains in Stash is discarded on return.
	Stash.swap(RunState.RouteChallenges);
	const RoutesRow* Current = FindRow(Db->Routes, RunState.RoutePath);
	if (Current != nullptr && uint32(Current->Start) == RunState.Location)
	{
		GenerateRouteChallenges(RunState.RoutePath, Stash);
		return;
	}
	const int32 Year = int32(RunState.DateTime.Year);
	for (uint32 Route = 0; Route < Db->Routes.size(); ++Route)
	{
		const RoutesRow& Row = Db->Routes[Route];
		if (uint32(Row.Start) == RunState.Location && Year >= Row.StartYear && Year <= Row.EndYear)
		{
			GenerateRouteChallenges(Route, Stash);
		}
	}
}

// A route that already has a list is left alone, and one found in Stash gets its old list back
// with an update run. Only a route in neither place has its offers scored, sorted and started.
void FSimulation::GenerateRouteChallenges(uint32 Route, TMap<uint32, std::vector<FRouteChallengeState>>& Stash)
{
	if (RunState.RouteChallenges.contains(Route))
	{
		return;
	}
	const auto Kept = Stash.find(Route);
	if (Kept != Stash.end())
	{
		// The list must be back in the run state before the scripts run, because RunChallengeMode
		// looks for challenges there.
		RunState.RouteChallenges[Route] = std::move(Kept->second);
		Stash.erase(Kept);
		for (const uint32 ChallengeId : ChallengeIds(RunState, Route))
		{
			RunChallengeMode(*this, Route, ChallengeId, ModeUpdate);
		}
		return;
	}
	const RoutesRow* RouteRow = FindRow(Db->Routes, Route);
	if (RouteRow == nullptr)
	{
		return;
	}

	const std::vector<FLeadingEventCategory> Leading = GetLeadingEventCategories(RunState, 3);
	const FWaypointData* Layout = &RunState.WaypointData;
	// The run state's own layout belongs to the current route. Any other route uses a cached
	// layout, so its challenges are scored against the same waypoints each time the cache is read.
	if (Route != RunState.RoutePath)
	{
		auto Cached = RunState.WaypointMapCache.find(Route);
		if (Cached == RunState.WaypointMapCache.end())
		{
			// The draw advances the run's own generator, as taking the route later would.
			FWaypointData Data;
			if (!ChooseWaypointMap(*Db, MakeQuestIdSet(RunState.Quests), RunState.Scenario, Route,
			                       int32(RunState.DateTime.Year), RunState.Random, Data))
			{
				ResetWaypointDataBeyondRoute(*Db, Route, Data);
			}
			// The layout is stored even when the choice failed and it was reset, so a failed
			// choice is not drawn again while the entry lasts.
			Cached = RunState.WaypointMapCache.emplace(Route, std::move(Data)).first;
		}
		Layout = &Cached->second;
	}
	const uint32 NoWaypoint = uint32(Db->GlobalNulls.Waypoint);
	// A set makes a waypoint that stands on several nodes count once in the score.
	TSet<uint32> Placed;
	for (const uint32 Waypoint : Layout->Nodes)
	{
		if (Waypoint != NoWaypoint)
		{
			Placed.insert(Waypoint);
		}
	}

	const int32 Year = int32(RunState.DateTime.Year);
	std::vector<FCandidate> Candidates;
	for (const RouteChallengesForRoutesRow& Offer : Db->RouteChallengesForRoutes)
	{
		if (uint32(Offer.Route) != Route || Year < Offer.FirstAvailableYear || Year > Offer.LastAvailableYear)
		{
			continue;
		}
		// Sums all matching modifiers, which may be negative: a category worth 5 and a waypoint
		// worth -2 give 3.
		int64 Score = 0;
		for (const RouteChallengesEventCategoryModifiersRow& Modifier : Db->RouteChallengesEventCategoryModifiers)
		{
			if (Modifier.Challenge == Offer.Challenge &&
			    std::any_of(Leading.begin(), Leading.end(), [&](const FLeadingEventCategory& Category) {
				    return Category.Category == uint32(Modifier.Category);
			    }))
			{
				Score += Modifier.Amount;
			}
		}
		for (const RouteChallengesWaypointModifiersRow& Modifier : Db->RouteChallengesWaypointModifiers)
		{
			if (Modifier.Challenge == Offer.Challenge && Placed.contains(uint32(Modifier.Waypoint)))
			{
				Score += Modifier.Amount;
			}
		}
		// Each offer that passes the route and year test spends one draw, even if it is never
		// made. Moving this draw or reordering the table changes later random results.
		Candidates.push_back({uint32(Offer.Challenge), RouteChallengeSortKey(Score, RunState.Random.RandomRange(0, 99999))});
	}
	// A stable sort keeps offers with equal keys in table order, so the same draws give the same
	// list.
	std::stable_sort(Candidates.begin(), Candidates.end(),
	                 [](const FCandidate& A, const FCandidate& B) { return A.Key > B.Key; });

	// A MaxRouteChallenges of 0 means that the route sets no limit of its own and
	// ChallengesPerRoute applies.
	const size_t Capacity = size_t(RouteRow->MaxRouteChallenges != 0 ? RouteRow->MaxRouteChallenges
	                                                                  : Db->GlobalsRouteChallenge.ChallengesPerRoute);
	// Creates the list even if no offer succeeds. The empty list marks the route as done, so a
	// later call does not draw its challenges again.
	RunState.RouteChallenges[Route];
	for (const FCandidate& Candidate : Candidates)
	{
		// The size is read afresh on each pass because scripts can change the list and failed
		// challenges leave it.
		if (RunState.RouteChallenges[Route].size() >= Capacity)
		{
			break;
		}
		const RouteChallengesRow* Row = FindRow(Db->RouteChallenges, Candidate.Challenge);
		if (Row == nullptr || !IsEventAvailable(ChallengeRequest(*Db, Candidate.Challenge)))
		{
			continue;
		}
		FRouteChallengeState Made;
		Made.ChallengeID = Candidate.Challenge;
		Made.RewardItem = uint32(Row->RewardItem);
		Made.RewardCount = RunState.Random.RandomRange(Row->RewardsMin, Row->RewardsMax);
		Made.Status = ChallengeInProgress;
		// The entry must be in the list before its scripts run, since they are started by looking
		// it up by id.
		RunState.RouteChallenges[Route].push_back(std::move(Made));
		RunChallengeMode(*this, Route, Candidate.Challenge, ModeStart);
		RunChallengeMode(*this, Route, Candidate.Challenge, ModeUpdate);
		std::vector<FRouteChallengeState>& Now = RunState.RouteChallenges[Route];
		// A challenge that fails during its first two runs is taken out again, which frees its
		// place for the next candidate.
		const auto Failed = std::find_if(Now.begin(), Now.end(), [&](const FRouteChallengeState& Challenge) {
			return Challenge.ChallengeID == Candidate.Challenge &&
			       Challenge.Status == ChallengeFailed;
		});
		if (Failed != Now.end())
		{
			Now.erase(Failed);
		}
	}
}

// Gives each challenge on the route its final update before reading any status, because that run
// can still change the result.
void FSimulation::FinishRouteChallenges()
{
	const uint32 Route = RunState.RoutePath;
	for (const uint32 ChallengeId : ChallengeIds(RunState, Route))
	{
		RunChallengeMode(*this, Route, ChallengeId, ModeFinal);
	}
	std::vector<FRouteChallengeState> Settled;
	const auto Found = RunState.RouteChallenges.find(Route);
	if (Found != RunState.RouteChallenges.end())
	{
		// Rewards are paid from a copy, so the loop does not depend on the live list while AddItem
		// runs.
		Settled = Found->second;
	}
	int32 Rewarded = 0;
	for (const FRouteChallengeState& Challenge : Settled)
	{
		// A challenge still in progress after its final update earns nothing, just like a failed
		// one.
		if (Challenge.Status == ChallengeFinished)
		{
			AddItem(Challenge.RewardItem, Challenge.RewardCount, true);
			++RunState.RouteChallengesSucceeded;
			++Rewarded;
		}
	}
	// Clears the lists of all routes, not just the one that was finished.
	RunState.RouteChallenges.clear();
	// Posted even when the number of rewards is 0.
	PostEvent(FSimEvent(ESimEventType::RouteChallengesRewarded).SetI32(0, Rewarded));
}
