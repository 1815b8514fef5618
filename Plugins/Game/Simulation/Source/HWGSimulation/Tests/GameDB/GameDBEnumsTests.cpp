#include "GameDB/GameDBEnums.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Every generated name table: strictly ascending in strcmp order, and every name converts to its value and back.
TEST(GameDBEnums, EveryNameTableIsInStrcmpOrderAndRoundTrips)
{
	int32 Count = 0;
	const FGameDBEnumNames* const* All = GetGameDBEnums(Count);
	ASSERT_EQ(Count, 63);
	int32 Names = 0;
	for (int32 EnumIndex = 0; EnumIndex < Count; ++EnumIndex)
	{
		const FGameDBEnumNames& Enum = *All[EnumIndex];
		ASSERT_GT(Enum.NameCount, 0) << Enum.EnumName;
		for (int32 Index = 1; Index < Enum.NameCount; ++Index)
		{
			EXPECT_LT(std::strcmp(Enum.SortedNames[Index - 1], Enum.SortedNames[Index]), 0)
			    << Enum.EnumName << ": " << Enum.SortedNames[Index - 1] << " / " << Enum.SortedNames[Index];
		}
		for (int32 Index = 0; Index < Enum.NameCount; ++Index)
		{
			const char* Name = Enum.SortedNames[Index];
			int32 Value = -1;
			EXPECT_TRUE(GameDBEnumFromString(Enum, Name, Value)) << Enum.EnumName << "." << Name;
			EXPECT_EQ(Value, Enum.SortedValues[Index]);
			EXPECT_STREQ(GameDBEnumToString(Enum, Value), Name);
			int32 ViewValue = -1;
			EXPECT_TRUE(GameDBEnumFromView(Enum, Name, ViewValue));
			EXPECT_EQ(ViewValue, Value);
			// A proper prefix or an extension of a name is another name or none, never this one.
			const std::string Longer = std::string(Name) + "x";
			EXPECT_FALSE(GameDBEnumFromString(Enum, Longer.c_str(), ViewValue) && ViewValue == Value);
			++Names;
		}
		int32 Value = 7;
		EXPECT_FALSE(GameDBEnumFromString(Enum, "", Value));
		EXPECT_EQ(Value, 0);
		EXPECT_STREQ(GameDBEnumToString(Enum, -1), "");
		EXPECT_STREQ(GameDBEnumToString(Enum, Enum.ValueCount), "");
	}
	EXPECT_EQ(Names, 1043);
}

// Texts that are no name, or a name followed by a NUL, find what a plain scan of the sorted names finds: near
// misses of every name of every enum, names of other enums, and names given with a NUL and more after it.
TEST(GameDBEnums, ViewsFindWhatAScanOfTheNamesFinds)
{
	const auto Scan = [](const FGameDBEnumNames& Enum, std::string_view Text, int32& Out) {
		const std::string Name(Text.substr(0, Text.find('\0')));
		for (int32 Index = 0; Index < Enum.NameCount; ++Index)
		{
			if (Name == Enum.SortedNames[Index])
			{
				Out = Enum.SortedValues[Index];
				return true;
			}
		}
		Out = 0;
		return false;
	};
	int32 Count = 0;
	const FGameDBEnumNames* const* All = GetGameDBEnums(Count);
	int32 Found = 0;
	for (int32 EnumIndex = 0; EnumIndex < Count; ++EnumIndex)
	{
		const FGameDBEnumNames& Enum = *All[EnumIndex];
		for (int32 Index = 0; Index < Enum.NameCount; ++Index)
		{
			const std::string Name = Enum.SortedNames[Index];
			const std::string Other = All[(EnumIndex + 1) % Count]->SortedNames[Index % All[(EnumIndex + 1) % Count]->NameCount];
			std::string Changed = Name;
			Changed[Changed.size() / 2] ^= 0x20;
			const std::string Texts[] = {Name.substr(0, Name.size() - 1), Name.substr(1), Name + Name.back(), Changed,
			                             Other, std::string(Name + '\0' + "x"), std::string(1, '\0') + Name};
			for (const std::string& Text : Texts)
			{
				int32 Expected = -1;
				int32 Value = -1;
				const bool bExpected = Scan(Enum, Text, Expected);
				EXPECT_EQ(GameDBEnumFromView(Enum, Text, Value), bExpected) << Enum.EnumName << ": " << Text;
				EXPECT_EQ(Value, Expected) << Enum.EnumName << ": " << Text;
				Found += bExpected ? 1 : 0;
			}
		}
	}
	// The names given with a NUL after them at least.
	EXPECT_GE(Found, 1043);
}

