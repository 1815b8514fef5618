// Generated profiles and runs: write, read, write gives the same text, and Python's json finds the values written.

#include "GameDB/GameDB.h"
#include "SaveData/SaveGravestones.h"
#include "SaveData/SaveProfileSection.h"
#include "SaveData/SaveSlotKeys.h"
#include "SaveDataTestSupport.h"
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace
{
	/** What a read of the written profile must give back: all of it but the records left out for being all zero. */
	void ExpectSameProfile(const FGeneratedSave& Back, const FGeneratedSave& Save, uint32 Seed)
	{
		const FSavedProfile& A = Back.Profile;
		const FSavedProfile& B = Save.Profile;
		// Drops the rows equal to a default record, because the writer leaves those out. A saved
		// map with a zero row 2 and a played row 5 is expected back with row 5 alone. Only the
		// expected side is filtered, so a zero row that did come back would still fail the
		// comparison.
		const auto NonZero = [](const auto& Map, const auto& Zero)
		{
			// The parameter arrives as a const reference, so both are stripped to get a map that
			// can be filled; one lambda then serves both stat maps.
			std::remove_cvref_t<decltype(Map)> Out;
			for (const auto& [Key, Value] : Map)
			{
				if (!(Value == Zero))
				{
					Out.emplace(Key, Value);
				}
			}
			return Out;
		};
		EXPECT_EQ(A.ScenarioStats, NonZero(B.ScenarioStats, FScenarioStats())) << "seed " << Seed;
		EXPECT_EQ(A.ContractStats, NonZero(B.ContractStats, FPlayerScoreInfo())) << "seed " << Seed;
		EXPECT_EQ(A.AdditionalLeaderboardScores, B.AdditionalLeaderboardScores) << "seed " << Seed;
		// Pointers to members let one loop compare the plain uint32 counters. A counter added to
		// the profile is compared here only once it is listed.
		const uint32 FSavedProfile::*Counters[] = {
			&FSavedProfile::XP, &FSavedProfile::TotalScore, &FSavedProfile::TimePlayed, &FSavedProfile::ShortestRun,
			&FSavedProfile::LongestRun, &FSavedProfile::DeathCount, &FSavedProfile::DysenteryDeathCount,
			&FSavedProfile::MostRecentWeeklyChallengeTime, &FSavedProfile::ScenariosCompletedTotal,
			&FSavedProfile::FoodConsumed, &FSavedProfile::AnimalsCollected, &FSavedProfile::MoneySpent,
			&FSavedProfile::RouteChallengesCompleted, &FSavedProfile::VisualFilter,
			&FSavedProfile::CommunityGoalCentralWins, &FSavedProfile::CommunityGoalUnionWins,
			&FSavedProfile::GalleryTokens, &FSavedProfile::LastNotificationPostTime,
			&FSavedProfile::ContractRewardsHighWaterMark};
		for (const auto Counter : Counters)
		{
			EXPECT_EQ(A.*Counter, B.*Counter) << "seed " << Seed;
		}
		EXPECT_EQ(A.IsMainMenuMusicShuffled, B.IsMainMenuMusicShuffled) << "seed " << Seed;
		EXPECT_EQ(A.MainMenuMusic, B.MainMenuMusic) << "seed " << Seed;
		EXPECT_EQ(A.GalleryItems, B.GalleryItems) << "seed " << Seed;
		EXPECT_EQ(A.UnlockableContracts, B.UnlockableContracts) << "seed " << Seed;
		EXPECT_EQ(A.DisplayedOneOffNotifications, B.DisplayedOneOffNotifications) << "seed " << Seed;
		EXPECT_EQ(A.LeastDaysForEachLeg, B.LeastDaysForEachLeg) << "seed " << Seed;
		EXPECT_EQ(A.ProgressMarkers, B.ProgressMarkers) << "seed " << Seed;
		EXPECT_EQ(A.UnviewedContent, B.UnviewedContent) << "seed " << Seed;
		// Compared through its own == inside EXPECT_TRUE, so a failure shows the seed but not the
		// two values.
		EXPECT_TRUE(A.StepTrackerData == B.StepTrackerData) << "seed " << Seed;
		EXPECT_EQ(A.RecentOnlineGravestones, B.RecentOnlineGravestones) << "seed " << Seed;
		// The run state also carries what belongs to the player and outlives one run: unlocks,
		// achievements, totals and the community goal. The Profile section holds them, so they are
		// compared for saves without a run too, and both Run pointers must be set.
		const FSimRunSaveData& R = *Back.Run;
		const FSimRunSaveData& S = *Save.Run;
		EXPECT_EQ(R.AccessibilitySettings, S.AccessibilitySettings) << "seed " << Seed;
		const TSet<uint32> FSimRunSaveData::*Sets[] = {
			&FSimRunSaveData::ScenariosUnlocked,     &FSimRunSaveData::ItemsUnlocked,
			&FSimRunSaveData::CharacterClassesUnlocked, &FSimRunSaveData::WagonsUnlocked,
			&FSimRunSaveData::EpitaphGroupsUnlocked, &FSimRunSaveData::ScenarioTypesComplete,
			&FSimRunSaveData::CompletedWagons,       &FSimRunSaveData::ObtainedTraits};
		for (const auto Set : Sets)
		{
			EXPECT_EQ(R.*Set, S.*Set) << "seed " << Seed;
		}
		EXPECT_EQ(R.Achievements, S.Achievements) << "seed " << Seed;
		EXPECT_EQ(R.AchievementProgress, S.AchievementProgress) << "seed " << Seed;
		EXPECT_EQ(R.RewardedItems, S.RewardedItems) << "seed " << Seed;
		EXPECT_EQ(R.TotalAnimals, S.TotalAnimals) << "seed " << Seed;
		EXPECT_EQ(R.TotalFish, S.TotalFish) << "seed " << Seed;
		EXPECT_EQ(R.CryptidEncounters, S.CryptidEncounters) << "seed " << Seed;
		EXPECT_EQ(R.CommunityGoalConfiguration, S.CommunityGoalConfiguration) << "seed " << Seed;
		EXPECT_EQ(R.CommunityGoalTeam, S.CommunityGoalTeam) << "seed " << Seed;
		EXPECT_EQ(R.CommunityGoalJoinDate, S.CommunityGoalJoinDate) << "seed " << Seed;
		EXPECT_EQ(R.CommunityGoalContributions, S.CommunityGoalContributions) << "seed " << Seed;
		EXPECT_EQ(R.CommunityGoalGlobalContributions, S.CommunityGoalGlobalContributions) << "seed " << Seed;
		EXPECT_EQ(R.EventsCompleteCount, S.EventsCompleteCount) << "seed " << Seed;
		EXPECT_EQ(R.TotalMilesTraveled, S.TotalMilesTraveled) << "seed " << Seed;
	}

	/** Where a rewritten text leaves the text it was read from, with the lines around it. */
	std::string FirstDifference(const std::string& Text, const std::string& Rewritten)
	{
		// Stops at the first unequal byte, or at the shorter length when one text is the beginning
		// of the other.
		size_t At = 0;
		while (At < Text.size() && At < Rewritten.size() && Text[At] == Rewritten[At])
		{
			++At;
		}
		// Starts the excerpt up to 200 bytes before the difference, or at 0 when it lies nearer
		// the start: a difference at byte 350 shows bytes 150 to 449 of both texts. From is never
		// beyond either text's end, where substr would throw.
		const size_t From = At > 200 ? At - 200 : 0;
		return "differs at byte " + std::to_string(At) + ":\n" + Text.substr(From, 300) + "\n---\n" +
		       Rewritten.substr(From, 300);
	}

	/** Adds the names of the text's "Profile" members to Seen. */
	void NoteProfileKeys(const std::string& Text, std::set<std::string>& Seen)
	{
		// The ASSERT macros return from this helper alone, which is why it returns void and fills
		// Seen. After a failure the calling test goes on with the names gathered so far.
		FSaveJsonDocument Document;
		ASSERT_TRUE(ParseSaveJson(Text, Document));
		const FSaveJsonValue* Profile = FindSaveMember(Document, ESaveKey::Profile);
		ASSERT_NE(Profile, nullptr);
		for (auto It = Profile->MemberBegin(); It != Profile->MemberEnd(); ++It)
		{
			Seen.insert(It->name.GetString());
		}
	}
}

