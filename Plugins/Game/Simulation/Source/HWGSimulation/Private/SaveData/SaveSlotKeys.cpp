// Save slot keys, their base-85 checksum code and the rewarded-contract records.

#include "SaveData/SaveSlotKeys.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "Simulation/SimRunState.h"

#include <cstring>

// Builds and reads the text keys that name save slots, and uses the same keys to record contract
// rewards. A key is a scenario name; a contract with an end time adds "#N", the contract's name,
// '/' and a base-85 checksum of its modifiers. Readers cut at '#' to find the scenario row, or
// look for "#C" or "#N" to find an end time. The reward functions keep a key beside the contract's
// end in the profile, so a change of key format would stop stored records from matching.
const char Base85Alphabet[86] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!#$%&()*+-;<=>?@^_`{|}~";

namespace
{
	struct FDigitTable
	{
		int8 Digits[256];
		FDigitTable()
		{
			// -1 marks a byte that is no digit, the terminating zero included, so ReadBase85 can
			// stop on a sign test.
			std::memset(Digits, -1, sizeof(Digits));
			for (int8 Value = 0; Value < 85; ++Value)
			{
				Digits[uint8(Base85Alphabet[Value])] = Value;
			}
		}
	};
	const FDigitTable DigitTable;

	// Table for the reflected CRC-32, low bit first, which is why CrcStep shifts right.
	struct FCrcTable
	{
		uint32 Entries[256];
		FCrcTable()
		{
			for (uint32 Index = 0; Index < 256; ++Index)
			{
				uint32 Crc = Index;
				for (int Bit = 0; Bit < 8; ++Bit)
				{
					Crc = (Crc & 1u) ? (Crc >> 1) ^ 0xEDB88320u : Crc >> 1;
				}
				Entries[Index] = Crc;
			}
		}
	};
	const FCrcTable CrcTable;

	uint32 CrcStep(uint32 Crc, uint8 Byte)
	{
		return CrcTable.Entries[(Crc ^ Byte) & 0xFFu] ^ (Crc >> 8);
	}

	// FDateTime ticks of 2020-01-01 00:00 UTC.
	const FDateTime Epoch2020(2020, 1, 1);
}

// Appends the least significant digit first: 100 is 1 * 85 + 15, so it comes out as "F1". Zero
// appends nothing and returns 0.
uint32 AppendBase85(uint32 Value, std::string& Out)
{
	uint32 Count = 0;
	while (Value != 0)
	{
		Out += Base85Alphabet[Value % 85];
		Value /= 85;
		++Count;
	}
	return Count;
}

// Undoes AppendBase85 and returns where it stopped: "F1/" gives 15 + 1 * 85 = 100 and a pointer to
// the '/'. Without digits the value is 0; a sum too large for 32 bits wraps.
const char* ReadBase85(const char* Text, uint32& OutValue)
{
	uint32 Sum = 0;
	uint32 Weight = 1;
	while (*Text != '\0')
	{
		const int8 Digit = DigitTable.Digits[uint8(*Text)];
		if (Digit < 0)
		{
			break;
		}
		Sum += uint32(Digit) * Weight;
		Weight *= 85;
		++Text;
	}
	OutValue = Sum;
	return Text;
}

uint32 ContractModifierChecksum(const FActiveContractConfig& Config)
{
	uint32 Crc = 0;
	for (const FActiveContractModifier& Modifier : Config.Modifiers)
	{
		if (Modifier.bAddedAtStart)
		{
			continue;
		}
		const char* Name = EContractModifierTypeToString(int32(Modifier.Type));
		// Inverting again takes back the closing inversion of the previous name, so the names run
		// on as one CRC and their order counts. With no counted modifier the result stays 0.
		Crc = ~Crc;
		// Each character of the name as a four-byte unit: its code, then three zero bytes.
		for (const uint32 CodePoint : FString(Name != nullptr ? Name : "").ToCodePoints())
		{
			Crc = CrcStep(Crc, uint8(CodePoint & 0xFF));
			Crc = CrcStep(Crc, uint8((CodePoint >> 8) & 0xFF));
			Crc = CrcStep(Crc, uint8((CodePoint >> 16) & 0xFF));
			Crc = CrcStep(Crc, uint8((CodePoint >> 24) & 0xFF));
		}
		Crc = ~Crc;
	}
	return Crc;
}

