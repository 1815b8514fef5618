/*
 * Exposes the Slate wrap panel as a UMG widget with editable properties. The box and its slots
 * keep their own copy of every setting; setters store the value first and pass it on only while a
 * Slate object exists, so values set earlier are applied when one is built. RebuildWidget creates
 * the panel and fills it from the slots, and SynchronizeProperties pushes the stored values again.
 * Releasing the Slate resources clears the links, after which setters only store.
 */
#include "Components/AdvancedWrapBox.h"

namespace
{
	// Zero stands for no threshold: 0 gives nullopt and the child never fills its line this way,
	// while 400 makes it take a whole line when the wrap limit is under 400.
	std::optional<float> FillThreshold(float FillSpanWhenLessThan)
	{
		return FillSpanWhenLessThan != 0.0f ? std::optional<float>(FillSpanWhenLessThan) : std::nullopt;
	}
}

void UAdvancedWrapBoxSlot::SetPadding(const FMargin& InPadding)
{
	Padding = InPadding;
	if (SlateSlot)
	{
		SlateSlot->SlotPadding.Set(InPadding);
	}
}

void UAdvancedWrapBoxSlot::SetFillEmptySpace(bool InbFillEmptySpace)
{
	bFillEmptySpace = InbFillEmptySpace;
	if (SlateSlot)
	{
		SlateSlot->bSlotFillEmptySpace = InbFillEmptySpace;
	}
}

void UAdvancedWrapBoxSlot::SetFlowModifier(EWrapBoxFlowModifier InFlowModifier)
{
	FlowModifier = InFlowModifier;
	if (SlateSlot)
	{
		SlateSlot->FlowModifier = InFlowModifier;
	}
}

void UAdvancedWrapBoxSlot::SetFillSpanWhenLessThan(float InFillSpanWhenLessThan)
{
	FillSpanWhenLessThan = InFillSpanWhenLessThan;
	if (SlateSlot)
	{
		SlateSlot->FillSpanWhenLessThan = FillThreshold(InFillSpanWhenLessThan);
	}
}

void UAdvancedWrapBoxSlot::SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment)
{
	HorizontalAlignment = InHorizontalAlignment;
	if (SlateSlot)
	{
		SlateSlot->HAlignment = InHorizontalAlignment;
	}
}

void UAdvancedWrapBoxSlot::SetVerticalAlignment(EVerticalAlignment InVerticalAlignment)
{
	VerticalAlignment = InVerticalAlignment;
	if (SlateSlot)
	{
		SlateSlot->VAlignment = InVerticalAlignment;
	}
}

// SlateSlot points into storage owned by Panel, so it may be used only while that panel keeps the
// slot. A slot without content gets the null widget, and the stored properties are applied at once
// because the new Slate slot knows none of them.
void UAdvancedWrapBoxSlot::BuildSlot(const std::shared_ptr<SAdvancedWrapBox>& Panel)
{
	SlateSlot = &Panel->AddSlot(Content ? Content->TakeWidget() : SNullWidget::NullWidget());
	SynchronizeProperties();
}

void UAdvancedWrapBoxSlot::SynchronizeProperties()
{
	if (!SlateSlot)
	{
		return;
	}
	SlateSlot->SlotPadding.Set(Padding);
	SlateSlot->bSlotFillEmptySpace = bFillEmptySpace;
	SlateSlot->FlowModifier = FlowModifier;
	SlateSlot->FillSpanWhenLessThan = FillThreshold(FillSpanWhenLessThan);
	SlateSlot->HAlignment = HorizontalAlignment;
	SlateSlot->VAlignment = VerticalAlignment;
}

void UAdvancedWrapBoxSlot::ReleaseSlateResources(bool bReleaseChildren)
{
	UPanelSlot::ReleaseSlateResources(bReleaseChildren);
	// Without this, a later setter would write through a pointer into a panel that may be gone.
	SlateSlot = nullptr;
}

