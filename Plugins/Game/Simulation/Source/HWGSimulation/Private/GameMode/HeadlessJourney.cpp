#include "GameMode/HeadlessJourney.h"

#include "AutoPlay/AutoPlayer.h"
#include "AutoPlay/GameModeAutoPlay.h"

#include "Events/EventDatabase.h"
#include "Events/EventNodeRecords.h"
#include "Events/EventNodeTypes.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "GameInstance/ContractLaunchSettings.h"
#include "GameMode/GameModeCore.h"
#include "GameMode/GameModeRunStart.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveSlotKeys.h"
#include "Serialization/JsonParse.h"
#include "Simulation/SimCalendar.h"
#include "Simulation/SimDateText.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimSetup.h"
#include "Simulation/SimWaypoints.h"
#include "Simulation/Simulation.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <tuple>

namespace
{
	constexpr float FrameSeconds = 1.0f / 30.0f;

	const char* GameStateName(uint32 State)
	{
		static constexpr const char* Names[] = {"Init",     "SetupCharacter", "Shop",          "LocationPre",
		                                        "Location", "LocationPost",   "Travelling",    "BrokenDown",
		                                        "Waypoint", "Event",          "EventDispatch", "Complete"};
		return State < std::size(Names) ? Names[State] : "?";
	}

	void AppendQuoted(std::string& Out, std::string_view Text)
	{
		GameModeJson::Append(Out, Text);
	}

	/** The shortest text that reads back as the same float. */
	void AppendFloat(std::string& Out, float Value)
	{
		char Text[32];
		const auto Result = std::to_chars(Text, Text + sizeof(Text), Value);
		Out.append(Text, Result.ptr);
	}

	/** Whole days from From to To (0 when To is not later), across the calendar's years and their leap days. */
	uint32 DaysBetween(const FSimDate& From, const FSimDate& To)
	{
		const int64 Seconds = SecondsBetween(From, To);
		return Seconds > 0 ? uint32(std::min<int64>(Seconds / SecondsPerDay, std::numeric_limits<uint32>::max())) : 0;
	}

	/** 64-bit FNV-1a: a save's fingerprint in the log. */
	uint64 Fingerprint(std::string_view Text)
	{
		uint64 Hash = 14695981039346656037ull;
		for (const char C : Text)
		{
			Hash = (Hash ^ uint8(C)) * 1099511628211ull;
		}
		return Hash;
	}

	/**
	 * The content of a headless game: every event becomes a "host" line, saves go to the caller, the online services
	 * answer as they do offline, and each wait is noted for the player.
	 */
	class FHeadlessHost : public TRecordingGameModeHost<FWGGameModeCore>
	{
	public:
		FHeadlessHost(FPlatformRandom Random, const FHeadlessJourneyOptions& InOptions, FDateTime InClock)
		    : TRecordingGameModeHost(Random)
		    , Options(InOptions)
		    , Clock(InClock)
		{
			if (!Options.WriteLog)
			{
				return; // no lines are formatted for a run without a log
			}
			Write = [this](const std::string& Line) {
				// The recording host's "blueprint" lines are this log's "host" lines.
				static constexpr std::string_view Prefix = "{\"kind\":\"blueprint\",\"Event\":";
				if (Line.starts_with(Prefix) && !Line.starts_with("{\"kind\":\"blueprint\",\"Event\":\"GameSave\""))
				{
					Emit("{\"kind\":\"host\",\"event\":" + Line.substr(Prefix.size()));
				}
			};
		}

		void Emit(const std::string& Line)
		{
			if (Options.WriteLog && !bStopEnded)
			{
				Options.WriteLog(Line);
			}
		}

		const FHeadlessJourneyOptions& Options;
		FDateTime Clock;
		FString LatestSave;
		bool bSaveFailed = false;
		uint32 SavesWritten = 0;
		mutable uint64 Steps = 0;
		bool bTicking = false;
		/** Set at a stop: the run ends at the stop's save, and what the rest of its frame does is the resume's to
		 * write and to save. */
		bool bStopEnded = false;
		std::function<void(const FString&)> OnSaved;

