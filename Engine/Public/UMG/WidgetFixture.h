#pragma once

// Widget fixtures: a JSON file giving a window and a tree of widgets, so that a tree can be built, laid out and
// painted without the editor. Each widget kind is one registered entry: its name, how to make it, its properties
// and the properties of the slots it gives its children.
//
//   {"Window": {"Size": [160, 60], "Background": "#FFFFFF"},
//    "Root": {"Class": "CanvasPanel", "Children": [
//        {"Class": "Image", "Slot": {"Position": [0, 0], "AutoSize": true},
//         "Properties": {"Brush": {"ImageSize": [40, 20], "TintColor": "#FF0000"}}}]}}
//
// A bad fixture gives one message naming the file, the JSON path and the problem, and builds nothing.

#include "Core/String.h"
#include "Internationalization/Text.h"
#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "SlateCore/Anchors.h"
#include "SlateCore/DrawElements.h"
#include "SlateCore/SlateTypes.h"
#include "SlateCore/Fonts/SlateFontInfo.h"
#include "SlateCore/TextBlockStyle.h"
#include "SlateCore/Styling.h"
#include "UMG/Widget.h"
#include "UMG/WidgetTransform.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// What a value needs from the fixture it is read from.
struct FWidgetFixtureContext
{
	// The fixture's folder, ending with "/": textures are found from here.
	FString BaseDir;
	// The outer of objects the fixture makes.
	UObject* Outer = nullptr;
};

// A problem at one JSON path of a fixture.
struct FWidgetFixtureProblem : std::runtime_error
{
	FWidgetFixtureProblem(std::string InPath, const std::string& Problem)
	    : std::runtime_error(Problem)
	    , Path(std::move(InPath))
	{
	}
	std::string Path;
};

// One JSON value of a fixture, with its path. The readers throw FWidgetFixtureProblem for a value of the wrong kind.
class FFixtureValue
{
public:
	FFixtureValue(const void* InJson, std::string InPath, const FWidgetFixtureContext& InContext)
	    : Json(InJson)
	    , Path(std::move(InPath))
	    , Context(&InContext)
	{
	}

	const std::string& GetPath() const { return Path; }
	const FWidgetFixtureContext& GetContext() const { return *Context; }
	[[noreturn]] void Fail(const std::string& Problem) const { throw FWidgetFixtureProblem(Path, Problem); }

	bool IsObject() const;
	bool IsArray() const;
	bool IsNull() const;
	float AsFloat() const;
	int32 AsInt() const;
	bool AsBool() const;
	FString AsString() const;
	// [X, Y]
	FVector2D AsVector2D() const;
	// "#RRGGBB" or "#RRGGBBAA"
	FLinearColor AsColor() const;
	// A number (all sides), [horizontal, vertical] or [left, top, right, bottom]
	FMargin AsMargin() const;
	// One of the names, as its value.
	int32 AsEnum(std::initializer_list<std::pair<const char*, int32>> Names) const;

	// The members of an object, in file order (fails for anything else).
	std::vector<std::pair<std::string, FFixtureValue>> Members() const;
	std::optional<FFixtureValue> Find(const char* Member) const;
	// The elements of an array.
	std::vector<FFixtureValue> Elements() const;

private:
	const void* Json;
	std::string Path;
	const FWidgetFixtureContext* Context;
};

void ReadFixtureValue(const FFixtureValue& Value, float& Out);
void ReadFixtureValue(const FFixtureValue& Value, int32& Out);
void ReadFixtureValue(const FFixtureValue& Value, bool& Out);
void ReadFixtureValue(const FFixtureValue& Value, FVector2D& Out);
void ReadFixtureValue(const FFixtureValue& Value, FLinearColor& Out);
void ReadFixtureValue(const FFixtureValue& Value, FMargin& Out);
// {"Minimum": [x, y], "Maximum": [x, y]}
void ReadFixtureValue(const FFixtureValue& Value, FAnchors& Out);
void ReadFixtureValue(const FFixtureValue& Value, EVisibility& Out);
void ReadFixtureValue(const FFixtureValue& Value, EOrientation& Out);
void ReadFixtureValue(const FFixtureValue& Value, EHorizontalAlignment& Out);
void ReadFixtureValue(const FFixtureValue& Value, EVerticalAlignment& Out);
// {"Translation": [x, y], "Scale": [x, y], "Shear": [x, y], "Angle": degrees}
void ReadFixtureValue(const FFixtureValue& Value, FWidgetTransform& Out);
// {"ImageSize": [w, h], "TintColor": "#...", "DrawAs": "Image" | "Box" | "NoDrawType", "Image": "file.png"}; the
// image is a PNG relative to the fixture's folder, and sets the size when ImageSize is absent.
void ReadFixtureValue(const FFixtureValue& Value, FSlateBrush& Out);
// "#RRGGBB[AA]", or "Foreground" for the widget style's foreground colour.
void ReadFixtureValue(const FFixtureValue& Value, FSlateColor& Out);
// A string (a literal text), {"Table": id, "Key": key} (a string-table entry), {"Number": n}, or
// {"Format": pattern, "Arguments": [text, ...]} (a text formatted from ordered arguments).
void ReadFixtureValue(const FFixtureValue& Value, FText& Out);
// {"Size": points, "File": "font.ttf"}; the file is relative to the fixture's folder (default: DejaVu Sans).
void ReadFixtureValue(const FFixtureValue& Value, FSlateFontInfo& Out);
// {"Font": ..., "ColorAndOpacity": ..., "ShadowOffset": [x, y], "ShadowColorAndOpacity": "#..."}
void ReadFixtureValue(const FFixtureValue& Value, FTextBlockStyle& Out);
// {"Name": style, ...}
void ReadFixtureValue(const FFixtureValue& Value, TMap<FName, FTextBlockStyle>& Out);

