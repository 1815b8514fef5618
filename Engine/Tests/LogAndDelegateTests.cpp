// Log categories and output devices, the fatal-error hook, and delegates.

#include "Core/Delegates.h"
#include "Logging/LogMacros.h"
#include "Logging/OutputDevice.h"
#include "Misc/FatalError.h"
#include "UObject/Object.h"

#include <gtest/gtest.h>

// Checks three ways the engine calls out: log lines to the devices on GLog, fatal errors to a
// replaceable handler, and delegates to whatever is bound. FCapturedLog keeps a buffering device
// on GLog for its own lifetime, and Throwing turns a fatal error into a C++ exception so that a
// test can go on after it. The delegate tests bind lambdas, member functions and a free function,
// then remove or destroy targets and check what is still called. This category starts at Display,
// which the verbosity test relies on.
DEFINE_LOG_CATEGORY_STATIC(LogEngineTest, Display, All);

namespace
{
	class FCapturedLog
	{
	public:
		FCapturedLog() { GLog->AddOutputDevice(&Device); }
		// GLog is given the device's address. This body runs before the member Device is
		// destroyed, so the device is off the list while it still exists.
		~FCapturedLog() { GLog->RemoveOutputDevice(&Device); }
		TArray<FBufferedLine> Lines() const { return Device.GetLines(); }

	private:
		FBufferedOutputDevice Device;
	};

	FFatalErrorHandler Throwing()
	{
		// Throwing leaves the fatal call without returning to it; a handler that merely returned
		// would still end the process.
		return [](const FString& Message) { throw FFatalErrorException(Message.ToStdString()); };
	}
} // namespace

TEST(Log, CategoriesFilterByVerbosity)
{
	FCapturedLog Log;
	// Log is more detailed than the category's Display default, so this line reaches no device.
	UE_LOG(LogEngineTest, Log, "hidden %d", 1);
	UE_LOG(LogEngineTest, Display, "shown %s %d", "text", 2);
	UE_LOG(LogEngineTest, Warning, "warned");
	LogEngineTest.SetVerbosity(ELogVerbosity::Error);
	UE_LOG(LogEngineTest, Warning, "now hidden");
	UE_LOG(LogEngineTest, Error, "error");
	// The category is shared by the whole file, so without this the tests after it would start at
	// Error.
	LogEngineTest.ResetFromDefault();

	const TArray<FBufferedLine> Lines = Log.Lines();
	// Five lines were sent: the Log one fell to the default level and the second Warning to the
	// raised one.
	ASSERT_EQ(Lines.size(), 3u);
	EXPECT_EQ(Lines[0].Data, FString("shown text 2"));
	EXPECT_EQ(Lines[0].Verbosity, ELogVerbosity::Display);
	EXPECT_EQ(Lines[0].Category, FName("LogEngineTest"));
	EXPECT_EQ(Lines[1].Verbosity, ELogVerbosity::Warning);
	EXPECT_EQ(Lines[2].Data, FString("error"));

	const struct
	{
		const char* Name;
		bool bValid;
		ELogVerbosity::Type Verbosity;
	} Names[] = {{"error", true, ELogVerbosity::Error},
	             {"All", true, ELogVerbosity::VeryVerbose},
	             {"NoLogging", true, ELogVerbosity::NoLogging},
	             {"Loud", false, ELogVerbosity::Log}};
	for (const auto& Case : Names)
	{
		// The preset Log is what the "Loud" row expects back: a name that does not parse leaves
		// the output as it was.
		ELogVerbosity::Type Parsed = ELogVerbosity::Log;
		EXPECT_EQ(ParseLogVerbosityFromString(Case.Name, Parsed), Case.bValid) << Case.Name;
		EXPECT_EQ(Parsed, Case.Verbosity) << Case.Name;
	}
}

TEST(Log, DevicesMayLogWhileTheyReceiveALine)
{
	// A device that logs from inside Serialize (as a forwarding hook may) gets the nested line too.
	struct FEchoDevice : FOutputDevice
	{
		using FOutputDevice::Serialize;
		void Serialize(const char* Text, ELogVerbosity::Type, const FName&) override
		{
			Received.push_back(Text);
			// The line is stored before this check, so the nested call finds two entries and logs
			// nothing more. Without the check each line would log another, without end.
			if (Received.size() == 1)
			{
				UE_LOG(LogTemp, Log, "nested");
			}
		}
		TArray<std::string> Received;
	} Echo;
	GLog->AddOutputDevice(&Echo);
	// Adding a device twice registers it once: "outer" arrives a single time and one removal is
	// enough.
	GLog->AddOutputDevice(&Echo);
	UE_LOG(LogTemp, Log, "outer");
	GLog->RemoveOutputDevice(&Echo);
	UE_LOG(LogTemp, Log, "after removal");
	EXPECT_EQ(Echo.Received, (TArray<std::string>{"outer", "nested"}));
	EXPECT_FALSE(GLog->IsRedirectingTo(&Echo));
}

