#include "app/scenes/run_views_scene.h"

#include "app/scenes/wave_fight_scene.h"
#include "battle/run/gameplay_reward_system.h"
#include "battle/run/hints/enemy_hint_config.h"
#include "battle/run/run_castle.h"
#include "battle/run/run_exit.h"
#include "battle/run/upgrades/gameplay_upgrade_selection.h"
#include "defs/items/inventory_item_data.h"
#include "defs/items/rarity.h"
#include "defs/items/reward.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/rect_transform.h"
#include "meta/economy/reward_system.h"
#include "ui/kit/theme.h"
#include "ui/rewards/ui_rewards_factory.h"
#include "ui/run/gameplay_hud_views.h"
#include "ui/run/gameplay_popups_views.h"
#include "ui/run/settings/ui_gameplay_settings_popup.h"
#include "ui/run/speed_up/ui_speed_up_purchase_popup.h"
#include "ui/run/ui_enemy_hint_popup.h"
#include "ui/run/ui_gameplay_collected_coins.h"
#include "ui/run/ui_gameplay_end_popup.h"
#include "ui/run/ui_restore_gameplay_progress_popup.h"
#include "ui/run/ui_revive_popup.h"
#include "ui/run/upgrades/ui_upgrade_item.h"
#include "ui/run/upgrades/ui_upgrades_panel.h"
#include "ui/run/upgrades/upgrades_panel_views.h"

#include <functional>
#include <memory>
#include <vector>

namespace quorvane {
namespace {

// Page n opens at n times this: the upgrade cards at 4 s, the result at 8 s and the last of the
// eight pages at 28 s.
constexpr float kPageSeconds = 4.0f;
// The order is the order of the cards in the row. A name that the content lacks is skipped and
// leaves no gap.
constexpr const char* kOfferedCards[] = {"card.archer_tower", "upgrade.blood_frenzy", "card.battle_cry"};

// Gives the views steady readings: 0.62 and 620 agree with each other for a full health of 1000.
// Restoring and reviving change nothing, so the readings stay the same whatever a popup asks for.
class ShownCastle final : public IRunCastle {
  public:
    Event<>& OnDied() override { return _died; }
    float CurrentHealthPercent() const override { return 0.62f; }
    float CurrentHealthPoints() const override { return 620; }
    void RestoreHealth(float) override {}
    void Revive(float) override {}

  private:
    Event<> _died;
};

// Leaving through this exit does nothing, so the showcase keeps running instead of going to the
// menu.
class NoExit final : public IRunExit {
  public:
    void EnterMenu() override {}
};

// Opens one view after another and hides the one before.
class RunViewsShowcase : public Component {
  public:
    using Page = std::function<void()>;
    RunViewsShowcase(std::vector<Page> pages, std::vector<Node*> views, RewardSystem& rewardSystem)
        : rewards(rewardSystem), _pages(std::move(pages)), _views(std::move(views)) {}

    void Update(float) override {
        // Unscaled time keeps the pages turning even when the game's time scale is slowed or set
        // to zero.
        _elapsed += GetScene().Time().unscaledDelta;
        // The cast drops the fraction: 3.9 s gives page 0, and 4.0 s gives page 1.
        const auto page = static_cast<std::size_t>(_elapsed / kPageSeconds);
        // A page is opened once, on the first frame that falls in its span. Past the last page the
        // method returns before hiding anything, so the last view stays open.
        if (page == _shown || page >= _pages.size())
            return;
        _shown = page;
        // The hiding has to come before the page runs, or it would close the view just opened.
        // Page 0 does nothing, so its span shows the wave fight and header alone.
        for (Node* view : _views)
            view->SetActive(false);
        _pages[page]();
    }

    // Public because the result page and the builder pass these three on to the views.
    ShownCastle castle;
    NoExit exit;
    GameplayRewardSystem rewards;

