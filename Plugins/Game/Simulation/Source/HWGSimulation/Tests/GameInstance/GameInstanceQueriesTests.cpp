// The game instance's database queries for the menus, over the sample database with the rows each case needs.

#include "EngineTestSupport.h"
#include "GameDB/GameDBTestDocument.h"
#include "GameDB/GuidebookAndVisualQueries.h"
#include "GameInstanceContentWorld.h"

#include <gtest/gtest.h>

#include <numeric>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>
#include <vector>

namespace
{
	// The game instance with Doc loaded as its database.
	class FQueryWorld : public TContentWorld<>
	{
	public:
		// The base class has already built Instance when this body runs, so its database can be
		// filled here. GoogleTest's ASSERT macros cannot be used in a constructor, hence the
		// EXPECT and the bLoaded flag, which each test asserts before it reads any rows. Doc must
		// be fully edited by this point, as later changes would not reach the database.
		explicit FQueryWorld(const FGameDBTestDocument& Doc)
		{
			FGameDBLoadDiagnostics Why;
			bLoaded = Doc.Load(Instance->GameDB, &Why);
			EXPECT_TRUE(bLoaded) << Why.Describe();
		}
		const GameDB& Db() const { return Instance->GameDB; }
		bool bLoaded = false;
	};

	// The JSON text of a sample row with some of its columns replaced: every column must be there to load.
	std::string RowLike(FGameDBTestDocument& Doc, const char* Table, const char* Key,
	                    std::initializer_list<std::pair<const char*, const char*>> Columns)
	{
		// The row is a deep copy with its own allocator, so replacing columns leaves the sample
		// document as it was.
		rapidjson::Document Row;
		Row.CopyFrom(Doc.Json()[Table][Key], Row.GetAllocator());
		for (const auto& [Column, Json] : Columns)
		{
			rapidjson::Document Value;
			// Columns are given as JSON text, so a string value needs its own quotes, as in
			// R"("A")", while a number is written bare.
			Value.Parse(Json);
			// The value is copied into Row's allocator because Value and its memory end with this
			// pass of the loop. The column must already exist in the sample row: RapidJSON's
			// operator[] does not add missing members.
			Row[Column].CopyFrom(Value, Row.GetAllocator());
		}
		rapidjson::StringBuffer Text;
		rapidjson::Writer<rapidjson::StringBuffer> Writer(Text);
		Row.Accept(Writer);
		// GetString points into Text, which ends with this function; the std::string return type
		// makes the copy in time.
		return Text.GetString();
	}

	// Reduces typed handles to row numbers, so one expected list of integers serves every handle
	// type and GoogleTest can print the difference.
	template <typename THandle>
	std::vector<int32> Rows(const TArray<THandle>& Handles)
	{
		std::vector<int32> Out;
		for (const THandle& Handle : Handles)
		{
			Out.push_back(Handle.GetIndex());
		}
		return Out;
	}

	// Turns points into pairs, which compare exactly and print readably in a failed check.
	std::vector<std::pair<float, float>> Cells(const TArray<FVector2D>& Points)
	{
		std::vector<std::pair<float, float>> Out;
		for (const FVector2D& Point : Points)
		{
			Out.emplace_back(Point.X, Point.Y);
		}
		return Out;
	}
} // namespace

