// The savegame list of the Game Center subsystem: saving, deleting, reloading and reconciling the local and iCloud
// copies of each record. Only one save request is in flight at a time; deletions and loads run beside it.

#include "AppleGameCenterSubsystem.h"

#include "AppleSDKUtils.h"
#include "CloudHelper.h"
#include "GameCenterSavegameLibrary.h"
#include "GameKitHelper.h"
#include "SavegameContainer.h"

#include "Core/DispatchQueue.h"

#include <algorithm>

namespace
{
	// StampSavegame stops adding hashes at this length, so the earliest unanswered ones are kept
	// and the list stays bounded.
	constexpr size_t MaxInDoubtHashes = 100;

	// The answer of a save that went no further, carrying its record.
	FSaveReturn FailedSave(const char* Message, ESaveFailureReason Reason, ESaveType Type,
	                       const FGameCenterSavegame& Savegame)
	{
		FSaveReturn Failed;
		Failed.Success = false;
		Failed.Message = Message;
		Failed.FailureReason = Reason;
		Failed.SaveType = Type;
		Failed.SavegamePair.Savegame = Savegame;
		return Failed;
	}

	bool SameTag(const FString& A, const FString& B)
	{
		return A.Equals(B, ESearchCase::IgnoreCase);
	}

	// Taking the user by value lets const objects and temporaries reach the library function,
	// which wants a non-const reference.
	bool IsLoggedIn(FUserDetails User)
	{
		return UFGameCenterSavegameBlueprintFunctionLibrary::IsLoggedIn(User);
	}

	bool IsConflicted(FGameCenterSavegamePair Pair)
	{
		return UFGameCenterSavegameBlueprintFunctionLibrary::IsConflicted(Pair);
	}

	FString DeviceModel()
	{
		return GameKitHelper::SharedGameKitHelper().GetDeviceModel();
	}

	// The strings are captured by copy because the main queue runs the call later, when the
	// caller's record may already be gone.
	void DeleteInCloud(const FString& UUID, const FString& Tag)
	{
		GetMainQueue().Async([UUID, Tag] { CloudHelper::SharedCloudHelper().DeleteSave(UUID, Tag); });
	}
}

// Two pairs can share a UUID, one unclaimed and one owned. The first unclaimed pair wins;
// otherwise the last match is returned, or -1 for none. An index goes stale once the list is
// sorted, erased from or reloaded.
int32 UAppleGameCenterSubsystem::FindSaveIndex(const FString& UUID) const
{
	int32 Last = -1;
	for (int32 I = 0; I < static_cast<int32>(Savegames.size()); ++I)
	{
		const FGameCenterSavegame& Savegame = Savegames[I].Savegame;
		if (Savegame.UUID.Equals(UUID, ESearchCase::CaseSensitive))
		{
			if (Savegame.IsUnclaimed)
			{
				return I;
			}
			Last = I;
		}
	}
	return Last;
}

void UAppleGameCenterSubsystem::StampSavegame(FGameCenterSavegame& Savegame, const FUserDetails& User,
                                              const FString& InDeviceModel, bool bDeleted)
{
	// The outgoing hash joins the in-doubt list before a new one replaces it, since a write
	// carrying it may already have reached iCloud. Stamping Hash A with an empty list gives Hash B
	// and [A]; after a confirmed save Hash is invalid and nothing is added.
	if (Savegame.Hash.IsValid() && Savegame.InDoubtSaveHashes.size() < MaxInDoubtHashes)
	{
		Savegame.InDoubtSaveHashes.push_back(Savegame.Hash);
	}
	Savegame.Deleted = bDeleted;
	Savegame.LastModifiedTime = FDateTime::UtcNow();
	Savegame.Hash = FGuid::NewGuid();
	Savegame.User = User;
	Savegame.DeviceModel = InDeviceModel;
}

