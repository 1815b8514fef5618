// `trekwood ui render FIXTURE --out FILE.png [--size WxH] [--elements] [--time S] [--seed N]`: builds a widget
// fixture, lays it out, ticks and paints it, and draws what it painted into a PNG.
//
// Without --size the fixture is drawn in its own window at layout scale 1, as it was authored. With --size it is
// drawn on a screen of that many pixels, at the layout scale the project's DPI rule gives that screen. With --time
// the fixture's animations run for S seconds first, and then its widgets tick for S seconds, in frames of at most
// 1/60 s. Particle effects run on their own clock, moved with those frames, and draw from the random source seeded
// with --seed (1 when absent), so that one command draws the same image every time.

#include "OutputFile.h"
#include "UiFixtures.h"

#include "UiAnimations.h"

#include "DPIScalingRule.h"
#include "Misc/FileHelper.h"
#include "Modules/ModuleManager.h"
#include "SlateRenderer.h"
#include "UMG/UserInterfaceSettings.h"
#include "UMG/WidgetFixture.h"
#include "Widget/UIParticleClock.h"

#include <cmath>
#include <cstdio>
#include <regex>

// At global scope, where the modules define their link symbols.
static void LinkWidgetModules()
{
	// Each line names a module that the rest of this file need not mention, since a linker may
	// leave out static library objects that nothing refers to.
	LINK_STATIC_MODULE(VellmarkUIModule);
	LINK_STATIC_MODULE(VellmarkTweeningModule);
	LINK_STATIC_MODULE(VellmarkLatentActionModule);
	LINK_STATIC_MODULE(UIParticle);
	LINK_STATIC_MODULE(HWGSimulation);
}

namespace Trekwood
{
	namespace
	{
		// ParseNumber's message prints its limits through this, the frame rates of --fps included.
		// %g drops trailing zeros, so 3600.0 reads "3600".
		std::string FormatSeconds(double Value)
		{
			char Text[32];
			std::snprintf(Text, sizeof(Text), "%g", Value);
			return Text;
		}

		// One text serves all three jobs. Its limits are typed by hand: change them together with
		// UiScreenSides, the ParseNumber calls and the seed check below.
		constexpr const char* RenderUsage =
		    "Usage: trekwood ui render FIXTURE --out FILE.png [--size WxH] [--elements] [--time S] [--seed N]\n"
		    "                         [--content D]\n"
		    "  Lays the widget fixture out, ticks and paints it, and draws the painted boxes into FILE.png.\n"
		    "  --size WxH   draw on a screen of W x H pixels (each 1 to 16384), scaled by the project's DPI rule\n"
		    "               (default: the fixture's window, at scale 1)\n"
		    "  --elements   also print the painted elements, one a line\n"
		    "  --time S     run the fixture's animations, then tick its widgets, for S seconds first (0 to 3600)\n"
		    "  --seed N     the particle effects' random seed (0 to 4294967295, default 1)\n"
		    "  --content D  the content folder particle widgets read their assets from (default: ./Content/,\n"
		    "               else the checkout's)\n"
		    "\n"
		    "Usage: trekwood ui animate FIXTURE --fps N [--seconds S]\n"
		    "  Runs the fixture's animations frame by frame and prints one line a frame: the time, every animated\n"
		    "  value, and the events of the frame in brackets (a tween that completes or is destroyed, a lerp\n"
		    "  that fires Then, Update or Complete, with its value).\n"
		    "  --fps N      frames a second (1 to 1000)\n"
		    "  --seconds S  stop after S seconds (default: when every animation has ended)\n"
		    "\n"
		    "Usage: trekwood ui texts FIXTURE [--unique]\n"
		    "  Shows the fixture in the game viewport and prints every text a UI test collects there, one a line:\n"
		    "  the widget's path from the viewport, a tab, and the text in quotes. A formatted text gives its\n"
		    "  pattern and its text arguments instead; the mark [localized] follows texts from a string table and\n"
		    "  numbers.\n"
		    "  --unique     collect a text shown in several places once\n"
		    "\n"
		    "FIXTURE '-' reads standard input; the images and fonts it names are then found from the current\n"
		    "folder, as they are from the fixture's own folder otherwise. --out - writes the PNG to standard\n"
		    "output and says what it wrote on standard error.\n";

