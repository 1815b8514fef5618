#include "Simulation/SimInventory.h"
#include "Simulation/SimRiver.h"

#include "GoodsTestWorld.h"

#include <gtest/gtest.h>

#include <array>

using namespace GoodsTestWorld;

namespace
{
	constexpr uint32 Day = 86400;
	constexpr uint32 Rushing = 1; // RiverCrossings row

	RiverFordFiltersRow Ford(ERiverFordOutcomes Outcome, float Base)
	{
		RiverFordFiltersRow Row;
		Row.Outcome = int32(Outcome);
		Row.Base = Base;
		Row.ClipDepthMax = 1.0f;
		return Row;
	}

	RiverCaulkFiltersRow Caulk(ERiverCaulkOutcomes Outcome, float Base)
	{
		RiverCaulkFiltersRow Row;
		Row.Outcome = int32(Outcome);
		Row.Base = Base;
		Row.ClipDepthMax = 1.0f;
		return Row;
	}

	struct FRiverTest : ::testing::Test, FGoodsFixture
	{
		using FGoodsFixture::Run;

		FRiverTest()
		{
			Db->LocationRiverCrossings = {{int32(SimTestWorld::River), 0, int32(Rushing)}};
			Db->RiverCrossings.resize(2);
			RiverCrossingsRow& Row = Db->RiverCrossings[Rushing];
			Row.Name = "Rushing";
			Row.MaxWaitDays = 4.0f;
			Row.DepthMax = 6.0f;
			Row.DepthMin = 2.0f;
			Row.DepthNoise = 1.0f;
			Row.CurrentMax = 8.0f;
			Row.CurrentMin = 4.0f;
			Row.CurrentNoise = 2.0f;
			Row.WidthMin = 50.0f;
			Row.WidthMax = 90.0f;
			Row.MaxPelts = 4;
			Row.FordSuccessPercent = 30.0f;
			Row.FordWaitPercent = 20.0f;
			Row.FordDamagePercent = 10.0f;
			Row.FordPeltPercent = 20.0f;
			Row.FordUnpackPercent = 20.0f;
			Row.CaulkSuccessPercent = 40.0f;
			Db->GlobalRiverCrossing = {0.0f, 10.0f, 100.0f, 10.0f, 5.0f};
			Db->RiverCurrentRanges = {{20, int32(ERiverCurrents::Still)}, {40, int32(ERiverCurrents::Slow)},
			                          {70, int32(ERiverCurrents::Moderate)}, {100, int32(ERiverCurrents::Fast)}};
			Db->RiverFordFilters = {Ford(ERiverFordOutcomes::TipOver, 1.0f), Ford(ERiverFordOutcomes::Stuck, 2.0f),
			                        Ford(ERiverFordOutcomes::WashAway, 3.0f)};
			Db->RiverCaulkFilters = {Caulk(ERiverCaulkOutcomes::Overturn, 1.0f), Caulk(ERiverCaulkOutcomes::Sink, 3.0f)};
			Rebuild();
			Run().Location = SimTestWorld::River;
			Run().LocationArriveDay = 100;
			Run().DateTime.Seconds = 100 * Day + 3600;
		}

		void Quiet()
		{
			Db->RiverCrossings[Rushing].DepthNoise = 0.0f;
			Db->RiverCrossings[Rushing].CurrentNoise = 0.0f;
		}
	};
}

TEST_F(FRiverTest, TheRiverIsTheSameAllDay)
{
	const FRiverCrossingInfo Morning(*Db, Run());
	const FSimRandom Before = Run().Random;
	Run().DateTime.Seconds = 100 * Day + 80000;
	const FRiverCrossingInfo Evening(*Db, Run());
	EXPECT_EQ(Morning.RiverCrossing, Rushing);
	EXPECT_EQ(Morning.Depth, Evening.Depth);
	EXPECT_EQ(Morning.Width, Evening.Width);
	EXPECT_EQ(Morning.Current, Evening.Current);
	EXPECT_EQ(Run().Random, Before); // the run's generator is not touched
	// Within the noise of the maximum on the day of arrival.
	EXPECT_NEAR(Morning.Depth, 6.0f, 0.5f);
	EXPECT_NEAR(Morning.Current, 8.0f, 1.0f);

	Run().DateTime.Seconds = 101 * Day;
	const FRiverCrossingInfo Tomorrow(*Db, Run());
	EXPECT_EQ(Tomorrow.DaysWaited, 1u);
	EXPECT_NE(Tomorrow.Depth, Morning.Depth);
	EXPECT_NEAR(Tomorrow.Depth, 5.0f, 0.5f);
	EXPECT_NE(Tomorrow.Current, Morning.Current);
}

