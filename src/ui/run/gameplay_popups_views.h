#pragma once
// Builds the run's popups on the battle interface, in the look of the menu's popups: the result popup,
// the revive and restore popups, the battle's settings, the speed-up purchase popup and the enemy hint.
// Each starts hidden; the scene gives each its services.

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
class UISpeedUpPurchasePopup;
struct ShownReward;
struct Theme;

// Makes one reward element of the result's list.
using RewardElementFactory = std::function<RectTransform&(Node& parent, const ShownReward& reward)>;

UIGameplayEndPopup& BuildGameplayEndPopup(Node& safe, const Theme& theme, RewardElementFactory rewardElement);
UIRevivePopup& BuildRevivePopup(Node& safe, const Theme& theme);
UIRestoreGameplayProgressPopup& BuildRestoreGameplayProgressPopup(Node& safe, const Theme& theme);
UIGameplaySettingsPopup& BuildGameplaySettingsPopup(Node& safe, const Theme& theme);
UISpeedUpPurchasePopup& BuildSpeedUpPurchasePopup(Node& safe, const Theme& theme);
UIEnemyHintPopup& BuildEnemyHintPopup(Node& safe, const Theme& theme);

}  // namespace quorvane
