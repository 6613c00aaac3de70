#include "app/scenes/menu_scene_tutorials.h"

#include "defs/features/feature_item_data.h"
#include "defs/features/feature_unlock_config.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "meta/event_queue/event_queue_system.h"
#include "meta/tutorials/menu_tutorial_system.h"
#include "ui/endless/ui_endless_mode_popup.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/project/ui_tutorial_tap.h"
#include "ui/tutorials/menu_tutorial_controller.h"
#include "ui/tutorials/ui_daily_rewards_menu_tutorial.h"
#include "ui/tutorials/ui_endless_mode_menu_tutorial.h"
#include "ui/tutorials/ui_patrol_rewards_menu_tutorial.h"
#include "ui/tutorials/ui_pvp_arena_menu_tutorial.h"
#include "ui/tutorials/ui_stage_chest_menu_tutorial.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

// A tutorial's dimmer lies over the menu and its popups, under the element the tap mark lifts.
constexpr int kDimmerDrawOrder = UITutorialTap::LIFTED_DRAW_ORDER - 100;

struct TutorialView {
    Node& node;
    Image& dimmer;
    UIButtonClick& skipButton;
};

// An inactive view: the dimmer, which takes every press the lifted element does not, and the skip button
// in the bottom corner, above the tab bar.
TutorialView AddTutorialView(Node& parent, const char* name, const Theme& theme) {
    Node& node = AddRectChild(parent, name).Stretch().GetNode();
    RectTransform& dimmerRect = AddRectChild(node, "Background").Stretch();
    dimmerRect.SetDrawOrder(kDimmerDrawOrder);
    Image& dimmer = dimmerRect.GetNode().AddComponent<Image>();
    dimmer.SetColor(theme.ink.WithAlpha(0.45f));
    kit::ButtonParts skip = kit::AddButton(node, "SkipButton", theme, Ramp::Grey, {220, 90}, "Skip");
    skip.rect.Place({1, 0}, {-150, 250}, {220, 90}).SetDrawOrder(UITutorialTap::LIFTED_DRAW_ORDER);
    UIButtonClick& skipClick = skip.rect.GetNode().AddComponent<UIButtonClick>(skip.button);
    skip.rect.GetNode().SetActive(false);
    node.SetActive(false);
    return {node, dimmer, skipClick};
}

std::string GuidOf(const Ref<FeatureItemData>& feature, const char* what) {
    if (const FeatureItemData* data = feature.Get())
        return data->Guid();
    throw di::Error(
        fmt::format("the menu's {} tutorial needs its feature in the feature unlock config", what));
}

RectTransform* RectAt(Node* root, std::string_view path) {
    Node* node = root != nullptr ? root->Find(path) : nullptr;
    return node != nullptr ? node->GetComponent<RectTransform>() : nullptr;
}
UIButtonClick* ClickAt(Node* root, std::string_view path) {
    Node* node = root != nullptr ? root->Find(path) : nullptr;
    return node != nullptr ? node->GetComponent<UIButtonClick>() : nullptr;
}

// The first node of that name at any depth below the root.
Node* FindNamed(Node& root, std::string_view name) {
    Node* found = nullptr;
    root.ForEachChild([&](Node& child) {
        if (found == nullptr)
            found = child.Name() == name ? &child : FindNamed(child, name);
    });
    return found;
}

template <class T>
T& Injected(T& tutorial, di::Container& container) {
    tutorial.Inject(container.Resolve<MenuTutorialSystem>(), container.Resolve<UIProjectHolder>());
    return tutorial;
}

}  // namespace

