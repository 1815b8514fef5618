/*
 * Connects the game to GameKit for sign-in, Game Center views, the access point, avatars,
 * achievements and leaderboards. Requests go out through Kit, and answers meant for the game go to
 * one registered callback with a kind number: 1 for sign-in, 10 for leaderboard entries, 11 for
 * avatars, 13 for views opening and closing. Sign-in by a different player empties the per-player
 * caches and fills them again, and reports are compared with those caches to skip what GameKit
 * already has. Lock guards this shared state. Completions hold the helper weakly, and several
 * check that the same player is still signed in before storing anything.
 */
#include "GameKitHelper.h"

#include "AppleSDKUtils.h"
#include "CloudHelper.h"
#include "Core/DispatchQueue.h"
#include "GameKitResults.h"
#include "Misc/Base64.h"
#include "Misc/FatalError.h"
#include "Misc/PlatformVersion.h"
#include "Misc/PropertyList.h"
#include "Serialization/JsonParse.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <cstdlib>

namespace
{
// Guards the GHelper pointer; the state inside the helper is guarded by its own Lock.
std::mutex GHelperMutex;
std::shared_ptr<GameKitHelper> GHelper;
// Set by the constructor and cleared by the destructor, so a second live instance ends in a fatal
// error even if it was not made through SharedGameKitHelper.
std::atomic<bool> GInstanceAlive{false};

const FTimespan AuthenticationWatchdog = FTimespan::FromSeconds(15);
const FTimespan DismissPoll = FTimespan::FromMilliseconds(500);

void Log(int32 Level, const FString& Message)
{
	FAppleSDKUtils::Log(Level, Message);
}

FString Describe(const FGameKitErrorRef& Error)
{
	return Error ? Error->LocalizedDescription : FString("(null)");
}

// Parses Text as JSON (any value at the top); on failure logs "Not json string with error: ..." at Level.
bool ParseJson(const FString& Text, rapidjson::Document& Out, int32 Level)
{
	FJsonParseError Error;
	if (!ParseJsonText(Text.View(), Out, &Error))
	{
		Log(Level, FString::Printf("Not json string with error: %s (at %zu)", *Error.Message, Error.Offset));
		return false;
	}
	return true;
}

// A number, or a text read as its leading number (as the platform's text-to-number does), else 0.
double NumberOf(const rapidjson::Value& Value)
{
	if (Value.IsNumber())
	{
		return Value.GetDouble();
	}
	if (Value.IsString())
	{
		// Text such as 42.5abc gives 42.5, and text without a leading number gives 0.
		return std::strtod(Value.GetString(), nullptr);
	}
	return 0.0;
}

// Tries the exact integer forms first, because going through double would lose digits beyond 2^53.
// A fraction is cut towards zero, so 12.9 gives 12; text is read by its leading digits and clamped
// to the int64 range.
int64 IntegerOf(const rapidjson::Value& Value)
{
	if (Value.IsInt64())
	{
		return Value.GetInt64();
	}
	if (Value.IsUint64())
	{
		return static_cast<int64>(Value.GetUint64());
	}
	if (Value.IsNumber())
	{
		return static_cast<int64>(Value.GetDouble());
	}
	if (Value.IsString())
	{
		return std::strtoll(Value.GetString(), nullptr, 10);
	}
	return 0;
}

FString TextOf(const rapidjson::Value& Value)
{
	if (Value.IsString())
	{
		return FString(std::string_view(Value.GetString(), Value.GetStringLength()));
	}
	// A numeric id is accepted and written as whole digits, so 42 becomes the text 42 and a
	// fraction loses its decimals. Other JSON types give an empty string.
	if (Value.IsNumber())
	{
		return FString::FromInt(IntegerOf(Value));
	}
	return FString();
}

// Three parallel arrays; the positions all of them have.
bool ParallelArrays(const rapidjson::Document& Doc, const char* A, const char* B, const char* C, size_t& OutCount)
{
	if (!Doc.IsObject())
	{
		return false;
	}
	const auto First = Doc.FindMember(A);
	const auto Second = Doc.FindMember(B);
	const auto Third = Doc.FindMember(C);
	if (First == Doc.MemberEnd() || Second == Doc.MemberEnd() || Third == Doc.MemberEnd() || !First->value.IsArray() ||
	    !Second->value.IsArray() || !Third->value.IsArray())
	{
		return false;
	}
	// The shortest length keeps an index valid in all three arrays: 3 ids, 2 scores and 3 contexts
	// give 2. When the function returns false, OutCount is left untouched.
	OutCount = std::min({First->value.Size(), Second->value.Size(), Third->value.Size()});
	return true;
}
} // namespace

// Creates the helper on first use, under the mutex so that two threads cannot both build one.
// GHelper owns it, so the reference must not be used after ResetForTesting. The root view arrives
// later from the main queue; until then PresentViewController does nothing.
GameKitHelper& GameKitHelper::SharedGameKitHelper()
{
	std::lock_guard Guard(GHelperMutex);
	if (!GHelper)
	{
		GHelper = std::make_shared<GameKitHelper>();
		// The key window is UIKit's, known only on the main queue.
		GetMainQueue().Async(
		    [Weak = std::weak_ptr<GameKitHelper>(GHelper)]
		    {
			    if (auto Helper = Weak.lock())
			    {
				    FViewControllerRef Root = Helper->Kit->FindKeyWindowRootViewController();
				    std::lock_guard Guard(Helper->Lock);
				    Helper->m_rootViewController = std::move(Root);
			    }
		    });
	}
	return *GHelper;
}

void GameKitHelper::ResetForTesting()
{
	// Old outlives the inner scope, so the helper is destroyed after GHelperMutex is released and
	// its teardown does not run under that lock.
	std::shared_ptr<GameKitHelper> Old;
	{
		std::lock_guard Guard(GHelperMutex);
		Old.swap(GHelper);
	}
}

GameKitHelper::GameKitHelper()
    : Kit(FGameKitPlatformProvider::Current())
    , m_gameCenterPrefix(FMainBundle::GetBundleIdentifier() + ".")
{
	// The exchange sets the flag and returns its former value in one step, so two racing
	// constructors cannot both see false.
	if (GInstanceAlive.exchange(true))
	{
		LowLevelFatalError("Attempted to allocate a second instance of the singleton: GameKitHelper");
	}
}

