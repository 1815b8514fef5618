#pragma once

// The game-instance subsystem through which the content reaches Game Center and iCloud: sign-in, the savegame list
// and its local and iCloud copies, the roaming settings per player. Everything here runs on the game thread; the
// helpers (GameKitHelper, CloudHelper) and the local store's jobs answer through helper result records that reach
// HandleGKCallback there (GameCenterLocalStore.h shows the road).
//
// Road of one save with the cloud in use: kind 5 LocalThenCloud (the file is written), the upload, kind 5 Cloud (the
// tag and hash are confirmed, OnSavegameSaved), kind 5 LocalOnly (the file is rewritten; the request ends and a
// pending cloud save of the record starts). Road of a reload: kind 2 (local files), kind 3 (iCloud or its
// simulation), the merge, kind 4 (files rewritten, OnSavegamesLoaded).

#include "CoreMinimal.h"

#include "GameCenterLocalStore.h"
#include "GameFramework/GameInstanceSubsystem.h"
#include "GameKitResults.h"
#include "Math/Box2D.h"

#include <functional>

class CloudHelper;
class GameKitHelper;
class UTexture2D;

enum class ESaveMode : uint8
{
	UseCloudIfAvailable = 0,
	LocalOnly = 1,
};

enum class EAccessPointLocation : uint8
{
	TopLeading = 0,
	TopTrailing = 1,
	BottomLeading = 2,
	BottomTrailing = 3,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSignInStateChanged, FUserDetails, UserDetails);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSavegamesLoaded, TArray<FGameCenterSavegamePair>, Savegames);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FOnSavegameSaved, bool, Success, ESaveFailureReason, SaveError,
                                               FGameCenterSavegamePair, SavegamePair);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnRoamingSettingsUpdated);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FOnPublicDataSaved, bool, Success, bool, IsDuplicate, int64, RecordId);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnIsPresentingGameCenter, bool, IsPresenting);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnPublicDataLoaded, bool, Success, TArray<FPublicDataRecord>, Records);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGetLeaderboardScores, FLeaderboardEntryArray, LeaderboardEntries);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FOnAvatarLoaded, bool, Success, FString, UserID, UTexture2D*, Texture);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnDocumentPublish, bool, Success, EPublishFailureReason, PublishError);

class UAppleGameCenterSubsystem : public UGameInstanceSubsystem, public IGameCenterResultHandler
{
public:
	UAppleGameCenterSubsystem();

	// Builds the savegame key; nothing talks to Game Center until Begin.
	void Initialize(FSubsystemCollectionBase& Collection) override;
	// Results arriving later go nowhere.
	void Deinitialize() override;

	// Sign-in and state. Only the first Begin counts; "nogc" on the command line, or EnableCloud false, or the
	// retail demo keep the helpers out and simulate their answers on the game thread.
	void Begin(int32 InGameSaveVersion, bool EnableCloud);
	FUserDetails GetGameCenterUser() const { return GameCenterUser; }
	FUserDetails GetICloudUser() const { return ICloudUser; }
	bool IsGameCenterUserUnderage() const { return bUnderage; }
	ESaveMode GetSaveMode() const { return SaveMode; }
	void SetSaveMode(ESaveMode InSaveMode) { SaveMode = InSaveMode; }
	bool IsFirstGameplaySession() const { return bFirstGameplaySession; }
	// Free bytes of the volume holding Application Support; answered in the retail demo too.
	int64 GetFreeSaveSpace() const;
	// Copies a packaged file into Documents; the answer is OnDocumentPublish (kind 18).
	void PublishDocument(const FString& RelativeSource, const FString& Destination);

	// Public documents: ids are decimal texts below 2^52, drawn from the system's random device.
	void LoadPublicCloudData(const TArray<FString>& RecordIds);
	// Returns the new record's id at once; the outcome comes later through OnPublicDataSaved.
	FString SaveUniquePublicCloudData(const FString& Data);
	void DeleteUniquePublicCloudData(const FString& RecordId);
	// A text file below Application Support; empty when it cannot be read or the name leads out of the app's folder.
	FString LoadFile(const FString& Filename) const;

