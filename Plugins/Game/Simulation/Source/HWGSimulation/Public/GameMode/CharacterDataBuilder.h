#pragma once

// A party member as the content shows it (FCharacterData), with its gravestone texts built from the epitaph string
// tables: a predefined epitaph of the game database, or the heading, phrase and amendment the player chose.

#include "GameMode/CharacterData.h"
#include "Internationalization/Text.h"

struct GameDB;
struct FPartyMember;
struct FCharacterVisual;

/** The member with its visual record; dead members also get their epitaph's heading and phrase. */
FCharacterData BuildCharacterData(const GameDB& Db, const FPartyMember& Member, const FCharacterVisual& Visual);

/** The heading and phrase of PredefinedEpitaphs row Epitaph, with the name and gender as arguments. */
void BuildPredefinedEpitaphTexts(const GameDB& Db, const FText& CharacterName, bool bFemale, uint32 Epitaph,
                                 FText& OutHeading, FText& OutPhrase);

/** True when the current culture's language, with or without its region, shows only predefined epitaphs. */
bool IsPredefinedEpitaphLanguage(const GameDB& Db);

/** The chosen heading and phrase, each formatted with the name, the gender and the formatted amendment. */
void BuildComposedEpitaphTexts(bool bFemale, const FString& HeadingKey, const FString& PhraseKey,
                               const FString& AmendmentKey, const FText& CharacterName, FText& OutHeading,
                               FText& OutPhrase);

/** The arguments every epitaph text takes: "Gender" and "CharacterName". */
FFormatNamedArguments MakeEpitaphArguments(bool bFemale, const FText& CharacterName);

/** The text of Key in string table Table, formatted with Arguments. */
FText FormatEpitaphTableText(const char* Table, const FString& Key, const FFormatNamedArguments& Arguments);