// Returns true when a postponed reload was started; callers must then drop their indices into
// Savegames, which ReloadSaves can empty. The in-progress flag is cleared first, or ReloadSaves
// would postpone itself again.
bool UAppleGameCenterSubsystem::EndSave()
{
	bSaveInProgress = false;
	if (!bReloadPending)
	{
		return false;
	}
	bReloadPending = false;
	ReloadSaves();
	return true;
}

void UAppleGameCenterSubsystem::RaiseSaved(bool bSuccess, ESaveFailureReason Reason,
                                           const FGameCenterSavegamePair& Pair)
{
	if (OnSavegameSaved.IsBound())
	{
		OnSavegameSaved.Broadcast(bSuccess, Reason, Pair);
	}
}

// Stamps the caller's own record, puts it in the list and starts a write unless one is in flight.
// HandleSaved carries the save on: a LocalThenCloud write leads to an upload, whose success leads
// to a LocalOnly write that ends the save. The retail demo and an empty UUID return without any
// answer.
void UAppleGameCenterSubsystem::SaveSavegame(FGameCenterSavegame& Savegame, bool bCloud)
{
	if (bRetailDemo || Savegame.UUID.IsEmpty())
	{
		return;
	}
	int32 I = FindSaveIndex(Savegame.UUID);
	if (Savegame.Version > 1 || Savegame.GameSaveVersion > GameSaveVersion)
	{
		FSaveReturn Refused = FailedSave("Unable to save future version", ESaveFailureReason::FutureVersion,
		                                 ESaveType::LocalThenCloud, Savegame);
		if (I >= 0)
		{
			Refused.SavegamePair.CloudSave = Savegames[I].CloudSave;
		}
		HandleNow(5, Refused);
		return;
	}
	if (Savegame.Version < 1 || Savegame.GameSaveVersion < GameSaveVersion)
	{
		Savegame.GameSaveVersion = GameSaveVersion;
	}
	StampSavegame(Savegame, GameCenterUser, DeviceModel(), false);
	ESaveType Type = (SaveMode == ESaveMode::LocalOnly || !bCloud) ? ESaveType::LocalOnly : ESaveType::LocalThenCloud;
	const bool bCloudSignedIn = IsLoggedIn(ICloudUser);
	if (I < 0)
	{
		FGameCenterSavegamePair Added;
		Added.Savegame = Savegame;
		Added.Savegame.IsUnclaimed = !bCloudSignedIn;
		Savegames.push_back(std::move(Added));
		I = static_cast<int32>(Savegames.size()) - 1;
	}
	else
	{
		FGameCenterSavegamePair& Pair = Savegames[I];
		// An unclaimed record saved while an iCloud user is signed in becomes owned. This replaces
		// the type chosen above, LocalOnly included.
		if (Pair.Savegame.IsUnclaimed && bCloudSignedIn)
		{
			Savegame.IsUnclaimed = false;
			Type = ESaveType::TakeOwnership;
		}
		Pair.Savegame = Savegame;
		// With equal tags the listed cloud copy is blanked, and its empty UUID makes IsConflicted
		// report no conflict for the pair.
		if (SameTag(Pair.Savegame.Tag, Pair.CloudSave.Tag))
		{
			Pair.CloudSave = FGameCenterSavegame();
		}
	}
	FGameCenterSavegamePair& Pair = Savegames[I];
	if (bSaveInProgress)
	{
		// Written with the record's next save; a cloud request is remembered for when this one ends.
		Pair.bPendingCloudSave = Pair.bPendingCloudSave || Type != ESaveType::LocalOnly;
		return;
	}
	bSaveInProgress = true;
	Pair.bPendingCloudSave = false;
	QueueWork(new FWriteSaveWork(Pair.Savegame, Type, CallbackSink, UserKey()));
}

void UAppleGameCenterSubsystem::UploadSavegame(const FGameCenterSavegame& Savegame)
{
	FGameCenterSavegame Travelling = Savegame;
	// The in-doubt list is consulted on the local side of a comparison, in IsConflicted and
	// MergeCloudSaves, so the uploaded copy travels without it. The caller's record keeps its
	// list.
	Travelling.InDoubtSaveHashes.clear();
	TArray<uint8> Image;
	if (!SerializeSave(Travelling, Image))
	{
		FailUnbuiltUpload(Savegame);
		return;
	}
	CloudHelper::SharedCloudHelper().SaveData(Savegame.UUID, Savegame.Tag, Image);
}

