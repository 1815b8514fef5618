/*
 * Drives the iCloud helper singleton over a scripted container and checks the results it hands to
 * the registered callback, each picked out by a kind number such as 12 for sign-in, 3 for loaded
 * saves or 5 for a save. A test scripts the fake server, calls the helper, lets time pass with
 * Settle or Advance, and then reads FSentResults. Sign-in comes before the record requests, which
 * are otherwise answered with "No iCloud". The helper's cache, the fake container and the sent
 * results outlive a single call, so tests that loop over cases clear or rebuild them for each
 * case.
 */
#include "CloudTestSupport.h"
#include "Misc/FatalError.h"
#include "Misc/PlatformVersion.h"

#include <functional>

namespace
{
	// The members are public because the case scripts below reach them through a CloudHelperTest
	// reference. A TEST_F body is a derived class, and C++ does not let it use protected members
	// through a reference to its base.
	class CloudHelperTest : public FCloudTestBase
	{
	public:
		// Signed in to iCloud, with no record sent yet.
		void SignIn()
		{
			Helper().InitCloud();
			Helper().AuthenticateLocalPlayer();
			Settle();
			// A failed ASSERT returns from SignIn only, not from the test that called it, so the
			// test would run on with the sign-in results still uncleared.
			ASSERT_TRUE(Helper().IsCloudAvailable());
			FSentResults::Clear();
		}

		// Builds a sealed container image with the process's savegame key, so without a key the
		// EXPECT fails. The UUID comes from the context and not from the record name:
		// AddSave("save-a", "Cloudside") stores a save whose UUID is "save-Cloudside". The tests
		// therefore tell saves apart by GameContext.
		static TArray<uint8> ImageOf(const FString& Context)
		{
			FGameCenterSavegame Record;
			Record.UUID = "save-" + Context;
			Record.GameContext = Context;
			TArray<uint8> Image;
			EXPECT_TRUE(SerializeSave(Record, Image));
			return Image;
		}

		// Stores the save straight on the fake server, past the helper, so the helper's cache
		// knows nothing of it until LoadSavesNow. The returned record gives the ChangeTag that a
		// later save or delete must carry.
		FCloudRecordRef AddSave(const FString& Name, const FString& Context)
		{
			return Fake->Private().AddRecord({"Savegame", Name, ImageOf(Context), "", FDateTime(), ""});
		}

		// Loads the saves, so that the helper's cache holds what the server has.
		void LoadSavesNow()
		{
			Helper().LoadSaves();
			Settle();
			FSentResults::Clear();
		}

	};
} // namespace

TEST_F(CloudHelperTest, ASecondInstanceIsAFatalErrorNamingTheSingleton)
{
	Helper();
	ExpectSecondInstanceIsFatal<CloudHelper>("Attempted to allocate a second instance of the singleton: CloudHelper");
	// The first one still stands and answers.
	Helper().LoadSaves();
	// InitCloud has not run in this test, so a refusal is the right answer. It is read without
	// Settle, since it is sent within the call.
	EXPECT_EQ(FSentResults::One<FLoadSavegamesReturn>(3).Message, "No iCloud");
}

