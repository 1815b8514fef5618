/*
 * Turns texts into 32-bit ids by CRC-32 and remembers which text belongs to which id. Hashing
 * needs no table, so an id is the same whether or not its text was interned; the table adds the
 * way back from id to text and detects collisions under its mutex.
 */
#include "Names.h"

#include "Globals.h"
#include "LogSink.h"

#include <array>
#include <cstring>

namespace aumbra
{
	namespace
	{
		constexpr std::array<uint32_t, 256> MakeCrcTable()
		{
			std::array<uint32_t, 256> Table{};
			for (uint32_t Index = 0; Index < 256; ++Index)
			{
				uint32_t Value = Index;
				for (int Bit = 0; Bit < 8; ++Bit)
				{
					// Bits are processed lowest first. Index 128 shifts down to 1 in seven steps,
					// and the eighth yields 0xEDB88320.
					Value = (Value & 1u) ? (0xEDB88320u ^ (Value >> 1)) : (Value >> 1);
				}
				Table[Index] = Value;
			}
			return Table;
		}

		constexpr std::array<uint32_t, 256> CrcTable = MakeCrcTable();
	} // namespace

	// Inverting on entry and exit lets calls be chained: passing the result for "ab" as Crc with
	// "c" gives the value of "abc". A length of 0 returns Crc unchanged.
	uint32_t Crc32Update(uint32_t Crc, const void* Bytes, size_t Length)
	{
		const auto* Byte = static_cast<const uint8_t*>(Bytes);
		uint32_t Value = ~Crc;
		for (size_t Index = 0; Index < Length; ++Index)
		{
			Value = CrcTable[(Value ^ Byte[Index]) & 0xFFu] ^ (Value >> 8);
		}
		return ~Value;
	}

	// Text must not be null, as its length is measured here; InternName does accept null.
	NameId HashName(const char* Text)
	{
		return Crc32Update(0, Text, std::strlen(Text));
	}

	NameId HashName(std::string_view Text)
	{
		return Crc32Update(0, Text.data(), Text.size());
	}

	NameId InternName(const char* Text)
	{
		if (!Text)
		{
			return 0;
		}
		NameTable* Table = GNameTable.Get();
		return Table ? Table->Intern(Text) : HashName(Text);
	}

	NameTable::NameTable(LogSink* Sink)
	    : Sink(Sink)
	{
		Names.max_load_factor(1.0f);
	}

	NameId NameTable::Intern(const char* Text)
	{
		if (!Text)
		{
			return 0;
		}
		return Intern(std::string_view(Text));
	}

	NameId NameTable::Intern(std::string_view Text)
	{
		const NameId Id = HashName(Text);
		std::lock_guard<std::mutex> Lock(Mutex);
		auto [It, bInserted] = Names.try_emplace(Id, Text);
		if (!bInserted && It->second != Text)
		{
			// Two texts share one id: the first stays, and every use of the second now means the first.
			++CollisionCount;
			LogSink* Target = Sink ? Sink : GLogSink.Get();
			LogMessage(Target, LogTag, LogLevelError, "[%s:%d] Name id 0x%08x of \"%.*s\" is already taken by \"%s\"",
			           "Intern", __LINE__, Id, static_cast<int>(Text.size()), Text.data(), It->second.c_str());
		}
		return Id;
	}

	// The returned pointer is used after the lock is released, which relies on interning never
	// replacing a stored text.
	const char* NameTable::GetName(NameId Id) const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		const auto It = Names.find(Id);
		return It == Names.end() ? nullptr : It->second.c_str();
	}

	uint32_t NameTable::GetCollisionCount() const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return CollisionCount;
	}
} // namespace aumbra
