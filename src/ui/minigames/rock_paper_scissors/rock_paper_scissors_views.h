#pragma once
// The hand game's views in the kit's look: the panel over the whole battle screen (both hands, the
// three choices, the result, the reward, the currency left, the session's item slots, the end flow with
// Continue, the video double and confetti) and its button for the placement panel, over the
// grid-expand button's place, since the two never show together.

#include "ui/minigames/rock_paper_scissors/ui_rock_paper_scissors_panel.h"
#include "ui/run/tutorials/rock_paper_scissors_tutorial.h"

#include <functional>

namespace quorvane {

class GridExpandSystem;
class IGameplaySceneNavigation;
class Node;
class Theme;
class UIItemMessage;
class UIRockPaperScissorsButton;
class UIRewardedVideoButton;

struct RockPaperScissorsViews {
    UIRockPaperScissorsPanel& panel;
    UIRockPaperScissorsButton& button;
    UIRewardedVideoButton& doubleRewardButton;
};

// The panel goes under `safe`, hidden; the button under `buttonParent`.
RockPaperScissorsViews BuildRockPaperScissorsPanel(Node& safe, Node& buttonParent, const Theme& theme,
                                                   UIRockPaperScissorsPanel::Rules rules,
                                                   GridExpandSystem& gridExpandSystem,
                                                   IGameplaySceneNavigation& navigation,
                                                   UIItemMessage* itemMessage);

// The hand game's lesson over the battle screen and its panel, hidden until its presenter starts it: the
// dimming, the hint over the currency counter and the two pages with their Continue.
UIRockPaperScissorsGameplayTutorialView& BuildRockPaperScissorsTutorial(
    Node& safe, const Theme& theme, std::function<UIRockPaperScissorsButton*()> rpsButton,
    UIGameplayInventoryAmountElement* currencyAmountElement, ITutorialTap* tutorialTap);

}  // namespace quorvane
