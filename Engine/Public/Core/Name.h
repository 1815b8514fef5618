#pragma once

// FName: an interned, case-insensitive name. Names that differ only in ASCII letter case are the same name, and the
// name keeps the casing it was first made with. Comparing two names is an index comparison; ordering (operator<) is
// by text, ignoring case, so maps keyed by names iterate in the same order in every run.

#include "Core/String.h"

enum EName
{
	NAME_None = 0,
};

enum EFindName
{
	// Returns NAME_None when the name was never made.
	FNAME_Find,
	// Makes the name when it is new.
	FNAME_Add,
};

class FName
{
public:
	FName() = default;
	FName(EName) {}
	FName(const char* Text, EFindName FindType = FNAME_Add);
	FName(std::string_view Text, EFindName FindType = FNAME_Add);
	FName(const FString& Text, EFindName FindType = FNAME_Add);

	// The text as first registered.
	FString ToString() const;
	const std::string& GetPlainNameString() const;
	bool IsNone() const { return Index == 0; }
	bool IsValid() const { return true; }
	uint32 GetComparisonIndex() const { return Index; }

	// <0, 0 or >0 by text, ignoring case.
	int32 Compare(const FName& Other) const;
	bool IsEqual(const FName& Other) const { return Index == Other.Index; }

	friend bool operator==(const FName& A, const FName& B) { return A.Index == B.Index; }
	friend bool operator<(const FName& A, const FName& B) { return A.Index != B.Index && A.Compare(B) < 0; }
	friend bool operator>(const FName& A, const FName& B) { return B < A; }

private:
	uint32 Index = 0;
};

inline uint32 GetTypeHash(const FName& Name)
{
	return Name.GetComparisonIndex();
}

template <>
struct std::hash<FName>
{
	size_t operator()(const FName& Name) const { return Name.GetComparisonIndex(); }
};

inline std::ostream& operator<<(std::ostream& Out, const FName& Name)
{
	return Out << Name.GetPlainNameString();
}

inline FString LexToString(const FName& Name)
{
	return Name.ToString();
}

inline bool LexTryParseString(FName& Out, const FString& Text)
{
	Out = FName(Text);
	return true;
}
