/*
 * Builds pseudo-random saves from a seed and derives the facts that a reader of the written save
 * can be checked against. GenerateSave owns one FGen, from which all values are drawn in a fixed
 * order, first for the profile and then, if asked, for a run; moving or adding a draw changes
 * everything generated after it. What a save holds is split between its profile, its run state and
 * its visuals, and some lists in these are matched by position. CollectSaveFacts turns a finished
 * save into path, kind and value triples, and SaveFactsToJsonLines prints those one to a line.
 * GenerateStoredRun starts from a generated save and pins it to a given scenario.
 */
#include "SaveDataGenerator.h"

#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnumNames.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLoader.h"
#include "Internationalization/StringTable.h"
#include "Misc/FileHelper.h"
#include "LiveContent/LiveContentTime.h"
#include "LiveContent/WeeklyChallenges.h"
#include "SaveData/SaveRunSection.h"
#include "SaveData/SaveSlotKeys.h"
#include "Simulation/GameState.h"
#include "Simulation/SimParty.h"
#include "Simulation/SimQuests.h"
#include "Simulation/SimWaypoints.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <cstring>
#include <random>
#include <stdexcept>

namespace
{
	// Names for the maps keyed by engine names: the database's own keys and texts that need escaping or are not ASCII.
	const char* const ExtraNames[] = {"Prairie", "Quote\"Mark", "Back\\Slash", "\xC3\x89lan", "Tab\tStop",
	                                  "\xCE\xA9mega", "Long Name With Blanks", "Z"};
	// GenGravestone and GenMember index these three arrays with Below(2), and
	// RegisterGeneratedEpitaphTables lists both entries by hand, so a third key has to be added in
	// all three places.
	const char* const HeadingKeys[] = {"Heading_Rest", "Heading_Gone"};
	const char* const PhraseKeys[] = {"Phrase_Dust", "Phrase_River"};
	const char* const AmendmentKeys[] = {"Amendment_None", "Amendment_Brave"};

	struct FGen
	{
		std::mt19937 Random;
		bool bEveryKey = false; // every count at least 1 and every flag set, so that every key is written
		explicit FGen(uint32 Seed) : Random(Seed) {}
		// The bound is exclusive. For N of 0 it returns 0 without drawing, so the result is a
		// valid index only when the table has rows.
		uint32 Below(uint32 N) { return N == 0 ? 0 : uint32(Random() % N); }
		bool Coin() { return (Random() & 1u) != 0; }
		// A count from 0 to N - 1, where bEveryKey raises 0 to 1: Many(4) gives 0 to 3 normally
		// and 1 to 3 with bEveryKey.
		uint32 Many(uint32 N)
		{
			const uint32 Count = Below(N);
			return bEveryKey && Count == 0 ? 1 : Count;
		}
		// Coin stands first so that a draw is taken in both modes; the other way round, bEveryKey
		// would skip it and shift the draws that follow.
		bool Flag() { return Coin() || bEveryKey; }
		// Half the values span the full 32-bit range, the other half lie between -1000 and 999, so
		// both long and short numbers turn up often.
		int32 Int() { return Coin() ? int32(Random()) : int32(Below(2000)) - 1000; }
		// Zero comes up at least one time in three, because FFactCollector::Int by default expects
		// a zero to be left out, and that case needs frequent cover.
		int32 MaybeZero() { return Below(3) == 0 ? 0 : Int(); }
		uint32 U32() { return Coin() ? uint32(Random()) : Below(1000); }
		float Float()
		{
			// Mixes an exact 0, whole numbers up to 99, a wide range with both signs, and
			// fractions between 0 and 1. Infinity and NaN never come out.
			switch (Below(4))
			{
			case 0:
				return 0.0f;
			case 1:
				return float(Below(100));
			case 2:
				return std::uniform_real_distribution<float>(-1e6f, 1e6f)(Random);
			default:
				return std::uniform_real_distribution<float>(0.0f, 1.0f)(Random);
			}
		}
	};

	// Draws from the list of named values rather than from a numeric range, so the result can be
	// turned back into a name even if the enum has gaps.
	uint32 PickEnum(FGen& G, const FGameDBEnumNames& Names)
	{
		return uint32(Names.SortedValues[G.Below(uint32(Names.NameCount))]);
	}

	FPlayerScoreInfo GenScore(FGen& G)
	{
		FPlayerScoreInfo S;
		S.Travel = G.MaybeZero();
		S.Time = G.MaybeZero();
		S.Character = G.MaybeZero();
		S.Money = G.MaybeZero();
		S.FinalLocation = G.MaybeZero();
		S.Special = G.MaybeZero();
		S.AnimalsFound = G.MaybeZero();
		S.WagonCondition = G.MaybeZero();
		S.Scenario = G.MaybeZero();
		S.Total = G.MaybeZero();
		// The shift is 0, 16 or 32 bits, so that some values need more than 32 bits: 3 shifted by
		// 32 is 12884901888. The extreme case, -2^31 times 2^32, is -2^63 and still fits an int64.
		S.Context = G.Below(3) == 0 ? 0 : (int64(G.Int()) << (G.Below(3) * 16));
		return S;
	}

	// One index runs over the scenario type names and then over ExtraNames: with 10 types, a pick
	// of 12 gives ExtraNames[2]. A nonzero Salt is appended after a blank, so that names from
	// different rounds do not fall on the same map key.
	std::string NameOf(const GameDB& Db, FGen& G, uint32 Salt)
	{
		const uint32 Pick = G.Below(uint32(Db.ScenarioTypes.size() + std::size(ExtraNames)));
		std::string Name = Pick < Db.ScenarioTypes.size() ? Db.ScenarioTypes[Pick].Name
		                                                  : ExtraNames[Pick - Db.ScenarioTypes.size()];
		if (Salt != 0)
		{
			Name += ' ' + std::to_string(Salt);
		}
		return Name;
	}

	FBountyConditionMap GenBountyMap(const GameDB& Db, FGen& G)
	{
		FBountyConditionMap Map;
		for (uint32 Index = G.Below(3); Index > 0; --Index)
		{
			auto& List = Map[FContractBountyConditionSet_ID(int32(G.Below(uint32(Db.ContractBountyConditionSets.size()))))];
			// The index operator returns the existing list when the same set is drawn twice;
			// clearing it makes the later draw replace the earlier one instead of adding to it.
			List.clear();
			// A set with no conditions writes {} and reads back as no set: the form keeps only sets with some.
			for (uint32 Count = 1 + G.Below(2); Count > 0; --Count)
			{
				List.push_back(FContractBountyCondition_ID(int32(G.Below(uint32(Db.ContractBountyConditions.size())))));
			}
		}
		return Map;
	}

