/*
 * A match passes through here twice: EnterMatch takes the ticket and the stake, FinishMatch
 * settles the rating and looks up the rewards. Nothing is kept in between; the stake is remembered
 * by ArenaSystem.
 */
#include "meta/arena/arena_match_flow.h"

#include "defs/arena/arena_config.h"
#include "engine/base/log.h"
#include "meta/arena/arena_system.h"
#include "meta/arena/arena_ticket_system.h"

namespace quorvane {

Rewards ArenaTierRewards(const ArenaTierData* tier, ArenaMatchOutcome outcome) {
    if (tier == nullptr)
        return {};
    switch (outcome) {
        case ArenaMatchOutcome::Victory:
            return tier->WinRewards();
        case ArenaMatchOutcome::Defeat:
            return tier->LoseRewards();
        case ArenaMatchOutcome::Draw:
            return tier->DrawRewards();
    }
    return {};
}

bool ArenaMatchFlow::CanEnterMatch() const {
    return _arenaTicketSystem.HasTickets();
}

bool ArenaMatchFlow::EnterMatch() {
    // Checked before either system is touched, so a refused entry changes nothing.
    if (!CanEnterMatch()) {
        log::Warn("[ArenaMatchFlow] No arena ticket left: the match is not entered");
        return false;
    }
    _arenaTicketSystem.SpendTicket();
    _arenaSystem.ApplyMatchEntry();
    return true;
}

ArenaMatchEnd ArenaMatchFlow::FinishMatch(ArenaMatchOutcome outcome) {
    ArenaMatchEnd end;
    end.result = _arenaSystem.ApplyMatchResult(outcome);
    // Must follow ApplyMatchResult, which moves the rating: a victory that crosses into a higher
    // tier pays that tier's rewards, while result.TierIndex still names the earlier one.
    end.rewards = ArenaTierRewards(_arenaSystem.CurrentTier(), outcome);
    return end;
}

}  // namespace quorvane