void UAppleGameCenterSubsystem::FailUnbuiltUpload(const FGameCenterSavegame& Savegame)
{
	// Nothing can go to iCloud: end the save as a failed upload would.
	HandleNow(5, FailedSave("Unable to build the savegame container", ESaveFailureReason::Unknown, ESaveType::Cloud,
	                        Savegame));
}

void UAppleGameCenterSubsystem::SimulateCloudSave(const FGameCenterSavegame& Savegame)
{
	TArray<uint8> Image;
	// Offline the answer is made from the image: one that cannot be built is a failure, not a blank success.
	if (!SerializeSave(Savegame, Image))
	{
		FailUnbuiltUpload(Savegame);
		return;
	}
	// The same image serves as the saved record and as its cloud copy, so HandleSaved sees a
	// matching pair and confirms the hash as it would after a real upload.
	const FString Text = MakeSaveReturn(true, "Fake save", ESaveFailureReason::None, ESaveType::Cloud, Image.data(),
	                                    Image.size(), "", Image.data(), Image.size(), "");
	HandleGKCallback(*this, 5, Text);
}

// Writes a tombstone, with Deleted set and a fresh hash, and asks iCloud to drop the record. If
// the cloud request fails, a later MergeCloudSaves still finds the tombstone and can ask again.
void UAppleGameCenterSubsystem::DeleteSavegame(FGameCenterSavegame& Savegame)
{
	if (bRetailDemo)
	{
		return;
	}
	const int32 I = FindSaveIndex(Savegame.UUID);
	if (I < 0)
	{
		return;
	}
	FGameCenterSavegame& Stamped = Savegames[I].Savegame;
	Stamped = Savegame;
	StampSavegame(Stamped, GameCenterUser, DeviceModel(), true);
	QueueWork(new FWriteSaveWork(Stamped, ESaveType::LocalOnly, CallbackSink, UserKey()));
	DeleteInCloud(Savegame.UUID, Savegame.Tag);
	// Stamped refers into this element, so the erase has to come last.
	Savegames.erase(Savegames.begin() + I);
}

TArray<FGameCenterSavegamePair> UAppleGameCenterSubsystem::GetSavegames()
{
	const FString Player = GameCenterUser.UserID;
	// This sorts the member list itself, not just the returned copy, so indices taken before the
	// call may point at other pairs.
	std::sort(Savegames.begin(), Savegames.end(),
	          [&Player](const FGameCenterSavegamePair& A, const FGameCenterSavegamePair& B)
	          { return CompareSavegamePairs(Player, A, B); });
	return Savegames;
}

void UAppleGameCenterSubsystem::ReloadSaves()
{
	if (bRetailDemo)
	{
		FLoadSavegamesReturn Empty;
		Empty.Success = true;
		Empty.Message = "Fake retail empty load return";
		HandleNow(2, Empty);
		return;
	}
	// Emptying the list during a save would leave HandleSaved without its record, so EndSave runs
	// the reload later. Several requests during one save collapse into one reload.
	if (bSaveInProgress)
	{
		bReloadPending = true;
		return;
	}
	TArray<FGameCenterSavegamePair>().swap(Savegames);
	QueueWork(new FLoadSavesWork(CallbackSink, UserKey()));
}

void UAppleGameCenterSubsystem::HandleLocalSavegamesLoaded(const FLoadSavegamesReturn& Result)
{
	// A failed load keeps the previous LocalSaves. Once an empty list has set
	// bFirstGameplaySession, later loads do not clear it here.
	if (Result.Success)
	{
		LocalSaves = Result.Savegames;
		bFirstGameplaySession = bFirstGameplaySession || LocalSaves.empty();
	}
	if (bOnlineEnabled)
	{
		GetMainQueue().Async([] { CloudHelper::SharedCloudHelper().LoadSaves(); });
		return;
	}
	// With online play off the merge still has to run, so an empty successful answer stands in for
	// iCloud's. MergeCloudSaves tests bOnlineEnabled as well as Success, so it does not take this
	// for records having vanished from iCloud.
	FLoadSavegamesReturn None;
	None.Success = true;
	HandleNow(3, None);
}

