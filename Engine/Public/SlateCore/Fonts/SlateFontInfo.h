#pragma once

// Which font a text is set in: a font file, given by path, and a size in points (at 96 pixels to the inch, so a
// size of 24 is 32 pixels at layout scale 1). Texts are measured and drawn from this file alone, never from the
// machine's font set, so they lay out the same way everywhere.

#include "Core/String.h"

struct FSlateFontInfo
{
	FSlateFontInfo() = default;
	FSlateFontInfo(FString InFontFile, int32 InSize)
	    : FontFile(std::move(InFontFile))
	    , Size(InSize)
	{
	}

	FString FontFile = GetDefaultFontFile();
	int32 Size = 24;

	// DejaVu Sans as Debian's fonts-dejavu-core installs it.
	static FString GetDefaultFontFile() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

	bool operator==(const FSlateFontInfo& Other) const
	{
		return Size == Other.Size && FontFile.Equals(Other.FontFile);
	}
};
