#pragma once

// One attribute of an analytics event: a name, its value as text and the kind of that text. Numbers and Booleans are
// kept as text of the JSON-fragment kind, so a provider writes them as JSON values rather than strings.

#include "Core/String.h"

struct FAnalyticsEventAttribute
{
	enum class AttrTypeEnum : uint8
	{
		String,
		Number,
		Boolean,
		JsonFragment,
	};

	FString AttrName;
	FString AttrValueString;
	AttrTypeEnum AttrType = AttrTypeEnum::String;

	FAnalyticsEventAttribute() = default;
	FAnalyticsEventAttribute(FString InName, FString InValue)
	    : AttrName(std::move(InName))
	    , AttrValueString(std::move(InValue))
	{
	}
	FAnalyticsEventAttribute(FString InName, const char* InValue)
	    : AttrName(std::move(InName))
	    , AttrValueString(InValue)
	{
	}
	FAnalyticsEventAttribute(FString InName, bool bValue)
	    : AttrName(std::move(InName))
	    , AttrValueString(bValue ? "true" : "false")
	    , AttrType(AttrTypeEnum::JsonFragment)
	{
	}
	FAnalyticsEventAttribute(FString InName, int64 Value)
	    : AttrName(std::move(InName))
	    , AttrValueString(FString::Printf("%lld", static_cast<long long>(Value)))
	    , AttrType(AttrTypeEnum::JsonFragment)
	{
	}
	FAnalyticsEventAttribute(FString InName, int32 Value)
	    : FAnalyticsEventAttribute(std::move(InName), static_cast<int64>(Value))
	{
	}
	FAnalyticsEventAttribute(FString InName, double Value)
	    : AttrName(std::move(InName))
	    , AttrValueString(FString::Printf("%.17g", Value))
	    , AttrType(AttrTypeEnum::JsonFragment)
	{
	}

	// An attribute whose text is already JSON (or meant to be read as a JSON value).
	static FAnalyticsEventAttribute JsonFragment(FString InName, FString InText)
	{
		FAnalyticsEventAttribute Attribute(std::move(InName), std::move(InText));
		Attribute.AttrType = AttrTypeEnum::JsonFragment;
		return Attribute;
	}

	const FString& GetName() const { return AttrName; }
	const FString& GetValue() const { return AttrValueString; }
};
