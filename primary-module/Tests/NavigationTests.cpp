// Navigation and focus, driven through the UI application: event sequences in, what reached the widgets and where
// focus ended out.

#include "NavigationFunctionsLibrary.h"

#include "UMG/Components.h"

#include <gtest/gtest.h>

namespace
{
	// A focusable widget that takes keys: a text box as far as focus is concerned.
	class STestTextBox : public SLeafWidget
	{
	public:
		STestTextBox()
		    : SLeafWidget(FName("STestTextBox"))
		{
		}
		bool SupportsKeyboardFocus() const override { return true; }

	protected:
		FVector2D ComputeDesiredSize(float) const override { return {20, 20}; }
	};

	// Wraps a ready Slate widget as a UMG widget, so a user widget can hold it.
	class UTestSlateHolder : public UWidget
	{
	public:
		// Must be set before the widget is first taken, because RebuildWidget hands over whatever
		// is here. The fixture keeps its own pointer to the same Slate widget, which lets tests
		// compare it with the focus.
		std::shared_ptr<SWidget> Held;

	protected:
		std::shared_ptr<SWidget> RebuildWidget() override { return Held; }
	};

	// Records every event that gets past the processors ahead of it.
	class FRecorder : public IInputProcessor
	{
	public:
		// Entries are a kind letter and a code, separated by spaces: key 65 pressed and released
		// reads "K65 k65". Capitals are presses, small letters releases, K for keys and P for
		// pointers.
		std::string Seen;
		void Tick(float, FSlateApplication&) override {}
		bool HandleKeyDownEvent(FSlateApplication&, const FKeyEvent& E) override { return Note("K", E.KeyCode); }
		bool HandleKeyUpEvent(FSlateApplication&, const FKeyEvent& E) override { return Note("k", E.KeyCode); }
		bool HandleMouseButtonDownEvent(FSlateApplication&, const FPointerEvent& E) override
		{
			return Note("P", E.PointerIndex);
		}
		bool HandleMouseButtonUpEvent(FSlateApplication&, const FPointerEvent& E) override
		{
			return Note("p", E.PointerIndex);
		}

	private:
		// Returns false so that the event counts as unhandled and travels on; recording must not
		// change what the application does with it.
		bool Note(const char* Kind, uint32 Code)
		{
			Seen += (Seen.empty() ? "" : " ") + std::string(Kind) + std::to_string(Code);
			return false;
		}
	};

	// A 200 x 100 window whose game viewport holds a canvas with user widget A (a text box) at (0, 0) and user
	// widget B (a button) at (100, 0), each 50 x 50; the rest is empty space.
	class Navigation : public testing::Test
	{
	protected:
		// Builds everything anew for each test. The user widgets must have their content before
		// TakeWidget builds their Slate side, and the canvas must be in the viewport before the
		// closing tick.
		void SetUp() override
		{
			FSlateApplication::Shutdown();
			FSlateApplication::Create();
			FSlateApplication& App = FSlateApplication::Get();
			Window = SNew<SWindow>(FVector2D(200, 100));
			Viewport = SNew<SViewport>();
			Window->SetContent(Viewport);
			App.AddWindow(Window);
			App.RegisterGameViewport(Viewport);
			Tree = std::make_unique<UWidgetTree>();
			// The tree comes from make_unique instead of NewObject, so it is initialized by hand
			// before it serves as the outer of the user widgets.
			Tree->InitializeObject(nullptr, FName("Test"));

			TextBox = SNew<STestTextBox>();
			Button = SNew<SButton>();
			UserA = MakeUserWidget(TextBox, "UserA");
			UserB = MakeUserWidget(Button, "UserB");
			auto Canvas = SNew<SConstraintCanvas>();
			PlaceOn(*Canvas, UserA->TakeWidget(), 0);
			PlaceOn(*Canvas, UserB->TakeWidget(), 100);
			Viewport->AddViewportWidgetContent(Canvas);
			// Runs one frame so that the widgets are laid out before a test taps at a screen
			// position.
			App.Tick(0.0f);
		}
		// The processors are reached through static functions of the library, not through the
		// fixture, so one left enabled by a test could carry over into the next. They are disabled
		// while the application they are registered with still exists.
		void TearDown() override
		{
			UNavigationFunctionsLibrary::DisableFocusLossPrevention();
			UNavigationFunctionsLibrary::DisableInputExcessPrevention();
			FSlateApplication::Shutdown();
		}

