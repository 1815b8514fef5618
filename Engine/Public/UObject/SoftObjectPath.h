#pragma once

// A reference to an asset by its path ("/Game/UI/Icons/Axe.Axe"), kept as text until something loads it. There are
// no packages to load here: a soft pointer only carries its path.

#include "Core/String.h"

class UObject;

struct FSoftObjectPath
{
	FSoftObjectPath() = default;
	explicit FSoftObjectPath(const FString& Path) { SetPath(Path); }

	void SetPath(const FString& Path) { AssetPath = Path; }
	const FString& ToString() const { return AssetPath; }
	bool IsNull() const { return AssetPath.IsEmpty(); }

	friend bool operator==(const FSoftObjectPath& A, const FSoftObjectPath& B)
	{
		return A.AssetPath.Equals(B.AssetPath, ESearchCase::CaseSensitive);
	}

private:
	FString AssetPath;
};

/** A soft pointer to a T: its path, resolved to an object only once the asset is loaded (never, here). */
template <typename T = UObject>
class TSoftObjectPtr
{
public:
	TSoftObjectPtr() = default;
	explicit TSoftObjectPtr(const FSoftObjectPath& InPath) : Path(InPath) {}

	const FSoftObjectPath& ToSoftObjectPath() const { return Path; }
	FString ToString() const { return Path.ToString(); }
	bool IsNull() const { return Path.IsNull(); }
	/** A path that names an asset not loaded yet. */
	bool IsPending() const { return !Path.IsNull(); }
	T* Get() const { return nullptr; }

private:
	FSoftObjectPath Path;
};
