// Particles in motion: the three motions and the appearance step, and the frame driver over the injected clock
// (start-time simulation, spawning by life and time, depth, roots and their pooled nodes, the widget angle).

#include "Widget/UIParticleAsset.h"
#include "Widget/UIParticleClock.h"
#include "Widget/UIParticlePool.h"
#include "Widget/UIParticleUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
	// Googletest builds a new instance for each test, so clock and geometry start fresh; the
	// plug-in's globals outlive a test and are therefore set again in SetUp.
	struct FSimulationTest : testing::Test
	{
		void SetUp() override
		{
			GUIParticleLOD = -1;
			GUIParticleMultiThread = false;
			FUIParticleRandom::Seed(3);
		}

		// Runs a root frame by frame, moving the clock with the frames.
		void Run(FUIParticleRootNode& Root, int32 Frames, float DeltaTime)
		{
			for (int32 Frame = 0; Frame < Frames; ++Frame)
			{
				// The clock moves first, so whatever DriveFrame reads from it already includes
				// this frame's time.
				Clock.AdvanceSeconds(DeltaTime);
				Root.DriveFrame(Geometry, DeltaTime);
			}
		}

		FUIParticleManualClock Clock;
		// Declared after Clock so that it is destroyed before the clock it is bound to.
		FScopedUIParticleClock UseClock{Clock};
		FUIParticleFrameGeometry Geometry{1, 0, 0, 1, {}, {200, 200}, 1, {}};
	};

	// Particles stand still and live 100 s, longer than the tests here run, and emission has no
	// end, unless Edit says otherwise: it runs last, so its values win.
	UUIParticleEmitterAsset* Emitter(std::function<void(UUIParticleEmitterAsset&)> Edit = {})
	{
		UUIParticleEmitterAsset* Asset = NewObject<UUIParticleEmitterAsset>();
		Asset->EmitSeconds = -1;
		Asset->LifeSpan = UIParticleDefaults::Float(100);
		Asset->StartSpeed = UIParticleDefaults::Float(0);
		Asset->ParticleEmitAngle = UIParticleDefaults::Float(0);
		if (Edit)
		{
			Edit(*Asset);
		}
		return Asset;
	}

	// Activity is the share of the parent's life that passes before the entry spawns: 0.5 of 4 s
	// is 2 s, and 0 starts at once.
	FChildEmitter Child(UUIParticleEmitterAsset* Asset, float Activity = 0)
	{
		FChildEmitter Entry;
		Entry.ChildrenAsset = Asset;
		Entry.ActivityInParentLifeTime = Activity;
		return Entry;
	}

	// A particle of Asset, alive, moving by itself (no parent).
	FUIParticleNode Particle(UUIParticleEmitterAsset* Asset, EEmitterType Type)
	{
		FUIParticleNode Node;
		Node.BuildSlots(Asset);
		Node.EmitterType = Type;
		Node.LifeSpan = 100;
		Node.bFirstTick = false;
		return Node;
	}

	TArray<const FUIParticleNode*> NodesAt(const FUIParticleNode& Node, int32 Depth)
	{
		TArray<const FUIParticleNode*> Found;
		std::function<void(const FUIParticleNode&)> Walk = [&](const FUIParticleNode& Each) {
			for (const FUIParticleChildSlot& Slot : Each.Slots)
			{
				for (const FUIParticleNode* Spawned : Slot.Particles)
				{
					if (!Spawned->bDead && Spawned->Depth == Depth)
					{
						Found.push_back(Spawned);
					}
					// Stands outside the check, so the walk also goes below dead nodes and finds
					// children that outlive their parent.
					Walk(*Spawned);
				}
			}
		};
		Walk(Node);
		return Found;
	}
} // namespace

