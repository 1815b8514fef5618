/*
 * Keeps savegames, settings and shared public documents as records in an iCloud container and
 * reports results through one registered callback, as a message number plus JSON. InitCloud has to
 * find a container before anything can be read or written, and saves and settings also wait until
 * the user's record id has been fetched. Savegames go through a cache of fetched records whose
 * change tags decide whether a save or delete still starts from the current cloud copy. Settings
 * and public documents bypass that cache. Completions arrive later on other queues and hold the
 * helper weakly, so one that comes after its destruction does nothing to it.
 */
#include "CloudHelper.h"

#include "AppleSDKUtils.h"
#include "Core/DispatchQueue.h"
#include "GameKitResults.h"
#include "Misc/FatalError.h"
#include "Misc/PlatformVersion.h"

namespace
{
// Guards GHelper alone; the state inside the helper has its own mutex.
std::mutex GHelperMutex;
std::shared_ptr<CloudHelper> GHelper;
// Set by the constructor and cleared by the destructor, so it also catches an instance made
// without SharedCloudHelper.
std::atomic<bool> GInstanceAlive{false};

// Covers a whole query with all its batches, not each batch: three batches of 4 seconds fit, while
// a fourth would be cut off after 3.
const FTimespan QueryWatchdog = FTimespan::FromSeconds(15);
const FTimespan SaveWatchdog = FTimespan::FromSeconds(60);
// Limits the wait for the account status; the fetch of the user id that follows has no timer of
// its own.
const FTimespan AuthenticationWatchdog = FTimespan::FromSeconds(15);

const char* SavegameType = "Savegame";
const char* SettingsType = "Settings";
const char* PublicDataType = "PublicData";

// No error gives 0, so log lines can print a code without testing the reference first. The wide
// type matches the %lld they use.
long long Code(const FCloudErrorRef& Error)
{
	return Error ? static_cast<long long>(Error->Code) : 0;
}

FString Describe(const FCloudErrorRef& Error)
{
	return Error ? Error->UserInfoDescription() : FString("(null)");
}

TArray<uint8> Utf8Bytes(const FString& Text)
{
	const std::string_view View = Text.View();
	return TArray<uint8>(View.begin(), View.end());
}

// A missing record and a record without data both give an empty text, so callers can't tell these
// from a document that is really empty.
FString Utf8Text(const FCloudRecordRef& Record)
{
	if (!Record || !Record->Data)
	{
		return FString();
	}
	// The length is passed because the record's bytes carry no terminating zero.
	return FString(reinterpret_cast<const char*>(Record->Data->data()), Record->Data->size());
}

// The per-item error of one record inside a partial failure, if there is one.
FCloudErrorRef ItemError(const FCloudErrorRef& Error, const FString& RecordName)
{
	// An error of the whole operation names no item, so it gives null here and callers end in
	// their branch for unexpected errors.
	if (!Error || Error->Code != CloudErrorCode::PartialFailure)
	{
		return nullptr;
	}
	const auto Found = Error->PartialErrorsByItemId.find(RecordName);
	return Found == Error->PartialErrorsByItemId.end() ? nullptr : Found->second;
}
} // namespace

// One query followed over all its batches, under one watchdog.
struct CloudHelper::FQueryWalk
{
	FString RecordType;
	const char* What = "";
	std::function<void(const FCloudRecordRef& Record)> OnRecord;
	std::function<void(const FCloudErrorRef& Error)> OnDone;
	std::mutex Mutex;
	// The batch now running, replaced as each new one starts, so the watchdog has something to
	// cancel.
	FCloudOperationRef Current;
	// Stops the walk between batches too: a batch that ended well just before the cancel must not
	// start the next one.
	bool bCancelled = false;
	// Tells a late watchdog that there is nothing left to cancel.
	bool bDone = false;
};

// Built on first use. The reference stays good until ResetForTesting drops the instance, so it
// shouldn't be stored across that call.
CloudHelper& CloudHelper::SharedCloudHelper()
{
	std::lock_guard Lock(GHelperMutex);
	if (!GHelper)
	{
		// Shared ownership is required, not just convenient: weak_from_this in the methods below
		// yields an empty pointer for an object no shared_ptr owns, and every completion would
		// then return early.
		GHelper = std::make_shared<CloudHelper>();
	}
	return *GHelper;
}

// Drops the global reference. A completion that has locked its weak pointer at that moment keeps
// the old instance alive a little longer, and a new one can be built only after that has gone.
void CloudHelper::ResetForTesting()
{
	// Declared outside the inner block so the destructor runs after GHelperMutex is released.
	std::shared_ptr<CloudHelper> Old;
	{
		std::lock_guard Lock(GHelperMutex);
		Old.swap(GHelper);
	}
}

CloudHelper::CloudHelper()
{
	// The exchange reads and sets in one step, so of two threads constructing at once exactly one
	// sees false.
	if (GInstanceAlive.exchange(true))
	{
		LowLevelFatalError("Attempted to allocate a second instance of the singleton: CloudHelper");
	}
}

CloudHelper::~CloudHelper()
{
	// Let go before the flag is cleared, so the old instance has stopped observing by the time
	// another may be built.
	AccountObserver.reset();
	GInstanceAlive.store(false);
}

void CloudHelper::RegisterAsyncCallback(FCallback Callback)
{
	m_callbackFunc.store(Callback);
}

