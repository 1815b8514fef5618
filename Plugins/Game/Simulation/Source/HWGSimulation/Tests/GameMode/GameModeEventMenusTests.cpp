#include "GameModeContentTestWorld.h"

#include "Simulation/SimCommandTypes.h"

using namespace GameModeContentTest;

namespace
{
	using FEventMenus = FContentFixture;

	constexpr uint32 SetMenuOptionCommand = uint32(ESimCommandType::SetMenuOption);

	FEventMenuOption TextOption(bool bDisplayIfDisabled = false)
	{
		FEventMenuOption Option;
		Option.Type = 0;
		Option.DisplayIfDisabled = bDisplayIfDisabled ? 1 : 0;
		return Option;
	}

	FEventMenuOption CharacterOption(uint32 Stat, bool bHunting = false)
	{
		FEventMenuOption Option;
		Option.Type = 1;
		Option.bHasStatType = 1;
		Option.StatType = Stat;
		Option.IsHuntingMinigame = bHunting ? 1 : 0;
		return Option;
	}

	std::vector<int32> Indexes(const FEventMenuOptions& Menu)
	{
		std::vector<int32> Out;
		for (const FEventMenuChoice& Choice : Menu.MenuIndexOptions)
		{
			Out.push_back(Choice.Index);
		}
		return Out;
	}

	std::vector<std::string> Texts(const FEventMenuOptions& Menu)
	{
		std::vector<std::string> Out;
		for (const FEventMenuChoice& Choice : Menu.MenuIndexOptions)
		{
			Out.push_back(Choice.Text.Text.ToString().ToStdString());
		}
		return Out;
	}
}

// A menu on show: disabled text options are left out unless shown disabled; a character choice lists its party
// slots and NPCs with the option's position low and the character high; a member's nature rules some choices out.
TEST_F(FEventMenus, MenuOptionsEncodeThePositionAndTheCharacter)
{
	Events.FormatTexts.push_back({});
	Events.MenuOptions = {TextOption(), TextOption(true), TextOption(), CharacterOption(uint32(EStats::Wit)),
	                      CharacterOption(uint32(EStats::Loyalty)), CharacterOption(uint32(EStats::Loyalty), true)};
	FMenuSelectNode Menu;
	Menu.OptionCount = 6;
	Menu.AnimateTalk = 1;
	const uint32 Node = AddNode(EEventNodeType::MenuSelect, Menu);
	Build();
	Run().Characters[0].Traits = {uint32(ETraits::Anxious), uint32(ETraits::Zoologist)};
	Run().Characters[0].StatRevealed[uint32(EStats::Loyalty)] = true;
	Run().Characters[0].StatRevealed[uint32(EStats::Wit)] = false;
	Run().Characters[0].StatMax[uint32(EStats::Loyalty)] = 10.0f;
	Run().Characters[0].Stats[uint32(EStats::Loyalty)] = 3.2f;
	Mode.EventNPCVisuals.resize(2);
	Mode.EventNPCVisuals[1].Name = FText::FromString("Ferryman");
	Mode.EventNPCVisuals[1].VisualTableKey = FName("FerrymanLook");

	FEventInstance& Running = Instance();
	Running.CurrentNode = Node;
	const uint32 Mask = 1u | 4u | (1u << 5); // slots 0 and 2, NPC 1
	Running.MenuOptions = {{0, 0, 0, 1.5f}, {1, 0, 0, 0.0f}, {2, 1, 0, 0.0f}, {3, 1, Mask, 4.0f},
	                       {4, 1, 1, 0.0f}, {5, 1, 1, 0.0f}};
	EXPECT_TRUE(Mode.GetEventMenuOptions().MenuIndexOptions.empty()) << "only while the event waits";

	Running.State = EEventInstanceState::WaitingForContent;
	const FEventMenuOptions Options = Mode.GetEventMenuOptions();
	EXPECT_TRUE(Options.bAnimateTalk);
	// Position 0 is disabled and hidden, 1 disabled but shown, 2 a plain option; 3 lists slots 0 and 2 and NPC 1 (the
	// anxious slot 0 is not sent on wits); 4 lets slot 0 choose loyalty; 5 is a hunt, which the zoologist refuses.
	EXPECT_EQ(Indexes(Options), (std::vector<int32>{-1, 2, -1, 3 + 2 * 65536, 3 + 5 * 65536, 4, -1}));
	ASSERT_EQ(Options.MenuIndexOptions.size(), 7u);
	const FEventMenuChoice& Abel = Options.MenuIndexOptions[2];
	EXPECT_EQ(Abel.Text.Text.ToString(), FString("Abel"));
	EXPECT_EQ(Abel.Text.CharacterIndex, 0);
	EXPECT_EQ(Abel.StatLink, FName("Wit"));
	EXPECT_EQ(Abel.StatValue, -1) << "wit is not revealed";
	EXPECT_EQ(Abel.TimerDuration, 4.0f);
	EXPECT_EQ(Options.MenuIndexOptions[3].Text.SpeakerName.ToString(), FString("Wren"));
	const FEventMenuChoice& Ferryman = Options.MenuIndexOptions[4];
	EXPECT_TRUE(Ferryman.Text.bIsNPC);
	EXPECT_EQ(Ferryman.Text.CharacterIndex, 1);
	EXPECT_EQ(Ferryman.Text.CharacterVisual, FName("FerrymanLook"));
	EXPECT_EQ(Ferryman.StatLink, FName());
	EXPECT_EQ(Options.MenuIndexOptions[5].StatValue, 4) << "a revealed stat shows rounded up";

	// A dead member's nature rules nothing out any more.
	Run().Characters[0].Stats[uint32(EStats::Health)] = 0.0f;
	EXPECT_EQ(Mode.GetEventMenuOptions().MenuIndexOptions[2].Index, 3);
}

