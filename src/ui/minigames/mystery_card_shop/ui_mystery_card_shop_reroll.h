#pragma once
// The mystery shop's reroll button: once the shop cards are spent, it turns every bought card again to a
// card not yet shown in this visit, for free, a skip-it token or a video like every reroll. It shows
// while such a card is left and cannot be pressed while a card is turning.

#include "battle/run/upgrades/reroll_payment.h"
#include "engine/tween/tween_handle.h"
#include "ui/run/upgrades/base_ui_upgrades_reroll.h"

namespace quorvane {

class UIMysteryCardShopPanel;

class UIMysteryCardShopReroll : public BaseUIUpgradesReroll {
  public:
    static constexpr float APPEAR_ANIMATION_DURATION = 0.6f;

    using BaseUIUpgradesReroll::BaseUIUpgradesReroll;

    void Inject(UIMysteryCardShopPanel& panel) { _panel = &panel; }

    void OnEnabled() override;
    void OnDisabled() override;

  protected:
    std::string_view AdsPlacementName() const override { return RerollPlacements::MysteryShop; }
    bool CanShowButton() const override;
    bool IsButtonInteractable() const override;
    void PerformReroll() override;
    void OnButtonAppeared(RectTransform& buttonTransform) override;

  private:
    UIMysteryCardShopPanel* _panel = nullptr;
    Connection _stateChanged;
    TweenHandle _appear;
};

}  // namespace quorvane
