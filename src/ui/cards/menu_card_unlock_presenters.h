#pragma once
// The menu's unlock screens for earned cards: a hero's screen waits behind everything else in the menu's
// queue, a unit card's goes to its head. Closing a screen unlocks its card; a card still waiting when the
// menu ends stays earned and is shown at the next start.

#include "meta/cards/collectible_unlock_presenter.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_system.h"
#include "ui/menu/ui_menu_scene_navigation.h"

#include <memory>

namespace quorvane {

// A screen may close after its presenter was disposed with the menu: the card then stays earned.
template <class TItem, class TData>
class MenuCollectibleUnlockPresenter : public BaseMenuCollectibleUnlockPresenter<TItem, TData> {
  public:
    using BaseMenuCollectibleUnlockPresenter<TItem, TData>::BaseMenuCollectibleUnlockPresenter;
    void Dispose() override {
        _alive.reset();
        BaseMenuCollectibleUnlockPresenter<TItem, TData>::Dispose();
    }

  protected:
    UIMenuSceneNavigation::OnUnlockClosed UnlockWhenClosed() {
        return [this, alive = std::weak_ptr<int>(_alive)](const std::string& guid) {
            if (!alive.expired())
                this->UnlockItem(guid);
        };
    }

  private:
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

class MenuHeroUnlockPresenter final : public MenuCollectibleUnlockPresenter<HeroItem, HeroItemData> {
  public:
    MenuHeroUnlockPresenter(HeroSystem& heroSystem, UIMenuSceneNavigation& uiMenuSceneNavigation)
        : MenuCollectibleUnlockPresenter(heroSystem), _uiMenuSceneNavigation(uiMenuSceneNavigation) {}

  protected:
    void ShowUnlockingItem(const HeroItemData& collectibleItemData) override {
        _uiMenuSceneNavigation.ShowHeroItemUnlock(collectibleItemData, UnlockWhenClosed());
    }

  private:
    UIMenuSceneNavigation& _uiMenuSceneNavigation;
};

class MenuUnitCardUnlockPresenter final
    : public MenuCollectibleUnlockPresenter<UnitCardItem, UnitCardItemData> {
  public:
    MenuUnitCardUnlockPresenter(UnitCardSystem& unitCardSystem, UIMenuSceneNavigation& uiMenuSceneNavigation)
        : MenuCollectibleUnlockPresenter(unitCardSystem), _uiMenuSceneNavigation(uiMenuSceneNavigation) {}

  protected:
    void ShowUnlockingItem(const UnitCardItemData& collectibleItemData) override {
        _uiMenuSceneNavigation.ShowUnitCardItemUnlock(collectibleItemData, UnlockWhenClosed());
    }

  private:
    UIMenuSceneNavigation& _uiMenuSceneNavigation;
};

}  // namespace quorvane
