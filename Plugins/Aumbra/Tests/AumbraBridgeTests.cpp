// The bridge: start-up from the content folder, forwarding with and without Autocommit, the "noaumbra" switch,
// suspension, the file adapter and the text of names.

#include "AumbraBridgeTestSupport.h"

#include "EngineTestSupport.h"

#include "Core/Threading.h"
#include "Names.h"
#include "scene/SoundScene.h"

#include <cstring>
#include <fstream>

namespace
{
	TEST_F(AumbraBridgeTest, InitLoadsTheSetupBankOfTheContentFolderAndMakesOneScene)
	{
		UAumbraSubsystem& Aumbra = Start();
		Aumbra.Init("", {"demo.aumbrabnk"});
		// Init returns early here because the first call set the flag, so the empty bank list
		// changes nothing.
		Aumbra.Init("", {});
		ASSERT_TRUE(Aumbra.IsInitialised());
		Step();
		aumbra::AumbraEngine& Engine = aumbra::GetAumbraEngine();
		EXPECT_EQ(Engine.GetBankLoadResult(aumbra::HashName("setup.aumbrabnk")), 0u);
		EXPECT_EQ(Engine.GetBankLoadResult(aumbra::HashName("demo.aumbrabnk")), 0u);
		ASSERT_EQ(Engine.GetScenes().size(), 1u) << "a second Init does nothing";
		EXPECT_EQ(Engine.GetScenes().begin()->second->GetRootEmitter()->GetId(), Aumbra.GetRootEmitterId());
	}

	// The engine's own messages go nowhere; a start that fails is said by the bridge, with the engine's answer.
	TEST_F(AumbraBridgeTest, AStartThatFailsIsLoggedWithTheEnginesAnswer)
	{
		// The one engine of the process, started by a first game instance, refuses the second one's start.
		Start().Init("", {});
		ASSERT_TRUE(aumbra::GetAumbraEngine().IsInitialised());
		// This instance is not the fixture's, so TearDown does not know it and the test shuts it
		// down itself.
		UGameInstance Second;
		Second.AddSubsystemClass<UAumbraSubsystem>();
		Second.Init();
		// Opened after the first Init, so only what the second start logs is counted.
		FScopedLogCapture Log;
		Second.GetSubsystem<UAumbraSubsystem>()->Init("", {});
		EXPECT_EQ(Log.CountContaining("the sound engine did not start over setup.aumbrabnk: 0x"), 1);
		// The name comes from the engine's result table by way of ResultText, which shows that the
		// code is logged with its meaning.
		EXPECT_EQ(Log.CountContaining("MayNotInitialise"), 1);
		Second.Shutdown();
	}

	TEST_F(AumbraBridgeTest, AnActionWithoutAutocommitIsSilentUntilCommit)
	{
		UAumbraSubsystem& Aumbra = Start();
		Listen(Aumbra);
		Aumbra.Init("", {"demo.aumbrabnk"});
		Aumbra.RegisterNotificationSet("Music");
		Aumbra.Commit();
		Step();
		Aumbra.StartAction("play_tone", false);
		Step(3);
		// Nothing is expected, so this waits through all 1000 rounds of at least a millisecond,
		// giving a stray notification about a second to show itself.
		PumpFor(1);
		EXPECT_TRUE(Heard.empty());
		Aumbra.Commit();
		Step(3);
		PumpFor(1);
		ASSERT_EQ(Heard.size(), 1u);
		EXPECT_EQ(std::get<0>(Heard[0]), FString("Music"));
		EXPECT_EQ(std::get<1>(Heard[0]), EAumbraNotificationType::ContainerStart);
		EXPECT_EQ(std::get<2>(Heard[0]), FString("Tone A440"));
		EXPECT_TRUE(std::get<3>(Heard[0])) << "broadcast on the game thread";
		// The tone lasts one second; its end is heard as a stop.
		Step(60);
		// PumpFor counts everything heard so far, not just what is new: 2 stands for the earlier
		// start plus this stop.
		PumpFor(2);
		ASSERT_EQ(Heard.size(), 2u);
		EXPECT_EQ(std::get<1>(Heard[1]), EAumbraNotificationType::ContainerStop);
		EXPECT_EQ(std::get<2>(Heard[1]), FString("Tone A440"));
	}

	TEST_F(AumbraBridgeTest, TheNoAumbraSwitchTurnsEverythingOff)
	{
		// Init reads the switch when it is called, so it must be on the command line before then.
		// TearDown empties the command line again for the next test.
		FCommandLine::Set("-noaumbra");
		UAumbraSubsystem& Aumbra = Start();
		Aumbra.Init("", {});
		// Both calls below must do nothing, as the flag they test was never set.
		Aumbra.StartAction("play_tone", true);
		Aumbra.RegisterNotificationSet("Music");
		EXPECT_FALSE(Aumbra.IsInitialised());
		EXPECT_FALSE(aumbra::GetAumbraEngine().IsInitialised());
	}

