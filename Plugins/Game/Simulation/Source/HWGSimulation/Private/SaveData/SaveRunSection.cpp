// The run object as one table of its keys in the writer's order. Each row says how the key is encoded and where it
// lands, when it is written, when it is read (the header keys first: versions and the weekly challenge), and what a
// missing or unusable value does: the run is unusable (Fail), a minor repair (Minor; MinorEndBlock also leaves the
// rest of its record unread) or nothing (Silent). Records inside the run object (the scenario, the statistics, the
// analytics, each party member) are tables of the same rows.

#include "SaveData/SaveRunSection.h"

#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "LiveContent/WeeklyChallenges.h"
#include "SaveData/RunVisuals.h"
#include "SaveData/SaveDataFields.h"
#include "SaveData/SaveGravestones.h"
#include "SaveData/SaveProfileRecords.h"
#include "SaveData/SaveRecords.h"
#include "SaveData/SaveRunWorld.h"
#include "Simulation/GameState.h"
#include "Simulation/SimCalendar.h"
#include "Simulation/SimParty.h"
#include "Simulation/SimRunState.h"

#include <cmath>
#include <cstring>
#include <span>

namespace
{
	// ReadRunKeys acts on this grade once a row has failed to read. Fail ends the read and makes
	// it return false; the other three let it return true, and the two Minor grades also raise the
	// repaired flag that ReadVovovIzaJson hands to its caller. The grade belongs to the row, so
	// the same encoding can be fatal under one key and harmless under another.
	enum class ERunOnBad : uint8
	{
		Fail,          // the run cannot be used
		Minor,         // the load is a minor recovery; reading goes on
		MinorEndBlock, // the same, and the rest of the record keeps its reset values
		Silent,        // the field's default, nothing reported
	};

	// Each ReadRunKeys call handles one phase, so header rows may stand at both ends of RunKeys,
	// as the versions and the weekly pair do, and still be read before the first body row. The
	// scenario record needs this, since it looks up the script by a scenario that the weekly
	// header row may have replaced.
	enum class ERunPhase : uint8
	{
		Header, // read first, in table order: versions and the weekly challenge
		Body,
	};

	// Joins the field itself (key, encoding, reset, default test) with what the run does when it
	// cannot be read. The writer uses Field alone; the other members matter to ReadRunKeys, so
	// changing a grade or a phase leaves the written form as it is.
	template <typename TView>
	struct TRunKey
	{
		TSaveField<TView> Field;
		ERunOnBad OnBad;
		bool bKeepOnBad = false;              // an unusable value leaves the field as the reader left it
		bool (*ReadIf)(const TView&) = nullptr; // false: not read here (another row reads it, or not for this run)
		ERunPhase Phase = ERunPhase::Body;
	};

	template <typename TView>
	constexpr TRunKey<TView> Key(TSaveField<TView> Field, ERunOnBad OnBad, bool bKeepOnBad = false)
	{
		return {Field, OnBad, bKeepOnBad, nullptr, ERunPhase::Body};
	}
	template <typename TView>
	bool NotReadHere(const TView&)
	{
		return false;
	}
	/** A row that only writes: its member is read by the row that leads it. */
	template <typename TView>
	constexpr TRunKey<TView> WriteOnly(TSaveField<TView> Field)
	{
		return {Field, ERunOnBad::Silent, false, &NotReadHere<TView>, ERunPhase::Body};
	}

	// Gives the text stored as the Grade of a diagnostic entry. Both Minor and MinorEndBlock fall
	// through to "minor"; what tells them apart in the diagnostics is the extra BlockStopped
	// report that MinorEndBlock makes.
	const char* OnBadName(ERunOnBad OnBad)
	{
		return OnBad == ERunOnBad::Fail ? "the run is unusable" : OnBad == ERunOnBad::Silent ? "default" : "minor";
	}

	/** A member's text on one line, shortened, for the refusal a person reads. */
	std::string ShownValue(const FSaveJsonValue* Value)
	{
		if (Value == nullptr)
		{
			return "(missing)";
		}
		std::string Text;
		if (!JsonValueToString(*Value, Text))
		{
			return "(unprintable)";
		}
		std::string Line;
		// Flattens the printed JSON: line breaks are dropped and a run of spaces shrinks to its
		// first one, so the indentation of a nested value does not use up the short line. A line
		// break leaves nothing in its place, so "a," and "b" on two unindented lines come out as
		// "a,b".
		for (const char Char : Text)
		{
			if (Char == '\n')
			{
				continue;
			}
			if (Char != ' ' || Line.empty() || Line.back() != ' ')
			{
				Line += Char;
			}
		}
		// The limit includes the dots: a line of 80 stays whole, while one of 81 is cut to 77 and
		// gets three dots, which makes 80 again.
		if (Line.size() > 80)
		{
			Line.resize(77);
			Line += "...";
		}
		return Line;
	}

	/** Writes the rows in table order. */
	template <typename TView>
	void WriteRunKeys(FSaveWriteContext& Context, const TView& View, std::span<const TRunKey<TView>> Keys,
	                  FSaveJsonValue& Object)
	{
		// The table order is the order of the members in the written object, so moving a row
		// changes the layout of the save. The read conditions and phases are ignored here; whether
		// a member is written is decided by the field's own settings.
		for (const TRunKey<TView>& Row : Keys)
		{
			WriteSaveField(Context, View, Row.Field, Object);
		}
	}

	/** Reads the rows of one phase in table order; false at the first row whose fault makes the run unusable. */
	template <typename TView>
	bool ReadRunKeys(FSaveReadContext& Context, const FSaveJsonValue& Object, TView& View,
	                 std::span<const TRunKey<TView>> Keys, bool& bRepaired, ERunPhase Phase = ERunPhase::Body)
	{
		for (const TRunKey<TView>& Row : Keys)
		{
			// The nested tables are read with the default phase, Body, so a Header row placed in
			// one of them would be passed over without a report. ReadIf gets the view as the
			// earlier rows have left it, which means a condition may rest on a value read higher
			// up in the same table.
			if (Row.Phase != Phase || (Row.ReadIf != nullptr && !Row.ReadIf(View)))
			{
				continue;
			}
			if (ReadSaveField(Context, Object, View, Row.Field, Row.bKeepOnBad))
			{
				continue;
			}
			// The reader of a single field does not know how the run takes a failure, so the grade
			// is added here, to the newest entry. This has to happen before the reports below,
			// which may add entries of their own and so change which one is the last.
			if (Context.Diagnostics != nullptr && !Context.Diagnostics->Entries.empty())
			{
				Context.Diagnostics->Entries.back().Grade = OnBadName(Row.OnBad);
			}
			switch (Row.OnBad)
			{
			case ERunOnBad::Fail:
				Context.Report(ESaveReaction::RunDropped, SaveKeyView(Row.Field.Key), "the run cannot do without it");
				// The entry at the back is taken to be the one the Report call above has just
				// made, so nothing that reports may come between the two. The value is looked up
				// again by key, because a row can also fail for a missing member; ShownValue then
				// prints "(missing)".
				if (Context.Diagnostics != nullptr)
				{
					Context.Diagnostics->Entries.back().Value = ShownValue(FindSaveMember(Object, Row.Field.Key));
				}
				return false;
			case ERunOnBad::Minor:
				// The flag is raised here and not lowered anywhere in this function. The nested
				// tables get the same flag through the view's Reader, so one repair deep inside a
				// party member is enough to mark the whole load as mended.
				bRepaired = true;
				break;
			case ERunOnBad::MinorEndBlock:
				bRepaired = true;
				Context.Report(ESaveReaction::BlockStopped, SaveKeyView(Row.Field.Key),
				               "the rest of the record keeps its reset values");
				// Returning true makes the enclosing row count as read. If HuntingPeltsCollected
				// is unusable, the recent events and HuntingTimesRun read before it are kept, the
				// food and animal counts after it are not looked at, and the run goes on.
				return true;
			case ERunOnBad::Silent:
				break;
			}
		}
		return true;
	}

	// Takes the length from the array type, so a span cannot disagree with its table when rows are
	// added. The callers that cut a span into parts by position do not get that protection and
	// have to be adjusted by hand.
	template <typename TView, size_t N>
	std::span<const TRunKey<TView>> Rows(const TRunKey<TView> (&Keys)[N])
	{
		return {Keys, N};
	}

	// ---- Views ----

	struct FRunView
	{
		// These pointers are not const because one view type serves both directions. The writers
		// cast const away to fill them and then pass the view as const, which does not protect
		// what it points to. A write function must therefore leave the run and the visuals
		// unchanged by its own discipline.
		FSimRunState* Run;
		// Null when WriteRunAnalyticsJson builds the view, so a row of the analytics table must
		// not reach into the visuals.
		FVisuals* Visuals;
		const GameDB* Db;
		const FEventDatabase* Events;
		FRunMemberReadContext* Reader = nullptr; // while reading
		// The scenario of the slot being loaded, which decides through IsWeeklySlot whether the
		// two weekly rows are read. The writers leave it at 0 and use HasWeeklyStart instead, so a
		// write condition must not depend on it.
		uint32 SlotScenario = 0;
		FDateTime Now;
		// Filled by the first header row and compared with the scenario's MinSaveVersion after the
		// header has been read. A save without a usable number counts as version 0.
		int32 VersionSave = 0;
		const FSaveJsonValue* Object = nullptr; // while reading a record: the record, for the rows read together
	};

	struct FMemberView
	{
		FPartyMember* Member;
		FCharacterVisual* Visual;
		const GameDB* Db;
		// The member's own JSON object, needed by the epitaph row, which reads three keys at once
		// although its read function is handed the value of just one. It is null while writing.
		const FSaveJsonValue* Object = nullptr;
	};

	// ---- Encodings of the run object ----

	struct FGameStateEncoding
	{
		using FType = uint32;
		static void Write(FSaveWriteContext&, uint32 State, FSaveJsonValue& Out)
		{
			// Location also stands for each state that is neither Travelling nor BrokenDown, so
			// the writer has a readable name for whatever number the run holds. Reading is
			// stricter: a text outside the three names fails, and the GameState row then drops the
			// run.
			const ESaveKey Name = State == uint32(EGameState::Travelling)   ? ESaveKey::Travelling
			                      : State == uint32(EGameState::BrokenDown) ? ESaveKey::BrokenDown
			                                                                : ESaveKey::Location;
			Out = SaveKeyValue(Name);
		}
		static bool Read(FSaveReadContext&, const FSaveJsonValue& In, uint32& Out)
		{
			if (!In.IsString())
			{
				return false;
			}
			const std::string_view Name(In.GetString(), In.GetStringLength());
			const std::pair<ESaveKey, EGameState> States[] = {{ESaveKey::Location, EGameState::Location},
			                                                  {ESaveKey::Travelling, EGameState::Travelling},
			                                                  {ESaveKey::BrokenDown, EGameState::BrokenDown}};
			for (const auto& [Key, State] : States)
			{
				if (Name == SaveKeyView(Key))
				{
					Out = uint32(State);
					return true;
				}
			}
			return false;
		}
	};

