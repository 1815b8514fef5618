// Float curves, the object destruction path, script-style delegate bindings and the latent action manager.

#include "Core/Delegates.h"
#include "Curves/CurveFloat.h"
#include "EngineTestSupport.h"
#include "GameFramework/LatentActionManager.h"
#include "GameFramework/World.h"
#include "Math/Rotator.h"
#include "UObject/Interface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

namespace
{
	// Each test drives one engine facility from small hand-made fixtures and compares the result
	// with worked values. The curve tests sample FRichCurve and also check it against scipy and
	// against a second way of building the same keys. The object, interface, delegate and latent
	// action tests use little recorder classes whose calls end up in a log or a weighted sum, so
	// one comparison shows which callbacks ran, in which order and how often. Actions keep a
	// reference to the test's log, so the log has to live as long as the manager that owns them.
	TEST(RichCurve, InterpolationModesExtrapolationAndRanges)
	{
		FRichCurve Curve;
		EXPECT_EQ(Curve.Eval(3.0f, 7.0f), 7.0f) << "no keys: the caller's default";
		Curve.DefaultValue = 2.0f;
		EXPECT_EQ(Curve.Eval(3.0f, 7.0f), 2.0f) << "no keys: the curve's own default";
		// Both start at -1, so the zeros below show that an empty curve writes its range rather
		// than leaving the outputs alone.
		float Min = -1, Max = -1;
		Curve.GetTimeRange(Min, Max);
		EXPECT_EQ(Min, 0.0f);
		EXPECT_EQ(Max, 0.0f);

		// Keys go in out of time order (2, 0, 3); the samples below hold only if the curve sorts
		// them by time.
		Curve.AddKey(2.0f, 10.0f, RCIM_Constant);
		Curve.AddKey(0.0f, 0.0f, RCIM_Linear);
		Curve.AddKey(3.0f, -5.0f, RCIM_Linear);
		struct FCase
		{
			float Time;
			float Value;
		};
		// The left key's mode rules a segment: 0.5 on the linear one gives 10 * 0.5 / 2 = 2.5,
		// while 2.5 lies after the constant key and stays at 10 until the key at 3. Times before
		// the first key or after the last take that key's value.
		for (const FCase& Case : {FCase{-1, 0}, FCase{0, 0}, FCase{0.5f, 2.5f}, FCase{1.999f, 9.995f}, FCase{2, 10},
		                          FCase{2.5f, 10}, FCase{3, -5}, FCase{9, -5}})
		{
			EXPECT_NEAR(Curve.Eval(Case.Time), Case.Value, 1e-4f) << "at " << Case.Time;
		}
		Curve.GetTimeRange(Min, Max);
		EXPECT_EQ(Min, 0.0f);
		EXPECT_EQ(Max, 3.0f);
		Curve.GetValueRange(Min, Max);
		EXPECT_EQ(Min, -5.0f);
		EXPECT_EQ(Max, 10.0f);

		UCurveFloat* Asset = NewObject<UCurveFloat>();
		Asset->FloatCurve.AddKey(1.0f, 4.0f);
		EXPECT_EQ(Asset->GetFloatValue(0.0f), 4.0f) << "one key holds everywhere";
		Asset->GetValueRange(Min, Max);
		EXPECT_EQ(Max - Min, 0.0f);
		DestroyObject(Asset);
	}

	// Cubic segments with automatic and user tangents, against scipy's cubic Hermite spline through the same
	// points and slopes (automatic: neighbour slope inside, flat at the ends).
	TEST(RichCurve, CubicMatchesAHermiteSpline)
	{
		FRichCurve Curve;
		Curve.AddKey(0.0f, 0.0f, RCIM_Cubic);
		Curve.AddKey(1.0f, 2.0f, RCIM_Cubic);
		Curve.AddKeyWithTangents(3.0f, 1.0f, RCIM_Cubic, -2.0f, -2.0f);
		Curve.AddKey(4.0f, 5.0f, RCIM_Cubic);
		// Key 1 was the last key when it was added, so its slope had to be worked out again once
		// the key at time 3 became its neighbour.
		EXPECT_FLOAT_EQ(Curve.GetKeys()[1].LeaveTangent, 1.0f / 3.0f) << "(1 - 0) / (3 - 0)";
		std::ostringstream Ours;
		// The time is computed from an integer step, so rounding does not build up over the 41
		// samples from 0 to 4.
		for (int Step = 0; Step <= 40; ++Step)
		{
			Ours << Curve.Eval(static_cast<float>(Step) * 0.1f) << ",";
		}
		// The slopes given to scipy are those of the four keys in order: flat, 1/3, the user's -2,
		// flat. The script lists each sample off by more than 1e-4, so a failure shows its index,
		// our value and the expected one.
		const std::string Printed = RunPython(
		    "from scipy.interpolate import CubicHermiteSpline\n"
		    "s = CubicHermiteSpline([0, 1, 3, 4], [0, 2, 1, 5], [0, 1 / 3, -2, 0])\n"
		    "ours = [float(v) for v in '" + Ours.str() + "'.strip(',').split(',')]\n"
		    "bad = [(i, o, float(s(i * 0.1))) for i, o in enumerate(ours) if abs(o - s(i * 0.1)) > 1e-4]\n"
		    "print('bad', bad)\n",
		    "/usr/bin/python3");
		// Looking for the empty list also fails the test when the script stops early and prints no
		// verdict.
		EXPECT_NE(Printed.find("bad []"), std::string::npos) << Printed;
	}

