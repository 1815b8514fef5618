// Texts on screen: the font measure, the text widgets, the default markup parser and writer, the text layout with
// its line highlights, decorators, and texts read from widget fixtures.

#include "EngineTestSupport.h"
#include "SlateCore/Fonts/FontMeasure.h"
#include "SlateRenderer.h"
#include "UMG/RichTextBlock.h"
#include "UMG/TextWidgets.h"
#include "UMG/WidgetFixture.h"

#include <gtest/gtest.h>

namespace
{
	// Turns a parse into one comparable string: each line's range in brackets, then its runs as
	// name(original range, c with the content range, attribute=value range). Lines are joined by a
	// bar. An element b around Hi gives b(0-8 c3-5): eight characters with its tags, of which 3
	// and 4 are the content.
	std::string DescribeParse(const FString& Input, FString* OutProcessed = nullptr)
	{
		TArray<FTextLineParseResults> Lines;
		FString Processed;
		FDefaultRichTextMarkupParser::GetStaticInstance()->Process(Lines, Input, Processed);
		if (OutProcessed)
		{
			*OutProcessed = Processed;
		}
		auto R = [](const FTextRange& Range)
		{ return std::to_string(Range.BeginIndex) + "-" + std::to_string(Range.EndIndex); };
		std::string Out;
		for (const FTextLineParseResults& Line : Lines)
		{
			Out += (Out.empty() ? "[" : " | [") + R(Line.Range) + "]";
			for (const FTextRunParseResults& Run : Line.Runs)
			{
				Out += " " + Run.Name.ToStdString() + "(" + R(Run.OriginalRange);
				// Plain text shows itself whole.
				if (!Run.Name.IsEmpty() || !(Run.ContentRange == Run.OriginalRange))
				{
					// Printed for a named run even when its content is empty, so a self-closed
					// element still shows where its content would be.
					Out += " c" + R(Run.ContentRange);
				}
				for (const auto& [Name, Value] : Run.MetaData)
				{
					// Attributes come in the container's own order; the img case counts on src
					// before w.
					Out += " " + Name.ToStdString() + "=" + R(Value);
				}
				Out += ")";
			}
		}
		return Out;
	}

	// Measures the widget, then paints it from layer 0 on a 400 by 200 surface. A text bound to a
	// getter is therefore read in both passes.
	FSlateWindowElementList PaintWidget(SWidget& Widget, float Scale = 1.0f)
	{
		Widget.SlatePrepass(Scale);
		const FVector2D Pixels(400, 200);
		FSlateWindowElementList List(Pixels);
		Widget.Paint(FPaintArgs(nullptr, FVector2D(), 0.0, 0.0f), FGeometry::MakeRoot(Pixels, Scale), List, 0,
		             FWidgetStyle(), true);
		return List;
	}

	// Keeps the paint order and passes over elements that are not text. The string is held by the
	// list, not the element, so it is fetched through the list.
	std::vector<std::string> TextsOf(const FSlateWindowElementList& List)
	{
		std::vector<std::string> Out;
		for (const FSlateDrawElement& Element : List.GetElements())
		{
			if (Element.ElementType == ESlateDrawElementType::Text)
			{
				Out.push_back(List.GetText(Element).Text.ToStdString());
			}
		}
		return Out;
	}
} // namespace

