/*
 * Builds the whole menu under one root node: a safe area with the pages, tab bar and header, then
 * the popups, badges and presenters that hang on them. The builders pass their results along as
 * structs of parts, and the navigator collects the popups under their keys. The scene's own
 * bindings are installed midway, once the navigator and gear views they refer to exist, and later
 * steps rely on them. Adapters that must outlive the build sit in a component on the root. The
 * bootstrapper comes last and is handed the offer, endless and tutorial controllers.
 */
#include "app/scenes/menu_scene.h"

#include "app/scenes/menu_cards.h"
#include "app/scenes/menu_scene_bootstrapper.h"
#include "app/scenes/menu_scene_chests.h"
#include "app/scenes/menu_scene_endless.h"
#include "app/scenes/menu_scene_installer.h"
#include "app/scenes/menu_scene_live_ops.h"
#include "app/scenes/menu_scene_shop.h"
#include "app/scenes/menu_scene_tutorials.h"
#include "app/scenes/rewarded_video_services.h"
#include "app/states/game_state_machine.h"
#include "app/states/scene_states.h"
#include "core/ads/ads_config.h"
#include "core/ads/ads_service.h"
#include "core/ads/interstitial_ad_tracker.h"
#include "core/analytics/analytics_location.h"
#include "core/analytics/player_progress.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/remote_config/card_pack_variant.h"
#include "core/review/app_review_service.h"
#include "core/review/app_review_system.h"
#include "defs/arena/arena_config.h"
#include "defs/cards/hero_item_data.h"
#include "defs/features/feature_unlock_config.h"
#include "defs/items/purchase_data.h"
#include "defs/items/rarity.h"
#include "defs/player/player_upgrades_config.h"
#include "defs/stats/base_modifier.h"
#include "defs/stats/player_stat_config.h"
#include "engine/content/content_database.h"
#include "engine/di/component_injection.h"
#include "engine/di/container.h"
#include "engine/gfx/camera.h"
#include "engine/loop/scene_services.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/arena/arena_leaderboard_provider.h"
#include "meta/arena/arena_pass_system.h"
#include "meta/arena/arena_system.h"
#include "meta/arena/arena_ticket_system.h"
#include "meta/cards/hero_item.h"
#include "meta/cards/hero_system.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/energy_system.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/purchase_alert_system.h"
#include "meta/economy/purchase_counts_tracker.h"
#include "meta/economy/purchase_system.h"
#include "meta/economy/reward_system.h"
#include "meta/economy/skip_it_system.h"
#include "meta/equipment/equipment_equip_alert_system.h"
#include "meta/equipment/equipment_merge_presenter.h"
#include "meta/equipment/equipment_merge_system.h"
#include "meta/equipment/equipment_system.h"
#include "meta/equipment/equipment_upgrade_alert_system.h"
#include "meta/equipment/equipment_upgrade_refund_system.h"
#include "meta/event_queue/event_queue_system.h"
#include "meta/features/feature_item.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/player/player_level_system.h"
#include "meta/player/player_upgrades_system.h"
#include "meta/quests/daily_streak_quest_system.h"
#include "meta/quests/meta_quest_system.h"
#include "meta/stages/hard_mode_alert_system.h"
#include "meta/stages/stage_chest_system.h"
#include "meta/stages/stage_system.h"
#include "meta/stats/player_power_system.h"
#include "meta/stats/static_stat_system.h"
#include "meta/talents/talent_can_draw_tracker.h"
#include "meta/talents/talent_collection_config.h"
#include "meta/talents/talent_collection_system.h"
#include "ui/ads/menu_interstitial_presenter.h"
#include "ui/ads/offer_popup.h"
#include "ui/ads/offer_popup_registry.h"
#include "ui/ads/ui_interstitial_choice_popup.h"
#include "ui/arena/arena_views.h"
#include "ui/arena/ui_arena_leaderboard_popup.h"
#include "ui/arena/ui_arena_pass_popup.h"
#include "ui/arena/ui_arena_tickets_view.h"
#include "ui/arena/ui_purchase_arena_ticket_popup.h"
#include "ui/cards/card_views.h"
#include "ui/cards/menu_card_unlock_presenters.h"
#include "ui/energy/ui_purchase_energy_popup.h"
#include "ui/equipment/equipment_views.h"
#include "ui/equipment/ui_equipment_alerts.h"
#include "ui/features/feature_views.h"
#include "ui/features/menu_feature_unlock_presenter.h"
#include "ui/features/ui_feature_unlock_target_registry.h"
#include "ui/features/ui_feature_visibility.h"
#include "ui/features/ui_features_unlock_popup.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_section_tabs.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/gameplay_entry.h"
#include "ui/menu/menu_models.h"
#include "ui/menu/menu_not_enough_coins.h"
#include "ui/menu/menu_views.h"
#include "ui/menu/ui_arena_menu_panel.h"
#include "ui/menu/ui_home_panel.h"
#include "ui/menu/ui_menu_header.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/menu/ui_navigation_controller.h"
#include "ui/menu/ui_navigation_purchase_alert.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/player/menu_player_level_up_controller.h"
#include "ui/player/player_views.h"
#include "ui/player/ui_player_level_up_popup.h"
#include "ui/player/ui_player_upgrades_panel.h"
#include "ui/quests/quest_views.h"
#include "ui/quests/ui_daily_streak_quest_popup.h"
#include "ui/review/ui_app_review_popup.h"
#include "ui/rewards/ui_not_enough_coins_popup.h"
#include "ui/rewards/ui_reward_element.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/rewards/ui_reward_overlay.h"
#include "ui/rewards/ui_reward_presenter.h"
#include "ui/rewards/ui_rewards_factory.h"
#include "ui/settings/ui_settings_button.h"
#include "ui/stages/hard_mode_views.h"
#include "ui/stages/stage_chest_views.h"
#include "ui/stages/ui_selected_stage_chests.h"
#include "ui/stages/ui_stage_chest_group_element.h"
#include "ui/stages/ui_stage_controller.h"
#include "ui/stages/ui_stage_info_panel.h"
#include "ui/talents/talent_views.h"
#include "ui/talents/ui_talent_collection_panel.h"
#include "ui/tutorials/menu_tutorial_controller.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace quorvane {
namespace {

// The arena panel's way into a match.
class MenuArenaEntry final : public IArenaEntry {
  public:
    explicit MenuArenaEntry(GameStateMachine& machine) : _machine(machine) {}
    void EnterArena() override { _machine.Enter<ArenaState>(); }

