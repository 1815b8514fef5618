/*
 * Walks a fixed table of content checks over one shared context and turns what they find into an
 * exit code. Steps leave loaded data in the context for later ones, so the order of the table
 * matters. Warnings are printed after their own step, while faults gather in one list that is
 * printed at the end. A step whose content could not be loaded at all ends the run at once.
 */
#include "Check.h"
#include "Particles.h"
#include "UiFixtures.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>

namespace Trekwood
{
	namespace
	{
		bool CheckContentFolder(FCheckContext& Context, std::string& Error)
		{
			std::error_code Ec;
			if (!std::filesystem::is_directory(Context.ContentDir, Ec))
			{
				// Nothing to check: the folder asked for is not there.
				Error = "content folder not found: " + Context.ContentDir;
				Context.FailureCode = Exit::Content;
				return false;
			}
			std::printf("Content: %s\n", Context.ContentDir.c_str());
			return true;
		}
	} // namespace

	const std::vector<FCheckStep>& AllCheckSteps()
	{
		// Needs are matched against these names by text, and only steps already run can be in the
		// failed set, so a step must come after those it needs.
		static const std::vector<FCheckStep> Steps = {
			{"content folder", &CheckContentFolder},
			{"game database", &CheckGameDB},
			// The scripts first: their check names every failure, where start-up stops at the first.
			{"event scripts", &CheckEventScripts},
			{"game instance", &CheckGameInstance},
			{"sound banks", &CheckSoundBanks},
			{"sound actions", &CheckSoundActions, {"sound banks"}},
			{"sound action runs", &CheckSoundActionRuns, {"sound banks"}},
			{"string tables", &CheckStringTables},
			{"step-tracker database", &CheckStepTracker},
			{"widget fixtures", &CheckWidgetFixtures},
			{"UI particles", &CheckUIParticles},
		};
		return Steps;
	}

	int RunCheck(const FParsedArgs& Args)
	{
		if (!Args.Positional().empty())
		{
			throw FUsageError("unexpected argument '" + Args.Positional().front() + "'");
		}
		// The values follow the field order of FCheckContext; a field added there needs its place
		// here.
		FCheckContext Context{Args, ResolveContentDir(Args), {}, {}, {}, {}, {}, {}, Exit::Failed};
		std::set<std::string> Failed;
		for (const FCheckStep& Step : AllCheckSteps())
		{
			const auto Unmet = std::find_if(Step.Needs.begin(), Step.Needs.end(),
			                                [&](const char* Need) { return Failed.count(Need) != 0; });
			if (Unmet != Step.Needs.end())
			{
				std::string Name = Step.Name;
				Name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(Name[0])));
				std::printf("%s: not checked (the %s did not pass)\n", Name.c_str(), *Unmet);
				// A skipped step counts as failed, so steps that need it are skipped in turn. It
				// adds no fault of its own.
				Failed.insert(Step.Name);
				continue;
			}
			std::string Error;
			const size_t WarningsBefore = Context.Warnings.size();
			const size_t FaultsBefore = Context.Faults.size();
			const bool bPassed = Step.Run(Context, Error);
			// Cuts Error into one fault a line and drops empty lines: "a\n\nb" gives "a" and "b".
			// This runs before bPassed is looked at, so text left by a step that passed counts
			// too.
			for (size_t Start = 0; Start < Error.size();)
			{
				const size_t End = std::min(Error.find('\n', Start), Error.size());
				if (End > Start)
				{
					Context.Faults.push_back(Error.substr(Start, End - Start));
				}
				Start = End + 1;
			}
			if (!bPassed)
			{
				Failed.insert(Step.Name);
				// Without this, a step that fails and names no fault could leave the list empty,
				// and the run would report a pass.
				if (Context.Faults.size() == FaultsBefore)
				{
					Context.Faults.push_back(std::string(Step.Name) + ": failed");
				}
				// Nothing to check it against: what the check needs could not be loaded at all.
				if (Context.FailureCode == Exit::Content)
				{
					for (size_t Index = FaultsBefore; Index < Context.Faults.size(); ++Index)
					{
						PrintError(Context.Faults[Index]);
					}
					return Exit::Content;
				}
			}
			for (size_t Index = WarningsBefore; Index < Context.Warnings.size(); ++Index)
			{
				std::printf("  warning: %s\n", Context.Warnings[Index].c_str());
			}
		}
		if (Context.Faults.empty())
		{
			std::printf("Content check passed\n");
			return Exit::Done;
		}
		for (const std::string& Fault : Context.Faults)
		{
			PrintError(Fault);
		}
		const size_t Count = Context.Faults.size();
		PrintError("check failed: " + std::to_string(Count) + (Count == 1 ? " fault" : " faults"));
		return Exit::Failed;
	}
} // namespace Trekwood
