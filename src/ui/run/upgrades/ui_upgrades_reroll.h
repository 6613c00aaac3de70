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
    // Without a stage system (the arena) the button is never held back for a first stage.
    void Inject(IUpgradePickSequence& gameplayUpgradesPresenter, UIUpgradesPanel* uiUpgradesPanel,
                StageSystem* stageSystem);
    // The rewarded video's placement; the level-up offer's by default.
    void SetAdsPlacementName(std::string_view placement) { _adsPlacementName = placement; }

    bool IsRerollHiddenForStage() const;

    void OnEnabled() override;
    void OnDisabled() override;

  protected:
    std::string_view AdsPlacementName() const override { return _adsPlacementName; }
    bool IsButtonInteractable() const override;
    void PerformReroll() override;

  private:
    void OnUpgradesSpawned();

    IUpgradePickSequence* _gameplayUpgradesPresenter = nullptr;
    UIUpgradesPanel* _uiUpgradesPanel = nullptr;
    StageSystem* _stageSystem = nullptr;
    Connections _panelConnections;
    std::string_view _adsPlacementName = RerollPlacements::Upgrades;
};

}  // namespace quorvane
