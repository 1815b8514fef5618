// What each save-text edit checks of its arguments before it reads the text: rows against their tables, enum values
// against their declarations, numbers against the type the save keeps them in. A value that fits none would be
// written as a name the reader refuses, and the next read would drop or reset what the player earned.

#include "SaveTextEditBodies.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"

#include <cmath>
#include <limits>

namespace
{
	std::string Number(int64 Value)
	{
		return std::to_string(Value);
	}

	// Gives an empty string for a row the table holds, else a message ready to show. With a table
	// of 3 rows, rows 0 to 2 pass and row 3 gives "ROW 3 names no row of Items (3 rows)". An empty
	// table refuses every row.
	template <typename TRows>
	std::string RowFault(const char* What, int64 Row, const TRows& Rows, const char* Table)
	{
		if (Row >= 0 && uint64(Row) < Rows.size())
		{
			return {};
		}
		return std::string(What) + " " + Number(Row) + " names no row of " + Table + " (" + Number(int64(Rows.size())) +
		       " rows)";
	}

	// A value counts as declared when the enum's own name function gives it a non-empty name, so
	// gaps between enumerators are refused too.
	std::string EnumFault(const char* What, int64 Value, const char* (*Name)(int32), const char* Enum)
	{
		// The bounds must come before the cast to int32: 4294967296 would wrap to 0 there and pass
		// as the first enumerator.
		if (Value >= 0 && Value <= std::numeric_limits<uint8>::max() && *Name(int32(Value)) != '\0')
		{
			return {};
		}
		return std::string(What) + " " + Number(Value) + " is no value of " + Enum;
	}

	// Both ends are allowed. The value stays an int64 throughout, so it is judged before anything
	// narrows it.
	std::string RangeFault(const char* What, int64 Value, int64 Min, int64 Max)
	{
		if (Value >= Min && Value <= Max)
		{
			return {};
		}
		return std::string(What) + " " + Number(Value) + " is outside " + Number(Min) + " to " + Number(Max);
	}

	/** Every id of Ids names a row of Rows; the first that does not, said. */
	template <typename TIds, typename TRows>
	std::string RowsFault(const char* What, const TIds& Ids, const TRows& Rows, const char* Table)
	{
		// An empty list passes. The message gives the row that failed, not its place in the list.
		for (const auto& Id : Ids)
		{
			if (std::string Fault = RowFault(What, Id.GetIndex(), Rows, Table); !Fault.empty())
			{
				return Fault;
			}
		}
		return {};
	}

	/** The first fault of several, empty when there is none. */
	template <typename... TFaults>
	std::string FirstFault(TFaults&&... Faults)
	{
		// All arguments are worked out before this runs, so every check is made even after one has
		// failed. The fold then keeps the first non-empty message in argument order, which makes
		// that order the order of reporting.
		std::string First;
		((First.empty() ? (void)(First = std::move(Faults)) : (void)0), ...);
		return First;
	}

	// Infinity would pass the comparison with 0, so the finite test is what refuses it; NaN fails
	// both.
	std::string DistanceFault(const char* What, float Metres)
	{
		return std::isfinite(Metres) && Metres >= 0.0f ? std::string()
		                                               : std::string(What) + " must be a distance of 0 m or more";
	}

	// Held as int64 so that 4294967295 and anything above it can be compared without wrapping.
	constexpr int64 U32Max = std::numeric_limits<uint32>::max();
	constexpr int64 I32Max = std::numeric_limits<int32>::max();
}

namespace SaveEdits
{
	// Like every check in this namespace, this returns an empty string when the edit may go on and
	// the reason when it may not. Nothing is changed either way.
	std::string CheckAchievementRow(const GameDB& Db, const FSaveEditArgs& Args)
	{
		return RowFault("ROW", Args.Row, Db.GuidebookAchievements, "GuidebookAchievements");
	}

	std::string CheckGalleryItemRow(const GameDB& Db, const FSaveEditArgs& Args)
	{
		return RowFault("ROW", Args.Row, Db.GalleryItems, "GalleryItems");
	}

	// The row here is an item type, not a gallery item. Its fault is reported ahead of the
	// amount's, and an amount of 0 passes.
	std::string CheckGalleryPurchase(const GameDB& Db, const FSaveEditArgs& Args)
	{
		return FirstFault(RowFault("ROW", Args.Row, Db.GalleryItemTypes, "GalleryItemTypes"),
		                  RangeFault("AMOUNT", Args.Amount, 0, U32Max));
	}

	// Both ends are bounded so the later step down to int32 keeps the number: 2147483648 is
	// refused rather than turning negative.
	std::string CheckTokenCount(const GameDB&, const FSaveEditArgs& Args)
	{
		// The game passes an int32; a negative count sets no tokens, as the edit always took it.
		return RangeFault("AMOUNT", Args.Amount, std::numeric_limits<int32>::min(), I32Max);
	}

	// The three figures are judged one by one and not against each other, so a max above the total
	// distance passes.
	std::string CheckStepTotals(const GameDB&, const FSaveEditArgs& Args)
	{
		return FirstFault(RangeFault("steps", Args.Steps.TotalSteps, 0, I32Max),
		                  DistanceFault("distance", Args.Steps.TotalDistance),
		                  DistanceFault("max", Args.Steps.MaxDistance));
	}

