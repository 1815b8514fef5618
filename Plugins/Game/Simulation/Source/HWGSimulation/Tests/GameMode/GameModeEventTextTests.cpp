/*
 * Checks how a game mode turns event text parameters into named format arguments, and those into
 * finished display texts. Each test builds an FTextFixture, whose constructor fills the string
 * tables, the database rows, the run and two NPCs, and whose destructor empties the global table
 * registry again. One path calls AddTextParamArguments directly and compares the arguments as
 * readable strings. The other registers a format with AddFormat and reads the result of
 * FormatEventText, which is handed its values, or BuildFormattedText, which gets them from event
 * functions.
 */
#include "GameModeQueriesTestWorld.h"

#include "Events/EventFunctionCodes.h"
#include "GameDB/DatabaseTexts.h"
#include "Simulation/Simulation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace GameModeQueriesTestWorld;

namespace
{
	// In a character mask the party slots start at bit 0 and the NPCs at bit 4, so 1 | Npc0 is 17:
	// party slot 0 together with NPC 0.
	constexpr uint32 Npc0 = 1u << 4;
	constexpr uint32 Npc1 = 1u << 5;

	/** An argument as "Kind:value", so a table can say what each name holds. */
	std::string Describe(const FFormatArgumentValue& Value)
	{
		switch (Value.GetType())
		{
		case EFormatArgumentType::Int:
			return "Int:" + std::to_string(Value.GetIntValue());
		case EFormatArgumentType::UInt:
			return "UInt:" + std::to_string(Value.GetUIntValue());
		case EFormatArgumentType::Text:
			return "Text:" + Value.GetTextValue().ToString().ToStdString();
		case EFormatArgumentType::Gender:
			// Anything neither masculine nor feminine is written as "N", which is what the tests
			// expect for a mixed or empty group.
			return std::string("Gender:") + (Value.GetGenderValue() == ETextGender::Masculine   ? "M"
			                                 : Value.GetGenderValue() == ETextGender::Feminine ? "F"
			                                                                                   : "N");
		default:
			return "other";
		}
	}

	// Copying into a sorted map of strings lets a test compare the whole result at once, so an
	// unexpected extra argument fails it just as a missing one does.
	std::map<std::string, std::string> Describe(const FFormatNamedArguments& Arguments)
	{
		std::map<std::string, std::string> Out;
		for (const auto& [Name, Value] : Arguments)
		{
			Out[Name.ToStdString()] = Describe(Value);
		}
		return Out;
	}

	/**
	 * The party Abel (man), Hana (man) and Wren (woman); the scene's NPCs Old Mae (woman) and Tom (man); the run at
	 * the start camp with the route to River Town chosen; jerky with GUID 101 and its icon.
	 */
	struct FTextFixture : FQueriesFixture
	{
		// Index of "Icon_Compass" in Events.Strings. Misc icon parameters take it as their
		// operand, not as their value.
		uint32 MiscIconString = 0;

