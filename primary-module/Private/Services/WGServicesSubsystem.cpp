/*
 * Connects the game to its online services through Port, which Initialize must create before the
 * other methods use it. Sign-in facts go to DecideSignIn, and Apply carries out the returned
 * actions: forwarding consent, requesting service addresses or requesting the global stats asset.
 * OnTesselRequestCompletion takes the replies, matches them by request id, sets addresses and
 * consent, and starts or finishes the asset download. Two process-wide flags record the address
 * request, so a later subsystem knows that an earlier one already asked. Tickers handle the
 * start-up file read and the repeated downloads.
 */
#include "Services/WGServicesSubsystem.h"

#include "Core/Ticker.h"
#include "GameCenterSavegameLibrary.h"
#include "LiveContent/CommunityGoalClock.h"
#include "Misc/Base64.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "Services/ServicesLog.h"

namespace
{
	// Set when the address list is first asked for; it outlives every subsystem of the process.
	bool bTesselInitRequested = false;
	// From that request until its reply (or failure) arrives: posting stays off meanwhile.
	bool bTesselReplyPending = false;

	// A function-local static is built on first use, so a factory can be set at any time, even
	// during static initialization.
	UWGServicesSubsystem::FPortFactory& PortFactory()
	{
		static UWGServicesSubsystem::FPortFactory Factory;
		return Factory;
	}

	bool IsLoggedIn(FUserDetails User) { return UFGameCenterSavegameBlueprintFunctionLibrary::IsLoggedIn(User); }

	const char* EnabledWord(bool b) { return b ? "Enabled" : "Disabled"; }
	const char* PostingWord(bool b) { return b ? "Posting" : "Not Posting"; }

	// Gives an empty string when the switch is absent, which callers read as "not overridden". The
	// final false asks the parser not to stop at separators such as commas.
	FString CommandLineValue(const char* Match)
	{
		FString Value;
		FParse::Value(*FString(FCommandLine::Get()), Match, Value, false);
		return Value;
	}

	FPrimaryAssetId ParsePrimaryAssetId(const FString& Text)
	{
		const int32 Colon = Text.Find(":");
		// Covers both a missing colon (-1) and a leading one (0), which would give an empty type.
		// "Map:/Game/Demo/Maps/L_DemoIntro" has its colon at 3 and splits into "Map" and
		// "/Game/Demo/Maps/L_DemoIntro".
		if (Colon <= 0)
		{
			return {};
		}
		return {FName(*Text.Left(Colon)), FName(*Text.Mid(Colon + 1))};
	}
} // namespace

bool UWGServicesSubsystem::IsTesselInitRequested() { return bTesselInitRequested; }

void UWGServicesSubsystem::ResetProcessStateForTesting()
{
	bTesselInitRequested = false;
	bTesselReplyPending = false;
}

// Takes effect at the next Initialize; a subsystem that already has its port keeps it. An empty
// factory brings back the real port.
void UWGServicesSubsystem::SetPortFactory(FPortFactory Factory) { PortFactory() = std::move(Factory); }

void UWGServicesSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	Port = PortFactory() ? PortFactory()(*this) : MakeRealServicesPort(*this);

	// The checks short-circuit: analytics is initialized only after the Tessel dependency
	// succeeded, and the address is set only if analytics is then present.
	if (Port->InitializeTesselDependency(Collection) && Port->InitializeAnalyticsDependency(Collection) &&
	    Port->HasAnalytics())
	{
		const FString Address = CommandLineValue("AnalyticsServerAddress=");
		if (!Address.IsEmpty())
		{
			Port->AnalyticsSetServerAddress(Address);
		}
	}
	if (Port->InitializeGameCenterDependency(Collection) && Port->HasGameCenter())
	{
		Port->BindGameCenterEvents();
	}
	if (Port->HasAppCenterProxy() && Port->BundleHasProperty("AppCenter"))
	{
		Port->AppCenterSetCrashesEnabled(true);
		const FString Revision = Port->BundleString("ProjectRevision", "");
		if (!Revision.IsEmpty())
		{
			Port->AppCenterSetUserId(Revision);
		}
	}
	if (Port->IsRetailDemo(false))
	{
		Port->SetArcadeStartLevels(ParsePrimaryAssetId("Map:/Game/Demo/Maps/L_DemoIntro"));
	}
	// Needs Port, because the global stats configuration is read through it.
	InitGlobalStats();

	// One id goes to both the performance and the log session, so their records can be matched: 32
	// hexadecimal digits in upper case, without hyphens.
	SessionId = FGuid::NewGuid().ToString(EGuidFormats::Digits).ToUpper();
	Port->PerformanceStartSession(SessionId);
	Port->LogCollectorStartSession(SessionId);

	GetIsCommunityGoalAllowedDelegate().BindWeakLambda(this, [this] { return IsCommunityGoalAllowed(); });
}

