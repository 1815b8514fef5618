/*
 * Turns what happens in a run, such as catches, miles, spending and scores, into guidebook
 * achievement progress. The helpers that take a view pick the achievement rows and go through the
 * add or set functions to SetAchievementProgress, which alone writes progress or marks a
 * completion here. Unfinished counts live in the host's progress map and completed rows in the run
 * state's Achievements map; completing a row moves it from the first to the second. Each accepted
 * change made through the notifying functions also recomputes the achievements that measure the
 * percentage of all others completed.
 */
#include "Simulation/SimAchievements.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "SimRows.h"
#include "Simulation/SimEvent.h"
#include "Simulation/SimMath.h"
#include "Simulation/SimRunState.h"
#include "Simulation/Simulation.h"

namespace
{
	void PostAchievementEvent(IAchievementHost& Host, ESimEventType Type, uint32 Achievement)
	{
		Host.PostEvent(FSimEvent(Type).SetU32(0, Achievement));
	}

	// Whole percent of Part in Whole, in single precision as the guidebook shows it; 0 when Whole is 0 or less
	// (content without any such rows), where the plain division would give infinity or NaN.
	uint32 TruncatedPercent(uint32 Part, int64 Whole)
	{
		if (Whole <= 0)
		{
			return 0;
		}
		// 1 of 3 gives 33.3 and is cut to 33, so 100 is reached only when Part is no longer short
		// of Whole.
		return SaturatingCast<uint32>(float(Part) / float(Whole) * 100.0f);
	}

	// Progress may change only for a real row that is not completed and that the host does not
	// ignore. The setters drop any other value without a word.
	bool IsOpen(IAchievementHost& Host, uint32 Achievement)
	{
		return GetAchievementStatus(Host, Achievement) == 1 && !Host.IsAchievementIgnored(Achievement);
	}
}

// Gives 0 for the null row or one past the table, 1 for a row still to be completed and 2 for a
// completed one.
uint32 GetAchievementStatus(IAchievementHost& Host, uint32 Achievement)
{
	const GameDB& Db = *Host.GetGameDB();
	if (Achievement >= Db.GuidebookAchievements.size() || Achievement == uint32(Db.GlobalNulls.GuidebookAchievement))
	{
		return 0;
	}
	// The cast picks the const GetRunState, so a plain read does not ask for the writable state.
	const FSimRunState& State = static_cast<const IAchievementHost&>(Host).GetRunState();
	return State.Achievements.count(Achievement) != 0 ? 2 : 1;
}

// Has no table to test against, so a null or unknown row reads as 1 here where
// GetAchievementStatus gives 0.
uint32 GetAchievementStatusOfRun(uint32 Achievement, const FSimRunState& State)
{
	return State.Achievements.count(Achievement) != 0 ? 2 : 1;
}

// Value is the new total, not an amount to add. Below the target it is stored, and it may be lower
// than before; at or above the target the row is completed.
void SetAchievementProgress(IAchievementHost& Host, uint32 Achievement, uint32 Value)
{
	if (!IsOpen(Host, Achievement))
	{
		return;
	}
	const GuidebookAchievementsRow& Row = Host.GetGameDB()->GuidebookAchievements[Achievement];
	TMap<uint32, uint32>& Progress = Host.GetAchievementProgressMap(Achievement);
	// A target of 0 is met by any value, 0 included.
	if (Value < uint32(Row.Target))
	{
		uint32& Entry = Progress[Achievement];
		// Read before the overwrite, since the event below depends on the rise. A first entry
		// starts from 0.
		const uint32 Old = Entry;
		Entry = Value;
		const uint32 Period = uint32(Row.NotificationPeriod);
		// With a period of 5, going from 4 to 5 posts the event, while setting 5 again or going
		// from 5 to 6 does not. Testing Period first keeps the remainder from dividing by 0.
		if (Value != 0 && Period != 0 && Old < Value && Value % Period == 0)
		{
			PostAchievementEvent(Host, ESimEventType::GuidebookAchievementProgressUpdated, Achievement);
		}
		return;
	}
	// From here on IsOpen refuses the row, so the completion event is posted once.
	Progress.erase(Achievement);
	Host.GetRunState().Achievements[Achievement] = true;
	PostAchievementEvent(Host, ESimEventType::GuidebookAchievementCompleted, Achievement);
}

