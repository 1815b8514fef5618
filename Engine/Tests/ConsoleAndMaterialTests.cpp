// The console registry, FCString::Strtoi, materials and the garbage-collection referencers.

#include "HAL/IConsoleManager.h"
#include "Materials/MaterialInterface.h"
#include "UObject/GCObject.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
	// The handler is a plain function without an object of its own, so what it receives is
	// recorded in globals, which SetUp resets before each test.
	TArray<FString> GLastArgs;
	int32 GCalls = 0;
	void RecordArgs(const TArray<FString>& Args)
	{
		GLastArgs = Args;
		// The count tells a command that ran without arguments from one that did not run;
		// GLastArgs alone is empty in both cases.
		++GCalls;
	}

	// The console registry outlives a single test. The fixture remembers what it registered and
	// takes it off again, so that a name is free for the next test.
	struct FConsoleTest : testing::Test
	{
		void SetUp() override
		{
			GLastArgs.clear();
			GCalls = 0;
		}
		void TearDown() override
		{
			// A test may have taken a command off itself or registered the same object twice, so
			// Made can lead to a repeated call for one object.
			for (IConsoleObject* Object : Made)
			{
				IConsoleManager::Get().UnregisterConsoleObject(Object, false);
			}
		}
		IConsoleObject* Register(const char* Name)
		{
			IConsoleObject* Object = IConsoleManager::Get().RegisterConsoleCommand(
			    Name, "Records its arguments", FConsoleCommandWithArgsDelegate::CreateStatic(&RecordArgs));
			Made.push_back(Object);
			return Object;
		}
		TArray<IConsoleObject*> Made;
	};
} // namespace

TEST(ConsoleLine, SplitsAtBlanksAndKeepsQuotedPartsWhole)
{
	struct FCase
	{
		const char* Line;
		TArray<FString> Expected;
	};
	// Quotes keep blanks inside an argument but do not start a new one: a"b c"d is the single
	// argument ab cd. An empty pair of quotes gives an empty argument, while blanks alone give
	// none.
	const FCase Cases[] = {
	    {"", {}},
	    {"   \t ", {}},
	    {"cmd", {"cmd"}},
	    {"  cmd   1  2 ", {"cmd", "1", "2"}},
	    {"cmd \"two words\" x", {"cmd", "two words", "x"}},
	    {"cmd \"\"", {"cmd", ""}},
	    {"cmd a\"b c\"d", {"cmd", "ab cd"}},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(SplitConsoleLine(Case.Line), Case.Expected) << Case.Line;
	}
}

TEST_F(FConsoleTest, RunsALineWithItsArgumentsAndKeepsHelp)
{
	IConsoleObject* Command = Register("test.Record");
	ASSERT_NE(Command, nullptr);
	EXPECT_EQ(Command->GetHelp(), FString("Records its arguments"));
	EXPECT_EQ(IConsoleManager::Get().FindConsoleObject("TEST.record"), Command);

	EXPECT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput("test.Record a  b"));
	EXPECT_EQ(GLastArgs, (TArray<FString>{"a", "b"}));
	EXPECT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput("test.Record"));
	// Running without arguments must hand over an empty list, not the a and b of the call before.
	EXPECT_TRUE(GLastArgs.empty());
	EXPECT_FALSE(IConsoleManager::Get().ProcessUserConsoleInput("test.Nothing 1"));
	EXPECT_FALSE(IConsoleManager::Get().ProcessUserConsoleInput("  "));
	// Four lines were entered and two ran: the unknown name and the blank line never reach the
	// handler.
	EXPECT_EQ(GCalls, 2);
	// A second registration of a taken name is refused.
	EXPECT_EQ(IConsoleManager::Get().RegisterConsoleCommand("test.Record", "", FConsoleCommandDelegate()), nullptr);
}

TEST_F(FConsoleTest, UnregisteringTakesTheCommandOffAndKeepsItsObject)
{
	IConsoleObject* Command = Register("test.Gone");
	IConsoleManager::Get().UnregisterConsoleObject(Command, true);
	EXPECT_EQ(IConsoleManager::Get().FindConsoleObject("test.Gone"), nullptr);
	EXPECT_FALSE(IConsoleManager::Get().ProcessUserConsoleInput("test.Gone 1"));
	// The pointer stays usable after the command is taken off: it still knows its name, and
	// executing it reports failure without calling the handler.
	EXPECT_FALSE(Command->Execute({"1"}));
	EXPECT_EQ(Command->GetName(), FString("test.Gone"));
	EXPECT_EQ(GCalls, 0);
	// Registered again, the name comes back as the same object with the new handler.
	EXPECT_EQ(Register("test.Gone"), Command);
	EXPECT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput("test.Gone 1"));
	EXPECT_EQ(GCalls, 1);
}

