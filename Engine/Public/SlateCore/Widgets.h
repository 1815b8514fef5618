#pragma once

// The widget base classes: SWidget (a node of the UI tree that measures, arranges, ticks, paints and answers input),
// SLeafWidget (no children) and SPanel (children in slots).

#include "Core/Name.h"
#include "SlateCore/DrawElements.h"
#include "SlateCore/Geometry.h"
#include "SlateCore/Input.h"
#include "SlateCore/SlateTypes.h"
#include "SlateCore/Styling.h"
#include "UObject/Object.h"

#include <memory>
#include <optional>
#include <vector>

// Extra data a widget carries, looked up by type.
class ISlateMetaData
{
public:
	virtual ~ISlateMetaData() = default;
};

// Who made a widget: the name and object of the UMG widget that built it.
class FReflectionMetaData : public ISlateMetaData
{
public:
	FReflectionMetaData(FName InName, UObject* InSourceObject)
	    : Name(InName)
	    , SourceObject(InSourceObject)
	{
	}
	FName Name;
	TWeakObjectPtr<UObject> SourceObject;
};

class SWidget : public std::enable_shared_from_this<SWidget>
{
public:
	explicit SWidget(FName InTypeName);
	virtual ~SWidget() = default;
	SWidget(const SWidget&) = delete;
	SWidget& operator=(const SWidget&) = delete;

	// The class name, such as "SImage".
	FName GetType() const { return TypeName; }
	FString GetTypeAsString() const { return TypeName.ToString(); }

	std::shared_ptr<SWidget> GetParentWidget() const { return Parent.lock(); }
	void AssignParentWidget(const std::shared_ptr<SWidget>& InParent) { Parent = InParent; }
	void ConditionallyDetachParentWidget(const SWidget* InParent);
	// The widgets this one contains, in slot order.
	virtual std::vector<std::shared_ptr<SWidget>> GetChildWidgets() const { return {}; }

	EVisibility GetVisibility() const { return Visibility.Get(); }
	void SetVisibility(TAttribute<EVisibility> InVisibility) { Visibility = std::move(InVisibility); }
	bool IsEnabled() const { return bEnabled; }
	void SetEnabled(bool bInEnabled) { bEnabled = bInEnabled; }

	float GetRenderOpacity() const { return RenderOpacity; }
	void SetRenderOpacity(float Opacity) { RenderOpacity = Opacity; }
	const std::optional<FSlateRenderTransform>& GetRenderTransform() const { return RenderTransform; }
	void SetRenderTransform(std::optional<FSlateRenderTransform> Transform) { RenderTransform = Transform; }
	const FVector2D& GetRenderTransformPivot() const { return RenderTransformPivot; }
	void SetRenderTransformPivot(const FVector2D& Pivot) { RenderTransformPivot = Pivot; }

	// Measures the children first, then this widget, caching each desired size.
	void SlatePrepass(float LayoutScaleMultiplier = 1.0f);
	const FVector2D& GetDesiredSize() const { return DesiredSize; }
	// Places the children inside AllottedGeometry; only those ArrangedChildren accepts are added.
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const;
	void ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
	{
		OnArrangeChildren(AllottedGeometry, ArrangedChildren);
	}

	bool GetCanTick() const { return bCanTick; }
	void SetCanTick(bool bInCanTick) { bCanTick = bInCanTick; }
	virtual void Tick(const FGeometry& AllottedGeometry, double CurrentTime, float DeltaTime);

	// Paints this widget and its children; returns the highest layer used.
	int32 Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements,
	            int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;

	virtual bool SupportsKeyboardFocus() const { return false; }
	virtual FReply OnKeyDown(const FGeometry&, const FKeyEvent&) { return FReply::Unhandled(); }
	virtual FReply OnKeyUp(const FGeometry&, const FKeyEvent&) { return FReply::Unhandled(); }
	virtual FReply OnMouseButtonDown(const FGeometry&, const FPointerEvent&) { return FReply::Unhandled(); }
	virtual FReply OnMouseButtonUp(const FGeometry&, const FPointerEvent&) { return FReply::Unhandled(); }
	virtual void OnFocusReceived(const FFocusEvent&) {}
	virtual void OnFocusLost(const FFocusEvent&) {}
	virtual void OnMouseCaptureLost() {}

