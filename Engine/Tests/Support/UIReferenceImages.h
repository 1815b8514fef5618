#pragma once

// Drawn UI against checked-in reference images. Set TREKWOOD_UPDATE_UI_REFERENCES=1 to write the references anew
// (look at them before committing them); a failing comparison writes the actual image and a difference image under
// the temporary folder.

#include "SlateRenderer.h"

#include <filesystem>

namespace UIReferenceImages
{
	// Each channel within 2/255 on at least 99.5 % of the pixels.
	constexpr int ChannelTolerance = 2;
	constexpr double MatchingFraction = 0.995;

	struct FComparison
	{
		bool bSameSize = false;
		double Matching = 0.0;
		// Black where the images agree, brighter red the more they differ.
		FRenderedImage Difference;
	};

	FComparison Compare(const FRenderedImage& Actual, const FRenderedImage& Expected);

	// Fails the test unless Actual matches the PNG at Reference within the tolerance.
	void ExpectMatchesReference(const FRenderedImage& Actual, const std::filesystem::path& Reference);
} // namespace UIReferenceImages
