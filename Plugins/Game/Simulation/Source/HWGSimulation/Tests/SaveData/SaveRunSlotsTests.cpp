// One save holding three runs over the live-content fixture with a journey scenario "S1" and a contract "C1": a plain
// run, the contract run and a weekly-challenge run, each read by its own slot; once the weekly run's week is over
// that slot ("Weekly", the weekly challenge's) alone is refused and the profile still reads. With TREKWOOD_RUN_SLOTS_OUT set the database and the save
// are written there for the program's test of `trekwood save check`.

#include "../LiveContent/LiveContentFixture.h"
#include "Events/EventScriptFiles.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "SaveData/SaveRunSection.h"
#include "SaveData/SaveSlotKeys.h"
#include "SaveDataTestSupport.h"
#include "StoredRunSupport.h"
#include "Simulation/GameState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace
{
	struct FSlotsWorld
	{
		FGameDBTestDocument Document = MakeLiveContentFixture();
		GameDB Db;
		FEventDatabase Events;

		FSlotsWorld()
		{
			CopyRow(Document, "Scenarios", "S1");
			AddWeeklySlotScenario(Document);
			CopyRow(Document, "Contracts", "C1");
			FGameDBLoadDiagnostics Diagnostics;
			EXPECT_TRUE(Document.Load(Db, &Diagnostics)) << Diagnostics.Describe();
			// The content's own scripts, as the program loads them.
			FEventScriptLoadReport Report;
			EXPECT_TRUE(LoadEventScripts(Events, Db, TREKWOOD_SOURCE_DIR "/Content", Report));
		}

		/** A generated run made to be a run of Scenario. */
		FGeneratedSave MakeRun(uint32 Seed, const char* Scenario) const
		{
			return MakeStoredRun(Db, Events, Seed, RowNamed(Db.Scenarios, Scenario));
		}

		std::string Write(const FGeneratedSave& Save, const std::string& Others = {}) const
		{
			FString Out;
			EXPECT_TRUE(WriteSaveDataJson(Db, Events, *Save.Run, Save.Profile, Save.Visuals, FString(Others), Out));
			return Out.ToStdString();
		}
		FSaveReadOutcome Read(const std::string& Text, const std::string& Slot, FDateTime Now, int32 Flags = 0) const
		{
			return ReadSaveDataOutcome(FString(Text), Slot, Db, Events, Now, Flags);
		}
	};

	/** The run member of a written save as the text another save keeps: "key": {...}. */
	std::string RunMemberText(const std::string& Text, const std::string& Slot)
	{
		return StoredRunText(Text, Slot);
	}

	int64 SecondsSince2020(FDateTime Time)
	{
		return (Time - FDateTime(2020, 1, 1)).GetTicks() / ETimespan::TicksPerSecond;
	}
}

TEST(SaveRunSlots, PlainContractAndWeeklyRunsReadByTheirSlotsUntilTheWeekEnds)
{
	RegisterGeneratedEpitaphTables();
	const FSlotsWorld World;
	const GameDB& Db = World.Db;

	const FGeneratedSave Plain = World.MakeRun(31, "S1");
	FGeneratedSave Contract = World.MakeRun(32, "S1");
	FActiveContractConfig& Config = Contract.Run->ContractConfig;
	Config.End = uint32(SecondsSince2020(FDateTime(2030, 1, 1)));
	Config.Start = uint32(SecondsSince2020(FDateTime(2024, 4, 1)));
	Config.ID = RowNamed(Db.Contracts, "C1");
	// The contract's first modifier set holds NoHealing, a later one RevealAllWaypoints: that order stays.
	FActiveContractModifier NoHealing;
	NoHealing.Type = uint32(EContractModifierType::NoHealing);
	FActiveContractModifier Reveal;
	Reveal.Type = uint32(EContractModifierType::RevealAllWaypoints);
	Config.Modifiers = {NoHealing, Reveal};
	ASSERT_EQ(FormRunSlotKey(Db, *Contract.Run), "S1#NC1/CJm&f");

	// The week of 2024-04-29 races WillowRun; its challenge ends on 2024-05-05.
	FGeneratedSave Weekly = World.MakeRun(33, "WillowRun");
	Weekly.Run->WeeklyChallengeStartTime = SecondsSince2020(FDateTime(2024, 5, 1, 12));
	const std::string WeeklySlot = FormRunSlotKey(Db, *Weekly.Run);
	ASSERT_EQ(WeeklySlot, "Weekly");

	const std::string Others = RunMemberText(World.Write(Plain), "S1") + ",\n" +
	                           RunMemberText(World.Write(Contract), "S1#NC1/CJm&f");
	const std::string Text = World.Write(Weekly, Others);

	const FDateTime InTheWeek(2024, 5, 2);
	for (const std::string& Slot : {std::string("S1"), std::string("S1#NC1/CJm&f"), WeeklySlot})
	{
		const FSaveReadOutcome Back = World.Read(Text, Slot, InTheWeek);
		EXPECT_EQ(Back.Result, ELoadResult::OK)
		    << Slot << ": " << (Back.Diagnostics.Entries.empty() ? "" : Back.Diagnostics.Entries[0].Path + " " + Back.Diagnostics.Entries[0].Why);
		EXPECT_NE(Back.Run->GameState, uint32(EGameState::Init)) << Slot;
		EXPECT_EQ(Back.SlotKeys.size(), 3u);
	}
	EXPECT_EQ(World.Read(Text, "S1#NC1/CJm&f", InTheWeek).Run->ContractConfig, Config);
	EXPECT_EQ(World.Read(Text, WeeklySlot, InTheWeek).Run->Scenario, RowNamed(Db.Scenarios, "WillowRun"));

	const FDateTime AfterTheWeek(2024, 5, 6);
	const FSaveReadOutcome Late = World.Read(Text, WeeklySlot, AfterTheWeek);
	EXPECT_EQ(Late.Result, ELoadResult::Error_Version);
	EXPECT_EQ(Late.Run->GameState, uint32(EGameState::Init));
	EXPECT_EQ(Late.Profile.XP, Weekly.Profile.XP); // the profile stays
	EXPECT_EQ(World.Read(Text, "S1", AfterTheWeek).Result, ELoadResult::OK);
	EXPECT_EQ(World.Read(Text, WeeklySlot, AfterTheWeek, SaveReadProfileOnly).Result, ELoadResult::OK);
	// A weekly run whose saved scenario is not the week's challenge is refused too.
	FGeneratedSave Wrong = World.MakeRun(34, "S1");
	Wrong.Run->WeeklyChallengeStartTime = Weekly.Run->WeeklyChallengeStartTime;
	EXPECT_EQ(World.Read(World.Write(Wrong), WeeklySlot, InTheWeek).Result, ELoadResult::Error_Version);

	if (const char* Out = std::getenv("TREKWOOD_RUN_SLOTS_OUT"))
	{
		std::ofstream(std::string(Out) + "/RunSlotsDB.json", std::ios::binary) << World.Document.Text();
		std::ofstream File(std::string(Out) + "/RunSlotsSave.json", std::ios::binary);
		File << Text;
		ASSERT_TRUE(File.good()) << Out;
	}
}
