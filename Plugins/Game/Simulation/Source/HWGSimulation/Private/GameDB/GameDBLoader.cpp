#include "GameDB/GameDBLoader.h"

#include "GameDB/GameDBBytes.h"
#include "GameDB/GameDBLookup.h"
#include "GameDB/GameDBParse.h"
#include "GameDB/InventoryGrid.h"
#include "GameDB/MessageText.h"

#include "Core/String.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <numeric>
#include <string_view>

namespace
{
	using FValue = rapidjson::Value;

	constexpr uint32 NoMember = std::numeric_limits<uint32>::max();
	constexpr size_t MaxHintedMembers = 256;

	// A value the file holds, quoted; a long one cut, with its length.
	std::string Quoted(std::string_view Text)
	{
		const std::string Cut = CutForMessage(Text, 256);
		if (Cut.size() == Text.size())
		{
			return "\"" + Cut + "\"";
		}
		const size_t Tail = Cut.rfind("... (");
		return "\"" + Cut.substr(0, Tail) + "\"" + Cut.substr(Tail);
	}

	// Whether Length bytes at A and at B are the same; inline for the short names that columns and keys have,
	// reading no byte outside either.
	inline bool SameBytes(const char* A, const char* B, size_t Length)
	{
		if (Length > 16 && Length <= 32)
		{
			uint64 A0, B0, A1, B1, A2, B2, A3, B3;
			std::memcpy(&A0, A, 8);
			std::memcpy(&B0, B, 8);
			std::memcpy(&A1, A + 8, 8);
			std::memcpy(&B1, B + 8, 8);
			std::memcpy(&A2, A + Length - 16, 8);
			std::memcpy(&B2, B + Length - 16, 8);
			std::memcpy(&A3, A + Length - 8, 8);
			std::memcpy(&B3, B + Length - 8, 8);
			return ((A0 ^ B0) | (A1 ^ B1) | (A2 ^ B2) | (A3 ^ B3)) == 0;
		}
		if (Length >= 8 && Length <= 16)
		{
			return GameDBSameBytes8To16(A, B, Length);
		}
		if (Length >= 4 && Length < 8)
		{
			uint32 A0, B0, A1, B1;
			std::memcpy(&A0, A, 4);
			std::memcpy(&B0, B, 4);
			std::memcpy(&A1, A + Length - 4, 4);
			std::memcpy(&B1, B + Length - 4, 4);
			return ((A0 ^ B0) | (A1 ^ B1)) == 0;
		}
		if (Length < 4)
		{
			// The first, the middle and the last byte are all of them.
			return Length == 0 || ((A[0] ^ B[0]) | (A[Length / 2] ^ B[Length / 2]) | (A[Length - 1] ^ B[Length - 1])) == 0;
		}
		return std::memcmp(A, B, Length) == 0;
	}

	// The first member with exactly this name: length first, then bytes.
	const FValue* FindMember(const FValue& Object, const char* Name, uint32 Length)
	{
		for (auto It = Object.MemberBegin(); It != Object.MemberEnd(); ++It)
		{
			if (It->name.GetStringLength() == Length && SameBytes(It->name.GetString(), Name, Length))
			{
				return &It->value;
			}
		}
		return nullptr;
	}

	// The first C in Text at or after Start, or npos: inline for the short keys that hold it, where a call costs more
	// than the search.
	size_t FindByte(std::string_view Text, char C, size_t Start)
	{
		// Eight bytes at a time while eight remain: a byte equal to C is a zero byte of the word XOR C in every byte.
		const uint64 Repeated = 0x0101010101010101ull * static_cast<unsigned char>(C);
		size_t At = Start;
		for (; At + 8 <= Text.size(); At += 8)
		{
			uint64 Word;
			std::memcpy(&Word, Text.data() + At, 8);
			Word ^= Repeated;
			const uint64 Zeros = (Word - 0x0101010101010101ull) & ~Word & 0x8080808080808080ull;
			if (Zeros != 0)
			{
				// The lowest flagged byte is the first zero byte: the flags above it may be false, never below.
				return At + static_cast<size_t>(__builtin_ctzll(Zeros)) / 8;
			}
		}
		for (; At < Text.size(); ++At)
		{
			if (Text[At] == C)
			{
				return At;
			}
		}
		return std::string_view::npos;
	}

	// A string's whole text.
	std::string_view TextOf(const FValue& String)
	{
		return std::string_view(String.GetString(), String.GetStringLength());
	}

	// A string's text up to its first NUL, the way keys and references are compared.
	std::string_view CutAtNul(const FValue& String)
	{
		const char* Text = String.GetString();
		return std::string_view(Text, ::strnlen(Text, String.GetStringLength()));
	}

	int32 ApplyRule(const FGameDBField& Field, int32 Value)
	{
		switch (Field.Rule)
		{
			case EGameDBRule::NonNegative:
				return Value < 0 ? 0 : Value;
			case EGameDBRule::AtLeast:
				return Value < Field.IntLo ? Field.IntLo : Value;
			case EGameDBRule::Clamp:
				return Value < Field.IntLo ? Field.IntLo : (Value > Field.IntHi ? Field.IntHi : Value);
			case EGameDBRule::AsRead:
				break;
		}
		return Value;
	}

	float ApplyRule(const FGameDBField& Field, float Value)
	{
		switch (Field.Rule)
		{
			case EGameDBRule::NonNegative:
				return Value < 0.0f ? 0.0f : Value;
			case EGameDBRule::AtLeast:
				return Value < Field.FloatLo ? Field.FloatLo : Value;
			case EGameDBRule::Clamp:
				return Value < Field.FloatLo ? Field.FloatLo : (Value > Field.FloatHi ? Field.FloatHi : Value);
			case EGameDBRule::AsRead:
				break;
		}
		return Value;
	}

	int CompareInt(int32 A, int32 B, EGameDBCompare Compare)
	{
		if (Compare == EGameDBCompare::I32)
		{
			return A < B ? -1 : (A > B ? 1 : 0);
		}
		const uint32 UA = static_cast<uint32>(A);
		const uint32 UB = static_cast<uint32>(B);
		return UA < UB ? -1 : (UA > UB ? 1 : 0);
	}

	template <typename T>
	T& At(char* Row, const FGameDBField& Field)
	{
		return *reinterpret_cast<T*>(Row + Field.Offset);
	}

	// A key reduced for fast comparison: the eight bytes after the prefix that all keys compared share, big-endian
	// and padded with zeros, so that comparing two chunks as integers orders them as their bytes do; or, for
	// integer keys, up to two of them packed in unsigned order.
	struct FSortKey
	{
		uint64 Chunk;
		uint32 Length;
		uint32 Index; // of the row
	};

	// The text of the string key at a row, for the comparisons that chunks leave open: in the row, or, before the
	// rows are read, in the member name that the row's key comes from.
	struct FKeyTexts
	{
		const char* Rows;
		size_t RowSize;
		uint32 Offset;
		const char* const* Names = nullptr;

		const char* operator()(uint32 Row) const
		{
			return Names ? Names[Row] : reinterpret_cast<const std::string*>(Rows + Row * RowSize + Offset)->data();
		}
	};

	uint64 ChunkAt(const char* Data, size_t Length, size_t Offset)
	{
		if (Length >= Offset + 8)
		{
			uint64 Chunk;
			std::memcpy(&Chunk, Data + Offset, 8);
			return __builtin_bswap64(Chunk);
		}
		if (Length <= Offset)
		{
			return 0;
		}
		if (Length >= 8)
		{
			// The eight bytes that end the string, with those before Offset shifted out and zeros coming in.
			uint64 Tail;
			std::memcpy(&Tail, Data + Length - 8, 8);
			return __builtin_bswap64(Tail) << (8 * (8 - (Length - Offset)));
		}
		uint64 Chunk = 0;
		for (size_t At = Offset; At < Offset + 8; ++At)
		{
			Chunk = (Chunk << 8) | (At < Length ? static_cast<unsigned char>(Data[At]) : 0u);
		}
		return Chunk;
	}

	// Byte order of two strings (unsigned bytes, a prefix before the longer string) that share their first Common
	// bytes. Equal chunks with one string ending inside them mean that string is a prefix of the other, or equal.
	int CompareStringKeys(const FSortKey& A, const FSortKey& B, size_t Common, const FKeyTexts& Texts)
	{
		if (A.Chunk != B.Chunk)
		{
			return A.Chunk < B.Chunk ? -1 : 1;
		}
		const size_t Skip = Common + 8;
		if (A.Length > Skip && B.Length > Skip)
		{
			if (const int Result =
			        std::memcmp(Texts(A.Index) + Skip, Texts(B.Index) + Skip, std::min(A.Length, B.Length) - Skip))
			{
				return Result;
			}
		}
		return A.Length < B.Length ? -1 : (A.Length > B.Length ? 1 : 0);
	}

	// Runs this short are sorted by inserting each key, not by radix passes over 256 buckets.
	constexpr size_t MaxInsertionSorted = 24;
	// Ranges up to this many keys fit the nearer caches: every byte in which their chunks differ takes one pass over
	// all of them. A larger range is first split by its most significant differing byte, so that the passes over
	// the other bytes run within each part.
	constexpr size_t MaxPassedRange = 16384;