TEST_F(CloudHelperTest, SignInAnswersEachAccountAndUserOutcome)
{
	struct FCase
	{
		const char* Name;
		// Runs after the new container and helper are in place but before InitCloud, so a script
		// can still take the provider away or change the account.
		std::function<void(CloudHelperTest&)> Script;
		bool bSuccess;
		FString Message;
		FString UserID;
	};
	const FCase Cases[] = {
	    {"signed in", [](CloudHelperTest&) {}, true, "iCloud authentication succeeded",
	     "_a1b2c3d4e5f60718293a4b5c6d7e8f90"},
	    {"no container", [](CloudHelperTest&) { FCloudContainerProvider::Set(nullptr); }, false,
	     "iCloud container is not available", ""},
	    {"no account", [](CloudHelperTest& Test) { Test.Fake->SetAccountStatus(CloudAccountStatus::NoAccount); },
	     false, "iCloud authentication failed", ""},
	    {"no user", [](CloudHelperTest& Test) { Test.Fake->SetUser(std::nullopt, CloudErrorCode::NotAuthenticated); },
	     false, "<CloudHelper> iCloud authentication failed, unable to retrieve userRecord <9>", ""},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Fresh();
		// The "no container" case leaves a null provider behind. Without this line the cases after
		// it would fail for want of a container.
		FCloudContainerProvider::Set([this] { return Fake; });
		FSentResults::Clear();
		Case.Script(*this);
		Helper().InitCloud();
		Helper().AuthenticateLocalPlayer();
		// Twenty seconds is more than the 15 s sign-in watchdog, which gives a stray timeout
		// result the time to turn up after the real answer.
		Advance(FTimespan::FromSeconds(20));
		const FAuthenticateReturn Result = FSentResults::One<FAuthenticateReturn>(12);
		EXPECT_EQ(Result.Success, Case.bSuccess);
		EXPECT_EQ(Result.Message, Case.Message);
		EXPECT_TRUE(Result.User.UserID.Equals(Case.UserID));
		EXPECT_TRUE(Result.User.Username.Equals(Case.UserID));
		EXPECT_EQ(Helper().IsCloudAvailable(), Case.bSuccess);
	}
}

TEST_F(CloudHelperTest, AnAccountAnswerAfterTheWatchdogIsASecondRecordAfterTheTimeout)
{
	// The answer is due at 20 s and the watchdog fires at 15 s. The first Advance therefore shows
	// the timeout alone, and the second, which ends at 21 s, adds the late success as a second
	// result.
	Fake->SetDelay(EFakeCloudCall::AccountStatus, FTimespan::FromSeconds(20));
	Helper().InitCloud();
	Helper().AuthenticateLocalPlayer();
	Advance(FTimespan::FromSeconds(15));
	EXPECT_EQ(Messages(12), "iCloud authentication timeout");
	Advance(FTimespan::FromSeconds(6));
	EXPECT_EQ(Messages(12), "iCloud authentication timeout | iCloud authentication succeeded");
}

TEST_F(CloudHelperTest, AnAccountChangeFetchesTheUserAgain)
{
	SignIn();
	// The new ID differs from the fake's default user, so finding it in the result proves that the
	// user was fetched again and not repeated from memory.
	Fake->SetUser(FString("_0f9e8d7c6b5a4938271605f4e3d2c1b0"));
	Fake->PostAccountChanged();
	Settle();
	EXPECT_EQ(FSentResults::One<FAuthenticateReturn>(12).User.UserID, "_0f9e8d7c6b5a4938271605f4e3d2c1b0");
	// A second InitCloud keeps the one subscription.
	Helper().InitCloud();
	EXPECT_EQ(Fake->NumAccountObservers(), 1);
}

TEST_F(CloudHelperTest, WithoutICloudEveryRecordRequestAnswersNoICloud)
{
	Helper().InitCloud();
	Helper().LoadSaves();
	Helper().LoadSettings();
	Helper().SaveSettingsFiles({{"player", "{}"}});
	Helper().SaveData("save-a", "m1", ImageOf("Ashgrove"));
	Settle();
	EXPECT_EQ(Messages(3), "No iCloud");
	EXPECT_EQ(Messages(15), "No iCloud");
	EXPECT_EQ(Messages(17), "No iCloud");
	// A refused save still opens the image to fill the Savegame half and puts the caller's tag
	// "m1" on it, as ImageOf sets none. The receiver can thus tell which save was refused, while
	// the CloudSave half stays at its defaults.
	const FSaveReturn Saved = FSentResults::One<FSaveReturn>(5);
	EXPECT_EQ(Saved.FailureReason, ESaveFailureReason::NoCloud);
	EXPECT_EQ(Saved.SaveType, ESaveType::Cloud);
	EXPECT_EQ(Saved.SavegamePair.Savegame.GameContext, "Ashgrove");
	EXPECT_EQ(Saved.SavegamePair.Savegame.Tag, "m1");
	EXPECT_TRUE(Saved.SavegamePair.CloudSave.UUID.IsEmpty());
	EXPECT_EQ(Fake->Private().NumModifyOperations(), 0);
}

