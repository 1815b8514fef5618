#pragma once

// A speech platform kept in memory: a scripted voice list and a synthesizer that "speaks" one utterance at a time
// and calls its delegate on its own queue. Tests finish utterances when they choose and can name the next UUIDs.

#include "Core/DispatchQueue.h"
#include "SpeechPlatform.h"

#include <deque>
#include <mutex>

class FFakeSpeechSynthesizer;

class FFakeSpeechPlatform : public ISpeechPlatform
{
public:
	explicit FFakeSpeechPlatform(EDispatchQueueMode Mode = EDispatchQueueMode::Pumped);

	void SetVoices(TArray<FSpeechVoice> InVoices);
	void QueueUuid(const FSpeechUuid& Uuid);
	TArray<FString> GetLanguageLookups() const;
	// The synthesizer made last (null before the first).
	std::shared_ptr<FFakeSpeechSynthesizer> LastSynthesizer() const;
	FDispatchQueue& Queue() { return *SpeechQueue; }

	TArray<FSpeechVoice> SpeechVoices() const override;
	std::optional<FSpeechVoice> VoiceWithLanguage(const FString& Language) const override;
	std::optional<FSpeechVoice> VoiceWithIdentifier(const FString& Identifier) const override;
	std::shared_ptr<ISpeechSynthesizer> MakeSynthesizer() override;
	FSpeechUuid NewUuid() override;

private:
	std::shared_ptr<FDispatchQueue> SpeechQueue;
	mutable std::mutex Mutex;
	TArray<FSpeechVoice> Voices;
	std::deque<FSpeechUuid> NextUuids;
	mutable TArray<FString> LanguageLookups;
	std::shared_ptr<FFakeSpeechSynthesizer> Last;
};

class FFakeSpeechSynthesizer : public ISpeechSynthesizer, public std::enable_shared_from_this<FFakeSpeechSynthesizer>
{
public:
	explicit FFakeSpeechSynthesizer(std::shared_ptr<FDispatchQueue> InQueue);

	// Ends the current utterance as spoken and starts the next queued one.
	void FinishCurrent();
	TArray<std::shared_ptr<const FSpeechUtterance>> GetSpoken() const;
	TArray<std::pair<FString, ESpeechBoundary>> GetBoundaryCalls() const;

	void SetDelegate(std::weak_ptr<ISpeechSynthesizerDelegate> InDelegate) override;
	void SpeakUtterance(std::shared_ptr<const FSpeechUtterance> Utterance) override;
	bool IsSpeaking() const override;
	bool IsPaused() const override;
	bool PauseSpeakingAtBoundary(ESpeechBoundary Boundary) override;
	bool ContinueSpeaking() override;
	bool StopSpeakingAtBoundary(ESpeechBoundary Boundary) override;

private:
	using FCall = void (ISpeechSynthesizerDelegate::*)(const FSpeechUtterance&);
	// Under the lock: tells the delegate on the queue.
	void Tell(FCall Call, std::shared_ptr<const FSpeechUtterance> Utterance);
	void StartNextLocked();

	std::shared_ptr<FDispatchQueue> Queue;
	mutable std::mutex Mutex;
	std::weak_ptr<ISpeechSynthesizerDelegate> Delegate;
	std::deque<std::shared_ptr<const FSpeechUtterance>> Waiting;
	std::shared_ptr<const FSpeechUtterance> Current;
	bool bPaused = false;
	TArray<std::shared_ptr<const FSpeechUtterance>> Spoken;
	TArray<std::pair<FString, ESpeechBoundary>> BoundaryCalls;
};
