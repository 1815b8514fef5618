// The dispatcher: every simulation event becomes the game mode's records and the content's events. Codes that only
// raise an event from their words are rows of GameModeDispatchRows.inc; the rest are here.

#include "GameMode/GameModeCore.h"

#include "Events/EventDatabase.h"
#include "Events/EventJourneyNodeRecords.h"
#include "Events/EventNodeRecords.h"
#include "GameDB/DatabaseAccess.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "GameInstance/WGGameInstance.h"
#include "LiveContent/FishingSchedules.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimEventFlow.h"
#include "Simulation/SimEventRecords.h"
#include "Simulation/Simulation.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace
{
	using E = ESimEventType;

	/** One payload word on its way to a parameter of any of the content's types. */
	struct FEventWord
	{
		uint32 Bits = 0;
		bool bFloat = false;

		// The parameter type of the called method picks the conversion, so a dispatch row can pass
		// words without casts. Floats are reinterpreted, because a numeric cast of 0x3F800000
		// would give 1065353216 instead of 1.0. A bool is true for anything but zero, enums and
		// integers are cast, and other types, such as the ID types, are built from an int32.
		template <typename T>
		operator T() const
		{
			if constexpr (std::is_same_v<T, float>)
			{
				return std::bit_cast<float>(Bits);
			}
			else if constexpr (std::is_same_v<T, bool>)
			{
				return Bits != 0;
			}
			else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
			{
				return T(Bits);
			}
			else
			{
				return T(int32(Bits));
			}
		}
	};

	const std::string& EmptyString()
	{
		// Static so that GetEventString can return a reference that outlives the call.
		static const std::string Empty;
		return Empty;
	}

	FName ToName(const std::string& Text)
	{
		// Empty text becomes the default name, so a later IsNone test recognises it.
		return Text.empty() ? FName() : FName(Text.c_str());
	}

	// The events tested with this carry an instance pointer in their first two words, which is why
	// their own data begins at word 2. Zero means there is no instance to format text with.
	bool IsNull(const FSimEvent& Event)
	{
		return Event.Get64() == 0;
	}
}

// Accepts a letter or underscore followed by letters, digits or underscores: "Start_2" passes,
// while "2Start", "a-b" and empty text fail. The uint8 casts are needed because the character
// tests are undefined for negative char values.
bool IsEventActorFunctionName(std::string_view Name)
{
	if (Name.empty() || !(std::isalpha(uint8(Name[0])) || Name[0] == '_'))
	{
		return false;
	}
	return std::all_of(Name.begin(), Name.end(), [](char C) { return std::isalnum(uint8(C)) || C == '_'; });
}

// An index past the table falls back to entry 0, and an empty table to a static empty string, so
// the returned reference can be used in every case.
const std::string& FWGGameModeCore::GetEventString(uint32 Index) const
{
	const std::vector<std::string>& Strings = Simulation->GetEventDatabase()->Strings;
	if (Index < Strings.size())
	{
		return Strings[Index];
	}
	return Strings.empty() ? EmptyString() : Strings[0];
}

FName FWGGameModeCore::GetEventStringName(uint32 Index) const
{
	return ToName(GetEventString(Index));
}

EGameState FWGGameModeCore::GetOriginState() const
{
	return EGameState(GetRunState().StateToResume);
}

// Prefers the instance that the event flow is running a node for, and falls back to the
// simulation's own event instance. It is returned as mutable because BuildFormattedText is given
// it that way.
FEventInstance& FWGGameModeCore::GetCurrentNodeInstance() const
{
	const FSimFlowStateEvent* Flow = Simulation->GetEventFlowState();
	FEventInstance* Running = Flow ? Flow->GetNodeInstance() : nullptr;
	return Running ? *Running : Simulation->GetEventInstance();
}

// Returns the node only if the simulation is in an event and the current node has the requested
// type. Callers rely on this before Get, which reads the node's data as one particular record, so
// the type asked for must match the record read.
const FEventNode* FWGGameModeCore::GetCurrentNode(uint32 NodeType) const
{
	if (Simulation->GetCurrentState() != EGameState::Event)
	{
		return nullptr;
	}
	const FEventInstance& Instance = GetCurrentNodeInstance();
	const std::vector<FEventNode>& Nodes = Simulation->GetEventDatabase()->Nodes;
	// Index 0 stands for no current node, so it is refused along with indexes past the table.
	if (Instance.CurrentNode == 0 || Instance.CurrentNode >= Nodes.size() ||
	    Nodes[Instance.CurrentNode].Type != NodeType)
	{
		return nullptr;
	}
	return &Nodes[Instance.CurrentNode];
}

// The state is stored before the callback, so a listener reads the new value. Code that assigns
// EventVisualState directly changes it without telling anyone.
void FWGGameModeCore::SetVisualState(EEventVisualState State)
{
	EventVisualState = State;
	GameCallback(ECallbackTypes::EventVisualState);
}

// Calls back for the characters picked by Mask: bits 0 to 3 are party members and bits from 4 up
// are the event's NPCs. Mask 0x21 visits party member 0 and NPC 1.
template <typename FCall>
void FWGGameModeCore::ForEachCharacter(uint32 Mask, bool bFirstOnly, bool bWaitFlag, FCall Call)
{
	// With first only, the wait goes to the first character called and the game mode waits just before that call.
	bool bFirst = true;
	const auto Visit = [&](int32 Index, bool bIsNPC) {
		// Without first-only, every selected character gets the wait flag and the pause is set
		// again before each call.
		const bool bWait = bWaitFlag && (!bFirstOnly || bFirst);
		if (bWait)
		{
			bEventPaused = true;
		}
		bFirst = false;
		Call(Index, bIsNPC, bWait);
	};
	// The lengths are re-read after every call: a handler may add characters.
	for (size_t J = 0; J < Visuals.Characters.size() && J < 4; ++J)
	{
		if (Mask & (1u << J))
		{
			Visit(int32(J), false);
		}
	}
	for (size_t J = 0; J < EventNPCVisuals.size(); ++J)
	{
		// The remainder keeps the shift below 32, where it would be undefined. From NPC 28 on the
		// bits wrap round, so NPC 28 shares bit 0 with party member 0.
		if (Mask & (1u << ((J + 4) % 32)))
		{
			Visit(int32(J), true);
		}
	}
}

