// The texts a UI test collects from a widget tree, their paths, and the localization test.

#include "UITestFunctionsLibrary.h"

#include "Slate/SlateApplication.h"
#include "UMG/Components.h"
#include "UMG/RichTextBlock.h"
#include "UMG/TextWidgets.h"
#include "UMG/UserWidget.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
	// A widget tree of plain nodes.
	struct FFakeWidget
	{
		explicit FFakeWidget(FString InType)
		    : Type(std::move(InType))
		{
		}
		FString Type;
		FString Name; // the UMG name, when not empty
		FText Text;
		FText Hint;
		// Null only for a root, which is where a climb through the parents ends. The pointer does
		// not own: a parent owns its children, so it outlives them.
		FFakeWidget* Parent = nullptr;
		// Holding each child by pointer keeps its address fixed when the vector grows, so the raw
		// pointers handed out by Add and kept in Parent stay valid.
		std::vector<std::unique_ptr<FFakeWidget>> Children;

		// Appends a child and returns a pointer to it for building further down. The child lives
		// as long as this widget, which must itself stay where it is, since the child points back
		// to it.
		FFakeWidget* Add(FString InType, FString InName = FString(), FText InText = FText(), FText InHint = FText())
		{
			auto Child = std::make_unique<FFakeWidget>(std::move(InType));
			Child->Name = std::move(InName);
			Child->Text = std::move(InText);
			Child->Hint = std::move(InHint);
			Child->Parent = this;
			Children.push_back(std::move(Child));
			return Children.back().get();
		}
	};

	// Lets the collector walk FFakeWidget nodes without any Slate widgets. A node is simply the
	// address of an FFakeWidget, and the tree object holds no state, so one instance serves any
	// root.
	class FFakeTree : public IUITextWidgetTree
	{
		// The cast is unchecked, so a node must be non-null and point to an FFakeWidget.
		static const FFakeWidget& W(FNode Node) { return *static_cast<const FFakeWidget*>(Node); }

	public:
		FString GetTypeName(FNode Node) const override { return W(Node).Type; }
		bool GetReflectionName(FNode Node, FString& OutName) const override
		{
			OutName = W(Node).Name;
			// False tells the caller to write the type alone: an unnamed SEditableText appears in
			// a path without brackets.
			return !OutName.IsEmpty();
		}
		FNode GetParent(FNode Node) const override { return W(Node).Parent; }
		// Children come in the order they were added, and the expected texts and paths below rely
		// on that order.
		TArray<FNode> GetChildren(FNode Node) const override
		{
			TArray<FNode> Children;
			for (const auto& Child : W(Node).Children)
			{
				Children.push_back(Child.get());
			}
			return Children;
		}
		// Answers for every type, even an SImage, so it is the collector that has to choose by
		// type name which nodes count as text widgets.
		FText GetText(FNode Node) const override { return W(Node).Text; }
		FText GetHintText(FNode Node) const override { return W(Node).Hint; }
	};

	std::vector<std::string> Strings(const TArray<FText>& Texts)
	{
		std::vector<std::string> Out;
		for (const FText& Text : Texts)
		{
			Out.push_back(Text.ToString().ToStdString());
		}
		return Out;
	}
} // namespace