	// Sorts Keys[0, Count) by their chunks alone, stably (keys of equal chunks keep their order); Other is scratch of
	// Count keys. Passes are made only over the bytes in which the chunks differ.
	void SortChunkRange(FSortKey* Keys, FSortKey* Other, size_t Count)
	{
		if (Count <= MaxInsertionSorted)
		{
			for (size_t Index = 1; Index < Count; ++Index)
			{
				const FSortKey Key = Keys[Index];
				size_t At = Index;
				for (; At > 0 && Keys[At - 1].Chunk > Key.Chunk; --At)
				{
					Keys[At] = Keys[At - 1];
				}
				Keys[At] = Key;
			}
			return;
		}
		uint64 Differing = 0;
		for (size_t Index = 1; Index < Count; ++Index)
		{
			Differing |= Keys[Index].Chunk ^ Keys[0].Chunk;
		}
		if (Differing == 0)
		{
			return;
		}
		auto Scatter = [](const FSortKey* From, FSortKey* To, size_t Size, uint32 Shift, std::array<uint32, 256>& Starts)
		{
			Starts.fill(0);
			for (size_t Index = 0; Index < Size; ++Index)
			{
				++Starts[(From[Index].Chunk >> Shift) & 0xFF];
			}
			uint32 Next = 0;
			for (uint32& Start : Starts)
			{
				const uint32 Part = Start;
				Start = Next;
				Next += Part;
			}
			for (size_t Index = 0; Index < Size; ++Index)
			{
				To[Starts[(From[Index].Chunk >> Shift) & 0xFF]++] = From[Index];
			}
		};
		std::array<uint32, 256> Starts;
		if (Count > MaxPassedRange)
		{
			// Split by the most significant differing byte, then sort each part by the bytes below it.
			const uint32 Shift = (63u - static_cast<uint32>(__builtin_clzll(Differing))) & ~7u;
			Scatter(Keys, Other, Count, Shift, Starts);
			std::memcpy(static_cast<void*>(Keys), Other, Count * sizeof(FSortKey));
			// Starts now holds the end of each part.
			uint32 Begin = 0;
			for (const uint32 End : Starts)
			{
				if (End - Begin > 1)
				{
					SortChunkRange(Keys + Begin, Other + Begin, End - Begin);
				}
				Begin = End;
			}
			return;
		}
		// One pass counts every byte in which the chunks differ. A byte's values lie between the first key's byte
		// with its differing bits cleared and with them set: only those buckets are cleared and summed, a few dozen
		// where keys differ in digits or letters, instead of 256 for each pass over a few hundred keys.
		uint32 Shifts[8];
		uint32 Lows[8];
		uint32 Highs[8];
		uint32 Passes = 0;
		for (uint32 Shift = 0; Shift < 64; Shift += 8)
		{
			const uint32 Bits = static_cast<uint32>(Differing >> Shift) & 0xFF;
			if (Bits != 0)
			{
				const uint32 Byte = static_cast<uint32>(Keys[0].Chunk >> Shift) & 0xFF;
				Shifts[Passes] = Shift;
				Lows[Passes] = Byte & ~Bits;
				Highs[Passes] = Byte | Bits;
				++Passes;
			}
		}
		std::array<std::array<uint32, 256>, 8> Counts;
		for (uint32 Pass = 0; Pass < Passes; ++Pass)
		{
			std::fill(Counts[Pass].begin() + Lows[Pass], Counts[Pass].begin() + Highs[Pass] + 1, 0u);
		}
		for (size_t Index = 0; Index < Count; ++Index)
		{
			const uint64 Chunk = Keys[Index].Chunk;
			for (uint32 Pass = 0; Pass < Passes; ++Pass)
			{
				++Counts[Pass][(Chunk >> Shifts[Pass]) & 0xFF];
			}
		}
		// The scratch is mostly fresh memory, which the first pass would write in no order, a miss at nearly every
		// line; copied in order first, it streams in, and the first pass writes into the keys, which are near.
		std::memcpy(static_cast<void*>(Other), Keys, Count * sizeof(FSortKey));
		FSortKey* From = Other;
		FSortKey* To = Keys;
		for (uint32 Pass = 0; Pass < Passes; ++Pass)
		{
			std::array<uint32, 256>& Next = Counts[Pass];
			uint32 Start = 0;
			for (uint32 Byte = Lows[Pass]; Byte <= Highs[Pass]; ++Byte)
			{
				const uint32 Part = Next[Byte];
				Next[Byte] = Start;
				Start += Part;
			}
			const uint32 Shift = Shifts[Pass];
			for (size_t Index = 0; Index < Count; ++Index)
			{
				To[Next[(From[Index].Chunk >> Shift) & 0xFF]++] = From[Index];
			}
			std::swap(From, To);
		}
		if (From != Keys)
		{
			std::memcpy(static_cast<void*>(Keys), From, Count * sizeof(FSortKey));
		}
	}

	// Sorts the keys by their chunks alone, stably. False, and the keys as they were, when no scratch can be had.
	bool SortByChunks(std::unique_ptr<FSortKey[]>& Keys, size_t Count)
	{
		bool bDiffer = false;
		for (size_t Index = 1; Index < Count && !bDiffer; ++Index)
		{
			bDiffer = Keys[Index].Chunk != Keys[0].Chunk;
		}
		if (!bDiffer)
		{
			return true;
		}
		std::unique_ptr<FSortKey[]> Other(new (std::nothrow) FSortKey[Count]);
		if (!Other)
		{
			return false;
		}
		SortChunkRange(Keys.get(), Other.get(), Count);
		return true;
	}

	// Runs this short are sorted by comparing; longer ones by the next chunk of their texts.
	constexpr size_t MinRefinedRun = 32;

	template <typename LessT, typename EqualT>
	void RefineByTexts(FSortKey* Keys, size_t Count, size_t Offset, const FKeyTexts& Texts, LessT& Less,
	                   EqualT& OnEqual);

	// Orders, stably, a run of keys that agree in every byte before Next and are in order otherwise. Keys no longer
	// than Next equal each other (no key holds a NUL) and come first, as prefixes of the rest, ordered among
	// themselves by OnEqual (by the sort keys after the string, when there are any); the rest go by the bytes from
	// Next on. Less orders by the whole of the sort keys.
	template <typename LessT, typename EqualT>
	void RefineRun(FSortKey* Run, size_t Count, size_t Next, const FKeyTexts& Texts, LessT& Less, EqualT& OnEqual)
	{
		auto Ends = [&](const FSortKey& Key) { return Key.Length <= Next; };
		// Mostly none ends here; then the partition, which takes a buffer of the run's size, is not needed.
		FSortKey* Longer = std::any_of(Run, Run + Count, Ends) ? std::stable_partition(Run, Run + Count, Ends) : Run;
		if (Longer - Run > 1)
		{
			OnEqual(Run, static_cast<size_t>(Longer - Run));
		}
		const size_t Rest = static_cast<size_t>(Run + Count - Longer);
		if (Rest < 2)
		{
			return;
		}
		if (Rest < MinRefinedRun)
		{
			std::stable_sort(Longer, Run + Count, Less);
			return;
		}
		RefineByTexts(Longer, Rest, Next, Texts, Less, OnEqual);
	}

	// Sorts, stably, keys that agree in every byte before Offset: by their chunks at Offset, then each run of equal
	// chunks by what follows. Keys that share long prefixes cost a radix pass per eight bytes instead of a
	// comparison sort that reads them again at every step.
	template <typename LessT, typename EqualT>
	void RefineByTexts(FSortKey* Keys, size_t Count, size_t Offset, const FKeyTexts& Texts, LessT& Less,
	                   EqualT& OnEqual)
	{
		std::unique_ptr<FSortKey[]> Group(new (std::nothrow) FSortKey[Count]);
		for (bool bAgain = true; Group && bAgain;)
		{
			bool bSame = true;
			bool bAllGoOn = true;
			for (size_t Index = 0; Index < Count; ++Index)
			{
				Group[Index] = FSortKey{ChunkAt(Texts(Keys[Index].Index), Keys[Index].Length, Offset),
				                        Keys[Index].Length, Keys[Index].Index};
				bSame = bSame && Group[Index].Chunk == Group[0].Chunk;
				bAllGoOn = bAllGoOn && Keys[Index].Length > Offset + 8;
			}
			// Keys that agree in these eight bytes too, and all go on past them, are told apart by the next eight:
			// taken here, with no run of their own to sort and copy back.
			bAgain = bSame && bAllGoOn;
			Offset += bAgain ? 8 : 0;
		}
		if (!Group || !SortByChunks(Group, Count))
		{
			std::stable_sort(Keys, Keys + Count, Less);
			return;
		}
		for (size_t Start = 0; Start < Count;)
		{
			size_t End = Start + 1;
			while (End < Count && Group[End].Chunk == Group[Start].Chunk)
			{
				++End;
			}
			if (End - Start > 1)
			{
				RefineRun(Group.get() + Start, End - Start, Offset + 8, Texts, Less, OnEqual);
			}
			Start = End;
		}
		// Every key here had the chunk of the first after the common prefix; the index is made from those.
		const uint64 Shared = Keys[0].Chunk;
		for (size_t Index = 0; Index < Count; ++Index)
		{
			Keys[Index] = FSortKey{Shared, Group[Index].Length, Group[Index].Index};
		}
	}

	// Integer sort keys from Level on, for the runs that the chunks of the keys before them leave equal.
	struct FIntegerKeys
	{
		const FGameDBTableDesc& Table;
		const char* Rows;
		uint8 Level;
	};

	void RefineByIntegers(FSortKey* Run, size_t Count, const FIntegerKeys& Keys);

	// Sorts the keys stably by Compare, which orders by the chunks first; false when they were in order already.
	// bChunksDecide: keys of equal chunks are equal. Texts: the keys are strings, their chunks taken after the Common
	// bytes that all share. Integers: the rows' sort keys from its level on order the keys that are equal before it
	// (equal strings, or equal chunks of integer keys).
	template <typename CompareT>
	bool SortKeys(std::unique_ptr<FSortKey[]>& Keys, size_t Count, CompareT&& Compare, bool bChunksDecide,
	              const FKeyTexts* Texts = nullptr, size_t Common = 0, const FIntegerKeys* Integers = nullptr)
	{
		bool bSorted = true;
		for (size_t Row = 1; Row < Count && bSorted; ++Row)
		{
			bSorted = Compare(Keys[Row - 1], Keys[Row]) <= 0;
		}
		if (bSorted)
		{
			return false;
		}
		auto Less = [&](const FSortKey& A, const FSortKey& B) { return Compare(A, B) < 0; };
		if (!SortByChunks(Keys, Count))
		{
			std::stable_sort(Keys.get(), Keys.get() + Count, Less);
			return true;
		}
		auto OnEqual = [&](FSortKey* Run, size_t Size)
		{
			if (Integers)
			{
				RefineByIntegers(Run, Size, *Integers);
			}
		};
		// Keys of equal chunks are still in member order: only they need more than their chunks.
		for (size_t Start = 0; Start < Count;)
		{
			size_t End = Start + 1;
			while (End < Count && Keys[End].Chunk == Keys[Start].Chunk)
			{
				++End;
			}
			if (End - Start > 1 && !bChunksDecide)
			{
				FSortKey* Run = Keys.get() + Start;
				if (Texts)
				{
					RefineRun(Run, End - Start, Common + 8, *Texts, Less, OnEqual);
				}
				else if (Integers)
				{
					RefineByIntegers(Run, End - Start, *Integers);
				}
				else
				{
					std::stable_sort(Run, Run + (End - Start), Less);
				}
			}
			Start = End;
		}
		return true;
	}

