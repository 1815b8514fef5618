#pragma once

// UMG widgets: engine objects that build and configure a Slate widget. TakeWidget builds it on first use
// (RebuildWidget, then SynchronizeProperties and OnWidgetRebuilt); ReleaseSlateResources lets it go. A panel keeps
// its children in slots, one slot object per child, of the class the panel makes.

#include "SlateCore/Widgets.h"
#include "UMG/WidgetTransform.h"
#include "UObject/Object.h"

#include <memory>
#include <vector>

class UPanelSlot;
class UPanelWidget;

class UWidget : public UObject
{
public:
	// The Slate widget, built when there is none.
	std::shared_ptr<SWidget> TakeWidget();
	// The Slate widget if one is alive.
	std::shared_ptr<SWidget> GetCachedWidget() const { return MyWidget.lock(); }

	// Pushes the properties into the Slate widget; the base does visibility, opacity and the render transform.
	virtual void SynchronizeProperties();
	// Drops the Slate widgets this one holds (and its children's, when asked).
	virtual void ReleaseSlateResources(bool bReleaseChildren);
	// After loading from a saved asset, to bring older properties up to date.
	virtual void PostLoad() {}

	EVisibility GetVisibility() const { return Visibility; }
	void SetVisibility(EVisibility InVisibility);
	float GetRenderOpacity() const { return RenderOpacity; }
	void SetRenderOpacity(float InOpacity);
	const FWidgetTransform& GetRenderTransform() const { return RenderTransform; }
	void SetRenderTransform(const FWidgetTransform& InTransform);
	void SetRenderTransformPivot(const FVector2D& InPivot);

	// Leaves its slot empty, so the panel never reaches a freed child.
	void BeginDestroy() override;

	UPanelSlot* Slot = nullptr;
	EVisibility Visibility = EVisibility::Visible;
	float RenderOpacity = 1.0f;
	FWidgetTransform RenderTransform;
	FVector2D RenderTransformPivot{0.5f, 0.5f};
	// Whether Blueprint sees the widget as a variable of its user widget.
	bool bIsVariable = true;

protected:
	virtual std::shared_ptr<SWidget> RebuildWidget() = 0;
	virtual void OnWidgetRebuilt() {}

private:
	std::weak_ptr<SWidget> MyWidget;
};

// The slot a panel keeps for one child.
class UPanelSlot : public UObject
{
public:
	UPanelWidget* Parent = nullptr;
	UWidget* Content = nullptr;

	virtual void SynchronizeProperties() {}
	virtual void ReleaseSlateResources(bool bReleaseChildren);
};

class UPanelWidget : public UWidget
{
public:
	// Adds Content in a new slot and returns it; null when the panel refuses (no content, or a single-child panel
	// that is full). Content moves out of any panel it was in.
	UPanelSlot* AddChild(UWidget* Content);
	bool RemoveChild(UWidget* Content);
	bool RemoveChildAt(int32 Index);
	int32 GetChildrenCount() const { return static_cast<int32>(Slots.size()); }
	UWidget* GetChildAt(int32 Index) const;
	int32 GetChildIndex(const UWidget* Content) const;
	const std::vector<UPanelSlot*>& GetSlots() const { return Slots; }
	bool CanHaveMultipleChildren() const { return bCanHaveMultipleChildren; }

	void SynchronizeProperties() override;
	void ReleaseSlateResources(bool bReleaseChildren) override;
	// Detaches the children and the slots: one that something still holds outlives the panel.
	void BeginDestroy() override;

protected:
	// A new slot object of the panel's slot class.
	virtual UPanelSlot* MakeSlot() = 0;
	virtual void OnSlotAdded(UPanelSlot*) {}
	virtual void OnSlotRemoved(UPanelSlot*) {}

	// For panels whose Slate panel keeps one slot per child: each slot of SlotClass, in order, appends its Slate
	// slot (SlotClass::BuildSlot).
	template <typename SlotClass, typename SlatePanel>
	void BuildSlateSlots(const std::shared_ptr<SlatePanel>& Slate)
	{
		for (UPanelSlot* PanelSlot : Slots)
		{
			if (auto* Typed = dynamic_cast<SlotClass*>(PanelSlot))
			{
				Typed->Parent = this;
				Typed->BuildSlot(Slate);
			}
		}
	}
	// Removes the Slate slot holding the slot's content, when the panel and the content's Slate widget exist.
	template <typename SlatePanel>
	static void RemoveSlateSlot(const UPanelSlot& Slot, const std::shared_ptr<SlatePanel>& Slate)
	{
		if (!Slate || !Slot.Content)
		{
			return;
		}
		if (const std::shared_ptr<SWidget> Widget = Slot.Content->GetCachedWidget())
		{
			Slate->RemoveSlot(Widget);
		}
	}

	bool bCanHaveMultipleChildren = true;

private:
	std::vector<UPanelSlot*> Slots;
};

// The outer of a tree of widgets, and its root.
class UWidgetTree : public UObject
{
public:
	UWidget* RootWidget = nullptr;

	template <typename T>
	T* ConstructWidget(FName Name = NAME_None)
	{
		return NewObject<T>(this, Name);
	}
};
