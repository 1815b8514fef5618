/*
 * Holds the single application object, its windows and each user's focus, and turns input and
 * ticks into calls on widgets. Input is offered to the preprocessors first; if none handles it,
 * keys start at the focused widget and mouse buttons go to the captor or the widget under the
 * pointer. Unhandled events climb through the parents, except that a captor alone receives its
 * mouse events. The resulting reply is then applied to focus and capture. Widget geometry is
 * worked out afresh by arranging the tree from its window.
 */
#include "Slate/SlateApplication.h"

#include "Misc/FatalError.h"

#include <algorithm>

namespace
{
	std::unique_ptr<FSlateApplication>& Instance()
	{
		static std::unique_ptr<FSlateApplication> Application;
		return Application;
	}

	// Depth first, the last-painted child first, so the topmost widget under the point wins.
	std::optional<FArrangedWidget> HitTest(const FArrangedWidget& Node, const FVector2D& Point)
	{
		const EVisibility Visibility = Node.Widget->GetVisibility();
		// A point outside this widget ends the search of its whole branch, so a child that sticks
		// out of its parent can't be hit there.
		if (!IsVisibleForPaint(Visibility) || !Node.Geometry.IsUnderLocation(Point))
		{
			return std::nullopt;
		}
		if (AreChildrenHitTestVisible(Visibility))
		{
			FArrangedChildren Children(FArrangedChildren::EFilter::Visible);
			Node.Widget->ArrangeChildren(Node.Geometry, Children);
			for (auto It = Children.GetArray().rbegin(); It != Children.GetArray().rend(); ++It)
			{
				if (std::optional<FArrangedWidget> Hit = HitTest(*It, Point))
				{
					return Hit;
				}
			}
		}
		// Reached when no child took the point. A widget that can't be hit itself yields nothing,
		// which lets the caller try the sibling painted beneath it.
		if (IsHitTestVisible(Visibility))
		{
			return Node;
		}
		return std::nullopt;
	}

	// Arranges the tree depth first until it meets Target, compared by address. It uses the All
	// filter where HitTest uses Visible, and its cost grows with the size of the tree.
	std::optional<FGeometry> FindGeometry(const FArrangedWidget& Node, const SWidget* Target)
	{
		if (Node.Widget.get() == Target)
		{
			return Node.Geometry;
		}
		FArrangedChildren Children(FArrangedChildren::EFilter::All);
		Node.Widget->ArrangeChildren(Node.Geometry, Children);
		for (const FArrangedWidget& Child : Children.GetArray())
		{
			if (std::optional<FGeometry> Found = FindGeometry(Child, Target))
			{
				return Found;
			}
		}
		return std::nullopt;
	}

	// A widget ticks before its children are arranged, so what its tick changes already shows in
	// the geometry they receive.
	void TickTree(const FArrangedWidget& Node, double CurrentTime, float DeltaTime)
	{
		if (Node.Widget->GetCanTick())
		{
			Node.Widget->Tick(Node.Geometry, CurrentTime, DeltaTime);
		}
		FArrangedChildren Children(FArrangedChildren::EFilter::Visible);
		Node.Widget->ArrangeChildren(Node.Geometry, Children);
		for (const FArrangedWidget& Child : Children.GetArray())
		{
			TickTree(Child, CurrentTime, DeltaTime);
		}
	}
} // namespace

FSlateApplication::FSlateApplication()
    : NavigationConfig(std::make_shared<FNavigationConfig>())
{
}

// A second call keeps the existing application.
void FSlateApplication::Create()
{
	if (!Instance())
	{
		Instance().reset(new FSlateApplication());
	}
}

bool FSlateApplication::IsInitialized()
{
	return Instance() != nullptr;
}

FSlateApplication& FSlateApplication::Get()
{
	if (!Instance())
	{
		LowLevelFatalError("FSlateApplication::Get before FSlateApplication::Create");
	}
	return *Instance();
}

// References obtained from Get dangle after this; Create can then make a new application.
void FSlateApplication::Shutdown()
{
	Instance().reset();
}

// Returns the window even when it is null or listed already, but adds it in neither case. A new
// window goes last, which puts it first in pointer searches.
std::shared_ptr<SWindow> FSlateApplication::AddWindow(std::shared_ptr<SWindow> Window)
{
	if (Window && std::find(Windows.begin(), Windows.end(), Window) == Windows.end())
	{
		Windows.push_back(Window);
	}
	return Window;
}

