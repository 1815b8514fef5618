// The handler object, its configuration, sessions and the device and build descriptions.

#include "VellmarkAnalyticsDataHandler.h"

#include "DeviceProfiles/DeviceProfileManager.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/LowLevelOutput.h"
#include "Misc/Parse.h"
#include "Misc/PlatformFacts.h"
#include "Modules/ModuleManager.h"
#include "Serialization/JsonWriter.h"
#include "VellmarkAnalyticsDataHandlerImpl.h"
#include "VellmarkAnalyticsFormat.h"
#include "VellmarkBundleUtils.h"

#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace
{
	const char* ActiveText(bool b) { return b ? "Active" : "Inactive"; }
	const char* EnabledText(bool b) { return b ? "Enabled" : "Disabled"; }
	const char* PostingText(bool b) { return b ? "Posting" : "Not Posting"; }


	FString PlatformUserName()
	{
		if (const char* Name = std::getenv("USER"); Name && *Name)
		{
			return Name;
		}
		if (const passwd* Entry = ::getpwuid(::getuid()))
		{
			return Entry->pw_name;
		}
		return FString();
	}

	// Stored-value section of the per-install device id: one id for every instance of this game.
	const char* const DeviceSection = "Device";
} // namespace

class FVellmarkAnalyticsDataHandlerModule : public IModuleInterface
{
public:
	void StartupModule() override
	{
		if (!FModuleManager::Get().IsModuleLoaded("HTTP"))
		{
			FHttpModule::Get();
		}
	}
};

IMPLEMENT_MODULE(FVellmarkAnalyticsDataHandlerModule, VellmarkAnalyticsDataHandler)

FVellmarkAnalyticsDataHandlerImpl::FVellmarkAnalyticsDataHandlerImpl()
{
	const FDateTime Now = FDateTime::UtcNow();
	InstallDate = SessionStart = LastPostTime = LastPingTime = Now;
}

FVellmarkAnalyticsDataHandlerImpl::~FVellmarkAnalyticsDataHandlerImpl()
{
	DropRequests();
	RemoveTimer();
}

void FVellmarkAnalyticsDataHandlerImpl::Log(ELogVerbosity::Type LineVerbosity, const FString& Message) const
{
	if (LineVerbosity > Verbosity)
	{
		return;
	}
	FLowLevelOutput::Write(FString::Printf("[%s]%s: %s: %s\n", *FDateTime::UtcNow().ToString("%Y.%m.%d-%H.%M.%S:%s"),
	                                       *CategoryName, ToString(LineVerbosity), *Message));
}

void FVellmarkAnalyticsDataHandlerImpl::Logf(ELogVerbosity::Type LineVerbosity, const char* Format, ...) const
{
	if (LineVerbosity > Verbosity)
	{
		return;
	}
	va_list Args;
	va_start(Args, Format);
	const FString Message = FString::VPrintf(Format, Args);
	va_end(Args);
	Log(LineVerbosity, Message);
}

void FVellmarkAnalyticsDataHandlerImpl::DropRequests()
{
	for (const FHttpRequestPtr& Request : Requests)
	{
		Request->OnProcessRequestComplete().Unbind();
		if (Request->GetStatus() == EHttpRequestStatus::Processing)
		{
			Request->CancelRequest();
		}
	}
	Requests.clear();
}

