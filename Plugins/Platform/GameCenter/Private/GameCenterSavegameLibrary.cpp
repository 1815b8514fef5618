/*
 * Supplies helpers for savegame and leaderboard records, and the hash bookkeeping that decides
 * whether a local save and its iCloud copy agree. A record carries the Hash of its latest
 * unconfirmed change and, in InDoubtSaveHashes, earlier ones still unanswered; AcknowledgeHash
 * removes what the cloud has confirmed and IsConflicted reads what remains. Version checks use a
 * process-wide source, which SetGameSaveVersionSource must install before the game's own version
 * can count. Leaderboard numbers are kept as decimal text and parsed back on request.
 */
#include "GameCenterSavegameLibrary.h"

#include "AppleSDKUtils.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace
{
	std::mutex VersionSourceMutex;
	FGameSaveVersionSource VersionSource;

	template <typename T>
	TArray<FString> SignedTexts(const TArray<T>& Numbers, size_t Count)
	{
		TArray<FString> Texts;
		for (size_t Index = 0; Index < Count; ++Index)
		{
			Texts.push_back(FString::Printf("%lld", static_cast<long long>(Numbers[Index])));
		}
		return Texts;
	}
}

void SetGameSaveVersionSource(FGameSaveVersionSource Source)
{
	std::lock_guard<std::mutex> Lock(VersionSourceMutex);
	VersionSource = std::move(Source);
}

FLeaderboardScoreMap FLeaderboardScoreMap::Make(const TArray<FString>& Ids, const TArray<int64>& Scores,
                                                const TArray<int64>& Contexts)
{
	// With 3 ids, 2 scores and 3 contexts Count is 2: both text arrays get 2 items while Ids goes
	// in whole, so a reader must stop at the shortest array, as ParallelArrays does.
	const size_t Count = std::min({Ids.size(), Scores.size(), Contexts.size()});
	return {Ids, SignedTexts(Scores, Count), SignedTexts(Contexts, Count)};
}

FRecurringLeaderboardScoreMap FRecurringLeaderboardScoreMap::Make(const TArray<FString>& Ids,
                                                                  const TArray<int64>& Scores,
                                                                  const TArray<FDateTime>& Timestamps)
{
	const size_t Count = std::min({Ids.size(), Scores.size(), Timestamps.size()});
	return {Ids, SignedTexts(Scores, Count), Timestamps};
}

FGameCenterSavegame UFGameCenterSavegameBlueprintFunctionLibrary::CreateNewSave()
{
	FGameCenterSavegame Savegame;
	Savegame.UUID = FGuid::NewGuid().ToString(EGuidFormats::Digits);
	Savegame.Version = 1;
	return Savegame;
}

FGameCenterSavegame UFGameCenterSavegameBlueprintFunctionLibrary::SetSaveUUIDs(FGameCenterSavegame& ExistingSave,
                                                                             const FString& UUID,
                                                                             const FString& GameUUID)
{
	// An empty UUID leaves the record's identity alone, whereas an empty GameUUID does overwrite
	// the old one.
	if (!UUID.IsEmpty())
	{
		ExistingSave.UUID = UUID;
	}
	ExistingSave.GameUUID = GameUUID;
	return ExistingSave;
}

FGameCenterSavegame UFGameCenterSavegameBlueprintFunctionLibrary::UpdateTagFromCloud(FGameCenterSavegame& ExistingSave,
                                                                                   FGameCenterSavegamePair& SavePair)
{
	ExistingSave.Tag = SavePair.CloudSave.Tag;
	AcknowledgeHash(ExistingSave, SavePair.CloudSave.Hash);
	return ExistingSave;
}

bool UFGameCenterSavegameBlueprintFunctionLibrary::IsConflicted(FGameCenterSavegamePair& SavePair)
{
	const FGameCenterSavegame& Local = SavePair.Savegame;
	const FGameCenterSavegame& Cloud = SavePair.CloudSave;
	if (Cloud.UUID.IsEmpty())
	{
		return false;
	}
	// One matching sign is enough. With local Hash B, in-doubt list [A] and cloud Hash A, the
	// cloud holds an earlier write of this record, so the pair is in sync even though the tags
	// differ.
	const bool bInSync = Local.Hash == Cloud.Hash || Local.Tag.Equals(Cloud.Tag, ESearchCase::CaseSensitive) ||
	                     std::find(Local.InDoubtSaveHashes.begin(), Local.InDoubtSaveHashes.end(), Cloud.Hash) !=
	                         Local.InDoubtSaveHashes.end();
	return Cloud.Deleted || !bInSync || Local.Version != Cloud.Version || Local.GameSaveVersion != Cloud.GameSaveVersion;
}

