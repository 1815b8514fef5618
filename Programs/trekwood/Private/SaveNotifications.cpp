// `trekwood save notifications FILE --from ISO --to ISO [--utc-offset +hh:mm]`: the local notifications a save's
// profile schedules between two moments, computed at a fixed clock: the device's "now" is --from, with the offset
// between UTC and local time that --utc-offset gives (default +00:00).

#include "Save.h"
#include "SaveStatsSession.h"

#include "ClockOptions.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"

#include <cstdio>

namespace Trekwood
{
	namespace
	{
		// Weekly notifications over a span of centuries take minutes and gigabytes; ten years is far beyond what a
		// device ever schedules ahead.
		constexpr int64 MaxSpanDays = 3660;

		FDateTime ParseMoment(const FParsedArgs& Args, const char* Option)
		{
			const std::optional<std::string> Text = Args.Get(Option);
			FDateTime Moment;
			if (!Text || !FDateTime::ParseIso8601(Text->c_str(), Moment))
			{
				throw FUsageError(std::string("notifications: --") + Option + " takes an ISO 8601 moment");
			}
			return Moment;
		}

		// The local time of a UTC moment in ISO 8601 with its offset, "2026-03-01T09:00:00.000-05:00": a local time
		// written with "Z" would read as UTC.
		std::string LocalIso8601(const FDateTime& Utc, const FTimespan& Offset)
		{
			const int64 Minutes = Offset.GetTicks() / ETimespan::TicksPerMinute;
			const int64 Whole = Minutes < 0 ? -Minutes : Minutes;
			char Zone[32];
			std::snprintf(Zone, sizeof(Zone), "%c%02d:%02d", Minutes < 0 ? '-' : '+', int(Whole / 60), int(Whole % 60));
			return (Utc + Offset).ToString("%Y-%m-%dT%H:%M:%S.%s").ToStdString() + Zone;
		}
	}

	int RunSaveNotifications(const FParsedArgs& Args, const std::string& Path)
	{
		const FDateTime From = ParseMoment(Args, "from");
		const FDateTime To = ParseMoment(Args, "to");
		if (To < From)
		{
			throw FUsageError("notifications: --to is before --from");
		}
		if ((To - From).GetTicks() > MaxSpanDays * ETimespan::TicksPerDay)
		{
			throw FUsageError("notifications: --from to --to spans more than " + std::to_string(MaxSpanDays) +
			                  " days");
		}
		const std::optional<std::string> OffsetText = Args.Get("utc-offset");
		const FTimespan Offset =
		    OffsetText ? ParseUtcOffsetOption("notifications: --utc-offset", *OffsetText) : FTimespan();
		FFixedDateTimeClock Clock(From, Offset);
		FScopedDateTimeClock Scope(Clock);
		FSavedStatsSession Session;
		if (const int Code = OpenSavedStats(Args, Path, Session))
		{
			return Code;
		}
		const GameDB& Db = Session.Instance->GameDB;
		TArray<FNotificationInstance> Notifications;
		IWGProfileStatsInterface::Execute_GetNotifications(Session.Stats, From, To, Notifications);
		std::printf("notifications: %zu\n", Notifications.size());
		for (const FNotificationInstance& Notification : Notifications)
		{
			const int32 Row = Notification.NotificationID.GetIndex();
			std::printf("%s (local %s) %s priority %d action %s", *Notification.DisplayTimeUTC.ToIso8601(),
			            LocalIso8601(Notification.DisplayTimeUTC, Offset).c_str(),
			            size_t(Row) < Db.Notifications.size() ? Db.Notifications[size_t(Row)].Name.c_str() : "?",
			            Notification.Priority, ENotificationActionToString(int32(Notification.Action)));
			const int32 Journey = Notification.Journey.GetIndex();
			if (Journey != Db.GlobalNulls.ScenarioType && size_t(Journey) < Db.ScenarioTypes.size())
			{
				std::printf(" journey %s", Db.ScenarioTypes[size_t(Journey)].Name.c_str());
			}
			std::printf("\n  title: %s\n  text: %s\n", *Notification.Title.ToString(),
			            *Notification.Description.ToString());
		}
		return 0;
	}
}
