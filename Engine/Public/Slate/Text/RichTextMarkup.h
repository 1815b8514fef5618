#pragma once

// The default rich-text markup: runs of plain text and elements
//
//   <Name attr="value" ...>content</>     a run of content with its tag's name and attributes
//   <Name attr="value" .../>              a run without content
//
// Names and attribute names are letters, digits, "_", "." and "-". Elements do not nest: an element's content ends
// at the first "</>". A "<" that starts no complete element is text. Lines end at line breaks (LF, CR LF or CR),
// and no element spans two lines. The escapes "&quot;", "&lt;", "&gt;" and "&amp;" stand for '"', '<', '>' and '&'
// in text and attribute values. The parser gives every range in its processed output: the input with its escapes
// replaced.

#include "Slate/Text/TextLayout.h"

struct FTextRunParseResults
{
	FTextRunParseResults() = default;
	FTextRunParseResults(FString InName, const FTextRange& InOriginalRange)
	    : Name(std::move(InName))
	    , OriginalRange(InOriginalRange)
	{
	}
	// Empty for plain text.
	FString Name;
	// The whole run, its tags included.
	FTextRange OriginalRange;
	// What the run shows: between the tags (empty for an element without content); for plain text, the whole run.
	FTextRange ContentRange;
	// The attributes, by name: each value's range.
	TMap<FString, FTextRange> MetaData;
};

struct FTextLineParseResults
{
	FTextRange Range;
	TArray<FTextRunParseResults> Runs;
};

class IRichTextMarkupParser
{
public:
	virtual ~IRichTextMarkupParser() = default;
	// The lines of Input with their runs, and in Output the processed text their ranges point into.
	virtual void Process(TArray<FTextLineParseResults>& Results, const FString& Input, FString& Output) = 0;
};

class FDefaultRichTextMarkupParser : public IRichTextMarkupParser
{
public:
	static std::shared_ptr<FDefaultRichTextMarkupParser> Create();
	// One shared parser; parsing keeps no state.
	static std::shared_ptr<FDefaultRichTextMarkupParser> GetStaticInstance();
	void Process(TArray<FTextLineParseResults>& Results, const FString& Input, FString& Output) override;
};

class IRichTextMarkupWriter
{
public:
	struct FRichTextRun
	{
		FRunInfo Info;
		FString Text;
	};
	struct FRichTextLine
	{
		TArray<FRichTextRun> Runs;
	};
	virtual ~IRichTextMarkupWriter() = default;
	virtual void Write(const TArray<FRichTextLine>& Lines, FString& Output) = 0;
};

// Writes what the default parser reads back to the same runs: text escaped, a named run in its tags (attributes in
// name order), lines joined by LF.
class FDefaultRichTextMarkupWriter : public IRichTextMarkupWriter
{
public:
	static std::shared_ptr<FDefaultRichTextMarkupWriter> Create();
	static std::shared_ptr<FDefaultRichTextMarkupWriter> GetStaticInstance();
	void Write(const TArray<FRichTextLine>& Lines, FString& Output) override;
	// '&', '"', '<' and '>' as their escapes.
	static FString EscapeText(const FString& Text);
};
