// Event texts: a text-format definition of the event database and one value per parameter become the marked-up
// text the content's rich-text widgets render, with the speaker and icons drawn beside it.

#include "GameDB/DatabaseAccessSupport.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "GameDB/GuidebookAndVisualQueries.h"
#include "GameMode/GameModeQueries.h"
#include "Simulation/SimRows.h"
#include "Simulation/Simulation.h"

#include <bit>
#include <vector>

namespace
{
	constexpr uint32 PartySlots = 4; // bits 0-3 of a character mask; NPC j is bit 4 + j
	constexpr uint32 LastTrait = uint32(ETraits::Resilient);
	// Upper bound for the kinds handled here. A kind placed after MiscIcon3 in the enum is
	// rejected by AddTextParamArguments and skipped by GetAllFormatTextArgumentTypes until this
	// constant moves with it.
	constexpr uint32 LastTextParam = uint32(ETextParams::MiscIcon3);

	const char* const MultipleCharacters = "MULTIPLE CHARACTERS";

	// The enumerator's own name doubles as the placeholder name in the text patterns, so renaming
	// a kind also renames what translators write. A kind without a name yields an empty string.
	FString KindName(uint32 Kind)
	{
		const char* Name = ETextParamsToString(int32(Kind));
		return Name ? FString(Name) : FString();
	}

	/** The digit a numbered kind ends in, or "" for the unnumbered first of its group. */
	FString KindSuffix(uint32 Kind, uint32 First)
	{
		// Relies on the enum keeping a group's members consecutive, with the unnumbered one first.
		// Character2 lies three past Character, so 3 - 1 gives "2".
		return Kind == First ? FString() : FString::FromInt(int64(Kind - First - 1));
	}

	FText ImageTag(const std::string& Visual)
	{
		// An empty visual still produces a complete tag, whose id is then just the "_Image"
		// suffix.
		return FText::FromString(FString("<img id=\"") + ToDatabaseString(Visual) + FString("_Image\"></>"));
	}

	ETextGender ToTextGender(int32 Gender)
	{
		// Two results are possible: any stored value other than Female reads as masculine, and
		// neuter is not returned. GetGroupTextGender depends on that.
		return EGender(Gender) == EGender::Female ? ETextGender::Feminine : ETextGender::Masculine;
	}

	// An index past the end falls back to the first entry, and an empty list to a static empty
	// string. The result is a reference, so the fallback has to outlive the call.
	const std::string& NameListEntry(const FEventDatabase& Events, uint32 Index)
	{
		static const std::string Empty;
		if (Events.Strings.empty())
		{
			return Empty;
		}
		return Index < Events.Strings.size() ? Events.Strings[Index] : Events.Strings[0];
	}

	// The row is looked up whether or not the guid was found. A caller that must tell a missing
	// item from a real one has to test bFound as well as the pointer.
	const ItemsRow* ItemOfGuid(const GameDB& Db, const FSimRunState& Run, uint32 Guid, bool& bFound)
	{
		uint32 Row = 0;
		bFound = FSimRunState::GetItemFromGuid(Run, Guid, &Row);
		return FindRow(Db.Items, Row);
	}

	// Follows two links, from the member's class visual variant to the character visual details.
	// Null means the slot is beyond the party or one of the two rows is missing; callers then
	// treat the member as male or leave the visual blank.
	const CharacterVisualDetailsRow* MemberVisual(const GameDB& Db, const FSimRunState& Run, uint32 Slot)
	{
		if (Slot >= Run.Characters.size())
		{
			return nullptr;
		}
		const ClassVisualVariantsRow* Variant = FindRow(Db.ClassVisualVariants, Run.Characters[Slot].VisualVariant);
		return Variant ? FindRow(Db.CharacterVisualDetails, uint32(Variant->Visual)) : nullptr;
	}
}

// The pattern carries the text at placeholder {0}, so the same helper serves the name, place, item
// and trait styles.
FText FormatStyledText(const FString& Pattern, const FText& Text)
{
	return FText::Format(FTextFormat::FromString(Pattern), FFormatOrderedArguments{FFormatArgumentValue(Text)});
}

