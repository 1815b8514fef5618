// The assets' defaults, their JSON files (reading, errors, references and cycles, writing back) and the listing.

#include "EngineTestSupport.h"
#include "Materials/MaterialInterface.h"
#include "UMG/Texture2D.h"
#include "Widget/UIParticleAssetFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace
{
	using EType = EUIParticlePropertyType;

	// Gives each test its own temporary folder and a library rooted in it. Content has to be
	// declared before Library, since members are initialised in that order and Library takes
	// Content's path.
	struct FLibraryTest : testing::Test
	{
		FTempDir Content;
		FUIParticleAssetLibrary Library{Content.Path()};

		// Creates the parent folders first, so a name such as "Trail/Trail.json" works without
		// preparation. Returns the full path.
		FString Write(const char* Name, const std::string& Text)
		{
			const FString Path = Content / Name;
			std::filesystem::create_directories(std::filesystem::path(Path.ToStdString()).parent_path());
			WriteTextFile(Path, Text);
			return Path;
		}
		// Reads an emitter from text as if it stood in Test.json. Without an Error pointer a
		// failed load fails the test and prints the problem; with one, the caller gets the message
		// and judges the result. Either way the result can be null, so callers assert before using
		// it.
		UUIParticleEmitterAsset* Load(const std::string& Text, FString* Error = nullptr)
		{
			FString Problem;
			// No file of this name is written by the tests; the path is what error messages cite
			// as the source.
			UUIParticleEmitterAsset* Asset = Library.LoadEmitterFromString(Text, Content / "Test.json", Problem);
			if (Error)
			{
				*Error = Problem;
			}
			else
			{
				EXPECT_NE(Asset, nullptr) << Problem;
			}
			return Asset;
		}
	};

	// The emission presets: the eight properties read at spawn follow the emit time on all three curves.
	void ExpectEmitTimed(const FUIParticleProperty& Property, bool bLoop, const char* Name)
	{
		// The single curve and both ends of the curve range are checked even when the property's
		// current Type reads neither, so changing only the Type keeps the emit-time base.
		for (const FUIParticleFloatCurve* Curve : {&Property.FloatCurveValue, &Property.FloatCurveRangeValue.Min,
		                                           &Property.FloatCurveRangeValue.Max})
		{
			EXPECT_EQ(Curve->CurveType, ECurveType::EmitLifeTime) << Name;
			EXPECT_EQ(Curve->Loop, bLoop) << Name;
		}
	}

	// Compares with literal values rather than with another new asset. The same checks serve a
	// constructed emitter and one read from JSON, so the two paths can't drift together unnoticed.
	void ExpectDefaults(const UUIParticleEmitterAsset& Asset)
	{
		// Min and Max are the results expected for a random value of 0 and of 1; a fixed Float has
		// the same number in both. Property refers into the asset, so a case is valid only while
		// that asset lives.
		struct FNumberCase
		{
			const char* Name;
			const FUIParticleProperty& Property;
			EType Type;
			float Min;
			float Max;
		};
		const FNumberCase Properties[] = {
		    {"MaxParticleCount", Asset.MaxParticleCount, EType::Float, 50, 50},
		    {"SpawnParticlePerSecond", Asset.SpawnParticlePerSecond, EType::Float, 10, 10},
		    {"ParticleEmitAngle", Asset.ParticleEmitAngle, EType::FloatRange, 0, 720},
		    {"LifeSpan", Asset.LifeSpan, EType::Float, 1, 1},
		    {"Size", Asset.Size, EType::FloatRange, 20, 50},
		    {"StartSpeed", Asset.StartSpeed, EType::FloatRange, 10, 50},
		    {"Radius", Asset.Radius, EType::FloatRange, 20, 50},
		    {"DegreePerSecond", Asset.DegreePerSecond, EType::FloatRange, 20, 50},
		    {"AirResistance", Asset.AirResistance, EType::Float, 0, 0},
		    {"RadialAcceleration", Asset.RadialAcceleration, EType::Float, 0, 0},
		    {"TangentialAcceleration", Asset.TangentialAcceleration, EType::Float, 0, 0},
		    {"DirectionScale", Asset.DirectionScale, EType::Float, 1, 1},
		    {"VerticalDirectionScale", Asset.VerticalDirectionScale, EType::Float, 1, 1},
		    {"ScaleFollowSpeedDirection", Asset.ScaleFollowSpeedDirection, EType::Float, 1, 1},
		    {"ScaleFollowSpeedVertical", Asset.ScaleFollowSpeedVertical, EType::Float, 1, 1},
		    {"SineDirectionStart", Asset.SineDirectionStart, EType::Float, 0, 0},
		    {"SineDirectionSpeed", Asset.SineDirectionSpeed, EType::Float, 0, 0},
		    {"SineDirectionRange", Asset.SineDirectionRange, EType::Float, 0, 0},
		    {"RotationStart", Asset.RotationStart, EType::Float, 1, 1},
		    {"RotationSpeed", Asset.RotationSpeed, EType::Float, 1, 1},
		    {"PositionX", Asset.PositionX, EType::Float, 1, 1},
		    {"PositionY", Asset.PositionY, EType::Float, 1, 1},
		    {"EmitPosition.X", Asset.EmitPosition.X, EType::Float, 0, 0},
		    {"EmitPosition.Y", Asset.EmitPosition.Y, EType::Float, 0, 0},
		};
		for (const FNumberCase& Case : Properties)
		{
			EXPECT_EQ(Case.Property.Type, Case.Type) << Case.Name;
			// The last argument is the random value: Size, a range of 20 to 50, gives 20 for 0 and
			// 50 for 1. The three 0.5 arguments are times, which matter only to curves, and this
			// table holds none.
			EXPECT_EQ(Case.Property.GetFloat(0.5f, 0.5f, 0.5f, 0.0f), Case.Min) << Case.Name;
			EXPECT_EQ(Case.Property.GetFloat(0.5f, 0.5f, 0.5f, 1.0f), Case.Max) << Case.Name;
		}
		// LifeSpan is a fixed Float, so the table above sees only its 1. The range kept beneath it
		// is read directly, because a file that changes just the Type to FloatRange falls back on
		// it.
		EXPECT_EQ(Asset.LifeSpan.FloatRangeValue.Min, 1.0f);
		EXPECT_EQ(Asset.LifeSpan.FloatRangeValue.Max, 1.5f);
		EXPECT_EQ(Asset.Pivot.Type, EType::Vector2D);
		EXPECT_EQ(Asset.Pivot.Vector2DValue, FVector2D(0.5f, 0.5f));
		EXPECT_EQ(Asset.Gravity.Type, EType::Vector2D);
		// The emitter sets its own zero here; a plain new property would hold (10, 10).
		EXPECT_EQ(Asset.Gravity.Vector2DValue, FVector2D(0.0f, 0.0f));
		EXPECT_EQ(Asset.Color.Type, EType::LinearColorCurveRange);

		EXPECT_FALSE(Asset.AutoPlay);
		EXPECT_EQ(Asset.StartTimeOffset, 0.0f);
		EXPECT_EQ(Asset.SamplingTimes, 2);
		EXPECT_EQ(Asset.EmitterType, EEmitterType::Gravity);
		EXPECT_EQ(Asset.EmitSeconds, 1.0f);
		EXPECT_EQ(Asset.DesignSize, FVector2D(200.0f, 200.0f));
		EXPECT_TRUE(Asset.ScaleByX);
		EXPECT_FALSE(Asset.AutoScale);
		EXPECT_FALSE(Asset.AutoEmitPosRange);
		EXPECT_EQ(Asset.PositionType, EPositionType::FREE);
		EXPECT_EQ(Asset.DrawEffect, EParticleDrawEffect::None);
		EXPECT_EQ(Asset.ResourceObject, nullptr);
		EXPECT_EQ(Asset.EmitPosRange.Min, FVector2D(0.0f, 0.0f));
		EXPECT_EQ(Asset.EmitPosRange.Max, FVector2D(0.0f, 0.0f));
		EXPECT_TRUE(Asset.ChildrenEmitters.empty() && Asset.ScalarParams.empty() &&
		            Asset.ScalarParamsWhenStart.empty() && Asset.LevelOfDetail.empty());

		// These six hold their last value or stop with the emit time instead of repeating, so Loop
		// is false; the two EmitPosition axes below loop.
		for (const auto& [Name, Property] :
		     {std::pair<const char*, const FUIParticleProperty*>{"MaxParticleCount", &Asset.MaxParticleCount},
		      {"SpawnParticlePerSecond", &Asset.SpawnParticlePerSecond},
		      {"ParticleEmitAngle", &Asset.ParticleEmitAngle}, {"RotationStart", &Asset.RotationStart},
		      {"StartSpeed", &Asset.StartSpeed}, {"SineDirectionStart", &Asset.SineDirectionStart}})
		{
			ExpectEmitTimed(*Property, false, Name);
		}
		ExpectEmitTimed(Asset.EmitPosition.X, true, "EmitPosition.X");
		ExpectEmitTimed(Asset.EmitPosition.Y, true, "EmitPosition.Y");
		// Every other curve follows the life percent.
		for (const FUIParticleProperty* Property : {&Asset.Size, &Asset.LifeSpan, &Asset.Radius, &Asset.PositionX})
		{
			EXPECT_EQ(Property->FloatCurveValue.CurveType, ECurveType::ParticleLifePercent);
			EXPECT_FALSE(Property->FloatCurveValue.Loop);
		}
		// Colour follows the particle's life by default, which is what lets its alpha fade in and
		// out once per particle.
		EXPECT_EQ(Asset.Color.LinearColorCurveRangeValue.Min.CurveType, ECurveType::ParticleLifePercent);
	}
} // namespace