TEST_F(FSimulationTest, GravityAndDragChangeTheVelocity)
{
	UUIParticleEmitterAsset* Falling = Emitter([](auto& A) { A.Gravity = UIParticleDefaults::Vector2D(0, 100); });
	FUIParticleNode Node = Particle(Falling, EEmitterType::Gravity);
	for (const float Expected : {100.0f, 200.0f, 300.0f})
	{
		// The velocity changes first and then moves the particle, so the steps cover 100, 200 and
		// 300. Moving first would cover 0, 100 and 200 and end at 300 instead of 600.
		Node.Update(1.0f);
		EXPECT_FLOAT_EQ(Node.Velocity.Y, Expected);
		EXPECT_FLOAT_EQ(Node.Velocity.X, 0.0f);
	}
	EXPECT_FLOAT_EQ(Node.Position.Y, 600.0f) << "100 + 200 + 300 over three seconds";

	// Drag of 10 over 0.2 s would turn each component round: it stops instead.
	UUIParticleEmitterAsset* Dragged = Emitter([](auto& A) { A.AirResistance = UIParticleDefaults::Float(10); });
	FUIParticleNode Slowed = Particle(Dragged, EEmitterType::Gravity);
	Slowed.Velocity = FVector2D(50, -30);
	Slowed.Update(0.2f);
	EXPECT_EQ(Slowed.Velocity, FVector2D(0, 0));
	Slowed.Velocity = FVector2D(50, -30);
	// The factor on the velocity is 1 - 10 * 0.05 = 0.5 here. At 0.2 s it would be 1 - 10 * 0.2 =
	// -1, hence the full stop above.
	Slowed.Update(0.05f);
	EXPECT_FLOAT_EQ(Slowed.Velocity.X, 25.0f) << "half the speed taken in a twentieth of a second";
	EXPECT_FLOAT_EQ(Slowed.Velocity.Y, -15.0f);
}

TEST_F(FSimulationTest, RadialParticlesOrbitAtTheScaledRadius)
{
	UUIParticleEmitterAsset* Orbit = Emitter([](auto& A) {
		A.Radius = UIParticleDefaults::Float(50);
		A.DegreePerSecond = UIParticleDefaults::Float(90);
	});
	FUIParticleNode Node = Particle(Orbit, EEmitterType::Radial);
	Node.Scale = 2;
	Node.EmitPosition = FVector2D(10, 20);
	// The angle grows by 90 degrees before the place is taken, so the first point is already a
	// quarter turn on. Radius 50 times scale 2 is 100 around (10, 20): 90 degrees gives (10, 20 +
	// 100), 180 gives (10 - 100, 20), and so on to a full turn.
	const FVector2D Expected[] = {{10, 120}, {-90, 20}, {10, -80}, {110, 20}};
	for (const FVector2D& Point : Expected)
	{
		Node.Update(1.0f);
		EXPECT_NEAR(Node.Position.X, Point.X, 1e-3);
		EXPECT_NEAR(Node.Position.Y, Point.Y, 1e-3);
		EXPECT_NEAR((Node.Position - Node.EmitPosition).Size(), 100.0f, 1e-3);
	}
	// A pass without time keeps the velocity of the last one (no division by zero).
	const FVector2D Velocity = Node.Velocity;
	// Checked first, since a NaN never equals itself and would make the comparison below fail for
	// another reason.
	ASSERT_TRUE(std::isfinite(Velocity.X) && std::isfinite(Velocity.Y));
	Node.Update(0.0f);
	EXPECT_EQ(Node.Velocity, Velocity);

	UUIParticleEmitterAsset* Path = Emitter([](auto& A) { A.PositionX = UIParticleDefaults::Float(7); });
	FUIParticleNode Curved = Particle(Path, EEmitterType::Curve);
	Curved.Velocity = FVector2D(1, 2);
	Curved.Update(0.0f);
	EXPECT_EQ(Curved.Velocity, FVector2D(1, 2));
	EXPECT_EQ(Curved.Position, FVector2D(7, 1) * 1.0f - FVector2D(0, 0));
}

TEST_F(FSimulationTest, RotationAndScalesFollowTheSpeed)
{
	struct FCase
	{
		FVector2D Velocity;
		float Rotation;
		float Vertical;
		float Direction;
	};
	UUIParticleEmitterAsset* Following = Emitter([](auto& A) {
		A.RotationFollowSpeed = true;
		A.UseScaleFollowSpeedVertical = true;
		A.UseScaleFollowSpeedDirection = true;
		A.ScaleFollowSpeedDirection = UIParticleDefaults::Float(0.5f);
	});
	// Rotation is the direction of travel in degrees: (-100, 100) gives 135. The vertical scale is
	// the speed over 100, so 141.42 gives 1.414, and the direction scale multiplies that by the
	// asset's 0.5, giving 0.707.
	for (const FCase& Case : {FCase{{0, 200}, 90, 2, 1}, FCase{{-100, 100}, 135, 1.41421356f, 0.70710678f},
	                          FCase{{0, -50}, -90, 0.5f, 0.25f}})
	{
		FUIParticleNode Node = Particle(Following, EEmitterType::Gravity);
		Node.Velocity = Case.Velocity;
		Node.Update(0.0f);
		EXPECT_NEAR(Node.Rotation, Case.Rotation, 1e-4);
		EXPECT_NEAR(Node.VerticalScaleValue, Case.Vertical, 1e-5);
		EXPECT_NEAR(Node.DirectionScaleValue, Case.Direction, 1e-5);
	}
	UUIParticleEmitterAsset* Spinning = Emitter([](auto& A) {
		A.RotationSpeed = UIParticleDefaults::Float(30);
		A.VerticalDirectionScale = UIParticleDefaults::Float(3);
	});
	FUIParticleNode Node = Particle(Spinning, EEmitterType::Gravity);
	Node.Velocity = FVector2D(0, 200);
	// With the follow flags left off, travel plays no part: 30 degrees a second for 0.5 s is 15,
	// not the 90 of the direction, and the vertical scale is the plain 3 whatever the speed.
	Node.Update(0.5f);
	EXPECT_FLOAT_EQ(Node.Rotation, 15.0f);
	EXPECT_FLOAT_EQ(Node.VerticalScaleValue, 3.0f);
}