// Messages are dropped while no callback is registered. No method here calls this with a mutex
// held, so the callback may call back into the helper without a deadlock.
void CloudHelper::Send(int32 Kind, const FString& Json) const
{
	// Loaded once into a local: a second load for the call could see a null stored in between.
	if (const FCallback Callback = m_callbackFunc.load())
	{
		Callback(Kind, Json);
	}
}

// Returns a copy of the shared pointer, so the caller can go on using the container after the lock
// is released.
std::shared_ptr<ICloudContainer> CloudHelper::Container() const
{
	std::lock_guard Lock(Mutex);
	return m_container;
}

FCloudErrorRef CloudHelper::GetLastError() const
{
	std::lock_guard Lock(Mutex);
	return m_lastError;
}

// No value means the record isn't cached, which differs from a cached record whose tag is empty.
std::optional<FString> CloudHelper::GetCachedChangeTag(const FString& RecordName) const
{
	std::lock_guard Lock(Mutex);
	const auto Found = m_fetchedRecords.find(RecordName);
	if (Found == m_fetchedRecords.end())
	{
		return std::nullopt;
	}
	return Found->second->ChangeTag;
}

// Passing null clears the error of an earlier query. Logging waits until the lock is released.
void CloudHelper::SetLastError(const FCloudErrorRef& Error)
{
	{
		std::lock_guard Lock(Mutex);
		m_lastError = Error;
	}
	if (Error)
	{
		FAppleSDKUtils::Log(2, FString::Printf("<CloudHelper> ERROR: <%s>", *Error->UserInfoDescription()));
	}
}

// Has to run before the other operations, which otherwise find no container. Once a container is
// held, further calls do nothing; if none was found, a later call tries again.
void CloudHelper::InitCloud()
{
	std::shared_ptr<ICloudContainer> Taken;
	{
		std::lock_guard Lock(Mutex);
		if (m_container)
		{
			return;
		}
		m_container = FCloudContainerProvider::DefaultContainer();
		// A local copy lets the registration below run without the lock. The observer's handler
		// ends up in Container(), which takes the same non-recursive mutex.
		Taken = m_container;
	}
	if (!Taken)
	{
		FAppleSDKUtils::Log(2, "<CloudHelper> no default container");
		return;
	}
	// Each account change fetches the user again, so message 12 can arrive without a call to
	// AuthenticateLocalPlayer. The weak pointer keeps the observer, itself a member, from holding
	// its owner alive.
	AccountObserver = Taken->ObserveAccountChanged(
	    [Self = weak_from_this()]
	    {
		    if (auto Helper = Self.lock())
		    {
			    Helper->ReturnICloudUser();
		    }
	    });
	FAppleSDKUtils::Log(0, FString::Printf("<CloudHelper> container id: %s", *Taken->GetContainerIdentifier()));
}

// ---- Account and user ---------------------------------------------------------------------------------------------

void CloudHelper::SendNoContainer()
{
	FAppleSDKUtils::Log(0, "<CloudHelper>: Container is nil.");
	m_isCloudAvailable.store(false);
	m_hasReturnedAuthCallback.store(true);
	Send(12, MakeAuthenticateReturn(false, "iCloud container is not available", "", "", false));
}

// Asks for the account status first and for the user's record id only when that is available.
// Either step can end in message 12, and so can the timer, which runs beside them.
void CloudHelper::AuthenticateLocalPlayer()
{
	FAppleSDKUtils::Log(0, "<CloudHelper>: AuthenticateLocalPlayer");
	const auto Taken = Container();
	if (!Taken)
	{
		SendNoContainer();
		return;
	}
	Taken->AccountStatus(
	    [Self = weak_from_this()](int64 Status, const FCloudErrorRef& Error)
	    {
		    auto Helper = Self.lock();
		    if (!Helper)
		    {
			    return;
		    }
		    // Set before the status is examined, so any answer, good or bad, silences the timer.
		    Helper->m_hasReturnedAuthCallback.store(true);
		    if (Status == CloudAccountStatus::Available)
		    {
			    Helper->ReturnICloudUser();
			    return;
		    }
		    FAppleSDKUtils::Log(0, FString::Printf("<CloudHelper> ICloud is not available - "
		                                           "accountStatusWithCompletionHandler status <%lld> error <%lld> "
		                                           "error str <%s>",
		                                           static_cast<long long>(Status), Code(Error), *Describe(Error)));
		    Helper->m_isCloudAvailable.store(false);
		    Helper->Send(12, MakeAuthenticateReturn(false, "iCloud authentication failed", "", "", false));
	    });
	// Started after the request, and not cancelled when an answer comes; the flag decides whether
	// it still has something to say.
	GetBackgroundQueue().AsyncAfter(AuthenticationWatchdog,
	                                [Self = weak_from_this()]
	                                {
		                                auto Helper = Self.lock();
		                                bool bExpected = false;
		                                // Test and set are one step, so an answer marked just
		                                // before makes the exchange fail and no timeout is sent.
		                                // An answer that comes after the timeout is still
		                                // reported, so a receiver must accept a success following
		                                // a failure.
		                                if (Helper && Helper->m_hasReturnedAuthCallback.compare_exchange_strong(bExpected, true))
		                                {
			                                Helper->Send(12, MakeAuthenticateReturn(false, "iCloud authentication timeout",
			                                                                        "", "", false));
		                                }
	                                });
}

