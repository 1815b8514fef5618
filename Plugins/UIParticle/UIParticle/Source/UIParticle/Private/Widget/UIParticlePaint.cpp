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
	// The calling thread takes the first 1000 nodes of a depth itself; only the nodes beyond them
	// are split into tasks of up to 500.
	constexpr int32 PaintCallerNodes = 1000;
	constexpr int32 PaintTaskNodes = 500;

	void PrepareRange(const FUIParticleBlockList& List, int32 Begin, int32 End,
	                  const FUIParticlePaintTransform& Transform, const FWidgetStyle& Style)
	{
		ForEachHandedOutNode(List, Begin, End, [&](FUIParticleNode& Node) { Node.PreparePaintData(Transform, Style); });
	}
} // namespace

// Works out once per frame what all nodes share, so the square roots and the arctangent are not
// repeated for every particle.
FUIParticlePaintTransform::FUIParticlePaintTransform(const FUIParticleFrameGeometry& Geometry)
    : Widget(Geometry.M00, Geometry.M01, Geometry.M10, Geometry.M11)
    , Translation(Geometry.Translation)
    , LayoutScale(Geometry.LayoutScale)
{
	const float M00 = Geometry.M00;
	const float M01 = Geometry.M01;
	const float M10 = Geometry.M10;
	const float M11 = Geometry.M11;
	Determinant = M00 * M11 - M01 * M10;
	RowX = std::sqrt(M00 * M00 + M01 * M01);
	RowY = std::sqrt(M10 * M10 + M11 * M11);
	// The determinant and RowX are divisors later on. A NaN determinant passes the comparison with
	// 0, which is why the finite test is needed too.
	bDrawable = Determinant != 0.0f && RowX != 0.0f && std::isfinite(Determinant);
	if (bDrawable)
	{
		Angle = std::atan2(M01, M00);
		Cos = M00 / RowX;
		Sin = M01 / RowX;
	}
}

void FUIParticleNode::PreparePaintData(const FUIParticleFrameGeometry& Geometry, const FWidgetStyle& Style)
{
	PreparePaintData(FUIParticlePaintTransform(Geometry), Style);
}

void FUIParticleNode::PreparePaintData(const FUIParticlePaintTransform& Transform, const FWidgetStyle& Style)
{
	// Cleared before the checks, so a node that fails one is not painted with the data of an
	// earlier frame.
	bPaintReady = false;
	if (!Transform.bDrawable || bIsRoot || bDead || Brush.DrawAs == ESlateBrushDrawType::NoDrawType ||
	    !Brush.GetResourceObject() || Age >= LifeSpan || LifeSpan <= 0.0f)
	{
		return;
	}
	const FMatrix2x2& Widget = Transform.Widget;
	const float Determinant = Transform.Determinant;
	Tint = Style.ColorAndOpacityTint * Color * Brush.TintColor.GetColor(Style);
	// FREE particles stay where they were spawned when the widget moves; the others follow its
	// current centre.
	const FVector2D Origin = PositionType == EPositionType::FREE ? SpawnOrigin : WidgetCenter;
	// The size turned by the widget's angle. Half of it is taken off below, so that Position marks
	// the middle of the box and not its corner.
	const FVector2D Turned(Size.X * Transform.Cos - Size.Y * Transform.Sin,
	                       Size.X * Transform.Sin + Size.Y * Transform.Cos);
	// The window offset counts as zero: the absolute transform already places the widget in its window.
	const FVector2D Reference = Origin + FVector2D(Transform.RowX * (Position.X - Turned.X / 2.0f),
	                                               Transform.RowY * (Position.Y - Turned.Y / 2.0f));
	const FVector2D Relative = Reference - Transform.Translation;
	// Multiplies by the inverse of the widget matrix. With a plain scale of 2 the determinant is
	// 4, and a Relative of (16, -4) becomes (8, -2).
	const FVector2D Local((Relative.X * Widget.M11 - Relative.Y * Widget.M10) / Determinant,
	                      (-Relative.X * Widget.M01 + Relative.Y * Widget.M00) / Determinant);
	// Degrees to radians, less the widget's own angle: a particle at 90 in a widget turned by 30
	// gets 60 here, and the widget transform adds the 30 back.
	const float Alpha = Rotation * 0.017453292f - Transform.Angle;
	const float Ds = DirectionScaleValue;
	const float Vs = VerticalScaleValue;
	const float CosAlpha = std::cos(Alpha);
	const float SinAlpha = std::sin(Alpha);
	const FMatrix2x2 Particle(Ds * CosAlpha, Ds * SinAlpha, -Vs * SinAlpha, Vs * CosAlpha);
	const FVector2D PivotPoint(Size.X * Pivot.X, Size.Y * Pivot.Y);
	PaintGeometry.LocalSize = Size;
	PaintGeometry.DrawScale = Transform.LayoutScale;
	PaintGeometry.RenderTransform.Matrix = Particle.Concatenate(Widget);
	// Adding the pivot and subtracting its transformed image keeps the pivot fixed while the
	// particle turns and scales around it.
	PaintGeometry.RenderTransform.Translation =
	    Widget.TransformVector(Local + PivotPoint - Particle.TransformVector(PivotPoint)) + Transform.Translation;
	bPaintReady = true;
}

void FUIParticleNode::Paint(FSlateWindowElementList& Elements, int32 Layer)
{
	if (bPaintReady)
	{
		// The cast only for particles with parameters to write: most have none.
		UMaterialInstanceDynamic* Dynamic =
		    Asset && !Asset->ScalarParams.empty() ? Cast<UMaterialInstanceDynamic>(Brush.GetResourceObject()) : nullptr;
		if (Dynamic)
		{
			const TArray<FScalarParamCurve>& Entries = Asset->ScalarParams;
			// Bounded by both arrays, as a particle may hold fewer random factors than the asset
			// now has entries.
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
	// Runs even when this node has nothing to draw: a root is never paint-ready, and a dead
	// particle may still have living children.
	for (FUIParticleChildSlot& Slot : Slots)
	{
		for (FUIParticleNode* Particle : Slot.Particles)
		{
			// Children get the base layer, not one raised by this node's ZOrder, so each
			// particle's order counts from the same layer.
			Particle->Paint(Elements, Layer);
		}
	}
}

// Walks the pool's block lists depth by depth instead of the slot tree, which gives flat index
// ranges that can be divided among threads.
void FUIParticlePool::PreparePaint(FUIParticleRootNode& Root, const FUIParticleFrameGeometry& Geometry,
                                   const FWidgetStyle& Style)
{
	Root.bPaintReady = false;
	const FUIParticlePaintTransform Transform(Geometry);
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
			PrepareRange(*List, 0, Count, Transform, Style);
			continue;
		}
		// Rounds up: 1600 nodes leave 600 for tasks, and (600 + 499) / 500 gives 2, covering 1000
		// to 1499 and 1500 to 1599. The ranges must not overlap, since each thread writes into the
		// nodes of its own range.
		const int32 Tasks = (Count - PaintCallerNodes + PaintTaskNodes - 1) / PaintTaskNodes;
		TaskGraph::DispatchAndWait(
		    Tasks,
		    [&](int32 Task)
		    {
			    const int32 Begin = PaintCallerNodes + Task * PaintTaskNodes;
			    // The last task may be short, so its end is held to Count.
			    PrepareRange(*List, Begin, std::min(Count, Begin + PaintTaskNodes), Transform, Style);
		    },
		    [&] { PrepareRange(*List, 0, PaintCallerNodes, Transform, Style); });
	}
}
