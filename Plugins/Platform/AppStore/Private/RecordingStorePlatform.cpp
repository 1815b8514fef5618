/*
 * Replaces the device's review prompt and address opener with lists of what was asked for, and
 * holds the process's current platform. The recorder guards its lists with one mutex and returns
 * copies, so they can be read while requests arrive. The provider has a separate mutex and makes a
 * recorder when none is set.
 */
#include "StorePlatform.h"

#include <algorithm>

FRecordingStorePlatform::FRecordingStorePlatform()
    : Windows{{true, "Main"}}
    , OpenableSchemes{"https"}
{
}

void FRecordingStorePlatform::SetWindows(TArray<FStoreWindow> InWindows)
{
	std::lock_guard Guard(Mutex);
	Windows = std::move(InWindows);
}

void FRecordingStorePlatform::SetOpenableSchemes(TArray<FString> Schemes)
{
	std::lock_guard Guard(Mutex);
	OpenableSchemes = std::move(Schemes);
}

TArray<FString> FRecordingStorePlatform::GetReviewRequests() const
{
	std::lock_guard Guard(Mutex);
	return ReviewRequests;
}

TArray<FString> FRecordingStorePlatform::GetOpenedURLs() const
{
	std::lock_guard Guard(Mutex);
	return OpenedURLs;
}

TArray<FStoreWindow> FRecordingStorePlatform::GetWindows() const
{
	std::lock_guard Guard(Mutex);
	return Windows;
}

void FRecordingStorePlatform::RequestReviewInScene(const FString& SceneName)
{
	std::lock_guard Guard(Mutex);
	ReviewRequests.push_back("scene " + SceneName);
}

void FRecordingStorePlatform::RequestReview()
{
	std::lock_guard Guard(Mutex);
	ReviewRequests.push_back("plain");
}

// The scheme is the text before the first colon; a text without one, or starting with one, is
// refused.
bool FRecordingStorePlatform::CanOpenURL(const FString& Url) const
{
	const std::string& Text = Url.ToStdString();
	const size_t SchemeEnd = Text.find(':');
	if (SchemeEnd == std::string::npos || SchemeEnd == 0)
	{
		return false;
	}
	const FString Scheme(Text.substr(0, SchemeEnd));
	std::lock_guard Guard(Mutex);
	// FString equality ignores letter case, as URL schemes do.
	return std::find(OpenableSchemes.begin(), OpenableSchemes.end(), Scheme) != OpenableSchemes.end();
}

// Records without consulting CanOpenURL; the caller asks first.
void FRecordingStorePlatform::OpenURL(const FString& Url)
{
	std::lock_guard Guard(Mutex);
	OpenedURLs.push_back(Url);
}

namespace
{
	std::mutex GProviderMutex;
	std::shared_ptr<IStorePlatform> GPlatform;
}

void FStorePlatformProvider::Set(std::shared_ptr<IStorePlatform> Platform)
{
	std::lock_guard Guard(GProviderMutex);
	GPlatform = std::move(Platform);
}

// A recorder made here stays current until Set replaces it, so later calls reach the same records.
std::shared_ptr<IStorePlatform> FStorePlatformProvider::Current()
{
	std::lock_guard Guard(GProviderMutex);
	if (!GPlatform)
	{
		GPlatform = std::make_shared<FRecordingStorePlatform>();
	}
	return GPlatform;
}