// Reached from authentication and from account changes. The outcome sets the availability flag
// both ways, so signing out can close access that an earlier sign-in had opened.
void CloudHelper::ReturnICloudUser()
{
	FAppleSDKUtils::Log(0, "<CloudHelper>: Attempting to retrieve ICloud user.");
	const auto Taken = Container();
	if (!Taken)
	{
		SendNoContainer();
		return;
	}
	Taken->FetchUserRecordId(
	    [Self = weak_from_this()](const std::optional<FString>& RecordName, const FCloudErrorRef& Error)
	    {
		    auto Helper = Self.lock();
		    if (!Helper)
		    {
			    return;
		    }
		    Helper->m_hasReturnedAuthCallback.store(true);
		    if (RecordName)
		    {
			    // Opens LoadSaves, SaveData, LoadSettings and SaveSettingsFiles. It is stored
			    // before the message goes out, so a receiver that loads its saves straight from
			    // the callback isn't turned away.
			    Helper->m_isCloudAvailable.store(true);
			    Helper->Send(12, MakeAuthenticateReturn(true, "iCloud authentication succeeded", *RecordName,
			                                            *RecordName, false));
			    return;
		    }
		    FAppleSDKUtils::Log(
		        0, FString::Printf("<CloudHelper> ICloud is NOT available. <%lld><%s>", Code(Error), *Describe(Error)));
		    Helper->m_isCloudAvailable.store(false);
		    Helper->Send(12, MakeAuthenticateReturn(false,
		                                            FString::Printf("<CloudHelper> iCloud authentication failed, "
		                                                            "unable to retrieve userRecord <%lld>",
		                                                            Code(Error)),
		                                            "", "", false));
	    });
}

// ---- Queries over every batch -------------------------------------------------------------------------------------

void CloudHelper::WalkQuery(const FString& RecordType, const char* What,
                            std::function<void(const FCloudRecordRef& Record)> OnRecord,
                            std::function<void(const FCloudErrorRef& Error)> OnDone)
{
	auto Walk = std::make_shared<FQueryWalk>();
	Walk->RecordType = RecordType;
	Walk->What = What;
	Walk->OnRecord = std::move(OnRecord);
	Walk->OnDone = std::move(OnDone);
	{
		// Held until Current is stored: a completion on another thread waits here before it
		// touches the walk. One run inside the call itself would block on this mutex.
		std::lock_guard Lock(Walk->Mutex);
		ContinueWalk(Walk, std::nullopt);
	}
	// One watchdog for the whole walk: the batch running when it fires is cancelled, and the walk ends with what came.
	GetBackgroundQueue().AsyncAfter(QueryWatchdog,
	                                [Walk]
	                                {
		                                FCloudOperationRef Running;
		                                {
			                                std::lock_guard Lock(Walk->Mutex);
			                                if (Walk->bDone)
			                                {
				                                return;
			                                }
			                                // Set under the same lock the completion takes, so
			                                // either the completion sees the cancel or this code
			                                // sees the batch that followed.
			                                Walk->bCancelled = true;
			                                Running = Walk->Current;
		                                }
		                                FAppleSDKUtils::Log(2, FString::Printf("<CloudHelper> query %s operation has "
		                                                                       "not finished - cancelling",
		                                                                       Walk->What));
		                                // Cancelled outside the lock, because the completion needs
		                                // the walk's mutex and may be triggered by this call.
		                                if (Running)
		                                {
			                                Running->Cancel();
		                                }
	                                });
}

// Starts one batch; its completion calls this again with the next cursor until none is left. No
// cursor means the first batch.
void CloudHelper::ContinueWalk(const std::shared_ptr<FQueryWalk>& Walk, const std::optional<FCloudQueryCursor>& Cursor)
{
	// Called with the walk's lock held; the container was set before any walk began and is never cleared.
	const auto Taken = Container();
	FCloudQueryOperation Operation;
	Operation.Query.RecordType = Walk->RecordType;
	Operation.Cursor = Cursor;
	const FString What = Walk->What;
	// From this system version on, each record comes with its own error; before it, only records
	// that were read are delivered.
	if (FPlatformOSVersion::IsAtLeast(15))
	{
		Operation.RecordMatched = [Walk, What](const FString&, const FCloudRecordRef& Record, const FCloudErrorRef& Error)
		{
			if (Error || !Record)
			{
				FAppleSDKUtils::Log(2, FString::Printf("<CloudHelper> Unexpected error querying %s <%lld> <%s>", *What,
				                                       Code(Error), *Describe(Error)));
				// One unreadable record is skipped and logged. It doesn't end the walk or turn its
				// result into a failure.
				return;
			}
			Walk->OnRecord(Record);
		};
	}
	else
	{
		Operation.RecordFetched = [Walk](const FCloudRecordRef& Record) { Walk->OnRecord(Record); };
	}
	Operation.Completion = [Self = weak_from_this(), Walk](const std::optional<FCloudQueryCursor>& Next,
	                                                       const FCloudErrorRef& Error)
	{
		// With the helper gone the walk stops here and OnDone isn't called, as nobody is left to
		// report to.
		auto Helper = Self.lock();
		if (!Helper)
		{
			return;
		}
		FCloudErrorRef Final = Error;
		{
			std::lock_guard Lock(Walk->Mutex);
			// A batch can end well with more to come after the watchdog fired. Without an error
			// made here the incomplete list would pass for a full one. A last batch, which has no
			// next cursor, still counts as success because nothing is missing.
			if (!Final && Next && Walk->bCancelled)
			{
				Final = MakeCloudError(CloudErrorCode::OperationCancelled, "Operation was cancelled");
			}
			if (!Final && Next)
			{
				// Started under the walk's lock, so the watchdog cancels this batch and not the one that ended.
				Helper->ContinueWalk(Walk, Next);
				return;
			}
			// Marked under the lock, then OnDone runs without it, so callbacks that take the
			// helper's mutex or send messages never do so inside the walk's lock.
			Walk->bDone = true;
			Walk->Current.reset();
		}
		Walk->OnDone(Final);
	};
	// The container answers on its own queue, so the completion cannot run before the batch is recorded.
	Walk->Current = Taken->PrivateDatabase().AddQueryOperation(std::move(Operation));
}

