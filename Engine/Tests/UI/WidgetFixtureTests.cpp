// Widget fixtures: what a good one builds, and the one message a bad one gives.

#include "EngineTestSupport.h"
#include "UMG/Components.h"
#include "UMG/Texture2D.h"
#include "UMG/WidgetFixture.h"

#include <gtest/gtest.h>

namespace
{
	// Joins a window part and a root part into the JSON text that the loader tests read. The parts
	// are pasted in as they come, without any check, so a case can put its mistake in either one
	// and keep the other valid. A good text is then followed into the widgets it builds, and each
	// bad one into its error message; the texture tests below work on image files and in-memory
	// textures instead.
	std::string Fixture(const std::string& Root, const std::string& Window = R"({"Size": [160, 60]})")
	{
		return R"({"Window": )" + Window + R"(, "Root": )" + Root + "}";
	}

	// A valid root for the cases whose mistake is in the window, so that nothing else can be
	// reported.
	const char* const Box = R"({"Class": "Image", "Properties": {"Brush": {"ImageSize": [40, 20], "TintColor": "#FF0000"}}})";

	TEST(WidgetFixture, BuildsTheTreeWithItsPropertiesAndSlots)
	{
		FWidgetFixture Built;
		FString Error;
		const std::string Text = Fixture(R"({"Class": "CanvasPanel", "Children": [
			{"Class": "Image", "Name": "Flag", "Slot": {"Position": [5, 6], "Size": [7, 8], "Alignment": [0.5, 1],
			 "Anchors": {"Minimum": [0, 0], "Maximum": [1, 0]}, "ZOrder": 2},
			 "Properties": {"Brush": {"ImageSize": [40, 20], "TintColor": "#FF000080"}, "RenderOpacity": 0.5,
			                "Visibility": "HitTestInvisible", "ColorAndOpacity": "#00FF00"}}]})",
		                                 R"({"Size": [160, 60], "Background": "#102030"})");
		ASSERT_TRUE(LoadWidgetFixtureFromString(Text, "mem/Good.json", Built, Error)) << *Error;
		EXPECT_EQ(Built.WindowSize, FIntPoint(160, 60));
		// Six digits leave the alpha at FF; eight digits set it, as the brush tint below shows
		// with 80.
		EXPECT_EQ(Built.Background.ToHex(), FString("#102030FF"));
		auto* Canvas = dynamic_cast<UCanvasPanel*>(Built.Root);
		ASSERT_NE(Canvas, nullptr);
		ASSERT_EQ(Canvas->GetChildrenCount(), 1);
		auto* Image = dynamic_cast<UImage*>(Canvas->GetChildAt(0));
		ASSERT_NE(Image, nullptr);
		EXPECT_EQ(Image->GetName(), FString("Flag"));
		EXPECT_EQ(Image->Brush.ImageSize, FVector2D(40, 20));
		EXPECT_EQ(Image->Brush.TintColor.GetSpecifiedColor().ToHex(), FString("#FF000080"));
		// The widget's own colour is kept apart from the brush's tint, so setting both must not
		// let one overwrite the other.
		EXPECT_EQ(Image->ColorAndOpacity.ToHex(), FString("#00FF00FF"));
		EXPECT_FLOAT_EQ(Image->RenderOpacity, 0.5f);
		EXPECT_EQ(Image->Visibility, EVisibility::HitTestInvisible);
		// The slot's class comes from the parent: a child of a canvas panel gets a canvas slot.
		auto* Slot = dynamic_cast<UCanvasPanelSlot*>(Image->Slot);
		ASSERT_NE(Slot, nullptr);
		// Position and Size share one margin: left 5, top 6, then width 7 and height 8.
		EXPECT_EQ(Slot->LayoutData.Offsets, FMargin(5, 6, 7, 8));
		EXPECT_EQ(Slot->LayoutData.Alignment, FVector2D(0.5f, 1));
		// The two JSON points become minimum x, minimum y, maximum x, maximum y.
		EXPECT_EQ(Slot->LayoutData.Anchors, FAnchors(0, 0, 1, 0));
		EXPECT_EQ(Slot->ZOrder, 2);
	}

	TEST(WidgetFixture, ABadFixtureNamesTheFileThePathAndTheProblem)
	{
		// Message is only the beginning of the expected error, so a case can leave open what
		// follows, such as the JSON parser's own wording or the full list of enum names.
		struct FCase
		{
			const char* Name;
			std::string Text;
			const char* Message;
		};
		// Left open on purpose: a case adds one child and closes the list and the object with
		// "]}".
		const std::string Canvas = R"({"Class": "CanvasPanel", "Children": [)";
		// Every message starts with the file name and then a path, where $ is the whole document,
		// .Name a member and [0] a list index. The path leads to the exact value at fault, or to
		// the enclosing object when something is absent. Text that does not parse has no path and
		// gives an offset instead: the first case breaks off after 11 characters, so the offset is
		// 11.
		const FCase Cases[] = {
		    {"not JSON", "{\"Window\": ", "Bad.json: offset 11: "},
		    {"no window", R"({"Root": {"Class": "Image"}})", "Bad.json: $: a fixture needs a \"Window\""},
		    {"no root", R"({"Window": {"Size": [1, 1]}})", "Bad.json: $: a fixture needs a \"Root\" widget"},
		    {"unknown top member", R"({"Window": {"Size": [1, 1]}, "Root": {"Class": "Image"}, "Extra": 1})",
		     "Bad.json: $.Extra: unknown member \"Extra\""},
		    {"window of no pixels", Fixture(Box, R"({"Size": [0, 60]})"),
		     "Bad.json: $.Window.Size[0]: a window side is 1 to 16384 pixels"},
		    {"fractional window", Fixture(Box, R"({"Size": [10.5, 60]})"), "Bad.json: $.Window.Size[0]: expected a whole number"},
		    {"bad background", Fixture(Box, R"({"Size": [10, 60], "Background": "white"})"),
		     "Bad.json: $.Window.Background: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"white\""},
		    {"no class", Fixture(R"({"Properties": {}})"), "Bad.json: $.Root: a widget needs a \"Class\""},
		    {"unknown class", Fixture(R"({"Class": "Dragon"})"), "Bad.json: $.Root.Class: unknown widget class \"Dragon\""},
		    {"unknown property", Fixture(Canvas + R"({"Class": "Image", "Properties": {"Bogus": 1}}]})"),
		     "Bad.json: $.Root.Children[0].Properties.Bogus: unknown Image property \"Bogus\""},
		    {"wrong type", Fixture(R"({"Class": "Image", "Properties": {"RenderOpacity": "half"}})"),
		     "Bad.json: $.Root.Properties.RenderOpacity: expected a number, found a string"},
		    {"unknown enum name", Fixture(R"({"Class": "Image", "Properties": {"Visibility": "Invisible"}})"),
		     "Bad.json: $.Root.Properties.Visibility: unknown value \"Invisible\" (one of Visible, Collapsed"},
		    {"unknown slot property", Fixture(Canvas + R"({"Class": "Image", "Slot": {"Padding": 1}}]})"),
		     "Bad.json: $.Root.Children[0].Slot.Padding: unknown slot property \"Padding\""},
		    {"slot on the root", Fixture(R"({"Class": "Image", "Slot": {}})"), "Bad.json: $.Root.Slot: the root widget sits in no slot"},
		    {"children of a leaf", Fixture(R"({"Class": "Image", "Children": []})"), "Bad.json: $.Root.Children: a Image has no children"},
		    {"texture outside the folder", Fixture(R"({"Class": "Image", "Properties": {"Brush": {"Image": "../secret.png"}}})"),
		     "Bad.json: $.Root.Properties.Brush.Image: a texture is a path inside the fixture's folder"},
		    {"missing texture", Fixture(R"({"Class": "Image", "Properties": {"Brush": {"Image": "nowhere.png"}}})"),
		     "Bad.json: $.Root.Properties.Brush.Image: cannot read the texture"},
		    {"number beyond float", Fixture(R"({"Class": "Image", "Properties": {"RenderOpacity": 1e300}})"),
		     "Bad.json: $.Root.Properties.RenderOpacity: the number is out of range"},
		    {"widgets nested too deep",
		     Fixture([] {
			     // The 70 panels are all properly closed, so the text is valid JSON and only its
			     // depth can be refused. The expected message stops at the root, which leaves the
			     // limit itself and the level reported open.
			     std::string Text;
			     for (int Level = 0; Level < 70; ++Level)
			     {
				     Text += R"({"Class": "CanvasPanel", "Children": [)";
			     }
			     for (int Level = 0; Level < 70; ++Level)
			     {
				     Text += "]}";
			     }
			     return Text;
		     }()),
		     "Bad.json: $.Root"},
		    {"repeated member", Fixture(R"({"Class": "Image", "Properties": {"RenderOpacity": 1, "RenderOpacity": 2}})"),
		     "Bad.json: $.Root.Properties: the member \"RenderOpacity\" appears twice"},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			FWidgetFixture Out;
			// A size that no case uses, so that a loader writing to its output before it has
			// failed would be noticed.
			Out.WindowSize = {7, 7};
			FString Error;
			EXPECT_FALSE(LoadWidgetFixtureFromString(Case.Text, "Bad.json", Out, Error));
			// Searching backwards from position 0 can match only at the start, which makes this a
			// prefix test.
			EXPECT_TRUE(Error.ToStdString().rfind(Case.Message, 0) == 0) << *Error;
			// Nothing of the bad fixture is kept.
			EXPECT_EQ(Out.WindowSize, FIntPoint(7, 7));
			EXPECT_EQ(Out.Root, nullptr);
		}
		FWidgetFixture Out;
		FString Error;
		// Reading from disk reports the path exactly as it was given, in the place where the
		// string loader puts the name passed to it.
		EXPECT_FALSE(LoadWidgetFixture("/no/such/folder/Fixture.json", Out, Error));
		EXPECT_EQ(Error, FString("/no/such/folder/Fixture.json: cannot read the file"));
	}

	TEST(Texture2D, ReadsTheSizeFromThePngHeader)
	{
		FTempDir Temp;
		// python's zlib makes a real 3 x 2 PNG; the others are broken on purpose.
		RunPython("import struct, zlib\n"
		          "def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d))\n"
		          "raw = b''.join(b'\\x00' + b'\\xff\\x00\\x00\\xff' * 3 for _ in range(2))\n"
		          "png = b'\\x89PNG\\r\\n\\x1a\\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 3, 2, 8, 6, 0, 0, 0))"
		          " + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b'')\n"
		          "open('" + (Temp / "good.png").ToStdString() + "', 'wb').write(png)\n"
		          "open('" + (Temp / "short.png").ToStdString() + "', 'wb').write(png[:20])\n"
		          "open('" + (Temp / "text.png").ToStdString() + "', 'wb').write(b'not an image at all, really')\n"
		          "open('" + (Temp / "empty.png").ToStdString() + "', 'wb').write(png[:16] + struct.pack('>II', 0, 2) + png[24:])\n");
		UTexture2D Texture;
		FString Error;
		// The same texture is used for the bad files afterwards, so this load also provides the
		// size that they must leave alone.
		ASSERT_TRUE(Texture.LoadFromFile(Temp / "good.png", Error)) << *Error;
		EXPECT_EQ(Texture.GetSizeX(), 3);
		EXPECT_EQ(Texture.GetSizeY(), 2);
		// A PNG holds its width in bytes 16 to 19 and its height in bytes 20 to 23. The short file
		// is cut at 20 and lacks the height; the text file has 27 bytes, enough for a header, but
		// not the PNG signature; the empty one has its width overwritten with 0; the missing one
		// is never written.
		for (const char* Bad : {"short.png", "text.png", "empty.png", "missing.png"})
		{
			SCOPED_TRACE(Bad);
			EXPECT_FALSE(Texture.LoadFromFile(Temp / Bad, Error));
			// Error is reused from case to case, so finding this file's name in it shows that each
			// failure writes its own message.
			EXPECT_TRUE(Error.Contains(Bad)) << *Error;
			// The texture keeps what it had.
			EXPECT_EQ(Texture.GetSizeX(), 3);
		}
	}

	TEST(Texture2D, ATransientTextureHoldsZeroedPixelsOfItsSizeOrIsNotMade)
	{
		UTexture2D* Made = UTexture2D::CreateTransient(3, 2);
		ASSERT_NE(Made, nullptr);
		EXPECT_EQ(Made->GetSizeX(), 3);
		EXPECT_EQ(Made->GetSizeY(), 2);
		// No format was passed, so this is the default one.
		EXPECT_EQ(Made->GetPixelFormat(), EPixelFormat::PF_B8G8R8A8);
		// Four bytes a pixel: 3 * 2 * 4 = 24.
		EXPECT_EQ(Made->GetMipData(), TArray<uint8>(24, 0));
		EXPECT_TRUE(DestroyObject(Made));

		// Sides that are zero or negative, a format without a known pixel size, and a byte count
		// just too large: 32768 * 16384 * 4 = 2147483648, one more than an int32 holds.
		// Multiplying in int32 would overflow before the check could see it.
		const struct
		{
			int32 X;
			int32 Y;
			EPixelFormat Format;
		} Refused[] = {{0, 2, EPixelFormat::PF_B8G8R8A8},
		               {2, -1, EPixelFormat::PF_B8G8R8A8},
		               {2, 2, EPixelFormat::PF_Unknown},
		               // More bytes than an int32 counts.
		               {32768, 16384, EPixelFormat::PF_B8G8R8A8}};
		for (const auto& Case : Refused)
		{
			// A refusal is a null pointer and not a texture of size zero, so callers have to test
			// the result.
			EXPECT_EQ(UTexture2D::CreateTransient(Case.X, Case.Y, Case.Format), nullptr) << Case.X << "x" << Case.Y;
		}
	}
} // namespace