void AppendContractSaveID(std::string& Key, const FActiveContractConfig& Config, const std::string& ContractKey)
{
	// The 8 covers "#N", '/' and at most five digits, since 85^5 is more than 2^32.
	Key.reserve(Key.size() + ContractKey.size() + 8);
	Key += "#N";
	Key += ContractKey;
	Key += '/';
	AppendBase85(ContractModifierChecksum(Config), Key);
}

std::string FormSaveSlotKey(const GameDB& Db, uint32 Scenario, const FActiveContractConfig& Config,
                            bool bWeeklyChallenge)
{
	const uint32 Row = bWeeklyChallenge ? uint32(Db.GlobalWeeklyChallenges.WeeklyChallengeScenario) : Scenario;
	// A row outside the table leaves the scenario part empty.
	std::string Key = Row < Db.Scenarios.size() ? Db.Scenarios[Row].Name : std::string();
	if (Config.End != 0)
	{
		AppendContractSaveID(Key, Config, Config.ID < Db.Contracts.size() ? Db.Contracts[Config.ID].Name : "");
	}
	return Key;
}

std::string FormRunSlotKey(const GameDB& Db, const FSimRunSaveData& Run)
{
	return FormSaveSlotKey(Db, Run.Scenario, Run.ContractConfig, Run.WeeklyChallengeStartTime != 0);
}

bool FindScenarioRowFromSaveKey(const std::string& Key, const GameDB& Db, uint32& OutRow)
{
	// Without a '#', find gives npos and the whole key is the scenario name.
	const std::string Scenario = Key.substr(0, Key.find('#'));
	return FindScenariosRowIndex(Db, Scenario.c_str(), OutRow);
}

bool SlotKeyEndTime(const char* Key, FDateTime Now, FDateTime& OutEnd)
{
	if (const char* Contract = std::strstr(Key, "#C"))
	{
		uint32 Seconds = 0;
		const char* Stop = ReadBase85(Contract + 2, Seconds);
		// The seconds must end at '/', which is not in the alphabet. "#CF1/" ends 100 seconds
		// after the start of 2020.
		if (*Stop != '/')
		{
			return false;
		}
		OutEnd = Epoch2020 + FTimespan::FromSeconds(double(Seconds));
		return true;
	}
	if (std::strstr(Key, "#N") != nullptr)
	{
		OutEnd = Now + FTimespan::FromDays(3650.0);
		return true;
	}
	return false;
}

// Appends to Rows and skips keys that match no scenario, so positions in Rows need not line up
// with Keys.
void ScenarioRowsFromSlotKeys(const GameDB& Db, const std::vector<std::string>& Keys, std::vector<uint32>& Rows)
{
	Rows.reserve(Rows.size() + Keys.size());
	for (const std::string& Key : Keys)
	{
		uint32 Row = 0;
		if (FindScenariosRowIndex(Db, Key.c_str(), Row))
		{
			Rows.push_back(Row);
		}
	}
}

namespace
{
	bool RewardRecord(const FSavedProfile& Profile, const GameDB& Db, uint32 Scenario,
	                  const FActiveContractConfig& Config, FCompletedContract& Out)
	{
		// An end equal to the mark still forms a record. Below it, HasReceivedContractReward
		// answers false and AddReceivedContractReward leaves the profile alone.
		if (Config.End < Profile.ContractRewardsHighWaterMark)
		{
			return false;
		}
		Out.EndDate = Config.End;
		Out.ContractSaveID = FString(FormSaveSlotKey(Db, Scenario, Config, false));
		return true;
	}
}

bool HasReceivedContractReward(const FSavedProfile& Profile, const GameDB& Db, uint32 Scenario,
                               const FActiveContractConfig& Config)
{
	FCompletedContract Record;
	return RewardRecord(Profile, Db, Scenario, Config, Record) && Profile.CompletedContracts.count(Record) != 0;
}

void AddReceivedContractReward(FSavedProfile& Profile, const GameDB& Db, uint32 Scenario,
                               const FActiveContractConfig& Config)
{
	FCompletedContract Record;
	if (RewardRecord(Profile, Db, Scenario, Config, Record))
	{
		Profile.CompletedContracts.insert(std::move(Record));
	}
}

FUnlockableContractStats& FindOrAddUnlockableContractRecord(FSavedProfile& Profile, uint32 UnlockableContract,
                                                            const GameDB& Db)
{
	// Rows past the table share the entry of the empty name.
	const std::string Key =
		UnlockableContract < Db.UnlockableContracts.size() ? Db.UnlockableContracts[UnlockableContract].Name : "";
	return Profile.UnlockableContractStats[FName(std::string_view(Key))];
}
