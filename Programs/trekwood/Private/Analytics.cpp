// trekwood analytics cache: each analytics instance's cache folder, its cached events and its payload files, read
// the way the handler reads them at start-up, without changing anything.

#include "Analytics.h"

#include "Core/Utf8.h"
#include "Misc/FileHelper.h"
#include "Misc/PropertyList.h"
#include "Serialization/JsonParse.h"
#include "VellmarkAnalyticsFormat.h"
#include "VellmarkBundleUtils.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace Trekwood
{
	namespace
	{
		void PrintHelp()
		{
			PrintHelpText("Usage: trekwood analytics cache [INSTANCE] [--bundle <folder>]\n\n"
			              "For each analytics instance (or only INSTANCE) prints its cache folder, the cached events\n"
			              "(count and bytes of events.cache, and the damaged lines the handler would skip) and one line\n"
			              "per payload file: index, user id (\"(none)\" for a payload built before sign-in), creation\n"
			              "time, bytes and number of events. Files the handler would skip are listed as such; in folder\n"
			              "names and user ids, control characters and bytes of no valid UTF-8 sequence print as \\xNN\n"
			              "and '\\' as '\\\\'. An instance is one with a cache folder: another INSTANCE is bad usage. The\n"
			              "cache root is the user's Caches folder and the bundle identifier. Nothing is written.\n");
		}

		// The number of events of a payload body, or -1 when it is not a payload object.
		int64_t CountEvents(const FString& Body)
		{
			// HasMember has to come before Doc["events"], because rapidjson does not allow
			// indexing a member that is absent. An empty array gives 0, which the caller can tell
			// from the -1 of an unreadable body.
			rapidjson::Document Doc;
			if (!ParseJsonText(Body.View(), Doc) || !Doc.IsObject() || !Doc.HasMember("events") || !Doc["events"].IsArray())
			{
				return -1;
			}
			return static_cast<int64_t>(Doc["events"].Size());
		}

		// Returns false only when a file that was found could not be loaded. Damaged event lines,
		// payloads that are too short and bodies without readable events are reported but leave
		// the result true, as does a folder with no events.cache.
		bool PrintInstance(const std::filesystem::path& Folder)
		{
			bool bReadAll = true;
			std::printf("%s\n  folder: %s\n", EscapedText(Folder.filename().string()).c_str(),
			            EscapedText(Folder.string()).c_str());
			const FString Dir(Folder.string());
			const std::filesystem::path EventsPath = Folder / VellmarkAnalytics::EventsCacheFile;
			// With an error code the lookup does not throw; a failed one takes the branch for no
			// events.cache.
			std::error_code Error;
			if (std::filesystem::is_regular_file(EventsPath, Error))
			{
				FString Text;
				if (FFileHelper::LoadFileToString(Text, FString(EventsPath.string())))
				{
					int32 Damaged = 0;
					// The count is of the events returned, while the bytes printed are those of
					// the whole text, damaged lines included.
					const size_t Events = VellmarkAnalytics::ParseEventsFile(Text, &Damaged).size();
					std::printf("  events: %d (%lld bytes)", static_cast<int>(Events),
					            static_cast<long long>(Text.NumBytes()));
					if (Damaged > 0)
					{
						std::printf(", %d damaged line(s) skipped", static_cast<int>(Damaged));
					}
					std::printf("\n");
				}
				else
				{
					std::printf("  events: unreadable\n");
					bReadAll = false;
				}
			}
			else
			{
				std::printf("  events: 0 (no events.cache)\n");
			}
			const TArray<FString> Names = VellmarkAnalytics::FindPayloadFiles(Dir);
			std::printf("  payloads: %d\n", static_cast<int>(Names.size()));
			for (const FString& Name : Names)
			{
				FString Text;
				// The names are relative to Dir. An unreadable file is noted and the loop goes on,
				// so the payloads after it are still listed.
				if (!FFileHelper::LoadFileToString(Text, Dir + "/" + Name))
				{
					std::printf("    %s: unreadable\n", *Name);
					bReadAll = false;
					continue;
				}
				VellmarkAnalytics::FCachedPayloadFile File;
				if (!VellmarkAnalytics::ParsePayloadFile(Text, File))
				{
					std::printf("    %s: skipped (fewer than two lines, %d bytes)\n", *Name, Text.NumBytes());
					continue;
				}
				const int64_t Events = CountEvents(File.Body);
				// The strings made in these arguments live until the call ends, so their c_str()
				// pointers hold while it prints. A count of -1 reads "no readable events", a count
				// of 3 "3 events".
				std::printf("    %s: user %s, created %s, %d bytes, %s events\n", *Name,
				            File.UserId.IsEmpty() ? "(none)" : Utf8::Escaped(File.UserId.View()).c_str(),
				            File.bHasCreated ? *File.Created.ToString() : "(unreadable, taken as now)", Text.NumBytes(),
				            Events < 0 ? "no readable" : std::to_string(Events).c_str());
			}
			return bReadAll;
		}
	} // namespace

	// Every usage error is thrown before the first line of the report is printed. Help is tested
	// first, so it works without the word "cache".
	int RunAnalytics(const FParsedArgs& Args)
	{
		if (Args.Has("help"))
		{
			PrintHelp();
			return 0;
		}
		const std::vector<std::string>& Words = Args.Positional();
		if (Words.empty() || Words[0] != "cache")
		{
			throw FUsageError(Words.empty() ? "say what to show: 'cache [INSTANCE]'"
			                                : "unknown job '" + Words[0] + "' (cache)");
		}
		if (Words.size() > 2)
		{
			throw FUsageError("unexpected argument '" + Words[2] + "'");
		}
		// Empty stands for every instance.
		std::string Instance = Words.size() == 2 ? Words[1] : std::string();
		// An instance is one folder directly under the root, so a name that is a path is refused
		// before it is joined to Root. Joining an absolute path would replace Root altogether.
		if (!Instance.empty() &&
		    (Instance == "." || Instance == ".." || Instance.find_first_of("/\\") != std::string::npos))
		{
			throw FUsageError("'" + Instance + "' is not an instance name");
		}
		// Has to come before the cache root is asked for, since that path contains the bundle
		// identifier.
		if (const std::optional<std::string> Bundle = Args.Get("bundle"))
		{
			FMainBundle::SetBundleDir(FString(*Bundle));
		}
		const std::filesystem::path Root(FVellmarkBundleUtils::GetCacheDirRootPath().ToStdString());
		// An instance is known here by its cache folder: every handler makes its own under the root.
		std::vector<std::filesystem::path> Folders;
		std::error_code Error;
		// A root that is not there leaves Folders empty. Without INSTANCE that is no error: the
		// run prints "No analytics caches." and returns 0.
		if (std::filesystem::is_directory(Root, Error))
		{
			for (const auto& Entry : std::filesystem::directory_iterator(Root, Error))
			{
				if (Entry.is_directory(Error))
				{
					Folders.push_back(Entry.path());
				}
			}
			// Directory iteration has no set order; sorting keeps the output the same from run to
			// run.
			std::sort(Folders.begin(), Folders.end());
		}
		if (!Instance.empty())
		{
			// The entries were listed from Root, so each has the form Root / name and compares
			// equal to the path built here.
			if (std::find(Folders.begin(), Folders.end(), Root / Instance) == Folders.end())
			{
				std::string Known;
				for (const std::filesystem::path& Folder : Folders)
				{
					Known += (Known.empty() ? "" : ", ") + Folder.filename().string();
				}
				throw FUsageError("no analytics instance '" + Instance + "' has a cache under " + Root.string() +
				                  " (" + (Known.empty() ? std::string("none has") : "those that have: " + Known) + ")");
			}
			Folders = {Root / Instance};
		}
		std::printf("Cache root: %s\n", EscapedText(Root.string()).c_str());
		bool bReadAll = true;
		for (const std::filesystem::path& Folder : Folders)
		{
			// PrintInstance stands on the left of && so that it runs for every folder. The other
			// way round, the first unreadable file would keep all later instances from being
			// printed.
			bReadAll = PrintInstance(Folder) && bReadAll;
		}
		if (Folders.empty())
		{
			std::printf("No analytics caches.\n");
		}
		return bReadAll ? 0 : 3;
	}
}
