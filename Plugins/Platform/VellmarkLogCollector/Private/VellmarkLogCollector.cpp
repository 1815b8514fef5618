/*
 * Forwards engine log lines to an analytics handler as "ue_log" events. A single collector is
 * created when the module starts and destroyed when it shuts down; the library's static functions
 * act on it and do nothing, or return false or null, while there is none. When switched on, the
 * collector is an output device of the global log: Serialize receives a line, Passes applies the
 * filters, and the handler records what is left. The filters come from the engine ini and can be
 * replaced while running. The event's attribute list is shared and guarded by a mutex.
 */
#include "VellmarkLogCollector.h"

#include "Analytics/AnalyticsEventAttribute.h"
#include "Logging/OutputDevice.h"
#include "Misc/ConfigCacheIni.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"
#include "VellmarkAnalyticsDataHandler.h"
#include "VellmarkCollectorSetup.h"
#include "VellmarkLogModule.h"

#include <memory>
#include <mutex>

namespace
{
	// Serves as ini section, handler name and the log category that Passes always turns away, so a
	// change affects all three.
	const char* const InstanceName = "VellmarkLogCollector";
	// The engine's user name on this platform.
	const char* const PlatformUserName = "GenericUser";

	// Guards the shared attribute list, which every collector fills for each line it forwards.
	std::mutex GModuleMutex;
	// Serialize writes to positions 1 to 3 by index, so the order set up in the constructor must
	// stay as it is.
	TArray<FAnalyticsEventAttribute> GAttributes;

	const char* VerbosityName(uint32 Verbosity)
	{
		static const char* const Names[] = {"NoLogging", "Fatal", "Error", "Warning", "Display", "Log", "Verbose",
		                                    "VeryVerbose"};
		// The level sits in the low four bits and flags may lie above them: 0x45 gives 5, "Log".
		// Values 8 to 15 have no name.
		const uint32 Low = Verbosity & 0xF;
		return Low < 8 ? Names[Low] : "UnknownVerbosity";
	}

	TArray<FString> SplitList(const FString& Text)
	{
		TArray<FString> Pieces;
		// Empty pieces are dropped, so "a;;b" gives two. That matters for the ignore lists, where
		// an empty prefix would match every text.
		Text.ParseIntoArray(Pieces, ";", true);
		return Pieces;
	}

	bool BeginsWithAny(const FString& Text, const TArray<FString>& Prefixes)
	{
		for (const FString& Prefix : Prefixes)
		{
			if (Text.StartsWith(Prefix, ESearchCase::IgnoreCase))
			{
				return true;
			}
		}
		return false;
	}

	class FVellmarkLogCollector : public FOutputDevice
	{
	public:
		FVellmarkLogCollector()
		{
			// A key missing from the ini leaves its list empty, and an empty list filters nothing.
			auto ReadList = [](const char* Key, auto Setter)
			{
				FString Text;
				if (GConfig->GetString(InstanceName, Key, Text, GEngineIni))
				{
					Setter(Text);
				}
			};
			ReadList("LogVerbosities", [this](const FString& Text) { SetVerbosityWhiteList(Text); });
			ReadList("LogCategories", [this](const FString& Text) { SetCategoryWhiteList(Text); });
			ReadList("LogCategoryIgnore", [this](const FString& Text) { CategoryIgnoreList = SplitList(Text); });
			ReadList("LogIgnore", [this](const FString& Text) { MessageIgnoreList = SplitList(Text); });
			LocalSessionId = VellmarkCollectors::ReadLocalSessionId(InstanceName);
			{
				std::lock_guard Lock(GModuleMutex);
				// Filled by the first collector; later ones find it ready, as the list outlives
				// them.
				if (GAttributes.empty())
				{
					GAttributes = {FAnalyticsEventAttribute("category", "diagnostic"),
					               FAnalyticsEventAttribute("value", ""), FAnalyticsEventAttribute("log.category", ""),
					               FAnalyticsEventAttribute("log.verbosity", "")};
				}
			}
			FVellmarkAnalyticsConfig Starting = VellmarkCollectors::StartingConfig(InstanceName);
			Starting.bIncludeLifetimeEvents = false;
			Starting.PostInterval = 3;
			Handler.Initialize(InstanceName, Starting);
			Handler.SetUserID(PlatformUserName);
			FVellmarkAnalyticsConfig Config = Handler.GetConfig();
			Config.bAllowOutOfSessionEvents = true;
			if (VellmarkCollectors::ApplyStartingSwitch(Handler, Config))
			{
				// Comes last because lines can arrive as soon as the device is added, and by then
				// the filters and handler must be ready.
				Attach();
			}
		}
		// Runs before the members are destroyed, so the log no longer points here when the handler
		// goes.
		~FVellmarkLogCollector() override { Detach(); }