void FSlateApplication::RequestDestroyWindow(const std::shared_ptr<SWindow>& Window)
{
	auto It = std::find(Windows.begin(), Windows.end(), Window);
	if (It == Windows.end())
	{
		return;
	}
	// Kept alive until its closed event has run.
	const std::shared_ptr<SWindow> Closing = *It;
	// Leaves the list before the event runs, so a handler that requests the same destruction again
	// finds nothing and returns.
	Windows.erase(It);
	Closing->MarkClosed();
	Closing->OnWindowClosed.Broadcast(Closing);
}

// Focus doesn't keep a widget alive: once it is destroyed, the lock gives null, though the entry
// and its cause remain.
std::shared_ptr<SWidget> FSlateApplication::GetUserFocusedWidget(int32 UserIndex) const
{
	auto It = UserFocus.find(UserIndex);
	return It == UserFocus.end() ? nullptr : It->second.Widget.lock();
}

EFocusCause FSlateApplication::GetUserFocusCause(int32 UserIndex) const
{
	auto It = UserFocus.find(UserIndex);
	return It == UserFocus.end() ? EFocusCause::Cleared : It->second.Cause;
}

// A null widget clears the focus and counts as success. A widget that can't take keyboard focus
// gives false and leaves the current focus as it was.
bool FSlateApplication::SetUserFocus(int32 UserIndex, const std::shared_ptr<SWidget>& Widget, EFocusCause Cause)
{
	if (!Widget)
	{
		ClearUserFocus(UserIndex, Cause);
		return true;
	}
	if (!Widget->SupportsKeyboardFocus())
	{
		return false;
	}
	const std::shared_ptr<SWidget> Old = GetUserFocusedWidget(UserIndex);
	// Stored before either event is sent, so a handler that asks for the focus sees the new
	// widget.
	UserFocus[UserIndex] = {Widget, Cause};
	// Focusing the same widget again only updates the cause and sends no events.
	if (Old == Widget)
	{
		return true;
	}
	if (Old)
	{
		Old->OnFocusLost(FFocusEvent(Cause, UserIndex));
	}
	Widget->OnFocusReceived(FFocusEvent(Cause, UserIndex));
	return true;
}

void FSlateApplication::ClearUserFocus(int32 UserIndex, EFocusCause Cause)
{
	const std::shared_ptr<SWidget> Old = GetUserFocusedWidget(UserIndex);
	// The entry stays with an empty widget, so GetUserFocusCause reports the cause of this
	// clearing.
	UserFocus[UserIndex] = {{}, Cause};
	if (Old)
	{
		Old->OnFocusLost(FFocusEvent(Cause, UserIndex));
	}
}

void FSlateApplication::SetNavigationConfig(std::shared_ptr<FNavigationConfig> Config)
{
	// Null brings back a default configuration instead of leaving the pointer empty.
	NavigationConfig = Config ? std::move(Config) : std::make_shared<FNavigationConfig>();
}

bool FSlateApplication::RegisterInputPreProcessor(std::shared_ptr<IInputProcessor> Processor, int32 Index)
{
	if (!Processor || std::find(PreProcessors.begin(), PreProcessors.end(), Processor) != PreProcessors.end())
	{
		return false;
	}
	// An index that is negative or not below the current count appends. With two processors, 1
	// inserts between them and 2 appends; lower positions see input first.
	if (Index < 0 || static_cast<size_t>(Index) >= PreProcessors.size())
	{
		PreProcessors.push_back(std::move(Processor));
	}
	else
	{
		PreProcessors.insert(PreProcessors.begin() + Index, std::move(Processor));
	}
	return true;
}

void FSlateApplication::UnregisterInputPreProcessor(const std::shared_ptr<IInputProcessor>& Processor)
{
	PreProcessors.erase(std::remove(PreProcessors.begin(), PreProcessors.end(), Processor), PreProcessors.end());
}

void FSlateApplication::ReleaseMouseCapture()
{
	const std::shared_ptr<SWidget> Captor = GetMouseCaptor();
	// Reset before the widget is told, so a handler that captures the mouse again isn't undone.
	MouseCaptor.reset();
	if (Captor)
	{
		Captor->OnMouseCaptureLost();
	}
}

