/*
 * Turns the level of a set of side-chain buses into a gain ramp and applies it to a block of
 * audio. Setup keeps the description, reads the settings and builds the side-chain list; Create
 * returns an object only if Setup gave 0. For each block, Process calls ComputeGain, which
 * measures the side chain, picks a target gain, moves GainFade on by one window and passes it to
 * GainBuffer. GainFade lives on between blocks, so a ramp can span several.
 */
#include "mixer/Bus.h"

#include "Globals.h"
#include "LogSink.h"
#include "MathUtils.h"
#include "ObjectDatabase.h"
#include "SettingsReading.h"
#include "scene/SoundScene.h"

#include <algorithm>

namespace aumbra
{
	std::shared_ptr<BusCompressor> BusCompressor::Create(uint32_t CompressorId)
	{
		const ObjectDatabase* Database = GObjectDatabase.Get();
		ObjectDescriptionPtr Description = Database ? Database->GetCompressorDescription(CompressorId) : nullptr;
		if (!Description)
		{
			return nullptr;
		}
		auto Made = MakeEngineObject<BusCompressor>();
		return Made->Setup(Description) == 0 ? Made : nullptr;
	}

	Result BusCompressor::Setup(const ObjectDescriptionPtr& Description)
	{
		if (!Description)
		{
			return BusResult::NoCompressorDescription;
		}
		// Stored first because OnDescriptionChanged reads the settings through Reference, and its
		// log line prints DescriptionId.
		Reference.Description = Description;
		Reference.Version = Description->GetVersion();
		Reference.DescriptionId = 0;
		if (const PropertyValue* Id = Description->FindKey(Key::Id); Id && Id->IsName())
		{
			Id->GetUInt(Reference.DescriptionId);
		}
		OnDescriptionChanged();
		SideChain = std::make_shared<SideChainList>();
		const PropertyValue* Settings = Description->FindKey(Key::Settings);
		const PropertyValue* Items = Settings && Settings->IsMap() ? Settings->FindChild(Key::SideChain) : nullptr;
		if (Items && Items->IsArray())
		{
			// One entry per well-formed item: the list never grows past the bank's own items.
			for (uint32_t Index = 0; const PropertyValue* Item = Items->GetItem(Index); ++Index)
			{
				uint32_t BusId = 0;
				float Decibels = 0.0f;
				if (Item->IsMap() && ReadNameMember(*Item, Key::Bus, BusId) && ReadFloatMember(*Item, Key::Send, Decibels))
				{
					SideChain->Entries.push_back({BusId, DecibelsToGain(Decibels)});
				}
			}
		}
		return 0;
	}

	// Re-reads the four numbers and leaves the side-chain entries as they are. The fallback ratio
	// of 1 makes the reduction 0 dB at any level.
	void BusCompressor::OnDescriptionChanged()
	{
		const PropertyValue* Settings = Reference.Description ? Reference.Description->FindKey(Key::Settings) : nullptr;
		if (Settings && !Settings->IsMap())
		{
			Settings = nullptr;
		}
		Threshold = FloatMemberOr(Settings, Key::CompressorThreshold, 0.0f);
		Ratio = FloatMemberOr(Settings, Key::CompressorRatio, 1.0f);
		Attack = FloatMemberOr(Settings, Key::CompressorAttack, 0.0f);
		Release = FloatMemberOr(Settings, Key::CompressorRelease, 0.0f);
		// The gain law divides by the ratio: a ratio of 0 or below would give no bounded gain.
		if (!(Ratio > 0.0f))
		{
			// NaN ends up here too, because the test is negated. The message goes out before Ratio
			// is overwritten, so it shows the value that was read.
			if (!bRatioLogged)
			{
				LogEngineError("BusCompressor", __LINE__, "compressor %08x: ratio %g taken as 1", Reference.DescriptionId,
				               double(Ratio));
				bRatioLogged = true;
			}
			Ratio = 1.0f;
		}
	}

	void BusCompressor::Refresh()
	{
		RefreshDescription(Key::CompressorList);
	}

	void BusCompressor::AddSideChain(uint32_t BusId)
	{
		SideChain->Entries.push_back({BusId, 1.0f});
	}

