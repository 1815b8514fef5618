// The game instance's profile setters over a database with one unlockable contract "U1" whose first condition set
// "S2" holds conditions "K1" and "K2" and whose other two sets name "S3", which holds none; with a running game mode
// that records what reached it.

#include "../LiveContent/LiveContentFixture.h"
#include "GameFramework/World.h"
#include "GameInstance/GameInstanceTestSupport.h"
#include "GameInstance/ProfileEditsGameMode.h"
#include "GameInstance/WGGameInstance.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveReadOutcome.h"
#include "SaveData/SaveTextEdits.h"
#include "Simulation/SimRunState.h"

#include <gtest/gtest.h>

namespace
{
	// Runs the game instance's profile setters on save text and checks three things: the text
	// handed back, the success flag and the calls that leave the instance. Two recorders take
	// those calls, a game mode spawned in the world and an instance subclass that catches the
	// popup. FSetterWorld builds the database, instance, world and game mode in its constructor
	// and supplies the first save text. The setters take a text and return one, so each test feeds
	// a result into the next call to build up state.
	class FRecordingGameMode : public AGameModeBase, public IWGProfileEditsGameMode
	{
	public:
		bool MarkGalleryItemAsSeenInProfile(FGalleryItem_ID Item) override
		{
			Calls.push_back("seen " + std::to_string(Item.GetIndex()));
			return true;
		}
		void SetActiveVisualFilter(FGalleryItem_ID Filter) override
		{
			Calls.push_back("filter " + std::to_string(Filter.GetIndex()));
		}
		void SetAccessibilityOption(EAccessibilitySetting Setting, bool bEnabled, const FString& Value) override
		{
			// The setting is logged by its number and the value follows a space even when empty,
			// so switching off HighContrastMode reads "option 3 off " with a trailing space.
			Calls.push_back("option " + std::to_string(int(Setting)) + (bEnabled ? " on " : " off ") +
			                Value.ToStdString());
		}
		std::vector<std::string> Calls;
	};

	class FPopupInstance : public UWGGameInstance
	{
	public:
		void ShowConditionFailedPopup(FUnlockableContract_ID Contract, FContractBountyConditionSet_ID Set) override
		{
			// Stores the contract row and the set row instead of showing anything, so a test can
			// compare both which popup was raised and how many.
			Popups.emplace_back(Contract.GetIndex(), Set.GetIndex());
		}
		std::vector<std::pair<int32, int32>> Popups;
	};

	// Owns everything a test touches. Facts is installed by address, so this object has to stay in
	// place while the instance is in use; World and GameMode are plain pointers to objects made
	// through the engine calls.
	struct FSetterWorld
	{
		FFakeBundleFacts Facts;
		std::unique_ptr<FPopupInstance> Instance = std::make_unique<FPopupInstance>();
		UWorld* World = nullptr;
		FRecordingGameMode* GameMode = nullptr;
		uint32 U1 = 0;
		FContractBountyConditionSet_ID S2;
		FContractBountyConditionSet_ID S3;
		FContractBountyCondition_ID K1;
		FContractBountyCondition_ID K2;

		FSetterWorld()
		{
			// Cheats are refused in a distribution build, so the tests start outside one.
			Facts.Distribution = false;
			SetGameInstanceBundleFacts(&Facts);
			FGameDBTestDocument Document = MakeLiveContentFixture();
			CopyRow(Document, "ContractBountyConditionSets", "S2");
			CopyRow(Document, "ContractBountyConditionSets", "S3");
			for (const char* Condition : {"K1", "K2"})
			{
				CopyRow(Document, "ContractBountyConditions", Condition);
				// The column value is written as quoted text naming the set's row. Both conditions
				// go to S2, which leaves S3 empty.
				Document.SetColumn("ContractBountyConditions", Condition, "ConditionSet", "\"S2\"");
			}
			CopyRow(Document, "UnlockableContracts", "U1");
			Document.SetColumn("UnlockableContracts", "U1", "BountyCondition1", "\"S2\"");
			Document.SetColumn("UnlockableContracts", "U1", "BountyCondition2", "\"S3\"");
			Document.SetColumn("UnlockableContracts", "U1", "BountyCondition3", "\"S3\"");
			FGameDBLoadDiagnostics Diagnostics;
			EXPECT_TRUE(Document.Load(Instance->GameDB, &Diagnostics)) << Diagnostics.Describe();
			// The rows were loaded straight into GameDB, so the loaded flag is set by hand.
			Instance->bDatabaseLoaded = true;
			World = NewObject<UWorld>(Instance.get(), FName("SetterWorld"));
			// The link is made in both directions: calls given only a world find the instance, and
			// the instance finds the running game mode.
			World->SetGameInstance(Instance.get());
			Instance->SetWorld(World);
			GameMode = World->SpawnActor<FRecordingGameMode>();
			const GameDB& Db = Instance->GameDB;
			// Row numbers are known only after the load, so the names are turned into IDs here and
			// not earlier.
			U1 = RowNamed(Db.UnlockableContracts, "U1");
			S2 = FContractBountyConditionSet_ID(int32(RowNamed(Db.ContractBountyConditionSets, "S2")));
			S3 = FContractBountyConditionSet_ID(int32(RowNamed(Db.ContractBountyConditionSets, "S3")));
			K1 = FContractBountyCondition_ID(int32(RowNamed(Db.ContractBountyConditions, "K1")));
			K2 = FContractBountyCondition_ID(int32(RowNamed(Db.ContractBountyConditions, "K2")));
		}

