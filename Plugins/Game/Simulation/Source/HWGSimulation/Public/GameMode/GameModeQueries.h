#pragma once

// The game mode's read side: the calls through which the content builds its route map, waypoint map, character
// set-up and shop screens, and the event texts it shows. They read the run and the game database and return the
// content's structs; the few that change the run only queue commands through the game mode's queue. The game-mode
// core derives from this class, holds the loop and the dispatch, and answers the hooks at the end.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "Core/DateTime.h"
#include "Core/Name.h"
#include "Core/String.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/InventoryGrid.h"
#include "GameMode/CharacterData.h"
#include "Internationalization/Text.h"
#include "LiveContent/WeeklyChallenges.h"
#include "Math/Vector2D.h"
#include "SaveData/RunVisuals.h"
#include "Simulation/SimRandom.h"

#include <memory>

struct GameDB;
struct FEventDatabase;
struct FEventInstance;
struct FFormatTextParam;
struct FPartyMember;
struct FSimCommand;
class FSimulation;

struct FShopWagonData
{
	FWagon_ID Item;
	int32 Cost = 0;

	bool operator==(const FShopWagonData&) const = default;
};

struct FShopItemData
{
	FItem_ID Item;
	int32 StacksAvailable = 0;
	int32 StackCost = 0;

	bool operator==(const FShopItemData&) const = default;
};

enum class EShopStarterKitAvailability : uint8
{
	None = 0,
	Partial = 1,
	Full = 2,
};

struct FShopStarterKitItemData
{
	FItem_ID Item;
	int32 StacksWanted = 0;
	int32 StacksAdded = 0;

	bool operator==(const FShopStarterKitItemData&) const = default;
};

struct FShopStarterKitData
{
	FShopStarterKit_ID Kit;
	int32 TotalCost = 0;
	EShopStarterKitAvailability Availability = EShopStarterKitAvailability::None;
	TArray<FShopStarterKitItemData> Items;

	bool operator==(const FShopStarterKitData&) const = default;
};

struct FInventoryItem
{
	FItem_ID Item;
	FIntPoint Position;
	EInvRotation Rotation = EInvRotation::Degrees0;
	int32 Count = 0;
};

/** One NPC of the running event's scene; NPCIndex is its place in the game mode's EventNPCVisuals. */
struct FNPCVisual
{
	FText Name;
	FCharacterVisualDetail_ID VisualDetail;
	FName VisualTableKey;
	FName SpawnPositionTableKey;
	bool bSpawnModel = false;
	int32 NPCIndex = 0;
	bool bIsLocationNPC = false;
	FLocationNPC_ID LocationNPCDatabaseID;
};

/** An event text ready to show: the marked-up text and who or what is drawn beside it. */
struct FDisplayText
{
	FText Text;
	bool bItalicised = false;
	FText SpeakerName;
	FName CharacterVisual;
	FName ItemIconVisual;
	FName MiscIconVisual;
	int32 CharacterIndex = -1;
	bool bIsNPC = false;
};

class FWGGameModeQueries
{
public:
	FWGGameModeQueries();
	virtual ~FWGGameModeQueries();
	FWGGameModeQueries(const FWGGameModeQueries&) = delete;
	FWGGameModeQueries& operator=(const FWGGameModeQueries&) = delete;

	// The run and what the content shows of it. The core creates the simulation at the run's start.
	std::unique_ptr<FSimulation> Simulation;
	FVisuals Visuals;
	TArray<FNPCVisual> EventNPCVisuals;
	TArray<FWeeklyRewardState> WeeklyRewardsState;
	// Scratch grid of FindItemFit and GetShoppingCartFillGrid; reused, so a call allocates nothing once it has grown.
	FInventoryGrid ScratchGrid;
	// Random characters and names; the core seeds it (run seed + 1234 at the run's start).
	FSimRandom CharacterRandom;
	// The string table the event texts' keys are read from.
	FName EventStringTableId{"EventStringTable"};

	/** The simulation's databases; null before the simulation exists. */
	const GameDB* GetGameDatabase() const;
	const FEventDatabase* GetEventDatabase() const;

