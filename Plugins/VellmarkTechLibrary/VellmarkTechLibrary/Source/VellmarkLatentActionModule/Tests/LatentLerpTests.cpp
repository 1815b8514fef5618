// Latent lerps as event sequences: what each firing says (OutExec, Value, LerpData) through the frames of a world.

#include "GameFramework/GameInstance.h"
#include "GameFramework/GameplayStatics.h"
#include "GameFramework/World.h"
#include "LatentActionLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

namespace
{
	// Default stream precision is six significant digits, which hides float noise: 10 times 0.3f
	// prints as 3.
	std::string Number(float Value)
	{
		std::ostringstream Out;
		Out << Value;
		return Out.str();
	}

	// The content's node: it owns the lerp's outputs and records every firing of its output link.
	class UNode : public UObject
	{
	public:
		ELatentLerpExec OutExec = ELatentLerpExec::Then;
		float Value = 0.0f;
		int32 IntValue = 0;
		FRotator RotatorValue;
		FLatentLerpData LerpData;
		std::vector<std::string> Log;
		std::function<void()> OnFire;

		bool ProcessEvent(FName FunctionName, void* Params) override
		{
			// The parameter block is the link number from FLatentActionInfo. Link 1 marks an
			// integer lerp and selects IntValue for the log.
			const int32 Link = *static_cast<int32*>(Params);
			if (FunctionName == FName("Delayed"))
			{
				Log.push_back("delay done");
				return true;
			}
			Log.push_back(std::string(LexToString(OutExec)) + " " + Number(Link == 1 ? float(IntValue) : Value));
			// Runs after the entry is logged, so firings caused by the hook appear below the one
			// that triggered them.
			if (OnFire)
			{
				OnFire();
			}
			return true;
		}
	};

	struct FScene
	{
		UWorld* World = NewObject<UWorld>();
		UNode* Node = NewObject<UNode>(World, FName("Node"));
		UCurveFloat* Linear = NewObject<UCurveFloat>(World);

		FScene()
		{
			World->BeginPlay();
			// Keys (0, 0) and (1, 1) make the curve an identity, so alpha equals elapsed time over
			// duration.
			Linear->FloatCurve.AddKey(0.0f, 0.0f);
			Linear->FloatCurve.AddKey(1.0f, 1.0f);
		}
		~FScene() { DestroyObject(World); }
		FLatentActionInfo Info(int32 UUID = 7, int32 Link = 0) const { return {Link, UUID, FName("Ubergraph"), Node}; }
		// With the default range of 10 to 20, alpha can be read off the log: 12.5 means 0.25.
		void Float(float Duration, UCurveFloat* Curve, float Start = 10, float End = 20, int32 UUID = 7)
		{
			ULatentActionLibrary::FloatLerp(Node, Duration, Curve, Start, End, Info(UUID), Node->OutExec, Node->Value,
			                                Node->LerpData);
		}
		void Frames(int Count, float DeltaTime)
		{
			for (int Index = 0; Index < Count; ++Index)
			{
				World->Tick(DeltaTime);
			}
		}
		// Notes share the log with the firings, so the expected lists also check what happened
		// before and after a call.
		void Note(const std::string& Text) { Node->Log.push_back(Text); }
	};

	struct FCase
	{
		const char* Name;
		std::function<void(FScene&)> Run;
		std::vector<std::string> Expected;
	};