		void GameSave(const FString& SaveData) override
		{
			if (bStopEnded)
			{
				return;
			}
			TRecordingGameModeHost::GameSave(SaveData);
			LatestSave = SaveData;
			++SavesWritten;
			std::string Line = "{\"kind\":\"save\",\"step\":" + std::to_string(Steps) + ",\"state\":";
			AppendQuoted(Line, GameStateName(uint32(GetSimulation().GetCurrentState())));
			Line += ",\"bytes\":" + std::to_string(SaveData.View().size());
			char Hash[24];
			std::snprintf(Hash, sizeof(Hash), "%016llx", static_cast<unsigned long long>(Fingerprint(SaveData.View())));
			Line += ",\"fnv\":\"";
			Line += Hash;
			Line += "\"}";
			Emit(Line);
			if (Options.KeepSave && !Options.KeepSave(SaveData))
			{
				bSaveFailed = true;
			}
			if (OnSaved)
			{
				OnSaved(SaveData);
			}
		}
		void RequestLoadGameString() override
		{
			TRecordingGameModeHost::RequestLoadGameString();
			SetLoadGameString(LatestSave);
		}
		void GetLeaderboardScores(const FString& LeaderboardId) override
		{
			TRecordingGameModeHost::GetLeaderboardScores(LeaderboardId);
			// Offline: no scores and no documents (the run start reads empty arrays).
		}
		bool ShouldShareOnlineGravestones() override
		{
			TRecordingGameModeHost::ShouldShareOnlineGravestones();
			return false;
		}
		FString SaveUniquePublicCloudData(const FString& Data) override
		{
			TRecordingGameModeHost::SaveUniquePublicCloudData(Data);
			return FString();
		}
		void GameStateChange(EGameState OldState, EGameState NewState) override
		{
			TRecordingGameModeHost::GameStateChange(OldState, NewState);
			// Arriving at a location resets the scale to 1: set it again on every way out.
			if (NewState == EGameState::Travelling && Options.TravelScale != 1.0f)
			{
				SetSimTravelScale(Options.TravelScale);
			}
		}
		void Milestone(const FString& EventName, int32 Value)
		{
			std::string Line = "{\"kind\":\"milestone\",\"event\":";
			AppendQuoted(Line, EventName.View());
			Line += ",\"value\":" + std::to_string(Value) + "}";
			Emit(Line);
		}

		void SaveNow() { AutosaveRun(); }

	protected:
		uint32 GetLiveClockSeconds() const override
		{
			// Only the loop's steps count; the run start reads the clock too.
			Steps += bTicking ? 1 : 0;
			return FWGGameModeCore::GetLiveClockSeconds();
		}
		FDateTime GetFishingTime() const override { return Clock; }
		bool IsAutoPlayEnabled() const override { return true; }
		void SendAutotestEvent(const FString& EventName, int32 Value) override { Milestone(EventName, Value); }
	};

	/**
	 * The auto-player's adapter, drawing each new member with a name as the set-up screen does; its autotest events
	 * (the menu picks) are the log's milestone lines, as the game mode's are.
	 */
	class FHeadlessAutoPlayGame : public FGameModeAutoPlayGame
	{
	public:
		explicit FHeadlessAutoPlayGame(FHeadlessHost& InCore) : FGameModeAutoPlayGame(InCore), Core(InCore) {}

		void SendAutotestEvent(const FString& EventName, bool bValue) override
		{
			Core.Milestone(EventName, bValue ? 1 : 0);
		}

		void AddFirstRandomCharacter() override
		{
			const TArray<FCharacterData> Drawn = Core.GetRandomCharacters(1);
			if (!Drawn.empty())
			{
				Core.AddCharacter(Drawn.front());
			}
		}

	private:
		FHeadlessHost& Core;
	};

	/** What the stall detector watches: any change of these is progress. */
	using FProgressMark = std::tuple<uint32, uint32, uint32, uint32, int64>;

	FProgressMark MarkOf(FHeadlessHost& Host)
	{
		FSimulation& Sim = Host.GetSimulation();
		const FSimRunState& Run = Sim.GetRunState();
		return {uint32(Run.GameState), Run.Location, Sim.GetEventInstance().CurrentNode, Run.DateTime.GetDayOfYear(),
		        int64(std::floor(Run.RouteProgress))};
	}

