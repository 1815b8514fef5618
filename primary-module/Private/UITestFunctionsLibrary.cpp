/*
 * Gathers the texts held by a Slate widget tree, each with the path of its widget, and tells
 * whether a text counts as localized. The viewport and widget entry points choose where to start
 * and where paths begin, then pass an adapter over live Slate widgets to a depth-first walk that
 * sees widgets only as nodes. The walk appends to two parallel arrays, so a text and its path
 * share an index. Nodes are raw pointers, so the entry points hold the starting widget by shared
 * pointer until the walk ends.
 */
#include "UITestFunctionsLibrary.h"

#include "Logging/LogMacros.h"
#include "Slate/SlateApplication.h"
#include "Slate/Text/RichTextBlock.h"
#include "Slate/TextWidgets.h"
#include "UMG/Widget.h"

namespace
{
	using FNode = IUITextWidgetTree::FNode;

	// Takes a formatted text apart instead of storing it: with a format history, its pattern and
	// its text arguments are collected recursively, and the assembled string is not. "{0} of {1}"
	// filled with a text and a number adds the pattern and the text argument, but not the number.
	void Collect(const FText& Text, const FString& Path, bool bUnique, TArray<FText>& Texts,
	             TArray<FString>& Hierarchies)
	{
		if (Text.IsEmpty())
		{
			return;
		}
		TArray<FHistoricTextFormatData> History;
		if (Text.GetHistoricFormatData(History))
		{
			for (const FHistoricTextFormatData& Record : History)
			{
				Collect(Record.SourceFmt.GetSourceText(), Path, bUnique, Texts, Hierarchies);
				for (const auto& [Name, Argument] : Record.Arguments)
				{
					if (Argument.GetType() == EFormatArgumentType::Text)
					{
						Collect(Argument.GetTextValue(), Path, bUnique, Texts, Hierarchies);
					}
				}
			}
			return;
		}
		if (bUnique)
		{
			// The scan also covers entries the caller passed in, so reusing the arrays drops
			// duplicates across searches. A repeated text keeps the path where it was first found.
			for (const FText& Known : Texts)
			{
				if (Known.IdenticalTo(Text))
				{
					return;
				}
			}
		}
		Texts.push_back(Text);
		Hierarchies.push_back(Path);
	}
} // namespace

namespace
{
	// Node must be non-null and point to a living widget, as nothing is checked here.
	const SWidget& AsWidget(FNode Node)
	{
		return *static_cast<const SWidget*>(Node);
	}

	std::shared_ptr<SWidget> GetViewportRoot()
	{
		if (!FSlateApplication::IsInitialized())
		{
			return nullptr;
		}
		const std::shared_ptr<SWindow> Window = FSlateApplication::Get().GetActiveTopLevelWindow();
		return Window ? Window->GetViewport() : nullptr;
	}
} // namespace

FString FSlateUITextWidgetTree::GetTypeName(FNode Node) const
{
	return AsWidget(Node).GetTypeAsString();
}

// OutName is written only when the answer is true.
bool FSlateUITextWidgetTree::GetReflectionName(FNode Node, FString& OutName) const
{
	const std::shared_ptr<FReflectionMetaData> MetaData = AsWidget(Node).GetMetaData<FReflectionMetaData>();
	// A widget UMG made without a name carries none worth showing.
	if (!MetaData || MetaData->Name == NAME_None || MetaData->Name.ToString().IsEmpty())
	{
		return false;
	}
	OutName = MetaData->Name.ToString();
	return true;
}

FNode FSlateUITextWidgetTree::GetParent(FNode Node) const
{
	return AsWidget(Node).GetParentWidget().get();
}

TArray<FNode> FSlateUITextWidgetTree::GetChildren(FNode Node) const
{
	TArray<FNode> Children;
	for (const std::shared_ptr<SWidget>& Child : AsWidget(Node).GetChildWidgets())
	{
		// Empty slots are dropped here because the walk dereferences each node it is given.
		if (Child)
		{
			Children.push_back(Child.get());
		}
	}
	return Children;
}

// A widget of another kind yields an empty text, which Collect ignores.
FText FSlateUITextWidgetTree::GetText(FNode Node) const
{
	const SWidget& Widget = AsWidget(Node);
	if (const auto* Block = dynamic_cast<const STextBlock*>(&Widget))
	{
		return Block->GetText();
	}
	if (const auto* Rich = dynamic_cast<const SRichTextBlock*>(&Widget))
	{
		return Rich->GetText();
	}
	if (const auto* Editable = dynamic_cast<const SEditableTextBase*>(&Widget))
	{
		return Editable->GetText();
	}
	return FText();
}

