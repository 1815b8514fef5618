// The run object's members after the party. The inventory and travel keys are one table (WorldKeys): each row says
// how its member is encoded, when it is written, and what a missing, mistyped or unknown value leaves in the field
// and reports (silent, minor, or the run cannot be used). The waypoint map, the quests and the challenges are read
// by the readers below, each after the rules of its own member.

#include "SaveData/SaveRunWorld.h"

#include "Events/EventDatabase.h"
#include "Events/RouteChallengeStateNames.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "SaveData/RunVisuals.h"
#include "SaveData/SaveDataFields.h"
#include "SaveData/SaveProfileRecords.h"
#include "Simulation/GameState.h"
#include "Simulation/SimQuests.h"
#include "Simulation/SimClock.h"
#include "Simulation/SimRunState.h"
#include "Simulation/SimWaypoints.h"
#include "Simulation/Simulation.h"

#include <algorithm>
#include <iterator>
#include <span>

// Sets bRepaired and reports the reason at the Repaired level. Nothing here clears bRepaired, so
// one minor fault anywhere marks the whole read as repaired. Callers that have already opened a
// path scope for the member pass an empty Member, since the path names it.
void FRunMemberReadContext::Minor(std::string_view Member, const char* Why)
{
	bRepaired = true;
	Save.Report(ESaveReaction::Repaired, Member, Why);
}

namespace
{
	// Stands in both X and Y of an inventory entry that has no cell. ReadEntry starts from it and
	// goes back to it, so an unplaced entry has both coordinates at -999, not just one.
	constexpr int32 UnplacedCell = -999;

	// The two states in which the run is on a route. The waypoint map is written and read only in
	// them, and both RecoverRoute and LeaveMap get a run off its route by moving it from these
	// states to Location.
	bool IsMovingState(uint32 State)
	{
		return State == uint32(EGameState::Travelling) || State == uint32(EGameState::BrokenDown);
	}
	// Day of the calendar year, not the day of the journey. It is the default for the arrival and
	// ration days, so the run's date has to be in place before the table is read.
	uint32 CurrentDay(const FSimRunSaveData& Run)
	{
		return Run.DateTime.GetDayOfYear();
	}
	// The view points into the JSON value, so it lasts only as long as the document. The value
	// must be a string: callers pass member names, or test IsString first.
	std::string_view TextOf(const FSaveJsonValue& Value)
	{
		return {Value.GetString(), Value.GetStringLength()};
	}
	/** Entry Index of the event database's strings, or entry 0 past its end. */
	const std::string& EventString(const FEventDatabase& Events, uint32 Index)
	{
		// Entry 0 is read without a further test, so the table must hold at least one string.
		return Events.Strings[Index < Events.Strings.size() ? Index : 0];
	}
	// StringRef stores a pointer and a length and copies nothing. The event database must
	// therefore outlive the JSON value, up to the moment the document is turned into text.
	FSaveJsonValue EventStringValue(const FEventDatabase& Events, uint32 Index)
	{
		const std::string& Text = EventString(Events, Index);
		return FSaveJsonValue(rapidjson::StringRef(Text.data(), rapidjson::SizeType(Text.size())));
	}
	void AddMember(FSaveWriteContext& Context, FSaveJsonValue& Object, ESaveKey Key, FSaveJsonValue&& Value)
	{
		AddSaveMember(Context, Object, Key, std::move(Value));
	}
	template <typename TEncoding, typename TValue>
	FSaveJsonValue Encode(FSaveWriteContext& Context, const TValue& Value)
	{
		// Out starts as JSON null, so an encoding that writes nothing hands null back to the
		// caller.
		FSaveJsonValue Out;
		TEncoding::Write(Context, Value, Out);
		return Out;
	}
	// Turns a row's name into a JSON string that refers to the database's own text, without
	// copying. A null pointer, meaning the row has no name to give, becomes the empty string.
	FSaveJsonValue NameOfRow(const std::string* Name)
	{
		return Name != nullptr ? FSaveJsonValue(rapidjson::StringRef(Name->data(), rapidjson::SizeType(Name->size())))
		                       : FSaveJsonValue(rapidjson::StringRef(""));
	}

	using FItemName = TSaveRowName<&GameDB::Items>;
	using FRouteName = TSaveRowName<&GameDB::Routes>;
	using FLocationName = TSaveRowName<&GameDB::Locations>;
	using FQuestName = TSaveRowName<&GameDB::Quests>;
	using FEventScriptName = TSaveRowName<&GameDB::GeneratedEventScripts>;
	using FWaypointName = TSaveRowName<&GameDB::Waypoints>;
	using FWaypointNodeName = TSaveRowName<&GameDB::WaypointNodes>;
	using FRotationName = TSaveEnumName<uint32, &EInvRotationToString, &EInvRotationFromString>;
	using FBreakDownName = TSaveEnumName<uint32, &EBreakDownToString, &EBreakDownFromString>;
	using FQuestLogTypeName = TSaveEnumName<uint32, &EQuestLogTypeToString, &EQuestLogTypeFromString>;

