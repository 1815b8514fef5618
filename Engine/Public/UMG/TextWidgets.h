#pragma once

// The UMG faces of the text widgets: UTextBlock (a text, or a bound getter in TextDelegate) and the editable texts
// with their hints.

#include "Slate/TextWidgets.h"
#include "UMG/Widget.h"

#include <functional>

// The text widgets' shared look: font, colour and shadow.
class UTextLayoutWidget : public UWidget
{
public:
	FSlateFontInfo Font;
	FSlateColor ColorAndOpacity;
	FVector2D ShadowOffset;
	FLinearColor ShadowColorAndOpacity = FLinearColor(0.0f, 0.0f, 0.0f, 1.0f);

	FTextBlockStyle MakeTextStyle() const;
};

class UTextBlock : public UTextLayoutWidget
{
public:
	FText Text;
	// When bound, the shown text is what it answers at each measure and paint.
	std::function<FText()> TextDelegate;

	void SetText(const FText& InText);
	FText GetText() const;
	void SetColorAndOpacity(const FSlateColor& InColor);

	void SynchronizeProperties() override;
	void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
	std::shared_ptr<SWidget> RebuildWidget() override;

private:
	std::shared_ptr<STextBlock> MyTextBlock;
};

class UEditableTextWidget : public UTextLayoutWidget
{
public:
	FText Text;
	FText HintText;

	void SetText(const FText& InText);
	FText GetText() const;
	void SetHintText(const FText& InHint);

	void SynchronizeProperties() override;
	void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
	virtual std::shared_ptr<SEditableTextBase> MakeSlateWidget() const = 0;
	std::shared_ptr<SWidget> RebuildWidget() override;

private:
	std::shared_ptr<SEditableTextBase> MyEditable;
};

class UEditableText : public UEditableTextWidget
{
protected:
	std::shared_ptr<SEditableTextBase> MakeSlateWidget() const override { return SNew<SEditableText>(); }
};

class UMultiLineEditableText : public UEditableTextWidget
{
protected:
	std::shared_ptr<SEditableTextBase> MakeSlateWidget() const override { return SNew<SMultiLineEditableText>(); }
};
