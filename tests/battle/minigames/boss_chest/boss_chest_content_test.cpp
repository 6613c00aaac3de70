// The game's runes: both collections hold a rune of every global module kind, each with an icon of its
// own, and the active collection follows the player's cohort at every look.

#include "battle/battle_fixture.h"
#include "battle/minigames/boss_chest/meta_boss_chest_rune_sources.h"
#include "core/fakes/fake_remote_config.h"
#include "core/remote_config/ab_test_service.h"
#include "core/remote_config/card_pack_variant.h"
#include "defs/buildings/ability_stat_modules.h"
#include "defs/buildings/effect_modules.h"
#include "defs/buildings/unit_stat_modules.h"
#include "defs/cards/unit_card_config.h"
#include "defs/upgrades/boss_chest_upgrade_collection.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/content/content_database.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "engine/tween/tween_runner.h"

#include <gmock/gmock.h>

#include <set>
#include <typeindex>

namespace quorvane::test {
namespace {

// Looks up one of the shipped collections, so the guid must name a record in the game's content.
const BossChestUpgradeCollection& Collection(std::string_view guid) {
    const BossChestUpgradeCollection* collection = GameContent().Find<BossChestUpgradeCollection>(guid);
    EXPECT_NE(collection, nullptr) << guid;
    return *collection;
}

TEST(BossChestContent, BothCollectionsCoverEveryGlobalModuleKindWithIconsOfTheirOwn) {
    // The sets are compared whole: a collection fails when it lacks one of these kinds and also
    // when it holds a module of another kind. A new global module kind in the runes has to be
    // added here as well.
    const std::set<std::type_index> kinds{
        typeid(FightStartBuffBuildingUpgradeModule),
        typeid(GlobalAddStatUnitBuildingUpgradeModule),
        typeid(GlobalAddStatAbilityBuildingUpgradeModule),
        typeid(GlobalMultiplyStatAbilityBuildingUpgradeModule),
        typeid(GlobalAddCurrentStatUnitBuildingUpgradeModule),
        typeid(GlobalAddCurrentStatAbilityBuildingUpgradeModule),
        typeid(GlobalAdjacentUnitsMultiplyStatUnitBuildingUpgradeModule),
        typeid(GlobalOccupiedNeighborsMultiplyStatUnitBuildingUpgradeModule)};
    // Icons are gathered across both collections, while the covered kinds start afresh for each. A
    // rune in the second collection may therefore not reuse an icon of the first.
    std::set<std::string> icons;
    for (const char* guid : {"boss_chest.runes", "boss_chest.runes_cohort_b"}) {
        std::set<std::type_index> covered;
        for (const Ref<BaseGameplayUpgrade>& rune : Collection(guid).Upgrades()) {
            // The collection holds references to the base upgrade, and only the modular kind has
            // modules to look through. The assertion ends the test before a rune of another kind
            // is used.
            const auto* modular = dynamic_cast<const ModularBuildingUpgrade*>(rune.Get());
            ASSERT_NE(modular, nullptr) << rune.Guid();
            EXPECT_TRUE(modular->IsGlobal()) << rune.Guid();
            // Taking typeid of the dereferenced module gives its concrete kind; the pointer's own
            // type would be the same for all of them.
            for (const auto& module : modular->Modules())
                covered.insert(typeid(*module));
            EXPECT_TRUE(icons.insert(rune->Icon().name).second) << rune.Guid() << " shares its icon";
        }
        EXPECT_EQ(covered, kinds) << guid;
    }
}

TEST(BossChestContent, TheActiveCollectionFollowsTheCohortAtEveryLook) {
    // The preferences live in a temporary folder, so a variant stored by an earlier run cannot
    // decide the outcome.
    TempFolder folder;
    FileSystem files;
    Preferences preferences{files, folder.Path("preferences.json")};
    testing::FakeRemoteConfig remote;
    TweenRunner delays;
    ABTestService abTests{remote, preferences, delays};
    CardPackVariantProvider cohort{abTests};
    abTests.Initialize();
    cohort.Initialize();
    const auto* config = GameContent().Find<ModifiersCohortConfig>("modifiers_cohort.main");
    ASSERT_NE(config, nullptr);
    const BossChestUpgradeCollection& scene = Collection("boss_chest.runes");
    // The sources are built once, before any variant is forced. A collection chosen in the
    // constructor and kept would fail the checks below. Only the scene's collection is handed in;
    // the one for cohort B is not.
    MetaBossChestRuneSources sources(&scene, nullptr, nullptr, nullptr, &cohort, config);

    abTests.OverrideVariant(std::string(CardPackVariantParser::Key),
                            std::string(CardPackVariantParser::Control));
    EXPECT_EQ(sources.ActiveCollection(), &scene);
    abTests.OverrideVariant(std::string(CardPackVariantParser::Key),
                            std::string(CardPackVariantParser::CohortB));
    // Cohort B is the one variant here that swaps the collection. It is compared by address, so it
    // must be the very record in the game's content and not an equal copy.
    EXPECT_EQ(sources.ActiveCollection(), &Collection("boss_chest.runes_cohort_b"));
    abTests.OverrideVariant(std::string(CardPackVariantParser::Key),
                            std::string(CardPackVariantParser::CohortA));
    // Going from cohort B to cohort A brings the scene's collection back, so an earlier switch
    // leaves nothing behind.
    EXPECT_EQ(sources.ActiveCollection(), &scene);
    EXPECT_TRUE(sources.ChestRounds().empty()) << "no stage, no rounds";
}

}  // namespace
}  // namespace quorvane::test
