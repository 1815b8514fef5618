#pragma once

// How sound objects, containers and modifiers read the game's variables and switches: the parameter source an
// emitter answers for, the scene's current-emitter cell, the slew that smooths a parameter, variable ranges,
// switch values (set directly or derived from a variable through a threshold table) and the inherited settings.

#include "BankKeys.h"
#include "PropertyValue.h"
#include "Results.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace aumbra
{
	namespace ParameterResult
	{
		// No value for the key here, nor on the root emitter.
		inline constexpr Result NotFound = 0x80110005;
		inline constexpr Result NoCurrentEmitterCell = 0x80100005;
		inline constexpr Result NoCurrentEmitter = 0x80110002;
	} // namespace ParameterResult

	// What answers parameter lookups: an emitter (its own value, else the root emitter's).
	class ParameterSource
	{
	public:
		virtual ~ParameterSource() = default;
		// 0 with a deep copy of the value in Out, else 0x80110005 and Out unchanged.
		virtual Result GetParameterValue(uint32_t Key, PropertyValue& Out) const = 0;
	};

	class Emitter;

	// The scene's current-emitter cell: the emitter whose pass is running, and the pass-local values that
	// containers set for the objects below them (emptied after every emitter's pass).
	struct EmitterRef
	{
		std::shared_ptr<ParameterSource> Emitter;
		std::map<uint32_t, PropertyValue> LocalValues;

		// The running emitter, none outside a pass.
		std::shared_ptr<aumbra::Emitter> Get() const;
		void SetLocalValue(uint32_t Key, float Value);
		// 0 with a copy, 0x80100006 when the key has no value.
		Result GetLocalValue(uint32_t Key, PropertyValue& Out) const;
	};

	// What a scene offers parameter readers.
	class ParameterScene
	{
	public:
		virtual ~ParameterScene() = default;
		// Null before the scene is initialised.
		virtual EmitterRef* GetCurrentEmitterRef() const = 0;
	};

	// Follows a parameter towards its target at a limited speed: in rate mode a fraction of the range per
	// second, in time mode a straight line over a time; any other mode follows at once.
	class ParameterSlew
	{
	public:
		ParameterSlew() = default;
		virtual ~ParameterSlew() = default;

		void SetMode(uint32_t NewMode, float FallRate, float RiseRate);
		// Reads mode, rise and fall from a settings map; nothing changes without a mode name.
		void Configure(const PropertyValue* Settings);
		// Moves the value one update towards Target; the first update jumps to it. Always 0.
		Result Update(float Target, float Range, float Seconds);
		float GetValue() const { return Value; }
		uint32_t GetMode() const { return Mode; }
		float GetFallRate() const { return FallRate; }
		float GetRiseRate() const { return RiseRate; }

	private:
		uint32_t Mode = Key::NoValue;
		float FallRate = 0.0f;
		float RiseRate = 0.0f;
		float Target = 0.0f;
		float Value = 0.0f;
		float Step = 0.0f;
		bool bFirst = true;
	};

	// The slew settings of the settings map, else those of the variable it names under VariableKey; 0x80000006
	// when that variable has no description or no settings.
	Result ResolveParameterSlew(const PropertyValue* Settings, uint32_t VariableKey, ParameterSlew& Slew);

	struct VariableRange
	{
		uint32_t Id = 0;
		float Minimum = 0.0f;
		float Maximum = 0.0f;
		float DefaultValue = 0.0f;
	};

	// 0x80000006 when the variable has no description, id, settings, or float minimum or maximum.
	Result GetVariableRange(uint32_t VariableId, VariableRange& Out);

	// The switch's value on the emitter; a variable-bound switch maps the variable through its threshold table.
	Result GetSwitchValue(uint32_t SwitchId, const ParameterSource& Emitter, uint32_t& Out);

	// Appends one value per switch, 0x7f9000cf for a switch that cannot be read. A null scene appends nothing.
	Result CollectSwitchValues(const ParameterScene* Scene, const std::vector<uint32_t>& SwitchIds,
	                           std::vector<uint32_t>& Out);

	// Same length, and each pattern element equal to the value or the wildcard 0x64f3f7b4.
	bool SwitchValuesMatch(const std::vector<uint32_t>& Pattern, const std::vector<uint32_t>& Values);

	// Whether a sound object takes a missing setting from its base descriptions.
	bool IsInheritedSettingKey(uint32_t Key);
} // namespace aumbra
