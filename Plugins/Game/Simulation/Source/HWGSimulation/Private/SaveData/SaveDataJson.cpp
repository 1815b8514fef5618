// The save text's frame: the key table, the printer, the orders, the root, and the profile and run sections' tables.

#include "SaveData/SaveDataJson.h"

#include "GameDB/GameDB.h"
#include "Logging/LogMacros.h"
#include "SaveData/SaveDataFields.h"
#include "SaveData/SaveGravestones.h"
#include "SaveData/SaveProfileSection.h"
#include "SaveData/SaveReadOutcome.h"
#include "SaveData/SaveRecords.h"
#include "SaveData/SaveRunSection.h"
#include "SaveData/SaveSlotKeys.h"
#include "SaveData/SavedProfile.h"
#include "SaveJsonSpans.h"
#include "Serialization/JsonParse.h"
#include "Serialization/JsonStringsApart.h"
#include "Simulation/GameState.h"
#include "Simulation/SimRunState.h"
#include "Simulation/SimSetup.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <set>

DEFINE_LOG_CATEGORY_STATIC(LogSaveData, Log, All);

// The included list expands to one entry per key, so the table's order is the list's order. The
// length leaves out the closing zero: "Profile" takes 8 bytes and is stored with length 7.
const FSaveKeyText GSaveDataKeys[SaveDataKeyCount] = {
#define SAVE_KEY(Identifier, Text) {Text, uint32(sizeof(Text) - 1)},
#include "SaveData/SaveDataKeys.inc"
#undef SAVE_KEY
};

// The names are indexed by the enum's value, so their order must follow its declaration, and the
// bound must grow with the array. A value outside gives "?" instead of reading past the end.
const char* LoadResultName(ELoadResult Result)
{
	static const char* const Names[] = {"OK", "OK_Recover_Minor", "OK_Recover_Major", "Error_Version",
	                                    "Error_Corrupt"};
	return uint32(Result) < 5 ? Names[uint32(Result)] : "?";
}

const char* SaveVersionName(ESaveVersion Version)
{
	static const char* const Names[] = {"Current", "Past", "Future", "Error"};
	return uint32(Version) < 4 ? Names[uint32(Version)] : "?";
}

// Yields Current, Future or Past only; the Error value is never produced here.
ESaveVersion SaveVersionOf(int32 VersionSave)
{
	return VersionSave == CurrentSaveVersion ? ESaveVersion::Current
	       : VersionSave > CurrentSaveVersion ? ESaveVersion::Future
	                                          : ESaveVersion::Past;
}

const char* SaveReactionName(ESaveReaction Reaction)
{
	static const char* const Names[] = {"skipped", "default kept", "repaired", "block stopped", "run dropped",
	                                    "refused",  "kept as read"};
	return uint32(Reaction) < 7 ? Names[uint32(Reaction)] : "?";
}

// A segment with an index of 0 or more is an array element and takes no dot; names are joined by
// dots. Segments Profile, Items and index 3 with Last "Id" give "Profile.Items[3].Id".
std::string FSavePath::ToString(std::string_view Last) const
{
	std::string Out;
	const auto AddName = [&Out](std::string_view Name)
	{
		if (!Out.empty())
		{
			Out += '.';
		}
		Out += Name;
	};
	for (const FSegment& Segment : Segments)
	{
		if (Segment.Index >= 0)
		{
			Out += '[' + std::to_string(Segment.Index) + ']';
		}
		else
		{
			AddName(Segment.Name);
		}
	}
	if (!Last.empty())
	{
		AddName(Last);
	}
	// With no segments and no last name, the place is the document itself.
	return Out.empty() ? std::string("(root)") : Out;
}

bool JsonValueToString(const FSaveJsonValue& Value, std::string& InOut)
{
	// One buffer per thread, kept between calls: a save text prints several large values, and regrowing a fresh
	// buffer for each costs more than the printing.
	thread_local rapidjson::StringBuffer Buffer;
	Buffer.Clear();
	rapidjson::PrettyWriter<rapidjson::StringBuffer> Writer(Buffer);
	Writer.SetIndent(' ', 2);
	Writer.SetFormatOptions(rapidjson::kFormatSingleLineArray);
	// Printing fails on a NaN or infinite number. The partial text then stays in the buffer and is
	// thrown away, so InOut is only ever extended by a whole value.
	const bool bPrinted = Value.Accept(Writer);
	if (bPrinted)
	{
		InOut.append(Buffer.GetString(), Buffer.GetSize());
	}
	Buffer.Clear();
	return bPrinted;
}

