#pragma once

// The narrow face of CloudKit that the iCloud helper uses: one container with its account, its user and a private and
// a public database. Every completion and per-record handler runs on the container's own queue, never on the caller's
// thread. Record names compare case-sensitively, as CloudKit's do.

#include "CoreMinimal.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

// CloudKit's error codes that the helper tells apart.
namespace CloudErrorCode
{
inline constexpr int64 InternalError = 1;
inline constexpr int64 PartialFailure = 2;
inline constexpr int64 NetworkUnavailable = 3;
inline constexpr int64 NetworkFailure = 4;
inline constexpr int64 NotAuthenticated = 9;
inline constexpr int64 PermissionFailure = 10;
inline constexpr int64 UnknownItem = 11;
inline constexpr int64 ServerRecordChanged = 14;
inline constexpr int64 OperationCancelled = 20;
inline constexpr int64 QuotaExceeded = 25;
} // namespace CloudErrorCode

// Account status of the device's iCloud account.
namespace CloudAccountStatus
{
inline constexpr int64 CouldNotDetermine = 0;
inline constexpr int64 Available = 1;
inline constexpr int64 Restricted = 2;
inline constexpr int64 NoAccount = 3;
} // namespace CloudAccountStatus

struct FCloudRecord
{
	FString RecordType;
	FString RecordName;
	// The single field "data"; absent on a record that never had it.
	std::optional<TArray<uint8>> Data;
	// Given by the server at every save; empty on a record that was never saved.
	FString ChangeTag;
	FDateTime ModificationDate;
	// The record name of the user record of whoever created it.
	FString CreatorUserRecordName;
};

using FCloudRecordRef = std::shared_ptr<const FCloudRecord>;

struct FCloudError;
using FCloudErrorRef = std::shared_ptr<const FCloudError>;

struct FCloudError
{
	int64 Code = 0;
	FString LocalizedDescription;
	// A partial failure (code 2): the error of each record that failed, by record name.
	std::map<FString, FCloudErrorRef, FStringCaseSensitiveLess> PartialErrorsByItemId;
	// A server-record-changed error (code 14): the server's copy.
	FCloudRecordRef ServerRecord;

	// The user information as CloudKit describes it in logs.
	FString UserInfoDescription() const;
};

FCloudErrorRef MakeCloudError(int64 Code, const FString& Description = FString());

// Quality of service of an operation.
enum class ECloudQualityOfService : int32
{
	UserInteractive = 33,
	UserInitiated = 25,
	Utility = 17,
	Background = 9,
	Default = -1,
};

enum class ECloudSavePolicy : int32
{
	IfServerRecordUnchanged = 0,
	ChangedKeys = 1,
	AllKeys = 2,
};

// Where an unfinished query goes on; opaque to the caller.
struct FCloudQueryCursor
{
	int64 Offset = 0;
	uint64 QueryId = 0;
};

struct FCloudQuery
{
	FString RecordType;
	// Only "TRUEPREDICATE" (every record) is asked for.
	FString Predicate = "TRUEPREDICATE";
	// Sort key ("modificationDate") and direction; empty: the database's own order.
	FString SortKey;
	bool bAscending = true;
};

// A running operation; Cancel makes it complete at once (through its completion, with an error) unless it finished.
class ICloudOperation
{
public:
	virtual ~ICloudOperation() = default;
	virtual void Cancel() = 0;
	virtual bool IsFinished() const = 0;
};

using FCloudOperationRef = std::shared_ptr<ICloudOperation>;

struct FCloudQueryOperation
{
	// Either the query to start, or the cursor of one to continue.
	FCloudQuery Query;
	std::optional<FCloudQueryCursor> Cursor;
	// At most this many records per batch; 0: the database's own batch size.
	int32 ResultsLimit = 0;
	ECloudQualityOfService QualityOfService = ECloudQualityOfService::Default;
	// The newer per-record handler: every matched record name with its record or its error.
	std::function<void(const FString& RecordName, const FCloudRecordRef& Record, const FCloudErrorRef& Error)>
	    RecordMatched;
	// The older one: only the records that came without an error. Used when RecordMatched is unset.
	std::function<void(const FCloudRecordRef& Record)> RecordFetched;
	// The end of the batch: a cursor when more records wait, the operation's error if any.
	std::function<void(const std::optional<FCloudQueryCursor>& Cursor, const FCloudErrorRef& Error)> Completion;
};

struct FCloudModifyOperation
{
	TArray<FCloudRecord> RecordsToSave;
	TArray<FString> RecordIdsToDelete;
	ECloudSavePolicy SavePolicy = ECloudSavePolicy::IfServerRecordUnchanged;
	ECloudQualityOfService QualityOfService = ECloudQualityOfService::Default;
	// The records as saved (with their new change tags), the ids deleted, and the error: a partial failure carries
	// the error of each record that failed.
	std::function<void(const TArray<FCloudRecordRef>& Saved, const TArray<FString>& Deleted, const FCloudErrorRef& Error)>
	    Completion;
};

struct FCloudFetchOperation
{
	TArray<FString> RecordIds;
	ECloudQualityOfService QualityOfService = ECloudQualityOfService::Default;
	// The records found by name; ids not found are absent, each with a per-item error in a partial failure.
	std::function<void(const std::map<FString, FCloudRecordRef, FStringCaseSensitiveLess>& Records,
	                   const FCloudErrorRef& Error)>
	    Completion;
};

class ICloudDatabase
{
public:
	virtual ~ICloudDatabase() = default;
	virtual FCloudOperationRef AddQueryOperation(FCloudQueryOperation Operation) = 0;
	virtual FCloudOperationRef AddModifyOperation(FCloudModifyOperation Operation) = 0;
	virtual FCloudOperationRef AddFetchOperation(FCloudFetchOperation Operation) = 0;
	// The plain query call: one batch of the database's own size, then the completion.
	virtual void PerformQuery(const FCloudQuery& Query,
	                          std::function<void(const TArray<FCloudRecordRef>& Records, const FCloudErrorRef& Error)>
	                              Completion) = 0;
};

class ICloudContainer
{
public:
	virtual ~ICloudContainer() = default;
	virtual FString GetContainerIdentifier() const = 0;
	virtual void AccountStatus(std::function<void(int64 Status, const FCloudErrorRef& Error)> Completion) = 0;
	// The current user's record name, or none with an error.
	virtual void FetchUserRecordId(
	    std::function<void(const std::optional<FString>& RecordName, const FCloudErrorRef& Error)> Completion) = 0;
	virtual ICloudDatabase& PrivateDatabase() = 0;
	virtual ICloudDatabase& PublicDatabase() = 0;
	// The account-changed notification; the observer runs on the container's queue until the returned token dies.
	virtual std::shared_ptr<void> ObserveAccountChanged(std::function<void()> Observer) = 0;
};

// What CKContainer's default container is in this process: none until a provider is set (there is no iCloud off
// the device), the fake in tests and tools.
struct FCloudContainerProvider
{
	using FProvider = std::function<std::shared_ptr<ICloudContainer>()>;
	static void Set(FProvider Provider);
	static std::shared_ptr<ICloudContainer> DefaultContainer();
};
