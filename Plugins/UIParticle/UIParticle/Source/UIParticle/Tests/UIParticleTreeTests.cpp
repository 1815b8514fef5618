// The node tree and the pool: block growth, detail levels, slots, emission and life on the plug-in's clock, and the
// garbage-collection step.

#include "Materials/MaterialInterface.h"
#include "Widget/UIParticleAsset.h"
#include "Widget/UIParticleClock.h"
#include "Widget/UIParticlePool.h"
#include "Widget/UIParticleUtility.h"

#include <gtest/gtest.h>

namespace
{
	// The detail level is a global that some tests change, so it is put back before and after each
	// one. The pool is shared by the whole process and keeps its lists per root and depth, so the
	// tests work with roots of their own.
	struct FTreeTest : testing::Test
	{
		void SetUp() override { GUIParticleLOD = -1; }
		void TearDown() override { GUIParticleLOD = -1; }

		FUIParticleManualClock Clock;
		FScopedUIParticleClock UseClock{Clock};
		FUIParticlePool& Pool = FUIParticlePool::Get();
	};

	UUIParticleEmitterAsset* Emitter(float EmitSeconds, TArray<UUIParticleEmitterAsset*> Children = {})
	{
		UUIParticleEmitterAsset* Asset = NewObject<UUIParticleEmitterAsset>();
		Asset->EmitSeconds = EmitSeconds;
		for (UUIParticleEmitterAsset* Child : Children)
		{
			FChildEmitter Entry;
			Entry.ChildrenAsset = Child;
			Asset->ChildrenEmitters.push_back(Entry);
		}
		return Asset;
	}
} // namespace

TEST_F(FTreeTest, BlocksGrowByTheSpawnCount)
{
	struct FCase
	{
		TArray<int32> Reserves;
		TArray<int32> BlockSizes;
	};
	// A count as small as 3 or 4 gets a block of 10; 7 and 12 get ten times the count. A second
	// request adds a block only when the free nodes fall short: 10 cover another 4 but not 12. Ten
	// times 2147483647 does not fit an int32, yet the block must end at the limit.
	const FCase Cases[] = {
	    {{3}, {10}},
	    {{7}, {70}},
	    {{4, 4}, {10}},
	    {{4, 12}, {10, 120}},
	    {{0}, {}},
	    // A list holds at most MaxNodesPerList nodes: a block that would pass it is cut to the room left.
	    {{2147483647}, {FUIParticlePool::MaxNodesPerList}},
	    {{20000, 250000}, {200000, FUIParticlePool::MaxNodesPerList - 200000}},
	};
	for (const FCase& Case : Cases)
	{
		// Destroying the root releases its lists, so the next case starts empty even if its root
		// lands at the same address.
		FUIParticleRootNode Root;
		for (const int32 Count : Case.Reserves)
		{
			Pool.Reserve(&Root, Count, 1);
		}
		// Reserving 0 still creates a list, one without blocks and with CurrentBlock at -1.
		const FUIParticleBlockList* List = Pool.FindBlockList(&Root, 1);
		ASSERT_NE(List, nullptr);
		TArray<int32> Sizes;
		int32 Total = 0;
		for (const auto& Block : List->Blocks)
		{
			Sizes.push_back(Block->Size);
			Total += Block->Size;
		}
		EXPECT_EQ(Sizes, Case.BlockSizes);
		EXPECT_EQ(List->Capacity, Total);
		// Reserving hands out nothing, and CurrentBlock stays at the first block even after a
		// second one is added.
		EXPECT_EQ(List->FreeCount, Total);
		EXPECT_EQ(List->CurrentBlock, Total ? 0 : -1);
	}
}

TEST_F(FTreeTest, AFullListHandsOutNoMoreNodes)
{
	FUIParticleRootNode Root;
	Pool.Reserve(&Root, FUIParticlePool::MaxNodesPerList, 2);
	for (int32 Index = 0; Index < FUIParticlePool::MaxNodesPerList; ++Index)
	{
		ASSERT_NE(Pool.Allocate(&Root, 2), nullptr) << Index;
	}
	EXPECT_EQ(Pool.Allocate(&Root, 2), nullptr);
	EXPECT_EQ(Pool.FindBlockList(&Root, 2)->Capacity, FUIParticlePool::MaxNodesPerList);
	// The limit counts per list: the same root still gets nodes at another depth.
	EXPECT_NE(Pool.Allocate(&Root, 1), nullptr);
}

