// Base-85 codes and slot keys, against a Python model with Python's b85 alphabet and zlib.crc32.

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "SaveData/SaveSlotKeys.h"
#include "SaveDataTestSupport.h"
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
	FActiveContractModifier Modifier(EContractModifierType Type, bool bAddedAtStart = false)
	{
		FActiveContractModifier Out;
		Out.Type = uint32(Type);
		Out.bAddedAtStart = bAddedAtStart;
		return Out;
	}
}

TEST(SaveSlotKeys, Base85CodesAndReads)
{
	// Digits run from the least significant up, and zero has no digits at all: 85 is 0 + 1 * 85,
	// so "01", and 7225 is 85 squared, so "001". The largest uint32 needs five digits.
	const struct
	{
		uint32 Value;
		const char* Code;
	} Codes[] = {{0, ""}, {1, "1"}, {84, "~"}, {85, "01"}, {7225, "001"}, {4294967295u, "0CsN|"}};
	for (const auto& Case : Codes)
	{
		std::string Out;
		EXPECT_EQ(AppendBase85(Case.Value, Out), std::strlen(Case.Code));
		EXPECT_EQ(Out, Case.Code) << Case.Value;
	}
	// A read ends at the first character outside the alphabet, such as '/' or '.', and Stop counts
	// the characters taken. Five digits can pass 32 bits: "~~~~~" is 85^5 - 1 = 4437053124, which
	// wraps by 2^32 to 142085828.
	const struct
	{
		const char* Text;
		uint32 Value;
		size_t Stop;
	} Reads[] = {{"", 0, 0}, {"1/", 1, 1}, {"~~~~~", 142085828u, 5}, {"A.", 10, 1}, {"/", 0, 0}};
	for (const auto& Case : Reads)
	{
		// Starts at 7 so that a text with no digits has to set it to 0 and cannot just leave it
		// alone.
		uint32 Value = 7;
		const char* Stop = ReadBase85(Case.Text, Value);
		EXPECT_EQ(Value, Case.Value) << Case.Text;
		EXPECT_EQ(size_t(Stop - Case.Text), Case.Stop) << Case.Text;
	}
	std::mt19937 Random(85);
	for (int Index = 0; Index < 100000; ++Index)
	{
		// The first 1000 values run in order to cover the short codes; the rest are spread over
		// the full 32 bits.
		const uint32 Value = Index < 1000 ? uint32(Index) : uint32(Random());
		std::string Text;
		AppendBase85(Value, Text);
		// '/' is no digit, so the read must end exactly on it.
		Text += '/';
		uint32 Back = 0;
		ASSERT_EQ(*ReadBase85(Text.c_str(), Back), '/');
		ASSERT_EQ(Back, Value);
	}
}

TEST(SaveSlotKeys, ContractKeysAndTheirEndTimes)
{
	const GameDB& Db = SampleSaveGameDB();
	FActiveContractConfig Config;
	Config.End = 500;
	Config.ID = 1;
	const std::string Contract = Db.Contracts[1].Name;
	const struct
	{
		// The code depends on the order of the modifiers, and one added at the start is left out:
		// the last case gives the same code as NoHealing alone.
		std::vector<FActiveContractModifier> Modifiers;
		const char* Code;
	} Cases[] = {
		{{}, ""},
		{{Modifier(EContractModifierType::NoHealing)}, "B<Eur"},
		{{Modifier(EContractModifierType::NoHealing), Modifier(EContractModifierType::RevealAllWaypoints)}, "CJm&f"},
		{{Modifier(EContractModifierType::RevealAllWaypoints), Modifier(EContractModifierType::NoHealing)}, "L(!5a"},
		{{Modifier(EContractModifierType::NoHealing), Modifier(EContractModifierType::RevealAllWaypoints, true)},
		 "B<Eur"},
	};
	for (const auto& Case : Cases)
	{
		Config.Modifiers = Case.Modifiers;
		EXPECT_EQ(FormSaveSlotKey(Db, 2, Config, false), Db.Scenarios[2].Name + "#N" + Contract + "/" + Case.Code);
	}
	// Without an end time the contract drops out of the key, although ID and Modifiers are still
	// set.
	Config.End = 0;
	EXPECT_EQ(FormSaveSlotKey(Db, 2, Config, false), Db.Scenarios[2].Name);
	EXPECT_EQ(FormSaveSlotKey(Db, 2, Config, true), NullSlot(Db)); // the weekly challenge's scenario

	uint32 Row = 9;
	EXPECT_TRUE(FindScenarioRowFromSaveKey(Db.Scenarios[2].Name + "#NB/x", Db, Row));
	EXPECT_EQ(Row, 2u);
	EXPECT_FALSE(FindScenarioRowFromSaveKey("Nowhere#NB/", Db, Row));
	std::vector<uint32> Rows;
	// Contract keys and names the database lacks are passed over, so of these three just the plain
	// key of row 1 gives a row.
	ScenarioRowsFromSlotKeys(Db, {Db.Scenarios[2].Name + "#NB/", Db.Scenarios[1].Name, "Nowhere"}, Rows);
	EXPECT_EQ(Rows, std::vector<uint32>{1});

	const FDateTime Now(2026, 3, 1);
	std::string DayKey = "A#C";
	// 86400 seconds are one day after 2020-01-01, from which end times count. The digits 40, 81
	// and 11 make the key "A#Ce{B".
	AppendBase85(86400, DayKey);
	const struct
	{
		// A "#C" key holds its own end but needs the closing '/' to be accepted. A "#N" key holds
		// no end and is given Now plus 3650 days.
		std::string Key;
		bool bCarries;
		FDateTime End;
	} Ends[] = {{DayKey + "/", true, FDateTime(2020, 1, 2)},
	            {"A#NB/xyz", true, Now + FTimespan::FromDays(3650.0)},
	            {DayKey, false, {}},
	            {"A", false, {}}};
	for (const auto& Case : Ends)
	{
		FDateTime End;
		EXPECT_EQ(SlotKeyEndTime(Case.Key.c_str(), Now, End), Case.bCarries) << Case.Key;
		if (Case.bCarries)
		{
			EXPECT_EQ(End, Case.End) << Case.Key;
		}
	}
}