// Turns each parameter's function into a number in definition order, then hands the numbers to
// FormatEventText, which needs them in the same order as Def.Params.
FDisplayText FWGGameModeQueries::BuildFormattedText(uint32 FormatText, FEventInstance& Instance)
{
	// FormatEventText reads the run state through this pointer, so the check has to come before
	// the call.
	if (Simulation == nullptr)
	{
		return FDisplayText();
	}
	const FFormatTextDef& Def = Simulation->GetFormatTextDef(FormatText);
	std::vector<uint32> Values(Def.Params.size(), 0);
	for (size_t Param = 0; Param < Def.Params.size(); ++Param)
	{
		// The icon kinds' operands are name-list entries, not functions.
		const uint32 Kind = Def.Params[Param].Type;
		// Depends on MiscIconVisual to MiscIcon3 being the last, unbroken stretch of the enum.
		// Their operand is an index into the event database's strings, so running it as a function
		// id would evaluate something unrelated; the index is read later from the parameter
		// itself.
		const bool bNameOperand = Kind >= uint32(ETextParams::MiscIconVisual) && Kind <= LastTextParam;
		Values[Param] = bNameOperand ? 0 : Simulation->EvaluateFunction(Def.Params[Param].Value, Instance);
	}
	return FormatEventText(FormatText, Values.data());
}

// Works in two passes over the parameters: the first collects the character masks, the second
// fills the display fields and the named arguments. The pattern is looked up and formatted last,
// once all arguments are known. Without a game or event database the result stays empty.
FDisplayText FWGGameModeQueries::FormatEventText(uint32 FormatText, const uint32* Values) const
{
	FDisplayText Display;
	const GameDB* Db = GetGameDatabase();
	const FEventDatabase* Events = GetEventDatabase();
	if (Db == nullptr || Events == nullptr)
	{
		return Display;
	}
	const FSimRunState& Run = Simulation->GetRunState();
	const FFormatTextDef& Def = Simulation->GetFormatTextDef(FormatText);
	// Values may be null, in which case each parameter counts as 0; otherwise it must hold one
	// entry per parameter.
	const auto ValueOf = [Values](size_t Param) { return Values ? Values[Param] : 0u; };

	// One mask for each of Character and Character0 to Character3, at indexes 0 to 4. They are
	// gathered beforehand because a trait parameter may stand before the character whose gender it
	// needs.
	uint32 CharacterValues[5] = {};
	for (size_t Param = 0; Param < Def.Params.size(); ++Param)
	{
		const uint32 Kind = Def.Params[Param].Type;
		if (Kind >= uint32(ETextParams::Character) && Kind <= uint32(ETextParams::Character3))
		{
			CharacterValues[Kind - uint32(ETextParams::Character)] = ValueOf(Param);
		}
	}

	FFormatNamedArguments Arguments;
	for (size_t Param = 0; Param < Def.Params.size(); ++Param)
	{
		const FFormatTextParam& Parameter = Def.Params[Param];
		const uint32 Value = ValueOf(Param);
		switch (ETextParams(Parameter.Type))
		{
		// The speaker is the lowest party slot in the mask that exists, and an NPC is considered
		// only if no slot fits. With value 0x24, bits 2 and 5, a party of four gives member 2; in
		// a party of two, slot 2 is skipped and bit 5 gives NPC 1. If nobody fits, the display
		// fields keep what they had.
		case ETextParams::CharacterVisual:
		{
			bool bSet = false;
			for (uint32 Slot = 0; Slot < PartySlots && !bSet; ++Slot)
			{
				if ((Value & (1u << Slot)) == 0 || Slot >= Visuals.Characters.size() || Slot >= Run.Characters.size())
				{
					continue;
				}
				const CharacterVisualDetailsRow* Visual = MemberVisual(*Db, Run, Slot);
				Display.SpeakerName = Visuals.Characters[Slot].Name;
				Display.CharacterVisual = Visual ? FName(ToDatabaseString(Visual->Name)) : FName();
				Display.CharacterIndex = int32(Slot);
				Display.bIsNPC = false;
				bSet = true;
			}
			// Bits 4 to 31 leave room for 28 NPCs. The first condition keeps the shift below the
			// width of the mask, since shifting a 32-bit value by 32 or more is undefined.
			for (uint32 Npc = 0; Npc + PartySlots < 32 && Npc < EventNPCVisuals.size() && !bSet; ++Npc)
			{
				if ((Value & (1u << (PartySlots + Npc))) != 0)
				{
					Display.SpeakerName = EventNPCVisuals[Npc].Name;
					Display.CharacterVisual = EventNPCVisuals[Npc].VisualTableKey;
					Display.CharacterIndex = int32(Npc);
					Display.bIsNPC = true;
					bSet = true;
				}
			}
			break;
		}
		case ETextParams::ItemVisual:
		{
			bool bFound = false;
			const ItemsRow* Item = ItemOfGuid(*Db, Run, Value, bFound);
			Display.ItemIconVisual = Item ? FName(ToDatabaseString(Item->VisualLink)) : FName();
			break;
		}
		case ETextParams::MiscIconVisual:
			// The name comes from the parameter's own operand; the value passed for this kind by
			// BuildFormattedText is a plain 0.
			Display.MiscIconVisual = FName(ToDatabaseString(NameListEntry(*Events, Parameter.Value)));
			break;
		default:
			break;
		}
		// Runs for the visual kinds too, which add no argument there, so the switch above needs no
		// separate path for them.
		AddTextParamArguments(Arguments, Parameter, Value, CharacterValues);
	}

	// The key as 7-bit text: a byte above 127 becomes "?".
	std::string Key = Def.String < Events->Strings.size() ? Events->Strings[Def.String] : std::string();
	// The key is a copy, so the event database keeps its original bytes. A character stored as two
	// bytes turns into two question marks, and the string table's keys must be spelled the same
	// way to match.
	for (char& Byte : Key)
	{
		Byte = static_cast<unsigned char>(Byte) > 127 ? '?' : Byte;
	}
	const FText Pattern = FText::FromStringTable(EventStringTableId, ToDatabaseString(Key));
	Display.Text = FText::Format(FTextFormat(Pattern), Arguments);
	Display.bItalicised = Def.Italics != 0;
	return Display;
}

