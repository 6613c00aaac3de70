#pragma once
// The boss bar across the top of the battle: the combined health of the wave's living bosses as a share
// and a whole number. The boss fight shows it when its bosses arrive, keeps it current and hides it when
// the last one dies.

#include "battle/boss/boss_health_view.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/kit/kit.h"

namespace quorvane {

class UIBossHealthPoints : public Component, public IBossHealthView {
  public:
    // The bar's root is hidden until the first boss.
    UIBossHealthPoints(Node& rootContainer, kit::BarParts healthSlider)
        : _rootContainer(rootContainer), _healthText(healthSlider.value), _healthSlider(healthSlider) {}

    void OnCreated() override;

    void Show();
    void SetHealth(float currentHealth, float maxHealth);
    void Hide();
    // The share the bar shows, 0 to 1.
    float Share() const { return _share; }
    bool IsShown() const;

    Event<> OnDisplayed;
    Event<> OnHidden;

    // IBossHealthView.
    void ShowBossHealth() override { Show(); }
    void SetBossHealth(float currentHealth, float maxHealth) override { SetHealth(currentHealth, maxHealth); }
    void HideBossHealth() override { Hide(); }

  private:
    Node& _rootContainer;
    Text& _healthText;  // the whole number over the bar
    kit::BarParts _healthSlider;
    float _share = 0;
};

}  // namespace quorvane
