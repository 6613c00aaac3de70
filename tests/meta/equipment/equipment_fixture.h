#pragma once
// The equipment over the test content in fixtures/: a sword and an axe (weapons of four and four levels)
// and a cap (a hat of two), level-up rows that differ by rarity, and an inventory with the materials.
// A log of the system's events lets a test check their order.

#include "../economy/economy_fixture.h"
#include "defs/items/items_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "meta/economy/economy_kinds.h"
#include "meta/economy/inventory_system.h"
#include "meta/equipment/equipment_config.h"
#include "meta/equipment/equipment_kinds.h"
#include "meta/equipment/equipment_system.h"
#include "meta/stats/stats_kinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quorvane::test {

struct EquipmentContent {
    EquipmentContent() : database(kinds) {
        RegisterItemsKinds(kinds);
        RegisterEconomyKinds(kinds);
        RegisterStatsKinds(kinds);
        RegisterEquipmentKinds(kinds);
        loaded = database.Load(std::filesystem::path(QUORVANE_TEST_CONTENT).parent_path() /
                               "tests/meta/equipment/fixtures");
    }
    const EquipmentItemData& Data(std::string_view guid) const {
        return *database.Find<EquipmentItemData>(guid);
    }
    const EquipmentConfig& Config() const { return *database.Find<EquipmentConfig>("equipment.test"); }
    const InventoryCollection& Catalogue() const {
        return *database.Find<InventoryCollection>("inventory.test");
    }

    KindRegistry kinds;
    ContentDatabase database;
    bool loaded = false;
};

// The grant path over the fixtures' energy, showing nothing.
struct EquipmentRewards {
    EquipmentRewards(const EquipmentContent& content, InventorySystem& inventory)
        : config(*content.database.Find<EnergyConfig>("energy.test")),
          energy(config, inventory, analytics, clock, [] { return 0; }),
          rewards(inventory, energy, config, analytics, presenter) {}

    const EnergyConfig& config;
    FakeEconomyAnalytics analytics;
    FakeRewardPresenter presenter;
    ManualClock clock{Noon()};
    EnergySystem energy;
    RewardSystem rewards;
};

class EquipmentTest : public ::testing::Test {
  protected:
    EquipmentTest() {
        inventory.Load(content.Catalogue(), {});
        inventory.ClearDirty();
    }
    void SetUp() override { ASSERT_TRUE(content.loaded) << ToString(content.database.Errors()); }

    // A new item, added to the system.
    EquipmentItemPtr Own(std::string_view guid, RarityType rarity) {
        EquipmentItemPtr item = equipment.CreateEquipmentItem(content.Data(guid), rarity, false);
        equipment.AddItem(item);
        return item;
    }
    int Held(std::string_view guid) const { return inventory.GetItem(guid)->Amount(); }
    void Give(int coins, int gems, int whetstones) {
        inventory.SetAmount("item.coins", coins);
        inventory.SetAmount("item.gems", gems);
        inventory.SetAmount("item.whetstone", whetstones);
    }
    // "added sword", "equipped sword", "changed", ... as the system raises them.
    void Record() {
        const auto name = [](const EquipmentItemPtr& item) { return item->Data().Title(); };
        _log += equipment.OnEquipmentAdded.Connect(
            [this, name](const EquipmentItemPtr& item) { events.push_back("added " + name(item)); });
        _log += equipment.OnEquipmentRemoved.Connect(
            [this, name](const EquipmentItemPtr& item) { events.push_back("removed " + name(item)); });
        _log += equipment.OnEquipped.Connect(
            [this, name](const EquipmentItemPtr& item) { events.push_back("equipped " + name(item)); });
        _log += equipment.OnUnequipped.Connect(
            [this, name](const EquipmentItemPtr& item) { events.push_back("unequipped " + name(item)); });
        _log += equipment.OnEquippedItemChanged.Connect([this] { events.push_back("changed"); });
    }

    EquipmentContent content;
    InventorySystem inventory;
    EquipmentSystem equipment{content.Config(), inventory};
    std::vector<std::string> events;

  private:
    Connections _log;
};

}  // namespace quorvane::test