	/** A fixed-length array of u32 numbers; anything else, or another length, does not read. */
	template <size_t N>
	bool ReadU32Words(const FSaveJsonValue& In, uint32 (&Out)[N])
	{
		// IsUint refuses negative numbers, numbers above 4294967295 and numbers with a fraction
		// part such as 1.0. Words before a bad element have already been stored when this returns
		// false, so the callers read into a local array and copy it over after success.
		if (!In.IsArray() || In.Size() != N)
		{
			return false;
		}
		for (rapidjson::SizeType Index = 0; Index < N; ++Index)
		{
			if (!In[Index].IsUint())
			{
				return false;
			}
			Out[Index] = In[Index].GetUint();
		}
		return true;
	}
	template <size_t N>
	void WriteU32Words(FSaveWriteContext& Context, const uint32 (&Words)[N], FSaveJsonValue& Out)
	{
		Out.SetArray();
		Out.Reserve(N, Context.Allocator);
		for (uint32 Word : Words)
		{
			Out.PushBack(FSaveJsonValue(Word), Context.Allocator);
		}
	}

	/** The generator: eight lag words, the carry and the index, so the run goes on with the same sequence. */
	struct FSaveRandomState
	{
		using FType = FSimRandom;
		static void Write(FSaveWriteContext& Context, const FSimRandom& Random, FSaveJsonValue& Out)
		{
			uint32 Words[10];
			// The copy fills words 0 to 7 and relies on Q being exactly eight 32-bit words. With
			// another size it would leave words unset or run into the places of the carry and the
			// index, and the ten-word check on reading would not notice.
			std::memcpy(Words, Random.Q, sizeof(Random.Q));
			Words[8] = Random.Carry;
			Words[9] = Random.Index;
			WriteU32Words(Context, Words, Out);
		}
		static bool Read(FSaveReadContext&, const FSaveJsonValue& In, FSimRandom& Out)
		{
			uint32 Words[10];
			if (!ReadU32Words(In, Words))
			{
				return false;
			}
			// Reached after all ten words have been read, so a damaged array leaves the generator
			// as it was and cannot leave it half old and half new. The positions must match those
			// in Write: 8 is the carry, 9 the index.
			std::memcpy(Out.Q, Words, sizeof(Out.Q));
			Out.Carry = Words[8];
			Out.Index = Words[9];
			return true;
		}
	};

