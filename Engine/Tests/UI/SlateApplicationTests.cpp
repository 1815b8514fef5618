// The UI application: geometry, hit tests, focus, capture, the button, pre-processor order and painting.

#include "Slate/SlateApplication.h"
#include "SlateRenderer.h"
#include "UMG/Components.h"
#include "UMG/Texture2D.h"
#include "UMG/UserWidget.h"

#include <gtest/gtest.h>

namespace
{
	// Each test starts from a fresh application holding one 200 x 100 window, whose content is a
	// viewport, whose content in turn is a canvas. A test places widgets on the canvas, ticks, and
	// then reads geometries back, sends pointer or key events, or draws the window into an element
	// list. The application is a singleton, so focus, capture and registered processors would leak
	// from test to test if it were not shut down around each one.
	class SlateApplication : public testing::Test
	{
	protected:
		void SetUp() override
		{
			FSlateApplication::Shutdown();
			FSlateApplication::Create();
			Window = SNew<SWindow>(FVector2D(200, 100));
			Viewport = SNew<SViewport>();
			Window->SetContent(Viewport);
			Canvas = SNew<SConstraintCanvas>();
			Viewport->AddViewportWidgetContent(Canvas);
			FSlateApplication::Get().AddWindow(Window);
			// Registration makes this the viewport that takes focus when a press lands on nothing
			// focusable, and the one user widgets are added to.
			FSlateApplication::Get().RegisterGameViewport(Viewport);
		}
		// One test has already shut the application down by the time this runs, so Shutdown has to
		// accept a second call.
		void TearDown() override { FSlateApplication::Shutdown(); }

		// With the default point anchors the offsets read as left, top, width, height. The slot is
		// returned so that a test can change anchors or alignment before the next tick; the tests
		// finish with one slot before adding another.
		SConstraintCanvas::FSlot& Place(std::shared_ptr<SWidget> Widget, FMargin Offsets)
		{
			SConstraintCanvas::FSlot& Slot = Canvas->AddSlot(std::move(Widget));
			Slot.Offset = Offsets;
			return Slot;
		}
		static FPointerEvent At(FVector2D Where)
		{
			FPointerEvent Event;
			Event.ScreenSpacePosition = Where;
			return Event;
		}

		std::shared_ptr<SWindow> Window;
		std::shared_ptr<SViewport> Viewport;
		std::shared_ptr<SConstraintCanvas> Canvas;
	};

	TEST_F(SlateApplication, ChildGeometryAccumulatesScaleOffsetAndRenderTransform)
	{
		// The root is given in pixels and divides by its scale: 200 x 100 at scale 2 is 100 x 50
		// local units. MakeChild takes offset and size in those units, so (10, 5) and 20 x 10
		// become (20, 10) and 40 x 20 in absolute terms.
		const FGeometry Root = FGeometry::MakeRoot({200, 100}, 2.0f);
		EXPECT_EQ(Root.GetLocalSize(), FVector2D(100, 50));
		const FGeometry Child = Root.MakeChild({10, 5}, {20, 10});
		EXPECT_EQ(Child.GetAbsolutePosition(), FVector2D(20, 10));
		EXPECT_EQ(Child.GetAbsoluteSize(), FVector2D(40, 20));
		// A quarter turn around the child's centre: its corner (0, 0) lands at centre + (5, -10) rotated.
		const FGeometry Turned =
		    Root.MakeChild({10, 5}, {20, 10}, FSlateRenderTransform(FMatrix2x2::Rotation(90)), {0.5f, 0.5f});
		const FVector2D Corner = Turned.LocalToAbsolute({0, 0});
		EXPECT_NEAR(Corner.X, 2 * (20 + 5), 1e-4);
		EXPECT_NEAR(Corner.Y, 2 * (10 - 10), 1e-4);
		// The inverse has to undo the turn as well as scale and offset, taking (50, 0) back to (0,
		// 0).
		const FVector2D Back = Turned.AbsoluteToLocal(Corner);
		EXPECT_NEAR(Back.X, 0, 1e-4);
		EXPECT_NEAR(Back.Y, 0, 1e-4);
		EXPECT_TRUE(Turned.IsUnderLocation({2 * 20, 2 * 10}));
		// Outside the turned quad though inside the unturned rectangle.
		EXPECT_FALSE(Turned.IsUnderLocation({2 * 11, 2 * 6}));
	}

