/*
 * Checks the helper's requests on the public database: saving a document under an ID, loading by
 * ID, deleting one, and clearing the oldest when the quota is used up. Each test fills or scripts
 * the fake public database, calls the helper, settles, and reads the results of kind 6 for saves,
 * 7 for loads and 9 for clean-ups. The fixture calls InitCloud before each test, and a test that
 * calls Fresh must call it again, because Fresh replaces the helper.
 */
#include "CloudTestSupport.h"

namespace
{
	class CloudPublicData : public FCloudTestBase
	{
	protected:
		void SetUp() override
		{
			FCloudTestBase::SetUp();
			// AuthenticateLocalPlayer is not called: these requests need the container but no
			// sign-in.
			Helper().InitCloud();
		}

		static TArray<uint8> Bytes(const FString& Text) { return TArray<uint8>(Text.View().begin(), Text.View().end()); }

		// Count documents, the oldest first, a minute apart.
		void AddDocuments(int32 Count, const FString& Creator = FString())
		{
			for (int32 Index = 0; Index < Count; ++Index)
			{
				// The padded number follows the age, so doc-000 is the oldest and a test can tell
				// by name which documents a clean-up should have taken. An empty Creator stands
				// for the player's own document.
				Fake->Public().AddRecord({"PublicData", FString::Printf("doc-%03d", Index), Bytes("{}"), "",
				                          FDateTime(2026, 3, 1) + FTimespan::FromMinutes(Index), Creator});
			}
		}
	};
} // namespace

TEST_F(CloudPublicData, SavingUnderAnIdThatExistsKeepsTheStoredText)
{
	Helper().SavePublicData("route-card-1", "{\"stops\":3}");
	Settle();
	FSavePublicDataReturn Saved = FSentResults::One<FSavePublicDataReturn>(6);
	EXPECT_TRUE(Saved.Success);
	EXPECT_EQ(Saved.Message, "Record saved");
	EXPECT_EQ(Saved.RecordName, "route-card-1");

	FSentResults::Clear();
	// The text differs from the first save, so the stored bytes show which one was kept: the
	// first, as a public save never overwrites.
	Helper().SavePublicData("route-card-1", "{\"stops\":9}");
	Settle();
	Saved = FSentResults::One<FSavePublicDataReturn>(6);
	EXPECT_FALSE(Saved.Success);
	EXPECT_EQ(Saved.Message, "Duplicate record id");
	EXPECT_TRUE(Saved.IsDuplicateRecordId);
	EXPECT_EQ(Saved.RecordName, "route-card-1");
	EXPECT_EQ(Fake->Public().GetRecord("route-card-1")->Data, Bytes("{\"stops\":3}"));
}

TEST_F(CloudPublicData, AnyOtherSaveErrorIsUnexpected)
{
	Fake->Public().SetModifyError(CloudErrorCode::NetworkFailure);
	Helper().SavePublicData("route-card-2", "{}");
	Settle();
	const FSavePublicDataReturn Saved = FSentResults::One<FSavePublicDataReturn>(6);
	EXPECT_EQ(Saved.Message, "Unexpected error");
	EXPECT_FALSE(Saved.IsDuplicateRecordId);
}

TEST_F(CloudPublicData, AnExhaustedQuotaReportsFirstThenClearsTheHundredOldest)
{
	AddDocuments(250);
	// The quota equals the 250 documents already there, so one more is refused. The clean-up then
	// removes doc-000 to doc-099 and leaves 150.
	Fake->Public().SetQuota(250);
	Helper().SavePublicData("route-card-new", "{}");
	Settle();
	const auto All = FSentResults::All();
	// One save call gives two results here, and their order matters: the refusal comes first, then
	// the outcome of the clean-up.
	ASSERT_EQ(All.size(), 2u);
	EXPECT_EQ(All[0].Kind, 6);
	EXPECT_EQ(FSentResults::One<FSavePublicDataReturn>(6).Message, "Quota exceeded");
	EXPECT_EQ(All[1].Kind, 9);
	const FGameKitReturn Cleared = FSentResults::One<FGameKitReturn>(9);
	EXPECT_TRUE(Cleared.Success);
	EXPECT_EQ(Cleared.Message, "Records deleted");
	// The document itself is not saved again; the 150 newest remain.
	EXPECT_FALSE(Fake->Public().GetRecord("route-card-new").has_value());
	EXPECT_EQ(Fake->Public().NumRecords(), 150);
	EXPECT_FALSE(Fake->Public().GetRecord("doc-099").has_value());
	EXPECT_TRUE(Fake->Public().GetRecord("doc-100").has_value());
}

TEST_F(CloudPublicData, DeletingTheOldestStopsWhenNothingIsLeft)
{
	struct FCase
	{
		int32 Documents;
		uint64 Count;
		FString Messages;
		int32 Left;
	};
	// The message tells whether the full count was reached, not whether anything was deleted. With
	// 30 documents and 100 asked for, all 30 go, but 70 are still owed when the database is empty,
	// so the answer is "No records found to delete". With 130 of 130 the count is met and the
	// answer is "Records deleted".
	const FCase Cases[] = {
	    {250, 100, "Records deleted", 150},
	    {30, 100, "No records found to delete", 0},
	    {0, 5, "No records found to delete", 0},
	    {130, 130, "Records deleted", 0}, // two batches of the database's 100
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Documents);
		// Gives each case an empty database and a new helper, which has to be initialised again
		// before it can answer.
		Fresh();
		Helper().InitCloud();
		FSentResults::Clear();
		AddDocuments(Case.Documents);
		Helper().DeleteOldestPublicData(Case.Count);
		Settle();
		EXPECT_EQ(Messages(9), Case.Messages);
		EXPECT_EQ(Fake->Public().NumRecords(), Case.Left);
	}
}