bool JsonValueToString(const FSaveJsonValue& Value, FString& InOut)
{
	std::string Text;
	if (!JsonValueToString(Value, Text))
	{
		return false;
	}
	InOut += FString(std::move(Text));
	return true;
}

namespace
{
	// Gives each JSON type its place in the order. False and true have ranks of their own, so two
	// unequal booleans are already settled by rank and need no case in CompareJsonValues.
	int32 TypeRank(const FSaveJsonValue& Value)
	{
		switch (Value.GetType())
		{
		case rapidjson::kNullType:
			return 0;
		case rapidjson::kFalseType:
			return 1;
		case rapidjson::kTrueType:
			return 2;
		case rapidjson::kObjectType:
			return 3;
		case rapidjson::kArrayType:
			return 4;
		case rapidjson::kStringType:
			return 5;
		case rapidjson::kNumberType:
			return 6;
		}
		return 0;
	}

	int32 CompareNames(const FSaveJsonValue& A, const FSaveJsonValue& B)
	{
		return std::strcmp(A.GetString(), B.GetString());
	}
}

// Orders by type, then by size for arrays and objects, then by content. A negative result puts A
// first, a positive one B, and the size of the number has no meaning.
int32 CompareJsonValues(const FSaveJsonValue& A, const FSaveJsonValue& B)
{
	if (A == B)
	{
		return 0;
	}
	const int32 RankA = TypeRank(A);
	const int32 RankB = TypeRank(B);
	if (RankA != RankB)
	{
		// A string (5) against a number (6) gives -1, so strings come before numbers.
		return RankA - RankB;
	}
	switch (A.GetType())
	{
	case rapidjson::kStringType:
		return CompareNames(A, B);
	case rapidjson::kNumberType:
		// If either side is a double, both are compared as doubles. Equal numbers have already
		// left at the top, so only less or greater remains.
		if (A.IsDouble() || B.IsDouble())
		{
			return A.GetDouble() < B.GetDouble() ? -1 : 1;
		}
		{
			const uint32 LowA = uint32(A.IsUint64() ? A.GetUint64() : uint64(A.GetInt64()));
			const uint32 LowB = uint32(B.IsUint64() ? B.GetUint64() : uint64(B.GetInt64()));
			return int32(LowA - LowB);
		}
	case rapidjson::kArrayType:
		// Length outweighs content: [9] comes before [1, 1]. The elements are compared only when
		// the lengths match, so one index serves both arrays.
		if (A.Size() != B.Size())
		{
			return int32(A.Size()) - int32(B.Size());
		}
		for (rapidjson::SizeType Index = 0; Index < A.Size(); ++Index)
		{
			if (const int32 Order = CompareJsonValues(A[Index], B[Index]))
			{
				return Order;
			}
		}
		return 0;
	case rapidjson::kObjectType:
	{
		if (A.MemberCount() != B.MemberCount())
		{
			return int32(A.MemberCount()) - int32(B.MemberCount());
		}
		// The equal member counts let both iterators advance together while only one is tested
		// against its end. Members are paired by position, and a name is compared before its
		// value.
		for (auto ItA = A.MemberBegin(), ItB = B.MemberBegin(); ItA != A.MemberEnd(); ++ItA, ++ItB)
		{
			if (const int32 Order = CompareNames(ItA->name, ItB->name))
			{
				return Order;
			}
			if (const int32 Order = CompareJsonValues(ItA->value, ItB->value))
			{
				return Order;
			}
		}
		return 0;
	}
	default:
		return 0;
	}
}

// Shorter names come first, and only names of one length are compared as text. Keys that are plain
// decimal numbers thus fall in numeric order: "9" before "10", which a text comparison would turn
// round.
bool MapMemberLess(std::string_view A, std::string_view B)
{
	if (A.size() != B.size())
	{
		return A.size() < B.size();
	}
	return A.compare(B) < 0;
}

