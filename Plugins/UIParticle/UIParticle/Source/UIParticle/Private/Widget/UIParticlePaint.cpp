// Paint data and drawing: each living particle becomes one box whose transform undoes the widget's rotation, so
// particles stay upright and move along the window's axes, and then carries the widget's own transform.

#include "Async/TaskGraph.h"
#include "Materials/MaterialInterface.h"
#include "SlateCore/DrawElements.h"
#include "Widget/UIParticleAsset.h"
#include "Widget/UIParticleNode.h"
#include "Widget/UIParticlePool.h"
#include "Widget/UIParticleUtility.h"

#include <algorithm>
#include <cmath>

namespace
{
	constexpr int32 PaintCallerNodes = 1000;
	constexpr int32 PaintTaskNodes = 500;

	void PrepareRange(const FUIParticleBlockList& List, int32 Begin, int32 End, const FUIParticleFrameGeometry& Geometry,
	                  const FWidgetStyle& Style)
	{
		ForEachHandedOutNode(List, Begin, End, [&](FUIParticleNode& Node) { Node.PreparePaintData(Geometry, Style); });
	}
} // namespace

void FUIParticleNode::PreparePaintData(const FUIParticleFrameGeometry& Geometry, const FWidgetStyle& Style)
{
	bPaintReady = false;
	if (bIsRoot || bDead || Brush.DrawAs == ESlateBrushDrawType::NoDrawType || !Brush.GetResourceObject() ||
	    Age >= LifeSpan || LifeSpan <= 0.0f)
	{
		return;
	}
	const float M00 = Geometry.M00;
	const float M01 = Geometry.M01;
	const float M10 = Geometry.M10;
	const float M11 = Geometry.M11;
	const float Determinant = M00 * M11 - M01 * M10;
	const float RowX = std::sqrt(M00 * M00 + M01 * M01);
	const float RowY = std::sqrt(M10 * M10 + M11 * M11);
	// A widget scaled to nothing (or folded flat) has no place to draw in.
	if (Determinant == 0.0f || RowX == 0.0f || !std::isfinite(Determinant))
	{
		return;
	}
	Tint = Style.ColorAndOpacityTint * Color * Brush.TintColor.GetColor(Style);
	const FVector2D Origin = PositionType == EPositionType::FREE ? SpawnOrigin : WidgetCenter;
	// The widget's angle from its first row alone, so that a non-uniform scale keeps both terms in [-1, 1].
	const float Angle = std::atan2(M01, M00);
	const float Cos = M00 / RowX;
	const float Sin = M01 / RowX;
	const FVector2D Turned(Size.X * Cos - Size.Y * Sin, Size.X * Sin + Size.Y * Cos);
	// The window offset counts as zero: the absolute transform already places the widget in its window.
	const FVector2D Reference = Origin + FVector2D(RowX * (Position.X - Turned.X / 2.0f), RowY * (Position.Y - Turned.Y / 2.0f));
	const FVector2D Relative = Reference - Geometry.Translation;
	const FVector2D Local((Relative.X * M11 - Relative.Y * M10) / Determinant,
	                      (-Relative.X * M01 + Relative.Y * M00) / Determinant);
	const float Alpha = Rotation * 0.017453292f - Angle;
	const float Ds = DirectionScaleValue;
	const float Vs = VerticalScaleValue;
	const FMatrix2x2 Particle(Ds * std::cos(Alpha), Ds * std::sin(Alpha), -Vs * std::sin(Alpha), Vs * std::cos(Alpha));
	const FMatrix2x2 Widget(M00, M01, M10, M11);
	const FVector2D PivotPoint(Size.X * Pivot.X, Size.Y * Pivot.Y);
	PaintGeometry.LocalSize = Size;
	PaintGeometry.DrawScale = Geometry.LayoutScale;
	PaintGeometry.RenderTransform.Matrix = Particle.Concatenate(Widget);
	PaintGeometry.RenderTransform.Translation =
	    Widget.TransformVector(Local + PivotPoint - Particle.TransformVector(PivotPoint)) + Geometry.Translation;
	bPaintReady = true;
}

void FUIParticleNode::Paint(FSlateWindowElementList& Elements, int32 Layer)
{
	if (bPaintReady)
	{
		// The cast only for particles with parameters to write: most have none.
		UMaterialInstanceDynamic* Dynamic = Asset && !Asset->ScalarParams.empty()
		                                        ? Cast<UMaterialInstanceDynamic>(Brush.GetResourceObject())
		                                        : nullptr;
		if (Dynamic)
		{
			const TArray<FScalarParamCurve>& Entries = Asset->ScalarParams;
			for (size_t Index = 0; Index < Entries.size() && Index < ScalarParamRandoms.size(); ++Index)
			{
				if (Entries[Index].ScalarParamName != NAME_None)
				{
					Dynamic->SetScalarParameterValue(
					    Entries[Index].ScalarParamName,
					    Entries[Index].Value.GetFloat(LifePercent, Age, EmitTime, ScalarParamRandoms[Index]));
				}
			}
		}
		FSlateDrawElement::MakeBox(Elements, Layer + ZOrder, PaintGeometry, &Brush,
		                           static_cast<ESlateDrawEffect>(DrawEffect), Tint);
	}
	for (FUIParticleChildSlot& Slot : Slots)
	{
		for (FUIParticleNode* Particle : Slot.Particles)
		{
			Particle->Paint(Elements, Layer);
		}
	}
}

void FUIParticlePool::PreparePaint(FUIParticleRootNode& Root, const FUIParticleFrameGeometry& Geometry,
                                   const FWidgetStyle& Style)
{
	Root.bPaintReady = false;
	for (int32 Depth = 0; Depth < DepthCount; ++Depth)
	{
		const FUIParticleBlockList* List = Get().FindBlockList(&Root, Depth);
		if (!List)
		{
			continue;
		}
		const int32 Count = List->Capacity - List->FreeCount;
		if (!GUIParticleMultiThread || Count <= PaintCallerNodes)
		{
			PrepareRange(*List, 0, Count, Geometry, Style);
			continue;
		}
		const int32 Tasks = (Count - PaintCallerNodes + PaintTaskNodes - 1) / PaintTaskNodes;
		TaskGraph::DispatchAndWait(
		    Tasks,
		    [&](int32 Task) {
			    const int32 Begin = PaintCallerNodes + Task * PaintTaskNodes;
			    PrepareRange(*List, Begin, std::min(Count, Begin + PaintTaskNodes), Geometry, Style);
		    },
		    [&] { PrepareRange(*List, 0, PaintCallerNodes, Geometry, Style); });
	}
}
