// The marshalled rich text block: the engine's marshaller without a provider, and the high-contrast backing's boxes
// as they land in the element list.

#include "Widgets/MarshalledRichTextBox.h"

#include "Modules/ModuleManager.h"
#include "SlateCore/Fonts/FontMeasure.h"
#include "SlateRenderer.h"
#include "UMG/WidgetFixture.h"
#include "UIReferenceImages.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <memory>

namespace
{
	// One paint's result, its elements split by kind with the paint order kept. A text element
	// finds its line through the list, so Line() needs the list of the same paint, which is why
	// List is kept here.
	struct FPainted
	{
		std::vector<FSlateDrawElement> Boxes;
		std::vector<FSlateDrawElement> Texts;
		std::vector<FSlateDrawElement> All;
		FSlateWindowElementList List;
		const FSlateWindowElementList::FTextLine& Line(const FSlateDrawElement& Text) const { return List.GetText(Text); }
	};

	FPainted Paint(UWidget& Widget, float Scale)
	{
		const std::shared_ptr<SWidget> Slate = Widget.TakeWidget();
		// Layout comes first: painting places the runs from sizes worked out at this scale.
		Slate->SlatePrepass(Scale);
		const FVector2D Pixels(600, 300);
		FSlateWindowElementList List(Pixels);
		Slate->Paint(FPaintArgs(nullptr, FVector2D(), 0.0, 0.0f), FGeometry::MakeRoot(Pixels, Scale), List, 0,
		             FWidgetStyle(), true);
		FPainted Out;
		Out.All = List.GetElements();
		Out.List = List;
		// Whatever is not a box lands in Texts, so the counts hold for widgets that draw only
		// boxes and text.
		for (const FSlateDrawElement& Element : Out.All)
		{
			(Element.ElementType == ESlateDrawElementType::Box ? Out.Boxes : Out.Texts).push_back(Element);
		}
		return Out;
	}

	// What a renderer sees of an element.
	std::string Describe(const FPainted& Painted, const FSlateDrawElement& E)
	{
		// Two paints that give equal strings agree in element kind, layer, place, size, tint and
		// text. The font is not in the string; tests read it through Line().
		const FPaintGeometry& G = E.Geometry;
		return std::to_string(int(E.ElementType)) + " " + std::to_string(E.Layer) + " " +
		       std::to_string(G.RenderTransform.Translation.X) + "," + std::to_string(G.RenderTransform.Translation.Y) +
		       " " + std::to_string(G.LocalSize.X) + "x" + std::to_string(G.LocalSize.Y) + " " +
		       E.Tint.ToHex().ToStdString() + " " +
		       (E.ElementType == ESlateDrawElementType::Text ? Painted.Line(E).Text.ToStdString() : std::string());
	}

	std::vector<std::string> Describe(const FPainted& Painted)
	{
		std::vector<std::string> Out;
		for (const FSlateDrawElement& E : Painted.All)
		{
			Out.push_back(Describe(Painted, E));
		}
		return Out;
	}

	// Sets <big> content in a large font.
	class UBigDecorator : public URichTextBlockDecorator
	{
	public:
		// Claims the tag "big" and ignores the parsed attributes. Size 40 differs from the Default
		// style's 18, so a test can tell from the font which style a run got.
		std::shared_ptr<ITextDecorator> CreateDecorator(URichTextBlock&) override
		{
			return std::make_shared<FTagTextDecorator>("big", [](const FTextRunParseResults&, const FString&)
			                                           { return FTextBlockStyle().SetFont(FSlateFontInfo(FSlateFontInfo::GetDefaultFontFile(), 40)); });
		}
	};

	class MarshalledRichTextBox : public ::testing::Test
	{
	protected:
		void SetUp() override { Outer.InitializeObject(nullptr, FName("Test")); }

		// T is the plain or the marshalled block. Both get the same text, styles and decorator, so
		// a difference in their painting comes from the block itself.
		template <typename T>
		T* MakeBlock(const char* Markup)
		{
			T* Block = NewObject<T>(&Outer);
			Block->Text = FText::FromString(Markup);
			FTextBlockStyle Bold;
			Bold.Font.FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
			Bold.ColorAndOpacity = FLinearColor(1, 0, 0, 1);
			// The key is the tag name: this style applies to text inside <b>.
			Block->TextStyleSet[FName("b")] = Bold;
			FTextBlockStyle Default;
			Default.Font.Size = 18;
			Block->TextStyleSet[FName("Default")] = Default;
			Block->DecoratorClasses.push_back(NewObject<UBigDecorator>(&Outer));
			return Block;
		}

