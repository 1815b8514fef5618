// Node rules of the journey's world: weather and sky, the way back to a location, waypoints, collectable animals and
// cryptids, survivors, community goals, gold fever, route challenges, guidebook achievements and unlocks; then the
// minigame reports, sounds, markers the content reads and debug text.

#include "SimEventNodeRules.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "SimRows.h"
#include "Simulation/SimAchievements.h"
#include "Simulation/SimChallengePeriods.h"
#include "Simulation/SimClock.h"
#include "Simulation/SimSetup.h"

#include <algorithm>

using namespace EventNodes;

namespace
{
	constexpr int64 SecondsPerHour = 3600;
	// ERouteChallengeState and EAchievementSetType (EventValueSets.h, which the run state's header cannot stand beside).
	constexpr uint32 ChallengeInProgress = 0, ChallengeConditionallyComplete = 1, ChallengeFinished = 2,
	                 ChallengeFailed = 3;
	constexpr uint32 AchievementAdd = 0, AchievementSet = 1;

	// Gives an absolute time on the run's clock, in seconds: 6 hours from second 100000 is 121600.
	// The sum is made in 64 bits and clamped, so a very long duration cannot wrap into the past.
	int32 SecondsFromNow(const FSimRunState& State, int64 Hours)
	{
		return int32(std::clamp<int64>(int64(State.DateTime.Seconds) + Hours * SecondsPerHour, INT32_MIN, INT32_MAX));
	}

	// Finds the entry by the route and challenge that the event instance carries. The pointer
	// leads into the run state itself, so a write through it changes the stored challenge. Null
	// means that the route has no entries or none with this ID.
	FRouteChallengeState* FindChallengeEntry(const FEventNodeContext& C)
	{
		const auto Found = C.State->RouteChallenges.find(C.Instance->ChallengeRoute);
		if (Found == C.State->RouteChallenges.end())
		{
			return nullptr;
		}
		for (FRouteChallengeState& Entry : Found->second)
		{
			if (Entry.ChallengeID == C.Instance->ChallengeId)
			{
				return &Entry;
			}
		}
		return nullptr;
	}

	// A route path without a row in the table counts as not leaving from here.
	bool IsCurrentRouteFromHere(const GameDB& Db, const FSimRunState& State)
	{
		const RoutesRow* Route = FindRow(Db.Routes, State.RoutePath);
		return Route != nullptr && uint32(Route->Start) == State.Location;
	}

	/** Unlocks belong to the player's own runs: not to a contract run nor to a weekly challenge. */
	bool AreUnlocksAllowed(const FSimRunState& State)
	{
		return State.ContractConfig.End == 0 && State.WeeklyChallengeStartTime == 0;
	}

	// Ties an unlock node type to the set it fills and the event it posts. ExecuteUnlock walks the
	// table, so a new kind needs a row here and no further branch, unless its record or event is
	// laid out differently.
	struct FUnlockKind
	{
		EEventNodeType Type;
		// A pointer to a member of the save data, applied in ExecuteUnlock to the live run state,
		// which must therefore have FSimRunSaveData as a base.
		TSet<uint32> FSimRunSaveData::*Set;
		ESimEventType Posted;
	};
	constexpr FUnlockKind UnlockKinds[] = {
	    {EEventNodeType::UnlockScenario, &FSimRunSaveData::ScenariosUnlocked, ESimEventType::OnUnlockScenario},
	    {EEventNodeType::UnlockCharacterClass, &FSimRunSaveData::CharacterClassesUnlocked,
	     ESimEventType::OnUnlockCharacterClass},
	    {EEventNodeType::UnlockItem, &FSimRunSaveData::ItemsUnlocked, ESimEventType::OnUnlockItem},
	    {EEventNodeType::UnlockWagon, &FSimRunSaveData::WagonsUnlocked, ESimEventType::OnUnlockWagon},
	    {EEventNodeType::UnlockEpitaphGroup, &FSimRunSaveData::EpitaphGroupsUnlocked, ESimEventType::OnUnlockEpitaphGroup},
	};