TEST(GameDBEnums, Conversions)
{
	struct FCase
	{
		bool (*FromString)(const char*, int32&);
		const char* Name;
		bool bKnown;
		int32 Value;
	};
	const std::vector<FCase> Cases = {
	    {&EPaceTypesFromString, "Zen", true, 4},
	    {&EPaceTypesFromString, "zen", false, 0},
	    {&EPaceTypesFromString, "", false, 0},
	    {&EPaceTypesFromString, " Zen", false, 0},
	    {&EAbandonReasonsFromString, "None", true, 0},
	    {&ETextParamsFromString, "Character", true, 6},
	    {&ETextParamsFromString, "Character0", true, 7},
	    {&ETextParamsFromString, "Characte", false, 0},
	    {&EScoreTypesFromString, "Character", true, 2},
	    {&ESpeechBubbleActorTypeFromString, "Character", true, 0},
	    {&EStatsFromString, "None", false, 0},
	    {&EAnimationTypesFromString, "Idle_Disappointed", true, 25},
	    {&EAnimationTypesFromString, "IdleCough", true, 29},
	    {&ECharacterActionFromString, "Fall_Down", true, 0},
	    {&ECharacterActionFromString, "Fall", false, 0},
	    {&EGuidebookChapterTabFromString, "RedudidezaVedov ", true, 1},
	    {&EGuidebookChapterTabFromString, "RedudidezaVedov", false, 0},
	    {&ESettingsKeysFromString, "VAVDilemmasEnabled", true, 25},
	    {&ESettingsKeysFromString, "NotificationPermissionPopupDate", true, 23},
	    // Value 9 of the music actions reads by either spelling; the second is an alias.
	    {&EAumbraActions_MusicFromString, "WG_MUSIC_GALLERY_The_Ballad_Of_Tobias_Marwick", true, 9},
	    {&EAumbraActions_MusicFromString, "WG_MUSIC_GALLERY_The_Ballad_Of_Corwin_Ashdale", true, 9},
	    {&EAumbraActions_MusicFromString, "WG_MUSIC_GALLERY_The_Ballad_Of_Corwin", false, 0},
	};
	for (const FCase& Case : Cases)
	{
		int32 Value = 99;
		EXPECT_EQ(Case.FromString(Case.Name, Value), Case.bKnown) << Case.Name;
		EXPECT_EQ(Value, Case.Value) << Case.Name;
	}
	// The first spelling stays the name written and sent to the sound engine.
	EXPECT_STREQ(EAumbraActions_MusicToString(9), "WG_MUSIC_GALLERY_The_Ballad_Of_Tobias_Marwick");
	int32 ViewValue = 0;
	EXPECT_TRUE(GameDBEnumFromView(GEAumbraActions_MusicNames, "WG_MUSIC_GALLERY_The_Ballad_Of_Corwin_Ashdale", ViewValue));
	EXPECT_EQ(ViewValue, 9);
	EXPECT_STREQ(EStatsToString(11), "Stamina");
	EXPECT_STREQ(EStatsToString(12), "");
	EXPECT_STREQ(EStatsToString(-1), "");
	EXPECT_STREQ(EEpitaphGroupsToString(1), "FrailMonument");
	EXPECT_STREQ(EEpitaphGroupsToString(2), "");
	EXPECT_STREQ(ESettingsKeysToString(24), "");
	EXPECT_STREQ(ESettingsKeysToString(25), "VAVDilemmasEnabled");
	EXPECT_STREQ(EGuidebookChapterTabToString(1), "RedudidezaVedov ");
	EXPECT_EQ(static_cast<int32>(EGuidebookChapterTab::RedudidezaVedov), 1);
	EXPECT_EQ(static_cast<int32>(ESettingsKeys::VAVDilemmasEnabled), 25);
}

// Byte order puts upper-case letters before '_' and '_' before lower-case letters.
TEST(GameDBEnums, SortedTableFollowsByteOrder)
{
	const std::vector<std::string> Expected = {
	    "Hunt_ToAlert",   "Idle",           "IdleCough",      "IdleHighMorale",    "IdleLowHealth",
	    "IdleLowHygiene", "IdleLowMorale",  "IdleLowStamina", "Idle_Disappointed", "Idle_Resting_A",
	    "Idle_Resting_B", "Idle_Resting_C", "Knockback"};
	const FGameDBEnumNames& Names = GEAnimationTypesNames;
	int32 Start = 0;
	while (Start < Names.NameCount && Expected[0] != Names.SortedNames[Start])
	{
		++Start;
	}
	ASSERT_LE(Start + static_cast<int32>(Expected.size()), Names.NameCount);
	for (size_t Index = 0; Index < Expected.size(); ++Index)
	{
		EXPECT_EQ(Names.SortedNames[Start + Index], Expected[Index]);
	}
}