void UAppleGameCenterSubsystem::HandleCloudSavegamesLoaded(const FLoadSavegamesReturn& Result)
{
	MergeCloudSaves(Result);
}

// Pairs LocalSaves with the cloud records by UUID, fills Savegames for display, then queues the
// write of the surviving local records and the deletion of finished tombstones. Pairs are
// appended, so ReloadSaves must have emptied the list before.
void UAppleGameCenterSubsystem::MergeCloudSaves(const FLoadSavegamesReturn& Result)
{
	TArray<FGameCenterSavegame> Cloud = Result.Savegames;
	TArray<FGameCenterSavegame> ToDelete;
	const FGameCenterSavegamePair Empty;
	auto Listed = [this](const FGameCenterSavegame& Local, const FGameCenterSavegame& CloudSave)
	{
		FGameCenterSavegamePair Pair;
		Pair.Savegame = Local;
		Pair.CloudSave = CloudSave;
		Savegames.push_back(std::move(Pair));
	};
	if (Result.Success && bOnlineEnabled)
	{
		// At moves on only when the record stays, because an erase shifts the next one into the
		// same position.
		for (size_t At = 0; At < LocalSaves.size();)
		{
			FGameCenterSavegame& L = LocalSaves[At];
			if (L.IsUnclaimed)
			{
				if (L.Deleted)
				{
					ToDelete.push_back(L);
					LocalSaves.erase(LocalSaves.begin() + At);
					continue;
				}
				Listed(L, Empty.CloudSave);
				++At;
				continue;
			}
			const auto C = std::find_if(Cloud.begin(), Cloud.end(), [&L](const FGameCenterSavegame& Candidate)
			                            { return Candidate.UUID.Equals(L.UUID, ESearchCase::CaseSensitive); });
			if (C == Cloud.end())
			{
				// iCloud holds a record with its tag that did not read: neither a save nor a deletion, so the
				// pairing stays as it is, the tombstone included, until a load reads it.
				const bool bUnread = !L.Tag.IsEmpty() &&
				                     std::any_of(Result.UnreadableTags.begin(), Result.UnreadableTags.end(),
				                                 [&L](const FString& Tag)
				                                 { return Tag.Equals(L.Tag, ESearchCase::CaseSensitive); });
				if (bUnread)
				{
					if (!L.Deleted)
					{
						Listed(L, Empty.CloudSave);
					}
					++At;
					continue;
				}
				if (L.Deleted)
				{
					ToDelete.push_back(L);
					LocalSaves.erase(LocalSaves.begin() + At);
					continue;
				}
				FGameCenterSavegame Gone;
				if (!L.Tag.IsEmpty())
				{
					// It was in iCloud and is no longer.
					Gone = L;
					Gone.Deleted = true;
				}
				Listed(L, Gone);
				++At;
				continue;
			}
			// J is copied first because the erase invalidates C. Whatever is left in Cloud after
			// the loop was matched by no local record and is added below as new.
			const FGameCenterSavegame J = *C;
			Cloud.erase(C);
			const bool bSameVersions = L.Version == J.Version && L.GameSaveVersion == J.GameSaveVersion;
			const bool bSameRun = L.GameUUID.Equals(J.GameUUID, ESearchCase::IgnoreCase);
			bool bConflict = false;
			// An invalid local Hash means no change awaits confirmation, so the cloud copy may
			// replace the record; equal hashes mean both are the same write. The local Deleted
			// flag is carried over, or the copy would undo a pending deletion.
			if ((!L.Hash.IsValid() && bSameVersions && bSameRun) || L.Hash == J.Hash)
			{
				const bool bDeleted = L.Deleted;
				L = J;
				L.Deleted = bDeleted;
				AcknowledgeHash(L, J.Hash);
				L.IsUnclaimed = false;
			}
			else if (!bSameVersions)
			{
				bConflict = true;
			}
			else if (L.Tag.Equals(J.Tag, ESearchCase::CaseSensitive))
			{
				bConflict = false;
			}
			else if (L.InDoubtSaveHashes.empty())
			{
				bConflict = true;
			}
			else
			{
				// A local record with Hash C and in-doubt [A, B] does not conflict with cloud Hash
				// B, its own earlier write, but it does with an unknown Hash X.
				const auto& Doubt = L.InDoubtSaveHashes;
				bConflict = std::find(Doubt.begin(), Doubt.end(), J.Hash) == Doubt.end();
			}
			if (bConflict || !L.Deleted)
			{
				Listed(L, J);
				++At;
				continue;
			}
			// A tombstone whose record iCloud still holds: ask again; the file stays until iCloud lacks it.
			DeleteInCloud(L.UUID, L.Tag);
			LocalSaves.erase(LocalSaves.begin() + At);
		}
		for (const FGameCenterSavegame& C : Cloud)
		{
			Listed(C, C);
			LocalSaves.push_back(C);
		}
	}
	else
	{
		for (size_t At = 0; At < LocalSaves.size();)
		{
			const FGameCenterSavegame& L = LocalSaves[At];
			// Without a usable cloud answer, an owned tombstone is kept while online play is
			// enabled, since iCloud may still hold its record.
			if (!L.Deleted)
			{
				Listed(L, Empty.CloudSave);
			}
			else if (L.IsUnclaimed || !bOnlineEnabled)
			{
				ToDelete.push_back(L);
				LocalSaves.erase(LocalSaves.begin() + At);
				continue;
			}
			++At;
		}
	}
	QueueWork(new FSaveLocalSavesWork(CallbackSink, UserKey(), LocalSaves, ToDelete));
}

