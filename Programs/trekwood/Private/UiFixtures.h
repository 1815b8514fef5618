#pragma once

// What the program does with widget fixtures: `ui render` and the fixture check.

#include "Check.h"
#include "CommandLine.h"
#include "UMG/WidgetFixture.h"

#include <string>

namespace Trekwood
{
	// Keeps the modules whose widget kinds fixtures use in the program (UiRender.cpp).
	void LinkWidgetKinds();

	// Reads the fixture file FILE; false with the path and the reason (not there, a folder, a fault of its text) in
	// Error (UiRender.cpp).
	bool LoadFixtureFile(const std::string& File, FWidgetFixture& Out, FString& Error);

	/** `ui render --size`: each side of the screen, in pixels. */
	inline constexpr TRange<int32> UiScreenSides{1, 16384};

	int RunUi(const FParsedArgs& Args);
	// `ui texts FIXTURE [--unique]` (UiTexts.cpp).
	int RunUiTexts(const FParsedArgs& Args);

	// Reads every fixture under the content folder's UI/ and says how many (CheckWidgetFixtures.cpp).
	bool CheckWidgetFixtures(FCheckContext& Context, std::string& Error);
}
