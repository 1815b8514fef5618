/*
 * Simulates device speech in memory and holds the slot from which the speech subsystem takes its
 * platform. The platform hands its one dispatch queue to each synthesizer it makes, and the
 * synthesizers post their delegate calls there. A synthesizer speaks one utterance at a time, and
 * an utterance ends only through FinishCurrent or a stop, never by elapsed time. Each object
 * guards its state with its own mutex.
 */
#include "FakeSpeechPlatform.h"

#include "Core/PlatformBackend.h"

#include <cstring>

namespace
{
// A function-local static is built on first use, so the slot is ready even for callers that run
// during static initialization. The default platform uses a threaded queue, while the
// constructor's own default is a pumped one.
TPlatformBackend<ISpeechPlatform>& Backend()
{
	static TPlatformBackend<ISpeechPlatform> Slot(
	    [] { return std::make_shared<FFakeSpeechPlatform>(EDispatchQueueMode::Threaded); });
	return Slot;
}
} // namespace

void FSpeechPlatformProvider::Set(std::shared_ptr<ISpeechPlatform> Platform)
{
	Backend().Set(std::move(Platform));
}

std::shared_ptr<ISpeechPlatform> FSpeechPlatformProvider::Current()
{
	return Backend().Get();
}

FFakeSpeechPlatform::FFakeSpeechPlatform(EDispatchQueueMode Mode)
    : SpeechQueue(std::make_shared<FDispatchQueue>("speech", Mode))
{
}

void FFakeSpeechPlatform::SetVoices(TArray<FSpeechVoice> InVoices)
{
	std::lock_guard Lock(Mutex);
	Voices = std::move(InVoices);
}

void FFakeSpeechPlatform::QueueUuid(const FSpeechUuid& Uuid)
{
	std::lock_guard Lock(Mutex);
	NextUuids.push_back(Uuid);
}

TArray<FString> FFakeSpeechPlatform::GetLanguageLookups() const
{
	std::lock_guard Lock(Mutex);
	return LanguageLookups;
}

std::shared_ptr<FFakeSpeechSynthesizer> FFakeSpeechPlatform::LastSynthesizer() const
{
	std::lock_guard Lock(Mutex);
	return Last;
}

TArray<FSpeechVoice> FFakeSpeechPlatform::SpeechVoices() const
{
	std::lock_guard Lock(Mutex);
	return Voices;
}

std::optional<FSpeechVoice> FFakeSpeechPlatform::VoiceWithLanguage(const FString& Language) const
{
	std::lock_guard Lock(Mutex);
	// Recorded before the search, so lookups that find no voice are listed too. Lookups by
	// identifier are not recorded.
	LanguageLookups.push_back(Language);
	// The platform matches language codes without regard to letter case.
	for (const FSpeechVoice& Voice : Voices)
	{
		if (Voice.Language.Equals(Language, ESearchCase::IgnoreCase))
		{
			return Voice;
		}
	}
	return std::nullopt;
}

std::optional<FSpeechVoice> FFakeSpeechPlatform::VoiceWithIdentifier(const FString& Identifier) const
{
	std::lock_guard Lock(Mutex);
	for (const FSpeechVoice& Voice : Voices)
	{
		if (Voice.Identifier.Equals(Identifier))
		{
			return Voice;
		}
	}
	return std::nullopt;
}

std::shared_ptr<ISpeechSynthesizer> FFakeSpeechPlatform::MakeSynthesizer()
{
	auto Made = std::make_shared<FFakeSpeechSynthesizer>(SpeechQueue);
	std::lock_guard Lock(Mutex);
	Last = Made;
	return Made;
}

FSpeechUuid FFakeSpeechPlatform::NewUuid()
{
	std::lock_guard Lock(Mutex);
	// Queued UUIDs are handed out in order, one per call; once they run out, the names are random.
	if (!NextUuids.empty())
	{
		const FSpeechUuid Next = NextUuids.front();
		NextUuids.pop_front();
		return Next;
	}
	const FGuid Random = FGuid::NewGuid();
	FSpeechUuid Bytes;
	std::memcpy(Bytes.data(), &Random, Bytes.size());
	return Bytes;
}

FFakeSpeechSynthesizer::FFakeSpeechSynthesizer(std::shared_ptr<FDispatchQueue> InQueue)
    : Queue(std::move(InQueue))
{
}

