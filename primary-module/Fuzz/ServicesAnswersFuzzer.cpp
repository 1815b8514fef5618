// Outside bytes where the services read them: as a downloaded "globalStats.json" (against the sample game
// database), and, split at line breaks, as the remote service's "game-analytics", "game-data" and "status" answers
// handed to the reply handler.

#include "../Tests/Services/RecordingServicesPort.h"
#include "Services/GlobalStats.h"
#include "Services/ServicesLog.h"
#include "Services/WGServicesSubsystem.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBLoader.h"
#include "GameFramework/GameInstance.h"
#include "Misc/FileHelper.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
	const GameDB& Db()
	{
		static const GameDB* Loaded = []
		{
			auto* Made = new GameDB();
			FString Text;
			if (!FFileHelper::LoadFileToString(Text, FString(TREKWOOD_SOURCE_DIR) + "/Content/DB/GameDB.json") ||
			    !LoadGameDBFromJson(*Text, *Made))
			{
				std::abort();
			}
			LogGlobalStats.SetVerbosity(ELogVerbosity::Fatal);
			LogGameGlobalStats.SetVerbosity(ELogVerbosity::Fatal);
			LogVellmarkAnalyticsServices.SetVerbosity(ELogVerbosity::Fatal);
			return Made;
		}();
		return *Loaded;
	}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
	FGlobalStats Stats;
	Stats.bActive = true;
	int32 GoalsVersion = -2;
	Stats.LoadFromText(FString(Bytes), Db(), [&](const rapidjson::Value&, int32 Version, const FString&) { GoalsVersion = Version; });
	// The community goals see only files with a version, and only a full read makes the figures available.
	if ((GoalsVersion < -1) == Stats.Metrics.bResolved && Stats.Metrics.bResolved)
	{
		std::abort();
	}

	auto Port = std::make_shared<FRecordingServicesPort>();
	const char* const Names[] = {"game-analytics", "game-data", "status"};
	size_t Start = 0;
	for (const char* Name : Names)
	{
		const size_t End = std::min(Bytes.find('\n', Start), Bytes.size());
		Port->Urls[Name] = FString(Bytes.substr(Start, End - Start));
		Start = std::min(End + 1, Bytes.size());
	}
	Port->Roaming["OnlineContentDownloadConsent"] = "1";
	UWGServicesSubsystem::SetPortFactory([Port](UWGServicesSubsystem&) { return Port; });
	UGameInstance Instance;
	Instance.AddSubsystemClass<UWGServicesSubsystem>();
	Instance.Init();
	UWGServicesSubsystem& Services = *Instance.GetSubsystem<UWGServicesSubsystem>();
	Services.OnRoamingSettingsUpdated();
	Services.OnTesselRequestCompletion(Services.GetTesselInitRequestId(), true);
	Instance.Shutdown();
	UWGServicesSubsystem::SetPortFactory(nullptr);
	UWGServicesSubsystem::ResetProcessStateForTesting();
	return 0;
}
