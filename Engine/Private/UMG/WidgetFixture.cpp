/*
 * Turns a JSON description of a window and a widget tree into live widgets, and can paint them in
 * a temporary window. FFixtureValue wraps each JSON node with its path, so an error can name its
 * place. LoadFromDocument checks the top level, builds the tree from the classes and property
 * tables in FWidgetKindRegistry, runs the PostLoad steps and last hands extra members to
 * registered sections. Bad content leaves through Fail as an exception, which
 * LoadWidgetFixtureFromString turns into an error text. Kinds and sections must be registered
 * before a fixture that uses them is loaded.
 */
#include "UMG/WidgetFixture.h"

#include "Slate/SlateApplication.h"
#include "UMG/Components.h"
#include "UMG/RichTextBlock.h"
#include "UMG/TextWidgets.h"
#include "UMG/Texture2D.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <fstream>
#include <sstream>

namespace
{
	// FFixtureValue holds its node as an untyped pointer. The cast is valid only while the
	// rapidjson document that owns the node is alive.
	const rapidjson::Value& AsJson(const void* Json)
	{
		return *static_cast<const rapidjson::Value*>(Json);
	}

	std::string DescribeType(const rapidjson::Value& Value)
	{
		// rapidjson has separate types for true and false, so both map to one description; a
		// number is the one type left for the default.
		switch (Value.GetType())
		{
		case rapidjson::kNullType:
			return "null";
		case rapidjson::kFalseType:
		case rapidjson::kTrueType:
			return "a boolean";
		case rapidjson::kObjectType:
			return "an object";
		case rapidjson::kArrayType:
			return "an array";
		case rapidjson::kStringType:
			return "a string";
		default:
			return "a number";
		}
	}

	// Every property any widget has, after the kind's own.
	const std::vector<FWidgetProperty>& CommonWidgetProperties()
	{
		static const std::vector<FWidgetProperty> Properties = {
		    MakeWidgetProperty("Visibility", &UWidget::Visibility),
		    MakeWidgetProperty("RenderOpacity", &UWidget::RenderOpacity),
		    MakeWidgetProperty("RenderTransform", &UWidget::RenderTransform),
		    MakeWidgetProperty("RenderTransformPivot", &UWidget::RenderTransformPivot),
		};
		return Properties;
	}

	const FWidgetProperty* FindProperty(const std::vector<FWidgetProperty>& Properties, const std::string& Name)
	{
		for (const FWidgetProperty& Property : Properties)
		{
			if (Name == Property.Name)
			{
				return &Property;
			}
		}
		return nullptr;
	}

	// Applies the members in the order the document lists them. The kind's own table is searched
	// first, so it can replace a common property of the same name. Common is null for slots, which
	// have no shared properties.
	void ApplyProperties(UObject& Target, const FFixtureValue& Object, const std::vector<FWidgetProperty>& Own,
	                     const std::vector<FWidgetProperty>* Common, const char* What)
	{
		for (const auto& [Name, Value] : Object.Members())
		{
			const FWidgetProperty* Property = FindProperty(Own, Name);
			if (!Property && Common)
			{
				Property = FindProperty(*Common, Name);
			}
			if (!Property)
			{
				// Fail throws and does not return, which is why Property can be used without a
				// further check below.
				Value.Fail("unknown " + std::string(What) + " property \"" + Name + "\"");
			}
			Property->Apply(Target, Value);
		}
	}

	// Remembers which kind made a widget, so that PostLoad can run in a second pass once the whole
	// tree stands.
	struct FBuiltWidget
	{
		UWidget* Widget;
		const FWidgetKind* Kind;
	};

	// Deeper trees are refused rather than risking the stack.
	constexpr size_t MaxWidgetDepth = 64;

