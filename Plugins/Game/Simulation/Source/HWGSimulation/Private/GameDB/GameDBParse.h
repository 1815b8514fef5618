#pragma once

// The one place that parses game database text, kept apart so that its build flags can differ from the reader's.

#include <rapidjson/document.h>

/**
 * Parses Text (NUL-terminated) into Document with the default flags, iteratively so that no nesting can exhaust the
 * stack; the document keeps its own pool allocator. The result is in Document.HasParseError().
 */
void ParseGameDBText(rapidjson::Document& Document, const char* Text);
