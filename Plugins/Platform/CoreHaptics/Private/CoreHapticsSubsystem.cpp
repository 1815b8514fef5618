/*
 * Loads haptic pattern files into players ahead of time and starts them by name. The subsystem
 * owns a platform handler, which owns a HapticHandler; its startup makes the engine a second
 * later, and a successful engine start reads the pattern folder into a cache of players, one
 * StreamReader per file. A play request first replaces an engine whose stop asked for a restart.
 * Callbacks hold weak references, so they do nothing once their target is gone. Lock guards the
 * engine pointer, the player cache and the list of running readers.
 */
#include "CoreHapticsSubsystem.h"

#include "Core/DispatchQueue.h"
#include "GameFramework/OnScreenDebug.h"
#include "Misc/App.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "Misc/PropertyList.h"
#include "Serialization/JsonParse.h"

#include <filesystem>

DEFINE_LOG_CATEGORY(LogCoreHaptics);

// Reads one pattern file through an input stream on the main queue, then hands the bytes to the handler.
class StreamReader : public std::enable_shared_from_this<StreamReader>
{
public:
	StreamReader(std::shared_ptr<IInputStream> InStream, FString InContext, std::weak_ptr<HapticHandler> InHandler)
	    : Stream(std::move(InStream))
	    , context(std::move(InContext))
	    , completionHandler(std::move(InHandler))
	{
	}

	// The reader must already be held by a shared_ptr, or weak_from_this gives an empty reference
	// and events are lost. It owns the stream, so a strong capture in the stream's delegate would
	// keep both alive in a cycle. The delegate is set before Open so that no event is missed.
	void Start()
	{
		Stream->SetDelegate([Weak = weak_from_this()](EStreamEvent Event)
		                    {
			                    if (auto Reader = Weak.lock())
			                    {
				                    Reader->HandleEvent(Event);
			                    }
		                    });
		Stream->Open();
	}

	const TArray<uint8>& getData() const { return readData; }
	const FString& getContext() const { return context; }

private:
	void HandleEvent(EStreamEvent Event)
	{
		switch (Event)
		{
			case EStreamEvent::HasBytesAvailable:
			{
				// One event reads at most 1024 bytes, so a file of 2500 bytes needs at least
				// three. A result of zero or less is ignored here, because end and error arrive as
				// events of their own.
				uint8 Buffer[1024];
				const int64 Read = Stream->Read(Buffer, sizeof(Buffer));
				if (Read > 0)
				{
					readData.insert(readData.end(), Buffer, Buffer + Read);
				}
				break;
			}
			case EStreamEvent::EndEncountered:
				Stream->Close();
				if (auto Handler = completionHandler.lock())
				{
					// The handler drops its reference to this reader during the call; the strong
					// one locked in the delegate keeps the object alive until the event returns.
					Handler->streamCompleted(*this);
				}
				break;
			case EStreamEvent::ErrorOccurred:
				// Without this the reader would wait for an end that never comes and stay for good.
				Stream->Close();
				if (auto Handler = completionHandler.lock())
				{
					Handler->streamFailed(*this);
				}
				break;
			default:
				break;
		}
	}

	std::shared_ptr<IInputStream> Stream;
	TArray<uint8> readData;
	FString context;
	std::weak_ptr<HapticHandler> completionHandler;
};

// A null platform counts as one without haptics. The support check reads the member, since the
// parameter has been moved from by then, so Platform has to be declared before the flag.
HapticHandler::HapticHandler(std::shared_ptr<IHapticsPlatform> InPlatform)
    : Platform(std::move(InPlatform))
    , platformSupportsCoreHaptics(Platform && Platform->SupportsHaptics())
{
	if (!GConfig->GetString("CoreHaptics", "HapticsContentDirectory", hapticsContentDirectory, GGameIni))
	{
		// The trailing slash matters: file names are appended to this folder without a separator.
		hapticsContentDirectory = "Haptics/";
	}
}

void HapticHandler::startup()
{
	if (!isAvailable())
	{
		return;
	}
	GetMainQueue().AsyncAfter(FTimespan::FromSeconds(1),
	                          [Weak = weak_from_this()]
	                          {
		                          if (auto Self = Weak.lock())
		                          {
			                          Self->initialiseHapticsEngine();
		                          }
	                          });
}

// Hands out a copy taken under the lock, so callers can use the engine without holding it, even if
// it is replaced meanwhile.
std::shared_ptr<IHapticEngine> HapticHandler::Engine() const
{
	std::lock_guard Guard(Lock);
	return hapticEngine;
}