	// Builds one widget and then, recursively, its children. ParentKind and Parent are both null
	// for the root and both set otherwise. Every widget gets the same Outer; the nesting is
	// expressed by slots alone. Depth starts at 1, so 64 levels are accepted and a widget on level
	// 65 is refused.
	UWidget* BuildWidget(const FFixtureValue& Node, UObject* Outer, const FWidgetKind* ParentKind,
	                     UPanelWidget* Parent, std::vector<FBuiltWidget>& Built, size_t Depth = 1)
	{
		if (Depth > MaxWidgetDepth)
		{
			Node.Fail("widgets nest more than " + std::to_string(MaxWidgetDepth) + " deep");
		}
		std::optional<FFixtureValue> ClassValue = Node.Find("Class");
		if (!ClassValue)
		{
			Node.Fail("a widget needs a \"Class\"");
		}
		const std::string ClassName = ClassValue->AsString().ToStdString();
		const FWidgetKind* Kind = FWidgetKindRegistry::Get().Find(ClassName);
		if (!Kind)
		{
			ClassValue->Fail("unknown widget class \"" + ClassName + "\"");
		}
		FName Name;
		if (std::optional<FFixtureValue> NameValue = Node.Find("Name"))
		{
			Name = FName(NameValue->AsString());
		}
		// Unknown members are refused before the widget is made. Members also fails on a repeated
		// name, which Find alone would not notice.
		for (const auto& [Key, Value] : Node.Members())
		{
			if (Key != "Class" && Key != "Name" && Key != "Properties" && Key != "Slot" && Key != "Children")
			{
				Value.Fail("unknown widget member \"" + Key + "\"");
			}
		}
		UWidget* Widget = Kind->Make(Outer);
		// Without a name in the fixture, the widget keeps the one it got when it was made.
		if (Name != NAME_None)
		{
			Widget->InitializeObject(Widget->GetOuter(), Name);
		}
		// Recorded before the children are built, so a parent comes ahead of its children in the
		// PostLoad pass.
		Built.push_back({Widget, Kind});
		if (std::optional<FFixtureValue> Properties = Node.Find("Properties"))
		{
			ApplyProperties(*Widget, *Properties, Kind->Properties, &CommonWidgetProperties(), Kind->Name);
		}
		if (Parent)
		{
			// AddChild returns null when a panel for a single child is already full, and that
			// becomes an error at this node.
			UPanelSlot* Slot = Parent->AddChild(Widget);
			if (!Slot)
			{
				Node.Fail("the " + std::string(ParentKind->Name) + " takes no more children");
			}
			if (std::optional<FFixtureValue> SlotValue = Node.Find("Slot"))
			{
				// The slot was made by the parent, so its properties come from the parent's kind,
				// not from the child's. They can be applied only now, since AddChild creates the
				// slot.
				ApplyProperties(*Slot, *SlotValue, ParentKind->SlotProperties, nullptr, "slot");
			}
		}
		else if (std::optional<FFixtureValue> SlotValue = Node.Find("Slot"))
		{
			SlotValue->Fail("the root widget sits in no slot");
		}
		if (std::optional<FFixtureValue> Children = Node.Find("Children"))
		{
			// Only panels can hold children. The member is refused on other widgets even when its
			// array is empty.
			auto* Panel = dynamic_cast<UPanelWidget*>(Widget);
			if (!Panel)
			{
				Children->Fail("a " + ClassName + " has no children");
			}
			for (const FFixtureValue& Child : Children->Elements())
			{
				BuildWidget(Child, Outer, Kind, Panel, Built, Depth + 1);
			}
		}
		return Widget;
	}

	std::string JoinPath(const std::string& Path, const std::string& Member)
	{
		return Path + "." + Member;
	}

	std::vector<FWidgetFixtureSection>& Sections()
	{
		// A static inside a function is created on first use, so a registrar that runs during
		// static initialization finds the list ready, whatever the order of the source files.
		static std::vector<FWidgetFixtureSection> Registered;
		return Registered;
	}

	const FWidgetFixtureSection* FindSection(const std::string& Name)
	{
		for (const FWidgetFixtureSection& Section : Sections())
		{
			if (Name == Section.Name)
			{
				return &Section;
			}
		}
		return nullptr;
	}

	// Reads the document in a fixed order, whatever the order of its members: names first, then
	// the window, the widgets, their PostLoad steps and the sections. Fixture.Tree must already
	// exist.
	void LoadFromDocument(const rapidjson::Value& Root, const FWidgetFixtureContext& Context, FWidgetFixture& Fixture)
	{
		const FFixtureValue Document(&Root, "$", Context);
		for (const auto& [Key, Value] : Document.Members())
		{
			// A section name is known only if its section has been registered, so a missing
			// registration shows up here as an unknown member.
			if (Key != "Window" && Key != "Root" && !FindSection(Key))
			{
				Value.Fail("unknown member \"" + Key + "\"");
			}
		}
		std::optional<FFixtureValue> Window = Document.Find("Window");
		if (!Window)
		{
			Document.Fail("a fixture needs a \"Window\"");
		}
		std::optional<FFixtureValue> Size = Window->Find("Size");
		if (!Size)
		{
			Window->Fail("the window needs a \"Size\"");
		}
		const std::vector<FFixtureValue> Extent = Size->Elements();
		if (Extent.size() != 2)
		{
			Size->Fail("expected [width, height]");
		}
		for (const FFixtureValue& Side : Extent)
		{
			// Both ends are allowed: 1 and 16384 pass, 0 and 16385 fail. AsInt also refuses a
			// fraction such as 800.5.
			if (Side.AsInt() <= 0 || Side.AsInt() > 16384)
			{
				Side.Fail("a window side is 1 to 16384 pixels");
			}
		}
		Fixture.WindowSize = FIntPoint(Extent[0].AsInt(), Extent[1].AsInt());
		for (const auto& [Key, Value] : Window->Members())
		{
			// Size was read above because it is required; here it is only let through so that it
			// does not count as unknown.
			if (Key == "Background")
			{
				Fixture.Background = Value.AsColor();
			}
			else if (Key != "Size")
			{
				Value.Fail("unknown window member \"" + Key + "\"");
			}
		}
		std::optional<FFixtureValue> RootNode = Document.Find("Root");
		if (!RootNode)
		{
			Document.Fail("a fixture needs a \"Root\" widget");
		}
		std::vector<FBuiltWidget> Built;
		Fixture.Root = BuildWidget(*RootNode, Context.Outer, nullptr, nullptr, Built);
		// Runs after the whole tree is built and all properties are set, so a step may look at
		// parents, children and slots. A kind's own PostLoad takes the place of the widget's and
		// is not run in addition to it.
		for (const FBuiltWidget& Entry : Built)
		{
			if (Entry.Kind->PostLoad)
			{
				Entry.Kind->PostLoad(*Entry.Widget);
			}
			else
			{
				Entry.Widget->PostLoad();
			}
		}
		// Set before the sections are read, so that they see a fixture with its tree complete.
		Fixture.Tree->RootWidget = Fixture.Root;
		for (const auto& [Key, Value] : Document.Members())
		{
			if (const FWidgetFixtureSection* Section = FindSection(Key))
			{
				Section->Read(Value, Fixture);
			}
		}
	}
} // namespace

