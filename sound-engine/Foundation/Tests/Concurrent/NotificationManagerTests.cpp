/*
 * Checks how notification sets are registered, turned into subscriptions per watched object and
 * delivered through callbacks on a separate thread. The tests put set and definition descriptions
 * into an ObjectDatabase as JSON, and RegisterSet then finds a set by its label and yields pairs
 * of registration id and notification type. Posted events end up in a Recorder, which the test
 * thread waits on. Descriptions have to be in the database before their set is registered. The
 * first registration starts the thread, Stop ends it, and a later registration starts it again.
 */
#include "NotificationManager.h"

#include "JsonParser.h"
#include "ObjectDatabase.h"
#include "ObjectDescription.h"

#include "../DataTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace aumbra
{
	namespace
	{
		// Bank texts whose CRC-32 is the key or type the notification descriptions use.
		constexpr const char* SetType = "notification_set";
		constexpr const char* DefinitionType = "notification_definition_1pqvgqn";
		constexpr const char* DefinitionsKey = "definitions_zi0mbh8";
		constexpr const char* WatchedKey = "objects_zc0rber";
		constexpr const char* KindKey = "event";
		constexpr uint32_t NotificationList = 0x6000B0D3;

		// One callback call. The set name and text are kept as strings of their own, so a record
		// stays valid after the callback has returned.
		struct DeliveryRecord
		{
			std::string SetName;
			int32_t Type;
			std::string Text;
			void* UserData;
			std::thread::id Thread;
		};

		// Collects deliveries from the notification thread.
		class Recorder
		{
		public:
			// Static so that it can be passed as a plain function pointer; UserData carries the
			// Recorder. It runs on the notification thread, hence the lock, and a null event is
			// recorded as empty text.
			static void Callback(const char* SetName, int32_t Type, const NotificationContent* Event, void* UserData)
			{
				Recorder* Self = static_cast<Recorder*>(UserData);
				std::lock_guard Lock(Self->Mutex);
				Self->Records.push_back(
				    {SetName, Type, Event ? Event->GetText() : "", UserData, std::this_thread::get_id()});
				Self->Changed.notify_all();
			}
			// A second function address, so that two registrations of one set can be told apart by
			// callback. Its records are marked by the type: a start, 1, would be stored as 101.
			static void OtherCallback(const char* SetName, int32_t Type, const NotificationContent* Event,
			                          void* UserData)
			{
				Callback(SetName, Type + 100, Event, UserData);
			}
			// Returns a copy of all records taken under the lock, which can be more than Count.
			// After 20 seconds it records a failure and returns what there is, so callers check
			// the size before they index.
			std::vector<DeliveryRecord> WaitFor(size_t Count)
			{
				std::unique_lock Lock(Mutex);
				EXPECT_TRUE(Changed.wait_for(Lock, std::chrono::seconds(20), [&] { return Records.size() >= Count; }))
				    << "only " << Records.size() << " of " << Count << " deliveries came";
				return Records;
			}
			size_t Count()
			{
				std::lock_guard Lock(Mutex);
				return Records.size();
			}

		private:
			std::mutex Mutex;
			std::condition_variable Changed;
			std::vector<DeliveryRecord> Records;
		};

		// The test framework builds a new fixture for each test, so each begins with an empty
		// database, a manager that is off and no records.
		class NotificationTest : public testing::Test
		{
		protected:
			// A failed ASSERT returns from this function only, not from the calling test, which
			// goes on without the description.
			void Add(const std::string& Json)
			{
				JsonPropertyDocument Document;
				ASSERT_TRUE(Document.Parse(Json.c_str())) << Json;
				Document.Next();
				ObjectDescriptionPtr Description = ObjectDescription::Create(HashName("bank"), 1);
				ASSERT_EQ(Description->LoadFromJson(Document, DefaultMemberKey), 0u) << Json;
				ASSERT_EQ(Database.AddDescription(NotificationList, Description), 0u);
			}
			// Passing another Type makes a description that looks like a definition but that a set
			// must not accept as one.
			void AddDefinition(const std::string& Id, const std::string& Kind, const char* Type = DefinitionType)
			{
				Add("{\"id\": \"" + Id + "\", \"type\": \"" + Type + "\", \"properties\": {\"" + KindKey + "\": \"" +
				    Kind + "\"}}");
			}
			// With bWithWatched false the watched key is left out altogether, which is not the
			// same as an empty list.
			void AddSet(const std::string& Id, const std::string& Label, const std::vector<std::string>& Definitions,
			            const std::vector<std::string>& Watched, bool bWithWatched = true)
			{
				std::string Json = "{\"id\": \"" + Id + "\", \"label\": \"" + Label + "\", \"type\": \"" + SetType +
				                   "\", \"properties\": {\"" + DefinitionsKey + "\": [";
				for (size_t Index = 0; Index < Definitions.size(); ++Index)
				{
					Json += (Index ? ", " : "") + std::string("{\"id\": \"") + Definitions[Index] + "\"}";
				}
				Json += "]";
				if (bWithWatched)
				{
					Json += std::string(", \"") + WatchedKey + "\": [";
					for (size_t Index = 0; Index < Watched.size(); ++Index)
					{
						// The opening quote belongs to the separator, so the names a and b come
						// out as "a", "b".
						Json += (Index ? ", \"" : "\"") + Watched[Index] + "\"";
					}
					Json += "]";
				}
				// Closes the properties and then the description itself.
				Add(Json + "}}");
			}
			// Returns a copy, so a test can loop over it while it posts. An object without an
			// entry gives an empty list here; a test that needs to see the null asks the manager
			// directly.
			std::vector<NotificationSubscription> SubscriptionsOf(const char* Object) const
			{
				const auto* Found = Manager.FindSubscriptions(HashName(Object));
				return Found ? *Found : std::vector<NotificationSubscription>{};
			}

			test::EngineGlobalsScope Globals;
			ObjectDatabase Database;
			// Takes the address of Database, which therefore has to be declared first.
			NotificationManager Manager{&Database};
			Recorder Host;
		};

		using Pairs = std::vector<NotificationSubscription>;
	} // namespace

	TEST_F(NotificationTest, DeliversOnItsOwnThreadToEveryRegistration)
	{
		AddDefinition("started", "start");
		AddDefinition("stopped", "stop");
		AddSet("set.music", "Music", {"started", "stopped"}, {"song.a", "song.b"});

		EXPECT_EQ(Manager.GetState(), NotificationManager::StateOff);
		// The name matched is the label "Music", not the id "set.music".
		ASSERT_EQ(Manager.RegisterSet(7, "Music", &Recorder::Callback, &Host), 0u);
		EXPECT_EQ(Manager.GetState(), NotificationManager::StateRunning);
		// Each watched object gets one pair per definition, in the order the set lists them: 1 for
		// start, then 2 for stop.
		EXPECT_EQ(SubscriptionsOf("song.a"), (Pairs{{7, 1}, {7, 2}}));
		EXPECT_EQ(SubscriptionsOf("song.b"), (Pairs{{7, 1}, {7, 2}}));
		EXPECT_EQ(Manager.FindSubscriptions(HashName("song.c")), nullptr);

		// The same set under a second id delivers a second time.
		ASSERT_EQ(Manager.RegisterSet(8, "Music", &Recorder::Callback, &Host), 0u);
		EXPECT_EQ(SubscriptionsOf("song.a"), (Pairs{{7, 1}, {7, 2}, {8, 1}, {8, 2}}));

		for (const NotificationSubscription& Each : SubscriptionsOf("song.a"))
		{
			if (Each.Type == NotificationType::Start)
			{
				// Of the four pairs on song.a two are starts, for ids 7 and 8, so the loop posts
				// twice.
				Manager.Post(Each.RegistrationId, Each.Type, NotificationEvent::Create("song.a"));
			}
		}
		// No registration has id 99, so this post leads to no delivery. With the stop below, three
		// deliveries are expected from four posts.
		Manager.Post(99, NotificationType::Start, NotificationEvent::Create("nobody"));
		Manager.Post(7, NotificationType::Stop, NotificationEvent::Create(nullptr));
		const std::vector<DeliveryRecord> Got = Host.WaitFor(3);
		ASSERT_EQ(Got.size(), 3u);
		EXPECT_EQ(Got[0].SetName, "Music");
		EXPECT_EQ(Got[0].Type, NotificationType::Start);
		EXPECT_EQ(Got[0].Text, "song.a");
		EXPECT_EQ(Got[0].UserData, &Host);
		EXPECT_NE(Got[0].Thread, std::this_thread::get_id());
		EXPECT_EQ(Got[2].Type, NotificationType::Stop);
		EXPECT_EQ(Got[2].Text, "");
		EXPECT_EQ(Manager.Stop(), 0u);
		// Counted again after Stop, when a stray fourth delivery would have shown up.
		EXPECT_EQ(Host.Count(), 3u);
	}

	TEST_F(NotificationTest, UnregisteringRebuildsTheOthers)
	{
		AddDefinition("started", "start");
		AddSet("set.ui", "Ui", {"started"}, {"click"});
		AddSet("set.fx", "Fx", {"started"}, {"click", "boom"});
		Manager.RegisterSet(1, "Ui", &Recorder::Callback, &Host);
		Manager.RegisterSet(2, "Fx", &Recorder::Callback, &Host);
		Manager.RegisterSet(3, "Fx", &Recorder::OtherCallback, &Host);
		EXPECT_EQ(SubscriptionsOf("click"), (Pairs{{1, 1}, {2, 1}, {3, 1}}));

		EXPECT_EQ(Manager.UnregisterSetById(1), 0u);
		// Removing id 1 takes out its pairs and leaves the others in their order.
		EXPECT_EQ(SubscriptionsOf("click"), (Pairs{{2, 1}, {3, 1}}));
		// Removing an id that is already gone also reports success.
		EXPECT_EQ(Manager.UnregisterSetById(1), 0u);

		// A matching name with another callback removes nothing; both matching removes that registration only.
		Manager.UnregisterSet("Ui", &Recorder::Callback);
		// Ids 2 and 3 remain; the only Ui registration went with id 1 above.
		EXPECT_EQ(Manager.GetRegistrationCount(), 2u);
		Manager.UnregisterSet("Fx", &Recorder::OtherCallback);
		// Ids 2 and 3 share the name Fx, so the callback decides: 3 goes and 2 stays.
		EXPECT_EQ(SubscriptionsOf("boom"), (Pairs{{2, 1}}));
		// Posted ahead of the valid one on purpose: deliveries keep their order, so if id 3 still
		// received events, "gone" would be the first record instead of "boom".
		Manager.Post(3, NotificationType::Start, NotificationEvent::Create("gone"));
		Manager.Post(2, NotificationType::Start, NotificationEvent::Create("boom"));
		const std::vector<DeliveryRecord> Got = Host.WaitFor(1);
		ASSERT_EQ(Got.size(), 1u);
		EXPECT_EQ(Got[0].SetName, "Fx");
		EXPECT_EQ(Got[0].Text, "boom");
	}

	TEST_F(NotificationTest, SkipsWhatTheDescriptionsDoNotSupport)
	{
		AddDefinition("started", "start");
		AddDefinition("paused", "pause");
		AddDefinition("fake", "stop", "something_else");
		// Three of the four definitions drop out: "paused" has a kind that raises nothing,
		// "missing" has no description, and "fake" has the wrong type although its kind is stop.
		AddSet("set.mixed", "Mixed", {"paused", "missing", "fake", "started"}, {"door"});
		AddSet("set.nothing", "Nothing", {"paused"}, {"door"});
		AddSet("set.unwatched", "Unwatched", {"started"}, {}, false);
		AddSet("set.quiet", "Quiet", {"paused"}, {}, false);

		// Only the start definition of the mixed set subscribes.
		EXPECT_EQ(Manager.RegisterSet(1, "Mixed", &Recorder::Callback, &Host), 0u);
		EXPECT_EQ(SubscriptionsOf("door"), (Pairs{{1, 1}}));
		// No usable definition: nothing to watch, and nothing required.
		EXPECT_EQ(Manager.RegisterSet(2, "Nothing", &Recorder::Callback, &Host), 0u);
		EXPECT_EQ(Manager.RegisterSet(3, "Quiet", &Recorder::Callback, &Host), 0u);
		// Definitions to raise but no watched objects: the set is incomplete and not registered.
		EXPECT_EQ(Manager.RegisterSet(4, "Unwatched", &Recorder::Callback, &Host), 0x80000006u);
		// A name no description has registers nothing, without an error.
		EXPECT_EQ(Manager.RegisterSet(5, "Nobody", &Recorder::Callback, &Host), 0u);
		// Ids 1, 2 and 3 count, even though 2 and 3 subscribe to nothing. Id 4 was refused and id
		// 5 matched no set.
		EXPECT_EQ(Manager.GetRegistrationCount(), 3u);
		EXPECT_EQ(SubscriptionsOf("door"), (Pairs{{1, 1}}));
	}

	TEST_F(NotificationTest, RestartsAfterStopAndSurvivesARefusedThread)
	{
		AddDefinition("started", "start");
		AddSet("set.a", "A", {"started"}, {"x"});
		// Stop is an error while the manager is off, but succeeds further down from StateFailed
		// and brings it back to StateOff.
		EXPECT_EQ(Manager.Stop(), 0x80000003u);

		SetEngineThreadStackSize(size_t(1) << 46);
		// The refused thread start becomes the result of the registration, and the set is not
		// kept.
		EXPECT_EQ(Manager.RegisterSet(1, "A", &Recorder::Callback, &Host), 0x80000005u);
		SetEngineThreadStackSize(0);
		EXPECT_EQ(Manager.GetState(), NotificationManager::StateFailed);
		EXPECT_EQ(Manager.GetRegistrationCount(), 0u);
		EXPECT_EQ(Manager.Stop(), 0u);
		EXPECT_EQ(Manager.GetState(), NotificationManager::StateOff);

		for (int Round = 0; Round < 3; ++Round)
		{
			ASSERT_EQ(Manager.RegisterSet(1, "A", &Recorder::Callback, &Host), 0u);
			EXPECT_EQ(Manager.GetState(), NotificationManager::StateRunning);
			Manager.Post(1, NotificationType::Start, NotificationEvent::Create("x"));
			// Host keeps its records between rounds, so the total grows to 1, 2 and 3: one
			// delivery per restart.
			EXPECT_EQ(Host.WaitFor(size_t(Round) + 1).size(), size_t(Round) + 1);
			EXPECT_EQ(Manager.Stop(), 0u);
			EXPECT_EQ(Manager.GetState(), NotificationManager::StateOff);
		}
	}

	// The update thread posts while the notification thread delivers: every delivery arrives once, in order.
	TEST_F(NotificationTest, DeliversABurstInOrder)
	{
		AddDefinition("started", "start");
		AddSet("set.a", "A", {"started"}, {"x"});
		ASSERT_EQ(Manager.RegisterSet(1, "A", &Recorder::Callback, &Host), 0u);
		constexpr int Posts = 2000;
		for (int Index = 0; Index < Posts; ++Index)
		{
			// Posts without waiting, so new events can come in while earlier ones are being
			// delivered.
			Manager.Post(1, NotificationType::Start, NotificationEvent::Create(std::to_string(Index).c_str()));
		}
		const std::vector<DeliveryRecord> Got = Host.WaitFor(Posts);
		ASSERT_EQ(Got.size(), size_t(Posts));
		for (int Index = 0; Index < Posts; ++Index)
		{
			// Each text is its own index, so a lost, repeated or swapped delivery shows up as a
			// mismatch at its position.
			EXPECT_EQ(Got[Index].Text, std::to_string(Index));
		}
	}
} // namespace aumbra