	/** A Rations or Paces row by the enum name of its key; a name without a row reads as row 0 and is unusable. */
	template <auto Table, const char* (*ToString)(int32), bool (*FromString)(const char*, int32&)>
	struct TSaveRowByEnumKey
	{
		using FType = uint32;
		static void Write(FSaveWriteContext& Context, uint32 Row, FSaveJsonValue& Out)
		{
			const auto& Rows = Context.Db.*Table;
			// A row past the end of the table and an enum value without a name both end as the
			// empty string.
			const char* Name = Row < Rows.size() ? ToString(int32(Rows[Row].Name)) : nullptr;
			Out.SetString(rapidjson::StringRef(Name != nullptr ? Name : ""));
		}
		// Two failures leave different values behind. A value that is no string, or a text the
		// enum does not know, leaves Out alone; a known enum name that no row carries sets Out to
		// 0. Rows with KeepMinor, such as Ration, then keep whichever value this left.
		static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, uint32& Out)
		{
			int32 Value = 0;
			if (!In.IsString() || !FromString(In.GetString(), Value))
			{
				return false; // unchanged
			}
			const auto& Rows = Context.Db.*Table;
			// The row index and the enum value are separate things, so the key column is searched
			// and the first match wins. If row 1 holds enum value 3, a name that converts to 3
			// gives Out = 1.
			for (uint32 Row = 0; Row < Rows.size(); ++Row)
			{
				if (Rows[Row].Name == Value)
				{
					Out = Row;
					return true;
				}
			}
			Out = 0;
			return false;
		}
	};
	using FRationName = TSaveRowByEnumKey<&GameDB::Rations, &ERationTypesToString, &ERationTypesFromString>;
	using FPaceName = TSaveRowByEnumKey<&GameDB::Paces, &EPaceTypesToString, &EPaceTypesFromString>;

	// ---- The inventory and travel keys -------------------------------------------------------------------------

	struct FWorldView
	{
		// Not const, because the same view serves reading and writing. The writer casts the run's
		// const away to fill it, so write functions must only look at the run through this
		// pointer.
		FSimRunState* Run;
		FRunMemberReadContext* Reader; // reading only
		const GameDB* Db;
		bool bWeatherRead = false; // "WeatherEnd" follows a "Weather" that named a row
		// Opens "SkyEnd" once "Sky" has named a row.
		bool bSkyRead = false;
		// Opens "RouteProgress" once "RoutePath" has named a row. While it is false, RecoverRoute
		// has already set the progress to 0.
		bool bRouteRead = false;
	};

	// What is put into the field when its key gives no usable value. React carries it out before
	// the report.
	enum class EFill : uint8
	{
		Keep,     // the field as it stands (an unknown name: the row 0 the lookup left)
		Reset,    // the field's zero value
		Fallback, // the row's own default
	};
	// How loudly the same event is told. Only Fail stops the reading; after the other two the next
	// key is read.
	enum class EFault : uint8
	{
		Silent,
		Minor,
		Fail, // the run cannot be used
	};
	// A fill and a fault together make one reaction. Each table row holds three of them, for a
	// missing member, one of the wrong kind and a text that names nothing.
	struct FOn
	{
		EFill Fill;
		EFault Fault;
	};
	constexpr FOn KeepSilent{EFill::Keep, EFault::Silent};
	constexpr FOn KeepMinor{EFill::Keep, EFault::Minor};
	constexpr FOn ZeroSilent{EFill::Reset, EFault::Silent};
	constexpr FOn ZeroMinor{EFill::Reset, EFault::Minor};
	constexpr FOn DefaultSilent{EFill::Fallback, EFault::Silent};
	constexpr FOn DefaultMinor{EFill::Fallback, EFault::Minor};
	// Keep is enough as the fill, because the run is given up and the field's value no longer
	// matters.
	constexpr FOn Fail{EFill::Keep, EFault::Fail};

	struct FWorldKey
	{
		// The behaviour of a key is held as plain function pointers, so WorldKeys is a constant
		// table that both the writer and the reader walk. The saved name comes from this key
		// through SaveKeyView.
		ESaveKey Key;
		void (*Write)(FSaveWriteContext&, const FWorldView&, FSaveJsonValue&); // null: not written
		// A false result does not say why the value failed. ReadWorldKeys decides between Mistyped
		// and Unknown by looking at whether the JSON value is a string.
		bool (*Read)(FWorldView&, const FSaveJsonValue&);                      // false: unusable
		void (*Reset)(FWorldView&);
		FOn Missing;
		FOn Mistyped;
		FOn Unknown; // a text that names nothing
		// React calls it without a null test, so a row that uses DefaultSilent or DefaultMinor in
		// any of its three reactions must be given one, through WithFallback or Leading.
		void (*Fallback)(FWorldView&) = nullptr;
		// When it says no, the key is passed over without a reaction or a report, even if the save
		// holds it.
		bool (*ReadIf)(const FWorldView&) = nullptr; // read only after an earlier key
		bool bNullIsMissing = false;
		// Field derives it from its When and WriteIf arguments, and IsRunMemberLeftOutUnset
		// answers from it. Rows built by Record keep the default false.
		bool bLeftOutUnset = false; // the writer leaves the member out while it is unset (zero or null)
	};

	// NotZero compares the field with a value-initialised one, so for a number it means 0 and for
	// a set it means empty.
	enum class EWrite : uint8
	{
		Always,
		NotZero,
	};

	/** A row for a run-state field: its encoding, when it is written and what each fault does. */
	template <auto Member, typename TEncoding, EWrite When = EWrite::Always,
	          bool (*WriteIf)(const FWorldView&) = nullptr>
	constexpr FWorldKey Field(ESaveKey Key, FOn Missing, FOn Bad, FOn Unknown)
	{
		using FField = std::remove_cvref_t<decltype(std::declval<FSimRunSaveData&>().*Member)>;
		// The lambdas capture nothing, which is what lets them become the plain function pointers
		// of FWorldKey. Everything they need comes in through the template arguments or the view.
		return FWorldKey{
		    Key,
		    [](FSaveWriteContext& C, const FWorldView& V, FSaveJsonValue& Out)
		    {
			    const FField& Value = V.Run->*Member;
			    if constexpr (When == EWrite::NotZero)
			    {
				    // Returning before the encoding runs leaves Out as JSON null, the sign for a
				    // member that is left out.
				    if (Value == FField{})
				    {
					    return;
				    }
			    }
			    if (WriteIf == nullptr || WriteIf(V))
			    {
				    TEncoding::Write(C, Value, Out);
			    }
		    },
		    [](FWorldView& V, const FSaveJsonValue& In) { return TEncoding::Read(V.Reader->Save, In, V.Run->*Member); },
		    [](FWorldView& V) { V.Run->*Member = FField{}; },
		    Missing,
		    Bad,
		    Unknown,
		    nullptr,
		    nullptr,
		    false,
		    When == EWrite::NotZero || WriteIf != nullptr,
		};
	}
	template <auto Member, typename TEncoding, EWrite When = EWrite::Always,
	          bool (*WriteIf)(const FWorldView&) = nullptr>
	constexpr FWorldKey Field(ESaveKey Key, FOn Missing, FOn Bad)
	{
		// One reaction serves both kinds of bad value. It suits numbers and flags: a text found
		// where a number belongs takes the Unknown path in ReadWorldKeys, and must be treated like
		// any other value of the wrong kind.
		return Field<Member, TEncoding, When, WriteIf>(Key, Missing, Bad, Bad);
	}
	// Takes the row by value and returns the changed copy, as After and NullIsMissing do, so the
	// calls can be nested around a Field in the constant table.
	constexpr FWorldKey WithFallback(FWorldKey Key, void (*Fallback)(FWorldView&))
	{
		Key.Fallback = Fallback;
		return Key;
	}
	// The key it depends on has to stand earlier in WorldKeys. ReadIf looks at a flag that is
	// still false until that earlier row has been read.
	constexpr FWorldKey After(FWorldKey Key, bool (*ReadIf)(const FWorldView&))
	{
		Key.ReadIf = ReadIf;
		return Key;
	}
	constexpr FWorldKey NullIsMissing(FWorldKey Key)
	{
		// With this set, a JSON null takes the Missing reaction. For WeatherEventsOccurs a null
		// therefore empties the set silently, while a value of the wrong kind empties it with a
		// minor report.
		Key.bNullIsMissing = true;
		return Key;
	}
	// The inventory: entries that read are kept, each fault repaired as the element allows.
	struct FInventoryEncoding
	{
		static void WriteEntry(FSaveWriteContext& C, const FInventoryEntry& Entry, FSaveJsonValue& Out)
		{
			Out.SetObject();
			AddMember(C, Out, ESaveKey::Item, Encode<FItemName>(C, Entry.Item));
			AddMember(C, Out, ESaveKey::Count, Encode<FSaveU32AsI32>(C, Entry.Count));
			// Written as [X, Y]. An unplaced entry goes out with its marker cells as they are,
			// [-999, -999], and ReadEntry takes them back unchanged for versions above 3.
			FSaveJsonValue Position(rapidjson::kArrayType);
			Position.PushBack(Entry.X, C.Allocator).PushBack(Entry.Y, C.Allocator);
			AddMember(C, Out, ESaveKey::Position, std::move(Position));
			AddMember(C, Out, ESaveKey::Rotation, Encode<FRotationName>(C, Entry.Rotation));
		}
		static void Write(FSaveWriteContext& C, const FWorldView& V, FSaveJsonValue& Out)
		{
			Out.SetArray();
			for (const FInventoryEntry& Entry : V.Run->Inventory)
			{
				FSaveJsonValue Element;
				WriteEntry(C, Entry, Element);
				Out.PushBack(Element, C.Allocator);
			}
		}
		// A bad cell or rotation only unplaces the item, but a bad item name or count drops the
		// entry, since there is nothing to keep without them. Position and rotation are looked at
		// first, so a dropped entry may also have reported those.
		static bool ReadEntry(FRunMemberReadContext& R, const FSaveJsonValue& In, FInventoryEntry& Entry)
		{
			// Sets every field before reading, so a part that does not read leaves a known value:
			// unplaced, and rotation 0.
			Entry = FInventoryEntry{0, 0, UnplacedCell, UnplacedCell, 0};
			const FSaveJsonValue* Position = FindSaveMember(In, ESaveKey::Position);
			// Two integers are needed and further elements are ignored. For versions up to 3, a
			// cell such as [-1, 0] takes neither branch below: the entry stays at -999, -999 and
			// nothing is reported.
			if (Position == nullptr || !Position->IsArray() || Position->Size() < 2 || !IsSaveI32((*Position)[0]) ||
			    !IsSaveI32((*Position)[1]))
			{
				R.Minor(SaveKeyView(ESaveKey::Position), "no cell: the item is unplaced");
			}
			else if (const int32 X = (*Position)[0].GetInt(), Y = (*Position)[1].GetInt();
			         R.VersionMin > 3 || (X >= 0 && Y >= 0))
			{
				// Before version 4 a negative cell meant an unplaced item.
				Entry.X = X;
				Entry.Y = Y;
			}
			const FSaveJsonValue* Rotation = FindSaveMember(In, ESaveKey::Rotation);
			if (Rotation == nullptr || !FRotationName::Read(R.Save, *Rotation, Entry.Rotation))
			{
				// A cell read just above is given up again, because a cell is kept only together
				// with a rotation.
				Entry.X = Entry.Y = UnplacedCell;
				R.Minor(SaveKeyView(ESaveKey::Rotation), "no rotation: the item is unplaced");
			}
			const FSaveJsonValue* Item = FindSaveMember(In, ESaveKey::Item);
			if (Item == nullptr || !FItemName::Read(R.Save, *Item, Entry.Item))
			{
				R.Minor(SaveKeyView(ESaveKey::Item), "names no item: the entry is dropped");
				return false;
			}
			const FSaveJsonValue* Count = FindSaveMember(In, ESaveKey::Count);
			if (Count == nullptr || !FSaveU32AsI32::Read(R.Save, *Count, Entry.Count))
			{
				R.Minor(SaveKeyView(ESaveKey::Count), "no count: the entry is dropped");
				return false;
			}
			return true;
		}
		static bool Read(FWorldView& V, const FSaveJsonValue& In)
		{
			// Emptied before the type is looked at. A value that is no array thus leaves an empty
			// inventory and still returns true, so the row's reactions for bad values do not come
			// into play here.
			V.Run->Inventory.clear();
			if (!In.IsArray())
			{
				return true;
			}
			for (rapidjson::SizeType Index = 0; Index < In.Size(); ++Index)
			{
				// Elements that are no objects are passed over without a report, unlike entries
				// that ReadEntry turns down.
				if (!In[Index].IsObject())
				{
					continue;
				}
				// Puts the element's index into the path, so each report from ReadEntry says which
				// entry it is about.
				FSaveElementScope Scope(V.Reader->Save.Path, Index);
				FInventoryEntry Entry;
				if (ReadEntry(*V.Reader, In[Index], Entry))
				{
					V.Run->Inventory.push_back(Entry);
				}
			}
			return true;
		}
	};

	/** Reads Members of a record in order until the first that is missing or does not read: minor from there on. */
	struct FInOrder
	{
		FRunMemberReadContext& R;
		const FSaveJsonValue& Object;
		// Once false it stays false for this record, so every later Next returns at once.
		bool bGoing = true;

		// Reads one member if all before it were read. For a PriorityFood whose Position is a
		// text, Item is kept, Position is reported, and FoodPriorityStatus is not even looked up.
		// A record therefore gives at most one report of this kind, and the members after the
		// first bad one keep what they held.
		template <typename TEncoding, typename TValue>
		FInOrder& Next(ESaveKey Key, TValue& Value)
		{
			if (!bGoing)
			{
				return *this;
			}
			const FSaveJsonValue* Member = FindSaveMember(Object, Key);
			if (Member == nullptr || !TEncoding::Read(R.Save, *Member, Value))
			{
				bGoing = false;
				R.Minor(SaveKeyView(Key), "missing or of the wrong kind: the rest of the record is not read");
			}
			return *this;
		}
	};

	/** One member of a record read in order: its key, its field and its encoding. */
	template <ESaveKey Key, auto Member, typename TEncoding>
	struct TPart
	{
		template <typename TRecord>
		static void Write(FSaveWriteContext& C, const TRecord& Record, FSaveJsonValue& Out)
		{
			// The member is named by a pointer to member, so one TPart type gives the write and
			// the read side the same key, field and encoding.
			AddMember(C, Out, Key, Encode<TEncoding>(C, Record.*Member));
		}
		template <typename TRecord>
		static void Read(FInOrder& Reader, TRecord& Record)
		{
			Reader.template Next<TEncoding>(Key, Record.*Member);
		}
	};

	/**
	 * A run-state record whose members are read in order until the first that is missing or mistyped (minor, the
	 * rest as they were); a value that is no object leaves the record as it was, silently.
	 */
	template <auto Record, bool (*WriteIf)(const FWorldView&), typename... TParts>
	struct TOrderedRecord
	{
		static void Write(FSaveWriteContext& C, const FWorldView& V, FSaveJsonValue& Out)
		{
			// When WriteIf says no, Out stays null and the record is left out. WriteIf is called
			// without a null test, so a record that is written in every case needs AlwaysWritten.
			if (WriteIf(V))
			{
				// The comma fold below runs from left to right, so the order of TParts is the
				// order of the members in the save.
				Out.SetObject();
				(TParts::Write(C, V.Run->*Record, Out), ...);
			}
		}
		static bool Read(FWorldView& V, const FSaveJsonValue& In)
		{
			if (In.IsObject())
			{
				// One FInOrder is shared by all the parts, which is how a failure in one stops the
				// ones after it. The order of TParts matters here too: moving a part changes which
				// members survive a damaged record.
				FInOrder Reader{*V.Reader, In};
				(TParts::Read(Reader, V.Run->*Record), ...);
			}
			// Returned even for a value that is no object, so of the row's three reactions only
			// Missing can apply to such a record.
			return true;
		}
	};
	bool AlwaysWritten(const FWorldView&)
	{
		return true;
	}
	// State 0 means no breakdown, and the whole record is then left out. On reading, a missing
	// record silently keeps what the run already held.
	bool IsBrokenDown(const FWorldView& V)
	{
		return V.Run->BrokenDown.State != 0;
	}
	using FPriorityFoodEncoding =
	    TOrderedRecord<&FSimRunSaveData::PriorityFood, &AlwaysWritten,
	                   TPart<ESaveKey::Item, &FPriorityFood::Item, FItemName>,
	                   TPart<ESaveKey::Position, &FPriorityFood::Position, FSaveI32>,
	                   TPart<ESaveKey::FoodPriorityStatus, &FPriorityFood::FoodPriorityStatus, FSaveBool>>;
	using FBrokenDownEncoding =
	    TOrderedRecord<&FSimRunSaveData::BrokenDown, &IsBrokenDown,
	                   TPart<ESaveKey::State, &FBrokenDownState::State, FBreakDownName>,
	                   TPart<ESaveKey::StartDay, &FBrokenDownState::StartDay, FSaveU32AsI32>,
	                   TPart<ESaveKey::RecoverDays, &FBrokenDownState::RecoverDays, FSaveU32AsI32>>;

	struct FShopItemsEncoding
	{
		static void Write(FSaveWriteContext& C, const FWorldView& V, FSaveJsonValue& Out)
		{
			// An empty shop leaves no member. Reading a save without one empties the list
			// silently, so the two agree.
			if (V.Run->ShopItems.empty())
			{
				return;
			}
			Out.SetArray();
			for (const FSimShopItem& Item : V.Run->ShopItems)
			{
				FSaveJsonValue Element(rapidjson::kObjectType);
				AddMember(C, Element, ESaveKey::Item, Encode<FItemName>(C, Item.Item));
				AddMember(C, Element, ESaveKey::StackCount, Encode<FSaveU32AsI32>(C, Item.StackCount));
				Out.PushBack(Element, C.Allocator);
			}
		}
		static bool Read(FWorldView& V, const FSaveJsonValue& In)
		{
			// Emptied first, as for the inventory: a value that is no array gives an empty shop
			// and counts as read.
			V.Run->ShopItems.clear();
			if (!In.IsArray())
			{
				return true;
			}
			for (rapidjson::SizeType Index = 0; Index < In.Size(); ++Index)
			{
				const FSaveJsonValue& Element = In[Index];
				if (!Element.IsObject())
				{
					continue;
				}
				FSaveElementScope Scope(V.Reader->Save.Path, Index);
				FSimShopItem Item;
				const FSaveJsonValue* Name = FindSaveMember(Element, ESaveKey::Item);
				const FSaveJsonValue* Stack = FindSaveMember(Element, ESaveKey::StackCount);
				// The tests stop at the first that fails, so the stack count is not read for an
				// item without a usable name. Either failure gives the same single report and
				// drops the entry.
				if (Name == nullptr || !FItemName::Read(V.Reader->Save, *Name, Item.Item) || Stack == nullptr ||
				    !FSaveU32AsI32::Read(V.Reader->Save, *Stack, Item.StackCount))
				{
					V.Reader->Minor({}, "no item or stack count: the entry is dropped");
					continue;
				}
				V.Run->ShopItems.push_back(Item);
			}
			return true;
		}
	};

	struct FAnimalsCollectedEncoding
	{
		static void Write(FSaveWriteContext& C, const FWorldView& V, FSaveJsonValue& Out)
		{
			Out.SetObject();
			const auto& Counts = V.Run->AnimalsCollectedThisRun;
			// Bounded by both sizes, because the run's list and the table are indexed by the same
			// row and need not be equally long.
			for (uint32 Row = 0; Row < Counts.size() && Row < C.Db.CollectableAnimals.size(); ++Row)
			{
				// Animals with no count are not written. The reader sets all counts to 0 before it
				// fills in the named ones, so they come back as 0.
				if (Counts[Row] > 0)
				{
					Out.AddMember(NameOfRow(&C.Db.CollectableAnimals[Row].Name), FSaveJsonValue(uint32(Counts[Row])),
					              C.Allocator);
				}
			}
		}
		static bool Read(FWorldView& V, const FSaveJsonValue& In)
		{
			// Returns before the counts are touched, so the row's KeepMinor really does keep the
			// old ones.
			if (!In.IsObject())
			{
				return false;
			}
			FSaveReadContext& Save = V.Reader->Save;
			auto& Counts = V.Run->AnimalsCollectedThisRun;
			// Brings the list to the table's size and clears it. Both are needed before the loop,
			// which writes by row index and sets only the animals that the save names.
			Counts.assign(Save.Db.CollectableAnimals.size(), 0);
			for (auto It = In.MemberBegin(); It != In.MemberEnd(); ++It)
			{
				uint32 Row = 0;
				// One bad member costs only itself: it is reported under its own name and the rest
				// are still read.
				if (!TSaveRowName<&GameDB::CollectableAnimals>::Read(Save, It->name, Row) || !IsSaveU32(It->value))
				{
					V.Reader->Minor(TextOf(It->name), "names no animal or holds no count");
					continue;
				}
				Counts[Row] = int32(It->value.GetUint());
			}
			return true;
		}
	};

	/** A key written and read by its own functions. */
	template <typename TEncoding>
	constexpr FWorldKey Record(
	    ESaveKey Key, FOn Missing, FOn Bad, void (*Reset)(FWorldView&) = [](FWorldView&) {})
	{
		// The default Reset does nothing, which fits rows that only use Keep. A row with
		// ZeroSilent or ZeroMinor has to pass a Reset of its own, or its field would stay as it
		// stood. Bad serves for both the wrong kind and an unknown name.
		return FWorldKey{Key, &TEncoding::Write, &TEncoding::Read, Reset, Missing, Bad, Bad};
	}

	// The keys whose defaults come from the database or the run, and the keys they lead.
	using FWeatherName = TSaveRowName<&GameDB::WeatherProfiles>;
	using FSkyName = TSaveRowName<&GameDB::SkyProfiles>;
	const GameDB& DbOf(const FWorldView& V)
	{
		return *V.Db;
	}
	// Decides for both Weather and WeatherEnd, so the two are written together or left out
	// together.
	bool WeatherDiffersFromNull(const FWorldView& V)
	{
		return V.Run->Weather != uint32(DbOf(V).GlobalNulls.WeatherProfile);
	}
	// Takes the default weather of the run's scenario, or row 0 when the scenario lies past the
	// table. Run.Scenario must therefore be set before this table is read.
	void DefaultWeather(FWorldView& V)
	{
		const auto& Scenarios = DbOf(V).Scenarios;
		V.Run->Weather = V.Run->Scenario < Scenarios.size() ? uint32(Scenarios[V.Run->Scenario].DefaultWeather) : 0;
		// Has to be done here, because the WeatherEnd key is passed over when Weather has not
		// named a row.
		V.Run->WeatherEnd = 0;
	}
	// A sky equal to the null row is not written, so a missing "Sky" is restored to that same row.
	// SkyEnd is cleared along with it because its own key is then passed over.
	void DefaultSky(FWorldView& V)
	{
		V.Run->Sky = uint32(DbOf(V).GlobalNulls.SkyProfile);
		V.Run->SkyEnd = 0;
	}
	void NullWeatherPending(FWorldView& V)
	{
		V.Run->WeatherPending = uint32(DbOf(V).GlobalNulls.WeatherProfile);
	}
	void TodayArrived(FWorldView& V)
	{
		// Treats the party as having arrived today, counted from the run's saved date.
		V.Run->LocationArriveDay = CurrentDay(*V.Run);
	}
	void TodayRationed(FWorldView& V)
	{
		V.Run->LastRationConsumeDay = CurrentDay(*V.Run);
	}
	// The member is written only while the flag is false, so its absence means true and is not
	// reported.
	void RescueReadable(FWorldView& V)
	{
		V.Run->RescueDateReadable = true;
	}
	/** A run without a usable route continues at its location, on the first route that ends there. */
	void RecoverRoute(FWorldView& V)
	{
		FSimRunState& Run = *V.Run;
		// A moving state needs a route to move on. Changing it to Location also makes
		// ReadRunWaypointDataJson stop right after its reset, without looking for a saved map.
		if (IsMovingState(Run.GameState))
		{
			Run.GameState = uint32(EGameState::Location);
		}
		const auto& Routes = DbOf(V).Routes;
		// Stays 0 when no route ends at the location. With routes ending at locations 4, 7 and 7
		// and the run at location 7, the loop picks row 1, the first match. Location must already
		// be read, which is why its key stands before RoutePath in WorldKeys.
		Run.RoutePath = 0;
		for (uint32 Row = 0; Row < Routes.size(); ++Row)
		{
			if (uint32(Routes[Row].End) == Run.Location)
			{
				Run.RoutePath = Row;
				break;
			}
		}
		// The RouteProgress key is passed over when the route did not read, so the old progress
		// has to be cleared here.
		Run.RouteProgress = 0.0f;
	}
	void RouteRegion(FWorldView& V)
	{
		const auto& Routes = DbOf(V).Routes;
		// Uses the route that was read or recovered just before, so this key has to come after
		// RoutePath. A route past the end of the table gives region 0.
		V.Run->LastVisitedRegion = V.Run->RoutePath < Routes.size() ? uint32(Routes[V.Run->RoutePath].Region) : 0;
	}

	/** A row name whose success opens the key after it. */
	template <auto Member, typename TEncoding, bool FWorldView::*Flag, EWrite When = EWrite::Always,
	          bool (*WriteIf)(const FWorldView&) = nullptr>
	constexpr FWorldKey Leading(ESaveKey Key, FOn Missing, FOn Mistyped, FOn Unknown, void (*Fallback)(FWorldView&))
	{
		// Built as an ordinary Field, so writing and resetting are shared. Only Read is then
		// replaced, by one that also records its result.
		FWorldKey Row = Field<Member, TEncoding, When, WriteIf>(Key, Missing, Mistyped, Unknown);
		// The assignment is the return value: the flag the following key asks for and the result
		// ReadWorldKeys sees are the same. A text that names nothing leaves the flag false, so the
		// follower is not read.
		Row.Read = [](FWorldView& V, const FSaveJsonValue& In)
		{ return V.*Flag = TEncoding::Read(V.Reader->Save, In, V.Run->*Member); };
		Row.Fallback = Fallback;
		return Row;
	}
	bool WeatherRead(const FWorldView& V)
	{
		return V.bWeatherRead;
	}
	bool SkyRead(const FWorldView& V)
	{
		return V.bSkyRead;
	}
	bool RouteRead(const FWorldView& V)
	{
		return V.bRouteRead;
	}
	bool SkyDiffersFromNull(const FWorldView& V)
	{
		return V.Run->Sky != uint32(DbOf(V).GlobalNulls.SkyProfile);
	}
	bool RescueDateSet(const FWorldView& V)
	{
		// Year 1800 with 0 seconds counts as no rescue date; a difference in either part makes it
		// a date worth writing.
		return V.Run->RescueDate.Year != 1800 || V.Run->RescueDate.Seconds != 0;
	}
	bool RescueUnreadable(const FWorldView& V)
	{
		return !V.Run->RescueDateReadable;
	}

	/**
	 * Only the seconds are kept, counted from the start of the run's current year: a rescue after New Year counts
	 * past that year's end, and one in a year gone by is written as this year's start, as much past.
	 */
	struct FRescueDateEncoding
	{
		static void Write(FSaveWriteContext&, const FWorldView& V, FSaveJsonValue& Out)
		{
			if (RescueDateSet(V))
			{
				// Clamped before it is narrowed to 32 bits. A rescue in 1848 for a run now in 1849
				// gives a negative difference and is written as 0; the upper bound is reached only
				// after roughly 136 years of seconds.
				const int64 Seconds = SecondsBetween(FSimDate{V.Run->DateTime.Year, 0}, V.Run->RescueDate);
				Out.SetUint(uint32(std::clamp<int64>(Seconds, 0, UINT32_MAX)));
			}
		}
		static bool Read(FWorldView& V, const FSaveJsonValue& In)
		{
			if (!IsSaveU32(In))
			{
				return false;
			}
			// The seconds may run past the end of the year, so the date is first built in the
			// run's current year and then rolled into the year it belongs to. It depends on the
			// run's own year, which has to be set before.
			V.Run->RescueDate = FSimDate{V.Run->DateTime.Year, In.GetUint()};
			RollSimDateYear(V.Run->RescueDate);
			return true;
		}
	};

	using FWeatherEventSet =
	    TSaveNameSet<TSet<uint32>, TSaveRowName<&GameDB::WeatherSpecificEvents>, ESaveSetOrder::RowIndex>;
	using S = FSimRunSaveData;
	// A short name, so that the table rows below stay readable.
	constexpr EWrite NotZero = EWrite::NotZero;

	// In the reader's order, which is the writer's. The writer's "when" is a row's EWrite and WriteIf; the reader's
	// rules are the three reactions: missing, of the wrong kind, naming nothing.
	const FWorldKey WorldKeys[] = {
	    Record<FInventoryEncoding>(ESaveKey::Inventory, ZeroSilent, ZeroSilent,
	                               [](FWorldView& V) { V.Run->Inventory.clear(); }),
	    Record<FPriorityFoodEncoding>(ESaveKey::PriorityFood, KeepSilent, KeepSilent),
	    Record<FShopItemsEncoding>(ESaveKey::ShopItems, ZeroSilent, ZeroSilent,
	                               [](FWorldView& V) { V.Run->ShopItems.clear(); }),
	    Leading<&S::Weather, FWeatherName, &FWorldView::bWeatherRead, EWrite::Always, &WeatherDiffersFromNull>(
	        ESaveKey::Weather, DefaultSilent, DefaultSilent, KeepMinor, &DefaultWeather),
	    After(Field<&S::WeatherEnd, FSaveU32AsI32, EWrite::Always, &WeatherDiffersFromNull>(ESaveKey::WeatherEnd,
	                                                                                        ZeroMinor, ZeroMinor),
	          &WeatherRead),
	    Field<&S::WeatherChangeChanceForDay, FSaveFloat>(ESaveKey::WeatherChangeChanceForDay, ZeroMinor, ZeroMinor),
	    WithFallback(
	        Field<&S::WeatherPending, FWeatherName>(ESaveKey::WeatherPending, DefaultMinor, DefaultMinor, KeepMinor),
	        &NullWeatherPending),
	    Field<&S::WeatherPendingEndTimeSeconds, FSaveU32>(ESaveKey::WeatherPendingEndTimeSeconds, ZeroMinor, ZeroMinor),
	    Field<&S::WeatherSetUpStartSeconds, FSaveU32>(ESaveKey::WeatherSetUpStartSeconds, ZeroMinor, ZeroMinor),
	    NullIsMissing(Field<&S::WeatherEventsOccurs, FWeatherEventSet, NotZero>(ESaveKey::WeatherEventsOccurs,
	                                                                            ZeroSilent, ZeroMinor)),
	    Leading<&S::Sky, FSkyName, &FWorldView::bSkyRead, EWrite::Always, &SkyDiffersFromNull>(
	        ESaveKey::Sky, DefaultSilent, DefaultSilent, KeepMinor, &DefaultSky),
	    After(Field<&S::SkyEnd, FSaveU32AsI32, EWrite::Always, &SkyDiffersFromNull>(ESaveKey::SkyEnd, ZeroMinor,
	                                                                                ZeroMinor),
	          &SkyRead),
	    Field<&S::Location, FLocationName>(ESaveKey::Location, Fail, Fail),
	    WithFallback(Field<&S::LocationArriveDay, FSaveU32>(ESaveKey::LocationArriveDay, DefaultMinor, DefaultMinor),
	                 &TodayArrived),
	    Field<&S::NumOfMessyNeatTransformations, FSaveU32>(ESaveKey::NumOfMessyNeatTransformations, ZeroMinor,
	                                                       ZeroMinor),
	    Field<&S::Ration, FRationName>(ESaveKey::Ration, KeepMinor, KeepMinor),
	    Field<&S::TravelPace, FPaceName>(ESaveKey::TravelPace, KeepMinor, KeepMinor),
	    Field<&S::NextPace, FPaceName>(ESaveKey::NextPace, KeepMinor, KeepMinor),
	    Leading<&S::RoutePath, FRouteName, &FWorldView::bRouteRead>(ESaveKey::RoutePath, DefaultMinor, DefaultMinor,
	                                                                DefaultMinor, &RecoverRoute),
	    After(Field<&S::RouteProgress, FSaveFloat>(ESaveKey::RouteProgress, ZeroSilent, ZeroSilent), &RouteRead),
	    WithFallback(Field<&S::LastVisitedRegion, TSaveRowName<&GameDB::Regions>>(
	                     ESaveKey::LastVisitedRegion, DefaultMinor, DefaultMinor, KeepMinor),
	                 &RouteRegion),
	    WithFallback(
	        Field<&S::LastRationConsumeDay, FSaveU32>(ESaveKey::LastRationConsumeDay, DefaultMinor, DefaultMinor),
	        &TodayRationed),
	    Field<&S::ScenarioTravelProgress, FSaveFloat>(ESaveKey::ScenarioTravelProgress, ZeroSilent, ZeroSilent),
	    Field<&S::GoldFeverProgress, FSaveU32AsI32, NotZero>(ESaveKey::GoldFeverProgress, ZeroSilent, ZeroMinor),
	    Field<&S::Survivors, FSaveU32AsI32, NotZero>(ESaveKey::Survivors, ZeroSilent, ZeroMinor),
	    Record<FRescueDateEncoding>(ESaveKey::RescueDate, ZeroSilent, ZeroMinor,
	                                [](FWorldView& V) { V.Run->RescueDate = FSimDate{}; }),
	    WithFallback(Field<&S::RescueDateReadable, FSaveBool, EWrite::Always, &RescueUnreadable>(
	                     ESaveKey::RescueDateReadable, DefaultSilent, DefaultMinor),
	                 &RescueReadable),
	    Record<FBrokenDownEncoding>(ESaveKey::BrokenDown, KeepSilent, KeepSilent),
	    Field<&S::TimeUntilIllness, FSaveFloat>(ESaveKey::TimeUntilIllness, KeepMinor, KeepMinor),
	    Field<&S::TimeUntilEvent, FSaveFloat>(ESaveKey::TimeUntilEvent, KeepMinor, KeepMinor),
	    Field<&S::TimeUntilBrokenDownEvent, FSaveFloat>(ESaveKey::TimeUntilBrokenDownEvent, KeepMinor, KeepMinor),
	    Field<&S::TimeUntilTravelDialog, FSaveFloat>(ESaveKey::TimeUntilTravelDialog, KeepMinor, KeepMinor),
	    Field<&S::SecondsUntilCollectableAnimal, FSaveFloat>(ESaveKey::SecondsUntilCollectableAnimal, KeepMinor,
	                                                         KeepMinor),
	    Field<&S::BirdsCounterThisRun, FSaveU32AsI32>(ESaveKey::BirdsCounterThisRun, KeepMinor, KeepMinor),
	    Field<&S::AnimalsCounterThisRun, FSaveU32>(ESaveKey::AnimalsCounterThisRun, KeepMinor, KeepMinor),
	    Record<FAnimalsCollectedEncoding>(ESaveKey::AnimalsCollectedThisRun, KeepMinor, KeepMinor),
	};

	/** The row's reaction: its fill, then its report; false when the run cannot be used. */
	bool React(FWorldView& V, const FWorldKey& Row, FOn On, const char* Why)
	{
		// The field is put right first and the report follows, so by the time a minor fault is
		// told the run already holds its replacement value.
		switch (On.Fill)
		{
			case EFill::Keep:
				break;
			case EFill::Reset:
				Row.Reset(V);
				break;
			case EFill::Fallback:
				Row.Fallback(V);
				break;
		}
		switch (On.Fault)
		{
			case EFault::Silent:
				return true;
			case EFault::Minor:
				// The member is left empty because ReadWorldKeys has opened a path scope with the
				// key's name.
				V.Reader->Minor({}, Why);
				return true;
			case EFault::Fail:
				// Unlike Minor, this does not set bRepaired. The false result travels up through
				// ReadWorldKeys to ReadRunWorldMembers, which then reads nothing more.
				V.Reader->Save.Report(ESaveReaction::RunDropped, {}, Why);
				return false;
		}
		return true;
	}

	// Goes through the rows in table order, and that order carries meaning: defaults use fields
	// read earlier, such as Location for the route and RoutePath for the region, and followers
	// wait for the flag of the key before them.
	bool ReadWorldKeys(FWorldView& V, const FSaveJsonValue& Object, std::span<const FWorldKey> Keys)
	{
		for (const FWorldKey& Row : Keys)
		{
			if (Row.ReadIf != nullptr && !Row.ReadIf(V))
			{
				continue;
			}
			// Opened before the lookup so that the reaction to a missing member is also reported
			// under its key.
			FSaveMemberScope Scope(V.Reader->Save.Path, SaveKeyView(Row.Key));
			const FSaveJsonValue* Member = FindSaveMember(Object, Row.Key);
			if (Member != nullptr && Row.bNullIsMissing && Member->IsNull())
			{
				Member = nullptr;
			}
			if (Member == nullptr)
			{
				if (!React(V, Row, Row.Missing, "missing"))
				{
					return false;
				}
				continue;
			}
			if (Row.Read(V, *Member))
			{
				continue;
			}
			// The kind of JSON value decides which reaction applies. A "RoutePath" of 5 is of the
			// wrong kind, while a "RoutePath" with a text no route carries names nothing.
			const bool bUnknownName = Member->IsString();
			if (!React(V, Row, bUnknownName ? Row.Unknown : Row.Mistyped,
			           bUnknownName ? "names nothing" : "of the wrong kind"))
			{
				return false;
			}
		}
		return true;
	}

	// ---- The waypoint map ------------------------------------------------------------------------------------

	bool HasTableSizedNodes(const GameDB& Db, const FWaypointData& Data)
	{
		// Nodes, Reached and Visited run in parallel, indexed by the rows of WaypointNodes. All
		// three must have the table's size before a loop over the nodes may index them.
		const size_t Count = Db.WaypointNodes.size();
		return Data.Nodes.size() == Count && Data.Reached.size() == Count && Data.Visited.size() == Count;
	}

	/**
	 * The connections between the map's start and Connection, walking back from it. A map may hold a cycle, so the
	 * walk takes at most as many steps as the map has connections; a chain that has not reached the start by then,
	 * or that breaks off, is broken.
	 */
	bool CountStepsFromStart(const GameDB& Db, uint32 Connection, uint32& Steps)
	{
		// Connection is used as an index without a test, so it must be a valid row. Example: rows
		// 0, 1 and 2 lead from the start to A, from A to B and from B to C. From row 2 the walk
		// goes to row 1 and then row 0, which leaves the start, so Steps is 2; from row 0 it is 0.
		const auto& Connections = Db.WaypointConnections;
		const uint32 Map = uint32(Connections[Connection].Map);
		const uint32 Start = uint32(Db.Globals.WaypointNodeStart);
		uint32 MapConnections = 0;
		for (const WaypointConnectionsRow& C : Connections)
		{
			MapConnections += uint32(C.Map) == Map ? 1u : 0u;
		}
		Steps = 0;
		uint32 At = Connection;
		while (uint32(Connections[At].Start) != Start)
		{
			// A chain without a repeat visits each connection of the map at most once, so it needs
			// fewer steps than there are connections. Reaching that number means the walk is going
			// round in a cycle.
			if (Steps == MapConnections)
			{
				return false;
			}
			bool bFound = false;
			for (uint32 Row = 0; Row < Connections.size(); ++Row)
			{
				// Looks for a connection of the same map that ends where the current one starts.
				// If several do, the one in the lowest row is followed.
				if (uint32(Connections[Row].Map) == Map && Connections[Row].End == Connections[At].Start)
				{
					At = Row;
					bFound = true;
					break;
				}
			}
			if (!bFound)
			{
				return false;
			}
			++Steps;
		}
		return true;
	}

	/** The run continues at its location: the saved map could not be used. */
	void LeaveMap(FRunMemberReadContext& R, FSimRunState& Run, const char* Why)
	{
		// Takes the run off its route but leaves RoutePath and the map data as they are. Callers
		// go on to return true, since a run whose map is lost is repaired and not dropped.
		Run.GameState = uint32(EGameState::Location);
		Run.RouteProgress = 0.0f;
		R.Minor({}, Why);
	}

	// ---- Quests -----------------------------------------------------------------------------------------------

	using FExecCounts = TSaveCountMap<&GameDB::GeneratedEventScripts, FSaveU32AsI32>;
	using FEventSet = TSaveNameSet<TSet<uint32>, FEventScriptName, ESaveSetOrder::RowIndex>;
	using FCompletedQuests = TSaveNameSet<TSet<uint32>, FQuestName, ESaveSetOrder::RowIndex, true>;

	// A range test, so it relies on the icon kinds lying next to each other in the enum. For these
	// the parameter's Value is an index into the event strings, which is why they are saved in a
	// longer form.
	bool IsMiscIconParam(uint32 Type)
	{
		return Type >= uint32(ETextParams::MiscIconVisual) && Type <= uint32(ETextParams::MiscIcon3);
	}

	FSaveJsonValue WriteTextParamJson(FSaveWriteContext& C, const FFormatTextParam& Param)
	{
		const char* Name = ETextParamsToString(int32(Param.Type));
		FSaveJsonValue TypeName(rapidjson::StringRef(Name != nullptr ? Name : ""));
		// An ordinary parameter is saved as its type name alone; an icon parameter as a pair of
		// type name and icon text. ReadTextParamJson refuses an icon type without its pair and a
		// pair with any other type.
		if (!IsMiscIconParam(Param.Type))
		{
			return TypeName;
		}
		FSaveJsonValue Pair(rapidjson::kArrayType);
		Pair.PushBack(TypeName, C.Allocator).PushBack(EventStringValue(*C.Events, Param.Value), C.Allocator);
		return Pair;
	}

	FSaveJsonValue WriteQuestLogEntryJson(FSaveWriteContext& C, const FSimRunState& Run, const FQuestLogEntry& Entry)
	{
		FSaveJsonValue Out(rapidjson::kObjectType);
		AddMember(C, Out, ESaveKey::DateTime, Encode<FSaveU32AsI32>(C, Entry.DateTime));
		AddMember(C, Out, ESaveKey::TextValues, Encode<TSaveArray<FSaveI32>>(C, Entry.TextValues));
		AddMember(C, Out, ESaveKey::Type, Encode<FQuestLogTypeName>(C, Entry.Type));
		// Written only when false, because the reader takes a missing "Seen" as true.
		if (!Entry.Seen)
		{
			AddMember(C, Out, ESaveKey::Seen, FSaveJsonValue(false));
		}
		// The entry's text index may point at a definition of the event database or at one made
		// during the run. Either way the definition itself is written out, string and parameters,
		// so the save does not depend on the index.
		const FFormatTextDef& Def = GetFormatTextDef(Entry.Text, *C.Events, Run.RuntimeTexts);
		AddMember(C, Out, ESaveKey::Text, EventStringValue(*C.Events, Def.String));
		if (!Def.Params.empty())
		{
			FSaveJsonValue Params(rapidjson::kArrayType);
			for (const FFormatTextParam& Param : Def.Params)
			{
				Params.PushBack(WriteTextParamJson(C, Param), C.Allocator);
			}
			AddMember(C, Out, ESaveKey::TextParams, std::move(Params));
		}
		return Out;
	}

	void WriteEventCategories(FSaveWriteContext& C, const FSimRunState& Run, FSaveJsonValue& Object)
	{
		FSaveJsonValue Out(rapidjson::kObjectType);
		// The run's list and the table share their row numbers, so only rows that both of them
		// have are written.
		const size_t Count = std::min(Run.EventCategories.size(), C.Db.EventCategories.size());
		for (size_t Row = 0; Row < Count; ++Row)
		{
			const FEventCategoryState& Category = Run.EventCategories[Row];
			// A category without execution counts is saved as a bare number, such as 3. One with
			// counts becomes an object that holds Progress and ExecCounts. The reader accepts
			// both.
			FSaveJsonValue Value(Category.Progress);
			if (!Category.ExecCounts.empty())
			{
				Value.SetObject();
				AddMember(C, Value, ESaveKey::Progress, FSaveJsonValue(Category.Progress));
				AddMember(C, Value, ESaveKey::ExecCounts, Encode<FExecCounts>(C, Category.ExecCounts));
			}
			Out.AddMember(NameOfRow(&C.Db.EventCategories[Row].Name), Value, C.Allocator);
		}
		AddMember(C, Object, ESaveKey::EventCategories, std::move(Out));
	}

	void ReadEventCategories(FRunMemberReadContext& R, const FSaveJsonValue& Object, FSimRunState& Run)
	{
		const FSaveJsonValue* Value = FindSaveMember(Object, ESaveKey::EventCategories);
		const auto& Rows = R.Save.Db.EventCategories;
		// The run's categories must already be at least as many as the table's rows, because the
		// loop indexes them by row. Otherwise they are all left as they were, without a report.
		if (Value == nullptr || !Value->IsObject() || Run.EventCategories.size() < Rows.size())
		{
			return;
		}
		for (size_t Row = 0; Row < Rows.size(); ++Row)
		{
			FEventCategoryState& Category = Run.EventCategories[Row];
			// Not part of the save, so it is cleared for every category, even one the save does
			// not mention.
			Category.TemporaryProgress = 0;
			const FSaveJsonValue* Member = FindSaveMember(*Value, Rows[Row].Name);
			// Looked up by the table's names, so a category in the save that the table does not
			// know is simply not seen.
			if (Member == nullptr)
			{
				continue;
			}
			// The bare number changes only Progress. The object form also empties ExecCounts
			// before reading them, even when the save holds none.
			if (IsSaveI32(*Member))
			{
				Category.Progress = Member->GetInt();
			}
			else if (Member->IsObject())
			{
				if (const FSaveJsonValue* Progress = FindSaveMember(*Member, ESaveKey::Progress);
				    Progress != nullptr && IsSaveI32(*Progress))
				{
					Category.Progress = Progress->GetInt();
				}
				Category.ExecCounts.clear();
				if (const FSaveJsonValue* Counts = FindSaveMember(*Member, ESaveKey::ExecCounts); Counts != nullptr)
				{
					FExecCounts::Read(R.Save, *Counts, Category.ExecCounts); // members that do not read are let go
				}
			}
		}
	}

	void WriteQuests(FSaveWriteContext& C, const FSimRunState& Run, FSaveJsonValue& Object)
	{
		if (Run.Quests.empty())
		{
			return;
		}
		FSaveJsonValue Out(rapidjson::kObjectType);
		for (const FQuestState& Quest : Run.Quests)
		{
			FSaveJsonValue Value(rapidjson::kObjectType);
			if (!Quest.Variables.empty())
			{
				FSaveJsonValue Variables(rapidjson::kObjectType);
				for (size_t I = 0; I < Quest.Variables.size(); ++I)
				{
					// A quest's variables are a run of neighbouring rows in QuestVariables. With
					// FirstVariable 10 and three values, the names come from rows 10, 11 and 12.
					// The test below leaves out a value whose row lies past the table or belongs
					// to another quest.
					const size_t Row = Quest.FirstVariable + I;
					if (Row < C.Db.QuestVariables.size() && uint32(C.Db.QuestVariables[Row].Quest) == Quest.Quest)
					{
						Variables.AddMember(NameOfRow(&C.Db.QuestVariables[Row].VariableName),
						                    FSaveJsonValue(Quest.Variables[I]), C.Allocator);
					}
				}
				AddMember(C, Value, ESaveKey::Variables, std::move(Variables));
			}
			AddMember(C, Value, ESaveKey::Events, Encode<FEventSet>(C, Quest.Events));
			Out.AddMember(NameOfRow(FQuestName::KeyOf(C.Db, Quest.Quest)), Value, C.Allocator);
		}
		AddMember(C, Object, ESaveKey::Quests, std::move(Out));
	}

	// Builds each quest from the database's fresh state and then fills in what the save holds. The
	// results are added behind whatever Run.Quests already contains.
	void ReadQuests(FRunMemberReadContext& R, const FSaveJsonValue& Object, FSimRunState& Run)
	{
		const FSaveJsonValue* Value = FindSaveMember(Object, ESaveKey::Quests);
		if (Value == nullptr || !Value->IsObject())
		{
			return;
		}
		FSaveMemberScope Scope(R.Save.Path, SaveKeyView(ESaveKey::Quests));
		const GameDB& Db = R.Save.Db;
		for (auto It = Value->MemberBegin(); It != Value->MemberEnd(); ++It)
		{
			// Opened with the name as the save spells it, so a report about an unknown quest still
			// shows which member it was.
			FSaveMemberScope QuestScope(R.Save.Path, TextOf(It->name));
			uint32 Quest = 0;
			if (!FQuestName::Read(R.Save, It->name, Quest) || !It->value.IsObject())
			{
				R.Minor({}, "names no quest or holds no record: left out");
				continue;
			}
			// Supplies the variables at their starting values and the row of the first one; the
			// loops below only overwrite what they find.
			FQuestState State = MakeQuestState(Db, Quest);
			const FSaveJsonValue* Variables = FindSaveMember(It->value, ESaveKey::Variables);
			if (Variables != nullptr && Variables->IsObject())
			{
				for (size_t I = 0; I < State.Variables.size(); ++I)
				{
					// Found by name and not by position, so the order of the variables in the save
					// does not matter.
					const std::string& Name = Db.QuestVariables[State.FirstVariable + I].VariableName;
					const FSaveJsonValue* Variable = FindSaveMember(*Variables, Name);
					if (Variable == nullptr || !IsSaveI32(*Variable))
					{
						R.Minor(Name, "variable missing or of the wrong kind: 0");
						continue;
					}
					State.Variables[I] = Variable->GetInt();
				}
			}
			else if (!State.Variables.empty())
			{
				R.Minor(SaveKeyView(ESaveKey::Variables), "no variables: all 0");
			}
			// A quest without an "Events" array keeps the events of its fresh state, and this is
			// not reported.
			if (const FSaveJsonValue* Events = FindSaveMember(It->value, ESaveKey::Events);
			    Events != nullptr && Events->IsArray())
			{
				FSaveMemberScope EventsScope(R.Save.Path, SaveKeyView(ESaveKey::Events));
				TSet<uint32> Read;
				if (!FEventSet::Read(R.Save, *Events, Read))
				{
					R.Minor({}, "an element names no event script: left out");
				}
				// Replaces the events as a whole with those that were read, also when some
				// elements were left out.
				State.Events = std::move(Read);
			}
			Run.Quests.push_back(std::move(State));
		}
	}

	void WriteQuestLogs(FSaveWriteContext& C, const FSimRunState& Run, FSaveJsonValue& Object)
	{
		if (Run.QuestLogs.empty())
		{
			return;
		}
		FSaveJsonValue Out(rapidjson::kObjectType);
		for (const auto& [Quest, Entries] : Run.QuestLogs)
		{
			// A quest whose log is empty gets no member at all.
			if (Entries.empty())
			{
				continue;
			}
			FSaveJsonValue List(rapidjson::kArrayType);
			for (const FQuestLogEntry& Entry : Entries)
			{
				List.PushBack(WriteQuestLogEntryJson(C, Run, Entry), C.Allocator);
			}
			Out.AddMember(NameOfRow(FQuestName::KeyOf(C.Db, Quest)), List, C.Allocator);
		}
		// Sorting keeps the order of the quests in the save independent of the order in which the
		// map is walked.
		SortMapMembers(Out);
		AddMember(C, Object, ESaveKey::QuestLogs, std::move(Out));
	}

	// ---- Route challenges and legs --------------------------------------------------------------------------------

	/** The event a challenge runs, or nullptr when the event database has none for it. */
	const FEventDefinition* ChallengeEvent(const GameDB& Db, const FEventDatabase& Events, uint32 Challenge)
	{
		if (Challenge >= Db.RouteChallenges.size())
		{
			return nullptr;
		}
		const uint64 Index = Events.FindEventIndex(uint32(Db.RouteChallenges[Challenge].Event));
		// An index at or past the end of the list is the search's way of saying that there is no
		// such event.
		return Index < Events.Events.size() ? &Events.Events[Index] : nullptr;
	}

	FSaveJsonValue WriteRouteChallengeJson(FSaveWriteContext& C, const FRouteChallengeState& Challenge)
	{
		FSaveJsonValue Out(rapidjson::kObjectType);
		AddMember(C, Out, ESaveKey::ChallengeID,
		          Encode<TSaveRowName<&GameDB::RouteChallenges>>(C, Challenge.ChallengeID));
		AddMember(C, Out, ESaveKey::Variables, Encode<TSaveArray<FSaveI32>>(C, Challenge.Variables));
		AddMember(C, Out, ESaveKey::RewardItem, Encode<FItemName>(C, Challenge.RewardItem));
		AddMember(C, Out, ESaveKey::RewardCount, Encode<FSaveU32AsI32>(C, Challenge.RewardCount));
		// Any other status is left out, and ReadRouteChallengeJson then sets 0.
		if (Challenge.Status == 2 || Challenge.Status == 3) // Finished, Failed
		{
			const std::string_view Name = RouteChallengeStateName(Challenge.Status);
			AddMember(C, Out, ESaveKey::Status,
			          FSaveJsonValue(rapidjson::StringRef(Name.data(), rapidjson::SizeType(Name.size()))));
		}
		if (const FEventDefinition* Event = ChallengeEvent(C.Db, *C.Events, Challenge.ChallengeID);
		    Event != nullptr && !Event->Locals.empty())
		{
			// The names of the event's local variables are saved beside their values in the same
			// order. The reader compares them one by one to make sure each value still belongs to
			// the same variable.
			FSaveJsonValue Names(rapidjson::kArrayType);
			for (const FEventLocal& Local : Event->Locals)
			{
				Names.PushBack(EventStringValue(*C.Events, Local.Name), C.Allocator);
			}
			AddMember(C, Out, ESaveKey::VariableNames, std::move(Names));
		}
		return Out;
	}

	void WriteRouteChallenges(FSaveWriteContext& C, const FSimRunState& Run, FSaveJsonValue& Object)
	{
		FSaveJsonValue Out(rapidjson::kObjectType);
		for (const auto& [Route, Challenges] : Run.RouteChallenges)
		{
			if (Challenges.empty())
			{
				continue;
			}
			FSaveJsonValue List(rapidjson::kArrayType);
			for (const FRouteChallengeState& Challenge : Challenges)
			{
				List.PushBack(WriteRouteChallengeJson(C, Challenge), C.Allocator);
			}
			Out.AddMember(NameOfRow(FRouteName::KeyOf(C.Db, Route)), List, C.Allocator);
		}
		// Judged by what was actually added, so a run whose routes all have empty lists writes no
		// member.
		if (Out.MemberCount() != 0)
		{
			SortMapMembers(Out);
			AddMember(C, Object, ESaveKey::RouteChallenges, std::move(Out));
		}
	}
	/** The list readers' common rule: empty the list, take each element that reads, false when any did not. */
	template <typename T, typename TReadOne>
	bool ReadEachElement(const FSaveJsonValue& Value, std::vector<T>& Out, TReadOne&& ReadOne)
	{
		Out.clear();
		if (!Value.IsArray())
		{
			return false;
		}
		Out.reserve(Value.Size());
		bool bAll = true;
		for (const FSaveJsonValue& Element : Value.GetArray())
		{
			// A new item for each element, so nothing from one that was read in part carries over
			// to the next.
			T Item{};
			if (ReadOne(Element, Item))
			{
				Out.push_back(std::move(Item));
			}
			else
			{
				bAll = false;
			}
		}
		// From [good, bad, good] the list keeps two elements and the result is false. What that
		// means is up to the caller: one bad challenge costs its route the whole list, while
		// completed legs keep the rest.
		return bAll;
	}
} // namespace