bool FFixtureValue::IsObject() const
{
	return AsJson(Json).IsObject();
}

bool FFixtureValue::IsArray() const
{
	return AsJson(Json).IsArray();
}

bool FFixtureValue::IsNull() const
{
	return AsJson(Json).IsNull();
}

float FFixtureValue::AsFloat() const
{
	const rapidjson::Value& Value = AsJson(Json);
	if (!Value.IsNumber())
	{
		Fail("expected a number, found " + DescribeType(Value));
	}
	const double Number = Value.GetDouble();
	// Checked before narrowing: a double beyond float's range has no float value.
	if (!(std::fabs(Number) <= static_cast<double>(std::numeric_limits<float>::max())))
	{
		// The test is written as a negated comparison so that NaN, for which every comparison is
		// false, would also end up here.
		Fail("the number is out of range");
	}
	return static_cast<float>(Number);
}

int32 FFixtureValue::AsInt() const
{
	const rapidjson::Value& Value = AsJson(Json);
	// IsInt looks at how the number was parsed, not just at its value: 3 passes, while 3.0 is
	// stored as a double and is refused, as is 2147483648, which does not fit 32 bits.
	if (!Value.IsInt())
	{
		Fail("expected a whole number, found " + (Value.IsNumber() ? std::string("a fraction or a large number")
		                                                            : DescribeType(Value)));
	}
	return Value.GetInt();
}

bool FFixtureValue::AsBool() const
{
	const rapidjson::Value& Value = AsJson(Json);
	if (!Value.IsBool())
	{
		Fail("expected true or false, found " + DescribeType(Value));
	}
	return Value.GetBool();
}

FString FFixtureValue::AsString() const
{
	const rapidjson::Value& Value = AsJson(Json);
	if (!Value.IsString())
	{
		Fail("expected a string, found " + DescribeType(Value));
	}
	// The length is passed along because a JSON string may contain an escaped null character, at
	// which a plain C string would end.
	return FString(Value.GetString(), Value.GetStringLength());
}

FVector2D FFixtureValue::AsVector2D() const
{
	const std::vector<FFixtureValue> Parts = Elements();
	if (Parts.size() != 2)
	{
		Fail("expected [X, Y]");
	}
	return {Parts[0].AsFloat(), Parts[1].AsFloat()};
}

FLinearColor FFixtureValue::AsColor() const
{
	const FString Text = AsString();
	const std::optional<FLinearColor> Color = FLinearColor::FromHex(Text);
	if (!Color)
	{
		Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + Text.ToStdString() + "\"");
	}
	return *Color;
}

// Accepts three forms: 4 gives one value for all sides, [8, 2] gives horizontal 8 and vertical 2,
// and [1, 2, 3, 4] gives left, top, right and bottom. Arrays of other lengths fail, [4] among
// them.
FMargin FFixtureValue::AsMargin() const
{
	if (AsJson(Json).IsNumber())
	{
		return FMargin(AsFloat());
	}
	const std::vector<FFixtureValue> Parts = Elements();
	if (Parts.size() == 2)
	{
		return FMargin(Parts[0].AsFloat(), Parts[1].AsFloat());
	}
	if (Parts.size() == 4)
	{
		return FMargin(Parts[0].AsFloat(), Parts[1].AsFloat(), Parts[2].AsFloat(), Parts[3].AsFloat());
	}
	Fail("expected a number, [horizontal, vertical] or [left, top, right, bottom]");
}

// Matches the exact spelling, case included. The names passed over are collected on the way, so
// that a failed search can list them: "Up" for an orientation reports one of Orient_Horizontal,
// Orient_Vertical.
int32 FFixtureValue::AsEnum(std::initializer_list<std::pair<const char*, int32>> Names) const
{
	const std::string Text = AsString().ToStdString();
	std::string Known;
	for (const auto& [Name, Value] : Names)
	{
		if (Text == Name)
		{
			return Value;
		}
		Known += Known.empty() ? "" : ", ";
		Known += Name;
	}
	Fail("unknown value \"" + Text + "\" (one of " + Known + ")");
}

// Returns the members in document order, each with its own path: Size inside $.Window becomes
// $.Window.Size. The values point into the parsed document and do not copy it.
std::vector<std::pair<std::string, FFixtureValue>> FFixtureValue::Members() const
{
	const rapidjson::Value& Value = AsJson(Json);
	if (!Value.IsObject())
	{
		Fail("expected an object, found " + DescribeType(Value));
	}
	std::vector<std::pair<std::string, FFixtureValue>> Result;
	for (auto It = Value.MemberBegin(); It != Value.MemberEnd(); ++It)
	{
		const std::string Name(It->name.GetString(), It->name.GetStringLength());
		// rapidjson keeps repeated names and a lookup would return just one of them, so a
		// duplicate is made an error. The scan grows with the square of the member count.
		for (const auto& Earlier : Result)
		{
			if (Earlier.first == Name)
			{
				Fail("the member \"" + Name + "\" appears twice");
			}
		}
		Result.emplace_back(Name, FFixtureValue(&It->value, JoinPath(Path, Name), *Context));
	}
	return Result;
}