		FTextFixture()
		{
			// The registry is global, so these tables outlive the fixture unless its destructor
			// removes them. Two fixtures must not be alive at once: the first to be destroyed
			// would take the other's tables away.
			FStringTableRegistry::Get().RegisterStringTable(
			    DatabaseStringTableId,
			    MakeTable({{"JerkyName", "jerky"}, {"JerkyPlural", "strips of jerky"}, {"SwiftM", "swift"},
			               {"SwiftF", "fleet"}, {"StartTown", "Start Camp"}, {"RiverTown", "River Town"}}));
			FStringTableRegistry::Get().RegisterStringTable(
			    "EventStringTable",
			    MakeTable({{"Meet", "{CharacterName} greets {CharacterName0_NF}; {Gender}|gender(he,she) waves."},
			               {"Count", "{Num0} of {Total}"},
			               {"Caf?", "unreadable key"},
			               {"Group", "{GroupCount} {GroupGender}|gender(men,women,folk)"}}));
			// The names in the database rows are keys into the string table above, not the words
			// shown: "JerkyName" comes out as "jerky".
			Db->Items[Jerky].Name = "JerkyName";
			Db->Items[Jerky].PluralName = "JerkyPlural";
			Db->Items[Jerky].VisualLink = "Icon_Jerky";
			// Row 0 supplies the icon expected whenever a GUID matches no item.
			Db->Items[0].VisualLink = "Icon_None";
			Db->TraitSettings[0].NameMale = "SwiftM"; // Athletic
			Db->TraitSettings[0].NameFemale = "SwiftF";
			LocationVisualsRow Start;
			Start.Name = int32(SimTestWorld::Start);
			Start.DisplayName = "StartTown";
			LocationVisualsRow River = Start;
			River.Name = int32(SimTestWorld::River);
			River.DisplayName = "RiverTown";
			Db->LocationVisuals = {Start, River};
			// The index has to be taken before the push: the size of the list at this point is the
			// position the new string will get.
			MiscIconString = uint32(Events.Strings.size());
			Events.Strings.push_back("Icon_Compass");
			// Database rows are filled before Build(), the run and the NPC visuals after it. Tests
			// go on adding formats and function code to Events later, so the mode has to see
			// additions made after this call.
			Build();
			Run().Location = SimTestWorld::Start;
			Run().RoutePath = 1; // Start -> River
			Mode.EventNPCVisuals.resize(2);
			Mode.EventNPCVisuals[0].Name = FText::FromString("Old Mae");
			Mode.EventNPCVisuals[0].VisualDetail = FCharacterVisualDetail_ID(1); // DroverWoman
			Mode.EventNPCVisuals[0].VisualTableKey = FName("DroverWoman");
			Mode.EventNPCVisuals[1].Name = FText::FromString("Tom");
			// No gender is set on an NPC directly. This one has only a name and a visual detail,
			// and the tests still expect him to count as a man.
			Mode.EventNPCVisuals[1].VisualDetail = FCharacterVisualDetail_ID(0); // DroverMan
		}
		~FTextFixture() { FStringTableRegistry::Get().UnregisterAll(); }

		// Value is the already evaluated number and Operand the raw one stored in the parameter;
		// most kinds read the first, misc icons the second. Characters fills the mask slots from
		// the front and may hold at most five entries, since the array is not bounds checked. Slot
		// 0 goes with the unnumbered name and slot 1 with the name ending in 0, so {0, 4} makes
		// Wren the owner of Trait0.
		std::map<std::string, std::string> Arguments(ETextParams Kind, uint32 Value, uint32 Operand = 0,
		                                             std::initializer_list<uint32> Characters = {})
		{
			uint32 CharacterValues[5] = {};
			size_t Slot = 0;
			for (const uint32 Mask : Characters)
			{
				CharacterValues[Slot++] = Mask;
			}
			FFormatNamedArguments Named;
			FFormatTextParam Param;
			Param.Type = uint32(Kind);
			Param.Value = Operand;
			Mode.AddTextParamArguments(Named, Param, Value, CharacterValues);
			return Describe(Named);
		}

		// Adds the key to the name list and a definition pointing at it, then returns the
		// definition's index, which is what the formatting calls take. The key is looked up in
		// "EventStringTable".
		uint32 AddFormat(const char* Key, std::vector<FFormatTextParam> Params, bool bItalic = false)
		{
			FFormatTextDef Def;
			Def.String = uint32(Events.Strings.size());
			Events.Strings.push_back(Key);
			Def.Italics = bItalic ? 1 : 0;
			Def.Params = std::move(Params);
			Events.FormatTexts.push_back(Def);
			return uint32(Events.FormatTexts.size() - 1);
		}

		/** A function that evaluates to Value. */
		uint32 Constant(uint32 Value)
		{
			// The function is known by the position of its first word. Each one takes two words,
			// the opcode and the number, so a second call returns an index two higher than the
			// first.
			const uint32 Index = uint32(Events.FunctionCode.size());
			Events.FunctionCode.push_back(uint32(EEventFunctionCode::Integer));
			Events.FunctionCode.push_back(Value);
			return Index;
		}
	};