	FActiveContractConfig GenContract(const GameDB& Db, FGen& G)
	{
		FActiveContractConfig C;
		// Half the contracts keep the default times, end location and ID, while the unlockable
		// contract, modifiers and bounty conditions below are drawn in either case.
		if (G.Coin())
		{
			// U32 can return 0; setting the lowest bit keeps End from being 0, so 0 becomes 1 and
			// 6 becomes 7.
			C.End = G.U32() | 1u;
			C.Start = G.U32();
			C.EndLocation = G.Below(uint32(Db.Locations.size()));
			C.ID = G.Below(uint32(Db.Contracts.size()));
		}
		C.UnlockableContractID = G.Below(uint32(Db.UnlockableContracts.size()));
		for (uint32 Index = G.Below(3); Index > 0; --Index)
		{
			FActiveContractModifier M;
			M.Type = PickEnum(G, GEContractModifierTypeNames);
			for (uint32 N = G.Below(3); N > 0; --N)
			{
				M.NumericParams.push_back(G.Int());
			}
			if (G.Coin())
			{
				M.StringParams.push_back(ExtraNames[G.Below(uint32(std::size(ExtraNames)))]);
			}
			C.Modifiers.push_back(M);
		}
		for (uint32 Index = G.Below(2); Index > 0; --Index)
		{
			FActiveBountyCondition B;
			B.ConditionType = PickEnum(G, GEContractBountyConditionTypeNames);
			B.ContractID = G.Below(uint32(Db.UnlockableContracts.size()));
			B.BountyConditionSetID = G.Below(uint32(Db.ContractBountyConditionSets.size()));
			B.BountyConditionID = G.Below(uint32(Db.ContractBountyConditions.size()));
			if (G.Coin())
			{
				B.ConditionNumericParams = {G.Int(), G.Int()};
			}
			C.BountyConditions.push_back(B);
		}
		return C;
	}

	void GenGravestone(const GameDB& Db, FGen& G, FGravestoneDrop& Drop, GravestoneEpitaph& Epitaph)
	{
		Drop.Route = G.Below(uint32(Db.Routes.size()));
		const float Limit = Db.Routes[Drop.Route].Distance - Db.Globals.LocationPaddingForSpawnModelEvent;
		// The distribution needs an upper bound that is not below its lower one, so a route no
		// longer than the padding takes Limit itself. With a padding of 10, a distance of 100
		// gives a progress from 0 to 90, and a distance of 5 gives -5.
		Drop.RouteProgress = Limit > 0.0f ? std::uniform_real_distribution<float>(0.0f, Limit)(G.Random) : Limit;
		for (uint32 Index = G.Below(3); Index > 0; --Index)
		{
			Drop.Items.push_back({G.Below(uint32(Db.Items.size())), int32(G.Below(50))});
		}
		Epitaph.CharacterName = FText::AsCultureInvariant(FString(ExtraNames[G.Below(uint32(std::size(ExtraNames)))]));
		Epitaph.Gender = ETextGender(G.Below(3));
		// Kind decides which fields count: 0 uses the three text keys, 1 a row of
		// PredefinedEpitaphs. FFactCollector::Gravestones makes the same split when it reads them
		// back.
		Epitaph.Kind = G.Below(2);
		if (Epitaph.Kind == 0)
		{
			Epitaph.Heading = HeadingKeys[G.Below(2)];
			Epitaph.Phrase = PhraseKeys[G.Below(2)];
			Epitaph.Amendment = AmendmentKeys[G.Below(2)];
		}
		else
		{
			Epitaph.PredefinedEpitaph = G.Below(uint32(Db.PredefinedEpitaphs.size()));
		}
	}

	// Drops and Epitaphs grow in step: the epitaph at an index belongs to the drop at that index.
	// Code that removes an entry from one list must remove it from the other.
	void AddGravestones(const GameDB& Db, FGen& G, uint32 Count, std::vector<FGravestoneDrop>& Drops,
	                    std::vector<GravestoneEpitaph>& Epitaphs)
	{
		for (; Count > 0; --Count)
		{
			FGravestoneDrop Drop;
			GravestoneEpitaph Epitaph;
			GenGravestone(Db, G, Drop, Epitaph);
			Drops.push_back(Drop);
			Epitaphs.push_back(Epitaph);
		}
	}

	/** A row index of a table, or nothing for an empty table. */
	template <typename TRow>
	bool PickRow(FGen& G, const std::vector<TRow>& Rows, uint32& Out)
	{
		// Out keeps its old value here and no draw is made. GenProfileExtras relies on this for
		// the visual filter, which GenerateSave has already set to the default.
		if (Rows.empty())
		{
			return false;
		}
		Out = G.Below(uint32(Rows.size()));
		return true;
	}
	// Makes up to three picks, and the set swallows repeats, so it may end up smaller than the
	// count drawn. With bEveryKey and a table that has rows it holds at least one.
	template <typename TRow>
	void GenRowSet(FGen& G, const std::vector<TRow>& Rows, TSet<uint32>& Out)
	{
		for (uint32 Index = G.Many(4), Row = 0; Index > 0; --Index)
		{
			if (PickRow(G, Rows, Row))
			{
				Out.insert(Row);
			}
		}
	}
	template <typename THandle, typename TRow>
	void GenHandleSet(FGen& G, const std::vector<TRow>& Rows, std::set<THandle, FRowHandleLess>& Out)
	{
		// Rows are picked as plain indexes first, so that GenRowSet's rules for counts, repeats
		// and empty tables hold here too; only then are they wrapped in handles.
		TSet<uint32> Picked;
		GenRowSet(G, Rows, Picked);
		for (const uint32 Row : Picked)
		{
			Out.insert(THandle(int32(Row)));
		}
	}
	void GenEnumSet(FGen& G, const FGameDBEnumNames& Names, TSet<uint32>& Out)
	{
		for (uint32 Index = G.Many(4); Index > 0; --Index)
		{
			Out.insert(PickEnum(G, Names));
		}
	}
	// Make is called once for each successful pick, also for a row that was picked before, and the
	// later value replaces the earlier one. Since Make usually draws from G, calling it more or
	// less often changes the rest of the save.
	template <typename TRow, typename TValue, typename FMake>
	void GenRowMap(FGen& G, const std::vector<TRow>& Rows, TMap<uint32, TValue>& Out, FMake&& Make)
	{
		for (uint32 Index = G.Many(4), Row = 0; Index > 0; --Index)
		{
			if (PickRow(G, Rows, Row))
			{
				Out[Row] = Make();
			}
		}
	}
	/** A date the save keeps exactly: whole seconds that a single-precision float holds. */
	FDateTime GenDate(FGen& G)
	{
		// The trip to seconds and back settles the date on a value that survives saving. Floats
		// between 2^27 and 2^28 are 16 apart, so 150000001 cannot be held while 150000000 can.
		// Starting at 1 rather than 0 aims past 2020-01-01, the date that CollectSaveFacts
		// compares StartDate with.
		return Seconds2020ToDateTime(DateTimeToSeconds2020(Seconds2020ToDateTime(1 + G.Below(200000000))));
	}

