/*
 * Keeps a list of named device profiles and decides which name is active: the override if one is
 * set, otherwise the default. Profiles come from direct calls or from config sections whose names
 * end in the profile suffix. The list and both names share one mutex, which the methods that touch
 * them take for themselves. ReadSectionInFileOrder stands apart and reads the config without
 * touching that state.
 */
#include "DeviceProfiles/DeviceProfileManager.h"

#include "Misc/ConfigCacheIni.h"

#include <algorithm>

const char* const FDeviceProfileManager::DeviceProfilesBranch = "DeviceProfiles";

namespace
{
	const FString ProfileSectionSuffix = " DeviceProfile";
}

FDeviceProfileManager& FDeviceProfileManager::Get()
{
	static FDeviceProfileManager Manager;
	return Manager;
}

// A name already held gives back its existing profile, so loading the config twice adds no
// duplicates.
const FDeviceProfile& FDeviceProfileManager::AddProfile(const FString& Name)
{
	std::lock_guard Lock(Mutex);
	for (const FDeviceProfile& Profile : Profiles)
	{
		if (Profile.Name == Name)
		{
			return Profile;
		}
	}
	Profiles.push_back(FDeviceProfile{Name});
	return Profiles.back();
}

const FDeviceProfile* FDeviceProfileManager::FindProfile(const FString& Name) const
{
	std::lock_guard Lock(Mutex);
	for (const FDeviceProfile& Profile : Profiles)
	{
		if (Profile.Name == Name)
		{
			return &Profile;
		}
	}
	return nullptr;
}

TArray<FString> FDeviceProfileManager::GetProfileNames() const
{
	std::lock_guard Lock(Mutex);
	TArray<FString> Names;
	for (const FDeviceProfile& Profile : Profiles)
	{
		Names.push_back(Profile.Name);
	}
	return Names;
}

void FDeviceProfileManager::LoadProfilesFromConfig()
{
	const FConfigFile Config = FConfigCacheIni::Get().GetBranchCopy(DeviceProfilesBranch);
	for (const FString& Section : Config.GetSectionNames())
	{
		// "Phone DeviceProfile" yields the profile "Phone"; the length test skips a section that
		// is nothing but the suffix.
		if (Section.EndsWith(ProfileSectionSuffix) && Section.Len() > ProfileSectionSuffix.Len())
		{
			AddProfile(Section.LeftChop(ProfileSectionSuffix.Len()).TrimStartAndEnd());
		}
	}
}

void FDeviceProfileManager::SetDefaultDeviceProfile(const FString& Name)
{
	// AddProfile takes the mutex itself, so it has to finish before the lock below.
	AddProfile(Name);
	std::lock_guard Lock(Mutex);
	DefaultName = Name;
}

// The profile must be the very object held here, as AddProfile or FindProfile hands it out:
// addresses are compared, so a copy with the same name is refused.
bool FDeviceProfileManager::SetOverrideDeviceProfile(const FDeviceProfile& Profile)
{
	std::lock_guard Lock(Mutex);
	const bool bHeld = std::any_of(Profiles.begin(), Profiles.end(),
	                               [&](const FDeviceProfile& Held) { return &Held == &Profile; });
	if (!bHeld)
	{
		return false;
	}
	OverrideName = Profile.Name;
	return true;
}

void FDeviceProfileManager::RestoreDefaultDeviceProfile()
{
	std::lock_guard Lock(Mutex);
	// An empty name is the mark for "no override", which the two getters below test.
	OverrideName.Empty();
}

FString FDeviceProfileManager::GetActiveDeviceProfileName() const
{
	std::lock_guard Lock(Mutex);
	return OverrideName.IsEmpty() ? DefaultName : OverrideName;
}

bool FDeviceProfileManager::HasOverride() const
{
	std::lock_guard Lock(Mutex);
	return !OverrideName.IsEmpty();
}

// Profiles handed out earlier by AddProfile or FindProfile must not be used after this, as the
// list that owns them is cleared.
void FDeviceProfileManager::Reset()
{
	std::lock_guard Lock(Mutex);
	Profiles.clear();
	DefaultName.Empty();
	OverrideName.Empty();
}

// A key with several values gives one pair per value, in order; a missing section gives an empty
// array.
TArray<TPair<FString, FString>> FDeviceProfileManager::ReadSectionInFileOrder(const FString& Section,
                                                                             const FString& Branch)
{
	TArray<TPair<FString, FString>> Entries;
	const FConfigFile Config = FConfigCacheIni::Get().GetBranchCopy(Branch);
	// Points into Config, so the local copy has to outlive the loop below.
	const FConfigFile::FSection* Found = Config.FindSection(Section);
	if (!Found)
	{
		return Entries;
	}
	for (const FString& Key : Config.GetKeysInFileOrder(Section))
	{
		for (const FString& Value : Found->at(Key))
		{
			Entries.emplace_back(Key, Value);
		}
	}
	return Entries;
}
