#pragma once

// Distance attenuation presets: a maximum distance, Doppler and panning settings, the slew of the distance
// parameter and one curve per sound property over the distance normalised by the maximum. The engine keeps one
// table of the loaded banks' presets and rebuilds it when the banks change.

#include "BankKeys.h"
#include "DescribedObject.h"
#include "ObjectDescription.h"
#include "mixer/Curve.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace aumbra
{
	namespace AttenuationResult
	{
		inline constexpr Result NoPresets = 0x80150001;
		inline constexpr Result PresetNotMade = 0x80150002;
	} // namespace AttenuationResult

	class AttenuationPreset : public DescribedObject
	{
	public:
		AttenuationPreset() = default;
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<AttenuationPreset>; }

		// Reads the description; an empty pointer for an empty description.
		static std::shared_ptr<AttenuationPreset> Create(const ObjectDescriptionPtr& Description);

		void OnDescriptionChanged() override;

		float GetMaxDistance() const { return MaxDistance; }
		bool IsDopplerEnabled() const { return bDopplerEnabled; }
		float GetDopplerScale() const { return DopplerScale; }
		uint32_t GetPanningMode() const { return PanningMode; }
		void GetDistanceSlew(uint32_t& OutMode, float& OutFallRate, float& OutRiseRate) const;

		bool HasPriorityCurve() const { return bPriorityCurve; }
		bool HasSendLevelCurve() const { return bSendLevelCurve; }
		bool HasSpreadCurve() const { return bSpreadCurve; }
		bool HasVolumeCurve() const { return bVolumeCurve; }
		// The low-pass or high-pass flag by property key; false for other keys.
		bool HasToneFilterCurve(uint32_t Property) const;

		// The property's curve at the normalised distance, or Default without a curve or when it fails.
		float EvaluateCurve(uint32_t Property, float Distance, float Default) const;
		const Curve* FindCurve(uint32_t Property) const;

		// Curve items skipped for a missing property name or points array, by index in the settings list; and the
		// properties whose curves refused points for an x already taken. For content checks.
		const std::vector<uint32_t>& GetSkippedCurveItems() const { return SkippedCurveItems; }
		const std::vector<uint32_t>& GetPropertiesWithRefusedPoints() const { return PropertiesWithRefusedPoints; }
		// Property keys in ascending order.
		std::vector<uint32_t> GetCurveProperties() const;

	private:
		void ReadDistanceSlew(const PropertyValue* Settings);
		void BuildCurves(const PropertyValue* Settings);

		float MaxDistance = 100.0f;
		bool bDopplerEnabled = false;
		float DopplerScale = 1.0f;
		uint32_t PanningMode = Key::PanningAlways;
		uint32_t SlewMode = Key::NoValue;
		float SlewFallRate = 0.0f;
		float SlewRiseRate = 0.0f;
		bool bPriorityCurve = false;
		bool bLowPassCurve = false;
		bool bHighPassCurve = false;
		bool bSendLevelCurve = false;
		bool bSpreadCurve = false;
		bool bVolumeCurve = false;
		std::unordered_map<uint32_t, CurvePtr> Curves;
		std::vector<uint32_t> SkippedCurveItems;
		std::vector<uint32_t> PropertiesWithRefusedPoints;
	};

	using AttenuationPresetPtr = std::shared_ptr<AttenuationPreset>;

	class AttenuationPresetTable
	{
	public:
		AttenuationPresetTable() = default;
		virtual ~AttenuationPresetTable() = default;

		AttenuationPresetPtr Find(uint32_t PresetId) const;
		// Rebuilds the presets when the engine's object database has changed since the last rebuild, then lets
		// every preset follow its description. A failed rebuild is tried again at the next Update.
		Result Update();
		size_t GetPresetCount() const { return Presets.size(); }

	private:
		int32_t SeenChangeCounter = 0;
		// Ordered, so refreshing visits the presets in the same order on every run.
		std::map<uint32_t, AttenuationPresetPtr> Presets;
	};
} // namespace aumbra