	// The access point (from iOS 14) and the Game Center views; OnIsPresentingGameCenter follows the views.
	void ShowAccessPoint(bool ShouldShow, EAccessPointLocation Location, bool ShowHighlights, bool CorrectForRTL);
	void ActivateAccessPoint();
	bool IsAccessPointAvailable() const;
	bool IsAccessPointShown() const;
	// In screen points; the retail demo gives a valid box of zero size at the origin.
	FBox2D GetAccessPointBoundingBox() const;
	void ShowLeaderboard(const FString& LeaderboardID);
	void ShowAchievements();

	// Leaderboards and achievements take the content's short identifiers. Scores past the shortest of the arrays
	// are not posted; the answers of GetLeaderboardScores come through OnGetLeaderboardScores.
	void GetLeaderboardScores(const FString& LeaderboardID);
	void PostLeaderboardScores(const TArray<FString>& LeaderboardIds, const TArray<int64>& LeaderboardScores,
	                           const TArray<int64>& LeaderboardContexts);
	void PostRecurringLeaderboardScores(const TArray<FString>& LeaderboardIds, const TArray<int64>& LeaderboardScores,
	                                    const TArray<FDateTime>& LeaderboardTimestamps);
	void PostAchievementsProgress(const TMap<FString, float>& AchievementsProgress);

	// The photo of a player met in a sign-in or a leaderboard; the answer is OnAvatarLoaded, with a transient BGRA
	// texture or none. The texture lives with this subsystem unless the content destroys it (DestroyObject) sooner.
	void LoadAvatar(const FString& UserId);

	// Savegames. Save and SaveLocal stamp the caller's record (its variable receives the changes).
	void Save(FGameCenterSavegame& Savegame) { SaveSavegame(Savegame, true); }
	void SaveLocal(FGameCenterSavegame& Savegame) { SaveSavegame(Savegame, false); }
	void DeleteSavegame(FGameCenterSavegame& Savegame);
	// Sorted in place (the player's own first, then the newest), then copied.
	TArray<FGameCenterSavegamePair> GetSavegames();
	void ReloadSaves();

	// Roaming settings of the current player ("NoGCUser" while none is signed in); keys ignore letter case.
	FString GetRoamingUserSetting(const FString& Key, const FString& DefaultValue, bool CreateIfMissing);
	void SetRoamingUserSetting(const FString& Key, const FString& Value);
	bool HasRoamingUserSetting(const FString& Key) const;
	void ReloadSettings();

	// Savegame list operations, also used by the handlers.
	int32 FindSaveIndex(const FString& UUID) const;
	static void StampSavegame(FGameCenterSavegame& Savegame, const FUserDetails& User, const FString& DeviceModel,
	                          bool bDeleted);
	void SaveSavegame(FGameCenterSavegame& Savegame, bool bCloud);
	void UploadSavegame(const FGameCenterSavegame& Savegame);
	void MergeCloudSaves(const FLoadSavegamesReturn& Result);

	// The merge rule of settings: the later Modified wins, nothing is removed. True when Dest changed.
	static bool MergeSettingsFiles(TMap<FString, FRoamingSettingsFile>& Dest,
	                               const TMap<FString, FRoamingSettingsFile>& Src);
	static bool MergeSettings(TMap<FString, FSetting>& DestSettings, const FRoamingSettingsFile& SrcFile);
	void UploadSettingsFiles(const TMap<FString, FRoamingSettingsFile>& Files);

	// The result handlers (game thread).
	void HandleRegistration(const FString& Json) override;
	void HandleAuthenticate(const FAuthenticateReturn& Result) override;
	void HandleLocalSavegamesLoaded(const FLoadSavegamesReturn& Result) override;
	void HandleCloudSavegamesLoaded(const FLoadSavegamesReturn& Result) override;
	void HandleLocalSavesWritten(const FSaveLocalSavesReturn& Result) override;
	void HandleSaved(const FSaveReturn& Result) override;
	void HandlePublicDataSaved(const FSavePublicDataReturn& Result) override;
	void HandlePublicDataLoaded(const FLoadPublicDataReturn& Result) override;
	void HandleLeaderboardEntries(const FGetLeaderboardEntriesReturn& Result) override;
	void HandleAvatarLoaded(const FLoadAvatarReturn& Result) override;
	void HandleCloudAccount(const FAuthenticateReturn& Result) override;
	void HandlePresentingGameCenter(const FIsPresentingGameCenterReturn& Result) override;
	void HandleLocalSettingsLoaded(const FLoadSettingsFilesReturn& Result) override;
	void HandleCloudSettingsLoaded(const FLoadSettingsFilesReturn& Result) override;
	void HandleLocalSettingsSaved(const FSaveLocalSettingsReturn& Result) override;
	// Nothing waits on it; a failure is logged with its reason.
	void HandleCloudSettingsSaved(const FSaveCloudSettingsReturn& Result) override;
	void HandleDocumentPublished(const FPublishDocumentReturn& Result) override;

