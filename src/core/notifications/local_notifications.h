#pragma once
// The device's local notifications, behind an interface: a channel, the permission to post, and
// notifications scheduled for a time. On a desktop the stand-in keeps them and writes each step to the log.

#include "engine/base/date_time.h"

#include <string>
#include <vector>

namespace quorvane {

struct LocalNotification {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;  // local
};

class ILocalNotifications {
  public:
    virtual ~ILocalNotifications() = default;
    virtual void RegisterChannel(const std::string& id, const std::string& name,
                                 const std::string& description, int importance) = 0;
    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
    // The platform's id of the scheduled notification.
    virtual int Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    // Removes the notifications of the application that are on display now.
    virtual void CancelAllDisplayed() = 0;
};

// The desktop's notifications: nothing is shown, everything is logged and kept, so that a test can look.
class LoggedLocalNotifications final : public ILocalNotifications {
  public:
    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                         int importance) override;
    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission) override;
    int Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAllDisplayed() override;

    struct Scheduled {
        int id;
        LocalNotification notification;
    };
    const std::vector<Scheduled>& ScheduledNotifications() const { return _scheduled; }

  private:
    std::vector<std::string> _granted;
    std::vector<Scheduled> _scheduled;
    int _nextId = 1;
};

}  // namespace quorvane