		// The backing is half-transparent black and the shadow opaque blue, so the tint tells the
		// boxes apart. Padding and shadow offset keep their defaults; a test that depends on them
		// sets its own.
		UHighContrastBackingMarshallerProvider* MakeProvider()
		{
			auto* Provider = NewObject<UHighContrastBackingMarshallerProvider>(&Outer);
			Provider->Settings.Brush.DrawAs = ESlateBrushDrawType::Box;
			Provider->Settings.Brush.TintColor = FLinearColor(0, 0, 0, 0.5f);
			Provider->Settings.ShadowColorAndOpacity = FLinearColor(0, 0, 1, 1);
			return Provider;
		}

		// The outer of the objects these tests create. SetUp initializes it before a test body
		// makes the first one.
		UWidgetTree Outer;
	};
} // namespace

TEST_F(MarshalledRichTextBox, WithoutABackingItPaintsAsThePlainBlock)
{
	const char* Markup = "Plain <b>bold</> &amp; <big>more</>\n<x>unknown tag</> shows its content";
	const FPainted PlainPainted = Paint(*MakeBlock<URichTextBlock>(Markup), 1.5f);
	const std::vector<std::string> Plain = Describe(PlainPainted);
	// The runs are "Plain ", "bold", " & " and "more", then "unknown tag" and " shows its
	// content". That makes index 1 the bold run, 3 the decorated one and 4 the unknown tag.
	ASSERT_EQ(Plain.size(), 6u); // four runs on the first line, two on the second
	// The leading space is the separator Describe puts before the text, so this matches a run that
	// starts with "bold".
	EXPECT_NE(Plain[1].find(" bold"), std::string::npos);
	EXPECT_EQ(PlainPainted.Line(PlainPainted.Texts[3]).Font.Size, 40); // the decorator's run
	EXPECT_EQ(PlainPainted.Line(PlainPainted.Texts[4]).Font.Size, 18); // an unknown tag: the default style

	auto* NoProvider = MakeBlock<UMarshalledRichTextBlock>(Markup);
	auto* WithDefault = MakeBlock<UMarshalledRichTextBlock>(Markup);
	WithDefault->MarshallerProvider = NewObject<UDefaultRichTextBlockMarshaller>(&Outer);
	// The whole list is compared, so even one added box would fail here.
	EXPECT_EQ(Describe(Paint(*NoProvider, 1.5f)), Plain);
	EXPECT_EQ(Describe(Paint(*WithDefault, 1.5f)), Plain);
}