TEST_F(FRiverTest, WaitingLowersTheRiver)
{
	Quiet();
	struct FCase
	{
		uint32 Today;
		float Depth;
		float Width;
		float Current;
	};
	// Width runs with the depth, from 90 at the deepest to 50 at the shallowest.
	for (const FCase& Case : {FCase{100, 6.0f, 90.0f, 8.0f}, {101, 5.0f, 80.0f, 7.0f}, {103, 3.0f, 60.0f, 5.0f},
	                          {104, 2.0f, 50.0f, 4.0f}, {130, 2.0f, 50.0f, 4.0f}, {90, 6.0f, 90.0f, 8.0f}})
	{
		Run().DateTime.Seconds = Case.Today * Day;
		const FRiverCrossingInfo River(*Db, Run());
		EXPECT_FLOAT_EQ(River.Depth, Case.Depth) << Case.Today;
		EXPECT_FLOAT_EQ(River.Width, Case.Width) << Case.Today;
		EXPECT_FLOAT_EQ(River.Current, Case.Current) << Case.Today;
	}
	// A river whose depth never varies keeps its narrowest width; maxima of 0 count as ratios of 0.
	Db->RiverCrossings[Rushing].DepthMax = 2.0f;
	Db->GlobalRiverCrossing = {0.0f, 0.0f, 0.0f, 0.0f, 5.0f};
	const FRiverCrossingInfo Flat(*Db, Run());
	EXPECT_EQ(Flat.Width, 50.0f);
	EXPECT_EQ(Flat.NormalisedDepth(), 0.0f);
	EXPECT_EQ(Flat.NormalisedWidth(), 0.0f);
	EXPECT_EQ(Flat.NormalisedCurrent(), 0.0f);
	EXPECT_EQ(Flat.GetCurrentBand(), ERiverCurrents::Still); // 0 % lies in the first band
	// A location without a crossing works on row 0.
	Run().Location = SimTestWorld::Start;
	EXPECT_EQ(FRiverCrossingInfo(*Db, Run()).RiverCrossing, 0u);
	uint32 Id = 7;
	EXPECT_FALSE(LookupRiverCrossingId(*Db, SimTestWorld::Start, 0, Id));
	EXPECT_EQ(Id, 0u);
}

TEST_F(FRiverTest, CurrentBands)
{
	Quiet();
	struct FCase
	{
		float Current;
		ERiverCurrents Band;
	};
	// A percentage equal to a band's bound lies in the next band; past the last, or below 0, in the last.
	for (const FCase& Case : {FCase{0.0f, ERiverCurrents::Still}, {1.94f, ERiverCurrents::Still},
	                          {1.96f, ERiverCurrents::Slow}, {4.0f, ERiverCurrents::Moderate},
	                          {9.99f, ERiverCurrents::Fast}, {12.0f, ERiverCurrents::Fast},
	                          {-3.0f, ERiverCurrents::Fast}})
	{
		FRiverCrossingInfo River(*Db, Run());
		River.Current = Case.Current;
		EXPECT_EQ(River.GetCurrentBand(), Case.Band) << Case.Current;
	}
	Db->RiverCurrentRanges.clear();
	EXPECT_EQ(FRiverCrossingInfo(*Db, Run()).GetCurrentBand(), ERiverCurrents::Still);
}

TEST_F(FRiverTest, ChanceParts)
{
	Quiet();
	Db->GlobalRiverCrossing.FordMaxDepth = 7.0f;
	FInventoryGrid Scratch;
	struct FCase
	{
		const char* Name;
		uint32 Today;
		uint32 Damaged;
		uint32 Pelts;
		int32 MaxPelts;
		uint32 FilledCells;
		std::array<float, 6> Parts; // Base, Wait, Damage, Pelts, Unpack, Total
	};
	const std::vector<FCase> Cases = {
	    {"on arrival, empty", 100, 0, 0, 4, 0, {0.3f, 0.0f, 0.1f, 0.0f, 0.2f, 0.6f}},
	    {"waited, damaged, pelts, loaded", 101, 2, 1, 4, 6, {0.3f, 0.05f, 0.05f, 0.05f, 0.1f, 0.55f}},
	    {"waited out, wrecked, every pelt, full", 110, 4, 6, 4, 12, {0.3f, 0.2f, 0.0f, 0.2f, 0.0f, 0.7f}},
	    {"no pelts asked for", 100, 0, 0, 0, 0, {0.3f, 0.0f, 0.1f, 0.2f, 0.2f, 0.8f}},
	};
	for (const FCase& Case : Cases)
	{
		Rebuild();
		Run().Location = SimTestWorld::River;
		Run().LocationArriveDay = 100;
		Run().DateTime.Seconds = Case.Today * Day;
		for (uint32 Cell = 0; Cell < Case.Damaged; ++Cell)
		{
			Run().WagonDamage[11 - Cell] = uint32(EWagonDamageType::Exposed);
		}
		for (uint32 Cell = 0; Cell < Case.FilledCells; ++Cell)
		{
			Run().Inventory.push_back({Wheel, 1, int32(Cell % 4), int32(Cell / 4), 0});
		}
		Run().RiverPelts = Case.Pelts;
		Db->RiverCrossings[Rushing].MaxPelts = Case.MaxPelts;
		const FRiverCrossingChance C = FRiverCrossingInfo(*Db, Run()).GetFordChance(Scratch);
		const std::array<float, 6> Got = {C.Base, C.Wait, C.Damage, C.Pelts, C.Unpack, C.Total};
		for (size_t Part = 0; Part < 6; ++Part)
		{
			EXPECT_NEAR(Got[Part], Case.Parts[Part], 1e-6f) << Case.Name << " part " << Part;
		}
	}
	// The ford closes at FordMaxDepth; caulking has no depth limit.
	Db->GlobalRiverCrossing.FordMaxDepth = 6.0f;
	Run().DateTime.Seconds = 100 * Day;
	const FRiverCrossingInfo Deep(*Db, Run());
	EXPECT_EQ(Deep.GetFordChance(Scratch).Total, 0.0f);
	EXPECT_NEAR(Deep.GetCaulkChance(Scratch).Total, 0.4f, 1e-6f);
}

