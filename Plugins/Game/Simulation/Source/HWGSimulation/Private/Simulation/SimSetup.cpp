// Run set-up: what the game mode does to a run state before the simulation starts it.

#include "Simulation/SimSetup.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "SimRows.h"
#include "Simulation/SimCalendar.h"
#include "Simulation/SimClock.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimMath.h"
#include "Simulation/Simulation.h"

#include <algorithm>
#include <cmath>

namespace
{
	constexpr uint32 ContractStatCount = 8; // Carpentry to Composure: the skills, not the condition stats

	// A null Text counts as not found. The name helpers below return null for a row outside the
	// table, and their result can be passed in directly.
	bool HasText(const FActiveContractModifier& Modifier, const char* Text)
	{
		return Text != nullptr && std::find(Modifier.StringParams.begin(), Modifier.StringParams.end(), Text) !=
		                              Modifier.StringParams.end();
	}

	const char* PaceName(const GameDB& Db, uint32 Pace)
	{
		const PacesRow* Row = FindRow(Db.Paces, Pace);
		return Row != nullptr ? EPaceTypesToString(Row->Name) : nullptr;
	}

	const char* RationName(const GameDB& Db, uint32 Ration)
	{
		const RationsRow* Row = FindRow(Db.Rations, Ration);
		return Row != nullptr ? ERationTypesToString(Row->Name) : nullptr;
	}

	// OutCells is filled in whatever the result, so the caller can resize with it. An unknown
	// wagon or a negative side gives 0 cells.
	bool IsWagonGridSized(const GameDB& Db, const FSimRunSaveData& State, size_t& OutCells)
	{
		const WagonsRow* Wagon = FindRow(Db.Wagons, State.Wagon);
		OutCells = Wagon != nullptr ? size_t(std::max(Wagon->Width, 0)) * size_t(std::max(Wagon->Height, 0)) : 0;
		return State.WagonDamage.size() == OutCells;
	}
}

void FSimSetup::SetEventHandler(std::function<void(const FSimEvent&)> Handler)
{
	Simulation->SetEventSink(std::move(Handler));
}

void FSimSetup::SetRandomSeed(uint32 Seed)
{
	FSimRunState& State = Simulation->GetRunState();
	// RunSeed holds the seed XORed with a constant while the generator takes the seed itself, so
	// the two must not be swapped.
	State.RunSeed = Seed ^ 0x4DDu;
	State.Random.Seed(Seed);
}

// Checks and repairs the loaded data, copies it over the saved part of the live state, then works
// out the members that depend on it.
bool FSimSetup::LoadRunState(FSimRunSaveData& Loaded, uint32 LiveClock)
{
	const GameDB& Db = *Simulation->GetGameDB();
	// Repairs are made in Loaded itself, so the caller's object may change. If this check fails,
	// the live state has not been touched yet.
	if (!ValidateLoadedRunState(Db, *Simulation->GetEventDatabase(), Loaded, nullptr))
	{
		return false;
	}
	FSimRunState& State = Simulation->GetRunState();
	// Only the saved base is replaced. The item lookup and the per-location arrays of FSimRunState
	// survive the load.
	static_cast<FSimRunSaveData&>(State) = Loaded;
	// Validation skips the scenario test in the Init state, so a null scenario can still get this
	// far. Returning false here leaves the loaded data already copied into the live state.
	if (State.Scenario == uint32(Db.GlobalNulls.Scenario))
	{
		return false;
	}
	const RoutesRow* Route = FindRow(Db.Routes, State.RoutePath);
	// With a Distance of 100 and a padding of 5, this holds from a progress of 95 onwards.
	if (Route != nullptr && uint32(Route->Start) == State.Location &&
	    State.RouteProgress >= Route->Distance - Db.Globals.LocationPaddingForSpawnModelEvent)
	{
		// The approach to the route's end has already happened.
		State.bApproachNotBegun = false;
	}
	RevalidateItemPositions(Db, State, Simulation->GetScratchGrid());
	// A run saved in the shop needs its shop and the state that follows worked out again. A
	// scenario without a route row goes on to the location, and any other to travelling, or to the
	// breakdown if one is under way.
	if (EGameState(State.GameState) == EGameState::Shop)
	{
		const ScenariosRow* Scenario = FindRow(Db.Scenarios, State.Scenario);
		State.Shop = Scenario != nullptr ? uint32(Scenario->SelectInventory) : uint32(Db.GlobalNulls.Shop);
		uint32 Row = 0;
		const bool bHasRoute = FindScenarioRoutesRowIndex(Db, State.Scenario, Row);
		State.StateAfterShop = uint32(!bHasRoute                 ? EGameState::Location
		                              : State.BrokenDown.State != 0 ? EGameState::BrokenDown
		                                                            : EGameState::Travelling);
	}
	State.LoadedLocation = State.Location;
	State.LiveClock = LiveClock;
	return true;
}

