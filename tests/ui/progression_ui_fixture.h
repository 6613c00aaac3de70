#pragma once
// The view fixture with the progression's rules over their test world: the stages with chest tiers, the
// level table, the upgrade track and the features, with the menu's navigation, its queue and its
// header, and the reward elements the game makes. Rewards that fly wait in the fake presenter until a
// test lands them.

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "meta/event_queue/event_queue_system.h"
#include "meta/player/player_level_system.h"
#include "meta/player/player_upgrades_system.h"
#include "meta/player/progression_world.h"
#include "meta/stages/stage_chest_system.h"
#include "ui/kit/theme.h"
#include "ui/menu/ui_menu_header.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/project/reward_element_templates.h"
#include "ui/rewards/reward_overlay.h"
#include "ui/rewards/shown_card.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/rewards/ui_rewards_factory.h"
#include "ui/ui_fixture.h"

namespace quorvane::testing {

class NoCards final : public IShownCards {
  public:
    std::optional<ShownCard> FindCard(const std::string&) const override { return std::nullopt; }
    std::optional<ShownEquipment> CreateEquipmentItem(const std::string&, RarityType) const override {
        return std::nullopt;
    }
};

class FakeRewardOverlay final : public IRewardOverlay {
  public:
    Event<>& OnShown() override { return shown; }
    Event<>& OnRewardClaimed() override { return claimed; }
    Event<> shown, claimed;
};

class UIProgressionTest : public UITest, public test::EconomyWorld {
  protected:
    UIProgressionTest() {
        rewards.AddApplier<ExperienceItemData>(
            [this](const Reward& reward) { level.AddExperience(reward.Amount()); });
        RectTransform& headerRect = AddRectChild(Canvas(), "UIMenuHeader");
        CanvasGroup& group = headerRect.GetNode().AddComponent<CanvasGroup>();
        header =
            &headerRect.GetNode().AddComponent<UIMenuHeader>(UIMenuHeader::Parts{headerRect, group, {}, {}});
        navigation = &Canvas().AddComponent<UIMenuSceneNavigation>(
            UIMenuSceneNavigation::Parts{nullptr, nullptr, header});
        navigation->Inject(queue, nullptr, &overlay, nullptr);
        floating = &Canvas().AddComponent<UIRewardFloating>(*Canvas().GetComponent<RectTransform>());
    }
    // The views are hidden while the rules they call still live; the scene goes after them.
    ~UIProgressionTest() override { Canvas().SetActive(false); }
    void SetUp() override {
        ExpectContentLoaded();
        ASSERT_TRUE(progression.loaded);
    }
    const UIRewardsFactory& Factory() { return factory; }
    // A finger's tap on the middle of the node, laid out as it is drawn.
    void TapNode(Node& node) {
        RebuildLayout(node);
        const RectTransform& rect = *node.GetComponent<RectTransform>();
        Tap(rect.LocalToCanvas(rect.LocalRect().Center()));
        Step();
    }
    RectTransform& Element(Node& parent, const ShownReward& reward) {
        return factory.CreateElement(reward, parent);
    }

    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);  // the game's own colours, so that states differ
    test::ProgressionContent progression{content};
    StageSystem stages{*progression.stages};
    Event<> background;
    PlayerLevelSystem level{*progression.levels, rewards, background};
    PlayerUpgradesSystem upgrades{*progression.track, level, inventory};
    test::FakeStageChestCohort cohort;
    StageChestSystem chests{stages, rewards, cohort};
    EventQueueSystem queue;
    FakeRewardOverlay overlay;
    NoCards cards;
    UIRewardsFactory factory{RewardElementTemplates(theme), cards};
    UIMenuHeader* header = nullptr;
    UIMenuSceneNavigation* navigation = nullptr;
    UIRewardFloating* floating = nullptr;
};

}  // namespace quorvane::testing