void UWGServicesSubsystem::Deinitialize()
{
	// The binding is removed whenever this subsystem added it, also after a request that never started.
	if (bTesselCompletionBound && Port->HasTessel())
	{
		Port->UnbindTesselCompletion();
	}
	bTesselCompletionBound = false;
	// Only the subsystem that asked holds the request's id; once it is gone no reply can reach anyone, and the sign-in
	// rules stand as they are without one.
	if (TesselInitRequestId.IsValid())
	{
		bTesselReplyPending = false;
	}
	if (GlobalStats.bActive)
	{
		ClearDownloadTicker();
	}
	// The start-up read can still be pending; it must not fire into a destroyed subsystem.
	if (LoadTickerHandle.IsValid())
	{
		FTicker::RemoveFromCoreTicker(LoadTickerHandle);
		LoadTickerHandle.Reset();
	}
	GetIsCommunityGoalAllowedDelegate().Unbind();
	Port->PerformanceEndSession();
	Port->LogCollectorEndSession();
}

// AllowSignedOut waives only the sign-in test; the game instance and Game Center are required
// either way. OutUser is filled once those two hold, even if the result is false.
bool UWGServicesSubsystem::PassesSettingGates(bool AllowSignedOut, FUserDetails& OutUser)
{
	if (!Port->IsGameInstanceOfGame() || !Port->HasGameCenter())
	{
		return false;
	}
	OutUser = Port->GetGameCenterUser();
	return (!OutUser.UserID.IsEmpty() && IsLoggedIn(OutUser)) || AllowSignedOut;
}

// Looks up the roaming setting with this device's value as the fallback. If the device has none,
// "0" becomes the fallback, and the text that comes back is parsed into the flag. A closed gate
// gives NotLoggedIn without reading any setting.
EUserSettingFlag UWGServicesSubsystem::GetUserSettingFlag(ESettingsKeys ConsentType, bool AllowSignedOut)
{
	FUserDetails User;
	if (!PassesSettingGates(AllowSignedOut, User))
	{
		return EUserSettingFlag::NotLoggedIn;
	}
	// The device's own value for this player is the default; FBase64 encodes the id's UTF-8 bytes.
	FString LocalDefault = Port->GetLocalDeviceSetting(ConsentType, FBase64::Encode(User.UserID));
	if (LocalDefault.IsEmpty())
	{
		LocalDefault = "0";
	}
	const FString Stored =
	    Port->GetRoamingUserSetting(ESettingsKeysToString(static_cast<int32>(ConsentType)), LocalDefault, true);
	return ParseUserSettingFlag(Stored);
}

void UWGServicesSubsystem::SetUserSettingFlag(ESettingsKeys ConsentType, EUserSettingFlag ConsentValue,
                                              bool AllowSignedOut)
{
	FUserDetails User;
	if (!PassesSettingGates(AllowSignedOut, User))
	{
		return;
	}
	// Stored as the enum's decimal number, the text form GetUserSettingFlag parses later. Only the
	// roaming setting is written; the device's own value stays as it was.
	Port->SetRoamingUserSetting(ESettingsKeysToString(static_cast<int32>(ConsentType)),
	                            FString::Printf("%d", static_cast<int32>(ConsentValue)));
}

// The age comes from the current Game Center user, not from the argument, so callers check
// HasGameCenter first.
bool UWGServicesSubsystem::Qualifies(const FUserDetails& User)
{
	return IsLoggedIn(User) && !User.UserID.IsEmpty() && !Port->IsGameCenterUserUnderage();
}

// All three must hold: the switch is present, its value is true and the bundle is a studio one.
// "-LocalAnalytics=true" in any other bundle still gives false.
bool UWGServicesSubsystem::IsLocalAnalyticsMode()
{
	bool bLocal = false;
	return FParse::Bool(*FString(FCommandLine::Get()), "-LocalAnalytics=", bLocal) && bLocal && Port->IsStudioBundle();
}

void UWGServicesSubsystem::OnRoamingSettingsUpdated()
{
	// Set before the call below, which would otherwise return at once. A sign-in that came too
	// early was dropped, so it is replayed here with the current user; later updates run the
	// sign-in rules again.
	bRoamingSettingsReceived = true;
	if (Port->HasGameCenter())
	{
		OnGameCenterSignin(Port->GetGameCenterUser());
	}
}

