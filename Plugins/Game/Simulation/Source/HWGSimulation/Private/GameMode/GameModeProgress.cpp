// What the content reads of the run and the profile between completions: the counters and the scenario type's
// statistics, the animals and fish reported, the progress markers, the quest log and the gallery rewards.

#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "GameMode/GameModeCore.h"
#include "GameMode/GameModeRecords.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimRunState.h"
#include "Simulation/Simulation.h"
#include "Simulation/SimRows.h"

#include <algorithm>

// Counters and statistics.

int32 FWGGameModeCore::GetEventsCompleteCount() const
{
	return HasSimulation() ? int32(GetRunState().EventsCompleteCount) : 0;
}

int32 FWGGameModeCore::GetMilesTraveled() const
{
	return HasSimulation() ? int32(GetRunState().TotalMilesTraveled) : 0;
}

int32 FWGGameModeCore::GetSurvivorCount() const
{
	return HasSimulation() ? GetRunState().Survivors : 0;
}

float FWGGameModeCore::GetScenarioTravelProgress() const
{
	return HasSimulation() ? GetRunState().ScenarioTravelProgress : 0.0f;
}

void FWGGameModeCore::GetWaypointCount(int32& WaypointCount, int32& WaypointTotal) const
{
	WaypointCount = HasSimulation() ? int32(GetRunState().DiscoveredWaypoints.size()) : 0;
	WaypointTotal = HasSimulation() ? int32(GetGameDB().Waypoints.size()) : 0;
}

namespace
{
	/** Through the interface, so the content's own answer wins; a plain core answers itself. */
	FScenarioStats StatsOfScenario(const FWGGameModeCore& Mode, uint32 Scenario)
	{
		if (!Mode.HasSimulation())
		{
			return {};
		}
		const ScenariosRow* Row = FindRow(Mode.GetGameDB().Scenarios, Scenario);
		if (Row == nullptr)
		{
			return {};
		}
		const FScenarioType_ID Type(Row->Type);
		if (const UObject* Object = Mode.GetInterfaceObject())
		{
			return IWGProfileStatsInterface::Execute_GetPlayerStatsForScenario(Object, Type);
		}
		return Mode.GetPlayerStatsForScenario_Implementation(Type);
	}
}

FScenarioStats FWGGameModeCore::GetCurrentScenarioStats() const
{
	return HasSimulation() ? StatsOfScenario(*this, GetRunState().Scenario) : FScenarioStats();
}

FScenarioStats FWGGameModeCore::GetScenarioStats(FScenario_ID Scenario) const
{
	return Scenario.GetIndex() >= 0 ? StatsOfScenario(*this, uint32(Scenario.GetIndex())) : FScenarioStats();
}

void FWGGameModeCore::GetShortestRun(bool& bHasShortestRun, int32& ShortestRun) const
{
	bHasShortestRun = GetSuccessfulAttemptCount() > 0;
	ShortestRun = int32(SavedProfile.ShortestRun);
}

void FWGGameModeCore::GetLongestRun(bool& bHasLongestRun, int32& LongestRun) const
{
	bHasLongestRun = GetSuccessfulAttemptCount() > 0;
	LongestRun = int32(SavedProfile.LongestRun);
}

// Animals, fish and the minigames.

uint32 FindCollectableAnimalBaseType(const GameDB& Db, uint32 Animal)
{
	// Each step follows one variant row; more steps than rows means the content's chain loops.
	uint32 Row = 0;
	for (size_t Steps = 0; Steps < Db.CollectableAnimalVariants.size() &&
	                       FindCollectableAnimalVariantsRowIndex(Db, Animal, Row);
	     ++Steps)
	{
		Animal = uint32(Db.CollectableAnimalVariants[Row].BaseType);
	}
	return Animal;
}

void FWGGameModeCore::CollectAnimal(FCollectableAnimal_ID AnimalType)
{
	if (!HasSimulation() || FindRow(GetGameDB().CollectableAnimals, AnimalType.GetIndex()) == nullptr)
	{
		return;
	}
	Visuals.CurrentRunStats.CollectableAnimalStats.Collected += 1;
	SavedProfile.AnimalsCollected += 1;
	const uint32 Base = FindCollectableAnimalBaseType(GetGameDB(), uint32(AnimalType.GetIndex()));
	const auto Found = GetRunState().TotalAnimals.find(Base);
	// Only the first of a kind over all runs is news to the collection screen.
	if (Found == GetRunState().TotalAnimals.end() || Found->second == 0)
	{
		SavedProfile.UnviewedContent.Animals.insert(FCollectableAnimal_ID(int32(Base)));
	}
	FSimCommand Command;
	Command.Type = uint32(ESimCommandType::CollectAnimal);
	Command.A = Base;
	QueueSimCommand(Command);
}

