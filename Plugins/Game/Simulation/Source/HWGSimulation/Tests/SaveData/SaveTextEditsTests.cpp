// The profile edits of a save text over the live-content fixture with a journey "S1", a contract "C1", a gallery
// item type "Frames" (10 tokens) with three items to buy and one given by default, an unlockable contract "U1"
// (20 tokens, a reward of 15) and the contract and star achievements.

#include "../LiveContent/LiveContentFixture.h"
#include "EngineTestSupport.h"
#include "Events/EventScriptFiles.h"
#include "GameDB/GameDB.h"
#include "SaveData/SaveSlotKeys.h"
#include "SaveData/SaveTextEdits.h"
#include "SaveData/WGLoadSave.h"
#include "SaveDataTestSupport.h"
#include "StoredRunSupport.h"
#include "Simulation/GameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{
	// The one "now" of these tests: it is the fixed clock's time and is also passed to reads and
	// edits, so results do not depend on the day they run.
	const FDateTime Now(2025, 6, 1, 12);

	// Builds a private database, event scripts and fixed clock for one test. Clock is declared
	// before Installed, which is built from it, so it also outlives it; keep that order.
	struct FEditWorld
	{
		FFixedDateTimeClock Clock{Now};
		FScopedDateTimeClock Installed{Clock};
		FGameDBTestDocument Document = MakeLiveContentFixture();
		GameDB Db;
		FEventDatabase Events;

		FEditWorld()
		{
			// The rows are added and changed in Document first, because Db takes its content from
			// there in Load below.
			CopyRow(Document, "Scenarios", "S1");
			CopyRow(Document, "Contracts", "C1");
			CopyRow(Document, "GalleryItemTypes", "Frames");
			Document.SetColumn("GalleryItemTypes", "Frames", "UnlockCost", "10");
			for (const char* Item : {"F0", "F1", "F2", "F3"})
			{
				CopyRow(Document, "GalleryItems", Item);
				Document.SetColumn("GalleryItems", Item, "Type", "\"Frames\"");
			}
			// F0 is thus owned without a purchase, which leaves F1, F2 and F3 as the items a draw
			// can give.
			Document.SetColumn("GalleryItems", "F0", "UnlockedByDefault", "1");
			CopyRow(Document, "UnlockableContracts", "U1");
			Document.SetColumn("UnlockableContracts", "U1", "GalleryTokensPrice", "20");
			Document.SetColumn("UnlockableContracts", "U1", "BountyGalleryTokensAwarded", "15");
			// The targets decide what completes: unlocking by name adds 100, enough for Small (50)
			// but not for Big (300), and one bought contract meets a target of 1 but is 1 of 3 for
			// the other.
			const std::pair<const char*, const char*> Achievements[] = {
				{"OneUnlockableContract", "1"}, {"AllUnlockableContracts", "3"},
				{"ThreeStarsForAnyUnlockableContract", "3"}, {"ThreeStarsForAllUnlockableContracts", "9"},
				{"Big", "300"}, {"Small", "50"}};
			for (const auto& [Name, Target] : Achievements)
			{
				CopyRow(Document, "GuidebookAchievements", Name);
				Document.SetColumn("GuidebookAchievements", Name, "Target", Target);
			}
			FGameDBLoadDiagnostics Diagnostics;
			// EXPECT is used here because the ASSERT macros return from the function and cannot
			// stand in a constructor or in a helper that returns a value.
			EXPECT_TRUE(Document.Load(Db, &Diagnostics)) << Diagnostics.Describe();
			FEventScriptLoadReport Report;
			// Must follow the load of Db, which the event scripts are loaded against.
			EXPECT_TRUE(LoadEventScripts(Events, Db, TREKWOOD_SOURCE_DIR "/Content", Report));
		}

		// Rows are looked up by name, so the tests keep working when the fixture's rows move.
		uint32 Achievement(const char* Name) const { return RowNamed(Db.GuidebookAchievements, Name); }
		uint32 Item(const char* Name) const { return RowNamed(Db.GalleryItems, Name); }
		uint32 Contract() const { return RowNamed(Db.UnlockableContracts, "U1"); }

		// Reads at the null slot with the profile-only flag, so no stored run is asked for. The
		// outcome still has a Run, in which the tests find achievements, unlocks, accessibility
		// options and community goal membership.
		FSaveReadOutcome Read(const FString& Text) const
		{
			return ReadSaveDataOutcome(Text, NullSlot(Db), Db, Events, Now, SaveReadProfileOnly | SaveReadKeepOtherRuns);
		}

		/** A fresh profile with Tokens tokens. */
		FString Fresh(uint32 Tokens) const
		{
			// An untouched run state is not stored as a run, so the text holds a profile and an
			// empty set of runs.
			FSimRunState Run(Db);
			FSavedProfile Profile;
			Profile.GalleryTokens = Tokens;
			FString Out;
			EXPECT_TRUE(WriteSaveDataJson(Db, Events, Run, Profile, FVisuals(), FString(), Out));
			return Out;
		}

		// Runs of different seeds all belong to S1 and share the slot key "S1" until a contract is
		// set on them.
		FGeneratedSave MakeRun(uint32 Seed) const
		{
			return MakeStoredRun(Db, Events, Seed, RowNamed(Db.Scenarios, "S1"));
		}

		// Others is raw JSON put beside the save's own run: one or more "key": value members
		// joined by commas, with no braces around them. This is how a test gets several runs into
		// one text.
		std::string Write(const FGeneratedSave& Save, const std::string& Others = {}) const
		{
			FString Out;
			EXPECT_TRUE(WriteSaveDataJson(Db, Events, *Save.Run, Save.Profile, Save.Visuals, FString(Others), Out));
			return Out.ToStdString();
		}
	};

	// Gives the member of one slot, key included, exactly as it stands in the text, and an empty
	// string if the slot is absent. Comparing two results therefore checks a run byte for byte.
	std::string RunMemberText(const std::string& Text, const std::string& Slot)
	{
		return StoredRunText(Text, Slot);
	}

	// Whole seconds since the start of 2020, the unit of contract start and end times and of the
	// team join date. Now gives 1978 days and 12 hours, 170942400. A time before 2020 would wrap,
	// since the result is unsigned.
	uint32 Seconds2020(FDateTime Time)
	{
		return uint32((Time - FDateTime(2020, 1, 1)).GetTicks() / ETimespan::TicksPerSecond);
	}

	/** Arguments that make every entry of the table change a fresh profile with 100 tokens. */
	FSaveEditArgs WritingArgs(const FEditWorld& World, const FSaveTextEdit& Edit)
	{
		FSaveEditArgs Args;
		Args.bFlag = true;
		Args.Amount = 1;
		Args.Time = Now;
		Args.Names = {FString("Small")};
		const std::string Function = Edit.Function;
		// The edit is recognised by its function name, and Row means something different for each
		// group: an item type, an item, a contract or a setting.
		if (Function.find("GalleryItem") != std::string::npos)
		{
			// Buying by type takes a row of GalleryItemTypes; the other item edits take an item.
			// F1 is used because F0 is owned already and could not be bought.
			Args.Row = Function == "BuyGalleryItemInSaveJson" ? RowNamed(World.Db.GalleryItemTypes, "Frames")
			                                                  : World.Item("F1");
		}
		else if (Function.find("Contract") != std::string::npos || Function.find("Bounty") != std::string::npos)
		{
			Args.Row = World.Contract();
		}
		else if (Function == "SetCommunityGoalConfigurationInSaveJson" || Function == "SetActiveVisualFilterInSaveJson")
		{
			Args.Row = 1;
		}
		// Two hours back, because a walk that began under a minute ago is not copied and the edit
		// would then change nothing.
		Args.Steps.StartDate = Now - FTimespan::FromHours(2);
		Args.Steps.TotalSteps = 40;
		Args.Viewed.IsRandomizePartyPopupShowed = true;
		Args.Unlocks.Wagons = {FWagon_ID(1)};
		Args.Text = FString("on");
		return Args;
	}
}

