/*
 * Connects the UMG canvas panel and image to their Slate widgets. Settings are stored in the UMG
 * object first and then copied by SynchronizeProperties, which leaves Slate alone while no widget
 * exists, so setters can be called before or after the widget is built. Releasing Slate resources
 * drops the pointers and keeps the settings for the next build.
 */
#include "UMG/Components.h"

#include "UMG/Texture2D.h"

void UCanvasPanelSlot::SetPosition(const FVector2D& Position)
{
	LayoutData.Offsets.Left = Position.X;
	LayoutData.Offsets.Top = Position.Y;
	SynchronizeProperties();
}

void UCanvasPanelSlot::SetSize(const FVector2D& Size)
{
	// Size shares the offsets with position, using Right and Bottom, so SetOffsets replaces both.
	LayoutData.Offsets.Right = Size.X;
	LayoutData.Offsets.Bottom = Size.Y;
	SynchronizeProperties();
}

void UCanvasPanelSlot::SetOffsets(const FMargin& Offsets)
{
	LayoutData.Offsets = Offsets;
	SynchronizeProperties();
}

void UCanvasPanelSlot::SetAnchors(const FAnchors& Anchors)
{
	LayoutData.Anchors = Anchors;
	SynchronizeProperties();
}

void UCanvasPanelSlot::SetAlignment(const FVector2D& Alignment)
{
	LayoutData.Alignment = Alignment;
	SynchronizeProperties();
}

void UCanvasPanelSlot::SetAutoSize(bool bInAutoSize)
{
	bAutoSize = bInAutoSize;
	SynchronizeProperties();
}

void UCanvasPanelSlot::SetZOrder(int32 InZOrder)
{
	ZOrder = InZOrder;
	SynchronizeProperties();
}

void UCanvasPanelSlot::BuildSlot(const std::shared_ptr<SConstraintCanvas>& Canvas)
{
	// The slot belongs to the canvas, and SlateSlot is a plain pointer to it that must be cleared
	// when the slot goes. Missing content is filled with the null widget.
	SlateSlot = &Canvas->AddSlot(Content ? Content->TakeWidget() : SNullWidget::NullWidget());
	SynchronizeProperties();
}

void UCanvasPanelSlot::SynchronizeProperties()
{
	if (!SlateSlot)
	{
		return;
	}
	SlateSlot->Offset = LayoutData.Offsets;
	SlateSlot->Anchors = LayoutData.Anchors;
	SlateSlot->Alignment = LayoutData.Alignment;
	SlateSlot->bAutoSize = bAutoSize;
	// A float holds whole numbers exactly up to 16,777,216, so larger orders may end up equal.
	SlateSlot->ZOrder = static_cast<float>(ZOrder);
}

void UCanvasPanelSlot::ReleaseSlateResources(bool bReleaseChildren)
{
	UPanelSlot::ReleaseSlateResources(bReleaseChildren);
	SlateSlot = nullptr;
}

std::shared_ptr<SWidget> UCanvasPanel::RebuildWidget()
{
	MyCanvas = SNew<SConstraintCanvas>();
	BuildSlateSlots<UCanvasPanelSlot>(MyCanvas);
	return MyCanvas;
}

UPanelSlot* UCanvasPanel::MakeSlot()
{
	return NewObject<UCanvasPanelSlot>(this);
}

void UCanvasPanel::OnSlotAdded(UPanelSlot* Slot)
{
	// Without a canvas there is nothing to do yet, as RebuildWidget builds the slots later. The
	// cast relies on MakeSlot creating this slot type.
	if (MyCanvas)
	{
		static_cast<UCanvasPanelSlot*>(Slot)->BuildSlot(MyCanvas);
	}
}

void UCanvasPanel::OnSlotRemoved(UPanelSlot* Slot)
{
	RemoveSlateSlot(*Slot, MyCanvas);
}

void UCanvasPanel::ReleaseSlateResources(bool bReleaseChildren)
{
	UPanelWidget::ReleaseSlateResources(bReleaseChildren);
	MyCanvas.reset();
}

void UImage::SetBrush(const FSlateBrush& InBrush)
{
	Brush = InBrush;
	SynchronizeProperties();
}

void UImage::SetColorAndOpacity(const FLinearColor& InColor)
{
	ColorAndOpacity = InColor;
	SynchronizeProperties();
}

void UImage::SetBrushFromTexture(UTexture2D* Texture, bool bMatchSize)
{
	Brush.SetResourceObject(Texture);
	// A null texture leaves ImageSize as it was.
	if (Texture && bMatchSize)
	{
		Brush.ImageSize = FVector2D(static_cast<float>(Texture->GetSizeX()), static_cast<float>(Texture->GetSizeY()));
	}
	SynchronizeProperties();
}

void UImage::SynchronizeProperties()
{
	UWidget::SynchronizeProperties();
	if (MyImage)
	{
		MyImage->SetImage(Brush);
		MyImage->SetColorAndOpacity(ColorAndOpacity);
	}
}

void UImage::ReleaseSlateResources(bool bReleaseChildren)
{
	UWidget::ReleaseSlateResources(bReleaseChildren);
	MyImage.reset();
}

std::shared_ptr<SWidget> UImage::RebuildWidget()
{
	// The new SImage has neither brush nor colour from this object until SynchronizeProperties
	// runs.
	MyImage = SNew<SImage>();
	return MyImage;
}
