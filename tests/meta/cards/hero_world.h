#pragma once
// The hero collection over the small test content in fixtures/: heroes a and b unlocked by default, c
// locked and rare, d, e and f earned at stages 1, 2 and 4, g and h at 10 and 20 keys, and one that never
// levels. COMMON heroes level three times (100 coins, then 200 and 5 tomes, then 300 and 10 tomes).

#include "core/fakes/fake_remote_config.h"
#include "core/remote_config/ab_test_service.h"
#include "core/remote_config/card_pack_variant.h"
#include "defs/cards/hero_config.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/items/items_kinds.h"
#include "defs/units/units_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/gfx/rig_record.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "engine/tween/tween_runner.h"
#include "meta/cards/hero_system.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/inventory_system.h"
#include "meta/stats/stats_kinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quorvane::test {

class RecordedEconomy final : public EconomyAnalytics {
  public:
    void TrackEconomy(const EconomyEvent& event) override { events.push_back(event); }
    void TrackEconomy(const EconomyEvent& event, const Rewards&) override { events.push_back(event); }
    void TrackEconomy(const EconomyEvent& event, const Price&) override { events.push_back(event); }
    std::string CurrentLocation() const override { return "heroes"; }

    std::vector<EconomyEvent> events;
};

struct HeroContent {
    HeroContent() : database(kinds) {
        // The fixtures are the unit cards' too, whose runes unlock in-run upgrades on their units.
        RegisterItemsKinds(kinds);
        RegisterCardsKinds(kinds);
        RegisterRigKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterStatsKinds(kinds);
        database.Load(std::filesystem::path(QUORVANE_TEST_CONTENT).parent_path() /
                      "tests/meta/cards/fixtures");
        for (const ContentError& error : database.Errors())
            ADD_FAILURE() << error.ToString();
    }
    const HeroConfig& Config() const { return *database.Find<HeroConfig>("hero_config.test"); }

    KindRegistry kinds;
    ContentDatabase database;
};

// The heroes as their save handler leaves them on a fresh profile: one locked hero per definition.
class HeroWorld {
  public:
    HeroWorld() {
        inventory.Load(*content.database.Find<InventoryCollection>("inventory.cards"), {});
        for (const auto& [guid, data] : content.Config().Collection().Items())
            heroes.AddItem(std::make_unique<HeroItem>(*data));
    }
    HeroItem& Hero(const std::string& name) { return *heroes.GetItemByGuid("hero." + name); }
    void SetCohortB() {
        abTests.OverrideVariant(std::string(CardPackVariantParser::Key),
                                std::string(CardPackVariantParser::CohortB));
        variants.RefreshFromService();
    }
    static std::vector<std::string> Guids(const std::vector<HeroItem*>& items) {
        std::vector<std::string> guids;
        for (const HeroItem* item : items)
            guids.push_back(item->Data().Guid().substr(5));
        return guids;
    }

    HeroContent content;
    TempFolder folder;
    FileSystem files;
    Preferences preferences{files, folder.Path("preferences.json")};
    testing::FakeRemoteConfig remote;
    TweenRunner delays;
    ABTestService abTests{remote, preferences, delays};
    CardPackVariantProvider variants{abTests};
    InventorySystem inventory;
    RecordedEconomy economy;
    HeroSystem heroes{content.Config(), inventory, economy, variants,
                      content.database.Find<CollectibleLevelUpCollection>("level_up.cohort")};
};

}  // namespace quorvane::test
