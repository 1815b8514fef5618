/*
 * Adds reverb to stereo or 5.1 audio. Setup and description changes read the settings, then
 * rebuild or update the parts whose change flags are set. Process filters the input in place, then
 * works chunk by chunk: each channel passes its pre-delay, the delayed channels feed the early
 * reflections and the late network, and the results are added to what the output already holds.
 * After the input stops, processing goes on until the filters, reflections and network have
 * stopped ringing.
 */
#include "dsp/MultiEffect.h"

#include "BankKeys.h"
#include "LogSink.h"
#include "PropertyValue.h"
#include "scene/SoundScene.h"
#include "spatial/OutputFormat.h"

#include <algorithm>
#include <cmath>

namespace aumbra
{
	namespace
	{
		constexpr float HalfRootTwo = 0.70710677f;

		uint32_t PreDelayLength(const ReverbSettings& Settings, uint32_t Rate)
		{
			// The length comes from bank data: capped, so that it never sizes more than a second.
			const float Milliseconds = std::min(Settings.preDelay, MaxPreDelayMilliseconds);
			// The fraction is cut off, so a tiny delay can give no frames: 0.01 ms at 48000 is
			// 0.48, which becomes 0. ApplyStageSettings therefore tests the length as well as the
			// setting.
			return uint32_t(Milliseconds / 1000.0f * float(Rate));
		}
	} // namespace

	Result MultiEffect::Setup(const ObjectDescriptionPtr& Description, const EffectFormat& NewFormat)
	{
		// The base call must come first: it stores the description that ReadSettings reads and the
		// format that ApplySettings needs. ConfigureChannels must in turn create the stages before
		// ApplySettings fills them.
		if (const Result Code = Effect::Setup(Description, NewFormat); Code != 0)
		{
			return Code;
		}
		Settings = std::make_shared<ReverbSettings>();
		ReadSettings();
		if (const Result Code = ConfigureChannels(NewFormat.SpeakerLayout, int32_t(LogicalChannel::Lfe)); Code != 0)
		{
			return Code;
		}
		ApplySettings();
		return 0;
	}

	void MultiEffect::OnDescriptionChanged()
	{
		ReadSettings();
		ApplySettings();
	}

	void MultiEffect::ReadSettings()
	{
		if (!Reference.Description || !Settings)
		{
			return;
		}
		// Cleared before the map is looked up, so a description without settings leaves no old
		// change marked.
		Settings->changedFlags = 0;
		const PropertyValue* Map = Reference.Description->FindKey(Key::Settings);
		if (!Map || !Map->IsMap())
		{
			return;
		}
		Settings->Read(*Map);
		Refused = DescribeRefusedSettings(*Settings);
		for (const std::string& Line : Refused)
		{
			LogEngineError("MultiEffect::ReadSettings", __LINE__, "Effect 0x%08x: %s.", Reference.DescriptionId,
			               Line.c_str());
		}
	}

	Result MultiEffect::ConfigureChannels(int32_t Layout, int32_t Lfe)
	{
		// A layout that is neither of these two keeps the channel count and LFE index as they
		// were.
		if (Layout == LayoutSurround51)
		{
			ChannelCount = 5;
			LfeChannel = Lfe;
			// 2.7071068 is the sum of the fold weights used in Process: 1 for front, 1 for
			// surround and 0.7071 for centre. Five channels all at 1 therefore fold to the square
			// root of 2.5, about 1.58, on each side.
			CentreGain = std::sqrt(5.0f * 0.5f) / 2.7071068f;
		}
		else if (Layout == LayoutStereo)
		{
			ChannelCount = 2;
			// No channel index equals -1, so none is skipped when the channels are bound.
			LfeChannel = -1;
		}
		// Clearing first discards every pre-delay and filter with its state. The stage settings
		// must be applied again afterwards, enable bits included.
		Stages.clear();
		Stages.resize(ChannelCount);
		Format.SpeakerLayout = Layout;
		return 0;
	}

	Result MultiEffect::CreatePreDelays(uint32_t Length)
	{
		for (ChannelStage& Stage : Stages)
		{
			Stage.PreDelay = CreateMonoDelayLine({Length});
			if (!Stage.PreDelay)
			{
				// Stages after the failing one keep no line; Process copies their input through
				// without delay.
				return ReverbResult::NoPreDelay;
			}
		}
		return 0;
	}

