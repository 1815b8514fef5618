#pragma once

// What the content's automated UI tests ask of native code: their settings, the texts of a widget tree with a
// readable path to each text's widget, and whether a text is localized.

#include "Internationalization/Text.h"
#include "UObject/DeveloperSettings.h"

class SWidget;
class UWidget;

class UUITestSettings : public UDeveloperSettings
{
public:
	UUITestSettings()
	    : UDeveloperSettings(GGameIni, "/Script/Trekwood.UITestSettings")
	{
	}

	FString TestScenarioName;
	int32 StartTestIndex = 0;
	bool LocalizationCheck = false;
	bool PerfomanceTracking = false;
	bool PrintToScreen = false;
	bool PrintToLog = false;
	// Where a running test is; not stored.
	int32 CurrentTestIndex = -1;

	// The configured values (the class's default object).
	static UUITestSettings* GetUITestSettings();

protected:
	void DescribeConfig(FConfigPropertyBinder& Binder) override
	{
		Binder.Property("TestScenarioName", TestScenarioName);
		Binder.Property("StartTestIndex", StartTestIndex);
		Binder.Property("LocalizationCheck", LocalizationCheck);
		Binder.Property("PerfomanceTracking", PerfomanceTracking);
		Binder.Property("PrintToScreen", PrintToScreen);
		Binder.Property("PrintToLog", PrintToLog);
	}
};

// The widget tree as the text walk sees it: nodes are opaque, and a node's texts are asked by what kind of text
// widget its type name says it is.
class IUITextWidgetTree
{
public:
	using FNode = const void*;
	virtual ~IUITextWidgetTree() = default;
	// "STextBlock", "SButton", ...
	virtual FString GetTypeName(FNode Node) const = 0;
	// The name UMG gave the widget, when it carries one.
	virtual bool GetReflectionName(FNode Node, FString& OutName) const = 0;
	// Null for a node without a live parent.
	virtual FNode GetParent(FNode Node) const = 0;
	virtual TArray<FNode> GetChildren(FNode Node) const = 0;
	// The current text (a bound getter evaluated); empty when unset.
	virtual FText GetText(FNode Node) const = 0;
	// Of the editable texts.
	virtual FText GetHintText(FNode Node) const = 0;
};

namespace UITextCollection
{
	// "Type" or "Type(Name)", after the path of its parent up to Root joined by " > "; a node outside Root's subtree
	// gets its path up to the top of the tree.
	FString GetPath(const IUITextWidgetTree& Tree, IUITextWidgetTree::FNode Node, IUITextWidgetTree::FNode Root);

	// Depth first from Start, parents before children, appending each collected text and its path relative to Root.
	// A formatted text gives its pattern and its text arguments in its place; with bUnique a text identical to one
	// already collected is skipped. Both arrays are appended to, never cleared.
	void FindTexts(const IUITextWidgetTree& Tree, IUITextWidgetTree::FNode Start, IUITextWidgetTree::FNode Root,
	               bool bUnique, TArray<FText>& Texts, TArray<FString>& Hierarchies);

	// Not empty, an optional sign, then digits with at most one decimal point among them, and at least one digit.
	bool IsNumeric(const FString& Display);
}

// The Slate widget tree as the text walk sees it: the text widgets answer with their texts, every widget with its
// type name, the name UMG gave it and its children.
class FSlateUITextWidgetTree : public IUITextWidgetTree
{
public:
	static FNode ToNode(const SWidget* Widget) { return Widget; }
	FString GetTypeName(FNode Node) const override;
	bool GetReflectionName(FNode Node, FString& OutName) const override;
	FNode GetParent(FNode Node) const override;
	TArray<FNode> GetChildren(FNode Node) const override;
	FText GetText(FNode Node) const override;
	FText GetHintText(FNode Node) const override;
};

class UUITestFunctionsLibrary : public UBlueprintFunctionLibrary
{
public:
	// The texts under the viewport of the active top-level window, with paths relative to it. False (nothing
	// appended) when there is no such window or it shows no viewport.
	static bool FindTextsInViewport(bool Unique, TArray<FText>& Texts, TArray<FString>& Hierarchies);
	// The texts under Widget's Slate widget (built when needed), with paths relative to the viewport or to the widget
	// itself. Without a viewport, paths relative to it run up to the top of the tree. False for a null widget.
	static bool FindTextsInWidget(UWidget* Widget, bool Unique, bool RelativeToViewport, TArray<FText>& Texts,
	                              TArray<FString>& Hierarchies);

	// From a string table, or a number.
	static bool IsLocalized(const FText& Text);
};