// Takes an event through up to four stages. The live-content stage runs first and does not consume
// it, so the visual state is settled before the handlers below run. A table row then ends the
// matter; what is left goes to the switch, and codes unknown to it go on to OnSceneControl.
void FWGGameModeCore::DispatchSimEvents(const FSimEvent& Event)
{
	DispatchLiveContentEvents(Event);
	if (DispatchTableRow(Event))
	{
		return;
	}
	const GameDB& Db = *Simulation->GetGameDB();
	switch (Event.GetType())
	{
	case E::GameStateChange:
		OnGameStateChange(Event);
		break;
	case E::EventStart:
		OnEventStart(Event);
		break;
	case E::EventEnd:
		OnEventEnd();
		break;
	case E::CallScript:
		// The general callback comes before the event's own actor is called with the same script.
		GameCallback(ECallbackTypes::CallScript);
		CallEventActor(FString(GetEventString(Event.GetU32(0))));
		break;
	case E::AddXP:
		// The total is raised first, so AddXP receives the gain and the new sum: 25 on top of 100
		// passes 25 and 125.
		SavedProfile.XP += Event.GetU32(0);
		AddXP(Event.GetI32(0), int32(SavedProfile.XP));
		break;
	case E::StatUpdate:
		OnStatUpdate(Event);
		break;
	case E::StatusEffectUpdate:
	{
		const uint32 Member = Event.GetU32(0);
		const uint32 Effect = Event.GetU32(2);
		const std::vector<FPartyMember>& Party = GetRunState().Characters;
		// Whether the effect is on is read from the live run, not from the event. An unknown
		// member or effect counts as off instead of indexing past the arrays.
		const bool bEnabled = Member < Party.size() && Effect < Party[Member].StatusEffects.size() &&
		                      Party[Member].StatusEffects[Effect].DaysRemaining > 0.0f;
		// Both day values are rounded up, so an effect with 0.2 left is reported as 1 and not as
		// 0.
		StatusEffectUpdate(int32(Member), Event.GetI32(1), FStatusEffect_ID(int32(Effect)), bEnabled,
		                   int32(std::ceil(Event.GetFloat(3))), int32(std::ceil(Event.GetFloat(4))));
		break;
	}
	case E::InventoryUpdate:
		// During a crossing the changes are also summed per item for the failure record: losing 3
		// and regaining 1 is kept as -2. The normal update still goes out.
		if (bRiverCrossingActive)
		{
			RiverCrossingChanges.Changes.Items[FItem_ID(Event.GetI32(0))] += Event.GetI32(1);
		}
		InventoryUpdate({FItem_ID(Event.GetI32(0)), Event.GetI32(1)});
		break;
	case E::FoodConsumed:
		SavedProfile.FoodConsumed += Event.GetU32(0);
		break;
	case E::MoneySpent:
		SavedProfile.MoneySpent += Event.GetU32(0);
		break;
	case E::PartyAbandon:
		// Makes GetCompleteState report an abandoned party if this turns out to be the last loss.
		bLastLossWasDeath = false;
		PartyAbandon(Event.GetI32(1), EAbandonReasons(Event.GetByte(0)));
		break;
	case E::DisplayPage:
		// Paused before the callback, so a listener that releases the pause at once is not
		// overridden. The other pausing cases keep the same order.
		bEventPaused = true;
		GameCallback(ECallbackTypes::DisplayPage);
		break;
	case E::SelectRoute:
		OnRandomSelection(Event, false);
		break;
	case E::SelectWaypoint:
		OnRandomSelection(Event, true);
		break;
	case E::PlaceInventoryCheck:
		// In auto play the unpacked items are discarded by command, so the loop goes on without a
		// pause that someone would have to end.
		if (IsAutoPlayEnabled())
		{
			FSimCommand Discard;
			Discard.Type = uint32(ESimCommandType::DiscardUnpackedInventory);
			QueueSimCommand(Discard);
		}
		else
		{
			bEventPaused = true;
			PlaceInventoryCheck(Event.GetFlag(0));
		}
		break;
	case E::EventWait:
		// Reacts only to a wait node of type 0 while the scene is moving to its model; other waits
		// pass without a pause here.
		if (const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::Wait));
		    Node && Node->Get<FWaitNode>().Type == 0 && EventVisualState == EEventVisualState::MovingToModel)
		{
			// The event gives a percentage: 45 becomes 0.45, and 150 is capped at 1. A negative
			// value is ignored, because a progress below zero means that no model is travelling
			// and ReleasePause depends on that.
			const float Progress = std::min(float(Event.GetI32(0)) / 100.0f, 1.0f);
			if (Progress >= 0.0f)
			{
				EventModelTravelProgress = Progress;
				bEventPaused = true;
				GameCallback(ECallbackTypes::EventWait);
			}
		}
		break;
	case E::SetCamera:
		OnSetCamera(Event);
		break;
	case E::ShowSpeechBubble:
		OnSpeechBubble(Event);
		break;
	case E::OnSkillCheckResult:
		OnSkillCheckResult({Event.GetFlag(0), EStats(Event.GetByte(1)), Event.GetI32(2)});
		break;
	case E::OnUnlockScenario:
		OnScenarioUnlock(Event);
		break;
	case E::SetScenarioScore:
		Visuals.ScenarioScore = Event.GetI32(0);
		break;
	case E::UISoundAction:
		UWGGameInstance::StartAumbraUIAction(EAumbraActions_UI(Event.GetByte(0)), GetWorldContext());
		break;
	case E::SfxSoundAction:
		UWGGameInstance::StartAumbraSfxAction(EAumbraActions_Sfx(Event.GetByte(0)), GetWorldContext());
		break;
	case E::MusicSoundAction:
		UWGGameInstance::StartAumbraMusicAction(EAumbraActions_Music(Event.GetByte(0)), GetWorldContext());
		break;
	case E::FoleySoundAction:
		UWGGameInstance::StartAumbraFoleyAction(EAumbraActions_Foley(Event.GetByte(0)), GetWorldContext());
		// The gunshot sound doubles as the signal for traits that depend on shooting, so leaving
		// out the sound event would also skip the traits.
		if (Event.GetU32(0) == uint32(EAumbraActions_Foley::Play_WG_FOL_Gun_Shot))
		{
			TryApplyTraitsAfterGunshot();
		}
		break;
	case E::AmbientSoundAction:
		UWGGameInstance::StartAumbraAmbientAction(EAumbraActions_Ambient(Event.GetByte(0)), GetWorldContext());
		break;
	case E::GuidebookAchievementCompleted:
		GuidebookAchievementCompleted(FGuidebookAchievement_ID(Event.GetI32(0)));
		// Clearing the hold-off lets a guidebook completion be stored half a second later even
		// right after a save; the unlock case below leaves the hold-off standing and waits for it.
		// Another event within the delay restarts it, so a burst ends in one save.
		AchievementSaveHoldOff = 0.0f;
		AchievementSaveDelay = 0.5f;
		break;
	case E::AchievementUnlocked:
		AchievementSaveDelay = 0.5f;
		break;
	case E::RouteChallengeAttempted:
		++Visuals.CurrentLeg.RouteChallengesAttempted;
		break;
	case E::RouteChallengeStatusUpdate:
		OnRouteChallengeStatus(Event);
		break;
	case E::RouteChallengesRewarded:
		// The profile keeps the lifetime count and the leg its own; both are updated before the
		// notification below.
		SavedProfile.RouteChallengesCompleted += Event.GetU32(0);
		Visuals.CurrentLeg.RouteChallengesComplete += Event.GetI32(0);
		RouteChallengesRewarded();
		break;
	case E::DebugScreenMessage:
		OnDebugScreenMessage(Event);
		break;
	case E::RaftBegin:
		bEventPaused = true;
		// Stored before the callback, which carries no data of its own.
		RaftRow = Event.GetU32(0);
		GameCallback(ECallbackTypes::RaftBegin);
		break;
	case E::StartHuntingMinigame:
		OnHuntingStart(Event);
		break;
	case E::HuntingRunStats:
		++Visuals.CurrentRunStats.HuntingStats.TimesRun;
		Visuals.CurrentRunStats.HuntingStats.FoodCollected += Event.GetI32(0);
		Visuals.CurrentRunStats.HuntingStats.PeltsCollected += Event.GetI32(1);
		break;
	case E::StartFishingMinigame:
		OnFishingStart(Event);
		break;
	case E::FishingRunStats:
		++Visuals.CurrentRunStats.FishingStats.TimesRun;
		Visuals.CurrentRunStats.FishingStats.FoodCollected += Event.GetI32(0);
		break;
	case E::SetWeatherConfig:
	{
		// A row index past the table becomes null, which leads to an empty name below and keeps
		// the exposure check from running.
		const WeatherProfilesRow* Weather = Event.GetU32(0) < Db.WeatherProfiles.size() ? &Db.WeatherProfiles[Event.GetU32(0)] : nullptr;
		const WeatherProfilesRow* Previous = Event.GetU32(1) < Db.WeatherProfiles.size() ? &Db.WeatherProfiles[Event.GetU32(1)] : nullptr;
		SetWeatherConfig(Weather ? ToName(Weather->Name) : FName(), Event.GetFloat(3));
		// Only a turn from normal to bad weather, with the event's flag set, exposes the slots;
		// going from one bad profile to another does not.
		if (Event.GetFlag(2) && Weather && Previous &&
		    Previous->WeatherCondition == int32(EWeatherCondition::Normal) &&
		    Weather->WeatherCondition == int32(EWeatherCondition::Bad))
		{
			FSimDebugCommand Expose;
			Expose.Type = uint32(ESimDebugCommandType::SwitchExposeToDamagedSlots);
			QueueSimDebugCommand(Expose);
		}
		break;
	}
	case E::SetSkyConfig:
		SetSkyConfig(Event.GetU32(0) < Db.SkyProfiles.size() ? ToName(Db.SkyProfiles[Event.GetU32(0)].Name) : FName(),
		             Event.GetFloat(1));
		break;
	case E::RiverTravelTypeSelected:
		RiverTravelType = ERiverTravelType(Event.GetByte(0));
		break;
	case E::RiverFordBegin:
	// Fording and caulking share one change record, so both open it in the same way.
	case E::RiverCaulkBegin:
		OnCrossingStart();
		break;
	case E::OnRiverCrossFailed:
		OnCrossingFailed();
		break;
	case E::OnlineGravestoneShown:
		// An id of zero means there is nothing to remember.
		if (const int64 RecordId = int64(Event.Get64()))
		{
			SavedProfile.RecentOnlineGravestones.push_back(RecordId);
			// Keeps the newest ids: with a limit of 3, a fourth pushes out the oldest. A negative
			// limit counts as 0, which removes the id just added.
			if (SavedProfile.RecentOnlineGravestones.size() > size_t(std::max(Db.GlobalGravestones.MaxOnlineGravestones, 0)))
			{
				SavedProfile.RecentOnlineGravestones.pop_front();
			}
		}
		break;
	case E::GravestoneConsumed:
	{
		const uint32 Index = Event.GetU32(1);
		// The flag tells which list the index belongs to. Erasing shifts the later epitaphs down
		// by one, so an index is good only for the list as it stands now.
		if (GetRunState().bGravestoneShownOnline)
		{
			if (Index < Visuals.OnlineGravestoneEpitaphs.size())
			{
				Visuals.OnlineGravestoneEpitaphs.erase(Visuals.OnlineGravestoneEpitaphs.begin() + Index);
			}
		}
		else if (Index < SavedProfile.GravestoneEpitaphs.size())
		{
			SavedProfile.GravestoneEpitaphs.erase(SavedProfile.GravestoneEpitaphs.begin() + Index);
		}
		break;
	}
	case E::TryApplyTraitAfterSkillCheck:
		TryApplyTraitAfterSkillCheck(EStats(Event.GetByte(0)), Event.GetI32(1), Event.GetFlag(2));
		TryApplyTraitModifierAfterSkillCheck(EStats(Event.GetByte(0)), Event.GetI32(1), Event.GetFlag(2));
		break;
	case E::ApplyNewTrait:
		ApplyNewTrait(Event.GetI32(1), ETraits(Event.GetByte(0)));
		ShowSetTraitUIMessage(Event.GetI32(1), ETraits(Event.GetByte(0)));
		break;
	default:
		OnSceneControl(Event);
		break;
	}
}

