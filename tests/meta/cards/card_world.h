/*
 * Wires the card, drop and chest systems together over loaded test content and lets a test steer
 * what surrounds them: heroes, stages, the cohort and the remote config. C++ builds the members in
 * the order they are declared, and later ones hold on to earlier ones, so that order must be kept.
 * A test creates the world, chooses a cohort or lists heroes if it needs to, calls Start once and
 * then opens chests. The cards in the collection are shared by the resolver's users, the provider
 * and the chests, so an unlock made on them affects later draws.
 */
#pragma once
// The unit cards, their chest pools, drops and the chest system built together over the test content in
// fixtures/, the way the project binds them, with heroes and stages that a test moves by hand.

#include "core/fakes/fake_remote_config.h"
#include "core/random/random_service.h"
#include "core/remote_config/ab_test_service.h"
#include "core/remote_config/card_pack_variant.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/cards/unit_card_config.h"
#include "defs/items/items_kinds.h"
#include "defs/units/units_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/gfx/rig_record.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "engine/tween/tween_runner.h"
#include "meta/cards/chest_available_unit_card_provider.h"
#include "meta/cards/unit_card_heroes.h"
#include "meta/cards/unit_card_progression_resolver.h"
#include "meta/cards/unit_card_rarity_drop_resolver.h"
#include "meta/cards/unit_card_received_material_calculator.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/inventory_system.h"
#include "meta/shop/chest_system.h"
#include "meta/stages/stage_world.h"
#include "meta/stats/stats_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace quorvane::test {

// Keeps the placement of plain events for a test to read; events that carry rewards or a price are
// dropped.
class NoEconomyAnalytics final : public EconomyAnalytics {
  public:
    void TrackEconomy(const EconomyEvent& event) override { placements.push_back(event.Placement); }
    void TrackEconomy(const EconomyEvent&, const Rewards&) override {}
    void TrackEconomy(const EconomyEvent&, const Price&) override {}
    std::string CurrentLocation() const override { return "cards"; }
    std::vector<std::string> placements;
};

// Heroes are compared by address, so the pointers have to come from the world's own database. The
// two lists are open to tests: changing them directly raises no event, while Unlock does.
class FakeHeroes final : public IUnitCardHeroes {
  public:
    std::vector<const HeroItemData*> Heroes() const override { return heroes; }
    bool IsUnlocked(const HeroItemData& hero) const override {
        return std::find(unlocked.begin(), unlocked.end(), &hero) != unlocked.end();
    }
    Event<const HeroItemData&>& OnHeroUnlocked() override { return _unlocked; }
    void Unlock(const HeroItemData& hero) {
        // The hero joins the list before the event goes out, so a listener that asks IsUnlocked
        // during the event already gets true. A second unlock of the same hero would add it and
        // raise the event again.
        unlocked.push_back(&hero);
        _unlocked(hero);
    }

    std::vector<const HeroItemData*> heroes;
    std::vector<const HeroItemData*> unlocked;

  private:
    Event<const HeroItemData&> _unlocked;
};

inline std::filesystem::path CardFixtures() {
    return std::filesystem::path(QUORVANE_TEST_CONTENT).parent_path() / "tests/meta/cards/fixtures";
}

class CardWorld {
  public:
    CardWorld() {
        // The variants are read through the A/B tests, so those are made ready first.
        abTests.Initialize();
        variants.Initialize();
        // The same seed for each new world keeps a test's draws the same from run to run and
        // independent of the tests before it.
        RandomService::SetSeed(1234);
    }

    // Without a save, as the save handler leaves the collection at a first start: every card locked at
    // level 0.
    void Start(bool fromSave = false) {
        // When starting from a save, the caller has to have put the cards into the collection
        // already, as nothing is added here.
        if (!fromSave)
            for (const auto& [guid, data] : config.Collection().Items())
                cards.AddItem(std::make_unique<UnitCardItem>(*data));
        // The provider sorts the cards of the collection into its pools, so the collection has to
        // be complete and initialized before it.
        cards.Initialize();
        provider.Initialize();
    }
    // Overrides the variant in the A/B tests, which the resolvers ask through the variant
    // provider. The tests call it before Start.
    void SetCohort(std::string_view raw) {
        abTests.OverrideVariant(std::string(CardPackVariantParser::Key), std::string(raw));
    }

    template <class T>
    const T& Get(const std::string& guid) const {
        const T* found = database.Find<T>(guid);
        EXPECT_NE(found, nullptr) << guid;
        return *found;
    }
    // Takes the live item with its level and lock state, so it needs Start first; "s1" finds
    // "unit_card.s1". Chest and Hero return authored data and work at once.
    UnitCardItem& Card(const std::string& name) const { return *cards.GetItemByGuid("unit_card." + name); }
    const ChestData& Chest(const std::string& name) const { return Get<ChestData>("chest." + name); }
    const HeroItemData& Hero(const std::string& name) const { return Get<HeroItemData>("hero." + name); }

    KindRegistry kinds;
    ContentDatabase database{kinds};
    // The load runs as this member's initializer: after the kinds and the database it needs, and
    // before the config references below, which look up their records at once. Moving it below
    // them would leave them nothing to find.
    bool loaded = Load();
    const UnitCardConfig& config = Get<UnitCardConfig>("unit_card_config.main");
    const UnitCardCohortConfig& cohortA = Get<UnitCardCohortConfig>("cards.cohort_a");
    const ModifiersCohortConfig& cohortB = Get<ModifiersCohortConfig>("modifiers_cohort.b");

    RandomService random;
    TempFolder folder;
    FileSystem files;
    // Stored in a temporary folder of this world, so a variant saved by one test doesn't reach
    // another.
    Preferences preferences{files, folder.Path("preferences.json")};
    testing::FakeRemoteConfig remote;
    TweenRunner delays;
    ABTestService abTests{remote, preferences, delays};
    CardPackVariantProvider variants{abTests};
    StageWorld stages;
    InventorySystem inventory;
    NoEconomyAnalytics analytics;
    FakeHeroes heroes;

    UnitCardProgressionResolver resolver{variants, config, cohortA, cohortB};
    UnitCardSystem cards{config, inventory, heroes, resolver, cohortA, analytics};
    UnitCardReceivedMaterialCalculator received{cards, cohortA};
    ChestAvailableUnitCardProvider provider{cards, stages.System(), heroes, variants, cohortA, received};
    UnitCardRarityDropResolver drops{variants, provider, cohortA};
    ChestSystem chests{provider, cards, variants, drops};

  private:
    // Kinds are registered before the load, which needs them to turn records into typed data. Each
    // content error fails the running test with its own text, so a broken fixture shows up before
    // the draws go wrong.
    bool Load() {
        RegisterItemsKinds(kinds);
        RegisterCardsKinds(kinds);
        RegisterRigKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterStatsKinds(kinds);
        database.Load(CardFixtures());
        for (const ContentError& error : database.Errors())
            ADD_FAILURE() << error.ToString();
        return database.Errors().empty();
    }
};

}  // namespace quorvane::test
