#pragma once

// The save text: one JSON document holding the profile and every run in progress. This header has its frame (the
// root, the version rules, the entry points that write and read a whole text), the one printer of the save data,
// the orders of its sorted members, and the reader's optional diagnostics. Sections are tables of fields
// (SaveDataFields.h); the records they hold have their own headers beside this one.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "Core/DateTime.h"
#include "Core/String.h"
#include "SaveData/SaveDataKeys.h"
#include "SaveData/SaveDataTypes.h"

#include <rapidjson/document.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

struct GameDB;
struct FEventDatabase;
struct FSimRunState;
struct FSavedProfile;
struct FVisuals;
struct FJsonParseError;

using FSaveJsonAllocator = rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>;
using FSaveJsonValue = rapidjson::GenericValue<rapidjson::UTF8<>, FSaveJsonAllocator>;
using FSaveJsonDocument = rapidjson::GenericDocument<rapidjson::UTF8<>, FSaveJsonAllocator>;

/** What the reader did about a member it could not take as it stands. */
enum class ESaveReaction : uint8
{
	Skipped,     // an element or map entry left out; the others were taken
	Defaulted,   // the field keeps its default
	Repaired,    // a value was mended (a clamp, a merge)
	BlockStopped, // the rest of a block keeps its defaults
	RunDropped,  // the slot's run is unreadable
	Refused,     // the whole text or document is refused
	Kept,        // the member did not read whole; what it held that read stays
};
const char* SaveReactionName(ESaveReaction Reaction);

struct FSaveDiagnostic
{
	std::string Path; // "Profile.ContractStats.B.HighScoreTravel", "Profile.Gravestone[2]"
	ESaveReaction Reaction = ESaveReaction::Skipped;
	std::string Why;
	const char* Grade = ""; // what a profile key's fault did to the result: "Major", "Minor", "result unchanged"
	std::string Value{};    // a run refused over a member: the member's text as read (shortened), or "(missing)"
};

/** Collects what a read skipped, repaired and refused. Off unless a caller hands one in. */
struct FSaveDiagnostics
{
	std::vector<FSaveDiagnostic> Entries;
};

/**
 * Where a reader or writer stands in the document, as member names and element indices. Only kept while a
 * diagnostics sink is present (or on the writer's side, always: it costs a push and a pop per record).
 */
class FSavePath
{
public:
	explicit FSavePath(bool bInTrack) : bTrack(bInTrack) {}
	bool IsTracked() const { return bTrack; }
	void Push(std::string_view Name)
	{
		if (bTrack)
		{
			Segments.push_back({Name, -1});
		}
	}
	void Push(int64 Index)
	{
		if (bTrack)
		{
			Segments.push_back({{}, Index});
		}
	}
	void Pop()
	{
		if (bTrack)
		{
			Segments.pop_back();
		}
	}
	std::string ToString(std::string_view Last = {}) const;

private:
	struct FSegment
	{
		std::string_view Name;
		int64 Index;
	};
	bool bTrack;
	std::vector<FSegment> Segments;
};

template <typename T>
class TSavePathScope
{
public:
	TSavePathScope(FSavePath& InPath, T Segment) : Path(InPath) { Path.Push(Segment); }
	~TSavePathScope() { Path.Pop(); }
	TSavePathScope(const TSavePathScope&) = delete;
	TSavePathScope& operator=(const TSavePathScope&) = delete;

private:
	FSavePath& Path;
};
using FSaveMemberScope = TSavePathScope<std::string_view>;
using FSaveElementScope = TSavePathScope<int64>;

/** What every builder of a save text gets: the databases, the run's texts and the document's pool. */
struct FSaveWriteContext
{
	const GameDB& Db;
	const FEventDatabase* Events = nullptr;
	FSaveJsonAllocator& Allocator;
	FSavePath Path{true};
	uint32 NonFiniteFloats = 0; // written as 0.0

	FSaveWriteContext(const GameDB& InDb, const FEventDatabase* InEvents, FSaveJsonAllocator& InAllocator)
	    : Db(InDb), Events(InEvents), Allocator(InAllocator)
	{
	}
};

/** What every reader of a save text gets: the database and, when asked for, the diagnostics. */
struct FSaveReadContext
{
	const GameDB& Db;
	FSaveDiagnostics* Diagnostics = nullptr;
	FSavePath Path;
	// Every reaction reported so far, sink or not: a reader can tell whether a value read without a word.
	mutable uint32 Reports = 0;

	FSaveReadContext(const GameDB& InDb, FSaveDiagnostics* InDiagnostics)
	    : Db(InDb), Diagnostics(InDiagnostics), Path(InDiagnostics != nullptr)
	{
	}
	/** Records the reaction at the current path (with Member appended when given); nothing without a sink. */
	void Report(ESaveReaction Reaction, std::string_view Member, const char* Why) const
	{
		++Reports;
		if (Diagnostics != nullptr)
		{
			Diagnostics->Entries.push_back({Path.ToString(Member), Reaction, Why});
		}
	}
};

/**
 * Prints one value as the save data prints everything: two blanks per level, arrays on one line, objects one member
 * a line; appends the text to InOut. False, with nothing appended, when the writer refuses the value (a NaN or
 * infinite number).
 */
bool JsonValueToString(const FSaveJsonValue& Value, FString& InOut);
/** The same into a byte string. */
bool JsonValueToString(const FSaveJsonValue& Value, std::string& InOut);