	/** [year, seconds since the start of that year]. */
	struct FSaveSimDate
	{
		using FType = FSimDate;
		static void Write(FSaveWriteContext& Context, const FSimDate& Date, FSaveJsonValue& Out)
		{
			const uint32 Words[2] = {Date.Year, Date.Seconds};
			WriteU32Words(Context, Words, Out);
		}
		static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, FSimDate& Out)
		{
			uint32 Words[2];
			if (!ReadU32Words(In, Words))
			{
				return false;
			}
			// The calendar counts the days of one year: a second past its end is no date of the trail.
			const uint32 YearSeconds = (IsGregorianLeapYear(Words[0]) ? 366u : 365u) * SecondsPerDay;
			// Valid seconds run from 0 to one less than the length of the year. With 86400 seconds
			// to a day, a common year has 31536000, so 31535999 is its last valid second and
			// 31536000 is refused, though the same number is the start of day 366 in a leap year.
			if (Words[1] >= YearSeconds)
			{
				Context.Report(ESaveReaction::RunDropped, {}, "the second lies past the end of its year");
				return false;
			}
			Out.Year = Words[0];
			Out.Seconds = Words[1];
			return true;
		}
	};

	// Adapts the two contract functions to the Write and Read pair that a field expects. The row
	// is not marked as required but is graded Fail, so a contract that is present and cannot be
	// read costs the run.
	struct FContractConfigEncoding
	{
		using FType = FActiveContractConfig;
		static void Write(FSaveWriteContext& C, const FType& V, FSaveJsonValue& Out) { Out = WriteContractConfigJson(C, V); }
		static bool Read(FSaveReadContext& C, const FSaveJsonValue& In, FType& Out)
		{
			return ReadActiveContractConfigJson(C, In, Out);
		}
	};

	/** Map keys: a byte string, copied. */
	struct FSaveByteKey
	{
		static FSaveJsonValue Write(FSaveWriteContext& Context, const std::string& Name)
		{
			return SaveCopiedText(Name, Context.Allocator);
		}
		static bool Read(FSaveReadContext&, const FSaveJsonValue& In, std::string& Out)
		{
			// The length is passed along so that a name with a zero byte inside keeps all its
			// bytes. The comma expression assigns and then yields true; a value that is not a
			// string leaves Out alone.
			return In.IsString() ? (Out.assign(In.GetString(), In.GetStringLength()), true) : false;
		}
	};

	using FTalkCounts = TSaveMap<TMap<std::string, int32>, FSaveByteKey, FSaveI32>;
	using FIllnessHistory = TSaveMap<TMap<uint32, int32>, TSaveRowIndexKey<&GameDB::StatusEffects>, FSaveU32AsI32>;
	using FRecentEvents =
	    TSaveArray<TSaveRowHandle<FGeneratedEventScript_ID, &GameDB::GeneratedEventScripts>>;
	using FAchievementRowName = TSaveRowName<&GameDB::GuidebookAchievements>;

	/** Bad elements are left out without a word; a value that is no array, or an empty one, changes nothing. */
	struct FCompletedAchievements
	{
		using FType = std::vector<uint32>;
		static void Write(FSaveWriteContext& Context, const FType& Rows, FSaveJsonValue& Out)
		{
			TSaveArray<FAchievementRowName>::Write(Context, Rows, Out);
		}
		static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, FType& Out)
		{
			// Read appends to the list and does not clear it, so the caller has to start with an
			// empty one if it wants the saved entries alone. It returns true on each path, which
			// means the row's grade does not come into play, and a row named twice is added twice.
			if (!In.IsArray())
			{
				return true;
			}
			for (const FSaveJsonValue& Element : In.GetArray())
			{
				uint32 Row = 0;
				if (FAchievementRowName::Read(Context, Element, Row))
				{
					Out.push_back(Row);
				}
			}
			return true;
		}
	};

	/** Whole miles as an unsigned number. */
	struct FSaveWholeMiles
	{
		using FType = float;
		static void Write(FSaveWriteContext&, float Miles, FSaveJsonValue& Out)
		{
			// Converting a float outside the range of uint32 is undefined, so the value is bounded
			// first. 4294967040 is the largest float below 2 to the power of 32. The fraction is
			// cut off, so 12.9 miles are saved as 12; a negative value, NaN or an infinity is
			// saved as 0.
			Out.SetUint(std::isfinite(Miles) && Miles > 0.0f ? uint32(std::min(Miles, 4294967040.0f)) : 0u);
		}
		static bool Read(FSaveReadContext&, const FSaveJsonValue& In, float& Out)
		{
			// A float holds whole numbers exactly up to 16777216; a larger saved count may come
			// back rounded to a neighbouring value.
			return IsSaveU32(In) ? (Out = float(In.GetUint()), true) : false;
		}
	};

	// ---- Rows whose default is a row of GlobalNulls ----

	template <uint32 FSimRunSaveData::*Member, auto Table, auto NullColumn>
	constexpr TSaveField<FRunView> NullRowField(ESaveKey Key)
	{
		// Needed because the null row of a table is whichever row GlobalNulls names, not
		// necessarily row 0. The last two functions, the reset and the default test, must use the
		// same column: the field is left out when it equals the null row, and a missing key has to
		// bring back that same row.
		return TSaveField<FRunView>{
		    Key,
		    ESaveWhen::NotDefault,
		    ESaveOnBad::Stop,
		    false,
		    false,
		    [](FSaveWriteContext& C, const FRunView& V, FSaveJsonValue& Out)
		    { TSaveRowName<Table>::Write(C, (*V.Run).*Member, Out); },
		    [](FSaveReadContext& C, const FSaveJsonValue& In, FRunView& V)
		    { return TSaveRowName<Table>::Read(C, In, (*V.Run).*Member); },
		    [](FRunView& V) { (*V.Run).*Member = uint32(V.Db->GlobalNulls.*NullColumn); },
		    [](const FRunView& V) { return (*V.Run).*Member == uint32(V.Db->GlobalNulls.*NullColumn); },
		};
	}

	// Binds a member of the run to a key. The inner ESaveOnBad is Stop throughout, because here
	// the reaction to a bad value is chosen by the ERunOnBad of the enclosing row.
	template <auto Member, typename TEncoding>
	constexpr TSaveField<FRunView> RunField(ESaveKey Key, ESaveWhen When, bool bRequired = false,
	                                        bool bKeepWhenMissing = false)
	{
		return SaveFieldVia<&FRunView::Run, Member, TEncoding>(Key, When, ESaveOnBad::Stop, bRequired,
		                                                        bKeepWhenMissing);
	}
	template <auto Member, typename TEncoding>
	constexpr TSaveField<FRunView> VisualField(ESaveKey Key, ESaveWhen When)
	{
		return SaveFieldVia<&FRunView::Visuals, Member, TEncoding>(Key, When, ESaveOnBad::Stop);
	}

	constexpr ESaveWhen Always = ESaveWhen::Always;
	// Another name for NotDefault. It reads well for counts, but the same mode is used for lists
	// and maps such as Variables and TimesTalkedToNPC, where the default is not a number.
	constexpr ESaveWhen NotZero = ESaveWhen::NotDefault;
	constexpr bool Required = true;
	constexpr bool Optional = false;
	constexpr bool KeepWhenMissing = true;
	constexpr bool Keep = true;
	constexpr ERunOnBad Fail = ERunOnBad::Fail;
	constexpr ERunOnBad Minor = ERunOnBad::Minor;
	constexpr ERunOnBad MinorEndBlock = ERunOnBad::MinorEndBlock;
	constexpr ERunOnBad Silent = ERunOnBad::Silent;

	// ---- "Scenario" ----

	const char* const ScenarioStatusNames[] = {"Setup", "InProgress", "ConditionallyComplete", "Finished", "Failed"};
	// One past the last index of ScenarioStatusNames. A new status name has to move this value
	// together with the two limits of 5 in the encoding below.
	constexpr uint32 InvalidScenarioStatus = 5;

	struct FScenarioStatusEncoding
	{
		using FType = EScenarioStatus;
		static void Write(FSaveWriteContext&, EScenarioStatus Status, FSaveJsonValue& Out)
		{
			// A status outside the table is written as an empty text, which matches none of the
			// names on reading, so such a run would be refused. StringRef does not copy; that is
			// enough here because the names are literals that live as long as the program.
			Out.SetString(rapidjson::StringRef(uint32(Status) < 5 ? ScenarioStatusNames[uint32(Status)] : ""));
		}
		static bool Read(FSaveReadContext&, const FSaveJsonValue& In, EScenarioStatus& Out)
		{
			if (!In.IsString())
			{
				return false;
			}
			for (uint32 Value = 0; Value < 5; ++Value)
			{
				if (std::strcmp(In.GetString(), ScenarioStatusNames[Value]) == 0)
				{
					Out = EScenarioStatus(Value);
					return true;
				}
			}
			// An unknown name is stored as the invalid status and still reported as a failure. The
			// Status row keeps on failure what the reader left, so the field shows 5 and not a
			// plausible status, while the Fail grade drops the run.
			Out = EScenarioStatus(InvalidScenarioStatus);
			return false;
		}
	};

	/** The scenario's script: the event its Scenarios row names, or null. */
	const FEventDefinition* FindScenarioScript(const GameDB& Db, const FEventDatabase* Events, uint32 Scenario)
	{
		// The callers treat null as "no script": HasScriptVariables then leaves the names out, and
		// the scenario reader drops the run. The scenario is checked against the table first
		// because it comes from the slot or the save and is used as an index right after.
		if (Events == nullptr || Scenario >= Db.Scenarios.size())
		{
			return nullptr;
		}
		const uint64 Index = Events->FindEventIndex(uint32(Db.Scenarios[Scenario].Event));
		return Index < Events->Events.size() ? &Events->Events[size_t(Index)] : nullptr;
	}
	const std::string& LocalName(const FEventDatabase& Events, const FEventLocal& Local)
	{
		// A name index outside the string table falls back to string 0, so the table must hold at
		// least one string. Writer, reader and remapping all go through this function and
		// therefore agree on the name of such a local.
		return Events.Strings[Local.Name < Events.Strings.size() ? Local.Name : 0];
	}

	// The names go with the values: a run whose script has not run yet holds no values, and names alone would make
	// the reader refuse the run ("Variables" and "VariableNames" come together).
	bool HasScriptVariables(const FRunView& V)
	{
		const FEventDefinition* Script = FindScenarioScript(*V.Db, V.Events, V.Run->Scenario);
		return Script != nullptr && !Script->Locals.empty() && !V.Run->Variables.empty();
	}

	// The names are saved so that the values can be matched again after the script's list of
	// locals has changed. The write function uses Script without a null check and depends on
	// HasScriptVariables, the condition in the last place, having been true for the same view.
	constexpr TSaveField<FRunView> VariableNamesField{
	    ESaveKey::VariableNames,
	    ESaveWhen::Always,
	    ESaveOnBad::Stop,
	    false,
	    false,
	    [](FSaveWriteContext& C, const FRunView& V, FSaveJsonValue& Out)
	    {
		    const FEventDefinition* Script = FindScenarioScript(*V.Db, V.Events, V.Run->Scenario);
		    Out.SetArray();
		    for (const FEventLocal& Local : Script->Locals)
		    {
			    const std::string& Name = LocalName(*V.Events, Local);
			    // The name is referenced and not copied, so the event database must outlive the
			    // JSON document that is built from it.
			    Out.PushBack(FSaveJsonValue(rapidjson::StringRef(Name.data(), rapidjson::SizeType(Name.size()))),
			                 C.Allocator);
		    }
	    },
	    [](FSaveReadContext&, const FSaveJsonValue&, FRunView&) { return true; },
	    [](FRunView&) {},
	    [](const FRunView&) { return false; },
	    &HasScriptVariables,
	};

	// Status, then the script check and the variables (read together by the record's reader), then the rest.
	constexpr TRunKey<FRunView> ScenarioKeys[] = {
	    Key(RunField<&FSimRunSaveData::Status, FScenarioStatusEncoding>(ESaveKey::Status, Always, Required), Fail, Keep),
	    WriteOnly(RunField<&FSimRunSaveData::Variables, TSaveArray<FSaveI32>>(ESaveKey::Variables, NotZero)),
	    Key(RunField<&FSimRunSaveData::CharactersUserLimit, FSaveU32>(ESaveKey::CharactersUserLimit, Always, Optional,
	                                                                  KeepWhenMissing),
	        Silent, Keep),
	    WriteOnly(VariableNamesField),
	    Key(VisualField<&FVisuals::ScenarioScore, FSaveI32>(ESaveKey::ScenarioScore, NotZero), Silent),
	};

	/** The variables step: both lists or neither, matched to the script by name, as many as the script has. */
	bool ReadScenarioVariables(FSaveReadContext& Context, const FSaveJsonValue& Record, FRunView& V,
	                           const FEventDefinition& Script)
	{
		std::vector<int32>& Values = V.Run->Variables;
		// Cleared before the checks, so a save without the two lists ends with no values and does
		// not keep what the run object held before.
		Values.clear();
		const FSaveJsonValue* Saved = FindSaveMember(Record, ESaveKey::Variables);
		const FSaveJsonValue* Names = FindSaveMember(Record, ESaveKey::VariableNames);
		const auto Refuse = [&Context](ESaveKey Key, const char* Why)
		{
			Context.Report(ESaveReaction::RunDropped, SaveKeyView(Key), Why);
			return false;
		};
		// One list without the other cannot be matched, so the run is dropped. The report names
		// the key that is present, the one left without its partner.
		if ((Saved == nullptr) != (Names == nullptr))
		{
			return Refuse(Saved == nullptr ? ESaveKey::VariableNames : ESaveKey::Variables,
			              "\"Variables\" and \"VariableNames\" come together");
		}
		if (Saved == nullptr)
		{
			// Saved before the scenario's script first ran (the autosave at the shop's checkout): no values yet, and
			// the script's start gives them, as it does for a new run.
			return true;
		}
		{
			if (!ReadIntArrayJson(*Saved, Values))
			{
				return Refuse(ESaveKey::Variables, "not an array of i32 numbers");
			}
			if (!Names->IsArray() || Names->Size() != Values.size())
			{
				return Refuse(ESaveKey::VariableNames, "not an array as long as \"Variables\"");
			}
			// The common case: the same names in the same order, compared byte by byte, so the
			// values can stay where they are. A different count, order or spelling turns this
			// false and leads to the matching by name below.
			bool bSame = Names->Size() == Script.Locals.size();
			for (rapidjson::SizeType Index = 0; bSame && Index < Names->Size(); ++Index)
			{
				const FSaveJsonValue& Name = (*Names)[Index];
				const std::string& Expected = LocalName(*V.Events, Script.Locals[Index]);
				bSame = Name.IsString() && Name.GetStringLength() == Expected.size() &&
				        std::memcmp(Name.GetString(), Expected.data(), Expected.size()) == 0;
			}
			// With saved names A, B and values 3, 7, a script whose locals are now B, C, A gets 7,
			// 0, 3: each value follows its name, and the new C starts at 0. A saved name that the
			// script no longer has is dropped together with its value.
			if (!bSame && !RemapScenarioVariables(Values, *Names, Script.Locals, *V.Events))
			{
				return Refuse(ESaveKey::VariableNames, "a name that is not text");
			}
		}
		if (Values.size() != Script.Locals.size())
		{
			return Refuse(ESaveKey::Variables, "the scenario's script has other variables");
		}
		return true;
	}

	// The record is read in slices of ScenarioKeys by position: row 0 is the status, row 2 the
	// character limit, and from row 3 on the names row, which is skipped, and the score. Inserting
	// or moving a row in that table shifts these slices, so the offsets in the read function have
	// to change with it.
	constexpr TSaveField<FRunView> ScenarioField{
	    ESaveKey::Scenario,
	    ESaveWhen::Always,
	    ESaveOnBad::Stop,
	    true,
	    false,
	    [](FSaveWriteContext& C, const FRunView& V, FSaveJsonValue& Out)
	    {
		    Out.SetObject();
		    WriteRunKeys(C, V, Rows(ScenarioKeys), Out);
	    },
	    [](FSaveReadContext& C, const FSaveJsonValue& In, FRunView& V)
	    {
		    if (!In.IsObject() || !ReadRunKeys(C, In, V, Rows(ScenarioKeys).first(1), V.Reader->bRepaired))
		    {
			    return false;
		    }
		    // Run->Scenario is final by now: ReadVovovIzaJson sets it to the slot's scenario, and
		    // the weekly header row may have replaced it. Without the script there is nothing to
		    // check the variables against, so the run is refused and does not go on with unmatched
		    // values.
		    const FEventDefinition* Script = FindScenarioScript(*V.Db, V.Events, V.Run->Scenario);
		    if (Script == nullptr)
		    {
			    C.Report(ESaveReaction::RunDropped, {}, "the scenario's script is not loaded");
			    return false;
		    }
		    return ReadRunKeys(C, In, V, Rows(ScenarioKeys).subspan(2, 1), V.Reader->bRepaired) &&
		           ReadScenarioVariables(C, In, V, *Script) &&
		           ReadRunKeys(C, In, V, Rows(ScenarioKeys).subspan(3), V.Reader->bRepaired);
	    },
	    [](FRunView&) {},
	    [](const FRunView&) { return false; },
	};

	// ---- "RunStats" ----

	template <auto Record, auto Count>
	constexpr TSaveField<FRunView> StatsCountField(ESaveKey Name)
	{
		// Two member pointers lead from CurrentRunStats to a record and then to a count inside it,
		// so one template covers the hunting, fishing and animal counts. A count of 0 is left out
		// of the save, and the reset gives 0 back when the key is missing.
		return TSaveField<FRunView>{
		    Name,
		    ESaveWhen::NotDefault,
		    ESaveOnBad::Stop,
		    false,
		    false,
		    [](FSaveWriteContext& C, const FRunView& V, FSaveJsonValue& Out)
		    { FSaveI32::Write(C, (V.Visuals->CurrentRunStats.*Record).*Count, Out); },
		    [](FSaveReadContext& C, const FSaveJsonValue& In, FRunView& V)
		    { return FSaveI32::Read(C, In, (V.Visuals->CurrentRunStats.*Record).*Count); },
		    [](FRunView& V) { (V.Visuals->CurrentRunStats.*Record).*Count = 0; },
		    [](const FRunView& V) { return (V.Visuals->CurrentRunStats.*Record).*Count == 0; },
		};
	}

	constexpr TSaveField<FRunView> RecentEventsField{
	    ESaveKey::RecentEvents,
	    ESaveWhen::NotDefault,
	    ESaveOnBad::Stop,
	    false,
	    false,
	    [](FSaveWriteContext& C, const FRunView& V, FSaveJsonValue& Out)
	    { FRecentEvents::Write(C, V.Visuals->CurrentRunStats.RecentEvents, Out); },
	    [](FSaveReadContext& C, const FSaveJsonValue& In, FRunView& V)
	    { return ReadGeneratedEventListJson(C, In, V.Visuals->CurrentRunStats.RecentEvents); },
	    [](FRunView& V) { V.Visuals->CurrentRunStats.RecentEvents.clear(); },
	    [](const FRunView& V) { return V.Visuals->CurrentRunStats.RecentEvents.empty(); },
	};

	// All rows are graded MinorEndBlock, so their order decides how much survives a bad value:
	// what stands before it is kept, what stands after it is not read. ReadRunKeys still returns
	// true in that case, which leaves a value that is no object as the one cause for the Minor
	// grade of the RunStats row itself.
	constexpr TRunKey<FRunView> RunStatsKeys[] = {
	    Key(RecentEventsField, MinorEndBlock),
	    Key(StatsCountField<&FCurrentRunStats::HuntingStats, &FHuntingStats::TimesRun>(ESaveKey::HuntingTimesRun),
	        MinorEndBlock),
	    Key(StatsCountField<&FCurrentRunStats::HuntingStats, &FHuntingStats::PeltsCollected>(
	            ESaveKey::HuntingPeltsCollected),
	        MinorEndBlock),
	    Key(StatsCountField<&FCurrentRunStats::HuntingStats, &FHuntingStats::FoodCollected>(
	            ESaveKey::HuntingFoodCollected),
	        MinorEndBlock),
	    Key(StatsCountField<&FCurrentRunStats::FishingStats, &FFishingStats::FoodCollected>(
	            ESaveKey::FishingFoodCollected),
	        MinorEndBlock),
	    Key(StatsCountField<&FCurrentRunStats::CollectableAnimalStats, &FCollectableAnimalStats::Spawned>(
	            ESaveKey::CollectableAnimalsSpawned),
	        MinorEndBlock),
	    Key(StatsCountField<&FCurrentRunStats::CollectableAnimalStats, &FCollectableAnimalStats::Collected>(
	            ESaveKey::CollectableAnimalsCollected),
	        MinorEndBlock),
	};

	constexpr TSaveField<FRunView> RunStatsField{
	    ESaveKey::RunStats,
	    ESaveWhen::Always,
	    ESaveOnBad::Stop,
	    false,
	    true, // absent: nothing in it is read
	    [](FSaveWriteContext& C, const FRunView& V, FSaveJsonValue& Out)
	    {
		    Out.SetObject();
		    WriteRunKeys(C, V, Rows(RunStatsKeys), Out);
	    },
	    [](FSaveReadContext& C, const FSaveJsonValue& In, FRunView& V)
	    {
		    // A value that is no object is read as absent, and the load says it was mended.
		    return In.IsObject() && ReadRunKeys(C, In, V, Rows(RunStatsKeys), V.Reader->bRepaired);
	    },
	    [](FRunView&) {},
	    [](const FRunView&) { return false; },
	};

	// ---- "Analytics" ----

	template <auto Member>
	constexpr TRunKey<FRunView> AnalyticsCount(ESaveKey Name)
	{
		// Counts that serve the analytics are graded Silent: an unreadable one becomes the default
		// without marking the load as mended.
		return Key(RunField<Member, FSaveU32>(Name, NotZero), Silent);
	}
	// These rows are also written by WriteRunAnalyticsJson, whose view has no visuals and may
	// stand on a plain FSimRunSaveData. A new row must therefore use members of FSimRunSaveData
	// alone, as the present ones do.
	constexpr TRunKey<FRunView> AnalyticsKeys[] = {
	    Key(RunField<&FSimRunSaveData::MilesTraveled, FSaveWholeMiles>(ESaveKey::MilesTraveled, NotZero), Silent),
	    Key(NullRowField<&FSimRunSaveData::RouteDecisionPartingOfRoads, &GameDB::Routes, &GlobalNullsRow::Route>(
	            ESaveKey::RouteDecisionPartingOfRoads),
	        Silent),
	    Key(NullRowField<&FSimRunSaveData::RouteDecisionTwinIslandLookout, &GameDB::Routes, &GlobalNullsRow::Route>(
	            ESaveKey::RouteDecisionTwinIslandLookout),
	        Silent),
	    Key(NullRowField<&FSimRunSaveData::StartWagon, &GameDB::Wagons, &GlobalNullsRow::Wagon>(ESaveKey::StartWagon),
	        Silent),
	    AnalyticsCount<&FSimRunSaveData::BreakdownCount>(ESaveKey::BreakdownCount),
	    AnalyticsCount<&FSimRunSaveData::TradeCount>(ESaveKey::TradeCount),
	    AnalyticsCount<&FSimRunSaveData::ShoppingCount>(ESaveKey::ShoppingCount),
	    AnalyticsCount<&FSimRunSaveData::ShoppingCountTotal>(ESaveKey::ShoppingCountTotal),
	    AnalyticsCount<&FSimRunSaveData::GravestoneCount>(ESaveKey::GravestoneCount),
	    AnalyticsCount<&FSimRunSaveData::HuntingOpportunities>(ESaveKey::HuntingOpportunities),
	    AnalyticsCount<&FSimRunSaveData::FishingMingamesRun>(ESaveKey::FishingMingamesRun),
	    AnalyticsCount<&FSimRunSaveData::FishingOpportunities>(ESaveKey::FishingOpportunities),
	    AnalyticsCount<&FSimRunSaveData::GravestonesConsumed>(ESaveKey::GravestonesConsumed),
	};

	// The rows inside are all Silent, so a bad count cannot harm the run, but the record as a
	// whole is graded Fail: a number or a text under this key refuses the load. Writing goes
	// through WriteRunAnalyticsJson, so that function and the run section share one form.
	constexpr TSaveField<FRunView> AnalyticsField{
	    ESaveKey::Analytics,
	    ESaveWhen::Always,
	    ESaveOnBad::Stop,
	    false,
	    true, // absent: the defaults; a null is handed on and refused
	    [](FSaveWriteContext& C, const FRunView& V, FSaveJsonValue& Out) { Out = WriteRunAnalyticsJson(C, *V.Run); },
	    [](FSaveReadContext& C, const FSaveJsonValue& In, FRunView& V)
	    { return In.IsObject() && ReadRunKeys(C, In, V, Rows(AnalyticsKeys), V.Reader->bRepaired); },
	    [](FRunView&) {},
	    [](const FRunView&) { return false; },
	};

	// ---- The wagon ----

	using FWagonRowName = TSaveRowName<&GameDB::Wagons>;
	constexpr TSaveField<FRunView> WagonField{
	    ESaveKey::Wagon,
	    ESaveWhen::Always,
	    ESaveOnBad::Stop,
	    true,
	    false,
	    [](FSaveWriteContext& C, const FRunView& V, FSaveJsonValue& Out) { FWagonRowName::Write(C, V.Run->Wagon, Out); },
	    [](FSaveReadContext& C, const FSaveJsonValue& In, FRunView& V)
	    {
		    uint32 Wagon = 0;
		    if (!FWagonRowName::Read(C, In, Wagon))
		    {
			    return false;
		    }
		    // The wagon is set through SetRunWagon and not by assigning the row. The wear, grease
		    // and damage rows come later in RunKeys, so the saved values land on top of whatever
		    // the call sets; with the order reversed it could overwrite them.
		    SetRunWagon(*V.Db, *V.Run, Wagon);
		    return true;
	    },
	    [](FRunView&) {},
	    [](const FRunView&) { return false; },
	};

	/** Never written: older saves counted grease in wear events, which the conversion ratio turns into days. */
	constexpr TSaveField<FRunView> WagonGreaseField{
	    ESaveKey::WagonGrease,
	    ESaveWhen::Never,
	    ESaveOnBad::Stop,
	    false,
	    true,
	    [](FSaveWriteContext&, const FRunView&, FSaveJsonValue&) {},
	    [](FSaveReadContext&, const FSaveJsonValue& In, FRunView& V)
	    {
		    // A zero or a value of another kind is skipped, since the conversion below turns even
		    // a small count into at least one day. The function returns true regardless, so old
		    // grease cannot cost a run.
		    if (IsSaveU32(In) && In.GetUint() != 0)
		    {
			    const double Days = std::round(double(In.GetUint()) *
			                                   double(V.Db->GlobalLegacyConversions.GreaseWearEventsToDaysRemainingRatio));
			    // The days are added to WagonGreaseDays, so this row must come after the row that
			    // reads that field, which would otherwise replace the sum. With a ratio of 0.25,
			    // 10 wear events give 2.5, rounded to 3 days, and a single event gives 0.25,
			    // rounded to 0 and lifted to 1. The upper bound is applied while the number is
			    // still a double, before the cast.
			    V.Run->WagonGreaseDays += std::max(1u, uint32(std::min(Days, 4294967295.0)));
		    }
		    return true;
	    },
	    [](FRunView&) {},
	    [](const FRunView&) { return true; },
	};

	constexpr TSaveField<FRunView> WagonDamageField{
	    ESaveKey::WagonDamage,
	    ESaveWhen::Always,
	    ESaveOnBad::Stop,
	    false,
	    true,
	    [](FSaveWriteContext& C, const FRunView& V, FSaveJsonValue& Out)
	    {
		    Out.SetArray();
		    for (uint32 Cell : V.Run->WagonDamage)
		    {
			    Out.PushBack(FSaveJsonValue(Cell), C.Allocator);
		    }
	    },
	    [](FSaveReadContext& C, const FSaveJsonValue& In, FRunView& V)
	    {
		    if (!In.IsArray())
		    {
			    return true;
		    }
		    std::vector<uint32>& Cells = V.Run->WagonDamage;
		    // The loop is bounded by both lengths: surplus saved cells are ignored, and with too
		    // few the remaining cells keep their present state. WagonDamage is not resized here,
		    // so it must have its size before this row is read.
		    for (rapidjson::SizeType Index = 0; Index < In.Size() && Index < Cells.size(); ++Index)
		    {
			    if (!In[Index].IsUint())
			    {
				    FSaveElementScope Scope(C.Path, Index);
				    C.Report(ESaveReaction::RunDropped, {}, "not a u32 number");
				    return false;
			    }
			    const uint32 State = In[Index].GetUint();
			    // States 1 to 3 are taken over and another number becomes 0, so a 7 reads as 0 and
			    // the run goes on. An element that is no u32 number at all is treated more harshly
			    // just above: it drops the run.
			    Cells[Index] = State >= 1 && State <= 3 ? State : 0;
		    }
		    return true;
	    },
	    [](FRunView&) {},
	    [](const FRunView&) { return false; },
	};

	// ---- The party ----

	using FLocationRowName = TSaveRowName<&GameDB::Locations>;
	using FRouteRowName = TSaveRowName<&GameDB::Routes>;
	using FStatusEffectRowName = TSaveRowName<&GameDB::StatusEffects>;

	// The text is copied on writing because ToString gives a temporary that is gone after the
	// statement; a reference into it would dangle in the document.
	constexpr TSaveField<FMemberView> MemberNameField{
	    ESaveKey::Name,
	    ESaveWhen::Always,
	    ESaveOnBad::Stop,
	    true,
	    false,
	    [](FSaveWriteContext& C, const FMemberView& V, FSaveJsonValue& Out)
	    { Out = SaveCopiedText(V.Visual->Name.ToString().View(), C.Allocator); },
	    [](FSaveReadContext&, const FSaveJsonValue& In, FMemberView& V)
	    {
		    FString Name;
		    if (!ReadJsonString(In, Name))
		    {
			    return false;
		    }
		    V.Visual->Name = FText::FromString(Name);
		    return true;
	    },
	    [](FMemberView&) {},
	    [](const FMemberView&) { return false; },
	};

	uint32 NullStatChange(const GameDB& Db)
	{
		return uint32(Db.GlobalNulls.StatChangeType);
	}
	using FStatChangeRowName = TSaveRowName<&GameDB::StatChangeTypes>;
	// The default is the null stat change and not row 0, which is why the default test asks
	// GlobalNulls. CharactersField puts that row into each new record before its keys are read, so
	// a missing key, or a value that is not text, leaves it in place.
	constexpr TSaveField<FMemberView> DeathStatChangeField{
	    ESaveKey::DeathStatChange,
	    ESaveWhen::NotDefault,
	    ESaveOnBad::Stop,
	    false,
	    true, // missing: the null stat change the record starts with
	    [](FSaveWriteContext& C, const FMemberView& V, FSaveJsonValue& Out)
	    { FStatChangeRowName::Write(C, uint32(V.Visual->DeathStatChange.GetIndex()), Out); },
	    [](FSaveReadContext& C, const FSaveJsonValue& In, FMemberView& V)
	    {
		    if (In.IsString())
		    {
			    uint32 Row = 0;
			    FStatChangeRowName::Read(C, In, Row); // an unknown name is row 0, not the null stat change
			    V.Visual->DeathStatChange = FStatChangeType_ID(int32(Row));
		    }
		    return true;
	    },
	    [](FMemberView&) {},
	    [](const FMemberView& V) { return uint32(V.Visual->DeathStatChange.GetIndex()) == NullStatChange(*V.Db); },
	};

	using FEpitaphRowName = TSaveRowName<&GameDB::PredefinedEpitaphs>;
	// Whether there is an epitaph is told by the flag and not by the row, because row 0 can be a
	// real choice. The reader sets both together: an unknown name clears the flag and sets the row
	// to 0, and the member then counts as default and is not written.
	constexpr TSaveField<FMemberView> PredefinedEpitaphField{
	    ESaveKey::GravestonePredefinedID,
	    ESaveWhen::NotDefault,
	    ESaveOnBad::Stop,
	    false,
	    false,
	    [](FSaveWriteContext& C, const FMemberView& V, FSaveJsonValue& Out)
	    { FEpitaphRowName::Write(C, uint32(V.Visual->GravestonePredefinedID.GetIndex()), Out); },
	    [](FSaveReadContext& C, const FSaveJsonValue& In, FMemberView& V)
	    {
		    uint32 Row = 0;
		    V.Visual->bHasGravestonePredefinedID = FEpitaphRowName::Read(C, In, Row);
		    V.Visual->GravestonePredefinedID = FPredefinedEpitaph_ID(V.Visual->bHasGravestonePredefinedID ? int32(Row) : 0);
		    return true;
	    },
	    [](FMemberView&) {},
	    [](const FMemberView& V) { return !V.Visual->bHasGravestonePredefinedID; },
	};

	/** The three epitaph texts stand or fall together: one missing or not text empties all three. */
	template <FString FCharacterVisual::*Member>
	constexpr TSaveField<FMemberView> EpitaphTextField(ESaveKey Name)
	{
		return TSaveField<FMemberView>{
		    Name,
		    ESaveWhen::Always,
		    ESaveOnBad::Stop,
		    false,
		    false,
		    [](FSaveWriteContext& C, const FMemberView& V, FSaveJsonValue& Out)
		    { FSaveText::Write(C, (*V.Visual).*Member, Out); },
		    [](FSaveReadContext&, const FSaveJsonValue&, FMemberView& V)
		    {
			    // The value handed in and the template's Member are ignored: the heading's row
			    // reads all three keys from the member's object, and the other two rows only
			    // write. The reset also clears all three, so a missing heading gives the same
			    // result as a missing phrase.
			    const ESaveKey Keys[] = {ESaveKey::GravestoneHeading, ESaveKey::GravestonePhrase,
			                             ESaveKey::GravestoneAmendment};
			    FString* Texts[] = {&V.Visual->GravestoneHeading, &V.Visual->GravestonePhrase,
			                        &V.Visual->GravestoneAmendment};
			    for (size_t Index = 0; Index < 3; ++Index)
			    {
				    const FSaveJsonValue* Text = FindSaveMember(*V.Object, Keys[Index]);
				    if (Text == nullptr || !ReadJsonString(*Text, *Texts[Index]))
				    {
					    for (FString* Each : Texts)
					    {
						    *Each = FString();
					    }
					    break;
				    }
			    }
			    return true;
		    },
		    [](FMemberView& V)
		    {
			    V.Visual->GravestoneHeading = FString();
			    V.Visual->GravestonePhrase = FString();
			    V.Visual->GravestoneAmendment = FString();
		    },
		    [](const FMemberView&) { return false; },
		};
	}

	/** "Class" and "Visual": the look's pair, read before the member is built. */
	template <bool bClass>
	constexpr TSaveField<FMemberView> LookField(ESaveKey Name)
	{
		return TSaveField<FMemberView>{
		    Name,
		    ESaveWhen::Always,
		    ESaveOnBad::Stop,
		    true,
		    false,
		    [](FSaveWriteContext& C, const FMemberView& V, FSaveJsonValue& Out)
		    {
			    // A variant outside the table writes neither key. The two rows take both names
			    // from the same ClassVisualVariants row, because BuildMember later searches for a
			    // row that has exactly this pair.
			    if (V.Member->VisualVariant < V.Db->ClassVisualVariants.size())
			    {
				    const ClassVisualVariantsRow& Look = V.Db->ClassVisualVariants[V.Member->VisualVariant];
				    if constexpr (bClass)
				    {
					    TSaveRowName<&GameDB::CharacterClasses>::Write(C, uint32(Look.Name), Out);
				    }
				    else
				    {
					    TSaveRowName<&GameDB::CharacterVisualDetails>::Write(C, uint32(Look.Visual), Out);
				    }
			    }
		    },
		    [](FSaveReadContext&, const FSaveJsonValue&, FMemberView&) { return true; },
		    [](FMemberView&) {},
		    [](const FMemberView&) { return false; },
		};
	}

	// Each stat is an array in a fixed order: value, minimum, maximum, revealed, improvement
	// chance. The reader goes by position, so a new element belongs at the end, where it can be
	// tested by size as the last two are.
	constexpr TSaveField<FMemberView> StatsField{
	    ESaveKey::Stats,
	    ESaveWhen::Always,
	    ESaveOnBad::Stop,
	    true,
	    false,
	    [](FSaveWriteContext& C, const FMemberView& V, FSaveJsonValue& Out)
	    {
		    Out.SetObject();
		    const FPartyMember& M = *V.Member;
		    for (uint32 Stat = 0; Stat < SimStatCount; ++Stat)
		    {
			    const char* Name = EStatsToString(int32(Stat));
			    // The scope adds the stat's name to the path while its floats are converted, so
			    // that a report made during the conversion can say which stat it concerns.
			    FSaveMemberScope Scope(C.Path, Name);
			    FSaveJsonValue Entry(rapidjson::kArrayType);
			    Entry.PushBack(SaveFloatValue(C, M.Stats[Stat]), C.Allocator);
			    Entry.PushBack(SaveFloatValue(C, M.StatMin[Stat]), C.Allocator);
			    Entry.PushBack(SaveFloatValue(C, M.StatMax[Stat]), C.Allocator);
			    Entry.PushBack(FSaveJsonValue(M.StatRevealed[Stat]), C.Allocator);
			    Entry.PushBack(SaveFloatValue(C, M.StatImproveChance[Stat]), C.Allocator);
			    // The name is stored by reference and relies on EStatsToString returning text that
			    // outlives the document. RapidJSON moves Entry into the object, so Entry is null
			    // afterwards and must not be used again.
			    Out.AddMember(FSaveJsonValue(rapidjson::StringRef(Name)), Entry, C.Allocator);
		    }
	    },
	    [](FSaveReadContext&, const FSaveJsonValue& In, FMemberView& V)
	    {
		    if (!In.IsObject())
		    {
			    return false;
		    }
		    FPartyMember& M = *V.Member;
		    for (uint32 Stat = 0; Stat < SimStatCount; ++Stat)
		    {
			    // A stat that does not read as a whole, or an element of another kind, keeps the built value.
			    const FSaveJsonValue* Entry = FindSaveMember(In, EStatsToString(int32(Stat)));
			    // The first three elements must be there for the entry to count, and after that
			    // each one is judged alone. For [50, 0, "x"] the value becomes 50, the minimum 0,
			    // and the maximum stays as MakePartyMember built it. The load is not marked as
			    // mended for this.
			    if (Entry == nullptr || !Entry->IsArray() || Entry->Size() < 3)
			    {
				    continue;
			    }
			    float* const Targets[] = {&M.Stats[Stat], &M.StatMin[Stat], &M.StatMax[Stat]};
			    for (rapidjson::SizeType Index = 0; Index < 3; ++Index)
			    {
				    if (IsSaveFloat((*Entry)[Index]))
				    {
					    *Targets[Index] = float((*Entry)[Index].GetDouble());
				    }
			    }
			    if (Entry->Size() > 3 && (*Entry)[3].IsBool())
			    {
				    M.StatRevealed[Stat] = (*Entry)[3].GetBool();
			    }
			    if (Entry->Size() > 4 && IsSaveFloat((*Entry)[4]))
			    {
				    M.StatImproveChance[Stat] = float((*Entry)[4].GetDouble());
			    }
		    }
		    return true;
	    },
	    [](FMemberView&) {},
	    [](const FMemberView&) { return false; },
	};

	/** "None" stays out; an unknown name is a minor repair, a value of another kind is ignored. */
	constexpr TSaveField<FMemberView> AbandonStateField{
	    ESaveKey::AbandonState,
	    ESaveWhen::NotDefault,
	    ESaveOnBad::Stop,
	    false,
	    false,
	    [](FSaveWriteContext& C, const FMemberView& V, FSaveJsonValue& Out)
	    { TSaveEnumName<int32, &EAbandonReasonsToString, &EAbandonReasonsFromString>::Write(C, V.Member->AbandonState, Out); },
	    [](FSaveReadContext& C, const FSaveJsonValue& In, FMemberView& V)
	    {
		    return !In.IsString() ||
		           TSaveEnumName<int32, &EAbandonReasonsToString, &EAbandonReasonsFromString>::Read(C, In, V.Member->AbandonState);
	    },
	    [](FMemberView& V) { V.Member->AbandonState = 0; },
	    [](const FMemberView& V) { return V.Member->AbandonState == 0; },
	};

	using FTraitName = TSaveEnumName<uint32, &ETraitsToString, &ETraitsFromString>;
	// The row only writes. The names are read by BuildMember, because the member is made from its
	// traits and the saved stats have to come after that.
	constexpr TSaveField<FMemberView> TraitsField{
	    ESaveKey::Traits,
	    ESaveWhen::Always,
	    ESaveOnBad::Stop,
	    true,
	    false,
	    [](FSaveWriteContext& C, const FMemberView& V, FSaveJsonValue& Out)
	    {
		    Out.SetArray();
		    for (uint32 Trait : V.Member->Traits)
		    {
			    FSaveJsonValue Name;
			    FTraitName::Write(C, Trait, Name);
			    Out.PushBack(Name, C.Allocator);
		    }
	    },
	    [](FSaveReadContext&, const FSaveJsonValue&, FMemberView&) { return true; },
	    [](FMemberView&) {},
	    [](const FMemberView&) { return false; },
	};

	// A slot is saved while it has days left or days of immunity. One that holds just a chance
	// value or passed days is left out, and after loading it has the zeros of a fresh slot.
	bool IsStatusSlotWritten(const FStatusEffectSlot& Slot)
	{
		return Slot.DaysRemaining > 0.0f || Slot.DaysImmune > 0.0f;
	}

	constexpr TSaveField<FMemberView> StatusEffectsField{
	    ESaveKey::StatusEffects,
	    ESaveWhen::Always,
	    ESaveOnBad::Stop,
	    false,
	    true,
	    [](FSaveWriteContext& C, const FMemberView& V, FSaveJsonValue& Out)
	    {
		    Out.SetObject();
		    const std::vector<FStatusEffectSlot>& Slots = V.Member->StatusEffects;
		    for (size_t Index = 0; Index < Slots.size(); ++Index)
		    {
			    const FStatusEffectSlot& Slot = Slots[Index];
			    if (!IsStatusSlotWritten(Slot))
			    {
				    continue;
			    }
			    FSaveJsonValue Name;
			    // The position in the slot list is the row in the StatusEffects table, so the name
			    // saved is that row's name and a reordered table does not mix up the effects. A
			    // slot beyond the table is written under the name of row 0.
			    FStatusEffectRowName::Write(C, Index < V.Db->StatusEffects.size() ? uint32(Index) : 0u, Name);
			    FSaveMemberScope Scope(C.Path, Name.IsString() ? Name.GetString() : "");
			    FSaveJsonValue Entry(rapidjson::kObjectType);
			    // Parts that say nothing are left out, and the reader gives them 0. A slot with no
			    // days left and 4 days of immunity is saved with DaysImmune alone; its passed days
			    // are not kept, as they are tied to the remaining ones.
			    if (Slot.DaysRemaining > 0.0f)
			    {
				    AddSaveMember(C, Entry, ESaveKey::DaysRemaining, SaveFloatValue(C, Slot.DaysRemaining));
				    AddSaveMember(C, Entry, ESaveKey::DaysPassed, SaveFloatValue(C, Slot.DaysPassed));
			    }
			    if (Slot.DaysImmune > 0.0f)
			    {
				    AddSaveMember(C, Entry, ESaveKey::DaysImmune, SaveFloatValue(C, Slot.DaysImmune));
			    }
			    if (Slot.ChanceValue != 0.0f)
			    {
				    AddSaveMember(C, Entry, ESaveKey::ChanceValue, SaveFloatValue(C, Slot.ChanceValue));
			    }
			    if (Name.IsString())
			    {
				    Out.AddMember(Name, Entry, C.Allocator);
			    }
		    }
	    },
	    [](FSaveReadContext& C, const FSaveJsonValue& In, FMemberView& V)
	    {
		    if (!In.IsObject())
		    {
			    return true;
		    }
		    // One bad entry makes the result false and the load a minor repair, but the loop goes
		    // on. The field's reset does nothing, so the effects that did read stay on the member
		    // even though the row is not marked Keep.
		    bool bAll = true;
		    for (auto It = In.MemberBegin(); It != In.MemberEnd(); ++It)
		    {
			    uint32 Row = 0;
			    if (!FStatusEffectRowName::Read(C, It->name, Row) || !It->value.IsObject())
			    {
				    FSaveMemberScope Scope(C.Path, std::string_view(It->name.GetString(), It->name.GetStringLength()));
				    C.Report(ESaveReaction::Skipped, {}, "names no status effect or is no object");
				    bAll = false;
				    continue;
			    }
			    // The row is used as an index without a check, so the slot list must be as long as
			    // the StatusEffects table. CharactersField resizes it before the member's keys are
			    // read.
			    FStatusEffectSlot& Slot = V.Member->StatusEffects[Row];
			    const std::pair<ESaveKey, float FStatusEffectSlot::*> Parts[] = {
			        {ESaveKey::DaysRemaining, &FStatusEffectSlot::DaysRemaining},
			        {ESaveKey::DaysPassed, &FStatusEffectSlot::DaysPassed},
			        {ESaveKey::DaysImmune, &FStatusEffectSlot::DaysImmune},
			        {ESaveKey::ChanceValue, &FStatusEffectSlot::ChanceValue}};
			    for (const auto& [Name, Field] : Parts)
			    {
				    const FSaveJsonValue* Value = FindSaveMember(It->value, Name);
				    Slot.*Field = Value != nullptr && IsSaveFloat(*Value) ? float(Value->GetDouble()) : 0.0f;
			    }
		    }
		    return bAll;
	    },
	    [](FMemberView&) {},
	    [](const FMemberView&) { return false; },
	};

	bool IsDeadOrAbandoned(const FMemberView& V)
	{
		// Written as "not above zero", so a health that is NaN also counts as dead. The last route
		// is saved for such members alone; for the others the key is absent and the reader's reset
		// gives the null route.
		return !(V.Member->Stats[SimStatHealth] > 0.0f) || V.Member->AbandonState != 0;
	}
	constexpr TSaveField<FMemberView> LastRouteField{
	    ESaveKey::LastRoute,
	    ESaveWhen::Always,
	    ESaveOnBad::Stop,
	    false,
	    false,
	    [](FSaveWriteContext& C, const FMemberView& V, FSaveJsonValue& Out) { FRouteRowName::Write(C, V.Member->LastRoute, Out); },
	    [](FSaveReadContext& C, const FSaveJsonValue& In, FMemberView& V)
	    { return FRouteRowName::Read(C, In, V.Member->LastRoute); },
	    [](FMemberView& V) { V.Member->LastRoute = uint32(V.Db->GlobalNulls.Route); },
	    [](const FMemberView&) { return false; },
	    &IsDeadOrAbandoned,
	};

	template <auto Member, typename TEncoding>
	constexpr TSaveField<FMemberView> PartyField(ESaveKey Name, ESaveWhen When, bool bRequired = false,
	                                            bool bKeepWhenMissing = false)
	{
		return SaveFieldVia<&FMemberView::Member, Member, TEncoding>(Name, When, ESaveOnBad::Stop, bRequired,
		                                                              bKeepWhenMissing);
	}

	// A member object in the writer's order. "Class", "Visual" and "Traits" build the member before this table is
	// read; the texts after "GravestoneHeading" are read with it.
	constexpr TRunKey<FMemberView> MemberKeys[] = {
	    Key(MemberNameField, Fail),
	    Key(SaveFieldVia<&FMemberView::Visual, &FCharacterVisual::SafeName,
	                     TSaveRowHandle<FCharacterName_ID, &GameDB::CharacterNames>>(ESaveKey::SafeName, Always,
	                                                                                ESaveOnBad::Stop, Required),
	        Minor),
	    Key(DeathStatChangeField, Silent),
	    Key(PredefinedEpitaphField, Silent),
	    Key(EpitaphTextField<&FCharacterVisual::GravestoneHeading>(ESaveKey::GravestoneHeading), Silent),
	    WriteOnly(EpitaphTextField<&FCharacterVisual::GravestonePhrase>(ESaveKey::GravestonePhrase)),
	    WriteOnly(EpitaphTextField<&FCharacterVisual::GravestoneAmendment>(ESaveKey::GravestoneAmendment)),
	    WriteOnly(LookField<true>(ESaveKey::Class)),
	    WriteOnly(LookField<false>(ESaveKey::Visual)),
	    Key(StatsField, Fail),
	    Key(PartyField<&FPartyMember::TravelHygieneDays, FSaveFloat>(ESaveKey::TravelHygieneDays, Always, Required), Minor),
	    Key(PartyField<&FPartyMember::LastRestedLocation, FLocationRowName>(ESaveKey::LastRestedLocation, Always), Silent),
	    Key(PartyField<&FPartyMember::CanBeAllergic, FSaveBool>(ESaveKey::CanBeAllergic, Always, Required), Minor),
	    Key(PartyField<&FPartyMember::CanBeGunshy, FSaveBool>(ESaveKey::CanBeGunshy, Always, Required), Minor),
	    Key(PartyField<&FPartyMember::RestCounterForRelaxedTrait, FSaveU32>(ESaveKey::RestCounterForRelaxedTrait,
	                                                                        Always, Required),
	        Minor),
	    Key(PartyField<&FPartyMember::RestCounterForLuckyTrait, FSaveU32>(ESaveKey::RestCounterForLuckyTrait, Always,
	                                                                      Required),
	        Minor),
	    Key(PartyField<&FPartyMember::ClothesChangedCounter, FSaveU32>(ESaveKey::ClothesChangedCounter, Always, Required),
	        Minor),
	    Key(AbandonStateField, Minor),
	    WriteOnly(TraitsField),
	    Key(StatusEffectsField, Minor),
	    Key(PartyField<&FPartyMember::IllnessHistory, FIllnessHistory>(ESaveKey::IllnessHistory, NotZero), Minor, Keep),
	    Key(LastRouteField, Silent),
	};

	/** Class, look and traits, from which the member is built before its saved state overwrites it. */
	bool BuildMember(FSaveReadContext& C, const FSaveJsonValue& Object, const GameDB& Db, FPartyMember& Out)
	{
		// All three inputs have to be sound, since without them there is no member to lay the
		// saved state over. Class and look must also form an existing pair: two known names that
		// share no ClassVisualVariants row are refused in the same way.
		const FSaveJsonValue* Class = FindSaveMember(Object, ESaveKey::Class);
		const FSaveJsonValue* Visual = FindSaveMember(Object, ESaveKey::Visual);
		uint32 ClassRow = 0;
		uint32 VisualRow = 0;
		uint32 Look = 0;
		if (Class == nullptr || Visual == nullptr ||
		    !TSaveRowName<&GameDB::CharacterClasses>::Read(C, *Class, ClassRow) ||
		    !TSaveRowName<&GameDB::CharacterVisualDetails>::Read(C, *Visual, VisualRow) ||
		    !FindClassVisualVariantsRowIndex(Db, ClassRow, VisualRow, Look))
		{
			C.Report(ESaveReaction::RunDropped, SaveKeyView(ESaveKey::Class), "no class and look of the database");
			return false;
		}
		const FSaveJsonValue* Traits = FindSaveMember(Object, ESaveKey::Traits);
		std::vector<uint32> TraitRows;
		// An empty array passes and gives a member without traits; a missing one does not. Unlike
		// a status effect, a single unknown trait name drops the whole run.
		if (Traits == nullptr || !Traits->IsArray())
		{
			C.Report(ESaveReaction::RunDropped, SaveKeyView(ESaveKey::Traits), "missing or not an array");
			return false;
		}
		for (rapidjson::SizeType Index = 0; Index < Traits->Size(); ++Index)
		{
			uint32 Trait = 0;
			if (!FTraitName::Read(C, (*Traits)[Index], Trait))
			{
				FSaveMemberScope Scope(C.Path, SaveKeyView(ESaveKey::Traits));
				FSaveElementScope Element(C.Path, Index);
				C.Report(ESaveReaction::RunDropped, {}, "not a trait's name");
				return false;
			}
			TraitRows.push_back(Trait);
		}
		// The built member carries the values that the lenient rows fall back on, such as a stat
		// whose entry is too short. It therefore has to be made before ReadRunKeys goes through
		// MemberKeys.
		Out = MakePartyMember(Db, Look, TraitRows);
		return true;
	}

	constexpr TSaveField<FRunView> CharactersField{
	    ESaveKey::Characters,
	    ESaveWhen::Always,
	    ESaveOnBad::Stop,
	    true,
	    false,
	    [](FSaveWriteContext& C, const FRunView& V, FSaveJsonValue& Out)
	    {
		    Out.SetArray();
		    for (size_t Index = 0; Index < V.Run->Characters.size(); ++Index)
		    {
			    FSaveElementScope Scope(C.Path, int64(Index));
			    // The visuals are found by the member's position, so Visuals->Characters must have
			    // at least as many entries as Run->Characters; this is not checked here. The casts
			    // let a reading view type be used for writing, and the rows change nothing through
			    // it.
			    const FMemberView Member{const_cast<FPartyMember*>(&V.Run->Characters[Index]),
			                             const_cast<FCharacterVisual*>(&V.Visuals->Characters[Index]), V.Db, nullptr};
			    FSaveJsonValue Object(rapidjson::kObjectType);
			    WriteRunKeys(C, Member, Rows(MemberKeys), Object);
			    Out.PushBack(Object, C.Allocator);
		    }
	    },
	    [](FSaveReadContext& C, const FSaveJsonValue& In, FRunView& V)
	    {
		    if (!In.IsArray())
		    {
			    return false;
		    }
		    // Both lists are emptied and then grow together, so index for index they describe the
		    // same person. An empty array is accepted as a party of none.
		    V.Run->Characters.clear();
		    V.Visuals->Characters.clear();
		    if (In.Size() > MaxPartySize)
		    {
			    const std::string Why = "a party holds at most " + std::to_string(MaxPartySize) + " members, not " +
			                            std::to_string(In.Size());
			    C.Report(ESaveReaction::RunDropped, {}, Why.c_str());
			    return false;
		    }
		    for (rapidjson::SizeType Index = 0; Index < In.Size(); ++Index)
		    {
			    FSaveElementScope Scope(C.Path, Index);
			    const FSaveJsonValue& Object = In[Index];
			    FPartyMember Member;
			    if (!Object.IsObject())
			    {
				    C.Report(ESaveReaction::RunDropped, {}, "not an object");
				    return false;
			    }
			    if (!BuildMember(C, Object, *V.Db, Member))
			    {
				    return false;
			    }
			    Member.StatusEffects.resize(V.Db->StatusEffects.size());
			    FCharacterVisual Visual;
			    Visual.DeathStatChange = FStatChangeType_ID(int32(NullStatChange(*V.Db)));
			    FMemberView View{&Member, &Visual, V.Db, &Object};
			    // The member and its visual are local until all their rows are read, so a refused
			    // member does not get into the party. Those before it stay in the run, however,
			    // and the caller must not use the run after a false result.
			    if (!ReadRunKeys(C, Object, View, Rows(MemberKeys), V.Reader->bRepaired))
			    {
				    return false;
			    }
			    V.Run->Characters.push_back(std::move(Member));
			    V.Visuals->Characters.push_back(std::move(Visual));
		    }
		    return true;
	    },
	    [](FRunView&) {},
	    [](const FRunView&) { return false; },
	};

	// ---- The header ----

	bool IsWeeklySlot(const FRunView& V)
	{
		// The condition for reading the weekly rows: the slot decides, not the save. A weekly slot
		// whose save lacks the start time is refused, because the key is required there, while in
		// another slot the same keys are not looked at.
		return V.SlotScenario == uint32(V.Db->GlobalWeeklyChallenges.WeeklyChallengeScenario);
	}
	bool HasWeeklyStart(const FRunView& V)
	{
		return V.Run->WeeklyChallengeStartTime != 0;
	}

	// Written as the current version, read into the view for the later comparison with
	// MinSaveVersion. The key is not required, and the reset gives 0, so a save without it is
	// refused only where the scenario asks for a version above 0.
	constexpr TSaveField<FRunView> VersionSaveField{
	    ESaveKey::VersionSave,
	    ESaveWhen::Always,
	    ESaveOnBad::Stop,
	    false,
	    false,
	    [](FSaveWriteContext&, const FRunView&, FSaveJsonValue& Out) { Out.SetUint(uint32(CurrentSaveVersion)); },
	    [](FSaveReadContext&, const FSaveJsonValue& In, FRunView& V)
	    { return In.IsInt() ? (V.VersionSave = In.GetInt(), true) : false; },
	    [](FRunView& V) { V.VersionSave = 0; },
	    [](const FRunView&) { return false; },
	};
	// Lets a newer game shut out older ones: a save carries the lowest version that may read it.
	// If the game is at version 12, a save with 12 here is accepted and one with 13 refused. The
	// number is kept in the Reader, where the world groups can ask for it.
	constexpr TSaveField<FRunView> VersionMinField{
	    ESaveKey::VersionMin,
	    ESaveWhen::Always,
	    ESaveOnBad::Stop,
	    true,
	    false,
	    [](FSaveWriteContext&, const FRunView&, FSaveJsonValue& Out) { Out.SetUint(uint32(RunVersionMin)); },
	    [](FSaveReadContext&, const FSaveJsonValue& In, FRunView& V)
	    { return In.IsInt() && In.GetInt() <= CurrentSaveVersion ? (V.Reader->VersionMin = In.GetInt(), true) : false; },
	    [](FRunView&) {},
	    [](const FRunView&) { return false; },
	};

	/** The saved scenario must be the one the week's challenge races, and the week must not be over. */
	constexpr TSaveField<FRunView> WeeklyScenarioField{
	    ESaveKey::WeeklyChallengeScenario,
	    ESaveWhen::Always,
	    ESaveOnBad::Stop,
	    true,
	    false,
	    [](FSaveWriteContext& C, const FRunView& V, FSaveJsonValue& Out)
	    { TSaveRowName<&GameDB::Scenarios>::Write(C, V.Run->Scenario, Out); },
	    [](FSaveReadContext& C, const FSaveJsonValue& In, FRunView& V)
	    {
		    uint32 Saved = 0;
		    if (!TSaveRowName<&GameDB::Scenarios>::Read(C, In, Saved))
		    {
			    return false;
		    }
		    FDateTime Start;
		    // This row relies on the start time row standing directly before it in RunKeys. The
		    // start is checked again because a number that reads as an int64 may still be 0 or lie
		    // outside the range of dates, and the challenge cannot be computed from it.
		    if (V.Run->WeeklyChallengeStartTime == 0 || !WeeklyChallengeStartDateTime(V.Run->WeeklyChallengeStartTime, Start))
		    {
			    C.Report(ESaveReaction::RunDropped, SaveKeyView(ESaveKey::WeeklyChallengeStartTime),
			             "0, or beyond the date-time range");
			    return false;
		    }
		    // The challenge is computed anew from the start time, and the saved scenario name is
		    // only compared with the result. The two can part when the name or the challenge
		    // tables have changed since the save.
		    const FWeeklyChallengeDetails Details = ComputeWeeklyChallengeDetails(Start, 0, *V.Db);
		    if (uint32(Details.Scenario.GetIndex()) != Saved)
		    {
			    C.Report(ESaveReaction::RunDropped, {}, "not the scenario of the week's challenge");
			    return false;
		    }
		    // A run loaded exactly at the end time is still accepted, since the comparison is
		    // strict.
		    if (Details.EndTime < V.Now)
		    {
			    C.Report(ESaveReaction::RunDropped, {}, "the challenge's week is over");
			    return false;
		    }
		    // Replaces the slot's scenario, which for a weekly slot is the row that stands for the
		    // challenge as such. The body rows then find the script of the scenario that is really
		    // played.
		    V.Run->Scenario = Saved;
		    return true;
	    },
	    [](FRunView&) {},
	    [](const FRunView&) { return false; },
	    &HasWeeklyStart,
	};

	// A header row is fatal when it fails: without the versions, and for a weekly slot the start
	// and the scenario, the body cannot be judged. ReadIf narrows reading and has no effect on
	// writing.
	constexpr TRunKey<FRunView> Header(TSaveField<FRunView> Field, bool (*ReadIf)(const FRunView&) = nullptr)
	{
		return {Field, ERunOnBad::Fail, false, ReadIf, ERunPhase::Header};
	}

	/** Marks where the world groups (inventory to legs) stand in the writer's order. */
	constexpr ESaveKey WorldGroupsKey = ESaveKey::Inventory;

	// Written even at 0, unlike the counts of the analytics, and graded Silent, so an unreadable
	// counter falls back without costing the run or marking the load.
	template <auto Member>
	constexpr TRunKey<FRunView> RunCounter(ESaveKey Name)
	{
		return Key(RunField<Member, FSaveU32>(Name, Always), Silent);
	}

	// The order serves both directions. The writer lays the members out this way, and some readers
	// need the rows before them: the wagon comes before its wear and damage, WagonGreaseDays
	// before the old grease count, and the weekly start before the weekly scenario.
	constexpr TRunKey<FRunView> RunKeys[] = {
	    Header(VersionSaveField),
	    Header(VersionMinField),
	    Key(RunField<&FSimRunSaveData::GameState, FGameStateEncoding>(ESaveKey::GameState, Always, Required), Fail),
	    Key(RunField<&FSimRunSaveData::RunSeed, FSaveU32>(ESaveKey::RunSeed, Always, Required), Fail),
	    Key(RunField<&FSimRunSaveData::Random, FSaveRandomState>(ESaveKey::Random, Always, Required), Fail),
	    Key(RunField<&FSimRunSaveData::StartTime, FSaveSimDate>(ESaveKey::StartTime, Always, Required), Fail),
	    Key(RunField<&FSimRunSaveData::DateTime, FSaveSimDate>(ESaveKey::DateTime, Always, Required), Fail),
	    Key(ScenarioField, Fail),
	    Key(RunStatsField, Minor),
	    Key(RunField<&FSimRunSaveData::ContractConfig, FContractConfigEncoding>(ESaveKey::ContractConfig, Always), Fail),
	    Key(RunField<&FSimRunSaveData::AchievementProgressThisRun, TSaveCountMap<&GameDB::GuidebookAchievements>>(
	            ESaveKey::AchievementProgress, NotZero, Optional, KeepWhenMissing),
	        Fail),
	    Key(RunField<&FSimRunSaveData::AchievementsCompletedThisRun, FCompletedAchievements>(
	            ESaveKey::AchievementsCompletedThisRun, NotZero, Optional, KeepWhenMissing),
	        Silent),
	    Key(TSaveField<FRunView>{
	            ESaveKey::OnlineGravestone,
	            ESaveWhen::NotDefault,
	            ESaveOnBad::Stop,
	            false,
	            false,
	            [](FSaveWriteContext& C, const FRunView& V, FSaveJsonValue& Out)
	            { Out = WriteGravestoneArrayJson(C, V.Run->OnlineGravestone, V.Visuals->OnlineGravestoneEpitaphs); },
	            [](FSaveReadContext& C, const FSaveJsonValue& In, FRunView& V)
	            {
		            // A bad gravestone is left out; the run stands.
		            ReadGravestoneListJson(C, In, V.Run->OnlineGravestone, V.Visuals->OnlineGravestoneEpitaphs);
		            // The result of the list reader is dropped on purpose, so this row does not
		            // fail and the load is not marked as mended when a gravestone is left out.
		            return true;
	            },
	            [](FRunView& V)
	            {
		            V.Run->OnlineGravestone.clear();
		            V.Visuals->OnlineGravestoneEpitaphs.clear();
	            },
	            [](const FRunView& V) { return V.Run->OnlineGravestone.empty(); },
	        },
	        Silent),
	    Key(AnalyticsField, Fail),
	    RunCounter<&FSimRunSaveData::EventsCompleteThisRun>(ESaveKey::EventsCompleteThisRun),
	    RunCounter<&FSimRunSaveData::FoodConsumedThisRun>(ESaveKey::FoodConsumedThisRun),
	    RunCounter<&FSimRunSaveData::FishCaughtThisRun>(ESaveKey::FishCaughtThisRun),
	    RunCounter<&FSimRunSaveData::HuntingShotsFired>(ESaveKey::HuntingShotsFired),
	    RunCounter<&FSimRunSaveData::HuntingShotsHit>(ESaveKey::HuntingShotsHit),
	    RunCounter<&FSimRunSaveData::SkillChecksPerformed>(ESaveKey::SkillChecksPerformed),
	    RunCounter<&FSimRunSaveData::SkillChecksSucceeded>(ESaveKey::SkillChecksSucceeded),
	    // A count that does not read costs only itself: the others are kept, as a minor repair.
	    Key(RunField<&FSimRunSaveData::TimesTalkedToNPC, FTalkCounts>(ESaveKey::TimesTalkedToNPC, NotZero), Minor, Keep),
	    Key(WagonField, Fail),
	    Key(RunField<&FSimRunSaveData::WagonWear, FSaveFloat>(ESaveKey::WagonWear, Always, Optional, KeepWhenMissing),
	        Silent, Keep),
	    Key(RunField<&FSimRunSaveData::WagonGreaseDays, FSaveU32>(ESaveKey::WagonGreaseDays, Always, Optional,
	                                                              KeepWhenMissing),
	        Silent, Keep),
	    Key(WagonGreaseField, Silent),
	    Key(WagonDamageField, Fail),
	    Key(RunField<&FSimRunSaveData::OxenCount, FSaveU32>(ESaveKey::OxenCount, Always, Required), Fail),
	    Key(RunField<&FSimRunSaveData::OxenExhaustedCount, FSaveU32>(ESaveKey::OxenExhaustedCount, Always, Required),
	        Fail),
	    Key(CharactersField, Fail),
	    // The world groups stand here (WorldGroupsKey); the walkers below hand over to them.
	    {WrittenIf(RunField<&FSimRunSaveData::WeeklyChallengeStartTime, FSaveInt64>(ESaveKey::WeeklyChallengeStartTime,
	                                                                               Always, Required),
	               &HasWeeklyStart),
	     ERunOnBad::Fail, false, &IsWeeklySlot, ERunPhase::Header},
	    Header(WeeklyScenarioField, &IsWeeklySlot),
	};
	/** The first row after the party: the world groups come before it. */
	constexpr size_t WeeklyRows = 2;
	// The table is cut here, and the world groups are written between the two parts. A row added
	// behind the party must be counted in WeeklyRows if it belongs after the world groups. It must
	// then be a Header row too, because the body pass in ReadVovovIzaJson stops at this position.
	constexpr size_t WorldGroupsAt = std::size(RunKeys) - WeeklyRows;
	static_assert(WorldGroupsKey == ESaveKey::Inventory);
}

