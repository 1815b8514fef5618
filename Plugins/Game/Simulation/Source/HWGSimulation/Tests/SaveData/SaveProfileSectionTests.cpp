// The "Profile" section: what a fresh profile writes, and what each damaged key costs, as patches on one valid
// profile read back with its result and the state of the key's field.

#include "EngineTestSupport.h"
#include "GameDB/GameDB.h"
#include "LiveContent/LiveContentTime.h"
#include "SaveData/SaveDataFields.h"
#include "SaveData/SaveProfileSection.h"
#include "SaveDataTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

namespace
{
	constexpr const char* GoldenPath =
	    TREKWOOD_SOURCE_DIR "/Plugins/Game/Simulation/Source/HWGSimulation/Tests/SaveData/Golden/FreshProfile.json";

	FGeneratedSave FreshSave(const GameDB& Db)
	{
		// A run state is made although there is no run to save: WriteSave dereferences it, and the
		// Profile section takes members such as the unlocks from it.
		FGeneratedSave Save;
		Save.Run = std::make_unique<FSimRunState>(Db);
		// The default filter is a row of the database, which a default-constructed profile cannot
		// know, so it is filled in here.
		Save.Profile.VisualFilter = uint32(Db.GlobalGalleryItems.DefaultVisualFilter);
		return Save;
	}

	/** The "Profile" members of a save text by name, printed. */
	std::map<std::string, std::string> ProfileMembers(const std::string& Text)
	{
		// Values are kept as printed JSON, so two members count as equal when they print alike. A
		// missing member has no entry, which keeps it apart from one that holds null. A text
		// without a Profile object gives an empty map.
		std::map<std::string, std::string> Members;
		FSaveJsonDocument Document;
		EXPECT_TRUE(ParseSaveJson(Text, Document)) << Text.substr(0, 400);
		const FSaveJsonValue* Profile = FindSaveMember(Document, ESaveKey::Profile);
		if (Profile != nullptr && Profile->IsObject())
		{
			for (auto It = Profile->MemberBegin(); It != Profile->MemberEnd(); ++It)
			{
				JsonValueToString(It->value, Members[It->name.GetString()]);
			}
		}
		return Members;
	}

	/** Text with the profile member Key set to Json (parsed), or removed when Json is empty. */
	std::string Patched(const std::string& Text, std::string_view Key, const std::string& Json)
	{
		FSaveJsonDocument Document;
		EXPECT_TRUE(ParseSaveJson(Text, Document));
		FSaveJsonValue& Profile = Document[SaveKey(ESaveKey::Profile).Text];
		// Borrows the characters of Key without copying them, which is enough for the lookup. The
		// name that is added below is copied into the document's allocator.
		const FSaveJsonValue Name(rapidjson::StringRef(Key.data(), rapidjson::SizeType(Key.size())));
		// The old member has to go first, because RapidJSON's AddMember does not look for an
		// existing name and would leave two. RemoveMember fills the gap with the last member and
		// the new one goes to the end, so a patched profile does not keep the writer's order.
		Profile.RemoveMember(Name);
		if (!Json.empty())
		{
			// Value is gone when this block ends, so what is inserted must live in Document's own
			// allocator.
			FSaveJsonDocument Value(&Document.GetAllocator());
			EXPECT_TRUE(ParseSaveJson(Json, Value)) << Json;
			Profile.AddMember(FSaveJsonValue(Key.data(), rapidjson::SizeType(Key.size()), Document.GetAllocator()),
			                  FSaveJsonValue(Value, Document.GetAllocator()), Document.GetAllocator());
		}
		std::string Out;
		EXPECT_TRUE(JsonValueToString(Document, Out));
		return Out;
	}

	/** A valid profile with every key away from its default: the first generated one that has them all. */
	struct FFullProfile
	{
		const GameDB& Db = SampleSaveGameDB();
		FGeneratedSave Save;
		std::string Text;
		// The printed members of the full profile and, below, of a fresh one: the two references
		// that StateAfter compares a read with.
		std::map<std::string, std::string> Members;
		std::map<std::string, std::string> Defaults;

