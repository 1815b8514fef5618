/*
 * Answers cloud database and container calls from memory, with records and errors scripted
 * beforehand. Each request goes to the container's Answer, and its work reads the records and the
 * script only when it runs, so a setter called in between still counts. Databases share their
 * Owner's Mutex; it is released before completions run, so these can call back in. Records and
 * Order must change together, because walks over Order expect each name to have a record. Stored
 * records are replaced, not edited, so references handed out earlier keep their contents.
 */
#include "FakeCloudKitContainer.h"

#include <algorithm>

// One pending request, ended either by its answer or by Cancel, whichever claims it first. The
// caller and the posted work share ownership of it, but Queue is a plain pointer into the
// container, so Cancel must not be called once the container is gone.
struct FFakeCloudDatabase::FOperation : ICloudOperation
{
	FDispatchQueue* Queue = nullptr;
	// Completes the operation with the given error; called once, on the queue.
	std::function<void(const FCloudErrorRef&)> CompleteWithError;
	// Guards bFinished; mutable so that the const IsFinished can lock it.
	mutable std::mutex Mutex;
	bool bFinished = false;

	// True for the one caller that may complete the operation.
	bool Claim()
	{
		// Test and set happen under one lock, so when the answer and Cancel race, exactly one gets
		// true. The loser must do nothing more, or the completion would run twice.
		std::lock_guard Lock(Mutex);
		if (bFinished)
		{
			return false;
		}
		bFinished = true;
		return true;
	}

	void Cancel() override
	{
		if (Claim())
		{
			// The task takes its own copy of the completion function and so does not need the
			// operation to stay alive. Cancelling twice, or after the answer has claimed the
			// operation, does nothing.
			Queue->Async([Complete = CompleteWithError]
			             { Complete(MakeCloudError(CloudErrorCode::OperationCancelled, "Operation was cancelled")); });
		}
	}

	bool IsFinished() const override
	{
		// This turns true at the claim, before the completion has run, so true does not yet mean
		// that the caller has its answer.
		std::lock_guard Lock(Mutex);
		return bFinished;
	}
};

// Owned by the handle that ObserveAccountChanged returns; the container's own list refers to it
// weakly.
struct FFakeCloudContainer::FObserver
{
	std::function<void()> Notify;
};

// ---- Database script ----------------------------------------------------------------------------------------------

FCloudRecordRef FFakeCloudDatabase::StoreLocked(FCloudRecord Record, const FString& Creator)
{
	// Inserts or overwrites a record; the caller holds Owner.Mutex. Creator counts only for a new
	// name. An overwrite keeps the first creator and the place in Order, so ownership and unsorted
	// query order do not shift.
	const auto Existing = Records.find(Record.RecordName);
	if (Existing == Records.end())
	{
		Order.push_back(Record.RecordName);
		Record.CreatorUserRecordName = Creator;
	}
	else
	{
		Record.CreatorUserRecordName = Existing->second->CreatorUserRecordName;
	}
	// Whatever tag and date came in are replaced by new ones. The IfServerRecordUnchanged check in
	// AddModifyOperation relies on this to notice copies that were read before the save.
	Record.ChangeTag = Owner.NextChangeTag();
	Record.ModificationDate = Owner.NextModificationDate();
	auto Stored = std::make_shared<const FCloudRecord>(std::move(Record));
	// The name is taken from Stored because Record has been moved from.
	Records[Stored->RecordName] = Stored;
	return Stored;
}

FCloudRecordRef FFakeCloudDatabase::AddRecord(FCloudRecord Record)
{
	// Seeds the store directly: quota, save policy and scripted errors are not consulted. A record
	// without a creator is given to the current user.
	std::lock_guard Lock(Owner.Mutex);
	const FString Creator = Record.CreatorUserRecordName.IsEmpty() ? Owner.CurrentUserLocked()
	                                                               : Record.CreatorUserRecordName;
	// StoreLocked overwrites both fields, so the caller's tag and date are set aside before the
	// move and put back afterwards. An empty tag or a default date leaves the generated value in
	// place.
	const FString Tag = Record.ChangeTag;
	const FDateTime Date = Record.ModificationDate;
	FCloudRecordRef Stored = StoreLocked(std::move(Record), Creator);
	if (!Tag.IsEmpty() || Date != FDateTime())
	{
		FCloudRecord Copy = *Stored;
		Copy.ChangeTag = Tag.IsEmpty() ? Copy.ChangeTag : Tag;
		// A date given here does not advance the container's LastModification, so a record saved
		// later can still get an earlier date.
		Copy.ModificationDate = Date == FDateTime() ? Copy.ModificationDate : Date;
		Stored = std::make_shared<const FCloudRecord>(std::move(Copy));
		Records[Stored->RecordName] = Stored;
	}
	return Stored;
}