// A property stores a value for each kind at once, and Type only selects which one is read. The
// kinds that are not selected are therefore checked as well: they become visible as soon as a Type
// changes.
TEST(UIParticleDefaults, NewPropertyHoldsEveryKindsDefault)
{
	const FUIParticleProperty Property;
	EXPECT_EQ(Property.Type, EType::Float);
	EXPECT_EQ(Property.FloatValue, 1.0f);
	EXPECT_EQ(Property.FloatRangeValue.Min, 20.0f);
	EXPECT_EQ(Property.FloatRangeValue.Max, 50.0f);
	// The curves: (0, 10)-(1, 30) and (0, 20)-(1, 50), each with its first value as its default.
	EXPECT_EQ(Property.FloatCurveValue.CurveData.Eval(0.5f), 20.0f);
	EXPECT_EQ(Property.FloatCurveValue.CurveData.DefaultValue, 10.0f);
	// Min matches the single curve: 10 + 0.25 x 20 = 15. Max at the middle gives 20 + 0.5 x 30 =
	// 35.
	EXPECT_EQ(Property.FloatCurveRangeValue.Min.CurveData.Eval(0.25f), 15.0f);
	EXPECT_EQ(Property.FloatCurveRangeValue.Max.CurveData.Eval(0.5f), 35.0f);
	EXPECT_EQ(Property.FloatCurveRangeValue.Max.CurveData.DefaultValue, 20.0f);
	EXPECT_EQ(Property.Vector2DValue, FVector2D(10.0f, 10.0f));
	EXPECT_EQ(Property.Vector2DRangeValue.Min, FVector2D(10.0f, 10.0f));
	EXPECT_EQ(Property.Vector2DRangeValue.Max, FVector2D(20.0f, 20.0f));
	EXPECT_FALSE(Property.Vector2DRangeValue.RandomKey_X_Y);
	// The colour fades in and out: alpha 0, 1, 0; red, green and blue 1; every default value 1.
	for (const FUIParticleLinearColorCurve* Curve : {&Property.LinearColorCurveValue,
	                                                 &Property.LinearColorCurveRangeValue.Min,
	                                                 &Property.LinearColorCurveRangeValue.Max})
	{
		EXPECT_EQ(Curve->Evaluate(0.0f, 0, 0), FLinearColor(1, 1, 1, 0));
		EXPECT_EQ(Curve->Evaluate(0.5f, 0, 0), FLinearColor(1, 1, 1, 1));
		// Alpha peaks at 0.5 and reaches 0 at 1, so three quarters of the way through it is half
		// way down, at 0.5.
		EXPECT_EQ(Curve->Evaluate(0.75f, 0, 0), FLinearColor(1, 1, 1, 0.5f));
		for (const FRichCurve& Channel : Curve->ColorCurves)
		{
			// The default value comes into play when a channel has no keys, so it doesn't alter
			// the fade checked above.
			EXPECT_EQ(Channel.DefaultValue, 1.0f);
		}
	}
	const FRange_LinearColorCurve& Range = Property.LinearColorCurveRangeValue;
	EXPECT_FALSE(Range.RandomKey_R_G || Range.RandomKey_R_B || Range.RandomKey_R_A || Range.RandomKey_G_B ||
	             Range.RandomKey_G_A || Range.RandomKey_B_A);
}

