// Party creation at run start, the members' character data and epitaphs, and other players' gravestones.

#include "GameModeTestWorld.h"

#include "GameMode/CharacterDataBuilder.h"
#include "GameMode/GameModePartyBuilders.h"
#include "Simulation/SimParty.h"
#include "Internationalization/Culture.h"
#include "ScopedStringTables.h"
#include "SaveData/RunVisuals.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveGravestones.h"

namespace
{
	using namespace GameModeTest;
	using FPartyCreation = FGameModeWorld;
	using FOnlineGravestones = FGameModeWorld;

	// The run state and the visuals hold the party in two lists matched by index, so an accepted
	// member adds to both and a refused one to neither. Five candidates are offered to a party of
	// four, and both lists must end at four.
	TEST_F(FPartyCreation, AMemberJoinsWithItsNameOrNotAtAll)
	{
		const TArray<FCharacterData> Drawn = Host->GetRandomCharacters(5);
		ASSERT_EQ(Drawn.size(), 5u);
		for (const FCharacterData& Character : Drawn)
		{
			Host->AddCharacter(Character);
		}
		// The fifth is refused by the full party and leaves no name behind to shift onto another member.
		EXPECT_EQ(Run().Characters.size(), 4u);
		EXPECT_EQ(Host->Visuals.Characters.size(), 4u);
		FCharacterData Unknown = Drawn.front();
		// Three past the row count, so the handle names no row of the variant table.
		Unknown.VisualVariant = FClassVisualVariant_ID(int32(Db->ClassVisualVariants.size() + 3));
		Host->AddCharacter(Unknown);
		EXPECT_EQ(Host->Visuals.Characters.size(), 4u);
		// A count of zero or below gives an empty list; a negative one must not turn into a huge
		// unsigned loop bound.
		EXPECT_TRUE(Host->GetRandomCharacters(0).empty());
		EXPECT_TRUE(Host->GetRandomCharacters(-2).empty());
	}

	TEST_F(FPartyCreation, TheTraitDrawEndsWhenNothingMoreCanBeTaken)
	{
		// A budget that affords nothing ends after one pass with nothing taken.
		EXPECT_TRUE(Host->GenerateRandomTraitsAccordingToPointsSum(-100, 1000).empty());
		// Replays each draw against its budget. TraitCost is added, so a negative cost spends
		// points and a positive one gives them back: from 3, a cost of -2 leaves 1. The check runs
		// after every trait, so the order of the returned list matters, and a trait that gives
		// points has to come before the one that spends them.
		for (const int32 Budget : {0, 3, 100})
		{
			int32 Left = Budget;
			for (const ETraits Trait : Host->GenerateRandomTraitsAccordingToPointsSum(Budget, 6))
			{
				// The row is found by its Name, which holds the ETraits value; the position in the
				// table is not assumed to match the enum.
				const auto Row = std::find_if(Db->TraitSettings.begin(), Db->TraitSettings.end(),
				                              [&](const TraitSettingsRow& R) { return R.Name == int32(Trait); });
				ASSERT_NE(Row, Db->TraitSettings.end());
				EXPECT_TRUE(Row->IsStartup);
				Left += Row->TraitCost;
				EXPECT_GE(Left, 0) << Budget;
			}
		}
		// The second argument limits the draw by itself: at zero nothing is taken, although ten
		// points are there to spend.
		EXPECT_TRUE(Host->GenerateRandomTraitsAccordingToPointsSum(10, 0).empty());
	}

	TEST_F(FPartyCreation, TheNotPresentCharacterIsAbandoned)
	{
		const FCharacterData Slot = Host->GenerateNotPresentCharacter();
		// An empty slot counts as not alive because it is abandoned, and the NotPresent reason
		// tells it from a member who was left behind.
		EXPECT_FALSE(Slot.bIsAlive);
		EXPECT_TRUE(Slot.bIsAbandoned);
		EXPECT_EQ(Slot.AbandonState, EAbandonReasons::NotPresent);
		EXPECT_TRUE(Slot.Name.IsEmpty());
	}

	TEST_F(FPartyCreation, DebugGravestonesKeepTheirEpitaphsInStep)
	{
		FSavedProfile Profile;
		FSimRunSaveData State(*Db);
		ASSERT_GE(Db->DebugGravestones.size(), 1u);
		// With the flag off nothing is added, even though row 0 exists.
		AddDebugGravestone(*Db, State, Profile, false, 0);
		EXPECT_TRUE(State.Gravestone.empty());
		AddDebugGravestone(*Db, State, Profile, true, 0);
		// The row count is the first index past the end, so this call must add neither a
		// gravestone nor an epitaph. One gravestone is left from the call before it.
		AddDebugGravestone(*Db, State, Profile, true, uint32(Db->DebugGravestones.size()));
		EXPECT_EQ(State.Gravestone.size(), 1u);
		EXPECT_EQ(Profile.GravestoneEpitaphs.size(), State.Gravestone.size());
	}