TEST_F(CloudHelperTest, LoadSavesFollowsTheCursorThroughEveryBatch)
{
	SignIn();
	for (int32 Index = 0; Index < 250; ++Index)
	{
		AddSave(FString::Printf("save-%03d", Index), FString::Printf("Context%03d", Index));
	}
	// 250 records in batches of 100 come as 100, 100 and 50, hence the three queries expected
	// below.
	Fake->Private().SetBatchSize(100);
	Helper().LoadSaves();
	Settle();
	const FLoadSavegamesReturn Result = FSentResults::One<FLoadSavegamesReturn>(3);
	EXPECT_TRUE(Result.Success);
	EXPECT_EQ(Result.Message, "Saves loaded");
	ASSERT_EQ(Result.Savegames.size(), 250u);
	EXPECT_EQ(Fake->Private().NumQueries(), 3);
	for (int32 Index = 0; Index < 250; ++Index)
	{
		const FCloudRecord Stored = *Fake->Private().GetRecord(FString::Printf("save-%03d", Index));
		// Comparing by position also checks that the batches are joined in order, with none lost
		// or repeated where one ends and the next begins.
		EXPECT_EQ(Result.Savegames[Index].GameContext, FString::Printf("Context%03d", Index));
		EXPECT_TRUE(Result.Savegames[Index].Tag.Equals(Stored.ChangeTag));
	}
}

TEST_F(CloudHelperTest, AQueryThatFailsStillSendsWhatArrived)
{
	SignIn();
	// An empty database is a success with no saves, not an error.
	Helper().LoadSaves();
	Settle();
	EXPECT_TRUE(FSentResults::One<FLoadSavegamesReturn>(3).Success);
	EXPECT_TRUE(FSentResults::One<FLoadSavegamesReturn>(3).Savegames.empty());

	for (const char* Name : {"a", "b", "c", "d", "e"})
	{
		AddSave(Name, Name);
	}
	// The error strikes after three records, so "a", "b" and "c" arrive and "d" and "e" do not.
	// The result is marked as failed but still carries those three.
	Fake->Private().FailQueriesAfter(3, CloudErrorCode::NetworkFailure);
	FSentResults::Clear();
	Helper().LoadSaves();
	Settle();
	const FLoadSavegamesReturn Result = FSentResults::One<FLoadSavegamesReturn>(3);
	EXPECT_FALSE(Result.Success);
	ASSERT_EQ(Result.Savegames.size(), 3u);
	EXPECT_EQ(Result.Savegames[2].GameContext, "c");
	EXPECT_EQ(Helper().GetLastError()->Code, CloudErrorCode::NetworkFailure);
}

TEST_F(CloudHelperTest, ARecordThatComesWithAnErrorIsSkippedOnEitherSystem)
{
	// CloudKit reports each record of a query through a different callback from system version 15
	// on, so both paths are run and must give the same answer.
	for (const int32 Major : {14, 15})
	{
		SCOPED_TRACE(Major);
		FScopedPlatformOSVersion Version(Major);
		SignIn();
		AddSave("kept", "Kept");
		AddSave("broken", "Broken");
		Fake->Private().SetQueryRecordError("broken", CloudErrorCode::InternalError);
		FScopedAppleSDKLogCapture Log;
		Helper().LoadSaves();
		Settle();
		const FLoadSavegamesReturn Result = FSentResults::One<FLoadSavegamesReturn>(3);
		// One bad record does not fail the load: it is left out and the rest still count as a
		// success.
		EXPECT_TRUE(Result.Success);
		ASSERT_EQ(Result.Savegames.size(), 1u);
		EXPECT_EQ(Result.Savegames[0].GameContext, "Kept");
		// Both passes share one container, so the records are taken out again before the next
		// version is tried.
		Fake->Private().RemoveRecord("kept");
		Fake->Private().RemoveRecord("broken");
	}
}

