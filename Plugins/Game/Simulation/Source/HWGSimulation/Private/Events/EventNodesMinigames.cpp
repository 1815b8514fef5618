// Minigame nodes: hunting and fishing, with the settings a script may leave to the place and the day, the reports of
// what a hunt or a catch brought back, and the collectable animals.

#include "EventNodeReaders.h"

#include "GameDB/GameDBLookups.h"

#include <span>

namespace
{
	// A local variable member the node may go without.
	consteval FEventMemberSpec Optional(FEventMemberSpec Spec)
	{
		// Spec is a copy, so the entry passed in is unchanged and the altered copy goes into the
		// table. This overrides the presence the entry was built with, and as the function is
		// consteval it costs nothing at load time.
		Spec.Presence = EEventMemberPresence::Optional;
		return Spec;
	}

	using FHunt = FHuntingMinigameNode;
	// Settings a script may leave out are listed in pairs under one key: a Presence entry that
	// fills a bHas field, then the entry that reads the value. A hunt without "HuntTime" has
	// bHasHuntTime false, while one that gives a time equal to the record's starting value has it
	// true, and only the flag tells the two apart. Rename both keys of a pair together, or the
	// flag will no longer speak for its value. The two spawn rates are looked up in the same
	// settings table, and the primary animal and both rates must be given.
	constexpr FEventMemberSpec HuntingMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Row, "PrimaryAnimalType", FHunt, PrimaryAnimalType)
	        .In(&FindHuntingAnimalsRowIndex)
	        .Required("HuntingMinigame: has no PrimaryAnimalType field")
	        .NotStringFails("HuntingMinigame: PrimaryAnimalType is not a string")
	        .Fails("HuntingMinigame: PrimaryAnimalType is not valid"),
	    TREKWOOD_EVENT_MEMBER(Row, "PrimaryAnimalSpawnRate", FHunt, PrimaryAnimalSpawnRate)
	        .In(&FindHuntingSpawningSettingsRowIndex)
	        .Required("HuntingMinigame: has no PrimaryAnimalSpawnRate field")
	        .NotStringFails("HuntingMinigame: PrimaryAnimalSpawnRate is not a string")
	        .Fails("HuntingMinigame: PrimaryAnimalSpawnRate is not valid"),
	    TREKWOOD_EVENT_MEMBER(Row, "SecondaryAnimalSpawnRate", FHunt, SecondaryAnimalSpawnRate)
	        .In(&FindHuntingSpawningSettingsRowIndex)
	        .Required("HuntingMinigame: has no SecondaryAnimalSpawnRate field")
	        .NotStringFails("HuntingMinigame: SecondaryAnimalSpawnRate is not a string")
	        .Fails("HuntingMinigame: SecondaryAnimalSpawnRate is not valid"),
	    TREKWOOD_EVENT_MEMBER(Expression, "PartyMember", FHunt, PartyMember)
	        .Required("HuntingMinigame has no PartyMember field")
	        .Fails("Node HuntingMinigame failure to read PartyMember"),
	    TREKWOOD_EVENT_MEMBER(Presence, "Weather", FHunt, bHasWeather),
	    TREKWOOD_EVENT_MEMBER(Row, "Weather", FHunt, Weather)
	        .In(&FindWeatherProfilesRowIndex)
	        .NotStringFails("HuntingMinigame: Weather is not a string")
	        .Fails("HuntingMinigame: could not find DB entry specified by Weather"),
	    TREKWOOD_EVENT_MEMBER(Presence, "TimeOfDay", FHunt, bHasTimeOfDay),
	    TREKWOOD_EVENT_MEMBER(Expression, "TimeOfDay", FHunt, TimeOfDay)
	        .Fails("HuntingMinigame: failure to read TimeOfDay"),
	    TREKWOOD_EVENT_MEMBER(Presence, "Location", FHunt, bHasLocation),
	    TREKWOOD_EVENT_MEMBER(Row, "Location", FHunt, Location)
	        .In(&FindGeneratedHuntingArenasRowIndex)
	        .NotStringFails("HuntingMinigame: Location is not a string")
	        .Fails("HuntingMinigame: could not find DB entry specified by Location"),
	    TREKWOOD_EVENT_MEMBER(Presence, "HuntTime", FHunt, bHasHuntTime),
	    TREKWOOD_EVENT_MEMBER(Expression, "HuntTime", FHunt, HuntTime)
	        .Fails("HuntingMinigame: failure to read HuntTime"),
	    TREKWOOD_EVENT_MEMBER(Presence, "SecondaryAnimals", FHunt, bHasSecondaryAnimals),
	    TREKWOOD_EVENT_MEMBER(Row, "SecondaryAnimals", FHunt, SecondaryAnimals)
	        .In(&FindHuntingAnimalsGroupsRowIndex)
	        .Fails("HuntingMinigame: failure to read SecondaryAnimals"),
	    TREKWOOD_EVENT_MEMBER(LocalVariable, "MeatAquiredReturnVariable", FHunt, MeatAquiredReturnVariable)
	        .Required()
	        .Fails("HuntingMinigame failed to read MeatAquiredReturnVariable"),
	    TREKWOOD_EVENT_MEMBER(LocalVariable, "PeltsAquiredReturnVariable", FHunt, PeltsAquiredReturnVariable)
	        .Required()
	        .Fails("HuntingMinigame failed to read PeltsAquiredReturnVariable"),
	    // Optional for a hunt, unlike a catch: a hunt may go unscored.
	    TREKWOOD_EVENT_MEMBER(Presence, "ScoreReturnVariable", FHunt, bHasScoreReturnVariable),
	    Optional(TREKWOOD_EVENT_MEMBER(LocalVariable, "ScoreReturnVariable", FHunt, ScoreReturnVariable)
	                 .Fails("HuntingMinigame failed to read ScoreReturnVariable")),
	    TREKWOOD_EVENT_MEMBER(Flag, "RunAsStandalone", FHunt, RunAsStandalone),
	};

	using FFish = FFishingMinigameNode;
	// The pairs work as they do for a hunt, but "FishGroup" may be left out where a hunt must name
	// its primary animal. "MaxFish" has no Presence entry, so the record does not say whether the
	// script gave it; a missing one leaves the starting value. "UseChaining" has a Presence entry
	// alone and no value entry, so the record cannot show what was written there, and
	// ReadFishingMinigameNode goes back to the object to find out.
	constexpr FEventMemberSpec FishingMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Presence, "FishGroup", FFish, bHasFishGroup),
	    TREKWOOD_EVENT_MEMBER(Row, "FishGroup", FFish, FishGroup)
	        .In(&FindFishingFishGroupsRowIndex)
	        .NotStringFails("FishingMinigame: FishGroup is not a string")
	        .Fails("FishingMinigame: could not find DB entry specified by FishGroup"),
	    TREKWOOD_EVENT_MEMBER(Expression, "PartyMember", FFish, PartyMember)
	        .Required("FishingMinigame has no PartyMember field")
	        .Fails("Node FishingMinigame failure to read PartyMember"),
	    TREKWOOD_EVENT_MEMBER(Presence, "Weather", FFish, bHasWeather),
	    TREKWOOD_EVENT_MEMBER(Row, "Weather", FFish, Weather)
	        .In(&FindWeatherProfilesRowIndex)
	        .NotStringFails("FishingMinigame: Weather is not a string")
	        .Fails("FishingMinigame: could not find DB entry specified by Weather"),
	    TREKWOOD_EVENT_MEMBER(Presence, "TimeOfDay", FFish, bHasTimeOfDay),
	    TREKWOOD_EVENT_MEMBER(Expression, "TimeOfDay", FFish, TimeOfDay)
	        .Fails("FishingMinigame: failure to read TimeOfDay"),
	    TREKWOOD_EVENT_MEMBER(Presence, "Location", FFish, bHasLocation),
	    TREKWOOD_EVENT_MEMBER(Row, "Location", FFish, Location)
	        .In(&FindFishingEnvironmentsRowIndex)
	        .NotStringFails("FishingMinigame: Location is not a string")
	        .Fails("FishingMinigame: could not find DB entry specified by Location"),
	    TREKWOOD_EVENT_MEMBER(Presence, "FishTime", FFish, bHasFishTime),
	    TREKWOOD_EVENT_MEMBER(Expression, "FishTime", FFish, FishTime)
	        .Fails("FishingMinigame: failure to read FishTime"),
	    // Chaining is on whenever the member is there, whatever its value: tuned content relies on that.
	    TREKWOOD_EVENT_MEMBER(Presence, "UseChaining", FFish, UseChaining),
	    TREKWOOD_EVENT_MEMBER(Expression, "MaxFish", FFish, MaxFish).Fails("FishingMinigame: failure to read MaxFish"),
	    TREKWOOD_EVENT_MEMBER(LocalVariable, "MeatAquiredReturnVariable", FFish, MeatAquiredReturnVariable)
	        .Required()
	        .Fails("FishingMinigame failed to read MeatAquiredReturnVariable"),
	    TREKWOOD_EVENT_MEMBER(LocalVariable, "ScoreReturnVariable", FFish, ScoreReturnVariable)
	        .Required()
	        .Fails("FishingMinigame failed to read ScoreReturnVariable"),
	    TREKWOOD_EVENT_MEMBER(Flag, "UseWeeklyRegion", FFish, UseWeeklyRegion),
	    TREKWOOD_EVENT_MEMBER(Flag, "UseFishingEvents", FFish, UseFishingEvents),
	    TREKWOOD_EVENT_MEMBER(Flag, "RunAsStandalone", FFish, RunAsStandalone),
	};

	// The reports: the flag first; a report that does not count reads nothing more, so what it added stays 0.
	using FHuntReport = FReportHuntingMinigameStatsNode;
	// ReadReport splits this table by position, not by key: entry 0 decides whether the rest is
	// read. Keep the flag at the top and add new amounts below it. An amount is required only in a
	// report that counts, so a report that does not count loads without either of them.
	constexpr FEventMemberSpec HuntReportMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Flag, "CountsTowardsStats", FHuntReport, CountsTowardsStats),
	    TREKWOOD_EVENT_MEMBER(Expression, "MeatAddedToWagon", FHuntReport, MeatAddedToWagon)
	        .Required("Node ReportHuntingMinigameStats: MeatAddedToWagon is missing")
	        .Fails("Node ReportHuntingMinigameStats: MeatAddedToWagon is not valid"),
	    TREKWOOD_EVENT_MEMBER(Expression, "PeltsAddedToWagon", FHuntReport, PeltsAddedToWagon)
	        .Required("Node ReportHuntingMinigameStats: PeltsAddedToWagon is missing")
	        .Fails("Node ReportHuntingMinigameStats: PeltsAddedToWagon is not valid"),
	};

	using FFishReport = FReportFishingMinigameStatsNode;
	// Split at entry 0 in the same way as the hunt's table, with one amount after the flag, as a
	// catch brings no pelts.
	constexpr FEventMemberSpec FishReportMembers[] = {
	    TREKWOOD_EVENT_MEMBER(Flag, "CountsTowardsStats", FFishReport, CountsTowardsStats),
	    TREKWOOD_EVENT_MEMBER(Expression, "MeatAddedToWagon", FFishReport, MeatAddedToWagon)
	        .Required("Node ReportFishingMinigameStats: MeatAddedToWagon is missing")
	        .Fails("Node ReportFishingMinigameStats: MeatAddedToWagon is not valid"),
	};

	// Reads a report in two steps, because the flag must be known before the amounts can be
	// required. The table needs at least one entry, and its first must fill CountsTowardsStats,
	// which TRecord must have. With the three hunt entries, a report that counts reads entry 0 and
	// then entries 1 and 2; one that does not reads entry 0 and then an empty span.
	template <typename TRecord>
	bool ReadReport(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node,
	                std::span<const FEventMemberSpec> Members)
	{
		// One record serves both steps: the flag read into it first is still there when it is
		// handed on with the amounts.
		TRecord Record;
		// Only the flag is read here. On failure the function leaves before the flag is tested and
		// before the node is handed on.
		if (!ReadEventMembers(Context, Object, Members.first(1), &Record))
		{
			return false;
		}
		// A report that does not count still makes this call, with no entries, instead of
		// returning early: this is the call that receives the node together with the record. Since
		// the amounts are not among the entries, their "is missing" messages cannot come up for
		// such a report.
		return ReadEventNodeRecord<TRecord>(
		    Context, Object, Node, Record.CountsTowardsStats ? Members.subspan(1) : Members.subspan(1, 0), Record);
	}
} // namespace