TEST_F(FRiverTest, AFordAtTheMaximumDepthAlwaysFailsWithoutASuccessDraw)
{
	Quiet();
	Db->GlobalRiverCrossing.FordMaxDepth = 6.0f;
	Db->RiverCrossings[Rushing].FordSuccessPercent = 100.0f;
	FInventoryGrid Scratch;
	for (int32 Attempt = 0; Attempt < 50; ++Attempt)
	{
		const FRiverCrossingInfo River(*Db, Run());
		ASSERT_EQ(River.Depth, 6.0f);
		FSimRandom Expected = Run().Random;
		for (int32 Draw = 0; Draw < 3; ++Draw)
		{
			Expected.NextFloat(); // one per failure rule, none for success
		}
		EXPECT_NE(River.AttemptFord(Scratch, Run()), ERiverFordOutcomes::Success);
		EXPECT_EQ(Run().Random, Expected);
		EXPECT_EQ(Run().RiverAttemptType, uint32(ERiverTravelType::Ford));
		EXPECT_NE(Run().RiverAttemptOutcome, 0u);
	}
	// Shallower, a certain chance always succeeds with one draw.
	Db->GlobalRiverCrossing.FordMaxDepth = 6.5f;
	const FRiverCrossingInfo River(*Db, Run());
	EXPECT_EQ(River.AttemptFord(Scratch, Run()), ERiverFordOutcomes::Success);
	EXPECT_EQ(Run().RiverAttemptOutcome, 0u);
}

TEST_F(FRiverTest, FailuresWinInProportionToTheirWeights)
{
	Quiet();
	Db->RiverCrossings[Rushing] = RiverCrossingsRow(); // every chance 0
	Db->RiverCrossings[Rushing].MaxWaitDays = 1.0f;
	Db->GlobalRiverCrossing.FordMaxDepth = 5.0f;
	FInventoryGrid Scratch;
	constexpr int32 Attempts = 30000;
	std::array<int32, 4> Fords = {};
	std::array<int32, 3> SoundCaulks = {};
	std::array<int32, 3> DamagedCaulks = {};
	const FRiverCrossingInfo River(*Db, Run());
	for (int32 Attempt = 0; Attempt < Attempts; ++Attempt)
	{
		++Fords[size_t(River.AttemptFord(Scratch, Run()))];
		++SoundCaulks[size_t(River.AttemptCaulk(Scratch, Run()))];
	}
	Run().WagonDamage[0] = uint32(EWagonDamageType::Weakened);
	for (int32 Attempt = 0; Attempt < Attempts; ++Attempt)
	{
		++DamagedCaulks[size_t(River.AttemptCaulk(Scratch, Run()))];
	}
	// Weights 1, 2, 3 for the ford; 1 and 3 for the caulk, whose sinking needs a damaged wagon. Three standard
	// deviations of a share over 30000 attempts are below 0.009.
	EXPECT_EQ(Fords[0], 0);
	EXPECT_NEAR(Fords[1] / double(Attempts), 1.0 / 6.0, 0.009);
	EXPECT_NEAR(Fords[2] / double(Attempts), 2.0 / 6.0, 0.009);
	EXPECT_NEAR(Fords[3] / double(Attempts), 3.0 / 6.0, 0.009);
	EXPECT_EQ(SoundCaulks, (std::array<int32, 3>{0, Attempts, 0}));
	EXPECT_EQ(DamagedCaulks[0], 0);
	EXPECT_NEAR(DamagedCaulks[2] / double(Attempts), 0.75, 0.009);

	// A rule of weight 0 never wins; an empty table gives outcome 1.
	Db->RiverFordFilters = {Ford(ERiverFordOutcomes::Stuck, 0.0f), Ford(ERiverFordOutcomes::WashAway, 0.0f)};
	EXPECT_EQ(River.AttemptFord(Scratch, Run()), ERiverFordOutcomes::TipOver);
	Db->RiverFordFilters.clear();
	EXPECT_EQ(River.AttemptFord(Scratch, Run()), ERiverFordOutcomes::TipOver);
}