TEST_F(CloudHelperTest, TheWatchdogCancelsAnUnfinishedWalkWhichReportsWhatArrived)
{
	SignIn();
	for (int32 Index = 0; Index < 150; ++Index)
	{
		AddSave(FString::Printf("save-%03d", Index), "Fernbrook");
	}
	// Each batch takes 10 s: the first arrives, the second is still out when 15 s have passed.
	Fake->Private().SetBatchSize(100);
	Fake->SetDelay(EFakeCloudCall::Query, FTimespan::FromSeconds(10));
	FScopedAppleSDKLogCapture Log;
	Helper().LoadSaves();
	// At 14 s the first 100 saves are in hand, yet nothing has been sent: a load reports once,
	// when the walk ends, and not batch by batch.
	Advance(FTimespan::FromSeconds(14));
	EXPECT_TRUE(FSentResults::OfKind(3).empty());
	// This second reaches the 15 s limit. The walk is cancelled with batch two due only at 20 s,
	// so the result holds 100 of the 150 saves and OperationCancelled is the last error.
	Advance(FTimespan::FromSeconds(1));
	const FLoadSavegamesReturn Result = FSentResults::One<FLoadSavegamesReturn>(3);
	EXPECT_FALSE(Result.Success);
	EXPECT_EQ(Result.Savegames.size(), 100u);
	EXPECT_EQ(Helper().GetLastError()->Code, CloudErrorCode::OperationCancelled);
	bool bLogged = false;
	for (const auto& Message : Log.GetMessages())
	{
		bLogged |= Message.Level == 2 &&
		           Message.Text == "<CloudHelper> query saves operation has not finished - cancelling";
	}
	EXPECT_TRUE(bLogged);
	// The late batch finds the walk over.
	Advance(FTimespan::FromSeconds(30));
	EXPECT_EQ(FSentResults::OfKind(3).size(), 1u);
}

