/*
 * Loads the sound banks of the content folder into a temporary set of engine-wide objects, reports
 * what they hold and runs the shaping, scene, object and effect checks on them. The setup bank
 * goes first and its failure to load ends the check, while faults of other banks are gathered and
 * the work goes on. The sorted action ids are left in the context for CheckSoundActions, and the
 * engine's log messages become warnings there. The folder, listing and result-text helpers also
 * serve CheckSoundActionRuns, which starts an engine of its own.
 */
#include "Check.h"

#include "FileSystem.h"
#include "Globals.h"
#include "LogSink.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "Results.h"
#include "SoundBank.h"
#include "api/EngineResultNames.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace Trekwood
{
	void PrintSoundOutputReports();

	namespace
	{
		// The sub-directory of the content folder that holds the sound banks ("Aumbra" section default).
		constexpr const char* SoundContentSubDirectory = "aumbra";
		constexpr const char* SetupBankName = "setup.aumbrabnk";
		constexpr const char* BankExtension = ".aumbrabnk";

		// Keeps copies of the messages under a lock, so logging from several threads cannot
		// corrupt the list.
		class FLogCollector : public aumbra::LogCallback
		{
		public:
			void Log(const char* /*Tag*/, uint32_t /*Level*/, const char* Message) override
			{
				std::lock_guard<std::mutex> Lock(Mutex);
				Messages.emplace_back(Message);
			}
			std::mutex Mutex;
			std::vector<std::string> Messages;
		};

		// The engine-wide objects that bank loading reads, for the length of the check.
		class FSoundEngineScope
		{
		public:
			// The log sink is created first and given its callback, so that messages from creating
			// the other objects can already reach Log.
			FSoundEngineScope(const std::string& Folder, const std::shared_ptr<FLogCollector>& Log)
			{
				aumbra::GLogSink.Create().AddCallback(Log);
				aumbra::GNameTable.Create();
				aumbra::GFileSystem.Create(std::make_shared<aumbra::PosixFileSystem>(Folder));
				aumbra::GObjectDatabase.Create();
				aumbra::SetPlatformId(aumbra::DefaultPlatformKey);
			}
			// Destroys in the reverse order of creation, with the log sink last. Being a
			// destructor, it also runs on the early return for a broken setup bank, so no global
			// outlives the check.
			~FSoundEngineScope()
			{
				aumbra::GObjectDatabase.Destroy();
				aumbra::GFileSystem.Destroy();
				aumbra::GNameTable.Destroy();
				aumbra::GLogSink.Destroy();
				aumbra::SetPlatformId(aumbra::DefaultPlatformKey);
			}
		};

	} // namespace

	// "0x", eight digits and the terminator take 11 of the 16 bytes. A code without a name gives
	// the number alone, so 31 would read 0x0000001f.
	std::string SoundResultText(uint32_t Code)
	{
		char Text[16];
		std::snprintf(Text, sizeof(Text), "0x%08x", Code);
		const char* Name = aumbra::GetEngineResultName(Code);
		return Name ? std::string(Name) + " (" + Text + ")" : std::string(Text);
	}

	std::string SoundBankFolder(const FCheckContext& Context)
	{
		return (std::filesystem::path(Context.ContentDir) / SoundContentSubDirectory).string();
	}

	// Fills Banks with bare file names, not paths; callers open them through a file system rooted
	// at Folder. On success the list is never empty and its first element is the setup bank, which
	// CheckSoundActionRuns relies on.
	bool ListSoundBankFiles(const std::string& Folder, std::vector<std::string>& Banks, std::string& Error)
	{
		// The setup bank first, as the engine loads it, then the others by name.
		std::error_code Ec;
		Banks.clear();
		// With the error code, a folder that cannot be opened gives an empty walk instead of an
		// exception.
		for (const auto& Entry : std::filesystem::directory_iterator(Folder, Ec))
		{
			const std::string Name = Entry.path().filename().string();
			if (Entry.is_regular_file(Ec) && Entry.path().extension() == BankExtension && Name != SetupBankName)
			{
				Banks.push_back(Name);
			}
		}
		// Directory order is unspecified; sorting makes each run load the banks, and report their
		// faults, in the same order.
		std::sort(Banks.begin(), Banks.end());
		if (!std::filesystem::is_regular_file(std::filesystem::path(Folder) / SetupBankName, Ec))
		{
			Error = "sound banks: " + std::string(SetupBankName) + " not found in " + Folder;
			return false;
		}
		Banks.insert(Banks.begin(), SetupBankName);
		return true;
	}

	bool CheckSoundBanks(FCheckContext& Context, std::string& Error)
	{
		const std::filesystem::path Folder = SoundBankFolder(Context);
		std::error_code Ec;
		if (!std::filesystem::is_directory(Folder, Ec))
		{
			std::printf("Sound banks: none (no %s folder)\n", SoundContentSubDirectory);
			return true;
		}
		std::vector<std::string> Banks;
		if (!ListSoundBankFiles(Folder.string(), Banks, Error))
		{
			return false;
		}

		auto Log = std::make_shared<FLogCollector>();
		// Must live until the last check below has run, since the database reference and the
		// loaded banks depend on its globals.
		FSoundEngineScope Engine(Folder.string(), Log);
		aumbra::ObjectDatabase& Database = *aumbra::GObjectDatabase.Get();
		// A bank that does not load is a fault; the others are still loaded and checked, unless it is the setup
		// bank, which they all build on (what they would find is its fault).
		std::string BankFaults;
		for (const std::string& Name : Banks)
		{
			auto Bank = aumbra::MakeEngineObject<aumbra::SoundBank>();
			const aumbra::Result Loaded = Bank->Load(Name.c_str());
			if (Loaded != 0)
			{
				const aumbra::JsonParseError& Parse = Bank->GetParseError();
				BankFaults += "sound bank " + Name + ": ";
				// A parse error carries a message and a line; any other failure leaves Message
				// null and is told by its result code.
				BankFaults += Parse.Message ? std::string(Parse.Message) + " at line " + std::to_string(Parse.Line)
				                            : "cannot be loaded: " + SoundResultText(Loaded);
				BankFaults += '\n';
				if (Name == SetupBankName)
				{
					Error = BankFaults;
					return false;
				}
				continue;
			}
			bool bBusesChanged = false;
			const aumbra::Result Added = Database.AddBank(Bank, bBusesChanged);
			// Comes after AddBank, so the bank still has its document while it is being added.
			Bank->ReleaseDocument();
			if (Added != 0)
			{
				BankFaults += "sound bank " + Name + ": cannot be added: " + SoundResultText(Added) + "\n";
			}
		}

		std::string Kinds;
		size_t Total = 0;
		for (size_t Index = 0; Index < aumbra::DescriptionStoreCount; ++Index)
		{
			const auto Store = static_cast<aumbra::DescriptionStoreId>(Index);
			const size_t Count = Database.GetDescriptionCount(Store);
			Total += Count;
			// Empty stores are left out of the text: counts of 2, 0 and 5 give a total of 7 and
			// two listed parts.
			if (Count != 0)
			{
				Kinds +=
				    (Kinds.empty() ? "" : ", ") + std::to_string(Count) + " " + aumbra::GetDescriptionStoreName(Store);
			}
		}
		Context.SoundBankActionIds.clear();
		for (const aumbra::DescriptionListEntry& Action : Database.CopyDescriptions(aumbra::DescriptionStoreId::Actions))
		{
			// Once per bank that supplies it: the head and the other banks' descriptions it overrides.
			for (const aumbra::ObjectDescription* Each = Action.second.get(); Each; Each = Each->GetNextOverride().get())
			{
				// An action supplied by two banks is pushed twice, and CheckSoundActions reads
				// that repeat as a fault. Removing duplicates here would hide it.
				Context.SoundBankActionIds.push_back(Action.first);
			}
		}
		// CheckSoundActions searches this list with equal_range, which requires it to be sorted.
		std::sort(Context.SoundBankActionIds.begin(), Context.SoundBankActionIds.end());
		std::printf("Sound banks: %zu loaded, %zu objects (%s)\n", Banks.size(), Total,
		            Kinds.empty() ? "none" : Kinds.c_str());
		PrintSoundOutputReports();
		// Every part is built, whatever an earlier one found: each names its own faults.
		std::string ShapingError, SceneError, ObjectsError, EffectsError;
		// Each result goes into its own variable because a chain of && calls would stop at the
		// first failure and skip the rest.
		const bool bShaped = CheckSoundShaping(ShapingError);
		const bool bScene = CheckSoundScene(SceneError);
		const bool bObjects = CheckSoundObjects(ObjectsError);
		const bool bEffects = CheckSoundEffects(EffectsError);
		Error = BankFaults;
		for (const std::string* Part : {&ShapingError, &SceneError, &ObjectsError, &EffectsError})
		{
			// BankFaults already ends each fault with a newline; the parts get theirs here, and an
			// empty part adds no blank line.
			Error += Part->empty() ? std::string() : *Part + "\n";
		}
		// Declared after Engine, so the lock is released before Engine is destroyed and a message
		// logged during teardown cannot block on it.
		std::lock_guard<std::mutex> Lock(Log->Mutex);
		for (const std::string& Message : Log->Messages)
		{
			Context.Warnings.push_back("sound engine: " + Message);
		}
		return BankFaults.empty() && bShaped && bScene && bObjects && bEffects;
	}
} // namespace Trekwood