TEST(FatalError, HandlerSeesTheMessageAndTheDefaultCanBeRestored)
{
	FCapturedLog Log;
	{
		// The inner block ends the guard's life before the last check, which expects the default
		// handler to be in force again.
		FScopedFatalErrorHandler Guard(Throwing());
		try
		{
			LowLevelFatalError("Failure to load event: %s", "Intro");
			// Reached only if the call returns, which a fatal error must not do.
			FAIL() << "the fatal error returned";
		}
		catch (const FFatalErrorException& Error)
		{
			EXPECT_STREQ(Error.what(), "Failure to load event: Intro");
		}
		try
		{
			UE_LOG(LogEngineTest, Fatal, "Failed to init simulation");
			FAIL() << "a fatal log line returned";
		}
		catch (const FFatalErrorException& Error)
		{
			EXPECT_STREQ(Error.what(), "Failed to init simulation");
		}
	}
	const TArray<FBufferedLine> Lines = Log.Lines();
	// Two fatal errors were raised but one line was captured: LowLevelFatalError goes to the
	// handler without passing the log devices.
	ASSERT_EQ(Lines.size(), 1u) << "a fatal log line reaches the devices before the handler";
	EXPECT_EQ(Lines[0].Verbosity, ELogVerbosity::Fatal);
	EXPECT_FALSE(FFatalError::SetHandler(nullptr)) << "the guard put the default back";
}

TEST(FatalErrorDeathTest, DefaultHandlerWritesToStderrAndAborts)
{
	// This style runs the test binary afresh for the child process instead of going on from a
	// fork, which matters once other threads exist.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_DEATH(LowLevelFatalError("Failure to load game database"), "Fatal error: Failure to load game database");
	// A handler that returns does not stop the process from ending.
	EXPECT_DEATH(
	    {
		    FFatalError::SetHandler([](const FString&) {});
		    FFatalError::Raise("still fatal");
	    },
	    "Fatal error: still fatal");
}

namespace
{
	class UCounter : public UObject
	{
	public:
		void Add(int32 Amount) { Total += Amount; }
		int32 Twice(int32 Value) const { return Value * 2; }
		int32 Total = 0;
	};

	struct FPlainCounter
	{
		void Add(int32 Amount) { Total += Amount; }
		int32 Total = 0;
	};

	// A free function has no object to count in. The total lasts for the whole process, so the
	// test that uses it sets it to zero first.
	int32 StaticTotal = 0;
	void AddStatic(int32 Amount)
	{
		StaticTotal += Amount;
	}
} // namespace

DECLARE_DELEGATE_RetVal_OneParam(int32, FOnDouble, int32);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnAmount, int32);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnRecords, bool, bSuccess, const TArray<int32>&, Records);

TEST(Delegates, SingleCastBindingsAndTheirTargetsLifetime)
{
	FOnDouble Double;
	EXPECT_FALSE(Double.IsBound());
	Double.BindLambda([](int32 Value) { return Value + 1; });
	EXPECT_EQ(Double.Execute(4), 5);

	auto* Counter = NewObject<UCounter>();
	// Binding again replaces the lambda: 21 gives 42 and not 22.
	Double.BindUObject(Counter, &UCounter::Twice);
	EXPECT_TRUE(Double.IsBoundToObject(Counter));
	EXPECT_EQ(Double.Execute(21), 42);
	GetTransientPackage()->DestroyOwnedObject(Counter);
	EXPECT_FALSE(Double.IsBound()) << "a destroyed object unbinds its delegates";

	auto Shared = std::make_shared<FPlainCounter>();
	// The delegate does not keep the counter alive: once Shared lets go, the call below reports
	// false instead of running.
	TDelegate<void(int32)> Add = TDelegate<void(int32)>::CreateSP(Shared, &FPlainCounter::Add);
	EXPECT_TRUE(Add.ExecuteIfBound(3));
	EXPECT_EQ(Shared->Total, 3);
	Shared.reset();
	EXPECT_FALSE(Add.ExecuteIfBound(3));

	// Execute on an unbound delegate is a fatal error, unlike ExecuteIfBound, so the throwing
	// handler has to be in place first.
	FScopedFatalErrorHandler Guard(Throwing());
	FOnDouble Unbound;
	EXPECT_THROW(Unbound.Execute(1), FFatalErrorException);
}