TEST(SaveTextEdits, AnEmptyTextBecomesACompleteSaveWithNoRuns)
{
	const FEditWorld World;
	// Any amount but 0 will do: a fresh profile has 0 tokens, and setting 0 counts as no change,
	// as the last check shows.
	const FString Text = SetGalleryTokensInSaveJson(FString(), World.Db, World.Events, 5);
	FSaveJsonDocument Document;
	ASSERT_TRUE(ParseSaveJson(Text.ToStdString(), Document));
	// Stops here if the member is missing, since the next lines index into it.
	ASSERT_TRUE(Document.HasMember("VovovIza"));
	EXPECT_TRUE(Document["VovovIza"].IsObject());
	EXPECT_EQ(Document["VovovIza"].MemberCount(), 0u);
	const FSaveReadOutcome Back = World.Read(Text);
	EXPECT_EQ(Back.Result, ELoadResult::OK);
	EXPECT_EQ(Back.Profile.GalleryTokens, 5u);
	// Nothing to change on an empty text leaves it empty.
	EXPECT_TRUE(SetGalleryTokensInSaveJson(FString(), World.Db, World.Events, 0).IsEmpty());
}

// Puts a plain run, a running contract's run and an expired contract's run into one text, then
// applies each edit that can write to that same text and compares the run members before and
// after.
TEST(SaveTextEdits, EveryWritingEditKeepsTheStoredRunsAndDropsAnExpiredContractRun)
{
	RegisterGeneratedEpitaphTables();
	const FEditWorld World;
	const GameDB& Db = World.Db;
	const FGeneratedSave Plain = World.MakeRun(41);
	FGeneratedSave Contract = World.MakeRun(42);
	// The contract's window, 2025 to 2030, contains Now, so this run has to survive the edits.
	Contract.Run->ContractConfig.ID = RowNamed(Db.Contracts, "C1");
	Contract.Run->ContractConfig.Start = Seconds2020(FDateTime(2025, 1, 1));
	Contract.Run->ContractConfig.End = Seconds2020(FDateTime(2030, 1, 1));
	const FGeneratedSave Expired = World.MakeRun(43);
	const std::string ContractSlot = FormRunSlotKey(Db, *Contract.Run);
	// Without the contract mark this run would share the key "S1" with the plain one, and the
	// checks below could not tell them apart.
	ASSERT_NE(ContractSlot.find("#N"), std::string::npos);
	// An older save's slot key that carries its end, past at the clock: "S1#C<end>/...".
	std::string ExpiredSlot = "S1#C";
	AppendBase85(Seconds2020(FDateTime(2024, 1, 1)), ExpiredSlot);
	// The '/' ends the coded time; a "#C" key without it is not taken to carry an end, and the run
	// would not count as expired.
	ExpiredSlot += "/C1";
	// The run has no contract set, so it is written under "S1" and its key is swapped afterwards.
	std::string ExpiredRun = RunMemberText(World.Write(Expired), "S1");
	// The member starts with its quoted key, so everything before the first ':' is that key. The
	// new one needs no escaping, as the base-85 alphabet has neither a quote nor a backslash.
	ExpiredRun.replace(0, ExpiredRun.find(':'), "\"" + ExpiredSlot + "\"");

	FGeneratedSave Profile; // a fresh profile and no run of its own
	Profile.Run = std::make_unique<FSimRunState>(Db);
	Profile.Profile.GalleryTokens = 100;
	const std::string PlainRun = RunMemberText(World.Write(Plain), "S1");
	const std::string ContractRun = RunMemberText(World.Write(Contract), ContractSlot);
	// The profile's own run state adds no member, so the text holds just the three runs passed as
	// Others.
	const std::string Text = World.Write(Profile, PlainRun + ",\n" + ContractRun + ",\n" + ExpiredRun);
	// Makes sure the expired run is there to begin with; otherwise its absence after an edit would
	// prove nothing.
	ASSERT_FALSE(RunMemberText(Text, ExpiredSlot).empty());

	for (const FSaveTextEdit& Edit : SaveTextEditTable())
	{
		// Queries answer a question about the text and do not write one.
		if (Edit.Kind == ESaveEditKind::Query)
		{
			continue;
		}
		SCOPED_TRACE(Edit.Function);
		FSaveEditResults Results;
		// Refused is neither of the outcomes expected below, so an edit that never sets it fails.
		ESaveEditOutcome Outcome = ESaveEditOutcome::Refused;
		const FString Out =
		    RunSaveTextEdit(Edit, FString(Text), Db, World.Events, WritingArgs(World, Edit), Results, &Outcome);
		if (std::string(Edit.Function) == "AwardStepProgressInSaveJson" ||
		    std::string(Edit.Function) == "CompletePreviousCommunityGoalInSaveJson" ||
		    std::string(Edit.Function) == "RewardPlayerForUnlockableContractInSaveJson" ||
		    std::string(Edit.Function) == "MarkPurchasedContractAsSeenInSaveJson" ||
		    std::string(Edit.Function) == "ResetReachedBountyConditionsInSaveJson" ||
		    std::string(Edit.Function) == "ResetFailedBountyConditionsInSaveJson" ||
		    std::string(Edit.Function) == "MarkAchievementAsSeenInSaveJson" ||
		    std::string(Edit.Function) == "MarkGalleryItemAsSeenInSaveJson")
		{
			// Nothing of theirs in a fresh profile: no walk, payout, bought contract, condition or new item.
			EXPECT_EQ(Outcome, ESaveEditOutcome::Unchanged);
			// The text comes back to the byte, expired run included: that run is dropped when an
			// edit writes, not when it finds nothing to do.
			EXPECT_EQ(Out.ToStdString(), Text);
			continue;
		}
		// Every other edit in the table has to write, so a new table entry needs arguments in
		// WritingArgs that change something, or a place in the list above.
		ASSERT_EQ(Outcome, ESaveEditOutcome::Written);
		const std::string Edited = Out.ToStdString();
		// The stored runs are compared as text: an edit must carry them over untouched, not read
		// and write them anew.
		EXPECT_EQ(RunMemberText(Edited, "S1"), PlainRun);
		EXPECT_EQ(RunMemberText(Edited, ContractSlot), ContractRun);
		EXPECT_TRUE(RunMemberText(Edited, ExpiredSlot).empty());
		EXPECT_EQ(World.Read(Out).Result, ELoadResult::OK);
	}
}

