// The Blueprint database access: its structs, handles and functions, and the row copies its queries make of the
// sample database through a world with the game's game instance.

#include "GameDB/DatabaseAccess.h"
#include "GameDB/DatabaseTexts.h"
#include "GameDB/GameDBFallback.h"
#include "EngineTestSupport.h"
#include "GameDB/GameDBTestDocument.h"
#include "GameFramework/EngineLoop.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "Internationalization/StringTable.h"
#include "StringTables/StringTableLists.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>

#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
	struct FExpectedProperty
	{
		const char* Name;
		const char* Type;
		const char* Default = nullptr; // as the dump prints it; null: zero, empty or false
	};

	struct FExpectedStruct
	{
		const char* Struct;
		const char* Table;
		const char* Query;
		std::initializer_list<FExpectedProperty> Properties;
	};

	// Constant data, so that the table costs the compiler no initialisation code.
	constexpr FExpectedStruct ExpectedStructList[] = {
#include "DatabaseAccessExpectedStructs.inc"
	};

	const std::vector<FExpectedStruct>& ExpectedStructs()
	{
		static const std::vector<FExpectedStruct> Structs(std::begin(ExpectedStructList), std::end(ExpectedStructList));
		return Structs;
	}

	std::vector<const FDatabaseAccessTable*> Tables()
	{
		int32 Count = 0;
		const FDatabaseAccessTable* All = GetDatabaseAccessTables(Count);
		std::vector<const FDatabaseAccessTable*> Out;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Out.push_back(&All[Index]);
		}
		return Out;
	}

	// What a property of a struct Blueprint makes holds when no default is marked.
	std::string ZeroValue(const FDatabaseAccessProperty& Property)
	{
		switch (Property.Kind)
		{
		case EDatabaseAccessKind::String:
		case EDatabaseAccessKind::Text:
			return "\"\"";
		case EDatabaseAccessKind::Enum:
		{
			const char* Name = GameDBEnumToString(*Property.Enum, 0);
			return Name[0] ? Name : "0";
		}
		case EDatabaseAccessKind::Bool:
			return "false";
		case EDatabaseAccessKind::Handle:
			return "#0";
		case EDatabaseAccessKind::EnumList:
			return "[]";
		default:
			return "0";
		}
	}


	std::string Str(const FText& Text)
	{
		return Text.ToString().ToStdString();
	}
} // namespace

// The odd names of the naming rule, and the signatures the content calls, checked by the compiler.
static_assert(std::is_same_v<decltype(&UDatabaseAccess::GetGlobalRiverCrossin), FGlobalRiverCrossin (*)(const UObject*)>);
static_assert(std::is_same_v<decltype(&UDatabaseAccess::GetGlobalsRouteChalleng),
                             FGlobalsRouteChalleng (*)(const UObject*)>);
static_assert(std::is_same_v<decltype(&UDatabaseAccess::GetEpitaphGroupsTabl),
                             FEpitaphGroupsTabl (*)(FEpitaphGroupsTabl_ID, const UObject*)>);
static_assert(std::is_same_v<decltype(&UDatabaseAccess::EqualEqual_FCharacterClass),
                             bool (*)(const FCharacterClass_ID&, const FCharacterClass_ID&)>);
static_assert(std::is_same_v<decltype(&UDatabaseAccess::GetDebugCharacterStatus),
                             FDebugCharacterStatus (*)(FDebugCharacterStatus_ID, const UObject*)>);
static_assert(std::is_same_v<decltype(&UDatabaseAccess::GetStatsText), FText (*)(EStats)>);
static_assert(std::is_constructible_v<FTraitSetting, const TraitSettingsRow&>);
// A handle is one hidden index: four bytes, made from an index only on purpose.
static_assert(sizeof(FScenario_ID) == 4 && alignof(FScenario_ID) == 4);
static_assert(!std::is_convertible_v<int32, FScenario_ID> && std::is_constructible_v<FScenario_ID, int32>);
static_assert(sizeof(ETraits) == 1);

