// `trekwood live`: what rotates with real time at one moment, as the game computes it, one "key: value" line each.

#include "Live.h"

#include "Check.h"
#include "ClockOptions.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBFiles.h"
#include "HWGSimulationLog.h"
#include "LiveContent/CommunityGoal.h"
#include "LiveContent/CommunityGoalClock.h"
#include "LiveContent/CommunityGoalStats.h"
#include "LiveContent/ContractScheduling.h"
#include "LiveContent/FishingSchedules.h"
#include "LiveContent/LiveContentTime.h"
#include "LiveContent/WeeklyChallenges.h"
#include "Logging/OutputDevice.h"
#include "Misc/FileHelper.h"
#include "Serialization/JsonParse.h"
#include "Simulation/SimChallengePeriods.h"
#include "Simulation/SimRunState.h"

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

#include <cstdio>
#include <memory>
#include <string>

namespace Trekwood
{
	namespace
	{
		// Prints the live content of one moment as "key: value" lines, working from a loaded game
		// database and, when a statistics file is given, from community goal statistics as well.
		// RunLive checks the options, installs a fixed clock if one was asked for, and loads the
		// database and the statistics before the first line goes out. It then takes one clock
		// reading and hands its UTC or local half to a printing helper for each kind of content.
		// The helpers compute nothing lasting: they call the game's own schedule functions, turn
		// indexes into row names and write "none" where nothing applies. The community goal part
		// also relies on shared state, the statistics store and the log, so the statistics must be
		// handed over before the goal is printed.
		constexpr const char* Usage =
			"Usage: trekwood live [--now ISO8601 [--utc-offset +hh:mm]] [--content DIR] [--db FILE]\n"
			"\n"
			"Prints the live content at one moment (default: now by the system clock), one 'key: value' line\n"
			"each:\n"
			"  now, local                 the moment in UTC and on the device (UTC plus --utc-offset)\n"
			"  seconds2020                seconds since 2020-01-01 UTC as saves store them (through a float)\n"
			"  weekly.*                   the weekly challenge at UTC: period, queue position, challenge,\n"
			"                             scenario, start, end and rewards (item count score, or none)\n"
			"  daily_fish.*               the fish of the local day: its row, fish and day\n"
			"  weekly_region.*            the fishing region of the local week: row, modifier, start, end and the\n"
			"                             values its modifier overrides\n"
			"  fishing_event.*            the fishing event running at local time, or none\n"
			"  contracts.running          the contracts running at UTC now: row, start and end of each (the\n"
			"                             schedule's placeholder when none runs)\n"
			"  contracts.upcoming         with --until: those starting after now and no later than --until\n"
			"  stats.*                    with --stats FILE (a globalStats.json): how the file was read and the\n"
			"                             event ids it holds\n"
			"  goal.*                     with --stats: the gold configuration's status, period and seventh at\n"
			"                             now, the statistics' time, the period's times, challenge and totals\n"
			"  prior.*                    with --stats: the finished period every client pays out, or none\n";

		// The "Z" is only appended, nothing is converted: pass times that are already UTC.
		std::string Utc(const FDateTime& Time) { return Time.ToString("%Y-%m-%dT%H:%M:%SZ").c_str(); }
		// Carries no zone suffix, which keeps device-local times apart from the UTC ones in the
		// output.
		std::string Local(const FDateTime& Time) { return Time.ToString("%Y-%m-%dT%H:%M:%S").c_str(); }

		// Writes an offset as a sign, two-digit hours and two-digit minutes. For -210 minutes,
		// Whole is 210, which gives 3 hours and 30 minutes, so the text is "-03:30".
		std::string OffsetText(const FTimespan& Offset)
		{
			const int64 Minutes = Offset.GetTicks() / ETimespan::TicksPerMinute;
			// The sign is taken off first because / and % on a negative number would give negative
			// hours and minutes; the sign is printed from Minutes instead.
			const int64 Whole = Minutes < 0 ? -Minutes : Minutes;
			char Text[16];
			std::snprintf(Text, sizeof Text, "%c%02d:%02d", Minutes < 0 ? '-' : '+', int(Whole / 60), int(Whole % 60));
			return Text;
		}

		template <typename TRows>
		std::string RowName(const TRows& Rows, int64 Row)
		{
			// The range is tested before the row is touched, so a negative index or one past the
			// end prints "?" instead of reading outside the table.
			return Row >= 0 && size_t(Row) < Rows.size() ? Rows[size_t(Row)].Name : "?";
		}