	std::string DescribeWait(FHeadlessHost& Host)
	{
		FSimulation& Sim = Host.GetSimulation();
		const FEventInstance& Instance = Sim.GetEventInstance();
		const FEventDatabase& Events = *Sim.GetEventDatabase();
		std::string Text = "state ";
		Text += GameStateName(uint32(Sim.GetCurrentState()));
		if (Sim.GetCurrentState() == EGameState::Event && Instance.EventIndex < Events.Events.size())
		{
			const uint32 Row = Events.Events[Instance.EventIndex].Id;
			const GameDB& Db = *Sim.GetGameDB();
			Text += ", event ";
			Text += Row < Db.GeneratedEventScripts.size() ? Db.GeneratedEventScripts[Row].Name : std::to_string(Row);
			if (Instance.CurrentNode != 0 && Instance.CurrentNode < Events.Nodes.size())
			{
				Text += ", node ";
				Text += EventNodeTypeName(Events.Nodes[Instance.CurrentNode].Type);
			}
		}
		if (Host.IsEventPaused())
		{
			Text += ", waiting for the content to continue";
		}
		else if (!Host.IsSimEnabled())
		{
			Text += ", waiting with the simulation off";
		}
		else if ((Sim.GetCurrentState() == EGameState::Location || Sim.GetCurrentState() == EGameState::LocationPost) &&
		         Sim.GetRunState().Location == uint32(Sim.GetGameDB()->Globals.FinalLocation))
		{
			Text += " at the final location, waiting for the journey to be finished";
		}
		else if ((Sim.GetCurrentState() == EGameState::Location || Sim.GetCurrentState() == EGameState::LocationPost) &&
		         !HasOpenRouteFrom(*Sim.GetGameDB(), Sim.GetRunState().Location, Sim.GetRunState().DateTime.Year))
		{
			const FSimRunState& Run = Sim.GetRunState();
			const GameDB& Db = *Sim.GetGameDB();
			Text += ", waiting for a route: none leaves " +
			        (Run.Location < Db.Locations.size() ? Db.Locations[Run.Location].Name : std::to_string(Run.Location)) +
			        " open in " + std::to_string(Run.DateTime.Year);
		}
		else
		{
			Text += ", waiting for the run to move on";
		}
		return Text;
	}
}

namespace
{
	/** Why a save given to resume holds no run of the launch: no run under its slot, or one that does not read. */
	std::string DescribeNoRun(const GameDB& Db, const FRunLaunch& Launch, const FString& SaveText, ELoadResult Read)
	{
		const FActiveContractConfig NoContract;
		const std::string Key =
		    FormSaveSlotKey(Db, Launch.Scenario, Launch.IsContract() ? Launch.Contract.ContractConfig : NoContract, false);
		int32 Version = 0;
		std::vector<std::string> Runs;
		if (!ReadSaveDataHeader(SaveText, Version, Runs))
		{
			return std::string("the save does not read (") + LoadResultName(Read) + ")";
		}
		if (std::find(Runs.begin(), Runs.end(), Key) != Runs.end())
		{
			return "the save's run \"" + Key + "\" does not read (" + LoadResultName(Read) + ")";
		}
		std::string Held;
		for (const std::string& Run : Runs)
		{
			Held += (Held.empty() ? "" : ", ") + ("\"" + Run + "\"");
		}
		return "the save holds no run \"" + Key + "\" to resume (" +
		       (Held.empty() ? std::string("it holds no run at all") : "it holds " + Held) + ")";
	}
}

const char* const EarliestContractClock = "2020-01-01T00:00:01Z";