void FWGGameModeCore::CollectableAnimalsSpawned(FCollectableAnimal_ID /*AnimalType*/, int32 GroupSize)
{
	Visuals.CurrentRunStats.CollectableAnimalStats.Spawned += std::max(GroupSize, 0);
}

void FWGGameModeCore::ReportFishCaught(FFishingFish_ID Fish, int32 Length)
{
	if (!HasSimulation() || FindRow(GetGameDB().FishingFishs, Fish.GetIndex()) == nullptr)
	{
		return;
	}
	const uint32 Row = uint32(Fish.GetIndex());
	const auto Found = GetRunState().TotalFish.find(Row);
	if (Found == GetRunState().TotalFish.end() || Found->second.first == 0)
	{
		SavedProfile.UnviewedContent.Fish.insert(Fish);
	}
	FSimCommand Command;
	Command.Type = uint32(ESimCommandType::ReportFishCaught);
	Command.A = Row;
	// The simulation keeps the longest catch unsigned: a negative length would read as the longest ever.
	Command.B = uint32(std::max(Length, 0));
	QueueSimCommand(Command);
}

bool FWGGameModeCore::IsStandaloneMinigame() const
{
	const FEventDatabase* Events = GetEventDatabase();
	if (!HasSimulation() || Events == nullptr)
	{
		return false;
	}
	const auto IsStandalone = [Events](uint64 Event)
	{ return Event < Events->Events.size() && Events->Events[Event].RunsStandaloneMinigame; };
	const ScenariosRow* Scenario = FindRow(GetGameDB().Scenarios, GetRunState().Scenario);
	if (Scenario != nullptr && IsStandalone(Events->FindEventIndex(uint32(Scenario->IntroEvent))))
	{
		return true;
	}
	const FEventInstance& Running = Simulation->GetEventInstance();
	return Simulation->GetCurrentState() == EGameState::Event && Running.State != EEventInstanceState::Idle &&
	       IsStandalone(Running.EventIndex);
}

// Progress markers and the visual filter.

bool FWGGameModeCore::HasSetProgressMarker(EPlayerProgressMarkers Marker) const
{
	if (const UObject* Object = GetInterfaceObject())
	{
		return IWGProfileStatsInterface::Execute_HasProgressMarker(Object, Marker);
	}
	return HasProgressMarker_Implementation(Marker);
}

void FWGGameModeCore::SetActiveVisualFilter(FGalleryItem_ID VisualFilterItem)
{
	const GameDB* Db = GetGameDatabase();
	if (VisualFilterItem.GetIndex() < 0 ||
	    (Db != nullptr && FindRow(Db->GalleryItems, VisualFilterItem.GetIndex()) == nullptr))
	{
		return;
	}
	SavedProfile.VisualFilter = uint32(VisualFilterItem.GetIndex());
}

// The quest log.

TArray<FQuest_ID> FWGGameModeCore::GetQuestLogCategories() const
{
	TArray<FQuest_ID> Quests;
	if (HasSimulation())
	{
		for (const auto& [Quest, Entries] : GetRunState().QuestLogs)
		{
			Quests.push_back(FQuest_ID(int32(Quest)));
		}
	}
	return Quests;
}

int32 FWGGameModeCore::GetUnseenQuestLogCount(FQuest_ID ForQuest) const
{
	if (!HasSimulation() || ForQuest.GetIndex() < 0)
	{
		return 0;
	}
	const auto Found = GetRunState().QuestLogs.find(uint32(ForQuest.GetIndex()));
	if (Found == GetRunState().QuestLogs.end())
	{
		return 0;
	}
	return int32(std::count_if(Found->second.begin(), Found->second.end(),
	                           [](const FQuestLogEntry& Entry) { return !Entry.Seen; }));
}

int32 FWGGameModeCore::GetUnseenQuestLogsTotal() const
{
	int32 Total = 0;
	for (const FQuest_ID Quest : GetQuestLogCategories())
	{
		Total += GetUnseenQuestLogCount(Quest);
	}
	return Total;
}

