// The UMG wrap box and its slots: what reaches the Slate panel, when, and the older properties moved over at load.

#include "Components/AdvancedWrapBox.h"
#include "UMG/Components.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
	// A widget tree with one wrap box in it, fresh for each test. Members are initialised in
	// declaration order and Box is constructed through Tree, so Tree must stay the first of the
	// two.
	struct FWrapBoxTree
	{
		std::unique_ptr<UWidgetTree> Tree = []
		{
			auto Owner = std::make_unique<UWidgetTree>();
			Owner->InitializeObject(nullptr, FName("Test"));
			return Owner;
		}();
		UAdvancedWrapBox* Box = Tree->ConstructWidget<UAdvancedWrapBox>();

		// The brush size serves as the image's desired size, which gives the tests exact child
		// sizes. Before TakeWidget the child just waits in the box; once the panel exists, adding
		// it also appends a Slate slot.
		UImage* AddImage(float W, float H)
		{
			UImage* Image = Tree->ConstructWidget<UImage>();
			Image->Brush.ImageSize = {W, H};
			Box->AddChild(Image);
			return Image;
		}
		// The cast holds because the box creates its slots as UAdvancedWrapBoxSlot. Index is not
		// checked, so it must be below the number of children.
		UAdvancedWrapBoxSlot* SlotAt(int32 Index) const
		{
			return static_cast<UAdvancedWrapBoxSlot*>(Box->GetSlots()[static_cast<size_t>(Index)]);
		}
		// Measures, ticks and arranges the panel in Width x Height; the cells in slot order.
		std::vector<FArrangedWidget> Arrange(float Width, float Height) const
		{
			const std::shared_ptr<SWidget> Panel = Box->TakeWidget();
			const FGeometry Geometry = FGeometry::MakeRoot({Width, Height});
			// Children need a measured size before they can be arranged. The tick may then replace
			// the panel's line length with the space in Geometry, so a second prepass measures
			// again with the new length.
			Panel->SlatePrepass();
			Panel->Tick(Geometry, 0.0, 0.0f);
			Panel->SlatePrepass();
			FArrangedChildren Arranged;
			Panel->ArrangeChildren(Geometry, Arranged);
			return Arranged.GetArray();
		}
	};

	// Lines of 100 hold two images (40 + 10 + 40 = 90) and the third wraps to y 25. Lines of 200
	// hold all three, with the third at 40 + 10 + 40 + 10 = 100, even though the panel is still
	// given only 100.
	TEST(AdvancedWrapBoxWidget, ByDefaultLinesAreAsLongAsTheAllottedSpace)
	{
		FWrapBoxTree T;
		T.Box->InnerSlotPadding = {10, 5};
		for (int Index = 0; Index < 3; ++Index)
		{
			T.AddImage(40, 20);
		}
		EXPECT_FALSE(T.Box->bExplicitWrapSize);
		EXPECT_FLOAT_EQ(T.Box->WrapSize, 500.0f);
		EXPECT_EQ(T.Box->Visibility, EVisibility::SelfHitTestInvisible);
		EXPECT_FALSE(T.Box->bIsVariable);
		const std::vector<FArrangedWidget> Cells = T.Arrange(100, 100);
		ASSERT_EQ(Cells.size(), 3u);
		EXPECT_EQ(Cells[1].Geometry.GetAbsolutePosition(), FVector2D(50, 0));
		// With lines of 500 the third would still be on the first row.
		EXPECT_EQ(Cells[2].Geometry.GetAbsolutePosition(), FVector2D(0, 25));
		// The allotted width has become the Slate panel's own wrap size, in place of the 500 in
		// the box's property.
		EXPECT_FLOAT_EQ(T.Box->GetSlatePanel()->GetWrapSize(), 100.0f);

		T.Box->bExplicitWrapSize = true;
		T.Box->WrapSize = 200;
		// The two fields were written directly while the panel was already built, so nothing
		// reaches it until the properties are synchronised.
		T.Box->SynchronizeProperties();
		EXPECT_EQ(T.Arrange(100, 100)[2].Geometry.GetAbsolutePosition(), FVector2D(100, 0));
	}

	TEST(AdvancedWrapBoxWidget, ChildrenAreAlignedInsideTheirCells)
	{
		FWrapBoxTree T;
		T.Box->bExplicitWrapSize = true;
		T.Box->WrapSize = 100;
		T.AddImage(40, 40);
		T.AddImage(20, 10);
		// Plain field writes are enough here, because the panel does not exist yet and Arrange
		// builds the Slate slots from these values.
		T.SlotAt(1)->Padding = FMargin(2, 3, 4, 5);
		T.SlotAt(1)->HorizontalAlignment = HAlign_Right;
		T.SlotAt(1)->VerticalAlignment = VAlign_Center;
		const std::vector<FArrangedWidget> Cells = T.Arrange(100, 100);
		ASSERT_EQ(Cells.size(), 2u);
		// Cell at x 40, 26 wide (20 + padding) and 40 high (the row): right puts the child at 26 - 20 - 4,
		// centre at 3 + (40 - 10) / 2 - 5.
		EXPECT_EQ(Cells[1].Geometry.GetAbsolutePosition(), FVector2D(42, 13));
		// Neither alignment of this slot is fill, so the image keeps its own 20 x 10 inside the
		// larger cell. The first image has the default fill alignments and takes its whole cell.
		EXPECT_EQ(Cells[1].Geometry.GetLocalSize(), FVector2D(20, 10));
		EXPECT_EQ(Cells[0].Geometry.GetLocalSize(), FVector2D(40, 40));
	}

	TEST(AdvancedWrapBoxWidget, RightToLeftColumnsStayInsideThePanel)
	{
		// The flow direction is global and would leak into later tests. The destructor puts it
		// back on every way out, including the early return of a failed ASSERT. It restores left
		// to right, not whatever value was there before.
		struct FRestoreFlow
		{
			~FRestoreFlow() { GSlateFlowDirection = EFlowDirection::LeftToRight; }
		} Restore;
		GSlateFlowDirection = EFlowDirection::RightToLeft;
		FWrapBoxTree T;
		T.Box->bExplicitWrapSize = true;
		T.Box->WrapSize = 50;
		T.Box->Orientation = Orient_Vertical;
		T.Box->InnerSlotPadding = {10, 5};
		for (int Index = 0; Index < 3; ++Index)
		{
			T.AddImage(40, 20);
		}
		const std::vector<FArrangedWidget> Cells = T.Arrange(160, 60);
		ASSERT_EQ(Cells.size(), 3u);
		// Mirrored across the 160 the panel is given: the first column at the right edge, the second left of it.
		EXPECT_EQ(Cells[0].Geometry.GetAbsolutePosition(), FVector2D(120, 0));
		EXPECT_EQ(Cells[1].Geometry.GetAbsolutePosition(), FVector2D(120, 25));
		EXPECT_EQ(Cells[2].Geometry.GetAbsolutePosition(), FVector2D(70, 0));
		// What the panel desires is as for left to right.
		EXPECT_EQ(T.Box->GetSlatePanel()->GetDesiredSize(), FVector2D(90, 45));
	}

	// Set acts on the UMG slot and Applied looks at the Slate slot, so a case passes only if the
	// value crosses from one to the other.
	struct FSlotSetterCase
	{
		const char* Name;
		std::function<void(UAdvancedWrapBoxSlot&)> Set;
		std::function<bool(const SAdvancedWrapBox::FSlot&)> Applied;
	};

	// A new case must set something other than the Slate slot's default, because the test first
	// checks that Applied is false on a live slot. Fill alignment, for example, would already hold
	// before the setter runs.
	const FSlotSetterCase SlotSetters[] = {
	    {"padding", [](UAdvancedWrapBoxSlot& S) { S.SetPadding(FMargin(1, 2, 3, 4)); },
	     [](const SAdvancedWrapBox::FSlot& S) { return S.SlotPadding.Get() == FMargin(1, 2, 3, 4); }},
	    {"fill empty space", [](UAdvancedWrapBoxSlot& S) { S.SetFillEmptySpace(true); },
	     [](const SAdvancedWrapBox::FSlot& S) { return S.bSlotFillEmptySpace; }},
	    {"flow modifier", [](UAdvancedWrapBoxSlot& S) { S.SetFlowModifier(EWrapBoxFlowModifier::FlowModifier_LastInLine); },
	     [](const SAdvancedWrapBox::FSlot& S) { return S.FlowModifier == EWrapBoxFlowModifier::FlowModifier_LastInLine; }},
	    {"fill threshold set", [](UAdvancedWrapBoxSlot& S) { S.SetFillSpanWhenLessThan(250); },
	     [](const SAdvancedWrapBox::FSlot& S) { return S.FillSpanWhenLessThan == std::optional<float>(250.0f); }},
	    {"fill threshold 0 clears", [](UAdvancedWrapBoxSlot& S) { S.SetFillSpanWhenLessThan(250); S.SetFillSpanWhenLessThan(0); },
	     [](const SAdvancedWrapBox::FSlot& S) { return !S.FillSpanWhenLessThan.has_value(); }},
	    {"horizontal alignment", [](UAdvancedWrapBoxSlot& S) { S.SetHorizontalAlignment(HAlign_Center); },
	     [](const SAdvancedWrapBox::FSlot& S) { return S.HAlignment == HAlign_Center; }},
	    {"vertical alignment", [](UAdvancedWrapBoxSlot& S) { S.SetVerticalAlignment(VAlign_Bottom); },
	     [](const SAdvancedWrapBox::FSlot& S) { return S.VAlignment == VAlign_Bottom; }},
	};

	// Each case runs on two fresh trees: one where the setter comes before the panel is built, one
	// where it comes after.
	TEST(AdvancedWrapBoxWidget, SlotSettersReachTheSlateSlotAtOnceOrAtTheNextRebuild)
	{
		for (const FSlotSetterCase& Case : SlotSetters)
		{
			SCOPED_TRACE(Case.Name);
			{
				// Before the panel exists the value is only stored; the rebuild applies it.
				FWrapBoxTree T;
				T.AddImage(10, 10);
				Case.Set(*T.SlotAt(0));
				EXPECT_EQ(T.SlotAt(0)->GetSlateSlot(), nullptr);
				T.Box->TakeWidget();
				ASSERT_NE(T.SlotAt(0)->GetSlateSlot(), nullptr);
				EXPECT_TRUE(Case.Applied(*T.SlotAt(0)->GetSlateSlot()));
			}
			{
				FWrapBoxTree T;
				T.AddImage(10, 10);
				T.Box->TakeWidget();
				// A threshold already there, so that clearing it shows.
				T.SlotAt(0)->GetSlateSlot()->FillSpanWhenLessThan = 99.0f;
				// Shows that the later check can fail. The 99 put in above differs both from the
				// 250 one case sets and from the empty threshold another expects.
				EXPECT_FALSE(Case.Applied(*T.SlotAt(0)->GetSlateSlot()));
				Case.Set(*T.SlotAt(0));
				EXPECT_TRUE(Case.Applied(*T.SlotAt(0)->GetSlateSlot()));
			}
		}
	}

	TEST(AdvancedWrapBoxWidget, PanelSettersReachTheSlatePanelOnceItExists)
	{
		FWrapBoxTree T;
		T.Box->SetAlignment(EWrapBoxAlignment::Align_Center);
		T.Box->SetInnerSlotPadding({3, 4});
		T.Box->TakeWidget();
		EXPECT_EQ(T.Box->GetSlatePanel()->GetAlignment(), EWrapBoxAlignment::Align_Center);
		EXPECT_EQ(T.Box->GetSlatePanel()->GetInnerSlotPadding(), FVector2D(3, 4));
		T.Box->SetAlignment(EWrapBoxAlignment::Align_RightOrBottom);
		T.Box->SetInnerSlotPadding({7, 8});
		EXPECT_EQ(T.Box->GetSlatePanel()->GetAlignment(), EWrapBoxAlignment::Align_RightOrBottom);
		EXPECT_EQ(T.Box->GetSlatePanel()->GetInnerSlotPadding(), FVector2D(7, 8));
		// Synchronisation sets the line length as a plain value.
		T.Box->GetSlatePanel()->SetWrapSize(TAttribute<float>::Create([] { return 42.0f; }));
		// 500 is the box's untouched WrapSize. Had the binding survived, the panel would go on
		// answering 42. No tick runs here, so the allotted space does not replace the value.
		T.Box->SynchronizeProperties();
		EXPECT_FALSE(T.Box->GetSlatePanel()->IsWrapSizeBound());
		EXPECT_FLOAT_EQ(T.Box->GetSlatePanel()->GetWrapSize(), 500.0f);
	}

	TEST(AdvancedWrapBoxWidget, SlotsAddedLaterGoLastAndRemovedSlotsLeaveThePanel)
	{
		FWrapBoxTree T;
		UImage* First = T.AddImage(10, 10);
		UImage* Second = T.AddImage(20, 10);
		const std::shared_ptr<SAdvancedWrapBox> Panel =
		    std::static_pointer_cast<SAdvancedWrapBox>(T.Box->TakeWidget());
		// Added while the panel is live, so its Slate slot must appear at once, after the existing
		// two, without another TakeWidget.
		UImage* Third = T.AddImage(30, 10);
		ASSERT_EQ(Panel->NumSlots(), 3);
		EXPECT_EQ(Panel->GetSlot(2).GetWidget(), Third->GetCachedWidget());

		EXPECT_TRUE(T.Box->RemoveChild(Second));
		ASSERT_EQ(Panel->NumSlots(), 2);
		EXPECT_EQ(Panel->GetSlot(0).GetWidget(), First->GetCachedWidget());
		EXPECT_EQ(Panel->GetSlot(1).GetWidget(), Third->GetCachedWidget());
		EXPECT_EQ(T.Box->GetChildrenCount(), 2);

		// A content without a live Slate widget matches no Slate slot.
		First->ReleaseSlateResources(true);
		// Slate slots are found by the widget they hold, and First no longer has one to look for.
		// The removal still succeeds on the UMG side, which drops to one child while the panel
		// stays at two slots.
		EXPECT_TRUE(T.Box->RemoveChild(First));
		EXPECT_EQ(Panel->NumSlots(), 2);
		EXPECT_EQ(T.Box->GetChildrenCount(), 1);

		// A null content is refused and yields no slot, whereas First, removed just above, can be
		// added again.
		EXPECT_EQ(T.Box->AddChildToAdvancedWrapBox(nullptr), nullptr);
		EXPECT_NE(T.Box->AddChildToAdvancedWrapBox(First), nullptr);
	}

	TEST(AdvancedWrapBoxWidget, ReleasingDropsThePanelAndTheSlotsForgetTheirSlateSlots)
	{
		FWrapBoxTree T;
		T.AddImage(10, 10);
		T.Box->TakeWidget();
		T.Box->ReleaseSlateResources(true);
		EXPECT_EQ(T.Box->GetSlatePanel(), nullptr);
		// The UMG slot holds only a raw pointer to a slot that belongs to the panel. It has to be
		// cleared along with the panel, or the next setter would write through a dangling pointer.
		EXPECT_EQ(T.SlotAt(0)->GetSlateSlot(), nullptr);
		// A setter now only stores, and the next rebuild applies it.
		T.SlotAt(0)->SetFillEmptySpace(true);
		T.Box->TakeWidget();
		EXPECT_TRUE(T.SlotAt(0)->GetSlateSlot()->bSlotFillEmptySpace);
	}

	// The first four values are what the asset holds before PostLoad, the last two what the newer
	// properties must hold after it.
	struct FMigrationCase
	{
		const char* Name;
		float WrapWidth;
		bool bExplicitWrapWidth;
		float WrapSize;
		bool bExplicitWrapSize;
		float ExpectedWrapSize;
		bool bExpectedExplicit;
	};

	// An older value moves over only when it is set. A width of 0 leaves WrapSize at 120, and a
	// false older flag does not clear a true newer one. Width and flag move independently, so a
	// width of 300 alone replaces 500 without making the wrap size explicit.
	TEST(AdvancedWrapBoxWidget, PostLoadMovesTheOlderPropertiesOver)
	{
		const FMigrationCase Cases[] = {
		    {"both older ones set", 300, true, 500, false, 300, true},
		    {"only the width", 300, false, 500, false, 300, false},
		    {"only the flag", 0, true, 120, false, 120, true},
		    {"nothing older", 0, false, 120, true, 120, true},
		};
		for (const FMigrationCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			FWrapBoxTree T;
			T.Box->WrapWidth = Case.WrapWidth;
			T.Box->bExplicitWrapWidth = Case.bExplicitWrapWidth;
			T.Box->WrapSize = Case.WrapSize;
			T.Box->bExplicitWrapSize = Case.bExplicitWrapSize;
			T.Box->PostLoad();
			EXPECT_FLOAT_EQ(T.Box->WrapSize, Case.ExpectedWrapSize);
			EXPECT_EQ(T.Box->bExplicitWrapSize, Case.bExpectedExplicit);
			// The older pair is reset after the move, so loading again would not overwrite a
			// WrapSize changed since.
			EXPECT_FLOAT_EQ(T.Box->WrapWidth, 0.0f);
			EXPECT_FALSE(T.Box->bExplicitWrapWidth);
		}
	}
} // namespace