// Lighter than LoadRunState: it clamps gravestones and copies the saved part, with no check of
// scenario or wagon grid and no derived members set. It always returns true.
bool FSimSetup::RestoreRunState(FSimRunSaveData& Loaded)
{
	ClampGravestoneDropProgress(*Simulation->GetGameDB(), *Simulation->GetEventDatabase(), Loaded, nullptr);
	static_cast<FSimRunSaveData&>(Simulation->GetRunState()) = Loaded;
	return true;
}

void FSimSetup::SetNoAutosaveFlag()
{
	Simulation->GetRunState().bNoAutosave = true;
}

void FSimSetup::ClearNewRunFlag()
{
	Simulation->GetRunState().bNewRun = false;
}

// Keeps gravestones out of the last stretch of their route. With a Distance of 100 and a padding
// of 5, a stone at 98 moves to 95. Stones on an unknown route are left alone, and bOutChanged may
// be null.
bool ClampGravestoneDropProgress(const GameDB& Db, const FEventDatabase& Events, FSimRunSaveData& State,
                                 bool* bOutChanged)
{
	(void)Events;
	bool bChanged = false;
	for (FGravestoneDrop& Drop : State.Gravestone)
	{
		const RoutesRow* Route = FindRow(Db.Routes, Drop.Route);
		if (Route == nullptr)
		{
			continue;
		}
		const float Limit = Route->Distance - Db.Globals.LocationPaddingForSpawnModelEvent;
		if (Drop.RouteProgress > Limit)
		{
			Drop.RouteProgress = Limit;
			bChanged = true;
		}
	}
	if (bOutChanged != nullptr)
	{
		*bOutChanged = bChanged;
	}
	return true;
}

// Separates what can be mended from what cannot: a grid of the wrong size is repaired, while a
// missing or unknown scenario makes the state invalid. A state still in Init is not tested for
// either.
bool ValidateLoadedRunState(const GameDB& Db, const FEventDatabase& Events, FSimRunSaveData& State,
                            bool* bOutRepaired)
{
	bool bRepaired = false;
	ClampGravestoneDropProgress(Db, Events, State, &bRepaired);
	bool bValid = true;
	if (EGameState(State.GameState) != EGameState::Init)
	{
		if (State.Scenario == uint32(Db.GlobalNulls.Scenario) || State.Scenario >= Db.Scenarios.size())
		{
			bValid = false;
		}
		else if (size_t Cells = 0; !IsWagonGridSized(Db, State, Cells))
		{
			// Existing damage values are kept and new cells start at 0. A grid of 20 cells for a
			// wagon of 24 gains four zeros, and a longer one is cut short.
			State.WagonDamage.resize(Cells, 0);
			bRepaired = true;
		}
	}
	if (bOutRepaired != nullptr)
	{
		*bOutRepaired = bRepaired;
	}
	return bValid;
}