TEST_F(CloudHelperTest, SaveOutcomesGiveTheirResultAndCache)
{
	struct FCase
	{
		const char* Name;
		// Prepares the server and the cache; returns the existing tag the save carries.
		std::function<FString(CloudHelperTest&)> Script;
		bool bSuccess;
		FString Message;
		ESaveFailureReason Reason;
		FString CloudContext; // of the CloudSave half; empty: a default half
		// Whether the helper holds a change tag for "save-x" afterwards. A conflict leaves the
		// server's record cached, while an unknown item leaves none.
		bool bCachedAfter;
	};
	const FCase Cases[] = {
	    {"new record", [](CloudHelperTest&) { return FString(); }, true, "Success", ESaveFailureReason::None, "Mine",
	     true},
	    {"uncached name the server has",
	     [](CloudHelperTest& Test)
	     {
		     // The record is not loaded, so the helper has no cached tag to compare and sends the
		     // save. It is the server that refuses it, and its own copy comes back as the
		     // CloudSave half.
		     Test.AddSave("save-x", "Theirs");
		     return FString();
	     },
	     false, "Save conflict", ESaveFailureReason::Conflict, "Theirs", true},
	    {"record gone from the server",
	     [](CloudHelperTest& Test)
	     {
		     // The load caches the record and the save carries the same tag, so the local conflict
		     // test passes. Only the server can then tell that the record is gone. The result
		     // counts as a conflict, but with a default CloudSave half, and the cached entry is
		     // dropped.
		     const FString Tag = Test.AddSave("save-x", "Old")->ChangeTag;
		     Test.LoadSavesNow();
		     Test.Fake->Private().RemoveRecord("save-x");
		     return Tag;
	     },
	     false, "Unknown item", ESaveFailureReason::Conflict, "", false},
	    {"quota", [](CloudHelperTest& Test)
	     {
		     Test.Fake->Private().SetItemError("save-x", CloudErrorCode::QuotaExceeded);
		     return FString();
	     },
	     false, "Quota exceeded", ESaveFailureReason::CloudDeviceFull, "", false},
	    {"network unavailable", [](CloudHelperTest& Test)
	     {
		     Test.Fake->Private().SetItemError("save-x", CloudErrorCode::NetworkUnavailable);
		     return FString();
	     },
	     false, "Network error", ESaveFailureReason::NetworkError, "", false},
	    {"network failure", [](CloudHelperTest& Test)
	     {
		     Test.Fake->Private().SetItemError("save-x", CloudErrorCode::NetworkFailure);
		     return FString();
	     },
	     false, "Network error", ESaveFailureReason::NetworkError, "", false},
	    {"whole operation fails with a network code", [](CloudHelperTest& Test)
	     {
		     // The code is the same as in the case before, but here it belongs to the whole
		     // operation and not to the record. Only an error on the record itself is reported as
		     // "Network error".
		     Test.Fake->Private().SetModifyError(CloudErrorCode::NetworkFailure);
		     return FString();
	     },
	     false, "Unexpected error", ESaveFailureReason::Unknown, "", false},
	    {"permission", [](CloudHelperTest& Test)
	     {
		     Test.Fake->Private().SetItemError("save-x", CloudErrorCode::PermissionFailure);
		     return FString();
	     },
	     false, "Unexpected error", ESaveFailureReason::Unknown, "", false},
	    {"never answered", [](CloudHelperTest& Test)
	     {
		     Test.Fake->Withhold(EFakeCloudCall::Modify);
		     return FString();
	     },
	     false, "Unexpected error", ESaveFailureReason::Unknown, "", false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Fresh();
		SignIn();
		// The script has to run after SignIn, since LoadSavesNow needs iCloud to be available, and
		// before SaveData, so that the server state is ready.
		const FString Tag = Case.Script(*this);
		Helper().SaveData("save-x", Tag, ImageOf("Mine"));
		// Nothing but time can end the withheld modify call, so the clock goes on 61 s, past the
		// point where the helper gives up and reports.
		Advance(FTimespan::FromSeconds(61));
		const FSaveReturn Result = FSentResults::One<FSaveReturn>(5);
		EXPECT_EQ(Result.Success, Case.bSuccess);
		EXPECT_EQ(Result.Message, Case.Message);
		EXPECT_EQ(Result.FailureReason, Case.Reason);
		EXPECT_EQ(Result.SaveType, ESaveType::Cloud);
		EXPECT_EQ(Result.SavegamePair.Savegame.GameContext, "Mine");
		EXPECT_EQ(Result.SavegamePair.CloudSave.GameContext, Case.CloudContext);
		// Read after the save, so it holds the tag the server gave last. It is empty when no
		// record exists, as after a quota error, and is therefore used only in the cases that
		// expect a server or cached copy.
		const std::optional<FCloudRecord> Server = Fake->Private().GetRecord("save-x");
		if (Case.bSuccess)
		{
			// Both halves carry the same bytes and the tag the server gave.
			EXPECT_TRUE(Result.SavegamePair.Savegame.Tag.Equals(Server->ChangeTag));
			EXPECT_TRUE(Result.SavegamePair.CloudSave.Tag.Equals(Server->ChangeTag));
		}
		else
		{
			// A failed save hands back the tag the caller passed in, even when the server's tag is
			// known.
			EXPECT_TRUE(Result.SavegamePair.Savegame.Tag.Equals(Tag));
		}
		if (!Case.CloudContext.IsEmpty())
		{
			EXPECT_TRUE(Result.SavegamePair.CloudSave.Tag.Equals(Server->ChangeTag));
		}
		EXPECT_EQ(Helper().GetCachedChangeTag("save-x").has_value(), Case.bCachedAfter);
		if (Case.bCachedAfter)
		{
			EXPECT_TRUE(Helper().GetCachedChangeTag("save-x")->Equals(Server->ChangeTag));
		}
	}
}

TEST_F(CloudHelperTest, TheLocalConflictTestComparesTagsWithoutAskingTheServer)
{
	SignIn();
	const FString Tag = AddSave("save-a", "Cloudside")->ChangeTag;
	AddSave("save-b", "Untagged");
	// The tag must be stripped before LoadSavesNow, or the cache would hold the real one and the
	// "both empty" case would turn into a conflict.
	Fake->Private().StripChangeTag("save-b");
	LoadSavesNow();

	struct FCase
	{
		const char* Record;
		FString ExistingTag;
		bool bConflict;
	};
	const FCase Cases[] = {
	    {"save-a", "", true},           // the cached record has a tag, the save none
	    {"save-a", Tag + "x", true},    // another tag
	    {"save-a", Tag.ToUpper(), true}, // tags compare exactly, letter case too
	    {"save-b", "", false},          // both empty
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.ExistingTag);
		FSentResults::Clear();
		const int32 SentBefore = Fake->Private().NumModifyOperations();
		// No Settle follows. A local conflict has to be answered within the call, and a save that
		// passes the test must have started its modify operation by the time the call returns.
		Helper().SaveData(Case.Record, Case.ExistingTag, ImageOf("Deviceside"));
		if (Case.bConflict)
		{
			const FSaveReturn Result = FSentResults::One<FSaveReturn>(5);
			EXPECT_EQ(Result.Message, "Save conflict");
			EXPECT_EQ(Result.FailureReason, ESaveFailureReason::Conflict);
			EXPECT_EQ(Result.SavegamePair.Savegame.GameContext, "Deviceside");
			EXPECT_TRUE(Result.SavegamePair.Savegame.Tag.Equals(Case.ExistingTag));
			EXPECT_EQ(Result.SavegamePair.CloudSave.GameContext, "Cloudside");
			EXPECT_TRUE(Result.SavegamePair.CloudSave.Tag.Equals(Tag));
			// An unchanged count shows that the conflict was found from the cache alone.
			EXPECT_EQ(Fake->Private().NumModifyOperations(), SentBefore);
		}
		else
		{
			EXPECT_EQ(Fake->Private().NumModifyOperations(), SentBefore + 1);
		}
	}
}