	// Supplies the epitaph texts while an instance is in scope, so it has to outlive the calls
	// that format them. The gender form takes the masculine word first and the feminine second,
	// and the amendment is itself a pattern that is filled in before it goes into the heading.
	struct FEpitaphTables : FScopedStringTables
	{
		FEpitaphTables()
		    : FScopedStringTables({
		          {"ST_Epitaph_Predefined", {{"PH", "Here lies {CharacterName}"}, {"PP", "{Gender}|gender(He,She) rests"}}},
		          {"ST_Epitaph_Heading", {{"H", "{CharacterName}: {Amendment}"}}},
		          {"ST_Epitaph_Phrase", {{"P", "{Gender}|gender(his,her) trail ends"}}},
		          {"ST_Epitaph_Amendment", {{"A", "beloved of {CharacterName}"}}},
		      })
		{
		}
	};

	TEST(CharacterData, EpitaphsOfTheDeadOnly)
	{
		FGameDBTestDocument Document;
		// The keys PH and PP lead to the string tables. The expected texts come from there and not
		// from the plain "x" and "y" columns.
		Document.SetRow("PredefinedEpitaphs", "B",
		                R"({"HeadingKey": "PH", "PhraseKey": "PP", "Heading": "x", "Phrase": "y"})");
		Document.SetTable("PredefinedEpitaphLanguages", R"({"A": {}, "xx-YY": {}})");
		GameDB Db;
		ASSERT_TRUE(Document.Load(Db));
		FEpitaphTables Tables;
		uint32 Variant = 0;
		uint32 Cooper = 0;
		uint32 Woman = 0;
		// The class and the look are found first because the variant row is looked up by that
		// pair.
		ASSERT_TRUE(FindCharacterClassesRowIndex(Db, "Cooper", Cooper));
		ASSERT_TRUE(FindCharacterVisualDetailsRowIndex(Db, "CooperWoman", Woman));
		ASSERT_TRUE(FindClassVisualVariantsRowIndex(Db, Cooper, Woman, Variant));
		FPartyMember Member = MakePartyMember(Db, Variant, {});
		FCharacterVisual Visual;
		Visual.Name = FText::FromString("Maren");
		Visual.bHasGravestonePredefinedID = true;
		Visual.GravestonePredefinedID = FPredefinedEpitaph_ID(1);
		Visual.GravestoneHeading = "H";
		Visual.GravestonePhrase = "P";
		Visual.GravestoneAmendment = "A";

		const FCharacterData Living = BuildCharacterData(Db, Member, Visual);
		EXPECT_TRUE(Living.bIsAlive);
		EXPECT_TRUE(Living.GravestoneHeading.IsEmpty());
		EXPECT_EQ(Living.Name.ToString(), "Maren");

		// Zero health is what makes the member dead here, and the epitaph texts are filled in from
		// then on.
		Member.Stats[SimStatHealth] = 0.0f;
		const FCharacterData Predefined = BuildCharacterData(Db, Member, Visual);
		EXPECT_EQ(Predefined.GravestoneHeading.ToString(), "Here lies Maren");
		EXPECT_EQ(Predefined.GravestonePhrase.ToString(), "She rests");

		// The predefined ID stays set at 1; with the flag off it is ignored and the text is
		// composed from the heading, phrase and amendment keys.
		Visual.bHasGravestonePredefinedID = false;
		const FCharacterData Composed = BuildCharacterData(Db, Member, Visual);
		EXPECT_EQ(Composed.GravestoneHeading.ToString(), "Maren: beloved of Maren");
		EXPECT_EQ(Composed.GravestonePhrase.ToString(), "her trail ends");

		// A heading whose amendment is gone is dropped as a whole, so no half-filled "Maren: " is
		// shown.
		Visual.GravestoneAmendment = FString();
		EXPECT_TRUE(BuildCharacterData(Db, Member, Visual).GravestoneHeading.IsEmpty());

		// A culture whose language shows predefined epitaphs only.
		FCulture Listed = FCulture::MakeEnglish();
		// Name and region together match the "xx-YY" row of the language table, while the culture
		// is selected by its name alone.
		Listed.Name = "xx";
		Listed.Region = "YY";
		FInternationalization::RegisterCulture(Listed);
		const FString Previous = FInternationalization::GetCurrentCulture()->Name;
		ASSERT_TRUE(FInternationalization::SetCurrentCulture("xx"));
		EXPECT_TRUE(IsPredefinedEpitaphLanguage(Db));
		// The amendment is put back so that an empty heading can come only from the language and
		// not from the case above.
		Visual.GravestoneAmendment = "A";
		EXPECT_TRUE(BuildCharacterData(Db, Member, Visual).GravestoneHeading.IsEmpty());
		// The current culture is shared by the whole process, so it is restored before other tests
		// format text.
		FInternationalization::SetCurrentCulture(Previous);
		EXPECT_FALSE(IsPredefinedEpitaphLanguage(Db));
	}

