#include "app/project/project_run.h"
#include "core/remote_config/card_pack_variant.h"
#include "core/saves/save_load_data_service.h"
#include "defs/buildings/building_data_stat_resolver.h"
#include "defs/cards/unit_card_item_data.h"
#include "defs/items/chest_data.h"
#include "defs/units/unit_data.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/content/content_database.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_chest_cards.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/chest_opening.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/reward_system.h"
#include "meta/equipment/equipment_item_data.h"
#include "meta/equipment/equipment_merge_system.h"
#include "meta/equipment/equipment_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/shop/chest_system.h"
#include "meta/stats/player_power_system.h"
#include "meta/stats/player_static_stats_repository.h"
#include "meta/stats/static_stat_system.h"
#include "meta/stats/tower_static_stats_repository.h"
#include "meta/stats/unit_static_stats_repository.h"
#include "meta/talents/talent_collection_system.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// What the cohort changes on the way: the first level of a common unit card and of a common hero.
struct CohortCase {
    const char* option;
    CardPackVariant variant;
    int cardCoins;
    const char* cardMaterial;
    int cardMaterialAmount;
    int heroCoins;
    int heroTomes;
};

void PrintTo(const CohortCase& c, std::ostream* out) {
    *out << c.option;
}

// The power of an army whose totals and unit cards grow by these fractions, on a castle this much
// above its default: the player power formula, in the order the figures arrive.
int Power(float totalHealth, float totalDamage, float cardHealth, float cardDamage, float castleBonus) {
    const float third = 1.0f / 3.0f;
    const float army = (1 + totalDamage) * (1 + totalHealth);
    const float cards = (1 + cardHealth * third) * (1 + cardDamage * third);
    return static_cast<int>(army * 1000.0f * cards + castleBonus * 10.0f);
}

// A fresh profile in each card-pack cohort opens chests, unlocks and levels a card and a hero, draws a
// talent, and equips and merges equipment; the sheet and power move by what the content says, and a
// save and a restart find everything as it was.
class ProgressionShow : public testing::ProjectRun, public ::testing::WithParamInterface<CohortCase> {
  protected:
    static int Held(Application& app, const std::string& guid) {
        const InventoryItem* item = Get<InventorySystem>(app).GetItem(guid);
        return item == nullptr ? 0 : item->Amount();
    }
    static const UnitData& KnightUnit(Application& app) {
        const auto* card =
            app.Project().Resolve<ContentDatabase>().Find<UnitCardItemData>("unit_card.knight_barracks");
        const UnitData* unit =
            BuildingDataStatResolver::GetUnitData(card->AddBuildingUpgrade()->BaseBuildingData());
        EXPECT_NE(unit, nullptr);
        return *unit;
    }
    static float Castle(Application& app) {
        return Get<StaticStatSystem>(app).PlayerStats().Get(PlayerStatType::HEALTH_POINT);
    }
    static float Total(Application& app, UnitStatType stat) {
        return Get<StaticStatSystem>(app).UnitStats().GetTotalMultiplier(stat);
    }
};

INSTANTIATE_TEST_SUITE_P(
    Cohorts, ProgressionShow,
    ::testing::Values(CohortCase{"control", CardPackVariant::Control, 50, "item.card_shards", 2, 200, 5},
                      CohortCase{"a", CardPackVariant::CohortA, 40, "item.knight_shards", 5, 200, 5},
                      CohortCase{"b", CardPackVariant::CohortB, 60, "item.card_shards", 2, 300, 3}),
    [](const auto& test) { return std::string(test.param.option); });

