// Playback through the UMG widgets and their Slate widgets: restart, play before the build, stop emitting, play
// twice, stop, and an effect with nothing to run, each counted in end events.

#include "SlateCore/DrawElements.h"
#include "UMG/Texture2D.h"
#include "Widget/UIParticleAsset.h"
#include "Widget/UIParticleClock.h"
#include "Widget/UIParticleUtility.h"
#include "Widget/UIParticleWidgets.h"

#include <gtest/gtest.h>

namespace
{
	struct FWidgetTest : testing::Test
	{
		void SetUp() override
		{
			GUIParticleLOD = -1;
			GUIParticleMultiThread = false;
			FUIParticleRandom::Seed(2);
			Widget = NewObject<UUIParticle>();
			Widget->EventOnEnd.AddLambda([this] { ++Ends; });
		}

		// The enabled entries come first, then the disabled ones, and one without an asset closes
		// the list: only the first group may get roots. At 20 a second and 0.5 s of life an
		// emitter levels off at about 10 live particles.
		UUIParticleAsset* Effect(int32 Enabled, int32 Disabled, float EmitSeconds)
		{
			UUIParticleEmitterAsset* Emitter = NewObject<UUIParticleEmitterAsset>();
			Emitter->EmitSeconds = EmitSeconds;
			Emitter->LifeSpan = UIParticleDefaults::Float(0.5f);
			Emitter->SpawnParticlePerSecond = UIParticleDefaults::Float(20);
			Emitter->ResourceObject = NewObject<UTexture2D>();
			UUIParticleAsset* Asset = NewObject<UUIParticleAsset>();
			for (int32 Index = 0; Index < Enabled + Disabled; ++Index)
			{
				FUIParticleEmitterInfo Entry;
				Entry.Asset = Emitter;
				Entry.Disable = Index >= Enabled;
				Asset->Emitters.push_back(Entry);
			}
			FUIParticleEmitterInfo Empty;
			Asset->Emitters.push_back(Empty);
			return Asset;
		}

		// Ticks the Slate widget as the application does: only while its ticking is on.
		void Frames(int32 Count)
		{
			for (int32 Frame = 0; Frame < Count; ++Frame)
			{
				// The clock runs on even when the widget is not built or has stopped ticking.
				Clock.AdvanceSeconds(0.05);
				if (Widget->MyUIParticle && Widget->MyUIParticle->GetCanTick())
				{
					Widget->MyUIParticle->Tick(Geometry, 0, 0.05f);
				}
			}
		}

		// Call it only after TakeWidget, as MyUIParticle is null until then. Each call paints into
		// a new list, so counts do not add up.
		int32 Drawn()
		{
			FSlateWindowElementList Elements;
			Widget->MyUIParticle->Paint(FPaintArgs(nullptr, {}, 0, 0), Geometry, Elements, 0, FWidgetStyle(), true);
			return static_cast<int32>(Elements.GetElements().size());
		}

		FUIParticleManualClock Clock;
		FScopedUIParticleClock UseClock{Clock};
		FGeometry Geometry = FGeometry::MakeRoot({200, 100});
		UUIParticle* Widget = nullptr;
		int32 Ends = 0;
	};
} // namespace

TEST_F(FWidgetTest, PlayRestartsAndIsHeldUntilTheWidgetIsBuilt)
{
	Widget->Asset = Effect(2, 1, -1);
	Widget->Play();
	EXPECT_TRUE(Widget->IsPlaying && Widget->bPlayParticle);
	EXPECT_EQ(Widget->MyUIParticle, nullptr) << "before the build only the flags are set";
	Widget->TakeWidget();
	ASSERT_NE(Widget->MyUIParticle, nullptr);
	EXPECT_TRUE(Widget->MyUIParticle->bPlaying);
	EXPECT_EQ(Widget->MyUIParticle->Roots->Roots.size(), 2u) << "one root per enabled entry with an asset";
	Frames(11);
	// More than 10 takes both roots, since one levels off at about that number.
	EXPECT_GT(Drawn(), 10);
	Widget->Play();
	EXPECT_EQ(Drawn(), 0) << "a restart starts from nothing";
	Frames(3);
	EXPECT_GT(Drawn(), 0);
	EXPECT_EQ(Ends, 0);
}

