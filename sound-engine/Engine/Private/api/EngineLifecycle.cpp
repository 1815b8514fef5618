// Start-up, shutdown, the update thread and the update step.

#include "api/AumbraEngine.h"

#include "AudioBuffer.h"
#include "Clock.h"
#include "EngineThread.h"
#include "Globals.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "TaskManager.h"
#include "control/Action.h"
#include "control/PlaylistSelector.h"
#include "dsp/Reverb.h"
#include "media/MediaCache.h"
#include "objects/SoundObject.h"
#include "platform/AudioSession.h"

#include <cmath>
#include <cstring>
#include <sstream>

namespace aumbra
{
	// Calls the engine's update step about once per Period and corrects the sleep for steps that
	// run long or late. The engine's running flag must be cleared before this object is destroyed,
	// because the destructor waits for Run to return and would otherwise wait forever.
	class UpdateThread : public EngineThread
	{
	public:
		UpdateThread(AumbraEngine& Engine, float Period)
		    : EngineThread("AumbraUpdateThread")
		    , Engine(Engine)
		    , Period(Period)
		    , MaximumSleep(2.0f * Period)
		    , SmoothedCycle(Period)
		{
		}
		// The body uses this object's fields: it must have left them before they go.
		~UpdateThread() override
		{
			while (IsRunning())
			{
				SleepMilliseconds(1);
			}
		}

	protected:
		void Run() override;

	private:
		AumbraEngine& Engine;
		float Period;
		float MaximumSleep;
		// Negative until a first step has completed. Run sleeps one plain Period as long as it is.
		int64_t LastStart = -1;
		float SmoothedCycle;
	};

	void UpdateThread::Run()
	{
		while (Engine.IsUpdateThreadRunning())
		{
			const int64_t Start = GetTimeMilliseconds();
			// A nonzero result comes from Fatal, which has already cleared the running flag, so
			// the loop test ends the thread without another sleep.
			if (Engine.Update() != 0)
			{
				continue;
			}
			const int64_t End = GetTimeMilliseconds();
			// Running average of the time between step starts, in which a new cycle counts one
			// sixteenth. With an average of 20 ms, a cycle of 36 ms moves it to 21 ms.
			SmoothedCycle += (float(Start - LastStart) - SmoothedCycle) * 0.0625f;
			float Sleep = Period;
			if (LastStart >= 0)
			{
				// Steps that come late (a smoothed cycle above the period) sleep less, to catch up.
				Sleep = Period - ((SmoothedCycle - Period) + float(End - Start));
				// With a period of 20 ms, an average cycle of 24 ms and a step that took 5 ms, the
				// sleep is 20 - (4 + 5) = 11 ms. The lower bound keeps a long step from giving a
				// zero or negative sleep, and the upper one caps it at two periods.
				Sleep = std::min(std::max(Sleep, 1.0f), MaximumSleep);
			}
			LastStart = Start;
			SleepMilliseconds(uint32_t(int32_t(Sleep)));
		}
		// This must stay the last statement: once the flag is cleared the destructor may finish
		// and the fields are gone.
		ClearRunning();
	}

	AumbraEngine::AumbraEngine() = default;
	AumbraEngine::~AumbraEngine() = default;

	namespace
	{
		// The output format outlives shutdowns: a later start-up reuses it, force stereo included.
		std::shared_ptr<OutputFormat>& EngineFormat()
		{
			// Empty until the first Initialize fills it. It is returned by reference so that
			// Initialize can set it and ResetForTests can drop it.
			static std::shared_ptr<OutputFormat> Format;
			return Format;
		}

		// Numbers read as a formatted stream extraction of the whole text would; unreadable text gives 0.
		template <typename T>
		T ReadNumber(const char* Text)
		{
			// Reading stops at the first character that does not fit, so "48000 Hz" gives 48000.
			// Null and "abc" give 0, which ValidateCreationSettings refuses for the speed of
			// sound, the update period and the mixing rate.
			std::istringstream Stream(Text ? Text : "");
			T Value{};
			if (!(Stream >> Value))
			{
				return T{};
			}
			return Value;
		}

		// Just these two spellings count. Other text, such as "FALSE" or "0", is neither false nor
		// true to these helpers and leaves the setting as it was.
		bool IsFalseText(const char* Text)
		{
			return Text && (std::strcmp(Text, "False") == 0 || std::strcmp(Text, "false") == 0);
		}