	// The same scheme for sounds: ExecuteAudioAction looks the node type up and posts the paired
	// event. A type without a row posts nothing.
	struct FSoundKind
	{
		EEventNodeType Type;
		ESimEventType Posted;
	};
	constexpr FSoundKind SoundKinds[] = {
	    {EEventNodeType::AudioActionMusic, ESimEventType::MusicSoundAction},
	    {EEventNodeType::AudioActionUI, ESimEventType::UISoundAction},
	    {EEventNodeType::AudioActionSFX, ESimEventType::SfxSoundAction},
	    {EEventNodeType::AudioActionFoley, ESimEventType::FoleySoundAction},
	    {EEventNodeType::AudioActionAmbient, ESimEventType::AmbientSoundAction},
	};
}

// Finished and failed are final: no later update moves a challenge out of them. In other cases the
// requested status is taken as it is, except that a final update must settle an open one. A
// request of 1 (conditionally complete) stays 1 in an ordinary update and becomes 2 (finished) in
// the final one, while a request of 0 (in progress) becomes 3 (failed).
uint32 RouteChallengeStatusAfterUpdate(uint32 Current, uint32 Status, bool bFinalUpdate)
{
	if (Current == ChallengeFinished || Current == ChallengeFailed)
	{
		return Current;
	}
	if (bFinalUpdate && Status == ChallengeInProgress)
	{
		return ChallengeFailed;
	}
	if (bFinalUpdate && Status == ChallengeConditionallyComplete)
	{
		return ChallengeFinished;
	}
	return Status;
}

bool ExecuteSetWeatherConfig(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSetWeatherConfigNode Config = Node.Get<FSetWeatherConfigNode>();
	const GameDB& Db = *C.GameDB;
	FSimRunState& State = *C.State;
	// While the weather is dynamic, a node without the override flag changes nothing, not even
	// through its reset.
	if (!Config.OverrideDynamicWeather && IsWeatherDynamic(Db, State))
	{
		return GoNext(C, Node);
	}
	const uint32 Old = State.Weather;
	if (Config.bResetToDefault)
	{
		State.Weather = GetDefaultWeather(Db, State);
		State.WeatherEnd = 0;
	}
	else
	{
		int64 Hours = int32(Value(C, Config.DurationHours));
		// Both profiles are looked up so that their categories can be compared. If either row is
		// missing, the node's own duration is used unchanged.
		const WeatherProfilesRow* New = FindRow(Db.WeatherProfiles, Config.Profile);
		const WeatherProfilesRow* Current = FindRow(Db.WeatherProfiles, State.Weather);
		// With 6 hours asked for and two and a half left, the division drops the half and the new
		// spell lasts 8 hours from now. If the old spell ended 3 hours ago, only 3 hours remain.
		if (New != nullptr && Current != nullptr && New->WeatherCategory == Current->WeatherCategory)
		{
			// The same kind of weather lasts on: what is left of the current spell counts, or is owed once it passed.
			Hours += (int64(State.WeatherEnd) - int64(State.DateTime.Seconds)) / SecondsPerHour;
		}
		// When nothing is left after that sum, the weather and its end stay as they were.
		if (Hours > 0)
		{
			State.Weather = Config.Profile;
			State.WeatherEnd = SecondsFromNow(State, Hours);
		}
	}
	// Only a change of profile is posted. Prolonging the profile already in place moves WeatherEnd
	// without an event.
	if (State.Weather != Old)
	{
		C.Simulation->PostEvent(FSimEvent(ESimEventType::SetWeatherConfig)
		                            .SetU32(0, State.Weather)
		                            .SetU32(1, Old)
		                            .SetByte(2, 0, Config.DamageExposeSlots)
		                            .SetByte(2, 1, Config.OverrideDynamicWeather));
	}
	return GoNext(C, Node);
}