	// Read-only views for tools and tests.
	bool IsOnlineEnabled() const { return bOnlineEnabled; }
	bool IsRetailDemo() const { return bRetailDemo; }
	bool IsSaveInProgress() const { return bSaveInProgress; }
	bool IsReloadPending() const { return bReloadPending; }
	int32 GetGameSaveVersion() const { return GameSaveVersion; }
	const TArray<FGameCenterSavegame>& GetLocalSaves() const { return LocalSaves; }
	const TMap<FString, FRoamingSettingsFile>& GetSettingsFiles() const { return SettingsFiles; }
	// The user key of the roaming settings.
	FString GetSettingsUserKey() const;

	FOnSignInStateChanged OnICloudUserChange;
	FOnSignInStateChanged OnGameCenterUserChange;
	FOnSavegamesLoaded OnSavegamesLoaded;
	FOnSavegameSaved OnSavegameSaved;
	FOnPublicDataSaved OnPublicDataSaved;
	FOnIsPresentingGameCenter OnIsPresentingGameCenter;
	FOnPublicDataLoaded OnPublicDataLoaded;
	FOnGetLeaderboardScores OnGetLeaderboardScores;
	FOnAvatarLoaded OnAvatarLoaded;
	FOnRoamingSettingsUpdated OnRoamingSettingsUpdated;
	FOnDocumentPublish OnDocumentPublish;

private:
	// Posts a helper call to the main queue; the retail demo calls no helper.
	void OnGameKit(std::function<void(GameKitHelper&)> Call) const;
	void OnCloud(std::function<void(CloudHelper&)> Call) const;

	// Handles a record this subsystem simulates, to the end, before the caller goes on.
	template <typename T>
	void HandleNow(int32 Kind, const T& Result)
	{
		HandleGKCallback(*this, Kind, JsonStructToString(Result));
	}
	FString UserKey() const { return ICloudUser.UserID; }
	// Clears bSaveInProgress; true (and the reload run) when a reload was pending.
	bool EndSave();
	void RaiseSaved(bool bSuccess, ESaveFailureReason Reason, const FGameCenterSavegamePair& Pair);
	void SimulateCloudSave(const FGameCenterSavegame& Savegame);
	// Ends a save whose container could not be built as a failed cloud answer.
	void FailUnbuiltUpload(const FGameCenterSavegame& Savegame);
	void WriteSettings();

	FUserDetails ICloudUser;
	FUserDetails GameCenterUser;
	bool bUnderage = true;
	TArray<FGameCenterSavegame> LocalSaves;
	TMap<FString, FRoamingSettingsFile> SettingsFiles;
	FGameCenterCallbackSinkRef CallbackSink;
	TArray<FGameCenterSavegamePair> Savegames;
	bool bOnlineEnabled = false;
	bool bSaveInProgress = false;
	bool bReloadPending = false;
	int32 GameSaveVersion = 0;
	ESaveMode SaveMode = ESaveMode::UseCloudIfAvailable;
	bool bBegun = false;
	bool bRetailDemo = false;
	bool bFirstGameplaySession = false;
};

// A fresh public record id: 52 random bits of the system's random device, as a decimal text.
FString MakePublicRecordId();

// The number that directly follows the word "overridesaveversion" (any letter case, not preceded by a letter or
// digit; blanks before the number skipped): none without the word, 0 when no digits follow.
TOptional<int32> ParseOverrideSaveVersion(const FString& CommandLine);
