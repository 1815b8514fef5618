// Event menus and pages: what the content draws of the running event's current node (its page, its menu with the
// options the node executor left on show, its title, style, variables, NPCs and props), and the calls that answer it.

#include "Events/EventDatabase.h"
#include "Events/EventNodeRecords.h"
#include "GameDB/DatabaseAccessSupport.h"
#include "GameDB/GameDB.h"
#include "GameModeContentSupport.h"
#include "GameMode/GameModeCore.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimRows.h"
#include "Simulation/Simulation.h"

using namespace GameModeContent;

namespace
{
	constexpr uint32 PartySlots = 4; // bits 0-3 of a character mask; NPC j is bit 4 + j
	// The width of a character mask. Loops stop before it because shifting a 32-bit value by 32 or
	// more is undefined in C++.
	constexpr uint32 MaskBits = 32;
	constexpr int32 DebugMenuPageSize = 4;
	// Number of nodes the look-ahead may step through before it gives up. It also bounds the walk
	// when event nodes link back in a loop.
	constexpr int32 DisplayPageLookAheadLimit = 5;
	// The event scripts' option types and prop effects (their value sets clash with the game mode's own enums).
	constexpr uint32 TextOption = 0;
	constexpr uint32 CharacterSelectOption = 1;
	constexpr uint32 LastPropSpawnEffect = 2; // Pop, FadeIn, Animation

	// Index 0 means "no node", so it yields null just like an index past the pool. Callers need
	// only the one null check.
	const FEventNode* NodeAt(const FEventDatabase& Events, uint32 Node)
	{
		return Node != 0 && Node < Events.Nodes.size() ? &Events.Nodes[Node] : nullptr;
	}

	/** The running instance's current node when it is of Type; the game state is not looked at. */
	const FEventNode* CurrentNodeOfType(FSimulation& Sim, EEventNodeType Type)
	{
		const FEventNode* Node = NodeAt(*Sim.GetEventDatabase(), Sim.GetEventInstance().CurrentNode);
		return Node && Node->GetType() == Type ? Node : nullptr;
	}

	// Builds an entry with plain, unlocalised text. An index of -1 makes the entry inert, since
	// SetMenuOption drops negative values.
	FEventMenuChoice DebugMenuEntry(int32 Index, const FString& Text)
	{
		FEventMenuChoice Entry;
		Entry.Index = Index;
		Entry.Text.Text = FText::FromString(Text);
		return Entry;
	}
}