TEST(SaveSlotKeys, RewardedContractsBelowTheHighWaterMarkAreNeverRecorded)
{
	const GameDB& Db = SampleSaveGameDB();
	FSavedProfile Profile;
	Profile.ContractRewardsHighWaterMark = 100;
	FActiveContractConfig Config;
	Config.End = 99;
	AddReceivedContractReward(Profile, Db, 1, Config);
	EXPECT_TRUE(Profile.CompletedContracts.empty());
	// An end equal to the mark is recorded; 99, one below it, was not.
	Config.End = 100;
	EXPECT_FALSE(HasReceivedContractReward(Profile, Db, 1, Config));
	AddReceivedContractReward(Profile, Db, 1, Config);
	// The repeat must find the first entry, which is why the size stays 1.
	AddReceivedContractReward(Profile, Db, 1, Config);
	EXPECT_EQ(Profile.CompletedContracts.size(), 1u);
	EXPECT_TRUE(HasReceivedContractReward(Profile, Db, 1, Config));
	EXPECT_EQ(Profile.CompletedContracts.begin()->ContractSaveID.ToStdString(), FormSaveSlotKey(Db, 1, Config, false));
	FUnlockableContractStats& Record = FindOrAddUnlockableContractRecord(Profile, 1, Db);
	// Equal addresses show that the second call returns the existing record and adds no other.
	EXPECT_EQ(&Record, &FindOrAddUnlockableContractRecord(Profile, 1, Db));
	EXPECT_EQ(Profile.UnlockableContractStats.size(), 1u);
}

TEST(SaveSlotKeys, AgreeWithThePythonModel)
{
	FTempDir Temp;
	std::string Lines;
	std::mt19937 Random(1924);
	for (int Index = 0; Index < 2000; ++Index)
	{
		// Shifting by 0 to 31 bits varies the code length; unshifted values would nearly all have
		// five digits. A value that becomes 0 leaves an empty code after the last space.
		const uint32 Value = uint32(Random()) >> (Random() % 32);
		std::string Code;
		AppendBase85(Value, Code);
		Lines += "code " + std::to_string(Value) + " " + Code + "\n";
	}
	const FGameDBEnumNames& Names = GEContractModifierTypeNames;
	for (int Index = 0; Index < 500; ++Index)
	{
		FActiveContractConfig Config;
		std::string List;
		for (uint32 Count = Random() % 4; Count > 0; --Count)
		{
			FActiveContractModifier M;
			M.Type = uint32(Names.SortedValues[Random() % uint32(Names.NameCount)]);
			M.bAddedAtStart = Random() % 3 == 0;
			Config.Modifiers.push_back(M);
			// Modifiers added at the start stay in Config but not in the list, so the model agrees
			// only if the checksum skips them too.
			if (!M.bAddedAtStart)
			{
				List += std::string(List.empty() ? "" : ",") + EContractModifierTypeToString(int32(M.Type));
			}
		}
		std::string Code;
		AppendBase85(ContractModifierChecksum(Config), Code);
		Lines += "key " + List + " " + Code + "\n";
	}
	WriteTextFile(Temp / "codes.txt", Lines);
	const std::string Output =
		RunPython("import sys; sys.path.insert(0, '" TREKWOOD_SOURCE_DIR
	              "/Plugins/Game/Simulation/Source/HWGSimulation/Tests/SaveData')\n"
	              "import save_data_model\n"
	              "print('failures', save_data_model.check_codes('" +
	                  (Temp / "codes.txt").ToStdString() + "'))\n",
	              "/usr/bin/python3");
	// The whole output is compared, so a script that stops before printing its count fails as
	// well.
	EXPECT_EQ(Output, "failures 0\n");
}