// ---- Savegames ----------------------------------------------------------------------------------------------------

void CloudHelper::LoadSaves()
{
	FAppleSDKUtils::Log(0, "<CloudHelper>: LoadSaves");
	if (!m_isCloudAvailable.load() || !Container())
	{
		Send(3, MakeLoadSavegamesReturn(false, "No iCloud", {}, {}));
		return;
	}
	{
		std::lock_guard Lock(Mutex);
		// Emptied so that saves deleted on another device don't linger. A save made before the
		// query ends finds no cached record and goes out as a new one, and the server's check then
		// decides.
		m_fetchedRecords.clear();
	}
	auto Weak = weak_from_this();
	WalkQuery(
	    SavegameType, "saves",
	    [Weak](const FCloudRecordRef& Record)
	    {
		    auto Helper = Weak.lock();
		    if (!Helper)
		    {
			    return;
		    }
		    FAppleSDKUtils::Log(0, FString::Printf("<CloudHelper>: found saved record! <%s>", *Record->RecordName));
		    std::lock_guard Lock(Helper->Mutex);
		    // Keyed by name, so a record delivered twice is kept once, in its later form.
		    Helper->m_fetchedRecords[Record->RecordName] = Record;
	    },
	    [Weak](const FCloudErrorRef& Error)
	    {
		    auto Helper = Weak.lock();
		    if (!Helper)
		    {
			    return;
		    }
		    Helper->SetLastError(Error);
		    if (Error)
		    {
			    FAppleSDKUtils::Log(2, FString::Printf("<CloudHelper> Unexpected error querying saves <%lld> <%s>",
			                                           Code(Error), *Describe(Error)));
		    }
		    TArray<TArray<uint8>> Images;
		    TArray<FString> Tags;
		    {
			    // Copies are collected under the lock and sent after it.
			    std::lock_guard Lock(Helper->Mutex);
			    for (const auto& [Name, Record] : Helper->m_fetchedRecords)
			    {
				    // A record without data adds an empty image rather than being skipped: image 2
				    // must belong to tag 2.
				    Images.push_back(Record->Data.value_or(TArray<uint8>()));
				    Tags.push_back(Record->ChangeTag);
			    }
		    }
		    Helper->Send(3, MakeLoadSavegamesReturn(!Error, "Saves loaded", Images, Tags));
	    });
}

// Used for the saves that fail. It returns the caller's own data and tag next to the cloud's copy,
// so the receiver can compare both; without a cloud record that side has 0 bytes and an empty tag.
void CloudHelper::SendSaveResult(bool bSuccess, const FString& Message, ESaveFailureReason Reason,
                                 const TArray<uint8>& Data, const FString& Tag, const FCloudRecordRef& CloudRecord) const
{
	// Static so the reference below can bind to it; the cloud bytes are then passed on without a
	// copy.
	static const TArray<uint8> NoBytes;
	const TArray<uint8>& CloudBytes = CloudRecord && CloudRecord->Data ? *CloudRecord->Data : NoBytes;
	const FString CloudTag = CloudRecord ? CloudRecord->ChangeTag : FString();
	Send(5, MakeSaveReturn(bSuccess, Message, Reason, ESaveType::Cloud, Data.data(), Data.size(), Tag,
	                       CloudBytes.data(), CloudBytes.size(), CloudTag));
}

// ExistingTag is the change tag the caller's data is based on. It is compared with the cache first
// and by the server afterwards, since the cache may itself be out of date.
void CloudHelper::SaveData(const FString& RecordName, const FString& ExistingTag, const TArray<uint8>& Data)
{
	FAppleSDKUtils::Log(0, FString::Printf("<CloudHelper>: SaveData <%s>", *RecordName));
	const auto Taken = Container();
	if (!m_isCloudAvailable.load() || !Taken)
	{
		SendSaveResult(false, "No iCloud", ESaveFailureReason::NoCloud, Data, ExistingTag, nullptr);
		return;
	}
	FCloudRecordRef Cached;
	{
		std::lock_guard Lock(Mutex);
		const auto Found = m_fetchedRecords.find(RecordName);
		if (Found != m_fetchedRecords.end())
		{
			Cached = Found->second;
		}
	}
	FCloudRecord Record;
	// With nothing cached ExistingTag isn't compared, only handed back in the result.
	if (!Cached)
	{
		FAppleSDKUtils::Log(0, FString::Printf("<CloudHelper> Save record <%s> does not exist, creating new.",
		                                       *RecordName));
		Record.RecordType = SavegameType;
		Record.RecordName = RecordName;
	}
	else
	{
		// Two empty tags agree; any other difference means the cloud copy is not the one this save started from.
		if (!ExistingTag.Equals(Cached->ChangeTag))
		{
			SendSaveResult(false, "Save conflict", ESaveFailureReason::Conflict, Data, ExistingTag, Cached);
			return;
		}
		// A copy, so the cache keeps the last known cloud state until the server accepts the save.
		// It brings along the change tag the server checks.
		Record = *Cached;
	}
	Record.Data = Data;

	// Shared by the completion and the watchdog, as either may outlive this call and the other.
	auto Finished = std::make_shared<std::atomic<bool>>(false);
	FCloudModifyOperation Operation;
	Operation.RecordsToSave.push_back(std::move(Record));
	Operation.SavePolicy = ECloudSavePolicy::IfServerRecordUnchanged;
	Operation.QualityOfService = ECloudQualityOfService::UserInitiated;
	Operation.Completion = [Self = weak_from_this(), Finished, RecordName, ExistingTag,
	                        Data](const TArray<FCloudRecordRef>& Saved, const TArray<FString>&, const FCloudErrorRef& Error)
	{
		// Stored before the helper is looked up, so a finished save isn't cancelled later even
		// when the helper has gone.
		Finished->store(true);
		if (auto Helper = Self.lock())
		{
			Helper->OnSaveCompleted(RecordName, ExistingTag, Data, Saved, Error);
		}
	};
	FCloudOperationRef Started = Taken->PrivateDatabase().AddModifyOperation(std::move(Operation));
	GetBackgroundQueue().AsyncAfter(SaveWatchdog,
	                                [Started, Finished]
	                                {
		                                if (!Finished->load())
		                                {
			                                FAppleSDKUtils::Log(2, "<CloudHelper> save operation has not finished - "
			                                                       "cancelling");
			                                // Sends no result itself; reporting is left to the
			                                // operation's completion.
			                                Started->Cancel();
		                                }
	                                });
}