void UWGServicesSubsystem::OnGameCenterSignin(const FUserDetails& UserDetails)
{
	// Consent lives in the roaming settings; deciding before they arrive would work from fallback
	// values.
	if (!bRoamingSettingsReceived)
	{
		return;
	}
	if (IsLoggedIn(UserDetails))
	{
		FSignInFacts Facts;
		Facts.bHasGameCenter = Port->HasGameCenter();
		Facts.bQualifies = Facts.bHasGameCenter && Qualifies(UserDetails);
		// The user id is handed over only for a player who qualifies: an underage player's or a missing one's
		// used to reach analytics before the checks.
		if (Facts.bQualifies && Port->HasAnalytics())
		{
			Port->AnalyticsSetUserID(UserDetails.UserID);
		}
		if (Port->EnsureGameStatsProvider())
		{
			if (Facts.bQualifies)
			{
				Port->SetGameStatsUserID(UserDetails.UserID);
			}
			Port->SetGameStatsClientId(Port->ClientId());
		}
		Facts.bLocalAnalytics = IsLocalAnalyticsMode();
		// Without Game Center the age cannot be asked, so the player counts as underage.
		Facts.bUnderage = Facts.bHasGameCenter ? Port->IsGameCenterUserUnderage() : true;
		// For a player who does not qualify, no consent is read and these facts keep their
		// defaults.
		if (Facts.bQualifies)
		{
			Facts.Enabled = GetUserSettingFlag(ESettingsKeys::GameAnalyticsEnabled, false);
			Facts.Posting = GetUserSettingFlag(ESettingsKeys::GameAnalyticsPosting, false);
			Facts.ContentPosting = GetUserSettingFlag(ESettingsKeys::OnlineContentPostingConsent, false);
			GetUserSettingFlag(ESettingsKeys::OnlineContentPostingConsent, false);
			Facts.ContentDownload = GetUserSettingFlag(ESettingsKeys::OnlineContentDownloadConsent, false);
			Facts.bTesselAvailable = Port->HasTessel() && Port->BundleBool("VellmarkTessel", false);
			Facts.bTesselRequested = bTesselInitRequested;
			Facts.bReplyPending = bTesselReplyPending;
		}
		// The order of the actions matters: RequestAddresses sets bTesselInitRequested, which
		// RequestGlobalStatsAsset tests, so a stats request placed before it could be turned away.
		for (const FServiceAction& Action : DecideSignIn(Facts))
		{
			Apply(Action);
		}
	}
	// Runs for signed-out players too, but not before the roaming settings have arrived.
	if (Port->HasAppStore())
	{
		Port->CheckForAppUpdate();
	}
}

void UWGServicesSubsystem::Apply(const FServiceAction& Action)
{
	switch (Action.Kind)
	{
	case EServiceActionKind::ForwardAnalyticsConsent:
		SetUserAnalyticsConsent(Action.bEnabled, Action.bPosting, Action.bUnderaged);
		break;
	case EServiceActionKind::ForwardGameStatsConsent:
		SetUserGameStatsConsent(Action.bEnabled, Action.bPosting, Action.Tag);
		break;
	case EServiceActionKind::RequestAddresses:
		bTesselInitRequested = true;
		// Joined before the request goes out, so its completion finds a listener. The flag
		// prevents a second binding on a retry: after a request that did not start, the binding
		// stays and only the request is repeated.
		if (!bTesselCompletionBound)
		{
			Port->BindTesselCompletion();
			bTesselCompletionBound = true;
		}
		TesselInitRequestId = Port->InitializeAPI("Oru", Port->ClientId());
		// Nothing started (no network, no base address): the next sign-in asks again instead of the process
		// never learning its addresses.
		if (!TesselInitRequestId.IsValid())
		{
			bTesselInitRequested = false;
		}
		bTesselReplyPending = TesselInitRequestId.IsValid();
		break;
	case EServiceActionKind::RequestGlobalStats:
		RequestGlobalStatsAsset();
		break;
	}
}

void UWGServicesSubsystem::SetUserAnalyticsConsent(bool bEnabled, bool bPosting, bool bUnderaged)
{
	if (!Port->HasAnalytics())
	{
		return;
	}
	ServicesLog(LogVellmarkAnalyticsServices, ELogVerbosity::Display, "SetUserAnalyticsConsent tes:%s:%s",
	            EnabledWord(bEnabled), PostingWord(bPosting));
	Port->AnalyticsSetUserConsent(bEnabled, bPosting, bUnderaged);
}