TEST_F(FLibraryTest, NewEmitterAndOneReadFromEmptyObjectHoldTheDefaults)
{
	const UUIParticleEmitterAsset New;
	ExpectDefaults(New);
	const UUIParticleEmitterAsset* Loaded = Load("{}");
	ASSERT_NE(Loaded, nullptr);
	ExpectDefaults(*Loaded);
	// The equality check also compares the two emitters with each other, beyond the literal values
	// listed in ExpectDefaults.
	EXPECT_TRUE(UIParticleEmitterAssetsEqual(New, *Loaded));

	const UUIParticleAsset Effect;
	EXPECT_FALSE(Effect.AutoPlay);
	EXPECT_TRUE(Effect.Emitters.empty());
}

TEST_F(FLibraryTest, ReadsEachKindOfValue)
{
	// The colour channels show the accepted forms of a curve: an empty array, an array of keys, an
	// object with Keys and DefaultValue, and a cubic key with its own tangents. Other members
	// leave out parts on purpose, to show what fills the gaps.
	const UUIParticleEmitterAsset* Asset = Load(R"({
		"AutoPlay": true, "SamplingTimes": 5, "EmitterType": "Radial", "EmitSeconds": -1,
		"DesignSize": [320, 180.5], "PositionType": "RELATIVE", "DrawEffect": "PreMultipliedAlpha",
		"EmitPosRange": {"Min": [-5, -6], "Max": [5, 6], "RandomKey_X_Y": true},
		"Size": {"Type": "FloatCurve", "FloatCurveValue": {"CurveType": "ParticleLifeTime", "Loop": true,
			"CurveData": [{"Time": 0, "Value": 4}, {"Time": 2, "Value": 8, "InterpMode": "Constant"},
			              {"Time": 3, "Value": 1}]}},
		"LifeSpan": {"Type": "FloatRange"},
		"Pivot": {"Vector2DValue": [0, 1]},
		"ScalarParams": [{"ScalarParamName": "Glow", "Value": {"Type": "Float", "FloatValue": 3}}, {}],
		"Color": {"Type": "LinearColorCurve", "LinearColorCurveValue": {"ColorCurves": [[], [{"Time": 0, "Value": 0.5}],
			{"Keys": [], "DefaultValue": 0.25}, [{"Time": 0, "Value": 0, "ArriveTangent": 1, "LeaveTangent": 2, "InterpMode": "Cubic"}]]}}
	})");
	ASSERT_NE(Asset, nullptr);
	EXPECT_TRUE(Asset->AutoPlay);
	EXPECT_EQ(Asset->SamplingTimes, 5);
	EXPECT_EQ(Asset->EmitterType, EEmitterType::Radial);
	EXPECT_EQ(Asset->EmitSeconds, -1.0f);
	EXPECT_EQ(Asset->DesignSize, FVector2D(320.0f, 180.5f));
	EXPECT_EQ(Asset->PositionType, EPositionType::RELATIVE);
	EXPECT_EQ(Asset->DrawEffect, EParticleDrawEffect::PreMultipliedAlpha);
	EXPECT_TRUE(Asset->EmitPosRange.RandomKey_X_Y);
	EXPECT_EQ(Asset->EmitPosRange.Min, FVector2D(-5.0f, -6.0f));

	const FUIParticleFloatCurve& Size = Asset->Size.FloatCurveValue;
	EXPECT_EQ(Asset->Size.Type, EType::FloatCurve);
	EXPECT_EQ(Size.CurveType, ECurveType::ParticleLifeTime);
	EXPECT_TRUE(Size.Loop);
	ASSERT_EQ(Size.CurveData.GetNumKeys(), 3);
	// This key names no InterpMode and becomes linear.
	EXPECT_EQ(Size.CurveData.GetKeys()[0].InterpMode, RCIM_Linear);
	EXPECT_EQ(Size.CurveData.GetKeys()[1].InterpMode, RCIM_Constant);
	// A curve from a file is exactly its keys.
	EXPECT_EQ(Size.CurveData.DefaultValue, FRichCurve::UnsetDefaultValue);
	// The second argument is the particle's life time, which this curve follows. A key's mode
	// governs the stretch after it, so the constant key at 2 holds 8 until the key at 3.
	EXPECT_EQ(Asset->Size.GetFloat(0, 2.5f, 0, 0), 8.0f);
	// The curve spans 0 to 3 and loops, so 4 wraps to 1, half way along the linear stretch from 4
	// to 8, which gives 6.
	EXPECT_EQ(Asset->Size.GetFloat(0, 4.0f, 0, 0), 6.0f);

	// Members not given keep their defaults.
	EXPECT_EQ(Asset->LifeSpan.Type, EType::FloatRange);
	// The file gave only the Type. The top of the range is LifeSpan's own 1.5, not the 50 of a
	// plain new property.
	EXPECT_EQ(Asset->LifeSpan.GetFloat(0, 0, 0, 1.0f), 1.5f);
	// Here the Type is the part left out: it stays Vector2D, and the value given for that kind is
	// accepted.
	EXPECT_EQ(Asset->Pivot.Type, EType::Vector2D);
	EXPECT_EQ(Asset->Pivot.Vector2DValue, FVector2D(0.0f, 1.0f));
	ASSERT_EQ(Asset->ScalarParams.size(), 2u);
	EXPECT_EQ(Asset->ScalarParams[0].ScalarParamName, FName("Glow"));
	EXPECT_EQ(Asset->ScalarParams[0].Value.FloatValue, 3.0f);
	// A new array entry holds a new property: Float 1.
	EXPECT_EQ(Asset->ScalarParams[1].ScalarParamName, NAME_None);
	EXPECT_EQ(Asset->ScalarParams[1].Value.GetFloat(0, 0, 0, 0), 1.0f);

	const FUIParticleColorCurves& Curves = Asset->Color.LinearColorCurveValue.ColorCurves;
	EXPECT_EQ(Curves[0].GetNumKeys(), 0);
	EXPECT_EQ(Curves[2].DefaultValue, 0.25f);
	// Giving tangents in the file marks the key as user-set, so the curve uses those numbers
	// instead of computing its own.
	EXPECT_EQ(Curves[3].GetKeys()[0].TangentMode, RCTM_User);
	EXPECT_EQ(Curves[3].GetKeys()[0].LeaveTangent, 2.0f);
	// Red has no keys and no default of its own and comes out as 1. Green takes 0.5 from its key,
	// blue 0.25 from DefaultValue, and alpha 0 from its key at time 0.
	EXPECT_EQ(Asset->Color.GetLinearColor(0, 0, 0, 0, 0, 0, 0), FLinearColor(1.0f, 0.5f, 0.25f, 0.0f));
}