	TEST_F(SlateApplication, CanvasPlacesPointAndStretchedAnchors)
	{
		auto Point = SNew<SImage>();
		auto Stretched = SNew<SImage>();
		SConstraintCanvas::FSlot& PointSlot = Place(Point, FMargin(100, 50, 40, 20));
		// Alignment picks the point of the widget that sits on the position: 100 - 0.5 * 40 = 80
		// across and 50 - 1 * 20 = 30 down.
		PointSlot.Alignment = {0.5f, 1.0f};
		SConstraintCanvas::FSlot& StretchSlot = Place(Stretched, FMargin(10, 20, 30, 40));
		// Once the anchors span the parent, the last two offsets are margins from the right and
		// bottom edges, not a size: 200 - 10 - 30 = 160 wide and 100 - 20 - 40 = 40 high.
		StretchSlot.Anchors = FAnchors(0, 0, 1, 1);
		FSlateApplication::Get().Tick(0.0f);
		EXPECT_EQ(FSlateApplication::Get().FindWidgetGeometry(Point)->GetAbsolutePosition(), FVector2D(80, 30));
		const FGeometry StretchGeometry = *FSlateApplication::Get().FindWidgetGeometry(Stretched);
		EXPECT_EQ(StretchGeometry.GetAbsolutePosition(), FVector2D(10, 20));
		EXPECT_EQ(StretchGeometry.GetLocalSize(), FVector2D(160, 40));
	}

	TEST_F(SlateApplication, TheViewportLaysItsContentOutAtTheRulesScale)
	{
		auto Image = SNew<SImage>();
		Place(Image, FMargin(10, 10, 20, 20));
		FIntPoint Asked;
		Viewport->SetDPIScaleRule(
		    [&](FIntPoint Size)
		    {
			    // The rule is handed the size in unscaled pixels, so Asked must be the window's
			    // 200 x 100 whatever scale is returned.
			    Asked = Size;
			    return 2.0f;
		    });
		FSlateApplication::Get().Tick(0.0f);
		EXPECT_EQ(Asked, FIntPoint(200, 100));
		const FGeometry Geometry = *FSlateApplication::Get().FindWidgetGeometry(Image);
		EXPECT_EQ(Geometry.GetAbsolutePosition(), FVector2D(20, 20));
		EXPECT_EQ(Geometry.GetAbsoluteSize(), FVector2D(40, 40));
		EXPECT_FLOAT_EQ(Geometry.GetAccumulatedLayoutScale(), 2.0f);
		// The canvas still fills the window, but in local units: 200 / 2 by 100 / 2.
		EXPECT_EQ(FSlateApplication::Get().FindWidgetGeometry(Canvas)->GetLocalSize(), FVector2D(100, 50));
		// No usable scale: unscaled.
		Viewport->SetDPIScaleRule([](FIntPoint) { return 0.0f; });
		// Read without another Tick, so the lookup must already reflect the new rule.
		EXPECT_EQ(FSlateApplication::Get().FindWidgetGeometry(Image)->GetAbsoluteSize(), FVector2D(20, 20));
	}