void UWGServicesSubsystem::SetUserGameStatsConsent(bool bEnabled, bool bPosting, const char* Tag)
{
	if (!Port->EnsureGameStatsProvider())
	{
		return;
	}
	ServicesLog(LogGameGlobalStats, ELogVerbosity::Display, "SetUserGameStatsConsent %s: %s:%s", Tag,
	            EnabledWord(bEnabled), PostingWord(bPosting));
	Port->SetGameStatsUserConsent(bEnabled, bPosting);
}

// Both download and posting consent must be TrueValue; a signed-out player's flags read
// NotLoggedIn and fail the comparison.
bool UWGServicesSubsystem::IsCommunityGoalAllowed()
{
	if (!Port || !Port->IsGameInstanceOfGame() || !Port->HasGameCenter())
	{
		return false;
	}
	const EUserSettingFlag Download = GetUserSettingFlag(ESettingsKeys::OnlineContentDownloadConsent, false);
	const EUserSettingFlag Posting = GetUserSettingFlag(ESettingsKeys::OnlineContentPostingConsent, false);
	return Qualifies(Port->GetGameCenterUser()) && Download == EUserSettingFlag::TrueValue &&
	       Posting == EUserSettingFlag::TrueValue;
}

// Completions of different requests arrive here, so the id decides whether this one concerns the
// addresses, the asset or neither.
void UWGServicesSubsystem::OnTesselRequestCompletion(const FGuid& RequestID, bool bSuccess)
{
	if (!Port->HasTessel())
	{
		return;
	}
	if (TesselInitRequestId.IsValid() && RequestID == TesselInitRequestId)
	{
		// Cleared on failure as well as success, or a failed fetch would go on looking like a
		// reply still under way.
		bTesselReplyPending = false;
		if (!bSuccess)
		{
			const FString Reason = Port->TesselFailureReason();
			ServicesLog(LogVellmarkAnalyticsServices, ELogVerbosity::Warning,
			            "The remote service's addresses could not be fetched%s%s", Reason.IsEmpty() ? "" : ": ", *Reason);
		}
	}
	if (RequestID == TesselInitRequestId && bSuccess)
	{
		const bool bLocal = IsLocalAnalyticsMode();
		// An address on the command line wins over the fetched one. With it, or in local mode, the
		// whole block is skipped, including the shutdown check.
		if (CommandLineValue("AnalyticsServerAddress=").IsEmpty() && !bLocal && Port->HasAnalytics())
		{
			const FString Address = Port->GetURL("game-analytics");
			// An empty address leaves the one already in use untouched.
			if (!Address.IsEmpty())
			{
				Port->AnalyticsSetServerAddress(Address);
			}
			// Compared without regard to case, so "Shutdown" also switches analytics off, and
			// consent is then not forwarded.
			if (Port->GetURL("status").Equals("shutdown", ESearchCase::IgnoreCase))
			{
				Port->AnalyticsActivate(false);
			}
			else
			{
				const EUserSettingFlag Enabled = GetUserSettingFlag(ESettingsKeys::GameAnalyticsEnabled, false);
				const EUserSettingFlag Posting = GetUserSettingFlag(ESettingsKeys::GameAnalyticsPosting, false);
				// The pending reply has arrived, so consent is decided anew from the current
				// settings instead of waiting for another sign-in.
				Apply(DecideReplyAnalyticsConsent(Enabled, Posting));
			}
		}
		// Game stats have their own switch: overriding the analytics address alone still lets the
		// fetched game-data address through.
		if (CommandLineValue("GameStatsServerAddress=").IsEmpty() && !bLocal && Port->EnsureGameStatsProvider())
		{
			const FString Address = Port->GetURL("game-data");
			if (!Address.IsEmpty())
			{
				Port->SetGameStatsServerAddress(Address);
			}
			if (Port->GetURL("status").Equals("shutdown", ESearchCase::IgnoreCase))
			{
				Port->SetGameStatsEnabled(false);
			}
			else
			{
				const EUserSettingFlag Posting = GetUserSettingFlag(ESettingsKeys::OnlineContentPostingConsent, false);
				GetUserSettingFlag(ESettingsKeys::OnlineContentPostingConsent, false);
				Apply(DecideReplyGameStatsConsent(Posting));
			}
		}
		// Stands outside both blocks, so a command-line address or local mode does not hold back
		// the download.
		RequestGlobalStatsAsset();
	}
	if (RequestID == AssetRequestId)
	{
		OnGlobalStatsAssetDownloaded(bSuccess);
	}
}

