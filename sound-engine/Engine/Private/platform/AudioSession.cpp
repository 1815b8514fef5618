/*
 * Models an audio session in memory: it keeps a route, hardware figures and a log of what was
 * asked of it, and calls registered listeners when the route changes or an interruption is
 * delivered. StateMutex guards the stored values, while ListenerMutex is held throughout an
 * interruption callback. Where both are needed, ListenerMutex is taken first. The scripted variant
 * queues such events and delivers them in order on its own thread, so listeners are called from a
 * thread other than the poster's.
 */
#include "platform/AudioSession.h"

namespace aumbra
{
	namespace
	{
		struct PortRow
		{
			uint32_t Bit;
			const char* Name;
		};
		// Bits 1, 2 and 4 are input ports: named, but no output route carries them.
		constexpr PortRow Ports[] = {
		    {0x1, "built_in_mic"},       {0x2, "headset_mic"},        {0x4, "line_in"},       {0x8, "air_play"},
		    {0x10, "bluetooth_a2dp"},    {0x20, "bluetooth_le"},      {0x40, "built_in_receiver"},
		    {0x80, "built_in_speaker"},  {0x100, "hdmi"},             {0x200, "headphones"},  {0x400, "line_out"},
		    {0x800, "avb"},              {0x1000, "bluetooth_hfp"},   {0x2000, "display_port"},
		    {0x4000, "car_audio"},       {0x8000, "fire_wire"},       {0x10000, "pci"},       {0x20000, "thunderbolt"},
		    {0x40000, "usb_audio"},      {0x80000, "virtual"},
		};

		struct ReasonRow
		{
			int64_t Raw;
			int Code;
			const char* Name;
		};
		// Raw values have a gap at 5 while codes run on without one, so the two differ from there:
		// raw 6 is code 5. RouteChangeReasonName expects the code, not the raw value.
		constexpr ReasonRow Reasons[] = {
		    {0, 0, "ARCR_UNKNOWN"},
		    {1, 1, "NEW_DEVICE_AVAILABLE"},
		    {2, 2, "OLD_DEVICE_UNAVAILABLE"},
		    {3, 3, "CATEGORY_CHANGE"},
		    {4, 4, "OVERRIDE"},
		    {6, 5, "WAKE_FROM_SLEEP"},
		    {7, 6, "NO_SUITABLE_ROUTE_FOR_CATEGORY"},
		    {8, 7, "ROUTE_CONFIGURATION_CHANGE"},
		};

		constexpr const char* Categories[] = {"ambient", "solo_ambient", "playback", "record", "play_and_record",
		                                      "multi_route"};
		constexpr const char* Modes[] = {"default",         "voice_chat",  "video_chat",    "game_chat",
		                                 "video_recording", "measurement", "movie_playback", "spoken_audio"};
	} // namespace

	// Matches one exact bit, so a mask with several bits set, such as 0x280, gives "unknown".
	const char* AudioSession::PortName(uint32_t Bit)
	{
		for (const PortRow& Row : Ports)
		{
			if (Row.Bit == Bit)
			{
				return Row.Name;
			}
		}
		return "unknown";
	}

	const char* AudioSession::RouteChangeReasonName(int Code)
	{
		for (const ReasonRow& Row : Reasons)
		{
			if (Row.Code == Code)
			{
				return Row.Name;
			}
		}
		return "ARCR_UNKNOWN";
	}

	// A raw value outside the table, such as 5, gives -1, which callers must tell apart from code
	// 0.
	int AudioSession::RouteChangeReasonCode(int64_t RawReason)
	{
		for (const ReasonRow& Row : Reasons)
		{
			if (Row.Raw == RawReason)
			{
				return Row.Code;
			}
		}
		return -1;
	}

	// Code 0 and codes out of range both fall back to the first entry, which also keeps the index
	// inside the array.
	const char* AudioSession::CategoryName(int Code)
	{
		return Code >= 1 && Code <= 5 ? Categories[Code] : Categories[0];
	}

	const char* AudioSession::ModeName(int Code)
	{
		return Code >= 1 && Code <= 7 ? Modes[Code] : Modes[0];
	}

