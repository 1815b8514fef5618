/*
 * Builds a Slate rich text widget from a set of named styles, decorators and a markup parser and
 * writer. RebuildWidget refreshes the styles first, since the marshaller and the widget's default
 * style both draw on them. The text itself is set later, by SetText or SynchronizeProperties.
 */
#include "UMG/RichTextBlock.h"

void URichTextBlock::SetText(const FText& InText)
{
	Text = InText;
	if (MyRichTextBlock)
	{
		MyRichTextBlock->SetText(Text);
	}
}

void URichTextBlock::SynchronizeProperties()
{
	UWidget::SynchronizeProperties();
	if (MyRichTextBlock)
	{
		MyRichTextBlock->SetText(Text);
	}
}

void URichTextBlock::ReleaseSlateResources(bool bReleaseChildren)
{
	UWidget::ReleaseSlateResources(bReleaseChildren);
	MyRichTextBlock.reset();
}

void URichTextBlock::UpdateStyleData()
{
	StyleInstance = std::make_shared<FSlateStyleSet>(FName("RichTextStyle"));
	// Reset first, so that a "Default" entry that has been removed does not live on.
	DefaultTextStyle = FTextBlockStyle();
	for (const auto& [Name, Style] : TextStyleSet)
	{
		StyleInstance->Set(Name, Style);
		if (Name == FName("Default"))
		{
			DefaultTextStyle = Style;
		}
	}
}

void URichTextBlock::CreateDecorators(TArray<std::shared_ptr<ITextDecorator>>& OutDecorators)
{
	for (URichTextBlockDecorator* Decorator : DecoratorClasses)
	{
		// Null entries are skipped, and so are decorators that decline by returning null.
		if (Decorator)
		{
			if (std::shared_ptr<ITextDecorator> Made = Decorator->CreateDecorator(*this))
			{
				OutDecorators.push_back(std::move(Made));
			}
		}
	}
}

std::shared_ptr<IRichTextMarkupParser> URichTextBlock::CreateMarkupParser()
{
	return FDefaultRichTextMarkupParser::GetStaticInstance();
}

std::shared_ptr<IRichTextMarkupWriter> URichTextBlock::CreateMarkupWriter()
{
	return FDefaultRichTextMarkupWriter::GetStaticInstance();
}

std::shared_ptr<SRichTextBlock> URichTextBlock::MakeRichTextBlock(std::shared_ptr<FRichTextLayoutMarshaller> Marshaller)
{
	MyRichTextBlock = SNew<SRichTextBlock>();
	MyRichTextBlock->SetTextStyle(bOverrideDefaultStyle ? DefaultTextStyleOverride : DefaultTextStyle);
	MyRichTextBlock->SetMarshaller(std::move(Marshaller));
	// The marshaller gets a raw pointer to the style set, and the next rebuild replaces
	// StyleInstance, so the widget is handed the shared pointer as well.
	MyRichTextBlock->KeepAlive(StyleInstance);
	return MyRichTextBlock;
}

std::shared_ptr<SWidget> URichTextBlock::RebuildWidget()
{
	UpdateStyleData();
	TArray<std::shared_ptr<ITextDecorator>> Decorators;
	CreateDecorators(Decorators);
	return MakeRichTextBlock(FRichTextLayoutMarshaller::Create(CreateMarkupParser(), CreateMarkupWriter(),
	                                                           std::move(Decorators), StyleInstance.get()));
}