void HapticHandler::initialiseHapticsEngine()
{
	// Set before the start has been confirmed and taken back if making or starting the engine
	// fails.
	hapticsInitialised = true;
	FString Error;
	std::shared_ptr<IHapticEngine> Made = Platform->MakeEngine(Error);
	{
		// Held for the assignment alone: completing the start leads to cacheAllHaptics, which
		// takes the same lock.
		std::lock_guard Guard(Lock);
		hapticEngine = Made;
	}
	if (!Made)
	{
		hapticsInitialised = false;
		return;
	}
	const std::weak_ptr<HapticHandler> Weak = weak_from_this();
	// The reset handler is stored in the engine itself, so a strong reference there would keep the
	// engine alive for good.
	const std::weak_ptr<IHapticEngine> WeakEngine = Made;
	Made->StartWithCompletionHandler(
	    [Weak, WeakEngine](const FString& StartError)
	    {
		    auto Self = Weak.lock();
		    auto Started = WeakEngine.lock();
		    if (!Self || !Started)
		    {
			    return;
		    }
		    if (!StartError.IsEmpty())
		    {
			    Self->hapticsInitialised = false;
			    return;
		    }
		    Started->SetResetHandler(
		        [Weak, WeakEngine]
		        {
			        auto Handler = Weak.lock();
			        auto Engine = WeakEngine.lock();
			        if (Handler && Engine)
			        {
				        FString RestartError;
				        Handler->hapticsInitialised = Engine->StartAndReturnError(RestartError);
			        }
		        });
		    Started->SetStoppedHandler(
		        [Weak](int32 Reason)
		        {
			        auto Handler = Weak.lock();
			        if (!Handler)
			        {
				        return;
			        }
			        // A system error switches playing off. An interruption, a suspension or an
			        // idle timeout just marks the engine, and the next playHapticFile makes a new
			        // one.
			        switch (Reason)
			        {
				        case EHapticStopReason::SystemError:
					        Handler->hapticsInitialised = false;
					        break;
				        case EHapticStopReason::AudioSessionInterrupt:
				        case EHapticStopReason::ApplicationSuspended:
				        case EHapticStopReason::IdleTimeout:
					        Handler->pendingRestart = true;
					        break;
				        default:
					        break;
			        }
		        });
		    Self->cacheAllHaptics();
	    });
}

void HapticHandler::clearCachedHaptics()
{
	std::lock_guard Guard(Lock);
	cachedHapticMap.clear();
}

void HapticHandler::cacheAllHaptics()
{
	clearCachedHaptics();
	std::error_code Error;
	TArray<FString> Names;
	// With the error code a missing folder gives an empty listing instead of an exception, so the
	// cache simply stays empty.
	for (const auto& Entry : std::filesystem::directory_iterator(*getAppHapticsPath(), Error))
	{
		const std::string FileName = Entry.path().filename().string();
		// Cuts at the first dot, so rumble.ahap gives rumble; a name without a dot is kept whole.
		// loadHaptic adds the extension back.
		Names.push_back(FileName.substr(0, FileName.find('.')).c_str());
	}
	for (const FString& Name : Names)
	{
		loadHaptic(Name);
	}
}

void HapticHandler::loadHaptic(const FString& Name)
{
	if (!Engine())
	{
		return;
	}
	const FString Path = fileNameToContentPath(Name);
	if (!checkIfPathExists(Path))
	{
		return;
	}
	std::shared_ptr<IInputStream> Stream = Platform->MakeInputStream(Path);
	if (!Stream)
	{
		return;
	}
	auto Reader = std::make_shared<StreamReader>(std::move(Stream), Name, weak_from_this());
	{
		// The list is what keeps the reader alive while it reads, as its delegate holds a weak
		// reference. It therefore has to be added before Start.
		std::lock_guard Guard(Lock);
		hapticFileStreams.push_back(Reader);
	}
	Reader->Start();
}

void HapticHandler::streamCompleted(StreamReader& Reader)
{
	// Made before the lock is taken, because it calls Engine(), which locks too.
	std::shared_ptr<IHapticPatternPlayer> Player = createPlayerFromSerialisedData(&Reader.getData());
	std::lock_guard Guard(Lock);
	// Removing the old entry first means that a file that no longer parses leaves no outdated
	// player behind.
	cachedHapticMap.erase(Reader.getContext());
	if (Player)
	{
		cachedHapticMap[Reader.getContext()] = std::move(Player);
	}
	std::erase_if(hapticFileStreams, [&Reader](const auto& Held) { return Held.get() == &Reader; });
}

void HapticHandler::streamFailed(StreamReader& Reader)
{
	UE_LOG(LogCoreHaptics, Warning, "Haptic pattern %s could not be read", *Reader.getContext());
	std::lock_guard Guard(Lock);
	// Only the reader goes; a player cached earlier under this name stays.
	std::erase_if(hapticFileStreams, [&Reader](const auto& Held) { return Held.get() == &Reader; });
}

std::shared_ptr<IHapticPatternPlayer> HapticHandler::createPlayerFromSerialisedData(const TArray<uint8>* Bytes)
{
	const std::shared_ptr<IHapticEngine> Current = Engine();
	if (!Bytes || !Current)
	{
		return nullptr;
	}
	rapidjson::Document Pattern;
	// Text that is not JSON, or whose top level is not an object, gives no player.
	if (!ParseJsonText(std::string_view(reinterpret_cast<const char*>(Bytes->data()), Bytes->size()), Pattern) ||
	    !Pattern.IsObject())
	{
		return nullptr;
	}
	FString Error;
	return Current->CreatePlayer(Pattern, Error);
}

