// Speech synthesis over a scripted platform: the voice filter, how Speak picks a voice, utterance settings and
// Guids, pause/continue/stop conditions, and events that outlive the subsystem.

#include "SpeechTestSupport.h"

#include "Misc/PlatformVersion.h"

namespace
{
// Keeps the order of the voices, so comparing the result checks the order GetVoices returns as
// well as which voices it picks.
TArray<FString> Ids(const TArray<FSpeechSynthesisVoiceConfig>& Voices)
{
	TArray<FString> Result;
	for (const auto& Voice : Voices)
	{
		Result.push_back(Voice.Id);
	}
	return Result;
}
} // namespace

// Each row of the table is one GetVoices call, and the expected identifiers stand in the order the
// fixture lists its voices. Letter case and a trailing hyphen do not matter, and a third part that
// is a region decides in place of the second: "zh-Hant-TW" gives only the zh-TW voice.
TEST_F(SpeechTest, VoiceFilterByLanguageAndGender)
{
	USpeechSynthesisSubsystem& Speech = Start();
	const struct
	{
		const char* Lang;
		ESpeechSynthesisVoiceGender Gender;
		TArray<FString> Expected;
	} Cases[] = {
	    {"en", ESpeechSynthesisVoiceGender::Any,
	     {"voice.en-GB.ash", "voice.en-US.birch", "voice.en-AU.cedar", "voice.en-US.dune"}},
	    {"en-", ESpeechSynthesisVoiceGender::Female, {"voice.en-US.birch", "voice.en-US.dune"}},
	    {"EN-us", ESpeechSynthesisVoiceGender::Any, {"voice.en-US.birch", "voice.en-US.dune"}},
	    {"en-US", ESpeechSynthesisVoiceGender::Male, {}},
	    {"zh-Hant-TW", ESpeechSynthesisVoiceGender::Any, {"voice.zh-TW.grove"}},
	    // A third part that is no region matches on language alone.
	    {"zh-Hans-CHN", ESpeechSynthesisVoiceGender::Any, {"voice.zh-CN.fern", "voice.zh-TW.grove"}},
	    {"en--gb", ESpeechSynthesisVoiceGender::Any, {"voice.en-GB.ash"}},
	    {"de", ESpeechSynthesisVoiceGender::Any, {}},
	    // An unspecified gender is returned for Any only; an empty request matches every voice of the gender.
	    {"", ESpeechSynthesisVoiceGender::Male, {"voice.en-GB.ash", "voice.zh-TW.grove"}},
	    {"", ESpeechSynthesisVoiceGender::Any,
	     {"voice.en-GB.ash", "voice.en-US.birch", "voice.en-AU.cedar", "voice.en-US.dune", "voice.zh-CN.fern",
	      "voice.zh-TW.grove", "voice.fr-FR.heath", "voice.x.odd"}},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Ids(Speech.GetVoices(Case.Lang, Case.Gender)), Case.Expected) << Case.Lang;
	}
	const auto Us = Speech.GetVoices("en-US", ESpeechSynthesisVoiceGender::Any);
	// An assertion, not an expectation: the lines below index Us[0] and Us[1], so the test has to
	// end here if the filter returned fewer.
	ASSERT_EQ(Us.size(), 2u);
	EXPECT_EQ(Us[0].Name, "Birch");
	EXPECT_EQ(Us[0].LanguageCode, "en-US");
	EXPECT_EQ(Us[0].Gender, ESpeechSynthesisVoiceGender::Female);
	EXPECT_EQ(Us[0].Quality, ESpeechSynthesisVoiceQuality::Enhanced);
	EXPECT_EQ(Us[1].Quality, ESpeechSynthesisVoiceQuality::Enhanced) << "premium reports as enhanced";
	EXPECT_EQ(Speech.GetVoices("en-AU", ESpeechSynthesisVoiceGender::Any)[0].Quality,
	          ESpeechSynthesisVoiceQuality::Default);
}

// Three outcomes are told apart. "en-US" asks the platform for the voice of that language; "en"
// asks nothing and takes the first voice the filter gives, Ash; "xx-YY" asks, gets none and leaves
// the utterance without a voice. An empty language also leaves it without one, although the same
// text given to GetVoices matches every voice.
TEST_F(SpeechTest, SpeakPicksTheVoiceTheLanguageAsks)
{
	USpeechSynthesisSubsystem& Speech = Start();
	const struct
	{
		const char* Lang;
		const char* Voice; // "" for the system default
		bool bLanguageLookup;
	} Cases[] = {
	    {"en-US", "voice.en-US.birch", true}, {"EN-us", "voice.en-US.birch", true},
	    {"en", "voice.en-GB.ash", false},     {"zh-Hant-TW", "voice.zh-TW.grove", false},
	    {"xx-YY", "", true},                  {"klingon", "", false},
	    {"", "", false},
	};
	for (const auto& Case : Cases)
	{
		// Lookups pile up over the whole table, so each case compares against the count taken just
		// before its own Speak.
		const size_t Lookups = Platform->GetLanguageLookups().size();
		Speech.Speak("Onward", Case.Lang, {});
		const auto Spoken = Synth().GetSpoken();
		ASSERT_FALSE(Spoken.empty());
		Synth().FinishCurrent();
		const auto Last = Synth().GetSpoken().back();
		// An utterance without a voice becomes an empty string here, which is how the table writes
		// the system default.
		EXPECT_EQ(Last->Voice ? Last->Voice->Identifier : FString(), Case.Voice) << Case.Lang;
		const auto AllLookups = Platform->GetLanguageLookups();
		EXPECT_EQ(AllLookups.size(), Lookups + (Case.bLanguageLookup ? 1 : 0)) << Case.Lang;
		if (Case.bLanguageLookup)
		{
			// Passed as written, not lower-cased.
			EXPECT_TRUE(AllLookups.back().Equals(Case.Lang)) << Case.Lang;
		}
	}
	// An unknown identifier does not stop the speech: the second utterance is still spoken, with
	// no voice set. The checks below read the last two entries, so the known voice is at size
	// minus two.
	Speech.SpeakWithVoice("By the river", "voice.fr-FR.heath", {});
	Speech.SpeakWithVoice("By the river", "voice.none", {});
	Synth().FinishCurrent();
	EXPECT_EQ(Synth().GetSpoken().back()->Voice, std::nullopt);
	EXPECT_EQ(Synth().GetSpoken()[Synth().GetSpoken().size() - 2]->Voice->Identifier, "voice.fr-FR.heath");
}

