#pragma once

// The driver between the engine and the device: it applies the session category, follows interruptions and
// route changes, owns the unit output, restarts it after an interruption (at most two tries, then it asks to be
// re-created) and reports the layout and route to the engine from the banks' output description.
//
// Status: 0 initialising, 1 running, -1 the output must be reset, -2 the driver must be re-created, -3 fatal: the
// device stopped taking audio (a Linux back-end's server gone or silent; the engine shuts down). Status and route
// code are atomics the update thread reads without locks; notifications arrive on the session's thread.

#include "ObjectBase.h"
#include "Results.h"
#include "platform/UnitOutput.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace aumbra
{
	// The driver type whose map the output description's report sections hold.
	inline constexpr uint32_t MainDriverTypeId = 0x932e7e53;
	inline constexpr uint32_t UnknownRouteCode = 0x7f9000cf;

	class ObjectDatabase;

	// The report a layout or route section of the first output description gives a match value: the switch id of
	// the driver type's map and the value of the last case whose match is Match or the wildcard. NoCase when no
	// case matches; 0x80000006 when the description lacks a part.
	Result FindOutputReport(const ObjectDatabase* Database, uint32_t SectionKey, uint32_t DriverType, uint32_t Match,
	                        Result NoCase, uint32_t& OutId, uint32_t& OutValue);
	// The report match value of a speaker layout: the names of stereo and 5.1, else no value.
	uint32_t LayoutReportMatch(int32_t Layout);

	namespace DriverStatus
	{
		inline constexpr int32_t Initialising = 0;
		inline constexpr int32_t Running = 1;
		inline constexpr int32_t ResetOutput = -1;
		inline constexpr int32_t Recreate = -2;
		inline constexpr int32_t Fatal = -3;
	} // namespace DriverStatus

	class OutputDriver : public EngineObject
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<OutputDriver>; }

		virtual Result Shutdown() { return 0; }
		virtual Result PollOutput();
		virtual Result EndRenderPass();
		virtual Result SubmitBuffer(const AudioBufferPtr& Block);
		virtual Result Suspend() { return 0; }
		virtual Result Resume() { return 0; }
		virtual Result DriverCommand() { return OutputResult::CommandUnsupported; }
		virtual Result SetAlternateSessionCategory(bool /*bAlternate*/) { return OutputResult::AlternateCategoryUnsupported; }
		virtual float GetBufferDuration() const { return Output ? Output->GetBufferDuration() : 0.0f; }
		virtual float GetQueuedDuration() const { return Output ? Output->GetQueuedDuration() : 0.0f; }
		virtual Result GetStatus(int32_t& /*OutStatus*/) const { return OutputResult::NoStatus; }
		virtual bool NeedsRecreateAfterInterruption() { return Output ? Output->LayoutChanged() : false; }
		// The switch id and value the output description gives the current layout (stereo, 5.1) or route.
		virtual Result GetLayoutReport(uint32_t& OutId, uint32_t& OutValue) const;
		virtual Result GetRouteReport(uint32_t& OutId, uint32_t& OutValue) const;
		virtual uint32_t GetRouteCode() const { return UnknownRouteCode; }
		std::vector<uint32_t> GetWatchedParameters() const;
		void SetParameterSource(const std::weak_ptr<ParameterSource>& Source);
		virtual uint32_t GetDriverTypeId() const { return MainDriverTypeId; }

		const std::shared_ptr<UnitOutput>& GetOutput() const { return Output; }

	protected:
		// The report of the first case, from the last, whose match is Match or the wildcard.
		Result FindReport(uint32_t SectionKey, uint32_t Match, Result NoCase, uint32_t& OutId, uint32_t& OutValue) const;
		virtual int32_t GetReportLayout() const { return LayoutUnset; }

		std::shared_ptr<UnitOutput> Output;
	};

	using OutputDriverPtr = std::shared_ptr<OutputDriver>;

	class MainOutputDriver : public OutputDriver
	{
	public:
		// An initialised driver over the platform, or none when initialisation failed.
		static OutputDriverPtr Create(const DriverParameters& Parameters, const OutputPlatform& Platform);

		explicit MainOutputDriver(OutputPlatform Platform);
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteDriver; }

		Result Initialize(const DriverParameters& Parameters);
		Result Shutdown() override;
		Result PollOutput() override;
		Result Suspend() override;
		Result Resume() override;
		Result SetAlternateSessionCategory(bool bAlternate) override;
		Result GetStatus(int32_t& OutStatus) const override;
		uint32_t GetRouteCode() const override { return RouteCode.load(std::memory_order_acquire); }
		Result GetRouteReport(uint32_t& OutId, uint32_t& OutValue) const override;

		static void OnInterruption(void* Recipient, int Ended);
		static void OnRouteChange(void* Recipient, uint32_t PropertyId, uint32_t Size, const void* Data);

		int32_t GetSessionCategory() const;
		bool IsStarted() const;

	protected:
		int32_t GetReportLayout() const override;

	private:
		// The deleter shuts the driver down before destroying it.
		static void DeleteDriver(EngineObject* Object);
		Result InitializeSession(const DriverParameters& Parameters);
		Result InitializeOutput(const DriverParameters& Parameters);
		Result SetSessionCategory(int32_t Code);
		void RefreshRouteCode();
		void CheckRestart(float Elapsed);
		void TryRestart();

		OutputPlatform Platform;
		bool bStarted = false;
		std::atomic<int32_t> Status{DriverStatus::Initialising};
		std::atomic<uint32_t> RouteCode{UnknownRouteCode};
		std::mutex RouteMutex;
		int32_t SessionCategory = 0;
		int64_t LastPollTime = 0;
		int32_t RestartFailures = 0;
		float SinceInterruptionEnd = 0.0f;
		bool bInterrupted = false;
		bool bRestartPending = false;
		bool bBusy = false;
		bool bSuspended = false;
		mutable std::mutex Mutex;
	};
} // namespace aumbra
