#pragma once

#include "CommandLine.h"

namespace Trekwood
{
	// `trekwood row <Table> [<member name> | #<index>]`: one row as the content's query copies it (Row.cpp).
	int RunRow(const FParsedArgs& Args);
}