void UpdateMetaPercentAchievements(IAchievementHost& Host)
{
	const GameDB& Db = *Host.GetGameDB();
	if (Db.GuidebookMetaPercentAchievements.empty())
	{
		return;
	}
	// Collected so that completed percent achievements can be left out of the count; otherwise
	// completing one would raise the percentage it measures.
	TSet<uint32> Meta;
	for (const GuidebookMetaPercentAchievementsRow& Row : Db.GuidebookMetaPercentAchievements)
	{
		Meta.insert(uint32(Row.Achievement));
	}
	uint32 Completed = 0;
	for (const auto& [Achievement, bIsNew] : static_cast<const IAchievementHost&>(Host).GetRunState().Achievements)
	{
		Completed += Meta.count(Achievement) == 0 ? 1 : 0;
	}
	// Every row but the meta ones and the null row counts.
	const int64 Total = int64(Db.GuidebookAchievements.size()) - int64(Db.GuidebookMetaPercentAchievements.size()) - 1;
	// With 103 rows, 2 of them percent ones, the total is 100, so 25 other completions give 25.
	const uint32 Percent = TruncatedPercent(Completed, Total);
	for (const GuidebookMetaPercentAchievementsRow& Row : Db.GuidebookMetaPercentAchievements)
	{
		// Uses the plain setter because the notifying one calls this function again.
		SetAchievementProgress(Host, uint32(Row.Achievement), Percent);
	}
}

void SetAchievementProgressAndNotify(IAchievementHost& Host, uint32 Achievement, uint32 Value)
{
	// Tested here as well as in the setter, so that a closed row causes neither the recount nor
	// the event.
	if (!IsOpen(Host, Achievement))
	{
		return;
	}
	SetAchievementProgress(Host, Achievement, Value);
	// Runs after the new value is in place, so a completion it caused is already counted.
	UpdateMetaPercentAchievements(Host);
	// Posted for each accepted value, whether or not the target was reached;
	// GuidebookAchievementCompleted is the event that marks completion.
	PostAchievementEvent(Host, ESimEventType::AchievementUnlocked, Achievement);
}

void SetNamedAchievementProgressAndNotify(IAchievementHost& Host, const char* Name, uint32 Value)
{
	uint32 Row = 0;
	if (FindGuidebookAchievementsRowIndex(*Host.GetGameDB(), Name, Row))
	{
		SetAchievementProgressAndNotify(Host, Row, Value);
	}
}

void AddAchievementProgress(IAchievementHost& Host, uint32 Achievement, uint32 Amount)
{
	// Looks at the status only; an ignored row is turned away later, in
	// SetAchievementProgressAndNotify.
	if (GetAchievementStatus(Host, Achievement) != 1)
	{
		return;
	}
	const TMap<uint32, uint32>& Progress = Host.GetAchievementProgressMap(Achievement);
	const auto Found = Progress.find(Achievement);
	const uint32 Current = Found != Progress.end() ? Found->second : 0;
	// Saturates: a counter fed by miles or money must not wrap back to a small number.
	const uint32 Total = Amount > UINT32_MAX - Current ? UINT32_MAX : Current + Amount;
	SetAchievementProgressAndNotify(Host, Achievement, Total);
}

// Keeps plain pointers into the simulation, so a view must not outlive it.
FSimulationView::FSimulationView(FSimulation& InSimulation)
	: Simulation(&InSimulation), Db(InSimulation.GetGameDB()), RunState(&InSimulation.GetRunState())
{
}

