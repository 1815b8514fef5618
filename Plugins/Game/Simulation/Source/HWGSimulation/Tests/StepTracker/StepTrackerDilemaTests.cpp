#include "StepTrackerTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
	// The sample database: dilemmas FloodedFord (5), StrangerAtCamp (5) and Berries#Roots (3); result rows 0-2 are
	// FloodedFord's, 3-4 StrangerAtCamp's, 5-6 Berries'; condition 2 is LameOx (Oxen, 20 miles).
	struct FDilemaFixture : FStepTrackerFixture
	{
		FDilemaFixture()
		{
			WriteSampleDatabase();
			Source = NewObject<URecordingSource>();
			Tracker = UWGStepTracker::CreateWGStepTracker(Source, nullptr);
			Walk(16093.4f);
		}
		~FDilemaFixture()
		{
			DestroyObject(Tracker);
			DestroyObject(Source);
		}
		void Walk(float Metres)
		{
			FStepTrackerData Data;
			Data.startDate = WalkStart;
			Data.totals.totalDistance.Value = Metres;
			Source->Observer.ExecuteIfBound(Data);
		}
		FString Stored(const char* Key) const
		{
			FString Value;
			FPlatformMisc::GetStoredValue(StepTrackerStore, StepTrackerDilemaSection, Key, Value);
			return Value;
		}
		// Local noon of the day Days after the walk's start.
		FDateTime Day(int Days) const { return FDateTime(2026, 3, 1, 12, 0) + FTimespan::FromDays(Days); }

		const FDateTime WalkStart = FDateTime(2026, 3, 1, 14, 0);
		URecordingSource* Source = nullptr;
		UWGStepTracker* Tracker = nullptr;
	};
} // namespace

TEST(StepTrackerDilemas, OneAnswerADayNeverTheLowerPriority)
{
	FDilemaFixture F;
	ASSERT_EQ(GetStepTrackerDB().Dilemas.size(), 3u);
	EXPECT_FALSE(F.Tracker->GetDilemaForDate(F.Day(0)).bValid);
	TSet<int32> Seen;
	for (int Days = 1; Days <= 40; ++Days)
	{
		const FStepTrackerDilema First = F.Tracker->GetDilemaForDate(F.Day(Days));
		EXPECT_TRUE(First.bValid);
		EXPECT_EQ(F.Tracker->GetDilemaForDate(F.Day(Days) + FTimespan::FromHours(9)), First) << Days;
		Seen.insert(First.Dilema.Index);
		EXPECT_NE(First.Dilema.Index, 2) << Days;
		// Each option's result belongs to the dilemma and the option.
		const FSTDilemaResult& A = GetStepTrackerDilemaResultRow(First.ResultA.Index);
		EXPECT_EQ(A.Dilema, First.Dilema);
		EXPECT_EQ(A.ForOption, EDilemaOption::OptionA);
	}
	EXPECT_EQ(Seen, (TSet<int32>{0, 1}));
}

TEST(StepTrackerDilemas, TheDrawMatchesAModel)
{
	FDilemaFixture F;
	std::string Args = "'2026-03-01T14:00:00'";
	std::string Ours;
	for (int Days = 1; Days <= 12; ++Days)
	{
		const FDateTime Time = F.Day(Days);
		Args += FString::Printf(", '%04d-%02d-%02dT12:00:00'", Time.GetYear(), Time.GetMonth(), Time.GetDay()).ToStdString();
		const FStepTrackerDilema Dilema = F.Tracker->GetDilemaForDate(Time);
		Ours += std::to_string(Dilema.Dilema.Index) + " " + std::to_string(Dilema.ResultA.Index) + " " +
		        std::to_string(Dilema.ResultB.Index) + "\n";
	}
	const std::string Model = RunPython("import sys, runpy\nsys.argv = ['model', " + Args +
	                                    "]\nrunpy.run_path('" TREKWOOD_SOURCE_DIR
	                                    "/Plugins/Game/Simulation/Source/HWGSimulation/Tests/StepTracker/"
	                                    "dilemma_model.py', run_name='__main__')\n",
	                                    "/usr/bin/python3");
	EXPECT_EQ(Ours, Model);
}