	// The length of the prefix that every key shares; the keys must hold at least one.
	size_t CommonPrefix(const FSortKey* Keys, size_t Count, const FKeyTexts& Texts)
	{
		size_t Common = Keys[0].Length;
		const char* First = Texts(Keys[0].Index);
		for (size_t Index = 1; Index < Count && Common != 0; ++Index)
		{
			const size_t Limit = std::min<size_t>(Common, Keys[Index].Length);
			const char* Text = Texts(Keys[Index].Index);
			if (Limit == Common && SameBytes(Text, First, Common))
			{
				continue;
			}
			size_t At = 0;
			while (At < Limit && Text[At] == First[At])
			{
				++At;
			}
			Common = At;
		}
		return Common;
	}

	uint64 MixHash(uint64 Hash)
	{
		Hash ^= Hash >> 33;
		Hash *= 0xFF51AFD7ED558CCDull;
		Hash ^= Hash >> 33;
		return Hash;
	}

	// The key's bytes after the prefix: the chunk covers the first eight, whole words the rest, the last word ending
	// where the key ends (it may overlap the one before; Length is past eight there, so it stays inside the key).
	uint64 HashOfKey(const char* Data, size_t Length, size_t Common, uint64 Chunk)
	{
		uint64 Hash = MixHash(Chunk ^ (uint64(Length) * 0x9E3779B97F4A7C15ull));
		for (size_t At = Common + 8; At < Length; At += 8)
		{
			uint64 Word;
			std::memcpy(&Word, Data + std::min(At, Length - 8), 8);
			Hash = MixHash(Hash ^ Word) + 0x9E3779B97F4A7C15ull;
		}
		return MixHash(Hash);
	}

	// Gives keys that hold their lengths, in member order, the chunks after the prefix they all share; returns the
	// prefix's length.
	size_t ReduceStringKeys(FSortKey* Keys, size_t Count, const FKeyTexts& Texts, uint32* OutHashes = nullptr)
	{
		const size_t Common = CommonPrefix(Keys, Count, Texts);
		for (size_t Index = 0; Index < Count; ++Index)
		{
			const char* Text = Texts(Keys[Index].Index);
			Keys[Index].Chunk = ChunkAt(Text, Keys[Index].Length, Common);
			if (OutHashes)
			{
				// Here, reading the texts in their own order, rather than in sorted order for the index.
				OutHashes[Keys[Index].Index] =
				    static_cast<uint32>(HashOfKey(Text, Keys[Index].Length, Common, Keys[Index].Chunk));
			}
		}
		return Common;
	}

	// An integer sort key in unsigned order, as CompareGameDBRows compares it.
	uint32 SortValue(const char* Row, const FGameDBSortKey& Key)
	{
		if (Key.Kind == EGameDBKind::Bool)
		{
			return *reinterpret_cast<const bool*>(Row + Key.Offset) ? 1u : 0u;
		}
		const uint32 Value = static_cast<uint32>(*reinterpret_cast<const int32*>(Row + Key.Offset));
		return Key.Compare == EGameDBCompare::I32 ? Value ^ 0x80000000u : Value;
	}

	// The sort keys at Level and after it (at most two, the first in the high half) of a row in unsigned order.
	uint64 PackedSortValues(const char* Row, const FGameDBTableDesc& Table, uint8 Level, bool& bTwo)
	{
		bTwo = Level + 1 < Table.SortCount && Table.Sort[Level + 1].Kind != EGameDBKind::String;
		return (uint64(SortValue(Row, Table.Sort[Level])) << 32) | (bTwo ? SortValue(Row, Table.Sort[Level + 1]) : 0u);
	}

	// Orders, stably, a run of keys whose rows agree in their sort keys before Keys.Level and are in member order:
	// by the next two integer keys at once, one radix pass for each byte in which they differ, and so on while the
	// keys are integers; from a string key on, and in short runs, by comparing the rows. The same order as a stable
	// sort by CompareGameDBRows, without its comparisons of every key of every pair.
	void RefineByIntegers(FSortKey* Run, size_t Count, const FIntegerKeys& Keys)
	{
		const FGameDBTableDesc& Table = Keys.Table;
		if (Keys.Level >= Table.SortCount)
		{
			return; // equal in every key: member order stands
		}
		auto RowOf = [&](const FSortKey& Key) { return Keys.Rows + size_t(Key.Index) * Table.RowSize; };
		auto Less = [&](const FSortKey& A, const FSortKey& B)
		{ return CompareGameDBRows(RowOf(A), RowOf(B), Table) < 0; };
		std::unique_ptr<FSortKey[]> Group(Table.Sort[Keys.Level].Kind == EGameDBKind::String || Count < MinRefinedRun
		                                      ? nullptr
		                                      : new (std::nothrow) FSortKey[Count]);
		bool bTwo = false;
		for (size_t Index = 0; Group && Index < Count; ++Index)
		{
			Group[Index] = FSortKey{PackedSortValues(RowOf(Run[Index]), Table, Keys.Level, bTwo), 0, Run[Index].Index};
		}
		if (!Group || !SortByChunks(Group, Count))
		{
			std::stable_sort(Run, Run + Count, Less);
			return;
		}
		const FIntegerKeys Next{Table, Keys.Rows, static_cast<uint8>(Keys.Level + (bTwo ? 2 : 1))};
		for (size_t Start = 0; Start < Count;)
		{
			size_t End = Start + 1;
			while (End < Count && Group[End].Chunk == Group[Start].Chunk)
			{
				++End;
			}
			if (End - Start > 1)
			{
				RefineByIntegers(Group.get() + Start, End - Start, Next);
			}
			Start = End;
		}
		// The run's keys keep the chunk and the length they share, by which the caller found the run.
		const FSortKey Shared = Run[0];
		for (size_t Index = 0; Index < Count; ++Index)
		{
			Run[Index] = FSortKey{Shared.Chunk, Shared.Length, Group[Index].Index};
		}
	}

	// The keys of a string-keyed table in a hash table, for the lookups of the tables read after it. A slot holds a
	// key's length and the chunk of eight bytes after the prefix that all keys share, which tell most keys apart
	// without reading them; its place comes from a hash of the whole key after that prefix, so that keys alike in
	// length and chunk still spread. A repeated key is entered once, at its first row.
	struct FNameSlot
	{
		uint64 Chunk;
		uint32 Length;
		uint32 Row; // EmptySlot when free
	};

	constexpr uint32 EmptySlot = std::numeric_limits<uint32>::max();

	struct FNameIndex
	{
		const void* Rows = nullptr; // the rows it was made from; made again when they differ
		size_t Count = 0;
		size_t Common = 0;
		const char* Prefix = nullptr; // the Common bytes that every key starts with
		std::unique_ptr<FNameSlot[]> Slots;
		uint32 Mask = 0;
	};

	// Room for Count keys at most half full.
	bool MakeSlots(FNameIndex& Index, size_t Count)
	{
		if (Count >= EmptySlot / 2)
		{
			Index.Slots.reset();
			return false;
		}
		uint32 Size = 16;
		while (Size < 2 * Count)
		{
			Size *= 2;
		}
		Index.Slots.reset(new (std::nothrow) FNameSlot[Size]);
		if (!Index.Slots)
		{
			return false;
		}
		for (uint32 Slot = 0; Slot < Size; ++Slot)
		{
			Index.Slots[Slot] = FNameSlot{0, 0, EmptySlot};
		}
		Index.Mask = Size - 1;
		return true;
	}

	// Keys go in in their sorted order, and the caller skips a key equal to the one before it: every slot holds a
	// distinct key, and a repeated key's slot names its first row.
	void AddKey(FNameIndex& Index, uint32 Hash, uint64 Chunk, uint32 Length, uint32 Row)
	{
		uint32 Slot = Hash & Index.Mask;
		while (Index.Slots[Slot].Row != EmptySlot)
		{
			Slot = (Slot + 1) & Index.Mask;
		}
		Index.Slots[Slot] = FNameSlot{Chunk, Length, Row};
	}

	// Tables this small are searched in their rows directly.
	constexpr size_t MinIndexedRows = 16;
	// From this many keys on, the slots of an index outgrow the nearer caches.
	constexpr size_t MinFetchedIndex = 4096;

	// How the rows of a table with deferred references are found again by their member's position.
	struct FMemberRows
	{
		enum class EState : uint8
		{
			Identity, // row i is member i
			Mapped,   // Rows[i] is the row of member i
			Search,   // no buffer could be had: found by key and by the count of earlier members with that key
		};
		int16 Table = -1;
		EState State = EState::Identity;
		std::unique_ptr<uint32[]> Rows;
	};

	// Where the rows of a table sorted by its names go, found from the member names before any row is read, so that
	// each row is read straight into its place and no row moves afterwards.
	struct FPlacement
	{
		std::unique_ptr<FSortKey[]> Keys; // in their sorted order, for the table's name index
		size_t Common = 0;
		std::unique_ptr<uint32[]> Places; // the row of each member; none when the members are in order
		std::unique_ptr<const char*[]> Names; // each member's name, for the index
		std::unique_ptr<uint32[]> Hashes;     // and its hash there, when the table has one
	};

	class FReader
	{
	public:
		FReader(const FGameDBCatalogue& InCatalogue, void* InRecord, FGameDBLoadDiagnostics* InDiagnostics,
		        const FGameDBLoadOptions* Options)
		    : Catalogue(InCatalogue)
		    , Record(InRecord)
		    , Diagnostics(InDiagnostics)
		    , bSortWithoutIndexBuffer(Options && Options->bSortWithoutIndexBuffer)
		    , NameIndexes(new (std::nothrow) FNameIndex[InCatalogue.TableCount])
		{
		}

		// Text[Length] is a NUL; the document ends at the first one.
		bool Load(const char* Text, size_t Length);
		bool ReadTable(const FValue& Root, const FGameDBTableDesc& Table);

	private:
		bool Fail(const FGameDBTableDesc* Table, const char* Column, std::string Reason)
		{
			if (Diagnostics)
			{
				Diagnostics->Table = Table ? Table->Name : "";
				Diagnostics->RowKey =
				    CurrentRow ? std::string(CurrentRow->GetString(), CurrentRow->GetStringLength()) : std::string();
				Diagnostics->Column = Column ? Column : "";
				Diagnostics->Reason = std::move(Reason);
			}
			return false;
		}

