#pragma once

// A CloudKit container that keeps its records in memory and answers on its own queue, as the service does. Tests and
// tools script it: whether iCloud is there at all (no provider), the account status, the user, per-record and
// operation errors, batch sizes, a public quota and who may delete what; answers can be delayed or withheld and let
// go later, so that they arrive after a helper's watchdog.
//
// What the server decides is modelled on CloudKit's rules:
// - every save gives the record a new change tag and modification date, and a new record its creator;
// - the only-if-unchanged policy refuses a record whose change tag is not the server's (14, with the server's copy),
//   and one that carries a tag of a record the server no longer has (11); the all-keys policy overwrites;
// - an operation whose records fail one by one ends in a partial failure (2) holding each record's error; the others
//   are applied;
// - a fetch of ids that do not exist answers them as per-item unknown item (11) inside a partial failure;
// - a cancelled operation completes at once with "operation cancelled" (20), unless it had finished.

#include "CloudKitContainer.h"
#include "Core/DispatchQueue.h"
#include "FakeAnswerScript.h"

#include <mutex>

enum class EFakeCloudCall : uint8
{
	AccountStatus,
	FetchUserRecordId,
	Query,
	Modify,
	Fetch,
	PerformQuery,
};

class FFakeCloudContainer;

class FFakeCloudDatabase : public ICloudDatabase
{
public:
	// Script.
	// Stores the record as the server would after a save by CreatorUserRecordName (empty: the current user), keeping
	// a given modification date (unset: now) and change tag (empty: a new one).
	FCloudRecordRef AddRecord(FCloudRecord Record);
	void RemoveRecord(const FString& RecordName);
	// Leaves the record without a change tag, as a record the server never tagged.
	void StripChangeTag(const FString& RecordName);
	// Records per query batch (100 unless set).
	void SetBatchSize(int32 Size);
	// The query gives this record with an error instead of the record.
	void SetQueryRecordError(const FString& RecordName, int64 Code);
	// A query operation ends with this error after delivering Matches records; the plain query call fails at once.
	void FailQueriesAfter(int32 Matches, int64 Code);
	// Saving or deleting this record fails on its own with the code.
	void SetItemError(const FString& RecordName, int64 Code);
	void ClearItemErrors();
	// Modify or fetch operations fail as a whole with the code (0: they do not).
	void SetModifyError(int64 Code);
	void SetFetchError(int64 Code);
	// At most this many records; a save of one more fails with quota exceeded (25). Negative: no limit.
	void SetQuota(int32 MaxRecords);
	// Only the creator of a record may delete it; others get a permission failure (10).
	void SetDeleteByCreatorOnly(bool bCreatorOnly);

	// What the server holds and what it was asked.
	std::optional<FCloudRecord> GetRecord(const FString& RecordName) const;
	TArray<FCloudRecord> GetRecords() const;
	int32 NumRecords() const;
	int32 NumModifyOperations() const;
	int32 NumQueries() const;
	TArray<FCloudModifyOperation> GetModifyOperations() const;

	// ICloudDatabase
	FCloudOperationRef AddQueryOperation(FCloudQueryOperation Operation) override;
	FCloudOperationRef AddModifyOperation(FCloudModifyOperation Operation) override;
	FCloudOperationRef AddFetchOperation(FCloudFetchOperation Operation) override;
	void PerformQuery(const FCloudQuery& Query,
	                  std::function<void(const TArray<FCloudRecordRef>& Records, const FCloudErrorRef& Error)>
	                      Completion) override;

private:
	friend class FFakeCloudContainer;
	explicit FFakeCloudDatabase(FFakeCloudContainer& InOwner)
	    : Owner(InOwner)
	{
	}

	struct FOperation;
	TArray<FCloudRecordRef> SortedMatches(const FCloudQuery& Query) const;
	FCloudRecordRef StoreLocked(FCloudRecord Record, const FString& Creator);
	// The error of an id a delete or fetch names: the scripted one, or unknown item when the server has no such record.
	FCloudErrorRef IdErrorLocked(const FString& Id) const;

