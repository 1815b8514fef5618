// Presentation functions of the game instance: distance units, names, the character record's setters, the carousel,
// box visibility, ground following and object-array clean-up.

#include "GameDB/DatabaseAccessSupport.h"
#include "GameFramework/LocalPlayer.h"
#include "GameFramework/OnScreenDebug.h"
#include "GameInstanceContentSupport.h"
#include "GameInstance/WGGameInstance.h"
#include "Internationalization/Culture.h"
#include "Math/ConvexVolume.h"

#include <algorithm>
#include <cmath>

namespace
{
	// Null comes back without an engine, a game world or an instance of this class, so callers
	// test the result before using it.
	UWGGameInstance* GameWorldInstance()
	{
		UWorld* World = GEngine ? GEngine->GetGameWorld() : nullptr;
		return World ? Cast<UWGGameInstance>(World->GetGameInstance()) : nullptr;
	}

	// A straight drop through the character's column, ignoring the character itself.
	bool TraceGroundAt(const AActor& Character, float X, float Y, ECollisionChannel Channel, FHitResult& OutHit)
	{
		// Cleared first so that a missing world leaves an empty hit, not one from an earlier call.
		OutHit = FHitResult();
		UWorld* World = Character.GetWorld();
		if (!World)
		{
			return false;
		}
		FCollisionQueryParams Params(FName("CalculateGroundHeight"), true, &Character);
		Params.bReturnPhysicalMaterial = true;
		Params.bReturnFaceIndex = false;
		// The ray runs from height 10000 down to -10000, so ground outside that span counts as no
		// ground.
		return World->LineTraceSingleByChannel(OutHit, FVector(X, Y, 10000.0f), FVector(X, Y, -10000.0f), Channel,
		                                       Params);
	}
} // namespace

// The player's own choice wins, then the region of the current locale, then metric. A stored value
// that is neither Metric nor Imperial counts as no choice and falls through to the locale.
EDistanceUnits UWGGameInstance::GetDistanceDisplayUnits()
{
	if (!GEngine)
	{
		return EDistanceUnits::Metric;
	}
	if (UWGGameInstance* Game = GameWorldInstance())
	{
		const EDistanceUnits Choice = Game->GetUserDistanceUnits();
		if (Choice == EDistanceUnits::Metric || Choice == EDistanceUnits::Imperial)
		{
			return Choice;
		}
	}
	const std::shared_ptr<const FCulture> Locale = FInternationalization::GetCurrentLocale();
	for (const char* Region : {"US", "GB"})
	{
		// Either region name is enough, and the case of the letters does not matter.
		if (Locale->GetRegion().Equals(Region, ESearchCase::IgnoreCase) ||
		    Locale->GetNativeRegion().Equals(Region, ESearchCase::IgnoreCase))
		{
			return EDistanceUnits::Imperial;
		}
	}
	return EDistanceUnits::Metric;
}

EStepTrackerProgressDisplay UWGGameInstance::GetStepTrackerProgressDisplay()
{
	UWGGameInstance* Game = GEngine ? GameWorldInstance() : nullptr;
	return Game ? Game->GetUserStepTrackerProgressDisplay() : EStepTrackerProgressDisplay::Steps;
}

// One ASCII letter anywhere is enough: "4b" passes, while "42" and an empty name fail. Length and
// other characters are not judged here.
bool UWGGameInstance::IsValidCharacterName(const FString& Name, const UObject* WorldObject)
{
	(void)WorldObject;
	// Byte by byte over the UTF-8, as unsigned values: a letter outside ASCII is no letter here.
	for (const char Byte : Name.ToStdString())
	{
		const auto Value = static_cast<unsigned char>(Byte);
		if ((Value >= 'A' && Value <= 'Z') || (Value >= 'a' && Value <= 'z'))
		{
			return true;
		}
	}
	return false;
}

void UWGGameInstance::ChangeCharacterAppearance(FCharacterData& CharacterData, FCharacterClass_ID CharacterClassID,
                                                FClassVisualVariant_ID ClassVisualVariantID, const UObject* WorldObject)
{
	// Class and variant are stored before the lookup, so they change even when no visual row is
	// found; the table key and the gender then keep their old values.
	CharacterData.Class = CharacterClassID;
	CharacterData.VisualVariant = ClassVisualVariantID;
	const ::GameDB& Db = *GetGameDBFromWorldObject(WorldObject);
	const ClassVisualVariantsRow* Variant =
	    RowOrFirst(Db.ClassVisualVariants, ClassVisualVariantID.GetIndex(), "ChangeCharacterAppearance");
	const CharacterVisualDetailsRow* Visual = Variant ? ReferencedRow(Db.CharacterVisualDetails, Variant->Visual) : nullptr;
	if (Visual)
	{
		CharacterData.VisualTableKey = FName(ToDatabaseString(Visual->Name));
		CharacterData.Gender = static_cast<EGender>(Visual->Gender);
	}
}

void UWGGameInstance::ChangeCharacterName(FCharacterData& CharacterData, const FText& NewName,
                                          FCharacterName_ID NewSafeName)
{
	CharacterData.Name = NewName;
	CharacterData.SafeName = NewSafeName;
}

// The new list replaces the old one; nothing is merged.
void UWGGameInstance::ChangeCharacterTraits(FCharacterData& CharacterData, const TArray<ETraits>& TraitsToSetup)
{
	CharacterData.Traits = TraitsToSetup;
}