// A refusal returns null and a message made of the file, the JSON path to the fault and the
// problem. Reading is strict: an unknown field or a value for another kind is an error, not
// something to skip.
TEST_F(FLibraryTest, RefusesBadFilesNamingFilePathAndProblem)
{
	// Expected leaves out the file name, which the loop puts in front.
	struct FCase
	{
		const char* Text;
		const char* Expected;
	};
	// Messages are compared whole, so rewording one in the loader needs the same change here.
	// Where "Size" has no Type, its default FloatRange decides which value member is allowed. The
	// truncated text is 18 characters long, so offset 18 is its very end.
	const FCase Cases[] = {
	    {"{\"Sise\": 3}", "$.Sise: unknown field \"Sise\""},
	    {"[]", "$: expected an object, found an array"},
	    {"{\"SamplingTimes\": 2.5}", "$.SamplingTimes: expected a whole number, found a fraction or a large number"},
	    {"{\"EmitSeconds\": \"long\"}", "$.EmitSeconds: expected a number, found a string"},
	    {"{\"EmitSeconds\": 1e300}", "$.EmitSeconds: the number is out of range"},
	    {"{\"EmitterType\": \"Spiral\"}", "$.EmitterType: unknown value \"Spiral\" (one of Gravity, Radial, Curve)"},
	    {"{\"DesignSize\": [1]}", "$.DesignSize: expected [X, Y]"},
	    {"{\"Size\": {\"Type\": \"Float\", \"FloatRangeValue\": {}}}",
	     "$.Size.FloatRangeValue: a Float property takes FloatValue, not FloatRangeValue"},
	    {"{\"Size\": {\"FloatValue\": 3}}",
	     "$.Size.FloatValue: a FloatRange property takes FloatRangeValue, not FloatValue"},
	    {"{\"Size\": {\"Kind\": \"Float\"}}", "$.Size.Kind: unknown field \"Kind\""},
	    {"{\"Size\": {\"Type\": \"FloatCurve\", \"FloatCurveValue\": {\"CurveData\": [{\"Time\": 1}]}}}",
	     "$.Size.FloatCurveValue.CurveData[0]: a key needs a Time and a Value"},
	    {"{\"Size\": {\"Type\": \"FloatCurve\", \"FloatCurveValue\": {\"CurveData\": [{\"Time\": 0, \"Value\": 1, "
	     "\"InterpMode\": \"Smooth\"}]}}}",
	     "$.Size.FloatCurveValue.CurveData[0].InterpMode: unknown value \"Smooth\" (one of Linear, Constant, Cubic)"},
	    {"{\"Color\": {\"LinearColorCurveRangeValue\": {\"Min\": {\"ColorCurves\": [[], []]}}}}",
	     "$.Color.LinearColorCurveRangeValue.Min.ColorCurves: expected 4 curves (red, green, blue, alpha), found 2"},
	    {"{\"ChildrenEmitters\": [{\"ChildrenAsset\": \"Missing.json\"}]}",
	     "$.ChildrenEmitters[0].ChildrenAsset: \"Missing.json\" is not a file in the content folder"},
	    {"{\"ChildrenEmitters\": [{\"ChildrenAsset\": \"../Outside.json\"}]}",
	     "$.ChildrenEmitters[0].ChildrenAsset: \"../Outside.json\" leaves the content folder"},
	    {"{\"LevelOfDetail\": [\"/etc/passwd.json\"]}",
	     "$.LevelOfDetail[0]: \"/etc/passwd.json\" is not a path relative to the content folder"},
	    {"{\"LevelOfDetail\": [\"Glow.material.json\"]}",
	     "$.LevelOfDetail[0]: \"Glow.material.json\" names a material, not an emitter asset"},
	    {"{\"ResourceObject\": \"Other.json\"}",
	     "$.ResourceObject: \"Other.json\" names an emitter asset, not a texture or a material"},
	    {"{\"AutoPlay\": true,", "offset 18: Missing a name for object member."},
	    {"{\"AutoPlay\": true, \"AutoPlay\": false}", "$: the member \"AutoPlay\" appears twice"},
	};
	const FString File = Content / "Test.json";
	for (const FCase& Case : Cases)
	{
		FString Error;
		EXPECT_EQ(Load(Case.Text, &Error), nullptr) << Case.Text;
		EXPECT_EQ(Error, File + ": " + Case.Expected) << Case.Text;
	}
	// One library served all the cases, including those that failed while resolving a reference,
	// and it holds nothing afterwards.
	EXPECT_EQ(Library.GetLoadedCount(), 0);
}

