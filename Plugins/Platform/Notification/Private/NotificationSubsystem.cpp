/*
 * Turns the game's calls into requests to the notification centre, and the centre's completions
 * back into events. Authorize and Schedule call the shared helper at once; badge, status, settings
 * page and clearing go through the main queue. A completion passes through Answer, which packs it
 * as JSON under a code (0 permission, 1 request added, 2 status, 3 settings page), then through
 * ForwardAnswer and GAnswerHandler, which post it to the game thread for HandleAnswer. Initialize
 * and the main-queue task it posts must both have run before an answer can get through; earlier
 * ones are dropped.
 */
#include "NotificationSubsystem.h"

#include "AppleSDKUtils.h"
#include "Core/DispatchQueue.h"
#include "Core/GameThreadDelivery.h"
#include "NotificationHelper.h"
#include "Serialization/JsonParse.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstring>
#include <functional>
#include <mutex>

namespace
{
// Indexed by status number in both directions, so the order must match
// ENotificationAuthorizationStatus.
const char* const StatusNames[] = {"StatusNotDetermined", "StatusDenied", "StatusAuthorized", "StatusProvisional",
                                   "StatusEphemeral"};

// The process-wide answer handler: installed by Initialize, emptied by Deinitialize.
std::mutex GHandlerMutex;
std::function<void(int32, const FString&)> GAnswerHandler;

// A plain function, because the helper's callback is a bare function pointer and can carry no
// state; the state sits in GAnswerHandler.
void ForwardAnswer(int32 Code, const char* Text)
{
	// Copied under the lock and called outside it, so a handler that reaches GHandlerMutex again
	// cannot deadlock.
	std::function<void(int32, const FString&)> Handler;
	{
		std::lock_guard Lock(GHandlerMutex);
		Handler = GAnswerHandler;
	}
	if (Handler)
	{
		Handler(Code, FString(Text ? Text : ""));
	}
}

// Guards the pointer only, not calls on the instance it points to.
std::mutex GHelperMutex;
std::shared_ptr<NotificationHelper> GHelper;
} // namespace

// The writer escapes quotes and line breaks, so a message may hold them: {true, "StatusDenied"}
// gives {"success":true,"message":"StatusDenied"}.
FString NotificationReturnToJson(const FNotificationReturn& Return)
{
	rapidjson::StringBuffer Buffer;
	rapidjson::Writer<rapidjson::StringBuffer> Writer(Buffer);
	Writer.StartObject();
	Writer.Key("success");
	Writer.Bool(Return.Success);
	Writer.Key("message");
	Writer.String(*Return.Message, static_cast<rapidjson::SizeType>(std::strlen(*Return.Message)));
	Writer.EndObject();
	return FString(Buffer.GetString());
}

// A missing member keeps its default, but one of the wrong type rejects the whole text.
bool NotificationReturnFromJson(const FString& Json, FNotificationReturn& OutReturn)
{
	rapidjson::Document Document;
	if (!ParseJsonText(std::string_view(*Json), Document) || !Document.IsObject())
	{
		return false;
	}
	// Filled apart from OutReturn, so a text that fails at "message" after a good "success" leaves
	// the caller's value untouched.
	FNotificationReturn Read;
	if (Document.HasMember("success"))
	{
		if (!Document["success"].IsBool())
		{
			return false;
		}
		Read.Success = Document["success"].GetBool();
	}
	if (Document.HasMember("message"))
	{
		if (!Document["message"].IsString())
		{
			return false;
		}
		Read.Message = FString(Document["message"].GetString());
	}
	OutReturn = Read;
	return true;
}

ENotificationAuthorizationStatus NotificationStatusFromName(const FString& Name)
{
	for (int32 Index = 0; Index < 5; ++Index)
	{
		if (Name.Equals(StatusNames[Index]))
		{
			return static_cast<ENotificationAuthorizationStatus>(Index);
		}
	}
	return static_cast<ENotificationAuthorizationStatus>(255);
}