// Adds the named arguments one parameter stands for. Most kinds add a single argument under their
// own name, while the character and group kinds add several under names of their own. Assignment
// replaces an existing entry, so the later of two parameters of the same kind wins.
void FWGGameModeQueries::AddTextParamArguments(FFormatNamedArguments& Arguments, const FFormatTextParam& Param,
                                               uint32 Value, const uint32 CharacterValues[5]) const
{
	const GameDB* Db = GetGameDatabase();
	// An unknown kind is dropped here, before its number is turned into a name or used to index
	// CharacterValues.
	if (Db == nullptr || Param.Type > LastTextParam)
	{
		return;
	}
	const uint32 Kind = Param.Type;
	const FString Name = KindName(Kind);
	const FSimRunState& Run = Simulation->GetRunState();
	switch (ETextParams(Kind))
	{
	case ETextParams::Num0:
	case ETextParams::Num1:
	case ETextParams::Num2:
	case ETextParams::Num3:
	case ETextParams::Total:
	case ETextParams::Count:
		// Function results are unsigned, and the cast restores the sign: 0xFFFFFFFF is shown as
		// -1.
		Arguments.insert_or_assign(Name, FFormatArgumentValue(int32(Value)));
		break;
	case ETextParams::Character:
	case ETextParams::Character0:
	case ETextParams::Character1:
	case ETextParams::Character2:
	case ETextParams::Character3:
	{
		// Character0 fills CharacterName0, CharacterName0_NF and Gender0; plain Character fills
		// the same three without a digit.
		const FString Suffix = KindSuffix(Kind, uint32(ETextParams::Character));
		AddCharacterTextArguments(Value, FString("CharacterName") + Suffix, FString("CharacterName") + Suffix + "_NF",
		                          FString("Gender") + Suffix, Arguments);
		break;
	}
	case ETextParams::LocationNext:
	case ETextParams::LocationNext_NF:
	case ETextParams::LocationPrevious:
	case ETextParams::LocationPrevious_NF:
	{
		// The enum order encodes both choices: offsets 0 and 1 are the next place, 2 and 3 the
		// previous one, and the even offset of each pair is styled. LocationPrevious_NF has offset
		// 3, so it is previous and plain.
		const uint32 Offset = Kind - uint32(ETextParams::LocationNext);
		AddLocationTextArgument(Name, Offset < 2, Offset % 2 == 0, Arguments);
		break;
	}
	case ETextParams::ItemIcon:
	case ETextParams::ItemIcon0:
	case ETextParams::ItemIcon1:
	case ETextParams::ItemIcon2:
	case ETextParams::ItemIcon3:
	{
		bool bFound = false;
		const ItemsRow* Item = ItemOfGuid(*Db, Run, Value, bFound);
		Arguments.insert_or_assign(Name, FFormatArgumentValue(ImageTag(Item ? Item->VisualLink : std::string())));
		break;
	}
	case ETextParams::ItemName:
	case ETextParams::ItemName_NF:
	case ETextParams::ItemName_Plural:
	case ETextParams::ItemName_Plural_NF:
	{
		// Same scheme as the locations: 0 and 1 are singular, 2 and 3 plural, even offsets styled.
		// ItemName_Plural has offset 2, so it is plural and styled.
		const uint32 Offset = Kind - uint32(ETextParams::ItemName);
		AddItemNameTextArgument(Name, Value, Offset >= 2, Offset % 2 == 0, Arguments);
		break;
	}
	case ETextParams::Trait:
	case ETextParams::Trait0:
	case ETextParams::Trait1:
	case ETextParams::Trait2:
	case ETextParams::Trait3:
	{
		// Values beyond the last trait get a visible marker, so the placeholder is still filled.
		if (Value > LastTrait)
		{
			Arguments.insert_or_assign(Name, FFormatArgumentValue(FText::FromString("Invalid Trait")));
			break;
		}
		// The trait's gendered name follows the character parameter of the same place.
		const uint32 Mask = CharacterValues[Kind - uint32(ETextParams::Trait)];
		// Male stands when the mask names nobody present or the character's visual row is missing.
		int32 Gender = int32(EGender::Male);
		bool bFound = false;
		// The first member found settles the gender even if its visual is missing, because bFound
		// also stops the NPC search below.
		for (uint32 Slot = 0; Slot < PartySlots && !bFound; ++Slot)
		{
			if ((Mask & (1u << Slot)) != 0 && Slot < Visuals.Characters.size() && Slot < Run.Characters.size())
			{
				const CharacterVisualDetailsRow* Visual = MemberVisual(*Db, Run, Slot);
				Gender = Visual ? Visual->Gender : Gender;
				bFound = true;
			}
		}
		for (uint32 Npc = 0; Npc + PartySlots < 32 && Npc < EventNPCVisuals.size() && !bFound; ++Npc)
		{
			if ((Mask & (1u << (PartySlots + Npc))) != 0)
			{
				const auto* Visual = FindRow(Db->CharacterVisualDetails, uint32(EventNPCVisuals[Npc].VisualDetail.GetIndex()));
				Gender = Visual ? Visual->Gender : Gender;
				bFound = true;
			}
		}
		uint32 Row = 0;
		FindTraitSettingsRowIndex(*Db, Value, Row);
		const TraitSettingsRow* Setting = FindRow(Db->TraitSettings, Row);
		const std::string TraitName =
		    Setting ? (EGender(Gender) == EGender::Female ? Setting->NameFemale : Setting->NameMale) : std::string();
		Arguments.insert_or_assign(Name,
		                           FFormatArgumentValue(FormatStyledText("<Trait_Style>({0})</>", ToDatabaseText(TraitName))));
		break;
	}
	case ETextParams::GroupGender0:
	{
		const ETextGender Gender = GetGroupTextGender(Value);
		// Drops the bits of slots the party doesn't fill, so they don't count. With two members
		// the mask is 0b11.
		const uint32 PartyBits = Value & ((1u << std::min<size_t>(PartySlots, Visuals.Characters.size())) - 1);
		const size_t NpcCount = std::min<size_t>(EventNPCVisuals.size(), 32 - PartySlots);
		const uint32 NpcMask = NpcCount >= 32 - PartySlots ? ~0u >> PartySlots : (1u << NpcCount) - 1;
		// With two members and one NPC, value 0x13 has party bits 0b11, which count 2, and 0x13
		// shifted right by 4 is 1, which counts 1, so the group is 3.
		const uint32 Count = uint32(std::popcount(PartyBits) + std::popcount((Value >> PartySlots) & NpcMask));
		// Gender and count go in under two names each, so a pattern may write the placeholder with
		// or without the digit.
		Arguments.insert_or_assign("GroupGender0", FFormatArgumentValue(Gender));
		Arguments.insert_or_assign("GroupGender", FFormatArgumentValue(Gender));
		Arguments.insert_or_assign("GroupCount", FFormatArgumentValue(Count));
		Arguments.insert_or_assign("GroupCount0", FFormatArgumentValue(Count));
		break;
	}
	case ETextParams::MiscIcon:
	case ETextParams::MiscIcon0:
	case ETextParams::MiscIcon1:
	case ETextParams::MiscIcon2:
	case ETextParams::MiscIcon3:
		if (const FEventDatabase* Events = GetEventDatabase())
		{
			// Param.Value is the name-list index; Value holds nothing useful for the icon kinds.
			Arguments.insert_or_assign(Name, FFormatArgumentValue(ImageTag(NameListEntry(*Events, Param.Value))));
		}
		break;
	// These feed the fields of FDisplayText rather than the text, and FormatEventText has dealt
	// with them already.
	case ETextParams::CharacterVisual:
	case ETextParams::ItemVisual:
	case ETextParams::MiscIconVisual:
		break;
	}
}