bool ExecuteSetSkyConfig(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSetSkyConfigNode Config = Node.Get<FSetSkyConfigNode>();
	FSimRunState& State = *C.State;
	// Unlike the weather node, this one has no override: dynamic weather keeps control of the sky.
	if (IsWeatherDynamic(*C.GameDB, State))
	{
		return GoNext(C, Node);
	}
	const uint32 Old = State.Sky;
	const float Transition = Scaled(C, Config.TransitionDuration, 10.0f);
	if (Config.bResetToDefault)
	{
		// The reset goes to the null sky profile, where the weather node asks for a computed
		// default.
		State.Sky = uint32(C.GameDB->GlobalNulls.SkyProfile);
		State.SkyEnd = 0;
	}
	else if (const int32 Hours = int32(Value(C, Config.DurationHours)); Hours >= 1)
	{
		// Needs a duration of at least one hour. The new end replaces the old one, and hours left
		// from the current sky are not added as they are for weather.
		State.Sky = Config.Profile;
		State.SkyEnd = SecondsFromNow(State, Hours);
	}
	if (State.Sky != Old)
	{
		C.Simulation->PostEvent(FSimEvent(ESimEventType::SetSkyConfig).SetU32(0, State.Sky).SetFloat(1, Transition));
	}
	return GoNext(C, Node);
}

bool ExecuteLocationReturn(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	FSimRunState& State = *C.State;
	// Instances are compared by address, so only the simulation's main event can turn the run
	// back; a nested event passes through without effect. The run must also be due to resume in
	// LocationPost.
	if (C.Instance != &C.Simulation->GetEventInstance() || State.StateToResume != uint32(EGameState::LocationPost))
	{
		return GoNext(C, Node);
	}
	// Once the event is over, the run resumes in the Location state instead of LocationPost.
	State.StateToResume = uint32(EGameState::Location);
	const GameDB& Db = *C.GameDB;
	if (IsCurrentRouteFromHere(Db, State))
	{
		// Back at the location, the route is no longer the one leaving it.
		for (uint32 Row = 0; Row < Db.Routes.size(); ++Row)
		{
			// Takes the first row in table order that starts at another location, so the order of
			// the routes table decides the result. If there is no such row, RoutePath keeps its
			// value.
			if (uint32(Db.Routes[Row].Start) != State.Location)
			{
				State.RoutePath = Row;
				break;
			}
		}
	}
	return GoNext(C, Node);
}

bool ExecuteRevealWaypoints(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const GameDB& Db = *C.GameDB;
	FSimRunState& State = *C.State;
	// Waypoints are revealed only while the current route starts at the run's location; on other
	// routes the node does nothing.
	if (!IsCurrentRouteFromHere(Db, State))
	{
		return GoNext(C, Node);
	}
	const FWaypointData& Map = State.WaypointData;
	// Nodes and Reached are parallel arrays, and the loop stops at the end of the shorter one.
	for (size_t Index = 0; Index < Map.Nodes.size() && Index < Map.Reached.size(); ++Index)
	{
		const WaypointsRow* Waypoint = FindRow(Db.Waypoints, Map.Nodes[Index]);
		// Leaves out points that were not reached, the null waypoint, points without a row, and
		// those that count as discovered anyway and need no record.
		if (Map.Reached[Index] && Map.Nodes[Index] != uint32(Db.GlobalNulls.Waypoint) && Waypoint != nullptr &&
		    !Waypoint->AlwaysDiscovered)
		{
			State.DiscoveredWaypoints.insert(Map.Nodes[Index]);
		}
	}
	return GoNext(C, Node);
}

bool ExecuteSpawnCollectableAnimal(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FSpawnCollectableAnimalNode Spawn = Node.Get<FSpawnCollectableAnimalNode>();
	FSimRunState& State = *C.State;
	// The random draw belongs to the reset alone; a node that keeps the timer leaves the run's
	// random stream untouched.
	if (Spawn.ResetTimer)
	{
		const GlobalCollectableAnimalSettingsRow& Settings = C.GameDB->GlobalCollectableAnimalSettings;
		const float R = State.Random.NextFloat();
		// Blends between the two limits in days and converts to seconds. With limits of 2 and 4
		// days and R at 0.25 the wait is 2.5 days, or 216000 seconds.
		State.SecondsUntilCollectableAnimal = ((1.0f - R) * Settings.TimerMinDays + R * Settings.TimerMaxDays) * 86400.0f;
	}
	C.Simulation->PostEvent(FSimEvent(ESimEventType::SpawnCollectableAnimal).SetU32(0, Spawn.AnimalType));
	return GoNext(C, Node);
}

