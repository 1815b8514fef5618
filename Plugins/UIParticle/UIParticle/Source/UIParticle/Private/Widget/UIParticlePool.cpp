/*
 * Hands out particle nodes from fixed-size blocks, kept in one list per root and tree depth, and
 * reports to the garbage collector what the registered roots use. Reserve grows a list before a
 * burst and Allocate takes its next unused node; nothing here returns a single node, ReleaseRoot
 * drops a root's blocks all at once. Blocks sit behind unique pointers and get their node array
 * once, so node addresses hold while a list grows. The collector pass also destroys roots that no
 * widget holds any more.
 */
#include "Widget/UIParticlePool.h"

#include "Materials/MaterialInterface.h"
#include "Widget/UIParticleAsset.h"

#include <algorithm>

namespace
{
	void ReportNodeMaterials(const FUIParticleNode& Node, FReferenceCollector& Collector)
	{
		if (Node.Material && Cast<UMaterialInstanceDynamic>(Node.Material))
		{
			Collector.AddReferencedObject(Node.Material);
		}
		for (const FUIParticleChildSlot& Slot : Node.Slots)
		{
			for (const FUIParticleNode* Particle : Slot.Particles)
			{
				if (Particle)
				{
					ReportNodeMaterials(*Particle, Collector);
				}
			}
		}
	}
} // namespace

FUIParticleBlock::FUIParticleBlock(int32 InSize)
    : Nodes(static_cast<size_t>(InSize))
    , Size(InSize)
{
}

FUIParticlePool& FUIParticlePool::Get()
{
	// Never deleted, so the pool is still there for code that runs during static destruction.
	static FUIParticlePool* Pool = new FUIParticlePool();
	return *Pool;
}

FUIParticlePool::FUIParticlePool()
    : DepthMaps(DepthCount)
{
}

FUIParticleBlockList* FUIParticlePool::FindOrAddBlockList(FUIParticleNode* Root, int32 Depth)
{
	if (!Root || Depth < 0 || Depth >= DepthCount)
	{
		return nullptr;
	}
	return &DepthMaps[Depth][Root];
}

const FUIParticleBlockList* FUIParticlePool::FindBlockList(const FUIParticleNode* Root, int32 Depth) const
{
	if (Depth < 0 || Depth >= DepthCount)
	{
		return nullptr;
	}
	const auto It = DepthMaps[Depth].find(Root);
	return It == DepthMaps[Depth].end() ? nullptr : &It->second;
}

void FUIParticlePool::AddBlock(FUIParticleBlockList& List, int32 Count)
{
	// A request for 4 makes a block of 10, a request for 5 one of 50. The 64-bit product cannot
	// overflow, and the minimum cuts the block to the room left below MaxNodesPerList.
	const int32 Size = static_cast<int32>(
	    std::min<int64>(Count < 5 ? 10 : 10 * int64(Count), int64(MaxNodesPerList) - List.Capacity));
	if (Size <= 0)
	{
		return;
	}
	List.Blocks.push_back(std::make_unique<FUIParticleBlock>(Size));
	List.FreeCount += Size;
	List.Capacity += Size;
	if (List.CurrentBlock < 0)
	{
		List.CurrentBlock = 0;
	}
}

void FUIParticlePool::Reserve(FUIParticleNode* Root, int32 Count, int32 Depth)
{
	FUIParticleBlockList* List = FindOrAddBlockList(Root, Depth);
	// Adds at most one block, possibly cut short by the ceiling, so a caller must still expect
	// Allocate to return null.
	if (List && List->FreeCount < Count)
	{
		AddBlock(*List, Count);
	}
}

FUIParticleNode* FUIParticlePool::Allocate(FUIParticleNode* Root, int32 Depth)
{
	FUIParticleBlockList* List = FindOrAddBlockList(Root, Depth);
	if (!List)
	{
		return nullptr;
	}
	if (List->Blocks.empty())
	{
		AddBlock(*List, 10);
	}
	FUIParticleBlock* Block = List->Blocks[List->CurrentBlock].get();
	// The list moves on only when the current block is full, so handed-out nodes form an unbroken
	// run in block order. UpdateRoot counts on that when it splits a level into index ranges.
	if (Block->Used >= Block->Size)
	{
		if (List->CurrentBlock + 1 >= static_cast<int32>(List->Blocks.size()))
		{
			AddBlock(*List, 10);
			if (List->CurrentBlock + 1 >= static_cast<int32>(List->Blocks.size()))
			{
				// Full at its ceiling.
				return nullptr;
			}
		}
		++List->CurrentBlock;
		Block = List->Blocks[List->CurrentBlock].get();
	}
	--List->FreeCount;
	return &Block->Nodes[static_cast<size_t>(Block->Used++)];
}

void FUIParticlePool::ReleaseRoot(FUIParticleNode* Root)
{
	for (auto& Map : DepthMaps)
	{
		Map.erase(Root);
	}
}

void FUIParticlePool::RegisterRoot(FUIParticleRootNode* Root, const FUIParticleRootPtr& Shared)
{
	const bool bKnown = std::any_of(Roots.begin(), Roots.end(), [Root](const auto& Entry) { return Entry.first == Root; });
	if (Root && !bKnown)
	{
		Roots.emplace_back(Root, Shared);
	}
}

void FUIParticlePool::AddReferencedObjects(FReferenceCollector& Collector)
{
	// Runs backwards so that an erase shifts only entries already visited.
	for (size_t Index = Roots.size(); Index-- > 0;)
	{
		if (Roots[Index].second.use_count() == 1)
		{
			// Only the pool holds it: its widget let go. Taken out of the list first, since destroying the root
			// releases its nodes through the pool.
			FUIParticleRootPtr Last = std::move(Roots[Index].second);
			Roots.erase(Roots.begin() + static_cast<std::ptrdiff_t>(Index));
			Last.reset();
			continue;
		}
		FUIParticleRootNode* Root = Roots[Index].first;
		Collector.AddReferencedObject(Root->UserAsset);
		Collector.AddReferencedObject(Root->Asset);
		ReportNodeMaterials(*Root, Collector);
	}
}
