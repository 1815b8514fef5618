#pragma once

// Keys and key bindings: a player controller's input component runs the bindings of a key event. There is no
// keyboard here; the platform layer (or a test) feeds key events in through InputKey.

#include "Core/Containers.h"
#include "Core/Name.h"
#include "GameFramework/LocalPlayer.h"

#include <functional>

struct FKey
{
	FKey() = default;
	explicit FKey(FName InKeyName) : KeyName(InKeyName) {}
	FName GetFName() const { return KeyName; }
	bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }

private:
	FName KeyName;
};

namespace EKeys
{
	inline const FKey Left{FName("Left")};
	inline const FKey Right{FName("Right")};
	inline const FKey Up{FName("Up")};
	inline const FKey Down{FName("Down")};
} // namespace EKeys

enum EInputEvent : uint8
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
};

class UInputComponent : public UActorComponent
{
public:
	struct FInputKeyBinding
	{
		FKey Chord;
		EInputEvent KeyEvent = IE_Pressed;
		std::function<void()> Handler;
		// The object the handler belongs to: the binding is skipped once it is gone.
		TWeakObjectPtr<UObject> Object;
		bool bBoundToObject = false;
	};

	void BindKey(const FKey& Key, EInputEvent KeyEvent, std::function<void()> Handler)
	{
		KeyBindings.push_back({Key, KeyEvent, std::move(Handler), nullptr, false});
	}
	template <typename UserClass>
	void BindKey(const FKey& Key, EInputEvent KeyEvent, UserClass* Object, void (UserClass::*Method)())
	{
		KeyBindings.push_back({Key, KeyEvent, [Object, Method] { (Object->*Method)(); }, Object, true});
	}
	/** Runs the bindings of Key and KeyEvent, in binding order; true when any ran. */
	bool InputKey(const FKey& Key, EInputEvent KeyEvent) const;

	TArray<FInputKeyBinding> KeyBindings;
};

/** The world's first player controller in spawn order; null without one. */
APlayerController* GetFirstPlayerController(const UObject* WorldContextObject);
/** The controller's input component, made on first use. */
UInputComponent* GetOrCreateInputComponent(APlayerController* Controller);