	void MultiEffect::ApplyStageSettings(uint32_t Flags)
	{
		const ReverbSettings& Values = *Settings;
		const float Rate = float(Format.MixingRate);
		if (Flags & ReverbBit::preDelay)
		{
			const uint32_t Length = Values.preDelay > 0.0f ? PreDelayLength(Values, Format.MixingRate) : 0;
			if (Length == 0)
			{
				for (ChannelStage& Stage : Stages)
				{
					Stage.PreDelay.reset();
				}
			}
			else if (!Stages.empty() && Stages.front().PreDelay)
			{
				for (ChannelStage& Stage : Stages)
				{
					if (Stage.PreDelay)
					{
						Stage.PreDelay->Resize({Length});
					}
				}
			}
			else
			{
				CreatePreDelays(Length);
			}
		}
		if (Flags & ReverbBit::lowPassEnabled)
		{
			for (ChannelStage& Stage : Stages)
			{
				// Enabling makes a new filter with no cutoff set, which is why the cutoff bit is
				// forced on below.
				Stage.LowPass = Values.lowPassEnabled ? std::make_unique<OnePoleLowPass>() : nullptr;
			}
			Flags |= ReverbBit::lowPassCutoff;
		}
		if (Flags & ReverbBit::lowPassCutoff)
		{
			for (ChannelStage& Stage : Stages)
			{
				if (Stage.LowPass)
				{
					// The cutoff is passed as a fraction of the mixing rate: 4800 Hz at 48000
					// gives 0.1.
					Stage.LowPass->SetCutoff(Values.lowPassCutoff / Rate);
				}
			}
		}
		if (Flags & ReverbBit::highPassEnabled)
		{
			for (ChannelStage& Stage : Stages)
			{
				Stage.HighPass = Values.highPassEnabled ? std::make_unique<OnePoleHighPass>() : nullptr;
			}
			Flags |= ReverbBit::highPassCutoff;
		}
		if (Flags & ReverbBit::highPassCutoff)
		{
			for (ChannelStage& Stage : Stages)
			{
				if (Stage.HighPass)
				{
					Stage.HighPass->SetCutoff(Values.highPassCutoff / Rate);
				}
			}
		}
	}

	void MultiEffect::SizeReflectionBuffers()
	{
		const uint32_t Count = Early ? Early->GetOutputCount() : 0;
		if (LeftReflections.GetCount() != Count)
		{
			LeftReflections.Resize(Count);
			RightReflections.Resize(Count);
			// The counts are read back because a resize may not have reached the requested size.
			if (LeftReflections.GetCount() != Count || RightReflections.GetCount() != Count)
			{
				// Without room for its outputs the reflections cannot run.
				Early.reset();
				LeftReflections.Resize(0);
				RightReflections.Resize(0);
			}
		}
	}

	void MultiEffect::CreateReflections()
	{
		Early = CreateEarlyReflections(Settings, {Format.MixingRate, Format.FramesPerUpdate});
		SizeReflectionBuffers();
	}

	void MultiEffect::BuildOutputMatrix()
	{
		if (!Late)
		{
			return;
		}
		std::shared_ptr<FloatMatrix> Made;
		// The matrix is replaced only on success. An old one whose size no longer fits is caught
		// in Process, which then leaves out the late part.
		if (CreateLineToChannelMatrix(ChannelCount, Late->GetLineCount(), Made) == 0 && Made)
		{
			OutputMatrix = std::move(Made);
		}
	}