		// A float column that ReadWellFormed stored as infinity: kept, and noted when Diagnostics are given.
		void NoteNonFinite(const FGameDBTableDesc& Table, const char* Column, double Written, float Stored)
		{
			if (!Diagnostics)
			{
				return;
			}
			char Number[32];
			const auto End = std::to_chars(Number, Number + sizeof(Number), Written);
			const std::string RowKey =
			    CurrentRow ? std::string(CurrentRow->GetString(), CurrentRow->GetStringLength()) : std::string();
			Diagnostics->NonFiniteNumbers.push_back(FGameDBLoadDiagnostics::Describe(
			    Table.Name, RowKey, Column,
			    std::string(Number, End.ptr) + " is beyond the range of a float and loads as " +
			        (Stored < 0.0f ? "minus infinity" : "infinity")));
		}

		const FGameDBTableDesc& TableAt(int16 Index) const { return Catalogue.Tables[Index]; }
		const char* RowAt(const FGameDBTableDesc& Table, size_t Index) const
		{
			return static_cast<const char*>(Table.Ops.Data(Record)) + Index * Table.RowSize;
		}

		int32 FindByName(int16 TableIndex, std::string_view Name);
		void FetchNameIndex(int16 TableIndex, size_t Lookups);
		void FetchTargetIndexes(const FGameDBTableDesc& Table, size_t Count);
		const FNameIndex* NameIndexOf(const FGameDBTableDesc& Table, const char* Base, size_t Size);
		bool IsIndexed(const FGameDBTableDesc& Table, size_t Size) const;
		// Hashes: each key's hash by its row or member index, when the sort could keep them.
		void KeepNameIndex(const FGameDBTableDesc& Table, const FSortKey* Keys, size_t Count, size_t Common,
		                   const FKeyTexts& Texts, const uint32* Hashes);
		int32 FindByNumber(int16 TableIndex, int32 Value) const;
		int32 FindByPair(int16 TableIndex, int32 First, int32 Second) const;
		EGameDBCompare CompareOf(const FGameDBTableDesc& Table, const FGameDBField& Field) const;

		bool ReadKey(const FGameDBTableDesc& Table, const FValue& Name, char* Row);
		bool ReadKeyPart(const FGameDBTableDesc& Table, const FGameDBField& Part, std::string_view Text, char* Row);
		bool ReadColumns(const FGameDBTableDesc& Table, const FValue& Object, char* Row);
		bool ReadWellFormed(const FGameDBField& Field, const FValue& Value, char* Row);
		bool ReadColumn(const FGameDBTableDesc& Table, const FGameDBField& Field, const FValue* Value,
		                const FValue* Value2, char* Row);
		void SortTable(const FGameDBTableDesc& Table, char* Rows, size_t Count);
		bool OrderByKeys(const FGameDBTableDesc& Table, const char* Rows, size_t Count, uint32* Order, bool& bSorted);
		bool PlaceByNames(const FGameDBTableDesc& Table, const FValue& Object, size_t Count, FPlacement& Placement);
		bool ResolveDeferred(const FValue& Root, const FMemberRows& Map);
		const char* NameOf(const FGameDBTableDesc& Table) const { return Table.Name; }
		// A string up to its first NUL, as keys and references are compared: the whole string when the parse found
		// no NUL in any.
		std::string_view Cut(const FValue& String) const
		{
			return bStringsMayHoldNul ? CutAtNul(String) : TextOf(String);
		}

		const FGameDBCatalogue& Catalogue;
		void* Record;
		FGameDBLoadDiagnostics* Diagnostics;
		bool bSortWithoutIndexBuffer;
		// False once the loader's own parse has found no NUL in any string; a document from elsewhere may hold them.
		bool bStringsMayHoldNul = true;
		const FValue* CurrentRow = nullptr;
		std::vector<FMemberRows> MemberRows;
		// The member of the document's root that holds each table, by catalogue index; empty when reading one table
		// of a document given from outside.
		std::vector<const FValue*> TableObjects;
		// One per table of the catalogue, made on the first lookup into the table; none when it cannot be had.
		std::unique_ptr<FNameIndex[]> NameIndexes;
		// Which column slot the member at each position named in the previous row: rows of one table are written
		// alike, so the first guess is nearly always right.
		std::array<uint16, MaxHintedMembers> Hints{};
		// The value of each column slot in the row being read, valid where its stamp is the row's.
		std::array<const FValue*, 1024> SlotValues{};
		std::array<uint32, 1024> SlotStamps{};
		uint32 Stamp = 0;
	};

	EGameDBCompare FReader::CompareOf(const FGameDBTableDesc& Table, const FGameDBField& Field) const
	{
		for (uint8 Index = 0; Index < Table.SortCount; ++Index)
		{
			if (Table.Sort[Index].Offset == Field.Offset)
			{
				return Table.Sort[Index].Compare;
			}
		}
		return EGameDBCompare::U32;
	}

	const FNameIndex* FReader::NameIndexOf(const FGameDBTableDesc& Table, const char* Base, size_t Size)
	{
		if (!IsIndexed(Table, Size))
		{
			return nullptr;
		}
		FNameIndex& Index = NameIndexes[Table.Index];
		if (Index.Slots && Index.Rows == nullptr && Index.Count == Size)
		{
			// Kept from the table's sort, before its rows moved into their places.
			Index.Rows = Base;
			Index.Prefix = reinterpret_cast<const std::string*>(Base + Table.KeyParts[0].Offset)->data();
		}
		if (Index.Slots && Index.Rows == Base && Index.Count == Size)
		{
			return &Index;
		}
		if (!MakeSlots(Index, Size))
		{
			return nullptr;
		}
		const uint32 Offset = Table.KeyParts[0].Offset;
		auto KeyAt = [&](size_t Row) -> const std::string&
		{ return *reinterpret_cast<const std::string*>(Base + Row * Table.RowSize + Offset); };
		// Sorted, the prefix that every key shares is the one that the first and the last share.
		const std::string& FirstKey = KeyAt(0);
		const std::string& LastKey = KeyAt(Size - 1);
		size_t Common = 0;
		while (Common < FirstKey.size() && Common < LastKey.size() && FirstKey[Common] == LastKey[Common])
		{
			++Common;
		}
		for (size_t Row = 0; Row < Size; ++Row)
		{
			const std::string& Key = KeyAt(Row);
			if (Row == 0 || Key != KeyAt(Row - 1))
			{
				const uint64 Chunk = ChunkAt(Key.data(), Key.size(), Common);
				AddKey(Index, static_cast<uint32>(HashOfKey(Key.data(), Key.size(), Common, Chunk)), Chunk,
				       static_cast<uint32>(Key.size()), static_cast<uint32>(Row));
			}
		}
		Index.Common = Common;
		Index.Prefix = FirstKey.data();
		Index.Rows = Base;
		Index.Count = Size;
		return &Index;
	}

	// Only a table that its own sort keeps in the order of its names can be searched through their chunks.
	bool FReader::IsIndexed(const FGameDBTableDesc& Table, size_t Size) const
	{
		return NameIndexes && Size >= MinIndexedRows && Table.KeyKind == EGameDBKeyKind::String &&
		       Table.SortCount == 1 && Table.Sort[0].Offset == Table.KeyParts[0].Offset;
	}

	// The sort already reduced the table's names to chunks, in their final order: the lookups into the table take
	// them as they are instead of reading every name again.
	void FReader::KeepNameIndex(const FGameDBTableDesc& Table, const FSortKey* Keys, size_t Count, size_t Common,
	                            const FKeyTexts& Texts, const uint32* Hashes)
	{
		if (!IsIndexed(Table, Count))
		{
			return;
		}
		FNameIndex& Index = NameIndexes[Table.Index];
		if (!MakeSlots(Index, Count))
		{
			return;
		}
		// A large table's keys land all over slots that outgrow the nearer caches, their hashes read in an order of
		// their own: both are fetched this many keys ahead, so that the misses overlap.
		constexpr size_t Ahead = 16;
		const bool bFetchAhead = Hashes && Count >= MinFetchedIndex;
		for (size_t Position = 0; Position < Count; ++Position)
		{
			if (bFetchAhead && Position + 2 * Ahead < Count)
			{
				__builtin_prefetch(&Hashes[Keys[Position + 2 * Ahead].Index]);
				__builtin_prefetch(&Index.Slots[Hashes[Keys[Position + Ahead].Index] & Index.Mask], 1);
			}
			const FSortKey& Key = Keys[Position];
			const uint32 Hash = Hashes ? Hashes[Key.Index]
			                           : static_cast<uint32>(HashOfKey(Texts(Key.Index), Key.Length, Common, Key.Chunk));
			// A key unlike the one before it in chunk, length or hash is told apart without reading its text.
			const FSortKey* Before = Position ? &Keys[Position - 1] : nullptr;
			if (!Before || Before->Chunk != Key.Chunk || Before->Length != Key.Length ||
			    (Hashes && Hashes[Before->Index] != Hash) || CompareStringKeys(*Before, Key, Common, Texts) != 0)
			{
				AddKey(Index, Hash, Key.Chunk, Key.Length, static_cast<uint32>(Position));
			}
		}
		Index.Common = Common;
		Index.Count = Count;
		Index.Rows = nullptr;
		Index.Prefix = nullptr;
	}

	// The slots of a table's name index, fetched before a table that looks names up in it is read: its lookups land
	// anywhere in them, and most would each wait for a miss of their own, the index having been made long before.
	// Read in order, the slots stream in at once. Only while the lookups outnumber the lines, and the slots stay well
	// within the nearer caches. Read rather than prefetched: the slots of every table span more pages than the
	// address translation keeps, and a prefetch that misses there did not help.
	void FReader::FetchNameIndex(int16 TableIndex, size_t Lookups)
	{
		constexpr size_t LineBytes = 64;
		constexpr size_t MaxFetchedBytes = 64 * 1024;
		const FNameIndex& Index = NameIndexes[TableIndex];
		if (!Index.Slots)
		{
			return;
		}
		const size_t Bytes = (size_t(Index.Mask) + 1) * sizeof(FNameSlot);
		if (Bytes > MaxFetchedBytes || Bytes / LineBytes > Lookups)
		{
			return;
		}
		const char* Slots = reinterpret_cast<const char*>(Index.Slots.get());
		uint32 Touched = 0;
		for (size_t Line = 0; Line < Bytes; Line += LineBytes)
		{
			Touched |= reinterpret_cast<const FNameSlot*>(Slots + Line)->Row;
		}
		// Kept, though nothing uses the value.
		asm volatile("" : : "r"(Touched));
	}