	float SideChainList::MeasureOverThreshold(SoundScene& Scene, float Threshold)
	{
		float Power = 0.0f;
		const uint32_t Frames = GetFramesPerUpdate();
		// One bus needs no mix: a gain scales power by its square, so 0.5 leaves a quarter.
		// Several buses must be summed as samples first, since signals can reinforce or cancel
		// each other. An empty list also takes the mixing branch.
		if (Entries.size() == 1)
		{
			Bus* Measured = Scene.FindBusRaw(Entries.front().BusId);
			Power = Measured ? Entries.front().Gain * Entries.front().Gain * Measured->GetOutputPower() : 0.0f;
		}
		else
		{
			const uint32_t Channels = Scene.GetChannelCount();
			if (!ScratchBuffer && GAudioBufferPool)
			{
				GAudioBufferPool.Get()->Acquire(ScratchBuffer, Frames, Channels, GetMixingRate(), true);
			}
			if (ScratchBuffer)
			{
				// The buffer is kept between calls and the loop below adds to it, so the previous
				// sum must go first.
				ScratchBuffer->ClearFrames(Frames);
				for (const SideChainEntry& Entry : Entries)
				{
					Bus* Measured = Scene.FindBusRaw(Entry.BusId);
					AudioBufferPtr Source = Measured ? Measured->GetActiveBuffer() : nullptr;
					if (!Source)
					{
						continue;
					}
					const uint32_t Shared = std::min({Channels, Source->GetChannelCount(), ScratchBuffer->GetChannelCount()});
					const uint32_t Count = std::min({Frames, Source->GetFramesPerChannel(), ScratchBuffer->GetFramesPerChannel()});
					for (uint32_t Channel = 0; Channel < Shared; ++Channel)
					{
						const float* From = Source->GetChannelData(Channel);
						float* To = ScratchBuffer->GetChannelData(Channel);
						for (uint32_t Frame = 0; Frame < Count; ++Frame)
						{
							To[Frame] += From[Frame] * Entry.Gain;
						}
					}
				}
				Power = ScratchBuffer->GetMeanSquare();
			}
		}
		return PowerToDecibels(Power) - Threshold;
	}

	void BusCompressor::SetSteadyWindow(float Level, uint32_t FramesPerUpdate)
	{
		GainFade.SetSteady(Level);
		GainFade.Length = 0;
		GainFade.StartFrame = 0;
		// An end before the start makes NextWindow return false, and ComputeGain then renews the
		// full-block window.
		GainFade.EndFrame = -1;
		GainFade.WindowBegin = 0;
		GainFade.WindowEnd = int32_t(FramesPerUpdate) - 1;
		GainFade.Slope = GainFade.GetSlope();
	}

	float BusCompressor::ComputeGain(SoundScene& Scene)
	{
		const uint32_t Frames = GetFramesPerUpdate();
		const uint32_t Rate = GetMixingRate();
		if (!GainBuffer)
		{
			GainBuffer = MakeEngineObject<PooledBuffer>();
			if (GainBuffer->Allocate(Frames, Rate) != 0)
			{
				// Dropped so that the next block tries the allocation again; until then Process
				// leaves the audio as it is.
				GainBuffer.reset();
				return 1.0f;
			}
		}
		const float Over = SideChain->MeasureOverThreshold(Scene, Threshold);
		float Target = 1.0f;
		if (Over > 0.0f)
		{
			// The excess is divided by the ratio: 12 dB over at a ratio of 4 leaves 3, so the
			// reduction is 3 - 12 = -9 dB.
			const float Reduction = Over / Ratio - Over;
			Target = Reduction < -60.0f ? 0.0f : DecibelsToGain(Reduction);
		}
		// Compared with the target, not the present gain, so a ramp already heading there is not
		// restarted.
		if (LevelChangeStartsRamp(GainFade.GetTargetValue(), Target))
		{
			// Read before the fade is overwritten, so a ramp cut short goes on from the gain it
			// had reached. A rising gain takes the release time, a falling one the attack time.
			const float Current = GainFade.GetValue();
			const float Seconds = Current < Target ? Release : Attack;
			const int32_t RampFrames = Current == Target ? 0 : int32_t(SecondsToFrames(double(Seconds), Rate, MaxFadeFrames));
			GainFade.Length = RampFrames;
			GainFade.WindowBegin = GainFade.WindowEnd = -1;
			GainFade.StartFrame = 0;
			GainFade.EndFrame = RampFrames - 1;
			if (RampFrames <= 0)
			{
				GainFade.SetSteady(Target);
				GainFade.WindowBegin = 0;
				GainFade.WindowEnd = int32_t(Frames) - 1;
			}
			else if (Current < Target)
			{
				GainFade.SetRising(Current, Target);
			}
			else
			{
				GainFade.SetFalling(Current, Target);
			}
			// Must follow the calls above, as GetSlope reads the state, values and length they
			// set.
			GainFade.Slope = GainFade.GetSlope();
		}
		else if (GainFade.WindowBegin == -1)
		{
			SetSteadyWindow(Target, Frames);
		}
		if (!GainFade.NextWindow(Frames))
		{
			if (GainFade.State == FadeSteady)
			{
				GainFade.WindowBegin = 0;
				GainFade.WindowEnd = int32_t(Frames) - 1;
			}
			else
			{
				// A finished ramp holds its target, not the residue of the phase sum.
				SetSteadyWindow(GainFade.GetTargetValue(), Frames);
			}
		}
		GainBuffer->ApplyFade(GainFade);
		return 1.0f;
	}

	float BusCompressor::Process(SoundScene& Scene, AudioBuffer& Audio)
	{
		ComputeGain(Scene);
		if (GainBuffer)
		{
			GainBuffer->ApplyTo(Audio);
		}
		return 1.0f;
	}
} // namespace aumbra
