#pragma once

// One read of a save text with everything it fills held together, for the callers that keep none of it themselves:
// the program's save check and the tests.

#include "SaveData/SaveDataJson.h"
#include "SaveData/SavedProfile.h"
#include "Simulation/SimRunState.h"

#include <memory>

struct FSaveReadOutcome
{
	ELoadResult Result = ELoadResult::OK;
	std::unique_ptr<FSimRunState> Run;
	FSavedProfile Profile;
	FVisuals Visuals;
	FString OtherRuns;
	TArray<FString> SlotKeys;
	FSaveDiagnostics Diagnostics;
};

/** ReadSaveDataJson into a new outcome, the diagnostics collected; OtherRunsBefore is kept unless the flags replace it. */
FSaveReadOutcome ReadSaveDataOutcome(const FString& Text, const std::string& SlotKey, const GameDB& Db,
                                     const FEventDatabase& Events, FDateTime Now, int32 Flags,
                                     const FString& OtherRunsBefore = FString());