	void FReader::FetchTargetIndexes(const FGameDBTableDesc& Table, size_t Count)
	{
		if (!NameIndexes)
		{
			return;
		}
		auto FetchFor = [&](const FGameDBField& Field)
		{
			if (Field.Kind == EGameDBKind::Ref)
			{
				FetchNameIndex(Field.Target, Count);
			}
			else if (Field.Kind == EGameDBKind::VisualVariant)
			{
				const FGameDBTableDesc& Target = TableAt(Field.Target);
				FetchNameIndex(Target.KeyParts[0].Target, Count);
				FetchNameIndex(Target.KeyParts[1].Target, Count);
			}
		};
		for (uint8 Part = 0; Part < Table.KeyPartCount; ++Part)
		{
			FetchFor(Table.KeyParts[Part]);
		}
		for (uint16 Column = 0; Column < Table.ColumnCount; ++Column)
		{
			FetchFor(Table.Columns[Column]);
		}
	}

	int32 FReader::FindByName(int16 TableIndex, std::string_view Name)
	{
		const FGameDBTableDesc& Table = TableAt(TableIndex);
		const FNameIndex* Index = NameIndexes ? &NameIndexes[TableIndex] : nullptr;
		const char* Base;
		size_t Size;
		if (Index && Index->Slots && Index->Rows)
		{
			// Made from the rows as they stand: a table's rows do not move once it is read.
			Base = static_cast<const char*>(Index->Rows);
			Size = Index->Count;
		}
		else
		{
			Base = static_cast<const char*>(Table.Ops.Data(Record));
			Size = Table.Ops.Count(Record);
			Index = NameIndexOf(Table, Base, Size);
		}
		if (Index)
		{
			// The first row whose key equals the name, as the plain search below finds it: a name without the
			// prefix that every key shares is none of them.
			const size_t Common = Index->Common;
			if (Name.size() < Common || !SameBytes(Name.data(), Index->Prefix, Common))
			{
				return -1;
			}
			const uint64 Probe = ChunkAt(Name.data(), Name.size(), Common);
			const uint32 Length = static_cast<uint32>(Name.size());
			const size_t Skip = Common + 8;
			const FNameSlot* Slots = Index->Slots.get();
			const uint32 KeyOffset = Table.KeyParts[0].Offset;
			for (uint32 Slot = static_cast<uint32>(HashOfKey(Name.data(), Length, Common, Probe)) & Index->Mask;;
			     Slot = (Slot + 1) & Index->Mask)
			{
				const FNameSlot& Entry = Slots[Slot];
				if (Entry.Row == EmptySlot)
				{
					return -1;
				}
				if (Entry.Chunk == Probe && Entry.Length == Length &&
				    (Length <= Skip ||
				     SameBytes(
				         reinterpret_cast<const std::string*>(Base + Entry.Row * Table.RowSize + KeyOffset)->data() +
				             Skip,
				         Name.data() + Skip, Length - Skip)))
				{
					return static_cast<int32>(Entry.Row);
				}
			}
		}
		const uint32 Offset = Table.KeyParts[0].Offset;
		auto KeyAt = [&](size_t Index) -> std::string_view
		{ return *reinterpret_cast<const std::string*>(Base + Index * Table.RowSize + Offset); };
		const size_t First = GameDBLowerBound(Size, [&](size_t Position) { return KeyAt(Position) < Name; });
		return First < Size && KeyAt(First) == Name ? static_cast<int32>(First) : -1;
	}

	int32 FReader::FindByNumber(int16 TableIndex, int32 Value) const
	{
		const FGameDBTableDesc& Table = TableAt(TableIndex);
		const char* Base = static_cast<const char*>(Table.Ops.Data(Record));
		const size_t Size = Table.Ops.Count(Record);
		const FGameDBField& Key = Table.KeyParts[0];
		const EGameDBCompare Compare = CompareOf(Table, Key);
		auto KeyAt = [&](size_t Index)
		{ return *reinterpret_cast<const int32*>(Base + Index * Table.RowSize + Key.Offset); };
		const size_t First =
		    GameDBLowerBound(Size, [&](size_t Position) { return CompareInt(KeyAt(Position), Value, Compare) < 0; });
		return First < Size && KeyAt(First) == Value ? static_cast<int32>(First) : -1;
	}

	int32 FReader::FindByPair(int16 TableIndex, int32 FirstValue, int32 SecondValue) const
	{
		const FGameDBTableDesc& Table = TableAt(TableIndex);
		const char* Base = static_cast<const char*>(Table.Ops.Data(Record));
		const size_t Size = Table.Ops.Count(Record);
		const FGameDBField& KeyA = Table.KeyParts[0];
		const FGameDBField& KeyB = Table.KeyParts[1];
		const EGameDBCompare CompareA = CompareOf(Table, KeyA);
		const EGameDBCompare CompareB = CompareOf(Table, KeyB);
		auto Less = [&](size_t Index)
		{
			const char* Row = Base + Index * Table.RowSize;
			const int C = CompareInt(*reinterpret_cast<const int32*>(Row + KeyA.Offset), FirstValue, CompareA);
			return C < 0 || (C == 0 &&
			                 CompareInt(*reinterpret_cast<const int32*>(Row + KeyB.Offset), SecondValue, CompareB) < 0);
		};
		const size_t First = GameDBLowerBound(Size, Less);
		if (First >= Size)
		{
			return -1;
		}
		const char* Row = Base + First * Table.RowSize;
		return *reinterpret_cast<const int32*>(Row + KeyA.Offset) == FirstValue &&
		               *reinterpret_cast<const int32*>(Row + KeyB.Offset) == SecondValue
		           ? static_cast<int32>(First)
		           : -1;
	}

	bool FReader::ReadKeyPart(const FGameDBTableDesc& Table, const FGameDBField& Part, std::string_view Text, char* Row)
	{
		switch (Part.Kind)
		{
			case EGameDBKind::String:
				At<std::string>(Row, Part).assign(Text.data(), Text.size());
				return true;
			case EGameDBKind::Int32:
				At<int32>(Row, Part) = ApplyRule(Part, FCString::Atoi(Text));
				return true;
			case EGameDBKind::Bool:
				At<bool>(Row, Part) = FCString::Atoi(Text) >= 1;
				return true;
			case EGameDBKind::Enum:
			{
				int32 Value = 0;
				if (!GameDBEnumFromView(*Part.Enum, Text, Value))
				{
					return Fail(&Table, nullptr,
					            "key part " + Quoted(Text) + " is no value name of " + Part.Enum->EnumName);
				}
				At<int32>(Row, Part) = Value;
				return true;
			}
			case EGameDBKind::Ref:
			{
				const int32 Index = FindByName(Part.Target, Text);
				if (Index < 0)
				{
					return Fail(&Table, nullptr,
					            "key part " + Quoted(Text) + " names no row of " +
					                Quoted(NameOf(TableAt(Part.Target))));
				}
				At<int32>(Row, Part) = Index;
				return true;
			}
			default:
				break;
		}
		return Fail(&Table, nullptr, "key part of an unreadable kind");
	}

	bool FReader::ReadKey(const FGameDBTableDesc& Table, const FValue& Name, char* Row)
	{
		const std::string_view Text = Cut(Name);
		if (Table.KeyKind == EGameDBKeyKind::String && Table.KeyParts[0].Kind == EGameDBKind::String)
		{
			At<std::string>(Row, Table.KeyParts[0]).assign(Text.data(), Text.size());
			return true;
		}
		if (Table.KeyKind != EGameDBKeyKind::Composite)
		{
			return ReadKeyPart(Table, Table.KeyParts[0], Text, Row);
		}
		size_t Start = 0;
		for (uint8 Index = 0; Index < Table.KeyPartCount; ++Index)
		{
			if (Start > Text.size())
			{
				return Fail(&Table, nullptr,
				            "the key has " + std::to_string(Index) + " of " + std::to_string(Table.KeyPartCount) +
				                " parts joined by '#'");
			}
			const size_t Hash = FindByte(Text, '#', Start);
			const size_t End = Hash == std::string_view::npos ? Text.size() : Hash;
			if (End == Start)
			{
				return Fail(&Table, nullptr, "key part " + std::to_string(Index + 1) + " is empty");
			}
			if (!ReadKeyPart(Table, Table.KeyParts[Index], Text.substr(Start, End - Start), Row))
			{
				return false;
			}
			Start = Hash == std::string_view::npos ? Text.size() + 1 : Hash + 1;
		}
		return true;
	}

	// The common kinds with a well-formed value, read without a call; false for everything else, which ReadColumn
	// reads or explains.
	inline bool FReader::ReadWellFormed(const FGameDBField& Field, const FValue& Value, char* Row)
	{
		switch (Field.Kind)
		{
			case EGameDBKind::String:
				if (!Value.IsString())
				{
					return false;
				}
				At<std::string>(Row, Field).assign(Value.GetString(), Value.GetStringLength());
				return true;
			case EGameDBKind::Int32:
				if (!Value.IsInt())
				{
					return false;
				}
				At<int32>(Row, Field) = ApplyRule(Field, Value.GetInt());
				return true;
			case EGameDBKind::Float:
			{
				if (!Value.IsDouble())
				{
					return false;
				}
				const float Number = ApplyRule(Field, static_cast<float>(Value.GetDouble()));
				At<float>(Row, Field) = Number;
				// Beyond a float's range the number stays as it narrowed; ReadColumn notes it.
				return std::isfinite(Number);
			}
			case EGameDBKind::Ref:
			{
				const int32 Index = Value.IsString() ? FindByName(Field.Target, Cut(Value)) : -1;
				if (Index < 0)
				{
					return false;
				}
				At<int32>(Row, Field) = Index;
				return true;
			}
			case EGameDBKind::Enum:
			{
				int32 Result = 0;
				if (!Value.IsString() || !GameDBEnumFromView(*Field.Enum, TextOf(Value), Result))
				{
					return false;
				}
				At<int32>(Row, Field) = Result;
				return true;
			}
			default:
				return false;
		}
	}

