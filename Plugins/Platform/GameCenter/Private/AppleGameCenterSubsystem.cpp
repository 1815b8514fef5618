// The Game Center subsystem: start, sign-in, the handlers' dispatch and the roaming settings.

#include "AppleGameCenterSubsystem.h"

#include "AppleSDKUtils.h"
#include "AvatarTexture.h"
#include "CloudHelper.h"
#include "GameCenterSavegameLibrary.h"
#include "GameKitHelper.h"
#include "SavegameContainer.h"
#include "VellmarkBundleUtils.h"

#include "Core/DispatchQueue.h"
#include "Misc/Base64.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"
#include "Misc/PlatformVersion.h"

#include <cerrno>
#include <cstdlib>
#include <random>

#include <cctype>

namespace
{
	// Two identifiers name the same user when they match ignoring letter case.
	bool SameUser(const FUserDetails& A, const FUserDetails& B)
	{
		return A.UserID.Equals(B.UserID, ESearchCase::IgnoreCase);
	}

	// Fixed text of the registration record; nobody reads it.
	constexpr const char* RegistrationText = "{}";
}

// Finds the first "overridesaveversion" in any letter case and reads the number after it:
// "-OverrideSaveVersion 12" gives 12, and so does "overridesaveversion12". Without the word the
// result is unset; with the word but no digits behind the blanks it is 0, which still counts as an
// override in Begin.
TOptional<int32> ParseOverrideSaveVersion(const FString& CommandLine)
{
	static constexpr char Word[] = "overridesaveversion";
	const std::string& Text = CommandLine.ToStdString();
	const size_t Length = sizeof(Word) - 1;
	for (size_t At = 0; At + Length <= Text.size(); ++At)
	{
		// The word must not continue a longer one: "xoverridesaveversion 3" is passed over, while
		// a dash or a blank before it is fine. The scan then goes on, so a later proper match
		// still counts.
		if (At > 0 && std::isalnum(static_cast<unsigned char>(Text[At - 1])))
		{
			continue;
		}
		bool bMatch = true;
		for (size_t I = 0; I < Length && bMatch; ++I)
		{
			// Only the command line is lowered, so Word itself must stay in lower case.
			bMatch = std::tolower(static_cast<unsigned char>(Text[At + I])) == Word[I];
		}
		if (!bMatch)
		{
			continue;
		}
		size_t Digit = At + Length;
		while (Digit < Text.size() && (Text[Digit] == ' ' || Text[Digit] == '\t'))
		{
			++Digit;
		}
		int64 Value = 0;
		while (Digit < Text.size() && std::isdigit(static_cast<unsigned char>(Text[Digit])))
		{
			// A number too long for the version saturates rather than wrapping into a negative one.
			Value = std::min<int64>(Value * 10 + (Text[Digit] - '0'), std::numeric_limits<int32>::max());
			++Digit;
		}
		return static_cast<int32>(Value);
	}
	return std::nullopt;
}

UAppleGameCenterSubsystem::UAppleGameCenterSubsystem()
    : CallbackSink(MakeShared<FGameCenterCallbackSink>())
{
}

void UAppleGameCenterSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	UGameInstanceSubsystem::Initialize(Collection);
	BuildSaveEncryptionKey();
}

// Queued work can hold its own reference to the sink and outlive this object. Both ways back, the
// global callback and the sink, are therefore cut before the base class shuts down.
void UAppleGameCenterSubsystem::Deinitialize()
{
	GGameCenterResultCallback.Reset();
	CallbackSink->Unbind();
	UGameInstanceSubsystem::Deinitialize();
}