bool WeeklyChallengeStartDateTime(int64 Seconds, FDateTime& Out)
{
	// Seconds times the ticks of a second would overflow long before the range ends: check against it first.
	const int64 Epoch = FDateTime(2020, 1, 1).GetTicks();
	// Seconds count from the start of 2020 and may be negative, so the range is worked out in
	// seconds on both sides: up to the last FDateTime, and down to tick 0. As an example, 604800
	// seconds are seven days and give 8 January 2020. Out is left alone when the number is
	// refused.
	const int64 MaxSeconds = (FDateTime::MaxValue().GetTicks() - Epoch) / ETimespan::TicksPerSecond;
	const int64 MinSeconds = -Epoch / ETimespan::TicksPerSecond;
	if (Seconds < MinSeconds || Seconds > MaxSeconds)
	{
		return false;
	}
	Out = FDateTime(Epoch + Seconds * ETimespan::TicksPerSecond);
	return true;
}

bool RemapScenarioVariables(std::vector<int32>& Values, const FSaveJsonValue& VariableNames,
                            const std::vector<FEventLocal>& Locals, const FEventDatabase& Events)
{
	if (!VariableNames.IsArray() || VariableNames.Size() != Values.size())
	{
		return false;
	}
	// Starts with a 0 for each local of the script, which is what a local without a saved value
	// keeps. The result is collected apart and moved into Values at the end, so a refusal leaves
	// the caller's list as it was.
	std::vector<int32> Remapped(Locals.size(), 0);
	for (size_t Variable = 0; Variable < Locals.size(); ++Variable)
	{
		const std::string& Name = LocalName(Events, Locals[Variable]);
		for (rapidjson::SizeType Index = 0; Index < VariableNames.Size(); ++Index)
		{
			const FSaveJsonValue& Saved = VariableNames[Index];
			if (!Saved.IsString())
			{
				return false;
			}
			if (Saved.GetStringLength() == Name.size() && std::memcmp(Saved.GetString(), Name.data(), Name.size()) == 0)
			{
				Remapped[Variable] = Values[Index];
				// The first match ends the search, so of two saved entries with the same name the
				// earlier one supplies the value.
				break;
			}
		}
	}
	Values = std::move(Remapped);
	return true;
}

