// `trekwood save stats FILE`: every profile statistic of a save as the menus read it, outside a run, at the clock of
// --now (default: the system clock) for the statistics that depend on time.

#include "Save.h"
#include "SaveStatsSession.h"

#include "ClockOptions.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnumNames.h"
#include "LiveContent/WeeklyChallenges.h"

#include <cstdio>

namespace Trekwood
{
	namespace
	{
		std::string Text(const FString& Value)
		{
			return Value.ToStdString();
		}

		std::string Date(const FDateTime& Value)
		{
			return Value.ToIso8601().ToStdString();
		}

		// Works for any content table whose rows have a Name. A negative row or one past the end
		// gives "(none)". The pointer refers to the table's own string, so it is valid only while
		// the table is loaded and unchanged.
		template <typename TRows>
		const char* RowName(const TRows& Rows, int32 Row)
		{
			return Row >= 0 && size_t(Row) < Rows.size() ? Rows[size_t(Row)].Name.c_str() : "(none)";
		}

		const char* StatusName(ECommunityGoalStatus Status)
		{
			// Indexed by the enumeration's numeric value, so the names must stay in its order. A
			// value of 3 or more prints "?" instead of reading past the array.
			static const char* const Names[] = {"NotAllowed", "Outdated", "Active"};
			return uint32(Status) < 3 ? Names[uint32(Status)] : "?";
		}

		// Label is printed as given and the line is ended here. Callers that have already begun a
		// line pass " high score" with a leading space to continue it.
		void PrintScore(const char* Label, const FPlayerScoreInfo& Score)
		{
			std::printf("%s total %d (travel %d, time %d, character %d, money %d, final location %d, special %d, "
			            "animals %d, wagon %d, scenario %d)\n",
			            Label, Score.Total, Score.Travel, Score.Time, Score.Character, Score.Money, Score.FinalLocation,
			            Score.Special, Score.AnimalsFound, Score.WagonCondition, Score.Scenario);
		}
	}

