// The game mode's side of a party member's gravestone: the epitaph chosen for them, the record kept with its drop,
// the shared document of a lost party, and the gravestone a later party meets.

#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "GameMode/CharacterDataBuilder.h"
#include "GameMode/GameModeCore.h"
#include "Internationalization/StringTable.h"
#include "SaveData/SaveGravestones.h"
#include "Simulation/SimAchievements.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimGravestones.h"
#include "Simulation/Simulation.h"
#include "Simulation/SimRows.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace
{
	/** A whole signed decimal number, or 0: the host's record id is outside input. */
	int64 ParseRecordId(const FString& Text)
	{
		const std::string& Digits = Text.ToStdString();
		int64 Value = 0;
		const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Value);
		// The number must fill the text completely. "12x" stops early, an empty text has no digits
		// and a number too big for 64 bits reports an error, so each gives 0, the id that means
		// nothing is shared.
		return Error == std::errc() && End == Digits.data() + Digits.size() && !Digits.empty() ? Value : 0;
	}

	// Sets the type and first operand; callers that need B, C or a payload fill them in before
	// queuing.
	FSimCommand Command(ESimCommandType Type, uint32 A = 0)
	{
		FSimCommand Made;
		Made.Type = uint32(Type);
		Made.A = A;
		return Made;
	}
}

bool FWGGameModeCore::DoesCurrentLanguageUsePredefinedEpitaphs() const
{
	return HasSimulation() && IsPredefinedEpitaphLanguage(GetGameDB());
}

// Both the run and its scenario have a say: a run with autosaving turned off has no gravestones
// whatever the scenario allows.
bool FWGGameModeCore::DoesScenarioAllowGravestones() const
{
	if (!HasSimulation() || GetRunState().bNoAutosave)
	{
		return false;
	}
	const ScenariosRow* Scenario = FindRow(GetGameDB().Scenarios, GetRunState().Scenario);
	return Scenario != nullptr && Scenario->bAllowGravestones;
}

bool FWGGameModeCore::GetAllowOnlineGravestones() const
{
	return HasSimulation() && GetRunState().bOnlineGravestonesAllowed;
}

void FWGGameModeCore::SetAllowOnlineGravestones(bool bAllow)
{
	if (HasSimulation())
	{
		// Changes the setting through a command rather than writing the run state directly, like
		// the other setters here that belong to the simulation.
		QueueSimCommand(Command(ESimCommandType::SetAllowOnlineGravestones, bAllow ? 1 : 0));
	}
}

bool FWGGameModeCore::IsEpitaphStringUnlocked(const FString& Key, bool& bLockable) const
{
	bLockable = false;
	if (!HasSimulation())
	{
		return false;
	}
	uint32 Group = 0;
	const bool bUnlocked = IsEpitaphTextUnlocked(*Simulation, Key.ToStdString(), Group);
	// Group 0 means the text belongs to no unlockable group, so bLockable separates a text that is
	// simply available from one that had to be earned.
	bLockable = Group != 0;
	return bUnlocked;
}

namespace
{
	/** The party member's name and gender, when the index is one of the party's with its visual record. */
	bool FindCharacter(const GameDB& Db, const FSimRunState& Run, const FVisuals& Visuals, int32 Index, FText& Name,
	                   bool& bFemale)
	{
		// The run state and the visuals hold the party in parallel arrays, so the index must fit
		// both. The sign is tested first because a negative index turns huge once cast to size_t.
		if (Index < 0 || size_t(Index) >= Run.Characters.size() || size_t(Index) >= Visuals.Characters.size())
		{
			return false;
		}
		const ClassVisualVariantsRow* Variant = FindRow(Db.ClassVisualVariants, Run.Characters[size_t(Index)].VisualVariant);
		const CharacterVisualDetailsRow* Details = Variant != nullptr ? FindRow(Db.CharacterVisualDetails, Variant->Visual) : nullptr;
		// A missing variant or details row doesn't fail the lookup; the character then counts as
		// male.
		bFemale = Details != nullptr && Details->Gender == int32(EGender::Female);
		Name = Visuals.Characters[size_t(Index)].Name;
		return true;
	}