	TEST(LatentLerp, EventSequences)
	{
		const FCase Cases[] = {
		    {"one second of quarter frames from 10 to 20",
		     [](FScene& S)
		     {
			     S.Float(1.0f, S.Linear);
			     // Four frames update, the fifth completes and the sixth finds no action. The
			     // elapsed time noted afterwards is 0 because Finish resets it.
			     S.Frames(6, 0.25f);
			     S.Note("elapsed " + Number(S.Node->LerpData.ElapsedTime) + ", uuid " +
			            std::to_string(ULatentActionLibrary::LatentLerpDataToUUID(S.Node->LerpData)) + ", object " +
			            ULatentActionLibrary::LatentLerpDataToString(S.Node->LerpData).ToStdString());
		     },
		     {"Then 10", "Update 12.5", "Update 15", "Update 17.5", "Update 20", "Complete 20", "elapsed 0, uuid 7, object Node"}},
		    {"the last update samples past the end, unclamped",
		     [](FScene& S)
		     {
			     S.Float(1.0f, S.Linear, 0, 10);
			     // Elapsed time goes 0.3, 0.6, 0.9, 1.2. At 1.2 the curve holds its last key's
			     // value of 1, giving 10, and the fifth frame completes.
			     S.Frames(5, 0.3f);
		     },
		     {"Then 0", "Update 3", "Update 6", "Update 9", "Update 10", "Complete 10"}},
		    {"pause after two updates, resume three frames later",
		     [](FScene& S)
		     {
			     S.Float(1.0f, S.Linear);
			     S.Frames(2, 0.25f);
			     ULatentActionLibrary::PauseLerp(S.Node, 7);
			     // The elapsed time stays at 0.5 and nothing is logged. After resuming, the three
			     // frames reach 0.75, then 1.0, then Complete.
			     S.Frames(3, 0.25f);
			     ULatentActionLibrary::ResumeLerp(S.Node, 7);
			     S.Frames(3, 0.25f);
		     },
		     {"Then 10", "Update 12.5", "Update 15", "Update 17.5", "Update 20", "Complete 20"}},
		    {"terminating: an unknown id is refused, a known one goes without firing",
		     [](FScene& S)
		     {
			     S.Float(1.0f, S.Linear);
			     S.Note(ULatentActionLibrary::TerminateLerp(S.Node, 99) ? "found 99" : "no 99");
			     S.Frames(1, 0.25f);
			     S.Note(ULatentActionLibrary::TerminateLerp(S.Node, 7) ? "found 7" : "no 7");
			     S.Frames(2, 0.25f);
			     // Removal neither advances nor resets the time, so the 0.25 of the single update
			     // is still there.
			     S.Note("elapsed " + Number(S.Node->LerpData.ElapsedTime));
		     },
		     {"Then 10", "no 99", "Update 12.5", "found 7", "elapsed 0.25"}},
		    {"terminating all also cancels a delay",
		     [](FScene& S)
		     {
			     UKismetSystemLibrary::Delay(S.Node, 0.5f, FLatentActionInfo(0, 3, FName("Delayed"), S.Node));
			     S.Float(1.0f, S.Linear);
			     // The delay is registered under the same node, so it goes too: the four frames
			     // cover a full second, past its 0.5, without "delay done".
			     ULatentActionLibrary::TerminateAllLerps(S.Node);
			     S.Frames(4, 0.25f);
		     },
		     {"Then 10"}},
		    {"a delay alone fires once its time has passed",
		     [](FScene& S)
		     {
			     UKismetSystemLibrary::Delay(S.Node, 0.5f, FLatentActionInfo(0, 3, FName("Delayed"), S.Node));
			     // Same id as the pending delay, so this call neither restarts nor replaces it,
			     // and the 0.5 second delay still fires.
			     UKismetSystemLibrary::Delay(S.Node, 5.0f, FLatentActionInfo(0, 3, FName("Delayed"), S.Node));
			     S.Frames(1, 0.25f);
			     S.Note("quarter");
			     S.Frames(3, 0.25f);
		     },
		     {"quarter", "delay done"}},
		    // The second call's zero-time update reaches the first run too; both runs share the node's outputs.
		    {"two runs of one node both fire; the second starts from the alpha the first left",
		     [](FScene& S)
		     {
			     S.Float(1.0f, S.Linear);
			     S.Frames(1, 0.5f);
			     // LerpData still holds 0.5 seconds. The first run fires an Update at that time,
			     // then the second its Then.
			     S.Float(1.0f, S.Linear);
			     // Both runs add to the one shared elapsed time: the first moves it to 0.75 and
			     // logs 17.5, the second to 1.0 and logs 20.
			     S.Frames(1, 0.25f);
		     },
		     {"Then 10", "Update 15", "Update 15", "Then 15", "Update 17.5", "Update 20"}},
		    {"a single-key curve fires only Complete",
		     [](FScene& S)
		     {
			     UCurveFloat* One = NewObject<UCurveFloat>(S.World);
			     // One key gives a time range of zero. Alpha was never written and is still 0, so
			     // Complete reports the start value 10.
			     One->FloatCurve.AddKey(0.5f, 3.0f);
			     S.Float(1.0f, One);
			     S.Frames(2, 0.25f);
		     },
		     {"Complete 10"}},
		    {"no curve behaves as a flat one",
		     [](FScene& S)
		     {
			     S.Float(1.0f, nullptr);
			     S.Frames(2, 0.25f);
		     },
		     {"Complete 10"}},
		    {"a zero duration fires Complete once",
		     [](FScene& S)
		     {
			     // Preset to something other than Complete, so the logged word proves that the
			     // action wrote OutExec before firing.
			     S.Node->OutExec = ELatentLerpExec::Update;
			     S.Float(0.0f, S.Linear);
			     S.Frames(2, 0.25f);
		     },
		     {"Complete 10"}},
		    {"a negative duration fires Then at the call and Complete next",
		     [](FScene& S)
		     {
			     // Only a duration of exactly 0 takes the zero-duration step, so this run fires
			     // Then first; on the next update 0 >= -1 completes it.
			     S.Float(-1.0f, S.Linear);
			     S.Frames(2, 0.25f);
		     },
		     {"Then 10", "Complete 10"}},
		    // The new run's zero-time update, from inside the first run's firing, reaches the first run once more.
		    {"a lerp started from a firing takes its first update at once",
		     [](FScene& S)
		     {
			     S.Node->OnFire = [&S]
			     {
				     S.Node->OnFire = nullptr;
				     S.Float(0.5f, S.Linear, 0, 1, 8);
			     };
			     S.Float(1.0f, S.Linear);
			     // The first run brings the shared time to 0.25 and logs 12.5. The second adds
			     // 0.25 more, and 0.5 / 0.5 gives alpha 1, the end of its 0 to 1 range.
			     S.Frames(1, 0.25f);
		     },
		     {"Then 10", "Update 10", "Then 0", "Update 12.5", "Update 1"}},
		};
		for (const FCase& Case : Cases)
		{
			// A fresh scene per case, because elapsed time and alpha stay in the node's LerpData
			// between runs.
			FScene Scene;
			Case.Run(Scene);
			EXPECT_EQ(Scene.Node->Log, Case.Expected) << Case.Name;
		}
	}