struct FWidgetProperty
{
	const char* Name;
	std::function<void(UObject& Target, const FFixtureValue& Value)> Apply;
};

// A property stored in a member of Class, read with the ReadFixtureValue of its type.
template <typename Class, typename Type>
FWidgetProperty MakeWidgetProperty(const char* Name, Type Class::*Member)
{
	return {Name, [Member](UObject& Target, const FFixtureValue& Value)
	        { ReadFixtureValue(Value, static_cast<Class&>(Target).*Member); }};
}

// The properties a URichTextBlock reads from a fixture, for kinds of its subclasses to start from.
std::vector<FWidgetProperty> RichTextBlockProperties();

struct FWidgetKind
{
	const char* Name;
	std::function<UWidget*(UObject* Outer)> Make;
	std::vector<FWidgetProperty> Properties;
	// For panels: the properties of the slots their children sit in.
	std::vector<FWidgetProperty> SlotProperties;
	// Runs once the whole tree is built; none means the widget's own PostLoad.
	std::function<void(UWidget&)> PostLoad;
};

class FWidgetKindRegistry
{
public:
	static FWidgetKindRegistry& Get();
	// Replaces a kind of the same name.
	void Register(FWidgetKind Kind);
	const FWidgetKind* Find(const std::string& Name) const;
	std::vector<std::string> GetNames() const;

private:
	FWidgetKindRegistry();
	std::vector<FWidgetKind> Kinds;
};

// Registers a kind during static initialisation, from the module that defines it.
struct FWidgetKindRegistrar
{
	explicit FWidgetKindRegistrar(FWidgetKind Kind) { FWidgetKindRegistry::Get().Register(std::move(Kind)); }
};

struct FWidgetFixture
{
	FString SourceFile;
	FIntPoint WindowSize;
	FLinearColor Background = FLinearColor::White();
	// Owns every object of the fixture.
	std::unique_ptr<UWidgetTree> Tree;
	UWidget* Root = nullptr;
	// What the readers of extra top-level members made (owned by Tree), in file order.
	std::vector<UObject*> SectionObjects;
};

// An extra top-level member of fixtures, read by the module that understands it (animations): Read runs once the
// widget tree is built, makes its objects under Fixture.Tree and adds them to Fixture.SectionObjects. It throws
// FWidgetFixtureProblem (FFixtureValue::Fail) for a bad value, and the whole fixture is refused.
struct FWidgetFixtureSection
{
	const char* Name;
	std::function<void(const FFixtureValue& Value, FWidgetFixture& Fixture)> Read;
};

struct FWidgetFixtureSectionRegistrar
{
	// Replaces a section of the same name.
	explicit FWidgetFixtureSectionRegistrar(FWidgetFixtureSection Section);
};

// The widget of the fixture's tree with this name, or null.
UWidget* FindFixtureWidget(const FWidgetFixture& Fixture, FName Name);

// Reads and builds a fixture; false with "<file>: <JSON path>: <problem>" in Error, Out untouched.
bool LoadWidgetFixture(const FString& File, FWidgetFixture& Out, FString& Error);
// The same over fixture text already read; File names it in messages and gives the folder for textures.
bool LoadWidgetFixtureFromString(const std::string& Text, const FString& File, FWidgetFixture& Out, FString& Error);

// Frames the shown fixture runs before it is painted: Count ticks of DeltaSeconds each, BeforeEach (when set) called
// ahead of every one, so that a caller can move clocks of its own in step. WhileShown (when set) runs after the
// paint, while the window is still the top one.
struct FWidgetFixtureFrames
{
	int32 Count = 0;
	float DeltaSeconds = 0.0f;
	std::function<void(float DeltaSeconds)> BeforeEach;
	std::function<void()> WhileShown;
};

// Shows a fixture's root in the game viewport of a window of PixelSize, filled with the fixture's background, lays
// it out with the layout scale DPIScaleRule gives (1 when none), ticks it once, then runs Frames, and paints it. The
// window is closed again before returning; the UI application is created if there is none.
FSlateWindowElementList PaintWidgetFixture(const FWidgetFixture& Fixture, FIntPoint PixelSize,
                                           std::function<float(FIntPoint)> DPIScaleRule = nullptr,
                                           const FWidgetFixtureFrames& Frames = {});