// Spark and Trail are each other's children, and Spark also lists itself as a level of detail.
// Loading ends only if an asset still being read is recognised when it is met again.
TEST_F(FLibraryTest, ReferencesLoadOnceAndMayFormCycles)
{
	Write("Spark.json", R"({"ChildrenEmitters": [{"ChildrenAsset": "Trail/Trail.json", "ZOrderOffset": 2}],
		"LevelOfDetail": [null, "Spark.json"], "ResourceObject": "Glow.material.json"})");
	// References start at the content folder, not at the file that makes them: Trail, in a
	// subfolder, still writes "Spark.json". The detour through "Trail/.." names the same material
	// that Spark uses.
	Write("Trail/Trail.json", R"({"ChildrenEmitters": [{"ChildrenAsset": "Spark.json"}],
		"ResourceObject": "Trail/../Glow.material.json"})");
	Write("Glow.material.json", R"({"ScalarParameters": {"Glow": 0.5}})");
	// The second entry is disabled, yet its asset is loaded and linked like the first.
	Write("Show.effect.json", R"({"AutoPlay": true, "Emitters": [{"Asset": "Spark.json", "ActiveDelay": 0.5},
		{"Asset": "Trail/Trail.json", "Disable": true, "ZOrder": -1}]})");

	FString Error;
	UUIParticleAsset* Effect = Library.LoadEffectFile(Content / "Show.effect.json", Error);
	ASSERT_NE(Effect, nullptr) << Error;
	ASSERT_EQ(Effect->Emitters.size(), 2u);
	UUIParticleEmitterAsset* Spark = Effect->Emitters[0].Asset;
	UUIParticleEmitterAsset* Trail = Effect->Emitters[1].Asset;
	ASSERT_TRUE(Spark && Trail);
	// Comparing pointers shows that the cycle closes on the very same two objects, not on copies.
	EXPECT_EQ(Spark->ChildrenEmitters[0].ChildrenAsset, Trail);
	EXPECT_EQ(Trail->ChildrenEmitters[0].ChildrenAsset, Spark);
	// The null entry keeps its place. The detail setting is an index into this list, so dropping
	// nulls would shift the entries after them.
	EXPECT_EQ(Spark->LevelOfDetail, (TArray<UUIParticleEmitterAsset*>{nullptr, Spark}));
	// Both spellings of the path lead to one material object.
	EXPECT_EQ(Spark->ResourceObject, Trail->ResourceObject);
	const UMaterialInterface* Material = Cast<UMaterialInterface>(Spark->ResourceObject);
	ASSERT_NE(Material, nullptr);
	// Starting at 0 means that the 0.5 below can only have come from the material.
	float Glow = 0.0f;
	EXPECT_TRUE(Material->GetScalarParameterValue("Glow", Glow));
	EXPECT_EQ(Glow, 0.5f);
	EXPECT_EQ(Effect->Emitters[0].ActiveDelay, 0.5f);
	EXPECT_TRUE(Effect->Emitters[1].Disable);
	EXPECT_EQ(Effect->Emitters[1].ZOrder, -1);
	// The four are the effect, the two emitters and the material; the repeated references add
	// nothing.
	EXPECT_EQ(Library.GetLoadedCount(), 4);
	EXPECT_EQ(Library.GetReferencePath(Trail), FString("Trail/Trail.json"));
	// The same file again is the same object.
	EXPECT_EQ(Library.LoadEmitterFile(Content / "Trail/Trail.json", Error), Trail);
}

