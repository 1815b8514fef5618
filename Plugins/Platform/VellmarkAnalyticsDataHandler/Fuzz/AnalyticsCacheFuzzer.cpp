// The analytics file cache and attribute texts under generated input. The first byte picks the target:
// - even: the rest is an attribute text of the JSON-fragment kind; what is written must be one valid JSON value;
// - odd: the rest, cut at "\x1e", becomes "events.cache" then "0.payload", "1.payload", ... of a cache folder that a
//   handler restores at start; whatever it keeps must be well formed, each cached event one JSON object.

#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/LowLevelOutput.h"
#include "Misc/Paths.h"
#include "Serialization/JsonWriter.h"
#include "VellmarkAnalyticsDataHandler.h"
#include "VellmarkAnalyticsFormat.h"
#include "VellmarkBundleUtils.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
	std::string GRoot;

	void Check(bool bCondition)
	{
		if (!bCondition)
		{
			std::abort();
		}
	}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
	char Pattern[] = "/tmp/trekwood-fuzz-XXXXXX";
	GRoot = ::mkdtemp(Pattern);
	FPaths::SetProjectDir(FString(GRoot + "/Project/"));
	FPaths::SetUserDir(FString(GRoot + "/User/"));
	std::filesystem::create_directories(GRoot + "/Project/Config");
	FConfigCacheIni::Get().UnloadAll();
	FLowLevelOutput::SetSink([](const FString&) {});
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	if (Size == 0)
	{
		return 0;
	}
	const std::string Rest(reinterpret_cast<const char*>(Data) + 1, Size - 1);
	if ((Data[0] & 1) == 0)
	{
		FJsonCompactWriter Writer;
		VellmarkAnalytics::WriteJsonFragment(Writer, FString(Rest.substr(0, Rest.find('\0'))));
		rapidjson::Document Doc;
		Doc.Parse(Writer.GetText().ToStdString().c_str());
		Check(!Doc.HasParseError());
		return 0;
	}

	FVellmarkAnalyticsDataHandler Probe;
	const std::string Dir = Probe.GetAnalyticsCacheDir().ToStdString();
	std::filesystem::remove_all(Dir);
	std::filesystem::create_directories(Dir);
	size_t Start = 0;
	int Index = -1;
	int Payloads = 0;
	while (Start <= Rest.size() && Index < 16)
	{
		const size_t End = Rest.find('\x1e', Start);
		const std::string Part = Rest.substr(Start, End == std::string::npos ? std::string::npos : End - Start);
		const std::string Name = Index < 0 ? "events.cache" : std::to_string(Index) + ".payload";
		FFileHelper::SaveBytesToFile(Part.data(), Part.size(), FString(Dir + "/" + Name));
		Payloads += Index >= 0 ? 1 : 0;
		++Index;
		if (End == std::string::npos)
		{
			break;
		}
		Start = End + 1;
	}
	FVellmarkAnalyticsConfig Config;
	Config.bEnabled = true;
	Config.bFileCache = true;
	Config.MaxPayloadAge = Data[0] & 2 ? 1 : -1;
	FVellmarkAnalyticsDataHandler Handler;
	Handler.Initialize("FuzzStats", Config);
	for (const FString& Event : Handler.GetCachedEvents())
	{
		Check(!Event.IsEmpty() && !Event.Contains("\n"));
		// It goes into a payload as it is.
		rapidjson::Document Doc;
		Doc.Parse(Event.ToStdString().c_str(), Event.NumBytes());
		Check(!Doc.HasParseError() && Doc.IsObject());
	}
	const TArray<FVellmarkAnalyticsPayload> Restored = Handler.GetOtherPayloads();
	Check(static_cast<int>(Restored.size()) <= Payloads);
	for (size_t Position = 0; Position < Restored.size(); ++Position)
	{
		Check(!Restored[Position].Body.Contains("\n") && !Restored[Position].UserId.Contains("\n"));
		Check(Position == 0 || Restored[Position - 1].Created >= Restored[Position].Created);
	}
	// A user change and a save write the cache back; reading it again gives the same payloads.
	Handler.SetUserID("fuzz-user");
	const size_t Kept = Handler.GetPendingPayloads().size() + Handler.GetOtherPayloads().size();
	FVellmarkAnalyticsDataHandler Again;
	Config.MaxPayloadAge = -1;
	Again.Initialize("FuzzStats", Config);
	Check(Again.GetOtherPayloads().size() == Kept);
	std::filesystem::remove_all(Dir);
	return 0;
}