UAdvancedWrapBox::UAdvancedWrapBox()
{
	bIsVariable = false;
	Visibility = EVisibility::SelfHitTestInvisible;
}

UAdvancedWrapBoxSlot* UAdvancedWrapBox::AddChildToAdvancedWrapBox(UWidget* Content)
{
	// The cast gives null when AddChild returns null, so callers must check the result.
	return dynamic_cast<UAdvancedWrapBoxSlot*>(AddChild(Content));
}

void UAdvancedWrapBox::SetAlignment(EWrapBoxAlignment InAlignment)
{
	Alignment = InAlignment;
	if (MyAdvancedWrapBox)
	{
		MyAdvancedWrapBox->SetAlignment(InAlignment);
	}
}

void UAdvancedWrapBox::SetInnerSlotPadding(const FVector2D& InPadding)
{
	InnerSlotPadding = InPadding;
	if (MyAdvancedWrapBox)
	{
		MyAdvancedWrapBox->SetInnerSlotPadding(InPadding);
	}
}

// The allotted-size flag is the inverse of bExplicitWrapSize. InnerSlotPadding is not among these
// arguments; SynchronizeProperties supplies it.
std::shared_ptr<SWidget> UAdvancedWrapBox::RebuildWidget()
{
	SAdvancedWrapBox::FArguments Args;
	Args.PreferredSize = WrapSize;
	Args.bUseAllottedSize = !bExplicitWrapSize;
	Args.Orientation = Orientation;
	Args.Alignment = Alignment;
	MyAdvancedWrapBox = SNew<SAdvancedWrapBox>(Args);
	BuildSlateSlots<UAdvancedWrapBoxSlot>(MyAdvancedWrapBox);
	return MyAdvancedWrapBox;
}

void UAdvancedWrapBox::SynchronizeProperties()
{
	UPanelWidget::SynchronizeProperties();
	if (!MyAdvancedWrapBox)
	{
		return;
	}
	MyAdvancedWrapBox->SetInnerSlotPadding(InnerSlotPadding);
	MyAdvancedWrapBox->SetUseAllottedSize(!bExplicitWrapSize);
	MyAdvancedWrapBox->SetWrapSize(WrapSize);
	MyAdvancedWrapBox->SetOrientation(Orientation);
	MyAdvancedWrapBox->SetAlignment(Alignment);
}

void UAdvancedWrapBox::ReleaseSlateResources(bool bReleaseChildren)
{
	UPanelWidget::ReleaseSlateResources(bReleaseChildren);
	MyAdvancedWrapBox.reset();
}

// Moves the WrapWidth pair into the WrapSize pair: WrapWidth 500 becomes WrapSize 500, replacing
// what WrapSize held. Clearing the source keeps a second call from overwriting a WrapSize set
// since then.
void UAdvancedWrapBox::PostLoad()
{
	UPanelWidget::PostLoad();
	if (WrapWidth != 0.0f)
	{
		WrapSize = WrapWidth;
		WrapWidth = 0.0f;
	}
	if (bExplicitWrapWidth)
	{
		bExplicitWrapSize = true;
		bExplicitWrapWidth = false;
	}
}

UPanelSlot* UAdvancedWrapBox::MakeSlot()
{
	return NewObject<UAdvancedWrapBoxSlot>(this);
}

void UAdvancedWrapBox::OnSlotAdded(UPanelSlot* Slot)
{
	if (MyAdvancedWrapBox)
	{
		// The static_cast relies on MakeSlot creating no other slot type. With no live panel
		// nothing is built here, and the slot waits for RebuildWidget.
		static_cast<UAdvancedWrapBoxSlot*>(Slot)->BuildSlot(MyAdvancedWrapBox);
	}
}

void UAdvancedWrapBox::OnSlotRemoved(UPanelSlot* Slot)
{
	RemoveSlateSlot(*Slot, MyAdvancedWrapBox);
}
