#include "VellmarkTesselSubsystem.h"

#include "Core/Async.h"
#include "Core/Threading.h"
#include "Http/Http.h"
#include "Modules/ModuleManager.h"
#include "VellmarkBundleUtils.h"

void UVellmarkTesselSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	(void)Collection;
	if (!FVellmarkBundleUtils::GetPropertyAsBool("VellmarkTessel", false))
	{
		return;
	}
	Client = std::make_shared<FTesselClient>();
	Client->OnCompletion.BindWeakLambda(this,
	                                    [this](const FGuid& RequestID, bool bSuccess)
	                                    { ForwardCompletion(RequestID, bSuccess); });
}

void UVellmarkTesselSubsystem::Deinitialize()
{
	if (Client)
	{
		Client->Reset();
		Client->OnCompletion.Unbind();
		Client.reset();
	}
}

void UVellmarkTesselSubsystem::ForwardCompletion(const FGuid& RequestID, bool bSuccess)
{
	if (!IsInGameThread())
	{
		AsyncTask(ENamedThreads::GameThread,
		          [Alive = GetAliveToken(), this, RequestID, bSuccess]
		          {
			          if (!Alive.expired())
			          {
				          ForwardCompletion(RequestID, bSuccess);
			          }
		          });
		return;
	}
	if (ReceiveOnCompletion.IsBound())
	{
		ReceiveOnCompletion.Broadcast(RequestID, bSuccess);
	}
}

FGuid UVellmarkTesselSubsystem::InitializeAPI(const FString& OruKey, const FString& ClientId)
{
	return Client ? Client->InitializeAPI(OruKey, ClientId) : FGuid();
}

FString UVellmarkTesselSubsystem::GetURL(const FString& ServiceName) const
{
	return Client ? Client->GetURL(ServiceName) : FString();
}

FGuid UVellmarkTesselSubsystem::RequestAsset(const FString& AssetDir, const FString& AssetName, bool NoETagCheck)
{
	return Client ? Client->RequestAsset(AssetDir, AssetName, NoETagCheck) : FGuid();
}

class FVellmarkTesselModule : public IModuleInterface
{
public:
	void StartupModule() override
	{
		if (!FModuleManager::Get().IsModuleLoaded("HTTP"))
		{
			FHttpModule::Get();
		}
		RegisterGameInstanceSubsystem<UVellmarkTesselSubsystem>();
	}
};

IMPLEMENT_MODULE(FVellmarkTesselModule, VellmarkTessel)
