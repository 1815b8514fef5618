// The game instance's database queries for the menus. Each reads the database and keeps no state.

#include "GameDB/DatabaseAccessSupport.h"
#include "GameDB/GameDBLookups.h"
#include "GameDB/GuidebookAndVisualQueries.h"
#include "GameInstanceContentSupport.h"
#include "GameInstance/WGGameInstance.h"

namespace
{
	// A handle is simply a row number, so the ids run from 0 to the table's size less one. Rows
	// are added behind whatever Out already holds; nothing is cleared.
	template <typename THandle, typename TRow>
	void AppendAllRows(const std::vector<TRow>& Table, TArray<THandle>& Out)
	{
		for (size_t Row = 0; Row < Table.size(); ++Row)
		{
			Out.push_back(THandle(static_cast<int32>(Row)));
		}
	}

	// Reads the first character, so Name may be empty but must not be null.
	FName NameOrNone(const char* Name) { return *Name ? FName(Name) : FName(); }
} // namespace

void UWGGameInstance::GetGuidebookChapters(TArray<FGuidebookChapter_ID>& Chapters) const
{
	FindGuidebookChapters(GameDB, Chapters);
}

void UWGGameInstance::GetGuidebookPagesOfChapter(FGuidebookChapter_ID Chapter, TArray<FGuidebookPage_ID>& Pages) const
{
	FindGuidebookPagesOfChapter(GameDB, Chapter, Pages);
}

void UWGGameInstance::GetGuidebookAchievementsOfPage(FGuidebookPage_ID Page,
                                                     TArray<FGuidebookAchievement_ID>& Achievements) const
{
	FindGuidebookAchievementsOfPage(GameDB, Page, Achievements);
}

// The list is not emptied first: a second call with the same array adds each row again. The other
// GetDB queries append in the same way.
void UWGGameInstance::GetDBItems(TArray<FItem_ID>& Items) const
{
	AppendAllRows(GameDB.Items, Items);
}

void UWGGameInstance::GetDBLocations(TArray<FLocation_ID>& Locations) const
{
	AppendAllRows(GameDB.Locations, Locations);
}

void UWGGameInstance::GetDBCharacterClasses(TArray<FCharacterClass_ID>& Items) const
{
	AppendAllRows(GameDB.CharacterClasses, Items);
}

void UWGGameInstance::GetDBWagons(TArray<FWagon_ID>& Items) const
{
	AppendAllRows(GameDB.Wagons, Items);
}

void UWGGameInstance::GetDBScenarios(TArray<FScenario_ID>& Items) const
{
	AppendAllRows(GameDB.Scenarios, Items);
}

// Being static, this reaches the database through WorldObject and uses it without a test, so the
// object must lead to one.
void UWGGameInstance::GetDBFishingFish(TArray<FFishingFish_ID>& Fish, const UObject* WorldObject)
{
	AppendAllRows(GetGameDBFromWorldObject(WorldObject)->FishingFishs, Fish);
}

void UWGGameInstance::GetDBCollectableAnimals(TArray<FCollectableAnimal_ID>& Animals, const UObject* WorldObject)
{
	const auto& Table = GetGameDBFromWorldObject(WorldObject)->CollectableAnimals;
	for (size_t Row = 0; Row < Table.size(); ++Row)
	{
		// Hidden rows are left out but the ids are not renumbered: with row 1 of three hidden, the
		// list gets 0 and 2. A position in the list is therefore not an id.
		if (!Table[Row].Hidden)
		{
			Animals.push_back(FCollectableAnimal_ID(static_cast<int32>(Row)));
		}
	}
}

void UWGGameInstance::GetDBCryptids(TArray<FCryptid_ID>& Cryptids, const UObject* WorldObject)
{
	AppendAllRows(GetGameDBFromWorldObject(WorldObject)->Cryptids, Cryptids);
}

void UWGGameInstance::GetDBGalleryItemTypes(TArray<FGalleryItemType_ID>& ItemTypes, const UObject* WorldObject)
{
	AppendAllRows(GetGameDBFromWorldObject(WorldObject)->GalleryItemTypes, ItemTypes);
}