void FVellmarkAnalyticsDataHandlerImpl::Initialize(const FString& InInstanceName, const FVellmarkAnalyticsConfig& InConfig)
{
	{
		std::lock_guard Lock(Mutex);
		CategoryName = InInstanceName;
		FString LevelName;
		ELogVerbosity::Type Level;
		if (GConfig->GetString("Core.Log", InInstanceName, LevelName, GEngineIni) &&
		    ParseLogVerbosityFromString(LevelName.TrimStartAndEnd(), Level))
		{
			Verbosity = Level;
		}
	}
	// Its last payload goes to the cache it was recorded for. A save takes the folder's lock before Mutex, so
	// Mutex is not held across it, nor across the restore below.
	EndSession();
	std::unique_lock Lock(Mutex);
	DropRequests();

	CachedEvents.clear();
	ReleasePayloads(OtherPayloads);
	ReleasePayloads(PendingPayloads);
	ForgetCacheFiles();
	UserId.Empty();
	ResetServerAddress(!CurrentServer.IsEmpty());
	ProbeAttemptsLeft = 0;
	VersionText.Empty();
	CacheDir.Empty();
	BuildInfoJson.Empty();
	DeviceInfoJson.Empty();
	bFirstDailySession = bProbeInFlight = bRequestInFlight = bResetCache = false;

	InstanceName = InInstanceName;
	ClientId = FVellmarkBundleUtils::ClientId();
	Config = InConfig;
	Logf(ELogVerbosity::Display, "DefaultConfig set Provider to %s", ActiveText(Config.bActive));

	const char* CommandLine = FCommandLine::Get();
	bool bSwitch = false;
	if (FParse::Bool(CommandLine, *(InstanceName + "="), bSwitch) && bSwitch != Config.bActive)
	{
		Config.bActive = bSwitch;
		Logf(ELogVerbosity::Display, "Command line set Provider to %s", ActiveText(Config.bActive));
	}

	auto ReadKey = [&](const char* Key, FString& Out) {
		return GConfig->GetString(InstanceName, Key, Out, GEngineIni) && !Out.IsEmpty();
	};
	auto ReadBool = [&](const char* Key, bool& Field) {
		FString Text;
		if (ReadKey(Key, Text))
		{
			Field = Text.Equals("true", ESearchCase::IgnoreCase);
		}
	};
	auto ReadLevel = [&](const char* Key, EInfoLevel& Field) {
		FString Text;
		if (!ReadKey(Key, Text))
		{
			return;
		}
		if (Text.Equals("None", ESearchCase::IgnoreCase))
		{
			Field = EInfoLevel::None;
		}
		else if (Text.Equals("LifeTimeEvents", ESearchCase::IgnoreCase))
		{
			Field = EInfoLevel::LifeTimeEvents;
		}
		else if (Text.Equals("AllEvents", ESearchCase::IgnoreCase))
		{
			Field = EInfoLevel::AllEvents;
		}
	};
	auto ReadNumber = [&](const char* Key, int64& Field) {
		FString Text;
		if (ReadKey(Key, Text))
		{
			Field = VellmarkAnalytics::ReadDecimalInt32(Text);
		}
	};

	ReadBool("Enabled", Config.bEnabled);
	Logf(ELogVerbosity::Display, "EngineIniValue config set Provider to %s", EnabledText(Config.bEnabled));
	ReadBool("Posting", Config.bPosting);
	Logf(ELogVerbosity::Display, "EngineIniValue config set Provider to  %s", PostingText(Config.bPosting));
	ReadBool("InstallTimestamp", Config.bInstallTimestamp);
	BuildInfoKey.Empty();
	GConfig->GetString(InstanceName, "BuildInfoKey", BuildInfoKey, GEngineIni);
	ReadLevel("IncludeBuildInfo", Config.IncludeBuildInfo);
	ReadLevel("IncludeDeviceInfo", Config.IncludeDeviceInfo);
	ReadBool("IncludeUserId", Config.bIncludeUserId);
	ReadBool("IncludeLifetimeEvents", Config.bIncludeLifetimeEvents);
	ReadBool("AllowOutOfSessionEvents", Config.bAllowOutOfSessionEvents);
	ReadBool("Verbose", Config.bVerbose);
	ReadBool("AnsiPurityCheck", Config.bAnsiPurityCheck);
	ReadBool("FileCache", Config.bFileCache);
	ReadNumber("MaxCachedEvents", Config.MaxCachedEvents);
	ReadNumber("MaxPayloadSize", Config.MaxPayloadSize);
	ReadNumber("MaxCachedPayloads", Config.MaxCachedPayloads);
	ReadNumber("CachedPayloadsSizeLimit", Config.CachedPayloadsSizeLimit);
	ReadNumber("MaxPayloadAge", Config.MaxPayloadAge);
	ReadNumber("PostInterval", Config.PostInterval);
	ReadNumber("ResponseExitCode", Config.ResponseExitCode);
	ReadNumber("ProbeRepeats", Config.ProbeRepeats);
	ProbeAttemptsLeft = Config.ProbeRepeats;
	ReadNumber("ProbeCooldown", Config.ProbeCooldown);
	ReadNumber("KeepAliveInterval", Config.KeepAliveInterval);

	FString KeepAlive;
	if (FParse::Value(CommandLine, "KeepAliveInterval=", KeepAlive))
	{
		// An optional "-" and digits; anything else reads as 0.
		const std::string& Text = KeepAlive.ToStdString();
		size_t Digits = Text.empty() || Text[0] != '-' ? 0 : 1;
		const size_t First = Digits;
		while (Digits < Text.size() && Text[Digits] >= '0' && Text[Digits] <= '9')
		{
			++Digits;
		}
		Config.KeepAliveInterval = Digits > First ? std::strtoll(Text.substr(0, Digits).c_str(), nullptr, 10) : 0;
	}

	bResetCache = Config.bResetAnalyticsCache;
	FParse::Bool(CommandLine, "ResetAnalyticsCache=", bResetCache);
	Lock.unlock();

	RestoreAnalyticsCache();

	FString Servers;
	if (FVellmarkBundleUtils::GetProperty(InstanceName + "URL"))
	{
		Servers = FVellmarkBundleUtils::GetPropertyAsString(InstanceName + "URL", FString());
	}
	else
	{
		GConfig->GetString(InstanceName, "AnalyticsServerAddress", Servers, GEngineIni);
	}
	FParse::Value(CommandLine, *(InstanceName + "URL="), Servers);
	if (!Servers.IsEmpty())
	{
		SetServerAddress(Servers);
	}
}