TEST_F(CloudPublicData, OnlyCreatorsMayDeleteSoOtherPlayersDocumentsFailTheCleanUp)
{
	AddDocuments(3, "_someone-else");
	// Dated after the other three, so it is the last of the four oldest. It is deleted although
	// the others are refused, which shows that a failed clean-up may still have removed some
	// documents.
	Fake->Public().AddRecord({"PublicData", "mine", Bytes("{}"), "", FDateTime(2026, 4, 1), ""});
	Fake->Public().SetDeleteByCreatorOnly(true);
	Helper().DeleteOldestPublicData(4);
	Settle();
	EXPECT_EQ(Messages(9), "Error deleting records");
	EXPECT_EQ(Fake->Public().NumRecords(), 3);
	EXPECT_FALSE(Fake->Public().GetRecord("mine").has_value());
}

TEST_F(CloudPublicData, AFailedQueryEndsTheCleanUp)
{
	AddDocuments(3);
	// Zero means that the query fails before it delivers a single record, so no delete is tried.
	Fake->Public().FailQueriesAfter(0, CloudErrorCode::NetworkUnavailable);
	Helper().DeleteOldestPublicData(3);
	Settle();
	EXPECT_EQ(Messages(9), "Error querying records to be deleted");
	EXPECT_EQ(Helper().GetLastError()->Code, CloudErrorCode::NetworkUnavailable);
}

TEST_F(CloudPublicData, LoadingReportsMissingIdsAsAbsentAndFailuresAsFailures)
{
	Fake->Public().AddRecord({"PublicData", "card-a", Bytes("{\"from\":\"Larkspur Fell\"}"), "", FDateTime(), ""});
	Fake->Public().AddRecord({"PublicData", "card-b", Bytes("{}"), "", FDateTime(), ""});
	struct FCase
	{
		const char* Name;
		TArray<FString> Ids;
		std::function<void(FFakeCloudDatabase&)> Script;
		// False as soon as one ID fails with a real error, even if others were loaded: in the last
		// case "card-a" still arrives. An ID that does not exist is no error and is simply absent
		// from Found.
		bool bSuccess;
		TArray<FString> Found;
	};
	const FCase Cases[] = {
	    {"no ids", {}, [](FFakeCloudDatabase&) {}, true, {}},
	    {"one there, one missing", {"card-a", "card-zz"}, [](FFakeCloudDatabase&) {}, true, {"card-a"}},
	    {"failed fetch", {"card-a"}, [](FFakeCloudDatabase& Db) { Db.SetFetchError(CloudErrorCode::NetworkFailure); },
	     false, {}},
	    {"one record failed on its own", {"card-a", "card-b"},
	     [](FFakeCloudDatabase& Db) { Db.SetItemError("card-b", CloudErrorCode::NetworkFailure); }, false, {"card-a"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FSentResults::Clear();
		// The container is kept from case to case, so the errors set by an earlier script have to
		// be cleared before the next one runs.
		Fake->Public().SetFetchError(0);
		Fake->Public().ClearItemErrors();
		Case.Script(Fake->Public());
		Helper().LoadPublicData(Case.Ids);
		Settle();
		const FLoadPublicDataReturn Loaded = FSentResults::One<FLoadPublicDataReturn>(7);
		EXPECT_EQ(Loaded.Success, Case.bSuccess);
		TArray<FString> Names;
		for (const auto& [Name, Data] : Loaded.Records)
		{
			Names.push_back(Name);
		}
		EXPECT_EQ(Names, Case.Found);
		if (Loaded.Records.contains("card-a"))
		{
			EXPECT_EQ(Loaded.Records.at("card-a"), "{\"from\":\"Larkspur Fell\"}");
		}
	}
}

TEST_F(CloudPublicData, WithoutAContainerEveryRequestSaysSo)
{
	// Must come before Fresh and InitCloud, because the helper made in SetUp was already
	// initialised with a container.
	FCloudContainerProvider::Set(nullptr);
	Fresh();
	Helper().InitCloud();
	Helper().LoadPublicData({"card-a"});
	Helper().SavePublicData("card-a", "{}");
	Helper().DeletePublicData("card-a");
	Helper().DeleteOldestPublicData(1);
	EXPECT_EQ(Messages(7), "iCloud container not available");
	EXPECT_EQ(Messages(6), "iCloud container not available");
	EXPECT_EQ(FSentResults::One<FSavePublicDataReturn>(6).RecordName, "card-a");
	EXPECT_EQ(Messages(9), "iCloud container not available");
	// Four requests but three results: DeletePublicData stays silent even when there is no
	// container. The answers are read without Settle, as they are sent within the calls.
	EXPECT_EQ(FSentResults::All().size(), 3u);
}

TEST_F(CloudPublicData, DeletingOneDocumentSendsNothing)
{
	AddDocuments(2);
	Helper().DeletePublicData("doc-000");
	// Deleting an unknown ID changes nothing and reports nothing, so of the two documents only
	// doc-000 is gone.
	Helper().DeletePublicData("doc-missing");
	Settle();
	EXPECT_EQ(Fake->Public().NumRecords(), 1);
	EXPECT_TRUE(FSentResults::All().empty());
}
