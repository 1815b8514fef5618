// The "Profile" section as one table of its keys, in the order they are written. Each row says how the key is
// encoded and where it lands (the profile or the run state), when it is written, where it stands in the reading
// order and in which block, and what an unusable value does to the result and to what was read of it.

#include "SaveData/SaveProfileSection.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "SaveData/SaveDataFields.h"
#include "SaveData/SaveGravestones.h"
#include "SaveData/SaveProfileRecords.h"
#include "SaveData/SaveRecords.h"
#include "SaveData/SavedProfile.h"
#include "Simulation/SimChallengePeriods.h"
#include "Simulation/SimRunState.h"

#include <array>
#include <iterator>

namespace
{
	// What the table's rows work on. It bundles pointers to both records, so that one table can
	// hold fields of either. It owns nothing and lives for one write or read of the section.
	struct FProfileView
	{
		FSavedProfile* Profile;
		FSimRunSaveData* Run;
		// Needed by rows whose default is not a constant: the visual filter and the reset of the
		// community goal.
		const GameDB* Db;
		const FSaveJsonValue* Section; // while reading: the section, for the keys read together
	};

	using FScenarioStatsMapEncoding =
		TSaveByFunctions<TMap<FName, FScenarioStats>, &WriteScenarioStatsMapJson, &ReadScenarioStatsMapJson>;
	using FLeaderboardScoresEncoding = TSaveByFunctions<TMap<uint32, FPlayerScoreInfo>, &WriteLeaderboardScoresJson,
	                                                    &ReadAdditionalLeaderboardScoresJson>;
	using FContractStatsEncoding =
		TSaveByFunctions<TMap<FName, FPlayerScoreInfo>, &WriteContractStatsJson, &ReadContractStatsJson>;
	using FUnlockableStatsEncoding =
		TSaveByFunctions<TMap<FName, FUnlockableContractStats>, &WriteUnlockableContractStatsMapJson,
	                     &ReadUnlockableContractStatsMapJson>;
	using FUnlockableListEncoding =
		TSaveByFunctions<TArray<FUnlockableContract_ID>, &WriteUnlockableContractsJson, &ReadUnlockableContractsJson>;
	using FCompletedContractsEncoding = TSaveByFunctions<std::set<FCompletedContract, FCompletedContractLess>,
	                                                     &WriteCompletedContractsJson, &ReadCompletedContractsJson>;

	// Written out by hand because one key fills two places: the gravestones in the run state and
	// their epitaphs in the profile. The functions are, in order: write, read, reset, and the test
	// for the default.
	constexpr TSaveField<FProfileView> GravestoneField{
	    ESaveKey::Gravestone,
	    ESaveWhen::NotDefault,
	    ESaveOnBad::Stop,
	    false,
	    false,
	    [](FSaveWriteContext& C, const FProfileView& V, FSaveJsonValue& Out)
	    { Out = WriteGravestoneArrayJson(C, V.Run->Gravestone, V.Profile->GravestoneEpitaphs); },
	    [](FSaveReadContext& C, const FSaveJsonValue& In, FProfileView& V)
	    { return ReadGravestoneListJson(C, In, V.Run->Gravestone, V.Profile->GravestoneEpitaphs); },
	    [](FProfileView& V)
	    {
		    // Both targets are cleared together, since one without the other would leave epitaphs
		    // and gravestones that do not belong together.
		    V.Run->Gravestone.clear();
		    V.Profile->GravestoneEpitaphs.clear();
	    },
	    [](const FProfileView& V) { return V.Run->Gravestone.empty(); },
	};