void FFakeCloudDatabase::RemoveRecord(const FString& RecordName)
{
	// The name leaves both Records and Order, since GetRecords and SortedMatches look up each
	// ordered name with at, which throws if it is missing. The creator rule does not apply here,
	// and an unknown name is ignored.
	std::lock_guard Lock(Owner.Mutex);
	Records.erase(RecordName);
	Order.erase(std::remove_if(Order.begin(), Order.end(),
	                           [&](const FString& Name) { return Name.Equals(RecordName); }),
	            Order.end());
}

void FFakeCloudDatabase::StripChangeTag(const FString& RecordName)
{
	// With the stored tag empty, a save under IfServerRecordUnchanged passes the tag check only if
	// its own tag is empty too; one that carries m3 gets ServerRecordChanged. An unknown name is
	// ignored.
	std::lock_guard Lock(Owner.Mutex);
	const auto Found = Records.find(RecordName);
	if (Found != Records.end())
	{
		FCloudRecord Copy = *Found->second;
		Copy.ChangeTag.Empty();
		Found->second = std::make_shared<const FCloudRecord>(std::move(Copy));
	}
}

void FFakeCloudDatabase::SetBatchSize(int32 Size)
{
	std::lock_guard Lock(Owner.Mutex);
	// At least 1, so that paging moves on: with 0, a query with matches would deliver nothing and
	// return a cursor to the place where it began.
	BatchSize = std::max(1, Size);
}

void FFakeCloudDatabase::SetQueryRecordError(const FString& RecordName, int64 Code)
{
	std::lock_guard Lock(Owner.Mutex);
	// Affects one match in AddQueryOperation and leaves the rest of the batch intact; a code of 0
	// lifts it. PerformQuery does not look at these errors.
	QueryRecordErrors[RecordName] = Code;
}

void FFakeCloudDatabase::FailQueriesAfter(int32 Matches, int64 Code)
{
	std::lock_guard Lock(Owner.Mutex);
	// The count applies to each batch by itself, not to a whole paged query, and a negative value
	// turns the failure off. It stays set after it has fired. PerformQuery fails for any value
	// from 0 up.
	FailAfterMatches = Matches;
	FailQueryCode = Code;
}

void FFakeCloudDatabase::SetItemError(const FString& RecordName, int64 Code)
{
	std::lock_guard Lock(Owner.Mutex);
	// Hits saves, deletes and fetches of this name before any other check on the item. The entry
	// itself counts, whatever its code, and stays until ClearItemErrors.
	ItemErrors[RecordName] = Code;
}

void FFakeCloudDatabase::ClearItemErrors()
{
	std::lock_guard Lock(Owner.Mutex);
	ItemErrors.clear();
}

void FFakeCloudDatabase::SetModifyError(int64 Code)
{
	std::lock_guard Lock(Owner.Mutex);
	// Any code but 0 fails modify operations as a whole: nothing is saved or deleted, and no
	// errors per item are built.
	ModifyError = Code;
}

void FFakeCloudDatabase::SetFetchError(int64 Code)
{
	std::lock_guard Lock(Owner.Mutex);
	// Any code but 0 fails the whole fetch, so even records that exist are not returned.
	FetchError = Code;
}

void FFakeCloudDatabase::SetQuota(int32 MaxRecords)
{
	std::lock_guard Lock(Owner.Mutex);
	// A negative value means no limit. Only new names in AddModifyOperation are held back: with a
	// quota of 2 and 2 records stored, overwriting one succeeds while a third is refused.
	Quota = MaxRecords;
}

