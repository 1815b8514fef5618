#pragma once

// Reading switches and values out of a command line (or any text of blank-separated words), ignoring letter case.
// - Param(Stream, "nogc") is true for a word "-nogc" (or "/nogc") that stands alone.
// - Value(Stream, "Key=", Out) finds "Key=" at the start of a word, or right after the word's "-" or "/", and reads
//   what follows up to the next blank (or, with bShouldStopOnSeparator, "," or ")"); a value in double quotes may hold
//   blanks and loses its quotes. The first match wins. Text inside double quotes is not searched for matches.

#include "Core/Name.h"

struct FParse
{
	static bool Param(const char* Stream, const char* Param);
	static bool Value(const char* Stream, const char* Match, FString& OutValue, bool bShouldStopOnSeparator = true);
	static bool Value(const char* Stream, const char* Match, FName& OutValue);
	// The numeric forms are false (OutValue untouched) when the match is missing or its value is not a whole number.
	static bool Value(const char* Stream, const char* Match, int32& OutValue);
	static bool Value(const char* Stream, const char* Match, uint32& OutValue);
	static bool Value(const char* Stream, const char* Match, int64& OutValue);
	static bool Value(const char* Stream, const char* Match, float& OutValue);
	static bool Value(const char* Stream, const char* Match, double& OutValue);
	// "true", "yes", "on" and non-zero numbers are true; any other value is false. False when there is no match.
	static bool Bool(const char* Stream, const char* Match, bool& OnOff);
	// The next word of Stream (a quoted run keeps its blanks and loses its quotes); advances Stream past it.
	static bool Token(const char*& Stream, FString& OutToken);
};
