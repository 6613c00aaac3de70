// The rules of content/menu_tutorials/: every tutorial names a feature of the collection, no feature keys
// two tutorials, the hero cards tutorial is keyed by the feature config's own slot, and it has three tips.

#include "ui/tutorials/menu_tutorials_config.h"
#include "defs/features/features_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/platform/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

using ::testing::UnorderedElementsAre;

class MenuTutorialsContent : public ::testing::Test {
  protected:
    MenuTutorialsContent() : database(kinds) {
        RegisterFeaturesKinds(kinds);
        RegisterMenuTutorialsKinds(kinds);
    }
    // Features a, cards and x0 to x12 are in the collection, stray is not; the config's hero cards
    // tutorial is cards.
    std::vector<std::string> Errors(const std::string& tutorials) {
        std::string collection = R"("feature.a", "feature.cards")";
        std::vector<std::string> names = {"a", "cards", "stray"};
        for (int i = 0; i < 13; ++i) {
            names.push_back("x" + std::to_string(i));
            collection += ", \"feature.x" + std::to_string(i) + "\"";
        }
        for (const std::string& name : names)
            folder.Write("features/" + name + ".json",
                         R"({"guid": "feature.)" + name + R"(", "featureUnlockType": "MANUAL"})");
        folder.Write("feature_configs/f.json",
                     R"({"guid": "features.f", "heroCardsTutorial": "feature.cards", "collection": [)" +
                         collection + "]}");
        folder.Write("menu_tutorials/t.json", R"({"guid": "menu_tutorials.t", )" + tutorials + "}");
        EXPECT_TRUE(database.Load(folder.Path())) << ToString(database.Errors());
        std::vector<std::string> found;
        for (const ContentError& error : CheckMenuTutorialRules(database))
            found.push_back(error.path);
        return found;
    }
    // Every tutorial but the hero cards one keyed by a feature of its own, x0 to x12 in order, but for the
    // fields given.
    static std::string AllBut(const std::string& given) {
        std::string text;
        const char* fields[] = {
            "stageChestTutorial",     "dailyRewardsTutorial",     "patrolRewardsTutorial",
            "endlessModeTutorial",    "pvpArenaTutorial",         "talentCollectionTutorial",
            "equipmentTutorial",      "equipmentUpgradeTutorial", "playerUpgradeTutorial",
            "shopTutorial",           "heroSelectTutorial",       "heroUpgradeTutorial",
            "unitCardUpgradeTutorial"};
        for (int i = 0; i < 13; ++i)
            if (given.find(std::string("\"") + fields[i] + "\"") == std::string::npos)
                text += std::string("\"") + fields[i] + "\": \"feature.x" + std::to_string(i) + "\", ";
        return text + given;
    }

    TempFolder folder;
    KindRegistry kinds;
    ContentDatabase database;
};

TEST_F(MenuTutorialsContent, EachTutorialNamesAFeatureOfTheCollectionThatKeysItAlone) {
    EXPECT_THAT(
        Errors(AllBut(R"("heroCardsTutorial": "feature.cards", "heroCardsTips": ["one", "two", "three"])")),
        ::testing::IsEmpty());
}

TEST_F(MenuTutorialsContent, AMissingStrayOrSharedFeatureIsReported) {
    // The stage chest tutorial keeps x0, which the hero select tutorial takes too.
    EXPECT_THAT(Errors(AllBut(R"("dailyRewardsTutorial": "", "shopTutorial": "feature.stray",
                                 "heroSelectTutorial": "feature.x0", "heroCardsTutorial": "feature.cards",
                                 "heroCardsTips": ["one", "two", "three"])")),
                UnorderedElementsAre("dailyRewardsTutorial", "shopTutorial", "heroSelectTutorial"));
}

TEST_F(MenuTutorialsContent, TheHeroCardsTutorialIsTheFeatureConfigsOwnAndHasThreeTips) {
    EXPECT_THAT(Errors(AllBut(R"("heroCardsTutorial": "feature.a", "heroCardsTips": ["one", ""])")),
                UnorderedElementsAre("heroCardsTutorial", "heroCardsTips", "heroCardsTips[1]"));
}

}  // namespace
}  // namespace quorvane