// Good.json has no fault of its own and fails only through its child. A load is all or nothing, so
// the parent must go too; keeping it would leave an emitter with an unresolved child.
TEST_F(FLibraryTest, AFailedLoadKeepsNothingOfIt)
{
	Write("Good.json", R"({"ChildrenEmitters": [{"ChildrenAsset": "Bad.json"}]})");
	Write("Bad.json", R"({"LifeSpan": {"Type": "Forever"}})");
	FString Error;
	EXPECT_EQ(Library.LoadEmitterFile(Content / "Good.json", Error), nullptr);
	// The message names the file the fault is in.
	EXPECT_EQ(Error, Content / "Bad.json" + ": $.LifeSpan.Type: unknown value \"Forever\" (one of Float, FloatRange, "
	                                       "FloatCurve, FloatCurveRange, Vector2D, Vector2DRange, LinearColorCurve, "
	                                       "LinearColorCurveRange)");
	// Neither the faulty child nor the parent that had already been opened stays in the library.
	EXPECT_EQ(Library.GetLoadedCount(), 0);
	// Mended, both load.
	Write("Bad.json", R"({"LifeSpan": {"Type": "FloatRange"}})");
	// The same library is used again, so this also shows that a failure isn't remembered: the
	// mended file is read afresh.
	UUIParticleEmitterAsset* Good = Library.LoadEmitterFile(Content / "Good.json", Error);
	ASSERT_NE(Good, nullptr) << Error;
	EXPECT_EQ(Good->ChildrenEmitters[0].ChildrenAsset->LifeSpan.Type, EType::FloatRange);
	EXPECT_EQ(Library.GetLoadedCount(), 2);
}

