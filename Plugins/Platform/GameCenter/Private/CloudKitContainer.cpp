/*
 * Builds cloud errors with a readable description and hands out the cloud container through a
 * replaceable provider function; with none set, DefaultContainer returns null.
 */
#include "CloudKitContainer.h"

#include <mutex>

namespace
{
std::mutex GProviderMutex;
FCloudContainerProvider::FProvider GProvider;
} // namespace

FString FCloudError::UserInfoDescription() const
{
	FString Text = FString::Printf("{NSLocalizedDescription = \"%s\"", *LocalizedDescription);
	if (!PartialErrorsByItemId.empty())
	{
		Text.Append(FString::Printf("; CKPartialErrors = %d items", static_cast<int32>(PartialErrorsByItemId.size())));
	}
	Text.Append("}");
	return Text;
}

FCloudErrorRef MakeCloudError(int64 Code, const FString& Description)
{
	auto Error = std::make_shared<FCloudError>();
	Error->Code = Code;
	Error->LocalizedDescription =
	    Description.IsEmpty() ? FString::Printf("The operation couldn't be completed. (CKErrorDomain error %lld.)",
	                                            static_cast<long long>(Code))
	                          : Description;
	return Error;
}

void FCloudContainerProvider::Set(FProvider Provider)
{
	std::lock_guard Lock(GProviderMutex);
	GProvider = std::move(Provider);
}

std::shared_ptr<ICloudContainer> FCloudContainerProvider::DefaultContainer()
{
	// The provider runs with GProviderMutex held, so it must not call Set or DefaultContainer
	// itself: std::mutex is not recursive, and the thread would wait for its own lock.
	std::lock_guard Lock(GProviderMutex);
	return GProvider ? GProvider() : nullptr;
}