TEST(GameInstanceQueries, GuidebookListsComeInOrderWithTiesInTableOrderAndWithoutTheNullAchievement)
{
	FGameDBTestDocument Doc;
	// Copies sample row A and changes only its Order. All the copies are made while the argument
	// of SetTable is being built, so they read the sample's row A before the table is replaced.
	const auto Chapter = [&Doc](const char* Order) { return RowLike(Doc, "GuidebookChapters", "A", {{"Order", Order}}); };
	Doc.SetTable("GuidebookChapters",
	             ("{\"A\": " + Chapter("5") + ", \"B\": " + Chapter("-2") + ", \"C\": " + Chapter("5") + "}").c_str());
	// Pages A, C and D belong to chapter A with orders 3, 1 and 3. Page B belongs to chapter B,
	// and chapter C has none.
	const auto Page = [&Doc](const char* In, const char* Order)
	{ return RowLike(Doc, "GuidebookPages", "A", {{"Chapter", In}, {"Order", Order}}); };
	Doc.SetTable("GuidebookPages", ("{\"A\": " + Page(R"("A")", "3") + ", \"B\": " + Page(R"("B")", "0") +
	                                ", \"C\": " + Page(R"("A")", "1") + ", \"D\": " + Page(R"("A")", "3") + "}")
	                                   .c_str());
	// Row A is the GlobalNulls achievement, on page C like the others.
	const auto Achievement = [&Doc](const char* On, const char* Order)
	{ return RowLike(Doc, "GuidebookAchievements", "A", {{"Page", On}, {"Order", Order}}); };
	Doc.SetTable("GuidebookAchievements",
	             ("{\"A\": " + Achievement(R"("C")", "0") + ", \"B\": " + Achievement(R"("C")", "9") +
	              ", \"C\": " + Achievement(R"("C")", "2") + ", \"D\": " + Achievement(R"("A")", "0") + "}")
	                 .c_str());
	FQueryWorld Game(Doc);
	ASSERT_TRUE(Game.bLoaded);

	TArray<FGuidebookChapter_ID> Chapters{FGuidebookChapter_ID(7)};
	Game.Instance->GetGuidebookChapters(Chapters);
	EXPECT_EQ(Rows(Chapters), (std::vector<int32>{1, 0, 2})); // emptied first, -2 before the two 5s in table order

	TArray<FGuidebookPage_ID> Pages;
	Game.Instance->GetGuidebookPagesOfChapter(FGuidebookChapter_ID(0), Pages);
	EXPECT_EQ(Rows(Pages), (std::vector<int32>{2, 0, 3})); // Order 1, then the two 3s in table order
	// Pages still holds the three rows of the previous call, so the empty result also shows that
	// the list is cleared when nothing matches.
	Game.Instance->GetGuidebookPagesOfChapter(FGuidebookChapter_ID(2), Pages);
	EXPECT_TRUE(Pages.empty());

	TArray<FGuidebookAchievement_ID> Achievements;
	// Page 2 is C, which carries achievements A, B and C. Row A would come first with order 0 but
	// is left out, and C with order 2 precedes B with order 9.
	Game.Instance->GetGuidebookAchievementsOfPage(FGuidebookPage_ID(2), Achievements);
	EXPECT_EQ(Rows(Achievements), (std::vector<int32>{2, 1}));
	// Pages is empty at this point, so the handle that is read back is the literal 3.
	EXPECT_EQ(UWGGameInstance::GetIndexFromPageID(Pages.empty() ? FGuidebookPage_ID(3) : Pages[0]), 3);
}

