#pragma once
// The stage chest tutorial: the mark points at the home page's stage chest button; when the stage chest
// panel has laid out its rows, at the first chest of the first row, whose press ends the tutorial. Its
// subscriptions are made at the start and dropped when it ends or is skipped, so a panel opened after a
// skip no longer moves it. A panel without a chest to point at ends it at once.

#include "engine/base/event.h"
#include "ui/tutorials/ui_base_menu_tutorial.h"

namespace quorvane {

class StageChestItem;
class UIStageInfoPanel;

class UIStageChestMenuTutorial : public UIBaseMenuTutorial {
  public:
    struct Parts {
        RectTransform& stageChestRewardButtonContainer;
        UIStageInfoPanel& uiStageInfoPanel;
    };

    UIStageChestMenuTutorial(std::string tutorialGuid, UIButtonClick* skipButtonClick, Parts parts)
        : UIBaseMenuTutorial(std::move(tutorialGuid), skipButtonClick), _parts(parts) {}

    void StartTutorial(std::function<void()> onTutorialFinished) override;
    void OnDisabled() override;

  private:
    void OnElementsCreated();
    void OnChestElementClicked(StageChestItem& item);

    Parts _parts;
    Connection _elementsCreated;
    Connection _chestClicked;
};

}  // namespace quorvane