TEST(SaveTextEdits, AnUnreadableTextComesBackFromEveryEditWithNoSuccess)
{
	const FEditWorld World;
	// Cut off after a key, so it is not valid JSON although it begins like a save.
	const FString Broken("{\"VersionSave\": 11, \"Profile\": ");
	for (const FSaveTextEdit& Edit : SaveTextEditTable())
	{
		SCOPED_TRACE(Edit.Function);
		FSaveEditResults Results;
		Results.bSuccessful = true; // a stale value of the caller's
		// Set to an outcome that neither kind of edit may report here, so that it must be
		// overwritten.
		ESaveEditOutcome Outcome = ESaveEditOutcome::Written;
		const FString Out =
		    RunSaveTextEdit(Edit, Broken, World.Db, World.Events, WritingArgs(World, Edit), Results, &Outcome);
		// A text that cannot be read is handed back as it came, never replaced by a new save that
		// would lose the player's data.
		EXPECT_EQ(Out.ToStdString(), Broken.ToStdString());
		EXPECT_FALSE(Results.bSuccessful);
		EXPECT_TRUE(Results.Events.GuidebookAchievementCompleted.empty());
		// The null achievement is handed back unread; every other edit refuses the text.
		EXPECT_EQ(Outcome, Edit.Skip != nullptr ? ESaveEditOutcome::Unchanged : ESaveEditOutcome::Refused);
	}
	// Marking the null achievement never reads the text.
	const uint32 Null = uint32(World.Db.GlobalNulls.GuidebookAchievement);
	EXPECT_EQ(MarkAchievementAsSeenInSaveJson(Broken, World.Db, World.Events, Null).ToStdString(),
	          Broken.ToStdString());
}

TEST(SaveTextEdits, AnArgumentTheDatabaseLacksIsRefusedAndTheTextHandedBack)
{
	const FEditWorld World;
	const GameDB& Db = World.Db;
	const FString Text = World.Fresh(100);
	const uint32 Contract = World.Contract();
	// Each: the edit and the one argument past what the database or the enumeration has.
	const struct
	{
		const char* Function;
		// A plain function pointer, to which lambdas convert only if they capture nothing; the
		// database is therefore passed in as a parameter.
		void (*Spoil)(FSaveEditArgs&, const GameDB&);
	} Cases[] = {
	    {"MarkGalleryItemAsSeenInSaveJson", [](FSaveEditArgs& A, const GameDB& D) { A.Row = uint32(D.GalleryItems.size()); }},
	    {"SetActiveVisualFilterInSaveJson", [](FSaveEditArgs& A, const GameDB&) { A.Row = UINT32_MAX; }},
	    {"SetGalleryTokensInSaveJson", [](FSaveEditArgs& A, const GameDB&) { A.Amount = int64(INT32_MAX) + 1; }},
	    {"SetMainMenuMusicInSaveJson", [](FSaveEditArgs& A, const GameDB&) { A.Amount = 255; }},
	    {"SetPlayerProgressMarkerInSaveJson", [](FSaveEditArgs& A, const GameDB&) { A.Row = 99; }},
	    {"SetAccessibilityOptionInSaveJson", [](FSaveEditArgs& A, const GameDB&) { A.Row = 99; }},
	    {"DebugUnlockItemsInSaveJson",
	     [](FSaveEditArgs& A, const GameDB& D) { A.Unlocks.Characters = {FCharacterClass_ID(int32(D.CharacterClasses.size()))}; }},
	    {"SetContentAsViewedInSaveJson", [](FSaveEditArgs& A, const GameDB&) { A.Viewed.Cryptids = {FCryptid_ID(-1)}; }},
	    {"BuyUnlockableContractInSaveJson",
	     [](FSaveEditArgs& A, const GameDB& D) { A.Row = uint32(D.UnlockableContracts.size()); }},
	    {"SetBountyConditionReachedInSaveJson", [](FSaveEditArgs& A, const GameDB&) { A.Set = 99; A.Condition = 99; }},
	    {"IsBountyConditionFailedInSaveJson",
	     [](FSaveEditArgs& A, const GameDB& D) { A.Condition = uint32(D.ContractBountyConditions.size()); }},
	    {"SetCommunityGoalTeamInSaveJson", [](FSaveEditArgs& A, const GameDB&) { A.Row = 7; }},
	    {"SetCommunityGoalConfigurationInSaveJson",
	     [](FSaveEditArgs& A, const GameDB& D) { A.Row = uint32(D.CommunityChallengePeriodSettings.size()); }},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Function);
		// The name must be in the table, since the result is dereferenced without a check.
		const FSaveTextEdit& Edit = *FindSaveTextEdit(Case.Function);
		FSaveEditArgs Args;
		// Row and Time start out good, and Spoil then sets the argument under test. A row equal to
		// a table's size is the first one past its end.
		Args.Row = Contract;
		Args.Time = Now;
		Case.Spoil(Args, Db);
		// The argument check is asked directly first, so a failure further down points at how
		// RunSaveTextEdit uses it.
		ASSERT_FALSE(SaveEditArgsFault(Edit, Db, Args).empty());
		FSaveEditResults Results;
		Results.bSuccessful = true; // a stale value of the caller's
		ESaveEditOutcome Outcome = ESaveEditOutcome::Written;
		// Has to exist before the edit runs in order to catch its message.
		const FScopedLogCapture Log;
		EXPECT_EQ(RunSaveTextEdit(Edit, Text, Db, World.Events, Args, Results, &Outcome).ToStdString(),
		          Text.ToStdString());
		EXPECT_EQ(Outcome, ESaveEditOutcome::OutOfRange);
		EXPECT_FALSE(Results.bSuccessful);
		// One message that names the function: the refusal is neither silent nor logged twice.
		EXPECT_EQ(Log.CountContaining(Case.Function), 1);
	}
	// The game's calls hand back the text and no success.
	bool bSuccessful = true;
	EXPECT_EQ(SetBountyConditionReachedInSaveJson(Text, Db, World.Events, 0, 99, 99, bSuccessful).ToStdString(),
	          Text.ToStdString());
	EXPECT_FALSE(bSuccessful);
	EXPECT_EQ(SetMainMenuMusicInSaveJson(Text, Db, World.Events, 255).ToStdString(), Text.ToStdString());
	// A query has no text or success flag to return, so an argument out of range reads as false.
	EXPECT_FALSE(IsBountyConditionReachedInSaveJson(Text, Db, World.Events, Contract, 99, 0));
}