// Sorts the members in place, so a pointer to a member's value taken before the call may
// afterwards show another member. Members with the same name end up in no fixed order.
void SortMapMembers(FSaveJsonValue& Object)
{
	std::sort(Object.MemberBegin(), Object.MemberEnd(),
	          [](const auto& A, const auto& B)
	          {
		          return MapMemberLess(std::string_view(A.name.GetString(), A.name.GetStringLength()),
		                               std::string_view(B.name.GetString(), B.name.GetStringLength()));
	          });
}

void AppendNameOrderKey(const FSaveJsonValue& Name, std::string& Out)
{
	const size_t Start = Out.size();
	Out.append(Name.GetString(), Name.GetStringLength());
	// Only the part just appended is lowered, so keys already in Out stay as they are.
	for (size_t At = Start; At < Out.size(); ++At)
	{
		Out[At] = StringCase::ToLowerAscii(Out[At]);
	}
	// The closing zero separates keys laid end to end and sorts below every other character, so
	// "ab" stays ahead of "abc" whatever follows it.
	Out += '\0';
}

// With repeated names the first member wins. A value that is no object gives null instead of
// tripping rapidjson's checks, so callers may pass a section of the wrong type.
const FSaveJsonValue* FindSaveMember(const FSaveJsonValue& Object, std::string_view Key)
{
	if (!Object.IsObject())
	{
		return nullptr;
	}
	for (auto It = Object.MemberBegin(); It != Object.MemberEnd(); ++It)
	{
		if (SaveMemberNameIs(It->name, Key))
		{
			return &It->value;
		}
	}
	return nullptr;
}

namespace
{
	// The same key list expanded again as compile-time texts, which MakeFirstSlots needs to
	// compare them in a constant expression.
	constexpr std::string_view SaveKeyTexts[SaveDataKeyCount] = {
#define SAVE_KEY(Identifier, Text) Text,
#include "SaveData/SaveDataKeys.inc"
#undef SAVE_KEY
	};

	/** Each slot's first slot of the same text: the six texts that stand in two slots are one name. */
	constexpr std::array<uint16, SaveDataKeyCount> MakeFirstSlots()
	{
		std::array<uint16, SaveDataKeyCount> First{};
		for (size_t Slot = 0; Slot < SaveDataKeyCount; ++Slot)
		{
			First[Slot] = uint16(Slot);
			// If slots 12 and 40 held the same text, slot 40 would be given 12, while a text of
			// its own keeps its own slot. The search stops at the first match, so all equal texts
			// share the lowest slot.
			for (size_t Earlier = 0; Earlier < Slot; ++Earlier)
			{
				if (SaveKeyTexts[Earlier] == SaveKeyTexts[Slot])
				{
					First[Slot] = uint16(Earlier);
					break;
				}
			}
		}
		return First;
	}
	constexpr std::array<uint16, SaveDataKeyCount> FirstSlots = MakeFirstSlots();
} // namespace

// Made for members that stand in the order they are asked for: each lookup is then a single
// comparison at Next. Any other order still works, by a scan. Every member before Next was found
// in turn and has its name marked in Taken.
const FSaveJsonValue* FSaveMemberCursor::Find(ESaveKey Key)
{
	const uint16 Slot = FirstSlots[size_t(Key)];
	// One bit per slot, 64 to a word: slot 70 is bit 6 of word 1. Using the first slot of a text
	// lets two keys with the same text share one mark.
	const uint64 Bit = uint64(1) << (Slot % 64);
	if ((Taken[Slot / 64] & Bit) != 0)
	{
		// Looked up again: its first member is among those found in turn.
		return FindSaveMember(Object, Key);
	}
	// No member before Next has this name, so the first one is at Next or after it.
	const std::string_view Text = SaveKeyView(Key);
	if (Next < Count)
	{
		const auto Members = Object.MemberBegin();
		if (SaveMemberNameIs(Members[Next].name, Text))
		{
			Taken[Slot / 64] |= Bit;
			return &Members[Next++].value;
		}
		// A member found further on moves neither Next nor the marks, because those passed over
		// may still be asked for. With members A, B, C asked as A, C, B, C is found by this scan
		// while Next stays at B, which then matches in turn.
		for (uint32 Index = Next + 1; Index < Count; ++Index)
		{
			if (SaveMemberNameIs(Members[Index].name, Text))
			{
				return &Members[Index].value;
			}
		}
	}
	return nullptr;
}

