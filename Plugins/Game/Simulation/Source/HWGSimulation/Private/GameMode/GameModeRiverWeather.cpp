// What the river, raft and weather screens read of the run, the event categories and animal counters, and the
// content's reports of the raft's end and of an event visual's move towards its model.

#include "GameDB/DatabaseAccessSupport.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "GameModeContentSupport.h"
#include "GameMode/GameModeCore.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimRiver.h"
#include "Simulation/SimRows.h"
#include "Simulation/SimWagon.h"
#include "Simulation/Simulation.h"

#include <algorithm>
#include <cmath>

using namespace GameModeContent;

namespace
{
	FName RowName(const std::string& Name)
	{
		return ToName(Name);
	}

	template <typename TRow>
	const std::string& NameOf(const std::vector<TRow>& Rows, uint32 Row)
	{
		// The function returns a reference, so the fallback has to outlive the call; a local
		// string would leave it dangling.
		static const std::string Empty;
		const TRow* Found = FindRow(Rows, Row);
		return Found ? Found->Name : Empty;
	}
}

FWeatherProfile_ID FWGGameModeCore::GetWeather() const
{
	return FWeatherProfile_ID(int32(GetRunState().Weather));
}

FName FWGGameModeCore::GetWeatherName() const
{
	return RowName(NameOf(GetGameDB().WeatherProfiles, GetRunState().Weather));
}

FSkyProfile_ID FWGGameModeCore::GetSky() const
{
	return FSkyProfile_ID(int32(GetRunState().Sky));
}

FName FWGGameModeCore::GetSkyName() const
{
	return RowName(NameOf(GetGameDB().SkyProfiles, GetRunState().Sky));
}

void FWGGameModeCore::IsCurrentWeatherAllowedFor(const FString& MinigameName, bool& bAllowed) const
{
	int32 Minigame = 0;
	// A name that is not a known minigame is reported as not allowed, whatever the weather.
	if (!EMinigamesFromString(MinigameName.c_str(), Minigame))
	{
		bAllowed = false;
		return;
	}
	uint32 Row = 0;
	// The table lists the pairs that do not go together, so finding a row means the weather is not
	// allowed.
	bAllowed = !FindWeatherMinigameBadLookingsRowIndex(GetGameDB(), uint32(Minigame), GetRunState().Weather, Row);
}

// A rescue date already passed gives zero rather than a negative span.
FTimespan FWGGameModeCore::RescueTimeRemaining(bool& IsValid, bool& IsReadable) const
{
	const FSimRunState& Run = GetRunState();
	const int64 Remaining = std::max<int64>(SecondsOfYearUntil(Run.DateTime, Run.RescueDate), 0);
	// Zero seconds in the year 1800 is treated as no date set; a difference in either part makes
	// it valid.
	IsValid = Run.RescueDate.Seconds != 0 || Run.RescueDate.Year != 1800;
	IsReadable = Run.RescueDateReadable;
	// FTimespan counts ticks of 100 nanoseconds, ten million to the second: 90 seconds become
	// 900,000,000 ticks.
	return FTimespan(int64(std::floor(double(Remaining) * 10000000.0 + 0.5)));
}

// Takes reports of how far the event visual has moved, where 1 is the end. It resumes a waiting
// event at its threshold, and stops the visual once the move is complete.
void FWGGameModeCore::SetEventModelTravelProgress(float CompleteAmount)
{
	if (EventVisualState != EEventVisualState::MovingToModel)
	{
		return;
	}
	// A negative threshold means no event is waiting. With 0.5, a report of 0.6 resumes the event
	// and resets the threshold to -1, but returns because the visual is still moving; a later
	// report of 1.0 goes on to stop it.
	const float Threshold = EventModelTravelProgress;
	if (Threshold >= 0.0f && CompleteAmount >= Threshold)
	{
		// The event waited for the model to get this far.
		bEventPaused = false;
		EventModelTravelProgress = -1.0f;
		if (CompleteAmount < 1.0f)
		{
			return;
		}
	}
	else
	{
		if (CompleteAmount < 1.0f)
		{
			return;
		}
		// Reached when the move is complete but the threshold was above the reported amount, say
		// 1.5 against 1.0. The event is released anyway, since otherwise it would keep waiting for
		// progress that a finished move does not bring.
		if (Threshold >= 0.0f)
		{
			bEventPaused = false;
			EventModelTravelProgress = -1.0f;
		}
	}
	// The visual is left moving when the event arose out of a breakdown, or when the game has
	// already left the event state.
	if (Simulation->GetCurrentState() == EGameState::Event && GetOriginState() != EGameState::BrokenDown)
	{
		SetVisualState(EEventVisualState::Stopped);
	}
}