/** The total order of the value-ordered arrays: by type, then strings by strcmp, numbers, arrays, objects. */
int32 CompareJsonValues(const FSaveJsonValue& A, const FSaveJsonValue& B);
/** The order of a map object's members: a shorter name first, equal lengths in byte order. */
bool MapMemberLess(std::string_view A, std::string_view B);
/** Sorts an object's members with MapMemberLess. */
void SortMapMembers(FSaveJsonValue& Object);
/**
 * Appends a member name's order key: its bytes with ASCII capitals lowered, then a NUL. The strcmp of two keys
 * orders their names as engine names order (FName's operator<): by text, ignoring ASCII case, up to the first NUL.
 */
void AppendNameOrderKey(const FSaveJsonValue& Name, std::string& Out);

/** The member of Object named exactly Key (the first of duplicates), or nullptr; Object need not be an object. */
const FSaveJsonValue* FindSaveMember(const FSaveJsonValue& Object, std::string_view Key);
inline const FSaveJsonValue* FindSaveMember(const FSaveJsonValue& Object, ESaveKey Key)
{
	return FindSaveMember(Object, SaveKeyView(Key));
}

/** True when the member name Name is exactly Key. */
inline bool SaveMemberNameIs(const FSaveJsonValue& Name, std::string_view Key)
{
	const size_t Length = Key.size();
	if (Name.GetStringLength() != Length)
	{
		return false;
	}
	// Keys of one length often share their start ("HighScoreTime", "HighScoreMoney"): the last bytes part most of
	// them first. Words that overlap cover a key of up to 24 bytes without a call.
	const char* const A = Name.GetString();
	const char* const B = Key.data();
	const auto Same = [A, B]<typename TWord>(size_t At, TWord)
	{
		TWord WordA;
		TWord WordB;
		std::memcpy(&WordA, A + At, sizeof(TWord));
		std::memcpy(&WordB, B + At, sizeof(TWord));
		return WordA == WordB;
	};
	if (Length >= 8)
	{
		return Same(Length - 8, uint64()) && Same(0, uint64()) && (Length <= 16 || Same(8, uint64())) &&
		       (Length <= 24 || std::memcmp(A + 16, B + 16, Length - 24) == 0);
	}
	if (Length >= 4)
	{
		return Same(Length - 4, uint32()) && Same(0, uint32());
	}
	return std::memcmp(A, B, Length) == 0;
}

/**
 * The members of one object looked up by key in about the order they stand, as a field table reads what the same
 * table wrote: a key found where the last one ended costs one comparison. Find gives exactly what FindSaveMember
 * gives, the first member of that name, whatever the order of the look-ups.
 */
class FSaveMemberCursor
{
public:
	explicit FSaveMemberCursor(const FSaveJsonValue& InObject)
	    : Object(InObject)
	    , Count(InObject.IsObject() ? InObject.MemberCount() : 0)
	{
	}
	FSaveMemberCursor(const FSaveMemberCursor&) = delete;
	FSaveMemberCursor& operator=(const FSaveMemberCursor&) = delete;

	const FSaveJsonValue* Find(ESaveKey Key);

private:
	const FSaveJsonValue& Object;
	uint32 Count;
	// Members before Next were found in turn; Taken holds their key texts (by the first slot of each text).
	uint32 Next = 0;
	uint64 Taken[(SaveDataKeyCount + 63) / 64] = {};
};

/** Empties Out; false when Value is no array; takes every i32 element and skips (and reports) the others. */
bool ReadIntArrayJson(const FSaveJsonValue& Value, std::vector<int32>& Out);
/** A string's text into Out; false, Out unchanged, for any other value. */
bool ReadJsonString(const FSaveJsonValue& Value, FString& Out);
bool ReadJsonText(const FSaveJsonValue& Value, FString& Out);

/**
 * The whole save text: the root, the profile section, the run's member when the run is in Location, Travelling or
 * BrokenDown, then OtherRunsText. Appends to Out; false, and nothing usable in Out, when the visuals hold fewer
 * characters than the party or the profile fewer epitaphs than the run's gravestones, or printing fails.
 */
bool WriteSaveDataJson(const GameDB& Db, const FEventDatabase& Events, const FSimRunState& Run,
                       const FSavedProfile& Profile, const FVisuals& Visuals, const FString& OtherRunsText,
                       FString& Out);

/**
 * Reads a save text: resets Run, Profile and Visuals and fills them, keeps the other slots' runs as text with
 * SaveReadKeepOtherRuns, and lists the slots. Diagnostics, when given, receives each skip, repair and refusal.
 */
ELoadResult ReadSaveDataJson(const FString& Text, const std::string& SlotKey, const GameDB& Db,
                             const FEventDatabase& Events, FDateTime Now, FSimRunState& Run, FSavedProfile& Profile,
                             FVisuals& Visuals, FString& OtherRunsText, TArray<FString>& SlotKeys, int32 Flags,
                             FSaveDiagnostics* Diagnostics = nullptr);

/** The root "VersionSave" and the slot names; an empty text is true with version 0 and no slots. */
bool ReadSaveDataHeader(const FString& Text, int32& Version, std::vector<std::string>& SlotKeys);

/** A section's "VersionMin": OK, Error_Corrupt when missing or no signed 32-bit integer, Error_Version above 11. */
ELoadResult CheckSaveVersionMin(FSaveReadContext& Context, const FSaveJsonValue& Object);

/**
 * Parses the text with the default flags and the nesting limit of every outside JSON text into Document; false on a
 * parse error, with the reason in OutError when given.
 */
bool ParseSaveJson(std::string_view Text, FSaveJsonDocument& Document, FJsonParseError* OutError = nullptr);

/**
 * Replaces each ill-formed UTF-8 sequence of a save text with U+FFFD (keys and strings alike). False, with nothing
 * touched, when the text is valid UTF-8; otherwise Out is the mended text and MendedPaths (when given) the member
 * paths whose key or string held one, in text order (the first 64).
 */
bool MendSaveTextUtf8(std::string_view Text, std::string& Out, std::vector<std::string>* MendedPaths);
