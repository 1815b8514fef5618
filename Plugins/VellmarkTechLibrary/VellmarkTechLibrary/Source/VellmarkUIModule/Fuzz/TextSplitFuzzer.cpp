// Feeds arbitrary bytes to text splitting, plain and rich, Latin and Chinese, and to the character split. Parts are
// never empty, and without rich text the parts put together give back
// the text (with each line break written as CR LF, and each ill-formed byte sequence as U+FFFD).

#include "TextUtils.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
	void Require(bool bCondition, const char* What)
	{
		if (!bCondition)
		{
			std::fprintf(stderr, "%s\n", What);
			std::abort();
		}
	}

	FString WithCrLf(const FString& Text)
	{
		FString Out = Text.Replace("\r\n", "\n", ESearchCase::CaseSensitive);
		Out.ReplaceInline("\r", "\n", ESearchCase::CaseSensitive);
		Out.ReplaceInline("\n", "\r\n", ESearchCase::CaseSensitive);
		return Out;
	}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const FString Text(std::string(reinterpret_cast<const char*>(Data), Size));
	for (const bool bRich : {false, true})
	{
		for (const bool bChinese : {false, true})
		{
			FString Joined;
			for (const FStringPart& Part : VellmarkTextSplit::SplitString(Text, bRich, bChinese))
			{
				Require(!Part.String.IsEmpty(), "an empty part");
				Joined += Part.String;
			}
			if (!bRich)
			{
				Require(Joined.Equals(WithCrLf(VellmarkTextSplit::ToWellFormed(Text))),
				        "the plain parts do not give back the text");
			}
		}
		for (const FString& Character : VellmarkTextSplit::SplitCharacters(Text, bRich))
		{
			Require(!Character.IsEmpty(), "an empty character");
		}
	}
	return 0;
}