// Turns the server's answer into one message 5 and brings the cache in line with what the server
// reported.
void CloudHelper::OnSaveCompleted(const FString& RecordName, const FString& ExistingTag, const TArray<uint8>& Data,
                                  const TArray<FCloudRecordRef>& Saved, const FCloudErrorRef& Error)
{
	if (!Error)
	{
		FCloudRecordRef Record;
		for (const FCloudRecordRef& Each : Saved)
		{
			if (Each->RecordName.Equals(RecordName))
			{
				Record = Each;
			}
		}
		// A save without error that doesn't return the named record isn't taken as success. It
		// falls through with item code 0 to the last branch and is logged as "no record saved".
		if (Record)
		{
			FAppleSDKUtils::Log(0, FString::Printf("<CloudHelper>: successfully saved record! <%s><%s>",
			                                       *Record->ChangeTag, *Record->ModificationDate.ToIso8601()));
			{
				std::lock_guard Lock(Mutex);
				// Stores the new tag. Without this the next save, made with the tag sent below,
				// would be refused as a conflict with the old one.
				m_fetchedRecords[RecordName] = Record;
			}
			// The cloud now holds what was sent, so both sides of the result carry the same bytes
			// and tag.
			Send(5, MakeSaveReturn(true, "Success", ESaveFailureReason::None, ESaveType::Cloud, Data.data(),
			                       Data.size(), Record->ChangeTag, Data.data(), Data.size(), Record->ChangeTag));
			return;
		}
	}
	const FCloudErrorRef Item = ItemError(Error, RecordName);
	const int64 ItemCode = Item ? Item->Code : 0;
	// The server's record is needed to show the other side of the conflict; without it this ends
	// as an unexpected error.
	if (ItemCode == CloudErrorCode::ServerRecordChanged && Item->ServerRecord)
	{
		FAppleSDKUtils::Log(0, FString::Printf("<CloudHelper> Save conflict detected: <%s>",
		                                       *Item->ServerRecord->ChangeTag));
		{
			std::lock_guard Lock(Mutex);
			// This is how a conflict gets resolved: after a save from tag A met B on the server, a
			// retry with A is refused from the cache, while a retry with B passes and replaces the
			// cloud copy.
			m_fetchedRecords[RecordName] = Item->ServerRecord;
		}
		SendSaveResult(false, "Save conflict", ESaveFailureReason::Conflict, Data, ExistingTag, Item->ServerRecord);
	}
	else if (ItemCode == CloudErrorCode::UnknownItem)
	{
		{
			std::lock_guard Lock(Mutex);
			// The record no longer exists on the server, so the cached copy goes as well. The next
			// save then creates it anew instead of failing the same way again.
			m_fetchedRecords.erase(RecordName);
		}
		SendSaveResult(false, "Unknown item", ESaveFailureReason::Conflict, Data, ExistingTag, nullptr);
	}
	else if (ItemCode == CloudErrorCode::QuotaExceeded)
	{
		SendSaveResult(false, "Quota exceeded", ESaveFailureReason::CloudDeviceFull, Data, ExistingTag, nullptr);
	}
	else if (ItemCode == CloudErrorCode::NetworkUnavailable || ItemCode == CloudErrorCode::NetworkFailure)
	{
		SendSaveResult(false, "Network error", ESaveFailureReason::NetworkError, Data, ExistingTag, nullptr);
	}
	else
	{
		FAppleSDKUtils::Log(2, FString::Printf("<CloudHelper> Unexpected error saving <%lld> <%s>", Code(Error),
		                                       Error ? *Error->LocalizedDescription : "no record saved"));
		SendSaveResult(false, "Unexpected error", ESaveFailureReason::Unknown, Data, ExistingTag, nullptr);
	}
}

