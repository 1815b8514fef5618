// The profile's sets, maps and records beyond scores and contracts, each one field table or one small encoding.

#include "SaveData/SaveProfileRecords.h"

#include "GameDB/GameDB.h"
#include "LiveContent/LiveContentTime.h"
#include "Simulation/SimChallengePeriods.h"
#include "Simulation/SimRunState.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace SaveProfileDetail
{
	// Sorts the array in place. Every element must already be a string, since the text is taken
	// without a type check. MapMember order goes through MapMemberLess; any other order compares
	// plain bytes.
	void SortNames(FSaveJsonValue& Array, ESaveSetOrder Order)
	{
		std::sort(Array.Begin(), Array.End(),
		          [Order](const FSaveJsonValue& A, const FSaveJsonValue& B)
		          {
			          const std::string_view NameA(A.GetString(), A.GetStringLength());
			          const std::string_view NameB(B.GetString(), B.GetStringLength());
			          return Order == ESaveSetOrder::MapMember ? MapMemberLess(NameA, NameB) : NameA < NameB;
		          });
	}
} // namespace SaveProfileDetail

// The flag is written when false too, because Read refuses an entry that lacks it.
void FSaveAchievementFlag::Write(FSaveWriteContext& Context, bool bIsNew, FSaveJsonValue& Out)
{
	Out.SetObject();
	Out.AddMember(SaveKeyValue(ESaveKey::IsNew), FSaveJsonValue(bIsNew), Context.Allocator);
}

bool FSaveAchievementFlag::Read(FSaveReadContext&, const FSaveJsonValue& In, bool& Out)
{
	const FSaveJsonValue* IsNew = FindSaveMember(In, ESaveKey::IsNew);
	// A missing flag or one that is not a boolean fails the entry, and Out keeps the value it had.
	if (IsNew == nullptr || !IsNew->IsBool())
	{
		return false;
	}
	Out = IsNew->GetBool();
	return true;
}

void FSaveFishTotals::Write(FSaveWriteContext& Context, const FType& Totals, FSaveJsonValue& Out)
{
	// For two zeros Out is left as it was handed in, so no array is made.
	if (Totals.first == 0 && Totals.second == 0)
	{
		return;
	}
	Out.SetArray();
	// Each count goes out as its unsigned 32-bit reading. A count of -1 is written as 4294967295,
	// and Read turns that back into -1.
	Out.PushBack(FSaveJsonValue(uint32(Totals.first)), Context.Allocator);
	Out.PushBack(FSaveJsonValue(uint32(Totals.second)), Context.Allocator);
}

bool FSaveFishTotals::Read(FSaveReadContext&, const FSaveJsonValue& In, FType& Out)
{
	// Elements after the second are a later writer's: they are let be.
	if (!In.IsArray() || In.Size() < 2 || !IsSaveU32(In[0]) || !IsSaveU32(In[1]))
	{
		return false;
	}
	// Reached only when both elements are unsigned 32-bit numbers, so a failed read leaves Out
	// alone.
	Out = {int32(In[0].GetUint()), int32(In[1].GetUint())};
	return true;
}

namespace
{
	/** An encounter count as its signed 32-bit reading; 0 marks "the cryptid's required count" until the map is read.
	 */
	struct FEncounterCount
	{
		using FType = int32;
		static void Write(FSaveWriteContext& Context, int32 Count, FSaveJsonValue& Out)
		{
			FSaveU32AsI32::Write(Context, Count, Out);
		}
		static bool Read(FSaveReadContext&, const FSaveJsonValue& In, int32& Out)
		{
			if (!In.IsInt64() && !In.IsUint64())
			{
				return false; // a text, or a number with a fraction or an exponent
			}
			// Only the low 32 bits count, read as signed: 4294967297 becomes 1 and 4294967295
			// becomes -1. Values above the int64 range come through the unsigned getter.
			const int32 Signed = In.IsInt64() ? int32(uint32(uint64(In.GetInt64()))) : int32(uint32(In.GetUint64()));
			// Negative readings fold into 0, the mark that FSaveCryptidEncounters::Read replaces
			// afterwards.
			Out = Signed > 0 ? Signed : 0;
			return true;
		}
	};
	using FEncounterMap = TSaveCountMap<&GameDB::Cryptids, FEncounterCount>;
} // namespace

void FSaveCryptidEncounters::Write(FSaveWriteContext& Context, const FType& Map, FSaveJsonValue& Out)
{
	FEncounterMap::Write(Context, Map, Out);
}