// Builds a switch from the rows file: here GM_ROW becomes a case and GM_LIVE_ROW expands to
// nothing, and DispatchLiveContentEvents includes the same file with the roles swapped. Returns
// true when a row took the event.
bool FWGGameModeCore::DispatchTableRow(const FSimEvent& Event)
{
// These argument macros stay defined past this method, because the second include of the rows file
// needs them; they are undefined after it. The two methods must therefore keep their order.
#define U32(W) FEventWord{Event.GetU32(W)}
#define I32(W) FEventWord{Event.GetU32(W)}
#define F32(W) FEventWord{Event.GetU32(W), true}
#define LOW(W) FEventWord{Event.GetByte(W)}
#define ARG(Value) Value
#define GM_LIVE_ROW(Code, Name, ...)
#define GM_ROW(Code, Name, ...)                                                                                        \
	case Code:                                                                                                         \
		Name(__VA_ARGS__);                                                                                             \
		return true;
	switch (Event.Code)
	{
#include "GameMode/GameModeDispatchRows.inc"
	default:
		return false;
	}
#undef GM_ROW
#undef GM_LIVE_ROW
}

// Works out how the wagon should appear during an event from the events passing through, and
// handles the rows marked live. Outside the Event state it does nothing. Events that began from a
// breakdown keep the wagon stopped, hence the repeated bFromBrokenDown tests.
void FWGGameModeCore::DispatchLiveContentEvents(const FSimEvent& Event)
{
	if (Simulation->GetCurrentState() != EGameState::Event)
	{
		return;
	}
	const EGameState Origin = GetOriginState();
	const bool bFromBrokenDown = Origin == EGameState::BrokenDown;
	switch (Event.GetType())
	{
	case E::GameStateChange:
		if (EGameState(Event.GetByte(1)) == EGameState::Event)
		{
			// Starts undecided and without a callback; the first telling event below settles it.
			// Coming from LocationPre the approach is announced at once, while a breakdown is
			// recorded as stopped without an announcement.
			EventVisualState = EEventVisualState::Unknown;
			if (Origin == EGameState::LocationPre)
			{
				SetVisualState(EEventVisualState::MovingToModel);
			}
			else if (bFromBrokenDown)
			{
				EventVisualState = EEventVisualState::Stopped;
			}
		}
		return;
	case E::BreakDownChanged:
		// A breakdown in the middle of an event stops the wagon, unless the event itself came from
		// one or the wagon already stands; the second test avoids a repeated callback.
		if (Event.GetByte(1) != uint8(EBreakDown::None) && !bFromBrokenDown &&
		    EventVisualState != EEventVisualState::Stopped)
		{
			SetVisualState(EEventVisualState::Stopped);
		}
		return;
	case E::AddNPCModel:
	{
		const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::AddEventNPC));
		// An NPC added without a model gives the wagon nothing to approach, so only a spawning
		// node falls through to the AddProp handling.
		if (!Node || !Node->Get<FAddEventNPCNode>().SpawnModel)
		{
			return;
		}
		[[fallthrough]];
	}
	case E::AddProp:
		if (!bFromBrokenDown && EventVisualState != EEventVisualState::MovingToModel)
		{
			SetVisualState(EEventVisualState::MovingToModel);
		}
		return;
	case E::EventModelMovement:
		if (const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::SetVisualState)); Node && !bFromBrokenDown)
		{
			const uint32 Mode = Node->Get<FSetVisualStateNode>().Type;
			// Mode 0 stops the wagon and mode 1 keeps it moving. Mode 2 keeps it moving only while
			// bApproachNotBegun is set.
			if (Mode == 0 && EventVisualState != EEventVisualState::Stopped)
			{
				SetVisualState(EEventVisualState::Stopped);
			}
			else if ((Mode == 1 || (Mode == 2 && GetRunState().bApproachNotBegun)) &&
			         EventVisualState != EEventVisualState::MovingLoop)
			{
				SetVisualState(EEventVisualState::MovingLoop);
			}
		}
		return;
	case E::SetCamera:
		// A camera change that does not wait says nothing about the wagon; one that waits falls
		// through and counts with the actions below.
		if (const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::SetCamera));
		    !Node || !Node->Get<FSetCameraNode>().Wait)
		{
			return;
		}
		[[fallthrough]];
	case E::CallScript:
	case E::MenuSelect:
	case E::DisplayPage:
	case E::SelectRoute:
	case E::SelectWaypoint:
	case E::SetCharacterAnimation:
	case E::SetCharacterMove:
	case E::SetCharacterGroupMove:
	case E::EventWait:
	case E::ShowSpeechBubble:
		// The first action that needs a standing scene settles an undecided state as stopped. A
		// state that is already decided is left alone.
		if (EventVisualState == EEventVisualState::Unknown && !bFromBrokenDown)
		{
			SetVisualState(EEventVisualState::Stopped);
		}
		return;
	case E::SpawnDroppedItemVisual:
		if (const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::SpawnDroppedItemVisual)))
		{
			const FSpawnDroppedItemVisualNode Record = Node->Get<FSpawnDroppedItemVisualNode>();
			SpawnDroppedItemVisual(FItem_ID(int32(Record.Item)), GetEventStringName(Record.Position));
		}
		return;
	case E::DiscoveredNewCryptid:
		SavedProfile.UnviewedContent.Cryptids.insert(FCryptid_ID(Event.GetI32(0)));
		DiscoveredNewCryptid(FCryptid_ID(Event.GetI32(0)));
		return;
	case E::ScenarioVariableChanged:
		// Collected in a set and reported by Tick, so a variable that changes several times
		// between two ticks is announced once.
		if (Event.GetU32(0) < ScenarioVariableNames.size())
		{
			ChangedScenarioVariables.insert(ScenarioVariableNames[Event.GetU32(0)]);
		}
		return;
	default:
		break;
	}