	/** The profile's members beyond scores, contracts and gravestones, each left empty now and then. */
	void GenProfileExtras(const GameDB& Db, FGen& G, FSavedProfile& P, FSimRunSaveData& Run)
	{
		P.IsMainMenuMusicShuffled = G.Flag();
		if (G.Flag())
		{
			P.MainMenuMusic = uint8(PickEnum(G, GEAumbraActions_MusicNames));
			// With bEveryKey the default track is replaced by 0, because that mode wants values
			// that differ from the default so that their keys get written.
			P.MainMenuMusic = G.bEveryKey && P.MainMenuMusic == DefaultMainMenuMusic ? 0 : P.MainMenuMusic;
		}
		// The filter is drawn in both modes, as PickRow is the first operand. Only with bEveryKey
		// is a pick of the default moved on to the next row, wrapping at the end: with 5 rows, a
		// default of 4 becomes 0.
		if (PickRow(G, Db.GalleryItems, P.VisualFilter) && G.bEveryKey &&
		    P.VisualFilter == uint32(Db.GlobalGalleryItems.DefaultVisualFilter))
		{
			P.VisualFilter = (P.VisualFilter + 1) % uint32(Db.GalleryItems.size());
		}
		GenRowSet(G, Db.Notifications, P.DisplayedOneOffNotifications);
		GenHandleSet(G, Db.Cryptids, P.UnviewedContent.Cryptids);
		GenHandleSet(G, Db.CollectableAnimals, P.UnviewedContent.Animals);
		GenHandleSet(G, Db.FishingFishs, P.UnviewedContent.Fish);
		GenHandleSet(G, Db.Scenarios, P.UnviewedContent.Scenarios);
		GenHandleSet(G, Db.ScenarioTypes, P.UnviewedContent.ScenarioTypeBreadcrumbs);
		P.UnviewedContent.IsRandomizePartyPopupShowed = G.Flag();
		P.UnviewedContent.IsRandomizeCharacterPopupShowed = G.Flag();
		// One time in four the step tracker keeps its default state, unless bEveryKey is set.
		if (G.Below(4) != 0 || G.bEveryKey)
		{
			FStepTrackerSaveData& S = P.StepTrackerData;
			S.DistanceUnits = EDistanceUnits(G.Below(3));
			S.StartDate = GenDate(G);
			S.LastSyncDate = GenDate(G);
			S.RecentLocationDate = GenDate(G);
			S.TotalSteps = G.MaybeZero();
			S.TotalDistance.Units = G.Float();
			S.RewardedDistance.Units = G.Float();
			S.MaxDistanceTravelled.Units = G.Float();
			S.IsWheelchairUser = G.Coin();
			S.ProgressDisplay = EStepTrackerProgressDisplay(G.Below(2));
		}
		// This is a list, not a set: the same gallery item can appear twice, and with different
		// visual states.
		for (uint32 Index = G.Many(4), Row = 0; Index > 0; --Index)
		{
			if (PickRow(G, Db.GalleryItems, Row))
			{
				P.GalleryItems.push_back(
					{FGalleryItem_ID(int32(Row)), G.Coin() ? EAchievementVisualState::Seen : EAchievementVisualState::New});
			}
		}
		GenRowMap(G, Db.Legs, P.LeastDaysForEachLeg, [&G] { return G.U32(); });
		GenEnumSet(G, GEPlayerProgressMarkersNames, P.ProgressMarkers);
		for (uint32 Index = G.Many(4); Index > 0; --Index)
		{
			// Either a large number below 2^52, which needs more than 32 bits for most draws, or
			// one from -999 to 0, so that sign and width are both exercised.
			P.RecentOnlineGravestones.push_back(G.Coin() ? int64(G.Random()) << 20 : -int64(G.Below(1000)));
		}

		const char* const Texts[] = {"", "1", "On", "\xC3\xA9lev\xC3\xA9", "a \"quoted\" text"};
		for (uint32 Index = G.Many(3); Index > 0; --Index)
		{
			// C++17 evaluates the right side of an assignment first, so the text is drawn before
			// the setting. Splitting this into two statements in the other order would give a
			// different save for the same seed.
			Run.AccessibilitySettings[PickEnum(G, GEAccessibilitySettingNames)] = Texts[G.Below(uint32(std::size(Texts)))];
		}
		GenRowSet(G, Db.Scenarios, Run.ScenariosUnlocked);
		GenRowSet(G, Db.Items, Run.ItemsUnlocked);
		GenRowSet(G, Db.CharacterClasses, Run.CharacterClassesUnlocked);
		GenRowSet(G, Db.Wagons, Run.WagonsUnlocked);
		GenEnumSet(G, GEEpitaphGroupsNames, Run.EpitaphGroupsUnlocked);
		GenRowSet(G, Db.ScenarioTypes, Run.ScenarioTypesComplete);
		GenRowMap(G, Db.GuidebookAchievements, Run.Achievements, [&G] { return G.Coin(); });
		GenRowMap(G, Db.GuidebookAchievements, Run.AchievementProgress, [&G] { return G.U32(); });
		GenRowSet(G, Db.Wagons, Run.CompletedWagons);
		GenEnumSet(G, GETraitsNames, Run.ObtainedTraits);
		GenRowMap(G, Db.Items, Run.RewardedItems, [&G] { return G.Int(); });
		GenRowMap(G, Db.CollectableAnimals, Run.TotalAnimals, [&G] { return G.Int(); });
		// Both totals 0 is left out of the text; a count of 0 or less reads as the cryptid's required count.
		GenRowMap(G, Db.FishingFishs, Run.TotalFish, [&G] { return std::pair<int32, int32>(1 + int32(G.Below(500)), G.Int()); });
		GenRowMap(G, Db.Cryptids, Run.CryptidEncounters, [&G] { return 1 + int32(G.Below(100)); });
		PickRow(G, Db.CommunityChallengePeriodSettings, Run.CommunityGoalConfiguration);
		// Team 0 stands for no team, and then the join date and contributions stay untouched.
		// CollectSaveFacts follows the same rule: it expects the team key to be absent and records
		// no join date.
		Run.CommunityGoalTeam = G.bEveryKey ? 1 + G.Below(2) : G.Below(3);
		if (Run.CommunityGoalTeam != 0)
		{
			Run.CommunityGoalJoinDate = G.U32();
			Run.CommunityGoalContributions = G.U32();
			Run.CommunityGoalGlobalContributions = G.Int();
		}
	}
}