GameKitHelper::~GameKitHelper()
{
	GInstanceAlive.store(false);
}

void GameKitHelper::RegisterAsyncCallback(FCallback Callback)
{
	m_CallbackFunc.store(Callback);
}

void GameKitHelper::Send(int32 Kind, const FString& Json) const
{
	// The pointer is loaded once, so a callback cleared between the test and the call cannot
	// become a null call. With none registered, the answer is dropped.
	if (const FCallback Callback = m_CallbackFunc.load())
	{
		Callback(Kind, Json);
	}
}

// A null error is stored too, so a successful call clears the earlier one. Logging happens after
// Lock is released.
void GameKitHelper::SetLastError(const FGameKitErrorRef& Error)
{
	{
		std::lock_guard Guard(Lock);
		m_lastError = Error;
	}
	if (Error)
	{
		Log(2, FString::Printf("GameKitHelper ERROR: %s", *Error->LocalizedDescription));
	}
}

FGameKitErrorRef GameKitHelper::GetLastError() const
{
	std::lock_guard Guard(Lock);
	return m_lastError;
}

FString GameKitHelper::CurrentPlayerID() const
{
	return Kit->GetLocalPlayer().GamePlayerID;
}

// ---- Sign-in ------------------------------------------------------------------------------------------------------

bool GameKitHelper::IsValidPlayerID(const std::optional<FString>& PlayerID)
{
	// An id can be present and still be a placeholder; both placeholder texts count as no player.
	return PlayerID && !PlayerID->IsEmpty() && !PlayerID->Equals("Unavailable Player Identification") &&
	       !PlayerID->Equals("UnknownID");
}

// Records the player and tells whether it differs from the last one recorded. A sign-in dialog or
// a failure passes nullopt, so the same player returning afterwards counts as a change and the
// caches are loaded afresh.
bool GameKitHelper::CheckUserChange(const std::optional<FString>& PlayerID)
{
	std::lock_guard Guard(Lock);
	if (!PlayerID && !m_savedPlayerID)
	{
		return false;
	}
	if (PlayerID && m_savedPlayerID && m_savedPlayerID->Equals(*PlayerID))
	{
		return false;
	}
	m_savedPlayerID = PlayerID;
	return true;
}

bool GameKitHelper::IsLocalPlayerAuthenticated() const
{
	return Kit->GetLocalPlayer().bAuthenticated;
}

// Installs the handler and starts a watchdog beside it. GameKit may call the handler more than
// once, for instance first with a sign-in view and then with the outcome.
void GameKitHelper::AuthenticateLocalPlayer()
{
	Log(0, "<GameKitHelper> AuthenticateLocalPlayer");
	Kit->SetAuthenticateHandler(
	    [Weak = weak_from_this()](const FViewControllerRef& SignIn, const FGameKitErrorRef& Error)
	    {
		    if (auto Helper = Weak.lock())
		    {
			    Helper->OnAuthenticate(SignIn, Error);
		    }
	    });
	GetBackgroundQueue().AsyncAfter(AuthenticationWatchdog,
	                                [Weak = weak_from_this()]
	                                {
		                                auto Helper = Weak.lock();
		                                // The compare-exchange lets the timeout go out only if no
		                                // handler call has set the flag. An answer after 3 seconds
		                                // keeps the watchdog silent at 15; one after 20 seconds is
		                                // still sent, on top of the timeout.
		                                bool bExpected = false;
		                                if (Helper &&
		                                    Helper->m_hasReturnedAuthCallback.compare_exchange_strong(bExpected, true))
		                                {
			                                Log(2, "localPlayer authentication playerID invalid");
			                                Helper->Send(1, MakeAuthenticateReturn(false,
			                                                                       "Local player authentication timeout",
			                                                                       "", "", false));
		                                }
	                                });
}

void GameKitHelper::OnAuthenticate(const FViewControllerRef& SignIn, const FGameKitErrorRef& Error)
{
	// Set before anything else, so the watchdog also stays silent while a sign-in dialog is open,
	// which can take a player longer than 15 seconds.
	m_hasReturnedAuthCallback.store(true);
	Log(0, "<GameKitHelper> Authenticate local player callback");
	SetLastError(Error);
	const FGKLocalPlayer Player = Kit->GetLocalPlayer();
	if (SignIn)
	{
		CheckUserChange(std::nullopt);
		Log(0, "localPlayer.authenticateHandler : show authentication dialog");
		PresentViewController(SignIn, true);
	}
	else if (Player.bAuthenticated)
	{
		Log(0, "localPlayer authenticated");
		if (Error)
		{
			Log(0, FString::Printf("localPlayer is authenticated, but also had error : %s", *Describe(Error)));
		}
		const FString PlayerID = Player.GamePlayerID;
		const bool bValid = IsValidPlayerID(PlayerID);
		// The caches belong to one player, so they are emptied before the new player's data is
		// requested; otherwise reports would be compared with the former player's scores. For an
		// unchanged player they are kept and nothing is loaded again.
		if (CheckUserChange(PlayerID))
		{
			{
				std::lock_guard Guard(Lock);
				m_achievements.clear();
				m_leaderboards.clear();
				m_ownLeaderboardScores.clear();
				m_ownRecurringLeaderboardScores.clear();
				m_GKplayers.clear();
				if (bValid)
				{
					// Entering the local player here lets LoadAvatar and HasMetPlayer find them
					// before any leaderboard has been fetched.
					m_GKplayers[PlayerID] = FGKPlayer{PlayerID, Player.Alias};
				}
			}
			if (bValid)
			{
				LoadAchievements();
				LoadLeaderboards();
			}
		}
		if (bValid)
		{
			Send(1, MakeAuthenticateReturn(true, "Local player authenticated", PlayerID, Player.Alias, Player.bUnderage));
		}
		else
		{
			Log(2, "localPlayer authenticated playerID invalid");
			Send(1, MakeAuthenticateReturn(false, "Local player authentication failed", PlayerID, "", false));
		}
	}
	else if (Error)
	{
		CheckUserChange(std::nullopt);
		Log(2, FString::Printf("localPlayer authentication failed with error : %s", *Describe(Error)));
		Send(1, MakeAuthenticateReturn(false, "Local player authentication failed", "", "", false));
	}
	else
	{
		Send(1, MakeAuthenticateReturn(false, "Local player authentication failed with unknown reason", "", "", false));
	}
	// All branches reach this line, so the iCloud user is asked for whether or not the Game Center
	// sign-in worked.
	CloudHelper::SharedCloudHelper().ReturnICloudUser();
}

