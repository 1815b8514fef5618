// Particle widgets in widget fixtures: the sample fountain on a rotated canvas, run for 1.5 s with seed 7, against
// its reference image, with its particles upright in the window; and the fixture values that are refused.

#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "SlateRenderer.h"
#include "UIReferenceImages.h"
#include "UMG/Texture2D.h"
#include "UMG/WidgetFixture.h"
#include "Widget/UIParticleAsset.h"
#include "Widget/UIParticleClock.h"
#include "Widget/UIParticleWidgets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

// The particle widget kinds register with the module; at global scope, where its link symbol is.
static void LinkModule()
{
	LINK_STATIC_MODULE(UIParticle);
}

namespace
{
	const std::filesystem::path Checkout(TREKWOOD_SOURCE_DIR);

	struct FParticleFixtureTest : testing::Test
	{
		void SetUp() override
		{
			LinkModule();
			PreviousContentDir = FPaths::ProjectContentDir();
			FPaths::SetProjectContentDir(FString((Checkout / "Content").string()));
			FUIParticleRandom::Seed(7);
		}
		void TearDown() override { FPaths::SetProjectContentDir(PreviousContentDir); }

		// The fixture after Seconds of 1/60 s frames, the particle clock moved with them.
		FSlateWindowElementList Paint(const FWidgetFixture& Fixture, float Seconds)
		{
			FWidgetFixtureFrames Frames;
			Frames.Count = static_cast<int32>(std::lround(Seconds * 60.0f));
			Frames.DeltaSeconds = 1.0f / 60.0f;
			Frames.BeforeEach = [this](float DeltaSeconds) { Clock.AdvanceSeconds(DeltaSeconds); };
			return PaintWidgetFixture(Fixture, Fixture.WindowSize, nullptr, Frames);
		}

		FUIParticleManualClock Clock;
		FScopedUIParticleClock UseClock{Clock};
		FString PreviousContentDir;
	};
} // namespace

TEST_F(FParticleFixtureTest, TheFountainMatchesItsReferenceWithUprightParticles)
{
	FWidgetFixture Fixture;
	FString Error;
	ASSERT_TRUE(LoadWidgetFixture(FString((Checkout / "Content/UI/ParticleFountain.json").string()), Fixture, Error))
	    << *Error;
	const FSlateWindowElementList Elements = Paint(Fixture, 1.5f);
	int32 Particles = 0;
	for (const FSlateDrawElement& Element : Elements.GetElements())
	{
		const auto* Texture = dynamic_cast<const UTexture2D*>(Elements.GetBrush(Element).GetResourceObject());
		const FMatrix2x2& M = Element.Geometry.RenderTransform.Matrix;
		if (!Texture)
		{
			continue;
		}
		// The canvas turns by 30 degrees; the drops stay aligned with the window.
		++Particles;
		EXPECT_NEAR(M.M01, 0.0f, 1e-4f);
		EXPECT_NEAR(M.M10, 0.0f, 1e-4f);
		EXPECT_NEAR(M.M00, 1.0f, 1e-4f);
		EXPECT_NEAR(M.M11, 1.0f, 1e-4f);
		EXPECT_GT(Element.Geometry.LocalSize.Y, Element.Geometry.LocalSize.X);
	}
	// 40 a second for 1.5 s, each living 1.1 to 1.4 s.
	EXPECT_GE(Particles, 40);
	EXPECT_LE(Particles, 60);
	// The basin, drawn by the canvas, does turn.
	bool bTurnedBasin = false;
	for (const FSlateDrawElement& Element : Elements.GetElements())
	{
		bTurnedBasin |= std::abs(Element.Geometry.RenderTransform.Matrix.M01 - 0.5f) < 1e-4f;
	}
	EXPECT_TRUE(bTurnedBasin);
	FRenderedImage Image;
	ASSERT_TRUE(RenderElements(Elements, Fixture.WindowSize, Image, Error)) << *Error;
	UIReferenceImages::ExpectMatchesReference(
	    Image, Checkout / "Plugins/UIParticle/UIParticle/Source/UIParticle/Tests/Reference/ParticleFountain_1.5s.png");
}

TEST_F(FParticleFixtureTest, ParticleAssetsOfFixturesAreChecked)
{
	struct FCase
	{
		const char* Kind;
		const char* Asset;
		const char* Problem;
	};
	const FCase Cases[] = {
	    {"UIParticleEmitter", "../UIParticles/Fountain.json", "a particle asset is a path inside the content folder"},
	    {"UIParticleEmitter", "/tmp/Fountain.json", "a particle asset is a path inside the content folder"},
	    {"UIParticleEmitter", "UIParticles/Campfire.effect.json", "Campfire.effect.json"},
	    {"UIParticleEmitter", "UIParticles/NoSuch.json", "NoSuch.json"},
	    {"UIParticle", "UIParticles/Fountain.json", "Fountain.json"},
	};
	for (const FCase& Case : Cases)
	{
		const std::string Text = std::string("{\"Window\": {\"Size\": [10, 10]}, \"Root\": {\"Class\": \"") +
		                         Case.Kind + "\", \"Properties\": {\"Asset\": \"" + Case.Asset + "\"}}}";
		FWidgetFixture Fixture;
		FString Error;
		EXPECT_FALSE(LoadWidgetFixtureFromString(Text, FString("Bad.json"), Fixture, Error)) << Case.Asset;
		EXPECT_NE(Error.ToStdString().find("Bad.json: $.Root.Properties.Asset: "), std::string::npos) << *Error;
		EXPECT_NE(Error.ToStdString().find(Case.Problem), std::string::npos) << *Error;
	}
	// Both kinds take their own asset files and play what plays by itself.
	const std::string Good = "{\"Window\": {\"Size\": [10, 10]}, \"Root\": {\"Class\": \"CanvasPanel\", \"Children\": ["
	                         "{\"Class\": \"UIParticle\", \"Name\": \"Fire\", \"Properties\": {\"Asset\": "
	                         "\"UIParticles/Campfire.effect.json\"}},"
	                         "{\"Class\": \"UIParticleEmitter\", \"Name\": \"Drops\", \"Properties\": {\"Asset\": "
	                         "\"UIParticles/Steady8.json\", \"bPlayParticle\": true}}]}}";
	FWidgetFixture Fixture;
	FString Error;
	ASSERT_TRUE(LoadWidgetFixtureFromString(Good, FString("Good.json"), Fixture, Error)) << *Error;
	auto* Fire = dynamic_cast<UUIParticle*>(FindFixtureWidget(Fixture, FName("Fire")));
	auto* Drops = dynamic_cast<UUIParticleEmitter*>(FindFixtureWidget(Fixture, FName("Drops")));
	ASSERT_TRUE(Fire && Drops);
	ASSERT_TRUE(Fire->Asset && Drops->Asset);
	EXPECT_FALSE(Fire->Asset->Emitters.empty());
	EXPECT_TRUE(Drops->bPlayParticle);
}
