#pragma once

// The address rules of the remote configuration client: joining parts like paths, the escaping of names that go
// into a path, which answers' addresses may be fetched, and how a JSON value reads as text.

#include "Core/String.h"
#include "Http/HttpAddress.h"

#include <rapidjson/fwd.h>

#include <optional>

namespace TesselAddress
{
	// Parts joined with one "/" between two, none added after "/" or "\" or before "/"; an empty part adds only a
	// trailing "/", and only to a non-empty text that does not end in one.
	FString Join(std::initializer_list<FString> Parts);

	// Whether a name that goes into a request path has a "." or ".." segment (between "/" or "\\"), which would
	// move the request out of the folder it is meant for.
	bool HasDotSegment(const FString& Name);

	// A JSON value as the service's answers are read as text: a string as it is, true or false, a number in plain
	// decimal (an integer exactly, any other number in its shortest exact form: 5, 2.5, 0.0000000001); none for
	// null, arrays and objects.
	std::optional<FString> JsonValueAsText(const rapidjson::Value& Value);

	// The escaping and the fetch rule are the HTTP module's, shared with the other clients of outside answers.
	using HttpAddress::EscapePathSegment;
	using HttpAddress::IsFetchableAddress;
}
