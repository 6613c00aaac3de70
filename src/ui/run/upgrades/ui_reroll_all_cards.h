#pragma once
// The reroll button of the whole opening hand: a reroll deals every card of the hand anew. It follows the
// board's reroll-all offer and shows only while that offer is available, which the board never makes it,
// so the button stays hidden; paying for a press is the base's.

#include "battle/run/upgrades/reroll_payment.h"
#include "engine/base/event.h"
#include "ui/run/upgrades/base_ui_upgrades_reroll.h"

namespace quorvane {

class GameplayUpgradesSystem;
class RerollAllCardsSystem;

class UIRerollAllCards : public BaseUIUpgradesReroll {
  public:
    using BaseUIUpgradesReroll::BaseUIUpgradesReroll;

    void Inject(RerollAllCardsSystem& rerollAllCardsSystem, GameplayUpgradesSystem& gameplayUpgradesSystem);

    void OnEnabled() override;
    void OnDisabled() override;

  protected:
    std::string_view AdsPlacementName() const override { return RerollPlacements::AllCards; }
    bool CanShowButton() const override;
    void PerformReroll() override;

  private:
    RerollAllCardsSystem* _rerollAllCardsSystem = nullptr;
    GameplayUpgradesSystem* _gameplayUpgradesSystem = nullptr;
    Connection _availability;
};

}  // namespace quorvane
