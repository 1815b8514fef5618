// Notification tables: group frequencies, notification enums, and the two differently keyed lists of notifications.

#include "GameDBRowTuples.h"
#include "GameDBTableCases.h"

namespace
{
	using FDoc = FGameDBTestDocument;
	using T = std::tuple<int32, int32, int32>;

	// Cases with nullptr for table and column must load and then pass their check; the others must
	// fail at the place they name. The step progress text is compared through a std::string of
	// explicit length 3, since a plain literal would end at the embedded NUL and lose the "b".
	const FTableCase NotificationCases[] = {
	    {"FrequencyPeriodFloorIsOne",
	     [](FDoc& D)
	     {
		     // Zero and a negative value are both tried, because a floor of 0 would let the first
		     // through unchanged.
		     D.SetColumn("NotificationGroups", "A", "FrequencyPeriod", "0");
		     D.SetColumn("NotificationGroups", "B", "FrequencyPeriod", "-4");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Named(Db.NotificationGroups, "A").FrequencyPeriod, 1);
		     EXPECT_EQ(Named(Db.NotificationGroups, "B").FrequencyPeriod, 1);
	     }},
	    {"GroupKeepsDateTextAndReadsFrequency",
	     [](FDoc& D)
	     {
		     // Gives the whole row at once, so each column that the check reads has to be listed
		     // here.
		     D.SetRow("NotificationGroups", "B",
		              R"({"StartDate": "2024-03-01 18:00", "IsUTC": 1, "Frequency": "Yearly", "FrequencyPeriod": 2})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const NotificationGroupsRow& B = Named(Db.NotificationGroups, "B");
		     // The date stays plain text and is not converted, whatever IsUTC says.
		     EXPECT_EQ(B.StartDate, "2024-03-01 18:00");
		     EXPECT_TRUE(B.IsUTC);
		     // Frequency names are stored as enum numbers, "Yearly" as 3. The match is by exact
		     // case, as the failing "weekly" below shows.
		     EXPECT_EQ(B.Frequency, 3);
		     EXPECT_EQ(B.FrequencyPeriod, 2);
	     }},
	    {"FrequencyInOtherCaseFails",
	     [](FDoc& D) { D.SetColumn("NotificationGroups", "A", "Frequency", R"("weekly")"); }, "NotificationGroups",
	     "Frequency"},
	    {"StartDateAsNumberFails", [](FDoc& D) { D.SetColumn("NotificationGroups", "A", "StartDate", "20240301"); },
	     "NotificationGroups", "StartDate"},
	    {"NotificationActionAndCondition",
	     [](FDoc& D)
	     {
		     // Action and Condition draw on separate enums that both have a "None" with the number
		     // 0. A name that belongs to just one of them is refused in the other's column.
		     D.SetColumn("Notifications", "A", "Action", R"("ShowStepDilema")");
		     D.SetColumn("Notifications", "A", "Condition", R"("StepTrackerDilemmasEnabled")");
		     D.SetColumn("Notifications", "B", "Action", R"("None")");
		     D.SetColumn("Notifications", "B", "Condition", R"("None")");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Named(Db.Notifications, "A").Action, 13);
		     EXPECT_EQ(Named(Db.Notifications, "A").Condition, 5);
		     EXPECT_EQ(Named(Db.Notifications, "B").Action, 0);
		     EXPECT_EQ(Named(Db.Notifications, "B").Condition, 0);
	     }},
	    {"ActionOfTheConditionEnumFails",
	     [](FDoc& D) { D.SetColumn("Notifications", "A", "Action", R"("JoinedZID")"); }, "Notifications", "Action"},
	    {"OneOffsSortByOrderThenNotificationNotByGroup",
	     [](FDoc& D)
	     {
		     // "x#A" and "0#A" end up with the same key, order 0 and notification A, but have
		     // different groups. Group B comes first in the file and must stay first, which would
		     // not happen if the group took part in the sorting.
		     D.SetTable("NotificationOneOffs", R"({"3#A": {"Group": "A"}, "-2#B": {"Group": "B"},
		                                           "x#A": {"Group": "B"}, "0#A": {"Group": "A"}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // -2 and a number part without digits both read 0; equal keys keep their file order.
		     EXPECT_EQ(Tuples(Db.NotificationOneOffs, &NotificationOneOffsRow::Order,
		                      &NotificationOneOffsRow::Notification, &NotificationOneOffsRow::Group),
		               (std::vector<T>{{0, 0, 1}, {0, 0, 0}, {0, 1, 1}, {3, 0, 0}}));
	     }},
	    {"OneOffWithoutHashFails", [](FDoc& D) { D.SetRow("NotificationOneOffs", "5", R"({"Group": "A"})"); },
	     "NotificationOneOffs", ""},
	    {"OneOffOfUnknownGroupFails", [](FDoc& D) { D.SetColumn("NotificationOneOffs", "0#A", "Group", R"("Z")"); },
	     "NotificationOneOffs", "Group"},
	    {"RecurringsSortByGroupThenPriorityWithFloorOne",
	     [](FDoc& D)
	     {
		     // The priorities 0, -3 and "abc" all become 1, so three rows of group A share one key
		     // with "A#1" among them. Text after a second "#" is ignored.
		     D.SetTable("NotificationRecurrings",
		                R"({"A#5": {"Notification": "A"}, "B#abc": {"Notification": "B"},
		                    "A#1": {"Notification": "B"}, "A#0": {"Notification": "A"}, "A#-3#x": {"Notification": "B"}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // The notifications of the tied rows read 1, 0, 1, which is their file order. Sorting
		     // by notification as well would bring the 0 to the front.
		     EXPECT_EQ(Tuples(Db.NotificationRecurrings, &NotificationRecurringsRow::Group,
		                      &NotificationRecurringsRow::Priority, &NotificationRecurringsRow::Notification),
		               (std::vector<T>{{0, 1, 1}, {0, 1, 0}, {0, 1, 1}, {0, 5, 0}, {1, 1, 1}}));
	     }},
	    {"RecurringOfUnknownNotificationFails",
	     [](FDoc& D) { D.SetColumn("NotificationRecurrings", "A#1", "Notification", R"("Z")"); },
	     "NotificationRecurrings", "Notification"},
	    {"RecurringOfUnknownGroupFails",
	     [](FDoc& D) { D.SetRow("NotificationRecurrings", "C#1", R"({"Notification": "A"})"); },
	     "NotificationRecurrings", ""},
	    {"StepProgressTextKeepsAnEscapedNul",
	     [](FDoc& D)
	     { D.SetColumn("GlobalNotificationSettings", nullptr, "VAVCompleteStepProgressDescription", R"("a\u0000b")"); },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     { EXPECT_EQ(Db.GlobalNotificationSettings.VAVCompleteStepProgressDescription, std::string("a\0b", 3)); }},
	    {"StepProgressTextAsNumberFails",
	     [](FDoc& D) { D.SetColumn("GlobalNotificationSettings", nullptr, "VAVCompleteStepProgressDescription", "1"); },
	     "GlobalNotificationSettings", "VAVCompleteStepProgressDescription"},
	};
} // namespace

// The array has internal linkage, so it can be registered only from this source file.
TABLE_CASES(NotificationTables, NotificationCases);
