#pragma once

// The in-memory identity of cache texts: a 64-bit hash of bytes fed in pieces, so the pieces of a text give the hash
// of the whole text and a payload hashed while it is written matches the file that holds it. Four lanes take 64 bytes
// a round, each folding 16 bytes through one 64x64 -> 128-bit product. Never stored on disk, so the function may
// change between builds.

#include "Core/CoreTypes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

namespace VellmarkAnalytics
{
	class FContentHash
	{
	public:
		FContentHash& Add(std::string_view Bytes)
		{
			const unsigned char* Data = reinterpret_cast<const unsigned char*>(Bytes.data());
			size_t Size = Bytes.size();
			Length += Size;
			if (Buffered > 0)
			{
				const size_t Taken = std::min(sizeof(Buffer) - Buffered, Size);
				std::memcpy(Buffer + Buffered, Data, Taken);
				Buffered += Taken;
				Data += Taken;
				Size -= Taken;
				if (Buffered < sizeof(Buffer))
				{
					return *this;
				}
				Block(Buffer);
				Buffered = 0;
			}
			for (; Size >= sizeof(Buffer); Data += sizeof(Buffer), Size -= sizeof(Buffer))
			{
				Block(Data);
			}
			std::memcpy(Buffer, Data, Size);
			Buffered = Size;
			return *this;
		}

		uint64 Finish() const
		{
			uint64 Hash = Length * 0x94D049BB133111EBull;
			for (const uint64 Lane : Lanes)
			{
				Hash = Fold(Hash ^ Lane, 0x9E3779B97F4A7C15ull) ^ std::rotl(Hash, 17);
			}
			for (size_t Offset = 0; Offset < Buffered; Offset += 8)
			{
				uint64 Word = 0;
				std::memcpy(&Word, Buffer + Offset, std::min<size_t>(8, Buffered - Offset));
				Hash = Fold(Hash ^ Word, 0xBF58476D1CE4E5B9ull) ^ std::rotl(Hash, 17);
			}
			Hash ^= Hash >> 30;
			Hash *= 0xBF58476D1CE4E5B9ull;
			Hash ^= Hash >> 27;
			Hash *= 0x94D049BB133111EBull;
			return Hash ^ (Hash >> 31);
		}

	private:
		// The high and low halves of the product folded together.
		static uint64 Fold(uint64 X, uint64 Y)
		{
			const unsigned __int128 Product = static_cast<unsigned __int128>(X) * Y;
			return static_cast<uint64>(Product) ^ static_cast<uint64>(Product >> 64);
		}
		void Block(const unsigned char* Data)
		{
			for (size_t Index = 0; Index < 4; ++Index)
			{
				uint64 First;
				uint64 Second;
				std::memcpy(&First, Data + 16 * Index, 8);
				std::memcpy(&Second, Data + 16 * Index + 8, 8);
				// The rotated lane keeps what came before even when a product is zero.
				Lanes[Index] = Fold(First ^ Lanes[Index], Second ^ Keys[Index]) ^ std::rotl(Lanes[Index], 23);
			}
		}

		static constexpr uint64 Keys[4] = {0xA4093822299F31D0ull, 0x082EFA98EC4E6C89ull, 0x452821E638D01377ull,
		                                   0xBE5466CF34E90C6Cull};
		uint64 Lanes[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xC0AC29B7C97C50DDull, 0x3F84D5B5B5470917ull};
		unsigned char Buffer[64] = {};
		size_t Buffered = 0;
		uint64 Length = 0;
	};

	inline uint64 HashText(std::string_view Bytes)
	{
		return FContentHash().Add(Bytes).Finish();
	}
} // namespace VellmarkAnalytics
