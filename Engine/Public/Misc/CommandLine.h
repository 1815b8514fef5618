#pragma once

// The process's command line as one text, as the engine keeps it: "-Switch", "Key=Value" and "-Key=Value" words
// separated by blanks, with double quotes around a value (or a whole word) that holds blanks. FParse reads it.

#include "Core/String.h"

struct FCommandLine
{
	static const char* Get();
	static void Set(const FString& CommandLine);
	// Adds Text after one blank.
	static void Append(const FString& Text);
	// One text from program arguments (without the program name): an argument with blanks is quoted, and for
	// "Key=Value" only the value is quoted.
	static FString BuildFromArgV(int Argc, const char* const* Argv);
	// Words that do not start with "-" go to Tokens; words that do go to Switches without the "-". Quotes are removed.
	static void Parse(const char* CommandLine, TArray<FString>& Tokens, TArray<FString>& Switches);
};
