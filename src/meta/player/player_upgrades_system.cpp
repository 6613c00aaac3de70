/*
 * Tracks the next step to buy and keeps CanUpgrade in line with the player's level and the held
 * currency. LoadData sets the position, then Initialize rebuilds the modifiers and starts the
 * watches. Both watches lead to CheckCanUpgrade, and Upgrade moves the currency watch on to the
 * following step.
 */
#include "meta/player/player_upgrades_system.h"

#include "defs/player/player_upgrades_config.h"
#include "engine/base/log.h"
#include "meta/economy/inventory_system.h"
#include "meta/player/player_level_system.h"

#include <algorithm>

namespace quorvane {

PlayerUpgradesSystem::PlayerUpgradesSystem(const PlayerUpgradesConfig& playerUpgradesConfig,
                                           PlayerLevelSystem& playerLevelSystem,
                                           InventorySystem& inventorySystem)
    : _playerUpgradesConfig(playerUpgradesConfig),
      _playerLevelSystem(playerLevelSystem),
      _inventorySystem(inventorySystem) {}

int PlayerUpgradesSystem::TrackLength() const {
    return static_cast<int>(_playerUpgradesConfig.Upgrades().size());
}

void PlayerUpgradesSystem::LoadData(int availableUpgradeIndex) {
    log::Info("[PlayerUpgradesSystem] LoadData: availableUpgradeIndex={}", availableUpgradeIndex);
    // The track length itself is a valid position, meaning complete: with 10 steps, 12 becomes 10
    // and -1 becomes 0.
    _availableUpgradeIndex = std::clamp(availableUpgradeIndex, 0, TrackLength());
    if (_availableUpgradeIndex != availableUpgradeIndex)
        log::Warn("[PlayerUpgradesSystem] The track has {} steps; the saved index {} reads as {}",
                  TrackLength(), availableUpgradeIndex, _availableUpgradeIndex);
}

void PlayerUpgradesSystem::Initialize() {
    // A second start (the simulator's, after a game's) sets everything up anew.
    _unlockedModifiers.clear();
    _levelChanged.Disconnect();
    _currencyChanged.Disconnect();
    _currencyItem = nullptr;
    const auto& steps = _playerUpgradesConfig.Upgrades();
    for (int i = 0; i < std::min(TrackLength(), _availableUpgradeIndex); ++i)
        _unlockedModifiers.push_back(steps[static_cast<std::size_t>(i)].Modifier());
    // Raised after the list is rebuilt, so handlers can read the new modifiers.
    OnUpgradeIndexChanged();
    if (IsMaxUpgraded()) {
        SetCanUpgrade(false);
        return;
    }
    _levelChanged = _playerLevelSystem.OnLevelChanged.Connect([this] { CheckCanUpgrade(); });
    SetupAvailableUpgrade();
}

// On a complete track the position is one past the last step, and at() throws std::out_of_range.
const PlayerUpgradeData& PlayerUpgradesSystem::AvailableUpgradeData() const {
    return _playerUpgradesConfig.Upgrades().at(static_cast<std::size_t>(_availableUpgradeIndex));
}

bool PlayerUpgradesSystem::IsMaxUpgraded() const {
    return _availableUpgradeIndex >= TrackLength();
}

// Raises the event only on a real change, so repeated checks stay silent.
void PlayerUpgradesSystem::SetCanUpgrade(bool value) {
    if (value == _canUpgrade)
        return;
    _canUpgrade = value;
    OnCanUpgradeChanged();
}

void PlayerUpgradesSystem::SetupAvailableUpgrade() {
    const PriceData& price = AvailableUpgradeData().Price();
    // A price without an item leaves this null; the held amount then counts as 0, which covers
    // only a price of 0.
    _currencyItem = price.Item() ? _inventorySystem.GetItem(price.Item()->Guid()) : nullptr;
    _currencyChanged.Disconnect();
    if (_currencyItem)
        _currencyChanged =
            _currencyItem->OnAmountChanged.Connect([this](InventoryItem&) { CheckCanUpgrade(); });
    CheckCanUpgrade();
}

void PlayerUpgradesSystem::CheckCanUpgrade() {
    const int level = _playerLevelSystem.CurrentLevelIndex();
    if (!IsMaxUpgraded()) {
        const PlayerUpgradeData& next = AvailableUpgradeData();
        const int held = _currencyItem ? _currencyItem->Amount() : 0;
        SetCanUpgrade(held >= next.Price().amount && level >= next.RequiredLevel());
    }
    const auto& steps = _playerUpgradesConfig.Upgrades();
    // Counts the steps before the first one that needs a higher level: for required levels 0, 1, 3
    // and level 1 the result is 2. Steps after that one are not looked at, so the count relies on
    // levels that do not fall along the track.
    const auto firstAbove = std::find_if(steps.begin(), steps.end(), [level](const PlayerUpgradeData& step) {
        return step.RequiredLevel() > level;
    });
    _unlockedUpgradeIndex = static_cast<int>(firstAbove - steps.begin());
}

void PlayerUpgradesSystem::Upgrade() {
    if (!_canUpgrade || IsMaxUpgraded())
        return;
    const PlayerUpgradeData& bought = AvailableUpgradeData();
    _unlockedModifiers.push_back(bought.Modifier());
    // The currency watch runs the check for the same step meanwhile.
    _inventorySystem.RemoveAmount(bought.Price());
    // Moved only after the payment, since the price and the check it triggers refer to the step
    // being bought.
    _availableUpgradeIndex += 1;
    _currencyChanged.Disconnect();
    _currencyItem = nullptr;
    if (IsMaxUpgraded()) {
        // Nothing is left to buy, so the level no longer matters.
        _levelChanged.Disconnect();
        SetCanUpgrade(false);
    } else {
        SetupAvailableUpgrade();
    }
    // Comes last, when the position, the modifiers and CanUpgrade already describe the next step.
    OnUpgradeIndexChanged();
}

// An index of 0 or less leaves the override empty, which brings the bought modifiers back; one
// past the end takes the whole track.
void PlayerUpgradesSystem::OverrideUpgradeIndex(int upgradeIndex) {
    _overrideModifiers.clear();
    const auto& steps = _playerUpgradesConfig.Upgrades();
    for (int i = 0; i < std::min(upgradeIndex, TrackLength()); ++i)
        _overrideModifiers.push_back(steps[static_cast<std::size_t>(i)].Modifier());
    OnUpgradeIndexChanged();
}

const std::vector<std::string>& PlayerUpgradesSystem::GetUnlockedModifiers() const {
    return _overrideModifiers.empty() ? _unlockedModifiers : _overrideModifiers;
}

}  // namespace quorvane