TEST_F(FTreeTest, AllocateHandsOutEachNodeOnceInBlocksOfAHundred)
{
	FUIParticleRootNode Root;
	FUIParticleNode* First = Pool.Allocate(&Root, 0);
	ASSERT_NE(First, nullptr);
	const FUIParticleBlockList* List = Pool.FindBlockList(&Root, 0);
	ASSERT_EQ(List->Blocks.size(), 1u);
	EXPECT_EQ(List->Blocks[0]->Size, 100);
	EXPECT_EQ(List->FreeCount, 99);
	TArray<FUIParticleNode*> Nodes{First};
	// With nothing reserved a block holds 100 nodes. The 101st node opens a second one, so 200 -
	// 101 = 99 are free again.
	for (int32 Index = 1; Index < 101; ++Index)
	{
		Nodes.push_back(Pool.Allocate(&Root, 0));
	}
	EXPECT_EQ(List->Blocks.size(), 2u);
	EXPECT_EQ(List->CurrentBlock, 1);
	EXPECT_EQ(List->Capacity, 200);
	EXPECT_EQ(List->FreeCount, 99);
	// Sorting puts equal pointers side by side, so unique returns the end only if no node was
	// handed out twice.
	std::sort(Nodes.begin(), Nodes.end());
	EXPECT_EQ(std::unique(Nodes.begin(), Nodes.end()), Nodes.end());
	// A fresh node: zeros, scale 1, curve motion, its first tick to come.
	EXPECT_EQ(First->Scale, 1.0f);
	EXPECT_EQ(First->EmitterType, EEmitterType::Curve);
	EXPECT_TRUE(First->bFirstTick);
	EXPECT_FALSE(First->bDead || First->bIsRoot || First->bStopEmit || First->bPaintReady);

	// A reserved block is used before a new one is made.
	FUIParticleRootNode Other;
	// Reserving 30 makes a block of 300, which the 300 calls below use up exactly without adding
	// another.
	Pool.Reserve(&Other, 30, 2);
	for (int32 Index = 0; Index < 300; ++Index)
	{
		Pool.Allocate(&Other, 2);
	}
	EXPECT_EQ(Pool.FindBlockList(&Other, 2)->Blocks.size(), 1u);
	// A list is numbered by the spawner's depth, so refusing 4 means that particles at depth four
	// get no nodes. Callers must expect a null pointer.
	EXPECT_EQ(Pool.Allocate(&Other, 4), nullptr);
	EXPECT_EQ(Pool.Allocate(nullptr, 0), nullptr);
}

TEST_F(FTreeTest, ReleasingARootFreesItsListsAtEveryDepth)
{
	auto Root = std::make_unique<FUIParticleRootNode>();
	FUIParticleRootNode* Raw = Root.get();
	for (int32 Depth = 0; Depth < FUIParticlePool::DepthCount; ++Depth)
	{
		Pool.Allocate(Raw, Depth);
	}
	// From here on Raw is the address of a destroyed root and serves as a key; the lookup must not
	// read through it.
	Root.reset();
	for (int32 Depth = 0; Depth < FUIParticlePool::DepthCount; ++Depth)
	{
		EXPECT_EQ(Pool.FindBlockList(Raw, Depth), nullptr);
	}
	FUIParticleRootNode A;
	FUIParticleRootNode B;
	{
		// A and B outlive this list, so it is the list's end, not theirs, that has to release
		// their blocks.
		FUIParticleRootList List;
		for (FUIParticleRootNode* Each : {&A, &B})
		{
			Pool.Allocate(Each, 1);
			List.Roots.emplace_back(Each, nullptr);
		}
	}
	EXPECT_EQ(Pool.FindBlockList(&A, 1), nullptr);
	EXPECT_EQ(Pool.FindBlockList(&B, 1), nullptr);
}

