#pragma once

// The save text's key vocabulary: every member name of the document is one slot of SaveDataKeys.inc. Writers put the
// slot's text into the document by reference and readers compare against the same text, so a name is spelled once.

#include "Core/CoreTypes.h"

#include <cstddef>
#include <string_view>

enum class ESaveKey : uint16
{
#define SAVE_KEY(Identifier, Text) Identifier,
#include "SaveData/SaveDataKeys.inc"
#undef SAVE_KEY
	NumKeys
};

inline constexpr size_t SaveDataKeyCount = size_t(ESaveKey::NumKeys);
static_assert(SaveDataKeyCount == 295, "the key table has 295 slots");

/** The slot's text and its length; the text lives as long as the program. */
struct FSaveKeyText
{
	const char* Text;
	uint32 Length;
};

extern const FSaveKeyText GSaveDataKeys[SaveDataKeyCount];

inline const FSaveKeyText& SaveKey(ESaveKey Key)
{
	return GSaveDataKeys[size_t(Key)];
}
inline std::string_view SaveKeyView(ESaveKey Key)
{
	return {SaveKey(Key).Text, SaveKey(Key).Length};
}
