/*
 * Builds the menu's chest and card-pack popups and the shop's chest slots from systems resolved
 * out of the container. Two components on the menu's root node support them: one answers the
 * opening popups, the other groups the systems that popups and slots read. Services finds or makes
 * the second, so both sides share it whichever is built first. For the shop, ShopChests picks what
 * is on sale, BuildShopChestRow makes the column, and BuildShopChestSlot climbs to the root for
 * the services and fills one slot.
 */
#include "app/scenes/menu_scene_chests.h"

#include "core/analytics/vantor_analytics_events.h"
#include "core/remote_config/card_pack_variant.h"
#include "defs/cards/hero_config.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/cards/unit_card_config.h"
#include "defs/items/chest_data.h"
#include "defs/items/rarity.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "meta/cards/unit_card_chest_cards.h"
#include "meta/cards/unit_card_heroes.h"
#include "meta/cards/unit_card_rarity_drop_resolver.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/purchase_counts_tracker.h"
#include "meta/economy/purchase_host.h"
#include "meta/economy/purchase_system.h"
#include "meta/economy/skip_it_system.h"
#include "meta/shop/chest_key_purchase_service.h"
#include "meta/shop/chest_system.h"
#include "ui/kit/theme.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/rewards/shown_card.h"
#include "ui/rewards/ui_reward_chest.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/shop/card_pack_animation_config.h"
#include "ui/shop/card_pack_views.h"
#include "ui/shop/chest_slot_views.h"
#include "ui/shop/ui_reward_card_pack.h"

#include <fmt/format.h>

namespace quorvane {
namespace {

// What the opening popups ask of the collection and the navigation, answered for the menu's lifetime.
class MenuChestCards : public Component, public ChestCards, public IUnitCardUnlockScreens {
  public:
    // Takes the systems by reference and keeps the navigation as a reference, so all three must
    // outlive the node that carries this component.
    MenuChestCards(ChestSystem& chests, UnitCardSystem& cards, UIMenuSceneNavigation& navigation)
        : _cards(chests, cards), _navigation(navigation) {}

    // Opening, material lookup and unlocking are passed straight to the card collection helper;
    // the unlock screen alone goes to the navigation.
    ChestRewardItem OpenChest(const ChestData& chest) override { return _cards.OpenChest(chest); }
    const InventoryItemData* MaterialOf(const UnitCardItemData& card) const override {
        return _cards.MaterialOf(card);
    }
    void UnlockItem(const UnitCardItemData& card) override { _cards.UnlockItem(card); }
    void ShowUnitCardItemUnlock(const UnitCardItemData& card,
                                std::function<void(const std::string&)> onClosed) override {
        // The callback is moved on, so it is the navigation's to run once the unlock screen
        // closes; nothing here keeps a copy.
        _navigation.ShowUnitCardItemUnlock(card, std::move(onClosed));
    }

  private:
    UnitCardChestCards _cards;
    UIMenuSceneNavigation& _navigation;
};

// The systems the shop's chest views read, alive as long as the menu.
class MenuChestServices : public Component {
  public:
    // Everything is resolved at construction, so the purchase, inventory and card systems must be
    // bound before the first popup or chest slot is built.
    MenuChestServices(di::Container& c, UIMenuSceneNavigation& navigation)
        : keys(c.Resolve<InventorySystem>(), c.Resolve<PurchaseHost>(), c.Resolve<VantorAnalyticsEvents>(),
               c.Resolve<PurchaseCountsTracker>()),
          info{c.Resolve<UnitCardSystem>(),       c.Resolve<IUnitCardHeroes>(),
               c.Resolve<UnitCardConfig>(),       c.Resolve<HeroConfig>(),
               c.Resolve<RarityConfig>(),         c.Resolve<CardPackVariantProvider>(),
               c.Resolve<UnitCardCohortConfig>(), c.Resolve<UnitCardRarityDropResolver>()},
          slot{c.Resolve<ChestSystem>(),
               c.Resolve<UnitCardSystem>(),
               navigation,
               c.Resolve<InventorySystem>(),
               c.Resolve<RarityConfig>(),
               c.Resolve<SkipItSystem>(),
               c.Resolve<CardPackVariantProvider>(),
               c.Resolve<UnitCardCohortConfig>()},
          purchases{c.Resolve<PurchaseSystem>(), c.Resolve<PurchaseCountsTracker>(),
                    c.Resolve<SkipItSystem>(), c.Resolve<VantorAnalyticsEvents>(),
                    &c.Resolve<UIRewardFloating>()} {}

