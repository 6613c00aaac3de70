#pragma once
// The arena tutorial: from any page the mark points at the arena tab, then at the arena's Fight button,
// whose press ends the tutorial.

#include "engine/base/event.h"
#include "ui/tutorials/ui_base_menu_tutorial.h"

namespace quorvane {

class Node;

class UIPvpArenaMenuTutorial : public UIBaseMenuTutorial {
  public:
    struct Parts {
        Node& arenaPage;
        RectTransform& arenaNavigationButtonContainer;
        UIButtonClick& arenaNavigationButtonClick;
        RectTransform& fightButtonContainer;
        UIButtonClick& fightButtonClick;
    };

    UIPvpArenaMenuTutorial(std::string tutorialGuid, UIButtonClick* skipButtonClick, Parts parts)
        : UIBaseMenuTutorial(std::move(tutorialGuid), skipButtonClick), _parts(parts) {}

    void StartTutorial(std::function<void()> onTutorialFinished) override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void FightButtonStep();
    void CompleteTutorialStep();

    Parts _parts;
    Connection _tabClicked;
    Connection _fightClicked;
};

}  // namespace quorvane
