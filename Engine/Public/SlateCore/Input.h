/*
 * Carries input to widgets and their answers back. Key and mouse handlers take an event and return
 * an FReply, while focus handlers take an FFocusEvent and return nothing. A handler starts from
 * Handled or Unhandled and chains requests for focus or mouse capture onto it. The reply only
 * records these requests; nothing happens until its receiver reads them through the getters.
 */
#pragma once

// Input events and the reply a widget gives to one.

#include "Core/Name.h"
#include "Math/Vector2D.h"

#include <memory>

// A declaration is enough for the shared pointers below, and the widget header includes this one,
// so including it here would be circular.
class SWidget;

enum class EFocusCause : uint8
{
	Mouse,                // a pointer press
	Navigation,           // keyboard or gamepad navigation
	SetDirectly,          // code asked for it
	Cleared,              // focus was taken away
	OtherWidgetLostFocus, // the focused widget went away
	WindowActivate,       // its window became active
};

struct FKey
{
	FName KeyName;

	FKey() = default;
	// Explicit, so a bare FName never turns into a key by accident.
	explicit FKey(FName InName)
	    : KeyName(InName)
	{
	}
	bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }
};

struct FKeyEvent
{
	FKey Key;
	uint32 KeyCode = 0;
	uint32 CharacterCode = 0;
	int32 UserIndex = 0;
	bool bIsRepeat = false;

	const FKey& GetKey() const { return Key; }
	uint32 GetKeyCode() const { return KeyCode; }
	int32 GetUserIndex() const { return UserIndex; }
};

struct FPointerEvent
{
	uint32 PointerIndex = 0;
	FVector2D ScreenSpacePosition;
	FKey EffectingButton;
	bool bIsTouch = false;
	int32 UserIndex = 0;

	uint32 GetPointerIndex() const { return PointerIndex; }
	const FVector2D& GetScreenSpacePosition() const { return ScreenSpacePosition; }
	int32 GetUserIndex() const { return UserIndex; }
	bool IsTouchEvent() const { return bIsTouch; }
};

struct FFocusEvent
{
	EFocusCause Cause = EFocusCause::SetDirectly;
	int32 UserIndex = 0;

	FFocusEvent() = default;
	FFocusEvent(EFocusCause InCause, int32 InUserIndex = 0)
	    : Cause(InCause)
	    , UserIndex(InUserIndex)
	{
	}
	EFocusCause GetCause() const { return Cause; }
	int32 GetUser() const { return UserIndex; }
};

// A widget's answer to an event: handled or not, and what the application should do next.
class FReply
{
public:
	static FReply Handled() { return FReply(true); }
	static FReply Unhandled() { return FReply(false); }

	bool IsEventHandled() const { return bHandled; }
	// A null Widget leaves no recipient, just as if focus had never been requested. A second call
	// replaces the first.
	FReply& SetUserFocus(std::shared_ptr<SWidget> Widget, EFocusCause Cause = EFocusCause::SetDirectly)
	{
		FocusRecipient = std::move(Widget);
		FocusCause = Cause;
		return *this;
	}
	FReply& CaptureMouse(std::shared_ptr<SWidget> Widget)
	{
		MouseCaptor = std::move(Widget);
		return *this;
	}
	// Independent of CaptureMouse: neither call undoes the other, so one reply can carry both
	// requests.
	FReply& ReleaseMouseCapture()
	{
		bReleaseMouseCapture = true;
		return *this;
	}

	const std::shared_ptr<SWidget>& GetFocusRecipient() const { return FocusRecipient; }
	EFocusCause GetFocusCause() const { return FocusCause; }
	const std::shared_ptr<SWidget>& GetMouseCaptor() const { return MouseCaptor; }
	bool ShouldReleaseMouse() const { return bReleaseMouseCapture; }

private:
	explicit FReply(bool bInHandled)
	    : bHandled(bInHandled)
	{
	}
	bool bHandled;
	// A strong reference: the widget stays alive at least as long as the reply naming it.
	std::shared_ptr<SWidget> FocusRecipient;
	EFocusCause FocusCause = EFocusCause::SetDirectly;
	std::shared_ptr<SWidget> MouseCaptor;
	bool bReleaseMouseCapture = false;
};