// ---- The groups ------------------------------------------------------------------------------------------------

void WriteRunInventoryTravelJson(FSaveWriteContext& Context, const FSimRunState& Run, FSaveJsonValue& Object)
{
	// The view needs a mutable pointer because readers share it; the write functions only read
	// through it. Reader is null here, so no write function may use it.
	const FWorldView View{const_cast<FSimRunState*>(&Run), nullptr, &Context.Db};
	for (const FWorldKey& Row : WorldKeys)
	{
		FSaveMemberScope Scope(Context.Path, SaveKeyView(Row.Key));
		FSaveJsonValue Value;
		// Value stays null when the row decides not to write its member, and is handed on like
		// that.
		Row.Write(Context, View, Value);
		AddMember(Context, Object, Row.Key, std::move(Value));
	}
}

bool IsRunMemberLeftOutUnset(std::string_view Key)
{
	// Answers by the saved name, from the same table the writer uses, so a new row needs no second
	// list. It holds for rows written only when not zero or under a condition, such as
	// GoldFeverProgress or Sky.
	return std::any_of(std::begin(WorldKeys), std::end(WorldKeys),
	                   [Key](const FWorldKey& Row) { return Row.bLeftOutUnset && SaveKeyView(Row.Key) == Key; });
}

bool ReadRunInventoryTravelJson(FRunMemberReadContext& Context, const FSaveJsonValue& Object, FSimRunState& Run)
{
	// A fresh view for each read, so the flags of the leading keys start as false.
	FWorldView View{&Run, &Context, &Context.Save.Db};
	return ReadWorldKeys(View, Object, WorldKeys);
}

