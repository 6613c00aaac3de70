#pragma once
// The scene's navigation of the upgrades panel, reduced to the panel a test builds.

#include "battle/run/upgrades/upgrades_panel_navigation.h"
#include "ui/run/upgrades/ui_upgrades_panel.h"

#include <functional>
#include <utility>

namespace quorvane::testing {

class PanelNavigation final : public IUpgradesPanelNavigation {
  public:
    void OpenUpgradesPanel(std::function<void()> onClosed) override { panel->Open(std::move(onClosed)); }
    void RerollUpgrades() override { panel->RerollUpgrades(); }
    Event<>& OnUpgradesSpawned() override { return panel->OnUpgradesSpawned; }
    UIUpgradesPanel* panel = nullptr;
};

}  // namespace quorvane::testing
