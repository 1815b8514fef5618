#pragma once

// The particle widgets. The Slate widgets run and draw effects: SUIParticle one root per enabled emitter entry of a
// particle asset, SUIParticleEmitter one root for an emitter asset. They tick their roots through the frame driver
// (UIParticleNode.h), tell their owner when the effect has ended, take no space in layout and draw one box per
// living particle. The UMG widgets put them into widget trees and control playback: Play, Stop, StopEmit,
// SetPlayParticle, and an end event raised when an effect has run out by itself.

#include "Core/Delegates.h"
#include "SlateCore/Widgets.h"
#include "UMG/Widget.h"
#include "Widget/UIParticleNode.h"

#include <memory>

class UUIParticleAsset;
class UUIParticleEmitterAsset;

DECLARE_DELEGATE(FOnUIParticleEnd);

// What the two Slate widgets share: playback flags, the end delegate, ticking and painting over their roots.
class SUIParticleBase : public SLeafWidget
{
public:
	explicit SUIParticleBase(FName InTypeName);
	~SUIParticleBase() override;

	void Tick(const FGeometry& AllottedGeometry, double CurrentTime, float DeltaTime) override;

	// Kills every particle of every root and arms their start-time simulation.
	virtual void ResetRoots() = 0;
	// Stops spawning on every root.
	void StopEmitRoots();
	virtual bool HasRoots() const = 0;

	bool bPlaying = false;
	FOnUIParticleEnd OnParticleEnd;
	bool bSkipNextTick = false;

protected:
	FVector2D ComputeDesiredSize(float) const override { return FVector2D(0.0f, 0.0f); }
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements,
	              int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

	virtual int32 GetRootCount() const = 0;
	virtual FUIParticleRootNode* GetRoot(int32 Index) const = 0;
	// Runs the start-time simulation of the roots that are armed for it.
	virtual void PrewarmRoots(const FUIParticleFrameGeometry& Geometry, float DeltaTime) = 0;
	// Registers a new root with the pool, which holds it until this widget lets go.
	static FUIParticleRootPtr MakeRoot();
};

class SUIParticle : public SUIParticleBase
{
public:
	SUIParticle();

	// One root per emitter entry that has an asset and is not disabled; null only stops playing.
	void SetAsset(UUIParticleAsset* Asset);
	void ResetRoots() override;
	bool HasRoots() const override { return GetRootCount() > 0; }

	std::shared_ptr<FUIParticleRootList> Roots;

protected:
	int32 GetRootCount() const override { return Roots ? static_cast<int32>(Roots->Roots.size()) : 0; }
	FUIParticleRootNode* GetRoot(int32 Index) const override { return Roots->Roots[static_cast<size_t>(Index)].first; }
	void PrewarmRoots(const FUIParticleFrameGeometry& Geometry, float DeltaTime) override;
};

class SUIParticleEmitter : public SUIParticleBase
{
public:
	SUIParticleEmitter();

	void SetAsset(UUIParticleEmitterAsset* Asset);
	void ResetRoots() override;
	bool HasRoots() const override { return Root != nullptr; }

	FUIParticleRootPtr Root;

protected:
	int32 GetRootCount() const override { return Root ? 1 : 0; }
	FUIParticleRootNode* GetRoot(int32) const override { return Root.get(); }
	void PrewarmRoots(const FUIParticleFrameGeometry& Geometry, float DeltaTime) override;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnParticleEndEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnEasyParticleEndEvent);

// The playback surface both UMG widgets share, over their Slate widget type and asset type.
template <typename SlateType, typename AssetType, typename EndEventType>
class TUIParticleWidget : public UWidget
{
public:
	AssetType* Asset = nullptr;
	EndEventType EventOnEnd;
	bool bPlayParticle = false;
	bool IsPlaying = false;

	// Starts the effect from nothing; before the widget is built, only the flags are set and the build plays.
	void Play()
	{
		IsPlaying = true;
		bPlayParticle = true;
		if (!Slate || !Asset)
		{
			return;
		}
		Slate->SetAsset(Asset);
		Slate->ResetRoots();
		// Ticking goes on even without a root: that tick then ends the effect, outside Play, so a handler of the end
		// event may play again.
		Slate->SetCanTick(true);
		Slate->bPlaying = true;
	}
	// Stops at once: the particles vanish, no end event.
	void Stop()
	{
		IsPlaying = false;
		bPlayParticle = false;
		if (Slate)
		{
			Slate->ResetRoots();
			Slate->SetCanTick(false);
			Slate->bPlaying = false;
		}
	}
	// Stops spawning; the living particles run out and the end event follows.
	void StopEmit()
	{
		if (Slate)
		{
			Slate->StopEmitRoots();
		}
	}
	void SetPlayParticle(bool InPlayParticle)
	{
		if (InPlayParticle == bPlayParticle)
		{
			return;
		}
		bPlayParticle = InPlayParticle;
		if (InPlayParticle)
		{
			Play();
		}
		else
		{
			StopEmit();
		}
	}
	void ReleaseSlateResources(bool bReleaseChildren) override
	{
		UWidget::ReleaseSlateResources(bReleaseChildren);
		Slate.reset();
	}

	std::shared_ptr<SlateType> Slate;

protected:
	std::shared_ptr<SWidget> RebuildWidget() override
	{
		Slate = std::make_shared<SlateType>();
		Slate->bSkipNextTick = true;
		Slate->OnParticleEnd.BindWeakLambda(this, [this] {
			IsPlaying = false;
			bPlayParticle = false;
			EventOnEnd.Broadcast();
		});
		if (bPlayParticle || (Asset && Asset->AutoPlay))
		{
			Play();
		}
		return Slate;
	}
};

class UUIParticle : public TUIParticleWidget<SUIParticle, UUIParticleAsset, FOnParticleEndEvent>
{
public:
	// The Slate widget while it exists.
	std::shared_ptr<SUIParticle>& MyUIParticle = Slate;
};

class UUIParticleEmitter : public TUIParticleWidget<SUIParticleEmitter, UUIParticleEmitterAsset, FOnEasyParticleEndEvent>
{
public:
	std::shared_ptr<SUIParticleEmitter>& MyUIParticleEmitter = Slate;
};