TEST(DatabaseAccessLibrary, OffersEveryTableAsTheContentKnowsIt)
{
	const std::vector<const FDatabaseAccessTable*> All = Tables();
	int32 Handles = 0;
	int32 Functions = 1; // GetStatsText
	std::map<std::string, const FDatabaseAccessTable*> ByStruct;
	for (const FDatabaseAccessTable* Table : All)
	{
		ByStruct[Table->Describe().Name] = Table;
		Functions += Table->QueryFunction ? 1 : 0;
		Functions += Table->EqualityFunction ? 1 : 0;
		Handles += Table->Handle ? 1 : 0;
		// Exactly the single-row tables are those whose names begin with "Global".
		EXPECT_EQ(Table->Handle == nullptr, std::string(Table->Table).rfind("Global", 0) == 0) << Table->Table;
	}
	EXPECT_EQ(All.size(), 252u);
	EXPECT_EQ(ByStruct.size(), 252u);
	EXPECT_EQ(Handles, 220);
	EXPECT_EQ(Functions, 473);

	ASSERT_EQ(ExpectedStructs().size(), 252u);
	for (const FExpectedStruct& Expected : ExpectedStructs())
	{
		SCOPED_TRACE(Expected.Struct);
		const auto Found = ByStruct.find(Expected.Struct);
		ASSERT_NE(Found, ByStruct.end());
		const FDatabaseAccessTable& Table = *Found->second;
		EXPECT_STREQ(Table.Table, Expected.Table);
		EXPECT_STREQ(Table.Query, Expected.Query);
		if (Table.Handle)
		{
			EXPECT_EQ(std::string(Table.Handle), std::string(Expected.Struct) + "_ID");
			EXPECT_EQ(std::string(Table.Equality), std::string("EqualEqual_") + Expected.Struct);
		}
		const FDatabaseAccessStruct& Struct = Table.Describe();
		ASSERT_EQ(Struct.PropertyCount, static_cast<int32>(Expected.Properties.size()));
		for (int32 Index = 0; Index < Struct.PropertyCount; ++Index)
		{
			EXPECT_STREQ(Struct.Properties[Index].Name, Expected.Properties.begin()[Index].Name);
			EXPECT_STREQ(Struct.Properties[Index].Type, Expected.Properties.begin()[Index].Type);
		}
	}
}

TEST(DatabaseAccessLibrary, OnlyTheFourEvolutionChancesAreWritable)
{
	std::vector<std::string> Writable;
	for (const FDatabaseAccessTable* Table : Tables())
	{
		const FDatabaseAccessStruct& Struct = Table->Describe();
		for (int32 Index = 0; Index < Struct.PropertyCount; ++Index)
		{
			if (Struct.Properties[Index].bWritable)
			{
				Writable.push_back(std::string(Struct.Name) + "." + Struct.Properties[Index].Name);
			}
		}
	}
	EXPECT_EQ(Writable, (std::vector<std::string>{"FTraitEvolutionConfig.EvolutionChance1",
	                                              "FTraitEvolutionConfig.EvolutionChance2",
	                                              "FTraitEvolutionConfig.EvolutionChance3",
	                                              "FTraitEvolutionConfig.EvolutionChance4"}));
}