	TEST_F(SlateApplication, APressFocusesTheButtonAndAReleaseOverItClicks)
	{
		auto Button = SNew<SButton>();
		int Clicks = 0;
		Button->SetOnClicked(
		    [&]
		    {
			    ++Clicks;
			    return FReply::Handled();
		    });
		// The button covers x 10 to 60 and y 10 to 40: (20, 20) and (25, 25) are on it, (150, 80)
		// is not.
		Place(Button, FMargin(10, 10, 50, 30));
		FSlateApplication& App = FSlateApplication::Get();
		App.Tick(0.0f);

		EXPECT_TRUE(App.ProcessMouseButtonDownEvent(At({20, 20})));
		EXPECT_EQ(App.GetUserFocusedWidget(0), Button);
		EXPECT_EQ(App.GetUserFocusCause(0), EFocusCause::Mouse);
		EXPECT_TRUE(App.HasMouseCapture(Button));
		// The release is at another point than the press, because a click asks only that both fall
		// on the button.
		EXPECT_TRUE(App.ProcessMouseButtonUpEvent(At({25, 25})));
		EXPECT_EQ(Clicks, 1);
		EXPECT_EQ(App.GetMouseCaptor(), nullptr);

		// Released elsewhere: the capture still brings the release to the button, which does not click.
		App.ProcessMouseButtonDownEvent(At({20, 20}));
		App.ProcessMouseButtonUpEvent(At({150, 80}));
		EXPECT_EQ(Clicks, 1);
		// The release ends the pressed state even when it does not click; without the capture the
		// button would never hear of it and would stay down.
		EXPECT_FALSE(Button->IsPressed());

		// A press on nothing focusable focuses the game viewport.
		App.ProcessMouseButtonDownEvent(At({150, 80}));
		EXPECT_EQ(App.GetUserFocusedWidget(0), Viewport);
		App.ProcessMouseButtonUpEvent(At({150, 80}));

		// A hidden or hit-test-invisible button takes no press.
		Button->SetVisibility(EVisibility::HitTestInvisible);
		App.ProcessMouseButtonDownEvent(At({20, 20}));
		// Focus was left on the viewport by the press before. Had the button taken this one, focus
		// would have moved back to it.
		EXPECT_EQ(App.GetUserFocusedWidget(0), Viewport);
	}

	TEST_F(SlateApplication, FocusIsOnlyForFocusableWidgetsAndDiesWithThem)
	{
		FSlateApplication& App = FSlateApplication::Get();
		auto Image = SNew<SImage>();
		EXPECT_FALSE(App.SetUserFocus(0, Image));
		{
			// The button is in no window and this block holds the only shared pointer to it. Focus
			// therefore must not own the widget, or it would still be found after the block.
			auto Button = SNew<SButton>();
			EXPECT_TRUE(App.SetUserFocus(0, Button));
			EXPECT_EQ(App.GetUserFocusedWidget(0), Button);
		}
		EXPECT_EQ(App.GetUserFocusedWidget(0), nullptr);
	}

	TEST_F(SlateApplication, PreProcessorsSeeInputFirstInTheirOrder)
	{
		// Writes its name for each key and a plain 't' for each tick, so the shared log shows who
		// saw a key and in what order, but only how many ticked. The log is held by reference and
		// must outlive every call made to the processor.
		struct FOrderProcessor : IInputProcessor
		{
			FOrderProcessor(std::string& InLog, char InName, bool bInConsume)
			    : Log(InLog)
			    , Name(InName)
			    , bConsume(bInConsume)
			{
			}
			void Tick(float, FSlateApplication&) override { Log += 't'; }
			bool HandleKeyDownEvent(FSlateApplication&, const FKeyEvent&) override
			{
				Log += Name;
				return bConsume;
			}
			std::string& Log;
			char Name;
			bool bConsume;
		};
		std::string Log;
		auto A = std::make_shared<FOrderProcessor>(Log, 'a', false);
		auto B = std::make_shared<FOrderProcessor>(Log, 'b', true);
		auto C = std::make_shared<FOrderProcessor>(Log, 'c', false);
		FSlateApplication& App = FSlateApplication::Get();
		EXPECT_TRUE(App.RegisterInputPreProcessor(A, -1));
		EXPECT_TRUE(App.RegisterInputPreProcessor(C, -1));
		// Index -1 appends and 1 inserts, giving the order a, b, c. The key passes a, is consumed
		// by b and never reaches c, hence "ab".
		EXPECT_TRUE(App.RegisterInputPreProcessor(B, 1));
		// A processor already in the list is refused whatever index is asked for, and so is null.
		EXPECT_FALSE(App.RegisterInputPreProcessor(B, -1));
		EXPECT_FALSE(App.RegisterInputPreProcessor(nullptr, -1));
		EXPECT_TRUE(App.ProcessKeyDownEvent(FKeyEvent()));
		EXPECT_EQ(Log, "ab");
		App.UnregisterInputPreProcessor(B);
		Log.clear();
		// With b gone nobody consumes the key, so both remaining processors see it and the call
		// reports it unhandled. The tick then adds one 't' for each.
		EXPECT_FALSE(App.ProcessKeyDownEvent(FKeyEvent()));
		App.Tick(0.0f);
		EXPECT_EQ(Log, "actt");
	}

