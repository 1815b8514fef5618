#include "LiveContent/FeaturedContent.h"

#include "GameInstance/WGGameInstance.h"
#include "LiveContent/ContractScheduling.h"
#include "LiveContent/LiveContentTime.h"
#include "Simulation/SimRandom.h"
#include "Simulation/SimRows.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace
{
	int32 ContractClass(const FProfileUnlockableContract& Entry)
	{
		if (!Entry.bIsUnlocked)
		{
			return 1;
		}
		if (Entry.bIsCompleted)
		{
			return 2;
		}
		return Entry.bIsPurchaseSeen ? 3 : 4;
	}

	bool IsGoneFishin(const GameDB& Db, FScenario_ID Scenario)
	{
		const ScenariosRow* Row = FindRow(Db.Scenarios, static_cast<uint32>(Scenario.GetIndex()));
		return Row != nullptr && Row->Type == Db.GlobalScenarioTypes.GoneFishin;
	}

	// Scenarios whose type's completion unlocks a row of Rows (CharacterClasses, Items or Wagons).
	template <typename TRows>
	void AddUnlockingScenarios(const GameDB& Db, const TRows& Rows, const std::set<int32>& Unlocked,
	                           const std::set<int32>& Completed, std::set<int32>& Candidates)
	{
		for (const auto& Row : Rows)
		{
			for (size_t Scenario = 0; Scenario < Db.Scenarios.size(); ++Scenario)
			{
				const int32 Index = static_cast<int32>(Scenario);
				if (Db.Scenarios[Scenario].Type == Row.UnlockScenarioType && Unlocked.contains(Index) &&
				    !Completed.contains(Index))
				{
					Candidates.insert(Index);
				}
			}
		}
	}
}

uint32 GetFeaturedSeedOfDay(const FDateTime& LocalNow)
{
	return static_cast<uint32>(LocalNow.GetTicks() / ETimespan::TicksPerDay);
}

FUnlockableContract_ID ComputeFeaturedContract(const GameDB& Db, const FGameSaveDetails& ForSave, uint32 DaySeed,
                                               const FDateTime& ContractsTime)
{
	FSimRandom Random(DaySeed);
	const TArray<FProfileUnlockableContract>& Entries = ForSave.UnlockableContracts;
	if (Entries.empty())
	{
		return FUnlockableContract_ID();
	}
	int32 Best = 0;
	for (const FProfileUnlockableContract& Entry : Entries)
	{
		Best = std::max(Best, ContractClass(Entry));
	}
	if (Best == 1)
	{
		// Nothing unlocked yet: the contract the calendar offers now, when the player has its entry.
		const TArray<FWGContractSchedulingInfo> Running =
			CollectScheduledContracts(Db, ContractsTime, ContractsTime, true);
		if (Running.empty())
		{
			return FUnlockableContract_ID();
		}
		for (const FProfileUnlockableContract& Entry : Entries)
		{
			const UnlockableContractsRow* Row =
				FindRow(Db.UnlockableContracts, static_cast<uint32>(Entry.UnlockableContractID.GetIndex()));
			if (Row != nullptr && Row->Contract == Running.front().Contract.GetIndex())
			{
				return Entry.UnlockableContractID;
			}
		}
	}
	TArray<const FProfileUnlockableContract*> OfBest;
	for (const FProfileUnlockableContract& Entry : Entries)
	{
		if (ContractClass(Entry) == Best)
		{
			OfBest.push_back(&Entry);
		}
	}
	const int32 Drawn = Random.RandomRange(0, static_cast<int32>(OfBest.size()) - 1);
	return OfBest[static_cast<size_t>(Drawn)]->UnlockableContractID;
}