// Keeps the elements that are 32-bit integers and drops the rest: [1, "x", 3] leaves 1 and 3 and
// returns false. An empty array is a full success, and Out is cleared even when the value is no
// array.
bool ReadIntArrayJson(const FSaveJsonValue& Value, std::vector<int32>& Out)
{
	Out.clear();
	if (!Value.IsArray())
	{
		return false;
	}
	bool bAll = true;
	for (const FSaveJsonValue& Element : Value.GetArray())
	{
		if (Element.IsInt())
		{
			Out.push_back(Element.GetInt());
		}
		else
		{
			bAll = false;
		}
	}
	return bAll;
}

bool ReadJsonString(const FSaveJsonValue& Value, FString& Out)
{
	if (!Value.IsString())
	{
		return false;
	}
	// The length is passed along, so a string with a zero character inside is not cut short there.
	// Out keeps its old text when the value is no string.
	Out = FString(std::string_view(Value.GetString(), Value.GetStringLength()));
	return true;
}

bool ReadJsonText(const FSaveJsonValue& Value, FString& Out)
{
	return ReadJsonString(Value, Out);
}

FSaveJsonValue SaveFloatValue(FSaveWriteContext& Context, float Value)
{
	if (std::isfinite(Value))
	{
		return FSaveJsonValue(double(Value));
	}
	// Printing a NaN fails the whole text, and with it every later save: 0.0 stands in, and the place is told once.
	++Context.NonFiniteFloats;
	// Shared by all threads and all saves, hence the lock. The counter above rises for each bad
	// number, while the log line appears once per path for as long as the process runs.
	static std::mutex Mutex;
	static std::set<std::string> Logged;
	const std::string Path = Context.Path.ToString();
	std::lock_guard<std::mutex> Lock(Mutex);
	if (Logged.insert(Path).second)
	{
		UE_LOG(LogSaveData, Warning, TEXT("%s holds a NaN or infinite number; saved as 0.0"), Path.c_str());
	}
	return FSaveJsonValue(0.0);
}

bool ParseSaveJson(std::string_view Text, FSaveJsonDocument& Document, FJsonParseError* OutError)
{
	return ParseJsonText(Text, Document, OutError);
}

/** A "VersionMin": an integer of 32 signed bits, at most the current version. */
ELoadResult CheckSaveVersionMin(FSaveReadContext& Context, const FSaveJsonValue& Object)
{
	// The two failures differ: a missing or non-integer version is a corrupt text, while one above
	// the current version is a readable text this reader is too old for.
	const FSaveJsonValue* Version = FindSaveMember(Object, ESaveKey::VersionMin);
	if (Version == nullptr || !Version->IsInt())
	{
		Context.Report(ESaveReaction::Refused, SaveKeyView(ESaveKey::VersionMin), "missing or not an integer");
		return ELoadResult::Error_Corrupt;
	}
	if (Version->GetInt() > CurrentSaveVersion)
	{
		Context.Report(ESaveReaction::Refused, SaveKeyView(ESaveKey::VersionMin), "written for a newer reader");
		return ELoadResult::Error_Version;
	}
	return ELoadResult::OK;
}

namespace
{
	// A run is written only in these three states. In any other, WriteSaveDataJson puts just the
	// other runs into the section.
	bool IsSavedState(uint32 State)
	{
		return State == uint32(EGameState::Location) || State == uint32(EGameState::Travelling) ||
		       State == uint32(EGameState::BrokenDown);
	}