	/** A name the player wrote, not the one the name table gave, counts towards the custom-epitaph achievement. */
	void AddCustomNameProgress(FSimulation& Sim, const GameDB& Db, const FCharacterVisual& Visual)
	{
		const CharacterNamesRow* Named = FindRow(Db.CharacterNames, Visual.SafeName.GetIndex());
		// The comparison respects case, so changing just one letter's case already makes the name
		// the player's own. A character without a row in the name table makes no progress.
		if (Named != nullptr && !Visual.Name.ToString().Equals(FString(Named->Name), ESearchCase::CaseSensitive))
		{
			AddAchievementProgress(Sim, uint32(Db.GlobalAchievements.CustomEpitaphAchievement), 1);
		}
	}
}

// Heading and Phrase are left as they were if there is no simulation or the index is not a party
// member.
void FWGGameModeCore::BuildEpitaph(int32 CharacterIndex, const FString& HeadingKey, const FString& PhraseKey,
                                   const FString& AmendmentKey, FText& Heading, FText& Phrase) const
{
	FText Name;
	bool bFemale = false;
	if (HasSimulation() && FindCharacter(GetGameDB(), GetRunState(), Visuals, CharacterIndex, Name, bFemale))
	{
		BuildComposedEpitaphTexts(bFemale, HeadingKey, PhraseKey, AmendmentKey, Name, Heading, Phrase);
	}
}

void FWGGameModeCore::BuildPredefinedEpitaph(int32 CharacterIndex, FPredefinedEpitaph_ID ID, FText& Heading,
                                             FText& Phrase) const
{
	FText Name;
	bool bFemale = false;
	// A row outside the table builds nothing rather than reading past it.
	if (HasSimulation() && FindRow(GetGameDB().PredefinedEpitaphs, ID.GetIndex()) != nullptr &&
	    FindCharacter(GetGameDB(), GetRunState(), Visuals, CharacterIndex, Name, bFemale))
	{
		BuildPredefinedEpitaphTexts(GetGameDB(), Name, bFemale, uint32(ID.GetIndex()), Heading, Phrase);
	}
}

namespace
{
	/**
	 * Every key of the epitaph table the profile has unlocked, in the table's own order, each formatted for the
	 * character; an option list shows the amendment as a blank to fill.
	 */
	TArray<FEpitaphOption> ListEpitaphOptions(FSimulation& Sim, const char* Table, bool bFemale, const FText& Name)
	{
		TArray<FEpitaphOption> Options;
		const std::shared_ptr<const FStringTable> Strings = FStringTableRegistry::Get().FindStringTable(FName(Table));
		if (!Strings)
		{
			return Options;
		}
		FFormatNamedArguments Arguments = MakeEpitaphArguments(bFemale, Name);
		// Replaces the amendment argument before any option is formatted. The arguments are built
		// once and shared by the whole list.
		Arguments["Amendment"] = FFormatArgumentValue(FText::FromString("_____"));
		Strings->EnumerateSourceStrings(
		    [&](const FString& Key, const FString&)
		    {
			    uint32 Group = 0;
			    // Group is required by the call but not used here; locked texts are simply left
			    // out.
			    if (IsEpitaphTextUnlocked(Sim, Key.ToStdString(), Group))
			    {
				    Options.push_back({Key, FormatEpitaphTableText(Table, Key, Arguments)});
			    }
			    // Returning true keeps the enumeration going; false would end the list at this
			    // key.
			    return true;
		    });
		return Options;
	}

	TArray<FEpitaphOption> ListEpitaphOptionsFor(const FWGGameModeCore& Mode, int32 CharacterIndex, const char* Table)
	{
		FText Name;
		bool bFemale = false;
		return Mode.HasSimulation() &&
		               FindCharacter(Mode.GetGameDB(), Mode.GetRunState(), Mode.Visuals, CharacterIndex, Name, bFemale)
		           ? ListEpitaphOptions(Mode.GetSimulation(), Table, bFemale, Name)
		           : TArray<FEpitaphOption>();
	}
} // namespace