TEST_F(FTreeTest, DetailLevelPicksTheNearestReplacementAtOrBelowIt)
{
	UUIParticleEmitterAsset* Asset = NewObject<UUIParticleEmitterAsset>();
	UUIParticleEmitterAsset* A = NewObject<UUIParticleEmitterAsset>();
	UUIParticleEmitterAsset* B = NewObject<UUIParticleEmitterAsset>();
	struct FCase
	{
		TArray<UUIParticleEmitterAsset*> List;
		int32 Level;
		UUIParticleEmitterAsset* Expected;
	};
	// The search starts at the level's own index and goes down to the first entry that is set: {A,
	// nullptr} at 1 gives A, but {nullptr, B} at 0 does not look up to B. A level outside the list
	// is not clamped: 2 or 5 in a list of two gives the asset itself, as does a negative level.
	const FCase Cases[] = {
	    {{A, nullptr}, 1, A},     {{nullptr, nullptr}, 1, Asset}, {{A, B}, 5, Asset}, {{A, B}, 2, Asset},
	    {{A, B}, -1, Asset},      {{A, B}, 1, B},                 {{A, B}, 0, A},     {{nullptr, B}, 0, Asset},
	    {{}, 0, Asset},           {{A, B}, -7, Asset},
	};
	for (const FCase& Case : Cases)
	{
		Asset->LevelOfDetail = Case.List;
		GUIParticleLOD = Case.Level;
		EXPECT_EQ(FUIParticleNode::ResolveLevelOfDetail(Asset), Case.Expected) << "level " << Case.Level;
	}
	EXPECT_EQ(FUIParticleNode::ResolveLevelOfDetail(nullptr), nullptr);
}

TEST_F(FTreeTest, BuildSlotsRefreshesInPlaceOrLaysOutAnew)
{
	UUIParticleEmitterAsset* Child = Emitter(1);
	UUIParticleEmitterAsset* Asset = Emitter(1, {Child, Child});
	FUIParticleNode Node;
	Node.BuildSlots(Asset);
	ASSERT_EQ(Node.Slots.size(), 2u);
	EXPECT_EQ(Node.Asset, Asset);
	EXPECT_EQ(Node.Slots[0].Asset, Child) << "a new slot takes its entry at once";

	FUIParticleNode Spawned;
	// This reference holds only while the slots are refreshed in place, and the checks after the
	// next BuildSlots read through it. It must not be used once the layout changes.
	FUIParticleChildSlot& Slot = Node.Slots[1];
	Slot.Particles.push_back(&Spawned);
	Slot.FreeIndices.push_back(0);
	Slot.bStarted = true;
	Slot.SpawnAccumulator = 0.5f;
	Slot.ToSpawn = 3;
	Asset->ChildrenEmitters[1].ZOrderOffset = 4;
	Asset->ChildrenEmitters[1].ActivityInParentLifeTime = 0.25f;
	Asset->ChildrenEmitters[1].FollowParentPosition = true;
	Asset->ChildrenEmitters[1].FollowParentSpeedPercent = 0.5f;
	Node.BuildSlots(Asset);
	EXPECT_EQ(Slot.Asset, Child);
	EXPECT_EQ(Slot.ZOrderOffset, 4);
	EXPECT_EQ(Slot.ActivityInParentLifeTime, 0.25f);
	EXPECT_TRUE(Slot.bFollowParentPosition);
	EXPECT_EQ(Slot.FollowParentSpeedPercent, 0.5f);
	EXPECT_FALSE(Slot.bStarted);
	EXPECT_EQ(Slot.SpawnAccumulator, 0.0f);
	EXPECT_EQ(Slot.ToSpawn, 0);
	// Particles and free indices survive the refresh while the spawn state returns to zero, so a
	// restarted node can reuse what it already holds.
	EXPECT_EQ(Slot.Particles, (TArray<FUIParticleNode*>{&Spawned}));
	EXPECT_EQ(Slot.FreeIndices, (TArray<int32>{0}));

	// Another asset, or the same one with another entry count, lays the slots out anew.
	Asset->ChildrenEmitters.pop_back();
	Node.BuildSlots(Asset);
	ASSERT_EQ(Node.Slots.size(), 1u);
	UUIParticleEmitterAsset* Other = Emitter(1, {Child, Child, Child});
	Node.Slots[0].Particles.push_back(&Spawned);
	Node.BuildSlots(Other);
	EXPECT_EQ(Node.Asset, Other);
	ASSERT_EQ(Node.Slots.size(), 3u);
	EXPECT_TRUE(Node.Slots[0].Particles.empty());
	Node.BuildSlots(nullptr);
	EXPECT_TRUE(Node.Slots.empty());
}

