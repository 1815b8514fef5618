#pragma once

// Containers that play several children at once. A LayerContainer makes every child its description names (all
// or none) and keeps the smoothed, normalised value of one game variable as its blend position. A BlendContainer
// inside a layer gives each entry's child the entry curve's gain while the layer's position lies in the entry's
// range, ramped linearly across one block when it changes; an entry held at gain 0 is marked inaudible, so the
// child waits paused until it is heard again. Neither mixes audio: both hand their gain envelope down.

#include "mixer/Curve.h"
#include "objects/SoundObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace aumbra
{
	namespace LayerResult
	{
		inline constexpr Result NoSettings = 0x80080002;
		inline constexpr Result NoEntryList = 0x80080003;
		inline constexpr Result NotStarted = 0x80080022;
		inline constexpr Result BadChildren = 0x8008003f;
		inline constexpr Result NoBlendVariable = 0x80080040;
		inline constexpr Result NoEmitter = 0x80110002;
	} // namespace LayerResult

	class LayerContainer : public SoundObject
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<LayerContainer>; }

		void OnDescriptionChanged() override;
		Result Prepare(SoundScene& Scene) override;
		Result Update(SoundScene& Scene) override;
		Result Reset() override;
		Result PropagateStateRequest(SoundScene& Scene, const StateRequest& Record) override;
		void ApplyAudibility(const AudibilityRecord& Record, bool bReplace) override;
		void ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>& Self) override;
		bool IsWaitingForData() const override;
		Result Initialize(const ObjectDescriptionPtr& Description) override;
		Result Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override;
		Result RenderVirtual(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override
		{
			return Render(Scene, Gain, OutRange);
		}

		// The blend variable's slewed value normalised to 0..1.
		float GetBlendPosition() const { return BlendPosition; }
		uint32_t GetBlendVariableId() const { return BlendVariableId; }
		const std::vector<SoundObjectPtr>& GetChildren() const { return Children; }

	private:
		Result CreateChildren();
		Result UpdateBlendPosition(SoundScene& Scene);

		std::vector<SoundObjectPtr> Children;
		bool bWaiting = true;
		float BlendPosition = 0.0f;
		ParameterSlew BlendSlew;
		uint32_t BlendVariableId = 0;
	};

	struct BlendEntry
	{
		float Start = 0.0f;
		float End = 0.0f;
		SoundObjectPtr Child;
		PooledBufferPtr GainRamp;
		std::shared_ptr<Curve> GainCurve;
		float Gain = 0.0f;
		float PreviousGain = 0.0f;
	};

	class BlendContainer : public SoundObject
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<BlendContainer>; }

		void OnDescriptionChanged() override;
		Result Prepare(SoundScene& Scene) override;
		Result Update(SoundScene& Scene) override;
		Result PropagateStateRequest(SoundScene& Scene, const StateRequest& Record) override;
		void ApplyAudibility(const AudibilityRecord& Record, bool bReplace) override;
		void ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>& Self) override;
		bool IsWaitingForData() const override;
		void LinkChildProperties(SoundObject& Child) const override;
		Result Initialize(const ObjectDescriptionPtr& Description) override;
		Result Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override;
		Result RenderVirtual(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override
		{
			return Render(Scene, Gain, OutRange);
		}
		float GetPropertyValue(SoundScene& Scene, uint32_t Key) const override;
		float GetVolumeGain(SoundScene& Scene) const override;
		float GetPitchRatio(SoundScene& Scene) const override;
		void CollectModifierLists(std::vector<const PropertyValue*>& Out) const override;
		bool SupportsModifiers() const override { return true; }

		// The entry's gain at its parent layer's blend position: 0 without a curve, outside the range, or without a
		// layer above (the position is a layer's alone).
		static float ComputeEntryGain(const BlendEntry& Entry);
		const std::vector<std::shared_ptr<BlendEntry>>& GetEntries() const { return *Entries; }

	private:
		Result LoadEntries();
		void RampEntry(BlendEntry& Entry);

		std::shared_ptr<std::vector<std::shared_ptr<BlendEntry>>> Entries =
		    std::make_shared<std::vector<std::shared_ptr<BlendEntry>>>();
		bool bEntriesLoaded = false;
	};
} // namespace aumbra