		void Print(const char* Key, const std::string& Value) { std::printf("%s: %s\n", Key, Value.c_str()); }

		// Lists the names of the flags that are set, separated by spaces and in the order of the
		// table below, or "none".
		std::string Overrides(const FWGFishingConfigActiveModifiers& Active)
		{
			const struct
			{
				// A pointer to member lets one loop test every flag. A flag missing from this
				// table is never reported, so a new override needs a line here.
				bool FWGFishingConfigActiveModifiers::*Flag;
				const char* Name;
			} Flags[] = {
				{&FWGFishingConfigActiveModifiers::FishGroup, "FishGroup"},
				{&FWGFishingConfigActiveModifiers::CastLineStat, "CastLineStat"},
				{&FWGFishingConfigActiveModifiers::BaitCount, "BaitCount"},
				{&FWGFishingConfigActiveModifiers::FishingArena, "FishingArena"},
				{&FWGFishingConfigActiveModifiers::TimeOfDay, "TimeOfDay"},
				{&FWGFishingConfigActiveModifiers::FishingTime, "FishingTime"},
				{&FWGFishingConfigActiveModifiers::WeatherProfile, "WeatherProfile"},
				{&FWGFishingConfigActiveModifiers::FishSpawnMultiplier, "FishSpawnMultiplier"},
				{&FWGFishingConfigActiveModifiers::TrophyChanceMultiplier, "TrophyChanceMultiplier"},
				{&FWGFishingConfigActiveModifiers::FishBiteTimeMultiplier, "FishBiteTimeMultiplier"},
				{&FWGFishingConfigActiveModifiers::MaxFishActiveMultiplier, "MaxFishActiveMultiplier"},
			};
			std::string Text;
			for (const auto& Flag : Flags)
			{
				if (Active.*Flag.Flag)
				{
					// The name is made a std::string first, since two plain character pointers
					// cannot be joined with +.
					Text += (Text.empty() ? "" : " ") + std::string(Flag.Name);
				}
			}
			return Text.empty() ? "none" : Text;
		}

		void PrintWeekly(const GameDB& Db, const FDateTime& Now)
		{
			const FWeeklyChallengeDetails Details = ComputeWeeklyChallengeDetails(Now, 0, Db);
			uint32 Position = 0;
			// The order of the two tests matters: a start time of zero ticks means there is no
			// challenge, and only then is the queue asked. Position is used as an index into the
			// queue below, so it may be read only after this call has returned true.
			if (Details.StartTime.GetTicks() == 0 || !GetWeeklyChallengeQueuePosition(Db, Details.PeriodNumber, Position))
			{
				Print("weekly", "none (no readable schedule or an empty queue)");
				return;
			}
			Print("weekly.period", std::to_string(Details.PeriodNumber));
			Print("weekly.position", std::to_string(Position));
			Print("weekly.challenge", RowName(Db.WeeklyChallenges, Db.WeeklyChallengeQueueItems[Position].Challenge));
			Print("weekly.scenario", RowName(Db.Scenarios, Details.Scenario.GetIndex()));
			Print("weekly.start", Utc(Details.StartTime));
			Print("weekly.end", Utc(Details.EndTime));
			std::string Rewards;
			for (const FWeeklyChallengeReward& Reward : Details.Rewards)
			{
				// Each reward is its item's name, count and target score: an item row named Coal
				// with count 50 and score 1000 adds "Coal 50 1000". Commas separate rewards,
				// spaces the parts of one.
				Rewards += (Rewards.empty() ? "" : ", ") + RowName(Db.Items, Reward.Item.GetIndex()) + " " +
				           std::to_string(Reward.Count) + " " + std::to_string(Reward.TargetScore);
			}
			Print("weekly.rewards", Rewards.empty() ? "none" : Rewards);
		}

		// Serves both the running and the upcoming list, so the two keys share one format: row
		// name, start and end of each contract, all joined on a single line.
		void PrintContracts(const GameDB& Db, const char* Key, const TArray<FWGContractSchedulingInfo>& Contracts)
		{
			std::string Text;
			for (const FWGContractSchedulingInfo& Info : Contracts)
			{
				Text += (Text.empty() ? "" : ", ") + RowName(Db.Contracts, Info.Contract.GetIndex()) + " " +
				        Utc(Info.StartTime) + " " + Utc(Info.EndTime);
			}
			Print(Key, Text.empty() ? "none" : Text);
		}

