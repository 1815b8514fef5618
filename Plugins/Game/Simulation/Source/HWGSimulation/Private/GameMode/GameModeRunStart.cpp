/*
 * Sets up the run a level plays: it resumes the stored run, builds a new one from its scenario's
 * database rows, or loads what the debug options name. StartLevelRun drives this by settling the
 * launch and the seed, filling a working copy of the run state, handing that copy to the
 * simulation and starting it. StartNewRun fills the copy for a fresh run and reads the stored
 * profile along the way. Order matters throughout: the seed comes before the copy, date and wagon
 * before placement and goods, and the content's event handler only after the start.
 */
#include "GameMode/GameModeRunStart.h"

#include "Analytics/JourneyAnalytics.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "GameDB/GuidebookAndVisualQueries.h"
#include "GameMode/GameModeCore.h"
#include "GameMode/GameModePartyBuilders.h"
#include "LiveContent/LiveContentTime.h"
#include "LiveContent/WeeklyChallenges.h"
#include "Logging/LogMacros.h"
#include "Misc/FileHelper.h"
#include "Misc/MessageDialog.h"
#include "Misc/Paths.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveSlotKeys.h"
#include "SaveData/ScenarioStatsInterface.h"
#include "Simulation/SimCalendar.h"
#include "Simulation/SimClock.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimContract.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimRows.h"
#include "Simulation/SimRunState.h"
#include "Simulation/SimSetup.h"
#include "Simulation/SimWaypoints.h"
#include "Simulation/Simulation.h"

#include <algorithm>

DEFINE_LOG_CATEGORY_STATIC(LogWGRunStart, Log, All);

// The same schedule start, scenario and modifier list give the same seed, so a contract can play
// out alike on each launch. The order of the modifiers counts too, because the index is part of
// the bit chosen.
uint32 MakeContractSeed(uint32 ScheduleStart, uint32 Scenario, const std::vector<FActiveContractModifier>& Modifiers)
{
	uint32 Seed = ScheduleStart ^ Scenario;
	for (size_t I = 0; I < Modifiers.size(); ++I)
	{
		// Each modifier flips one bit between 0 and 30. Types 5 and 7 at indexes 0 and 1 flip bits
		// 5 and 8, which XORs the seed with 0x120; a type 30 at index 1 wraps round to bit 0.
		Seed ^= 1u << ((uint32(I) + Modifiers[I].Type) % 31u);
	}
	return Seed;
}

// Accepts ASCII letters, digits, underscore and hyphen only. Dots and slashes are refused, so a
// name that passes cannot climb out of the folder ReadDebugSaveFile joins it to.
bool IsDebugProfileFileName(const FString& Name)
{
	const std::string_view Text = Name.View();
	if (Text.empty())
	{
		return false;
	}
	for (const char C : Text)
	{
		const bool bLetterOrDigit = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9');
		if (!bLetterOrDigit && C != '_' && C != '-')
		{
			return false;
		}
	}
	return true;
}

// Picks the camera from the run's current state, so it has to be called again after a state
// change. States without a case here, and locations without a visuals row, return early and keep
// the previous name.
void FWGGameModeCore::UpdateStateCameraName()
{
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = GetRunState();
	uint32 Camera = 0;
	switch (EGameState(Run.GameState))
	{
	case EGameState::LocationPre:
	case EGameState::Location:
	case EGameState::LocationPost:
	{
		const uint32 Row = FindLocationVisualsRow(Db, Run.Location, int32(Run.DateTime.Year));
		if (Row >= Db.LocationVisuals.size())
		{
			return;
		}
		Camera = uint32(Db.LocationVisuals[Row].Camera);
		break;
	}
	case EGameState::Travelling:
		Camera = uint32(Db.GlobalCameras.TravelCamera);
		break;
	case EGameState::BrokenDown:
		Camera = uint32(Db.GlobalCameras.BrokenDownCamera);
		break;
	default:
		return;
	}
	// A camera index beyond the table gives an empty name rather than the old one, unlike the
	// early returns above.
	StateCameraName = Camera < Db.CameraTypes.size() ? FName(Db.CameraTypes[Camera].Name.c_str()) : FName();
}

// The new run.

namespace
{
	// The reader's first refusal as a reason a person can act on.
	FString DescribeLoadFailure(ELoadResult Result, const FSaveDiagnostics& Diagnostics)
	{
		FString Reason(LoadResultName(Result));
		// The first refused entry wins; without one the last entry is used, and with no entries
		// the bare result name is returned.
		for (const FSaveDiagnostic& Entry : Diagnostics.Entries)
		{
			if (Entry.Reaction == ESaveReaction::Refused)
			{
				return Reason + " (" + FString(Entry.Path) + ": " + FString(Entry.Why) + ")";
			}
		}
		if (!Diagnostics.Entries.empty())
		{
			const FSaveDiagnostic& Last = Diagnostics.Entries.back();
			return Reason + " (" + FString(Last.Path) + ": " + FString(Last.Why) + ")";
		}
		return Reason;
	}

	// Replaces both objects with defaults, so nothing of an earlier profile survives. The visual
	// filter is the one field whose starting value comes from the database.
	void ResetProfile(const GameDB& Db, FSavedProfile& Profile, FVisuals& Visuals)
	{
		Visuals = FVisuals();
		Profile = FSavedProfile();
		Profile.VisualFilter = uint32(Db.GlobalGalleryItems.DefaultVisualFilter);
	}

