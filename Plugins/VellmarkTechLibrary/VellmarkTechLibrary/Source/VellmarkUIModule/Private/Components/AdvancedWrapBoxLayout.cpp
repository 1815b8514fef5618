/*
 * Places children one after another along the main axis and breaks to a new line when the next one
 * would pass the preferred size. The pass first records provisional cells, because a line's
 * thickness, its last cell's fill and its alignment shift are known only once the line ends.
 * FinishLine then completes those cells, and Emit mirrors them for right-to-left flow and grows
 * the desired size. Collapsed children take no space and get no cell, so a cell finds its child
 * through ChildIndex and not by its position in the result.
 */
#include "Components/AdvancedWrapBoxLayout.h"

#include <algorithm>

namespace
{
	class FWrapBoxPass
	{
	public:
		FWrapBoxPass(const std::vector<FWrapBoxChildLayout>& InChildren, const FWrapBoxLayoutSettings& InSettings)
		    : Children(InChildren)
		    , Settings(InSettings)
		    , Along(InSettings.Orientation == Orient_Vertical ? 1 : 0)
		    , Across(1 - Along)
		    , P(InSettings.PreferredSize)
		    , Placed(InChildren.size())
		{
		}

		// Call once per pass, since the result is moved out. LineFirst is unset at the end only if
		// no child was visible enough to be placed, and then the result has no cells.
		FWrapBoxLayoutResult Run()
		{
			for (size_t Index = 0; Index < Children.size(); ++Index)
			{
				PlaceChild(Index);
			}
			if (LineFirst)
			{
				FinishLine(Children.size() - 1);
			}
			return std::move(Result);
		}

	private:
		bool IsCollapsed(size_t Index) const { return Children[Index].Visibility == EVisibility::Collapsed; }

		// The order matters: FinishLine needs the old LineFirst and moves Cursor to the start of
		// the next line, which the new cell then takes as its offset.
		void StartNewLineWith(size_t Index, size_t PreviousIndex)
		{
			FinishLine(PreviousIndex);
			LineFirst = Index;
			Placed[Index].Offset = Cursor;
		}

		void PlaceChild(size_t Index)
		{
			if (IsCollapsed(Index))
			{
				return;
			}
			const FWrapBoxChildLayout& Child = Children[Index];
			FWrapBoxCell& Cell = Placed[Index];
			Cell.ChildIndex = static_cast<int32>(Index);
			if (!LineFirst)
			{
				LineFirst = Index;
			}
			const bool bFirstInLine = *LineFirst == Index;
			if (!bFirstInLine)
			{
				// The gap is added before the overflow test, so it counts towards the line. If the
				// child wraps after all, FinishLine resets the cursor and the gap is dropped.
				Cursor.Component(Along) += Settings.InnerSlotPadding.Component(Along);
			}
			const FVector2D D = Child.Padding.GetDesiredSize() + Child.DesiredSize;
			Cell.Offset = Cursor;
			Cell.Size = D;
			const float CursorAlong = Cursor.Component(Along);
			if (Child.FlowModifier == EWrapBoxFlowModifier::FlowModifier_FirstInLine && !bFirstInLine)
			{
				StartNewLineWith(Index, Index - 1);
			}
			else if (Child.FillSpanWhenLessThan && P < *Child.FillSpanWhenLessThan)
			{
				if (!bFirstInLine)
				{
					StartNewLineWith(Index, Index - 1);
				}
				// The cursor is at the line start on both paths, so the cell spans the whole
				// limit: with a threshold of 400 and P at 300 it becomes 300 long.
				Cell.Size.Component(Along) = P - Cursor.Component(Along);
			}
			else if (CursorAlong + D.Component(Along) > P && !bFirstInLine)
			{
				// With P 300, a cursor at 210 and a child of 100, 310 is over the limit and the
				// child wraps. The first child of a line stays even when it is too long, which
				// avoids an empty line before it.
				StartNewLineWith(Index, Index - 1);
			}
			// This must follow the wrapping above, or the new child's thickness would count
			// towards the line just finished.
			LargestAcross = std::max(LargestAcross, Cell.Size.Component(Across));
			// Moving the cursor to P after a LastInLine child makes a following child of positive
			// length overflow and wrap.
			Cursor.Component(Along) = Child.FlowModifier == EWrapBoxFlowModifier::FlowModifier_LastInLine
			                              ? P
			                              : Cell.Offset.Component(Along) + Cell.Size.Component(Along);
		}

