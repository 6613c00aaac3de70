#include "app/application.h"
#include "core/saves/save_load_data_service.h"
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

#include <gtest/gtest.h>

#include <filesystem>

namespace quorvane {
namespace {

// Equipment granted, worn and levelled in a fresh profile reaches the sheet, and all of it is the same after
// a save and a restart: the alerts and merges rebuild from the loaded items.
TEST(EquipmentStart, GrantedWornAndLevelledEquipmentShowsOnTheSheetAcrossARestart) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("quorvane-equipment-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    ApplicationSetup setup;
    setup.options.headless = true;
    setup.options.seed = 7;
    setup.options.dataDir = data.string();
    setup.options.scene = "MenuScene";
    setup.contentFolder = QUORVANE_TEST_CONTENT;
    setup.clock = ParseDeviceTime("2026-03-01T12:00:00+01:00");
    int power = 0;
    {
        Application app(setup);
        app.Step();
        di::Container& project = app.Project();
        EquipmentSystem& equipment = project.Resolve<EquipmentSystem>();
        StaticStatSystem& sheet = project.Resolve<StaticStatSystem>();
        const auto* sword = project.Resolve<ContentDatabase>().Find<EquipmentItemData>("equipment.sword");
        ASSERT_NE(sword, nullptr);
        project.Resolve<RewardSystem>().ClaimReward(
            {std::make_shared<Reward>(sword, 3, RewardType::EQUIPMENT, RarityType::RARE)},
            RewardDisplayMode::NONE);
        ASSERT_EQ(equipment.Items().size(), 3u);
        EXPECT_TRUE(project.Resolve<EquipmentEquipAlertSystem>().AlertEquip());
        EXPECT_TRUE(project.Resolve<EquipmentMergeSystem>().IsMergeAvailable());

        equipment.EquipItem(equipment.Items()[0]);
        EXPECT_FLOAT_EQ(sheet.PlayerStats().Get(PlayerStatType::HEALTH_POINT), 1080.0f)
            << "RARE: 80 at level 0";
        EXPECT_FALSE(project.Resolve<EquipmentEquipAlertSystem>().AlertEquip());
        InventorySystem& inventory = project.Resolve<InventorySystem>();
        inventory.AddAmount("item.coins", 100);
        inventory.AddAmount("item.material.weapon", 2);
        EXPECT_TRUE(project.Resolve<EquipmentUpgradeAlertSystem>().AlertUpgrade());
        equipment.LevelUp(*equipment.Items()[0]);
        EXPECT_FLOAT_EQ(sheet.PlayerStats().Get(PlayerStatType::HEALTH_POINT), 1088.0f) << "80 times 1.1";
        EXPECT_FALSE(project.Resolve<EquipmentUpgradeAlertSystem>().AlertUpgrade());
        power = project.Resolve<PlayerPowerSystem>().CurrentPower();
        EXPECT_GT(power, 1000);
        project.Resolve<ISaveLoadDataService>().SaveAll();
    }
    {
        Application app(setup);
        app.Step();
        di::Container& project = app.Project();
        const EquipmentSystem& equipment = project.Resolve<EquipmentSystem>();
        ASSERT_EQ(equipment.Items().size(), 3u);
        EXPECT_EQ(equipment.GetEquippedItem(EquipmentType::WEAPON), equipment.Items()[0]);
        EXPECT_EQ(equipment.Items()[2]->Level(), 1);
        EXPECT_FLOAT_EQ(project.Resolve<StaticStatSystem>().PlayerStats().Get(PlayerStatType::HEALTH_POINT),
                        1088.0f);
        EXPECT_EQ(project.Resolve<PlayerPowerSystem>().CurrentPower(), power);
        EXPECT_TRUE(project.Resolve<EquipmentMergeSystem>().IsMergeAvailable());
        EXPECT_FALSE(project.Resolve<EquipmentEquipAlertSystem>().AlertEquip());
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace quorvane
