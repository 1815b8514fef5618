#pragma once

// A container that picks one child by the value of one switch on the emitter when it first runs (or by its
// default value) and passes its work on to that child. The choice is made once per start: later switch changes
// do not change the child.

#include "objects/SoundObject.h"

#include <cstdint>

namespace aumbra
{
	namespace SwitchProxyResult
	{
		inline constexpr Result NoSettings = 0x80080002;
		inline constexpr Result NoChild = 0x8008000c;
		inline constexpr Result ChildNotMade = 0x8008000d;
		inline constexpr Result NoValue = 0x80080014;
		inline constexpr Result NoEntry = 0x80080015;
	} // namespace SwitchProxyResult

	class SwitchProxyContainer : public SoundObject
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<SwitchProxyContainer>; }

		void OnDescriptionChanged() override;
		Result Prepare(SoundScene& Scene) override;
		Result Update(SoundScene& Scene) override;
		Result Schedule(SoundScene& Scene) override;
		Result Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override;
		Result RenderVirtual(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange) override;
		Result Reset() override;
		Result ExitLoop() override;
		Result ForwardExitLoop() override;
		float GetReadAheadSeconds() const override;
		Result GetNextExitCue(uint32_t Rate, int64_t Offset, int64_t& Out) override;
		Result ForwardGetNextExitCue(uint32_t Rate, int64_t Offset, int64_t& Out) override;
		Result GetEntryCue(uint32_t Rate, int64_t& Out) override;
		Result GetExitCue(uint32_t Rate, int64_t& Out) override;
		Result GetTailLength(uint32_t Rate, int64_t& Out) override;
		Result InheritPlaybackState(SoundScene& Scene, const SoundObject& Previous, int64_t Offset) override;
		void ApplyAudibility(const AudibilityRecord& Record, bool bReplace) override;
		void ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>& Self) override;
		Result SetPosition(int64_t Samples) override;
		bool IsWaitingForData() const override { return Child && Child->IsWaitingForData(); }

		// The child of the entry whose value is Value.
		Result FindChildForValue(uint32_t Value, uint32_t& OutChildId) const;

		const SoundObjectPtr& GetChild() const { return Child; }
		uint32_t GetAppliedValue() const { return AppliedValue; }
		uint32_t GetSwitchId() const { return SwitchId; }
		uint32_t GetDefaultValue() const { return DefaultValue; }

	private:
		Result CreateChild(SoundScene& Scene);
		Result RenderChild(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange);
		// Ends the proxy with the code.
		Result Fail(Result Code)
		{
			MarkFinished();
			return Code;
		}

		uint32_t AppliedValue = 0;
		bool bPendingChild = false;
		uint32_t PendingValue = 0;
		SoundObjectPtr Child;
		uint32_t SwitchId = 0;
		uint32_t DefaultValue = 0;
	};
} // namespace aumbra