		// Splits at the first 'x', so "2688x1242" gives 2688 and 1242. Any later 'x' stays in the
		// height's text, for ParseNumberInRange to judge. The braces evaluate left to right, so
		// the width is looked at first.
		FIntPoint ParseSize(const std::string& Text)
		{
			const size_t Cross = Text.find('x');
			if (Cross == std::string::npos)
			{
				throw FUsageError("--size wants WxH, such as 2688x1242, not '" + Text + "'");
			}
			return {ParseNumberInRange("--size's width", std::string_view(Text).substr(0, Cross), UiScreenSides),
			        ParseNumberInRange("--size's height", std::string_view(Text).substr(Cross + 1), UiScreenSides)};
		}

		// For faults of the content, not of the command line: the message is printed here and the
		// caller returns the code. Bad usage is thrown as FUsageError instead.
		int FailToLoad(const std::string& Message)
		{
			PrintError(Message);
			return Exit::Content;
		}

		// Both bounds are allowed values. An absent option reads as empty text, which the pattern
		// refuses, so callers with an optional setting ask Has first.
		double ParseNumber(const FParsedArgs& Args, const char* Option, double Min, double Max)
		{
			const std::string Text = Args.Get(Option).value_or("");
			// The pattern must be tested before std::stod, which would read "5s" as 5 and throw on
			// text without a number. It also refuses signs, exponents and a bare ".5".
			static const std::regex Pattern("[0-9]{1,7}([.][0-9]{1,6})?");
			if (!std::regex_match(Text, Pattern) || std::stod(Text) < Min || std::stod(Text) > Max)
			{
				throw FUsageError("--" + std::string(Option) + " wants a number from " + FormatSeconds(Min) + " to " +
				                  FormatSeconds(Max) + ", not '" + Text + "'");
			}
			return std::stod(Text);
		}

		// All usage checks come before the fixture is loaded, so a bad option is reported whatever
		// the file holds.
		int RunAnimate(const FParsedArgs& Args)
		{
			const std::vector<std::string>& Positional = Args.Positional();
			// Positional[0] is the word "animate" itself, so a correct call has exactly two. The
			// message reads Positional[2] only when there are more.
			if (Positional.size() != 2)
			{
				throw FUsageError(Positional.size() < 2 ? "animate needs a FIXTURE ('-' for standard input)"
				                                        : "unexpected argument '" + Positional[2] + "'");
			}
			if (!Args.Has("fps"))
			{
				throw FUsageError("animate needs --fps N");
			}
			for (const char* RenderOnly : {"out", "size", "elements", "time", "seed", "content"})
			{
				if (Args.Has(RenderOnly))
				{
					throw FUsageError("--" + std::string(RenderOnly) + " belongs to ui render");
				}
			}
			const int Fps = static_cast<int>(ParseNumber(Args, "fps", 1, 1000));
			// ParseNumber lets a fraction through, and the cast above would quietly cut 29.97 to
			// 29. Looking for the dot in the text refuses that, and "30.0" as well.
			if (Args.Get("fps").value_or("").find('.') != std::string::npos)
			{
				throw FUsageError("--fps wants a whole number of frames");
			}
			// Absent and 0 differ: without the option the run goes on until the animations end,
			// while 0 prints just the line for time 0.
			const std::optional<double> Seconds =
			    Args.Has("seconds") ? std::optional<double>(ParseNumber(Args, "seconds", 0, 3600)) : std::nullopt;

			LinkWidgetKinds();
			FWidgetFixture Fixture;
			FString Error;
			if (!LoadFixtureFile(Positional[1], Fixture, Error))
			{
				return FailToLoad(Error.ToStdString());
			}
			// Applies only without --seconds, where an animation that never ends would otherwise
			// keep the loop going forever.
			constexpr double Limit = 60.0;
			FFixtureAnimationRun Run(Fixture);
			// Printed before any Step, so the first line shows the animations as they start.
			std::printf("%s\n", Run.DescribeFrame().c_str());
			// Frames are counted, not summed, so the printed time stays exact.
			for (int64 Frame = 1;; ++Frame)
			{
				const double Time = static_cast<double>(Frame) / Fps;
				// Time is that of the frame about to run. With --fps 30 --seconds 0.5, frame 15
				// (0.5 s) still runs and frame 16 (0.533 s) ends the loop, after 16 lines in all.
				// The small margin keeps rounding from dropping the last frame.
				if (Seconds ? Time > *Seconds + 1e-9 : Run.IsFinished())
				{
					return 0;
				}
				// Reached only if the animations are still running, so a run that ends exactly on
				// the 60 s frame succeeds. The lines printed before the limit stay in the output.
				if (!Seconds && Time > Limit + 1e-9)
				{
					char Seconds[32];
					std::snprintf(Seconds, sizeof(Seconds), "%g", Limit);
					PrintError(std::string("the animations still run after ") + Seconds + " seconds");
					return Exit::Limit;
				}
				Run.Step(1.0f / static_cast<float>(Fps));
				std::printf("%s\n", Run.DescribeFrame().c_str());
			}
		}
	} // namespace

