/*
 * Slate panel that wraps its children, leaving the arithmetic to ComputeAdvancedWrapBoxLayout.
 * ComputeLayout snapshots the slots and settings, and both measuring and arranging call it afresh,
 * so no layout is cached between them. They share PreferredSize, the wrap limit, which Tick
 * replaces with the allotted size when bUseAllottedSize is set.
 */
#include "Components/SAdvancedWrapBox.h"

SAdvancedWrapBox::SAdvancedWrapBox()
    : SAdvancedWrapBox(FArguments())
{
}

SAdvancedWrapBox::SAdvancedWrapBox(const FArguments& Args)
    : SPanel(FName("SAdvancedWrapBox"))
    , PreferredSize(Args.PreferredSize)
    , InnerSlotPadding(Args.InnerSlotPadding)
    , bUseAllottedSize(Args.bUseAllottedSize)
    , Orientation(Args.Orientation)
    , Alignment(Args.Alignment)
{
	SetVisibility(EVisibility::SelfHitTestInvisible);
}

SAdvancedWrapBox::FSlot& SAdvancedWrapBox::AddSlot(std::shared_ptr<SWidget> Content)
{
	return Slots.Add(*this, std::move(Content));
}

int32 SAdvancedWrapBox::RemoveSlot(const std::shared_ptr<SWidget>& Widget)
{
	return Slots.Remove(*this, Widget);
}

void SAdvancedWrapBox::ClearChildren()
{
	Slots.Empty(*this);
}

// Adds an entry for each slot, collapsed ones included, so that a cell's ChildIndex is also its
// slot index. Leaving any out here would make OnArrangeChildren pair cells with the wrong widgets.
FWrapBoxLayoutResult SAdvancedWrapBox::ComputeLayout(float AllottedWidth) const
{
	std::vector<FWrapBoxChildLayout> Children;
	Children.reserve(static_cast<size_t>(Slots.Num()));
	for (int32 Index = 0; Index < Slots.Num(); ++Index)
	{
		const FSlot& Slot = Slots[Index];
		const std::shared_ptr<SWidget>& Widget = Slot.GetWidget();
		Children.push_back({Widget->GetDesiredSize(), Widget->GetVisibility(), Slot.SlotPadding.Get(),
		                    Slot.FillSpanWhenLessThan, Slot.bSlotFillEmptySpace, Slot.FlowModifier});
	}
	FWrapBoxLayoutSettings Settings;
	Settings.PreferredSize = PreferredSize.Get();
	Settings.InnerSlotPadding = InnerSlotPadding;
	Settings.Orientation = Orientation;
	Settings.Alignment = Alignment;
	Settings.FlowDirection = GSlateFlowDirection;
	Settings.AllottedWidth = AllottedWidth;
	return ComputeAdvancedWrapBoxLayout(Children, Settings);
}

// The limit is the height for vertical flow and the width otherwise. In this mode an explicitly
// set wrap size lasts only until the next tick.
void SAdvancedWrapBox::Tick(const FGeometry& AllottedGeometry, double, float)
{
	if (bUseAllottedSize)
	{
		const FVector2D& Size = AllottedGeometry.GetLocalSize();
		PreferredSize.Set(Orientation == Orient_Vertical ? Size.Y : Size.X);
	}
}

void SAdvancedWrapBox::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const FWrapBoxLayoutResult Layout = ComputeLayout(AllottedGeometry.GetLocalSize().X);
	for (const FWrapBoxCell& Cell : Layout.Cells)
	{
		const FSlot& Slot = Slots[Cell.ChildIndex];
		const std::shared_ptr<SWidget>& Widget = Slot.GetWidget();
		// A widget refused here still keeps its place in the layout, so its neighbours do not
		// move.
		if (!ArrangedChildren.Accepts(Widget->GetVisibility()))
		{
			continue;
		}
		const FMargin Padding = Slot.SlotPadding.Get();
		const FVector2D Desired = Widget->GetDesiredSize();
		// Cells include the slot padding, so padding is taken off inside the cell, separately for
		// each axis. The cell's thickness is that of its whole line, which gives the cross-axis
		// alignment room to act.
		const FAlignmentArrangeResult X =
		    AlignChildAxis(Cell.Size.X, Desired.X, Padding.Left, Padding.Right, static_cast<int32>(Slot.HAlignment));
		const FAlignmentArrangeResult Y =
		    AlignChildAxis(Cell.Size.Y, Desired.Y, Padding.Top, Padding.Bottom, static_cast<int32>(Slot.VAlignment));
		ArrangedChildren.AddWidget(Widget->GetVisibility(),
		                           ArrangeChild(AllottedGeometry, Widget, Cell.Offset + FVector2D(X.Offset, Y.Offset),
		                                        FVector2D(X.Size, Y.Size)));
	}
}

// Uses PreferredSize as it last stood, so in allotted mode a new panel size affects the desired
// size only after Tick has stored it.
FVector2D SAdvancedWrapBox::ComputeDesiredSize(float) const
{
	// Desired size does not depend on the mirror width.
	return ComputeLayout(0.0f).DesiredSize;
}