TEST_F(MarshalledRichTextBox, BackingBoxesFollowTheSettings)
{
	const float S = 2.0f;
	struct FCase
	{
		const char* Name;
		FVector2D ShadowOffset;
		float ShadowAlpha;
		float HeightAdjustment;
		size_t Boxes;
		float MainShiftX;   // local units, against the unshifted box
		float ShadowShiftX; // of the shadow box, when drawn
	};
	// The first row must stay the unshifted one, since the loop takes its reference position from
	// it. With offset 3 the backing stays and the shadow lies 3 to the right; with -2 the shadow
	// keeps the unshifted place and the backing moves 2 to the right, so the shadow still lies 2
	// to its left.
	const FCase Cases[] = {
	    {"no offset", {0, 0}, 1, 0, 1, 0, 0},
	    {"transparent shadow", {2, 2}, 0, 0, 1, 0, 0},
	    {"shadow to the right", {3, 0}, 1, 0, 2, 0, 3},
	    {"shadow to the left moves the box", {-2, 0}, 1, 0, 2, 2, 0},
	    {"thin line", {0, 0}, 1, -1000, 1, 0, 0},
	};
	// Taken from a throwaway block, so the expected height uses the very font the tested blocks
	// use for untagged text.
	const FSlateFontInfo Font = MakeBlock<URichTextBlock>("")->TextStyleSet[FName("Default")].Font;
	// Measured at scale S, so the height is in pixels and is divided by S before it is compared
	// with a local size.
	const float MaxH = FSlateFontMeasure::Get().GetMaxCharacterHeight(Font, S);
	float UnshiftedX = 0.0f;
	for (const FCase& C : Cases)
	{
		SCOPED_TRACE(C.Name);
		auto* Block = MakeBlock<UMarshalledRichTextBlock>("A line of text");
		UHighContrastBackingMarshallerProvider* Provider = MakeProvider();
		Provider->Settings.ShadowOffset = C.ShadowOffset;
		Provider->Settings.ShadowColorAndOpacity.A = C.ShadowAlpha;
		Provider->Settings.HeightAdjustment = C.HeightAdjustment;
		// Left, top, right, bottom. Top and bottom add 1 + 1 = 2 pixels to the height, which is
		// the 2 in the expected heights below.
		Provider->Settings.Padding = FMargin(4, 1, 4, 1);
		Block->MarshallerProvider = Provider;
		const FPainted Painted = Paint(*Block, S);
		ASSERT_EQ(Painted.Boxes.size(), C.Boxes);
		// The shadow is painted before the backing, so the backing is the last box whether there
		// is one or two.
		const FSlateDrawElement& Main = Painted.Boxes.back();
		if (&C == &Cases[0])
		{
			UnshiftedX = Main.Geometry.RenderTransform.Translation.X / S;
			// Padding grows the box around the glyph height, below the text.
			EXPECT_FLOAT_EQ(Main.Geometry.LocalSize.Y, (MaxH + 2) / S);
			EXPECT_LT(Main.Layer, Painted.Texts.front().Layer);
			EXPECT_EQ(Main.Tint, FLinearColor(0, 0, 0, 0.5f));
		}
		EXPECT_FLOAT_EQ(Main.Geometry.RenderTransform.Translation.X / S, UnshiftedX + C.MainShiftX);
		if (C.Boxes == 2)
		{
			const FSlateDrawElement& Shadow = Painted.Boxes.front();
			EXPECT_FLOAT_EQ(Shadow.Geometry.RenderTransform.Translation.X / S, UnshiftedX + C.ShadowShiftX);
			EXPECT_LT(Shadow.Layer, Main.Layer);
			EXPECT_EQ(Shadow.Tint, FLinearColor(0, 0, 1, 1));
		}
		// An adjustment of -1000 would make the height negative. It is held at 1 pixel, and with 2
		// of padding the box is 3 pixels high, or 1.5 local units at scale 2.
		if (C.HeightAdjustment < 0)
		{
			// At least one unit before the padding.
			EXPECT_FLOAT_EQ(Main.Geometry.LocalSize.Y, (1 + 2) / S);
		}
	}
}

TEST_F(MarshalledRichTextBox, OneBackingPerLineHoweverManyRuns)
{
	// Three runs on the first line, one on the last, an empty line between them.
	auto* Block = MakeBlock<UMarshalledRichTextBlock>("<b>Tall</> pines <b>ahead</>\n\nThe ford");
	Block->MarshallerProvider = MakeProvider();
	// At scale 1 pixels and local units are equal, so the translations and local sizes below can
	// be added without conversion.
	const FPainted Painted = Paint(*Block, 1.0f);
	ASSERT_EQ(Painted.Boxes.size(), 2u); // the empty line has no width, so no backing
	ASSERT_EQ(Painted.Texts.size(), 4u);
	// The first backing spans the whole line: from its first run to the end of its last.
	const FSlateDrawElement& First = Painted.Boxes[0];
	// The texts are "Tall", " pines ", "ahead" and "The ford", so index 2 ends the first line.
	const FSlateDrawElement& LastRun = Painted.Texts[2];
	EXPECT_FLOAT_EQ(First.Geometry.RenderTransform.Translation.X, Painted.Texts[0].Geometry.RenderTransform.Translation.X);
	EXPECT_NEAR(First.Geometry.RenderTransform.Translation.X + First.Geometry.LocalSize.X,
	            LastRun.Geometry.RenderTransform.Translation.X + LastRun.Geometry.LocalSize.X, 0.01);
	EXPECT_GT(Painted.Boxes[1].Geometry.RenderTransform.Translation.Y, First.Geometry.RenderTransform.Translation.Y);
}