	// The state and place a new run begins in: on its scenario's route, else at its start location.
	void PlaceNewRun(const GameDB& Db, const ScenariosRow& Scenario, uint32 ScenarioRow, FSimRunState& Run)
	{
		// A scenario with a route row starts on the trail and returns early; the rest of the
		// function serves only scenarios that start at a location. Run.DateTime must already be
		// set, because the breakdown dates are counted from it.
		uint32 RouteRow = 0;
		if (FindScenarioRoutesRowIndex(Db, ScenarioRow, RouteRow))
		{
			const ScenarioRoutesRow& Start = Db.ScenarioRoutes[RouteRow];
			Run.GameState = uint32(EGameState::Travelling);
			Run.RoutePath = uint32(Start.Route);
			if (const RoutesRow* Route = FindRow(Db.Routes, uint32(Start.Route)))
			{
				Run.Location = uint32(Route->Start);
			}
			Run.RouteProgress = Start.RouteProgress;
			// Called once location, route and progress are in place, since it gets nothing but the
			// run to work from.
			RebuildWaypointMapProgress(Db, Run);
			if (Start.BrokenDown != 0)
			{
				const int32 Today = int32(Run.DateTime.GetDayOfYear());
				Run.GameState = uint32(EGameState::BrokenDown);
				Run.BrokenDown.State = uint32(Start.BrokenDown);
				// The breakdown is dated back so that it is already under way. On day 120 with 3
				// days down and 2 left to recover, StartDay is 117 and RecoverDays is 5, which
				// ends on day 122. Early in the year the start stops at day 0 instead of going
				// negative.
				Run.BrokenDown.StartDay = std::max(Today - Start.BrokenDownDays, 0);
				Run.BrokenDown.RecoverDays = Start.BrokenDownDays + Start.BrokenDownRecoverDays;
			}
			return;
		}
		Run.GameState = uint32(EGameState::Location);
		Run.Location = uint32(Scenario.StartLocation);
		Run.RouteProgress = 0.0f;
		// The route that brought the party here, else the last one that leads elsewhere.
		Run.RoutePath = uint32(Db.GlobalNulls.Route);
		bool bFound = false;
		// Stops at the first route that ends at the start location.
		for (size_t Row = 0; Row < Db.Routes.size() && !bFound; ++Row)
		{
			if (uint32(Db.Routes[Row].End) == Run.Location)
			{
				Run.RoutePath = uint32(Row);
				bFound = true;
			}
		}
		// Runs only if no route ends here. bFound stays false, so the loop goes through the whole
		// table and the last route that starts somewhere else is kept. If none does, the null
		// route set above remains.
		for (size_t Row = 0; Row < Db.Routes.size() && !bFound; ++Row)
		{
			if (uint32(Db.Routes[Row].Start) != Run.Location)
			{
				Run.RoutePath = uint32(Row);
			}
		}
	}

	// The scenario's goods and the chosen classes' items, placed by the inventory rules into a fresh inventory.
	void PlaceStartingInventory(const GameDB& Db, const ScenariosRow& Scenario,
	                            const std::vector<uint32>& ClassesWithItems, FSimRunState& Run)
	{
		// The goods are placed in a copy of the run with an emptied inventory. Only the inventory
		// and the priority food are taken back at the end, so other changes the inventory rules
		// make to the copy are dropped.
		FSimRunState Scratch = Run;
		Scratch.Inventory.clear();
		FInventoryGrid Grid;
		// The grid is built from the run, so the wagon must have been chosen before this function
		// is called.
		BuildWagonGrid(Db, Scratch, Grid);
		for (const ScenarioInventoryItemsRow& Row : Db.ScenarioInventoryItems)
		{
			if (Row.Name == Scenario.Inventory)
			{
				AddInventoryItem(Db, Grid, Scratch, uint32(Row.Item), Row.Count);
			}
		}
		// Class items go in after the scenario's goods and so get the space those leave. A class
		// listed twice brings its items twice.
		for (const uint32 Class : ClassesWithItems)
		{
			for (const ClassItemsRow& Row : Db.ClassItems)
			{
				if (uint32(Row.Name) == Class)
				{
					AddInventoryItem(Db, Grid, Scratch, uint32(Row.Item), Row.Amount);
				}
			}
		}
		Run.Inventory = std::move(Scratch.Inventory);
		Run.PriorityFood = Scratch.PriorityFood;
	}
}

