#pragma once

// What leaves the device at a sign-in: from the player's state and the four consent switches to the consent forwarded,
// to whom and with which tag, and whether the remote addresses or the global statistics are asked for. Plain data in,
// plain data out, so every gate can be checked by table.

#include "CoreMinimal.h"

enum class EUserSettingFlag : uint8
{
	NotSet = 0,
	TrueValue = 1,
	FalseValue = 2,
	NotLoggedIn = 3,
};

// A stored switch text as a flag. Only the values 0 to 3 are flags; any other number, or a text that is not a
// number, reads as NotSet (a stored "257" is no TrueValue).
EUserSettingFlag ParseUserSettingFlag(const FString& Text);

// Collection counts as on unless the player said no; posting only when the player said yes.
inline bool IsCollectionOn(EUserSettingFlag Flag) { return Flag != EUserSettingFlag::FalseValue; }
inline bool IsPostingOn(EUserSettingFlag Flag) { return Flag == EUserSettingFlag::TrueValue; }

struct FSignInFacts
{
	bool bHasGameCenter = true;
	bool bQualifies = false;      // logged in, a user id, not underage
	bool bUnderage = false;       // as Game Center said (true without Game Center)
	bool bLocalAnalytics = false; // "-LocalAnalytics=" true on a studio bundle
	// The switches, read only for a player who qualifies.
	EUserSettingFlag Enabled = EUserSettingFlag::NotSet;         // GameAnalyticsEnabled (16)
	EUserSettingFlag Posting = EUserSettingFlag::NotSet;         // GameAnalyticsPosting (17)
	EUserSettingFlag ContentPosting = EUserSettingFlag::NotSet;  // OnlineContentPostingConsent (22)
	EUserSettingFlag ContentDownload = EUserSettingFlag::NotSet; // OnlineContentDownloadConsent (21)
	bool bTesselAvailable = false; // the remote-service subsystem exists and the Info.plist switches it on
	bool bTesselRequested = false; // the address list was already asked for in this process
	bool bReplyPending = false;    // and neither its reply nor its failure has arrived yet
};

enum class EServiceActionKind : uint8
{
	ForwardAnalyticsConsent, // SetUserAnalyticsConsent(bEnabled, bPosting, bUnderaged)
	ForwardGameStatsConsent, // SetUserGameStatsConsent(bEnabled, bPosting, Tag)
	RequestAddresses,        // mark the process as asking, then InitializeAPI
	RequestGlobalStats,      // RequestGlobalStatsAsset
};

struct FServiceAction
{
	EServiceActionKind Kind;
	bool bEnabled = false;
	bool bPosting = false;
	bool bUnderaged = false;
	const char* Tag = "";

	FString Describe() const;
	bool operator==(const FServiceAction& Other) const;
};

// The sign-in handling of a logged-in player, in call order. Until the service's reply has arrived, posting is
// forwarded off on every pass (a first read of a switch replays the sign-in before the reply can have come).
TArray<FServiceAction> DecideSignIn(const FSignInFacts& Facts);

// The consent the remote service's reply forwards once it has answered (posting now from the switches); the
// game-statistics forward carries the tag "tes".
FServiceAction DecideReplyAnalyticsConsent(EUserSettingFlag Enabled, EUserSettingFlag Posting);
FServiceAction DecideReplyGameStatsConsent(EUserSettingFlag ContentPosting);