// Loads the database on the first call and keeps it until the program ends, so the reference and
// its address stay the same. If loading throws, the static stays uninitialised and the next call
// tries again.
const GameDB& SampleSaveGameDB()
{
	static const std::unique_ptr<GameDB> Db = []
	{
		FString Text;
		const FString Path = FString(TREKWOOD_SOURCE_DIR) + "/Content/DB/GameDB.json";
		auto Loaded = std::make_unique<GameDB>();
		if (!FFileHelper::LoadFileToString(Text, Path) || !LoadGameDBFromJson(Text.ToStdString().c_str(), *Loaded))
		{
			throw std::runtime_error("the sample game database does not load");
		}
		return Loaded;
	}();
	return *Db;
}

// Gives a text to each key that GenGravestone and GenMember can choose from the arrays above, and
// to the heading and phrase keys of the sample database's predefined epitaphs. A key's text is the
// key with a prefix, such as "text of Heading_Rest".
void RegisterGeneratedEpitaphTables()
{
	const GameDB& Db = SampleSaveGameDB();
	const auto Register = [](const char* Id, const std::vector<std::string>& Keys)
	{
		auto Table = std::make_shared<FStringTable>();
		for (const std::string& Key : Keys)
		{
			Table->SetSourceString(FString(Key), FString("text of " + Key));
		}
		FStringTableRegistry::Get().RegisterStringTable(FName(Id), Table);
	};
	Register("ST_Epitaph_Heading", {HeadingKeys[0], HeadingKeys[1]});
	Register("ST_Epitaph_Phrase", {PhraseKeys[0], PhraseKeys[1]});
	Register("ST_Epitaph_Amendment", {AmendmentKeys[0], AmendmentKeys[1]});
	std::vector<std::string> Predefined;
	for (const PredefinedEpitaphsRow& Row : Db.PredefinedEpitaphs)
	{
		Predefined.push_back(Row.HeadingKey);
		Predefined.push_back(Row.PhraseKey);
	}
	Register("ST_Epitaph_Predefined", Predefined);
}

namespace
{
	// Unlike PickRow, this cannot report an empty table: it then returns 0, so callers must pass
	// tables that have rows.
	template <typename TRows>
	uint32 AnyRow(FGen& G, const TRows& Rows)
	{
		return G.Below(uint32(Rows.size()));
	}

	/** A member as the writer keeps it: status slots whose written members are all it holds. */
	void GenMember(const GameDB& Db, FGen& G, const FSimRunSaveData& Run, FPartyMember& M, FCharacterVisual& V)
	{
		std::vector<uint32> Traits;
		for (uint32 Index = G.Below(3); Index > 0; --Index)
		{
			Traits.push_back(PickEnum(G, GETraitsNames));
		}
		// MakePartyMember assigns the whole member, so it has to run before the fields below are
		// overwritten. The trait list may name the same trait twice.
		M = MakePartyMember(Db, AnyRow(G, Db.ClassVisualVariants), Traits);
		for (uint32 Stat = 0; Stat < SimStatCount; ++Stat)
		{
			// About half the stats keep what MakePartyMember gave them. For the others the value,
			// minimum and maximum are drawn independently, so a value may lie outside its own
			// range.
			if (G.Coin())
			{
				M.Stats[Stat] = G.Float();
				M.StatMin[Stat] = G.Float();
				M.StatMax[Stat] = G.Float();
				M.StatImproveChance[Stat] = G.Float();
				M.StatRevealed[Stat] = G.Coin();
			}
		}
		M.TravelHygieneDays = G.Float();
		M.RestCounterForRelaxedTrait = G.U32();
		M.RestCounterForLuckyTrait = G.U32();
		M.ClothesChangedCounter = G.U32();
		M.CanBeAllergic = G.Coin();
		M.CanBeGunshy = G.Coin();
		M.LastRestedLocation = AnyRow(G, Db.Locations);
		M.AbandonState = G.Below(3) == 0 ? int32(PickEnum(G, GEAbandonReasonsNames)) : 0;
		for (FStatusEffectSlot& Slot : M.StatusEffects)
		{
			// One slot in four starts with a number from 1 to 9, one in four starts with 0 and has
			// a third number from 1 to 4, and the rest are empty. The second and fourth numbers
			// are therefore never set on their own. The fractions 0.5 and 0.25 are exact in
			// binary.
			switch (G.Below(4))
			{
			case 0:
				Slot = {1.0f + float(G.Below(9)), float(G.Below(5)), float(G.Below(3)), G.Coin() ? 0.0f : 0.5f};
				break;
			case 1:
				Slot = {0.0f, 0.0f, 1.0f + float(G.Below(4)), G.Coin() ? 0.0f : 0.25f};
				break;
			default:
				Slot = {};
			}
		}
		for (uint32 Index = G.Below(3); Index > 0; --Index)
		{
			M.IllnessHistory[AnyRow(G, Db.StatusEffects)] = G.Int();
		}
		// A member still in the party takes the run's route when read; one that left keeps its own.
		M.LastRoute = M.IsActive() ? Run.RoutePath : AnyRow(G, Db.Routes);
		V.Name = FText::FromString(FString(NameOf(Db, G, G.Below(50))));
		V.SafeName = FCharacterName_ID(int32(AnyRow(G, Db.CharacterNames)));
		V.DeathStatChange = FStatChangeType_ID(G.Coin() ? Db.GlobalNulls.StatChangeType : int32(AnyRow(G, Db.StatChangeTypes)));
		// With no predefined epitaphs the coin is not drawn and the flag stays off; the ID is then
		// set to 0 instead of a random row, so an unused ID has one fixed value.
		V.bHasGravestonePredefinedID = !Db.PredefinedEpitaphs.empty() && G.Coin();
		V.GravestonePredefinedID = FPredefinedEpitaph_ID(V.bHasGravestonePredefinedID ? int32(AnyRow(G, Db.PredefinedEpitaphs)) : 0);
		// The three keys are set together or left alone together, so a member never has a heading
		// without a phrase.
		if (G.Coin())
		{
			V.GravestoneHeading = FString(HeadingKeys[G.Below(2)]);
			V.GravestonePhrase = FString(PhraseKeys[G.Below(2)]);
			V.GravestoneAmendment = FString(AmendmentKeys[G.Below(2)]);
		}
	}

	/** The week of the read clock that GenerateSave's readers use (2026-01-01): its Monday and six days on. */
	int64 GenWeeklyStart(FGen& G)
	{
		// Seconds from 2020-01-01 to the Monday: 2189 days times 86400 is 189129600.
		const int64 Monday = (FDateTime(2025, 12, 29) - FDateTime(2020, 1, 1)).GetTicks() / ETimespan::TicksPerSecond;
		// The offset stays below 4 * 86400 = 345600 seconds, so the latest start is one second
		// before the end of Thursday, 1 January 2026, the day the weekly challenge is computed for
		// in GenRun.
		return Monday + int64(G.Below(4 * 86400));
	}

