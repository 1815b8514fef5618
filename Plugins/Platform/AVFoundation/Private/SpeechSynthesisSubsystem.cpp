/*
 * Speaks text through the current speech platform and reports each utterance's progress to the
 * game. The subsystem forwards its calls to a synthesizer wrapper, which picks a voice, builds the
 * utterance and returns a GUID made from its UUID. Platform callbacks come back through a helper
 * that turns them into events, and these are delivered to the game thread and broadcast under the
 * same GUID. The wrapper exists from Initialize to Deinitialize; outside that span calls do
 * nothing and return false, an empty list or a default GUID.
 */
#include "SpeechSynthesisSubsystem.h"

#include "Core/GameThreadDelivery.h"
#include "Misc/PlatformVersion.h"

namespace
{
// Splits a language code at hyphens, in lower case: "en-US" gives "en" and "us". Empty parts are
// dropped, so an empty code gives an empty list. An underscore does not separate: "en_US" stays
// one part.
TArray<FString> LowerParts(const FString& Code)
{
	TArray<FString> Parts;
	FString Part;
	for (const char Char : std::string(*Code.ToLower()))
	{
		if (Char == '-')
		{
			if (!Part.IsEmpty())
			{
				Parts.push_back(Part);
			}
			Part = FString();
		}
		else
		{
			Part += Char;
		}
	}
	if (!Part.IsEmpty())
	{
		Parts.push_back(Part);
	}
	return Parts;
}

// Unspecified and unknown values become Any, so such voices are left out when a caller asks for
// male or female.
ESpeechSynthesisVoiceGender GenderOf(int32 PlatformGender)
{
	return PlatformGender == 1 ? ESpeechSynthesisVoiceGender::Male
	       : PlatformGender == 2 ? ESpeechSynthesisVoiceGender::Female
	                             : ESpeechSynthesisVoiceGender::Any;
}

class FAppleSpeechSynthesizer;

// The synthesizer's delegate: turns each platform callback into an event of the owner.
class SpeechSynthesizerHelper : public ISpeechSynthesizerDelegate
{
public:
	explicit SpeechSynthesizerHelper(std::weak_ptr<FAppleSpeechSynthesizer> InOwner)
	    : _Owner(std::move(InOwner))
	{
	}
	void DidStart(const FSpeechUtterance& Utterance) override { handlePlayback(Utterance, ESpeechSynthesisEvent::Started); }
	void DidContinue(const FSpeechUtterance& Utterance) override
	{
		handlePlayback(Utterance, ESpeechSynthesisEvent::Resumed);
	}
	void DidPause(const FSpeechUtterance& Utterance) override { handlePlayback(Utterance, ESpeechSynthesisEvent::Paused); }
	void DidFinish(const FSpeechUtterance& Utterance) override
	{
		handlePlayback(Utterance, ESpeechSynthesisEvent::Finished);
	}
	void DidCancel(const FSpeechUtterance& Utterance) override
	{
		handlePlayback(Utterance, ESpeechSynthesisEvent::Canceled);
	}
	void WillSpeakRange(int32, int32, const FSpeechUtterance&) override {}

private:
	void handlePlayback(const FSpeechUtterance& Utterance, ESpeechSynthesisEvent Event);
	// Weak, so a callback that races the owner's destruction finds nothing instead of a freed object.
	std::weak_ptr<FAppleSpeechSynthesizer> _Owner;
};

class FAppleSpeechSynthesizer : public FSpeechSynthesizer, public std::enable_shared_from_this<FAppleSpeechSynthesizer>
{
public:
	explicit FAppleSpeechSynthesizer(std::shared_ptr<ISpeechPlatform> InPlatform)
	    : Platform(std::move(InPlatform))
	    , Synthesizer(Platform->MakeSynthesizer())
	{
	}
	// Must follow construction by make_shared: inside the constructor weak_from_this() is still
	// empty, and the helper would never find its owner.
	void Attach()
	{
		Helper = std::make_shared<SpeechSynthesizerHelper>(weak_from_this());
		Synthesizer->SetDelegate(Helper);
	}

	bool IsSpeaking() override { return Synthesizer->IsSpeaking(); }
	bool IsPaused() override { return Synthesizer->IsPaused(); }

	FGuid Speak(const FString& Text, const FString& LangCode, const FSpeechSynthesisUtteranceConfig& Config) override
	{
		auto Utterance = MakeUtterance(Text, Config);
		if (!LangCode.IsEmpty())
		{
			const TArray<FString> Parts = LowerParts(LangCode);
			// A plain language and region such as "en-US" goes straight to the platform. Codes
			// such as "en" or "zh-Hans-CN" take the first voice GetVoices finds. If neither way
			// yields a voice, the utterance keeps none and the system's default speaks.
			if (Parts.size() == 2 && Parts[0].Len() == 2 && Parts[1].Len() == 2)
			{
				Utterance->Voice = Platform->VoiceWithLanguage(LangCode);
			}
			else
			{
				const TArray<FSpeechSynthesisVoiceConfig> Voices = GetVoices(LangCode, ESpeechSynthesisVoiceGender::Any);
				if (!Voices.empty())
				{
					// SpeakWithVoice builds its own utterance, so this path draws two UUIDs, and
					// the returned GUID comes from the second.
					return SpeakWithVoice(Text, Voices.front().Id, Config);
				}
			}
		}
		return SpeakUtterance(std::move(Utterance));
	}

