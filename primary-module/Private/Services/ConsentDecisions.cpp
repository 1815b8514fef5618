/*
 * Decides which consent and request actions follow from a sign-in or from a reply of the remote
 * service, without carrying any of them out. The inputs are user setting flags and a struct of
 * facts, and the results are plain FServiceAction values that can be printed and compared. The
 * order of the list matters: holding consents come before the address request, and the stats
 * request before the final consents.
 */
#include "Services/ConsentDecisions.h"

#include <charconv>
#include <cstring>

EUserSettingFlag ParseUserSettingFlag(const FString& Text)
{
	// Parsed as the integer it starts with (as a C library parse would); values past the four flags used to wrap
	// into them through their low 8 bits, so a stored "257" read as TrueValue. Now they read as NotSet.
	const std::string_view View = Text.View();
	// Blanks and a plus sign are stepped over by hand, because std::from_chars accepts neither.
	size_t Start = 0;
	while (Start < View.size() && (View[Start] == ' ' || View[Start] == '\t'))
	{
		++Start;
	}
	int64 Value = 0;
	const char* First = View.data() + Start;
	if (Start < View.size() && View[Start] == '+')
	{
		++First;
	}
	// Text after the number is ignored: "2abc" gives 2, while "x", "-1" and "4" give NotSet.
	const auto [End, Error] = std::from_chars(First, View.data() + View.size(), Value);
	if (Error != std::errc() || End == First || Value < 0 || Value > 3)
	{
		return EUserSettingFlag::NotSet;
	}
	return static_cast<EUserSettingFlag>(Value);
}

FString FServiceAction::Describe() const
{
	const auto Word = [](bool b) { return b ? "1" : "0"; };
	switch (Kind)
	{
	case EServiceActionKind::ForwardAnalyticsConsent:
		return FString::Printf("analytics(%s,%s,%s)", Word(bEnabled), Word(bPosting), Word(bUnderaged));
	case EServiceActionKind::ForwardGameStatsConsent:
		return FString::Printf("gamestats(%s,%s,%s)", Word(bEnabled), Word(bPosting), Tag);
	case EServiceActionKind::RequestAddresses:
		return "addresses";
	case EServiceActionKind::RequestGlobalStats:
		return "globalstats";
	}
	return "?";
}

bool FServiceAction::operator==(const FServiceAction& Other) const
{
	// Tags are compared by their text, as equal literals need not share an address. Neither tag
	// may be null here.
	return Kind == Other.Kind && bEnabled == Other.bEnabled && bPosting == Other.bPosting &&
	       bUnderaged == Other.bUnderaged && std::strcmp(Tag, Other.Tag) == 0;
}

namespace
{
	FServiceAction Analytics(bool bEnabled, bool bPosting, bool bUnderaged)
	{
		return {EServiceActionKind::ForwardAnalyticsConsent, bEnabled, bPosting, bUnderaged, ""};
	}
	FServiceAction GameStats(bool bEnabled, bool bPosting, const char* Tag)
	{
		return {EServiceActionKind::ForwardGameStatsConsent, bEnabled, bPosting, false, Tag};
	}
} // namespace

// Ends in one of three ways: everything off, posting held back while the addresses are requested,
// or the final consents. With bLocalAnalytics set, no consent action is made, only requests.
TArray<FServiceAction> DecideSignIn(const FSignInFacts& Facts)
{
	TArray<FServiceAction> Actions;
	if (!Facts.bHasGameCenter || !Facts.bQualifies)
	{
		// Everything off for a player who does not qualify; an underage player is reported as such.
		if (!Facts.bLocalAnalytics)
		{
			// Without Game Center there is no age to go by, so the player is reported as underage.
			Actions.push_back(Analytics(false, false, Facts.bHasGameCenter ? Facts.bUnderage : true));
			Actions.push_back(GameStats(false, false, "login"));
		}
		return Actions;
	}
	const bool bDownload = Facts.ContentDownload == EUserSettingFlag::TrueValue;
	// The stats download needs the service even with local analytics; the posting settings count
	// only without it.
	bool bNeedsService = bDownload;
	if (!Facts.bLocalAnalytics)
	{
		bNeedsService = bNeedsService || Facts.ContentPosting == EUserSettingFlag::TrueValue ||
		                (IsCollectionOn(Facts.Enabled) && IsPostingOn(Facts.Posting));
	}
	// If the service is unavailable, the consents are still decided below, just without any
	// request.
	if (bNeedsService && Facts.bTesselAvailable)
	{
		if (!Facts.bTesselRequested)
		{
			// Posting stays off until the service has answered.
			if (!Facts.bLocalAnalytics)
			{
				Actions.push_back(Analytics(IsCollectionOn(Facts.Enabled), false, false));
				Actions.push_back(GameStats(IsCollectionOn(Facts.ContentPosting), false, "login"));
			}
			Actions.push_back({EServiceActionKind::RequestAddresses});
			// Leaves here so that the final consents do not follow at once and undo the withheld
			// posting.
			return Actions;
		}
		if (bDownload)
		{
			Actions.push_back({EServiceActionKind::RequestGlobalStats});
		}
	}
	if (!Facts.bLocalAnalytics)
	{
		// A pending reply holds back posting only; collection follows the settings.
		const bool bMayPost = !Facts.bReplyPending;
		Actions.push_back(Analytics(IsCollectionOn(Facts.Enabled), bMayPost && IsPostingOn(Facts.Posting), false));
		// Both flags come from the one content posting setting, whereas analytics has a setting
		// for each.
		Actions.push_back(GameStats(IsCollectionOn(Facts.ContentPosting), bMayPost && IsPostingOn(Facts.ContentPosting),
		                            "login"));
	}
	return Actions;
}

FServiceAction DecideReplyAnalyticsConsent(EUserSettingFlag Enabled, EUserSettingFlag Posting)
{
	return Analytics(IsCollectionOn(Enabled), IsPostingOn(Posting), false);
}

FServiceAction DecideReplyGameStatsConsent(EUserSettingFlag ContentPosting)
{
	// The tag differs from the "login" of a sign-in, so == tells the two apart even when the flags
	// match.
	return GameStats(IsCollectionOn(ContentPosting), IsPostingOn(ContentPosting), "tes");
}
