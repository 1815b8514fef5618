// `trekwood check`: every widget fixture under <content>/UI/ must build.

#include "UiFixtures.h"

#include "UMG/WidgetFixture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace Trekwood
{
	// Error must come in empty: the load failures are gathered in it, and whatever it holds after
	// the loop decides the result.
	bool CheckWidgetFixtures(FCheckContext& Context, std::string& Error)
	{
		LinkWidgetKinds();
		const std::filesystem::path Folder = std::filesystem::path(Context.ContentDir) / "UI";
		std::vector<std::filesystem::path> Files;
		std::error_code Ec;
		if (std::filesystem::is_directory(Folder, Ec))
		{
			for (const auto& Entry : std::filesystem::recursive_directory_iterator(Folder, Ec))
			{
				// The extension is compared case-sensitively, so a file named x.JSON is passed
				// over.
				if (Entry.is_regular_file() && Entry.path().extension() == ".json")
				{
					Files.push_back(Entry.path());
				}
			}
		}
		if (Ec)
		{
			Error = "cannot list " + Folder.string() + ": " + Ec.message();
			return false;
		}
		// Directory iteration has no specified order; sorting keeps the failure lines in the same
		// order from run to run.
		std::sort(Files.begin(), Files.end());
		for (const std::filesystem::path& File : Files)
		{
			FWidgetFixture Fixture;
			FString Problem;
			// Every fixture that does not load is named, not only the first.
			if (!LoadWidgetFixture(FString(File.string()), Fixture, Problem))
			{
				Error += Problem.ToStdString() + "\n";
			}
		}
		if (!Error.empty())
		{
			return false;
		}
		// A folder with no fixtures passes too, with a count of 0.
		std::printf("Widget fixtures: %zu under UI/\n", Files.size());
		return true;
	}
} // namespace Trekwood
