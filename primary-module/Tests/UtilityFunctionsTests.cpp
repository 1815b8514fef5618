// The utility library: string order, dates and the time of day, flags, controllers, sprites, the look-at height,
// the two-sided projection (against numpy), the debug output and the forced crash.

#include "UtilityFunctionsLibrary.h"
#include "UtilityFunctionsCore.h"

#include "EngineTestSupport.h"
#include "Misc/FatalError.h"
#include "Misc/LowLevelOutput.h"
#include "GameFramework/World.h"
#include "Misc/PlatformInput.h"
#include "Slate/SlateApplication.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

TEST(UtilityStrings, CompareCodePointsWithAsciiLettersFoldedToLowerCase)
{
	struct FCase
	{
		const char* A;
		const char* B;
		int Sign; // of compare(A, B)
	};
	// The underscore rows need the fold to go to lower case: '_' (0x5F) lies between 'A' (0x41)
	// and 'a' (0x61), so "_" sorts before "A" only once 'A' has become 'a'. The last row needs the
	// fold to stop at ASCII: Ü (U+00DC) is below ü (U+00FC), while folding it would tie the first
	// letters and let 'n' against 'b' turn the sign to 1.
	const FCase Cases[] = {
	    {"apple", "Banana", -1}, {"Banana", "apple", 1}, {"_", "a", -1}, {"_", "A", -1}, {"Zed", "zed", 0},
	    {"abc", "abcd", -1},     {"", "", 0},            {"", "a", -1},  {"é", "z", 1},  {"Ünder", "über", -1},
	};
	for (const FCase& Case : Cases)
	{
		const FString A(Case.A), B(Case.B);
		const int Sign = Case.Sign;
		EXPECT_EQ(UUtilityFunctionsLibrary::Less_String(A, B), Sign < 0) << Case.A << " " << Case.B;
		EXPECT_EQ(UUtilityFunctionsLibrary::LessEqual_String(A, B), Sign <= 0) << Case.A << " " << Case.B;
		EXPECT_EQ(UUtilityFunctionsLibrary::Greater_String(A, B), Sign > 0) << Case.A << " " << Case.B;
		EXPECT_EQ(UUtilityFunctionsLibrary::GreaterEqual_String(A, B), Sign >= 0) << Case.A << " " << Case.B;
	}
}

TEST(UtilityStrings, StrippingMarkupKeepsWhatTheRichTextShows)
{
	// Leading line breaks go while one between texts stays, the entities turn back into their
	// characters, a self-closing tag leaves nothing behind, and a '<' that opens no tag is kept as
	// text.
	const std::pair<const char*, const char*> Cases[] = {
	    {"<Bold>Hi</> there", "Hi there"},
	    {"plain", "plain"},
	    {"\n\n<Bold>first</>\nsecond", "first\nsecond"},
	    {"a &lt;b&gt; &amp; &quot;c&quot;", "a <b> & \"c\""},
	    {"<Icon id=\"ox\"/>cart", "cart"},
	    {"<Red>one</><Blue>two</>", "onetwo"},
	    {"a < b", "a < b"},
	    {"", ""},
	};
	for (const auto& [Rich, Shown] : Cases)
	{
		EXPECT_EQ(UUtilityFunctionsLibrary::StripRichTextMarkup(Rich), FString(Shown)) << Rich;
	}
}

TEST(UtilityDates, DayOfWeekAgreesWithPythonsWeekday)
{
	std::mt19937 Random(2020);
	// Days stop at 28 so that every month has them, and 1 to 9999 are the years Python's datetime
	// accepts.
	std::uniform_int_distribution<int> Year(1, 9999), Month(1, 12), Day(1, 28), Hour(0, 23);
	std::ostringstream Program;
	std::ostringstream Ours;
	Program << "import datetime\n";
	// 1 January 2020 was a Wednesday, so 2 pins the numbering to Monday = 0 without help from
	// Python.
	EXPECT_EQ(UUtilityFunctionsLibrary::GetDayOfWeek(FDateTime(2020, 1, 1)), 2);
	for (int Index = 0; Index < 300; ++Index)
	{
		const int Y = Year(Random), M = Month(Random), D = Day(Random), H = Hour(Random);
		Program << "print(datetime.datetime(" << Y << "," << M << "," << D << "," << H << ").weekday())\n";
		Ours << UUtilityFunctionsLibrary::GetDayOfWeek(FDateTime(Y, M, D, H, 0, 0)) << "\n";
	}
	// All dates go to Python in one program, as a process for each would be slow, so the two texts
	// must match line for line, breaks included.
	EXPECT_EQ(Ours.str(), RunPython(Program.str()));
}

