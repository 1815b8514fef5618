#pragma once

// The engine-free arithmetic behind the utility library: time-of-day blending, the camera's look-at height over the
// party and the two-sided screen projection. Plain functions over value types, so each can be checked on its own.

#include "Core/String.h"
#include "GameFramework/LocalPlayer.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

#include <vector>

namespace UtilityCore
{
	// The day's share of Time (ticks, one day = 864,000,000,000) split at the two thresholds into its early, middle and
	// late parts, each weighted by its modifier.
	struct FTimeOfDayParts
	{
		float Early = 0.0f;
		float Mid = 0.0f;
		float Late = 0.0f;
	};
	FTimeOfDayParts SplitTimeOfDay(int64 Ticks, float EarlyMorningThreshold, float LateNightThreshold);
	float TimeOfDayModifiedPercentage(int64 Ticks, float AngleModifierBeforeStart, float AngleModifier,
	                                  float AngleModifierAfterEnd, float EarlyMorningThreshold,
	                                  float LateNightThreshold);

	// One party member as the camera sees it: whether it counts at all (alive, drawn, not hidden), where its sprite
	// stands, and the point it is measured against.
	struct FLookAtCandidate
	{
		bool bUsable = false;
		FVector SpriteLocation;
		FVector Reference;
	};
	struct FLookAtRules
	{
		// The Ex form also measures how far a sprite stands off the reference along X.
		bool bUseXBand = false;
		// Seconds for the height to close half the way to the previous one.
		float HalfLife = 0.2f;
	};
	// The lowest height of the usable candidates, each raised by its distance off the reference; valid only when one
	// of them stands at the reference. A change of at most 150 is smoothed towards PrevLookAtZ over DT; a larger one
	// is taken at once. On false, LookAtZ is left as it was.
	bool LowestLookAtHeight(const std::vector<FLookAtCandidate>& Candidates, const FLookAtRules& Rules,
	                        float PrevLookAtZ, float DT, float& LookAtZ);

	// World to screen through a view's projection, also for points behind the camera (mirrored through the centre).
	// Pixel coordinates of the viewport, or of the view's rectangle when bViewRelative.
	void ProjectBidirectional(const FSceneViewProjectionData& Projection, const FVector& WorldPosition,
	                          bool bViewRelative, FVector2D& ScreenPosition, bool& bTargetBehindCamera);
}
