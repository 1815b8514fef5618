/*
 * Measures, arranges and paints a small set of widgets: an image, an anchored canvas, a clickable
 * button, a viewport that stacks content by z order, and a window. The containers turn their own
 * geometry into one geometry per child in OnArrangeChildren. Canvas and viewport hold many
 * children and hand them on in ascending z order, while button and window hold one child that
 * fills them. Where a child is attached through shared_from_this, the container must already be
 * owned by a shared_ptr, so content can't be set from a constructor. The button also keeps a
 * pressed flag that ties a mouse down to the following mouse up.
 */
#include "Slate/SlateWidgets.h"

#include <algorithm>
#include <cmath>

SImage::SImage()
    : SLeafWidget(FName("SImage"))
{
}

int32 SImage::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements,
                      int32 LayerId, const FWidgetStyle& InWidgetStyle, bool) const
{
	// Three colours multiply here: the tint inherited through the widget style, the image's own
	// colour and the brush's tint. An alpha of 0.5 in two of them and 1 in the third paints at
	// 0.25.
	const FLinearColor Tint = InWidgetStyle.ColorAndOpacityTint * ColorAndOpacity.GetColor(InWidgetStyle) *
	                          Brush.TintColor.GetColor(InWidgetStyle);
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId, FPaintGeometry(AllottedGeometry), &Brush,
	                           ESlateDrawEffect::None, Tint);
	// The single box sits on the layer that was passed in, so no further layer is used up.
	return LayerId;
}

SConstraintCanvas::SConstraintCanvas()
    : SPanel(FName("SConstraintCanvas"))
{
	SetVisibility(EVisibility::SelfHitTestInvisible);
}

SConstraintCanvas::FSlot& SConstraintCanvas::AddSlot(std::shared_ptr<SWidget> Content)
{
	return Slots.Add(*this, std::move(Content));
}

// Remove gives the index of the removed slot, and a negative result means the widget had no slot
// here, which becomes false.
bool SConstraintCanvas::RemoveSlot(const std::shared_ptr<SWidget>& Widget)
{
	return Slots.Remove(*this, Widget) >= 0;
}

namespace
{
	// One axis of a canvas slot: its position and size inside a canvas CanvasSize long.
	FAlignmentArrangeResult ArrangeCanvasAxis(float CanvasSize, float AnchorMin, float AnchorMax, float Near, float Far,
	                                          float Alignment, bool bAutoSize, float DesiredSize)
	{
		// Equal anchors pin the slot to a point, and differing ones stretch it between two lines.
		// The choice is made per axis, so a slot can stretch in X and stay pinned in Y.
		const bool bStretched = AnchorMin != AnchorMax;
		float Size = 0.0f;
		if (bAutoSize)
		{
			// Auto size wins over stretching: the far offset is then ignored and the anchor span
			// no longer sets the size.
			Size = DesiredSize;
		}
		else if (bStretched)
		{
			// When stretched, Near and Far are margins. A canvas of 1000 with anchors 0.25 and
			// 0.75, Near 10 and Far 20 gives 500 - 10 - 20 = 470.
			Size = (AnchorMax - AnchorMin) * CanvasSize - Near - Far;
		}
		else
		{
			// With a point anchor, Far is the size itself and not a margin.
			Size = Far;
		}
		// Alignment is the fraction of the child's own size that lies before the anchor position.
		// With a canvas of 800, a point anchor of 0.5, Near 0, Far 200 and alignment 0.5, the
		// child starts at 400 + 0 - 100 = 300 and is centred.
		const float Position = AnchorMin * CanvasSize + Near - Size * Alignment;
		return {Position, Size};
	}
}