	// Prints a fixed sequence of sections to standard output, reading through the profile stats
	// interface after the first one. Returns 0 once all are printed, or the code of OpenSavedStats
	// if content or save fails to load; no section is printed in that case.
	int RunSaveStats(const FParsedArgs& Args, const std::string& Path)
	{
		const std::unique_ptr<FFixedDateTimeClock> Clock = MakeClockFromOptions(Args);
		// Declared after Clock so that it is destroyed first, while the clock it was given still
		// exists. It is installed before the save is opened, so loading and every later read see
		// the same time.
		std::unique_ptr<FScopedDateTimeClock> Scope;
		if (Clock != nullptr)
		{
			Scope = std::make_unique<FScopedDateTimeClock>(*Clock);
		}
		FSavedStatsSession Session;
		if (const int Code = OpenSavedStats(Args, Path, Session))
		{
			return Code;
		}
		// S and Db both refer into Session, which therefore has to live as long as the printing
		// does.
		UWGSavedGameStats* S = Session.Stats;
		const GameDB& Db = Session.Instance->GameDB;
		using I = IWGProfileStatsInterface;

		std::printf("saved runs: %zu\n", S->ActiveScenarios.size());
		for (const FString& Slot : S->ActiveScenarios)
		{
			std::printf("  %s\n", Text(Slot).c_str());
		}
		std::printf("collected fish: %zu\n", I::Execute_GetCollectedFish(S).size());
		for (const auto& [Fish, Stats] : I::Execute_GetCollectedFish(S))
		{
			std::printf("  %s: %d caught, largest %d\n", RowName(Db.FishingFishs, Fish.GetIndex()), Stats.TotalCollected,
			            Stats.LargestFish);
		}
		std::printf("collected animals: %zu\n", I::Execute_GetCollectedAnimals(S).size());
		for (const auto& [Animal, Count] : I::Execute_GetCollectedAnimals(S))
		{
			std::printf("  %s: %d\n", RowName(Db.CollectableAnimals, Animal.GetIndex()), Count);
		}
		// Fetched once and looked up for each encounter below. The loop runs over encounters, so a
		// cryptid that is discovered but has no encounter entry is not listed.
		const FCryptidSet Discovered = I::Execute_GetDiscoveredCryptids(S);
		std::printf("cryptid encounters: %zu\n", I::Execute_GetCryptidEncounters(S).size());
		for (const auto& [Cryptid, Count] : I::Execute_GetCryptidEncounters(S))
		{
			std::printf("  %s: %d%s\n", RowName(Db.Cryptids, Cryptid.GetIndex()), Count,
			            Discovered.count(Cryptid) != 0 ? " (discovered)" : "");
		}
		// The week's start is worked out from the current clock and then used as the key for the
		// rewards, so --now selects which week is shown. The heading prints the same value that is
		// queried.
		const FDateTime Week = ComputeWeeklyChallengeDetails(FDateTime::UtcNow(), 0, Db).StartTime;
		std::printf("weekly rewards of the week from %s:\n", Date(Week).c_str());
		for (const FWeeklyRewardState& Reward : I::Execute_GetWeeklyRewards(S, Week))
		{
			std::printf("  target %d: %s x %d, %s\n", Reward.RewardInfo.TargetScore,
			            RowName(Db.Items, Reward.RewardInfo.Item.GetIndex()), Reward.RewardInfo.Count,
			            Reward.RecievedState == EWeeklyRewardRecieveState::PreviouslyRecieved ? "received"
			                                                                                  : "not received");
		}
		std::printf("scenario types:\n");
		// Walks the content table instead of the save's entries, so types that were never played
		// are listed too. The position in the table is the row ID; contracts and unlockable
		// contracts below follow the same pattern.
		for (size_t Type = 0; Type < Db.ScenarioTypes.size(); ++Type)
		{
			const FScenarioStats Stats = I::Execute_GetPlayerStatsForScenario(S, FScenarioType_ID(int32(Type)));
			std::printf("  %s: %d attempts, %d successful, %d emigrants;", Db.ScenarioTypes[Type].Name.c_str(),
			            Stats.AttemptCount, Stats.SuccessfulAttemptCount, Stats.SuccessfulEmigrantCount);
			PrintScore(" high score", Stats.HighScores);
		}
		std::printf("contracts:\n");
		for (size_t Contract = 0; Contract < Db.Contracts.size(); ++Contract)
		{
			std::printf("  %s:", Db.Contracts[Contract].Name.c_str());
			PrintScore(" high score", I::Execute_GetPlayerStatsForContract(S, FContract_ID(int32(Contract))).HighScores);
		}
		std::printf("unlockable contracts:\n");
		for (size_t Row = 0; Row < Db.UnlockableContracts.size(); ++Row)
		{
			// Each line joins three reads for the same row: the stats record, the unlocked test
			// and the reward test. The condition sets are given only as counts.
			const FUnlockableContract_ID Id{int32(Row)};
			const FUnlockableContractStats Stats = I::Execute_GetPlayerStatsForUnlockableContract(S, Id);
			std::printf("  %s: unlocked %s, reward %s, purchase seen %s, %zu condition sets reached, %zu failed\n",
			            Db.UnlockableContracts[Row].Name.c_str(), I::Execute_IsUnlockableContractUnlocked(S, Id) ? "yes" : "no",
			            I::Execute_HasRecievedRewardForUnlockableContract(S, Id) ? "received" : "not received",
			            Stats.IsPurchaseSeen ? "yes" : "no", Stats.ReachedBountyConditions.size(),
			            Stats.FailedBountyConditions.size());
		}
		std::printf("gallery:\n");
		// In the order of the state's numeric value: 0 is "Locked", 3 is "Seen". The State < 4
		// test below has to grow with this array, or an added name would print as "?".
		static const char* const States[] = {"Locked", "Unlocked", "New", "Seen"};
		for (const FGalleryItemInfo& Item : I::Execute_GetUnlockedGalleryItems(S))
		{
			const uint32 State = uint32(Item.State);
			std::printf("  %s: %s\n", RowName(Db.GalleryItems, Item.ItemID.GetIndex()), State < 4 ? States[State] : "?");
		}
		std::printf("gallery tokens: %d\n", I::Execute_GetGalleryTokens(S));
		std::printf("visual filter: %s\n", RowName(Db.GalleryItems, I::Execute_GetActiveVisualFilter(S).GetIndex()));
		std::printf("main menu music: %u%s\n", unsigned(I::Execute_GetMainMenuMusic(S)),
		            I::Execute_IsMainMenuMusicShuffled(S) ? " (shuffled)" : "");
		// Both totals come back through reference parameters of one call.
		int32 Central = 0;
		int32 Union = 0;
		I::Execute_GetCommunityGoalWins(S, Central, Union);
		std::printf("community goal: configuration %s, status %s, team %s, wins central %d union %d\n",
		            RowName(Db.CommunityChallengePeriodSettings, I::Execute_GetCommunityGoalConfiguration(S).GetIndex()),
		            StatusName(I::Execute_GetCommunityGoalEventStatus(S)),
		            EWeeklyCommunityGoalTeamsToString(int32(I::Execute_GetCommunityGoalTeam(S))), Central, Union);
		// Both periods share one print statement. std::pair's deduction turns the two labels into
		// const char*, although the literals differ in length; the list needs that, since its
		// elements must have one type.
		for (const auto& [Label, Results] : {std::pair{"current", I::Execute_GetCommunityGoalCurrentResults(S)},
		                                     std::pair{"prior", I::Execute_GetCommunityGoalPriorResults(S)}})
		{
			// The casts to long long make the two railroad totals match %lld whatever type the
			// platform uses for 64-bit integers.
			std::printf("  %s period: from %s, phase %d, team %s, personal %d, union %lld, central %lld\n", Label,
			            Date(Results.StartTime).c_str(), Results.GoalPhase,
			            EWeeklyCommunityGoalTeamsToString(int32(Results.Team)), Results.PersonalProgress,
			            static_cast<long long>(Results.UnionRailroadProgress),
			            static_cast<long long>(Results.CentralRailroadProgress));
		}
		std::printf("accessibility:\n");
		// Tries every value from 0 to 255 and keeps those that have a name, so a setting added in
		// that range appears without a change here. Gaps in the numbering are skipped.
		for (int32 Setting = 0; Setting < 256; ++Setting)
		{
			const char* Name = EAccessibilitySettingToString(Setting);
			if (Name == nullptr || *Name == '\0')
			{
				continue;
			}
			// Reset for each setting, so a value from the previous round can't be printed for this
			// one.
			bool bEnabled = false;
			FString Value;
			I::Execute_GetAccessibilitySetting(S, EAccessibilitySetting(Setting), bEnabled, Value);
			// The temporary string built for the quoted value lives until the end of the full
			// expression, so its c_str() is still valid while printf runs.
			std::printf("  %s: %s\n", Name, bEnabled ? ("\"" + Text(Value) + "\"").c_str() : "(not set)");
		}
		// The flag, not the returned time, tells whether a post was ever recorded; without it the
		// time is not printed and the line says "never".
		bool bPosted = false;
		const FDateTime Posted = I::Execute_GetLastNotifcationPostTime(S, bPosted);
		std::printf("last notification post: %s\n", bPosted ? Date(Posted).c_str() : "never");
		const FUnviewedContent Unviewed = I::Execute_GetUnviewedContent(S);
		std::printf("unviewed: %zu scenarios, %zu journey breadcrumbs, %zu animals, %zu fish, %zu cryptids; "
		            "popups shown: party %s, character %s\n",
		            Unviewed.Scenarios.size(), Unviewed.ScenarioTypeBreadcrumbs.size(), Unviewed.Animals.size(),
		            Unviewed.Fish.size(), Unviewed.Cryptids.size(), Unviewed.IsRandomizePartyPopupShowed ? "yes" : "no",
		            Unviewed.IsRandomizeCharacterPopupShowed ? "yes" : "no");
		std::printf("progress markers:");
		// The same scan as for the accessibility settings, but on one line that was begun above
		// and is ended after the loop. The name is tested first, so the save is asked only about
		// markers that exist; with none set, the heading stands alone.
		for (int32 Marker = 0; Marker < 256; ++Marker)
		{
			const char* Name = EPlayerProgressMarkersToString(Marker);
			if (Name != nullptr && *Name != '\0' && I::Execute_HasProgressMarker(S, EPlayerProgressMarkers(Marker)))
			{
				std::printf(" %s", Name);
			}
		}
		std::printf("\n");
		const FStepTrackerSaveData Walk = I::Execute_GetStepTrackerData(S);
		// Distances go through double to match %g. Nine significant digits without trailing zeros
		// show 1234.5 as "1234.5"; very large values switch to exponent form.
		std::printf("walk: started %s, last sync %s, recent location %s, %d steps, %.9g m (rewarded %.9g m, most %.9g "
		            "m), wheelchair %s\n",
		            Date(Walk.StartDate).c_str(), Date(Walk.LastSyncDate).c_str(), Date(Walk.RecentLocationDate).c_str(),
		            Walk.TotalSteps, double(Walk.TotalDistance.Units), double(Walk.RewardedDistance.Units),
		            double(Walk.MaxDistanceTravelled.Units), Walk.IsWheelchairUser ? "yes" : "no");
		return 0;
	}
}