// Reads in two passes, because the count encoding sees one number and not the cryptid it belongs
// to. The second pass has the row and can look up its required count.
bool FSaveCryptidEncounters::Read(FSaveReadContext& Context, const FSaveJsonValue& In, FType& Out)
{
	const bool bAll = FEncounterMap::Read(Context, In, Out);
	// Runs even when the first pass reported a failure, so entries that were read do not keep the
	// mark 0.
	for (auto& [Cryptid, Count] : Out)
	{
		if (Count == 0)
		{
			// For a cryptid that requires 3 encounters, a saved 0 or -5 both end up as 3, while a
			// saved 2 stays 2.
			Count = Context.Db.Cryptids[Cryptid].RequiredEncounters;
		}
	}
	return bAll;
}

bool ReadAccessibilitySettingsJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                   TMap<uint32, std::string>& Out)
{
	return FSaveAccessibilitySettings::Read(Context, Value, Out);
}

// The gallery: one element per item, in the array's order.
namespace
{
	using FGalleryRow = TSaveRowHandle<FGalleryItem_ID, &GameDB::GalleryItems>;
}

void FSaveGalleryItem::Write(FSaveWriteContext& Context, const FGalleryItemInfo& Item, FSaveJsonValue& Out)
{
	Out.SetObject();
	FSaveJsonValue Name;
	FGalleryRow::Write(Context, Item.ItemID, Name);
	// When the handle writer leaves Name null, a string takes its place, so ItemID has the same
	// type in every element.
	if (Name.IsNull())
	{
		Name.SetString("");
	}
	Out.AddMember(SaveKeyValue(ESaveKey::ItemID), Name, Context.Allocator);
	// Only Seen is told apart. Any other state is written as false and comes back as New.
	Out.AddMember(SaveKeyValue(ESaveKey::Seen), FSaveJsonValue(Item.State == EAchievementVisualState::Seen),
	              Context.Allocator);
}

bool FSaveGalleryItem::Read(FSaveReadContext& Context, const FSaveJsonValue& In, FGalleryItemInfo& Out)
{
	return ReadGalleryItemJson(Context, In, Out);
}

// Needs both members. The row is read last, so ItemID is not touched when Seen is missing or not a
// boolean.
bool ReadGalleryItemJson(FSaveReadContext& Context, const FSaveJsonValue& Value, FGalleryItemInfo& Out)
{
	// Set before any check, so that a failed read also leaves a defined state.
	Out.State = EAchievementVisualState::New;
	const FSaveJsonValue* Item = FindSaveMember(Value, ESaveKey::ItemID);
	const FSaveJsonValue* Seen = FindSaveMember(Value, ESaveKey::Seen);
	if (Item == nullptr || Seen == nullptr || !Seen->IsBool() || !FGalleryRow::Read(Context, *Item, Out.ItemID))
	{
		return false;
	}
	Out.State = Seen->GetBool() ? EAchievementVisualState::Seen : EAchievementVisualState::New;
	return true;
}

// What the player has not looked at yet: five sets, then the two pop-up flags under their long names.
// WriteRowSetAsNames: each of the five sets is written as its rows' names in byte order (TUnviewedSet below).
namespace
{
	// In memory the handles are ordered by FRowHandleLess; the Bytes order concerns the names in
	// the saved text.
	template <typename THandle, auto Table>
	using TUnviewedSet =
	    TSaveNameSet<std::set<THandle, FRowHandleLess>, TSaveRowHandle<THandle, Table>, ESaveSetOrder::Bytes>;

	// One table serves writing and reading, so a row added here takes effect in both. The pop-up
	// flags are marked Always and are therefore written when false as well.
	constexpr TSaveField<FUnviewedContent> UnviewedFields[] = {
	    SaveField<&FUnviewedContent::Cryptids, TUnviewedSet<FCryptid_ID, &GameDB::Cryptids>>(ESaveKey::Cryptids),
	    SaveField<&FUnviewedContent::Animals, TUnviewedSet<FCollectableAnimal_ID, &GameDB::CollectableAnimals>>(
	        ESaveKey::Animals),
	    SaveField<&FUnviewedContent::Fish, TUnviewedSet<FFishingFish_ID, &GameDB::FishingFishs>>(ESaveKey::Fish),
	    SaveField<&FUnviewedContent::Scenarios, TUnviewedSet<FScenario_ID, &GameDB::Scenarios>>(ESaveKey::Scenarios),
	    SaveField<&FUnviewedContent::ScenarioTypeBreadcrumbs, TUnviewedSet<FScenarioType_ID, &GameDB::ScenarioTypes>>(
	        ESaveKey::ScenarioBreadcrumbs),
	    SaveField<&FUnviewedContent::IsRandomizePartyPopupShowed, FSaveBool>(
	        ESaveKey::CharacterCustomizationPartyRandomizePopupShowed, ESaveWhen::Always),
	    SaveField<&FUnviewedContent::IsRandomizeCharacterPopupShowed, FSaveBool>(
	        ESaveKey::CharacterCustomizationCharacterRandomizePopupShowed, ESaveWhen::Always),
	};
} // namespace

