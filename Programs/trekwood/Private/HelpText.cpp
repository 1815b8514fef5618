// The help's line breaking: every help text goes through here, so no line of it passes HelpWidth whatever its
// author typed.

#include "CommandLine.h"
#include "OutputFile.h"

#include <cerrno>
#include <cstdio>

namespace Trekwood
{
	namespace
	{
		size_t LeadingSpaces(const std::string& Line)
		{
			const size_t First = Line.find_first_not_of(' ');
			return First == std::string::npos ? Line.size() : First;
		}

		// Where a usage line's arguments begin: after "trekwood COMMAND " and the job's word, if one follows.
		size_t UsageIndent(const std::string& Line, size_t Leading)
		{
			size_t At = Leading;
			for (const char* Lead : {"Usage: ", "usage: "})
			{
				if (Line.compare(At, std::char_traits<char>::length(Lead), Lead) == 0)
				{
					At = Line.find_first_not_of(' ', At + std::char_traits<char>::length(Lead));
					break;
				}
			}
			if (At == std::string::npos || Line.compare(At, 9, "trekwood ") != 0)
			{
				return 0;
			}
			// "trekwood", the command, and a job word (a lowercase word; not an option or an argument).
			At += 9;
			for (int Word = 0; Word < 2; ++Word)
			{
				const size_t End = Line.find(' ', At);
				if (End == std::string::npos)
				{
					return 0;
				}
				const bool bJob = Line[At] >= 'a' && Line[At] <= 'z';
				if (Word == 1 && !bJob)
				{
					break;
				}
				At = End + 1;
			}
			return At;
		}

		// A table row of an indented term, two or more spaces, and its meaning: the meaning's column.
		size_t TableIndent(const std::string& Line, size_t Leading)
		{
			if (Leading == 0)
			{
				return 0;
			}
			const size_t Gap = Line.find("  ", Leading);
			if (Gap == std::string::npos)
			{
				return 0;
			}
			const size_t Meaning = Line.find_first_not_of(' ', Gap);
			return Meaning == std::string::npos || Meaning > HelpWidth / 2 ? 0 : Meaning;
		}

		void WrapLine(const std::string& Line, std::string& Out)
		{
			if (Line.size() <= HelpWidth)
			{
				Out += Line;
				return;
			}
			const size_t Leading = LeadingSpaces(Line);
			size_t Indent = UsageIndent(Line, Leading);
			if (Indent == 0)
			{
				Indent = TableIndent(Line, Leading);
			}
			if (Indent == 0 && Leading > 0)
			{
				Indent = Leading + 2;
			}
			// Room for the words: a deeper indent would leave each piece a word or two.
			if (Indent > HelpWidth / 2)
			{
				Indent = HelpWidth / 2;
			}
			std::string Rest = Line;
			while (Rest.size() > HelpWidth)
			{
				// The last space that leaves the piece within the width, past the indent; a word longer than the
				// whole width stays whole.
				size_t Break = Rest.rfind(' ', HelpWidth);
				while (Break != std::string::npos && Break > Indent && Rest[Break - 1] == ' ')
				{
					--Break;
				}
				if (Break == std::string::npos || Break <= Indent)
				{
					Break = Rest.find(' ', HelpWidth);
					if (Break == std::string::npos)
					{
						break;
					}
				}
				Out.append(Rest, 0, Break);
				Out += '\n';
				const size_t Next = Rest.find_first_not_of(' ', Break);
				Rest = std::string(Indent, ' ') + (Next == std::string::npos ? std::string() : Rest.substr(Next));
			}
			Out += Rest;
		}

		std::string WrapHelpText(const std::string& Text)
		{
			std::string Out;
			size_t Start = 0;
			while (Start < Text.size())
			{
				const size_t End = Text.find('\n', Start);
				WrapLine(Text.substr(Start, End == std::string::npos ? std::string::npos : End - Start), Out);
				if (End == std::string::npos)
				{
					break;
				}
				Out += '\n';
				Start = End + 1;
			}
			return Out;
		}
	}

	void PrintHelpText(const std::string& Text)
	{
		// A help longer than the stream's buffer is written out at once: the reason it failed is known only now.
		errno = 0;
		if (std::fputs(WrapHelpText(Text).c_str(), stdout) == EOF)
		{
			NoteStandardOutputErrno(errno);
		}
	}
}