void FFakeCloudDatabase::SetDeleteByCreatorOnly(bool bCreatorOnly)
{
	std::lock_guard Lock(Owner.Mutex);
	// Applies to deletes in AddModifyOperation, which compare the record's creator with the user
	// set at the time the work runs.
	bDeleteByCreatorOnly = bCreatorOnly;
}

std::optional<FCloudRecord> FFakeCloudDatabase::GetRecord(const FString& RecordName) const
{
	std::lock_guard Lock(Owner.Mutex);
	const auto Found = Records.find(RecordName);
	if (Found == Records.end())
	{
		return std::nullopt;
	}
	return *Found->second;
}

TArray<FCloudRecord> FFakeCloudDatabase::GetRecords() const
{
	// Records come in the order of their first save, not by name or date. One that was removed and
	// added again moves to the end.
	std::lock_guard Lock(Owner.Mutex);
	TArray<FCloudRecord> Result;
	for (const FString& Name : Order)
	{
		Result.push_back(*Records.at(Name));
	}
	return Result;
}

int32 FFakeCloudDatabase::NumRecords() const
{
	std::lock_guard Lock(Owner.Mutex);
	return static_cast<int32>(Records.size());
}

int32 FFakeCloudDatabase::NumModifyOperations() const
{
	std::lock_guard Lock(Owner.Mutex);
	// Operations are counted when they are added, so cancelled and failed ones are included.
	return static_cast<int32>(ModifyOperations.size());
}

int32 FFakeCloudDatabase::NumQueries() const
{
	std::lock_guard Lock(Owner.Mutex);
	// Each batch that ran counts, so a query followed through two cursors adds 3. An operation
	// cancelled in time adds nothing.
	return NumQueriesRun;
}

TArray<FCloudModifyOperation> FFakeCloudDatabase::GetModifyOperations() const
{
	std::lock_guard Lock(Owner.Mutex);
	return ModifyOperations;
}

// ---- Database operations ------------------------------------------------------------------------------------------

FCloudErrorRef FFakeCloudDatabase::IdErrorLocked(const FString& Id) const
{
	// Null means that the record exists, and callers use it without a further check. A scripted
	// error wins over a missing record. The caller holds Owner.Mutex.
	const auto Scripted = ItemErrors.find(Id);
	if (Scripted != ItemErrors.end())
	{
		return MakeCloudError(Scripted->second);
	}
	if (!Records.contains(Id))
	{
		return MakeCloudError(CloudErrorCode::UnknownItem, "Record not found");
	}
	return nullptr;
}

TArray<FCloudRecordRef> FFakeCloudDatabase::SortedMatches(const FCloudQuery& Query) const
{
	// The caller holds Owner.Mutex. TRUEPREDICATE is the one predicate understood; any other gives
	// an empty result, not an error.
	TArray<FCloudRecordRef> Matches;
	if (!Query.Predicate.Equals("TRUEPREDICATE"))
	{
		return Matches;
	}
	for (const FString& Name : Order)
	{
		const FCloudRecordRef& Record = Records.at(Name);
		if (Record->RecordType.Equals(Query.RecordType))
		{
			Matches.push_back(Record);
		}
	}
	// Any other sort key leaves insertion order. The stable sort keeps that order for equal dates,
	// which AddRecord can produce, so cursor offsets mean the same records as long as the store is
	// unchanged.
	if (Query.SortKey.Equals("modificationDate"))
	{
		std::stable_sort(Matches.begin(), Matches.end(),
		                 [&](const FCloudRecordRef& A, const FCloudRecordRef& B)
		                 {
			                 return Query.bAscending ? A->ModificationDate < B->ModificationDate
			                                         : B->ModificationDate < A->ModificationDate;
		                 });
	}
	return Matches;
}

