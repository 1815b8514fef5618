/*
 * Drives a run from frame time: it owns the simulation, advances it in steps of 1/30 second, hands
 * it commands and writes the saves. AttachSimulation installs an event sink, so whatever the
 * simulation raises comes back into DispatchSimEvents, whose handlers may pause the loop or queue
 * further commands. Commands issued while the simulation is busy wait in two deferred lists that
 * are drained after the step. Saves take two routes: a full autosave requested by flag and written
 * at the start of the next step, and a delayed achievement save merged into the stored run. The
 * accessors and save methods dereference Simulation directly, so a simulation must be attached
 * first.
 */
#include "GameMode/GameModeCore.h"

#include "Analytics/JourneyAnalytics.h"
#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "GameInstance/WGGameInstance.h"
#include "GameMode/CharacterDataBuilder.h"
#include "SaveData/ScenarioStatsInterface.h"
#include "LiveContent/CommunityGoalClock.h"
#include "LiveContent/LiveContentTime.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveSlotKeys.h"
#include "Simulation/SimCalendar.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimEventTriggers.h" // Cheats.
#include "Simulation/Simulation.h"

#include <algorithm>
#include <bit>
#include <random>


DEFINE_LOG_CATEGORY_STATIC(LogWGGameMode, Log, All);
namespace
{
	// One step of the fixed-rate loop, in single precision as the accumulator is.
	constexpr float StepSeconds = 1.0f / 30.0f;
	// While this time runs after a save, the achievement countdown stands still. With the 0.5
	// second delay set on an unlock, an achievement unlocked right after a save is written about
	// 30 seconds after it.
	constexpr float AchievementSaveHoldOffSeconds = 29.5f;
	// ReadSaveDataJson's flags for an achievement save: the stored run is read as it stands.
	constexpr int32 AchievementSaveReadFlags = 4;
}

FPlatformRandom FPlatformRandom::FromEntropy()
{
	std::random_device Device;
	return FPlatformRandom(uint32(Device()));
}

FWGGameModeCore::FWGGameModeCore(FPlatformRandom InPlatformRandom)
    : PlatformRandom(InPlatformRandom)
{
	// A provisional seed: AttachSimulation reseeds this generator from the run, so draws made
	// before then are not tied to a run.
	CharacterRandom.Seed(PlatformRandom.Next());
	// Run start: the statistics describe party members through the game mode's own builder.
	SetBuildCharacterDataFunction(&BuildCharacterData);
}

// Defined here, where Simulation.h makes FSimulation complete, because destroying a unique_ptr
// needs the full type.
FWGGameModeCore::~FWGGameModeCore() = default;

// The run is started before it is attached, so events raised inside StartRun do not reach this
// object's sink. A null or failing simulation is dropped and the one attached before stays in
// place.
bool FWGGameModeCore::StartSimulation(std::unique_ptr<FSimulation> Sim)
{
	if (!Sim || !Sim->StartRun())
	{
		return false;
	}
	AttachSimulation(std::move(Sim));
	return true;
}

void FWGGameModeCore::AttachSimulation(std::unique_ptr<FSimulation> Sim)
{
	Simulation = std::move(Sim);
	// Derived from the run's seed, so attaching the same run again repeats the same character
	// draws. The offset keeps the two generators from sharing a seed: run seed 1000 gives 2234
	// here.
	CharacterRandom.Seed(Simulation->GetRunState().RunSeed + 1234);
	// The sink holds a raw this pointer, which stays good because this object owns the simulation;
	// moving the game mode elsewhere would leave the sink pointing at the old address.
	Simulation->SetEventSink([this](const FSimEvent& Event) { DispatchSimEvents(Event); });
	// Taken once at attach: later AddXP events raise SavedProfile.XP but leave this baseline
	// alone.
	XPAtRunStart = int32(SavedProfile.XP);
}

const FSimRunState& FWGGameModeCore::GetRunState() const
{
	return Simulation->GetRunState();
}

FSimRunState& FWGGameModeCore::GetRunState()
{
	return Simulation->GetRunState();
}

const GameDB& FWGGameModeCore::GetGameDB() const
{
	return *Simulation->GetGameDB();
}

bool FWGGameModeCore::IsWeeklyChallenge() const
{
	return GetRunState().WeeklyChallengeStartTime != 0;
}

