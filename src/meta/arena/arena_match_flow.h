#pragma once
// What an arena match does to the meta game, in the two places it touches it. Entering spends a ticket and
// stakes the rating (the caller saves at once, so a surrender, which returns to the menu without a result,
// or a game closed mid-match keeps exactly the entry's effects). Finishing applies the outcome to the
// standing and names the rewards that the tier the rating has then reached pays for that outcome.

#include "defs/items/reward.h"
#include "meta/arena/arena_match_result.h"

namespace quorvane {

class ArenaSystem;
class ArenaTicketSystem;
class ArenaTierData;

struct ArenaMatchEnd {
    ArenaMatchResult result;
    Rewards rewards;
};

// A tier's win, lose or draw rewards; none without a tier.
Rewards ArenaTierRewards(const ArenaTierData* tier, ArenaMatchOutcome outcome);

class ArenaMatchFlow {
  public:
    ArenaMatchFlow(ArenaSystem& arenaSystem, ArenaTicketSystem& arenaTicketSystem)
        : _arenaSystem(arenaSystem), _arenaTicketSystem(arenaTicketSystem) {}

    bool CanEnterMatch() const;
    // Spends the ticket, then the rating entry step. Without a ticket nothing happens and it says so.
    bool EnterMatch();
    // The result step; the rewards are for the caller to claim.
    ArenaMatchEnd FinishMatch(ArenaMatchOutcome outcome);

  private:
    ArenaSystem& _arenaSystem;
    ArenaTicketSystem& _arenaTicketSystem;
};

}  // namespace quorvane