TEST(UtilityDates, TheTimeOfDaySplitsAtItsThresholds)
{
	struct FCase
	{
		double DayShare;
		float Early, Mid, Late;
	};
	// With thresholds 0.25 and 0.75, a share of 0.9 gives 0.25 to Early, the 0.5 between the
	// thresholds to Mid and the remaining 0.15 to Late; weighted by 1, 10 and 100 that is 0.25 + 5
	// + 15 = 20.25. A share of 0.1 ends before the first threshold, so Mid and Late stay 0.
	const FCase Cases[] = {{0.5, 0.25f, 0.25f, 0.0f}, {0.9, 0.25f, 0.5f, 0.15f}, {0.1, 0.1f, 0.0f, 0.0f}};
	for (const FCase& Case : Cases)
	{
		// A tick is 100 ns, so a day has 24 x 3600 x 10,000,000 = 864,000,000,000 of them, and a
		// share of 0.5 becomes 432,000,000,000.
		const FTimespan Time(static_cast<int64>(Case.DayShare * 864000000000.0));
		const UtilityCore::FTimeOfDayParts Parts = UtilityCore::SplitTimeOfDay(Time.GetTicks(), 0.25f, 0.75f);
		EXPECT_NEAR(Parts.Early, Case.Early, 1e-6f) << Case.DayShare;
		EXPECT_NEAR(Parts.Mid, Case.Mid, 1e-6f) << Case.DayShare;
		EXPECT_NEAR(Parts.Late, Case.Late, 1e-6f) << Case.DayShare;
		// Weights 1, 10 and 100 make each part show in the sum.
		EXPECT_NEAR(UUtilityFunctionsLibrary::GetTimeOfDayModifiedPercentage(Time, 1.0f, 10.0f, 100.0f, 0.25f, 0.75f),
		            Case.Early + 10.0f * Case.Mid + 100.0f * Case.Late, 1e-4f)
		    << Case.DayShare;
	}
}

TEST(UtilityFlags, AddsOnlyWhenBothArraysHaveTheSameNonZeroLength)
{
	// Starting from ones rather than zeros shows that the flags are added to what is there and not
	// written over it.
	TArray<int32> Out = {1, 1, 1, 1};
	UUtilityFunctionsLibrary::AddFlagsToIntArray({true, true, true}, Out);
	EXPECT_EQ(Out, (TArray<int32>{1, 1, 1, 1}));
	UUtilityFunctionsLibrary::AddFlagsToIntArray({true, false, true, true}, Out);
	EXPECT_EQ(Out, (TArray<int32>{2, 1, 2, 2}));
	TArray<int32> Empty;
	UUtilityFunctionsLibrary::AddFlagsToIntArray({}, Empty);
	EXPECT_TRUE(Empty.empty());
}