TArray<FWGQuestLogEntry> FWGGameModeCore::GetLogsForQuest(FQuest_ID ForQuest) const
{
	TArray<FWGQuestLogEntry> Logs;
	if (!HasSimulation() || ForQuest.GetIndex() < 0)
	{
		return Logs;
	}
	const FSimRunState& Run = GetRunState();
	const auto Found = Run.QuestLogs.find(uint32(ForQuest.GetIndex()));
	if (Found == Run.QuestLogs.end())
	{
		return Logs;
	}
	// Entries keep their second of the year; the journal dates them in the run's current year.
	const FDateTime YearStart(int32(Run.DateTime.Year), 1, 1);
	for (const FQuestLogEntry& Entry : Found->second)
	{
		FWGQuestLogEntry Log;
		const uint32 Second = uint32(Entry.DateTime);
		Log.LogID = {uint32(ForQuest.GetIndex()), Second, Entry.Text};
		Log.Time = YearStart + FTimespan(int64(Second) * ETimespan::TicksPerSecond);
		Log.Type = EQuestLogType(Entry.Type);
		Log.bSeen = Entry.Seen;
		// One value per parameter of the text, whatever the stored entry holds.
		std::vector<uint32> Values(Simulation->GetFormatTextDef(Entry.Text).Params.size(), 0);
		std::transform(Entry.TextValues.begin(),
		               Entry.TextValues.begin() + std::min(Entry.TextValues.size(), Values.size()), Values.begin(),
		               [](int32 Value) { return uint32(Value); });
		Log.Text = FormatEventText(Entry.Text, Values.data()).Text;
		Logs.push_back(Log);
	}
	return Logs;
}

// The gallery.

namespace
{
	/**
	 * Unlocked by default, or an entry of the profile holds the item New or Seen. Any entry, not only the first: a
	 * reward appends its New entry after an older one of another state, and must read as held from then on.
	 */
	bool IsGalleryItemHeld(const GameDB& Db, const FSavedProfile& Profile, uint32 Item)
	{
		return Db.GalleryItems[Item].UnlockedByDefault ||
		       std::any_of(Profile.GalleryItems.begin(), Profile.GalleryItems.end(),
		                   [Item](const FGalleryItemInfo& Entry)
		                   {
			                   return Entry.ItemID.GetIndex() == int32(Item) &&
			                          (Entry.State == EAchievementVisualState::New ||
			                           Entry.State == EAchievementVisualState::Seen);
		                   });
	}
}

bool FWGGameModeCore::HasGalleryItem(FGalleryItem_ID Item) const
{
	const GameDB* Db = GetGameDatabase();
	return Db != nullptr && FindRow(Db->GalleryItems, Item.GetIndex()) != nullptr &&
	       IsGalleryItemHeld(*Db, SavedProfile, uint32(Item.GetIndex()));
}

void FWGGameModeCore::RewardGalleryItem(FGalleryItem_ID ItemID, const FString& /*RecievedFrom*/)
{
	const GameDB* Db = GetGameDatabase();
	if (Db == nullptr || FindRow(Db->GalleryItems, ItemID.GetIndex()) == nullptr ||
	    IsGalleryItemHeld(*Db, SavedProfile, uint32(ItemID.GetIndex())))
	{
		return;
	}
	SavedProfile.GalleryItems.push_back({ItemID, EAchievementVisualState::New});
}

bool FWGGameModeCore::RewardRandomGalleryItem(const FString& RecievedFrom)
{
	if (!HasSimulation())
	{
		return false;
	}
	const GameDB& Db = GetGameDB();
	// The draws use a copy: the run's own sequence, and so its replay, does not move.
	FSimRandom Random = GetRunState().Random;
	int32 Candidates = 0;
	uint32 Pick = 0;
	for (size_t Row = 0; Row < Db.GalleryItems.size(); ++Row)
	{
		if (!IsGalleryItemHeld(Db, SavedProfile, uint32(Row)) && Random.RandomRange(1, ++Candidates) == 1)
		{
			Pick = uint32(Row);
		}
	}
	if (Candidates == 0)
	{
		return false;
	}
	RewardGalleryItem(FGalleryItem_ID(int32(Pick)), RecievedFrom);
	return true;
}

void FWGGameModeCore::GetGalleryReward(bool& DidReceiveReward, FGalleryItem_ID& ItemRecieved) const
{
	DidReceiveReward = false;
	ItemRecieved = FGalleryItem_ID(0);
}