TEST_F(FLibraryTest, TexturesAreReadFromPngFiles)
{
	// A 3 x 2 PNG written by Python's zlib.
	RunPython("import struct, zlib\n"
	          "def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d))\n"
	          "raw = b''.join(b'\\x00' + b'\\xff\\x00\\x00\\xff' * 3 for _ in range(2))\n"
	          "png = b'\\x89PNG\\r\\n\\x1a\\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 3, 2, 8, 6, 0, 0, 0))"
	          " + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b'')\n"
	          "open('" + (Content / "Dot.png").ToStdString() + "', 'wb').write(png)\n");
	// The extension is right but the content is not, so the refusal has to come from reading the
	// bytes.
	Write("Broken.png", "not a png");
	const UUIParticleEmitterAsset* Asset = Load(R"({"ResourceObject": "Dot.png"})");
	ASSERT_NE(Asset, nullptr);
	const UTexture2D* Texture = Cast<UTexture2D>(Asset->ResourceObject);
	ASSERT_NE(Texture, nullptr);
	EXPECT_EQ(Texture->GetSizeX(), 3);
	EXPECT_EQ(Texture->GetSizeY(), 2);
	FString Error;
	EXPECT_EQ(Load(R"({"ResourceObject": "Broken.png"})", &Error), nullptr);
	// The message has two parts: first the emitter and the member holding the reference, then the
	// picture's own path and problem.
	EXPECT_EQ(Error, Content / "Test.json: $.ResourceObject: " + Content / "Broken.png is not a PNG file");
	// The one loaded asset is Dot.png. An emitter read from a string doesn't enter the count, even
	// when it loads.
	EXPECT_EQ(Library.GetLoadedCount(), 1) << "the good texture stays, nothing of the failed load";
}