	FFakeCloudContainer& Owner;
	std::map<FString, FCloudRecordRef, FStringCaseSensitiveLess> Records;
	// Insertion order, the database's own order for unsorted queries.
	TArray<FString> Order;
	std::map<FString, int64, FStringCaseSensitiveLess> QueryRecordErrors;
	std::map<FString, int64, FStringCaseSensitiveLess> ItemErrors;
	int32 BatchSize = 100;
	int32 FailAfterMatches = -1;
	int64 FailQueryCode = 0;
	int64 ModifyError = 0;
	int64 FetchError = 0;
	int32 Quota = -1;
	bool bDeleteByCreatorOnly = false;
	int32 NumQueriesRun = 0;
	TArray<FCloudModifyOperation> ModifyOperations;
};

class FFakeCloudContainer : public ICloudContainer, public std::enable_shared_from_this<FFakeCloudContainer>
{
public:
	explicit FFakeCloudContainer(FString InIdentifier = "iCloud.com.example.trail",
	                             EDispatchQueueMode Mode = EDispatchQueueMode::Pumped);

	// The container's queue: pump it (pumped mode) to let answers arrive.
	FDispatchQueue& Queue() { return ContainerQueue; }
	FFakeCloudDatabase& Private() { return PrivateDb; }
	FFakeCloudDatabase& Public() { return PublicDb; }

	// Script.
	void SetAccountStatus(int64 Status, int64 ErrorCode = 0);
	// The user's record name, or none with the error code of the failed fetch.
	void SetUser(std::optional<FString> RecordName, int64 ErrorCode = 0);
	// Every answer of the kind comes this long after the request.
	void SetDelay(EFakeCloudCall Call, FTimespan Delay) { Answers.SetDelay(Call, Delay); }
	// Answers of the kind are kept back until ReleaseWithheld (a cancelled operation still completes at once).
	void Withhold(EFakeCloudCall Call, bool bWithhold = true) { Answers.Withhold(Call, bWithhold); }
	// Sends every answer kept back, now.
	void ReleaseWithheld() { Answers.ReleaseWithheld(); }
	// Posts the account-changed notification to its observers.
	void PostAccountChanged();
	int32 NumAccountObservers() const;

	// ICloudContainer
	FString GetContainerIdentifier() const override { return Identifier; }
	void AccountStatus(std::function<void(int64 Status, const FCloudErrorRef& Error)> Completion) override;
	void FetchUserRecordId(
	    std::function<void(const std::optional<FString>& RecordName, const FCloudErrorRef& Error)> Completion) override;
	ICloudDatabase& PrivateDatabase() override { return PrivateDb; }
	ICloudDatabase& PublicDatabase() override { return PublicDb; }
	std::shared_ptr<void> ObserveAccountChanged(std::function<void()> Observer) override;

private:
	friend class FFakeCloudDatabase;
	void Answer(EFakeCloudCall Call, std::function<void()> Work) { Answers.Post(Call, std::move(Work)); }
	FString NextChangeTag();
	FDateTime NextModificationDate();
	FString CurrentUserLocked() const;

	const FString Identifier;
	FDispatchQueue ContainerQueue;
	TFakeAnswerScript<EFakeCloudCall> Answers{ContainerQueue};
	mutable std::mutex Mutex;
	FFakeCloudDatabase PrivateDb{*this};
	FFakeCloudDatabase PublicDb{*this};
	int64 Status = CloudAccountStatus::Available;
	int64 StatusError = 0;
	std::optional<FString> UserRecordName = FString("_a1b2c3d4e5f60718293a4b5c6d7e8f90");
	int64 UserError = 0;
	uint64 NextTag = 0;
	FDateTime LastModification;
	struct FObserver;
	TArray<std::weak_ptr<FObserver>> Observers;
};
