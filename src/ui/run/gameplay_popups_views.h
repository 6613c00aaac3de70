#pragma once
// Builds the run's popups on the battle interface, in the look of the menu's popups: the result popup,
// the revive and restore popups, the battle's settings, the speed-up purchase popup and the enemy hint.
// Each starts hidden; the scene gives each its services.

#include <glm/vec2.hpp>

#include <functional>
#include <string>

namespace quorvane {

class Node;
class RectTransform;
class UIEnemyHintPopup;
class UIGameplayEndPopup;
class UIGameplaySettingsPopup;
class UIRestoreGameplayProgressPopup;
class UIRevivePopup;
class UIRewardedVideoButton;
class UISpeedUpPurchasePopup;
struct ShownReward;
struct Theme;

// Makes one reward element of the result's list.
using RewardElementFactory = std::function<RectTransform&(Node& parent, const ShownReward& reward)>;

// The rewarded button of the battle's popups: a green button with a gift, paid by video or a skip-it
// token, placed by its centre from the bottom middle of the body.
UIRewardedVideoButton& AddRewardedVideoButton(Node& body, const std::string& name, const Theme& theme,
                                              const std::string& label, glm::vec2 size, glm::vec2 position,
                                              const std::string& placement);

UIGameplayEndPopup& BuildGameplayEndPopup(Node& safe, const Theme& theme, RewardElementFactory rewardElement);
UIRevivePopup& BuildRevivePopup(Node& safe, const Theme& theme);
UIRestoreGameplayProgressPopup& BuildRestoreGameplayProgressPopup(Node& safe, const Theme& theme);
UIGameplaySettingsPopup& BuildGameplaySettingsPopup(Node& safe, const Theme& theme);
UISpeedUpPurchasePopup& BuildSpeedUpPurchasePopup(Node& safe, const Theme& theme);
UIEnemyHintPopup& BuildEnemyHintPopup(Node& safe, const Theme& theme);

}  // namespace quorvane