		bool IsTrueText(const char* Text)
		{
			return Text && (std::strcmp(Text, "True") == 0 || std::strcmp(Text, "true") == 0);
		}
	} // namespace

	// Initialize reads the offline flag, the seeds and the hint from the host, so a host has to be
	// set before start-up for these to count.
	void AumbraEngine::SetHost(AumbraHost NewHost)
	{
		std::lock_guard<std::mutex> Lock(EngineMutex);
		Host = std::move(NewHost);
	}

	// Returns the engine to its state before any start-up, including what a normal shutdown keeps:
	// the output format, the suspend counts, the host and the permission to initialise.
	void AumbraEngine::ResetForTests()
	{
		std::lock_guard<std::mutex> Lock(EngineMutex);
		if (bInitialised.load())
		{
			// There is no final update here, so commands still queued are dropped and not run.
			ShutdownInternal(true, false);
		}
		bMayInitialise = true;
		BankMap.clear();
		{
			std::lock_guard<std::mutex> ResultLock(BankLoadResultMutex);
			BankLoadResults.clear();
		}
		HintState = 0;
		LastHintPoll = 0;
		bHintPolledOnce = false;
		SuspendCount = 0;
		bDriverSuspendedByEngine = false;
		PendingSuspendRequests = 0;
		PendingResumeRequests = 0;
		MaximumRenderPasses = 1;
		LastRouteCode = UnknownRouteCode;
		RenderPassCount.store(0);
		bFatalShutdownPending.store(false);
		EngineFormat().reset();
		Host = AumbraHost();
		ResetActionRandom();
		ResetReflectionRandom();
		ResetSelectorRandom();
		SeedSoundObjectRandom(1);
		SetManualClock(false);
	}

	// Stops at the first bad setting and logs it. Initialize creates the log sink before this call
	// so that the message can reach the caller's log.
	Result AumbraEngine::ValidateCreationSettings(const AumbraCreationSettings& Settings)
	{
		// The negated tests also refuse a value that is not a number.
		if (!(Settings.SpeedOfSound > 0.0f))
		{
			LogEngineError("ValidateCreationSettings", __LINE__,
			               "Failed to initialize aumbra. Invalid speed of sound value : %1.2f.",
			               double(Settings.SpeedOfSound));
			return EngineResult::BadSetting;
		}
		if (!(Settings.UpdatePeriodMilliseconds > 0.0f))
		{
			LogEngineError("ValidateCreationSettings", __LINE__,
			               "Failed to initialize aumbra. Invalid update thread period : %1.2f.",
			               double(Settings.UpdatePeriodMilliseconds));
			return EngineResult::BadSetting;
		}
		if (Settings.MixingRate == 0)
		{
			LogEngineError("ValidateCreationSettings", __LINE__,
			               "Failed to initialize aumbra. Invalid mixing sample rate value : %u.", Settings.MixingRate);
			return EngineResult::BadSetting;
		}
		if (!Settings.FileSystem)
		{
			LogEngineError("ValidateCreationSettings", __LINE__,
			               "Failed to initialize aumbra. No file system implementation has been provided.");
			return EngineResult::NoFileSystem;
		}
		return 0;
	}

