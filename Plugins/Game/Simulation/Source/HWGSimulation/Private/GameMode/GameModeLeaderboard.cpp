// Other players' gravestones: a few scores of the run's leaderboard, then the shared documents of the chosen ones,
// each placed on the trail as an online gravestone.

#include "GameMode/GameModeCore.h"

#include "GameDB/GameDB.h"
#include "SaveData/SaveGravestones.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimRunState.h"
#include "Simulation/Simulation.h"
#include "Slate/Text/RichTextMarkup.h"

#include <algorithm>
#include <string>

namespace
{
	// A uniform value in [0, 1] of the platform's source of chance.
	float DrawUnit(FPlatformRandom& Random)
	{
		return float(Random.Rand() & 0xFFFFFF) / 16777215.0f;
	}

	// min(Remaining - 1, truncate(u x Remaining)) < Wanted: picks Wanted of Remaining, every set as likely.
	bool PickNext(FPlatformRandom& Random, int32 Remaining, int32 Wanted)
	{
		const int32 Draw = int32(DrawUnit(Random) * float(Remaining));
		return std::min(Remaining - 1, Draw) < Wanted;
	}
}

void FWGGameModeCore::OnGetLeaderboardScores(const FString& CurrentUserID, const FString& ID,
                                             const TArray<FString>& UserIDs, const TArray<FString>& Usernames,
                                             const TArray<int64>& Scores, const TArray<int64>& Ranks,
                                             const TArray<int64>& CustomDatas)
{
	(void)ID;
	(void)Scores;
	(void)Ranks;
	const size_t Count = std::min({UserIDs.size(), Usernames.size(), CustomDatas.size()});
	const auto& Recent = SavedProfile.RecentOnlineGravestones;
	const auto IsCandidate = [&](size_t I) {
		return UserIDs[I] != CurrentUserID && CustomDatas[I] != 0 &&
		       std::find(Recent.begin(), Recent.end(), CustomDatas[I]) == Recent.end();
	};
	int32 Remaining = 0;
	for (size_t I = 0; I < Count; ++I)
	{
		Remaining += IsCandidate(I) ? 1 : 0;
	}
	int32 Wanted = HasSimulation() ? GetGameDB().GlobalGravestones.OnlineGravestoneFetchCount : 0;
	TArray<FString> Requests;
	for (size_t I = 0; I < Count && Wanted > 0; ++I)
	{
		if (!IsCandidate(I))
		{
			continue;
		}
		if (Remaining <= 0 || PickNext(PlatformRandom, Remaining, Wanted))
		{
			const FString RecordId(std::to_string(CustomDatas[I]));
			LeaderboardGravestones[RecordId] = {Usernames[I], CustomDatas[I]};
			Requests.push_back(RecordId);
			--Wanted;
		}
		--Remaining;
	}
	LoadPublicCloudData(Requests);
}

void FWGGameModeCore::OnPublicDataLoaded(const FString& CurrentUserID, const TArray<FString>& IDs,
                                         const TArray<FString>& Datas)
{
	(void)CurrentUserID;
	if (!HasSimulation() || IDs.size() != Datas.size() || GetGameState() != EGameState::SetupCharacter)
	{
		return;
	}
	const GameDB& Db = GetGameDB();
	const int32 Count = int32(IDs.size());
	const int32 Limit = std::min(Count, Db.GlobalGravestones.MaxOnlineGravestones);
	int32 Taken = 0;
	for (int32 B = 0; B < Count; ++B)
	{
		const auto Entry = LeaderboardGravestones.find(IDs[size_t(B)]);
		if (Entry == LeaderboardGravestones.end() || Taken >= Limit ||
		    !PickNext(PlatformRandom, Count - B, Limit - Taken))
		{
			continue;
		}
		FGravestoneDrop Drop;
		GravestoneEpitaph Epitaph;
		if (ReadOnlineGravestoneDocument(Db, Datas[size_t(B)], Drop, Epitaph) != 0)
		{
			continue;
		}
		Drop.RecordId = uint64(Entry->second.Context);
		// Another player's name: shown as it was typed, never read as markup.
		Epitaph.CharacterName = FText::FromString(FDefaultRichTextMarkupWriter::EscapeText(Entry->second.Username));
		Epitaph.Gender = ETextGender::Neuter;
		FSimCommand Command;
		Command.Type = uint32(ESimCommandType::OnPublicDataLoaded);
		Command.SetPayload(std::move(Drop));
		// The record is read by the drop's index: it joins only with a drop the simulation took.
		const size_t Before = GetRunState().OnlineGravestone.size();
		const bool bDeferred = Simulation->IsBusy();
		QueueSimCommand(Command);
		if (bDeferred || GetRunState().OnlineGravestone.size() > Before)
		{
			Visuals.OnlineGravestoneEpitaphs.push_back(std::move(Epitaph));
			++Taken;
		}
	}
}