TEST_F(FTreeTest, EmissionEndsAfterEmitSecondsOnTheMonotonicClock)
{
	UUIParticleEmitterAsset* Short = Emitter(1.0f);
	UUIParticleEmitterAsset* Endless = Emitter(-1.0f);
	UUIParticleEmitterAsset* Long = Emitter(3.0f);
	FUIParticleRootNode Root;
	Root.BuildSlots(Emitter(0, {Short}));
	Root.Slots[0].Asset = Short;
	EXPECT_FALSE(Root.IsEmissionFinished()) << "a slot that has not started";
	Root.Slots[0].bStarted = true;
	Root.Slots[0].StartTime = Clock.GetMonotonicTicks();
	Clock.AdvanceSeconds(0.999);
	EXPECT_FALSE(Root.IsEmissionFinished());
	// The end is inclusive: 0.999 + 0.001 makes exactly the 1 s of EmitSeconds.
	Clock.AdvanceSeconds(0.001);
	EXPECT_TRUE(Root.IsEmissionFinished());

	// The detail level's asset decides: here one that emits for 3 seconds.
	Short->LevelOfDetail = {Long};
	GUIParticleLOD = 0;
	EXPECT_FALSE(Root.IsEmissionFinished());
	// Time still counts from the slot's start, not from the change of asset: 1 + 2 reaches the 3
	// s.
	Clock.AdvanceSeconds(2.0);
	EXPECT_TRUE(Root.IsEmissionFinished());
	Short->LevelOfDetail = {Endless};
	Clock.AdvanceSeconds(1e6);
	EXPECT_FALSE(Root.IsEmissionFinished()) << "-1 emits without end";
	Root.bStopEmit = true;
	EXPECT_TRUE(Root.IsEmissionFinished());

	// A particle that is past its life, dead or without a life span emits no more.
	FUIParticleNode Particle;
	Particle.BuildSlots(Emitter(0, {Endless}));
	Particle.Slots[0].Asset = Endless;
	Particle.Slots[0].bStarted = true;
	Particle.LifeSpan = 2.0f;
	Particle.Age = 1.0f;
	EXPECT_FALSE(Particle.IsEmissionFinished());
	// The unary plus turns each lambda into a plain function pointer, which gives the list a
	// single element type.
	for (auto Change : {+[](FUIParticleNode& N) { N.Age = 2.0f; }, +[](FUIParticleNode& N) { N.bDead = true; },
	                    +[](FUIParticleNode& N) { N.LifeSpan = 0.0f; }})
	{
		// A copy for each case, so that every change acts alone on a particle that would otherwise
		// still emit.
		FUIParticleNode Changed = Particle;
		Change(Changed);
		EXPECT_TRUE(Changed.IsEmissionFinished());
	}
	EXPECT_TRUE(FUIParticleNode().IsEmissionFinished()) << "no slots";
}