// An absent member gives an empty result, but calling this on something other than an object is an
// error. A member that is present with the value null is still found.
std::optional<FFixtureValue> FFixtureValue::Find(const char* Member) const
{
	const rapidjson::Value& Value = AsJson(Json);
	if (!Value.IsObject())
	{
		Fail("expected an object, found " + DescribeType(Value));
	}
	auto It = Value.FindMember(Member);
	if (It == Value.MemberEnd())
	{
		return std::nullopt;
	}
	return FFixtureValue(&It->value, JoinPath(Path, Member), *Context);
}

// Adds the index to the path, counted from zero: the third child of the root is
// $.Root.Children[2].
std::vector<FFixtureValue> FFixtureValue::Elements() const
{
	const rapidjson::Value& Value = AsJson(Json);
	if (!Value.IsArray())
	{
		Fail("expected an array, found " + DescribeType(Value));
	}
	std::vector<FFixtureValue> Result;
	for (rapidjson::SizeType Index = 0; Index < Value.Size(); ++Index)
	{
		Result.emplace_back(&Value[Index], Path + "[" + std::to_string(Index) + "]", *Context);
	}
	return Result;
}

// In all these overloads Out is assigned only after the value has been read in full, so a failure
// leaves the target as it was.
void ReadFixtureValue(const FFixtureValue& Value, float& Out)
{
	Out = Value.AsFloat();
}

void ReadFixtureValue(const FFixtureValue& Value, int32& Out)
{
	Out = Value.AsInt();
}

void ReadFixtureValue(const FFixtureValue& Value, bool& Out)
{
	Out = Value.AsBool();
}

void ReadFixtureValue(const FFixtureValue& Value, FVector2D& Out)
{
	Out = Value.AsVector2D();
}

void ReadFixtureValue(const FFixtureValue& Value, FLinearColor& Out)
{
	Out = Value.AsColor();
}

void ReadFixtureValue(const FFixtureValue& Value, FMargin& Out)
{
	Out = Value.AsMargin();
}

void ReadFixtureValue(const FFixtureValue& Value, FAnchors& Out)
{
	// Starts from the default anchors and not from Out, so a member left out resets to its
	// default.
	FAnchors Anchors;
	for (const auto& [Key, Member] : Value.Members())
	{
		if (Key == "Minimum")
			Anchors.Minimum = Member.AsVector2D();
		else if (Key == "Maximum")
			Anchors.Maximum = Member.AsVector2D();
		else
			Member.Fail("unknown anchors member \"" + Key + "\"");
	}
	Out = Anchors;
}

void ReadFixtureValue(const FFixtureValue& Value, EVisibility& Out)
{
	// EVisibility does not convert to int32 by itself, hence the casts; the orientation and
	// alignment names below do.
	Out = static_cast<EVisibility>(Value.AsEnum({{"Visible", int32(EVisibility::Visible)},
	                                             {"Collapsed", int32(EVisibility::Collapsed)},
	                                             {"Hidden", int32(EVisibility::Hidden)},
	                                             {"HitTestInvisible", int32(EVisibility::HitTestInvisible)},
	                                             {"SelfHitTestInvisible", int32(EVisibility::SelfHitTestInvisible)}}));
}

void ReadFixtureValue(const FFixtureValue& Value, EOrientation& Out)
{
	Out = static_cast<EOrientation>(
	    Value.AsEnum({{"Orient_Horizontal", Orient_Horizontal}, {"Orient_Vertical", Orient_Vertical}}));
}

void ReadFixtureValue(const FFixtureValue& Value, EHorizontalAlignment& Out)
{
	Out = static_cast<EHorizontalAlignment>(Value.AsEnum(
	    {{"HAlign_Fill", HAlign_Fill}, {"HAlign_Left", HAlign_Left}, {"HAlign_Center", HAlign_Center},
	     {"HAlign_Right", HAlign_Right}}));
}

void ReadFixtureValue(const FFixtureValue& Value, EVerticalAlignment& Out)
{
	Out = static_cast<EVerticalAlignment>(Value.AsEnum(
	    {{"VAlign_Fill", VAlign_Fill}, {"VAlign_Top", VAlign_Top}, {"VAlign_Center", VAlign_Center},
	     {"VAlign_Bottom", VAlign_Bottom}}));
}

void ReadFixtureValue(const FFixtureValue& Value, FWidgetTransform& Out)
{
	// As with anchors, members left out take the defaults of a new transform, not the values Out
	// had.
	FWidgetTransform Transform;
	for (const auto& [Key, Member] : Value.Members())
	{
		if (Key == "Translation")
			Transform.Translation = Member.AsVector2D();
		else if (Key == "Scale")
			Transform.Scale = Member.AsVector2D();
		else if (Key == "Shear")
			Transform.Shear = Member.AsVector2D();
		else if (Key == "Angle")
			Transform.Angle = Member.AsFloat();
		else
			Member.Fail("unknown transform member \"" + Key + "\"");
	}
	Out = Transform;
}

