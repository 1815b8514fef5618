/*
 * Converts primary asset ids to and from "Type:Name" text; blank text parses successfully to a
 * default id.
 */
#include "UObject/PrimaryAssetIdText.h"

#include <string>

FString LexToString(const FPrimaryAssetId& Id)
{
	return Id.IsValid() ? Id.PrimaryAssetType.ToString() + ":" + Id.PrimaryAssetName.ToString() : FString();
}

bool LexTryParseString(FPrimaryAssetId& Out, const FString& Text)
{
	const std::string Value = Text.TrimStartAndEnd().ToStdString();
	if (Value.empty())
	{
		Out = FPrimaryAssetId();
		return true;
	}
	const size_t Colon = Value.find(':');
	// The first colon splits, so "A:B:C" gives type "A" and name "B:C"; ":B" and "A:" fail with
	// Out untouched.
	if (Colon == std::string::npos || Colon == 0 || Colon + 1 == Value.size())
	{
		return false;
	}
	Out = FPrimaryAssetId{FName(FString(Value.substr(0, Colon))), FName(FString(Value.substr(Colon + 1)))};
	return true;
}