int32 FWGGameModeCore::GetNumberOfEventCategories() const
{
	return int32(GetGameDB().EventCategories.size());
}

// The title must match the row's name exactly; -1 means no such category, which
// GetEventCategoryTitle answers with an empty string.
int32 FWGGameModeCore::GetEventCategoryIndex(const FString& CategoryTitle) const
{
	const auto& Rows = GetGameDB().EventCategories;
	for (size_t Row = 0; Row < Rows.size(); ++Row)
	{
		if (Rows[Row].Name == CategoryTitle.ToStdString())
		{
			return int32(Row);
		}
	}
	return -1;
}

FString FWGGameModeCore::GetEventCategoryTitle(int32 CategoryIndex) const
{
	const auto& Rows = GetGameDB().EventCategories;
	return CategoryIndex >= 0 && size_t(CategoryIndex) < Rows.size() ? ToDatabaseString(Rows[size_t(CategoryIndex)].Name)
	                                                                 : FString();
}

// Progress is filled in before the availability checks, so a category blocked by a breakdown or
// without candidates still shows its progress, with both event counts left at their defaults.
FEventCategoryStateInfo FWGGameModeCore::GetEventCategoryState(int32 CategoryIndex) const
{
	FEventCategoryStateInfo Info;
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = GetRunState();
	if (CategoryIndex < 0 || size_t(CategoryIndex) >= Run.EventCategories.size())
	{
		return Info;
	}
	const uint32 Category = uint32(CategoryIndex);
	Info.ProgressAccumulator = Run.EventCategories[Category].Progress;
	Info.ProgressBoost = Run.EventCategories[Category].TemporaryProgress;
	Info.TotalProgress = int32(int64(Info.ProgressAccumulator) + Info.ProgressBoost);
	const EGameState State = Simulation->GetCurrentState();
	// An event that started during a breakdown still counts as broken down, although the current
	// state is Event.
	const bool bBroken = State == EGameState::BrokenDown ||
	                     (State == EGameState::Event && GetOriginState() == EGameState::BrokenDown);
	const EventCategoriesRow* Row = FindRow(Db.EventCategories, Category);
	if (Row == nullptr || (bBroken && !Row->AllowBrokenDown))
	{
		return Info;
	}
	const auto Candidates = Run.EventCategoryCandidates.find(Category);
	if (Candidates == Run.EventCategoryCandidates.end())
	{
		return Info;
	}
	// This counts every candidate. ValidEventsCount below counts only those that could happen now,
	// so it can be lower.
	Info.AvailableEventsCount = int32(Candidates->second.Events.size());
	for (const auto& [Event, Candidate] : Candidates->second.Events)
	{
		const EventCategoryEventsRow* EventRow = FindRow(Db.EventCategoryEvents, Candidate.Row);
		// During a breakdown a candidate needs a row that allows it, and a missing row rules it
		// out. Otherwise the row is not consulted.
		if (bBroken && (EventRow == nullptr || !EventRow->AllowBrokenDown))
		{
			continue;
		}
		if (Simulation->PassesEventFilters(Event) && Simulation->IsEventAvailable(FPendingEvent{Event}))
		{
			++Info.ValidEventsCount;
		}
	}
	return Info;
}

int32 FWGGameModeCore::GetAnimalsCounterThisRun(bool BirdsOnly) const
{
	const FSimRunState& Run = GetRunState();
	return BirdsOnly ? Run.BirdsCounterThisRun : int32(Run.AnimalsCounterThisRun);
}

