#pragma once

// The stock widgets: an image, a constraint canvas, a button, a window and the game viewport.

#include "Core/Delegates.h"
#include "SlateCore/Anchors.h"
#include "SlateCore/Widgets.h"

#include <functional>
#include <vector>

// Draws one brush at its image size, tinted.
class SImage : public SLeafWidget
{
public:
	SImage();
	void SetImage(const FSlateBrush& InBrush) { Brush = InBrush; }
	const FSlateBrush& GetImage() const { return Brush; }
	void SetColorAndOpacity(const FSlateColor& InColor) { ColorAndOpacity = InColor; }

protected:
	FVector2D ComputeDesiredSize(float) const override { return Brush.ImageSize; }
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements,
	              int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	FSlateBrush Brush;
	FSlateColor ColorAndOpacity;
};

// Children placed by anchors, offsets and alignment; painted in z order, then slot order.
class SConstraintCanvas : public SPanel
{
public:
	struct FSlot : FSlotBase
	{
		// With point anchors: Left, Top are the position and Right, Bottom the size. Stretched: margins.
		FMargin Offset{0.0f, 0.0f, 1.0f, 1.0f};
		FAnchors Anchors;
		FVector2D Alignment;
		bool bAutoSize = false;
		float ZOrder = 0.0f;
	};

	SConstraintCanvas();
	FSlot& AddSlot(std::shared_ptr<SWidget> Content);
	// Removes the slot holding Widget; false when none does.
	bool RemoveSlot(const std::shared_ptr<SWidget>& Widget);
	int32 NumSlots() const { return Slots.Num(); }
	FSlot& GetSlot(int32 Index) { return Slots[Index]; }

	std::vector<std::shared_ptr<SWidget>> GetChildWidgets() const override { return Slots.GetWidgets(); }
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

protected:
	FVector2D ComputeDesiredSize(float) const override;

private:
	TPanelChildren<FSlot> Slots;
};

// A clickable, focusable button around one content widget. A press captures the pointer; a release over the
// button clicks it.
class SButton : public SPanel
{
public:
	SButton();
	void SetContent(std::shared_ptr<SWidget> InContent);
	void SetOnClicked(std::function<FReply()> InOnClicked) { OnClicked = std::move(InOnClicked); }
	void SetIsFocusable(bool bInFocusable) { bIsFocusable = bInFocusable; }
	void SetBackground(const FSlateBrush& InBrush) { Background = InBrush; }
	bool IsPressed() const { return bIsPressed; }

	std::vector<std::shared_ptr<SWidget>> GetChildWidgets() const override;
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	bool SupportsKeyboardFocus() const override { return bIsFocusable; }
	FReply OnMouseButtonDown(const FGeometry& Geometry, const FPointerEvent& Event) override;
	FReply OnMouseButtonUp(const FGeometry& Geometry, const FPointerEvent& Event) override;
	void OnMouseCaptureLost() override { bIsPressed = false; }

protected:
	FVector2D ComputeDesiredSize(float) const override;
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements,
	              int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	FSlotBase Content;
	FSlateBrush Background;
	std::function<FReply()> OnClicked;
	bool bIsFocusable = true;
	bool bIsPressed = false;
};

// The game's viewport: fills its window and shows the widgets added to it, in z order, at the layout scale its
// getter gives for the viewport's pixel size. A press on nothing focusable focuses it.
class SViewport : public SPanel
{
public:
	SViewport();
	void AddViewportWidgetContent(std::shared_ptr<SWidget> Content, int32 ZOrder = 0);
	bool RemoveViewportWidgetContent(const std::shared_ptr<SWidget>& Content);
	// The layout scale for a viewport of this many pixels; 1 when unset.
	void SetDPIScaleRule(std::function<float(FIntPoint)> Rule) { DPIScaleRule = std::move(Rule); }
	float GetDPIScale(const FVector2D& PixelSize) const;

	std::vector<std::shared_ptr<SWidget>> GetChildWidgets() const override;
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	bool SupportsKeyboardFocus() const override { return true; }

protected:
	FVector2D ComputeDesiredSize(float) const override { return {}; }

private:
	struct FEntry
	{
		std::shared_ptr<SWidget> Widget;
		int32 ZOrder;
	};
	std::vector<FEntry> Content;
	std::function<float(FIntPoint)> DPIScaleRule;
};

enum class EWindowMode : uint8
{
	Fullscreen,
	WindowedFullscreen,
	Windowed,
};

class SWindow : public SPanel
{
public:
	explicit SWindow(const FVector2D& InClientSize, EWindowMode InMode = EWindowMode::Fullscreen);

	const FVector2D& GetClientSizeInScreen() const { return ClientSize; }
	void Resize(const FVector2D& NewSize) { ClientSize = NewSize; }
	EWindowMode GetWindowMode() const { return WindowMode; }
	void SetWindowMode(EWindowMode Mode) { WindowMode = Mode; }
	void SetContent(std::shared_ptr<SWidget> InContent);
	const std::shared_ptr<SWidget>& GetContent() const { return Content.GetWidget(); }
	// The viewport shown in this window, if any.
	void SetViewport(std::shared_ptr<SViewport> InViewport) { Viewport = std::move(InViewport); }
	const std::shared_ptr<SViewport>& GetViewport() const { return Viewport; }
	void SetBackgroundColor(const FLinearColor& Color) { Background.TintColor = Color; }
	FLinearColor GetBackgroundColor() const { return Background.TintColor.GetSpecifiedColor(); }
	// The window's own geometry: its client area in pixels at layout scale 1.
	FGeometry GetWindowGeometryInScreen() const { return FGeometry::MakeRoot(ClientSize); }

	// Raised once when the window is destroyed.
	TMulticastDelegate<void(const std::shared_ptr<SWindow>&)> OnWindowClosed;
	bool IsClosed() const { return bClosed; }
	void MarkClosed() { bClosed = true; }

	std::vector<std::shared_ptr<SWidget>> GetChildWidgets() const override;
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

protected:
	FVector2D ComputeDesiredSize(float) const override { return ClientSize; }
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements,
	              int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	FVector2D ClientSize;
	EWindowMode WindowMode;
	FSlotBase Content;
	std::shared_ptr<SViewport> Viewport;
	FSlateBrush Background;
	bool bClosed = false;
};