TEST_P(ProgressionShow, AFreshProfileGrowsByTheContentsFiguresAndARestartKeepsIt) {
    const CohortCase& cohort = GetParam();
    setup.options.cohort = cohort.option;
    std::map<std::string, int> held;
    std::vector<std::string> unlockedCards;
    int power = 0;
    float castle = 0;
    {
        auto app = Start();
        di::Container& project = app->Project();
        ASSERT_EQ(project.Resolve<CardPackVariantProvider>().Variant(), cohort.variant);
        InventorySystem& inventory = Get<InventorySystem>(*app);
        UnitCardSystem& cards = Get<UnitCardSystem>(*app);
        HeroSystem& heroes = Get<HeroSystem>(*app);
        PlayerPowerSystem& playerPower = Get<PlayerPowerSystem>(*app);
        EXPECT_EQ(playerPower.CurrentPower(), 1000);

        // Twelve wooden chests, opened as the chest popup opens them: a copy of a collected card pays its
        // amount in the card's material at once, and a new card waits for its unlock screen, whose close
        // unlocks it and offers its unlock reward once.
        const auto* wood = project.Resolve<ContentDatabase>().Find<ChestData>("chest.wood");
        ASSERT_NE(wood, nullptr);
        std::map<std::string, int> materialBefore;
        for (const auto& [guid, item] : cards.Items())
            if (const InventoryItemData* material = cards.GetMaterial(*item))
                materialBefore[material->Guid()] = Held(*app, material->Guid());
        ChestOpening opening(project.Resolve<UnitCardChestCards>(), inventory,
                             project.Resolve<EconomyAnalytics>());
        const std::vector<ChestRewardDisplayItem> draws =
            opening.Open({wood, 12, std::nullopt}, cohort.variant == CardPackVariant::CohortA);
        ASSERT_EQ(draws.size(), 12u);
        std::map<std::string, int> credited;
        for (const ChestRewardDisplayItem& draw : draws) {
            const UnitCardItem& card = *cards.GetItemByData(*draw.rewardItem.unitCard);
            EXPECT_EQ(draw.rewardItem.isNewUnlock, !card.IsUnlocked()) << card.Data().Guid();
            if (!draw.rewardItem.isNewUnlock)
                credited[cards.GetMaterial(card)->Guid()] += draw.rewardItem.amount;
        }
        for (const auto& [guid, before] : materialBefore)
            EXPECT_EQ(Held(*app, guid), before + credited[guid]) << guid;
        EXPECT_EQ(Get<ChestSystem>(*app).GetChestItem(*wood).ClaimCounter(), 12);
        const int gems = Held(*app, "item.gems");
        int newCards = 0;
        while (const UnitCardItemData* card = opening.TakeNextNewCard()) {
            opening.UnlockItem(*card);
            UnitCardItem& item = *cards.GetItemByData(*card);
            EXPECT_TRUE(item.IsUnlocked());
            EXPECT_TRUE(cards.ClaimUnlockReward(item));
            EXPECT_FALSE(cards.ClaimUnlockReward(item));
            ++newCards;
        }
        EXPECT_EQ(Held(*app, "item.gems"), gems + 10 * newCards) << "the unit cards' unlock reward";
        EXPECT_TRUE(cards.PendingUnlockItems().empty());
        EXPECT_EQ(playerPower.CurrentPower(), 1000) << "cards at level 0 add nothing";

        // The knights' card to level 1 for exactly its cohort's price: its curve's 0.1 on health and
        // damage reaches the knights' base stats and the card part of power.
        UnitCardItem& knights = *cards.GetItemByGuid("unit_card.knight_barracks");
        inventory.AddAmount("item.coins", cohort.cardCoins);
        inventory.AddAmount(cohort.cardMaterial, cohort.cardMaterialAmount);
        const int coins = Held(*app, "item.coins");
        const int material = Held(*app, cohort.cardMaterial);
        ASSERT_TRUE(cards.LevelUp(knights));
        EXPECT_EQ(Held(*app, "item.coins"), coins - cohort.cardCoins);
        EXPECT_EQ(Held(*app, cohort.cardMaterial), material - cohort.cardMaterialAmount);
        const UnitData& knightUnit = KnightUnit(*app);
        const float knightHealth = knightUnit.Stats().at(UnitStatType::HP);
        EXPECT_FLOAT_EQ(
            Get<StaticStatSystem>(*app).UnitStats().GetBaseStats(&knightUnit).at(UnitStatType::HP),
            knightHealth * 1.1f);
        EXPECT_EQ(playerPower.CurrentPower(), Power(0, 0, 0.1f, 0.1f, 0));

        // The knight hero to level 1, once the hero upgrades are unlocked as the rules unlock them: his
        // level's 0.05 health and 0.03 damage go to every unit and tower.
        FeatureUnlockSystem& features = Get<FeatureUnlockSystem>(*app);
        features.UnlockFeature(*features.GetFeatureItem("feature.hero_upgrades"));
        ASSERT_TRUE(heroes.IsUpgradeUnlocked());
        HeroItem& knight = *heroes.GetItemByGuid("hero.knight");
        inventory.AddAmount("item.coins", cohort.heroCoins);
        inventory.AddAmount("item.hero_tome", cohort.heroTomes);
        ASSERT_TRUE(heroes.LevelUp(knight));
        EXPECT_EQ(Held(*app, "item.hero_tome"), 0);
        EXPECT_FLOAT_EQ(Total(*app, UnitStatType::HP), 0.05f);
        EXPECT_FLOAT_EQ(Total(*app, UnitStatType::DAMAGE), 0.03f);
        EXPECT_FLOAT_EQ(
            Get<StaticStatSystem>(*app).TowerStats().TotalTowerStatsMultiplier().at(UnitStatType::HP), 0.05f);
        EXPECT_EQ(playerPower.CurrentPower(), Power(0.05f, 0.03f, 0.1f, 0.1f, 0));

        // The King, called by 25 keys, fills the free slot; his unlock reward is paid once.
        inventory.AddAmount("item.key", 25);
        heroes.UnlockItem("hero.king");
        ASSERT_EQ(heroes.ActiveHeroes().size(), 3u);
        const int gemsBeforeKing = Held(*app, "item.gems");
        EXPECT_TRUE(heroes.ClaimUnlockReward(*heroes.GetItemByGuid("hero.king")));
        EXPECT_FALSE(heroes.ClaimUnlockReward(*heroes.GetItemByGuid("hero.king")));
        EXPECT_EQ(Held(*app, "item.gems"), gemsBeforeKing + 30);

        // The first talent drawn is the castle walls: 150 castle health, ten power a point.
        TalentCollectionSystem& talents = Get<TalentCollectionSystem>(*app);
        for (const PriceData& line : talents.GetCurrentPrices())
            inventory.AddAmount(line.Item()->Guid(), line.amount);
        talents.Draw();
        EXPECT_FLOAT_EQ(Castle(*app), 1150.0f);
        EXPECT_EQ(playerPower.CurrentPower(), Power(0.05f, 0.03f, 0.1f, 0.1f, 150));

        // Three rare swords merge into an epic one; worn, it adds 140 castle health and unlocks its first
        // two runes, 5 % damage for the whole army among them; its first level makes the 140 a 154.
        EquipmentSystem& equipment = Get<EquipmentSystem>(*app);
        const auto* sword = project.Resolve<ContentDatabase>().Find<EquipmentItemData>("equipment.sword");
        Get<RewardSystem>(*app).ClaimReward(
            {std::make_shared<Reward>(sword, 3, RewardType::EQUIPMENT, RarityType::RARE)},
            RewardDisplayMode::NONE);
        EquipmentMergeSystem& merges = Get<EquipmentMergeSystem>(*app);
        ASSERT_TRUE(merges.IsMergeAvailable());
        merges.Merge(merges.MergeableItemsPerRarityGuid().begin()->second);
        ASSERT_EQ(equipment.Items().size(), 1u);
        const EquipmentItemPtr epic = equipment.Items().front();
        EXPECT_EQ(epic->Rarity(), RarityType::EPIC);
        equipment.EquipItem(epic);
        EXPECT_FLOAT_EQ(Castle(*app), 1290.0f);
        EXPECT_FLOAT_EQ(Total(*app, UnitStatType::DAMAGE), 0.08f);
        EXPECT_EQ(playerPower.CurrentPower(), Power(0.05f, 0.08f, 0.1f, 0.1f, 290));
        for (const PriceData& line : equipment.GetLevelUpPrice(*epic))
            inventory.AddAmount(line.Item()->Guid(), line.amount);
        equipment.LevelUp(*epic);
        EXPECT_EQ(epic->Level(), 1);
        EXPECT_FLOAT_EQ(Castle(*app), 1304.0f);
        EXPECT_EQ(playerPower.CurrentPower(), Power(0.05f, 0.08f, 0.1f, 0.1f, 304));

        power = playerPower.CurrentPower();
        castle = Castle(*app);
        for (const auto& [guid, item] : cards.Items())
            if (item->IsUnlocked())
                unlockedCards.push_back(guid);
        for (const char* guid : {"item.coins", "item.gems", "item.card_shards", "item.knight_shards",
                                 "item.hero_tome", "item.key"})
            held[guid] = Held(*app, guid);
        Get<ISaveLoadDataService>(*app).SaveAll();
    }
    auto app = Start();
    ASSERT_EQ(app->Project().Resolve<CardPackVariantProvider>().Variant(), cohort.variant);
    const UnitCardSystem& cards = Get<UnitCardSystem>(*app);
    std::vector<std::string> unlockedAfter;
    for (const auto& [guid, item] : cards.Items()) {
        if (item->IsUnlocked())
            unlockedAfter.push_back(guid);
        EXPECT_FALSE(item->IsRewardAvailable()) << guid << ": claimed before the restart";
    }
    EXPECT_EQ(unlockedAfter, unlockedCards);
    EXPECT_TRUE(cards.PendingUnlockItems().empty());
    EXPECT_EQ(cards.GetItemByGuid("unit_card.knight_barracks")->Level(), 1);
    HeroSystem& heroes = Get<HeroSystem>(*app);
    EXPECT_EQ(heroes.GetItemByGuid("hero.knight")->Level(), 1);
    EXPECT_EQ(heroes.ActiveHeroes().size(), 3u);
    EXPECT_FALSE(heroes.ClaimUnlockReward(*heroes.GetItemByGuid("hero.king")));
    for (const auto& [guid, amount] : held)
        EXPECT_EQ(Held(*app, guid), amount) << guid;
    const auto* wood = app->Project().Resolve<ContentDatabase>().Find<ChestData>("chest.wood");
    EXPECT_EQ(Get<ChestSystem>(*app).GetChestItem(*wood).ClaimCounter(), 12);
    EXPECT_EQ(Get<TalentCollectionSystem>(*app).TotalDrawCount(), 1);
    const EquipmentSystem& equipment = Get<EquipmentSystem>(*app);
    ASSERT_EQ(equipment.Items().size(), 1u);
    EXPECT_EQ(equipment.GetEquippedItem(EquipmentType::WEAPON), equipment.Items().front());
    EXPECT_EQ(equipment.Items().front()->Level(), 1);
    EXPECT_FLOAT_EQ(Castle(*app), castle);
    EXPECT_FLOAT_EQ(Total(*app, UnitStatType::DAMAGE), 0.08f);
    EXPECT_EQ(Get<PlayerPowerSystem>(*app).CurrentPower(), power);
}

}  // namespace
}  // namespace quorvane