		// Withdraws the pointer to Facts before the members are destroyed, so no later test reads
		// a dead object.
		~FSetterWorld() { SetGameInstanceBundleFacts(nullptr); }

		FUnlockableContract_ID Contract() const { return FUnlockableContract_ID(int32(U1)); }

		// Writes a save from a default run, profile and visuals. Two calls give the same text,
		// which the comparisons with Fresh() rely on.
		FString Fresh() const
		{
			FSimRunState Run(Instance->GameDB);
			FString Out;
			EXPECT_TRUE(WriteSaveDataJson(Instance->GameDB, Instance->EventDatabase, Run, FSavedProfile(), FVisuals(),
			                              FString(), Out));
			return Out;
		}
	};
}

TEST(ProfileSetters, ARefusedConditionHandsBackTheTextAndRaisesNoPopup)
{
	FSetterWorld W;
	UWGGameInstance& Instance = *W.Instance;
	bool bSuccessful = false;
	const FString Failed = Instance.SetBountyConditionFailed(W.Contract(), W.S2, W.K1, W.Fresh(), bSuccessful);
	EXPECT_TRUE(bSuccessful);
	EXPECT_EQ(W.Instance->Popups, (std::vector<std::pair<int32, int32>>{{int32(W.U1), W.S2.GetIndex()}}));
	// Failing K1 again on the text that already records it changes nothing: same text, flag false,
	// and still one popup.
	EXPECT_EQ(Instance.SetBountyConditionFailed(W.Contract(), W.S2, W.K1, Failed, bSuccessful).ToStdString(),
	          Failed.ToStdString());
	EXPECT_FALSE(bSuccessful);
	EXPECT_EQ(W.Instance->Popups.size(), 1u);

	FGuidebookAchievementEvents Events;
	// Starts from the text where K1 has failed: a recorded failure does not stop the condition
	// from being reached.
	const FString Reached = Instance.SetBountyConditionReached(W.Contract(), W.S2, W.K1, Failed, bSuccessful, Events);
	EXPECT_TRUE(bSuccessful);
	EXPECT_EQ(Instance.SetBountyConditionReached(W.Contract(), W.S2, W.K1, Reached, bSuccessful, Events).ToStdString(),
	          Reached.ToStdString());
	EXPECT_FALSE(bSuccessful);
}

