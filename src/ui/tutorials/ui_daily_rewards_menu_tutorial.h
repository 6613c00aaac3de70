#pragma once
// The daily rewards tutorial: the mark leads to the home page and its daily rewards button, whose press
// already counts the tutorial as done; the daily rewards popup showing ends it.

#include "engine/base/event.h"
#include "ui/tutorials/ui_base_menu_tutorial.h"

namespace quorvane {

class Node;
class UIBasePopup;

class UIDailyRewardsMenuTutorial : public UIBaseMenuTutorial {
  public:
    struct Parts {
        Node& homePage;
        RectTransform& homeNavigationButtonContainer;
        UIButtonClick& homeNavigationButtonClick;
        RectTransform& dailyRewardsButtonContainer;
        UIButtonClick& dailyRewardsButtonClick;
        UIBasePopup& uiDailyRewardsPopup;
    };

    UIDailyRewardsMenuTutorial(std::string tutorialGuid, UIButtonClick* skipButtonClick, Parts parts)
        : UIBaseMenuTutorial(std::move(tutorialGuid), skipButtonClick), _parts(parts) {}

    void StartTutorial(std::function<void()> onTutorialFinished) override;
    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void DailyRewardsButtonStep();

    Parts _parts;
    Connections _connections;
};

}  // namespace quorvane