	// The default comes from the loaded database, so it cannot be a constant in the table and is
	// looked up at each use.
	uint32 DefaultVisualFilter(const GameDB& Db)
	{
		return uint32(Db.GlobalGalleryItems.DefaultVisualFilter);
	}
	using FGalleryRowName = TSaveRowName<&GameDB::GalleryItems>;
	// The filter is written only when it differs from the database's default. A profile without
	// the key takes whatever default the database holds at the time of reading, so changing that
	// default changes what such profiles show.
	constexpr TSaveField<FProfileView> VisualFilterField{
	    ESaveKey::VisualFilter,
	    ESaveWhen::NotDefault,
	    ESaveOnBad::Stop,
	    false,
	    false,
	    [](FSaveWriteContext& C, const FProfileView& V, FSaveJsonValue& Out)
	    { FGalleryRowName::Write(C, V.Profile->VisualFilter, Out); },
	    [](FSaveReadContext& C, const FSaveJsonValue& In, FProfileView& V)
	    { return FGalleryRowName::Read(C, In, V.Profile->VisualFilter); },
	    [](FProfileView& V) { V.Profile->VisualFilter = DefaultVisualFilter(*V.Db); },
	    [](const FProfileView& V) { return V.Profile->VisualFilter == DefaultVisualFilter(*V.Db); },
	};

	// The membership's configuration leads the four keys after it: they are written only with a team and read with it.
	using FPeriodRowName = TSaveRowName<&GameDB::CommunityChallengePeriodSettings>;
	// Always written, even without a team, because the configuration is needed on its own. Its
	// reader also takes the sibling keys from V.Section, which must therefore be set while
	// reading. The default test answers false, as no value of this key is to be left out.
	constexpr TSaveField<FProfileView> CommunityGoalField{
	    ESaveKey::CommunityGoalConfiguration,
	    ESaveWhen::Always,
	    ESaveOnBad::Stop,
	    false,
	    false,
	    [](FSaveWriteContext& C, const FProfileView& V, FSaveJsonValue& Out)
	    { FPeriodRowName::Write(C, V.Run->CommunityGoalConfiguration, Out); },
	    [](FSaveReadContext& C, const FSaveJsonValue& In, FProfileView& V)
	    { return ReadCommunityGoalJson(C, *V.Section, In, *V.Run); },
	    [](FProfileView& V) { ResetChallengeProgress(*V.Db, *V.Run, true); },
	    [](const FProfileView&) { return false; },
	};
	// Team 0 stands for no membership. The four rows that follow the configuration are then left
	// out, and ReadCommunityGoalJson takes their absence as a sound state.
	bool HasCommunityTeam(const FProfileView& V)
	{
		return V.Run->CommunityGoalTeam != 0;
	}

	template <auto Table, ESaveSetOrder Order, bool bAddOnly = false>
	using TRowSet = TSaveNameSet<TSet<uint32>, TSaveRowName<Table>, Order, bAddOnly>;
	// Enum values are saved by name through this pair of functions, so renumbering an enum does
	// not change what an existing save means, while renaming a value does.
	template <const char* (*ToString)(int32), bool (*FromString)(const char*, int32&), ESaveSetOrder Order>
	using TEnumSet = TSaveNameSet<TSet<uint32>, TSaveEnumName<uint32, ToString, FromString>, Order>;
	using FMusicName = TSaveEnumName<uint8, &EAumbraActions_MusicToString, &EAumbraActions_MusicFromString>;
	using FTeamName = TSaveEnumName<uint32, &EWeeklyCommunityGoalTeamsToString, &EWeeklyCommunityGoalTeamsFromString>;
	using FAchievementsMap =
	    TSaveMap<TMap<uint32, bool>, TSaveRowIndexKey<&GameDB::GuidebookAchievements>, FSaveAchievementFlag>;
	using FTotalFishMap =
	    TSaveMap<TMap<uint32, std::pair<int32, int32>>, TSaveRowIndexKey<&GameDB::FishingFishs>, FSaveFishTotals, true>;
	constexpr ESaveSetOrder ByRow = ESaveSetOrder::RowIndex;
	constexpr ESaveSetOrder ByBytes = ESaveSetOrder::Bytes;

