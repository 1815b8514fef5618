/*
 * Offers static helpers for platform and input queries, string comparison, rich text, sprite data,
 * look-at heights and screen projection. The look-at and projection calls check their inputs here,
 * turn actors and the player's view into plain data, and leave the arithmetic to UtilityCore.
 * Apart from the test parameter string, which its setter and getter share for the whole process,
 * this code holds no state of its own. Calls that need the Slate application first test that it is
 * initialized.
 */
#include "UtilityFunctionsLibrary.h"

#include "Misc/App.h"
#include "Misc/FatalError.h"
#include "Misc/LowLevelOutput.h"
#include "Misc/PlatformFacts.h"
#include "Misc/PlatformInput.h"
#include "Slate/SlateApplication.h"
#include "Slate/Text/RichTextMarkup.h"
#include "UtilityFunctionsCore.h"

namespace
{
	// A function-local static is built on first use, so it does not depend on the initialization
	// order of other globals. The returned reference lets the setter write in place.
	FString& TilesTestParameters()
	{
		static FString Parameters;
		return Parameters;
	}

	bool IsDrawn(const APaperCharacter* Character)
	{
		if (!IsValid(Character))
		{
			return false;
		}
		const UPaperFlipbookComponent* Sprite = Character->GetSprite();
		return IsValid(Sprite) && Sprite->IsVisible() && !Character->IsHidden();
	}

	UtilityCore::FLookAtCandidate MakeCandidate(const APaperCharacter* Character, const FVector& Reference)
	{
		UtilityCore::FLookAtCandidate Candidate;
		// The sprite is read only after this check has passed. An unusable candidate still enters
		// the list, where the height search skips it.
		Candidate.bUsable = IsDrawn(Character);
		if (Candidate.bUsable)
		{
			Candidate.SpriteLocation = Character->GetSprite()->GetComponentLocation();
		}
		Candidate.Reference = Reference;
		return Candidate;
	}

	// The look-at inputs the two forms refuse alike.
	bool HasParty(const TArray<APaperCharacter*>& Characters, const TArray<FTransform>& CharacterOrigins,
	              const TArray<APaperCharacter*>& Oxen, const TArray<FTransform>& OxenOrigins)
	{
		// Origins may outnumber their actors but not fall short, because the Ex form indexes the
		// oxen origins by ox and both forms read the first character origin unchecked. A party
		// without oxen is refused as well.
		return !Characters.empty() && CharacterOrigins.size() >= Characters.size() && !Oxen.empty() &&
		       OxenOrigins.size() >= Oxen.size();
	}
}

const char* LexToString(EVellmarkControllerType Type)
{
	switch (Type)
	{
	case EVellmarkControllerType::Unassigned:
		return "EVellmarkControllerType::Unassigned";
	case EVellmarkControllerType::SiriRemoteDpad:
		return "EVellmarkControllerType::SiriRemoteDpad";
	case EVellmarkControllerType::SiriRemote:
		return "EVellmarkControllerType::SiriRemote";
	case EVellmarkControllerType::ExtendedGamepad:
		return "EVellmarkControllerType::ExtendedGamepad";
	case EVellmarkControllerType::XboxGamepad:
		return "EVellmarkControllerType::XboxGamepad";
	case EVellmarkControllerType::DualShockGamepad:
		return "EVellmarkControllerType::DualShockGamepad";
	}
	// Reached only by a value outside the cases above. Without a default label, compilers can warn
	// when a new enumerator has no case.
	return "EVellmarkControllerType::Unassigned";
}

void UUtilityFunctionsLibrary::AddFlagsToIntArray(const TArray<bool>& In, TArray<int32>& Out)
{
	// Arrays of different sizes leave Out untouched. Otherwise flags {true, false, true} turn
	// counts {3, 0, 5} into {4, 0, 6}.
	if (In.size() != Out.size() || In.empty())
	{
		return;
	}
	for (size_t Index = 0; Index < In.size(); ++Index)
	{
		if (In[Index])
		{
			++Out[Index];
		}
	}
}

