#pragma once

// Helper result records: every answer that reaches the Game Center subsystem from outside the game thread is a kind
// number and the JSON text of one result struct. Senders build the texts with the makers below (any thread); on the
// game thread HandleGKCallback reads the text back into its kind's struct and hands it to the subsystem's handler.

#include "CoreMinimal.h"

#include "GameCenterSavegame.h"

struct FGameKitReturn
{
	bool Success = false;
	FString Message;

	void DescribeJson(FJsonArchive& Ar)
	{
		JsonField(Ar, "Success", Success);
		JsonField(Ar, "Message", Message);
	}
};

// A leaderboard row as Game Center gives it; the numbers are kept as decimal texts, read by the library's accessors.
struct FLeaderboardEntry
{
	FString UserID;
	FString Username;
	FString Score = "0";
	FString Rank = "0";
	FString CustomData = "0";

	void DescribeJson(FJsonArchive& Ar)
	{
		JsonField(Ar, "UserID", UserID);
		JsonField(Ar, "Username", Username);
		JsonField(Ar, "Score", Score);
		JsonField(Ar, "Rank", Rank);
		JsonField(Ar, "CustomData", CustomData);
	}
};

struct FLeaderboardEntryArray
{
	FString ID;
	TArray<FLeaderboardEntry> Entries;

	void DescribeJson(FJsonArchive& Ar)
	{
		JsonField(Ar, "ID", ID);
		JsonField(Ar, "Entries", Entries);
	}
};

struct FPublicDataRecord
{
	FString ID;
	FString Data;

	void DescribeJson(FJsonArchive& Ar)
	{
		JsonField(Ar, "ID", ID);
		JsonField(Ar, "Data", Data);
	}
};

struct FSetting
{
	FString Value;
	// When the value was last set (UTC); tick 0 for a stored default, so any later value wins a merge.
	FDateTime Modified;

	void DescribeJson(FJsonArchive& Ar)
	{
		JsonField(Ar, "Value", Value);
		JsonField(Ar, "Modified", Modified);
	}
};

struct FRoamingSettingsFile
{
	// Keys ignore letter case.
	TMap<FString, FSetting> Settings;

	void DescribeJson(FJsonArchive& Ar) { JsonField(Ar, "Settings", Settings); }
};

// The result structs: each adds its fields to FGameKitReturn's.
struct FAuthenticateReturn : FGameKitReturn
{
	FUserDetails User;
	bool Underage = false;
	void DescribeJson(FJsonArchive& Ar)
	{
		FGameKitReturn::DescribeJson(Ar);
		JsonField(Ar, "User", User);
		JsonField(Ar, "Underage", Underage);
	}
};

struct FLoadSavegamesReturn : FGameKitReturn
{
	TArray<FGameCenterSavegame> Savegames;
	// The tags of images that did not read: such a record is neither a save nor a deletion, so it is left out of
	// Savegames, and a local save paired with one of these tags keeps its pairing.
	TArray<FString> UnreadableTags;
	void DescribeJson(FJsonArchive& Ar)
	{
		FGameKitReturn::DescribeJson(Ar);
		JsonField(Ar, "Savegames", Savegames);
		JsonField(Ar, "UnreadableTags", UnreadableTags);
	}
};

struct FSaveReturn : FGameKitReturn
{
	ESaveFailureReason FailureReason = ESaveFailureReason::None;
	ESaveType SaveType = ESaveType::LocalOnly;
	FGameCenterSavegamePair SavegamePair;
	void DescribeJson(FJsonArchive& Ar)
	{
		FGameKitReturn::DescribeJson(Ar);
		JsonField(Ar, "FailureReason", FailureReason);
		JsonField(Ar, "SaveType", SaveType);
		JsonField(Ar, "SavegamePair", SavegamePair);
	}
};

struct FSaveLocalSavesReturn : FGameKitReturn
{
	ESaveFailureReason FailureReason = ESaveFailureReason::None;
	void DescribeJson(FJsonArchive& Ar)
	{
		FGameKitReturn::DescribeJson(Ar);
		JsonField(Ar, "FailureReason", FailureReason);
	}
};

struct FSavePublicDataReturn : FGameKitReturn
{
	bool IsDuplicateRecordId = false;
	FString RecordName;
	void DescribeJson(FJsonArchive& Ar)
	{
		FGameKitReturn::DescribeJson(Ar);
		JsonField(Ar, "IsDuplicateRecordId", IsDuplicateRecordId);
		JsonField(Ar, "RecordName", RecordName);
	}
};

struct FLoadPublicDataReturn : FGameKitReturn
{
	// Record identifier to data.
	TMap<FString, FString> Records;
	void DescribeJson(FJsonArchive& Ar)
	{
		FGameKitReturn::DescribeJson(Ar);
		JsonField(Ar, "Records", Records);
	}
};

struct FIsPresentingGameCenterReturn : FGameKitReturn
{
	bool IsPresenting = false;
	void DescribeJson(FJsonArchive& Ar)
	{
		FGameKitReturn::DescribeJson(Ar);
		JsonField(Ar, "IsPresenting", IsPresenting);
	}
};

struct FGetLeaderboardEntriesReturn : FGameKitReturn
{
	FLeaderboardEntryArray Entries;
	void DescribeJson(FJsonArchive& Ar)
	{
		FGameKitReturn::DescribeJson(Ar);
		JsonField(Ar, "Entries", Entries);
	}
};

struct FLoadAvatarReturn : FGameKitReturn
{
	FString UserId;
	FString Base64Data;
	void DescribeJson(FJsonArchive& Ar)
	{
		FGameKitReturn::DescribeJson(Ar);
		JsonField(Ar, "UserId", UserId);
		JsonField(Ar, "Base64Data", Base64Data);
	}
};