TEST_F(MarshalledRichTextBox, TheMarshallerReadsItsProviderWhileItLives)
{
	UHighContrastBackingMarshallerProvider* Provider = MakeProvider();
	Provider->Settings.HeightAdjustment = 3;
	const std::shared_ptr<FRichTextLayoutMarshaller> Made =
	    Provider->CreateMarshaller(nullptr, nullptr, {}, nullptr);
	// The provider returns the base type; the cast also checks that it made the high-contrast
	// kind.
	auto* Marshaller = dynamic_cast<FHighContrastBackingMarshaller*>(Made.get());
	ASSERT_NE(Marshaller, nullptr);
	FHighContrastBackingSettings Read;
	ASSERT_TRUE(Marshaller->GetSettings(Read));
	EXPECT_EQ(Read.HeightAdjustment, 3);
	// Changed after the marshaller was made: a copy taken at creation would still read 3.
	Provider->Settings.HeightAdjustment = 5;
	ASSERT_TRUE(Marshaller->GetSettings(Read));
	EXPECT_EQ(Read.HeightAdjustment, 5);
	// With the provider gone, the marshaller answers with the settings it read last, 5, rather
	// than failing.
	ASSERT_TRUE(DestroyObject(Provider));
	ASSERT_TRUE(Marshaller->GetSettings(Read));
	EXPECT_EQ(Read.HeightAdjustment, 5);

	// A marshaller no provider bound adds no backing.
	FHighContrastBackingMarshaller Unbound(nullptr, nullptr, {}, nullptr);
	EXPECT_FALSE(Unbound.GetSettings(Read));
	FTextLayout Layout;
	Unbound.SetText("Some text", Layout);
	// Backings are stored as line highlights in the layout, so a line model without highlights
	// means none was added.
	ASSERT_EQ(Layout.GetLineModels().size(), 1u);
	EXPECT_TRUE(Layout.GetLineModels()[0].LineHighlights.empty());
}

TEST_F(MarshalledRichTextBox, ConstructRunsOnEachRebuild)
{
	// Counts the calls to Construct. The second TakeWidget reuses the built widget; only after the
	// Slate resources are released does the next call build, and construct, again.
	struct UCounting : UMarshalledRichTextBlock
	{
		int32 Constructed = 0;
		void Construct() override { ++Constructed; }
	};
	auto* Block = MakeBlock<UCounting>("Hello");
	Block->TakeWidget();
	Block->TakeWidget();
	EXPECT_EQ(Block->Constructed, 1);
	Block->ReleaseSlateResources(true);
	Block->TakeWidget();
	EXPECT_EQ(Block->Constructed, 2);
}

// The module's widget kinds register with it; at global scope, where its link symbol is.
static void LinkSimulationModule()
{
	LINK_STATIC_MODULE(HWGSimulation);
}

TEST(MarshalledRichTextBoxSample, MatchesItsReferenceImage)
{
	// This has to precede the load, because the fixture uses widget kinds the module registers.
	LinkSimulationModule();
	const std::filesystem::path Root(TREKWOOD_SOURCE_DIR);
	FWidgetFixture Fixture;
	FString Error;
	ASSERT_TRUE(LoadWidgetFixture(FString((Root / "Content/UI/RichTextBacking.json").string()), Fixture, Error))
	    << *Error;
	const FSlateWindowElementList Elements = PaintWidgetFixture(Fixture, Fixture.WindowSize);
	// Three lines, each with one backing and its shadow below its text: six runs on the first line, one on each other.
	size_t Boxes = 0;
	size_t Texts = 0;
	for (const FSlateDrawElement& Element : Elements.GetElements())
	{
		(Element.ElementType == ESlateDrawElementType::Box ? Boxes : Texts) += 1;
	}
	// The counts are checked before the image, so a missing or extra element shows up as a number
	// and not only as differing pixels.
	EXPECT_EQ(Boxes, 2u + 3u * 2u); // the window's background and the ground, then the backings
	EXPECT_EQ(Texts, 8u);
	FRenderedImage Image;
	ASSERT_TRUE(RenderElements(Elements, Fixture.WindowSize, Image, Error)) << *Error;
	UIReferenceImages::ExpectMatchesReference(
	    Image, Root / "Plugins/Game/Simulation/Source/HWGSimulation/Tests/Widgets/Reference/RichTextBacking.png");
}