bool ExecuteFoundCryptid(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const uint32 Cryptid = Node.Get<FFoundCryptidNode>().Cryptid;
	// Held by reference, so the increment below is stored in the run. The count stops at INT32_MAX
	// instead of overflowing.
	int32& Encounters = C.State->CryptidEncounters[Cryptid];
	Encounters = Encounters < INT32_MAX ? Encounters + 1 : Encounters;
	const CryptidsRow* Row = FindRow(C.GameDB->Cryptids, Cryptid);
	// Equality makes the discovery a single event: with 3 required encounters the third one posts
	// it, and the fourth does not.
	if (Row != nullptr && Encounters == Row->RequiredEncounters)
	{
		C.Simulation->PostEvent(FSimEvent(ESimEventType::DiscoveredNewCryptid).SetU32(0, Cryptid));
	}
	return GoNext(C, Node);
}

bool ExecuteAddSurvivors(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	int32& Survivors = C.State->Survivors;
	// Added in 64 bits and then clamped, so a negative count can take survivors away but not below
	// zero: 5 with -8 gives 0.
	const int64 Sum = int64(Survivors) + int32(Value(C, Node.Get<FCountNode>().Count));
	Survivors = int32(std::clamp<int64>(Sum, 0, INT32_MAX));
	return GoNext(C, Node);
}

bool ExecuteAddCommunityGoalProgress(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FAddCommunityGoalProgressNode Add = Node.Get<FAddCommunityGoalProgressNode>();
	const GameDB& Db = *C.GameDB;
	FSimRunState& State = *C.State;
	// Without challenge progress in the current period, neither the personal nor the community
	// part is counted.
	if (GetChallengeProgressThisPeriod(Db, State, false) == 0)
	{
		return GoNext(C, Node);
	}
	const int32 Team = int32(Value(C, Add.CommunityProgress));
	const int32 Personal = int32(Value(C, Add.PersonalProgress));
	if (Personal >= 1)
	{
		// The count from before this contribution is kept because the checks below need it to tell
		// whether the target is crossed now or was crossed earlier.
		const uint32 Before = State.CommunityGoalContributions;
		// Contributions go on counting past the target and stop at the uint32 maximum.
		State.CommunityGoalContributions = uint32(std::min<uint64>(uint64(Before) + uint32(Personal), UINT32_MAX));
		uint32 Challenge = 0;
		// The running period supplies the challenge row. When no period is found or the index lies
		// outside the table, the contribution is still stored but nothing is posted or awarded.
		if (GetChallengePeriodIndex(Db, State.CommunityGoalConfiguration, State.LiveClock, &Challenge) &&
		    Challenge < Db.CommunityGoalChallenges.size())
		{
			// A negative target counts as 0, and since no count lies below 0, such a challenge
			// posts no personal progress.
			const uint32 Target = uint32(std::max(Db.CommunityGoalChallenges[Challenge].PersonalTarget, 0));
			// With a target of 100 and 90 before, a contribution of 20 posts the full 20 and earns
			// the achievement step. The next one starts at 110, so it does neither.
			if (Before < Target)
			{
				C.Simulation->PostEvent(FSimEvent(ESimEventType::CommunityGoalProgress).SetI32(0, Personal));
				if (State.CommunityGoalContributions >= Target)
				{
					C.Simulation->AddAchievementProgress(
					    uint32(Db.GlobalCommunityChallengeSettings.PersonalProgressAchievement), 1);
				}
			}
		}
	}
	// The community part does not depend on the personal target. It raises the global, run and
	// session counters by the same amount, each stopping at its type's maximum.
	if (Team > 0)
	{
		State.CommunityGoalGlobalContributions =
		    int32(std::min<int64>(int64(State.CommunityGoalGlobalContributions) + Team, INT32_MAX));
		State.CommunityGoalProgressThisRun =
		    uint32(std::min<uint64>(uint64(State.CommunityGoalProgressThisRun) + uint32(Team), UINT32_MAX));
		State.Session.SessionCommunityGoalScore =
		    uint32(std::min<uint64>(uint64(State.Session.SessionCommunityGoalScore) + uint32(Team), UINT32_MAX));
		C.Simulation->PostEvent(FSimEvent(ESimEventType::CommunityGoalGlobalProgress).SetI32(0, Team));
	}
	return GoNext(C, Node);
}