// Fills the styled name, the plain name and the gender for a character mask. The lowest character
// present is looked up first, party before NPCs, and the lambda then decides whether it stands
// alone.
void FWGGameModeQueries::AddCharacterTextArguments(uint32 Mask, const FString& StyledName, const FString& PlainName,
                                                   const FString& GenderName, FFormatNamedArguments& Arguments) const
{
	const GameDB* Db = GetGameDatabase();
	if (Db == nullptr)
	{
		return;
	}
	const FSimRunState& Run = Simulation->GetRunState();
	const auto Add = [&](uint32 Bit, const char* Style, const FText& CharacterName, ETextGender Gender) {
		// True only if the mask holds this one bit. For mask 0x3 the search stops at slot 0, but
		// 0x3 is not 0x1, so both names become the multiple-characters text and no gender argument
		// is added.
		if (Mask == (1u << Bit))
		{
			Arguments.insert_or_assign(StyledName, FFormatArgumentValue(FormatStyledText(Style, CharacterName)));
			Arguments.insert_or_assign(PlainName, FFormatArgumentValue(CharacterName));
			Arguments.insert_or_assign(GenderName, FFormatArgumentValue(Gender));
		}
		else
		{
			Arguments.insert_or_assign(StyledName, FFormatArgumentValue(FText::FromString(MultipleCharacters)));
			Arguments.insert_or_assign(PlainName, FFormatArgumentValue(FText::FromString(MultipleCharacters)));
		}
	};
	for (uint32 Slot = 0; Slot < PartySlots && Slot < Visuals.Characters.size(); ++Slot)
	{
		if ((Mask & (1u << Slot)) != 0)
		{
			const CharacterVisualDetailsRow* Visual = MemberVisual(*Db, Run, Slot);
			Add(Slot, "<Name_Style>{0}</>", Visuals.Characters[Slot].Name,
			    ToTextGender(Visual ? Visual->Gender : int32(EGender::Male)));
			return;
		}
	}
	for (uint32 Npc = 0; Npc + PartySlots < 32 && Npc < EventNPCVisuals.size(); ++Npc)
	{
		if ((Mask & (1u << (PartySlots + Npc))) != 0)
		{
			const auto* Visual = FindRow(Db->CharacterVisualDetails, uint32(EventNPCVisuals[Npc].VisualDetail.GetIndex()));
			Add(PartySlots + Npc, "<NPC_Style>{0}</>", EventNPCVisuals[Npc].Name,
			    ToTextGender(Visual ? Visual->Gender : int32(EGender::Male)));
			return;
		}
	}
	// Reached when the mask is 0 or its bits point at no present character.
	Arguments.insert_or_assign(StyledName, FFormatArgumentValue(FText::FromString("Invalid")));
	Arguments.insert_or_assign(PlainName, FFormatArgumentValue(FText::FromString("Invalid")));
}

