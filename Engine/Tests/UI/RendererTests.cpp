// Drawing textures: a brush's texture times its tint, stretched over the box, read back by an independent decoder.

#include "EngineTestSupport.h"
#include "SlateRenderer.h"
#include "UMG/WidgetFixture.h"

#include <gtest/gtest.h>

namespace
{
	// Checks pixels with a decoder of its own (zlib alone); prints the mismatches.
	std::string CheckPixels(const FString& Png, const std::string& Checks)
	{
		const std::string Script = std::string(TREKWOOD_SOURCE_DIR) + "/Engine/Tests/UI/png_pixels.py";
		return RunPython("import runpy, sys\nsys.argv = ['png_pixels.py', '" + Png.ToStdString() + "'] + '" + Checks +
		                 "'.split()\ntry:\n  runpy.run_path('" + Script + "', run_name='__main__')\nexcept SystemExit as e:\n"
		                 "  print('exit', e.code) if e.code else None\n");
	}

	TEST(Renderer, ATextureIsStretchedOverItsBoxAndTinted)
	{
		FTempDir Temp;
		// A 2 x 1 texture: opaque white, then opaque red.
		RunPython("import struct, zlib\n"
		          "def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d))\n"
		          "raw = b'\\x00' + b'\\xff\\xff\\xff\\xff' + b'\\xff\\x00\\x00\\xff'\n"
		          "png = b'\\x89PNG\\r\\n\\x1a\\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 2, 1, 8, 6, 0, 0, 0))"
		          " + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b'')\n"
		          "open('" + (Temp / "strip.png").ToStdString() + "', 'wb').write(png)\n");
		WriteTextFile(Temp / "Textured.json",
		              R"({"Window": {"Size": [40, 10], "Background": "#000000"},
		                  "Root": {"Class": "CanvasPanel", "Children": [
		                    {"Class": "Image", "Slot": {"Position": [0, 0], "AutoSize": true},
		                     "Properties": {"Brush": {"Image": "strip.png", "ImageSize": [40, 10], "TintColor": "#80FF00"}}}]}})");
		FWidgetFixture Fixture;
		FString Error;
		ASSERT_TRUE(LoadWidgetFixture(Temp / "Textured.json", Fixture, Error)) << *Error;
		FRenderedImage Image;
		ASSERT_TRUE(RenderElements(PaintWidgetFixture(Fixture, Fixture.WindowSize), Fixture.WindowSize, Image, Error))
		    << *Error;
		ASSERT_TRUE(SavePng(Image, Temp / "out.png", Error)) << *Error;

		// Far from the seam each half shows its texel times the tint: white gives the tint, red gives its red.
		EXPECT_EQ(CheckPixels(Temp / "out.png", "40x10 2,0=80FF00FF 37,0=800000FF 2,9=80FF00FF 37,9=800000FF"), "");
		EXPECT_EQ(Image.PixelHex(2, 5), FString("#80FF00FF"));
		EXPECT_EQ(Image.PixelHex(37, 5), FString("#800000FF"));
	}

	TEST(Renderer, AnUnreadableTextureFailsTheDrawing)
	{
		FTempDir Temp;
		RunPython("import struct\n"
		          "open('" + (Temp / "fake.png").ToStdString() + "', 'wb').write(b'\\x89PNG\\r\\n\\x1a\\n' + struct.pack('>I', 13) + b'IHDR' + struct.pack('>II', 4, 4) + b'\\x08\\x06\\x00\\x00\\x00')\n");
		WriteTextFile(Temp / "Broken.json",
		              R"({"Window": {"Size": [8, 8]}, "Root": {"Class": "Image", "Properties": {"Brush": {"Image": "fake.png"}}}})");
		FWidgetFixture Fixture;
		FString Error;
		// The header is sound, so the fixture loads; the pixels are not there, so drawing fails with the reason.
		ASSERT_TRUE(LoadWidgetFixture(Temp / "Broken.json", Fixture, Error)) << *Error;
		FRenderedImage Image;
		EXPECT_FALSE(RenderElements(PaintWidgetFixture(Fixture, Fixture.WindowSize), Fixture.WindowSize, Image, Error));
		EXPECT_TRUE(Error.Contains("fake.png")) << *Error;
		EXPECT_EQ(Image.Width, 0);
	}
} // namespace