bool ExecuteModifyGoldFeverProgress(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FValueUpdateNode Update = Node.Get<FValueUpdateNode>();
	FSimRunState& State = *C.State;
	const int32 Old = State.GoldFeverProgress;
	// Progress cannot fall below zero, so New may differ from Old by less than the node asked for.
	const int32 New = int32(std::clamp<int64>(
	    CombineWholeUpdate(Update.UpdateType, Old, int32(Value(C, Update.Value))), 0, INT32_MAX));
	if (New != Old)
	{
		// The total moves by the change that really took place. With progress at 5 and an update
		// leading to -3, progress becomes 0 and the total falls by 5, not 8.
		State.GoldFeverTotal =
		    int32(std::clamp<int64>(int64(State.GoldFeverTotal) + (int64(New) - Old), INT32_MIN, INT32_MAX));
		// Stored before the event and the gold fever check, so that both find the new progress in
		// the run state.
		State.GoldFeverProgress = New;
		C.Simulation->PostEvent(FSimEvent(ESimEventType::GoldFeverProgressChanged));
		C.Simulation->CheckGoldFever();
	}
	return GoNext(C, Node);
}

bool ExecuteUpdateRouteChallengeText(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FUpdateRouteChallengeTextNode Text = Node.Get<FUpdateRouteChallengeTextNode>();
	// Sends the challenge's present reward and status along with the node's texts. The entry
	// itself is not changed, and without one nothing is posted.
	if (const FRouteChallengeState* Entry = FindChallengeEntry(C))
	{
		C.Simulation->PostEvent(FSimEvent(ESimEventType::RouteChallengeStatusUpdate)
		                            .SetInstance(C.Instance)
		                            .SetU32(2, C.Instance->ChallengeRoute)
		                            .SetU32(3, Entry->ChallengeID)
		                            .SetU32(4, Entry->RewardItem)
		                            .SetI32(5, Entry->RewardCount)
		                            .SetU32(6, Text.Description)
		                            .SetU32(7, Text.ProgressText)
		                            .SetByte(8, 0, uint8(Entry->Status)));
	}
	return GoNext(C, Node);
}

bool ExecuteUpdateRouteChallengeStatus(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	FRouteChallengeState* Entry = FindChallengeEntry(C);
	if (Entry == nullptr)
	{
		return GoNext(C, Node);
	}
	const uint32 Old = Entry->Status;
	// The instance says whether this is the final update, which decides whether an open status is
	// settled as finished or failed.
	Entry->Status =
	    RouteChallengeStatusAfterUpdate(Old, Node.Get<FStatusNode>().Status, C.Instance->bFinalChallengeUpdate != 0);
	// Counted only on the step into finished. As that status is final, a repeated update finds Old
	// equal to it and cannot count the challenge twice.
	if (Entry->Status != Old && Entry->Status == ChallengeFinished)
	{
		C.Simulation->AddAchievementProgress(uint32(C.GameDB->GlobalsRouteChallenge.CompletedCountAchievement), 1);
	}
	// Posted whether or not it changed: the content refreshes the challenge either way.
	C.Simulation->PostEvent(FSimEvent(ESimEventType::RouteChallengeStateChanged).SetByte(0, 0, uint8(Entry->Status)));
	return GoNext(C, Node);
}

bool ExecuteGuidebookAchievementProgress(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FGuidebookAchievementProgressNode Progress = Node.Get<FGuidebookAchievementProgressNode>();
	// A negative value is taken as 0; cast directly, it would become a huge amount of progress.
	const uint32 V = uint32(std::max(int32(Value(C, Progress.Value)), 0));
	FSimulation& Sim = *C.Simulation;
	if (Progress.SetType == AchievementAdd)
	{
		Sim.AddAchievementProgress(Progress.Achievement, V);
	}
	else if (Progress.SetType == AchievementSet && GetAchievementStatus(Sim, Progress.Achievement) == 1 &&
	         !Sim.IsAchievementIgnored(Progress.Achievement))
	{
		// The progress is written first, so that the update of the percentage achievements already
		// works with it.
		SetAchievementProgress(Sim, Progress.Achievement, V);
		UpdateMetaPercentAchievements(Sim);
		Sim.PostEvent(FSimEvent(ESimEventType::AchievementUnlocked).SetU32(0, Progress.Achievement));
	}
	return GoNext(C, Node);
}