// Builds the menu afresh on each call from the node and the instance's option states. The Index
// put in each entry is what SetMenuOption later takes apart, so the encodings in the two methods
// must change together.
FEventMenuOptions FWGGameModeCore::GetEventMenuOptions() const
{
	FEventMenuOptions Result;
	if (Simulation == nullptr)
	{
		return Result;
	}
	FEventInstance& Instance = Simulation->GetEventInstance();
	const FEventDatabase& Events = *Simulation->GetEventDatabase();
	const FEventNode* Node = NodeAt(Events, Instance.CurrentNode);
	// Options are given out only while the instance waits for content; in any other state the
	// result is empty.
	if (Instance.State != EEventInstanceState::WaitingForContent || Node == nullptr)
	{
		return Result;
	}
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = Simulation->GetRunState();
	if (Node->GetType() == EEventNodeType::DebugQuestEventSelectMenu)
	{
		// The script row count is the base for the debug menu's navigation indices: count is
		// "Continue Journey", count + 1 is "Previous Page" and count + 2 is "Next Page".
		// SetMenuOption computes the same values from the same table.
		const int32 Scripts = int32(Db.GeneratedEventScripts.size());
		Result.TitleText.Text = FText::FromString("Select next event:");
		// Starting below zero skips the events of earlier pages. With an offset of 4 the counter
		// runs from -4, so the first four events bring it to 0, the next four are listed at 0 to
		// 3, and a ninth sets bMore.
		int32 Counter = -DebugEventMenuOffset;
		bool bMore = false;
		for (const FQuestState& Quest : Run.Quests)
		{
			for (const uint32 Event : Quest.Events)
			{
				// Tested before the event is added, so bMore is set only when at least one event
				// really follows this page. Exactly four remaining events give no "Next Page".
				if (Counter >= DebugMenuPageSize)
				{
					bMore = true;
					break;
				}
				if (Counter >= 0)
				{
					const GeneratedEventScriptsRow* Script = FindRow(Db.GeneratedEventScripts, Event);
					// The index is the event's own id, not its place on the page. An id without a
					// script row still gets an entry, with an empty name.
					Result.MenuIndexOptions.push_back(
					    DebugMenuEntry(int32(Event), Script ? SevenBitString(Script->Name) : FString()));
				}
				++Counter;
			}
			if (bMore)
			{
				break;
			}
		}
		// On the first page the entry stays in the list but carries -1, so choosing it does
		// nothing.
		Result.MenuIndexOptions.push_back(DebugMenuEntry(DebugEventMenuOffset < 1 ? -1 : Scripts + 1, "Previous Page"));
		Result.MenuIndexOptions.push_back(bMore ? DebugMenuEntry(Scripts + 2, "Next Page")
		                                        : DebugMenuEntry(Scripts, "Continue Journey"));
		return Result;
	}
	if (Node->GetType() != EEventNodeType::MenuSelect)
	{
		return Result;
	}

	// The formatted texts evaluate the event's functions over the running instance, which changes nothing of it.
	auto& Self = const_cast<FWGGameModeCore&>(*this);
	const FMenuSelectNode Menu = Node->Get<FMenuSelectNode>();
	Result.TitleText = Self.BuildFormattedText(Menu.Text, Instance);
	Result.bAnimateTalk = Menu.AnimateTalk != 0;
	// Position counts option states, not the entries drawn. Options skipped below still use up
	// their position, so the index sent back keeps pointing at the right state.
	for (uint32 Position = 0; Position < Instance.MenuOptions.size() && Position < Menu.OptionCount; ++Position)
	{
		const FEventMenuOptionState& Shown = Instance.MenuOptions[Position];
		if (Shown.OptionIndex >= Events.MenuOptions.size())
		{
			continue;
		}
		const FEventMenuOption& Option = Events.MenuOptions[Shown.OptionIndex];
		const bool bEnabled = Shown.bEnabled != 0;
		if (!bEnabled && Option.DisplayIfDisabled == 0)
		{
			continue;
		}
		FEventMenuChoice Entry;
		Entry.TimerDuration = Shown.TimerSeconds;
		if (Option.Type == TextOption)
		{
			// A text option has no character, so its index is the bare position and the upper 16
			// bits stay zero. A disabled one that is still displayed gets -1.
			Entry.Index = bEnabled ? int32(Position) : -1;
			Entry.Text = Self.BuildFormattedText(Option.Text, Instance);
			Result.MenuIndexOptions.push_back(Entry);
			continue;
		}
		if (Option.Type != CharacterSelectOption)
		{
			continue;
		}
		// Packs the position into the low 16 bits and the character bit number into the high 16.
		// Position 2 with the first NPC (bit 4) gives 2 | (4 << 16) = 262146, which SetMenuOption
		// splits back into 2 and 4.
		const auto Encode = [&](uint32 Character) {
			return bEnabled ? int32(Position | (Character << 16)) : -1;
		};
		for (uint32 Slot = 0; Slot < PartySlots && Slot < Run.Characters.size(); ++Slot)
		{
			if ((Shown.CharacterMask & (1u << Slot)) == 0)
			{
				continue;
			}
			const FPartyMember& Member = Run.Characters[Slot];
			// Copies the shared entry so that each character's choice keeps the option's timer.
			FEventMenuChoice Choice = Entry;
			Choice.Index = Encode(Slot);
			// A member's own nature can rule a choice out: the anxious are not sent on wits, zoologists not hunting.
			const bool bRuledOut =
			    (Member.HoldsTrait(uint32(ETraits::Anxious)) && Option.bHasStatType != 0 &&
			     Option.StatType == uint32(EStats::Wit)) ||
			    (Member.HoldsTrait(uint32(ETraits::Zoologist)) && Option.IsHuntingMinigame != 0);
			if (Member.IsAlive() && bRuledOut)
			{
				Choice.Index = -1;
			}
			const FText Name = Slot < Visuals.Characters.size() ? Visuals.Characters[Slot].Name : FText();
			Choice.Text.Text = Name;
			Choice.Text.SpeakerName = Name;
			if (const ClassVisualVariantsRow* Variant = FindRow(Db.ClassVisualVariants, Member.VisualVariant))
			{
				if (const CharacterVisualDetailsRow* Visual = FindRow(Db.CharacterVisualDetails, uint32(Variant->Visual)))
				{
					Choice.Text.CharacterVisual = ToName(Visual->Name);
				}
			}
			Choice.Text.CharacterIndex = int32(Slot);
			// The range check also guards the StatRevealed lookup below, which is indexed by the
			// stat type.
			if (Option.bHasStatType != 0 && Option.StatType < SimStatCount)
			{
				const char* StatName = EStatsToString(int32(Option.StatType));
				Choice.StatLink = StatName ? FName(StatName) : FName();
				// -1 stands for a stat that has not been revealed, so the content can tell it from
				// a real value.
				Choice.StatValue = Member.StatRevealed[Option.StatType]
				                       ? RoundUpStat(Member.GetStatValue(Db, Option.StatType).Value)
				                       : -1;
			}
			Result.MenuIndexOptions.push_back(Choice);
		}
		// NPC bits start after the party's four, which leaves room for at most 28 NPCs in the
		// mask.
		for (uint32 Npc = 0; Npc < EventNPCVisuals.size() && PartySlots + Npc < MaskBits; ++Npc)
		{
			if ((Shown.CharacterMask & (1u << (PartySlots + Npc))) == 0)
			{
				continue;
			}
			FEventMenuChoice Choice = Entry;
			Choice.Index = Encode(PartySlots + Npc);
			Choice.Text.Text = EventNPCVisuals[Npc].Name;
			Choice.Text.SpeakerName = EventNPCVisuals[Npc].Name;
			Choice.Text.CharacterVisual = EventNPCVisuals[Npc].VisualTableKey;
			// This index counts from 0 within EventNPCVisuals, while the encoded Index above
			// counts from PartySlots. Only bIsNPC tells NPC 0 apart from party slot 0 here.
			Choice.Text.CharacterIndex = int32(Npc);
			Choice.Text.bIsNPC = true;
			Result.MenuIndexOptions.push_back(Choice);
		}
	}
	return Result;
}

