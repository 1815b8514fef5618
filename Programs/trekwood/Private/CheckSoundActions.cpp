// `trekwood check`: the sound actions the game starts by GUID text, against the loaded sound banks.

#include "Check.h"

#include "GameInstance/SoundActions.h"
#include "Names.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace Trekwood
{
	namespace
	{
		// Rows points to Count rows indexed by enum value, which lets one loop walk tables of
		// different enum types.
		struct FSoundActionKind
		{
			const char* Name;
			const FSoundActionRow* Rows;
			int32 Count;
		};

		const FSoundActionKind SoundActionKinds[] = {
		    {"Ambient", SoundActionRows<EAumbraActions_Ambient>(), SoundActionCount<EAumbraActions_Ambient>},
		    {"Foley", SoundActionRows<EAumbraActions_Foley>(), SoundActionCount<EAumbraActions_Foley>},
		    {"Music", SoundActionRows<EAumbraActions_Music>(), SoundActionCount<EAumbraActions_Music>},
		    {"Sfx", SoundActionRows<EAumbraActions_Sfx>(), SoundActionCount<EAumbraActions_Sfx>},
		    {"UI", SoundActionRows<EAumbraActions_UI>(), SoundActionCount<EAumbraActions_UI>},
		};
		// The tables together must hold exactly this many rows. Adding or removing an action means
		// changing this number too, or the check fails.
		constexpr size_t ExpectedSoundActions = 445;

		// "{" 8-4-4-4-12 lower-case hex digits "}", version 4 and the standard variant.
		bool IsVersion4GuidText(const char* Text)
		{
			// 32 digits, 4 dashes and 2 braces make 38. Testing the length first keeps the fixed
			// indices below inside the text.
			if (std::strlen(Text) != 38 || Text[0] != '{' || Text[37] != '}')
			{
				return false;
			}
			for (int At = 1; At < 37; ++At)
			{
				const char C = Text[At];
				// The groups fill 1-8, 10-13, 15-18, 20-23 and 25-36, which leaves 9, 14, 19 and
				// 24 for the dashes.
				const bool bDash = At == 9 || At == 14 || At == 19 || At == 24;
				if (bDash ? C != '-' : !((C >= '0' && C <= '9') || (C >= 'a' && C <= 'f')))
				{
					return false;
				}
			}
			// Index 15 opens the third group and holds the version; index 20 opens the fourth and
			// holds the variant. strchr would also match a terminating zero, but the loop has
			// already proved a hex digit there.
			return Text[15] == '4' && std::strchr("89ab", Text[20]) != nullptr;
		}
	} // namespace

	// Needs the ids that CheckSoundBanks leaves in the context. A malformed, repeated or multiply
	// supplied GUID stops at once, while absent ones are only counted, as their meaning depends on
	// the final tally.
	bool CheckSoundActions(FCheckContext& Context, std::string& Error)
	{
		std::set<std::string> Seen;
		size_t Total = 0;
		size_t InBanks = 0;
		std::string FirstMissing;
		for (const FSoundActionKind& Kind : SoundActionKinds)
		{
			for (int32 Value = 0; Value < Kind.Count; ++Value)
			{
				const FSoundActionRow& Row = Kind.Rows[Value];
				const std::string Where = std::string(Kind.Name) + " " + std::to_string(Value) + " " + Row.Name;
				++Total;
				if (!IsVersion4GuidText(Row.Guid))
				{
					Error = "sound action " + Where + ": \"" + Row.Guid + "\" is no lower-case version-4 GUID text";
					return false;
				}
				// The set compares byte by byte, so it finds every repeat only because the test
				// above admits a single spelling of a GUID.
				if (!Seen.insert(Row.Guid).second)
				{
					Error = "sound action " + Where + ": " + Row.Guid + " is the GUID of another action too";
					return false;
				}
				// equal_range needs sorted ids, and CheckSoundBanks sorts them with repeats kept.
				// In 5, 7, 7, 9 a search for 7 spans two places, meaning two banks supply that
				// action.
				const auto [First, Last] = std::equal_range(Context.SoundBankActionIds.begin(),
				                                            Context.SoundBankActionIds.end(), aumbra::HashName(Row.Guid));
				if (Last - First > 1)
				{
					Error = "sound action " + Where + " " + Row.Guid + ": in " + std::to_string(Last - First) +
					        " sound banks, where one must have it";
					return false;
				}
				if (First != Last)
				{
					++InBanks;
				}
				else if (FirstMissing.empty())
				{
					FirstMissing = Where + " " + Row.Guid;
				}
			}
		}
		if (Total != ExpectedSoundActions)
		{
			Error = "sound actions: " + std::to_string(Total) + " where the game has " +
			        std::to_string(ExpectedSoundActions);
			return false;
		}
		// Until the banks name their actions by GUID, none is found and there is nothing to hold them to.
		if (InBanks == 0)
		{
			std::printf("Sound actions: %zu, GUID texts well formed and distinct (no bank names its actions by GUID)\n",
			            Total);
			return true;
		}
		// Once one action is found, all must be: 440 found of 445 fails with "5 of 445" and the
		// first one missing.
		if (InBanks != Total)
		{
			Error = "sound actions: " + std::to_string(Total - InBanks) + " of " + std::to_string(Total) +
			        " are in no sound bank, the first " + FirstMissing;
			return false;
		}
		std::printf("Sound actions: %zu, GUID texts well formed and distinct, each in the sound banks\n", Total);
		return true;
	}
} // namespace Trekwood