// The chosen entry goes back as command 24: the option's position, then the character code; -1 sends nothing.
TEST_F(FEventMenus, SetMenuOptionSplitsTheIndex)
{
	Build();
	const struct
	{
		int32 MenuIndex;
		std::vector<std::pair<uint32, std::vector<uint32>>> Sent;
	} Cases[] = {
	    {131075, {{SetMenuOptionCommand, {3, 2, 0, 0}}}},
	    {327683, {{SetMenuOptionCommand, {3, 5, 0, 0}}}},
	    {7, {{SetMenuOptionCommand, {7, 0, 0, 0}}}},
	    {-1, {}},
	};
	for (const auto& Case : Cases)
	{
		Mode.SetMenuOption(Case.MenuIndex);
		EXPECT_EQ(TakeCommands(), Case.Sent) << Case.MenuIndex;
	}
	Mode.NotifyMenuTimedOut();
	Mode.NotifySpeechBubblesFinished();
	Mode.ChallengeButtonPressed();
	EXPECT_EQ(TakeCommands(), (std::vector<std::pair<uint32, std::vector<uint32>>>{
	                              {25, {0, 0, 0, 0}}, {40, {0, 0, 0, 0}}, {42, {0, 0, 0, 0}}}));
}

// The debug quest-event menu pages four events at a time; its page buttons move the page and still answer the event.
TEST_F(FEventMenus, TheDebugQuestMenuPagesByFour)
{
	Db->GeneratedEventScripts.resize(8);
	const char* Scripts[] = {"None", "Opening", "Bridge", "Camp", "Ford", "Mine", "Mill", "Fair\xC3\xA9"};
	for (size_t Row = 0; Row < 8; ++Row)
	{
		Db->GeneratedEventScripts[Row].Name = Scripts[Row];
	}
	const uint32 Node = AddNode(EEventNodeType::DebugQuestEventSelectMenu, FEventNodeNoFields{});
	Build();
	Run().Quests.resize(2);
	Run().Quests[0].Events = {1, 2, 3};
	Run().Quests[1].Events = {4, 7};
	Instance().CurrentNode = Node;
	Instance().State = EEventInstanceState::WaitingForContent;
	const int32 N = 8;

	FEventMenuOptions Page = Mode.GetEventMenuOptions();
	EXPECT_EQ(Page.TitleText.Text.ToString(), FString("Select next event:"));
	EXPECT_EQ(Indexes(Page), (std::vector<int32>{1, 2, 3, 4, -1, N + 2}));
	EXPECT_EQ(Texts(Page), (std::vector<std::string>{"Opening", "Bridge", "Camp", "Ford", "Previous Page", "Next Page"}));

	Mode.SetMenuOption(N + 2);
	Page = Mode.GetEventMenuOptions();
	EXPECT_EQ(Indexes(Page), (std::vector<int32>{7, N + 1, N}));
	EXPECT_EQ(Texts(Page), (std::vector<std::string>{"Fair??", "Previous Page", "Continue Journey"}));

	Mode.SetMenuOption(N + 1);
	EXPECT_EQ(Mode.DebugEventMenuOffset, 0);
	EXPECT_EQ(TakeCommands().size(), 2u) << "the page buttons are answers too";
}