// Reads into a new brush, so whatever Out held before is dropped, including its image.
void ReadFixtureValue(const FFixtureValue& Value, FSlateBrush& Out)
{
	FSlateBrush Brush;
	// Records that a size was given, because [0, 0] is a valid explicit size and could not be told
	// from a missing one by its value.
	bool bHasSize = false;
	for (const auto& [Key, Member] : Value.Members())
	{
		if (Key == "ImageSize")
		{
			Brush.ImageSize = Member.AsVector2D();
			if (Brush.ImageSize.X < 0.0f || Brush.ImageSize.Y < 0.0f)
			{
				Member.Fail("an image size is not negative");
			}
			bHasSize = true;
		}
		else if (Key == "TintColor")
		{
			Brush.TintColor = Member.AsColor();
		}
		else if (Key == "DrawAs")
		{
			Brush.DrawAs = static_cast<ESlateBrushDrawType>(
			    Member.AsEnum({{"NoDrawType", int32(ESlateBrushDrawType::NoDrawType)},
			                   {"Box", int32(ESlateBrushDrawType::Box)},
			                   {"Image", int32(ESlateBrushDrawType::Image)}}));
		}
		else if (Key == "Image")
		{
			// The path is checked part by part, so "icons/../a.png" is refused while "a..b.png" is
			// an ordinary file name.
			const std::string Relative = Member.AsString().ToStdString();
			const std::filesystem::path RelativePath(Relative);
			// Content names its textures inside its own folder.
			if (Relative.empty() || RelativePath.is_absolute() ||
			    std::any_of(RelativePath.begin(), RelativePath.end(), [](const auto& Part) { return Part == ".."; }))
			{
				Member.Fail("a texture is a path inside the fixture's folder, without \"..\"");
			}
			// The texture is created under the fixture's tree, like the widgets. LoadFromFile
			// reads just the PNG header, which yields the path and size but no pixels.
			auto* Texture = NewObject<UTexture2D>(Value.GetContext().Outer);
			FString Error;
			if (!Texture->LoadFromFile(Value.GetContext().BaseDir + FString(Relative), Error))
			{
				Member.Fail(Error.ToStdString());
			}
			Brush.SetResourceObject(Texture);
		}
		else
		{
			Member.Fail("unknown brush member \"" + Key + "\"");
		}
	}
	// Done after the loop so that member order does not matter: a given ImageSize wins, even if it
	// comes after Image. Without one, a 64 by 32 texture gives an ImageSize of 64 by 32.
	if (!bHasSize && Brush.GetResourceObject())
	{
		// The cast holds because the resource set above is a UTexture2D; a new kind of resource
		// would need its own branch here.
		const auto* Texture = static_cast<const UTexture2D*>(Brush.GetResourceObject());
		Brush.ImageSize = FVector2D(static_cast<float>(Texture->GetSizeX()), static_cast<float>(Texture->GetSizeY()));
	}
	Out = Brush;
}

void ReadFixtureValue(const FFixtureValue& Value, FSlateColor& Out)
{
	// The word is tested before the text is read as a colour. Objects and arrays skip the test and
	// get their type error from AsColor.
	if (!Value.IsObject() && !Value.IsArray() && Value.AsString().Equals("Foreground"))
	{
		Out = FSlateColor::UseForeground();
		return;
	}
	Out = FSlateColor(Value.AsColor());
}

// A plain string is taken as literal text. An object must be exactly one of three forms: a
// string-table entry, a number or a format with arguments.
void ReadFixtureValue(const FFixtureValue& Value, FText& Out)
{
	if (!Value.IsObject())
	{
		Out = FText::FromString(Value.AsString());
		return;
	}
	std::optional<FFixtureValue> Table = Value.Find("Table");
	std::optional<FFixtureValue> Key = Value.Find("Key");
	std::optional<FFixtureValue> Number = Value.Find("Number");
	std::optional<FFixtureValue> Pattern = Value.Find("Format");
	std::optional<FFixtureValue> Arguments = Value.Find("Arguments");
	for (const auto& [Member, Inner] : Value.Members())
	{
		if (Member != "Table" && Member != "Key" && Member != "Number" && Member != "Format" && Member != "Arguments")
		{
			Inner.Fail("unknown text member \"" + Member + "\"");
		}
	}
	// Table and Key count together as one form, as do Format and Arguments. {"Table", "Key"} gives
	// 1 and goes on, {"Key", "Number"} gives 2 and {} gives 0, and both of those fail. A lone
	// "Key" also gives 1, so it reaches the more precise message below.
	const int Kinds = (Table || Key ? 1 : 0) + (Number ? 1 : 0) + (Pattern || Arguments ? 1 : 0);
	if (Kinds != 1)
	{
		Value.Fail("a text is a string, {\"Table\", \"Key\"}, {\"Number\"} or {\"Format\", \"Arguments\"}");
	}
	if (Table || Key)
	{
		if (!Table || !Key)
		{
			Value.Fail("a string-table text needs both \"Table\" and \"Key\"");
		}
		Out = FText::FromStringTable(FName(Table->AsString()), Key->AsString());
	}
	else if (Number)
	{
		Out = FText::AsNumber(static_cast<double>(Number->AsFloat()));
	}
	else
	{
		if (!Pattern)
		{
			Value.Fail("a formatted text needs its \"Format\"");
		}
		TArray<FFormatArgumentValue> Values;
		// Arguments may be left out, which formats the pattern with an empty list.
		if (Arguments)
		{
			for (const FFixtureValue& Argument : Arguments->Elements())
			{
				FText ArgumentText;
				// Each argument may take any of the text forms, another format included, and keeps
				// its position in the list.
				ReadFixtureValue(Argument, ArgumentText);
				Values.push_back(FFormatArgumentValue(ArgumentText));
			}
		}
		Out = FText::Format(FTextFormat::FromString(Pattern->AsString()), Values);
	}
}