TEST_F(FSimulationTest, StartTimeOffsetRunsInSamplingSteps)
{
	struct FCase
	{
		float Offset;
		int32 Steps;
		float EmitTimeAfterFirstFrame;
	};
	// 2 s in two steps of 0.992 s, then the frame's own 0.016; no offset, or one not past the frame, runs nothing.
	for (const FCase& Case : {FCase{2, 2, 2.0f}, FCase{2, 1, 2.0f}, FCase{0, 2, 0.016f}, FCase{0.01f, 2, 0.016f},
	                          FCase{2, 0, 0.016f}})
	{
		UUIParticleEmitterAsset* Asset = Emitter([&](auto& A) {
			A.StartTimeOffset = Case.Offset;
			A.SamplingTimes = Case.Steps;
			A.SpawnParticlePerSecond = UIParticleDefaults::Float(10);
		});
		FUIParticleRootNode Root;
		Root.InitRoot(Asset, 0, 0);
		// One frame is enough, as the whole offset is made up within it: (2 - 0.016) / 2 = 0.992
		// for two steps, 1.984 for one. With zero steps there is nothing to divide by and the
		// offset is dropped, leaving 0.016.
		Run(Root, 1, 0.016f);
		EXPECT_NEAR(Root.EmitTime, Case.EmitTimeAfterFirstFrame, 1e-5) << Case.Offset << " in " << Case.Steps;
		if (Case.EmitTimeAfterFirstFrame == 2.0f)
		{
			// Two seconds at ten a second, less what the last step still holds back.
			EXPECT_GE(NodesAt(Root, 1).size(), 19u);
		}
	}
}

TEST_F(FSimulationTest, ChildrenSpawnByParentLifeAndTheirOwnEmitTime)
{
	// A child entry at half life waits for it; of two children, the one with 0.5 s of emission stops first.
	UUIParticleEmitterAsset* Brief = Emitter([](auto& A) {
		A.EmitSeconds = 0.5f;
		A.SpawnParticlePerSecond = UIParticleDefaults::Float(20);
	});
	UUIParticleEmitterAsset* Endless = Emitter([](auto& A) { A.SpawnParticlePerSecond = UIParticleDefaults::Float(20); });
	UUIParticleEmitterAsset* Late = Emitter([](auto& A) { A.SpawnParticlePerSecond = UIParticleDefaults::Float(20); });
	UUIParticleEmitterAsset* Parent = Emitter([&](auto& A) {
		A.SpawnParticlePerSecond = UIParticleDefaults::Float(1);
		A.MaxParticleCount = UIParticleDefaults::Float(1);
		A.LifeSpan = UIParticleDefaults::Float(4);
		A.ChildrenEmitters = {Child(Brief), Child(Endless), Child(Late, 0.5f)};
	});
	FUIParticleRootNode Root;
	Root.InitRoot(Parent, 0, 0);
	// The parent spawns once a second has gathered a whole particle.
	Run(Root, 10, 0.1f);
	const TArray<const FUIParticleNode*> Parents = NodesAt(Root, 1);
	ASSERT_EQ(Parents.size(), 1u);
	// P refers to a pooled node and is read again after later frames, so the pool must not move a
	// node it has handed out.
	const FUIParticleNode& P = *Parents[0];
	// Gives 0 until some child lives, then the length of the slot's list. That list keeps dead
	// nodes too, so it matches the live count only because the children's 100 s lives outlast the
	// test.
	auto Live = [&](int32 SlotIndex) { return NodesAt(P, 2).size() ? P.Slots[static_cast<size_t>(SlotIndex)].Particles.size() : 0u; };
	// The parent appeared in the tenth frame, so ten more bring it to an age of 1 s. Brief has
	// then emitted 0.5 * 20 = 10, less one that its accumulator may hold back.
	Run(Root, 10, 0.1f);
	EXPECT_NEAR(P.Age, 1.0f, 1e-4);
	const size_t BriefAfterOne = Live(0);
	EXPECT_GE(BriefAfterOne, 9u);
	EXPECT_LE(BriefAfterOne, 10u);
	EXPECT_EQ(Live(2), 0u) << "not before half of the parent's 4 s";
	// At 2.2 s of age the endless child has had 2.2 * 20 = 44 particles and the late one 0.2 * 20
	// = 4; the bounds below leave room for rounding.
	Run(Root, 12, 0.1f);
	EXPECT_EQ(Live(0), BriefAfterOne) << "0.5 s of emission is long over";
	EXPECT_GE(Live(1), 40u);
	EXPECT_GE(Live(2), 3u) << "spawning since the parent's age passed 2 s";
}