void AddFishCaughtAchievements(FSimulationView& View, uint32 Fish)
{
	const GameDB& Db = *View.Db;
	const FishingFishsRow* Row = FindRow(Db.FishingFishs, Fish);
	if (Row == nullptr)
	{
		return;
	}
	FSimulation& Sim = *View.Simulation;
	// A row that names the null achievement needs no test here, because its status of 0 makes the
	// add do nothing.
	AddAchievementProgress(Sim, uint32(Row->Achievement), 1);
	if (!Row->ExcludedFromCollection)
	{
		AddAchievementProgress(Sim, uint32(Db.GlobalAchievements.FishTotal1), 1);
		AddAchievementProgress(Sim, uint32(Db.GlobalAchievements.FishTotal2), 1);
		if (Row->LakeFish)
		{
			AddAchievementProgress(Sim, uint32(Db.GlobalAchievements.LakeFish), 1);
		}
	}
	// A fish may belong to several groups, and the achievement of each advances.
	for (const FishingFishGroupMembersRow& Member : Db.FishingFishGroupMembers)
	{
		if (uint32(Member.FishType) == Fish)
		{
			if (const FishingFishGroupsRow* Group = FindRow(Db.FishingFishGroups, uint32(Member.Group)))
			{
				AddAchievementProgress(Sim, uint32(Group->Achievement), 1);
			}
		}
	}
	uint32 OnRoute = 0;
	if (FindFishingFishOnRouteAchievementsRowIndex(Db, Fish, View.RunState->RoutePath, OnRoute))
	{
		AddAchievementProgress(Sim, uint32(Db.FishingFishOnRouteAchievements[OnRoute].Achievement), 1);
	}
	// Trophies count species: a second trophy catch of the same fish changes nothing.
	uint32 Trophies = 0;
	// Recounted from the whole catch record, so the current catch counts only if it was recorded
	// in TotalFish before this call.
	for (const auto& [Caught, CountAndSize] : View.RunState->TotalFish)
	{
		const FishingFishsRow* Species = FindRow(Db.FishingFishs, Caught);
		if (Species != nullptr && !Species->ExcludedFromCollection && CountAndSize.second >= Species->TrophyThredsold)
		{
			++Trophies;
		}
	}
	SetAchievementProgressAndNotify(Sim, uint32(Db.GlobalAchievements.TrophyFish), Trophies);
}

void AddAnimalCollectedAchievements(FSimulationView& View, uint32 Animal)
{
	const GameDB& Db = *View.Db;
	if (const CollectableAnimalsRow* Row = FindRow(Db.CollectableAnimals, Animal))
	{
		AddAchievementProgress(*View.Simulation, uint32(Row->Achievement), 1);
	}
	// Outside the row test, so the overall count rises even for an animal without a row.
	AddAchievementProgress(*View.Simulation, uint32(Db.GlobalAchievements.AnimalsCollectedAchievement), 1);
}

void AddEpitaphUseAchievement(FSimulationView& View, uint32 EpitaphGroup)
{
	for (const EpitaphUseAchievementsRow& Row : View.Db->EpitaphUseAchievements)
	{
		if (uint32(Row.EpitaphGroup) == EpitaphGroup)
		{
			AddAchievementProgress(*View.Simulation, uint32(Row.Achievement), 1);
			// Only the first matching row counts.
			return;
		}
	}
}

void UpdateScenarioCompletionAchievements(FSimulationView& View)
{
	const GameDB& Db = *View.Db;
	const FSimRunState& State = *View.RunState;
	const GlobalsRouteChallengeRow& Challenge = Db.GlobalsRouteChallenge;
	if (State.Scenario == uint32(Db.Globals.TrekwoodScenario) &&
	    State.RouteChallengesSucceeded >= uint32(Challenge.ChallenegesAtRunCompleteCount))
	{
		AddAchievementProgress(*View.Simulation, uint32(Challenge.ChallenegesAtRunCompleteAchievement), 1);
	}
	int64 Visible = 0;
	for (const ScenarioTypesRow& Type : Db.ScenarioTypes)
	{
		Visible += Type.IsHidden ? 0 : 1;
	}
	// 3 completed types out of 8 visible ones give 37.5, cut to 37.
	const uint32 Percent = TruncatedPercent(uint32(State.ScenarioTypesComplete.size()), Visible);
	for (const ScenarioCompleteAchievementsRow& Row : Db.ScenarioCompleteAchievements)
	{
		SetAchievementProgressAndNotify(*View.Simulation, uint32(Row.Achievement), Percent);
	}
}