// Loads an emitter, writes it, reads the text back and compares. Most members given differ from
// their defaults, because a member the writer forgot would read back as its default and go
// unnoticed if that were the value here.
TEST_F(FLibraryTest, WrittenAssetsReadBackEqual)
{
	Write("Child.json", R"({"EmitSeconds": 3})");
	Write("Glow.material.json", R"({})");
	// Numbers such as 0.1, 0.3 and 0.7 have no exact binary form, so the written digits must be
	// enough to give back the same float. The keyless curve with DefaultValue 7 needs the object
	// form, since a bare array of keys has no place for that value.
	const UUIParticleEmitterAsset* Asset = Load(R"({
		"EmitterType": "Curve", "StartTimeOffset": 0.1, "DrawEffect": "ReverseGamma",
		"Size": {"Type": "FloatCurveRange", "FloatCurveRangeValue": {"Min": {"CurveData": [{"Time": 0, "Value": 0.3},
			{"Time": 0.7, "Value": 2, "InterpMode": "Cubic", "ArriveTangent": 1.5, "LeaveTangent": -1}]},
			"Max": {"CurveData": {"Keys": [], "DefaultValue": 7}, "Loop": true}}},
		"Color": {"LinearColorCurveRangeValue": {"RandomKey_G_B": true}},
		"Gravity": {"Type": "Vector2DRange", "Vector2DRangeValue": {"Min": [0, 9.8], "Max": [1, 12]}},
		"ResourceObject": "Glow.material.json",
		"ChildrenEmitters": [{"ChildrenAsset": "Child.json", "FollowParentSpeedPercent": 0.25}],
		"ScalarParamsWhenStart": [{"ScalarParamName": "LifeSpan"}],
		"LevelOfDetail": [null, "Child.json"]})");
	ASSERT_NE(Asset, nullptr);
	std::string Text;
	FString Error;
	// The library is passed in because references are written as paths, which it looks up for each
	// object.
	ASSERT_TRUE(WriteUIParticleEmitterAsset(*Asset, Library, Text, Error)) << Error;
	const UUIParticleEmitterAsset* Again = Load(Text);
	ASSERT_NE(Again, nullptr) << Text;
	EXPECT_TRUE(UIParticleEmitterAssetsEqual(*Asset, *Again)) << Text;
	// The child's path resolves to the object already loaded, so the pointers match.
	EXPECT_EQ(Again->ChildrenEmitters[0].ChildrenAsset, Asset->ChildrenEmitters[0].ChildrenAsset);
	// Python's json reads what was written: every field of the emitter, the property with its one value member.
	const FString Written = Content / "Written.json";
	WriteTextFile(Written, Text);
	// The 48 counts the emitter's top-level members and changes when a field is added. Python
	// printing 0.1 shows that the short form was written, not the float widened to
	// 0.10000000149011612. Size has only its Type and the one value that Type uses, and the null
	// level of detail is kept as None.
	EXPECT_EQ(RunPython("import json\nd = json.load(open('" + Written.ToStdString() + "'))\n"
	                    "print(len(d), d['StartTimeOffset'], sorted(d['Size']), d['LevelOfDetail'])\n"),
	          "48 0.1 ['FloatCurveRangeValue', 'Type'] [None, 'Child.json']\n");

	UUIParticleAsset Effect;
	// The braces fill the entry by position, so this line depends on the order in which the entry
	// declares its members.
	Effect.Emitters.push_back({false, 0.5f, 3, Asset->ChildrenEmitters[0].ChildrenAsset});
	ASSERT_TRUE(WriteUIParticleAsset(Effect, Library, Text, Error)) << Error;
	EXPECT_NE(Text.find("\"Asset\": \"Child.json\""), std::string::npos) << Text;
	// A reference to an asset no file holds cannot be written.
	UUIParticleEmitterAsset Loose;
	// Loose is a local object that never went through the library, so there is no path to write
	// for it. The writer has to fail instead of writing null, which would silently lose the
	// reference.
	Effect.Emitters[0].Asset = &Loose;
	EXPECT_FALSE(WriteUIParticleAsset(Effect, Library, Text, Error));
	EXPECT_TRUE(Error.Contains("no file of the library holds")) << *Error;
}