FSaveJsonValue WriteRunAnalyticsJson(FSaveWriteContext& Context, const FSimRunSaveData& Run)
{
	// The cast to FSimRunState serves the view's pointer type alone; the analytics rows name
	// members of FSimRunSaveData and touch nothing beyond them. The visuals in this view are null
	// for the same reason.
	FSaveJsonValue Object(rapidjson::kObjectType);
	// The rows only read the run through the view.
	const FRunView View{static_cast<FSimRunState*>(const_cast<FSimRunSaveData*>(&Run)), nullptr, &Context.Db,
	                    Context.Events, nullptr, 0, FDateTime(), 0, nullptr};
	WriteRunKeys(Context, View, Rows(AnalyticsKeys), Object);
	// A record in which each row has its default comes back as a null value and not as an empty
	// object, so the caller can tell that there is nothing to save.
	return Object.MemberCount() != 0 ? std::move(Object) : FSaveJsonValue();
}

bool WriteVovovIzaJson(FSaveWriteContext& Context, const FSimRunState& Run, const FVisuals& Visuals,
                       FSaveJsonValue& Out)
{
	Out.SetObject();
	const FRunView View{const_cast<FSimRunState*>(&Run), const_cast<FVisuals*>(&Visuals), &Context.Db,
	                    Context.Events, nullptr, 0, FDateTime(), 0, nullptr};
	const std::span<const TRunKey<FRunView>> Keys = Rows(RunKeys);
	// Writes in three steps to keep the members in order: the rows up to the party, the world
	// groups, then the weekly pair. If the world groups fail, Out already holds the first part, so
	// a false result means that the object must be thrown away.
	WriteRunKeys(Context, View, Keys.first(WorldGroupsAt), Out);
	if (!WriteRunWorldMembers(Context, Run, Visuals, Out))
	{
		return false;
	}
	WriteRunKeys(Context, View, Keys.subspan(WorldGroupsAt), Out);
	return true;
}