	// The enum value arrives in Amount here, while other enum checks take it from Row; the message
	// names the argument that was used.
	std::string CheckMenuMusic(const GameDB&, const FSaveEditArgs& Args)
	{
		return EnumFault("AMOUNT", Args.Amount, &EAumbraActions_MusicToString, "EAumbraActions_Music");
	}

	std::string CheckNotificationTime(const GameDB&, const FSaveEditArgs& Args)
	{
		return RangeFault("AMOUNT", Args.Amount, 0, U32Max);
	}

	// Each list is held against the table its ids index, and breadcrumbs belong to ScenarioTypes,
	// not Scenarios. Lists left empty pass, so an edit may mark just one kind as viewed.
	std::string CheckViewedContent(const GameDB& Db, const FSaveEditArgs& Args)
	{
		const FUnviewedContent& Viewed = Args.Viewed;
		return FirstFault(RowsFault("scenarios", Viewed.Scenarios, Db.Scenarios, "Scenarios"),
		                  RowsFault("breadcrumbs", Viewed.ScenarioTypeBreadcrumbs, Db.ScenarioTypes, "ScenarioTypes"),
		                  RowsFault("animals", Viewed.Animals, Db.CollectableAnimals, "CollectableAnimals"),
		                  RowsFault("fish", Viewed.Fish, Db.FishingFishs, "FishingFishs"),
		                  RowsFault("cryptids", Viewed.Cryptids, Db.Cryptids, "Cryptids"));
	}

	// Row carries an enum value here, not a table row, so the database is not needed.
	std::string CheckProgressMarker(const GameDB&, const FSaveEditArgs& Args)
	{
		return EnumFault("ROW", Args.Row, &EPlayerProgressMarkersToString, "EPlayerProgressMarkers");
	}

	// The range is taken from two enumerators and no name is looked up. An enumerator declared
	// outside Locale to Imperial stays refused until these bounds move with it.
	std::string CheckDistanceUnits(const GameDB&, const FSaveEditArgs& Args)
	{
		return RangeFault("AMOUNT", Args.Amount, int64(EDistanceUnits::Locale), int64(EDistanceUnits::Imperial));
	}

	// Bounded by enumerators as in CheckDistanceUnits, with the same care needed when the enum
	// grows.
	std::string CheckProgressDisplay(const GameDB&, const FSaveEditArgs& Args)
	{
		return RangeFault("AMOUNT", Args.Amount, int64(EStepTrackerProgressDisplay::Steps),
		                  int64(EStepTrackerProgressDisplay::Distance));
	}

	// Judges which setting is meant; the value to give it is not looked at here.
	std::string CheckAccessibilitySetting(const GameDB&, const FSaveEditArgs& Args)
	{
		return EnumFault("ROW", Args.Row, &EAccessibilitySettingToString, "EAccessibilitySetting");
	}

	// Four lists hold table rows and the fifth holds enum values, so the groups need a check of
	// their own after the rest.
	std::string CheckUnlocks(const GameDB& Db, const FSaveEditArgs& Args)
	{
		const FUnlockableItemList& List = Args.Unlocks;
		std::string Fault = FirstFault(RowsFault("characters", List.Characters, Db.CharacterClasses, "CharacterClasses"),
		                               RowsFault("wagons", List.Wagons, Db.Wagons, "Wagons"),
		                               RowsFault("scenarios", List.Scenarios, Db.Scenarios, "Scenarios"),
		                               RowsFault("items", List.Items, Db.Items, "Items"));
		for (const EEpitaphGroups Group : List.EpitaphGroups)
		{
			// The fault found so far goes in first, so a later bad group can't replace it. The
			// loop runs on to the end but the message stays the earliest one.
			Fault = FirstFault(std::move(Fault),
			                   EnumFault("epitaph-groups", int64(Group), &EEpitaphGroupsToString, "EEpitaphGroups"));
		}
		return Fault;
	}

	std::string CheckContractRow(const GameDB& Db, const FSaveEditArgs& Args)
	{
		return RowFault("ROW", Args.Row, Db.UnlockableContracts, "UnlockableContracts");
	}

	// Three independent indexes, each held against its own table's size. The contract is checked
	// first, so its fault hides those of the set and the condition.
	std::string CheckBountyCondition(const GameDB& Db, const FSaveEditArgs& Args)
	{
		return FirstFault(CheckContractRow(Db, Args),
		                  RowFault("SET", Args.Set, Db.ContractBountyConditionSets, "ContractBountyConditionSets"),
		                  RowFault("CONDITION", Args.Condition, Db.ContractBountyConditions, "ContractBountyConditions"));
	}

	std::string CheckCommunityGoalTeam(const GameDB&, const FSaveEditArgs& Args)
	{
		return EnumFault("ROW", Args.Row, &EWeeklyCommunityGoalTeamsToString, "EWeeklyCommunityGoalTeams");
	}

	std::string CheckCommunityGoalConfiguration(const GameDB& Db, const FSaveEditArgs& Args)
	{
		return RowFault("ROW", Args.Row, Db.CommunityChallengePeriodSettings, "CommunityChallengePeriodSettings");
	}
}