#define GM_ROW(Code, Name, ...)
#define GM_LIVE_ROW(Code, Name, ...)                                                                                   \
	case Code:                                                                                                         \
		Name(__VA_ARGS__);                                                                                             \
		return;
	// Second use of the rows file, now expanding the live rows only; an ordinary row is left for
	// DispatchTableRow.
	switch (Event.Code)
	{
#include "GameMode/GameModeDispatchRows.inc"
	default:
		return;
	}
#undef GM_ROW
#undef GM_LIVE_ROW
#undef ARG
#undef LOW
#undef F32
#undef I32
#undef U32
}

void FWGGameModeCore::OnGameStateChange(const FSimEvent& Event)
{
	const EGameState Old = EGameState(Event.GetByte(0));
	const EGameState New = EGameState(Event.GetByte(1));
	// The actor lives as long as the event state: OnEventEnd can still call it, and it is
	// destroyed here when the state is left.
	if (Old == EGameState::Event)
	{
		EventActor.reset();
		RiverTravelType = ERiverTravelType::None;
		// A crossing that succeeds posts no failure: its record ends with the event, so later changes stay out of
		// the next failure screen.
		bRiverCrossingActive = false;
	}
	if (Old == EGameState::LocationPre)
	{
		// Recorded on leaving LocationPre, before the camera work and the final notification.
		RecordLegProgress();
	}
	// Works out the camera that belongs to the state; the code below moves only if it differs from
	// the current one, so changes between states sharing a camera cause no movement.
	UpdateStateCameraName();
	if (StateCameraName != CameraName)
	{
		const GameDB& Db = *Simulation->GetGameDB();
		// With no camera set yet there is nothing to blend from, so the first one is taken in zero
		// time.
		const float Duration = CameraName.IsNone() ? 0.0f : Db.GlobalCameras.TravelLerpTime;
		SetCamera(StateCameraName, EEasingTypes(Db.GlobalCameras.TravelLearpEasing), Duration, false);
		CameraName = StateCameraName;
	}
	if (New == EGameState::LocationPost)
	{
		SendAutotestEvent("LocationComplete", 0);
	}
	if (New == EGameState::Complete)
	{
		// Records and achievements come before AutosaveRun, so that the stored run includes them.
		// The save is made directly here and does not wait for another step.
		RecordRunCompletion();
		SendAutotestEvent("ScenarioComplete", 0);
		RecordCompletionAchievements(); // Run completion and records.
		AutosaveRun();
	}
	if (New == EGameState::Location || New == EGameState::Travelling || New == EGameState::BrokenDown)
	{
		// Only a request: the state change is still being handled, and StepOnce writes the save at
		// the start of the next step.
		bSaveRequested = true;
	}
	if (New == EGameState::Location)
	{
		RouteChallengeTexts.clear();
	}
	// Sent last, so listeners find the camera, records and save request already up to date.
	GameStateChange(Old, New);
}