TEST(SaveTextEdits, GalleryPurchasesPayExactlyAndOwnOnce)
{
	const FEditWorld World;
	const GameDB& Db = World.Db;
	const uint32 Frames = RowNamed(Db.GalleryItemTypes, "Frames");
	struct FCase
	{
		const char* Name;
		uint32 Tokens;
		bool bSpecific;
		const char* Item; // the specific purchase's item
		bool bBought;
	};
	// An item costs 10 tokens, so 10 and 9 test both sides of the price. F0 is refused in spite of
	// 100 tokens because it is already owned.
	const FCase Cases[] = {
		{"exactly the price", 10, false, "", true},
		{"one token short", 9, false, "", false},
		{"a specific item", 10, true, "F2", true},
		{"an item given by default", 100, true, "F0", false},
		{"a specific item short", 9, true, "F2", false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FString Text = World.Fresh(Case.Tokens);
		bool bSuccessful = false;
		FGalleryItem_ID Received;
		FGuidebookAchievementEvents Events;
		// The purchase by type draws an item with the seed 7 and reports it in Received; the
		// specific purchase has no draw and no such result.
		const FString Out = Case.bSpecific
		                        ? BuySpecificGalleryItemInSaveJson(Text, Db, World.Events, World.Item(Case.Item),
		                                                           bSuccessful, Events)
		                        : BuyGalleryItemInSaveJson(Text, Db, World.Events, Frames, 7, bSuccessful, Received,
		                                                   Events);
		EXPECT_EQ(bSuccessful, Case.bBought);
		if (!Case.bBought)
		{
			// A refused purchase must not rewrite the save, not even to an equivalent text.
			EXPECT_EQ(Out.ToStdString(), Text.ToStdString());
			continue;
		}
		const FSaveReadOutcome Back = World.Read(Out);
		EXPECT_EQ(Back.Profile.GalleryTokens, Case.Tokens - 10);
		// One entry, the bought item: F0, given by default, is not stored in the profile's list.
		ASSERT_EQ(Back.Profile.GalleryItems.size(), 1u);
		EXPECT_EQ(Back.Profile.GalleryItems[0].State, EAchievementVisualState::New);
		if (Case.bSpecific)
		{
			// Owned now: a second purchase of it fails even with tokens enough.
			const FString Rich = SetGalleryTokensInSaveJson(Out, Db, World.Events, 50);
			// The returned text is not needed; the flag alone shows that 50 tokens do not buy the
			// same item twice.
			BuySpecificGalleryItemInSaveJson(Rich, Db, World.Events, World.Item(Case.Item), bSuccessful, Events);
			EXPECT_FALSE(bSuccessful);
		}
		else
		{
			EXPECT_EQ(Back.Profile.GalleryItems[0].ItemID, Received);
			// With 0 tokens left, the next purchase fails.
			BuyGalleryItemInSaveJson(Out, Db, World.Events, Frames, 7, bSuccessful, Received, Events);
			EXPECT_FALSE(bSuccessful);
		}
	}

	// The draw follows its seed: the same seed the same item, and the seeds reach every candidate but F0.
	std::set<int32> Drawn;
	// Each draw starts from a fresh profile with exactly one price, so earlier draws cannot narrow
	// the candidates.
	for (uint32 Seed = 0; Seed < 40; ++Seed)
	{
		bool bSuccessful = false;
		FGalleryItem_ID First;
		FGalleryItem_ID Again;
		FGuidebookAchievementEvents Events;
		BuyGalleryItemInSaveJson(World.Fresh(10), Db, World.Events, Frames, Seed, bSuccessful, First, Events);
		BuyGalleryItemInSaveJson(World.Fresh(10), Db, World.Events, Frames, Seed, bSuccessful, Again, Events);
		EXPECT_EQ(First, Again);
		Drawn.insert(First.GetIndex());
	}
	// Equality of the sets checks both directions: each free item turns up within 40 seeds, and F0
	// never does.
	EXPECT_EQ(Drawn, (std::set<int32>{int32(World.Item("F1")), int32(World.Item("F2")), int32(World.Item("F3"))}));

	// Every item of the type owned: nothing left to draw.
	FString Text = World.Fresh(100);
	// Three purchases cost 30 of the 100 tokens. The 70 left show that the next refusal comes from
	// having no item to draw, not from the price.
	for (const char* Item : {"F1", "F2", "F3"})
	{
		bool bSuccessful = false;
		FGuidebookAchievementEvents Events;
		Text = BuySpecificGalleryItemInSaveJson(Text, Db, World.Events, World.Item(Item), bSuccessful, Events);
		ASSERT_TRUE(bSuccessful) << Item;
	}
	// Starts true so that the refused purchase has to clear it.
	bool bSuccessful = true;
	FGalleryItem_ID Received;
	FGuidebookAchievementEvents Events;
	EXPECT_EQ(BuyGalleryItemInSaveJson(Text, Db, World.Events, Frames, 1, bSuccessful, Received, Events).ToStdString(),
	          Text.ToStdString());
	EXPECT_FALSE(bSuccessful);
}

TEST(SaveTextEdits, TokensSaturateAndNegativeAmountsAddNothing)
{
	struct FCase
	{
		uint32 Tokens;
		int64 Amount;
		uint32 Expected;
	};
	// The sum is capped, not wrapped: 4294967290 + 10 would be 4294967300 and becomes 4294967295,
	// as does 2^40. A negative amount leaves the tokens alone, so 10 and -5 stay 10.
	const FCase Cases[] = {
		{10, 5, 15}, {10, -5, 10}, {0, 0, 0}, {4294967290u, 10, 4294967295u}, {0, int64(1) << 40, 4294967295u},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(AddGalleryTokens(Case.Tokens, Case.Amount), Case.Expected) << Case.Tokens << " + " << Case.Amount;
	}
	const FEditWorld World;
	const FString Set = SetGalleryTokensInSaveJson(World.Fresh(3), World.Db, World.Events, -8);
	// Setting a negative amount stores 0, unlike adding one, which would have kept the 3.
	EXPECT_EQ(World.Read(Set).Profile.GalleryTokens, 0u);
}

TEST(SaveTextEdits, SettersWriteOnceAndThenFindNothingToChange)
{
	const FEditWorld World;
	const GameDB& Db = World.Db;
	const FEventDatabase& Events = World.Events;
	using FEdit = FString (*)(const FEditWorld&, const FString&);
	// Edit applies one setter to a text and Check looks for its effect in what is read back. Both
	// are function pointers, so the lambdas take the world or the outcome as a parameter.
	struct FCase
	{
		const char* Name;
		FEdit Edit;
		bool (*Check)(const FSaveReadOutcome&);
	};
	// Each edit must set something a fresh profile does not have yet, or the first application
	// would return the same text and fail.
	const FCase Cases[] = {
		{"wheelchair", [](const FEditWorld& W, const FString& T) { return SetIsWheelchairUserInSaveJson(T, W.Db, W.Events, true); },
		 [](const FSaveReadOutcome& R) { return R.Profile.StepTrackerData.IsWheelchairUser; }},
		{"music", [](const FEditWorld& W, const FString& T) { return SetMainMenuMusicInSaveJson(T, W.Db, W.Events, 4); },
		 [](const FSaveReadOutcome& R) { return R.Profile.MainMenuMusic == 4; }},
		{"units", [](const FEditWorld& W, const FString& T) { return SetDistanceDisplayUnitsInSaveJson(T, W.Db, W.Events, EDistanceUnits::Metric); },
		 [](const FSaveReadOutcome& R) { return R.Profile.StepTrackerData.DistanceUnits == EDistanceUnits::Metric; }},
		{"marker", [](const FEditWorld& W, const FString& T) { return SetPlayerProgressMarkerInSaveJson(T, W.Db, W.Events, EPlayerProgressMarkers::HowTo_Hunting, true); },
		 [](const FSaveReadOutcome& R) { return R.Profile.ProgressMarkers.count(uint32(EPlayerProgressMarkers::HowTo_Hunting)) == 1; }},
		{"accessibility", [](const FEditWorld& W, const FString& T) { return SetAccessibilityOptionInSaveJson(T, W.Db, W.Events, EAccessibilitySetting::DisableEventTimers, true, FString("2")); },
		 [](const FSaveReadOutcome& R) { return R.Run->AccessibilitySettings.at(uint32(EAccessibilitySetting::DisableEventTimers)) == "2"; }},
		{"unlocks", [](const FEditWorld& W, const FString& T) {
			 // One entry of each of two kinds, both looked up in the run afterwards, to show that
			 // the edit handles more than the first list it meets.
			 FUnlockableItemList List;
			 List.Wagons = {FWagon_ID(1)};
			 List.EpitaphGroups = {EEpitaphGroups::FrailMonument};
			 return DebugUnlockItemsInSaveJson(T, W.Db, W.Events, List); },
		 [](const FSaveReadOutcome& R) { return R.Run->WagonsUnlocked.count(1) == 1 && R.Run->EpitaphGroupsUnlocked.count(1) == 1; }},
		{"notification time", [](const FEditWorld& W, const FString& T) { return SetPostedNotificationTimeInSaveJson(T, W.Db, W.Events, nullptr, 5000, true); },
		 [](const FSaveReadOutcome& R) { return R.Profile.LastNotificationPostTime == 5000 && R.Profile.DisplayedOneOffNotifications.empty(); }},
		{"steps", [](const FEditWorld& W, const FString& T) {
			 FSaveEditArgs Args;
			 // Two minutes back is past the one-minute limit that the end of this test checks from
			 // the other side.
			 Args.Steps.StartDate = Now - FTimespan::FromMinutes(2);
			 Args.Steps.TotalSteps = 900;
			 Args.Steps.TotalDistance = 650.0f;
			 Args.Steps.MostRecentDataDate = Now;
			 FSaveEditResults Results;
			 return RunSaveTextEdit(*FindSaveTextEdit("update-step-tracking"), T, W.Db, W.Events, Args, Results); },
		 // (dates are kept as float seconds, so only to 16 s at this time)
		 [](const FSaveReadOutcome& R) { return R.Profile.StepTrackerData.TotalSteps == 900 && R.Profile.StepTrackerData.TotalDistance.Units == 650.0f; }},
	};
	const FString Fresh = World.Fresh(0);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FString Once = Case.Edit(World, Fresh);
		ASSERT_NE(Once.ToStdString(), Fresh.ToStdString());
		EXPECT_TRUE(Case.Check(World.Read(Once)));
		// The second application must return the same bytes, so a caller may repeat a setter
		// without altering the save.
		EXPECT_EQ(Case.Edit(World, Once).ToStdString(), Once.ToStdString());
	}
	// A walk that began under a minute ago is not copied; disabling an option that is off changes nothing.
	FSaveEditArgs Recent;
	// 30 seconds is under the limit, so the 5 steps are not taken over.
	Recent.Steps.StartDate = Now - FTimespan::FromSeconds(30);
	Recent.Steps.TotalSteps = 5;
	FSaveEditResults Results;
	EXPECT_EQ(RunSaveTextEdit(*FindSaveTextEdit("update-step-tracking"), Fresh, Db, Events, Recent, Results)
	              .ToStdString(),
	          Fresh.ToStdString());
	EXPECT_EQ(SetAccessibilityOptionInSaveJson(Fresh, Db, Events, EAccessibilitySetting::DisableEventTimers, false,
	                                           FString())
	              .ToStdString(),
	          Fresh.ToStdString());
}