// Takes effect once; later calls return without looking at their arguments. The online flag and
// the save version are settled before anything is registered, because the handlers that follow
// read them. The command line wins over the caller's version, and "nogc" or a retail demo can only
// switch online play off, never on.
void UAppleGameCenterSubsystem::Begin(int32 InGameSaveVersion, bool EnableCloud)
{
	if (bBegun)
	{
		return;
	}
	bBegun = true;
	bOnlineEnabled = EnableCloud;
	GameSaveVersion = InGameSaveVersion;
	const char* CommandLine = FCommandLine::Get();
	if (FParse::Param(CommandLine, "nogc"))
	{
		bOnlineEnabled = false;
	}
	if (const TOptional<int32> Override = ParseOverrideSaveVersion(FString(CommandLine)))
	{
		GameSaveVersion = *Override;
	}
	bRetailDemo = FVellmarkBundleUtils::IsRetailDemo(false);
	bOnlineEnabled = bOnlineEnabled && !bRetailDemo;

	// The callback is global and not tied to this object's life, so it holds a weak pointer and
	// does not keep the subsystem alive.
	const TWeakObjectPtr<UAppleGameCenterSubsystem> Weak(this);
	GGameCenterResultCallback.Set([Weak](int32 Kind, const FString& Json)
	                              { HandleGKCallbackOnGameThread(Weak, Kind, Json); });
	// The queued block captures this copy of the reference instead of the subsystem, so it can
	// still run after the subsystem is gone. Inside the block the callbacks are registered and the
	// sink bound before Execute sends the first result, which would otherwise have nowhere to go.
	const FGameCenterCallbackSinkRef Sink = CallbackSink;
	GetMainQueue().Async(
	    [Sink]
	    {
		    GameKitHelper::SharedGameKitHelper().RegisterAsyncCallback(&ReportGameCenterResult);
		    CloudHelper::SharedCloudHelper().RegisterAsyncCallback(&ReportGameCenterResult);
		    Sink->Bind(&ReportGameCenterResult);
		    Sink->Execute(0, RegistrationText);
	    });
}

int64 UAppleGameCenterSubsystem::GetFreeSaveSpace() const
{
	return GetFreeDiskSpace(GetApplicationSupportDirectory());
}

// The leading :: in the body selects the free function of the same name. Without it the call would
// find this two-argument member and not compile.
void UAppleGameCenterSubsystem::PublishDocument(const FString& RelativeSource, const FString& Destination)
{
	::PublishDocument(CallbackSink, RelativeSource, Destination);
}

// ---- Sign-in ------------------------------------------------------------------------------------------------------

void UAppleGameCenterSubsystem::HandleRegistration(const FString&)
{
	bool bLeaderboards = false;
	GConfig->GetBool("Vellmark", "LeaderboardSupport", bLeaderboards, GGameIni);
	// Set before the sign-in is queued below, so that the helper knows the choice when it
	// authenticates.
	GameKitHelper::SharedGameKitHelper().SetLeaderboardSupportEnabled(bLeaderboards);
	if (bOnlineEnabled)
	{
		GetMainQueue().Async(
		    []
		    {
			    CloudHelper::SharedCloudHelper().InitCloud();
			    GameKitHelper::SharedGameKitHelper().AuthenticateLocalPlayer();
		    });
		return;
	}
	// Offline, a locally made failed result of kind 1 takes the place of GameKit's answer, so the
	// start-up chain goes on without any call to sign in.
	FAuthenticateReturn Offline;
	Offline.Success = false;
	Offline.User = {"DummyUser", "DummyUser"};
	Offline.Underage = false;
	HandleNow(1, Offline);
}

void UAppleGameCenterSubsystem::HandleAuthenticate(const FAuthenticateReturn& Result)
{
	// Taken over before the same-user test: a repeated answer for the same player may still carry
	// a changed age flag.
	bUnderage = Result.Underage;
	// A repeated answer for a known player stops here, so listeners are not told again and the
	// iCloud sign-in is not started twice.
	if (SameUser(Result.User, GameCenterUser))
	{
		return;
	}
	GameCenterUser = Result.User;
	if (OnGameCenterUserChange.IsBound())
	{
		OnGameCenterUserChange.Broadcast(GameCenterUser);
	}
	if (bOnlineEnabled)
	{
		// Second stage of the sign-in: iCloud is asked only after the Game Center user is stored
		// and announced. Offline, a failed result of kind 12 with an empty user is sent instead.
		GetMainQueue().Async([] { CloudHelper::SharedCloudHelper().AuthenticateLocalPlayer(); });
		return;
	}
	FAuthenticateReturn Offline;
	Offline.Success = false;
	Offline.Message = "iCloud authentication failed";
	Offline.User = {"", ""};
	Offline.Underage = false;
	HandleNow(12, Offline);
}