// Works on a cached record whose tag matches; otherwise it returns without a message. Failures on
// the server are logged and not sent to the callback.
void CloudHelper::DeleteSave(const FString& RecordName, const FString& ExistingTag)
{
	FAppleSDKUtils::Log(0, FString::Printf("<CloudHelper>: DeleteSave <%s>", *RecordName));
	const auto Taken = Container();
	FCloudRecordRef Cached;
	{
		std::lock_guard Lock(Mutex);
		const auto Found = m_fetchedRecords.find(RecordName);
		if (Found != m_fetchedRecords.end() && Found->second->ChangeTag.Equals(ExistingTag))
		{
			Cached = Found->second;
		}
	}
	if (!Cached || !Taken)
	{
		return;
	}
	// The unchanged save first: it fails when the server copy changed since it was read, and then nothing is deleted.
	FCloudModifyOperation PreDelete;
	PreDelete.RecordsToSave.push_back(*Cached);
	PreDelete.SavePolicy = ECloudSavePolicy::IfServerRecordUnchanged;
	PreDelete.QualityOfService = ECloudQualityOfService::UserInitiated;
	// The container is held weakly so that a pending operation doesn't keep it alive; if it has
	// gone, the delete is not sent.
	PreDelete.Completion = [Container = std::weak_ptr<ICloudContainer>(Taken),
	                        RecordName](const TArray<FCloudRecordRef>&, const TArray<FString>&, const FCloudErrorRef& Error)
	{
		if (Error)
		{
			FAppleSDKUtils::Log(2, FString::Printf("<CloudHelper> failed to save pre-delete %s <%lld>", *RecordName,
			                                       Code(Error)));
			return;
		}
		auto Alive = Container.lock();
		if (!Alive)
		{
			return;
		}
		FCloudModifyOperation Delete;
		// Names the record by id alone and carries no change tag, which is why the tag check has
		// to come from the save before it.
		Delete.RecordIdsToDelete.push_back(RecordName);
		Delete.QualityOfService = ECloudQualityOfService::UserInitiated;
		Delete.Completion = [RecordName](const TArray<FCloudRecordRef>&, const TArray<FString>&,
		                                 const FCloudErrorRef& DeleteError)
		{
			if (DeleteError)
			{
				FAppleSDKUtils::Log(2, FString::Printf("<CloudHelper> failed to delete %s <%lld>", *RecordName,
				                                       Code(DeleteError)));
			}
		};
		Alive->PrivateDatabase().AddModifyOperation(std::move(Delete));
	};
	Taken->PrivateDatabase().AddModifyOperation(std::move(PreDelete));
}

// ---- Settings -----------------------------------------------------------------------------------------------------

void CloudHelper::LoadSettings()
{
	FAppleSDKUtils::Log(0, "<CloudHelper>: LoadSettings");
	if (!m_isCloudAvailable.load() || !Container())
	{
		Send(15, MakeLoadSettingsFilesReturn(false, "No iCloud", {}));
		return;
	}
	// The records of this request alone.
	auto Collected = std::make_shared<TArray<FCloudRecordRef>>();
	auto Weak = weak_from_this();
	WalkQuery(
	    SettingsType, "settings",
	    [Collected](const FCloudRecordRef& Record)
	    {
		    FAppleSDKUtils::Log(0, FString::Printf("<CloudHelper>: found settings file! <%s>", *Record->RecordName));
		    Collected->push_back(Record);
	    },
	    [Weak, Collected](const FCloudErrorRef& Error)
	    {
		    auto Helper = Weak.lock();
		    if (!Helper)
		    {
			    return;
		    }
		    Helper->SetLastError(Error);
		    if (Error)
		    {
			    FAppleSDKUtils::Log(2, FString::Printf("<CloudHelper> Unexpected error querying settings <%lld> <%s>",
			                                           Code(Error), *Describe(Error)));
		    }
		    TArray<TPair<FString, FString>> Files;
		    for (const FCloudRecordRef& Record : *Collected)
		    {
			    Files.emplace_back(Record->RecordName, Utf8Text(Record));
		    }
		    // Files read before an error are sent too; the flag tells a partial list from a full
		    // one.
		    Helper->Send(15, MakeLoadSettingsFilesReturn(!Error, "Cloud Settings loaded", Files));
	    });
}

// Sends all files in one operation and answers with a single message 17 for the whole set, not one
// per file.
void CloudHelper::SaveSettingsFiles(const TMap<FString, FString>& Files)
{
	FAppleSDKUtils::Log(0, "<CloudHelper>: SaveSettingsFiles");
	const auto Taken = Container();
	if (!m_isCloudAvailable.load() || !Taken)
	{
		Send(17, MakeSaveCloudSettingsReturn(false, "No iCloud"));
		return;
	}
	FCloudModifyOperation Operation;
	for (const auto& [Key, Text] : Files)
	{
		FCloudRecord Record;
		Record.RecordType = SettingsType;
		Record.RecordName = Key;
		Record.Data = Utf8Bytes(Text);
		// The size only: settings are the player's own and stay out of logs.
		FAppleSDKUtils::Log(0, FString::Printf("<CloudHelper> Save settings file <%s> <%d bytes>", *Key,
		                                       static_cast<int32>(Record.Data->size())));
		Operation.RecordsToSave.push_back(std::move(Record));
	}
	// The records are built fresh, without a change tag, so the unchanged policy would refuse
	// files that already exist. This one lets the latest save win.
	Operation.SavePolicy = ECloudSavePolicy::AllKeys;
	Operation.QualityOfService = ECloudQualityOfService::UserInitiated;
	Operation.Completion = [Self = weak_from_this()](const TArray<FCloudRecordRef>&, const TArray<FString>&,
	                                                 const FCloudErrorRef& Error)
	{
		auto Helper = Self.lock();
		if (!Helper)
		{
			return;
		}
		if (!Error)
		{
			Helper->Send(17, MakeSaveCloudSettingsReturn(true, "Settings files successfully saved to cloud"));
			return;
		}
		// The map must not be empty, because its first entry is read next.
		if (Error->Code == CloudErrorCode::PartialFailure && !Error->PartialErrorsByItemId.empty())
		{
			// The first item in map order speaks for the whole set: with "a" failing on the
			// network and "b" on quota, the message is "Network error".
			const int64 First = Error->PartialErrorsByItemId.begin()->second->Code;
			if (First == CloudErrorCode::NetworkUnavailable || First == CloudErrorCode::NetworkFailure)
			{
				Helper->Send(17, MakeSaveCloudSettingsReturn(false, "Network error"));
				return;
			}
		}
		FAppleSDKUtils::Log(2, FString::Printf("<CloudHelper> Unexpected error saving settings <%lld>", Code(Error)));
		Helper->Send(17, MakeSaveCloudSettingsReturn(false, "Unexpected error"));
	};
	Taken->PrivateDatabase().AddModifyOperation(std::move(Operation));
}

