/*
 * Holds the parts of a particle node that decide what it emits and when it is done. A node has one
 * slot per child emitter entry, and each slot lists the particles it spawned, which are nodes with
 * slots of their own. BuildSlots fills the slots from the asset, and the finish tests then walk
 * that tree. Roots hand their nodes back through the pool.
 */
#include "Widget/UIParticleNode.h"

#include "Widget/UIParticleAsset.h"
#include "Widget/UIParticleClock.h"
#include "Widget/UIParticlePool.h"
#include "Widget/UIParticleUtility.h"

// Every number zero, scale 1, curve motion, the first tick to come: the member defaults.
FUIParticleNode::FUIParticleNode() = default;

UUIParticleEmitterAsset* FUIParticleNode::ResolveLevelOfDetail(UUIParticleEmitterAsset* Asset)
{
	if (!Asset)
	{
		return nullptr;
	}
	const int32 Count = static_cast<int32>(Asset->LevelOfDetail.size());
	const int32 Level = GUIParticleLOD;
	if (Count >= 1 && Level >= 0 && Level < Count)
	{
		// Missing levels fall back to the next lower index: at level 2 with only entry 0 set,
		// entry 0 is used. With none set, the asset itself is.
		for (int32 Index = Level; Index >= 0; --Index)
		{
			if (UUIParticleEmitterAsset* Replacement = Asset->LevelOfDetail[Index])
			{
				return Replacement;
			}
		}
	}
	return Asset;
}

void FUIParticleNode::BuildSlots(UUIParticleEmitterAsset* InAsset)
{
	const TArray<FChildEmitter>* Entries = InAsset ? &InAsset->ChildrenEmitters : nullptr;
	const size_t EntryCount = Entries ? Entries->size() : 0;
	// An unchanged asset with the same entry count keeps its slots and their living particles; the
	// loop below still restarts their emission.
	if (Asset != InAsset || Slots.size() != EntryCount)
	{
		Asset = InAsset;
		// The nodes the old slots listed stay in the pool, which frees them with the root.
		Slots.clear();
		Slots.resize(EntryCount);
	}
	// New slots take their entries too, or a node would emit nothing until its asset was set a second time.
	{
		for (size_t Index = 0; Index < EntryCount; ++Index)
		{
			const FChildEmitter& Entry = (*Entries)[Index];
			FUIParticleChildSlot& Slot = Slots[Index];
			Slot.Asset = Entry.ChildrenAsset;
			Slot.ActivityInParentLifeTime = Entry.ActivityInParentLifeTime;
			Slot.ZOrderOffset = Entry.ZOrderOffset;
			Slot.bFollowParentPosition = Entry.FollowParentPosition;
			Slot.FollowParentSpeedPercent = Entry.FollowParentSpeedPercent;
			Slot.bStarted = false;
			Slot.SpawnAccumulator = 0.0f;
			Slot.ToSpawn = 0;
		}
	}
}

double FUIParticleNode::GetSlotElapsedSeconds(const FUIParticleChildSlot& Slot)
{
	const int64 Elapsed = GetUIParticleClock().GetMonotonicTicks() - Slot.StartTime;
	return static_cast<double>(Elapsed) / static_cast<double>(UIParticleTicksPerSecond);
}

bool FUIParticleNode::IsLivingParticle() const
{
	return !bDead && Age < LifeSpan && LifeSpan > 0.0f;
}

bool FUIParticleNode::IsEmissionFinished() const
{
	// A particle emits only while it lives, whereas a root has no life span and is exempt.
	if (Slots.empty() || bStopEmit || (!bIsRoot && !IsLivingParticle()))
	{
		return true;
	}
	for (const FUIParticleChildSlot& Slot : Slots)
	{
		// Comes before the asset check, so a slot that has not started keeps emission open even
		// without an asset.
		if (!Slot.bStarted)
		{
			return false;
		}
		const UUIParticleEmitterAsset* Resolved = ResolveLevelOfDetail(Slot.Asset);
		if (!Resolved)
		{
			// A slot without an asset emits nothing.
			continue;
		}
		// -1 means emitting without end.
		if (Resolved->EmitSeconds == -1.0f || Resolved->EmitSeconds > GetSlotElapsedSeconds(Slot))
		{
			return false;
		}
	}
	return true;
}

// A dead particle still counts as unfinished while any descendant lives, so the answer comes from
// the whole subtree.
bool FUIParticleNode::IsFinished() const
{
	if (!bIsRoot && IsLivingParticle())
	{
		return false;
	}
	for (const FUIParticleChildSlot& Slot : Slots)
	{
		for (const FUIParticleNode* Particle : Slot.Particles)
		{
			if (Particle && !Particle->IsFinished())
			{
				return false;
			}
		}
	}
	return true;
}

FUIParticleRootNode::FUIParticleRootNode()
{
	bIsRoot = true;
	Root = this;
}

FUIParticleRootNode::~FUIParticleRootNode()
{
	FUIParticlePool::Get().ReleaseRoot(this);
}

FUIParticleRootList::~FUIParticleRootList()
{
	for (const auto& Entry : Roots)
	{
		FUIParticlePool::Get().ReleaseRoot(Entry.first);
	}
	Roots.clear();
}