FCloudOperationRef FFakeCloudDatabase::AddQueryOperation(FCloudQueryOperation Operation)
{
	auto Op = std::make_shared<FOperation>();
	Op->Queue = &Owner.ContainerQueue;
	// Completion is copied here, before Operation is moved into the work below. Cancelling ends
	// the query with the error and no cursor.
	Op->CompleteWithError = [Completion = Operation.Completion](const FCloudErrorRef& Error)
	{
		if (Completion)
		{
			Completion(std::nullopt, Error);
		}
	};
	Owner.Answer(EFakeCloudCall::Query,
	             [this, Op, Operation = std::move(Operation)]
	             {
		             // If Cancel came first, it has already taken charge of the completion, so the
		             // query must neither run nor be counted.
		             if (!Op->Claim())
		             {
			             return;
		             }
		             // The batch as the server has it now; the per-record handlers run outside the lock.
		             TArray<std::pair<FCloudRecordRef, int64>> Batch;
		             std::optional<FCloudQueryCursor> Next;
		             int32 FailAfter = -1;
		             int64 FailCode = 0;
		             {
			             std::lock_guard Lock(Owner.Mutex);
			             ++NumQueriesRun;
			             const FCloudQuery& Query = Operation.Query;
			             const TArray<FCloudRecordRef> Matches = SortedMatches(Query);
			             // With 5 matches and a limit of 2, the first run takes indexes 0 and 1
			             // and returns offset 2, the second takes 2 and 3 and returns 4, and the
			             // third takes index 4 and returns no cursor, as 4 + 2 is not below 5. The
			             // offset applies to a freshly built list, so records added or removed
			             // between batches can shift what follows.
			             const int64 Start = Operation.Cursor ? Operation.Cursor->Offset : 0;
			             const int32 Limit = Operation.ResultsLimit > 0 ? Operation.ResultsLimit : BatchSize;
			             for (int64 Index = Start; Index < static_cast<int64>(Matches.size()) && Index < Start + Limit;
			                  ++Index)
			             {
				             const auto Error = QueryRecordErrors.find(Matches[Index]->RecordName);
				             Batch.emplace_back(Matches[Index], Error == QueryRecordErrors.end() ? 0 : Error->second);
			             }
			             if (Start + Limit < static_cast<int64>(Matches.size()))
			             {
				             Next = FCloudQueryCursor{Start + Limit, 0};
			             }
			             FailAfter = FailAfterMatches;
			             FailCode = FailQueryCode;
		             }
		             // A failure after N matches fires once N records of this batch went out.
		             const bool bFails = FailAfter >= 0 && FailAfter <= static_cast<int32>(Batch.size());
		             // With 3 records in the batch, a FailAfter of 2 delivers two and then fails,
		             // 0 fails before the first, 3 fails after the last, and 5 lets this batch
		             // succeed.
		             int32 Delivered = 0;
		             for (const auto& [Record, Code] : Batch)
		             {
			             if (bFails && Delivered >= FailAfter)
			             {
				             break;
			             }
			             ++Delivered;
			             // RecordMatched gets either the record or its error. RecordFetched is
			             // used only when RecordMatched is unset, and it is not told about records
			             // with an error, although they count as delivered.
			             if (Operation.RecordMatched)
			             {
				             Operation.RecordMatched(Record->RecordName, Code ? nullptr : Record,
				                                     Code ? MakeCloudError(Code) : nullptr);
			             }
			             else if (Operation.RecordFetched && !Code)
			             {
				             Operation.RecordFetched(Record);
			             }
		             }
		             if (Operation.Completion)
		             {
			             if (bFails)
			             {
				             Operation.Completion(std::nullopt, MakeCloudError(FailCode));
			             }
			             else
			             {
				             Operation.Completion(Next, nullptr);
			             }
		             }
	             });
	return Op;
}

