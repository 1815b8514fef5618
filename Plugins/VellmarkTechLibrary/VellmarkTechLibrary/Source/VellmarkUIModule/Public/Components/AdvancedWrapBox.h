#pragma once

// The UMG face of the advanced wrap box: the panel and slot objects content places and drives, which build and
// configure SAdvancedWrapBox.

#include "Components/SAdvancedWrapBox.h"
#include "UMG/Widget.h"

class UAdvancedWrapBox;

class UAdvancedWrapBoxSlot : public UPanelSlot
{
public:
	FMargin Padding;
	bool bFillEmptySpace = false;
	EWrapBoxFlowModifier FlowModifier = EWrapBoxFlowModifier::FlowModifier_None;
	// 0: no rule; otherwise a line shorter than this gives the child a whole line.
	float FillSpanWhenLessThan = 0.0f;
	EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
	EVerticalAlignment VerticalAlignment = VAlign_Fill;

	void SetPadding(const FMargin& InPadding);
	void SetFillEmptySpace(bool InbFillEmptySpace);
	void SetFlowModifier(EWrapBoxFlowModifier InFlowModifier);
	void SetFillSpanWhenLessThan(float InFillSpanWhenLessThan);
	void SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment);
	void SetVerticalAlignment(EVerticalAlignment InVerticalAlignment);

	// Appends a Slate slot for this one to Panel, holding the content's widget.
	void BuildSlot(const std::shared_ptr<SAdvancedWrapBox>& Panel);
	SAdvancedWrapBox::FSlot* GetSlateSlot() const { return SlateSlot; }

	void SynchronizeProperties() override;
	void ReleaseSlateResources(bool bReleaseChildren) override;

private:
	SAdvancedWrapBox::FSlot* SlateSlot = nullptr;
};

class UAdvancedWrapBox : public UPanelWidget
{
public:
	UAdvancedWrapBox();

	FVector2D InnerSlotPadding;
	// The older form of WrapSize, moved over at load.
	float WrapWidth = 0.0f;
	float WrapSize = 500.0f;
	// The older form of bExplicitWrapSize, moved over at load.
	bool bExplicitWrapWidth = false;
	// True: lines are WrapSize long; false: as long as the space the panel is given.
	bool bExplicitWrapSize = false;
	EOrientation Orientation = Orient_Horizontal;
	EWrapBoxAlignment Alignment = EWrapBoxAlignment::Align_LeftOrTop;

	// The panel's add-child with the slot as this panel's slot class; null when the panel refused the child.
	UAdvancedWrapBoxSlot* AddChildToAdvancedWrapBox(UWidget* Content);
	void SetAlignment(EWrapBoxAlignment InAlignment);
	void SetInnerSlotPadding(const FVector2D& InPadding);

	const std::shared_ptr<SAdvancedWrapBox>& GetSlatePanel() const { return MyAdvancedWrapBox; }

	void SynchronizeProperties() override;
	void ReleaseSlateResources(bool bReleaseChildren) override;
	void PostLoad() override;

protected:
	std::shared_ptr<SWidget> RebuildWidget() override;
	UPanelSlot* MakeSlot() override;
	void OnSlotAdded(UPanelSlot* Slot) override;
	void OnSlotRemoved(UPanelSlot* Slot) override;

private:
	std::shared_ptr<SAdvancedWrapBox> MyAdvancedWrapBox;
};