	FGuid SpeakWithVoice(const FString& Text, const FString& VoiceId,
	                     const FSpeechSynthesisUtteranceConfig& Config) override
	{
		auto Utterance = MakeUtterance(Text, Config);
		// An identifier the platform does not know leaves the voice empty, which means the default
		// voice.
		Utterance->Voice = Platform->VoiceWithIdentifier(VoiceId);
		return SpeakUtterance(std::move(Utterance));
	}

	void Pause(bool bImmediate) override
	{
		if (Synthesizer->IsSpeaking() && !Synthesizer->IsPaused())
		{
			Synthesizer->PauseSpeakingAtBoundary(Boundary(bImmediate));
		}
	}
	void Continue() override
	{
		if (Synthesizer->IsPaused())
		{
			Synthesizer->ContinueSpeaking();
		}
	}
	void Stop(bool bImmediate) override
	{
		if (Synthesizer->IsSpeaking() || Synthesizer->IsPaused())
		{
			Synthesizer->StopSpeakingAtBoundary(Boundary(bImmediate));
		}
	}

	// An empty language code matches every language. The platform's order is kept, and Speak
	// relies on it when it takes the first match.
	TArray<FSpeechSynthesisVoiceConfig> GetVoices(const FString& LangCode, ESpeechSynthesisVoiceGender Gender) override
	{
		const TArray<FString> Request = LowerParts(LangCode);
		TArray<FSpeechSynthesisVoiceConfig> Matching;
		for (const FSpeechVoice& Voice : Platform->SpeechVoices())
		{
			if (Gender != ESpeechSynthesisVoiceGender::Any && GenderOf(Voice.Gender) != Gender)
			{
				continue;
			}
			if (!Request.empty() && !LanguageMatches(Request, LowerParts(Voice.Language)))
			{
				continue;
			}
			// Premium voices are better than enhanced ones; the content knows only the two kinds.
			Matching.push_back({Voice.Identifier, Voice.Name, Voice.Language, GenderOf(Voice.Gender),
			                    Voice.Quality >= 2 ? ESpeechSynthesisVoiceQuality::Enhanced
			                                       : ESpeechSynthesisVoiceQuality::Default});
		}
		return Matching;
	}

private:
	static ESpeechBoundary Boundary(bool bImmediate)
	{
		return bImmediate ? ESpeechBoundary::Immediate : ESpeechBoundary::Word;
	}

	static bool LanguageMatches(const TArray<FString>& Request, const TArray<FString>& Voice)
	{
		// The request must have at least one part; GetVoices skips this call for an empty one.
		if (Voice.empty() || !Voice[0].Equals(Request[0]))
		{
			return false;
		}
		// Without a second part on either side the language decides: "en" accepts "en-GB", and
		// "en-US" accepts a voice marked just "en".
		if (Voice.size() < 2 || Request.size() < 2)
		{
			return true;
		}
		// In a three-part request the region comes last: "zh-Hans-CN" gives "cn", which accepts
		// "zh-CN" and refuses "zh-TW".
		const FString& Region = Request.size() == 2 ? Request[1] : Request[2];
		// A second part of another length is not treated as a region: "zh-Hans" accepts all voices
		// for "zh".
		if (Region.Len() != 2)
		{
			return true;
		}
		return Voice[1].Len() == 2 && Voice[1].Equals(Region);
	}

	std::shared_ptr<FSpeechUtterance> MakeUtterance(const FString& Text, const FSpeechSynthesisUtteranceConfig& Config)
	{
		auto Utterance = std::make_shared<FSpeechUtterance>();
		Utterance->Text = Text;
		Utterance->Volume = Config.Volume;
		Utterance->Rate = Config.Rate;
		Utterance->PitchMultiplier = Config.PitchMultiplier;
		Utterance->PreUtteranceDelay = static_cast<double>(Config.PreUtteranceDelay);
		Utterance->PostUtteranceDelay = static_cast<double>(Config.PostUtteranceDelay);
		// On older systems both flags stay false, which tells the platform that the setting was
		// not given.
		if (FPlatformOSVersion::IsAtLeast(14))
		{
			Utterance->bSetsAssistiveTechnologySettings = true;
			Utterance->bPrefersAssistiveTechnologySettings = Config.PrefersAssistiveTechnologySettings;
		}
		Utterance->Uuid = Platform->NewUuid();
		return Utterance;
	}

