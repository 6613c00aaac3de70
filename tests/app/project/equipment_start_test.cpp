/*
 * Equipment is followed from a claimed reward to the player's stats, then through a save into a
 * second game built on the same data. The first test compares the two games by health, power, worn
 * item and alerts, and relies on SaveAll being called before the first game is destroyed. The
 * second test takes the display path instead: a reward is turned into its shown form, whose guid
 * and rarity produce a card, and the collection must stay empty.
 */
#include "app/project/project_run.h"
#include "core/saves/save_load_data_service.h"
#include "defs/items/rarity.h"
#include "engine/content/content_database.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/reward_system.h"
#include "meta/equipment/equipment_equip_alert_system.h"
#include "meta/equipment/equipment_item_data.h"
#include "meta/equipment/equipment_merge_system.h"
#include "meta/equipment/equipment_system.h"
#include "meta/equipment/equipment_upgrade_alert_system.h"
#include "meta/stats/player_power_system.h"
#include "meta/stats/player_static_stats_repository.h"
#include "meta/stats/static_stat_system.h"
#include "ui/rewards/shown_card.h"
#include "ui/rewards/ui_reward_presenter.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Equipment granted, worn and levelled in a fresh profile reaches the sheet, and all of it is the same after
// a save and a restart: the alerts and merges rebuild from the loaded items.
using EquipmentStart = testing::ProjectRun;

TEST_F(EquipmentStart, GrantedWornAndLevelledEquipmentShowsOnTheSheetAcrossARestart) {
    // Declared outside both blocks, so that the first game's power outlives it and can be compared
    // with the second's.
    int power = 0;
    {
        auto app = Start("MenuScene");
        di::Container& project = app->Project();
        EquipmentSystem& equipment = project.Resolve<EquipmentSystem>();
        StaticStatSystem& sheet = project.Resolve<StaticStatSystem>();
        const auto* sword = project.Resolve<ContentDatabase>().Find<EquipmentItemData>("equipment.sword");
        ASSERT_NE(sword, nullptr);
        // A count of 3 makes three separate items, not one stack, and they are enough for a merge
        // to be offered.
        project.Resolve<RewardSystem>().ClaimReward(
            {std::make_shared<Reward>(sword, 3, RewardType::EQUIPMENT, RarityType::RARE)},
            RewardDisplayMode::NONE);
        ASSERT_EQ(equipment.Items().size(), 3u);
        EXPECT_TRUE(project.Resolve<EquipmentEquipAlertSystem>().AlertEquip());
        EXPECT_TRUE(project.Resolve<EquipmentMergeSystem>().IsMergeAvailable());

        equipment.EquipItem(equipment.Items()[0]);
        // The base health is 1000, and the worn sword adds its 80.
        EXPECT_FLOAT_EQ(sheet.PlayerStats().Get(PlayerStatType::HEALTH_POINT), 1080.0f)
            << "RARE: 80 at level 0";
        // Two swords are still unworn, but they match the worn one in kind and rarity, so they
        // raise no alert.
        EXPECT_FALSE(project.Resolve<EquipmentEquipAlertSystem>().AlertEquip());
        InventorySystem& inventory = project.Resolve<InventorySystem>();
        // The coins and materials cover one level: the alert is on before the level-up and off
        // after it.
        inventory.AddAmount("item.coins", 100);
        inventory.AddAmount("item.material.weapon", 2);
        EXPECT_TRUE(project.Resolve<EquipmentUpgradeAlertSystem>().AlertUpgrade());
        equipment.LevelUp(*equipment.Items()[0]);
        // Only the sword's share grows: 80 times 1.1 is 88, on top of the base 1000.
        EXPECT_FLOAT_EQ(sheet.PlayerStats().Get(PlayerStatType::HEALTH_POINT), 1088.0f) << "80 times 1.1";
        EXPECT_FALSE(project.Resolve<EquipmentUpgradeAlertSystem>().AlertUpgrade());
        power = project.Resolve<PlayerPowerSystem>().CurrentPower();
        EXPECT_GT(power, 1000);
        project.Resolve<ISaveLoadDataService>().SaveAll();
    }
    {
        auto app = Start("MenuScene");
        di::Container& project = app->Project();
        const EquipmentSystem& equipment = project.Resolve<EquipmentSystem>();
        ASSERT_EQ(equipment.Items().size(), 3u);
        // This compares pointers: the loaded weapon slot must refer to the very item in the
        // collection, not to an equal copy.
        EXPECT_EQ(equipment.GetEquippedItem(EquipmentType::WEAPON), equipment.Items()[0]);
        EXPECT_EQ(equipment.Items()[2]->Level(), 1);
        // Nothing is worn or levelled in this block, so the bonus can come only from the loaded
        // items.
        EXPECT_FLOAT_EQ(project.Resolve<StaticStatSystem>().PlayerStats().Get(PlayerStatType::HEALTH_POINT),
                        1088.0f);
        EXPECT_EQ(project.Resolve<PlayerPowerSystem>().CurrentPower(), power);
        EXPECT_TRUE(project.Resolve<EquipmentMergeSystem>().IsMergeAvailable());
        EXPECT_FALSE(project.Resolve<EquipmentEquipAlertSystem>().AlertEquip());
    }
}

// An equipment reward is drawn as the item it grants: the project's card looks make a display-only item of
// the reward's rarity, which the collection never receives.
TEST_F(EquipmentStart, AnEquipmentRewardShowsTheItemInItsRaritysFrameWithoutOwningIt) {
    auto app = Start("MenuScene");
    di::Container& project = app->Project();
    const ContentDatabase& content = project.Resolve<ContentDatabase>();
    const auto* sword = content.Find<EquipmentItemData>("equipment.sword");
    const auto* epic = content.Find<RarityData>("rarity.epic");
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(epic, nullptr);
    // The reward is built locally and never claimed. Claiming it would add the sword and break the
    // empty collection check below.
    const Reward reward(sword, 1, RewardType::EQUIPMENT, RarityType::EPIC);
    const ShownReward shown = ToShownReward(reward);
    ASSERT_EQ(shown.kind, ShownItemKind::Equipment);

    const std::optional<ShownEquipment> item =
        project.Resolve<IShownCards>().CreateEquipmentItem(shown.itemGuid, shown.equipmentRarity);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->icon, sword->Icon().name);
    // The frame and colour must come from the epic rarity, while the icon comes from the sword
    // itself.
    EXPECT_EQ(item->frame, epic->ItemFrame().name);
    EXPECT_EQ(item->rarityColor, epic->GetColor());
    ASSERT_NE(sword->GetEquipmentTypeData(), nullptr);
    EXPECT_EQ(item->typeOutlineIcon, sword->GetEquipmentTypeData()->OutlineIcon().name);
    EXPECT_TRUE(project.Resolve<EquipmentSystem>().Items().empty());
    // A guid that names something other than equipment gives an empty optional, so callers have to
    // test the result before using it.
    EXPECT_FALSE(
        project.Resolve<IShownCards>().CreateEquipmentItem("item.coins", RarityType::EPIC).has_value());
}

}  // namespace
}  // namespace quorvane