TEST(Delegates, MulticastAddsRemovesAndSurvivesChangesDuringBroadcast)
{
	FOnAmount OnAmount;
	TArray<std::string> Calls;
	FPlainCounter Raw;
	auto* Counter = NewObject<UCounter>();
	StaticTotal = 0;

	const FDelegateHandle First = OnAmount.AddLambda([&](int32 V) { Calls.push_back("first " + std::to_string(V)); });
	OnAmount.AddRaw(&Raw, &FPlainCounter::Add);
	OnAmount.AddUObject(Counter, &UCounter::Add);
	OnAmount.AddStatic(&AddStatic);
	FDelegateHandle Last;
	// The second lambda removes the last one and adds another during the broadcast.
	OnAmount.AddLambda(
	    [&](int32 V)
	    {
		    Calls.push_back("second " + std::to_string(V));
		    OnAmount.Remove(Last);
		    OnAmount.AddLambda([&](int32 W) { Calls.push_back("added " + std::to_string(W)); });
	    });
	// Last is assigned after the second lambda was added, but that lambda captures it by reference
	// and so sees this handle when the broadcast runs.
	Last = OnAmount.AddLambda([&](int32 V) { Calls.push_back("last " + std::to_string(V)); });

	// "last" is removed before its turn and is not called, and the lambda added during the
	// broadcast waits for the next one.
	OnAmount.Broadcast(5);
	EXPECT_EQ(Calls, (TArray<std::string>{"first 5", "second 5"}));
	EXPECT_EQ(Raw.Total, 5);
	EXPECT_EQ(Counter->Total, 5);
	EXPECT_EQ(StaticTotal, 5);

	Calls.clear();
	EXPECT_TRUE(OnAmount.Remove(First));
	// A handle is used up by its first removal.
	EXPECT_FALSE(OnAmount.Remove(First));
	EXPECT_EQ(OnAmount.RemoveAll(&Raw), 1);
	GetTransientPackage()->DestroyOwnedObject(Counter);
	// The second lambda runs again, removes a handle already gone, which does no harm, and adds
	// one more lambda that is not called yet. The counter bound raw was removed and stays at 5,
	// while the static total goes from 5 to 7.
	OnAmount.Broadcast(2);
	EXPECT_EQ(Calls, (TArray<std::string>{"second 2", "added 2"}));
	EXPECT_EQ(Raw.Total, 5);
	EXPECT_EQ(StaticTotal, 7);
	OnAmount.Clear();
	EXPECT_FALSE(OnAmount.IsBound());

	FOnRecords OnRecords;
	bool bGot = false;
	OnRecords.AddLambda([&](bool bSuccess, const TArray<int32>& Records) { bGot = bSuccess && Records.size() == 2; });
	OnRecords.Broadcast(true, {1, 2});
	EXPECT_TRUE(bGot);
}

TEST(Delegates, ScriptDelegatesAreKnownByObjectAndFunctionName)
{
	auto* First = NewObject<UCounter>();
	auto* Second = NewObject<UCounter>();
	TScriptDelegate<void(int32)> A;
	// The name serves as identity only, and the lambda does the work: SameBinding has another
	// lambda and still compares equal.
	A.BindWeakLambda(First, "Add", [First](int32 Value) { First->Total += Value; });
	TScriptDelegate<void(int32)> SameBinding;
	SameBinding.BindWeakLambda(First, "Add", [](int32) {});
	TScriptDelegate<void(int32)> OtherFunction;
	OtherFunction.BindWeakLambda(First, "Subtract", [](int32) {});
	TScriptDelegate<void(int32)> OtherObject;
	OtherObject.BindWeakLambda(Second, "Add", [](int32) {});
	EXPECT_TRUE(A == SameBinding);
	EXPECT_FALSE(A == OtherFunction);
	EXPECT_FALSE(A == OtherObject);
	// Four go in and three remain, because A and SameBinding are equal; this needs their hashes to
	// agree as well.
	EXPECT_EQ((TSet<TScriptDelegate<void(int32)>>{A, SameBinding, OtherFunction, OtherObject}).size(), 3u);
	EXPECT_TRUE(A.ExecuteIfBound(2));
	EXPECT_EQ(First->Total, 2);
	GetTransientPackage()->DestroyOwnedObject(First);
	// The binding watches First, so the lambda with its plain pointer is not run once First is
	// destroyed.
	EXPECT_FALSE(A.IsBound());
	EXPECT_FALSE(A.ExecuteIfBound(2));
	GetTransientPackage()->DestroyOwnedObject(Second);
}