FHeadlessJourneyResult PlayHeadlessJourney(const GameDB& Db, const FEventDatabase& Events,
                                           const FHeadlessJourneyOptions& Options)
{
	FHeadlessJourneyResult Result;
	Result.Seed = Options.Seed;
	const FFixedDateTimeClock FixedClock(Options.Clock);
	const FScopedDateTimeClock ScopedClock(FixedClock);

	FHeadlessStopState Kept;
	Kept.AutoPlay = FSimRandom(Options.Seed * 2654435761u + 1);
	Kept.Platform = FSimRandom(Options.Seed);
	if (Options.bHasStopState)
	{
		Kept = Options.StopState;
	}
	// The platform source seeds the core's character generator; its state is what the stop keeps.
	auto Host = std::make_unique<FHeadlessHost>(FPlatformRandom::FromState(Kept.Platform), Options, Options.Clock);
	FHeadlessAutoPlayGame Game(*Host);
	FAutoPlaySettings Settings;
	Settings.WaitTime = Options.AutoPlayWaitTime;
	Settings.bHeadless = true;
	FAutoPlayer Player(Game, 0, Settings);
	Player.SetRandom(Kept.AutoPlay);

	// The launch the game instance would make, with the debug seed and auto-play; the save text is the host's. A
	// contract is launched as the menus launch one (from the clock to the next midnight), not as a developer's
	// contract, so its run start asks for the save text and a stopped contract run resumes.
	const bool bResume = !Options.LoadText.IsEmpty();
	Host->LatestSave = Options.LoadText;
	FRunLaunch Launch = FRunLaunch::ForScenario(Options.Scenario, Options.bZen);
	if (!Options.Contract.empty())
	{
		uint32 Row = 0;
		if (!FindContractsRowIndex(Db, Options.Contract.c_str(), Row))
		{
			Result.Message = "Failed to init simulation: no contract '" + Options.Contract + "'";
			return Result;
		}
		Launch = FRunLaunch::ForContract(
		    MakeContractLaunchSettings(Db, Row, Options.Clock, Options.Clock.GetDate() + FTimespan::FromDays(1)));
		if (!Launch.IsContract())
		{
			Result.Message = "Failed to init simulation: the contract '" + Options.Contract + "' takes a clock from " +
			                 EarliestContractClock + " on";
			return Result;
		}
	}
	Launch.WeeklyChallengeTime = Options.Clock;
	FRunDebugOptions Debug;
	Debug.RandomSeed = int32(Options.Seed & 0x7fffffffu);
	Debug.bAutoPlay = true;
	const FRunStartResult Started = StartLevelRun(*Host, Db, Events, Launch, &Debug);
	if (!Started.bStarted)
	{
		Result.Message = std::string(Started.Error.View());
		return Result;
	}
	if (bResume && !Started.bResumed)
	{
		Result.Message = "Failed to init simulation: " +
		                 (Started.TextUnreadReason.IsEmpty()
		                      ? DescribeNoRun(Db, Launch, Options.LoadText, Started.LoadResult)
		                      : "the save does not read: " + std::string(Started.TextUnreadReason.View()));
		return Result;
	}
	// From here every event is written before the content sees it, and every command with its answer. A run
	// without a log formats none of it: the player's per-frame cheat command alone would cost a line every frame.
	FSimulation& Sim = Host->GetSimulation();
	const bool bLogged = bool(Options.WriteLog);
	Sim.SetEventSink([&Host = *Host, &Sim, bLogged](const FSimEvent& Event) {
		if (bLogged)
		{
			Host.Emit("{\"kind\":\"sim\"," + SimEventToJson(Event, Sim).substr(1));
		}
		Host.DispatchSimEvents(Event);
	});
	if (bLogged)
	{
		Sim.SetCommandObserver(
		    [&Host = *Host](const FSimCommand* Command, const FSimDebugCommand* DebugCommand, bool bAccepted) {
			    const std::string Json = Command ? SimCommandToJson(*Command) : SimDebugCommandToJson(*DebugCommand);
			    Host.Emit(std::string("{\"kind\":\"command\",\"accepted\":") + (bAccepted ? "true" : "false") +
			              "," + Json.substr(1));
		    });
	}

	const FSimRunState& Run = Host->GetRunState();
	const FSimDate Start = Run.StartTime;
	Result.StartDate = FormatSimDate(Start);
	Result.StartSeed = Started.Seed;
	Result.RunSeed = Run.RunSeed;
	Result.bResumed = Started.bResumed;
	// Each location the party reaches, in order; the start is the first. A resumed journey counts on from its
	// start: its legs record the route of every arrival before the save.
	uint32 LocationCount = 0;
	if (bResume)
	{
		for (const FLegVisualData& Leg : Host->Visuals.CompletedLegs)
		{
			LocationCount += uint32(Leg.RoutePath.size());
		}
		LocationCount += uint32(Host->Visuals.CurrentLeg.RoutePath.size());
	}
	auto NoteLocation = [&] {
		const std::string& Name = Db.Locations[Run.Location].Name;
		if (Result.Locations.empty() || Result.Locations.back() != Name)
		{
			Result.Locations.push_back(Name);
			++LocationCount;
		}
	};
	NoteLocation();
	bool bStopped = false;
	uint64 StepsAtStop = 0;
	// Set while the resumed run writes back the text it loaded: a stop there stands where the loaded one stood.
	bool bResumeSave = false;
	Host->OnSaved = [&](const FString& Text) {
		NoteLocation();
		if (Options.StopAtLocation != 0 && LocationCount == Options.StopAtLocation &&
		    EGameState(Run.GameState) == EGameState::Location && !bStopped)
		{
			bStopped = true;
			StepsAtStop = Host->Steps;
			Host->bStopEnded = true;
			// The save is written after the game mode's part of its frame and before the player's, or inside the
			// game mode's part, at the start of a step (one the player's answer asked for).
			FHeadlessStopState State;
			State.bSavedInStep = bResumeSave ? Kept.bSavedInStep : Host->bTicking;
			State.AutoPlay = Player.GetRandom();
			State.Platform = Host->PlatformRandom.GetState();
			State.bHasCharacterRandom = true;
			State.CharacterRandom = Host->CharacterRandom;
			State.PlaySecondFraction = Host->PlaySecondFraction;
			State.StepAccumulator = bResumeSave ? Kept.StepAccumulator : Host->StepAccumulator;
			State.TravelStepCarry = Run.TravelStepCarry;
			State.bNoWeather = Run.Weather == uint32(Db.GlobalNulls.WeatherProfile);
			State.AutoPlayTiming = Player.GetTiming();
			if (Options.KeepStop && !Options.KeepStop(Text, State))
			{
				Host->bSaveFailed = true;
			}
		}
	};
	if (bResume)
	{
		// The clocks go on from the parts the stop had counted (the play clock's part second: later saves count the
		// seconds the uninterrupted run would), and the player's pause from where it stood.
		Host->PlaySecondFraction = Kept.PlaySecondFraction;
		// A save written at the start of a step: the resume's first tick takes that step and the rest of its frame.
		Host->StepAccumulator = Kept.StepAccumulator + (Kept.bSavedInStep ? FrameSeconds : 0.0f);
		Host->GetRunState().TravelStepCarry = Kept.TravelStepCarry;
		if (Kept.bNoWeather)
		{
			// As the run start leaves a new run's weather.
			Host->GetRunState().Weather = uint32(Db.GlobalNulls.WeatherProfile);
			Host->GetRunState().WeatherEnd = 0;
		}
		if (Kept.bHasCharacterRandom)
		{
			Host->CharacterRandom = Kept.CharacterRandom;
		}
		// The core's construction and the run start drew from the platform source again; the uninterrupted run
		// made those draws once, before the stop, so the source goes on from where the stop left it.
		Host->PlatformRandom = FPlatformRandom::FromState(Kept.Platform);
		Player.SetTiming(Kept.AutoPlayTiming);
		std::string Line = "{\"kind\":\"resume\",\"state\":";
		AppendQuoted(Line, GameStateName(Run.GameState));
		Line += ",\"location\":";
		AppendQuoted(Line, Db.Locations[Run.Location].Name);
		Line += "}";
		Host->Emit(Line);
		// The resumed run saves at once: it writes the text it loaded.
		bResumeSave = true;
		Host->SaveNow();
		bResumeSave = false;
		// A stop that came between the game mode's part of its frame and the player's leaves the player's part. A
		// stop file without the pause starts a fresh player, which that part sets to the state it sees.
		if (!Kept.bSavedInStep)
		{
			Player.Tick(FrameSeconds);
		}
	}

	FProgressMark Mark = MarkOf(*Host);
	uint64 StillFrames = 0;
	uint32 LastDay = Run.DateTime.GetDayOfYear();
	for (;;)
	{
		NoteLocation();
		if (Host->bSaveFailed)
		{
			Result.End = EHeadlessJourneyEnd::SaveFailed;
			Result.Message = bStopped ? "the stop could not be kept" : "the save could not be kept";
			break;
		}
		if (bStopped)
		{
			Result.End = EHeadlessJourneyEnd::Stopped;
			break;
		}
		if (EGameState(Run.GameState) == EGameState::Complete)
		{
			Result.End = EHeadlessJourneyEnd::Complete;
			break;
		}
		// A journey of exactly the limits finishes: no step is taken past MaxSteps, and the run is over MaxDays once
		// it has lasted a day more.
		const uint32 Days = DaysBetween(Start, Run.DateTime);
		if (Host->Steps >= Options.MaxSteps || Days > Options.MaxDays)
		{
			Result.End = EHeadlessJourneyEnd::Timeout;
			const bool bSteps = Host->Steps >= Options.MaxSteps;
			const uint64 Limit = bSteps ? Options.MaxSteps : Options.MaxDays;
			Result.Message = "over the limit of " + std::to_string(Limit) + (bSteps ? " step" : " day") +
			                 (Limit == 1 ? "" : "s");
			Result.Message += " (" + DescribeWait(*Host) + ")";
			break;
		}
		if (StillFrames >= Options.StallFrames)
		{
			Result.End = EHeadlessJourneyEnd::Stuck;
			Result.Message = "no progress in " + std::to_string(StillFrames) + " frames: " + DescribeWait(*Host);
			break;
		}

		Host->bTicking = true;
		Host->Tick(FrameSeconds);
		Host->bTicking = false;
		// A save the state change asked for is written before the player answers that state.
		if (Host->bSaveRequested)
		{
			Host->bSaveRequested = false;
			Host->SaveNow();
		}
		if (!bStopped)
		{
			Player.Tick(FrameSeconds);
		}
		++Result.Frames;

		const FProgressMark Now = MarkOf(*Host);
		StillFrames = Now == Mark ? StillFrames + 1 : 0;
		Mark = Now;
		if (Options.Progress && Run.DateTime.GetDayOfYear() != LastDay)
		{
			LastDay = Run.DateTime.GetDayOfYear();
			const float Length = Run.RoutePath < Db.Routes.size() ? float(Db.Routes[Run.RoutePath].Distance) : 0.0f;
			Options.Progress(Days, Db.Locations[Run.Location].Name, Length > 0.0f ? Run.RouteProgress / Length : 0.0f);
		}
	}

	if (Options.StopAtLocation != 0 && !bStopped && Result.End != EHeadlessJourneyEnd::SaveFailed)
	{
		// The asked stop never came: the journey had fewer locations, or ended at the asked one, whose arrival
		// completes the run without the Location autosave a stop is made after.
		Result.bStopMissed = true;
		const std::string Why = "no stop at location " + std::to_string(Options.StopAtLocation) + ": the journey reached " +
		                        std::to_string(LocationCount) + (LocationCount == 1 ? " location" : " locations") +
		                        (LocationCount == Options.StopAtLocation ? ", and its last writes no autosave to stop at"
		                                                                 : "");
		Result.Message = Result.Message.empty() ? Why : Why + "; " + Result.Message;
	}
	// A stop ends at its save, whatever the rest of the frame did.
	Result.Steps = bStopped ? StepsAtStop : Host->Steps;
	Result.EndDate = FormatSimDate(Run.DateTime);
	Result.Days = DaysBetween(Start, Run.DateTime);
	if (Result.End == EHeadlessJourneyEnd::Complete)
	{
		Result.CompleteState = Host->GetCompleteState();
	}
	const FPlayerScoreInfo Score = Host->CalculateScore();
	Result.Score = {{"travel", Score.Travel},           {"time", Score.Time},
	                {"character", Score.Character},     {"money", Score.Money},
	                {"finalLocation", Score.FinalLocation}, {"special", Score.Special},
	                {"animalsFound", Score.AnimalsFound}, {"wagonCondition", Score.WagonCondition},
	                {"scenario", Score.Scenario},       {"total", Score.Total}};
	for (size_t Member = 0; Member < Run.Characters.size(); ++Member)
	{
		const FPartyMember& Character = Run.Characters[Member];
		FHeadlessPartyMember Out;
		if (Member < Host->Visuals.Characters.size())
		{
			const FCharacterVisual& Visual = Host->Visuals.Characters[Member];
			Out.Name = Visual.Name.ToString().View();
			// A name the string tables do not hold reads as its database key.
			const size_t SafeName = size_t(Visual.SafeName.GetIndex());
			if (Out.Name.empty() && SafeName < Db.CharacterNames.size())
			{
				Out.Name = Db.CharacterNames[SafeName].Name;
			}
		}
		Out.bAlive = Character.IsAlive();
		Out.Health = Character.GetStatValue(Db, SimStatHealth).Value;
		Result.Party.push_back(std::move(Out));
	}
	return Result;
}