// ---- Views --------------------------------------------------------------------------------------------------------

FViewControllerRef GameKitHelper::RootViewController() const
{
	std::lock_guard Guard(Lock);
	return m_rootViewController;
}

// Shows Controller over the root view and sends kind 13 to say so. With bMonitorForDismiss it then
// polls until the view has left its window and reports the end. A missing controller or root view
// ends the call without a report.
void GameKitHelper::PresentViewController(const FViewControllerRef& Controller, bool bMonitorForDismiss)
{
	const FViewControllerRef Root = RootViewController();
	if (!Controller || !Root)
	{
		return;
	}
	GetMainQueue().Async(
	    [Weak = weak_from_this(), Controller, Root, bMonitorForDismiss]
	    {
		    auto Helper = Weak.lock();
		    if (!Helper)
		    {
			    return;
		    }
		    Root->Present(Controller);
		    Log(0, "Presenting view controller");
		    Helper->Send(13, MakeIsPresentingGameCenterReturn(true, "Presenting started", true));
		    {
			    std::lock_guard Guard(Helper->Lock);
			    Helper->m_openedViewController = Controller;
		    }
		    if (!bMonitorForDismiss)
		    {
			    return;
		    }
		    Log(0, "Monitoring for dismissal");
		    // Polls on the background queue until the view is gone from its window.
		    auto Poll = std::make_shared<std::function<void()>>();
		    *Poll = [Weak, Controller, WeakPoll = std::weak_ptr<std::function<void()>>(Poll)]
		    {
			    // The function refers to itself weakly, since a strong capture would form a cycle
			    // and never be freed. The queued block carries the strong pointer, which keeps the
			    // function alive as long as another poll is due.
			    auto Again = WeakPoll.lock();
			    auto Owner = Weak.lock();
			    if (!Again || !Owner)
			    {
				    return;
			    }
			    if (Controller->IsViewLoaded() && Controller->IsInWindow())
			    {
				    GetBackgroundQueue().AsyncAfter(DismissPoll, [Again] { (*Again)(); });
				    return;
			    }
			    Log(0, "Finished Presenting");
			    // Only while it is still the open view: one replaced by a newer view must not close that one.
			    Owner->ReleaseOpenedViewController(
			        Controller,
			        [Weak]
			        {
				        if (auto Finished = Weak.lock())
				        {
					        Finished->Send(13, MakeIsPresentingGameCenterReturn(true, "Presenting finished", false));
				        }
			        });
		    };
		    // The first check waits 500 ms, because a view that has not yet entered its window
		    // would look like one already dismissed.
		    GetBackgroundQueue().AsyncAfter(DismissPoll, [Poll] { (*Poll)(); });
	    });
}

void GameKitHelper::ReleaseOpenedViewController(std::function<void()> Completion)
{
	ReleaseOpenedViewController(nullptr, std::move(Completion));
}

// Dismisses the open view on the main queue and then runs Completion. A non-null Only restricts
// this to that view: if another has replaced it, or none is open, neither the dismissal nor
// Completion happens. With a null Only and nothing open, Completion runs at once on the calling
// thread, so a caller can open its next view directly.
void GameKitHelper::ReleaseOpenedViewController(const FViewControllerRef& Only, std::function<void()> Completion)
{
	bool bOpen = false;
	{
		std::lock_guard Guard(Lock);
		bOpen = m_openedViewController != nullptr;
	}
	if (!bOpen)
	{
		if (Completion && !Only)
		{
			Completion();
		}
		return;
	}
	GetMainQueue().Async(
	    [Weak = weak_from_this(), Only, Completion = std::move(Completion)]
	    {
		    auto Helper = Weak.lock();
		    if (!Helper)
		    {
			    return;
		    }
		    if (Only)
		    {
			    std::lock_guard Guard(Helper->Lock);
			    // Compared on the main queue rather than at the call, because the open view can
			    // change before this block runs.
			    if (Helper->m_openedViewController != Only)
			    {
				    return;
			    }
		    }
		    if (const FViewControllerRef Root = Helper->RootViewController())
		    {
			    Root->DismissPresented();
		    }
		    {
			    std::lock_guard Guard(Helper->Lock);
			    Helper->m_openedViewController.reset();
		    }
		    if (Completion)
		    {
			    Completion();
		    }
	    });
}

void GameKitHelper::gameCenterViewControllerDidFinish(const FViewControllerRef&)
{
	ReleaseOpenedViewController(
	    [Weak = weak_from_this()]
	    {
		    if (auto Helper = Weak.lock())
		    {
			    Helper->Send(13, MakeIsPresentingGameCenterReturn(true, "Presenting finished", false));
		    }
	    });
}

FViewControllerRef GameKitHelper::MakeGameCenterView()
{
	FViewControllerRef Controller = Kit->MakeGameCenterViewController();
	// The helper is the view's delegate.
	Controller->OnFinished = [Weak = weak_from_this()](const FViewControllerRef& Done)
	{
		if (auto Helper = Weak.lock())
		{
			Helper->gameCenterViewControllerDidFinish(Done);
		}
	};
	return Controller;
}

void GameKitHelper::ShowAchievements()
{
	Log(0, "ShowAchievements");
	// The new view is built in the completion, after the old one was dismissed, because a UIKit
	// controller presents one view at a time.
	ReleaseOpenedViewController(
	    [Weak = weak_from_this()]
	    {
		    if (auto Helper = Weak.lock())
		    {
			    FViewControllerRef Controller = Helper->MakeGameCenterView();
			    Controller->ViewState = GKViewState::Achievements;
			    Helper->PresentViewController(Controller, false);
		    }
	    });
}