		using FOutputDevice::Serialize;
		void Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			// Drops a line logged while another is being forwarded. If recording an event logged
			// something itself, it would otherwise come back here and lock the non-recursive mutex
			// a second time.
			if (bForwarding)
			{
				return;
			}
			bForwarding = true;
			const FString Line(Text);
			if (Passes(Line, Verbosity, Category))
			{
				std::lock_guard Lock(GModuleMutex);
				GAttributes[1].AttrValueString = Line;
				GAttributes[2].AttrValueString = Category.ToString();
				GAttributes[3].AttrValueString = VerbosityName(Verbosity);
				const TArray<FAnalyticsEventAttribute> Attributes = GAttributes;
				Handler.RecordEvent("ue_log", Attributes);
			}
			bForwarding = false;
		}

		void SetEnabled(bool bEnabled)
		{
			FVellmarkAnalyticsConfig Config = Handler.GetConfig();
			// The three flags move together. The handler gets them before the device is attached,
			// so it is already active for the first line.
			Config.bActive = Config.bEnabled = Config.bPosting = bEnabled;
			Handler.SetConfig(Config);
			if (bEnabled)
			{
				Attach();
			}
			else
			{
				Detach();
			}
		}

		void SetVerbosityWhiteList(const FString& Text)
		{
			VerbosityWhiteList.clear();
			for (const FString& Piece : SplitList(Text))
			{
				const int32 Verbosity = ParseLogVerbosity(Piece);
				// Pieces that parse to NumVerbosity or above are left out. If none remains, the
				// list is empty and Passes lets all levels through.
				if (Verbosity < ELogVerbosity::NumVerbosity)
				{
					VerbosityWhiteList.push_back(Verbosity);
				}
			}
		}
		// Being on this list exempts a category from the ignore list; categories that aren't on it
		// are still forwarded unless ignored.
		void SetCategoryWhiteList(const FString& Text)
		{
			CategoryWhiteList.clear();
			for (const FString& Piece : SplitList(Text))
			{
				CategoryWhiteList.push_back(FName(Piece));
			}
		}

		bool bRegistered = false;
		bool bForwarding = false;
		FString LocalSessionId;
		FVellmarkAnalyticsDataHandler Handler;
		TArray<int32> VerbosityWhiteList;
		TArray<FName> CategoryWhiteList;
		TArray<FString> CategoryIgnoreList;
		TArray<FString> MessageIgnoreList;
		const FName Instance{InstanceName};

	private:
		// With "LogNet" ignored, a "LogNetTraffic" line is stopped too, since ignoring goes by
		// prefix. White-listing "LogNetTraffic" lets it through, because that match is on the
		// whole name. The verbosity list and the ignored message prefixes still apply to
		// white-listed categories.
		bool Passes(const FString& Text, ELogVerbosity::Type Verbosity, const FName& Category) const
		{
			if (Category == Instance)
			{
				return false;
			}
			if (!VerbosityWhiteList.empty() &&
			    std::find(VerbosityWhiteList.begin(), VerbosityWhiteList.end(), int32(Verbosity)) ==
			        VerbosityWhiteList.end())
			{
				return false;
			}
			const bool bWhiteListed =
			    std::find(CategoryWhiteList.begin(), CategoryWhiteList.end(), Category) != CategoryWhiteList.end();
			if (!bWhiteListed && BeginsWithAny(Category.ToString(), CategoryIgnoreList))
			{
				return false;
			}
			return !BeginsWithAny(Text, MessageIgnoreList);
		}