// Each seed is generated, written, read and written again, and the second text must equal the
// first byte for byte. Equal texts alone would not show a value that is wrong in both, so the
// fields are compared with the generated save as well, and Python checks the first text against
// facts collected without the reader.
TEST(SaveDataProperty, GeneratedSavesRoundTripAndReadInPython)
{
	const GameDB& Db = SampleSaveGameDB();
	// The generated epitaphs name these tables, so they are in place before a save is written or
	// read.
	RegisterGeneratedEpitaphTables();
	FTempDir Temp;
	std::set<std::string> KeysSeen;
	constexpr uint32 Count = 1000;
	for (uint32 Seed = 0; Seed < Count; ++Seed)
	{
		// Seeds divisible by 3 carry a run. The scale below uses the same remainder, so saves with
		// a run have scale 1 and profile-only saves have scale 2 or 3: seed 7 gives 7 % 3 = 1, so
		// no run and scale 2.
		const bool bWithRun = Seed % 3 == 0;
		const FGeneratedSave Save = GenerateSave(Db, Seed, 1 + Seed % 3, bWithRun);
		const std::string Text = WriteSave(Db, Save);
		// A run is read from the slot its own state names; a save without one is read through the
		// null scenario's slot with the profile-only flag. Both reads keep the text of the other
		// runs, which the second write needs to give the same text again.
		const std::string Slot = bWithRun ? FormRunSlotKey(Db, *Save.Run) : NullSlot(Db);
		FSaveReadBack Back = ReadSave(Db, Text, Slot, bWithRun ? SaveReadKeepOtherRuns : SaveReadProfileOnly | SaveReadKeepOtherRuns);
		// A recovered read fails as well, since only plain OK is accepted. The test has to stop
		// here, because the lines below dereference the run that was read.
		ASSERT_EQ(Back.Result, ELoadResult::OK) << "seed " << Seed << "\n" << Text << "\n"
		                                        << (Back.Diagnostics.Entries.empty() ? "" : Back.Diagnostics.Entries[0].Path);
		// The run is owned by a unique_ptr and moves into the new save, so Back.Run is null from
		// here on. Back.OtherRuns is untouched and still serves the write below.
		const FGeneratedSave Again{std::move(Back.Run), Back.Profile, Back.Visuals};
		const std::string Rewritten = WriteSave(Db, Again, Back.OtherRuns.ToStdString());
		if (Rewritten != Text)
		{
			// Reports the surroundings of the first difference, where EXPECT_EQ would print both
			// texts whole.
			FAIL() << "seed " << Seed << " " << FirstDifference(Text, Rewritten);
		}
		if (bWithRun)
		{
			EXPECT_EQ(Again.Run->ContractConfig, Save.Run->ContractConfig) << "seed " << Seed;
			EXPECT_EQ(Again.Run->OnlineGravestone, Save.Run->OnlineGravestone) << "seed " << Seed;
		}
		ExpectSameProfile(Again, Save, Seed);
		// One profile may leave keys out, so the names are gathered over all seeds and checked
		// after the loop.
		NoteProfileKeys(Text, KeysSeen);
		EXPECT_EQ(Again.Run->Gravestone, Save.Run->Gravestone) << "seed " << Seed;
		EXPECT_EQ(Again.Profile.GravestoneEpitaphs, Save.Profile.GravestoneEpitaphs) << "seed " << Seed;
		EXPECT_EQ(Again.Profile.CompletedContracts, Save.Profile.CompletedContracts) << "seed " << Seed;
		EXPECT_EQ(Again.Profile.UnlockableContractStats, Save.Profile.UnlockableContractStats) << "seed " << Seed;
		// The seed in the name pairs this text with the facts written below: save7.json belongs to
		// facts7.jsonl.
		WriteTextFile(Temp / FString::Printf("save%u.json", Seed).ToStdString().c_str(), Text);
		// The fuzz targets' seeds come from here: TREKWOOD_SAVE_SEEDS_OUT names the folder to refresh them in.
		if (const char* Seeds = std::getenv("TREKWOOD_SAVE_SEEDS_OUT"); Seeds != nullptr && Seed < 12)
		{
			const std::string Folder(Seeds);
			// One byte with the run's scenario row goes before the text, or 0 when there is no
			// run, so the JSON of such a seed file begins at its second byte.
			const char SlotByte = char(bWithRun ? Save.Run->Scenario : 0);
			WriteTextFile(FString(Folder + "/SaveDataFuzzerSeeds/save" + std::to_string(Seed) + ".json"),
			              std::string(1, SlotByte) + Text);
			// Writes at most two gravestones of a save. Gravestone and GravestoneEpitaphs are
			// parallel lists: the same index gives a stone and its epitaph, so the second must be
			// at least as long as the first.
			for (size_t Index = 0; Index < Save.Run->Gravestone.size() && Index < 2; ++Index)
			{
				WriteTextFile(FString(Folder + "/GravestoneDocumentFuzzerSeeds/grave" + std::to_string(Seed) + "_" +
				                      std::to_string(Index) + ".json"),
				              WriteOnlineGravestoneDocument(Db, EmptyEvents(), Save.Run->Gravestone[Index],
				                                            Save.Profile.GravestoneEpitaphs[Index])
				                  .ToStdString());
			}
		}
		// The facts come from the generated save and not from what was read back, so a value that
		// writer and reader lose together still shows.
		WriteTextFile(Temp / FString::Printf("facts%u.jsonl", Seed).ToStdString().c_str(),
		              SaveFactsToJsonLines(CollectSaveFacts(Db, Save)));
	}
	// Guards the generator's coverage: a section key that none of the profiles wrote fails here,
	// where the round trip alone would pass without having tried it.
	for (const ESaveKey Key : ProfileSectionKeys())
	{
		EXPECT_TRUE(KeysSeen.count(std::string(SaveKeyView(Key))) != 0) << "no generated profile holds " << SaveKeyView(Key);
	}
	const std::string Output =
		RunPython("import sys; sys.path.insert(0, '" TREKWOOD_SOURCE_DIR
	              "/Plugins/Game/Simulation/Source/HWGSimulation/Tests/SaveData')\n"
	              "import save_data_model\n"
	              "print('failures', save_data_model.check_texts('" +
	                  Temp.Path().ToStdString() + "', " + std::to_string(Count) + "))\n",
	              "/usr/bin/python3");
	// Compares the last 11 characters, the length of the expected line, so details printed before
	// it do no harm and appear in the message. Ten failures would end in "ailures 10" and not
	// match. Output shorter than that is taken from 0, as the unsigned subtraction would wrap.
	EXPECT_EQ(Output.substr(Output.size() >= 11 ? Output.size() - 11 : 0), "failures 0\n") << Output.substr(0, 4000);
}