bool WriteRunWaypointDataJson(FSaveWriteContext& Context, const FSimRunState& Run, FSaveJsonValue& Object)
{
	// Off the route there is no map to save, and that counts as success.
	if (!IsMovingState(Run.GameState))
	{
		return true;
	}
	const GameDB& Db = Context.Db;
	const FWaypointData& Data = Run.WaypointData;
	// The loop below indexes all three lists by node, so lists of another size make the write fail
	// before anything is added.
	if (!HasTableSizedNodes(Db, Data))
	{
		return false;
	}
	FSaveMemberScope Scope(Context.Path, SaveKeyView(ESaveKey::WaypointData));
	FSaveJsonValue Out(rapidjson::kObjectType);
	AddMember(Context, Out, ESaveKey::Map, Encode<TSaveRowName<&GameDB::WaypointMaps>>(Context, Data.Map));
	uint32 Start = 0, End = 0;
	if (Data.Connection < Db.WaypointConnections.size())
	{
		Start = uint32(Db.WaypointConnections[Data.Connection].Start);
		End = uint32(Db.WaypointConnections[Data.Connection].End);
	}
	// The connection is saved as the names of its two nodes, not as a row number. The reader finds
	// the row again from the map and these names.
	AddMember(Context, Out, ESaveKey::PrevNode, Encode<FWaypointNodeName>(Context, Start));
	AddMember(Context, Out, ESaveKey::NextNode, Encode<FWaypointNodeName>(Context, End));
	FSaveJsonValue Nodes(rapidjson::kObjectType);
	for (uint32 Node = 0; Node < Db.WaypointNodes.size(); ++Node)
	{
		// Nodes not yet reached are left out altogether.
		if (!Data.Reached[Node])
		{
			continue;
		}
		FSaveJsonValue Value(rapidjson::kObjectType);
		AddMember(Context, Value, ESaveKey::Waypoint, Encode<FWaypointName>(Context, Data.Nodes[Node]));
		if (Data.Visited[Node])
		{
			AddMember(Context, Value, ESaveKey::Visited, FSaveJsonValue(true));
		}
		Nodes.AddMember(NameOfRow(&Db.WaypointNodes[Node].Name), Value, Context.Allocator);
	}
	AddMember(Context, Out, ESaveKey::Nodes, std::move(Nodes));
	AddMember(Context, Object, ESaveKey::WaypointData, std::move(Out));
	return true;
}