TEST(SaveTextEdits, AchievementsUnlockedByNameAndSeen)
{
	const FEditWorld World;
	const GameDB& Db = World.Db;
	FGuidebookAchievementEvents Events;
	// "Nothing" names no achievement; it is passed over without stopping the two real names.
	const FString Text = UnlockAchievementsByNameInSaveJson(
	    World.Fresh(0), Db, World.Events, {FString("Small"), FString("Big"), FString("Nothing")}, Events);
	const FSaveReadOutcome Back = World.Read(Text);
	// Small (target 50) completes and stays new; Big (target 300) only moves to 100.
	ASSERT_EQ(Back.Run->Achievements.count(World.Achievement("Small")), 1u);
	// The value kept for a completed achievement is its "new" flag: true until it is marked as
	// seen, false afterwards. An achievement not completed has no entry.
	EXPECT_TRUE(Back.Run->Achievements.at(World.Achievement("Small")));
	EXPECT_EQ(Back.Run->Achievements.count(World.Achievement("Big")), 0u);
	EXPECT_EQ(Back.Run->AchievementProgress.at(World.Achievement("Big")), 100u);
	// Small first; the guidebook's share achievements may follow it; Big never.
	ASSERT_FALSE(Events.GuidebookAchievementCompleted.empty());
	// Only the first event is fixed, because the list may go on with share achievements.
	EXPECT_EQ(Events.GuidebookAchievementCompleted[0], FGuidebookAchievement_ID(int32(World.Achievement("Small"))));
	EXPECT_EQ(std::count(Events.GuidebookAchievementCompleted.begin(), Events.GuidebookAchievementCompleted.end(),
	                     FGuidebookAchievement_ID(int32(World.Achievement("Big")))),
	          0);

	const FString Seen = MarkAchievementAsSeenInSaveJson(Text, Db, World.Events, World.Achievement("Small"));
	EXPECT_FALSE(World.Read(Seen).Run->Achievements.at(World.Achievement("Small")));
	// Seen already still writes; an achievement not completed does not.
	EXPECT_EQ(MarkAchievementAsSeenInSaveJson(Seen, Db, World.Events, World.Achievement("Small")).ToStdString(),
	          Seen.ToStdString()); // written again, to the same text
	// Big has progress but no completed entry, so there is nothing to mark.
	EXPECT_EQ(MarkAchievementAsSeenInSaveJson(Seen, Db, World.Events, World.Achievement("Big")).ToStdString(),
	          Seen.ToStdString());
	// An empty set still rewrites the text and reports nothing.
	FGuidebookAchievementEvents None;
	// An empty text becomes a full save here even with no names, whereas setting 0 tokens on an
	// empty text leaves it empty.
	EXPECT_FALSE(UnlockAchievementsByNameInSaveJson(FString(), Db, World.Events, {}, None).IsEmpty());
	EXPECT_TRUE(None.GuidebookAchievementCompleted.empty());
}