// Last stage of the sign-in. The new user must be stored before the reloads, since ReloadSettings
// passes ICloudUser.UserID to its job. Listeners hear of the change before any of the new user's
// data has arrived.
void UAppleGameCenterSubsystem::HandleCloudAccount(const FAuthenticateReturn& Result)
{
	if (SameUser(Result.User, ICloudUser))
	{
		return;
	}
	ICloudUser = Result.User;
	if (OnICloudUserChange.IsBound())
	{
		OnICloudUserChange.Broadcast(ICloudUser);
	}
	ReloadSaves();
	ReloadSettings();
}

// ---- Roaming settings ---------------------------------------------------------------------------------------------

FString UAppleGameCenterSubsystem::GetSettingsUserKey() const
{
	// Settings have two owners: the job gets the iCloud user, while the entries inside
	// SettingsFiles are keyed by this Game Center user. Players who are not logged in share
	// "NoGCUser", so a value set before the login is not found under the player's own key
	// afterwards.
	FUserDetails User = GameCenterUser;
	return UFGameCenterSavegameBlueprintFunctionLibrary::IsLoggedIn(User) ? User.UserID : FString("NoGCUser");
}

// Hands over the entries of all users, not just the current one. The job's answer reaches
// HandleLocalSettingsSaved, which starts the iCloud pass; this is how a changed setting gets to
// iCloud.
void UAppleGameCenterSubsystem::WriteSettings()
{
	QueueWork(new FSaveSettingsWork(CallbackSink, ICloudUser.UserID, SettingsFiles));
}

// With CreateIfMissing a read also writes: a missing key is stored with the default and a save is
// queued. Without it nothing changes. A stored value is returned even when it is empty; the
// default stands in only for a missing key.
FString UAppleGameCenterSubsystem::GetRoamingUserSetting(const FString& Key, const FString& DefaultValue,
                                                         bool CreateIfMissing)
{
	if (bRetailDemo)
	{
		return DefaultValue;
	}
	const FString User = GetSettingsUserKey();
	auto File = SettingsFiles.find(User);
	if (File == SettingsFiles.end())
	{
		// A plain read must not leave an empty entry behind: MergeSettingsFiles would count a user
		// unknown to iCloud as a change and cause an upload.
		if (!CreateIfMissing)
		{
			return DefaultValue;
		}
		File = SettingsFiles.emplace(User, FRoamingSettingsFile()).first;
	}
	if (const auto Found = File->second.Settings.find(Key); Found != File->second.Settings.end())
	{
		return Found->second.Value;
	}
	if (CreateIfMissing)
	{
		// Tick 0: a value set on any device wins over a stored default.
		File->second.Settings[Key] = FSetting{DefaultValue, FDateTime()};
		WriteSettings();
	}
	return DefaultValue;
}

void UAppleGameCenterSubsystem::SetRoamingUserSetting(const FString& Key, const FString& Value)
{
	if (bRetailDemo)
	{
		return;
	}
	// Creates the user's entry and the key when missing. The time is UTC because MergeSettings
	// compares it with times from other devices, possibly in other time zones. Setting the same
	// value again still renews its time and queues a write.
	SettingsFiles[GetSettingsUserKey()].Settings[Key] = FSetting{Value, FDateTime::UtcNow()};
	WriteSettings();
}

// A default stored by GetRoamingUserSetting with CreateIfMissing counts as present too.
bool UAppleGameCenterSubsystem::HasRoamingUserSetting(const FString& Key) const
{
	if (bRetailDemo)
	{
		return false;
	}
	const auto File = SettingsFiles.find(GetSettingsUserKey());
	return File != SettingsFiles.end() && File->second.Settings.count(Key) > 0;
}

