/*
 * Compares a rendered image with a reference PNG pixel by pixel and turns the share of matching
 * pixels into a test result. ExpectMatchesReference either rewrites the reference or loads it and
 * hands both images to Compare, whose result carries the matching share and a picture of the
 * differences. The sizes are compared first, because the pixel walk needs equal dimensions.
 */
#include "UIReferenceImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace UIReferenceImages
{
	FComparison Compare(const FRenderedImage& Actual, const FRenderedImage& Expected)
	{
		FComparison Result;
		if (Actual.Width != Expected.Width || Actual.Height != Expected.Height)
		{
			// Matching is still 0 here, so a size mismatch fails the caller's threshold too, and
			// the caller saves no difference image.
			return Result;
		}
		Result.bSameSize = true;
		Result.Difference = FRenderedImage(Actual.Width, Actual.Height);
		size_t Matching = 0;
		for (int32 Y = 0; Y < Actual.Height; ++Y)
		{
			for (int32 X = 0; X < Actual.Width; ++X)
			{
				int Largest = 0;
				for (int Channel = 0; Channel < 4; ++Channel)
				{
					Largest = std::max(Largest, std::abs(Actual.Pixel(X, Y)[Channel] - Expected.Pixel(X, Y)[Channel]));
				}
				Matching += Largest <= ChannelTolerance ? 1 : 0;
				uint8* D = Result.Difference.Pixel(X, Y);
				// The offset of 64 keeps a small miss visible: a largest difference of 3 gives red
				// 67, and 191 or more gives 255.
				D[0] = static_cast<uint8>(Largest <= ChannelTolerance ? 0 : std::min(255, 64 + Largest));
				D[3] = 255;
			}
		}
		Result.Matching = static_cast<double>(Matching) / (static_cast<double>(Actual.Width) * Actual.Height);
		return Result;
	}

	void ExpectMatchesReference(const FRenderedImage& Actual, const std::filesystem::path& Reference)
	{
		const std::string Name = Reference.stem().string();
		FString Error;
		// Only the exact value "1" switches to writing. Nothing is compared in that mode, so the
		// test passes once the PNG is saved.
		if (const char* Update = std::getenv("TREKWOOD_UPDATE_UI_REFERENCES"); Update && std::string(Update) == "1")
		{
			ASSERT_TRUE(SavePng(Actual, FString(Reference.string()), Error)) << *Error;
			std::printf("wrote the reference %s\n", Reference.string().c_str());
			return;
		}
		FRenderedImage Expected;
		ASSERT_TRUE(LoadPng(FString(Reference.string()), Expected, Error)) << *Error;
		const FComparison Result = Compare(Actual, Expected);
		if (Result.bSameSize && Result.Matching >= MatchingFraction)
		{
			return;
		}
		const std::filesystem::path Out = std::filesystem::temp_directory_path() / "trekwood-ui-diffs";
		std::filesystem::create_directories(Out);
		SavePng(Actual, FString((Out / (Name + ".actual.png")).string()), Error);
		if (Result.bSameSize)
		{
			SavePng(Result.Difference, FString((Out / (Name + ".difference.png")).string()), Error);
		}
		ADD_FAILURE() << Name << ": " << (Result.bSameSize ? "" : "the size differs; ") << Result.Matching * 100
		              << " % of the pixels match; the actual and difference images are in " << Out.string();
	}
} // namespace UIReferenceImages
