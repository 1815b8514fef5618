// Feeds arbitrary bank text to the value shaping that reads bank descriptions: attenuation presets and their
// curves, modifier sets driven by an emitter without values, modulator envelopes through play, release and end,
// and gain buffers filled from them.

#include "AudioBuffer.h"
#include "BankKeys.h"
#include "Globals.h"
#include "LogSink.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "SoundBank.h"
#include "control/Modifier.h"
#include "control/Modulator.h"
#include "mixer/AttenuationPreset.h"
#include "scene/Parameters.h"

#include <cstddef>
#include <cstdint>

using namespace aumbra;

namespace
{
	class NoParameters : public ParameterSource
	{
	public:
		Result GetParameterValue(uint32_t /*Key*/, PropertyValue& /*Out*/) const override
		{
			return ParameterResult::NotFound;
		}
	};

	void Shape(const ObjectDatabase& Database)
	{
		for (const auto& [Id, Description] : Database.CopyDescriptions(DescriptionStoreId::AttenuationPresets))
		{
			if (const AttenuationPresetPtr Preset = AttenuationPreset::Create(Description))
			{
				for (const uint32_t Property : Preset->GetCurveProperties())
				{
					for (const float Distance : {-1.0f, 0.0f, 3.5f, 1e9f})
					{
						Preset->EvaluateCurve(Property, Distance, 1.0f);
					}
				}
			}
		}
		const NoParameters Emitter;
		for (const auto Store : {DescriptionStoreId::SoundObjects, DescriptionStoreId::Buses})
		{
			for (const auto& [Id, Description] : Database.CopyDescriptions(Store))
			{
				const PropertyValue* Settings = Description->FindKey(Key::Settings);
				if (!Settings)
				{
					continue;
				}
				if (const auto Modifiers = ModifierSet::Create({Settings->FindChild(Key::Modifiers)}))
				{
					for (int Update = 0; Update < 3; ++Update)
					{
						Modifiers->Update(Emitter, 0.02f);
					}
					Modifiers->Combine(Key::PropertyGain, 1, 1.0f);
				}
				if (const auto Modulators = ModulatorSet::CreateForOwner(Settings->FindChild(Key::Modulators), Id))
				{
					int64_t Position = 0;
					for (int Block = 0; Block < 40; ++Block, Position += 64)
					{
						if (Block == 20)
						{
							Modulators->Release(static_cast<float>(Position) / 1000.0f);
						}
						if (Modulators->Process(Position, 64, 1000) == ModulatorResult::Finished)
						{
							break;
						}
						Modulators->GetGainBuffer(Key::PropertyGain);
						Modulators->Combine(Key::PropertyPitch, 0, 0.0f);
					}
				}
			}
		}
	}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	GLogSink.Create();
	GNameTable.Create();
	GAudioBufferPool.Create();
	SetPlatformId(DefaultPlatformKey);
	GObjectDatabase.Create();

	auto Bank = MakeEngineObject<SoundBank>();
	if (Bank->LoadFromMemory(reinterpret_cast<const char*>(Data), Size) == 0)
	{
		bool bBusesChanged = false;
		if (GObjectDatabase.Get()->AddBank(Bank, bBusesChanged) == 0)
		{
			Shape(*GObjectDatabase.Get());
		}
	}
	GObjectDatabase.Destroy();
	return 0;
}
