#pragma once

// The process's one backend of a platform framework: what a test or tool installed, else the default made on first
// use (off the device, an in-memory stand-in). Safe from any thread.

#include <functional>
#include <memory>
#include <mutex>

template <typename Interface>
class TPlatformBackend
{
public:
	using FMakeDefault = std::function<std::shared_ptr<Interface>()>;

	explicit TPlatformBackend(FMakeDefault InMakeDefault)
	    : MakeDefault(std::move(InMakeDefault))
	{
	}

	// Null goes back to the default, made again on the next Get.
	void Set(std::shared_ptr<Interface> Backend)
	{
		std::lock_guard Lock(Mutex);
		Current = std::move(Backend);
	}

	std::shared_ptr<Interface> Get()
	{
		std::lock_guard Lock(Mutex);
		if (!Current && MakeDefault)
		{
			Current = MakeDefault();
		}
		return Current;
	}

private:
	std::mutex Mutex;
	std::shared_ptr<Interface> Current;
	FMakeDefault MakeDefault;
};