// Fills Run, Profile and Visuals for a new run under SaveKey. An empty SaveText is valid and means
// a fresh profile. bOutTextUnread is set only when the text itself could not be read, which lets
// the caller tell that apart from a launch that names no scenario. Both OutReason and
// bOutTextUnread may be null.
ELoadResult StartNewRun(const FString& SaveText, const std::string& SaveKey, const GameDB& Db,
                        const FEventDatabase& Events, const FDateTime& WeeklyClock, FSimRunState& Run,
                        FSavedProfile& Profile, FVisuals& Visuals, FString& ExtraSaveSections, int32 Flags,
                        FString* OutReason, bool* bOutTextUnread)
{
	if (bOutTextUnread != nullptr)
	{
		*bOutTextUnread = false;
	}
	// Done before the first check, so even a failed start leaves the caller with a default profile
	// and visuals.
	ResetProfile(Db, Profile, Visuals);
	uint32 ScenarioRow = 0;
	if (!FindScenarioRowFromSaveKey(SaveKey, Db, ScenarioRow) || ScenarioRow == uint32(Db.GlobalNulls.Scenario))
	{
		if (OutReason != nullptr)
		{
			*OutReason = FString("Error_Corrupt (the save key \"") + FString(SaveKey) + "\" names no scenario)";
		}
		return ELoadResult::Error_Corrupt;
	}
	ELoadResult Result = ELoadResult::OK;
	if (!SaveText.IsEmpty())
	{
		TArray<FString> SlotKeys;
		FSaveDiagnostics Diagnostics;
		Result = ReadSaveDataJson(SaveText, SaveKey, Db, Events, WeeklyClock, Run, Profile, Visuals,
		                          ExtraSaveSections, SlotKeys, Flags, &Diagnostics);
		// Only these two results end the start. Any other result lets the new run go ahead and is
		// returned at the end for the caller to judge.
		if (Result == ELoadResult::Error_Version || Result == ELoadResult::Error_Corrupt)
		{
			if (OutReason != nullptr)
			{
				*OutReason = DescribeLoadFailure(Result, Diagnostics);
			}
			if (bOutTextUnread != nullptr)
			{
				*bOutTextUnread = true;
			}
			return Result;
		}
	}
	if (ScenarioRow == uint32(Db.GlobalWeeklyChallenges.WeeklyChallengeScenario))
	{
		// Kept at 1 or more, so a clock at or before the start of its count still gives a positive
		// start time.
		Run.WeeklyChallengeStartTime = std::max<int64>(DateTimeToSeconds2020(WeeklyClock), 1);
		// The weekly scenario row is only a placeholder: from here on the row is the one this
		// week's challenge resolves to, and that is what Run.Scenario stores.
		ScenarioRow = uint32(ComputeWeeklyChallengeDetails(WeeklyClock, 0, Db).Scenario.GetIndex());
	}
	const ScenariosRow* Scenario = FindRow(Db.Scenarios, ScenarioRow);
	if (Scenario == nullptr)
	{
		if (OutReason != nullptr)
		{
			*OutReason = "Error_Corrupt (this week's challenge names no scenario)";
		}
		return ELoadResult::Error_Corrupt;
	}

	ParkIllnessTimer(Db, Run);
	RollEventTimer(Db, Run);
	RollBrokenDownEventTimer(Db, Run);
	RollTravelDialogTimer(Db, Run);
	ResetRunWeather(Db, Run);
	ResizeRunRowRecords(Db, Run);
	Run.ShopWagon = uint32(Db.GlobalNulls.Wagon);
	Run.RoutePath = uint32(Db.GlobalNulls.Route);

	const GlobalCollectableAnimalSettingsRow& Animals = Db.GlobalCollectableAnimalSettings;
	// Draws evenly between the two day limits and converts to seconds: limits of 2 and 5 with a
	// draw of 0.5 give 3.5 days. The draw advances Run.Random, so moving it among other draws
	// changes what a given seed produces.
	Run.SecondsUntilCollectableAnimal =
	    (Animals.TimerMinDays + Run.Random.NextFloat() * (Animals.TimerMaxDays - Animals.TimerMinDays)) *
	    float(SecondsPerDay);

	// A negative year in the row becomes 0 before the cast, which would otherwise turn it into a
	// huge unsigned number. The hour, the oxen and the ration day get the same care below.
	const uint32 Year = uint32(std::max(Scenario->StartYear, 0));
	const uint32 Day = GetYearDay(Year, uint32(Scenario->StartMonth), uint32(Scenario->StartDay));
	// The date is held as a year plus seconds into that year. Hour 8 adds 28800 seconds to the
	// start of the day.
	Run.DateTime = {Year, Day * SecondsPerDay + uint32(std::max(Scenario->StartHour, 0)) * 3600u};
	Run.StartTime = Run.DateTime;
	Run.LocationArriveDay = Day;
	// Dated back by the days the party has already starved: day 91 with 4 such days gives 87, and
	// day 2 gives 0.
	Run.LastRationConsumeDay = uint32(std::max(int32(Day) - Scenario->DaysStarving, 0));

	// The wagon and its grid, with the cells the scenario weakens or exposes.
	ChangeRunWagon(Db, Run, uint32(Scenario->Wagon), uint32(Scenario->WeakenedSlots),
	               uint32(Scenario->ExposedSlots));
	Run.OxenCount = uint32(std::max(Scenario->OxenCount, 0));
	Run.TravelPace = Run.NextPace = uint32(Scenario->Pace);
	Run.Ration = uint32(Scenario->Ration);
	Run.Scenario = ScenarioRow;
	Run.Status = EScenarioStatus::InProgress;
	for (const ScenarioDiscoveredWaypointsRow& Row : Db.ScenarioDiscoveredWaypoints)
	{
		if (uint32(Row.Name) == ScenarioRow)
		{
			Run.DiscoveredWaypoints.insert(uint32(Row.Waypoint));
		}
	}
	// Needs the date set above for a breakdown, and sets a first game state that the next two
	// steps may replace.
	PlaceNewRun(Db, *Scenario, ScenarioRow, Run);
	// The game state is settled by the last writer: a shop overrides the placement, and a scenario
	// without a character row overrides both with character setup. Location and route stay as
	// PlaceNewRun set them.
	if (uint32(Scenario->SelectInventory) != uint32(Db.GlobalNulls.Shop))
	{
		Run.GameState = uint32(EGameState::Shop);
	}
	std::vector<uint32> ClassesWithItems;
	uint32 CharactersRow = 0;
	if (FindScenarioCharactersRowIndex(Db, ScenarioRow, CharactersRow))
	{
		const ScenarioCharactersRow& Party = Db.ScenarioCharacters[CharactersRow];
		const int32 Groups[4][4] = {
		    {Party.Character1, Party.Character1Status, Party.Character1Effects, Party.Character1Reveals},
		    {Party.Character2, Party.Character2Status, Party.Character2Effects, Party.Character2Reveals},
		    {Party.Character3, Party.Character3Status, Party.Character3Effects, Party.Character3Reveals},
		    {Party.Character4, Party.Character4Status, Party.Character4Effects, Party.Character4Reveals},
		};
		for (const auto& Group : Groups)
		{
			// Also collects into ClassesWithItems, which PlaceStartingInventory needs, so the
			// party has to be added before the goods are placed.
			AddScenarioCharacterToParty(Db, ClassesWithItems, Visuals.Characters, Run, uint32(Group[0]),
			                            uint32(Group[1]), uint32(Group[2]), uint32(Group[3]));
		}
	}
	else
	{
		Run.GameState = uint32(EGameState::SetupCharacter);
	}
	PlaceStartingInventory(Db, *Scenario, ClassesWithItems, Run);
	Visuals.CurrentLeg.StartDay = GetJourneyDay(Run);
	// Leaves the scenario's own modifiers in the run. For a contract, StartLevelRun later merges
	// them into the launch's list.
	CollectContractModifiers(Db, Run.ContractConfig, {uint32(Scenario->Modifiers)});
	return Result;
}

