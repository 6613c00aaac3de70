#pragma once
// The fortune wheel's draw: a wheel of slots filled with random in-run upgrades, some of them winners by
// the config's weights. The winners are applied the moment the wheel is filled, before anything is shown;
// the spin only reveals them. Few winners are scattered over the wheel; from MAX_SELECTED_ITEMS on they
// stand in one run of adjacent slots, whose first slot the system keeps for the presentation. Nothing
// is saved, and every fill replaces the last.

#include <vector>

namespace quorvane {

class BaseGameplayUpgrade;
class FortuneWheelConfig;
class GameplayUpgradesSystem;

struct FortuneWheelItem {
    const BaseGameplayUpgrade* Upgrade = nullptr;
    bool IsSelected = false;
};

class FortuneWheelSystem {
  public:
    static constexpr int MAX_SELECTED_ITEMS = 5;

    FortuneWheelSystem(GameplayUpgradesSystem& upgrades, const FortuneWheelConfig& config)
        : _upgrades(upgrades), _config(config) {}

    // Fills the wheel with that many slots and applies the winners, at most one a slot.
    void RefreshItems(int itemsAmount);

    const std::vector<FortuneWheelItem>& AllItems() const { return _allItems; }
    // In the order they were drawn and applied.
    const std::vector<FortuneWheelItem>& SelectedItems() const { return _selectedItems; }
    // The slot where the run of winners starts; -1 while they are scattered.
    int SelectedRunStart() const { return _selectedRunStart; }

  private:
    GameplayUpgradesSystem& _upgrades;
    const FortuneWheelConfig& _config;
    std::vector<FortuneWheelItem> _allItems;
    std::vector<FortuneWheelItem> _selectedItems;
    int _selectedRunStart = -1;
};

}  // namespace quorvane