	TEST_F(SlateApplication, AUserWidgetShowsInTheGameViewportThroughItsObjectWidget)
	{
		auto Tree = std::make_unique<UWidgetTree>();
		// Made without NewObject, so the test supplies the outer and the name itself.
		Tree->InitializeObject(nullptr, FName("Test"));
		UUserWidget* User = NewObject<UUserWidget>(Tree.get());
		UImage* Image = User->WidgetTree->ConstructWidget<UImage>();
		// The root must be set before AddToViewport, since it is what the object widget gets as
		// its child.
		User->WidgetTree->RootWidget = Image;
		ASSERT_TRUE(User->AddToViewport(3));
		EXPECT_FALSE(User->AddToViewport(3));
		const std::vector<std::shared_ptr<SWidget>> Shown = Viewport->GetChildWidgets();
		// The canvas from SetUp comes first and the object widget second; the refused second add
		// left no extra entry.
		ASSERT_EQ(Shown.size(), 2u);
		EXPECT_EQ(Shown[1]->GetType(), FName("SObjectWidget"));
		EXPECT_EQ(static_cast<SObjectWidget&>(*Shown[1]).GetWidgetObject(), User);
		EXPECT_EQ(Shown[1]->GetChildWidgets()[0], Image->GetCachedWidget());
		EXPECT_EQ(Shown[1]->GetMetaData<FReflectionMetaData>()->SourceObject.Get(), User);
		// Focusable only when the user widget says so.
		EXPECT_FALSE(FSlateApplication::Get().SetUserFocus(0, Shown[1]));
		// Set after the widget is already on screen, so the flag has to be read when focus is
		// asked for and not copied at construction.
		User->bIsFocusable = true;
		EXPECT_TRUE(FSlateApplication::Get().SetUserFocus(0, Shown[1]));
		User->RemoveFromParent();
		EXPECT_FALSE(User->IsInViewport());
		EXPECT_EQ(Viewport->GetChildWidgets().size(), 1u);
		FSlateApplication::Shutdown();
		// With no application left there is no viewport to join, and the call reports failure.
		EXPECT_FALSE(User->AddToViewport());
	}

	TEST_F(SlateApplication, ClosingAWindowRaisesItsEventOnce)
	{
		FSlateApplication& App = FSlateApplication::Get();
		int Closed = 0;
		// A call with the wrong window would add 100, so a total of 1 checks both the count and
		// the argument.
		Window->OnWindowClosed.AddLambda([&](const std::shared_ptr<SWindow>& W) { Closed += W == Window ? 1 : 100; });
		EXPECT_EQ(Window->GetWindowMode(), EWindowMode::Fullscreen);
		App.RequestDestroyWindow(Window);
		// The second request meets a window already closed and must not raise the event again.
		App.RequestDestroyWindow(Window);
		EXPECT_EQ(Closed, 1);
		EXPECT_TRUE(Window->IsClosed());
		EXPECT_TRUE(App.GetWindows().empty());
	}