TEST_F(FWidgetTest, EndingAndStopping)
{
	struct FCase
	{
		const char* Name;
		int32 Enabled;
		float EmitSeconds;
		std::function<void(UUIParticle&)> Act;
		int32 EndsAfterAct;
		int32 EndsLater;
		bool bPlayingAfterAct;
	};
	// EndsAfterAct is 0 throughout, as the end event comes from a later tick and not from within a
	// call. Stop is the case that ends play without any event.
	const FCase Cases[] = {
	    {"stop emitting", 1, -1, [](UUIParticle& W) { W.SetPlayParticle(false); }, 0, 1, true},
	    {"stop", 1, -1, [](UUIParticle& W) { W.Stop(); }, 0, 0, false},
	    {"play twice", 1, 0.3f, [](UUIParticle& W) { W.SetPlayParticle(true); }, 0, 1, true},
	    {"emission runs out", 1, 0.3f, [](UUIParticle&) {}, 0, 1, true},
	    {"nothing to run", 0, -1, [](UUIParticle&) {}, 0, 1, true},
	};
	for (const FCase& Case : Cases)
	{
		// Run by hand to get a new widget per case; Ends belongs to the fixture and has to be
		// cleared as well.
		SetUp();
		Ends = 0;
		Widget->Asset = Effect(Case.Enabled, 2, Case.EmitSeconds);
		Widget->TakeWidget();
		Frames(1); // the build's skipped tick
		Widget->SetPlayParticle(true);
		// 4 frames are 0.2 s, short of both the 0.3 s emission and the 0.5 s life. Without enabled
		// entries no frame may run, or the end event would come before the check on EndsAfterAct.
		Frames(Case.Enabled ? 4 : 0);
		const int32 Spawned = Case.Enabled ? Drawn() : 0;
		Case.Act(*Widget);
		EXPECT_EQ(Ends, Case.EndsAfterAct) << Case.Name;
		EXPECT_EQ(Widget->IsPlaying, Case.bPlayingAfterAct) << Case.Name;
		if (Case.Enabled && Case.bPlayingAfterAct)
		{
			// At 0.25 s no particle has reached its 0.5 s, so the count cannot fall.
			Frames(1);
			EXPECT_GE(Drawn(), Spawned) << Case.Name << ": the particles live on";
		}
		// 2 s, well past the 0.3 + 0.5 = 0.8 s that the finite cases need.
		Frames(40);
		EXPECT_EQ(Ends, Case.EndsLater) << Case.Name;
		EXPECT_EQ(Widget->IsPlaying, false) << Case.Name;
		EXPECT_FALSE(Widget->MyUIParticle->GetCanTick()) << Case.Name;
		EXPECT_EQ(Drawn(), 0) << Case.Name;
		Frames(40);
		EXPECT_EQ(Ends, Case.EndsLater) << Case.Name << ": once";
	}
}

TEST_F(FWidgetTest, AnEndHandlerMayPlayAgain)
{
	Widget->Asset = Effect(0, 1, -1);
	Widget->TakeWidget();
	Frames(1);
	int32 Replays = 0;
	Widget->EventOnEnd.AddLambda([&] {
		if (++Replays < 3)
		{
			// Each end comes from a tick, so playing from inside the handler does not nest. The
			// third end does not replay, which leaves three ends within the five frames.
			Widget->Play();
		}
	});
	Widget->Play();
	EXPECT_TRUE(Widget->IsPlaying) << "Play never ends the effect itself";
	Frames(5);
	EXPECT_EQ(Replays, 3);
	EXPECT_EQ(Ends, 3);
	EXPECT_FALSE(Widget->IsPlaying);
}
