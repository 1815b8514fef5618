#pragma once

// An iCloud helper over a scripted CloudKit container, its callback registered.

#include "CloudHelper.h"
#include "FakeCloudKitContainer.h"
#include "HelperTestSupport.h"

class FCloudTestBase : public FHelperTestBase
{
public:
	void SetUp() override
	{
		FHelperTestBase::SetUp();
		FCloudContainerProvider::Set([this] { return Fake; });
		Fresh();
	}
	void TearDown() override
	{
		CloudHelper::ResetForTesting();
		FCloudContainerProvider::Set(nullptr);
		FHelperTestBase::TearDown();
	}
	FDispatchQueue& FrameworkQueue() override { return Fake->Queue(); }

	static CloudHelper& Helper() { return CloudHelper::SharedCloudHelper(); }

	// A new container and a new helper over it.
	void Fresh()
	{
		Fake = std::make_shared<FFakeCloudContainer>();
		CloudHelper::ResetForTesting();
		Helper().RegisterAsyncCallback(&FSentResults::Receive);
	}

	std::shared_ptr<FFakeCloudContainer> Fake;
};
