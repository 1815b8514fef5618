#pragma once

// Layout geometry: a widget's local size, its layout transform (scale and translation, for layout) and its
// accumulated render transform (2x2 matrix and translation, for painting and hit tests).

#include "Math/TransformCalculus2D.h"
#include "SlateCore/SlateTypes.h"

#include <memory>
#include <vector>

class SWidget;

struct FGeometry
{
	FGeometry() = default;

	// The root of a window: pixels in, LayoutScale layout units to a pixel out.
	static FGeometry MakeRoot(const FVector2D& PixelSize, float LayoutScale = 1.0f);

	// A child at LocalOffset with LocalSize in this geometry's units, scaled by LocalScale, with an optional render
	// transform of its own applied around Pivot (a fraction of LocalSize).
	FGeometry MakeChild(const FVector2D& LocalOffset, const FVector2D& LocalSize, float LocalScale = 1.0f) const;
	FGeometry MakeChild(const FVector2D& LocalOffset, const FVector2D& LocalSize,
	                    const FSlateRenderTransform& RenderTransform, const FVector2D& Pivot) const;

	const FVector2D& GetLocalSize() const { return Size; }
	// Layout units per pixel of the window, accumulated from the root.
	float GetAccumulatedLayoutScale() const { return Scale; }
	const FVector2D& GetAbsolutePosition() const { return AbsolutePosition; }
	FVector2D GetAbsoluteSize() const { return AccumulatedRenderTransform.TransformVector(Size); }
	const FSlateRenderTransform& GetAccumulatedRenderTransform() const { return AccumulatedRenderTransform; }

	FVector2D LocalToAbsolute(const FVector2D& LocalPoint) const
	{
		return AccumulatedRenderTransform.TransformPoint(LocalPoint);
	}
	FVector2D AbsoluteToLocal(const FVector2D& AbsolutePoint) const;
	// Whether an absolute (window) point lies inside the transformed rectangle.
	bool IsUnderLocation(const FVector2D& AbsolutePoint) const;

	FVector2D Size;
	float Scale = 1.0f;
	FVector2D AbsolutePosition;
	FSlateRenderTransform AccumulatedRenderTransform;
};

// What a draw element is drawn over: a local rectangle of LocalSize under a render transform.
struct FPaintGeometry
{
	FVector2D LocalSize;
	FSlateRenderTransform RenderTransform;
	float DrawScale = 1.0f;

	FPaintGeometry() = default;
	explicit FPaintGeometry(const FGeometry& Geometry)
	    : LocalSize(Geometry.Size)
	    , RenderTransform(Geometry.AccumulatedRenderTransform)
	    , DrawScale(Geometry.Scale)
	{
	}
};

// A rectangle at LocalOffset of LocalSize inside Geometry, in its local units.
inline FPaintGeometry ToPaintGeometry(const FGeometry& Geometry, const FVector2D& LocalOffset,
                                      const FVector2D& LocalSize)
{
	return FPaintGeometry(Geometry.MakeChild(LocalOffset, LocalSize));
}

struct FArrangedWidget
{
	std::shared_ptr<SWidget> Widget;
	FGeometry Geometry;
};

// The children a panel arranged, with their geometries; only those whose visibility the filter accepts are kept.
class FArrangedChildren
{
public:
	enum class EFilter : uint8
	{
		Visible, // painted ones: not Collapsed, not Hidden
		All,     // every child that takes space: not Collapsed
	};
	explicit FArrangedChildren(EFilter InFilter = EFilter::Visible)
	    : Filter(InFilter)
	{
	}

	bool Accepts(EVisibility Visibility) const;
	void AddWidget(EVisibility Visibility, FArrangedWidget Arranged);
	void AddWidget(FArrangedWidget Arranged);

	const std::vector<FArrangedWidget>& GetArray() const { return Widgets; }
	size_t Num() const { return Widgets.size(); }
	const FArrangedWidget& operator[](size_t Index) const { return Widgets[Index]; }

private:
	EFilter Filter;
	std::vector<FArrangedWidget> Widgets;
};