TEST(DatabaseAccessLibrary, StructsBlueprintMakesHoldTheMarkedDefaults)
{
	// The same values through the property list and through the members themselves.
	EXPECT_EQ(FItem().BaseCost, 1);
	EXPECT_EQ(FItem().GUID, 1);
	EXPECT_FLOAT_EQ(FGlobal().BrokenDownTimeScale, 0.1f);
	EXPECT_EQ(FScenario().StartYear, 1800);
	EXPECT_FLOAT_EQ(FHuntingAnimal().Speed, 0.1f);

	FScopedLogCapture Quiet; // every vector query of the fallback database warns
	std::map<std::string, const FExpectedStruct*> Expected;
	for (const FExpectedStruct& Struct : ExpectedStructs())
	{
		Expected[Struct.Struct] = &Struct;
	}
	int32 Marked = 0;
	for (const FDatabaseAccessTable* Table : Tables())
	{
		const FDatabaseAccessStruct& Struct = Table->Describe();
		const FExpectedStruct& Want = *Expected.at(Struct.Name);
		// The fallback's vector tables are empty, so their copies are the structs' own defaults; its single rows
		// hold the row defaults, which are the struct defaults too, with their texts looked up.
		struct FContext
		{
			const FDatabaseAccessStruct& Struct;
			const FExpectedStruct& Want;
			int32& Marked;
			std::string EmptyText;
		} Context{Struct, Want, Marked,
		          Table->Handle ? "\"\"" : "\"" + Str(GetDatabaseText(FString())) + "\""};
		Table->Visit(
		    *GetFallbackGameDB(), 0,
		    [](const void* Copy, void* Raw)
		    {
			    FContext& C = *static_cast<FContext*>(Raw);
			    for (int32 Index = 0; Index < C.Struct.PropertyCount; ++Index)
			    {
				    const FDatabaseAccessProperty& Property = C.Struct.Properties[Index];
				    const char* Default = C.Want.Properties.begin()[Index].Default;
				    C.Marked += Default ? 1 : 0;
				    const std::string Zero =
				        Property.Kind == EDatabaseAccessKind::Text ? C.EmptyText : ZeroValue(Property);
				    EXPECT_EQ(FormatDatabaseAccessValue(Property, Copy), Default ? Default : Zero)
				        << C.Struct.Name << "." << Property.Name;
			    }
		    },
		    &Context);
	}
	EXPECT_EQ(Marked, 62);
}

TEST(DatabaseAccessLibrary, HandlesAreEqualExactlyWhenTheirIndexesAre)
{
	EXPECT_TRUE(UDatabaseAccess::EqualEqual_FItem(FItem_ID(), FItem_ID()));
	EXPECT_TRUE(UDatabaseAccess::EqualEqual_FItem(FItem_ID(3), FItem_ID(3)));
	EXPECT_FALSE(UDatabaseAccess::EqualEqual_FItem(FItem_ID(0), FItem_ID(1)));
	EXPECT_FALSE(UDatabaseAccess::EqualEqual_FScenarioCharacterStatuse(FScenarioCharacterStatuse_ID(-1),
	                                                                   FScenarioCharacterStatuse_ID(0)));
}

TEST(DatabaseAccessLibrary, WithoutAGameInstanceGlobalsGiveTheirDefaultsAndRowsTheStructs)
{
	FScopedLogCapture Log;
	const FGlobal Global = UDatabaseAccess::GetGlobal(nullptr);
	EXPECT_EQ(Global.TimeScale, 1);
	EXPECT_EQ(Global.WinterDay, 1);
	EXPECT_FLOAT_EQ(Global.BrokenDownTimeScale, 0.1f);
	EXPECT_EQ(Global.ArrivalDay, 0);
	EXPECT_EQ(UDatabaseAccess::GetGlobalsRouteChalleng(nullptr).ChallengesPerRoute, 1);
	EXPECT_TRUE(Log.Warnings().empty());

	// Every vector table of the fallback is empty: a query gives the struct's defaults, and says so.
	const FItem Item = UDatabaseAccess::GetItem(FItem_ID(), nullptr);
	EXPECT_EQ(Item.BaseCost, 1);
	EXPECT_EQ(Item.GUID, 1);
	EXPECT_TRUE(Item.Name.IsEmpty());
	const std::vector<std::string> Lines = Log.Warnings();
	ASSERT_EQ(Lines.size(), 1u);
	EXPECT_NE(Lines[0].find("FItem"), std::string::npos) << Lines[0];
	EXPECT_NE(Lines[0].find("index 0"), std::string::npos) << Lines[0];
}

