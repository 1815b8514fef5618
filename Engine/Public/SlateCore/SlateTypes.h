#pragma once

// The small value types of the UI framework: visibility, orientation, flow direction, alignments, margins and
// attributes (a value or a bound getter).

#include "Core/CoreTypes.h"
#include "Math/Vector2D.h"

#include <functional>
#include <utility>

enum class EVisibility : uint8
{
	Visible,              // painted and hit-tested
	Collapsed,            // takes no space
	Hidden,               // takes space, not painted
	HitTestInvisible,     // painted; neither it nor its children take pointer input
	SelfHitTestInvisible, // painted; its children take pointer input, it does not
};

// Painted (takes space and draws).
inline bool IsVisibleForPaint(EVisibility V)
{
	return V == EVisibility::Visible || V == EVisibility::HitTestInvisible || V == EVisibility::SelfHitTestInvisible;
}
inline bool IsHitTestVisible(EVisibility V)
{
	return V == EVisibility::Visible;
}
inline bool AreChildrenHitTestVisible(EVisibility V)
{
	return V == EVisibility::Visible || V == EVisibility::SelfHitTestInvisible;
}

enum EOrientation : uint8
{
	Orient_Horizontal,
	Orient_Vertical,
};

enum class EFlowDirection : uint8
{
	LeftToRight,
	RightToLeft,
};

// The layout flow direction of the current culture; right to left mirrors panels that honour it.
extern EFlowDirection GSlateFlowDirection;

enum EHorizontalAlignment : uint8
{
	HAlign_Fill,
	HAlign_Left,
	HAlign_Center,
	HAlign_Right,
};

enum EVerticalAlignment : uint8
{
	VAlign_Fill,
	VAlign_Top,
	VAlign_Center,
	VAlign_Bottom,
};

struct FMargin
{
	float Left = 0.0f;
	float Top = 0.0f;
	float Right = 0.0f;
	float Bottom = 0.0f;

	constexpr FMargin() = default;
	constexpr FMargin(float Uniform)
	    : Left(Uniform)
	    , Top(Uniform)
	    , Right(Uniform)
	    , Bottom(Uniform)
	{
	}
	constexpr FMargin(float Horizontal, float Vertical)
	    : Left(Horizontal)
	    , Top(Vertical)
	    , Right(Horizontal)
	    , Bottom(Vertical)
	{
	}
	constexpr FMargin(float InLeft, float InTop, float InRight, float InBottom)
	    : Left(InLeft)
	    , Top(InTop)
	    , Right(InRight)
	    , Bottom(InBottom)
	{
	}
	constexpr FVector2D GetDesiredSize() const { return {Left + Right, Top + Bottom}; }
	constexpr bool operator==(const FMargin& O) const
	{
		return Left == O.Left && Top == O.Top && Right == O.Right && Bottom == O.Bottom;
	}
};

// A value, or a getter evaluated at each Get.
template <typename T>
class TAttribute
{
public:
	using FGetter = std::function<T()>;

	TAttribute() = default;
	TAttribute(T InValue)
	    : Value(std::move(InValue))
	{
	}
	static TAttribute Create(FGetter InGetter)
	{
		TAttribute Attribute;
		Attribute.Getter = std::move(InGetter);
		return Attribute;
	}

	T Get() const { return Getter ? Getter() : Value; }
	// Keeps the value and drops any getter.
	void Set(T InValue)
	{
		Value = std::move(InValue);
		Getter = nullptr;
	}
	void Bind(FGetter InGetter) { Getter = std::move(InGetter); }
	bool IsBound() const { return static_cast<bool>(Getter); }

private:
	T Value{};
	FGetter Getter;
};

// Where a child of AllottedSize lands inside its cell along one axis.
struct FAlignmentArrangeResult
{
	float Offset = 0.0f;
	float Size = 0.0f;
};

// The standard slot alignment along one axis: Fill takes the cell less the padding; the others take the child's
// desired size (no larger than the cell less the padding) at the near side, the centre or the far side.
// Alignment is 0 fill, 1 near, 2 centre, 3 far (the order of both alignment enums).
FAlignmentArrangeResult AlignChildAxis(float AllottedSize, float DesiredSize, float NearPadding, float FarPadding,
                                       int32 Alignment);
