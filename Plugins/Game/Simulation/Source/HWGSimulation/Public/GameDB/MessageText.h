#pragma once

// Messages about content echo what they read; a value of tens of thousands of bytes would fill a screen or a log, so
// a long one is cut, and says how long it was.

#include <cstddef>
#include <string>
#include <string_view>

/** Text when it has at most Keep bytes; else its first bytes up to Keep (whole UTF-8 characters), then
 * "... (N bytes)". */
inline std::string CutForMessage(std::string_view Text, size_t Keep = 512)
{
	if (Text.size() <= Keep)
	{
		return std::string(Text);
	}
	size_t End = Keep;
	// Back to the start of a character: continuation bytes are 10xxxxxx.
	while (End > 0 && (static_cast<unsigned char>(Text[End]) & 0xC0) == 0x80)
	{
		--End;
	}
	return std::string(Text.substr(0, End)) + "... (" + std::to_string(Text.size()) + " bytes)";
}