		void FinishLine(size_t LastIndex)
		{
			const size_t First = *LineFirst;
			size_t Last = LastIndex;
			// Steps back over collapsed children, whose cells were never filled in. First is never
			// collapsed, so the loop ends on a placed child.
			while (Last > First && IsCollapsed(Last))
			{
				--Last;
			}
			FWrapBoxCell& LastCell = Placed[Last];
			if (Children[Last].bFillEmptySpace)
			{
				LastCell.Size.Component(Along) = P - LastCell.Offset.Component(Along);
			}
			// Measured after the fill, so a filled line has nothing left to shift. Otherwise, with
			// P 300 and a line ending at 240, 60 remains: centred cells move by 30, right or
			// bottom aligned ones by 60.
			const float Remaining = P - (LastCell.Offset.Component(Along) + LastCell.Size.Component(Along));
			const float Shift = Settings.Alignment == EWrapBoxAlignment::Align_RightOrBottom ? Remaining
			                    : Settings.Alignment == EWrapBoxAlignment::Align_Center     ? Remaining * 0.5f
			                                                                                : 0.0f;
			for (size_t Index = First; Index <= Last; ++Index)
			{
				if (IsCollapsed(Index))
				{
					continue;
				}
				FWrapBoxCell Cell = Placed[Index];
				Cell.Size.Component(Across) = LargestAcross;
				Cell.Offset.Component(Along) += Shift;
				Emit(Cell);
			}
			Cursor.Component(Along) = 0.0f;
			Cursor.Component(Across) += LargestAcross + Settings.InnerSlotPadding.Component(Across);
			LargestAcross = 0.0f;
			LineFirst.reset();
		}

		void Emit(FWrapBoxCell Cell)
		{
			if (Settings.FlowDirection == EFlowDirection::RightToLeft)
			{
				if (Settings.Orientation == Orient_Horizontal)
				{
					// With P 300, a cell at 0 of width 100 moves to 200. The desired size is taken
					// after mirroring, so this cell alone asks for the full 300.
					Cell.Offset.X = P - Cell.Offset.X - Cell.Size.X;
					Result.DesiredSize = FVector2D::Max(Result.DesiredSize, Cell.Offset + Cell.Size);
				}
				else
				{
					// P is a column height here, so the columns mirror across the width the panel is given, and
					// what the panel desires stays as for left to right.
					Result.DesiredSize = FVector2D::Max(Result.DesiredSize, Cell.Offset + Cell.Size);
					Cell.Offset.X = Settings.AllottedWidth - Cell.Offset.X - Cell.Size.X;
				}
			}
			else
			{
				Result.DesiredSize = FVector2D::Max(Result.DesiredSize, Cell.Offset + Cell.Size);
			}
			Result.Cells.push_back(Cell);
		}

		const std::vector<FWrapBoxChildLayout>& Children;
		const FWrapBoxLayoutSettings& Settings;
		// Axis indices for Component: 0 is X and 1 is Y. Along must stay declared before Across,
		// which is initialised from it.
		const int32 Along;
		const int32 Across;
		const float P;
		std::vector<FWrapBoxCell> Placed;
		FVector2D Cursor;
		float LargestAcross = 0.0f;
		// First placed child of the open line, unset while no line is open.
		std::optional<size_t> LineFirst;
		FWrapBoxLayoutResult Result;
	};
} // namespace

FWrapBoxLayoutResult ComputeAdvancedWrapBoxLayout(const std::vector<FWrapBoxChildLayout>& Children,
                                                  const FWrapBoxLayoutSettings& Settings)
{
	return FWrapBoxPass(Children, Settings).Run();
}