TEST(UITestFunctions, PathsRunFromTheRootThroughTheUserWidget)
{
	FFakeWidget Window("SWindow");
	FFakeWidget* Viewport = Window.Add("SViewport");
	FFakeWidget* User = Viewport->Add("SObjectWidget", "M");
	FFakeWidget* Canvas = User->Add("SConstraintCanvas", "Canvas");
	FFakeWidget* Button = Canvas->Add("SButton", "Go");
	Button->Add("STextBlock", "Label", FText::FromString("Go on"));
	// Hidden and nested text widgets are walked too; an empty text is skipped.
	FFakeWidget* Entry = Canvas->Add("SEditableText", "", FText::FromString("typed"), FText::FromString("hint"));
	Entry->Add("SRichTextBlock", "", FText::FromString("<b>rich</>"));
	Canvas->Add("STextBlock", "Empty", FText());
	Canvas->Add("SImage", "Icon", FText::FromString("not a text widget"));

	FFakeTree Tree;
	TArray<FText> Texts;
	TArray<FString> Paths;
	UITextCollection::FindTexts(Tree, Viewport, Viewport, false, Texts, Paths);
	// The editable text gives two entries, its text and then its hint, before its nested child is
	// visited. Paths runs parallel to Texts, so indices 1 and 2 carry the same path.
	EXPECT_EQ(Strings(Texts), (std::vector<std::string>{"Go on", "typed", "hint", "<b>rich</>"}));
	ASSERT_EQ(Paths.size(), 4u);
	EXPECT_EQ(Paths[0].ToStdString(), "SViewport > SObjectWidget(M) > SConstraintCanvas(Canvas) > SButton(Go) > "
	                                  "STextBlock(Label)");
	EXPECT_EQ(Paths[2].ToStdString(), "SViewport > SObjectWidget(M) > SConstraintCanvas(Canvas) > SEditableText");
	EXPECT_EQ(Paths[3].ToStdString(),
	          "SViewport > SObjectWidget(M) > SConstraintCanvas(Canvas) > SEditableText > SRichTextBlock");

	// Relative to the user widget itself, and appended after what is there.
	UITextCollection::FindTexts(Tree, User, User, false, Texts, Paths);
	// The arrays still hold the four entries of the first call, so index 4 is the first one added
	// by this call.
	EXPECT_EQ(Paths[4].ToStdString(), "SObjectWidget(M) > SConstraintCanvas(Canvas) > SButton(Go) > STextBlock(Label)");
	// A root outside the subtree gives the full path up to the window.
	EXPECT_EQ(UITextCollection::GetPath(Tree, Button, Entry).ToStdString(),
	          "SWindow > SViewport > SObjectWidget(M) > SConstraintCanvas(Canvas) > SButton(Go)");
}

TEST(UITestFunctions, FormattedTextsGiveTheirPatternAndTextArguments)
{
	const FText First = FText::FromString("Ada");
	const FText Second = FText::FromString("the ridge");
	// The third argument is a number, not a text, so it shows in the formatted string but is not
	// collected below.
	const FText Label =
	    FText::FormatOrdered(FTextFormat::FromString("{0} reached {1} in {2} days"), First, Second, 3);
	ASSERT_EQ(Label.ToString().ToStdString(), "Ada reached the ridge in 3 days");
	// A formatted argument gives its own pattern and arguments in its place.
	const FText Nested = FText::FormatOrdered(FTextFormat::FromString("Note: {0}"), Label);

	FFakeWidget Root("SCanvas");
	Root.Add("STextBlock", "", Label);
	Root.Add("STextBlock", "", Nested);
	FFakeTree Tree;
	TArray<FText> Texts;
	TArray<FString> Paths;
	UITextCollection::FindTexts(Tree, &Root, &Root, false, Texts, Paths);
	// Seven entries: three from Label (pattern, Ada, the ridge), then four from Nested, whose own
	// pattern comes first and is followed by Label's three again.
	EXPECT_EQ(Strings(Texts), (std::vector<std::string>{"{0} reached {1} in {2} days", "Ada", "the ridge", "Note: {0}",
	                                                    "{0} reached {1} in {2} days", "Ada", "the ridge"}));
	// The argument comes back as the very text that was passed in, not as a new text with equal
	// characters.
	EXPECT_TRUE(Texts[1].IdenticalTo(First));
	// Every entry taken from one widget gets that widget's path. Paths carry no sibling index, so
	// the two unnamed text blocks cannot be told apart by them.
	EXPECT_EQ(Paths[6].ToStdString(), "SCanvas > STextBlock");
}

