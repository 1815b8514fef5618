#pragma once

// A data table asset: rows of one record type by row name. The content fills it; native code only holds it and
// reads its rows by name.

#include "Core/Containers.h"
#include "Core/Name.h"
#include "Core/String.h"
#include "UObject/Object.h"

class UDataTable : public UObject
{
public:
	/** The record type of the rows. */
	FName RowStructName;
	/** Each row's fields by name, as text. */
	TMap<FName, TMap<FName, FString>> Rows;

	TArray<FName> GetRowNames() const
	{
		TArray<FName> Names;
		for (const auto& [Name, Row] : Rows)
		{
			Names.push_back(Name);
		}
		return Names;
	}
	const TMap<FName, FString>* FindRow(const FName& RowName) const
	{
		const auto Found = Rows.find(RowName);
		return Found != Rows.end() ? &Found->second : nullptr;
	}
};
