/*
 * Builds one path text by appending the parts from left to right, looking only at the seam between
 * the text so far and the next part.
 */
#include "TesselAddress.h"

#include <string>

namespace TesselAddress
{
	namespace
	{
		bool EndsWithSlash(const std::string& Text)
		{
			return !Text.empty() && (Text.back() == '/' || Text.back() == '\\');
		}
	}

	FString Join(std::initializer_list<FString> Parts)
	{
		std::string Out;
		bool bFirst = true;
		for (const FString& PartText : Parts)
		{
			const std::string& Part = PartText.ToStdString();
			if (bFirst)
			{
				Out = Part;
				bFirst = false;
				continue;
			}
			// The parts "a", "", "b" give "a/b": the empty part adds the slash, and "b" then finds
			// it there.
			if (Part.empty())
			{
				if (!Out.empty() && !EndsWithSlash(Out))
				{
					Out += '/';
				}
				continue;
			}
			if (!Out.empty() && !EndsWithSlash(Out) && Part.front() != '/')
			{
				Out += '/';
			}
			Out += Part;
		}
		return FString(Out);
	}
}
