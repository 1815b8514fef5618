/*
 * Connects the engine to an output unit and an audio session, and keeps the output going through
 * interruptions and route changes. The session's callbacks record what happened, stop the unit or
 * change the status; the regular poll then times and attempts the restart. Two failed attempts in
 * a row give up and, unless suspended, ask through the status for the driver to be recreated.
 * Locks are taken in a fixed order: the session's listener lock or RouteMutex comes before the
 * driver's Mutex. A separate lookup turns the current layout or route into an id and value from
 * the object database.
 */
#include "platform/OutputDriver.h"

#include "BankKeys.h"
#include "Clock.h"
#include "Globals.h"
#include "LogSink.h"
#include "Names.h"
#include "ObjectDatabase.h"

#include <new>

namespace aumbra
{
	namespace
	{
		// PlayAndRecord mixes with others, allows Bluetooth and defaults to the speaker.
		constexpr uint32_t AlternateCategoryOptions =
		    SessionOption::MixWithOthers | SessionOption::AllowBluetooth | SessionOption::DefaultToSpeaker;

		// Accepts a null parent and returns null for a child that is not a map, so lookups can be
		// chained without checks in between.
		const PropertyValue* MapChild(const PropertyValue* Parent, uint32_t Key)
		{
			const PropertyValue* Child = Parent ? Parent->FindChild(Key) : nullptr;
			return Child && Child->IsMap() ? Child : nullptr;
		}

		bool NameOf(const PropertyValue* Value, uint32_t& Out)
		{
			return Value && Value->IsName() && Value->GetUInt(Out);
		}
	} // namespace

	Result OutputDriver::PollOutput()
	{
		return Output ? Output->Poll() : OutputResult::NoOutputObject;
	}

	Result OutputDriver::EndRenderPass()
	{
		return Output ? Output->EndRenderPass() : OutputResult::NoOutputObject;
	}

	Result OutputDriver::SubmitBuffer(const AudioBufferPtr& Block)
	{
		return Output ? Output->SubmitBlock(Block) : OutputResult::NoOutputObject;
	}

	std::vector<uint32_t> OutputDriver::GetWatchedParameters() const
	{
		return Output ? Output->GetWatchedParameters() : std::vector<uint32_t>();
	}

	void OutputDriver::SetParameterSource(const std::weak_ptr<ParameterSource>& Source)
	{
		if (Output)
		{
			Output->SetParameterSource(Source);
		}
	}

	// Walks from the section to the driver type's map and then to its list of cases. Missing data
	// gives Missing, while a complete list without a match gives the caller's NoCase. The outputs
	// are written only on success.
	Result FindOutputReport(const ObjectDatabase* Database, uint32_t SectionKey, uint32_t DriverType, uint32_t Match,
	                        Result NoCase, uint32_t& OutId, uint32_t& OutValue)
	{
		const ObjectDescription* Description = Database ? Database->FindOutputDescription() : nullptr;
		if (!Description)
		{
			return Results::Missing;
		}
		const PropertyValue* Section = Description->FindKey(SectionKey);
		if (!Section || !Section->IsMap())
		{
			return Results::Missing;
		}
		const PropertyValue* DriverMap = MapChild(Section, DriverType);
		const PropertyValue* Cases = DriverMap ? DriverMap->FindChild(Key::ReportCases) : nullptr;
		const PropertyArray* Items = nullptr;
		if (!Cases || !Cases->GetArray(Items) || !Items)
		{
			return Results::Missing;
		}
		// The last matching case wins.
		for (size_t Index = Items->size(); Index-- > 0;)
		{
			const PropertyValue* Case = Cases->GetItem(uint32_t(Index));
			uint32_t CaseMatch = 0;
			uint32_t CaseValue = 0;
			// AnyValue matches everything, and as the search runs from the end, a wildcard placed
			// last beats an exact case before it: with cases A then AnyValue, a match on A takes
			// the second one's value. Malformed cases are skipped.
			if (!Case || !Case->IsMap() || !NameOf(Case->FindChild(Key::CaseMatch), CaseMatch) ||
			    (CaseMatch != Match && CaseMatch != Key::AnyValue) || !NameOf(Case->FindChild(Key::CaseValue), CaseValue))
			{
				continue;
			}
			// The id belongs to the driver's map rather than to the case, so it is looked up only
			// once a case has matched.
			uint32_t SwitchId = 0;
			if (!NameOf(DriverMap->FindChild(Key::Switch), SwitchId))
			{
				return Results::Missing;
			}
			OutId = SwitchId;
			OutValue = CaseValue;
			return 0;
		}
		return NoCase;
	}