FDateTime FWGGameModeCore::GetDateTime() const
{
	FJourneyRunRecord Record;
	Record.Db = Simulation->GetGameDB();
	Record.Run = &Simulation->GetRunState();
	return Record.GetDateTime();
}

// The loop.

void FWGGameModeCore::Tick(float DeltaSeconds)
{
	// A pause freezes the steps alone; the save timers, play time and variable notices below go
	// on. Paused frames are not subtracted either, so they are not caught up afterwards.
	if (Simulation && bSimEnabled && !bEventPaused)
	{
		// The accumulator counts down, and a positive value is time already simulated ahead. From
		// 0, a 0.05 second frame gives -0.05; one step brings it to about -0.017 and a second to
		// +0.017, which the next frame uses up first.
		StepAccumulator -= DeltaSeconds;
		// No cap: a long frame pays every step it owes. Handlers change the two flags during a step.
		while (StepAccumulator < 0.0f)
		{
			StepOnce();
			// Steps still owed at this point stay in the accumulator as a negative balance and run
			// once the pause is lifted.
			if (!bSimEnabled || bEventPaused)
			{
				break;
			}
		}
	}

	// The two timers run one after the other: the delay does not count while the hold-off is above
	// zero. The save is tested inside the countdown, so it fires once, on the frame that crosses
	// zero; a delay at or below zero means nothing is pending.
	if (AchievementSaveHoldOff > 0.0f)
	{
		AchievementSaveHoldOff -= DeltaSeconds;
	}
	else if (AchievementSaveDelay > 0.0f)
	{
		AchievementSaveDelay -= DeltaSeconds;
		if (AchievementSaveDelay <= 0.0f)
		{
			SaveAchievementProgress();
		}
	}

	PlaySecondFraction += DeltaSeconds;
	// At most one second is moved per call. A 2.5 second frame from 0 adds 1 to TimePlayed and
	// leaves 1.5, which later frames work off.
	if (PlaySecondFraction >= 1.0f)
	{
		PlaySecondFraction -= 1.0f;
		++SavedProfile.TimePlayed;
	}

	if (!ChangedScenarioVariables.empty())
	{
		// Moved out before the handler runs, so variables it changes in turn gather in the emptied
		// member set and are reported on the next tick. The clear is needed because a moved-from
		// set has no promised content.
		const TSet<FName> Changed = std::move(ChangedScenarioVariables);
		ChangedScenarioVariables.clear();
		OnScenarioValuesChanged(Changed);
	}
}

void FWGGameModeCore::StepOnce()
{
	// OnGameStateChange raises the request in the middle of a step or command; saving at the start
	// of the next step lets that work finish first. The flag is cleared even when AutosaveRun
	// declines, so a refused save waits for the next state change.
	if (bSaveRequested)
	{
		AutosaveRun();
		bSaveRequested = false;
	}
	StepAccumulator += StepSeconds;
	Simulation->Update(GetLiveClockSeconds());
	// Commands that handlers had to defer during Update take effect here, before another step can
	// begin.
	FlushDeferredSimCommands();
}

uint32 FWGGameModeCore::GetLiveClockSeconds() const
{
	return DateTimeToSeconds2020(GetCommunityGoalEffectiveTime(*Simulation->GetGameDB()));
}

FDateTime FWGGameModeCore::GetFishingTime() const
{
	return UWGGameInstance::GetFishingCurrentTime(GetWorldContext());
}

std::unique_ptr<IWGEventActor> FWGGameModeCore::SpawnEventActor(const FString& AssetPath)
{
	return EventActorClasses.Spawn(AssetPath);
}

void FWGGameModeCore::ShowDebugScreenMessage(const FText& Text, float Seconds)
{
	(void)Text;
	(void)Seconds;
}

void FWGGameModeCore::RecordDebugSave(const FString& SaveText)
{
	(void)SaveText;
}

// The global qualifier on the inner call matters: without it the name would resolve to this
// method, which would call itself without end.
void FWGGameModeCore::SendAutotestEvent(const FString& EventName, int32 Value)
{
	(void)Value;
	::SendAutotestEvent(EventName, false);
}

FOxenCounts FWGGameModeCore::GetOxenCountsThisRun() const
{
	return ScenarioStats::GetOxenCountsThisRun(GetStatsContext());
}

FWagonDamage FWGGameModeCore::GetWagonDamageThisRun() const
{
	return ScenarioStats::GetWagonDamageThisRun(GetStatsContext());
}

