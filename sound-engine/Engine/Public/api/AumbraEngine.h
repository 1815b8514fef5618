#pragma once

// The one object through which the game drives sound. Start-up, shutdown and Commit act at once; the reported
// values and tracked actions answer at once; every other operation validates, hands back its new ids and appends
// one command to the pending batch. Commit hands the batch to the update thread, which applies the committed
// batches in order early in its next step and then renders. Offline (AumbraHost::bOffline) there is no update
// thread: the caller runs Update itself, the clock follows the rendered time and decode tasks run inline.

#include "FileSystem.h"
#include "LogSink.h"
#include "NotificationManager.h"
#include "PropertyValue.h"
#include "ReportQueue.h"
#include "SoundBank.h"
#include "Results.h"
#include "api/EngineCommands.h"
#include "control/TrackedAction.h"
#include "mixer/AttenuationPreset.h"
#include "platform/OutputDriver.h"
#include "platform/SecondaryAudioHint.h"
#include "scene/SoundScene.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace aumbra
{
	namespace EngineResult
	{
		inline constexpr Result NotInitialised = 0x80000003;
		inline constexpr Result MayNotInitialise = 0x80000004;
		inline constexpr Result BadArgument = 0x8000000a;
		inline constexpr Result BadSetting = 0x8000000d;
		inline constexpr Result ShutDownAfterFatal = 0x8000000e;
		inline constexpr Result NoFileSystem = 0x80040003;
		inline constexpr Result DriverCreation = 0x80060001;
		inline constexpr Result NoDriver = 0x80060003;
		inline constexpr Result DriverFatal = 0x80060009;
		inline constexpr Result ResumeFailed = 0x8006000d;
		inline constexpr Result NoEmitterObject = 0x800b0001;
		inline constexpr Result NoBank = 0x800d0001;
		inline constexpr Result NoActionDescription = 0x800e0002;
		inline constexpr Result ActionNotMade = 0x800e0003;
		inline constexpr Result TransientNotMade = 0x80110001;
		inline constexpr Result NoSceneHasEmitter = 0x80110002;
		inline constexpr Result NullName = 0x80110005;
		inline constexpr Result NoReportedValue = 0x801b0002;
		inline constexpr Result NoReportedEmitter = 0x801b0003;
		inline constexpr Result ReportNotFloat = 0x801b0007;
	} // namespace EngineResult

	// Driver-change events of the update step.
	inline constexpr uint32_t OutputLayoutEvent = 0xf04f77e3;
	inline constexpr uint32_t OutputRouteEvent = 0x5683abe0;

	struct AumbraCreationSettings
	{
		const char* SetupBankPath = nullptr;
		const char* PlatformName = nullptr;
		float SpeedOfSound = 343.3f;
		float PreferredOutputBufferMilliseconds = 0.0f;
		float UpdatePeriodMilliseconds = 16.0f;
		uint32_t MixingRate = 32000;
		bool bAlternateSessionCategory = false;
		bool bRealTimeThreads = true;
		bool bForceStereo = false;
		std::weak_ptr<LogCallback> Log;
		std::shared_ptr<AumbraFileSystem> FileSystem;
		std::shared_ptr<void> FirstExtraService;
		std::shared_ptr<void> SecondExtraService;
	};

	struct AumbraServiceRefs
	{
		std::weak_ptr<LogCallback> Log;
		std::shared_ptr<AumbraFileSystem> FileSystem;
		std::shared_ptr<void> FirstExtraService;
		std::shared_ptr<void> SecondExtraService;
	};

	// One typed start-up argument: 1 setup bank, 2 platform, 3 speed of sound, 4 output buffer ms, 5 update period
	// ms, 6 mixing rate, 7 "false" refuses the start, 8 "true" alternate category, 9 "false" no real-time threads,
	// 10 "true" force stereo; other kinds are ignored.
	struct EngineArgument
	{
		uint32_t Kind = 0;
		const char* Text = nullptr;
	};

	// What the process gives the engine around the creation settings: how its output is made and whether it runs
	// offline. Set before Initialize.
	struct AumbraHost
	{
		// The output driver over the engine's output format; empty: the null device in real time.
		std::function<OutputDriverPtr(const DriverParameters&, const std::shared_ptr<OutputFormat>&)> MakeDriver;
		// The secondary-audio hint's platform; empty: a settable one that stays quiet.
		std::shared_ptr<HintPlatform> Hint;
		// No update or task thread: Update runs on the caller, decode tasks inline, the clock is set by the caller.
		bool bOffline = false;
		// Offline seed of the sound objects' and actions' generators.
		uint32_t Seed = 1;
	};

	struct CommandBatch
	{
		std::vector<AumbraEngineCommand> Commands;
	};
	using CommandBatchPtr = std::shared_ptr<CommandBatch>;

	struct ReportRemoval
	{
		uint64_t EmitterId = 0;
		uint32_t DescriptionId = 0;
		uint64_t Kinds = 0;
	};
	using ReportBatch = std::map<uint64_t, std::shared_ptr<ReportSet>>;
	using ReportMap = std::map<uint64_t, std::shared_ptr<ReportSet>>;

	class AumbraEngine
	{
	public:
		AumbraEngine();
		virtual ~AumbraEngine();
		AumbraEngine(const AumbraEngine&) = delete;
		AumbraEngine& operator=(const AumbraEngine&) = delete;

		// --- the API ---
		virtual Result Initialize(const AumbraCreationSettings& Settings);
		virtual Result InitializeFromArguments(const EngineArgument* const* Entries, int32_t Count,
		                                       const AumbraServiceRefs& Refs);
		virtual Result Shutdown();
		virtual Result LoadBank(uint32_t& OutBankId, const char* Path);
		virtual Result UnloadBank(uint32_t BankId);
		virtual Result CreateScene(uint64_t& OutSceneId, uint64_t& OutRootEmitterId);
		virtual Result DestroyScene(uint64_t SceneId);
		virtual Result StartAction(uint64_t& OutInstanceId, const char* ActionName, uint64_t EmitterId);
		virtual Result StartActionAtPosition(uint64_t& OutInstanceId, const char* ActionName, uint64_t SceneId,
		                                     float X, float Y, float Z);
		virtual Result StartTrackedAction(uint64_t& OutInstanceId, const char* ActionName, uint64_t EmitterId,
		                                  uint64_t& OutTrackId);
		virtual Result CreateEmitter(uint64_t& OutEmitterId, uint64_t SceneId, const char* Label);
		virtual Result CreateEmitterFromTemplate(uint64_t& OutEmitterId, const char* TemplateName, uint64_t SceneId,
		                                         const char* Label);
		virtual Result DestroyEmitter(uint64_t EmitterId);
		virtual Result SetEmitterPosition(uint64_t EmitterId, float X, float Y, float Z);
		virtual Result SetEmitterOrientation(uint64_t EmitterId, float X, float Y, float Z);
		virtual Result SetEmitterVelocity(uint64_t EmitterId, float X, float Y, float Z);
		virtual Result CreateListener(uint64_t& OutListenerId, uint64_t SceneId);
		virtual Result DestroyListener(uint64_t ListenerId);
		virtual Result SetListenerPosition(uint64_t ListenerId, float X, float Y, float Z);
		virtual Result SetListenerOrientation(uint64_t ListenerId, float FrontX, float FrontY, float FrontZ, float UpX,
		                                      float UpY, float UpZ);
		virtual Result SetListenerVelocity(uint64_t ListenerId, float X, float Y, float Z);
		virtual Result SetVariableInt(const char* Name, int32_t Value, uint64_t EmitterId);
		virtual Result SetVariable(const char* Name, float Value, uint64_t EmitterId);
		virtual Result SetSwitch(const char* SwitchName, const char* ValueName, uint64_t EmitterId);
		virtual Result AddTag(const char* Tag, uint64_t EmitterId);
		virtual Result RemoveTag(const char* Tag, uint64_t EmitterId);
		// The id of all ones clears the tags of every emitter.
		virtual Result RemoveAllTags(uint64_t EmitterId);
		virtual void RegisterNotificationSet(uint64_t& OutRegistrationId, const char* SetName,
		                                     NotificationCallback Callback, void* UserData);
		virtual void UnregisterNotificationSetById(uint64_t RegistrationId);
		virtual void UnregisterNotificationSet(const char* SetName, NotificationCallback Callback);
		virtual Result SetObjectFlags(uint64_t EmitterId, const char* DescriptionName, uint64_t Mask);
		virtual Result ClearObjectFlags(uint64_t EmitterId, const char* DescriptionName, uint64_t Mask);
		virtual Result GetReportedValue(uint64_t EmitterId, const char* DescriptionName, uint64_t Kind, float& Out);
		virtual void ResumeTrackedAction(uint64_t TrackId);
		virtual void PauseTrackedAction(uint64_t TrackId);
		virtual Result QueryTrackedAction(uint64_t TrackId, double& OutSeconds, int32_t& OutState);
		virtual void ReleaseTrackedAction(uint64_t TrackId);
		virtual Result Commit();
		virtual Result Suspend();
		virtual Result Resume();
		virtual Result DriverCommand();
		virtual Result SetAlternateSessionCategory(uint32_t Flag);

		// --- direct services of the engine's own objects (update thread, no engine mutex) ---
		float QueryDriverValue() const;
		bool ShouldSilenceSecondaryAudio() const;
		Result StopObjectsInScene(SoundScene& Scene, uint32_t Curve, float Seconds);
		Result SetObjectFlagsNow(uint64_t EmitterId, uint32_t DescriptionId, uint64_t Mask);
		Result ClearObjectFlagsNow(uint64_t EmitterId, uint32_t DescriptionId, uint64_t Mask);
		Result LookupReportedValue(uint64_t EmitterId, uint32_t DescriptionId, uint64_t Kind, float& Out) const;

		// --- command bodies (update thread) ---
		Result LoadBankNow(uint32_t BankId, const char* Path);
		Result AddBankNow(const SoundBankPtr& Bank);
		Result UnloadBankNow(uint32_t BankId);
		Result RemoveBank(uint32_t Id);
		SoundScenePtr CreateSceneNow(uint64_t SceneId, uint64_t RootEmitterId);
		Result DestroySceneNow(uint64_t SceneId);
		EmitterPtr CreateEmitterNow(uint32_t Kind, uint64_t EmitterId, const char* TemplateName, uint64_t SceneId,
		                            const char* Label);
		Result DestroyEmitterNow(uint64_t EmitterId);
		std::shared_ptr<Listener> CreateListenerNow(uint64_t ListenerId, uint64_t SceneId);
		Result DestroyListenerNow(uint64_t ListenerId);
		Result StartActionNow(uint64_t InstanceId, const char* ActionName, uint64_t EmitterId);
		Result StartActionAtPositionNow(uint64_t InstanceId, const char* ActionName, uint64_t SceneId, float X, float Y,
		                                float Z);
		Result StartTrackedActionNow(uint64_t InstanceId, const char* ActionName, uint64_t EmitterId, uint64_t TrackId);
		Result SetParameterNow(uint32_t Kind, uint32_t NameHash, const PropertyValue& Value, uint64_t EmitterId);
		Result FindSceneObject(uint64_t EmitterId, EmitterPtr& Out) const;
		Result RemoveAllTagsNow(uint64_t EmitterId);
		Result WithEmitter(uint64_t EmitterId, const std::function<void(Emitter&)>& Work);
		Result WithListener(uint64_t ListenerId, const std::function<void(Listener&)>& Work);
		Result WithNotifications(const std::function<Result(NotificationManager&)>& Work);
		Result WithTrackedActions(const std::function<Result(TrackedActionRegistry&)>& Work);
		Result CountSuspendRequest();
		Result CountResumeRequest();
		Result DriverCommandNow();
		Result SetAlternateSessionCategoryNow(bool bAlternate);

		// --- the update step ---
		// One step: on the update thread, or on the caller offline and as the final update of a shutdown.
		Result Update();
		Result ResumeAfterInterruption();
		Result RecreateDriver();
		void OnDriverChange(uint32_t Event);
		Result ValidateCreationSettings(const AumbraCreationSettings& Settings);
		Result ShutdownInternal(bool bStopTaskManager, bool bFinalUpdate);

		// --- the process's side ---
		// Set before Initialize; kept across shutdowns.
		void SetHost(AumbraHost NewHost);
		const AumbraHost& GetHost() const { return Host; }
		// Back to a fresh process: not initialised, may initialise, no banks remembered, scalar state and the
		// generators reset, the host cleared. Tests call it between engines in one process.
		void ResetForTests();

		// --- inspection ---
		bool IsInitialised() const { return bInitialised.load(); }
		bool IsUpdateThreadRunning() const { return bThreadRunning.load(); }
		bool IsFatalShutdownPending() const { return bFatalShutdownPending.load(); }
		uint32_t GetMaximumRenderPasses() const { return MaximumRenderPasses; }
		int32_t GetSuspendCount() const { return SuspendCount; }
		bool IsDriverSuspendedByEngine() const { return bDriverSuspendedByEngine; }
		uint64_t GetRenderPassCount() const { return RenderPassCount.load(); }
		const OutputDriverPtr& GetDriver() const { return Driver; }
		// Update thread (or offline caller) only.
		const std::map<uint64_t, SoundScenePtr>& GetScenes() const { return Scenes; }
		const std::map<uint32_t, uint32_t>& GetBankMap() const { return BankMap; }
		// 0 once the path's bank loaded, the failing code of its last load, or 0x8000000a when never asked. Any
		// thread: a real-time caller polls it while the update thread loads.
		Result GetBankLoadResult(uint32_t BankId) const;
		size_t GetCommittedBatchCount() const;
		size_t GetPendingReportBatchEmitters() const;

	private:
		friend struct CommandRunner;

		// Under the engine mutex: the not-initialised test of every queued operation.
		template <typename RecordType>
		Result Queue(RecordType&& Record);
		void CommitPending();
		CommandBatchPtr PopCommandBatch();
		void RecycleBatch(CommandBatchPtr Batch);
		void RunBatch(CommandBatch& Batch);
		void CollectReports();
		void ProcessReports();
		void ApplyReportRemovals();
		OutputDriverPtr MakeDriver(const DriverParameters& Parameters);
		void ApplyDriverValue(const SoundScenePtr& Scene, uint32_t Id, uint32_t Value);
		// The step's fatal paths: no engine mutex, so that a Shutdown joining the thread cannot wait on them.
		Result Fatal(Result Code);
		void UpdateThreadMain();
		void PollHint();

		// Bank path hash -> the bank's own id.
		std::map<uint32_t, uint32_t> BankMap;
		std::map<uint32_t, Result> BankLoadResults;
		mutable std::mutex BankLoadResultMutex;
		// By id, which is creation order: every loop over the scenes visits them the same way on every run.
		std::map<uint64_t, SoundScenePtr> Scenes;
		DriverParameters SavedDriverParameters;
		OutputDriverPtr Driver;
		std::shared_ptr<AttenuationPresetTable> PresetTable;
		std::shared_ptr<SecondaryAudioHint> Hint;
		int64_t HintPollInterval = 1000;
		uint8_t HintState = 0;
		int64_t LastHintPoll = 0;
		CommandBatchPtr PendingBatch;
		std::deque<CommandBatchPtr> CommittedQueue;
		std::vector<CommandBatchPtr> SpareBatches;
		mutable std::mutex BatchMutex;
		// Merged per emitter as they arrive, later values over earlier ones.
		std::shared_ptr<ReportBatch> PendingReports;
		std::shared_ptr<ReportMap> Reports;
		std::shared_ptr<std::list<ReportRemoval>> Removals;
		mutable std::mutex ReportMutex;
		mutable std::mutex EngineMutex;
		std::unique_ptr<class UpdateThread> Thread;
		std::atomic<bool> bThreadRunning{false};
		bool bMayInitialise = true;
		std::atomic<bool> bInitialised{false};
		bool bHintPolledOnce = false;
		std::atomic<bool> bFatalShutdownPending{false};
		int32_t SuspendCount = 0;
		bool bDriverSuspendedByEngine = false;
		int32_t PendingSuspendRequests = 0;
		int32_t PendingResumeRequests = 0;
		uint32_t MaximumRenderPasses = 1;
		uint32_t LastRouteCode = UnknownRouteCode;
		float UpdatePeriod = 16.0f;
		std::atomic<uint64_t> RenderPassCount{0};
		std::shared_ptr<OutputFormat> Format;
		std::shared_ptr<void> ExtraService;
		AumbraHost Host;
		bool bOfflineRun = false;
	};

	template <typename RecordType>
	Result AumbraEngine::Queue(RecordType&& Record)
	{
		PendingBatch->Commands.emplace_back(std::in_place_type<std::decay_t<RecordType>>,
		                                    std::forward<RecordType>(Record));
		return 0;
	}

	// The process's engine, made on the first call and never destroyed.
	AumbraEngine& GetAumbraEngine();

	// A main output driver over a Linux session at the device rate (the mixing rate for 0; a 5.1 route for six
	// channels) and the unit; none when it does not initialise.
	OutputDriverPtr CreateDeviceDriver(const DriverParameters& Parameters, const std::shared_ptr<OutputFormat>& Format,
	                                   OutputUnitPtr Unit, uint32_t DeviceRate = 0, uint32_t Channels = 2);
	// An offline host over a manual-pull unit at the device rate, made anew with every driver; OnUnit hears of each.
	AumbraHost MakeManualPullHost(std::function<void(const std::shared_ptr<ManualPullUnit>&)> OnUnit = {},
	                              uint32_t DeviceRate = 0);
} // namespace aumbra
