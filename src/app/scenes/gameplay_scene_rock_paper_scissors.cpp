/*
 * Registers the rules of the two small games in the battle container, then builds their controls
 * from those rules. Binding leaves factories behind, and the tables they need are fetched when the
 * factories run, so a missing table throws at that moment and not while binding. Building the
 * views resolves both systems, which means binding must come first. Adverts, tokens, analytics,
 * mission steps and item messages are optional: they are tried for and passed on as null or
 * skipped.
 */
#include "app/scenes/gameplay_scene_rock_paper_scissors.h"

#include "app/scenes/scene_hooks.h"
#include "battle/board/grid_expand_system.h"
#include "battle/minigames/card_purchase/card_purchase_config.h"
#include "battle/minigames/card_purchase/card_purchase_system.h"
#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/run_mission_steps.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/trackers/player_gameplay_progress_tracker.h"
#include "battle/waves/wave_system.h"
#include "core/ads/ads_service.h"
#include "core/analytics/vantor_analytics_events.h"
#include "defs/stages/stage_data.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "meta/economy/skip_it_system.h"
#include "meta/player/player_gameplay_progress_service.h"
#include "meta/stages/stage_system.h"
#include "ui/board/ui_building_placement_panel.h"
#include "ui/economy/ui_skip_it_indicator.h"
#include "ui/kit/ui_rewarded_video_button.h"
#include "ui/minigames/card_purchase/card_purchase_views.h"
#include "ui/minigames/rock_paper_scissors/rock_paper_scissors_views.h"
#include "ui/minigames/rock_paper_scissors/ui_rock_paper_scissors_button.h"
#include "ui/rewards/ui_item_message.h"
#include "ui/run/ui_gameplay_scene_navigation.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Turns a missing record into an error that names its guid, so the factories below can pass a
// reference on without checking for null.
template <class T>
const T& Record(di::Container& container, const char* guid) {
    const T* record = container.Resolve<ContentDatabase>().Find<T>(guid);
    if (record == nullptr)
        throw di::Error(std::string("the battle scene needs ") + guid + ", which content does not have");
    return *record;
}

// The double's video button over the project's advertising, skip-it tokens and analytics, alive as long as
// the panel's node.
class RewardedVideoServices final : public Component,
                                    public IRewardedAds,
                                    public ISkipIts,
                                    public IRewardedAnalytics {
  public:
    // The advertising and token services are held by reference and must outlive the panel's node.
    // Analytics is a pointer because it may be absent, and the tracking calls then do nothing.
    RewardedVideoServices(IAdsService& ads, SkipItSystem& skipIts, VantorAnalyticsEvents* analytics)
        : _ads(ads), _skipIts(skipIts), _analytics(analytics) {}

    bool IsRewardedReady() const override { return _ads.IsRewardedAdsReady(); }
    Event<>& OnRewardedStatusChanged() override { return _ads.OnRewardedStatusChanged; }
    void ShowRewarded(const std::string& placementName, const std::vector<ShownReward>&,
                      std::function<void(bool)> onResult) override {
        // The advertising call takes a placement and a callback, so the reward list goes no
        // further than this adapter.
        _ads.ShowRewardedAds(placementName, std::move(onResult));
    }

    int Amount() const override { return _skipIts.Amount(); }
    Event<>& OnAmountChanged() override { return _skipIts.OnAmountChanged; }
    bool TryConsume() override { return _skipIts.TryConsume(); }

    void TrackMonetisationImpression(const std::string& interfaceName) override {
        if (_analytics != nullptr)
            _analytics->TrackMonetisationImpression(interfaceName);
    }
    void TrackMonetisationClick(const std::string& interfaceName, const std::string& type) override {
        if (_analytics != nullptr)
            _analytics->TrackMonetisationClick(interfaceName, type);
    }
    void TrackSkipItSpent(const std::string&, const std::vector<ShownReward>&) override {}

  private:
    IAdsService& _ads;
    SkipItSystem& _skipIts;
    VantorAnalyticsEvents* _analytics;
};

InventoryItem* CurrencyHolding(di::Container& c) {
    // A config without a run currency gives null without asking the inventory, and that null goes
    // on to the tracker's constructor.
    const InventoryItemData* currency = c.Resolve<GameplayConfig>().GameplayCurrencyItem();
    return currency != nullptr ? c.Resolve<GameplayInventorySystem>().GetItem(currency->Guid()) : nullptr;
}

}  // namespace