std::optional<FArrangedWidget> FSlateApplication::LocateWidgetUnderPointer(const FVector2D& ScreenPosition) const
{
	// Windows added later are tried first, and the first window with a hit ends the search.
	for (auto It = Windows.rbegin(); It != Windows.rend(); ++It)
	{
		if (std::optional<FArrangedWidget> Hit = HitTest({*It, (*It)->GetWindowGeometryInScreen()}, ScreenPosition))
		{
			return Hit;
		}
	}
	return std::nullopt;
}

std::optional<FGeometry> FSlateApplication::FindWidgetGeometry(const std::shared_ptr<SWidget>& Widget) const
{
	for (const std::shared_ptr<SWindow>& Window : Windows)
	{
		if (std::optional<FGeometry> Found = FindGeometry({Window, Window->GetWindowGeometryInScreen()}, Widget.get()))
		{
			return Found;
		}
	}
	return std::nullopt;
}

// Calls Handler on Start and then on each parent until one handles the event. A null Start gives
// an unhandled reply. A widget that isn't found in any window still gets the event, with a default
// geometry. The loop's shared pointer keeps the widget alive while its handler runs.
FReply FSlateApplication::RouteToPath(const std::shared_ptr<SWidget>& Start,
                                      const std::function<FReply(SWidget&, const FGeometry&)>& Handler)
{
	for (std::shared_ptr<SWidget> Widget = Start; Widget; Widget = Widget->GetParentWidget())
	{
		const FGeometry Geometry = FindWidgetGeometry(Widget).value_or(FGeometry());
		FReply Reply = Handler(*Widget, Geometry);
		if (Reply.IsEventHandled())
		{
			return Reply;
		}
	}
	return FReply::Unhandled();
}

void FSlateApplication::ApplyReply(const FReply& Reply)
{
	if (Reply.GetFocusRecipient())
	{
		SetUserFocus(0, Reply.GetFocusRecipient(), Reply.GetFocusCause());
	}
	// Release comes before capture, so a reply that asks for both ends with the new captor holding
	// the mouse.
	if (Reply.ShouldReleaseMouse())
	{
		ReleaseMouseCapture();
	}
	if (Reply.GetMouseCaptor())
	{
		SetMouseCapture(Reply.GetMouseCaptor());
	}
}

// Offers the event in list order and stops at the first processor that handles it, so later ones
// don't see it.
bool FSlateApplication::AnyPreProcessor(const std::function<bool(IInputProcessor&)>& Handle)
{
	// A copy: a processor may unregister itself while handling.
	const std::vector<std::shared_ptr<IInputProcessor>> Processors = PreProcessors;
	for (const std::shared_ptr<IInputProcessor>& Processor : Processors)
	{
		if (Handle(*Processor))
		{
			return true;
		}
	}
	return false;
}

bool FSlateApplication::ProcessKeyDownEvent(const FKeyEvent& Event)
{
	if (AnyPreProcessor([&](IInputProcessor& Processor) { return Processor.HandleKeyDownEvent(*this, Event); }))
	{
		return true;
	}
	// With no focused widget the path is empty and the key counts as unhandled.
	const FReply Reply = RouteToPath(GetUserFocusedWidget(Event.GetUserIndex()),
	                                 [&](SWidget& Widget, const FGeometry& Geometry)
	                                 { return Widget.OnKeyDown(Geometry, Event); });
	ApplyReply(Reply);
	return Reply.IsEventHandled();
}

bool FSlateApplication::ProcessKeyUpEvent(const FKeyEvent& Event)
{
	if (AnyPreProcessor([&](IInputProcessor& Processor) { return Processor.HandleKeyUpEvent(*this, Event); }))
	{
		return true;
	}
	const FReply Reply = RouteToPath(GetUserFocusedWidget(Event.GetUserIndex()),
	                                 [&](SWidget& Widget, const FGeometry& Geometry)
	                                 { return Widget.OnKeyUp(Geometry, Event); });
	ApplyReply(Reply);
	return Reply.IsEventHandled();
}

