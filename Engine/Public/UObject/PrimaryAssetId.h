#pragma once

// Names an asset by its type and name; valid when both are set.

#include "Core/Name.h"

struct FPrimaryAssetId
{
	FName PrimaryAssetType;
	FName PrimaryAssetName;

	bool IsValid() const { return !PrimaryAssetType.IsNone() && !PrimaryAssetName.IsNone(); }
};