// A progress below zero means no model is on its way: OnEventStart sets -1, and the EventWait
// event stores 0 to 1.
void FWGGameModeCore::ReleasePause()
{
	// A model still moving towards its mark keeps the game waiting.
	if (EventModelTravelProgress < 0.0f)
	{
		bEventPaused = false;
	}
}

void FWGGameModeCore::SetEventContinue()
{
	ReleasePause();
}

// With an idle simulation the command runs at once, so the handlers it triggers finish before the
// pause is released. With a busy one the command is deferred and the pause goes first.
void FWGGameModeCore::EndEvent()
{
	FSimDebugCommand Command;
	Command.Type = uint32(ESimDebugCommandType::EndEvent);
	QueueSimDebugCommand(Command);
	ReleasePause();
}

// Saves.

void FWGGameModeCore::AutosaveRun()
{
	const FSimRunState& Run = Simulation->GetRunState();
	if (Run.bNoAutosave || bSaveTextUnread)
	{
		return;
	}
	const EGameState State = Simulation->GetCurrentState();
	// The trail is written in its quiet states with no event waiting, so a loaded run does not
	// resume in the middle of one. A completed run is written whatever is pending.
	const bool bQuietTrail = (State == EGameState::Location || State == EGameState::Travelling ||
	                          State == EGameState::BrokenDown) &&
	                         Run.PendingEvents.empty();
	if (!bQuietTrail && State != EGameState::Complete)
	{
		return;
	}
	FString Text;
	if (!WriteSaveDataJson(*Simulation->GetGameDB(), *Simulation->GetEventDatabase(), Run, SavedProfile, Visuals,
	                       ExtraSaveSections, Text))
	{
		return;
	}
	RecordDebugSave(Text);
	GameSave(Text);
	// A full save already holds the achievements, so a pending achievement save is cancelled and
	// the hold-off starts anew.
	AchievementSaveHoldOff = AchievementSaveHoldOffSeconds;
	AchievementSaveDelay = 0.0f;
}

// Keeps achievements earned at a moment when AutosaveRun would decline, such as inside an event.
// The stored save is read back, the live run's achievement fields are put into it, and it is
// written again with its own position, profile and visuals.
void FWGGameModeCore::SaveAchievementProgress()
{
	const FSimRunState& Live = Simulation->GetRunState();
	if (Live.bNoAutosave || bSaveTextUnread)
	{
		return;
	}
	// LoadGameString is tested on the next line, so this call has to have filled it by the time it
	// returns.
	RequestLoadGameString();
	if (LoadGameString.IsEmpty())
	{
		// Nothing stored yet (an achievement before the run's first save): there is no stored run to merge into,
		// and the next autosave writes the live run with its achievements.
		return;
	}
	const GameDB& Db = *Simulation->GetGameDB();
	const FEventDatabase& Events = *Simulation->GetEventDatabase();
	const std::string Key = FormRunSlotKey(Db, Live);
	FSimRunState Read(Db);
	FSavedProfile Profile;
	FVisuals ReadVisuals;
	FString Sections;
	TArray<FString> SlotKeys;
	// The engine's clock (injectable): a weekly or contract run is judged by the date it is read on.
	const ELoadResult Result = ReadSaveDataJson(LoadGameString, Key, Db, Events, FDateTime::UtcNow(), Read, Profile,
	                                            ReadVisuals, Sections, SlotKeys, AchievementSaveReadFlags);
	// Relies on the order of ELoadResult: values up to OK_Recover_Major are usable reads and those
	// above it are failures. A new value must be placed on the right side.
	if (Result > ELoadResult::OK_Recover_Major)
	{
		UE_LOG(LogWGGameMode, Warning, TEXT("Achievement progress not saved: the stored save reads as %s"),
		       LoadResultName(Result));
		return;
	}
	// Only the achievement bookkeeping of the live run goes into the stored run.
	Read.Achievements = Live.Achievements;
	Read.AchievementsCompletedThisRun = Live.AchievementsCompletedThisRun;
	Read.AchievementProgress = Live.AchievementProgress;
	// A completed achievement must not also count as in progress, so its entry is removed from
	// both progress maps, including the stored per-run one that was not replaced above.
	for (const auto& [Achievement, bIsNew] : Read.Achievements)
	{
		Read.AchievementProgress.erase(Achievement);
		Read.AchievementProgressThisRun.erase(Achievement);
	}
	Read.ObtainedTraits = Live.ObtainedTraits;
	FString Text;
	if (WriteSaveDataJson(Db, Events, Read, Profile, ReadVisuals, Sections, Text))
	{
		GameSave(Text);
	}
	// Also reached when writing the text failed, so a failure waits out the hold-off instead of
	// being repeated at once.
	AchievementSaveHoldOff = AchievementSaveHoldOffSeconds;
	AchievementSaveDelay = 0.0f;
}