void UAppleGameCenterSubsystem::ReloadSettings()
{
	if (bRetailDemo)
	{
		return;
	}
	// Emptied first because loading only adds or replaces entries; otherwise the settings of the
	// previous iCloud user would remain among the new ones. Until the job answers, reads find
	// nothing and return their defaults.
	SettingsFiles.clear();
	QueueWork(new FLoadSettingsWork(CallbackSink, ICloudUser.UserID));
}

// Takes over keys that are missing and values that are newer, never removes a key, and tells
// whether DestSettings changed. With 5 from 10:00 in DestSettings and 7 from 10:05 in SrcFile, the
// result is 7 and true; the other way round nothing changes. Equal times keep the destination's
// value, so merging the same file again returns false. HandleCloudSettingsLoaded relies on that to
// come to an end.
bool UAppleGameCenterSubsystem::MergeSettings(TMap<FString, FSetting>& DestSettings,
                                              const FRoamingSettingsFile& SrcFile)
{
	bool bChanged = false;
	for (const auto& [Key, Setting] : SrcFile.Settings)
	{
		const auto Found = DestSettings.find(Key);
		if (Found == DestSettings.end())
		{
			DestSettings.emplace(Key, Setting);
			bChanged = true;
		}
		else if (Found->second.Modified < Setting.Modified)
		{
			Found->second.Value = Setting.Value;
			Found->second.Modified = Setting.Modified;
			bChanged = true;
		}
	}
	return bChanged;
}

// Merges user by user: an unknown user's file is copied whole, a known one goes through
// MergeSettings. All users are visited, even after the first change is found.
bool UAppleGameCenterSubsystem::MergeSettingsFiles(TMap<FString, FRoamingSettingsFile>& Dest,
                                                   const TMap<FString, FRoamingSettingsFile>& Src)
{
	bool bChanged = false;
	for (const auto& [User, File] : Src)
	{
		const auto Found = Dest.find(User);
		if (Found == Dest.end())
		{
			Dest.emplace(User, File);
			bChanged = true;
		}
		else if (MergeSettings(Found->second.Settings, File))
		{
			bChanged = true;
		}
	}
	return bChanged;
}

void UAppleGameCenterSubsystem::UploadSettingsFiles(const TMap<FString, FRoamingSettingsFile>& Files)
{
	TMap<FString, FString> Texts;
	for (const auto& [User, File] : Files)
	{
		Texts.emplace(User, JsonStructToString(File));
	}
	CloudHelper::SharedCloudHelper().SaveSettingsFiles(Texts);
}

void UAppleGameCenterSubsystem::HandleLocalSettingsLoaded(const FLoadSettingsFilesReturn& Result)
{
	if (Result.Success)
	{
		for (const auto& [User, File] : Result.SettingsFiles)
		{
			// Replaces the whole entry of each user in the result without comparing times; entries
			// of users not in the result stay.
			SettingsFiles[User] = File;
		}
	}
	// Reached after a failed load as well, so iCloud can still supply the settings.
	if (bOnlineEnabled)
	{
		CloudHelper::SharedCloudHelper().LoadSettings();
		return;
	}
	// An empty successful result keeps the offline path on the same course: it brings no newer
	// values, so HandleCloudSettingsLoaded writes no files and goes on to tell the listeners.
	FLoadSettingsFilesReturn Dummy;
	Dummy.Success = true;
	Dummy.Message = "Dummy cloud return";
	HandleNow(15, Dummy);
}

// Brings memory, files and iCloud into line in up to two passes. Say A is newer in iCloud and B
// exists only here. The first pass takes A, writes the files and returns without telling
// listeners. The saved files trigger another iCloud load, which brings nothing new this time, so B
// is merged into the iCloud copy, that copy is uploaded and listeners are told. A failed load
// skips the merging but is still announced.
void UAppleGameCenterSubsystem::HandleCloudSettingsLoaded(const FLoadSettingsFilesReturn& Result)
{
	if (Result.Success)
	{
		// A copy, because the second merge writes into it. It then holds the union of both sides,
		// which is what gets uploaded.
		TMap<FString, FRoamingSettingsFile> Cloud = Result.SettingsFiles;
		if (MergeSettingsFiles(SettingsFiles, Cloud))
		{
			// iCloud brought newer values: the files first; their answer starts another pass.
			WriteSettings();
			return;
		}
		if (MergeSettingsFiles(Cloud, SettingsFiles))
		{
			UploadSettingsFiles(Cloud);
		}
	}
	if (OnRoamingSettingsUpdated.IsBound())
	{
		OnRoamingSettingsUpdated.Broadcast();
	}
}