	void MultiEffect::ApplySettings()
	{
		if (!Settings)
		{
			return;
		}
		const uint32_t Flags = Settings->changedFlags;
		ApplyStageSettings(Flags & (ReverbBit::preDelay | ReverbBit::lowPassEnabled | ReverbBit::lowPassCutoff |
		                            ReverbBit::highPassEnabled | ReverbBit::highPassCutoff));
		if (Flags & ReverbBit::reflectionsEnabled)
		{
			if (Settings->reflectionsEnabled)
			{
				CreateReflections();
			}
			else
			{
				Early.reset();
				SizeReflectionBuffers();
			}
		}
		else if (Early)
		{
			Early->Update();
			SizeReflectionBuffers();
		}
		// With the line count unchanged, the network is kept and takes the changes itself. A new
		// count builds a new network, and whatever the old one was still ringing with is lost.
		if (!(Flags & ReverbBit::lineCount))
		{
			if (Late)
			{
				Late->Update(Flags);
			}
			return;
		}
		// Only a network is given line inputs: a bank's line count never sizes a buffer by itself.
		Late = CreateLateReverb(Settings, Format.MixingRate);
		OutputMatrix.reset();
		LineInputs.Resize(Late ? Late->GetLineCount() : 0);
		ChannelOutputs.Resize(ChannelCount);
		if (Late && (LineInputs.GetCount() != Late->GetLineCount() || ChannelOutputs.GetCount() != ChannelCount))
		{
			// Dropping the network also leaves the matrix null, since BuildOutputMatrix returns
			// without one.
			Late.reset();
		}
		BuildOutputMatrix();
	}

	bool MultiEffect::IsActive() const
	{
		if (Late && Late->IsRinging())
		{
			return true;
		}
		for (const ChannelStage& Stage : Stages)
		{
			if ((Stage.LowPass && Stage.LowPass->IsRinging()) || (Stage.HighPass && Stage.HighPass->IsRinging()))
			{
				return true;
			}
		}
		return Early && Early->IsRinging();
	}

