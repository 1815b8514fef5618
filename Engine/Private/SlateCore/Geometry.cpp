/*
 * Builds the chain of geometries that place widgets, and tests points against them. A child puts
 * its own offset and scale in front of its parent's accumulated transform, so a geometry can map a
 * window point to its local units without walking up the tree. FArrangedChildren collects the
 * placed widgets, filtered by visibility.
 */
#include "SlateCore/Geometry.h"
#include "SlateCore/Widgets.h"

FGeometry FGeometry::MakeRoot(const FVector2D& PixelSize, float LayoutScale)
{
	FGeometry Root;
	// Size is in local units: 1920 pixels at scale 2 are 960 units. LayoutScale must not be zero.
	Root.Size = PixelSize / LayoutScale;
	Root.Scale = LayoutScale;
	Root.AccumulatedRenderTransform = FSlateRenderTransform(FMatrix2x2::Scale(LayoutScale, LayoutScale));
	return Root;
}

FGeometry FGeometry::MakeChild(const FVector2D& LocalOffset, const FVector2D& LocalSize, float LocalScale) const
{
	FGeometry Child;
	Child.Size = LocalSize;
	Child.Scale = Scale * LocalScale;
	const FSlateRenderTransform Local(FMatrix2x2::Scale(LocalScale, LocalScale), LocalOffset);
	// The local transform comes first, then the parent's: offset (10, 5) under a root of scale 2
	// lands at (20, 10).
	Child.AccumulatedRenderTransform = Local.Concatenate(AccumulatedRenderTransform);
	Child.AbsolutePosition = Child.AccumulatedRenderTransform.Translation;
	return Child;
}

FGeometry FGeometry::MakeChild(const FVector2D& LocalOffset, const FVector2D& LocalSize,
                               const FSlateRenderTransform& RenderTransform, const FVector2D& Pivot) const
{
	FGeometry Child = MakeChild(LocalOffset, LocalSize);
	// Around the pivot: move the pivot to the origin, transform, move it back.
	const FVector2D PivotPoint = LocalSize * Pivot;
	const FSlateRenderTransform AroundPivot = FSlateRenderTransform(-PivotPoint)
	                                              .Concatenate(RenderTransform)
	                                              .Concatenate(FSlateRenderTransform(PivotPoint));
	Child.AccumulatedRenderTransform = AroundPivot.Concatenate(Child.AccumulatedRenderTransform);
	// Layout stays untransformed: the absolute position is where layout put the child.
	return Child;
}

FVector2D FGeometry::AbsoluteToLocal(const FVector2D& AbsolutePoint) const
{
	const FMatrix2x2& M = AccumulatedRenderTransform.Matrix;
	// Divides by the determinant, so a transform that flattens the widget must be ruled out first,
	// as IsUnderLocation does.
	const float InvDet = 1.0f / M.Determinant();
	const FVector2D P = AbsolutePoint - AccumulatedRenderTransform.Translation;
	return {(P.X * M.M11 - P.Y * M.M10) * InvDet, (P.Y * M.M00 - P.X * M.M01) * InvDet};
}

bool FGeometry::IsUnderLocation(const FVector2D& AbsolutePoint) const
{
	if (AccumulatedRenderTransform.Matrix.Determinant() == 0.0f)
	{
		return false;
	}
	const FVector2D Local = AbsoluteToLocal(AbsolutePoint);
	// The far edges are excluded, so a point on the edge shared by two neighbours hits one of
	// them.
	return Local.X >= 0.0f && Local.Y >= 0.0f && Local.X < Size.X && Local.Y < Size.Y;
}

bool FArrangedChildren::Accepts(EVisibility Visibility) const
{
	if (Filter == EFilter::All)
	{
		return Visibility != EVisibility::Collapsed;
	}
	return IsVisibleForPaint(Visibility);
}

void FArrangedChildren::AddWidget(EVisibility Visibility, FArrangedWidget Arranged)
{
	if (Accepts(Visibility))
	{
		Widgets.push_back(std::move(Arranged));
	}
}

void FArrangedChildren::AddWidget(FArrangedWidget Arranged)
{
	// Read before the call, as moving Arranged into the argument could otherwise empty Widget
	// first.
	const EVisibility Visibility = Arranged.Widget->GetVisibility();
	AddWidget(Visibility, std::move(Arranged));
}
