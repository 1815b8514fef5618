#include "Serialization/JsonParse.h"

#include "JsonNestingGuard.h"

#include <rapidjson/memorystream.h>

namespace
{
	struct FGuardedParse
	{
		std::string_view Text;
		rapidjson::ParseResult Result;
		bool bTooDeep = false;

		// Called by the document with itself as the handler; true when it should take the parsed root.
		bool operator()(rapidjson::Document& Document)
		{
			rapidjson::MemoryStream Memory(Text.data(), Text.size());
			rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> Stream(Memory);
			JsonGuard::FNestingGuard Guard{Document};
			rapidjson::Reader Reader;
			Result = Reader.Parse<rapidjson::kParseIterativeFlag>(Stream, Guard);
			bTooDeep = Guard.bTooDeep;
			return !Result.IsError();
		}
	};
} // namespace

bool ParseJsonText(std::string_view Text, rapidjson::Document& Out, FJsonParseError* OutError, size_t MaxBytes)
{
	FJsonParseError Error;
	Out.SetNull();
	if (Text.size() > MaxBytes)
	{
		JsonGuard::DescribeTooLarge(MaxBytes, Error);
	}
	else
	{
		// An empty view may have no buffer at all; the parser reads its end marker from a real one.
		FGuardedParse Parse;
		Parse.Text = Text.data() != nullptr ? Text : std::string_view("", 0);
		Out.Populate(Parse);
		JsonGuard::Describe(Parse.Result, Parse.bTooDeep, Error);
	}
	const bool bOk = Error.Kind == FJsonParseError::EKind::None;
	if (OutError)
	{
		*OutError = std::move(Error);
	}
	return bOk;
}