	using FNotificationSet = TRowSet<&GameDB::Notifications, ByBytes>;
	using FScenarioUnlocks = TRowSet<&GameDB::Scenarios, ByRow, true>;
	using FItemSet = TRowSet<&GameDB::Items, ByBytes>;
	using FWagonSet = TRowSet<&GameDB::Wagons, ByBytes>;
	using FEpitaphGroupSet = TEnumSet<&EEpitaphGroupsToString, &EEpitaphGroupsFromString, ByBytes>;
	using FCharacterClassSet = TRowSet<&GameDB::CharacterClasses, ByBytes>;
	using FScenarioTypeAdds = TRowSet<&GameDB::ScenarioTypes, ByRow, true>;
	using FAchievementProgressMap = TSaveCountMap<&GameDB::GuidebookAchievements>;
	using FTraitSet = TEnumSet<&ETraitsToString, &ETraitsFromString, ByBytes>;
	using FCompletedWagonAdds = TRowSet<&GameDB::Wagons, ByRow, true>;
	using FRewardedItemsMap = TSaveCountMap<&GameDB::Items, FSaveU32AsI32>;
	using FTotalAnimalsMap = TSaveCountMap<&GameDB::CollectableAnimals, FSaveU32AsI32>;
	using FLegDaysMap = TSaveCountMap<&GameDB::Legs>;
	using FProgressMarkerSet =
	    TEnumSet<&EPlayerProgressMarkersToString, &EPlayerProgressMarkersFromString, ESaveSetOrder::MapMember>;

	// The block a row belongs to must agree with its reading step: steps 1 to 21 are Leading, and
	// ReadOrderIsSound stops the build otherwise.
	enum class EProfileBlock : uint8
	{
		Leading,  // read first, in order; each unusable key is reset and the result becomes OK_Recover_Major
		Tolerant, // read after it; each key by its own grade
	};
	// What an unusable value costs the result of the whole section. Major raises it to
	// OK_Recover_Major, Minor goes through RaiseMinor, and Unchanged is noted in the diagnostics
	// without touching it.
	enum class EProfileGrade : uint8
	{
		Major,
		Minor,
		Unchanged,
	};
	// Returns string literals, so the text stays valid for as long as a diagnostics entry may
	// refer to it.
	const char* GradeName(EProfileGrade Grade)
	{
		return Grade == EProfileGrade::Major ? "Major" : Grade == EProfileGrade::Minor ? "Minor" : "result unchanged";
	}

	// One row of the table: the general field description plus what is special to this section,
	// namely when the row is read and what damage to it means.
	struct FProfileKey
	{
		TSaveField<FProfileView> Field; // key, encoding, target, when written, only when present (bKeepWhenMissing)
		uint8 ReadStep;                 // place in the reading order; 0: read by the row it follows
		EProfileBlock Block;
		EProfileGrade OnBad;
		bool bKeepOnBad; // an unusable value keeps what its reader took; otherwise the field is reset
	};

	// Fixes grade and reset for the whole leading block, so a row there cannot be given a milder
	// grade by mistake.
	constexpr FProfileKey Leading(uint8 Step, TSaveField<FProfileView> Field)
	{
		return {Field, Step, EProfileBlock::Leading, EProfileGrade::Major, false};
	}
	// The grade must be named for each row. Unless Keep is passed, an unusable value resets the
	// field; with Keep, the elements that were read before or beside the bad one remain.
	constexpr FProfileKey Tolerant(uint8 Step, TSaveField<FProfileView> Field, EProfileGrade OnBad,
	                               bool bKeepOnBad = false)
	{
		return {Field, Step, EProfileBlock::Tolerant, OnBad, bKeepOnBad};
	}
	// Step 0 is never asked for by MakeReadOrder, so these rows are written but not read on their
	// own. Their block and grade have no effect; damage in them is judged by the row of the
	// configuration.
	constexpr FProfileKey ReadWithLeader(TSaveField<FProfileView> Field)
	{
		return {Field, 0, EProfileBlock::Tolerant, EProfileGrade::Minor, false};
	}

