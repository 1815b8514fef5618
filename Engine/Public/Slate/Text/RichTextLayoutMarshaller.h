#pragma once

// Turns rich-text markup into a text layout and back. The parser splits the source into lines and runs; for each
// run, AppendRunsForText adds the layout runs (and any line highlights) of its line: a decorator that claims the
// run makes it, else its text is set in the style the style set gives the run's name, or the default style. A
// named run shows its content only: the tags are markup.

#include "Slate/Text/RichTextMarkup.h"

#include <functional>

// Named text styles.
class ISlateStyle
{
public:
	virtual ~ISlateStyle() = default;
	// The text style of that name, or null.
	virtual const FTextBlockStyle* FindTextStyle(const FName& Name) const = 0;
};

class FSlateStyleSet : public ISlateStyle
{
public:
	explicit FSlateStyleSet(FName InName)
	    : Name(InName)
	{
	}
	FName GetStyleSetName() const { return Name; }
	void Set(const FName& StyleName, const FTextBlockStyle& Style) { TextStyles[StyleName] = Style; }
	const FTextBlockStyle* FindTextStyle(const FName& StyleName) const override;

private:
	FName Name;
	TMap<FName, FTextBlockStyle> TextStyles;
};

// Makes the runs of the markup elements it claims.
class ITextDecorator
{
public:
	virtual ~ITextDecorator() = default;
	virtual bool Supports(const FTextRunParseResults& RunParseResult, const FString& Text) const = 0;
	// Appends the run's text to the model line and returns the run showing it.
	virtual std::shared_ptr<ISlateRun> Create(const FTextRunParseResults& RunParseResult, const FString& OriginalText,
	                                          const std::shared_ptr<FString>& InOutModelText,
	                                          const ISlateStyle* Style) = 0;
};

// A decorator for the elements of one tag name (letter case ignored): their content, in the style StyleFor gives.
class FTagTextDecorator : public ITextDecorator
{
public:
	using FStyleFor = std::function<FTextBlockStyle(const FTextRunParseResults& Run, const FString& Text)>;
	FTagTextDecorator(FString InTagName, FStyleFor InStyleFor)
	    : TagName(std::move(InTagName))
	    , StyleFor(std::move(InStyleFor))
	{
	}
	bool Supports(const FTextRunParseResults& RunParseResult, const FString& Text) const override;
	std::shared_ptr<ISlateRun> Create(const FTextRunParseResults& RunParseResult, const FString& OriginalText,
	                                  const std::shared_ptr<FString>& InOutModelText,
	                                  const ISlateStyle* Style) override;

private:
	FString TagName;
	FStyleFor StyleFor;
};

class FRichTextLayoutMarshaller
{
public:
	FRichTextLayoutMarshaller(std::shared_ptr<IRichTextMarkupParser> InParser,
	                          std::shared_ptr<IRichTextMarkupWriter> InWriter,
	                          TArray<std::shared_ptr<ITextDecorator>> InDecorators, const ISlateStyle* InDecoratorStyleSet);
	virtual ~FRichTextLayoutMarshaller() = default;

	static std::shared_ptr<FRichTextLayoutMarshaller> Create(std::shared_ptr<IRichTextMarkupParser> Parser,
	                                                         std::shared_ptr<IRichTextMarkupWriter> Writer,
	                                                         TArray<std::shared_ptr<ITextDecorator>> Decorators,
	                                                         const ISlateStyle* DecoratorStyleSet);

	// Replaces the layout's lines with those of the markup.
	void SetText(const FString& SourceString, FTextLayout& TargetTextLayout);
	// The layout's lines as markup again.
	void GetText(FString& TargetString, const FTextLayout& SourceTextLayout) const;

	void SetDefaultTextStyle(const FTextBlockStyle& Style) { DefaultTextStyle = Style; }
	const FTextBlockStyle& GetDefaultTextStyle() const { return DefaultTextStyle; }

protected:
	// One parsed run of line LineIndex: appends its text to the line's model text and its runs (and any highlights
	// of the line) to Runs and LineHighlights.
	virtual void AppendRunsForText(int32 LineIndex, const FTextRunParseResults& RunParseResult,
	                               const FString& ProcessedString, const FTextBlockStyle& InDefaultTextStyle,
	                               const std::shared_ptr<FString>& InOutModelText, FTextLayout& TargetTextLayout,
	                               TArray<std::shared_ptr<ISlateRun>>& Runs,
	                               TArray<FTextLineHighlight>& LineHighlights);

	std::shared_ptr<ITextDecorator> TryGetDecorator(const FString& Line, const FTextRunParseResults& Run) const;

	std::shared_ptr<IRichTextMarkupParser> Parser;
	std::shared_ptr<IRichTextMarkupWriter> Writer;
	TArray<std::shared_ptr<ITextDecorator>> Decorators;
	const ISlateStyle* DecoratorStyleSet;
	FTextBlockStyle DefaultTextStyle;
};
