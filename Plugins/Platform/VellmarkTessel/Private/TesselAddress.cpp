#include "TesselAddress.h"

#include <algorithm>
#include <string>
#include <string_view>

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

	bool HasDotSegment(const FString& Name)
	{
		const std::string& Text = Name.ToStdString();
		size_t Start = 0;
		while (Start <= Text.size())
		{
			const size_t End = std::min(Text.find_first_of("/\\", Start), Text.size());
			const std::string_view Segment(Text.data() + Start, End - Start);
			if (Segment == "." || Segment == "..")
			{
				return true;
			}
			Start = End + 1;
		}
		return false;
	}
}
