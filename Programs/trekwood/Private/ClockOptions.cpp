/*
 * Adds the clock options to a command's list and turns their parsed values into a fixed clock. The
 * offset text is checked for shape, then for range, and a refusal becomes a usage error only in
 * ParseUtcOffsetOption, so ParseUtcOffset also serves callers that must not throw.
 */
#include "ClockOptions.h"

#include <cctype>

namespace Trekwood
{
	namespace
	{
		// UtcOffsetRange as minutes.
		constexpr int32 MaxOffsetMinutes = 14 * 60;
	}

	std::vector<FOptionSpec> WithClockOptions(std::vector<FOptionSpec> Options)
	{
		Options.push_back({"now", true, "the moment to run at, ISO 8601 (2024-05-01T12:00:00Z); default: the system clock"});
		// The option spec holds a bare pointer, so the joined text has to outlive this statement.
		Options.push_back({"utc-offset", true, KeptText(std::string("with --now: local time minus UTC, +hh:mm or -hh:mm, ") +
		                                                UtcOffsetRange + " (default +00:00)")});
		return Options;
	}

	bool ParseUtcOffset(const std::string& Text, FTimespan& OutOffset)
	{
		const auto Digit = [&Text](size_t At) { return std::isdigit(static_cast<unsigned char>(Text[At])) != 0; };
		// The length test must come first: Digit indexes the text unchecked.
		if (Text.size() != 6 || (Text[0] != '+' && Text[0] != '-') || !Digit(1) || !Digit(2) || Text[3] != ':' ||
		    !Digit(4) || !Digit(5))
		{
			return false;
		}
		const int32 Hours = (Text[1] - '0') * 10 + (Text[2] - '0');
		const int32 Minutes = (Text[4] - '0') * 10 + (Text[5] - '0');
		// +14:00 is 840 minutes and passes, +14:01 is 841 and fails; +01:75 totals only 135, so
		// the minutes need their own test.
		if (Hours * 60 + Minutes > MaxOffsetMinutes || Minutes > 59)
		{
			return false;
		}
		const FTimespan Offset(Hours, Minutes, 0);
		// The sign covers hours and minutes alike: -03:30 is minus 210 minutes.
		OutOffset = Text[0] == '-' ? -Offset : Offset;
		return true;
	}

	FTimespan ParseUtcOffsetOption(const std::string& What, const std::string& Text)
	{
		FTimespan Offset;
		if (!ParseUtcOffset(Text, Offset))
		{
			throw FUsageError(What + " takes +hh:mm or -hh:mm from " + UtcOffsetRange + ", not '" + Text + "'");
		}
		return Offset;
	}

	std::unique_ptr<FFixedDateTimeClock> MakeClockFromOptions(const FParsedArgs& Args)
	{
		const std::optional<std::string> Now = Args.Get("now");
		const std::optional<std::string> OffsetText = Args.Get("utc-offset");
		if (!Now)
		{
			if (OffsetText)
			{
				throw FUsageError("--utc-offset needs --now");
			}
			return nullptr;
		}
		FDateTime Utc;
		if (!FDateTime::ParseIso8601(Now->c_str(), Utc))
		{
			throw FUsageError("--now wants an ISO 8601 date-time such as 2024-05-01T12:00:00Z, not '" + *Now + "'");
		}
		const FTimespan Offset = OffsetText ? ParseUtcOffsetOption("--utc-offset", *OffsetText) : FTimespan();
		return std::make_unique<FFixedDateTimeClock>(Utc, Offset);
	}
}