TEST(UtilityPlatform, ControllerKindsMapAndSlotsOutsideTheRangeAreUnassigned)
{
	// Two kinds share SiriRemote, so the mapping cannot be turned around. The value 9 stands for a
	// kind without a mapping, which must come out as Unassigned and not as a bare number.
	const std::pair<EPlatformControllerKind, EVellmarkControllerType> Cases[] = {
	    {EPlatformControllerKind::None, EVellmarkControllerType::Unassigned},
	    {EPlatformControllerKind::MicroGamepad, EVellmarkControllerType::SiriRemote},
	    {EPlatformControllerKind::DirectionalRemote, EVellmarkControllerType::SiriRemote},
	    {EPlatformControllerKind::ExtendedGamepad, EVellmarkControllerType::ExtendedGamepad},
	    {EPlatformControllerKind::XboxGamepad, EVellmarkControllerType::XboxGamepad},
	    {EPlatformControllerKind::DualShockGamepad, EVellmarkControllerType::DualShockGamepad},
	    {static_cast<EPlatformControllerKind>(9), EVellmarkControllerType::Unassigned},
	};
	for (const auto& [Kind, Expected] : Cases)
	{
		FPlatformInput::SetControllerKind(1, Kind);
		EXPECT_EQ(UUtilityFunctionsLibrary::GetControllerType(1), Expected) << static_cast<int>(Kind);
	}
	// Slot 0 holds a gamepad so that an outside index clamped to 0 would return XboxGamepad and
	// fail. MaxControllerSlots itself is the first index past the end.
	FPlatformInput::SetControllerKind(0, EPlatformControllerKind::XboxGamepad);
	for (int32 Outside : {-1, FPlatformInput::MaxControllerSlots, 1000})
	{
		EXPECT_EQ(UUtilityFunctionsLibrary::GetControllerType(Outside), EVellmarkControllerType::Unassigned);
	}
	EXPECT_STREQ(LexToString(EVellmarkControllerType::SiriRemote), "EVellmarkControllerType::SiriRemote");

	// A gamepad counts only while there is a UI application to report it.
	EXPECT_FALSE(UUtilityFunctionsLibrary::IsGamepadConnected());
	// Slot 0 still holds the Xbox kind from above, so the answers before and after this call
	// differ only through the application.
	FSlateApplication::Create();
	EXPECT_TRUE(UUtilityFunctionsLibrary::IsGamepadConnected());
	FPlatformInput::Reset();
	EXPECT_FALSE(UUtilityFunctionsLibrary::IsGamepadConnected());
	EXPECT_FALSE(UUtilityFunctionsLibrary::HasUserMouseCapture(0));
	// The application is process-wide; left running, it would change what later tests see.
	FSlateApplication::Shutdown();
}

TEST(UtilitySprites, AtlasDataAndBakedVerticesAndTheNullSprite)
{
	const FSpriteAtlasData None = UUtilityFunctionsLibrary::GetSpriteAtlasData(nullptr);
	EXPECT_EQ(None.AtlasTexture, nullptr);
	EXPECT_EQ(None.StartUV, FVector2D(0.0f, 0.0f));
	EXPECT_EQ(None.SizeUV, FVector2D(1.0f, 1.0f));
	EXPECT_EQ(None.SourceSize, FVector2D(0.0f, 0.0f));

	UTexture2D* Atlas = UTexture2D::CreateTransient(512, 256);
	UPaperSprite* Sprite = NewObject<UPaperSprite>();
	// The size in UV times the atlas size gives the source size: 0.125 x 512 = 64 and 0.25 x 256 =
	// 64.
	Sprite->SetSlateAtlasData({Atlas, FVector2D(0.25f, 0.5f), FVector2D(0.125f, 0.25f)});
	// Each vertex holds X, Y, U and V, of which only the first two are returned as the position.
	Sprite->BakedRenderData = {{-8.0f, 4.0f, 0.25f, 0.5f}, {8.0f, 4.0f, 0.375f, 0.5f}, {8.0f, -4.0f, 0.375f, 0.75f}};
	const FSpriteAtlasData Data = UUtilityFunctionsLibrary::GetSpriteAtlasData(Sprite);
	EXPECT_EQ(Data.AtlasTexture, Atlas);
	EXPECT_EQ(Data.SourceSize, FVector2D(64.0f, 64.0f));
	// Without a texture there is no pixel size to multiply by, so the source size is zero even
	// though the UV rectangle is set.
	Sprite->SetSlateAtlasData({nullptr, FVector2D(0.25f, 0.5f), FVector2D(0.125f, 0.25f)});
	EXPECT_EQ(UUtilityFunctionsLibrary::GetSpriteAtlasData(Sprite).SourceSize, FVector2D(0.0f, 0.0f));

	struct FCase
	{
		const UPaperSprite* Sprite;
		int32 Index;
		bool bValid;
		FVector2D Position;
	};
	// A value no vertex has, so that a rejected index or sprite can be seen to leave Position as
	// it was.
	const FVector2D Untouched(99.0f, 99.0f);
	const FCase Cases[] = {{Sprite, 0, true, {-8.0f, 4.0f}},  {Sprite, 2, true, {8.0f, -4.0f}},
	                       {Sprite, 3, false, Untouched},    {Sprite, -1, false, Untouched},
	                       {nullptr, 0, false, Untouched}};
	for (const FCase& Case : Cases)
	{
		FVector2D Position = Untouched;
		bool bValid = !Case.bValid;
		UUtilityFunctionsLibrary::GetSpriteVertexPosition(Case.Sprite, Case.Index, Position, bValid);
		EXPECT_EQ(bValid, Case.bValid) << Case.Index;
		EXPECT_EQ(Position, Case.Position) << Case.Index;
	}
	DestroyObject(Sprite);
	DestroyObject(Atlas);
}