  private:
    GameStateMachine& _machine;
};

// The adapters through which the menu's views read the game, alive as long as the scene.
class MenuSceneModels : public Component {
  public:
    // Made through the container, which supplies the arguments; each adapter is built from the one
    // or two systems it translates for the views.
    MenuSceneModels(CardPackVariantProvider& cohort, FeatureUnlockSystem& features, ArenaSystem& arena,
                    ArenaTicketSystem& arenaTickets, GameStateMachine& machine, PlayerPowerSystem& power)
        : cardPackCohort(cohort),
          navigationFeatures(features),
          playerPower(power),
          arenaSources(arena, arenaTickets),
          arenaEntry(machine) {}
    MenuCardPackCohort cardPackCohort;
    MenuNavigationFeatures navigationFeatures;
    MenuPlayerPower playerPower;
    ArenaMenuSources arenaSources;
    MenuArenaEntry arenaEntry;
    const StageChestSpriteSets stageChestSprites = DefaultStageChestSpriteSets();
    // A member, not a local of the build, so it lives on with the scene. It is still empty when
    // the installer is given it; BuildMenuCards adds the hero popup afterwards.
    std::vector<HeroControlCardsTab*> heroControlPopups;
    // What pays for the videos of the card tiles, when the project has the services for them.
    std::unique_ptr<RewardedVideoServices> rewardedVideos;
    // Filled only together with the services above, which it points to in each of its three roles.
    // The card screens are given this object's address, so it has to stay in place here after the
    // build ends.
    std::optional<CardRewardedVideo> cardRewardedVideo;
};

// For settings that exist once in content. Both none and several are errors, and the message
// carries the count: two records of a kind fail with "there are 2" instead of one being picked by
// chance.
template <class T>
const T& OnlyRecord(const ContentDatabase& content, const char* kind) {
    const std::vector<const T*> all = content.All<T>();
    if (all.size() != 1)
        throw di::Error(
            fmt::format("the menu needs exactly one {} in content, and there are {}", kind, all.size()));
    return *all.front();
}

// A missing purchase stops the menu from being built, with the guid in the error, so the price
// buttons can take a reference.
const PurchaseData& Purchase(const ContentDatabase& content, std::string_view guid) {
    const PurchaseData* purchase = content.Find<PurchaseData>(guid);
    if (purchase == nullptr)
        throw di::Error(fmt::format("the menu sells {}, which content does not have", guid));
    return *purchase;
}

// The bar's tabs, shop first. Pages of features still to come are locked tabs, never blank pages; a tap on
// a locked tab answers with its feature's requirement. A guid that no feature has leaves its tab open.
std::vector<MenuTab> Tabs(const FeatureUnlockSystem& features) {
    // Starts from a tab whose feature title is its own name, and replaces the title and the lock
    // message only if the feature is known. Shop, for instance, keeps "Shop" as its title when no
    // feature answers to feature.shop.
    const auto gated = [&features](const char* name, const char* icon, const char* guid) {
        MenuTab tab{name, icon, guid, name, ""};
        if (const FeatureItem* item = features.GetFeatureItem(guid)) {
            const FeatureItemData& data = item->Data();
            tab.featureTitle = data.SingleLineTitle();
            tab.lockMessage = data.UnlockAtRequirementMessage();
        }
        return tab;
    };
    // The order here is the order of the pages, and the tab constants index into it, so moving a
    // tab means changing its constant too. The names matter as well: alerts and unlock targets
    // find the tabs by paths such as "Cards/Icon". Battle is made without the gate and so has no
    // feature to wait for.
    return {gated("Shop", "icons/shop", "feature.shop"), gated("Cards", "icons/cards", "feature.heroes"),
            MenuTab{"Battle", "icons/swords", "", "", ""}, gated("Gear", "icons/helmet", "feature.inventory"),
            gated("Arena", "icons/trophy", "feature.pvp_arena")};
}
// Indexes into both the tab list above and the tab bar's pages; the arena's constant stands
// further down.
constexpr std::size_t kShopTab = 0;
constexpr std::size_t kCardsTab = 1;
constexpr std::size_t kHomeTab = 2;
constexpr std::size_t kGearTab = 3;

// The first card that the first hero in a slot brings, as the active cards' information shows one.
const UnitCardItemData* FirstActiveCard(const HeroSystem& heroes) {
    // Goes through the heroes in slot order and skips empty card entries. If the first hero has
    // none and the second has an empty entry followed by a card, that card is returned; with no
    // card at all the result is null.
    for (const HeroItem* hero : heroes.ActiveHeroes())
        for (const UnitCardItemData* card : hero->Data().AttachedUnitCards())
            if (card != nullptr)
                return card;
    return nullptr;
}

EquipmentViewSystems EquipmentSystemsOf(di::Container& container) {
    // Held as a pointer so the reward lambda below can copy it: the lambda is returned inside the
    // struct and outlives this function, so it must not refer to a local.
    const UIRewardsFactory* rewards = &container.Resolve<UIRewardsFactory>();
    // The struct is filled by position, so the entries have to keep the order of its fields.
    return {container.Resolve<EquipmentSystem>(),
            container.Resolve<EquipmentMergeSystem>(),
            container.Resolve<EquipmentMergePresenter>(),
            container.Resolve<EquipmentEquipAlertSystem>(),
            container.Resolve<EquipmentUpgradeAlertSystem>(),
            container.Resolve<EquipmentUpgradeRefundSystem>(),
            container.Resolve<InventorySystem>(),
            container.Resolve<RarityConfig>(),
            container.Resolve<PlayerStatInfoCollection>(),
            [rewards](Node& parent, const ShownReward& reward) -> RectTransform& {
                return rewards->CreateElement(reward, parent);
            },
            &container.Resolve<StaticStatSystem>()};
}
// The last of the five tabs. The tab bar is given this index next to the home tab's.
constexpr std::size_t kArenaTab = 4;
constexpr const char* kExperience = "item.experience";

// Shows the view only while its feature is unlocked; the holder stays shown to hear the unlock.
void GateByFeature(Node& holder, Node& view, INavigationFeatures& features, const char* guid) {
    holder.AddComponent<UIFeatureVisibility>(view, features.GetFeatureItem(guid));
}

// The progression views of the menu: the level bar and its popup, the stage chests of the home page, the
// upgrade track, and the feature unlock popup with the places it flies to.
void BuildProgressionViews(Node& root, Node& safe, const MenuHeaderParts& header, const HomePageParts& home,
                           const MenuTabBarParts& tabs, MenuSceneModels& models,
                           UIMenuSceneNavigation& navigation, MenuTutorialTargets& tutorialTargets,
                           di::Container& container) {
    const Theme& theme = container.Resolve<Theme>();
    UIRewardFloating& floating = container.Resolve<UIRewardFloating>();
    PlayerLevelSystem& level = container.Resolve<PlayerLevelSystem>();
    // Looks the factory up when a reward is shown instead of now. It refers to the container, so
    // it must not be called once the container is gone.
    const auto rewardsFactory = [&container]() -> const UIRewardsFactory& {
        return container.Resolve<UIRewardsFactory>();
    };
    // Added to the energy counter's parent, which places the level bar in the same header row as
    // the counters.
    BuildPlayerLevelSlider(*header.energyCounter.Parent(), theme, level, &floating, kExperience);

    StageChestSystem& stageChests = container.Resolve<StageChestSystem>();
    // The chest row and the stage popup share this setup, so both read the same chest system and
    // sprites and make their reward elements in the same way.
    const StageChestRowSetup chestSetup{
        stageChests, models.stageChestSprites,
        [rewardsFactory](Node& parent, const ShownReward& reward) -> RectTransform& {
            return rewardsFactory().CreateElement(reward, parent);
        },
        &navigation};
    UIStageChestGroupElement& chestRow = BuildStageChestRow(home.chestsSlot, theme, chestSetup);
    chestRow.GetNode().AddComponent<UISelectedStageChests>(chestRow, container.Resolve<StageSystem>(),
                                                           stageChests);
    // The slot is the holder and the row inside it is the view. Gating the row by its own node
    // would switch off the component that waits for the unlock.
    GateByFeature(home.chestsSlot, chestRow.GetNode(), models.navigationFeatures, "feature.stage_chests");
    const StageModeTabsSetup modeTabs{container.Resolve<FeatureUnlockSystem>(),
                                      container.Resolve<HardModeAlertSystem>(),
                                      container.Resolve<FeatureUnlockConfig>().HardModeFeature().Get()};
    UIStageInfoPanel& stageInfo =
        BuildStageInfoPanel(safe, theme, chestSetup, container.Resolve<StageSystem>(), &modeTabs);
    stageInfo.Inject(container.Resolve<UIProjectHolder>().ConfirmationPopup());
    navigation.SetPopup(MenuPopup::StageInfo, stageInfo);
    // The chests' button is a second view of the same feature. It is gated in its own slot, and
    // later serves as a tutorial target, an unlock target and the carrier of the hard mode mark.
    RectTransform& chestsButton =
        BuildStageChestRewardButton(home.chestsButtonSlot, theme, stageChests, navigation);
    GateByFeature(home.chestsButtonSlot, chestsButton.GetNode(), models.navigationFeatures,
                  "feature.stage_chests");
    tutorialTargets.stageChestRewardButton = &chestsButton;

    // The hard mode turns the home page's sky to dusk while the stages are in it, and the chests' button,
    // the way to the hard mode's tab, carries a mark until that page has been looked at.
    Node& homePage = *tabs.pages[kHomeTab];
    Node& dusk = AddRectChild(homePage, "HardModeBackground").Stretch().GetNode();
    Image& duskTint = dusk.AddComponent<Image>();
    duskTint.SetColor(Color::Hex("#6e1830").WithAlpha(0.55f));
    // The tint covers the whole page, so it must let taps through to what lies beneath it.
    duskTint.SetRaycastTarget(false);
    dusk.SetSiblingIndex(1);  // over the sky's rays, under the clouds and the island
    // Sits on the page instead of on the tint it switches, so it stays active while the tint is
    // hidden.
    homePage.AddComponent<HardModeBackgroundActivator>(dusk, container.Resolve<StageSystem>());
    RectTransform& hardMark = kit::AddBadge(chestsButton.GetNode(), theme);
    hardMark.SetAnchors({0, 1}, {0, 1}).SetAnchoredPosition({10, -10});
    hardMark.GetNode().SetName("HardModeAlert");
    // Starts hidden and leaves the showing to the alert component, which sits on the button and so
    // does not go to sleep with the mark.
    hardMark.GetNode().SetActive(false);
    chestsButton.GetNode().AddComponent<UIHardModeAlert>(hardMark.GetNode(),
                                                         container.Resolve<HardModeAlertSystem>());
    tutorialTargets.stageInfoPanel = &stageInfo;

    PlayerUpgradesSystem& upgrades = container.Resolve<PlayerUpgradesSystem>();
    const ContentDatabase& content = container.Resolve<ContentDatabase>();
    // The panel is built into the safe area, outside the home page, and the button made next takes
    // it as the panel to open; that fixes the order of the two.
    UIPlayerUpgradesPanel& upgradesPanel =
        BuildPlayerUpgradesPanel(safe, theme,
                                 {OnlyRecord<PlayerUpgradesConfig>(content, "PlayerUpgradesConfig"), upgrades,
                                  level, [&content](const std::string& guid) {
                                      // The upgrades refer to modifiers by guid. One that content
                                      // does not have gives an empty description, so an entry
                                      // without text does not stop the panel.
                                      const BaseModifier* modifier = content.Find<BaseModifier>(guid);
                                      return modifier != nullptr ? modifier->GetDescription() : std::string();
                                  }});
    RectTransform& upgradesButton =
        BuildPlayerUpgradesButton(home.upgradesSlot, theme, upgrades, upgradesPanel);
    GateByFeature(home.upgradesSlot, upgradesButton.GetNode(), models.navigationFeatures,
                  "feature.player_upgrades");
    tutorialTargets.upgradesButton = &upgradesButton;
    tutorialTargets.upgradesPanel = &upgradesPanel;

    // Takes the factory lambda itself, not its result, so the factory is fetched only when the
    // popup asks for it.
    navigation.SetPopup(
        MenuPopup::PlayerLevelUp,
        BuildPlayerLevelUpPopup(safe, theme, {level, &header.header, &floating, rewardsFactory}));

    // Maps a feature's guid to the places its unlock can fly to. It is a component of the root
    // because the popup keeps working with it after this function has returned.
    auto& targets = root.AddComponent<UIFeatureUnlockTargetRegistry>();
    const std::pair<const char*, const char*> tabTargets[] = {{"feature.shop", "Shop/Icon"},
                                                              {"feature.heroes", "Cards/Icon"},
                                                              {"feature.inventory", "Gear/Icon"},
                                                              {"feature.pvp_arena", "Arena/Icon"}};
    // The icons are found by path under the tab bar. A tab without its icon is passed over
    // silently, so renaming a tab in Tabs loses its target without any error.
    for (const auto& [guid, path] : tabTargets)
        if (Node* icon = tabs.controller.GetNode().Find(path))
            targets.AddTarget(guid, *icon->GetComponent<RectTransform>());
    targets.AddTarget("feature.player_upgrades", upgradesButton);
    // This feature is registered twice, since it unlocks two things on the home page: the chests'
    // button here and the chest row on the next line.
    targets.AddTarget("feature.stage_chests", chestsButton);
    targets.AddTarget("feature.stage_chests", *chestRow.GetNode().GetComponent<RectTransform>());
    UIFeaturesUnlockPopup& featurePopup = BuildFeaturesUnlockPopup(safe, theme);
    featurePopup.Inject(container.Resolve<FeatureUnlockSystem>(), &targets);
    navigation.SetFeatureUnlockPopup(featurePopup);
}

// The gear page holds the equipment and the talents, one section at a time; its tab and each section's
// button carry the marks of what can be done there.
GearPageParts BuildGear(Node& page, Node& safe, const Theme& theme, di::Container& container,
                        UIMenuSceneNavigation& navigation) {
    // Both sections fill the page and overlap; the section tabs added below decide which of them
    // is shown.
    Node& equipmentSection = AddRectChild(page, "EquipmentSection").Stretch().GetNode();
    Node& talentSection = AddRectChild(page, "TalentSection").Stretch().GetNode();
    const EquipmentViewSystems equipment = EquipmentSystemsOf(container);
    const GearPageParts gear = BuildGearPage(equipmentSection, safe, theme, equipment, &navigation);
    TalentCanDrawTracker& canDraw = container.Resolve<TalentCanDrawTracker>();
    // A pointer copied into the lambda below, which is kept by the talent screen beyond this call.
    UIMenuSceneNavigation* menu = &navigation;
    BuildTalentScreen(
        talentSection, safe, theme,
        TalentViewSystems{
            container.Resolve<TalentCollectionSystem>(), canDraw, container.Resolve<InventorySystem>(),
            container.Resolve<RarityConfig>(), &container.Resolve<VantorAnalyticsEvents>(),
            [menu] {
                // Asked for at the moment it is needed, because the gear page is built before the
                // not-enough-coins popup is registered. The cast gives null if nothing is
                // registered under the key.
                return dynamic_cast<UINotEnoughCoinsPopup*>(menu->ResolvePopup(MenuPopup::NotEnoughCoins));
            }},
        &navigation);
    UISectionTabs& sections = kit::AddSectionTabs(
        page, theme,
        {{"EquipmentTab", "Equipment", equipmentSection}, {"TalentsTab", "Talents", talentSection}}, 160);
    // Puts a hidden badge on the holder and lets the alert component on the holder switch it. It
    // captures by reference and is therefore for use within this function only; the tab bar's mark
    // is made separately below because it uses a tab badge.
    const auto talentMark = [&theme, &canDraw](Node& holder, glm::vec2 offset) {
        RectTransform& badge = kit::AddBadge(holder, theme);
        badge.SetAnchoredPosition(offset);
        badge.GetNode().SetActive(false);
        holder.AddComponent<UITalentCollectionAlert>(badge.GetNode(), canDraw);
    };
    if (Node* talentsButton = sections.GetNode().Find("TalentsTab"))
        talentMark(*talentsButton, {-10, -10});
    // The section's mark combines three sources: something better to equip, something to upgrade
    // and something to merge.
    if (Node* equipmentButton = sections.GetNode().Find("EquipmentTab")) {
        RectTransform& badge = kit::AddBadge(*equipmentButton, theme);
        badge.GetNode().SetActive(false);
        equipmentButton->AddComponent<UIEquipmentAlert>(
            badge.GetNode(),
            UIEquipmentAlert::Systems{equipment.equipAlert, equipment.upgradeAlert, equipment.merge});
    }
    // The page's tab gets a mark for the equipment and another for the talents, each with its own
    // alert, so one can go out while the other stays lit. The path relies on the name of the tab
    // bar's node and on "Gear" from Tabs.
    if (Node* gearTab = safe.Find("UINavigationController/Gear")) {
        AddNavigationEquipmentAlert(*gearTab, theme, equipment);
        gearTab->AddComponent<UITalentCollectionAlert>(AddTabBadge(*gearTab, theme).GetNode(), canDraw);
    }
    return gear;
}

// The arena tab's page and its popups: the rating pass, the leaderboard and the scrolls for sale.
// A reward's element as the menu's popups list it: the factory's, without its background.
std::function<RectTransform&(Node&, const Reward&)> BareRewardElement(const UIRewardsFactory& rewards) {
    // The returned function refers to the factory without owning it, so the factory has to outlive
    // the popups that list rewards through it.
    return [&rewards](Node& parent, const Reward& reward) -> RectTransform& {
        RectTransform& element = rewards.CreateElement(ToShownReward(reward), parent);
        // The factory may answer with an element of another kind, which has no background to hide
        // and is returned as it is.
        if (auto* generic = element.GetNode().GetComponent<UIRewardElement>())
            generic->HideBackground();
        return element;
    };
}

void BuildArenaViews(Node& page, Node& safe, const MenuHeaderParts& header, MenuSceneModels& models,
                     UIMenuSceneNavigation& navigation, const UIPurchaseButton::Systems& purchases,
                     di::Container& container) {
    const Theme& theme = container.Resolve<Theme>();
    const ContentDatabase& content = container.Resolve<ContentDatabase>();
    ArenaSystem& arena = container.Resolve<ArenaSystem>();
    ArenaPassSystem& pass = container.Resolve<ArenaPassSystem>();
    const ArenaPageParts parts = BuildArenaPage(page, theme, pass, navigation);
    // Added beside the energy counter, then made known to the header in two steps: its node as the
    // ticket container and, when it has a "Value" child, its number as one of the resource texts.
    UIArenaTicketsView& tickets = AddArenaTicketsCounter(
        *header.energyCounter.Parent(), theme, container.Resolve<ArenaConfig>(),
        container.Resolve<ArenaTicketSystem>(), navigation, &container.Resolve<UIRewardFloating>());
    header.header.SetArenaTicketsContainer(&tickets.GetNode());
    if (Node* value = tickets.GetNode().Find("Value"))
        header.header.AddResourcesText(*value->GetComponent<Text>());
    // One object is passed for two parameters, because the sources adapter fills both roles: it
    // was built from the arena system and the ticket system together.
    parts.panel.Construct(models.arenaEntry, models.arenaSources, models.arenaSources, navigation,
                          container.Resolve<AnalyticsUILocationTracker>());

    const UIRewardsFactory* rewards = &container.Resolve<UIRewardsFactory>();
    const UIRewardOverlay* overlay = &container.Resolve<UIRewardOverlay>();
    // The pass popup is given a question, not an answer: the lambda checks at each call whether
    // the reward overlay is on screen, since that changes while the popup is open.
    navigation.SetPopup(MenuPopup::ArenaPass,
                        BuildArenaPassPopup(safe, theme, pass, arena, BareRewardElement(*rewards),
                                            [overlay] { return overlay->GetNode().IsActiveInHierarchy(); }));
    navigation.SetPopup(
        MenuPopup::ArenaLeaderboard,
        BuildArenaLeaderboardPopup(safe, theme, container.Resolve<ArenaLeaderboardProvider>()));
    navigation.SetPopup(
        MenuPopup::PurchaseArenaTicket,
        BuildPurchaseArenaTicketPopup(safe, theme,
                                      {{&Purchase(content, "purchase.arena_ticket_for_gems"), Ramp::Blue},
                                       {&Purchase(content, "purchase.arena_tickets_for_gems"), Ramp::Gold},
                                       {&Purchase(content, "purchase.arena_ticket_video"), Ramp::Green}},
                                      purchases, container.Resolve<VantorAnalyticsEvents>()));
}

// The quest chain's strip and the daily streak event's button on the home page, and the event's popup.
void BuildQuestViews(Node& safe, const MenuHeaderParts& header, const HomePageParts& home,
                     UIMenuSceneNavigation& navigation, di::Container& container) {
    const Theme& theme = container.Resolve<Theme>();
    UIRewardFloating& floating = container.Resolve<UIRewardFloating>();
    // The same quest system stands behind the button and the popup, so progress made in one is
    // what the other shows.
    DailyStreakQuestSystem& streak = container.Resolve<DailyStreakQuestSystem>();
    BuildMetaQuestStrip(home.questSlot, theme, container.Resolve<MetaQuestSystem>(), floating);
    BuildDailyStreakQuestButton(home.streakSlot, theme, container.Resolve<FeatureUnlockSystem>(), streak,
                                navigation);
    const UIRewardsFactory* rewards = &container.Resolve<UIRewardsFactory>();
    navigation.SetPopup(MenuPopup::DailyStreakQuest,
                        BuildDailyStreakQuestPopup(safe, theme, streak, &header.header,
                                                   BareRewardElement(*rewards), floating));
}

}  // namespace