	// Keys set at once, in any order, stand where adding them one by one puts them: by time, a later key of the same
	// time after an earlier one, with the automatic tangents of their final neighbours.
	TEST(RichCurve, SetKeysPlacesKeysAsAddingThemOneByOne)
	{
		struct FKeySpec
		{
			float Time;
			float Value;
			bool bUserTangents;
		};
		// The second order shuffles the first. The third puts three keys at time 2, which must end
		// up as 1, 7, -4 behind the keys at 0 and 1; the middle one has both neighbours at its own
		// time, so its slope has no time span to divide by.
		const std::vector<std::vector<FKeySpec>> Orders = {
		    {{0, 0, false}, {1, 2, false}, {3, 1, true}, {4, 5, false}},
		    {{4, 5, false}, {1, 2, false}, {0, 0, false}, {3, 1, true}},
		    {{2, 1, false}, {2, 7, false}, {1, 3, false}, {2, -4, true}, {0, 9, false}},
		    {{5, 1, false}}};
		for (const std::vector<FKeySpec>& Order : Orders)
		{
			FRichCurve OneByOne;
			TArray<FRichCurveKey> Keys;
			for (const FKeySpec& Spec : Order)
			{
				FRichCurveKey& Key = Keys.emplace_back();
				Key.Time = Spec.Time;
				Key.Value = Spec.Value;
				Key.InterpMode = RCIM_Cubic;
				// Arrive and leave tangents differ (-2 and 3), so swapping them would show. The
				// other keys carry no tangents of their own, which leaves SetKeys to work them
				// out.
				if (Spec.bUserTangents)
				{
					OneByOne.AddKeyWithTangents(Spec.Time, Spec.Value, RCIM_Cubic, -2.0f, 3.0f);
					Key.TangentMode = RCTM_User;
					Key.ArriveTangent = -2.0f;
					Key.LeaveTangent = 3.0f;
				}
				else
				{
					OneByOne.AddKey(Spec.Time, Spec.Value, RCIM_Cubic);
				}
			}
			FRichCurve AtOnce;
			AtOnce.AddKey(9.0f, 9.0f);
			AtOnce.SetKeys(Keys);
			ASSERT_EQ(AtOnce.GetNumKeys(), OneByOne.GetNumKeys()) << "the keys set replace the earlier ones";
			for (int32 Index = 0; Index < OneByOne.GetNumKeys(); ++Index)
			{
				const FRichCurveKey& A = AtOnce.GetKeys()[Index];
				const FRichCurveKey& B = OneByOne.GetKeys()[Index];
				// Floats are compared exactly on purpose: both ways of building the curve must
				// reach identical tangents, not merely close ones.
				EXPECT_TRUE(A.Time == B.Time && A.Value == B.Value && A.TangentMode == B.TangentMode &&
				            A.ArriveTangent == B.ArriveTangent && A.LeaveTangent == B.LeaveTangent)
				    << "key " << Index << " of " << Order.size() << ": " << A.Time << " " << A.Value << " against "
				    << B.Time << " " << B.Value;
			}
		}
	}

	// Writes its name to a shared log when its destruction begins, and notes whether its peer is
	// already marked. Log is used unchecked, so it must be set before the object is destroyed, and
	// Peer must still be in memory at that moment.
	class UDestroyRecorder : public UObject
	{
	public:
		std::vector<std::string>* Log = nullptr;
		UObject* Peer = nullptr;
		void BeginDestroy() override
		{
			// The outer must still be whole here.
			Log->push_back(GetName().ToStdString() + (Peer && Peer->IsPendingKill() ? " sees a dying peer" : ""));
			UObject::BeginDestroy();
		}
	};