MenuTutorialController& BuildMenuTutorials(Node& root, Node& safe, const MenuTutorialTargets& targets,
                                           di::Container& container) {
    const Theme& theme = container.Resolve<Theme>();
    const FeatureUnlockConfig& config = container.Resolve<FeatureUnlockConfig>();
    Node& holder = AddRectChild(safe, "UIMenuTutorials").Stretch().GetNode();
    std::vector<UIBaseMenuTutorial*> tutorials;

    if (targets.stageChestRewardButton != nullptr && targets.stageInfoPanel != nullptr) {
        TutorialView view = AddTutorialView(holder, "UIStageChestMenuTutorial", theme);
        tutorials.push_back(&Injected(
            view.node.AddComponent<UIStageChestMenuTutorial>(
                GuidOf(config.StageChestFeature(), "stage chest"), &view.skipButton,
                UIStageChestMenuTutorial::Parts{*targets.stageChestRewardButton, *targets.stageInfoPanel}),
            container));
    }

    RectTransform* arenaTab = RectAt(targets.tabBar, "Arena");
    UIButtonClick* arenaTabClick = ClickAt(targets.tabBar, "Arena/Button");
    RectTransform* arenaFight = RectAt(targets.arenaPage, "FightButton");
    UIButtonClick* arenaFightClick = ClickAt(targets.arenaPage, "FightButton");
    if (arenaTab && arenaTabClick && arenaFight && arenaFightClick) {
        TutorialView view = AddTutorialView(holder, "UIPvpArenaMenuTutorial", theme);
        tutorials.push_back(
            &Injected(view.node.AddComponent<UIPvpArenaMenuTutorial>(
                          GuidOf(config.PvpArenaFeature(), "arena"), &view.skipButton,
                          UIPvpArenaMenuTutorial::Parts{*targets.arenaPage, *arenaTab, *arenaTabClick,
                                                        *arenaFight, *arenaFightClick}),
                      container));
    }

    RectTransform* homeTab = RectAt(targets.tabBar, "Battle");
    UIButtonClick* homeTabClick = ClickAt(targets.tabBar, "Battle/Button");
    RectTransform* floating = RectAt(targets.homePage, "EndlessButton/UIEndlessModeFloatingButton");
    UIButtonClick* floatingClick = ClickAt(targets.homePage, "EndlessButton/UIEndlessModeFloatingButton");
    auto* endlessPopup =
        targets.navigation != nullptr
            ? dynamic_cast<UIEndlessModePopup*>(targets.navigation->ResolvePopup(MenuPopup::EndlessMode))
            : nullptr;
    if (homeTab && homeTabClick && floating && floatingClick && endlessPopup) {
        TutorialView view = AddTutorialView(holder, "UIEndlessModeMenuTutorial", theme);
        RectTransform& fight = *endlessPopup->PlayButton().GetNode().GetComponent<RectTransform>();
        tutorials.push_back(&Injected(
            view.node.AddComponent<UIEndlessModeMenuTutorial>(
                GuidOf(config.EndlessModeFeature(), "endless mode"), &view.skipButton,
                UIEndlessModeMenuTutorial::Parts{*targets.homePage, *homeTab, *homeTabClick, *floating,
                                                 *floatingClick, *endlessPopup, fight, view.dimmer}),
            container));
    }

    RectTransform* dailyButton = RectAt(targets.dailyRewardsSlot, "UIDailyRewardsButton");
    UIButtonClick* dailyClick = ClickAt(targets.dailyRewardsSlot, "UIDailyRewardsButton");
    UIBasePopup* dailyPopup =
        targets.navigation != nullptr ? targets.navigation->ResolvePopup(MenuPopup::DailyRewards) : nullptr;
    if (homeTab && homeTabClick && dailyButton && dailyClick && dailyPopup) {
        TutorialView view = AddTutorialView(holder, "UIDailyRewardsMenuTutorial", theme);
        tutorials.push_back(
            &Injected(view.node.AddComponent<UIDailyRewardsMenuTutorial>(
                          GuidOf(config.DailyRewardsFeature(), "daily rewards"), &view.skipButton,
                          UIDailyRewardsMenuTutorial::Parts{*targets.homePage, *homeTab, *homeTabClick,
                                                            *dailyButton, *dailyClick, *dailyPopup}),
                      container));
    }

    RectTransform* patrolButton = RectAt(targets.patrolSlot, "UIPatrolRewardsButton");
    UIBasePopup* patrolPopup =
        targets.navigation != nullptr ? targets.navigation->ResolvePopup(MenuPopup::PatrolRewards) : nullptr;
    Node* claim = patrolPopup != nullptr ? FindNamed(patrolPopup->GetNode(), "ClaimButton") : nullptr;
    RectTransform* claimRect = claim != nullptr ? claim->GetComponent<RectTransform>() : nullptr;
    UIButtonClick* claimClick = claim != nullptr ? claim->GetComponent<UIButtonClick>() : nullptr;
    if (homeTab && homeTabClick && patrolButton && patrolPopup && claimRect && claimClick) {
        TutorialView view = AddTutorialView(holder, "UIPatrolRewardsMenuTutorial", theme);
        tutorials.push_back(&Injected(
            view.node.AddComponent<UIPatrolRewardsMenuTutorial>(
                GuidOf(config.PatrolRewardsFeature(), "patrol"), &view.skipButton,
                UIPatrolRewardsMenuTutorial::Parts{*targets.homePage, *homeTab, *homeTabClick, *patrolButton,
                                                   *patrolPopup, *claimRect, *claimClick, view.dimmer}),
            container));
    }

    return root.AddComponent<MenuTutorialController>(
        std::move(tutorials), container.Resolve<MenuTutorialSystem>(), container.Resolve<EventQueueSystem>());
}

}  // namespace quorvane