// Only 0 to 3 have a name of their own here; 4 and every other number, negative ones included,
// give "StatusEphemeral", so the index stays inside the table.
const char* NotificationStatusName(int32 PlatformStatus)
{
	return PlatformStatus >= 0 && PlatformStatus <= 3 ? StatusNames[PlatformStatus] : StatusNames[4];
}

TArray<int64> PlanNotificationDelays(const FNotificationTriggerDate& Trigger, FDateTime UtcNow, FDateTime LocalNow)
{
	// Rounds moved to the same moment collapse into one delivery here.
	TSet<int64> Delays;
	// Two or more occurrences need an interval, and the window must open before it closes: 22:00
	// to 06:00 plans nothing.
	if (!((Trigger.NumberOfRepeatOccurrences < 2 || Trigger.IntervalSeconds != 0) &&
	      Trigger.LatestLocalTime > Trigger.EarliestLocalTime))
	{
		return {};
	}
	const int64 Interval = Trigger.IntervalSeconds;
	// Division drops the fraction of a second: a start 90.9 s ahead counts as 90.
	int64 D = (Trigger.StartUTC - UtcNow).GetTicks() / ETimespan::TicksPerSecond;
	// A start that is due or past moves to its next repeat: 10 s ago with an interval of 3600
	// gives -10 + 3600 = 3590. Missed repeats do not use up rounds, as the loop counts from the
	// new D.
	if (D <= 0 && Interval != 0)
	{
		// C++'s remainder takes the sign of the dividend, as the plan wants.
		D = D % Interval + Interval;
	}
	const FTimespan Earliest = Trigger.EarliestLocalTime;
	const FTimespan EarliestClock(Earliest.GetHours(), Earliest.GetMinutes(), Earliest.GetSeconds());
	const FTimespan OneDay(ETimespan::TicksPerDay);
	// D steps by the plain interval even when a round's delay was moved, so one shift does not
	// push the later rounds.
	for (int32 Round = 0; Round < Trigger.NumberOfRepeatOccurrences; ++Round, D += Interval)
	{
		// Added to the wall clock, so a summer-time change in between is not seen.
		const FDateTime At = LocalNow + FTimespan(D * ETimespan::TicksPerSecond);
		const FTimespan TimeOfDay(At.GetHour(), At.GetMinute(), At.GetSecond());
		int64 Delay = D;
		if (TimeOfDay < Earliest)
		{
			// Too early, so wait for the window to open the same day: 07:00 with D = 3600 and an
			// opening at 09:00 gives 3600 + 7200 = 10800.
			Delay = D + (Earliest - TimeOfDay).GetTicks() / ETimespan::TicksPerSecond;
		}
		else if (TimeOfDay > Trigger.LatestLocalTime)
		{
			// Too late, so wait for the next day's opening: 22:00 with D = 28800 and 09:00 gives
			// 28800 + 11 h = 68400.
			Delay = D + (OneDay + EarliestClock - TimeOfDay).GetTicks() / ETimespan::TicksPerSecond;
		}
		// Drops a past start that has no interval to carry it forward, unless the window moved it
		// past now.
		if (Delay >= 1)
		{
			Delays.insert(Delay);
		}
	}
	return TArray<int64>(Delays.begin(), Delays.end());
}

NotificationHelper& NotificationHelper::SharedNotificationHelper()
{
	std::lock_guard Lock(GHelperMutex);
	if (!GHelper)
	{
		// Must be owned by a shared_ptr, since the completions rely on weak_from_this.
		GHelper = std::make_shared<NotificationHelper>();
	}
	return *GHelper;
}

// The registered callback goes with the instance, so a new helper answers nobody until Initialize
// registers again. Completions still under way find their weak pointer expired.
void NotificationHelper::ResetForTesting()
{
	std::lock_guard Lock(GHelperMutex);
	GHelper.reset();
}

NotificationHelper::NotificationHelper()
    : m_center(FUserNotificationCenterProvider::Current())
{
	FAppleSDKUtils::Log(0, FString::Printf("<NotificationHelper> init %p", static_cast<void*>(this)));
}