	TEST(LatentLerp, TypedValues)
	{
		FScene S;
		UCurveFloat* Half = NewObject<UCurveFloat>(S.World);
		Half->FloatCurve.AddKey(0.0f, 0.0f);
		// The second key sits at 2, so normalised time 1 yields 0.5 and time 0.5 yields 0.25.
		Half->FloatCurve.AddKey(2.0f, 1.0f);
		struct FIntCase
		{
			int32 Start;
			int32 End;
			int32 Expected;
		};
		// At alpha 0.5 the sums are 1.5, -1.5 and 5, which tells truncation toward zero from
		// rounding down: -1.5 must give -1, not -2.
		for (const FIntCase& Case : {FIntCase{0, 3, 1}, FIntCase{0, -3, -1}, FIntCase{5, 5, 5}})
		{
			FLatentActionInfo Info(1, 40 + Case.End, FName("Ubergraph"), S.Node);
			ULatentActionLibrary::IntLerp(S.Node, 1.0f, Half, Case.Start, Case.End, Info, S.Node->OutExec,
			                              S.Node->IntValue, S.Node->LerpData);
			S.Frames(1, 1.0f);
			EXPECT_EQ(S.Node->IntValue, Case.Expected) << Case.Start << " to " << Case.End << " at alpha 0.5, truncated";
			ULatentActionLibrary::TerminateAllLerps(S.Node);
		}
		// Four times INT32_MAX lies far above 2^31, so the upper clamp is taken.
		EXPECT_EQ(ComputeLatentLerp(0, INT32_MAX, 4.0f, false), INT32_MAX) << "out of range saturates";
		EXPECT_EQ(ComputeLatentLerp(0, 10, NAN, false), 0);

		ULatentActionLibrary::RotatorLerp(S.Node, 1.0f, S.Linear, FRotator(0, 350, 0), FRotator(0, 10, 0), true,
		                                  S.Info(50), S.Node->OutExec, S.Node->RotatorValue, S.Node->LerpData);
		S.Frames(1, 0.5f);
		// The short way is +20 degrees, so half of it gives 360; the result is not wrapped back to
		// 0.
		EXPECT_FLOAT_EQ(S.Node->RotatorValue.Yaw, 360.0f) << "the short way from 350 to 10";
		ULatentActionLibrary::TerminateAllLerps(S.Node);
		// Without the shortest path the difference is -340, and 350 - 170 = 180.
		EXPECT_FLOAT_EQ(RLerp(FRotator(0, 350, 0), FRotator(0, 10, 0), 0.5f, false).Yaw, 180.0f);
		// Pitch from -170 to 170 is -20 the short way; a quarter of that gives -175.
		EXPECT_FLOAT_EQ(RLerp(FRotator(-170, 0, 90), FRotator(170, 0, -90), 0.25f, true).Pitch, -175.0f);

		// RawCurveLerp: the value is the curve's, the alpha linear.
		ULatentActionLibrary::RawCurveLerp(S.Node, 2.0f, Half, S.Info(60), S.Node->OutExec, S.Node->Value,
		                                   S.Node->LerpData);
		// One of two seconds makes the linear alpha 0.5, where the curve reads 0.25. Value and
		// Alpha differ because the raw lerp sends the curve sample to Value.
		S.Frames(1, 1.0f);
		EXPECT_FLOAT_EQ(S.Node->Value, 0.25f);
		EXPECT_FLOAT_EQ(S.Node->LerpData.Alpha, 0.5f);
		EXPECT_EQ(ULatentActionLibrary::LatentActionDataToString(FLatentActionData()), "None");
	}

