// The weather debug stat: seven lines about the run's weather state drawn on the frame while a developer has the
// stat on, and the debug tools' list of the region's weathers and their way to force one.

#include "GameDB/GameDB.h"
#include "GameModeContentSupport.h"
#include "GameMode/GameModeCore.h"
#include "Simulation/SimClock.h"
#include "Simulation/SimRows.h"
#include "Simulation/Simulation.h"

#include <cstdarg>
#include <cstdio>

using namespace GameModeContent;

namespace
{
	constexpr float LineX = 100.0f;
	// Returned by the drawing method on both paths, even when no simulation exists and nothing was
	// drawn.
	constexpr int32 BottomY = 640;
	constexpr uint8 TextColour[4] = {100, 255, 100, 255};
	constexpr float ShadowColour[4] = {0.0f, 0.0f, 0.0f, 1.0f};
	const FName WeatherStat("STAT_WEATHER");

	// Formats in two passes: the first measures the text, the second writes it into a string of
	// that size. A formatting error or an empty result gives an empty string.
	[[gnu::format(printf, 1, 2)]] FString Printf(const char* Format, ...)
	{
		va_list Args;
		va_start(Args, Format);
		va_list Copy;
		// The measuring pass uses up the argument list it is given, so it gets a copy and the
		// original stays fresh for the writing pass.
		va_copy(Copy, Args);
		const int Size = std::vsnprintf(nullptr, 0, Format, Copy);
		va_end(Copy);
		std::string Text(size_t(std::max(Size, 0)), '\0');
		if (Size > 0)
		{
			// The extra byte is for the terminator, which lands on the one the string already
			// holds past its end.
			std::vsnprintf(Text.data(), Text.size() + 1, Format, Args);
		}
		va_end(Args);
		return FString(std::move(Text));
	}

	// The pointer refers to the row's own name, so it is valid only while the table stays
	// unchanged. A row that is not found reads as empty text.
	template <typename TRow>
	const char* NameOf(const std::vector<TRow>& Rows, uint32 Row)
	{
		const TRow* Found = FindRow(Rows, Row);
		return Found ? Found->Name.c_str() : "";
	}
}

int32 FWGGameModeCore::BuildWeatherDebugText(FDebugCanvas& Canvas) const
{
	if (Simulation == nullptr)
	{
		return BottomY;
	}
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = GetRunState();
	const uint32 Now = Run.DateTime.Seconds;
	// Hours until a second of the year, in the wrap-around arithmetic of the clock; 0 for a time not set.
	const auto Hours = [Now](uint32 Time) { return Time == 0 ? 0u : (Time - Now) / 3600u; };
	const auto Days = [](uint32 Hours) { return double(float(Hours) / 24.0f); };
	const auto Draw = [&Canvas](float Y, const FString& Text) {
		Canvas.DrawShadowedString(LineX, Y, Text, TextColour, ShadowColour);
	};

	// Days are derived from hours already cut to whole ones: 7199 seconds left shows as 1H and
	// 0.04D. A time already passed wraps to a large count and does not turn negative.
	const uint32 WeatherHours = Hours(uint32(Run.WeatherEnd));
	Draw(460.0f, Printf("Weather \"%s\" end: %dH (%.2fD)", NameOf(Db.WeatherProfiles, Run.Weather),
	                    int32(WeatherHours), Days(WeatherHours)));
	Draw(500.0f, IsWeatherDynamic(Db, Run) ? "Dynamic weather: enabled" : "Dynamic weather: disabled");
	Draw(520.0f, Printf("Weather change chance in new day: %d%%",
	                    SaturateToInt32(double(Run.WeatherChangeChanceForDay * 100.0f))));
	const uint32 PendingHours = Hours(Run.WeatherPendingEndTimeSeconds);
	Draw(540.0f, Printf("Weather \"%s\" pending, end: %dH (%.2fD); set-delay: %dH",
	                    NameOf(Db.WeatherProfiles, Run.WeatherPending), int32(PendingHours), Days(PendingHours),
	                    int32(Hours(Run.WeatherSetUpStartSeconds))));
	Draw(560.0f, FString("Last visited region: ") + NameOf(Db.Regions, Run.LastVisitedRegion));
	FString Events("Weather events occurs: ");
	for (const uint32 Event : Run.WeatherEventsOccurs)
	{
		// A separator follows every name, the last included; with no events only the label is
		// drawn.
		Events = Events + NameOf(Db.WeatherSpecificEvents, Event) + ", ";
	}
	Draw(580.0f, Events);
	const uint32 SkyHours = Hours(uint32(Run.SkyEnd));
	Draw(620.0f, Printf("Sky: %s; rest %dH (%.2fD)", NameOf(Db.SkyProfiles, Run.Sky), int32(SkyHours), Days(SkyHours)));
	return BottomY;
}

// Needs an existing simulation, as does SetWeather: unlike the debug text, neither tests the
// pointer.
TArray<FString> FWGGameModeCore::GetWeatherList() const
{
	TArray<FString> Names;
	for (const std::string& Name : Simulation->GetWeatherList())
	{
		Names.push_back(SevenBitString(Name));
	}
	return Names;
}

void FWGGameModeCore::SetWeather(const FString& WeatherName, bool bOnNewDay)
{
	Simulation->SetWeather(WeatherName.ToStdString(), bOnNewDay);
}

// The registered callback captures this object, so the registration must end before the object
// does.
void FWGGameModeCore::RegisterWeatherDebugStat()
{
	FDebugStatRegistry::Get().Register(
	    WeatherStat, [this](FDebugCanvas& Canvas) { return BuildWeatherDebugText(Canvas); }, [] { return true; },
	    this);
	// Remembering the owner lets the registration's destructor remove the stat if
	// UnregisterWeatherDebugStat was not called.
	WeatherStatRegistration.Owner = this;
}

void FWGGameModeCore::UnregisterWeatherDebugStat()
{
	FDebugStatRegistry::Get().Unregister(WeatherStat, this);
	// Cleared so that the destructor does not unregister a second time.
	WeatherStatRegistration.Owner = nullptr;
}

FWeatherStatRegistration::~FWeatherStatRegistration()
{
	// A game mode that goes without its EndPlay leaves no stat drawing through it.
	if (Owner != nullptr)
	{
		FDebugStatRegistry::Get().Unregister(WeatherStat, Owner);
	}
}