	// Layouts other than stereo and 5.1 become NoValue, which can still be caught by an AnyValue
	// case.
	uint32_t LayoutReportMatch(int32_t Layout)
	{
		return Layout == LayoutStereo ? Key::LayoutStereoName : Layout == LayoutSurround51 ? Key::LayoutSurroundName
		                                                                                 : Key::NoValue;
	}

	Result OutputDriver::FindReport(uint32_t SectionKey, uint32_t Match, Result NoCase, uint32_t& OutId,
	                                uint32_t& OutValue) const
	{
		return FindOutputReport(GObjectDatabase.Get(), SectionKey, GetDriverTypeId(), Match, NoCase, OutId, OutValue);
	}

	Result OutputDriver::GetLayoutReport(uint32_t& OutId, uint32_t& OutValue) const
	{
		return FindReport(Key::OutputLayoutEvent, LayoutReportMatch(GetReportLayout()), OutputResult::NoLayoutCase, OutId, OutValue);
	}

	Result OutputDriver::GetRouteReport(uint32_t& /*OutId*/, uint32_t& /*OutValue*/) const
	{
		return OutputResult::NoRouteCase;
	}

	MainOutputDriver::MainOutputDriver(OutputPlatform InPlatform)
	    : Platform(std::move(InPlatform))
	{
	}

	// Shutdown must come before the delete: the session holds this raw pointer as the recipient of
	// its callbacks until the listeners are removed.
	void MainOutputDriver::DeleteDriver(EngineObject* Object)
	{
		MainOutputDriver* Driver = static_cast<MainOutputDriver*>(Object);
		Driver->Shutdown();
		delete Driver;
	}

	OutputDriverPtr MainOutputDriver::Create(const DriverParameters& Parameters, const OutputPlatform& Platform)
	{
		MainOutputDriver* Made = new (std::nothrow) MainOutputDriver(Platform);
		if (!Made)
		{
			return nullptr;
		}
		// Ownership passes to the shared pointer before Initialize, so a failure part way through
		// is undone by the same deleter as a normal release.
		std::shared_ptr<MainOutputDriver> Driver(Made, EngineObjectDeleter{});
		if (Driver->Initialize(Parameters) != 0)
		{
			// The deleter shuts down what was set up.
			return nullptr;
		}
		return Driver;
	}