void FVellmarkAnalyticsDataHandlerImpl::SetConfig(const FVellmarkAnalyticsConfig& InConfig)
{
	if (InConfig.bActive != Config.bActive)
	{
		Logf(ELogVerbosity::Display, "SetConfig set Provider to %s", ActiveText(InConfig.bActive));
	}
	if (InConfig.bEnabled != Config.bEnabled)
	{
		Logf(ELogVerbosity::Display, "SetConfig set Provider to %s", EnabledText(InConfig.bEnabled));
	}
	if (InConfig.bFileCache != Config.bFileCache)
	{
		Logf(ELogVerbosity::Display, "SetConfig set IsFileCacheEnabled to %s", EnabledText(InConfig.bFileCache));
	}
	const bool bOldActive = Config.bActive;
	const bool bOldEnabled = Config.bEnabled;
	const bool bOldPosting = Config.bPosting;
	const bool bOldFileCache = Config.bFileCache;
	Config = InConfig;

	const bool bOn = Config.bActive && Config.bEnabled;
	if (Config.bPosting && !bOn)
	{
		Config.bPosting = false;
		Logf(ELogVerbosity::Display, "SetConfig set Provider to 'Not Posting' because state changed to %s%s%s",
		     Config.bActive ? "" : "'Inactive'", !Config.bActive && !Config.bEnabled ? " and " : "",
		     Config.bEnabled ? "" : "'Disabled'");
	}
	else if (Config.bPosting != bOldPosting)
	{
		Logf(ELogVerbosity::Display, "SetConfig set Provider to %s", PostingText(Config.bPosting));
	}

	const bool bStateChanged = Config.bActive != bOldActive || Config.bEnabled != bOldEnabled;
	if (!bOn)
	{
		if (bStateChanged)
		{
			DeactivateAnalytics();
		}
		return;
	}
	if (Config.bFileCache != bOldFileCache)
	{
		SaveAnalyticsCache(true, true);
	}
	if (Config.bPosting && !bOldPosting)
	{
		if (bProbeStarted || ServerCandidates.empty())
		{
			PostNextPayload();
		}
		else
		{
			ProbeAnalyticsServers();
		}
	}
}

void FVellmarkAnalyticsDataHandlerImpl::DeactivateAnalytics()
{
	// The lists are emptied and saved in one step for a thread that records meanwhile.
	const FCacheLock Cache(*this);
	Config.bPosting = false;
	ReleasePayloads(PendingPayloads);
	if (!Config.bActive)
	{
		ReleasePayloads(OtherPayloads);
	}
	CachedEvents.clear();
	SaveAnalyticsCache(true, true);
}

