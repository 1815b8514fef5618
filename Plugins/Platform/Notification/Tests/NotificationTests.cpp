// Local notifications: delivery plans in CET across both summer-time changes (against a zoneinfo model), requests
// and their content, answers turned into events, the answer text, and answers that outlive the subsystem.

#include "NotificationTestSupport.h"

#include "AppleSDKUtils.h"
#include "Misc/TimeZone.h"

#include <sstream>

namespace
{
// One plan to check: now and start as UTC texts, the window as local times of day, and the
// expected delays in seconds from now.
struct FPlanCase
{
	const char* Name;
	const char* NowUtc;
	const char* StartUtc;
	const char* Earliest;
	const char* Latest;
	int32 Interval;
	int32 Occurrences;
	TArray<int64> Expected;
};

// A mistyped time fails the test and shows its text, instead of quietly planning from a wrong
// moment.
FDateTime Utc(const char* Text)
{
	FDateTime Parsed;
	EXPECT_TRUE(FDateTime::ParseIso8601(Text, Parsed)) << Text;
	return Parsed;
}

FTimespan Clock(const char* Text)
{
	FTimespan Parsed;
	EXPECT_TRUE(FTimespan::Parse(Text, Parsed)) << Text;
	return Parsed;
}
} // namespace

TEST_F(LocalNotificationTest, PlansMatchTheZoneinfoModelAcrossSummerTimeChanges)
{
	// The autumn case shows the wall-clock rule: now is 14:00 local and the start is 70200 s
	// later, which counts as 09:30 and lies inside the window, so the delay stays 70200, although
	// clocks will then show 08:30. In spring, 13:00 plus 68400 s counts as 08:00 and is moved by
	// an hour to 72000.
	const FPlanCase Cases[] = {
	    {"90 s ahead", "2024-06-10T08:00:00Z", "2024-06-10T08:01:30Z", "00:00:00", "23:59:59", 0, 1, {90}},
	    {"10 s past, hourly", "2024-06-10T08:00:00Z", "2024-06-10T07:59:50Z", "00:00:00", "23:59:59", 3600, 3,
	     {3590, 7190, 10790}},
	    // 20:00 UTC is 22:00 in summer: moved to 09:00 the next day.
	    {"22:00 to next 09:00", "2024-06-10T12:00:00Z", "2024-06-10T20:00:00Z", "09:00:00", "21:00:00", 0, 1,
	     {28800 + 11 * 3600}},
	    // 05:00 UTC is 07:00 in summer: moved to 09:00 the same day.
	    {"07:00 to 09:00", "2024-06-10T04:00:00Z", "2024-06-10T05:00:00Z", "09:00:00", "21:00:00", 0, 1, {10800}},
	    {"spring change", "2024-03-30T12:00:00Z", "2024-03-31T07:00:00Z", "09:00:00", "21:00:00", 0, 1, {72000}},
	    {"autumn change", "2024-10-26T12:00:00Z", "2024-10-27T07:30:00Z", "09:00:00", "21:00:00", 0, 1, {70200}},
	    // 21:30 and 22:30 local both move to 09:00 the next day.
	    {"two to one moment", "2024-06-10T12:00:00Z", "2024-06-10T19:30:00Z", "09:00:00", "21:00:00", 3600, 2,
	     {68400}},
	    {"no occurrences", "2024-06-10T08:00:00Z", "2024-06-10T09:00:00Z", "00:00:00", "23:00:00", 60, 0, {}},
	    {"repeats without interval", "2024-06-10T08:00:00Z", "2024-06-10T09:00:00Z", "00:00:00", "23:00:00", 0, 3, {}},
	    {"empty window", "2024-06-10T08:00:00Z", "2024-06-10T09:00:00Z", "09:00:00", "09:00:00", 60, 1, {}},
	    // Four rounds from 23:30 local, two hours apart: all move to 08:15:30 the next morning.
	    {"winter, across midnight", "2024-01-15T21:00:00Z", "2024-01-15T22:30:00Z", "08:15:30", "22:00:00", 7200, 4,
	     {36930}},
	};
	// The same rules written a second time in Python. Its % takes the sign of the divisor, so the
	// model builds the remainder from int(), which cuts toward zero as C++ does. Local now loses
	// its zone before the additions, which keeps them on the wall clock.
	std::ostringstream Program;
	Program << R"(
from datetime import datetime, timedelta, timezone
from zoneinfo import ZoneInfo
def plan(now, start, earliest, latest, interval, count):
    if not ((count < 2 or interval != 0) and latest > earliest):
        return []
    local_now = now.astimezone(ZoneInfo("CET")).replace(tzinfo=None)
    d = int((start - now).total_seconds())
    if d <= 0 and interval != 0:
        d = int(d - interval * int(d / interval)) + interval
    delays = set()
    for _ in range(count):
        at = local_now + timedelta(seconds=d)
        t = timedelta(hours=at.hour, minutes=at.minute, seconds=at.second)
        if t < earliest:
            delay = d + int((earliest - t).total_seconds())
        elif t <= latest:
            delay = d
        else:
            delay = d + int((timedelta(days=1) + earliest - t).total_seconds())
        if delay >= 1:
            delays.add(delay)
        d += interval
    return sorted(delays)
def hms(text):
    h, m, s = map(int, text.split(":"))
    return timedelta(hours=h, minutes=m, seconds=s)
def utc(text):
    return datetime.fromisoformat(text.replace("Z", "+00:00"))
)";
	// One print for each case, so the output lines follow the order of Cases.
	for (const FPlanCase& Case : Cases)
	{
		Program << "print(' '.join(str(x) for x in plan(utc('" << Case.NowUtc << "'), utc('" << Case.StartUtc
		        << "'), hms('" << Case.Earliest << "'), hms('" << Case.Latest << "'), " << Case.Interval << ", "
		        << Case.Occurrences << ")))\n";
	}
	std::istringstream Model(RunPython(Program.str()));
	FScopedLocalTimeZone Cet("CET");
	for (const FPlanCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		std::string Line;
		// An empty plan prints an empty line, which must still be read to keep the later cases
		// aligned.
		std::getline(Model, Line);
		std::istringstream Numbers(Line);
		TArray<int64> FromModel;
		for (int64 Value = 0; Numbers >> Value;)
		{
			FromModel.push_back(Value);
		}
		FNotificationTriggerDate Trigger;
		Trigger.StartUTC = Utc(Case.StartUtc);
		Trigger.EarliestLocalTime = Clock(Case.Earliest);
		Trigger.LatestLocalTime = Clock(Case.Latest);
		Trigger.IntervalSeconds = Case.Interval;
		Trigger.NumberOfRepeatOccurrences = static_cast<uint8>(Case.Occurrences);
		const FDateTime Now = Utc(Case.NowUtc);
		// Local now is converted here on the C++ side, while the model converts the same instant
		// through zoneinfo.
		const TArray<int64> Planned = PlanNotificationDelays(Trigger, Now, Cet.Zone().ToLocal(Now));
		EXPECT_EQ(Planned, FromModel);
		// The written-out delays catch a mistake that the code and the model might share.
		EXPECT_EQ(Planned, Case.Expected);
	}
}