	constexpr ESaveWhen NotZero = ESaveWhen::NotDefault;
	constexpr ESaveWhen Always = ESaveWhen::Always;
	// Marks a second reading of a key that another row already writes. ReadProfileSection and
	// ProfileSectionKeys both recognise such rows by this value.
	constexpr ESaveWhen ReadOnly = ESaveWhen::Never;
	constexpr bool Present = true; // read only when present; a null is handed to the reader
	constexpr bool Keep = true;
	constexpr EProfileGrade Major = EProfileGrade::Major;
	constexpr EProfileGrade Minor = EProfileGrade::Minor;
	constexpr EProfileGrade Unchanged = EProfileGrade::Unchanged;

// The member's name serves twice, as the field of the record and as the ESaveKey, so the two must
// be spelled alike. __VA_OPT__ adds its comma only when an extra argument such as Present is
// given.
#define PROFILE_KEY(Member, Encoding, When, ...)                                                                       \
	SaveFieldVia<&FProfileView::Profile, &FSavedProfile::Member, Encoding>(ESaveKey::Member, When, ESaveOnBad::Stop,   \
	                                                                       false __VA_OPT__(, ) __VA_ARGS__)
// The same for fields of the run state: the view's Run pointer replaces Profile, and the key again
// takes the member's name.
#define RUN_KEY(Member, Encoding, When, ...)                                                                           \
	SaveFieldVia<&FProfileView::Run, &FSimRunSaveData::Member, Encoding>(ESaveKey::Member, When, ESaveOnBad::Stop,     \
	                                                                     false __VA_OPT__(, ) __VA_ARGS__)

