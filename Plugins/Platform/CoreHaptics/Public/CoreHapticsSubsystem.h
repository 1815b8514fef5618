#pragma once

// Vibration patterns played by name. The handler loads every pattern file of the content's haptics folder into a
// ready player when the haptic engine starts, restarts the engine after the system stops it, and plays a pattern
// from the cache, and also from an override file in Documents when one is there.

#include "CoreMinimal.h"
#include "GameFramework/GameInstanceSubsystem.h"
#include "HapticsPlatform.h"

#include <atomic>
#include <memory>
#include <mutex>

DECLARE_LOG_CATEGORY_EXTERN(LogCoreHaptics, Log, All);

class StreamReader;

class HapticHandler : public std::enable_shared_from_this<HapticHandler>
{
public:
	explicit HapticHandler(std::shared_ptr<IHapticsPlatform> InPlatform);

	void startup();
	void initialiseHapticsEngine();
	bool isAvailable() const { return platformSupportsCoreHaptics; }
	void playHapticFile(const FString& Name);

	void cacheAllHaptics();
	void clearCachedHaptics();
	void loadHaptic(const FString& Name);
	void streamCompleted(StreamReader& Reader);
	// Drops a reader whose file failed while being read; nothing is cached for it.
	void streamFailed(StreamReader& Reader);
	std::shared_ptr<IHapticPatternPlayer> createPlayerFromSerialisedData(const TArray<uint8>* Bytes);

	FString getAppHapticsPath() const;
	FString fileNameToContentPath(const FString& Name) const;
	FString fileNameToDocumentsPath(const FString& Name) const;
	static bool checkIfPathExists(const FString& Path);
	bool playHapticAtPath(const FString& Path);

	// For tools and tests.
	TArray<FString> GetCachedNames() const;
	int32 NumReadingStreams() const;
	bool IsInitialised() const { return hapticsInitialised; }
	bool IsRestartPending() const { return pendingRestart; }

private:
	std::shared_ptr<IHapticEngine> Engine() const;

	std::shared_ptr<IHapticsPlatform> Platform;
	std::shared_ptr<IHapticEngine> hapticEngine;
	std::atomic<bool> hapticsInitialised{false};
	bool platformSupportsCoreHaptics = false;
	std::atomic<bool> pendingRestart{false};
	FString hapticsContentDirectory;
	TMap<FString, std::shared_ptr<IHapticPatternPlayer>> cachedHapticMap;
	TArray<std::shared_ptr<StreamReader>> hapticFileStreams;
	// Guards the engine pointer, the cache and the readers: the game thread, the main queue and the engine's
	// queue all reach them.
	mutable std::recursive_mutex Lock;
};

// The platform seam of the subsystem.
class FHapticsPlatformHandler
{
public:
	explicit FHapticsPlatformHandler(std::shared_ptr<IHapticsPlatform> Platform);
	virtual ~FHapticsPlatformHandler() = default;
	virtual bool IsAvailable() const;
	virtual void PlayHapticFile(const FString& Name);
	HapticHandler& Handler() const { return *Haptics; }

private:
	std::shared_ptr<HapticHandler> Haptics;
};

class UCoreHapticsSubsystem : public UGameInstanceSubsystem
{
public:
	void Initialize(FSubsystemCollectionBase& Collection) override;
	void Deinitialize() override;

	bool GetEnabled() const { return bEnabled; }
	void SetEnabled(bool IsEnabled) { bEnabled = IsEnabled; }
	bool GetPrintPlayedHaptics() const { return bPrintPlayedHaptics; }
	void PrintPlayedHaptics(bool PrintOnPlay) { bPrintPlayedHaptics = PrintOnPlay; }
	bool IsAvailable() const;
	void PlayHapticFile(const FString& HapticFile);

	FHapticsPlatformHandler* GetPlatformHandler() const { return PlatformHandler.get(); }

private:
	std::shared_ptr<FHapticsPlatformHandler> PlatformHandler;
	bool bEnabled = true;
	bool bPrintPlayedHaptics = false;
};
