#pragma once

// The base of the bus effects and the factory that makes them by description type.

#include "DescribedObject.h"
#include "AudioBuffer.h"
#include "Results.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace aumbra
{
	class SoundScene;

	namespace EffectResult
	{
		inline constexpr Result NoDescription = 0x80000006;
		inline constexpr Result LayoutUnset = 0x80180001;
	} // namespace EffectResult

	struct EffectFormat
	{
		uint32_t MixingRate = 44100;
		int32_t SpeakerLayout = -1;
		uint32_t FramesPerUpdate = 0;
	};

	class Effect : public DescribedObject
	{
	public:
		virtual Result Setup(const ObjectDescriptionPtr& Description, const EffectFormat& Format);
		virtual Result Process(SoundScene* Scene, bool bInputPresent, const AudioBufferPtr& Input, bool& bProduced,
		                       const AudioBufferPtr& Output) = 0;
		// True while the effect sounds without new input (a tail).
		virtual bool IsActive() const { return false; }

		const EffectFormat& GetFormat() const { return Format; }

	protected:
		EffectFormat Format;
	};

	using EffectPtr = std::shared_ptr<Effect>;
	using EffectMaker = std::function<EffectPtr()>;

	// Effect kinds register their maker under their type name; a second registration replaces the first.
	void RegisterEffectType(uint32_t Type, EffectMaker Maker);
	void UnregisterEffectType(uint32_t Type);
	// An effect of the description's type, set up with the format; none on any failure.
	EffectPtr CreateEffect(const ObjectDescriptionPtr& Description, const EffectFormat& Format);
} // namespace aumbra
