#pragma once

#include "CommandLine.h"

#include <string>
#include <vector>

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
}