void UAppleGameCenterSubsystem::HandleLocalSavesWritten(const FSaveLocalSavesReturn& Result)
{
	// The merged list is right whatever the disk took, and the content waits for it; the files left out of step are
	// said once here (the next reload merges them again).
	if (!Result.Success)
	{
		FAppleSDKUtils::Log(2, "HandleGKCallback: local saves not all written after the merge: " + Result.Message);
	}
	if (OnSavegamesLoaded.IsBound())
	{
		OnSavegamesLoaded.Broadcast(Savegames);
	}
}

void UAppleGameCenterSubsystem::HandleSaved(const FSaveReturn& Result)
{
	FSaveReturn R = Result;
	FGameCenterSavegamePair& RP = R.SavegamePair;
	switch (R.SaveType)
	{
	case ESaveType::LocalOnly:
	{
		// The write that follows a successful upload is LocalOnly too, so this is where such a
		// save ends. A change made meanwhile shows by its valid Hash and bPendingCloudSave and
		// goes out as a new save.
		if (EndSave() || SaveMode == ESaveMode::LocalOnly)
		{
			return;
		}
		const int32 I = FindSaveIndex(RP.Savegame.UUID);
		if (I >= 0)
		{
			const FGameCenterSavegamePair& Pair = Savegames[I];
			if (Pair.Savegame.Hash.IsValid() && !Pair.Savegame.Deleted && Pair.bPendingCloudSave)
			{
				FGameCenterSavegame Again = Pair.Savegame;
				SaveSavegame(Again, true);
			}
		}
		return;
	}
	case ESaveType::LocalThenCloud:
	{
		const bool bDiskFull = R.FailureReason == ESaveFailureReason::LocalDeviceFull;
		// Offline nothing else holds the save when the local write failed: it ends like every failed save, keeps
		// its hash, and no cloud answer is made up for it.
		if (!R.Success && (!bDiskFull || !bOnlineEnabled))
		{
			EndSave();
			RaiseSaved(false, R.FailureReason, RP);
			return;
		}
		// With online play on, a full disk does not stop the save: listeners are told now, the
		// upload goes ahead, and they hear again with its answer.
		if (bDiskFull)
		{
			FAppleSDKUtils::Log(0, "HandleGKCallback: failed to save local file due to full disk");
			RaiseSaved(R.Success, ESaveFailureReason::LocalDeviceFull, RP);
		}
		if (bOnlineEnabled)
		{
			UploadSavegame(RP.Savegame);
		}
		else
		{
			SimulateCloudSave(RP.Savegame);
		}
		return;
	}
	case ESaveType::Cloud:
	{
		const int32 I = FindSaveIndex(RP.Savegame.UUID);
		if (I < 0)
		{
			EndSave();
			RaiseSaved(false, ESaveFailureReason::Unknown, RP);
			return;
		}
		if (R.Success)
		{
			FGameCenterSavegame& Listed = Savegames[I].Savegame;
			Listed.Tag = RP.Savegame.Tag;
			Savegames[I].CloudSave = RP.CloudSave;
			// Confirms the uploaded hash, not the listed one. If the record went from A to B
			// during the upload, A leaves the in-doubt list and B stays valid, so the change still
			// counts as unsent. The save stays in progress until the write below is answered.
			AcknowledgeHash(Listed, RP.Savegame.Hash);
			QueueWork(new FWriteSaveWork(Listed, ESaveType::LocalOnly, CallbackSink, UserKey()));
		}
		else
		{
			const bool bConflict = IsConflicted(RP);
			if (EndSave())
			{
				return;
			}
			const FGameCenterSavegame& Listed = Savegames[I].Savegame;
			if (Listed.Hash != RP.Savegame.Hash && Listed.Hash.IsValid() && !Listed.Deleted && !bConflict)
			{
				// The record changed while it was being uploaded.
				FGameCenterSavegame Again = Listed;
				SaveSavegame(Again, true);
			}
		}
		// A save started above may have changed the list; find the record again.
		const int32 Now = FindSaveIndex(RP.Savegame.UUID);
		if (Now >= 0)
		{
			if (!RP.CloudSave.UUID.IsEmpty())
			{
				Savegames[Now].CloudSave = RP.CloudSave;
				if (IsConflicted(RP))
				{
					R.FailureReason = ESaveFailureReason::Conflict;
				}
			}
			const FGameCenterSavegame& CloudSave = Savegames[Now].CloudSave;
			if (CloudSave.Version > 1 || CloudSave.GameSaveVersion > GameSaveVersion)
			{
				R.FailureReason = ESaveFailureReason::FutureVersion;
			}
		}
		RaiseSaved(R.Success, R.FailureReason, RP);
		return;
	}
	case ESaveType::TakeOwnership:
	{
		int32 I = FindSaveIndex(RP.Savegame.UUID);
		if (!R.Success || I < 0)
		{
			EndSave();
			return;
		}
		int32 Z = -1;
		for (int32 At = 0; At < static_cast<int32>(Savegames.size()); ++At)
		{
			const FGameCenterSavegame& Candidate = Savegames[At].Savegame;
			if (Candidate.UUID.Equals(RP.Savegame.UUID, ESearchCase::CaseSensitive) && !Candidate.IsUnclaimed)
			{
				Z = At;
			}
		}
		// FindSaveIndex prefers an unclaimed pair while Z is the last owned one. When both exist,
		// the owned pair takes the written record and the unclaimed one is erased, which can shift
		// positions, hence the second lookup.
		if (Z >= 0 && Z != I)
		{
			Savegames[Z].Savegame = RP.Savegame;
			Savegames.erase(Savegames.begin() + I);
			I = FindSaveIndex(RP.Savegame.UUID);
		}
		Savegames[I].Savegame.IsUnclaimed = false;
		RP.Savegame.IsUnclaimed = false;
		if (bOnlineEnabled)
		{
			UploadSavegame(RP.Savegame);
		}
		else
		{
			SimulateCloudSave(RP.Savegame);
		}
		return;
	}
	}
}