// The answer is fixed at compile time by the target's predefined macros.
EVellmarkPlatform UUtilityFunctionsLibrary::GetVellmarkPlatform()
{
#if defined(__APPLE__)
	return EVellmarkPlatform::Mac;
#elif defined(_WIN32)
	return EVellmarkPlatform::Windows;
#elif defined(__linux__)
	return EVellmarkPlatform::Linux;
#else
	return EVellmarkPlatform::Other;
#endif
}

EVellmarkControllerType UUtilityFunctionsLibrary::GetControllerType(int32 ControllerIndex)
{
	// An index outside the slots reads as an empty slot rather than past the platform's array.
	if (ControllerIndex < 0 || ControllerIndex >= FPlatformInput::MaxControllerSlots)
	{
		return EVellmarkControllerType::Unassigned;
	}
	switch (FPlatformInput::GetControllerKind(ControllerIndex))
	{
	// Both remote kinds report as SiriRemote; this mapping does not produce SiriRemoteDpad.
	case EPlatformControllerKind::MicroGamepad:
	case EPlatformControllerKind::DirectionalRemote:
		return EVellmarkControllerType::SiriRemote;
	case EPlatformControllerKind::ExtendedGamepad:
		return EVellmarkControllerType::ExtendedGamepad;
	case EPlatformControllerKind::XboxGamepad:
		return EVellmarkControllerType::XboxGamepad;
	case EPlatformControllerKind::DualShockGamepad:
		return EVellmarkControllerType::DualShockGamepad;
	case EPlatformControllerKind::None:
		break;
	}
	return EVellmarkControllerType::Unassigned;
}

bool UUtilityFunctionsLibrary::IsGamepadConnected()
{
	return FSlateApplication::IsInitialized() && FPlatformInput::IsGamepadAttached();
}

bool UUtilityFunctionsLibrary::HasUserMouseCapture(int32 UserIndex)
{
	// The order matters: the application may be fetched only once it is initialized, and until
	// then the answer is false.
	return FSlateApplication::IsInitialized() && FSlateApplication::Get().HasUserMouseCapture(UserIndex);
}

int32 UUtilityFunctionsLibrary::GetDayOfWeek(const FDateTime& DateTime)
{
	// 0001-01-01 was a Monday: the date-time's own weekday is whole days since then modulo 7.
	return static_cast<int32>(DateTime.GetDayOfWeek());
}

float UUtilityFunctionsLibrary::GetTimeOfDayModifiedPercentage(const FTimespan& Time, float AngleModifierBeforeStart,
                                                               float AngleModifier, float AngleModifierAfterEnd,
                                                               float EarlyMorningThreshold, float LateNightThreshold)
{
	// The span is not wrapped at a day: 30 hours enter as 1.25, and whatever lies beyond the late
	// threshold is weighted by AngleModifierAfterEnd.
	return UtilityCore::TimeOfDayModifiedPercentage(Time.GetTicks(), AngleModifierBeforeStart, AngleModifier,
	                                                AngleModifierAfterEnd, EarlyMorningThreshold, LateNightThreshold);
}

FString UUtilityFunctionsLibrary::GetGPUBrandName()
{
	return FPlatformFacts::Get().GPUBrand;
}

bool UUtilityFunctionsLibrary::GetEnableCheats()
{
	return FApp::GetEnableCheats();
}

void UUtilityFunctionsLibrary::SetTilesTestParameters(const FString& Parameters)
{
	TilesTestParameters() = Parameters;
}

// Empty until the setter has run; each set replaces the whole string.
FString UUtilityFunctionsLibrary::GetTilesTestParameters()
{
	return TilesTestParameters();
}

void UUtilityFunctionsLibrary::LogString(const FString& String)
{
	FLowLevelOutput::Write(String);
	// The line break is added here, so callers pass the text without one.
	FLowLevelOutput::Write("\n");
}

void UUtilityFunctionsLibrary::ForceCrash()
{
	// The message is fixed text; no array is indexed to bring the error about.
	FFatalError::Raise("Array index out of bounds: 666 into an array of size 0");
}

