#pragma once
// Short in-game messages (toasts), shown one after another in the order they came. The toast itself is
// a view, so the service only hands it the next text and waits for it to finish.

#include <deque>
#include <functional>
#include <string>

namespace quorvane {

// The project-wide toast: shows a text, then calls back when it has gone again.
class IToastView {
  public:
    virtual ~IToastView() = default;
    virtual void Show(const std::string& message, std::function<void()> onComplete) = 0;
};

class NotificationService {
  public:
    explicit NotificationService(IToastView& view) : _uiNotification(view) {}
    NotificationService(const NotificationService&) = delete;
    NotificationService& operator=(const NotificationService&) = delete;

    void Enqueue(std::string message);

    bool IsDisplaying() const { return _isDisplaying; }
    std::size_t Waiting() const { return _messageQueue.size(); }

  private:
    void DisplayNext();

    IToastView& _uiNotification;
    std::deque<std::string> _messageQueue;
    bool _isDisplaying = false;
};

}  // namespace quorvane