	// The link macros have to stand at global scope, so this function in the namespace only
	// forwards to the one that holds them.
	void LinkWidgetKinds()
	{
		LinkWidgetModules();
	}

	// Reading the bytes and parsing them can each fail. Either way the reason ends up in Error,
	// and nothing is printed here.
	bool LoadFixtureFile(const std::string& File, FWidgetFixture& Out, FString& Error)
	{
		std::string Bytes;
		std::string Why;
		if (!ReadInputFile(File, Bytes, Why))
		{
			Error = FString(Why);
			return false;
		}
		// Read from standard input ("-"), the files it names are found from the current folder.
		return LoadWidgetFixtureFromString(Bytes, FString(File), Out, Error);
	}

	// --help wins over everything else, then animate and texts go to their own functions; the rest
	// of the body is the render job. Bad usage is thrown, while content and output failures come
	// back as exit codes.
	int RunUi(const FParsedArgs& Args)
	{
		const std::vector<std::string>& Positional = Args.Positional();
		if (Args.Has("help"))
		{
			PrintHelpText(RenderUsage);
			return 0;
		}
		if (!Positional.empty() && Positional[0] == "animate")
		{
			return RunAnimate(Args);
		}
		if (!Positional.empty() && Positional[0] == "texts")
		{
			return RunUiTexts(Args);
		}
		if (Positional.empty() || Positional[0] != "render")
		{
			throw FUsageError(Positional.empty() ? "say what to do: 'render FIXTURE --out FILE.png', 'animate FIXTURE "
			                                       "--fps N' or 'texts FIXTURE'"
			                                     : "unknown job '" + Positional[0] + "' (render, animate, texts)");
		}
		if (Args.Has("unique"))
		{
			throw FUsageError("--unique belongs to ui texts");
		}
		for (const char* AnimateOnly : {"fps", "seconds"})
		{
			if (Args.Has(AnimateOnly))
			{
				throw FUsageError("--" + std::string(AnimateOnly) + " belongs to ui animate");
			}
		}
		ExpectPositionals(Args, 2, "render needs a FIXTURE ('-' for standard input)");
		const std::optional<std::string> Out = Args.Get("out");
		// An empty name counts as a missing one, and is refused before any work is spent on the
		// image.
		if (!Out || Out->empty())
		{
			throw FUsageError("render needs --out FILE.png ('-' for standard output)");
		}
		// Read before the fixture loads, so that a bad size is bad usage whatever the fixture.
		const bool bSized = Args.Has("size");
		// Without --size this value is a placeholder that is never used: PixelSize below takes the
		// fixture's window instead.
		const FIntPoint Size = bSized ? ParseSize(Args.Get("size").value_or("")) : FIntPoint();
		const double AnimationTime = Args.Has("time") ? ParseNumber(Args, "time", 0, 3600) : 0.0;
		uint32 Seed = 1;
		if (Args.Has("seed"))
		{
			const std::string Text = Args.Get("seed").value_or("");
			static const std::regex Digits("[0-9]{1,10}");
			// Ten digits at most fit in 64 bits, so std::stoull cannot overflow, and 4294967296 is
			// caught by the comparison. The pattern has to go first because std::stoull also
			// accepts a minus sign.
			if (!std::regex_match(Text, Digits) || std::stoull(Text) > 0xFFFFFFFFull)
			{
				throw FUsageError("--seed wants a whole number from 0 to 4294967295, not '" + Text + "'");
			}
			Seed = static_cast<uint32>(std::stoull(Text));
		}

		ResolveContentDir(Args);
		LinkWidgetKinds();
		// Declared ahead of the scoped clock and the frame callback, which both refer to it, so
		// that it is destroyed after them.
		FUIParticleManualClock ParticleClock;
		const FScopedUIParticleClock UseParticleClock(ParticleClock);
		// Seeded before the fixture loads, so that even a draw made while widgets are being built
		// would follow --seed.
		FUIParticleRandom::Seed(Seed);
		FWidgetFixture Fixture;
		FString Error;
		if (!LoadFixtureFile(Positional[1], Fixture, Error))
		{
			return FailToLoad(Error.ToStdString());
		}
		FWidgetFixtureFrames Frames;
		if (AnimationTime > 0.0)
		{
			// 0.5 s gives 30 frames of 1/60 s; 0.51 s gives 30.6, rounded up to 31 frames of about
			// 0.01645 s, which together still make 0.51 s. The subtraction stops a product a hair
			// above a whole number from adding a frame. The shortest time accepted, 0.000001 s,
			// still gives one frame, so the division below is never by zero.
			Frames.Count = static_cast<int32>(std::ceil(AnimationTime * 60.0 - 1e-9));
			Frames.DeltaSeconds = static_cast<float>(AnimationTime / static_cast<double>(Frames.Count));
			// Only this callback moves the particle clock; the animation loop below leaves it
			// where it is.
			Frames.BeforeEach = [&ParticleClock](float DeltaSeconds) { ParticleClock.AdvanceSeconds(DeltaSeconds); };
			// The animations run to the full time, and Run is destroyed, before PaintWidgetFixture
			// is called: the two passes follow each other and are not interleaved.
			FFixtureAnimationRun Run(Fixture);
			for (int32 Frame = 0; Frame < Frames.Count; ++Frame)
			{
				Run.Step(Frames.DeltaSeconds);
			}
		}
		UUserInterfaceSettings* Settings = GetMutableDefault<UUserInterfaceSettings>();
		// Set on the class's default object, which the whole process shares, and before Rule can
		// ask it for a scale.
		Settings->SetCustomScalingRuleClass<UDPIScalingRule>();
		const FIntPoint PixelSize = bSized ? Size : Fixture.WindowSize;
		// Left empty without --size; the report at the end takes an empty rule as scale 1.
		std::function<float(FIntPoint)> Rule;
		if (bSized)
		{
			Rule = [Settings](FIntPoint Screen) { return Settings->GetDPIScaleBasedOnSize(Screen); };
		}
		const FSlateWindowElementList Elements = PaintWidgetFixture(Fixture, PixelSize, Rule, Frames);
		std::FILE* const Said = ReportStreamFor(*Out);
		if (Args.Has("elements"))
		{
			// Listed before the drawing, so the elements are still shown when the image cannot be
			// made.
			std::fputs(*DescribeElements(Elements), Said);
		}
		FRenderedImage Image;
		std::string Png;
		// Encoding is tried only on an image that was drawn, so Error holds the reason of the step
		// that failed.
		if (!RenderElements(Elements, PixelSize, Image, Error) || !EncodePng(Image, Png, Error))
		{
			return FailToLoad(Error.ToStdString());
		}
		// Zero means written; any other value is the exit code to return, and the "Wrote" line is
		// then left out.
		if (const int Code = WriteOutputFile(*Out, Png))
		{
			return Code;
		}
		std::fprintf(Said, "Wrote %s: %dx%d pixels, %zu elements, layout scale %g\n", Out->c_str(),
		             PixelSize.X, PixelSize.Y, Elements.GetElements().size(), Rule ? Rule(PixelSize) : 1.0);
		return 0;
	}
} // namespace Trekwood