// The page's button says "next page" only when another page comes before any menu, script call or the end; an
// IfElse counts when both its branches agree.
TEST_F(FEventMenus, TheNextButtonLooksAheadForAPage)
{
	const uint32 Page = AddNode(EEventNodeType::DisplayPage, FDisplayPageNode{});
	Build();
	const uint32 PageTwo = AddNode(EEventNodeType::DisplayPage, FDisplayPageNode{});
	const uint32 PageThree = AddNode(EEventNodeType::DisplayPage, FDisplayPageNode{});
	const uint32 Menu = AddNode(EEventNodeType::MenuSelect, FMenuSelectNode{});
	FIfElseNode If;
	If.SuccessNext = PageTwo;
	const uint32 BothPages = AddNode(EEventNodeType::IfElse, If, PageThree);
	const uint32 PageOrMenu = AddNode(EEventNodeType::IfElse, If, Menu);
	Mode.DisplayPageNextPageButtonText = FText::FromString("More");
	Mode.DisplayPageFinishedButtonText = FText::FromString("Done");
	Instance().CurrentNode = Page;

	const struct
	{
		uint32 Next;
		const char* Button;
	} Cases[] = {{BothPages, "More"}, {PageOrMenu, "Done"}, {PageTwo, "More"}, {Menu, "Done"}, {0, "Done"}};
	for (const auto& Case : Cases)
	{
		Events.Nodes[Page].Next = Case.Next;
		EXPECT_EQ(Mode.GetDisplayPageNextButtonText().ToString(), FString(Case.Button)) << Case.Next;
	}
	EXPECT_EQ(Mode.LookAheadForDisplayPage(BothPages, 1), 2) << "the limit ran out before an answer";

	bool bAnimate = true;
	Instance().CurrentNode = Menu;
	Mode.GetDisplayPageData(bAnimate);
	EXPECT_TRUE(bAnimate) << "left alone off a page";
	Instance().CurrentNode = Page;
	Mode.GetDisplayPageData(bAnimate);
	EXPECT_FALSE(bAnimate);
}

// Outside events the style is the default one and props are none; the NPC read alone is the one added last.
TEST_F(FEventMenus, EventFactsOutsideAndInsideEvents)
{
	Db->GlobalDefaults.EventStyle = 3;
	Events.Strings.push_back("Crate");
	Events.Strings.push_back("Porch");
	FAddPropInstantNode Prop;
	Prop.Visual = 1;
	Prop.Position = 2;
	Prop.Effect = 1;
	const uint32 Node = AddNode(EEventNodeType::AddPropInstant, Prop);
	Build();
	Instance().CurrentNode = Node;
	EXPECT_EQ(Mode.GetEventStyle().GetIndex(), 3);
	EXPECT_EQ(Mode.GetEventPropName(), FName());

	Run().GameState = uint32(EGameState::Event);
	const FPropVisual Visual = Mode.GetEventPropData();
	EXPECT_EQ(Visual.VisualTableKey, FName("Crate"));
	EXPECT_EQ(Visual.SpawnPositionTableKey, FName("Porch"));
	EXPECT_EQ(uint32(Visual.Effect), 1u);

	Mode.EventNPCVisuals.resize(2);
	Mode.EventNPCVisuals[1].NPCIndex = 1;
	EXPECT_EQ(Mode.GetEventNPCData().NPCIndex, 1);
	EXPECT_EQ(Mode.GetEventNPCDataIndex(-1).NPCIndex, 0);
	EXPECT_EQ(Mode.GetEventNPCDataIndex(2).Name.ToString(), FString());
}
