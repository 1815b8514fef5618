#include "Serialization/JsonParse.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace
{
	// Hands every event to the document and stops the parse at the first array or object past the limit.
	struct FNestingGuard
	{
		rapidjson::Document& Inner;
		int32 Depth = 0;
		bool bTooDeep = false;

		bool Null() { return Inner.Null(); }
		bool Bool(bool B) { return Inner.Bool(B); }
		bool Int(int I) { return Inner.Int(I); }
		bool Uint(unsigned U) { return Inner.Uint(U); }
		bool Int64(int64_t I) { return Inner.Int64(I); }
		bool Uint64(uint64_t U) { return Inner.Uint64(U); }
		bool Double(double D) { return Inner.Double(D); }
		bool RawNumber(const char* Str, rapidjson::SizeType Length, bool bCopy)
		{
			return Inner.RawNumber(Str, Length, bCopy);
		}
		bool String(const char* Str, rapidjson::SizeType Length, bool bCopy) { return Inner.String(Str, Length, bCopy); }
		bool Key(const char* Str, rapidjson::SizeType Length, bool bCopy) { return Inner.Key(Str, Length, bCopy); }
		bool Open()
		{
			bTooDeep = ++Depth > MaxJsonNesting;
			return !bTooDeep;
		}
		bool StartObject() { return Open() && Inner.StartObject(); }
		bool EndObject(rapidjson::SizeType Count)
		{
			--Depth;
			return Inner.EndObject(Count);
		}
		bool StartArray() { return Open() && Inner.StartArray(); }
		bool EndArray(rapidjson::SizeType Count)
		{
			--Depth;
			return Inner.EndArray(Count);
		}
	};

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
			FNestingGuard Guard{Document};
			rapidjson::Reader Reader;
			Result = Reader.Parse<rapidjson::kParseIterativeFlag>(Stream, Guard);
			bTooDeep = Guard.bTooDeep;
			return !Result.IsError();
		}
	};
}

bool ParseJsonText(std::string_view Text, rapidjson::Document& Out, FJsonParseError* OutError, size_t MaxBytes)
{
	FJsonParseError Error;
	Out.SetNull();
	if (Text.size() > MaxBytes)
	{
		Error.Kind = FJsonParseError::EKind::TooLarge;
		Error.Message = FString::Printf("larger than %zu bytes", MaxBytes);
	}
	else
	{
		// An empty view may have no buffer at all; the parser reads its end marker from a real one.
		FGuardedParse Parse;
		Parse.Text = Text.data() != nullptr ? Text : std::string_view("", 0);
		Out.Populate(Parse);
		if (Parse.bTooDeep)
		{
			Error.Kind = FJsonParseError::EKind::TooDeep;
			Error.Message = FString::Printf("nested deeper than %d", MaxJsonNesting);
		}
		else if (Parse.Result.IsError())
		{
			Error.Kind = FJsonParseError::EKind::Syntax;
			Error.Code = Parse.Result.Code();
			Error.Message = FString(rapidjson::GetParseError_En(Parse.Result.Code()));
		}
		Error.Offset = Parse.Result.Offset();
	}
	const bool bOk = Error.Kind == FJsonParseError::EKind::None;
	if (OutError)
	{
		*OutError = std::move(Error);
	}
	return bOk;
}
