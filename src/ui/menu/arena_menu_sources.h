#pragma once
// What the arena panel reads of the arena: the player's rating and the tier that holds it, the entry
// tickets with their recovery, and the way into an arena fight. The arena's own systems answer these.

#include "engine/base/date_time.h"
#include "engine/base/event.h"

#include <string>

namespace quorvane {

struct ArenaTierView {
    std::string name;
    std::string icon;  // sprite name
};

class IArenaRating {
  public:
    virtual ~IArenaRating() = default;
    virtual int Rating() const = 0;
    // The tier that holds the rating, or null.
    virtual const ArenaTierView* CurrentTier() const = 0;
};

class IArenaTickets {
  public:
    virtual ~IArenaTickets() = default;
    virtual int TicketAmount() const = 0;
    virtual int MaxTickets() const = 0;
    bool HasTickets() const { return TicketAmount() > 0; }
    bool IsMaxTickets() const { return TicketAmount() >= MaxTickets(); }
    // Until the next ticket comes back.
    virtual TimeSpan TimeToRecover() const = 0;
    virtual Event<int>& OnAmountChanged() = 0;
    virtual Event<>& OnTimeChanged() = 0;
};

class IArenaEntry {
  public:
    virtual ~IArenaEntry() = default;
    // Enters the arena's application state, which spends the ticket.
    virtual void EnterArena() = 0;
};

}  // namespace quorvane