void FSaveUnviewedContent::Write(FSaveWriteContext& Context, const FUnviewedContent& Content, FSaveJsonValue& Out)
{
	Out.SetObject();
	WriteSaveFields(Context, Content, SaveFields(UnviewedFields), Out);
}

bool FSaveUnviewedContent::ReadUnviewedContentJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                                   FUnviewedContent& Out)
{
	// Cleared first, so neither ids from an earlier read nor a value that is not an object can
	// leave old content behind.
	Out = FUnviewedContent();
	return Value.IsObject() && ReadSaveFields(Context, Value, Out, SaveFields(UnviewedFields));
}

// The walk's totals.
namespace
{
	// Maps A-Z alone, whatever the locale; bytes outside that range, such as those of multi-byte
	// characters, pass unchanged.
	constexpr char AsciiLower(char C)
	{
		return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C;
	}

	/** One of an enum's few names, read without regard to the case of ASCII letters; the first name is the default. */
	template <typename TEnum, const char* const* Names, size_t Count>
	struct TSaveCaseFreeName
	{
		using FType = TEnum;
		static void Write(FSaveWriteContext&, TEnum Value, FSaveJsonValue& Out)
		{
			// Value 0 is the default and writes nothing, and neither does a value without a name.
			// With the distance units, 1 writes "Metric" and 0 leaves Out as it is.
			if (uint32(Value) != 0 && uint32(Value) < Count)
			{
				// StringRef keeps a pointer and copies nothing, which holds here because the name
				// arrays are constants that outlive the document.
				Out.SetString(rapidjson::StringRef(Names[uint32(Value)]));
			}
		}
		static bool Read(FSaveReadContext&, const FSaveJsonValue& In, TEnum& Out)
		{
			if (!In.IsString())
			{
				return false;
			}
			const std::string_view Text(In.GetString(), In.GetStringLength());
			for (size_t Index = 0; Index < Count; ++Index)
			{
				const std::string_view Name(Names[Index]);
				// The sizes must be compared first, since std::equal walks Name for as many
				// characters as Text has. "METRIC" matches "Metric" and gives index 1.
				if (Text.size() == Name.size() &&
				    std::equal(Text.begin(), Text.end(), Name.begin(),
				               [](char A, char B) { return AsciiLower(A) == AsciiLower(B); }))
				{
					Out = TEnum(Index);
					return true;
				}
			}
			return false;
		}
	};
	// A name's position is its enum value for both Write and Read, so these lists must stay in the
	// order of their enums.
	constexpr const char* DistanceUnitNames[] = {"Locale", "Metric", "Imperial"};
	constexpr const char* ProgressDisplayNames[] = {"Steps", "Distance"};
	using FDistanceUnitsName = TSaveCaseFreeName<EDistanceUnits, DistanceUnitNames, std::size(DistanceUnitNames)>;
	using FProgressDisplayName =
	    TSaveCaseFreeName<EStepTrackerProgressDisplay, ProgressDisplayNames, std::size(ProgressDisplayNames)>;

	/** A date as seconds since 2020; nothing for the epoch and earlier, which is what a missing member reads as. */
	struct FSaveDate2020
	{
		using FType = FDateTime;
		static void Write(FSaveWriteContext&, const FDateTime& Date, FSaveJsonValue& Out)
		{
			// Anything that converts to 0 seconds leaves Out alone, and
			// ReadStepTrackerSaveDataJson gives a missing date that same epoch.
			if (const uint32 Seconds = DateTimeToSeconds2020(Date); Seconds != 0)
			{
				Out.SetUint(Seconds);
			}
		}
		static bool Read(FSaveReadContext&, const FSaveJsonValue& In, FDateTime& Out)
		{
			// The comma expression assigns the date and then yields true; a value that is not an
			// unsigned 32-bit number leaves Out as it was.
			return IsSaveU32(In) ? (Out = Seconds2020ToDateTime(In.GetUint()), true) : false;
		}
	};

