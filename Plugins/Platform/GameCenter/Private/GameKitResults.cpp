/*
 * Carries results across a text boundary in both directions. The Make functions fill a result
 * struct and turn it into JSON; HandleGKCallback takes such a text with a kind number, reads it
 * back into the struct that the table pairs with that number, and calls the matching handler
 * method. The Make functions do not write the kind into the text, so the sender must pass the
 * number whose struct fits. Once the engine is down they return empty text, which the reading side
 * drops for each kind that is parsed.
 */
#include "GameKitResults.h"

#include "AppleSDKUtils.h"
#include "GameCenterSavegameLibrary.h"
#include "Misc/App.h"
#include "Misc/PlatformMisc.h"
#include "SavegameContainer.h"

#include <optional>

namespace
{
	using FDispatch = void (*)(IGameCenterResultHandler& Handler, const FString& Json);

	// Struct and handler method are template arguments, so each instantiation is a plain function
	// that fits FDispatch and can sit in the constexpr table.
	template <typename TResult, void (IGameCenterResultHandler::*Handle)(const TResult&)>
	void ReadAndHandle(IGameCenterResultHandler& Handler, const FString& Json)
	{
		// A fresh default each time: a member the text lacks keeps its default, never a value of an earlier record.
		TResult Result{};
		// Empty text is what ToJson yields while the engine is down. It ends here without a
		// handler call, as does text that does not parse, so a handler waiting for an answer gets
		// none in either case.
		if (Json.IsEmpty() || !JsonStringToStruct(Json.View(), Result))
		{
			return;
		}
		(Handler.*Handle)(Result);
	}

	// Kind 0 skips parsing: the handler gets the text as it came, even when it is empty.
	void HandleRegistrationText(IGameCenterResultHandler& Handler, const FString& Json)
	{
		Handler.HandleRegistration(Json);
	}

	using H = IGameCenterResultHandler;

	// Kind -> struct -> handler. Kind 8 is sent by nobody; 9 (oldest public documents deleted, FGameKitReturn) is
	// read by nobody.
	constexpr FDispatch KindTable[] = {
	    /*  0 */ &HandleRegistrationText,
	    /*  1 */ &ReadAndHandle<FAuthenticateReturn, &H::HandleAuthenticate>,
	    /*  2 */ &ReadAndHandle<FLoadSavegamesReturn, &H::HandleLocalSavegamesLoaded>,
	    /*  3 */ &ReadAndHandle<FLoadSavegamesReturn, &H::HandleCloudSavegamesLoaded>,
	    /*  4 */ &ReadAndHandle<FSaveLocalSavesReturn, &H::HandleLocalSavesWritten>,
	    /*  5 */ &ReadAndHandle<FSaveReturn, &H::HandleSaved>,
	    /*  6 */ &ReadAndHandle<FSavePublicDataReturn, &H::HandlePublicDataSaved>,
	    /*  7 */ &ReadAndHandle<FLoadPublicDataReturn, &H::HandlePublicDataLoaded>,
	    /*  8 */ nullptr,
	    /*  9 */ nullptr,
	    /* 10 */ &ReadAndHandle<FGetLeaderboardEntriesReturn, &H::HandleLeaderboardEntries>,
	    /* 11 */ &ReadAndHandle<FLoadAvatarReturn, &H::HandleAvatarLoaded>,
	    /* 12 */ &ReadAndHandle<FAuthenticateReturn, &H::HandleCloudAccount>,
	    /* 13 */ &ReadAndHandle<FIsPresentingGameCenterReturn, &H::HandlePresentingGameCenter>,
	    /* 14 */ &ReadAndHandle<FLoadSettingsFilesReturn, &H::HandleLocalSettingsLoaded>,
	    /* 15 */ &ReadAndHandle<FLoadSettingsFilesReturn, &H::HandleCloudSettingsLoaded>,
	    /* 16 */ &ReadAndHandle<FSaveLocalSettingsReturn, &H::HandleLocalSettingsSaved>,
	    /* 17 */ &ReadAndHandle<FSaveCloudSettingsReturn, &H::HandleCloudSettingsSaved>,
	    /* 18 */ &ReadAndHandle<FPublishDocumentReturn, &H::HandleDocumentPublished>,
	};

	bool IsEngineUp()
	{
		return FApp::IsRunning() && !IsEngineExitRequested();
	}

	// Each Make function ends here, so the engine check is made at the moment of serialising, even
	// where the function already checked on entry.
	template <typename TResult>
	FString ToJson(const TResult& Result)
	{
		return IsEngineUp() ? JsonStructToString(Result) : FString();
	}