		// Reads the file as the services do before handing it over: a JSON object with a "version" of 0 or more.
		// Read before any line is printed, so that a file that does not read leaves stdout empty.
		bool ReadStats(const std::string& Path, std::shared_ptr<rapidjson::Document>& Root, int& VersionNumber)
		{
			FString Text;
			std::string Why;
			if (!ReadInputText(Path, Text, Why))
			{
				Fail("cannot read the statistics file: " + Why);
				return false;
			}
			Root = std::make_shared<rapidjson::Document>();
			FJsonParseError Error;
			// An array or a bare number parses well but is still refused, as the version is looked
			// up as a member of the root object.
			if (!ParseJsonText(Text.View(), *Root, &Error) || !Root->IsObject())
			{
				// The parser's own message is added only when the nesting is too deep; other
				// failures get the general wording alone.
				Fail(Path + " is not a JSON object" +
				     (Error.Kind == FJsonParseError::EKind::TooDeep ? ": " + Error.Message.ToStdString() : std::string()));
				return false;
			}
			const rapidjson::Value* Version = rapidjson::Pointer("/version").Get(*Root);
			// IsInt holds only for integers that fit 32 bits, so a missing version, "3" in quotes,
			// 1.5 and 3000000000 are all refused, while 0 passes.
			if (Version == nullptr || !Version->IsInt() || Version->GetInt() < 0)
			{
				Fail("Invalid version in file [" + Path + "]");
				return false;
			}
			VersionNumber = Version->GetInt();
			return true;
		}

		// Hands the file over as the services do, and says how it was read.
		void PrintStats(const std::string& Path, const std::shared_ptr<rapidjson::Document>& Root, int Version)
		{
			// GLog keeps a pointer to this local buffer from here on, so it has to be removed
			// again before the function returns.
			FBufferedOutputDevice Lines;
			GLog->AddOutputDevice(&Lines);
			// The outcome line of a good reply is at Log, below the category's default.
			const ELogVerbosity::Type Verbosity = LogGlobalStats.GetVerbosity();
			LogGlobalStats.SetVerbosity(ELogVerbosity::Log);
			// The value pointer shares ownership with Root, so whoever keeps it keeps the whole
			// document alive, and with it the memory the value's members live in.
			ParseCommunityGoalStats(std::shared_ptr<const rapidjson::Value>(Root, Root.get()), Version, FString(Path));
			// The verbosity belongs to the whole process, so the earlier level is put back as soon
			// as the parse is done.
			LogGlobalStats.SetVerbosity(Verbosity);
			// Flushed while the buffer is still attached, so that lines GLog may be holding back
			// reach it before the search below.
			GLog->Flush();
			GLog->RemoveOutputDevice(&Lines);
			std::string Outcome = "none";
			for (const FBufferedLine& Line : Lines.GetLines())
			{
				// Other categories may log meanwhile and are passed over. Each match replaces the
				// one before, so the last line of the category is the outcome, and "none" stays if
				// it logged nothing.
				if (Line.Category == FName("LogGlobalStats"))
				{
					Outcome = Line.Data.ToStdString();
				}
			}
			Print("stats.read", Outcome);
			std::string Ids;
			for (const auto& Entry : GetCommunityGoalStatsStore().CommunityGoalStatsByEvent)
			{
				Ids += (Ids.empty() ? "" : " ") + Entry.second.EventId.ToStdString();
			}
			Print("stats.events", Ids.empty() ? "none" : Ids);
		}

		// Prints one period under the given prefix, so that "goal" and "prior" have the same keys,
		// such as goal.start and prior.start.
		void PrintGoalResults(const char* Prefix, const GameDB& Db, const FCommunityGoalResults& Results)
		{
			const std::string Key(Prefix);
			Print((Key + ".start").c_str(), Utc(Results.StartTime));
			Print((Key + ".last_phase").c_str(), Utc(Results.LastPhaseTime));
			Print((Key + ".next").c_str(), Utc(Results.NextChallengeTime));
			Print((Key + ".phase").c_str(), std::to_string(Results.GoalPhase));
			const int32 Challenge = Results.ChallengeID.GetIndex();
			// The challenge is shown by its row's Order, not by a name. The empty table is tested
			// first because the index has no row to point to there.
			Print((Key + ".challenge").c_str(), Db.CommunityGoalChallenges.empty()
			                                        ? "none"
			                                        : std::to_string(Db.CommunityGoalChallenges[size_t(Challenge)].Order));
			Print((Key + ".union").c_str(), std::to_string(Results.UnionRailroadProgress));
			Print((Key + ".central").c_str(), std::to_string(Results.CentralRailroadProgress));
		}

