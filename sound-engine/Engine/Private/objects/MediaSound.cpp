/*
 * Plays one piece of media: takes blocks from a sample source, resamples them where pitch or rate
 * ask for it, then filters, scales and mixes them into the output bus and the sends.
 * ApplyPendingState opens, catches up or releases the source; Prepare picks the sends, Update
 * builds the mix matrix, and Render needs both. Input names the buffer FillBlock is reading, the
 * source's own block or the converter's output, and must be cleared whenever that buffer goes.
 * Position and lengths count frames at the mixing rate, while source blocks count at their own.
 */
#include "objects/MediaSound.h"

#include "BankKeys.h"
#include "Globals.h"
#include "media/MediaCache.h"
#include "objects/SoundObjectFactory.h"
#include "scene/Emitter.h"
#include "scene/SoundScene.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace aumbra
{
	namespace
	{
		uint32_t BlockFrames()
		{
			return std::max<uint32_t>(GetFramesPerUpdate(), 1);
		}

		// Held at 1 or more because the rate is used as a divisor when source blocks are scaled
		// and reserved.
		uint32_t MixRate()
		{
			return std::max<uint32_t>(GetMixingRate(), 1);
		}

		const PropertyValue* SettingsOf(const ObjectDescription* Description)
		{
			const PropertyValue* Settings = Description ? Description->FindKey(Key::Settings) : nullptr;
			return Settings && Settings->IsMap() ? Settings : nullptr;
		}

		bool ReadName(const PropertyValue* Value, uint32_t& Out)
		{
			return Value && Value->IsName() && Value->GetUInt(Out);
		}

		// Three underrun blocks keep time; a longer one latches.
		constexpr uint32_t UnderrunBlocks = 3;
		// Bounds the loop in ReadFromSource, which reads again while a block is used up by frames
		// that have to be skipped.
		constexpr int MaxReadsPerFill = 10;
		// GetPitchRatio clamps to this and ReserveSourceBlocks sizes its reservation by it, so
		// both change together.
		constexpr float MaxPitchRatio = 4.0f;
		// A voice's reserved source blocks, at most (4 MB of samples).
		constexpr uint64_t MaxReservedSamples = uint64_t(1) << 20;
		constexpr float TwoPi = 6.28318530717958647692f;
		constexpr float Pi = 3.14159265358979323846f;
	} // namespace

	MediaSound::MediaSound() = default;
	MediaSound::~MediaSound() = default;

	// ---- Settings ----

	Result MediaSound::GetMediaFormatValue(uint32_t FormatKey, uint32_t& Out) const
	{
		const ObjectDescription* Media = Reference.Description ? FindSoundMedia(*Reference.Description) : nullptr;
		const PropertyValue* Settings = Media ? Media->FindKey(Key::Param) : nullptr;
		// The format values sit two levels down: a map under Param that itself holds a map under
		// Param.
		const PropertyValue* Format = Settings && Settings->IsMap() ? Settings->FindChild(Key::Param) : nullptr;
		if (!Format || !Format->IsMap())
		{
			return MediaSoundResult::NoMedia;
		}
		const PropertyValue* Value = Format->FindChild(FormatKey);
		float Number = 0.0f;
		// Written as a negated comparison so that NaN is refused along with negative numbers.
		if (!Value || !Value->GetFloat(Number) || !(Number >= 0.0f))
		{
			return MediaSoundResult::NoFormatValue;
		}
		// Held to the 32-bit range before the cast, since converting a larger floating-point
		// number is undefined: 5e9 becomes 4294967295.
		Out = uint32_t(std::min(std::trunc(double(Number)), double(UINT32_MAX)));
		return 0;
	}

	void MediaSound::ReadSettings()
	{
		SoundObject::ReadSettings();
		uint32_t Rate = 0;
		// 0 marks an unknown rate; GetTailLength and ComputeLength test for it before they divide
		// by it.
		MediaRate = GetMediaFormatValue(Key::SamplingRate, Rate) == 0 ? Rate : 0;
	}

	void MediaSound::OnDescriptionChanged()
	{
		// Back to the defaults first, so a reload that drops the send settings does not keep the
		// old ones.
		SendLevel = 0.0f;
		SendFadeSeconds = 0.0f;
		const PropertyValue* Map = FindSetting(Key::SendMap);
		// The sound's own map wins as a whole; otherwise the first base that has one supplies it.
		// Values are not merged across bases.
		for (size_t Index = 0; !Map && Index < Bases.size(); ++Index)
		{
			const PropertyValue* Settings = SettingsOf(Bases[Index].Description.get());
			Map = Settings ? Settings->FindChild(Key::SendMap) : nullptr;
		}
		if (Map && Map->IsMap())
		{
			float Value = 0.0f;
			if (const PropertyValue* Level = Map->FindChild(Key::Send); Level && Level->GetFloat(Value))
			{
				SendLevel = Value;
			}
			if (const PropertyValue* Time = Map->FindChild(Key::SendFadeSeconds); Time && Time->GetFloat(Value))
			{
				SendFadeSeconds = Value;
			}
		}
		SoundObject::OnDescriptionChanged();
	}

	// Drawn in Initialize and again in Reset, and fixed in between, so a sound varies from one
	// start to the next but not from block to block.
	void MediaSound::DrawOffsets()
	{
		VolumeOffset = GetRandomizedProperty(Key::PropertyGain, Key::GainRandomMin, Key::GainRandomMax);
		PitchOffset = GetRandomizedProperty(Key::PropertyPitch, Key::PitchRandomMin, Key::PitchRandomMax);
		LowPassOffset = GetRandomizedProperty(Key::PropertyLowPass, Key::LowPassRandomMin, Key::LowPassRandomMax);
		HighPassOffset = GetRandomizedProperty(Key::PropertyHighPass, Key::HighPassRandomMin, Key::HighPassRandomMax);
	}

	Result MediaSound::GetLoopCount(int32_t& Out) const
	{
		return GetLoopCountWithExtra(Out);
	}

	Result MediaSound::GetMediaChannelCount(uint32_t& Out) const
	{
		return GetMediaFormatValue(Key::Channels, Out);
	}

	// Collects the switches to watch and then the sets of values that select a bus. Both lists are
	// emptied first, so an early return leaves no sets from an earlier description.
	Result MediaSound::ReadSends()
	{
		SendSwitchIds.clear();
		SendSets.clear();
		const PropertyValue* Map = SettingsOf(Reference.Description.get());
		Map = Map ? Map->FindChild(Key::SendMap) : nullptr;
		for (size_t Index = 0; !Map && Index < Bases.size(); ++Index)
		{
			const PropertyValue* Settings = SettingsOf(Bases[Index].Description.get());
			Map = Settings ? Settings->FindChild(Key::SendMap) : nullptr;
		}
		const PropertyArray* Switches = nullptr;
		if (!Map || !Map->IsMap() || !Map->FindChild(Key::SwitchList) || !Map->FindChild(Key::SwitchList)->GetArray(Switches))
		{
			return MediaSoundResult::NoSendSwitches;
		}
		for (const PropertyValuePtr& Item : *Switches)
		{
			uint32_t Id = 0;
			if (ReadName(Item.get(), Id))
			{
				SendSwitchIds.push_back(Id);
			}
		}
		// Room for one value per switch, so ChooseSendSet can refill the list in each pass without
		// growing it for them.
		SwitchValues.reserve(SendSwitchIds.size());
		const PropertyArray* Sets = nullptr;
		if (const PropertyValue* List = Map->FindChild(Key::ReportCases); !List || !List->GetArray(Sets))
		{
			return MediaSoundResult::NoUsableSendSet;
		}
		for (const PropertyValuePtr& Item : *Sets)
		{
			const PropertyValue* Settings = Item ? Item->FindChild(Key::Settings) : nullptr;
			SendSet Made;
			if (!Settings || !ReadName(Settings->FindChild(Key::Bus), Made.BusId))
			{
				// A set that names no bus has nowhere to send to and is left out; the others still
				// count.
				continue;
			}
			const PropertyArray* Values = nullptr;
			if (const PropertyValue* List = Settings->FindChild(Key::States); List && List->GetArray(Values))
			{
				for (const PropertyValuePtr& Value : *Values)
				{
					uint32_t Id = 0;
					if (ReadName(Value.get(), Id))
					{
						Made.Values.push_back(Id);
					}
				}
			}
			// Kept in reverse order of the list and tried in that order.
			SendSets.insert(SendSets.begin(), std::move(Made));
		}
		return SendSets.empty() ? MediaSoundResult::NoUsableSendSet : 0;
	}

	Result MediaSound::Initialize(const ObjectDescriptionPtr& Description)
	{
		if (const Result Done = SoundObject::Initialize(Description); Done != 0)
		{
			return Done;
		}
		DrawOffsets();
		// A description without a loop count plays its media once.
		if (const Result Counted = GetLoopCount(LoopCount); Counted == SoundObjectResult::NoSetting)
		{
			LoopCount = 1;
		}
		else if (Counted != 0)
		{
			return Counted;
		}
		// Must come before the filters are built. The same count later gives the columns of the
		// mix matrix and the channels of the render buffer.
		if (const Result Counted = GetMediaChannelCount(MediaChannels); Counted != 0)
		{
			return Counted;
		}
		if (MediaChannels > MaxMediaChannels)
		{
			return MediaSoundResult::ChannelMismatch;
		}
		LowPassFilters.Build(Key::PropertyLowPass, MediaChannels);
		HighPassFilters.Build(Key::PropertyHighPass, MediaChannels);
		// Most sounds have no sends: what ReadSends found is no reason to refuse the sound.
		(void)ReadSends();
		return 0;
	}

	// ---- Source life ----

	Result MediaSound::CreateSource(const SourceParams& Params)
	{
		const ObjectDescription* Media = Reference.Description ? FindSoundMedia(*Reference.Description) : nullptr;
		if (!Media)
		{
			return MediaSoundResult::NoMedia;
		}
		Source = CreateSampleSource(*Media, Params);
		return Source ? 0 : MediaSoundResult::NoSource;
	}

	// Drops the source with everything that was read from it. Input is cleared because it would
	// still name one of the buffers just released, and bResampling so that the next source may be
	// copied directly again.
	Result MediaSound::ReleaseSource()
	{
		Converter.reset();
		ConverterOutput.reset();
		Source.reset();
		Pending.reset();
		SourceBlocks.Reset();
		Input = InputKind::None;
		bResampling = false;
		return 0;
	}

	void MediaSound::ReserveSourceBlocks()
	{
		const uint32_t Frames = Source ? Source->GetPooledBlockFrames() : 0;
		if (Frames == 0)
		{
			SourceBlocks.Reset();
			return;
		}
		// One update reads up to this many source frames (one more on each side for the interpolation): the
		// blocks of that span, the partly read block before them, a short block at a loop boundary, and the
		// scratch block the source reads into.
		const double Span = std::ceil(double(BlockFrames()) * MaxPitchRatio * double(Source->GetSampleRate()) /
		                              double(std::max<uint32_t>(MixRate(), 1))) + 2.0;
		// For a block of 512 with media at the mixing rate, the span is 512 * 4 + 2 = 2050 frames.
		// In source blocks of 1024 that is 3, plus the 3 extra ones named above, so 6.
		const uint32_t Blocks = uint32_t(std::min(std::ceil(Span / double(Frames)), 64.0)) + 3;
		const uint32_t Channels = std::max<uint32_t>(Source->GetChannelCount(), 1);
		// Without the reservation the pool still serves every block, from the heap when it runs short; media at an
		// odd rate, whose blocks are huge, go without one rather than hold that much memory.
		if (uint64_t(Frames) * Channels * Blocks > MaxReservedSamples)
		{
			SourceBlocks.Reset();
			return;
		}
		SourceBlocks.Make(GAudioBufferPool.Get(), Frames, Channels, Blocks);
	}

	void MediaSound::ReleaseVoice()
	{
		// Stopped before it is let go, since ReleaseSource only drops the pointers.
		if (Source)
		{
			Source->Stop();
		}
		ReleaseSource();
	}

	void MediaSound::OnRemoved()
	{
		if (Source)
		{
			Source->Stop();
		}
		SoundObject::OnRemoved();
	}

	Result MediaSound::ExitLoop()
	{
		return Source ? Source->ExitLoop() : MediaSoundResult::SourceMissing;
	}

	float MediaSound::GetReadAheadSeconds() const
	{
		return Source ? Source->GetReadAheadSeconds() : 0.0f;
	}

	Result MediaSound::Reset()
	{
		SoundObject::Reset();
		ReleaseSource();
		// The position offset is not drawn here but on the next positioned pan, which knows the
		// preset's distance.
		bPositionOffsetDrawn = false;
		bPositionOffsetActive = false;
		UnderrunTime = 0.0f;
		bUnderrunLatched = false;
		DrawOffsets();
		return 0;
	}

	// ---- Cues and length ----

	Result MediaSound::GetEntryCue(uint32_t Rate, int64_t& Out)
	{
		return Reference.Description ? GetCuePosition(*Reference.Description, Key::CueEntry, Rate, Out)
		                             : MediaSoundResult::NoMedia;
	}

	Result MediaSound::GetExitCue(uint32_t Rate, int64_t& Out)
	{
		return Reference.Description ? GetCuePosition(*Reference.Description, Key::CueExit, Rate, Out)
		                             : MediaSoundResult::NoMedia;
	}

	Result MediaSound::GetTailLength(uint32_t Rate, int64_t& Out)
	{
		uint32_t Frames = 0;
		int64_t Exit = 0;
		if (MediaRate == 0 || GetMediaFormatValue(Key::TotalSamples, Frames) != 0)
		{
			return MediaSoundResult::NoMedia;
		}
		// Asked at the media's rate so that it can be subtracted from the frame count; the
		// difference is converted afterwards.
		if (const Result Found = GetExitCue(MediaRate, Exit); Found != 0)
		{
			return Found;
		}
		// Multiplied before dividing, in 64 bits, to keep precision. With 96000 frames at 48000
		// Hz, an exit cue at 84000 and Rate 24000, the tail is 12000 * 24000 / 48000 = 6000.
		Out = (int64_t(Frames) - Exit) * int64_t(Rate) / int64_t(MediaRate);
		return 0;
	}

	Result MediaSound::ComputeLength(int64_t& OutLength, uint32_t Rate)
	{
		// A negative count loops without end: the length is known and is -1, which RenderVirtual
		// tests for before it looks for an end.
		if (LoopCount < 0)
		{
			OutLength = -1;
			SetKnownLength(-1);
			LastSetPosition = 0;
			return 0;
		}
		uint32_t Frames = 0;
		if (MediaRate == 0 || GetMediaFormatValue(Key::TotalSamples, Frames) != 0 || Frames == 0)
		{
			return MediaSoundResult::NoMedia;
		}
		int64_t Single = Frames;
		if (Rate != MediaRate)
		{
			// 64 bits matter here: 48000 frames of 44100 Hz media at 48000 Hz pass through
			// 2304000000, beyond a signed 32-bit integer, on the way to 52244.
			Single = int64_t(Frames) * int64_t(Rate) / int64_t(MediaRate);
		}
		// Very short media may round down to 0 frames, and the remainder below must not divide by
		// that.
		if (Single < 1)
		{
			return MediaSoundResult::NoMedia;
		}
		LastSetPosition %= uint64_t(Single);
		int64_t Entry = 0;
		int64_t Exit = Single;
		if (GetEntryCue(Rate, Entry) != 0)
		{
			// Set again because the failed call may have written to it; without cues the whole
			// media is the loop.
			Entry = 0;
		}
		if (GetExitCue(Rate, Exit) != 0)
		{
			Exit = Single;
		}
		// The parts before the entry cue and after the exit cue sound once, the part between them
		// in each pass. For 48000 frames with cues at 8000 and 40000 and three loops: 48000 + 2 *
		// 32000 = 112000.
		OutLength = Single + int64_t(LoopCount - 1) * (Exit - Entry);
		SetKnownLength(OutLength);
		return 0;
	}

	// ---- The scene's passes ----

	Result MediaSound::Prepare(SoundScene& Scene)
	{
		if (const Result Prepared = SoundObject::Prepare(Scene); Prepared != 0)
		{
			return Prepared;
		}
		// Done ahead of Update, which marks the bus of each send as having input.
		UpdateSends(Scene);
		return 0;
	}

	Result MediaSound::Update(SoundScene& Scene)
	{
		if (const Result Updated = SoundObject::Update(Scene); Updated != 0)
		{
			return Updated;
		}
		const int32_t Layout = Scene.GetSpeakerLayout();
		// Rebuilt when the speaker layout changes: a row per output channel, a column per media
		// channel. Without a matrix UpdateMixMatrix and MixInto do nothing.
		if (!Matrix || Layout != MatrixLayout)
		{
			const uint32_t Rows = Scene.GetChannelCount();
			Matrix = Rows ? std::make_unique<FloatMatrix>(Rows, MediaChannels) : nullptr;
			if (!Matrix || !Matrix->IsValid())
			{
				Matrix.reset();
				return MediaSoundResult::NoMatrix;
			}
			MatrixLayout = Layout;
		}
		Result Measured = 0;
		// Measured until a length is known. An error is kept back and returned at the end, so a
		// sound that has media still marks its buses in this pass.
		if (!IsLengthKnown())
		{
			int64_t Measure = 0;
			Measured = ComputeLength(Measure, MixRate());
			if (!HasMedia())
			{
				return Measured;
			}
		}
		else if (!HasMedia())
		{
			return 0;
		}
		// A sound that is fading out still needs its buses, even when it no longer counts as
		// audible.
		if (IsAudible() || State == SoundState::FadingOut)
		{
			if (Bus* Output = Scene.FindBusRaw(OutputBusId))
			{
				Output->MarkHasInput();
			}
			for (const BusSend& Send : Sends)
			{
				if (Bus* Target = Scene.FindBusRaw(Send.GetTargetBusId()))
				{
					Target->MarkHasInput();
				}
			}
		}
		return Measured;
	}

	void MediaSound::ActivateOutputBus(SoundScene& Scene, const std::shared_ptr<SoundObject>& Object)
	{
		if (!HasMedia() || !WillPlayNextBlock())
		{
			return;
		}
		if (Bus* Output = Scene.FindBusRaw(OutputBusId))
		{
			// The bus is handed the shared pointer of the sound itself, which is why containers
			// pass each child its own.
			Output->AddInput(Object);
		}
	}

	Result MediaSound::InheritPlaybackState(SoundScene& Scene, const SoundObject& Previous, int64_t Offset)
	{
		if (const Result Inherited = SoundObject::InheritPlaybackState(Scene, Previous, Offset); Inherited != 0)
		{
			return Inherited;
		}
		// The offset is how far into the previous sound's playing this one takes over.
		return SetPosition(Previous.GetPosition() + Offset);
	}

	Result MediaSound::SeekToGridPosition(uint32_t Rate, uint32_t Index, int64_t& Out)
	{
		if (const Result Found = GetGridPosition(Index, Rate, Out); Found != 0)
		{
			return Found;
		}
		return SetPosition(Out);
	}

	// Carries out the state change waiting in Request. State keeps its old value until the end,
	// because the branches need to know what the sound is coming from.
	Result MediaSound::ApplyPendingState(SoundScene& Scene)
	{
		const uint32_t Next = Request.Pending;
		switch (Next)
		{
		case SoundState::Playing:
		{
			if (State == SoundState::Virtual)
			{
				// Kept until FillBlock queues its next block to the converter, which is told of
				// the resumption once.
				bResume = true;
			}
			else if (State == SoundState::NotStarted)
			{
				Reset();
			}
			// A source that outlived a virtual stretch is moved up to the present. If that fails
			// it is released, and the code below opens a new one at Position.
			if (Source && State == SoundState::Virtual && CatchUp(Scene) != 0)
			{
				ReleaseSource();
			}
			TimeInaudible = 0;
			if (HasMedia() && !Source)
			{
				SourceParams Params;
				// Position is signed and the parameter is not, so a negative value is held at 0
				// before the cast.
				Params.StartPosition = uint64_t(std::max<int64_t>(Position, 0));
				Params.StartRate = MixRate();
				Params.BlockLength = BlockFrames();
				Params.EngineRate = MixRate();
				int64_t Entry = 0;
				int64_t Exit = -1;
				Params.LoopStart = GetEntryCue(MixRate(), Entry) == 0 ? Entry : 0;
				Params.LoopEnd = GetExitCue(MixRate(), Exit) == 0 ? Exit : -1;
				Params.LoopCount = LoopCount;
				if (CreateSource(Params) != 0 || !Source || Source->Start() != 0)
				{
					Source.reset();
					// State still becomes Playing. A playing sound without a source counts as
					// ended, so the next FillBlock finishes it.
					State = Next;
					return MediaSoundResult::NoSource;
				}
				ReserveSourceBlocks();
			}
			// Fades in just when the sound returns from a pause, a virtual stretch or a fade-out;
			// a first start begins at full level, and a sound already playing is left alone.
			if (bTopLevel && State != SoundState::New && State != SoundState::Playing && State != SoundState::NotStarted)
			{
				StartTransition(0);
			}
			break;
		}
		case SoundState::FadingOut:
			if (bTopLevel && State != SoundState::FadingOut)
			{
				StartTransition(1);
			}
			break;
		case SoundState::Virtual:
		case SoundState::Paused:
		case SoundState::NotStarted:
			NoteFallingSilent();
			// Without this flag the source is kept through the silence, which is what lets CatchUp
			// reuse it. The flag is cleared so that the release happens once per request.
			if (Request.ReleaseVoice)
			{
				ReleaseVoice();
				Request.ReleaseVoice = 0;
			}
			break;
		default: break;
		}
		State = Next;
		return 0;
	}

	Result MediaSound::CatchUp(SoundScene& Scene)
	{
		// Whole 64-bit positions: a sound may play for more than 2^32 samples.
		if (SilentSince == -2 || Position == SilentSince)
		{
			return 0;
		}
		// RenderVirtual moved Position on while nothing was read. With Position 96000 and silence
		// since 90000, 6000 frames have to be thrown away.
		int64_t Skip = Position - SilentSince;
		if (Skip < 0)
		{
			return 0;
		}
		if (ConverterOutput && Converter)
		{
			const float Ratio = GetPitchRatio(Scene);
			const uint32_t Capacity = ConverterOutput->GetFramesPerChannel();
			// Rendered and discarded, so the converter itself passes over the gap. With room for
			// 512 frames, a gap of 1200 takes requests of 512, 512 and 176. A short answer means
			// it has run dry, and the rest is left to the steps below.
			while (Skip > 0 && Capacity > 0)
			{
				const uint32_t Asked = uint32_t(std::min<int64_t>(Skip, Capacity));
				const uint32_t Made = Converter->Render(*ConverterOutput, Asked, MixRate(), Ratio);
				Skip -= Made;
				if (Made < Asked)
				{
					break;
				}
			}
			// What lies in the output belongs to the gap and must not be heard.
			ConverterOutput->Reset();
			if (Input == InputKind::Converted)
			{
				Input = InputKind::None;
			}
			if (Skip == 0)
			{
				return 0;
			}
		}
		if (Pending)
		{
			// A block that reaches beyond the gap is simply read from further on; otherwise it is
			// dropped and the source seeks to the absolute position.
			if (Pending->GetRemainingFrames() > float(Skip))
			{
				Pending->Advance(float(Skip));
				return 0;
			}
			Pending.reset();
			if (Input == InputKind::Block)
			{
				Input = InputKind::None;
			}
		}
		return Source->Seek(uint64_t(Position), MixRate());
	}

	// ---- Rendering ----

	bool MediaSound::SourceHasEnded() const
	{
		if (!Source)
		{
			// Without a source a playing sound has nothing left to wait for; in other states one
			// may still be opened.
			return State == SoundState::Playing;
		}
		const int32_t SourceState = Source->GetState();
		// A block that was read but not yet used up keeps the sound alive after its source has
		// stopped.
		return (SourceState == SampleSource::StateFinished || SourceState == SampleSource::StateInitialising) && !Pending;
	}

	Result MediaSound::ReadFromSource()
	{
		// What the sound missed during an underrun, in engine samples.
		float Skip = bUnderrunLatched ? 0.0f : UnderrunTime;
		// Reads until a block still has a whole frame left after the missed time has been taken
		// off. Then that block stays in Pending for FillBlock.
		for (int Attempt = 0; Attempt < MaxReadsPerFill; ++Attempt)
		{
			Pending.reset();
			if (Input == InputKind::Block)
			{
				Input = InputKind::None;
			}
			AudioBufferPtr Block;
			const Result Read = Source->Read(Block);
			if (Read == MediaSoundResult::SourceNoBlock)
			{
				// Translated to a code of its own, because FillBlock ends the sound on this one
				// but treats other failures as a gap in the data.
				return MediaSoundResult::SourceExhausted;
			}
			if (Read != 0 || !Block)
			{
				// What is still to be skipped is kept for the next try, so the sound comes back in
				// time however many tries it takes.
				UnderrunTime = Skip;
				return Read != 0 ? Read : MediaSoundResult::SourceNoBlock;
			}
			// The block is at the media's rate.
			const float Scale = float(Block->GetSampleRate()) / float(MixRate());
			// Missed time counts engine frames and the block media frames. With 512 missed at
			// 48000 Hz and media at 24000 Hz, 256 frames must go. A block of 200 covers 400 engine
			// frames; the remaining 112 take 56 frames off the next block.
			const float Skipped = std::min(std::floor(Skip * Scale), Block->GetRemainingFrames());
			Block->Advance(Skipped);
			Skip = Scale > 0.0f && Skipped > 0.0f ? std::max(0.0f, Skip - Skipped / Scale) : Skip;
			Pending = Block;
			if (Skip * Scale >= 1.0f || Block->GetRemainingFrames() < 1.0f)
			{
				continue;
			}
			UnderrunTime = 0.0f;
			return 0;
		}
		Pending.reset();
		return MediaSoundResult::SourceExhausted;
	}

	// Fills the render buffer from Write on. Each round either copies from the current input or,
	// when that is used up, fetches new input and goes round again: straight from the source's
	// block or through the converter. OutRange receives the frames written on each way out; a
	// short gap in the data is the exception and reports the whole planned range.
	Result MediaSound::FillBlock(SoundScene& Scene, uint32_t& Write, RenderRange& OutRange)
	{
		const float Ratio = GetPitchRatio(Scene);
		const uint32_t Start = Write;
		const uint32_t FrameCount = RenderBuffer->GetFrameCount();
		uint32_t Wanted = FrameCount > Write ? FrameCount - Write : 0;
		const uint32_t PlannedEnd = Start + Wanted;
		const auto Written = [&] { OutRange = {Start, Write - Start}; };
		Result Code = 0;
		while (Wanted >= 1)
		{
			AudioBuffer* Current = Input == InputKind::Block ? Pending.get()
			                       : Input == InputKind::Converted ? ConverterOutput.get()
			                                                       : nullptr;
			if (Current && Current->GetRemainingFrames() >= 1.0f)
			{
				if (Current->GetChannelCount() != RenderBuffer->GetChannelCount())
				{
					MarkFinished();
					Written();
					return MediaSoundResult::ChannelMismatch;
				}
				const uint32_t From = uint32_t(Current->GetReadPosition());
				// Whole frames only. With 300 left in the input and 512 wanted, 300 are copied and
				// the next round looks for the other 212.
				const uint32_t Count = std::min<uint32_t>(Wanted, uint32_t(Current->GetRemainingFrames()));
				for (uint32_t Channel = 0; Channel < RenderBuffer->GetChannelCount(); ++Channel)
				{
					std::memcpy(RenderBuffer->GetChannelData(Channel) + Write, Current->GetChannelData(Channel) + From,
					            sizeof(float) * Count);
				}
				Write += Count;
				Current->Advance(float(Count));
				if (Current->GetRemainingFrames() < 1.0f)
				{
					if (Input == InputKind::Block && Current->GetRemainingFrames() < 0.5f)
					{
						Pending.reset();
					}
					else
					{
						Current->Reset();
					}
					// Cleared so that the next round fetches new input and does not return to a
					// used-up buffer.
					Input = InputKind::None;
				}
				Wanted = FrameCount > Write ? FrameCount - Write : 0;
				continue;
			}
			Input = InputKind::None;
			bool bSkipRead = false;
			// Without resampling an ended source is the end of the sound. With it, the converter
			// may still hold frames, so the end is decided further down, when it yields none.
			if (!bResampling)
			{
				if (SourceHasEnded())
				{
					MarkFinished();
					break;
				}
			}
			else
			{
				// No new block is read while the converter can serve the request from what it
				// already has queued.
				bSkipRead = Converter->CanRender(Wanted, MixRate(), Ratio);
			}
			if (!bSkipRead)
			{
				if (!Source)
				{
					Written();
					return MediaSoundResult::SourceMissing;
				}
				if (Source->GetState() == SampleSource::StatePlaying)
				{
					if (const Result Read = ReadFromSource(); Read != 0)
					{
						if (Read == MediaSoundResult::SourceExhausted)
						{
							MarkFinished();
							Written();
							return Read;
						}
						// Before the sound runs, or once an underrun has latched, time does not go
						// on without data: just the frames really written are reported.
						if (!IsRunning() || bUnderrunLatched)
						{
							Written();
							return Read;
						}
						UnderrunTime += float(Wanted);
						// With blocks of 512 the limit is 1536. Missing three whole blocks reaches
						// it without exceeding it; the fourth makes 2048 and latches.
						if (UnderrunTime > float(UnderrunBlocks * BlockFrames()))
						{
							bUnderrunLatched = true;
							UnderrunTime = 0.0f;
							Written();
							return Read;
						}
						// A short gap: the block stays silent but time runs on.
						OutRange = {Start, PlannedEnd - Start};
						return Read;
					}
				}
			}
			if (Pending && !bResampling &&
			    Ratio * (float(Pending->GetSampleRate()) / float(RenderBuffer->GetSampleRate())) == 1.0f)
			{
				// The step through the source is exactly one frame per output frame, so samples
				// can be copied. This holds for media at the engine's rate with ratio 1, and also
				// for 24000 Hz media in a 48000 Hz engine at ratio 2.
				Input = InputKind::Block;
			}
			else if (Pending || bResampling)
			{
				if (!Converter)
				{
					Converter = CreateResampler();
					if (!Converter)
					{
						Written();
						return MediaSoundResult::NoResampler;
					}
				}
				if (!ConverterOutput || ConverterOutput->GetFramesPerChannel() < RenderBuffer->GetFramesPerChannel() ||
				    ConverterOutput->GetChannelCount() != RenderBuffer->GetChannelCount())
				{
					if (!GAudioBufferPool || GAudioBufferPool.Get()->Acquire(ConverterOutput, RenderBuffer->GetFramesPerChannel(),
					                                                       RenderBuffer->GetChannelCount(),
					                                                       RenderBuffer->GetSampleRate(), true) != 0)
					{
						Written();
						return MediaSoundResult::NoResampler;
					}
				}
				// Stays set until the source is released, so a ratio that returns to 1 does not
				// switch paths and skip frames still inside the converter.
				bResampling = true;
				if (Pending)
				{
					// The converter holds the block from here on. Pending is let go so that the
					// next read does not find it as unused input.
					Converter->Queue(Pending, bResume);
					bResume = false;
					Pending.reset();
				}
				const uint32_t Made = Converter->Render(*ConverterOutput, Wanted, MixRate(), Ratio);
				if (Made == 0)
				{
					// Nothing came out: the sound ends if its source has no more to give.
					// Otherwise the rest of the block stays unwritten and the next one tries
					// again.
					ConverterOutput->Reset();
					if ((Source && (Source->GetState() == SampleSource::StateFinished ||
					                Source->GetState() == SampleSource::StateInitialising)) ||
					    (!Source && State == SoundState::Playing))
					{
						MarkFinished();
					}
					break;
				}
				Input = InputKind::Converted;
			}
			else
			{
				// The source has nothing to give yet (not playing, or its block was used up).
				break;
			}
			Wanted = FrameCount > Write ? FrameCount - Write : 0;
		}
		Written();
		return Code;
	}

	Result MediaSound::Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange)
	{
		OutRange = {0, 0};
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		Bus* Output = Scene.FindBusRaw(OutputBusId);
		if (!Output)
		{
			return MediaSoundResult::NoBus;
		}
		const AudioBufferPtr Target = Output->GetActiveBuffer();
		if (!Target)
		{
			return MediaSoundResult::NoBusBuffer;
		}
		const uint32_t Frames = BlockFrames();
		// Channel count and rate have to match, as FillBlock copies channel by channel and MixInto
		// adds frame by frame without converting. A buffer that is merely larger is kept.
		if (!RenderBuffer || RenderBuffer->GetFramesPerChannel() < Target->GetFramesPerChannel() ||
		    RenderBuffer->GetChannelCount() != MediaChannels || RenderBuffer->GetSampleRate() != Target->GetSampleRate())
		{
			RenderBuffer.reset();
			if (!GAudioBufferPool || GAudioBufferPool.Get()->Acquire(RenderBuffer, std::max(Frames, Target->GetFramesPerChannel()),
			                                                       MediaChannels, Target->GetSampleRate(), true) != 0)
			{
				return MediaSoundResult::NoBusBuffer;
			}
		}
		RenderBuffer->SetFrameCount(Frames);
		// The first block begins at its offset within the update: with 100 of 512, frames 100 to
		// 511 are written and the range is 412 long.
		WritePosition = !IsStarted() ? std::min(GetBlockOffset(), Frames) : 0;
		RenderBuffer->Advance(float(WritePosition));
		RenderRange Range;
		const Result Filled = FillBlock(Scene, WritePosition, Range);
		Result Code = Filled;
		// Nothing is mixed after a failed fill, even if some frames were written.
		if (Filled == 0 && Range.Count > 0)
		{
			bool bFadedOut = false;
			Code = ApplyFiltersAndEnvelope(Scene, Range, Gain, bFadedOut);
			if (Code == 0 && !bFadedOut)
			{
				UpdateMixMatrix(Scene);
				MixInto(*Target, Range, nullptr);
				MixSends(Scene, Range);
			}
		}
		OutRange = Range;
		// Also reached after a failed fill. This is how a short gap stays silent and still moves
		// Position: its range covers the planned frames although no sample was mixed.
		if (Range.Count > 0)
		{
			Advance(Range.Count);
		}
		return Code;
	}

	Result MediaSound::ApplyFiltersAndEnvelope(SoundScene& Scene, const RenderRange& Range, const PooledBufferPtr& Gain,
	                                           bool& bOutFadedOut)
	{
		// A pending transition is started here and not where it was requested, because just now is
		// it known which frames of the block hold sound.
		if (bTransitionPending)
		{
			StartFadeBuffer(TransitionDirection, Range.First, Range.Count);
		}
		if (const Result Prepared = PrepareGainEnvelope(Gain, bOutFadedOut); Prepared != 0)
		{
			return Prepared;
		}
		// The envelope reports that the fade has come to its end: the sound finishes, and Render
		// skips the mix.
		if (bOutFadedOut)
		{
			MarkFinished();
			return 0;
		}
		for (auto [Property, Chain] : {std::pair{Key::PropertyLowPass, &LowPassFilters}, std::pair{Key::PropertyHighPass, &HighPassFilters}})
		{
			const float Amount = GetPropertyValue(Scene, Property);
			if (Chain->IsActive(Amount))
			{
				RenderBuffer->SetFrameCount(RenderBuffer->GetFrameCount());
				RenderBuffer->Advance(float(Range.First));
				Chain->Process(*RenderBuffer, Range.Count, Amount);
			}
			else
			{
				// An unused filter is reset, so it does not resume with the history of older
				// samples when it becomes active again.
				Chain->Reset();
			}
		}
		// Gains come after the filters, so the filters work on samples at their full level and a
		// fade shapes the filtered result.
		GainEnvelope->ApplyTo(*RenderBuffer);
		return 0;
	}

	// Keeps time for a sound that is not heard. Fade window, fade phase and Position advance as
	// for a played block, but no source is read; CatchUp makes up for that later.
	Result MediaSound::RenderVirtual(SoundScene&, const PooledBufferPtr&, RenderRange& OutRange)
	{
		OutRange = {0, 0};
		if (IsFinished())
		{
			return SoundObjectResult::Finished;
		}
		bool bEnded = false;
		AdvanceFadeWindow(Position, bEnded);
		if (bEnded)
		{
			MarkFinished();
			return 0;
		}
		if (FadeRecord.State != FadeSteady && FadeRecord.StartFrame != -1)
		{
			// A temporary without a buffer will do, since SkipFade touches nothing but the fade
			// record.
			PooledBuffer().SkipFade(FadeRecord);
		}
		const uint32_t Block = BlockFrames();
		const uint32_t Start = !IsStarted() ? std::min(GetBlockOffset(), Block) : 0;
		int64_t End = Block;
		if (FadeRecord.State == FadeFalling)
		{
			// Both ends are included: a fall ending at 1000 with its window at 900 has 101 frames
			// left, so the sound finishes inside a block of 512.
			const int64_t Rest = int64_t(FadeRecord.EndFrame) - int64_t(FadeRecord.WindowBegin) + 1;
			if (Rest < End)
			{
				// Not below Start, or the unsigned count reported below would wrap around.
				End = std::max<int64_t>(Rest, Start);
				MarkFinished();
			}
		}
		else if (IsLengthKnown() && Length != -1 && Length - Position < End)
		{
			// At Position 1024 with Length 1200, 176 frames remain and the sound ends within this
			// block.
			End = std::max<int64_t>(Length - Position, Start);
			MarkFinished();
		}
		OutRange = {Start, uint32_t(End - Start)};
		Advance(End - Start);
		return 0;
	}

	// ---- Mixing and positioning ----

	float MediaSound::LinkedParameters(SoundScene& Scene, uint32_t Property, bool bProduct) const
	{
		// Starts at the value that changes nothing, 1 for a product and 0 for a sum, which is also
		// the answer without links or an emitter.
		float Combined = bProduct ? 1.0f : 0.0f;
		const std::map<uint32_t, std::vector<uint32_t>>* Links = GetPropertyLinks();
		const auto Found = Links ? Links->find(Property) : std::map<uint32_t, std::vector<uint32_t>>::const_iterator{};
		EmitterRef* Cell = Scene.GetCurrentEmitterRef();
		ParameterSource* Current = GetCurrentEmitter(Scene);
		if (!Links || Found == Links->end() || !Current)
		{
			return Combined;
		}
		for (const uint32_t Parameter : Found->second)
		{
			PropertyValue Value;
			Value.MakeFloat(bProduct ? 1.0f : 0.0f);
			// What a container above published in this pass comes first, then the emitter's own value.
			if (Cell->GetLocalValue(Parameter, Value) != 0)
			{
				// A BlendContainer above publishes its gain, pitch and filter values just before
				// it steps this sound; where it set one, that value is used and the emitter is not
				// asked.
				Current->GetParameterValue(Parameter, Value);
			}
			float Number = bProduct ? 1.0f : 0.0f;
			Value.GetFloat(Number);
			Combined = bProduct ? Combined * Number : Combined + Number;
		}
		return Combined;
	}

	float MediaSound::PresetCurve(uint32_t Property, float Default) const
	{
		if (!Preset)
		{
			return Default;
		}
		// The preset takes the distance itself and runs its curves over it as a share of its maximum.
		return Preset->EvaluateCurve(Property, DistanceSlew.GetValue(), Default);
	}

	float MediaSound::GetVolumeGain(SoundScene& Scene) const
	{
		// Values in decibels are added before the conversion, factors multiplied after it: -6 dB
		// with a modifier of 0.5 gives about 0.25.
		float Gain = DecibelsToGain(SummedGain + VolumeOffset);
		if (Modifiers)
		{
			Gain *= Modifiers->Combine(Key::PropertyGain, 1, 1.0f);
		}
		return Gain * LinkedParameters(Scene, Key::PropertyGain, true);
	}

	float MediaSound::GetPitchRatio(SoundScene& Scene) const
	{
		float Cents = SummedPitch + PitchOffset + CombinedProcessorValue(Key::PropertyPitch, 0, 0.0f);
		if (Modifiers)
		{
			Cents += Modifiers->Combine(Key::PropertyPitch, 0, 0.0f);
		}
		float Ratio = CentsToRatio(Cents);
		if (Preset && Preset->IsDopplerEnabled())
		{
			EmitterRef* Cell = Scene.GetCurrentEmitterRef();
			if (const std::shared_ptr<Emitter> Current = Cell ? Cell->Get() : nullptr)
			{
				const float Speed = GetSpeedOfSound();
				const float Scale = Preset->GetDopplerScale();
				const float Below = Speed - Scale * Current->GetEmitterRadialSpeed();
				// The divisor is 0 when the scaled emitter speed equals the speed of sound; the
				// Doppler factor is then left out.
				if (Below != 0.0f)
				{
					// With a speed of sound of 340, an emitter speed of 34, scale 1 and a still
					// listener, the factor is 340 / 306, about 1.11. Speeds beyond that of sound
					// could turn it negative, hence the lower bound.
					Ratio *= std::max((Speed - Scale * Current->GetListenerRadialSpeed()) / Below, 0.01f);
				}
			}
		}
		Ratio *= LinkedParameters(Scene, Key::PropertyPitch, true);
		// The upper bound is what the block reservation counts on; the lower one keeps the source
		// moving forward.
		return std::clamp(Ratio, 0.01f, MaxPitchRatio);
	}

	float MediaSound::GetPropertyValue(SoundScene& Scene, uint32_t Property) const
	{
		float Value = 0.0f;
		if (Property == Key::PropertyLowPass)
		{
			Value = SummedLowPass + LowPassOffset;
		}
		else if (Property == Key::PropertyHighPass)
		{
			Value = SummedHighPass + HighPassOffset;
		}
		if (Modifiers)
		{
			Value += Modifiers->Combine(Property, 0, 0.0f);
		}
		// All contributions are added here, unlike gain and pitch, where the links are multiplied.
		Value += CombinedProcessorValue(Property, 0, 0.0f);
		Value += LinkedParameters(Scene, Property, false);
		if (Preset && Preset->HasToneFilterCurve(Property))
		{
			Value += PresetCurve(Property, 0.0f);
		}
		return Value;
	}

	// Gives the part of the sound that belongs to the left speaker, 0 to 1. An arc of half a
	// circle, widened by the spread, is centred on the source, and the share of it between 0 and
	// Pi is returned. Without spread a source hard left covers 0 to Pi and gives 1, one straight
	// ahead covers Pi/2 to 3Pi/2 and gives 0.5, and one hard right gives 0.
	float MediaSound::StereoLeftShare(const Vector3& Relative, float SpreadPercent)
	{
		if (Relative.X == 0.0f && Relative.Y == 0.0f && Relative.Z == 0.0f)
		{
			// A source at the listener has no direction, so both sides share it equally.
			return 0.5f;
		}
		const float D = AngleBetween({-1.0f, 0.0f, 0.0f}, Relative);
		const float E = D + Pi / 2.0f;
		const float Arc = SpreadPercent * Pi / 100.0f + Pi;
		float G = E - Arc / 2.0f;
		float H = E + Arc / 2.0f;
		if (G < 0.0f)
		{
			G += TwoPi;
		}
		if (H > TwoPi)
		{
			H -= TwoPi;
		}
		if (SpreadPercent >= 100.0f)
		{
			// At full spread the arc is the whole circle. Setting both ends equal makes each
			// branch below give Pi / Arc, or 0.5, wherever the source stands.
			H = G;
		}
		if (G < Pi && H < Pi)
		{
			return G < H ? (H - G) / Arc : (H + Pi - G) / Arc;
		}
		if (H >= Pi && G < Pi)
		{
			return (Pi - G) / Arc;
		}
		if (H >= Pi && G >= Pi)
		{
			// Both ends lie in the right half. If the arc wraps around it covers the entire left
			// half, otherwise it misses it.
			return G >= H ? Pi / Arc : 0.0f;
		}
		// The arc starts in the right half and ends in the left, so just the stretch from 0 to H
		// counts.
		return H / Arc;
	}

	void MediaSound::Pan2D(SoundScene& Scene)
	{
		const OutputFormat* Format = Scene.GetOutputFormat();
		switch (Scene.GetSpeakerLayout())
		{
		case LayoutStereo:
			if (MediaChannels == 1)
			{
				// The square root of one half for each side, so the two powers add up to that of
				// the mono source.
				Matrix->Set(0, 0, 0.70710677f);
				Matrix->Set(1, 0, 0.70710677f);
			}
			else
			{
				Matrix->Fill(0.0f);
				for (uint32_t Channel = 0; Channel < std::min<uint32_t>(MediaChannels, 2); ++Channel)
				{
					Matrix->Set(Channel, Channel, 1.0f);
				}
			}
			break;
		case LayoutSurround51:
		{
			if (!Format)
			{
				break;
			}
			PanSettings Settings;
			Settings.Focus = CenterLevel;
			bool bSurroundOnly = false;
			GetBoolSetting(Key::SurroundOnly, bSurroundOnly);
			if (const PropertyValue* Map = FindSetting(Key::OutputFormatMap); Map && Map->IsMap())
			{
				float Flag = 0.0f;
				const PropertyValue* Value = Map->FindChild(Key::SurroundOnly);
				// When an output format map exists it decides alone: a flag missing there means
				// false, whatever the sound's own setting said.
				bSurroundOnly = Value && Value->GetFloat(Flag) && Flag != 0.0f;
			}
			Settings.bLfeOnly = bSurroundOnly;
			Settings.Balance = CenterRange;
			if (MediaChannels == 1)
			{
				Format->PanBalanceMono(Settings, *Matrix);
			}
			else
			{
				Format->PanBalanceStereo(Settings, *Matrix);
			}
			break;
		}
		default: break;
		}
	}

	void MediaSound::DrawPositionOffset()
	{
		bPositionOffsetDrawn = true;
		bPositionOffsetActive = false;
		PositionOffset = {0.0f, 0.0f, 0.0f};
		bool bEnabled = true;
		// On by default; only a setting that can be read and says false turns it off.
		if (GetBoolSetting(Key::RandomPosition, bEnabled) == 0 && !bEnabled)
		{
			return;
		}
		float Low = 0.0f;
		float High = 0.0f;
		GetNumberSetting(Key::PositionOffsetMin, Low);
		GetNumberSetting(Key::PositionOffsetMax, High);
		// Equal or reversed limits take the lower setting without drawing a number.
		const float Fraction = High > Low ? GetSoundObjectRandom().NextFloat(Low, High) : Low;
		// The fraction is a percentage of the preset's maximum distance: 20 with a maximum of 50
		// gives a radius of 10. Without a preset the radius is 0 and the offset stays inactive.
		const float Radius = (Preset ? Preset->GetMaxDistance() : 0.0f) * Fraction / 100.0f;
		const float Angle = GetSoundObjectRandom().NextFloat(0.0f, TwoPi);
		PositionOffset = {Radius * std::cos(Angle), 0.0f, Radius * std::sin(Angle)};
		bPositionOffsetActive = PositionOffset.X != 0.0f || PositionOffset.Z != 0.0f;
	}

	// Pans by the emitter's place relative to the listener. It needs a preset, which
	// UpdateMixMatrix checks before calling, and returns false without an emitter or listener so
	// that Pan2D takes over.
	bool MediaSound::PanPositioned(SoundScene& Scene)
	{
		EmitterRef* Cell = Scene.GetCurrentEmitterRef();
		const std::shared_ptr<Emitter> Current = Cell ? Cell->Get() : nullptr;
		const std::shared_ptr<Listener> Heard = Scene.GetFirstListener();
		if (!Current || !Heard)
		{
			return false;
		}
		if (!bPositionOffsetDrawn)
		{
			DrawPositionOffset();
		}
		Vector3 P;
		Current->GetRelativePosition(P.X, P.Y, P.Z);
		if (bPositionOffsetActive)
		{
			P = {P.X + PositionOffset.X, P.Y + PositionOffset.Y, P.Z + PositionOffset.Z};
		}
		const auto Dot = [](const Vector3& A, const Vector3& B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; };
		// The offset is expressed along the listener's own axes. Front is negated, so a source
		// straight ahead has a negative Z.
		const Vector3 Relative{Dot(P, Heard->GetRight()), Dot(P, Heard->GetUp()), -Dot(P, Heard->GetFront())};
		const float Spread = Preset && Preset->HasSpreadCurve() ? PresetCurve(Key::PropertySpread, 0.0f) : 0.0f;
		// A spread in percent becomes an angle: 25 gives a quarter circle.
		const float SpreadAngle = Spread / 100.0f * TwoPi;
		const OutputFormat* Format = Scene.GetOutputFormat();
		switch (Scene.GetSpeakerLayout())
		{
		case LayoutSurround51:
			if (Format)
			{
				PanSettings Settings;
				Settings.Focus = CenterLevel;
				Settings.Balance = CenterRange;
				Settings.Spread = SpreadAngle;
				if (MediaChannels == 1)
				{
					Format->PanPositionalMono(Relative, Settings, *Matrix);
				}
				else
				{
					Settings.Focus = 0.0f;
					Settings.Balance = 100.0f;
					Format->PanPositionalStereo(Relative, Settings, *Matrix);
				}
			}
			break;
		case LayoutStereo:
			if (MediaChannels == 1)
			{
				const float Left = StereoLeftShare(Relative, std::clamp(Spread, 0.0f, 100.0f));
				// Square roots keep the total power constant: a left share of 0.25 gives 0.5 and
				// about 0.866, whose squares add up to 1.
				Matrix->Set(0, 0, std::sqrt(Left));
				Matrix->Set(1, 0, std::sqrt(1.0f - Left));
			}
			else if (Preset->GetPanningMode() == Key::PanningAlways)
			{
				Matrix->Fill(0.0f);
				for (uint32_t Channel = 0; Channel < std::min<uint32_t>(MediaChannels, 2); ++Channel)
				{
					Matrix->Set(Channel, Channel, 1.0f);
				}
			}
			else if (Format)
			{
				PanSettings Settings;
				Settings.Spread = SpreadAngle;
				Settings.bSpreadToSpeakers = Preset->GetPanningMode() == Key::PanningSpread;
				Format->PanPositionalStereo(Relative, Settings, *Matrix);
			}
			break;
		default: break;
		}
		return true;
	}

	void MediaSound::UpdateMixMatrix(SoundScene& Scene)
	{
		if (!Matrix)
		{
			return;
		}
		// The pan writes the cells first, then distance curve and volume scale them. Panning after
		// the scaling would overwrite the gains.
		if (!Preset || !PanPositioned(Scene))
		{
			Pan2D(Scene);
		}
		if (Preset && Preset->HasVolumeCurve())
		{
			Matrix->Scale(PresetCurve(Key::PropertyGain, 1.0f));
		}
		Matrix->Scale(GetVolumeGain(Scene));
	}

	void MediaSound::MixInto(AudioBuffer& Target, const RenderRange& Range, const float* Fade) const
	{
		if (!Matrix || MediaChannels > 2)
		{
			return;
		}
		const uint32_t Rows = std::min(Target.GetChannelCount(), Matrix->GetRows());
		// Held to the target's capacity, as a send's buffer need not have the size of the render
		// buffer.
		const uint32_t End = std::min(Range.First + Range.Count, Target.GetFramesPerChannel());
		const float* Left = RenderBuffer->GetChannelData(0);
		const float* Right = MediaChannels == 2 ? RenderBuffer->GetChannelData(1) : nullptr;
		for (uint32_t Row = 0; Row < Rows; ++Row)
		{
			float* Out = Target.GetChannelData(Row);
			const float A = Matrix->Get(Row, 0);
			const float B = Right ? Matrix->Get(Row, 1) : 0.0f;
			// Rows that would add only zeros are skipped, for instance the right speaker for a
			// source hard left.
			if (!Out || (A == 0.0f && B == 0.0f))
			{
				continue;
			}
			for (uint32_t Frame = Range.First; Frame < End; ++Frame)
			{
				float Sample = A * Left[Frame];
				if (Right)
				{
					Sample += B * Right[Frame];
				}
				// Added, not assigned, since other sounds mix into the same bus. Fade is indexed
				// by the frame within the block and not by its distance from the start of the
				// range.
				Out[Frame] += Fade ? Sample * Fade[Frame] : Sample;
			}
		}
	}

	// ---- Sends ----

	Result MediaSound::ChooseSendSet(SoundScene& Scene, uint32_t& OutBus) const
	{
		OutBus = 0;
		if (SendSets.empty())
		{
			return MediaSoundResult::NoBus;
		}
		if (SendSwitchIds.empty())
		{
			// ReadSends keeps the sets in reverse, so this is the last usable set of the
			// description's list.
			OutBus = SendSets.front().BusId;
			return 0;
		}
		std::vector<uint32_t>& Values = const_cast<std::vector<uint32_t>&>(SwitchValues);
		Values.clear();
		CollectSwitchValues(&Scene, SendSwitchIds, Values);
		// The first match wins, so where several sets fit, the one listed later in the description
		// is taken.
		for (const SendSet& Set : SendSets)
		{
			if (SwitchValuesMatch(Set.Values, Values))
			{
				OutBus = Set.BusId;
				return 0;
			}
		}
		// Tells "switches matched no set" apart from the 0 given when there are no sets at all.
		OutBus = Key::NoValue;
		return MediaSoundResult::NoBus;
	}

	// Brings the list of sends in line with the bus chosen now. A send to another bus stays for as
	// long as IsRoutedTo accepts the new choice, and MixSends steers its level to 0 meanwhile;
	// after that it is erased here.
	void MediaSound::UpdateSends(SoundScene& Scene)
	{
		uint32_t Chosen = 0;
		const bool bChosen = ChooseSendSet(Scene, Chosen) == 0;
		ChosenSendBus = Chosen;
		bool bHasChosen = false;
		for (auto Each = Sends.begin(); Each != Sends.end();)
		{
			if (Each->GetTargetBusId() == Chosen)
			{
				bHasChosen = true;
				++Each;
			}
			else if (Each->IsRoutedTo(Chosen))
			{
				++Each;
			}
			else
			{
				Each = Sends.erase(Each);
			}
		}
		// Connected once per chosen bus. If the connection fails nothing is stored, and the next
		// Prepare tries again.
		if (!bHasChosen && bChosen)
		{
			BusSend Made;
			if (Made.Connect(Scene, {Chosen, MixRate(), BlockFrames(), SendFadeSeconds, IsStarted()}) == 0)
			{
				Sends.push_back(std::move(Made));
			}
		}
	}

	void MediaSound::MixSends(SoundScene& Scene, const RenderRange& Range)
	{
		if (Sends.empty())
		{
			return;
		}
		uint32_t Chosen = 0;
		ChooseSendSet(Scene, Chosen);
		float Level = DecibelsToGain(SendLevel);
		if (Modifiers)
		{
			Level *= Modifiers->Combine(Key::PropertySendLevel, 1, 1.0f);
		}
		if (Preset && Preset->HasSendLevelCurve())
		{
			Level *= PresetCurve(Key::PropertySendLevel, 1.0f);
		}
		for (BusSend& Send : Sends)
		{
			// The chosen send heads for the full level and the others for 0, over the same fade
			// time, so a change of bus is a crossfade.
			Send.UpdateLevel(Scene, Chosen, Send.GetTargetBusId() == Chosen ? Level : 0.0f, SendFadeSeconds);
			const AudioBufferPtr Target = Send.GetTargetBuffer();
			if (!Target)
			{
				continue;
			}
			const AudioBufferPtr Fade = Send.GetSendBuffer();
			MixInto(*Target, Range, Fade ? Fade->GetChannelData(0) : nullptr);
		}
	}

	// ---- The kinds ----

	MediaSoundPlain::~MediaSoundPlain()
	{
		ReleaseSource();
	}

	// The base class just reports a failed update; this kind ends the sound on it, as
	// TempoMediaSound does too.
	Result MediaSoundPlain::Update(SoundScene& Scene)
	{
		const Result Updated = MediaSound::Update(Scene);
		if (Updated != 0)
		{
			MarkFinished();
		}
		return Updated;
	}

	void TempoMediaSound::OnDescriptionChanged()
	{
		// The grid is read ahead of the base class's handling of the change.
		ReadTempoGrid();
		MediaSound::OnDescriptionChanged();
	}

	Result TempoMediaSound::Update(SoundScene& Scene)
	{
		const Result Updated = MediaSound::Update(Scene);
		if (Updated != 0)
		{
			MarkFinished();
		}
		return Updated;
	}

	bool TempoMediaSound::IsWaitingForData() const
	{
		// A LayerContainer asks this before it starts and holds its children back while the answer
		// is true.
		return Source && Source->IsWaitingForData();
	}

	// With the entry at 0 and no tail, this kind loops its media from end to end.
	Result LoopedMediaSound::GetEntryCue(uint32_t, int64_t& Out)
	{
		Out = 0;
		return 0;
	}

	Result LoopedMediaSound::GetTailLength(uint32_t, int64_t& Out)
	{
		Out = 0;
		return 0;
	}

	Result LoopedMediaSound::Render(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange)
	{
		// Rendering just keeps time: fades and Position move on, but no source is read and nothing
		// is mixed.
		return MediaSound::RenderVirtual(Scene, Gain, OutRange);
	}

	void LoopedMediaSound::ReadSettings()
	{
		// Goes past MediaSound on purpose of the class's own length rule: no media rate is read
		// here, and ComputeLength asks GetMediaLength instead.
		SoundObject::ReadSettings();
	}

	Result LoopedMediaSound::ComputeLength(int64_t& OutLength, uint32_t Rate)
	{
		float Count = 1.0f;
		if (GetNumberSetting(Key::LoopCount, Count) != 0)
		{
			Count = 1.0f;
		}
		// Fractions are dropped, so 2.7 gives 2 loops; -1 or less means looping without end.
		const int64_t Loops = int64_t(std::trunc(Count));
		if (Loops < 0)
		{
			OutLength = -1;
			SetKnownLength(-1);
			return 0;
		}
		const ObjectDescription* Media = Reference.Description ? FindSoundMedia(*Reference.Description) : nullptr;
		int64_t Single = 0;
		if (!Media)
		{
			return MediaSoundResult::NoMedia;
		}
		if (const Result Measured = GetMediaLength(*Media, Rate, Single); Measured != 0)
		{
			return Measured;
		}
		// Also guards the remainder below against a division by zero.
		if (Single <= 0)
		{
			return MediaSoundResult::NoMedia;
		}
		LastSetPosition %= uint64_t(Single);
		// Passes follow each other whole, without cues: three loops of 48000 frames make 144000.
		OutLength = Loops * Single;
		SetKnownLength(OutLength);
		return 0;
	}

	Result LoopedMediaSound::GetMediaChannelCount(uint32_t& Out) const
	{
		// A fixed count lets Initialize succeed without asking the media's format.
		Out = 1;
		return 0;
	}
} // namespace aumbra
