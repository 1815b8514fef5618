#pragma once

#include "CommandLine.h"

#include "Core/String.h"

#include <string>
#include <vector>

struct GameDB;
struct FEventDatabase;

namespace Trekwood
{
	// `trekwood save check FILE [--slot KEY]` and `trekwood save new FILE` (Save.cpp).
	int RunSave(const FParsedArgs& Args);
	// `trekwood save stats FILE` (SaveStats.cpp).
	int RunSaveStats(const FParsedArgs& Args, const std::string& Path);
	// `trekwood save details FILE [--now ISO]` (SaveDetails.cpp).
	int RunSaveDetails(const FParsedArgs& Args, const std::string& Path);
	// `trekwood save notifications FILE --from ISO --to ISO [--utc-offset +hh:mm]` (SaveNotifications.cpp).
	int RunSaveNotifications(const FParsedArgs& Args, const std::string& Path);
	// `trekwood save edit FILE OP [ARGS...] [-o OUT]` (SaveEdit.cpp); Words are those after "edit".
	int RunSaveEdit(const FParsedArgs& Args, const std::vector<std::string>& Words);
	std::string SaveEditUsage();

	// Writes a save text a command made to Path, `save new` and `save edit` alike: standard output ("-") gets the text
	// as it is; a file goes through the save-file writer, which keeps an old save that does not read well as a backup
	// before it is replaced; a folder that does not exist is an error. Says what it wrote on ReportStreamFor(Path):
	// 0, or the reason printed and Exit::Content.
	int WriteSaveOutput(const FString& Text, const std::string& Path, const GameDB& Db, const FEventDatabase& Events);
}