void UWGServicesSubsystem::InitGlobalStats()
{
	GlobalStats.LoadConfig(*Port);
	if (!GlobalStats.bActive)
	{
		return;
	}
	// Read a file left by an earlier run once the game database has loaded; the handle is kept so that
	// Deinitialize can take the entry out before it fires.
	LoadTickerHandle = FTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateWeakLambda(this,
	                                                                                        [this](float)
	                                                                                        {
		                                                                                        // Returning false ends the ticker after one run;
		                                                                                        // resetting the handle first keeps Deinitialize from
		                                                                                        // removing an entry that has already fired.
		                                                                                        LoadTickerHandle.Reset();
		                                                                                        GlobalStats.LoadFromFile(*Port);
		                                                                                        return false;
	                                                                                        }),
	                                                      0.0f);
}

// Returns quietly unless every condition holds. A valid AssetRequestId means a download is under
// way, so repeated sign-ins do not start a second one.
void UWGServicesSubsystem::RequestGlobalStatsAsset()
{
	if (!GlobalStats.bActive || !GlobalStats.bDownloadEnabled || !bTesselInitRequested || AssetRequestId.IsValid())
	{
		return;
	}
	if (!Port->HasTessel() || !Port->HasGameCenter())
	{
		return;
	}
	if (!Qualifies(Port->GetGameCenterUser()) ||
	    GetUserSettingFlag(ESettingsKeys::OnlineContentDownloadConsent, false) != EUserSettingFlag::TrueValue)
	{
		return;
	}
	// A subsystem made after another one asked for the addresses has not joined the completion delegate yet, and
	// would never hear its download end.
	if (!bTesselCompletionBound)
	{
		Port->BindTesselCompletion();
		bTesselCompletionBound = true;
	}
	AssetRequestId = Port->RequestAsset(GlobalStats.AssetFile, GlobalStats.AssetName, false);
	ServicesLog(LogGlobalStats, ELogVerbosity::Display, "Asset [%s] has been requested, asset file is [%s]",
	            *GlobalStats.AssetName, *GlobalStats.AssetFile);
}

void UWGServicesSubsystem::OnGlobalStatsAssetDownloaded(bool bSuccess)
{
	if (!GlobalStats.bActive)
	{
		return;
	}
	// Must be cleared before the next attempt, since RequestGlobalStatsAsset refuses to start
	// while the id is valid.
	AssetRequestId = FGuid();
	// Drops a timer still waiting, so that scheduling below leaves a single one running.
	ClearDownloadTicker();
	if (bSuccess)
	{
		ServicesLog(LogGlobalStats, ELogVerbosity::Display,
		            "Asset [%s] download completed. Loading from file [%s]", *GlobalStats.AssetName,
		            *GlobalStats.AssetFile);
		GlobalStats.LoadFromFile(*Port);
	}
	else
	{
		const FString Reason = Port->TesselFailureReason();
		ServicesLog(LogGlobalStats, ELogVerbosity::Warning, "Asset [%s] download failed%s%s", *GlobalStats.AssetName,
		            Reason.IsEmpty() ? "" : ": ", *Reason);
	}
	// Reached after success and failure alike, so a failed download is tried again after the usual
	// interval.
	ScheduleGlobalStatsDownload();
}

void UWGServicesSubsystem::ScheduleGlobalStatsDownload()
{
	// Zero or a negative interval turns repeating off.
	if (GlobalStats.DownloadInterval <= 0.0f)
	{
		return;
	}
	DownloadTickerHandle = FTicker::GetCoreTicker().AddTicker(
	    FTickerDelegate::CreateWeakLambda(this,
	                                      [this](float)
	                                      {
		                                      DownloadTickerHandle.Reset();
		                                      if (GlobalStats.bActive)
		                                      {
			                                      RequestGlobalStatsAsset();
			                                      // No valid id means the request was turned away or
			                                      // did not start, so no completion will come to set
			                                      // the next timer. With an interval of 600, a player
			                                      // without download consent is checked again 600
			                                      // seconds later. If a request did start, its
			                                      // completion schedules the next round.
			                                      if (!AssetRequestId.IsValid())
			                                      {
				                                      ScheduleGlobalStatsDownload();
			                                      }
		                                      }
		                                      return false;
	                                      }),
	    GlobalStats.DownloadInterval);
}

// Can be called with no timer waiting; the reset marks the handle as unused, so a second call does
// nothing.
void UWGServicesSubsystem::ClearDownloadTicker()
{
	if (DownloadTickerHandle.IsValid())
	{
		FTicker::RemoveFromCoreTicker(DownloadTickerHandle);
		DownloadTickerHandle.Reset();
	}
}