	// The outputs live in the node: once it is destroyed, the lerp must write nothing there.
	TEST(LatentLerp, DestroyedTargetIsNeverWritten)
	{
		FScene S;
		UWorld* World = S.World;
		auto* Doomed = NewObject<UNode>(World);
		FLatentActionInfo Info(0, 5, FName("Ubergraph"), Doomed);
		ULatentActionLibrary::FloatLerp(Doomed, 1.0f, S.Linear, 0, 1, Info, Doomed->OutExec, Doomed->Value,
		                                Doomed->LerpData);
		EXPECT_EQ(World->GetLatentActionManager().GetNumActionsForObject(Doomed), 1);
		DestroyObject(Doomed);
		// The frames give the manager its chance to update a leftover action, which would then
		// write through references into the destroyed node.
		S.Frames(3, 0.25f);
		EXPECT_EQ(World->GetLatentActionManager().GetNumActionsForObject(S.Node), 0);

		// Without a world nothing happens and the node never fires.
		auto* Homeless = NewObject<UNode>();
		ULatentActionLibrary::FloatLerp(Homeless, 1.0f, S.Linear, 0, 1, FLatentActionInfo(0, 1, FName("U"), Homeless),
		                                Homeless->OutExec, Homeless->Value, Homeless->LerpData);
		EXPECT_TRUE(Homeless->Log.empty());
		EXPECT_FALSE(ULatentActionLibrary::TerminateLerp(Homeless, 1));
		DestroyObject(Homeless);
	}

	TEST(LatentLerp, GameInstanceManagerServesItsWorld)
	{
		FScene S;
		auto* Instance = NewObject<UGameInstance>();
		S.World->SetGameInstance(Instance);
		S.Float(1.0f, S.Linear);
		// Once a game instance is set, the world hands out that instance's manager, so the lerp is
		// counted there.
		EXPECT_EQ(Instance->GetLatentActionManager().GetNumActionsForObject(S.Node), 1);
		S.Frames(5, 0.25f);
		EXPECT_EQ(S.Node->Log.back(), "Complete 20");
		// Detached first, so the world does not keep pointing at the destroyed instance.
		S.World->SetGameInstance(nullptr);
		DestroyObject(Instance);
	}
}
