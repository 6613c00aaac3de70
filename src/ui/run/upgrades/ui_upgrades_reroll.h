#pragma once
// The reroll button of the level-up offer: a reroll deals the offer anew, without the cards just shown.
// It hides as soon as a card is chosen, and on the first stage of a mode (outside endless runs) it never
// shows, so the first offers a player sees stay simple. While the panel deals the new cards it stays on
// screen but cannot be pressed.

#include "battle/run/upgrades/reroll_payment.h"
#include "ui/run/upgrades/base_ui_upgrades_reroll.h"

namespace quorvane {

class IUpgradePickSequence;
class StageSystem;
class UIGameplaySceneNavigation;
class UIUpgradesPanel;

class UIUpgradesReroll : public BaseUIUpgradesReroll {
  public:
    using BaseUIUpgradesReroll::BaseUIUpgradesReroll;

    void Inject(IUpgradePickSequence& gameplayUpgradesPresenter,
                UIGameplaySceneNavigation& uiGameplaySceneNavigation, StageSystem& stageSystem);
    void Inject(IUpgradePickSequence& gameplayUpgradesPresenter, UIUpgradesPanel* uiUpgradesPanel,
                StageSystem& stageSystem);

    bool IsRerollHiddenForStage() const;

    void OnEnabled() override;
    void OnDisabled() override;

  protected:
    std::string_view AdsPlacementName() const override { return RerollPlacements::Upgrades; }
    bool IsButtonInteractable() const override;
    void PerformReroll() override;

  private:
    void OnUpgradesSpawned();

    IUpgradePickSequence* _gameplayUpgradesPresenter = nullptr;
    UIUpgradesPanel* _uiUpgradesPanel = nullptr;
    StageSystem* _stageSystem = nullptr;
    Connections _panelConnections;
};

}  // namespace quorvane