bool ReadVovovIzaJson(FSaveReadContext& Context, const FSaveJsonValue& Value, uint32 SlotScenario,
                      const FEventDatabase& Events, FDateTime Now, FSimRunState& Run, FVisuals& Visuals,
                      bool& bRepaired)
{
	bRepaired = false;
	if (!Value.IsObject())
	{
		Context.Report(ESaveReaction::RunDropped, {}, "not an object");
		return false;
	}
	FRunMemberReadContext Reader(Context, Events, RunVersionMin);
	FRunView View{&Run, &Visuals, &Context.Db, &Events, &Reader, SlotScenario, Now, 0, nullptr};
	// Set before the rows are read, because the scenario record finds its script through it. For a
	// weekly slot the header row puts the real scenario in its place.
	Run.Scenario = SlotScenario;
	const std::span<const TRunKey<FRunView>> Keys = Rows(RunKeys);
	bool bRead = ReadRunKeys(Context, Value, View, Keys, Reader.bRepaired, ERunPhase::Header);
	// Stands between header and body, so an outdated save is refused before its contents are read.
	// With a MinSaveVersion of 5, version 4 is refused and 5 passes. The limit comes from the
	// slot's scenario, even if a weekly row has meanwhile changed Run.Scenario.
	if (bRead && SlotScenario < Context.Db.Scenarios.size() &&
	    View.VersionSave < Context.Db.Scenarios[SlotScenario].MinSaveVersion)
	{
		Context.Report(ESaveReaction::RunDropped, SaveKeyView(ESaveKey::VersionSave),
		               "older than the scenario's MinSaveVersion");
		bRead = false;
	}
	// The chain stops at the first failure, so the world groups are read only after the rows
	// before them have succeeded. Run and Visuals are filled in place: after a false result they
	// may hold part of the save and must not be played.
	bRead = bRead && ReadRunKeys(Context, Value, View, Keys.first(WorldGroupsAt), Reader.bRepaired) &&
	        ReadRunWorldMembers(Reader, Value, Run, Visuals);
	// Copied out on failure as well, so the flag tells nothing about success; the return value has
	// to be checked first.
	bRepaired = Reader.bRepaired;
	return bRead;
}

