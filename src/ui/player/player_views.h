#pragma once
// The player's views, each built in code from the kit: the header's level bar, the level-up popup, and
// the upgrade track with its menu button. Each returns the component that the menu scene wires up.

#include <functional>
#include <string>

namespace quorvane {

class Node;
class PlayerLevelSystem;
class PlayerUpgradesConfig;
class PlayerUpgradesSystem;
class RectTransform;
class UIMenuHeader;
class UIPlayerLevelSlider;
class UIPlayerLevelUpPopup;
class UIPlayerUpgradesPanel;
class UIRewardFloating;
class UIRewardsFactory;
struct Theme;

// Under the avatar of the header's row, where flying experience lands.
UIPlayerLevelSlider& BuildPlayerLevelSlider(Node& headerRow, const Theme& theme, PlayerLevelSystem& level,
                                            UIRewardFloating* floating, const std::string& experienceGuid);

struct LevelUpPopupSystems {
    PlayerLevelSystem& level;
    UIMenuHeader* header = nullptr;
    UIRewardFloating* floating = nullptr;
    // Made when the popup first shows its rewards.
    std::function<const UIRewardsFactory&()> rewardsFactory;
};
UIPlayerLevelUpPopup& BuildPlayerLevelUpPopup(Node& parent, const Theme& theme,
                                              const LevelUpPopupSystems& systems);

struct UpgradesPanelSystems {
    const PlayerUpgradesConfig& config;
    PlayerUpgradesSystem& upgrades;
    PlayerLevelSystem& level;
    // A modifier's line, by its guid.
    std::function<std::string(const std::string& modifierGuid)> describe;
};
UIPlayerUpgradesPanel& BuildPlayerUpgradesPanel(Node& parent, const Theme& theme,
                                                const UpgradesPanelSystems& systems);

// The track's menu button, with the alert of a step that can be bought; a tap opens the panel.
RectTransform& BuildPlayerUpgradesButton(Node& parent, const Theme& theme, PlayerUpgradesSystem& upgrades,
                                         UIPlayerUpgradesPanel& panel);

}  // namespace quorvane