  private:
    std::vector<Page> _pages;
    std::vector<Node*> _views;
    float _elapsed = 0;
    // The largest value of the type matches no page, so page 0 counts as a change on the first
    // update and hides the views.
    std::size_t _shown = static_cast<std::size_t>(-1);
};

}  // namespace

void BuildRunViewsScene(Scene& scene, di::Container& container) {
    BuildWaveFightScene(scene, container);
    Node* safe = scene.Find("UIWaveFightScene/Safe");
    if (safe == nullptr)
        throw di::Error("the run views build on the wave fight's interface, which it lacks");
    const Theme& theme = container.Resolve<Theme>();
    const ContentDatabase& content = container.Resolve<ContentDatabase>();
    const UIRewardsFactory* factory = &container.Resolve<UIRewardsFactory>();

    GameplayHudViews hud =
        BuildGameplayHud(*safe, theme, {nullptr, content.Find<InventoryItemData>("item.coins")});
    UpgradesPanelViews upgrades = BuildUpgradesPanel(*safe, theme);
    UIGameplayEndPopup& end = BuildGameplayEndPopup(
        *safe, theme, [factory](Node& parent, const ShownReward& reward) -> RectTransform& {
            return factory->CreateElement(reward, parent);
        });
    UIGameplaySettingsPopup& settings = BuildGameplaySettingsPopup(*safe, theme);
    UIRevivePopup& revive = BuildRevivePopup(*safe, theme);
    UIEnemyHintPopup& hint = BuildEnemyHintPopup(*safe, theme);
    UISpeedUpPurchasePopup& speed = BuildSpeedUpPurchasePopup(*safe, theme);
    UIRestoreGameplayProgressPopup& restore = BuildRestoreGameplayProgressPopup(*safe, theme);

    const RarityConfig* rarities = content.Find<RarityConfig>("rarity_config.main");
    const EnemyHintConfig* hints = content.Find<EnemyHintConfig>("enemy_hints.main");
    // The page's closure shares ownership of this list, so the selections outlive this function.
    // The flag is worked out before the element is added, so it is true for the first card found
    // and false for the others.
    auto offer = std::make_shared<std::vector<GameplayUpgradeSelection>>();
    for (const char* guid : kOfferedCards)
        if (const auto* upgrade = content.Find<BaseGameplayUpgrade>(guid))
            offer->emplace_back(*upgrade, offer->empty());

    std::vector<RunViewsShowcase::Page> pages{
        [] {},
        [panel = &upgrades.panel, offer, rarities, &theme] {
            // Whatever the row already holds is cleared first, so that it ends up with the offered
            // cards alone.
            Node& row = *panel->GetNode().Find("Container");
            for (std::size_t i = 0; i < row.ChildCount(); ++i)
                row.Child(i).Destroy();
            for (std::size_t i = 0; i < offer->size(); ++i)
                BuildUpgradeItem(row, theme)
                    .Construct((*offer)[i], static_cast<int>(i), nullptr, nullptr, rarities);
            panel->GetNode().SetActive(true);
        },
        [&end, safe, &content] {
            // Looked up when the page runs, because the showcase does not exist yet while this
            // closure is being made.
            auto* showcase = safe->GetComponent<RunViewsShowcase>();
            showcase->rewards.AddReward(
                Rewards{std::make_shared<Reward>(content.Find<InventoryItemData>("item.coins"), 250),
                        std::make_shared<Reward>(content.Find<InventoryItemData>("item.gems"), 15),
                        std::make_shared<Reward>(content.Find<InventoryItemData>("item.experience"), 40)});
            end.Inject({showcase->exit,
                        showcase->rewards,
                        nullptr,
                        nullptr,
                        &showcase->castle,
                        [] { return 12; },
                        {}});
            end.Open(2, true);
        },
        [&settings] { settings.OpenPopup(); },
        [&revive] { revive.Open({}, {}); },
        [&hint, hints] {
            // Without the config or its entries this page opens nothing, and the screen stays bare
            // until the next one.
            if (hints != nullptr && !hints->Entries().empty())
                hint.Show(hints->Entries().front());
        },
        [&speed] { speed.OpenPopup(); },
        [&restore] { restore.Open({}, {}); },
    };
    // A view that gets a page must be listed here too, or it would stay open behind the pages that
    // follow.
    std::vector<Node*> views{&upgrades.panel.GetNode(), &end.GetNode(),  &settings.GetNode(),
                             &revive.GetNode(),         &hint.GetNode(), &speed.GetNode(),
                             &restore.GetNode()};
    auto& showcase = safe->AddComponent<RunViewsShowcase>(std::move(pages), std::move(views),
                                                          container.Resolve<RewardSystem>());
    // The result's rewards count up on the header's pending coins.
    if (hud.collectedCoins != nullptr)
        hud.collectedCoins->Inject(showcase.rewards, nullptr);
}

}  // namespace quorvane