void UWGGameInstance::GetAllPlayerRatingIDs(TArray<FPlayerRating_ID>& Chapters, const UObject* WorldObject)
{
	const UWGGameInstance* Game = GameInstanceOfWorld(WorldObject);
	if (!Game)
	{
		// Without a game instance the caller's list stays as it was; it is not emptied.
		return;
	}
	// Unlike the GetDB queries, this one starts from an empty list, so repeated calls do not pile
	// up ids.
	Chapters.clear();
	Chapters.reserve(Game->GameDB.PlayerRatings.size());
	AppendAllRows(Game->GameDB.PlayerRatings, Chapters);
}

// Gives the width and height of the box around the shape, not the number of filled cells;
// GetItemShapeData lists those.
FVector2D UWGGameInstance::GetItemShapeSize(FItemShape_ID ShapeID, const UObject* WorldObject)
{
	const ItemShapesRow* Shape =
	    RowOrFirst(GetGameDBFromWorldObject(WorldObject)->ItemShapes, ShapeID.GetIndex(), "GetItemShapeSize");
	return Shape ? FVector2D(Shape->Shape.Width, Shape->Shape.Height) : FVector2D();
}

TArray<FVector2D> UWGGameInstance::GetItemShapeData(FItemShape_ID ShapeID, const UObject* WorldObject)
{
	TArray<FVector2D> Cells;
	const ItemShapesRow* Shape =
	    RowOrFirst(GetGameDBFromWorldObject(WorldObject)->ItemShapes, ShapeID.GetIndex(), "GetItemShapeData");
	if (!Shape)
	{
		return Cells;
	}
	// Goes through the cells row by row. A 2 by 2 shape whose cell (1, 1) is not set gives (0, 0),
	// (1, 0) and (0, 1).
	for (int32 Y = 0; Y < Shape->Shape.Height; ++Y)
	{
		for (int32 X = 0; X < Shape->Shape.Width; ++X)
		{
			if (Shape->Shape.IsSet(X, Y))
			{
				Cells.emplace_back(static_cast<float>(X), static_cast<float>(Y));
			}
		}
	}
	return Cells;
}

FTraitSetting UWGGameInstance::GetTraitSettings(ETraits Trait, const UObject* WorldObject)
{
	const ::GameDB& Db = *GetGameDBFromWorldObject(WorldObject);
	uint32 Row = 0;
	// The result is not tested. Row starts at 0, so the first row is used if the search leaves it
	// alone.
	FindTraitSettingsRowIndex(Db, static_cast<uint32>(Trait), Row);
	return CopyGameDBRow<FTraitSetting>(Db.TraitSettings, static_cast<int32>(Row));
}

// An exclusion works both ways, though a table row names the traits in one order. A row saying
// that 3 excludes 7 gives 7 when asked about 3, and 3 when asked about 7. A pair entered in both
// orders would be listed twice.
TArray<ETraits> UWGGameInstance::GetTraitExclusions(ETraits Trait, const UObject* WorldObject)
{
	TArray<ETraits> Traits;
	const auto Wanted = static_cast<int32>(Trait);
	for (const TraitExclusionsRow& Row : GetGameDBFromWorldObject(WorldObject)->TraitExclusions)
	{
		if (Row.Name == Wanted)
		{
			Traits.push_back(static_cast<ETraits>(Row.Excludes));
		}
		else if (Row.Excludes == Wanted)
		{
			Traits.push_back(static_cast<ETraits>(Row.Name));
		}
	}
	return Traits;
}

FLocationVisual_ID UWGGameInstance::GetLocationVisualID(FLocation_ID Location, int32 Year, const UObject* WorldObject)
{
	return FLocationVisual_ID(static_cast<int32>(
	    FindLocationVisualsRow(*GetGameDBFromWorldObject(WorldObject), static_cast<uint32>(Location.GetIndex()), Year)));
}

FName UWGGameInstance::GetStatName(EStats Stat)
{
	return NameOrNone(EStatsToString(static_cast<int32>(Stat)));
}

FName UWGGameInstance::GetBreakDownName(EBreakDown BreakDown)
{
	return NameOrNone(EBreakDownToString(static_cast<int32>(BreakDown)));
}

FName UWGGameInstance::GetAbandonReasonName(EAbandonReasons AbandonReason)
{
	return NameOrNone(EAbandonReasonsToString(static_cast<int32>(AbandonReason)));
}