// Takes an Index handed out by GetEventMenuOptions and queues it as a command. Nothing is applied
// to the simulation directly here.
void FWGGameModeCore::SetMenuOption(int32 MenuIndex)
{
	if (Simulation == nullptr)
	{
		return;
	}
	// Paging is kept in DebugEventMenuOffset on the game mode, so the next GetEventMenuOptions
	// call lists the new page. The command is still queued afterwards.
	if (CurrentNodeOfType(*Simulation, EEventNodeType::DebugQuestEventSelectMenu))
	{
		const int32 Scripts = int32(GetGameDB().GeneratedEventScripts.size());
		if (MenuIndex == Scripts + 1)
		{
			// Offsets below 5 go straight to 0, so the offset cannot turn negative: 8 becomes 4,
			// and 4 becomes 0.
			DebugEventMenuOffset = DebugEventMenuOffset < 5 ? 0 : DebugEventMenuOffset - DebugMenuPageSize;
		}
		else if (MenuIndex == Scripts + 2)
		{
			DebugEventMenuOffset += DebugMenuPageSize;
		}
	}
	// Disabled choices carry -1 and end here. This must come before the unsigned casts, which
	// would turn -1 into position 65535 and character 65535.
	if (MenuIndex < 0)
	{
		return;
	}
	FSimCommand Command;
	Command.Type = uint32(ESimCommandType::SetMenuOption);
	// A is the option position and B the character bit number, undoing the packing of Encode. For
	// text options B is 0.
	Command.A = uint32(MenuIndex) & 0xFFFFu;
	Command.B = uint32(MenuIndex) >> 16;
	QueueSimCommand(Command);
}

FDisplayText FWGGameModeCore::GetDisplayPageData(bool& bOutAnimateTalk) const
{
	if (Simulation == nullptr)
	{
		return FDisplayText();
	}
	const FEventNode* Node = CurrentNodeOfType(*Simulation, EEventNodeType::DisplayPage);
	if (Node == nullptr)
	{
		return FDisplayText();
	}
	const FDisplayPageNode Page = Node->Get<FDisplayPageNode>();
	// Written only when the current node is a display page; on the early returns the caller's
	// value is left as it was.
	bOutAnimateTalk = Page.AnimateTalk != 0;
	return const_cast<FWGGameModeCore&>(*this).BuildFormattedText(Page.Text, Simulation->GetEventInstance());
}

