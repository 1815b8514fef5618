/*
 * Ties UWidget objects to the Slate widgets built from them and keeps the parent and child links
 * of panels. TakeWidget builds on demand and remembers the result; the setters store a value and
 * push the shared properties through SynchronizeProperties, which does nothing until a widget
 * exists. Each link is stored at both ends, in the panel's Slots and the slot's Parent, and in the
 * slot's Content and the child's Slot, so code that breaks a link must clear both.
 */
#include "UMG/Widget.h"

#include <algorithm>

std::shared_ptr<SWidget> UWidget::TakeWidget()
{
	// MyWidget does not keep the Slate widget alive, so the caller must hold the returned pointer;
	// once nobody does, the next call builds afresh.
	if (std::shared_ptr<SWidget> Existing = MyWidget.lock())
	{
		return Existing;
	}
	std::shared_ptr<SWidget> Built = RebuildWidget();
	if (!Built)
	{
		Built = SNullWidget::NullWidget();
	}
	MyWidget = Built;
	// The null widget stands in for many widgets at once, so it must not carry the metadata or
	// properties of one of them.
	if (Built != SNullWidget::NullWidget())
	{
		Built->AddMetadata(std::make_shared<FReflectionMetaData>(GetFName(), this));
	}
	SynchronizeProperties();
	OnWidgetRebuilt();
	return Built;
}

void UWidget::SynchronizeProperties()
{
	const std::shared_ptr<SWidget> Widget = MyWidget.lock();
	if (!Widget || Widget == SNullWidget::NullWidget())
	{
		return;
	}
	Widget->SetVisibility(Visibility);
	Widget->SetRenderOpacity(RenderOpacity);
	Widget->SetRenderTransform(RenderTransform.IsIdentity()
	                               ? std::optional<FSlateRenderTransform>()
	                               : std::optional<FSlateRenderTransform>(RenderTransform.ToSlateRenderTransform()));
	Widget->SetRenderTransformPivot(RenderTransformPivot);
}

void UWidget::ReleaseSlateResources(bool)
{
	MyWidget.reset();
}

void UWidget::SetVisibility(EVisibility InVisibility)
{
	Visibility = InVisibility;
	SynchronizeProperties();
}

void UWidget::SetRenderOpacity(float InOpacity)
{
	RenderOpacity = InOpacity;
	SynchronizeProperties();
}

void UWidget::SetRenderTransform(const FWidgetTransform& InTransform)
{
	RenderTransform = InTransform;
	SynchronizeProperties();
}

void UWidget::SetRenderTransformPivot(const FVector2D& InPivot)
{
	RenderTransformPivot = InPivot;
	SynchronizeProperties();
}

void UPanelSlot::ReleaseSlateResources(bool bReleaseChildren)
{
	if (bReleaseChildren && Content)
	{
		Content->ReleaseSlateResources(bReleaseChildren);
	}
}

UPanelSlot* UPanelWidget::AddChild(UWidget* Content)
{
	if (!Content || (!bCanHaveMultipleChildren && !Slots.empty()))
	{
		return nullptr;
	}
	// A child sits in one slot at a time; leaving the old panel also destroys the old slot.
	if (Content->Slot && Content->Slot->Parent)
	{
		Content->Slot->Parent->RemoveChild(Content);
	}
	UPanelSlot* NewSlot = MakeSlot();
	NewSlot->Parent = this;
	NewSlot->Content = Content;
	Content->Slot = NewSlot;
	Slots.push_back(NewSlot);
	OnSlotAdded(NewSlot);
	return NewSlot;
}

int32 UPanelWidget::GetChildIndex(const UWidget* Content) const
{
	for (size_t Index = 0; Index < Slots.size(); ++Index)
	{
		if (Slots[Index]->Content == Content)
		{
			return static_cast<int32>(Index);
		}
	}
	return -1;
}

bool UPanelWidget::RemoveChild(UWidget* Content)
{
	const int32 Index = GetChildIndex(Content);
	return Index >= 0 && RemoveChildAt(Index);
}

bool UPanelWidget::RemoveChildAt(int32 Index)
{
	if (Index < 0 || static_cast<size_t>(Index) >= Slots.size())
	{
		return false;
	}
	UPanelSlot* Removed = Slots[static_cast<size_t>(Index)];
	Slots.erase(Slots.begin() + Index);
	// OnSlotRemoved runs while the slot still has its Content, and the slot is destroyed last
	// because the steps between read it.
	OnSlotRemoved(Removed);
	if (Removed->Content)
	{
		Removed->Content->Slot = nullptr;
	}
	// The panel made the slot; it goes with the child.
	DestroyOwnedObject(Removed);
	return true;
}

UWidget* UPanelWidget::GetChildAt(int32 Index) const
{
	if (Index < 0 || static_cast<size_t>(Index) >= Slots.size())
	{
		return nullptr;
	}
	return Slots[static_cast<size_t>(Index)]->Content;
}

void UPanelWidget::SynchronizeProperties()
{
	UWidget::SynchronizeProperties();
}

void UWidget::BeginDestroy()
{
	// The slot stays in its panel without content, so code that walks Slots must expect a null
	// Content.
	if (Slot && Slot->Content == this)
	{
		Slot->Content = nullptr;
	}
	Slot = nullptr;
	UObject::BeginDestroy();
}

void UPanelWidget::BeginDestroy()
{
	for (UPanelSlot* PanelSlot : Slots)
	{
		PanelSlot->ReleaseSlateResources(false);
		if (PanelSlot->Content && PanelSlot->Content->Slot == PanelSlot)
		{
			PanelSlot->Content->Slot = nullptr;
		}
		PanelSlot->Parent = nullptr;
		PanelSlot->Content = nullptr;
	}
	Slots.clear();
	UWidget::BeginDestroy();
}

void UPanelWidget::ReleaseSlateResources(bool bReleaseChildren)
{
	UWidget::ReleaseSlateResources(bReleaseChildren);
	for (UPanelSlot* PanelSlot : Slots)
	{
		PanelSlot->ReleaseSlateResources(bReleaseChildren);
	}
}
