// Start and stop notifications of a sound object reach the host on the notification thread with the object's name.

#include "NotificationManager.h"
#include "ObjectTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace aumbra::test
{
	namespace
	{
		// Collects what the notification thread delivers and lets the test thread wait for it.
		// Both sides touch the list under the same mutex, and the callback wakes the waiter after
		// each addition.
		class Deliveries
		{
		public:
			static void Callback(const char* /*SetName*/, int32_t Type, const NotificationContent* Event, void* UserData)
			{
				// The callback is static so it fits a plain function pointer; the object comes
				// back through the pointer given at registration. A delivery without content is
				// kept with an empty text instead of being dropped.
				auto* Self = static_cast<Deliveries*>(UserData);
				std::lock_guard Lock(Self->Mutex);
				Self->Seen.emplace_back(Type, Event ? Event->GetText() : "");
				Self->Changed.notify_all();
			}
			std::vector<std::pair<int32_t, std::string>> WaitFor(size_t Count)
			{
				std::unique_lock Lock(Mutex);
				// The predicate is tested under the lock before sleeping, so deliveries made
				// before the wait count too. On a timeout the shorter list is returned and the
				// caller's comparison fails instead of hanging.
				Changed.wait_for(Lock, std::chrono::seconds(20), [&] { return Seen.size() >= Count; });
				return Seen;
			}

		private:
			std::mutex Mutex;
			std::condition_variable Changed;
			std::vector<std::pair<int32_t, std::string>> Seen;
		};
	} // namespace

	TEST(SoundObjectNotificationTest, StartAtTheFirstRenderedSampleAndStopWhenTheLastOwnerLetsGo)
	{
		OfflineRig Offline;
		Offline.Open();
		GNotificationManager.Create();
		const auto Item = [](std::vector<std::pair<const char*, std::string>> Members) { return Obj(Members); };
		TestBank("notes")
		    .List(KeyText::NotificationSetList,
		          {Item({{KeyText::Id, Str("began")}, {KeyText::Type, Str("notification_definition_1pqvgqn")},
		                 {KeyText::Settings, Obj({{"event", Str("start")}})}}),
		           Item({{KeyText::Id, Str("ended")}, {KeyText::Type, Str("notification_definition_1pqvgqn")},
		                 {KeyText::Settings, Obj({{"event", Str("stop")}})}}),
		           Item({{KeyText::Id, Str("set.bells")}, {KeyText::Label, Str("Bells")},
		                 {KeyText::Type, Str(KeyText::TypeNotificationSet)},
		                 {KeyText::Settings, Obj({{"definitions_zi0mbh8", Arr({Obj({{KeyText::Id, Str("began")}}),
		                                                                      Obj({{KeyText::Id, Str("ended")}})})},
		                                          {"objects_zc0rber", Arr({Str("chime")})}})}})})
		    .List(KeyText::SoundObjectList, {SoundItem("chime", KeyText::TypeSound)})
		    .Load();
		Deliveries Host;
		ASSERT_EQ(GNotificationManager.Get()->RegisterSet(7, "Bells", &Deliveries::Callback, &Host), 0u);
		{
			// The sound lives in its own scope so that the last owner lets go at the closing
			// brace. Held any longer, the stop would not be raised before the wait for two
			// deliveries.
			auto Sound = MakeTestSound("chime");
			ASSERT_EQ(Sound->ComputeStateRequest(*Offline.Scene), 0u);
			ASSERT_EQ(Sound->Update(*Offline.Scene), 0u);
			Sound->StepRender(*Offline.Scene);
			Sound->StepRender(*Offline.Scene);
		}
		const auto Seen = Host.WaitFor(2);
		EXPECT_EQ(Seen, (std::vector<std::pair<int32_t, std::string>>{{NotificationType::Start, "chime"},
		                                                               {NotificationType::Stop, "chime"}}));
		// The manager was given the address of the local host object, so it is destroyed while
		// that object still exists.
		GNotificationManager.Destroy();
	}
} // namespace aumbra::test