	// Turns a list of numbered text arguments into creation settings. For texts and numbers the
	// last entry of a kind wins. The switches stick: once an entry has moved one from its default,
	// a later entry cannot move it back.
	Result AumbraEngine::InitializeFromArguments(const EngineArgument* const* Entries, int32_t Count,
	                                             const AumbraServiceRefs& Refs)
	{
		AumbraCreationSettings Settings;
		Settings.Log = Refs.Log;
		Settings.FileSystem = Refs.FileSystem;
		Settings.FirstExtraService = Refs.FirstExtraService;
		Settings.SecondExtraService = Refs.SecondExtraService;
		if (Count <= 0 || !Entries)
		{
			return Initialize(Settings);
		}
		bool bRefused = false;
		for (int32_t Index = 0; Index < Count; ++Index)
		{
			const EngineArgument* Entry = Entries[Index];
			if (!Entry)
			{
				continue;
			}
			switch (Entry->Kind)
			{
			case 1:
				Settings.SetupBankPath = Entry->Text;
				break;
			case 2:
				Settings.PlatformName = Entry->Text;
				break;
			case 3:
				Settings.SpeedOfSound = ReadNumber<float>(Entry->Text);
				break;
			case 4:
				Settings.PreferredOutputBufferMilliseconds = ReadNumber<float>(Entry->Text);
				break;
			case 5:
				Settings.UpdatePeriodMilliseconds = ReadNumber<float>(Entry->Text);
				break;
			case 6:
				Settings.MixingRate = ReadNumber<uint32_t>(Entry->Text);
				break;
			case 7:
				// One false entry refuses the whole start-up. Initialize is then not called, so
				// the permission to initialise is not used up.
				bRefused = bRefused || IsFalseText(Entry->Text);
				break;
			case 8:
				Settings.bAlternateSessionCategory = Settings.bAlternateSessionCategory || IsTrueText(Entry->Text);
				break;
			case 9:
				Settings.bRealTimeThreads = Settings.bRealTimeThreads && !IsFalseText(Entry->Text);
				break;
			case 10:
				Settings.bForceStereo = Settings.bForceStereo || IsTrueText(Entry->Text);
				break;
			default:
				break;
			}
		}
		return bRefused ? EngineResult::MayNotInitialise : Initialize(Settings);
	}

	// Used at start-up and again each time the driver is replaced, so a host's own maker must be
	// able to run more than once.
	OutputDriverPtr AumbraEngine::MakeDriver(const DriverParameters& Parameters)
	{
		if (Host.MakeDriver)
		{
			return Host.MakeDriver(Parameters, EngineFormat());
		}
		// Real time without a device of its own: the null device paces the output like a sound card.
		return CreateDeviceDriver(Parameters, EngineFormat(), std::make_shared<NullDeviceUnit>());
	}

	OutputDriverPtr CreateDeviceDriver(const DriverParameters& Parameters, const std::shared_ptr<OutputFormat>& Format,
	                                   OutputUnitPtr Unit, uint32_t DeviceRate, uint32_t Channels)
	{
		auto Session = std::make_shared<LinuxAudioSession>();
		// A device rate of 0 means the device runs at the mixing rate.
		Session->SetHardwareSampleRate(DeviceRate != 0 ? DeviceRate : Parameters.MixingRate);
		if (Channels == 6)
		{
			Session->ChangeRoute(OutputPort::Hdmi, 6, 0);
		}
		OutputPlatform Platform;
		Platform.Session = Session;
		Platform.Format = Format;
		// The same unit is handed out each time the driver asks for one.
		Platform.MakeUnit = [Unit] { return Unit; };
		return MainOutputDriver::Create(Parameters, Platform);
	}

	AumbraHost MakeManualPullHost(std::function<void(const std::shared_ptr<ManualPullUnit>&)> OnUnit, uint32_t DeviceRate)
	{
		AumbraHost Host;
		Host.bOffline = true;
		Host.MakeDriver = [OnUnit, DeviceRate](const DriverParameters& Parameters, const std::shared_ptr<OutputFormat>& Format)
		{
			auto Unit = std::make_shared<ManualPullUnit>();
			if (OnUnit)
			{
				// Runs for each driver that is made, replacements included, so the caller should
				// switch to the newest unit it is given.
				OnUnit(Unit);
			}
			return CreateDeviceDriver(Parameters, Format, Unit, DeviceRate);
		};
		return Host;
	}

