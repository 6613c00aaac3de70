#pragma once
// The patrol tutorial: the mark leads to the home page and its patrol button; in the patrol popup it
// points at the claim button, with the dimmer made clear so the popup reads as it is. The claim ends it.

#include "engine/base/event.h"
#include "ui/tutorials/ui_base_menu_tutorial.h"

namespace quorvane {

class Image;
class Node;
class UIBasePopup;

class UIPatrolRewardsMenuTutorial : public UIBaseMenuTutorial {
  public:
    struct Parts {
        Node& homePage;
        RectTransform& homeNavigationButtonContainer;
        UIButtonClick& homeNavigationButtonClick;
        RectTransform& patrolRewardsButtonContainer;
        UIBasePopup& uiPatrolRewardsPopup;
        RectTransform& claimButtonContainer;
        UIButtonClick& claimButtonClick;
        Image& overlayBackground;
    };

    UIPatrolRewardsMenuTutorial(std::string tutorialGuid, UIButtonClick* skipButtonClick, Parts parts)
        : UIBaseMenuTutorial(std::move(tutorialGuid), skipButtonClick), _parts(parts) {}

    void StartTutorial(std::function<void()> onTutorialFinished) override;
    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void PatrolButtonStep();
    void ClaimRewardsStep();
    void CompleteTutorialStep();

    Parts _parts;
    Connections _connections;
};

}  // namespace quorvane
