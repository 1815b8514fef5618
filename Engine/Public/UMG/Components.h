/*
 * Keeps the settings of a canvas panel, its slots and an image in fields, beside a pointer to the
 * matching Slate object. Those pointers start null, so settings can exist before any Slate object
 * does. RebuildWidget supplies the Slate widget, and the panel's MakeSlot supplies the slots that
 * hold its children.
 */
#pragma once

// The stock UMG widgets: the canvas panel with its slots, and the image.

#include "Slate/SlateWidgets.h"
#include "SlateCore/Anchors.h"
#include "UMG/Widget.h"

// With point anchors the default offsets mean position (0, 0) and size 100 by 30; stretched, the
// same numbers are margins, 100 on the right and 30 at the bottom.
struct FAnchorData
{
	// With point anchors: Left, Top are the position and Right, Bottom the size; stretched: margins.
	FMargin Offsets{0.0f, 0.0f, 100.0f, 30.0f};
	FAnchors Anchors;
	FVector2D Alignment;
};

class UCanvasPanelSlot : public UPanelSlot
{
public:
	FAnchorData LayoutData;
	bool bAutoSize = false;
	int32 ZOrder = 0;

	void SetPosition(const FVector2D& Position);
	// Reads Left and Top whatever the anchors are, so for a stretched slot this is a pair of
	// margins.
	FVector2D GetPosition() const { return {LayoutData.Offsets.Left, LayoutData.Offsets.Top}; }
	void SetSize(const FVector2D& Size);
	FVector2D GetSize() const { return {LayoutData.Offsets.Right, LayoutData.Offsets.Bottom}; }
	void SetOffsets(const FMargin& Offsets);
	void SetAnchors(const FAnchors& Anchors);
	void SetAlignment(const FVector2D& Alignment);
	void SetAutoSize(bool bInAutoSize);
	void SetZOrder(int32 InZOrder);

	void BuildSlot(const std::shared_ptr<SConstraintCanvas>& Canvas);
	void SynchronizeProperties() override;
	void ReleaseSlateResources(bool bReleaseChildren) override;

private:
	// Not owned, so it must not be used once the Slate slot is gone.
	SConstraintCanvas::FSlot* SlateSlot = nullptr;
};

class UCanvasPanel : public UPanelWidget
{
public:
	// The cast is unchecked: AddChild must return a UCanvasPanelSlot or null, and null stays null.
	UCanvasPanelSlot* AddChildToCanvas(UWidget* Content) { return static_cast<UCanvasPanelSlot*>(AddChild(Content)); }
	void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
	std::shared_ptr<SWidget> RebuildWidget() override;
	UPanelSlot* MakeSlot() override;
	void OnSlotAdded(UPanelSlot* Slot) override;
	void OnSlotRemoved(UPanelSlot* Slot) override;

private:
	std::shared_ptr<SConstraintCanvas> MyCanvas;
};

class UImage : public UWidget
{
public:
	// Assigning this field directly runs none of the setters below.
	FSlateBrush Brush;
	FLinearColor ColorAndOpacity = FLinearColor::White();

	void SetBrush(const FSlateBrush& InBrush);
	void SetColorAndOpacity(const FLinearColor& InColor);
	// The texture as the brush's resource, at the texture's size when bMatchSize.
	void SetBrushFromTexture(class UTexture2D* Texture, bool bMatchSize = false);

	void SynchronizeProperties() override;
	void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
	std::shared_ptr<SWidget> RebuildWidget() override;

private:
	std::shared_ptr<SImage> MyImage;
};