namespace
{
	// Spawns a character with its sprite at At. bVisible acts on the sprite component and bHidden
	// on the actor, two separate switches that the height search must both respect.
	APaperCharacter* MakeCharacter(UWorld* World, const FVector& At, bool bVisible = true, bool bHidden = false)
	{
		APaperCharacter* Character = World->SpawnActor<APaperCharacter>();
		Character->GetSprite()->SetWorldLocationAndRotation(At, FRotator());
		Character->GetSprite()->SetVisibility(bVisible);
		Character->SetActorHiddenInGame(bHidden);
		return Character;
	}
}

TEST(UtilityCamera, TheLookAtHeightFollowsTheLowestDrawnMemberNearTheParty)
{
	UWorld* World = NewObject<UWorld>();
	// At -500 this ox is lower than every other member, so counting it despite its hidden flag
	// would change each row it is in. It keeps the oxen list from being empty, which would stop
	// the search.
	APaperCharacter* HiddenOx = MakeCharacter(World, FVector(0.0f, 0.0f, -500.0f), true, true);
	struct FCase
	{
		const char* Name;
		TArray<APaperCharacter*> Characters;
		TArray<APaperCharacter*> Oxen;
		float PrevLookAtZ;
		bool bValid;
		float LookAtZ; // when valid; else LookAtZ stays at its start (-1)
	};
	// The reference line is Y = 0: a member 40 off counts and one 60 off does not. A step of 0.2
	// closes half the gap, so 50 towards 100 gives 75, while 50 to 400 is a jump of 350 and is not
	// smoothed. In the row of skipped members, the invisible one at -300 would otherwise win over
	// the one at 10.
	const FCase Cases[] = {
	    {"one visible character 40 off the reference, smoothed",
	     {MakeCharacter(World, FVector(0.0f, 40.0f, 100.0f))}, {HiddenOx}, 50.0f, true, 75.0f},
	    {"a jump of more than 150 is taken at once",
	     {MakeCharacter(World, FVector(0.0f, 0.0f, 400.0f))}, {HiddenOx}, 50.0f, true, 400.0f},
	    {"no oxen at all stops at once", {MakeCharacter(World, FVector(0.0f, 0.0f, 100.0f))}, {}, 50.0f, false, -1.0f},
	    {"hidden, invisible and pending-kill members are skipped",
	     {MakeCharacter(World, FVector(0.0f, 0.0f, -300.0f), false), MakeCharacter(World, FVector(0.0f, 0.0f, 10.0f)),
	      nullptr},
	     {HiddenOx}, 10.0f, true, 10.0f},
	    {"nobody near the party is not valid", {MakeCharacter(World, FVector(0.0f, 60.0f, 100.0f))}, {HiddenOx}, 0.0f,
	     false, -1.0f},
	};
	for (const FCase& Case : Cases)
	{
		// One identity origin for each member and at least one for an empty list, so the row
		// without oxen lacks only the oxen and not their origins too.
		const TArray<FTransform> Origins(std::max<size_t>(Case.Characters.size(), 1), FTransform());
		const TArray<FTransform> OxenOrigins(std::max<size_t>(Case.Oxen.size(), 1), FTransform());
		bool bValid = !Case.bValid;
		float LookAtZ = -1.0f;
		UUtilityFunctionsLibrary::GetLowestCharacterPositionOptimized(Case.Characters, Origins, Case.Oxen,
		                                                              OxenOrigins, 0.0f, Case.PrevLookAtZ, 0.2f,
		                                                              bValid, LookAtZ);
		EXPECT_EQ(bValid, Case.bValid) << Case.Name;
		EXPECT_NEAR(LookAtZ, Case.LookAtZ, 1e-3f) << Case.Name;
	}

	// The Ex form: each ox against its own origin, the X band beyond 650 and a half-life of 0.3 s.
	APaperCharacter* Walker = MakeCharacter(World, FVector(0.0f, 0.0f, 100.0f));
	// Against its own origin this ox is 1050 - 250 = 800 off in X and 0 in Y; against the party's
	// line it is 500 off in Y, which the last call below relies on.
	APaperCharacter* FarOx = MakeCharacter(World, FVector(1050.0f, 500.0f, 20.0f));
	const TArray<FTransform> Origins = {FTransform(FVector(0.0f, 0.0f, 0.0f))};
	const TArray<FTransform> OxenOrigins = {FTransform(FVector(250.0f, 500.0f, 0.0f))};
	bool bValid = false;
	float LookAtZ = -1.0f;
	// The ox stands 800 off in X: (800 - 650) x 0.25 = 37.5 raises it to 57.5, below the walker's 100.
	UUtilityFunctionsLibrary::GetLowestCharacterPositionEx({Walker}, Origins, {FarOx}, OxenOrigins, FVector(), 57.5f,
	                                                       0.3f, bValid, LookAtZ);
	EXPECT_TRUE(bValid);
	EXPECT_NEAR(LookAtZ, 57.5f, 1e-3f);
	UUtilityFunctionsLibrary::GetLowestCharacterPositionEx({Walker}, Origins, {FarOx}, OxenOrigins, FVector(), 77.5f,
	                                                       0.3f, bValid, LookAtZ);
	EXPECT_NEAR(LookAtZ, 67.5f, 1e-3f); // halfway in one half-life
	// The Optimized form measures Y only: the ox is 500 off the party's line and does not count.
	UUtilityFunctionsLibrary::GetLowestCharacterPositionOptimized({Walker}, Origins, {FarOx}, OxenOrigins, 0.0f,
	                                                              100.0f, 0.2f, bValid, LookAtZ);
	// The previous height and the walker are both at 100, so a counted ox at 20 would show as a
	// lower result.
	EXPECT_NEAR(LookAtZ, 100.0f, 1e-3f);
	World->EndPlay(EEndPlayReason::Quit);
	DestroyObject(World);
}

