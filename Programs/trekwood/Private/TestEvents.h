#pragma once

// `trekwood test-events`: the event tester, headless, over a content folder.

#include "CommandLine.h"

namespace Trekwood
{
	int RunTestEvents(const FParsedArgs& Args);
}