FText FWGGameModeCore::GetDisplayPageNextButtonText() const
{
	const FEventNode* Node = Simulation ? CurrentNodeOfType(*Simulation, EEventNodeType::DisplayPage) : nullptr;
	if (Node == nullptr)
	{
		return DisplayPageFinishedButtonText;
	}
	const FDisplayPageNode Page = Node->Get<FDisplayPageNode>();
	if (Page.bHasCustomNextText != 0)
	{
		return const_cast<FWGGameModeCore&>(*this)
		    .BuildFormattedText(Page.CustomNextText, Simulation->GetEventInstance())
		    .Text;
	}
	// Only a certain 0 promises another page. Both an end (1) and an undecided result (2) show the
	// finished text.
	return LookAheadForDisplayPage(Node->Next, DisplayPageLookAheadLimit) == 0 ? DisplayPageNextPageButtonText
	                                                                             : DisplayPageFinishedButtonText;
}

// Follows the graph from Node and returns 0 when a display page comes next, 1 when the event ends
// or reaches a menu or script call first, and 2 when that can't be decided.
int32 FWGGameModeCore::LookAheadForDisplayPage(uint32 Node, int32 Limit) const
{
	if (Node == 0 || Simulation == nullptr)
	{
		return 1;
	}
	const FEventDatabase& Events = *Simulation->GetEventDatabase();
	while (true)
	{
		// Checked before the node is looked at, so with a limit of 5 a page that is the fifth node
		// is still found, while one that is the sixth gives 2.
		if (Limit <= 0)
		{
			return 2;
		}
		const FEventNode* At = NodeAt(Events, Node);
		if (At == nullptr)
		{
			return 1; // past the pool reads as the end of the graph
		}
		const EEventNodeType Type = At->GetType();
		if (Type == EEventNodeType::MenuSelect || Type == EEventNodeType::CallScript)
		{
			return 1;
		}
		--Limit;
		if (Type == EEventNodeType::DisplayPage)
		{
			return 0;
		}
		if (Type == EEventNodeType::IfElse)
		{
			// Both branches get the same remaining limit, not a shared one. If one reaches a page
			// (0) and the other ends (1), the outcome depends on the condition, so the result is
			// 2.
			const int32 Success = LookAheadForDisplayPage(At->Get<FIfElseNode>().SuccessNext, Limit);
			const int32 Failure = LookAheadForDisplayPage(At->Next, Limit);
			return Success == Failure ? Success : 2;
		}
		Node = At->Next;
		if (Node == 0)
		{
			return 1;
		}
	}
}

namespace
{
	/** The definition of the event the run plays now; null outside the Event state. */
	const FEventDefinition* RunningEventDefinition(FSimulation* Simulation)
	{
		if (Simulation == nullptr || Simulation->GetCurrentState() != EGameState::Event)
		{
			return nullptr;
		}
		const FEventDatabase& Events = *Simulation->GetEventDatabase();
		const uint32 EventIndex = Simulation->GetEventInstance().EventIndex;
		// The index is checked against the pool, so a stale or unset one gives null instead of
		// reading out of bounds.
		return EventIndex < Events.Events.size() ? &Events.Events[EventIndex] : nullptr;
	}
}

FText FWGGameModeCore::GetEventTitle() const
{
	const FEventDefinition* Event = RunningEventDefinition(Simulation.get());
	if (Event == nullptr)
	{
		return FText();
	}
	// The simulation needs no check of its own here: a null one has already made Event null. The
	// title is a string table key, not display text.
	const std::string& Title = NameListEntry(Simulation->GetEventDatabase()->Strings, Event->Title);
	return Title.empty() ? FText() : FText::FromStringTable(EventStringTableId, ToDatabaseString(Title));
}

FEventStyle_ID FWGGameModeCore::GetEventStyle() const
{
	if (Simulation == nullptr)
	{
		return FEventStyle_ID();
	}
	const FEventDefinition* Event = RunningEventDefinition(Simulation.get());
	// Outside a running event the style falls back to the database's global default; only without
	// a simulation is it a default-constructed id.
	return FEventStyle_ID(Event != nullptr ? int32(Event->Style) : GetGameDB().GlobalDefaults.EventStyle);
}

EEventDecorationType FWGGameModeCore::GetEventDecorationType() const
{
	if (Simulation == nullptr)
	{
		return EEventDecorationType::None;
	}
	const uint32 Type = Simulation->GetEventInstance().DecorationType;
	// The raw number is cast only when it lies within the enum's known range; anything above
	// becomes None.
	return Type <= uint32(EEventDecorationType::LostHollowsChallenge) ? EEventDecorationType(Type)
	                                                                  : EEventDecorationType::None;
}

