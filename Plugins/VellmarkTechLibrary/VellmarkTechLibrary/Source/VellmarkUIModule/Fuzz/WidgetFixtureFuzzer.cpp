// Feeds arbitrary text to the widget fixture loader (fixtures are content, read by `trekwood check` and
// `ui render`). A fixture that loads must also lay out, tick and paint; one that does not must say why, and the
// loader must leave the output untouched.

#include "Modules/ModuleManager.h"
#include "UMG/WidgetFixture.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

static void LinkModule()
{
	LINK_STATIC_MODULE(VellmarkUIModule);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	LinkModule();
	const std::string Text(reinterpret_cast<const char*>(Data), Size);
	FWidgetFixture Fixture;
	FString Error;
	// Texture paths resolve under a folder that does not exist, so no input reads a file.
	if (!LoadWidgetFixtureFromString(Text, "/nonexistent-fuzz-folder/Fixture.json", Fixture, Error))
	{
		if (Error.IsEmpty() || Fixture.Root || Fixture.Tree)
		{
			std::fprintf(stderr, "a failed load must explain itself and keep nothing\n");
			std::abort();
		}
		return 0;
	}
	// Painting a huge window costs only its element list, never pixels.
	PaintWidgetFixture(Fixture, Fixture.WindowSize);
	return 0;
}