void FWGGameModeCore::OnEventStart(const FSimEvent& Event)
{
	(void)Event;
	const FEventDatabase& Events = *Simulation->GetEventDatabase();
	const FEventInstance& Instance = Simulation->GetEventInstance();
	// An event index past the table spawns nothing, and neither does a script name of 0.
	// EventActor is not touched in those cases.
	if (Instance.EventIndex < Events.Events.size())
	{
		if (const uint32 Script = Events.Events[Instance.EventIndex].VisualScriptName)
		{
			EventActor = SpawnEventActor(MakeEventScriptAssetPath(GetEventString(Script).c_str()));
		}
	}
	EventNPCVisuals.clear();
	// Marks that no model is travelling, so that ReleasePause can lift a pause during this event.
	EventModelTravelProgress = -1.0f;
	// Events with this request mark enter a list of the latest three, newest first: A, B, C
	// becomes D, A, B when D starts.
	if (Instance.Request.QueuedByNode == 1)
	{
		TArray<FGeneratedEventScript_ID>& Recent = Visuals.CurrentRunStats.RecentEvents;
		Recent.insert(Recent.begin(), FGeneratedEventScript_ID(int32(Instance.Request.EventId)));
		if (Recent.size() > 3)
		{
			Recent.resize(3);
		}
	}
	// The listeners are told before the actor, which by now has been spawned and finds the NPC
	// list empty.
	GameCallback(ECallbackTypes::EventStart);
	CallEventActor("EventStart");
}

void FWGGameModeCore::OnEventEnd()
{
	GameCallback(ECallbackTypes::EventEnd);
	CallEventActor("EventEnd");
}

void FWGGameModeCore::CallEventActor(const FString& Command)
{
	if (!EventActor)
	{
		return;
	}
	// Event data names the function: only a plain name, looked up in the actor's own script class, is called; the
	// rest of the line and anything that is not a name never reaches the engine's console.
	const std::string_view Line = Command.View();
	const std::string_view Name = Line.substr(0, Line.find(' '));
	// Paused before the call, so that the called function can release the pause itself; setting it
	// afterwards would undo that. If nothing was called, the pause is taken back, as no one would
	// be left to end it.
	bEventPaused = true;
	if (!IsEventActorFunctionName(Name) || !EventActor->CallFunction(FString(Name)))
	{
		bEventPaused = false;
	}
}

void FWGGameModeCore::OnStatUpdate(const FSimEvent& Event)
{
	const GameDB& Db = *Simulation->GetGameDB();
	const uint32 Character = Event.GetU32(0);
	const uint32 Stat = Event.GetU32(1);
	const int32 OldValue = Event.GetI32(3);
	const int32 NewValue = Event.GetI32(4);
	const uint32 ChangeType = Event.GetU32(5);
	// The test on the old value counts a death once: an update from 0 to 0 on a dead member
	// changes nothing here.
	if (Stat == uint32(EStats::Health) && NewValue == 0 && OldValue != 0)
	{
		LastCharacterToDie = int32(Character);
		bLastLossWasDeath = true;
		if (Character < Visuals.Characters.size())
		{
			Visuals.Characters[Character].DeathStatChange = FStatChangeType_ID(int32(ChangeType));
		}
		++SavedProfile.DeathCount;
		if (ChangeType == uint32(Db.GlobalStatChangeTypes.Dysentery))
		{
			++SavedProfile.DysenteryDeathCount;
		}
	}
	const uint8 bPositive = OldValue < NewValue ? 1 : 0;
	uint32 Row = 0;
	// Looks for a visual made for this type of change, then for one under the null type that
	// serves any change, and at last settles for row 0. An empty table gives no name at all.
	if (!FindStatChangeVisualsRowIndex(Db, ChangeType, Stat, bPositive, Row) &&
	    !FindStatChangeVisualsRowIndex(Db, uint32(Db.GlobalNulls.StatChangeType), Stat, bPositive, Row))
	{
		Row = 0;
	}
	const FName Visual = Row < Db.StatChangeVisuals.size() ? ToName(Db.StatChangeVisuals[Row].VisualLink) : FName();
	const FUpdateStat Change{int32(Character), EStats(Stat), Event.GetFlag(2), OldValue, NewValue, Visual};
	// During a crossing each change is also appended to the failure record, in the order it
	// happened.
	if (bRiverCrossingActive)
	{
		RiverCrossingChanges.Changes.StatUpdates.push_back(Change);
	}
	StatUpdate(Change);
}

void FWGGameModeCore::OnSpeechBubble(const FSimEvent& Event)
{
	if (IsNull(Event))
	{
		return;
	}
	// Formatting takes a mutable instance while the event offers a const one, so the text may be
	// built against the running event itself and not a copy.
	FEventInstance* Instance = const_cast<FEventInstance*>(Event.GetInstance());
	SpeechBubbleData.DisplayText = BuildFormattedText(Event.GetU32(2), *Instance);
	SpeechBubbleData.Type = ESpeechBubbleActorType(Event.GetByte(3));
	SpeechBubbleData.Style = ESpeechBubbleStyles(Event.GetByte(4));
	SpeechBubbleData.Duration = Event.GetFloat(5);
	SpeechBubbleData.Channel = FString(GetEventString(Event.GetU32(6)));
	// Word 7 packs three flags, told apart by the second argument.
	SpeechBubbleData.bQueue = Event.GetFlag(7, 0);
	SpeechBubbleData.bAnimateTalk = Event.GetFlag(7, 1);
	SpeechBubbleData.bCharacterFacing = Event.GetFlag(7, 2);
	// The callback carries no data, so SpeechBubbleData must be complete before it is sent.
	GameCallback(ECallbackTypes::ShowSpeechBubble);
}

void FWGGameModeCore::OnScenarioUnlock(const FSimEvent& Event)
{
	const GameDB& Db = *Simulation->GetGameDB();
	const uint32 Scenario = Event.GetU32(0);
	SavedProfile.UnviewedContent.Scenarios.insert(FScenario_ID(int32(Scenario)));
	if (Scenario < Db.Scenarios.size())
	{
		const int32 Type = Db.Scenarios[Scenario].Type;
		const bool bHidden = Type >= 0 && size_t(Type) < Db.ScenarioTypes.size() && Db.ScenarioTypes[Type].IsHidden;
		if (!bHidden)
		{
			// The type gets its own new-content mark only when this is its first open scenario.
			// The loop stops at the first other one of the same type that is unlocked by the
			// database or by the run.
			bool bOtherOpen = false;
			for (size_t Row = 0; Row < Db.Scenarios.size() && !bOtherOpen; ++Row)
			{
				bOtherOpen = Row != Scenario && Db.Scenarios[Row].Type == Type &&
				             (Db.Scenarios[Row].bIsUnlocked || GetRunState().ScenariosUnlocked.count(uint32(Row)) != 0);
			}
			if (!bOtherOpen)
			{
				SavedProfile.UnviewedContent.ScenarioTypeBreadcrumbs.insert(FScenarioType_ID(Type));
			}
		}
	}
	OnUnlockScenario(FScenario_ID(int32(Scenario)), FQuest_ID(Event.GetI32(1)));
}

