// `trekwood text split TEXT` prints the parts the content would reveal one at a time; `trekwood text distance VALUE
// UNIT` prints a distance as the player's units show it. Both under a culture of one's choosing.

#include "Text.h"

#include "GameFramework/OnScreenDebug.h"
#include "GameFramework/World.h"
#include "GameInstance/WGDistanceMathLibrary.h"
#include "GameInstance/WGGameInstance.h"
#include "Internationalization/Culture.h"
#include "TextUtils.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace Trekwood
{
	// Works byte by byte on the UTF-8 text. The bytes of a multi-byte character are all 0x80 or
	// above, so they match no escape and pass through unchanged. An empty text gives just the two
	// quotes.
	std::string QuoteText(const FString& Text)
	{
		std::string Out = "\"";
		for (const char C : Text.ToStdString())
		{
			// Plain char may be signed, and then a byte such as 0xC3 would be negative, count as
			// below 0x20 and be escaped as a control character. The unsigned copy keeps the range
			// test right.
			const unsigned char Byte = static_cast<unsigned char>(C);
			switch (C)
			{
			case '\t': Out += "\\t"; break;
			case '\n': Out += "\\n"; break;
			case '\r': Out += "\\r"; break;
			case '\\': Out += "\\\\"; break;
			case '"': Out += "\\\""; break;
			default:
				if (Byte < 0x20 || Byte == 0x7F)
				{
					// The escape is four characters and a terminator, so 8 bytes are enough: byte
					// 0x1B becomes \x1B.
					char Buffer[8];
					std::snprintf(Buffer, sizeof(Buffer), "\\x%02X", Byte);
					Out += Buffer;
				}
				else
				{
					Out += C;
				}
			}
		}
		return Out + "\"";
	}

	namespace
	{
		// The game's text factors as their decimals, for a figure past single precision's seven digits; each float
		// of the game's is the nearest to its decimal.
		constexpr double KilometersPerMile = 1.60934;
		// Not the exact inverse of KilometersPerMile: the two multiply to about 1.00000004. Each
		// direction therefore keeps its own constant, and deriving one from the other would change
		// the last digits shown.
		constexpr double MilesPerKilometer = 0.62137276;
		constexpr double MilesPerMeter = 0.00062137276;
		constexpr double KilometersPerMeter = 0.001;
		// Stops the build when a factor here no longer rounds to the game's float, so the two sets
		// have to be changed together.
		static_assert(float(KilometersPerMile) == WGDistanceFactors::KilometersPerMile &&
		              float(MilesPerKilometer) == WGDistanceFactors::MilesPerKilometer &&
		              float(MilesPerMeter) == WGDistanceFactors::MilesPerMeter &&
		              float(KilometersPerMeter) == WGDistanceFactors::KilometersPerMeter);

		constexpr const char* Usage =
		    "Usage: trekwood text split TEXT [--rich] [--chars] [--culture NAME]\n"
		    "       trekwood text distance VALUE miles|kilometers|meters [--units metric|imperial]\n"
		    "                              [--culture NAME] [--min-fraction N] [--max-fraction N]\n"
		    "\n"
		    "split prints one part per line: the part's text in double quotes, with control characters, '\\' and\n"
		    "'\"' escaped (\\t, \\n, \\r, \\xNN), then its type (Word, NewLine, Space, ZeroWidthSpace,\n"
		    "FullWidthSpace, Tab). --chars cuts into characters instead and prints no type. --rich keeps the\n"
		    "inline tags of rich text, each part complete by itself. Under a culture whose name starts with \"zh\"\n"
		    "words are cut into characters.\n"
		    "\n"
		    "distance prints the number the game shows and its unit: kilometres (km) under metric units, miles\n"
		    "(mi) under imperial ones, figured in double precision (the game's own single precision keeps some\n"
		    "seven digits).\n"
		    "Without --units the culture's region decides (US and GB read imperial). --culture names a culture\n"
		    "such as en-US, en-GB or zh-Hans (default: en).\n";

		// The culture for texts and the locale for regional choices both become NAME.
		void UseCulture(const FParsedArgs& Args)
		{
			// Without --culture nothing is touched, and the culture and locale already in force
			// stay.
			const std::optional<std::string> Name = Args.Get("culture");
			if (!Name)
			{
				return;
			}
			const FString Culture(*Name);
			// A culture that can be set at once needs no more. Otherwise it is registered from the
			// system locale of that name and set again, and the name is refused only when that
			// fails too.
			if (!FInternationalization::SetCurrentCulture(Culture))
			{
				FString Error;
				if (!FInternationalization::RegisterCultureFromLocale(Culture, &Error) ||
				    !FInternationalization::SetCurrentCulture(Culture))
				{
					throw FUsageError("unknown culture '" + *Name + "': " + Error.ToStdString());
				}
			}
			FInternationalization::SetCurrentLocale(Culture);
		}


		// Positional still holds the job word at index 0, so the right count is one more than the
		// arguments the user gives.
		int RunSplit(const FParsedArgs& Args, const std::vector<std::string>& Positional)
		{
			if (Positional.size() != 2)
			{
				throw FUsageError("split takes one text");
			}
			UseCulture(Args);
			const FString Text(Positional[1]);
			const bool bRich = Args.Has("rich");
			if (Args.Has("chars"))
			{
				for (const FString& Character : UTextUtils::SplitStringIntoCharacters(Text, bRich))
				{
					std::printf("%s\n", QuoteText(Character).c_str());
				}
				return 0;
			}
			for (const FStringPart& Part : UTextUtils::SplitText(FText::FromString(Text), bRich))
			{
				std::printf("%s %s\n", QuoteText(Part.String).c_str(), LexToString(Part.Type));
			}
			return 0;
		}

		// The default is returned without a range check; only a given value has to be a whole
		// number from 0 to 324. So 3 is taken, while -1 and 325 are usage errors.
		int32 ParseDigits(const FParsedArgs& Args, const char* Name, int32 Default)
		{
			const std::optional<std::string> Value = Args.Get(Name);
			if (!Value)
			{
				return Default;
			}
			int32 Result = 0;
			if (!ParseWholeText(*Value, Result) || Result < 0 || Result > 324)
			{
				throw FUsageError(std::string("--") + Name + " takes a count of digits from 0 to 324");
			}
			return Result;
		}

		// The player's choice of units, as the profile would answer it.
		class UChosenUnitsGameInstance : public UWGGameInstance
		{
		public:
			// Locale stands for no choice made, which leaves the decision to the culture's region.
			// RunDistance overwrites it with what --units says.
			EDistanceUnits Units = EDistanceUnits::Locale;
			EDistanceUnits GetUserDistanceUnits() override { return Units; }
		};

		// All arguments are checked before the culture is switched or a world is set up, so a
		// usage error about them leaves the engine's state alone.
		int RunDistance(const FParsedArgs& Args, const std::vector<std::string>& Positional)
		{
			if (Positional.size() != 3)
			{
				throw FUsageError("distance takes a value and its unit (miles, kilometers or meters)");
			}
			// Read and figured in double precision: the game's single precision would show noise past seven digits.
			double Value = 0.0;
			const std::string& ValueText = Positional[1];
			// The finite check is separate because a floating-point parse can yield infinity or
			// NaN, which have no distance to show.
			if (!ParseWholeText(ValueText, Value) || !std::isfinite(Value))
			{
				throw FUsageError("'" + ValueText + "' is no number");
			}
			const std::string& Unit = Positional[2];
			if (Unit != "miles" && Unit != "kilometers" && Unit != "meters")
			{
				throw FUsageError("unknown unit '" + Unit + "' (miles, kilometers or meters)");
			}
			EDistanceUnits Units = EDistanceUnits::Locale;
			if (const std::optional<std::string> Chosen = Args.Get("units"))
			{
				if (*Chosen == "metric")
					Units = EDistanceUnits::Metric;
				else if (*Chosen == "imperial")
					Units = EDistanceUnits::Imperial;
				else
					throw FUsageError("--units takes metric or imperial");
			}
			const FNumberFormattingOptions Defaults;
			// Defaults are filled in before the two limits are compared, so --min-fraction alone
			// is refused when it exceeds the default maximum.
			const int32 MinFraction = ParseDigits(Args, "min-fraction", Defaults.MinimumFractionalDigits);
			const int32 MaxFraction = ParseDigits(Args, "max-fraction", Defaults.MaximumFractionalDigits);
			if (MinFraction > MaxFraction)
			{
				throw FUsageError("--min-fraction is above --max-fraction");
			}
			// Has to come before the units are read and the number is formatted, since both depend
			// on the culture and locale.
			UseCulture(Args);

			// The game instance lives until this function returns, while the engine holds a plain
			// pointer to its world. That is why the engine's game world is reset to null once the
			// text is made.
			auto Game = std::make_unique<UChosenUnitsGameInstance>();
			Game->Units = Units;
			UWorld* World = NewObject<UWorld>(Game.get(), FName("World"));
			World->SetGameInstance(Game.get());
			Game->SetWorld(World);
			// GetDistanceUnitsSetting is static and takes no argument, so the chosen units can
			// reach it only through global state: engine, world, then this game instance.
			GEngine->SetGameWorld(World);

			// The number the game's text shows (kilometres under metric units, miles otherwise), by the same factors.
			const bool bMetric = UWGGameInstance::GetDistanceUnitsSetting() == EDistanceUnits::Metric;
			// One multiplication leads straight from the given unit to the shown one. With 5
			// miles, metric gives 5 * 1.60934 = 8.0467 km and imperial leaves 5 mi; 500 meters
			// under imperial give 0.31068638 mi, before rounding to the fraction digits.
			const double ToKilometers = Unit == "miles" ? KilometersPerMile : Unit == "kilometers" ? 1.0 : KilometersPerMeter;
			const double ToMiles = Unit == "miles" ? 1.0 : Unit == "kilometers" ? MilesPerKilometer : MilesPerMeter;
			FNumberFormattingOptions Options = Defaults;
			Options.SetMinimumFractionalDigits(MinFraction).SetMaximumFractionalDigits(MaxFraction);
			const FText Text = FText::AsNumber(Value * (bMetric ? ToKilometers : ToMiles), &Options);
			// The content puts the unit beside the number; here it follows it.
			GEngine->SetGameWorld(nullptr);
			std::printf("%s %s\n", Text.ToString().ToStdString().c_str(), bMetric ? "km" : "mi");
			return 0;
		}
	} // namespace

	// Help is answered before the job word is looked at, so --help works with no job or a wrong
	// one. The job functions check their own argument counts.
	int RunText(const FParsedArgs& Args)
	{
		if (Args.Has("help"))
		{
			PrintHelpText(Usage);
			return 0;
		}
		const std::vector<std::string>& Positional = Args.Positional();
		if (Positional.empty())
		{
			throw FUsageError("give a job: split TEXT or distance VALUE UNIT");
		}
		if (Positional[0] == "split")
		{
			return RunSplit(Args, Positional);
		}
		if (Positional[0] == "distance")
		{
			return RunDistance(Args, Positional);
		}
		throw FUsageError("unknown job '" + Positional[0] + "' (split, distance)");
	}
}