	TEST_F(FOnlineGravestones, AFewCandidatesAreRequestedInOrder)
	{
		const auto Request = [&](int32 FetchCount) {
			// The captured lines and the recently seen list are reset too, so each request starts
			// from the same state and is judged by its own output.
			Db->GlobalGravestones.OnlineGravestoneFetchCount = FetchCount;
			Host->Lines.clear();
			Host->SavedProfile.RecentOnlineGravestones = {30};
			// The lists are parallel and the last one carries the record IDs: 20 belongs to Bo and
			// 40 to Di. "ME" has to match the user "me" without regard to case, since its record
			// 10 would otherwise fit within the three allowed.
			Host->OnGetLeaderboardScores("me", "board", {"ME", "a", "b", "c", "d"}, {"Me", "Ann", "Bo", "Cy", "Di"},
			                             {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {10, 0, 20, 30, 40});
			return Host->Lines;
		};
		// Two candidates (20 and 40): the current user, a context of 0 and a recently seen one are not.
		EXPECT_NE(Request(3).find("\"RecordIds\":[\"20\",\"40\"]"), std::string::npos) << Host->Lines;
		// A fetch count of zero still sends a request, with an empty list of records.
		EXPECT_NE(Request(0).find("\"RecordIds\":[]"), std::string::npos) << Host->Lines;
		EXPECT_EQ(Host->LeaderboardGravestones.at("40").Username, "Di");
	}

	TEST_F(FOnlineGravestones, PlacedGravestonesKeepTheirRecordsInStep)
	{
		Db->GlobalGravestones.OnlineGravestoneFetchCount = 3;
		Db->GlobalGravestones.MaxOnlineGravestones = 3;
		// The scores come before the documents because they tie a record ID to the display name
		// that the gravestone will show.
		Host->OnGetLeaderboardScores("me", "board", {"a", "b"}, {"<img id=\"x\"></>", "Bo"}, {1, 2}, {1, 2},
		                             {20, 40});
		FGravestoneDrop Drop;
		Drop.Route = Find(&FindRoutesRowIndex, "EmberfieldToCopperford");
		Drop.RouteProgress = 50.0f;
		GravestoneEpitaph Epitaph;
		Epitaph.CharacterName = FText::FromString("Stored name");
		Epitaph.Heading = "H";
		Epitaph.Phrase = "P";
		Epitaph.Amendment = "A";
		const FEpitaphTables Tables;
		const FString Document = WriteOnlineGravestoneDocument(*Db, Events, Drop, Epitaph);
		ASSERT_FALSE(Document.IsEmpty());
		{
			// Reading the document back first proves it valid, so a gravestone missing later
			// cannot be blamed on its text. The reader returns 0 on success.
			FGravestoneDrop Read;
			GravestoneEpitaph ReadEpitaph;
			FSaveDiagnostics Why;
			ASSERT_EQ(ReadOnlineGravestoneDocument(*Db, Document, Read, ReadEpitaph, &Why), 0)
			    << (Why.Entries.empty() ? std::string() : Why.Entries.front().Why);
		}
		// Outside character setup nothing is placed.
		ToShop();
		Host->OnPublicDataLoaded("me", {"20"}, {Document});
		EXPECT_TRUE(Host->Visuals.OnlineGravestoneEpitaphs.empty());
		NewRun();
		Host->OnGetLeaderboardScores("me", "board", {"a", "b"}, {"<img id=\"x\"></>", "Bo"}, {1, 2}, {1, 2},
		                             {20, 40});
		// One call mixes a good record, one that was not in the scores (99) and one whose document
		// cannot be parsed; the bad ones must not upset the pairing of epitaphs and drops.
		Host->OnPublicDataLoaded("me", {"20", "99", "40"}, {Document, Document, FString("{ not a document")});
		// An ID without a document: the two lists may differ in length, and the shorter one has to
		// bound the loop.
		Host->OnPublicDataLoaded("me", {"20"}, {});
		const FSimRunState& State = Run();
		ASSERT_EQ(Host->Visuals.OnlineGravestoneEpitaphs.size(), State.OnlineGravestone.size());
		ASSERT_GE(State.OnlineGravestone.size(), 1u);
		EXPECT_EQ(State.OnlineGravestone.front().RecordId, 20u);
		const FString Shown = Host->Visuals.OnlineGravestoneEpitaphs.front().CharacterName.ToString();
		// The leaderboard name replaces the "Stored name" of the document, and its markup
		// characters are escaped so that rich text shows them as plain characters instead of
		// acting on them.
		EXPECT_EQ(std::string(Shown.View()), "&lt;img id=&quot;x&quot;&gt;&lt;/&gt;");
		// The same spot again: the simulation refuses it, and no record is left without its drop.
		Host->OnPublicDataLoaded("me", {"20"}, {Document});
		EXPECT_EQ(Host->Visuals.OnlineGravestoneEpitaphs.size(), Run().OnlineGravestone.size());
	}
}
