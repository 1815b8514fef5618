// The wrap box layout pass over plain inputs: where each child lands and what the box desires.

#include "Components/AdvancedWrapBoxLayout.h"

#include <gtest/gtest.h>

namespace
{
	using EMod = EWrapBoxFlowModifier;

	// Starts from the struct's own defaults: visible, no slot padding, no fill threshold, not
	// filling and no flow modifier. A case therefore differs from a plain box only in what the
	// helpers around it set.
	FWrapBoxChildLayout Child(float W, float H)
	{
		FWrapBoxChildLayout C;
		C.DesiredSize = {W, H};
		return C;
	}
	// Takes the child by value and returns the changed copy, as the other modifiers do, so they
	// nest: Filling(Collapsed(Child(40, 20))) is a collapsed child that also asks to fill its
	// line.
	FWrapBoxChildLayout With(FWrapBoxChildLayout C, EMod Modifier)
	{
		C.FlowModifier = Modifier;
		return C;
	}
	FWrapBoxChildLayout Filling(FWrapBoxChildLayout C)
	{
		C.bFillEmptySpace = true;
		return C;
	}
	// Value is compared with P, not with the child: 400 claims a whole line at P 300 and does
	// nothing at P 500.
	FWrapBoxChildLayout Threshold(FWrapBoxChildLayout C, float Value)
	{
		C.FillSpanWhenLessThan = Value;
		return C;
	}
	FWrapBoxChildLayout Collapsed(FWrapBoxChildLayout C)
	{
		C.Visibility = EVisibility::Collapsed;
		return C;
	}

	// Leaves the flow left to right and the allotted width at 0; only RightToLeft changes these
	// two. P is a row's width or, for Orient_Vertical, a column's height.
	FWrapBoxLayoutSettings Settings(float P, FVector2D Padding, EOrientation Orientation = Orient_Horizontal,
	                                EWrapBoxAlignment Alignment = EWrapBoxAlignment::Align_LeftOrTop)
	{
		FWrapBoxLayoutSettings S;
		S.PreferredSize = P;
		S.InnerSlotPadding = Padding;
		S.Orientation = Orientation;
		S.Alignment = Alignment;
		return S;
	}
	// A mirrored cell lands at width - offset - size. Rows use P as that width, so at P 100 the
	// first 40 wide child goes to 100 - 0 - 40 = 60 and the 160 given here plays no part. Columns
	// use AllottedWidth, so the second column, at 50 from the left, goes to 160 - 50 - 40 = 70.
	FWrapBoxLayoutSettings RightToLeft(FWrapBoxLayoutSettings S, float AllottedWidth)
	{
		S.FlowDirection = EFlowDirection::RightToLeft;
		S.AllottedWidth = AllottedWidth;
		return S;
	}

	// One box with the result expected of it. Cells holds no entry for a collapsed child, so its
	// child indices may skip: 0 is followed by 2 when child 1 is collapsed.
	struct FLayoutCase
	{
		const char* Name;
		FWrapBoxLayoutSettings Settings;
		std::vector<FWrapBoxChildLayout> Children;
		// Child index, offset X, Y, size X, Y.
		std::vector<std::array<float, 5>> Cells;
		// Reaches to the far edge of the placed cells, so alignment can widen it: three 40 wide
		// children at P 100 desire 90 when aligned left, but 95 when centred, as the second cell
		// then ends at 55 + 40.
		FVector2D Desired;
	};

	// Shared by several cases below and has to stay above them, since objects at namespace scope
	// in one source file are initialised in order of definition.
	const auto Three = std::vector<FWrapBoxChildLayout>{Child(40, 20), Child(40, 20), Child(40, 20)};

