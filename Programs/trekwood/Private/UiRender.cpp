// `trekwood ui render FIXTURE --out FILE.png [--size WxH] [--elements]`: builds a widget fixture, lays it out, ticks
// and paints it, and draws what it painted into a PNG.
//
// Without --size the fixture is drawn in its own window at layout scale 1, as it was authored. With --size it is
// drawn on a screen of that many pixels, at the layout scale the project's DPI rule gives that screen.

#include "UiFixtures.h"

#include "DPIScalingRule.h"
#include "Modules/ModuleManager.h"
#include "SlateRenderer.h"
#include "UMG/UserInterfaceSettings.h"
#include "UMG/WidgetFixture.h"

#include <cstdio>
#include <regex>

// At global scope, where the modules define their link symbols.
static void LinkWidgetModules()
{
	LINK_STATIC_MODULE(VellmarkUIModule);
}

namespace Trekwood
{
	namespace
	{
		constexpr const char* RenderUsage =
		    "Usage: trekwood ui render FIXTURE --out FILE.png [--size WxH] [--elements]\n"
		    "  Lays the widget fixture out, ticks and paints it, and draws the painted boxes into FILE.png.\n"
		    "  --size WxH   draw on a screen of W x H pixels, scaled by the project's DPI rule\n"
		    "               (default: the fixture's window, at scale 1)\n"
		    "  --elements   also print the painted elements, one a line\n"
		    "Exit codes: 0 written, 2 bad usage, 3 the fixture could not be read or the image not written.\n";

		FIntPoint ParseSize(const std::string& Text)
		{
			static const std::regex Pattern("([0-9]{1,5})x([0-9]{1,5})");
			std::smatch Match;
			if (!std::regex_match(Text, Match, Pattern))
			{
				throw FUsageError("--size wants WxH, such as 2688x1242, not '" + Text + "'");
			}
			const int32 Width = std::stoi(Match[1].str());
			const int32 Height = std::stoi(Match[2].str());
			if (Width < 1 || Height < 1 || Width > 16384 || Height > 16384)
			{
				throw FUsageError("--size sides are 1 to 16384 pixels, not '" + Text + "'");
			}
			return {Width, Height};
		}

		int FailToLoad(const std::string& Message)
		{
			std::fprintf(stderr, "trekwood: %s\n", Message.c_str());
			return 3;
		}
	} // namespace

	void LinkWidgetKinds()
	{
		LinkWidgetModules();
	}

	int RunUi(const FParsedArgs& Args)
	{
		const std::vector<std::string>& Positional = Args.Positional();
		if (Args.Has("help"))
		{
			std::printf("%s", RenderUsage);
			return 0;
		}
		if (Positional.empty() || Positional[0] != "render")
		{
			throw FUsageError(Positional.empty() ? "which ui job? (ui render FIXTURE --out FILE.png)"
			                                     : "unknown ui job '" + Positional[0] + "'");
		}
		if (Positional.size() != 2)
		{
			throw FUsageError(Positional.size() < 2 ? "ui render needs a FIXTURE" : "unexpected argument '" + Positional[2] + "'");
		}
		const std::optional<std::string> Out = Args.Get("out");
		if (!Out || Out->empty())
		{
			throw FUsageError("ui render needs --out FILE.png");
		}
		const std::optional<FIntPoint> Size =
		    Args.Has("size") ? std::optional<FIntPoint>(ParseSize(Args.Get("size").value_or(""))) : std::nullopt;

		LinkWidgetKinds();
		FWidgetFixture Fixture;
		FString Error;
		if (!LoadWidgetFixture(FString(Positional[1]), Fixture, Error))
		{
			return FailToLoad(Error.ToStdString());
		}
		UUserInterfaceSettings* Settings = GetMutableDefault<UUserInterfaceSettings>();
		Settings->SetCustomScalingRuleClass<UDPIScalingRule>();
		const FIntPoint PixelSize = Size.value_or(Fixture.WindowSize);
		std::function<float(FIntPoint)> Rule;
		if (Size)
		{
			Rule = [Settings](FIntPoint Screen) { return Settings->GetDPIScaleBasedOnSize(Screen); };
		}
		const FSlateWindowElementList Elements = PaintWidgetFixture(Fixture, PixelSize, Rule);
		if (Args.Has("elements"))
		{
			std::printf("%s", *DescribeElements(Elements));
		}
		FRenderedImage Image;
		if (!RenderElements(Elements, PixelSize, Image, Error) || !SavePng(Image, FString(*Out), Error))
		{
			return FailToLoad(Error.ToStdString());
		}
		std::printf("Wrote %s: %dx%d pixels, %zu boxes, layout scale %g\n", Out->c_str(), PixelSize.X, PixelSize.Y,
		            Elements.GetElements().size(), Rule ? Rule(PixelSize) : 1.0);
		return 0;
	}
} // namespace Trekwood