// The whole table is read in one call and given as a template argument. ReadReport takes a span
// instead, because it has to cut its table according to a value it has just read.
bool ReadHuntingMinigameNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	return ReadEventNodeRecordOf<HuntingMembers, FHuntingMinigameNode>(Context, Object, Node);
}

// Reads the table first, then looks at the raw "UseChaining" value, which the record does not
// keep. The second step can only warn: it changes neither the record nor the result.
bool ReadFishingMinigameNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	if (!ReadEventNodeRecordOf<FishingMembers, FFishingMinigameNode>(Context, Object, Node))
	{
		// A node that failed to load gets no advice about chaining, only the errors already
		// reported.
		return false;
	}
	// A false that turns chaining on is kept, and pointed out: the author most likely meant it off.
	if (const FEventJson* Chaining = FindEventMember(Object, "UseChaining"); Chaining != nullptr && Chaining->IsFalse())
	{
		// Only a literal JSON false gets here. A missing member gives a null pointer and is passed
		// over, and a 0 or the string "false" turns chaining on without a warning.
		Context.Warn("UseChaining is false, which turns chaining on: leave the member out to fish without chaining");
	}
	// Reached with or without the warning, so a script that writes false still loads, with
	// chaining on.
	return true;
}

// The record type and the table must be changed together: ReadReport accepts any span of entries,
// so the compiler would not object to the fishing table here.
bool ReadReportHuntingMinigameStatsNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	return ReadReport<FReportHuntingMinigameStatsNode>(Context, Object, Node, HuntReportMembers);
}