void BindRockPaperScissors(di::Container& container) {
    container.Lazy<RockPaperScissorsSystem>().FromMethod([](di::Container& c) {
        StageSystem& stages = c.Resolve<StageSystem>();
        WaveSystem& waves = c.Resolve<WaveSystem>();
        // The run is passed as two callbacks, not as values, so the preset plays and the wave
        // index are read at each call. Passing waves.WaveIndex() itself would freeze the number: a
        // system first resolved in wave 2 would still see 2 in wave 5. The captured stage and wave
        // systems must stay alive for as long as the callbacks can be called.
        return std::make_unique<RockPaperScissorsSystem>(
            c.Resolve<GameplayInventorySystem>(), c.Resolve<GridExpandSystem>(), c.Resolve<GameplayConfig>(),
            Record<RockPaperScissorsConfig>(c, "rock_paper_scissors_config.main"),
            RockPaperScissorsSystem::Run{
                [&stages] { return &stages.GetSelectedStageData().PredefinedRpsPlays(); },
                [&waves] { return waves.WaveIndex(); }});
    });
    container.Lazy<CardPurchaseSystem>().FromMethod([](di::Container& c) {
        return std::make_unique<CardPurchaseSystem>(
            Record<CardPurchaseConfig>(c, "card_purchase_config.main"), c.Resolve<GameplayInventorySystem>(),
            c.Resolve<GameplayUpgradesSystem>());
    });
    // Tested while binding, so the progress service has to be in the container before this
    // function runs; otherwise the tracker and its hook are both left out.
    if (container.TryResolve<PlayerGameplayProgressService>() != nullptr) {
        container.Lazy<PlayerGameplayProgressTracker>().FromMethod([](di::Container& c) {
            return std::make_unique<PlayerGameplayProgressTracker>(c.Resolve<PlayerGameplayProgressService>(),
                                                                   CurrencyHolding(c));
        });
        container.Single<InitializeAndDispose<PlayerGameplayProgressTracker>>().WithInterfaces();
    }
}

void BuildRockPaperScissorsViews(di::Container& c, Node& safe, const Theme& theme,
                                 UIGameplaySceneNavigation& navigation,
                                 UIBuildingPlacementPanel& placementPanel) {
    RockPaperScissorsSystem& rules = c.Resolve<RockPaperScissorsSystem>();
    GameplayInventorySystem& inventory = c.Resolve<GameplayInventorySystem>();
    RockPaperScissorsViews views = BuildRockPaperScissorsPanel(
        safe, placementPanel.GetNode(), theme,
        {rules, c.Resolve<GameplayConfig>(), inventory, c.TryResolve<RunMissionSteps>()},
        c.Resolve<GridExpandSystem>(), navigation, c.TryResolve<UIItemMessage>());
    navigation.SetRockPaperScissorsViews(&views.panel, &views.button);
    IAdsService* ads = c.TryResolve<IAdsService>();
    SkipItSystem* skipIts = c.TryResolve<SkipItSystem>();
    // Both adverts and tokens are needed here; with either one missing, the double's button gets
    // no services and its token mark is left alone.
    if (ads != nullptr && skipIts != nullptr) {
        // Adding the adapter as a component ties its life to the panel's node, so no caller has to
        // keep it and the button can use it under three interfaces.
        auto& services = views.panel.GetNode().AddComponent<RewardedVideoServices>(
            *ads, *skipIts, c.TryResolve<VantorAnalyticsEvents>());
        views.doubleRewardButton.Inject(services, services, services);
        // The token mark is an optional component of the button's node, so a button without one
        // still works with the services.
        if (UISkipItIndicator* tokenMark =
                views.doubleRewardButton.GetNode().GetComponent<UISkipItIndicator>())
            tokenMark->Inject(*skipIts);
    }
    placementPanel.SetRpsButton(&views.button.GetNode());
    // Resolving the purchase rules runs their factory if it has not run yet, so a missing
    // card_purchase_config.main surfaces as an error at this point.
    BuildCardPurchaseButton(placementPanel.GetNode(), theme, c.Resolve<CardPurchaseSystem>(), inventory,
                            c.Resolve<GameplayUpgradesSystem>());
}

}  // namespace quorvane
