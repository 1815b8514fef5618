#include "GameInstance/WGGameViewportClient.h"

#include "Core/Async.h"
#include "GameInstance/WGGameInstance.h"

namespace
{
	// Posted, not called: the window's notification may come from another thread, and the game instance may be gone
	// by the time the task runs.
	void PostToGameInstance(UGameInstance* GameInstance, void (UWGGameInstance::*Handler)())
	{
		if (UWGGameInstance* Game = Cast<UWGGameInstance>(GameInstance))
		{
			AsyncTask(ENamedThreads::GameThread, [Weak = TWeakObjectPtr<UWGGameInstance>(Game), Handler]
			          {
				          if (UWGGameInstance* Alive = Weak.Get())
				          {
					          (Alive->*Handler)();
				          }
			          });
		}
	}
} // namespace

void UWGGameViewportClient::Activated()
{
	UGameViewportClient::Activated();
	PostToGameInstance(GetGameInstance(), &UWGGameInstance::HandleViewportActivated);
}

void UWGGameViewportClient::Deactivated()
{
	UGameViewportClient::Deactivated();
	PostToGameInstance(GetGameInstance(), &UWGGameInstance::HandleViewportDeactivated);
}
