#include "LiveContent/ContractScheduling.h"

#include "GameInstance/WGGameInstance.h"
#include "LiveContent/LiveContentTime.h"
#include "Simulation/SimRows.h"

#include <algorithm>

TArray<FWGContractSchedulingInfo> CollectScheduledContracts(const GameDB& Db, const FDateTime& From, const FDateTime& To,
                                                            bool bRunning)
{
	TArray<FWGContractSchedulingInfo> Contracts;
	const ContractSchedulesRow* FirstReadable = nullptr;
	FDateTime FirstReadableStart;
	for (const ContractSchedulesRow& Row : Db.ContractSchedules)
	{
		const FContract_ID Contract(Row.Contract);
		const bool bRead = ForEachScheduleOccurrence(
			Row.StartDate, Row.LengthHours, Row.Frequency, Row.FrequencyPeriod, From, To, bRunning,
			[&](const FDateTime& Start, const FDateTime& End) { Contracts.push_back({Contract, Start, End}); });
		if (bRead && FirstReadable == nullptr)
		{
			FirstReadable = &Row;
			ParseLiveContentDate(Row.StartDate, FirstReadableStart);
		}
	}
	// The menus and the notifications always have a contract to show: the first schedule, from now until it starts.
	if (Contracts.empty() && FirstReadable != nullptr)
	{
		Contracts.push_back({FContract_ID(FirstReadable->Contract), From, FirstReadableStart});
	}
	return Contracts;
}

TArray<FContractModifier_ID> CollectContractModifierRows(const GameDB& Db, FContract_ID Contract)
{
	TArray<FContractModifier_ID> Rows;
	const ContractsRow* Row = FindRow(Db.Contracts, static_cast<uint32>(Contract.GetIndex()));
	if (Row == nullptr)
	{
		return Rows;
	}
	const auto& Modifiers = Db.ContractModifiers;
	for (const int32 Set : {Row->Modifier1, Row->Modifier2, Row->Modifier3})
	{
		// The rows of one set are contiguous, ordered by set.
		const auto First = std::lower_bound(Modifiers.begin(), Modifiers.end(), Set,
		                                    [](const ContractModifiersRow& Row, int32 Value) { return Row.Contract < Value; });
		const auto Last = std::upper_bound(First, Modifiers.end(), Set,
		                                   [](int32 Value, const ContractModifiersRow& Row) { return Value < Row.Contract; });
		for (auto It = First; It != Last; ++It)
		{
			Rows.push_back(FContractModifier_ID(static_cast<int32>(It - Modifiers.begin())));
		}
	}
	return Rows;
}

TArray<FWGContractSchedulingInfo> UWGContractScheduling::GetContractsAtTime(const FDateTime& ForTime,
                                                                            const UObject* WorldObject)
{
	return CollectScheduledContracts(*GetGameDBFromWorldObject(WorldObject), ForTime, ForTime, true);
}

TArray<FWGContractSchedulingInfo> UWGContractScheduling::GetUpcomingContracts(const FDateTime& FromDate,
                                                                              const FDateTime& ToDate,
                                                                              const UObject* WorldObject)
{
	return CollectScheduledContracts(*GetGameDBFromWorldObject(WorldObject), FromDate, ToDate, false);
}

TArray<FContractModifier_ID> UWGContractScheduling::GetContractModifiers(FContract_ID Contract,
                                                                        const UObject* WorldObject)
{
	return CollectContractModifierRows(*GetGameDBFromWorldObject(WorldObject), Contract);
}
