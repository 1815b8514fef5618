#pragma once

// The configuration's text of a primary asset id, "Type:Name", for settings that hold one; the empty text for the
// empty id.

#include "UObject/PrimaryAssetId.h"

FString LexToString(const FPrimaryAssetId& Id);
bool LexTryParseString(FPrimaryAssetId& Out, const FString& Text);
