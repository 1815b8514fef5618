// The sample wrap box fixtures, built, laid out, painted and drawn, against checked-in reference images
// (UIReferenceImages.h).

#include "Modules/ModuleManager.h"
#include "SlateRenderer.h"
#include "UIReferenceImages.h"
#include "UMG/WidgetFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

// The module's widget kinds register with it; at global scope, where its link symbol is.
static void LinkModule()
{
	LINK_STATIC_MODULE(VellmarkUIModule);
}

namespace
{
	// From the checkout, not __FILE__: the compiler cache makes source paths relative to the build folder.
	const std::filesystem::path ReferenceDir =
	    std::filesystem::path(TREKWOOD_SOURCE_DIR) /
	    "Plugins/VellmarkTechLibrary/VellmarkTechLibrary/Source/VellmarkUIModule/Tests/Reference";
	const std::filesystem::path SampleDir = std::filesystem::path(TREKWOOD_SOURCE_DIR) / "Content" / "UI";

	FRenderedImage Render(const std::string& Sample, std::optional<FIntPoint> Size = std::nullopt,
	                      std::function<float(FIntPoint)> Rule = nullptr)
	{
		LinkModule();
		FWidgetFixture Fixture;
		FString Error;
		EXPECT_TRUE(LoadWidgetFixture(FString((SampleDir / Sample).string()), Fixture, Error)) << *Error;
		const FIntPoint PixelSize = Size.value_or(Fixture.WindowSize);
		FRenderedImage Image;
		EXPECT_TRUE(RenderElements(PaintWidgetFixture(Fixture, PixelSize, std::move(Rule)), PixelSize, Image, Error))
		    << *Error;
		return Image;
	}

	using UIReferenceImages::Compare;
	using UIReferenceImages::MatchingFraction;

	TEST(WrapBoxRender, SamplesMatchTheirReferences)
	{
		for (const char* Name : {"WrapBoxRows", "WrapBoxCentered", "WrapBoxColumns"})
		{
			SCOPED_TRACE(Name);
			UIReferenceImages::ExpectMatchesReference(Render(std::string(Name) + ".json"),
			                                          ReferenceDir / (std::string(Name) + ".png"));
		}
	}

	TEST(WrapBoxRender, ComparisonHoldsItsTolerance)
	{
		FRenderedImage Base(100, 100);
		for (uint8& Byte : Base.Rgba)
		{
			Byte = 128;
		}
		FRenderedImage Near = Base;
		for (uint8& Byte : Near.Rgba)
		{
			Byte = 130;
		}
		EXPECT_GE(Compare(Near, Base).Matching, MatchingFraction);
		// 51 pixels of 10000 with one channel off by 3: 99.49 % match, too few.
		FRenderedImage Off = Base;
		for (int32 Index = 0; Index < 51; ++Index)
		{
			Off.Pixel(Index % 100, Index / 100)[1] = 131;
		}
		EXPECT_LT(Compare(Off, Base).Matching, MatchingFraction);
		EXPECT_FALSE(Compare(FRenderedImage(10, 10), Base).bSameSize);
	}

	struct FPixelCase
	{
		int32 X;
		int32 Y;
		const char* Hex;
	};

	TEST(WrapBoxRender, RowsLandWhereTheLayoutPutsThem)
	{
		const FRenderedImage Rows = Render("WrapBoxRows.json");
		ASSERT_EQ(Rows.Width, 160);
		ASSERT_EQ(Rows.Height, 60);
		const FPixelCase Pixels[] = {{20, 10, "#FF0000FF"}, {70, 10, "#00FF00FF"}, {20, 35, "#0000FFFF"},
		                             {45, 10, "#FFFFFFFF"}, {20, 22, "#FFFFFFFF"}, {120, 10, "#FFFFFFFF"}};
		for (const FPixelCase& P : Pixels)
		{
			EXPECT_EQ(Rows.PixelHex(P.X, P.Y), FString(P.Hex)) << P.X << ", " << P.Y;
		}
	}

	TEST(WrapBoxRender, ALayoutScaleScalesWhatIsDrawn)
	{
		const FRenderedImage Big = Render("WrapBoxRows.json", FIntPoint(2688, 1242), [](FIntPoint) { return 1.15f; });
		// The first box covers 46 x 23 pixels exactly.
		EXPECT_EQ(Big.PixelHex(0, 0), FString("#FF0000FF"));
		EXPECT_EQ(Big.PixelHex(45, 22), FString("#FF0000FF"));
		EXPECT_EQ(Big.PixelHex(46, 10), FString("#FFFFFFFF"));
		EXPECT_EQ(Big.PixelHex(10, 23), FString("#FFFFFFFF"));
		// (80.5, 11.5), the centre of the second box, lies in pixel (80, 11).
		EXPECT_EQ(Big.PixelHex(80, 11), FString("#00FF00FF"));
	}
} // namespace