TEST(SaveTextEdits, UnlockableContractsAreBoughtRewardedAndSeenOnce)
{
	const FEditWorld World;
	const GameDB& Db = World.Db;
	const FEventDatabase& Events = World.Events;
	const uint32 U1 = World.Contract();
	// Starts true, as the first call is one that must fail and clear it.
	bool bSuccessful = true;
	// Never bought: no reward.
	EXPECT_EQ(RewardPlayerForUnlockableContractInSaveJson(World.Fresh(20), Db, Events, U1, bSuccessful).ToStdString(),
	          World.Fresh(20).ToStdString());
	EXPECT_FALSE(bSuccessful);

	FGuidebookAchievementEvents Achieved;
	// 20 tokens are exactly the price, so the purchase leaves 0.
	const FString Bought = BuyUnlockableContractInSaveJson(World.Fresh(20), Db, Events, U1, bSuccessful, Achieved);
	ASSERT_TRUE(bSuccessful);
	FSaveReadOutcome Back = World.Read(Bought);
	EXPECT_EQ(Back.Profile.GalleryTokens, 0u);
	EXPECT_EQ(Back.Profile.UnlockableContracts, (TArray<FUnlockableContract_ID>{FUnlockableContract_ID(int32(U1))}));
	ASSERT_FALSE(Achieved.GuidebookAchievementCompleted.empty());
	EXPECT_EQ(Achieved.GuidebookAchievementCompleted[0],
	          FGuidebookAchievement_ID(int32(World.Achievement("OneUnlockableContract"))));
	// The purchase also counts towards the achievement for all contracts, which stands at 1 of 3
	// and does not complete.
	EXPECT_EQ(Back.Run->AchievementProgress.at(World.Achievement("AllUnlockableContracts")), 1u);

	// 40 tokens would pay for the contract twice over, so the refusal that follows is due to its
	// being owned.
	const FString Rich = SetGalleryTokensInSaveJson(Bought, Db, Events, 40);
	EXPECT_EQ(BuyUnlockableContractInSaveJson(Rich, Db, Events, U1, bSuccessful, Achieved).ToStdString(),
	          Rich.ToStdString());
	EXPECT_FALSE(bSuccessful);

	const FString Rewarded = RewardPlayerForUnlockableContractInSaveJson(Rich, Db, Events, U1, bSuccessful);
	EXPECT_TRUE(bSuccessful);
	// 40 tokens plus the bounty of 15 make 55.
	EXPECT_EQ(World.Read(Rewarded).Profile.GalleryTokens, 55u);
	// The reward is paid once; asking again returns the text as it was and reports no success.
	EXPECT_EQ(RewardPlayerForUnlockableContractInSaveJson(Rewarded, Db, Events, U1, bSuccessful).ToStdString(),
	          Rewarded.ToStdString());
	EXPECT_FALSE(bSuccessful);

	const FString Seen = MarkPurchasedContractAsSeenInSaveJson(Rewarded, Db, Events, U1, bSuccessful);
	EXPECT_TRUE(bSuccessful);
	// Only the first marking succeeds, since after it the contract is no longer new.
	MarkPurchasedContractAsSeenInSaveJson(Seen, Db, Events, U1, bSuccessful);
	EXPECT_FALSE(bSuccessful);
}

