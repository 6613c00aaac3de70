/*
 * Shows one health value in two forms, a whole number and a fill share, under a root node whose
 * active flag doubles as the bar's shown state.
 */
#include "ui/battle/ui_boss_health_points.h"

#include "engine/scene/node.h"
#include "engine/widgets/text.h"

#include <fmt/format.h>
#include <cmath>

namespace quorvane {

void UIBossHealthPoints::OnCreated() {
    _rootContainer.SetActive(false);
}

bool UIBossHealthPoints::IsShown() const {
    return _rootContainer.IsActiveSelf();
}

void UIBossHealthPoints::Show() {
    _rootContainer.SetActive(true);
    OnDisplayed.Raise();
}

void UIBossHealthPoints::SetHealth(float currentHealth, float maxHealth) {
    _healthText.SetText(fmt::format("{}", static_cast<long long>(std::trunc(currentHealth))));
    // A maximum of zero or less gives an empty bar instead of a division by zero; 250 of 1000
    // gives 0.25.
    _share = maxHealth > 0 ? currentHealth / maxHealth : 0;
    kit::SetBarAmount(_healthSlider, _share);
}

void UIBossHealthPoints::Hide() {
    // A repeated hide raises no second OnHidden.
    if (!_rootContainer.IsActiveSelf())
        return;
    _rootContainer.SetActive(false);
    OnHidden.Raise();
}

}  // namespace quorvane
