// Generated profiles and runs: write, read, write gives the same text, and Python's json finds the values written.

#include "GameDB/GameDB.h"
#include "SaveData/SaveGravestones.h"
#include "SaveData/SaveSlotKeys.h"
#include "SaveDataTestSupport.h"
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(SaveDataProperty, GeneratedSavesRoundTripAndReadInPython)
{
	const GameDB& Db = SampleSaveGameDB();
	RegisterGeneratedEpitaphTables();
	FTempDir Temp;
	constexpr uint32 Count = 1000;
	for (uint32 Seed = 0; Seed < Count; ++Seed)
	{
		const bool bWithRun = Seed % 3 == 0;
		const FGeneratedSave Save = GenerateSave(Db, Seed, 1 + Seed % 3, bWithRun);
		const std::string Text = WriteSave(Db, Save);
		const std::string Slot = bWithRun ? FormRunSlotKey(Db, *Save.Run) : NullSlot(Db);
		FSaveReadBack Back = ReadSave(Db, Text, Slot, bWithRun ? SaveReadKeepOtherRuns : SaveReadProfileOnly | SaveReadKeepOtherRuns);
		ASSERT_EQ(Back.Result, ELoadResult::OK) << "seed " << Seed << "\n" << Text << "\n"
		                                        << (Back.Diagnostics.Entries.empty() ? "" : Back.Diagnostics.Entries[0].Path);
		const FGeneratedSave Again{std::move(Back.Run), Back.Profile, Back.Visuals};
		const std::string Rewritten = WriteSave(Db, Again, Back.OtherRuns.ToStdString());
		if (Rewritten != Text)
		{
			size_t At = 0;
			while (At < Text.size() && At < Rewritten.size() && Text[At] == Rewritten[At])
			{
				++At;
			}
			const size_t From = At > 200 ? At - 200 : 0;
			FAIL() << "seed " << Seed << " differs at byte " << At << ":\n" << Text.substr(From, 300) << "\n---\n"
			       << Rewritten.substr(From, 300);
		}
		if (bWithRun)
		{
			EXPECT_EQ(Again.Run->ContractConfig, Save.Run->ContractConfig) << "seed " << Seed;
			EXPECT_EQ(Again.Run->OnlineGravestone, Save.Run->OnlineGravestone) << "seed " << Seed;
		}
		EXPECT_EQ(Again.Run->Gravestone, Save.Run->Gravestone) << "seed " << Seed;
		EXPECT_EQ(Again.Profile.GravestoneEpitaphs, Save.Profile.GravestoneEpitaphs) << "seed " << Seed;
		EXPECT_EQ(Again.Profile.CompletedContracts, Save.Profile.CompletedContracts) << "seed " << Seed;
		EXPECT_EQ(Again.Profile.UnlockableContractStats, Save.Profile.UnlockableContractStats) << "seed " << Seed;
		WriteTextFile(Temp / FString::Printf("save%u.json", Seed).ToStdString().c_str(), Text);
		// The fuzz targets' seeds come from here: TREKWOOD_SAVE_SEEDS_OUT names the folder to refresh them in.
		if (const char* Seeds = std::getenv("TREKWOOD_SAVE_SEEDS_OUT"); Seeds != nullptr && Seed < 12)
		{
			const std::string Folder(Seeds);
			const char SlotByte = char(bWithRun ? Save.Run->Scenario : 0);
			WriteTextFile(FString(Folder + "/SaveDataFuzzerSeeds/save" + std::to_string(Seed) + ".json"),
			              std::string(1, SlotByte) + Text);
			for (size_t Index = 0; Index < Save.Run->Gravestone.size() && Index < 2; ++Index)
			{
				WriteTextFile(FString(Folder + "/GravestoneDocumentFuzzerSeeds/grave" + std::to_string(Seed) + "_" +
				                      std::to_string(Index) + ".json"),
				              WriteOnlineGravestoneDocument(Db, EmptyEvents(), Save.Run->Gravestone[Index],
				                                            Save.Profile.GravestoneEpitaphs[Index])
				                  .ToStdString());
			}
		}
		WriteTextFile(Temp / FString::Printf("facts%u.jsonl", Seed).ToStdString().c_str(),
		              SaveFactsToJsonLines(CollectSaveFacts(Db, Save)));
	}
	const std::string Output =
		RunPython("import sys; sys.path.insert(0, '" TREKWOOD_SOURCE_DIR
	              "/Plugins/Game/Simulation/Source/HWGSimulation/Tests/SaveData')\n"
	              "import save_data_model\n"
	              "print('failures', save_data_model.check_texts('" +
	                  Temp.Path().ToStdString() + "', " + std::to_string(Count) + "))\n",
	              "/usr/bin/python3");
	EXPECT_EQ(Output.substr(Output.size() >= 11 ? Output.size() - 11 : 0), "failures 0\n") << Output.substr(0, 4000);
}