class DatabaseAccessSample : public testing::Test
{
protected:
	void SetUp() override
	{
		FStringTableRegistry::Get().UnregisterAll();
		RegisterStringTableLists(FString(TREKWOOD_SOURCE_DIR) + "/Content/");
		Instance = static_cast<UWGGameInstance*>(Game.Init(std::make_unique<UWGGameInstance>()));
		Thing = Game.GetWorld()->SpawnActor<AActor>("Thing");
	}

	void TearDown() override
	{
		Game.Exit();
		FStringTableRegistry::Get().UnregisterAll();
	}

	void Load(const FGameDBTestDocument& Doc)
	{
		FGameDBLoadDiagnostics Why;
		ASSERT_TRUE(Doc.Load(Instance->GameDB, &Why)) << Why.Describe();
		Instance->bDatabaseLoaded = true;
	}

	GameDB& Db() { return Instance->GameDB; }

	FEngineLoop Game;
	UWGGameInstance* Instance = nullptr;
	AActor* Thing = nullptr;
};

TEST_F(DatabaseAccessSample, QueriesCopyTheRowAndLookTheirTextsUp)
{
	Load(FGameDBTestDocument()
	         .SetColumn("Items", "A", "BaseCost", "7")
	         .SetColumn("Items", "A", "GUID", "5")
	         .SetColumn("Items", "B", "GUID", "12"));
	const FItem A = UDatabaseAccess::GetItem(FItem_ID(), Thing);
	EXPECT_EQ(Str(A.Name), "A"); // the key is itself a text key
	EXPECT_EQ(Str(A.PluralName), "Items PluralName");
	EXPECT_EQ(Str(A.Description), "Items Description");
	EXPECT_EQ(A.BaseCost, 7);
	EXPECT_EQ(A.GUID, 5); // a query copies the row: the struct's default of 1 is not the row's
	const FItem B = UDatabaseAccess::GetItem(FItem_ID(1), Thing);
	EXPECT_EQ(Str(B.Name), "B");
	EXPECT_EQ(B.GUID, 12);

	// Only the first key part of a location character is a text.
	const FLocationNPC Npc = UDatabaseAccess::GetLocationNPC(FLocationNPC_ID(), Thing);
	EXPECT_EQ(Str(Npc.Name), "A");
	EXPECT_EQ(UDatabaseAccess::GetLocation(Npc.Location, Thing).Name, FString(Db().Locations[0].Name.c_str()));

	// A key the database table lacks comes from the step tracker's table.
	EXPECT_EQ(Str(UDatabaseAccess::GetGlobalNotificationSetting(Thing).VAVCompleteStepProgressDescription),
	          "GlobalNotificationSettings VAVCompleteStepProgressDescription");

	// The item shape leaves its grid to the game instance.
	ASSERT_EQ(FItemShape::Describe().PropertyCount, 1);
	EXPECT_STREQ(FItemShape::Describe().Properties[0].Name, "Name");
	EXPECT_EQ(UDatabaseAccess::GetItemShape(A.Shape, Thing).Name, "A");
}

TEST_F(DatabaseAccessSample, TextsAreLookedUpOnEveryCallEmptyKeysToo)
{
	Load(FGameDBTestDocument().SetColumn("Items", "A", "Description", "\"\""));
	auto Table = std::make_shared<FStringTable>();
	Table->SetSourceString("", "the empty key's text");
	Table->SetSourceString("Items_PluralName", "first");
	FStringTableRegistry::Get().RegisterStringTable(DatabaseStringTableId, Table);
	const FItem First = UDatabaseAccess::GetItem(FItem_ID(), Thing);
	EXPECT_EQ(Str(First.Description), "the empty key's text");
	EXPECT_EQ(Str(First.PluralName), "first");

	Table->SetSourceString("Items_PluralName", "second");
	EXPECT_EQ(Str(UDatabaseAccess::GetItem(FItem_ID(), Thing).PluralName), "second");
	EXPECT_EQ(Str(First.PluralName), "first"); // a copy already made keeps what it was given
}