FCloudOperationRef FFakeCloudDatabase::AddModifyOperation(FCloudModifyOperation Operation)
{
	auto Op = std::make_shared<FOperation>();
	Op->Queue = &Owner.ContainerQueue;
	Op->CompleteWithError = [Completion = Operation.Completion](const FCloudErrorRef& Error)
	{
		if (Completion)
		{
			Completion({}, {}, Error);
		}
	};
	{
		std::lock_guard Lock(Owner.Mutex);
		// Logged before the answer, so GetModifyOperations also shows requests that fail or are
		// cancelled. The copy has to be made before Operation is moved below.
		ModifyOperations.push_back(Operation);
	}
	Owner.Answer(EFakeCloudCall::Modify,
	             [this, Op, Operation = std::move(Operation)]
	             {
		             if (!Op->Claim())
		             {
			             return;
		             }
		             TArray<FCloudRecordRef> Saved;
		             TArray<FString> Deleted;
		             FCloudErrorRef Error;
		             {
			             std::lock_guard Lock(Owner.Mutex);
			             if (ModifyError != 0)
			             {
				             Error = MakeCloudError(ModifyError);
			             }
			             else
			             {
				             // Failed items are collected here while the others go through; one
				             // refused record neither stops nor undoes the rest.
				             auto Partial = std::make_shared<FCloudError>();
				             const FString User = Owner.CurrentUserLocked();
				             for (const FCloudRecord& Record : Operation.RecordsToSave)
				             {
					             const auto Scripted = ItemErrors.find(Record.RecordName);
					             const auto Existing = Records.find(Record.RecordName);
					             if (Scripted != ItemErrors.end())
					             {
						             Partial->PartialErrorsByItemId[Record.RecordName] = MakeCloudError(Scripted->second);
						             continue;
					             }
					             // The tags must agree: if the store holds m2 and the save carries
					             // m1, the record has changed since it was read. A tag on a name
					             // that is not stored counts as an unknown item. A new record
					             // listed twice without a tag is saved once and then refused,
					             // because the first save gave it a tag. Under any other policy
					             // the save overwrites.
					             if (Operation.SavePolicy == ECloudSavePolicy::IfServerRecordUnchanged)
					             {
						             if (Existing != Records.end() && !Existing->second->ChangeTag.Equals(Record.ChangeTag))
						             {
							             // Copied into a new object so that ServerRecord can be
							             // filled in, which gives the caller the stored version to
							             // compare with.
							             auto Changed = std::make_shared<FCloudError>(
							                 *MakeCloudError(CloudErrorCode::ServerRecordChanged,
							                                 "Server record changed"));
							             Changed->ServerRecord = Existing->second;
							             Partial->PartialErrorsByItemId[Record.RecordName] = Changed;
							             continue;
						             }
						             if (Existing == Records.end() && !Record.ChangeTag.IsEmpty())
						             {
							             Partial->PartialErrorsByItemId[Record.RecordName] =
							                 MakeCloudError(CloudErrorCode::UnknownItem, "Record not found");
							             continue;
						             }
					             }
					             // Tested against the current count, so earlier saves in this
					             // operation use up room for later ones. Deletes run after the
					             // saves and cannot make room for them.
					             if (Existing == Records.end() && Quota >= 0 &&
					                 static_cast<int32>(Records.size()) >= Quota)
					             {
						             Partial->PartialErrorsByItemId[Record.RecordName] =
						                 MakeCloudError(CloudErrorCode::QuotaExceeded, "Quota exceeded");
						             continue;
					             }
					             Saved.push_back(StoreLocked(Record, User));
				             }
				             // A name in both lists ends up deleted, as saves come first. A name
				             // listed twice here is deleted once and then reported as UnknownItem.
				             for (const FString& Id : Operation.RecordIdsToDelete)
				             {
					             // For an unknown name this is the end iterator; it is used only
					             // after IdErrorLocked has returned null, which rules that case
					             // out.
					             const auto Existing = Records.find(Id);
					             if (FCloudErrorRef IdError = IdErrorLocked(Id))
					             {
						             Partial->PartialErrorsByItemId[Id] = IdError;
					             }
					             else if (bDeleteByCreatorOnly && !Existing->second->CreatorUserRecordName.Equals(User))
					             {
						             Partial->PartialErrorsByItemId[Id] =
						                 MakeCloudError(CloudErrorCode::PermissionFailure, "Permission failure");
					             }
					             else
					             {
						             Records.erase(Existing);
						             Order.erase(std::remove_if(Order.begin(), Order.end(),
						                                        [&](const FString& Name) { return Name.Equals(Id); }),
						                         Order.end());
						             Deleted.push_back(Id);
					             }
				             }
				             // The error comes along with Saved and Deleted, not instead of them,
				             // so a caller that sees PartialFailure must look at the errors per
				             // item to learn what went through.
				             if (!Partial->PartialErrorsByItemId.empty())
				             {
					             Partial->Code = CloudErrorCode::PartialFailure;
					             Partial->LocalizedDescription = "Failed to modify some records";
					             Error = Partial;
				             }
			             }
		             }
		             if (Operation.Completion)
		             {
			             Operation.Completion(Saved, Deleted, Error);
		             }
	             });
	return Op;
}