// Fills in the difficulty, the shop flag and the starting characters' names. The outputs are set
// on each path, so nothing is left over from a scenario shown before.
void UWGGameInstance::GetScenarioDisplayDetails(FScenario_ID ScenarioID, EDifficulty& Difficulty, bool& bHasShop,
                                                TArray<FName>& StartingCharacters, const UObject* WorldObject)
{
	const ::GameDB& Db = *GetGameDBFromWorldObject(WorldObject);
	StartingCharacters.clear();
	const ScenariosRow* Scenario = RowOrFirst(Db.Scenarios, ScenarioID.GetIndex(), "GetScenarioDisplayDetails");
	if (!Scenario)
	{
		Difficulty = EDifficulty{};
		bHasShop = false;
		return;
	}
	Difficulty = static_cast<EDifficulty>(Scenario->Difficulty);
	// The database's null shop marks a scenario without one, so any other reference counts as a
	// shop.
	bHasShop = Scenario->SelectInventory != Db.GlobalNulls.Shop;

	uint32 CharactersRow = 0;
	// The row number is worked out from the row found, not from ScenarioID, so the characters
	// belong to the same row that gave the difficulty.
	if (!FindScenarioCharactersRowIndex(Db, static_cast<uint32>(Scenario - Db.Scenarios.data()), CharactersRow))
	{
		// A scenario without a characters row still has its difficulty and shop flag; only the
		// list stays empty.
		return;
	}
	const ScenarioCharactersRow& Characters = Db.ScenarioCharacters[CharactersRow];
	const std::pair<int32, int32> Slots[] = {
	    {Characters.Character1, Characters.Character1Status},
	    {Characters.Character2, Characters.Character2Status},
	    {Characters.Character3, Characters.Character3Status},
	    {Characters.Character4, Characters.Character4Status},
	};
	for (const auto& [Type, Status] : Slots)
	{
		const ScenarioCharacterStatusesRow* StatusRow = ReferencedRow(Db.ScenarioCharacterStatuses, Status);
		// A slot counts only if its status row exists and holds an abandon state other than None.
		if (!StatusRow || StatusRow->AbandonState == static_cast<int32>(EAbandonReasons::None))
		{
			continue;
		}
		// Follows the references from type to visual variant to visual details. A break anywhere
		// drops the slot, so the list may hold fewer than four names and a position does not tell
		// which slot a name came from.
		const ScenarioCharacterTypesRow* TypeRow = ReferencedRow(Db.ScenarioCharacterTypes, Type);
		const ClassVisualVariantsRow* Variant = TypeRow ? ReferencedRow(Db.ClassVisualVariants, TypeRow->VisualVariant) : nullptr;
		const CharacterVisualDetailsRow* Visual = Variant ? ReferencedRow(Db.CharacterVisualDetails, Variant->Visual) : nullptr;
		if (Visual)
		{
			StartingCharacters.push_back(FName(ToDatabaseString(Visual->Name)));
		}
	}
}

FItem UWGGameInstance::GetItemFromName(const FString& Name) const
{
	uint32 Row = 0;
	// As in GetTraitSettings, the first row stands in if the search leaves Row at 0, so a caller
	// cannot tell an unknown name from the first item.
	FindItemsRowIndex(GameDB, *Name, Row);
	return CopyGameDBRow<FItem>(GameDB.Items, static_cast<int32>(Row));
}

// Builds an object path by repeating the last part as the object's name: "Icons/Sword" becomes
// "/Game/Icons/Sword.Sword". The input must not carry that suffix already, or it is doubled.
FSoftObjectPath UWGGameInstance::MakeGameDBSoftObjectPath(const FString& PathString)
{
	FString Path = "/Game/" + PathString;
	// The prefix ends in a slash, so the search finds one even when PathString has none.
	const int32 Slash = Path.Find("/", ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	Path += "." + Path.RightChop(Slash + 1);
	return FSoftObjectPath(Path);
}

// The pointer only holds the path; making it does not load the asset.
TSoftObjectPtr<UObject> UWGGameInstance::MakeGameDBSoftObjectPtr(const FString& PathString)
{
	return TSoftObjectPtr<UObject>(MakeGameDBSoftObjectPath(PathString));
}

bool UWGGameInstance::CanAccessSimDB(const UObject* WorldObject)
{
	const UWGGameInstance* Game = GameInstanceOfWorld(WorldObject);
	// The generated event scripts serve as the sign of a filled database, so an instance whose
	// script table is still empty answers false.
	return Game && !Game->GameDB.GeneratedEventScripts.empty();
}
