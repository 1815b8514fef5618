// The step-tracker database loader: one load context reads the six tables through the column lists of
// StepTrackerTables.inc. A cell the row object lacks comes from the row's key, split at unescaped '#'. References
// to a table not read yet wait in a pending key table until that table's keys are known; the row vectors reserve
// room for all their rows first, so the waiting field addresses stay valid.

#include "StepTracker/StepTrackerDB.h"

#include "GameDB/GameDBParse.h"

#include <rapidjson/document.h>
#include <rapidjson/error/error.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace
{
	enum class EStepTrackerTable : uint8
	{
#define TREKWOOD_ST_TABLE_ORDINAL(Table, RowType, Id, Suffix) Table,
		TREKWOOD_ST_TABLES(TREKWOOD_ST_TABLE_ORDINAL)
#undef TREKWOOD_ST_TABLE_ORDINAL
		Count
	};

	template <typename T>
	struct TStepTrackerTableOf;
#define TREKWOOD_ST_TABLE_OF(Table, RowType, Id, Suffix)                                                               \
	template <>                                                                                                        \
	struct TStepTrackerTableOf<Id>                                                                                     \
	{                                                                                                                  \
		[[maybe_unused]] static constexpr EStepTrackerTable Value = EStepTrackerTable::Table;                          \
	};                                                                                                                 \
	template <>                                                                                                        \
	struct TStepTrackerTableOf<RowType>                                                                                \
	{                                                                                                                  \
		[[maybe_unused]] static constexpr EStepTrackerTable Value = EStepTrackerTable::Table;                          \
	};
	TREKWOOD_ST_TABLES(TREKWOOD_ST_TABLE_OF)
#undef TREKWOOD_ST_TABLE_OF

	template <typename T>
	concept StepTrackerId = requires(T Id) {
		{ Id.Index } -> std::convertible_to<int32>;
		TStepTrackerTableOf<T>::Value;
	};
	template <typename T>
	concept StepTrackerEnum = requires(T Value, std::string_view Text) {
		{ ParseEnumerator(Text, Value) } -> std::same_as<bool>;
		{ EnumName(Value) } -> std::same_as<const char*>;
	};

	constexpr std::string_view KeyOrderMember = "##\\KeyOrder\\##";

	template <size_t Count>
	constexpr bool AllDistinct(const std::string_view (&Names)[Count])
	{
		for (size_t First = 0; First < Count; ++First)
		{
			for (size_t Second = First + 1; Second < Count; ++Second)
			{
				if (Names[First] == Names[Second])
				{
					return false;
				}
			}
		}
		return true;
	}

	// The column names of each table, in loading order; a column's place in its list is its index in the row.
#define TREKWOOD_ST_COLUMN_NAME(Type, Column) std::string_view(#Column),
#define TREKWOOD_ST_COLUMN_NAMES(Table, RowType, Id, Suffix)                                                           \
	std::span<const std::string_view> ColumnNamesOf(const RowType*)                                                    \
	{                                                                                                                  \
		static constexpr std::string_view Names[] = {TREKWOOD_ST_COLUMNS_##Table(TREKWOOD_ST_COLUMN_NAME)};            \
		static_assert(AllDistinct(Names), "a column is listed twice");                                                 \
		return Names;                                                                                                  \
	}
	TREKWOOD_ST_TABLES(TREKWOOD_ST_COLUMN_NAMES)
#undef TREKWOOD_ST_COLUMN_NAMES
#undef TREKWOOD_ST_COLUMN_NAME

	constexpr size_t MaxStepTrackerColumns = 16;
#define TREKWOOD_ST_COUNT_COLUMN(Type, Column) +1
#define TREKWOOD_ST_CHECK_COLUMNS(Table, RowType, Id, Suffix)                                                          \
	static_assert(0 TREKWOOD_ST_COLUMNS_##Table(TREKWOOD_ST_COUNT_COLUMN) <= MaxStepTrackerColumns);
	TREKWOOD_ST_TABLES(TREKWOOD_ST_CHECK_COLUMNS)
#undef TREKWOOD_ST_CHECK_COLUMNS
#undef TREKWOOD_ST_COUNT_COLUMN

	// RapidJSON's parse error codes by name, in code order.
	const char* ParseErrorName(rapidjson::ParseErrorCode Code)
	{
		static constexpr const char* Names[] = {"None",
		                                        "DocumentEmpty",
		                                        "DocumentRootNotSingular",
		                                        "ValueInvalid",
		                                        "ObjectMissName",
		                                        "ObjectMissColon",
		                                        "ObjectMissCommaOrCurlyBracket",
		                                        "ArrayMissCommaOrSquareBracket",
		                                        "StringUnicodeEscapeInvalidHex",
		                                        "StringUnicodeSurrogateInvalid",
		                                        "StringEscapeInvalid",
		                                        "StringMissQuotationMark",
		                                        "StringInvalidEncoding",
		                                        "NumberTooBig",
		                                        "NumberMissFraction",
		                                        "NumberMissExponent",
		                                        "Termination",
		                                        "UnspecificSyntaxError"};
		const size_t Index = static_cast<size_t>(Code);
		return Index < std::size(Names) ? Names[Index] : "Unknown error code";
	}

	// Bytes of a well-formed UTF-8 sequence at Text[0], or 0.
	size_t Utf8SequenceLength(const unsigned char* Text, size_t Remaining)
	{
		const unsigned char Lead = Text[0];
		size_t Length = 0;
		uint32 CodePoint = 0;
		if (Lead < 0x80)
		{
			return 1;
		}
		if (Lead >= 0xC2 && Lead <= 0xDF)
		{
			Length = 2;
			CodePoint = Lead & 0x1Fu;
		}
		else if (Lead >= 0xE0 && Lead <= 0xEF)
		{
			Length = 3;
			CodePoint = Lead & 0x0Fu;
		}
		else if (Lead >= 0xF0 && Lead <= 0xF4)
		{
			Length = 4;
			CodePoint = Lead & 0x07u;
		}
		else
		{
			return 0;
		}
		if (Remaining < Length)
		{
			return 0;
		}
		for (size_t Index = 1; Index < Length; ++Index)
		{
			if ((Text[Index] & 0xC0u) != 0x80u)
			{
				return 0;
			}
			CodePoint = (CodePoint << 6) | (Text[Index] & 0x3Fu);
		}
		const bool bOverlong = (Length == 3 && CodePoint < 0x800) || (Length == 4 && CodePoint < 0x10000);
		const bool bSurrogate = CodePoint >= 0xD800 && CodePoint <= 0xDFFF;
		return bOverlong || bSurrogate || CodePoint > 0x10FFFF ? 0 : Length;
	}

	uint64 Load64(const char* Bytes)
	{
		uint64 Word;
		std::memcpy(&Word, Bytes, 8);
		return Word;
	}

	uint32 Load32(const char* Bytes)
	{
		uint32 Word;
		std::memcpy(&Word, Bytes, 4);
		return Word;
	}

	bool IsAscii(std::string_view Text)
	{
		// Eight bytes at a time: the texts are mostly short ASCII names.
		size_t Index = 0;
		uint64 Bits = 0;
		for (; Index + 8 <= Text.size(); Index += 8)
		{
			Bits |= Load64(Text.data() + Index);
		}
		for (; Index < Text.size(); ++Index)
		{
			Bits |= static_cast<unsigned char>(Text[Index]);
		}
		return (Bits & 0x8080808080808080ull) == 0;
	}

	// Text keeps its UTF-8; a byte that starts no well-formed sequence becomes '?', so the string is valid UTF-8.
	FString ToStoredString(std::string_view Text)
	{
		if (IsAscii(Text))
		{
			return FString(Text);
		}
		std::string Out;
		Out.reserve(Text.size());
		const auto* Bytes = reinterpret_cast<const unsigned char*>(Text.data());
		for (size_t Index = 0; Index < Text.size();)
		{
			const size_t Length = Utf8SequenceLength(Bytes + Index, Text.size() - Index);
			if (Length == 0)
			{
				Out.push_back('?');
				++Index;
				continue;
			}
			Out.append(Text.data() + Index, Length);
			Index += Length;
		}
		return FString(std::move(Out));
	}

	// Equal texts, compared in line: names and keys are short, where a call to memcmp costs more than the compare.
	// Reads stay inside both texts (the last word overlaps the one before it).
	[[gnu::always_inline]] inline bool SameText(std::string_view A, std::string_view B)
	{
		const size_t Size = A.size();
		if (Size != B.size())
		{
			return false;
		}
		const char* const Left = A.data();
		const char* const Right = B.data();
		if (Size >= 8)
		{
			for (size_t Offset = 0; Offset + 8 < Size; Offset += 8)
			{
				if (Load64(Left + Offset) != Load64(Right + Offset))
				{
					return false;
				}
			}
			return Load64(Left + Size - 8) == Load64(Right + Size - 8);
		}
		if (Size >= 4)
		{
			return Load32(Left) == Load32(Right) && Load32(Left + Size - 4) == Load32(Right + Size - 4);
		}
		for (size_t Offset = 0; Offset < Size; ++Offset)
		{
			if (Left[Offset] != Right[Offset])
			{
				return false;
			}
		}
		return true;
	}

	// Eight bytes at a time (the last word overlapping the one before it); the high bits of the product, which pick
	// the slot, depend on every byte and on the size.
	uint64 KeyHash(std::string_view Key)
	{
		constexpr uint64 Multiplier = 0x9E3779B97F4A7C15ull;
		const size_t Size = Key.size();
		uint64 Hash = (Size + 1) * Multiplier;
		if (Size >= 8)
		{
			for (size_t Offset = 0; Offset + 8 < Size; Offset += 8)
			{
				Hash = ((Hash ^ Load64(Key.data() + Offset)) * Multiplier) ^ (Hash >> 31);
			}
			return (Hash ^ Load64(Key.data() + Size - 8)) * Multiplier;
		}
		uint64 Tail = 0;
		for (size_t Offset = 0; Offset < Size; ++Offset)
		{
			Tail |= uint64(static_cast<unsigned char>(Key[Offset])) << (8 * Offset);
		}
		return (Hash ^ Tail) * Multiplier;
	}

	std::string_view ViewOf(const rapidjson::Value& Value)
	{
		return std::string_view(Value.GetString(), Value.GetStringLength());
	}

	class DBStepTrackerKeyTable
	{
	public:
		virtual ~DBStepTrackerKeyTable() = default;
		// Key may be gone once Resolve returns.
		virtual void Resolve(std::string_view Key, int32* Field) = 0;
		// Key lives as long as the document does.
		virtual void ResolveLasting(std::string_view Key, int32* Field) { Resolve(Key, Field); }
		virtual void ResolveAll(std::string_view Key, const std::vector<int32*>& Fields) = 0;
		virtual void HandOver(DBStepTrackerKeyTable& Other) = 0;
	};

	// The keys of a table that has been read; they point into the document. One open-addressed array sized for
	// every row up front (at most half full), so adding a row allocates nothing.
	class DBStepTrackerRowKeys final : public DBStepTrackerKeyTable
	{
	public:
		void Reserve(size_t Count)
		{
			Shift = 60;
			while ((size_t(1) << (64 - Shift)) < Count * 2)
			{
				--Shift;
			}
			Slots.assign(size_t(1) << (64 - Shift), FSlot());
		}
		// A repeated key takes the later row. Reserve has made room for this row.
		void Add(std::string_view Key, int32 RowIndex)
		{
			FSlot& Slot = Slots[Find(Key)];
			Slot.Key = Key.data();
			Slot.Size = static_cast<uint32>(Key.size());
			Slot.Row = RowIndex;
		}
		void Resolve(std::string_view Key, int32* Field) override
		{
			const FSlot& Slot = Slots[Find(Key)];
			*Field = Slot.Row < 0 ? 0 : Slot.Row;
		}
		void ResolveAll(std::string_view Key, const std::vector<int32*>& Fields) override
		{
			for (int32* Field : Fields)
			{
				Resolve(Key, Field);
			}
		}
		void HandOver(DBStepTrackerKeyTable&) override {}

	private:
		// Sixteen bytes, so a table of thousands of rows stays a small block of the heap.
		struct FSlot
		{
			const char* Key = nullptr;
			uint32 Size = 0;
			// Negative: the slot is free.
			int32 Row = -1;
		};

		// The slot holding Key, or the free slot where it would go. Keys are strings of the document, so their
		// sizes fit in 32 bits.
		size_t Find(std::string_view Key) const
		{
			const size_t Mask = Slots.size() - 1;
			for (size_t Index = static_cast<size_t>(KeyHash(Key) >> Shift);; Index = (Index + 1) & Mask)
			{
				const FSlot& Slot = Slots[Index];
				if (Slot.Row < 0 || SameText(std::string_view(Slot.Key, Slot.Size), Key))
				{
					return Index;
				}
			}
		}

		std::vector<FSlot> Slots;
		unsigned Shift = 60;
	};

	// The fields waiting for the keys of a table not read yet, in the order they asked; each is settled once.
	class DBStepTrackerPendingKeys final : public DBStepTrackerKeyTable
	{
	public:
		void Resolve(std::string_view Key, int32* Field) override
		{
			Owned.emplace_back(Key);
			Waiting.emplace_back(Owned.back(), Field);
		}
		void ResolveLasting(std::string_view Key, int32* Field) override { Waiting.emplace_back(Key, Field); }
		void ResolveAll(std::string_view Key, const std::vector<int32*>& Fields) override
		{
			for (int32* Field : Fields)
			{
				Resolve(Key, Field);
			}
		}
		void HandOver(DBStepTrackerKeyTable& Other) override
		{
			for (const auto& [Key, Field] : Waiting)
			{
				Other.Resolve(Key, Field);
			}
		}

	private:
		std::vector<std::pair<std::string_view, int32*>> Waiting;
		// The keys that did not come from the document (parts of row keys); a deque, so that none moves.
		std::deque<std::string> Owned;
	};

	class DBStepTrackerLoadContext
	{
	public:
		explicit DBStepTrackerLoadContext(const rapidjson::Value& InRoot)
		    : Root(&InRoot)
		    , Texts(TextTable())
		{
		}

		TArray<FString> Messages;

		bool IsStopped() const { return bFailed || !Messages.empty(); }

		template <typename RowType>
		void LoadDataTable(std::string_view TableName, TArray<RowType>& Rows);

		// Index: the column's place in the table's list.
		template <typename FieldType>
		void Load(size_t Index, std::string_view Column, FieldType& Field)
		{
			if (IsStopped())
			{
				return;
			}
			if (!CurrentRow)
			{
				Record("Tried to call 'DBStepTrackerLoadContext::Load()' outside of loading a data table");
				bFailed = true;
				return;
			}
			if (Cells[Index])
			{
				FromCell(*Cells[Index], Field);
				return;
			}
			if (!KeyOrder)
			{
				Record("Couldn't find the data for variable named '" + FString(Column) + "'");
				return;
			}
			size_t Part = std::max<size_t>(10000, KeyOrder->Size());
			for (rapidjson::SizeType Name = 0; Name < KeyOrder->Size(); ++Name)
			{
				const rapidjson::Value& Entry = (*KeyOrder)[Name];
				if (Entry.IsString() && SameText(ViewOf(Entry), Column))
				{
					Part = Name;
					break;
				}
			}
			bool bFound = false;
			const std::string_view Value = GetKeyValue(Part, bFound);
			if (bFound)
			{
				FromKeyPart(Value, Field);
			}
		}

	private:
		// One name for every text: making it is a name-table lookup.
		static const FName& TextTable()
		{
			static const FName Table(StepTrackerStringTable);
			return Table;
		}

		void Record(FString Message) { Messages.push_back(std::move(Message)); }

		// The column named Name in the table's list, trying Guess first (rows mostly list their cells in column
		// order); past the list when it is none.
		size_t FindColumn(std::string_view Name, size_t Guess) const
		{
			if (Guess < Columns.size() && SameText(Name, Columns[Guess]))
			{
				return Guess;
			}
			for (size_t Index = 0; Index < Columns.size(); ++Index)
			{
				if (SameText(Name, Columns[Index]))
				{
					return Index;
				}
			}
			return Columns.size();
		}

		// The current row's first cell of each column, found in one walk over its members.
		void FindCells()
		{
			for (size_t Index = 0; Index < Columns.size(); ++Index)
			{
				Cells[Index] = nullptr;
			}
			size_t Guess = 0;
			for (auto Member = CurrentRow->value.MemberBegin(); Member != CurrentRow->value.MemberEnd(); ++Member)
			{
				const size_t Index = FindColumn(ViewOf(Member->name), Guess);
				if (Index < Columns.size())
				{
					Guess = Index + 1;
					if (!Cells[Index])
					{
						Cells[Index] = &Member->value;
					}
				}
			}
		}

		// The text of one part of the current row's key; bFound false (with a message) when there is none. The view
		// is into the key, or into KeyPart when the part has escapes; it lasts until the next call.
		std::string_view GetKeyValue(size_t PartIndex, bool& bFound)
		{
			bFound = false;
			const std::string_view Key = ViewOf(CurrentRow->name);
			static const char* const EndMessage =
			    "Unexpected end of string, there should be another character after a '\\'";
			size_t Position = 0;
			for (size_t Skipped = 0; Skipped < PartIndex; ++Position)
			{
				if (Position >= Key.size())
				{
					Record("Couldn't find value for key index " + FString::FromInt(static_cast<int64>(PartIndex)));
					return {};
				}
				if (Key[Position] == '\\')
				{
					if (Position + 1 >= Key.size())
					{
						Record(EndMessage);
						return {};
					}
					++Position;
				}
				else if (Key[Position] == '#')
				{
					++Skipped;
				}
			}
			// The part runs to the next unescaped '#'. Without a '\\' in it, it is a view of the key.
			const size_t Start = Position;
			size_t End = Position;
			while (End < Key.size() && Key[End] != '#' && Key[End] != '\\')
			{
				++End;
			}
			if (End == Key.size() || Key[End] == '#')
			{
				bFound = true;
				return Key.substr(Start, End - Start);
			}
			// Each '\\' takes the next byte as it is; the bytes up to the next '#' or '\\' go with it.
			KeyPart.assign(Key.data() + Start, End - Start);
			for (Position = End; Position < Key.size() && Key[Position] != '#';)
			{
				if (Position + 1 >= Key.size())
				{
					Record(EndMessage);
					return {};
				}
				const size_t Run = Position + 1;
				Position = Run + 1;
				while (Position < Key.size() && Key[Position] != '#' && Key[Position] != '\\')
				{
					++Position;
				}
				KeyPart.append(Key.data() + Run, Position - Run);
			}
			bFound = true;
			return KeyPart;
		}

		// Parses a key part as a JSON text of its own; null (with a message) when it is not one.
		const rapidjson::Value* ParseKeyPart(std::string_view Part)
		{
			KeyPartDocument = std::make_unique<rapidjson::Document>();
			KeyPartDocument->Parse<rapidjson::kParseIterativeFlag>(Part.data(), Part.size());
			if (KeyPartDocument->HasParseError())
			{
				Record("Couldn't parse key value '" + ToStoredString(Part) +
				       "' due to: " + ParseErrorName(KeyPartDocument->GetParseError()));
				return nullptr;
			}
			return KeyPartDocument.get();
		}

		void FromCell(const rapidjson::Value& Cell, FString& Field)
		{
			if (!Cell.IsString())
			{
				Record("Expected string, recieved ");
				Field = FString();
				return;
			}
			StoreString(ViewOf(Cell), Field);
		}
		// Field = ToStoredString(Text), written in place when Text is ASCII.
		static void StoreString(std::string_view Text, FString& Field)
		{
			if (IsAscii(Text))
			{
				Field.GetStdString().assign(Text.data(), Text.size());
				return;
			}
			Field = ToStoredString(Text);
		}
		void FromKeyPart(std::string_view Part, FString& Field) { StoreString(Part, Field); }

		void FromCell(const rapidjson::Value& Cell, int32& Field)
		{
			if (!Cell.IsInt())
			{
				Record("Expected an integer within 32 bits, written without a fraction or an exponent");
				return;
			}
			Field = Cell.GetInt();
		}
		void FromCell(const rapidjson::Value& Cell, FMiles& Field)
		{
			if (!Cell.IsNumber())
			{
				Record("Expected float, recieved ");
				return;
			}
			// Beyond float's range the distance is infinite rather than undefined.
			const double Value = Cell.GetDouble();
			Field.Value = std::fabs(Value) > std::numeric_limits<float>::max()
			                  ? std::copysign(std::numeric_limits<float>::infinity(), Value)
			                  : static_cast<float>(Value);
		}
		template <typename NumberType>
		    requires(std::is_same_v<NumberType, int32> || std::is_same_v<NumberType, FMiles>)
		void FromKeyPart(std::string_view Part, NumberType& Field)
		{
			if (const rapidjson::Value* Value = ParseKeyPart(Part))
			{
				FromCell(*Value, Field);
			}
		}

		void FromCell(const rapidjson::Value& Cell, FText& Field)
		{
			if (!Cell.IsString())
			{
				Record("Expected string, recieved ");
				return;
			}
			FromKeyPart(ViewOf(Cell), Field);
		}
		void FromKeyPart(std::string_view Part, FText& Field)
		{
			Field = IsAscii(Part) ? Texts.Make(Part) : Texts.Make(ToStoredString(Part).View());
		}

		template <StepTrackerEnum EnumType>
		void FromCell(const rapidjson::Value& Cell, EnumType& Field)
		{
			if (!Cell.IsString())
			{
				Record("Expected string, recieved ");
				ParseEnum(std::string_view(), Field);
				return;
			}
			ParseEnum(ViewOf(Cell), Field);
		}
		template <StepTrackerEnum EnumType>
		void FromKeyPart(std::string_view Part, EnumType& Field)
		{
			ParseEnum(Part, Field);
		}
		template <StepTrackerEnum EnumType>
		void ParseEnum(std::string_view Text, EnumType& Field)
		{
			if (!ParseEnumerator(Text, Field))
			{
				Record("'" + ToStoredString(Text) + "' is not a valid '" + EnumName(Field) + "' value");
			}
		}

		template <StepTrackerId IdType>
		void FromCell(const rapidjson::Value& Cell, IdType& Field)
		{
			if (!Cell.IsString())
			{
				Record("Expected string, recieved ");
				ResolveReference(std::string_view(), Field);
				return;
			}
			ResolveReference(ViewOf(Cell), Field, true);
		}
		template <StepTrackerId IdType>
		void FromKeyPart(std::string_view Part, IdType& Field)
		{
			ResolveReference(Part, Field);
		}
		// bLasting: Key points into the document.
		template <StepTrackerId IdType>
		void ResolveReference(std::string_view Key, IdType& Field, bool bLasting = false)
		{
			std::unique_ptr<DBStepTrackerKeyTable>& Table =
			    KeyTables[static_cast<size_t>(TStepTrackerTableOf<IdType>::Value)];
			if (!Table)
			{
				Table = std::make_unique<DBStepTrackerPendingKeys>();
			}
			if (bLasting)
			{
				Table->ResolveLasting(Key, &Field.Index);
			}
			else
			{
				Table->Resolve(Key, &Field.Index);
			}
		}

		const rapidjson::Value* Root;
		// The columns of the table being read, and the current row's cell of each.
		std::span<const std::string_view> Columns;
		std::array<const rapidjson::Value*, MaxStepTrackerColumns> Cells{};
		const rapidjson::Value* KeyOrder = nullptr;
		const rapidjson::Value::Member* CurrentRow = nullptr;
		bool bFailed = false;
		std::array<std::unique_ptr<DBStepTrackerKeyTable>, static_cast<size_t>(EStepTrackerTable::Count)> KeyTables;
		std::unique_ptr<rapidjson::Document> KeyPartDocument;
		// A key part with escapes, put together.
		std::string KeyPart;
		// The string table is looked up once a load.
		FStringTableTextMaker Texts;
	};

#define TREKWOOD_ST_LOAD_COLUMN(Type, Column) Context.Load(Index++, #Column, Out.Column);
#define TREKWOOD_ST_COLUMN_LOADER(Table, RowType, Id, Suffix)                                                          \
	void LoadColumns(DBStepTrackerLoadContext& Context, RowType& Out)                                                  \
	{                                                                                                                  \
		size_t Index = 0;                                                                                              \
		TREKWOOD_ST_COLUMNS_##Table(TREKWOOD_ST_LOAD_COLUMN)                                                           \
	}
	TREKWOOD_ST_TABLES(TREKWOOD_ST_COLUMN_LOADER)
#undef TREKWOOD_ST_COLUMN_LOADER
#undef TREKWOOD_ST_LOAD_COLUMN

	template <typename RowType>
	void DBStepTrackerLoadContext::LoadDataTable(std::string_view TableName, TArray<RowType>& Rows)
	{
		if (IsStopped())
		{
			return;
		}
		const rapidjson::Value* Table = nullptr;
		if (Root->IsObject())
		{
			for (auto Member = Root->MemberBegin(); Member != Root->MemberEnd(); ++Member)
			{
				if (ViewOf(Member->name) == TableName)
				{
					Table = &Member->value;
					break;
				}
			}
		}
		if (!Table || !Table->IsObject())
		{
			Record("Couldn't find data table entry for '" + FString(TableName) + "'");
			return;
		}
		const rapidjson::Value::Member* KeyOrderEntry = nullptr;
		for (auto Member = Table->MemberBegin(); Member != Table->MemberEnd(); ++Member)
		{
			if (ViewOf(Member->name) == KeyOrderMember)
			{
				KeyOrderEntry = &*Member;
				break;
			}
		}
		KeyOrder = KeyOrderEntry && KeyOrderEntry->value.IsArray() ? &KeyOrderEntry->value : nullptr;
		Columns = ColumnNamesOf(static_cast<const RowType*>(nullptr));
		// Fields waiting for a later row point into Rows: no row may move once reading starts.
		Rows.reserve(Rows.size() + Table->MemberCount());
		auto Keys = std::make_unique<DBStepTrackerRowKeys>();
		Keys->Reserve(Table->MemberCount());
		for (auto Member = Table->MemberBegin(); Member != Table->MemberEnd(); ++Member)
		{
			if (IsStopped())
			{
				KeyOrder = nullptr;
				return;
			}
			if (&*Member == KeyOrderEntry)
			{
				continue;
			}
			Keys->Add(ViewOf(Member->name), static_cast<int32>(Rows.size()));
			Rows.emplace_back();
			if (!Member->value.IsObject())
			{
				Record("Row '" + ToStoredString(ViewOf(Member->name)) + "' of '" + FString(TableName) +
				       "' is not an object");
				continue;
			}
			CurrentRow = &*Member;
			FindCells();
			LoadColumns(*this, Rows.back());
			CurrentRow = nullptr;
		}
		KeyOrder = nullptr;
		std::unique_ptr<DBStepTrackerKeyTable>& Registered =
		    KeyTables[static_cast<size_t>(TStepTrackerTableOf<RowType>::Value)];
		if (Registered)
		{
			Registered->HandOver(*Keys);
		}
		Registered = std::move(Keys);
	}
} // namespace

bool LoadStepTrackerDatabase(DBStepTracker& Database, const char* Text, TArray<FString>* OutMessages)
{
	if (OutMessages)
	{
		OutMessages->clear();
	}
	if (!Text)
	{
		return false;
	}
	rapidjson::Document Document;
	std::unique_ptr<char[]> Strings;
	ParseGameDBText(Document, Text, Strings);
	if (Document.HasParseError())
	{
		return false;
	}
	DBStepTrackerLoadContext Context(Document);
#define TREKWOOD_ST_LOAD_TABLE(Table, RowType, Id, Suffix) Context.LoadDataTable(#Table, Database.Table);
	TREKWOOD_ST_TABLES(TREKWOOD_ST_LOAD_TABLE)
#undef TREKWOOD_ST_LOAD_TABLE
	if (OutMessages)
	{
		*OutMessages = Context.Messages;
	}
	return Context.Messages.empty();
}
