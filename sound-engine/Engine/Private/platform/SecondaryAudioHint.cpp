/*
 * Carries a platform's request to silence secondary audio into an atomic flag. A notification runs
 * from LinuxHintPlatform::Notify through SecondaryAudioHintSource::Deliver to
 * SecondaryAudioHint::SetSilenced, while Poll goes the other way and asks the platform for its
 * present state. The platform and the source each have their own mutex, and a notification takes
 * the platform's first, so Query and Subscribe let go of the source's mutex before they call the
 * platform.
 */
#include "platform/SecondaryAudioHint.h"

namespace aumbra
{
	bool LinuxHintPlatform::ShouldSilence()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return bHint;
	}

	bool LinuxHintPlatform::AddListener(HintCallback NewCallback, void* NewRecipient)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		// A refused registration leaves the earlier listener in place.
		if (bRefuse)
		{
			return false;
		}
		Callback = NewCallback;
		Recipient = NewRecipient;
		return true;
	}

	void LinuxHintPlatform::RemoveListener()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		Callback = nullptr;
		Recipient = nullptr;
	}

	// Only the value 1 means silence; 0, 2 or a negative value clears the hint. The callback runs
	// with the mutex held, so it must not call back into this object.
	void LinuxHintPlatform::Notify(int64_t TypeValue)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		bHint = TypeValue == 1;
		if (Callback && Recipient)
		{
			Callback(Recipient, TypeValue == 1);
		}
	}

	// Changes what ShouldSilence answers without telling the listener, so the new value is seen at
	// the next Poll.
	void LinuxHintPlatform::SetHint(bool bSilence)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		bHint = bSilence;
	}

	void LinuxHintPlatform::RefuseListeners(bool bNewRefuse)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		bRefuse = bNewRefuse;
	}

	SecondaryAudioHintSource::~SecondaryAudioHintSource()
	{
		// The platform would otherwise keep a listener pointing at freed memory.
		if (Platform)
		{
			Platform->RemoveListener();
		}
	}

	Result SecondaryAudioHintSource::Open(std::shared_ptr<HintPlatform> NewPlatform)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		Platform = std::move(NewPlatform);
		return 0;
	}

	bool SecondaryAudioHintSource::Query()
	{
		std::shared_ptr<HintPlatform> Current;
		{
			// The copied pointer keeps the platform alive for the unlocked call below, even if
			// Open replaces it meanwhile.
			std::lock_guard<std::mutex> Lock(Mutex);
			Current = Platform;
		}
		return Current ? Current->ShouldSilence() : false;
	}

	Result SecondaryAudioHintSource::Subscribe(HintCallback NewCallback, void* NewRecipient)
	{
		std::shared_ptr<HintPlatform> Current;
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			if (!NewCallback || !NewRecipient || !Platform)
			{
				return HintResult::MissingArgument;
			}
			Current = Platform;
			// Stored before registration, so a notification that arrives during AddListener
			// already finds its recipient.
			Recipient = NewRecipient;
			Callback = NewCallback;
		}
		// Registered outside this source's lock: a notification takes the platform's lock, then this one.
		if (!Current->AddListener(&SecondaryAudioHintSource::Deliver, this))
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			Recipient = nullptr;
			Callback = nullptr;
			return HintResult::RegistrationFailed;
		}
		return 0;
	}

	void SecondaryAudioHintSource::Deliver(void* Source, bool bSilence)
	{
		SecondaryAudioHintSource* Self = static_cast<SecondaryAudioHintSource*>(Source);
		std::lock_guard<std::mutex> Lock(Self->Mutex);
		if (Self->Recipient && Self->Callback)
		{
			Self->Callback(Self->Recipient, bSilence);
		}
	}

	std::shared_ptr<SecondaryAudioHint> SecondaryAudioHint::Create(std::shared_ptr<HintPlatform> Platform)
	{
		auto Hint = std::make_shared<SecondaryAudioHint>();
		Hint->Init(std::move(Platform));
		return Hint;
	}

	Result SecondaryAudioHint::Init(std::shared_ptr<HintPlatform> Platform)
	{
		auto NewSource = std::make_shared<SecondaryAudioHintSource>();
		NewSource->Open(std::move(Platform));
		NewSource->Subscribe(&SecondaryAudioHint::SetSilenced, this);
		Source = std::move(NewSource);
		return 0;
	}

	void SecondaryAudioHint::SetSilenced(void* Recipient, bool bSilence)
	{
		SecondaryAudioHint* Hint = static_cast<SecondaryAudioHint*>(Recipient);
		if (!Hint)
		{
			return;
		}
		const uint8_t Value = bSilence ? 1 : 0;
		// The same value is not written again.
		if ((Hint->Silenced.load(std::memory_order_acquire) & 1) != Value)
		{
			Hint->Silenced.store(Value, std::memory_order_release);
		}
	}

	// Leaves bOutSilenced untouched when there is no source. With a source but no platform, Query
	// answers false and this still returns true.
	bool SecondaryAudioHint::Poll(bool& bOutSilenced)
	{
		if (!Source)
		{
			return false;
		}
		const bool Value = Source->Query();
		bOutSilenced = Value;
		Silenced.store(Value ? 1 : 0, std::memory_order_release);
		return true;
	}
} // namespace aumbra