TEST(UITestFunctions, UniqueIsJudgedByIdentity)
{
	// Both blocks below show this one text and count once, while the two texts reading "Same" are
	// created separately and count twice: 1 + 2 = 3.
	const FText Shared = FText::FromStringTable(FName("UITexts"), "Continue");
	FFakeWidget Root("SCanvas");
	Root.Add("STextBlock", "", Shared);
	Root.Add("STextBlock", "", Shared);
	Root.Add("STextBlock", "", FText::FromString("Same"));
	Root.Add("STextBlock", "", FText::FromString("Same"));
	FFakeTree Tree;
	TArray<FText> Texts;
	TArray<FString> Paths;
	UITextCollection::FindTexts(Tree, &Root, &Root, true, Texts, Paths);
	EXPECT_EQ(Texts.size(), 3u);
	EXPECT_EQ(Paths.size(), 3u);
	// Collection appends, so without clearing, the second call would end at 3 + 4 = 7 entries.
	Texts.clear();
	Paths.clear();
	UITextCollection::FindTexts(Tree, &Root, &Root, false, Texts, Paths);
	EXPECT_EQ(Texts.size(), 4u);
}

TEST(UITestFunctions, LocalizedTextsComeFromAStringTableOrAreNumbers)
{
	struct FCase
	{
		FText Text;
		bool bLocalized;
	};
	// A number is an optional sign and digits with at most one point, and needs at least one
	// digit: ".5" passes, "-." does not. "Continue" is no number and passes only because it comes
	// from a string table.
	const FCase Cases[] = {
	    {FText::FromString("12"), true},     {FText::FromString("-3.5"), true},
	    {FText::FromString("+7"), true},     {FText::FromString(".5"), true},
	    {FText::FromString("-"), false},     {FText::FromString("+"), false},
	    {FText::FromString("."), false},     {FText::FromString("-."), false},
	    {FText::FromString(""), false},      {FText::FromString("1.2.3"), false},
	    {FText::FromString("12a"), false},   {FText::FromString("Onward"), false},
	    {FText::FromString("1 000"), false}, {FText::FromStringTable(FName("UITexts"), "Continue"), true},
	};
	for (const FCase& C : Cases)
	{
		EXPECT_EQ(UUITestFunctionsLibrary::IsLocalized(C.Text), C.bLocalized) << C.Text.ToString().ToStdString();
	}
}

namespace
{
	// A window showing the game viewport, with the UI application around it.
	class UITestFunctionsInViewport : public ::testing::Test
	{
	protected:
		// The application is shut down first so that nothing left by an earlier test remains. The
		// viewport has to be inside the window before the application is told of either.
		void SetUp() override
		{
			FSlateApplication::Shutdown();
			FSlateApplication::Create();
			Window = SNew<SWindow>(FVector2D(320, 200));
			Viewport = SNew<SViewport>();
			Window->SetContent(Viewport);
			Window->SetViewport(Viewport);
			FSlateApplication::Get().AddWindow(Window);
			FSlateApplication::Get().RegisterGameViewport(Viewport);
			Outer.InitializeObject(nullptr, FName("Test"));
		}
		void TearDown() override { FSlateApplication::Shutdown(); }

		std::shared_ptr<SWindow> Window;
		std::shared_ptr<SViewport> Viewport;
		// Serves as the outer of the user widget a test creates, and lives as long as the fixture.
		UWidgetTree Outer;
	};
} // namespace

