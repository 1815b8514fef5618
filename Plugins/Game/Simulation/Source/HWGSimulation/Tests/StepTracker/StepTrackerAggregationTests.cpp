/*
 * Checks how step tracker records become totals, day totals and week figures. Test records are
 * sorted into one slot per data type and passed to the aggregation; the first test prints the
 * result as text and compares it with what a Python model prints for the same records, and the
 * second compares with sums worked out by hand. The printed layout is therefore shared with the
 * model and has to change on both sides together.
 */
#include "StepTrackerTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
	struct FRecord
	{
		const char* Kind;
		FDateTime Start;
		float Value;
	};

	// The last branch takes whatever is left, so a kind other than the first three counts as
	// pushes.
	EHealthKitDataType TypeOf(const std::string& Kind)
	{
		return Kind == "steps" ? EHealthKitDataType::StepCount
		       : Kind == "walk" ? EHealthKitDataType::WalkAndRunDistance
		       : Kind == "wheel" ? EHealthKitDataType::WheelchairDistance
		                         : EHealthKitDataType::PushCount;
	}

	std::string Show(const FStepTrackerTotals& T)
	{
		// The stream's default format gives floats six significant digits, so smaller differences
		// do not show in the comparison.
		std::ostringstream Out;
		Out << "steps=" << T.totalSteps << " distance=" << T.totalDistance.Value << " walk=" << T.walkRunDistance.Value
		    << " wheel=" << T.wheelchairDistance.Value << " pushes=" << T.wheelchairPushes;
		return Out.str();
	}

	std::string Iso(FDateTime Time)
	{
		return FString::Printf("%04d-%02d-%02dT%02d:%02d:%02d", Time.GetYear(), Time.GetMonth(), Time.GetDay(),
		                       Time.GetHour(), Time.GetMinute(), Time.GetSecond())
		    .ToStdString();
	}

	std::array<FHealthKitDataRecords, 4> SlotsOf(const TArray<FRecord>& Records, FDateTime End)
	{
		std::array<FHealthKitDataRecords, 4> Slots;
		// Every type gets its slot and end date first, so a type without records is passed as an
		// empty slot and not left out.
		for (size_t Index = 0; Index < Slots.size(); ++Index)
		{
			Slots[Index].Type = StepTrackerDataTypes[Index];
			Slots[Index].ToDate = End;
		}
		for (const FRecord& Record : Records)
		{
			const EHealthKitDataType Type = TypeOf(Record.Kind);
			for (FHealthKitDataRecords& Slot : Slots)
			{
				if (Slot.Type == Type)
				{
					// Start serves as the end as well: a record has no length and cannot straddle
					// midnight.
					Slot.Records.push_back(FHealthKitData{Record.Start, Record.Start, Record.Value, Type});
				}
			}
		}
		return Slots;
	}
} // namespace