std::vector<ESaveKey> RunSectionKeys()
{
	std::vector<ESaveKey> Keys;
	// Lists the keys in table order, including those that are written under a condition.
	// WagonGrease is left out as a key that is read but not written, and the keys of the world
	// groups are not part of this table.
	for (const TRunKey<FRunView>& Row : RunKeys)
	{
		if (Row.Field.When != ESaveWhen::Never)
		{
			Keys.push_back(Row.Field.Key);
		}
	}
	return Keys;
}

bool ReadGeneratedEventListJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                TArray<FGeneratedEventScript_ID>& Out)
{
	// RecentEventsField reads through this function too, so the run section and outside callers
	// accept the same lists.
	return FRecentEvents::Read(Context, Value, Out);
}

bool ReadTalkCountsJson(FSaveReadContext& Context, const FSaveJsonValue& Value, TMap<std::string, int32>& Out)
{
	// The same encoding as the TimesTalkedToNPC row. That row is marked Keep, so entries already
	// in Out are kept there when the result is false.
	return FTalkCounts::Read(Context, Value, Out);
}

bool ReadWeatherEventSetJson(FSaveReadContext& Context, const FSaveJsonValue& Value, TSet<uint32>& Out)
{
	// Cleared first, so a value that is no array gives an empty set and false. A bad element is
	// left out and makes the result false, while the good ones stay in the set, so the caller may
	// use it as a partial result. A name that occurs twice counts once.
	Out.clear();
	if (!Value.IsArray())
	{
		return false;
	}
	bool bAll = true;
	for (const FSaveJsonValue& Element : Value.GetArray())
	{
		uint32 Row = 0;
		if (TSaveRowName<&GameDB::WeatherSpecificEvents>::Read(Context, Element, Row))
		{
			Out.insert(Row);
		}
		else
		{
			bAll = false;
		}
	}
	return bAll;
}

bool ReadIllnessHistoryJson(FSaveReadContext& Context, const FSaveJsonValue& Value, TMap<uint32, int32>& Out)
{
	// Shares its encoding with the IllnessHistory row of a party member, so a change to the alias
	// changes both readers at once.
	return FIllnessHistory::Read(Context, Value, Out);
}