// The level's run.

namespace
{
	void ShowMessage(const FString& Text)
	{
		FMessageDialog::Open(EAppMsgType::Ok, FText::FromString(Text));
	}

	// What the debug options chose, once consumed.
	struct FDebugChoice
	{
		// Marks the run as altered by debug options; StartLevelRun then begins no journey
		// analytics for it.
		bool bOverride = false;
		bool bDebugLaunch = false; // a scenario or contract named by the options: no save text is asked for
		// Row in Db.DebugProfiles, meaningful only while bHasProfile is true.
		uint32 Profile = 0;
		bool bHasProfile = false;
		FString SaveText;
		uint32 Location = 0;
		bool bHasLocation = false;
		// Rows of the event scripts to queue once the run has started; either every pending name
		// was found or this is empty.
		std::vector<uint32> Events;
	};

	// Reads "DebugSaves/<Name>.json" below the content folder, else below the root; only plain names are read.
	bool ReadDebugSaveFile(const FRunDebugOptions& Debug, const FString& Name, FString& OutText)
	{
		if (!IsDebugProfileFileName(Name))
		{
			UE_LOG(LogWGRunStart, Warning, TEXT("Debug profile name \"%s\" is not a plain file name; not read"), *Name);
			return false;
		}
		// The content folder is tried first and the first file that loads wins. An unset folder is
		// skipped.
		for (const FString* Dir : {&Debug.ContentDir, &Debug.RootDir})
		{
			if (!Dir->IsEmpty() &&
			    FFileHelper::LoadFileToString(OutText, FPaths::Combine(*Dir, FString("DebugSaves"), Name + ".json")))
			{
				return true;
			}
		}
		return false;
	}