	// Fills the run state and visuals of a save whose profile is done. The order matters: the
	// scenario decides the contract, waypoints, weather and variables, and the map is laid out
	// from the generator state, scenario and date, so none of these may change after that step.
	void GenRun(const GameDB& Db, FGen& G, FGeneratedSave& Save)
	{
		FSimRunState& Run = *Save.Run;
		FVisuals& Visuals = Save.Visuals;
		const FEventDatabase& Events = SaveTestEvents(Db);
		const uint32 States[] = {4, 6, 7};
		Run.GameState = States[G.Below(3)];
		Run.RunSeed = G.U32();
		for (uint32& Word : Run.Random.Q)
		{
			Word = G.U32();
		}
		Run.Random.Carry = G.U32();
		Run.Random.Index = G.Below(8);
		Run.StartTime = {1800 + G.Below(100), G.Below(365 * 86400)};
		Run.DateTime = {Run.StartTime.Year + G.Below(2), G.Below(365 * 86400)};
		const uint32 WeeklySlot = uint32(Db.GlobalWeeklyChallenges.WeeklyChallengeScenario);
		// A weekly run needs a schedule, a slot apart from the null scenario and a week that races a real one.
		const uint32 Null = uint32(Db.GlobalNulls.Scenario);
		const FWeeklyChallengeDetails Week = ComputeWeeklyChallengeDetails(FDateTime(2026, 1, 1), 0, Db);
		// The one-in-five draw stands first, so it is taken whether or not the database has a
		// weekly schedule.
		const bool bWeekly = G.Below(5) == 0 && Week.EndTime.GetTicks() != 0 && WeeklySlot != Null &&
		                     uint32(Week.Scenario.GetIndex()) != Null;
		if (bWeekly)
		{
			Run.WeeklyChallengeStartTime = GenWeeklyStart(G);
			FDateTime Start;
			WeeklyChallengeStartDateTime(Run.WeeklyChallengeStartTime, Start);
			// The scenario is computed again from the start time just drawn rather than taken from
			// Week, so that the start time and the scenario stored in the run agree.
			Run.Scenario = uint32(ComputeWeeklyChallengeDetails(Start, 0, Db).Scenario.GetIndex());
		}
		else
		{
			// Any scenario but the null one and the weekly challenge's slot.
			do
			{
				// Repeats until a scenario fits, so the table must hold at least one besides the
				// null scenario and the weekly slot, or the loop never ends.
				Run.Scenario = AnyRow(G, Db.Scenarios);
			} while (Run.Scenario == uint32(Db.GlobalNulls.Scenario) || Run.Scenario == WeeklySlot);
			Run.ContractConfig = GenContract(Db, G);
		}
		// The scenario's pre-discovered waypoints, which a read adds to what was saved.
		for (const ScenarioDiscoveredWaypointsRow& Row : Db.ScenarioDiscoveredWaypoints)
		{
			if (uint32(Row.Name) == Run.Scenario)
			{
				Run.DiscoveredWaypoints.insert(uint32(Row.Waypoint));
			}
		}
		// A run without a weather takes its scenario's when read: a run always has one.
		Run.Weather = uint32(Db.Scenarios[Run.Scenario].DefaultWeather);
		Run.Status = EScenarioStatus(G.Below(5));
		Run.CharactersUserLimit = G.Below(6);
		// The run needs one variable for each local of its scenario's event. With SaveTestEvents
		// that is two, or none if the event is row 0. The index is used as it comes, so the
		// scenario's event must be among Events.
		const uint64 Script = Events.FindEventIndex(uint32(Db.Scenarios[Run.Scenario].Event));
		for (size_t Index = 0; Index < Events.Events[size_t(Script)].Locals.size(); ++Index)
		{
			Run.Variables.push_back(G.Int());
		}
		Visuals.ScenarioScore = G.MaybeZero();
		FCurrentRunStats& Stats = Visuals.CurrentRunStats;
		for (uint32 Index = G.Below(4); Index > 0; --Index)
		{
			Stats.RecentEvents.push_back(FGeneratedEventScript_ID(int32(AnyRow(G, Db.GeneratedEventScripts))));
		}
		Stats.HuntingStats = {G.MaybeZero(), G.MaybeZero(), G.MaybeZero()};
		Stats.FishingStats.FoodCollected = G.MaybeZero(); // the times run are not saved
		Stats.CollectableAnimalStats = {G.MaybeZero(), G.MaybeZero()};
		for (uint32 Index = G.Below(3); Index > 0; --Index)
		{
			Run.AchievementProgressThisRun[AnyRow(G, Db.GuidebookAchievements)] = G.U32();
		}
		for (uint32 Index = G.Below(3); Index > 0; --Index)
		{
			Run.AchievementsCompletedThisRun.push_back(AnyRow(G, Db.GuidebookAchievements));
		}
		AddGravestones(Db, G, G.Below(3), Run.OnlineGravestone, Visuals.OnlineGravestoneEpitaphs);
		// Half the runs keep their initial values for this whole group, and in the others each
		// count is still 0 at least half the time, so both full and sparse runs occur.
		if (G.Coin())
		{
			Run.MilesTraveled = float(G.Below(3000));
			Run.RouteDecisionPartingOfRoads = AnyRow(G, Db.Routes);
			Run.RouteDecisionTwinIslandLookout = AnyRow(G, Db.Routes);
			Run.StartWagon = AnyRow(G, Db.Wagons);
			uint32* Counts[] = {&Run.BreakdownCount, &Run.TradeCount, &Run.ShoppingCount, &Run.ShoppingCountTotal,
			                    &Run.GravestoneCount, &Run.GravestonesConsumed, &Run.HuntingOpportunities,
			                    &Run.FishingMingamesRun, &Run.FishingOpportunities};
			for (uint32* Count : Counts)
			{
				*Count = G.Coin() ? 0 : G.U32();
			}
		}
		uint32* Counters[] = {&Run.EventsCompleteThisRun, &Run.FoodConsumedThisRun, &Run.FishCaughtThisRun,
		                      &Run.HuntingShotsFired, &Run.HuntingShotsHit, &Run.SkillChecksPerformed,
		                      &Run.SkillChecksSucceeded};
		for (uint32* Counter : Counters)
		{
			*Counter = G.U32();
		}
		for (uint32 Index = G.Below(3); Index > 0; --Index)
		{
			// Index serves as the salt and is never 0 here, so two entries end in different
			// numbers, such as "Z 2" and "Z 1", and cannot overwrite each other.
			Run.TimesTalkedToNPC[NameOf(Db, G, Index)] = G.Int();
		}
		// Comes before the wear, grease and damage are drawn, so that the drawn values are the
		// ones that stay.
		SetRunWagon(Db, Run, AnyRow(G, Db.Wagons));
		Run.WagonWear = G.Below(3) == 0 ? 0.0f : G.Float();
		Run.WagonGreaseDays = G.U32();
		for (uint32& Cell : Run.WagonDamage)
		{
			Cell = G.Below(4);
		}
		Run.OxenCount = G.Below(8);
		Run.OxenExhaustedCount = G.Below(3);
		if (Run.GameState != uint32(EGameState::Location))
		{
			// On the move the map is laid out as the reader lays it out again: from a copy of the generator.
			bool bLaidOut = false;
			// Tries the maps in order and keeps the first that can be laid out.
			for (uint32 Map = 0; Map < Db.WaypointMaps.size() && !bLaidOut; ++Map)
			{
				// Both copies are made anew for each map, so a failed attempt leaves no trace in
				// the run. Run.Random does not move on even after success, because a reader has to
				// start from the same state to arrive at the same map.
				FSimRandom Copy = Run.Random;
				FWaypointData Data = Run.WaypointData;
				if (BuildWaypointMap(Db, MakeQuestIdSet(Run.Quests), Run.Scenario, Run.RoutePath,
				                     int32(Run.DateTime.Year), Copy, Data, Map))
				{
					Run.WaypointData = Data;
					// Progress starts where the laid-out segment does, so it agrees with the map.
					Run.RouteProgress = Data.SegmentStart;
					bLaidOut = true;
				}
			}
			if (!bLaidOut)
			{
				// When no map can be laid out, the run falls back to the one state that the check
				// above treats as needing no map.
				Run.GameState = uint32(EGameState::Location);
			}
		}
		for (uint32 Index = G.Below(5); Index > 0; --Index)
		{
			// Characters and their visuals are matched by index, so both lists grow together, by 0
			// to 4 members. GenMember takes references to the new last elements and must not grow
			// either list.
			Run.Characters.emplace_back();
			Visuals.Characters.emplace_back();
			GenMember(Db, G, Run, Run.Characters.back(), Visuals.Characters.back());
		}
	}
}