TEST(GameInstanceQueries, RowListsAppendEveryRowAndPlayerRatingsReplace)
{
	FGameDBTestDocument Doc;
	// Hiding the first row means that the expected list has to start at 1, not merely be shorter.
	Doc.SetColumn("CollectableAnimals", "A", "Hidden", "1");
	FQueryWorld Game(Doc);
	ASSERT_TRUE(Game.bLoaded);
	const GameDB& Db = Game.Db();

	// The handle 99 is already in the list and must still be in front afterwards, with the table's
	// rows behind it.
	TArray<FItem_ID> Items{FItem_ID(99)};
	Game.Instance->GetDBItems(Items);
	// Asserted because front and back may only be called on a list that is not empty.
	ASSERT_EQ(Items.size(), Db.Items.size() + 1);
	EXPECT_EQ(Items.front().GetIndex(), 99);
	EXPECT_EQ(Items.back().GetIndex(), static_cast<int32>(Db.Items.size()) - 1);

	TArray<FCollectableAnimal_ID> Animals;
	UWGGameInstance::GetDBCollectableAnimals(Animals, Game.Actor);
	// One element fewer than the table, numbered from 1: a table of four rows would give 1, 2, 3.
	std::vector<int32> Shown(Db.CollectableAnimals.size() - 1);
	std::iota(Shown.begin(), Shown.end(), 1);
	EXPECT_EQ(Rows(Animals), Shown); // the hidden row A is left out

	TArray<FLocation_ID> Locations;
	Game.Instance->GetDBLocations(Locations);
	EXPECT_EQ(Locations.size(), Db.Locations.size());

	// Unlike the item list above, this one loses its earlier entry: 42 is gone and only the two
	// rating rows remain.
	TArray<FPlayerRating_ID> Ratings{FPlayerRating_ID(42)};
	UWGGameInstance::GetAllPlayerRatingIDs(Ratings, Game.Actor);
	EXPECT_EQ(Rows(Ratings), (std::vector<int32>{0, 1}));

	// Without a game instance of the game: static lists stay empty, the player ratings untouched.
	TContentWorld<UGameInstance> Other;
	TArray<FCryptid_ID> Cryptids;
	UWGGameInstance::GetDBCryptids(Cryptids, Other.Actor);
	EXPECT_TRUE(Cryptids.empty());
	// The ratings are replaced only when the game's own instance is found, so the earlier result
	// survives this call.
	UWGGameInstance::GetAllPlayerRatingIDs(Ratings, Other.Actor);
	EXPECT_EQ(Rows(Ratings), (std::vector<int32>{0, 1}));
	EXPECT_FALSE(UWGGameInstance::CanAccessSimDB(Other.Actor));
	EXPECT_FALSE(UWGGameInstance::CanAccessSimDB(nullptr));
	EXPECT_TRUE(UWGGameInstance::CanAccessSimDB(Game.Actor));
}

TEST(GameInstanceQueries, ItemShapesGiveTheirSizeAndSetCellsRowByRow)
{
	FGameDBTestDocument Doc;
	// A star is a set cell, an underscore an empty one and a bar ends a row. Points are (column,
	// row): in shape B, "**_" gives (0, 0) and (1, 0), "__*" gives (2, 1) and "*__" gives (0, 2).
	Doc.SetTable("ItemShapes", R"({"A": {"Shape": "*_|_*"}, "B": {"Shape": "**_|__*|*__"}})");
	FQueryWorld Game(Doc);
	ASSERT_TRUE(Game.bLoaded);
	using FCells = std::vector<std::pair<float, float>>;
	EXPECT_EQ(Cells(UWGGameInstance::GetItemShapeData(FItemShape_ID(0), Game.Actor)), (FCells{{0, 0}, {1, 1}}));
	EXPECT_EQ(Cells(UWGGameInstance::GetItemShapeData(FItemShape_ID(1), Game.Actor)),
	          (FCells{{0, 0}, {1, 0}, {2, 1}, {0, 2}}));
	const FVector2D Size = UWGGameInstance::GetItemShapeSize(FItemShape_ID(1), Game.Actor);
	EXPECT_EQ(std::make_pair(Size.X, Size.Y), std::make_pair(3.0f, 3.0f));

	// A handle outside the table gives row 0 and a warning; the empty fallback database gives nothing.
	FScopedLogCapture Log;
	// With two rows in the table, 2 is the first index past its end; the next check covers the
	// negative side.
	EXPECT_EQ(Cells(UWGGameInstance::GetItemShapeData(FItemShape_ID(2), Game.Actor)), (FCells{{0, 0}, {1, 1}}));
	EXPECT_EQ(Cells(UWGGameInstance::GetItemShapeData(FItemShape_ID(-1), Game.Actor)), (FCells{{0, 0}, {1, 1}}));
	EXPECT_TRUE(UWGGameInstance::GetItemShapeData(FItemShape_ID(0), nullptr).empty());
	const FVector2D None = UWGGameInstance::GetItemShapeSize(FItemShape_ID(0), nullptr);
	EXPECT_EQ(std::make_pair(None.X, None.Y), std::make_pair(0.0f, 0.0f));
	// Two of the warnings come from the handles outside the table and two from the calls without a
	// world object.
	EXPECT_EQ(Log.Warnings().size(), 4u);
}