void UAppleGameCenterSubsystem::HandleLocalSettingsSaved(const FSaveLocalSettingsReturn& Result)
{
	// Files not written must not be taken as saved: no iCloud pass over a stale folder (the job logged each).
	if (Result.Success && bOnlineEnabled)
	{
		CloudHelper::SharedCloudHelper().LoadSettings();
	}
}

void UAppleGameCenterSubsystem::HandleCloudSettingsSaved(const FSaveCloudSettingsReturn& Result)
{
	// A failed upload is only logged. The next pass compares with what iCloud really holds, so it
	// finds the same difference and uploads again.
	if (!Result.Success)
	{
		FAppleSDKUtils::Log(2, "HandleGKCallback: failed to save settings to iCloud: " + Result.Message);
	}
}

// ---- Public documents, files and the content's Game Center features ----------------------------------------------

FString MakePublicRecordId()
{
	// Every player shares the public database, so the whole 52-bit space must be reachable: the bits come straight
	// from the random device rather than from a generator seeded with fewer bits.
	std::random_device Device("/dev/urandom");
	// Each draw gives 32 bits. The mask keeps the low 52 of the 64: all of Low and the lowest 20
	// of High, so ids run from 0 to 4503599627370495. They are printed in decimal without leading
	// zeros, which HandlePublicDataSaved reads back as decimal.
	const uint64 High = Device();
	const uint64 Low = Device();
	const uint64 Id = ((High << 32) | (Low & 0xffffffffu)) & ((uint64(1) << 52) - 1);
	return FString::Printf("%llu", static_cast<unsigned long long>(Id));
}

// The one gate for the GameKit requests below: in a retail demo the call is dropped, otherwise it
// runs later on the main queue. Call must own its arguments, as the caller's may be gone by then;
// the lambdas passed here capture by value and leave out this.
void UAppleGameCenterSubsystem::OnGameKit(std::function<void(GameKitHelper&)> Call) const
{
	if (!bRetailDemo)
	{
		GetMainQueue().Async([Call = std::move(Call)] { Call(GameKitHelper::SharedGameKitHelper()); });
	}
}

// The same gate for iCloud requests, with the same rule about captured arguments.
void UAppleGameCenterSubsystem::OnCloud(std::function<void(CloudHelper&)> Call) const
{
	if (!bRetailDemo)
	{
		GetMainQueue().Async([Call = std::move(Call)] { Call(CloudHelper::SharedCloudHelper()); });
	}
}

void UAppleGameCenterSubsystem::LoadPublicCloudData(const TArray<FString>& RecordIds)
{
	OnCloud([RecordIds](CloudHelper& Cloud) { Cloud.LoadPublicData(RecordIds); });
}

// Returns the id at once, while the save is only queued; whether it worked comes later through
// OnPublicDataSaved. An empty id means a retail demo, in which nothing is sent.
FString UAppleGameCenterSubsystem::SaveUniquePublicCloudData(const FString& Data)
{
	if (bRetailDemo)
	{
		return FString();
	}
	const FString Id = MakePublicRecordId();
	OnCloud([Id, Data](CloudHelper& Cloud) { Cloud.SavePublicData(Id, Data); });
	return Id;
}

void UAppleGameCenterSubsystem::DeleteUniquePublicCloudData(const FString& RecordId)
{
	OnCloud([RecordId](CloudHelper& Cloud) { Cloud.DeletePublicData(RecordId); });
}

