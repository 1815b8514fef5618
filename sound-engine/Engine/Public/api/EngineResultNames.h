#pragma once

// The readable names of the engine's result codes: the foundation's (GetResultName), then each part's own.

#include "Results.h"

namespace aumbra
{
	// The constant's name of Code ("NoRouteCase"), "Success" for 0, or null for a code no part defines. Where parts
	// share a value, the foundation's name, else the first part's, names it.
	const char* GetEngineResultName(Result Code);
} // namespace aumbra