FQuest_ID FWGGameModeCore::GetEventQuest() const
{
	if (Simulation == nullptr)
	{
		return FQuest_ID();
	}
	const FEventDefinition* Event = RunningEventDefinition(Simulation.get());
	return FQuest_ID(Event != nullptr ? int32(Event->Quest) : GetGameDB().GlobalNulls.Quest);
}

FRiverCrossEventDecoration FWGGameModeCore::GetRiverCrossDecoration() const
{
	FRiverCrossEventDecoration Decoration;
	// Without a simulation the type is None, so this test also protects the dereference below. If
	// the row isn't found, the decoration keeps its defaults.
	if (GetEventDecorationType() == EEventDecorationType::RiverCross)
	{
		if (const RiverCrossingsRow* Row = FindRow(GetGameDB().RiverCrossings, Simulation->GetEventInstance().DecorationRow))
		{
			Decoration.Length = Row->Length;
		}
	}
	return Decoration;
}

// Looks the name up among the event's declared locals and reads the value at the same index in the
// instance. A result of 0 can mean a stored zero, an unknown name or no running event.
int32 FWGGameModeCore::GetEventVariable(const FName& Name) const
{
	if (Simulation == nullptr || Simulation->GetCurrentState() != EGameState::Event)
	{
		return 0;
	}
	const FEventDatabase& Events = *Simulation->GetEventDatabase();
	const FEventInstance& Instance = Simulation->GetEventInstance();
	if (Instance.EventIndex >= Events.Events.size())
	{
		return 0;
	}
	const std::vector<FEventLocal>& Locals = Events.Events[Instance.EventIndex].Locals;
	for (size_t Local = 0; Local < Locals.size(); ++Local)
	{
		if (ToName(NameListEntry(Events.Strings, Locals[Local].Name)) == Name)
		{
			// The instance may hold fewer values than the event declares, so a missing one reads
			// as 0.
			return Local < Instance.LocalValues.size() ? Instance.LocalValues[Local] : 0;
		}
	}
	return 0;
}

FNPCVisual FWGGameModeCore::GetEventNPCData() const
{
	// With several NPCs, the one added last to the list is returned.
	return EventNPCVisuals.empty() ? FNPCVisual() : EventNPCVisuals.back();
}

FNPCVisual FWGGameModeCore::GetEventNPCDataIndex(int32 Index) const
{
	return Index >= 0 && size_t(Index) < EventNPCVisuals.size() ? EventNPCVisuals[size_t(Index)] : FNPCVisual();
}

FName FWGGameModeCore::GetEventPropName() const
{
	return GetEventPropData().VisualTableKey;
}

// Covers both prop-adding nodes. Only the instant one carries an effect; for the other, Effect
// keeps its default. When neither is current, the prop is returned unfilled.
FPropVisual FWGGameModeCore::GetEventPropData() const
{
	FPropVisual Prop;
	if (Simulation == nullptr)
	{
		return Prop;
	}
	if (const FEventNode* Node = GetCurrentNode(uint32(EEventNodeType::AddProp)))
	{
		const FAddPropNode Add = Node->Get<FAddPropNode>();
		Prop.VisualTableKey = GetEventStringName(Add.Visual);
		Prop.SpawnPositionTableKey = GetEventStringName(Add.Position);
	}
	else if (const FEventNode* Instant = GetCurrentNode(uint32(EEventNodeType::AddPropInstant)))
	{
		const FAddPropInstantNode Add = Instant->Get<FAddPropInstantNode>();
		Prop.VisualTableKey = GetEventStringName(Add.Visual);
		Prop.SpawnPositionTableKey = GetEventStringName(Add.Position);
		// A value outside the known effects falls back to 0 before the cast, so content never
		// receives an undeclared enum value.
		Prop.Effect = EPropSpawnEffect(Add.Effect <= LastPropSpawnEffect ? Add.Effect : 0);
	}
	return Prop;
}

FName FWGGameModeCore::GetEventRemovePropPosition() const
{
	// Any other current node, or no simulation, gives an empty name.
	const FEventNode* Node = Simulation ? GetCurrentNode(uint32(EEventNodeType::RemoveProp)) : nullptr;
	return Node ? GetEventStringName(Node->Get<FRemovePropNode>().Position) : FName();
}
