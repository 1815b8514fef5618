// Generated from the game database schema by Schema/GameDB/generate.py; do not edit.
#pragma once

// The reader's own test tables.

#include "GameDB/GameDBSchema.h"
#include "Core/CoreTypes.h"
#include "GameDB/InventoryGrid.h"

#include <string>
#include <vector>

namespace GameDBTest
{
	// Every table of the catalogue, in load order.
	enum class EGameDBTable : int16
	{
		Names,
		Numbers,
		Signed,
		Kinds,
		GlobalSingle,
		Links,
		Pairs,
		Combos,
		Chain,
		Forward,
		Later,
		Count
	};

	// "Names": string key; sorted by Name (byte order).
	struct NamesRow
	{
		std::string Name; // key
		std::string Text; // "Text"
		int32 Count = 0; // "Count"
		int32 NonNeg = 0; // "NonNeg"; values below 0 are stored as 0
		int32 Hour = 0; // "Hour"; clamped to 0..23
		int32 Year = 1800; // "Year"; stored as at least 1800
		float Ratio = 0.0f; // "Ratio"
		float FNonNeg = 0.0f; // "FNonNeg"; values below 0 are stored as 0
		float FAtLeast = 0.0f; // "FAtLeast"; stored as at least 0.1
		float FClamp = 0.0f; // "FClamp"; clamped to 0..1
		bool bFlag = false; // "Flag"; true when 1 or more
		int32 Month = 0; // "Month"; EMonths
		std::vector<int32> Traits; // "Traits"; list of ETraits
		FInventoryGrid Shape; // "Shape"
	};

	// "Numbers": number key (values below 0 are stored as 0); sorted by Name (unsigned).
	struct NumbersRow
	{
		int32 Name = 0; // key; values below 0 are stored as 0
		float Value = 0.0f; // "Value"
	};

	// "Signed": number key (stored as read); sorted by Name (signed).
	struct SignedRow
	{
		int32 Name = 0; // key
		float Scale = 0.0f; // "Scale"
	};

	// "Kinds": enum key; sorted by Pace (unsigned).
	struct KindsRow
	{
		int32 Pace = 0; // key; EPaceTypes
		std::string Label; // "Label"
	};

	// "GlobalSingle": single row.
	struct GlobalSingleRow
	{
		int32 Value = 5; // "Value"; values below 0 are stored as 0
		int32 Name = 0; // "Name"; row of "Names"
		std::string Text; // "Text"
	};

	// "Links": row key of "Names"; sorted by Name (unsigned).
	struct LinksRow
	{
		int32 Pace = 0; // "Pace"; row of "Kinds" by its enum name
		int32 Name = 0; // key; row of "Names"
		int32 Quality = 0; // "Quality"; row of "Signed" by its number key
	};

	// "Pairs": composite key: row of "Names", row of "Names"; sorted by Left (unsigned), then Right (unsigned).
	struct PairsRow
	{
		int32 Left = 0; // key part 1; row of "Names"
		int32 Right = 0; // key part 2; row of "Names"
	};

	// "Combos": composite key: string, number (stored as at least 1), enum, row of "Names", number (stored as a bool, true when 1 or more); sorted by Label (byte order), then Level (unsigned), then Month (unsigned), then Owner (unsigned), then bPositive (unsigned).
	struct CombosRow
	{
		std::string Label; // key part 1
		int32 Level = 0; // key part 2; stored as at least 1
		int32 Month = 0; // key part 3; EMonths
		int32 Owner = 0; // key part 4; row of "Names"
		bool bPositive = false; // key part 5; true when 1 or more
		int32 Variant = 0; // "Variant_Name" with "Variant_Visual"; row of "Pairs"
	};

	// "Chain": string key; sorted by Name (byte order).
	struct ChainRow
	{
		std::string Name; // key
		int32 Order = 0; // "Order"
		int32 Next = 0; // "Next"; row of "Chain"; resolved after every table
	};

	// "Forward": string key; sorted by Name (byte order).
	struct ForwardRow
	{
		std::string Name; // key
		int32 Cost = 0; // "Cost"; stored as at least 1
		int32 Unlock = 0; // "Unlock"; row of "Later"; resolved after every table
	};

	// "Later": string key; sorted by Name (byte order).
	struct LaterRow
	{
		std::string Name; // key
	};

	struct FTestGameDB
	{
		std::vector<NamesRow> Names;
		std::vector<NumbersRow> Numbers;
		std::vector<SignedRow> Signed;
		std::vector<KindsRow> Kinds;
		GlobalSingleRow GlobalSingle;
		std::vector<LinksRow> Links;
		std::vector<PairsRow> Pairs;
		std::vector<CombosRow> Combos;
		std::vector<ChainRow> Chain;
		std::vector<ForwardRow> Forward;
		std::vector<LaterRow> Later;
	};

	const FGameDBCatalogue& GetTestCatalogue();
} // namespace GameDBTest
