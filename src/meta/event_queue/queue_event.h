#pragma once
// One interruption of the menu: a popup, a tutorial, an advertisement, a review request. The queue starts
// it with a completion that the event must call exactly once when it is over; a popup passes it on as the
// callback of its closing.

#include <boost/describe/enum.hpp>

#include <functional>

namespace quorvane {

// A higher value runs earlier.
enum class EventPriority : int { Low = 0, Normal = 1, High = 2 };
BOOST_DESCRIBE_ENUM(EventPriority, Low, Normal, High)

class IQueueEvent {
  public:
    virtual ~IQueueEvent() = default;
    virtual int Priority() const { return static_cast<int>(EventPriority::Normal); }
    virtual void Execute(std::function<void()> onComplete) = 0;
};

}  // namespace quorvane