	// The operand matters only for misc icons and for texts built from functions; FormatEventText
	// is given the other values separately.
	FFormatTextParam P(ETextParams Kind, uint32 Operand = 0)
	{
		return {uint32(Kind), Operand};
	}
}

TEST(GameModeEventText, ArgumentTypesListEveryKindsNames)
{
	FTextFixture F;
	const auto Count = [](const TMap<FString, EFormatArgumentType>& Types, EFormatArgumentType Type) {
		return std::count_if(Types.begin(), Types.end(), [Type](const auto& Entry) { return Entry.second == Type; });
	};
	// The four counts below add up to the total, 6 + 33 + 7 + 2 = 48, so no name may have a type
	// outside these four.
	const TMap<FString, EFormatArgumentType> WithParty = F.Mode.GetAllFormatTextArgumentTypes();
	EXPECT_EQ(WithParty.size(), 48u);
	EXPECT_EQ(Count(WithParty, EFormatArgumentType::Int), 6);
	EXPECT_EQ(Count(WithParty, EFormatArgumentType::Text), 33);
	EXPECT_EQ(Count(WithParty, EFormatArgumentType::Gender), 7);
	EXPECT_EQ(Count(WithParty, EFormatArgumentType::UInt), 2);
	for (const char* Name : {"Num3", "CharacterName2_NF", "Gender3", "LocationPrevious_NF", "ItemIcon3",
	                         "ItemName_Plural_NF", "Trait3", "GroupCount0", "MiscIcon3"})
	{
		EXPECT_TRUE(WithParty.contains(FString(Name))) << Name;
	}

	// With no party characters the total drops by five, from 48 to 43, and so do the gender names,
	// from 7 to 2. The character names therefore stay in the list as texts.
	F.Mode.Visuals.Characters.clear();
	const TMap<FString, EFormatArgumentType> Alone = F.Mode.GetAllFormatTextArgumentTypes();
	EXPECT_EQ(Alone.size(), 43u);
	EXPECT_EQ(Count(Alone, EFormatArgumentType::Gender), 2); // the group's two
	EXPECT_FALSE(Alone.contains(FString("Gender0")));
}

// A mask must have exactly one bit set, and that bit must belong to an existing character, to give
// a name and a gender. Otherwise both name arguments carry the reason and no gender is added; the
// exact map comparison checks that absence too.
TEST(GameModeEventText, CharacterMasksNameOneCharacterOrSayWhyNot)
{
	using FArgs = std::map<std::string, std::string>;
	struct FCase
	{
		uint32 Mask;
		FArgs Expected;
	};
	const std::string Multiple = "Text:MULTIPLE CHARACTERS";
	const FCase Cases[] = {
	    {1, {{"CharacterName", "Text:<Name_Style>Abel</>"}, {"CharacterName_NF", "Text:Abel"}, {"Gender", "Gender:M"}}},
	    {4, {{"CharacterName", "Text:<Name_Style>Wren</>"}, {"CharacterName_NF", "Text:Wren"}, {"Gender", "Gender:F"}}},
	    {3, {{"CharacterName", Multiple}, {"CharacterName_NF", Multiple}}},
	    {1 | Npc0, {{"CharacterName", Multiple}, {"CharacterName_NF", Multiple}}},
	    {Npc0, {{"CharacterName", "Text:<NPC_Style>Old Mae</>"}, {"CharacterName_NF", "Text:Old Mae"},
	            {"Gender", "Gender:F"}}},
	    {Npc0 | Npc1, {{"CharacterName", Multiple}, {"CharacterName_NF", Multiple}}},
	    {0, {{"CharacterName", "Text:Invalid"}, {"CharacterName_NF", "Text:Invalid"}}},
	    {8 | (1u << 6), {{"CharacterName", "Text:Invalid"}, {"CharacterName_NF", "Text:Invalid"}}}, // no such slots
	    // A bit of a slot that does not exist still makes the mask more than Abel's.
	    {1 | 8, {{"CharacterName", Multiple}, {"CharacterName_NF", Multiple}}},
	};
	for (const FCase& Case : Cases)
	{
		FTextFixture F;
		EXPECT_EQ(F.Arguments(ETextParams::Character, Case.Mask), Case.Expected) << Case.Mask;
	}
	// A numbered kind puts its number on all its argument names, before the "_NF" suffix: mask 2
	// is party slot 1, so Hana appears as "CharacterName2" and "Gender2".
	FTextFixture F;
	EXPECT_EQ(F.Arguments(ETextParams::Character2, 2),
	          (FArgs{{"CharacterName2", "Text:<Name_Style>Hana</>"}, {"CharacterName2_NF", "Text:Hana"},
	                 {"Gender2", "Gender:M"}}));
}

