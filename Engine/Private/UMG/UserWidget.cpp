/*
 * Puts a user widget's tree on screen. RebuildWidget wraps the Slate widget of the tree's root in
 * an SObjectWidget, which gives that one child its whole area, and AddToViewport hands the result
 * to the game viewport. ViewportContent is both the held reference and the sign that the widget is
 * shown.
 */
#include "UMG/UserWidget.h"

#include "Slate/SlateApplication.h"

SObjectWidget::SObjectWidget(UUserWidget* InWidgetObject)
    : SPanel(FName("SObjectWidget"))
    , WidgetObject(InWidgetObject)
{
}

void SObjectWidget::SetContent(std::shared_ptr<SWidget> InContent)
{
	Content.AttachWidget(std::move(InContent));
	// shared_from_this needs an owning shared_ptr, so the content cannot be set in the
	// constructor; RebuildWidget sets it after SNew.
	Content.GetWidget()->AssignParentWidget(shared_from_this());
}

void SObjectWidget::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const std::shared_ptr<SWidget>& Widget = Content.GetWidget();
	ArrangedChildren.AddWidget(Widget->GetVisibility(),
	                           ArrangeChild(AllottedGeometry, Widget, {}, AllottedGeometry.GetLocalSize()));
}

bool SObjectWidget::SupportsKeyboardFocus() const
{
	const UUserWidget* Object = WidgetObject.Get();
	return Object && Object->bIsFocusable;
}

void UUserWidget::PostInitProperties()
{
	UWidget::PostInitProperties();
	WidgetTree = NewObject<UWidgetTree>(this, FName("WidgetTree"));
}

std::shared_ptr<SWidget> UUserWidget::RebuildWidget()
{
	MyObjectWidget = SNew<SObjectWidget>(this);
	MyObjectWidget->SetContent(WidgetTree && WidgetTree->RootWidget ? WidgetTree->RootWidget->TakeWidget()
	                                                               : SNullWidget::NullWidget());
	return MyObjectWidget;
}

bool UUserWidget::AddToViewport(int32 ZOrder)
{
	if (!FSlateApplication::IsInitialized())
	{
		return false;
	}
	const std::shared_ptr<SViewport> Viewport = FSlateApplication::Get().GetGameViewport();
	// A second call while shown fails and leaves the first placement and its ZOrder alone.
	if (!Viewport || ViewportContent)
	{
		return false;
	}
	ViewportContent = TakeWidget();
	Viewport->AddViewportWidgetContent(ViewportContent, ZOrder);
	return true;
}

void UUserWidget::RemoveFromParent()
{
	if (ViewportContent && FSlateApplication::IsInitialized())
	{
		if (const std::shared_ptr<SViewport> Viewport = FSlateApplication::Get().GetGameViewport())
		{
			Viewport->RemoveViewportWidgetContent(ViewportContent);
		}
	}
	// Cleared even when Slate is not running, so that IsInViewport turns false either way.
	ViewportContent.reset();
}

bool UUserWidget::IsInViewport() const
{
	return ViewportContent != nullptr;
}

void UUserWidget::ReleaseSlateResources(bool bReleaseChildren)
{
	UWidget::ReleaseSlateResources(bReleaseChildren);
	if (bReleaseChildren && WidgetTree && WidgetTree->RootWidget)
	{
		// The root hangs off the tree and not off a slot, so the release is passed on here.
		WidgetTree->RootWidget->ReleaseSlateResources(bReleaseChildren);
	}
	MyObjectWidget.reset();
}