	void AddMetadata(std::shared_ptr<ISlateMetaData> MetaData) { MetaDataList.push_back(std::move(MetaData)); }
	template <typename T>
	std::shared_ptr<T> GetMetaData() const
	{
		for (const std::shared_ptr<ISlateMetaData>& MetaData : MetaDataList)
		{
			if (auto Typed = std::dynamic_pointer_cast<T>(MetaData))
			{
				return Typed;
			}
		}
		return nullptr;
	}

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const = 0;
	// Paints this widget (and, for panels, its arranged children); returns the highest layer used.
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
	                      FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
	                      bool bParentEnabled) const;
	// Paints the arranged children in order, each above the ones before; returns the highest layer used.
	int32 PaintArrangedChildren(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
	                            FSlateWindowElementList& OutDrawElements, int32 LayerId,
	                            const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;

private:
	FName TypeName;
	std::weak_ptr<SWidget> Parent;
	TAttribute<EVisibility> Visibility{EVisibility::Visible};
	bool bEnabled = true;
	bool bCanTick = true;
	float RenderOpacity = 1.0f;
	std::optional<FSlateRenderTransform> RenderTransform;
	FVector2D RenderTransformPivot;
	FVector2D DesiredSize;
	std::vector<std::shared_ptr<ISlateMetaData>> MetaDataList;
};

// A widget without children.
class SLeafWidget : public SWidget
{
public:
	using SWidget::SWidget;
};

// A widget whose children sit in slots; the subclass owns the slots and arranges them.
class SPanel : public SWidget
{
public:
	using SWidget::SWidget;

protected:
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements,
	              int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
};

// The widget of an empty slot: no size, no paint. One shared instance.
class SNullWidget : public SLeafWidget
{
public:
	SNullWidget();
	static std::shared_ptr<SWidget> NullWidget();

protected:
	FVector2D ComputeDesiredSize(float) const override { return {}; }
};

// A slot holding one widget, the base of panel slots.
class FSlotBase
{
public:
	FSlotBase();
	virtual ~FSlotBase() = default;
	const std::shared_ptr<SWidget>& GetWidget() const { return Widget; }
	void AttachWidget(std::shared_ptr<SWidget> InWidget);

private:
	std::shared_ptr<SWidget> Widget;
};

// The slots of a panel, in order; each holds its widget, which knows the panel as its parent.
template <typename SlotType>
class TPanelChildren
{
public:
	SlotType& Add(SWidget& Owner, std::shared_ptr<SWidget> Content)
	{
		Slots.push_back(std::make_unique<SlotType>());
		SlotType& Slot = *Slots.back();
		Slot.AttachWidget(std::move(Content));
		Slot.GetWidget()->AssignParentWidget(Owner.shared_from_this());
		return Slot;
	}
	// Removes the first slot holding Widget (the later ones move up); its index, or -1 when none holds it.
	int32 Remove(const SWidget& Owner, const std::shared_ptr<SWidget>& Widget)
	{
		for (size_t Index = 0; Index < Slots.size(); ++Index)
		{
			if (Slots[Index]->GetWidget() == Widget)
			{
				Widget->ConditionallyDetachParentWidget(&Owner);
				Slots.erase(Slots.begin() + static_cast<std::ptrdiff_t>(Index));
				return static_cast<int32>(Index);
			}
		}
		return -1;
	}
	void Empty(const SWidget& Owner)
	{
		for (const auto& Slot : Slots)
		{
			Slot->GetWidget()->ConditionallyDetachParentWidget(&Owner);
		}
		Slots.clear();
	}
	int32 Num() const { return static_cast<int32>(Slots.size()); }
	SlotType& operator[](int32 Index) { return *Slots[static_cast<size_t>(Index)]; }
	const SlotType& operator[](int32 Index) const { return *Slots[static_cast<size_t>(Index)]; }
	std::vector<std::shared_ptr<SWidget>> GetWidgets() const
	{
		std::vector<std::shared_ptr<SWidget>> Widgets;
		Widgets.reserve(Slots.size());
		for (const auto& Slot : Slots)
		{
			Widgets.push_back(Slot->GetWidget());
		}
		return Widgets;
	}

private:
	std::vector<std::unique_ptr<SlotType>> Slots;
};

// Child at Offset with Size inside Allotted, under the child's own render transform when it has one.
FArrangedWidget ArrangeChild(const FGeometry& Allotted, const std::shared_ptr<SWidget>& Child, const FVector2D& Offset,
                             const FVector2D& Size);

// Makes a widget of type T held by a shared pointer, the way every widget is held.
template <typename T, typename... ArgTypes>
std::shared_ptr<T> SNew(ArgTypes&&... Args)
{
	return std::make_shared<T>(std::forward<ArgTypes>(Args)...);
}