	/** Metres as a float number; nothing for 0. */
	struct FSaveMeters
	{
		using FType = FMeters;
		static void Write(FSaveWriteContext& Context, const FMeters& Distance, FSaveJsonValue& Out)
		{
			if (Distance.Units != 0.0f)
			{
				Out = SaveFloatValue(Context, Distance.Units);
			}
		}
		static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, FMeters& Out)
		{
			return FSaveFloat::Read(Context, In, Out.Units);
		}
	};

	constexpr ESaveWhen Written = ESaveWhen::Always; // the encoding leaves out what a missing member reads as

	// Rows marked Written leave the choice to their encoders, which write nothing for a default.
	// TotalSteps and IsWheelchairUser use general encoders, so SaveField's own default decides
	// when they are written.
	constexpr TSaveField<FStepTrackerSaveData> StepTrackerFields[] = {
	    SaveField<&FStepTrackerSaveData::DistanceUnits, FDistanceUnitsName>(ESaveKey::DistanceUnits, Written),
	    SaveField<&FStepTrackerSaveData::StartDate, FSaveDate2020>(ESaveKey::StartDate, Written),
	    SaveField<&FStepTrackerSaveData::LastSyncDate, FSaveDate2020>(ESaveKey::LastSyncDate, Written),
	    SaveField<&FStepTrackerSaveData::RecentLocationDate, FSaveDate2020>(ESaveKey::RecentLocationDate, Written),
	    SaveField<&FStepTrackerSaveData::TotalSteps, FSaveI32>(ESaveKey::TotalSteps),
	    SaveField<&FStepTrackerSaveData::TotalDistance, FSaveMeters>(ESaveKey::TotalDistance, Written),
	    SaveField<&FStepTrackerSaveData::RewardedDistance, FSaveMeters>(ESaveKey::RewardedDistance, Written),
	    SaveField<&FStepTrackerSaveData::MaxDistanceTravelled, FSaveMeters>(ESaveKey::MaxDistanceTravelled, Written),
	    SaveField<&FStepTrackerSaveData::IsWheelchairUser, FSaveBool>(ESaveKey::IsWheelchairUser),
	    SaveField<&FStepTrackerSaveData::ProgressDisplay, FProgressDisplayName>(ESaveKey::ProgressDisplay, Written),
	};
} // namespace

FSaveJsonValue WriteStepTrackerDataJson(FSaveWriteContext& Context, const FStepTrackerSaveData& Data)
{
	FSaveJsonValue Object(rapidjson::kObjectType);
	WriteSaveFields(Context, Data, SaveFields(StepTrackerFields), Object);
	// A record with nothing to write comes back as null instead of an empty object. The explicit
	// move is needed because a rapidjson value cannot be copied by construction.
	return Object.MemberCount() != 0 ? std::move(Object) : FSaveJsonValue();
}

bool ReadStepTrackerSaveDataJson(FSaveReadContext& Context, const FSaveJsonValue& Value, FStepTrackerSaveData& Out)
{
	// Every date the read does not reach, or resets, counts 0 seconds: the epoch, not the record's zero date.
	const FDateTime Epoch = Seconds2020ToDateTime(0);
	Out = FStepTrackerSaveData();
	Out.RecentLocationDate = Epoch;
	// The result is held back instead of returned at once, because the dates must be raised to the
	// epoch after a failed read too.
	const bool bRead = Value.IsObject() && ReadSaveFields(Context, Value, Out, SaveFields(StepTrackerFields));
	for (FDateTime* Date : {&Out.StartDate, &Out.LastSyncDate, &Out.RecentLocationDate})
	{
		*Date = std::max(*Date, Epoch);
	}
	return bRead;
}

void FSaveRecentOnlineGravestones::Write(FSaveWriteContext& Context, const FType& Queue, FSaveJsonValue& Out)
{
	// An empty queue leaves Out as it was handed in, so no empty array is made.
	if (Queue.empty())
	{
		return;
	}
	Out.SetArray();
	for (const int64 Id : Queue)
	{
		Out.PushBack(FSaveJsonValue(Id), Context.Allocator);
	}
}

