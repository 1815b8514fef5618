#pragma once

// What the iCloud and Game Center helper tests share: the result records the helpers send, and virtual time that
// moves the main, background and framework queues together.

#include "AppleSDKUtils.h"
#include "Core/DispatchQueue.h"
#include "GameKitResults.h"
#include "Misc/App.h"
#include "Misc/FatalError.h"
#include "SavegameContainer.h"
#include "Serialization/JsonStruct.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

// The records sent through the plain callback, from any thread.
struct FSentResults
{
	struct FRecord
	{
		int32 Kind = 0;
		FString Json;
	};

	static void Receive(int32 Kind, const FString& Json)
	{
		std::lock_guard Lock(Mutex());
		Records().push_back({Kind, Json});
	}
	static void Clear()
	{
		std::lock_guard Lock(Mutex());
		Records().clear();
	}
	static std::vector<FRecord> All()
	{
		std::lock_guard Lock(Mutex());
		return Records();
	}
	static std::vector<FRecord> OfKind(int32 Kind)
	{
		std::vector<FRecord> Found;
		for (const FRecord& Record : All())
		{
			if (Record.Kind == Kind)
			{
				Found.push_back(Record);
			}
		}
		return Found;
	}
	// Every record of the kind read as T; a record that does not read fails the test.
	template <typename T>
	static std::vector<T> Read(int32 Kind)
	{
		std::vector<T> Out;
		for (const FRecord& Record : OfKind(Kind))
		{
			T Value;
			FString Error;
			EXPECT_TRUE(JsonStringToStruct(Record.Json.View(), Value, &Error)) << *Error;
			Out.push_back(Value);
		}
		return Out;
	}
	// The only record of the kind; fails the test unless there is exactly one.
	template <typename T>
	static T One(int32 Kind)
	{
		const std::vector<T> Found = Read<T>(Kind);
		EXPECT_EQ(Found.size(), 1u) << "records of kind " << Kind;
		return Found.empty() ? T() : Found.back();
	}

private:
	static std::mutex& Mutex()
	{
		static std::mutex Instance;
		return Instance;
	}
	static std::vector<FRecord>& Records()
	{
		static std::vector<FRecord> Instance;
		return Instance;
	}
};

// Making another T while the shared one lives goes to the fatal-error hook with Message.
template <typename T>
void ExpectSecondInstanceIsFatal(const char* Message)
{
	FScopedFatalErrorHandler Throw([](const FString& Text) { throw FFatalErrorException(*Text); });
	try
	{
		T Second;
		ADD_FAILURE() << "a second instance was made";
	}
	catch (const FFatalErrorException& Error)
	{
		EXPECT_STREQ(Error.what(), Message);
	}
}

// Fresh pumped main and background queues, a running engine and a savegame key for the test's lifetime.
class FHelperTestBase : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FApp::SetRunning(true);
		BuildSaveEncryptionKeyFromText("Brackenholt-Weir4");
		SetMainQueueMode(EDispatchQueueMode::Pumped);
		SetBackgroundQueueMode(EDispatchQueueMode::Pumped);
		FSentResults::Clear();
	}
	void TearDown() override
	{
		FSentResults::Clear();
		FApp::SetRunning(false);
		BuildSaveEncryptionKeyFromText("");
	}

	// The framework queue of the fake under test.
	virtual FDispatchQueue& FrameworkQueue() = 0;

	// Runs whatever is due on every queue until all are quiet.
	void Settle()
	{
		for (int32 Round = 0; Round < 10000; ++Round)
		{
			const int32 Ran = FrameworkQueue().RunPending() + GetBackgroundQueue().RunPending() +
			                  GetMainQueue().RunPending();
			if (Ran == 0)
			{
				return;
			}
		}
		ADD_FAILURE() << "the queues never went quiet";
	}

	// Moves virtual time forward on every queue together, in steps of 100 ms.
	void Advance(FTimespan Span)
	{
		const FTimespan Step = FTimespan::FromMilliseconds(100);
		Settle();
		for (FTimespan Done; Done < Span; Done += Step)
		{
			FrameworkQueue().Advance(Step);
			GetBackgroundQueue().Advance(Step);
			GetMainQueue().Advance(Step);
			Settle();
		}
	}

	static FString Messages(int32 Kind)
	{
		TArray<FString> Texts;
		for (const FGameKitReturn& Result : FSentResults::Read<FGameKitReturn>(Kind))
		{
			Texts.push_back(Result.Message);
		}
		return FString::Join(Texts, " | ");
	}
};