TEST_F(FSimulationTest, ParticlesAtDepthFourSpawnNothing)
{
	UUIParticleEmitterAsset* Chain = Emitter([](auto& A) {
		A.SpawnParticlePerSecond = UIParticleDefaults::Float(10);
		A.MaxParticleCount = UIParticleDefaults::Float(1);
	});
	// The emitter is its own child, so the depth limit is what ends the chain. It is linked here
	// because the pointer does not exist yet inside Edit.
	Chain->ChildrenEmitters = {Child(Chain)};
	FUIParticleRootNode Root;
	Root.InitRoot(Chain, 0, 0);
	// 10 a second at 0.1 s is one particle per frame, so 6 s is ample for each depth, and the cap
	// of one keeps the counts exact.
	Run(Root, 60, 0.1f);
	for (int32 Depth = 1; Depth <= 4; ++Depth)
	{
		EXPECT_EQ(NodesAt(Root, Depth).size(), 1u) << "depth " << Depth;
	}
	EXPECT_TRUE(NodesAt(Root, 5).empty());
	for (const FUIParticleNode* Deepest : NodesAt(Root, 4))
	{
		ASSERT_EQ(Deepest->Slots.size(), 1u) << "it carries its child emitter";
		EXPECT_TRUE(Deepest->Slots[0].Particles.empty());
	}
}

TEST_F(FSimulationTest, InitRootKeepsPooledNodesForTheSameAssetOnly)
{
	UUIParticleEmitterAsset* Asset = Emitter([](auto& A) { A.SpawnParticlePerSecond = UIParticleDefaults::Float(50); });
	FUIParticlePool& Pool = FUIParticlePool::Get();
	FUIParticleRootNode Root;
	Root.InitRoot(Asset, 0, 0);
	Run(Root, 10, 0.1f);
	ASSERT_GE(NodesAt(Root, 1).size(), 40u);
	// The list is numbered by the depth of the spawning node: particles at depth 1 come from the
	// root's list 0.
	const FUIParticleBlockList* List = Pool.FindBlockList(&Root, 0);
	ASSERT_NE(List, nullptr);
	const int32 HandedOut = List->Capacity - List->FreeCount;
	const size_t Listed = Root.Slots[0].Particles.size();

	// With the same asset the nodes stay handed out and listed in the slot but count as dead,
	// which is why NodesAt finds none.
	Root.InitRoot(Asset, 7, 0);
	EXPECT_TRUE(NodesAt(Root, 1).empty()) << "every particle reset";
	ASSERT_EQ(Pool.FindBlockList(&Root, 0), List);
	EXPECT_EQ(List->Capacity - List->FreeCount, HandedOut);
	Run(Root, 10, 0.1f);
	EXPECT_EQ(List->Capacity - List->FreeCount, HandedOut) << "the dead nodes are reused";
	EXPECT_EQ(Root.Slots[0].Particles.size(), Listed);
	for (const FUIParticleNode* Spawned : NodesAt(Root, 1))
	{
		EXPECT_EQ(Spawned->ZOrder, 7);
	}

	// A new asset object releases the old lists, so List must not be read from here on; the pool
	// is asked again instead.
	Root.InitRoot(Emitter(), 0, 0);
	EXPECT_EQ(Pool.FindBlockList(&Root, 0), nullptr) << "another asset releases them";
	// The root has one slot for the asset it runs, so Slots[0] exists although this asset has no
	// children.
	EXPECT_TRUE(Root.Slots[0].Particles.empty());
}

