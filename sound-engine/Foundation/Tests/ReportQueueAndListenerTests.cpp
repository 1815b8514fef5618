/*
 * Checks the report queue's batch handover, the order of report keys, the listener's orientation
 * rules, and the way shared pointers delete engine objects. The queue fills one pending container
 * per kind until a take hands it over, after which the next get starts a new one. The listener
 * test keeps one listener through all its rows, so what a row expects can depend on the rows
 * before it.
 */
#include "Listener.h"
#include "ObjectBase.h"
#include "ReportQueue.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace aumbra;

namespace
{
	TEST(ReportQueue, BatchesAreHandedOverWhole)
	{
		ReportQueue Queue;
		EXPECT_EQ(Queue.TakeValueReports(), nullptr) << "a take with nothing pending creates nothing";
		EXPECT_EQ(Queue.TakeRemovals(), nullptr);
		auto Reports = Queue.GetValueReports();
		EXPECT_EQ(Queue.GetValueReports(), Reports) << "two gets without a take share one container";
		(*Reports)[7] = std::make_shared<ReportSet>();
		Queue.GetRemovals()->push_back({7, 3, 0b10});
		auto Taken = Queue.TakeValueReports();
		EXPECT_EQ(Taken, Reports);
		auto Fresh = Queue.GetValueReports();
		EXPECT_NE(Fresh, Taken);
		EXPECT_TRUE(Fresh->empty());
		// The test still holds the taken batch while the queue has moved on to a new container, so
		// its one entry must stay.
		EXPECT_EQ(Taken->size(), 1u) << "the taken batch is not changed again";
		auto Removals = Queue.TakeRemovals();
		ASSERT_EQ(Removals->size(), 1u);
		EXPECT_EQ(Removals->front().Mask, 0b10u);
		EXPECT_EQ(Queue.TakeRemovals(), nullptr);
	}

	TEST(ReportQueue, KeysSortByNameThenSubId)
	{
		ReportSet Set;
		// Keys go in out of order. 0x80000000 must come last, which needs an unsigned comparison:
		// read as a signed number it would be negative and sort first.
		for (const ReportKey& Key : {ReportKey{1, 5}, ReportKey{2, 0}, ReportKey{1, 3}, ReportKey{0x80000000u, 1}})
		{
			Set[Key].MakeFloat(1.0f);
		}
		std::vector<std::pair<uint32_t, uint64_t>> Order;
		for (const auto& [Key, Value] : Set)
		{
			Order.emplace_back(Key.ValueName, Key.SubId);
		}
		EXPECT_EQ(Order, (std::vector<std::pair<uint32_t, uint64_t>>{{1, 3}, {1, 5}, {2, 0}, {0x80000000u, 1}}));
	}

	void ExpectVector(const Vector3& Got, const Vector3& Expected, const char* What)
	{
		EXPECT_NEAR(Got.X, Expected.X, 1e-4f) << What;
		EXPECT_NEAR(Got.Y, Expected.Y, 1e-4f) << What;
		EXPECT_NEAR(Got.Z, Expected.Z, 1e-4f) << What;
	}

	TEST(Listener, OrientationIsNormalisedAndKeptWhenItHasNoDirection)
	{
		auto Ear = Listener::Create(NewInstanceId());
		ExpectVector(Ear->GetFront(), {0, 0, -1}, "default front");
		ExpectVector(Ear->GetUp(), {0, 1, 0}, "default up");
		ExpectVector(Ear->GetRight(), {1, 0, 0}, "default right");
		uint32_t Id = 0;
		EXPECT_EQ(Ear->GetDescriptionId(Id), Results::Missing);
		EXPECT_EQ(Ear->ClearFlags(0, 1), Results::FlagsNotSupported);

		struct Case
		{
			const char* What;
			Vector3 Front, Up;
			Vector3 ExpectedFront, ExpectedUp, ExpectedRight;
		};
		const float H = 0.70710678f;
		// Right is front cross up, scaled to length 1: (0,0,1) and (0,1,0) give (-1,0,0). Up is
		// scaled but not made perpendicular to front, so (1,1,0) becomes (H,H,0). An unusable pair
		// is refused as a whole: the zero-up row has a valid front, yet the front stays (1,0,0).
		// The order of the rows matters, since the refused ones expect the result of the tilted
		// row.
		const Case Cases[] = {
		    {"scaled axes", {0, 0, 2}, {0, 3, 0}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
		    {"tilted up stays tilted", {1, 0, 0}, {1, 1, 0}, {1, 0, 0}, {H, H, 0}, {0, 0, 1}},
		    {"zero front keeps the last", {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {H, H, 0}, {0, 0, 1}},
		    {"zero up keeps the last", {0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {H, H, 0}, {0, 0, 1}},
		    {"front along up keeps the last", {0, 2, 0}, {0, 1, 0}, {1, 0, 0}, {H, H, 0}, {0, 0, 1}},
		    {"not a number keeps the last", {NAN, 0, 1}, {0, 1, 0}, {1, 0, 0}, {H, H, 0}, {0, 0, 1}},
		    {"back to the defaults", {0, 0, -5}, {0, 0.5f, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
		};
		for (const Case& Item : Cases)
		{
			Ear->SetOrientation(Item.Front.X, Item.Front.Y, Item.Front.Z, Item.Up.X, Item.Up.Y, Item.Up.Z);
			ExpectVector(Ear->GetFront(), Item.ExpectedFront, Item.What);
			ExpectVector(Ear->GetUp(), Item.ExpectedUp, Item.What);
			ExpectVector(Ear->GetRight(), Item.ExpectedRight, Item.What);
		}
		Ear->SetPosition(1, 2, 3);
		Ear->SetVelocity(-1, 0, 4);
		EXPECT_EQ(Ear->GetPosition(), (Vector3{1, 2, 3}));
		EXPECT_EQ(Ear->GetVelocity(), (Vector3{-1, 0, 4}));
	}

	struct Counted : EngineObject
	{
		static int Deleted;
		// The cast back to Counted makes the delete run on the type that was created, and the
		// count shows that this function did it.
		static void CountedDelete(EngineObject* Object)
		{
			++Deleted;
			delete static_cast<Counted*>(Object);
		}
		EngineObjectDeleteFunction GetDeleter() const override { return &CountedDelete; }
	};
	int Counted::Deleted = 0;

	TEST(EngineObject, SharedPointersUseTheObjectsOwnDeleter)
	{
		// Counted from here: the count outlives a run, and --gtest_repeat runs this again.
		const int Before = Counted::Deleted;
		{
			// The pointer has the base type, but leaving this scope must still reach CountedDelete
			// through GetDeleter.
			std::shared_ptr<EngineObject> Base = MakeEngineObject<Counted>();
			EXPECT_EQ(Counted::Deleted, Before);
		}
		EXPECT_EQ(Counted::Deleted, Before + 1);
		// Ids are consecutive, so this holds only while nothing else takes one between the two
		// calls.
		const uint64_t First = NewInstanceId();
		EXPECT_EQ(NewInstanceId(), First + 1);
	}
} // namespace
