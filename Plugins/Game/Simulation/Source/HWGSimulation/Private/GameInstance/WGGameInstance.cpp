/*
 * Brings the game up and takes it down: loads the database and event scripts, hooks the app's
 * lifecycle, temperature and controller delegates, and hands the loaded database to lookups. Init
 * keeps a fixed order, since the scripts to load are rows of the database and the include texts
 * are read before the events. One byte buffer is reused for the files read at start-up. Bundle
 * facts and analytics are pointers set from outside that may be null, so they are tested before
 * use. Shutdown and the destructor both unhook the delegates.
 */
#include "GameInstance/WGGameInstance.h"

#include "Events/EventLoader.h"
#include "Events/EventScriptFiles.h"
#include "GameDB/GameDBFallback.h"
#include "GameDB/GameDBLoader.h"
#include "GameFramework/GameplayStatics.h"
#include "GameFramework/World.h"
#include "GameInstance/GameInstanceServices.h"
#include "GameMode/WGGameMode.h"
#include "Misc/App.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FatalError.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "UObject/Class.h"

#include <typeinfo>

DEFINE_LOG_CATEGORY(LogWGGameInstance);

namespace
{
	// Neither service is owned: nothing here deletes them, so whoever sets one keeps it alive
	// until it is replaced or set to null.
	IGameInstanceBundleFacts* GBundleFacts = nullptr;
	IGameInstanceAnalytics* GAnalytics = nullptr;

	FString& VellmarkPIdCache()
	{
		static FString Cache;
		return Cache;
	}

	bool IsIncludeKey(const std::string& Key)
	{
		// Searching at position 0 alone makes this a prefix test: "Include/Common" matches,
		// "Forest/Include/Common" does not.
		return Key.rfind("Include/", 0) == 0;
	}

	// The reused buffer as the NUL-terminated text the loaders read.
	const char* TerminatedText(TArray<uint8>& Buffer)
	{
		// This lengthens the buffer by a byte, so call it once per read; the pointer holds until
		// the buffer next changes.
		Buffer.push_back(0);
		return reinterpret_cast<const char*>(Buffer.data());
	}

	bool ReadIntoBuffer(const FString& Path, TArray<uint8>& Buffer)
	{
		// Clearing drops the previous file and its NUL. An empty path, which
		// MakeEventScriptFilePath returns for a refused name, counts as a failed read.
		Buffer.clear();
		return !Path.IsEmpty() && FFileHelper::LoadFileToArray(Buffer, Path);
	}
} // namespace

void SetGameInstanceBundleFacts(IGameInstanceBundleFacts* Facts)
{
	GBundleFacts = Facts;
}

IGameInstanceBundleFacts* GetGameInstanceBundleFacts()
{
	return GBundleFacts;
}

void SetGameInstanceAnalytics(IGameInstanceAnalytics* Analytics)
{
	GAnalytics = Analytics;
}

IGameInstanceAnalytics* GetGameInstanceAnalytics()
{
	return GAnalytics;
}

const UClass* USimulationDebugSettings::StaticClass()
{
	return FClassRegistry::Get().RegisterNativeClass<USimulationDebugSettings>("HWGSimulation",
	                                                                          "SimulationDebugSettings");
}

// The reference is to the cache itself, so a later ResetVellmarkPIdCache changes what an earlier
// caller sees; copy the string to keep it.
const FString& GetVellmarkPId()
{
	FString& Cache = VellmarkPIdCache();
	if (Cache.IsEmpty())
	{
		GConfig->GetString("Vellmark", "PId", Cache, GGameIni);
		if (Cache.IsEmpty())
		{
			// The default fills the cache too, so the config is not read again until a reset.
			Cache = "generic";
		}
	}
	return Cache;
}

void ResetVellmarkPIdCache()
{
	VellmarkPIdCache().Empty();
}

namespace
{
	// A database name joins the content's DB folder: no "..", no "\\", no NUL, so it cannot leave it.
	bool IsSafeDatabaseName(const FString& Name)
	{
		const std::string_view Text = Name.View();
		if (Text.empty() || Text.find('\\') != std::string_view::npos || Text.find('\0') != std::string_view::npos)
		{
			return false;
		}
		size_t Start = 0;
		// The last step sets Start to size + 1, which ends the loop; a trailing slash still gets
		// its empty segment examined.
		while (Start <= Text.size())
		{
			// At the last segment find returns npos, which min turns into the text's length. In
			// "a/../b" the segments start at 0, 2 and 5, and the second is refused; "a..b" passes,
			// because whole segments are compared.
			const size_t End = std::min(Text.find('/', Start), Text.size());
			if (Text.substr(Start, End - Start) == "..")
			{
				return false;
			}
			Start = End + 1;
		}
		return true;
	}
} // namespace

