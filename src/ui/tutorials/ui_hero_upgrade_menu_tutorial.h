#pragma once
// The hero upgrade tutorial: the mark leads to the cards page and to the first hero in battle that can be
// levelled, whose screen opening moves it on; there to the level-up, whose press counts the tutorial as
// done; then to the screen's close button (closed before the level-up, the mark goes back to the slot),
// the home tab and Play, whose press ends it. When no hero in
// battle could be levelled, the one closest to its level-up is given what it lacks first; when none can be
// pointed at after all, the tutorial ends and lets the queue go on.

#include "engine/base/event.h"
#include "ui/tutorials/ui_base_menu_tutorial.h"

namespace quorvane {

class HeroSystem;
class HeroUpgradeAlertSystem;
class Image;
class InventorySystem;
class Node;
class UIBasePopup;
class UIHeroSlotView;

class UIHeroUpgradeMenuTutorial : public UIBaseMenuTutorial {
  public:
    struct Parts {
        Node& targetPage;
        RectTransform& targetNavigationButtonContainer;
        UIHeroSlotView& uiHeroSlotView;
        Node& collectibleRootContainer;
        UIBasePopup& uiHeroControlPopup;
        RectTransform& collectibleUpgradeButtonContainer;
        UIButtonClick& collectibleUpgradeButtonClick;
        Image& backgroundImage;
        RectTransform& closeButtonContainer;
        UIButtonClick& closeButtonClick;
        RectTransform& homeNavigationButtonContainer;
        UIButtonClick& homeNavigationButtonClick;
        RectTransform& playButtonContainer;
        UIButtonClick& playButtonClick;
        // The page the heroes' half belongs to, with its tab to that half: the page may be open on its
        // other half.
        Node* cardsPage = nullptr;
        RectTransform* heroesTabContainer = nullptr;
        UIButtonClick* targetNavigationButtonClick = nullptr;
    };
    struct Systems {
        HeroUpgradeAlertSystem& heroUpgradeAlertSystem;
        HeroSystem& heroSystem;
        InventorySystem& inventorySystem;
    };

    UIHeroUpgradeMenuTutorial(std::string tutorialGuid, UIButtonClick* skipButtonClick, Parts parts,
                              Systems systems)
        : UIBaseMenuTutorial(std::move(tutorialGuid), skipButtonClick), _parts(parts), _systems(systems) {}

    void StartTutorial(std::function<void()> onTutorialFinished) override;
    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    // Points at what leads to the heroes in battle from where the player is.
    void NavigationStep();
    void OpenItemStep();
    void CollectiblePopupStep();
    void CloseButtonStep();
    void HomeNavigationButtonStep();
    void PlayButtonStep();
    void ClearAndCompleteStep();
    void ValidateRequiredResources();

    Parts _parts;
    Systems _systems;
    Connections _connections;
    bool _isUpgradePressed = false;
};

}  // namespace quorvane
