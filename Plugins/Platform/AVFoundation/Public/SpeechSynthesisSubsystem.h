#pragma once

// Reads text aloud: the installed voices filtered by language and gender, speaking in a language or with a chosen
// voice, pause, continue and stop, and the progress of each utterance (known by the Guid Speak returns) as an event
// on the game thread.

#include "CoreMinimal.h"
#include "GameFramework/GameInstanceSubsystem.h"
#include "SpeechPlatform.h"

#include <functional>
#include <memory>

enum class ESpeechSynthesisVoiceQuality : uint8
{
	Enhanced = 0,
	Default = 1,
	Num = 2,
};

enum class ESpeechSynthesisVoiceGender : uint8
{
	Any = 0,
	Male = 1,
	Female = 2,
	Num = 3,
};

enum class ESpeechSynthesisEvent : uint8
{
	Started = 0,
	Resumed = 1,
	Paused = 2,
	Finished = 3,
	Canceled = 4,
	Num = 5,
};

struct FSpeechSynthesisVoiceConfig
{
	FString Id;
	FString Name;
	FString LanguageCode;
	ESpeechSynthesisVoiceGender Gender = ESpeechSynthesisVoiceGender::Any;
	ESpeechSynthesisVoiceQuality Quality = ESpeechSynthesisVoiceQuality::Default;
};

struct FSpeechSynthesisUtteranceConfig
{
	float Volume = 1.0f;
	float Rate = 0.5f;
	float PitchMultiplier = 1.0f;
	float PreUtteranceDelay = 0.0f;
	float PostUtteranceDelay = 0.0f;
	bool PrefersAssistiveTechnologySettings = false;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(SpeechSynthesisEvent, const FGuid&, Guid, ESpeechSynthesisEvent, Event);

// The Guid of an utterance UUID: parts A-D are bytes 0-3, 4-7, 8-11 and 12-15, each little-endian.
FGuid SpeechUuidToGuid(const FSpeechUuid& Uuid);

// The platform-independent face of a speech engine.
class FSpeechSynthesizer
{
public:
	virtual ~FSpeechSynthesizer() = default;
	virtual bool IsSpeaking() = 0;
	virtual bool IsPaused() = 0;
	virtual FGuid Speak(const FString& Text, const FString& LangCode, const FSpeechSynthesisUtteranceConfig& Config) = 0;
	virtual FGuid SpeakWithVoice(const FString& Text, const FString& VoiceId,
	                             const FSpeechSynthesisUtteranceConfig& Config) = 0;
	virtual void Pause(bool bImmediate) = 0;
	virtual void Continue() = 0;
	virtual void Stop(bool bImmediate) = 0;
	virtual TArray<FSpeechSynthesisVoiceConfig> GetVoices(const FString& LangCode,
	                                                      ESpeechSynthesisVoiceGender Gender) = 0;

	// Called on the speech engine's thread.
	std::function<void(FGuid, ESpeechSynthesisEvent)> OnSpeechEvent;
};

class USpeechSynthesisSubsystem : public UGameInstanceSubsystem
{
public:
	void Initialize(FSubsystemCollectionBase& Collection) override;
	void Deinitialize() override;

	bool IsAvailable() const { return Synthesizer != nullptr; }
	bool IsSpeaking();
	bool IsPaused();
	FGuid Speak(const FString& Text, const FString& LangCode, const FSpeechSynthesisUtteranceConfig& Config);
	FGuid SpeakWithVoice(const FString& Text, const FString& VoiceId, const FSpeechSynthesisUtteranceConfig& Config);
	void Pause(bool immediate);
	void Continue();
	void Stop(bool immediate);
	TArray<FSpeechSynthesisVoiceConfig> GetVoices(const FString& LangCode, ESpeechSynthesisVoiceGender Gender);

	SpeechSynthesisEvent OnSpeechSynthesisEvent;

private:
	std::shared_ptr<FSpeechSynthesizer> Synthesizer;
};