// ---- Public documents ---------------------------------------------------------------------------------------------

void CloudHelper::LoadPublicData(const TArray<FString>& RecordIds)
{
	const auto Taken = Container();
	if (!Taken)
	{
		Send(7, MakeLoadPublicDataReturn(false, "iCloud container not available", {}));
		return;
	}
	FAppleSDKUtils::Log(0, "<CloudHelper>: LoadPublicData");
	FCloudFetchOperation Operation;
	Operation.RecordIds = RecordIds;
	Operation.QualityOfService = ECloudQualityOfService::UserInitiated;
	Operation.Completion = [Self = weak_from_this()](
	                           const std::map<FString, FCloudRecordRef, FStringCaseSensitiveLess>& Records,
	                           const FCloudErrorRef& Error)
	{
		auto Helper = Self.lock();
		if (!Helper)
		{
			return;
		}
		// Ids that do not exist come back as unknown items inside a partial failure: still a success without them.
		// Any other error means some document may exist and was not read.
		bool bSuccess = !Error;
		if (Error && Error->Code == CloudErrorCode::PartialFailure)
		{
			bSuccess = true;
			// One item with another error is enough to fail. Asked for A, B and C, with B unknown,
			// the result is a success with A and C; if C failed on the network, it is a failure
			// that still delivers A.
			for (const auto& [Id, Item] : Error->PartialErrorsByItemId)
			{
				bSuccess = bSuccess && Item && Item->Code == CloudErrorCode::UnknownItem;
			}
		}
		if (!bSuccess)
		{
			FAppleSDKUtils::Log(2, FString::Printf("<CloudHelper> Unexpected error reading public records <%lld>",
			                                       Code(Error)));
		}
		TArray<TPair<FString, FString>> Pairs;
		for (const auto& [Name, Record] : Records)
		{
			if (Record)
			{
				Pairs.emplace_back(Record->RecordName, Utf8Text(Record));
			}
		}
		Helper->Send(7, MakeLoadPublicDataReturn(bSuccess,
		                                         bSuccess ? "public data read" : "public data could not be read", Pairs));
	};
	Taken->PublicDatabase().AddFetchOperation(std::move(Operation));
}

// Creates a document and never updates one. Message 6 returns the id, so the caller can match the
// answer to its request, and its last flag is true only for an id already taken.
void CloudHelper::SavePublicData(const FString& RecordId, const FString& Data)
{
	const auto Taken = Container();
	if (!Taken)
	{
		Send(6, MakeSavePublicDataReturn(false, "iCloud container not available", RecordId, false));
		return;
	}
	FAppleSDKUtils::Log(0, FString::Printf("<CloudHelper>: SavePublicData <%s> ", *RecordId));
	FCloudModifyOperation Operation;
	FCloudRecord Record;
	Record.RecordType = PublicDataType;
	Record.RecordName = RecordId;
	Record.Data = Utf8Bytes(Data);
	Operation.RecordsToSave.push_back(std::move(Record));
	// Only if unchanged: a new record never overwrites one that exists under the same id.
	Operation.SavePolicy = ECloudSavePolicy::IfServerRecordUnchanged;
	Operation.QualityOfService = ECloudQualityOfService::UserInitiated;
	Operation.Completion = [Self = weak_from_this(), RecordId](const TArray<FCloudRecordRef>&, const TArray<FString>&,
	                                                           const FCloudErrorRef& Error)
	{
		auto Helper = Self.lock();
		if (!Helper)
		{
			return;
		}
		if (!Error)
		{
			FAppleSDKUtils::Log(0, "<CloudHelper>: successfully saved public record!");
			Helper->Send(6, MakeSavePublicDataReturn(true, "Record saved", RecordId, false));
			return;
		}
		const FCloudErrorRef Item = ItemError(Error, RecordId);
		// The record was sent without a tag, so a change reported by the server means the id
		// already exists.
		if (Item && Item->Code == CloudErrorCode::ServerRecordChanged)
		{
			FAppleSDKUtils::Log(0, "<CloudHelper> Public record already exists");
			Helper->Send(6, MakeSavePublicDataReturn(false, "Duplicate record id", RecordId, true));
		}
		else if (Item && Item->Code == CloudErrorCode::QuotaExceeded)
		{
			FAppleSDKUtils::Log(0, "<CloudHelper> Public db quota exceeded, deleting 100 oldest records");
			// The failure is reported before room is made, and the save isn't repeated afterwards.
			// The clean-up reports separately with message 9.
			Helper->Send(6, MakeSavePublicDataReturn(false, "Quota exceeded", RecordId, false));
			Helper->DeleteOldestPublicData(100);
		}
		else
		{
			FAppleSDKUtils::Log(2, FString::Printf("<CloudHelper> Unexpected error saving public record<%lld>",
			                                       Code(Error)));
			Helper->Send(6, MakeSavePublicDataReturn(false, "Unexpected error", RecordId, false));
		}
	};
	Taken->PublicDatabase().AddModifyOperation(std::move(Operation));
}