TEST_F(SpeechTest, UtteranceGuidAndSettingsReachEveryEvent)
{
	USpeechSynthesisSubsystem& Speech = Start();
	// Fixes the identifier of the next utterance, which makes the Guid below predictable.
	Platform->QueueUuid({0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F});
	FSpeechSynthesisUtteranceConfig Config;
	Config.Volume = 0.25f;
	Config.Rate = 0.6f;
	Config.PitchMultiplier = 1.5f;
	Config.PreUtteranceDelay = 0.1f;
	Config.PostUtteranceDelay = 2.0f;
	Config.PrefersAssistiveTechnologySettings = true;
	const FGuid Guid = Speech.Speak("The pass is open", "en-GB", Config);
	// Each group of four bytes is read little-endian: bytes 00 01 02 03 become the part 03020100,
	// and bytes 0C to 0F become 0F0E0D0C.
	EXPECT_EQ(Guid.ToString(), "03020100070605040B0A09080F0E0D0C");
	const auto Utterance = Synth().GetSpoken().back();
	EXPECT_EQ(Utterance->Text, "The pass is open");
	EXPECT_EQ(Utterance->Volume, 0.25f);
	EXPECT_EQ(Utterance->Rate, 0.6f);
	EXPECT_EQ(Utterance->PitchMultiplier, 1.5f);
	// The float is widened to double, and 0.1f widened is not the double 0.1, so the expected
	// value takes the same path. 2.0 is exact in both types and needs no cast.
	EXPECT_EQ(Utterance->PreUtteranceDelay, static_cast<double>(0.1f));
	EXPECT_EQ(Utterance->PostUtteranceDelay, 2.0);
	EXPECT_TRUE(Utterance->bSetsAssistiveTechnologySettings);
	EXPECT_TRUE(Utterance->bPrefersAssistiveTechnologySettings);

	Speech.Pause(false);
	Speech.Pause(true); // already paused: nothing
	Speech.Continue();
	Speech.Continue(); // not paused: nothing
	Synth().FinishCurrent();
	EXPECT_TRUE(Events.empty()) << "events arrive on the game thread's next pump";
	Pump();
	using E = ESpeechSynthesisEvent;
	// Five calls after Speak give only three further events, because the second Pause and the
	// second Continue find nothing to change.
	EXPECT_EQ(Events, (TArray<std::pair<FGuid, E>>{
	                      {Guid, E::Started}, {Guid, E::Paused}, {Guid, E::Resumed}, {Guid, E::Finished}}));
	// Only the first Pause reached the synthesizer, and its false argument became a word boundary.
	// Had the second been passed on, an immediate entry would follow.
	EXPECT_EQ(Synth().GetBoundaryCalls(), (TArray<std::pair<FString, ESpeechBoundary>>{{"pause", ESpeechBoundary::Word}}));

	// Stop cancels the one speaking; with nothing speaking it sends nothing.
	Events.clear();
	const FGuid Second = Speech.Speak("Camp at dusk", "", {});
	Speech.Stop(true);
	Speech.Stop(false);
	Pump();
	EXPECT_EQ(Events, (TArray<std::pair<FGuid, E>>{{Second, E::Started}, {Second, E::Canceled}}));
	// The last boundary call is still the immediate one, which shows that Stop(false) was dropped
	// with nothing speaking.
	EXPECT_EQ(Synth().GetBoundaryCalls().back(), std::make_pair(FString("stop"), ESpeechBoundary::Immediate));
	EXPECT_FALSE(Speech.IsSpeaking());

	// An older system has no assistive-technology setting.
	FScopedPlatformOSVersion Old(13);
	// Config still asks for the assistive-technology setting, so the false below comes from the
	// reported system version alone.
	Speech.Speak("Old phone", "", Config);
	EXPECT_FALSE(Synth().GetSpoken().back()->bSetsAssistiveTechnologySettings);
}

TEST_F(SpeechTest, DeinitializeStopsAndLateEventsReachNothing)
{
	USpeechSynthesisSubsystem& Speech = Start();
	EXPECT_TRUE(Speech.IsAvailable());
	Speech.Speak("Long tale", "en-US", {});
	Speech.Speak("Next tale", "en-US", {});
	// Delivers the Started event of the first utterance. The second waits behind it and has sent
	// nothing yet, hence exactly one event.
	Pump();
	ASSERT_EQ(Events.size(), 1u);
	// Fetched before the shutdown so that the synthesizer's state can still be examined after it.
	auto Synthesizer = Platform->LastSynthesizer();
	Instance->Shutdown();
	EXPECT_FALSE(Synthesizer->IsSpeaking()) << "Deinitialize stops at once";
	EXPECT_EQ(Synthesizer->GetBoundaryCalls().back(), std::make_pair(FString("stop"), ESpeechBoundary::Immediate));
	// The instance goes before the pump, so whatever the stop left in the queues arrives with no
	// subsystem to receive it, and the count stays at one.
	Instance.reset();
	Pump();
	EXPECT_EQ(Events.size(), 1u);
}