// Commands.

void FWGGameModeCore::QueueSimCommand(const FSimCommand& Command)
{
	if (Simulation->IsBusy())
	{
		// The copy shares the command's own payload, so nothing queued points at the caller's memory.
		DeferredCommands.push_back(Command);
		return;
	}
	// Older deferred commands go first so that this one does not overtake them; the second flush
	// applies what handlers queued while it ran.
	FlushDeferredSimCommands();
	Simulation->ExecuteCommand(Command);
	FlushDeferredSimCommands();
}

void FWGGameModeCore::QueueSimDebugCommand(const FSimDebugCommand& Command)
{
	if (Simulation->IsBusy())
	{
		DeferredDebugCommands.push_back(Command);
		return;
	}
	FlushDeferredSimCommands();
	Simulation->ExecuteDebugCommand(Command);
	FlushDeferredSimCommands();
}

void FWGGameModeCore::FlushDeferredSimCommands()
{
	// Repeats because an ordinary command may queue a debug command after the debug pass is over.
	// Within a pass debug commands run first, so order holds inside a list but not between the
	// two.
	while (!DeferredCommands.empty() || !DeferredDebugCommands.empty())
	{
		// Applying a command can append to its queue: the length is re-read and each entry copied out first.
		for (size_t I = 0; I < DeferredDebugCommands.size(); ++I)
		{
			const FSimDebugCommand Command = DeferredDebugCommands[I];
			Simulation->ExecuteDebugCommand(Command);
		}
		DeferredDebugCommands.clear();
		for (size_t I = 0; I < DeferredCommands.size(); ++I)
		{
			const FSimCommand Command = DeferredCommands[I];
			Simulation->ExecuteCommand(Command);
		}
		DeferredCommands.clear();
	}
	// Reached on every flush, even when both lists were empty.
	FinishGravestoneStores(); // Run completion and records.
}

// The leading comma is why GM_EVENT_REST is given a 0 in front of Params: a method without
// parameters still yields a well-formed list.
#define P(Type, Name) , TGameModeEventArg<Type> Name
#define WORD(Field, Value) Command.Field = uint32(Value);
// Packs small values into one word and relies on the field starting at zero: value 3 in byte 1
// adds 0x300.
#define BYTE(Field, Byte, Value) Command.Field |= uint32(uint8(Value)) << (8 * (Byte));
// Stores the bit pattern, not a rounded number: 1.0 becomes 0x3F800000.
#define FLOAT(Field, Value) Command.Field = std::bit_cast<uint32>(float(Value));
#define ONLY_IF(Condition)                                                                                             \
	if (!(Condition))                                                                                                  \
	{                                                                                                                  \
		return;                                                                                                        \
	}
#define GM_COMMAND_CALL_Sim(Name) FSimCommand Command; Command.Type = uint32(ESimCommandType::Name);
#define GM_COMMAND_CALL_Debug(Name) FSimDebugCommand Command; Command.Type = uint32(ESimDebugCommandType::Name);
#define GM_COMMAND_QUEUE_Sim QueueSimCommand(Command)
#define GM_COMMAND_QUEUE_Debug QueueSimDebugCommand(Command)
// Turns a row of GameModeCommandCalls.inc into a method that fills one command and queues it.
// Words expands before the queue call, so an ONLY_IF in it returns with nothing sent.
#define GM_COMMAND_CALL(Call, Params, Kind, CommandType, Words)                                                        \
	void FWGGameModeCore::Call(GM_EVENT_REST(0 Params))                                                                \
	{                                                                                                                  \
		[[maybe_unused]] const FSimRunState& Run = Simulation->GetRunState();                                          \
		GM_COMMAND_CALL_##Kind(CommandType) Words GM_COMMAND_QUEUE_##Kind;                                             \
	}
#include "GameMode/GameModeCommandCalls.inc"
#undef GM_COMMAND_CALL
#undef ONLY_IF
#undef FLOAT
#undef BYTE
#undef WORD
#undef P