TEST(RichTextMarkup, TheParserFindsRunsAndReplacesEscapes)
{
	// Processed is the input with its escapes replaced, and Runs is the form that DescribeParse
	// gives.
	struct FCase
	{
		const char* Input;
		const char* Processed;
		const char* Runs;
	};
	// Ranges count characters of the processed text, not of the input: the escaped line shrinks to
	// 9 characters, so its range is 0-9. The Japanese case is also 9 long, since each character
	// counts once whatever its size in UTF-8. Line breaks belong to no line: after l1 with CR LF
	// the next line starts at 4, and a lone CR at the end leaves an empty line at 13.
	const FCase Cases[] = {
	    {"Hello", "Hello", "[0-5] (0-5)"},
	    {"", "", "[0-0]"},
	    {"<b>Hi</> there", "<b>Hi</> there", "[0-14] b(0-8 c3-5) (8-14)"},
	    {"<img src=\"a.png\" w=\"2\"/>x", "<img src=\"a.png\" w=\"2\"/>x", "[0-25] img(0-24 c24-24 src=10-15 w=20-21) (24-25)"},
	    {"a &lt;b&gt; &amp; &quot;", "a <b> & \"", "[0-9] (0-9)"},
	    {"<b t=\"&lt;\">x&amp;y</>", "<b t=\"<\">x&y</>", "[0-15] b(0-15 c9-12 t=6-7)"},
	    // An element ends at the first closing tag and never spans lines.
	    {"<b><i>x</></>", "<b><i>x</></>", "[0-13] b(0-10 c3-7) (10-13)"},
	    {"<b>one\ntwo</>", "<b>one\ntwo</>", "[0-6] (0-6) | [7-13] (7-13)"},
	    {"l1\r\n<i>l2</>\r", "l1\r\n<i>l2</>\r", "[0-2] (0-2) | [4-12] i(4-12 c7-9) | [13-13]"},
	    // What starts no complete element is text.
	    {"<> <b <b x>y</> < b>z</> <b>open", "<> <b <b x>y</> < b>z</> <b>open", "[0-32] (0-32)"},
	    {"日本<b>語</>", "日本<b>語</>", "[0-9] (0-2) b(2-9 c5-6)"},
	};
	for (const FCase& C : Cases)
	{
		FString Processed;
		EXPECT_EQ(DescribeParse(C.Input, &Processed), C.Runs) << C.Input;
		EXPECT_EQ(Processed.ToStdString(), C.Processed) << C.Input;
	}
}

TEST(RichTextMarkup, TheWriterEscapesAndReadsBackTheSameRuns)
{
	IRichTextMarkupWriter::FRichTextRun Plain{FRunInfo(), "5 < 6 & \"so\""};
	FRunInfo Bold("b");
	// Quotes inside an attribute value must be escaped too, or the value would end early when read
	// back.
	Bold.MetaData["title"] = "a \"quote\"";
	IRichTextMarkupWriter::FRichTextRun Tagged{Bold, "x > y"};
	// A named run with no content is written as a self-closed element.
	IRichTextMarkupWriter::FRichTextRun Empty{FRunInfo("br"), ""};
	FString Written;
	// Two lines go in, with one line break between them and none after the last.
	FDefaultRichTextMarkupWriter::GetStaticInstance()->Write({{{Plain, Tagged}}, {{Empty}}}, Written);
	EXPECT_EQ(Written.ToStdString(),
	          "5 &lt; 6 &amp; &quot;so&quot;<b title=\"a &quot;quote&quot;\">x &gt; y</>\n<br/>");

	// Through a layout and back: the marshaller keeps each run's name and attributes.
	const auto Marshaller = FRichTextLayoutMarshaller::Create(nullptr, nullptr, {}, nullptr);
	FTextLayout Layout;
	// The marshaller was given null for its parser and writer, and still reads and writes the
	// default markup.
	Marshaller->SetText(Written, Layout);
	ASSERT_EQ(Layout.GetLineModels().size(), 2u);
	// The line model holds what the reader sees, with tags gone and escapes replaced, so writing
	// it back has to escape it again.
	EXPECT_EQ(Layout.GetLineModels()[0].Text->ToStdString(), "5 < 6 & \"so\"x > y");
	FString Again;
	Marshaller->GetText(Again, Layout);
	EXPECT_EQ(Again.ToStdString(), Written.ToStdString());
}

TEST(RichTextMarkup, StylesAndDecoratorsAreChosenByTagName)
{
	FSlateStyleSet Styles(FName("Test"));
	FTextBlockStyle Red;
	Red.ColorAndOpacity = FLinearColor(1, 0, 0, 1);
	Styles.Set(FName("red"), Red);
	FTextBlockStyle Big;
	Big.Font.Size = 40;
	// Big is captured by value, so the decorator carries its own copy of the style.
	auto Decorator = std::make_shared<FTagTextDecorator>(
	    "big", [Big](const FTextRunParseResults&, const FString&) { return Big; });
	const auto Marshaller = FRichTextLayoutMarshaller::Create(nullptr, nullptr, {Decorator}, &Styles);
	FTextLayout Layout;
	// Five runs are expected: plain text, a name in the style set, a name the decorator takes, an
	// unknown name and an element with no content.
	Marshaller->SetText("a<red>b</><BIG>c</><other>d</><big/>", Layout);
	const auto& Runs = Layout.GetLineModels()[0].Runs;
	ASSERT_EQ(Runs.size(), 5u);
	// The cast is unchecked, so it holds only while the run at Index really is an FSlateTextRun. A
	// decorator that makes another kind of run would need a different check here.
	auto StyleOf = [&](size_t Index) { return static_cast<const FSlateTextRun&>(*Runs[Index]).GetStyle(); };
	EXPECT_EQ(StyleOf(0), FTextBlockStyle());
	EXPECT_EQ(StyleOf(1), Red);
	EXPECT_EQ(StyleOf(2), Big);            // the decorator ignores letter case
	EXPECT_EQ(StyleOf(3), FTextBlockStyle()); // no style of that name: the default, tags hidden
	EXPECT_EQ(Layout.GetLineModels()[0].Text->ToStdString(), "abcd");
	// The empty element adds no character to abcd but keeps a run of its own, which is why four
	// letters give five runs.
	EXPECT_TRUE(Runs[4]->GetTextRange().IsEmpty());
}

