#pragma once

// The UI application: its windows, the game viewport, each user's focus, mouse capture, the navigation settings and
// the input pre-processors. Input goes through the pre-processors first (any of them may consume it), then to the
// focused widget (keys) or to the widget under the pointer (presses), bubbling to the parents until one handles it.
// Game thread only.

#include "Slate/SlateWidgets.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class FSlateApplication;

// Sees input before any widget; answering true consumes the event.
class IInputProcessor
{
public:
	virtual ~IInputProcessor() = default;
	virtual void Tick(float DeltaTime, FSlateApplication& SlateApp) = 0;
	virtual bool HandleKeyDownEvent(FSlateApplication&, const FKeyEvent&) { return false; }
	virtual bool HandleKeyUpEvent(FSlateApplication&, const FKeyEvent&) { return false; }
	virtual bool HandleMouseButtonDownEvent(FSlateApplication&, const FPointerEvent&) { return false; }
	virtual bool HandleMouseButtonUpEvent(FSlateApplication&, const FPointerEvent&) { return false; }
	virtual const char* GetDebugName() const { return ""; }
};

// Which kinds of input navigate between widgets.
class FNavigationConfig
{
public:
	bool bTabNavigation = true;
	bool bKeyNavigation = true;
	bool bAnalogNavigation = true;
};

class FSlateApplication
{
public:
	static void Create();
	static bool IsInitialized();
	// The application; Create must have run.
	static FSlateApplication& Get();
	static void Shutdown();

	// Windows, in the order they were added (the last one on top).
	std::shared_ptr<SWindow> AddWindow(std::shared_ptr<SWindow> Window);
	// Closes the window: raises its closed event once and forgets it.
	void RequestDestroyWindow(const std::shared_ptr<SWindow>& Window);
	const std::vector<std::shared_ptr<SWindow>>& GetWindows() const { return Windows; }
	// The window on top (the last added), or null when there is none.
	std::shared_ptr<SWindow> GetActiveTopLevelWindow() const { return Windows.empty() ? nullptr : Windows.back(); }

	void RegisterGameViewport(std::shared_ptr<SViewport> Viewport) { GameViewport = std::move(Viewport); }
	std::shared_ptr<SViewport> GetGameViewport() const { return GameViewport.lock(); }

	// Focus of one user; a widget that no longer exists has no focus.
	std::shared_ptr<SWidget> GetUserFocusedWidget(int32 UserIndex) const;
	// Focuses Widget (or clears the focus when null); false when it cannot take focus.
	bool SetUserFocus(int32 UserIndex, const std::shared_ptr<SWidget>& Widget,
	                  EFocusCause Cause = EFocusCause::SetDirectly);
	void ClearUserFocus(int32 UserIndex, EFocusCause Cause = EFocusCause::Cleared);
	EFocusCause GetUserFocusCause(int32 UserIndex) const;

	const std::shared_ptr<FNavigationConfig>& GetNavigationConfig() const { return NavigationConfig; }
	void SetNavigationConfig(std::shared_ptr<FNavigationConfig> Config);

	// Adds a processor at Index (-1 or past the end: last); false when it is null or already registered.
	bool RegisterInputPreProcessor(std::shared_ptr<IInputProcessor> Processor, int32 Index = -1);
	void UnregisterInputPreProcessor(const std::shared_ptr<IInputProcessor>& Processor);
	const std::vector<std::shared_ptr<IInputProcessor>>& GetInputPreProcessors() const { return PreProcessors; }

	// Each returns whether the event was handled (by a pre-processor or a widget).
	bool ProcessKeyDownEvent(const FKeyEvent& Event);
	bool ProcessKeyUpEvent(const FKeyEvent& Event);
	bool ProcessMouseButtonDownEvent(const FPointerEvent& Event);
	bool ProcessMouseButtonUpEvent(const FPointerEvent& Event);

	std::shared_ptr<SWidget> GetMouseCaptor() const { return MouseCaptor.lock(); }
	bool HasMouseCapture(const std::shared_ptr<SWidget>& Widget) const { return Widget && GetMouseCaptor() == Widget; }
	void SetMouseCapture(const std::shared_ptr<SWidget>& Widget) { MouseCaptor = Widget; }
	// Whether a widget holds the mouse for that user; the one pointer belongs to user 0.
	bool HasUserMouseCapture(int32 UserIndex) const { return UserIndex == 0 && GetMouseCaptor() != nullptr; }
	void ReleaseMouseCapture();

	// The deepest widget that takes pointer input at an absolute point, with its geometry, or none.
	std::optional<FArrangedWidget> LocateWidgetUnderPointer(const FVector2D& ScreenPosition) const;
	// The geometry a widget of a window was last arranged with (none when it is not on screen).
	std::optional<FGeometry> FindWidgetGeometry(const std::shared_ptr<SWidget>& Widget) const;

	// One frame: ticks the pre-processors, then measures, arranges and ticks every widget of every window.
	void Tick(float DeltaTime);
	// Measures and paints one window.
	FSlateWindowElementList DrawWindow(const std::shared_ptr<SWindow>& Window) const;
	double GetCurrentTime() const { return CurrentTime; }

private:
	FSlateApplication();
	FReply RouteToPath(const std::shared_ptr<SWidget>& Start,
	                   const std::function<FReply(SWidget&, const FGeometry&)>& Handler);
	void ApplyReply(const FReply& Reply);
	// Offers an event to each pre-processor in order; true once one consumes it.
	bool AnyPreProcessor(const std::function<bool(IInputProcessor&)>& Handle);

	std::vector<std::shared_ptr<SWindow>> Windows;
	std::weak_ptr<SViewport> GameViewport;
	struct FUserFocus
	{
		std::weak_ptr<SWidget> Widget;
		EFocusCause Cause = EFocusCause::Cleared;
	};
	std::map<int32, FUserFocus> UserFocus;
	std::weak_ptr<SWidget> MouseCaptor;
	std::shared_ptr<FNavigationConfig> NavigationConfig;
	std::vector<std::shared_ptr<IInputProcessor>> PreProcessors;
	double CurrentTime = 0.0;
};