TEST(SaveTextEdits, BountyConditionsAreSetOnceAndResetBySet)
{
	const FEditWorld World;
	const GameDB& Db = World.Db;
	const FEventDatabase& Events = World.Events;
	const uint32 U1 = World.Contract();
	const uint32 SetA = RowNamed(Db.ContractBountyConditionSets, "A");
	const uint32 SetB = RowNamed(Db.ContractBountyConditionSets, "B");
	const uint32 C1 = RowNamed(Db.ContractBountyConditions, "A");
	const uint32 C2 = RowNamed(Db.ContractBountyConditions, "B");

	bool bSuccessful = false;
	FString Text = SetBountyConditionReachedInSaveJson(World.Fresh(0), Db, Events, U1, SetA, C1, bSuccessful);
	EXPECT_TRUE(bSuccessful);
	// A condition already recorded is not recorded twice: same text and no success.
	EXPECT_EQ(SetBountyConditionReachedInSaveJson(Text, Db, Events, U1, SetA, C1, bSuccessful).ToStdString(),
	          Text.ToStdString());
	EXPECT_FALSE(bSuccessful);
	// From here set A has both conditions reached, while set B has C1 reached and C2 failed. The
	// later checks rest on this mix.
	Text = SetBountyConditionReachedInSaveJson(Text, Db, Events, U1, SetA, C2, bSuccessful);
	Text = SetBountyConditionReachedInSaveJson(Text, Db, Events, U1, SetB, C1, bSuccessful);
	Text = SetBountyConditionFailedInSaveJson(Text, Db, Events, U1, SetB, C2, bSuccessful);
	EXPECT_TRUE(bSuccessful);
	EXPECT_TRUE(IsBountyConditionReachedInSaveJson(Text, Db, Events, U1, SetA, C2));
	EXPECT_TRUE(IsBountyConditionFailedInSaveJson(Text, Db, Events, U1, SetB, C2));
	// Reached and failed are kept apart, so a reached condition does not show up as failed.
	EXPECT_FALSE(IsBountyConditionFailedInSaveJson(Text, Db, Events, U1, SetA, C1));

	// Two sets with reached conditions: two stars, below the three of either achievement.
	FGuidebookAchievementEvents Stars;
	const FString Starred = ReceiveBountyConditionsAchievementsInSaveJson(Text, Db, Events, Stars);
	const FSaveReadOutcome Back = World.Read(Starred);
	// Stars count sets, not conditions: three conditions are reached, but they lie in two sets, so
	// both achievements stand at 2.
	EXPECT_EQ(Back.Run->AchievementProgress.at(World.Achievement("ThreeStarsForAnyUnlockableContract")), 2u);
	EXPECT_EQ(Back.Run->AchievementProgress.at(World.Achievement("ThreeStarsForAllUnlockableContracts")), 2u);
	EXPECT_TRUE(Stars.GuidebookAchievementCompleted.empty());
	// Every unlockable contract has its record now, bought or not.
	EXPECT_EQ(Back.Profile.UnlockableContractStats.size(), Db.UnlockableContracts.size());

	// A recorded condition clears its whole set; one never recorded changes nothing.
	const FString Reset = ResetReachedBountyConditionsInSaveJson(Text, Db, Events, U1, SetA, C1);
	// C1 was named, yet C2 is gone as well, because the reset takes the whole set.
	EXPECT_FALSE(IsBountyConditionReachedInSaveJson(Reset, Db, Events, U1, SetA, C2));
	EXPECT_TRUE(IsBountyConditionReachedInSaveJson(Reset, Db, Events, U1, SetB, C1));
	// C2 of set B was recorded as failed, never as reached, so the reset of reached conditions
	// finds nothing and leaves B's C1 in place.
	EXPECT_EQ(ResetReachedBountyConditionsInSaveJson(Reset, Db, Events, U1, SetB, C2).ToStdString(),
	          Reset.ToStdString());
	// The failed record outlived the reset of reached conditions above and is cleared by its own
	// reset.
	EXPECT_FALSE(IsBountyConditionFailedInSaveJson(ResetFailedBountyConditionsInSaveJson(Reset, Db, Events, U1, SetB, C2),
	                                               Db, Events, U1, SetB, C2));
}

TEST(SaveTextEdits, CommunityGoalMembershipAndConfiguration)
{
	const FEditWorld World;
	const GameDB& Db = World.Db;
	const FEventDatabase& Events = World.Events;
	// The last argument forces the change. A fresh profile is in no team, so it matters in the
	// later calls.
	const FString Joined =
	    SetCommunityGoalTeamInSaveJson(World.Fresh(0), Db, Events, EWeeklyCommunityGoalTeams::CentralRailroad, Now, true);
	FSaveReadOutcome Back = World.Read(Joined);
	EXPECT_EQ(Back.Run->CommunityGoalTeam, uint32(EWeeklyCommunityGoalTeams::CentralRailroad));
	EXPECT_EQ(Back.Run->CommunityGoalJoinDate, Seconds2020(Now));
	// In a team already and not forced: nothing changes.
	EXPECT_EQ(SetCommunityGoalTeamInSaveJson(Joined, Db, Events, EWeeklyCommunityGoalTeams::UnionRailroad, Now, false)
	              .ToStdString(),
	          Joined.ToStdString());
	// Leaving clears the membership and the join date.
	Back = World.Read(SetCommunityGoalTeamInSaveJson(Joined, Db, Events, EWeeklyCommunityGoalTeams::None, Now, true));
	// Team and date go back to 0 together, so no join date is left behind without a team.
	EXPECT_EQ(Back.Run->CommunityGoalTeam, 0u);
	EXPECT_EQ(Back.Run->CommunityGoalJoinDate, 0u);

	// The configuration in force changes nothing; another one resets the membership.
	const uint32 Current = World.Read(Joined).Run->CommunityGoalConfiguration;
	EXPECT_EQ(SetCommunityGoalConfigurationInSaveJson(Joined, Db, Events, Current).ToStdString(), Joined.ToStdString());
	// Current + 1 must be a row the database has; an unknown one would be refused with the text
	// unchanged.
	Back = World.Read(SetCommunityGoalConfigurationInSaveJson(Joined, Db, Events, Current + 1));
	EXPECT_EQ(Back.Run->CommunityGoalConfiguration, Current + 1);
	EXPECT_EQ(Back.Run->CommunityGoalTeam, 0u);
	EXPECT_EQ(Back.Run->CommunityGoalJoinDate, 0u);
}

