#pragma once
// The reroll button of the rune pick panel: a reroll asks the boss chest for a new offer of three, paid
// as every reroll of the run is. It hides as soon as a rune is picked.

#include "battle/run/upgrades/reroll_payment.h"
#include "ui/run/upgrades/base_ui_upgrades_reroll.h"

namespace quorvane {

class UIBossChestUpgradesPanel;

class UIBossChestUpgradesReroll : public BaseUIUpgradesReroll {
  public:
    using BaseUIUpgradesReroll::BaseUIUpgradesReroll;

    void Inject(UIBossChestUpgradesPanel& panel) { _panel = &panel; }

    void OnEnabled() override;
    void OnDisabled() override;

  protected:
    std::string_view AdsPlacementName() const override { return RerollPlacements::BossChest; }
    void PerformReroll() override;

  private:
    UIBossChestUpgradesPanel* _panel = nullptr;
    Connection _selected;
};

}  // namespace quorvane
