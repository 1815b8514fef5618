// The records of the profile and run sections, each as one field table.

#include "SaveData/SaveRecords.h"

#include "GameDB/GameDBEnums.h"
#include "SaveData/SaveDataFields.h"
#include "Simulation/SimContract.h"

#include <algorithm>

namespace
{
	using FConditionRow = TSaveRowHandle<FContractBountyCondition_ID, &GameDB::ContractBountyConditions>;
	using FConditionList = TSaveArray<FConditionRow>;

	// Gives FConditionList the FType, Write and Read shape that FBountyMapEncoding takes for its
	// values. A list inside a map therefore has the same JSON form as one written alone by
	// WriteBountyConditionListJson.
	struct FConditionListEncoding
	{
		using FType = FContractBountyConditionsSet_ConditionsArray;
		static void Write(FSaveWriteContext& Context, const FType& List, FSaveJsonValue& Out)
		{
			FConditionList::Write(Context, List, Out);
		}
		static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, FType& Out)
		{
			return FConditionList::Read(Context, In, Out);
		}
	};

	// An entry with an empty list is left out; a map whose lists are all empty is still written, as {}.
	using FBountyMapEncoding =
		TSaveMap<FBountyConditionMap,
	             TSaveRowKey<FContractBountyConditionSet_ID, &GameDB::ContractBountyConditionSets>,
	             FConditionListEncoding, true>;

	// One table drives both writing and reading, so a field added here takes part in both
	// directions. Scenario statistics put these members and those of ScenarioCounterFields into
	// the same object, so a key must not occur in both tables.
	constexpr TSaveField<FPlayerScoreInfo> ScoreFields[] = {
		SaveField<&FPlayerScoreInfo::Travel, FSaveI32>(ESaveKey::HighScoreTravel),
		SaveField<&FPlayerScoreInfo::Time, FSaveI32>(ESaveKey::HighScoreTime),
		SaveField<&FPlayerScoreInfo::Character, FSaveI32>(ESaveKey::HighScoreCharacter),
		SaveField<&FPlayerScoreInfo::Money, FSaveI32>(ESaveKey::HighScoreMoney),
		SaveField<&FPlayerScoreInfo::FinalLocation, FSaveI32>(ESaveKey::HighScoreFinalLocation),
		SaveField<&FPlayerScoreInfo::Special, FSaveI32>(ESaveKey::HighScoreSpecial),
		SaveField<&FPlayerScoreInfo::AnimalsFound, FSaveI32>(ESaveKey::HighScoresAnimalsFound),
		SaveField<&FPlayerScoreInfo::WagonCondition, FSaveI32>(ESaveKey::HighScoresWagonCondition),
		SaveField<&FPlayerScoreInfo::Scenario, FSaveI32>(ESaveKey::HighScoreScenario),
		SaveField<&FPlayerScoreInfo::Total, FSaveI32>(ESaveKey::HighScoreTotal),
		SaveField<&FPlayerScoreInfo::Context, FSaveInt64>(ESaveKey::Context),
	};

	// The counters share the score's object: a scenario's statistics are one flat object.
	constexpr TSaveField<FScenarioStats> ScenarioCounterFields[] = {
		SaveField<&FScenarioStats::SuccessfulEmigrantCount, FSaveI32>(ESaveKey::SuccessfulEmigrantCount),
		SaveField<&FScenarioStats::AttemptCount, FSaveI32>(ESaveKey::AttemptCount),
		SaveField<&FScenarioStats::SuccessfulAttemptCount, FSaveI32>(ESaveKey::SuccessfulAttemptCount),
	};

	// The two flags are written even when false, so an entry for a contract with nothing else to
	// record still carries both of them. The two maps share one encoding and differ only in their
	// key.
	constexpr TSaveField<FUnlockableContractStats> UnlockableContractFields[] = {
		SaveField<&FUnlockableContractStats::RewardReceived, FSaveBool>(ESaveKey::RewardReceived, ESaveWhen::Always),
		SaveField<&FUnlockableContractStats::IsPurchaseSeen, FSaveBool>(ESaveKey::PurchaseSeen, ESaveWhen::Always),
		SaveField<&FUnlockableContractStats::ReachedBountyConditions, FBountyMapEncoding>(
			ESaveKey::ReachedBountyConditions),
		SaveField<&FUnlockableContractStats::FailedBountyConditions, FBountyMapEncoding>(
			ESaveKey::FailedBountyConditions),
	};

	// Both fields are written whatever their value. On reading, a contract whose fields fail to
	// read is dropped as a whole by ReadRecordList, so no half-filled record reaches the set.
	constexpr TSaveField<FCompletedContract> CompletedContractFields[] = {
		SaveField<&FCompletedContract::EndDate, FSaveU32>(ESaveKey::EndDate, ESaveWhen::Always, ESaveOnBad::Stop, true),
		SaveField<&FCompletedContract::ContractSaveID, FSaveText>(ESaveKey::ContractSaveID, ESaveWhen::Always,
		                                                          ESaveOnBad::Stop, true),
	};

	using FModifierType = TSaveEnumName<uint32, &EContractModifierTypeToString, &EContractModifierTypeFromString>;
	using FConditionType =
		TSaveEnumName<uint32, &EContractBountyConditionTypeToString, &EContractBountyConditionTypeFromString>;
	using FIntList = TSaveArray<FSaveI32>;
	using FStringList = TSaveArray<FSaveByteText>;

	// Type goes through the string converters, so the JSON depends on the texts they return and
	// not on the enum's numbers. Changing one of those texts changes what existing saves have to
	// match.
	constexpr TSaveField<FActiveContractModifier> ModifierFields[] = {
		SaveField<&FActiveContractModifier::Type, FModifierType>(ESaveKey::Type, ESaveWhen::Always, ESaveOnBad::Stop,
		                                                         true),
		SaveField<&FActiveContractModifier::NumericParams, FIntList>(ESaveKey::NumericParams),
		SaveField<&FActiveContractModifier::StringParams, FStringList>(ESaveKey::StringParams),
	};

	// Each of the three ids is bound to its own GameDB table. The table argument and the member
	// must stay paired, since a condition id looked up among the condition sets would name a
	// different row.
	constexpr TSaveField<FActiveBountyCondition> BountyConditionFields[] = {
		SaveField<&FActiveBountyCondition::BountyConditionID, TSaveRowName<&GameDB::ContractBountyConditions>>(
			ESaveKey::BountyConditionID, ESaveWhen::Always),
		SaveField<&FActiveBountyCondition::BountyConditionSetID, TSaveRowName<&GameDB::ContractBountyConditionSets>>(
			ESaveKey::BountyConditionSetID, ESaveWhen::Always),
		SaveField<&FActiveBountyCondition::ContractID, TSaveRowName<&GameDB::UnlockableContracts>>(
			ESaveKey::ContractID, ESaveWhen::Always),
		SaveField<&FActiveBountyCondition::ConditionType, FConditionType>(ESaveKey::ConditionType, ESaveWhen::Always,
		                                                                 ESaveOnBad::Stop, true),
		SaveField<&FActiveBountyCondition::ConditionNumericParams, FIntList>(ESaveKey::ConditionNumericParams),
		SaveField<&FActiveBountyCondition::ConditionStringParams, FStringList>(ESaveKey::ConditionStringParams),
	};

	// Lets a modifier list stand as one field of ContractConfigFields. Writing a config thus
	// nests: WriteSaveFields calls this Write, which calls WriteContractModifierJson, which runs
	// WriteSaveFields again with ModifierFields.
	struct FModifierListEncoding
	{
		using FType = std::vector<FActiveContractModifier>;
		static void Write(FSaveWriteContext& Context, const FType& List, FSaveJsonValue& Out);
		static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, FType& Out)
		{
			return ReadContractModifierListJson(Context, In, Out);
		}
	};
	// The same bridge for bounty conditions: the config's table reaches BountyConditionFields
	// through it, one element at a time.
	struct FBountyConditionListEncoding
	{
		using FType = std::vector<FActiveBountyCondition>;
		static void Write(FSaveWriteContext& Context, const FType& List, FSaveJsonValue& Out);
		static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, FType& Out)
		{
			return ReadActiveBountyConditionListJson(Context, In, Out);
		}
	};

	// End alone decides. A config with Start 100 and End 0 counts as inactive, and its Start is
	// then not written either.
	bool IsContractActive(const FActiveContractConfig& Config)
	{
		return Config.End != 0;
	}

	// The first four fields are written together or not at all, depending on IsContractActive;
	// within an active contract a Start of 0 is still written. Modifiers, the unlockable contract
	// and the bounty conditions do not depend on End, so a config with End 0 and two modifiers
	// still saves the modifiers.
	constexpr TSaveField<FActiveContractConfig> ContractConfigFields[] = {
		WrittenIf(SaveField<&FActiveContractConfig::Start, FSaveU32>(ESaveKey::Start, ESaveWhen::Always),
		          &IsContractActive),
		WrittenIf(SaveField<&FActiveContractConfig::End, FSaveU32>(ESaveKey::End, ESaveWhen::Always),
		          &IsContractActive),
		WrittenIf(SaveField<&FActiveContractConfig::EndLocation, TSaveRowName<&GameDB::Locations>>(
					  ESaveKey::EndLocation, ESaveWhen::Always),
		          &IsContractActive),
		WrittenIf(SaveField<&FActiveContractConfig::ID, TSaveRowName<&GameDB::Contracts>>(ESaveKey::ID,
		                                                                                  ESaveWhen::Always),
		          &IsContractActive),
		SaveField<&FActiveContractConfig::Modifiers, FModifierListEncoding>(ESaveKey::Modifiers),
		SaveField<&FActiveContractConfig::UnlockableContractID, TSaveRowName<&GameDB::UnlockableContracts>>(
			ESaveKey::UnlockableContractID, ESaveWhen::Always),
		SaveField<&FActiveContractConfig::BountyConditions, FBountyConditionListEncoding>(ESaveKey::BountyConditions),
	};

	/** Reads each element of an array with Read into a fresh record; false when the value is no array or one failed. */
	template <typename T, typename TRead>
	bool ReadRecordList(FSaveReadContext& Context, const FSaveJsonValue& Value, std::vector<T>& Out, TRead Read)
	{
		// Cleared before the type check, so a value that is no array leaves an empty list and not
		// the caller's old content.
		Out.clear();
		if (!Value.IsArray())
		{
			return false;
		}
		// A failed element does not end the loop. For good, bad, good the result is false, yet Out
		// holds the two good records; callers must not take false to mean that nothing was read.
		bool bAll = true;
		for (rapidjson::SizeType Index = 0; Index < Value.Size(); ++Index)
		{
			// Lives for one iteration, so both Read and the report below run with this element's
			// index on the path. The index is the position in the JSON array, which differs from
			// the position in Out once an element has been skipped.
			FSaveElementScope Scope(Context.Path, Index);
			// Value-initialised for each element. The reader that ReadCompletedContractsJson
			// passes in does not reset its record itself, so it relies on this to keep values of
			// one element out of the next.
			T Record{};
			if (Read(Context, Value[Index], Record))
			{
				Out.push_back(std::move(Record));
			}
			else
			{
				bAll = false;
				Context.Report(ESaveReaction::Skipped, {}, "element does not read");
			}
		}
		return bAll;
	}

	// Holds what the two score encodings share. They read alike and differ only in what they write
	// for a score without members.
	struct FScoreEncoding
	{
		using FType = FPlayerScoreInfo;
		static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, FType& Out)
		{
			return ReadPlayerScoreInfoJson(Context, In, Out);
		}
	};
	// All-zero scores: {} as a leaderboard entry, left out as a contract entry.
	struct FLeaderboardScoreEncoding : FScoreEncoding
	{
		static void Write(FSaveWriteContext& Context, const FType& Score, FSaveJsonValue& Out)
		{
			Out = WritePlayerScoreInfoJson(Context, Score);
		}
	};
	// Null is the mark for an entry to leave out, so this encoding turns an empty object into
	// null. A score with only Total at 5 has one member and is kept.
	struct FContractScoreEncoding : FScoreEncoding
	{
		static void Write(FSaveWriteContext& Context, const FType& Score, FSaveJsonValue& Out)
		{
			Out = WritePlayerScoreInfoJson(Context, Score);
			if (Out.MemberCount() == 0)
			{
				Out.SetNull();
			}
		}
	};
	// Needs no empty check of its own, because WriteScenarioStatsJson already returns null when
	// there is nothing to store.
	struct FScenarioStatsEncoding
	{
		using FType = FScenarioStats;
		static void Write(FSaveWriteContext& Context, const FType& Stats, FSaveJsonValue& Out)
		{
			Out = WriteScenarioStatsJson(Context, Stats);
		}
		static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, FType& Out)
		{
			return ReadScenarioStatsJson(Context, In, Out);
		}
	};
	// Plain bridge to the record functions, so a map entry and a single record written by itself
	// look the same.
	struct FUnlockableContractEncoding
	{
		using FType = FUnlockableContractStats;
		static void Write(FSaveWriteContext& Context, const FType& Stats, FSaveJsonValue& Out)
		{
			Out = WriteUnlockableContractStatsJson(Context, Stats);
		}
		static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, FType& Out)
		{
			return ReadUnlockableContractStatsJson(Context, In, Out);
		}
	};

	using FScenarioStatsMap = TSaveMap<TMap<FName, FScenarioStats>, FSaveNameKey, FScenarioStatsEncoding>;
	using FContractStatsMap = TSaveMap<TMap<FName, FPlayerScoreInfo>, FSaveNameKey, FContractScoreEncoding>;
	using FLeaderboardMap = TSaveMap<TMap<uint32, FPlayerScoreInfo>,
	                                 TSaveEnumKey<&ELeaderboardsToString, &ELeaderboardsFromString>,
	                                 FLeaderboardScoreEncoding>;
	using FUnlockableContractMap =
		TSaveMap<TMap<FName, FUnlockableContractStats>, FSaveNameKey, FUnlockableContractEncoding>;
	using FUnlockableContractList = TSaveArray<TSaveRowHandle<FUnlockableContract_ID, &GameDB::UnlockableContracts>>;

	// Defined down here, apart from its struct, which only has to be declared before
	// ContractConfigFields names it.
	void FModifierListEncoding::Write(FSaveWriteContext& Context, const FType& List, FSaveJsonValue& Out)
	{
		// Out is left as the caller passed it, so an empty list adds no array. Out has to come in
		// as null for that to read as nothing to write.
		if (List.empty())
		{
			return;
		}
		Out.SetArray();
		for (size_t Index = 0; Index < List.size(); ++Index)
		{
			// Puts the element's index on the path while its record is written, and takes the same
			// shape as the scope in ReadRecordList.
			FSaveElementScope Scope(Context.Path, int64(Index));
			// RapidJSON moves the element into the array instead of copying it. The array's memory
			// comes from Context.Allocator, which must therefore outlive the returned document
			// parts.
			Out.PushBack(WriteContractModifierJson(Context, List[Index]), Context.Allocator);
		}
	}

	void FBountyConditionListEncoding::Write(FSaveWriteContext& Context, const FType& List, FSaveJsonValue& Out)
	{
		// Same rule as for modifiers: an empty list leaves Out untouched.
		if (List.empty())
		{
			return;
		}
		Out.SetArray();
		for (size_t Index = 0; Index < List.size(); ++Index)
		{
			FSaveElementScope Scope(Context.Path, int64(Index));
			Out.PushBack(WriteBountyConditionJson(Context, List[Index]), Context.Allocator);
		}
	}

	// Turns an encoding's out-parameter form into a returned value. Out starts as JSON null, so an
	// encoding that writes nothing yields null, which callers can tell apart from an empty object
	// or array.
	template <typename TEncoding>
	FSaveJsonValue WriteWith(FSaveWriteContext& Context, const typename TEncoding::FType& Value)
	{
		FSaveJsonValue Out;
		TEncoding::Write(Context, Value, Out);
		return Out;
	}
}