// Name may hold subfolders: "test/Small" reads DB/test/Small.json. Each failure is logged with its
// cause and returned as false, and Init makes it fatal. Buffer is scratch space whose earlier
// contents are lost.
bool LoadGameDBFile(const FString& Name, GameDB& Db, TArray<uint8>& Buffer)
{
	if (!IsSafeDatabaseName(Name))
	{
		UE_LOG(LogWGGameInstance, Error, "Game database name '%s' would leave the DB folder", *Name);
		return false;
	}
	const FString Path = FPaths::ProjectContentDir() + "/DB/" + Name + ".json";
	if (!ReadIntoBuffer(Path, Buffer))
	{
		UE_LOG(LogWGGameInstance, Error, "Cannot read %s", *Path);
		return false;
	}
	FGameDBLoadDiagnostics Why;
	if (!LoadGameDBFromJson(TerminatedText(Buffer), Db, &Why))
	{
		UE_LOG(LogWGGameInstance, Error, "%s", Why.Describe().c_str());
		return false;
	}
	return true;
}

FString MakeEventScriptFilePath(const std::string& Name)
{
	// Names come from the game database; one that is not a plain relative path reads nothing.
	if (!IsSafeEventScriptKey(Name))
	{
		return FString();
	}
	return FPaths::Combine(FPaths::ProjectContentDir(), FString("Events"), FString(Name + ".json"));
}

// Reads the rows whose names start with Include/ and stores each text under its row number. The
// first unreadable file ends the loop, so Errors names that one and later includes are not tried.
bool LoadEventScriptFiles(const GameDB& Db, FEventDatabase& Events, TArray<uint8>& Buffer, FString& Errors)
{
	for (uint32 Row = 0; Row < Db.GeneratedEventScripts.size(); ++Row)
	{
		const std::string& Key = Db.GeneratedEventScripts[Row].Name;
		if (!IsIncludeKey(Key))
		{
			continue;
		}
		const FString Path = MakeEventScriptFilePath(Key);
		if (!ReadIntoBuffer(Path, Buffer))
		{
			Errors += FString("Failure to load include:" + Key + ": " +
			                  UnreadableEventScriptReason(Key, Path.ToStdString()) + "\n");
			return false;
		}
		Events.IncludeTexts[Row] = TerminatedText(Buffer);
	}
	return true;
}

// Errors is also filled on success, with the warnings, so test the return value and not the text.
// Messages are appended, which is why Init passes a fresh string for each row.
bool LoadEventDatabaseFile(const GameDB& Db, uint32 Index, FEventDatabase& Events, TArray<uint8>& Buffer,
                           FString& Errors, int32 Mode)
{
	// The parser has one behaviour, the one start-up's mode 0 names.
	(void)Mode;
	// An index past the table gives an empty key rather than an out-of-range read.
	const std::string Key = Index < Db.GeneratedEventScripts.size() ? Db.GeneratedEventScripts[Index].Name : "";
	std::string Message;
	const FString Path = MakeEventScriptFilePath(Key);
	if (!ReadIntoBuffer(Path, Buffer))
	{
		// The reason, as the other loaders of the scripts give it, rather than an empty message.
		Message = UnreadableEventScriptReason(Key, Path.ToStdString());
	}
	else
	{
		// The loader's warnings are said at start-up too, beside the messages of a script that loads.
		std::vector<std::string> Warnings;
		FEventLoadOptions Options;
		Options.Warnings = &Warnings;
		if (LoadEventDefinitionFromJson(Events, Index, TerminatedText(Buffer), Db, Message, Options))
		{
			for (const std::string& Warning : Warnings)
			{
				Message += (Message.empty() ? "" : "\n") + Warning;
			}
			if (!Message.empty())
			{
				Errors += FString("Warnings loading event:" + Key + "\n" + Message);
			}
			return true;
		}
	}
	Errors += FString("Failure to load event:" + Key + "\n" + Message);
	return false;
}

FString MakeEventScriptAssetPath(const char* ScriptPath)
{
	const std::string Path = std::string("/Game/Blueprints/Events/") + (ScriptPath ? ScriptPath : "");
	// The prefix ends in a slash, so rfind finds one even for a null script. "Forest/Bear" becomes
	// /Game/Blueprints/Events/Forest/Bear.Bear_C, the path of the Blueprint's generated class.
	const std::string Last = Path.substr(Path.rfind('/') + 1);
	return FString(Path + "." + Last + "_C");
}