	Result MultiEffect::Process(SoundScene* Scene, bool bInputPresent, const AudioBufferPtr& Input, bool& bProduced,
	                            const AudioBufferPtr& Output)
	{
		bProduced = false;
		if (!Settings || !Input || !Output)
		{
			return 0;
		}
		// Without input, only a remaining tail is processed. Once it has died away, bWasActive is
		// cleared and later calls return without asking each part again.
		if (!bInputPresent)
		{
			if (!bWasActive)
			{
				return 0;
			}
			if (!IsActive())
			{
				bWasActive = false;
				return 0;
			}
		}
		const OutputFormat* SceneFormat = Scene ? Scene->GetOutputFormat() : nullptr;
		const int32_t Layout = SceneFormat ? SceneFormat->GetSpeakerLayout() : Format.SpeakerLayout;
		if (Layout != Format.SpeakerLayout && (Layout == LayoutStereo || Layout == LayoutSurround51))
		{
			// SceneFormat cannot be null here: without it, Layout would equal the stored layout
			// and the branch would not be taken.
			const int32_t Lfe = SceneFormat->GetOutputChannel(LogicalChannel::Lfe);
			if (const Result Code = ConfigureChannels(Layout, Lfe); Code != 0)
			{
				return Code;
			}
			// ConfigureChannels has just emptied the stages, so they are filled again from the
			// current settings. The cutoff bits are not needed, as the enable bits switch them on.
			const uint32_t StageBits = ReverbBit::preDelay | ReverbBit::lowPassEnabled | ReverbBit::highPassEnabled;
			Settings->changedFlags |= StageBits;
			ChannelOutputs.Resize(ChannelCount);
			BuildOutputMatrix();
			ApplyStageSettings(StageBits);
		}
		if (Settings->reflectionsEnabled && Early)
		{
			Early->UpdateDirections();
		}

		// Bind at most one channel per stage; a buffer with too few channels for the stages is not processed.
		uint32_t Bound = 0;
		const uint32_t Channels = std::min(Input->GetChannelCount(), Output->GetChannelCount());
		// Stages are numbered without the LFE channel. With LFE at index 3, channels 0, 1, 2, 4
		// and 5 go to stages 0 to 4, so stage 2 is the centre and stages 3 and 4 are the
		// surrounds.
		for (uint32_t Channel = 0; Channel < Channels && Bound < ChannelCount; ++Channel)
		{
			if (int32_t(Channel) == LfeChannel)
			{
				continue;
			}
			Stages[Bound].InputSamples = Input->GetChannelData(Channel);
			Stages[Bound].OutputSamples = Output->GetChannelData(Channel);
			++Bound;
		}
		if (Bound < ChannelCount || ChannelCount == 0)
		{
			return 0;
		}
		const uint32_t Frames = std::min(Input->GetFrameCount(), Output->GetFramesPerChannel());

		// The filters write into the input buffer over all frames before chunking starts, so the
		// caller's input is changed.
		for (ChannelStage& Stage : Stages)
		{
			if (Settings->lowPassEnabled && Stage.LowPass)
			{
				Stage.LowPass->ProcessBuffer(Stage.InputSamples, Frames);
			}
			if (Settings->highPassEnabled && Stage.HighPass)
			{
				Stage.HighPass->ProcessBuffer(Stage.InputSamples, Frames);
			}
		}

		const bool bReflections = Settings->reflectionsEnabled && Early && Early->GetOutputCount() > 0;
		const uint32_t ReflectionCount = bReflections ? Early->GetOutputCount() : 0;
		const uint32_t LineCount = Late ? Late->GetLineCount() : 0;
		// The gains are indexed by stage and line below, so a matrix of any other size must not be
		// used.
		const bool bLate = Late && OutputMatrix && OutputMatrix->GetRows() == ChannelCount &&
		                   OutputMatrix->GetCols() == LineCount && ChannelOutputs.GetCount() == ChannelCount;
		// Keeps the level even as lines and channels are added: 8 lines and 2 channels give 1 /
		// sqrt(16) = 0.25.
		const float LineScale = LineCount > 0 ? 1.0f / std::sqrt(float(LineCount * ChannelCount)) : 0.0f;
		const bool bSurround = ChannelCount == 5;
		constexpr uint32_t Stride = ReverbChunkFrames;
		constexpr uint32_t MaxStages = 5;
		// The stack arrays below have fixed sizes, so larger counts must be turned away before
		// they are filled.
		if (ChannelCount > MaxStages || LineCount > LateReverb::MaxLines)
		{
			return 0;
		}
		// Each stage runs over a whole chunk; a chunk never outlasts the shortest feedback delay.
		uint32_t Limit = Stride;
		// Both chunk limits must be at least 1, because Start advances by Limit and would
		// otherwise stand still.
		if (bReflections)
		{
			Limit = std::min(Limit, Early->GetChunkLimit());
		}
		if (bLate)
		{
			Limit = std::min(Limit, Late->GetChunkLimit());
		}
		float OutputGains[MaxStages * LateReverb::MaxLines] = {};
		if (bLate)
		{
			for (uint32_t Stage = 0; Stage < ChannelCount; ++Stage)
			{
				for (uint32_t Line = 0; Line < LineCount; ++Line)
				{
					OutputGains[Stage * LineCount + Line] = OutputMatrix->Get(Stage, Line);
				}
			}
		}
		float Current[MaxStages][Stride];
		float Sum[Stride];
		float LineIn[LateReverb::MaxLines * Stride];
		float LineOut[LateReverb::MaxLines * Stride];
		float Folded[2][Stride];
		for (uint32_t Start = 0; Start < Frames; Start += Limit)
		{
			// The last chunk may be shorter: 500 frames with a limit of 128 run as 128, 128, 128
			// and 116.
			const uint32_t Count = std::min(Limit, Frames - Start);
			for (uint32_t Stage = 0; Stage < ChannelCount; ++Stage)
			{
				ChannelStage& Each = Stages[Stage];
				const float* In = Each.InputSamples + Start;
				float* Delayed = Current[Stage];
				if (Settings->preDelay > 0.0f && Each.PreDelay)
				{
					uint32_t At = 0;
					// The callback receives the sample leaving the line and returns the one
					// entering it. At moves on only in the return, so both belong to the same
					// frame.
					Each.PreDelay->Cycle(Count, [&](float Old) {
						Delayed[At] = Old;
						return In[At++];
					});
				}
				else
				{
					std::copy_n(In, Count, Delayed);
				}
			}
			std::fill_n(Sum, Count, 0.0f);
			for (uint32_t Stage = 0; Stage < ChannelCount; ++Stage)
			{
				for (uint32_t Frame = 0; Frame < Count; ++Frame)
				{
					Sum[Frame] += Current[Stage][Frame];
				}
			}
			for (uint32_t Line = 0; Line < LineCount; ++Line)
			{
				for (uint32_t Frame = 0; Frame < Count; ++Frame)
				{
					// Every line gets the same scaled sum of all channels. This assigns, so it
					// must come before the reflections add their share. Lines lie Stride apart
					// even when Count is smaller.
					LineIn[Line * Stride + Frame] = Sum[Frame] * LineScale;
				}
			}
			if (bReflections)
			{
				const float* Left = nullptr;
				const float* Right = nullptr;
				// The chunk is read before this chunk's input is written below. That works because
				// the chunk limit keeps a chunk within the shortest feedback delay.
				Early->ReadChunk(Count, Left, Right);
				if (bSurround)
				{
					// Left reflections go to stages 0 and 3, right ones to 1 and 4. The centre,
					// stage 2, gets none.
					float* Out[4] = {Stages[0].OutputSamples + Start, Stages[3].OutputSamples + Start,
					                 Stages[1].OutputSamples + Start, Stages[4].OutputSamples + Start};
					for (uint32_t Index = 0; Index < ReflectionCount; ++Index)
					{
						const float* L = Left + Index * Stride;
						const float* R = Right + Index * Stride;
						for (uint32_t Frame = 0; Frame < Count; ++Frame)
						{
							Out[0][Frame] += L[Frame];
							Out[1][Frame] += L[Frame];
							Out[2][Frame] += R[Frame];
							Out[3][Frame] += R[Frame];
						}
					}
				}
				else
				{
					float SumLeft[Stride] = {};
					float SumRight[Stride] = {};
					for (uint32_t Index = 0; Index < ReflectionCount; ++Index)
					{
						const float* L = Left + Index * Stride;
						const float* R = Right + Index * Stride;
						for (uint32_t Frame = 0; Frame < Count; ++Frame)
						{
							SumLeft[Frame] += L[Frame];
							SumRight[Frame] += R[Frame];
						}
					}
					float* OutLeft = Stages[0].OutputSamples + Start;
					float* OutRight = Stages[1].OutputSamples + Start;
					for (uint32_t Frame = 0; Frame < Count; ++Frame)
					{
						OutLeft[Frame] += SumLeft[Frame];
						OutRight[Frame] += SumRight[Frame];
					}
				}
				for (uint32_t Line = 0; Line < LineCount; ++Line)
				{
					const uint32_t Index = LineCount <= ReflectionCount ? Line : Line % ReflectionCount;
					const float* L = Left + Index * Stride;
					const float* R = Right + Index * Stride;
					for (uint32_t Frame = 0; Frame < Count; ++Frame)
					{
						LineIn[Line * Stride + Frame] += (L[Frame] + R[Frame]) * HalfRootTwo;
					}
				}
				// The reflections are fed with the delayed input, not with the mixed output.
				// Stereo uses its two channels directly, while surround is folded down to two
				// first.
				const float* FoldLeft = Current[0];
				const float* FoldRight = Current[1];
				if (bSurround)
				{
					for (uint32_t Frame = 0; Frame < Count; ++Frame)
					{
						Folded[0][Frame] =
						    CentreGain * (HalfRootTwo * Current[2][Frame] + (Current[0][Frame] + Current[3][Frame]));
						Folded[1][Frame] =
						    CentreGain * (HalfRootTwo * Current[2][Frame] + (Current[1][Frame] + Current[4][Frame]));
					}
					FoldLeft = Folded[0];
					FoldRight = Folded[1];
				}
				Early->WriteChunk(Count, FoldLeft, FoldRight);
			}
			if (bLate)
			{
				// This must follow the reflections, whose share has by now been added to LineIn.
				Late->ProcessChunk(Count, LineIn, LineOut);
				for (uint32_t Stage = 0; Stage < ChannelCount; ++Stage)
				{
					const float* Row = OutputGains + Stage * LineCount;
					float* Out = Stages[Stage].OutputSamples + Start;
					// Line by line over the frames: each frame's sum keeps its order, and the frames vectorise.
					float Mixed[Stride] = {};
					for (uint32_t Line = 0; Line < LineCount; ++Line)
					{
						const float Gain = Row[Line];
						const float* From = LineOut + Line * Stride;
						for (uint32_t Frame = 0; Frame < Count; ++Frame)
						{
							Mixed[Frame] += Gain * From[Frame];
						}
					}
					for (uint32_t Frame = 0; Frame < Count; ++Frame)
					{
						Out[Frame] += Mixed[Frame];
					}
				}
			}
		}
		Output->SetFrameCount(Frames);
		bProduced = true;
		// Lets later calls without input go on until the tail has died away.
		bWasActive = true;
		return 0;
	}
} // namespace aumbra