const char* CompleteStateName(ECompleteState State)
{
	switch (State)
	{
	case ECompleteState::NotComplete: return "NotComplete";
	case ECompleteState::Success: return "Success";
	case ECompleteState::FailureWinter: return "FailureWinter";
	case ECompleteState::FailureScenario: return "FailureScenario";
	case ECompleteState::FailureAbandon: return "FailureAbandon";
	case ECompleteState::FailureDeath: return "FailureDeath";
	case ECompleteState::FailureTargetScore: return "FailureTargetScore";
	}
	return "?";
}

const char* HeadlessJourneyStatusName(const FHeadlessJourneyResult& Result)
{
	switch (Result.End)
	{
	case EHeadlessJourneyEnd::Complete: return CompleteStateName(Result.CompleteState);
	case EHeadlessJourneyEnd::Stopped: return "Stopped";
	case EHeadlessJourneyEnd::Stuck: return "Stuck";
	case EHeadlessJourneyEnd::Timeout: return "Timeout";
	case EHeadlessJourneyEnd::StartFailed: return "StartFailed";
	case EHeadlessJourneyEnd::SaveFailed: return "SaveFailed";
	}
	return "?";
}

std::string HeadlessJourneySummaryJson(const FHeadlessJourneyResult& Result)
{
	std::string Out = "{\"status\":";
	AppendQuoted(Out, HeadlessJourneyStatusName(Result));
	Out += ",\"completeState\":";
	AppendQuoted(Out, CompleteStateName(Result.CompleteState));
	Out += ",\"startDate\":";
	AppendQuoted(Out, Result.StartDate);
	Out += ",\"endDate\":";
	AppendQuoted(Out, Result.EndDate);
	Out += ",\"days\":" + std::to_string(Result.Days) + ",\"steps\":" + std::to_string(Result.Steps);
	Out += ",\"locations\":[";
	for (size_t I = 0; I < Result.Locations.size(); ++I)
	{
		Out += I == 0 ? "" : ",";
		AppendQuoted(Out, Result.Locations[I]);
	}
	Out += "],\"score\":{";
	for (size_t I = 0; I < Result.Score.size(); ++I)
	{
		Out += I == 0 ? "" : ",";
		AppendQuoted(Out, Result.Score[I].first);
		Out += ":" + std::to_string(Result.Score[I].second);
	}
	Out += "},\"seed\":" + std::to_string(Result.Seed) + ",\"runSeed\":" + std::to_string(Result.RunSeed) +
	       ",\"party\":[";
	for (size_t I = 0; I < Result.Party.size(); ++I)
	{
		const FHeadlessPartyMember& Member = Result.Party[I];
		Out += I == 0 ? "{\"name\":" : ",{\"name\":";
		AppendQuoted(Out, Member.Name);
		Out += std::string(",\"alive\":") + (Member.bAlive ? "true" : "false") + ",\"health\":";
		AppendFloat(Out, Member.Health);
		Out += "}";
	}
	Out += "]}";
	return Out;
}