void ReadFixtureValue(const FFixtureValue& Value, FSlateFontInfo& Out)
{
	// Starts from the current font, so a fixture may change one part: {"Size": 20} keeps the font
	// file already set. Working on a copy keeps Out unchanged if a later member fails.
	FSlateFontInfo Font = Out;
	for (const auto& [Member, Inner] : Value.Members())
	{
		if (Member == "Size")
		{
			Font.Size = Inner.AsInt();
			if (Font.Size < 1 || Font.Size > 1000)
			{
				Inner.Fail("a font size is 1 to 1000 points");
			}
		}
		else if (Member == "File")
		{
			const FString Relative = Inner.AsString();
			if (Relative.IsEmpty() || Relative.StartsWith("/"))
			{
				Inner.Fail("a font file is a path relative to the fixture");
			}
			// BaseDir already ends in a slash, so the two parts can simply be joined.
			Font.FontFile = Inner.GetContext().BaseDir + Relative;
		}
		else
		{
			Inner.Fail("unknown font member \"" + Member + "\"");
		}
	}
	Out = Font;
}

void ReadFixtureValue(const FFixtureValue& Value, FTextBlockStyle& Out)
{
	// Also starts from the current value, and the nested font does the same, so a style that names
	// just a font size keeps everything else.
	FTextBlockStyle Style = Out;
	for (const auto& [Member, Inner] : Value.Members())
	{
		if (Member == "Font")
		{
			ReadFixtureValue(Inner, Style.Font);
		}
		else if (Member == "ColorAndOpacity")
		{
			// Goes through the FSlateColor reader, so "Foreground" is allowed here; the shadow
			// colour below takes hex colours only.
			ReadFixtureValue(Inner, Style.ColorAndOpacity);
		}
		else if (Member == "ShadowOffset")
		{
			Style.ShadowOffset = Inner.AsVector2D();
		}
		else if (Member == "ShadowColorAndOpacity")
		{
			Style.ShadowColorAndOpacity = Inner.AsColor();
		}
		else
		{
			Inner.Fail("unknown text style member \"" + Member + "\"");
		}
	}
	Out = Style;
}

// Replaces the whole set and does not merge into it. The index operator creates a default style
// for each name, so every entry starts from the defaults and not from an earlier style with that
// name.
void ReadFixtureValue(const FFixtureValue& Value, TMap<FName, FTextBlockStyle>& Out)
{
	TMap<FName, FTextBlockStyle> Styles;
	for (const auto& [Name, Inner] : Value.Members())
	{
		ReadFixtureValue(Inner, Styles[FName(FString(Name))]);
	}
	Out = std::move(Styles);
}

namespace
{
	// The look every text widget shares.
	std::vector<FWidgetProperty> TextLayoutProperties(std::vector<FWidgetProperty> Own)
	{
		// Appends the shared entries to the list passed in, which is taken by value so that the
		// caller can hand over a temporary one.
		Own.push_back(MakeWidgetProperty("Font", &UTextLayoutWidget::Font));
		Own.push_back(MakeWidgetProperty("ColorAndOpacity", &UTextLayoutWidget::ColorAndOpacity));
		Own.push_back(MakeWidgetProperty("ShadowOffset", &UTextLayoutWidget::ShadowOffset));
		Own.push_back(MakeWidgetProperty("ShadowColorAndOpacity", &UTextLayoutWidget::ShadowColorAndOpacity));
		return Own;
	}
} // namespace

std::vector<FWidgetProperty> RichTextBlockProperties()
{
	return {MakeWidgetProperty("Text", &URichTextBlock::Text),
	        MakeWidgetProperty("TextStyleSet", &URichTextBlock::TextStyleSet),
	        MakeWidgetProperty("DefaultTextStyleOverride", &URichTextBlock::DefaultTextStyleOverride),
	        MakeWidgetProperty("bOverrideDefaultStyle", &URichTextBlock::bOverrideDefaultStyle)};
}

