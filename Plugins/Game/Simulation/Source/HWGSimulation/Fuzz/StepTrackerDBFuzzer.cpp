// Feeds arbitrary text to the step-tracker database loader. A load must agree with itself when repeated, succeed
// exactly when it found no problem, and leave every reference of a successful load inside its table.

#include "StepTracker/StepTrackerDB.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
	template <typename IdType, typename RowType>
	void CheckInRange(IdType Id, const TArray<RowType>& Table, const char* What)
	{
		if (Id.Index < 0 || (Id.Index > 0 && static_cast<size_t>(Id.Index) >= Table.size()))
		{
			std::fprintf(stderr, "%s: row index %d outside a table of %zu rows\n", What, Id.Index, Table.size());
			std::abort();
		}
	}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const std::string Text(reinterpret_cast<const char*>(Data), Size);
	DBStepTracker First;
	TArray<FString> Messages;
	const bool bLoaded = LoadStepTrackerDatabase(First, Text.c_str(), &Messages);
	DBStepTracker Second;
	if (LoadStepTrackerDatabase(Second, Text.c_str()) != bLoaded || First.Landmarks.size() != Second.Landmarks.size())
	{
		std::fprintf(stderr, "two loads of one text disagree\n");
		std::abort();
	}
	if (bLoaded && !Messages.empty())
	{
		std::fprintf(stderr, "a load with problems succeeded\n");
		std::abort();
	}
	if (!bLoaded)
	{
		return 0;
	}
	for (const FSTDilemaResult& Row : First.DilemaResults)
	{
		CheckInRange(Row.Dilema, First.Dilemas, "DilemaResults.Dilema");
		CheckInRange(Row.Condition, First.DilemaConditions, "DilemaResults.Condition");
	}
	for (const FSTLandmark& Row : First.Landmarks)
	{
		CheckInRange(Row.Next, First.Landmarks, "Landmarks.Next");
		CheckInRange(Row.Leg, First.Legs, "Landmarks.Leg");
	}
	for (const FSTTrail& Row : First.Trails)
	{
		CheckInRange(Row.Start, First.Landmarks, "Trails.Start");
	}
	return 0;
}
