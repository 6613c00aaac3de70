#pragma once
// The scripted parts of a stage's run: opening upgrade offers, boss-chest offers, stake-token drops and
// rock-paper-scissors plays (predefined_rps_play.h). A stage only carries them; the run rules read them.
// An upgrade round names pool cards by guid, since an offer takes an entry only while that very card is
// in the run's pool.

#include "defs/stages/predefined_rps_play.h"
#include "defs/stages/stake_token_settings.h"
#include "defs/upgrades/base_gameplay_upgrade.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

namespace quorvane {

// The n-th upgrade selection of a run offers round n while rounds remain.
class StageUpgradeRound {
  public:
    // Only the first three entries are offered; an unset entry is skipped.
    const std::vector<Ref<BaseGameplayUpgrade>>& Upgrades() const { return _upgrades; }

  private:
    std::vector<Ref<BaseGameplayUpgrade>> _upgrades;
    BOOST_DESCRIBE_CLASS(StageUpgradeRound, (), (), (), (_upgrades))
};

// The n-th opening of the boss chest offers round n while rounds remain.
class StageBossChestUpgradeRound {
  public:
    // Entries may be empty.
    const std::vector<Ref<BaseGameplayUpgrade>>& Upgrades() const { return _upgrades; }

  private:
    std::vector<Ref<BaseGameplayUpgrade>> _upgrades;
    BOOST_DESCRIBE_CLASS(StageBossChestUpgradeRound, (), (), (), (_upgrades))
};

}  // namespace quorvane