// Bits without a character add nothing to the count. The gender is the one shared by the members
// looked at, or "N" when they differ or there are none. Mask 5 is Abel and Wren, giving 2 and "N";
// Npc0 | Npc1 also counts 2 but gives "F", because Tom is not consulted.
TEST(GameModeEventText, GroupsCountTheCharactersThatExistAndAgreeOnAGender)
{
	struct FCase
	{
		uint32 Mask;
		const char* Gender;
		uint32 Count;
	};
	const FCase Cases[] = {
	    {0, "Gender:N", 0},           {1, "Gender:M", 1},          {3, "Gender:M", 2},
	    {5, "Gender:N", 2},           {1 | Npc1, "Gender:M", 2},   {1 | Npc0, "Gender:N", 2},
	    {4 | Npc0, "Gender:F", 2},    {Npc0 | Npc1, "Gender:F", 2}, // only the first NPC decides
	    {Npc1, "Gender:M", 1},        {8 | (1u << 7), "Gender:N", 0},
	};
	for (const FCase& Case : Cases)
	{
		FTextFixture F;
		// One parameter fills both the plain and the numbered names, so a pattern may use
		// "{GroupCount}" or "{GroupCount0}".
		const auto Arguments = F.Arguments(ETextParams::GroupGender0, Case.Mask);
		const std::string Count = "UInt:" + std::to_string(Case.Count);
		EXPECT_EQ(Arguments, (std::map<std::string, std::string>{{"GroupGender", Case.Gender},
		                                                           {"GroupGender0", Case.Gender},
		                                                           {"GroupCount", Count},
		                                                           {"GroupCount0", Count}}))
		    << Case.Mask;
	}
}

