#pragma once

// Follows the platform's request to silence secondary audio while another program plays primary audio. The hint
// is polled by the update step and pushed by the platform's notification at any time; mix buses with the
// silencing setting ask IsSilenced.

#include "Results.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace aumbra
{
	namespace HintResult
	{
		inline constexpr Result MissingArgument = 0x80220001;
		inline constexpr Result RegistrationFailed = 0x80220002;
	} // namespace HintResult

	using HintCallback = void (*)(void* Recipient, bool bSilence);

	// The platform side: the current hint and its notification.
	class HintPlatform
	{
	public:
		virtual ~HintPlatform() = default;
		virtual bool ShouldSilence() = 0;
		// One listener; false when it cannot be registered.
		virtual bool AddListener(HintCallback Callback, void* Recipient) = 0;
		// Once it returns, the listener is never called again.
		virtual void RemoveListener() = 0;
	};

	// A settable hint whose notifications are delivered on the caller's thread.
	class LinuxHintPlatform : public HintPlatform
	{
	public:
		bool ShouldSilence() override;
		bool AddListener(HintCallback Callback, void* Recipient) override;
		void RemoveListener() override;
		// typeValue as the platform sends it: 1 begins the silence, anything else ends it.
		void Notify(int64_t TypeValue);
		void SetHint(bool bSilence);
		void RefuseListeners(bool bRefuse);

	private:
		std::mutex Mutex;
		HintCallback Callback = nullptr;
		void* Recipient = nullptr;
		bool bHint = false;
		bool bRefuse = false;
	};

	class SecondaryAudioHintSource
	{
	public:
		~SecondaryAudioHintSource();
		Result Open(std::shared_ptr<HintPlatform> Platform);
		bool Query();
		Result Subscribe(HintCallback Callback, void* Recipient);
		static void Deliver(void* Source, bool bSilence);

	private:
		std::mutex Mutex;
		void* Recipient = nullptr;
		HintCallback Callback = nullptr;
		std::shared_ptr<HintPlatform> Platform;
	};

	class SecondaryAudioHint
	{
	public:
		static std::shared_ptr<SecondaryAudioHint> Create(std::shared_ptr<HintPlatform> Platform);
		virtual ~SecondaryAudioHint() = default;

		// Subscription failures are not passed on: the hint then works by polling alone.
		Result Init(std::shared_ptr<HintPlatform> Platform);
		static void SetSilenced(void* Recipient, bool bSilence);
		bool IsSilenced() const { return (Silenced.load(std::memory_order_acquire) & 1) != 0; }
		// Reads the platform's hint now; false without a source.
		bool Poll(bool& bOutSilenced);

	private:
		std::atomic<uint8_t> Silenced{0};
		// Destroyed before the flag, so no notification reaches a dying hint.
		std::shared_ptr<SecondaryAudioHintSource> Source;
	};
} // namespace aumbra