TEST_F(CloudHelperTest, DeleteSaveNeedsTheCachedTagAndAnUnchangedServerCopy)
{
	SignIn();
	const FString TagA = AddSave("save-a", "A")->ChangeTag;
	const FString TagB = AddSave("save-b", "B")->ChangeTag;
	LoadSavesNow();

	// The first tag differs from the cached one and the second name is not cached at all. Both
	// requests end before anything is sent, hence the zero operations.
	Helper().DeleteSave("save-a", TagA + "-stale");
	Helper().DeleteSave("save-unknown", "");
	Settle();
	EXPECT_EQ(Fake->Private().NumModifyOperations(), 0);

	// Changed on the server since it was read: the pre-delete save fails and nothing is deleted.
	Fake->Private().AddRecord({"Savegame", "save-b", ImageOf("B2"), "", FDateTime(), ""});
	// TagB still equals the cached tag, so this delete gets past the local test and the server has
	// to catch the change. The delete of "save-a" beside it shows that an unchanged record does
	// go.
	Helper().DeleteSave("save-b", TagB);
	Helper().DeleteSave("save-a", TagA);
	Settle();
	EXPECT_TRUE(Fake->Private().GetRecord("save-b").has_value());
	EXPECT_FALSE(Fake->Private().GetRecord("save-a").has_value());
	// Deleting a save sends no result, whether it worked or not, so a caller cannot wait for one.
	EXPECT_TRUE(FSentResults::All().empty());
}

