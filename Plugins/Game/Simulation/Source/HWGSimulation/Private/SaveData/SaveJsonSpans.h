#pragma once

// Where the values of a JSON object's members stand in the text it was parsed from, so a value kept as text (a stored
// run the reader does not open) can be written back byte for byte: printing a parsed value again changes number
// texts that do not read back exactly.

#include <string_view>
#include <vector>

/**
 * The text of every member value, in order, of the object that is the value of the Member-th member (0-based) of the
 * root object of Text. False when Text is not shaped so (the caller then prints the parsed values instead). The scan
 * is flat: nesting costs no stack, whatever its depth.
 */
bool FindNestedMemberValueTexts(std::string_view Text, size_t Member, std::vector<std::string_view>& OutValues);