	/**
	 * The texts of the arrays and objects among the values of Runs (a member of the root Document parsed from Text),
	 * by member (empty for any other value), from the spans the parse noted down to depth 2: the root's span, then
	 * each array or object member of the root in member order, each followed by those of its own members. False
	 * when the spans do not fit the document.
	 */
	bool RunTextsFromSpans(std::string_view Text, const FSaveJsonDocument& Document, const FSaveJsonValue& Runs,
	                       const std::vector<FJsonStringsApart::FSpan>& Spans, std::vector<std::string_view>& Texts)
	{
		const auto IsContainer = [](const FSaveJsonValue& Value) { return Value.IsObject() || Value.IsArray(); };
		// Span 0 is the root, so the walk begins at the root's first array or object.
		size_t At = 1;
		for (auto It = Document.MemberBegin(); It != Document.MemberEnd() && &It->value != &Runs; ++It)
		{
			if (IsContainer(It->value))
			{
				// Steps over one member's span and the deeper spans that follow it. With Profile
				// holding two containers, the spans are root 0, Profile 1, its members 2 and 3,
				// and the runs 4; the walk goes from 1 to 4. Plain numbers and strings have no
				// span and move nothing.
				for (++At; At < Spans.size() && Spans[At].Depth > 1; ++At)
				{
				}
			}
		}
		// The walk must end on a span of depth 1, the runs' own; anything else means that spans
		// and document disagree.
		if (At >= Spans.size() || Spans[At].Depth != 1)
		{
			return false;
		}
		for (auto It = Runs.MemberBegin(); It != Runs.MemberEnd(); ++It)
		{
			if (!IsContainer(It->value))
			{
				// An empty entry holds the place of a run that is no container, so Texts keeps one
				// entry per member.
				Texts.emplace_back();
				continue;
			}
			// Spans go no deeper than 2, so the next run's span follows directly. The end is
			// checked against the text before it is cut.
			if (++At >= Spans.size() || Spans[At].Depth != 2 || Spans[At].End > Text.size())
			{
				return false;
			}
			Texts.push_back(Text.substr(Spans[At].Begin, Spans[At].End - Spans[At].Begin));
		}
		return true;
	}

	/**
	 * The text of each member value of Runs (a member of the root Document parsed from Text), in member order; empty
	 * when the text cannot be matched to the document, and the values are then printed again instead. Spans, when
	 * the parse noted them, say where the runs stand, so that nothing is scanned; only the arrays and objects among
	 * the runs then have their text.
	 */
	std::vector<std::string_view> StoredRunTexts(std::string_view Text, const FSaveJsonDocument& Document,
	                                             const FSaveJsonValue& Runs,
	                                             const std::vector<FJsonStringsApart::FSpan>& Spans)
	{
		std::vector<std::string_view> Texts;
		// The section is found by address, not by name, so Runs must be a value inside this very
		// document and not a copy.
		const auto Found = std::find_if(Document.MemberBegin(), Document.MemberEnd(),
		                                [&Runs](const auto& Member) { return &Member.value == &Runs; });
		if (Found == Document.MemberEnd())
		{
			return Texts;
		}
		// A text that does not open with its object (the parser passes over a leading byte-order mark) is one the
		// scan from its start does not match: its runs are printed again.
		const size_t First = Text.find_first_not_of(" \t\n\r");
		const bool bOpensWithObject = First != std::string_view::npos && Text[First] == '{';
		const bool bMatched = !Spans.empty()
		                          ? bOpensWithObject && RunTextsFromSpans(Text, Document, Runs, Spans, Texts)
		                          : FindNestedMemberValueTexts(Text, size_t(Found - Document.MemberBegin()), Texts);
		// A partial match is dropped whole: the caller indexes the result by member position, and
		// a shorter list would pair names with the wrong texts.
		if (!bMatched || Texts.size() != Runs.MemberCount())
		{
			Texts.clear();
		}
		return Texts;
	}

	/** A slot key as a JSON string, escaped as every other string of the text. */
	bool AppendQuotedKey(std::string_view Key, std::string& Out)
	{
		// Name only refers to the key's bytes and does not copy them, which is enough because it
		// is printed before this function returns.
		const FSaveJsonValue Name(rapidjson::StringRef(Key.data(), rapidjson::SizeType(Key.size())));
		return JsonValueToString(Name, Out);
	}
}