void FWGGameModeQueries::AddLocationTextArgument(const FString& Name, bool bNext, bool bStyled,
                                                 FFormatNamedArguments& Arguments) const
{
	const GameDB* Db = GetGameDatabase();
	if (Db == nullptr)
	{
		return;
	}
	const FSimRunState& Run = Simulation->GetRunState();
	uint32 Location = Run.Location;
	// The destination of the route being travelled or chosen; after arrival the route no longer starts here.
	const RoutesRow* Route = FindRow(Db->Routes, Run.RoutePath);
	// The route counts only while the party stands at its start. With a route from 3 to 7, the
	// text names 7 while the location is 3; once the location is 7 the start no longer matches,
	// and 7 itself is named instead of being followed further.
	if (bNext && Route != nullptr && uint32(Route->Start) == Location)
	{
		Location = uint32(Route->End);
	}
	// The run's current year takes part in choosing the visuals row, so the name shown is the one
	// for that date. Without a row the text is empty.
	const LocationVisualsRow* Visual =
	    FindRow(Db->LocationVisuals, FindLocationVisualsRow(*Db, Location, int32(Run.DateTime.Year)));
	const FText Text = ToDatabaseText(Visual ? Visual->DisplayName : std::string());
	Arguments.insert_or_assign(Name, FFormatArgumentValue(bStyled ? FormatStyledText("<Location_Style>{0}</>", Text)
	                                                              : Text));
}

