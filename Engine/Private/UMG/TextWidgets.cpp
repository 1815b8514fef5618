/*
 * Connects the UMG text block and editable text to their Slate widgets. The UMG object stores the
 * text and style, and SynchronizeProperties copies them to the Slate widget if one exists. GetText
 * asks the live widget first and falls back on what is stored here.
 */
#include "UMG/TextWidgets.h"

FTextBlockStyle UTextLayoutWidget::MakeTextStyle() const
{
	FTextBlockStyle Style;
	Style.Font = Font;
	Style.ColorAndOpacity = ColorAndOpacity;
	Style.ShadowOffset = ShadowOffset;
	Style.ShadowColorAndOpacity = ShadowColorAndOpacity;
	return Style;
}

void UTextBlock::SetText(const FText& InText)
{
	Text = InText;
	// Without this the delegate would win over the new text in SynchronizeProperties.
	TextDelegate = nullptr;
	SynchronizeProperties();
}

FText UTextBlock::GetText() const
{
	return MyTextBlock ? MyTextBlock->GetText() : (TextDelegate ? TextDelegate() : Text);
}

void UTextBlock::SetColorAndOpacity(const FSlateColor& InColor)
{
	ColorAndOpacity = InColor;
	SynchronizeProperties();
}

void UTextBlock::SynchronizeProperties()
{
	UWidget::SynchronizeProperties();
	if (MyTextBlock)
	{
		// A delegate is passed as an attribute, so the text is fetched when it is read, not fixed
		// here.
		MyTextBlock->SetText(TextDelegate ? TAttribute<FText>::Create(TextDelegate) : TAttribute<FText>(Text));
		MyTextBlock->SetTextStyle(MakeTextStyle());
	}
}

void UTextBlock::ReleaseSlateResources(bool bReleaseChildren)
{
	UWidget::ReleaseSlateResources(bReleaseChildren);
	MyTextBlock.reset();
}

std::shared_ptr<SWidget> UTextBlock::RebuildWidget()
{
	// The new STextBlock gets its text and style from SynchronizeProperties, not here.
	MyTextBlock = SNew<STextBlock>();
	return MyTextBlock;
}

void UEditableTextWidget::SetText(const FText& InText)
{
	Text = InText;
	SynchronizeProperties();
}

FText UEditableTextWidget::GetText() const
{
	return MyEditable ? MyEditable->GetText() : Text;
}

void UEditableTextWidget::SetHintText(const FText& InHint)
{
	HintText = InHint;
	SynchronizeProperties();
}

void UEditableTextWidget::SynchronizeProperties()
{
	UWidget::SynchronizeProperties();
	if (MyEditable)
	{
		MyEditable->SetText(Text);
		MyEditable->SetHintText(HintText);
		MyEditable->SetTextStyle(MakeTextStyle());
	}
}

void UEditableTextWidget::ReleaseSlateResources(bool bReleaseChildren)
{
	UWidget::ReleaseSlateResources(bReleaseChildren);
	MyEditable.reset();
}

std::shared_ptr<SWidget> UEditableTextWidget::RebuildWidget()
{
	MyEditable = MakeSlateWidget();
	return MyEditable;
}
