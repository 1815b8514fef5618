#pragma once

// The sample content whole and a game-mode core over a new run of its journey, answered by a scripted content that
// records every event it receives as a JSON line.

#include "Events/EventDatabase.h"
#include "Events/EventScriptFiles.h"
#include "GameDB/GameDBLookups.h"
#include "GameDB/GameDBTestDocument.h"
#include "GameMode/GameModeCore.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimSetup.h"
#include "Simulation/Simulation.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameModeTest
{
	inline std::unique_ptr<GameDB> LoadSampleDatabase()
	{
		auto Db = std::make_unique<GameDB>();
		FGameDBLoadDiagnostics Why;
		EXPECT_TRUE(FGameDBTestDocument().Load(*Db, &Why)) << Why.Describe();
		return Db;
	}

	/** Content that writes every event as a line and answers the waits of the sample journey as a player would. */
	class FScriptedHost : public TRecordingGameModeHost<FWGGameModeCore>
	{
	public:
		explicit FScriptedHost(uint32 Seed) : TRecordingGameModeHost(FPlatformRandom(Seed))
		{
			Write = [this](const std::string& Line) { Lines += Line + "\n"; };
		}

		std::string Lines;
		std::vector<FString> Saves;
		uint32 Steps = 0;
		// Called at each step's clock reading, before the simulation steps.
		std::function<void(uint32 Step)> OnStep;
		// Answers by callback name; a missing one leaves the wait to the test.
		bool bAnswer = true;
		FSimCommand RouteAnswer;
		FSimCommand WaypointAnswer;
		FName StateCamera;

		void GameSave(const FString& SaveData) override
		{
			TRecordingGameModeHost::GameSave(SaveData);
			Saves.push_back(SaveData);
		}
		void RequestLoadGameString() override
		{
			TRecordingGameModeHost::RequestLoadGameString();
			SetLoadGameString(Saves.empty() ? FString() : Saves.back());
		}
		void GameCallback(ECallbackTypes Type) override
		{
			TRecordingGameModeHost::GameCallback(Type);
			if (!bAnswer)
			{
				return;
			}
			switch (Type)
			{
			case ECallbackTypes::MenuSelect:
				Send(ESimCommandType::SetMenuOption);
				break;
			case ECallbackTypes::SelectRoute:
				QueueSimCommand(RouteAnswer);
				break;
			case ECallbackTypes::SelectWaypoint:
				QueueSimCommand(WaypointAnswer);
				break;
			case ECallbackTypes::DisplayPage:
				SetEventContinue();
				break;
			case ECallbackTypes::EventWait:
				// The model arrives at once.
				EventModelTravelProgress = -1.0f;
				SetEventContinue();
				break;
			case ECallbackTypes::ShowSpeechBubble:
				Send(ESimCommandType::NotifySpeechBubblesFinished);
				break;
			case ECallbackTypes::RaftBegin:
				Send(ESimCommandType::EndRaft, 0, 100, 100);
				bEventPaused = false;
				break;
			default:
				break;
			}
		}
		void RepairWagonRequest(int32 RepairByItemId) override
		{
			TRecordingGameModeHost::RepairWagonRequest(RepairByItemId);
			if (bAnswer)
			{
				Send(ESimCommandType::EndRepairWagonRequest);
			}
		}
		void PlaceInventoryCheck(bool bAskFirst) override
		{
			TRecordingGameModeHost::PlaceInventoryCheck(bAskFirst);
			if (bAnswer)
			{
				DiscardUnpackedInventory();
				bEventPaused = false;
			}
		}
		void StartHuntingMinigame(const FWGHuntingMinigameConfig& Config) override
		{
			TRecordingGameModeHost::StartHuntingMinigame(Config);
			if (bAnswer)
			{
				Send(ESimCommandType::HuntingMinigameFinished, 40);
				bEventPaused = false;
			}
		}
		void StartFishingMinigame(const FWGFishingMinigameConfig& Config) override
		{
			TRecordingGameModeHost::StartFishingMinigame(Config);
			if (bAnswer)
			{
				Send(ESimCommandType::FishingMinigameFinished, 2);
				bEventPaused = false;
			}
		}

		// Scene moves and camera blends that hold the event end at once.
		void SetCharacterAnimation(int32 CharacterIndex, bool bIsNPC, EAnimationTypes Animation, uint8 Facing,
		                           bool bOneShot, bool bHideOnComplete, bool bWait) override
		{
			TRecordingGameModeHost::SetCharacterAnimation(CharacterIndex, bIsNPC, Animation, Facing, bOneShot,
			                                              bHideOnComplete, bWait);
			Finish(bWait);
		}
		void SetCharacterMove(int32 CharacterIndex, bool bIsNPC, const FName& TargetPosition, const FName& Offset,
		                      float Duration, bool bWait, bool bUseOffset, bool bAffectsHeight) override
		{
			TRecordingGameModeHost::SetCharacterMove(CharacterIndex, bIsNPC, TargetPosition, Offset, Duration, bWait,
			                                         bUseOffset, bAffectsHeight);
			Finish(bWait);
		}
		void SetCharacterGroupMove(int32 CharacterIndex, bool bIsNPC, const FName& PositionStart,
		                           const FName& PositionEnd, float Duration, bool bWait) override
		{
			TRecordingGameModeHost::SetCharacterGroupMove(CharacterIndex, bIsNPC, PositionStart, PositionEnd, Duration,
			                                              bWait);
			Finish(bWait);
		}
		void WalkTo(int32 CharacterIndex, bool bIsNPC, const FName& TargetPosition, const FName& Offset,
		            EAnimationTypes AnimationWalk, EAnimationTypes AnimationIdle, float Speed, EEasingTypes Easing,
		            float EasingParam, bool bWait, bool bUseOffset, bool bHideOnComplete) override
		{
			TRecordingGameModeHost::WalkTo(CharacterIndex, bIsNPC, TargetPosition, Offset, AnimationWalk, AnimationIdle,
			                               Speed, Easing, EasingParam, bWait, bUseOffset, bHideOnComplete);
			Finish(bWait);
		}
		void SetCamera(const FName& Name, EEasingTypes Easing, float Duration, bool EventWait) override
		{
			TRecordingGameModeHost::SetCamera(Name, Easing, Duration, EventWait);
			Finish(EventWait);
		}
		void Finish(bool bWait)
		{
			if (bWait && bAnswer)
			{
				SetEventContinue();
			}
		}

		void Send(ESimCommandType Type, uint32 A = 0, uint32 B = 0, uint32 C = 0)
		{
			FSimCommand Command;
			Command.Type = uint32(Type);
			Command.A = A;
			Command.B = B;
			Command.C = C;
			QueueSimCommand(Command);
		}

		using FWGGameModeCore::GetOxenCountsThisRun;

	protected:
		uint32 GetLiveClockSeconds() const override
		{
			auto* Self = const_cast<FScriptedHost*>(this);
			if (Self->OnStep)
			{
				Self->OnStep(Steps);
			}
			return Self->Steps++;
		}
		FDateTime GetFishingTime() const override { return FDateTime(2024, 6, 1, 12, 0, 0); }
		void UpdateStateCameraName() override { StateCameraName = StateCamera; }
	};

	/** The sample database and scripts, and a scripted core over a new run of the journey (SetupCharacter). */
	struct FGameModeWorld : ::testing::Test
	{
		std::unique_ptr<GameDB> Db = LoadSampleDatabase();
		FEventDatabase Events;
		std::unique_ptr<FScriptedHost> Host;

		void SetUp() override
		{
			FEventScriptLoadReport Report;
			ASSERT_TRUE(LoadEventScripts(Events, *Db, std::string(TREKWOOD_SOURCE_DIR) + "/Content/", Report))
			    << Report.Failure;
			NewRun();
		}

		/** A new run under a new content of type THost, which becomes Host. */
		template <typename THost = FScriptedHost>
		THost& NewRun(uint32 Seed = 7, const std::function<void(FSimulation&)>& Prepare = {})
		{
			auto Core = std::make_unique<THost>(Seed);
			THost& Made = *Core;
			Host = std::move(Core);
			auto Sim = std::make_unique<FSimulation>(Db.get(), &Events);
			Sim->InstallFlowStates();
			SetUpNewRun(*Sim, uint32(Db->Globals.TrekwoodScenario), Seed);
			if (Prepare)
			{
				Prepare(*Sim);
			}
			EXPECT_TRUE(Host->StartSimulation(std::move(Sim)));
			return Made;
		}

		uint32 Find(bool (*Lookup)(const GameDB&, const char*, uint32&), const char* Name) const
		{
			uint32 Index = 0;
			EXPECT_TRUE(Lookup(*Db, Name, Index)) << Name;
			return Index;
		}

		FSimRunState& Run() { return Host->GetSimulation().GetRunState(); }

		// A party of four as the fixture journey takes it, to the outfitter.
		void ToShop()
		{
			const uint32 Cooper = Find(&FindCharacterClassesRowIndex, "Cooper");
			const uint32 Herbalist = Find(&FindCharacterClassesRowIndex, "Herbalist");
			const std::pair<uint32, const char*> Party[] = {
			    {Cooper, "CooperMan"}, {Herbalist, "HerbalistWoman"}, {Cooper, "CooperWoman"}, {Herbalist, "HerbalistMan"}};
			for (const auto& [Class, Look] : Party)
			{
				uint32 Variant = 0;
				ASSERT_TRUE(FindClassVisualVariantsRowIndex(*Db, Class, Find(&FindCharacterVisualDetailsRowIndex, Look),
				                                            Variant));
				Host->Send(ESimCommandType::AddCharacter, Variant);
			}
			Host->CharacterSetupComplete();
			ASSERT_EQ(Host->GetGameState(), EGameState::Shop);
			// The party's visual records, which the character set-up screens fill in the game.
			Host->Visuals.Characters.resize(Run().Characters.size());
		}

		// The fixture journey's goods bought at the outfitter: food, and the spare axle for the axle the cairn's
		// scramble cracks.
		void BuyFixtureJourneyGoods()
		{
			Debug(ESimDebugCommandType::CheatAddInventory, Find(&FindItemsRowIndex, "PurseCoins"), 100);
			Debug(ESimDebugCommandType::CheatAddInventory, Find(&FindItemsRowIndex, "SpareAxle"), 1);
			const FItem_ID Pork(int32(Find(&FindItemsRowIndex, "SaltPork")));
			Host->ShopAddItem(Pork);
			Host->ShopAddItem(Pork);
			Host->ShopAddItem(FItem_ID(int32(Find(&FindItemsRowIndex, "Toolkit"))));
			Host->ShopCheckout();
		}

		void Debug(ESimDebugCommandType Type, uint32 A = 0, uint32 B = 0)
		{
			Host->QueueSimDebugCommand({uint32(Type), A, B, 0});
		}

		/** Ticks at 30 frames a second until the run is in State, at most MaxSteps ticks. */
		bool TickUntil(EGameState State, uint32 MaxTicks)
		{
			for (uint32 Tick = 0; Tick < MaxTicks && Host->GetGameState() != State; ++Tick)
			{
				Host->Tick(1.0f / 30.0f);
			}
			return Host->GetGameState() == State;
		}
	};
}