EGameCenterSaveVersion UFGameCenterSavegameBlueprintFunctionLibrary::IsValidVersion(FGameCenterSavegame& Savegame,
                                                                                   const UObject* WorldObject)
{
	TOptional<int32> GameSaveVersion;
	{
		// The source is called with the mutex held, so it must not itself call
		// SetGameSaveVersionSource, which locks the same non-recursive mutex.
		std::lock_guard<std::mutex> Lock(VersionSourceMutex);
		if (VersionSource)
		{
			GameSaveVersion = VersionSource(WorldObject);
		}
	}
	if (!GameSaveVersion)
	{
		// Without the game's save version only the record's own format version can be judged.
		FAppleSDKUtils::Log(2, "IsValidVersion: no Game Center subsystem to give the game save version; judging "
		                       "the record's Version alone");
	}
	// The record format is judged first: Version 2 is Future even if its GameSaveVersion is behind
	// the game's.
	if (Savegame.Version > 1)
	{
		return EGameCenterSaveVersion::Future;
	}
	if (!GameSaveVersion)
	{
		return Savegame.Version <= 0 ? EGameCenterSaveVersion::Past : EGameCenterSaveVersion::Current;
	}
	if (Savegame.GameSaveVersion > *GameSaveVersion)
	{
		return EGameCenterSaveVersion::Future;
	}
	// For game version 5, a record at 6 is Future, at 4 Past, and at 5 Current unless its Version
	// is 0 or less, which makes it Past.
	if (Savegame.GameSaveVersion < *GameSaveVersion || Savegame.Version <= 0)
	{
		return EGameCenterSaveVersion::Past;
	}
	return EGameCenterSaveVersion::Current;
}

bool UFGameCenterSavegameBlueprintFunctionLibrary::IsLoggedIn(FUserDetails& UserRef)
{
	return !UserRef.UserID.IsEmpty() && !UserRef.UserID.Equals("Unknown", ESearchCase::CaseSensitive);
}

FString UFGameCenterSavegameBlueprintFunctionLibrary::GetUserId(FLeaderboardEntry& LBEntry)
{
	return LBEntry.UserID;
}

FString UFGameCenterSavegameBlueprintFunctionLibrary::GetUsername(FLeaderboardEntry& LBEntry)
{
	return LBEntry.Username;
}

int64 UFGameCenterSavegameBlueprintFunctionLibrary::GetScore(FLeaderboardEntry& LBEntry)
{
	return ParseLeaderboardNumber(LBEntry.Score);
}

int64 UFGameCenterSavegameBlueprintFunctionLibrary::GetRank(FLeaderboardEntry& LBEntry)
{
	return ParseLeaderboardNumber(LBEntry.Rank);
}

int64 UFGameCenterSavegameBlueprintFunctionLibrary::GetCustomData(FLeaderboardEntry& LBEntry)
{
	return ParseLeaderboardNumber(LBEntry.CustomData);
}

void AcknowledgeHash(FGameCenterSavegame& Savegame, const FGuid& Hash)
{
	// Hash is the latest change, so its confirmation settles the older ones too. An invalid Hash
	// then tells MergeCloudSaves that no local change is waiting.
	if (Savegame.Hash == Hash)
	{
		Savegame.InDoubtSaveHashes.clear();
		Savegame.Hash.Invalidate();
		return;
	}
	auto& Hashes = Savegame.InDoubtSaveHashes;
	const auto Found = std::find(Hashes.begin(), Hashes.end(), Hash);
	if (Found != Hashes.end())
	{
		// Hashes are appended in write order, so confirming B in [A, B, C] settles A as well and
		// leaves [C]. A hash that is not listed changes nothing.
		Hashes.erase(Hashes.begin(), Found + 1);
	}
}

int64 ParseLeaderboardNumber(const FString& Text)
{
	// strtoll is the rule exactly: leading blanks, a sign, digits up to the first other character, clamped.
	return static_cast<int64>(std::strtoll(*Text, nullptr, 10));
}

FLeaderboardEntry MakeLeaderboardEntryRecord(const FString& UserID, const FString& Username, uint64 Score, uint64 Rank,
                                             uint64 CustomData)
{
	FLeaderboardEntry Entry;
	Entry.UserID = UserID;
	Entry.Username = Username;
	Entry.Score = FString::Printf("%llu", static_cast<unsigned long long>(Score));
	Entry.Rank = FString::Printf("%llu", static_cast<unsigned long long>(Rank));
	Entry.CustomData = FString::Printf("%llu", static_cast<unsigned long long>(CustomData));
	return Entry;
}

void SortLeaderboardEntriesByRank(TArray<FLeaderboardEntry>& Entries)
{
	std::sort(Entries.begin(), Entries.end(), [](const FLeaderboardEntry& A, const FLeaderboardEntry& B) {
		// Ranks are text and must be compared as numbers: 9 comes before 10, where a text
		// comparison would put 10 first. Entries of equal rank may end up in either order.
		return ParseLeaderboardNumber(A.Rank) < ParseLeaderboardNumber(B.Rank);
	});
}
