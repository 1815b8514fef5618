#include "SaveJsonSpans.h"

namespace
{
	struct FScanner
	{
		std::string_view Text;
		size_t At = 0;

		void SkipSpace()
		{
			while (At < Text.size() && (Text[At] == ' ' || Text[At] == '\t' || Text[At] == '\n' || Text[At] == '\r'))
			{
				++At;
			}
		}

		bool Take(char Wanted)
		{
			SkipSpace();
			if (At < Text.size() && Text[At] == Wanted)
			{
				++At;
				return true;
			}
			return false;
		}

		bool Peek(char Wanted)
		{
			SkipSpace();
			return At < Text.size() && Text[At] == Wanted;
		}

		/** Past a string whose opening quote is at At. */
		bool SkipString()
		{
			for (++At; At < Text.size(); ++At)
			{
				if (Text[At] == '\\')
				{
					++At;
				}
				else if (Text[At] == '"')
				{
					++At;
					return true;
				}
			}
			return false;
		}

		/** Past one value; Out is its text. Brackets are counted, so nesting takes no recursion. */
		bool SkipValue(std::string_view& Out)
		{
			SkipSpace();
			const size_t Start = At;
			size_t Depth = 0;
			while (At < Text.size())
			{
				const char C = Text[At];
				if (C == '"')
				{
					if (!SkipString())
					{
						return false;
					}
				}
				else if (C == '{' || C == '[')
				{
					++Depth;
					++At;
				}
				else if (C == '}' || C == ']')
				{
					if (Depth == 0)
					{
						break; // the end of the enclosing object
					}
					--Depth;
					++At;
				}
				else if (Depth == 0 && (C == ',' || C == ' ' || C == '\t' || C == '\n' || C == '\r'))
				{
					break;
				}
				else
				{
					++At;
				}
				if (Depth == 0 && (C == '"' || C == '}' || C == ']'))
				{
					break; // a string or a closed container is the whole value
				}
			}
			Out = Text.substr(Start, At - Start);
			return !Out.empty();
		}

		/** Walks an object's members, calling Visit(index, value text) for each; At ends past the '}'. */
		template <typename TVisit>
		bool WalkObject(TVisit&& Visit)
		{
			if (!Take('{'))
			{
				return false;
			}
			if (Take('}'))
			{
				return true;
			}
			for (size_t Index = 0;; ++Index)
			{
				if (!Peek('"') || !SkipString() || !Take(':'))
				{
					return false;
				}
				if (!Visit(Index))
				{
					return false;
				}
				if (Take('}'))
				{
					return true;
				}
				if (!Take(','))
				{
					return false;
				}
			}
		}
	};
}

bool FindNestedMemberValueTexts(std::string_view Text, size_t Member, std::vector<std::string_view>& OutValues)
{
	OutValues.clear();
	FScanner Scanner{Text};
	bool bFound = false;
	const bool bWalked = Scanner.WalkObject(
	    [&](size_t Index)
	    {
		    if (Index != Member)
		    {
			    std::string_view Skipped;
			    return Scanner.SkipValue(Skipped);
		    }
		    bFound = true;
		    return Scanner.WalkObject(
		        [&](size_t)
		        {
			        std::string_view Value;
			        if (!Scanner.SkipValue(Value))
			        {
				        return false;
			        }
			        OutValues.push_back(Value);
			        return true;
		        });
	    });
	return bWalked && bFound;
}