// Builds one event for each row of GeneratedEventScripts, with the row as its ID, and caches the
// result by the database's address. The lock covers both lookup and building. The reference stays
// valid after the lock is released, until a database with another table size turns up at the same
// address.
const FEventDatabase& SaveTestEvents(const GameDB& Db)
{
	static std::mutex Mutex;
	static std::map<const GameDB*, std::unique_ptr<FEventDatabase>> ByDb;
	std::lock_guard<std::mutex> Lock(Mutex);
	// A database made on the stack may take the address of one gone before: its table size tells them apart.
	std::unique_ptr<FEventDatabase>& Events = ByDb[&Db];
	if (!Events || Events->Events.size() != Db.GeneratedEventScripts.size())
	{
		Events = std::make_unique<FEventDatabase>();
		for (uint32 Row = 0; Row < Db.GeneratedEventScripts.size(); ++Row)
		{
			FEventDefinition Event;
			Event.Id = Row;
			// Row 0 gets no locals and every other row two, so runs without variables are possible
			// as well as runs with them.
			if (Row != 0)
			{
				Event.Locals = {{InternEventString(*Events, "Stage"), 0}, {InternEventString(*Events, "Distance"), 0}};
			}
			Events->Events.push_back(std::move(Event));
		}
	}
	return *Events;
}

// Makes the save for a seed. Scale repeats the rounds that fill the named maps and lists, and 0
// leaves those empty. The run is generated last, so the profile of a given seed is the same with
// and without one. Save.Run is created in either case, because some profile-wide values, such as
// unlocks and gravestone drops, are kept there.
FGeneratedSave GenerateSave(const GameDB& Db, uint32 Seed, uint32 Scale, bool bWithRun, bool bEveryKey)
{
	FGen G(Seed);
	G.bEveryKey = bEveryKey;
	FGeneratedSave Save;
	Save.Run = std::make_unique<FSimRunState>(Db);
	FSimRunState& Run = *Save.Run;
	FSavedProfile& P = Save.Profile;
	P.VisualFilter = uint32(Db.GlobalGalleryItems.DefaultVisualFilter);
	uint32* Counters[] = {&P.XP, &P.TotalScore, &P.TimePlayed, &P.ShortestRun, &P.LongestRun, &P.DeathCount,
	                      &P.DysenteryDeathCount, &P.MostRecentWeeklyChallengeTime, &P.ScenariosCompletedTotal,
	                      &P.FoodConsumed, &P.AnimalsCollected, &P.MoneySpent, &P.RouteChallengesCompleted,
	                      &P.LastNotificationPostTime, &P.CommunityGoalCentralWins, &P.CommunityGoalUnionWins,
	                      &P.GalleryTokens, &P.ContractRewardsHighWaterMark};
	// Without bEveryKey a counter is set to 0 at least one time in four. With it the lowest bit is
	// set, so 0 becomes 1 and 6 becomes 7, and no counter is zero.
	for (uint32* Counter : Counters)
	{
		*Counter = G.Below(4) == 0 && !G.bEveryKey ? 0 : G.U32() | uint32(G.bEveryKey);
	}
	// Replaces the value the loop has just drawn with one from 0 to 99, or 1 to 100 with
	// bEveryKey.
	P.ContractRewardsHighWaterMark = G.Below(100) + uint32(G.bEveryKey);
	Run.CollectableAnimalRareSpawnChance = G.Float();
	Run.EventsCompleteCount = G.U32();
	Run.TotalMilesTraveled = G.U32();
	// These three live in the run state, outside the counter table, so they are kept from being
	// zero separately.
	if (bEveryKey)
	{
		Run.CollectableAnimalRareSpawnChance += Run.CollectableAnimalRareSpawnChance == 0.0f ? 0.25f : 0.0f;
		Run.EventsCompleteCount |= 1;
		Run.TotalMilesTraveled |= 1;
	}
	for (uint32 Round = 0; Round < Scale; ++Round)
	{
		// The first round uses bare names, which can match scenario types; later rounds append
		// their number, so "Z" becomes "Z 2" in the third. A larger Scale thus adds map entries
		// instead of overwriting the earlier ones.
		const uint32 Salt = Round == 0 ? 0 : Round;
		for (uint32 Index = G.Many(4); Index > 0; --Index)
		{
			FScenarioStats Stats;
			Stats.HighScores = GenScore(G);
			Stats.SuccessfulEmigrantCount = G.MaybeZero();
			Stats.AttemptCount = G.MaybeZero();
			Stats.SuccessfulAttemptCount = G.MaybeZero();
			P.ScenarioStats[FName(std::string_view(NameOf(Db, G, Salt)))] = Stats;
		}
		for (uint32 Index = G.Many(3); Index > 0; --Index)
		{
			P.ContractStats[FName(std::string_view(NameOf(Db, G, Salt)))] = GenScore(G);
		}
		for (uint32 Index = G.Many(3); Index > 0; --Index)
		{
			FUnlockableContractStats Stats;
			Stats.RewardReceived = G.Coin();
			Stats.IsPurchaseSeen = G.Coin();
			Stats.ReachedBountyConditions = GenBountyMap(Db, G);
			Stats.FailedBountyConditions = GenBountyMap(Db, G);
			P.UnlockableContractStats[FName(std::string_view(NameOf(Db, G, Salt)))] = Stats;
		}
		for (uint32 Index = G.Many(4); Index > 0; --Index)
		{
			P.UnlockableContracts.push_back(FUnlockableContract_ID(int32(G.Below(uint32(Db.UnlockableContracts.size())))));
		}
		for (uint32 Index = G.Many(4); Index > 0; --Index)
		{
			const FActiveContractConfig Config = GenContract(Db, G);
			std::string Key = FormSaveSlotKey(Db, G.Below(uint32(Db.Scenarios.size())), Config, false);
			// One key in four gets an extra name at its end, which brings quotes, tabs and
			// non-ASCII letters into the keys.
			if (G.Below(4) == 0)
			{
				Key += ExtraNames[G.Below(uint32(std::size(ExtraNames)))];
			}
			P.CompletedContracts.insert({G.U32(), FString(Key)});
		}
		// The two halves of a gravestone go to different owners: the drop to the run state, the
		// epitaph to the profile. They still belong together by index.
		AddGravestones(Db, G, G.Many(4), Run.Gravestone, P.GravestoneEpitaphs);
	}
	for (uint32 Index = G.Many(3); Index > 0; --Index)
	{
		P.AdditionalLeaderboardScores[PickEnum(G, GELeaderboardsNames)] = GenScore(G);
	}
	GenProfileExtras(Db, G, P, Run);
	if (bWithRun)
	{
		GenRun(Db, G, Save);
	}
	return Save;
}

