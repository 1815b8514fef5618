#pragma once

// Modulators are envelopes that shape one property of a sound object or a bus over its lifetime: they rise and
// fall through breakpoints from the start, hold a sustain level while the object plays and, once it is stopped,
// run a release segment after which they are finished. Gain properties are rendered sample by sample into a gain
// buffer; other properties get one value per update.

#include "ObjectBase.h"
#include "PropertyValue.h"
#include "Results.h"
#include "control/Modifier.h"
#include "mixer/Curve.h"
#include "mixer/PooledBuffer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace aumbra
{
	namespace ModulatorResult
	{
		inline constexpr Result NoSettings = 0x80000007;
		inline constexpr Result Finished = 0x801e0001;
	} // namespace ModulatorResult

	class Modulator : public EngineObject
	{
	public:
		// Reads the envelope of the modulator description Id, scaled by the item's low and high values.
		Result Init(uint32_t Id, const PropertyValue& ItemSettings);
		virtual Result Process(int64_t Position, uint32_t Frames, uint32_t Rate) = 0;
		virtual float GetValue(float Base) const = 0;
		virtual PooledBufferPtr GetGainBuffer() const { return nullptr; }
		bool IsFinished() const { return bFinished; }
		Result Load(const PropertyValue& ItemSettings, const PropertyValue& ModulatorSettings);
		// Starts the release at that time, or finishes at once without a release segment. A modulator already
		// released keeps its first release.
		void Release(float Seconds);

		uint32_t GetProperty() const { return Property; }
		void SetProperty(uint32_t Value) { Property = Value; }
		bool HasRelease() const { return bHasRelease; }
		const Curve& GetPoints() const { return Points; }
		// The curve the last Process used, or none.
		const Curve* GetCurrentCurve() const { return Current; }

	protected:
		// The working curve of the breakpoints that cover the times T0 to T1.
		Result BuildSegment(float T0, float T1);
		bool IsReleased() const { return ReleaseTime >= 0.0f; }
		// The curve for an unreleased modulator at T0, or none (0x800a0005) without enough points.
		Result ChooseCurve(float T0, float T1, const Curve*& Out);

		Curve Points;
		Curve Segment;
		Curve Sustain;
		Curve ReleaseCurve;
		const Curve* Current = nullptr;
		uint32_t Property = 0;
		bool bHasRelease = false;
		float ReleaseTime = -1.0f;
		float ReleaseLevel = 0.0f;
		bool bHasValue = false;
		bool bFinished = false;
		float Value = 0.0f;
		PooledBufferPtr GainBuffer;
	};

	class GainModulator : public Modulator
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<GainModulator>; }
		Result Process(int64_t Position, uint32_t Frames, uint32_t Rate) override;
		float GetValue(float Base) const override { return Base; }
		PooledBufferPtr GetGainBuffer() const override { return GainBuffer; }
	};

	class ValueModulator : public Modulator
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<ValueModulator>; }
		Result Process(int64_t Position, uint32_t Frames, uint32_t Rate) override;
		float GetValue(float Base) const override { return bHasValue ? Value : Base; }
	};

	using ModulatorPtr = std::shared_ptr<Modulator>;

	// A gain modulator for the two gain properties, a value modulator for any other.
	ModulatorPtr CreateModulator(uint32_t Property);

	class ModulatorSet : public EngineObject
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<ModulatorSet>; }

		// A set built from the list, even when it stays empty.
		static std::shared_ptr<ModulatorSet> Create(const PropertyValue* List);
		// The set an owner keeps: none when the list yields no usable modulator, as if the list were absent (an
		// empty set would finish the owner at once). The items left out are logged with the owner's id.
		static std::shared_ptr<ModulatorSet> CreateForOwner(const PropertyValue* List, uint32_t OwnerId);

		// Appends, in list order, the modulators whose description and item are usable; Refused, when given, gets
		// the items left out.
		Result Build(const PropertyValue* List, std::vector<RefusedListItem>* Refused = nullptr);
		// 0x801e0001 for an empty set or once every modulator has finished.
		Result Process(int64_t Position, uint32_t Frames, uint32_t Rate);
		float Combine(uint32_t Property, uint32_t Mode, float Base) const;
		// The product of the gain buffers of the property's modulators, held in the first one's buffer; none when
		// no modulator of the property has one.
		PooledBufferPtr GetGainBuffer(uint32_t Property) const;
		void Release(float Seconds);

		bool IsEmpty() const { return Modulators.empty(); }
		const std::vector<ModulatorPtr>& GetModulators() const { return Modulators; }

	private:
		std::vector<ModulatorPtr> Modulators;
	};
} // namespace aumbra
