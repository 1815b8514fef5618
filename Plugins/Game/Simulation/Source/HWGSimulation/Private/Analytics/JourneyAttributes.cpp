// The attributes of journey and session events. The journey rows are one table (name, kind, format, condition,
// reader), in the order they are written; BuildJourneyAttributes walks it.

#include "Analytics/JourneyAnalytics.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "Serialization/JsonWriter.h"
#include "Simulation/SimChallengePeriods.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimRunState.h"
#include "Simulation/SimWagon.h"

#include <cmath>

namespace
{
	constexpr uint32 ItemTypeFood = 2; // EItemTypes::Food

	template <typename Row>
	FString RowName(const std::vector<Row>& Table, int64 Index)
	{
		// An index outside the table gives an empty name, so callers pass unknown indices
		// unchecked. The int64 parameter takes signed and unsigned indices alike: -1 fails the
		// first test, and a uint32 of 4294967295 fails the second.
		return Index >= 0 && size_t(Index) < Table.size() ? FString(Table[size_t(Index)].Name) : FString();
	}

	FString DayText(const FDateTime& Date)
	{
		return Date.ToString("%Y.%m.%d");
	}

	FDateTime SimDateToDateTime(uint32 Year, uint32 Seconds)
	{
		// Seconds count from the start of 1 January of the year: year 1850 with 86400 seconds is 2
		// January, which DayText writes as 1850.01.02.
		return FDateTime(int32(Year), 1, 1) + FTimespan::FromSeconds(double(Seconds));
	}

	// A stat rounded up to a whole number; below zero reads 0.
	int64 WholeStat(const GameDB& Db, const FPartyMember& Member, uint32 Stat)
	{
		const float Value = Member.GetStatValue(Db, Stat).Value;
		// Rounding up keeps a small remainder visible: 0.2 reads 1, and 0 is left for values at or
		// below zero. A NaN fails the comparison and reads 0 too.
		return Value > 0.0f ? int64(std::ceil(Value)) : 0;
	}

	// What the row readers may look at, gathered once per BuildJourneyAttributes call so that all
	// rows agree on the completion state and the weekly flag. It refers to the run's data instead
	// of owning it, apart from the copied Stats, and must not be kept beyond that call.
	struct FJourneyReadContext
	{
		IJourneyRun& Run;
		const GameDB& Db;
		const FSimRunState& State;
		const FSavedProfile& Profile;
		const FCurrentRunStats Stats;
		const ECompleteState Complete;
		const bool bWeekly;
		const bool bForGameStats;
	};

	// Writes one object per party member still present. For the game-statistics instance it holds
	// just class and health; the default provider also gets looks, stats, traits and status
	// effects.
	FString PartyText(const FJourneyReadContext& C)
	{
		FJsonCompactWriter W;
		W.BeginArray();
		for (const FPartyMember& Member : C.State.Characters)
		{
			if (Member.AbandonState == 4) // NotPresent
			{
				continue;
			}
			const int64 Variant = Member.VisualVariant;
			// The member's variant leads to a row that holds a class index and a visual index. The
			// cast to size_t turns a negative variant into a huge number, so one comparison covers
			// both ends; an unknown variant leaves both indices at -1.
			const bool bKnown = size_t(Variant) < C.Db.ClassVisualVariants.size();
			const int32 Class = bKnown ? C.Db.ClassVisualVariants[size_t(Variant)].Name : -1;
			const int32 Visual = bKnown ? C.Db.ClassVisualVariants[size_t(Variant)].Visual : -1;
			W.BeginObject();
			W.Key("class");
			W.String(RowName(C.Db.CharacterClasses, Class));
			W.Key("health");
			W.Int(WholeStat(C.Db, Member, SimStatHealth));
			if (!C.bForGameStats)
			{
				// Second step of the lookup. If it fails, gender and ethnicity are still written,
				// as empty strings, so the object keeps the same keys.
				const bool bVisual = Visual >= 0 && size_t(Visual) < C.Db.CharacterVisualDetails.size();
				W.Key("gender");
				W.String(bVisual ? FString(EGenderToString(C.Db.CharacterVisualDetails[size_t(Visual)].Gender))
				                 : FString());
				W.Key("ethnicity");
				W.String(bVisual ? FString(EEthnicityToString(C.Db.CharacterVisualDetails[size_t(Visual)].Ethnicity))
				                 : FString());
				W.Key("stamina");
				W.Int(WholeStat(C.Db, Member, SimStatStamina));
				W.Key("hygiene");
				W.Int(WholeStat(C.Db, Member, SimStatHygiene));
				W.Key("morale");
				W.Int(WholeStat(C.Db, Member, SimStatMorale));
				W.Key("abandoned");
				W.String(AbandonReasonToString(Member.AbandonState));
				// Each trait gets its own numbered key, counted from 0: a member with two traits
				// writes trait0 and trait1.
				for (size_t Slot = 0; Slot < Member.Traits.size(); ++Slot)
				{
					W.Key(FString::Printf("trait%d", int32(Slot)));
					W.String(TraitToString(int32(Member.Traits[Slot])));
				}
				W.Key("effects");
				W.BeginArray();
				// Walks the database table instead of the member's own list, so effects come out
				// in table order, and the same index serves the name and the remaining days.
				for (uint32 Effect = 0; Effect < C.Db.StatusEffects.size(); ++Effect)
				{
					if (Member.HasStatusEffect(Effect))
					{
						W.BeginObject();
						W.Key("id");
						W.String(RowName(C.Db.StatusEffects, Effect));
						W.Key("time");
						// Written raw to stay a JSON number: %g turns 2.5 into 2.5 and 3.0 into 3,
						// without quotes.
						W.Raw(FString::Printf("%g", double(Member.StatusEffects[Effect].DaysRemaining)));
						W.EndObject();
					}
				}
				W.EndArray();
			}
			W.EndObject();
		}
		W.EndArray();
		return W.TakeText();
	}