namespace
{
	void AppendGenerator(std::string& Out, const FSimRandom& Random)
	{
		Out += "{\"q\":[";
		for (size_t I = 0; I < 8; ++I)
		{
			Out += (I == 0 ? "" : ",") + std::to_string(Random.Q[I]);
		}
		Out += "],\"carry\":" + std::to_string(Random.Carry) + ",\"index\":" + std::to_string(Random.Index) + "}";
	}

	bool ReadWord(const rapidjson::Value& Value, uint32& Out)
	{
		if (!Value.IsUint())
		{
			return false;
		}
		Out = Value.GetUint();
		return true;
	}

	bool ReadGenerator(const rapidjson::Value& Object, const char* Name, FSimRandom& Out)
	{
		const auto Member = Object.FindMember(Name);
		if (Member == Object.MemberEnd() || !Member->value.IsObject())
		{
			return false;
		}
		const rapidjson::Value& Value = Member->value;
		const auto Q = Value.FindMember("q");
		const auto Carry = Value.FindMember("carry");
		const auto Index = Value.FindMember("index");
		if (Q == Value.MemberEnd() || !Q->value.IsArray() || Q->value.Size() != 8 || Carry == Value.MemberEnd() ||
		    Index == Value.MemberEnd() || !ReadWord(Carry->value, Out.Carry) || !ReadWord(Index->value, Out.Index) ||
		    Out.Index > 7)
		{
			return false;
		}
		for (rapidjson::SizeType I = 0; I < 8; ++I)
		{
			if (!ReadWord(Q->value[I], Out.Q[I]))
			{
				return false;
			}
		}
		return true;
	}
}