void RaiseFatalError(const char* Message)
{
	LowLevelFatalError("%s", Message);
}

UWGGameInstance::~UWGGameInstance()
{
	// Forgotten first: another game instance may later be made at this address.
	bDestructionBegun = true;
	const UWGGameInstance* Self = this;
	// Clears the remembered instance if it is this one and leaves another's entry alone. Self is a
	// local copy because a failed exchange writes the current value into it.
	LastFoundByLookup.compare_exchange_strong(Self, nullptr, std::memory_order_relaxed);
	// A game instance destroyed without Shutdown must not leave the thermal lambda's plain pointer behind.
	FCoreDelegates::OnTemperatureChange.Remove(TemperatureChangeHandle);
	FCoreDelegates::ApplicationWillEnterBackgroundDelegate.RemoveAll(this);
	FCoreDelegates::ApplicationHasEnteredForegroundDelegate.RemoveAll(this);
	FCoreDelegates::ApplicationWillTerminateDelegate.RemoveAll(this);
	FCoreDelegates::OnControllerConnectionChange.RemoveAll(this);
}

FString UWGGameInstance::StartupDatabaseName()
{
	// Called for its effect: the settings class is registered before its default object is asked
	// for.
	USimulationDebugSettings::StaticClass();
	const FString& Debug = GetDefault<USimulationDebugSettings>()->DebugDatabase;
	return Debug.IsEmpty() ? FString("GameDB") : Debug;
}

void UWGGameInstance::Init()
{
	UGameInstance::Init();
	// IsGold reads the bundle facts, so they have to be set before Init runs.
	FApp::SetEnableCheats(!IsGold());
	bRetailDemoBuild = GBundleFacts != nullptr && GBundleFacts->IsRetailDemo(false);
	WeeklyChallengeTime = FDateTime::UtcNow();
	// Emptied and read again, so a second game instance in the same process takes the current
	// config and not the first one's value.
	ResetVellmarkPIdCache();
	GetVellmarkPId();

	TArray<uint8> Buffer;
	const FString Name = StartupDatabaseName();
	if (!IsSafeDatabaseName(Name))
	{
		// LoadGameDBFile refuses the name as well; this message adds that the setting is where it
		// came from.
		UE_LOG(LogWGGameInstance, Error, "The DebugDatabase setting '%s' is not a name inside the DB folder", *Name);
	}
	bDatabaseLoaded = LoadGameDBFile(Name, GameDB, Buffer);
	if (!bDatabaseLoaded)
	{
		RaiseFatalError("Failure to load game database");
	}
	// Has to follow the load, since the value comes from the database. SetLaunchScenario and
	// SetLaunchContract replace it later.
	LaunchScenario = static_cast<uint32>(GameDB.Globals.TrekwoodScenario);

	FString Errors;
	// A missing include is told here, by name, rather than later as an event that cannot find it.
	if (!LoadEventScriptFiles(GameDB, EventDatabase, Buffer, Errors))
	{
		RaiseFatalError(*Errors.TrimEnd());
	}
	// Include rows pass through this loop too, not just the rows that stand for events.
	for (uint32 Row = 0; Row < GameDB.GeneratedEventScripts.size(); ++Row)
	{
		FString Text;
		bDatabaseLoaded = LoadEventDatabaseFile(GameDB, Row, EventDatabase, Buffer, Text, 0);
		if (!bDatabaseLoaded)
		{
			RaiseFatalError(*Text);
		}
		if (!Text.IsEmpty())
		{
			UE_LOG(LogWGGameInstance, Warning, "%s", *Text);
		}
	}
	ClearEventScriptCaches(EventDatabase);

	// The lambda is not bound to an object, so RemoveAll(this) would not find it; the kept handle
	// is the way to remove it.
	TemperatureChangeHandle = FCoreDelegates::OnTemperatureChange.AddLambda(
	    [this](ETemperatureSeverity Severity) { OnTemperatureChanged(Severity); });

	if (GAnalytics != nullptr)
	{
		GAnalytics->InitAnalytics();
	}

	FCoreDelegates::ApplicationWillTerminateDelegate.AddUObject(this, &UWGGameInstance::OnAppWillTerminate);
	FCoreDelegates::ApplicationWillEnterBackgroundDelegate.AddUObject(this,
	                                                                 &UWGGameInstance::OnAppWillEnterBackground);
	FCoreDelegates::ApplicationHasEnteredForegroundDelegate.AddUObject(this,
	                                                                  &UWGGameInstance::OnAppHasEnteredForeground);
	FCoreDelegates::OnControllerConnectionChange.AddUObject(this, &UWGGameInstance::OnControllerConnectionChanged);

	if (!IsGold() && IsBneBundle() && GAnalytics != nullptr && GAnalytics->IsPerformanceCollectorEnabled())
	{
		// The settings are changed on the class default object, so they last for the whole process
		// and not just for this instance.
		FProfilingSettings& Profiling = GetMutableDefault<USimulationDebugSettings>()->ProfilingSettings;
		Profiling.ProfileTileCenterPeriod = 3.0f;
		Profiling.bProfileTileLoading = true;
		Profiling.bProfileLocation = true;
		Profiling.bProfileCinematics = true;
	}

	PostInit();
}