	FGuid SpeakUtterance(std::shared_ptr<FSpeechUtterance> Utterance)
	{
		// Read before the move below, which leaves Utterance null.
		const FGuid Guid = SpeechUuidToGuid(Utterance->Uuid);
		Synthesizer->SpeakUtterance(std::move(Utterance));
		return Guid;
	}

	// Declared before Synthesizer because members are initialized in declaration order, and the
	// constructor uses Platform to make the synthesizer.
	std::shared_ptr<ISpeechPlatform> Platform;
	std::shared_ptr<ISpeechSynthesizer> Synthesizer;
	// The synthesizer holds its delegate weakly, so this reference keeps the helper alive.
	std::shared_ptr<SpeechSynthesizerHelper> Helper;
};

// Defined here because it needs the complete owner class. The locked pointer keeps the owner alive
// until the event call returns.
void SpeechSynthesizerHelper::handlePlayback(const FSpeechUtterance& Utterance, ESpeechSynthesisEvent Event)
{
	if (auto Owner = _Owner.lock(); Owner && Owner->OnSpeechEvent)
	{
		Owner->OnSpeechEvent(SpeechUuidToGuid(Utterance.Uuid), Event);
	}
}
} // namespace

FGuid SpeechUuidToGuid(const FSpeechUuid& Uuid)
{
	// Reads four bytes with the lowest first: 01 02 03 04 gives 0x04030201. Each byte is widened
	// to uint32 before the shift, so a high top byte does not run into a sign bit.
	auto Part = [&Uuid](int32 First)
	{
		return static_cast<uint32>(Uuid[First]) | static_cast<uint32>(Uuid[First + 1]) << 8 |
		       static_cast<uint32>(Uuid[First + 2]) << 16 | static_cast<uint32>(Uuid[First + 3]) << 24;
	};
	return FGuid(Part(0), Part(4), Part(8), Part(12));
}

void USpeechSynthesisSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	UGameInstanceSubsystem::Initialize(Collection);
	auto Made = std::make_shared<FAppleSpeechSynthesizer>(FSpeechPlatformProvider::Current());
	Made->Attach();
	Synthesizer = Made;
	// Held weakly: an event posted before Deinitialize and run after the subsystem is gone drops itself.
	const TWeakObjectPtr<USpeechSynthesisSubsystem> Weak(this);
	// Runs on the synthesizer's thread, so it touches no subsystem state itself and only passes
	// the event on.
	Synthesizer->OnSpeechEvent = [Weak](FGuid Guid, ESpeechSynthesisEvent Event)
	{
		DeliverToGameThread(Weak,
		                    [Guid, Event](USpeechSynthesisSubsystem& Target)
		                    {
			                    // Checked on delivery, not on posting: an event that arrives after
			                    // Deinitialize finds no synthesizer and is not broadcast.
			                    if (Target.Synthesizer && Target.OnSpeechSynthesisEvent.IsBound())
			                    {
				                    Target.OnSpeechSynthesisEvent.Broadcast(Guid, Event);
			                    }
		                    });
	};
}

void USpeechSynthesisSubsystem::Deinitialize()
{
	if (Synthesizer)
	{
		// Dropping the pointer alone would not ask the platform to stop, so speech is cancelled
		// first, while the synthesizer is still reachable.
		Synthesizer->Stop(true);
	}
	Synthesizer = nullptr;
	UGameInstanceSubsystem::Deinitialize();
}

bool USpeechSynthesisSubsystem::IsSpeaking()
{
	return Synthesizer && Synthesizer->IsSpeaking();
}

bool USpeechSynthesisSubsystem::IsPaused()
{
	return Synthesizer && Synthesizer->IsPaused();
}

FGuid USpeechSynthesisSubsystem::Speak(const FString& Text, const FString& LangCode,
                                       const FSpeechSynthesisUtteranceConfig& Config)
{
	return Synthesizer ? Synthesizer->Speak(Text, LangCode, Config) : FGuid();
}

FGuid USpeechSynthesisSubsystem::SpeakWithVoice(const FString& Text, const FString& VoiceId,
                                                const FSpeechSynthesisUtteranceConfig& Config)
{
	return Synthesizer ? Synthesizer->SpeakWithVoice(Text, VoiceId, Config) : FGuid();
}

void USpeechSynthesisSubsystem::Pause(bool immediate)
{
	if (Synthesizer)
	{
		Synthesizer->Pause(immediate);
	}
}

void USpeechSynthesisSubsystem::Continue()
{
	if (Synthesizer)
	{
		Synthesizer->Continue();
	}
}

void USpeechSynthesisSubsystem::Stop(bool immediate)
{
	if (Synthesizer)
	{
		Synthesizer->Stop(immediate);
	}
}

TArray<FSpeechSynthesisVoiceConfig> USpeechSynthesisSubsystem::GetVoices(const FString& LangCode,
                                                                         ESpeechSynthesisVoiceGender Gender)
{
	return Synthesizer ? Synthesizer->GetVoices(LangCode, Gender) : TArray<FSpeechSynthesisVoiceConfig>();
}