std::string WriteHeadlessStop(const FString& SaveText, const FHeadlessStopState& State)
{
	std::string Out = "{\"kind\":\"stop\",\"autoPlayRandom\":";
	AppendGenerator(Out, State.AutoPlay);
	Out += ",\"platformRandom\":";
	AppendGenerator(Out, State.Platform);
	if (State.bHasCharacterRandom)
	{
		Out += ",\"characterRandom\":";
		AppendGenerator(Out, State.CharacterRandom);
	}
	Out += ",\"playSecondFraction\":";
	AppendFloat(Out, State.PlaySecondFraction);
	Out += ",\"stepAccumulator\":";
	AppendFloat(Out, State.StepAccumulator);
	Out += ",\"travelStepCarry\":";
	AppendFloat(Out, State.TravelStepCarry);
	if (State.bNoWeather)
	{
		Out += ",\"noWeather\":true";
	}
	Out += State.bSavedInStep ? ",\"frameLeft\":\"step\"" : ",\"frameLeft\":\"player\"";
	Out += ",\"autoPlayPause\":{\"elapsed\":";
	AppendFloat(Out, State.AutoPlayTiming.Elapsed);
	Out += ",\"state\":";
	AppendQuoted(Out, GameStateName(uint32(State.AutoPlayTiming.LastState)));
	Out += ",\"node\":" + std::to_string(State.AutoPlayTiming.LastNode) + "}";
	Out += ",\"save\":";
	AppendQuoted(Out, SaveText.View());
	Out += "}\n";
	return Out;
}

namespace
{
	/**
	 * An optional number of a stop file within [Min, Max): absent leaves Out as it is (stop files written before the
	 * member was kept); present, it must be a number in range.
	 */
	bool ReadStopNumber(const rapidjson::Value& Object, const char* Name, double Min, double Max, float& Out,
	                    std::string& Error)
	{
		const auto Member = Object.FindMember(Name);
		if (Member == Object.MemberEnd())
		{
			return true;
		}
		const double Value = Member->value.IsNumber() ? Member->value.GetDouble() : std::nan("");
		if (!(Value >= Min && Value < Max))
		{
			Error = std::string("the stop file's ") + Name + " is not a number from " + std::to_string(int(Min)) +
			        " to below " + std::to_string(int(Max));
			return false;
		}
		Out = float(Value);
		return true;
	}