	// With P 100 and padding {10, 5}, two children of 40 end at 90; a third would end at 140, so
	// it opens a row at y 20 + 5 = 25. Centring halves what each row has left: 10 gives a shift of
	// 5, 60 gives 30. A last-in-line child uses up the rest of its line, so only a child that adds
	// no length, with no padding before it, still fits, at x 100. Cells take the full thickness of
	// their line, which is why the 30 wide child gets 40 beside a wider one in its column.
	const FLayoutCase Cases[] = {
	    {"third child wraps to a new row", Settings(100, {10, 5}), Three,
	     {{0, 0, 0, 40, 20}, {1, 50, 0, 40, 20}, {2, 0, 25, 40, 20}}, {90, 45}},
	    {"centred rows share their remaining space", Settings(100, {10, 5}, Orient_Horizontal, EWrapBoxAlignment::Align_Center),
	     Three, {{0, 5, 0, 40, 20}, {1, 55, 0, 40, 20}, {2, 30, 25, 40, 20}}, {95, 45}},
	    {"right alignment with a filling last child moves nothing",
	     Settings(100, {10, 5}, Orient_Horizontal, EWrapBoxAlignment::Align_RightOrBottom),
	     {Child(40, 20), Filling(Child(40, 20))}, {{0, 0, 0, 40, 20}, {1, 50, 0, 50, 20}}, {100, 20}},
	    {"a child wider than P stays unwrapped and pushes the desired size", Settings(100, {10, 5}),
	     {Child(150, 20), Child(10, 10)}, {{0, 0, 0, 150, 20}, {1, 0, 25, 10, 10}}, {150, 35}},
	    {"first-in-line on the first child makes no empty line", Settings(100, {10, 5}),
	     {With(Child(40, 20), EMod::FlowModifier_FirstInLine), Child(40, 20)},
	     {{0, 0, 0, 40, 20}, {1, 50, 0, 40, 20}}, {90, 20}},
	    {"first-in-line breaks before the child", Settings(100, {10, 5}),
	     {Child(40, 20), With(Child(40, 10), EMod::FlowModifier_FirstInLine)},
	     {{0, 0, 0, 40, 20}, {1, 0, 25, 40, 10}}, {40, 35}},
	    {"last-in-line sends the next child to a new line", Settings(100, {10, 5}),
	     {With(Child(40, 20), EMod::FlowModifier_LastInLine), Child(10, 20)},
	     {{0, 0, 0, 40, 20}, {1, 0, 25, 10, 20}}, {40, 45}},
	    {"last-in-line still fits a zero-size child without padding", Settings(100, {0, 5}),
	     {With(Child(40, 20), EMod::FlowModifier_LastInLine), Child(0, 0)},
	     {{0, 0, 0, 40, 20}, {1, 100, 0, 0, 20}}, {100, 20}},
	    {"a fill threshold above P takes a whole line", Settings(300, {0, 0}),
	     {Child(40, 20), Threshold(Child(40, 20), 400), Child(40, 20)},
	     {{0, 0, 0, 40, 20}, {1, 0, 20, 300, 20}, {2, 0, 40, 40, 20}}, {300, 60}},
	    {"a fill threshold below P has no effect", Settings(500, {0, 0}),
	     {Child(40, 20), Threshold(Child(40, 20), 400), Child(40, 20)},
	     {{0, 0, 0, 40, 20}, {1, 40, 0, 40, 20}, {2, 80, 0, 40, 20}}, {120, 20}},
	    {"collapsed children take no space and no padding", Settings(100, {10, 5}),
	     {Child(40, 20), Collapsed(Child(40, 20)), Child(40, 20)}, {{0, 0, 0, 40, 20}, {2, 50, 0, 40, 20}}, {90, 20}},
	    {"a collapsed child at the end of a line does not fill it",
	     Settings(100, {10, 5}, Orient_Horizontal, EWrapBoxAlignment::Align_RightOrBottom),
	     {Child(40, 20), Filling(Collapsed(Child(40, 20)))}, {{0, 60, 0, 40, 20}}, {100, 20}},
	    {"slot padding is part of the cell", Settings(100, {0, 0}),
	     {[] { auto C = Child(40, 20); C.Padding = FMargin(2, 3, 4, 5); return C; }()}, {{0, 0, 0, 46, 28}}, {46, 28}},
	    {"vertical columns stack down and wrap across", Settings(50, {10, 5}, Orient_Vertical), Three,
	     {{0, 0, 0, 40, 20}, {1, 0, 25, 40, 20}, {2, 50, 0, 40, 20}}, {90, 45}},
	    {"the widest child sets its column's width", Settings(50, {10, 5}, Orient_Vertical),
	     {Child(30, 20), Child(40, 20), Child(10, 10)},
	     {{0, 0, 0, 40, 20}, {1, 0, 25, 40, 20}, {2, 50, 0, 10, 10}}, {60, 45}},
	    {"an empty box desires nothing", Settings(100, {10, 5}), {}, {}, {0, 0}},
	    {"right to left mirrors rows against P", RightToLeft(Settings(100, {10, 5}), 160), Three,
	     {{0, 60, 0, 40, 20}, {1, 10, 0, 40, 20}, {2, 60, 25, 40, 20}}, {100, 45}},
	    // P is a column height here: mirroring against it would put the columns outside the panel.
	    {"right to left mirrors columns against the allotted width",
	     RightToLeft(Settings(50, {10, 5}, Orient_Vertical), 160), Three,
	     {{0, 120, 0, 40, 20}, {1, 120, 25, 40, 20}, {2, 70, 0, 40, 20}}, {90, 45}},
	};