FString HapticHandler::getAppHapticsPath() const
{
	FString Bundle = FMainBundle::GetBundleDir();
	// Trailing slashes are stripped so that exactly one separates the parts. Just the part below
	// the bundle is lowercased: a project Trail with the default folder gives
	// cookeddata/trail/content/haptics/.
	while (Bundle.EndsWith("/"))
	{
		Bundle = Bundle.LeftChop(1);
	}
	return Bundle + "/" +
	       FString::Printf("cookeddata/%s/content/%s", FApp::GetProjectName(), *hapticsContentDirectory).ToLower();
}

FString HapticHandler::fileNameToContentPath(const FString& Name) const
{
	return getAppHapticsPath() + Name.ToLower() + ".ahap";
}

FString HapticHandler::fileNameToDocumentsPath(const FString& Name) const
{
	FString Documents = FPaths::DocumentsDir();
	while (Documents.EndsWith("/"))
	{
		Documents = Documents.LeftChop(1);
	}
	return Documents + "/" + Name + ".ahap";
}

bool HapticHandler::checkIfPathExists(const FString& Path)
{
	std::error_code Error;
	return std::filesystem::exists(*Path, Error);
}

bool HapticHandler::playHapticAtPath(const FString& Path)
{
	const std::shared_ptr<IHapticEngine> Current = Engine();
	FString Error;
	return Current && Current->PlayPatternFromURL(Path, Error);
}

void HapticHandler::playHapticFile(const FString& Name)
{
	// Names become file names in two folders: one that could climb out of them is refused.
	if (Name.Contains("/") || Name.Contains(".."))
	{
		UE_LOG(LogCoreHaptics, Warning, "Haptic pattern name \"%s\" is not a plain name; nothing played", *Name);
		return;
	}
	if (pendingRestart)
	{
		// Builds a whole new engine, so the player cache is filled again once its start succeeds.
		initialiseHapticsEngine();
		pendingRestart = false;
	}
	if (!hapticsInitialised || !Engine())
	{
		return;
	}
	const FString Lower = Name.ToLower();
	const FString Override = fileNameToDocumentsPath(Lower);
	if (checkIfPathExists(Override))
	{
		playHapticAtPath(Override);
	}
	std::shared_ptr<IHapticPatternPlayer> Player;
	{
		// The player is copied out under the lock and started after it, so clearing the cache
		// meanwhile cannot destroy it.
		std::lock_guard Guard(Lock);
		if (const auto Found = cachedHapticMap.find(Lower); Found != cachedHapticMap.end())
		{
			Player = Found->second;
		}
	}
	if (Player)
	{
		FString Error;
		Player->StartAtTime(0.0, Error);
	}
}

TArray<FString> HapticHandler::GetCachedNames() const
{
	std::lock_guard Guard(Lock);
	TArray<FString> Names;
	for (const auto& [Name, Player] : cachedHapticMap)
	{
		Names.push_back(Name);
	}
	return Names;
}

int32 HapticHandler::NumReadingStreams() const
{
	std::lock_guard Guard(Lock);
	return static_cast<int32>(hapticFileStreams.size());
}

FHapticsPlatformHandler::FHapticsPlatformHandler(std::shared_ptr<IHapticsPlatform> Platform)
    : Haptics(std::make_shared<HapticHandler>(std::move(Platform)))
{
	// Called here and not in HapticHandler's constructor, where weak_from_this would still be
	// empty and the delayed start would do nothing.
	Haptics->startup();
}

bool FHapticsPlatformHandler::IsAvailable() const
{
	return Haptics->isAvailable();
}

void FHapticsPlatformHandler::PlayHapticFile(const FString& Name)
{
	if (IsAvailable())
	{
		Haptics->playHapticFile(Name);
	}
}

void UCoreHapticsSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	UGameInstanceSubsystem::Initialize(Collection);
	PlatformHandler = std::make_shared<FHapticsPlatformHandler>(FHapticsPlatformProvider::Current());
}

void UCoreHapticsSubsystem::Deinitialize()
{
	// Releases the handler, so a delayed engine start still waiting in the main queue finds it
	// gone and does nothing.
	PlatformHandler.reset();
	UGameInstanceSubsystem::Deinitialize();
}

bool UCoreHapticsSubsystem::IsAvailable() const
{
	return PlatformHandler && PlatformHandler->IsAvailable();
}

void UCoreHapticsSubsystem::PlayHapticFile(const FString& HapticFile)
{
	if (!bEnabled || !PlatformHandler)
	{
		return;
	}
	PlatformHandler->PlayHapticFile(HapticFile);
	// Reports the request, not its outcome: the message appears even if no pattern of that name
	// was found.
	if (bPrintPlayedHaptics)
	{
		GEngine->AddOnScreenDebugMessage(-1, 2.0f, FColor::Cyan, FString::Printf("Haptic played: %s", *HapticFile), true);
	}
}