TEST(TextLayout, HighlightsAreClippedToTheirLineAndPaintedByZOrder)
{
	// Draws nothing and logs how it was called: its line, its layer, whether it got a width, and
	// how many elements were painted before it. The last number shows whether it ran before or
	// after the line's text.
	struct FRecorder : ISlateLineHighlighter
	{
		explicit FRecorder(std::vector<std::string>& InLog, std::string InName)
		    : Log(InLog)
		    , Name(std::move(InName))
		{
		}
		int32 OnPaint(const FPaintArgs&, const FTextLayoutLineView& Line, float OffsetX, float Width,
		              const FTextBlockStyle&, const FGeometry&, FSlateWindowElementList& Out, int32 LayerId,
		              const FWidgetStyle&, bool) const override
		{
			Log.push_back(Name + " line " + std::to_string(Line.ModelIndex) + " layer " + std::to_string(LayerId) +
			              (Width > 0 && OffsetX >= 0 ? " wide" : " empty") + " after " +
			              std::to_string(Out.GetElements().size()));
			// The next free layer, so whatever is painted afterwards can go above this highlight.
			return LayerId + 1;
		}
		// Held by reference, so the log must outlive the layout that owns the recorders; it is
		// declared before it for that reason.
		std::vector<std::string>& Log;
		std::string Name;
	};
	std::vector<std::string> Log;
	const auto Marshaller = FRichTextLayoutMarshaller::Create(nullptr, nullptr, {}, nullptr);
	FTextLayout Layout;
	Marshaller->SetText("first\nsecond", Layout);
	// The values are line index, range, z-order and highlighter. The line second has 6 characters,
	// so 3-100 is cut to 3-6 and -4-100 to 0-6.
	EXPECT_TRUE(Layout.AddLineHighlight({1, FTextRange(3, 100), 5, std::make_shared<FRecorder>(Log, "over")}));
	EXPECT_TRUE(Layout.AddLineHighlight({1, FTextRange(-4, 100), -100, std::make_shared<FRecorder>(Log, "below")}));
	// The range starts beyond the 5 characters of first, so it becomes empty at 9-9 and is still
	// accepted.
	EXPECT_TRUE(Layout.AddLineHighlight({0, FTextRange(9, 20), -1, std::make_shared<FRecorder>(Log, "past")}));
	EXPECT_FALSE(Layout.AddLineHighlight({2, FTextRange(0, 1), 0, std::make_shared<FRecorder>(Log, "none")}));
	// Before painting, the highlights stand in the order they were added, so index 0 is the one
	// with z-order 5.
	EXPECT_EQ(Layout.GetLineModels()[1].LineHighlights[0].Range, FTextRange(3, 6));
	EXPECT_EQ(Layout.GetLineModels()[1].LineHighlights[1].Range, FTextRange(0, 6));
	EXPECT_EQ(Layout.GetLineModels()[0].LineHighlights[0].Range, FTextRange(9, 9));

	FSlateWindowElementList List(FVector2D(100, 100));
	Layout.Paint(FPaintArgs(nullptr, FVector2D(), 0, 0), FGeometry::MakeRoot(FVector2D(100, 100)), List, 10,
	             FWidgetStyle(), true);
	EXPECT_EQ(Log, (std::vector<std::string>{"past line 0 layer 10 empty after 0", "below line 1 layer 10 wide after 1",
	                                         "over line 1 layer 13 wide after 2"}));
	EXPECT_EQ(TextsOf(List), (std::vector<std::string>{"first", "second"}));
}