	// Adds no state; it gives the parameterised tests their suite name and, through the base,
	// GetParam.
	class AdvancedWrapBoxLayout : public testing::TestWithParam<FLayoutCase>
	{
	};

	TEST_P(AdvancedWrapBoxLayout, PlacesChildren)
	{
		const FLayoutCase& Case = GetParam();
		const FWrapBoxLayoutResult Result = ComputeAdvancedWrapBoxLayout(Case.Children, Case.Settings);
		// Must stop the test on a mismatch, since the loop indexes Result.Cells by the expected
		// count and would read past the end of a shorter result.
		ASSERT_EQ(Result.Cells.size(), Case.Cells.size());
		for (size_t Index = 0; Index < Case.Cells.size(); ++Index)
		{
			// The child index shares a float array with the coordinates and is cast back below;
			// small whole numbers survive that exactly.
			const auto& E = Case.Cells[Index];
			const FWrapBoxCell& Cell = Result.Cells[Index];
			EXPECT_EQ(Cell.ChildIndex, static_cast<int32>(E[0])) << "cell " << Index;
			EXPECT_FLOAT_EQ(Cell.Offset.X, E[1]) << "cell " << Index;
			EXPECT_FLOAT_EQ(Cell.Offset.Y, E[2]) << "cell " << Index;
			EXPECT_FLOAT_EQ(Cell.Size.X, E[3]) << "cell " << Index;
			EXPECT_FLOAT_EQ(Cell.Size.Y, E[4]) << "cell " << Index;
		}
		EXPECT_FLOAT_EQ(Result.DesiredSize.X, Case.Desired.X);
		EXPECT_FLOAT_EQ(Result.DesiredSize.Y, Case.Desired.Y);
	}

	// The generator turns each case's sentence into a test name, which GoogleTest needs to be
	// unique and free of spaces and punctuation. Two case names that differ only in punctuation
	// would become the same name and be rejected.
	INSTANTIATE_TEST_SUITE_P(Cases, AdvancedWrapBoxLayout, testing::ValuesIn(Cases),
	                         [](const testing::TestParamInfo<FLayoutCase>& Info)
	                         {
		                         std::string Name;
		                         for (const char* C = Info.param.Name; *C; ++C)
		                         {
			                         // The cast matters because isalnum is undefined for a
			                         // negative char, which a non-ASCII letter in a name could be.
			                         if (std::isalnum(static_cast<unsigned char>(*C)))
			                         {
				                         Name += *C;
			                         }
			                         else if (!Name.empty() && Name.back() != '_')
			                         {
				                         // Reached only when the name has begun and does not
				                         // already end in an underscore, so a run of other
				                         // characters leaves one: "first-in-line breaks before the
				                         // child" becomes first_in_line_breaks_before_the_child.
				                         Name += '_';
			                         }
		                         }
		                         return Name;
	                         });
} // namespace