void SConstraintCanvas::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	std::vector<const FSlot*> Ordered;
	for (int32 Index = 0; Index < Slots.Num(); ++Index)
	{
		Ordered.push_back(&Slots[Index]);
	}
	// The sort must be stable so that slots with the same ZOrder keep the order they have in
	// Slots. It works on pointers, which leaves Slots itself and its indices unchanged.
	std::stable_sort(Ordered.begin(), Ordered.end(),
	                 [](const FSlot* A, const FSlot* B) { return A->ZOrder < B->ZOrder; });
	const FVector2D CanvasSize = AllottedGeometry.GetLocalSize();
	for (const FSlot* Slot : Ordered)
	{
		const std::shared_ptr<SWidget>& Widget = Slot->GetWidget();
		// The filter in ArrangedChildren decides by visibility, and a rejected child is skipped
		// before its size is looked up.
		if (!ArrangedChildren.Accepts(Widget->GetVisibility()))
		{
			continue;
		}
		const FVector2D Desired = Widget->GetDesiredSize();
		const FAlignmentArrangeResult X =
		    ArrangeCanvasAxis(CanvasSize.X, Slot->Anchors.Minimum.X, Slot->Anchors.Maximum.X, Slot->Offset.Left,
		                      Slot->Offset.Right, Slot->Alignment.X, Slot->bAutoSize, Desired.X);
		const FAlignmentArrangeResult Y =
		    ArrangeCanvasAxis(CanvasSize.Y, Slot->Anchors.Minimum.Y, Slot->Anchors.Maximum.Y, Slot->Offset.Top,
		                      Slot->Offset.Bottom, Slot->Alignment.Y, Slot->bAutoSize, Desired.Y);
		ArrangedChildren.AddWidget(Widget->GetVisibility(),
		                           ArrangeChild(AllottedGeometry, Widget, {X.Offset, Y.Offset}, {X.Size, Y.Size}));
	}
}

FVector2D SConstraintCanvas::ComputeDesiredSize(float) const
{
	// Enough for every point-anchored child at its position and size.
	FVector2D Size;
	for (int32 Index = 0; Index < Slots.Num(); ++Index)
	{
		const FSlot& Slot = Slots[Index];
		const std::shared_ptr<SWidget>& Widget = Slot.GetWidget();
		// Only collapsed children give up their space; a hidden one still counts towards the size.
		if (Widget->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		const FVector2D ChildSize = Slot.bAutoSize ? Widget->GetDesiredSize()
		                                           : FVector2D(Slot.Offset.Right, Slot.Offset.Bottom);
		// Width and height grow independently. Children reaching (110, 50) and (80, 90) together
		// ask for (110, 90).
		Size = FVector2D::Max(Size, FVector2D(Slot.Offset.Left, Slot.Offset.Top) + ChildSize);
	}
	return Size;
}

SButton::SButton()
    : SPanel(FName("SButton"))
{
	// The button starts with no visible background until its brush is given another draw type.
	Background.DrawAs = ESlateBrushDrawType::NoDrawType;
}

void SButton::SetContent(std::shared_ptr<SWidget> InContent)
{
	Content.AttachWidget(std::move(InContent));
	// The child is read back from Content because InContent has been moved from by now.
	Content.GetWidget()->AssignParentWidget(shared_from_this());
}

std::vector<std::shared_ptr<SWidget>> SButton::GetChildWidgets() const
{
	return {Content.GetWidget()};
}

void SButton::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const std::shared_ptr<SWidget>& Widget = Content.GetWidget();
	ArrangedChildren.AddWidget(Widget->GetVisibility(),
	                           ArrangeChild(AllottedGeometry, Widget, {}, AllottedGeometry.GetLocalSize()));
}

FVector2D SButton::ComputeDesiredSize(float) const
{
	return Content.GetWidget()->GetDesiredSize();
}

FReply SButton::OnMouseButtonDown(const FGeometry&, const FPointerEvent&)
{
	bIsPressed = true;
	// Capturing the mouse routes the release to this button even when the pointer has left it by
	// then, so bIsPressed gets cleared.
	return FReply::Handled().CaptureMouse(shared_from_this());
}

FReply SButton::OnMouseButtonUp(const FGeometry& Geometry, const FPointerEvent& Event)
{
	// A release without a press that began here is left for other widgets.
	if (!bIsPressed)
	{
		return FReply::Unhandled();
	}
	// The flag is cleared before OnClicked runs, so the handler already sees the button as
	// released.
	bIsPressed = false;
	FReply Reply = FReply::Handled();
	// Letting go outside the button cancels the click, but the event still counts as handled.
	if (Geometry.IsUnderLocation(Event.GetScreenSpacePosition()) && OnClicked)
	{
		Reply = OnClicked();
	}
	// The release is added to whatever reply the click handler gave, so the handler needn't give
	// up the capture itself.
	return Reply.ReleaseMouseCapture();
}

int32 SButton::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
                       FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                       bool bParentEnabled) const
{
	// The background is added before the child is painted on the same LayerId. Its tint includes
	// the inherited one, unlike that of SWindow.
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId, FPaintGeometry(AllottedGeometry), &Background,
	                           ESlateDrawEffect::None,
	                           InWidgetStyle.ColorAndOpacityTint * Background.TintColor.GetColor(InWidgetStyle));
	return PaintArrangedChildren(Args, AllottedGeometry, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
}

