// The UI module: starts and stops without work. Its widget kinds register here, with the module, so that a program
// naming the module (LINK_STATIC_MODULE) can build them from fixtures.

#include "Components/AdvancedWrapBox.h"
#include "Modules/ModuleManager.h"
#include "UMG/WidgetFixture.h"

// The type of Out selects this overload. The strings are the names a fixture writes, so renaming
// one breaks fixtures that use it. AsEnum works with plain integers, hence the casts on the way in
// and out; a new enumerator needs its own row here before fixtures can name it.
void ReadFixtureValue(const FFixtureValue& Value, EWrapBoxAlignment& Out)
{
	Out = static_cast<EWrapBoxAlignment>(
	    Value.AsEnum({{"Align_LeftOrTop", int32(EWrapBoxAlignment::Align_LeftOrTop)},
	                  {"Align_Center", int32(EWrapBoxAlignment::Align_Center)},
	                  {"Align_RightOrBottom", int32(EWrapBoxAlignment::Align_RightOrBottom)}}));
}

void ReadFixtureValue(const FFixtureValue& Value, EWrapBoxFlowModifier& Out)
{
	Out = static_cast<EWrapBoxFlowModifier>(
	    Value.AsEnum({{"FlowModifier_None", int32(EWrapBoxFlowModifier::FlowModifier_None)},
	                  {"FlowModifier_FirstInLine", int32(EWrapBoxFlowModifier::FlowModifier_FirstInLine)},
	                  {"FlowModifier_LastInLine", int32(EWrapBoxFlowModifier::FlowModifier_LastInLine)}}));
}

namespace
{
	// Registration happens in this object's constructor, during static initialisation. The first
	// property list belongs to the box and the second to the slot around each child. Entries bind
	// to the fields themselves and not to the setters, so a value written this way reaches a Slate
	// widget that already exists only through SynchronizeProperties. WrapWidth and
	// bExplicitWrapWidth are accepted beside WrapSize and bExplicitWrapSize, and the box's
	// PostLoad folds the first pair into the second.
	const FWidgetKindRegistrar AdvancedWrapBoxKind(FWidgetKind{
	    "AdvancedWrapBox",
	    [](UObject* Outer) { return NewObject<UAdvancedWrapBox>(Outer); },
	    {
	        MakeWidgetProperty("InnerSlotPadding", &UAdvancedWrapBox::InnerSlotPadding),
	        MakeWidgetProperty("WrapWidth", &UAdvancedWrapBox::WrapWidth),
	        MakeWidgetProperty("WrapSize", &UAdvancedWrapBox::WrapSize),
	        MakeWidgetProperty("bExplicitWrapWidth", &UAdvancedWrapBox::bExplicitWrapWidth),
	        MakeWidgetProperty("bExplicitWrapSize", &UAdvancedWrapBox::bExplicitWrapSize),
	        MakeWidgetProperty("Orientation", &UAdvancedWrapBox::Orientation),
	        MakeWidgetProperty("Alignment", &UAdvancedWrapBox::Alignment),
	    },
	    {
	        MakeWidgetProperty("Padding", &UAdvancedWrapBoxSlot::Padding),
	        MakeWidgetProperty("bFillEmptySpace", &UAdvancedWrapBoxSlot::bFillEmptySpace),
	        MakeWidgetProperty("FlowModifier", &UAdvancedWrapBoxSlot::FlowModifier),
	        MakeWidgetProperty("FillSpanWhenLessThan", &UAdvancedWrapBoxSlot::FillSpanWhenLessThan),
	        MakeWidgetProperty("HorizontalAlignment", &UAdvancedWrapBoxSlot::HorizontalAlignment),
	        MakeWidgetProperty("VerticalAlignment", &UAdvancedWrapBoxSlot::VerticalAlignment),
	    },
	    nullptr});
}

// The name given here must match the one programs pass to LINK_STATIC_MODULE.
IMPLEMENT_MODULE(IModuleInterface, VellmarkUIModule)