		// The community goal of the configuration in force for a player without a team, as the menus show it.
		void PrintGoal(const GameDB& Db, const FDateTime& Now)
		{
			FSimRunState State(Db);
			// The cast turns a negative configuration into a very large number, so the single
			// bounds test below refuses it too: -1 becomes 4294967295.
			State.CommunityGoalConfiguration = uint32(Db.GlobalCommunityChallengeSettings.GoldConfiguration);
			const CommunityChallengePeriodSettingsRow* Row =
				State.CommunityGoalConfiguration < Db.CommunityChallengePeriodSettings.size()
					? &Db.CommunityChallengePeriodSettings[State.CommunityGoalConfiguration]
					: nullptr;
			if (Row == nullptr)
			{
				Print("goal", "none (no gold configuration)");
				return;
			}
			Print("goal.configuration", Row->Name);
			// Indexed by the numeric value of the status, so these names must keep the order of
			// the enum, and a status added there needs its name here.
			static const char* const Statuses[] = {"NotAllowed", "Outdated", "Active"};
			Print("goal.status", Statuses[uint8(ComputeCommunityGoalEventStatus(Db, State, Now))]);
			uint32 StatsSeconds = 0;
			Print("goal.stats_time", GetCommunityGoalStatsTime(*Row, StatsSeconds) ? Utc(Seconds2020ToDateTime(StatsSeconds))
			                                                                       : "none");
			uint8 Position = 0;
			const uint32 Period = GetChallengePeriodPosition(*Row, DateTimeToSeconds2020(Now), Position);
			// Shown as a signed number, so a period that wrapped below zero reads as such:
			// 4294967295 prints as -1.
			Print("goal.period", std::to_string(int32(Period)));
			Print("goal.position", std::to_string(Position));
			PrintGoalResults("goal", Db, ComputeCommunityGoalCurrentResults(Db, State, FSavedProfile(), Now));
			const FCommunityGoalResults Prior = ComputeCommunityGoalPriorResults(Db, State, FSavedProfile(), Now);
			// A start time of zero ticks stands for no finished period. It is caught here because
			// its fields would otherwise print as times in the year 1.
			if (Prior.StartTime.GetTicks() == 0)
			{
				Print("prior", "none");
				return;
			}
			PrintGoalResults("prior", Db, Prior);
		}

		// Takes the device's local time, not UTC. The daily fish and weekly region are computed
		// only when their tables have rows, while the event search reports for itself whether it
		// found one.
		void PrintFishing(const GameDB& Db, const FDateTime& LocalNow)
		{
			if (Db.FishingConfigDailyFishs.empty())
			{
				Print("daily_fish", "none");
			}
			else
			{
				const FWGFishingDailyFishInfo Fish = ComputeDailyFish(Db, LocalNow);
				for (size_t Row = 0; Row < Db.FishingConfigDailyFishs.size(); ++Row)
				{
					// The row is looked up from the fish: the first row holding it is printed, and
					// without a match the row line is left out.
					if (Db.FishingConfigDailyFishs[Row].Fish == Fish.Fish.GetIndex())
					{
						Print("daily_fish.row", std::to_string(Row));
						break;
					}
				}
				Print("daily_fish.fish", RowName(Db.FishingFishs, Fish.Fish.GetIndex()));
				Print("daily_fish.day", Fish.StartTime.ToString("%Y-%m-%d").c_str());
			}
			if (Db.FishingConfigWeeklyRegions.empty())
			{
				Print("weekly_region", "none");
			}
			else
			{
				const FWGFishingConfigModifierInfo Region = ComputeActiveWeeklyRegion(Db, LocalNow);
				const int32 Row = Region.FishingConfigRegion.GetIndex();
				Print("weekly_region.row", std::to_string(Row));
				// The modifier's name comes through the table row, while the overrides below come
				// from the modifier values in the computed result.
				Print("weekly_region.modifier",
				      RowName(Db.FishingConfigModifiers, Db.FishingConfigWeeklyRegions[size_t(Row)].Modifier));
				Print("weekly_region.start", Local(Region.StartTime));
				Print("weekly_region.end", Local(Region.EndTime));
				Print("weekly_region.overrides", Overrides(Region.Modifier.ActiveValues));
			}
			FWGFishingConfigEventInfo Event;
			if (!FindFishingEventAtTime(Db, LocalNow, Event))
			{
				Print("fishing_event", "none");
				return;
			}
			// The event is identified by the StartDate its row holds. Event is read only here,
			// past the early return, once the search has succeeded.
			Print("fishing_event.row", Db.FishingConfigEvents[size_t(Event.EventDB.GetIndex())].StartDate);
			Print("fishing_event.start", Local(Event.StartTime));
			Print("fishing_event.end", Local(Event.EndTime));
			Print("fishing_event.overrides", Overrides(Event.Modifier.ActiveValues));
		}
	}