void FWGGameModeCore::QueueEvent(FGeneratedEventScript_ID Event)
{
	FSimDebugCommand Queue;
	Queue.Type = uint32(ESimDebugCommandType::QueueEvent);
	Queue.A = uint32(Event.GetIndex());
	QueueSimDebugCommand(Queue);

	const FEventDatabase& Events = *Simulation->GetEventDatabase();
	const uint64 Index = Events.FindEventIndex(uint32(Event.GetIndex()));
	// The range test also covers an index that names no event. An event whose quest is the null
	// quest needs no extra flag, so queuing it was enough.
	if (Index >= Events.Events.size() ||
	    Events.Events[Index].Quest == uint32(Simulation->GetGameDB()->GlobalNulls.Quest))
	{
		return;
	}
	// A quest's event needs the quest debug events on. Queued right behind the event, not applied at once: applied
	// directly while the simulation is busy it would be refused and lost.
	FSimDebugCommand Enable;
	Enable.Type = uint32(ESimDebugCommandType::EnableDebugFlags);
	Enable.A = 1;
	QueueSimDebugCommand(Enable);
}

// The text up to the first space is the name, so "Storm now" looks up "Storm"; without a space the
// whole text is used. An unknown name queues nothing.
void FWGGameModeCore::QueueEventFromString(const FString& Event)
{
	const std::string_view Text = Event.View();
	const std::string Name(Text.substr(0, Text.find(' ')));
	uint32 Row = 0;
	if (FindGeneratedEventScriptsRowIndex(*Simulation->GetGameDB(), Name.c_str(), Row))
	{
		QueueEvent(FGeneratedEventScript_ID(int32(Row)));
	}
}

bool FWGGameModeCore::GetEventsAllowed() const { return GetRunState().bEventsAllowed; }
bool FWGGameModeCore::GetTravelEventsAllowed() const { return GetRunState().bTravelEventsAllowed; }
bool FWGGameModeCore::GetDeathsAllowed() const { return GetRunState().bDeathsAllowed; }
bool FWGGameModeCore::GetBreakdownsAllowed() const { return GetRunState().bBreakdownsAllowed; }
bool FWGGameModeCore::GetWagonDamageAllowed() const { return GetRunState().bWagonDamageAllowed; }
EHuntingType FWGGameModeCore::GetOverrideHunting() const { return EHuntingType(GetRunState().HuntingOverride); }

// Accessors.

int32 FWGGameModeCore::GetSimRandomSeed() const
{
	return int32(GetRunState().RunSeed);
}

EGameState FWGGameModeCore::GetGameState() const
{
	return EGameState(GetRunState().GameState);
}

EBreakDown FWGGameModeCore::GetBreakDownState() const
{
	return EBreakDown(GetRunState().BrokenDown.State);
}

float FWGGameModeCore::GetSimTravelScale() const
{
	return GetRunState().TravelTimeScale;
}

// The order of the tests decides which reason is given: winter comes before a lost party, then an
// unfinished scenario, then a missed contract score. A party lost on the day winter arrives
// reports FailureWinter.
ECompleteState FWGGameModeCore::GetCompleteState() const
{
	const FSimRunState& Run = GetRunState();
	if (EGameState(Run.GameState) != EGameState::Complete)
	{
		return ECompleteState::NotComplete;
	}
	if (DaysUntilWinter(*Simulation->GetGameDB(), Run.DateTime, Run.ContractConfig, nullptr) == 0)
	{
		return ECompleteState::FailureWinter;
	}
	if (Run.IsPartyLost())
	{
		// The latest loss decides: after three deaths, a last member who walks away gives
		// FailureAbandon, because PartyAbandon clears the flag.
		return bLastLossWasDeath ? ECompleteState::FailureDeath : ECompleteState::FailureAbandon;
	}
	if (Run.Status != EScenarioStatus::Finished)
	{
		return ECompleteState::FailureScenario;
	}
	const GameDB& Db = *Simulation->GetGameDB();
	// The ID is checked before it indexes the table. A total equal to RequiredScore counts as
	// success.
	if (Run.ContractConfig.IsActive() && Run.ContractConfig.ID < Db.Contracts.size() &&
	    GetRunScoreTotal() < Db.Contracts[Run.ContractConfig.ID].RequiredScore)
	{
		return ECompleteState::FailureTargetScore;
	}
	return ECompleteState::Success;
}