	// Builds the engine from the bottom up under the engine mutex: log and notifications, file
	// system, tables and tasks, driver, then reports and thread. A failure after the first
	// services exist goes through ShutdownInternal, which has to cope with a half-built engine.
	Result AumbraEngine::Initialize(const AumbraCreationSettings& Settings)
	{
		std::lock_guard<std::mutex> Lock(EngineMutex);
		if (!bMayInitialise)
		{
			return EngineResult::MayNotInitialise;
		}
		// Cleared at once, so a second Initialize is refused until Shutdown or ResetForTests sets
		// it again.
		bMayInitialise = false;
		GLogSink.Create();
		if (!Settings.Log.expired())
		{
			GLogSink.Get()->AddCallback(Settings.Log);
		}
		GNotificationManager.Create();
		if (const Result Invalid = ValidateCreationSettings(Settings); Invalid != 0)
		{
			// The task manager does not exist yet, so it is not to be stopped. The final update
			// returns at once because bInitialised is still false.
			ShutdownInternal(false, true);
			return Invalid;
		}
		GFileSystem.Create();
		GFileSystem.Get()->Set(Settings.FileSystem);
		ExtraService = Settings.FirstExtraService;
		SetSpeedOfSound(Settings.SpeedOfSound);
		if (Settings.PlatformName)
		{
			SetPlatformId(HashName(Settings.PlatformName));
		}
		SetEngineThreadSetting(Settings.bRealTimeThreads);
		if (!EngineFormat())
		{
			EngineFormat() = std::make_shared<OutputFormat>();
		}
		if (Settings.bForceStereo)
		{
			EngineFormat()->ForceStereo();
		}
		Format = EngineFormat();
		GNameTable.Create();
		GAudioBufferPool.Create();
		GObjectDatabase.Create();
		GTaskManager.Create();
		// Kept apart from the host, which SetHost can change while the engine runs. Shutdown must
		// know how this run was started to give the clock back.
		bOfflineRun = Host.bOffline;
		if (bOfflineRun)
		{
			// Offline the clock is the rendered time and every generator starts from the given seed.
			SetManualClockNanoseconds(0);
			SetManualClock(true);
			SeedSoundObjectRandom(Host.Seed);
			SeedActionRandom(Host.Seed);
			SeedReflectionRandom(Host.Seed);
			SeedSelectorRandom(Host.Seed);
		}
		TaskManagerSettings Tasks;
		Tasks.UpdatePeriodMilliseconds = Settings.UpdatePeriodMilliseconds;
		Result Started = GTaskManager.Get()->Setup(Tasks);
		if (Started == 0)
		{
			// An offline run has its tasks done inline, so the task manager is set up but not
			// started.
			GTaskManager.Get()->SetInline(bOfflineRun);
			Started = bOfflineRun ? 0 : GTaskManager.Get()->Start();
		}
		if (Started != 0)
		{
			LogEngineError("Initialize", __LINE__, "Failed to initialize (or start) task manager with code : 0x%x",
			               Started);
			ShutdownInternal(true, true);
			return Started;
		}
		GMediaCache.Create();
		GTrackedActionRegistry.Create();
		SetMixingRate(Settings.MixingRate);
		// The frames of one period plus 2 ms of margin. A period of 10 ms at 48000 Hz gives about
		// 0.012 * 48000 = 576 frames.
		SetFramesPerUpdate(uint32_t((Settings.UpdatePeriodMilliseconds / 1000.0f + 0.002f) * float(Settings.MixingRate)));
		UpdatePeriod = Settings.UpdatePeriodMilliseconds;

		DriverParameters Parameters;
		Parameters.MixingRate = Settings.MixingRate;
		Parameters.PreferredBufferMilliseconds = Settings.PreferredOutputBufferMilliseconds;
		Parameters.FramesPerUpdate = GetFramesPerUpdate();
		Parameters.MixingRateAgain = Settings.MixingRate;
		Parameters.bAlternateCategory = Settings.bAlternateSessionCategory;
		Driver = MakeDriver(Parameters);
		if (!Driver)
		{
			LogEngineError("Initialize", __LINE__, "Failed to initialize aumbra. Driver creation failure.");
			ShutdownInternal(true, true);
			return EngineResult::DriverCreation;
		}
		// Kept for RecreateDriver and the Recreate status, which make a new driver from the same
		// parameters.
		SavedDriverParameters = Parameters;
		// Whole update periods that fit in the output buffer, plus one. A buffer of 0.05 s and a
		// period of 20 ms give floor(2.5) + 1 = 3 passes per step.
		const double Passes = std::floor(double(Driver->GetBufferDuration()) * 1000.0 / double(UpdatePeriod));
		// The range is tested before the conversion, which would be undefined for a value that
		// does not fit. Such a value, or one that is not a number, gives a single pass.
		MaximumRenderPasses = Passes >= 0.0 && Passes < double(UINT32_MAX) ? uint32_t(Passes) + 1 : 1;
		SetSurroundOutput(EngineFormat()->IsSurround());

		PresetTable = std::make_shared<AttenuationPresetTable>();
		Hint = SecondaryAudioHint::Create(Host.Hint ? Host.Hint : std::make_shared<LinuxHintPlatform>());
		PendingBatch = std::make_shared<CommandBatch>();
		GReportQueue.Create();
		PendingReports = std::make_shared<ReportBatch>();
		Reports = std::make_shared<ReportMap>();
		Removals = std::make_shared<std::list<ReportRemoval>>();
		InstallBankActions();
		SetDriverTimeQuery([] { return double(GetAumbraEngine().QueryDriverValue()); });
		SetSecondaryAudioHint(Hint.get());
		if (Settings.SetupBankPath)
		{
			// The setup bank takes the command path, with the hash of its path as bank id.
			// Start-up therefore neither waits for the load nor fails with it.
			Queue(Command::LoadBank{HashName(Settings.SetupBankPath), Settings.SetupBankPath});
		}
		if (!bOfflineRun)
		{
			// Must be set before the thread starts, since Run tests it first and would return at
			// once.
			bThreadRunning.store(true);
			Thread = std::make_unique<UpdateThread>(*this, UpdatePeriod);
			if (Thread->StartDefault() != 0)
			{
				// The flag is cleared before the thread object goes, in the order its destructor
				// relies on.
				bThreadRunning.store(false);
				Thread.reset();
			}
		}
		// Comes last because Update does nothing until it is set. A thread that is already running
		// just sleeps and tries again.
		bInitialised.store(true);
		return 0;
	}