void GameKitHelper::ShowLeaderboard(const FString& LeaderboardID)
{
	if (!m_leaderboardSupportEnabled.load())
	{
		Log(0, "ShowLeaderboard: Leaderboard support disabled");
		return;
	}
	// An empty id stays empty rather than becoming the bare prefix, so the view is given no
	// particular leaderboard.
	const FString Full = LeaderboardID.IsEmpty() ? FString() : m_gameCenterPrefix + LeaderboardID;
	Log(0, FString::Printf("ShowLeaderboard <%s>", Full.IsEmpty() ? "(null)" : *Full));
	ReleaseOpenedViewController(
	    [Weak = weak_from_this(), Full]
	    {
		    auto Helper = Weak.lock();
		    if (!Helper)
		    {
			    return;
		    }
		    FViewControllerRef Controller = Helper->MakeGameCenterView();
		    Controller->LeaderboardID = Full;
		    Controller->TimeScope = GKTimeScope::AllTime;
		    if (FPlatformOSVersion::IsAtLeast(14))
		    {
			    Controller->PlayerScope = GKPlayerScope::FriendsOnly;
		    }
		    else
		    {
			    Controller->ViewState = GKViewState::Leaderboards;
		    }
		    // This view has two watchers, the poll and OnFinished. If OnFinished comes first it
		    // clears m_openedViewController, and the poll's later call, limited to this view,
		    // finds no match and sends no second report.
		    Helper->PresentViewController(Controller, true);
	    });
}

// ---- Access point, avatars, device --------------------------------------------------------------------------------

void GameKitHelper::ShowAccessPoint(bool bShow, int32 Location, bool bShowHighlights, bool bCorrectForRTL)
{
	if (!FPlatformOSVersion::IsAtLeast(14))
	{
		return;
	}
	// Positions outside 0 to 3 are passed on as they are, since the mirror table has four entries.
	// The first preferred language decides, by its first two letters, so ar-EG counts: Location 0
	// becomes 1, and 3 becomes 2.
	if (bCorrectForRTL && Location >= 0 && Location < 4)
	{
		const TArray<FString> Languages = Kit->GetPreferredLanguages();
		if (!Languages.empty() && Languages[0].StartsWith("ar", ESearchCase::CaseSensitive))
		{
			// Leading and trailing swap when the text runs right to left.
			static constexpr int32 Mirrored[4] = {1, 0, 3, 2};
			Location = Mirrored[Location];
		}
	}
	// Position and highlights are set before the access point is activated, so it does not first
	// appear with the former settings.
	Kit->SetAccessPointLocation(Location);
	Kit->SetAccessPointShowsHighlights(bShowHighlights);
	Kit->SetAccessPointActive(bShow);
}

bool GameKitHelper::IsAccessPointShown() const
{
	if (!FPlatformOSVersion::IsAtLeast(14))
	{
		return false;
	}
	const FScreenRect Frame = Kit->GetAccessPointFrameInScreenCoordinates();
	// Being active is not enough: an access point whose frame has no width or height counts as not
	// shown.
	return Kit->IsAccessPointActive() && Frame.Width > 0.0 && Frame.Height > 0.0;
}

FScreenRect GameKitHelper::GetAccessPointBoundingBox() const
{
	if (!FPlatformOSVersion::IsAtLeast(14))
	{
		return FScreenRect();
	}
	const FScreenRect Frame = Kit->GetAccessPointFrameInScreenCoordinates();
	Log(0, FString::Printf("GetAccessPointBoundingBox, (%.2f, %.2f) (%.2f %.2f)", Frame.X, Frame.Y, Frame.X + Frame.Width,
	                       Frame.Y + Frame.Height));
	return Frame;
}

void GameKitHelper::ActivateAccessPoint()
{
	if (FPlatformOSVersion::IsAtLeast(14))
	{
		Kit->TriggerAccessPoint(GKViewState::Default, [] {});
	}
}

void GameKitHelper::LoadAvatar(const FString& PlayerID)
{
	// Photos can be loaded for players already in m_GKplayers: the local player and those seen in
	// leaderboard entries. Another id is answered with a failure at once. The player is copied out
	// so that Lock is not held during the GameKit call.
	std::optional<FGKPlayer> Player;
	{
		std::lock_guard Guard(Lock);
		const auto Found = m_GKplayers.find(PlayerID);
		if (Found != m_GKplayers.end())
		{
			Player = Found->second;
		}
	}
	if (!Player)
	{
		Send(11, MakeLoadAvatarReturn(false, "Failed to load avatar", PlayerID, ""));
		return;
	}
	Kit->LoadPhoto(*Player,
	               [Weak = weak_from_this(), PlayerID](const TArray<uint8>& Png, const FGameKitErrorRef& Error)
	               {
		               auto Helper = Weak.lock();
		               if (!Helper)
		               {
			               return;
		               }
		               if (Error || Png.empty())
		               {
			               Helper->Send(11, MakeLoadAvatarReturn(false, "Failed to load avatar", PlayerID, ""));
			               return;
		               }
		               Helper->Send(11, MakeLoadAvatarReturn(true, "Avatar loaded", PlayerID, FBase64::Encode(Png)));
	               });
}

FString GameKitHelper::GetDeviceModel() const
{
	return Kit->GetLocalizedDeviceModel();
}

bool GameKitHelper::HasMetPlayer(const FString& PlayerID) const
{
	std::lock_guard Guard(Lock);
	return m_GKplayers.contains(PlayerID);
}

// ---- Achievements -------------------------------------------------------------------------------------------------

void GameKitHelper::SetLeaderboardSupportEnabled(bool bEnabled)
{
	m_leaderboardSupportEnabled.store(bEnabled);
	Log(0, bEnabled ? "SetLeaderboardSupportEnabled: true" : "SetLeaderboardSupportEnabled: false");
}

void GameKitHelper::LoadAchievements()
{
	Kit->LoadAchievements(
	    [Weak = weak_from_this()](const TArray<FGKAchievement>& Achievements, const FGameKitErrorRef& Error)
	    {
		    auto Helper = Weak.lock();
		    if (!Helper)
		    {
			    return;
		    }
		    Helper->SetLastError(Error);
		    if (!Error)
		    {
			    Log(0, "Achievements loaded!");
		    }
		    std::lock_guard Guard(Helper->Lock);
		    Helper->m_achievements.clear();
		    for (const FGKAchievement& Achievement : Achievements)
		    {
			    Helper->m_achievements[Achievement.Identifier] = Achievement;
		    }
	    });
}

