#pragma once

#include "CommandLine.h"
#include "Core/String.h"

namespace Trekwood
{
	// "trekwood text": a text cut into parts as the content reveals it, and a distance as the player reads it.
	int RunText(const FParsedArgs& Args);

	// A text in double quotes, its control characters, backslashes and quotes escaped.
	std::string QuoteText(const FString& Text);
}