FText FSlateUITextWidgetTree::GetHintText(FNode Node) const
{
	const auto* Editable = dynamic_cast<const SEditableTextBase*>(&AsWidget(Node));
	return Editable ? Editable->GetHintText() : FText();
}

bool UUITestFunctionsLibrary::FindTextsInViewport(bool Unique, TArray<FText>& Texts, TArray<FString>& Hierarchies)
{
	const std::shared_ptr<SWidget> Root = GetViewportRoot();
	if (!Root)
	{
		UE_LOG(LogTemp, Warning, "FindTextsInViewport: no top-level window shows a viewport");
		return false;
	}
	const FSlateUITextWidgetTree Tree;
	UITextCollection::FindTexts(Tree, Root.get(), Root.get(), Unique, Texts, Hierarchies);
	return true;
}

bool UUITestFunctionsLibrary::FindTextsInWidget(UWidget* Widget, bool Unique, bool RelativeToViewport,
                                                TArray<FText>& Texts, TArray<FString>& Hierarchies)
{
	if (!Widget)
	{
		UE_LOG(LogTemp, Warning, "FindTextsInWidget: no widget");
		return false;
	}
	const std::shared_ptr<SWidget> Start = Widget->TakeWidget();
	const std::shared_ptr<SWidget> Viewport = RelativeToViewport ? GetViewportRoot() : nullptr;
	const FSlateUITextWidgetTree Tree;
	// The walk starts at the widget either way; the flag only changes where the paths begin.
	UITextCollection::FindTexts(Tree, Start.get(), RelativeToViewport ? Viewport.get() : Start.get(), Unique, Texts,
	                            Hierarchies);
	return true;
}

UUITestSettings* UUITestSettings::GetUITestSettings()
{
	return GetMutableDefault<UUITestSettings>();
}

// Recurses to the parent first, so the path reads from the root down, as in "SOverlay >
// STextBlock(Title)". If Root is null or no ancestor of Node, the climb ends at the widget without
// a parent.
FString UITextCollection::GetPath(const IUITextWidgetTree& Tree, FNode Node, FNode Root)
{
	FString Label = Tree.GetTypeName(Node);
	FString Name;
	if (Tree.GetReflectionName(Node, Name))
	{
		Label += "(" + Name + ")";
	}
	const FNode Parent = Node != Root ? Tree.GetParent(Node) : nullptr;
	return Parent ? GetPath(Tree, Parent, Root) + " > " + Label : Label;
}

void UITextCollection::FindTexts(const IUITextWidgetTree& Tree, FNode Start, FNode Root, bool bUnique,
                                 TArray<FText>& Texts, TArray<FString>& Hierarchies)
{
	// Types are matched by exact name, so a subclass that reports its own name adds no text
	// itself, though its children are still searched.
	const FString Type = Tree.GetTypeName(Start);
	const bool bText = Type.Equals("STextBlock") || Type.Equals("SRichTextBlock");
	const bool bEditable = Type.Equals("SEditableText") || Type.Equals("SMultiLineEditableText");
	if (bText || bEditable)
	{
		const FString Path = GetPath(Tree, Start, Root);
		Collect(Tree.GetText(Start), Path, bUnique, Texts, Hierarchies);
		if (bEditable)
		{
			Collect(Tree.GetHintText(Start), Path, bUnique, Texts, Hierarchies);
		}
	}
	// Every child, visible or not, and those of text widgets too.
	for (const FNode Child : Tree.GetChildren(Start))
	{
		FindTexts(Tree, Child, Root, bUnique, Texts, Hierarchies);
	}
}

// Takes one optional sign, then ASCII digits with at most one point: "-3.5", "7." and ".5" pass,
// while "1,000", "5%" and an empty string fail.
bool UITextCollection::IsNumeric(const FString& Display)
{
	const std::string Text = Display.ToStdString();
	size_t Index = 0;
	if (Index < Text.size() && (Text[Index] == '-' || Text[Index] == '+'))
	{
		++Index;
	}
	bool bPoint = false;
	bool bDigit = false;
	for (; Index < Text.size(); ++Index)
	{
		const char C = Text[Index];
		if (C >= '0' && C <= '9')
		{
			bDigit = true;
		}
		else if (C == '.' && !bPoint)
		{
			bPoint = true;
		}
		else
		{
			return false;
		}
	}
	// A sign or a point alone is no number.
	return bDigit;
}

bool UUITestFunctionsLibrary::IsLocalized(const FText& Text)
{
	// A plain number passes without a string table, since it has nothing to translate.
	return Text.IsFromStringTable() || UITextCollection::IsNumeric(Text.ToString());
}
