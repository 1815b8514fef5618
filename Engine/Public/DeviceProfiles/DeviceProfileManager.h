#pragma once

// Device profiles: named bundles of quality settings. The manager knows the profiles by name (those the
// "DeviceProfiles" configuration declares with a "[<Name> DeviceProfile]" section, and any added), has one active
// profile chosen at start-up, and lets the game put an override in its place and take it back.

#include "Core/String.h"

#include <deque>
#include <mutex>

struct FDeviceProfile
{
	FString Name;
};

class FDeviceProfileManager
{
public:
	static FDeviceProfileManager& Get();

	// The configuration branch that declares profiles and the device mappings.
	static const char* const DeviceProfilesBranch;

	// Adds a profile (or finds the one of that name).
	const FDeviceProfile& AddProfile(const FString& Name);
	// Null when no profile has that name (names ignore letter case).
	const FDeviceProfile* FindProfile(const FString& Name) const;
	TArray<FString> GetProfileNames() const;
	// Adds every profile the "DeviceProfiles" configuration declares.
	void LoadProfilesFromConfig();

	// The profile chosen at start-up; made when unknown. It is active while no override is set.
	void SetDefaultDeviceProfile(const FString& Name);
	// Makes Profile (one this manager holds) active in place of the default; false for a profile it does not hold.
	bool SetOverrideDeviceProfile(const FDeviceProfile& Profile);
	// Drops any override: the default is active again.
	void RestoreDefaultDeviceProfile();
	FString GetActiveDeviceProfileName() const;
	bool HasOverride() const;

	// Forgets every profile, the default and the override.
	void Reset();

	// The entries of a configuration section as (key, value) pairs in file order, one pair per value; the device
	// mappings ("IOSDeviceMappings") are read this way because their order decides. Empty when the section is
	// missing.
	static TArray<TPair<FString, FString>> ReadSectionInFileOrder(const FString& Section,
	                                                              const FString& Branch = DeviceProfilesBranch);

private:
	mutable std::mutex Mutex;
	// A deque, so the references handed out stay valid as profiles are added.
	std::deque<FDeviceProfile> Profiles;
	FString DefaultName;
	FString OverrideName;
};
