#include "LiveContent/CommunityGoalStats.h"

#include "Core/Async.h"
#include "Core/Threading.h"
#include "GameFramework/OnScreenDebug.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "HWGSimulationLog.h"
#include "LiveContent/CommunityGoalClock.h"
#include "LiveContent/LiveContentTime.h"
#include "Serialization/JsonStruct.h"
#include "Simulation/SimChallengePeriods.h"

#include <rapidjson/document.h>

namespace
{
	void BroadcastDownloaded()
	{
		UWorld* World = GEngine ? GEngine->GetGameWorld() : nullptr;
		UGameInstance* Game = World ? World->GetGameInstance() : nullptr;
		if (!IsValid(World) || !IsValid(Game))
		{
			return;
		}
		UWGCommunityGoalSubsystem* Subsystem = Game->GetSubsystem<UWGCommunityGoalSubsystem>();
		if (Subsystem != nullptr && Subsystem->OnCommunityGoalDataDownloaded.IsBound())
		{
			Subsystem->OnCommunityGoalDataDownloaded.Broadcast();
		}
	}

	// The content hears of new statistics on the game thread only, whichever thread read them.
	void RaiseDownloaded()
	{
		if (IsInGameThread())
		{
			BroadcastDownloaded();
		}
		else
		{
			AsyncTask(ENamedThreads::GameThread, [] { BroadcastDownloaded(); });
		}
	}

	// Reads every element before anything changes: one that does not fit rejects the whole reply.
	bool ReadRecords(const rapidjson::Value& Array, TArray<FCommunityGoalStats>& Records)
	{
		Records.reserve(Array.Size());
		for (const rapidjson::Value& Element : Array.GetArray())
		{
			FCommunityGoalStats Record;
			if (!Element.IsObject() || !JsonValueToStruct(Element, Record))
			{
				return false;
			}
			Records.push_back(std::move(Record));
		}
		return true;
	}
}

void ParseCommunityGoalStats(const std::shared_ptr<const rapidjson::Value>& Root, int32 Version, const FString& FilePath)
{
	static const rapidjson::Value Null;
	ParseCommunityGoalStats(Root ? *Root : Null, Version, FilePath);
}

void ParseCommunityGoalStats(const rapidjson::Value& Root, int32 Version, const FString& FilePath)
{
	static const FString Received = "UWGCommunityGoalStats: Recieved GlobalStats";
	// The engine's on-screen messages belong to the game thread.
	if (GEngine && IsInGameThread())
	{
		GEngine->AddOnScreenDebugMessage(-1, 15.0f, FColor::Yellow, Received);
	}
	UE_LOG(LogGlobalStats, Log, "%s", *Received);
	if (Version / 10 != 0)
	{
		UE_LOG(LogGlobalStats, Warning, "Cannot parse community_goal data from file [%s]: not supported version (%d) ",
		       *FilePath, Version / 10);
		// The content may be waiting for the event, whatever the file held.
		RaiseDownloaded();
		return;
	}
	const rapidjson::Value* Array = nullptr;
	if (Root.IsObject())
	{
		const auto Member = Root.FindMember("community_goal");
		if (Member != Root.MemberEnd() && Member->value.IsArray())
		{
			Array = &Member->value;
		}
	}
	if (Array == nullptr)
	{
		UE_LOG(LogGlobalStats, Error, "Cannot find 'community_goal' field in GlobalStat file [%s]", *FilePath);
		return;
	}
	TArray<FCommunityGoalStats> Records;
	if (!ReadRecords(*Array, Records))
	{
		UE_LOG(LogGlobalStats, Error, "Cannot parse community_goal data from file [%s]", *FilePath);
		return;
	}
	TMap<FString, FCommunityGoalStats>& ByEvent = GetCommunityGoalStatsStore().CommunityGoalStatsByEvent;
	ByEvent.clear();
	for (FCommunityGoalStats& Record : Records)
	{
		// The map's keys ignore letter case, so a later id differing only in case replaces the earlier record.
		ByEvent.erase(Record.EventId);
		FString Key = Record.EventId;
		ByEvent.emplace(std::move(Key), std::move(Record));
	}
	UE_LOG(LogGlobalStats, Log, "Parsing community_goal data completed successfully, file [%s]", *FilePath);
	RaiseDownloaded();
}

bool UWGCommunityGoalStats::DebugSetCommunityGoalEventStats(const UObject* WorldObject, const FString& EventId,
                                                            const FDateTime& Time, int64 Score1, int64 Score2,
                                                            int64 PrevScore1, int64 PrevScore2)
{
	// Made-up totals move every player's results, so a distribution build never takes them.
	if (UWGGameInstance::IsGold())
	{
		return false;
	}
	FCommunityGoalStatsStore& Store = GetCommunityGoalStatsStore();
	if (!Store.CommunityGoalStatsByEvent.contains(EventId))
	{
		return false;
	}
	const GameDB& Db = *GetGameDBFromWorldObject(WorldObject);
	const std::string& Key = EventId.ToStdString();
	size_t Row = 0;
	while (Row < Db.CommunityChallengePeriodSettings.size() && Db.CommunityChallengePeriodSettings[Row].Name != Key)
	{
		++Row;
	}
	if (Row == Db.CommunityChallengePeriodSettings.size())
	{
		return false;
	}
	const CommunityChallengePeriodSettingsRow& Configuration = Db.CommunityChallengePeriodSettings[Row];
	const uint32 Start = GetChallengePeriodStartSeconds(Configuration);
	const uint32 T = DateTimeToSeconds2020(Time);
	const int64 Length = static_cast<int64>(static_cast<uint32>(Configuration.HoursPerChallenge) * 3600u);

	FCommunityGoalStats Debug;
	Debug.EventId = EventId;
	Debug.Time = static_cast<int64>(static_cast<int32>(T - Start));
	Debug.Items.resize(2);
	uint8 Position = 0;
	Debug.Items[0].Index = static_cast<int32>(GetCommunityChallengePeriodIndex(Db, static_cast<uint32>(Row), T, Position));
	// A zero period length (outside the data) would divide by zero: period 0, nothing of it passed.
	Debug.Items[0].Progress = Length == 0 ? 0.0f : static_cast<float>(Debug.Time % Length) / static_cast<float>(Length);
	Debug.Items[0].Score = {Score1, Score2};
	Debug.Items[1].Index = static_cast<int32>(static_cast<uint32>(Debug.Items[0].Index) - 1u);
	Debug.Items[1].Progress = 1.0f;
	Debug.Items[1].Score = {PrevScore1, PrevScore2};
	Store.Debug = std::move(Debug);
	return true;
}

void UWGCommunityGoalStats::DebugResetCommunityGoalEventStats()
{
	GetCommunityGoalStatsStore().Debug = FCommunityGoalStats();
}