void CheckAchievementThresholdsInt(FSimulationView& View, uint32 Score)
{
	for (const ScoreAchievementsRow& Row : View.Db->ScoreAchievements)
	{
		const GuidebookAchievementsRow* Achievement = FindRow(View.Db->GuidebookAchievements, uint32(Row.Achievement));
		if (Achievement != nullptr && Score >= uint32(Row.Score))
		{
			// Setting the full target completes the row in one step. Later calls with the same
			// score change nothing, as the row is then closed.
			SetAchievementProgressAndNotify(*View.Simulation, uint32(Row.Achievement), uint32(Achievement->Target));
		}
	}
}

void CheckAchievementThresholdsByRow(FSimulationView& View, uint32 Rating)
{
	const GameDB& Db = *View.Db;
	// The rating is a row number, and all rows up to it are granted, so a run that jumps over a
	// rating still earns the lower ones.
	for (uint32 Index = 0; Index < Db.PlayerRatings.size() && Index <= Rating; ++Index)
	{
		const uint32 Row = uint32(Db.PlayerRatings[Index].Achievement);
		if (const GuidebookAchievementsRow* Achievement = FindRow(Db.GuidebookAchievements, Row))
		{
			SetAchievementProgressAndNotify(*View.Simulation, Row, uint32(Achievement->Target));
		}
	}
}

void AddWagonDistanceAchievements(FSimulationView& View, uint32 Miles)
{
	if (const WagonsRow* Wagon = FindRow(View.Db->Wagons, View.RunState->Wagon))
	{
		AddAchievementProgress(*View.Simulation, uint32(Wagon->DistanceTravelledAchievement), Miles);
	}
	AddAchievementProgress(*View.Simulation, uint32(View.Db->GlobalAchievements.TravelAchievement), Miles);
}

void AddMoneySpentAchievement(FSimulationView& View, uint32 Amount)
{
	AddAchievementProgress(*View.Simulation, uint32(View.Db->GlobalAchievements.MoneySpentAchievement), Amount);
}

void CheckWaypointsDiscoveredAchievements(FSimulationView& View)
{
	const GameDB& Db = *View.Db;
	if (View.RunState->ContractConfig.HasModifier(uint32(EContractModifierType::RevealAllWaypoints)) ||
	    Db.WaypointsForAchievements.empty())
	{
		return; // with no waypoints to count, no share can be reached
	}
	uint32 Discovered = 0;
	for (const WaypointsForAchievementsRow& Row : Db.WaypointsForAchievements)
	{
		Discovered += View.RunState->DiscoveredWaypoints.count(uint32(Row.Waypoint)) != 0 ? 1 : 0;
	}
	// A fraction, not a whole percentage: 30 of 40 waypoints give 0.75, which is what
	// PercentDiscovered is compared with.
	const float Share = float(Discovered) / float(Db.WaypointsForAchievements.size());
	for (const WaypointsDiscoveredAchievementsRow& Row : Db.WaypointsDiscoveredAchievements)
	{
		if (Share >= Row.PercentDiscovered)
		{
			// Adds one step per call while the share is reached, so a target above 1 takes several
			// calls.
			AddAchievementProgress(*View.Simulation, uint32(Row.Achievement), 1);
		}
	}
}

void AddConfiguredAchievementProgress(FSimulationView& View)
{
	AddAchievementProgress(*View.Simulation, uint32(View.Db->GlobalAchievements.CustomEpitaphAchievement), 1);
}

void AddAchievementProgressList(FSimulationView& View)
{
	for (const ContractAchievmentsRow& Row : View.Db->ContractAchievments)
	{
		AddAchievementProgress(*View.Simulation, uint32(Row.Achievement), 1);
	}
}