bool FSaveRecentOnlineGravestones::Read(FSaveReadContext& Context, const FSaveJsonValue& In, FType& Out)
{
	return ReadRecentOnlineGravestonesJson(Context, In, Out);
}

// Keeps what it can: [5, "x", 7] fills the queue with 5 and 7, reports element 1 and returns
// false. Order is preserved, since elements are added at the back.
bool ReadRecentOnlineGravestonesJson(FSaveReadContext& Context, const FSaveJsonValue& Value, std::deque<int64>& Out)
{
	Out.clear();
	if (!Value.IsArray())
	{
		return false;
	}
	bool bAll = true;
	for (rapidjson::SizeType Index = 0; Index < Value.Size(); ++Index)
	{
		if (IsSaveInt64(Value[Index]))
		{
			Out.push_back(Value[Index].GetInt64());
			continue;
		}
		bAll = false;
		// Puts the index on the path for the report that follows, and takes it off again when the
		// loop turn ends.
		FSaveElementScope Scope(Context.Path, Index);
		Context.Report(ESaveReaction::Skipped, {}, "not a 64-bit integer");
	}
	return bAll;
}

// Reads the configuration together with its sibling keys, which are looked up in Section. The
// membership is all or nothing: its four values are stored at the end, once each of them has
// proved usable.
bool ReadCommunityGoalJson(FSaveReadContext& Context, const FSaveJsonValue& Section,
                           const FSaveJsonValue& Configuration, FSimRunSaveData& Run)
{
	// Comes first, so every early return below leaves the progress reset and not a mix of old and
	// new membership.
	ResetChallengeProgress(Context.Db, Run, true);
	if (!TSaveRowName<&GameDB::CommunityChallengePeriodSettings>::Read(Context, Configuration,
	                                                                   Run.CommunityGoalConfiguration))
	{
		return false;
	}
	const FSaveJsonValue* Team = FindSaveMember(Section, ESaveKey::CommunityGoalTeam);
	const FSaveJsonValue* JoinDate = FindSaveMember(Section, ESaveKey::CommunityGoalJoinDate);
	// Either one missing means no membership. The configuration stays and the read succeeds, and
	// contribution counts that may be present are not looked at.
	if (Team == nullptr || JoinDate == nullptr)
	{
		return true; // no membership saved
	}
	// The path ends at the configuration key while this function runs. That key is swapped for the
	// sibling's parent path during the report and then pushed again, so the caller's scope finds
	// the path as it left it.
	const auto Blame = [&Context](ESaveKey Key)
	{
		// Told at the member's own path, beside the configuration the read stands on.
		Context.Path.Pop();
		Context.Report(ESaveReaction::Defaulted, SaveKeyView(Key), "unusable; the membership is cleared");
		Context.Path.Push(SaveKeyView(ESaveKey::CommunityGoalConfiguration));
		return false;
	};
	uint32 TeamValue = 0;
	if (!TSaveEnumName<uint32, &EWeeklyCommunityGoalTeamsToString, &EWeeklyCommunityGoalTeamsFromString>::Read(
	        Context, *Team, TeamValue))
	{
		return Blame(ESaveKey::CommunityGoalTeam);
	}
	if (!IsSaveU32(*JoinDate))
	{
		return Blame(ESaveKey::CommunityGoalJoinDate);
	}
	// Collected in locals, so that a bad second count does not leave the first one stored.
	uint32 Counts[2] = {};
	const ESaveKey CountKeys[2] = {ESaveKey::CommunityGoalContributions, ESaveKey::CommunityGoalGlobalContributions};
	for (size_t Index = 0; Index < 2; ++Index)
	{
		const FSaveJsonValue* Count = FindSaveMember(Section, CountKeys[Index]);
		// A count that is missing or null stands for 0; any other value must be an unsigned 32-bit
		// number, or the whole membership is dropped.
		if (Count != nullptr && !Count->IsNull())
		{
			if (!IsSaveU32(*Count))
			{
				return Blame(CountKeys[Index]);
			}
			Counts[Index] = Count->GetUint();
		}
	}
	Run.CommunityGoalTeam = TeamValue;
	Run.CommunityGoalJoinDate = JoinDate->GetUint();
	Run.CommunityGoalContributions = Counts[0];
	// The unsigned reading is turned back into a signed one, so 4294967295 becomes -1. The Profile
	// table writes this key with FSaveU32AsI32, the matching encoding.
	Run.CommunityGoalGlobalContributions = int32(Counts[1]);
	return true;
}
