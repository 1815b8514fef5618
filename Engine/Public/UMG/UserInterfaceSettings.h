#pragma once

// The user-interface settings: the DPI scale of a viewport size comes from the project's custom scaling rule.

#include "Math/Vector2D.h"
#include "UObject/Object.h"

#include <functional>
#include <memory>

// The base of a project's DPI rule: the layout scale for a viewport of Size pixels.
class UDPICustomScalingRule : public UObject
{
public:
	virtual float GetDPIScaleBasedOnSize(FIntPoint Size) const;
};

class UUserInterfaceSettings : public UObject
{
public:
	// The project's rule class; each call makes one rule object, kept until the class changes.
	template <typename T>
	void SetCustomScalingRuleClass()
	{
		static_assert(std::is_base_of_v<UDPICustomScalingRule, T>, "a DPI rule derives from UDPICustomScalingRule");
		CustomScalingRule = std::make_unique<T>();
		CustomScalingRule->InitializeObject(this, FName("CustomScalingRule"));
	}
	void ClearCustomScalingRule() { CustomScalingRule.reset(); }
	bool HasCustomScalingRule() const { return CustomScalingRule != nullptr; }

	// The project's rule for Size; 1 without one.
	float GetDPIScaleBasedOnSize(FIntPoint Size) const;

private:
	std::unique_ptr<UDPICustomScalingRule> CustomScalingRule;
};