	// The profile's attempts (or successes) over every scenario type but the weekly challenge's.
	int64 SumAttempts(const FJourneyReadContext& C, bool bSuccessful)
	{
		const int32 Weekly = C.Db.GlobalWeeklyChallenges.WeeklyChallengeScenario;
		const bool bKnown = Weekly >= 0 && size_t(Weekly) < C.Db.Scenarios.size();
		// The profile's statistics are keyed by type name, so the weekly scenario's type index is
		// turned into its name for the comparison.
		const FString WeeklyType = bKnown ? RowName(C.Db.ScenarioTypes, C.Db.Scenarios[size_t(Weekly)].Type) : "";
		int64 Sum = 0;
		for (const auto& [Type, Stats] : C.Profile.ScenarioStats)
		{
			// Leaves out the whole type the weekly scenario belongs to. With 10 attempts under one
			// type and 4 under the weekly one, the sum is 10; if the weekly scenario is unknown,
			// nothing is left out and it is 14.
			if (!bKnown || Type.ToString() != WeeklyType)
			{
				Sum += bSuccessful ? Stats.SuccessfulAttemptCount : Stats.AttemptCount;
			}
		}
		return Sum;
	}

	FString RecentEvent(const FJourneyReadContext& C, size_t Index)
	{
		// A run with fewer recent events gives an empty text for the missing ones, so all three
		// events.last attributes still appear on a failed run.
		return Index < C.Stats.RecentEvents.size()
		           ? RowName(C.Db.GeneratedEventScripts, C.Stats.RecentEvents[Index].GetIndex())
		           : FString();
	}

	FString Reason(ECompleteState State)
	{
		switch (State)
		{
			case ECompleteState::Success:
				return "success";
			case ECompleteState::FailureWinter:
				return "winter";
			case ECompleteState::FailureScenario:
				return "scenario";
			case ECompleteState::FailureAbandon:
				return "abandon";
			case ECompleteState::FailureDeath:
				return "death";
			default:
				return "unknown";
		}
	}

	// Decides how the value is handed over: Text as a plain string attribute, Json and Number as
	// JSON fragments that must already be valid JSON.
	enum class EKind : uint8
	{
		Text,
		Json,
		Number,
	};

	enum class EWhen : uint8
	{
		Always,
		NotProduction,
		WithDates,
		Complete,          // the run is complete
		CompleteNotWeekly, // ... and not a weekly challenge
		Failed,            // ... and not a success
		Stop,              // the list ends here for an unfinished run without full data
	};

	using FTextReader = FString (*)(const FJourneyReadContext&);
	using FNumberReader = int64 (*)(const FJourneyReadContext&);

	// A row needs the reader that fits its kind: Text and Json use the Text reader, Number uses
	// the Number reader. BuildJourneyAttributes calls it without a null check, so rows are best
	// made with the helpers below, which fill the unused reader with null.
	struct FJourneyAttributeRow
	{
		const char* Name;
		EKind Kind;
		const char* Format; // numbers: "%u", "%d" or "%lld"
		EWhen When;
		bool bDefaultOnly; // left out for the GameGlobalStats instance
		FTextReader Text;
		FNumberReader Number;
	};