// Puts the text together from printed sections, so that the other runs can be inserted as the text
// they were kept in. On failure Out is left untouched, because everything is built in a local
// string first.
bool WriteSaveDataJson(const GameDB& Db, const FEventDatabase& Events, const FSimRunState& Run,
                       const FSavedProfile& Profile, const FVisuals& Visuals, const FString& OtherRunsText,
                       FString& Out)
{
	// Each character of the run needs its visuals and each gravestone its epitaph, matched by
	// position. Extra entries are allowed, missing ones refuse the save.
	if (Visuals.Characters.size() < Run.Characters.size() || Profile.GravestoneEpitaphs.size() < Run.Gravestone.size())
	{
		return false;
	}
	FSaveJsonDocument Document;
	FSaveWriteContext Context(Db, &Events, Document.GetAllocator());
	std::string Text;
	Text.reserve(4096 + OtherRunsText.View().size());
	Text += "{\n\"VersionSave\": 11,\n\"VersionMin\": 1,\n\"Profile\": ";
	if (!JsonValueToString(WriteProfileSection(Context, Run, Profile), Text))
	{
		return false;
	}
	Text += ",\n\"VovovIza\":{\n";
	if (IsSavedState(Run.GameState))
	{
		const std::string Key = FormRunSlotKey(Db, Run);
		// While this scope lives, places reported by the run's writers carry the section's name in
		// front.
		FSaveMemberScope Scope(Context.Path, SaveKeyView(ESaveKey::VovovIza));
		if (!AppendQuotedKey(Key, Text))
		{
			return false;
		}
		Text += ": ";
		FSaveJsonValue RunObject;
		if (!WriteVovovIzaJson(Context, Run, Visuals, RunObject) || !JsonValueToString(RunObject, Text))
		{
			return false;
		}
		// The comma is written only when a run stands on both sides of it; a lone run or only kept
		// runs need none.
		if (!OtherRunsText.IsEmpty())
		{
			Text += ",\n";
		}
	}
	Text += OtherRunsText.View();
	Text += "\n}}";
	if (Out.IsEmpty())
	{
		Out = FString(std::move(Text));
	}
	else
	{
		Out += FString(std::move(Text));
	}
	return true;
}

