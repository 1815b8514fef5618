// Painting: where a particle's box lands under the widget's rotation and scale, what a broken transform draws,
// which particles follow a moved widget, and that a particle without a resource is never drawn.

#include "Materials/MaterialInterface.h"
#include "SlateCore/DrawElements.h"
#include "UMG/Texture2D.h"
#include "Widget/UIParticleAsset.h"
#include "Widget/UIParticleClock.h"
#include "Widget/UIParticlePool.h"
#include "Widget/UIParticleUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace
{
	// Builds single nodes or small emitter trees, prepares their paint data for a made-up widget
	// geometry and checks the resulting boxes. Single nodes go straight through PreparePaintData;
	// trees are driven frame by frame on a manual clock, then prepared by the pool and painted
	// into an element list, in that order. Matrices act on row vectors, so a point's x goes
	// through the first row: at 90 degrees with scales 2 and 1, (1, 0) lands on (0, 2) before the
	// translation.
	FUIParticleFrameGeometry Transformed(float Degrees, float ScaleX, float ScaleY, FVector2D Translation)
	{
		const float Radians = Degrees * 3.14159265f / 180.0f;
		const float C = std::cos(Radians);
		const float S = std::sin(Radians);
		// Scale first, then rotation, with row vectors.
		return FUIParticleFrameGeometry{ScaleX * C,  ScaleX * S, -ScaleY * S, ScaleY * C,
		                                Translation, {100, 100}, 1,           {}};
	}

	// The shared texture gives the node the resource it needs to be drawn. SpawnOrigin stays at
	// (100, 80) whatever geometry is used later, which is why the expected centres don't contain
	// the widget's translation.
	FUIParticleNode Drawable(FVector2D Position, FVector2D Size, float Rotation = 0)
	{
		static UTexture2D* Texture = NewObject<UTexture2D>();
		FUIParticleNode Node;
		Node.Brush.SetResourceObject(Texture);
		Node.LifeSpan = 1;
		Node.Position = Position;
		Node.Size = Size;
		Node.Pivot = FVector2D(0.5f, 0.5f);
		Node.Rotation = Rotation;
		Node.DirectionScaleValue = 1;
		Node.VerticalScaleValue = 1;
		Node.Color = FLinearColor(1, 1, 1, 1);
		Node.SpawnOrigin = FVector2D(100, 80);
		return Node;
	}

	// Carries the middle of the box through the render transform. This also holds for a turned
	// box, where the translation alone would give only a corner.
	FVector2D BoxCentre(const FUIParticleNode& Node)
	{
		return Node.PaintGeometry.RenderTransform.TransformPoint(Node.PaintGeometry.LocalSize / 2.0f);
	}
} // namespace

TEST(UIParticlePaint, ABoxIsCentredAtTheScaledPositionAndUprightAtEveryRotation)
{
	for (const float Degrees : {0.0f, 30.0f, 90.0f, 200.0f, -45.0f})
	{
		for (const float K : {1.0f, 2.5f})
		{
			// The position is scaled but not turned: at scale 2.5, (10, -5) from the origin (100,
			// 80) gives (125, 67.5) at each of the five angles.
			FUIParticleNode Node = Drawable({10, -5}, {8, 4});
			Node.PreparePaintData(Transformed(Degrees, K, K, {40, 60}), FWidgetStyle());
			ASSERT_TRUE(Node.bPaintReady);
			const FVector2D Centre = BoxCentre(Node);
			EXPECT_NEAR(Centre.X, 100 + K * 10, 1e-3) << Degrees << " degrees, scale " << K;
			EXPECT_NEAR(Centre.Y, 80 - K * 5, 1e-3) << Degrees << " degrees, scale " << K;
			// Upright: the box's axes are the window's, scaled by k.
			const FMatrix2x2& M = Node.PaintGeometry.RenderTransform.Matrix;
			EXPECT_NEAR(M.M00, K, 1e-4);
			EXPECT_NEAR(M.M01, 0, 1e-4);
			EXPECT_NEAR(M.M10, 0, 1e-4);
			EXPECT_NEAR(M.M11, K, 1e-4);
		}
	}
	// The particle's own rotation turns the box about its pivot.
	FUIParticleNode Turned = Drawable({0, 0}, {8, 4}, 90);
	// The widget's 30 degrees must drop out and leave the particle's own 90, whose sine of 1 shows
	// in M01. With the pivot in the middle, the turn keeps the centre at the spawn origin.
	Turned.PreparePaintData(Transformed(30, 1, 1, {}), FWidgetStyle());
	EXPECT_NEAR(Turned.PaintGeometry.RenderTransform.Matrix.M01, 1, 1e-4);
	EXPECT_NEAR(BoxCentre(Turned).X, 100, 1e-3);
}