namespace
{
	/** The run's own members, field by field: what the text carries comes back as it was. */
	void ExpectSameRun(const FGeneratedSave& Back, const FGeneratedSave& Save, uint32 Seed)
	{
		const FSimRunSaveData& R = *Back.Run;
		const FSimRunSaveData& S = *Save.Run;
// Needs only == of the member's type and adds the member's name to the message. It relies on the
// local names R, S and Seed, so it is undefined again after the list.
#define EXPECT_SAME(Field) EXPECT_TRUE(R.Field == S.Field) << "seed " << Seed << ": " #Field
		EXPECT_SAME(GameState);
		EXPECT_SAME(RunSeed);
		EXPECT_SAME(Random);
		EXPECT_SAME(StartTime);
		EXPECT_SAME(DateTime);
		EXPECT_SAME(WeeklyChallengeStartTime);
		EXPECT_SAME(Scenario);
		EXPECT_SAME(Status);
		EXPECT_SAME(CharactersUserLimit);
		EXPECT_SAME(Variables);
		EXPECT_SAME(ContractConfig);
		EXPECT_SAME(AchievementProgressThisRun);
		EXPECT_SAME(AchievementsCompletedThisRun);
		EXPECT_SAME(OnlineGravestone);
		EXPECT_SAME(MilesTraveled);
		EXPECT_SAME(RouteDecisionPartingOfRoads);
		EXPECT_SAME(RouteDecisionTwinIslandLookout);
		EXPECT_SAME(StartWagon);
		EXPECT_SAME(BreakdownCount);
		EXPECT_SAME(GravestonesConsumed);
		EXPECT_SAME(FishingOpportunities);
		EXPECT_SAME(EventsCompleteThisRun);
		EXPECT_SAME(SkillChecksSucceeded);
		EXPECT_SAME(TimesTalkedToNPC);
		EXPECT_SAME(Wagon);
		EXPECT_SAME(WagonWear);
		EXPECT_SAME(WagonGreaseDays);
		EXPECT_SAME(WagonDamage);
		EXPECT_SAME(OxenCount);
		EXPECT_SAME(OxenExhaustedCount);
		EXPECT_SAME(Characters);
#undef EXPECT_SAME
		// The visuals are kept beside the simulation state, so they need a comparison of their
		// own: score, epitaphs, run statistics and the characters' names and gravestone texts.
		const FVisuals& A = Back.Visuals;
		const FVisuals& B = Save.Visuals;
		EXPECT_EQ(A.ScenarioScore, B.ScenarioScore) << "seed " << Seed;
		EXPECT_EQ(A.OnlineGravestoneEpitaphs, B.OnlineGravestoneEpitaphs) << "seed " << Seed;
		const FCurrentRunStats& X = A.CurrentRunStats;
		const FCurrentRunStats& Y = B.CurrentRunStats;
		EXPECT_EQ(X.RecentEvents, Y.RecentEvents) << "seed " << Seed;
		EXPECT_EQ(X.HuntingStats.TimesRun, Y.HuntingStats.TimesRun) << "seed " << Seed;
		EXPECT_EQ(X.HuntingStats.PeltsCollected, Y.HuntingStats.PeltsCollected) << "seed " << Seed;
		EXPECT_EQ(X.HuntingStats.FoodCollected, Y.HuntingStats.FoodCollected) << "seed " << Seed;
		EXPECT_EQ(X.FishingStats.FoodCollected, Y.FishingStats.FoodCollected) << "seed " << Seed;
		EXPECT_EQ(X.CollectableAnimalStats.Spawned, Y.CollectableAnimalStats.Spawned) << "seed " << Seed;
		EXPECT_EQ(X.CollectableAnimalStats.Collected, Y.CollectableAnimalStats.Collected) << "seed " << Seed;
		// The loop indexes both lists by the length of the first, so unequal lengths must end the
		// helper here.
		ASSERT_EQ(A.Characters.size(), B.Characters.size()) << "seed " << Seed;
		for (size_t Index = 0; Index < A.Characters.size(); ++Index)
		{
			const FCharacterVisual& P = A.Characters[Index];
			const FCharacterVisual& Q = B.Characters[Index];
			// Names and gravestone texts are compared with case, so "Ann" coming back as "ANN"
			// fails.
			EXPECT_TRUE(P.Name.ToString().Equals(Q.Name.ToString(), ESearchCase::CaseSensitive)) << "seed " << Seed;
			EXPECT_EQ(P.SafeName, Q.SafeName) << "seed " << Seed;
			EXPECT_EQ(P.DeathStatChange, Q.DeathStatChange) << "seed " << Seed;
			EXPECT_EQ(P.bHasGravestonePredefinedID, Q.bHasGravestonePredefinedID) << "seed " << Seed;
			EXPECT_EQ(P.GravestonePredefinedID, Q.GravestonePredefinedID) << "seed " << Seed;
			EXPECT_TRUE(P.GravestoneHeading.Equals(Q.GravestoneHeading, ESearchCase::CaseSensitive)) << "seed " << Seed;
			EXPECT_TRUE(P.GravestonePhrase.Equals(Q.GravestonePhrase, ESearchCase::CaseSensitive)) << "seed " << Seed;
			EXPECT_TRUE(P.GravestoneAmendment.Equals(Q.GravestoneAmendment, ESearchCase::CaseSensitive)) << "seed " << Seed;
		}
	}
}