bool ReadRunWaypointDataJson(FRunMemberReadContext& Context, const FSaveJsonValue& Object, FSimRunState& Run)
{
	const GameDB& Db = Context.Save.Db;
	FWaypointData& Data = Run.WaypointData;
	// Done before any test, so a run that is not on a route starts with reset map data and nothing
	// is left from an earlier run.
	Data.Reset(Db);
	if (!IsMovingState(Run.GameState))
	{
		return true;
	}
	FSaveMemberScope Scope(Context.Save.Path, SaveKeyView(ESaveKey::WaypointData));
	const FSaveJsonValue* Value = FindSaveMember(Object, ESaveKey::WaypointData);
	if (Value == nullptr || !Value->IsObject())
	{
		LeaveMap(Context, Run, "no waypoint map: the run continues at its location");
		return true;
	}
	uint32 Map = 0;
	const FSaveJsonValue* MapName = FindSaveMember(*Value, ESaveKey::Map);
	if (MapName == nullptr || !TSaveRowName<&GameDB::WaypointMaps>::Read(Context.Save, *MapName, Map))
	{
		LeaveMap(Context, Run, "names no waypoint map: the run continues at its location");
		return true;
	}
	uint32 Prev = 0, Next = 0, Connection = 0;
	const FSaveJsonValue* PrevName = FindSaveMember(*Value, ESaveKey::PrevNode);
	const FSaveJsonValue* NextName = FindSaveMember(*Value, ESaveKey::NextNode);
	// Read once for both branches below. A failure here is not final: a route without a map only
	// loses its connection, while one with a map sends the run back to its location.
	const bool bNodesName = PrevName != nullptr && NextName != nullptr &&
	                        FWaypointNodeName::Read(Context.Save, *PrevName, Prev) &&
	                        FWaypointNodeName::Read(Context.Save, *NextName, Next);
	if (Map == NoWaypointMap && !RouteHasWaypointMap(Db, Run.Scenario, Run.RoutePath))
	{
		// A route without a map of its own travels with none, and its saves name the no-map row: nothing to lay out
		// and nothing damaged. The run stays where it was on the route; the map and connection it was saved with
		// are kept, so its next save writes them as this one did.
		ResetWaypointDataBeyondRoute(Db, Run.RoutePath, Data);
		Data.Map = Map;
		if (bNodesName && FindWaypointConnectionsRowIndex(Db, Map, Prev, Next, Connection))
		{
			Data.Connection = Connection;
		}
		return true;
	}
	// The map is laid out again from a copy, so reading a save never advances the run's generator.
	FSimRandom Random = Run.Random;
	// Uses the run's scenario, route and year, so the travel keys must have been read before.
	// Afterwards Data holds a newly laid out map, and the rest of the function puts the saved
	// connection, nodes and distances over it.
	if (!BuildWaypointMap(Db, MakeQuestIdSet(Run.Quests), Run.Scenario, Run.RoutePath, int32(Run.DateTime.Year), Random,
	                      Data, Map))
	{
		LeaveMap(Context, Run, "the waypoint map does not lay out: the run continues at its location");
		return true;
	}
	if (!bNodesName || !FindWaypointConnectionsRowIndex(Db, Map, Prev, Next, Connection))
	{
		LeaveMap(Context, Run, "no connection of the map between its nodes: the run continues at its location");
		return true;
	}
	Data.Connection = Connection;
	if (const FSaveJsonValue* Nodes = FindSaveMember(*Value, ESaveKey::Nodes); Nodes != nullptr && Nodes->IsObject())
	{
		// The node loop indexes the lists, so a wrong size cannot be worked around and drops the
		// run.
		if (!HasTableSizedNodes(Db, Data))
		{
			Context.Save.Report(ESaveReaction::RunDropped, SaveKeyView(ESaveKey::Nodes),
			                    "node lists of the wrong size");
			return false;
		}
		for (uint32 Node = 0; Node < Db.WaypointNodes.size(); ++Node)
		{
			const FSaveJsonValue* Member = FindSaveMember(*Nodes, Db.WaypointNodes[Node].Name);
			// Only a text replaces the waypoint that the layout chose for the node. A node missing
			// from the save keeps the layout's waypoint.
			const FSaveJsonValue* Waypoint =
			    Member != nullptr && Member->IsObject() ? FindSaveMember(*Member, ESaveKey::Waypoint) : nullptr;
			const FSaveJsonValue* Visited =
			    Member != nullptr && Member->IsObject() ? FindSaveMember(*Member, ESaveKey::Visited) : nullptr;
			if (Waypoint != nullptr && Waypoint->IsString())
			{
				FWaypointName::Read(Context.Save, *Waypoint, Data.Nodes[Node]); // row 0 when it names nothing
			}
			// Set for every node, so one the save does not mention counts as not visited.
			Data.Visited[Node] = Visited != nullptr && Visited->IsTrue();
		}
	}
	// The distance window of the connection: the generation left the first connection's.
	const WaypointConnectionsRow& Current = Db.WaypointConnections[Connection];
	// Both are copied before SegmentEnd is changed, since the formulas below need the end of the
	// first connection's window.
	const float End = Data.SegmentEnd;
	const float Length = Data.SegmentLength;
	if (uint32(Current.Start) != uint32(Db.Globals.WaypointNodeStart))
	{
		uint32 Steps = 0;
		if (!CountStepsFromStart(Db, Connection, Steps))
		{
			Context.Save.Report(ESaveReaction::RunDropped, {}, "the connections do not lead back to the map's start");
			return false;
		}
		// The first window is followed by windows of equal length. With a first end of 10 and a
		// length of 5, one step gives 10 to 15 and two steps give 15 to 20. Steps is at least 1
		// here, because a connection that leaves the start does not enter this branch, so the
		// subtraction does not wrap.
		Data.SegmentStart = End + float(Steps - 1) * Length;
		Data.SegmentEnd = End + float(Steps) * Length;
	}
	// The last connection reaches to the end of the route, whatever the equal lengths would have
	// given.
	if (uint32(Current.End) == uint32(Db.Globals.WaypointNodeEnd) && Run.RoutePath < Db.Routes.size())
	{
		Data.SegmentEnd = Db.Routes[Run.RoutePath].Distance;
	}
	// Both ends belong to the window. Progress outside it contradicts the saved connection, so the
	// run leaves the map with its progress at 0.
	if (Data.SegmentStart > Run.RouteProgress || Data.SegmentEnd < Run.RouteProgress)
	{
		LeaveMap(Context, Run, "the route progress lies outside the connection: the run continues at its location");
	}
	return true;
}

