#include "UITestFunctionsLibrary.h"

namespace
{
	using FNode = IUITextWidgetTree::FNode;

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

UUITestSettings* UUITestSettings::GetUITestSettings()
{
	return GetMutableDefault<UUITestSettings>();
}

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
	return Text.IsFromStringTable() || UITextCollection::IsNumeric(Text.ToString());
}
