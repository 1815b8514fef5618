/*
 * Imitates the device's haptics with engines that only keep a running flag, players that only
 * report their name, and streams that read real files. The platform hands out engines and streams,
 * and whatever plays comes back to it as a line in its play list. Those objects hold the platform
 * weakly while it holds its last engine strongly, so no ownership cycle forms. The platform must
 * be owned by a shared_ptr, because weak_from_this is otherwise empty and no play would be
 * recorded.
 */
#include "FakeHapticsPlatform.h"

#include "Misc/Paths.h"

#include <fstream>
#include <sstream>

#include "Core/PlatformBackend.h"
#include "Serialization/JsonParse.h"

namespace
{
TPlatformBackend<IHapticsPlatform>& Backend()
{
	static TPlatformBackend<IHapticsPlatform> Slot(
	    []
	    {
		    auto NoHardware = std::make_shared<FFakeHapticsPlatform>(EDispatchQueueMode::Threaded);
		    NoHardware->SetSupportsHaptics(false);
		    return NoHardware;
	    });
	return Slot;
}

// A pattern dictionary holds its events under "Pattern".
bool IsPattern(const rapidjson::Value& Pattern)
{
	// The object test has to come first: rapidjson asserts when HasMember is called on an array,
	// number or null, and a root such as [] is valid JSON.
	return Pattern.IsObject() && Pattern.HasMember("Pattern") && Pattern["Pattern"].IsArray();
}

// Expects a value that passed IsPattern, since HasMember needs an object. Each level is tested
// before it is indexed, so {"Pattern": []} or a numeric Project gives "?" rather than an assert.
FString ProjectOf(const rapidjson::Value& Pattern)
{
	if (Pattern.HasMember("Metadata") && Pattern["Metadata"].IsObject() && Pattern["Metadata"].HasMember("Project") &&
	    Pattern["Metadata"]["Project"].IsString())
	{
		return FString(Pattern["Metadata"]["Project"].GetString());
	}
	return "?";
}

class FFakePlayer : public IHapticPatternPlayer
{
public:
	FFakePlayer(std::weak_ptr<FFakeHapticsPlatform> InPlatform, std::weak_ptr<FFakeHapticEngine> InEngine, FString InName)
	    : Platform(std::move(InPlatform))
	    , Engine(std::move(InEngine))
	    , Name(std::move(InName))
	{
	}
	bool StartAtTime(double, FString& OutError) override;

private:
	std::weak_ptr<FFakeHapticsPlatform> Platform;
	std::weak_ptr<FFakeHapticEngine> Engine;
	FString Name;
};
} // namespace

class FFakeInputStream : public IInputStream, public std::enable_shared_from_this<FFakeInputStream>
{
public:
	FFakeInputStream(std::weak_ptr<FFakeHapticsPlatform> InPlatform, const FString& Path, bool bInFails)
	    : Platform(std::move(InPlatform))
	    , File(*Path, std::ios::binary)
	    , bFails(bInFails)
	{
	}
	bool IsGood() const { return File.good(); }

	void SetDelegate(std::function<void(EStreamEvent)> InDelegate) override { Delegate = std::move(InDelegate); }
	void Open() override
	{
		if (auto Owner = Platform.lock())
		{
			std::lock_guard Lock(Owner->Mutex);
			++Owner->OpenStreams;
		}
		bOpen = true;
		// Queued ahead of the first step, so it reaches the delegate before any data event. A
		// delegate must be set by the time the main queue runs: Step ends without queuing another
		// when it finds none.
		Post(EStreamEvent::OpenCompleted);
		Step();
	}
	int64 Read(uint8* Buffer, int64 MaxLength) override
	{
		if (auto Owner = Platform.lock())
		{
			std::lock_guard Lock(Owner->Mutex);
			Owner->Largest = std::max(Owner->Largest, MaxLength);
		}
		if (bFails && BytesRead > 0)
		{
			return -1;
		}
		File.read(reinterpret_cast<char*>(Buffer), MaxLength);
		const int64 Got = File.gcount();
		BytesRead += Got;
		return Got;
	}
	void Close() override
	{
		// Lets the destructor close again without lowering the count twice. A stream that was
		// never opened leaves the count alone.
		if (!bOpen)
		{
			return;
		}
		bOpen = false;
		if (auto Owner = Platform.lock())
		{
			std::lock_guard Lock(Owner->Mutex);
			--Owner->OpenStreams;
		}
	}
	~FFakeInputStream() override { Close(); }

private:
	void Post(EStreamEvent Event)
	{
		GetMainQueue().Async(
		    [Weak = weak_from_this(), Event]
		    {
			    // Closing the stream discards events still waiting in the queue, and the weak
			    // pointer keeps a queued event from extending the stream's life.
			    if (auto Stream = Weak.lock(); Stream && Stream->bOpen && Stream->Delegate)
			    {
				    Stream->Delegate(Event);
			    }
		    });
	}
	// One event per main-queue turn, as a run loop gives them.
	void Step()
	{
		// Queues one step, which queues the next after each data event. With 1,024-byte reads a
		// 2,500-byte file gives HasBytesAvailable three times (1,024, 1,024 and 452 bytes), then
		// EndEncountered, which ends the chain.
		GetMainQueue().Async(
		    [Weak = weak_from_this()]
		    {
			    auto Stream = Weak.lock();
			    if (!Stream || !Stream->bOpen || !Stream->Delegate)
			    {
				    return;
			    }
			    // Tested before the end of the file, so a failing file that fits in a single read
			    // still reports an error. An empty one has read nothing and ends normally.
			    if (Stream->bFails && Stream->BytesRead > 0)
			    {
				    Stream->Delegate(EStreamEvent::ErrorOccurred);
				    return;
			    }
			    if (Stream->File.peek() == std::char_traits<char>::eof())
			    {
				    Stream->Delegate(EStreamEvent::EndEncountered);
				    return;
			    }
			    Stream->Delegate(EStreamEvent::HasBytesAvailable);
			    if (Stream->bOpen)
			    {
				    Stream->Step();
			    }
		    });
	}