TEST_F(LocalNotificationTest, ScheduleAddsOneShotRequestsWithTheContent)
{
	FScopedLocalTimeZone Cet("CET");
	// Schedule reads the clock itself, so the time is fixed before it is called; otherwise the
	// delays would change from run to run.
	FZonedDateTimeClock Now(Utc("2024-06-10T08:00:00Z"));
	FScopedDateTimeClock UseClock(Now);
	UAppleNotificationSubsystem& Notifications = Start();
	FNotificationTriggerDate Trigger;
	Trigger.StartUTC = Utc("2024-06-10T07:59:50Z");
	Trigger.EarliestLocalTime = Clock("00:00:00");
	Trigger.LatestLocalTime = Clock("23:59:59");
	Trigger.IntervalSeconds = 3600;
	Trigger.NumberOfRepeatOccurrences = 3;
	FNotificationContent Content{"Camp is ready", "Your trekkers rest by the fire", 3, "", "camp"};
	Notifications.Schedule(Content, Trigger);
	Content.Sound = "horn.caf";
	Trigger.NumberOfRepeatOccurrences = 1;
	// The start is still 10 s past and the interval still 3600, so this single round lands on 3590
	// again. It joins the three requests before it and does not replace them.
	Notifications.Schedule(Content, Trigger);
	Pump();
	const TArray<FUserNotificationRequest> Pending = Center->GetPendingRequests();
	ASSERT_EQ(Pending.size(), 4u);
	// In the order the requests were added: three rounds of the first call, then the one of the
	// second.
	const double Delays[] = {3590, 7190, 10790, 3590};
	TSet<FString> Identifiers;
	for (size_t Index = 0; Index < Pending.size(); ++Index)
	{
		EXPECT_EQ(Pending[Index].TimeInterval, Delays[Index]);
		EXPECT_FALSE(Pending[Index].bRepeats);
		EXPECT_EQ(Pending[Index].Content.Title, "Camp is ready");
		EXPECT_EQ(Pending[Index].Content.Badge, 3);
		EXPECT_EQ(Pending[Index].Content.CategoryIdentifier, "camp");
		// The first three came from content without a sound name; the last one names its sound.
		EXPECT_EQ(Pending[Index].Content.bDefaultSound, Index < 3);
		Identifiers.insert(Pending[Index].Identifier);
	}
	// The set holds four only if no two requests share an identifier, even the two with equal
	// delays.
	EXPECT_EQ(Identifiers.size(), 4u);
	EXPECT_EQ(Pending[3].Content.SoundName, "horn.caf");

	// Badge and clearing run on the main queue, not at the call.
	Notifications.SetBadge(7);
	Notifications.ClearAllLocalNotifications();
	// Both calls have only been posted so far, so the centre is unchanged until Pump.
	EXPECT_EQ(Center->GetBadgeNumber(), 0);
	EXPECT_EQ(Center->GetPendingRequests().size(), 4u);
	Pump();
	EXPECT_EQ(Center->GetBadgeNumber(), 7);
	EXPECT_TRUE(Center->GetPendingRequests().empty());
}

