// Curves: the quarter-sine table, the five segment shapes, insertion and the search's edges, checked against the
// float32 reference model and the worked values.

#include "EngineTestSupport.h"
#include "mixer/Curve.h"

#include <bit>
#include <cmath>
#include <cstdio>

using namespace aumbra;
using namespace aumbra::test;

namespace
{
	constexpr uint32_t Shapes[] = {Key::ShapeLinear, Key::ShapeHold, Key::ShapeSineFastStart, Key::ShapeSineSlowStart,
	                               Key::ShapeSCurve};

	// The shape goes on the second point because a segment is read with the shape of the point it
	// ends at. The first point's shape has no segment before it and plays no part.
	Curve TwoPoints(float X0, float Y0, float X1, float Y1, uint32_t Shape)
	{
		Curve Made;
		Made.AddPoint({X0, Y0, Key::ShapeLinear});
		Made.AddPoint({X1, Y1, Shape});
		return Made;
	}

	float At(const Curve& Source, float X, uint32_t Flags = 0)
	{
		// The start value lies outside the results expected in these tests, so a failed evaluation
		// that leaves it alone cannot look like a correct answer.
		float Value = -999.0f;
		EXPECT_EQ(Source.Evaluate(Value, Flags, X), 0u) << X;
		return Value;
	}
} // namespace

TEST(QuarterSine, TableMatchesTheReferenceAndMeetsItsEnds)
{
	// Compared bit for bit, since a step that is off by one unit would shift each lookup in the
	// table.
	EXPECT_EQ(std::bit_cast<uint32_t>(GetQuarterSineStep()), 0x3c4aa525u);
	const std::vector<double> Reference = RunReference("table", "");
	ASSERT_EQ(Reference.size(), 2u + QuarterSineEntries);
	EXPECT_FLOAT_EQ(static_cast<float>(Reference[0]), GetQuarterSineStep());
	// Sampled on the entries themselves, the interpolation gives the table back.
	for (uint32_t Index = 0; Index < QuarterSineEntries; ++Index)
	{
		// The reference prints two values ahead of the table, the first being the step, so entry 0
		// is found at index 2.
		EXPECT_NEAR(QuarterSine(static_cast<float>(Index) * GetQuarterSineStep()), Reference[2 + Index], 1e-6) << Index;
	}
	struct Case
	{
		float X;
		// Input below 0 and NaN give 0, and input from a quarter turn upwards gives 1. The results
		// are exact, so the ends of a fade are truly silent and truly full.
		float Expected;
	} Cases[] = {{0.0f, 0.0f}, {-1.0f, 0.0f}, {1.5707964f, 1.0f}, {10.0f, 1.0f}, {NAN, 0.0f}};
	for (const Case& Each : Cases)
	{
		EXPECT_EQ(QuarterSine(Each.X), Each.Expected) << Each.X;
	}
	EXPECT_EQ(SignedSine(0.0f), 0.0f);
	EXPECT_EQ(SignedSine(-3.0f), -1.0f);
	EXPECT_EQ(SignedSine(3.0f), 1.0f);
	// The negative side mirrors the positive one, so it needs no table of its own and cannot drift
	// from it.
	EXPECT_EQ(SignedSine(-0.5f), -QuarterSine(0.5f));
}

TEST(Curve, SegmentShapesGiveTheWorkedValues)
{
	// The sine values come from the interpolated table, hence 0.7070932 instead of 0.7071068. The
	// slow start mirrors the fast one, 1 - 0.7070932 = 0.2929068, and the S-curve at 0.25 is half
	// of that, 0.1464534. Hold already has the end value just after the start.
	struct Case
	{
		uint32_t Shape;
		float X;
		float Expected;
	} Cases[] = {
	    {Key::ShapeSineFastStart, 0.5f, 0.7070932f}, {Key::ShapeSineSlowStart, 0.5f, 0.2929068f},
	    {Key::ShapeSCurve, 0.25f, 0.1464534f},       {Key::ShapeSCurve, 0.5f, 0.5f},
	    {Key::ShapeLinear, 0.25f, 0.25f},            {Key::ShapeHold, 0.0001f, 1.0f},
	    {Key::ShapeSineFastStart, 0.0f, 0.0f},       {Key::ShapeSineFastStart, 1.0f, 1.0f},
	    {Key::ShapeSineSlowStart, 0.0f, 0.0f},       {Key::ShapeSineSlowStart, 1.0f, 1.0f},
	};
	for (const Case& Each : Cases)
	{
		const Curve Segment = TwoPoints(0.0f, 0.0f, 1.0f, 1.0f, Each.Shape);
		EXPECT_NEAR(At(Segment, Each.X), Each.Expected, 1e-7) << std::hex << Each.Shape << " at " << Each.X;
	}
	// The two halves of the S-curve meet here, so the middle is checked exactly and not within the
	// loop's tolerance.
	EXPECT_EQ(At(TwoPoints(0.0f, 0.0f, 1.0f, 1.0f, Key::ShapeSCurve), 0.5f), 0.5f);
}

