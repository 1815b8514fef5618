// Leaderboard identifiers and events, and the analytics calls the game instance passes on.

#include "GameInstanceTestSupport.h"

#include "GameFramework/EngineLoop.h"

#include <gtest/gtest.h>

namespace
{
	// Writes down the leaderboard calls in order, each with its identifier, so one comparison
	// shows which events were raised and what they carried.
	class ULeaderboardGameInstance : public UWGGameInstance
	{
	public:
		std::vector<std::string> Events;
		void ShowGameCenterLeaderboard(const FString& Id) override { Events.push_back("show " + Id.ToStdString()); }
		void GetGameCenterLeaderboardScores(const FString& Id) override
		{
			Events.push_back("scores " + Id.ToStdString());
		}
	};

	// Remembers the mode it was given and reports it as the environment name, so an override can
	// be read back through the game instance. Consent calls are kept as text: the first word
	// stands for collection, the second for posting, and a dash means refused.
	class FModeAnalytics : public FFakeAnalytics
	{
	public:
		std::string Mode = "Production";
		bool bFull = false;
		std::vector<std::string> Consents;
		FString GetAnalyticsEnvironmentName() override { return FString(Mode); }
		void SetAnalyticsModeDevelopment() override { Mode = "Development"; }
		void SetAnalyticsModeQA() override { Mode = "QA"; }
		void SetAnalyticsModeProduction() override { Mode = "Production"; }
		bool IsFullAnalyticsDataEnabled() override { return bFull; }
		void SetFullAnalyticsData(bool bEnabled) override { bFull = bEnabled; }
		void SetGameStatsUserConsent(bool bCollection, bool bPosting) override
		{
			Consents.push_back(std::string(bCollection ? "collect" : "-") + (bPosting ? " post" : " -"));
		}
	};
} // namespace

TEST(GameInstanceLeaderboards, IdentifiersAndTheEventsThatCarryThem)
{
	struct FCase
	{
		uint8 Value;
		const char* Id;
	};
	// The identifiers don't follow from the number: 20 gives lb.07 but 23 gives lb.16. The values
	// 0, 6, 10 and 32 have none and give an empty text.
	for (const FCase& Case : {FCase{0, ""}, FCase{1, "lb.01"}, FCase{6, ""}, FCase{10, ""}, FCase{16, "reclb.01"},
	                          FCase{20, "lb.07"}, FCase{23, "lb.16"}, FCase{31, "lb.24"}, FCase{32, ""}})
	{
		EXPECT_EQ(UWGGameInstance::GetLeaderboardIdentifier(static_cast<ELeaderboards>(Case.Value)), Case.Id)
		    << int(Case.Value);
	}
	FEngineLoop Game;
	FGameInstanceTestContent Content;
	auto* Instance = static_cast<ULeaderboardGameInstance*>(Game.Init(std::make_unique<ULeaderboardGameInstance>()));
	// The instance itself serves as the world object here, and the world does in the next call;
	// both must lead to the same instance.
	UWGGameInstance::ShowLeaderboard(static_cast<ELeaderboards>(20), Instance);
	// A table without an identifier still raises its event.
	UWGGameInstance::GetLeaderboardScores(static_cast<ELeaderboards>(7), Game.GetWorld());
	// Without a world object there is no instance to reach, so this leaves no entry in Events.
	UWGGameInstance::ShowLeaderboard(static_cast<ELeaderboards>(1), nullptr);
	// "scores " ends in a space because the identifier after it is empty.
	EXPECT_EQ(Instance->Events, (std::vector<std::string>{"show lb.07", "scores "}));
	Game.Exit();
}

TEST(GameInstanceAnalytics, ModesConsentAndWithoutAnyAnalytics)
{
	// With no analytics set, the session and the mode read "NONE", while the provider still has
	// its name.
	EXPECT_EQ(UWGGameInstance::GetAnalyticsSessionId(), "NONE");
	EXPECT_EQ(UWGGameInstance::GetCurrentAnalyticsMode(), "NONE");
	EXPECT_EQ(UWGGameInstance::GetAnalyticsProviderName(), "GameGlobalStats");
	EXPECT_FALSE(UWGGameInstance::IsGameStatsActivated());
	// Nothing is there to take the mode; the call only has to return.
	UWGGameInstance::OverrideAnalyticsMode("QA");

	FModeAnalytics Analytics;
	SetGameInstanceAnalytics(&Analytics);
	struct FCase
	{
		const char* Asked;
		const char* Mode;
	};
	// The cases run in order on one object, and a name that isn't recognised leaves the mode of
	// the case before. Letter case is ignored but the whole word is needed: "Prod" keeps QA, and
	// the empty text keeps Development.
	for (const FCase& Case : {FCase{"qa", "QA"}, FCase{"Prod", "QA"}, FCase{"production", "Production"},
	                          FCase{"DEVELOPMENT", "Development"}, FCase{"", "Development"}})
	{
		UWGGameInstance::OverrideAnalyticsMode(Case.Asked);
		EXPECT_EQ(UWGGameInstance::GetCurrentAnalyticsMode(), Case.Mode) << Case.Asked;
	}
	// Each toggle reads the current state and sets its opposite, so two of them lead from false
	// through true back to false.
	UWGGameInstance::ToggleFullAnalyticsData();
	EXPECT_TRUE(UWGGameInstance::IsConfiguredForFullAnalyticsData());
	UWGGameInstance::ToggleFullAnalyticsData();
	EXPECT_FALSE(UWGGameInstance::IsConfiguredForFullAnalyticsData());
	// An underage player's data is not collected; posting is passed on as asked.
	UWGGameInstance::SetGameStatsUserConsent(true, true, true);
	UWGGameInstance::SetGameStatsUserConsent(true, false, false);
	// The third argument marks the underage player. It turns the first call's collection off,
	// although collection was asked for, and leaves its posting on.
	EXPECT_EQ(Analytics.Consents, (std::vector<std::string>{"- post", "collect -"}));
	// Analytics lives on this test's stack, so the pointer must be cleared before it goes.
	SetGameInstanceAnalytics(nullptr);
}

TEST(GameInstanceAnalytics, ForcedConsentIsTheUnsuffixedDeviceSettings)
{
	FGameInstanceTestContent Content;
	UWGGameInstance::ForceEnableAnalyticsConsent();
	for (ESettingsKeys Key : {ESettingsKeys::GameAnalyticsEnabled, ESettingsKeys::GameAnalyticsPosting})
	{
		// The forced value is found only with the empty third argument. The same key asked for
		// with another one reads as empty, so both reads are needed to show where the value was
		// stored.
		EXPECT_EQ(UWGGameInstance::GetLocalDeviceSetting(ESettingsSections::General, Key, "", nullptr), "true");
		EXPECT_EQ(UWGGameInstance::GetLocalDeviceSetting(ESettingsSections::General, Key, "cA==", nullptr), "");
	}
}