// Removes one of two runs, then the sole run, then tries slots and texts that give nothing to
// remove, comparing the text each time.
TEST(SaveRunRemoval, TakesOneRunOutAndLeavesEverythingElse)
{
	RegisterGeneratedEpitaphTables();
	const FEditWorld World;
	const GameDB& Db = World.Db;
	const FGeneratedSave Plain = World.MakeRun(51);
	FGeneratedSave Contract = World.MakeRun(52);
	Contract.Run->ContractConfig.ID = RowNamed(Db.Contracts, "C1");
	Contract.Run->ContractConfig.Start = Seconds2020(FDateTime(2025, 1, 1));
	Contract.Run->ContractConfig.End = Seconds2020(FDateTime(2030, 1, 1));
	const std::string ContractSlot = FormRunSlotKey(Db, *Contract.Run);
	const std::string ContractRun = RunMemberText(World.Write(Contract), ContractSlot);
	// The plain run is the save's own and the contract run is added beside it, which gives one
	// text with two slots.
	const FString Both(World.Write(Plain, ContractRun));
	const FString OnlyPlain(World.Write(Plain));

	FString Out;
	ASSERT_EQ(RemoveRunFromSaveText(Both, "S1", Out), ESaveRunRemoval::Removed);
	EXPECT_TRUE(RunMemberText(Out.ToStdString(), "S1").empty());
	// The run that stays is compared as text, so removal may not reformat its neighbour.
	EXPECT_EQ(RunMemberText(Out.ToStdString(), ContractSlot), ContractRun);
	const FSaveReadOutcome Before = World.Read(Both);
	const FSaveReadOutcome After = World.Read(Out);
	EXPECT_EQ(After.Result, ELoadResult::OK);
	// XP and scenario statistics stand for the profile here: taking out a run does not take back
	// what it earned.
	EXPECT_EQ(After.Profile.XP, Before.Profile.XP);
	EXPECT_EQ(After.Profile.ScenarioStats, Before.Profile.ScenarioStats);

	// The only run gone: an empty object.
	ASSERT_EQ(RemoveRunFromSaveText(OnlyPlain, "S1", Out), ESaveRunRemoval::Removed);
	EXPECT_NE(Out.ToStdString().find("\"VovovIza\": {}"), std::string::npos);

	struct FCase
	{
		const char* Name;
		FString Text;
		const char* Slot;
		ESaveRunRemoval Removal;
	};
	// Slot keys are matched exactly, case included. A text that is not a JSON object, the empty
	// one among them, is told apart from a save that lacks the slot.
	const FCase Unchanged[] = {
		{"no such run", OnlyPlain, "S1#NC1/x", ESaveRunRemoval::NoSuchRun},
		{"a key differing in case", OnlyPlain, "s1", ESaveRunRemoval::NoSuchRun},
		{"no JSON", FString("VovovIza"), "S1", ESaveRunRemoval::Unreadable},
		{"an array", FString("[1]"), "S1", ESaveRunRemoval::Unreadable},
		{"empty", FString(), "S1", ESaveRunRemoval::Unreadable},
	};
	for (const FCase& Case : Unchanged)
	{
		SCOPED_TRACE(Case.Name);
		// Out still holds the result of the call before, so the next check also proves that a
		// failing call writes its own input there.
		EXPECT_EQ(RemoveRunFromSaveText(Case.Text, Case.Slot, Out), Case.Removal);
		EXPECT_EQ(Out.ToStdString(), Case.Text.ToStdString()); // never the empty text for a save
	}
	// Outside a game of the game's class the text stands.
	EXPECT_EQ(UWGLoadSave::ResetVovovIza(Both, FScenario_ID(0), nullptr).ToStdString(), Both.ToStdString());
	UWGSavedGameStats* Stats = nullptr;
	EXPECT_EQ(UWGLoadSave::GetSavedGameStats(FString(), Stats, nullptr), ELoadResult::Error_Corrupt);
	// A failed read leaves the caller's pointer null, so the result code has to be checked before
	// Stats is used.
	EXPECT_EQ(Stats, nullptr);
}

// Runs a made-up edit that fills its results and then cannot be written, and checks that neither
// the text nor those results reach the caller.
TEST(SaveTextEdits, AWriteThatFailsReportsNothingOfTheEdit)
{
	const FEditWorld World;
	// An edit whose records no longer write (one party member more than the visuals hold), after it has filled
	// every result an edit can give.
	const FSaveTextEdit Breaking{
	    "break", "BreakingEdit", "", "",
	    [](FSaveEditRecords& Records, const FSaveEditArgs&, FSaveEditResults& Results)
	    {
		    Results.bSuccessful = true;
		    Results.RecievedItem = FGalleryItem_ID(2);
		    Results.Events.GuidebookAchievementCompleted.push_back(FGuidebookAchievement_ID(1));
		    Results.Events.GuidebookAchievementProgressUpdated.push_back(FGuidebookAchievement_ID(1));
		    Results.Rewards.GalleryTokensRecieved = 15;
		    Results.Rewards.Wagons.push_back(FWagon_ID(1));
		    Results.AwardedTokens = 9;
		    Results.IsNewLocation = true;
		    // This change has to be lost with the failed write; the returned text is still the one
		    // with 5 tokens.
		    Records.Profile.GalleryTokens = 99;
		    // This is what makes the write fail: the run now has one character more than its
		    // visuals.
		    Records.Run->Characters.emplace_back();
		    // True reports a change, which makes RunSaveTextEdit go on to the write.
		    return true;
	    }};
	const FString Text = World.Fresh(5);
	FSaveEditResults Out;
	Out.bSuccessful = true; // as a caller's earlier call may have left it
	// Differs from the 2 set by the edit, so the check below can tell an untouched value from one
	// copied out.
	Out.RecievedItem = FGalleryItem_ID(7);
	ESaveEditOutcome Outcome = ESaveEditOutcome::Written;
	EXPECT_EQ(RunSaveTextEdit(Breaking, Text, World.Db, World.Events, FSaveEditArgs(), Out, &Outcome).ToStdString(),
	          Text.ToStdString());
	EXPECT_EQ(Outcome, ESaveEditOutcome::WriteFailed);
	EXPECT_FALSE(Out.bSuccessful);
	// The item keeps the caller's value on failure, while bSuccessful is cleared; a caller must
	// look at the flag before using the item.
	EXPECT_EQ(Out.RecievedItem, FGalleryItem_ID(7));
	// These were at their defaults before the call and must still be, although the edit filled
	// each of them.
	EXPECT_EQ(Out.Events, FGuidebookAchievementEvents());
	EXPECT_EQ(Out.Rewards, FCommunityGoalRewards());
	EXPECT_EQ(Out.AwardedTokens, 0);
	EXPECT_FALSE(Out.IsNewLocation);
}