TEST(Curve, EveryShapeMatchesTheReferenceModel)
{
	struct Span
	{
		float X0, Y0, X1, Y1;
	} Spans[] = {{0.0f, 0.0f, 1.0f, 1.0f}, {-2.0f, 3.0f, 6.0f, -1.5f}, {10.0f, -60.0f, 25.0f, 0.0f}};
	std::string Input;
	std::vector<float> Ours;
	for (const uint32_t Shape : Shapes)
	{
		for (const Span& Each : Spans)
		{
			const Curve Segment = TwoPoints(Each.X0, Each.Y0, Each.X1, Each.Y1, Shape);
			// Steps 1 to 63 stay strictly between the points, so the shape itself is computed each
			// time and not a point's own value.
			for (int Step = 1; Step < 64; ++Step)
			{
				const float X = Each.X0 + (Each.X1 - Each.X0) * static_cast<float>(Step) / 64.0f;
				char Line[160];
				// Nine significant digits carry a 32-bit float through text unchanged, so the
				// reference works on the same inputs.
				std::snprintf(Line, sizeof(Line), "%08x %.9g %.9g %.9g %.9g %.9g\n", Shape, Each.X0, Each.Y0, Each.X1,
				              Each.Y1, X);
				Input += Line;
				Ours.push_back(At(Segment, X));
			}
		}
	}
	const std::vector<double> Reference = RunReference("segments", Input);
	ASSERT_EQ(Reference.size(), Ours.size());
	for (size_t Index = 0; Index < Ours.size(); ++Index)
	{
		// The tolerance grows with the value: near -60 it allows 6e-5, while values within 1 keep
		// 1e-6.
		EXPECT_NEAR(Ours[Index], Reference[Index], 1e-6 * std::max(1.0, std::fabs(Reference[Index]))) << Index;
	}
}

TEST(Curve, InsertKeepsXStrictlyIncreasing)
{
	Curve Made;
	EXPECT_EQ(Made.Insert(std::make_unique<CurvePoint>(CurvePoint{0.0f, 1.0f, Key::ShapeLinear})), 0u);
	// The same x with a y not above the held one is refused; a greater y replaces it.
	EXPECT_EQ(Made.Insert(std::make_unique<CurvePoint>(CurvePoint{0.0f, 0.5f, Key::ShapeLinear})),
	          CurveResult::PointRefused);
	EXPECT_EQ(Made.Insert(std::make_unique<CurvePoint>(CurvePoint{0.0f, 1.0f, Key::ShapeLinear})),
	          CurveResult::PointRefused);
	EXPECT_EQ(Made.GetPoint(0).Y, 1.0f);
	EXPECT_EQ(Made.Insert(std::make_unique<CurvePoint>(CurvePoint{0.0f, 2.0f, Key::ShapeLinear})), 0u);
	EXPECT_EQ(Made.GetPoint(0).Y, 2.0f);
	// The copying form answers the same: a refused point is no success.
	EXPECT_EQ(Made.AddPoint({0.0f, 1.5f, Key::ShapeLinear}), CurveResult::PointRefused);
	EXPECT_EQ(Made.GetPoint(0).Y, 2.0f);
	EXPECT_EQ(Made.GetPointCount(), 1u);

	// Front, back and middle insertions, in an order that exercises each.
	for (const float X : {5.0f, -3.0f, 2.0f, 4.0f, -1.0f, 10.0f, 3.0f})
	{
		EXPECT_EQ(Made.AddPoint({X, X, Key::ShapeLinear}), 0u);
	}
	// The one point held before plus seven new ones: the refused and replacing insertions above
	// have added none.
	ASSERT_EQ(Made.GetPointCount(), 8u);
	const float Expected[] = {-3.0f, -1.0f, 0.0f, 2.0f, 3.0f, 4.0f, 5.0f, 10.0f};
	for (uint32_t Index = 0; Index < 8; ++Index)
	{
		EXPECT_EQ(Made.GetPoint(Index).X, Expected[Index]) << Index;
	}
}