	int LinuxAudioSession::Initialize(InterruptionCallback Callback, void* Recipient)
	{
		std::lock_guard<std::mutex> Listeners(ListenerMutex);
		std::lock_guard<std::mutex> Lock(StateMutex);
		LastRawReason = 0;
		// A null callback leaves an earlier registration in place; removing it takes
		// RemoveInterruptionListener.
		if (Callback)
		{
			OnInterruption = Callback;
			InterruptionRecipient = Recipient;
		}
		return 0;
	}

	// Waits for an interruption callback in progress, so none reaches the old recipient after this
	// returns. It must not be called from inside that callback, because the thread would wait on a
	// mutex it already holds.
	int LinuxAudioSession::RemoveInterruptionListener()
	{
		std::lock_guard<std::mutex> Listeners(ListenerMutex);
		OnInterruption = nullptr;
		InterruptionRecipient = nullptr;
		return 0;
	}

	// Takes only StateMutex, so an interruption handler can call it while ListenerMutex is held. A
	// refused request is still logged but leaves bActive unchanged.
	void LinuxAudioSession::SetActive(bool bNewActive)
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		Asked.Activations.push_back(bNewActive);
		if (Refused != "active")
		{
			bActive = bNewActive;
		}
	}

	int LinuxAudioSession::AddRouteChangeListener(PropertyCallback Callback, void* Recipient)
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		OnRouteChange = Callback;
		RouteRecipient = Recipient;
		return 0;
	}

	int LinuxAudioSession::RemoveRouteChangeListener()
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		OnRouteChange = nullptr;
		RouteRecipient = nullptr;
		return 0;
	}

	int LinuxAudioSession::GetOutputAudioRoutes(uint32_t& OutMask)
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		OutMask = 0;
		// A port mask of 0x202, headset microphone plus headphones, comes out as 0x200. Bits
		// missing from the table are dropped too.
		for (const PortRow& Row : Ports)
		{
			// Only output ports make up a route's mask.
			if (Row.Bit > 0x4 && (PortMask & Row.Bit))
			{
				OutMask |= Row.Bit;
			}
		}
		return 0;
	}

	int LinuxAudioSession::GetAudioRouteChangeReason(int& OutCode)
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		const int Code = RouteChangeReasonCode(LastRawReason);
		// OutCode is not written for an unlisted reason, so the caller's value survives.
		if (Code < 0)
		{
			return -1;
		}
		OutCode = Code;
		return 0;
	}

	int LinuxAudioSession::GetCurrentHardwareIOBufferDuration(float& OutSeconds)
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		OutSeconds = IOBufferDuration;
		return 0;
	}

	int LinuxAudioSession::GetCurrentRouteMaxOutputNumberChannels(int& OutCount)
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		OutCount = RouteChannels;
		return 0;
	}

	// A stored rate of 44100.1 is returned as 44100.1015625, so callers should not compare it
	// exactly with the double that was set.
	int LinuxAudioSession::GetCurrentHardwareSampleRate(double& OutRate)
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		// Rates come back at float precision.
		OutRate = double(float(HardwareRate));
		return 0;
	}

	int LinuxAudioSession::SetAudioCategory(int Code)
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		// Logged before the refusal is decided, so GetRequests also shows categories that were
		// turned down.
		Asked.Categories.push_back(Code);
		return Refused == "category" ? -1 : 0;
	}

	int LinuxAudioSession::SetAudioCategoryWithModeAndOptions(int Code, int /*Mode*/, uint32_t Options)
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		Asked.Categories.push_back(Code);
		Asked.LastOptions = Options;
		return Refused == "category" ? -1 : 0;
	}

	// The preferred values are only logged. The getters keep returning the hardware figures, which
	// change through SetIOBufferDuration, SetHardwareSampleRate and ChangeRoute.
	int LinuxAudioSession::SetPreferredHardwareIOBufferDuration(float Seconds)
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		Asked.PreferredBufferDuration = Seconds;
		return 0;
	}

	int LinuxAudioSession::SetPreferredHardwareSampleRate(double Rate)
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		Asked.PreferredRate = Rate;
		return 0;
	}

	int LinuxAudioSession::SetPreferredOutputChannelsCount(int Count)
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		Asked.PreferredChannels = Count;
		return 0;
	}

	bool LinuxAudioSession::GetSecondaryAudioShouldBeSilenced()
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		return bHint;
	}

	void LinuxAudioSession::SetHardwareSampleRate(double Rate)
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		HardwareRate = Rate;
	}

	void LinuxAudioSession::SetIOBufferDuration(float Seconds)
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		IOBufferDuration = Seconds;
	}

	// The listener is copied under the lock and called after its release, because a handler will
	// query the session again and those getters lock StateMutex themselves.
	void LinuxAudioSession::ChangeRoute(uint32_t NewPortMask, int Channels, int64_t RawReason)
	{
		PropertyCallback Callback = nullptr;
		void* Recipient = nullptr;
		{
			std::lock_guard<std::mutex> Lock(StateMutex);
			PortMask = NewPortMask;
			RouteChannels = Channels;
			LastRawReason = RawReason;
			Callback = OnRouteChange;
			Recipient = RouteRecipient;
		}
		if (Callback && Recipient)
		{
			// The data pointer refers to this call's parameter, so a listener must read it before
			// returning; 8 is its size in bytes.
			Callback(Recipient, 0, 8, &RawReason);
		}
	}

	void LinuxAudioSession::DeliverInterruption(int TypeValue)
	{
		std::lock_guard<std::mutex> Listeners(ListenerMutex);
		if (OnInterruption)
		{
			// The value is turned round for the listener: type 0 arrives as 1, meaning ended, and
			// other types arrive as 0, meaning begun.
			OnInterruption(InterruptionRecipient, TypeValue == 0 ? 1 : 0);
		}
	}

	void LinuxAudioSession::SetSecondaryAudioHint(bool bSilence)
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		bHint = bSilence;
	}

	// Holds one name at a time, so a new call replaces the earlier refusal. The names acted on are
	// "active" and "category".
	void LinuxAudioSession::RefuseRequests(const std::string& Which)
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		Refused = Which;
	}

	LinuxAudioSession::Requests LinuxAudioSession::GetRequests() const
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		return Asked;
	}

	bool LinuxAudioSession::IsActive() const
	{
		std::lock_guard<std::mutex> Lock(StateMutex);
		return bActive;
	}

	// The thread enters Deliver at once, so the queue, mutex and condition variables it uses must
	// be declared before Notifier: members are initialised in declaration order.
	ScriptedAudioSession::ScriptedAudioSession()
	    : Notifier([this] { Deliver(); })
	{
	}

	// Events already queued are still delivered before the join returns, since Deliver leaves its
	// loop only when the queue is empty.
	ScriptedAudioSession::~ScriptedAudioSession()
	{
		{
			std::lock_guard<std::mutex> Lock(QueueMutex);
			bStopping = true;
		}
		Wake.notify_all();
		Notifier.join();
	}

	void ScriptedAudioSession::PostInterruption(int TypeValue)
	{
		Post([this, TypeValue] { DeliverInterruption(TypeValue); });
	}

	void ScriptedAudioSession::PostRouteChange(uint32_t PortMask, int Channels, int64_t RawReason)
	{
		Post([this, PortMask, Channels, RawReason] { ChangeRoute(PortMask, Channels, RawReason); });
	}

	void ScriptedAudioSession::Flush()
	{
		std::unique_lock<std::mutex> Lock(QueueMutex);
		// An empty queue is not enough, because an event is popped before it runs; bBusy covers
		// that interval. Calling Flush from a listener on the notifier thread would wait for
		// itself.
		Drained.wait(Lock, [this] { return Events.empty() && !bBusy; });
	}

	void ScriptedAudioSession::Post(std::function<void()> Event)
	{
		{
			std::lock_guard<std::mutex> Lock(QueueMutex);
			Events.push_back(std::move(Event));
		}
		Wake.notify_all();
	}

	void ScriptedAudioSession::Deliver()
	{
		std::unique_lock<std::mutex> Lock(QueueMutex);
		for (;;)
		{
			Wake.wait(Lock, [this] { return bStopping || !Events.empty(); });
			if (Events.empty())
			{
				return;
			}
			std::function<void()> Event = std::move(Events.front());
			Events.pop_front();
			bBusy = true;
			// The event runs without QueueMutex, so a listener may post further events; they wait
			// until this one has finished.
			Lock.unlock();
			Event();
			Lock.lock();
			bBusy = false;
			Drained.notify_all();
		}
	}
} // namespace aumbra