	FGameKitReturn Base(bool Success, const FString& Message)
	{
		FGameKitReturn Result;
		Result.Success = Success;
		Result.Message = Message;
		return Result;
	}

	template <typename TResult>
	TResult Derived(bool Success, const FString& Message)
	{
		TResult Result{};
		// Assigns only the FGameKitReturn part of the struct. The members TResult adds keep their
		// defaults until the caller sets them, and TResult must derive from FGameKitReturn for the
		// cast to compile.
		static_cast<FGameKitReturn&>(Result) = Base(Success, Message);
		return Result;
	}

	// The record an image holds; none when it does not read (DecryptSave logs why), rather than a half-read one.
	std::optional<FGameCenterSavegame> ReadImage(TArray<uint8> Bytes)
	{
		FGameCenterSavegame Savegame;
		if (!DecryptSave(Savegame, Bytes))
		{
			return std::nullopt;
		}
		return Savegame;
	}

	// A pair half from its image: read into a default record when there is an image, then tagged when there is a tag.
	// An image that does not read leaves the half default, untagged: it names no record.
	FGameCenterSavegame ReadHalf(const uint8* Image, size_t Length, const FString& Tag)
	{
		if (!Image || Length == 0)
		{
			return FGameCenterSavegame();
		}
		// The range is copied into an array of its own, so the caller's buffer need only live for
		// the duration of this call.
		std::optional<FGameCenterSavegame> Savegame = ReadImage(TArray<uint8>(Image, Image + Length));
		if (!Savegame)
		{
			return FGameCenterSavegame();
		}
		// With an empty tag the record keeps whatever tag decoding left in it, unlike
		// MakeLoadSavegamesReturn, which overwrites the tag in every case.
		if (!Tag.IsEmpty())
		{
			Savegame->Tag = Tag;
		}
		return *Savegame;
	}
}

void HandleGKCallback(IGameCenterResultHandler& Handler, int32 Kind, const FString& Json)
{
	// The range test must come before the lookup. The table has 19 slots, so 18 is the last valid
	// kind; -1, 19 and the null slots 8 and 9 all return without a call. A new kind has to go in
	// at its own index, since position is the only link between number and handler.
	if (Kind < 0 || Kind >= static_cast<int32>(std::size(KindTable)) || !KindTable[Kind])
	{
		return;
	}
	KindTable[Kind](Handler, Json);
}

FString MakeAuthenticateReturn(bool Success, const FString& Message, const FString& UserID, const FString& Username,
                               bool Underage)
{
	// Kinds 1 and 12 both read this struct, so the same text can serve either; the number sent
	// with it picks the handler.
	FAuthenticateReturn Result = Derived<FAuthenticateReturn>(Success, Message);
	Result.User.UserID = UserID;
	Result.User.Username = Username;
	Result.Underage = Underage;
	return ToJson(Result);
}

FString MakeLoadSavegamesReturn(bool Success, const FString& Message, const TArray<TArray<uint8>>& Images,
                                const TArray<FString>& Tags)
{
	// Leaves before any image is decoded, as the text would come out empty anyway.
	if (!IsEngineUp())
	{
		return FString();
	}
	FLoadSavegamesReturn Result = Derived<FLoadSavegamesReturn>(Success, Message);
	for (size_t Index = 0; Index < Images.size(); ++Index)
	{
		// Images and tags are matched by index. Tags may be the shorter list: with three images
		// and two tags, the third image gets an empty tag. Surplus tags are ignored.
		const FString Tag = Index < Tags.size() ? Tags[Index] : FString();
		std::optional<FGameCenterSavegame> Savegame = ReadImage(Images[Index]);
		if (!Savegame)
		{
			// One bad image does not fail the load: its tag is reported apart, the rest still go
			// through, and Success stays as the caller passed it.
			Result.UnreadableTags.push_back(Tag);
			continue;
		}
		Savegame->Tag = Tag;
		Result.Savegames.push_back(std::move(*Savegame));
	}
	return ToJson(Result);
}

FString MakeSaveReturn(bool Success, const FString& Message, ESaveFailureReason FailureReason, ESaveType SaveType,
                       const uint8* LocalImage, size_t LocalLength, const FString& LocalTag, const uint8* CloudImage,
                       size_t CloudLength, const FString& CloudTag)
{
	if (!IsEngineUp())
	{
		return FString();
	}
	FSaveReturn Result = Derived<FSaveReturn>(Success, Message);
	Result.FailureReason = FailureReason;
	Result.SaveType = SaveType;
	// Both halves are always filled in. A null or zero-length image gives a default record, so a
	// save with no cloud side still yields a complete pair.
	Result.SavegamePair.Savegame = ReadHalf(LocalImage, LocalLength, LocalTag);
	Result.SavegamePair.CloudSave = ReadHalf(CloudImage, CloudLength, CloudTag);
	return ToJson(Result);
}