	Result AumbraEngine::Shutdown()
	{
		std::lock_guard<std::mutex> Lock(EngineMutex);
		if (!bInitialised.load())
		{
			return EngineResult::NotInitialised;
		}
		ShutdownInternal(true, true);
		bMayInitialise = true;
		return 0;
	}

	// Takes the engine down in an order that keeps users ahead of what they use. The callers hold
	// the engine mutex. bFinalUpdate commits and runs what is still queued; bStopTaskManager is
	// for callers that got as far as creating the task manager.
	Result AumbraEngine::ShutdownInternal(bool bStopTaskManager, bool bFinalUpdate)
	{
		if (bFinalUpdate)
		{
			CommitPending();
		}
		// The step never takes the engine mutex, so joining the thread under it cannot wait on a step.
		bThreadRunning.store(false);
		// The destructor waits for the step in progress, so the final update below cannot overlap
		// one on the update thread.
		Thread.reset();
		if (bFinalUpdate)
		{
			Update();
		}
		if (bStopTaskManager && GTaskManager)
		{
			// Tasks are stopped before the media cache, the scenes and the database are torn down.
			GTaskManager.Get()->Stop();
		}
		GMediaCache.Destroy();
		Scenes.clear();
		// The hint was registered as a raw pointer, so it is withdrawn before the object is
		// released.
		SetSecondaryAudioHint(nullptr);
		Hint.reset();
		PresetTable.reset();
		Driver.reset();
		PendingBatch.reset();
		{
			std::lock_guard<std::mutex> Lock(BatchMutex);
			CommittedQueue.clear();
			SpareBatches.clear();
		}
		{
			std::lock_guard<std::mutex> Lock(ReportMutex);
			PendingReports.reset();
			Removals.reset();
		}
		Reports.reset();
		SetDriverTimeQuery(nullptr);
		GReportQueue.Destroy();
		GTrackedActionRegistry.Destroy();
		GObjectDatabase.Destroy();
		GNameTable.Destroy();
		GTaskManager.Destroy();
		GAudioBufferPool.Destroy();
		ExtraService.reset();
		GFileSystem.Destroy();
		GNotificationManager.Destroy();
		// The log sink goes last of the global services, so the steps before it can still log.
		GLogSink.Destroy();
		// A fatal step inside the final update has nothing left to shut down.
		bFatalShutdownPending.store(false);
		if (bOfflineRun)
		{
			SetManualClock(false);
			bOfflineRun = false;
		}
		bInitialised.store(false);
		return 0;
	}

	// --- the update step ---

	float AumbraEngine::QueryDriverValue() const
	{
		return Driver ? Driver->GetQueuedDuration() : 0.0f;
	}

	bool AumbraEngine::ShouldSilenceSecondaryAudio() const
	{
		return Hint ? Hint->IsSilenced() : false;
	}

	void AumbraEngine::PollHint()
	{
		bool bSilenced = false;
		// When Poll reports nothing, HintState keeps its earlier value.
		if (Hint && Hint->Poll(bSilenced))
		{
			HintState = bSilenced ? 1 : 0;
		}
	}