FCloudOperationRef FFakeCloudDatabase::AddFetchOperation(FCloudFetchOperation Operation)
{
	auto Op = std::make_shared<FOperation>();
	Op->Queue = &Owner.ContainerQueue;
	Op->CompleteWithError = [Completion = Operation.Completion](const FCloudErrorRef& Error)
	{
		if (Completion)
		{
			Completion({}, Error);
		}
	};
	Owner.Answer(EFakeCloudCall::Fetch,
	             [this, Op, Operation = std::move(Operation)]
	             {
		             if (!Op->Claim())
		             {
			             return;
		             }
		             // Keyed by name, so an id that was asked for twice appears once. Ids that
		             // fail are reported in the error while the others are still returned.
		             std::map<FString, FCloudRecordRef, FStringCaseSensitiveLess> Found;
		             FCloudErrorRef Error;
		             {
			             std::lock_guard Lock(Owner.Mutex);
			             if (FetchError != 0)
			             {
				             Error = MakeCloudError(FetchError);
			             }
			             else
			             {
				             auto Partial = std::make_shared<FCloudError>();
				             for (const FString& Id : Operation.RecordIds)
				             {
					             if (FCloudErrorRef IdError = IdErrorLocked(Id))
					             {
						             Partial->PartialErrorsByItemId[Id] = IdError;
					             }
					             else
					             {
						             // This lookup cannot miss, because IdErrorLocked has just
						             // returned null under the same lock.
						             Found[Id] = Records.at(Id);
					             }
				             }
				             if (!Partial->PartialErrorsByItemId.empty())
				             {
					             Partial->Code = CloudErrorCode::PartialFailure;
					             Partial->LocalizedDescription = "Failed to fetch some records";
					             Error = Partial;
				             }
			             }
		             }
		             if (Operation.Completion)
		             {
			             Operation.Completion(Found, Error);
		             }
	             });
	return Op;
}

void FFakeCloudDatabase::PerformQuery(
    const FCloudQuery& Query,
    std::function<void(const TArray<FCloudRecordRef>& Records, const FCloudErrorRef& Error)> Completion)
{
	// There is no operation object here, so the caller has nothing to cancel.
	Owner.Answer(EFakeCloudCall::PerformQuery,
	             [this, Query, Completion = std::move(Completion)]
	             {
		             TArray<FCloudRecordRef> Batch;
		             FCloudErrorRef Error;
		             {
			             std::lock_guard Lock(Owner.Mutex);
			             ++NumQueriesRun;
			             if (FailAfterMatches >= 0)
			             {
				             Error = MakeCloudError(FailQueryCode);
			             }
			             else
			             {
				             Batch = SortedMatches(Query);
				             // Only the first BatchSize matches are returned, with no cursor to
				             // the others: 5 matches with a BatchSize of 3 give 3 records.
				             if (static_cast<int32>(Batch.size()) > BatchSize)
				             {
					             Batch.resize(BatchSize);
				             }
			             }
		             }
		             if (Completion)
		             {
			             Completion(Batch, Error);
		             }
	             });
}

// ---- Container ----------------------------------------------------------------------------------------------------

FFakeCloudContainer::FFakeCloudContainer(FString InIdentifier, EDispatchQueueMode Mode)
    : Identifier(std::move(InIdentifier))
    , ContainerQueue("cloudkit", Mode)
{
}

void FFakeCloudContainer::SetAccountStatus(int64 InStatus, int64 ErrorCode)
{
	// The status is delivered even when there is an error, so both are kept. An ErrorCode of 0
	// means no error.
	std::lock_guard Lock(Mutex);
	Status = InStatus;
	StatusError = ErrorCode;
}