TEST_F(FSimulationTest, WidgetAngleTurnsOnlyTopLevelParticles)
{
	UUIParticleEmitterAsset* Inner = Emitter([](auto& A) {
		A.StartSpeed = UIParticleDefaults::Float(100);
		A.SpawnParticlePerSecond = UIParticleDefaults::Float(10);
		A.MaxParticleCount = UIParticleDefaults::Float(1);
	});
	for (const bool bByWidget : {false, true})
	{
		UUIParticleEmitterAsset* Outer = Emitter([&](auto& A) {
			A.StartSpeed = UIParticleDefaults::Float(100);
			A.SpawnParticlePerSecond = UIParticleDefaults::Float(10);
			A.MaxParticleCount = UIParticleDefaults::Float(1);
			A.EmitAngleByWidgetAngle = bByWidget;
			A.ChildrenEmitters = {Child(Inner)};
		});
		FUIParticleRootNode Root;
		Root.InitRoot(Outer, 0, 0);
		// A quarter turn: the x axis becomes (0, 1), so a start velocity of (100, 0) turns to (0,
		// 100). The local centre (100, 100) maps to (-100 + 300, 100 + 100) = (200, 200).
		Geometry = FUIParticleFrameGeometry{0, 1, -1, 0, {300, 100}, {200, 200}, 1, {}};
		Run(Root, 5, 0.1f);
		const TArray<const FUIParticleNode*> Top = NodesAt(Root, 1);
		const TArray<const FUIParticleNode*> Children = NodesAt(Root, 2);
		ASSERT_EQ(Top.size(), 1u);
		ASSERT_EQ(Children.size(), 1u);
		const FVector2D Turned = bByWidget ? FVector2D(0, 100) : FVector2D(100, 0);
		EXPECT_NEAR(Top[0]->StartVelocity.X, Turned.X, 1e-3);
		EXPECT_NEAR(Top[0]->StartVelocity.Y, Turned.Y, 1e-3);
		EXPECT_NEAR(Children[0]->StartVelocity.X, 100, 1e-3);
		EXPECT_NEAR(Children[0]->StartVelocity.Y, 0, 1e-3);
		EXPECT_EQ(Top[0]->WidgetCenter, FVector2D(200, 200)) << "centre of the turned widget";
	}
}

TEST_F(FSimulationTest, AutoEmitPosRangeStaysWithTheRoot)
{
	UUIParticleEmitterAsset* Shared = Emitter([](auto& A) {
		A.AutoEmitPosRange = true;
		A.SpawnParticlePerSecond = UIParticleDefaults::Float(100);
	});
	FUIParticleRootNode Small;
	FUIParticleRootNode Large;
	Small.InitRoot(Shared, 0, 0);
	Large.InitRoot(Shared, 0, 0);
	const FUIParticleFrameGeometry SmallGeometry{1, 0, 0, 1, {}, {20, 10}, 1, {}};
	const FUIParticleFrameGeometry LargeGeometry{1, 0, 0, 1, {}, {400, 300}, 1, {}};
	// The roots take turns on one asset, so a range that one wrote into it would show up in the
	// other. The clock stands still, which changes nothing for an emitter without end.
	for (int32 Frame = 0; Frame < 10; ++Frame)
	{
		Small.DriveFrame(SmallGeometry, 0.1f);
		Large.DriveFrame(LargeGeometry, 0.1f);
	}
	EXPECT_EQ(Shared->EmitPosRange.Min, FVector2D(0, 0)) << "the asset is never written";
	EXPECT_EQ(Shared->EmitPosRange.Max, FVector2D(0, 0));
	bool bWide = false;
	for (const FUIParticleNode* Spawned : NodesAt(Small, 1))
	{
		// Offsets run from the centre, so the bounds are half the widget's size: 10 and 5 for 20 x
		// 10.
		EXPECT_LE(std::abs(Spawned->EmitOffset.X), 10.0f);
		EXPECT_LE(std::abs(Spawned->EmitOffset.Y), 5.0f);
	}
	for (const FUIParticleNode* Spawned : NodesAt(Large, 1))
	{
		EXPECT_LE(std::abs(Spawned->EmitOffset.X), 200.0f);
		bWide = bWide || std::abs(Spawned->EmitOffset.X) > 10.0f;
	}
	// Offsets drawn from the small range would also pass the bound of 200; one beyond 10 shows
	// that the large root used its own.
	EXPECT_TRUE(bWide);
}
