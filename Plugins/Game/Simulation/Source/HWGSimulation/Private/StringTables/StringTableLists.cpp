/*
 * Registers one string table for each well-formed line of the .tbl files in the content folder's
 * StringTables directory. A line is parsed, then its id is checked against the registry, then its
 * path is checked; a failure ends that line only, so the rest of the list still loads. The
 * returned report gathers the outcome.
 */
#include "StringTables/StringTableLists.h"

#include "Internationalization/StringTable.h"
#include "Logging/LogMacros.h"
#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"
#include "Misc/Paths.h"

#include <string_view>

namespace
{
	struct FListLine
	{
		// Views into the parsed line, valid only while that string lives unchanged; the caller's
		// Lines array holds it for the whole iteration.
		std::string_view Id;
		std::string_view Namespace;
		std::string_view Path;
	};

	// The three quoted fields of a line; false when it holds fewer than six double quotes.
	bool ParseListLine(std::string_view Line, FListLine& Out)
	{
		size_t Quotes[6];
		size_t From = 0;
		for (size_t& Quote : Quotes)
		{
			Quote = Line.find('"', From);
			if (Quote == std::string_view::npos)
			{
				return false;
			}
			From = Quote + 1;
		}
		// Text outside the quote pairs is ignored. In "A","B","C" the quotes sit at 0, 2, 4, 6, 8
		// and 10, so Between(2) takes 6 - 4 - 1 = 1 character from index 5: B.
		auto Between = [&](int First) { return Line.substr(Quotes[First] + 1, Quotes[First + 1] - Quotes[First] - 1); };
		Out = FListLine{Between(0), Between(2), Between(4)};
		return true;
	}

	FString ToFString(std::string_view Text)
	{
		return FString(Text.data(), Text.size());
	}
} // namespace

FStringTableListReport RegisterStringTableLists(const FString& ContentDir)
{
	FStringTableListReport Report;
	const FString Folder = FPaths::WithTrailingSlash(ContentDir) + "StringTables/";
	IFileManager::Get().FindFiles(Report.ListFiles, Folder, ".tbl");
	FStringTableRegistry& Registry = FStringTableRegistry::Get();
	for (const FString& File : Report.ListFiles)
	{
		TArray<FString> Lines;
		if (!FFileHelper::LoadFileToStringArray(Lines, Folder + File))
		{
			Report.UnreadableFiles.push_back(File);
			continue;
		}
		for (size_t Index = 0; Index < Lines.size(); ++Index)
		{
			const FString Where = FString::Printf("%s line %d", *File, static_cast<int32>(Index + 1));
			FListLine Line;
			const std::string_view Text(*Lines[Index]);
			if (!ParseListLine(Text, Line))
			{
				// A line without any quote, such as a blank one, is passed over silently; one to
				// five quotes are reported as a broken entry.
				if (Text.find('"') != std::string_view::npos)
				{
					Report.Problems.push_back(Where + ": fewer than three quoted fields; skipped");
				}
				continue;
			}
			const FName Id(ToFString(Line.Id));
			if (Registry.IsRegistered(Id))
			{
				Report.Problems.push_back(Where + ": table '" + ToFString(Line.Id) +
				                          "' is already registered; skipped");
				continue;
			}
			const FString Path = ToFString(Line.Path);
			// The path comes from content: joined unchecked, it could read any file on the device.
			if (!FPaths::IsContainedRelativePath(Path))
			{
				const FString Problem = FString::Printf(
				    "%s: the source path '%s' of table '%s' is empty, absolute or leaves the content folder; not "
				    "registered",
				    *Where, *Path, *ToFString(Line.Id));
				UE_LOG(LogStringTable, Warning, "%s", *Problem);
				Report.Problems.push_back(Problem);
				continue;
			}
			FString Error;
			if (!Registry.RegisterStringTableFromFile(Id, ToFString(Line.Namespace), Path, ContentDir, &Error))
			{
				Report.Problems.push_back(Where + ": table '" + ToFString(Line.Id) + "' registered empty: " + Error);
			}
			// Also reached when loading failed: the id is listed here and the error in Problems.
			Report.Registered.push_back(Id);
		}
	}
	return Report;
}