TEST_F(UITestFunctionsInViewport, TheSlateTreeGivesEveryKindOfTextWithItsPath)
{
	// A user widget M: a canvas holding a button around a text block, an editable text and a rich text block.
	UUserWidget* User = NewObject<UUserWidget>(&Outer, FName("M"));
	auto* Canvas = User->WidgetTree->ConstructWidget<UCanvasPanel>(FName("Canvas"));
	User->WidgetTree->RootWidget = Canvas;
	auto* Entry = User->WidgetTree->ConstructWidget<UMultiLineEditableText>(FName("Entry"));
	// Only the hint is set; the entry's own text stays empty and is skipped, so this widget gives
	// one text, not two.
	Entry->HintText = FText::FromString("Name your wagon");
	Canvas->AddChild(Entry);
	auto* Rich = User->WidgetTree->ConstructWidget<URichTextBlock>(FName("Notes"));
	Rich->Text = FText::FromString("<b>Ford</> ahead");
	Canvas->AddChild(Rich);
	ASSERT_TRUE(User->AddToViewport());
	auto Button = SNew<SButton>();
	int32 Day = 4;
	auto Label = SNew<STextBlock>();
	// The getter captures Day by reference, so a later change to Day shows in the next collection
	// without setting the text again.
	Label->SetText(TAttribute<FText>::Create([&Day] { return FText::AsNumber(Day); }));
	// This label has no UMG widget behind it; the metadata supplies the name that its path shows
	// in brackets.
	Label->AddMetadata(std::make_shared<FReflectionMetaData>(FName("DayLabel"), nullptr));
	Button->SetContent(Label);
	// Adds the button straight to the canvas's Slate widget, behind the two UMG children, so its
	// label is collected third. The button carries no metadata, hence the bare "SButton" in the
	// path.
	std::static_pointer_cast<SConstraintCanvas>(Canvas->TakeWidget())->AddSlot(Button);
	auto Hidden = SNew<STextBlock>();
	Hidden->SetText(FText::FromString("Hidden"));
	// Collapsed on purpose: collection does not depend on visibility, and the text is still
	// expected last.
	Hidden->SetVisibility(EVisibility::Collapsed);
	Viewport->AddViewportWidgetContent(Hidden);

	TArray<FText> Texts;
	TArray<FString> Paths;
	ASSERT_TRUE(UUITestFunctionsLibrary::FindTextsInViewport(false, Texts, Paths));
	Day = 5; // a bound getter is read at collection time
	// Day is already 5 here, yet the collected entry still reads "4": a collected text does not
	// follow its getter afterwards.
	EXPECT_EQ(Strings(Texts), (std::vector<std::string>{"Name your wagon", "<b>Ford</> ahead", "4", "Hidden"}));
	ASSERT_EQ(Paths.size(), 4u);
	EXPECT_EQ(Paths[0].ToStdString(),
	          "SViewport > SObjectWidget(M) > SConstraintCanvas(Canvas) > SMultiLineEditableText(Entry)");
	EXPECT_EQ(Paths[2].ToStdString(),
	          "SViewport > SObjectWidget(M) > SConstraintCanvas(Canvas) > SButton > STextBlock(DayLabel)");
	EXPECT_EQ(Paths[3].ToStdString(), "SViewport > STextBlock");

	// From the rich text block, relative to itself or to the viewport; appended after what is there.
	ASSERT_TRUE(UUITestFunctionsLibrary::FindTextsInWidget(Rich, false, false, Texts, Paths));
	// Unique is judged against what the arrays already hold, not just within this call. The hint
	// and the rich text under the canvas are there already, so only the label's new "5" is added,
	// giving six entries.
	ASSERT_TRUE(UUITestFunctionsLibrary::FindTextsInWidget(Canvas, true, true, Texts, Paths));
	EXPECT_EQ(Strings(Texts), (std::vector<std::string>{"Name your wagon", "<b>Ford</> ahead", "4", "Hidden",
	                                                    "<b>Ford</> ahead", "5"}));
	EXPECT_EQ(Paths[4].ToStdString(), "SRichTextBlock(Notes)");
	EXPECT_EQ(Paths[5].ToStdString(),
	          "SViewport > SObjectWidget(M) > SConstraintCanvas(Canvas) > SButton > STextBlock(DayLabel)");

	// With no widget the call reports failure and leaves the collected entries alone, as the final
	// count of six confirms.
	EXPECT_FALSE(UUITestFunctionsLibrary::FindTextsInWidget(nullptr, false, false, Texts, Paths));
	// The fixture still holds the window and viewport, so both objects stay alive; the next call
	// fails because the window has been closed in the application.
	FSlateApplication::Get().RequestDestroyWindow(Window);
	EXPECT_FALSE(UUITestFunctionsLibrary::FindTextsInViewport(false, Texts, Paths));
	EXPECT_EQ(Texts.size(), 6u);
}
