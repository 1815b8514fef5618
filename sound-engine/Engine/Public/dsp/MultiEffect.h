#pragma once

// The banks' one effect: per-channel low-pass, high-pass and pre-delay, then a reverb of early reflections and a
// late network of 2 to 4 lines spread over the output channels. It writes only the reverb (wet) signal. In stereo
// it works on 2 channels, in 5.1 on 5 (the LFE channel is skipped).

#include "dsp/Effect.h"
#include "dsp/Reverb.h"

#include <string>
#include <vector>

namespace aumbra
{
	struct ChannelStage
	{
		float* InputSamples = nullptr;
		float* OutputSamples = nullptr;
		std::unique_ptr<OnePoleHighPass> HighPass;
		std::unique_ptr<OnePoleLowPass> LowPass;
		MonoDelayLinePtr PreDelay;
	};

	class MultiEffect : public Effect
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<MultiEffect>; }
		void OnDescriptionChanged() override;
		Result Setup(const ObjectDescriptionPtr& Description, const EffectFormat& Format) override;
		Result Process(SoundScene* Scene, bool bInputPresent, const AudioBufferPtr& Input, bool& bProduced,
		               const AudioBufferPtr& Output) override;
		bool IsActive() const override;

		const ReverbSettings* GetSettings() const { return Settings.get(); }
		const LateReverb* GetLateReverb() const { return Late.get(); }
		const EarlyReflections* GetEarlyReflections() const { return Early.get(); }
		const std::vector<ChannelStage>& GetStages() const { return Stages; }
		uint32_t GetChannelCount() const { return ChannelCount; }
		int32_t GetLfeChannel() const { return LfeChannel; }
		const FloatMatrix* GetOutputMatrix() const { return OutputMatrix.get(); }
		// The settings the last read refused or clamped, one line each.
		const std::vector<std::string>& GetRefusedSettings() const { return Refused; }

	private:
		void ReadSettings();
		Result ConfigureChannels(int32_t Layout, int32_t Lfe);
		void ApplySettings();
		// Pre-delays and filters by the bits of Flags (the per-stage share of ApplySettings).
		void ApplyStageSettings(uint32_t Flags);
		Result CreatePreDelays(uint32_t Length);
		void CreateReflections();
		void SizeReflectionBuffers();
		void BuildOutputMatrix();

		ReverbSettingsPtr Settings;
		std::vector<ChannelStage> Stages;
		EarlyReflectionsPtr Early;
		LateReverbPtr Late;
		FloatBuffer LeftReflections;
		FloatBuffer RightReflections;
		FloatBuffer LineInputs;
		FloatBuffer ChannelOutputs;
		std::shared_ptr<FloatMatrix> OutputMatrix;
		int32_t LfeChannel = -1;
		uint32_t ChannelCount = 0;
		bool bWasActive = false;
		float CentreGain = 0.0f;
		std::vector<std::string> Refused;
	};
} // namespace aumbra