TEST(CString, StrtoiReadsAsTheCLibraryDoes)
{
	struct FCase
	{
		const char* Text;
		int32 Base;
		int32 Expected;
		// Counts from the start of the text, so blanks, sign and prefix are included: "  -7x"
		// consumes 4. Without any digits it is 0.
		int32 Consumed;
	};
	// Base 0 takes the base from the prefix, so 0x1F is 31 and 017 is octal, 15. The last case is
	// 2^32 + 1: all ten digits are read, and the low 32 bits leave 1.
	const FCase Cases[] = {
	    {"12", 10, 12, 2},  {"  -7x", 10, -7, 4}, {"x", 10, 0, 0},    {"", 10, 0, 0},     {"+3", 10, 3, 2},
	    {"0x1F", 16, 31, 4}, {"0x1F", 0, 31, 4},  {"017", 0, 15, 3},  {"1.9", 10, 1, 1},  {"2", 10, 2, 1},
	    // Beyond 32 bits: strtol's long, narrowed.
	    {"4294967297", 10, 1, 10},
	};
	for (const FCase& Case : Cases)
	{
		char* End = nullptr;
		EXPECT_EQ(FCString::Strtoi(Case.Text, &End, Case.Base), Case.Expected) << Case.Text;
		EXPECT_EQ(End - Case.Text, Case.Consumed) << Case.Text;
	}
	// A null text gives 0, and the end pointer may be null as well.
	EXPECT_EQ(FCString::Strtoi(nullptr, nullptr, 10), 0);
}

TEST(Materials, DynamicInstanceRecordsScalarsOverItsParent)
{
	UMaterialInterface* Base = NewObject<UMaterialInterface>();
	Base->SetScalarParameterDefault("Glow", 0.25f);
	EXPECT_EQ(UMaterialInstanceDynamic::Create(nullptr), nullptr);
	UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Base);
	ASSERT_NE(Instance, nullptr);
	EXPECT_EQ(Instance->GetParent(), Base);
	float Value = 0.0f;
	// The instance has no value of its own yet, so the answer comes from its parent.
	ASSERT_TRUE(Instance->GetScalarParameterValue("Glow", Value));
	EXPECT_EQ(Value, 0.25f);
	Instance->SetScalarParameterValue("Glow", 2.0f);
	Instance->SetScalarParameterValue("LifeSpan", 1.5f);
	ASSERT_TRUE(Instance->GetScalarParameterValue("Glow", Value));
	EXPECT_EQ(Value, 2.0f);
	// Setting a value on the instance must leave the parent alone: Glow is still 0.25 there, and
	// LifeSpan is unknown to it.
	EXPECT_TRUE(Base->GetScalarParameterValue("Glow", Value));
	EXPECT_EQ(Value, 0.25f);
	EXPECT_FALSE(Base->GetScalarParameterValue("LifeSpan", Value));
	EXPECT_EQ(Instance->GetScalarParameterValues().size(), 2u);
	EXPECT_EQ(Instance->GetScalarParameterSetCount(), 2);
	DestroyObject(Instance);
	DestroyObject(Base);
}

namespace
{
	// Reports one object as referenced and can destroy another referencer in the middle of the
	// collection, to test that the walk copes with its list changing.
	struct FHolder : FGCObject
	{
		explicit FHolder(UObject* InHeld)
		    : Held(InHeld)
		{
		}
		void AddReferencedObjects(FReferenceCollector& Collector) override
		{
			++Asked;
			Collector.AddReferencedObject(Held);
			if (Dropped)
			{
				// A referencer that goes away during the step is not asked afterwards.
				Dropped.reset();
			}
		}
		UObject* Held;
		int32 Asked = 0;
		std::unique_ptr<FHolder> Dropped;
	};
} // namespace

TEST(GarbageCollection, AsksEveryLiveReferencer)
{
	UObject* A = NewObject<UObject>();
	UObject* B = NewObject<UObject>();
	auto First = std::make_unique<FHolder>(A);
	// Made after First, and the test relies on First being asked before it: First then destroys
	// it, and B is never reported.
	First->Dropped = std::make_unique<FHolder>(B);
	FHolder* Second = First->Dropped.get();
	{
		const FReferenceCollector Collector = CollectGarbage();
		EXPECT_TRUE(Collector.IsReferenced(A));
		EXPECT_FALSE(Collector.IsReferenced(B));
		(void)Second;
	}
	EXPECT_EQ(First->Asked, 1);
	// With its holder gone, A is no longer reported. Collecting does not destroy it, so both
	// objects are destroyed by hand below.
	First.reset();
	EXPECT_FALSE(CollectGarbage().IsReferenced(A));
	DestroyObject(A);
	DestroyObject(B);
}