	// The writer's order. The reading order is the second column: the leading block (1-21) first, then the rest.
	constexpr FProfileKey ProfileKeys[] = {
	    Leading(1, PROFILE_KEY(XP, FSaveU32, NotZero)),
	    Leading(2, PROFILE_KEY(ScenarioStats, FScenarioStatsMapEncoding, NotZero)),
	    Leading(5, PROFILE_KEY(AdditionalLeaderboardScores, FLeaderboardScoresEncoding, NotZero)),
	    Leading(7, PROFILE_KEY(TotalScore, FSaveU32, NotZero)),
	    Leading(6, PROFILE_KEY(TimePlayed, FSaveU32, NotZero)),
	    Leading(8, PROFILE_KEY(ShortestRun, FSaveU32, NotZero)),
	    Leading(9, PROFILE_KEY(LongestRun, FSaveU32, NotZero)),
	    Leading(10, PROFILE_KEY(DeathCount, FSaveU32, NotZero)),
	    Leading(11, PROFILE_KEY(DysenteryDeathCount, FSaveU32, NotZero)),
	    Leading(12, PROFILE_KEY(MostRecentWeeklyChallengeTime, FSaveU32, NotZero)),
	    Leading(13, PROFILE_KEY(ScenariosCompletedTotal, FSaveU32, NotZero)),
	    Leading(14, PROFILE_KEY(FoodConsumed, FSaveU32, NotZero)),
	    Leading(15, PROFILE_KEY(AnimalsCollected, FSaveU32, NotZero)),
	    Leading(16, PROFILE_KEY(MoneySpent, FSaveU32, NotZero)),
	    Tolerant(23, PROFILE_KEY(IsMainMenuMusicShuffled, FSaveBool, NotZero), Minor),
	    Tolerant(24, PROFILE_KEY(MainMenuMusic, FMusicName, NotZero), Minor),
	    Tolerant(22, VisualFilterField, Minor),
	    Leading(17, PROFILE_KEY(RouteChallengesCompleted, FSaveU32, NotZero)),
	    Leading(18, PROFILE_KEY(DisplayedOneOffNotifications, FNotificationSet, NotZero)),
	    Leading(19, PROFILE_KEY(LastNotificationPostTime, FSaveU32, NotZero)),
	    Leading(20, PROFILE_KEY(UnviewedContent, FSaveUnviewedContent, Always)),
	    Leading(21, PROFILE_KEY(StepTrackerData, FSaveStepTrackerData, Always)),
	    Tolerant(25, RUN_KEY(AccessibilitySettings, FSaveAccessibilitySettings, NotZero), Minor),
	    Tolerant(26, RUN_KEY(ScenariosUnlocked, FScenarioUnlocks, NotZero, Present), Minor, Keep),
	    Tolerant(27, RUN_KEY(ItemsUnlocked, FItemSet, NotZero, Present), Unchanged, Keep),
	    Tolerant(28, RUN_KEY(WagonsUnlocked, FWagonSet, NotZero, Present), Unchanged, Keep),
	    Tolerant(29, RUN_KEY(EpitaphGroupsUnlocked, FEpitaphGroupSet, NotZero, Present), Unchanged, Keep),
	    Tolerant(30, RUN_KEY(CharacterClassesUnlocked, FCharacterClassSet, NotZero, Present), Unchanged, Keep),
	    Tolerant(31, RUN_KEY(ScenarioTypesComplete, FScenarioTypeAdds, NotZero, Present), Minor, Keep),
	    Tolerant(32, RUN_KEY(AchievementProgress, FAchievementProgressMap, NotZero, Present), Major, Keep),
	    Tolerant(33, RUN_KEY(Achievements, FAchievementsMap, NotZero, Present), Major, Keep),
	    Tolerant(34, RUN_KEY(ObtainedTraits, FTraitSet, NotZero, Present), Major, Keep),
	    Tolerant(35, RUN_KEY(CompletedWagons, FCompletedWagonAdds, NotZero, Present), Minor, Keep),
	    Tolerant(36, RUN_KEY(CollectableAnimalRareSpawnChance, FSaveFloat, Always, Present), Major, Keep),
	    Tolerant(37, RUN_KEY(EventsCompleteCount, FSaveU32, Always, Present), Major, Keep),
	    Tolerant(38, RUN_KEY(TotalMilesTraveled, FSaveU32, Always, Present), Major, Keep),
	    Tolerant(39, PROFILE_KEY(CommunityGoalCentralWins, FSaveU32, NotZero), Minor),
	    Tolerant(40, PROFILE_KEY(CommunityGoalUnionWins, FSaveU32, NotZero), Minor),
	    Tolerant(41, PROFILE_KEY(GalleryTokens, FSaveU32, NotZero), Minor),
	    Tolerant(44, PROFILE_KEY(GalleryItems, TSaveArray<FSaveGalleryItem>, NotZero, Present), Minor, Keep),
	    Leading(3, PROFILE_KEY(ContractStats, FContractStatsEncoding, NotZero)),
	    Tolerant(45, PROFILE_KEY(UnlockableContracts, FUnlockableListEncoding, NotZero, Present), Minor, Keep),
	    Leading(4, PROFILE_KEY(UnlockableContractStats, FUnlockableStatsEncoding, NotZero)),
	    Tolerant(42, PROFILE_KEY(ContractRewardsHighWaterMark, FSaveU32, NotZero), Minor),
	    Tolerant(43, PROFILE_KEY(CompletedContracts, FCompletedContractsEncoding, NotZero), Minor),
	    Tolerant(48, GravestoneField, Minor),
	    Tolerant(49, PROFILE_KEY(RecentOnlineGravestones, FSaveRecentOnlineGravestones, NotZero), Minor),
	    Tolerant(50, RUN_KEY(RewardedItems, FRewardedItemsMap, NotZero, Present), Minor, Keep),
	    Tolerant(51, RUN_KEY(TotalAnimals, FTotalAnimalsMap, NotZero, Present), Minor, Keep),
	    Tolerant(52, RUN_KEY(TotalFish, FTotalFishMap, NotZero, Present), Minor, Keep),
	    Tolerant(53, RUN_KEY(CryptidEncounters, FSaveCryptidEncounters, NotZero, Present), Minor, Keep),
	    Tolerant(54, CommunityGoalField, Minor),
	    ReadWithLeader(WrittenIf(RUN_KEY(CommunityGoalTeam, FTeamName, Always), &HasCommunityTeam)),
	    ReadWithLeader(WrittenIf(RUN_KEY(CommunityGoalJoinDate, FSaveU32, Always), &HasCommunityTeam)),
	    ReadWithLeader(WrittenIf(RUN_KEY(CommunityGoalContributions, FSaveU32, Always), &HasCommunityTeam)),
	    ReadWithLeader(WrittenIf(RUN_KEY(CommunityGoalGlobalContributions, FSaveU32AsI32, Always), &HasCommunityTeam)),
	    Tolerant(59, PROFILE_KEY(LeastDaysForEachLeg, FLegDaysMap, NotZero), Unchanged, Keep),
	    Tolerant(60, PROFILE_KEY(ProgressMarkers, FProgressMarkerSet, NotZero, Present), Minor, Keep),
	    // The second reading, only when present: it fills these when the leading block could not.
	    Tolerant(46, PROFILE_KEY(ContractStats, FContractStatsEncoding, ReadOnly, Present), Minor),
	    Tolerant(47, PROFILE_KEY(UnlockableContractStats, FUnlockableStatsEncoding, ReadOnly, Present), Minor),
	};
#undef PROFILE_KEY
#undef RUN_KEY

