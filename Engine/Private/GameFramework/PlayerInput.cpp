/*
 * Runs the handlers bound to a key event, and finds or creates the player controller's input
 * component.
 */
#include "GameFramework/PlayerInput.h"

#include "GameFramework/World.h"

bool UInputComponent::InputKey(const FKey& Key, EInputEvent KeyEvent) const
{
	// A copy: a handler may bind more keys.
	const TArray<FInputKeyBinding> Bindings = KeyBindings;
	bool bRan = false;
	for (const FInputKeyBinding& Binding : Bindings)
	{
		// A binding tied to an object is skipped once that object is gone; one without an object
		// needs no such check. Each match runs, not just the first.
		if (Binding.Chord == Key && Binding.KeyEvent == KeyEvent && (!Binding.bBoundToObject || Binding.Object.IsValid()))
		{
			Binding.Handler();
			bRan = true;
		}
	}
	return bRan;
}

APlayerController* GetFirstPlayerController(const UObject* WorldContextObject)
{
	const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	if (!World)
	{
		return nullptr;
	}
	const TArray<APlayerController*> Controllers = World->GetActorsOfClass<APlayerController>();
	return Controllers.empty() ? nullptr : Controllers.front();
}

UInputComponent* GetOrCreateInputComponent(APlayerController* Controller)
{
	if (!Controller)
	{
		return nullptr;
	}
	UInputComponent* Found = Controller->FindComponentByClass<UInputComponent>();
	// Creates the component on the first request, so callers share one per controller.
	return Found ? Found : Controller->CreateDefaultSubobject<UInputComponent>(FName("InputComponent"));
}
