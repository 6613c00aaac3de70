#pragma once
// The stage chests' views, built in code from the kit: the chest pictures of every look and state, and a
// stage's row of chest tiers, as the home page shows the selected stage's.

#include "ui/stages/stage_chest_sprite_set.h"
#include "ui/stages/ui_stage_reward_element.h"

namespace quorvane {

class FeatureItemData;
class FeatureUnlockSystem;
class HardModeAlertSystem;

class Node;
class StageChestSystem;
class UIMenuSceneNavigation;
class RectTransform;
class StageSystem;
class UIStageChestGroupElement;
class UIStageInfoPanel;
struct Theme;

// The wooden chest recoloured per look; an unlocked chest is drawn closed, a claimed one open.
StageChestSpriteSets DefaultStageChestSpriteSets();

struct StageChestRowSetup {
    StageChestSystem& stageChestSystem;
    const StageChestSpriteSets& spriteSets;  // outlives the row
    UIStageRewardElement::ElementFactory createElement;
    const UIMenuSceneNavigation* navigation = nullptr;
};

// A row of up to `tierSlots` tiers, centred in a panel that fills the parent. A selectable row is a
// button of its own, with a gold frame while its stage is the selected one.
UIStageChestGroupElement& BuildStageChestRow(Node& parent, const Theme& theme,
                                             const StageChestRowSetup& setup, int tierSlots = 5,
                                             bool selectable = false);

// The stage chest panel, with a row per stage reached in the current mode.
// What the panel's normal and hard tabs read; without it the panel shows the current mode alone.
struct StageModeTabsSetup {
    FeatureUnlockSystem& featureUnlockSystem;
    HardModeAlertSystem& hardModeAlertSystem;
    const FeatureItemData* hardModeFeatureData;
};

UIStageInfoPanel& BuildStageInfoPanel(Node& parent, const Theme& theme, const StageChestRowSetup& setup,
                                      StageSystem& stageSystem, const StageModeTabsSetup* tabs = nullptr);

// The panel's menu button, with the alert of any tier waiting to be claimed.
RectTransform& BuildStageChestRewardButton(Node& parent, const Theme& theme,
                                           StageChestSystem& stageChestSystem,
                                           UIMenuSceneNavigation& navigation);

}  // namespace quorvane