	// Turns the options into changes to the launch and a filled Choice. It runs before the
	// contract seed is computed and before anything is loaded, because it can replace the
	// scenario, the contract and the seed.
	void ApplyDebugOverrides(const GameDB& Db, FRunDebugOptions& Debug, FWGGameModeCore& GameMode,
	                         FContractLaunchSettings& Settings, bool& bContract, uint32& Scenario, bool& bZen,
	                         uint32& Seed, FDebugChoice& Choice)
	{
		// A negative value means no seed was asked for.
		if (Debug.RandomSeed >= 0)
		{
			Seed = uint32(Debug.RandomSeed);
		}
		FString ProfileName = Debug.DebugProfile;
		if (!Debug.PendingDebugEvents.empty())
		{
			if (Debug.bAlwaysTriggerEventsRunningFromEditor)
			{
				GameMode.CheatSetAlternativeTriggering(Debug.bTriggerDebugQuestEvents);
			}
			for (const FString& Name : Debug.PendingDebugEvents)
			{
				uint32 Row = 0;
				if (!FindGeneratedEventScriptsRowIndex(Db, std::string(Name.View()).c_str(), Row))
				{
					// One unknown name drops the whole list, so a partial set of events is never
					// queued. The pending names are then not consumed, and the profile name stays
					// DebugProfile.
					Choice.Events.clear();
					ShowMessage(FString("Failed to find debug event - Save event to Database? ") + Name);
					break;
				}
				Choice.Events.push_back(Row);
			}
			if (!Choice.Events.empty())
			{
				ProfileName = Debug.PendingDebugProfile;
				Debug.PendingDebugEvents.clear();
				Debug.PendingDebugProfile = FString();
				Debug.bAllowEvents = true;
				Choice.bOverride = true;
			}
		}
		// A pending save text takes precedence over a profile name. A name is looked up in the
		// database first and only then as a file.
		if (!Debug.PendingDebugSave.IsEmpty())
		{
			Choice.SaveText = Debug.PendingDebugSave;
			Choice.bOverride = true;
		}
		else if (!ProfileName.IsEmpty())
		{
			Choice.bOverride = true;
			if (FindDebugProfilesRowIndex(Db, std::string(ProfileName.View()).c_str(), Choice.Profile))
			{
				Choice.bHasProfile = true;
			}
			else if (!ReadDebugSaveFile(Debug, ProfileName, Choice.SaveText))
			{
				ShowMessage(FString("Failed to find simulation debug profile:") + ProfileName);
			}
		}
		const FString ScenarioName =
		    !Debug.CommandLineScenario.IsEmpty() ? Debug.CommandLineScenario : Debug.DebugScenario;
		if (!ScenarioName.IsEmpty())
		{
			uint32 Row = 0;
			if (FindScenariosRowIndex(Db, std::string(ScenarioName.View()).c_str(), Row))
			{
				Scenario = Row;
				Choice.bDebugLaunch = true;
				// A scenario from the command line counts as an override, while one from
				// DebugScenario alone does not.
				Choice.bOverride = Choice.bOverride || !Debug.CommandLineScenario.IsEmpty();
			}
			else
			{
				ShowMessage(FString("Failed to find simulation debug scenario:") + ScenarioName);
			}
		}
		const FString LocationName =
		    !Debug.PendingDebugLocation.IsEmpty() ? Debug.PendingDebugLocation : Debug.DebugLaunchLocation;
		Choice.bHasLocation = !LocationName.IsEmpty() &&
		                      FindLocationsRowIndex(Db, std::string(LocationName.View()).c_str(), Choice.Location);
		uint32 ContractRow = 0;
		if (!Debug.DebugLaunchContract.IsEmpty() &&
		    FindContractsRowIndex(Db, std::string(Debug.DebugLaunchContract.View()).c_str(), ContractRow))
		{
			const FDateTime Now = FDateTime::UtcNow();
			const FDateTime LocalNow = FDateTime::Now();
			// The next local midnight expressed in UTC. At 22:30 local and 20:30 UTC the
			// difference is minus 2 hours, so midnight becomes 22:00 UTC.
			const FDateTime NextMidnight = LocalNow.GetDate() + FTimespan::FromDays(1) + (Now - LocalNow);
			Settings = MakeContractLaunchSettings(Db, ContractRow, Now, NextMidnight);
			bContract = Settings.ContractConfig.IsActive();
			// A contract found here replaces any scenario chosen by name above.
			Scenario = uint32(Settings.Scenario.GetIndex());
			Choice.bDebugLaunch = true;
		}
		if (!bContract && Debug.bZenMode)
		{
			bZen = true;
		}
		Choice.bOverride = Choice.bOverride || Debug.bAutoPlay || !Debug.bAllowDeaths || !Debug.bAllowEvents ||
		                   !Debug.bAllowTravelEvents;
		// These four are used up by one start, so the next level does not repeat them. The
		// remaining options stay set.
		Debug.DebugProfile = FString();
		Debug.DebugScenario = FString();
		Debug.PendingDebugSave = FString();
		Debug.PendingDebugLocation = FString();
	}

	// A scenario's own modifiers join the contract's: by type into an entry of the launch, else as new entries. The
	// new entries are the start's own, so the run's slot key stays the launch's and the run resumes under it.
	void MergeScenarioModifiers(const FActiveContractConfig& FromScenario, FActiveContractConfig& Launch)
	{
		for (const FActiveContractModifier& Modifier : FromScenario.Modifiers)
		{
			// Launch already includes entries added earlier in this loop, so a second scenario
			// modifier of the same type joins the first. If the launch has type 3 with {2}, a
			// scenario's type 3 with {5} makes it {2, 5}.
			auto Entry = std::find_if(Launch.Modifiers.begin(), Launch.Modifiers.end(),
			                          [&](const FActiveContractModifier& M) { return M.Type == Modifier.Type; });
			if (Entry != Launch.Modifiers.end())
			{
				Entry->NumericParams.insert(Entry->NumericParams.end(), Modifier.NumericParams.begin(),
				                            Modifier.NumericParams.end());
				Entry->StringParams.insert(Entry->StringParams.end(), Modifier.StringParams.begin(),
				                           Modifier.StringParams.end());
				continue;
			}
			FActiveContractModifier Added = Modifier;
			// A type new to the launch is flagged and its first number is forced to 1: {5, 6}
			// becomes {1, 6}, and an empty list becomes {1}.
			Added.bAddedAtStart = true;
			if (Added.NumericParams.empty())
			{
				Added.NumericParams.push_back(1);
			}
			else
			{
				Added.NumericParams[0] = 1;
			}
			Launch.Modifiers.push_back(std::move(Added));
		}
	}