	// Counts rows, not distinct keys: ContractStats and UnlockableContractStats have two rows
	// each.
	constexpr size_t ProfileKeyCount = std::size(ProfileKeys);
	// Must grow with the table. A row with a higher step would not be placed in the order, and the
	// static_assert below would then fail because the row counts no longer add up.
	constexpr uint8 LastReadStep = 60;

	/** The rows by their reading step; every step from 1 to LastReadStep is held by exactly one row. */
	struct FReadOrder
	{
		// Positions in ProfileKeys, kept as uint8, so the table may have at most 256 rows.
		std::array<uint8, ProfileKeyCount> Rows{};
		// Entries from Count onward are unused zeros and must not be taken for row 0, which is why
		// readers stop at Count and not at the array's size.
		size_t Count = 0;
	};
	// Looks through all rows for each step in turn, at compile time. Step 3, for instance, finds
	// the leading ContractStats row, which is written far down the table. A step that no row holds
	// is passed over, as happens for 55 to 58.
	constexpr FReadOrder MakeReadOrder()
	{
		FReadOrder Order;
		for (uint8 Step = 1; Step <= LastReadStep; ++Step)
		{
			for (size_t Row = 0; Row < ProfileKeyCount; ++Row)
			{
				if (ProfileKeys[Row].ReadStep == Step)
				{
					Order.Rows[Order.Count++] = uint8(Row);
				}
			}
		}
		return Order;
	}
	constexpr FReadOrder ReadOrder = MakeReadOrder();
	// Guards the table against slips in its hand-written steps: a gap, a step used twice, a row in
	// the wrong block, or a row that would never be read.
	constexpr bool ReadOrderIsSound()
	{
		size_t Leader = 0;
		for (size_t Index = 0; Index < ReadOrder.Count; ++Index)
		{
			// The expected step is the position plus one, with a jump of 4 after 54: index 53
			// expects 54, index 54 expects 55 + 4 = 59, and index 55 expects 60. A missing or
			// doubled step shifts everything after it and is caught.
			const FProfileKey& Key = ProfileKeys[ReadOrder.Rows[Index]];
			// Steps are distinct and the leading block comes first.
			if (Key.ReadStep != Index + 1 + (Index + 1 > 54 ? 4 : 0) ||
			    (Key.Block == EProfileBlock::Leading) != (Key.ReadStep <= 21))
			{
				return false;
			}
		}
		// Counts the rows with step 0, which are read along with the configuration and are missing
		// from the order by design.
		for (const FProfileKey& Key : ProfileKeys)
		{
			Leader += Key.ReadStep == 0 ? 1 : 0;
		}
		// Every row must be either in the order or among those followers. This catches a step
		// above LastReadStep, which the loop above cannot see.
		return ReadOrder.Count + Leader == ProfileKeyCount;
	}
	static_assert(ReadOrderIsSound(), "each reading step 1-60 (55-58 read with 54) belongs to one row");
} // namespace

FSaveJsonValue WriteProfileSection(FSaveWriteContext& Context, const FSimRunState& Run, const FSavedProfile& Profile)
{
	FSaveMemberScope Scope(Context.Path, SaveKeyView(ESaveKey::Profile));
	FSaveJsonValue Object(rapidjson::kObjectType);
	// Goes in ahead of the table's rows and is not one of them; ReadProfileSection checks the
	// section's version before it reads any field.
	Object.AddMember(SaveKeyValue(ESaveKey::VersionMin), FSaveJsonValue(uint32(ProfileVersionMin)), Context.Allocator);
	// One view type serves both directions, so const is cast away here. The write functions must
	// only read through these pointers, since the caller's records may really be const. Section
	// stays null because it is used for reading alone.
	const FProfileView View{const_cast<FSavedProfile*>(&Profile),
	                        const_cast<FSimRunSaveData*>(static_cast<const FSimRunSaveData*>(&Run)), &Context.Db,
	                        nullptr};
	// The order of the rows is the order of the keys in the saved text, so moving a row changes
	// the output even though the reading order stays the same.
	for (const FProfileKey& Key : ProfileKeys)
	{
		WriteSaveField(Context, View, Key.Field, Object);
	}
	return Object;
}

