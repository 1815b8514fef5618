// Pause tokens, the component that hears its own creation, the build information and the winter level.

#include "ActorComponentEx.h"
#include "BuildInfoSettings.h"
#include "PauseTokens.h"
#include "WinterUtils.h"

#include "GameFramework/World.h"
#include "Misc/BuildConfiguration.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
	// Checks small engine-side types through subclasses that count how often a hook runs. The
	// pause tests release and destroy tokens in different orders and compare the active count with
	// the hooks. The component test runs a spawned actor through play, and the winter test feeds a
	// level back into one function until it reports no change. Tokens, controllers and the world
	// are destroyed by hand, and the order of those calls is part of what is tested.
	class UCountingController : public UPauseTokensController
	{
	public:
		void OnTokenCreated() override { ++Created; }
		void OnTokenDestroyed() override { ++Destroyed; }
		int32 Created = 0;
		int32 Destroyed = 0;
	};
}

TEST(PauseTokens, EachTokenCountsUpOnceAndDownOnceWhetherReleasedOrDestroyed)
{
	UCountingController* Controller = NewObject<UCountingController>();
	UPauseToken* A = Controller->IssueToken();
	UPauseToken* B = Controller->IssueToken();
	UPauseToken* C = Controller->IssueToken();
	EXPECT_EQ(Controller->GetActiveTokensCount(), 3);
	EXPECT_EQ(Controller->Created, 3);
	// Tokens are not the controller's: its holder decides how long one lives.
	EXPECT_NE(A->GetOuter(), Controller);

	A->Release();
	// A second release must change nothing: the count stays at 2 and OnTokenDestroyed has run
	// once.
	A->Release();
	EXPECT_EQ(Controller->GetActiveTokensCount(), 2);
	EXPECT_EQ(Controller->Destroyed, 1);

	// Dropped without a release: its destruction gives the pause back, exactly once, even after a release.
	DestroyObject(B);
	EXPECT_EQ(Controller->GetActiveTokensCount(), 1);
	DestroyObject(A);
	EXPECT_EQ(Controller->GetActiveTokensCount(), 1);
	EXPECT_EQ(Controller->Destroyed, 2);

	// With the controller gone, the last token's release and destruction reach nothing.
	DestroyObject(Controller);
	C->Release();
	DestroyObject(C);
}

TEST(PauseTokens, ATokenOfADestroyedControllerRaisesNothingOnTheNextOne)
{
	UCountingController* First = NewObject<UCountingController>();
	UPauseToken* Old = First->IssueToken();
	DestroyObject(First);
	// Made only after First is destroyed, so it may land at the same address. A token that
	// remembered just an address would then lower Second's count from 1 to 0 when Old is released.
	UCountingController* Second = NewObject<UCountingController>();
	UPauseToken* Fresh = Second->IssueToken();
	Old->Release();
	EXPECT_EQ(Second->GetActiveTokensCount(), 1);
	EXPECT_EQ(Second->Destroyed, 0);
	Fresh->Release();
	EXPECT_EQ(Second->GetActiveTokensCount(), 0);
	DestroyObject(Old);
	DestroyObject(Fresh);
	DestroyObject(Second);
}

namespace
{
	class UNotifiedComponent : public UActorComponentEx
	{
	public:
		void OnEditChangeProperty() override { ++Raised; }
		int32 Raised = 0;
	};

	class AHolder : public AActor
	{
	public:
		// Created in the constructor, so the component exists before SpawnActor returns, and its
		// event must still arrive exactly once.
		AHolder() { Early = CreateDefaultSubobject<UNotifiedComponent>(FName("Early")); }
		UNotifiedComponent* Early = nullptr;
	};
}

TEST(ActorComponentEx, RaisesItsEventOnceWhenAddedAndNeverAgain)
{
	UWorld* World = NewObject<UWorld>();
	AHolder* Holder = World->SpawnActor<AHolder>();
	EXPECT_EQ(Holder->Early->Raised, 1);
	World->BeginPlay();
	World->Tick(0.1f);
	EXPECT_EQ(Holder->Early->Raised, 1);
	// Added during play: raised when it is added.
	UNotifiedComponent* Late = Holder->CreateDefaultSubobject<UNotifiedComponent>(FName("Late"));
	EXPECT_EQ(Late->Raised, 1);
	World->EndPlay(EEndPlayReason::Quit);
	DestroyObject(World);
}