// Uses the same encoding as the keys of the FName maps, so a name stored as a value is spelled
// like the key it refers to.
FSaveJsonValue NameToJsonString(FSaveWriteContext& Context, const FName& Name)
{
	return FSaveNameKey::Write(Context, Name);
}

// Starts from an empty object, so a score with nothing to write comes back as {} and not null. The
// callers choose what that means: the leaderboard keeps it, the contract encoding turns it into
// null, and scenario statistics add their counters to it.
FSaveJsonValue WritePlayerScoreInfoJson(FSaveWriteContext& Context, const FPlayerScoreInfo& Score)
{
	FSaveJsonValue Object(rapidjson::kObjectType);
	WriteSaveFields(Context, Score, SaveFields(ScoreFields), Object);
	return Object;
}

bool ReadPlayerScoreInfoJson(FSaveReadContext& Context, const FSaveJsonValue& Value, FPlayerScoreInfo& Out)
{
	// Reset first, so that after a failure Out holds defaults plus whatever was read, with nothing
	// left from an earlier use.
	Out = FPlayerScoreInfo();
	return Value.IsObject() && ReadSaveFields(Context, Value, Out, SaveFields(ScoreFields));
}

FSaveJsonValue WriteScenarioStatsJson(FSaveWriteContext& Context, const FScenarioStats& Stats)
{
	// The score's members go in first and the counters are appended to the same object.
	// ReadScenarioStatsJson goes through the two tables in this same order, so both places must
	// change together.
	FSaveJsonValue Object = WritePlayerScoreInfoJson(Context, Stats.HighScores);
	WriteSaveFields(Context, Stats, SaveFields(ScenarioCounterFields), Object);
	// Tested only after both tables have been written: a scenario with a zero score but an
	// AttemptCount of 3 has one member and is kept, while one with everything at zero becomes
	// null.
	if (Object.MemberCount() == 0)
	{
		return FSaveJsonValue();
	}
	return Object;
}