// Over a database whose weekly challenge has a schedule: runs in each saved state, weekly runs in the week of the
// read clock, and contract runs; each read into a fresh run state and written again.
TEST(SaveDataProperty, GeneratedRunsRoundTripFieldByField)
{
	const GameDB& Db = WeeklySaveDb();
	RegisterGeneratedEpitaphTables();
	FTempDir Temp;
	// These tallies record what the seeds really covered. Without them a generator that stopped
	// making weekly or contract runs would leave the round trip passing untested.
	std::set<uint32> States;
	uint32 Weekly = 0;
	uint32 Contract = 0;
	constexpr uint32 Count = 500;
	for (uint32 Seed = 0; Seed < Count; ++Seed)
	{
		// Seeds 5000 to 5499 lie apart from the 0 to 999 of the test above, and each save is asked
		// for with a run.
		const FGeneratedSave Save = GenerateSave(Db, 5000 + Seed, 1, true);
		const std::string Text = WriteSave(Db, Save);
		const std::string Slot = FormRunSlotKey(Db, *Save.Run);
		FSaveReadBack Back = ReadSave(Db, Text, Slot, SaveReadKeepOtherRuns);
		ASSERT_EQ(Back.Result, ELoadResult::OK)
		    << "seed " << Seed << " slot " << Slot << "\n"
		    << (Back.Diagnostics.Entries.empty() ? std::string() : Back.Diagnostics.Entries[0].Path + ": " +
		                                                               Back.Diagnostics.Entries[0].Why);
		const FGeneratedSave Again{std::move(Back.Run), Back.Profile, Back.Visuals};
		const std::string Rewritten = WriteSave(Db, Again, Back.OtherRuns.ToStdString());
		if (Rewritten != Text)
		{
			FAIL() << "seed " << Seed << " " << FirstDifference(Text, Rewritten);
		}
		// Equal texts would hide a member that the writer leaves out both times; comparing with
		// the generated run shows it.
		ExpectSameRun(Again, Save, Seed);
		States.insert(Save.Run->GameState);
		// A start time of 0 counts as no weekly challenge, and an End of 0 on the next line as no
		// contract.
		Weekly += Save.Run->WeeklyChallengeStartTime != 0 ? 1 : 0;
		Contract += Save.Run->ContractConfig.End != 0 ? 1 : 0;
		WriteTextFile(Temp / FString::Printf("run%u.json", Seed).ToStdString().c_str(), Text);
	}
	// The 500 runs must show exactly three distinct game states, so a fourth fails the test just
	// as a lost one does.
	EXPECT_EQ(States.size(), 3u);
	EXPECT_GT(Weekly, 20u);
	EXPECT_GT(Contract, 20u);
	// Python parses each file on its own and wants exactly one entry under the member it looks up.
	// A file that fails is printed with its number and counted, so one bad text does not hide the
	// later ones.
	const std::string Output = RunPython("import json, sys\nbad = 0\nfor i in range(" + std::to_string(Count) +
	                                         "):\n    try:\n        d = json.load(open('" + Temp.Path().ToStdString() +
	                                         "/run%d.json' % i, encoding='utf-8'))\n        assert len(d['VovovIza']) == 1\n"
	                                         "    except Exception as e:\n        bad += 1; print(i, e)\nprint('bad', bad)\n",
	                                     "/usr/bin/python3");
	// The last six characters hold the whole expected line; ten bad files would end in "ad 10" and
	// fail.
	EXPECT_EQ(Output.substr(Output.size() >= 6 ? Output.size() - 6 : 0), "bad 0\n") << Output.substr(0, 2000);
}
