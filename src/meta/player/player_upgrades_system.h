#pragma once
// The position on the player upgrade track: how many steps are bought, whether the next one can be
// bought now (its price held and its level reached), buying it, and the modifiers of the bought steps.
// Until the track is complete it watches the player level and the next step's currency.
//
// A saved position past the track's end, as a shortened track leaves it, counts as the complete track.
// Modifiers are held by guid; the stat sheet resolves them.

#include "engine/base/event.h"

#include <string>
#include <vector>

namespace quorvane {

class InventoryItem;
class InventorySystem;
class PlayerLevelSystem;
class PlayerUpgradeData;
class PlayerUpgradesConfig;

class PlayerUpgradesSystem {
  public:
    PlayerUpgradesSystem(const PlayerUpgradesConfig& playerUpgradesConfig,
                         PlayerLevelSystem& playerLevelSystem, InventorySystem& inventorySystem);
    PlayerUpgradesSystem(const PlayerUpgradesSystem&) = delete;
    PlayerUpgradesSystem& operator=(const PlayerUpgradesSystem&) = delete;

    // From the player record, before Initialize.
    void LoadData(int availableUpgradeIndex);
    // Once the player level is loaded: the bought modifiers, OnUpgradeIndexChanged, then the watches.
    void Initialize();

    // Only while the track is not complete.
    const PlayerUpgradeData& AvailableUpgradeData() const;
    bool IsMaxUpgraded() const;
    bool CanUpgrade() const { return _canUpgrade; }
    // Buys the next step; nothing unless CanUpgrade.
    void Upgrade();

    // Debug: the modifiers of the first steps stand in for the bought ones; the position stays.
    void OverrideUpgradeIndex(int upgradeIndex);
    // The override while there is one, else the bought steps' modifiers, in track order.
    const std::vector<std::string>& GetUnlockedModifiers() const;
    const std::vector<std::string>& OverrideModifiers() const { return _overrideModifiers; }
    const std::vector<std::string>& UnlockedModifiers() const { return _unlockedModifiers; }
    // How many leading steps the player's level already allows.
    int UnlockedUpgradeIndex() const { return _unlockedUpgradeIndex; }
    // The next step to buy, the number of steps bought.
    int AvailableUpgradeIndex() const { return _availableUpgradeIndex; }

    Event<> OnUpgradeIndexChanged;
    Event<> OnCanUpgradeChanged;

  private:
    int TrackLength() const;
    void SetCanUpgrade(bool value);
    void SetupAvailableUpgrade();
    void CheckCanUpgrade();

    const PlayerUpgradesConfig& _playerUpgradesConfig;
    PlayerLevelSystem& _playerLevelSystem;
    InventorySystem& _inventorySystem;
    std::vector<std::string> _overrideModifiers;
    std::vector<std::string> _unlockedModifiers;
    InventoryItem* _currencyItem = nullptr;
    bool _canUpgrade = false;
    int _unlockedUpgradeIndex = 0;
    int _availableUpgradeIndex = 0;
    Connection _levelChanged;
    Connection _currencyChanged;
};

}  // namespace quorvane