TEST(UIParticlePaint, NonUniformAndDegenerateTransforms)
{
	struct FCase
	{
		FUIParticleFrameGeometry Geometry;
		bool bDrawn;
	};
	// The drawn cases have a matrix that can be inverted, the others don't. The last one has no
	// zero entry, yet 1 * 4 - 2 * 2 = 0, so looking for a zero scale wouldn't catch it.
	const FCase Cases[] = {
	    {Transformed(30, 3, 0.5f, {5, 5}), true},
	    {Transformed(120, 0.2f, 4, {}), true},
	    {Transformed(0, 0, 0, {}), false},
	    {Transformed(45, 1, 0, {}), false},
	    {FUIParticleFrameGeometry{1, 2, 2, 4, {}, {10, 10}, 1, {}}, false},
	};
	for (const FCase& Case : Cases)
	{
		FUIParticleNode Node = Drawable({10, -5}, {8, 4}, 15);
		Node.PreparePaintData(Case.Geometry, FWidgetStyle());
		EXPECT_EQ(Node.bPaintReady, Case.bDrawn);
		if (Case.bDrawn)
		{
			const FSlateRenderTransform& T = Node.PaintGeometry.RenderTransform;
			for (const float Value :
			     {T.Matrix.M00, T.Matrix.M01, T.Matrix.M10, T.Matrix.M11, T.Translation.X, T.Translation.Y})
			{
				EXPECT_TRUE(std::isfinite(Value));
			}
		}
	}
}

TEST(UIParticlePaint, TheTintMultipliesStyleColourAndBrush)
{
	FUIParticleNode Node = Drawable({0, 0}, {4, 4});
	Node.Color = FLinearColor(0.5f, 1, 1, 0.5f);
	Node.Brush.TintColor = FSlateColor(FLinearColor(1, 0.5f, 1, 1));
	FWidgetStyle Style;
	Style.ColorAndOpacityTint = FLinearColor(1, 1, 0.25f, 0.5f);
	Node.PreparePaintData(Transformed(0, 1, 1, {}), Style);
	// Alpha is 0.5 * 0.5 * 1 = 0.25, for example. The inputs are powers of two, so the products
	// are exact and need no tolerance.
	EXPECT_EQ(Node.Tint, FLinearColor(0.5f, 0.5f, 0.25f, 0.25f));
}

namespace
{
	struct FPaintRunTest : testing::Test
	{
		void SetUp() override
		{
			GUIParticleLOD = -1;
			GUIParticleMultiThread = false;
			FUIParticleRandom::Seed(11);
		}

		// Unless a caller changes it, this gives at most three particles with no speed and a life
		// of 100 s, so none moves by itself or dies during a test. The range's false flag lets X
		// and Y use separate factors, which spreads them over a square instead of its diagonal.
		UUIParticleEmitterAsset* Still(EPositionType Type, UObject* Resource)
		{
			UUIParticleEmitterAsset* Asset = NewObject<UUIParticleEmitterAsset>();
			Asset->EmitSeconds = -1;
			Asset->PositionType = Type;
			Asset->LifeSpan = UIParticleDefaults::Float(100);
			Asset->StartSpeed = UIParticleDefaults::Float(0);
			Asset->SpawnParticlePerSecond = UIParticleDefaults::Float(10);
			Asset->MaxParticleCount = UIParticleDefaults::Float(3);
			Asset->EmitPosRange = FRange_Vector2D{FVector2D(-20, -20), FVector2D(20, 20), false};
			Asset->ResourceObject = Resource;
			return Asset;
		}

		// PreparePaint fills in the paint data that Paint turns into elements, so it must run
		// first, and again after the geometry changes. The result keeps the painting order, which
		// lets a caller compare two readings by index.
		std::vector<FVector2D> Centres(FUIParticleRootNode& Root, const FUIParticleFrameGeometry& Geometry)
		{
			FUIParticlePool::PreparePaint(Root, Geometry, FWidgetStyle());
			FSlateWindowElementList Elements;
			Root.Paint(Elements, 3);
			std::vector<FVector2D> Found;
			for (const FSlateDrawElement& Element : Elements.GetElements())
			{
				EXPECT_EQ(Element.Layer, 3);
				Found.push_back(Element.Geometry.RenderTransform.TransformPoint(Element.Geometry.LocalSize / 2.0f));
			}
			return Found;
		}