void NotificationHelper::RegisterAsyncCallback(FCallback Callback)
{
	std::lock_guard Lock(CallbackMutex);
	m_CallbackFunc = Callback;
}

void NotificationHelper::Answer(int32 Code, bool bSuccess, const FString& Message)
{
	FCallback Callback = nullptr;
	{
		std::lock_guard Lock(CallbackMutex);
		Callback = m_CallbackFunc;
	}
	if (Callback)
	{
		// The JSON text is a temporary that lives only for this call; a callback that needs it
		// longer must copy it, as ForwardAnswer does.
		Callback(Code, *NotificationReturnToJson({bSuccess, Message}));
	}
}

void NotificationHelper::Authorize(uint32 Options)
{
	// The weak capture neither keeps the helper alive nor leaves a dangling pointer when the
	// completion comes late.
	m_center->RequestAuthorization(Options,
	                               [Self = weak_from_this()](bool, const FString& Error)
	                               {
		                               auto Helper = Self.lock();
		                               if (!Helper)
		                               {
			                               return;
		                               }
		                               // The user's choice is ignored: a refusal without an error
		                               // still answers success.
		                               const bool bCompleted = Error.IsEmpty();
		                               Helper->Answer(0, bCompleted,
		                                      bCompleted ? "request authorization succeeded!"
		                                                 : "request authorization failed!");
	                               });
}

void NotificationHelper::Schedule(const FUserNotificationContent& Content, double TimeInterval)
{
	FUserNotificationRequest Request;
	// A fresh identifier for each request keeps the deliveries of one plan apart; the system
	// replaces a pending request that has the same one.
	Request.Identifier = FGuid::NewGuid().ToString(EGuidFormats::DigitsWithHyphens);
	Request.Content = Content;
	Request.TimeInterval = TimeInterval;
	Request.bRepeats = false;
	m_center->AddRequest(Request,
	                     [Self = weak_from_this()](const FString& Error)
	                     {
		                     auto Helper = Self.lock();
		                     if (!Helper)
		                     {
			                     return;
		                     }
		                     const bool bAdded = Error.IsEmpty();
		                     // HandleAnswer has no case for code 1, so a failed add raises no
		                     // event.
		                     Helper->Answer(1, bAdded,
		                            bAdded ? "add NotificationRequest succeeded!" : "add NotificationRequest failed!");
	                     });
}

void NotificationHelper::RemoveAllPendingNotificationRequests()
{
	m_center->RemoveAllPendingRequests();
}

void NotificationHelper::GetAuthorizationStatus()
{
	m_center->GetNotificationSettings([Self = weak_from_this()](int32 Status)
	                                  {
		                                  if (auto Helper = Self.lock())
		                                  {
			                                  Helper->Answer(2, true, NotificationStatusName(Status));
		                                  }
	                                  });
}

void NotificationHelper::OpenNotificationSetting()
{
	m_center->OpenApplicationSettings(
	    [Self = weak_from_this()](bool bOpened)
	    {
		    if (auto Helper = Self.lock())
		    {
			    Helper->Answer(3, bOpened, bOpened ? "Notification Setting opened" : "Notification Setting failed");
		    }
	    });
}

void NotificationHelper::SetBadge(int32 Number)
{
	m_center->SetApplicationBadgeNumber(Number);
}

void UAppleNotificationSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	UGameInstanceSubsystem::Initialize(Collection);
	// The handler holds the subsystem weakly: a posted answer that outlives it drops itself.
	const TWeakObjectPtr<UAppleNotificationSubsystem> Weak(this);
	{
		std::lock_guard Lock(GHandlerMutex);
		GAnswerHandler = [Weak](int32 Code, const FString& Text)
		{ DeliverToGameThread(Weak, [Code, Text](UAppleNotificationSubsystem& Target) { Target.HandleAnswer(Code, Text); }); };
	}
	// Posted after the handler is in place, so the first answer through the callback already finds
	// it.
	GetMainQueue().Async([] { NotificationHelper::SharedNotificationHelper().RegisterAsyncCallback(&ForwardAnswer); });
}