TEST(StepTrackerDilemas, APickHoldsForTheDayAndBlocksItsCategory)
{
	FDilemaFixture F;
	// The clock's local now is day 10 of the walk.
	F.Clock.SetUtcNow(F.Day(10) + FTimespan::FromHours(5));
	const FStepTrackerDilema Today = F.Tracker->GetCurrentDilema();
	ASSERT_TRUE(Today.bValid);
	ASSERT_NE(Today.Dilema.Index, 2);
	// Pick the Oxen outcome LameOx (20 miles) through its condition, after 10 miles of walking.
	F.Tracker->SetDilemaChoice({2});
	EXPECT_EQ(F.Stored("Status.Oxen.Condition"), "LameOx");
	EXPECT_EQ(F.Stored("Status.Oxen.CompletionDistance").Left(7), "30.0000");
	EXPECT_EQ(F.Stored("LastSelectedOption"), "OptionA");
	const TMap<EDilemaResultCategory, FWTTDilemaStatus> Active = F.Tracker->GetActiveDilemaConditions();
	ASSERT_EQ(Active.size(), 1u);
	EXPECT_FLOAT_EQ(Active.at(EDilemaResultCategory::Oxen).CompletionDistance.Value, 30.0f);

	FStepTrackerDilema Again = F.Tracker->GetCurrentDilema();
	EXPECT_EQ(Again.Dilema, Today.Dilema);
	EXPECT_EQ(Again.SelectedOption, EDilemaOption::OptionA);
	// Next day: both priority-5 dilemmas can set an Oxen condition, so only the priority-3 one is left.
	F.Clock.Advance(FTimespan::FromDays(1));
	Again = F.Tracker->GetCurrentDilema();
	EXPECT_EQ(Again.Dilema.Index, 2);
	EXPECT_EQ(Again.SelectedOption, EDilemaOption::None);

	// Clearing another condition changes nothing; clearing this one frees the category.
	F.Tracker->ClearDilemaCondition({1});
	EXPECT_EQ(F.Stored("Status.Oxen.Condition"), "LameOx");
	F.Tracker->ClearDilemaCondition({2});
	EXPECT_TRUE(F.Tracker->GetActiveDilemaConditions().empty());
	EXPECT_EQ(F.Stored("Status.Oxen.Condition"), "");
	EXPECT_NE(F.Tracker->GetCurrentDilema().Dilema.Index, 2);
	// At the end of the trail there is no dilemma.
	F.Walk(F.Tracker->GetLocationDistance(F.Tracker->GetFinalLocation()).Value);
	EXPECT_FALSE(F.Tracker->GetCurrentDilema().bValid);
}

TEST(StepTrackerDilemas, StoredStateReadsAsWritten)
{
	FDilemaFixture F;
	struct FCase
	{
		const char* Text;
		EDilemaOption Option;
	};
	const FCase Options[] = {{"optionb", EDilemaOption::OptionB}, {"OPTIONA", EDilemaOption::OptionA},
	                         {"Option B", EDilemaOption::None}, {"", EDilemaOption::None}};
	for (const FCase& Case : Options)
	{
		FPlatformMisc::SetStoredValue(StepTrackerStore, StepTrackerDilemaSection, "LastSelectedOption", Case.Text);
		EXPECT_EQ(LoadDilemaState().LastSelectedOption, Case.Option) << Case.Text;
	}
	FStepTrackerDilemaState State;
	State.LastConditionTime = FDateTime(2026, 3, 4, 8, 0);
	State.LastSelectedCondition = 3;
	State.LastSelectedOption = EDilemaOption::OptionB;
	State.Status[static_cast<size_t>(EDilemaResultCategory::Wagon)] = {{3}, {12.5f}};
	State.Status[static_cast<size_t>(EDilemaResultCategory::Emigrant)] = {{0}, {0.0f}};
	SaveDilemaState(State);
	EXPECT_EQ(LoadDilemaState(), State);
	// Unreadable values give the defaults; conditions are found by name in any letter case.
	FPlatformMisc::SetStoredValues(StepTrackerStore, StepTrackerDilemaSection,
	                               {{"Status.Wagon.CompletionDistance", "12.5 miles"},
	                                {"Status.Oxen.Condition", "lameox"},
	                                {"Status.Oxen.CompletionDistance", "4"},
	                                {"LastConditionTime", "-"}});
	const FStepTrackerDilemaState Read = LoadDilemaState();
	EXPECT_EQ(Read.Status[static_cast<size_t>(EDilemaResultCategory::Wagon)].CompletionDistance.Value, 0.0f);
	EXPECT_EQ(Read.Status[static_cast<size_t>(EDilemaResultCategory::Oxen)].Condition.Index, 2);
	EXPECT_EQ(Read.LastConditionTime, FDateTime());
	// A cleared state leaves only the three plain keys.
	SaveDilemaState(FStepTrackerDilemaState());
	EXPECT_EQ(F.Stored("Status.Oxen.Condition"), "");
	EXPECT_EQ(F.Stored("LastConditionTime"), "0");
}

// A state the store cannot take is reported with the store's reason rather than lost without a word.
TEST(StepTrackerDilemas, AStateTheStoreRefusesIsReported)
{
	FDilemaFixture F;
	std::filesystem::create_directories(
	    (FPlatformMisc::GetStoredValuesFolder() + StepTrackerStore + ".ini").ToStdString());
	FScopedLogCapture Log;
	SaveDilemaState(FStepTrackerDilemaState());
	EXPECT_EQ(Log.CountContaining("the dilemma state was not stored (the stored one stands): "), 1);
}