// Walks outward from the centre one column at a time, adding up the gaps. With a centre width of
// 100, distances 10 and 10 and scales 0.8 and 0.5, offset 2 gives 10 + (100 + 80) / 2 = 100, then
// 10 + (80 + 50) / 2 = 75 more, so X is 175 and the scale 0.5. Offset -2 gives X -175.
void UWGGameInstance::GetCaroucelButtonPosAndScale(int32 OffsetFromCenterElement, FVector2D CenterElementSize,
                                                   const TArray<float>& ColumnDistances,
                                                   const TArray<float>& ColumnScales,
                                                   const TArray<float>& ColumnOffsetsY,
                                                   FVector2D& PositionOfDesiredElement, float& ScaleOfDesiredElement)
{
	PositionOfDesiredElement = FVector2D(0.0f, 0.0f);
	ScaleOfDesiredElement = 0.1f;
	if (OffsetFromCenterElement == 0)
	{
		return;
	}
	const float Sign = OffsetFromCenterElement > 0 ? 1.0f : -1.0f;
	// Widened before taking the absolute value, because the lowest int32 has no positive
	// counterpart in 32 bits.
	const int64 Columns = std::llabs(static_cast<int64>(OffsetFromCenterElement));
	const float Width = CenterElementSize.X;
	float PreviousWidth = Width;
	for (int64 Column = 0; Column < Columns; ++Column)
	{
		const auto At = static_cast<size_t>(Column);
		const float Scale = At < ColumnScales.size() ? ColumnScales[At] : 1.0f;
		const float OffsetY = At < ColumnOffsetsY.size() ? ColumnOffsetsY[At] : 0.0f;
		// A column the caller gave no distance for stands right against the one before.
		const float Distance = At < ColumnDistances.size() ? ColumnDistances[At] : 0.0f;
		const float ColumnWidth = Width * Scale;
		PositionOfDesiredElement.X += Sign * (Distance + (PreviousWidth + ColumnWidth) / 2.0f);
		// Y adds up without the sign, so both sides of the carousel shift the same way.
		PositionOfDesiredElement.Y += OffsetY;
		// The next gap is measured from this column's scaled width, not from the centre's.
		PreviousWidth = ColumnWidth;
		ScaleOfDesiredElement = Scale;
	}
}

// False also means that it could not be told: no engine, no local player, no viewport or no
// projection data.
bool UWGGameInstance::IsBoxVisible(APlayerController* Player, const FVector& BoxOrigin, const FVector& BoxExtent)
{
	const ULocalPlayer* LocalPlayer = GEngine && Player ? Player->GetLocalPlayer() : nullptr;
	const UGameViewportClient* Client = LocalPlayer ? LocalPlayer->ViewportClient : nullptr;
	if (!Client || !Client->Viewport)
	{
		return false;
	}
	FSceneViewProjectionData Projection;
	if (!LocalPlayer->GetProjectionData(Client->Viewport, Projection))
	{
		return false;
	}
	FConvexVolume Frustum;
	// The last argument leaves the near plane out of the frustum.
	GetViewFrustumBounds(Frustum, Projection.ComputeViewProjectionMatrix(), false);
	return Frustum.IntersectBox(BoxOrigin, BoxExtent);
}

// Drops one ray at each side of the character and sets it on what they find. The hit at the
// smaller X is returned if there is one, else the other; with no ground the character stays where
// it is.
FHitResult UWGGameInstance::UpdatePositionAndTilt(AActor* Character, float CharacterWidth,
                                                  ETraceTypeQuery GroundChannel)
{
	if (!Character)
	{
		return FHitResult();
	}
	const FVector Location = Character->GetActorLocation();
	// A negative width would swap the two sides, so only its size counts.
	const float Width = std::fabs(CharacterWidth);
	const ECollisionChannel Channel = UEngineTypes::ConvertToCollisionChannel(GroundChannel);
	FHitResult A;
	FHitResult B;
	const bool bHitA = TraceGroundAt(*Character, Location.X - Width / 2.0f, Location.Y, Channel, A);
	// With no width both rays would fall on the same spot and the slope below would divide by
	// zero, so a single ray serves.
	const bool bHitB = Width != 0.0f && TraceGroundAt(*Character, Location.X + Width / 2.0f, Location.Y, Channel, B);
	if (bHitA && bHitB)
	{
		// The slope along x goes into the yaw, as the characters' rigs expect.
		const float Angle =
		    std::atan((A.ImpactPoint.Z - B.ImpactPoint.Z) / (A.ImpactPoint.X - B.ImpactPoint.X)) * 57.295776f;
		// The height is the mean of both hits and the angle is in degrees. Hits at X -50, Z 10 and
		// X 50, Z 20 give a slope of 0.1, about 5.7 degrees, and a height of 15. Any earlier pitch
		// and roll are set to zero.
		Character->SetActorLocationAndRotation(
		    FVector(Location.X, Location.Y, (A.ImpactPoint.Z + B.ImpactPoint.Z) / 2.0f), FRotator(0.0f, Angle, 0.0f),
		    ETeleportType::TeleportPhysics);
		return A;
	}
	if (bHitA || bHitB)
	{
		// One hit gives a height but no slope, so the rotation is left alone.
		const FHitResult& Hit = bHitA ? A : B;
		Character->SetActorLocation(FVector(Location.X, Location.Y, Hit.ImpactPoint.Z), ETeleportType::TeleportPhysics);
		return Hit;
	}
	return FHitResult();
}

void UWGGameInstance::RemoveInvalidEntries(TArray<UObject*>& InOut)
{
	// The kept entries move forward in their old order before the tail is cut off, so indices
	// taken before the call may no longer fit.
	InOut.erase(std::remove_if(InOut.begin(), InOut.end(), [](const UObject* Object) { return !IsValidLowLevel(Object); }),
	            InOut.end());
}