// Each entry gives the class name, the function that makes the widget, its own properties, the
// properties of slots it makes for children, and an optional PostLoad. The slot functions cast
// without a check; they rely on BuildWidget choosing the slot table by the parent's kind.
FWidgetKindRegistry::FWidgetKindRegistry()
{
	// The engine's own kinds; modules add theirs with FWidgetKindRegistrar.
	Kinds.push_back({"CanvasPanel",
	                 [](UObject* Outer) { return NewObject<UCanvasPanel>(Outer); },
	                 {},
	                 {
	                     {"Position",
	                      [](UObject& Slot, const FFixtureValue& Value)
	                      { static_cast<UCanvasPanelSlot&>(Slot).SetPosition(Value.AsVector2D()); }},
	                     {"Size",
	                      [](UObject& Slot, const FFixtureValue& Value)
	                      { static_cast<UCanvasPanelSlot&>(Slot).SetSize(Value.AsVector2D()); }},
	                     {"Offsets",
	                      [](UObject& Slot, const FFixtureValue& Value)
	                      { static_cast<UCanvasPanelSlot&>(Slot).SetOffsets(Value.AsMargin()); }},
	                     {"Anchors",
	                      [](UObject& Slot, const FFixtureValue& Value)
	                      {
		                      FAnchors Anchors;
		                      ReadFixtureValue(Value, Anchors);
		                      static_cast<UCanvasPanelSlot&>(Slot).SetAnchors(Anchors);
	                      }},
	                     {"Alignment",
	                      [](UObject& Slot, const FFixtureValue& Value)
	                      { static_cast<UCanvasPanelSlot&>(Slot).SetAlignment(Value.AsVector2D()); }},
	                     MakeWidgetProperty("AutoSize", &UCanvasPanelSlot::bAutoSize),
	                     MakeWidgetProperty("ZOrder", &UCanvasPanelSlot::ZOrder),
	                 },
	                 nullptr});
	Kinds.push_back({"Image",
	                 [](UObject* Outer) { return NewObject<UImage>(Outer); },
	                 {MakeWidgetProperty("Brush", &UImage::Brush),
	                  MakeWidgetProperty("ColorAndOpacity", &UImage::ColorAndOpacity)},
	                 {},
	                 nullptr});
	Kinds.push_back({"TextBlock",
	                 [](UObject* Outer) { return NewObject<UTextBlock>(Outer); },
	                 TextLayoutProperties({MakeWidgetProperty("Text", &UTextBlock::Text)}),
	                 {},
	                 nullptr});
	// Both editable kinds use this one list, and each entry receives its own copy. A property
	// added here appears in both.
	const std::vector<FWidgetProperty> EditableProperties =
	    TextLayoutProperties({MakeWidgetProperty("Text", &UEditableTextWidget::Text),
	                          MakeWidgetProperty("HintText", &UEditableTextWidget::HintText)});
	Kinds.push_back({"EditableText", [](UObject* Outer) { return NewObject<UEditableText>(Outer); },
	                 EditableProperties, {}, nullptr});
	Kinds.push_back({"RichTextBlock", [](UObject* Outer) { return NewObject<URichTextBlock>(Outer); },
	                 RichTextBlockProperties(), {}, nullptr});
	Kinds.push_back({"MultiLineEditableText", [](UObject* Outer) { return NewObject<UMultiLineEditableText>(Outer); },
	                 EditableProperties, {}, nullptr});
}

FWidgetKindRegistry& FWidgetKindRegistry::Get()
{
	// Created on first use, with the engine's kinds already in it, so a registration during static
	// initialization can safely come first and still replace one of them.
	static FWidgetKindRegistry Registry;
	return Registry;
}

// A kind with a known name replaces the earlier one in place and keeps its position; otherwise it
// is added at the end. Adding may move the list and invalidate pointers from Find, which
// BuildWidget holds during a load, so nothing may register while a fixture is being built.
void FWidgetKindRegistry::Register(FWidgetKind Kind)
{
	for (FWidgetKind& Existing : Kinds)
	{
		// Converting one side to std::string compares the characters; two plain char pointers
		// would be compared by address.
		if (std::string(Existing.Name) == Kind.Name)
		{
			Existing = std::move(Kind);
			return;
		}
	}
	Kinds.push_back(std::move(Kind));
}

const FWidgetKind* FWidgetKindRegistry::Find(const std::string& Name) const
{
	for (const FWidgetKind& Kind : Kinds)
	{
		if (Name == Kind.Name)
		{
			return &Kind;
		}
	}
	return nullptr;
}

std::vector<std::string> FWidgetKindRegistry::GetNames() const
{
	std::vector<std::string> Names;
	for (const FWidgetKind& Kind : Kinds)
	{
		Names.push_back(Kind.Name);
	}
	return Names;
}

// Builds into a local fixture and moves it to Out only on success, so Out is untouched after a
// failure. File need not exist: it labels the errors and sets the folder for textures and fonts.
// The parsed document ends with this call, so a section must copy what it needs and keep no
// FFixtureValue.
bool LoadWidgetFixtureFromString(const std::string& Text, const FString& File, FWidgetFixture& Out, FString& Error)
{
	rapidjson::Document Document;
	// Iterative, so that deeply nested text cannot exhaust the stack.
	Document.Parse<rapidjson::kParseIterativeFlag>(Text.c_str(), Text.size());
	if (Document.HasParseError())
	{
		Error = FString::Printf("%s: offset %zu: %s", *File, Document.GetErrorOffset(),
		                        rapidjson::GetParseError_En(Document.GetParseError()));
		return false;
	}
	FWidgetFixture Fixture;
	Fixture.SourceFile = File;
	// The tree lives on the heap, so its address, used as the Outer of the widgets, stays the same
	// when the fixture is moved to Out.
	Fixture.Tree = std::make_unique<UWidgetTree>();
	Fixture.Tree->InitializeObject(nullptr, FName("WidgetFixture"));
	const std::filesystem::path Folder = std::filesystem::path(File.ToStdString()).parent_path();
	// Relative files are found beside the fixture: "ui/menu.json" gives "ui/", and a bare
	// "menu.json" has no parent folder and gives "./".
	FWidgetFixtureContext Context{Folder.empty() ? FString("./") : FString(Folder.string() + "/"), Fixture.Tree.get()};
	try
	{
		LoadFromDocument(Document, Context, Fixture);
	}
	catch (const FWidgetFixtureProblem& Problem)
	{
		// The text names the file, the place and the reason, as in "menu.json: $.Window.Size:
		// expected [width, height]". Other exception types are not caught here.
		Error = FString::Printf("%s: %s: %s", *File, Problem.Path.c_str(), Problem.what());
		return false;
	}
	Fixture.Tree->RootWidget = Fixture.Root;
	Out = std::move(Fixture);
	return true;
}