TArray<FEpitaphOption> FWGGameModeCore::GetEpitaphHeadings(int32 CharacterIndex) const
{
	return ListEpitaphOptionsFor(*this, CharacterIndex, "ST_Epitaph_Heading");
}

TArray<FEpitaphOption> FWGGameModeCore::GetEpitaphPhrases(int32 CharacterIndex) const
{
	return ListEpitaphOptionsFor(*this, CharacterIndex, "ST_Epitaph_Phrase");
}

TArray<FEpitaphOption> FWGGameModeCore::GetEpitaphAmendments(int32 CharacterIndex) const
{
	return ListEpitaphOptionsFor(*this, CharacterIndex, "ST_Epitaph_Amendment");
}

// Lists the whole predefined table for the character. Unlike the composed lists there is no unlock
// check, and the option's ID is its row number.
TArray<FPredefinedEpitaphOption> FWGGameModeCore::GetPredefinedEpitaphs(int32 CharacterIndex) const
{
	TArray<FPredefinedEpitaphOption> Options;
	FText Name;
	bool bFemale = false;
	if (!HasSimulation() || !FindCharacter(GetGameDB(), GetRunState(), Visuals, CharacterIndex, Name, bFemale))
	{
		return Options;
	}
	for (size_t Row = 0; Row < GetGameDB().PredefinedEpitaphs.size(); ++Row)
	{
		FPredefinedEpitaphOption Option;
		Option.ID = FPredefinedEpitaph_ID(int32(Row));
		BuildPredefinedEpitaphTexts(GetGameDB(), Name, bFemale, uint32(Row), Option.Heading, Option.Phrase);
		Options.push_back(Option);
	}
	return Options;
}

// Builds the texts of the gravestone the current event shows, using the name and gender stored in
// the record rather than those of the present party.
void FWGGameModeCore::BuildGravestoneEventEpitaph(FText& Heading, FText& Phrase) const
{
	if (!HasSimulation())
	{
		return;
	}
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = GetRunState();
	// GravestoneShown is an index into one of two lists, and bGravestoneShownOnline says which.
	// Reading it against the other list would show a different grave.
	const TArray<GravestoneEpitaph>& Records =
	    Run.bGravestoneShownOnline ? Visuals.OnlineGravestoneEpitaphs : SavedProfile.GravestoneEpitaphs;
	// An index outside the chosen list leaves both texts as they were.
	if (Run.GravestoneShown >= Records.size())
	{
		return;
	}
	const GravestoneEpitaph& Record = Records[Run.GravestoneShown];
	const bool bFemale = Record.Gender == ETextGender::Feminine;
	// Kind 0 is composed from keys, kind 1 names a predefined row. A composed record met in a
	// language with predefined epitaphs can't be built from its parts, so it continues below and
	// takes the fallback row. A predefined record keeps its own row in either sort of language.
	if (!IsPredefinedEpitaphLanguage(Db) && Record.Kind == 0)
	{
		BuildComposedEpitaphTexts(bFemale, Record.Heading, Record.Phrase, Record.Amendment, Record.CharacterName,
		                          Heading, Phrase);
		return;
	}
	uint32 Row = Record.Kind == 1 ? Record.PredefinedEpitaph : uint32(Db.GlobalGravestones.FallbackPredefinedEpitaph);
	if (Row >= Db.PredefinedEpitaphs.size())
	{
		// A stored row the content no longer has reads as the fallback epitaph.
		Row = uint32(Db.GlobalGravestones.FallbackPredefinedEpitaph);
	}
	// Tested again because the fallback row comes from content too and may itself lie outside the
	// table.
	if (Row < Db.PredefinedEpitaphs.size())
	{
		BuildPredefinedEpitaphTexts(Db, Record.CharacterName, bFemale, Row, Heading, Phrase);
	}
}