	// Boxes added one after another with an equal brush keep one copy of it; any difference starts another.
	TEST(SlateElementList, ConsecutiveEqualBrushesAreKeptOnce)
	{
		UObject* Texture = NewObject<UTexture2D>();
		FSlateBrush Plain;
		FSlateBrush Textured;
		Textured.SetResourceObject(Texture);
		FSlateBrush Tinted = Textured;
		Tinted.TintColor = FLinearColor(1, 0, 0, 1);
		FSlateBrush Hidden;
		Hidden.DrawAs = ESlateBrushDrawType::NoDrawType;
		FSlateWindowElementList Elements;
		// Only the last kept brush is compared. Textured, Textured, Tinted, Textured, Plain give
		// 0, 0, 1, 2, 3: the later Textured is stored again. Hidden makes no box and stores no
		// brush, so the next Plain still matches the last one and gets 3.
		for (const FSlateBrush* Brush : {&Textured, &Textured, &Tinted, &Textured, &Plain, &Hidden, &Plain})
		{
			FSlateDrawElement::MakeBox(Elements, 0, FPaintGeometry(), Brush);
		}
		// A null brush adds no box either, which leaves six boxes from eight calls.
		FSlateDrawElement::MakeBox(Elements, 0, FPaintGeometry(), nullptr);
		const std::vector<FSlateDrawElement>& Boxes = Elements.GetElements();
		ASSERT_EQ(Boxes.size(), 6u);
		const int32 Expected[] = {0, 0, 1, 2, 3, 3};
		const FSlateBrush* Drawn[] = {&Textured, &Textured, &Tinted, &Textured, &Plain, &Plain};
		for (size_t Index = 0; Index < Boxes.size(); ++Index)
		{
			EXPECT_EQ(Boxes[Index].BrushIndex, Expected[Index]) << Index;
			EXPECT_TRUE(Elements.GetBrush(Boxes[Index]) == *Drawn[Index]) << Index;
		}
		// The next frame starts afresh.
		Elements.Reset();
		FSlateDrawElement::MakeBox(Elements, 0, FPaintGeometry(), &Tinted);
		ASSERT_EQ(Elements.GetElements().size(), 1u);
		// Index 0 shows that Reset empties the brushes along with the boxes.
		EXPECT_EQ(Elements.GetElements()[0].BrushIndex, 0);
		EXPECT_TRUE(Elements.GetBrush(Elements.GetElements()[0]) == Tinted);
	}

	TEST_F(SlateApplication, PaintRecordsBoxesInOrderWithOpacityAndDrawsThem)
	{
		auto Back = SNew<SImage>();
		FSlateBrush Brush;
		Brush.TintColor = FLinearColor(0, 0, 1, 1);
		Back->SetImage(Brush);
		Back->SetRenderOpacity(0.5f);
		Place(Back, FMargin(0, 0, 100, 100));
		Window->SetBackgroundColor(FLinearColor(1, 1, 1, 1));
		FSlateApplication::Get().Tick(0.0f);
		const FSlateWindowElementList Elements = FSlateApplication::Get().DrawWindow(Window);
		ASSERT_EQ(Elements.GetElements().size(), 2u);
		// The window background is recorded first and must lie on a lower layer than the image.
		EXPECT_LT(Elements.GetElements()[0].Layer, Elements.GetElements()[1].Layer);
		// The opacity multiplies into the tint's alpha: 1 * 0.5 is 127.5 of 255, rounded up to 80
		// in hex.
		EXPECT_EQ(Elements.GetElements()[1].Tint.ToHex(), FString("#0000FF80"));
		FRenderedImage Image;
		FString Error;
		ASSERT_TRUE(RenderElements(Elements, {200, 100}, Image, Error)) << *Error;
		// Half-transparent blue over white, straight alpha: (127.5, 127.5, 255), to within a rounding step.
		const uint8* Blended = Image.Pixel(50, 50);
		EXPECT_NEAR(Blended[0], 127.5, 1.0);
		EXPECT_NEAR(Blended[1], 127.5, 1.0);
		EXPECT_EQ(Blended[2], 255);
		EXPECT_EQ(Blended[3], 255);
		// The image ends at x = 100, so only the background shows here.
		EXPECT_EQ(Image.PixelHex(150, 50), FString("#FFFFFFFF"));
		// An image with a side of zero is refused.
		EXPECT_FALSE(RenderElements(Elements, {0, 100}, Image, Error));
	}
} // namespace