TEST_F(DatabaseAccessSample, EnumsArriveAsTheLowByteAndListsInOrder)
{
	Load(FGameDBTestDocument().SetColumn("ScenarioCharacterTypes", "A", "Traits", "\"Lucky Charming\""));
	EXPECT_EQ(UDatabaseAccess::GetScenarioCharacterType(FScenarioCharacterType_ID(), Thing).Traits,
	          (TArray<ETraits>{ETraits::Lucky, ETraits::Charming}));

	Db().ScenarioCharacterTypes[0].Traits = {static_cast<int32>(ETraits::Lucky) + 0x300,
	                                         static_cast<int32>(ETraits::Charming), -256};
	EXPECT_EQ(UDatabaseAccess::GetScenarioCharacterType(FScenarioCharacterType_ID(), Thing).Traits,
	          (TArray<ETraits>{ETraits::Lucky, ETraits::Charming, static_cast<ETraits>(0)}));
	Db().ScenarioCharacterTypes[0].Traits.clear();
	EXPECT_TRUE(UDatabaseAccess::GetScenarioCharacterType(FScenarioCharacterType_ID(), Thing).Traits.empty());

	Db().TraitSettings[1].Name = 0x1200 + static_cast<int32>(ETraits::Lucky);
	const FTraitSetting Trait = UDatabaseAccess::GetTraitSetting(FTraitSetting_ID(1), Thing);
	EXPECT_EQ(Trait.Name, ETraits::Lucky);
	EXPECT_EQ(FTraitSetting(Db().TraitSettings[1]).Name, ETraits::Lucky); // native code converts the same way
}

TEST_F(DatabaseAccessSample, StringsArriveByteForByteUpToTheirFirstNul)
{
	Load(FGameDBTestDocument()
	         .SetColumn("Scenarios", "A", "VisualLink", "\"Caf\u00e9 \u2615 ok\"")
	         .SetColumn("GlobalWeeklyChallenges", nullptr, "Duration", "\"P7D \u00fcber\""));
	const FScenario Scenario = UDatabaseAccess::GetScenario(FScenario_ID(), Thing);
	EXPECT_EQ(Scenario.VisualLink.ToStdString(), "Caf\xC3\xA9 \xE2\x98\x95 ok");
	EXPECT_EQ(UDatabaseAccess::GetGlobalWeeklyChallenge(Thing).Duration.ToStdString(), "P7D \xC3\xBC" "ber");

	Db().Scenarios[0].VisualLink = std::string("before\0after", 12);
	EXPECT_EQ(UDatabaseAccess::GetScenario(FScenario_ID(), Thing).VisualLink.ToStdString(), "before");
	Db().Scenarios[0].VisualLink.clear();
	EXPECT_TRUE(UDatabaseAccess::GetScenario(FScenario_ID(), Thing).VisualLink.IsEmpty());
}

// The cut is read a few words at a time up to 32 bytes: every length, a NUL at every place or none, and bytes
// around it that a word-at-a-time test could take for a zero (0x01, 0x80, 0xFF), against memchr.
TEST(DatabaseAccessLibrary, StringsAreCutAtTheirFirstNulWhateverTheirLength)
{
	for (const char Filler : {'x', '\x01', '\x80', '\xFF'})
	{
		for (size_t Size = 0; Size <= 70; ++Size)
		{
			for (size_t Nul = 0; Nul <= Size; ++Nul)
			{
				std::string Bytes(Size, Filler);
				if (Nul < Size)
				{
					Bytes[Nul] = '\0';
					Bytes[std::min(Size - 1, (Nul + Size) / 2 + 1)] = '\0'; // a second one after it, when there is room
				}
				const void* Found = std::memchr(Bytes.data(), 0, Bytes.size());
				const size_t Expected = Found ? static_cast<size_t>(static_cast<const char*>(Found) - Bytes.data()) : Size;
				EXPECT_EQ(DatabaseBytesBeforeNul(Bytes.data(), Bytes.size()), Expected)
				    << "size " << Size << ", NUL at " << Nul << ", filler " << int(Filler);
				EXPECT_EQ(ToDatabaseString(Bytes).ToStdString(), Bytes.substr(0, Expected));
			}
		}
	}
}