namespace
{
	// Gathers facts under a current path. Kind says how to read a value: 'i' integer, 'f' float
	// bits, 's' text, 'b' flag, 'd' date, and 'a' for a key that must be absent. It holds
	// references only, so the database and the fact list must outlive it.
	struct FFactCollector
	{
		const GameDB& Db;
		std::vector<FSaveFact>& Facts;
		std::vector<std::string> Path;

		void Add(const std::string& Key, char Kind, std::string Value)
		{
			// Works on a copy, so Path stays the parent and the next key can be added beside this
			// one.
			std::vector<std::string> Full = Path;
			Full.push_back(Key);
			Facts.push_back({std::move(Full), Kind, std::move(Value)});
		}
		// A zero is recorded as an absent key, unless bOmitZero is false, in which case "0" itself
		// is expected.
		void Int(const std::string& Key, int64 Value, bool bOmitZero = true)
		{
			if (Value != 0 || !bOmitZero)
			{
				Add(Key, 'i', std::to_string(Value));
			}
			else
			{
				Add(Key, 'a', "");
			}
		}
		void Float(const std::string& Key, float Value)
		{
			// Records the bit pattern in hex, so a comparison is exact and not subject to decimal
			// rounding: 1.0f becomes 3f800000. Eight digits and the terminator fit the buffer.
			uint32 Bits = 0;
			std::memcpy(&Bits, &Value, 4);
			char Text[16];
			std::snprintf(Text, sizeof(Text), "%08x", Bits);
			Add(Key, 'f', Text);
		}
		void Score(const FPlayerScoreInfo& S)
		{
			Int("HighScoreTravel", S.Travel);
			Int("HighScoreTime", S.Time);
			Int("HighScoreCharacter", S.Character);
			Int("HighScoreMoney", S.Money);
			Int("HighScoreFinalLocation", S.FinalLocation);
			Int("HighScoreSpecial", S.Special);
			Int("HighScoresAnimalsFound", S.AnimalsFound);
			Int("HighScoresWagonCondition", S.WagonCondition);
			Int("HighScoreScenario", S.Scenario);
			Int("HighScoreTotal", S.Total);
			Int("Context", S.Context);
		}
		// Adds to whatever Path the caller has set and leaves it as it was. Epitaphs is read at
		// each index of Drops, so it must be at least as long. A part such as "#0" stands for a
		// position in a list.
		void Gravestones(const std::string& Key, const std::vector<FGravestoneDrop>& Drops,
		                 const TArray<GravestoneEpitaph>& Epitaphs)
		{
			for (size_t Index = 0; Index < Drops.size(); ++Index)
			{
				Path.push_back(Key);
				Path.push_back("#" + std::to_string(Index));
				Add("CharacterName", 's', Epitaphs[Index].CharacterName.ToString().ToStdString());
				Add("Route", 's', Db.Routes[Drops[Index].Route].Name);
				Float("RouteProgress", Drops[Index].RouteProgress);
				if (Epitaphs[Index].Kind == 0)
				{
					Add("Heading", 's', Epitaphs[Index].Heading.ToStdString());
				}
				else
				{
					Add("Predefined", 's', Db.PredefinedEpitaphs[Epitaphs[Index].PredefinedEpitaph].Name);
				}
				for (size_t Item = 0; Item < Drops[Index].Items.size(); ++Item)
				{
					Path.push_back("Items");
					Path.push_back("#" + std::to_string(Item));
					Add("ItemKind", 's', Db.Items[Drops[Index].Items[Item].ItemKind].Name);
					Int("ItemCount", Drops[Index].Items[Item].ItemCount, false);
					// Undoes the two pushes above; without it the next item would be recorded
					// inside this one.
					Path.resize(Path.size() - 2);
				}
				Path.resize(Path.size() - 2);
			}
		}
	};
}

