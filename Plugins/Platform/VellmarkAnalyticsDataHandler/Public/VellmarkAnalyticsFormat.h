#pragma once

// The handler's texts that outlive a process or leave the device: the file cache and the reading of attribute texts
// of the JSON-fragment kind. Kept apart from the handler so tools read the cache the same way it does.
//
// Cache folder <cache root>/<Instance>/:
// - "events.cache": one event JSON text per line, each ending with LF, UTF-8 without a byte-order mark;
// - "<n>.payload" for n = 0, 1, ...: the user id, LF, the payload body, LF, the creation time as "%Y.%m.%d-%H.%M.%S"
//   (UTC), without a final LF. An empty user id is a payload built before sign-in.

#include "CoreMinimal.h"

class FJsonCompactWriter;

namespace VellmarkAnalytics
{
	inline constexpr const char* EventsCacheFile = "events.cache";

	struct FCachedPayloadFile
	{
		FString FileName;
		FString UserId;
		FString Body;
		// Unset (tick 0) when the file has no third line or it does not read as a date-time.
		FDateTime Created;
		bool bHasCreated = false;
	};

	// Splits at LF, dropping one CR before it; every line is kept, empty ones too.
	TArray<FString> SplitLines(const FString& Text);
	// The event texts of an events file: its non-empty lines that are each one JSON object (valid UTF-8). Any other
	// line (one cut short by a crash, or garbage) is damaged: skipped and counted in OutDamaged.
	TArray<FString> ParseEventsFile(const FString& Text, int32* OutDamaged = nullptr);
	// Whether Text is exactly one JSON object (blanks around it aside), in valid UTF-8.
	bool IsJsonObjectText(const FString& Text);
	// False when the text has fewer than two lines.
	bool ParsePayloadFile(const FString& Text, FCachedPayloadFile& Out);
	FString FormatPayloadFile(const FString& UserId, const FString& Body, const FDateTime& Created);
	// The "*.payload" file names in Folder: "<n>.payload" by n, then any other by name.
	TArray<FString> FindPayloadFiles(const FString& Folder);

	// Leading blanks, a sign and digits as a signed decimal 32-bit number (clamped); no digits give 0.
	int32 ReadDecimalInt32(const FString& Text);

	// Writes an attribute text of the JSON-fragment kind as the JSON value it spells: a Boolean, an integer, a number,
	// or else the text as a string.
	void WriteJsonFragment(FJsonCompactWriter& Writer, const FString& Value);
} // namespace VellmarkAnalytics
