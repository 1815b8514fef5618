#include "GameDB/DatabaseTexts.h"

#include "Internationalization/StringTable.h"

#include <iterator>

FText GetDatabaseText(const FString& Key)
{
	static const FName DatabaseTable(DatabaseStringTableId);
	static const FName StepTrackerTable(StepTrackerStringTableId);
	static const FString Missing = FStringTableRegistry::GetMissingEntryText();
	FText Text = FText::FromStringTable(DatabaseTable, Key);
	if (Text.ToString().Equals(Missing, ESearchCase::CaseSensitive))
	{
		return FText::FromStringTable(StepTrackerTable, Key);
	}
	return Text;
}

const char* GetLeaderboardId(ELeaderboards Value)
{
	// By value from 1; the numbering follows no rule (no "lb.06" or "lb.10", and "lb.07" to "lb.09" come late).
	static constexpr const char* Ids[] = {
	    "lb.01", "lb.02", "lb.03", "lb.04", "lb.05",    "",         "",         "",         "",      "",      "lb.11",
	    "lb.12", "lb.13", "lb.14", "lb.15", "reclb.01", "reclb.02", "reclb.03", "reclb.04", "lb.07", "lb.08", "lb.09",
	    "lb.16", "lb.17", "lb.18", "lb.19", "lb.20",    "lb.21",    "lb.22",    "lb.23",    "lb.24",
	};
	const uint32 Index = static_cast<uint32>(Value) - 1u;
	return Index < std::size(Ids) ? Ids[Index] : "";
}