void FFakeSpeechSynthesizer::Tell(FCall Call, std::shared_ptr<const FSpeechUtterance> Utterance)
{
	// The delegate is captured weakly as it is now: a later SetDelegate does not redirect calls
	// already posted, and a destroyed delegate is skipped. The shared utterance stays alive until
	// the call has run.
	Queue->Async(
	    [Weak = Delegate, Call, Utterance]
	    {
		    if (auto Target = Weak.lock())
		    {
			    (Target.get()->*Call)(*Utterance);
		    }
	    });
}

// The caller must hold Mutex, which is not recursive, so locking it here would deadlock. Clearing
// bPaused means an utterance that follows a paused one starts unpaused.
void FFakeSpeechSynthesizer::StartNextLocked()
{
	Current = nullptr;
	bPaused = false;
	if (Waiting.empty())
	{
		return;
	}
	Current = Waiting.front();
	Waiting.pop_front();
	Spoken.push_back(Current);
	Tell(&ISpeechSynthesizerDelegate::DidStart, Current);
	// This callback takes a range, so its signature does not fit Tell. One range covers the whole
	// text: "Hello" gives location 0 and length 5.
	Queue->Async(
	    [Weak = Delegate, Utterance = Current]
	    {
		    if (auto Target = Weak.lock())
		    {
			    Target->WillSpeakRange(0, static_cast<int32>(Utterance->Text.Len()), *Utterance);
		    }
	    });
}

void FFakeSpeechSynthesizer::FinishCurrent()
{
	std::lock_guard Lock(Mutex);
	if (Current)
	{
		// Posted before the next utterance starts, so the delegate hears the finish ahead of the
		// following DidStart.
		Tell(&ISpeechSynthesizerDelegate::DidFinish, Current);
		StartNextLocked();
	}
}

TArray<std::shared_ptr<const FSpeechUtterance>> FFakeSpeechSynthesizer::GetSpoken() const
{
	std::lock_guard Lock(Mutex);
	return Spoken;
}

TArray<std::pair<FString, ESpeechBoundary>> FFakeSpeechSynthesizer::GetBoundaryCalls() const
{
	std::lock_guard Lock(Mutex);
	return BoundaryCalls;
}

void FFakeSpeechSynthesizer::SetDelegate(std::weak_ptr<ISpeechSynthesizerDelegate> InDelegate)
{
	std::lock_guard Lock(Mutex);
	Delegate = std::move(InDelegate);
}

void FFakeSpeechSynthesizer::SpeakUtterance(std::shared_ptr<const FSpeechUtterance> Utterance)
{
	std::lock_guard Lock(Mutex);
	Waiting.push_back(std::move(Utterance));
	if (!Current)
	{
		StartNextLocked();
	}
}

bool FFakeSpeechSynthesizer::IsSpeaking() const
{
	std::lock_guard Lock(Mutex);
	// A paused utterance is still current, so this stays true during a pause.
	return Current != nullptr;
}

bool FFakeSpeechSynthesizer::IsPaused() const
{
	std::lock_guard Lock(Mutex);
	return bPaused;
}

bool FFakeSpeechSynthesizer::PauseSpeakingAtBoundary(ESpeechBoundary Boundary)
{
	std::lock_guard Lock(Mutex);
	// Calls are recorded even when refused. The boundary is only recorded; the pause takes effect
	// at once.
	BoundaryCalls.emplace_back("pause", Boundary);
	if (!Current || bPaused)
	{
		return false;
	}
	bPaused = true;
	Tell(&ISpeechSynthesizerDelegate::DidPause, Current);
	return true;
}

bool FFakeSpeechSynthesizer::ContinueSpeaking()
{
	std::lock_guard Lock(Mutex);
	// bPaused is set only while an utterance is current and is cleared when that changes, so
	// Current is not null past this check.
	if (!bPaused)
	{
		return false;
	}
	bPaused = false;
	Tell(&ISpeechSynthesizerDelegate::DidContinue, Current);
	return true;
}

bool FFakeSpeechSynthesizer::StopSpeakingAtBoundary(ESpeechBoundary Boundary)
{
	std::lock_guard Lock(Mutex);
	BoundaryCalls.emplace_back("stop", Boundary);
	if (!Current)
	{
		return false;
	}
	// Stopping cancels the utterance being spoken and drops the ones waiting.
	Tell(&ISpeechSynthesizerDelegate::DidCancel, Current);
	// Cleared before StartNextLocked, which would otherwise start the next waiting utterance. The
	// dropped ones get no callback.
	Waiting.clear();
	StartNextLocked();
	return true;
}
