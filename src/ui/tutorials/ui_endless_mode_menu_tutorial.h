#pragma once
// The endless mode tutorial: the mark leads to the home page and its endless button, whose press already
// counts the tutorial as done; in the endless popup, which then offers nothing but Fight (no close, no
// leaderboard, no ticket purchase), it points at Fight, whose press ends the tutorial. The popup gets its
// buttons back when the tutorial ends or is skipped.

#include "engine/base/event.h"
#include "ui/tutorials/ui_base_menu_tutorial.h"

namespace quorvane {

class Image;
class Node;
class UIEndlessModePopup;

class UIEndlessModeMenuTutorial : public UIBaseMenuTutorial {
  public:
    struct Parts {
        Node& homePage;
        RectTransform& homeNavigationButtonContainer;
        UIButtonClick& homeNavigationButtonClick;
        RectTransform& floatingButtonContainer;
        UIButtonClick& floatingButtonClick;
        UIEndlessModePopup& uiEndlessModePopup;
        RectTransform& fightButtonContainer;
        Image& backgroundImage;
    };

    UIEndlessModeMenuTutorial(std::string tutorialGuid, UIButtonClick* skipButtonClick, Parts parts)
        : UIBaseMenuTutorial(std::move(tutorialGuid), skipButtonClick), _parts(parts) {}

    void StartTutorial(std::function<void()> onTutorialFinished) override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void FloatingButtonStep();
    void FightButtonStep();
    void CompleteTutorialStep();
    void SetPopupButtonsShown(bool shown);

    Parts _parts;
    bool _popupButtonsHidden = false;
    bool _wasShown[3] = {true, true, true};
    Connections _connections;
};

}  // namespace quorvane
