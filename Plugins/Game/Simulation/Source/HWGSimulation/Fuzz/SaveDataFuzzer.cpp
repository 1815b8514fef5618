// Save texts from anywhere: read profile-only and with a slot (the input's first byte picks the scenario, whose run
// the seeds hold); a text that reads as OK must write again to a text that reads as OK.

#include "GameDB/GameDB.h"
#include "SaveData/SaveDataJson.h"
#include "SaveDataGenerator.h"

#include <cstdlib>
#include <string>

namespace
{
	ELoadResult Read(const FString& Text, const std::string& Slot, int32 Flags, FSimRunState& Run, FSavedProfile& Profile,
	                 FVisuals& Visuals, FString& Others)
	{
		TArray<FString> Slots;
		return ReadSaveDataJson(Text, Slot, SampleSaveGameDB(), SaveTestEvents(SampleSaveGameDB()), FDateTime(2026, 1, 1), Run, Profile, Visuals,
		                        Others, Slots, Flags);
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	static const bool bTables = (RegisterGeneratedEpitaphTables(), true);
	(void)bTables;
	if (Size == 0)
	{
		return 0;
	}
	const GameDB& Db = SampleSaveGameDB();
	const FEventDatabase& Events = SaveTestEvents(Db);
	const std::string Slot = Db.Scenarios[Data[0] % Db.Scenarios.size()].Name;
	const FString Text(std::string(reinterpret_cast<const char*>(Data + 1), Size - 1));
	for (const int32 Flags : {SaveReadProfileOnly | SaveReadKeepOtherRuns, SaveReadKeepOtherRuns})
	{
		FSimRunState Run(Db);
		FSavedProfile Profile;
		FVisuals Visuals;
		FString Others;
		if (Read(Text, Slot, Flags, Run, Profile, Visuals, Others) != ELoadResult::OK)
		{
			continue;
		}
		FString Written;
		if (!WriteSaveDataJson(Db, Events, Run, Profile, Visuals, Others, Written))
		{
			std::abort();
		}
		FSimRunState Run2(Db);
		FSavedProfile Profile2;
		FVisuals Visuals2;
		FString Others2;
		if (Read(Written, Slot, Flags, Run2, Profile2, Visuals2, Others2) != ELoadResult::OK)
		{
			std::abort();
		}
	}
	return 0;
}