void FWGGameModeCore::OnRouteChallengeStatus(const FSimEvent& Event)
{
	if (IsNull(Event))
	{
		return;
	}
	FEventInstance& Instance = *const_cast<FEventInstance*>(Event.GetInstance());
	const uint32 Route = Event.GetU32(2);
	const uint32 Challenge = Event.GetU32(3);
	// Stored before the state test, so the text is kept even when no update is shown. Arrival at a
	// location clears it.
	RouteChallengeTexts[Route][Challenge] = BuildFormattedText(Event.GetU32(6), Instance).Text;
	const EGameState State = Simulation->GetCurrentState();
	if (State != EGameState::LocationPost && State != EGameState::Travelling && State != EGameState::BrokenDown &&
	    State != EGameState::Event)
	{
		return;
	}
	const ERouteChallengeState Status = ERouteChallengeState(Event.GetByte(8));
	// An open challenge shows the text of word 7, a settled one the text of word 6, which is also
	// the one stored above.
	const bool bOpen = Status == ERouteChallengeState::InProgress || Status == ERouteChallengeState::ConditionallyComplete;
	FRouteChallengeInfo Info;
	Info.ChallengeUniqueID = int32(Route + Challenge * uint32(Simulation->GetGameDB()->RouteChallenges.size()));
	Info.ChallengeID = FRouteChallenge_ID(int32(Challenge));
	Info.Description = BuildFormattedText(bOpen ? Event.GetU32(7) : Event.GetU32(6), Instance).Text;
	Info.State = Status;
	Info.RewardCount = Event.GetI32(5);
	Info.RewardItem = FItem_ID(Event.GetI32(4));
	RouteChallengeStatusUpdate(Info);
}

void FWGGameModeCore::OnDebugScreenMessage(const FSimEvent& Event)
{
	if (IsNull(Event))
	{
		return;
	}
	FEventInstance& Instance = *const_cast<FEventInstance*>(Event.GetInstance());
	const FText Text = BuildFormattedText(Event.GetU32(2), Instance).Text;
	// A duration of zero or less shows nothing, though the text has been formatted by then.
	if (Event.GetFloat(3) > 0.0f)
	{
		ShowDebugScreenMessage(Text, Event.GetFloat(3));
	}
}

void FWGGameModeCore::OnRandomSelection(const FSimEvent& Event, bool bWaypoint)
{
	(void)Event;
	const FSimRunState& Run = GetRunState();
	const uint32 Modifier = uint32(bWaypoint ? EContractModifierType::RandomWaypointSelection
	                                         : EContractModifierType::RandomRouteSelection);
	// With the contract modifier the game picks for the player. Without it, or with no options to
	// pick from, control reaches the callback at the end and the player chooses.
	if (Run.ContractConfig.HasModifier(Modifier))
	{
		std::vector<uint32> Options;
		if (bWaypoint)
		{
			for (const FWaypointConnection_ID Option : GetWaypointOptions())
			{
				Options.push_back(uint32(Option.GetIndex()));
			}
		}
		else
		{
			for (const FRoute_ID Option : GetRouteOptions())
			{
				Options.push_back(uint32(Option.GetIndex()));
			}
		}
		if (!Options.empty())
		{
			// A copy of the run's generator: the pick leaves the run's own sequence where it was.
			FSimRandom Copy = Run.Random;
			// The upper bound is inclusive, hence the minus one: three options draw an index from
			// 0 to 2. The emptiness test above keeps the range from becoming 0 to -1.
			const uint32 Picked = Options[size_t(Copy.RandomRange(0, int32(Options.size()) - 1))];
			FSimCommand Command;
			Command.Type = uint32(bWaypoint ? ESimCommandType::SetWaypoint : ESimCommandType::SetRoute);
			Command.A = Picked;
			QueueSimCommand(Command);
			return;
		}
	}
	GameCallback(bWaypoint ? ECallbackTypes::SelectWaypoint : ECallbackTypes::SelectRoute);
}

void FWGGameModeCore::OnCrossingStart()
{
	// From here on OnStatUpdate and the inventory case add to the change record, so the leftovers
	// of an earlier crossing are cleared and the present oxen and damage are kept for comparison.
	bRiverCrossingActive = true;
	RiverCrossingChanges.Changes.Items.clear();
	RiverCrossingChanges.Changes.StatUpdates.clear();
	RiverCrossingChanges.CrossingStart = GetRunState().DateTime.Seconds;
	RiverCrossingChanges.Changes.OldOxen = GetOxenCountsThisRun();
	RiverCrossingChanges.Changes.OldWagonDamage = GetWagonDamageThisRun();
}

void FWGGameModeCore::OnCrossingFailed()
{
	// Closes the record before the totals are read, so nothing raised later is added to it.
	bRiverCrossingActive = false;
	const FSimDate& Now = GetRunState().DateTime;
	// The clock counts seconds within a year, so the difference is signed. A start at 31535000 and
	// an end at 1000 give -31534000; adding the 31536000 seconds of a 365-day year yields 2000.
	int64 Seconds = int64(Now.Seconds) - int64(RiverCrossingChanges.CrossingStart);
	if (Seconds < 0 && Now.Year > 0)
	{
		// The crossing began before New Year: its start is a second of the year before.
		Seconds += int64(SecondsInYear(Now.Year - 1));
	}
	RiverCrossingChanges.Changes.TimePassed = FTimespan(Seconds * ETimespan::TicksPerSecond);
	RiverCrossingChanges.Changes.NewOxen = GetOxenCountsThisRun();
	RiverCrossingChanges.Changes.NewWagonDamage = GetWagonDamageThisRun();
	// Handed over as a copy, so a crossing started later does not change what the handler
	// received.
	const FSimChangeRecord Copy = RiverCrossingChanges.Changes;
	OnRiverCrossFailed(Copy);
}

void FWGGameModeCore::OnHuntingStart(const FSimEvent& Event)
{
	const GameDB& Db = *Simulation->GetGameDB();
	const FSimRunState& Run = GetRunState();
	bEventPaused = true;
	FWGHuntingMinigameConfig Config;
	Config.PrimaryAnimalType = FHuntingAnimal_ID(Event.GetI32(0));
	Config.PrimaryAnimalSpawnRate = FHuntingSpawningSetting_ID(Event.GetI32(1));
	Config.SecondaryAnimalSpawnRate = FHuntingSpawningSetting_ID(Event.GetI32(2));
	// The seed comes from a copy of the run's generator, so the hunt does not disturb the run's
	// own sequence. Two hunts with no draw between them would get the same seed.
	FSimRandom Copy = Run.Random;
	Config.RandSeed = int32(Copy.Next());
	const uint32 Hunter = Event.GetU32(8);
	Config.HunterPartyMemberIndex = int32(Hunter);
	// The stat is rounded up, so 3.2 becomes 4. A hunter index outside the party gives 0.
	Config.ShootingStat = Hunter < Run.Characters.size()
	                          ? int32(std::ceil(Run.Characters[Hunter].GetStatValue(Db, uint32(EStats::Shooting)).Value))
	                          : 0;
	Config.AmmoCount = Simulation->GetHuntingAmmoCount(5);
	const RoutesRow* Route = Run.RoutePath < Db.Routes.size() ? &Db.Routes[Run.RoutePath] : nullptr;
	// The event's own animal group applies if its flag is set, otherwise the group of the current
	// route, and 0 if the run is on no valid route.
	Config.RouteAnimalGroup = FHuntingAnimalsGroup_ID(Event.GetFlag(4, 0) ? Event.GetI32(7) : (Route ? Route->HuntingAnimals : 0));
	Config.HuntingArena = Event.GetFlag(3, 1) && Event.GetU32(6) < Db.GeneratedHuntingArenas.size()
	                          ? ToName(Db.GeneratedHuntingArenas[Event.GetU32(6)].Name)
	                          : FName();
	// A time of day of -1 says that the event did not choose one.
	Config.TimeOfDay = Event.GetFlag(3, 2) ? float(Event.GetI32(10)) : -1.0f;
	Config.HuntingTime = Event.GetFlag(3, 3) ? Event.GetI32(9) : 30;
	Config.bHasWeather = Event.GetFlag(3, 0);
	Config.WeatherProfile = FWeatherProfile_ID(Config.bHasWeather ? Event.GetI32(5) : 0);
	Config.bShowScore = Event.GetFlag(4, 1);
	Config.ContractConfig = Run.ContractConfig;
	StartHuntingMinigame(Config);
}