bool ReadScenarioStatsJson(FSaveReadContext& Context, const FSaveJsonValue& Value, FScenarioStats& Out)
{
	Out = FScenarioStats();
	if (!Value.IsObject())
	{
		return false;
	}
	// One object: the counters follow the score's members.
	FSaveMemberCursor Members(Value);
	// Both calls work on the one cursor, so their order matters and must match the writer's. If
	// the score fails, the second call is not made and the counters keep their defaults.
	return ReadSaveFields(Context, Members, Out.HighScores, SaveFields(ScoreFields)) &&
	       ReadSaveFields(Context, Members, Out, SaveFields(ScenarioCounterFields));
}

FSaveJsonValue WriteScenarioStatsMapJson(FSaveWriteContext& Context, const TMap<FName, FScenarioStats>& Map)
{
	return WriteWith<FScenarioStatsMap>(Context, Map);
}

bool ReadScenarioStatsMapJson(FSaveReadContext& Context, const FSaveJsonValue& Value, TMap<FName, FScenarioStats>& Out)
{
	return FScenarioStatsMap::Read(Context, Value, Out);
}

// The uint32 key is written through ELeaderboardsToString, so the object's member names are texts
// and not numbers.
FSaveJsonValue WriteLeaderboardScoresJson(FSaveWriteContext& Context, const TMap<uint32, FPlayerScoreInfo>& Map)
{
	return WriteWith<FLeaderboardMap>(Context, Map);
}

bool ReadAdditionalLeaderboardScoresJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                         TMap<uint32, FPlayerScoreInfo>& Out)
{
	return FLeaderboardMap::Read(Context, Value, Out);
}

// A contract whose score is all zero has no entry in the result, so reading it back gives a map
// without that contract, not one with a zero score.
FSaveJsonValue WriteContractStatsJson(FSaveWriteContext& Context, const TMap<FName, FPlayerScoreInfo>& Map)
{
	return WriteWith<FContractStatsMap>(Context, Map);
}

bool ReadContractStatsJson(FSaveReadContext& Context, const FSaveJsonValue& Value, TMap<FName, FPlayerScoreInfo>& Out)
{
	return FContractStatsMap::Read(Context, Value, Out);
}

FSaveJsonValue WriteBountyConditionListJson(FSaveWriteContext& Context,
                                            const FContractBountyConditionsSet_ConditionsArray& List)
{
	return WriteWith<FConditionList>(Context, List);
}

bool ReadBountyConditionListJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                 FContractBountyConditionsSet_ConditionsArray& Out)
{
	return FConditionList::Read(Context, Value, Out);
}

FSaveJsonValue WriteBountyConditionMapJson(FSaveWriteContext& Context, const FBountyConditionMap& Map)
{
	return WriteWith<FBountyMapEncoding>(Context, Map);
}

