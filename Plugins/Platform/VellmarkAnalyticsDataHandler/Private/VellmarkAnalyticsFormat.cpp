/*
 * Reads and writes the texts of the cache files, finds the payload files in a folder and writes
 * loosely typed attribute values as JSON. Both file parsers build on SplitLines; the one for
 * events also passes each non-empty line through IsJsonObjectText, so a damaged line is counted
 * and left out. ParsePayloadFile and FormatPayloadFile share one layout of three lines, user id,
 * body and creation time, and must change together. Nothing is kept between calls.
 */
#include "VellmarkAnalyticsFormat.h"

#include "Misc/FileManager.h"
#include "Misc/Paths.h"
#include "Serialization/JsonWriter.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace VellmarkAnalytics
{
	// Gives one line more than there are line feeds: an empty text yields one empty line, and
	// "a\r\nb\n" yields "a", "b" and an empty one.
	TArray<FString> SplitLines(const FString& Text)
	{
		TArray<FString> Lines;
		const std::string& Bytes = Text.ToStdString();
		size_t Start = 0;
		while (true)
		{
			const size_t End = Bytes.find('\n', Start);
			std::string Line = Bytes.substr(Start, End == std::string::npos ? std::string::npos : End - Start);
			if (!Line.empty() && Line.back() == '\r')
			{
				Line.pop_back();
			}
			Lines.emplace_back(std::move(Line));
			if (End == std::string::npos)
			{
				break;
			}
			Start = End + 1;
		}
		return Lines;
	}

	bool IsJsonObjectText(const FString& Text)
	{
		const std::string& Bytes = Text.ToStdString();
		const size_t First = Bytes.find_first_not_of(" \t\r\n");
		// The reader takes a zero byte for the end of its input, and would pass what follows one.
		if (First == std::string::npos || Bytes[First] != '{' || Bytes.find('\0') != std::string::npos)
		{
			return false;
		}
		// A syntax check only, without building a document; iterative, so nesting costs no stack.
		rapidjson::BaseReaderHandler<> AcceptAll;
		rapidjson::Reader Reader;
		rapidjson::MemoryStream Stream(Bytes.data(), Bytes.size());
		// Text after the object is an error as well, so "{} {}" fails, and so do strings that are
		// not valid UTF-8.
		return !Reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(Stream, AcceptAll)
		            .IsError();
	}

	TArray<FString> ParseEventsFile(const FString& Text, int32* OutDamaged)
	{
		TArray<FString> Events;
		int32 Damaged = 0;
		for (FString& Line : SplitLines(Text))
		{
			if (Line.IsEmpty())
			{
				continue;
			}
			// The lines go into payloads as they are: one that is not a JSON object would make the payload invalid.
			if (!IsJsonObjectText(Line))
			{
				++Damaged;
				continue;
			}
			Events.push_back(std::move(Line));
		}
		if (OutDamaged)
		{
			*OutDamaged = Damaged;
		}
		return Events;
	}

	// Fewer than two lines fail and leave Out untouched. A missing or unreadable third line does
	// not fail: bHasCreated is false and Created gets its default.
	bool ParsePayloadFile(const FString& Text, FCachedPayloadFile& Out)
	{
		TArray<FString> Lines = SplitLines(Text);
		if (Lines.size() < 2)
		{
			return false;
		}
		Out.UserId = Lines[0];
		Out.Body = Lines[1];
		Out.bHasCreated = Lines.size() > 2 && FDateTime::Parse(Lines[2], Out.Created);
		if (!Out.bHasCreated)
		{
			Out.Created = FDateTime();
		}
		return true;
	}

	// Body must hold no line feed, as the parser takes it for one line. BuildAnalyticsPayload
	// hashes these same bytes piece by piece, so a new layout must be followed there.
	FString FormatPayloadFile(const FString& UserId, const FString& Body, const FDateTime& Created)
	{
		return UserId + "\n" + Body + "\n" + Created.ToString();
	}

	TArray<FString> FindPayloadFiles(const FString& Folder)
	{
		TArray<FString> Found;
		IFileManager::Get().FindFiles(Found, Folder, "payload");
		// Numbered names by their number, then any other name by its text.
		auto Number = [](const FString& Name) -> uint64 {
			const std::string Stem = FPaths::GetBaseFilename(Name).ToStdString();
			const bool bDigits = !Stem.empty() && Stem.size() <= 9 &&
			                     std::all_of(Stem.begin(), Stem.end(), [](char C) { return C >= '0' && C <= '9'; });
			// Nine digits always fit the number, and any other name sorts last: 2.payload,
			// 10.payload, x.payload, where plain text order would put 10 first.
			return bDigits ? std::stoull(Stem) : UINT64_MAX;
		};
		TArray<std::pair<uint64, FString>> Named;
		for (const FString& Name : Found)
		{
			Named.emplace_back(Number(FPaths::GetCleanFilename(Name)), FPaths::GetCleanFilename(Name));
		}
		std::sort(Named.begin(), Named.end(), [](const auto& X, const auto& Y) {
			return X.first != Y.first ? X.first < Y.first : X.second.ToStdString() < Y.second.ToStdString();
		});
		TArray<FString> Names;
		for (auto& Entry : Named)
		{
			Names.push_back(std::move(Entry.second));
		}
		return Names;
	}

	// Text that does not start with a number gives 0, and "3000000000" is held to 2147483647.
	int32 ReadDecimalInt32(const FString& Text)
	{
		return static_cast<int32>(std::clamp<long long>(std::strtoll(*Text, nullptr, 10), INT32_MIN, INT32_MAX));
	}

	namespace
	{
		bool IsSignOrBlank(char C)
		{
			return C == '+' || C == '-' || std::isspace(static_cast<unsigned char>(C));
		}

		bool EndsNumber(const char* End)
		{
			return *End != '.' && *End != 'e' && *End != 'E';
		}
	} // namespace

	// Tries the forms in turn: truth value, integer, zero, real, and last plain text. strtoll and
	// strtod also return 0 for text that is no number, so a zero is accepted only after a look at
	// the characters.
	void WriteJsonFragment(FJsonCompactWriter& Writer, const FString& Value)
	{
		if (Value.Equals("true", ESearchCase::IgnoreCase) || Value.Equals("false", ESearchCase::IgnoreCase))
		{
			Writer.Bool(Value.Equals("true", ESearchCase::IgnoreCase));
			return;
		}
		const char* Text = *Value;
		char* IntEnd = nullptr;
		errno = 0;
		const long long Integer = std::strtoll(Text, &IntEnd, 10);
		// EndsNumber turns away "1.5" and "2e3", of which strtoll reads just the 1 and the 2;
		// strtod takes them below.
		if (!Value.IsEmpty() && Integer != 0 && EndsNumber(IntEnd))
		{
			Writer.Int(Integer);
			return;
		}
		const char* Stripped = Text;
		while (*Stripped && IsSignOrBlank(*Stripped))
		{
			++Stripped;
		}
		if (Integer == 0 && *Stripped == '0')
		{
			const char* Digits = Stripped;
			while (*Digits >= '0' && *Digits <= '9')
			{
				++Digits;
			}
			if (EndsNumber(Digits))
			{
				Writer.Int(0);
				return;
			}
		}
		char* RealEnd = nullptr;
		const double Real = std::strtod(Text, &RealEnd);
		// "inf" and "nan" read as numbers but have no JSON form: they stay texts.
		if (Real != 0.0 && std::isfinite(Real))
		{
			// The bound keeps the cast within int64, whose largest value is about 9.22e18. "2e3"
			// is written as the integer 2000.
			if (std::trunc(Real) == Real && std::fabs(Real) < 9.2e18)
			{
				Writer.Int(static_cast<int64>(Real));
			}
			else
			{
				Writer.Double(Real);
			}
			return;
		}
		if (Real == 0.0)
		{
			// Zero spelt with a fraction: "0.0", ".0", "-.00".
			const char* Dot = Stripped;
			while (*Dot == '0')
			{
				++Dot;
			}
			if (*Dot == '.')
			{
				while (*Dot == '.')
				{
					++Dot;
				}
				if (*Dot == '0')
				{
					Writer.Int(0);
					return;
				}
			}
		}
		Writer.String(Value);
	}
} // namespace VellmarkAnalytics
