// Feeds arbitrary text, line by line, to the ".tbl" declaration scanner.

#include "VellmarkLocalizationModule.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const FString Text(reinterpret_cast<const char*>(Data), Size);
	TArray<FString> Lines;
	Text.ParseIntoArrayLines(Lines, false);
	for (const FString& Line : Lines)
	{
		FStringTableDeclaration Declaration;
		if (FVellmarkLocalizationModule::ScanStringTableDeclaration(Line, Declaration) &&
		    (Declaration.TableId.IsEmpty() || Declaration.Namespace.IsEmpty() || Declaration.RelativePath.IsEmpty() ||
		     Declaration.TableId.Contains("\"") || Declaration.RelativePath.Contains(" ")))
		{
			__builtin_trap(); // every field is a non-empty run of its own characters
		}
	}
	return 0;
}
