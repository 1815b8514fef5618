// The consent decisions as tables: stored texts to flags, and the sign-in facts to the calls in order.

#include "Services/ConsentDecisions.h"

#include <gtest/gtest.h>

// Checks pure decision functions, with no service running. One table turns stored texts into
// flags; the other turns a set of sign-in facts into a list of actions, written out as one line of
// text so that both the choice and the order of the calls are compared. The last checks cover the
// separate decisions taken when a reply arrives.
TEST(ConsentDecisions, StoredTextsReadAsFlags)
{
	// The range is checked on the whole number, before any narrowing: cut to one byte, 257 would
	// read as 1, 258 as 2 and -255 as 1. Leading blanks and trailing text are tolerated, while a
	// number too large for an integer gives NotSet.
	const std::pair<const char*, EUserSettingFlag> Cases[] = {
	    {"0", EUserSettingFlag::NotSet},      {"1", EUserSettingFlag::TrueValue},   {"2", EUserSettingFlag::FalseValue},
	    {"3", EUserSettingFlag::NotLoggedIn}, {"257", EUserSettingFlag::NotSet},    {"258", EUserSettingFlag::NotSet},
	    {"-255", EUserSettingFlag::NotSet},   {"4", EUserSettingFlag::NotSet},      {"", EUserSettingFlag::NotSet},
	    {"yes", EUserSettingFlag::NotSet},    {" 1", EUserSettingFlag::TrueValue},  {"1x", EUserSettingFlag::TrueValue},
	    {"99999999999999999999", EUserSettingFlag::NotSet},
	};
	for (const auto& [Text, Expected] : Cases)
	{
		EXPECT_EQ(ParseUserSettingFlag(Text), Expected) << Text;
	}
}

TEST(ConsentDecisions, SignInFactsGiveTheCallsInOrder)
{
	using F = EUserSettingFlag;
	struct FCase
	{
		const char* Name;
		FSignInFacts Facts;
		const char* Expected;
	};
	const auto Qualified = [](F E, F P, F C, F D, bool bLocal = false, bool bTessel = true, bool bAsked = false)
	{
		FSignInFacts Facts;
		Facts.bQualifies = true;
		Facts.Enabled = E, Facts.Posting = P, Facts.ContentPosting = C, Facts.ContentDownload = D;
		Facts.bLocalAnalytics = bLocal, Facts.bTesselAvailable = bTessel, Facts.bTesselRequested = bAsked;
		return Facts;
	};
	FSignInFacts Underage;
	Underage.bUnderage = true;
	FSignInFacts NoGameCenter;
	NoGameCenter.bHasGameCenter = false;
	FSignInFacts LocalUnderage = Underage;
	LocalUnderage.bLocalAnalytics = true;
	// Takes the facts by value, so the caller's set keeps its own bReplyPending.
	const auto Pending = [](FSignInFacts Facts)
	{
		Facts.bReplyPending = true;
		return Facts;
	};
	// In these rows the first analytics figure is 0 for qualified players only when Enabled is
	// FalseValue, so NotSet still collects; posting needs TrueValue. The gamestats figures follow
	// ContentPosting in the same way. Where "addresses" is asked for, posting stays 0 for now:
	// Enabled NotSet with Posting TrueValue gives analytics(1,0,0), and a pending reply holds it
	// at 0 too.
	const FCase Cases[] = {
	    {"underage", Underage, "analytics(0,0,1) gamestats(0,0,login)"},
	    {"no Game Center counts as underage", NoGameCenter, "analytics(0,0,1) gamestats(0,0,login)"},
	    {"local mode forwards nothing", LocalUnderage, ""},
	    {"all NotSet", Qualified(F::NotSet, F::NotSet, F::NotSet, F::NotSet), "analytics(1,0,0) gamestats(1,0,login)"},
	    {"all false", Qualified(F::FalseValue, F::FalseValue, F::FalseValue, F::FalseValue),
	     "analytics(0,0,0) gamestats(0,0,login)"},
	    {"analytics posting asks first", Qualified(F::NotSet, F::TrueValue, F::NotSet, F::NotSet),
	     "analytics(1,0,0) gamestats(1,0,login) addresses"},
	    {"posting without collection needs no service", Qualified(F::FalseValue, F::TrueValue, F::NotSet, F::NotSet),
	     "analytics(0,1,0) gamestats(1,0,login)"},
	    {"content posting asks first", Qualified(F::NotSet, F::NotSet, F::TrueValue, F::NotSet),
	     "analytics(1,0,0) gamestats(1,0,login) addresses"},
	    {"download asks in local mode too", Qualified(F::NotSet, F::NotSet, F::NotSet, F::TrueValue, true), "addresses"},
	    {"content posting in local mode needs nothing", Qualified(F::NotSet, F::NotSet, F::TrueValue, F::NotSet, true), ""},
	    {"asked before, download: the statistics, then full consent",
	     Qualified(F::TrueValue, F::TrueValue, F::TrueValue, F::TrueValue, false, true, true),
	     "globalstats analytics(1,1,0) gamestats(1,1,login)"},
	    {"asked before, no download", Qualified(F::TrueValue, F::TrueValue, F::TrueValue, F::NotSet, false, true, true),
	     "analytics(1,1,0) gamestats(1,1,login)"},
	    {"asked, reply still out: collection as the switches say, posting off",
	     Pending(Qualified(F::TrueValue, F::TrueValue, F::FalseValue, F::TrueValue, false, true, true)),
	     "globalstats analytics(1,0,0) gamestats(0,0,login)"},
	    {"asked, reply still out, posting without collection: off too",
	     Pending(Qualified(F::FalseValue, F::TrueValue, F::NotSet, F::NotSet, false, true, true)),
	     "analytics(0,0,0) gamestats(1,0,login)"},
	    {"no remote service: full consent at once",
	     Qualified(F::TrueValue, F::TrueValue, F::TrueValue, F::TrueValue, false, false),
	     "analytics(1,1,0) gamestats(1,1,login)"},
	};
	for (const FCase& Case : Cases)
	{
		FString Got;
		for (const FServiceAction& Action : DecideSignIn(Case.Facts))
		{
			// A space goes only between actions, so an empty list gives an empty text, which is
			// how the rows that expect no call are matched.
			Got += (Got.IsEmpty() ? "" : " ") + Action.Describe();
		}
		EXPECT_EQ(Got, FString(Case.Expected)) << Case.Name;
	}
	// Once the reply is in, posting is no longer held back, and an Enabled flag of NotSet still
	// counts as collecting.
	EXPECT_EQ(DecideReplyAnalyticsConsent(F::NotSet, F::TrueValue).Describe(), FString("analytics(1,1,0)"));
	EXPECT_EQ(DecideReplyGameStatsConsent(F::FalseValue).Describe(), FString("gamestats(0,0,tes)"));
}