// Fills every output with defaults, then parses, checks slot and version, and reads the profile,
// the run and the kept runs in that order. Later steps only make Result worse. An early return can
// leave outputs partly filled, so the caller must look at the result before using them.
ELoadResult ReadSaveDataJson(const FString& Text, const std::string& SlotKey, const GameDB& Db,
                             const FEventDatabase& Events, FDateTime Now, FSimRunState& Run, FSavedProfile& Profile,
                             FVisuals& Visuals, FString& OtherRunsText, TArray<FString>& SlotKeys, int32 Flags,
                             FSaveDiagnostics* Diagnostics)
{
	const bool bProfileOnly = (Flags & SaveReadProfileOnly) != 0;
	FSaveReadContext Context(Db, Diagnostics);
	Profile = FSavedProfile();
	Profile.VisualFilter = uint32(Db.GlobalGalleryItems.DefaultVisualFilter);
	Visuals = FVisuals();
	SlotKeys.clear();
	// The fresh run is given its row records and waypoint data before any section is read, as the
	// profile section too is read into this run.
	Run = FSimRunState(Db);
	ResizeRunRowRecords(Db, Run);
	Run.WaypointData.Reset(Db);

	if (Text.IsEmpty())
	{
		// An empty text is a valid start for a profile-only read, which returns the defaults set
		// above; a read that needs a run refuses it.
		if (!bProfileOnly)
		{
			Context.Report(ESaveReaction::Refused, {}, "empty text");
		}
		return bProfileOnly ? ELoadResult::OK : ELoadResult::Error_Corrupt;
	}
	std::string Mended;
	std::vector<std::string> MendedPaths;
	const bool bMended = MendSaveTextUtf8(Text.View(), Mended, Diagnostics != nullptr ? &MendedPaths : nullptr);
	// The document's strings stay in Apart (declared first, so it goes last): nothing read from the document
	// outlives this call but copies.
	FJsonStringsApart Apart;
	// The runs kept as text are found by where the parse saw them: the root, its sections, and their members.
	Apart.MaxSpanDepth = (Flags & SaveReadKeepOtherRuns) != 0 ? 2 : -1;
	FSaveJsonDocument Document;
	FJsonParseError ParseError;
	// From here on the text in use is either the mended copy or the original. The same choice must
	// be made again where the runs' texts are cut out, since the spans count bytes of the text
	// that was parsed.
	if (!ParseJsonTextApart(bMended ? std::string_view(Mended) : Text.View(), Document, Apart, &ParseError) ||
	    !Document.IsObject())
	{
		const bool bTooDeep = ParseError.Kind == FJsonParseError::EKind::TooDeep;
		Context.Report(ESaveReaction::Refused, {},
		               bTooDeep ? ("not a JSON object: " + ParseError.Message.ToStdString()).c_str() : "not a JSON object");
		return ELoadResult::Error_Corrupt;
	}
	uint32 ScenarioRow = 0;
	// Required for a profile-only read too, although the scenario is used only when a run is read.
	if (!FindScenarioRowFromSaveKey(SlotKey, Db, ScenarioRow))
	{
		Context.Report(ESaveReaction::Refused, {}, "the slot names no scenario");
		return ELoadResult::Error_Corrupt;
	}
	const FSaveJsonValue* Runs = FindSaveMember(Document, ESaveKey::VovovIza);
	// Null both when the section is absent and when it is no object, as FindSaveMember handles
	// either.
	const FSaveJsonValue* SlotRun = Runs != nullptr ? FindSaveMember(*Runs, SlotKey) : nullptr;
	if (!bProfileOnly)
	{
		if (ScenarioRow == uint32(Db.GlobalNulls.Scenario))
		{
			Context.Report(ESaveReaction::Refused, {}, "the slot names the null scenario");
			return ELoadResult::Error_Corrupt;
		}
		if (SlotRun == nullptr)
		{
			Context.Report(ESaveReaction::Refused, SaveKeyView(ESaveKey::VovovIza), "no run for the slot");
			return ELoadResult::Error_Version;
		}
	}
	// Checked before any section is read, so a text for a newer reader leaves profile and run at
	// their defaults.
	ELoadResult Result = CheckSaveVersionMin(Context, Document);
	if (Result != ELoadResult::OK)
	{
		return Result;
	}
	const FSaveJsonValue* ProfileValue = FindSaveMember(Document, ESaveKey::Profile);
	if (ProfileValue == nullptr)
	{
		Context.Report(ESaveReaction::Refused, SaveKeyView(ESaveKey::Profile), "missing");
		return ELoadResult::Error_Corrupt;
	}
	Result = ReadProfileSection(Context, *ProfileValue, Run, Profile);
	// The result values are ordered from good to bad, with both errors at the end. A profile that
	// was merely repaired passes, and its milder result is carried on.
	if (Result >= ELoadResult::Error_Version)
	{
		return Result;
	}
	// Raised only now because reading the profile assigns Result, which would have wiped out an
	// earlier mark.
	if (bMended)
	{
		for (const std::string& Path : MendedPaths)
		{
			Context.Report(ESaveReaction::Repaired, Path, "invalid UTF-8 replaced with U+FFFD");
		}
		RaiseMinor(Result);
	}
	if (!bProfileOnly)
	{
		// The two scopes nest, so reports from inside the run are placed under the section and
		// then the slot's key.
		FSaveMemberScope Scope(Context.Path, SaveKeyView(ESaveKey::VovovIza));
		FSaveMemberScope Slot(Context.Path, SlotKey);
		// The slot names the run's scenario until the run's own scenario record says otherwise.
		Run.Scenario = ScenarioRow;
		bool bRunRepaired = false;
		if (!ReadVovovIzaJson(Context, *SlotRun, ScenarioRow, Events, Now, Run, Visuals, bRunRepaired))
		{
			// A run that does not read costs only the run: its state goes back to Init, and
			// reading continues so that the profile, the other runs and the slot keys still reach
			// the caller.
			Run.GameState = uint32(EGameState::Init);
			RaiseTo(Result, ELoadResult::Error_Version);
			Context.Report(ESaveReaction::RunDropped, {}, "the run does not read");
		}
		else if (bRunRepaired)
		{
			RaiseMinor(Result);
		}
	}
	// Without this flag OtherRunsText is not touched, so the caller keeps whatever it passed in.
	if ((Flags & SaveReadKeepOtherRuns) != 0)
	{
		OtherRunsText = FString();
		std::string Kept;
		if (Runs != nullptr && Runs->IsObject())
		{
			// A kept run goes back as the bytes it was read from: printed again, a float text may not come back.
			const std::vector<std::string_view> RunTexts =
			    StoredRunTexts(bMended ? std::string_view(Mended) : Text.View(), Document, *Runs, Apart.Spans);
			for (auto It = Runs->MemberBegin(); It != Runs->MemberEnd(); ++It)
			{
				const std::string_view Name(It->name.GetString(), It->name.GetStringLength());
				FDateTime End;
				// Left out are values that are no object, the slot being read, which
				// WriteSaveDataJson writes from the live run, and slots whose end time has passed.
				// A slot ending exactly at Now is still kept.
				if (!It->value.IsObject() || Name == SlotKey ||
				    (SlotKeyEndTime(std::string(Name).c_str(), Now, End) && End < Now))
				{
					continue;
				}
				if (!Kept.empty())
				{
					Kept += ",\n";
				}
				if (!AppendQuotedKey(Name, Kept))
				{
					RaiseTo(Result, ELoadResult::Error_Corrupt);
					break;
				}
				Kept += ": ";
				if (!RunTexts.empty())
				{
					// Indexed by the member's position in the section, not by the number of runs
					// kept, because skipped runs have an entry as well.
					Kept += RunTexts[size_t(It - Runs->MemberBegin())];
				}
				else if (!JsonValueToString(It->value, Kept))
				{
					RaiseTo(Result, ELoadResult::Error_Corrupt);
					break;
				}
			}
		}
		OtherRunsText = FString(std::move(Kept));
	}
	// Lists every key of the section, including the current slot and runs that were just left out
	// as expired.
	if (Runs != nullptr && Runs->IsObject())
	{
		for (auto It = Runs->MemberBegin(); It != Runs->MemberEnd(); ++It)
		{
			SlotKeys.push_back(FString(std::string_view(It->name.GetString(), It->name.GetStringLength())));
		}
	}
	bool bRepaired = false;
	// A profile-only read has no run to validate, but its gravestone progress is still clamped. A
	// full read is refused if the run state fails its check, even though the profile was read.
	if (bProfileOnly)
	{
		ClampGravestoneDropProgress(Db, Events, Run, &bRepaired);
	}
	else if (!ValidateLoadedRunState(Db, Events, Run, &bRepaired))
	{
		Context.Report(ESaveReaction::Refused, {}, "the run state fails its check");
		return ELoadResult::Error_Corrupt;
	}
	if (bRepaired)
	{
		Context.Report(ESaveReaction::Repaired, SaveKeyView(ESaveKey::Gravestone), "progress beyond the route's end");
		RaiseMinor(Result);
	}
	return Result;
}