TEST(FontMeasure, WidthsAddUpAndScale)
{
	const FSlateFontMeasure& Measure = FSlateFontMeasure::Get();
	const FSlateFontInfo Font;
	const float A = Measure.Measure("Trail", Font).X;
	const float B = Measure.Measure(" ahead", Font).X;
	EXPECT_GT(A, 0.0f);
	// The split falls at the space, where the two widths are expected to add up; the tolerance
	// only absorbs float rounding.
	EXPECT_NEAR(Measure.Measure("Trail ahead", Font).X, A + B, 1e-3);
	EXPECT_NEAR(Measure.Measure("Trail", Font, 2.0f).X, 2 * A, 1e-3);
	EXPECT_EQ(Measure.Measure("", Font).X, 0.0f);
	// DejaVu Sans: ascender 1901 and descender -483 of 2048 units; 24 points are 32 pixels.
	EXPECT_EQ(Measure.GetMaxCharacterHeight(Font), 38);
	// 483 * 32 / 2048 is 7.55 pixels below the line, which becomes -8.
	EXPECT_EQ(Measure.GetBaseline(Font), -8);
	// Rounded up once, after scaling: 2384 * 32 / 2048 is 37.25 and gives 38, while twice that is
	// 74.5 and gives 75, not 76.
	EXPECT_EQ(Measure.GetMaxCharacterHeight(Font, 2.0f), 75);
	FString Error;
	EXPECT_FALSE(Measure.CanLoad(FSlateFontInfo("/nonexistent/font.ttf", 12), Error));
	EXPECT_NE(Error.ToStdString().find("/nonexistent/font.ttf"), std::string::npos);
	// Measuring with an unreadable font gives a zero size; the reason is available from CanLoad.
	EXPECT_EQ(Measure.Measure("x", FSlateFontInfo("/nonexistent/font.ttf", 12)), FVector2D());
}

TEST(TextWidgets, TextsShowTheirValueOrGetterAndHints)
{
	auto Block = SNew<STextBlock>();
	int32 Calls = 0;
	Block->SetText(TAttribute<FText>::Create([&Calls] { return FText::FromString("call " + FString::FromInt(++Calls)); }));
	EXPECT_EQ(TextsOf(PaintWidget(*Block)), (std::vector<std::string>{"call 2"})); // measured, then painted
	// A plain text replaces the getter set before it.
	Block->SetText(FText::FromString("two\nlines"));
	EXPECT_EQ(TextsOf(PaintWidget(*Block)), (std::vector<std::string>{"two", "lines"}));
	const float LineHeight = FSlateFontMeasure::Get().GetMaxCharacterHeight(FSlateFontInfo());
	EXPECT_EQ(Block->GetDesiredSize().Y, 2 * LineHeight);

	struct FCase
	{
		// Alpha is the expected tint of the last painted element, which tells a faded hint from
		// typed text.
		std::shared_ptr<SEditableTextBase> Widget;
		const char* Text;
		std::vector<std::string> Shown;
		float Alpha;
	};
	// The hint appears only when the text is empty, at half strength. The single-line widget shows
	// a line break as a space, and the multi-line one paints two texts.
	const FCase Cases[] = {
	    {SNew<SEditableText>(), "typed", {"typed"}, 1.0f},
	    {SNew<SEditableText>(), "", {"Your name"}, 0.5f},
	    {SNew<SEditableText>(), "one\ntwo", {"one two"}, 1.0f},
	    {SNew<SMultiLineEditableText>(), "one\ntwo", {"one", "two"}, 1.0f},
	};
	for (const FCase& C : Cases)
	{
		C.Widget->SetText(FText::FromString(C.Text));
		C.Widget->SetHintText(FText::FromString("Your name"));
		const FSlateWindowElementList List = PaintWidget(*C.Widget);
		EXPECT_EQ(TextsOf(List), C.Shown) << C.Text;
		// Reads the last element, so it needs a list that is not empty and whose text is painted
		// last.
		EXPECT_FLOAT_EQ(List.GetElements().back().Tint.A, C.Alpha) << C.Text;
	}
}

