#pragma once

// The mixing graph of a scene: buses that sum what is routed into them, run their effect chain, tone filters,
// volume, pause fade and (mix buses) compressor, and mix the result into their output bus; the master's block goes
// to the output driver. Sends route one sound into a bus at a level that never jumps; a compressor lowers a mix
// bus when its side chain rises over a threshold.

#include "AudioBuffer.h"
#include "DescribedObject.h"
#include "Results.h"
#include "control/Modifier.h"
#include "control/Modulator.h"
#include "control/ToneFilter.h"
#include "dsp/Effect.h"
#include "mixer/Fade.h"
#include "mixer/PooledBuffer.h"
#include "scene/SoundObjectBase.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace aumbra
{
	class SoundScene;

	namespace BusResult
	{
		inline constexpr Result NoSuchBus = 0x80120001;
		inline constexpr Result NoOutputBus = 0x80120003;
		inline constexpr Result NoDescription = 0x80120004;
		inline constexpr Result BadBusList = 0x80120006;
		inline constexpr Result NoBusDescriptions = 0x80120007;
		inline constexpr Result NoBuffer = 0x80120009;
		inline constexpr Result NotActive = 0x8012000a;
		inline constexpr Result StoppedNow = 0x8012000b;
		inline constexpr Result EffectWithoutId = 0x8012000f;
		inline constexpr Result NoInputs = 0x80120010;
		inline constexpr Result NoCompressorDescription = 0x80140001;
	} // namespace BusResult

	inline constexpr const char* MasterBusName = "Master Bus";

	class SecondaryAudioHint;

	// The engine's hint that other audio plays and silencing buses should go quiet: one atomic byte read per pass.
	// The engine installs its hint for its lifetime (tests their own); none reads as not silenced.
	bool ShouldSilenceSecondaryAudio();
	void SetSecondaryAudioHint(const SecondaryAudioHint* Hint);

	// Kind: 0 fade in, 1 fade out, 2 hold the current level.
	struct BusFadeRequest
	{
		uint32_t Rate = 44100;
		uint32_t Kind = 1;
		uint32_t Curve = Key::ShapeLinear;
		int32_t Length = 0;
		int32_t Lead = 0;
	};

	enum BusState : int32_t
	{
		BusNew = 0,
		BusSetupFailed = -1,
		BusActive = 1,
		BusStopped = 2,
	};

	class BusCompressor;
	class Bus;
	using BusPtr = std::shared_ptr<Bus>;

	class Bus : public DescribedObject
	{
	public:
		Result SetFlags(uint32_t, uint64_t) override { return 0x801b0001; }
		Result ClearFlags(uint32_t, uint64_t) override { return 0x801b0001; }
		void OnDescriptionChanged() override;

		virtual Result Setup(SoundScene& Scene, const ObjectDescriptionPtr& Description);
		virtual Result TakeOutput(AudioBufferPtr& Out) = 0;
		virtual void EndPass();
		virtual Result AddInput(const SoundObjectPtr& Object) = 0;
		virtual Result PreparePass(SoundScene& Scene) = 0;
		virtual Bus* GetOutputBus(SoundScene& Scene) const;
		virtual void RefreshCompressor() {}
		virtual void IdleCompressor(SoundScene&) {}
		virtual void ProcessOutput(SoundScene&, const AudioBufferPtr&) {}
		virtual bool IsMasterBus() const { return false; }
		virtual bool IsSilenced() const = 0;

		void TakeOverState(const Bus& Old);
		// One low-pass and one high-pass tone filter per channel, made again when the channel count changes.
		void EnsureToneFilters(uint32_t Channels);
		Result UpdatePass(SoundScene& Scene);
		Result RenderPass(SoundScene& Scene);
		void MarkHasInput() { bHasInput = true; }
		AudioBufferPtr GetActiveBuffer() const { return State == BusActive ? Output : nullptr; }
		float GetOutputPower();
		int32_t GetState() const { return State; }
		uint32_t GetOutputBusId() const { return OutputBusId; }
		int64_t GetPosition() const { return Position; }
		Result AddInputBus(const std::shared_ptr<Bus>& Input);
		void Pause(const BusFadeRequest& Request);
		void Resume(const BusFadeRequest& Request);
		std::string GetName() const;

		int32_t GetPauseCount() const { return PauseCount; }
		int32_t GetParentPauseCount() const { return ParentPauseCount; }
		int32_t GetPauseState() const { return PauseState; }
		const Fade& GetFade() const { return BusFade; }
		float GetVolume() const { return Volume; }
		int32_t GetMaxInputs() const { return MaxInputs; }
		bool IsActiveThisPass() const { return bActiveThisPass; }
		bool HasInput() const { return bHasInput; }
		uint32_t GetScratchIndex() const { return ScratchIndex; }
		const AudioBufferPtr& GetScratch(uint32_t Index) const { return Scratch[Index & 1]; }
		const std::vector<EffectPtr>& GetEffects() const { return Effects; }

	protected:
		Result ProcessChain(SoundScene& Scene, const AudioBufferPtr& Input, AudioBufferPtr& Out);
		void UpdateFadeGain();
		void StartFade(const BusFadeRequest& Request);
		// Every bus that feeds this one, directly or not, once each and never this bus itself.
		void CollectInputBuses(std::vector<BusPtr>& Into) const;
		void PauseInputBuses(const BusFadeRequest& Request);
		void ResumeInputBuses(const BusFadeRequest& Request);
		Result UpdateEffects();
		// Drops whichever own buffer holds Buffer, so the next update takes a fresh one.
		void ForgetBuffer(const AudioBufferPtr& Buffer);

		AudioBufferPtr MixBuffer;
		AudioBufferPtr Output;
		AudioBufferPtr Scratch[2];
		uint32_t ScratchIndex = 0;
		uint32_t OutputBusId = 0;
		int32_t LastChannelCount = 0;
		int32_t State = BusNew;
		int32_t PauseState = 0;
		int32_t PauseCount = 0;
		int32_t ParentPauseCount = 0;
		bool bHasInput = false;
		bool bActiveThisPass = false;
		int64_t Position = 0;
		// Ordered by id, so pauses reach input buses in a fixed order.
		std::map<uint32_t, std::weak_ptr<Bus>> InputBuses;
		PooledBufferPtr FadeGain;
		Fade BusFade;
		bool bOutputPowerCached = false;
		float OutputPower = 0.0f;
		std::shared_ptr<std::vector<uint32_t>> EffectIds;
		std::vector<EffectPtr> Effects;
		ToneFilterChain LowPassFilters;
		ToneFilterChain HighPassFilters;
		std::shared_ptr<ModifierSet> Modifiers;
		std::shared_ptr<ModulatorSet> Modulators;
		float Volume = 1.0f;
		float LowPass = 0.0f;
		float HighPass = 0.0f;
		bool bSilenceWithSecondaryAudio = false;
		int32_t MaxInputs = 32;
		SoundScene* OwnerScene = nullptr;
	};

	class RoutingBus : public Bus
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<RoutingBus>; }
		Result TakeOutput(AudioBufferPtr&) override { return BusResult::NoBuffer; }
		Result AddInput(const SoundObjectPtr&) override { return 0; }
		Result PreparePass(SoundScene&) override { return 0; }
		bool IsSilenced() const override { return false; }
	};

	class MixBus : public Bus
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<MixBus>; }
		Result Setup(SoundScene& Scene, const ObjectDescriptionPtr& Description) override;
		Result TakeOutput(AudioBufferPtr& Out) override;
		void EndPass() override;
		Result AddInput(const SoundObjectPtr& Object) override;
		Result PreparePass(SoundScene& Scene) override;
		Bus* GetOutputBus(SoundScene& Scene) const override;
		void RefreshCompressor() override;
		void IdleCompressor(SoundScene& Scene) override;
		void ProcessOutput(SoundScene& Scene, const AudioBufferPtr& Buffer) override;
		bool IsMasterBus() const override { return bIsMaster; }
		bool IsSilenced() const override;

		const std::shared_ptr<BusCompressor>& GetCompressor() const { return Compressor; }
		const std::vector<SoundObjectPtr>& GetInputs() const { return Inputs; }

	private:
		bool bIsMaster = false;
		bool bCompressesItself = false;
		std::shared_ptr<BusCompressor> Compressor;
		std::vector<SoundObjectPtr> Inputs;
	};

	// A bus of the description's type (mix or routing) set up in the scene; none for another type or a failed set-up.
	BusPtr CreateBus(SoundScene& Scene, const ObjectDescriptionPtr& Description);

	struct BusSendSettings
	{
		uint32_t BusId = 0;
		uint32_t MixingRate = 44100;
		uint32_t Frames = 0;
		float FadeSeconds = 0.0f;
		bool bFadeIn = false;
	};

	// The level at which one sound feeds one bus, moved along quarter-sine ramps.
	class BusSend
	{
	public:
		Result Connect(SoundScene& Scene, const BusSendSettings& Settings);
		Result UpdateLevel(SoundScene& Scene, uint32_t RoutedBusId, float Level, float FadeSeconds);
		uint32_t GetTargetBusId() const { return TargetBusId; }
		AudioBufferPtr GetTargetBuffer() const { return TargetBus ? TargetBus->GetActiveBuffer() : nullptr; }
		// None while the level is unity.
		AudioBufferPtr GetSendBuffer() const { return Gain && Gain->HasData() ? Gain->GetBuffer() : nullptr; }
		bool IsRoutedTo(uint32_t BusId) const;
		const Fade& GetFade() const { return SendFade; }

	private:
		void SetSteadyWindow(float Level);
		void StartRamp(int32_t Frames, float Level);

		uint32_t TargetBusId = 0;
		PooledBufferPtr Gain;
		Fade SendFade;
		BusPtr TargetBus;
		bool bRouted = false;
		float FadeSeconds = 0.0f;
		bool bFadeIn = false;
		uint32_t MixingRate = 44100;
		uint32_t FramesPerUpdate = 0;
	};

	struct SideChainEntry
	{
		uint32_t BusId = 0;
		float Gain = 1.0f;
	};

	// The buses a compressor measures. It grows only with the description's items.
	class SideChainList
	{
	public:
		float MeasureOverThreshold(SoundScene& Scene, float Threshold);

		std::vector<SideChainEntry> Entries;
		AudioBufferPtr ScratchBuffer;
	};

	class BusCompressor : public DescribedObject
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<BusCompressor>; }
		Result SetFlags(uint32_t, uint64_t) override { return 0x801b0001; }
		Result ClearFlags(uint32_t, uint64_t) override { return 0x801b0001; }
		void OnDescriptionChanged() override;

		// None when the compressor has no description or its set-up fails.
		static std::shared_ptr<BusCompressor> Create(uint32_t CompressorId);
		Result Setup(const ObjectDescriptionPtr& Description);
		void Refresh();
		bool HasSideChain() const { return SideChain && !SideChain->Entries.empty(); }
		void AddSideChain(uint32_t BusId);
		float ComputeGain(SoundScene& Scene);
		float Process(SoundScene& Scene, AudioBuffer& Audio);

		float GetThreshold() const { return Threshold; }
		float GetRatio() const { return Ratio; }
		float GetAttack() const { return Attack; }
		float GetRelease() const { return Release; }
		const Fade& GetGainFade() const { return GainFade; }
		const PooledBufferPtr& GetGainBuffer() const { return GainBuffer; }
		const std::shared_ptr<SideChainList>& GetSideChain() const { return SideChain; }

	private:
		void SetSteadyWindow(float Level, uint32_t FramesPerUpdate);

		PooledBufferPtr GainBuffer;
		Fade GainFade;
		std::shared_ptr<SideChainList> SideChain = std::make_shared<SideChainList>();
		float Threshold = 0.0f;
		float Ratio = 1.0f;
		float Attack = 0.0f;
		float Release = 0.0f;
		bool bRatioLogged = false;
	};

	// A level change restarts a ramp only outside +-0.5 dB, to or from silence (-59.5 dB out of it).
	bool LevelChangeStartsRamp(float Current, float Target);
} // namespace aumbra