void FWGGameModeQueries::AddItemNameTextArgument(const FString& Name, uint32 ItemGuid, bool bPlural, bool bStyled,
                                                 FFormatNamedArguments& Arguments) const
{
	const GameDB* Db = GetGameDatabase();
	if (Db == nullptr)
	{
		return;
	}
	bool bFound = false;
	const ItemsRow* Item = ItemOfGuid(*Db, Simulation->GetRunState(), ItemGuid, bFound);
	// Both tests are needed: the guid may be unknown, or known with a row the item table doesn't
	// have.
	if (!bFound || Item == nullptr)
	{
		Arguments.insert_or_assign(Name, FFormatArgumentValue(FText::FromString("Invalid Item")));
		return;
	}
	const FText Text = ToDatabaseText(bPlural ? Item->PluralName : Item->Name);
	Arguments.insert_or_assign(Name, FFormatArgumentValue(bStyled ? FormatStyledText("<Item_Style>{0}</>", Text)
	                                                              : Text));
}

// Gives one grammatical gender for a group, so that a translated sentence can agree with it. A
// mask that names nobody present gives neuter.
ETextGender FWGGameModeQueries::GetGroupTextGender(uint32 Mask) const
{
	const GameDB* Db = GetGameDatabase();
	ETextGender Result = ETextGender::Neuter;
	if (Db == nullptr)
	{
		return Result;
	}
	const FSimRunState& Run = Simulation->GetRunState();
	// Mixed genders read as neuter; the party decides first, then only the first NPC named.
	for (uint32 Slot = 0; Slot < PartySlots && Slot < Visuals.Characters.size(); ++Slot)
	{
		if ((Mask & (1u << Slot)) == 0)
		{
			continue;
		}
		const CharacterVisualDetailsRow* Visual = MemberVisual(*Db, Run, Slot);
		const ETextGender Gender = ToTextGender(Visual ? Visual->Gender : int32(EGender::Male));
		// Neuter serves as "nobody seen yet", which works because ToTextGender returns just
		// masculine or feminine.
		if (Result == ETextGender::Neuter)
		{
			Result = Gender;
		}
		else if (Gender != Result)
		{
			// Has to leave at once: storing neuter and going on would make the next member look
			// like the first.
			return ETextGender::Neuter;
		}
	}
	// Below 16 no NPC bit is set, so the party's result is final.
	if (Mask < (1u << PartySlots))
	{
		return Result;
	}
	for (uint32 Npc = 0; Npc + PartySlots < 32 && Npc < EventNPCVisuals.size(); ++Npc)
	{
		if ((Mask & (1u << (PartySlots + Npc))) == 0)
		{
			continue;
		}
		const auto* Visual = FindRow(Db->CharacterVisualDetails, uint32(EventNPCVisuals[Npc].VisualDetail.GetIndex()));
		const ETextGender Gender = ToTextGender(Visual ? Visual->Gender : int32(EGender::Male));
		return Result == ETextGender::Neuter ? Gender : (Gender == Result ? Result : ETextGender::Neuter);
	}
	return Result;
}

// Finds the argument names and types by running AddTextParamArguments once for each kind and
// reading what it stored, so the list follows that switch without a table of its own. It reads the
// run state, so a simulation must exist.
TMap<FString, EFormatArgumentType> FWGGameModeQueries::GetAllFormatTextArgumentTypes() const
{
	FFormatNamedArguments Arguments;
	// As a mask, 1 is party slot 0 alone. A single character is what makes the gender arguments
	// appear, so the party should be present when this runs.
	const uint32 CharacterValues[5] = {1, 1, 1, 1, 1};
	for (uint32 Kind = 0; Kind <= LastTextParam; ++Kind)
	{
		FFormatTextParam Param;
		Param.Type = Kind;
		AddTextParamArguments(Arguments, Param, 1, CharacterValues);
	}
	TMap<FString, EFormatArgumentType> Types;
	for (const auto& [Name, Value] : Arguments)
	{
		Types.emplace(Name, Value.GetType());
	}
	return Types;
}
