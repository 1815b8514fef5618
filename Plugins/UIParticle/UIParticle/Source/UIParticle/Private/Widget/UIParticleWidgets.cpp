/*
 * Drives UI particle effects from Slate widgets, one holding a list of emitter roots and the other
 * a single root. SetAsset prepares the roots and ResetRoots restarts them. While ticking is on,
 * each Tick runs any pending start-time simulation, updates every root, then spawns, and OnPaint
 * draws what the pool prepares. Once emission is over and all particles are finished, Tick turns
 * itself off and reports the end.
 */
#include "Widget/UIParticleWidgets.h"

#include "SlateCore/DrawElements.h"
#include "Widget/UIParticleAsset.h"
#include "Widget/UIParticlePool.h"

SUIParticleBase::SUIParticleBase(FName InTypeName)
    : SLeafWidget(InTypeName)
{
	// Ticking starts off; the UMG widget switches it on when it plays.
	SetCanTick(false);
}

SUIParticleBase::~SUIParticleBase()
{
	OnParticleEnd.Unbind();
}

FUIParticleRootPtr SUIParticleBase::MakeRoot()
{
	FUIParticleRootPtr Root = std::make_shared<FUIParticleRootNode>();
	FUIParticlePool::Get().RegisterRoot(Root.get(), Root);
	return Root;
}

void SUIParticleBase::StopEmitRoots()
{
	// Living particles are left to run out; a stopped root counts as done emitting, so Tick can
	// still reach the normal end.
	for (int32 Index = 0; Index < GetRootCount(); ++Index)
	{
		GetRoot(Index)->bStopEmit = true;
	}
}

void SUIParticleBase::Tick(const FGeometry& AllottedGeometry, double, float DeltaTime)
{
	if (bSkipNextTick)
	{
		bSkipNextTick = false;
		return;
	}
	// This frame still runs in full; only later ticks are switched off.
	if (!bPlaying)
	{
		SetCanTick(false);
	}
	const int32 Count = GetRootCount();
	if (Count > 0)
	{
		const FUIParticleFrameGeometry Geometry = FUIParticleFrameGeometry::FromGeometry(AllottedGeometry);
		PrewarmRoots(Geometry, DeltaTime);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			FUIParticlePool::UpdateRoot(*GetRoot(Index), Geometry, DeltaTime);
		}
		// Spawning waits until every root is updated, because the updates set how many particles
		// each slot spawns.
		for (int32 Index = 0; Index < Count; ++Index)
		{
			GetRoot(Index)->SpawnPass(Geometry);
		}
		for (int32 Index = 0; Index < Count; ++Index)
		{
			const FUIParticleRootNode& Root = *GetRoot(Index);
			// Both tests matter: a root that has not spawned yet has no unfinished nodes, so
			// IsFinished alone would end the effect early.
			if (!Root.IsEmissionFinished() || !Root.IsFinished())
			{
				return;
			}
		}
	}
	SetCanTick(false);
	bPlaying = false;
	// Fired last, so playback restarted by the handler is not overwritten here.
	OnParticleEnd.ExecuteIfBound();
}

int32 SUIParticleBase::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry,
                               FSlateWindowElementList& OutDrawElements, int32 LayerId,
                               const FWidgetStyle& InWidgetStyle, bool) const
{
	const FUIParticleFrameGeometry Geometry = FUIParticleFrameGeometry::FromGeometry(AllottedGeometry);
	for (int32 Index = 0; Index < GetRootCount(); ++Index)
	{
		FUIParticleRootNode& Root = *GetRoot(Index);
		FUIParticlePool::PreparePaint(Root, Geometry, InWidgetStyle);
		// Roots share one layer; their ZOrder separates them.
		Root.Paint(OutDrawElements, LayerId);
	}
	return LayerId;
}

SUIParticle::SUIParticle()
    : SUIParticleBase(FName("SUIParticle"))
{
}

void SUIParticle::SetAsset(UUIParticleAsset* Asset)
{
	bPlaying = false;
	if (!Asset)
	{
		return;
	}
	if (!Roots)
	{
		Roots = std::make_shared<FUIParticleRootList>();
	}
	// Counts accepted entries only: with the second of three disabled, the others take roots 0 and
	// 1.
	size_t Used = 0;
	for (const FUIParticleEmitterInfo& Entry : Asset->Emitters)
	{
		if (!Entry.Asset || Entry.Disable)
		{
			continue;
		}
		if (Used >= Roots->Roots.size())
		{
			FUIParticleRootPtr Root = MakeRoot();
			Roots->Roots.emplace_back(Root.get(), Root);
		}
		Roots->Roots[Used].first->InitRoot(Entry.Asset, Entry.ZOrder, Entry.ActiveDelay);
		++Used;
	}
	// Roots cut off here are freed once the pool's registry lets go of them.
	Roots->Roots.resize(Used);
}

void SUIParticle::ResetRoots()
{
	if (!Roots)
	{
		return;
	}
	// Lets the next PrewarmRoots scan the list once, instead of every frame.
	Roots->bCheckPrewarm = true;
	for (const auto& Entry : Roots->Roots)
	{
		Entry.first->ResetRoot();
	}
}

void SUIParticle::PrewarmRoots(const FUIParticleFrameGeometry& Geometry, float DeltaTime)
{
	if (!Roots->bCheckPrewarm)
	{
		return;
	}
	Roots->bCheckPrewarm = false;
	for (const auto& Entry : Roots->Roots)
	{
		FUIParticleRootNode& Root = *Entry.first;
		if (Root.bPrewarmPending && Root.bIsRoot)
		{
			Root.bPrewarmPending = false;
			Root.Prewarm(Geometry, DeltaTime);
		}
	}
}

SUIParticleEmitter::SUIParticleEmitter()
    : SUIParticleBase(FName("SUIParticleEmitter"))
{
}

void SUIParticleEmitter::SetAsset(UUIParticleEmitterAsset* Asset)
{
	bPlaying = false;
	if (!Asset)
	{
		return;
	}
	if (!Root)
	{
		Root = MakeRoot();
	}
	// A lone emitter has no entry to supply a Z order or delay, so both are zero.
	Root->InitRoot(Asset, 0, 0.0f);
}

void SUIParticleEmitter::ResetRoots()
{
	if (Root)
	{
		Root->ResetRoot();
	}
}

void SUIParticleEmitter::PrewarmRoots(const FUIParticleFrameGeometry& Geometry, float DeltaTime)
{
	if (Root->bPrewarmPending)
	{
		Root->bPrewarmPending = false;
		Root->Prewarm(Geometry, DeltaTime);
	}
}