		// Declared before UseClock, which is built from it: members are constructed in this order
		// and destroyed in reverse.
		FUIParticleManualClock Clock;
		FScopedUIParticleClock UseClock{Clock};
	};
} // namespace

TEST_F(FPaintRunTest, RelativeParticlesFollowAMovedWidgetAndFreeOnesStay)
{
	UTexture2D* Texture = NewObject<UTexture2D>();
	for (const EPositionType Type : {EPositionType::RELATIVE, EPositionType::FREE})
	{
		FUIParticleRootNode Root;
		Root.InitRoot(Still(Type, Texture), 0, 0);
		FUIParticleFrameGeometry Geometry = Transformed(0, 1, 1, {50, 50});
		// Five frames of 0.1 s at 10 a second would give five particles, but the cap stops them at
		// three. With no births or deaths after that, an index means the same particle in both
		// readings.
		for (int32 Frame = 0; Frame < 5; ++Frame)
		{
			Clock.AdvanceSeconds(0.1);
			Root.DriveFrame(Geometry, 0.1f);
		}
		const std::vector<FVector2D> Before = Centres(Root, Geometry);
		ASSERT_EQ(Before.size(), 3u);
		Geometry.Translation += FVector2D(30, -10);
		Clock.AdvanceSeconds(0.1);
		Root.DriveFrame(Geometry, 0.1f);
		const std::vector<FVector2D> After = Centres(Root, Geometry);
		ASSERT_EQ(After.size(), 3u);
		const FVector2D Moved = Type == EPositionType::RELATIVE ? FVector2D(30, -10) : FVector2D(0, 0);
		for (size_t Index = 0; Index < After.size(); ++Index)
		{
			EXPECT_NEAR(After[Index].X - Before[Index].X, Moved.X, 1e-3);
			EXPECT_NEAR(After[Index].Y - Before[Index].Y, Moved.Y, 1e-3);
		}
	}
}

TEST_F(FPaintRunTest, AParticleWithoutAResourceIsSimulatedButNotDrawn)
{
	FUIParticleRootNode Root;
	Root.InitRoot(Still(EPositionType::FREE, nullptr), 0, 0);
	const FUIParticleFrameGeometry Geometry = Transformed(0, 1, 1, {});
	for (int32 Frame = 0; Frame < 5; ++Frame)
	{
		Clock.AdvanceSeconds(0.1);
		Root.DriveFrame(Geometry, 0.1f);
	}
	// The count shows that the empty list comes from painting, not from an emitter that never ran.
	EXPECT_EQ(Root.SpawnedCount, 3);
	EXPECT_TRUE(Centres(Root, Geometry).empty());
}