void FWGGameModeCore::OnFishingStart(const FSimEvent& Event)
{
	const GameDB& Db = *Simulation->GetGameDB();
	const FSimRunState& Run = GetRunState();
	bEventPaused = true;
	const RoutesRow* Route = Run.RoutePath < Db.Routes.size() ? &Db.Routes[Run.RoutePath] : nullptr;
	// Read once, so the daily fish, weekly region and fishing event are all judged at the same
	// moment, even close to a change.
	const FDateTime FishingTime = GetFishingTime();
	FWGFishingMinigameConfig Config;
	Config.IsStandalone = false;
	Config.FishGroup = FFishingFishGroup_ID(Event.GetFlag(1, 0) ? Event.GetI32(0) : (Route ? Route->FishingFishGroup : 0));
	const uint32 Fisher = Event.GetU32(6);
	Config.FisherPartyMemberIndex = int32(Fisher);
	Config.CastLineStat = Fisher < Run.Characters.size()
	                          ? int32(std::ceil(Run.Characters[Fisher].GetStatValue(Db, uint32(EStats::Attitude)).Value))
	                          : 0;
	Config.BaitCount = Simulation->GetHuntingAmmoCount(8);
	// Same rule as for the fish group: the event's choice if flagged, else the route's, else 0. An
	// index past the table leaves the arena unnamed.
	const uint32 Environment = Event.GetFlag(1, 1) ? Event.GetU32(5) : (Route ? uint32(Route->FishingEnvironment) : 0);
	Config.FishingArena = Environment < Db.FishingEnvironments.size() ? ToName(Db.FishingEnvironments[Environment].Name) : FName();
	Config.FishOfTheDay = ComputeDailyFish(Db, FishingTime).Fish;
	Config.TimeOfDay = Event.GetFlag(1, 2) ? float(Event.GetI32(8)) : -1.0f;
	Config.FishingTime = Event.GetFlag(1, 3) ? Event.GetI32(7) : 0;
	Config.bHasWeather = Event.GetFlag(2, 0);
	Config.UseChaining = Event.GetFlag(2, 1);
	Config.MaxFish = Event.GetI32(3);
	Config.WeatherProfile = FWeatherProfile_ID(Config.bHasWeather ? Event.GetI32(4) : 0);
	// These settings exist only on the node. If the current node is not a fishing one, the
	// configuration goes out as built above.
	if (const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::FishingMinigame)))
	{
		const FFishingMinigameNode Record = Node->Get<FFishingMinigameNode>();
		Config.IsStandalone = Record.RunAsStandalone != 0;
		if (Record.UseWeeklyRegion)
		{
			ApplyFishingConfigOverrides(ComputeActiveWeeklyRegion(Db, FishingTime).Modifier, Config);
		}
		FWGFishingConfigEventInfo FishingEvent;
		// Applied after the weekly region, so the event's overrides are laid on top of it. The
		// lookup is skipped when the node does not use fishing events.
		if (Record.UseFishingEvents && FindFishingEventAtTime(Db, FishingTime, FishingEvent))
		{
			ApplyFishingConfigOverrides(FishingEvent.Modifier, Config);
		}
	}
	StartFishingMinigame(Config);
}

void FWGGameModeCore::OnSetCamera(const FSimEvent& Event)
{
	const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::SetCamera));
	if (!Node)
	{
		return;
	}
	const FSetCameraNode Record = Node->Get<FSetCameraNode>();
	const GameDB& Db = *Simulation->GetGameDB();
	// A node without a camera type returns to the camera of the current state, as last worked out
	// on a state change.
	const FName Name = Record.bNoType ? StateCameraName
	                                  : (Record.Type < Db.CameraTypes.size() ? ToName(Db.CameraTypes[Record.Type].Name) : FName());
	// Returns before the pause as well: no camera movement is started, so there would be none to
	// wait for.
	if (Name == CameraName)
	{
		return;
	}
	if (Record.Wait)
	{
		bEventPaused = true;
	}
	CameraName = Name;
	SetCamera(Name, EEasingTypes(Record.Easing), Event.GetFloat(0), Record.Wait != 0);
}

