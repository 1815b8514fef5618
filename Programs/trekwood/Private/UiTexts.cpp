// `trekwood ui texts FIXTURE [--unique]`: shows a widget fixture in the game viewport and prints what a UI test's
// text collection finds there, each text with its widget's path.

#include "UiFixtures.h"

#include "Text.h"

#include "UITestFunctionsLibrary.h"
#include "UMG/WidgetFixture.h"

#include <cstdio>

namespace Trekwood
{
	int RunUiTexts(const FParsedArgs& Args)
	{
		const std::vector<std::string>& Positional = Args.Positional();
		if (Positional.size() != 2)
		{
			throw FUsageError(Positional.size() < 2 ? "texts needs a FIXTURE ('-' for standard input)"
			                                        : "unexpected argument '" + Positional[2] + "'");
		}
		for (const char* Other : {"out", "size", "elements", "time", "fps", "seconds", "seed"})
		{
			if (Args.Has(Other))
			{
				throw FUsageError("--" + std::string(Other) + " does not belong to ui texts");
			}
		}
		LinkWidgetKinds();
		FWidgetFixture Fixture;
		FString Error;
		if (!LoadFixtureFile(Positional[1], Fixture, Error))
		{
			PrintError(Error.ToStdString());
			return Exit::Content;
		}
		TArray<FText> Texts;
		TArray<FString> Paths;
		FWidgetFixtureFrames Shown;
		Shown.WhileShown = [&] { UUITestFunctionsLibrary::FindTextsInViewport(Args.Has("unique"), Texts, Paths); };
		PaintWidgetFixture(Fixture, Fixture.WindowSize, nullptr, Shown);
		for (size_t Index = 0; Index < Texts.size(); ++Index)
		{
			std::printf("%s\t%s%s\n", *Paths[Index], QuoteText(Texts[Index].ToString()).c_str(),
			            UUITestFunctionsLibrary::IsLocalized(Texts[Index]) ? " [localized]" : "");
		}
		return 0;
	}
}