TEST(GameModeEventText, PlacesItemsTraitsAndIconsReadTheRunAndTheDatabase)
{
	using FArgs = std::map<std::string, std::string>;
	struct FCase
	{
		const char* What;
		ETextParams Kind;
		uint32 Value;
		uint32 Operand;
		std::initializer_list<uint32> Characters;
		FArgs Expected;
	};
	// Items are passed by the GUID of the one carried in the run, not by database row, so jerky is
	// 101 here while 7 matches nothing.
	const uint32 JerkyGuid = 100 + Jerky;
	const uint32 Swift = uint32(ETraits::Athletic);
	const FCase Cases[] = {
	    {"next: the chosen route's end", ETextParams::LocationNext, 0, 0, {},
	     {{"LocationNext", "Text:<Location_Style>River Town</>"}}},
	    {"previous: where the party stands", ETextParams::LocationPrevious_NF, 0, 0, {},
	     {{"LocationPrevious_NF", "Text:Start Camp"}}},
	    {"an item's name", ETextParams::ItemName, JerkyGuid, 0, {}, {{"ItemName", "Text:<Item_Style>jerky</>"}}},
	    {"plural and plain", ETextParams::ItemName_Plural_NF, JerkyGuid, 0, {},
	     {{"ItemName_Plural_NF", "Text:strips of jerky"}}},
	    {"an unknown GUID", ETextParams::ItemName, 7, 0, {}, {{"ItemName", "Text:Invalid Item"}}},
	    {"an icon", ETextParams::ItemIcon2, JerkyGuid, 0, {}, {{"ItemIcon2", "Text:<img id=\"Icon_Jerky_Image\"></>"}}},
	    {"an unknown icon falls back to the first item", ETextParams::ItemIcon, 7, 0, {},
	     {{"ItemIcon", "Text:<img id=\"Icon_None_Image\"></>"}}},
	    {"a trait of a woman", ETextParams::Trait0, Swift, 0, {0, 4}, {{"Trait0", "Text:<Trait_Style>(fleet)</>"}}},
	    {"a trait of nobody in particular", ETextParams::Trait0, Swift, 0, {4}, {{"Trait0", "Text:<Trait_Style>(swift)</>"}}},
	    {"a trait of a woman NPC", ETextParams::Trait, Swift, 0, {Npc0}, {{"Trait", "Text:<Trait_Style>(fleet)</>"}}},
	    {"past the last trait", ETextParams::Trait3, 34, 0, {}, {{"Trait3", "Text:Invalid Trait"}}},
	    {"a misc icon", ETextParams::MiscIcon1, 0, 0, {}, {{"MiscIcon1", "Text:<img id=\"_Image\"></>"}}},
	    {"a number is signed", ETextParams::Count, 0xFFFFFFFFu, 0, {}, {{"Count", "Int:-1"}}},
	    {"visual kinds add nothing", ETextParams::ItemVisual, JerkyGuid, 0, {}, {}},
	    {"nor do kinds past the last", ETextParams(38), 1, 0, {}, {}},
	};
	for (const FCase& Case : Cases)
	{
		// A new fixture for each case keeps arguments or run changes from one row out of the next.
		FTextFixture F;
		EXPECT_EQ(F.Arguments(Case.Kind, Case.Value, Case.Operand, Case.Characters), Case.Expected) << Case.What;
	}
	FTextFixture F;
	// The value is 0 in both calls, so the different icons can only come from the operand.
	EXPECT_EQ(F.Arguments(ETextParams::MiscIcon, 0, F.MiscIconString),
	          (FArgs{{"MiscIcon", "Text:<img id=\"Icon_Compass_Image\"></>"}}));
	// An operand past the name list reads its first entry.
	EXPECT_EQ(F.Arguments(ETextParams::MiscIcon, 0, 9999), (FArgs{{"MiscIcon", "Text:<img id=\"_Image\"></>"}}));
	// Once the party has arrived, the route no longer starts here: the next place is where it stands.
	F.Run().Location = SimTestWorld::River;
	EXPECT_EQ(F.Arguments(ETextParams::LocationNext_NF, 0), (FArgs{{"LocationNext_NF", "Text:River Town"}}));
}