		void Attach()
		{
			// The flag makes Attach and Detach repeatable: enabling twice adds the device once.
			if (!bRegistered)
			{
				GLog->AddOutputDevice(this);
				bRegistered = true;
			}
		}
		void Detach()
		{
			if (bRegistered)
			{
				// Also from the collector's destruction at exit, which may come after the log's.
				FOutputDeviceRedirector::RemoveFromGlobalLog(this);
				bRegistered = false;
			}
		}
	};

	// Null until the module starts and again after it shuts down, hence the test in each library
	// function.
	std::unique_ptr<FVellmarkLogCollector> GCollector;

	class FVellmarkLogCollectorModule : public IModuleInterface
	{
	public:
		void StartupModule() override
		{
			// The old collector goes first; otherwise the new one would be built, and perhaps
			// attached, while the old was still forwarding.
			GCollector.reset();
			GCollector = std::make_unique<FVellmarkLogCollector>();
		}
		void ShutdownModule() override { GCollector.reset(); }
	};
} // namespace

IMPLEMENT_MODULE(FVellmarkLogCollectorModule, VellmarkLogCollector)

void UVellmarkLogCollectorLibrary::SetEnabled(bool Enabled)
{
	if (GCollector)
	{
		GCollector->SetEnabled(Enabled);
	}
}

bool UVellmarkLogCollectorLibrary::IsEnabled()
{
	return GCollector && GCollector->Handler.GetConfig().bEnabled;
}

bool UVellmarkLogCollectorLibrary::StartSession(const FString& SessionId)
{
	if (!GCollector)
	{
		return false;
	}
	// A local session id, read when the collector was built, takes precedence over the one the
	// caller passes.
	return GCollector->Handler.StartSession({}, GCollector->LocalSessionId.IsEmpty() ? SessionId
	                                                                                 : GCollector->LocalSessionId);
}

void UVellmarkLogCollectorLibrary::EndSession()
{
	if (GCollector)
	{
		GCollector->Handler.EndSession();
	}
}

void UVellmarkLogCollectorLibrary::SetServerAddress(const FString& ServerAddress)
{
	if (GCollector)
	{
		GCollector->Handler.SetServerAddress(ServerAddress);
	}
}

void UVellmarkLogCollectorLibrary::SetClientId(const FString& ClientId)
{
	if (GCollector)
	{
		GCollector->Handler.SetClientId(ClientId);
	}
}

void UVellmarkLogCollectorLibrary::SetVerbosityWhiteList(const FString& Verbosities)
{
	if (GCollector)
	{
		GCollector->SetVerbosityWhiteList(Verbosities);
	}
}

void UVellmarkLogCollectorLibrary::SetCategoryWhiteList(const FString& Categories)
{
	if (GCollector)
	{
		GCollector->SetCategoryWhiteList(Categories);
	}
}

void UVellmarkLogCollectorLibrary::SetCategoryIgnoreList(const FString& Categories)
{
	if (GCollector)
	{
		// Replaces the whole list, and an empty text clears it.
		GCollector->CategoryIgnoreList = SplitList(Categories);
	}
}

void UVellmarkLogCollectorLibrary::SetIgnoreList(const FString& IgnoreList)
{
	if (GCollector)
	{
		GCollector->MessageIgnoreList = SplitList(IgnoreList);
	}
}

FVellmarkAnalyticsDataHandler* UVellmarkLogCollectorLibrary::GetDataHandler()
{
	// Points into the collector, so it is not to be kept across a shutdown or restart of the
	// module.
	return GCollector ? &GCollector->Handler : nullptr;
}

bool UVellmarkLogCollectorLibrary::IsAttached()
{
	// Tells whether the log device is registered, whereas IsEnabled reads the handler's
	// configuration.
	return GCollector && GCollector->bRegistered;
}
