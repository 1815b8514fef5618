#pragma once

// URichTextBlock: a text in rich-text markup. Its style set is a table of named text styles (the row "Default",
// when there is one, is the default style); its decorators come from decorator objects; parser and writer are the
// default markup's unless a subclass makes others.

#include "Slate/Text/RichTextBlock.h"
#include "UMG/Widget.h"

class URichTextBlock;

// Makes the Slate decorator of one rich text block.
class URichTextBlockDecorator : public UObject
{
public:
	virtual std::shared_ptr<ITextDecorator> CreateDecorator(URichTextBlock& InOwner) = 0;
};

class URichTextBlock : public UWidget
{
public:
	FText Text;
	// Named styles for the markup's tags; "Default" is the default style.
	TMap<FName, FTextBlockStyle> TextStyleSet;
	FTextBlockStyle DefaultTextStyleOverride;
	bool bOverrideDefaultStyle = false;
	TArray<URichTextBlockDecorator*> DecoratorClasses;

	void SetText(const FText& InText);
	FText GetText() const { return Text; }
	const FTextBlockStyle& GetDefaultTextStyle() const { return DefaultTextStyle; }

	void SynchronizeProperties() override;
	void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
	std::shared_ptr<SWidget> RebuildWidget() override;

	// Builds StyleInstance from TextStyleSet and takes its "Default" row as the default style.
	void UpdateStyleData();
	void CreateDecorators(TArray<std::shared_ptr<ITextDecorator>>& OutDecorators);
	virtual std::shared_ptr<IRichTextMarkupParser> CreateMarkupParser();
	virtual std::shared_ptr<IRichTextMarkupWriter> CreateMarkupWriter();
	// The Slate block for a marshaller, in the default style or its override; kept as MyRichTextBlock.
	std::shared_ptr<SRichTextBlock> MakeRichTextBlock(std::shared_ptr<FRichTextLayoutMarshaller> Marshaller);

	FTextBlockStyle DefaultTextStyle;
	std::shared_ptr<FSlateStyleSet> StyleInstance;
	std::shared_ptr<SRichTextBlock> MyRichTextBlock;
};