TEST(BuildInfoSettings, IsOneObjectWhoseConfigurationNameIsTheRunningBuilds)
{
	const UBuildInfoSettings* First = UBuildInfoSettings::GetBuildInfoSettings();
	// Written between the two calls to show that a configured text does not survive: the getter
	// must still answer with the running configuration.
	GetMutableDefault<UBuildInfoSettings>()->BuildConfig = "Configured";
	const UBuildInfoSettings* Second = UBuildInfoSettings::GetBuildInfoSettings();
	EXPECT_EQ(First, Second);
	// This test program's own configuration, as CMake named it, in the engine's words.
	const std::map<std::string, std::string> Expected = {
	    {"Debug", "Debug"}, {"RelWithDebInfo", "Development"}, {"Release", "Shipping"}, {"MinSizeRel", "Unknown"}};
	// at() throws for a name that is not in the table, so a new build type fails here until it
	// gets a row.
	EXPECT_EQ(Second->BuildConfig.ToStdString(), Expected.at(TREKWOOD_TEST_BUILD_CONFIG));
}

TEST(WinterLevel, ClimbsOneEntryPerCallInTheListsOwnOrder)
{
	struct FCase
	{
		const char* Name;
		TInsertionOrderedMap<float, FName> List;
		float Intensity;
		float Level;
		std::vector<std::pair<float, const char*>> Steps; // each call's level and row, until Changed is false
	};
	const float NaN = std::nanf("");
	// An entry qualifies when its threshold is above the current level and not above the
	// intensity. With 0.8 listed first and an intensity of 0.9, one call jumps from 0 to 0.8, and
	// 0.2 and 0.5 no longer lie above the level. Comparisons with NaN are false, so neither NaN
	// case moves.
	const FCase Cases[] = {
	    {"rising order", {{0.2f, FName("A")}, {0.5f, FName("B")}, {0.8f, FName("C")}}, 0.9f, 0.0f,
	     {{0.2f, "A"}, {0.5f, "B"}, {0.8f, "C"}}},
	    {"an intensity equal to a threshold reaches it", {{0.2f, FName("A")}, {0.5f, FName("B")}}, 0.5f, 0.2f,
	     {{0.5f, "B"}}},
	    {"a level equal to the current one never qualifies again", {{0.5f, FName("B")}}, 0.9f, 0.5f, {}},
	    {"a lower intensity changes nothing", {{0.2f, FName("A")}}, 0.1f, 0.3f, {}},
	    {"out of order: the first qualifying entry wins",
	     {{0.8f, FName("C")}, {0.2f, FName("A")}, {0.5f, FName("B")}}, 0.9f, 0.0f, {{0.8f, "C"}}},
	    {"a NaN intensity", {{0.2f, FName("A")}}, NaN, 0.0f, {}},
	    {"a NaN level", {{0.2f, FName("A")}}, 0.9f, NaN, {}},
	};
	for (const FCase& Case : Cases)
	{
		float Level = Case.Level;
		FName Row("Start");
		for (const auto& [ExpectedLevel, ExpectedRow] : Case.Steps)
		{
			// Starts as the opposite of the expected answer, so a call that leaves Changed
			// unwritten fails; the closing call starts from true for the same reason.
			bool Changed = false;
			UWinterUtils::UpdateWinterLevel(Case.List, Case.Intensity, Level, Row, Changed);
			EXPECT_TRUE(Changed) << Case.Name;
			EXPECT_EQ(Level, ExpectedLevel) << Case.Name;
			EXPECT_EQ(Row, FName(ExpectedRow)) << Case.Name;
		}
		const float Before = Level;
		bool Changed = true;
		UWinterUtils::UpdateWinterLevel(Case.List, Case.Intensity, Level, Row, Changed);
		EXPECT_FALSE(Changed) << Case.Name;
		// NaN is unequal to itself, so an untouched NaN level needs the isnan test.
		EXPECT_TRUE(Level == Before || (std::isnan(Level) && std::isnan(Before))) << Case.Name;
		EXPECT_EQ(Row, Case.Steps.empty() ? FName("Start") : FName(Case.Steps.back().second)) << Case.Name;
	}
}
