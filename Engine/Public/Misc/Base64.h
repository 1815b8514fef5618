#pragma once

// Base64 of RFC 4648: the standard alphabet ("+", "/") with "=" padding.

#include "Core/String.h"

struct FBase64
{
	static FString Encode(const uint8* Data, size_t Size);
	static FString Encode(const TArray<uint8>& Data) { return Encode(Data.data(), Data.size()); }
	// The text's UTF-8 bytes.
	static FString Encode(const FString& Text) { return Encode(reinterpret_cast<const uint8*>(*Text), Text.View().size()); }
	// False on a character outside the alphabet, a length that is not a multiple of 4 or misplaced padding.
	static bool Decode(const FString& Text, TArray<uint8>& OutData);
};