void WriteRunQuestsJson(FSaveWriteContext& Context, const FSimRunState& Run, FSaveJsonValue& Object)
{
	WriteEventCategories(Context, Run, Object);
	WriteQuests(Context, Run, Object);
	WriteQuestLogs(Context, Run, Object);
	AddMember(Context, Object, ESaveKey::SuccessfulQuests, FSaveJsonValue(Run.SuccessfulQuests));
	AddMember(Context, Object, ESaveKey::CompletedQuests, Encode<FCompletedQuests>(Context, Run.CompletedQuests));
}

void ReadRunQuestsJson(FRunMemberReadContext& Context, const FSaveJsonValue& Object, FSimRunState& Run)
{
	ReadEventCategories(Context, Object, Run);
	ReadQuests(Context, Object, Run);

	// Log entries refer to these texts by index, so the two lists have to be emptied together and
	// filled again together.
	Run.RuntimeTexts.clear();
	Run.QuestLogs.clear();
	if (const FSaveJsonValue* Logs = FindSaveMember(Object, ESaveKey::QuestLogs); Logs != nullptr && !Logs->IsNull())
	{
		// What does not read is left out and reported where it stands; every entry that reads is kept.
		FSaveMemberScope Scope(Context.Save.Path, SaveKeyView(ESaveKey::QuestLogs));
		ReadQuestLogsJson(Context, *Logs, Run.QuestLogs, Run.RuntimeTexts);
	}

	const FSaveJsonValue* Successful = FindSaveMember(Object, ESaveKey::SuccessfulQuests);
	// Anything but an unsigned 32-bit number gives 0, without a report.
	Run.SuccessfulQuests = Successful != nullptr && IsSaveU32(*Successful) ? Successful->GetUint() : 0;

	if (const FSaveJsonValue* Completed = FindSaveMember(Object, ESaveKey::CompletedQuests); Completed != nullptr)
	{
		FSaveMemberScope Scope(Context.Save.Path, SaveKeyView(ESaveKey::CompletedQuests));
		if (!FCompletedQuests::Read(Context.Save, *Completed, Run.CompletedQuests))
		{
			Context.Minor({}, "an element names no quest: left out");
		}
	}
}

