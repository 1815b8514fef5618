#pragma once

// The advanced wrap box panel: its slots and settings feed ComputeAdvancedWrapBoxLayout, and each child is aligned
// inside the cell it gets.

#include "Components/AdvancedWrapBoxLayout.h"
#include "SlateCore/Widgets.h"

#include <memory>
#include <optional>
#include <vector>

class SAdvancedWrapBox : public SPanel
{
public:
	struct FSlot : FSlotBase
	{
		EHorizontalAlignment HAlignment = HAlign_Fill;
		EVerticalAlignment VAlignment = VAlign_Fill;
		TAttribute<FMargin> SlotPadding;
		std::optional<float> FillSpanWhenLessThan;
		bool bSlotFillEmptySpace = false;
		EWrapBoxFlowModifier FlowModifier = EWrapBoxFlowModifier::FlowModifier_None;
	};

	struct FArguments
	{
		TAttribute<float> PreferredSize{100.0f};
		FVector2D InnerSlotPadding;
		bool bUseAllottedSize = false;
		EOrientation Orientation = Orient_Horizontal;
		EWrapBoxAlignment Alignment = EWrapBoxAlignment::Align_LeftOrTop;
	};

	SAdvancedWrapBox();
	explicit SAdvancedWrapBox(const FArguments& Args);

	// Appends a slot holding Content (the null widget when none).
	FSlot& AddSlot(std::shared_ptr<SWidget> Content);
	// Removes and deletes the first slot holding Widget; its index, or -1 when no slot holds it.
	int32 RemoveSlot(const std::shared_ptr<SWidget>& Widget);
	void ClearChildren();
	int32 NumSlots() const { return Slots.Num(); }
	FSlot& GetSlot(int32 Index) { return Slots[Index]; }

	void SetInnerSlotPadding(const FVector2D& Padding) { InnerSlotPadding = Padding; }
	const FVector2D& GetInnerSlotPadding() const { return InnerSlotPadding; }
	void SetWrapSize(TAttribute<float> InPreferredSize) { PreferredSize = std::move(InPreferredSize); }
	float GetWrapSize() const { return PreferredSize.Get(); }
	bool IsWrapSizeBound() const { return PreferredSize.IsBound(); }
	void SetUseAllottedSize(bool bInUseAllottedSize) { bUseAllottedSize = bInUseAllottedSize; }
	bool GetUseAllottedSize() const { return bUseAllottedSize; }
	void SetOrientation(EOrientation InOrientation) { Orientation = InOrientation; }
	EOrientation GetOrientation() const { return Orientation; }
	void SetAlignment(EWrapBoxAlignment InAlignment) { Alignment = InAlignment; }
	EWrapBoxAlignment GetAlignment() const { return Alignment; }

	// The cells of the current layout; AllottedWidth is what right-to-left columns mirror against.
	FWrapBoxLayoutResult ComputeLayout(float AllottedWidth) const;

	std::vector<std::shared_ptr<SWidget>> GetChildWidgets() const override { return Slots.GetWidgets(); }
	void Tick(const FGeometry& AllottedGeometry, double CurrentTime, float DeltaTime) override;
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

protected:
	FVector2D ComputeDesiredSize(float) const override;

private:
	TPanelChildren<FSlot> Slots;
	TAttribute<float> PreferredSize;
	FVector2D InnerSlotPadding;
	bool bUseAllottedSize;
	EOrientation Orientation;
	EWrapBoxAlignment Alignment;
};
