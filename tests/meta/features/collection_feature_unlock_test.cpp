/*
 * Tests the rules that make collection features pending, using fake heroes and alerts. The fixture
 * writes feature records as JSON to a temporary folder, loads them through the content database
 * and, in Start, builds the unlock system with its processors. Tests set the state of the fakes,
 * raise their events by hand and read the pending list, which names features whose conditions are
 * met but which are not unlocked yet. Anything meant to count as present at start, such as saved
 * guids or an active alert, must be set before Start.
 */
#include "defs/debug/debugger_config.h"
#include "defs/debug/debugger_system.h"
#include "defs/features/feature_unlock_config.h"
#include "defs/features/features_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record.h"
#include "engine/platform/temp_folder.h"
#include "meta/features/collection_feature_unlock_processors.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/no_tutorials.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace quorvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Changing a field here tells nobody; a test must also raise the matching event. The initial 3
// unlocked heroes equal the default selection, so the hero rule begins just short of its
// condition.
class FakeHeroes final : public HeroFeatureSource {
  public:
    int UnlockedHeroCount() const override { return unlocked; }
    int DefaultSelectedHeroCount() const override { return 3; }
    Event<>& OnCollectibleItemUnlocked() override { return heroUnlocked; }
    bool IsSelectionTriggerHeroUnlocked() const override { return triggerUnlocked; }
    Event<>& OnSelectionTriggerHeroUnlockedChanged() override { return triggerChanged; }
    void SetUpgradeUnlocked(bool value) override { upgradeUnlocked.push_back(value); }
    void RefreshAllUpgradeAlerts() override { ++alertRefreshes; }

    int unlocked = 3;
    bool triggerUnlocked = false;
    Event<> heroUnlocked, triggerChanged;
    std::vector<bool> upgradeUnlocked;
    int alertRefreshes = 0;
};

class FakeAlert final : public UpgradeAlert {
  public:
    bool IsAlertActive() const override { return active; }
    Event<>& OnAlertUpgradeChanged() override { return changed; }
    // The value is stored before the event is raised, so a listener that asks IsAlertActive sees
    // the new state. The event comes even when the value is unchanged.
    void Set(bool value) {
        active = value;
        changed();
    }

    bool active = false;
    Event<> changed;
};

// Heroes, hero selection and unit-card upgrades MANUAL; equipment upgrades DISABLED; hero upgrades by level.
class CollectionFeatures : public ::testing::Test {
  protected:
    CollectionFeatures() : database(kinds) {
        // Kinds must be registered before Load, which needs them to read the records written
        // below.
        RegisterFeaturesKinds(kinds);
        const std::pair<const char*, const char*> files[] = {
            {"heroes", "MANUAL"},
            {"selection", "MANUAL"},
            {"cards", "MANUAL"},
            {"equipment", "DISABLED"},
            {"hero_upgrades", "LEVEL_REQUIREMENT"},
        };
        for (const auto& [name, type] : files)
            Write(
                std::string("features/") + name + ".json",
                std::string(R"({"guid": "feature.)") + name + R"(", "featureUnlockType": ")" + type + "\"}");
        Write("feature_configs/c.json", R"({"guid": "features.c", "heroFeature": "feature.heroes",
            "heroSelection": "feature.selection", "unitCardUpgrades": "feature.cards",
            "equipmentUpgrades": "feature.equipment", "heroUpgrades": "feature.hero_upgrades",
            "collection": ["feature.heroes", "feature.selection", "feature.cards", "feature.equipment",
                           "feature.hero_upgrades"]})");
        Write(
            "feature_configs/twice.json",
            R"({"guid": "features.twice", "collection": ["feature.heroes", "feature.cards", "feature.heroes"]})");
        EXPECT_TRUE(database.Load(folder.Path())) << ToString(database.Errors());
        config = database.Find<FeatureUnlockConfig>("features.c");
    }
    void Write(const std::string& file, const std::string& text) { folder.Write(file, text); }
    std::vector<std::string> Pending() const {
        std::vector<std::string> guids;
        for (const FeatureItem* item : features->GetPendingUnlockFeatures())
            guids.push_back(item->Data().Guid());
        return guids;
    }
    // Dereferences the lookup, so Start must have run and the name must be one from the
    // collection.
    FeatureItem& Item(const char* name) { return *features->GetFeatureItem(std::string("feature.") + name); }
    void Start() {
        features = std::make_unique<FeatureUnlockSystem>(*config, debugger, tutorials);
        hero = std::make_unique<HeroFeatureUnlockProcessor>(*features, *config, heroes);
        selection = std::make_unique<HeroSelectionFeatureUnlockProcessor>(*features, *config, heroes);
        cards = std::make_unique<UnitCardUpgradeFeatureUnlockProcessor>(*features, *config, cardAlert);
        equipment =
            std::make_unique<EquipmentUpgradeFeatureUnlockProcessor>(*features, *config, equipmentAlert);
        heroUpgrades = std::make_unique<HeroUpgradeFeatureUnlockProcessor>(*features, *config, heroes);
        // Saved guids go in after the processors are built and before Initialize, which settles
        // the items as locked or unlocked and applies the rules.
        features->UnlockedFeatureGuids() = saved;
        features->Initialize();
    }

    TempFolder folder;
    KindRegistry kinds;
    ContentDatabase database;
    const FeatureUnlockConfig* config = nullptr;
    DebuggerConfig debuggerConfig;
    DebuggerSystem debugger{debuggerConfig, false};
    test::NoTutorials tutorials;
    FakeHeroes heroes;
    FakeAlert cardAlert, equipmentAlert;
    std::vector<std::string> saved;
    // Declared before the processors, which are built on it, so that they are destroyed first.
    std::unique_ptr<FeatureUnlockSystem> features;
    std::unique_ptr<HeroFeatureUnlockProcessor> hero;
    std::unique_ptr<HeroSelectionFeatureUnlockProcessor> selection;
    std::unique_ptr<UnitCardUpgradeFeatureUnlockProcessor> cards;
    std::unique_ptr<EquipmentUpgradeFeatureUnlockProcessor> equipment;
    std::unique_ptr<HeroUpgradeFeatureUnlockProcessor> heroUpgrades;
};