	int RunLive(const FParsedArgs& Args)
	{
		if (Args.Has("help"))
		{
			PrintHelpText(Usage);
			return 0;
		}
		if (!Args.Positional().empty())
		{
			throw FUsageError("unexpected argument '" + Args.Positional()[0] + "'");
		}
		// Null when no fixed moment was asked for, in which case the system clock stays in use.
		// Declared before Installed so that it is destroyed after it: the installed scope refers
		// to this clock.
		const std::unique_ptr<FFixedDateTimeClock> Clock = MakeClockFromOptions(Args);
		std::unique_ptr<FScopedDateTimeClock> Installed;
		if (Clock)
		{
			Installed = std::make_unique<FScopedDateTimeClock>(*Clock);
		}
		FDateTime Until;
		const std::optional<std::string> UntilText = Args.Get("until");
		// A bad date ends the run as a usage error before any output. Without --until, Until keeps
		// its default and is never used.
		if (UntilText && !FDateTime::ParseIso8601(UntilText->c_str(), Until))
		{
			throw FUsageError("--until wants an ISO 8601 date-time such as 2024-05-08T00:00:00Z, not '" + *UntilText + "'");
		}
		// --db wins over the content folder's database. The argument of value_or is evaluated
		// either way, so the content folder is resolved even when --db is given.
		const std::string Path = Args.Get("db").value_or(GameDBFilePath(ResolveContentDir(Args)));
		auto Db = std::make_unique<GameDB>();
		std::string Error;
		if (!LoadGameDBFile(Path, *Db, Error))
		{
			return FailContent(Error);
		}
		const std::optional<std::string> Stats = Args.Get("stats");
		std::shared_ptr<rapidjson::Document> StatsRoot;
		int StatsVersion = 0;
		// ReadStats has already printed the reason, so only the exit code is left to return.
		if (Stats && !ReadStats(*Stats, StatsRoot, StatsVersion))
		{
			return Exit::Content;
		}
		// Read once, after the clock is installed, and shared by all the sections, so they
		// describe the same moment even if the system clock moves on while they print.
		const FDeviceClockReading Now = ReadDeviceClock();
		Print("now", Utc(Now.Utc));
		Print("local", Local(Now.Local) + " (" + OffsetText(Now.GetUtcOffset()) + ")");
		Print("seconds2020", std::to_string(DateTimeToSeconds2020(Now.Utc)));
		PrintWeekly(*Db, Now.Utc);
		PrintFishing(*Db, Now.Local);
		// Now is both ends of the range here; the upcoming list below runs from now to Until and
		// passes false instead.
		PrintContracts(*Db, "contracts.running", CollectScheduledContracts(*Db, Now.Utc, Now.Utc, true));
		if (UntilText)
		{
			PrintContracts(*Db, "contracts.upcoming", CollectScheduledContracts(*Db, Now.Utc, Until, false));
		}
		if (Stats)
		{
			// This program stands for a signed-in player who gave both consents.
			GetIsCommunityGoalAllowedDelegate().BindLambda([] { return true; });
			// Must come before PrintGoal, which is handed no statistics of its own and depends on
			// what this call has taken in.
			PrintStats(*Stats, StatsRoot, StatsVersion);
			PrintGoal(*Db, Now.Utc);
		}
		// A section that printed "none" is still an answer, so it does not change the exit code.
		return 0;
	}
}