// Reads only the version and the slot keys, with no section interpreted. Empty text succeeds with
// version 0 and no keys. Keys are added to SlotKeys without clearing it, so the caller should pass
// an empty list.
bool ReadSaveDataHeader(const FString& Text, int32& Version, std::vector<std::string>& SlotKeys)
{
	Version = 0;
	if (Text.IsEmpty())
	{
		return true;
	}
	std::string Mended;
	// Mended the same way as in the full read, so a slot key with broken bytes comes out with the
	// same name from both.
	const bool bMended = MendSaveTextUtf8(Text.View(), Mended, nullptr);
	FJsonStringsApart Apart;
	FSaveJsonDocument Document;
	if (!ParseJsonTextApart(bMended ? std::string_view(Mended) : Text.View(), Document, Apart) || !Document.IsObject())
	{
		return false;
	}
	const FSaveJsonValue* VersionSave = FindSaveMember(Document, ESaveKey::VersionSave);
	if (VersionSave == nullptr || !VersionSave->IsInt())
	{
		return false;
	}
	Version = VersionSave->GetInt();
	// A missing runs section is no failure; the text then just has no slots.
	if (const FSaveJsonValue* Runs = FindSaveMember(Document, ESaveKey::VovovIza); Runs != nullptr && Runs->IsObject())
	{
		for (auto It = Runs->MemberBegin(); It != Runs->MemberEnd(); ++It)
		{
			SlotKeys.emplace_back(It->name.GetString(), It->name.GetStringLength());
		}
	}
	return true;
}

// Gathers all outputs of ReadSaveDataJson into one value. The earlier other-runs text is put in
// first, so it survives a read that does not ask to keep the runs or that returns early.
FSaveReadOutcome ReadSaveDataOutcome(const FString& Text, const std::string& SlotKey, const GameDB& Db,
                                     const FEventDatabase& Events, FDateTime Now, int32 Flags,
                                     const FString& OtherRunsBefore)
{
	FSaveReadOutcome Out;
	Out.Run = std::make_unique<FSimRunState>(Db);
	Out.OtherRuns = OtherRunsBefore;
	Out.Result = ReadSaveDataJson(Text, SlotKey, Db, Events, Now, *Out.Run, Out.Profile, Out.Visuals, Out.OtherRuns,
	                              Out.SlotKeys, Flags, &Out.Diagnostics);
	return Out;
}