// The helper keeps its callback; ForwardAnswer just finds no handler from now on.
void UAppleNotificationSubsystem::Deinitialize()
{
	std::lock_guard Lock(GHandlerMutex);
	GAnswerHandler = nullptr;
	UGameInstanceSubsystem::Deinitialize();
}

// Unreadable text raises the error of its code. Readable answers to code 3, and anything under
// code 1 or an unknown code, raise nothing.
void UAppleNotificationSubsystem::HandleAnswer(int32 Code, const FString& Text)
{
	FNotificationReturn Return;
	const bool bReadable = NotificationReturnFromJson(Text, Return);
	switch (Code)
	{
		case 0:
			if (!bReadable)
			{
				OnNotificationError.Broadcast(ENotificationError::AuthorizeResponseErr);
			}
			else if (OnNotificationAuthorized.IsBound())
			{
				// Whether the request completed, not what the user chose: the status query tells that.
				OnNotificationAuthorized.Broadcast(Return.Success);
			}
			break;
		case 2:
			if (!bReadable)
			{
				OnNotificationError.Broadcast(ENotificationError::AuthorizeStatusResponseErr);
			}
			else if (OnNotificationSettingReceived.IsBound())
			{
				OnNotificationSettingReceived.Broadcast(NotificationStatusFromName(Return.Message));
			}
			break;
		case 3:
			if (!bReadable)
			{
				OnNotificationError.Broadcast(ENotificationError::OpenAppSettingResponseErr);
			}
			break;
		default:
			break;
	}
}

void UAppleNotificationSubsystem::Authorize(const TArray<EAuthorizationOption>& Options)
{
	// In the order of EAuthorizationOption, whose value is the index: Badge and Alert give 1 | 4 =
	// 5, and values past the table add no bit.
	static constexpr uint32 Bits[] = {EUserNotificationOption::Badge, EUserNotificationOption::Sound,
	                                  EUserNotificationOption::Alert, EUserNotificationOption::Provisional};
	uint32 Mask = 0;
	for (EAuthorizationOption Option : Options)
	{
		const auto Index = static_cast<uint32>(Option);
		Mask |= Index < 4 ? Bits[Index] : 0;
	}
	NotificationHelper::SharedNotificationHelper().Authorize(Mask);
}

void UAppleNotificationSubsystem::Schedule(const FNotificationContent& Content,
                                           const FNotificationTriggerDate& TriggerDate)
{
	const FDateTime UtcNow = FDateTime::UtcNow();
	const FDateTime LocalNow = FDateTime::Now();
	const TArray<int64> Delays = PlanNotificationDelays(TriggerDate, UtcNow, LocalNow);
	// An empty plan ends here without a request, an answer or an event.
	if (Delays.empty())
	{
		return;
	}
	FUserNotificationContent Made;
	Made.Badge = Content.Badge;
	Made.Title = Content.Title;
	Made.Body = Content.Body;
	Made.SoundName = Content.Sound;
	Made.bDefaultSound = Content.Sound.IsEmpty();
	Made.CategoryIdentifier = Content.CategoryIdentifier;
	for (int64 Delay : Delays)
	{
		NotificationHelper::SharedNotificationHelper().Schedule(Made, static_cast<double>(Delay));
	}
}

void UAppleNotificationSubsystem::SetBadge(uint8 Number)
{
	GetMainQueue().Async([Number] { NotificationHelper::SharedNotificationHelper().SetBadge(Number); });
}

void UAppleNotificationSubsystem::GetAuthorizationStatus()
{
	GetMainQueue().Async([] { NotificationHelper::SharedNotificationHelper().GetAuthorizationStatus(); });
}

void UAppleNotificationSubsystem::OpenAppSetting()
{
	GetMainQueue().Async([] { NotificationHelper::SharedNotificationHelper().OpenNotificationSetting(); });
}

void UAppleNotificationSubsystem::ClearAllLocalNotifications()
{
	GetMainQueue().Async([] { NotificationHelper::SharedNotificationHelper().RemoveAllPendingNotificationRequests(); });
}
