// The centre and the main queue on threads of their own: events still arrive on the game thread, in order.

#include "../NotificationTestSupport.h"

#include "Core/Threading.h"

namespace
{
class LocalNotificationThreadedTest : public LocalNotificationTest
{
protected:
	LocalNotificationThreadedTest()
	    : LocalNotificationTest(EDispatchQueueMode::Threaded)
	{
	}
};
} // namespace

TEST_F(LocalNotificationThreadedTest, EventsArriveOnTheGameThread)
{
	UAppleNotificationSubsystem& Notifications = Start();
	int32 Authorized = 0;
	int32 Statuses = 0;
	int32 OffGameThread = 0;
	// Each call is counted, and the comparison adds one to OffGameThread whenever the handler runs
	// elsewhere. The counters are plain integers without a lock, which holds only while the
	// handlers stay on the game thread.
	Notifications.OnNotificationAuthorized.AddLambda([&](bool) { ++Authorized, OffGameThread += !IsInGameThread(); });
	Notifications.OnNotificationSettingReceived.AddLambda(
	    [&](ENotificationAuthorizationStatus) { ++Statuses, OffGameThread += !IsInGameThread(); });
	for (int32 Round = 0; Round < 50; ++Round)
	{
		Notifications.Authorize({EAuthorizationOption::Badge});
		Notifications.GetAuthorizationStatus();
		// The rounds write 0 to 49, so a final badge of 49 shows that the last request was applied
		// last.
		Notifications.SetBadge(static_cast<uint8>(Round));
	}
	Pump();
	EXPECT_EQ(Authorized, 50);
	EXPECT_EQ(Statuses, 50);
	EXPECT_EQ(OffGameThread, 0);
	EXPECT_EQ(Center->GetBadgeNumber(), 49);
	// The handlers hold references to this test's local counters, so the instance goes before they
	// do.
	Instance->Shutdown();
	Instance.reset();
}