TEST_F(LocalNotificationTest, AnswersBecomeEvents)
{
	UAppleNotificationSubsystem& Notifications = Start();
	TArray<FString> Events;
	Notifications.OnNotificationAuthorized.AddLambda([&](bool bSuccess)
	                                                 { Events.push_back(FString::Printf("authorized %d", bSuccess)); });
	Notifications.OnNotificationSettingReceived.AddLambda(
	    [&](ENotificationAuthorizationStatus Status) { Events.push_back(FString::Printf("status %d", int32(Status))); });
	Notifications.OnNotificationError.AddLambda([&](ENotificationError Error)
	                                            { Events.push_back(FString::Printf("error %d", int32(Error))); });

	// Expected bits are sums of the platform options: Badge 1 + Alert 4 = 5, and all four give 1 +
	// 2 + 4 + 64 = 71. The value 9 names no option and leaves just Sound.
	const struct
	{
		TArray<EAuthorizationOption> Options;
		uint32 Bits;
	} OptionCases[] = {
	    {{}, 0},
	    {{EAuthorizationOption::Badge, EAuthorizationOption::Alert}, 5},
	    {{EAuthorizationOption::Badge, EAuthorizationOption::Sound, EAuthorizationOption::Alert,
	      EAuthorizationOption::Provisional},
	     71},
	    {{EAuthorizationOption::Sound, static_cast<EAuthorizationOption>(9)}, 2},
	};
	// The user refuses: the request still completed, and the status says denied.
	Center->SetUserGrants(false);
	for (const auto& Case : OptionCases)
	{
		Notifications.Authorize(Case.Options);
	}
	Pump();
	Notifications.GetAuthorizationStatus();
	Pump();
	EXPECT_EQ(Center->GetAuthorizationOptions(), (TArray<uint32>{0, 5, 71, 2}));
	// Each refused request still reports 1, for completed; the refusal shows only in the status,
	// which the fake centre settled to 1.
	EXPECT_EQ(Events, (TArray<FString>{"authorized 1", "authorized 1", "authorized 1", "authorized 1", "status 1"}));

	Events.clear();
	Center->SetAuthorizationError("centre unavailable");
	// Not pumped here: its answer comes out in the loop's first Pump, ahead of the first status,
	// and reports 0 because of the error.
	Notifications.Authorize({});
	// 7 is no known status and comes back as 4, like any number outside 0 to 3.
	for (int32 Status : {0, 2, 3, 4, 7})
	{
		Center->SetStatus(Status);
		Notifications.GetAuthorizationStatus();
		Pump();
	}
	// The settings page: neither outcome raises anything.
	Center->SetSettingsOpen(false);
	Notifications.OpenAppSetting();
	Center->SetAddError("no room");
	FNotificationTriggerDate Trigger;
	Trigger.StartUTC = FDateTime::UtcNow() + FTimespan::FromSeconds(30);
	// The window must not be empty, or Schedule would add nothing and the scripted add error would
	// never be met.
	Trigger.LatestLocalTime = Clock("23:59:59");
	Trigger.NumberOfRepeatOccurrences = 1;
	Notifications.Schedule({}, Trigger);
	Pump();
	// Neither the failed settings page nor the failed add shows up in this list.
	EXPECT_EQ(Events, (TArray<FString>{"authorized 0", "status 0", "status 2", "status 3", "status 4", "status 4"}));

	// Texts that do not read back give the error of their code; code 1 never raises anything.
	Events.clear();
	// Called directly, because the helper itself writes only readable answers. The first text is
	// cut short; the second is valid JSON but not an object.
	for (int32 Code : {0, 1, 2, 3})
	{
		Notifications.HandleAnswer(Code, "{\"success\": tru");
		Notifications.HandleAnswer(Code, "[true]");
	}
	// Readable text with an unknown name is not an error: it is raised as a status of 255.
	Notifications.HandleAnswer(2, NotificationReturnToJson({true, "StatusSleepy"}));
	// Codes 0, 2 and 3 give errors 0, 1 and 2, twice each for the two bad texts.
	EXPECT_EQ(Events, (TArray<FString>{"error 0", "error 0", "error 1", "error 1", "error 2", "error 2",
	                                   "status 255"}));
}

