#include "mixer/Bus.h"

#include "scene/SoundScene.h"

namespace aumbra
{
	Result BusSend::Connect(SoundScene& Scene, const BusSendSettings& Settings)
	{
		TargetBusId = Settings.BusId;
		FadeSeconds = Settings.FadeSeconds;
		bFadeIn = Settings.bFadeIn;
		MixingRate = Settings.MixingRate;
		FramesPerUpdate = Settings.Frames;
		TargetBus = Scene.FindBus(TargetBusId);
		if (!TargetBus)
		{
			return BusResult::NoSuchBus;
		}
		if (bFadeIn)
		{
			SendFade.StartValue = SendFade.EndValue = 0.0f;
		}
		Gain = MakeEngineObject<PooledBuffer>();
		return Gain->Allocate(Settings.Frames, Settings.MixingRate);
	}

	void BusSend::SetSteadyWindow(float Level)
	{
		SendFade.Shape = Key::FadeQuarterSine;
		SendFade.SetSteady(Level);
		SendFade.Length = 0;
		SendFade.StartFrame = 0;
		SendFade.EndFrame = -1;
		SendFade.WindowBegin = 0;
		SendFade.WindowEnd = int32_t(FramesPerUpdate) - 1;
		SendFade.Slope = SendFade.GetSlope();
	}

	void BusSend::StartRamp(int32_t Frames, float Level)
	{
		SendFade.Length = Frames;
		SendFade.Shape = Key::FadeQuarterSine;
		SendFade.StartFrame = 0;
		SendFade.EndFrame = Frames - 1;
		SendFade.WindowBegin = SendFade.WindowEnd = -1;
		if (Frames <= 0)
		{
			SendFade.SetSteady(Level);
			SendFade.WindowBegin = 0;
			SendFade.WindowEnd = int32_t(FramesPerUpdate) - 1;
		}
		else
		{
			const float Current = SendFade.GetValue();
			if (Level > Current)
			{
				SendFade.SetRising(Current, Level);
				// The first step clamps the phase to the ramp's start.
				SendFade.Phase = -1.57079633f;
			}
			else if (Level < Current)
			{
				SendFade.SetFalling(Current, Level);
				SendFade.Phase = 1.57079633f;
			}
		}
		SendFade.Slope = SendFade.GetSlope();
	}

	Result BusSend::UpdateLevel(SoundScene& /*Scene*/, uint32_t RoutedBusId, float Level, float Seconds)
	{
		FadeSeconds = Seconds;
		bool bChanged = false;
		if (RoutedBusId == TargetBusId && !bRouted)
		{
			bRouted = bChanged = true;
		}
		else if (RoutedBusId != TargetBusId && bRouted)
		{
			bRouted = false;
			bChanged = true;
		}
		if (SendFade.WindowBegin == -1 && !bFadeIn)
		{
			SetSteadyWindow(Level);
		}
		else
		{
			if (bChanged)
			{
				StartRamp(int32_t(float(MixingRate) * FadeSeconds), Level);
			}
			else if (LevelChangeStartsRamp(SendFade.GetTargetValue(), Level))
			{
				StartRamp(int32_t(FramesPerUpdate), Level);
			}
			if (!SendFade.NextWindow(FramesPerUpdate))
			{
				if (SendFade.State == FadeSteady)
				{
					SendFade.WindowBegin = 0;
					SendFade.WindowEnd = int32_t(FramesPerUpdate) - 1;
				}
				else
				{
					// The ramp is over, so the level is its target: the phase sum leaves a residue above 0 that
					// would keep a faded-out send alive for good.
					SetSteadyWindow(SendFade.GetTargetValue());
				}
			}
		}
		if (Gain)
		{
			Gain->ApplyFade(SendFade);
		}
		return 0;
	}

	bool BusSend::IsRoutedTo(uint32_t BusId) const
	{
		if (BusId == TargetBusId)
		{
			return true;
		}
		if (FadeSeconds <= 0.0f)
		{
			return false;
		}
		// A send that has faded out to silence is no longer needed, whether its ramp is still falling or has
		// settled at 0; otherwise every old send of a cross-fade would stay for good.
		return SendFade.State == FadeRising || SendFade.GetValue() != 0.0f;
	}
} // namespace aumbra