	// Routes and waypoints.
	TArray<FRoute_ID> GetRouteOptions() const;
	TArray<FWaypointConnection_ID> GetWaypointOptions() const;
	FPlayerRating_ID GetPlayerRatingID() const;

	// Characters.
	void GetRandomNameByCharacterChacteristics(EGender Gender, EEthnicity Ethnicity, EPeoples People,
	                                           const TArray<FCharacterName_ID>& SelectedSafeNames, FText& RetName,
	                                           FCharacterName_ID& NewSafeName);
	TArray<FCharacterClass_ID> GetAvailableCharacterClasses(bool IgnoreLocking) const;
	TArray<FClassVisualVariant_ID> GetAvailableClassVisualVariants(FCharacterClass_ID CharacterClass) const;
	void SetCharacterName(int32 Index, const FText& NewName);

	// Weekly challenge and guidebook.
	void GetStartTimeOfWeeklyChallenge(bool& bIsWeeklyChallenge, FDateTime& StartTime) const;
	TArray<FWeeklyRewardState> GetWeeklyRewardsState() const { return WeeklyRewardsState; }
	bool ShouldShowProgressNotificationForGuidebookAchievement(FGuidebookAchievement_ID AchievementID) const;

	// Shop.
	FShop_ID GetShop() const;
	TArray<FShopWagonData> GetShopWagons() const;
	TArray<FShopItemData> GetShopItems() const;
	TArray<FShopStarterKitData> GetShopStarterKits() const;
	int32 GetShopItemStackCost(FItem_ID Item) const;
	void AddShopStarterKit(FShopStarterKit_ID Kit);
	bool FindItemFit(FItem_ID Item, FIntPoint& Position, EInvRotation& Rotation);
	bool ShopDoesItemFit(int32 CartIndex, FIntPoint Position, EInvRotation Rotation);
	TArray<FInventoryItem> GetShoppingCartItems() const;
	TArray<bool> GetShoppingCartFillGrid();
	FWagon_ID GetShoppingCartWagon() const;
	int32 GetShoppingCartTotal() const;
	FItem_ID GetItemFromGUID(int32 Guid) const;

	// Event texts.
	/** Text format N with its arguments evaluated over Instance (the icon kinds get 0). */
	FDisplayText BuildFormattedText(uint32 FormatText, FEventInstance& Instance);
	/** Text format N with one value per parameter, in parameter order (Values may be null when it has none). */
	FDisplayText FormatEventText(uint32 FormatText, const uint32* Values) const;
	void AddTextParamArguments(FFormatNamedArguments& Arguments, const FFormatTextParam& Param, uint32 Value,
	                           const uint32 CharacterValues[5]) const;
	void AddCharacterTextArguments(uint32 Mask, const FString& StyledName, const FString& PlainName,
	                               const FString& GenderName, FFormatNamedArguments& Arguments) const;
	void AddLocationTextArgument(const FString& Name, bool bNext, bool bStyled, FFormatNamedArguments& Arguments) const;
	void AddItemNameTextArgument(const FString& Name, uint32 ItemGuid, bool bPlural, bool bStyled,
	                             FFormatNamedArguments& Arguments) const;
	ETextGender GetGroupTextGender(uint32 Mask) const;
	TMap<FString, EFormatArgumentType> GetAllFormatTextArgumentTypes() const;

	/** The character fields that come from the simulation's party member; Name and SafeName are the caller's. */
	static void FillCharacterData(const GameDB& Db, const FPartyMember& Member, FCharacterData& OutData);

protected:
	// What only the core does.
	/** Applies the command now, or defers it while the simulation is busy. */
	virtual void QueueSimCommand(const FSimCommand& Command) = 0;
	/** The game instance's switch that unlocks every character class; false without a game instance. */
	virtual bool GetAllCharacterClassesUnlocked() const { return false; }
	/** The player's experience, from the level's profile. */
	virtual uint32 GetProfileXP() const { return 0; }
};

/** Pattern formatted with Text as its only argument {0}. */
FText FormatStyledText(const FString& Pattern, const FText& Text);
