#include "Core/Name.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace
{
	// Entry 0 is the empty name. Entries never move and never change once made, so references to their text stay
	// valid and reading one takes no lock: a name's index is only ever had after its entry was made.
	class FNameTable
	{
	public:
		FNameTable()
		{
			Place(0);
			Lookup.emplace(std::string(), 0);
			Count = 1;
		}

		~FNameTable()
		{
			for (std::atomic<FEntry*>& Chunk : Chunks)
			{
				delete[] Chunk.load(std::memory_order_relaxed);
			}
		}

		FNameTable(const FNameTable&) = delete;
		FNameTable& operator=(const FNameTable&) = delete;

		uint32 FindOrAdd(std::string_view Text, EFindName FindType)
		{
			if (Text.empty())
			{
				return 0;
			}
			// Most names are short: folded on the stack, a look-up costs no allocation.
			char Short[96];
			std::string Long;
			std::string_view Folded;
			if (Text.size() <= sizeof(Short))
			{
				for (size_t Index = 0; Index < Text.size(); ++Index)
				{
					Short[Index] = StringCase::ToLowerAscii(Text[Index]);
				}
				Folded = std::string_view(Short, Text.size());
			}
			else
			{
				Long = StringCase::FoldAscii(Text);
				Folded = Long;
			}
			{
				std::shared_lock Lock(Mutex);
				if (const auto Found = Lookup.find(Folded); Found != Lookup.end())
				{
					return Found->second;
				}
			}
			if (FindType == FNAME_Find)
			{
				return 0;
			}
			std::unique_lock Lock(Mutex);
			if (const auto Found = Lookup.find(Folded); Found != Lookup.end())
			{
				return Found->second;
			}
			const uint32 Index = Count++;
			FEntry& Made = Place(Index);
			Made.Text = std::string(Text);
			Made.Folded = std::string(Folded);
			// The order's first sixteen bytes as two big-endian words, zero from the first NUL on.
			const size_t Ordered = std::strlen(Made.Folded.c_str());
			const size_t Head = std::min(Ordered, sizeof(Made.Head));
			Made.bLonger = Ordered > sizeof(Made.Head);
			for (size_t Word = 0; Word < 2; ++Word)
			{
				for (size_t Byte = 0; Byte < 8; ++Byte)
				{
					const size_t At = Word * 8 + Byte;
					Made.Head[Word] =
					    (Made.Head[Word] << 8) | (At < Head ? static_cast<unsigned char>(Made.Folded[At]) : 0);
				}
			}
			Lookup.emplace(Made.Folded, Index);
			return Index;
		}

		const std::string& Text(uint32 Index) const { return At(Index).Text; }

		/** By text, ignoring ASCII case: the folded texts' bytes up to their first NUL, as a case-blind strcmp. */
		int32 CompareTexts(uint32 A, uint32 B) const
		{
			const FEntry& EntryA = At(A);
			const FEntry& EntryB = At(B);
			for (size_t Word = 0; Word < 2; ++Word)
			{
				if (EntryA.Head[Word] != EntryB.Head[Word])
				{
					return EntryA.Head[Word] < EntryB.Head[Word] ? -1 : 1;
				}
			}
			// The same first sixteen bytes: a text that ends within them ends the other one there too.
			if (!EntryA.bLonger || !EntryB.bLonger)
			{
				return EntryA.bLonger ? 1 : EntryB.bLonger ? -1 : 0;
			}
			const int Order = std::strcmp(EntryA.Folded.c_str() + 16, EntryB.Folded.c_str() + 16);
			return Order < 0 ? -1 : Order > 0 ? 1 : 0;
		}

	private:
		struct FEntry
		{
			uint64 Head[2] = {};  // the order's first bytes, compared before the text
			bool bLonger = false; // the folded text goes on past them (up to its first NUL)
			std::string Text;     // as first made
			std::string Folded;   // ASCII letters lowered: the lookup key and the order
		};

		/** The look-up by folded text, from a view as well as a string. */
		struct FTextHash
		{
			using is_transparent = void;
			size_t operator()(std::string_view Text) const { return std::hash<std::string_view>()(Text); }
		};

		// Chunk K holds 2^(K + FirstChunkBits) entries, so that no chunk ever moves and a few cover every index.
		static constexpr uint32 FirstChunkBits = 10;
		static constexpr uint32 ChunkCount = 33 - FirstChunkBits;

		static void Locate(uint32 Index, uint32& Chunk, size_t& Offset)
		{
			const uint64 Biased = uint64(Index) + (uint64(1) << FirstChunkBits);
			Chunk = uint32(std::bit_width(Biased)) - 1 - FirstChunkBits;
			Offset = size_t(Biased - (uint64(1) << (Chunk + FirstChunkBits)));
		}

		const FEntry& At(uint32 Index) const
		{
			uint32 Chunk = 0;
			size_t Offset = 0;
			Locate(Index, Chunk, Offset);
			return Chunks[Chunk].load(std::memory_order_acquire)[Offset];
		}

		/** The entry for a new index, its chunk made when it is the first; under the writer's lock. */
		FEntry& Place(uint32 Index)
		{
			uint32 Chunk = 0;
			size_t Offset = 0;
			Locate(Index, Chunk, Offset);
			FEntry* Entries = Chunks[Chunk].load(std::memory_order_relaxed);
			if (Entries == nullptr)
			{
				Entries = new FEntry[size_t(1) << (Chunk + FirstChunkBits)];
				Chunks[Chunk].store(Entries, std::memory_order_release);
			}
			return Entries[Offset];
		}

		std::shared_mutex Mutex;
		std::atomic<FEntry*> Chunks[ChunkCount] = {};
		uint32 Count = 0; // under the writer's lock
		std::unordered_map<std::string, uint32, FTextHash, std::equal_to<>> Lookup;
	};

	FNameTable& GetNameTable()
	{
		static FNameTable Table;
		return Table;
	}
} // namespace

FName::FName(const char* Text, EFindName FindType)
    : FName(std::string_view(Text ? Text : ""), FindType)
{
}

FName::FName(std::string_view Text, EFindName FindType)
    : Index(GetNameTable().FindOrAdd(Text, FindType))
{
}

FName::FName(const FString& Text, EFindName FindType)
    : FName(Text.View(), FindType)
{
}

FString FName::ToString() const
{
	return FString(GetPlainNameString());
}

const std::string& FName::GetPlainNameString() const
{
	return GetNameTable().Text(Index);
}

int32 FName::Compare(const FName& Other) const
{
	if (Index == Other.Index)
	{
		return 0;
	}
	return GetNameTable().CompareTexts(Index, Other.Index);
}