	// A save keeps no mark of what a start added: a loaded contract run's entries of types the launch does not list
	// are the start's again, so its saves keep the slot it was read from.
	void MarkStartModifiers(const FActiveContractConfig& Launch, FActiveContractConfig& Loaded)
	{
		for (FActiveContractModifier& Modifier : Loaded.Modifiers)
		{
			// Assigned for each entry, so a type the launch does list has its flag cleared as
			// well.
			Modifier.bAddedAtStart = Launch.FindModifier(Modifier.Type) == nullptr;
		}
	}

	// A debug location takes the party off the trail to it.
	void ApplyLocationOverride(const GameDB& Db, const FDebugChoice& Choice, FSimRunSaveData& Run)
	{
		if (!Choice.bHasLocation)
		{
			return;
		}
		Run.Location = Choice.Location;
		const EGameState State = EGameState(Run.GameState);
		// On the trail the state, route and progress would contradict the new location, so all
		// three are reset. In any other state only the location changes.
		if (State == EGameState::Travelling || State == EGameState::BrokenDown)
		{
			Run.GameState = uint32(EGameState::Location);
			Run.RoutePath = uint32(Db.GlobalNulls.Route);
			Run.RouteProgress = 0.0f;
		}
	}

	void ApplyForcedAccessibility(const FRunDebugOptions* Debug, FSimRunSaveData& Run)
	{
		// Null means the level was started without debug options. The settings go into the working
		// copy, so this must run before LoadRunState.
		if (Debug == nullptr)
		{
			return;
		}
		for (const uint32 Setting : Debug->ForcedAccessibilitySettings)
		{
			Run.AccessibilitySettings.emplace(Setting, std::string());
		}
	}
}