TEST(GameModeEventText, FormattedTextsFillTheTablesPatternAndSetTheSpeakerAndIcons)
{
	FTextFixture F;
	const uint32 Meet = F.AddFormat("Meet", {P(ETextParams::Character), P(ETextParams::Character0),
	                                         P(ETextParams::CharacterVisual), P(ETextParams::ItemVisual),
	                                         P(ETextParams::MiscIconVisual, F.MiscIconString)},
	                                true);
	// Values pair with the parameters by position: 4 is Wren for the unnumbered name and gender, 2
	// is Hana for "CharacterName0", 17 picks the speaker, 101 the item icon. The last 0 goes
	// unused because the misc icon reads its operand. Wren's gender selects the second form,
	// "she".
	const uint32 Values[] = {4, 2, 1 | Npc0, 100 + Jerky, 0};
	FDisplayText Display = F.Mode.FormatEventText(Meet, Values);
	EXPECT_EQ(Display.Text.ToString(), "<Name_Style>Wren</> greets Hana; she waves.");
	EXPECT_TRUE(Display.bItalicised);
	EXPECT_EQ(Display.SpeakerName.ToString(), "Abel"); // the party comes before the NPCs
	EXPECT_EQ(Display.CharacterVisual, FName("DroverMan"));
	EXPECT_EQ(Display.CharacterIndex, 0);
	EXPECT_FALSE(Display.bIsNPC);
	EXPECT_EQ(Display.ItemIconVisual, FName("Icon_Jerky"));
	EXPECT_EQ(Display.MiscIconVisual, FName("Icon_Compass"));

	// Bit 3 names no party member, so the search moves on to the NPCs and finds Tom. Unlike a
	// character name, a speaker is not refused for having several bits set. CharacterIndex is then
	// an NPC index, to be read together with bIsNPC.
	const uint32 NpcValues[] = {4, 2, Npc1 | 8, 7, 0};
	Display = F.Mode.FormatEventText(Meet, NpcValues);
	EXPECT_EQ(Display.SpeakerName.ToString(), "Tom");
	EXPECT_EQ(Display.CharacterIndex, 1);
	EXPECT_TRUE(Display.bIsNPC);
	EXPECT_EQ(Display.ItemIconVisual, FName("Icon_None"));

	// No character matches: the speaker stays as a fresh text has it.
	const uint32 NobodyValues[] = {4, 2, 8, 7, 0};
	Display = F.Mode.FormatEventText(Meet, NobodyValues);
	EXPECT_TRUE(Display.SpeakerName.IsEmpty());
	EXPECT_EQ(Display.CharacterIndex, -1);
	EXPECT_EQ(Display.CharacterVisual, FName());
}

TEST(GameModeEventText, LaterParametersWinAndKeysAreReadAsSevenBitText)
{
	FTextFixture F;
	// Num0 is filled twice, with 1 and then with 5, and the text shows 5 of 9.
	const uint32 Twice = F.AddFormat("Count", {P(ETextParams::Num0), P(ETextParams::Total), P(ETextParams::Num0)});
	const uint32 Values[] = {1, 9, 5};
	EXPECT_EQ(F.Mode.FormatEventText(Twice, Values).Text.ToString(), "5 of 9");
	EXPECT_FALSE(F.Mode.FormatEventText(Twice, Values).bItalicised);

	const uint32 Accented = F.AddFormat("Caf\xC3\xA9", {});
	// Both bytes of the accent become "?"; the table has no "Caf??".
	EXPECT_EQ(F.Mode.FormatEventText(Accented, nullptr).Text.ToString(), FStringTableRegistry::GetMissingEntryText());
	// The same letter as a single byte becomes one "?", which gives "Caf?", a key the table does
	// have. The replacement is therefore made per byte, not per letter.
	const uint32 OneByte = F.AddFormat("Caf\xE9", {});
	EXPECT_EQ(F.Mode.FormatEventText(OneByte, nullptr).Text.ToString(), "unreadable key");

	const uint32 Group = F.AddFormat("Group", {P(ETextParams::GroupGender0)});
	// Mask 20 is Wren and Old Mae: a count of 2 and a feminine group, so the second of the
	// pattern's three forms is used.
	const uint32 Women[] = {4 | Npc0};
	EXPECT_EQ(F.Mode.FormatEventText(Group, Women).Text.ToString(), "2 women");
}

TEST(GameModeEventText, BuiltTextsEvaluateTheirFunctionsButNotTheIconNames)
{
	FTextFixture F;
	// A MiscIcon operand is a name-list index: read as a function it would be the constant at that index.
	const uint32 Count = F.AddFormat("Count", {P(ETextParams::Num0, F.Constant(3)), P(ETextParams::Total, F.Constant(12)),
	                                           P(ETextParams::MiscIconVisual, F.MiscIconString)});
	// No values are passed here: the operands of Num0 and Total are run as functions against the
	// event instance and give 3 and 12.
	const FDisplayText Display = F.Mode.BuildFormattedText(Count, F.Mode.Simulation->GetEventInstance());
	EXPECT_EQ(Display.Text.ToString(), "3 of 12");
	EXPECT_EQ(Display.MiscIconVisual, FName("Icon_Compass"));
}
