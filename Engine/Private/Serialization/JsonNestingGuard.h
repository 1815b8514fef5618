#pragma once

// What the guarded parses of outside text share: the handler that stops at the first array or object past
// MaxJsonNesting, and the error a parse's result is told by.

#include "Serialization/JsonParse.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

namespace JsonGuard
{
	// Hands every event to the document and stops the parse at the first array or object past Limit.
	struct FNestingGuard
	{
		rapidjson::Document& Inner;
		int32 Depth = 0;
		bool bTooDeep = false;
		int32 Limit = MaxJsonNesting;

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
		bool String(const char* Str, rapidjson::SizeType Length, bool bCopy)
		{
			return Inner.String(Str, Length, bCopy);
		}
		bool Key(const char* Str, rapidjson::SizeType Length, bool bCopy) { return Inner.Key(Str, Length, bCopy); }
		bool Open()
		{
			bTooDeep = ++Depth > Limit;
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

	/** The error of a parse that ran: none, too deep (the guard stopped it) or the parser's own syntax fault. */
	inline void Describe(const rapidjson::ParseResult& Result, bool bTooDeep, FJsonParseError& Error)
	{
		if (bTooDeep)
		{
			Error.Kind = FJsonParseError::EKind::TooDeep;
			Error.Message = FString::Printf("nested deeper than %d", MaxJsonNesting);
		}
		else if (Result.IsError())
		{
			Error.Kind = FJsonParseError::EKind::Syntax;
			Error.Code = Result.Code();
			Error.Message = FString(rapidjson::GetParseError_En(Result.Code()));
		}
		Error.Offset = Result.Offset();
	}

	/** The size refusal, before any parse. */
	inline void DescribeTooLarge(size_t MaxBytes, FJsonParseError& Error)
	{
		Error.Kind = FJsonParseError::EKind::TooLarge;
		Error.Message = FString::Printf("larger than %zu bytes", MaxBytes);
	}
} // namespace JsonGuard
