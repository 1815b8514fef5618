#pragma once

// How the UI is navigated and focused: the kinds of navigation, the user widget that has focus, and two input
// pre-processors. Focus-loss prevention gives focus back to the user widget after a press lands on no widget;
// input-excess prevention swallows a second press of a key or pointer released earlier in the same frame.
// Game thread only.

#include "Slate/SlateApplication.h"
#include "UMG/UserWidget.h"

#include <memory>
#include <set>

// What the processors need of the UI application: user 0's focus and the game viewport.
class INavigationFocusHost
{
public:
	virtual ~INavigationFocusHost() = default;
	virtual std::shared_ptr<SWidget> GetFocusedWidget() const = 0;
	virtual std::shared_ptr<SWidget> GetGameViewportWidget() const = 0;
	virtual void SetFocus(const std::shared_ptr<SWidget>& Widget, EFocusCause Cause) = 0;
};

// The host over the UI application.
class FSlateNavigationFocusHost : public INavigationFocusHost
{
public:
	explicit FSlateNavigationFocusHost(FSlateApplication& InApp)
	    : App(InApp)
	{
	}
	std::shared_ptr<SWidget> GetFocusedWidget() const override { return App.GetUserFocusedWidget(0); }
	std::shared_ptr<SWidget> GetGameViewportWidget() const override { return App.GetGameViewport(); }
	void SetFocus(const std::shared_ptr<SWidget>& Widget, EFocusCause Cause) override
	{
		App.SetUserFocus(0, Widget, Cause);
	}

private:
	FSlateApplication& App;
};

class FFocusLossPreventionProcessor : public IInputProcessor
{
public:
	// Remembers the focused user widget (an "SObjectWidget"); anything else leaves the memory as it is.
	void OnPointerDown(const INavigationFocusHost& Host);
	// Gives focus back to the remembered widget when the press left no focus or focused the game viewport; forgets it.
	void OnPointerUp(INavigationFocusHost& Host);
	std::shared_ptr<SWidget> GetRememberedWidget() const { return Remembered.lock(); }

	void Tick(float, FSlateApplication&) override {}
	bool HandleMouseButtonDownEvent(FSlateApplication& App, const FPointerEvent& Event) override;
	bool HandleMouseButtonUpEvent(FSlateApplication& App, const FPointerEvent& Event) override;

private:
	std::weak_ptr<SWidget> Remembered;
};

class FInputExcessPreventionProcessor : public IInputProcessor
{
public:
	// Each press answers whether it is swallowed.
	bool OnKeyDown(uint32 KeyCode) const { return ReleasedKeys.count(KeyCode) != 0; }
	void OnKeyUp(uint32 KeyCode) { ReleasedKeys.insert(KeyCode); }
	bool OnPointerDown(uint32 PointerIndex) const { return ReleasedPointers.count(PointerIndex) != 0; }
	void OnPointerUp(uint32 PointerIndex) { ReleasedPointers.insert(PointerIndex); }
	void OnFrame();

	void Tick(float, FSlateApplication&) override { OnFrame(); }
	bool HandleKeyDownEvent(FSlateApplication&, const FKeyEvent& Event) override { return OnKeyDown(Event.GetKeyCode()); }
	bool HandleKeyUpEvent(FSlateApplication&, const FKeyEvent& Event) override;
	bool HandleMouseButtonDownEvent(FSlateApplication&, const FPointerEvent& Event) override
	{
		return OnPointerDown(Event.GetPointerIndex());
	}
	bool HandleMouseButtonUpEvent(FSlateApplication&, const FPointerEvent& Event) override;

private:
	std::set<uint32> ReleasedKeys;
	std::set<uint32> ReleasedPointers;
};

class UNavigationFunctionsLibrary : public UBlueprintFunctionLibrary
{
public:
	static void SetWidgetNavigation(bool AllowAnalog, bool AllowKey, bool AllowTab);
	static UUserWidget* GetFocusedUserWidget();
	static EFocusCause GetFocusCause(const FFocusEvent& FocusEvent) { return FocusEvent.GetCause(); }
	static void EnableFocusLossPrevention();
	static void DisableFocusLossPrevention();
	static void EnableInputExcessPrevention();
	static void DisableInputExcessPrevention();

	// The installed processors (null when none), for inspection.
	static std::shared_ptr<FFocusLossPreventionProcessor> GetFocusLossPreventionProcessor();
	static std::shared_ptr<FInputExcessPreventionProcessor> GetInputExcessPreventionProcessor();
};
