/*
 * Turns a Space press into a request for one upgrade offer.
 */
#include "tools/debug/gameplay_debug_actions.h"

#include "battle/run/upgrades/gameplay_upgrades_presenter.h"
#include "engine/base/input.h"
#include "tools/debug/auto_play_panels.h"

namespace quorvane {

GameplayDebugActions::GameplayDebugActions(Event<const KeyEvent&>& keys,
                                           GameplayUpgradesPresenter& upgradesPresenter,
                                           IAutoPlayPanels& panels)
    : _upgradesPresenter(upgradesPresenter), _panels(panels) {
    _keyConnection = keys.Connect([this](const KeyEvent& key) { OnKey(key); });
}

void GameplayDebugActions::OnKey(const KeyEvent& key) {
    // Without the down check, a release of the key would ask for an offer too.
    if (!key.down || key.name != "Space")
        return;
    // Picks can be pending while the panel is not open, so both are asked.
    if (_panels.IsUpgradesPanelOpen() || _upgradesPresenter.HasMorePendingUpgrades())
        return;
    _upgradesPresenter.DisplayUpgrades(1, [] {});
}

}  // namespace quorvane