// Applies two contract terms that work independently: a common starting value for the skills, and
// a start without items.
void ApplyContractStartStats(const GameDB& Db, FSimRunSaveData& State)
{
	const FActiveContractConfig& Contract = State.ContractConfig;
	if (const FActiveContractModifier* StartAt = Contract.FindModifier(uint32(EContractModifierType::AllStatsStartAt)))
	{
		// A modifier without a number counts as 0, which the clamp below raises to each stat's
		// minimum.
		const float Value = StartAt->NumericParams.empty() ? 0.0f : float(StartAt->NumericParams.front());
		for (FPartyMember& Member : State.Characters)
		{
			for (uint32 Stat = 0; Stat < ContractStatCount; ++Stat)
			{
				// Limits are read for each member and stat, so one value can end up different
				// across the party: 120 becomes 100 where the maximum is 100. The maximum is
				// applied last and wins over the minimum.
				Member.Stats[Stat] = std::min(std::max(Value, Member.GetStatMin(Db, Stat)), Member.GetStatMax(Db, Stat).Max);
			}
		}
	}
	if (Contract.HasModifier(uint32(EContractModifierType::NoStartItems)))
	{
		State.Inventory.clear();
		// Without a wagon, the ox count comes from the wagon the shop would offer:
		// DefaultShopWagon, then the scenario's Wagon, then row 0. State.Wagon itself stays null.
		if (State.Wagon == uint32(Db.GlobalNulls.Wagon))
		{
			const ScenariosRow* Scenario = FindRow(Db.Scenarios, State.Scenario);
			uint32 Wagon = Scenario != nullptr ? uint32(Scenario->DefaultShopWagon) : uint32(Db.GlobalNulls.Wagon);
			if (Wagon == uint32(Db.GlobalNulls.Wagon) && Scenario != nullptr)
			{
				Wagon = uint32(Scenario->Wagon);
			}
			if (Wagon == uint32(Db.GlobalNulls.Wagon))
			{
				Wagon = 0;
			}
			const WagonsRow* Row = FindRow(Db.Wagons, Wagon);
			State.OxenCount = Row != nullptr ? uint32(std::max(Row->Oxen, 0)) : 0;
		}
	}
}

// Needs both an item name and a count, and does nothing if either list is empty. Only the first
// entry of each is used.
void AddContractStartItem(const GameDB& Db, FSimRunSaveData& State)
{
	const FActiveContractModifier* Modifier =
	    State.ContractConfig.FindModifier(uint32(EContractModifierType::AddUndiscardedItem));
	if (Modifier == nullptr || Modifier->StringParams.empty() || Modifier->NumericParams.empty())
	{
		return;
	}
	uint32 Item = 0;
	if (!FindItemsRowIndex(Db, Modifier->StringParams.front().c_str(), Item))
	{
		// A name that is not in the table falls back to item row 0, so an item is added either
		// way.
		Item = 0;
	}
	State.Inventory.push_back({Item, Modifier->NumericParams.front(), -999, -999, 0});
}