// Failures come back in Result.Error with bStarted left unset; Debug may be null. The order at the
// end is deliberate: the event handler is installed after the start, the bonus and the zen setup,
// so the content does not hear those steps through it.
FRunStartResult StartLevelRun(FWGGameModeCore& GameMode, const GameDB& Db, const FEventDatabase& Events,
                              const FRunLaunch& Launch, FRunDebugOptions* Debug)
{
	FRunStartResult Result;
	// Replaces any simulation the game mode held, so references into the old one are dead from
	// here on.
	GameMode.Simulation = std::make_unique<FSimulation>(&Db, &Events);
	FSimulation& Sim = *GameMode.Simulation;
	Sim.InstallFlowStates();
	FSimSetup Setup(Sim);

	// The launch.
	FContractLaunchSettings Settings = Launch.Contract;
	bool bContract = Launch.IsContract();
	uint32 Scenario = bContract ? uint32(Settings.Scenario.GetIndex()) : Launch.Scenario;
	bool bZen = !bContract && Launch.bZenMode;
	uint32 Seed = uint32(GameMode.PlatformRandom.Rand());
	FDebugChoice Choice;
	if (Debug != nullptr)
	{
		ApplyDebugOverrides(Db, *Debug, GameMode, Settings, bContract, Scenario, bZen, Seed, Choice);
	}
	// A contract that does not ask for a random seed overrides both the platform's random number
	// and a debug seed.
	if (bContract && Settings.ContractConfig.ID < Db.Contracts.size() &&
	    !Db.Contracts[Settings.ContractConfig.ID].UseRandomSeed)
	{
		Seed = MakeContractSeed(Settings.ContractConfig.Start, Scenario, Settings.ContractConfig.Modifiers);
	}
	Setup.SetRandomSeed(Seed);
	Result.Seed = Seed;
	Result.bDebugOverride = Choice.bOverride;

	// Shared exit for failures after this point: it records and logs the reason, disables the
	// simulation and drops the save text. It captures locals by reference and so must not outlive
	// this call.
	const auto Fail = [&](const FString& Reason) {
		Result.Error = FString("Failed to init simulation: ") + Reason;
		UE_LOG(LogWGRunStart, Error, TEXT("%s"), *Result.Error);
		GameMode.SetSimEnabled(false);
		GameMode.LoadGameString = FString();
		return Result;
	};

	// A copy taken after seeding. Edits to it do not reach the simulation until LoadRunState or
	// RestoreRunState hands it over.
	FSimRunState Work = Sim.GetRunState();
	FSavedProfile WorkProfile;
	FVisuals WorkVisuals;
	if (Choice.bHasProfile || !Choice.SaveText.IsEmpty())
	{
		// Debug runs: a profile of the database or a save text of the developer's.
		if (!Choice.SaveText.IsEmpty())
		{
			int32 Version = 0;
			std::vector<std::string> Runs;
			// Starts as a failure, so a header that does not read, or one that lists no runs, is
			// reported like a corrupt save.
			ELoadResult Read = ELoadResult::Error_Corrupt;
			if (ReadSaveDataHeader(Choice.SaveText, Version, Runs) && !Runs.empty())
			{
				Read = ReadSaveDataJson(Choice.SaveText, Runs.front(), Db, Events, Launch.WeeklyChallengeTime, Work,
				                        WorkProfile, WorkVisuals, GameMode.ExtraSaveSections, GameMode.ActiveScenarios,
				                        4);
			}
			Result.LoadResult = Read;
			bool bLoaded = false;
			// Relies on the order of ELoadResult: everything up to OK_Recover_Major is usable and
			// everything after it is a failure.
			if (Read <= ELoadResult::OK_Recover_Major)
			{
				ApplyLocationOverride(Db, Choice, Work);
				ApplyForcedAccessibility(Debug, Work);
				if (Setup.LoadRunState(Work, GameMode.GetLiveClockSeconds()))
				{
					GameMode.SavedProfile = WorkProfile;
					GameMode.Visuals = WorkVisuals;
					Setup.ClearNewRunFlag();
					bLoaded = true;
				}
			}
			// A debug load that fails only shows a message; control still goes on to StartRun
			// below.
			if (!bLoaded)
			{
				ShowMessage("Debug save failed to load fully");
			}
		}
		else
		{
			const ELoadResult Applied = ApplyDebugProfile(GameMode, Choice.Profile, Db, Events, Work,
			                                              Debug != nullptr ? Debug->CommandLineLocation : FString());
			if (Applied == ELoadResult::OK)
			{
				ApplyLocationOverride(Db, Choice, Work);
			}
			ApplyForcedAccessibility(Debug, Work);
			// LoadRunState is skipped when the profile could not be applied.
			if (Applied != ELoadResult::OK || !Setup.LoadRunState(Work, GameMode.GetLiveClockSeconds()))
			{
				ShowMessage(FString("Debug profile failed to load fully") +
				            FString(Db.DebugProfiles[Choice.Profile].Name));
			}
		}
	}
	else
	{
		// The normal run: the stored one, else a new one with the stored profile.
		if (!Choice.bDebugLaunch)
		{
			GameMode.RequestLoadGameString();
		}
		const FActiveContractConfig NoContract;
		// Formed from the launch's contract before the scenario's modifiers are merged in, and
		// used for resuming and for starting anew alike. Forming it after the merge could give a
		// different key and miss the stored run.
		const std::string Key = FormSaveSlotKey(Db, Scenario, bContract ? Settings.ContractConfig : NoContract, false);
		const FString Text = GameMode.LoadGameString;
		// The runs the save holds, for the statistics' context, whether this run resumes, starts or is zen.
		GameMode.ActiveScenarios.clear();
		{
			int32 Version = 0;
			std::vector<std::string> Runs;
			if (ReadSaveDataHeader(Text, Version, Runs))
			{
				for (const std::string& Run : Runs)
				{
					GameMode.ActiveScenarios.push_back(FString(Run));
				}
			}
		}
		bool bResumed = false;
		// Zen never resumes. Its save text is still passed to StartNewRun below, for the profile.
		if (!Text.IsEmpty() && !bZen)
		{
			TArray<FString> SlotKeys;
			const ELoadResult Read = ReadSaveDataJson(Text, Key, Db, Events, Launch.WeeklyChallengeTime, Work,
			                                          WorkProfile, WorkVisuals, GameMode.ExtraSaveSections, SlotKeys, 4);
			Result.LoadResult = Read;
			bResumed = Read <= ELoadResult::OK_Recover_Major;
			if (bResumed && bContract)
			{
				MarkStartModifiers(Settings.ContractConfig, Work.ContractConfig);
			}
			if (!bResumed)
			{
				// Throws away whatever the failed read wrote, so that the new run starts from the
				// simulation's own seeded state.
				Work = Sim.GetRunState();
				WorkProfile = FSavedProfile();
				WorkVisuals = FVisuals();
			}
		}
		if (!bResumed)
		{
			FString Reason;
			bool bTextUnread = false;
			const ELoadResult New = StartNewRun(Text, Key, Db, Events, Launch.WeeklyChallengeTime, Work, WorkProfile,
			                                    WorkVisuals, GameMode.ExtraSaveSections, 5, &Reason, &bTextUnread);
			// Two kinds of failure part here. A launch that names no scenario ends the start,
			// while an unreadable text leads to a second try without it.
			if (New > ELoadResult::OK_Recover_Major)
			{
				Result.LoadResult = New;
				if (!bTextUnread)
				{
					// The launch names no run to set up: nothing a save could mend.
					return Fail(Reason);
				}
				// Not even the profile reads: the level plays a new run of the launch with a fresh profile, built
				// as every new run is, so that the run start has what it needs; nothing is ever saved over the text
				// it could not read.
				UE_LOG(LogWGRunStart, Warning,
				       TEXT("The save text does not read: %s; the level plays a new run and keeps the text unsaved over"),
				       *Reason);
				Result.TextUnreadReason = Reason;
				// The first try may have changed the copy, so it is taken afresh. With an empty
				// text StartNewRun skips the reader, and only a missing scenario can still fail.
				Work = Sim.GetRunState();
				GameMode.ExtraSaveSections = FString();
				FString FreshReason;
				if (StartNewRun(FString(), Key, Db, Events, Launch.WeeklyChallengeTime, Work, WorkProfile, WorkVisuals,
				                GameMode.ExtraSaveSections, 5, &FreshReason) > ELoadResult::OK_Recover_Major)
				{
					return Fail(FreshReason);
				}
				// Set only once the replacement run has been built.
				GameMode.bSaveTextUnread = true;
			}
		}
		if (!bResumed)
		{
			if (bContract)
			{
				// Work.ContractConfig holds only the scenario's modifiers at this point. Merging
				// into a copy of the launch puts the launch's entries first and leaves Settings
				// unchanged.
				FContractLaunchSettings Merged = Settings;
				MergeScenarioModifiers(Work.ContractConfig, Merged.ContractConfig);
				Work.ContractConfig = Merged.ContractConfig;
				PrepareRunAtStart(Db, Work, uint32(Settings.StartLocation.GetIndex()));
			}
			if (bZen)
			{
				Setup.SetNoAutosaveFlag();
				CollectContractModifiers(Db, Work.ContractConfig, {uint32(Db.GlobalZenSettings.ZenModifiers)});
				PrepareRunAtStart(Db, Work, uint32(Db.Globals.FinalLocation));
			}
		}
		// Comes after the contract and zen preparation so that a debug location has the last word,
		// and before the copy is handed over.
		ApplyLocationOverride(Db, Choice, Work);
		ApplyForcedAccessibility(Debug, Work);
		// RestoreRunState is tried only when LoadRunState refuses the run. Profile and visuals
		// wait until the simulation has taken the state that belongs with them.
		if (Setup.LoadRunState(Work, GameMode.GetLiveClockSeconds()))
		{
			GameMode.SavedProfile = WorkProfile;
			GameMode.Visuals = WorkVisuals;
			if (bResumed)
			{
				// This flag is read again near the end to tell a resumed run from a new one.
				Setup.ClearNewRunFlag();
			}
		}
		else if (Setup.RestoreRunState(Work))
		{
			GameMode.SavedProfile = WorkProfile;
		}
		GameMode.LoadGameString = FString();
	}

	// The start.
	GameMode.CharacterRandom.Seed(Seed + 1234);
	if (!Sim.StartRun())
	{
		return Fail("the run names no scenario it can start");
	}
	if (Sim.GetCurrentState() == EGameState::SetupCharacter)
	{
		GameMode.RequestStartLeaderboardScores();
	}
	// Placed after StartRun because the camera depends on the state the run is in by then.
	GameMode.UpdateStateCameraName();
	GameMode.CameraName = GameMode.StateCameraName;
	GameMode.BuildGuidebookIndex();
	if (Debug != nullptr)
	{
		// The three switches only turn things off here; a true option leaves the game mode's own
		// setting alone.
		if (!Debug->bAllowEvents)
		{
			GameMode.SetEventsAllowed(false);
		}
		if (!Debug->bAllowTravelEvents)
		{
			GameMode.SetTravelEventsAllowed(false);
		}
		if (!Debug->bAllowDeaths)
		{
			GameMode.SetDeathsAllowed(false);
		}
		Result.bAutoPlay = Debug->bAutoPlay;
		if (Debug->bTriggerDebugQuestEvents)
		{
			FSimDebugCommand Enable;
			Enable.Type = uint32(ESimDebugCommandType::EnableDebugFlags);
			Enable.A = 1;
			Sim.ExecuteDebugCommand(Enable);
		}
		for (const uint32 Event : Choice.Events)
		{
			GameMode.QueueEvent(FGeneratedEventScript_ID(int32(Event)));
		}
	}
	// Granted through the command queue rather than by editing the inventory. The check also keeps
	// a negative amount from becoming a huge one in the unsigned cast.
	if (Launch.StartingWeeklyChallengeBonusMoney > 0)
	{
		FSimCommand Claim;
		Claim.Type = uint32(ESimCommandType::ClaimRewardedItems);
		Claim.A = uint32(Db.GlobalItems.Money);
		Claim.B = uint32(Launch.StartingWeeklyChallengeBonusMoney);
		GameMode.QueueSimCommand(Claim);
	}
	GameMode.ResetWeeklyChallengeStats();
	// Zen skips the setup screens. Characters are drawn one at a time and added before the next
	// draw, and an empty draw adds nobody. The state is read again after setup completes, because
	// that step may lead into the shop, which is then checked out at once.
	if (bZen && Sim.GetCurrentState() == EGameState::SetupCharacter)
	{
		for (int32 I = 0; I < 4; ++I)
		{
			const TArray<FCharacterData> Drawn = GameMode.GetRandomCharacters(1);
			if (!Drawn.empty())
			{
				GameMode.AddCharacter(Drawn.front());
			}
		}
		GameMode.CharacterSetupComplete();
		if (Sim.GetCurrentState() == EGameState::Shop)
		{
			GameMode.ShopCheckout();
		}
	}
	// Uses the run's own scenario, which for a weekly challenge is the resolved one and not the
	// launch's row.
	GameMode.ScenarioVariableNames = GetScenarioEventNames(Db, Events, GameMode.GetRunState().Scenario);

	// From here the content hears the run.
	Setup.SetEventHandler([&GameMode](const FSimEvent& Event) { GameMode.DispatchSimEvents(Event); });
	// Taken after the profile is in place, as the baseline for XP earned during this run.
	GameMode.XPAtRunStart = int32(GameMode.SavedProfile.XP);
	GameMode.SetSimEnabled(true);
	// Both hear the simulation's start flag, which only a run loaded from the save text has cleared.
	Result.bResumed = !GameMode.GetRunState().bNewRun;
	GameMode.GameLoadComplete(Result.bResumed);
	if (!Result.bDebugOverride)
	{
		BeginJourneyAnalytics(Result.bResumed, &GameMode);
	}
	Result.bStarted = true;
	return Result;
}