// Shares ReadReport with the hunt, so a change to how the flag governs the amounts applies to both
// reports.
bool ReadReportFishingMinigameStatsNode(FEventLoadContext& Context, const FEventJson& Object, FEventNode& Node)
{
	return ReadReport<FReportFishingMinigameStatsNode>(Context, Object, Node, FishReportMembers);
}

// With only two members and no step that depends on a value, the entries stand directly in the
// macro call instead of in a named table. "AnimalType" must name a row that
// FindCollectableAnimalsRowIndex finds, which is a different lookup from the one for the hunt's
// animals, so a name valid for a hunt need not be valid here. "ResetTimer" may be left out.
TREKWOOD_EVENT_MEMBER_NODE(SpawnCollectableAnimal, FSpawnCollectableAnimalNode,
                           TREKWOOD_EVENT_MEMBER(Row, "AnimalType", FSpawnCollectableAnimalNode, AnimalType)
                               .In(&FindCollectableAnimalsRowIndex)
                               .Required("SpawnCollectableAnimal: AnimalType is not a string")
                               .NotStringFails("SpawnCollectableAnimal: AnimalType is not a string")
                               .Fails("SpawnCollectableAnimal: AnimalType is not valid"),
                           TREKWOOD_EVENT_MEMBER(Flag, "ResetTimer", FSpawnCollectableAnimalNode, ResetTimer))