// The tree works the widget's transform out once per frame; each box must come out exactly as the node's own paint
// data would, at every depth and in both splits.
TEST_F(FPaintRunTest, ATreesBoxesAreExactlyTheNodesOwnPaintData)
{
	UUIParticleEmitterAsset* Child = Still(EPositionType::RELATIVE, NewObject<UTexture2D>());
	Child->StartSpeed = UIParticleDefaults::FloatRange(10, 40);
	Child->RotationSpeed = UIParticleDefaults::FloatRange(-90, 90);
	UUIParticleEmitterAsset* Parent = Still(EPositionType::FREE, NewObject<UTexture2D>());
	// At 12,000 a second, a frame of 0.05 s has room for 600, so the cap of 1200 is reached well
	// within the eight frames.
	Parent->MaxParticleCount = UIParticleDefaults::Float(1200);
	Parent->SpawnParticlePerSecond = UIParticleDefaults::Float(12000);
	Parent->StartSpeed = UIParticleDefaults::FloatRange(20, 80);
	Parent->ChildrenEmitters.push_back(FChildEmitter{0.0f, true, 0.5f, 1, Child});
	FUIParticleRootNode Root;
	Root.InitRoot(Parent, 0, 0);
	const FUIParticleFrameGeometry Geometry = Transformed(30, 1.5f, 0.75f, {40, 20});
	for (int32 Frame = 0; Frame < 8; ++Frame)
	{
		Clock.AdvanceSeconds(0.05);
		Root.DriveFrame(Geometry, 0.05f);
	}
	const FUIParticleBlockList* Level = FUIParticlePool::Get().FindBlockList(&Root, 0);
	ASSERT_TRUE(Level);
	ASSERT_GT(Level->Capacity - Level->FreeCount, 1000);
	// No frame is driven between the two rounds, so both ways of preparing work on the same
	// simulated state.
	for (const bool bSplit : {false, true})
	{
		GUIParticleMultiThread = bSplit;
		FUIParticlePool::PreparePaint(Root, Geometry, FWidgetStyle());
		int32 Compared = 0;
		for (int32 Depth = 0; Depth < FUIParticlePool::DepthCount; ++Depth)
		{
			const FUIParticleBlockList* List = FUIParticlePool::Get().FindBlockList(&Root, Depth);
			if (!List)
			{
				continue;
			}
			ForEachHandedOutNode(*List, 0, List->Capacity - List->FreeCount,
			                     [&](FUIParticleNode& Node)
			                     {
				                     // Prepared on a copy, so that the node keeps the pool's
				                     // result for the comparison. An assertion that fails in here
				                     // leaves only the lambda: the switch is still reset at the
				                     // end of the test.
				                     FUIParticleNode Alone = Node;
				                     Alone.PreparePaintData(Geometry, FWidgetStyle());
				                     ASSERT_EQ(Alone.bPaintReady, Node.bPaintReady);
				                     if (!Node.bPaintReady)
				                     {
					                     return;
				                     }
				                     const FSlateRenderTransform& A = Alone.PaintGeometry.RenderTransform;
				                     const FSlateRenderTransform& B = Node.PaintGeometry.RenderTransform;
				                     ASSERT_TRUE(A.Matrix == B.Matrix && A.Translation == B.Translation &&
				                                 Alone.Tint == Node.Tint &&
				                                 Alone.PaintGeometry.LocalSize == Node.PaintGeometry.LocalSize)
				                         << "depth " << Depth << (bSplit ? ", split" : "");
				                     ++Compared;
			                     });
		}
		// There are at most 1200 parents, so more than 1200 compared boxes means that children at
		// a deeper level were compared too.
		EXPECT_GT(Compared, 1200);
	}
	GUIParticleMultiThread = false;
}

// Boxes of one slot share one brush in the element list; a particle with its own material keeps its own.
TEST_F(FPaintRunTest, BoxesShareTheirSlotsBrush)
{
	UTexture2D* Texture = NewObject<UTexture2D>();
	FUIParticleRootNode Plain;
	Plain.InitRoot(Still(EPositionType::FREE, Texture), 0, 0);
	UMaterialInterface* Glow = NewObject<UMaterialInterface>();
	UUIParticleEmitterAsset* WithParameters = Still(EPositionType::FREE, Glow);
	WithParameters->ScalarParams.push_back(FScalarParamCurve{FName("Glow"), UIParticleDefaults::Float(2)});
	FUIParticleRootNode Own;
	Own.InitRoot(WithParameters, 0, 0);
	const FUIParticleFrameGeometry Geometry = Transformed(0, 1, 1, {});
	for (int32 Frame = 0; Frame < 5; ++Frame)
	{
		Clock.AdvanceSeconds(0.1);
		Plain.DriveFrame(Geometry, 0.1f);
		Own.DriveFrame(Geometry, 0.1f);
	}
	FSlateWindowElementList Elements;
	// The order matters: the checks below expect Plain's three boxes at 0 to 2 and Own's at 3 to
	// 5.
	for (FUIParticleRootNode* Root : {&Plain, &Own})
	{
		FUIParticlePool::PreparePaint(*Root, Geometry, FWidgetStyle());
		Root->Paint(Elements, 0);
	}
	const std::vector<FSlateDrawElement>& Boxes = Elements.GetElements();
	ASSERT_EQ(Boxes.size(), 6u);
	for (size_t Index = 0; Index < 3; ++Index)
	{
		EXPECT_EQ(Boxes[Index].BrushIndex, Boxes[0].BrushIndex);
		EXPECT_EQ(Elements.GetBrush(Boxes[Index]).GetResourceObject(), Texture);
	}
	std::set<const UObject*> Materials;
	for (size_t Index = 3; Index < 6; ++Index)
	{
		const auto* Dynamic = Cast<UMaterialInstanceDynamic>(Elements.GetBrush(Boxes[Index]).GetResourceObject());
		ASSERT_TRUE(Dynamic);
		EXPECT_EQ(Dynamic->GetParent(), Glow);
		Materials.insert(Dynamic);
	}
	// Three different pointers mean that no two particles share a dynamic material, although Glow
	// is the parent of each.
	EXPECT_EQ(Materials.size(), 3u);
}