// Returns a copy, so changing it leaves the cache alone. An unknown id is entered at 0 percent,
// which means NumCachedAchievements also counts achievements that were merely asked about.
FGKAchievement GameKitHelper::GetAchievementByID(const FString& Identifier)
{
	std::lock_guard Guard(Lock);
	const auto Found = m_achievements.find(Identifier);
	if (Found != m_achievements.end())
	{
		return Found->second;
	}
	FGKAchievement Fresh{Identifier, 0.0, false};
	m_achievements[Identifier] = Fresh;
	return Fresh;
}

int32 GameKitHelper::NumCachedAchievements() const
{
	std::lock_guard Guard(Lock);
	return static_cast<int32>(m_achievements.size());
}

// Expects an object named achievements that maps ids without the prefix to percentages. False
// means empty text, unreadable JSON or no valid player; true means the input was taken, even if
// nothing in it was new. Whether GameKit accepted the report shows later, through the log and
// GetLastError.
bool GameKitHelper::ReportAchievements(const FString& Json)
{
	if (Json.IsEmpty())
	{
		Log(2, "ReportAchievements : json string is empty");
		return false;
	}
	rapidjson::Document Doc;
	if (!ParseJson(Json, Doc, 2))
	{
		return false;
	}
	const FString PlayerID = CurrentPlayerID();
	if (!IsValidPlayerID(PlayerID))
	{
		Log(1, "ReportAchievements: No valid GC user");
		return false;
	}
	TArray<FGKAchievement> Report;
	if (Doc.IsObject())
	{
		const auto Member = Doc.FindMember("achievements");
		if (Member != Doc.MemberEnd() && Member->value.IsObject())
		{
			for (const auto& Entry : Member->value.GetObject())
			{
				FGKAchievement Achievement =
				    GetAchievementByID(m_gameCenterPrefix + FString(std::string_view(Entry.name.GetString(),
				                                                                     Entry.name.GetStringLength())));
				// With 50.2 cached, a new 50.9 is skipped because both round down to 50, while
				// 51.0 is reported. A lower percentage is not sent.
				const double Percent = NumberOf(Entry.value);
				// Only a new whole percent is worth a report.
				if (std::floor(Achievement.PercentComplete) < std::floor(Percent))
				{
					Log(0, FString::Printf("Reporting achievement id <%s> current <%.2f> new<%.2f>",
					                       *Achievement.Identifier, Achievement.PercentComplete, Percent));
					Achievement.PercentComplete = Percent;
					Achievement.bShowsCompletionBanner = true;
					Report.push_back(Achievement);
				}
			}
		}
	}
	// The player is read again because a switch while the list was being built would credit this
	// progress to someone else.
	if (Report.empty() || !CurrentPlayerID().Equals(PlayerID))
	{
		return true;
	}
	// The cache takes the new percentages only once GameKit has them, so a failed report is sent again next time.
	Kit->ReportAchievements(
	    Report,
	    [Weak = weak_from_this(), Report, PlayerID](const FGameKitErrorRef& Error)
	    {
		    auto Helper = Weak.lock();
		    if (!Helper)
		    {
			    return;
		    }
		    Helper->SetLastError(Error);
		    if (Error)
		    {
			    Log(2, FString::Printf("ReportAchievements failed with error = %s", *Describe(Error)));
			    return;
		    }
		    Log(0, "ReportAchievements succeeded!");
		    std::lock_guard Guard(Helper->Lock);
		    // Progress of a player who has gone since does not belong in the new player's cache.
		    if (Helper->m_savedPlayerID && Helper->m_savedPlayerID->Equals(PlayerID))
		    {
			    for (const FGKAchievement& Achievement : Report)
			    {
				    FGKAchievement& Cached = Helper->m_achievements[Achievement.Identifier];
				    Cached.Identifier = Achievement.Identifier;
				    // Answers can arrive out of order; taking the larger value keeps a late answer
				    // for 40 from pulling a cached 60 back down.
				    Cached.PercentComplete = std::max(Cached.PercentComplete, Achievement.PercentComplete);
			    }
		    }
	    });
	return true;
}

// ---- Leaderboards -------------------------------------------------------------------------------------------------

void GameKitHelper::LoadLeaderboards()
{
	if (!IsLocalPlayerAuthenticated())
	{
		return;
	}
	if (!m_leaderboardSupportEnabled.load())
	{
		Log(0, "LoadLeaderboards: Leaderboard support disabled");
		return;
	}
	const bool bModern = FPlatformOSVersion::IsAtLeast(14);
	auto Loaded = [Weak = weak_from_this(), bModern](const TArray<FGKLeaderboard>& Leaderboards,
	                                                 const FGameKitErrorRef& Error)
	{
		auto Helper = Weak.lock();
		if (!Helper)
		{
			return;
		}
		Helper->SetLastError(Error);
		if (Error)
		{
			Log(2, "Load Leaderboard with error!");
			return;
		}
		// Lock stays held through the loop while GetOwnLeaderboardScore takes it again, so Lock
		// has to be a mutex that one thread may lock repeatedly.
		std::lock_guard Guard(Helper->Lock);
		for (const FGKLeaderboard& Leaderboard : Leaderboards)
		{
			// Recurring leaderboards are looked up afresh by each report.
			if (bModern && Leaderboard.Type != EGKLeaderboardType::Classic)
			{
				continue;
			}
			Log(0, FString::Printf("Loaded classic leaderboard <%s>", *Leaderboard.BaseLeaderboardID));
			// The leaderboard must be cached before its score is requested: from iOS 14,
			// GetOwnLeaderboardScore returns without asking GameKit when it finds no cached
			// leaderboard.
			Helper->m_leaderboards[Leaderboard.BaseLeaderboardID] = Leaderboard;
			Helper->GetOwnLeaderboardScore(Leaderboard.BaseLeaderboardID);
		}
	};
	if (bModern)
	{
		Kit->LoadLeaderboards({}, std::move(Loaded));
	}
	else
	{
		Kit->LoadClassicLeaderboards(std::move(Loaded));
	}
}

