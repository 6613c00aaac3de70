// Card packs opened with every key held, in the real menu of cohort A, and the game left at any moment of
// the opening: by a quit, which saves, or by a kill, which does not.

#include "app/project/project_run.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/saves/save_load_data_service.h"
#include "defs/cards/unit_card_item_data.h"
#include "defs/items/chest_data.h"
#include "defs/items/purchase_data.h"
#include "engine/content/content_database.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/purchase_counts_tracker.h"
#include "meta/economy/purchase_host.h"
#include "meta/shop/chest_key_purchase_service.h"
#include "meta/shop/chest_system.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/shop/ui_reward_card_pack.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace quorvane::testing {
namespace {

constexpr int kKeys = 4;

// What an opening is worth to the player: keys, claims, card materials, and the cards owned or on
// their way to their unlock screens.
struct Holdings {
    int keys = 0;
    int claims = 0;
    std::map<std::string, int> materials;
    std::set<std::string> owned;

    bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& h, std::ostream* out) {
    *out << "keys " << h.keys << ", claims " << h.claims << ", owned " << h.owned.size();
    for (const auto& [guid, amount] : h.materials)
        *out << ", " << guid << " " << amount;
}

class CardPackOpeningTest : public ProjectRun {
  protected:
    CardPackOpeningTest() { setup.options.cohort = "a"; }

    const ChestData& Pack(Application& app) {
        const ChestData* pack = Get<ContentDatabase>(app).Find<ChestData>("chest.card_pack");
        EXPECT_NE(pack, nullptr);
        return *pack;
    }
    Holdings Held(Application& app) {
        Holdings held;
        InventorySystem& inventory = Get<InventorySystem>(app);
        if (const InventoryItem* key = inventory.GetItem("item.key"))
            held.keys = key->Amount();
        held.claims = Get<ChestSystem>(app).GetChestItem(Pack(app)).ClaimCounter();
        UnitCardSystem& cards = Get<UnitCardSystem>(app);
        for (const auto& [guid, card] : cards.Items()) {
            if (cards.IsUnlockedOrPendingUnlock(*card))
                held.owned.insert(guid);
            if (const InventoryItemData* material = cards.GetMaterial(*card))
                if (const InventoryItem* item = inventory.GetItem(material->Guid()))
                    held.materials[material->Guid()] = item->Amount();
        }
        return held;
    }
    // Every key on the pack, as the slot's button spends them.
    void SpendAllKeys(Application& app) {
        di::Container* menu = app.ActiveSceneContainer();
        ASSERT_NE(menu, nullptr);
        const ChestData& pack = Pack(app);
        ChestKeyPurchaseService service(Get<InventorySystem>(app), menu->Resolve<PurchaseHost>(),
                                        Get<VantorAnalyticsEvents>(app), Get<PurchaseCountsTracker>(app));
        service.OpenChestsWithAllKeys(pack, *pack.PrimaryOnePurchase());
    }
    UIRewardCardPack* Popup(Application& app) {
        di::Container* menu = app.ActiveSceneContainer();
        return menu ? dynamic_cast<UIRewardCardPack*>(
                          menu->Resolve<UIMenuSceneNavigation>().ResolvePopup(MenuPopup::RewardCardPack))
                    : nullptr;
    }
};

// Before the first pack lands, while one shakes, as a card appears, between packs, on the grid.
class CardPackQuitTest : public CardPackOpeningTest, public ::testing::WithParamInterface<double> {};

INSTANTIATE_TEST_SUITE_P(Moments, CardPackQuitTest, ::testing::Values(0.0, 1.0, 1.6, 4.0, 30.0));

TEST_P(CardPackQuitTest, QuittingAtAnyMomentOfAnOpeningLosesNothingPaidForAndPaysNothingTwice) {
    Holdings opened;
    {
        auto app = Start("MenuScene");
        Get<InventorySystem>(*app).AddAmount("item.key", kKeys);
        const Holdings before = Held(*app);
        SpendAllKeys(*app);
        ASSERT_NE(Popup(*app), nullptr);
        ASSERT_TRUE(Popup(*app)->IsOpen());
        // Paid and drawn at once, before any of the show.
        opened = Held(*app);
        EXPECT_EQ(opened.keys, 0);
        EXPECT_EQ(opened.claims, before.claims + kKeys);
        EXPECT_EQ(Popup(*app)->Shown().size(), static_cast<std::size_t>(kKeys));
        StepFor(*app, GetParam());
        EXPECT_EQ(Held(*app), opened) << "the show credits nothing of its own";
        Get<ISaveLoadDataService>(*app).SaveAll();
    }
    auto again = Start("MenuScene");
    EXPECT_EQ(Held(*again), opened);
    // The next menu start shows what never had its unlock screen, and shows it once.
    StepFor(*again, 3);
    EXPECT_EQ(Held(*again), opened);
}

TEST_F(CardPackOpeningTest, AKillDuringTheOpeningKeepsTheKeysAndDrawsNothing) {
    Holdings before;
    {
        auto app = Start("MenuScene");
        Get<InventorySystem>(*app).AddAmount("item.key", kKeys);
        Get<ISaveLoadDataService>(*app).SaveAll();
        before = Held(*app);
        SpendAllKeys(*app);
        StepFor(*app, 1.2);
    }
    auto again = Start("MenuScene");
    EXPECT_EQ(Held(*again), before);
}

}  // namespace
}  // namespace quorvane::testing