void UWGGameInstance::Shutdown()
{
	FCoreDelegates::ApplicationWillEnterBackgroundDelegate.RemoveAll(this);
	FCoreDelegates::ApplicationHasEnteredForegroundDelegate.RemoveAll(this);
	FCoreDelegates::ApplicationWillTerminateDelegate.RemoveAll(this);
	if (TemperatureChangeHandle.IsValid())
	{
		FCoreDelegates::OnTemperatureChange.Remove(TemperatureChangeHandle);
		// Resetting the handle makes a repeated Shutdown skip this step.
		TemperatureChangeHandle.Reset();
	}
	FCoreDelegates::OnControllerConnectionChange.RemoveAll(this);
	// The build facts were read for this instance; settings written after it are no longer a demo's.
	bRetailDemoBuild = false;
	UGameInstance::Shutdown();
}

AWGGameMode* UWGGameInstance::GetWGGameMode() const
{
	const UWorld* World = GetWorld();
	// Null without a world, and also on a network client, which has no authoritative game mode.
	return World ? World->GetAuthGameMode<AWGGameMode>() : nullptr;
}

void UWGGameInstance::OnAppWillTerminate()
{
	// This runs on the UI thread, where the game mode must not be touched; the background handler has already
	// recorded the journey's end.
	if (GAnalytics != nullptr)
	{
		GAnalytics->EndAnalyticsSession(nullptr);
	}
}

void UWGGameInstance::OnAppWillEnterBackground()
{
	if (GAnalytics != nullptr)
	{
		// The session ends before the level change is requested, so it is given the current
		// level's game mode.
		GAnalytics->EndAnalyticsSession(GetWGGameMode());
	}
	if (LevelToLoadOnAppEnterForeground.IsValid())
	{
		UGameplayStatics::OpenLevel(this, LevelToLoadOnAppEnterForeground.PrimaryAssetName, true, FString());
	}
}

void UWGGameInstance::OnAppHasEnteredForeground()
{
	if (GAnalytics != nullptr)
	{
		GAnalytics->ResumeAnalyticsSession(GetWGGameMode());
	}
}

void UWGGameInstance::OnControllerConnectionChanged(bool bConnected, int32 UserId, int32 ControllerId)
{
	(void)UserId;
	if (bConnected)
	{
		OnControllerConnect(ControllerId);
	}
	else
	{
		OnControllerDisconnect(ControllerId);
	}
}

void UWGGameInstance::OnTemperatureChanged(ETemperatureSeverity Severity)
{
	// The cast needs both enums to number the severities alike; reordering one of them changes the
	// reported state.
	TemperatureState = static_cast<ETSTemperatureSeverityType>(Severity);
}

void UWGGameInstance::HandleViewportActivated()
{
}

void UWGGameInstance::HandleViewportDeactivated()
{
	// Losing the viewport quits the game while a level is waiting to be loaded, and otherwise does
	// nothing.
	if (LevelToLoadOnAppEnterForeground.IsValid())
	{
		UKismetSystemLibrary::QuitGame(this);
	}
}

// Null, or a game instance of another class, gets the fallback database. The pointer for a found
// instance points into that instance, so do not keep it beyond the instance's life.
const GameDB* UWGGameInstance::FindGameDBOf(const UGameInstance* Found)
{
	if (!Found)
	{
		return GetFallbackGameDB();
	}
	// The game's own class is told by its type alone, which costs a fraction of the cast that subclasses need.
	const UWGGameInstance* GameInstance = typeid(*Found) == typeid(UWGGameInstance)
	                                          ? static_cast<const UWGGameInstance*>(Found)
	                                          : Cast<UWGGameInstance>(Found);
	if (!GameInstance)
	{
		return GetFallbackGameDB();
	}
	// One whose destruction has begun (and which something still asks for its database) is not remembered again.
	if (!GameInstance->bDestructionBegun)
	{
		LastFoundByLookup.store(GameInstance, std::memory_order_relaxed);
	}
	return &GameInstance->GameDB;
}
