/*
 * Covers two separate services: a queue that shows in-game messages one at a time, and a scheduler
 * for reminders on the device. The queue is driven by a fake view whose messages end when the test
 * says so. The scheduler runs on a manual clock and a platform object that keeps the scheduled
 * notifications in a list, so fire times can be compared exactly.
 */
#include "core/notifications/local_notification_service.h"
#include "core/notifications/local_notifications.h"
#include "core/notifications/notification_service.h"
#include "core/time/time_service.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quorvane {
namespace {

struct FakeToast : IToastView {
    void Show(const std::string& message, std::function<void()> onComplete) override {
        shown.push_back(message);
        finish = std::move(onComplete);
    }
    // The callback is moved out before it runs, because finishing one message can show the next,
    // which assigns this same member again. A message must be on display.
    void Finish() {
        auto done = std::move(finish);
        done();
    }
    std::vector<std::string> shown;
    std::function<void()> finish;
};

TEST(NotificationServiceTest, MessagesAreShownOneAfterAnotherInOrder) {
    FakeToast toast;
    NotificationService notifications(toast);
    notifications.Enqueue("one");
    notifications.Enqueue("two");
    notifications.Enqueue("three");
    EXPECT_EQ(toast.shown, (std::vector<std::string>{"one"}));
    // Added while "one" is still showing, so it waits behind "two" and "three".
    notifications.Enqueue("four");
    toast.Finish();
    toast.Finish();
    EXPECT_EQ(toast.shown, (std::vector<std::string>{"one", "two", "three"}));
    toast.Finish();
    // This fourth finish ends "four" with nothing left waiting, so the queue goes idle and "five"
    // can appear at once.
    toast.Finish();
    EXPECT_EQ(toast.shown.size(), 4u);
    EXPECT_FALSE(notifications.IsDisplaying());
    notifications.Enqueue("five");
    EXPECT_EQ(toast.shown.back(), "five");
}

// Members are built in declaration order, so the clock and zone come before the time service, and
// the platform and focus event before the service that refers to them.
class LocalNotificationTest : public ::testing::Test {
  protected:
    LocalNotificationTest() {
        // This capture ends with the constructor, so tests that check messages open their own.
        log::Capture quiet;
        service.Initialize();
    }

    ManualClock clock{*DateTime::FromDate(2026, 5, 1, 8, 0, 0, 0, DateTimeKind::Utc)};
    FixedTimeZone zone{TimeSpan(3, 0, 0)};
    TimeService time{clock, zone};
    LoggedLocalNotifications platform;
    Event<bool> focus;
    LocalNotificationService service{platform, focus};
};

TEST_F(LocalNotificationTest, TwoClaimsLeaveOneReminderADayAfterTheSecond) {
    log::Capture capture;
    EXPECT_TRUE(platform.HasPermission(LocalNotificationService::POST_PERMISSION));
    service.ScheduleDailyRewardNotification();
    clock.Advance(TimeSpan(2, 0, 0));
    service.ScheduleDailyRewardNotification();
    // The second claim replaces the first reminder, so one remains.
    ASSERT_EQ(platform.ScheduledNotifications().size(), 1u);
    const LocalNotification& reminder = platform.ScheduledNotifications()[0].notification;
    EXPECT_EQ(reminder.channel, "daily_rewards");
    EXPECT_EQ(reminder.title, "Your daily reward is ready!");
    EXPECT_EQ(reminder.text, "Come back and claim your daily reward!");
    // The start is 08:00 UTC, or 11:00 in the +3 zone; two hours later it is 13:00, and the
    // reminder fires one day after that.
    EXPECT_EQ(reminder.fireTime, *DateTime::FromDate(2026, 5, 2, 13, 0, 0));
    EXPECT_EQ(service.PendingReminderId(), platform.ScheduledNotifications()[0].id);
}

TEST_F(LocalNotificationTest, AfterARestartTheEarlierReminderStays) {
    log::Capture capture;
    service.ScheduleDailyRewardNotification();
    LocalNotificationService restarted(platform, focus);
    restarted.Initialize();
    restarted.ScheduleDailyRewardNotification();
    // The new instance does not know the earlier reminder's id, so it cannot replace it.
    EXPECT_EQ(platform.ScheduledNotifications().size(), 2u);
    restarted.CancelDailyRewardNotification();
    // The second cancel has nothing to remove: the count stays at one and the id stays at -1,
    // which means none.
    restarted.CancelDailyRewardNotification();
    EXPECT_EQ(platform.ScheduledNotifications().size(), 1u);
    EXPECT_EQ(restarted.PendingReminderId(), -1);
}

TEST_F(LocalNotificationTest, ComingBackClearsWhatIsOnDisplay) {
    log::Capture capture;
    // Losing focus must clear nothing; only its return does.
    focus.Raise(false);
    EXPECT_FALSE(capture.Contains("cleared"));
    focus.Raise(true);
    EXPECT_TRUE(capture.Contains("Displayed notifications cleared"));
    service.ScheduleTestNotification();
    // Local time is 11:00, and the test notification fires five seconds later. It is not tracked
    // as the pending daily reminder.
    EXPECT_EQ(platform.ScheduledNotifications().back().notification.fireTime,
              *DateTime::FromDate(2026, 5, 1, 11, 0, 5));
    EXPECT_EQ(service.PendingReminderId(), -1);
}

}  // namespace
}  // namespace quorvane