// Expects the game's systems to be bound in the container already; the scene's own bindings are
// added on the way. The steps are not free to move: a step that resolves a scene binding, or takes
// the parts of an earlier builder, has to stay behind it.
void BuildMenuScene(Scene& scene, di::Container& container) {
    SceneServices::AddTo(scene);
    const Theme& theme = container.Resolve<Theme>();
    const ContentDatabase& content = container.Resolve<ContentDatabase>();
    scene.CreateNode("Camera").AddComponent<Camera>().SetBackground(Color::Hex("#62c4ff"));

    // MenuSceneRoot finds the menu by this name, so the two have to change together.
    Node& root = scene.CreateNode("UIMenuScene");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    // Pages, header and popups go under this node, and later children lie over earlier ones, so
    // the order of the builders below is also the order of the layers.
    Node& safe = AddRectChild(root, "Safe").Stretch().GetNode();
    safe.AddComponent<SafeArea>();

    // Made before the first view, because the tab bar already takes the feature and cohort
    // adapters from it.
    auto& models = di::AddComponent<MenuSceneModels>(root, container);
    UIRewardFloating& floating = container.Resolve<UIRewardFloating>();

    Node& pages = AddRectChild(safe, "Pages").Stretch().GetNode();
    MenuTabBarParts tabs =
        BuildMenuTabBar(safe, pages, theme, Tabs(container.Resolve<FeatureUnlockSystem>()), kHomeTab,
                        kArenaTab, models.navigationFeatures, &models.cardPackCohort);
    HomePageParts home = BuildHomePage(*tabs.pages[kHomeTab], theme);
    MenuHeaderParts header = BuildMenuHeader(safe, theme, container.Resolve<InventorySystem>(), floating,
                                             "item.gems", "item.coins");

    // The navigator is made as soon as the pages, tab bar and header exist, since most of the
    // builders from here on need it. Its systems follow by Inject after the bindings are
    // installed.
    auto& navigation = root.AddComponent<UIMenuSceneNavigation>(
        UIMenuSceneNavigation::Parts{&pages, &tabs.controller, &header.header});
    // Comes before the installer, which is given the gear page's slots and inventory. Whatever the
    // gear page resolves must therefore be bound before the scene's own bindings are.
    const GearPageParts gear = BuildGear(*tabs.pages[kGearTab], safe, theme, container, navigation);
    // The talents' prices name two currencies, and the header gets counters for exactly those, so
    // a change of currency in the configuration carries over to the header.
    const TalentPriceSettings& talentPrices =
        container.Resolve<TalentCollectionSystem>().Config().PriceSettings();
    AddTalentCurrencies(header, theme, container.Resolve<InventorySystem>(),
                        {talentPrices.CurrencyItemData(), talentPrices.SecondaryCurrencyItemData()},
                        floating);
    AddSkipItsCounter(header, theme, container.Resolve<InventorySystem>(),
                      container.Resolve<SkipItSystem>().ItemData(), floating);
    UIInterstitialChoicePopup& interstitialChoice =
        UIInterstitialChoicePopup::Create(safe, theme, container.Resolve<VantorAnalyticsEvents>());
    // Both collections must exist exactly once in content, so a second purchase list stops the
    // menu here with an error.
    MenuSceneInstaller installer({navigation,
                                  OnlyRecord<PurchaseAlertCollection>(content, "PurchaseAlertCollection"),
                                  OnlyRecord<PurchaseCollection>(content, "PurchaseCollection"),
                                  models.cardPackCohort, models.navigationFeatures, interstitialChoice,
                                  gear.slots, gear.inventory, models.heroControlPopups});
    // From here on the container can give out what the installer binds; code above this line
    // cannot count on it.
    container.Install(installer);
    navigation.Inject(container.Resolve<EventQueueSystem>(), &models.cardPackCohort,
                      &container.Resolve<UIRewardOverlay>(), &container.Resolve<UIRewardOverlaySpecial>());

    IAdsService* ads = container.TryResolve<IAdsService>();
    SkipItSystem* skipIts = container.TryResolve<SkipItSystem>();
    EconomyAnalytics* economy = container.TryResolve<EconomyAnalytics>();
    // The videos need all three services. If one is missing, both members stay empty, and the
    // cards and the live events are passed null.
    if (ads != nullptr && skipIts != nullptr && economy != nullptr) {
        models.rewardedVideos = std::make_unique<RewardedVideoServices>(
            *ads, *skipIts, container.Resolve<VantorAnalyticsEvents>(), *economy);
        // The one services object fills the three roles of the struct. It is held by unique_ptr,
        // so its address stays the same for the life of the models.
        models.cardRewardedVideo.emplace(
            CardRewardedVideo{*models.rewardedVideos, *models.rewardedVideos, *models.rewardedVideos});
    }
    InventorySystem& inventory = container.Resolve<InventorySystem>();
    FeatureItem* shopFeature = container.Resolve<FeatureUnlockSystem>().GetFeatureItem("feature.shop");
    // Gives the item's data for a guid, or null when the inventory holds no such item, so the
    // popup's setup can be filled without a check at each use.
    const auto item = [&inventory](const char* guid) {
        const InventoryItem* held = inventory.GetItem(guid);
        return held != nullptr ? held->InventoryItemData() : nullptr;
    };
    // Built ahead of the cards, which take its address for level-ups the player cannot pay for.
    // The shop does not exist yet, so the way there is set later through the returned actions.
    const MenuNotEnoughCoinsParts notEnoughCoins = BuildNotEnoughCoinsPopup(
        safe, theme,
        NotEnoughCoinsSetup{inventory, container.Resolve<RewardSystem>(), item("item.coins"),
                            item("item.gems"), navigation, container.Resolve<VantorAnalyticsEvents>(),
                            shopFeature, &floating});
    navigation.SetPopup(MenuPopup::NotEnoughCoins, notEnoughCoins.popup);
    // The tab button is looked up by path and may be null. The video payer is passed as a pointer
    // into the models' optional, not as a copy.
    BuildMenuCards(safe, *tabs.pages[kCardsTab], safe.Find("UINavigationController/Cards"), container,
                   navigation, models.heroControlPopups,
                   models.cardRewardedVideo ? &*models.cardRewardedVideo : nullptr, &notEnoughCoins.popup);

    EnergySystem& energy = container.Resolve<EnergySystem>();
    AddEnergyView(header.energyCounter, energy, floating, navigation);
    // One bundle for everything sold outside the card screens: the free gift, the energy popup,
    // the arena tickets and the endless mode. They share one purchase counter, so a limit used up
    // in one place holds in the others.
    const UIPurchaseButton::Systems purchases{
        container.Resolve<PurchaseSystem>(), container.Resolve<PurchaseCountsTracker>(),
        container.Resolve<SkipItSystem>(), container.Resolve<VantorAnalyticsEvents>(), &floating};
    // The free gift of the home page: the rewards fly from it to their counters, then the overlay shows.
    AddPurchaseButton(home.giftSlot, "FreeGift", theme, Ramp::Green, {170, 190},
                      Purchase(content, "purchase.free_gift"), purchases, "icons/gift");
    tabs.pages[kHomeTab]->AddComponent<UIHomePanel>(
        UIHomePanel::Parts{home.playButton, home.playPrice, &home.playEnergyIcon, &home.stageName},
        container.Resolve<IGameplayEntry>(), energy, container.Resolve<StageSystem>(), navigation);
    // The controller sits on the root and works on parts of the home page, changing the stage
    // through the same stage system that the play button's panel was given.
    root.AddComponent<UIStageController>(
        UIStageController::Parts{home.stageNumber, nullptr, home.backButton, home.nextButton, &home.lockMark},
        container.Resolve<StageSystem>());

    UIPurchaseEnergyPopup& energyPopup =
        BuildPurchaseEnergyPopup(safe, theme,
                                 {{&Purchase(content, "purchase.energy_for_coins"), Ramp::Blue},
                                  {&Purchase(content, "purchase.energy_for_gems"), Ramp::Gold},
                                  {&Purchase(content, "purchase.energy_video"), Ramp::Green}},
                                 purchases, container.Resolve<VantorAnalyticsEvents>());
    navigation.SetPopup(MenuPopup::PurchaseEnergy, energyPopup);
    // The card is picked now, from the heroes in their slots while the scene is built; it can be
    // null when no active hero brings a card.
    navigation.SetPopup(
        MenuPopup::ActiveCardInfo,
        BuildActiveCardInfoPopup(safe, theme, FirstActiveCard(container.Resolve<HeroSystem>()),
                                 container.Resolve<RarityConfig>()));
    AppReviewSystem& reviews = container.Resolve<AppReviewSystem>();
    navigation.SetPopup(MenuPopup::AppReview,
                        BuildAppReviewPopup(safe, theme, reviews, container.Resolve<IAppReviewService>()));

    // Filled in two places: the pages and slots here, and the chest button, stage popup and
    // upgrades by BuildProgressionViews. The tutorials get the struct at the very end, when both
    // have run.
    MenuTutorialTargets tutorialTargets;
    tutorialTargets.tabBar = &tabs.controller.GetNode();
    tutorialTargets.arenaPage = tabs.pages[kArenaTab];
    tutorialTargets.homePage = tabs.pages[kHomeTab];
    tutorialTargets.dailyRewardsSlot = &home.dailyRewardsSlot;
    tutorialTargets.patrolSlot = &home.patrolSlot;
    tutorialTargets.navigation = &navigation;
    tutorialTargets.gearPage = tabs.pages[kGearTab];
    tutorialTargets.equipmentSlots = &gear.slots;
    tutorialTargets.equipmentInventory = &gear.inventory;
    tutorialTargets.equipmentInfo = &gear.info;
    tutorialTargets.shopPage = tabs.pages[kShopTab];
    tutorialTargets.cardsPage = tabs.pages[kCardsTab];
    // Adds its own entries to the tutorial targets, so it has to run before BuildMenuTutorials.
    BuildProgressionViews(root, safe, header, home, tabs, models, navigation, tutorialTargets, container);
    BuildQuestViews(safe, header, home, navigation, container);
    BuildArenaViews(*tabs.pages[kArenaTab], safe, header, models, navigation, purchases, container);
    BuildMenuChestPopups(root, safe, container, navigation);
    BuildPowerViews(*tabs.pages[kHomeTab], safe, theme, models.playerPower, models.cardPackCohort);
    // Null when the video services were not made. The same pointer is then passed three times,
    // once for each role the live events ask for.
    RewardedVideoServices* rewarded = models.rewardedVideos.get();
    BuildMenuLiveOps(home, safe, container, navigation, rewarded, rewarded, rewarded);

    header.settingsButton.GetNode().AddComponent<UISettingsButton>(header.settingsButton,
                                                                   container.Resolve<UIProjectHolder>());
    // Fetched for the page the state was asked to open, which goes to the bootstrapper below.
    MenuState& menu = container.Resolve<GameStateMachine>().GetState<MenuState>();
    // The container makes the presenter's arguments, and the finished component is bound as an
    // instance, so whoever resolves it later gets this one and not a second.
    container.Instance(di::AddComponent<MenuInterstitialPresenter>(root, container));
    const MenuShop shop = BuildMenuShop(*tabs.pages[kShopTab], safe, container, navigation);
    // Closes the loop left open above: the popup came before the shop because the cards needed it,
    // and only now is there a coins section to send the player to.
    notEnoughCoins.actions.SetShopTarget(&shop.coinsSection);
    // The shop's tab is lit while one of the purchases the shop flags can be taken. The mark sits on the
    // tab's icon, which a locked tab hides, so that it never invites a tap the tab would refuse.
    if (Node* shopTab = safe.Find("UINavigationController/Shop")) {
        RectTransform& badge = AddTabBadge(*shopTab, theme);
        shopTab->AddComponent<UINavigationPurchaseAlert>(container.Resolve<PurchaseAlertSystem>(),
                                                         badge.GetNode());
    }
    // Leads to the same coins section as the not-enough-coins popup and is given the same shop
    // feature.
    AddCoinsShopButton(header.coinsCounter, theme, &shop.coinsSection, shopFeature, navigation,
                       container.Resolve<VantorAnalyticsEvents>());
    MenuEndlessPresenter& endless =
        BuildMenuEndless(*tabs.pages[kHomeTab], safe, container, navigation, purchases);
    // Over whichever screen asked for it.
    notEnoughCoins.popup.GetNode().SetAsLastSibling();
    // Made near the end because it starts the menu's flow and needs the finished screens. The
    // offer and endless presenters come from builders, not from the container, and are therefore
    // set by hand.
    auto& bootstrapper = di::AddComponent<MenuSceneBootstrapper>(root, container, menu.PendingPage);
    bootstrapper.SetOfferPresenter(shop.offers);
    bootstrapper.SetEndlessPresenter(endless);
    // Built last of all, when the targets are complete and the screens the tutorials point at
    // exist.
    bootstrapper.SetTutorialController(BuildMenuTutorials(root, safe, tutorialTargets, container));
}

// For builders that add to a finished menu: it requires BuildMenuScene to have run on this scene.
// The caller passes its own name in what, so the error says who came too early.
Node& MenuSceneRoot(Scene& scene, const char* what) {
    Node* root = scene.Find("UIMenuScene");
    if (root == nullptr)
        throw di::Error(fmt::format("{} builds on the menu scene's root, which it lacks", what));
    return *root;
}

}  // namespace quorvane
