// Generated from the game database schema by Schema/GameDB/generate.py; do not edit.

#include "GameDB/Generated/TestGameDB.h"

#include "GameDB/GameDBEnums.h"

#include <cstddef>

// The rows hold strings and vectors; their field offsets are still fixed, which is all the reader needs.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// Each descriptor names only what differs from the defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace
{
	constexpr FGameDBField NamesKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(GameDBTest::NamesRow, Name)},
	};
	constexpr FGameDBField NamesColumns[] = {
		{.Name = "Text", .Kind = EGameDBKind::String, .Column = "Text", .ColumnLength = 4, .Slot = 0, .Offset = offsetof(GameDBTest::NamesRow, Text)},
		{.Name = "Count", .Kind = EGameDBKind::Int32, .Column = "Count", .ColumnLength = 5, .Slot = 1, .Offset = offsetof(GameDBTest::NamesRow, Count)},
		{.Name = "NonNeg", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "NonNeg", .ColumnLength = 6, .Slot = 2, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GameDBTest::NamesRow, NonNeg)},
		{.Name = "Hour", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::Clamp, .Column = "Hour", .ColumnLength = 4, .Slot = 3, .IntLo = 0, .IntHi = 23, .Offset = offsetof(GameDBTest::NamesRow, Hour)},
		{.Name = "Year", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "Year", .ColumnLength = 4, .Slot = 4, .IntLo = 1800, .IntHi = 0, .Offset = offsetof(GameDBTest::NamesRow, Year)},
		{.Name = "Ratio", .Kind = EGameDBKind::Float, .Column = "Ratio", .ColumnLength = 5, .Slot = 5, .Offset = offsetof(GameDBTest::NamesRow, Ratio)},
		{.Name = "FNonNeg", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::NonNegative, .Column = "FNonNeg", .ColumnLength = 7, .Slot = 6, .FloatLo = 0.0f, .FloatHi = 0.0f, .Offset = offsetof(GameDBTest::NamesRow, FNonNeg)},
		{.Name = "FAtLeast", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::AtLeast, .Column = "FAtLeast", .ColumnLength = 8, .Slot = 7, .FloatLo = 0.1f, .FloatHi = 0.0f, .Offset = offsetof(GameDBTest::NamesRow, FAtLeast)},
		{.Name = "FClamp", .Kind = EGameDBKind::Float, .Rule = EGameDBRule::Clamp, .Column = "FClamp", .ColumnLength = 6, .Slot = 8, .FloatLo = 0.0f, .FloatHi = 1.0f, .Offset = offsetof(GameDBTest::NamesRow, FClamp)},
		{.Name = "bFlag", .Kind = EGameDBKind::Bool, .Column = "Flag", .ColumnLength = 4, .Slot = 9, .Offset = offsetof(GameDBTest::NamesRow, bFlag)},
		{.Name = "Month", .Kind = EGameDBKind::Enum, .Column = "Month", .ColumnLength = 5, .Slot = 10, .Enum = &GEMonthsNames, .Offset = offsetof(GameDBTest::NamesRow, Month)},
		{.Name = "Traits", .Kind = EGameDBKind::EnumList, .Column = "Traits", .ColumnLength = 6, .Slot = 11, .Enum = &GETraitsNames, .Offset = offsetof(GameDBTest::NamesRow, Traits)},
		{.Name = "Shape", .Kind = EGameDBKind::Shape, .Column = "Shape", .ColumnLength = 5, .Slot = 12, .Offset = offsetof(GameDBTest::NamesRow, Shape)},
	};
	constexpr FGameDBColumnName NamesColumnNames[] = {
		{"Text", 4},
		{"Count", 5},
		{"NonNeg", 6},
		{"Hour", 4},
		{"Year", 4},
		{"Ratio", 5},
		{"FNonNeg", 7},
		{"FAtLeast", 8},
		{"FClamp", 6},
		{"Flag", 4},
		{"Month", 5},
		{"Traits", 6},
		{"Shape", 5},
	};
	constexpr FGameDBSortKey NamesSort[] = {
		{offsetof(GameDBTest::NamesRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField NumbersKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GameDBTest::NumbersRow, Name)},
	};
	constexpr FGameDBField NumbersColumns[] = {
		{.Name = "Value", .Kind = EGameDBKind::Float, .Column = "Value", .ColumnLength = 5, .Slot = 0, .Offset = offsetof(GameDBTest::NumbersRow, Value)},
	};
	constexpr FGameDBColumnName NumbersColumnNames[] = {
		{"Value", 5},
	};
	constexpr FGameDBSortKey NumbersSort[] = {
		{offsetof(GameDBTest::NumbersRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField SignedKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Int32, .Offset = offsetof(GameDBTest::SignedRow, Name)},
	};
	constexpr FGameDBField SignedColumns[] = {
		{.Name = "Scale", .Kind = EGameDBKind::Float, .Column = "Scale", .ColumnLength = 5, .Slot = 0, .Offset = offsetof(GameDBTest::SignedRow, Scale)},
	};
	constexpr FGameDBColumnName SignedColumnNames[] = {
		{"Scale", 5},
	};
	constexpr FGameDBSortKey SignedSort[] = {
		{offsetof(GameDBTest::SignedRow, Name), EGameDBKind::Int32, EGameDBCompare::I32},
	};
	constexpr FGameDBField KindsKey[] = {
		{.Name = "Pace", .Kind = EGameDBKind::Enum, .Enum = &GEPaceTypesNames, .Offset = offsetof(GameDBTest::KindsRow, Pace)},
	};
	constexpr FGameDBField KindsColumns[] = {
		{.Name = "Label", .Kind = EGameDBKind::String, .Column = "Label", .ColumnLength = 5, .Slot = 0, .Offset = offsetof(GameDBTest::KindsRow, Label)},
	};
	constexpr FGameDBColumnName KindsColumnNames[] = {
		{"Label", 5},
	};
	constexpr FGameDBSortKey KindsSort[] = {
		{offsetof(GameDBTest::KindsRow, Pace), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField GlobalSingleColumns[] = {
		{.Name = "Value", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::NonNegative, .Column = "Value", .ColumnLength = 5, .Slot = 0, .IntLo = 0, .IntHi = 0, .Offset = offsetof(GameDBTest::GlobalSingleRow, Value)},
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Column = "Name", .ColumnLength = 4, .Slot = 1, .Target = 0, .Offset = offsetof(GameDBTest::GlobalSingleRow, Name)},
		{.Name = "Text", .Kind = EGameDBKind::String, .Column = "Text", .ColumnLength = 4, .Slot = 2, .Offset = offsetof(GameDBTest::GlobalSingleRow, Text)},
	};
	constexpr FGameDBColumnName GlobalSingleColumnNames[] = {
		{"Value", 5},
		{"Name", 4},
		{"Text", 4},
	};
	constexpr FGameDBField LinksKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::Ref, .Target = 0, .Offset = offsetof(GameDBTest::LinksRow, Name)},
	};
	constexpr FGameDBField LinksColumns[] = {
		{.Name = "Pace", .Kind = EGameDBKind::EnumRef, .Column = "Pace", .ColumnLength = 4, .Slot = 0, .Target = 3, .Offset = offsetof(GameDBTest::LinksRow, Pace)},
		{.Name = "Quality", .Kind = EGameDBKind::NumberRef, .Column = "Quality", .ColumnLength = 7, .Slot = 1, .Target = 2, .Offset = offsetof(GameDBTest::LinksRow, Quality)},
	};
	constexpr FGameDBColumnName LinksColumnNames[] = {
		{"Pace", 4},
		{"Quality", 7},
	};
	constexpr FGameDBSortKey LinksSort[] = {
		{offsetof(GameDBTest::LinksRow, Name), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField PairsKey[] = {
		{.Name = "Left", .Kind = EGameDBKind::Ref, .Target = 0, .Offset = offsetof(GameDBTest::PairsRow, Left)},
		{.Name = "Right", .Kind = EGameDBKind::Ref, .Target = 0, .Offset = offsetof(GameDBTest::PairsRow, Right)},
	};
	constexpr FGameDBSortKey PairsSort[] = {
		{offsetof(GameDBTest::PairsRow, Left), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(GameDBTest::PairsRow, Right), EGameDBKind::Int32, EGameDBCompare::U32},
	};
	constexpr FGameDBField CombosKey[] = {
		{.Name = "Label", .Kind = EGameDBKind::String, .Offset = offsetof(GameDBTest::CombosRow, Label)},
		{.Name = "Level", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .IntLo = 1, .IntHi = 0, .Offset = offsetof(GameDBTest::CombosRow, Level)},
		{.Name = "Month", .Kind = EGameDBKind::Enum, .Enum = &GEMonthsNames, .Offset = offsetof(GameDBTest::CombosRow, Month)},
		{.Name = "Owner", .Kind = EGameDBKind::Ref, .Target = 0, .Offset = offsetof(GameDBTest::CombosRow, Owner)},
		{.Name = "bPositive", .Kind = EGameDBKind::Bool, .Offset = offsetof(GameDBTest::CombosRow, bPositive)},
	};
	constexpr FGameDBField CombosColumns[] = {
		{.Name = "Variant", .Kind = EGameDBKind::VisualVariant, .Column = "Variant_Name", .ColumnLength = 12, .Column2 = "Variant_Visual", .Column2Length = 14, .Slot = 0, .Slot2 = 1, .Target = 6, .Offset = offsetof(GameDBTest::CombosRow, Variant)},
	};
	constexpr FGameDBColumnName CombosColumnNames[] = {
		{"Variant_Name", 12},
		{"Variant_Visual", 14},
	};
	constexpr FGameDBSortKey CombosSort[] = {
		{offsetof(GameDBTest::CombosRow, Label), EGameDBKind::String, EGameDBCompare::Bytes},
		{offsetof(GameDBTest::CombosRow, Level), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(GameDBTest::CombosRow, Month), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(GameDBTest::CombosRow, Owner), EGameDBKind::Int32, EGameDBCompare::U32},
		{offsetof(GameDBTest::CombosRow, bPositive), EGameDBKind::Bool, EGameDBCompare::U32},
	};
	constexpr FGameDBField ChainKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(GameDBTest::ChainRow, Name)},
	};
	constexpr FGameDBField ChainColumns[] = {
		{.Name = "Order", .Kind = EGameDBKind::Int32, .Column = "Order", .ColumnLength = 5, .Slot = 0, .Offset = offsetof(GameDBTest::ChainRow, Order)},
	};
	constexpr FGameDBColumnName ChainColumnNames[] = {
		{"Order", 5},
	};
	constexpr FGameDBField ChainDeferred[] = {
		{.Name = "Next", .Kind = EGameDBKind::Ref, .bDeferred = true, .Column = "Next", .ColumnLength = 4, .Target = 8, .Offset = offsetof(GameDBTest::ChainRow, Next)},
	};
	constexpr FGameDBSortKey ChainSort[] = {
		{offsetof(GameDBTest::ChainRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField ForwardKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(GameDBTest::ForwardRow, Name)},
	};
	constexpr FGameDBField ForwardColumns[] = {
		{.Name = "Cost", .Kind = EGameDBKind::Int32, .Rule = EGameDBRule::AtLeast, .Column = "Cost", .ColumnLength = 4, .Slot = 0, .IntLo = 1, .IntHi = 0, .Offset = offsetof(GameDBTest::ForwardRow, Cost)},
	};
	constexpr FGameDBColumnName ForwardColumnNames[] = {
		{"Cost", 4},
	};
	constexpr FGameDBField ForwardDeferred[] = {
		{.Name = "Unlock", .Kind = EGameDBKind::Ref, .bDeferred = true, .Column = "Unlock", .ColumnLength = 6, .Target = 10, .Offset = offsetof(GameDBTest::ForwardRow, Unlock)},
	};
	constexpr FGameDBSortKey ForwardSort[] = {
		{offsetof(GameDBTest::ForwardRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};
	constexpr FGameDBField LaterKey[] = {
		{.Name = "Name", .Kind = EGameDBKind::String, .Offset = offsetof(GameDBTest::LaterRow, Name)},
	};
	constexpr FGameDBSortKey LaterSort[] = {
		{offsetof(GameDBTest::LaterRow, Name), EGameDBKind::String, EGameDBCompare::Bytes},
	};

	constexpr FGameDBTableDesc Tables[] = {
		{.Name = "Names", .NameLength = 5, .Index = 0, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = NamesKey, .KeyPartCount = 1, .Columns = NamesColumns, .ColumnCount = 13, .ColumnNames = NamesColumnNames, .ColumnNameCount = 13, .Sort = NamesSort, .SortCount = 1, .RowSize = sizeof(GameDBTest::NamesRow), .Ops = TGameDBVectorOps<GameDBTest::FTestGameDB, GameDBTest::NamesRow, &GameDBTest::FTestGameDB::Names>::Ops},
		{.Name = "Numbers", .NameLength = 7, .Index = 1, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = NumbersKey, .KeyPartCount = 1, .Columns = NumbersColumns, .ColumnCount = 1, .ColumnNames = NumbersColumnNames, .ColumnNameCount = 1, .Sort = NumbersSort, .SortCount = 1, .RowSize = sizeof(GameDBTest::NumbersRow), .Ops = TGameDBVectorOps<GameDBTest::FTestGameDB, GameDBTest::NumbersRow, &GameDBTest::FTestGameDB::Numbers>::Ops},
		{.Name = "Signed", .NameLength = 6, .Index = 2, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Number, .KeyParts = SignedKey, .KeyPartCount = 1, .Columns = SignedColumns, .ColumnCount = 1, .ColumnNames = SignedColumnNames, .ColumnNameCount = 1, .Sort = SignedSort, .SortCount = 1, .RowSize = sizeof(GameDBTest::SignedRow), .Ops = TGameDBVectorOps<GameDBTest::FTestGameDB, GameDBTest::SignedRow, &GameDBTest::FTestGameDB::Signed>::Ops},
		{.Name = "Kinds", .NameLength = 5, .Index = 3, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Enum, .KeyParts = KindsKey, .KeyPartCount = 1, .Columns = KindsColumns, .ColumnCount = 1, .ColumnNames = KindsColumnNames, .ColumnNameCount = 1, .Sort = KindsSort, .SortCount = 1, .RowSize = sizeof(GameDBTest::KindsRow), .Ops = TGameDBVectorOps<GameDBTest::FTestGameDB, GameDBTest::KindsRow, &GameDBTest::FTestGameDB::Kinds>::Ops},
		{.Name = "GlobalSingle", .NameLength = 12, .Index = 4, .bSingle = true, .bDeclared = true, .bActive = true, .Columns = GlobalSingleColumns, .ColumnCount = 3, .ColumnNames = GlobalSingleColumnNames, .ColumnNameCount = 3, .RowSize = sizeof(GameDBTest::GlobalSingleRow), .Ops = TGameDBSingleOps<GameDBTest::FTestGameDB, GameDBTest::GlobalSingleRow, &GameDBTest::FTestGameDB::GlobalSingle>::Ops},
		{.Name = "Links", .NameLength = 5, .Index = 5, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Row, .KeyParts = LinksKey, .KeyPartCount = 1, .Columns = LinksColumns, .ColumnCount = 2, .ColumnNames = LinksColumnNames, .ColumnNameCount = 2, .Sort = LinksSort, .SortCount = 1, .RowSize = sizeof(GameDBTest::LinksRow), .Ops = TGameDBVectorOps<GameDBTest::FTestGameDB, GameDBTest::LinksRow, &GameDBTest::FTestGameDB::Links>::Ops},
		{.Name = "Pairs", .NameLength = 5, .Index = 6, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = PairsKey, .KeyPartCount = 2, .Sort = PairsSort, .SortCount = 2, .RowSize = sizeof(GameDBTest::PairsRow), .Ops = TGameDBVectorOps<GameDBTest::FTestGameDB, GameDBTest::PairsRow, &GameDBTest::FTestGameDB::Pairs>::Ops},
		{.Name = "Combos", .NameLength = 6, .Index = 7, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::Composite, .KeyParts = CombosKey, .KeyPartCount = 5, .Columns = CombosColumns, .ColumnCount = 1, .ColumnNames = CombosColumnNames, .ColumnNameCount = 2, .Sort = CombosSort, .SortCount = 5, .RowSize = sizeof(GameDBTest::CombosRow), .Ops = TGameDBVectorOps<GameDBTest::FTestGameDB, GameDBTest::CombosRow, &GameDBTest::FTestGameDB::Combos>::Ops},
		{.Name = "Chain", .NameLength = 5, .Index = 8, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ChainKey, .KeyPartCount = 1, .Columns = ChainColumns, .ColumnCount = 1, .Deferred = ChainDeferred, .DeferredCount = 1, .ColumnNames = ChainColumnNames, .ColumnNameCount = 1, .Sort = ChainSort, .SortCount = 1, .RowSize = sizeof(GameDBTest::ChainRow), .Ops = TGameDBVectorOps<GameDBTest::FTestGameDB, GameDBTest::ChainRow, &GameDBTest::FTestGameDB::Chain>::Ops},
		{.Name = "Forward", .NameLength = 7, .Index = 9, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = ForwardKey, .KeyPartCount = 1, .Columns = ForwardColumns, .ColumnCount = 1, .Deferred = ForwardDeferred, .DeferredCount = 1, .ColumnNames = ForwardColumnNames, .ColumnNameCount = 1, .Sort = ForwardSort, .SortCount = 1, .RowSize = sizeof(GameDBTest::ForwardRow), .Ops = TGameDBVectorOps<GameDBTest::FTestGameDB, GameDBTest::ForwardRow, &GameDBTest::FTestGameDB::Forward>::Ops},
		{.Name = "Later", .NameLength = 5, .Index = 10, .bDeclared = true, .bActive = true, .KeyKind = EGameDBKeyKind::String, .KeyParts = LaterKey, .KeyPartCount = 1, .Sort = LaterSort, .SortCount = 1, .RowSize = sizeof(GameDBTest::LaterRow), .Ops = TGameDBVectorOps<GameDBTest::FTestGameDB, GameDBTest::LaterRow, &GameDBTest::FTestGameDB::Later>::Ops},
	};
}

const FGameDBCatalogue& GameDBTest::GetTestCatalogue()
{
	static constexpr FGameDBCatalogue Catalogue = {"FTestGameDB", Tables, 11, -1, -1, -1};
	return Catalogue;
}