// Failures are logged and nothing is sent to the callback, so the completion has no need of the
// helper.
void CloudHelper::DeletePublicData(const FString& RecordId)
{
	const auto Taken = Container();
	if (!Taken)
	{
		return;
	}
	FAppleSDKUtils::Log(0, FString::Printf("<CloudHelper>: DeletePublicData <%s> ", *RecordId));
	FCloudModifyOperation Operation;
	Operation.RecordIdsToDelete.push_back(RecordId);
	Operation.QualityOfService = ECloudQualityOfService::UserInitiated;
	Operation.Completion = [RecordId](const TArray<FCloudRecordRef>&, const TArray<FString>&, const FCloudErrorRef& Error)
	{
		if (Error)
		{
			FAppleSDKUtils::Log(2, FString::Printf("<CloudHelper> failed to delete %s <%lld>", *RecordId, Code(Error)));
		}
	};
	Taken->PublicDatabase().AddModifyOperation(std::move(Operation));
}

// Deletes in rounds, since one query may return fewer records than asked for. With Count 250 and
// 100 records per query, the rounds delete 100, 100 and 50, leaving 150, 50 and 0 to go. Message 9
// is sent when the run ends, not after each round.
void CloudHelper::DeleteOldestPublicData(uint64 Count)
{
	const auto Taken = Container();
	if (!Taken)
	{
		Send(9, MakeGameKitReturn(false, "iCloud container not available"));
		return;
	}
	FAppleSDKUtils::Log(0, FString::Printf("<CloudHelper>: DeleteOldestPublicData <%llu> ",
	                                       static_cast<unsigned long long>(Count)));
	FCloudQuery Query;
	Query.RecordType = PublicDataType;
	Query.SortKey = "modificationDate";
	// Oldest first, which the loop below relies on: it takes records from the front.
	Query.bAscending = true;
	Taken->PublicDatabase().PerformQuery(
	    Query,
	    [Self = weak_from_this(), Count](const TArray<FCloudRecordRef>& Records, const FCloudErrorRef& Error)
	    {
		    auto Helper = Self.lock();
		    if (!Helper)
		    {
			    return;
		    }
		    Helper->SetLastError(Error);
		    if (Error)
		    {
			    Helper->Send(9, MakeGameKitReturn(false, "Error querying records to be deleted"));
			    return;
		    }
		    FAppleSDKUtils::Log(0, FString::Printf("<CloudHelper>: DeleteOldestPublicData found <%lu> records ",
		                                           static_cast<unsigned long>(Records.size())));
		    FCloudModifyOperation Delete;
		    for (size_t Index = 0; Index < Records.size() && Index < Count; ++Index)
		    {
			    Delete.RecordIdsToDelete.push_back(Records[Index]->RecordName);
		    }
		    // Ends the run when the query finds nothing more, and also when Count is 0; the next
		    // round would otherwise query forever.
		    if (Delete.RecordIdsToDelete.empty())
		    {
			    Helper->Send(9, MakeGameKitReturn(false, "No records found to delete"));
			    return;
		    }
		    // Can't wrap below zero, because the loop stops at Count entries.
		    const uint64 Remaining = Count - Delete.RecordIdsToDelete.size();
		    FAppleSDKUtils::Log(0, FString::Printf("<CloudHelper>: DeleteOldestPublicData about to delete <%lu> records",
		                                           static_cast<unsigned long>(Delete.RecordIdsToDelete.size())));
		    Delete.QualityOfService = ECloudQualityOfService::UserInitiated;
		    Delete.Completion = [Self = Helper->weak_from_this(), Remaining](const TArray<FCloudRecordRef>&,
		                                                                    const TArray<FString>&,
		                                                                    const FCloudErrorRef& DeleteError)
		    {
			    auto Again = Self.lock();
			    if (!Again)
			    {
				    return;
			    }
			    if (DeleteError)
			    {
				    FAppleSDKUtils::Log(2, FString::Printf("<CloudHelper> failed to delete oldest records <%lld>",
				                                           Code(DeleteError)));
				    // An error ends the run here. Querying again could return the same records and
				    // fail over and over.
				    Again->Send(9, MakeGameKitReturn(false, "Error deleting records"));
			    }
			    else if (Remaining > 0)
			    {
				    FAppleSDKUtils::Log(0, FString::Printf("<CloudHelper>: DeleteOldestPublicData still <%llu> "
				                                           "remaining, querying again",
				                                           static_cast<unsigned long long>(Remaining)));
				    // Starts the next round only after this delete has succeeded, so the new query
				    // isn't made while these records are still being removed. Each round begins in
				    // a completion, with the remaining number as its Count.
				    Again->DeleteOldestPublicData(Remaining);
			    }
			    else
			    {
				    Again->Send(9, MakeGameKitReturn(true, "Records deleted"));
			    }
		    };
		    if (auto Alive = Helper->Container())
		    {
			    Alive->PublicDatabase().AddModifyOperation(std::move(Delete));
		    }
	    });
}
