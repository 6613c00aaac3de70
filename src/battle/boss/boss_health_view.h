#pragma once
// The boss bar as the boss fight drives it; the battle interface supplies it.

namespace quorvane {

class IBossHealthView {
  public:
    virtual ~IBossHealthView() = default;
    virtual void ShowBossHealth() = 0;
    virtual void SetBossHealth(float currentHealth, float maxHealth) = 0;
    virtual void HideBossHealth() = 0;
};

}  // namespace quorvane