TEST(ProfileSetters, ConditionSetsAndTheirReset)
{
	FSetterWorld W;
	UWGGameInstance& Instance = *W.Instance;
	EXPECT_EQ(Instance.GetContractBountyConditionIdList(W.S2), (TArray<FContractBountyCondition_ID>{W.K1, W.K2}));
	// One ID per bounty column, in column order, with the repeated S3 kept.
	EXPECT_EQ(UWGGameInstance::GetContractsConditionSetIDs(W.Contract(), W.World),
	          (TArray<FContractBountyConditionSet_ID>{W.S2, W.S3, W.S3}));
	// A set without conditions counts as reached and as failed, whatever the text.
	EXPECT_TRUE(Instance.IsReachedBountyConditionSet(W.Contract(), W.S3, FString("not a save")));

	bool bSuccessful = false;
	FGuidebookAchievementEvents Events;
	FString Partly = Instance.SetBountyConditionReached(W.Contract(), W.S2, W.K1, W.Fresh(), bSuccessful, Events);
	// Partly now holds K1 reached and K2 failed, so one of the two conditions is missing and S2 is
	// not reached.
	Partly = Instance.SetBountyConditionFailed(W.Contract(), W.S2, W.K2, Partly, bSuccessful);
	EXPECT_FALSE(Instance.IsReachedBountyConditionSet(W.Contract(), W.S2, Partly));
	// K2 is reached on top of its failure, so Whole carries both records for K2 and the reset
	// below can show that only the failure goes.
	const FString Whole = Instance.SetBountyConditionReached(W.Contract(), W.S2, W.K2, Partly, bSuccessful, Events);
	EXPECT_TRUE(Instance.IsReachedBountyConditionSet(W.Contract(), W.S2, Whole));

	// A partly reached set loses its conditions, a wholly reached one keeps them; failures go in both.
	const FString ResetPartly = Instance.ResetContractBountyConditions(W.Contract(), Partly, W.World);
	EXPECT_FALSE(Instance.IsReachedBountyCondition(W.Contract(), W.S2, W.K1, ResetPartly));
	EXPECT_FALSE(Instance.IsFailedBountyCondition(W.Contract(), W.S2, W.K2, ResetPartly));
	const FString ResetWhole = Instance.ResetContractBountyConditions(W.Contract(), Whole, W.World);
	EXPECT_TRUE(Instance.IsReachedBountyConditionSet(W.Contract(), W.S2, ResetWhole));
	EXPECT_FALSE(Instance.IsFailedBountyCondition(W.Contract(), W.S2, W.K2, ResetWhole));
}

TEST(ProfileSetters, TheRunningGameModeHearsFirstEvenWhenTheTextIsUnreadable)
{
	FSetterWorld W;
	UWGGameInstance& Instance = *W.Instance;
	const FString Broken("{");
	// An unreadable text comes back unchanged, yet the call is still logged by the game mode.
	EXPECT_EQ(Instance.MarkGalleryItemAsSeen(FGalleryItem_ID(1), Broken).ToStdString(), "{");
	EXPECT_EQ(Instance.SaveActiveVisualFilter(FGalleryItem_ID(1), Broken).ToStdString(), "{");
	Instance.EnableAccessibilityOption(EAccessibilitySetting::HighContrastMode, FString("x"), Broken);
	Instance.DisableAccessibilityOption(EAccessibilitySetting::HighContrastMode, Broken);
	EXPECT_EQ(W.GameMode->Calls,
	          (std::vector<std::string>{"seen 1", "filter 1", "option 3 on x", "option 3 off "}));

	// The cheat raises a negative amount to 0.
	const FString Rich = Instance.Cheat_SetGalleryTokens(30, W.Fresh());
	// Starts from the text with 30 tokens, so reading back 0 proves that the amount was
	// overwritten and not merely left at its default.
	const FString None = Instance.Cheat_SetGalleryTokens(-5, Rich);
	const FSaveReadOutcome Back =
	    ReadSaveDataOutcome(None, Instance.GameDB.Scenarios[uint32(Instance.GameDB.GlobalNulls.Scenario)].Name,
	                        Instance.GameDB, Instance.EventDatabase, FDateTime::UtcNow(), SaveReadProfileOnly);
	EXPECT_EQ(Back.Profile.GalleryTokens, 0u);
	EXPECT_NE(Rich.ToStdString(), W.Fresh().ToStdString());
	// A distribution build takes no cheat.
	W.Facts.Distribution = true;
	// The instance sees the changed flag through the installed pointer, and the refused cheat
	// returns its input.
	EXPECT_EQ(Instance.Cheat_SetGalleryTokens(30, W.Fresh()).ToStdString(), W.Fresh().ToStdString());
	// Must be switched back, or the cheat call below would be refused too.
	W.Facts.Distribution = false;

	// The gallery draw takes its seed from the instance's source: the same seed, the same purchase.
	W.Instance->ProfileRandom = FPlatformRandom(11);
	const FString Cash = Instance.Cheat_SetGalleryTokens(0, W.Fresh());
	bool bSuccessful = false;
	FGalleryItem_ID First;
	FGuidebookAchievementEvents Events;
	const FString A = Instance.BuyGalleryItem(FGalleryItemType_ID(0), Cash, bSuccessful, First, Events);
	// Draws move the source on, so it is put back to seed 11 before the second purchase, which
	// also starts from the same text.
	W.Instance->ProfileRandom = FPlatformRandom(11);
	FGalleryItem_ID Again;
	EXPECT_EQ(Instance.BuyGalleryItem(FGalleryItemType_ID(0), Cash, bSuccessful, Again, Events).ToStdString(),
	          A.ToStdString());
	EXPECT_EQ(First, Again);
}