	bool FReader::ReadColumn(const FGameDBTableDesc& Table, const FGameDBField& Field, const FValue* Value,
	                         const FValue* Value2, char* Row)
	{
		const char* Column = Field.Column;
		if (!Value)
		{
			return Fail(&Table, Column, "missing column");
		}
		if (ReadWellFormed(Field, *Value, Row))
		{
			return true;
		}
		// What is left of the kinds that ReadWellFormed reads is why they failed.
		switch (Field.Kind)
		{
			case EGameDBKind::String:
				return Fail(&Table, Column, "not a string");
			case EGameDBKind::Int32:
				return Fail(&Table, Column, "not a 32-bit integer");
			case EGameDBKind::Float:
				if (!Value->IsDouble())
				{
					return Fail(&Table, Column, "not a number with a fraction or an exponent");
				}
				NoteNonFinite(Table, Column, Value->GetDouble(), At<float>(Row, Field));
				return true;
			case EGameDBKind::Bool:
				if (!Value->IsInt())
				{
					return Fail(&Table, Column, "not a 32-bit integer");
				}
				At<bool>(Row, Field) = Value->GetInt() >= 1;
				return true;
			case EGameDBKind::Enum:
			{
				if (!Value->IsString())
				{
					return Fail(&Table, Column, "not a string");
				}
				int32 Result = 0;
				if (!GameDBEnumFromView(*Field.Enum, TextOf(*Value), Result))
				{
					return Fail(&Table, Column,
					            Quoted(Value->GetString()) + " is no value name of " + Field.Enum->EnumName);
				}
				At<int32>(Row, Field) = Result;
				return true;
			}
			case EGameDBKind::Ref:
				if (!Value->IsString())
				{
					return Fail(&Table, Column, "not a string");
				}
				return Fail(&Table, Column,
				            Quoted(CutAtNul(*Value)) + " names no row of " + Quoted(NameOf(TableAt(Field.Target))));
			case EGameDBKind::EnumRef:
			{
				if (!Value->IsString())
				{
					return Fail(&Table, Column, "not a string");
				}
				const FGameDBTableDesc& Target = TableAt(Field.Target);
				int32 EnumValue = 0;
				if (!GameDBEnumFromView(*Target.KeyParts[0].Enum, TextOf(*Value), EnumValue))
				{
					return Fail(&Table, Column,
					            Quoted(Value->GetString()) + " is no value name of " +
					                Target.KeyParts[0].Enum->EnumName);
				}
				const int32 Index = FindByNumber(Field.Target, EnumValue);
				if (Index < 0)
				{
					return Fail(&Table, Column, Quoted(Value->GetString()) + " names no row of " + Quoted(Target.Name));
				}
				At<int32>(Row, Field) = Index;
				return true;
			}
			case EGameDBKind::EnumList:
			{
				if (!Value->IsString())
				{
					return Fail(&Table, Column, "not a string");
				}
				std::vector<int32>& List = At<std::vector<int32>>(Row, Field);
				List.clear();
				const std::string_view Text = Cut(*Value);
				size_t Start = 0;
				// Every piece that ends at a space is an element, even an empty one; the text after the last space
				// is one more when it is not empty. Unknown names and empty elements give 0.
				for (;;)
				{
					const size_t Space = Text.find(' ', Start);
					if (Space == std::string_view::npos && Start == Text.size())
					{
						break;
					}
					const size_t End = Space == std::string_view::npos ? Text.size() : Space;
					int32 Element = 0;
					GameDBEnumFromView(*Field.Enum, Text.substr(Start, End - Start), Element);
					List.push_back(Element);
					if (Space == std::string_view::npos)
					{
						break;
					}
					Start = Space + 1;
				}
				return true;
			}
			case EGameDBKind::Shape:
				if (!Value->IsString())
				{
					return Fail(&Table, Column, "not a string");
				}
				if (!ParseWagonGridPattern(At<FInventoryGrid>(Row, Field), Value->GetString()))
				{
					return Fail(&Table, Column, Quoted(Value->GetString()) + " is no shape pattern");
				}
				return true;
			case EGameDBKind::NumberRef:
			{
				if (!Value->IsInt())
				{
					return Fail(&Table, Column, "not a 32-bit integer");
				}
				const int32 Index = FindByNumber(Field.Target, Value->GetInt());
				if (Index < 0)
				{
					return Fail(&Table, Column,
					            std::to_string(Value->GetInt()) + " is the key of no row of " +
					                Quoted(TableAt(Field.Target).Name));
				}
				At<int32>(Row, Field) = Index;
				return true;
			}
			case EGameDBKind::VisualVariant:
			{
				if (!Value2)
				{
					return Fail(&Table, Field.Column2, "missing column");
				}
				if (!Value->IsString())
				{
					return Fail(&Table, Column, "not a string");
				}
				if (!Value2->IsString())
				{
					return Fail(&Table, Field.Column2, "not a string");
				}
				const FGameDBTableDesc& Target = TableAt(Field.Target);
				const int32 First = FindByName(Target.KeyParts[0].Target, Cut(*Value));
				if (First < 0)
				{
					return Fail(&Table, Column,
					            Quoted(CutAtNul(*Value)) + " names no row of " +
					                Quoted(TableAt(Target.KeyParts[0].Target).Name));
				}
				const int32 Second = FindByName(Target.KeyParts[1].Target, Cut(*Value2));
				if (Second < 0)
				{
					return Fail(&Table, Field.Column2,
					            Quoted(CutAtNul(*Value2)) + " names no row of " +
					                Quoted(TableAt(Target.KeyParts[1].Target).Name));
				}
				const int32 Index = FindByPair(Field.Target, First, Second);
				At<int32>(Row, Field) = Index < 0 ? 0 : Index;
				if (Index < 0)
				{
					return Fail(&Table, Column, "the pair names no row of " + Quoted(Target.Name));
				}
				return true;
			}
		}
		return Fail(&Table, Column, "column of an unreadable kind");
	}

	bool FReader::ReadColumns(const FGameDBTableDesc& Table, const FValue& Object, char* Row)
	{
		const uint16 SlotCount = Table.ColumnNameCount;
		// A slot holds a value only when its stamp is this row's, so that no row has to clear them all.
		if (++Stamp == 0)
		{
			SlotStamps.fill(0);
			Stamp = 1;
		}
		// One pass over the members: each takes the slot of its name unless an earlier member took it (the first
		// of a repeated name counts); members that name no column are ignored.
		const auto Members = Object.MemberBegin();
		const uint32 MemberCount = Object.MemberCount();
		for (uint32 Position = 0; Position < MemberCount; ++Position)
		{
			const FValue& Name = Members[Position].name;
			const uint32 Length = Name.GetStringLength();
			const char* Text = Name.GetString();
			uint32 Slot = NoMember;
			const uint16 Hint = Position < MaxHintedMembers ? Hints[Position] : 0;
			if (Hint < SlotCount && Table.ColumnNames[Hint].Length == Length &&
			    SameBytes(Table.ColumnNames[Hint].Name, Text, Length))
			{
				Slot = Hint;
			}
			else
			{
				for (uint16 Candidate = 0; Candidate < SlotCount; ++Candidate)
				{
					if (Table.ColumnNames[Candidate].Length == Length &&
					    SameBytes(Table.ColumnNames[Candidate].Name, Text, Length))
					{
						Slot = Candidate;
						if (Position < MaxHintedMembers)
						{
							Hints[Position] = Candidate;
						}
						break;
					}
				}
			}
			if (Slot != NoMember && SlotStamps[Slot] != Stamp)
			{
				SlotStamps[Slot] = Stamp;
				SlotValues[Slot] = &Members[Position].value;
			}
		}
		auto ValueOf = [&](uint16 Slot) -> const FValue*
		{ return SlotStamps[Slot] == Stamp ? SlotValues[Slot] : nullptr; };
		for (uint16 Index = 0; Index < Table.ColumnCount; ++Index)
		{
			const FGameDBField& Field = Table.Columns[Index];
			const FValue* Value = ValueOf(Field.Slot);
			if (Value && ReadWellFormed(Field, *Value, Row))
			{
				continue;
			}
			const FValue* Value2 = Field.Kind == EGameDBKind::VisualVariant ? ValueOf(Field.Slot2) : nullptr;
			if (!ReadColumn(Table, Field, Value, Value2, Row))
			{
				return false;
			}
		}
		return true;
	}

	void FReader::SortTable(const FGameDBTableDesc& Table, char* Rows, size_t Count)
	{
		FMemberRows* Map = nullptr;
		if (Table.DeferredCount != 0)
		{
			MemberRows.push_back(FMemberRows{Table.Index, FMemberRows::EState::Identity, nullptr});
			Map = &MemberRows.back();
		}
		if (Count < 2 || Table.SortCount == 0)
		{
			return;
		}
		std::unique_ptr<uint32[]> Order(
		    bSortWithoutIndexBuffer || Count >= 0x80000000u ? nullptr : new (std::nothrow) uint32[Count]);
		bool bSorted = false;
		if (Order && OrderByKeys(Table, Rows, Count, Order.get(), bSorted))
		{
			if (bSorted)
			{
				return;
			}
		}
		else
		{
			// Exports are usually sorted already; then nothing moves.
			bSorted = true;
			for (size_t Index = 1; Index < Count && bSorted; ++Index)
			{
				bSorted =
				    CompareGameDBRows(Rows + (Index - 1) * Table.RowSize, Rows + Index * Table.RowSize, Table) <= 0;
			}
			if (bSorted)
			{
				return;
			}
			if (!Order)
			{
				// No buffer: a stable sort of the rows themselves, which sorts in place when it gets no buffer
				// either.
				Table.Ops.SortRows(Rows, Count, Table);
				if (Map)
				{
					Map->State = FMemberRows::EState::Search;
				}
				return;
			}
			std::iota(Order.get(), Order.get() + Count, 0u);
			std::stable_sort(Order.get(), Order.get() + Count,
			                 [&](uint32 A, uint32 B) {
				                 return CompareGameDBRows(Rows + size_t(A) * Table.RowSize,
				                                          Rows + size_t(B) * Table.RowSize, Table) < 0;
			                 });
		}
		if (Map)
		{
			Map->Rows.reset(new (std::nothrow) uint32[Count]);
			if (Map->Rows)
			{
				Map->State = FMemberRows::EState::Mapped;
				for (size_t Position = 0; Position < Count; ++Position)
				{
					Map->Rows[Order[Position]] = static_cast<uint32>(Position);
				}
			}
			else
			{
				Map->State = FMemberRows::EState::Search;
			}
		}
		Table.Ops.Permute(Rows, Order.get(), Count);
	}

