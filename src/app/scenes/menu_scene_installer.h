#pragma once
// Fills the menu scene's container: the scene's own objects as instances, then its systems, in a fixed
// order that decides the order of their initialise and dispose hooks. The scene builder makes the views
// first and hands this installer the objects and records it binds.
//
// Bound so far: the navigator, the purchase alert list, the gear page's lists, the level-up controller, the
// feature unlock presenter, the hero and unit-card unlock presenters, the hero cards tutorial, the event
// queue, the purchases and their alerts. The presenters of later features (the tutorial, offers, the endless
// mode) join their places in the list as
// they are written.

#include "engine/di/hooks.h"

#include <vector>

namespace quorvane {

class HeroControlCardsTab;
class IGameplayEntry;
class MenuCardPackCohort;
class MenuNavigationFeatures;
class PurchaseAlertCollection;
class PurchaseCollection;
class UIEquipmentInventoryView;
class UIEquipmentSlotView;
class UIInterstitialChoicePopup;
class UIMenuSceneNavigation;

class MenuSceneInstaller final : public di::Installer {
  public:
    struct SceneObjects {
        UIMenuSceneNavigation& uiMenuSceneNavigation;
        const PurchaseAlertCollection& purchaseAlertCollection;
        const PurchaseCollection& purchaseCollection;
        // What the menu's views and purchases read the game through.
        MenuCardPackCohort& cardPackCohort;
        MenuNavigationFeatures& navigationFeatures;
        UIInterstitialChoicePopup& interstitialChoicePopup;
        // The gear page's lists, which the equipment tutorial waits for.
        UIEquipmentSlotView& equipmentSlotView;
        UIEquipmentInventoryView& equipmentInventoryView;
        // Filled once the views are built, before the container starts.
        std::vector<HeroControlCardsTab*>& heroControlPopups;
    };

    explicit MenuSceneInstaller(SceneObjects objects) : _objects(objects) {}
    void InstallBindings(di::Container& container) override;

  private:
    void BindSceneObjects(di::Container& container);
    void BindPurchases(di::Container& container);
    void BindPresenters(di::Container& container);
    void BindMenuSeams(di::Container& container);

    SceneObjects _objects;
};

}  // namespace quorvane
