/*
 * Decides when the alert badges show their marks. Enabling a combined badge runs its Watch, which
 * connects the alerts it depends on, and then Refresh, which sets the mark from Compute. A later
 * event leads back to Refresh, so the mark comes from the current state of the alerts and not from
 * what the event carries. The hero selection badge works apart from this and follows the one hero
 * its tile is bound to.
 */
#include "ui/cards/ui_card_alerts.h"

#include "engine/scene/node.h"

namespace quorvane {

// Stops at the first match. A null card entry, a card the system does not know and a locked card
// are passed over: with a null, a locked card whose alert is set and an unlocked card whose alert
// is set, only the third gives true.
bool IsDeployedCardUpgradable(const HeroSystem& heroSystem, const UnitCardSystem& unitCardSystem) {
    for (const HeroItem* hero : heroSystem.ActiveHeroes())
        for (const UnitCardItemData* data : hero->Data().AttachedUnitCards()) {
            const UnitCardItem* item = data == nullptr ? nullptr : unitCardSystem.GetItemByData(*data);
            if (item != nullptr && item->IsUnlocked() && item->AlertUpgrade())
                return true;
        }
    return false;
}

void UICombinedAlert::OnEnabled() {
    // Connected before the first Refresh, so that no change falls between reading the state and
    // listening for it.
    Watch(_connections);
    Refresh();
}

bool UICombinedAlert::IsShown() const {
    return _upgradeAlert.IsActiveSelf();
}

void UICombinedAlert::Refresh() {
    _upgradeAlert.SetActive(Compute());
}

void UIHeroCombinedAlert::Watch(Connections& connections) {
    connections += _heroUpgradeAlertSystem.OnAlertUpgradeChanged.Connect([this] { Refresh(); });
    connections += _heroSelectionAlertSystem.OnAlertSelectionChanged.Connect([this] { Refresh(); });
    connections += _heroNewAlertSystem.OnAlertNewChanged.Connect([this] { Refresh(); });
}

bool UIHeroCombinedAlert::Compute() const {
    return _heroUpgradeAlertSystem.AlertUpgrade() || _heroSelectionAlertSystem.AlertSelection() ||
           _heroNewAlertSystem.AlertNew();
}

namespace {

// The aggregate alert is raised by the first card whose flag changes, while the flags of the cards after it
// in the same change are still old: the deployed-card badges would read a card of a slot hero before its
// flag is set and stay hidden. Every card's own change is heard as well.
void WatchCardFlags(Connections& connections, UnitCardSystem& unitCardSystem,
                    const std::function<void()>& refresh) {
    // Each handler copies the function, because the reference parameter may name a temporary that
    // is gone once this call returns. Cards are taken from the collection as it stands when the
    // badge is enabled.
    for (const auto& [guid, card] : unitCardSystem.Items())
        connections += card->OnAlertUpgradeChanged.Connect([refresh](bool) { refresh(); });
}

void WatchAll(Connections& connections, CardAlertSystems& systems, const std::function<void()>& refresh) {
    connections += systems.heroUpgradeAlertSystem.OnAlertUpgradeChanged.Connect(refresh);
    connections += systems.heroSelectionAlertSystem.OnAlertSelectionChanged.Connect(refresh);
    connections += systems.heroNewAlertSystem.OnAlertNewChanged.Connect(refresh);
    connections += systems.unitCardUpgradeAlertSystem.OnAlertUpgradeChanged.Connect(refresh);
    connections += systems.unitCardNewAlertSystem.OnAlertNewChanged.Connect(refresh);
}

bool AnyHeroAlert(const CardAlertSystems& systems) {
    return systems.heroUpgradeAlertSystem.AlertUpgrade() ||
           systems.heroSelectionAlertSystem.AlertSelection() || systems.heroNewAlertSystem.AlertNew();
}

}  // namespace

void UINavigationCombinedAlert::Watch(Connections& connections) {
    WatchAll(connections, _systems, [this] { Refresh(); });
}

// Counts the unit card upgrade alert as a whole. If that alert alone is set and no slot hero
// brings such a card, this badge shows while the hero page's badge stays hidden.
bool UINavigationCombinedAlert::Compute() const {
    return AnyHeroAlert(_systems) || _systems.unitCardUpgradeAlertSystem.AlertUpgrade() ||
           _systems.unitCardNewAlertSystem.AlertNew();
}

void UIHeroNavigationCombinedAlert::Watch(Connections& connections) {
    WatchAll(connections, _systems, [this] { Refresh(); });
    WatchCardFlags(connections, _unitCardSystem, [this] { Refresh(); });
    // A change of the slot heroes changes which cards count, even when no card's own flag has
    // moved.
    connections += _heroSystem.OnActiveHeroesChanged.Connect([this] { Refresh(); });
}

bool UIHeroNavigationCombinedAlert::Compute() const {
    return AnyHeroAlert(_systems) || IsDeployedCardUpgradable(_heroSystem, _unitCardSystem) ||
           _systems.unitCardNewAlertSystem.AlertNew();
}

void UIUnitCardCombinedAlert::Watch(Connections& connections) {
    connections += _unitCardUpgradeAlertSystem.OnAlertUpgradeChanged.Connect([this] { Refresh(); });
    connections += _unitCardNewAlertSystem.OnAlertNewChanged.Connect([this] { Refresh(); });
    WatchCardFlags(connections, _unitCardSystem, [this] { Refresh(); });
}

bool UIUnitCardCombinedAlert::Compute() const {
    return IsDeployedCardUpgradable(_heroSystem, _unitCardSystem) || _unitCardNewAlertSystem.AlertNew();
}

void UINavigationUnitCardAlert::Watch(Connections& connections) {
    connections += _unitCardUpgradeAlertSystem.OnAlertUpgradeChanged.Connect([this] { Refresh(); });
}

// Must be created before the tile is bound: it learns its hero only from OnConstructed and does
// not ask the tile for a card it already has.
UIHeroItemSelectionAlert::UIHeroItemSelectionAlert(
    UIBaseCollectibleInventoryElement<HeroItem, HeroItemData>& heroInventoryElement, Node& alertMark)
    : _alertMark(alertMark) {
    _connections += heroInventoryElement.OnConstructed.Connect([this](HeroItem& hero) {
        _heroItem = &hero;
        // Set at once from the hero's present state, since the connection below reports only what
        // changes afterwards.
        _alertMark.SetActive(hero.AlertSelection());
        _connections += hero.OnAlertSelectionChanged.Connect(
            [this] { _alertMark.SetActive(_heroItem->AlertSelection()); });
    });
}

}  // namespace quorvane