// The ignore-case comparison folds ASCII A-Z to lower case and compares UTF-8 bytes, which order as code points do.
bool UUtilityFunctionsLibrary::Less_String(const FString& A, const FString& B)
{
	return A.Compare(B, ESearchCase::IgnoreCase) < 0;
}

// Differs from Less_String only when the comparison gives 0: "Ox" against "OX" is true here and
// false there.
bool UUtilityFunctionsLibrary::LessEqual_String(const FString& A, const FString& B)
{
	return A.Compare(B, ESearchCase::IgnoreCase) <= 0;
}

bool UUtilityFunctionsLibrary::Greater_String(const FString& A, const FString& B)
{
	return A.Compare(B, ESearchCase::IgnoreCase) > 0;
}

bool UUtilityFunctionsLibrary::GreaterEqual_String(const FString& A, const FString& B)
{
	return A.Compare(B, ESearchCase::IgnoreCase) >= 0;
}

// Parses the markup into lines of runs and joins their visible text, so "Buy <b>oxen</>" becomes
// "Buy oxen".
FString UUtilityFunctionsLibrary::StripRichTextMarkup(const FString& RichText)
{
	TArray<FTextLineParseResults> Lines;
	FString Processed;
	FDefaultRichTextMarkupParser::GetStaticInstance()->Process(Lines, RichText, Processed);
	FString Result;
	for (const FTextLineParseResults& Line : Lines)
	{
		// The break is written before a line, and only once there is text, so leading empty lines
		// vanish while inner ones stay: "", "a", "", "b" gives "a", an empty line, then "b".
		if (!Result.IsEmpty())
		{
			Result += "\n";
		}
		for (const FTextRunParseResults& Run : Line.Runs)
		{
			// A run without a name is plain text and is taken whole; a named one gives only the
			// content between its tags. Both ranges index the parser's processed string, so they
			// must not be applied to RichText.
			const FTextRange& Range = Run.Name.IsEmpty() ? Run.OriginalRange : Run.ContentRange;
			Result += Processed.Mid(Range.BeginIndex, Range.Len());
		}
	}
	return Result;
}

FSpriteAtlasData UUtilityFunctionsLibrary::GetSpriteAtlasData(const UPaperSprite* Sprite)
{
	FSpriteAtlasData Data;
	// Without a sprite the result has no texture and a UV size of 1 by 1.
	Data.SizeUV = FVector2D(1.0f, 1.0f);
	if (!Sprite)
	{
		return Data;
	}
	const FSlateAtlasData Atlas = Sprite->GetSlateAtlasData();
	Data.AtlasTexture = Atlas.AtlasTexture;
	Data.StartUV = Atlas.StartUV;
	Data.SizeUV = Atlas.SizeUV;
	if (Atlas.AtlasTexture)
	{
		// Converts the UV share back to texels: a 1024 x 512 atlas with SizeUV (0.25, 0.5) gives
		// 256 x 256. Without a texture SourceSize keeps its default.
		Data.SourceSize = FVector2D(Atlas.AtlasTexture->GetSurfaceWidth() * Atlas.SizeUV.X,
		                            Atlas.AtlasTexture->GetSurfaceHeight() * Atlas.SizeUV.Y);
	}
	return Data;
}

void UUtilityFunctionsLibrary::GetSpriteVertexPosition(const UPaperSprite* Sprite, int32 VertexIndex,
                                                       FVector2D& Position, bool& ValidIndex)
{
	// A null sprite answers as an index outside it would, instead of reading through the null.
	if (!Sprite || VertexIndex < 0 || VertexIndex >= static_cast<int32>(Sprite->BakedRenderData.size()))
	{
		// Position is left as the caller had it, so ValidIndex must be read first.
		ValidIndex = false;
		return;
	}
	const FVector4& Vertex = Sprite->BakedRenderData[static_cast<size_t>(VertexIndex)];
	Position = FVector2D(Vertex.X, Vertex.Y);
	ValidIndex = true;
}

