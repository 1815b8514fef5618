#pragma once

// The audio session the output driver talks to: categories, routes, hardware preferences and the interruption and
// route-change notifications. Every request answers 0 for success and -1 when the session is missing or refuses.
// The driver sees only this interface; the Linux session serves it from settable state, and the scripted session
// delivers its notifications from a thread of its own, as a phone's notification centre does.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace aumbra
{
	// ended is 1 when the interruption ended, 0 when it began.
	using InterruptionCallback = void (*)(void* Recipient, int Ended);
	// Route change: property 0, size 8, data the raw reason (64-bit); media services lost: property 1.
	using PropertyCallback = void (*)(void* Recipient, uint32_t PropertyId, uint32_t Size, const void* Data);

	namespace SessionCategory
	{
		inline constexpr int Ambient = 0;
		inline constexpr int SoloAmbient = 1;
		inline constexpr int Playback = 2;
		inline constexpr int Record = 3;
		inline constexpr int PlayAndRecord = 4;
		inline constexpr int MultiRoute = 5;
	} // namespace SessionCategory

	namespace SessionOption
	{
		inline constexpr uint32_t MixWithOthers = 0x1;
		inline constexpr uint32_t AllowBluetooth = 0x4;
		inline constexpr uint32_t DefaultToSpeaker = 0x8;
	} // namespace SessionOption

	namespace OutputPort
	{
		inline constexpr uint32_t BuiltInSpeaker = 0x80;
		inline constexpr uint32_t Hdmi = 0x100;
		inline constexpr uint32_t Headphones = 0x200;
		inline constexpr uint32_t UsbAudio = 0x40000;
	} // namespace OutputPort

	class AudioSession
	{
	public:
		virtual ~AudioSession() = default;

		// Prepares the session and, with a callback, registers the interruption listener.
		virtual int Initialize(InterruptionCallback Callback, void* Recipient) = 0;
		// Once it returns, the interruption callback is never called again.
		virtual int RemoveInterruptionListener() = 0;
		virtual void SetActive(bool bActive) = 0;
		virtual int AddRouteChangeListener(PropertyCallback Callback, void* Recipient) = 0;
		virtual int RemoveRouteChangeListener() = 0;
		// The output port bits of the current route (the table of PortName).
		virtual int GetOutputAudioRoutes(uint32_t& OutMask) = 0;
		// The engine code of the last route change's reason; -1 and nothing written for a raw reason without one.
		virtual int GetAudioRouteChangeReason(int& OutCode) = 0;
		virtual int GetCurrentHardwareIOBufferDuration(float& OutSeconds) = 0;
		virtual int GetCurrentRouteMaxOutputNumberChannels(int& OutCount) = 0;
		virtual int GetCurrentHardwareSampleRate(double& OutRate) = 0;
		virtual int SetAudioCategory(int Code) = 0;
		virtual int SetAudioCategoryWithModeAndOptions(int Code, int Mode, uint32_t Options) = 0;
		virtual int SetPreferredHardwareIOBufferDuration(float Seconds) = 0;
		virtual int SetPreferredHardwareSampleRate(double Rate) = 0;
		virtual int SetPreferredOutputChannelsCount(int Count) = 0;
		// Whether another program asks for secondary audio to be silenced; false without a session.
		virtual bool GetSecondaryAudioShouldBeSilenced() = 0;

		// Code tables.
		static const char* PortName(uint32_t Bit);
		static const char* RouteChangeReasonName(int Code);
		static const char* CategoryName(int Code);
		static const char* ModeName(int Code);
		// The engine code of a raw route-change reason, -1 when it has none.
		static int RouteChangeReasonCode(int64_t RawReason);
	};
	// The name the output driver's callers know the session by.
	using AudioSessionWrapper = AudioSession;

	// A session over settable state: a route of output ports and its channel count, a hardware rate and IO buffer
	// duration. Defaults: the built-in speaker, 2 channels, 44100 Hz, 0.023 s. Notifications are delivered on the
	// thread that causes them.
	class LinuxAudioSession : public AudioSession
	{
	public:
		int Initialize(InterruptionCallback Callback, void* Recipient) override;
		int RemoveInterruptionListener() override;
		void SetActive(bool bActive) override;
		int AddRouteChangeListener(PropertyCallback Callback, void* Recipient) override;
		int RemoveRouteChangeListener() override;
		int GetOutputAudioRoutes(uint32_t& OutMask) override;
		int GetAudioRouteChangeReason(int& OutCode) override;
		int GetCurrentHardwareIOBufferDuration(float& OutSeconds) override;
		int GetCurrentRouteMaxOutputNumberChannels(int& OutCount) override;
		int GetCurrentHardwareSampleRate(double& OutRate) override;
		int SetAudioCategory(int Code) override;
		int SetAudioCategoryWithModeAndOptions(int Code, int Mode, uint32_t Options) override;
		int SetPreferredHardwareIOBufferDuration(float Seconds) override;
		int SetPreferredHardwareSampleRate(double Rate) override;
		int SetPreferredOutputChannelsCount(int Count) override;
		bool GetSecondaryAudioShouldBeSilenced() override;

		// State changes; the route change and the interruption call the registered listeners.
		void SetHardwareSampleRate(double Rate);
		void SetIOBufferDuration(float Seconds);
		void ChangeRoute(uint32_t PortMask, int Channels, int64_t RawReason);
		// typeValue as the platform delivers it: 1 began, 0 ended, anything else counts as began.
		void DeliverInterruption(int TypeValue);
		void SetSecondaryAudioHint(bool bSilence);
		// A request the session refuses from now on (-1): "category", "active" or "" for none.
		void RefuseRequests(const std::string& Which);

		// What the driver asked of the session, for inspection.
		struct Requests
		{
			std::vector<int> Categories;
			std::vector<bool> Activations;
			double PreferredRate = 0.0;
			float PreferredBufferDuration = 0.0f;
			int PreferredChannels = 0;
			uint32_t LastOptions = 0;
		};
		Requests GetRequests() const;
		bool IsActive() const;

	private:
		mutable std::mutex StateMutex;
		// Serialises interruption deliveries and the listener's removal.
		std::mutex ListenerMutex;
		InterruptionCallback OnInterruption = nullptr;
		void* InterruptionRecipient = nullptr;
		PropertyCallback OnRouteChange = nullptr;
		void* RouteRecipient = nullptr;
		uint32_t PortMask = OutputPort::BuiltInSpeaker;
		int RouteChannels = 2;
		int64_t LastRawReason = 0;
		double HardwareRate = 44100.0;
		float IOBufferDuration = 0.023f;
		bool bActive = false;
		bool bHint = false;
		std::string Refused;
		Requests Asked;
	};

	// A Linux session whose route changes and interruptions are posted and delivered in order from its own
	// thread. Flush waits until everything posted so far has been delivered.
	class ScriptedAudioSession : public LinuxAudioSession
	{
	public:
		ScriptedAudioSession();
		~ScriptedAudioSession() override;

		void PostInterruption(int TypeValue);
		void PostRouteChange(uint32_t PortMask, int Channels, int64_t RawReason);
		void Flush();

	private:
		void Post(std::function<void()> Event);
		void Deliver();

		std::mutex QueueMutex;
		std::condition_variable Wake;
		std::condition_variable Drained;
		std::deque<std::function<void()>> Events;
		bool bBusy = false;
		bool bStopping = false;
		std::thread Notifier;
	};
} // namespace aumbra