bool FVellmarkAnalyticsDataHandlerImpl::StartSession(const TArray<FAnalyticsEventAttribute>& Attributes,
                                                     const FString& InSessionId)
{
	EndSession();
	SessionId = InSessionId;
	if (SessionId.IsEmpty())
	{
		for (const FAnalyticsEventAttribute& Attribute : Attributes)
		{
			if (Attribute.AttrName == "session_id")
			{
				SessionId = Attribute.AttrValueString;
				break;
			}
		}
		if (SessionId.IsEmpty())
		{
			SessionId = FGuid::NewGuid().ToString(EGuidFormats::Digits);
		}
	}
	Logf(RoutineLevel(), "Starting session %s", *SessionId);
	bInSession = true;
	SessionStart = FDateTime::UtcNow();
	bFirstDailySession = false;

	FString Last;
	FDateTime LastDate;
	if (!FVellmarkBundleUtils::GetStoredValue(InstanceName, "LastSession", Last, true))
	{
		bFirstDailySession = true;
	}
	else if (FDateTime::Parse(Last, LastDate))
	{
		// Field by field, as the stored values of earlier releases were judged.
		int32 Y0, M0, D0, Y1, M1, D1;
		LastDate.GetDate(Y0, M0, D0);
		SessionStart.GetDate(Y1, M1, D1);
		bFirstDailySession = Y0 < Y1 || M0 < M1 || D0 < D1;
	}
	FVellmarkBundleUtils::SetStoredValue(InstanceName, "LastSession", SessionStart.ToString(), true);

	if (Config.bIncludeLifetimeEvents)
	{
		TArray<FAnalyticsEventAttribute> Copy = Attributes;
		Copy.emplace_back("category", "session");
		RecordEvent("sessionStart", Copy);
	}
	return true;
}

void FVellmarkAnalyticsDataHandlerImpl::EndSession()
{
	if (bInSession)
	{
		Logf(RoutineLevel(), "Ending session %s", *SessionId);
		if (Config.bIncludeLifetimeEvents)
		{
			RecordEvent("sessionEnd", {FAnalyticsEventAttribute("category", "session")});
		}
		BuildAnalyticsPayload();
		PostNextPayload();
	}
	SessionId.Empty();
	bInSession = false;
}

FString FVellmarkAnalyticsDataHandlerImpl::CollectDeviceInfo()
{
	if (!DeviceInfoJson.IsEmpty())
	{
		return DeviceInfoJson;
	}
	const FPlatformFacts Facts = FPlatformFacts::Get();
	// A random id per install, as the device's per-vendor id is: kept in stored values, never the host's identity.
	FString DeviceId;
	if (!FVellmarkBundleUtils::GetStoredValue(DeviceSection, "DeviceId", DeviceId, true) || DeviceId.IsEmpty())
	{
		DeviceId = FGuid::NewGuid().ToString(EGuidFormats::DigitsWithHyphens);
		FVellmarkBundleUtils::SetStoredValue(DeviceSection, "DeviceId", DeviceId, true);
	}
	FString Profile = FDeviceProfileManager::Get().GetActiveDeviceProfileName();
	if (Profile.IsEmpty())
	{
		Profile = Facts.Machine;
	}
	FJsonCompactWriter W;
	W.BeginObject();
	// The generic name the system gives every device of the family, not the owner's name for it.
	W.Key("DeviceName");
	W.String(Facts.Model.IsEmpty() ? FString("Device") : Facts.Model);
	W.Key("DeviceId");
	W.String(DeviceId);
	W.Key("Model");
	W.String(Profile);
	W.Key("OS.Version");
	W.String(Facts.OSVersion);
	W.Key("OS.Bits");
	W.String(FString::Printf("%d-bit", static_cast<int32>(sizeof(void*) * 8)));
	W.Key("OS.Language");
	W.String(Facts.PreferredLanguages.empty() ? FString() : Facts.PreferredLanguages[0]);
	W.Key("CPU.Count");
	W.Int(Facts.NumCores);
	W.Key("Rendering.API");
	W.String("Metal");
	W.Key("Rendering.Display");
	W.String(FString::Printf("%dx%d", Facts.ScreenWidth, Facts.ScreenHeight));
	W.Key("OS.name");
	W.String("ios");
	W.EndObject();
	DeviceInfoJson = W.TakeText();
	return DeviceInfoJson;
}

