#pragma once
// Builds the run's popups on the battle interface, in the look of the menu's popups: the result popup,
// the revive and restore popups, the battle's settings, the speed-up purchase popup and the enemy hint.
// Each starts hidden; the scene gives each its services.

#include <glm/vec2.hpp>

#include <functional>
#include <string>

namespace quorvane {

class CanvasGroup;
class Image;
class Node;
class RectTransform;
class Text;
class UIEnemyHintPopup;
class UIGameplayEndPopup;
class UIGameplaySettingsPopup;
class UIRestoreGameplayProgressPopup;
class UIRevivePopup;
class UIRewardedVideoButton;
class UIRewardsView;
class UISpeedUpPurchasePopup;
struct ShownReward;
struct Theme;
enum class TextRole;
struct Color;

// Makes one reward element of the result's list.
using RewardElementFactory = std::function<RectTransform&(Node& parent, const ShownReward& reward)>;

// The rewarded button of the battle's popups: a green button with a gift, paid by video or a skip-it
// token, placed by its centre from the bottom middle of the body.
UIRewardedVideoButton& AddRewardedVideoButton(Node& body, const std::string& name, const Theme& theme,
                                              const std::string& label, glm::vec2 size, glm::vec2 position,
                                              const std::string& placement);

// A line of a popup's paper body: its colour, no outline, placed from the top middle.
Text& AddBodyText(Node& body, const std::string& name, const Theme& theme, const std::string& text,
                  TextRole role, glm::vec2 position, glm::vec2 size, Color color);

// What the ends of a run and of an arena match stand on: over the battle's interface, a fading dark
// background and the header, the result's picture over its ribbon with the title, at the centre.
struct EndPanelFrame {
    Node& root;
    CanvasGroup& background;
    RectTransform& header;
    Image& headerIcon;
    Text& title;
};
EndPanelFrame AddEndPanelFrame(Node& safe, const std::string& name, const Theme& theme,
                               const std::string& headerName, const std::string& titleName);

// The list of an end's rewards on the node: four cards a row, centred.
UIRewardsView& AddEndPanelRewards(Node& list, RewardElementFactory rewardElement);

UIGameplayEndPopup& BuildGameplayEndPopup(Node& safe, const Theme& theme, RewardElementFactory rewardElement);
UIRevivePopup& BuildRevivePopup(Node& safe, const Theme& theme);
UIRestoreGameplayProgressPopup& BuildRestoreGameplayProgressPopup(Node& safe, const Theme& theme);
UIGameplaySettingsPopup& BuildGameplaySettingsPopup(Node& safe, const Theme& theme);
UISpeedUpPurchasePopup& BuildSpeedUpPurchasePopup(Node& safe, const Theme& theme);
UIEnemyHintPopup& BuildEnemyHintPopup(Node& safe, const Theme& theme);

}  // namespace quorvane
