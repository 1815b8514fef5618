// Feeds arbitrary bytes to the Info.plist reader and reads every entry through each typed conversion.

#include "Misc/PropertyList.h"

#include <cstddef>
#include <cstdint>

namespace
{
	void ReadAll(const FPlistValue& Value)
	{
		bool Bool = false;
		int32 Int = 0;
		float Float = 0.0f;
		FString Text;
		Value.ToBool(Bool);
		Value.ToInt(Int);
		Value.ToFloat(Float);
		Value.ToText(Text);
		for (const FPlistValue& Item : Value.Items)
		{
			ReadAll(Item);
		}
		for (const auto& [Key, Entry] : Value.Entries)
		{
			if (Value.Find(Key) == nullptr)
			{
				__builtin_trap();
			}
			ReadAll(Entry);
		}
	}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FPlistValue Root;
	FString Error;
	const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
	if (FPropertyList::Parse(Bytes, Root, &Error, false))
	{
		ReadAll(Root);
	}
	else if (Error.IsEmpty())
	{
		__builtin_trap(); // a refusal always says why
	}
	return 0;
}