// Value is the new count, not an amount to add. Birds are also part of the animal count, so
// setting birds moves both unless IgnoreAnimals is set; for other animals that flag makes the call
// do nothing.
void FWGGameModeCore::SetAnimalsCounterThisRun(int32 Value, bool Bird, bool IgnoreAnimals)
{
	FSimRunState& Run = GetRunState();
	if (Bird)
	{
		if (!IgnoreAnimals)
		{
			// Shifts the animal count by the change in birds: with 10 animals, 3 of them birds,
			// setting birds to 5 gives 12. This must happen before the old bird count is
			// overwritten. A Value of 0 clears both counters.
			Run.AnimalsCounterThisRun =
			    Value != 0 ? uint32(int64(Run.AnimalsCounterThisRun) + int64(Value) - Run.BirdsCounterThisRun) : 0u;
		}
		Run.BirdsCounterThisRun = Value;
	}
	else if (!IgnoreAnimals)
	{
		Run.AnimalsCounterThisRun = uint32(Value);
	}
}

void FWGGameModeCore::GetPriorityFood(bool& Success, int32& Index, FItem_ID& ItemID) const
{
	uint32 Item = 0;
	Index = -1;
	Success = Simulation->GetPriorityFood(Index, Item);
	ItemID = FItem_ID(int32(Item));
}

// True means the index was inside the inventory and the command was queued, not that the priority
// has already changed.
bool FWGGameModeCore::SetPriorityFood(FItem_ID ItemID, int32 FoodIndex)
{
	if (FoodIndex < 0 || size_t(FoodIndex) >= GetRunState().Inventory.size())
	{
		return false;
	}
	FSimCommand Command;
	Command.Type = uint32(ESimCommandType::SetPriorityFood);
	Command.A = uint32(ItemID.GetIndex());
	Command.B = uint32(FoodIndex);
	QueueSimCommand(Command);
	return true;
}

bool FWGGameModeCore::LocationHasRiver() const
{
	uint32 Row = 0;
	// Section 0 is the first of a river, so a row for it is enough to show that the location has
	// one.
	return FindLocationRiverCrossingsRowIndex(GetGameDB(), GetRunState().Location, 0, Row);
}

FRiverInfo FWGGameModeCore::GetRiverInfo() const
{
	const GameDB& Db = GetGameDB();
	const FRiverCrossingInfo River(Db, GetRunState());
	FRiverInfo Info;
	Info.ID = FRiverCrossing_ID(int32(River.RiverCrossing));
	Info.Depth = River.Depth;
	Info.Width = River.Width;
	Info.DaysWaited = int32(River.DaysWaited);
	const RiverCrossingsRow* Row = FindRow(Db.RiverCrossings, River.RiverCrossing);
	uint32 Surface = 0;
	// If the crossing or its surface name is not found, row 0 of the names serves as the fallback;
	// the current's name below works the same way.
	if (Row == nullptr || !FindRiverSurfaceDisplayNamesRowIndex(Db, uint32(Row->Surface), Surface))
	{
		Surface = 0;
	}
	if (const RiverSurfaceDisplayNamesRow* Name = FindRow(Db.RiverSurfaceDisplayNames, Surface))
	{
		Info.SurfaceDisplayName = FRiverSurfaceDisplayName(*Name);
	}
	uint32 Current = 0;
	if (!FindRiverCurrentDisplayNamesRowIndex(Db, uint32(River.GetCurrentBand()), Current))
	{
		Current = 0;
	}
	if (const RiverCurrentDisplayNamesRow* Name = FindRow(Db.RiverCurrentDisplayNames, Current))
	{
		Info.CurrentDisplayName = FRiverCurrentDisplayName(*Name);
	}
	return Info;
}

// A ferry is certain to succeed, while an unselected or other travel type gives 0. Fording and
// caulking are computed from the run's present state on each call.
float FWGGameModeCore::GetRiverSelectedTravelTypeSuccessChance()
{
	switch (RiverTravelType)
	{
	case ERiverTravelType::Ford:
		return GetRiverFordSuccessChance();
	case ERiverTravelType::Caulk:
		return GetRiverCaulkSuccessChance();
	case ERiverTravelType::Ferry:
		return 1.0f;
	default:
		return 0.0f;
	}
}