		UUserWidget* MakeUserWidget(std::shared_ptr<SWidget> Content, const char* Name)
		{
			UUserWidget* User = NewObject<UUserWidget>(Tree.get(), FName(Name));
			// The focus tests put focus on the user widget itself, not just on its content, so it
			// has to be focusable.
			User->bIsFocusable = true;
			auto* Holder = NewObject<UTestSlateHolder>(User->WidgetTree);
			Holder->Held = std::move(Content);
			User->WidgetTree->RootWidget = Holder;
			return User;
		}
		static void PlaceOn(SConstraintCanvas& Canvas, std::shared_ptr<SWidget> Widget, float X)
		{
			SConstraintCanvas::FSlot& Slot = Canvas.AddSlot(std::move(Widget));
			// For a canvas slot anchored to a point the margin means left, top, width and height.
			// With X = 100 the widget covers 100 to 150 across and 0 to 50 down: (125, 25) is its
			// middle, and (175, 75) lies outside both widgets.
			Slot.Offset = FMargin(X, 0, 50, 50);
		}
		// Relies on SetUp having called TakeWidget, which creates the Slate widget that is cached
		// here.
		std::shared_ptr<SWidget> ObjectWidget(UUserWidget* User) const { return User->GetCachedWidget(); }

		// Press and release follow at the same point with no tick between them, so both fall
		// within one frame.
		void Tap(FVector2D Where, uint32 Pointer = 0)
		{
			FPointerEvent Event;
			Event.PointerIndex = Pointer;
			Event.ScreenSpacePosition = Where;
			Event.bIsTouch = true;
			FSlateApplication::Get().ProcessMouseButtonDownEvent(Event);
			FSlateApplication::Get().ProcessMouseButtonUpEvent(Event);
		}

		std::shared_ptr<SWindow> Window;
		std::shared_ptr<SViewport> Viewport;
		std::unique_ptr<UWidgetTree> Tree;
		std::shared_ptr<STestTextBox> TextBox;
		std::shared_ptr<SButton> Button;
		UUserWidget* UserA = nullptr;
		UUserWidget* UserB = nullptr;
	};

	struct FInputStep
	{
		char Kind; // K key down, k key up, P pointer down, p pointer up, T tick
		// A key code for K and k, a pointer index for P and p; ticks ignore it.
		uint32 Code;
	};

	struct FSequenceCase
	{
		const char* Name;
		std::vector<FInputStep> Steps;
		// What got past the input-excess processor, in order.
		const char* Passed;
	};