// Places the run at Location and bends its settings to the contract. SetUpNewRun calls it once the
// scenario's values are in place, because the contract terms override those.
void PrepareRunAtStart(const GameDB& Db, FSimRunSaveData& State, uint32 Location)
{
	ApplyContractStartStats(Db, State);
	// The final location skips this block, so the run keeps its own location, progress and state.
	if (Location != uint32(Db.Globals.FinalLocation))
	{
		const EGameState Current = EGameState(State.GameState);
		// A run still choosing characters or shopping keeps its state, or it would skip that step.
		if (Current != EGameState::SetupCharacter && Current != EGameState::Shop)
		{
			State.GameState = uint32(EGameState::Location);
		}
		State.Location = Location;
		State.RouteProgress = 0.0f;
	}
	const FActiveContractConfig& Contract = State.ContractConfig;
	if (Contract.HasModifier(uint32(EContractModifierType::RevealAllWaypoints)))
	{
		for (uint32 Waypoint = 0; Waypoint < Db.Waypoints.size(); ++Waypoint)
		{
			// Waypoints that are always discovered need no entry of their own.
			if (!Db.Waypoints[Waypoint].AlwaysDiscovered)
			{
				State.DiscoveredWaypoints.insert(Waypoint);
			}
		}
	}
	if (const FActiveContractModifier* Paces = Contract.FindModifier(uint32(EContractModifierType::AllowedPaceTypes)))
	{
		// An allowed pace is kept. Otherwise the first allowed pace in table order replaces it,
		// and if none matches the old one stays.
		if (!HasText(*Paces, PaceName(Db, State.TravelPace)))
		{
			for (uint32 Pace = 0; Pace < Db.Paces.size(); ++Pace)
			{
				if (Pace != State.TravelPace && HasText(*Paces, PaceName(Db, Pace)))
				{
					State.TravelPace = Pace;
					break;
				}
			}
		}
		// Done even when the pace did not change, so that a pending change cannot bring in one the
		// contract forbids.
		State.NextPace = State.TravelPace;
	}
	if (const FActiveContractModifier* Rations =
	        Contract.FindModifier(uint32(EContractModifierType::DisableRationType));
	    Rations != nullptr && HasText(*Rations, RationName(Db, State.Ration)))
	{
		for (uint32 Ration = 0; Ration < Db.Rations.size(); ++Ration)
		{
			// Here the list names what is forbidden, so the first ration not on it is taken. If
			// all the others are forbidden too, the ration stays.
			if (Ration != State.Ration && !HasText(*Rations, RationName(Db, Ration)))
			{
				State.Ration = Ration;
				break;
			}
		}
	}
	// A run without a wagon is left without one; the contract only replaces a wagon already held.
	if (const FActiveContractModifier* Force = Contract.FindModifier(uint32(EContractModifierType::ForceWagon));
	    Force != nullptr && State.Wagon != uint32(Db.GlobalNulls.Wagon))
	{
		for (const std::string& Name : Force->StringParams)
		{
			uint32 Wagon = 0;
			if (FindWagonsRowIndex(Db, Name.c_str(), Wagon))
			{
				// Only the index and the ox count change here. The damage grid keeps its size
				// until ValidateLoadedRunState fits it to the new wagon.
				State.Wagon = Wagon;
				State.OxenCount = uint32(std::max(Db.Wagons[Wagon].Oxen, 0));
				break;
			}
			// Reached after each name that is not found, so a list with no known name ends on
			// wagon row 0, while an empty list changes nothing.
			State.Wagon = 0;
		}
	}
	if (State.Weather == uint32(Db.GlobalNulls.WeatherProfile))
	{
		State.Weather = GetDefaultWeather(Db, State);
	}
}

// Leaves the weather null, which is what makes PrepareRunAtStart choose a default. It must
// therefore run before that function.
void ResetRunWeather(const GameDB& Db, FSimRunSaveData& State)
{
	State.Weather = State.WeatherPending = uint32(Db.GlobalNulls.WeatherProfile);
	State.WeatherEnd = 0;
	State.WeatherChangeChanceForDay = 0.0f;
	State.WeatherPendingEndTimeSeconds = 0;
	State.WeatherSetUpStartSeconds = 0;
	State.WeatherEventsOccurs.clear();
	State.LastVisitedRegion = uint32(Db.GlobalNulls.Region);
	State.Sky = uint32(Db.GlobalNulls.SkyProfile);
	State.SkyEnd = 0;
}

float GetEventCategoryScale(const GameDB& Db, const FSimRunSaveData& State, uint32 Category)
{
	const EventCategoriesRow* Row = FindRow(Db.EventCategories, Category);
	if (Row == nullptr)
	{
		return 0.0f;
	}
	const uint32 Difficulty = GetScenarioDifficulty(Db, State);
	float Scale = Difficulty == uint32(EDifficulty::Easy)   ? Row->EasyScale
	              : Difficulty == uint32(EDifficulty::Hard) ? Row->HardScale
	                                                        : 1.0f;
	const ScenariosRow* Scenario = FindRow(Db.Scenarios, State.Scenario);
	uint32 Modifier = 0;
	if (Scenario != nullptr &&
	    FindEventCategoryScenarioModifiersRowIndex(Db, uint32(Scenario->Type), Category, Modifier))
	{
		Scale *= Db.EventCategoryScenarioModifiers[Modifier].Scale;
	}
	return Scale;
}