bool ExecuteUnlock(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	FSimRunState& State = *C.State;
	// When unlocks are not allowed, the node is passed over without recording or posting anything.
	if (!AreUnlocksAllowed(State))
	{
		return GoNext(C, Node);
	}
	// UnlockScenario's record holds the row in the same place as the others' ToUnlock.
	const uint32 Row = Node.Type == uint32(EEventNodeType::UnlockScenario) ? Node.Get<FUnlockScenarioNode>().Scenario
	                                                                      : Node.Get<FUnlockNode>().ToUnlock;
	for (const FUnlockKind& Kind : UnlockKinds)
	{
		// The type test must come first, because insert changes the set: in the other order the
		// row would be added to every kind's set. A row that was already unlocked makes insert
		// report false, so it posts no second event.
		if (Node.Type != uint32(Kind.Type) || !(State.*Kind.Set).insert(Row).second)
		{
			continue;
		}
		FSimEvent Posted(Kind.Posted);
		// The epitaph group event goes out without data, while the others carry the unlocked row
		// and the quest of the event.
		if (Kind.Type != EEventNodeType::UnlockEpitaphGroup)
		{
			Posted.SetU32(0, Row).SetU32(1, EventQuest(C));
		}
		C.Simulation->PostEvent(Posted);
	}
	return GoNext(C, Node);
}

bool ExecuteReportHuntingMinigameStats(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FReportHuntingMinigameStatsNode Report = Node.Get<FReportHuntingMinigameStatsNode>();
	// A hunt that does not count posts no statistics, and its amounts are not evaluated either.
	if (Report.CountsTowardsStats)
	{
		const int32 Meat = int32(Value(C, Report.MeatAddedToWagon));
		const int32 Pelts = int32(Value(C, Report.PeltsAddedToWagon));
		C.Simulation->PostEvent(FSimEvent(ESimEventType::HuntingRunStats).SetI32(0, Meat).SetI32(1, Pelts));
	}
	return GoNext(C, Node);
}

bool ExecuteReportFishingMinigameStats(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FReportFishingMinigameStatsNode Report = Node.Get<FReportFishingMinigameStatsNode>();
	// Works like the hunting report, but sends only the meat.
	if (Report.CountsTowardsStats)
	{
		C.Simulation->PostEvent(
		    FSimEvent(ESimEventType::FishingRunStats).SetI32(0, int32(Value(C, Report.MeatAddedToWagon))));
	}
	return GoNext(C, Node);
}

bool ExecuteAudioAction(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	for (const FSoundKind& Kind : SoundKinds)
	{
		if (Node.Type == uint32(Kind.Type))
		{
			C.Simulation->PostEvent(FSimEvent(Kind.Posted).SetU32(0, Node.Get<FAudioActionNode>().Action));
		}
	}
	return GoNext(C, Node);
}

// Serves two node types: SetPartyHUDVisibility posts its own event, and whatever else is routed
// here is posted as a dropped item visual.
bool ExecuteMarkerForContent(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	// The receiver reads the node itself: it is still the instance's current node while the event is posted.
	C.Simulation->PostEvent(FSimEvent(Node.Type == uint32(EEventNodeType::SetPartyHUDVisibility)
	                                      ? ESimEventType::SetPartyHUDVisibility
	                                      : ESimEventType::SpawnDroppedItemVisual));
	// Moving on has to wait until the event is posted, or the receiver would read the following
	// node.
	return GoNext(C, Node);
}

bool ExecuteDevDisplayDebugText(const FEventNodeContext& C, const FEventNode& Node, bool)
{
	const FDevDisplayDebugTextNode Debug = Node.Get<FDevDisplayDebugTextNode>();
	C.Simulation->PostEvent(FSimEvent(ESimEventType::DebugScreenMessage)
	                            .SetInstance(C.Instance)
	                            .SetU32(2, Debug.Text)
	                            .SetFloat(3, float(Debug.DisplayOnScreenTime)));
	return GoNext(C, Node);
}
