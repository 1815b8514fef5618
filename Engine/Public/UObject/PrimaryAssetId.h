#pragma once

// Names an asset by its type and name; valid when both are set.

#include "Core/Name.h"

struct FPrimaryAssetId
{
	FName PrimaryAssetType;
	FName PrimaryAssetName;

	bool IsValid() const { return !PrimaryAssetType.IsNone() && !PrimaryAssetName.IsNone(); }
};

// The configuration's text of an id, "Type:Name"; the empty text for the empty id.
FString LexToString(const FPrimaryAssetId& Id);
bool LexTryParseString(FPrimaryAssetId& Out, const FString& Text);
