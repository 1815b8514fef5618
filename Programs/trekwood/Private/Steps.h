#pragma once

#include "CommandLine.h"

namespace Trekwood
{
	// `trekwood steps --distance M`: where a walk of M metres stands on the step tracker's trail (Steps.cpp).
	int RunSteps(const FParsedArgs& Args);
}