struct FLoadSettingsFilesReturn : FGameKitReturn
{
	// User key to that user's settings file.
	TMap<FString, FRoamingSettingsFile> SettingsFiles;
	void DescribeJson(FJsonArchive& Ar)
	{
		FGameKitReturn::DescribeJson(Ar);
		JsonField(Ar, "SettingsFiles", SettingsFiles);
	}
};

struct FSaveLocalSettingsReturn : FGameKitReturn
{
};

struct FSaveCloudSettingsReturn : FGameKitReturn
{
};

struct FPublishDocumentReturn : FGameKitReturn
{
	EPublishFailureReason FailureReason = EPublishFailureReason::None;
	void DescribeJson(FJsonArchive& Ar)
	{
		FGameKitReturn::DescribeJson(Ar);
		JsonField(Ar, "FailureReason", FailureReason);
	}
};

// The receiving end of the result records: the Game Center subsystem implements one handler per kind that anyone
// handles. Each is called on the game thread with a record read afresh from its text.
class IGameCenterResultHandler
{
public:
	virtual ~IGameCenterResultHandler() = default;
	// Kind 0: the subsystem's own registration; its text is passed unread.
	virtual void HandleRegistration(const FString& Json) = 0;
	virtual void HandleAuthenticate(const FAuthenticateReturn& Result) = 0;               // 1
	virtual void HandleLocalSavegamesLoaded(const FLoadSavegamesReturn& Result) = 0;      // 2
	virtual void HandleCloudSavegamesLoaded(const FLoadSavegamesReturn& Result) = 0;      // 3
	virtual void HandleLocalSavesWritten(const FSaveLocalSavesReturn& Result) = 0;        // 4
	virtual void HandleSaved(const FSaveReturn& Result) = 0;                              // 5
	virtual void HandlePublicDataSaved(const FSavePublicDataReturn& Result) = 0;          // 6
	virtual void HandlePublicDataLoaded(const FLoadPublicDataReturn& Result) = 0;         // 7
	virtual void HandleLeaderboardEntries(const FGetLeaderboardEntriesReturn& Result) = 0; // 10
	virtual void HandleAvatarLoaded(const FLoadAvatarReturn& Result) = 0;                 // 11
	virtual void HandleCloudAccount(const FAuthenticateReturn& Result) = 0;               // 12
	virtual void HandlePresentingGameCenter(const FIsPresentingGameCenterReturn& Result) = 0; // 13
	virtual void HandleLocalSettingsLoaded(const FLoadSettingsFilesReturn& Result) = 0;   // 14
	virtual void HandleCloudSettingsLoaded(const FLoadSettingsFilesReturn& Result) = 0;   // 15
	virtual void HandleLocalSettingsSaved(const FSaveLocalSettingsReturn& Result) = 0;    // 16
	virtual void HandleCloudSettingsSaved(const FSaveCloudSettingsReturn& Result) = 0;    // 17
	virtual void HandleDocumentPublished(const FPublishDocumentReturn& Result) = 0;       // 18
};

// Dispatches one record by kind (see the table in GameKitResults.cpp). A text that is empty or does not read as the
// kind's struct, and a kind nobody handles or outside 0..18, change nothing. Game thread only.
void HandleGKCallback(IGameCenterResultHandler& Handler, int32 Kind, const FString& Json);

// The makers: each returns its struct's JSON text, on any thread; while the engine is not running (FApp::IsRunning
// false, or an exit requested) the empty text, which the dispatcher drops.
FString MakeAuthenticateReturn(bool Success, const FString& Message, const FString& UserID, const FString& Username,
                               bool Underage);
// Each image is read into a default record (whether that works is not checked) that then takes the tag of the same
// position: a damaged image still yields a record, default but for its tag.
FString MakeLoadSavegamesReturn(bool Success, const FString& Message, const TArray<TArray<uint8>>& Images,
                                const TArray<FString>& Tags);
// Each half of the pair is read from its image when that is not empty, and takes its tag when that is not empty.
FString MakeSaveReturn(bool Success, const FString& Message, ESaveFailureReason FailureReason, ESaveType SaveType,
                       const uint8* LocalImage, size_t LocalLength, const FString& LocalTag, const uint8* CloudImage,
                       size_t CloudLength, const FString& CloudTag);
FString MakeGameKitReturn(bool Success, const FString& Message);
FString MakeSavePublicDataReturn(bool Success, const FString& Message, const FString& RecordName,
                                 bool IsDuplicateRecordId);
// A later pair with the same identifier (letter case ignored) replaces an earlier one.
FString MakeLoadPublicDataReturn(bool Success, const FString& Message,
                                 const TArray<TPair<FString, FString>>& Records);
FString MakeIsPresentingGameCenterReturn(bool Success, const FString& Message, bool IsPresenting);
FString MakeLeaderboardEntry(const FString& UserID, const FString& Username, uint64 Score, uint64 Rank,
                             uint64 CustomData);
// Entries in rank order, smallest first.
FString MakeGetLeaderboardEntriesReturn(bool Success, const FString& Message, const FString& LeaderboardID,
                                        const TArray<FString>& EntryTexts);
FString MakeLoadAvatarReturn(bool Success, const FString& Message, const FString& UserId, const FString& Base64Data);
FString MakeSaveCloudSettingsReturn(bool Success, const FString& Message);
// A settings text that cannot be read is left out; a later pair with the same user key replaces an earlier one.
FString MakeLoadSettingsFilesReturn(bool Success, const FString& Message,
                                    const TArray<TPair<FString, FString>>& SettingsTexts);