FString FVellmarkAnalyticsDataHandlerImpl::CollectBuildInfo()
{
	if (!BuildInfoJson.IsEmpty())
	{
		return BuildInfoJson;
	}
	FJsonCompactWriter W;
	W.BeginObject();
	if (!BuildInfoKey.IsEmpty() && GConfig->DoesSectionExist(BuildInfoKey, GGameIni))
	{
		for (const auto& [Key, Value] : FDeviceProfileManager::ReadSectionInFileOrder(BuildInfoKey, GGameIni))
		{
			FString Text = Value;
			if (Key.StartsWith("Build") && Text.Equals("dev", ESearchCase::IgnoreCase))
			{
				Text += "-" + PlatformUserName();
			}
			W.Key(Key);
			W.String(Text);
		}
		W.Key("CommandLine");
		W.String(FCommandLine::Get());
	}
	else
	{
		W.Key("Error");
		W.String("Build info section not found");
	}
	W.EndObject();
	BuildInfoJson = W.TakeText();
	return BuildInfoJson;
}

FString FVellmarkAnalyticsDataHandlerImpl::GetAppVersionText()
{
	if (VersionText.IsEmpty())
	{
		VersionText = FVellmarkBundleUtils::GetPropertyAsString("CFBundleShortVersionString", FString()) + "." +
		              FVellmarkBundleUtils::GetPropertyAsString("CFBundleVersion", FString());
	}
	return VersionText;
}

FVellmarkAnalyticsDataHandler::FVellmarkAnalyticsDataHandler()
    : Impl(std::make_shared<FVellmarkAnalyticsDataHandlerImpl>())
{
}

FVellmarkAnalyticsDataHandler::~FVellmarkAnalyticsDataHandler() = default;

void FVellmarkAnalyticsDataHandler::Initialize(const FString& InstanceName, const FVellmarkAnalyticsConfig& Config)
{
	Impl->Initialize(InstanceName, Config);
}
const FVellmarkAnalyticsConfig& FVellmarkAnalyticsDataHandler::GetConfig() const { return Impl->Config; }
void FVellmarkAnalyticsDataHandler::SetConfig(const FVellmarkAnalyticsConfig& Config) { Impl->SetConfig(Config); }
void FVellmarkAnalyticsDataHandler::SetServerAddress(const FString& Addresses) { Impl->SetServerAddress(Addresses); }
void FVellmarkAnalyticsDataHandler::SetClientId(const FString& ClientId) { Impl->ClientId = ClientId; }
FString FVellmarkAnalyticsDataHandler::GetUserID() const { return Impl->UserId; }
void FVellmarkAnalyticsDataHandler::SetUserID(const FString& UserId) { Impl->SetUserID(UserId); }
FString FVellmarkAnalyticsDataHandler::GetSessionID() const { return Impl->SessionId; }
bool FVellmarkAnalyticsDataHandler::StartSession(const TArray<FAnalyticsEventAttribute>& Attributes,
                                                 const FString& SessionId)
{
	return Impl->StartSession(Attributes, SessionId);
}
void FVellmarkAnalyticsDataHandler::EndSession() { Impl->EndSession(); }
void FVellmarkAnalyticsDataHandler::FlushEvents() { Impl->FlushEvents(); }
void FVellmarkAnalyticsDataHandler::RecordEvent(const FString& EventName,
                                                const TArray<FAnalyticsEventAttribute>& Attributes)
{
	Impl->RecordEvent(EventName, Attributes);
}
FString FVellmarkAnalyticsDataHandler::GetCurrentServer() const { return Impl->CurrentServer; }
FString FVellmarkAnalyticsDataHandler::GetAnalyticsCacheDir() { return Impl->GetAnalyticsCacheDir(); }
bool FVellmarkAnalyticsDataHandler::IsFirstDailySession() const { return Impl->bFirstDailySession; }
TArray<FString> FVellmarkAnalyticsDataHandler::GetCachedEvents() const
{
	std::lock_guard Lock(Impl->Mutex);
	return Impl->CachedEvents.ToArray();
}
TArray<FVellmarkAnalyticsPayload> FVellmarkAnalyticsDataHandler::GetPendingPayloads() const
{
	std::lock_guard Lock(Impl->Mutex);
	return Impl->PendingPayloads;
}
TArray<FVellmarkAnalyticsPayload> FVellmarkAnalyticsDataHandler::GetOtherPayloads() const
{
	std::lock_guard Lock(Impl->Mutex);
	return Impl->OtherPayloads;
}
int64 FVellmarkAnalyticsDataHandler::GetPayloadPostsStarted() const { return Impl->PayloadPostsStarted; }
bool FVellmarkAnalyticsDataHandler::IsPayloadOnDisk(const FGuid& Id) const { return Impl->IsPayloadOnDisk(Id); }