void WriteRunDiscoveredWaypointsJson(FSaveWriteContext& Context, const FSimRunState& Run, FSaveJsonValue& Object)
{
	using FWaypointSet = TSaveNameSet<TSet<uint32>, FWaypointName, ESaveSetOrder::RowIndex>;
	AddMember(Context, Object, ESaveKey::DiscoveredWaypoints, Encode<FWaypointSet>(Context, Run.DiscoveredWaypoints));
}

void ReadRunDiscoveredWaypointsJson(FRunMemberReadContext& Context, const FSaveJsonValue& Object, FSimRunState& Run)
{
	using FWaypointAdds = TSaveNameSet<TSet<uint32>, FWaypointName, ESaveSetOrder::RowIndex, true>;
	if (const FSaveJsonValue* Value = FindSaveMember(Object, ESaveKey::DiscoveredWaypoints); Value != nullptr)
	{
		FSaveMemberScope Scope(Context.Save.Path, SaveKeyView(ESaveKey::DiscoveredWaypoints));
		if (!FWaypointAdds::Read(Context.Save, *Value, Run.DiscoveredWaypoints))
		{
			Context.Minor({}, "an element names no waypoint: left out");
		}
	}
	// Runs after the save has been read, and also when the member is missing. Waypoints that the
	// scenario grants from the outset are thus known even to a save that does not list them; the
	// set takes care of duplicates.
	for (const ScenarioDiscoveredWaypointsRow& Row : Context.Save.Db.ScenarioDiscoveredWaypoints)
	{
		if (uint32(Row.Name) == Run.Scenario)
		{
			Run.DiscoveredWaypoints.insert(uint32(Row.Waypoint));
		}
	}
}

void WriteRunChallengesLegsJson(FSaveWriteContext& Context, const FSimRunState& Run, const FVisuals& Visuals,
                                FSaveJsonValue& Object)
{
	WriteRouteChallenges(Context, Run, Object);
	AddMember(Context, Object, ESaveKey::RouteChallengesSucceeded, FSaveJsonValue(Run.RouteChallengesSucceeded));
	// The current leg stores the day it began, so its length is worked out on writing: on journey
	// day 12, a leg begun on day 9 is saved with 3 days. Completed legs below carry their own
	// number of days.
	AddMember(Context, Object, ESaveKey::CurrentLeg,
	          WriteLegJson(Context, Visuals.CurrentLeg, GetJourneyDay(Run) - Visuals.CurrentLeg.StartDay));
	if (!Visuals.CompletedLegs.empty())
	{
		FSaveJsonValue Legs(rapidjson::kArrayType);
		for (const FLegVisualData& Leg : Visuals.CompletedLegs)
		{
			Legs.PushBack(WriteLegJson(Context, Leg, Leg.Days), Context.Allocator);
		}
		AddMember(Context, Object, ESaveKey::CompletedLegs, std::move(Legs));
	}
}

void ReadRunChallengesLegsJson(FRunMemberReadContext& Context, const FSaveJsonValue& Object, FSimRunState& Run,
                               FVisuals& Visuals)
{
	FSaveReadContext& Save = Context.Save;
	if (const FSaveJsonValue* Value = FindSaveMember(Object, ESaveKey::RouteChallenges); Value != nullptr)
	{
		FSaveMemberScope Scope(Save.Path, SaveKeyView(ESaveKey::RouteChallenges));
		// Emptied only when the member is there. A save without it leaves the run's challenges as
		// they were.
		Run.RouteChallenges.clear();
		if (!Value->IsObject())
		{
			Context.Minor({}, "not an object: no route challenges");
		}
		else
		{
			for (auto It = Value->MemberBegin(); It != Value->MemberEnd(); ++It)
			{
				FSaveMemberScope RouteScope(Save.Path, TextOf(It->name));
				uint32 Route = 0;
				std::vector<FRouteChallengeState> Challenges;
				// A list with even one challenge that does not read returns false, so that route
				// gets no challenges, while the other routes are unaffected.
				if (!FRouteName::Read(Save, It->name, Route) ||
				    !ReadRouteChallengeListJson(Context, It->value, Challenges))
				{
					Context.Minor(
					    {}, "the route or one of its challenges does not read: the route's challenges are dropped");
					continue;
				}
				Run.RouteChallenges[Route] = std::move(Challenges);
			}
		}
	}

	const FSaveJsonValue* Succeeded = FindSaveMember(Object, ESaveKey::RouteChallengesSucceeded);
	// Set first, so a missing or null member quietly means 0 and only a value of the wrong kind is
	// reported.
	Run.RouteChallengesSucceeded = 0;
	if (Succeeded != nullptr && !Succeeded->IsNull())
	{
		if (IsSaveU32(*Succeeded))
		{
			Run.RouteChallengesSucceeded = Succeeded->GetUint();
		}
		else
		{
			Context.Minor(SaveKeyView(ESaveKey::RouteChallengesSucceeded), "of the wrong kind: 0");
		}
	}

	// Read into a separate leg, because the save holds a number of days where the current leg
	// holds a starting day.
	FLegVisualData Current;
	if (const FSaveJsonValue* Value = FindSaveMember(Object, ESaveKey::CurrentLeg); Value != nullptr)
	{
		FSaveMemberScope Scope(Save.Path, SaveKeyView(ESaveKey::CurrentLeg));
		if (!ReadLegJson(Context, *Value, Current))
		{
			Context.Minor({}, "the leg reads in part");
		}
	}
	// Copies only the part that both kinds of leg share. It is done even without a saved leg, so
	// no figures of an earlier leg survive.
	static_cast<FLegVisualBaseData&>(Visuals.CurrentLeg) = static_cast<const FLegVisualBaseData&>(Current);
	// Reverses the sum of the writer: on journey day 12, a saved length of 3 days gives day 9
	// again. The run's date must be in place by now.
	Visuals.CurrentLeg.StartDay = GetJourneyDay(Run) - Current.Days;

	if (const FSaveJsonValue* Value = FindSaveMember(Object, ESaveKey::CompletedLegs); Value != nullptr)
	{
		FSaveMemberScope Scope(Save.Path, SaveKeyView(ESaveKey::CompletedLegs));
		// What was read is kept even when this returns false. A missing member leaves the list as
		// it stood.
		if (!ReadLegArrayJson(Context, *Value, Visuals.CompletedLegs))
		{
			Context.Minor({}, "legs that do not read are left out");
		}
	}
}

void SetPartyLastRoute(FSimRunState& Run)
{
	for (FPartyMember& Member : Run.Characters)
	{
		// Members who are not active keep the route they last had.
		if (Member.IsActive())
		{
			Member.LastRoute = Run.RoutePath;
		}
	}
}

bool WriteRunWorldMembers(FSaveWriteContext& Context, const FSimRunState& Run, const FVisuals& Visuals,
                          FSaveJsonValue& Object)
{
	WriteRunInventoryTravelJson(Context, Run, Object);
	// By now the travel keys are already in Object, so after a false result the caller holds an
	// incomplete object and should not use it.
	if (!WriteRunWaypointDataJson(Context, Run, Object))
	{
		return false;
	}
	WriteRunQuestsJson(Context, Run, Object);
	WriteRunDiscoveredWaypointsJson(Context, Run, Object);
	WriteRunChallengesLegsJson(Context, Run, Visuals, Object);
	return true;
}

bool ReadRunWorldMembers(FRunMemberReadContext& Context, const FSaveJsonValue& Object, FSimRunState& Run,
                         FVisuals& Visuals)
{
	// The travel keys come first because the map needs the state, route and progress they set.
	// When they fail, the map is not read at all.
	if (!ReadRunInventoryTravelJson(Context, Object, Run) || !ReadRunWaypointDataJson(Context, Object, Run))
	{
		return false;
	}
	ReadRunQuestsJson(Context, Object, Run);
	ReadRunDiscoveredWaypointsJson(Context, Object, Run);
	ReadRunChallengesLegsJson(Context, Object, Run, Visuals);
	// Needs the final route, either the one read or the one RecoverRoute chose, so it comes after
	// the travel keys.
	SetPartyLastRoute(Run);
	return true;
}

// ---- Quest logs ------------------------------------------------------------------------------------------------

bool FindEventStringIndex(const FEventDatabase& Events, const FSaveJsonValue& Value, uint32& Index)
{
	if (!Value.IsString())
	{
		return false;
	}
	const std::string_view Wanted = TextOf(Value);
	// Compares the whole text with each string and takes the first that is equal. Index is left
	// alone when nothing matches, so callers must look at the result.
	for (size_t I = 0; I < Events.Strings.size(); ++I)
	{
		if (Events.Strings[I] == Wanted)
		{
			Index = uint32(I);
			return true;
		}
	}
	return false;
}

bool ReadTextParamJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value, FFormatTextParam& Param)
{
	int32 Type = 0;
	if (Value.IsString())
	{
		// A plain name is refused for the icon kinds, since the text of the icon would be lost.
		if (!ETextParamsFromString(Value.GetString(), Type) || IsMiscIconParam(uint32(Type)))
		{
			return false;
		}
		Param = FFormatTextParam{uint32(Type), 0};
		return true;
	}
	// The tests build on each other: an array, then not empty, then a text in front, and only then
	// its meaning. The pair must have exactly two elements.
	if (!Value.IsArray() || Value.Empty() || !Value[0].IsString() ||
	    !ETextParamsFromString(Value[0].GetString(), Type) || !IsMiscIconParam(uint32(Type)) || Value.Size() != 2)
	{
		return false;
	}
	uint32 Icon = 0;
	if (!FindEventStringIndex(Context.Events, Value[1], Icon))
	{
		return false;
	}
	// Param is written only at this point, after every test has passed.
	Param = FFormatTextParam{uint32(Type), Icon};
	return true;
}

bool ReadTextParamListJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value,
                           std::vector<FFormatTextParam>& Params)
{
	return ReadEachElement(Value, Params,
	                       [&](const FSaveJsonValue& Element, FFormatTextParam& Param)
	                       { return ReadTextParamJson(Context, Element, Param); });
}

bool ReadQuestLogEntryJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value, FQuestLogEntry& Entry,
                           std::vector<FFormatTextDef>& RuntimeTexts)
{
	if (!Value.IsObject())
	{
		return false;
	}
	const FSaveJsonValue* Params = FindSaveMember(Value, ESaveKey::TextParams);
	const FSaveJsonValue* Values = FindSaveMember(Value, ESaveKey::TextValues);
	// Parameters and their values belong together, so an entry with only one of the two is turned
	// down.
	if ((Params == nullptr) != (Values == nullptr))
	{
		return false;
	}
	if (Values != nullptr && !ReadIntArrayJson(*Values, Entry.TextValues))
	{
		return false;
	}
	FFormatTextDef Def;
	const FSaveJsonValue* Text = FindSaveMember(Value, ESaveKey::Text);
	if (Text == nullptr || !FindEventStringIndex(Context.Events, *Text, Def.String))
	{
		return false;
	}
	if (Params != nullptr && !ReadTextParamListJson(Context, *Params, Def.Params))
	{
		return false;
	}
	// Each parameter needs exactly one value. With both members missing, 0 equals 0, provided the
	// caller passed an entry whose TextValues was still empty.
	if (Entry.TextValues.size() != Def.Params.size())
	{
		return false;
	}
	const FSaveJsonValue* Seen = FindSaveMember(Value, ESaveKey::Seen);
	if (Seen != nullptr && !Seen->IsNull() && !Seen->IsBool())
	{
		return false;
	}
	// A missing or null "Seen" counts as seen, in line with the writer, which notes only unseen
	// entries.
	Entry.Seen = Seen == nullptr || Seen->IsNull() || Seen->IsTrue();
	const FSaveJsonValue* DateTime = FindSaveMember(Value, ESaveKey::DateTime);
	if (DateTime == nullptr || !IsSaveU32(*DateTime))
	{
		return false;
	}
	Entry.DateTime = int32(DateTime->GetUint());
	const FSaveJsonValue* Type = FindSaveMember(Value, ESaveKey::Type);
	if (Type == nullptr || !FQuestLogTypeName::Read(Context.Save, *Type, Entry.Type))
	{
		return false;
	}
	// Only an entry that is kept adds a text definition, so the definitions stay one per kept entry.
	Entry.Text = uint32(Context.Events.FormatTexts.size() + RuntimeTexts.size());
	// The index above counts the database's texts first and the run's after them. With 200 in the
	// database and 3 in the run, the entry gets 203 and the definition lands in slot 3 here. The
	// index must be taken before this push, or it would be one too high.
	RuntimeTexts.push_back(std::move(Def));
	return true;
}