// Draws a starting value for each category in table order, so the scenario must be set and the
// generator seeded beforehand.
void ResizeRunRowRecords(const GameDB& Db, FSimRunSaveData& State)
{
	State.EventCategories.resize(Db.EventCategories.size());
	for (uint32 Category = 0; Category < Db.EventCategories.size(); ++Category)
	{
		const EventCategoriesRow& Row = Db.EventCategories[Category];
		const float Scale = GetEventCategoryScale(Db, State, Category);
		FEventCategoryState& Record = State.EventCategories[Category];
		Record.TemporaryProgress = 0;
		// Truncation drops the fraction towards zero: a scale of 1.5 and a draw of 5 give 7, not
		// 8.
		Record.Progress = SaturatingCast<int32>(
		    std::trunc(Scale * float(State.Random.RandomRange(Row.StartingValueMin, Row.StartingValueMax))));
	}
}

// The first forced name found in the table wins. If the contract forces none, or none is known,
// the dynamic default is used.
uint32 GetDefaultWeather(const GameDB& Db, const FSimRunSaveData& State)
{
	if (const FActiveContractModifier* Force =
	        State.ContractConfig.FindModifier(uint32(EContractModifierType::ForceWeather)))
	{
		for (const std::string& Name : Force->StringParams)
		{
			uint32 Weather = 0;
			if (FindWeatherProfilesRowIndex(Db, Name.c_str(), Weather))
			{
				return Weather;
			}
		}
	}
	return GetDynamicDefaultWeather(Db, State, uint32(Db.GlobalNulls.WeatherProfile));
}

// Builds the new run on a copy and hands it to LoadRunState, so it passes the same checks as a
// saved one.
void SetUpNewRun(FSimulation& Simulation, uint32 Scenario, uint32 Seed)
{
	const GameDB& Db = *Simulation.GetGameDB();
	FSimSetup Setup(Simulation);
	// Seeding must come before the copy below. The copy then carries the seeded generator, and the
	// draws made on it return to the live state with the load.
	Setup.SetRandomSeed(Seed);
	FSimRunSaveData State = Simulation.GetRunState();
	State.Scenario = Scenario;
	State.GameState = uint32(EGameState::SetupCharacter);
	if (const ScenariosRow* Row = FindRow(Db.Scenarios, Scenario))
	{
		const uint32 Year = uint32(std::max(Row->StartYear, 0));
		// Seconds count from the start of the year: a GetYearDay of 90 and a StartHour of 8 give
		// 90 days plus 28800 seconds.
		State.DateTime = {Year, GetYearDay(Year, uint32(Row->StartMonth), uint32(Row->StartDay)) * SecondsPerDay +
		                            uint32(std::max(Row->StartHour, 0)) * 3600};
		State.StartTime = State.DateTime;
		State.Status = EScenarioStatus::InProgress;
		ChangeRunWagon(Db, State, uint32(Row->Wagon));
		State.OxenCount = uint32(std::max(Row->OxenCount, 0));
		State.TravelPace = State.NextPace = uint32(Row->Pace);
		State.Ration = uint32(Row->Ration);
		State.Location = uint32(Row->StartLocation);
	}
	ResetRunWeather(Db, State);
	ResizeRunRowRecords(Db, State);
	PrepareRunAtStart(Db, State, State.Location);
	// An unknown scenario is turned down here, since the state is no longer Init. The live run
	// then keeps its old data apart from the new seed.
	Setup.LoadRunState(State, 0);
}