	TEST_F(Navigation, InputExcessPreventionSwallowsASecondPressWithinAFrame)
	{
		// The release between two presses does not free a key or pointer; only a tick does. In the
		// first row the second K65 is therefore missing from the result, while the third row shows
		// that key 66 is judged separately from key 65.
		const FSequenceCase Cases[] = {
		    {"press, release, press of one key", {{'K', 65}, {'k', 65}, {'K', 65}}, "K65 k65"},
		    {"a tick lets the key through again", {{'K', 65}, {'k', 65}, {'T', 0}, {'K', 65}}, "K65 k65 K65"},
		    {"another key passes", {{'K', 65}, {'k', 65}, {'K', 66}}, "K65 k65 K66"},
		    {"releases always pass", {{'K', 65}, {'k', 65}, {'k', 65}}, "K65 k65 k65"},
		    {"pointers 0 and 1 within one frame", {{'P', 0}, {'p', 0}, {'P', 1}}, "P0 p0 P1"},
		    {"pointer 0 twice within one frame", {{'P', 0}, {'p', 0}, {'P', 0}}, "P0 p0"},
		    {"pointer 0 again after a tick", {{'P', 0}, {'p', 0}, {'T', 0}, {'P', 0}}, "P0 p0 P0"},
		};
		for (const FSequenceCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			// Enabled afresh for each row. The first row ends with key 65 pressed and no tick
			// after it, so a processor kept across rows would swallow the opening press of the
			// second.
			UNavigationFunctionsLibrary::EnableInputExcessPrevention();
			auto Recorder = std::make_shared<FRecorder>();
			FSlateApplication& App = FSlateApplication::Get();
			// Index -1 appends the recorder behind the prevention processor, so it sees just the
			// events that one let through. Registered ahead of it, it would record the swallowed
			// presses too.
			ASSERT_TRUE(App.RegisterInputPreProcessor(Recorder, -1));
			for (const FInputStep& Step : Case.Steps)
			{
				FKeyEvent Key;
				Key.KeyCode = Step.Code;
				FPointerEvent Pointer;
				Pointer.PointerIndex = Step.Code;
				// Empty space, so the pointer steps press neither the text box nor the button.
				Pointer.ScreenSpacePosition = {175, 75};
				switch (Step.Kind)
				{
				case 'K': App.ProcessKeyDownEvent(Key); break;
				case 'k': App.ProcessKeyUpEvent(Key); break;
				case 'P': App.ProcessMouseButtonDownEvent(Pointer); break;
				case 'p': App.ProcessMouseButtonUpEvent(Pointer); break;
				default: App.Tick(1.0f / 30.0f); break;
				}
			}
			EXPECT_EQ(Recorder->Seen, Case.Passed);
			// Removed before the next row adds its own recorder, which leaves one listening at a
			// time.
			App.UnregisterInputPreProcessor(Recorder);
			UNavigationFunctionsLibrary::DisableInputExcessPrevention();
		}
	}

	TEST_F(Navigation, EnablingTwiceAndDisablingOnceLeavesNothingInstalled)
	{
		FSlateApplication& App = FSlateApplication::Get();
		UNavigationFunctionsLibrary::EnableFocusLossPrevention();
		UNavigationFunctionsLibrary::EnableFocusLossPrevention();
		UNavigationFunctionsLibrary::EnableInputExcessPrevention();
		UNavigationFunctionsLibrary::EnableInputExcessPrevention();
		// Two kinds enabled twice give two processors, not four: a repeated call adds nothing,
		// which is why a single disable is enough below.
		ASSERT_EQ(App.GetInputPreProcessors().size(), 2u);
		EXPECT_STREQ(App.GetInputPreProcessors()[0]->GetDebugName(), "");
		UNavigationFunctionsLibrary::DisableFocusLossPrevention();
		UNavigationFunctionsLibrary::DisableInputExcessPrevention();
		EXPECT_TRUE(App.GetInputPreProcessors().empty());
		EXPECT_EQ(UNavigationFunctionsLibrary::GetFocusLossPreventionProcessor(), nullptr);
		EXPECT_EQ(UNavigationFunctionsLibrary::GetInputExcessPreventionProcessor(), nullptr);
		// With no application nothing can be installed, and a later call still can once there is one.
		FSlateApplication::Shutdown();
		UNavigationFunctionsLibrary::EnableFocusLossPrevention();
		EXPECT_EQ(UNavigationFunctionsLibrary::GetFocusLossPreventionProcessor(), nullptr);
		// This new application has none of the fixture's window or widgets; the rest of the test
		// needs just its processor list. The processor enabled next is left for TearDown to
		// remove.
		FSlateApplication::Create();
		UNavigationFunctionsLibrary::EnableFocusLossPrevention();
		EXPECT_NE(UNavigationFunctionsLibrary::GetFocusLossPreventionProcessor(), nullptr);
		EXPECT_EQ(FSlateApplication::Get().GetInputPreProcessors().size(), 1u);
	}

