#pragma once

// A user widget: a tree of widgets made by content, shown through an SObjectWidget that carries the user widget so
// that focus and input can find it.

#include "UMG/Widget.h"

class UUserWidget;

class SObjectWidget : public SPanel
{
public:
	explicit SObjectWidget(UUserWidget* InWidgetObject);
	void SetContent(std::shared_ptr<SWidget> InContent);
	UUserWidget* GetWidgetObject() const { return WidgetObject.Get(); }

	std::vector<std::shared_ptr<SWidget>> GetChildWidgets() const override { return {Content.GetWidget()}; }
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	bool SupportsKeyboardFocus() const override;

protected:
	FVector2D ComputeDesiredSize(float) const override { return Content.GetWidget()->GetDesiredSize(); }

private:
	TWeakObjectPtr<UUserWidget> WidgetObject;
	FSlotBase Content;
};

class UUserWidget : public UWidget
{
public:
	void PostInitProperties() override;

	UWidgetTree* WidgetTree = nullptr;
	bool bIsFocusable = false;

	// Shows the widget in the game viewport of the UI application; false when there is none.
	bool AddToViewport(int32 ZOrder = 0);
	void RemoveFromParent();
	bool IsInViewport() const;

	void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
	std::shared_ptr<SWidget> RebuildWidget() override;

private:
	std::shared_ptr<SObjectWidget> MyObjectWidget;
	std::shared_ptr<SWidget> ViewportContent;
};