		FFullProfile()
		{
			RegisterGeneratedEpitaphTables();
			// Keys that a fresh profile does not write have no entry here, so for them being
			// absent is the default state.
			Defaults = ProfileMembers(WriteSave(Db, FreshSave(Db)));
			// Tries seeds 0 to 49 with every key asked for and keeps the first profile that
			// passes. The search is needed because a value that happened to equal its default
			// would leave "original" and "default" impossible to tell apart.
			for (uint32 Seed = 0; Seed < 50; ++Seed)
			{
				Save = GenerateSave(Db, Seed, 1, false, true);
				Text = WriteSave(Db, Save);
				Members = ProfileMembers(Text);
				bool bAll = true;
				for (const ESaveKey Key : ProfileSectionKeys())
				{
					const auto It = Members.find(std::string(SaveKeyView(Key)));
					const auto Default = Defaults.find(std::string(SaveKeyView(Key)));
					// A key passes when it is written and a fresh profile either lacks it or
					// prints it differently. Presence alone would not do: TotalMilesTraveled is in
					// a fresh profile too.
					bAll &= It != Members.end() && (Default == Defaults.end() || Default->second != It->second);
				}
				if (bAll)
				{
					return;
				}
			}
			// A constructor has no result to return, so the failure is recorded and the profile of
			// seed 49, the last one tried, stays in place.
			ADD_FAILURE() << "no generated profile holds every key";
		}

		/** What the key's member says after a read of Text and a write of what was read. */
		enum class EState : uint8
		{
			Original,
			Default,
			Other,
		};
		// Judges a read by writing its result again and looking at the key's printed member, so
		// keys of every type are handled alike without naming their fields. An absent key gives an
		// empty optional, which equals an absent key in the references. The constructor's search
		// makes the original and the default differ, so the order of the two comparisons does not
		// matter.
		EState StateAfter(const FSaveReadBack& Back, std::string_view Key) const
		{
			FGeneratedSave Again;
			// Copies the run instead of moving it, because the callers ask about several keys of
			// the same read.
			Again.Run = std::make_unique<FSimRunState>(*Back.Run);
			Again.Profile = Back.Profile;
			Again.Visuals = Back.Visuals;
			const auto Rewritten = ProfileMembers(WriteSave(Db, Again));
			const auto Find = [Key](const std::map<std::string, std::string>& Map)
			{
				const auto It = Map.find(std::string(Key));
				return It == Map.end() ? std::optional<std::string>() : std::optional<std::string>(It->second);
			};
			const auto Now = Find(Rewritten);
			return Now == Find(Members) ? EState::Original : Now == Find(Defaults) ? EState::Default : EState::Other;
		}
	};

	const char* StateName(FFullProfile::EState State)
	{
		return State == FFullProfile::EState::Original  ? "original"
		       : State == FFullProfile::EState::Default ? "default"
		                                                : "other";
	}
} // namespace

// The text must equal the golden byte for byte, so a change in key order, number format or a
// default shows here. Reading that text back must then need no recovery.
TEST(SaveProfileSection, AFreshProfileWritesTheReviewedGolden)
{
	const GameDB& Db = SampleSaveGameDB();
	const std::string Text = WriteSave(Db, FreshSave(Db));
	EXPECT_EQ(Text, ReadTextFile(FString(GoldenPath)));
	const FSaveReadBack Back = ReadSave(Db, Text, NullSlot(Db), SaveReadProfileOnly);
	EXPECT_EQ(Back.Result, ELoadResult::OK);
	EXPECT_EQ(Back.Profile.VisualFilter, uint32(Db.GlobalGalleryItems.DefaultVisualFilter));
	// Told apart from our reader: Python's json reads the golden and finds the six members in their order.
	const std::string Output =
	    RunPython(std::string("import json\nprint(list(json.load(open('") + GoldenPath + "'))['Profile']))\n",
	              "/usr/bin/python3");
	// Python keeps the members in the order of the file and list gives their names alone, so this
	// pins the order as well as the set of names. These six are also the only keys that have an
	// entry in the defaults of FFullProfile.
	EXPECT_EQ(Output, "['VersionMin', 'UnviewedContent', 'CollectableAnimalRareSpawnChance', 'EventsCompleteCount', "
	                  "'TotalMilesTraveled', 'CommunityGoalConfiguration']\n");
}

