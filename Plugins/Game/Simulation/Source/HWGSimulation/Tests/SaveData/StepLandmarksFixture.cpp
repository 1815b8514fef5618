/*
 * Swaps the step tracker's global landmarks for a chain built from title keys, and restores them
 * on destruction.
 */
#include "StepLandmarksFixture.h"

#include "GameDB/DatabaseAccessSupport.h"
#include "StepTracker/StepTrackerDB.h"

struct FScopedStepLandmarks::FSaved
{
	TArray<FSTLandmark> Landmarks;
};

FScopedStepLandmarks::FScopedStepLandmarks(const std::vector<std::string>& TitleKeys)
    : Saved(std::make_unique<FSaved>(FSaved{GetStepTrackerDB().Landmarks}))
{
	TArray<FSTLandmark>& Landmarks = GetStepTrackerDB().Landmarks;
	Landmarks.assign(TitleKeys.size(), FSTLandmark{});
	for (size_t Index = 0; Index < TitleKeys.size(); ++Index)
	{
		Landmarks[Index].ShortTitle = ToDatabaseText(TitleKeys[Index]);
		// The last landmark points to itself: three keys give 1, 2, 2. Without keys the loop never
		// reaches the subtraction.
		Landmarks[Index].Next = FSTLandmarkID{int32(std::min(Index + 1, TitleKeys.size() - 1))};
	}
}

FScopedStepLandmarks::~FScopedStepLandmarks()
{
	GetStepTrackerDB().Landmarks = Saved->Landmarks;
}