    ChestKeyPurchaseService keys;
    ChestInfoSystems info;
    UIChestSlot::Systems slot;
    UIPurchaseButton::Systems purchases;
};

// Gets the shared services of a root node, making them on first use. The lookup covers the given
// node alone, so callers must pass the same root: a different node would get a second set.
MenuChestServices& Services(Node& root, di::Container& container, UIMenuSceneNavigation& navigation) {
    if (auto* services = root.GetComponent<MenuChestServices>())
        return *services;
    return root.AddComponent<MenuChestServices>(container, navigation);
}

// Chooses the opening animation: the default entry if content has it, otherwise the first config
// of that type. With neither it throws, so the menu fails while being built and not when a pack is
// opened.
const CardPackAnimationConfig& AnimationConfig(const ContentDatabase& content) {
    if (const auto* config = content.Find<CardPackAnimationConfig>("card_pack_animation.default"))
        return *config;
    // The vector holds pointers to configs that content owns, so the reference returned from its
    // first entry stays valid after the vector is gone.
    const std::vector<const CardPackAnimationConfig*> all = content.All<CardPackAnimationConfig>();
    if (all.empty())
        throw di::Error("the menu opens card packs, and content has no card-pack animation config");
    return *all.front();
}

}  // namespace

// Builds the three popups under the safe node, while the shared components go on the root. The
// root should be the top of the tree, because BuildShopChestSlot climbs to the topmost node to
// find the same services.
void BuildMenuChestPopups(Node& root, Node& safe, di::Container& container,
                          UIMenuSceneNavigation& navigation) {
    const Theme& theme = container.Resolve<Theme>();
    MenuChestServices& services = Services(root, container, navigation);
    // Unlike Services, this adds a component on every call, so the function is meant to run once
    // per menu.
    auto& cards = root.AddComponent<MenuChestCards>(container.Resolve<ChestSystem>(),
                                                    container.Resolve<UnitCardSystem>(), navigation);
    // The cards component appears twice in the setup because one object implements both the card
    // collection and the unlock screens. Both opening popups are built from this one setup.
    RewardCardPackSetup setup{AnimationConfig(container.Resolve<ContentDatabase>()),
                              cards,
                              container.Resolve<InventorySystem>(),
                              container.Resolve<EconomyAnalytics>(),
                              cards,
                              container.Resolve<IShownCards>(),
                              &container.Resolve<CardPackVariantProvider>(),
                              &services.purchases};
    navigation.SetPopup(MenuPopup::RewardCardPack, BuildRewardCardPackPopup(safe, theme, setup));
    navigation.SetPopup(MenuPopup::RewardChest, BuildRewardChestPopup(safe, theme, setup));
    navigation.SetPopup(MenuPopup::ChestInfo, BuildChestInfoPopup(safe, theme, services.info));
}

std::vector<const ChestData*> ShopChests(di::Container& container) {
    std::vector<const ChestData*> chests;
    if (container.Resolve<CardPackVariantProvider>().IsCohortA()) {
        // Cohort A keeps the order of the cohort config and skips references that resolve to
        // nothing. The other filters are not applied to these packs.
        for (const Ref<ChestData>& pack : container.Resolve<UnitCardCohortConfig>().CardPacks())
            if (const ChestData* chest = pack.Get())
                chests.push_back(chest);
        return chests;
    }
    // Outside cohort A a chest is listed when it opens by CHEST_UNLOCK and has a primary purchase
    // for one; a chest failing either test is left out. The order is the one content returns.
    for (const ChestData* chest : container.Resolve<ContentDatabase>().All<ChestData>())
        if (chest->OpenType() == ChestOpenType::CHEST_UNLOCK && chest->PrimaryOnePurchase() != nullptr)
            chests.push_back(chest);
    return chests;
}

UIChestSlot& BuildShopChestSlot(Node& parent, const ChestData& chest, di::Container& container,
                                UIMenuSceneNavigation& navigation) {
    Node* root = &parent;
    // The climb ends at the node without a parent, so the new slot's parent must already hang in
    // the menu's tree. On a detached branch the services would be added to that branch's own top.
    while (root->Parent() != nullptr)
        root = root->Parent();
    MenuChestServices& services = Services(*root, container, navigation);
    return BuildChestSlot(parent, container.Resolve<Theme>(), chest,
                          ChestSlotSetup{services.slot, services.keys, services.purchases});
}

// Returns the row even when nothing is on sale. The shop counts its children to size the section
// and hides the section at zero.
Node& BuildShopChestRow(Node& parent, di::Container& container, UIMenuSceneNavigation& navigation) {
    RectTransform& rowRect = AddRectChild(parent, "ChestRow");
    // The width is fixed at 1000 and the height starts at 0, because the size fitter below sets
    // the height from the slots.
    rowRect.SetSizeDelta({1000, 0});
    Node& row = rowRect.GetNode();
    row.AddComponent<Column>().SetSpacing(30).SetAlignment(Align::Center, Align::Start);
    row.AddComponent<ContentSizeFitter>(false, true);
    for (const ChestData* chest : ShopChests(container)) {
        UIChestSlot& slot = BuildShopChestSlot(row, *chest, container, navigation);
        // The node is named after the part of the guid behind its first dot: for "chest.gold" the
        // dot is at 5, the substring starts at 6 and the name is UIChestSlot_gold. Without a dot,
        // find returns npos, adding 1 wraps to 0 and the whole guid is used.
        slot.GetNode().SetName(
            fmt::format("UIChestSlot_{}", chest->Guid().substr(chest->Guid().find('.') + 1)));
    }
    return row;
}

}  // namespace quorvane