void FFakeCloudContainer::SetUser(std::optional<FString> RecordName, int64 ErrorCode)
{
	std::lock_guard Lock(Mutex);
	// The name also decides ownership: new records are created under it, and deletes limited to
	// the creator compare against it.
	UserRecordName = std::move(RecordName);
	UserError = ErrorCode;
}

void FFakeCloudContainer::PostAccountChanged()
{
	// Observers are gathered under the lock but queued after it, so one that calls back into the
	// container does not find Mutex held by this method.
	TArray<std::shared_ptr<FObserver>> Live;
	{
		std::lock_guard Lock(Mutex);
		for (const auto& Weak : Observers)
		{
			if (auto Observer = Weak.lock())
			{
				Live.push_back(Observer);
			}
		}
	}
	for (const auto& Observer : Live)
	{
		// The task refers to the observer weakly, so one whose handle is released before the task
		// runs is not called.
		ContainerQueue.Async([Weak = std::weak_ptr<FObserver>(Observer)]
		                     {
			                     if (auto Alive = Weak.lock())
			                     {
				                     Alive->Notify();
			                     }
		                     });
	}
}

int32 FFakeCloudContainer::NumAccountObservers() const
{
	std::lock_guard Lock(Mutex);
	// Released observers leave expired entries in the list, so only living ones are counted.
	return static_cast<int32>(std::count_if(Observers.begin(), Observers.end(),
	                                        [](const auto& Weak) { return !Weak.expired(); }));
}

void FFakeCloudContainer::AccountStatus(std::function<void(int64 Status, const FCloudErrorRef& Error)> Completion)
{
	Answer(EFakeCloudCall::AccountStatus,
	       [this, Completion = std::move(Completion)]
	       {
		       // Both values are read under one lock when the answer runs, so they stem from the
		       // same SetAccountStatus call. Completion must be callable, as it is not tested
		       // first.
		       int64 Answered = 0;
		       int64 Code = 0;
		       {
			       std::lock_guard Lock(Mutex);
			       Answered = Status;
			       Code = StatusError;
		       }
		       Completion(Answered, Code ? MakeCloudError(Code) : nullptr);
	       });
}

void FFakeCloudContainer::FetchUserRecordId(
    std::function<void(const std::optional<FString>& RecordName, const FCloudErrorRef& Error)> Completion)
{
	Answer(EFakeCloudCall::FetchUserRecordId,
	       [this, Completion = std::move(Completion)]
	       {
		       // As with AccountStatus, the values are those set when the answer runs. The name
		       // and the error are independent, so both can arrive together, or neither.
		       std::optional<FString> Name;
		       int64 Code = 0;
		       {
			       std::lock_guard Lock(Mutex);
			       Name = UserRecordName;
			       Code = UserError;
		       }
		       Completion(Name, Code ? MakeCloudError(Code) : nullptr);
	       });
}

std::shared_ptr<void> FFakeCloudContainer::ObserveAccountChanged(std::function<void()> Observer)
{
	// The returned handle keeps the observer registered. Once the caller lets go of it, the entry
	// expires and notifications stop; a caller that ignores the result hears nothing.
	auto Entry = std::make_shared<FObserver>();
	Entry->Notify = std::move(Observer);
	std::lock_guard Lock(Mutex);
	Observers.push_back(Entry);
	return Entry;
}

FString FFakeCloudContainer::NextChangeTag()
{
	// The caller holds Mutex, which guards the counter. The number is hexadecimal: 9 gives m9, 10
	// gives ma and 16 gives m10.
	return FString::Printf("m%llx", static_cast<unsigned long long>(++NextTag));
}

FDateTime FFakeCloudContainer::NextModificationDate()
{
	// The server's clock never runs backwards, and two saves never share a moment.
	const FDateTime Now = FDateTime::UtcNow();
	// If the last date is 100 and the clock says 100 or 90, the result is 101; equal times must
	// also step on, hence the strict comparison.
	LastModification = Now > LastModification ? Now : LastModification + FTimespan(1);
	return LastModification;
}

FString FFakeCloudContainer::CurrentUserLocked() const
{
	// The caller holds Mutex. With no user set, the name is empty.
	return UserRecordName.value_or(FString());
}
