/*
 * Registers what the simulation module adds to the engine: string tables, the community goal
 * subsystem and a widget kind for fixtures. The widget kind registers itself while the module's
 * static objects are built, before StartupModule runs. Its property reader turns a fixture value
 * into a marshaller provider object, and malformed values end in Fail. At shutdown the analytics
 * let go of their game stats provider.
 */
#include "HWGSimulationModule.h"

#include "Analytics/SimulationAnalytics.h"
#include "GameFramework/GameInstanceSubsystem.h"
#include "LiveContent/CommunityGoalStats.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "StringTables/StringTableLists.h"
#include "UMG/WidgetFixture.h"
#include "Widgets/MarshalledRichTextBox.h"

IMPLEMENT_GAME_MODULE(FHWGSimulationModule, HWGSimulation)

namespace
{
	// {"Brush": ..., "HeightAdjustment": n, "Padding": margin, "ShadowOffset": [x, y], "ShadowColorAndOpacity": "#..."}
	void ReadBackingSettings(const FFixtureValue& Value, FHighContrastBackingSettings& Out)
	{
		// Members may come in any order, and one that is absent leaves the default in Out.
		for (const auto& [Member, Inner] : Value.Members())
		{
			if (Member == "Brush")
			{
				ReadFixtureValue(Inner, Out.Brush);
			}
			else if (Member == "HeightAdjustment")
			{
				Out.HeightAdjustment = Inner.AsFloat();
			}
			else if (Member == "Padding")
			{
				Out.Padding = Inner.AsMargin();
			}
			else if (Member == "ShadowOffset")
			{
				Out.ShadowOffset = Inner.AsVector2D();
			}
			else if (Member == "ShadowColorAndOpacity")
			{
				Out.ShadowColorAndOpacity = Inner.AsColor();
			}
			else
			{
				Inner.Fail("unknown backing setting \"" + Member + "\"");
			}
		}
	}

	// {"Class": "DefaultRichTextBlockMarshaller"} or {"Class": "HighContrastBackingMarshallerProvider", "Settings": {...}}
	URichTextLayoutMarshallerProvider* ReadProvider(const FFixtureValue& Value)
	{
		if (Value.IsNull())
		{
			return nullptr;
		}
		std::optional<FFixtureValue> Class = Value.Find("Class");
		if (!Class)
		{
			// Fail is relied on not to return: Class is dereferenced below, and the function's
			// last path ends in such a call without a return value.
			Value.Fail("a marshaller provider needs a \"Class\"");
		}
		// Checked before any object is created, so a misspelt "Settings" is reported instead of
		// silently giving default settings.
		for (const auto& [Member, Inner] : Value.Members())
		{
			if (Member != "Class" && Member != "Settings")
			{
				Inner.Fail("unknown marshaller provider member \"" + Member + "\"");
			}
		}
		const FString Name = Class->AsString();
		UObject* Outer = Value.GetContext().Outer;
		if (Name.Equals("DefaultRichTextBlockMarshaller"))
		{
			if (std::optional<FFixtureValue> Settings = Value.Find("Settings"))
			{
				Settings->Fail("the default marshaller has no settings");
			}
			return NewObject<UDefaultRichTextBlockMarshaller>(Outer);
		}
		if (Name.Equals("HighContrastBackingMarshallerProvider"))
		{
			// The settings are written straight into the new object, so without "Settings" it
			// keeps the defaults of its class.
			auto* Provider = NewObject<UHighContrastBackingMarshallerProvider>(Outer);
			if (std::optional<FFixtureValue> Settings = Value.Find("Settings"))
			{
				ReadBackingSettings(*Settings, Provider->Settings);
			}
			return Provider;
		}
		Class->Fail("unknown marshaller provider \"" + Name.ToStdString() + "\"");
	}

	std::vector<FWidgetProperty> MarshalledRichTextBlockProperties()
	{
		// Extends the plain rich text block's list. The static_cast holds because this list is
		// used only for the kind below, whose factory makes a UMarshalledRichTextBlock.
		std::vector<FWidgetProperty> Properties = RichTextBlockProperties();
		Properties.push_back({"MarshallerProvider", [](UObject& Target, const FFixtureValue& Value)
		                      { static_cast<UMarshalledRichTextBlock&>(Target).MarshallerProvider = ReadProvider(Value); }});
		return Properties;
	}

	// Built during static initialization, so the property functions it calls must not depend on
	// StartupModule having run.
	const FWidgetKindRegistrar MarshalledRichTextBlockKind(FWidgetKind{
	    "MarshalledRichTextBlock", [](UObject* Outer) { return NewObject<UMarshalledRichTextBlock>(Outer); },
	    MarshalledRichTextBlockProperties(), {}, nullptr});
} // namespace

void FHWGSimulationModule::StartupModule()
{
	RegisterStringTableLists(FPaths::ProjectContentDir());
	RegisterGameInstanceSubsystem<UWGCommunityGoalSubsystem>();
}

void FHWGSimulationModule::ShutdownModule()
{
	// Analytics may be absent at shutdown, in which case there is nothing to release.
	if (ISimulationAnalytics* Analytics = GetSimulationAnalytics())
	{
		Analytics->ReleaseGameStatsProvider();
	}
}