int32 GameKitHelper::NumCachedLeaderboards() const
{
	std::lock_guard Guard(Lock);
	return static_cast<int32>(m_leaderboards.size());
}

std::optional<std::pair<int64, int64>> GameKitHelper::GetCachedOwnScore(const FString& Identifier) const
{
	std::lock_guard Guard(Lock);
	const auto Found = m_ownLeaderboardScores.find(Identifier);
	if (Found == m_ownLeaderboardScores.end())
	{
		return std::nullopt;
	}
	return Found->second;
}

std::optional<std::pair<FDateTime, int64>> GameKitHelper::GetCachedRecurringScore(const FString& Identifier) const
{
	std::lock_guard Guard(Lock);
	const auto Found = m_ownRecurringLeaderboardScores.find(Identifier);
	if (Found == m_ownRecurringLeaderboardScores.end())
	{
		return std::nullopt;
	}
	return Found->second;
}

void GameKitHelper::GetOwnLeaderboardScore(const FString& Identifier)
{
	if (!m_leaderboardSupportEnabled.load())
	{
		Log(0, "GetOwnLeaderboardScore: Leaderboard support disabled");
		return;
	}
	std::optional<FGKLeaderboard> Cached;
	{
		std::lock_guard Guard(Lock);
		// Until GameKit answers, the entry reads as score -1 in context 0, so a report of 0 or
		// more still goes out.
		m_ownLeaderboardScores[Identifier] = {-1, 0};
		const auto Found = m_leaderboards.find(Identifier);
		if (Found != m_leaderboards.end())
		{
			Cached = Found->second;
		}
	}
	const FString PlayerID = CurrentPlayerID();
	auto Store = [Weak = weak_from_this(), Identifier, PlayerID](const std::optional<FGKEntry>& Own, const char* Format)
	{
		auto Helper = Weak.lock();
		// An answer without an own entry is dropped, as is one for a player who is no longer
		// signed in; the entry set above then stays.
		if (!Helper || !Own || !Helper->CurrentPlayerID().Equals(PlayerID))
		{
			return;
		}
		std::lock_guard Guard(Helper->Lock);
		Helper->m_ownLeaderboardScores[Identifier] = {Own->Score, static_cast<int64>(Own->Context)};
		Log(0, FString::Printf(Format, *Identifier, static_cast<int32>(Own->Score), static_cast<int32>(Own->Context)));
	};
	if (FPlatformOSVersion::IsAtLeast(14))
	{
		if (!Cached)
		{
			return;
		}
		// The range is just 1 to 1, because the entries in it are ignored and the local player's
		// entry is passed separately.
		Kit->LoadEntries(*Cached, GKPlayerScope::FriendsOnly, GKTimeScope::AllTime, 1, 1,
		                 [Store](const std::optional<FGKEntry>& Local, const TArray<FGKEntry>&, const FGameKitErrorRef&)
		                 { Store(Local, "Added own score to cache leaderboard <%s> score <%d>, context <%d>"); });
	}
	else
	{
		Kit->LoadScores(Identifier, GKPlayerScope::FriendsOnly, GKTimeScope::AllTime, 1, 1,
		                [Store](const TArray<FGKEntry>&, const std::optional<FGKEntry>& Local, const FGameKitErrorRef&)
		                { Store(Local, "Added own score to cache leaderboard <%s> score <%d> context <%d>"); });
	}
}

// Expects parallel arrays named ids, scores and contexts, with ids lacking the prefix. Scores are
// sent one by one, so a failed one does not hold up the others.
void GameKitHelper::ReportLeaderboardScores(const FString& Json)
{
	if (!m_leaderboardSupportEnabled.load())
	{
		Log(0, "ReportLeaderboardScores: Leaderboard support disabled");
		return;
	}
	if (Json.IsEmpty())
	{
		Log(0, "scoresJson is empty");
		return;
	}
	rapidjson::Document Doc;
	if (!ParseJson(Json, Doc, 0))
	{
		return;
	}
	const FGKLocalPlayer Player = Kit->GetLocalPlayer();
	size_t Count = 0;
	if (!ParallelArrays(Doc, "ids", "scores", "contexts", Count) || Doc["ids"].Empty())
	{
		return;
	}
	const bool bModern = FPlatformOSVersion::IsAtLeast(14);
	for (size_t Index = 0; Index < Count; ++Index)
	{
		const FString Identifier = m_gameCenterPrefix + TextOf(Doc["ids"][Index]);
		const int64 Score = IntegerOf(Doc["scores"][Index]);
		const int64 Context = IntegerOf(Doc["contexts"][Index]);
		// With {500, 0} cached, a score of 450 in context 0 is held back, 501 goes out, and 450 in
		// context 7 goes out as well. Without a cached entry the pair stays -1, -1, so a score of
		// 0 or more passes.
		std::pair<int64, int64> Cached{-1, -1};
		{
			std::lock_guard Guard(Lock);
			const auto Found = m_ownLeaderboardScores.find(Identifier);
			if (Found != m_ownLeaderboardScores.end())
			{
				Cached = Found->second;
			}
		}
		// Higher is better; a score under another context always goes.
		if (Context == Cached.second && Cached.first >= Score)
		{
			Log(0, FString::Printf("Not posting score to leaderboard <%s> score <%d> cachedScore <%d> cachedContext <%d>",
			                       *Identifier, static_cast<int32>(Score), static_cast<int32>(Cached.first),
			                       static_cast<int32>(Cached.second)));
			continue;
		}
		auto Submitted = [Weak = weak_from_this(), Identifier, Score, Context, PlayerID = Player.GamePlayerID,
		                  bModern](const FGameKitErrorRef& Error)
		{
			auto Helper = Weak.lock();
			if (!Helper)
			{
				return;
			}
			if (Error)
			{
				Log(0, FString::Printf("Failed to submit score to leaderboard %s, error: %s", *Identifier,
				                       *Describe(Error)));
				if (!bModern)
				{
					Helper->SetLastError(Error);
				}
				return;
			}
			// The cache is written once GameKit has confirmed, so a failed score is not held back
			// next time. A confirmation for a player who has left must not enter the cache of the
			// next one.
			if (!Helper->CurrentPlayerID().Equals(PlayerID))
			{
				return;
			}
			std::lock_guard Guard(Helper->Lock);
			Helper->m_ownLeaderboardScores[Identifier] = {Score, Context};
			Log(0, bModern ? FString::Printf("Successfully submitted score to leaderboard <%s> score <%d> context <%d>",
			                                 *Identifier, static_cast<int32>(Score), static_cast<int32>(Context))
			               : FString::Printf("Successfully submitted score to leaderboard <%s> score <%d>", *Identifier,
			                                 static_cast<int32>(Score)));
		};
		if (bModern)
		{
			Kit->SubmitScore(Score, static_cast<uint64>(Context), FGKPlayer{Player.GamePlayerID, Player.Alias},
			                 {Identifier}, std::move(Submitted));
		}
		else
		{
			Kit->ReportScores({FGKScore{Identifier, Score, static_cast<uint64>(Context)}}, std::move(Submitted));
		}
	}
}

