#pragma once

// The process-wide store of particle nodes. Each root has, per depth of spawning parent (0 to 3), a list of blocks
// of constructed nodes; nodes are handed out once and come back into use through the free lists of the slots that
// spawned them, so a steady effect allocates nothing per frame and a tree's store shrinks only when its root goes.
//
// The pool is also the engine's garbage-collection referencer for running effects: at each collection it lets go of
// roots whose widgets let go of them, and reports the assets and dynamic materials of the others. Game thread only.

#include "Core/Containers.h"
#include "UObject/GCObject.h"
#include "Widget/UIParticleNode.h"

#include <map>
#include <memory>
#include <vector>

struct FUIParticleBlock
{
	explicit FUIParticleBlock(int32 InSize);

	std::vector<FUIParticleNode> Nodes;
	int32 Used = 0;
	int32 Size = 0;
};

struct FUIParticleBlockList
{
	TArray<std::unique_ptr<FUIParticleBlock>> Blocks;
	// -1 before the first block.
	int32 CurrentBlock = -1;
	// Nodes never handed out.
	int32 FreeCount = 0;
	// Nodes in all blocks.
	int32 Capacity = 0;
};

// Runs Visit on nodes [Begin, End) of a list, counted in block order over the nodes handed out.
template <typename F>
void ForEachHandedOutNode(const FUIParticleBlockList& List, int32 Begin, int32 End, F&& Visit)
{
	int32 First = 0;
	for (const auto& Block : List.Blocks)
	{
		const int32 Last = First + Block->Used;
		for (int32 Index = Begin > First ? Begin : First; Index < (End < Last ? End : Last); ++Index)
		{
			Visit(Block->Nodes[static_cast<size_t>(Index - First)]);
		}
		First = Last;
		if (First >= End)
		{
			break;
		}
	}
}

class FUIParticlePool : public FGCObject
{
public:
	static constexpr int32 DepthCount = 4;
	// Nodes one root's list holds at most at one depth, so that child emitters of many parents cannot multiply past
	// memory: a block that would pass it is cut to the room left, and Allocate answers null once the list is full.
	static constexpr int32 MaxNodesPerList = 1 << 18;

	// Made on first use and never destroyed.
	static FUIParticlePool& Get();

	// Makes sure the root's list at Depth has at least Count nodes never handed out: a block of 10 when fewer than 5
	// are wanted, else of 10 x Count.
	void Reserve(FUIParticleNode* Root, int32 Count, int32 Depth);
	// The next never-used node of the root's list at Depth (a first block of 100 when there is none, another when
	// the last is full); null for a depth outside 0 to 3, or once the list holds MaxNodesPerList.
	FUIParticleNode* Allocate(FUIParticleNode* Root, int32 Depth);
	// One frame of a whole tree: the root on the calling thread, then every handed-out node depth by depth, levels
	// over 200 nodes split over worker tasks when GUIParticleMultiThread is set.
	static void UpdateRoot(FUIParticleRootNode& Root, const FUIParticleFrameGeometry& Geometry, float DeltaTime);
	// This frame's paint data of a whole tree, depth by depth; levels over 1000 nodes split over worker tasks when
	// GUIParticleMultiThread is set.
	static void PreparePaint(FUIParticleRootNode& Root, const FUIParticleFrameGeometry& Geometry,
	                         const FWidgetStyle& Style);
	// Frees every node of the root's tree.
	void ReleaseRoot(FUIParticleNode* Root);
	// The pool's own hold on a live root, kept until the root's widget lets go.
	void RegisterRoot(FUIParticleRootNode* Root, const FUIParticleRootPtr& Shared);

	// Drops each root only the pool still holds (last first), then reports every other root's assets and the
	// dynamic materials of all its nodes, dead ones included.
	void AddReferencedObjects(FReferenceCollector& Collector) override;
	FString GetReferencerName() const override { return "FUIParticlePool"; }

	// The root's list at Depth, or null.
	const FUIParticleBlockList* FindBlockList(const FUIParticleNode* Root, int32 Depth) const;
	int32 GetRegisteredRootCount() const { return static_cast<int32>(Roots.size()); }

private:
	FUIParticlePool();
	FUIParticleBlockList* FindOrAddBlockList(FUIParticleNode* Root, int32 Depth);
	static void AddBlock(FUIParticleBlockList& List, int32 Count);

	TArray<std::map<const FUIParticleNode*, FUIParticleBlockList>> DepthMaps;
	TArray<std::pair<FUIParticleRootNode*, FUIParticleRootPtr>> Roots;
};
