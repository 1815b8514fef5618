#pragma once

// The narrow face of the device's speech synthesis: the installed voices, a synthesizer that speaks utterances and
// reports their progress to a delegate on a thread of its own, and the UUIDs that name utterances.

#include "CoreMinimal.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

struct FSpeechVoice
{
	FString Identifier;
	FString Name;
	FString Language; // as the platform writes it, e.g. "en-US"
	int32 Gender = 0;  // 0 unspecified, 1 male, 2 female
	int32 Quality = 1; // 1 default, 2 enhanced, 3 premium
};

using FSpeechUuid = std::array<uint8, 16>;

struct FSpeechUtterance
{
	FString Text;
	float Volume = 1.0f;
	float Rate = 0.5f;
	float PitchMultiplier = 1.0f;
	double PreUtteranceDelay = 0.0;
	double PostUtteranceDelay = 0.0;
	// Only systems from version 14 know the setting; bSetsAssistiveTechnologySettings says whether it was given.
	bool bSetsAssistiveTechnologySettings = false;
	bool bPrefersAssistiveTechnologySettings = false;
	std::optional<FSpeechVoice> Voice; // none: the system's default voice
	FSpeechUuid Uuid{};
};

enum class ESpeechBoundary : int32
{
	Immediate = 0,
	Word = 1,
};

// Called on the synthesizer's thread.
class ISpeechSynthesizerDelegate
{
public:
	virtual ~ISpeechSynthesizerDelegate() = default;
	virtual void DidStart(const FSpeechUtterance& Utterance) = 0;
	virtual void DidContinue(const FSpeechUtterance& Utterance) = 0;
	virtual void DidPause(const FSpeechUtterance& Utterance) = 0;
	virtual void DidFinish(const FSpeechUtterance& Utterance) = 0;
	virtual void DidCancel(const FSpeechUtterance& Utterance) = 0;
	virtual void WillSpeakRange(int32 Location, int32 Length, const FSpeechUtterance& Utterance) = 0;
};

class ISpeechSynthesizer
{
public:
	virtual ~ISpeechSynthesizer() = default;
	// Held weakly, as the platform holds its delegate.
	virtual void SetDelegate(std::weak_ptr<ISpeechSynthesizerDelegate> Delegate) = 0;
	virtual void SpeakUtterance(std::shared_ptr<const FSpeechUtterance> Utterance) = 0;
	virtual bool IsSpeaking() const = 0;
	virtual bool IsPaused() const = 0;
	virtual bool PauseSpeakingAtBoundary(ESpeechBoundary Boundary) = 0;
	virtual bool ContinueSpeaking() = 0;
	virtual bool StopSpeakingAtBoundary(ESpeechBoundary Boundary) = 0;
};

class ISpeechPlatform
{
public:
	virtual ~ISpeechPlatform() = default;
	virtual TArray<FSpeechVoice> SpeechVoices() const = 0;
	virtual std::optional<FSpeechVoice> VoiceWithLanguage(const FString& Language) const = 0;
	virtual std::optional<FSpeechVoice> VoiceWithIdentifier(const FString& Identifier) const = 0;
	virtual std::shared_ptr<ISpeechSynthesizer> MakeSynthesizer() = 0;
	virtual FSpeechUuid NewUuid() = 0;
};

// The platform the speech subsystem uses; an in-memory one with no voices when none was set.
struct FSpeechPlatformProvider
{
	static void Set(std::shared_ptr<ISpeechPlatform> Platform);
	static std::shared_ptr<ISpeechPlatform> Current();
};