std::optional<FDateTime> GameKitHelper::ParseUtcTimestamp(const FString& Text)
{
	// Exactly "yyyy.MM.dd-HH.mm.ss".
	const std::string_view View = Text.View();
	// A d stands for a digit and other characters must match themselves, so the fixed offsets
	// given to Number below are known to hold digits.
	static constexpr char Shape[] = "dddd.dd.dd-dd.dd.dd";
	if (View.size() != sizeof(Shape) - 1)
	{
		return std::nullopt;
	}
	for (size_t Index = 0; Index < View.size(); ++Index)
	{
		const bool bDigit = View[Index] >= '0' && View[Index] <= '9';
		if (Shape[Index] == 'd' ? !bDigit : View[Index] != Shape[Index])
		{
			return std::nullopt;
		}
	}
	auto Number = [&](size_t At, size_t Length)
	{
		int32 Value = 0;
		for (size_t Index = At; Index < At + Length; ++Index)
		{
			Value = Value * 10 + (View[Index] - '0');
		}
		return Value;
	};
	const int32 Year = Number(0, 4);
	const int32 Month = Number(5, 2);
	const int32 Day = Number(8, 2);
	const int32 Hour = Number(11, 2);
	const int32 Minute = Number(14, 2);
	const int32 Second = Number(17, 2);
	static constexpr int32 DaysIn[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
	// A century year is a leap year only when divisible by 400, so 29 February is accepted for
	// 2000 and refused for 1900.
	const bool bLeap = (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
	// Month is checked before it is used, so DaysIn is read with an index from 0 to 11.
	if (Year < 1 || Month < 1 || Month > 12 || Day < 1 || Day > DaysIn[Month - 1] + (Month == 2 && bLeap ? 1 : 0) ||
	    Hour > 23 || Minute > 59 || Second > 59)
	{
		return std::nullopt;
	}
	return FDateTime(Year, Month, Day, Hour, Minute, Second);
}

// Posts scores to the occurrence of a recurring leaderboard in which they were made. The cache
// first weeds out scores that bring nothing new, then the leaderboards are loaded afresh, and last
// each score is matched by id and its timestamp checked against the occurrence.
void GameKitHelper::ReportRecurringLeaderboardScores(const FString& Json)
{
	if (!m_leaderboardSupportEnabled.load())
	{
		Log(0, "ReportRecurringLeaderboardScores: Leaderboard support disabled");
		return;
	}
	if (!FPlatformOSVersion::IsAtLeast(14))
	{
		Log(0, "Recurring leaderboards are not available");
		return;
	}
	if (Json.IsEmpty())
	{
		Log(2, "scoresJson is empty");
		return;
	}
	// Shared because the load completion reads scores and timestamps from it after this function
	// has returned. Posts keeps original positions for the same reason: skipped scores would
	// otherwise shift the indices.
	auto Doc = std::make_shared<rapidjson::Document>();
	if (!ParseJson(Json, *Doc, 2))
	{
		return;
	}
	size_t Count = 0;
	if (!ParallelArrays(*Doc, "ids", "scores", "timestamps", Count))
	{
		Log(2, "Score Json is invalid");
		return;
	}
	const FDateTime Now = FDateTime::UtcNow();
	// Identifier and position of each score still worth posting.
	auto Posts = std::make_shared<TArray<std::pair<FString, size_t>>>();
	TArray<FString> Ids;
	{
		std::lock_guard Guard(Lock);
		for (size_t Index = 0; Index < Count; ++Index)
		{
			const FString Identifier = m_gameCenterPrefix + TextOf((*Doc)["ids"][Index]);
			const int64 Score = IntegerOf((*Doc)["scores"][Index]);
			const auto Found = m_ownRecurringLeaderboardScores.find(Identifier);
			if (Found != m_ownRecurringLeaderboardScores.end())
			{
				// The cached pair is the end of an occurrence and the score posted to it. Before
				// that end, a score that is not higher is skipped; from then on the entry belongs
				// to a finished occurrence and is removed. With 900 cached, a new 300 is skipped
				// before the end and goes forward after it.
				if (Now < Found->second.first)
				{
					if (Found->second.second >= Score)
					{
						Log(0, FString::Printf("Not posting score to recurring leaderboard <%s> score <%d> cached <%d>",
						                       *Identifier, static_cast<int32>(Score),
						                       static_cast<int32>(Found->second.second)));
						continue;
					}
				}
				else
				{
					m_ownRecurringLeaderboardScores.erase(Found);
				}
			}
			Posts->emplace_back(Identifier, Index);
			Ids.push_back(Identifier);
		}
	}
	if (Posts->empty())
	{
		return;
	}
	const FGKLocalPlayer Player = Kit->GetLocalPlayer();
	Kit->LoadLeaderboards(
	    Ids,
	    [Weak = weak_from_this(), Doc, Posts, Player](const TArray<FGKLeaderboard>& Leaderboards,
	                                                   const FGameKitErrorRef& Error)
	    {
		    auto Helper = Weak.lock();
		    if (!Helper)
		    {
			    return;
		    }
		    if (Error)
		    {
			    Log(2, FString::Printf("Failed to load recurring lbs with error: %s", *Describe(Error)));
			    return;
		    }
		    for (const auto& [Identifier, Index] : *Posts)
		    {
			    const FGKLeaderboard* Occurrence = nullptr;
			    for (const FGKLeaderboard& Each : Leaderboards)
			    {
				    if (Each.BaseLeaderboardID.Equals(Identifier))
				    {
					    Occurrence = &Each;
					    break;
				    }
			    }
			    if (!Occurrence)
			    {
				    continue;
			    }
			    const FDateTime End = Occurrence->StartDate + Occurrence->Duration;
			    const int64 Score = IntegerOf((*Doc)["scores"][Index]);
			    const std::optional<FDateTime> Time = ParseUtcTimestamp(TextOf((*Doc)["timestamps"][Index]));
			    // A score whose time does not read cannot be placed in a window: it is skipped like one outside it.
			    // Either loses only its own score.
			    if (!Time)
			    {
				    Log(2, FString::Printf("Score time <%s> does not read, not posting to <%s>",
				                           *TextOf((*Doc)["timestamps"][Index]), *Identifier));
				    continue;
			    }
			    // Both ends belong to the window: for an occurrence starting at 10:00:00 and
			    // lasting one hour, a score timed 11:00:00 is accepted and one timed 11:00:01 is
			    // skipped.
			    if (*Time < Occurrence->StartDate || *Time > End)
			    {
				    Log(0, "Score is outside of recurrence window");
				    continue;
			    }
			    Log(0, "Submitting score");
			    // Base and End are copied into the completion because Occurrence points into the
			    // array lent to this callback. End is stored with the score so that a later report
			    // can tell when the cached entry has expired.
			    Helper->Kit->SubmitScoreToOccurrence(
			        *Occurrence, Score, 0, FGKPlayer{Player.GamePlayerID, Player.Alias},
			        [Weak = Helper->weak_from_this(), Base = Occurrence->BaseLeaderboardID, End,
			         Score](const FGameKitErrorRef& SubmitError)
			        {
				        auto Again = Weak.lock();
				        if (!Again)
				        {
					        return;
				        }
				        if (SubmitError)
				        {
					        Log(0, FString::Printf("Failed to submit score to %s, error: %s", *Base, *Describe(SubmitError)));
					        return;
				        }
				        Log(0, FString::Printf("Successfully submitted score to leaderboard <%s> score <%d>", *Base,
				                               static_cast<int32>(Score)));
				        std::lock_guard Guard(Again->Lock);
				        Again->m_ownRecurringLeaderboardScores[Base] = {End, Score};
			        });
		    }
	    });
}

// Sends kind 10 with the local player's entry first, when there is one, and then the entries in
// the order received. If the player has changed since the request, the failure answer goes out,
// because the friends' scores were fetched for someone else.
void GameKitHelper::SendEntries(const FString& ID, const FString& PlayerID, const std::optional<FGKEntry>& LocalEntry,
                                const TArray<FGKEntry>& Entries, const FGameKitErrorRef& Error)
{
	if (Error || !CurrentPlayerID().Equals(PlayerID))
	{
		Send(10, MakeGetLeaderboardEntriesReturn(false, "Leaderboard scores could not be obtained", ID, {}));
		return;
	}
	TArray<FString> Texts;
	auto Add = [&Texts](const FGKEntry& Entry)
	{
		Texts.push_back(MakeLeaderboardEntry(Entry.Player.GamePlayerID, Entry.Player.Alias,
		                                     static_cast<uint64>(Entry.Score), static_cast<uint64>(Entry.Rank),
		                                     Entry.Context));
	};
	if (LocalEntry)
	{
		Add(*LocalEntry);
	}
	{
		std::lock_guard Guard(Lock);
		for (const FGKEntry& Entry : Entries)
		{
			// Met here, so their photos can be loaded.
			m_GKplayers[Entry.Player.GamePlayerID] = Entry.Player;
		}
	}
	for (const FGKEntry& Entry : Entries)
	{
		Add(Entry);
	}
	Send(10, MakeGetLeaderboardEntriesReturn(true, "Leaderboard scores obtained", ID, Texts));
}

// Needs the leaderboard in the cache that LoadLeaderboards fills; one not found there is answered
// as a failure without asking GameKit. With leaderboard support disabled, no answer is sent at
// all.
void GameKitHelper::GetLeaderboard(const FString& LeaderboardID)
{
	if (!m_leaderboardSupportEnabled.load())
	{
		Log(0, "GetLeaderboard: Leaderboard support disabled");
		return;
	}
	const FString Full = m_gameCenterPrefix + LeaderboardID;
	const FString PlayerID = CurrentPlayerID();
	std::optional<FGKLeaderboard> Cached;
	{
		std::lock_guard Guard(Lock);
		const auto Found = m_leaderboards.find(Full);
		if (Found != m_leaderboards.end())
		{
			Cached = Found->second;
		}
	}
	const bool bModern = FPlatformOSVersion::IsAtLeast(14);
	// The answer carries the id the content asked by: the short one from iOS 14, the prefixed one before.
	const FString AnswerID = bModern ? LeaderboardID : Full;
	if (!Cached)
	{
		Send(10, MakeGetLeaderboardEntriesReturn(false, "Unknown leaderboard id", AnswerID, {}));
		return;
	}
	auto Weak = weak_from_this();
	if (bModern)
	{
		Kit->LoadEntries(*Cached, GKPlayerScope::FriendsOnly, GKTimeScope::AllTime, 1, 100,
		                 [Weak, AnswerID, PlayerID](const std::optional<FGKEntry>& Local, const TArray<FGKEntry>& Entries,
		                                            const FGameKitErrorRef& Error)
		                 {
			                 if (auto Helper = Weak.lock())
			                 {
				                 Helper->SendEntries(AnswerID, PlayerID, Local, Entries, Error);
			                 }
		                 });
	}
	else
	{
		Kit->LoadScores(Full, GKPlayerScope::FriendsOnly, GKTimeScope::AllTime, 1, 100,
		                [Weak, AnswerID, PlayerID](const TArray<FGKEntry>& Scores, const std::optional<FGKEntry>&,
		                                           const FGameKitErrorRef& Error)
		                {
			                if (auto Helper = Weak.lock())
			                {
				                // The local entry this call also supplies is not passed on, so
				                // before iOS 14 the answer holds the score list alone.
				                Helper->SendEntries(AnswerID, PlayerID, std::nullopt, Scores, Error);
			                }
		                });
	}
}
