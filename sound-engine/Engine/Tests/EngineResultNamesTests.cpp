/*
 * Looks up result codes with GetEngineResultName and compares the texts: codes that separate parts
 * define, 0 for success, and a code nobody defines, which must give null so that a caller can tell
 * it has no name.
 */
#include "api/EngineResultNames.h"

#include "platform/UnitOutput.h"

#include <gtest/gtest.h>

namespace aumbra
{
	TEST(EngineResultNames, NamesThePartsCodesAndTheFoundations)
	{
		struct FCase
		{
			Result Code;
			const char* Name;
		};
		const FCase Cases[] = {
		    {OutputResult::NoRouteCase, "NoRouteCase"},
		    {OutputResult::NoLayoutCase, "NoLayoutCase"},
		    {Results::UnsupportedVersion, "UnsupportedVersion"},
		    {0, "Success"},
		};
		for (const FCase& Case : Cases)
		{
			const char* Name = GetEngineResultName(Case.Code);
			ASSERT_NE(Name, nullptr) << std::hex << Case.Code;
			EXPECT_STREQ(Name, Case.Name);
		}
		EXPECT_EQ(GetEngineResultName(0x8fff7777u), nullptr) << "a code no part defines has no name";
	}
} // namespace aumbra