FString MakeGameKitReturn(bool Success, const FString& Message)
{
	// Only the base fields are sent, which matches kind 9, whose table slot is null.
	return ToJson(Base(Success, Message));
}

FString MakeSavePublicDataReturn(bool Success, const FString& Message, const FString& RecordName,
                                 bool IsDuplicateRecordId)
{
	FSavePublicDataReturn Result = Derived<FSavePublicDataReturn>(Success, Message);
	Result.RecordName = RecordName;
	Result.IsDuplicateRecordId = IsDuplicateRecordId;
	return ToJson(Result);
}

FString MakeLoadPublicDataReturn(bool Success, const FString& Message, const TArray<TPair<FString, FString>>& Records)
{
	FLoadPublicDataReturn Result = Derived<FLoadPublicDataReturn>(Success, Message);
	// When an id occurs twice, the later record wins. With keys compared without case, ("Ab", x)
	// followed by ("aB", y) leaves the single entry "aB" with y.
	for (const auto& [Id, Data] : Records)
	{
		// erase first: a case-insensitive map would keep the earlier key's spelling on assignment.
		Result.Records.erase(Id);
		Result.Records.emplace(Id, Data);
	}
	return ToJson(Result);
}

FString MakeIsPresentingGameCenterReturn(bool Success, const FString& Message, bool IsPresenting)
{
	FIsPresentingGameCenterReturn Result = Derived<FIsPresentingGameCenterReturn>(Success, Message);
	Result.IsPresenting = IsPresenting;
	return ToJson(Result);
}

FString MakeLeaderboardEntry(const FString& UserID, const FString& Username, uint64 Score, uint64 Rank,
                             uint64 CustomData)
{
	// Gives the text of a single entry, the form in which MakeGetLeaderboardEntriesReturn expects
	// each of its EntryTexts.
	return ToJson(MakeLeaderboardEntryRecord(UserID, Username, Score, Rank, CustomData));
}

FString MakeGetLeaderboardEntriesReturn(bool Success, const FString& Message, const FString& LeaderboardID,
                                        const TArray<FString>& EntryTexts)
{
	if (!IsEngineUp())
	{
		return FString();
	}
	FGetLeaderboardEntriesReturn Result = Derived<FGetLeaderboardEntriesReturn>(Success, Message);
	Result.Entries.ID = LeaderboardID;
	for (const FString& Text : EntryTexts)
	{
		// An entry that does not read is left out rather than shown as a blank player with score 0.
		FLeaderboardEntry Entry;
		// Entries arrive as JSON and are parsed back so that they nest in the result as structs
		// instead of as strings within a string.
		if (!JsonStringToStruct(Text.View(), Entry))
		{
			FAppleSDKUtils::Log(2, "Leaderboard entry that does not read left out of <" + LeaderboardID + ">");
			continue;
		}
		Result.Entries.Entries.push_back(std::move(Entry));
	}
	// Sorting waits until all entries are in, so callers need not pass them in rank order.
	SortLeaderboardEntriesByRank(Result.Entries.Entries);
	return ToJson(Result);
}

FString MakeLoadAvatarReturn(bool Success, const FString& Message, const FString& UserId, const FString& Base64Data)
{
	FLoadAvatarReturn Result = Derived<FLoadAvatarReturn>(Success, Message);
	Result.UserId = UserId;
	Result.Base64Data = Base64Data;
	return ToJson(Result);
}

FString MakeSaveCloudSettingsReturn(bool Success, const FString& Message)
{
	return ToJson(Derived<FSaveCloudSettingsReturn>(Success, Message));
}

FString MakeLoadSettingsFilesReturn(bool Success, const FString& Message,
                                    const TArray<TPair<FString, FString>>& SettingsTexts)
{
	if (!IsEngineUp())
	{
		return FString();
	}
	FLoadSettingsFilesReturn Result = Derived<FLoadSettingsFilesReturn>(Success, Message);
	for (const auto& [UserKey, Text] : SettingsTexts)
	{
		FRoamingSettingsFile File;
		// The erase happens only after a successful read. If a key comes twice and the second text
		// does not parse, the first file stays; if it parses, it replaces the first. Unreadable
		// texts are skipped without a log line and do not change Success.
		if (JsonStringToStruct(Text.View(), File))
		{
			Result.SettingsFiles.erase(UserKey);
			Result.SettingsFiles.emplace(UserKey, std::move(File));
		}
	}
	return ToJson(Result);
}