TEST_F(FTreeTest, ATreeIsFinishedWhenEveryNodeBelowIs)
{
	FUIParticleRootNode Root;
	Root.BuildSlots(Emitter(0, {Emitter(1)}));
	// True although the slot's emitter has yet to start: the answer covers nodes only, so emission
	// has to be asked about separately through IsEmissionFinished.
	EXPECT_TRUE(Root.IsFinished()) << "a root with no particles";
	FUIParticleNode* Particle = Pool.Allocate(&Root, 0);
	FUIParticleNode* Grandchild = Pool.Allocate(&Root, 1);
	Root.Slots[0].Particles.push_back(Particle);
	Particle->BuildSlots(Emitter(0, {Emitter(1)}));
	Particle->Slots[0].Particles.push_back(Grandchild);
	Particle->LifeSpan = 1.0f;
	Grandchild->LifeSpan = 1.0f;
	EXPECT_FALSE(Root.IsFinished());
	// Reaching the life span finishes a node even without bDead; further down, bDead does so at
	// age 0.
	Particle->Age = 1.0f;
	EXPECT_FALSE(Root.IsFinished()) << "its child still lives";
	Grandchild->bDead = true;
	EXPECT_TRUE(Root.IsFinished());
}

TEST_F(FTreeTest, CollectionFreesRootsTheirWidgetsLetGoAndReportsLiveMaterials)
{
	UUIParticleEmitterAsset* User = Emitter(1);
	UUIParticleEmitterAsset* Transient = Emitter(0, {User});
	UMaterialInterface* Base = NewObject<UMaterialInterface>();
	UMaterialInstanceDynamic* Live = UMaterialInstanceDynamic::Create(Base);
	UMaterialInstanceDynamic* OnDead = UMaterialInstanceDynamic::Create(Base);

	FUIParticleRootPtr Kept = std::make_shared<FUIParticleRootNode>();
	Kept->UserAsset = User;
	Kept->BuildSlots(Transient);
	FUIParticleNode* Particle = Pool.Allocate(Kept.get(), 0);
	Particle->Material = Live;
	FUIParticleNode* Dead = Pool.Allocate(Kept.get(), 0);
	Dead->Material = OnDead;
	Dead->bDead = true;
	FUIParticleNode* Plain = Pool.Allocate(Kept.get(), 0);
	Plain->Material = Base;
	Kept->Slots[0].Particles = {Particle, Dead, Plain};

	FUIParticleRootPtr Dropped = std::make_shared<FUIParticleRootNode>();
	FUIParticleRootNode* DroppedRaw = Dropped.get();
	Pool.Allocate(DroppedRaw, 0);
	Pool.Allocate(DroppedRaw, 3);
	CollectGarbage(); // roots earlier tests let go of, so that the counts below are this test's
	const int32 Before = Pool.GetRegisteredRootCount();
	Pool.RegisterRoot(Kept.get(), Kept);
	// Registering a root again must not count it twice, so three calls add two roots.
	Pool.RegisterRoot(Kept.get(), Kept);
	Pool.RegisterRoot(DroppedRaw, Dropped);
	EXPECT_EQ(Pool.GetRegisteredRootCount(), Before + 2);

	// The test's pointer goes, which leaves the pool's as the last one. That makes the root due at
	// the next collection; it is not released at once.
	Dropped.reset();
	EXPECT_NE(Pool.FindBlockList(DroppedRaw, 0), nullptr) << "the pool still holds it";
	const FReferenceCollector Collector = CollectGarbage();
	EXPECT_EQ(Pool.GetRegisteredRootCount(), Before + 1);
	// DroppedRaw is only a key by now, and the lists at both depths have to be gone.
	EXPECT_EQ(Pool.FindBlockList(DroppedRaw, 0), nullptr);
	EXPECT_EQ(Pool.FindBlockList(DroppedRaw, 3), nullptr);
	EXPECT_TRUE(Collector.IsReferenced(User));
	EXPECT_TRUE(Collector.IsReferenced(Transient));
	EXPECT_TRUE(Collector.IsReferenced(Live));
	EXPECT_TRUE(Collector.IsReferenced(OnDead)) << "dead nodes keep their materials reported";
	EXPECT_FALSE(Collector.IsReferenced(Base)) << "only dynamic instances are reported";

	// Once the widget lets go of the last root too, the next collection frees it.
	Kept.reset();
	CollectGarbage();
	EXPECT_EQ(Pool.GetRegisteredRootCount(), Before);
}