	TEST(ObjectLifetime, BeginDestroyRunsOnceBeforeTheObjectIsFreed)
	{
		std::vector<std::string> Log;
		auto* Parent = NewObject<UDestroyRecorder>(nullptr, FName("Parent"));
		// Parent is the outer of Child, which is why destroying Parent alone takes both.
		auto* Child = NewObject<UDestroyRecorder>(Parent, FName("Child"));
		Parent->Log = &Log;
		Child->Log = &Log;
		Child->Peer = Parent;
		EXPECT_TRUE(IsValid(Child));
		Child->MarkPendingKill();
		EXPECT_FALSE(IsValid(Child)) << "pending kill";
		// Taken after the mark: a weak pointer follows the object's memory, whereas IsValid also
		// refuses an object that is pending kill.
		TWeakObjectPtr<UObject> Weak(Child);
		EXPECT_TRUE(Weak.IsValid()) << "still in memory";
		EXPECT_TRUE(DestroyObject(Parent));
		// The inner object goes first, while its outer is already marked but not freed. Two
		// entries in all show that marking Child earlier neither ran BeginDestroy nor made it run
		// twice.
		EXPECT_EQ(Log, (std::vector<std::string>{"Child sees a dying peer", "Parent"}));
		// Child dangles by now, so only the weak pointer may be asked about it.
		EXPECT_FALSE(Weak.IsValid());
		EXPECT_FALSE(DestroyObject(nullptr));
	}

	class IShape
	{
	public:
		virtual ~IShape() = default;
		virtual int32 Sides_Implementation() const = 0;
	};
	// The IShape part is a separate base beside UObject, so the object pointer and the interface
	// pointer are distinct views of one square.
	class USquare : public UObject, public IShape
	{
	public:
		int32 Sides_Implementation() const override { return 4; }
	};