TEST_F(DatabaseAccessSample, AHandleOutsideItsTableGivesTheDefaultsAndAWarning)
{
	Load(FGameDBTestDocument());
	FScopedLogCapture Log;
	struct FCase
	{
		int32 Index;
		const char* Named;
	};
	// One past the sample's last item, however many rows of its own it holds, and the largest index.
	const int32 Past = int32(Db().Items.size());
	const std::string PastName = "index " + std::to_string(Past);
	for (const FCase Case : {FCase{Past, PastName.c_str()}, FCase{-1, "index 4294967295"}})
	{
		const FItem Item = UDatabaseAccess::GetItem(FItem_ID(Case.Index), Thing);
		EXPECT_EQ(Item.BaseCost, 1);
		EXPECT_TRUE(Item.Name.IsEmpty());
		const std::vector<std::string> Lines = Log.Warnings();
		ASSERT_FALSE(Lines.empty());
		EXPECT_NE(Lines.back().find("FItem"), std::string::npos) << Lines.back();
		EXPECT_NE(Lines.back().find(Case.Named), std::string::npos) << Lines.back();
	}
	EXPECT_EQ(Log.Warnings().size(), 2u);
	EXPECT_EQ(Str(UDatabaseAccess::GetItem(FItem_ID(1), Thing).Name), "B");
	EXPECT_EQ(Log.Warnings().size(), 2u);
}

TEST_F(DatabaseAccessSample, TheDumpPrintsEachKindAsTheContentSeesIt)
{
	Load(FGameDBTestDocument().SetColumn("Scenarios", "A", "VisualLink", "\"say \\\"hi\\\"\\n\""));
	Db().Scenarios[0].Difficulty = 0x100 + 200; // a value without a name prints as its number
	struct FContext
	{
		std::map<std::string, std::string> Values;
	} Context;
	int32 Count = 0;
	const FDatabaseAccessTable* All = GetDatabaseAccessTables(Count);
	const FDatabaseAccessTable* Scenarios = nullptr;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Scenarios = std::string(All[Index].Table) == "Scenarios" ? &All[Index] : Scenarios;
	}
	ASSERT_NE(Scenarios, nullptr);
	Scenarios->Visit(
	    Db(), 0,
	    [](const void* Copy, void* Raw)
	    {
		    const FDatabaseAccessStruct& Struct = FScenario::Describe();
		    for (int32 Index = 0; Index < Struct.PropertyCount; ++Index)
		    {
			    static_cast<FContext*>(Raw)->Values[Struct.Properties[Index].Name] =
			        FormatDatabaseAccessValue(Struct.Properties[Index], Copy);
		    }
	    },
	    &Context);
	EXPECT_EQ(Context.Values["Name"], "\"A\"");
	EXPECT_EQ(Context.Values["VisualLink"], "\"say \\\"hi\\\"\\n\"");
	EXPECT_EQ(Context.Values["ScenarioScoreName"], "\"Scenarios ScenarioScoreName\"");
	EXPECT_EQ(Context.Values["bWeatherDynamicEnabled"], "false");
	EXPECT_EQ(Context.Values["Difficulty"], "200");
	// A handle as its row index: the sample's weekly challenge scenario has a type of its own.
	std::string TypeHandle = "#";
	TypeHandle += std::to_string(Db().Scenarios[0].Type);
	EXPECT_EQ(Context.Values["Type"], TypeHandle);
	EXPECT_EQ(Context.Values["StartYear"], std::to_string(Db().Scenarios[0].StartYear));
}
