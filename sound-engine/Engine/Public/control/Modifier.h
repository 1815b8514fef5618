#pragma once

// Modifiers make a property of a sound object or a bus follow a game value: a variable, the ratio of a variable
// to a reference, or a switch. Each update a modifier reads its driver, moves a smoothed copy towards it, and maps
// it to a property value; the owner combines the values of a property's modifiers with its base value.

#include "ObjectBase.h"
#include "PropertyValue.h"
#include "Results.h"
#include "mixer/Curve.h"
#include "scene/Parameters.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace aumbra
{
	namespace ModifierResult
	{
		inline constexpr Result ItemMakesNoModifier = 0x80000005;
		inline constexpr Result NoSettings = 0x80000007;
		inline constexpr Result BadRatioSettings = 0x800b0003;
		inline constexpr Result SwitchValueNotInTable = 0x801d0001;
	} // namespace ModifierResult

	enum class CombineMode : uint32_t
	{
		Add = 0,
		Multiply = 1,
	};

	class Modifier : public EngineObject
	{
	public:
		// A modifier of the class the settings ask for, with its property set; none without a property name or
		// without a variable or switch. Init is not called.
		static std::shared_ptr<Modifier> Create(const PropertyValue& Settings);

		virtual Result Init(const PropertyValue& Settings) = 0;
		virtual Result Load(const PropertyValue& Settings) = 0;
		virtual Result Update(const ParameterSource& Emitter, float Seconds) = 0;
		virtual Result Evaluate() = 0;

		uint32_t GetProperty() const { return Property; }
		bool IsActive() const { return bActive; }
		void SetActive(bool bValue) { bActive = bValue; }
		float GetValue() const { return Value; }
		const ParameterSlew& GetSlew() const { return Slew; }
		const CurvePtr& GetCurve() const { return ValueCurve; }

	protected:
		uint32_t Property = 0;
		bool bActive = false;
		float Value = 0.0f;
		ParameterSlew Slew;
		CurvePtr ValueCurve;
	};

	class VariableModifier : public Modifier
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<VariableModifier>; }
		Result Init(const PropertyValue& Settings) override;
		Result Load(const PropertyValue& Settings) override;
		Result Update(const ParameterSource& Emitter, float Seconds) override;
		Result Evaluate() override;

	protected:
		Result UpdateVariable(const ParameterSource& Emitter, float Seconds);
		VariableRange Range;
	};

	class RatioModifier : public VariableModifier
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<RatioModifier>; }
		Result Init(const PropertyValue& Settings) override;
		Result Evaluate() override;

	private:
		float Reference = 0.0f;
	};

	class SwitchModifier : public Modifier
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<SwitchModifier>; }
		Result Init(const PropertyValue& Settings) override;
		Result Load(const PropertyValue& Settings) override;
		Result Update(const ParameterSource& Emitter, float Seconds) override;
		Result Evaluate() override;
		float GetSpan() const { return Span; }

	private:
		uint32_t Switch = 0;
		std::unordered_map<uint32_t, float> Table;
		float Span = 0.0f;
	};

	using ModifierPtr = std::shared_ptr<Modifier>;

	// An item of a modifier list that made no modifier, for content checks.
	struct RefusedListItem
	{
		uint32_t Id = 0;
		uint32_t Index = 0;
		Result Reason = 0;
	};

	class ModifierSet : public EngineObject
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<ModifierSet>; }

		// A built set, or none when Build fails.
		static std::shared_ptr<ModifierSet> Create(const std::vector<const PropertyValue*>& Lists);
		// Fills the set from the modifier arrays; stops at an item without settings (0x80000007) or one that
		// makes no modifier (0x80000005), keeping what came before. Refused, when given, gets the items left out.
		Result Build(const std::vector<const PropertyValue*>& Lists, std::vector<RefusedListItem>* Refused = nullptr);
		// Whether an item of the lists names a variable or a switch: only then does an owner keep a set.
		static bool UsesParameters(const std::vector<const PropertyValue*>& Lists);
		void Update(const ParameterSource& Emitter, float Seconds);
		float Combine(uint32_t Property, uint32_t Mode, float Base) const;

		size_t GetCount() const { return Modifiers.size(); }
		// In list order: the order the values combine in, so sums round the same on every run.
		const std::vector<std::pair<uint32_t, ModifierPtr>>& GetModifiers() const { return Modifiers; }

	private:
		std::vector<std::pair<uint32_t, ModifierPtr>> Modifiers;
	};
} // namespace aumbra