	TEST_F(Navigation, FocusLossPreventionGivesFocusBackAfterATapOnEmptySpace)
	{
		struct FCase
		{
			const char* Name;
			bool bPrevention;
			// Focused before the tap: 'A' user widget A, 'T' its text box.
			char FocusedBefore;
			FVector2D Tap;
			// Focused after: 'A' user widget A, 'B' the button, 'V' the game viewport.
			char Expected;
		};
		// The first and third rows differ in the prevention alone, so together they show that it
		// is what returns the focus. The second shows that it does not pull focus back when the
		// tap gave it to another widget. In the last, focus sat on the text box inside A, and
		// neither the box nor A gets it back.
		const FCase Cases[] = {
		    {"a tap on empty space keeps the user widget", true, 'A', {175, 75}, 'A'},
		    {"a tap on another user widget's button moves to it", true, 'A', {125, 25}, 'B'},
		    {"without prevention the viewport takes focus", false, 'A', {175, 75}, 'V'},
		    {"only a focused user widget is remembered", true, 'T', {175, 75}, 'V'},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			FSlateApplication& App = FSlateApplication::Get();
			if (Case.bPrevention)
			{
				UNavigationFunctionsLibrary::EnableFocusLossPrevention();
			}
			// Each row sets its own starting focus, since the previous row's tap leaves focus
			// wherever it ended.
			ASSERT_TRUE(App.SetUserFocus(0, Case.FocusedBefore == 'A' ? ObjectWidget(UserA) : TextBox));
			Tap(Case.Tap);
			const std::shared_ptr<SWidget> Expected = Case.Expected == 'A'   ? ObjectWidget(UserA)
			                                          : Case.Expected == 'B' ? std::shared_ptr<SWidget>(Button)
			                                                                 : std::shared_ptr<SWidget>(Viewport);
			EXPECT_EQ(App.GetUserFocusedWidget(0), Expected);
			// There is no processor in the row without prevention. Where there is one, it must
			// have dropped its remembered widget by the end of the tap; a widget still held could
			// be given focus by a later, unrelated tap.
			if (auto Processor = UNavigationFunctionsLibrary::GetFocusLossPreventionProcessor())
			{
				EXPECT_EQ(Processor->GetRememberedWidget(), nullptr);
			}
			// Also runs in the row that never enabled it, so disabling has to tolerate having
			// nothing to remove.
			UNavigationFunctionsLibrary::DisableFocusLossPrevention();
		}
	}

	TEST_F(Navigation, FocusedUserWidgetIsTheOneAroundTheFocus)
	{
		FSlateApplication& App = FSlateApplication::Get();
		EXPECT_EQ(UNavigationFunctionsLibrary::GetFocusedUserWidget(), nullptr);
		App.SetUserFocus(0, TextBox);
		// Focus is on the inner text box, yet the answer is the user widget that holds it: the
		// lookup goes outwards from the focused widget.
		EXPECT_EQ(UNavigationFunctionsLibrary::GetFocusedUserWidget(), UserA);
		App.SetUserFocus(0, Button);
		EXPECT_EQ(UNavigationFunctionsLibrary::GetFocusedUserWidget(), UserB);
		App.SetUserFocus(0, Viewport);
		// The viewport contains both user widgets but lies inside neither, so going outwards from
		// it finds none. The cleared focus below gives the same null by having no starting point.
		EXPECT_EQ(UNavigationFunctionsLibrary::GetFocusedUserWidget(), nullptr);
		App.ClearUserFocus(0);
		EXPECT_EQ(UNavigationFunctionsLibrary::GetFocusedUserWidget(), nullptr);
		EXPECT_EQ(UNavigationFunctionsLibrary::GetFocusCause(FFocusEvent(EFocusCause::Navigation)),
		          EFocusCause::Navigation);
	}

	TEST_F(Navigation, WidgetNavigationSwitchesTheApplicationsConfiguration)
	{
		// Fetched before the switch so that the flags are read through the old pointer. Had the
		// call installed a new configuration instead of changing this one, code holding the old
		// object would miss the change.
		const std::shared_ptr<FNavigationConfig> Config = FSlateApplication::Get().GetNavigationConfig();
		UNavigationFunctionsLibrary::SetWidgetNavigation(false, true, false);
		EXPECT_FALSE(Config->bAnalogNavigation);
		EXPECT_TRUE(Config->bKeyNavigation);
		EXPECT_FALSE(Config->bTabNavigation);
		// In place: the same configuration object.
		EXPECT_EQ(FSlateApplication::Get().GetNavigationConfig(), Config);
	}
} // namespace