	Result MainOutputDriver::Initialize(const DriverParameters& Parameters)
	{
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			// Stays set if initialisation fails, so a later interruption still does not try to
			// stop a unit that never came up.
			bBusy = true;
		}
		// The listeners are registered outside the driver's lock: the session delivers an interruption under its
		// own listener lock and the handler then takes the driver's, so registering under the driver's lock
		// would take the two in the other order. While busy, an interruption leaves the unit alone.
		Result Code = InitializeSession(Parameters);
		std::lock_guard<std::mutex> Lock(Mutex);
		if (Code == 0)
		{
			Code = InitializeOutput(Parameters);
		}
		if (Code == 0)
		{
			bStarted = true;
			bBusy = false;
		}
		return Code;
	}

	Result MainOutputDriver::InitializeSession(const DriverParameters& Parameters)
	{
		AudioSession* Session = Platform.Session.get();
		if (!Session)
		{
			return OutputResult::SessionInitFailed;
		}
		const int32_t Code = Parameters.bAlternateCategory ? SessionCategory::PlayAndRecord : SessionCategory::Ambient;
		const int Answer = Code == SessionCategory::PlayAndRecord
		                       ? Session->SetAudioCategoryWithModeAndOptions(Code, 0, AlternateCategoryOptions)
		                       : Session->SetAudioCategory(Code);
		if (Answer != 0)
		{
			return OutputResult::CategoryRefused;
		}
		// The member shares its name with the scope of the category constants. Before :: the
		// compiler looks only for types and namespaces, so both uses resolve correctly.
		SessionCategory = Code;
		const Result Listener = Session->Initialize(&MainOutputDriver::OnInterruption, this) != 0
		                            ? OutputResult::SessionInitFailed
		                            : Result(0);
		if (Listener == 0)
		{
			// The route handler takes RouteMutex too, so it cannot run its body until registration
			// is complete.
			std::lock_guard<std::mutex> Route(RouteMutex);
			Session->AddRouteChangeListener(&MainOutputDriver::OnRouteChange, this);
		}
		// Reads the route once now, so a route code is available before the first change is
		// reported.
		RefreshRouteCode();
		return Listener;
	}

	Result MainOutputDriver::InitializeOutput(const DriverParameters& Parameters)
	{
		Status.store(DriverStatus::Initialising, std::memory_order_release);
		Output = std::make_shared<DeviceUnitOutput>(Platform);
		if (!Output)
		{
			LogEngineError("Initialize", __LINE__, ": Failed to create driver output.");
			return OutputResult::NoOutput;
		}
		// Output stays assigned when this fails, so Shutdown can still stop it. The status then
		// remains Initialising, which makes PollOutput answer NotNow.
		const Result Code = Output->Configure(Parameters);
		if (Code == 0)
		{
			Status.store(DriverStatus::Running, std::memory_order_release);
		}
		return Code;
	}

	// Takes no lock itself, and must not: both callers already hold Mutex. The stored category
	// changes only after the session accepts, so a refused change can be asked for again.
	Result MainOutputDriver::SetSessionCategory(int32_t Code)
	{
		AudioSession* Session = Platform.Session.get();
		const int Answer = !Session ? -1
		                   : Code == SessionCategory::PlayAndRecord
		                       ? Session->SetAudioCategoryWithModeAndOptions(Code, 0, AlternateCategoryOptions)
		                       : Session->SetAudioCategory(Code);
		if (Answer != 0)
		{
			return OutputResult::CategoryRefused;
		}
		SessionCategory = Code;
		return 0;
	}

	Result MainOutputDriver::SetAlternateSessionCategory(bool bAlternate)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		const int32_t Code = bAlternate ? SessionCategory::PlayAndRecord : SessionCategory::Ambient;
		return Code == SessionCategory ? 0 : SetSessionCategory(Code);
	}

	int32_t MainOutputDriver::GetSessionCategory() const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return SessionCategory;
	}

	bool MainOutputDriver::IsStarted() const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return bStarted;
	}

	// With a mask of 0x280, speaker 0x80 and headphones 0x200, the loop stops at 0x80 and stores
	// the hash of "built_in_speaker". An empty mask leaves the previous code in place.
	void MainOutputDriver::RefreshRouteCode()
	{
		uint32_t Mask = 0;
		if (Platform.Session)
		{
			Platform.Session->GetOutputAudioRoutes(Mask);
		}
		// The route is named by its output port of the lowest bit.
		for (uint32_t Bit = 1; Bit != 0 && Bit <= Mask; Bit <<= 1)
		{
			if (Mask & Bit)
			{
				RouteCode.store(HashName(AudioSession::PortName(Bit)), std::memory_order_release);
				return;
			}
		}
	}

	void MainOutputDriver::OnRouteChange(void* Recipient, uint32_t PropertyId, uint32_t /*Size*/, const void* /*Data*/)
	{
		MainOutputDriver* Driver = static_cast<MainOutputDriver*>(Recipient);
		if (!Driver || PropertyId != 0)
		{
			return;
		}
		std::lock_guard<std::mutex> Route(Driver->RouteMutex);
		int Reason = 0;
		if (Driver->Platform.Session)
		{
			Driver->Platform.Session->GetAudioRouteChangeReason(Reason);
		}
		Driver->RefreshRouteCode();
		// The output is made while the listener is already registered: read it under the driver's lock.
		std::shared_ptr<UnitOutput> Current;
		{
			std::lock_guard<std::mutex> Lock(Driver->Mutex);
			// The copied pointer keeps the output alive while LayoutChanged runs outside the
			// driver's lock.
			Current = Driver->Output;
		}
		if (Current && Current->LayoutChanged())
		{
			Driver->Status.store(DriverStatus::ResetOutput, std::memory_order_release);
		}
	}

	// Runs while the session holds its listener lock, so nothing here may add or remove the
	// interruption listener. It only records state and stops the unit; restarting is left to
	// PollOutput.
	void MainOutputDriver::OnInterruption(void* Recipient, int Ended)
	{
		MainOutputDriver* Driver = static_cast<MainOutputDriver*>(Recipient);
		if (!Driver || (Ended != 0 && Ended != 1))
		{
			return;
		}
		std::lock_guard<std::mutex> Lock(Driver->Mutex);
		// The unit is stopped only if it was brought up and no restart has failed since.
		const bool bCanStop = Driver->bStarted && !Driver->bBusy && Driver->Output;
		if (Ended == 0)
		{
			// A repeated beginning is ignored, so the session is deactivated and the unit stopped
			// once per interruption.
			if (Driver->bInterrupted)
			{
				return;
			}
			Driver->bInterrupted = true;
			Driver->SinceInterruptionEnd = 0.0f;
			if (Driver->Platform.Session)
			{
				Driver->Platform.Session->SetActive(false);
			}
			if (bCanStop)
			{
				Driver->Output->StopUnit();
			}
			return;
		}
		// The wait starts counting here, because CheckRestart adds elapsed time only while a
		// restart is pending.
		Driver->bRestartPending = true;
		if (!Driver->bInterrupted)
		{
			// An end without a seen beginning: stop now, restart after the usual wait.
			if (bCanStop)
			{
				Driver->Output->StopUnit();
			}
			Driver->SinceInterruptionEnd = 0.0f;
		}
	}

	Result MainOutputDriver::PollOutput()
	{
		const int64_t Now = Platform.ClockMilliseconds ? Platform.ClockMilliseconds() : GetTimeMilliseconds();
		const float Elapsed = float(Now - LastPollTime) / 1000.0f;
		LastPollTime = Now;
		// Runs before the status test, so a pending restart makes progress whatever the status,
		// and a status set by a failed restart takes effect in this same poll.
		CheckRestart(Elapsed);
		int32_t Current = 0;
		GetStatus(Current);
		if (Current != DriverStatus::Running)
		{
			return OutputResult::NotNow;
		}
		return OutputDriver::PollOutput();
	}

	void MainOutputDriver::CheckRestart(float Elapsed)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		// bBusy is included because a failed start leaves the unit stopped even after the pending
		// flag has been dropped.
		if (bStarted && Output && (bRestartPending || bBusy))
		{
			// While the unit is stopped the queue drains at real time, so the engine's time goes on.
			const int64_t Frames = int64_t(float(Output->GetMixFormat().SampleRate) * Elapsed);
			if (Frames >= 1)
			{
				// At 48000 Hz and 0.25 s since the last poll, 12000 frames are dropped. The clamp
				// keeps a very long gap from wrapping in 32 bits.
				Output->DiscardFrames(uint32_t(std::min<int64_t>(Frames, 0xFFFFFFFF)));
			}
		}
		if (bRestartPending)
		{
			SinceInterruptionEnd += Elapsed;
			// The wait must exceed half a second: with polls every 0.25 s the third one, at 0.75
			// s, makes the attempt. Clearing the timer first puts a full wait before the next try.
			if (SinceInterruptionEnd > 0.5f)
			{
				SinceInterruptionEnd = 0.0f;
				TryRestart();
			}
		}
	}

	// Called with Mutex held. Success clears the whole interruption state, while a failure leaves
	// bInterrupted as it was.
	void MainOutputDriver::TryRestart()
	{
		if (!bStarted || RestartFailures > 1)
		{
			return;
		}
		// Asks for the current category again; the answer is not checked, so a refusal does not
		// prevent the start.
		SetSessionCategory(SessionCategory);
		if (Platform.Session)
		{
			Platform.Session->SetActive(true);
		}
		if (!Output)
		{
			return;
		}
		if (Output->StartUnit() == 0)
		{
			bRestartPending = false;
			bBusy = false;
			bInterrupted = false;
			RestartFailures = 0;
			SinceInterruptionEnd = 0.0f;
			Output->ArmFadeIn();
			return;
		}
		bBusy = true;
		// The first failure leaves the restart pending for another try after the wait. The second
		// ends it, and unless suspended the count stays at 2, so the guard at the top blocks
		// further attempts.
		if (++RestartFailures == 2)
		{
			bRestartPending = false;
			if (bSuspended)
			{
				// The next Resume re-arms the restart.
				RestartFailures = 0;
				SinceInterruptionEnd = 0.0f;
			}
			else
			{
				Status.store(DriverStatus::Recreate, std::memory_order_release);
			}
		}
	}

	Result MainOutputDriver::Suspend()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		bSuspended = true;
		return Output ? Output->Pause() : 0;
	}

	Result MainOutputDriver::Resume()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		// An interruption that has not been recovered from gets a fresh restart, which also covers
		// attempts that failed during suspension.
		if (bInterrupted)
		{
			bRestartPending = true;
		}
		bSuspended = false;
		return Output ? Output->Unpause() : 0;
	}

	Result MainOutputDriver::GetStatus(int32_t& OutStatus) const
	{
		OutStatus = Status.load(std::memory_order_acquire);
		// Fatal is worked out on each call and not stored, and it replaces only Running: a pending
		// ResetOutput or Recreate is reported as it is.
		if (OutStatus == DriverStatus::Running && Output && Output->IsDeviceLost())
		{
			OutStatus = DriverStatus::Fatal;
		}
		return 0;
	}

	Result MainOutputDriver::GetRouteReport(uint32_t& OutId, uint32_t& OutValue) const
	{
		return FindReport(Key::OutputRouteEvent, GetRouteCode(), OutputResult::NoRouteCase, OutId, OutValue);
	}

	int32_t MainOutputDriver::GetReportLayout() const
	{
		return Platform.Format ? Platform.Format->GetSpeakerLayout() : LayoutUnset;
	}

	// The listeners go first and without Mutex held: removal waits for a running interruption
	// handler, and that handler may itself be waiting for Mutex.
	Result MainOutputDriver::Shutdown()
	{
		if (Platform.Session)
		{
			Platform.Session->RemoveInterruptionListener();
			// Taking RouteMutex waits for a route handler that is already inside its body.
			std::lock_guard<std::mutex> Route(RouteMutex);
			Platform.Session->RemoveRouteChangeListener();
		}
		// A second call finds the output no longer running and skips this block. A failed stop is
		// logged, and the unit is still released.
		if (Output && Output->IsRunning())
		{
			Output->SetRunning(false);
			if (const UnitStatus Failure = Output->StopUnit())
			{
				LogEngineError("ShutdownAudioUnit", __LINE__, "Error with the output unit : %d", int(Failure));
			}
			Output->ReleaseAudioUnit();
		}
		std::lock_guard<std::mutex> Lock(Mutex);
		bStarted = false;
		return 0;
	}
} // namespace aumbra
