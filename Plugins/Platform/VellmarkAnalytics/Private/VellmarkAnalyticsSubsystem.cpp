/*
 * Turns the content's switches into calls on the provider or changes to its configuration. Each
 * method fetches the provider anew through the module manager and does nothing when there is none.
 * Ids and the server list go straight to the provider or its handler, while activation and consent
 * copy the configuration, edit it and apply it whole.
 */
#include "VellmarkAnalyticsSubsystem.h"

#include "Misc/LowLevelOutput.h"
#include "Modules/ModuleManager.h"
#include "VellmarkAnalyticsProvider.h"

namespace
{
	std::shared_ptr<FVellmarkAnalyticsProvider> Provider()
	{
		auto* Module = dynamic_cast<FVellmarkAnalyticsModule*>(FModuleManager::Get().LoadModule("VellmarkAnalytics"));
		return Module ? Module->GetProvider() : nullptr;
	}

	// A Display line of LogVellmarkAnalytics on the low-level debug output, as the data handler writes its own.
	void LogDisplay(const FString& Message)
	{
		// Levels rise with detail, so a category limited to Warning prints nothing here.
		if (LogVellmarkAnalytics.GetVerbosity() < ELogVerbosity::Display)
		{
			return;
		}
		FLowLevelOutput::Write(FString::Printf(
		    "[%s]%s: %s: %s\n", *FDateTime::UtcNow().ToString("%Y.%m.%d-%H.%M.%S:%s"),
		    *LogVellmarkAnalytics.GetCategoryName().ToString(), ToString(ELogVerbosity::Display), *Message));
	}
} // namespace

void UVellmarkAnalyticsSubsystem::Activate(bool IsActive)
{
	// Checked first because GetProviderConfig would otherwise return defaults that look like real
	// settings.
	if (!Provider())
	{
		return;
	}
	FVellmarkAnalyticsConfig Config = GetProviderConfig();
	if (Config.bActive != IsActive)
	{
		Config.bActive = IsActive;
		SetProviderConfig(Config);
	}
}

bool UVellmarkAnalyticsSubsystem::IsActivated()
{
	return Provider() && GetProviderConfig().bActive;
}

void UVellmarkAnalyticsSubsystem::SetClientId(const FString& InClientId)
{
	if (const auto P = Provider(); P && !InClientId.IsEmpty())
	{
		P->GetDataHandler().SetClientId(InClientId);
	}
}

void UVellmarkAnalyticsSubsystem::SetServerAddress(const FString& InServerAddress)
{
	if (const auto P = Provider())
	{
		P->GetDataHandler().SetServerAddress(InServerAddress);
	}
}

void UVellmarkAnalyticsSubsystem::SetUserConsent(bool IsCollectionEnabled, bool IsPostingAllowed, bool IsUnderaged)
{
	if (!Provider())
	{
		return;
	}
	// Being under age overrides the player's choice. The log line shows posting as requested, not
	// as applied: (true, true, true) logs "Disabled:Posting", yet the provider ends up not
	// posting.
	const bool bEnabled = IsCollectionEnabled && !IsUnderaged;
	LogDisplay(FString::Printf("SetUserConsent api:%s:%s", bEnabled ? "Enabled" : "Disabled",
	                           IsPostingAllowed ? "Posting" : "Not Posting"));
	// Starting from the current configuration keeps activation and the limits as they were.
	FVellmarkAnalyticsConfig Config = GetProviderConfig();
	Config.bEnabled = bEnabled;
	Config.bPosting = IsPostingAllowed;
	SetProviderConfig(Config);
}

void UVellmarkAnalyticsSubsystem::SetUserID(const FString& InUserID)
{
	if (const auto P = Provider())
	{
		P->SetUserID(InUserID);
	}
}

void UVellmarkAnalyticsSubsystem::SetUserIDConsent(const FString& InUserID, bool IsCollectionEnabled,
                                                   bool IsPostingAllowed, bool IsUnderaged)
{
	// The id is set first, so it is already in place when consent may switch collection or posting
	// on.
	SetUserID(InUserID);
	SetUserConsent(IsCollectionEnabled, IsPostingAllowed, IsUnderaged);
}