	std::weak_ptr<FFakeHapticsPlatform> Platform;
	std::ifstream File;
	const bool bFails;
	std::function<void(EStreamEvent)> Delegate;
	bool bOpen = false;
	int64 BytesRead = 0;
};

void FHapticsPlatformProvider::Set(std::shared_ptr<IHapticsPlatform> Platform)
{
	Backend().Set(std::move(Platform));
}

std::shared_ptr<IHapticsPlatform> FHapticsPlatformProvider::Current()
{
	return Backend().Get();
}

FFakeHapticsPlatform::FFakeHapticsPlatform(EDispatchQueueMode Mode)
    : Queue(std::make_shared<FDispatchQueue>("haptic engine", Mode))
{
}

void FFakeHapticsPlatform::SetSupportsHaptics(bool bInSupports)
{
	std::lock_guard Lock(Mutex);
	bSupports = bInSupports;
}

void FFakeHapticsPlatform::SetEngineCreationFails(bool bFails)
{
	std::lock_guard Lock(Mutex);
	bCreationFails = bFails;
}

void FFakeHapticsPlatform::SetEngineStartFails(bool bFails)
{
	std::lock_guard Lock(Mutex);
	// Engines copy this flag when they are made, so a change affects only later ones.
	bStartFails = bFails;
}

void FFakeHapticsPlatform::FailReadsOf(const FString& FileName)
{
	std::lock_guard Lock(Mutex);
	FailingFiles.insert(FileName);
}

TArray<FString> FFakeHapticsPlatform::GetPlays() const
{
	std::lock_guard Lock(Mutex);
	return Plays;
}

void FFakeHapticsPlatform::ClearPlays()
{
	std::lock_guard Lock(Mutex);
	Plays.clear();
}

int32 FFakeHapticsPlatform::NumEnginesMade() const
{
	std::lock_guard Lock(Mutex);
	return EnginesMade;
}

std::shared_ptr<FFakeHapticEngine> FFakeHapticsPlatform::LastEngine() const
{
	std::lock_guard Lock(Mutex);
	return Last;
}

int32 FFakeHapticsPlatform::NumOpenStreams() const
{
	std::lock_guard Lock(Mutex);
	return OpenStreams;
}

int64 FFakeHapticsPlatform::LargestRead() const
{
	std::lock_guard Lock(Mutex);
	return Largest;
}

bool FFakeHapticsPlatform::SupportsHaptics() const
{
	std::lock_guard Lock(Mutex);
	return bSupports;
}

std::shared_ptr<IHapticEngine> FFakeHapticsPlatform::MakeEngine(FString& OutError)
{
	std::lock_guard Lock(Mutex);
	if (!bSupports || bCreationFails)
	{
		OutError = "haptic engine unavailable";
		return nullptr;
	}
	++EnginesMade;
	Last = std::make_shared<FFakeHapticEngine>(weak_from_this(), Queue, bStartFails);
	return Last;
}

std::shared_ptr<IInputStream> FFakeHapticsPlatform::MakeInputStream(const FString& Path)
{
	bool bFails = false;
	{
		std::lock_guard Lock(Mutex);
		// Matched on the bare file name, so the folder plays no part. The answer is fixed for the
		// stream here, and later FailReadsOf calls do not reach it.
		bFails = FailingFiles.contains(FPaths::GetCleanFilename(Path));
	}
	auto Stream = std::make_shared<FFakeInputStream>(weak_from_this(), Path, bFails);
	return Stream->IsGood() ? Stream : nullptr;
}