// Each key of the full profile: a value of the wrong type, a name the database lacks, null and missing. The field's
// state is read off a write of what was read: the original member, the default's, or something else.
TEST(SaveProfileSection, EachDamagedKeyCostsItselfAlone)
{
	using EState = FFullProfile::EState;
	constexpr ELoadResult OK = ELoadResult::OK;
	constexpr ELoadResult Minor = ELoadResult::OK_Recover_Minor;
	constexpr ELoadResult Major = ELoadResult::OK_Recover_Major;
	constexpr EState Default = EState::Default;
	constexpr EState Original = EState::Original;
	constexpr EState Other = EState::Other;
	// What one kind of damage should cost: the grade of the whole read, and what became of the key
	// itself.
	struct FPatch
	{
		ELoadResult Result;
		EState State;
	};
	struct FCase
	{
		ESaveKey Key;
		// Well-formed JSON that is not what the key holds. It may have another type, or be a
		// number out of range: 4294967296 is one more than the largest uint32, and -1 is below the
		// smallest.
		const char* WrongType;
		FPatch Wrong;
		const char* Unknown; // nullptr: the key holds no names
		FPatch Unknowns;
		FPatch Null;
		// A row that ends at Null takes this: a missing key raises no flag and leaves the default.
		// Only the two contribution rows give an outcome of their own.
		FPatch Missing = {ELoadResult::OK, EState::Default};
	};
	// The same damage is graded by key: a negative XP is Major and a negative GalleryTokens Minor,
	// and null passes unflagged for some keys but not for others. Other stands only in the two
	// contribution rows. A fresh profile writes neither key, so Default would mean absent there;
	// Other says that the key is written again, with a value that is not the original.
	const FCase Cases[] = {
	    {ESaveKey::XP, "\"7\"", {Major, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::ScenarioStats, "[]", {Major, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::AdditionalLeaderboardScores,
	     "7",
	     {Major, Default},
	     R"({"Nope": {}})",
	     {Major, Default},
	     {OK, Default}},
	    {ESaveKey::TotalScore, "-1", {Major, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::TimePlayed, "5.0", {Major, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::ShortestRun, "true", {Major, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::LongestRun, "4294967296", {Major, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::DeathCount, "[]", {Major, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::DysenteryDeathCount, "{}", {Major, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::MostRecentWeeklyChallengeTime, "1e3", {Major, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::ScenariosCompletedTotal, "\"1\"", {Major, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::FoodConsumed, "-5", {Major, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::AnimalsCollected, "0.5", {Major, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::MoneySpent, "false", {Major, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::IsMainMenuMusicShuffled, "1", {Minor, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::MainMenuMusic, "13", {Minor, Default}, "\"Nope\"", {Minor, Default}, {OK, Default}},
	    {ESaveKey::VisualFilter, "[]", {Minor, Default}, "\"Nope\"", {Minor, Default}, {OK, Default}},
	    {ESaveKey::RouteChallengesCompleted, "\"x\"", {Major, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::DisplayedOneOffNotifications, "{}", {Major, Default}, "[\"Nope\"]", {Major, Default}, {OK, Default}},
	    {ESaveKey::LastNotificationPostTime, "-1", {Major, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::UnviewedContent,
	     "[]",
	     {Major, Default},
	     R"({"Cryptids": ["Nope"]})",
	     {Major, Default},
	     {OK, Default}},
	    {ESaveKey::StepTrackerData,
	     "7",
	     {Major, Default},
	     R"({"DistanceUnits": "Meters"})",
	     {Major, Default},
	     {OK, Default}},
	    {ESaveKey::AccessibilitySettings, "[]", {Minor, Default}, R"({"Nope": "1"})", {Minor, Default}, {OK, Default}},
	    // The unlock sets that the profile adds to the run state: a value that is no array is let be.
	    {ESaveKey::ScenariosUnlocked, "{}", {OK, Default}, "[\"Nope\"]", {Minor, Default}, {OK, Default}},
	    {ESaveKey::ItemsUnlocked, "{}", {OK, Default}, "[\"Nope\"]", {OK, Default}, {OK, Default}},
	    {ESaveKey::WagonsUnlocked, "7", {OK, Default}, "[\"Nope\"]", {OK, Default}, {OK, Default}},
	    {ESaveKey::EpitaphGroupsUnlocked, "7", {OK, Default}, "[\"Nope\"]", {OK, Default}, {OK, Default}},
	    {ESaveKey::CharacterClassesUnlocked, "7", {OK, Default}, "[\"Nope\"]", {OK, Default}, {OK, Default}},
	    {ESaveKey::ScenarioTypesComplete, "7", {OK, Default}, "[\"Nope\"]", {Minor, Default}, {OK, Default}},
	    {ESaveKey::AchievementProgress, "[]", {Major, Default}, R"({"Nope": 1})", {Major, Default}, {Major, Default}},
	    {ESaveKey::Achievements,
	     "[]",
	     {Major, Default},
	     R"({"Nope": {"IsNew": true}})",
	     {Major, Default},
	     {Major, Default}},
	    {ESaveKey::ObtainedTraits, "{}", {Major, Default}, "[\"Nope\"]", {Major, Default}, {Major, Default}},
	    {ESaveKey::CompletedWagons, "7", {OK, Default}, "[\"Nope\"]", {Minor, Default}, {OK, Default}},
	    {ESaveKey::CollectableAnimalRareSpawnChance, "1", {Major, Default}, nullptr, {}, {Major, Default}},
	    {ESaveKey::EventsCompleteCount, "-1", {Major, Default}, nullptr, {}, {Major, Default}},
	    {ESaveKey::TotalMilesTraveled, "1.5", {Major, Default}, nullptr, {}, {Major, Default}},
	    {ESaveKey::CommunityGoalCentralWins, "-1", {Minor, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::CommunityGoalUnionWins, "\"1\"", {Minor, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::GalleryTokens, "-3", {Minor, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::GalleryItems,
	     "{}",
	     {Minor, Default},
	     R"([{"ItemID": "Nope", "Seen": true}])",
	     {Minor, Default},
	     {Minor, Default}},
	    // Read twice: a second, only-when-present reading hands a null to its reader.
	    {ESaveKey::ContractStats, "[]", {Major, Default}, nullptr, {}, {Minor, Default}},
	    {ESaveKey::UnlockableContracts, "{}", {Minor, Default}, "[\"Nope\"]", {Minor, Default}, {Minor, Default}},
	    {ESaveKey::UnlockableContractStats, "[]", {Major, Default}, nullptr, {}, {Minor, Default}},
	    {ESaveKey::ContractRewardsHighWaterMark, "-1", {Minor, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::CompletedContracts, "{}", {Minor, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::Gravestone, "{}", {Minor, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::RecentOnlineGravestones, "{}", {Minor, Default}, nullptr, {}, {OK, Default}},
	    {ESaveKey::RewardedItems, "[]", {Minor, Default}, R"({"Nope": 1})", {Minor, Default}, {Minor, Default}},
	    {ESaveKey::TotalAnimals, "[]", {Minor, Default}, R"({"Nope": 1})", {Minor, Default}, {Minor, Default}},
	    {ESaveKey::TotalFish, "[]", {Minor, Default}, R"({"Nope": [1, 2]})", {Minor, Default}, {Minor, Default}},
	    {ESaveKey::CryptidEncounters, "[]", {Minor, Default}, R"({"Nope": 1})", {Minor, Default}, {Minor, Default}},
	    // The membership is read whole: any fault clears it back to the default configuration.
	    {ESaveKey::CommunityGoalConfiguration, "7", {Minor, Default}, "\"Nope\"", {Minor, Default}, {OK, Default}},
	    {ESaveKey::CommunityGoalTeam, "7", {Minor, Default}, "\"Nope\"", {Minor, Default}, {Minor, Default}},
	    {ESaveKey::CommunityGoalJoinDate, "-5", {Minor, Default}, nullptr, {}, {Minor, Default}},
	    {ESaveKey::CommunityGoalContributions, "\"1\"", {Minor, Default}, nullptr, {}, {OK, Other}, {OK, Other}},
	    {ESaveKey::CommunityGoalGlobalContributions, "1.0", {Minor, Default}, nullptr, {}, {OK, Other}, {OK, Other}},
	    {ESaveKey::LeastDaysForEachLeg, "[]", {OK, Default}, R"({"Nope": 1})", {OK, Default}, {OK, Default}},
	    {ESaveKey::ProgressMarkers, "{}", {Minor, Default}, "[\"Nope\"]", {Minor, Default}, {Minor, Default}},
	};
	// Built once for the whole table; every patch is made on a copy of its text.
	const FFullProfile Full;
	// The unpatched text has to read with plain OK first, or a grade found below could not be put
	// down to the patch.
	ASSERT_EQ(ReadSave(Full.Db, Full.Text, NullSlot(Full.Db), SaveReadProfileOnly).Result, OK);
	std::set<ESaveKey> Covered;
	for (const FCase& Case : Cases)
	{
		Covered.insert(Case.Key);
		const std::string Key(SaveKeyView(Case.Key));
		// The strings steer Patched: "null" sets a JSON null, an empty string removes the key, and
		// nullptr marks a case that does not apply.
		const std::pair<const char*, const char*> Patches[] = {
		    {"wrong type", Case.WrongType}, {"unknown name", Case.Unknown}, {"null", "null"}, {"missing", ""}};
		// Has to stay in the order of Patches, since one index walks both arrays.
		const FPatch Expected[] = {Case.Wrong, Case.Unknowns, Case.Null, Case.Missing};
		for (size_t Index = 0; Index < std::size(Patches); ++Index)
		{
			if (Patches[Index].second == nullptr)
			{
				// A key that holds no names has no unknown-name case, so the empty Unknowns of its
				// row is not looked at.
				continue;
			}
			const FSaveReadBack Back = ReadSave(Full.Db, Patched(Full.Text, Key, Patches[Index].second),
			                                    NullSlot(Full.Db), SaveReadProfileOnly);
			const EState State = Full.StateAfter(Back, Key);
			EXPECT_EQ(Back.Result, Expected[Index].Result) << Key << ", " << Patches[Index].first;
			EXPECT_EQ(State, Expected[Index].State) << Key << ", " << Patches[Index].first << ": " << StateName(State);
			// A read that is graded worse than OK must also say why, in at least one entry.
			if (Back.Result != OK)
			{
				EXPECT_FALSE(Back.Diagnostics.Entries.empty()) << Key;
			}
			// The rest of the profile stands: the next key in the writer's order is read as it was.
			if (Case.Key != ESaveKey::XP)
			{
				// XP is one of two witnesses that damage stays with its own key. Its own row is
				// left out, because there it is expected to reset.
				EXPECT_EQ(Full.StateAfter(Back, SaveKeyView(ESaveKey::XP)), Original) << Key;
			}
			// ProgressMarkers is the second witness. In its own row it is compared with the state
			// found above, which has already been judged, so that row passes here without adding
			// anything.
			EXPECT_EQ(Full.StateAfter(Back, SaveKeyView(ESaveKey::ProgressMarkers)),
			          Case.Key == ESaveKey::ProgressMarkers ? State : Original)
			    << Key;
		}
	}
	// A key added to the section without a row in Cases fails here, so the table cannot fall
	// behind the writer.
	for (const ESaveKey Key : ProfileSectionKeys())
	{
		EXPECT_TRUE(Covered.count(Key) != 0) << SaveKeyView(Key) << " has no damaged cases";
	}
}

// The edge cases of the section and its records, each as a patch on the full profile.
TEST(SaveProfileSection, EdgeCasesReadAsTheRulesSay)
{
	const FFullProfile Full;
	const GameDB& Db = Full.Db;
	// The names come from the loaded database and are put in quotes for pasting into a patch, so
	// the cases do not depend on particular content. The checks expect row numbers as ids:
	// Scenarios[1] comes back as 1, Cryptids[0] and FishingFishs[0] as 0.
	const std::string Notice = '"' + Db.Notifications[0].Name + '"';
	const std::string Scenario = '"' + Db.Scenarios[1].Name + '"';
	const std::string Cryptid = '"' + Db.Cryptids[0].Name + '"';
	const std::string Fish = '"' + Db.FishingFishs[0].Name + '"';
	// The count expected when a save holds 0 or -1 encounters for this cryptid; a count of 3 stays
	// 3.
	const int32 Required = Db.Cryptids[0].RequiredEncounters;
	using FCheck = std::function<void(const FSaveReadBack&, const std::string&)>;
	struct FCase
	{
		std::string Name;
		ESaveKey Key;
		std::string Json; // "" removes the key
		ELoadResult Result;
		// Gets what was read and the name of the case, which goes into each failure message.
		FCheck Check;
	};
	// The undamaged values, with which the checks compare the neighbours of a patched key.
	const FSavedProfile& P = Full.Save.Profile;
	const FSimRunState& R = *Full.Save.Run;
	// Some checks hold references to Full, Db and the locals above, so they may be called only
	// while this test runs.
	const FCase Cases[] = {
	    {"XP -1 resets XP alone", ESaveKey::XP, "-1", ELoadResult::OK_Recover_Major,
	     [&](const FSaveReadBack& B, const std::string& N)
	     {
		     // The refused -1 leaves XP at 0, while the scenario statistics and the walk of the
		     // same profile keep their values. The first diagnostics entry must name the key by
		     // its full path and carry the grade.
		     EXPECT_EQ(B.Profile.XP, 0u) << N;
		     EXPECT_EQ(B.Profile.ScenarioStats, P.ScenarioStats) << N;
		     EXPECT_TRUE(B.Profile.StepTrackerData == P.StepTrackerData) << N;
		     EXPECT_EQ(B.Diagnostics.Entries.at(0).Path, "Profile.XP") << N;
		     EXPECT_STREQ(B.Diagnostics.Entries.at(0).Grade, "Major") << N;
	     }},
	    {"TimePlayed null is 0", ESaveKey::TimePlayed, "null", ELoadResult::OK,
	     [](const FSaveReadBack& B, const std::string& N) { EXPECT_EQ(B.Profile.TimePlayed, 0u) << N; }},
	    {"TimePlayed 5.0 is no unsigned integer", ESaveKey::TimePlayed, "5.0", ELoadResult::OK_Recover_Major,
	     [](const FSaveReadBack& B, const std::string& N) { EXPECT_EQ(B.Profile.TimePlayed, 0u) << N; }},
	    {"ScenariosUnlocked as an object is let be", ESaveKey::ScenariosUnlocked, "{\"A\": 1}", ELoadResult::OK,
	     [](const FSaveReadBack& B, const std::string& N) { EXPECT_TRUE(B.Run->ScenariosUnlocked.empty()) << N; }},
	    {"ItemsUnlocked with only an unknown name", ESaveKey::ItemsUnlocked, "[\"Nope\"]", ELoadResult::OK,
	     [](const FSaveReadBack& B, const std::string& N) { EXPECT_TRUE(B.Run->ItemsUnlocked.empty()) << N; }},
	    {"AchievementProgress as an array", ESaveKey::AchievementProgress, "[1]", ELoadResult::OK_Recover_Major,
	     [](const FSaveReadBack& B, const std::string& N) { EXPECT_TRUE(B.Run->AchievementProgress.empty()) << N; }},
	    {"CollectableAnimalRareSpawnChance 1 keeps the run state's value", ESaveKey::CollectableAnimalRareSpawnChance,
	     "1", ELoadResult::OK_Recover_Major,
	     [&](const FSaveReadBack& B, const std::string& N) {
		     // The integer 1 is refused although it is a number, while 0.5 is stored in a case
		     // below. What remains is the value of a fresh run state over the same database, not
		     // the one the full profile held.
		     EXPECT_EQ(B.Run->CollectableAnimalRareSpawnChance, FSimRunState(Db).CollectableAnimalRareSpawnChance) << N;
	     }},
	    {"ProgressMarkers null", ESaveKey::ProgressMarkers, "null", ELoadResult::OK_Recover_Minor,
	     [](const FSaveReadBack& B, const std::string& N) { EXPECT_TRUE(B.Profile.ProgressMarkers.empty()) << N; }},
	    {"one unknown notification empties the set", ESaveKey::DisplayedOneOffNotifications,
	     "[" + Notice + ", \"Nope\"]", ELoadResult::OK_Recover_Major,
	     [](const FSaveReadBack& B, const std::string& N)
	     { EXPECT_TRUE(B.Profile.DisplayedOneOffNotifications.empty()) << N; }},
	    {"ScenariosUnlocked keeps the known row beside a number", ESaveKey::ScenariosUnlocked, "[" + Scenario + ", 3]",
	     ELoadResult::OK_Recover_Minor,
	     [](const FSaveReadBack& B, const std::string& N)
	     { EXPECT_EQ(B.Run->ScenariosUnlocked, TSet<uint32>{1}) << N; }},
	    {"CollectableAnimalRareSpawnChance 0.5 is stored", ESaveKey::CollectableAnimalRareSpawnChance, "0.5",
	     ELoadResult::OK,
	     [](const FSaveReadBack& B, const std::string& N)
	     { EXPECT_EQ(B.Run->CollectableAnimalRareSpawnChance, 0.5f) << N; }},
	    {"an unknown animal resets the unviewed content, the walk is still read", ESaveKey::UnviewedContent,
	     R"({"Animals": ["Nope"], "CharacterCustomizationPartyRandomizePopupShowed": true})",
	     ELoadResult::OK_Recover_Major,
	     [&](const FSaveReadBack& B, const std::string& N)
	     {
		     // One unknown name discards the whole record, even the valid flag beside it. The walk
		     // is stored under a key of its own and keeps its value.
		     EXPECT_EQ(B.Profile.UnviewedContent, FUnviewedContent()) << N;
		     EXPECT_TRUE(B.Profile.StepTrackerData == P.StepTrackerData) << N;
	     }},
	    {"CryptidEncounters 0 is the required count", ESaveKey::CryptidEncounters, "{" + Cryptid + ": 0}",
	     ELoadResult::OK,
	     [&](const FSaveReadBack& B, const std::string& N) {
		     // An entry of 0 is not dropped but becomes the required count, and the read stays OK.
		     EXPECT_EQ(B.Run->CryptidEncounters, (TMap<uint32, int32>{{0, Required}})) << N;
	     }},
	    {"CryptidEncounters -1 is the required count", ESaveKey::CryptidEncounters, "{" + Cryptid + ": -1}",
	     ELoadResult::OK,
	     [&](const FSaveReadBack& B, const std::string& N) {
		     EXPECT_EQ(B.Run->CryptidEncounters, (TMap<uint32, int32>{{0, Required}})) << N;
	     }},
	    {"CryptidEncounters 3 is 3", ESaveKey::CryptidEncounters, "{" + Cryptid + ": 3}", ELoadResult::OK,
	     [&](const FSaveReadBack& B, const std::string& N) {
		     EXPECT_EQ(B.Run->CryptidEncounters, (TMap<uint32, int32>{{0, 3}})) << N;
	     }},
	    {"CryptidEncounters \"3\" is skipped", ESaveKey::CryptidEncounters, "{" + Cryptid + ": \"3\"}",
	     ELoadResult::OK_Recover_Minor,
	     [&](const FSaveReadBack& B, const std::string& N) { EXPECT_TRUE(B.Run->CryptidEncounters.empty()) << N; }},
	    {"TotalFish [5] is skipped", ESaveKey::TotalFish, "{" + Fish + ": [5]}", ELoadResult::OK_Recover_Minor,
	     [&](const FSaveReadBack& B, const std::string& N) { EXPECT_TRUE(B.Run->TotalFish.empty()) << N; }},
	    {"TotalFish [5, 12, 99] is 5 and 12", ESaveKey::TotalFish, "{" + Fish + ": [5, 12, 99]}", ELoadResult::OK,
	     [&](const FSaveReadBack& B, const std::string& N) {
		     // The first two numbers make the pair and the third is passed over without a flag. A
		     // single number, as in the case before, is not enough and its entry is skipped.
		     EXPECT_EQ(B.Run->TotalFish, (TMap<uint32, std::pair<int32, int32>>{{0, {5, 12}}})) << N;
	     }},
	    {"CommunityGoalJoinDate -5 clears the membership", ESaveKey::CommunityGoalJoinDate, "-5",
	     ELoadResult::OK_Recover_Minor,
	     [&](const FSaveReadBack& B, const std::string& N)
	     {
		     // One bad date costs the whole membership: team, date and contributions go to 0, and
		     // the configuration returns to the one the database names as GoldConfiguration.
		     EXPECT_EQ(B.Run->CommunityGoalTeam, 0u) << N;
		     EXPECT_EQ(B.Run->CommunityGoalJoinDate, 0u) << N;
		     EXPECT_EQ(B.Run->CommunityGoalContributions, 0u) << N;
		     EXPECT_EQ(B.Run->CommunityGoalConfiguration, uint32(Db.GlobalCommunityChallengeSettings.GoldConfiguration))
		         << N;
	     }},
	    {"a team without a join date is no membership, no flag", ESaveKey::CommunityGoalJoinDate, "", ELoadResult::OK,
	     [&](const FSaveReadBack& B, const std::string& N)
	     {
		     // With the key absent the team is dropped but the read stays OK, and the
		     // configuration keeps what the profile said; with -5 above it was reset and flagged.
		     EXPECT_EQ(B.Run->CommunityGoalTeam, 0u) << N;
		     EXPECT_EQ(B.Run->CommunityGoalConfiguration, R.CommunityGoalConfiguration) << N;
	     }},
	    {"RecentOnlineGravestones [7, \"x\", 9] is emptied", ESaveKey::RecentOnlineGravestones, "[7, \"x\", 9]",
	     ELoadResult::OK_Recover_Minor,
	     [](const FSaveReadBack& B, const std::string& N)
	     { EXPECT_TRUE(B.Profile.RecentOnlineGravestones.empty()) << N; }},
	    {"a gallery item without Seen is skipped, the others kept", ESaveKey::GalleryItems,
	     R"([{"ItemID": ")" + Db.GalleryItems[0].Name + R"(", "Seen": false}, {"ItemID": ")" + Db.GalleryItems[0].Name +
	         R"("}])",
	     ELoadResult::OK_Recover_Minor,
	     [](const FSaveReadBack& B, const std::string& N)
	     {
		     // Both entries name gallery row 0. The first is complete, and its Seen of false reads
		     // as New; the second lacks Seen and is skipped, so exactly one item remains.
		     EXPECT_EQ(B.Profile.GalleryItems,
		               (TArray<FGalleryItemInfo>{{FGalleryItem_ID(0), EAchievementVisualState::New}}))
		         << N;
	     }},
	    {"TotalDistance 1200 fails the walk", ESaveKey::StepTrackerData, R"({"TotalSteps": 4, "TotalDistance": 1200})",
	     ELoadResult::OK_Recover_Major,
	     [](const FSaveReadBack& B, const std::string& N)
	     {
		     // A distance of 1200 without a fraction is an integer and is refused, and the valid
		     // TotalSteps of 4 goes with it because the whole record returns to its default. The
		     // date then has 0 ticks, unlike the date that a successful read puts in for a missing
		     // one, as the next case shows.
		     EXPECT_TRUE(B.Profile.StepTrackerData == FStepTrackerSaveData()) << N;
		     EXPECT_EQ(B.Profile.StepTrackerData.RecentLocationDate.GetTicks(), 0) << N;
	     }},
	    {"TotalDistance 1200.0 reads, a missing date is the epoch", ESaveKey::StepTrackerData,
	     R"({"TotalDistance": 1200.0, "DistanceUnits": "metric", "ProgressDisplay": "DISTANCE", "StartDate": 16})",
	     ELoadResult::OK,
	     [](const FSaveReadBack& B, const std::string& N)
	     {
		     // The names "metric" and "DISTANCE" must match although their case differs from the
		     // enumerators'. StartDate 16 is converted by Seconds2020ToDateTime, and the missing
		     // RecentLocationDate comes out as that function's value for 0.
		     const FStepTrackerSaveData& S = B.Profile.StepTrackerData;
		     EXPECT_EQ(S.TotalDistance.Units, 1200.0f) << N;
		     EXPECT_EQ(S.DistanceUnits, EDistanceUnits::Metric) << N;
		     EXPECT_EQ(S.ProgressDisplay, EStepTrackerProgressDisplay::Distance) << N;
		     EXPECT_EQ(S.StartDate, Seconds2020ToDateTime(16)) << N;
		     EXPECT_EQ(S.RecentLocationDate, Seconds2020ToDateTime(0)) << N;
	     }},
	};
	for (const FCase& Case : Cases)
	{
		// Each patch starts from the full text again, so the cases do not build on each other and
		// their order does not matter.
		const FSaveReadBack Back =
		    ReadSave(Db, Patched(Full.Text, SaveKeyView(Case.Key), Case.Json), NullSlot(Db), SaveReadProfileOnly);
		EXPECT_EQ(Back.Result, Case.Result) << Case.Name;
		// Runs even when the grade above was wrong, so one failing case reports both its grade and
		// its fields.
		Case.Check(Back, Case.Name);
	}
}
