// `trekwood steps`: the step tracker's answers for a walked distance: the most recent landmark, the gallery tokens
// earned since a claimed distance, the unlocked guidebook achievements and the day's dilemma.

#include "Steps.h"

#include "Check.h"
#include "StringTables/StringTableLists.h"
#include "StepTracker/WGStepTracker.h"
#include "StepTracker/WGStepTrackerHealthkitSource.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace Trekwood
{
	namespace
	{
		// Repeats defaults that RunSteps sets in code: 0 for --claimed, the current time for --now
		// and the day before it as the start. A change to one needs the same change here.
		const char* const Usage =
		    "Usage: trekwood steps --distance M [--claimed M] [--now ISO] [--db FILE] [--content DIR]\n"
		    "\n"
		    "Answers as the step tracker would for a walk of M metres:\n"
		    "  the most recent landmark of the trail and its distance from the start;\n"
		    "  the gallery tokens of the landmarks passed since --claimed metres (default 0; -1 counts the\n"
		    "    first);\n"
		    "  the guidebook achievements unlocked;\n"
		    "  the dilemma of the day of --now (UTC, ISO 8601; default the current time), with the picks and\n"
		    "  conditions this device has stored.\n"
		    "The walk starts where this device's stored walk starts, or the day before --now when none is stored.\n"
		    "The database is <content>/DBStepTracker/StepTrackerDB.json unless --db names another file.\n";

		// Reads an option as metres and gives Default when it is absent. The whole text must be a
		// number: "1e3" gives 1000, while "12m" is a usage error because strtod stops at the "m".
		// The sign is not checked here, so a caller that cannot take a negative distance must test
		// for it.
		float ParseMetres(const FParsedArgs& Args, const char* Name, float Default)
		{
			const std::optional<std::string> Text = Args.Get(Name);
			if (!Text)
			{
				return Default;
			}
			char* End = nullptr;
			const double Value = std::strtod(Text->c_str(), &End);
			// An empty text needs its own test: strtod leaves End on the terminating null, which
			// looks like a complete parse of 0. isfinite turns away "inf", "nan" and values too
			// large for a double, such as 1e999.
			if (Text->empty() || *End != '\0' || !std::isfinite(Value))
			{
				throw FUsageError(std::string("--") + Name + " takes a distance in metres, not '" + *Text + "'");
			}
			return static_cast<float>(Value);
		}

		// The content's stand-in for a data source: the walk as given, delivered when observed.
		class UFixedStepSource : public UObject, public IWGStepTrackerDataSourceInterface
		{
		public:
			// RunSteps fills this in before it creates the tracker. Queries and observers are both
			// answered from it.
			FStepTrackerData Data;

			void SetConflictResolver_Implementation(const StepTrackerConflictResolver&) override {}
			void ResolveConflict_Implementation(EStepTrackerConflictResolution) override {}
			void QueryData_Implementation(const StepTrackerDataRecieved& OnData) override { OnData.ExecuteIfBound(Data); }
			void StopAllAuthorisationObserving_Implementation() override {}
			void StopAuthorisationObserving_Implementation(const StepTrackerAuthorisationChanged&) override {}
			void StartAuthorisationObserving_Implementation(const StepTrackerAuthorisationChanged&) override {}
			void StopAllDataObserving_Implementation() override {}
			void StopDataObserving_Implementation(const StepTrackerDataChanged&) override {}
			// Answers once, inside the call itself, and keeps no delegate, so the Stop functions
			// have nothing to undo.
			void StartDataObserving_Implementation(const StepTrackerDataChanged& OnData) override
			{
				OnData.ExecuteIfBound(Data);
			}
			void RestartRun_Implementation() override {}
			void RequestAuthorization_Implementation() override {}
			// The walk is already in Data, so there is no permission to wait for and
			// RequestAuthorization can do nothing.
			bool IsAuthorised_Implementation() const override { return true; }
			bool IsAvailable_Implementation() const override { return true; }
		};

		std::string TextOf(const FText& Text)
		{
			return Text.ToString().ToStdString();
		}

		// The name with its row index, such as "Name (3)" for index 3. The row is looked up
		// without a database argument, so RunSteps calls this only after it has installed the one
		// it loaded.
		std::string LandmarkName(FSTLandmarkID Id)
		{
			return GetStepTrackerLandmarkRow(Id.Index).Name.ToStdString() + " (" + std::to_string(Id.Index) + ")";
		}
	} // namespace

	int RunSteps(const FParsedArgs& Args)
	{
		// Tested before the required option, so that --help works without --distance.
		if (Args.Has("help"))
		{
			PrintHelpText(Usage);
			return 0;
		}
		if (!Args.Positional().empty())
		{
			throw FUsageError("unexpected argument '" + Args.Positional().front() + "'");
		}
		// ParseMetres would turn a missing option into its default of 0, which is also a valid
		// distance, so absence is caught here.
		if (!Args.Has("distance"))
		{
			throw FUsageError("--distance is required");
		}
		const float Distance = ParseMetres(Args, "distance", 0.0f);
		if (Distance < 0.0f)
		{
			throw FUsageError("--distance must not be negative");
		}
		// A negative value is let through on purpose: -1 is how the first landmark gets counted.
		const float Claimed = ParseMetres(Args, "claimed", 0.0f);
		// Declared before the guard, so it is destroyed after the guard that was given it. Both
		// live to the end of the function, which keeps --now in force for the dilemma too.
		std::unique_ptr<FFixedDateTimeClock> Clock;
		std::unique_ptr<FScopedDateTimeClock> ClockGuard;
		if (const std::optional<std::string> Now = Args.Get("now"))
		{
			FDateTime Parsed;
			if (!FDateTime::ParseIso8601(Now->c_str(), Parsed))
			{
				throw FUsageError("--now takes an ISO 8601 date-time, not '" + *Now + "'");
			}
			// The device's local time is kept as UTC, so days are UTC days.
			Clock = std::make_unique<FFixedDateTimeClock>(Parsed);
			ClockGuard = std::make_unique<FScopedDateTimeClock>(*Clock);
		}

		const std::string ContentDir = ResolveContentDir(Args);
		// --db replaces only the database path; the string tables still come from the content
		// folder.
		const std::string Path = Args.Get("db").value_or(StepTrackerDBFilePath(ContentDir));
		// Texts are bound to their string-table entries as the rows load.
		RegisterStringTableLists(FString(ContentDir));
		DBStepTracker Db;
		std::string Error;
		if (!LoadStepTrackerFile(Path, Db, Error))
		{
			return FailContent(Error);
		}

		UFixedStepSource* Source = NewObject<UFixedStepSource>();
		const FDateTime UtcNow = FDateTime::UtcNow();
		const FStepTrackerSyncData Stored = UWGStepTrackerHealthkitSource::LoadStepTrackerSyncData();
		// The start must lie strictly before now. A stored start equal to --now, or two days after
		// it, is replaced by one day before --now.
		Source->Data.startDate = Stored.StartDate < UtcNow ? Stored.StartDate : UtcNow - FTimespan::FromDays(1);
		Source->Data.mostRecentDataDate = UtcNow;
		Source->Data.totals.totalDistance.Value = Distance;
		Source->Data.totals.maxDistance.Value = Distance;
		// Data has to be complete by this point, because the source answers on the spot if it is
		// asked during creation.
		UWGStepTracker* Tracker = UWGStepTracker::CreateWGStepTracker(Source, nullptr);
		// The database given here stays, whatever Init found in the content folder.
		InstallStepTrackerDatabase(std::move(Db));

		const FSTLandmarkID Recent = Tracker->GetMostRecentLocation({Distance});
		std::printf("Most recent landmark: %s, %.1f m from the start\n", LandmarkName(Recent).c_str(),
		            static_cast<double>(Tracker->GetLocationDistance(Recent).Value));
		// NewLocation is read only when the call below sets this flag.
		bool bNewLocation = false;
		FSTLandmarkID NewLocation;
		const int32 Tokens =
		    UWGStepTracker::GetGalleryTokensSinceOldDistance({Claimed}, {Distance}, bNewLocation, NewLocation);
		// The temporary string behind c_str() lives until the whole printf call ends, so the
		// pointer stays valid while it prints.
		std::printf("Gallery tokens since %.1f m: %d%s\n", static_cast<double>(Claimed), Tokens,
		            bNewLocation ? (" (new landmark " + LandmarkName(NewLocation) + ")").c_str() : "");
		std::string Achievements;
		for (const FString& Achievement : Tracker->GetUnlockedGuidebookAchievements({Distance}))
		{
			Achievements += (Achievements.empty() ? "" : ", ") + Achievement.ToStdString();
		}
		std::printf("Guidebook achievements: %s\n", Achievements.empty() ? "none" : Achievements.c_str());

		// Its row indexes are used only when bValid is set. A day without a dilemma is a normal
		// answer and still exits with 0.
		const FStepTrackerDilema Dilema = Tracker->GetCurrentDilema();
		if (!Dilema.bValid)
		{
			std::printf("Dilemma: none today\n");
		}
		else
		{
			const FSTDilema& Row = GetStepTrackerDilemaRow(Dilema.Dilema.Index);
			// Goes from the result's row to its condition's row; the condition's name is what gets
			// printed for a pick.
			auto Outcome = [](FSTDilemaResultID Id)
			{
				const FSTDilemaResult& Result = GetStepTrackerDilemaResultRow(Id.Index);
				return GetStepTrackerDilemaConditionRow(Result.Condition.Index).Name.ToStdString();
			};
			std::printf("Dilemma: %s \"%s\"\n  A \"%s\" -> %s\n  B \"%s\" -> %s\n  picked: %s\n", Row.Name.ToStdString().c_str(),
			            TextOf(Row.Title).c_str(), TextOf(Row.OptionA).c_str(), Outcome(Dilema.ResultA).c_str(),
			            TextOf(Row.OptionB).c_str(), Outcome(Dilema.ResultB).c_str(),
			            LexToString(Dilema.SelectedOption).ToStdString().c_str());
		}
		// The tracker goes first, since it was created over the source. The error exits above all
		// come before either object exists.
		DestroyObject(Tracker);
		DestroyObject(Source);
		return 0;
	}
} // namespace Trekwood