bool ReadQuestLogListJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value,
                          std::vector<FQuestLogEntry>& Entries, std::vector<FFormatTextDef>& RuntimeTexts)
{
	// Only the entries are emptied. RuntimeTexts is shared by the logs of all quests and keeps
	// growing, so it must not be cleared here.
	Entries.clear();
	if (!Value.IsArray())
	{
		return false;
	}
	Entries.reserve(Value.Size());
	bool bAll = true;
	for (rapidjson::SizeType Index = 0; Index < Value.Size(); ++Index)
	{
		FQuestLogEntry Entry;
		if (ReadQuestLogEntryJson(Context, Value[Index], Entry, RuntimeTexts))
		{
			Entries.push_back(std::move(Entry));
			continue;
		}
		// Opened only for an entry that failed, to give the report its index.
		FSaveElementScope Scope(Context.Save.Path, int64(Index));
		Context.Minor({}, "a quest log entry does not read: left out");
		bAll = false;
	}
	return bAll;
}

namespace
{
	// A quest's entries: the value itself, or the "Logs" of the older form {"Logs": [...], "UnseenCount": N}.
	const FSaveJsonValue* FindQuestLogList(const FSaveJsonValue& Value)
	{
		// Returns a pointer to the given value itself for the newer form.
		// ReadQuestLogListValueJson compares that address to tell the two forms apart.
		if (Value.IsArray())
		{
			return &Value;
		}
		const FSaveJsonValue* Logs = Value.IsObject() ? FindSaveMember(Value, ESaveKey::Logs) : nullptr;
		return Logs != nullptr && Logs->IsArray() ? Logs : nullptr;
	}
} // namespace

bool ReadQuestLogListValueJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value,
                               std::vector<FQuestLogEntry>& Entries, std::vector<FFormatTextDef>& RuntimeTexts)
{
	const FSaveJsonValue* Logs = FindQuestLogList(Value);
	if (Logs == nullptr)
	{
		Entries.clear();
		return false;
	}
	if (Logs == &Value)
	{
		return ReadQuestLogListJson(Context, Value, Entries, RuntimeTexts);
	}
	FSaveMemberScope Scope(Context.Save.Path, SaveKeyView(ESaveKey::Logs));
	const bool bAll = ReadQuestLogListJson(Context, *Logs, Entries, RuntimeTexts);
	// The older form tells how many entries are unseen but not which. Any count above 0 marks them
	// all: with a count of 2 and five entries, all five become unseen.
	if (const FSaveJsonValue* Unseen = FindSaveMember(Value, ESaveKey::UnseenCount);
	    Unseen != nullptr && IsSaveU32(*Unseen) && Unseen->GetUint() != 0)
	{
		for (FQuestLogEntry& Entry : Entries)
		{
			Entry.Seen = false;
		}
	}
	return bAll;
}

bool ReadQuestLogsJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value,
                       TMap<uint32, std::vector<FQuestLogEntry>>& Logs, std::vector<FFormatTextDef>& RuntimeTexts)
{
	Logs.clear();
	if (!Value.IsObject())
	{
		Context.Minor({}, "the quest logs are no object: none kept");
		return false;
	}
	bool bAll = true;
	for (auto It = Value.MemberBegin(); It != Value.MemberEnd(); ++It)
	{
		FSaveMemberScope Scope(Context.Save.Path, TextOf(It->name));
		uint32 Quest = 0;
		if (!FQuestName::Read(Context.Save, It->name, Quest))
		{
			Context.Minor({}, "names no quest: its log is left out");
			bAll = false;
			continue;
		}
		// Tested ahead of the reading so that a value without a list gets a report of its own and
		// no empty log is stored for the quest.
		if (FindQuestLogList(It->value) == nullptr)
		{
			Context.Minor({}, "holds no list of entries: its log is left out");
			bAll = false;
			continue;
		}
		std::vector<FQuestLogEntry> Entries;
		// The call stands before bAll, so a quest is still read after an earlier one has failed.
		bAll = ReadQuestLogListValueJson(Context, It->value, Entries, RuntimeTexts) && bAll;
		Logs[Quest] = std::move(Entries);
	}
	return bAll;
}

// ---- Route challenges ------------------------------------------------------------------------------------------

bool ReadRouteChallengeJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value,
                            FRouteChallengeState& Challenge)
{
	if (!Value.IsObject())
	{
		return false;
	}
	FSaveReadContext& Save = Context.Save;
	const FSaveJsonValue* Id = FindSaveMember(Value, ESaveKey::ChallengeID);
	const FSaveJsonValue* Item = FindSaveMember(Value, ESaveKey::RewardItem);
	const FSaveJsonValue* Count = FindSaveMember(Value, ESaveKey::RewardCount);
	// Stops at the first part that does not read. The result is not returned yet, but it decides
	// below whether the challenge's event may be looked up.
	bool bRead = Id != nullptr && TSaveRowName<&GameDB::RouteChallenges>::Read(Save, *Id, Challenge.ChallengeID) &&
	             Item != nullptr && FItemName::Read(Save, *Item, Challenge.RewardItem) && Count != nullptr &&
	             FSaveU32AsI32::Read(Save, *Count, Challenge.RewardCount);
	// The writer names a status only for 2 and 3, so a missing one means 0. One that is present
	// has to name a state, or the challenge fails.
	Challenge.Status = 0;
	if (const FSaveJsonValue* Status = FindSaveMember(Value, ESaveKey::Status); Status != nullptr)
	{
		bRead = bRead && Status->IsString() && FindRouteChallengeState(TextOf(*Status), Challenge.Status);
	}
	const FSaveJsonValue* Variables = FindSaveMember(Value, ESaveKey::Variables);
	const FSaveJsonValue* Names = FindSaveMember(Value, ESaveKey::VariableNames);
	if ((Variables == nullptr) != (Names == nullptr))
	{
		return false;
	}
	Challenge.Variables.clear();
	// ChallengeID is only worth using when everything above has read, so the event is looked up in
	// that case alone. A challenge without an event fails as well.
	const FEventDefinition* Event = bRead ? ChallengeEvent(Save.Db, Context.Events, Challenge.ChallengeID) : nullptr;
	if (Event == nullptr)
	{
		return false;
	}
	if (Variables != nullptr)
	{
		// Names is not null here, because both members are present or neither is. Its type is
		// tested before its size is asked for.
		if (!ReadIntArrayJson(*Variables, Challenge.Variables) || !Names->IsArray() ||
		    Names->Size() != Event->Locals.size())
		{
			return false;
		}
		// Values are matched to the event's variables by position, so a renamed or reordered variable fails.
		for (rapidjson::SizeType I = 0; I < Names->Size(); ++I)
		{
			const FSaveJsonValue& Name = (*Names)[I];
			if (!Name.IsString() || TextOf(Name) != EventString(Context.Events, Event->Locals[I].Name))
			{
				return false;
			}
		}
	}
	// Covers what the block above does not: a challenge without saved variables is accepted only
	// if its event has none, and the number of values must equal the number of variables even when
	// the names all match.
	return Challenge.Variables.size() == Event->Locals.size();
}

bool ReadRouteChallengeListJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value,
                                std::vector<FRouteChallengeState>& Challenges)
{
	return ReadEachElement(Value, Challenges,
	                       [&](const FSaveJsonValue& Element, FRouteChallengeState& Challenge)
	                       { return ReadRouteChallengeJson(Context, Element, Challenge); });
}

// ---- Legs ------------------------------------------------------------------------------------------------------

FSaveJsonValue WriteLegJson(FSaveWriteContext& Context, const FLegVisualBaseData& Leg, int32 Days)
{
	FSaveJsonValue Out(rapidjson::kObjectType);
	const auto AddNumber = [&](ESaveKey Key, int32 Number)
	{
		// Zeros are left out, and ReadLegJson leaves a missing number at the leg's default.
		if (Number != 0)
		{
			AddMember(Context, Out, Key, FSaveJsonValue(Number));
		}
	};
	AddNumber(ESaveKey::RouteChallengesAttempted, Leg.RouteChallengesAttempted);
	AddNumber(ESaveKey::RouteChallengesComplete, Leg.RouteChallengesComplete);
	AddNumber(ESaveKey::Days, Days);
	AddNumber(ESaveKey::ScoreAtStartOfLeg, Leg.ScoreAtStartOfLeg);
	// Names is passed only for its type, which tells the lambda which table turns the handles into
	// names.
	const auto AddPath = [&](ESaveKey Key, const auto& Path, auto Names)
	{
		if (Path.empty())
		{
			return;
		}
		FSaveJsonValue Array(rapidjson::kArrayType);
		for (const auto& Handle : Path)
		{
			Array.PushBack(NameOfRow(decltype(Names)::KeyOf(Context.Db, uint32(Handle.GetIndex()))), Context.Allocator);
		}
		AddMember(Context, Out, Key, std::move(Array));
	};
	AddPath(ESaveKey::RoutePath2, Leg.RoutePath, FRouteName{});
	AddPath(ESaveKey::LocationPath, Leg.LocationPath, FLocationName{});
	// A leg with nothing to say becomes JSON null. ReadLegJson takes null as an empty leg, so such
	// a leg still holds its place in the list of completed legs.
	if (Out.MemberCount() == 0)
	{
		return FSaveJsonValue();
	}
	return Out;
}

bool ReadRoutePathJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value, TArray<FRoute_ID>& Routes)
{
	return ReadEachElement(Value, Routes,
	                       [&](const FSaveJsonValue& Element, FRoute_ID& Route)
	                       {
		                       // Row 0 goes into Route when the name is unknown, but the false
		                       // result keeps that element out of the list.
		                       uint32 Row = 0;
		                       const bool bFound = Element.IsString() && FRouteName::Read(Context.Save, Element, Row);
		                       Route = FRoute_ID(int32(Row));
		                       return bFound;
	                       });
}

bool ReadLegJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value, FLegVisualData& Leg)
{
	// Starts from a default leg, so nothing that the caller's leg held before can remain.
	Leg = FLegVisualData();
	if (Value.IsNull())
	{
		return true;
	}
	if (!Value.IsObject())
	{
		return false;
	}
	bool bAll = true;
	const auto ReadNumber = [&](ESaveKey Key, int32& Out)
	{
		const FSaveJsonValue* Member = FindSaveMember(Value, Key);
		// Only a number that is present and does not read counts against the leg; a missing one is
		// fine.
		if (Member != nullptr && !FSaveI32::Read(Context.Save, *Member, Out))
		{
			bAll = false;
		}
	};
	ReadNumber(ESaveKey::RouteChallengesAttempted, Leg.RouteChallengesAttempted);
	ReadNumber(ESaveKey::RouteChallengesComplete, Leg.RouteChallengesComplete);
	ReadNumber(ESaveKey::Days, Leg.Days);
	ReadNumber(ESaveKey::ScoreAtStartOfLeg, Leg.ScoreAtStartOfLeg);
	if (const FSaveJsonValue* Routes = FindSaveMember(Value, ESaveKey::RoutePath2); Routes != nullptr)
	{
		// The reading stands before bAll, so the path is read even after a bad number. A route
		// path that is no array makes the leg fail, unlike the location path below.
		bAll = ReadRoutePathJson(Context, *Routes, Leg.RoutePath) && bAll;
	}
	// A path that is no array is let be; a bad name in one is not.
	if (const FSaveJsonValue* Locations = FindSaveMember(Value, ESaveKey::LocationPath);
	    Locations != nullptr && Locations->IsArray())
	{
		for (const FSaveJsonValue& Element : Locations->GetArray())
		{
			uint32 Row = 0;
			if (Element.IsString() && FLocationName::Read(Context.Save, Element, Row))
			{
				Leg.LocationPath.push_back(FLocation_ID(int32(Row)));
			}
			else
			{
				bAll = false;
			}
		}
	}
	return bAll;
}

bool ReadLegArrayJson(FRunMemberReadContext& Context, const FSaveJsonValue& Value, TArray<FLegVisualData>& Legs)
{
	// A leg that reads only in part is left out of the list here. The current leg is treated more
	// gently: its caller reports the fault and keeps the parts that were read.
	return ReadEachElement(Value, Legs,
	                       [&](const FSaveJsonValue& Element, FLegVisualData& Leg)
	                       { return ReadLegJson(Context, Element, Leg); });
}