FScenario_ID ComputeFeaturedJourney(const GameDB& Db, const FGameSaveDetails& ForSave, uint32 DaySeed)
{
	FSimRandom Random(DaySeed);
	const TArray<FProfileScenario>& Entries = ForSave.Scenarios;
	std::set<int32> Unlocked;
	std::set<int32> Completed;
	for (const FProfileScenario& Entry : Entries)
	{
		if (Entry.bIsUnlocked)
		{
			Unlocked.insert(Entry.ScenarioID.GetIndex());
		}
		if (Entry.bIsCompleted)
		{
			Completed.insert(Entry.ScenarioID.GetIndex());
		}
	}
	// Ordered by scenario row, so the n-th candidate is the same on every device.
	std::set<int32> Candidates;
	AddUnlockingScenarios(Db, Db.CharacterClasses, Unlocked, Completed, Candidates);
	AddUnlockingScenarios(Db, Db.Items, Unlocked, Completed, Candidates);
	AddUnlockingScenarios(Db, Db.Wagons, Unlocked, Completed, Candidates);
	for (const ScenarioUnlocksRow& Row : Db.ScenarioUnlocks)
	{
		if (Unlocked.contains(Row.Scenario) && !Unlocked.contains(Row.Unlocks))
		{
			Candidates.insert(Row.Scenario);
		}
	}
	const int32 InProgress = ForSave.GameInProgressScenario;
	const bool bHasInProgress = InProgress >= 0 && InProgress < static_cast<int32>(Entries.size());
	if (bHasInProgress)
	{
		Candidates.erase(Entries[static_cast<size_t>(InProgress)].ScenarioID.GetIndex());
	}
	std::erase_if(Candidates, [&Db](int32 Scenario) { return IsGoneFishin(Db, FScenario_ID(Scenario)); });
	if (!Candidates.empty())
	{
		const int32 Drawn = Random.RandomRange(0, static_cast<int32>(Candidates.size()) - 1);
		return FScenario_ID(*std::next(Candidates.begin(), Drawn));
	}

	// Each entry of the best class is equally likely: reservoir sampling, the draws made in exactly this order.
	int32 BestClass = -1;
	int32 Seen = 0;
	const FProfileScenario* Chosen = nullptr;
	for (size_t Index = 0; Index < Entries.size(); ++Index)
	{
		const FProfileScenario& Entry = Entries[Index];
		if (IsGoneFishin(Db, Entry.ScenarioID))
		{
			continue;
		}
		const int32 Class = !Entry.bIsUnlocked                                  ? 0
		                    : bHasInProgress && Index == size_t(InProgress) ? 1
		                    : Entry.bHasVovovIza                              ? 2
		                                                                      : 3;
		if (Class < BestClass)
		{
			continue;
		}
		if (Class > BestClass)
		{
			BestClass = Class;
			Seen = 0;
		}
		if (Random.RandomRange(0, Seen) == 0)
		{
			Chosen = &Entry;
		}
		++Seen;
	}
	if (Chosen != nullptr)
	{
		return Chosen->ScenarioID;
	}
	// Every entry is a GoneFishin journey; an empty list (outside the data) gives row 0.
	if (Entries.empty())
	{
		return FScenario_ID();
	}
	const int32 Drawn = Random.RandomRange(0, static_cast<int32>(Entries.size()) - 1);
	return Entries[static_cast<size_t>(Drawn)].ScenarioID;
}

FUnlockableContract_ID UWGFeaturedContract::GetFeaturedContract(const FGameSaveDetails& ForSave,
                                                                const UObject* WorldObject)
{
	const UWGGameInstance* Game = FindWGGameInstance(WorldObject);
	if (Game == nullptr)
	{
		return FUnlockableContract_ID();
	}
	const FDeviceClockReading Device = ReadDeviceClock();
	return ComputeFeaturedContract(Game->GameDB, ForSave, GetFeaturedSeedOfDay(Device.Local),
	                               SelectContractsTime(Game->FishingTimeOverride, Device));
}

FScenario_ID UWGFeaturedJourney::GetFeaturedJourney(const FGameSaveDetails& ForSave, const UObject* WorldObject)
{
	const UWGGameInstance* Game = FindWGGameInstance(WorldObject);
	if (Game == nullptr)
	{
		return FScenario_ID();
	}
	return ComputeFeaturedJourney(Game->GameDB, ForSave, GetFeaturedSeedOfDay(ReadDeviceClock().Local));
}
