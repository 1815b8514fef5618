#pragma once

// The primary module's general Blueprint library: platform and build facts, string order, dates and the time of day,
// sprite data, the camera's look-at height over the party of paper characters and a screen projection that also
// works behind the camera. Game thread only.

#include "Core/DateTime.h"
#include "GameFramework/LocalPlayer.h"
#include "Math/Transform.h"
#include "Paper2D/PaperCharacter.h"
#include "Paper2D/PaperSprite.h"

enum class EVellmarkControllerType : uint8
{
	Unassigned = 0,
	SiriRemoteDpad = 1,
	SiriRemote = 2,
	ExtendedGamepad = 3,
	XboxGamepad = 4,
	DualShockGamepad = 5,
};
// "EVellmarkControllerType::SiriRemote" and so on.
const char* LexToString(EVellmarkControllerType Type);

enum class EVellmarkPlatform : uint8
{
	Other = 0,
	Mac = 1,
	TVOS = 2,
	IOS = 3,
	Windows = 4,
	Linux = 5,
};

struct FSpriteAtlasData
{
	const UTexture2D* AtlasTexture = nullptr;
	FVector2D StartUV;
	FVector2D SizeUV;
	FVector2D SourceSize;
};

class UUtilityFunctionsLibrary : public UBlueprintFunctionLibrary
{
public:
	// Adds 1 to Out[i] for every true In[i]; nothing when the lengths differ or are 0.
	static void AddFlagsToIntArray(const TArray<bool>& In, TArray<int32>& Out);
	static bool BuiltWithEditor() { return true; }
	static bool RunningInEditor() { return false; }
	// The platform this build targets.
	static EVellmarkPlatform GetVellmarkPlatform();
	// Unassigned for an empty slot and for an index outside the platform's slots.
	static EVellmarkControllerType GetControllerType(int32 ControllerIndex);
	// False while there is no UI application.
	static bool IsGamepadConnected();
	static bool HasUserMouseCapture(int32 UserIndex);
	// 0 Monday ... 6 Sunday.
	static int32 GetDayOfWeek(const FDateTime& DateTime);
	static float GetTimeOfDayModifiedPercentage(const FTimespan& Time, float AngleModifierBeforeStart,
	                                            float AngleModifier, float AngleModifierAfterEnd,
	                                            float EarlyMorningThreshold, float LateNightThreshold);
	static FString GetGPUBrandName();
	static bool GetEnableCheats();
	static void SetTilesTestParameters(const FString& Parameters);
	static FString GetTilesTestParameters();
	// The string and then a line break, each as its own line of the platform's debug output.
	static void LogString(const FString& String);
	// Ends the process through the engine's fatal-error path, as an out-of-range read of an empty array does.
	[[noreturn]] static void ForceCrash();

	static bool Less_String(const FString& A, const FString& B);
	static bool LessEqual_String(const FString& A, const FString& B);
	static bool Greater_String(const FString& A, const FString& B);
	static bool GreaterEqual_String(const FString& A, const FString& B);

	// The text a rich text shows: tagged runs keep their inner text and lose their tags, escapes are resolved, lines
	// are joined by line breaks and empty leading lines vanish.
	static FString StripRichTextMarkup(const FString& RichText);

	static FSpriteAtlasData GetSpriteAtlasData(const UPaperSprite* Sprite);
	// ValidIndex false, Position untouched, for a null sprite or an index outside its baked vertices.
	static void GetSpriteVertexPosition(const UPaperSprite* Sprite, int32 VertexIndex, FVector2D& Position,
	                                    bool& ValidIndex);

	// The height the camera looks at over the party. isValid false (LookAtZ untouched) unless a drawn character or
	// ox stands near the party.
	static void GetLowestCharacterPositionEx(const TArray<APaperCharacter*>& Characters,
	                                         const TArray<FTransform>& CharacterOrigins,
	                                         const TArray<APaperCharacter*>& Oxen, const TArray<FTransform>& OxenOrigins,
	                                         const FVector& WorldPartyPos, float PrevLookAtZ, float DT, bool& isValid,
	                                         float& LookAtZ);
	static void GetLowestCharacterPositionOptimized(const TArray<APaperCharacter*>& Characters,
	                                                const TArray<FTransform>& CharacterOrigins,
	                                                const TArray<APaperCharacter*>& Oxen,
	                                                const TArray<FTransform>& OxenOrigins, float WorldPartyY,
	                                                float PrevLookAtZ, float DT, bool& isValid, float& LookAtZ);

	// False (outputs untouched) without a player, local player or viewport client; false with (0, 0) when the view
	// cannot be projected.
	static bool ProjectWorldToScreenBidirectional(APlayerController* Player, const FVector& WorldPosition,
	                                              FVector2D& ScreenPosition, bool& bTargetBehindCamera,
	                                              bool bPlayerViewportRelative = false);
};