// Carries out the scene instructions of event nodes. The event itself brings only the character
// mask and the numbers settled at run time, such as durations, and the rest is read from the
// current node. If that node is not of the matching type, the instruction is dropped.
void FWGGameModeCore::OnSceneControl(const FSimEvent& Event)
{
	const GameDB& Db = *Simulation->GetGameDB();
	// Read ahead for the cases that address characters; the others use word 0 for something else,
	// such as a row or a duration.
	const uint32 Mask = Event.GetU32(0);
	switch (Event.GetType())
	{
	case E::AddNPCModel:
	case E::AddNPCInstant:
	{
		const bool bModel = Event.GetType() == E::AddNPCModel;
		const FEventNode* Node =
		    GetCurrentNode(uint32(bModel ? EEventNodeType::AddEventNPC : EEventNodeType::AddEventNPCInstant));
		if (!Node)
		{
			return;
		}
		const FAddEventNPCNode Record = Node->Get<FAddEventNPCNode>();
		FNPCVisual Npc;
		Npc.Name = BuildFormattedText(Record.Name, GetCurrentNodeInstance()).Text;
		Npc.VisualDetail = FCharacterVisualDetail_ID(int32(Record.Visual));
		Npc.VisualTableKey = Record.Visual < Db.CharacterVisualDetails.size() ? ToName(Db.CharacterVisualDetails[Record.Visual].Name) : FName();
		Npc.bSpawnModel = Record.SpawnModel != 0;
		Npc.SpawnPositionTableKey = Npc.bSpawnModel ? GetEventStringName(Record.Position) : FName();
		// The size before the append is the position the NPC is about to take, so the index
		// matches the list and the mask bits of ForEachCharacter.
		Npc.NPCIndex = int32(EventNPCVisuals.size());
		EventNPCVisuals.push_back(Npc);
		GameCallback(bModel ? ECallbackTypes::AddNPCModel : ECallbackTypes::AddNPCInstant);
		return;
	}
	case E::AddLocationNPC:
	{
		const uint32 Row = Event.GetU32(0);
		if (Row >= Db.LocationNPCs.size())
		{
			return;
		}
		const LocationNPCsRow& Location = Db.LocationNPCs[Row];
		FNPCVisual Npc;
		// The row's name is a database-text key; the NPC shows its text, as the row's Blueprint copy does.
		Npc.Name = FLocationNPC(Location).Name;
		Npc.VisualDetail = FCharacterVisualDetail_ID(Location.Visual);
		// The cast turns a negative row into a huge number, so one comparison refuses both ends.
		Npc.VisualTableKey = size_t(Location.Visual) < Db.CharacterVisualDetails.size() ? ToName(Db.CharacterVisualDetails[Location.Visual].Name) : FName();
		Npc.SpawnPositionTableKey = ToName(Location.SpawnPoint);
		Npc.NPCIndex = int32(EventNPCVisuals.size());
		Npc.bIsLocationNPC = true;
		Npc.LocationNPCDatabaseID = FLocationNPC_ID(int32(Row));
		EventNPCVisuals.push_back(Npc);
		// Uses the same callback as an event NPC; bIsLocationNPC tells the two apart.
		GameCallback(ECallbackTypes::AddNPCModel);
		return;
	}
	case E::SetPropGroupVisible:
		if (const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::SetPropGroupVisible)))
		{
			const FSetPropGroupVisibleNode Record = Node->Get<FSetPropGroupVisibleNode>();
			SetPropGroupVisible(EPropGroups(Record.PropGroup), Record.Enabled != 0);
		}
		return;
	case E::SetCharacterAnimation:
		if (const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::SetCharacterAnimation)))
		{
			const FSetCharacterAnimationNode R = Node->Get<FSetCharacterAnimationNode>();
			// Waiting is honoured only for a one-shot animation, since a looping one has no end to
			// wait for. The wait goes to the first character alone, so one completion is enough to
			// continue.
			ForEachCharacter(Mask, true, R.Wait && R.OneShot, [&](int32 J, bool bIsNPC, bool bWait) {
				SetCharacterAnimation(J, bIsNPC, EAnimationTypes(R.Animation), uint8(R.Facing), R.OneShot != 0,
				                      R.HideOnComplete != 0, bWait);
			});
		}
		return;
	case E::SetCharacterVisible:
		if (const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::SetCharacterVisible)))
		{
			const FSetCharacterVisibleNode R = Node->Get<FSetCharacterVisibleNode>();
			ForEachCharacter(Mask, false, false, [&](int32 J, bool bIsNPC, bool) {
				SetCharacterVisible(J, bIsNPC, R.Enabled != 0, Event.GetFloat(1));
			});
		}
		return;
	case E::SetOxenVisible:
		if (const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::SetOxenVisible)))
		{
			SetOxenVisible(Node->Get<FSetOxenVisibleNode>().Enabled != 0);
		}
		return;
	case E::SetCharacterMove:
		if (const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::SetCharacterMove)))
		{
			const FSetCharacterMoveNode R = Node->Get<FSetCharacterMoveNode>();
			// Only the first character moved carries the wait, while the others move without
			// holding up the game.
			ForEachCharacter(Mask, true, R.Wait != 0, [&](int32 J, bool bIsNPC, bool bWait) {
				SetCharacterMove(J, bIsNPC, GetEventStringName(R.Position), GetEventStringName(R.Offset),
				                 Event.GetFloat(1), bWait, R.bHasOffset != 0, R.AffectsHeight != 0);
			});
		}
		return;
	case E::WalkTo:
		if (const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::WalkTo)))
		{
			const FWalkToNode R = Node->Get<FWalkToNode>();
			// Here every selected character is told to wait, unlike in the move case above, so
			// R.Wait is passed on directly and the callback's own flag is ignored.
			ForEachCharacter(Mask, false, R.Wait != 0, [&](int32 J, bool bIsNPC, bool) {
				WalkTo(J, bIsNPC, GetEventStringName(R.Position), GetEventStringName(R.Offset),
				       EAnimationTypes(R.AnimationWalk), EAnimationTypes(R.AnimationIdle), Event.GetFloat(1),
				       EEasingTypes(R.Easing), Event.GetFloat(2), R.Wait != 0, R.bHasOffset != 0, R.Hide != 0);
			});
		}
		return;
	case E::SetCharacterGroupMove:
		if (const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::SetCharacterGroupMove)))
		{
			const FSetCharacterGroupMoveNode R = Node->Get<FSetCharacterGroupMoveNode>();
			// The wait again goes to the first character alone, as the group moves together.
			ForEachCharacter(Mask, true, R.Wait != 0, [&](int32 J, bool bIsNPC, bool bWait) {
				SetCharacterGroupMove(J, bIsNPC, GetEventStringName(R.PositionStart), GetEventStringName(R.PositionEnd),
				                      Event.GetFloat(1), bWait);
			});
		}
		return;
	case E::PlayCharacterAction:
		if (const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::PlayCharacterAction)))
		{
			const FPlayCharacterActionNode R = Node->Get<FPlayCharacterActionNode>();
			ForEachCharacter(Mask, false, false, [&](int32 J, bool bIsNPC, bool) {
				PlayCharacterAction(J, bIsNPC, ECharacterAction(R.Action), GetEventStringName(R.Parameters),
				                    Event.GetFloat(1), R.Wait != 0);
			});
		}
		return;
	case E::PlayCharacterVFX:
		if (const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::PlayCharacterVFX)))
		{
			const FPlayCharacterVFXNode R = Node->Get<FPlayCharacterVFXNode>();
			ForEachCharacter(Mask, false, false, [&](int32 J, bool bIsNPC, bool) {
				PlayCharacterVFX(J, bIsNPC, EVisualEffectTypes(R.Effect), Event.GetFloat(1));
			});
		}
		return;
	case E::PlayVFX:
		if (const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::PlayVFX)))
		{
			const FPlayVFXNode R = Node->Get<FPlayVFXNode>();
			PlayVFX(GetEventStringName(R.Position), EVisualEffectTypes(R.Effect), Event.GetFloat(0));
		}
		return;
	case E::TutorialTask:
		if (const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::TutorialTask)))
		{
			const FTutorialTaskNode R = Node->Get<FTutorialTaskNode>();
			TutorialTask(GetEventStringName(R.Task), R.Enabled != 0, Event.GetI32(0));
		}
		return;
	case E::SetPartyHUDVisibility:
		if (const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::SetPartyHUDVisibility)))
		{
			const FSetPartyHUDVisibilityNode R = Node->Get<FSetPartyHUDVisibilityNode>();
			SetPartyHUDVisibility(R.Enabled != 0, R.Reset != 0);
		}
		return;
	default:
		// 71 has no consumer; the first-stage codes were handled there.
		return;
	}
}