// Measures the characters from the first character's origin and each ox from its own, all shifted
// by WorldPartyPos. LookAtZ is written only when isValid comes back true; passing it in as
// PrevLookAtZ on the next call is what makes the height ease.
void UUtilityFunctionsLibrary::GetLowestCharacterPositionEx(const TArray<APaperCharacter*>& Characters,
                                                            const TArray<FTransform>& CharacterOrigins,
                                                            const TArray<APaperCharacter*>& Oxen,
                                                            const TArray<FTransform>& OxenOrigins,
                                                            const FVector& WorldPartyPos, float PrevLookAtZ, float DT,
                                                            bool& isValid, float& LookAtZ)
{
	isValid = false;
	if (!HasParty(Characters, CharacterOrigins, Oxen, OxenOrigins))
	{
		return;
	}
	std::vector<UtilityCore::FLookAtCandidate> Candidates;
	const FVector PartyReference = CharacterOrigins[0].GetTranslation() + WorldPartyPos;
	for (const APaperCharacter* Character : Characters)
	{
		Candidates.push_back(MakeCandidate(Character, PartyReference));
	}
	for (size_t Index = 0; Index < Oxen.size(); ++Index)
	{
		Candidates.push_back(MakeCandidate(Oxen[Index], OxenOrigins[Index].GetTranslation() + WorldPartyPos));
	}
	// Uses the X band as well as Y, with a half-life of 0.3 in the units of DT.
	isValid = UtilityCore::LowestLookAtHeight(Candidates, {true, 0.3f}, PrevLookAtZ, DT, LookAtZ);
}

// The Y-only form: characters and oxen share one reference, taken from the first character's
// origin, so OxenOrigins matters only for the size check.
void UUtilityFunctionsLibrary::GetLowestCharacterPositionOptimized(const TArray<APaperCharacter*>& Characters,
                                                                   const TArray<FTransform>& CharacterOrigins,
                                                                   const TArray<APaperCharacter*>& Oxen,
                                                                   const TArray<FTransform>& OxenOrigins,
                                                                   float WorldPartyY, float PrevLookAtZ, float DT,
                                                                   bool& isValid, float& LookAtZ)
{
	isValid = false;
	if (!HasParty(Characters, CharacterOrigins, Oxen, OxenOrigins))
	{
		return;
	}
	// Only Y is measured in this form.
	const FVector Reference(0.0f, CharacterOrigins[0].GetTranslation().Y + WorldPartyY, 0.0f);
	std::vector<UtilityCore::FLookAtCandidate> Candidates;
	for (const APaperCharacter* Character : Characters)
	{
		Candidates.push_back(MakeCandidate(Character, Reference));
	}
	for (const APaperCharacter* Ox : Oxen)
	{
		Candidates.push_back(MakeCandidate(Ox, Reference));
	}
	// The shorter half-life follows faster: after a DT of 0.2, a gap of 100 shrinks to 50 here and
	// to about 63 in the Ex form.
	isValid = UtilityCore::LowestLookAtHeight(Candidates, {false, 0.2f}, PrevLookAtZ, DT, LookAtZ);
}

// True means that a projection was made, not that the point is on screen, so callers should also
// read bTargetBehindCamera.
bool UUtilityFunctionsLibrary::ProjectWorldToScreenBidirectional(APlayerController* Player,
                                                                 const FVector& WorldPosition,
                                                                 FVector2D& ScreenPosition, bool& bTargetBehindCamera,
                                                                 bool bPlayerViewportRelative)
{
	const ULocalPlayer* LocalPlayer = Player ? Player->GetLocalPlayer() : nullptr;
	const UGameViewportClient* Client = LocalPlayer ? LocalPlayer->ViewportClient : nullptr;
	if (!Client)
	{
		// Without a player, local player or viewport client, both outputs stay untouched.
		return false;
	}
	FSceneViewProjectionData Projection;
	if (!LocalPlayer->GetProjectionData(Client->Viewport, Projection))
	{
		// A failed projection zeroes the position but leaves bTargetBehindCamera as it was.
		ScreenPosition = FVector2D(0.0f, 0.0f);
		return false;
	}
	UtilityCore::ProjectBidirectional(Projection, WorldPosition, bPlayerViewportRelative, ScreenPosition,
	                                  bTargetBehindCamera);
	return true;
}