TEST(UtilityProjection, AgreesWithNumpyInFrontOfAndBehindTheCamera)
{
	ULocalPlayer* Local = NewObject<ULocalPlayer>();
	UGameViewportClient* Client = NewObject<UGameViewportClient>();
	FViewport Viewport;
	Viewport.SetSizeXY(FIntPoint(1280, 720));
	Local->ViewportClient = Client;
	Local->ViewInfo = {FVector(100.0f, -50.0f, 300.0f), FRotator(-20.0f, 35.0f, 5.0f), 75.0f};
	// The player has the right half of the 1280 x 720 viewport: it starts at 0.5 x 1280 = 640 and
	// is 640 wide and 720 high, the minx, miny, w and h of the Python code.
	Local->Origin = FVector2D(0.5f, 0.0f);
	Local->Size = FVector2D(0.5f, 1.0f);
	APlayerController* Player = NewObject<APlayerController>();
	Player->Player = Local;

	// A null player must leave Screen alone, which the 7s show; a client without a viewport has it
	// set to zero instead.
	FVector2D Screen(7.0f, 7.0f);
	bool bBehind = false;
	EXPECT_FALSE(UUtilityFunctionsLibrary::ProjectWorldToScreenBidirectional(nullptr, FVector(), Screen, bBehind));
	EXPECT_EQ(Screen, FVector2D(7.0f, 7.0f));
	// A client without a viewport cannot be projected: (0, 0).
	EXPECT_FALSE(UUtilityFunctionsLibrary::ProjectWorldToScreenBidirectional(Player, FVector(), Screen, bBehind));
	EXPECT_EQ(Screen, FVector2D(0.0f, 0.0f));
	Client->Viewport = &Viewport;

	// Two points in front of the camera, two behind it and the camera's own position. That last
	// one has depth 0, where the divisor falls back to 1 and the result is the middle of the
	// player's view: (960, 360), or (320, 360) when relative.
	const FVector Points[] = {{900.0f, 300.0f, 100.0f}, {500.0f, -400.0f, 600.0f}, {-800.0f, -600.0f, 100.0f},
	                          {-300.0f, 200.0f, 900.0f}, {100.0f, -50.0f, 300.0f}};
	std::ostringstream Program;
	std::ostringstream Ours;
	// Nine significant digits carry any float through text unchanged.
	Program.precision(9);
	Ours.precision(9);
	// Dividing by |wc| and not wc keeps a point behind the camera on its own side of the screen
	// instead of mirroring it through the centre; the sign goes out as the third number. The
	// vertical scale t*w/h makes the 75 degrees the horizontal field of view.
	Program << "import numpy as np\nfrom math import radians, sin, cos, tan\n"
	           "loc = np.array([100.0, -50.0, 300.0]); p, y, r = (radians(a) for a in (-20.0, 35.0, 5.0))\n"
	           // The rotation's axes as rows (forward, right, up), as the engine builds them.
	           "R = np.array([[cos(p)*cos(y), cos(p)*sin(y), sin(p)],\n"
	           "              [sin(r)*sin(p)*cos(y)-cos(r)*sin(y), sin(r)*sin(p)*sin(y)+cos(r)*cos(y), -sin(r)*cos(p)],\n"
	           "              [-(cos(r)*sin(p)*cos(y)+sin(r)*sin(y)), cos(y)*sin(r)-cos(r)*sin(p)*sin(y), cos(r)*cos(p)]])\n"
	           "minx, miny, w, h = 640, 0, 640, 720; t = 1/tan(radians(75.0)/2)\n"
	           "def project(P, relative):\n"
	           "    v = R @ (np.array(P) - loc)            # forward, right, up\n"
	           "    clip = np.array([v[1]*t, v[2]*t*w/h, 10.0, v[0]])  # reversed depth: z is the near plane\n"
	           "    wc = clip[3]; rr = 1/abs(wc if wc != 0 else 1.0)\n"
	           "    sx = (clip[0]*rr*0.5+0.5)*w + minx; sy = (0.5-clip[1]*rr*0.5)*h + miny\n"
	           "    if relative: sx -= minx; sy -= miny\n"
	           "    print('%.3f %.3f %d' % (sx, sy, wc < 0))\n";
	for (const FVector& Point : Points)
	{
		for (bool bRelative : {false, true})
		{
			ASSERT_TRUE(UUtilityFunctionsLibrary::ProjectWorldToScreenBidirectional(Player, Point, Screen, bBehind,
			                                                                        bRelative));
			char Line[96];
			std::snprintf(Line, sizeof(Line), "%.3f %.3f %d\n", Screen.X, Screen.Y, bBehind ? 1 : 0);
			Ours << Line;
			Program << "project([" << Point.X << "," << Point.Y << "," << Point.Z << "], " << (bRelative ? "True" : "False")
			        << ")\n";
		}
	}
	// Float against double: compare to the pixel's thousandth after rounding both the same way, allowing a last-digit
	// difference by comparing numbers rather than text.
	std::istringstream Expected(RunPython(Program.str(), "/usr/bin/python3"));
	std::istringstream Got(Ours.str());
	float EX, EY, GX, GY;
	int EB, GB;
	int Count = 0;
	// The loop runs on Python's lines, so with no output from Python it would check nothing; the
	// count after it, 5 points x 2 modes = 10, catches that.
	while (Expected >> EX >> EY >> EB)
	{
		ASSERT_TRUE(Got >> GX >> GY >> GB);
		EXPECT_NEAR(GX, EX, 0.05f) << Count;
		EXPECT_NEAR(GY, EY, 0.05f) << Count;
		EXPECT_EQ(GB, EB) << Count;
		++Count;
	}
	EXPECT_EQ(Count, 10);
	// Client still points at the Viewport on this function's stack, so the objects go before it
	// does.
	DestroyObject(Player);
	DestroyObject(Client);
	DestroyObject(Local);
}

TEST(UtilityOutput, LogStringWritesTheLineAndABreakAndForceCrashTakesTheFatalPath)
{
	{
		FScopedLowLevelOutputCapture Capture;
		UUtilityFunctionsLibrary::LogString("Camp reached");
		EXPECT_EQ(Capture.GetLines(), (TArray<FString>{"Camp reached", "\n"}));
	}
	// The handler throws instead of ending the process, so ForceCrash can run inside the test and
	// be recognised by the exception type.
	FScopedFatalErrorHandler Handler([](const FString& Message) { throw FFatalErrorException(*Message); });
	EXPECT_THROW(UUtilityFunctionsLibrary::ForceCrash(), FFatalErrorException);

	UUtilityFunctionsLibrary::SetTilesTestParameters("seed=7");
	EXPECT_EQ(UUtilityFunctionsLibrary::GetTilesTestParameters(), FString("seed=7"));
	EXPECT_EQ(UUtilityFunctionsLibrary::GetGPUBrandName(), FString("GenericGPUBrand"));
	EXPECT_EQ(UUtilityFunctionsLibrary::GetVellmarkPlatform(), EVellmarkPlatform::Linux);
}
