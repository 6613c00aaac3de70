/*
 * Draws a slot from what the hero system says about its index, and sends taps back to that system.
 * RefreshView is the centre: it looks up the slot's hero, moves the hero connections over to it
 * and shows either the hero or one of three overlays. There are two sets of connections:
 * _connections lasts while the slot is enabled, _heroConnections follows the current hero and its
 * material. UIHeroSlotView gives each slot its index, which must happen before the slot's content
 * means anything.
 */
#include "ui/heroes/ui_hero_slot.h"

#include "defs/cards/hero_config.h"
#include "defs/items/rarity.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/cards/hero_system.h"
#include "meta/economy/inventory_item.h"
#include "ui/cards/ui_collectible_amount_element.h"
#include "ui/cards/ui_unit_card_inventory_element.h"
#include "ui/heroes/ui_hero_unit_card_new_alert.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"

#include <fmt/format.h>

namespace quorvane {

void UIHeroSlot::ConfigureSlotByIndex(int slotIndex) {
    _slotIndex = slotIndex;
    RefreshView();
}

void UIHeroSlot::OnEnabled() {
    _connections += _parts.slotConfirmButton.OnClick().Connect([this] { OnConfirm(); });
    // The index is read at the tap, so a slot configured again later needs no new connection.
    _connections += _parts.heroSelectionButton.OnClick().Connect(
        [this] { _systems.heroSystem.SelectHeroForSlot(_slotIndex); });
    _connections += _parts.heroOpenButton.OnClick().Connect([this] { OnOpen(); });
    _connections += _systems.heroSystem.OnSelectingSlot.Connect([this] { OnSelectingSlot(); });
    _connections += _systems.heroSystem.OnSelectingCanceled.Connect([this] { OnSelectingCanceled(); });
    // An unlock changes the count of heroes that RefreshView compares with the index, so any
    // unlock can open this slot.
    _connections +=
        _systems.heroSystem.OnCollectibleItemUnlocked.Connect([this](HeroItem&) { RefreshView(); });
    // _heroItem outlives a disable, and SetupHero does not connect while the slot is hidden, so
    // the hero's connections are made here.
    SubscribeHero();
}

void UIHeroSlot::OnDisabled() {
    _connections.Clear();
    UnsubscribeHero();
}

// The old hero is disconnected before the new one is set up; otherwise SubscribeHero would see
// _isSubscribed and leave the slot following the old hero. For an unchanged hero the connections
// stay and only the picture is redrawn.
void UIHeroSlot::RefreshView() {
    HeroItem* previous = _heroItem;
    _heroItem = _systems.heroSystem.GetItemBySlot(_slotIndex);
    if (previous != nullptr) {
        if (previous == _heroItem) {
            SetupHero();
            return;
        }
        UnsubscribeHero();
    }
    if (_heroItem != nullptr) {
        SetupHero();
        return;
    }
    _materialItem = nullptr;
    // With two unlocked heroes, slots 0 and 1 are open and slot 2 is locked. The lock is tested
    // first, so a locked slot never offers itself to the selected hero.
    if (_slotIndex >= static_cast<int>(_systems.heroSystem.UnlockedItems().size()))
        ShowOnly(_parts.lockedOverlay);
    else if (_systems.heroSystem.SelectedHero() != nullptr)
        ShowOnly(_parts.selectingOverlay);
    else
        ShowOnly(_parts.pendingOverlay);
}

void UIHeroSlot::ShowOnly(Node& overlay) {
    _parts.pendingOverlay.SetActive(&overlay == &_parts.pendingOverlay);
    _parts.selectingOverlay.SetActive(&overlay == &_parts.selectingOverlay);
    _parts.lockedOverlay.SetActive(&overlay == &_parts.lockedOverlay);
    _parts.activatedContainer.SetActive(false);
}

void UIHeroSlot::SetupHero() {
    const HeroItemData& data = _heroItem->Data();
    // Fetched before SubscribeHero and RefreshLevel, which both use it.
    _materialItem = _systems.heroSystem.GetMaterialItem(*_heroItem);
    _parts.frameImage.SetSprite(CardFrameOf(_systems.rarityConfig, data.Rarity()));
    _parts.itemImage.SetSprite(data.Icon().name);
    _parts.titleValue.SetText(data.Title());
    _parts.pendingOverlay.SetActive(false);
    _parts.selectingOverlay.SetActive(false);
    _parts.lockedOverlay.SetActive(false);
    _parts.activatedContainer.SetActive(true);
    _parts.alertMark.SetActive(_heroItem->AlertUpgrade());
    RefreshLevel();
    // The alert drops its cards when it is disabled, so it has to be given the hero again on each
    // setup.
    _parts.unitCardNewAlert.Init(*_heroItem);
    if (GetNode().IsActiveInHierarchy())
        SubscribeHero();
}

void UIHeroSlot::SubscribeHero() {
    if (_heroItem == nullptr || _isSubscribed)
        return;
    _isSubscribed = true;
    _heroConnections +=
        _heroItem->OnAlertUpgradeChanged.Connect([this](bool set) { _parts.alertMark.SetActive(set); });
    _heroConnections += _heroItem->OnLevelChanged.Connect([this](auto&) { RefreshLevel(); });
    if (_materialItem != nullptr)
        _heroConnections +=
            _materialItem->OnAmountChanged.Connect([this](InventoryItem&) { RefreshAmount(); });
}

// The flag has to fall together with the connections, or the next SubscribeHero would return
// early.
void UIHeroSlot::UnsubscribeHero() {
    _heroConnections.Clear();
    _isSubscribed = false;
}

// Needs a hero in the slot. Levels count from zero, so level 0 reads "Lv.1"; the top level reads
// "Max" instead of a number.
void UIHeroSlot::RefreshLevel() {
    _parts.levelValue.SetText(
        _systems.heroSystem.IsMaxLevel(*_heroItem) ? "Max" : fmt::format("Lv.{}", _heroItem->Level() + 1));
    RefreshAmount();
}

void UIHeroSlot::RefreshAmount() {
    if (_heroItem == nullptr)
        return;
    if (_systems.heroSystem.IsMaxLevel(*_heroItem)) {
        _parts.collectibleAmount.SetMaxLevel();
        return;
    }
    // A hero without a material item counts as owning 0 of it.
    _parts.collectibleAmount.RefreshAmount(_materialItem != nullptr ? _materialItem->Amount() : 0,
                                           _systems.heroSystem.GetRequiredAmountMaterialForLevelUp(
                                               _heroItem->Data().Rarity(), _heroItem->Level()));
}

void UIHeroSlot::OnSelectingSlot() {
    RefreshView();
    const int active = static_cast<int>(_systems.heroSystem.ActiveHeroes().size());
    // Marks the slot whose index equals the number of active heroes, or every slot once the limit
    // is reached. With a limit of 3 and 2 active heroes only slot 2 is marked; with 3 active all
    // are, since any hero may then be replaced.
    _parts.selectMark.SetActive(active == _systems.heroConfig.MaxSelectableHeroes() || active == _slotIndex);
}

void UIHeroSlot::OnSelectingCanceled() {
    RefreshView();
    _parts.selectMark.SetActive(false);
}

void UIHeroSlot::OnConfirm() {
    HeroItem* selected = _systems.heroSystem.SelectedHero();
    if (selected == nullptr)
        return;
    _systems.heroSystem.ActivateSelectedHero(*selected, _slotIndex);
    RefreshView();
}

void UIHeroSlot::OnOpen() {
    // While a hero waits, a tap on an occupied slot places that hero there instead of opening the
    // one shown.
    if (_systems.heroSystem.SelectedHero() != nullptr) {
        OnConfirm();
        return;
    }
    if (_heroItem != nullptr)
        _systems.menuSceneNavigation.OpenHeroControlPopup(*_heroItem);
}

void UIHeroSlotView::OnEnabled() {
    // The position in the vector becomes the slot index. OnInitialized is raised only after the
    // last slot is configured.
    for (std::size_t i = 0; i < _heroSlots.size(); ++i)
        _heroSlots[i]->ConfigureSlotByIndex(static_cast<int>(i));
    OnInitialized();
}

void UIHeroSlotView::OnDisabled() {
    _heroSystem.CancelSelecting();
}

}  // namespace quorvane