TEST_F(CloudHelperTest, SettingsLoadEveryBatchAndSaveOverwriting)
{
	SignIn();
	Fake->Private().SetBatchSize(100);
	for (int32 Index = 0; Index < 120; ++Index)
	{
		// Settings are stored as plain JSON text and not as a sealed container image, which is why
		// the test can compare the stored bytes with the text directly.
		const FString Text = FString::Printf("{\"settings\":{\"volume\":{\"value\":\"%d\"}}}", Index);
		Fake->Private().AddRecord({"Settings", FString::Printf("player%03d", Index),
		                           TArray<uint8>(Text.View().begin(), Text.View().end()), "", FDateTime(), ""});
	}
	Helper().LoadSettings();
	Settle();
	const FLoadSettingsFilesReturn Loaded = FSentResults::One<FLoadSettingsFilesReturn>(15);
	EXPECT_TRUE(Loaded.Success);
	EXPECT_EQ(Loaded.Message, "Cloud Settings loaded");
	ASSERT_EQ(Loaded.SettingsFiles.size(), 120u);
	// With batches of 100, "player119" comes in the second one, so its value shows that the cursor
	// was followed.
	EXPECT_EQ(Loaded.SettingsFiles.at("player119").Settings.at("volume").Value, "119");

	// Saving overwrites whatever tag the server copy has.
	const FString Secret = "{\"settings\":{\"nickname\":{\"value\":\"Wrenfield\"}}}";
	// The capture must be in place before the save, or the check that the nickname stays out of
	// the log would have nothing to look at.
	FScopedAppleSDKLogCapture Log;
	Helper().SaveSettingsFiles({{"player000", Secret}});
	Settle();
	EXPECT_EQ(Messages(17), "Settings files successfully saved to cloud");
	const FCloudRecord Stored = *Fake->Private().GetRecord("player000");
	EXPECT_EQ(FString(reinterpret_cast<const char*>(Stored.Data->data()), Stored.Data->size()), Secret);
	// The log names the key and the size, never the text.
	bool bNamed = false;
	for (const auto& Message : Log.GetMessages())
	{
		EXPECT_FALSE(Message.Text.Contains("Wrenfield")) << *Message.Text;
		bNamed |= Message.Text == FString::Printf("<CloudHelper> Save settings file <player000> <%d bytes>",
		                                          static_cast<int32>(Secret.View().size()));
	}
	EXPECT_TRUE(bNamed);
}

TEST_F(CloudHelperTest, SettingsSaveFailuresTellANetworkErrorFromOthers)
{
	SignIn();
	struct FCase
	{
		std::function<void(FFakeCloudDatabase&)> Script;
		FString Message;
	};
	// A network code counts as "Network error" when it is given for a single file. The same code
	// for the whole operation is "Unexpected error", just as for saves.
	const FCase Cases[] = {
	    {[](FFakeCloudDatabase& Db) { Db.SetItemError("a", CloudErrorCode::NetworkUnavailable); }, "Network error"},
	    {[](FFakeCloudDatabase& Db) { Db.SetItemError("a", CloudErrorCode::NetworkFailure); }, "Network error"},
	    {[](FFakeCloudDatabase& Db) { Db.SetItemError("a", CloudErrorCode::QuotaExceeded); }, "Unexpected error"},
	    {[](FFakeCloudDatabase& Db) { Db.SetModifyError(CloudErrorCode::NetworkFailure); }, "Unexpected error"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Message);
		FSentResults::Clear();
		// The cases share one container, so the errors of the case before are taken back first. A
		// modify error of 0 means none.
		Fake->Private().ClearItemErrors();
		Fake->Private().SetModifyError(0);
		Case.Script(Fake->Private());
		// Only "a" is ever given an error of its own, yet one failed file is enough to make the
		// single result for both files a failure.
		Helper().SaveSettingsFiles({{"a", "{}"}, {"b", "{}"}});
		Settle();
		EXPECT_EQ(Messages(17), Case.Message);
	}
}
