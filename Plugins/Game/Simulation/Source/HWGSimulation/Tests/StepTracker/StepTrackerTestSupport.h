/*
 * Gives the step tracker tests a fake data source, a fixture for folders, clock and database, and
 * a builder of database text. The fake keeps the conflict and data delegates it is handed, so a
 * test can fire them later as if a device had reported something, and it logs calls in the order
 * they arrive. A test constructs the fixture first, writes a database into its project folder, and
 * then creates a tracker that loads it.
 */
#pragma once

#include "EngineTestSupport.h"
#include "Misc/MessageDialog.h"
#include "Misc/PlatformMisc.h"

#include <cmath>
#include <cstdio>
#include "StepTracker/ScriptedHealthService.h"
#include "StepTracker/WGStepTracker.h"
#include "StepTracker/WGStepTrackerHealthkitSource.h"

#include <string>

// A data source that records what the tracker asks of it and answers as told.
class URecordingSource : public UObject, public IWGStepTrackerDataSourceInterface
{
public:
	bool bAuthorised = true;
	TArray<FString> Calls;
	StepTrackerConflictResolver Resolver;
	StepTrackerDataChanged Observer;

	void SetConflictResolver_Implementation(const StepTrackerConflictResolver& In) override
	{
		Resolver = In;
		Calls.push_back("SetConflictResolver");
	}
	void ResolveConflict_Implementation(EStepTrackerConflictResolution Resolution) override
	{
		// Any resolution other than KeepLocal is logged as KeepExternal.
		Calls.push_back(Resolution == EStepTrackerConflictResolution::KeepLocal ? "KeepLocal" : "KeepExternal");
	}
	void QueryData_Implementation(const StepTrackerDataRecieved&) override { Calls.push_back("QueryData"); }
	void StopAllAuthorisationObserving_Implementation() override {}
	void StopAuthorisationObserving_Implementation(const StepTrackerAuthorisationChanged&) override {}
	void StartAuthorisationObserving_Implementation(const StepTrackerAuthorisationChanged&) override
	{
		Calls.push_back("StartAuthorisationObserving");
	}
	void StopAllDataObserving_Implementation() override {}
	void StopDataObserving_Implementation(const StepTrackerDataChanged&) override {}
	void StartDataObserving_Implementation(const StepTrackerDataChanged& In) override
	{
		// Kept so that a test can push data through it; a second call replaces the first observer.
		Observer = In;
		Calls.push_back("StartDataObserving");
	}
	void RestartRun_Implementation() override { Calls.push_back("RestartRun"); }
	void RequestAuthorization_Implementation() override { Calls.push_back("RequestAuthorization"); }
	bool IsAuthorised_Implementation() const override { return bAuthorised; }
	bool IsAvailable_Implementation() const override { return true; }
};

// Temporary project and user folders, a fixed clock, and the process-wide database put back afterwards.
class FStepTrackerFixture
{
public:
	FStepTrackerFixture()
	    : Clock(FDateTime(2026, 3, 11, 15, 30), FTimespan::FromHours(-5))
	    , ClockGuard(Clock)
	    , SavedDb(GetStepTrackerDB())
	{
		FMessageDialog::ClearShown();
	}
	// The body runs before the members are destroyed, so SavedDb is still there to copy back.
	~FStepTrackerFixture() { GetStepTrackerDB() = SavedDb; }

	void WriteDatabase(const std::string& Text) const
	{
		WriteTextFile(Folders.ProjectDir() + "Content/" + StepTrackerDBRelativePath, Text);
	}
	void WriteSampleDatabase() const
	{
		WriteDatabase(ReadTextFile(FString(TREKWOOD_SOURCE_DIR "/Content/") + StepTrackerDBRelativePath));
	}

	FScopedEngineFolders Folders;
	// Must stay declared above ClockGuard, which is built from it and has to be destroyed before
	// it.
	FFixedDateTimeClock Clock;
	FScopedDateTimeClock ClockGuard;
	DBStepTracker SavedDb;
};

// Landmarks chained in order, each with its distance to the next (miles), achievement and tokens; the last ends
// the trail.
struct FTestLandmark
{
	std::string Key;
	double Miles;
	std::string Achievement;
	int Tokens;
};

// Extra lands after the Trails object but inside the outer one, so unless empty it must begin with
// a comma. Keys and achievements are pasted in without escaping, so they must be valid inside a
// JSON string as they stand.
inline std::string TrailDatabase(const std::vector<FTestLandmark>& Landmarks, const std::string& Extra = "")
{
	std::string Rows;
	for (size_t Index = 0; Index < Landmarks.size(); ++Index)
	{
		const FTestLandmark& L = Landmarks[Index];
		// For A, B, C the Next values are B, C and C: the last landmark names itself, which marks
		// the end of the trail.
		const std::string Next = Index + 1 < Landmarks.size() ? Landmarks[Index + 1].Key : L.Key;
		Rows += (Index ? "," : "") + std::string("\"") + L.Key + "\": {\"Zoom\": 0, \"Type\": \"Landmark\", \"State\": \"s\", " +
		        "\"LongTitle\": \"l\", \"ShortTitle\": \"t\", \"ThreeLetterTitle\": \"x\", \"Icon\": \"i\", \"Trivia\": \"v\", " +
		        "\"Next\": \"" + Next + "\", \"Distance\": " + std::to_string(L.Miles) + ", \"Leg\": \"L\", " +
		        "\"GuidebookAchievement\": \"" + L.Achievement + "\", \"GalleryTokens\": " + std::to_string(L.Tokens) + "}";
	}
	const std::string Order = "\"##\\\\KeyOrder\\\\##\": [\"Name\"]";
	// With no landmarks the separator before the rows is dropped and Start is empty, so the text
	// stays valid JSON.
	return "{\"Dilemas\": {" + Order + "}, \"DilemaConditions\": {" + Order + "}, \"Legs\": {}, \"DilemaResults\": {}, " +
	       "\"Landmarks\": {" + Order + (Rows.empty() ? "" : ", ") + Rows + "}, " +
	       "\"Trails\": {\"T\": {\"Index\": 0, \"Start\": \"" + (Landmarks.empty() ? "" : Landmarks[0].Key) + "\"}}" + Extra +
	       "}";
}
