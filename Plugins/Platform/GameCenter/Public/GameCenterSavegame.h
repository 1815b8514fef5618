#pragma once

// The savegame record, the local and iCloud pair the content sees, and a Game Center or iCloud identity. Every
// record leaves memory as a savegame container (SavegameContainer.h); its JSON member names are derived from the
// field names below and are what containers written on other devices carry, so the field names are fixed.

#include "CoreMinimal.h"

#include "Serialization/JsonStruct.h"

enum class ESaveType : uint8
{
	LocalOnly = 0,
	LocalThenCloud = 1,
	Cloud = 2,
	TakeOwnership = 3,
};

enum class ESaveFailureReason : uint8
{
	None = 0,
	Conflict = 1,
	NoCloud = 2,
	LocalDeviceFull = 3,
	CloudDeviceFull = 4,
	FutureVersion = 5,
	NetworkError = 6,
	Unknown = 7,
};

enum class EPublishFailureReason : uint8
{
	None = 0,
	NoSpace = 1,
	Unknown = 2,
};

struct FUserDetails
{
	FString UserID = "Unknown";
	FString Username = "Unknown";

	void DescribeJson(FJsonArchive& Ar)
	{
		JsonField(Ar, "UserID", UserID);
		JsonField(Ar, "Username", Username);
	}
};

struct FGameCenterSavegame
{
	// Hashes of earlier saves from this device whose arrival in iCloud is not yet confirmed, oldest first.
	TArray<FGuid> InDoubtSaveHashes;
	FString UUID;
	FString GameUUID;
	FString GameContext;
	FUserDetails User;
	FDateTime LastModifiedTime;
	// The game's save text; opaque here.
	FString Data;
	// The iCloud record's change tag this record last matched; empty while it was never in iCloud.
	FString Tag;
	// Fresh on every save; zero once iCloud has acknowledged the copy with this hash.
	FGuid Hash;
	bool Deleted = false;
	FString DeviceModel;
	bool IsUnclaimed = false;
	int32 Version = -1;
	int32 GameSaveVersion = 0;

	void DescribeJson(FJsonArchive& Ar)
	{
		JsonField(Ar, "InDoubtSaveHashes", InDoubtSaveHashes);
		JsonField(Ar, "UUID", UUID);
		JsonField(Ar, "GameUUID", GameUUID);
		JsonField(Ar, "GameContext", GameContext);
		JsonField(Ar, "User", User);
		JsonField(Ar, "LastModifiedTime", LastModifiedTime);
		JsonField(Ar, "Data", Data);
		JsonField(Ar, "Tag", Tag);
		JsonField(Ar, "Hash", Hash);
		JsonField(Ar, "Deleted", Deleted);
		JsonField(Ar, "DeviceModel", DeviceModel);
		JsonField(Ar, "IsUnclaimed", IsUnclaimed);
		JsonField(Ar, "Version", Version);
		JsonField(Ar, "GameSaveVersion", GameSaveVersion);
	}
};

struct FGameCenterSavegamePair
{
	// The local copy, the one the game loads.
	FGameCenterSavegame Savegame;
	// The last iCloud copy seen that differs from the local one; a default record (empty UUID) when there is none.
	FGameCenterSavegame CloudSave;
	// Native only, never written: a save for iCloud arrived while another one was under way.
	bool bPendingCloudSave = false;

	void DescribeJson(FJsonArchive& Ar)
	{
		JsonField(Ar, "Savegame", Savegame);
		JsonField(Ar, "CloudSave", CloudSave);
	}
};