	// The order of the rows by the table's sort keys, through an array of their keys that is sorted instead of the
	// rows: Order[P] is the row that belongs at position P. The same stable order as sorting by CompareGameDBRows.
	// False when the array cannot be had.
	bool FReader::OrderByKeys(const FGameDBTableDesc& Table, const char* Rows, size_t Count, uint32* Order,
	                          bool& bSorted)
	{
		std::unique_ptr<FSortKey[]> Keys(new (std::nothrow) FSortKey[Count]);
		if (!Keys)
		{
			return false;
		}
		const FGameDBSortKey& First = Table.Sort[0];
		const bool bString = First.Kind == EGameDBKind::String;
		const FKeyTexts Texts{Rows, Table.RowSize, First.Offset};
		size_t Common = 0;
		std::unique_ptr<uint32[]> Hashes;
		// Whether the reduced keys decide every comparison, or ties go to the rows.
		bool bDecides = false;
		if (bString)
		{
			for (size_t Row = 0; Row < Count; ++Row)
			{
				const std::string& Key =
				    *reinterpret_cast<const std::string*>(Rows + Row * Table.RowSize + First.Offset);
				Keys[Row] = FSortKey{0, static_cast<uint32>(Key.size()), static_cast<uint32>(Row)};
			}
			if (IsIndexed(Table, Count))
			{
				Hashes.reset(new (std::nothrow) uint32[Count]);
			}
			Common = ReduceStringKeys(Keys.get(), Count, Texts, Hashes.get());
			bDecides = Table.SortCount == 1;
		}
		else
		{
			// The leading integer keys, at most two, the first in the high half.
			const bool bSecond = Table.SortCount > 1 && Table.Sort[1].Kind != EGameDBKind::String;
			for (size_t Row = 0; Row < Count; ++Row)
			{
				const char* Data = Rows + Row * Table.RowSize;
				const uint64 Packed =
				    (uint64(SortValue(Data, First)) << 32) | (bSecond ? SortValue(Data, Table.Sort[1]) : 0u);
				Keys[Row] = FSortKey{Packed, 0, static_cast<uint32>(Row)};
			}
			bDecides = Table.SortCount == 1 || (bSecond && Table.SortCount == 2);
		}
		auto Compare = [&](const FSortKey& A, const FSortKey& B)
		{
			int Result = bString ? CompareStringKeys(A, B, Common, Texts)
			                     : (A.Chunk < B.Chunk ? -1 : (A.Chunk > B.Chunk ? 1 : 0));
			if (Result != 0 || bDecides)
			{
				return Result;
			}
			return CompareGameDBRows(Rows + size_t(A.Index) * Table.RowSize, Rows + size_t(B.Index) * Table.RowSize,
			                         Table);
		};
		// The sort keys after those in the chunks (after the string, or after the packed integers) order what those
		// leave equal by radix passes too.
		const FIntegerKeys Integers{Table, Rows,
		                            static_cast<uint8>(!bString && Table.SortCount > 1 &&
		                                                       Table.Sort[1].Kind != EGameDBKind::String
		                                                   ? 2
		                                                   : 1)};
		// Strings are told apart by radix passes only where none can hold a NUL: a key part, cut at the first one.
		bool bKeyPart = false;
		for (uint8 Part = 0; Part < Table.KeyPartCount; ++Part)
		{
			bKeyPart = bKeyPart || Table.KeyParts[Part].Offset == First.Offset;
		}
		const FKeyTexts* SortTexts = bString && (bDecides || bKeyPart) ? &Texts : nullptr;
		bSorted = !SortKeys(Keys, Count, Compare, !bString && bDecides, SortTexts, Common,
		                    bDecides || (bString && !SortTexts) ? nullptr : &Integers);
		if (!bSorted)
		{
			for (size_t Position = 0; Position < Count; ++Position)
			{
				Order[Position] = Keys[Position].Index;
			}
		}
		if (bString)
		{
			KeepNameIndex(Table, Keys.get(), Count, Common, Texts, Hashes.get());
		}
		return true;
	}

	// For a table whose only sort key is its string key: false when it is another table or a buffer cannot be had.
	bool FReader::PlaceByNames(const FGameDBTableDesc& Table, const FValue& Object, size_t Count, FPlacement& Placement)
	{
		if (Table.KeyKind != EGameDBKeyKind::String || Table.KeyParts[0].Kind != EGameDBKind::String ||
		    Table.SortCount != 1 || Table.Sort[0].Kind != EGameDBKind::String ||
		    Table.Sort[0].Offset != Table.KeyParts[0].Offset || Count < 2 || Count >= 0x80000000u ||
		    bSortWithoutIndexBuffer)
		{
			return false;
		}
		Placement.Keys.reset(new (std::nothrow) FSortKey[Count]);
		Placement.Names.reset(new (std::nothrow) const char*[Count]);
		const std::unique_ptr<const char*[]>& Names = Placement.Names;
		if (!Placement.Keys || !Names)
		{
			return false;
		}
		// The key that ReadKey stores: the member name up to its first NUL.
		uint32 Member = 0;
		for (auto It = Object.MemberBegin(); It != Object.MemberEnd(); ++It, ++Member)
		{
			Names[Member] = It->name.GetString();
			Placement.Keys[Member] = FSortKey{0, static_cast<uint32>(Cut(It->name).size()), Member};
		}
		const FKeyTexts Texts{nullptr, 0, 0, Names.get()};
		if (IsIndexed(Table, Count))
		{
			Placement.Hashes.reset(new (std::nothrow) uint32[Count]);
		}
		const size_t Common = ReduceStringKeys(Placement.Keys.get(), Count, Texts, Placement.Hashes.get());
		auto Compare = [&](const FSortKey& A, const FSortKey& B) { return CompareStringKeys(A, B, Common, Texts); };
		if (SortKeys(Placement.Keys, Count, Compare, false, &Texts, Common))
		{
			Placement.Places.reset(new (std::nothrow) uint32[Count]);
			if (!Placement.Places)
			{
				return false;
			}
			for (size_t Position = 0; Position < Count; ++Position)
			{
				Placement.Places[Placement.Keys[Position].Index] = static_cast<uint32>(Position);
			}
		}
		Placement.Common = Common;
		return true;
	}

	bool FReader::ReadTable(const FValue& Root, const FGameDBTableDesc& Table)
	{
		CurrentRow = nullptr;
		const FValue* Object = TableObjects.empty() ? FindMember(Root, Table.Name, Table.NameLength)
		                                            : TableObjects[static_cast<size_t>(Table.Index)];
		if (!Object)
		{
			return Fail(&Table, nullptr, "missing table");
		}
		if (!Object->IsObject())
		{
			return Fail(&Table, nullptr, "the table is not an object");
		}
		for (size_t Position = 0; Position < MaxHintedMembers; ++Position)
		{
			Hints[Position] = static_cast<uint16>(Position);
		}

		if (Table.bSingle)
		{
			return ReadColumns(Table, *Object, static_cast<char*>(Table.Ops.Prepare(Record, 1)));
		}
		const size_t Count = Object->MemberCount();
		if (NameIndexes)
		{
			// Its rows are about to be replaced.
			NameIndexes[Table.Index] = FNameIndex{};
		}
		FetchTargetIndexes(Table, Count);
		FPlacement Placement;
		const bool bPlaced = PlaceByNames(Table, *Object, Count, Placement);
		const uint32* Places = Placement.Places.get();
		char* Rows = static_cast<char*>(Table.Ops.Prepare(Record, Count));
		// Rows sorted into their places land all over a table that outgrows the nearer caches: the places of the
		// members a few ahead are fetched for writing while this one is read.
		constexpr uint32 RowsAhead = 8;
		const bool bFetchPlaces = Places && Count >= MinFetchedIndex;
		uint32 Member = 0;
		for (auto It = Object->MemberBegin(); It != Object->MemberEnd(); ++It, ++Member)
		{
			if (bFetchPlaces && Member + RowsAhead < Count)
			{
				const char* Ahead = Rows + size_t(Places[Member + RowsAhead]) * Table.RowSize;
				for (uint32 Line = 0; Line < Table.RowSize; Line += 64)
				{
					__builtin_prefetch(Ahead + Line, 1);
				}
			}
			CurrentRow = &It->name;
			char* Row = Rows + size_t(Places ? Places[Member] : Member) * Table.RowSize;
			const bool bRead = It->value.IsObject()
			                       ? ReadKey(Table, It->name, Row) && ReadColumns(Table, It->value, Row)
			                       : Fail(&Table, nullptr, "the row is not an object");
			if (!bRead)
			{
				if (Places)
				{
					// A failed table is left in member order, as if it had been read in order and not sorted.
					Table.Ops.Permute(Rows, Placement.Places.get(), Count);
				}
				return false;
			}
		}
		CurrentRow = nullptr;
		if (bPlaced)
		{
			KeepNameIndex(Table, Placement.Keys.get(), Count, Placement.Common,
			              FKeyTexts{nullptr, 0, 0, Placement.Names.get()}, Placement.Hashes.get());
			if (Table.DeferredCount != 0)
			{
				const bool bMapped = Places != nullptr;
				MemberRows.push_back(FMemberRows{Table.Index,
				                                 bMapped ? FMemberRows::EState::Mapped : FMemberRows::EState::Identity,
				                                 std::move(Placement.Places)});
			}
		}
		else
		{
			SortTable(Table, Rows, Count);
		}
		if (Count == 0)
		{
			return Fail(&Table, nullptr, "the table has no rows");
		}
		return true;
	}