bool LoadWidgetFixture(const FString& File, FWidgetFixture& Out, FString& Error)
{
	// Binary mode keeps the bytes as they are, so the offset in a parse error matches the file.
	std::ifstream Stream(*File, std::ios::binary);
	if (!Stream)
	{
		Error = FString::Printf("%s: cannot read the file", *File);
		return false;
	}
	std::ostringstream Text;
	// An empty file leaves the text empty, which the parser then reports as an error.
	Text << Stream.rdbuf();
	return LoadWidgetFixtureFromString(Text.str(), File, Out, Error);
}

// Shows the fixture in a window of its own, runs the frames and returns the draw elements. The
// size comes from PixelSize, not from the fixture's WindowSize, so one fixture can be painted at
// several sizes.
FSlateWindowElementList PaintWidgetFixture(const FWidgetFixture& Fixture, FIntPoint PixelSize,
                                           std::function<float(FIntPoint)> DPIScaleRule,
                                           const FWidgetFixtureFrames& Frames)
{
	FSlateApplication::Create();
	FSlateApplication& App = FSlateApplication::Get();
	// Registering the new viewport replaces the current game viewport, the one AddToViewport uses,
	// so the old one is kept and put back at the end.
	const std::shared_ptr<SViewport> PreviousViewport = App.GetGameViewport();
	auto Window = SNew<SWindow>(FVector2D(static_cast<float>(PixelSize.X), static_cast<float>(PixelSize.Y)));
	auto Viewport = SNew<SViewport>();
	Viewport->SetDPIScaleRule(std::move(DPIScaleRule));
	Window->SetContent(Viewport);
	Window->SetViewport(Viewport);
	Window->SetBackgroundColor(Fixture.Background);
	App.AddWindow(Window);
	App.RegisterGameViewport(Viewport);
	if (Fixture.Root)
	{
		Viewport->AddViewportWidgetContent(Fixture.Root->TakeWidget());
	}
	// One tick without elapsed time comes before the counted frames, so the tree is ticked even
	// when Count is 0; a Count of 3 makes four ticks in all.
	App.Tick(0.0f);
	for (int32 Frame = 0; Frame < Frames.Count; ++Frame)
	{
		if (Frames.BeforeEach)
		{
			// Called ahead of the tick, so changes it makes are part of that same frame.
			Frames.BeforeEach(Frames.DeltaSeconds);
		}
		App.Tick(Frames.DeltaSeconds);
	}
	// Drawn before WhileShown runs, so changes made there do not reach the returned elements,
	// though the window and its widgets still exist for it to inspect.
	FSlateWindowElementList Elements = App.DrawWindow(Window);
	if (Frames.WhileShown)
	{
		Frames.WhileShown();
	}
	App.RequestDestroyWindow(Window);
	App.RegisterGameViewport(PreviousViewport);
	return Elements;
}

// Registers by being constructed. A second section with the same name replaces the first, so one
// name never has two readers.
FWidgetFixtureSectionRegistrar::FWidgetFixtureSectionRegistrar(FWidgetFixtureSection Section)
{
	for (FWidgetFixtureSection& Existing : Sections())
	{
		if (std::string(Existing.Name) == Section.Name)
		{
			Existing = std::move(Section);
			return;
		}
	}
	Sections().push_back(std::move(Section));
}

// Searches depth first with its own stack and returns the first match in document order, or null.
// It goes down through panel slots only. For a root with children B and C, C is pushed before B,
// so B and everything under it is visited before C.
UWidget* FindFixtureWidget(const FWidgetFixture& Fixture, FName Name)
{
	std::vector<UWidget*> Pending;
	if (Fixture.Root)
	{
		Pending.push_back(Fixture.Root);
	}
	while (!Pending.empty())
	{
		UWidget* Widget = Pending.back();
		Pending.pop_back();
		if (Widget->GetFName() == Name)
		{
			return Widget;
		}
		if (const auto* Panel = dynamic_cast<const UPanelWidget*>(Widget))
		{
			// Children in reverse, so the walk visits them first to last.
			for (auto It = Panel->GetSlots().rbegin(); It != Panel->GetSlots().rend(); ++It)
			{
				// A slot can outlive its widget, whose BeginDestroy clears the Content.
				if ((*It)->Content)
				{
					Pending.push_back((*It)->Content);
				}
			}
		}
	}
	return nullptr;
}
