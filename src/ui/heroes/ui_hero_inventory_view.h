#pragma once
// The grid of every hero. A tap on a locked hero tells how it is unlocked; while a slot waits for a hero
// it places the hero tapped; otherwise it opens the hero's popup. While a hero waits for a slot only that
// hero is shown, while a slot waits only the heroes that could fill it, each time with a cancel button.

#include "meta/cards/hero_system.h"
#include "ui/cards/ui_base_collectible_inventory_view.h"
#include "ui/heroes/hero_locked_info_description_builder.h"

namespace quorvane {

class UIButtonClick;
class UIMenuSceneNavigation;
class UIProjectHolder;

class UIHeroInventoryView final : public UIBaseCollectibleInventoryView<HeroSystem, HeroItem, HeroItemData> {
  public:
    struct Systems {
        HeroSystem& heroSystem;
        const RarityConfig& rarityConfig;
        UIMenuSceneNavigation& menuSceneNavigation;
        UIProjectHolder& uiProjectHolder;
        InventorySystem& inventorySystem;
    };

    UIHeroInventoryView(RectTransform& parentLayout, ElementFactory elementPrefab,
                        UIButtonClick& cancelSelectionButton, Systems systems);

    void OnEnabled() override;
    void OnDisabled() override;

  protected:
    void ElementButtonClicked(HeroItem& collectibleItem) override;

  private:
    void ShowAll();
    void ShowSelectedHero();
    void ShowCandidates();

    UIButtonClick& _cancelSelectionButton;
    HeroSystem& _heroSystem;
    UIMenuSceneNavigation& _menuSceneNavigation;
    UIProjectHolder& _uiProjectHolder;
    HeroLockedInfoDescriptionBuilder _lockedInfoBuilder;
    Connections _connections;
};

}  // namespace quorvane
