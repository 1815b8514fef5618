#pragma once

// The advanced wrap box's layout pass, free of widgets: children go one after another along lines (rows when
// horizontal, columns when vertical) of length P, and a new line starts when the next child would pass P. Each
// finished line is aligned; a child may stretch to the end of its line, claim a whole line when P is below its
// threshold, or force a break before or after itself.

#include "Core/CoreTypes.h"
#include "Math/Vector2D.h"
#include "SlateCore/SlateTypes.h"

#include <optional>
#include <vector>

enum class EWrapBoxAlignment : uint8
{
	Align_LeftOrTop = 0,
	Align_Center = 1,
	Align_RightOrBottom = 2,
};

enum class EWrapBoxFlowModifier : uint8
{
	FlowModifier_None = 0,
	// The child always begins a line.
	FlowModifier_FirstInLine = 1,
	// The child always ends its line.
	FlowModifier_LastInLine = 2,
};

struct FWrapBoxChildLayout
{
	// The widget's own desired size; the slot padding is added to it.
	FVector2D DesiredSize;
	EVisibility Visibility = EVisibility::Visible;
	FMargin Padding;
	std::optional<float> FillSpanWhenLessThan;
	bool bFillEmptySpace = false;
	EWrapBoxFlowModifier FlowModifier = EWrapBoxFlowModifier::FlowModifier_None;
};

struct FWrapBoxLayoutSettings
{
	// The line length P.
	float PreferredSize = 0.0f;
	// Between neighbours of a line (X in rows, Y in columns) and between lines (Y between rows, X between columns).
	FVector2D InnerSlotPadding;
	EOrientation Orientation = Orient_Horizontal;
	EWrapBoxAlignment Alignment = EWrapBoxAlignment::Align_LeftOrTop;
	EFlowDirection FlowDirection = EFlowDirection::LeftToRight;
	// Right to left in columns mirrors against this width (the width the panel is given).
	float AllottedWidth = 0.0f;
};

struct FWrapBoxCell
{
	int32 ChildIndex = 0;
	FVector2D Offset;
	FVector2D Size;
};

struct FWrapBoxLayoutResult
{
	// One per child that is not collapsed, line by line.
	std::vector<FWrapBoxCell> Cells;
	FVector2D DesiredSize;
};

FWrapBoxLayoutResult ComputeAdvancedWrapBoxLayout(const std::vector<FWrapBoxChildLayout>& Children,
                                                  const FWrapBoxLayoutSettings& Settings);