TEST(Curve, SearchEdgesAndStrictness)
{
	Curve Empty;
	float Out = 7.0f;
	EXPECT_EQ(Empty.Evaluate(Out, 0, 1.0f), CurveResult::NoPoints);
	EXPECT_EQ(Out, 7.0f);

	Curve One;
	One.AddPoint({2.0f, 0.25f, Key::ShapeLinear});
	// Outside the points the plain search holds the nearest end's value. The strict one reports
	// which side was missed and leaves the output at 7, but still accepts the point's own x.
	struct Case
	{
		float X;
		uint32_t Flags;
		Result Expected;
		float Value;
	} OneCases[] = {{-5.0f, 0, 0, 0.25f},
	                {2.0f, CurveStrict, 0, 0.25f},
	                {9.0f, 0, 0, 0.25f},
	                {1.0f, CurveStrict, CurveResult::BeforeFirst, 7.0f},
	                {3.0f, CurveStrict, CurveResult::AfterLast, 7.0f}};
	for (const Case& Each : OneCases)
	{
		Out = 7.0f;
		EXPECT_EQ(One.Evaluate(Out, Each.Flags, Each.X), Each.Expected) << Each.X;
		EXPECT_EQ(Out, Each.Value) << Each.X;
	}

	// Every segment of a longer curve is found, and each point's own x answers its y.
	Curve Ramp;
	for (int Index = 0; Index < 9; ++Index)
	{
		Ramp.AddPoint({static_cast<float>(Index), static_cast<float>(Index * Index), Key::ShapeLinear});
	}
	for (int Index = 0; Index < 8; ++Index)
	{
		EXPECT_EQ(At(Ramp, static_cast<float>(Index)), static_cast<float>(Index * Index));
		// Halfway along a linear segment the value is the mean of its ends: at 3.5 it is (9 + 16)
		// / 2 = 12.5, not the square 12.25.
		EXPECT_FLOAT_EQ(At(Ramp, Index + 0.5f), (Index * Index + (Index + 1) * (Index + 1)) / 2.0f) << Index;
	}
	EXPECT_EQ(At(Ramp, 8.0f), 64.0f);
	EXPECT_EQ(At(Ramp, 100.0f), 64.0f);
	EXPECT_EQ(At(Ramp, -1.0f), 0.0f);
	EXPECT_EQ(Ramp.Evaluate(Out, CurveStrict, 8.5f), CurveResult::AfterLast);
}

TEST(Curve, UnknownShapesFailOnlyWhereTheyAreRead)
{
	Curve Made;
	Made.AddPoint({0.0f, 0.0f, 0x12345678});
	Made.AddPoint({1.0f, 1.0f, 0x12345678});
	Made.AddPoint({2.0f, 1.0f, 0x12345678});
	Made.AddPoint({3.0f, 0.0f, Key::ShapeHold});
	float Out = 5.0f;
	EXPECT_EQ(Made.Evaluate(Out, 0, 0.5f), CurveResult::UnknownShape);
	EXPECT_EQ(Out, 5.0f);
	// A flat segment, and the points themselves, never read the shape.
	EXPECT_EQ(At(Made, 1.5f), 1.0f);
	EXPECT_EQ(At(Made, 1.0f), 1.0f);
	// Point 1 is the one reported: point 0 ends no segment, and the segment ending at point 2 is
	// flat, so its shape is not needed.
	EXPECT_EQ(Made.FindUnknownShapes(), std::vector<uint32_t>{1});
}

TEST(Curve, BuildReadsDescriptionPoints)
{
	EngineScope Engine;
	const PropertyValue Settings = ParseSettings(Obj({{KeyText::Points, Arr({Point(1, 2), Point(0, 5, KeyText::ShapeHold),
	                                                                          Point(1, 1), Obj({{KeyText::PointX, Num(3)}})})}}));
	uint32_t Refused = 0;
	const CurvePtr Made = Curve::Build(Settings.FindChild(Key::Points), &Refused);
	// Of the two points at x = 1 the later has y = 1, not above the held 2, and is refused. The
	// other three are kept and sorted by x, which puts the hold point first although it was listed
	// second.
	ASSERT_EQ(Made->GetPointCount(), 3u);
	EXPECT_EQ(Refused, 1u);
	EXPECT_EQ(Made->GetPoint(0).Shape, Key::ShapeHold);
	// A point's missing fields read as 0.
	EXPECT_EQ(Made->GetPoint(2).Y, 0.0f);
	EXPECT_EQ(Made->GetPoint(2).Shape, 0u);
	// Without a list of points the result is an empty curve and not a null pointer, so callers can
	// ask it for its count at once.
	EXPECT_EQ(Curve::Build(nullptr)->GetPointCount(), 0u);
	EXPECT_EQ(Curve::Build(Settings.FindChild(Key::Id))->GetPointCount(), 0u);
}
