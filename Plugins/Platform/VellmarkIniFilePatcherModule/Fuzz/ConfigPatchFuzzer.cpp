// Feeds arbitrary text to the configuration merge and to the header scan that decides what a patch reloads.

#include "Misc/ConfigCacheIni.h"
#include "VellmarkIniFilePatcherModule.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const FString Text(reinterpret_cast<const char*>(Data), Size);
	FConfigFile File;
	TArray<FString> Warnings;
	File.Combine(Text, "patch.ini", &Warnings);
	for (const FString& Section : File.GetSectionNames())
	{
		const FConfigFile::FSection* Found = File.FindSection(Section);
		for (const FString& Key : File.GetKeysInFileOrder(Section))
		{
			if (!Found || Found->count(Key) == 0)
			{
				__builtin_trap(); // the ordered keys are the section's keys
			}
		}
	}
	// Written out and read back, the file holds the same values.
	FConfigFile Again;
	Again.Combine(File.ToText());
	if (Again.ToText().ToStdString() != File.ToText().ToStdString())
	{
		__builtin_trap();
	}
	for (const FConfigPatchHeader& Header : FVellmarkIniFilePatcherModule::ScanHeaders(Text))
	{
		if (Header.ClassName.NumBytes() > Text.NumBytes())
		{
			__builtin_trap();
		}
	}
	FVellmarkIniFilePatcherModule::ParsePatchList(Text);
	return 0;
}
