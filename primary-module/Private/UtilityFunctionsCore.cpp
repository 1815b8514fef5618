/*
 * Does the arithmetic behind a weighted time of day, a smoothed look-at height and a
 * world-to-screen projection. Inputs arrive as plain values and no state is kept between calls.
 * Smoothing therefore depends on the caller passing the previous height back in.
 */
#include "UtilityFunctionsCore.h"

#include <algorithm>
#include <cmath>

namespace UtilityCore
{
	FTimeOfDayParts SplitTimeOfDay(int64 Ticks, float EarlyMorningThreshold, float LateNightThreshold)
	{
		// Ticks are 100 ns, so this is the fraction of a day. For 18:00, or 0.75, thresholds 0.2
		// and 0.7 give Late 0.05, Mid 0.5 and Early 0.2; the parts add up to T.
		const float T = static_cast<float>(static_cast<double>(Ticks) / 864000000000.0);
		FTimeOfDayParts Parts;
		Parts.Late = std::max(T - LateNightThreshold, 0.0f);
		Parts.Mid = std::max(T - Parts.Late - EarlyMorningThreshold, 0.0f);
		Parts.Early = T - Parts.Late - Parts.Mid;
		return Parts;
	}

	float TimeOfDayModifiedPercentage(int64 Ticks, float AngleModifierBeforeStart, float AngleModifier,
	                                  float AngleModifierAfterEnd, float EarlyMorningThreshold,
	                                  float LateNightThreshold)
	{
		const FTimeOfDayParts Parts = SplitTimeOfDay(Ticks, EarlyMorningThreshold, LateNightThreshold);
		return Parts.Early * AngleModifierBeforeStart + Parts.Mid * AngleModifier + Parts.Late * AngleModifierAfterEnd;
	}

	bool LowestLookAtHeight(const std::vector<FLookAtCandidate>& Candidates, const FLookAtRules& Rules,
	                        float PrevLookAtZ, float DT, float& LookAtZ)
	{
		constexpr float YBand = 50.0f;
		constexpr float XBand = 650.0f;
		constexpr float XWeight = 0.25f;
		constexpr float LargestSmoothedJump = 150.0f;
		float Best = 1000000.0f;
		bool bValid = false;
		bool bNear = false;
		for (const FLookAtCandidate& Candidate : Candidates)
		{
			if (!Candidate.bUsable)
			{
				continue;
			}
			// Distance outside the band is added to the height as a penalty: 80 units off in Y
			// costs 30. With the X band, 850 off in X costs 50, and the larger penalty counts.
			float Distance =
			    std::max(std::fabs(Candidate.SpriteLocation.Y - Candidate.Reference.Y) - YBand, 0.0f);
			if (Rules.bUseXBand)
			{
				Distance = std::max(Distance,
				                    (std::fabs(Candidate.SpriteLocation.X - Candidate.Reference.X) - XBand) * XWeight);
			}
			const float Height = Candidate.SpriteLocation.Z + Distance;
			// The exact comparison works because max returns the literal zero inside the band. One
			// such candidate is required, though another may supply the lowest height.
			if (Distance == 0.0f)
			{
				bNear = true;
			}
			if (Height < Best)
			{
				Best = Height;
				bValid = true;
			}
		}
		if (!bNear || !bValid)
		{
			return false;
		}
		// Larger jumps are taken at once. Smaller ones ease: going from 100 to 0, one half-life
		// gives 50.
		if (std::fabs(Best - PrevLookAtZ) <= LargestSmoothedJump)
		{
			// 0.5 ^ (DT / HalfLife), written as the exponential the game has always used.
			Best = Best + std::exp(DT / Rules.HalfLife * -0.693147f) * (PrevLookAtZ - Best);
		}
		LookAtZ = Best;
		return true;
	}

	void ProjectBidirectional(const FSceneViewProjectionData& Projection, const FVector& WorldPosition,
	                          bool bViewRelative, FVector2D& ScreenPosition, bool& bTargetBehindCamera)
	{
		const FPlane Clip = Projection.ComputeViewProjectionMatrix().TransformPosition(WorldPosition);
		bTargetBehindCamera = Clip.W < 0.0f;
		// Dividing by the absolute W keeps a point behind the camera from being mirrored to the
		// opposite side; a zero W divides by 1 instead.
		const float Reciprocal = 1.0f / (Clip.W == 0.0f ? 1.0f : std::fabs(Clip.W));
		const FIntRect& View = Projection.GetViewRect();
		ScreenPosition = FVector2D((Clip.X * Reciprocal * 0.5f + 0.5f) * static_cast<float>(View.Width()) +
		                               static_cast<float>(View.Min.X),
		                           (0.5f - Clip.Y * Reciprocal * 0.5f) * static_cast<float>(View.Height()) +
		                               static_cast<float>(View.Min.Y));
		if (bViewRelative)
		{
			ScreenPosition = ScreenPosition - FVector2D(static_cast<float>(View.Min.X), static_cast<float>(View.Min.Y));
		}
	}
}
