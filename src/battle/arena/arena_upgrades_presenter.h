#pragma once
// The round's card picks: a sequence of that many offers of three through the upgrades panel, a fresh
// offer after each pick while picks remain, and the round's state called back once when the panel has
// closed. A count of none calls back at once and opens nothing.

#include "battle/run/upgrades/upgrade_pick_sequence.h"

namespace quorvane {

class ArenaUpgradesPresenter final : public UpgradePickSequence {
  public:
    using UpgradePickSequence::UpgradePickSequence;
};

}  // namespace quorvane
