/*
 * Resolves scalar material parameters along a chain: a dynamic instance's own values first, then
 * its defaults, then its parent, until the name is found or there is no parent.
 */
#include "Materials/MaterialInterface.h"

bool UMaterialInterface::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
	const auto It = ScalarParameterDefaults.find(ParameterName);
	if (It != ScalarParameterDefaults.end())
	{
		OutValue = It->second;
		return true;
	}
	const UMaterialInterface* Parent = GetParent();
	// The parent repeats the lookup for itself, so the chain must not loop. If nobody has the
	// name, OutValue is left as it was.
	return Parent && Parent->GetScalarParameterValue(ParameterName, OutValue);
}

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* Parent, UObject* Outer)
{
	if (!Parent)
	{
		return nullptr;
	}
	UMaterialInstanceDynamic* Instance = NewObject<UMaterialInstanceDynamic>(Outer);
	Instance->Parent = Parent;
	return Instance;
}

bool UMaterialInstanceDynamic::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
	const auto It = ScalarParameterValues.find(ParameterName);
	if (It != ScalarParameterValues.end())
	{
		OutValue = It->second;
		return true;
	}
	return UMaterialInterface::GetScalarParameterValue(ParameterName, OutValue);
}

void UMaterialInstanceDynamic::SetScalarParameterValue(FName ParameterName, float Value)
{
	ScalarParameterValues[ParameterName] = Value;
	// Counts every call, even one that sets the same value again.
	++ScalarSetCount;
}