	constexpr FJourneyAttributeRow Text(const char* Name, EWhen When, bool bDefaultOnly, FTextReader Reader)
	{
		return {Name, EKind::Text, "", When, bDefaultOnly, Reader, nullptr};
	}
	constexpr FJourneyAttributeRow Json(const char* Name, EWhen When, bool bDefaultOnly, FTextReader Reader)
	{
		return {Name, EKind::Json, "", When, bDefaultOnly, Reader, nullptr};
	}
	constexpr FJourneyAttributeRow Number(const char* Name, const char* Format, EWhen When, bool bDefaultOnly,
	                                      FNumberReader Reader)
	{
		return {Name, EKind::Number, Format, When, bDefaultOnly, nullptr, Reader};
	}

	using C = const FJourneyReadContext&;
	// Position matters as well as content: rows above the Stop entry can go out for any run, those
	// below it only for a finished run or with full data. Some values are differences, such as
	// journey.count.shopping.travelling: a ShoppingCountTotal of 7 and a ShoppingCount of 5 give
	// 2.
	constexpr FJourneyAttributeRow JourneyAttributeRows[] = {
	    Text("value", EWhen::Always, false, [](C c) { return RowName(c.Db.Scenarios, c.State.Scenario); }),
	    Text("category", EWhen::Always, false, [](C c) { return FString(c.bWeekly ? "weekly" : "journey"); }),
	    Text("analytics_mode", EWhen::NotProduction, false, [](C) { return GetAnalyticsEnvironmentName(); }),
	    Json("full_data_enabled", EWhen::NotProduction, false,
	         [](C) { return FString(IsFullAnalyticsDataEnabled() ? "true" : "false"); }),
	    Text("journey.start.date", EWhen::WithDates, false,
	         [](C c) { return DayText(SimDateToDateTime(c.State.StartTime.Year, c.State.StartTime.Seconds)); }),
	    Text("journey.date", EWhen::WithDates, false, [](C c) { return DayText(c.Run.GetDateTime()); }),
	    Number("journey.distance", "%u", EWhen::WithDates, true, [](C c) { return int64(c.State.MilesTraveled); }),
	    Text("route.final", EWhen::Complete, false, [](C c) { return RowName(c.Db.Routes, c.State.RoutePath); }),
	    Text("reason", EWhen::Complete, true, [](C c) { return Reason(c.Complete); }),
	    Text("route.decision1", EWhen::CompleteNotWeekly, true,
	         [](C c) { return RowName(c.Db.Routes, c.State.RouteDecisionPartingOfRoads); }),
	    Text("route.decision2", EWhen::CompleteNotWeekly, true,
	         [](C c) { return RowName(c.Db.Routes, c.State.RouteDecisionTwinIslandLookout); }),
	    Text("events.last1", EWhen::Failed, true, [](C c) { return RecentEvent(c, 0); }),
	    Text("events.last2", EWhen::Failed, true, [](C c) { return RecentEvent(c, 1); }),
	    Text("events.last3", EWhen::Failed, true, [](C c) { return RecentEvent(c, 2); }),
	    FJourneyAttributeRow{"", EKind::Text, "", EWhen::Stop, false, nullptr, nullptr},
	    Json("party", EWhen::Always, false, PartyText),
	    Text("wagon.id", EWhen::Always, true, [](C c) { return RowName(c.Db.Wagons, c.State.Wagon); }),
	    Number("wagon.damage", "%u", EWhen::Always, true, [](C c) { return int64(CountDamagedWagonSlots(c.State)); }),
	    Number("inventory.food", "%u", EWhen::Always, true,
	           [](C c) { return int64(CountInventoryItemsOfType(c.Db, c.State, ItemTypeFood)); }),
	    Number("total.time", "%u", EWhen::Always, true, [](C c) { return int64(c.Profile.TimePlayed); }),
	    Number("total.attempts", "%lld", EWhen::Always, true, [](C c) { return SumAttempts(c, false); }),
	    Number("total.success", "%lld", EWhen::Always, true, [](C c) { return SumAttempts(c, true); }),
	    Number("journey.score", "%d", EWhen::Always, true, [](C c) { return int64(c.Run.GetScoreTotal()); }),
	    Number("journey.xp", "%u", EWhen::Always, true,
	           [](C c) { return int64(uint32(c.Profile.XP - uint32(c.Run.GetXPBeforeRunComplete()))); }),
	    Number("journey.count.breakdown", "%u", EWhen::Always, true, [](C c) { return int64(c.State.BreakdownCount); }),
	    Number("journey.count.trade", "%u", EWhen::Always, true, [](C c) { return int64(c.State.TradeCount); }),
	    Number("journey.count.shopping", "%u", EWhen::Always, true, [](C c) { return int64(c.State.ShoppingCount); }),
	    Number("journey.count.shopping.travelling", "%u", EWhen::Always, true,
	           [](C c) { return int64(uint32(c.State.ShoppingCountTotal - c.State.ShoppingCount)); }),
	    Number("journey.count.gravestones", "%u", EWhen::Always, true,
	           [](C c) { return int64(c.State.GravestoneCount); }),
	    Number("journey.count.gravestones.visited", "%u", EWhen::Always, true,
	           [](C c) { return int64(c.State.GravestonesConsumed); }),
	    Number("journey.count.hunting", "%d", EWhen::Always, true,
	           [](C c) { return int64(c.Stats.HuntingStats.TimesRun); }),
	    Number("journey.count.hunting.opportunity", "%u", EWhen::Always, true,
	           [](C c) { return int64(c.State.HuntingOpportunities); }),
	    Number("journey.count.fishing", "%u", EWhen::Always, true,
	           [](C c) { return int64(c.State.FishingMingamesRun); }),
	    Number("journey.count.fishing.opportunity", "%u", EWhen::Always, true,
	           [](C c) { return int64(c.State.FishingOpportunities); }),
	    Number("journey.animals.spawned", "%d", EWhen::Always, true,
	           [](C c) { return int64(c.Stats.CollectableAnimalStats.Spawned); }),
	    Number("journey.animals.collected", "%d", EWhen::Always, true,
	           [](C c) { return int64(c.Stats.CollectableAnimalStats.Collected); }),
	    Text("journey.wagon.start", EWhen::Always, true, [](C c) { return RowName(c.Db.Wagons, c.State.StartWagon); }),
	    Text("journey.wagon.final", EWhen::Always, true, [](C c) { return RowName(c.Db.Wagons, c.State.Wagon); }),
	    Number("hunting.pelts", "%d", EWhen::Always, true,
	           [](C c) { return int64(c.Stats.HuntingStats.PeltsCollected); }),
	    Number("hunting.food", "%d", EWhen::Always, true,
	           [](C c) { return int64(c.Stats.HuntingStats.FoodCollected); }),
	};
	// Fails the build when a row is added or removed without changing the count here, which
	// catches an accidental edit of the table.
	static_assert(std::size(JourneyAttributeRows) == 40, "39 attributes and the stop");