	bool FReader::ResolveDeferred(const FValue& Root, const FMemberRows& Map)
	{
		const FGameDBTableDesc& Table = TableAt(Map.Table);
		const FValue& Object = TableObjects.empty() ? *FindMember(Root, Table.Name, Table.NameLength)
		                                            : *TableObjects[static_cast<size_t>(Table.Index)];
		char* Rows = static_cast<char*>(Table.Ops.Data(Record));
		const uint32 Count = Object.MemberCount();
		// Rows sorted into their places are found again all over a table that outgrows the nearer caches: the
		// deferred fields of the rows of the members a few ahead are fetched for writing while this one is resolved.
		constexpr uint32 RowsAhead = 8;
		const bool bFetchRows = Map.State == FMemberRows::EState::Mapped && Count >= MinFetchedIndex;
		uint32 Position = 0;
		for (auto It = Object.MemberBegin(); It != Object.MemberEnd(); ++It, ++Position)
		{
			CurrentRow = &It->name;
			size_t RowIndex = Position;
			if (bFetchRows && Position + RowsAhead < Count)
			{
				const char* Ahead = Rows + size_t(Map.Rows[Position + RowsAhead]) * Table.RowSize;
				for (uint8 Index = 0; Index < Table.DeferredCount; ++Index)
				{
					__builtin_prefetch(Ahead + Table.Deferred[Index].Offset, 1);
				}
			}
			if (Map.State == FMemberRows::EState::Mapped)
			{
				RowIndex = Map.Rows[Position];
			}
			else if (Map.State == FMemberRows::EState::Search)
			{
				// Equal keys keep their member order through the stable sort: the n-th member of a key fills the
				// n-th row of that key.
				const std::string_view Key = CutAtNul(It->name);
				size_t Earlier = 0;
				for (auto Before = Object.MemberBegin(); Before != It; ++Before)
				{
					Earlier += CutAtNul(Before->name) == Key ? 1 : 0;
				}
				RowIndex = static_cast<size_t>(FindByName(Table.Index, Key)) + Earlier;
			}
			char* Row = Rows + RowIndex * Table.RowSize;
			for (uint8 Index = 0; Index < Table.DeferredCount; ++Index)
			{
				const FGameDBField& Field = Table.Deferred[Index];
				const FValue* Value = FindMember(It->value, Field.Column, Field.ColumnLength);
				if (!ReadColumn(Table, Field, Value, nullptr, Row))
				{
					return false;
				}
			}
		}
		CurrentRow = nullptr;
		return true;
	}

	bool FReader::Load(const char* Text, size_t Length)
	{
		if (Diagnostics)
		{
			Diagnostics->NonFiniteNumbers.clear();
		}
		// Declared before the document, whose strings point into it.
		std::unique_ptr<char[]> Buffer;
		rapidjson::Document Document;
		ParseGameDBText(Document, Text, Length, Buffer, &bStringsMayHoldNul);
		if (Document.HasParseError())
		{
			// Line and column (in bytes, both from 1) for a person's editor; the offset for tools.
			const size_t Offset = Document.GetErrorOffset();
			size_t Line = 1;
			size_t LineStart = 0;
			for (size_t At = 0; At < Offset && Text[At] != '\0'; ++At)
			{
				if (Text[At] == '\n')
				{
					++Line;
					LineStart = At + 1;
				}
			}
			return Fail(nullptr, nullptr,
			            "JSON parse error at line " + std::to_string(Line) + ", column " +
			                std::to_string(Offset - LineStart + 1) + " (offset " + std::to_string(Offset) +
			                "): " + rapidjson::GetParseError_En(Document.GetParseError()));
		}
		if (!Document.IsObject())
		{
			return Fail(nullptr, nullptr, "the document's root is not an object");
		}
		// Each table's member, found once for its read and for its deferred references.
		TableObjects.resize(static_cast<size_t>(Catalogue.TableCount));
		for (int32 Index = 0; Index < Catalogue.TableCount; ++Index)
		{
			const FGameDBTableDesc& Table = Catalogue.Tables[Index];
			TableObjects[static_cast<size_t>(Index)] = FindMember(Document, Table.Name, Table.NameLength);
			if (!TableObjects[static_cast<size_t>(Index)])
			{
				return Fail(&Table, nullptr, "missing table");
			}
		}
		for (int32 Index = 0; Index < Catalogue.TableCount; ++Index)
		{
			// The debug profiles and the globals are read last, after every other table.
			if (Index == Catalogue.DebugProfilesTable || Index == Catalogue.GlobalsTable)
			{
				continue;
			}
			const FGameDBTableDesc& Table = Catalogue.Tables[Index];
			if (Table.bActive && !ReadTable(Document, Table))
			{
				return false;
			}
		}
		for (const int16 Index : {Catalogue.DebugProfilesTable, Catalogue.GlobalsTable})
		{
			if (Index >= 0 && Catalogue.Tables[Index].bActive && !ReadTable(Document, Catalogue.Tables[Index]))
			{
				return false;
			}
		}
		for (const FMemberRows& Map : MemberRows)
		{
			if (!ResolveDeferred(Document, Map))
			{
				return false;
			}
		}
		return true;
	}
} // namespace

int CompareGameDBRows(const void* A, const void* B, const FGameDBTableDesc& Table)
{
	const char* RowA = static_cast<const char*>(A);
	const char* RowB = static_cast<const char*>(B);
	for (uint8 Index = 0; Index < Table.SortCount; ++Index)
	{
		const FGameDBSortKey& Key = Table.Sort[Index];
		int Result = 0;
		switch (Key.Kind)
		{
			case EGameDBKind::String:
				Result = reinterpret_cast<const std::string*>(RowA + Key.Offset)
				             ->compare(*reinterpret_cast<const std::string*>(RowB + Key.Offset));
				break;
			case EGameDBKind::Bool:
				Result = int(*reinterpret_cast<const bool*>(RowA + Key.Offset)) -
				         int(*reinterpret_cast<const bool*>(RowB + Key.Offset));
				break;
			default:
				Result = CompareInt(*reinterpret_cast<const int32*>(RowA + Key.Offset),
				                    *reinterpret_cast<const int32*>(RowB + Key.Offset), Key.Compare);
				break;
		}
		if (Result != 0)
		{
			return Result;
		}
	}
	return 0;
}

std::string FGameDBLoadDiagnostics::Describe() const
{
	return Describe(Table, RowKey, Column, Reason);
}

std::string FGameDBLoadDiagnostics::Describe(const std::string& Table, const std::string& RowKey,
                                             const std::string& Column, const std::string& Reason)
{
	std::string Out;
	if (!Table.empty())
	{
		Out += "table " + Quoted(Table);
	}
	if (!RowKey.empty())
	{
		Out += ", row " + Quoted(RowKey);
	}
	if (!Column.empty())
	{
		Out += ", column " + Quoted(Column);
	}
	if (!Out.empty())
	{
		Out += ": ";
	}
	return Out + Reason;
}

bool LoadGameDBRecordFromJson(const char* Text, const FGameDBCatalogue& Catalogue, void* Record,
                              FGameDBLoadDiagnostics* Diagnostics, const FGameDBLoadOptions* Options)
{
	if (!Text)
	{
		if (Diagnostics)
		{
			*Diagnostics = FGameDBLoadDiagnostics{};
			Diagnostics->Reason = "no text";
		}
		return false;
	}
	FReader Reader(Catalogue, Record, Diagnostics, Options);
	return Reader.Load(Text, std::strlen(Text));
}

bool LoadGameDBRecordFromJson(const std::string& Text, const FGameDBCatalogue& Catalogue, void* Record,
                              FGameDBLoadDiagnostics* Diagnostics, const FGameDBLoadOptions* Options)
{
	FReader Reader(Catalogue, Record, Diagnostics, Options);
	return Reader.Load(Text.c_str(), Text.size());
}

bool ReadGameDBTable(const rapidjson::Value& Root, const FGameDBCatalogue& Catalogue, int32 TableIndex, void* Record,
                     FGameDBLoadDiagnostics* Diagnostics)
{
	if (TableIndex < 0 || TableIndex >= Catalogue.TableCount || !Root.IsObject())
	{
		if (Diagnostics)
		{
			*Diagnostics = FGameDBLoadDiagnostics{};
			Diagnostics->Reason = "no such table, or the root is not an object";
		}
		return false;
	}
	const FGameDBTableDesc& Table = Catalogue.Tables[TableIndex];
	if (!Table.bActive)
	{
		// Not read until the schema declares it and every table it refers to.
		return true;
	}
	FReader Reader(Catalogue, Record, Diagnostics, nullptr);
	return Reader.ReadTable(Root, Table);
}

bool CheckGameDBBounds(const GameDB& Db, FGameDBLoadDiagnostics* Diagnostics)
{
	for (const WagonsRow& Wagon : Db.Wagons)
	{
		for (const auto& [Column, Cells] : {std::pair{"Width", Wagon.Width}, std::pair{"Height", Wagon.Height}})
		{
			if (Cells > MaxWagonSide)
			{
				if (Diagnostics)
				{
					*Diagnostics = FGameDBLoadDiagnostics{"Wagons", Wagon.Name, Column,
					                                      std::to_string(Cells) + " cells is more than the " +
					                                          std::to_string(MaxWagonSide) + " a wagon may have",
					                                      {}};
				}
				return false;
			}
		}
	}
	return true;
}

bool LoadGameDBFromJson(const char* Text, GameDB& Db, FGameDBLoadDiagnostics* Diagnostics)
{
	return LoadGameDBRecordFromJson(Text, GetGameDBCatalogue(), &Db, Diagnostics) && CheckGameDBBounds(Db, Diagnostics);
}

bool LoadGameDBFromJson(const std::string& Text, GameDB& Db, FGameDBLoadDiagnostics* Diagnostics)
{
	return LoadGameDBRecordFromJson(Text, GetGameDBCatalogue(), &Db, Diagnostics) && CheckGameDBBounds(Db, Diagnostics);
}

bool ReadScenariosTable(const rapidjson::Value& Root, GameDB& Db, FGameDBLoadDiagnostics* Diagnostics)
{
	return ReadGameDBTable(Root, GetGameDBCatalogue(), GetGameDBCatalogue().ScenariosTable, &Db, Diagnostics);
}

bool ReadDebugProfilesTable(const rapidjson::Value& Root, GameDB& Db, FGameDBLoadDiagnostics* Diagnostics)
{
	return ReadGameDBTable(Root, GetGameDBCatalogue(), GetGameDBCatalogue().DebugProfilesTable, &Db, Diagnostics);
}

bool ReadGlobalsTable(const rapidjson::Value& Root, GameDB& Db, FGameDBLoadDiagnostics* Diagnostics)
{
	return ReadGameDBTable(Root, GetGameDBCatalogue(), GetGameDBCatalogue().GlobalsTable, &Db, Diagnostics);
}
