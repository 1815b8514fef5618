/*
 * Parses a simple tag markup into lines and runs, and writes such runs back as markup. The parser
 * cuts the input at line breaks, finds elements in each raw line, replaces escapes, and then
 * translates the raw positions into ranges of the processed output. Tags stay in that output, so a
 * run has one range with its tags and one for its content. Elements don't nest or span lines, and
 * a tag that doesn't fit the grammar stays as plain text. The writer escapes the same four
 * characters that the parser restores.
 */
#include "Slate/Text/RichTextMarkup.h"

#include <array>

namespace
{
	bool IsNameCharacter(uint32 C)
	{
		return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_' || C == '.' ||
		       C == '-';
	}

	struct FEscape
	{
		const char* Text;
		uint32 Character;
	};
	constexpr std::array<FEscape, 4> Escapes = {{{"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}}};

	// An element found in a line of code points; positions are in the line.
	struct FElement
	{
		FString Name;
		int32 Begin = 0;
		int32 TagEnd = 0; // after ">" or "/>"
		int32 End = 0;    // after "</>" (TagEnd for an element without content)
		bool bHasContent = false;
		std::vector<std::pair<FString, std::pair<int32, int32>>> Attributes; // value ranges
	};

	FString ToString(const TArray<uint32>& Line, int32 Begin, int32 End)
	{
		FString Text;
		for (int32 Index = Begin; Index < End; ++Index)
		{
			Text += FString::Chr(Line[static_cast<size_t>(Index)]);
		}
		return Text;
	}

	// The element starting at Begin (a '<'), if one does.
	bool MatchElement(const TArray<uint32>& Line, int32 Begin, FElement& Out)
	{
		const int32 Size = static_cast<int32>(Line.size());
		// Reading past the end gives 0, which is neither a name character nor a delimiter, so the
		// lookahead below needs no bounds checks of its own.
		auto At = [&](int32 Index) { return Index < Size ? Line[static_cast<size_t>(Index)] : 0u; };
		int32 Pos = Begin + 1;
		while (IsNameCharacter(At(Pos)))
		{
			++Pos;
		}
		// A name must follow the '<' directly, so "< b" and a stray "</>" are plain text.
		if (Pos == Begin + 1)
		{
			return false;
		}
		FElement Element;
		Element.Begin = Begin;
		Element.Name = ToString(Line, Begin + 1, Pos);
		// The grammar is strict: one space before each attribute, none around '=' and none before
		// the closing ">" or "/>". Any deviation rejects the whole element.
		while (At(Pos) == ' ')
		{
			const int32 NameBegin = Pos + 1;
			int32 NameEnd = NameBegin;
			while (IsNameCharacter(At(NameEnd)))
			{
				++NameEnd;
			}
			if (NameEnd == NameBegin || At(NameEnd) != '=' || At(NameEnd + 1) != '"')
			{
				return false;
			}
			const int32 ValueBegin = NameEnd + 2;
			int32 ValueEnd = ValueBegin;
			// The value runs to the next raw quote, so a quote inside it has to be written as an
			// escape.
			while (ValueEnd < Size && At(ValueEnd) != '"')
			{
				++ValueEnd;
			}
			if (ValueEnd >= Size)
			{
				return false;
			}
			Element.Attributes.push_back({ToString(Line, NameBegin, NameEnd), {ValueBegin, ValueEnd}});
			Pos = ValueEnd + 1;
		}
		if (At(Pos) == '/' && At(Pos + 1) == '>')
		{
			Element.TagEnd = Element.End = Pos + 2;
			Out = std::move(Element);
			return true;
		}
		if (At(Pos) != '>')
		{
			return false;
		}
		Element.TagEnd = Pos + 1;
		// The first "</>" closes the element, whatever comes before it. A tag inside the content
		// is therefore kept as text, and a second "</>" falls outside the element.
		for (int32 Close = Element.TagEnd; Close + 2 < Size; ++Close)
		{
			if (At(Close) == '<' && At(Close + 1) == '/' && At(Close + 2) == '>')
			{
				Element.End = Close + 3;
				Element.bHasContent = true;
				Out = std::move(Element);
				return true;
			}
		}
		// An element that isn't closed on its line is no element. Out is left untouched on
		// failure.
		return false;
	}

	// One line: its runs found on the raw text, then its escapes replaced, each position moved to where it lands.
	void ProcessLine(const TArray<uint32>& Line, int32 OutputBegin, FTextLineParseResults& Result, FString& Output)
	{
		const int32 Size = static_cast<int32>(Line.size());
		// Elements are matched before escapes are replaced, so an escaped '<' can't open a tag.
		std::vector<FElement> Elements;
		for (int32 Pos = 0; Pos < Size;)
		{
			FElement Element;
			if (Line[static_cast<size_t>(Pos)] == '<' && MatchElement(Line, Pos, Element))
			{
				Pos = Element.End;
				Elements.push_back(std::move(Element));
			}
			else
			{
				++Pos;
			}
		}
		// Where each raw position lands in the output; escapes never hold '<', so no element starts in one.
		std::vector<int32> Moved(static_cast<size_t>(Size) + 1, 0);
		int32 Written = OutputBegin;
		for (int32 Pos = 0; Pos < Size;)
		{
			Moved[static_cast<size_t>(Pos)] = Written;
			int32 Consumed = 1;
			uint32 Character = Line[static_cast<size_t>(Pos)];
			// An '&' that starts none of the known escapes is kept as it is. Replaced text isn't
			// scanned again, so "&amp;lt;" becomes "&lt;" and goes no further.
			if (Character == '&')
			{
				for (const FEscape& Escape : Escapes)
				{
					const FString Text(Escape.Text);
					const int32 Length = Text.Len();
					if (Pos + Length <= Size && ToString(Line, Pos, Pos + Length).Equals(Text))
					{
						Consumed = Length;
						Character = Escape.Character;
						break;
					}
				}
			}
			for (int32 Inside = 1; Inside < Consumed; ++Inside)
			{
				// Positions inside an escape land just after the character it became. For "a&lt;b"
				// written from 0, raw positions 0 to 5 map to 0, 1, 2, 2, 2, 2, and the end, 6,
				// maps to 3.
				Moved[static_cast<size_t>(Pos + Inside)] = Written + 1;
			}
			Output += FString::Chr(Character);
			++Written;
			Pos += Consumed;
		}
		// The extra entry exists because a range may end at the end of the line.
		Moved[static_cast<size_t>(Size)] = Written;
		auto Map = [&](int32 Begin, int32 End) { return FTextRange(Moved[static_cast<size_t>(Begin)], Moved[static_cast<size_t>(End)]); };

		Result.Range = FTextRange(OutputBegin, Written);
		int32 TextBegin = 0;
		auto AddText = [&](int32 End)
		{
			// Text between elements becomes a nameless run, and an empty gap adds none.
			if (End > TextBegin)
			{
				FTextRunParseResults Run(FString(), Map(TextBegin, End));
				Run.ContentRange = Run.OriginalRange;
				Result.Runs.push_back(std::move(Run));
			}
		};
		for (const FElement& Element : Elements)
		{
			AddText(Element.Begin);
			FTextRunParseResults Run(Element.Name, Map(Element.Begin, Element.End));
			// The 3 takes off the closing "</>". In "x<b>hi</>" the element spans 1 to 9 and its
			// content 4 to 6. An element without content gets an empty range at its end.
			Run.ContentRange = Element.bHasContent ? Map(Element.TagEnd, Element.End - 3)
			                                       : FTextRange(Run.OriginalRange.EndIndex, Run.OriginalRange.EndIndex);
			for (const auto& [Name, Value] : Element.Attributes)
			{
				Run.MetaData[Name] = Map(Value.first, Value.second);
			}
			Result.Runs.push_back(std::move(Run));
			TextBegin = Element.End;
		}
		AddText(Size);
	}
} // namespace

std::shared_ptr<FDefaultRichTextMarkupParser> FDefaultRichTextMarkupParser::Create()
{
	return std::make_shared<FDefaultRichTextMarkupParser>();
}

std::shared_ptr<FDefaultRichTextMarkupParser> FDefaultRichTextMarkupParser::GetStaticInstance()
{
	static const std::shared_ptr<FDefaultRichTextMarkupParser> Instance = Create();
	return Instance;
}

void FDefaultRichTextMarkupParser::Process(TArray<FTextLineParseResults>& Results, const FString& Input,
                                           FString& Output)
{
	// Output is cleared here, but Results is only appended to, so the caller should pass an empty
	// array.
	Output.Empty();
	const TArray<uint32> CodePoints = Input.ToCodePoints();
	TArray<uint32> Line;
	int32 Written = 0;
	auto FinishLine = [&]()
	{
		FTextLineParseResults Result;
		const int32 Before = Output.Len();
		ProcessLine(Line, Written, Result, Output);
		Written += Output.Len() - Before;
		Results.push_back(std::move(Result));
		Line.clear();
	};
	for (size_t Index = 0; Index < CodePoints.size(); ++Index)
	{
		const uint32 C = CodePoints[Index];
		if (C != '\r' && C != '\n')
		{
			Line.push_back(C);
			continue;
		}
		FinishLine();
		// The break itself stays in the output, between the lines.
		Output += FString::Chr(C);
		++Written;
		// A carriage return followed by a line feed is one break, though both characters are kept.
		// "a\r\nb" gives lines at 0 to 1 and 3 to 4.
		if (C == '\r' && Index + 1 < CodePoints.size() && CodePoints[Index + 1] == '\n')
		{
			Output += "\n";
			++Written;
			++Index;
		}
	}
	// The last line is finished even when empty: empty input gives one line without runs, and a
	// trailing break adds an empty line.
	FinishLine();
}

std::shared_ptr<FDefaultRichTextMarkupWriter> FDefaultRichTextMarkupWriter::Create()
{
	return std::make_shared<FDefaultRichTextMarkupWriter>();
}

std::shared_ptr<FDefaultRichTextMarkupWriter> FDefaultRichTextMarkupWriter::GetStaticInstance()
{
	static const std::shared_ptr<FDefaultRichTextMarkupWriter> Instance = Create();
	return Instance;
}

FString FDefaultRichTextMarkupWriter::EscapeText(const FString& Text)
{
	FString Out;
	// One pass over the input means that the '&' of an escape just written isn't escaped again.
	for (const char C : Text.ToStdString())
	{
		switch (C)
		{
		case '&':
			Out += "&amp;";
			break;
		case '"':
			Out += "&quot;";
			break;
		case '<':
			Out += "&lt;";
			break;
		case '>':
			Out += "&gt;";
			break;
		default:
			Out += C;
		}
	}
	return Out;
}

void FDefaultRichTextMarkupWriter::Write(const TArray<FRichTextLine>& Lines, FString& Output)
{
	for (size_t LineIndex = 0; LineIndex < Lines.size(); ++LineIndex)
	{
		// Breaks go between lines and not after the last, so parsing the output doesn't add a
		// line.
		if (LineIndex > 0)
		{
			Output += "\n";
		}
		for (const FRichTextRun& Run : Lines[LineIndex].Runs)
		{
			if (Run.Info.Name.IsEmpty())
			{
				Output += EscapeText(Run.Text);
				continue;
			}
			Output += "<" + Run.Info.Name;
			for (const auto& [Name, Value] : Run.Info.MetaData)
			{
				Output += " " + Name + "=\"" + EscapeText(Value) + "\"";
			}
			// A named run without text is written in the short form, which the parser reads back
			// as an empty content range.
			Output += Run.Text.IsEmpty() ? FString("/>") : ">" + EscapeText(Run.Text) + "</>";
		}
	}
}