	FString FormatNumber(const char* Format, int64 Value)
	{
		// Readers deliver int64, and the format picks the width and sign to print: -1 comes out as
		// 4294967295 with %u and as -1 with %d. Any other format is printed as %lld. Literal
		// formats keep the argument type matched to the specifier.
		const FString Pattern = Format;
		if (Pattern == "%u")
		{
			return FString::Printf("%u", uint32(Value));
		}
		if (Pattern == "%d")
		{
			return FString::Printf("%d", int32(Value));
		}
		return FString::Printf("%lld", static_cast<long long>(Value));
	}

	// A compact array of {"id": row name, "count": n} over a session map.
	template <typename Row>
	FString CountsText(const std::vector<Row>& Table, const TMap<uint32, int32>& Counts)
	{
		// An empty map gives [], and a key outside the table gives an entry with an empty id that
		// keeps its count.
		FJsonCompactWriter W;
		W.BeginArray();
		for (const auto& [Row_, Count] : Counts)
		{
			W.BeginObject();
			W.Key("id");
			W.String(RowName(Table, Row_));
			W.Key("count");
			W.Int(Count);
			W.EndObject();
		}
		W.EndArray();
		return W.TakeText();
	}
} // namespace

FDateTime FJourneyRunRecord::GetDateTime() const
{
	// A record without a run gives a default-constructed date.
	return Run ? SimDateToDateTime(Run->DateTime.Year, Run->DateTime.Seconds) : FDateTime();
}

