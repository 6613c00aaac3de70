#pragma once
// The rune pick panel of an auto-played run: its cards "exist" and can be picked as it opens, a pick
// hands the rune back and closes it, and a reroll asks the chest for a new offer. Nothing is shown.

#include "battle/minigames/boss_chest/boss_chest_upgrades_panel.h"

#include <functional>
#include <vector>

namespace quorvane {

class BossChestUpgradeSystem;

class AutoPlayBossChestPanel final : public IBossChestUpgradesPanel {
  public:
    using Pick = std::function<void(const BaseGameplayUpgrade&)>;

    // The chest's rules, for rerolls; none leaves the offer as it is.
    void SetBossChest(BossChestUpgradeSystem* bossChest) { _bossChest = bossChest; }

    void Open(std::vector<const BaseGameplayUpgrade*> upgrades, Pick onUpgradeSelected,
              std::function<void()> onClosed);

    Event<>& OnUpgradesSpawned() override { return _spawned; }
    Event<>& OnUpgradesRevealed() override { return _revealed; }
    Event<>& OnUpgradeSelected() override { return _selected; }
    const std::vector<const BaseGameplayUpgrade*>& Upgrades() const override { return _upgrades; }
    void SelectUpgrade(const BaseGameplayUpgrade& rune) override;
    void RerollUpgrades() override;
    void Close() override;
    bool IsOpen() const override { return _isOpen; }

  private:
    void Show();

    BossChestUpgradeSystem* _bossChest = nullptr;
    std::vector<const BaseGameplayUpgrade*> _upgrades;
    Pick _onUpgradeSelected;
    std::function<void()> _onClosed;
    bool _isOpen = false;
    Event<> _spawned, _revealed, _selected;
};

}  // namespace quorvane