bool ReadBountyConditionMapJson(FSaveReadContext& Context, const FSaveJsonValue& Value, FBountyConditionMap& Out)
{
	return FBountyMapEncoding::Read(Context, Value, Out);
}

// The result separates two ways of ending up with Default: true when there was no value, false
// when there was one that did not read. Default must be a different object from Out, since Out is
// overwritten before Default is copied on the failure path.
bool ReadBountyConditionMapOrDefault(FSaveReadContext& Context, const FSaveJsonValue* Value, FBountyConditionMap& Out,
                                     const FBountyConditionMap& Default)
{
	// The pointer is tested first, as a missing member has no value to ask. A member that is
	// present but null is treated the same as a missing one.
	if (Value == nullptr || Value->IsNull())
	{
		Out = Default;
		return true;
	}
	if (!ReadBountyConditionMapJson(Context, *Value, Out))
	{
		// Replaces whatever the failed read left in Out, so the caller gets the full default or a
		// map that read completely, with no mixture of the two.
		Out = Default;
		return false;
	}
	return true;
}

// Returns the object without an empty check, because the two flags in its table are written for
// every contract.
FSaveJsonValue WriteUnlockableContractStatsJson(FSaveWriteContext& Context, const FUnlockableContractStats& Stats)
{
	FSaveJsonValue Object(rapidjson::kObjectType);
	WriteSaveFields(Context, Stats, SaveFields(UnlockableContractFields), Object);
	return Object;
}

bool ReadUnlockableContractStatsJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                     FUnlockableContractStats& Out)
{
	Out = FUnlockableContractStats();
	return Value.IsObject() && ReadSaveFields(Context, Value, Out, SaveFields(UnlockableContractFields));
}

FSaveJsonValue WriteUnlockableContractStatsMapJson(FSaveWriteContext& Context,
                                                   const TMap<FName, FUnlockableContractStats>& Map)
{
	return WriteWith<FUnlockableContractMap>(Context, Map);
}

bool ReadUnlockableContractStatsMapJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                        TMap<FName, FUnlockableContractStats>& Out)
{
	return FUnlockableContractMap::Read(Context, Value, Out);
}

FSaveJsonValue WriteUnlockableContractsJson(FSaveWriteContext& Context, const TArray<FUnlockableContract_ID>& List)
{
	return WriteWith<FUnlockableContractList>(Context, List);
}

bool ReadUnlockableContractsJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                 TArray<FUnlockableContract_ID>& Out)
{
	return FUnlockableContractList::Read(Context, Value, Out);
}

FSaveJsonValue WriteCompletedContractJson(FSaveWriteContext& Context, const FCompletedContract& Contract)
{
	FSaveJsonValue Object(rapidjson::kObjectType);
	WriteSaveFields(Context, Contract, SaveFields(CompletedContractFields), Object);
	return Object;
}

FSaveJsonValue WriteCompletedContractsJson(FSaveWriteContext& Context,
                                           const std::set<FCompletedContract, FCompletedContractLess>& Set)
{
	// An empty set gives null rather than an empty array.
	if (Set.empty())
	{
		return FSaveJsonValue();
	}
	FSaveJsonValue Array(rapidjson::kArrayType);
	Array.Reserve(rapidjson::SizeType(Set.size()), Context.Allocator);
	for (const FCompletedContract& Contract : Set)
	{
		Array.PushBack(WriteCompletedContractJson(Context, Contract), Context.Allocator);
	}
	// The set is ordered by FCompletedContractLess, but the array is ordered by comparing the
	// finished JSON values. Stable sorting keeps the set's order for values that compare equal, so
	// the same set gives the same array each time.
	std::stable_sort(Array.Begin(), Array.End(), [](const FSaveJsonValue& A, const FSaveJsonValue& B)
	                 { return CompareJsonValues(A, B) < 0; });
	return Array;
}

// Goes through a vector because ReadRecordList fills one. Records that are equal under
// FCompletedContractLess collapse into the first of them, and this does not count as a failure:
// three elements with one such pair give two contracts and true.
bool ReadCompletedContractsJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                std::set<FCompletedContract, FCompletedContractLess>& Out)
{
	Out.clear();
	std::vector<FCompletedContract> List;
	const bool bAll = ReadRecordList(Context, Value, List,
	                                 [](FSaveReadContext& C, const FSaveJsonValue& V, FCompletedContract& R)
	                                 { return V.IsObject() && ReadSaveFields(C, V, R, SaveFields(CompletedContractFields)); });
	// Runs even when bAll is false, so one bad element does not cost the player the contracts that
	// did read.
	Out.insert(List.begin(), List.end());
	return bAll;
}

// Name and value are handed back separately, and adding them to an object is left to the caller.
// The value is an object in every case, with IsNew written for false as well as true.
void WriteAchievementFlagJson(FSaveWriteContext& Context, uint32 Achievement, bool bIsNew, FSaveJsonValue& OutName,
                              FSaveJsonValue& OutValue)
{
	OutName = TSaveRowKey<FGuidebookAchievement_ID, &GameDB::GuidebookAchievements>::Write(
		Context, FGuidebookAchievement_ID(int32(Achievement)));
	OutValue.SetObject();
	OutValue.AddMember(SaveKeyValue(ESaveKey::IsNew), FSaveJsonValue(bIsNew), Context.Allocator);
}