TEST(StepTrackerAggregation, LocalDaysAndWeeksMatchAModel)
{
	// Fetch ends on a Sunday, a Wednesday and a Monday night, at offsets either side of UTC.
	const std::pair<FDateTime, int> Ends[] = {{FDateTime(2026, 3, 15, 3, 30), -300},
	                                          {FDateTime(2026, 3, 11, 23, 50), 570},
	                                          {FDateTime(2026, 3, 9, 12, 0), 0}};
	// The offset can move the end to another local day: 03:30 on Sunday less 300 minutes is 22:30
	// on Saturday.
	for (const auto& [End, OffsetMinutes] : Ends)
	{
		TArray<FRecord> Records;
		std::string Input;
		// A record every 7 hours over 18 days, of each kind in turn, some of no distance.
		const char* Kinds[] = {"steps", "walk", "wheel", "pushes"};
		for (int Index = 0; Index < 62; ++Index)
		{
			// The records reach from 1 hour to 61 * 7 + 1 = 428 hours before the end. As 7 shares
			// no factor with 24, they drift through all hours of the day.
			const FDateTime Start = End - FTimespan::FromHours(7.0 * Index + 1);
			const char* Kind = Kinds[Index % 4];
			// Index 3 gives 111.5 and index 25 gives 925 % 900 = 25. Halves are exact in a float,
			// so the six decimals written to Input pass on the same value.
			const float Value = static_cast<float>((Index * 37) % 900) + (Index % 3 == 0 ? 0.5f : 0.0f);
			Records.push_back({Kind, Start, Value});
			Input += std::string(Kind) + " " + Iso(Start) + " " + std::to_string(Value) + "\n";
		}
		const FStepTrackerData Data =
		    AggregateStepTrackerData(SlotsOf(Records, End), End - FTimespan::FromDays(30), 0.0f,
		                             FTimespan::FromMinutes(OffsetMinutes));
		std::string Ours = "total " + Show(Data.totals) + "\n";
		for (size_t Day = 0; Day < 8; ++Day)
		{
			Ours += "day" + std::to_string(Day) + " " + Show(Data.dailyTotals.Days[Day]) + "\n";
		}
		for (const auto& [Name, Week] : {std::pair{"last", Data.lastWeekStats}, std::pair{"this", Data.thisWeekStats}})
		{
			std::ostringstream Out;
			Out << Name << " days=" << Week.activeDays << " distance=" << Week.totalDistance.Value
			    << " average=" << Week.dailyAverage.Value << "\n";
			Ours += Out.str();
		}
		// Lives until the end of this round, so the records file still exists while Python reads
		// it.
		const FTempDir Temp;
		WriteTextFile(Temp.Path() + "records.txt", Input);
		// The script hands the model its arguments through sys.argv and the records through
		// sys.stdin; the run name makes it act as a main program.
		const std::string Model = RunPython(
		    "import sys, runpy\nsys.argv = ['model', '" + Iso(End) + "', '" + std::to_string(OffsetMinutes) +
		    "']\nsys.stdin = open('" + (Temp.Path() + "records.txt").ToStdString() +
		    "')\nrunpy.run_path('" TREKWOOD_SOURCE_DIR
		    "/Plugins/Game/Simulation/Source/HWGSimulation/Tests/StepTracker/step_days_model.py', run_name='__main__')\n");
		EXPECT_EQ(Ours, Model) << Iso(End) << " at " << OffsetMinutes;
	}
}

TEST(StepTrackerAggregation, CountsRoundPerRecordAndSumBeyondFloat)
{
	const FDateTime End(2026, 3, 11, 12, 0);
	struct FCase
	{
		TArray<float> Steps;
		int32 Total;
	};
	// A half rounds up, so 1234.5 gives 1235. In float, 16777216 + 1 falls back to 16777216. The
	// sum of 4e9 is held at INT32_MAX, and a NaN record adds nothing.
	const FCase Cases[] = {
	    {{1234.4f}, 1234},
	    {{1234.5f}, 1235},
	    // Above 2^24 a float sum would lose steps.
	    {{16777216.0f, 1.0f, 1.0f, 1.0f}, 16777219},
	    {{2e9f, 2e9f}, INT32_MAX},
	    {{std::nanf(""), 5.0f}, 5},
	};
	for (const FCase& Case : Cases)
	{
		TArray<FRecord> Records;
		for (const float Steps : Case.Steps)
		{
			Records.push_back({"steps", End - FTimespan::FromHours(1), Steps});
		}
		const FStepTrackerData Data = AggregateStepTrackerData(SlotsOf(Records, End), End, 0.0f, FTimespan());
		EXPECT_EQ(Data.totals.totalSteps, Case.Total) << Case.Steps[0];
		// The record lies an hour before noon at offset zero, so it falls on the day of the end,
		// which is Days[0].
		EXPECT_EQ(Data.dailyTotals.Days[0].totalSteps, Case.Total) << Case.Steps[0];
	}
	// Monday and Wednesday of this week, 5000 m between them.
	const FDateTime Wednesday(2026, 3, 11, 12, 0);
	const FStepTrackerData Week = AggregateStepTrackerData(
	    SlotsOf({{"walk", Wednesday - FTimespan::FromDays(2), 2000.0f}, {"walk", Wednesday, 3000.0f}, {"walk", Wednesday, 0.0f}},
	            Wednesday),
	    Wednesday - FTimespan::FromDays(9), 7000.0f, FTimespan());
	// This is a set of day bits, not a count: Monday gives 1 and Wednesday 4. The average still
	// divides by two days, 5000 / 2 = 2500, and the record of 0 m changes neither.
	EXPECT_EQ(Week.thisWeekStats.activeDays, 5);
	EXPECT_EQ(Week.thisWeekStats.dailyAverage.Value, 2500.0f);
	// The earlier maximum passed in is kept, since 7000 is above anything walked here.
	EXPECT_EQ(Week.totals.maxDistance.Value, 7000.0f);
}