SViewport::SViewport()
    : SPanel(FName("SViewport"))
{
}

void SViewport::AddViewportWidgetContent(std::shared_ptr<SWidget> Widget, int32 ZOrder)
{
	if (!Widget)
	{
		return;
	}
	Widget->AssignParentWidget(shared_from_this());
	// After every entry of the same or a lower z order.
	auto Position = std::upper_bound(Content.begin(), Content.end(), ZOrder,
	                                 [](int32 Z, const FEntry& Entry) { return Z < Entry.ZOrder; });
	// This keeps Content sorted, which upper_bound needs and OnArrangeChildren relies on, since it
	// doesn't sort. With orders 0, 5, 5, 10, a new 5 goes in at index 3.
	Content.insert(Position, {std::move(Widget), ZOrder});
}

bool SViewport::RemoveViewportWidgetContent(const std::shared_ptr<SWidget>& Widget)
{
	for (auto It = Content.begin(); It != Content.end(); ++It)
	{
		if (It->Widget == Widget)
		{
			Widget->ConditionallyDetachParentWidget(this);
			Content.erase(It);
			// Returning at once matters, as the erase has invalidated It. If a widget was added
			// twice, one call removes just its first entry.
			return true;
		}
	}
	return false;
}

float SViewport::GetDPIScale(const FVector2D& PixelSize) const
{
	if (!DPIScaleRule)
	{
		return 1.0f;
	}
	// The rule works on whole pixels, so a width of 1919.6 is passed as 1920.
	const float Scale = DPIScaleRule(FIntPoint(static_cast<int32>(std::lround(PixelSize.X)),
	                                           static_cast<int32>(std::lround(PixelSize.Y))));
	// A rule that gives no usable scale (an empty viewport, say) leaves the content unscaled.
	return std::isfinite(Scale) && Scale > 0.0f ? Scale : 1.0f;
}

std::vector<std::shared_ptr<SWidget>> SViewport::GetChildWidgets() const
{
	std::vector<std::shared_ptr<SWidget>> Children;
	for (const FEntry& Entry : Content)
	{
		Children.push_back(Entry.Widget);
	}
	return Children;
}

void SViewport::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	// The content is laid out in layout units: the viewport's pixels divided by the DPI scale.
	const FVector2D PixelSize = AllottedGeometry.GetAbsoluteSize();
	const float Scale = GetDPIScale(PixelSize);
	// Dividing by the scale already accumulated above makes the child's total scale equal Scale.
	// For 1920x1080 pixels, an accumulated scale of 2 and a rule result of 1.5, the local size is
	// 960x540, LocalScale is 0.75 and the content gets 1280x720 units, which is 1920x1080 divided
	// by 1.5.
	const float LocalScale = Scale / AllottedGeometry.GetAccumulatedLayoutScale();
	const FVector2D LocalSize = AllottedGeometry.GetLocalSize() / LocalScale;
	for (const FEntry& Entry : Content)
	{
		ArrangedChildren.AddWidget(Entry.Widget->GetVisibility(),
		                           {Entry.Widget, AllottedGeometry.MakeChild({}, LocalSize, LocalScale)});
	}
}

SWindow::SWindow(const FVector2D& InClientSize, EWindowMode InMode)
    : SPanel(FName("SWindow"))
    , ClientSize(InClientSize)
    , WindowMode(InMode)
{
	Background.DrawAs = ESlateBrushDrawType::Box;
}

void SWindow::SetContent(std::shared_ptr<SWidget> InContent)
{
	Content.AttachWidget(std::move(InContent));
	Content.GetWidget()->AssignParentWidget(shared_from_this());
}

std::vector<std::shared_ptr<SWidget>> SWindow::GetChildWidgets() const
{
	return {Content.GetWidget()};
}

void SWindow::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const std::shared_ptr<SWidget>& Widget = Content.GetWidget();
	ArrangedChildren.AddWidget(Widget->GetVisibility(),
	                           ArrangeChild(AllottedGeometry, Widget, {}, AllottedGeometry.GetLocalSize()));
}

int32 SWindow::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
                       FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                       bool bParentEnabled) const
{
	// The window's background uses its brush tint alone; the inherited tint isn't multiplied in.
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId, FPaintGeometry(AllottedGeometry), &Background,
	                           ESlateDrawEffect::None, Background.TintColor.GetColor(InWidgetStyle));
	return PaintArrangedChildren(Args, AllottedGeometry, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
}
