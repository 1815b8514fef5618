/*
 * Drives the two passes over the widget tree. SlatePrepass works out desired sizes from the leaves
 * up, and Paint then goes down, passing on style, enabled state and layer numbers. Painting
 * returns the highest layer used, which lets PaintArrangedChildren put the next sibling above it.
 * A slot without content holds one shared null widget, so code that walks the slots has a widget
 * to call.
 */
#include "SlateCore/Widgets.h"

#include <algorithm>

SWidget::SWidget(FName InTypeName)
    : TypeName(InTypeName)
{
}

void SWidget::ConditionallyDetachParentWidget(const SWidget* InParent)
{
	// A widget that has since moved to another parent keeps that parent, because a former parent
	// no longer matches.
	if (Parent.lock().get() == InParent)
	{
		Parent.reset();
	}
}

void SWidget::SlatePrepass(float LayoutScaleMultiplier)
{
	// Children go first, as a parent's ComputeDesiredSize may read their sizes. A collapsed child
	// is skipped, and its DesiredSize is not refreshed here.
	for (const std::shared_ptr<SWidget>& Child : GetChildWidgets())
	{
		if (Child->GetVisibility() != EVisibility::Collapsed)
		{
			Child->SlatePrepass(LayoutScaleMultiplier);
		}
	}
	DesiredSize = GetVisibility() == EVisibility::Collapsed ? FVector2D() : ComputeDesiredSize(LayoutScaleMultiplier);
}

void SWidget::OnArrangeChildren(const FGeometry&, FArrangedChildren&) const
{
}

void SWidget::Tick(const FGeometry&, double, float)
{
}

int32 SWidget::Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
                     FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                     bool bParentEnabled) const
{
	if (!IsVisibleForPaint(GetVisibility()))
	{
		return LayerId;
	}
	FWidgetStyle Style = InWidgetStyle;
	// Blending into a copy carries the opacity down to the children without touching siblings.
	Style.BlendColorAndOpacityTint(FLinearColor(1.0f, 1.0f, 1.0f, RenderOpacity));
	// A disabled widget passes false down, whatever its children's own state.
	return OnPaint(Args.WithNewParent(this), AllottedGeometry, OutDrawElements, LayerId, Style,
	               bParentEnabled && bEnabled);
}

int32 SWidget::OnPaint(const FPaintArgs&, const FGeometry&, FSlateWindowElementList&, int32 LayerId,
                       const FWidgetStyle&, bool) const
{
	return LayerId;
}

int32 SWidget::PaintArrangedChildren(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
                                     FSlateWindowElementList& OutDrawElements, int32 LayerId,
                                     const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	FArrangedChildren Arranged(FArrangedChildren::EFilter::Visible);
	ArrangeChildren(AllottedGeometry, Arranged);
	int32 MaxLayer = LayerId;
	for (const FArrangedWidget& Child : Arranged.GetArray())
	{
		// Each child above everything its earlier siblings painted.
		const int32 ChildLayer = Child.Widget->Paint(Args, Child.Geometry, OutDrawElements, MaxLayer + 1,
		                                             InWidgetStyle, bParentEnabled);
		// From LayerId 4 the first child starts at 5; if it returns 7, the next starts at 8.
		MaxLayer = std::max(MaxLayer, ChildLayer);
	}
	return MaxLayer;
}

int32 SPanel::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry,
                      FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                      bool bParentEnabled) const
{
	return PaintArrangedChildren(Args, AllottedGeometry, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
}

SNullWidget::SNullWidget()
    : SLeafWidget(FName("SNullWidget"))
{
	SetVisibility(EVisibility::SelfHitTestInvisible);
}

std::shared_ptr<SWidget> SNullWidget::NullWidget()
{
	static const std::shared_ptr<SWidget> Instance = std::make_shared<SNullWidget>();
	return Instance;
}

FSlotBase::FSlotBase()
    : Widget(SNullWidget::NullWidget())
{
}

void FSlotBase::AttachWidget(std::shared_ptr<SWidget> InWidget)
{
	Widget = InWidget ? std::move(InWidget) : SNullWidget::NullWidget();
}

FArrangedWidget ArrangeChild(const FGeometry& Allotted, const std::shared_ptr<SWidget>& Child, const FVector2D& Offset,
                             const FVector2D& Size)
{
	// The overload with a transform keeps AbsolutePosition where layout put the child, while
	// IsUnderLocation follows the transform.
	if (const std::optional<FSlateRenderTransform>& Transform = Child->GetRenderTransform())
	{
		return {Child, Allotted.MakeChild(Offset, Size, *Transform, Child->GetRenderTransformPivot())};
	}
	return {Child, Allotted.MakeChild(Offset, Size)};
}