// Acts only in languages that compose epitaphs, and SetGravestonePredefined only in the others, so
// for a given language one of the two does nothing. The choice is kept both on the character's
// visual and in the record.
void FWGGameModeCore::SetGravestone(int32 CharacterIndex, const FString& HeadingKey, const FString& PhraseKey,
                                    const FString& AmendmentKey)
{
	FText Name;
	bool bFemale = false;
	if (!HasSimulation() || DoesCurrentLanguageUsePredefinedEpitaphs() ||
	    !FindCharacter(GetGameDB(), GetRunState(), Visuals, CharacterIndex, Name, bFemale))
	{
		return;
	}
	// The index is in range because FindCharacter has just accepted it.
	FCharacterVisual& Visual = Visuals.Characters[size_t(CharacterIndex)];
	Visual.GravestoneHeading = HeadingKey;
	Visual.GravestonePhrase = PhraseKey;
	Visual.GravestoneAmendment = AmendmentKey;
	GravestoneEpitaph Record;
	Record.CharacterName = Name;
	Record.Gender = bFemale ? ETextGender::Feminine : ETextGender::Masculine;
	Record.Heading = HeadingKey;
	Record.Phrase = PhraseKey;
	Record.Amendment = AmendmentKey;
	AddCustomNameProgress(*Simulation, GetGameDB(), Visual);
	StoreGravestoneRecord(Record);
}

void FWGGameModeCore::SetGravestonePredefined(int32 CharacterIndex, FPredefinedEpitaph_ID ID)
{
	FText Name;
	bool bFemale = false;
	if (!HasSimulation() || !DoesCurrentLanguageUsePredefinedEpitaphs() ||
	    FindRow(GetGameDB().PredefinedEpitaphs, ID.GetIndex()) == nullptr ||
	    !FindCharacter(GetGameDB(), GetRunState(), Visuals, CharacterIndex, Name, bFemale))
	{
		return;
	}
	FCharacterVisual& Visual = Visuals.Characters[size_t(CharacterIndex)];
	// Row 0 can be a real choice, so a separate flag records that an epitaph was picked.
	Visual.bHasGravestonePredefinedID = true;
	Visual.GravestonePredefinedID = ID;
	GravestoneEpitaph Record;
	Record.CharacterName = Name;
	Record.Gender = bFemale ? ETextGender::Feminine : ETextGender::Masculine;
	Record.Kind = 1;
	Record.PredefinedEpitaph = uint32(ID.GetIndex());
	AddCustomNameProgress(*Simulation, GetGameDB(), Visual);
	StoreGravestoneRecord(Record);
}

// Commits the drop in the simulation, then adds the matching record to the profile, shares the
// document if the party is lost, and counts the epitaph group. The drop comes first because its
// success decides whether the rest happens.
void FWGGameModeCore::StoreGravestoneRecord(const GravestoneEpitaph& Record)
{
	// While the simulation is busy a command would be deferred, and the sizes compared below would
	// not show its effect yet. The record waits for FinishGravestoneStores.
	if (Simulation->IsBusy())
	{
		PendingGravestoneRecords.push_back(Record);
		return;
	}
	const GameDB& Db = GetGameDB();
	// A reference, so the sizes read after the commit are the updated ones.
	FSimRunState& Run = GetRunState();
	const size_t Drops = Run.Gravestone.size();
	const size_t Records = SavedProfile.GravestoneEpitaphs.size();
	QueueSimCommand(Command(ESimCommandType::CommitGravestone));
	// A full list drops its oldest grave, and the dispatcher its record, as the new one is placed.
	const size_t Consumed = Records - std::min(Records, SavedProfile.GravestoneEpitaphs.size());
	// Consumed makes up for a drop that replaced an old one. With 10 drops and 10 records in a
	// full list, the commit leaves 10 drops and 9 records, and 10 + 1 exceeds 10, so a drop was
	// placed. If nothing was placed, 10 + 0 does not exceed 10 and the function ends.
	if (Run.Gravestone.size() + Consumed <= Drops)
	{
		// No route ends here: no drop, so no record that a later drop would be paired with.
		return;
	}
	// Appended after the commit so that drops and records stay in the same order and can be
	// matched by position.
	SavedProfile.GravestoneEpitaphs.push_back(Record);

	// Sharing is for the end of a whole party; a single member's death keeps its gravestone local.
	// The last drop is the one just placed.
	if (Run.IsPartyLost() && ShouldShareOnlineGravestones())
	{
		const FString Document = WriteOnlineGravestoneDocument(Db, *GetEventDatabase(), Run.Gravestone.back(), Record);
		if (!Document.IsEmpty())
		{
			// The shared document's id is kept with the scenario's high scores, so each scenario
			// has one document at a time and a new one replaces it.
			FPlayerScoreInfo& HighScores = FindOrAddScenarioStats(SavedProfile, Db, Run.Scenario).HighScores;
			// Id 0 is "nothing shared yet": there is no document to delete.
			if (HighScores.Context != 0)
			{
				DeleteUniquePublicCloudData(FString(std::to_string(HighScores.Context)));
			}
			// An answer that is not a number is stored as 0, so the next lost party won't try to
			// delete a document that has no id. The autosave follows so that it includes the new
			// id.
			HighScores.Context = ParseRecordId(SaveUniquePublicCloudData(Document));
			AutosaveRun();
		}
	}

	// The first key of an epitaph group counts one use of that group.
	std::vector<std::string> Keys;
	// The order of the keys sets their priority. If the heading has no group and the amendment is
	// in group 3, group 3 is counted and the phrase is not looked at.
	if (Record.Kind == 0)
	{
		Keys = {Record.Heading.ToStdString(), Record.Amendment.ToStdString(), Record.Phrase.ToStdString()};
	}
	else if (const PredefinedEpitaphsRow* Row = FindRow(Db.PredefinedEpitaphs, Record.PredefinedEpitaph);
	         Record.Kind == 1 && Row != nullptr)
	{
		Keys = {Row->HeadingKey, Row->PhraseKey};
	}
	for (const std::string& Key : Keys)
	{
		uint32 Group = 0;
		// Called for the group number alone; whether the text is unlocked makes no difference to
		// the count.
		IsEpitaphTextUnlocked(*Simulation, Key, Group);
		if (Group != 0)
		{
			QueueSimCommand(Command(ESimCommandType::EpitaphGroupUsed, Group));
			break;
		}
	}
}

