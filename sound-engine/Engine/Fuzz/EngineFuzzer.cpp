// Feeds arbitrary bank text to the whole engine, offline: the sample setup bank and then the fuzzed bank load
// through LoadBank, every action the fuzzed bank holds starts once on the scene's root emitter (a tracked start as
// well), every container it describes is made and played there, and twenty update steps render into the
// manual-pull output; a bank with a playlist renders two seconds and one with a music switch container three,
// so that items follow one another, passes turn, and the switch's changes and stops come due.

#include "Clock.h"
#include "FileSystem.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "api/AumbraEngine.h"
#include "control/Action.h"
#include "objects/SoundObjectFactory.h"
#include "platform/AudioSession.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using namespace aumbra;

namespace
{
	// One file held in memory.
	class FuzzFile : public AumbraFile
	{
	public:
		explicit FuzzFile(std::string InBytes)
		    : Bytes(std::move(InBytes))
		{
		}
		int32_t Read(void* Destination, uint32_t Length) override
		{
			const size_t Count = std::min<size_t>(Length, Bytes.size() - Position);
			std::memcpy(Destination, Bytes.data() + Position, Count);
			Position += Count;
			return int32_t(Count);
		}
		int32_t Write(const void*, uint32_t) override { return -1; }
		int32_t Seek(int32_t Offset, int32_t Origin) override
		{
			const int64_t Base = Origin == 2 ? int64_t(Bytes.size()) : Origin == 1 ? int64_t(Position) : 0;
			const int64_t Target = Base + Offset;
			if (Target < 0 || Target > int64_t(Bytes.size()))
			{
				return -1;
			}
			Position = size_t(Target);
			return 0;
		}
		int32_t Tell() override { return int32_t(Position); }
		int32_t GetSize() override { return int32_t(Bytes.size()); }

	private:
		std::string Bytes;
		size_t Position = 0;
	};

	// The fuzzed bank under its name; every other path from the sample content folder.
	class FuzzFileSystem : public AumbraFileSystem
	{
	public:
		FuzzFileSystem(std::string InBank, std::string Folder)
		    : Bank(std::move(InBank))
		    , Content(std::move(Folder))
		{
		}
		AumbraFile* Open(const char* Path, uint32_t Mode) override
		{
			if (Path && std::strcmp(Path, "fuzz.aumbrabnk") == 0)
			{
				return new FuzzFile(Bank);
			}
			return Content.Open(Path, Mode);
		}
		void Close(AumbraFile* File) override { delete File; }

	private:
		std::string Bank;
		PosixFileSystem Content;
	};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	AumbraEngine& Engine = GetAumbraEngine();
	Engine.ResetForTests();
	Engine.SetHost(MakeManualPullHost());
	AumbraCreationSettings Settings;
	Settings.SetupBankPath = "setup.aumbrabnk";
	Settings.MixingRate = 44100;
	Settings.FileSystem = std::make_shared<FuzzFileSystem>(std::string(reinterpret_cast<const char*>(Data), Size),
	                                                       std::string(TREKWOOD_SOURCE_DIR) + "/Content/aumbra");
	if (Engine.Initialize(Settings) != 0)
	{
		return 0;
	}
	uint64_t Scene = 0;
	uint64_t Root = 0;
	uint32_t Bank = 0;
	bool bPlaysPlaylist = false;
	Engine.CreateScene(Scene, Root);
	Engine.LoadBank(Bank, "fuzz.aumbrabnk");
	Engine.Commit();
	Engine.Update();
	bool bPlaysMusic = false;
	if (Engine.GetBankLoadResult(Bank) == 0 && !Engine.GetScenes().empty())
	{
		const EmitterPtr RootEmitter = Engine.GetScenes().begin()->second->GetRootEmitter();
		for (const DescriptionListEntry& Entry : GObjectDatabase.Get()->CopyDescriptions(DescriptionStoreId::Actions))
		{
			if (ActionPtr Made = Action::Create(Entry.second, NewInstanceId()))
			{
				RootEmitter->PostAction(Made);
			}
			const uint64_t Track = NewInstanceId();
			if (GTrackedActionRegistry.Get()->Reserve(Track) == 0)
			{
				GTrackedActionRegistry.Get()->Add({Track, RootEmitter, Entry.second, GetMixingRate()});
				GTrackedActionRegistry.Get()->Resume(Track);
				GTrackedActionRegistry.Get()->Release(Track);
			}
		}
		// Every container of the bank plays too, whether an action names it or not.
		size_t Containers = 0;
		for (const DescriptionListEntry& Entry : GObjectDatabase.Get()->CopyDescriptions(DescriptionStoreId::SoundObjects))
		{
			const std::string ClassName = ChooseSoundObjectClass(*Entry.second).ClassName;
			const bool bPlaylist = ClassName.starts_with("Playlist");
			if ((!bPlaylist && !ClassName.ends_with("Container")) || ++Containers > 64)
			{
				continue;
			}
			bPlaysPlaylist = bPlaysPlaylist || bPlaylist;
			SoundObjectCreationContext Context;
			Context.TopLevel = 1;
			if (SoundObjectPtr Made = CreateSoundObject(Entry.first, Context))
			{
				RootEmitter->AddPlayingObject(Made);
				RootEmitter->RegisterInstance(Made);
				bPlaysMusic = bPlaysMusic || ClassName == "MusicSwitchContainer";
			}
		}
	}
	// Playlists run for two seconds, long enough for their items to follow one another and their passes to turn.
	const int Steps = bPlaysMusic ? 170 : bPlaysPlaylist ? 2000 / 18 : 20;
	for (int Step = 0; Step < Steps; ++Step)
	{
		SetManualClockNanoseconds(int64_t(Step) * 18000000);
		Engine.Update();
	}
	Engine.Shutdown();
	return 0;
}
