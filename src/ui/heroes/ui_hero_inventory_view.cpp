/*
 * Turns the hero system's selection signals into tile visibility, and taps on tiles into calls on
 * that system, an info popup or the menu's navigation. The view keeps no copy of the selection and
 * reads it from _heroSystem when it needs it. The cancel button only calls CancelSelecting; the
 * full grid comes back when OnSelectingCanceled is raised.
 */
#include "ui/heroes/ui_hero_inventory_view.h"

#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/popups/ui_base_popup.h"

namespace quorvane {

UIHeroInventoryView::UIHeroInventoryView(RectTransform& parentLayout, ElementFactory elementPrefab,
                                         UIButtonClick& cancelSelectionButton, Systems systems)
    : UIBaseCollectibleInventoryView(parentLayout, std::move(elementPrefab), systems.heroSystem,
                                     systems.rarityConfig),
      _cancelSelectionButton(cancelSelectionButton),
      _heroSystem(systems.heroSystem),
      _menuSceneNavigation(systems.menuSceneNavigation),
      _uiProjectHolder(systems.uiProjectHolder),
      _lockedInfoBuilder(systems.inventorySystem, systems.heroSystem.HeroSettings()) {}

void UIHeroInventoryView::OnEnabled() {
    UIBaseCollectibleInventoryView::OnEnabled();
    _connections += _heroSystem.OnSelectingSlot.Connect([this] { ShowSelectedHero(); });
    _connections += _heroSystem.OnSelectingHero.Connect([this] { ShowCandidates(); });
    _connections += _heroSystem.OnSelectingCanceled.Connect([this] { ShowAll(); });
    _connections += _cancelSelectionButton.OnClick().Connect([this] { _heroSystem.CancelSelecting(); });
    // A selection is not looked up here: the grid starts with every tile shown and the cancel
    // button hidden. InvokeInitialized comes last, so that its listeners meet that state.
    ShowAll();
    InvokeInitialized();
}

void UIHeroInventoryView::OnDisabled() {
    UIBaseCollectibleInventoryView::OnDisabled();
    _connections.Clear();
}

void UIHeroInventoryView::ShowAll() {
    for (const auto& [hero, element] : ElementDictionary)
        element->GetNode().SetActive(true);
    _cancelSelectionButton.GetNode().SetActive(false);
}

void UIHeroInventoryView::ShowSelectedHero() {
    for (const auto& [hero, element] : ElementDictionary)
        element->GetNode().SetActive(hero == _heroSystem.SelectedHero());
    _cancelSelectionButton.GetNode().SetActive(true);
}

void UIHeroInventoryView::ShowCandidates() {
    for (const auto& [hero, element] : ElementDictionary)
        element->GetNode().SetActive(hero->AlertSelection());
    _cancelSelectionButton.GetNode().SetActive(true);
}

// The order of the checks matters: a locked hero is never placed, even while a slot waits. When
// SelectedHero is set and no slot is waiting, a tap on an unlocked tile does nothing, so the popup
// cannot open in the middle of a placement.
void UIHeroInventoryView::ElementButtonClicked(HeroItem& collectibleItem) {
    if (!collectibleItem.IsUnlocked()) {
        if (UIInfoPopup* info = _uiProjectHolder.InfoPopup()) {
            auto [title, description] = _lockedInfoBuilder.Build(collectibleItem);
            info->Show(std::move(title), std::move(description));
        }
        return;
    }
    if (_heroSystem.IsSelectingHero()) {
        _heroSystem.ActivateSelectedHero(collectibleItem, _heroSystem.SelectedSlot());
        return;
    }
    if (_heroSystem.SelectedHero() == nullptr)
        _menuSceneNavigation.OpenHeroControlPopup(collectibleItem);
}

}  // namespace quorvane