// Stores the records that arrived while the simulation was busy. Call it again once the simulation
// is idle; while it is still busy, the records stay where they are.
void FWGGameModeCore::FinishGravestoneStores()
{
	if (PendingGravestoneRecords.empty() || Simulation->IsBusy())
	{
		return;
	}
	TArray<GravestoneEpitaph> Pending;
	// The list is moved out first because StoreGravestoneRecord may append to
	// PendingGravestoneRecords if a command makes the simulation busy again, and growing a list
	// while looping over it would invalidate the loop. Records put back that way keep their order.
	Pending.swap(PendingGravestoneRecords);
	for (const GravestoneEpitaph& Record : Pending)
	{
		StoreGravestoneRecord(Record);
	}
}

void FWGGameModeCore::SetAccessibilityOption(EAccessibilitySetting Setting, bool bEnabled, const FString& Value)
{
	if (HasSimulation())
	{
		// The command owns its text: a deferred command outlives the caller's string.
		FSimCommand Made = Command(ESimCommandType::SetAccessibilityOption, uint32(Setting));
		Made.B = bEnabled ? 1 : 0;
		Made.SetPayload(Value.ToStdString());
		QueueSimCommand(Made);
	}
}

// True means an entry went from New to Seen, so the profile changed. An item that is missing or in
// another state is left alone, and a second call for the same entry returns false.
bool FWGGameModeCore::MarkGalleryItemAsSeenInProfile(uint32 Item)
{
	for (FGalleryItemInfo& Entry : SavedProfile.GalleryItems)
	{
		if (uint32(Entry.ItemID.GetIndex()) == Item && Entry.State == EAchievementVisualState::New)
		{
			Entry.State = EAchievementVisualState::Seen;
			return true;
		}
	}
	return false;
}

// The three parts of the id travel in the command's A, B and C, so whatever handles the command
// must read them in that order.
void FWGGameModeCore::MarkQuestLogAsSeen(const FQuestLogID& LogID)
{
	if (HasSimulation())
	{
		FSimCommand Made = Command(ESimCommandType::MarkQuestLogEntries, LogID.Quest);
		Made.B = LogID.Second;
		Made.C = LogID.Text;
		QueueSimCommand(Made);
	}
}
