#pragma once

// A haptics platform that plays nothing but remembers what it was asked to play. Its engines answer on their own
// queue; its input streams read real files and send their events through the main queue. Tests script hardware
// support, engine failures, stops and resets, and read errors.

#include "Core/DispatchQueue.h"
#include "HapticsPlatform.h"

#include <mutex>

class FFakeHapticEngine;

class FFakeHapticsPlatform : public IHapticsPlatform, public std::enable_shared_from_this<FFakeHapticsPlatform>
{
public:
	explicit FFakeHapticsPlatform(EDispatchQueueMode Mode = EDispatchQueueMode::Pumped);

	FDispatchQueue& EngineQueue() { return *Queue; }

	void SetSupportsHaptics(bool bSupports);
	void SetEngineCreationFails(bool bFails);
	void SetEngineStartFails(bool bFails);
	// Streams of files with this name fail after their first chunk.
	void FailReadsOf(const FString& FileName);

	// What played, in order: "player:<Metadata.Project of the pattern>" or "file:<path>".
	TArray<FString> GetPlays() const;
	void ClearPlays();
	int32 NumEnginesMade() const;
	std::shared_ptr<FFakeHapticEngine> LastEngine() const;
	int32 NumOpenStreams() const;
	int64 LargestRead() const;

	bool SupportsHaptics() const override;
	std::shared_ptr<IHapticEngine> MakeEngine(FString& OutError) override;
	std::shared_ptr<IInputStream> MakeInputStream(const FString& Path) override;

	// Called by the fake's engines and players.
	void RecordPlay(const FString& What);

private:
	friend class FFakeInputStream;

	std::shared_ptr<FDispatchQueue> Queue;
	mutable std::mutex Mutex;
	bool bSupports = true;
	bool bCreationFails = false;
	bool bStartFails = false;
	TSet<FString> FailingFiles;
	TArray<FString> Plays;
	int32 EnginesMade = 0;
	std::shared_ptr<FFakeHapticEngine> Last;
	int32 OpenStreams = 0;
	int64 Largest = 0;
};

class FFakeHapticEngine : public IHapticEngine, public std::enable_shared_from_this<FFakeHapticEngine>
{
public:
	FFakeHapticEngine(std::weak_ptr<FFakeHapticsPlatform> InPlatform, std::shared_ptr<FDispatchQueue> InQueue,
	                  bool bInStartFails);

	// The system stops the engine, or resets it after a media-server failure.
	void SimulateStop(int32 Reason);
	void SimulateReset();
	bool IsRunning() const;

	void StartWithCompletionHandler(std::function<void(const FString&)> Completion) override;
	bool StartAndReturnError(FString& OutError) override;
	void SetResetHandler(std::function<void()> Handler) override;
	void SetStoppedHandler(std::function<void(int32)> Handler) override;
	std::shared_ptr<IHapticPatternPlayer> CreatePlayer(const rapidjson::Value& Pattern, FString& OutError) override;
	bool PlayPatternFromURL(const FString& Path, FString& OutError) override;

private:
	std::weak_ptr<FFakeHapticsPlatform> Platform;
	std::shared_ptr<FDispatchQueue> Queue;
	const bool bStartFails;
	mutable std::mutex Mutex;
	bool bRunning = false;
	std::function<void()> ResetHandler;
	std::function<void(int32)> StoppedHandler;
};