void BuildJourneyAttributes(TArray<FAnalyticsEventAttribute>& Out, IJourneyRun& Run, bool bFullData, bool bWithDates,
                            bool bForGameStats)
{
	// Without a simulation nothing is appended, and what the caller already had in Out stays.
	if (!Run.HasSimulation())
	{
		return;
	}
	const FJourneyReadContext Context{Run,
	                                  Run.GetGameDB(),
	                                  Run.GetRunState(),
	                                  Run.GetSavedProfile(),
	                                  Run.GetCurrentRunStats(),
	                                  Run.GetCompleteState(),
	                                  Run.IsWeeklyChallenge(),
	                                  bForGameStats};
	const bool bComplete = Context.Complete != ECompleteState::NotComplete;
	// Room for the usual case, not a limit; the full list can be longer and then the array grows.
	Out.reserve(Out.size() + 32);
	for (const FJourneyAttributeRow& Row : JourneyAttributeRows)
	{
		bool bWanted = true;
		// The condition is tested before the row's reader runs, so readers of skipped rows are not
		// called at all.
		switch (Row.When)
		{
			case EWhen::Always:
				break;
			case EWhen::NotProduction:
				// Tests for Production itself, so an out-of-range mode also gets the
				// analytics_mode and full_data_enabled attributes.
				bWanted = GetAnalyticsMode() != EAnalyticsMode::Production;
				break;
			case EWhen::WithDates:
				bWanted = bWithDates;
				break;
			case EWhen::Complete:
				bWanted = bComplete;
				break;
			case EWhen::CompleteNotWeekly:
				bWanted = bComplete && !Context.bWeekly;
				break;
			case EWhen::Failed:
				bWanted = bComplete && Context.Complete != ECompleteState::Success;
				break;
			case EWhen::Stop:
				// An unfinished run in Production, without dates or full data, ends here with two
				// attributes, value and category.
				if (!bComplete && !bFullData)
				{
					return;
				}
				// The stop row has no readers, so it must be skipped before the switch on Kind.
				continue;
		}
		// Drops the default-only rows for the game-statistics instance. A successful run in
		// Production with dates then keeps six attributes: value, category, both dates,
		// route.final and party.
		if (!bWanted || (bForGameStats && Row.bDefaultOnly))
		{
			continue;
		}
		switch (Row.Kind)
		{
			case EKind::Text:
				Out.emplace_back(Row.Name, Row.Text(Context));
				break;
			case EKind::Json:
				Out.push_back(FAnalyticsEventAttribute::JsonFragment(Row.Name, Row.Text(Context)));
				break;
			case EKind::Number:
				Out.push_back(
				    FAnalyticsEventAttribute::JsonFragment(Row.Name, FormatNumber(Row.Format, Row.Number(Context))));
				break;
		}
	}
}

void BuildSessionStatsAttributes(TArray<FAnalyticsEventAttribute>& Out, IJourneyRun& Run)
{
	// The start of the span being reported; FlushSessionStats moves it forward only after this
	// function has returned.
	const FDateTime SessionStart = GetAnalyticsSessionStartTime();
	if (!Run.HasSimulation())
	{
		return;
	}
	const GameDB& Db = Run.GetGameDB();
	const FSimRunState& State = Run.GetRunState();
	const FSimSessionStats& Session = State.Session;
	const auto Number = [&Out](const char* Name, uint32 Value)
	{ Out.push_back(FAnalyticsEventAttribute::JsonFragment(Name, FString::Printf("%u", Value))); };
	Out.emplace_back("value", RowName(Db.Scenarios, State.Scenario));
	Out.emplace_back("category", "session");
	// Ticks are 100 nanoseconds long, so 10,000,000 make a second: 15,000,000 ticks give a
	// duration of 1.5.
	const double Duration = double((FDateTime::UtcNow() - SessionStart).GetTicks()) / 10000000.0;
	Out.push_back(FAnalyticsEventAttribute::JsonFragment("duration", FormatAnalyticsNumber(Duration)));
	Number("stats.money.spent", Session.SessionMoneySpent);
	Number("stats.rivercrossing.failure", Session.SessionRiverCrossingFailures);
	Number("stats.gold.collected", Session.SessionGoldCollected);
	Number("stats.nitro.mishaps", Session.SessionNitroMishaps);
	// Both the period's progress and this session's score must be non-zero; otherwise the
	// community_goal attribute is left out entirely instead of being sent with zeros.
	if (GetChallengeProgressThisPeriod(Db, State, false) != 0 && Session.SessionCommunityGoalScore != 0)
	{
		FJsonCompactWriter W;
		W.BeginObject();
		W.Key("event_id");
		W.String(RowName(Db.CommunityChallengePeriodSettings, State.CommunityGoalConfiguration));
		W.Key("team");
		W.Int(State.CommunityGoalTeam);
		W.Key("score");
		W.Int(Session.SessionCommunityGoalScore);
		W.EndObject();
		Out.push_back(FAnalyticsEventAttribute::JsonFragment("community_goal", W.TakeText()));
	}
	// Unlike community_goal, the effects and fishing attributes are sent even when nothing was
	// counted, as empty arrays.
	Out.push_back(FAnalyticsEventAttribute::JsonFragment(
	    "effects", CountsText(Db.StatusEffects, Session.SessionStatusEffectCounts)));
	Out.push_back(
	    FAnalyticsEventAttribute::JsonFragment("fishing", CountsText(Db.FishingFishs, Session.SessionFishCounts)));
}