bool FSlateApplication::ProcessMouseButtonDownEvent(const FPointerEvent& Event)
{
	if (AnyPreProcessor([&](IInputProcessor& Processor) { return Processor.HandleMouseButtonDownEvent(*this, Event); }))
	{
		return true;
	}
	auto Handler = [&](SWidget& Widget, const FGeometry& Geometry)
	{ return Widget.OnMouseButtonDown(Geometry, Event); };
	// While the mouse is captured, a press goes to the captor alone: its parents aren't asked, and
	// the press itself moves no focus.
	if (const std::shared_ptr<SWidget> Captor = GetMouseCaptor())
	{
		const FReply Reply = Handler(*Captor, FindWidgetGeometry(Captor).value_or(FGeometry()));
		ApplyReply(Reply);
		return Reply.IsEventHandled();
	}
	const std::optional<FArrangedWidget> Hit = LocateWidgetUnderPointer(Event.GetScreenSpacePosition());
	// The press focuses the nearest focusable widget from the one under it outwards, else the game viewport.
	std::shared_ptr<SWidget> FocusTarget;
	for (std::shared_ptr<SWidget> Widget = Hit ? Hit->Widget : nullptr; Widget; Widget = Widget->GetParentWidget())
	{
		if (Widget->SupportsKeyboardFocus())
		{
			FocusTarget = Widget;
			break;
		}
	}
	if (!FocusTarget)
	{
		// Also applies when the press hit no widget at all.
		FocusTarget = GetGameViewport();
	}
	if (FocusTarget)
	{
		// Focus moves before the press is routed, so the widget's handler already sees it, and a
		// focus request in the reply is applied afterwards.
		SetUserFocus(Event.GetUserIndex(), FocusTarget, EFocusCause::Mouse);
	}
	const FReply Reply = Hit ? RouteToPath(Hit->Widget, Handler) : FReply::Unhandled();
	ApplyReply(Reply);
	return Reply.IsEventHandled();
}

// Unlike a press, a release doesn't move the focus by itself. Nor does it end a capture on its
// own: the captor's reply has to ask for that.
bool FSlateApplication::ProcessMouseButtonUpEvent(const FPointerEvent& Event)
{
	if (AnyPreProcessor([&](IInputProcessor& Processor) { return Processor.HandleMouseButtonUpEvent(*this, Event); }))
	{
		return true;
	}
	auto Handler = [&](SWidget& Widget, const FGeometry& Geometry) { return Widget.OnMouseButtonUp(Geometry, Event); };
	FReply Reply = FReply::Unhandled();
	if (const std::shared_ptr<SWidget> Captor = GetMouseCaptor())
	{
		Reply = Handler(*Captor, FindWidgetGeometry(Captor).value_or(FGeometry()));
	}
	else if (const std::optional<FArrangedWidget> Hit = LocateWidgetUnderPointer(Event.GetScreenSpacePosition()))
	{
		Reply = RouteToPath(Hit->Widget, Handler);
	}
	ApplyReply(Reply);
	return Reply.IsEventHandled();
}

void FSlateApplication::Tick(float DeltaTime)
{
	CurrentTime += DeltaTime;
	// Iterating over a copy lets a processor register or unregister others during its tick.
	const std::vector<std::shared_ptr<IInputProcessor>> Processors = PreProcessors;
	for (const std::shared_ptr<IInputProcessor>& Processor : Processors)
	{
		Processor->Tick(DeltaTime, *this);
	}
	// A tick may add or close windows. One closed during this pass is still ticked this time, and
	// one added waits for the next.
	const std::vector<std::shared_ptr<SWindow>> Current = Windows;
	for (const std::shared_ptr<SWindow>& Window : Current)
	{
		// Sizes are measured first, because TickTree arranges children from them.
		Window->SlatePrepass();
		TickTree({Window, Window->GetWindowGeometryInScreen()}, CurrentTime, DeltaTime);
		// A tick may change what a widget desires (a wrap box takes its allotted length), so measure again.
		Window->SlatePrepass();
	}
}

// Measures the window itself, so it needs no preceding Tick. Painting gets the time summed up by
// Tick and a delta of zero, so drawing repeatedly doesn't advance time. The window must not be
// null but needn't be in the list.
FSlateWindowElementList FSlateApplication::DrawWindow(const std::shared_ptr<SWindow>& Window) const
{
	FSlateWindowElementList Elements(Window->GetClientSizeInScreen());
	Window->SlatePrepass();
	const FPaintArgs Args(nullptr, {}, CurrentTime, 0.0f);
	Window->Paint(Args, Window->GetWindowGeometryInScreen(), Elements, 0, FWidgetStyle(), true);
	return Elements;
}
