#include "TesselAddress.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <charconv>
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

	std::optional<FString> JsonValueAsText(const rapidjson::Value& Value)
	{
		if (Value.IsString())
		{
			return FString(std::string(Value.GetString(), Value.GetStringLength()));
		}
		if (Value.IsBool())
		{
			return FString(Value.GetBool() ? "true" : "false");
		}
		if (Value.IsUint64())
		{
			return FString(std::to_string(Value.GetUint64()));
		}
		if (Value.IsInt64())
		{
			return FString(std::to_string(Value.GetInt64()));
		}
		if (Value.IsNumber())
		{
			// The longest fixed form of a double, 5e-324, has 326 characters with its sign.
			char Buffer[400];
			const auto [End, Error] = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value.GetDouble(),
			                                        std::chars_format::fixed);
			if (Error != std::errc())
			{
				return std::nullopt;
			}
			return FString(std::string(Buffer, End));
		}
		return std::nullopt;
	}
}