TEST(TextWidgets, FixturesGiveTextsOfEveryKind)
{
	FTempDir Temp;
	// One widget for each way to give a text: a plain string, a format with arguments, a
	// string-table key and rich markup with its own style set.
	WriteTextFile(Temp / "Texts.json", R"({"Window": {"Size": [200, 100]},
	    "Root": {"Class": "CanvasPanel", "Children": [
	      {"Class": "TextBlock", "Name": "Plain", "Properties": {"Text": "Hello", "Font": {"Size": 12},
	        "ColorAndOpacity": "#FF0000", "ShadowOffset": [1, 1]}},
	      {"Class": "TextBlock", "Name": "Counted", "Properties": {"Text": {"Format": "{0} of {1}",
	        "Arguments": ["Day", {"Number": 3}]}}},
	      {"Class": "EditableText", "Name": "Entry", "Properties": {"HintText": {"Table": "Nowhere", "Key": "Hint"}}},
	      {"Class": "RichTextBlock", "Name": "Rich", "Properties": {"Text": "<b>x</>",
	        "TextStyleSet": {"b": {"Font": {"Size": 30}, "ColorAndOpacity": "Foreground"}}}}]}})");
	FWidgetFixture Fixture;
	FString Error;
	ASSERT_TRUE(LoadWidgetFixture(Temp / "Texts.json", Fixture, Error)) << *Error;
	auto* Plain = dynamic_cast<UTextBlock*>(FindFixtureWidget(Fixture, FName("Plain")));
	ASSERT_NE(Plain, nullptr);
	EXPECT_EQ(Plain->Font.Size, 12);
	EXPECT_EQ(Plain->MakeTextStyle().ColorAndOpacity, FSlateColor(FLinearColor(1, 0, 0, 1)));
	auto* Counted = dynamic_cast<UTextBlock*>(FindFixtureWidget(Fixture, FName("Counted")));
	EXPECT_EQ(Counted->Text.ToString().ToStdString(), "Day of 3");
	TArray<FHistoricTextFormatData> History;
	// The text keeps its format and arguments rather than only the finished string.
	EXPECT_TRUE(Counted->Text.GetHistoricFormatData(History));
	// The reference to the table is kept even though its entry cannot be found; painting then
	// shows the marker for a missing entry.
	EXPECT_TRUE(dynamic_cast<UEditableText*>(FindFixtureWidget(Fixture, FName("Entry")))->HintText.IsFromStringTable());
	auto* Rich = dynamic_cast<URichTextBlock*>(FindFixtureWidget(Fixture, FName("Rich")));
	EXPECT_EQ(Rich->TextStyleSet[FName("b")].Font.Size, 30);

	// The painted texts reach the renderer, which draws them in their font.
	const FSlateWindowElementList List = PaintWidgetFixture(Fixture, Fixture.WindowSize);
	// Hello appears twice because its shadow is a text element of its own. The rest follow in the
	// order of the children, with Entry showing its hint since it has no text.
	EXPECT_EQ(TextsOf(List), (std::vector<std::string>{"Hello", "Hello", "Day of 3", "<MISSING STRING TABLE ENTRY>", "x"}));
	FRenderedImage Image;
	ASSERT_TRUE(RenderElements(List, Fixture.WindowSize, Image, Error)) << *Error;

	// Properties is the JSON put into the fixture, and Problem a part of the expected message,
	// starting with the path to the value at fault.
	struct FBad
	{
		const char* Properties;
		const char* Problem;
	};
	const FBad Bad[] = {
	    {R"({"Text": {"Table": "T"}})", "$.Root.Properties.Text: a string-table text needs both"},
	    {R"({"Text": {"Number": 1, "Format": "x"}})", "$.Root.Properties.Text: a text is a string"},
	    {R"({"Font": {"Size": 0}})", "$.Root.Properties.Font.Size: a font size is 1 to 1000"},
	    {R"({"Font": {"File": "/etc/passwd"}})", "$.Root.Properties.Font.File: a font file is a path relative"},
	    {R"({"ColorAndOpacity": "blue"})", "$.Root.Properties.ColorAndOpacity: expected a colour"},
	};
	for (const FBad& B : Bad)
	{
		// The string stops after the Properties key, so the two braces added at the end close Root
		// and the document.
		WriteTextFile(Temp / "Bad.json", std::string(R"({"Window": {"Size": [10, 10]}, "Root": {"Class": "TextBlock", "Properties": )") +
		                                     B.Properties + "}}");
		FWidgetFixture Refused;
		EXPECT_FALSE(LoadWidgetFixture(Temp / "Bad.json", Refused, Error));
		EXPECT_NE(Error.ToStdString().find(B.Problem), std::string::npos) << *Error;
	}

	// A font that cannot be read fails the drawing with its name.
	FSlateWindowElementList Missing(FVector2D(10, 10));
	// The element is put in the list directly, with no fixture to load, so the bad path is first
	// met when drawing.
	FSlateDrawElement::MakeText(Missing, 0, FPaintGeometry(), "x", FSlateFontInfo("/nonexistent.ttf", 10));
	EXPECT_FALSE(RenderElements(Missing, FIntPoint(10, 10), Image, Error));
	EXPECT_NE(Error.ToStdString().find("/nonexistent.ttf"), std::string::npos);
}
