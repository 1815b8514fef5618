// `trekwood check`: the step-tracker database of the content folder, loaded as the step tracker loads it.

#include "Check.h"

#include "Misc/FileHelper.h"
#include "StepTracker/WGStepTracker.h"

#include <cstdio>
#include <filesystem>

namespace Trekwood
{
	std::string StepTrackerDBFilePath(const std::string& ContentDir)
	{
		return ContentDir + StepTrackerDBRelativePath;
	}

	bool LoadStepTrackerFile(const std::string& Path, DBStepTracker& Db, std::string& Error)
	{
		FString Text;
		FString ReadError;
		if (!FFileHelper::LoadFileToString(Text, FString(Path), &ReadError))
		{
			Error = "step-tracker database " + Path + " could not be read: " + ReadError.ToStdString();
			return false;
		}
		TArray<FString> Messages;
		if (LoadStepTrackerDatabase(Db, *Text, &Messages))
		{
			return true;
		}
		Error = "step-tracker database " + Path + ": " +
		        (Messages.empty() ? std::string("not valid JSON") : Messages.front().ToStdString());
		return false;
	}

	bool CheckStepTracker(FCheckContext& Context, std::string& Error)
	{
		const std::string Path = StepTrackerDBFilePath(Context.ContentDir);
		std::error_code Missing;
		if (!std::filesystem::is_regular_file(Path, Missing))
		{
			std::printf("Step-tracker database: none (the content folder has no %s)\n", StepTrackerDBRelativePath);
			return true;
		}
		DBStepTracker Db;
		if (!LoadStepTrackerFile(Path, Db, Error))
		{
			return false;
		}
		FSTDerivedTrailInfo Trail;
		TArray<FSTDerivedLandmarkInfo> Distances;
		ComputeStepTrackerTrail(Db, 0, Trail, Distances);
		const FSTLandmarkID Last = Trail.landmarkOrder.empty() ? FSTLandmarkID{} : Trail.landmarkOrder.back();
		const float Miles = Last.Index >= 0 && static_cast<size_t>(Last.Index) < Distances.size()
		                        ? Distances[static_cast<size_t>(Last.Index)].Distance
		                        : 0.0f;
		std::printf("Step-tracker database: %zu dilemmas, %zu conditions, %zu legs, %zu results, %zu landmarks, "
		            "%zu trails; the trail has %zu landmarks over %.2f miles\n",
		            Db.Dilemas.size(), Db.DilemaConditions.size(), Db.Legs.size(), Db.DilemaResults.size(),
		            Db.Landmarks.size(), Db.Trails.size(), Trail.landmarkOrder.size(), static_cast<double>(Miles));
		return true;
	}
} // namespace Trekwood
