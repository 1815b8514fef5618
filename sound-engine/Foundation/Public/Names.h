#pragma once

// Names: every name of the sound engine is reduced to the CRC-32 of its text (the one of zlib and PNG). Only the
// texts that must be turned back, such as file paths, are kept, once, in the name table.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace aumbra
{
	using NameId = uint32_t;

	// Continues a CRC-32 over the bytes; a fresh hash starts from 0.
	uint32_t Crc32Update(uint32_t Crc, const void* Bytes, size_t Length);

	// The name id of a text: its CRC-32. The empty text, and "no name", are 0.
	NameId HashName(const char* Text);
	NameId HashName(std::string_view Text);

	class LogSink;

	// Interns in the engine's name table when one exists (else only hashes); a null text gives 0.
	NameId InternName(const char* Text);

	// Name id -> text, one per engine. Entries are never removed, so texts handed out stay valid while it lives.
	class NameTable
	{
	public:
		// Collisions are logged to Sink, or to the engine's log sink when none is given.
		explicit NameTable(LogSink* Sink = nullptr);

		// Adds the text when its id is new and returns the id; a null text gives 0. When the id is already held
		// by a different text, the first text stays and the collision is logged.
		NameId Intern(const char* Text);
		NameId Intern(std::string_view Text);

		// The stored text, or null when the id was never interned.
		const char* GetName(NameId Id) const;

		// How many interned texts met an id already held by another text.
		uint32_t GetCollisionCount() const;

	private:
		mutable std::mutex Mutex;
		std::unordered_map<NameId, std::string> Names;
		LogSink* Sink;
		uint32_t CollisionCount = 0;
	};
} // namespace aumbra
