/*
 * Guards widget focus and input through two Slate input preprocessors that are installed and
 * removed on demand, and adjusts Slate's navigation flags. The Slate event handlers only forward
 * to methods that take plain data or a focus host, and return false so that the events travel on
 * to the widgets. Pointer down and pointer up work as a pair: the first remembers the focused user
 * widget, the second gives focus back to it if it was lost in between.
 */
#include "NavigationFunctionsLibrary.h"

namespace
{
	// One installed processor of each kind, process-wide.
	std::shared_ptr<FFocusLossPreventionProcessor> GFocusLossProcessor;
	std::shared_ptr<FInputExcessPreventionProcessor> GInputExcessProcessor;

	// SObjectWidget is the Slate wrapper around a UUserWidget, so its type name tells user widgets
	// from plain Slate ones. GetFocusedUserWidget relies on this check before its static_cast.
	bool IsUserWidget(const std::shared_ptr<SWidget>& Widget)
	{
		return Widget && Widget->GetType() == FName("SObjectWidget");
	}

	template <typename T>
	void Install(std::shared_ptr<T>& Kept)
	{
		// Repeated calls keep the processor already registered, and with it its state.
		if (Kept || !FSlateApplication::IsInitialized())
		{
			return;
		}
		Kept = std::make_shared<T>();
		if (!FSlateApplication::Get().RegisterInputPreProcessor(Kept, -1))
		{
			// So that a later call can try again.
			Kept.reset();
		}
	}

	template <typename T>
	void Remove(std::shared_ptr<T>& Kept)
	{
		if (!Kept)
		{
			return;
		}
		if (FSlateApplication::IsInitialized())
		{
			FSlateApplication::Get().UnregisterInputPreProcessor(Kept);
		}
		// Dropped even when Slate is already gone, so that a later Install is not stopped by a
		// stale pointer.
		Kept.reset();
	}
} // namespace

void FFocusLossPreventionProcessor::OnPointerDown(const INavigationFocusHost& Host)
{
	const std::shared_ptr<SWidget> Focused = Host.GetFocusedWidget();
	if (IsUserWidget(Focused))
	{
		Remembered = Focused;
	}
}

void FFocusLossPreventionProcessor::OnPointerUp(INavigationFocusHost& Host)
{
	// The reference is weak, so a widget destroyed between press and release is skipped and not
	// kept alive by this processor.
	if (const std::shared_ptr<SWidget> Widget = Remembered.lock())
	{
		const std::shared_ptr<SWidget> Focused = Host.GetFocusedWidget();
		const std::shared_ptr<SWidget> Viewport = Host.GetGameViewportWidget();
		// Focus counts as lost when nobody has it or the game viewport took it. Any other widget
		// that gained it in the meantime keeps it.
		if (!Focused || (Viewport && Focused == Viewport))
		{
			Host.SetFocus(Widget, EFocusCause::SetDirectly);
		}
	}
	// Forgotten whatever happened, so a second release without a new press restores nothing.
	Remembered.reset();
}

bool FFocusLossPreventionProcessor::HandleMouseButtonDownEvent(FSlateApplication& App, const FPointerEvent&)
{
	OnPointerDown(FSlateNavigationFocusHost(App));
	return false;
}

bool FFocusLossPreventionProcessor::HandleMouseButtonUpEvent(FSlateApplication& App, const FPointerEvent&)
{
	// Needs a name, since OnPointerUp takes a non-const reference, which cannot bind to a
	// temporary as OnPointerDown's const one does.
	FSlateNavigationFocusHost Host(App);
	OnPointerUp(Host);
	return false;
}

void FInputExcessPreventionProcessor::OnFrame()
{
	if (!ReleasedKeys.empty())
	{
		ReleasedKeys.clear();
	}
	if (!ReleasedPointers.empty())
	{
		ReleasedPointers.clear();
	}
}

bool FInputExcessPreventionProcessor::HandleKeyUpEvent(FSlateApplication&, const FKeyEvent& Event)
{
	OnKeyUp(Event.GetKeyCode());
	return false;
}

bool FInputExcessPreventionProcessor::HandleMouseButtonUpEvent(FSlateApplication&, const FPointerEvent& Event)
{
	OnPointerUp(Event.GetPointerIndex());
	return false;
}

void UNavigationFunctionsLibrary::SetWidgetNavigation(bool AllowAnalog, bool AllowKey, bool AllowTab)
{
	if (!FSlateApplication::IsInitialized())
	{
		return;
	}
	FNavigationConfig& Config = *FSlateApplication::Get().GetNavigationConfig();
	Config.bAnalogNavigation = AllowAnalog;
	Config.bKeyNavigation = AllowKey;
	Config.bTabNavigation = AllowTab;
}

UUserWidget* UNavigationFunctionsLibrary::GetFocusedUserWidget()
{
	if (!FSlateApplication::IsInitialized())
	{
		return nullptr;
	}
	// Climbs from the focused widget of user 0 through its parents, so focus on a button inside a
	// user widget reports that user widget.
	for (std::shared_ptr<SWidget> Widget = FSlateApplication::Get().GetUserFocusedWidget(0); Widget;
	     Widget = Widget->GetParentWidget())
	{
		if (IsUserWidget(Widget))
		{
			// A wrapper without an object is passed over and the climb goes on.
			if (UUserWidget* Object = static_cast<SObjectWidget&>(*Widget).GetWidgetObject())
			{
				return Object;
			}
		}
	}
	return nullptr;
}

void UNavigationFunctionsLibrary::EnableFocusLossPrevention()
{
	Install(GFocusLossProcessor);
}

void UNavigationFunctionsLibrary::DisableFocusLossPrevention()
{
	Remove(GFocusLossProcessor);
}

void UNavigationFunctionsLibrary::EnableInputExcessPrevention()
{
	Install(GInputExcessProcessor);
}

void UNavigationFunctionsLibrary::DisableInputExcessPrevention()
{
	Remove(GInputExcessProcessor);
}

std::shared_ptr<FFocusLossPreventionProcessor> UNavigationFunctionsLibrary::GetFocusLossPreventionProcessor()
{
	return GFocusLossProcessor;
}

std::shared_ptr<FInputExcessPreventionProcessor> UNavigationFunctionsLibrary::GetInputExcessPreventionProcessor()
{
	return GInputExcessProcessor;
}
