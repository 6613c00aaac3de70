/*
 * Works out the selection alert and the heroes' flags afresh at start, on each unlock and on each
 * change of the active heroes.
 */
#include "meta/cards/hero_alert_systems.h"

namespace quorvane {

void HeroSelectionAlertSystem::Initialize() {
    _connections +=
        _heroSystem.OnCollectibleItemUnlocked.Connect([this](HeroItem&) { UpdateAlertSelectionStatus(); });
    _connections += _heroSystem.OnActiveHeroesChanged.Connect([this] { UpdateAlertSelectionStatus(); });
    UpdateAlertSelectionStatus();
}

void HeroSelectionAlertSystem::UpdateAlertSelectionStatus() {
    const std::size_t active = _heroSystem.ActiveHeroes().size();
    // With 3 slots and 2 active, 2 unlocked heroes give false and 3 give true.
    const bool selectable = static_cast<int>(active) < _heroConfig.MaxSelectableHeroes() &&
                            active < _heroSystem.UnlockedItems().size();
    if (_alertSelection != selectable) {
        _alertSelection = selectable;
        OnAlertSelectionChanged();
    }
    // Not tied to the change above: a swap can leave the alert as it was yet move the flags.
    for (HeroItem* hero : _heroSystem.UnlockedItems())
        hero->SetAlertSelection(selectable && !hero->IsActive());
}

}  // namespace quorvane