float FWGGameModeCore::GetRiverFordSuccessChance()
{
	// ScratchGrid is a member used as working space by this and the caulk chance, which is why
	// neither method is const.
	return FRiverCrossingInfo(GetGameDB(), GetRunState()).GetFordChance(ScratchGrid).Total;
}

float FWGGameModeCore::GetRiverCaulkSuccessChance()
{
	return FRiverCrossingInfo(GetGameDB(), GetRunState()).GetCaulkChance(ScratchGrid).Total;
}

float FWGGameModeCore::GetRiverLengthOfRemainingSections() const
{
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = GetRunState();
	float Length = 0.0f;
	uint32 Row = 0;
	// Sections are counted from the current one; the first gap ends the river.
	for (uint64 Section = Run.RiverSection; Section <= UINT32_MAX &&
	                                        FindLocationRiverCrossingsRowIndex(Db, Run.Location, uint32(Section), Row);
	     ++Section)
	{
		if (const RiverCrossingsRow* Crossing = FindRow(Db.RiverCrossings, uint32(Db.LocationRiverCrossings[Row].RiverCrossing)))
		{
			Length += Crossing->Length;
		}
	}
	return Length;
}

// A failed lookup returns ID 0, which callers cannot tell apart from a real crossing with that ID.
FRiverCrossing_ID FWGGameModeCore::GetCurrentRiverCrossingID() const
{
	uint32 Id = 0;
	return LookupRiverCrossingId(GetGameDB(), GetRunState().Location, GetRunState().RiverSection, Id)
	           ? FRiverCrossing_ID(int32(Id))
	           : FRiverCrossing_ID(0);
}

// Turns the share of damaged wagon slots into the raft's starting damage. The rows must be in
// ascending order of percentage, because the search stops at the first one that reaches the share.
int32 FWGGameModeCore::GetRaftInitialDamage() const
{
	const GameDB& Db = GetGameDB();
	const auto& Rows = Db.RaftInitialDamages;
	if (Rows.empty())
	{
		return 0;
	}
	const WagonsRow* Wagon = FindRow(Db.Wagons, GetRunState().Wagon);
	const uint32 Limit = Wagon ? uint32(Wagon->SlotDamageLimit) : 0;
	// A wagon that takes no damage has no damaged share: the first row applies.
	const uint32 Percent =
	    Limit == 0 ? 0u
	               : SaturateToUInt32(double(float(CountDamagedWagonSlots(GetRunState())) / float(Limit) * 100.0f));
	if (uint32(Rows.front().WagonDamageSlotPercent) >= Percent)
	{
		return Rows.front().RaftInitialDamage;
	}
	for (size_t Row = 1; Row < Rows.size(); ++Row)
	{
		if (uint32(Rows[Row].WagonDamageSlotPercent) >= Percent)
		{
			// The row before the stopping point applies. With rows at 0, 25 and 50 percent, 3
			// damaged slots out of a limit of 8 lie between 25 and 50, so the 25 percent row is
			// used. Shares above the last row's fall through to that row.
			return Rows[Row - 1].RaftInitialDamage;
		}
	}
	return Rows.back().RaftInitialDamage;
}

void FWGGameModeCore::EndRaft(int32 CollisionCount, int32 Score)
{
	FSimCommand Command;
	Command.Type = uint32(ESimCommandType::EndRaft);
	// Command arguments are unsigned, so a negative count or score is raised to 0 first; cast
	// directly, -1 would become 4294967295.
	Command.A = uint32(std::max(CollisionCount, 0));
	Command.B = uint32(std::max(Score, 0));
	QueueSimCommand(Command);
	// The raft's end also lifts the pause, once the command is in the queue.
	ReleasePause();
}

// For reports that carry no score; it takes the same path with a score of 0.
void FWGGameModeCore::RaftEnd(int32 CollisionCount)
{
	EndRaft(CollisionCount, 0);
}