void FFakeHapticsPlatform::RecordPlay(const FString& What)
{
	std::lock_guard Lock(Mutex);
	Plays.push_back(What);
}

bool FFakePlayer::StartAtTime(double, FString& OutError)
{
	auto Owner = Platform.lock();
	auto Running = Engine.lock();
	if (!Owner || !Running || !Running->IsRunning())
	{
		OutError = "engine not running";
		return false;
	}
	Owner->RecordPlay("player:" + Name);
	return true;
}

FFakeHapticEngine::FFakeHapticEngine(std::weak_ptr<FFakeHapticsPlatform> InPlatform,
                                     std::shared_ptr<FDispatchQueue> InQueue, bool bInStartFails)
    : Platform(std::move(InPlatform))
    , Queue(std::move(InQueue))
    , bStartFails(bInStartFails)
{
}

// The flag drops at once on the caller's thread, while the handler hears of it only when the queue
// runs. In between, IsRunning is already false and players refuse to start.
void FFakeHapticEngine::SimulateStop(int32 Reason)
{
	{
		std::lock_guard Lock(Mutex);
		bRunning = false;
	}
	Queue->Async(
	    [Weak = weak_from_this(), Reason]
	    {
		    if (auto Engine = Weak.lock())
		    {
			    std::function<void(int32)> Handler;
			    {
				    std::lock_guard Lock(Engine->Mutex);
				    // Copied out so the handler runs without the mutex: one that calls
				    // StartAndReturnError or IsRunning on this engine would otherwise lock it
				    // twice and deadlock.
				    Handler = Engine->StoppedHandler;
			    }
			    if (Handler)
			    {
				    Handler(Reason);
			    }
		    }
	    });
}

// Works like SimulateStop but calls the reset handler. If that starts the same engine again, its
// existing players work again, because they check its running flag on each start.
void FFakeHapticEngine::SimulateReset()
{
	{
		std::lock_guard Lock(Mutex);
		bRunning = false;
	}
	Queue->Async(
	    [Weak = weak_from_this()]
	    {
		    if (auto Engine = Weak.lock())
		    {
			    std::function<void()> Handler;
			    {
				    std::lock_guard Lock(Engine->Mutex);
				    Handler = Engine->ResetHandler;
			    }
			    if (Handler)
			    {
				    Handler();
			    }
		    }
	    });
}

bool FFakeHapticEngine::IsRunning() const
{
	std::lock_guard Lock(Mutex);
	return bRunning;
}

void FFakeHapticEngine::StartWithCompletionHandler(std::function<void(const FString&)> Completion)
{
	Queue->Async(
	    [Weak = weak_from_this(), Completion = std::move(Completion)]
	    {
		    auto Engine = Weak.lock();
		    if (!Engine)
		    {
			    return;
		    }
		    FString Error;
		    Engine->StartAndReturnError(Error);
		    Completion(Error);
	    });
}

bool FFakeHapticEngine::StartAndReturnError(FString& OutError)
{
	std::lock_guard Lock(Mutex);
	// The flag is const, so an engine made to fail does so on every attempt and never runs.
	if (bStartFails)
	{
		OutError = "engine failed to start";
		return false;
	}
	bRunning = true;
	return true;
}

void FFakeHapticEngine::SetResetHandler(std::function<void()> Handler)
{
	std::lock_guard Lock(Mutex);
	ResetHandler = std::move(Handler);
}

void FFakeHapticEngine::SetStoppedHandler(std::function<void(int32)> Handler)
{
	std::lock_guard Lock(Mutex);
	StoppedHandler = std::move(Handler);
}

std::shared_ptr<IHapticPatternPlayer> FFakeHapticEngine::CreatePlayer(const rapidjson::Value& Pattern,
                                                                      FString& OutError)
{
	if (!IsPattern(Pattern))
	{
		OutError = "not a haptic pattern";
		return nullptr;
	}
	return std::make_shared<FFakePlayer>(Platform, weak_from_this(), ProjectOf(Pattern));
}

bool FFakeHapticEngine::PlayPatternFromURL(const FString& Path, FString& OutError)
{
	std::ifstream File(*Path, std::ios::binary);
	std::ostringstream Text;
	Text << File.rdbuf();
	rapidjson::Document Document;
	const std::string Bytes = Text.str();
	// The tests run left to right: IsPattern sees the document only after a successful parse.
	// IsRunning takes the mutex itself, so it must not be held here.
	if (!File || !ParseJsonText(std::string_view(Bytes.c_str()), Document) || !IsPattern(Document) || !IsRunning())
	{
		OutError = "cannot play pattern file";
		return false;
	}
	if (auto Owner = Platform.lock())
	{
		Owner->RecordPlay("file:" + Path);
	}
	return true;
}