	// Marks the engine for shutdown without doing it. Update often runs on the update thread, and
	// ShutdownInternal waits for that thread to end, so calling it from here would wait on itself.
	Result AumbraEngine::Fatal(Result Code)
	{
		bThreadRunning.store(false);
		bFatalShutdownPending.store(true);
		return Code;
	}

	// One step: resumes, media cache, command batches, presets, driver state, render passes,
	// tracked actions, then suspensions. Each nonzero return comes from Fatal, and
	// UpdateThread::Run relies on that to leave its loop.
	Result AumbraEngine::Update()
	{
		if (!bInitialised.load())
		{
			return 0;
		}
		if (!bHintPolledOnce)
		{
			PollHint();
			bHintPolledOnce = true;
		}
		if (PendingResumeRequests >= 1)
		{
			if (const Result Resumed = ResumeAfterInterruption(); Resumed != 0)
			{
				LogEngineError("Update", __LINE__,
				               "Failed to resume aumbra engine following end of interruption. Shutting down aumbra.");
				return Fatal(Resumed);
			}
		}
		else if (HintState != 0 && GetTimeMilliseconds() - LastHintPoll > HintPollInterval)
		{
			// While the hint is set it is polled again once more than HintPollInterval has passed.
			// With HintState at 0 this branch does not poll.
			PollHint();
			LastHintPoll = GetTimeMilliseconds();
		}
		if (MediaCache* Cache = GMediaCache.Get())
		{
			Cache->Tick();
		}
		// The queue is emptied before rendering, so the commands affect the passes of this same
		// step.
		while (CommandBatchPtr Batch = PopCommandBatch())
		{
			RunBatch(*Batch);
			RecycleBatch(std::move(Batch));
		}
		if (PresetTable)
		{
			PresetTable->Update();
		}
		if (Driver)
		{
			int32_t Status = 0;
			if (Driver->GetStatus(Status) == 0)
			{
				bool bFatal = false;
				if (Status == DriverStatus::ResetOutput)
				{
					bFatal = RecreateDriver() != 0;
					if (!bFatal)
					{
						// RecreateDriver has reloaded the scenes' buses; the new driver's layout
						// value still has to reach their root emitters.
						OnDriverChange(OutputLayoutEvent);
					}
				}
				else if (Status == DriverStatus::Recreate)
				{
					Driver.reset();
					Driver = MakeDriver(SavedDriverParameters);
					bFatal = !Driver;
				}
				else if (Status == DriverStatus::Fatal)
				{
					bFatal = true;
				}
				if (bFatal)
				{
					LogEngineError("Update", __LINE__,
					               "Driver is in fatal error state or could not be reset. Shutting down aumbra.");
					Driver.reset();
					return Fatal(EngineResult::DriverFatal);
				}
			}
			// The driver is still set here, since each failed replacement above has returned.
			// Comparing with the last code keeps the route from being applied again in each step.
			const uint32_t Route = Driver->GetRouteCode();
			if (Route != LastRouteCode)
			{
				OnDriverChange(OutputRouteEvent);
				LastRouteCode = Route;
			}
			// Renders while the output asks for more, up to MaximumRenderPasses. The limit keeps
			// one step from going on without end when the output keeps asking.
			for (uint32_t Pass = 1; Driver->PollOutput() == OutputResult::RenderAnother && Pass <= MaximumRenderPasses;
			     ++Pass)
			{
				// All scenes are updated before the first one renders, so a scene's rendering does
				// not run ahead of another's update.
				for (const auto& [Id, Scene] : Scenes)
				{
					Scene->Update();
				}
				for (const auto& [Id, Scene] : Scenes)
				{
					Scene->Render(*Driver);
				}
				Driver->EndRenderPass();
				RenderPassCount.fetch_add(1);
				// Without scenes one empty pass is enough for this step; the reports are still
				// collected.
				if (Scenes.empty())
				{
					CollectReports();
					break;
				}
				uint8_t Flags = 0;
				for (const auto& [Id, Scene] : Scenes)
				{
					Flags |= Scene->GetRenderFlags();
					Scene->FinishBusPass();
				}
				CollectReports();
				// Bit 0 from at least one scene is needed for another pass, because the flags of
				// all scenes are joined.
				if ((Flags & 1) == 0)
				{
					break;
				}
			}
		}
		if (TrackedActionRegistry* Registry = GTrackedActionRegistry.Get())
		{
			Registry->Update();
		}
		if (PendingSuspendRequests >= 1)
		{
			// Only the change from 0 stops the driver; further requests just raise the count. With
			// a count of 0 and two requests, Suspend is called once and the count becomes 2. If
			// Suspend fails, bDriverSuspendedByEngine is not set here, so a later resume does not
			// restart a driver that was never stopped.
			if (SuspendCount == 0 && Driver && Driver->Suspend() == 0)
			{
				bDriverSuspendedByEngine = true;
			}
			SuspendCount += PendingSuspendRequests;
			PendingSuspendRequests = 0;
		}
		return 0;
	}