// The value is a pair by position, total first and largest second: a total of 3 and a largest of
// 12 give [3,12]. The name is set even when the value is null, so the caller has to look at the
// value to see whether there is anything to store.
void WriteFishStatsJson(FSaveWriteContext& Context, uint32 Fish, const FFishStats& Stats, FSaveJsonValue& OutName,
                        FSaveJsonValue& OutValue)
{
	OutName = TSaveRowKey<FFishingFish_ID, &GameDB::FishingFishs>::Write(Context, FFishingFish_ID(int32(Fish)));
	OutValue.SetNull();
	// One non-zero number is enough to write both, since without keys a lone number could not be
	// told apart: 3 and 0 give [3,0].
	if (Stats.TotalCollected != 0 || Stats.LargestFish != 0)
	{
		OutValue.SetArray();
		OutValue.PushBack(FSaveJsonValue(uint32(Stats.TotalCollected)), Context.Allocator);
		OutValue.PushBack(FSaveJsonValue(uint32(Stats.LargestFish)), Context.Allocator);
	}
}

// Outermost step of writing a contract; the nested lists are reached through the encodings in its
// table. The result is an object even for an inactive contract, as UnlockableContractID is written
// regardless.
FSaveJsonValue WriteContractConfigJson(FSaveWriteContext& Context, const FActiveContractConfig& Config)
{
	FSaveJsonValue Object(rapidjson::kObjectType);
	WriteSaveFields(Context, Config, SaveFields(ContractConfigFields), Object);
	return Object;
}

FSaveJsonValue WriteContractModifierJson(FSaveWriteContext& Context, const FActiveContractModifier& Modifier)
{
	FSaveJsonValue Object(rapidjson::kObjectType);
	WriteSaveFields(Context, Modifier, SaveFields(ModifierFields), Object);
	return Object;
}

FSaveJsonValue WriteBountyConditionJson(FSaveWriteContext& Context, const FActiveBountyCondition& Condition)
{
	FSaveJsonValue Object(rapidjson::kObjectType);
	WriteSaveFields(Context, Condition, SaveFields(BountyConditionFields), Object);
	return Object;
}

// Out is not reset here, unlike in the other record readers. What the caller put into it stays
// wherever nothing is read, so the starting values are the caller's choice.
bool ReadActiveContractConfigJson(FSaveReadContext& Context, const FSaveJsonValue& Value, FActiveContractConfig& Out)
{
	// Must come before the object test, which would reject an array. Only Modifiers is filled on
	// this path; Start, End, ID and the rest stay as passed in.
	if (Value.IsArray())
	{
		// The older form: the modifier list alone.
		return ReadContractModifierListJson(Context, Value, Out.Modifiers);
	}
	if (!Value.IsObject())
	{
		return false;
	}
	return ReadSaveFields(Context, Value, Out, SaveFields(ContractConfigFields));
}

// Reached in two ways, directly for a config that is a bare array and through
// FModifierListEncoding for one that is an object, so both forms read modifiers by the same rules.
bool ReadContractModifierListJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                  std::vector<FActiveContractModifier>& Out)
{
	return ReadRecordList(Context, Value, Out, &ReadContractModifierJson);
}

bool ReadContractModifierJson(FSaveReadContext& Context, const FSaveJsonValue& Value, FActiveContractModifier& Out)
{
	// Resets the record itself as well, so it can also be called for a single modifier outside
	// ReadRecordList.
	Out = FActiveContractModifier();
	return Value.IsObject() && ReadSaveFields(Context, Value, Out, SaveFields(ModifierFields));
}

// Works as for modifiers: unreadable conditions are skipped and reported, the others are kept, and
// the result is false.
bool ReadActiveBountyConditionListJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                       std::vector<FActiveBountyCondition>& Out)
{
	return ReadRecordList(Context, Value, Out, &ReadActiveBountyConditionJson);
}

bool ReadActiveBountyConditionJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                                   FActiveBountyCondition& Out)
{
	Out = FActiveBountyCondition();
	return Value.IsObject() && ReadSaveFields(Context, Value, Out, SaveFields(BountyConditionFields));
}

// Shares FStringList with the string parameters of modifiers and conditions, so a change to that
// encoding affects all three.
bool ReadStringListJson(FSaveReadContext& Context, const FSaveJsonValue& Value, std::vector<std::string>& Out)
{
	return FStringList::Read(Context, Value, Out);
}