// Records a selection of the save's members, not all of them. It reads Save.Run throughout, so the
// pointer must be set even for a save generated without a run.
std::vector<FSaveFact> CollectSaveFacts(const GameDB& Db, const FGeneratedSave& Save)
{
	std::vector<FSaveFact> Facts;
	FFactCollector C{Db, Facts, {"Profile"}};
	const FSavedProfile& P = Save.Profile;
	C.Int("XP", P.XP);
	C.Int("TotalScore", P.TotalScore);
	C.Int("GalleryTokens", P.GalleryTokens);
	C.Int("EventsCompleteCount", Save.Run->EventsCompleteCount, false);
	C.Float("CollectableAnimalRareSpawnChance", Save.Run->CollectableAnimalRareSpawnChance);
	for (const auto& [Name, Stats] : P.ScenarioStats)
	{
		C.Path = {"Profile", "ScenarioStats", Name.GetPlainNameString()};
		// An entry equal to the default is expected to be missing altogether. Its name is taken
		// off the path again and becomes the key of the absence fact, and no facts are recorded
		// for its members.
		if (Stats == FScenarioStats())
		{
			C.Path.pop_back();
			C.Add(Name.GetPlainNameString(), 'a', "");
			continue;
		}
		C.Score(Stats.HighScores);
		C.Int("AttemptCount", Stats.AttemptCount);
	}
	for (const auto& [Name, Score] : P.ContractStats)
	{
		C.Path = {"Profile", "ContractStats", Name.GetPlainNameString()};
		C.Score(Score);
	}
	for (const auto& [Name, Stats] : P.UnlockableContractStats)
	{
		C.Path = {"Profile", "UnlockableContractStats", Name.GetPlainNameString()};
		C.Add("RewardReceived", 'b', Stats.RewardReceived ? "true" : "false");
		C.Add("PurchaseSeen", 'b', Stats.IsPurchaseSeen ? "true" : "false");
		for (const auto& [Set, List] : Stats.ReachedBountyConditions)
		{
			for (size_t Index = 0; Index < List.size(); ++Index)
			{
				C.Path = {"Profile", "UnlockableContractStats", Name.GetPlainNameString(), "ReachedBountyConditions",
				          Db.ContractBountyConditionSets[Set.GetIndex()].Name};
				C.Add("#" + std::to_string(Index), 's', Db.ContractBountyConditions[List[Index].GetIndex()].Name);
			}
		}
	}
	for (const auto& [Board, Score] : P.AdditionalLeaderboardScores)
	{
		C.Path = {"Profile", "AdditionalLeaderboardScores", ELeaderboardsToString(int32(Board))};
		C.Score(Score);
	}
	C.Path = {"Profile", "UnlockableContracts"};
	for (size_t Index = 0; Index < P.UnlockableContracts.size(); ++Index)
	{
		C.Add("#" + std::to_string(Index), 's', Db.UnlockableContracts[P.UnlockableContracts[Index].GetIndex()].Name);
	}
	C.Path = {"Profile"};
	C.Gravestones("Gravestone", Save.Run->Gravestone, P.GravestoneEpitaphs);
	C.Path = {"Profile", "UnviewedContent"};
	C.Add("CharacterCustomizationPartyRandomizePopupShowed", 'b',
	      P.UnviewedContent.IsRandomizePartyPopupShowed ? "true" : "false");
	C.Path = {"Profile", "StepTrackerData"};
	C.Int("TotalSteps", P.StepTrackerData.TotalSteps);
	// A start date that is not after 2020-01-01 gives no fact at all, neither a value nor an
	// absence.
	if (P.StepTrackerData.StartDate > FDateTime(2020, 1, 1))
	{
		// Python turns the ISO date into seconds since 2020 itself.
		C.Add("StartDate", 'd', P.StepTrackerData.StartDate.ToIso8601().ToStdString());
	}
	// The sorted sets: the first name is the least in byte order, or the shortest for the progress markers.
	C.Path = {"Profile", "ItemsUnlocked"};
	if (!Save.Run->ItemsUnlocked.empty())
	{
		// Sets hold row numbers, which say nothing about name order, so all names are compared.
		// std::string compares bytes as unsigned, which puts non-ASCII letters after "Z".
		std::string Least = Db.Items[*Save.Run->ItemsUnlocked.begin()].Name;
		for (const uint32 Item : Save.Run->ItemsUnlocked)
		{
			Least = std::min(Least, Db.Items[Item].Name);
		}
		C.Add("#0", 's', Least);
	}
	C.Path = {"Profile", "ProgressMarkers"};
	if (!P.ProgressMarkers.empty())
	{
		std::string Least = EPlayerProgressMarkersToString(int32(*P.ProgressMarkers.begin()));
		for (const uint32 Marker : P.ProgressMarkers)
		{
			const std::string Name = EPlayerProgressMarkersToString(int32(Marker));
			// Length decides first and byte order only breaks ties, so "Zz" comes before "Abc".
			Least = Name.size() < Least.size() || (Name.size() == Least.size() && Name < Least) ? Name : Least;
		}
		C.Add("#0", 's', Least);
	}
	C.Path = {"Profile"};
	if (Save.Run->CommunityGoalTeam != 0)
	{
		C.Add("CommunityGoalTeam", 's', EWeeklyCommunityGoalTeamsToString(int32(Save.Run->CommunityGoalTeam)));
		C.Int("CommunityGoalJoinDate", Save.Run->CommunityGoalJoinDate, false);
	}
	else
	{
		C.Add("CommunityGoalTeam", 'a', "");
	}
	return Facts;
}

// Writes one JSON object per line. Values are strings even for numbers, which keeps every digit of
// a 64-bit integer; the kind tells the reader how to convert them.
std::string SaveFactsToJsonLines(const std::vector<FSaveFact>& Facts)
{
	const auto Quote = [](const std::string& Text)
	{
		std::string Out = "\"";
		// The bytes must be unsigned: where char is signed, a UTF-8 byte such as 0xC3 would be
		// negative, count as below 0x20 and be escaped. As it is, such bytes pass through
		// unchanged.
		for (const unsigned char C : Text)
		{
			if (C == '"' || C == '\\')
			{
				Out += '\\';
				Out += char(C);
			}
			else if (C < 0x20)
			{
				char Escape[8];
				std::snprintf(Escape, sizeof(Escape), "\\u%04x", C);
				Out += Escape;
			}
			else
			{
				Out += char(C);
			}
		}
		return Out + '"';
	};
	std::string Out;
	for (const FSaveFact& Fact : Facts)
	{
		Out += "{\"path\": [";
		for (size_t Index = 0; Index < Fact.Path.size(); ++Index)
		{
			Out += (Index != 0 ? ", " : "") + Quote(Fact.Path[Index]);
		}
		Out += "], \"kind\": \"";
		Out += Fact.Kind;
		Out += "\", \"value\": " + Quote(Fact.Value) + "}\n";
	}
	return Out;
}

// Takes a generated save with a run and replaces its scenario by the given one, which must be a
// valid row. The contract, weekly start and gravestones are reset, with each drop list and its
// epitaph list cleared together so that they still match by index.
FGeneratedSave GenerateStoredRun(const GameDB& Db, const FEventDatabase& Events, uint32 Seed, uint32 Scenario)
{
	FGeneratedSave Save = GenerateSave(Db, Seed, 1, true);
	FSimRunState& Run = *Save.Run;
	Run.Scenario = Scenario;
	Run.ContractConfig = FActiveContractConfig();
	Run.WeeklyChallengeStartTime = 0;
	Run.Gravestone.clear();
	Run.OnlineGravestone.clear();
	Save.Profile.GravestoneEpitaphs.clear();
	Save.Visuals.OnlineGravestoneEpitaphs.clear();
	const uint64 Script = Events.FindEventIndex(uint32(Db.Scenarios[Scenario].Event));
	// The variables drawn for the old scenario are replaced by one for each local of the new
	// event, all set to 7. An event index beyond the table gives an empty list.
	Run.Variables.assign(Script < Events.Events.size() ? Events.Events[size_t(Script)].Locals.size() : 0, 7);
	return Save;
}
