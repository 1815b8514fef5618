/*
 * Builds the character record shown for a party member, including the visual for the cause of
 * death and the gravestone texts. BuildCharacterData starts from defaults, overlays the visual and
 * the member's run data, then picks one of two epitaph builders. A predefined epitaph takes both
 * texts from one database row, while a composed one joins separately chosen heading, phrase and
 * amendment keys. Both builders format string table entries with the same named arguments.
 */
#include "GameMode/CharacterDataBuilder.h"

#include "GameDB/DatabaseAccessSupport.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "GameMode/GameModeQueries.h"
#include "Internationalization/Culture.h"
#include "Internationalization/TextFormatter.h"
#include "SaveData/RunVisuals.h"
#include "SaveData/ScenarioStatsInterface.h"
#include "Simulation/SimPartyMember.h"
#include "Simulation/SimRows.h"

// Gender is passed as a grammatical gender argument, so a translated text can choose its word
// forms by it.
FFormatNamedArguments MakeEpitaphArguments(bool bFemale, const FText& CharacterName)
{
	FFormatNamedArguments Arguments;
	Arguments["Gender"] = FFormatArgumentValue(bFemale ? ETextGender::Feminine : ETextGender::Masculine);
	Arguments["CharacterName"] = FFormatArgumentValue(CharacterName);
	return Arguments;
}

FText FormatEpitaphTableText(const char* Table, const FString& Key, const FFormatNamedArguments& Arguments)
{
	return FText::Format(FTextFormat(FText::FromStringTable(FName(Table), Key)), Arguments);
}

namespace
{
	// The StatChangeVisuals row of (change type, Health, not positive), if any.
	const StatChangeVisualsRow* FindDeathVisual(const GameDB& Db, int32 ChangeType)
	{
		for (const StatChangeVisualsRow& Row : Db.StatChangeVisuals)
		{
			// The first matching row wins, so row order matters if several fit.
			if (Row.Name == ChangeType && Row.Stat == int32(SimStatHealth) && !Row.bIsPositive)
			{
				return &Row;
			}
		}
		return nullptr;
	}
}

FCharacterData BuildCharacterData(const GameDB& Db, const FPartyMember& Member, const FCharacterVisual& Visual)
{
	FCharacterData Data = ScenarioStats::DefaultCharacterData();
	Data.Name = Visual.Name;
	Data.SafeName = Visual.SafeName;
	FWGGameModeQueries::FillCharacterData(Db, Member, Data);

	// The link is sought in three steps: the member's own death cause, then the null change type,
	// then the first row of the table. It stays an empty name only when the table has no rows.
	const StatChangeVisualsRow* Death = FindDeathVisual(Db, Visual.DeathStatChange.GetIndex());
	if (Death == nullptr)
	{
		Death = FindDeathVisual(Db, Db.GlobalNulls.StatChangeType);
	}
	if (Death == nullptr && !Db.StatChangeVisuals.empty())
	{
		Death = &Db.StatChangeVisuals.front();
	}
	Data.DeathStatChangeVisualLink = Death != nullptr ? FName(ToDatabaseString(Death->VisualLink)) : FName();

	// The living and the abandoned get no epitaph. The test must come after FillCharacterData,
	// which brings in the member's state.
	if (Data.bIsAlive || Data.bIsAbandoned)
	{
		return Data;
	}
	const bool bFemale = Data.Gender == EGender::Female;
	// A predefined epitaph takes precedence over composed keys. The composed form needs all three
	// keys and a current language not listed for predefined epitaphs; failing that, the gravestone
	// texts stay as they were.
	if (Visual.bHasGravestonePredefinedID)
	{
		BuildPredefinedEpitaphTexts(Db, Data.Name, bFemale, uint32(Visual.GravestonePredefinedID.GetIndex()),
		                            Data.GravestoneHeading, Data.GravestonePhrase);
	}
	else if (!Visual.GravestoneHeading.IsEmpty() && !Visual.GravestonePhrase.IsEmpty() &&
	         !Visual.GravestoneAmendment.IsEmpty() && !IsPredefinedEpitaphLanguage(Db))
	{
		BuildComposedEpitaphTexts(bFemale, Visual.GravestoneHeading, Visual.GravestonePhrase,
		                          Visual.GravestoneAmendment, Data.Name, Data.GravestoneHeading,
		                          Data.GravestonePhrase);
	}
	return Data;
}

void BuildPredefinedEpitaphTexts(const GameDB& Db, const FText& CharacterName, bool bFemale, uint32 Epitaph,
                                 FText& OutHeading, FText& OutPhrase)
{
	const PredefinedEpitaphsRow* Row = FindRow(Db.PredefinedEpitaphs, Epitaph);
	// An unknown epitaph leaves both outputs untouched.
	if (Row == nullptr)
	{
		return;
	}
	const FFormatNamedArguments Arguments = MakeEpitaphArguments(bFemale, CharacterName);
	OutHeading = FormatEpitaphTableText("ST_Epitaph_Predefined", ToDatabaseString(Row->HeadingKey), Arguments);
	OutPhrase = FormatEpitaphTableText("ST_Epitaph_Predefined", ToDatabaseString(Row->PhraseKey), Arguments);
}

bool IsPredefinedEpitaphLanguage(const GameDB& Db)
{
	const std::shared_ptr<const FCulture> Culture = FInternationalization::GetCurrentCulture();
	if (!Culture)
	{
		return false;
	}
	const std::string_view Name = Culture->Name.View();
	// Takes the part before the first separator, at most two characters: "pt-BR" gives "pt".
	const std::string Language(Name.substr(0, std::min<size_t>(2, Name.find_first_of("-_"))));
	const std::string Tag = Language + "-" + std::string(Culture->GetRegion().View());
	uint32 Row = 0;
	// The language with its region is tried first, then the language alone, so a row for "pt"
	// covers its regions too.
	return FindPredefinedEpitaphLanguagesRowIndex(Db, Tag.c_str(), Row) ||
	       FindPredefinedEpitaphLanguagesRowIndex(Db, Language.c_str(), Row);
}

void BuildComposedEpitaphTexts(bool bFemale, const FString& HeadingKey, const FString& PhraseKey,
                               const FString& AmendmentKey, const FText& CharacterName, FText& OutHeading,
                               FText& OutPhrase)
{
	FFormatNamedArguments Arguments = MakeEpitaphArguments(bFemale, CharacterName);
	// The amendment must be formatted first, because its finished text becomes an argument that
	// the heading and the phrase can insert.
	const FText Amendment = FormatEpitaphTableText("ST_Epitaph_Amendment", AmendmentKey, Arguments);
	Arguments["Amendment"] = FFormatArgumentValue(Amendment);
	OutHeading = FormatEpitaphTableText("ST_Epitaph_Heading", HeadingKey, Arguments);
	OutPhrase = FormatEpitaphTableText("ST_Epitaph_Phrase", PhraseKey, Arguments);
}