ELoadResult ReadProfileSection(FSaveReadContext& Context, const FSaveJsonValue& Value, FSimRunState& Run,
                               FSavedProfile& Profile)
{
	FSaveMemberScope Scope(Context.Path, SaveKeyView(ESaveKey::Profile));
	// This check and the version check come before any field is read, so a refused section leaves
	// Run and Profile as they were.
	if (!Value.IsObject())
	{
		Context.Report(ESaveReaction::Refused, {}, "not an object");
		return ELoadResult::Error_Corrupt;
	}
	const ELoadResult Version = CheckSaveVersionMin(Context, Value);
	if (Version != ELoadResult::OK)
	{
		return Version;
	}
	ELoadResult Result = ELoadResult::OK;
	// The section itself goes into the view for the community goal, whose reader needs keys beside
	// its own.
	FProfileView View{&Profile, &Run, &Context.Db, &Value};
	// The keys whose value was there and read whole without a word. A second reading of such a key would read the
	// same value into the same field the same way (no row between touches it), so it is left out.
	uint64 ReadWhole[(SaveDataKeyCount + 63) / 64] = {};
	// Follows the reading steps, not the table. That puts the leading block first and both second
	// readings (46 and 47) after the first ones (3 and 4).
	for (size_t Index = 0; Index < ReadOrder.Count; ++Index)
	{
		const FProfileKey& Key = ProfileKeys[ReadOrder.Rows[Index]];
		// One bit per save key: key 70 uses word 70 / 64 = 1 and bit 70 % 64 = 6.
		const size_t Slot = size_t(Key.Field.Key);
		const uint64 Bit = uint64(1) << (Slot % 64);
		// Only read-only rows can be skipped. If the first reading failed, reported something or
		// found no value, the bit is unset and the second reading takes place.
		if (Key.Field.When == ESaveWhen::Never && (ReadWhole[Slot / 64] & Bit) != 0)
		{
			continue;
		}
		const FSaveJsonValue* Member = FindSaveMember(Value, Key.Field.Key);
		// Taken before the read, so that a reader which succeeds but reports something on the way
		// can be told from one that had nothing to say.
		const uint32 ReportsBefore = Context.Reports;
		if (ReadSaveFieldMember(Context, Member, View, Key.Field, Key.bKeepOnBad))
		{
			// A missing or null value does not count as read whole, even though the field reader
			// accepted it.
			if (Member != nullptr && !Member->IsNull() && Context.Reports == ReportsBefore)
			{
				ReadWhole[Slot / 64] |= Bit;
			}
			continue;
		}
		// A damaged key costs that key alone: the leading block reads on, and OK_Recover_Major keeps the edits away.
		if (Key.OnBad == EProfileGrade::Major)
		{
			RaiseTo(Result, ELoadResult::OK_Recover_Major);
		}
		else if (Key.OnBad == EProfileGrade::Minor)
		{
			RaiseMinor(Result);
		}
		// The grade is put on the newest entry, so this has to happen before the next key is read
		// and can add entries of its own. Diagnostics are optional.
		if (Context.Diagnostics != nullptr && !Context.Diagnostics->Entries.empty())
		{
			Context.Diagnostics->Entries.back().Grade = GradeName(Key.OnBad);
		}
	}
	// Still OK when the only damaged keys were graded Unchanged; the diagnostics are then the one
	// place that tells of them.
	return Result;
}

// The section's keys in writing order. Read-only rows are left out, or their keys would appear
// twice. Keys written under a condition, such as the team's, are listed even though a given save
// may lack them; VersionMin is not, as it has no row.
std::vector<ESaveKey> ProfileSectionKeys()
{
	std::vector<ESaveKey> Keys;
	for (const FProfileKey& Key : ProfileKeys)
	{
		if (Key.Field.When != ESaveWhen::Never)
		{
			Keys.push_back(Key.Field.Key);
		}
	}
	return Keys;
}