void UAppleGameCenterSubsystem::ShowAccessPoint(bool ShouldShow, EAccessPointLocation Location, bool ShowHighlights,
                                                bool CorrectForRTL)
{
	OnGameKit([ShouldShow, Location, ShowHighlights, CorrectForRTL](GameKitHelper& Kit)
	          { Kit.ShowAccessPoint(ShouldShow, static_cast<int32>(Location), ShowHighlights, CorrectForRTL); });
}

void UAppleGameCenterSubsystem::ActivateAccessPoint()
{
	OnGameKit([](GameKitHelper& Kit) { Kit.ActivateAccessPoint(); });
}

bool UAppleGameCenterSubsystem::IsAccessPointAvailable() const
{
	// GameKit's access point arrived with iOS 14.
	return !bRetailDemo && FPlatformOSVersion::IsAtLeast(14);
}

bool UAppleGameCenterSubsystem::IsAccessPointShown() const
{
	// Asks the helper directly on the calling thread, because the answer is needed at once and a
	// queued call could not return it.
	return !bRetailDemo && GameKitHelper::SharedGameKitHelper().IsAccessPointShown();
}

FBox2D UAppleGameCenterSubsystem::GetAccessPointBoundingBox() const
{
	if (bRetailDemo)
	{
		return FBox2D(FVector2D::ZeroVector(), FVector2D::ZeroVector());
	}
	const FScreenRect Frame = GameKitHelper::SharedGameKitHelper().GetAccessPointBoundingBox();
	const FVector2D Min(static_cast<float>(Frame.X), static_cast<float>(Frame.Y));
	// Turns origin and size into two corners: X 10, Y 20, width 100 and height 50 give (10, 20)
	// and (110, 70).
	return FBox2D(Min, Min + FVector2D(static_cast<float>(Frame.Width), static_cast<float>(Frame.Height)));
}

void UAppleGameCenterSubsystem::ShowLeaderboard(const FString& LeaderboardID)
{
	OnGameKit([LeaderboardID](GameKitHelper& Kit) { Kit.ShowLeaderboard(LeaderboardID); });
}

void UAppleGameCenterSubsystem::ShowAchievements()
{
	OnGameKit([](GameKitHelper& Kit) { Kit.ShowAchievements(); });
}

void UAppleGameCenterSubsystem::GetLeaderboardScores(const FString& LeaderboardID)
{
	OnGameKit([LeaderboardID](GameKitHelper& Kit) { Kit.GetLeaderboard(LeaderboardID); });
}

void UAppleGameCenterSubsystem::PostLeaderboardScores(const TArray<FString>& LeaderboardIds,
                                                      const TArray<int64>& LeaderboardScores,
                                                      const TArray<int64>& LeaderboardContexts)
{
	// The map is built and turned into JSON on the calling thread. The queued call then carries
	// only the text and does not depend on the caller's arrays.
	FLeaderboardScoreMap Map = FLeaderboardScoreMap::Make(LeaderboardIds, LeaderboardScores, LeaderboardContexts);
	const FString Json = JsonStructToString(Map);
	OnGameKit([Json](GameKitHelper& Kit) { Kit.ReportLeaderboardScores(Json); });
}

void UAppleGameCenterSubsystem::PostRecurringLeaderboardScores(const TArray<FString>& LeaderboardIds,
                                                               const TArray<int64>& LeaderboardScores,
                                                               const TArray<FDateTime>& LeaderboardTimestamps)
{
	FRecurringLeaderboardScoreMap Map =
	    FRecurringLeaderboardScoreMap::Make(LeaderboardIds, LeaderboardScores, LeaderboardTimestamps);
	const FString Json = JsonStructToString(Map);
	OnGameKit([Json](GameKitHelper& Kit) { Kit.ReportRecurringLeaderboardScores(Json); });
}

void UAppleGameCenterSubsystem::PostAchievementsProgress(const TMap<FString, float>& AchievementsProgress)
{
	FAchievementsProgressMap Map{AchievementsProgress};
	const FString Json = JsonStructToString(Map);
	OnGameKit([Json](GameKitHelper& Kit) { Kit.ReportAchievements(Json); });
}