TEST_F(LocalNotificationTest, AnswerTextIsJsonBothWays)
{
	// Quotes, a line break and non-ASCII letters are what a writer without proper escaping or
	// encoding would spoil.
	const FNotificationReturn Return{true, "say \"hi\"\n — ünïcode"};
	const FString Json = NotificationReturnToJson(Return);
	// Python's own parser checks the text, so a mistake shared by the pair of functions cannot
	// hide. The raw string leaves the backslashes for json.loads, and the last line break comes
	// from print.
	EXPECT_EQ(RunPython(std::string("import json\nv = json.loads(r'''") + *Json +
	                    "''')\nprint(v['success'], v['message'])"),
	          "True say \"hi\"\n — ünïcode\n");
	FNotificationReturn Read;
	ASSERT_TRUE(NotificationReturnFromJson(Json, Read));
	EXPECT_TRUE(Read.Success);
	EXPECT_EQ(Read.Message, Return.Message);
	// In turn: no text, JSON that is not an object, a wrong type for each member, and an object
	// left open.
	for (const char* Bad : {"", "null", "{\"success\": 1}", "{\"message\": false}", "{\"success\": true"})
	{
		EXPECT_FALSE(NotificationReturnFromJson(Bad, Read)) << Bad;
	}
}

TEST_F(LocalNotificationTest, AnswersAfterTheSubsystemIsGoneAreDropped)
{
	// Must be in place before Start, whose pump makes the helper and so writes the log line
	// checked at the end.
	FScopedAppleSDKLogCapture Log;
	UAppleNotificationSubsystem& Notifications = Start();
	int32 Raised = 0;
	Notifications.OnNotificationAuthorized.AddLambda([&](bool) { ++Raised; });
	Notifications.OnNotificationSettingReceived.AddLambda([&](ENotificationAuthorizationStatus) { ++Raised; });
	// One answer already posted to the game thread, one still in the centre, one on the main queue.
	Notifications.Authorize({EAuthorizationOption::Alert});
	// Runs only the centre's queue, so the first answer moves on to the game thread's queue and
	// waits there.
	Center->Queue().RunPending();
	Notifications.Authorize({EAuthorizationOption::Alert});
	Notifications.GetAuthorizationStatus();
	Instance->Shutdown();
	Instance.reset();
	// Runs everything left over; an answer that was not dropped would raise its event here and be
	// counted.
	Pump();
	EXPECT_EQ(Raised, 0);
	// Stops the test on an empty log, since the next line reads the first message.
	ASSERT_FALSE(Log.GetMessages().empty());
	// Only the start is compared, because the helper's address follows it.
	EXPECT_TRUE(Log.GetMessages()[0].Text.StartsWith("<NotificationHelper> init "));
}
