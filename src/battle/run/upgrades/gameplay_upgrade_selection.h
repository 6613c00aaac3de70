#pragma once
// One entry of an offer of three: the upgrade and whether the card wears the best-pick mark. The offers
// build every entry from an upgrade alone, so the mark is never set by the run itself.

namespace quorvane {

class BaseGameplayUpgrade;

class GameplayUpgradeSelection {
  public:
    explicit GameplayUpgradeSelection(const BaseGameplayUpgrade& upgrade, bool isBestPick = false)
        : _upgrade(&upgrade), _isBestPick(isBestPick) {}

    const BaseGameplayUpgrade& Upgrade() const { return *_upgrade; }
    bool IsBestPick() const { return _isBestPick; }

  private:
    const BaseGameplayUpgrade* _upgrade;
    bool _isBestPick;
};

}  // namespace quorvane
