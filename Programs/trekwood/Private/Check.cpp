#include "Check.h"
#include "Particles.h"
#include "UiFixtures.h"

#include <cstdio>
#include <filesystem>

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
		static const std::vector<FCheckStep> Steps = {
			{"content folder", &CheckContentFolder},
			{"game database", &CheckGameDB},
			// The scripts first: their check names every failure, where start-up stops at the first.
			{"event scripts", &CheckEventScripts},
			{"game instance", &CheckGameInstance},
			{"sound banks", &CheckSoundBanks},
			{"sound actions", &CheckSoundActions},
			{"sound action runs", &CheckSoundActionRuns},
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
		FCheckContext Context{Args, ResolveContentDir(Args), {}, {}, {}, Exit::Failed};
		for (const FCheckStep& Step : AllCheckSteps())
		{
			std::string Error;
			const size_t WarningsBefore = Context.Warnings.size();
			if (!Step.Run(Context, Error))
			{
				Fail(Error);
				return Context.FailureCode;
			}
			for (size_t Index = WarningsBefore; Index < Context.Warnings.size(); ++Index)
			{
				std::printf("  warning: %s\n", Context.Warnings[Index].c_str());
			}
		}
		std::printf("Content check passed\n");
		return 0;
	}
} // namespace Trekwood