	TEST_F(AumbraBridgeTest, SuspendBeforeInitLeavesTheFirstRealSuspendToTheEngine)
	{
		UAumbraSubsystem& Aumbra = Start();
		Aumbra.Suspend();
		EXPECT_FALSE(Aumbra.IsSuspended()) << "the engine refused it";
		Aumbra.Init("", {});
		Step();
		Aumbra.Suspend();
		EXPECT_TRUE(Aumbra.IsSuspended());
		Step();
		// Exactly 1: the Suspend refused before Init left nothing behind that would count now.
		EXPECT_EQ(aumbra::GetAumbraEngine().GetSuspendCount(), 1);
		Aumbra.Resume();
		EXPECT_FALSE(Aumbra.IsSuspended());
		Step(2);
		EXPECT_EQ(aumbra::GetAumbraEngine().GetSuspendCount(), 0);
	}

	TEST_F(AumbraBridgeTest, NamesReachTheEngineAsTheirUtf8Bytes)
	{
		UAumbraSubsystem& Aumbra = Start();
		Aumbra.Init("", {});
		Step();
		// The two tags differ only in their last byte, a9 against a8. A conversion that turned the
		// letter into "?" would make them one tag, which the last check rules out.
		Aumbra.AddTag("Schnee\xc3\xa9", true);
		Aumbra.AddTag("Schnee\xc3\xa8", true);
		Step();
		const aumbra::EmitterPtr Root = aumbra::GetAumbraEngine().GetScenes().begin()->second->GetRootEmitter();
		EXPECT_TRUE(Root->HasTag(aumbra::HashName("Schnee\xc3\xa9")));
		EXPECT_TRUE(Root->HasTag(aumbra::HashName("Schnee\xc3\xa8")));
		EXPECT_FALSE(Root->HasTag(aumbra::HashName("Schnee?")));
	}

	// Needs no engine and so no fixture, which is why it sets the content folder itself.
	TEST(AumbraFiles, MemoryFilesReadAndSeekWithinTheirBytes)
	{
		FPaths::SetProjectContentDir(FString(TREKWOOD_SOURCE_DIR) + "/Content/");
		// A file that cannot be read still gives a usable object of size 0.
		FUnrealMemoryFile Missing("no_such_file.aumbrabnk");
		EXPECT_EQ(Missing.GetSize(), 0);
		FUnrealMemoryFile Tone("media/tone_a440.wav");
		ASSERT_EQ(Tone.GetSize(), 88244);
		struct Case
		{
			int32_t Offset;
			int32_t Origin;
			int32_t Answer;
			int32_t Position;
		};
		// The cases share one file, so each starts where the last one ended. From 88243, -4 gives
		// 88239; from there, 8 gives 88247, past the size of 88244, so the answer is -1 and the
		// position is the end. Origin 7 counts as the start.
		for (const Case& Each : {Case{10, 0, 0, 10}, Case{88245, 0, -1, 88244}, Case{-1, 2, 0, 88243}, Case{-4, 1, 0, 88239},
		                         Case{8, 1, -1, 88244}, Case{0, 7, 0, 0}})
		{
			EXPECT_EQ(Tone.Seek(Each.Offset, Each.Origin), Each.Answer) << Each.Offset << " " << Each.Origin;
			EXPECT_EQ(Tone.Tell(), Each.Position);
		}
		char Bytes[8] = {};
		Tone.Seek(-3, 2);
		// Asks for 100 bytes with only 3 left. The count is cut to what remains, so the eight-byte
		// buffer is enough.
		EXPECT_EQ(Tone.Read(Bytes, 100), 3);
		EXPECT_EQ(Tone.Tell(), 88244);
		EXPECT_EQ(Tone.Read(Bytes, 100), 0);
		Tone.Seek(0, 0);
		EXPECT_EQ(Tone.Read(Bytes, 4), 4);
		EXPECT_EQ(std::memcmp(Bytes, "RIFF", 4), 0);

		FUnrealFileSystemAdapter Adapter;
		// The fourth path is refused at its second part, although it begins with an ordinary
		// folder; the last shows that backslashes split parts as well.
		for (const char* Refused : {"", "/etc/passwd", "../Content/aumbra/setup.aumbrabnk", "media/../../x", "a\\..\\b"})
		{
			EXPECT_EQ(Adapter.Open(Refused, 0), nullptr) << Refused;
		}
		aumbra::AumbraFile* Opened = Adapter.Open("setup.aumbrabnk", 0);
		ASSERT_NE(Opened, nullptr);
		EXPECT_GT(Opened->GetSize(), 100);
		Adapter.Close(Opened);
	}
} // namespace