FString UAppleGameCenterSubsystem::LoadFile(const FString& Filename) const
{
	if (bRetailDemo)
	{
		return FString();
	}
	const FString Path = FPaths::ConvertRelativePathToFull(GetApplicationSupportDirectory() + "/" + Filename);
	FString Text;
	// The check gets the full path, not the name as passed, and stands first, so a refused path is
	// never opened. The caller gets the same empty string for a retail demo, a refused path, an
	// unreadable file and an empty one.
	if (!StaysInAppStorage(Path) || !FFileHelper::LoadFileToString(Text, Path))
	{
		return FString();
	}
	return Text;
}

void UAppleGameCenterSubsystem::HandlePublicDataSaved(const FSavePublicDataReturn& Result)
{
	if (OnPublicDataSaved.IsBound())
	{
		// The base follows the prefix, as the id was written: "0x" hexadecimal, a leading 0 octal, else decimal.
		const std::string& Text = Result.RecordName.ToStdString();
		char* End = nullptr;
		// strtoull sets errno on overflow but does not clear it on success, so an old error would
		// make a good id look bad.
		errno = 0;
		const unsigned long long Id = std::strtoull(Text.c_str(), &End, 0);
		// End still at the start means no digits were found, and errno catches a number beyond 64
		// bits; both report id 0. Text after the digits is ignored: "0x1F" gives 31, "010" gives 8
		// and "12ab" gives 12.
		const bool bNumber = End != Text.c_str() && errno == 0;
		OnPublicDataSaved.Broadcast(Result.Success, Result.IsDuplicateRecordId, bNumber ? static_cast<int64>(Id) : 0);
	}
}

void UAppleGameCenterSubsystem::HandlePublicDataLoaded(const FLoadPublicDataReturn& Result)
{
	if (OnPublicDataLoaded.IsBound())
	{
		TArray<FPublicDataRecord> Records;
		for (const auto& [Id, Data] : Result.Records)
		{
			Records.push_back({Id, Data});
		}
		OnPublicDataLoaded.Broadcast(Result.Success, Records);
	}
}

void UAppleGameCenterSubsystem::HandleLeaderboardEntries(const FGetLeaderboardEntriesReturn& Result)
{
	if (OnGetLeaderboardScores.IsBound())
	{
		OnGetLeaderboardScores.Broadcast(Result.Entries);
	}
}

void UAppleGameCenterSubsystem::HandlePresentingGameCenter(const FIsPresentingGameCenterReturn& Result)
{
	// Unlike the handlers around it, this one drops failed results: the delegate carries no
	// success flag, so listeners could not tell a failure from a real state.
	if (Result.Success && OnIsPresentingGameCenter.IsBound())
	{
		OnIsPresentingGameCenter.Broadcast(Result.IsPresenting);
	}
}

void UAppleGameCenterSubsystem::HandleDocumentPublished(const FPublishDocumentReturn& Result)
{
	if (OnDocumentPublish.IsBound())
	{
		OnDocumentPublish.Broadcast(Result.Success, Result.FailureReason);
	}
}

// The picture arrives later through OnAvatarLoaded. In a retail demo no request goes out, so no
// answer follows.
void UAppleGameCenterSubsystem::LoadAvatar(const FString& UserId)
{
	OnGameKit([UserId](GameKitHelper& Kit) { Kit.LoadAvatar(UserId); });
}

void UAppleGameCenterSubsystem::HandleAvatarLoaded(const FLoadAvatarReturn& Result)
{
	// Stays null when the request failed, the Base64 text is bad or the decoder refuses the image.
	// Listeners are told in each case, with false and the user's id, so that whoever waits for
	// this avatar can stop waiting.
	UTexture2D* Texture = nullptr;
	TArray<uint8> Png;
	if (Result.Success && FBase64::Decode(Result.Base64Data, Png))
	{
		Texture = MakeAvatarTexture(Png, this);
	}
	if (OnAvatarLoaded.IsBound())
	{
		OnAvatarLoaded.Broadcast(Texture != nullptr, Result.UserId, Texture);
	}
}
