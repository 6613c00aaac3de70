/*
 * Checks what a feature record derives from its authored fields (lock labels, popup flags) and
 * what CheckFeatureRules reports about a set of features. The fixture writes JSON into a temporary
 * folder and loads it into one database, either one feature at a time or as a whole set. The last
 * test runs the same rules over the game's own content.
 */
#include "defs/features/feature_unlock_config.h"
#include "defs/features/features_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record.h"
#include "engine/platform/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

class Features : public ::testing::Test {
  protected:
    // The database is built on a registry that is still empty, so the kinds have to be registered
    // before the first load. It also needs the registry declared ahead of it, since members are
    // built in order of declaration.
    Features() : database(kinds) { RegisterFeaturesKinds(kinds); }
    void Write(const std::string& file, const std::string& text) { folder.Write(file, text); }
    // Each in a folder of its own, loaded beside the earlier ones.
    const FeatureItemData& Feature(const std::string& fields) {
        const std::string name = "f" + std::to_string(++count);
        // The fields are bare JSON members without braces, put after the guid. The first call
        // writes f1/features/f1.json with the guid feature.f1 and then loads the folder f1, so
        // that the record lies under features/ as in real content.
        Write(name + "/features/" + name + ".json", R"({"guid": "feature.)" + name + "\", " + fields + "}");
        // An ASSERT cannot stand here, because it returns without a value and this method returns
        // a reference.
        EXPECT_TRUE(database.Load(folder.Path(name))) << ToString(database.Errors());
        return *database.Find<FeatureItemData>("feature." + name);
    }

    TempFolder folder;
    KindRegistry kinds;
    ContentDatabase database;
    int count = 0;
};

TEST_F(Features, TheLockLabelsFollowTheUnlockRule) {
    const FeatureItemData& level =
        Feature(R"("title": "Arena", "featureUnlockType": "LEVEL_REQUIREMENT", "levelIndex": 4)");
    // Levels are stored from 0 and shown from 1, so levelIndex 4 reads as Level 5.
    EXPECT_EQ(level.UnlockRequirementMessage(), "Reach Level 5");
    EXPECT_EQ(level.UnlockAtRequirementMessage(), "Reach Level 5");

    const FeatureItemData& stage = Feature(
        R"("title": " Hard\n Mode ", "featureUnlockType": "STAGE_COMPLETE_REQUIREMENT", "stageIndex": 2)");
    // The raw string leaves \n to the JSON reader, which makes it a line break. The single line
    // title drops the outer blanks and joins the break and the space after it into one space.
    EXPECT_EQ(stage.SingleLineTitle(), "Hard Mode");
    EXPECT_EQ(stage.UnlockRequirementMessage(), "Complete Stage 3");
    // The two labels count differently: stageIndex 2 is the third stage, which must be completed,
    // and the feature is then there at the fourth.
    EXPECT_EQ(stage.UnlockAtRequirementMessage(), "Unlock Hard Mode\nat Stage 4");

    const FeatureItemData& manual = Feature(R"("title": "Hero\nCards", "featureUnlockType": "MANUAL")");
    EXPECT_EQ(manual.UnlockRequirementMessage(), "Unlock Hero\nCards");
    // The first label keeps the title's line break, the second uses the single line title.
    EXPECT_EQ(manual.UnlockAtRequirementMessage(), "Unlock Hero Cards");
}

TEST_F(Features, OpenAndDisabledFeaturesAreNeverAnnounced) {
    struct Case {
        const char* type;
        bool showPopup;
    };
    for (const Case c : {Case{"UNLOCKED", false}, Case{"DISABLED", false}, Case{"MANUAL", true},
                         Case{"LEVEL_REQUIREMENT", true}, Case{"OFFER_ENABLED", true}}) {
        const FeatureItemData& feature = Feature(
            std::string(R"("showPopup": true, "forceEventQueueInFront": true, "featureUnlockType": ")") +
            c.type + "\"");
        EXPECT_EQ(feature.ShowPopup(), c.showPopup) << c.type;
        // This holds for UNLOCKED and DISABLED too, where ShowPopup() is false: the flag depends
        // on the authored showPopup and not on the unlock type.
        EXPECT_TRUE(feature.ForceEventQueueInFront()) << c.type;
    }
    EXPECT_FALSE(
        Feature(R"("forceEventQueueInFront": true, "featureUnlockType": "MANUAL")").ForceEventQueueInFront());
}

TEST_F(Features, TheRulesWantNamedFeaturesInTheCollectionOnceAndTheRightOnesManual) {
    Write("features/chests.json", R"({"guid": "feature.chests", "featureUnlockType": "LEVEL_REQUIREMENT"})");
    Write("features/heroes.json", R"({"guid": "feature.heroes", "featureUnlockType": "MANUAL"})");
    Write("features/upgrades.json", R"({"guid": "feature.upgrades", "featureUnlockType": "MANUAL"})");
    Write("features/shop.json", R"({"guid": "feature.shop"})");
    Write("feature_configs/c.json", R"({"guid": "features.c", "stageChestFeature": "feature.chests",
        "heroFeature": "feature.heroes", "heroUpgrades": "feature.upgrades", "shopFeature": "feature.shop",
        "collection": ["feature.chests", "feature.heroes", "feature.upgrades", "feature.heroes"]})");
    ASSERT_TRUE(database.Load(folder.Path())) << ToString(database.Errors());
    std::vector<std::string> found;
    for (const ContentError& error : CheckFeatureRules(database))
        found.push_back(error.file + ": " + error.path);
    // Position 3 repeats feature.heroes, and feature.shop is not in the collection. The other two
    // are in it but have the wrong unlock type: feature.chests has to be MANUAL and is not,
    // feature.upgrades is MANUAL and must not be.
    EXPECT_THAT(found,
                ::testing::UnorderedElementsAre("features.c: collection[3]", "features.c: shopFeature",
                                                "features.c: stageChestFeature", "features.c: heroUpgrades"));
}

TEST(FeatureContent, TheGamesFeaturesKeepTheRules) {
    KindRegistry kinds;
    RegisterFeaturesKinds(kinds);
    ContentDatabase database(kinds);
    ASSERT_TRUE(database.Load(QUORVANE_TEST_CONTENT)) << ToString(database.Errors());
    for (const ContentError& error : CheckFeatureRules(database))
        ADD_FAILURE() << error.ToString();
    ASSERT_EQ(database.All<FeatureUnlockConfig>().size(), 1u);
    // The rules above already refuse a feature listed twice, so equal counts mean that no feature
    // is left out of the collection.
    EXPECT_EQ(database.All<FeatureUnlockConfig>().front()->Collection().size(),
              database.All<FeatureItemData>().size());
}

}  // namespace
}  // namespace quorvane