TEST(GameInstanceQueries, TraitExclusionsReadBothWaysAndTraitSettingsFallBackToRowZero)
{
	FGameDBTestDocument Doc;
	// Each key joins two traits with a hash sign, and the row itself is empty. Frail stands second
	// in one key and first in another, so finding both partners requires reading the keys from
	// either side. The result follows the row order, Athletic before Heroic.
	Doc.SetTable("TraitExclusions", R"({"Athletic#Frail": {}, "Frail#Heroic": {}, "Messy#Neat": {}})");
	FQueryWorld Game(Doc);
	ASSERT_TRUE(Game.bLoaded);
	EXPECT_EQ(UWGGameInstance::GetTraitExclusions(ETraits::Frail, Game.Actor),
	          (TArray<ETraits>{ETraits::Athletic, ETraits::Heroic}));
	EXPECT_EQ(UWGGameInstance::GetTraitExclusions(ETraits::Neat, Game.Actor), (TArray<ETraits>{ETraits::Messy}));
	EXPECT_TRUE(UWGGameInstance::GetTraitExclusions(ETraits::Kind, Game.Actor).empty());

	const GameDB& Db = Game.Db();
	ASSERT_GE(Db.TraitSettings.size(), 2u);
	// The second row is used because a match on row 0 could not be told from the fallback.
	const auto Second = static_cast<ETraits>(Db.TraitSettings[1].Name);
	EXPECT_EQ(UWGGameInstance::GetTraitSettings(Second, Game.Actor).Name, Second);
	// Heroic is expected to match no settings row, so the caller receives row 0, whose Name
	// differs from the trait asked for.
	EXPECT_EQ(UWGGameInstance::GetTraitSettings(ETraits::Heroic, Game.Actor).Name,
	          static_cast<ETraits>(Db.TraitSettings[0].Name));
}

TEST(GameInstanceQueries, LocationVisualIsTheLatestYearNotAboveTheOneAsked)
{
	FGameDBTestDocument Doc;
	// The rows differ only in their key and VisualLink, so the link identifies which row was
	// chosen.
	const auto Visual = [&Doc](const char* Link) { return RowLike(Doc, "LocationVisuals", "A#0", {{"VisualLink", Link}}); };
	// Two rows of one key: the table keeps both, in document order.
	Doc.SetTable("LocationVisuals", ("{\"A#0\": " + Visual(R"("other")") + ", \"B#1840\": " + Visual(R"("1840")") +
	                                 ", \"B#1848\": " + Visual(R"("first 1848")") +
	                                 ", \"B#1848\": " + Visual(R"("second 1848")") + "}")
	                                    .c_str());
	FQueryWorld Game(Doc);
	ASSERT_TRUE(Game.bLoaded);
	struct FCase
	{
		int32 Year;
		const char* Visual;
	};
	// For 1850 both 1848 rows qualify and the later one in the table wins the tie. For 1847 they
	// are one year too late, which leaves 1840.
	const FCase Cases[] = {
	    {1850, "second 1848"}, {1848, "second 1848"}, {1847, "1840"}, {1840, "1840"},
	    {1830, "other"}, // none qualifies: row 0, a visual of another location
	    {-1, "second 1848"}, // compared unsigned, a negative year admits every row
	};
	for (const FCase& Case : Cases)
	{
		const FLocationVisual_ID Row = UWGGameInstance::GetLocationVisualID(FLocation_ID(1), Case.Year, Game.Actor);
		// The at call throws on a row outside the table, so a wrong index fails the test instead
		// of reading stray memory.
		EXPECT_EQ(Game.Db().LocationVisuals.at(static_cast<size_t>(Row.GetIndex())).VisualLink, Case.Visual)
		    << Case.Year;
	}
	// Without a world object the table searched is empty, yet the handle is still 0 and not an
	// invalid marker.
	EXPECT_EQ(UWGGameInstance::GetLocationVisualID(FLocation_ID(1), 1850, nullptr).GetIndex(), 0);
}

TEST(GameInstanceQueries, EnumNamesAndAssetPaths)
{
	EXPECT_EQ(UWGGameInstance::GetStatName(static_cast<EStats>(0)), FName("Carpentry"));
	// A value without a name gives None, so callers can test the result instead of checking the
	// number beforehand.
	EXPECT_TRUE(UWGGameInstance::GetStatName(static_cast<EStats>(12)).IsNone());
	EXPECT_EQ(UWGGameInstance::GetAbandonReasonName(EAbandonReasons::Despair), FName("Despair"));
	EXPECT_TRUE(UWGGameInstance::GetAbandonReasonName(static_cast<EAbandonReasons>(5)).IsNone());
	EXPECT_FALSE(UWGGameInstance::GetBreakDownName(static_cast<EBreakDown>(0)).IsNone());
	EXPECT_TRUE(UWGGameInstance::GetBreakDownName(static_cast<EBreakDown>(255)).IsNone());

	// The object name is whatever follows the last slash, repeated after a dot. "UI/" has nothing
	// there and ends in a bare dot, and an empty input gives "/Game/." in the same way. Letters
	// outside ASCII pass through unchanged.
	const std::pair<const char*, const char*> Paths[] = {
	    {"UI/Icons/Axe", "/Game/UI/Icons/Axe.Axe"},
	    {"", "/Game/."},
	    {"Axe", "/Game/Axe.Axe"},
	    {"UI/", "/Game/UI/."},
	    {"Ünïcode/Straße", "/Game/Ünïcode/Straße.Straße"},
	};
	for (const auto& [In, Out] : Paths)
	{
		EXPECT_STREQ(*UWGGameInstance::MakeGameDBSoftObjectPath(In).ToString(), Out);
		const TSoftObjectPtr<UObject> Ptr = UWGGameInstance::MakeGameDBSoftObjectPtr(In);
		EXPECT_STREQ(*Ptr.ToString(), Out);
		// Pending means that a path is set but its object is not loaded. This holds for the empty
		// input too, because its path is "/Game/." and not empty; Get only looks the object up and
		// does not load it.
		EXPECT_TRUE(Ptr.IsPending());
		EXPECT_EQ(Ptr.Get(), nullptr);
	}
}

TEST(GameInstanceQueries, ScenarioDisplayDetailsNameTheVisualsOfSlotsThatAreAbandoned)
{
	FGameDBTestDocument Doc;
	// Scenario B receives a shop and a difficulty, so both outputs can be told from their
	// defaults.
	Doc.SetColumn("Scenarios", "B", "SelectInventory", R"("B")");
	Doc.SetColumn("Scenarios", "B", "Difficulty", R"("Hard")");
	Doc.SetRow("ScenarioCharacterStatuses", "Gone",
	           RowLike(Doc, "ScenarioCharacterStatuses", "A", {{"AbandonState", R"("Despair")"}}).c_str());
	Doc.SetRow("ScenarioCharacterTypes", "Cooper",
	           RowLike(Doc, "ScenarioCharacterTypes", "A",
	                   {{"VisualVariant_Name", R"("Cooper")"}, {"VisualVariant_Visual", R"("CooperWoman")"}})
	               .c_str());
	Doc.SetRow("ScenarioCharacterTypes", "Herbalist",
	           RowLike(Doc, "ScenarioCharacterTypes", "A",
	                   {{"VisualVariant_Name", R"("Herbalist")"}, {"VisualVariant_Visual", R"("HerbalistMan")"}})
	               .c_str());
	// Slots 1 and 3 get the status "Gone", whose abandon state is Despair, while slot 2 keeps its
	// sample status. Slots 2 and 3 share the Cooper type, so counting slot 2 by mistake would list
	// CooperWoman twice.
	Doc.SetColumn("ScenarioCharacters", "B", "Character1", R"("Herbalist")");
	Doc.SetColumn("ScenarioCharacters", "B", "Character1Status", R"("Gone")");
	Doc.SetColumn("ScenarioCharacters", "B", "Character2", R"("Cooper")");
	Doc.SetColumn("ScenarioCharacters", "B", "Character3", R"("Cooper")");
	Doc.SetColumn("ScenarioCharacters", "B", "Character3Status", R"("Gone")");
	FQueryWorld Game(Doc);
	ASSERT_TRUE(Game.bLoaded);
	const GameDB& Db = Game.Db();
	// Finds a row by its exact name, or gives -1. The test can therefore name its scenarios
	// without relying on where the loader places them.
	auto RowOf = [](const auto& Table, const char* Key)
	{
		for (size_t Row = 0; Row < Table.size(); ++Row)
		{
			if (Table[Row].Name == Key)
			{
				return static_cast<int32>(Row);
			}
		}
		return -1;
	};

	EDifficulty Difficulty{};
	bool bHasShop = false;
	// The stale entry must be gone afterwards, since the list is replaced and not extended.
	TArray<FName> Characters{FName("Stale")};
	UWGGameInstance::GetScenarioDisplayDetails(FScenario_ID(RowOf(Db.Scenarios, "B")), Difficulty, bHasShop,
	                                           Characters, Game.Actor);
	EXPECT_EQ(Difficulty, EDifficulty::Hard);
	EXPECT_TRUE(bHasShop);
	EXPECT_EQ(Characters, (TArray<FName>{FName("HerbalistMan"), FName("CooperWoman")}));

	// Scenario A: every slot's status has AbandonState None, and its shop is the GlobalNulls one.
	UWGGameInstance::GetScenarioDisplayDetails(FScenario_ID(RowOf(Db.Scenarios, "A")), Difficulty, bHasShop,
	                                           Characters, Game.Actor);
	// The outputs still held scenario B's shop and two names, so this also shows that each call
	// resets them.
	EXPECT_FALSE(bHasShop);
	EXPECT_TRUE(Characters.empty());

	// Out of range: row 0's details and a warning; the empty fallback database: the defaults.
	FScopedLogCapture Log;
	UWGGameInstance::GetScenarioDisplayDetails(FScenario_ID(1000), Difficulty, bHasShop, Characters, nullptr);
	EXPECT_EQ(Difficulty, EDifficulty{});
	EXPECT_FALSE(bHasShop);
	EXPECT_TRUE(Characters.empty());
	// The handle 1000 and the missing world object are reported together as a single warning.
	EXPECT_EQ(Log.Warnings().size(), 1u);
}

TEST(GameInstanceQueries, ItemFromNameIsThatRowOrRowZero)
{
	FGameDBTestDocument Doc;
	// A price of 3 marks the fallback row, so it cannot be confused with the Toolkit's 15.
	Doc.SetColumn("Items", "A", "BaseCost", "3");
	FQueryWorld Game(Doc);
	ASSERT_TRUE(Game.bLoaded);
	EXPECT_EQ(Game.Instance->GetItemFromName("Toolkit").BaseCost, 15);
	EXPECT_EQ(Game.Instance->GetItemFromName("toolkit").BaseCost, 3); // keys match byte for byte
	// An empty name is treated like an unknown one and gives the fallback row.
	EXPECT_EQ(Game.Instance->GetItemFromName("").BaseCost, 3);
}

TEST(GameInstanceQueries, GuidebookAndVisualQueriesOverTheEmptyDatabase)
{
	// These are the free functions behind the menu queries, called directly on a database without
	// rows, so no game instance is involved.
	const GameDB Empty;
	TArray<FGuidebookChapter_ID> Chapters{FGuidebookChapter_ID(1)};
	FindGuidebookChapters(Empty, Chapters);
	EXPECT_TRUE(Chapters.empty());
	// The 0 here does not name an existing row, so a caller must check that the table has rows
	// before indexing with it.
	EXPECT_EQ(FindLocationVisualsRow(Empty, 0, 1850), 0u);
}
