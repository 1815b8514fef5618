#pragma once

// The content's savegame helpers: making and stamping records, judging a local save against its iCloud copy,
// testing a user record and reading leaderboard entries. Also the leaderboard records the subsystem builds.

#include "CoreMinimal.h"

#include "GameKitResults.h"
#include "Serialization/JsonStruct.h"
#include "UObject/Object.h"

enum class EGameCenterSaveVersion : uint8
{
	Current = 0,
	Past = 1,
	Future = 2,
};

struct FLeaderboardScoreMap
{
	TArray<FString> Ids;
	TArray<FString> Scores;
	TArray<FString> Contexts;

	// Ids whole; Scores and Contexts the first N numbers as signed decimal texts, N the smallest of the counts.
	static FLeaderboardScoreMap Make(const TArray<FString>& Ids, const TArray<int64>& Scores,
	                                 const TArray<int64>& Contexts);

	void DescribeJson(FJsonArchive& Ar)
	{
		JsonField(Ar, "Ids", Ids);
		JsonField(Ar, "Scores", Scores);
		JsonField(Ar, "Contexts", Contexts);
	}
};

struct FRecurringLeaderboardScoreMap
{
	TArray<FString> Ids;
	TArray<FString> Scores;
	TArray<FDateTime> Timestamps;

	// Ids and Timestamps whole; Scores the first N as signed decimal texts, N the smallest of the counts.
	static FRecurringLeaderboardScoreMap Make(const TArray<FString>& Ids, const TArray<int64>& Scores,
	                                          const TArray<FDateTime>& Timestamps);

	void DescribeJson(FJsonArchive& Ar)
	{
		JsonField(Ar, "Ids", Ids);
		JsonField(Ar, "Scores", Scores);
		JsonField(Ar, "Timestamps", Timestamps);
	}
};

// Percent complete per short achievement identifier.
struct FAchievementsProgressMap
{
	TMap<FString, float> Achievements;

	void DescribeJson(FJsonArchive& Ar) { JsonField(Ar, "Achievements", Achievements); }
};

// The game save version a world's Game Center subsystem holds, for IsValidVersion; the subsystem installs it when
// its module starts. Empty when the world has no game instance or the instance no such subsystem.
using FGameSaveVersionSource = TFunction<TOptional<int32>(const UObject* WorldObject)>;
void SetGameSaveVersionSource(FGameSaveVersionSource Source);

class UFGameCenterSavegameBlueprintFunctionLibrary : public UBlueprintFunctionLibrary
{
public:
	// A default record with a fresh slot identity (32 upper-case hex digits) and Version 1.
	static FGameCenterSavegame CreateNewSave();
	// A non-empty UUID replaces the slot identity; GameUUID always replaces the run identity.
	static FGameCenterSavegame SetSaveUUIDs(FGameCenterSavegame& ExistingSave, const FString& UUID,
	                                        const FString& GameUUID);
	// Takes the cloud copy's tag and acknowledges its hash.
	static FGameCenterSavegame UpdateTagFromCloud(FGameCenterSavegame& ExistingSave, FGameCenterSavegamePair& SavePair);
	static bool IsConflicted(FGameCenterSavegamePair& SavePair);
	// Future above version 1 or from a newer game save version; Past from an older one or at version 0 or less.
	// Without a Game Center subsystem to give the game save version, only the record's Version is judged (above 1
	// Future, 0 or less Past, else Current) and an error is logged.
	static EGameCenterSaveVersion IsValidVersion(FGameCenterSavegame& Savegame, const UObject* WorldObject);
	// A user ID that is neither empty nor "Unknown" (case-sensitive).
	static bool IsLoggedIn(FUserDetails& UserRef);
	static FString GetUserId(FLeaderboardEntry& LBEntry);
	static FString GetUsername(FLeaderboardEntry& LBEntry);
	// The texts as signed 64-bit decimals: leading blanks and a sign accepted, reading stops at the first non-digit,
	// no digits gives 0, out of range gives the nearest limit.
	static int64 GetScore(FLeaderboardEntry& LBEntry);
	static int64 GetRank(FLeaderboardEntry& LBEntry);
	static int64 GetCustomData(FLeaderboardEntry& LBEntry);
};

// Marks Hash as confirmed in iCloud: the record's own hash clears it and every hash in doubt; a hash in doubt drops
// itself and every older one.
void AcknowledgeHash(FGameCenterSavegame& Savegame, const FGuid& Hash);

// Leaderboard texts read as numbers, by the accessors' rule.
int64 ParseLeaderboardNumber(const FString& Text);
FLeaderboardEntry MakeLeaderboardEntryRecord(const FString& UserID, const FString& Username, uint64 Score, uint64 Rank,
                                             uint64 CustomData);
// Sorts by rank, smallest first (not stable).
void SortLeaderboardEntriesByRank(TArray<FLeaderboardEntry>& Entries);