	// Takes the pending resumes off the suspend count and restarts the output when none are left.
	// With a count of 2, one resume leaves 1 and the output stays stopped; three resumes restart
	// it, and the count ends at 0, not -1.
	Result AumbraEngine::ResumeAfterInterruption()
	{
		Result Outcome = 0;
		// The output restarts whenever the resumes bring the count to 0, also when they outnumber the suspensions.
		if (SuspendCount >= 1 && SuspendCount <= PendingResumeRequests && bDriverSuspendedByEngine)
		{
			PollHint();
			if (!Driver)
			{
				Outcome = EngineResult::NoDriver;
			}
			else if (Driver->NeedsRecreateAfterInterruption())
			{
				Outcome = RecreateDriver();
				// A new driver may have another layout, so its value is applied again. The call
				// does nothing if no driver could be made.
				OnDriverChange(OutputLayoutEvent);
				bDriverSuspendedByEngine = false;
			}
			else if (Driver->Resume() != 0)
			{
				// The requests are dropped on failure too. Update turns the returned code into a
				// fatal one.
				PendingResumeRequests = 0;
				return EngineResult::ResumeFailed;
			}
			else
			{
				bDriverSuspendedByEngine = false;
			}
		}
		SuspendCount = std::max(SuspendCount - PendingResumeRequests, 0);
		PendingResumeRequests = 0;
		return Outcome;
	}

	Result AumbraEngine::RecreateDriver()
	{
		// The old driver is let go before the new one is made. If that fails Driver stays null, so
		// callers must check the result before using it.
		Driver.reset();
		Driver = MakeDriver(SavedDriverParameters);
		if (!Driver)
		{
			return EngineResult::DriverCreation;
		}
		for (const auto& [Id, Scene] : Scenes)
		{
			Scene->ReloadBuses();
		}
		return 0;
	}

	// Stores a driver value as an integer parameter on the scene's root emitter. CreateSceneNow
	// uses it for a scene that is not yet in the map, so the scene is passed in. A Global root
	// also becomes the driver's parameter source if the driver watches this parameter.
	void AumbraEngine::ApplyDriverValue(const SoundScenePtr& Scene, uint32_t Id, uint32_t Value)
	{
		const EmitterPtr Root = Scene->GetRootEmitter();
		if (!Root)
		{
			return;
		}
		PropertyValue Integer;
		Integer.MakeInteger(Value);
		Root->SetParameterValue(Id, Integer);
		if (Driver && Root->GetKind() == EmitterKind::Global)
		{
			for (const uint32_t Watched : Driver->GetWatchedParameters())
			{
				if (Watched == Id)
				{
					Driver->SetParameterSource(std::weak_ptr<ParameterSource>(Root));
					break;
				}
			}
		}
	}

	void AumbraEngine::OnDriverChange(uint32_t Event)
	{
		if (!Driver)
		{
			return;
		}
		// The output format may have changed along with the driver, so the surround setting is
		// read again before the report is applied.
		SetSurroundOutput(EngineFormat()->IsSurround());
		uint32_t Id = UnknownRouteCode;
		uint32_t Value = UnknownRouteCode;
		// An event that is neither route nor layout becomes BadArgument and, like a failed report,
		// changes nothing in the scenes.
		const Result Asked = Event == OutputRouteEvent    ? Driver->GetRouteReport(Id, Value)
		                     : Event == OutputLayoutEvent ? Driver->GetLayoutReport(Id, Value)
		                                                  : Result(EngineResult::BadArgument);
		if (Asked != 0)
		{
			return;
		}
		for (const auto& [SceneId, Scene] : Scenes)
		{
			ApplyDriverValue(Scene, Id, Value);
		}
	}
} // namespace aumbra
