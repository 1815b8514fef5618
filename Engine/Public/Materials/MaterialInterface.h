#pragma once

// Materials, kept to what widgets draw with: a material has named scalar parameters with default values; a dynamic
// instance is made from a parent at run time and records the scalar values set on it, over its parent's.

#include "Core/Containers.h"
#include "Core/Name.h"
#include "UObject/Object.h"

class UMaterialInterface : public UObject
{
public:
	// The scalar parameter's value; false when neither this material nor a parent has the parameter.
	virtual bool GetScalarParameterValue(FName ParameterName, float& OutValue) const;
	// The material this one is made from; null for a base material.
	virtual UMaterialInterface* GetParent() const { return nullptr; }
	// A base material's own parameter defaults.
	void SetScalarParameterDefault(FName ParameterName, float Value) { ScalarParameterDefaults[ParameterName] = Value; }
	const TMap<FName, float>& GetScalarParameterDefaults() const { return ScalarParameterDefaults; }

private:
	TMap<FName, float> ScalarParameterDefaults;
};

class UMaterialInstanceDynamic : public UMaterialInterface
{
public:
	// A new instance of Parent, owned by Outer (the transient package when null); null without a parent.
	static UMaterialInstanceDynamic* Create(UMaterialInterface* Parent, UObject* Outer = nullptr);

	UMaterialInterface* GetParent() const override { return Parent; }
	bool GetScalarParameterValue(FName ParameterName, float& OutValue) const override;
	// Recorded even when no parent names the parameter, as the engine keeps it for a later parent.
	void SetScalarParameterValue(FName ParameterName, float Value);
	const TMap<FName, float>& GetScalarParameterValues() const { return ScalarParameterValues; }
	// How many times a scalar parameter was set, for callers that must set values only when needed.
	int32 GetScalarParameterSetCount() const { return ScalarSetCount; }

private:
	UMaterialInterface* Parent = nullptr;
	TMap<FName, float> ScalarParameterValues;
	int32 ScalarSetCount = 0;
};