	bool ReadAutoPlayPause(const rapidjson::Value& Object, FAutoPlayTiming& Out, std::string& Error)
	{
		const auto Member = Object.FindMember("autoPlayPause");
		if (Member == Object.MemberEnd())
		{
			return true;
		}
		Error = "the stop file's autoPlayPause does not read";
		if (!Member->value.IsObject())
		{
			return false;
		}
		const rapidjson::Value& Pause = Member->value;
		const auto State = Pause.FindMember("state");
		const auto Node = Pause.FindMember("node");
		// The pause never runs past the player's wait; a day is far above any wait a run is given.
		if (State == Pause.MemberEnd() || !State->value.IsString() || Node == Pause.MemberEnd() ||
		    !ReadWord(Node->value, Out.LastNode) || !ReadStopNumber(Pause, "elapsed", 0.0, 86400.0, Out.Elapsed, Error))
		{
			return false;
		}
		if (!Pause.HasMember("elapsed"))
		{
			Error = "the stop file's autoPlayPause lacks its elapsed time";
			return false;
		}
		const std::string_view Name(State->value.GetString(), State->value.GetStringLength());
		for (uint32 Value = 0; Value < uint32(EGameState::MAX); ++Value)
		{
			if (Name == GameStateName(Value))
			{
				Out.LastState = EGameState(Value);
				Error.clear();
				return true;
			}
		}
		Error = "the stop file's autoPlayPause names no game state";
		return false;
	}
}

bool ReadHeadlessStop(const std::string& Text, FString& OutSaveText, FHeadlessStopState& OutState, std::string& Error)
{
	rapidjson::Document Doc;
	if (!ParseJsonText(Text, Doc) || !Doc.IsObject())
	{
		return false;
	}
	const auto Kind = Doc.FindMember("kind");
	if (Kind == Doc.MemberEnd() || !Kind->value.IsString() || std::string_view(Kind->value.GetString()) != "stop")
	{
		return false;
	}
	const auto Save = Doc.FindMember("save");
	if (Save == Doc.MemberEnd() || !Save->value.IsString() || !ReadGenerator(Doc, "autoPlayRandom", OutState.AutoPlay) ||
	    !ReadGenerator(Doc, "platformRandom", OutState.Platform))
	{
		Error = "the stop file lacks its save or a generator";
		return true;
	}
	// What stop files written before kept less of resumes as a fresh start of it: a whole second, a fresh player.
	OutState.bHasCharacterRandom = Doc.HasMember("characterRandom");
	if (OutState.bHasCharacterRandom && !ReadGenerator(Doc, "characterRandom", OutState.CharacterRandom))
	{
		Error = "the stop file's characterRandom does not read";
		return true;
	}
	const auto NoWeather = Doc.FindMember("noWeather");
	if (NoWeather != Doc.MemberEnd() && !NoWeather->value.IsBool())
	{
		Error = "the stop file's noWeather is not true or false";
		return true;
	}
	OutState.bNoWeather = NoWeather != Doc.MemberEnd() && NoWeather->value.GetBool();
	const auto FrameLeft = Doc.FindMember("frameLeft");
	const std::string_view Left = FrameLeft == Doc.MemberEnd() ? "player"
	                              : FrameLeft->value.IsString()
	                                  ? std::string_view(FrameLeft->value.GetString(), FrameLeft->value.GetStringLength())
	                                  : "";
	if (Left != "player" && Left != "step")
	{
		Error = "the stop file's frameLeft is neither \"player\" nor \"step\"";
		return true;
	}
	OutState.bSavedInStep = Left == "step";
	OutState.PlaySecondFraction = 0.0f;
	OutState.StepAccumulator = 0.0f;
	OutState.TravelStepCarry = 0.0f;
	OutState.AutoPlayTiming = FAutoPlayTiming();
	// The accumulator stays within a step of 0 (below it only when a pause cut a frame's steps short).
	if (!ReadStopNumber(Doc, "playSecondFraction", 0.0, 1.0, OutState.PlaySecondFraction, Error) ||
	    !ReadStopNumber(Doc, "stepAccumulator", -1.0, 1.0, OutState.StepAccumulator, Error) ||
	    !ReadStopNumber(Doc, "travelStepCarry", 0.0, 1.0, OutState.TravelStepCarry, Error) ||
	    !ReadAutoPlayPause(Doc, OutState.AutoPlayTiming, Error))
	{
		return true;
	}
	OutSaveText = FString(std::string(Save->value.GetString(), Save->value.GetStringLength()));
	return true;
}