	TEST(ScriptInterface, ViewsAnObjectAndForgetsItWhenItDies)
	{
		auto* Square = NewObject<USquare>();
		TScriptInterface<IShape> Shape(Square);
		EXPECT_TRUE(static_cast<bool>(Shape));
		EXPECT_EQ(Shape->Sides_Implementation(), 4);
		EXPECT_FALSE(static_cast<bool>(TScriptInterface<IShape>(NewObject<UObject>()))) << "not a shape";
		EXPECT_TRUE(ImplementsInterface<IShape>(Square));
		DestroyObject(Square);
		// Both views must turn null together; an interface pointer that outlived its object would
		// dangle.
		EXPECT_EQ(Shape.GetObject(), nullptr);
		EXPECT_EQ(Shape.GetInterface(), nullptr);
	}

	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnPing, int32, Value);

	// The handlers add different weights, so Total tells which of them ran: 1 for OnPing and 100
	// for OnOther with a value of 1.
	class UPingTarget : public UObject
	{
	public:
		int32 Total = 0;
		void OnPing(int32 Value) { Total += Value; }
		void OnOther(int32 Value) { Total += 100 * Value; }
	};

	TEST(Delegates, ScriptBindingsByFunctionName)
	{
		FOnPing Ping;
		auto* A = NewObject<UPingTarget>();
		auto* B = NewObject<UPingTarget>();
		Ping.AddUniqueDynamic(A, &UPingTarget::OnPing);
		Ping.AddUniqueDynamic(A, &UPingTarget::OnPing);
		Ping.AddUniqueDynamic(A, &UPingTarget::OnOther);
		Ping.AddDynamic(B, &UPingTarget::OnPing);
		EXPECT_EQ(Ping.Num(), 3) << "the same object and function name bind once";
		EXPECT_TRUE(Ping.IsAlreadyBound(A, &UPingTarget::OnOther));
		Ping.Broadcast(1);
		// 1 + 100; a second OnPing binding would have made it 102.
		EXPECT_EQ(A->Total, 101);
		Ping.RemoveDynamic(A, &UPingTarget::OnOther);
		EXPECT_FALSE(Ping.IsAlreadyBound(A, &UPingTarget::OnOther));
		// B dies while still bound, leaving a dead entry for the next removal to sweep out.
		DestroyObject(B);
		EXPECT_EQ(Ping.RemoveAll(A), 2) << "A's binding and the dead B's";
		EXPECT_EQ(Ping.Num(), 0);
		DestroyObject(A);
	}

	// An action that logs what the manager tells it.
	class FLoggingAction : public FPendingLatentAction
	{
	public:
		FLoggingAction(std::vector<std::string>& InLog, std::string InName, int32 InFrames)
		    : Log(InLog)
		    , Name(std::move(InName))
		    , Frames(InFrames)
		{
		}
		// The time is cut to four characters, so 0.500000 is logged as 0.50. Frames is lowered
		// before the test: a count of 2 goes on after the first update and finishes in the second.
		void UpdateOperation(FLatentResponse& Response) override
		{
			Log.push_back(Name + " update " + std::to_string(Response.ElapsedTime()).substr(0, 4));
			Response.DoneIf(--Frames <= 0);
		}
		// Told when the owning object is gone, as opposed to NotifyActionAborted, which is logged
		// when the action is dropped while its object still lives.
		void NotifyObjectDestroyed() override { Log.push_back(Name + " object destroyed"); }
		void NotifyActionAborted() override { Log.push_back(Name + " aborted"); }
		std::vector<std::string>& Log;
		std::string Name;
		int32 Frames;
	};

	TEST(LatentActionManager, ProcessesFindsRemovesAndNotifies)
	{
		std::vector<std::string> Log;
		auto* A = NewObject<UObject>();
		auto* B = NewObject<UObject>();
		{
			FLatentActionManager Manager;
			Manager.AddNewAction(A, 1, std::make_unique<FLoggingAction>(Log, "a1", 2));
			Manager.AddNewAction(B, 1, std::make_unique<FLoggingAction>(Log, "b1", 5));
			Manager.AddNewAction(A, 2, std::make_unique<FLoggingAction>(Log, "a2", 5));
			// An action without an object is not taken: its name appears nowhere in the expected
			// log, not even as aborted.
			Manager.AddNewAction(nullptr, 3, std::make_unique<FLoggingAction>(Log, "refused", 1));
			EXPECT_EQ(Manager.FindExistingAction<FLoggingAction>(A, 2)->Name, "a2");
			EXPECT_EQ(Manager.FindExistingAction<FLoggingAction>(A, 9), nullptr);
			EXPECT_EQ(Manager.FindExistingAction<FDelayAction>(A, 1), nullptr) << "of another type";
			// Given an object, only that object's actions run; the null in the next call stands
			// for every object. A's actions are thus updated twice, first with 0.00 and then with
			// 0.50.
			Manager.ProcessLatentActions(A, 0.0f);
			Manager.ProcessLatentActions(nullptr, 0.5f);
			EXPECT_EQ(Manager.GetNumActionsForObject(A), 1) << "a1 is done";
			DestroyObject(B);
			Manager.ProcessLatentActions(nullptr, 0.5f);
			Manager.RemoveActionsForObject(A);
			EXPECT_EQ(Manager.GetNumActionsForObject(A), 0);
			// Still pending when the scope closes, so the manager's destructor has to abort it;
			// the log is compared only after that.
			Manager.AddNewAction(A, 4, std::make_unique<FLoggingAction>(Log, "a4", 5));
		}
		// Actions run grouped by object, so a2 comes before b1 although b1 was added first. A
		// finished action such as a1 gets no further notice.
		EXPECT_EQ(Log, (std::vector<std::string>{"a1 update 0.00", "a2 update 0.00", "a1 update 0.50", "a2 update 0.50",
		                                         "b1 update 0.50", "b1 object destroyed", "a2 update 0.50", "a2 aborted",
		                                         "a4 aborted"}));
		DestroyObject(A);
	}

	TEST(LatentActionManager, WorldTicksItsActionsAfterItsActors)
	{
		UWorld* World = NewObject<UWorld>();
		World->BeginPlay();
		std::vector<std::string> Log;
		auto* Target = NewObject<UObject>(World);
		// Target has the world as its outer, so it goes when the world is destroyed at the end.
		World->GetLatentActionManager().AddNewAction(Target, 1, std::make_unique<FLoggingAction>(Log, "x", 2));
		World->GetWorldSettings()->SetTimeDilation(2.0f);
		World->Tick(0.25f);
		World->Tick(0.25f);
		World->Tick(0.25f);
		// Each tick of 0.25 at dilation 2 reaches the action as 0.50. Its two frames are used up
		// after the second tick, so the third logs nothing.
		EXPECT_EQ(Log, (std::vector<std::string>{"x update 0.50", "x update 0.50"})) << "dilated time, then done";
		DestroyObject(World);
	}
}