TEST_F(CollectionFeatures, HeroesWaitForMoreHeroesThanTheDefaultSelection) {
    Start();
    // 3 heroes are not more than the default 3, so nothing happens; the fourth makes 4 > 3.
    heroes.heroUnlocked();
    EXPECT_THAT(Pending(), IsEmpty());
    heroes.unlocked = 4;
    heroes.heroUnlocked();
    EXPECT_THAT(Pending(), ElementsAre("feature.heroes"));
}

TEST_F(CollectionFeatures, SelectionAndCardUpgradesWaitForTheHeroFeatureAndTheirOwnTrigger) {
    Start();
    heroes.triggerUnlocked = true;
    heroes.triggerChanged();
    cardAlert.Set(true);
    EXPECT_THAT(Pending(), IsEmpty());  // the hero feature is still locked

    // Both triggers are already active, so unlocking the hero feature is enough to make the two
    // dependants pending, with no new event from either.
    features->UnlockFeature(Item("heroes"));
    EXPECT_THAT(Pending(), ElementsAre("feature.selection", "feature.cards"));
    features->UnlockFeature(Item("cards"));
    features->UnlockFeature(Item("selection"));
    // Unlocked features no longer listen.
    cardAlert.Set(true);
    heroes.triggerChanged();
    EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(CollectionFeatures, EquipmentUpgradesFollowTheirAlertWhateverTheirType) {
    // The alert is active before Start and has raised no event by the first check, so the rule has
    // to look at the present state too. The DISABLED type does not stop it.
    equipmentAlert.active = true;
    Start();
    EXPECT_THAT(Pending(), ElementsAre("feature.equipment"));
    features->UnlockFeature(Item("equipment"));
    equipmentAlert.Set(true);
    EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(CollectionFeatures, HeroUpgradesCopyTheirStateIntoTheHeroesAndAreNeverPending) {
    Start();
    // Start copies the locked state once and unlocking copies the new one. An alert refresh comes
    // with each copy, hence 2 below.
    EXPECT_THAT(heroes.upgradeUnlocked, ElementsAre(false));
    features->UnlockFeature(Item("hero_upgrades"));
    EXPECT_THAT(heroes.upgradeUnlocked, ElementsAre(false, true));
    EXPECT_EQ(heroes.alertRefreshes, 2);
    EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(CollectionFeatures, FeaturesUnlockedAtStartSetUpNoRule) {
    saved = {"feature.heroes", "feature.selection", "feature.cards", "feature.equipment",
             "feature.hero_upgrades"};
    // The conditions of the hero, selection, card and equipment rules all hold here, so the list
    // stays empty only because the saved guids count as unlocked.
    heroes.unlocked = 9;
    heroes.triggerUnlocked = true;
    cardAlert.active = equipmentAlert.active = true;
    Start();
    heroes.heroUnlocked();
    cardAlert.Set(true);
    equipmentAlert.Set(true);
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_THAT(heroes.upgradeUnlocked, ElementsAre(true));
}

TEST_F(CollectionFeatures, AFeatureListedTwiceIsAnArgumentError) {
    FeatureUnlockSystem twice(*database.Find<FeatureUnlockConfig>("features.twice"), debugger, tutorials);
    // The system is built without processors: the duplicate feature.heroes is rejected by
    // Initialize itself, not by the constructor or by Load.
    EXPECT_THROW(twice.Initialize(), std::invalid_argument);
}

}  // namespace
}  // namespace quorvane
