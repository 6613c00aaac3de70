#include "battle/run/upgrades/run_upgrades_kinds.h"
#include "defs/items/items_kinds.h"
#include "defs/units/definitions_fixture.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class RunUpgradesContent : public ContentFolder {
  public:
    explicit RunUpgradesContent(const ContentFiles& files) {
        RegisterRigKinds(kinds);
        RegisterItemsKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterRunUpgradesKinds(kinds);
        Load(files);
    }
};

TEST(RunUpgradesRules, EveryUpgradeIsInTheCollectionAndTheOffersHaveTheirFiller) {
    const ContentFiles upgrades = {{"upgrades/coins.json", R"({"guid": "coins", "$type": "RewardUpgrade"})"},
                                   {"upgrades/more.json", R"({"guid": "more", "$type": "RewardUpgrade"})"}};
    ContentFiles good = upgrades;
    good.push_back({"upgrades_configs/main.json", R"({"guid": "config", "addCoinsUpgrade": "coins"})"});
    good.push_back({"upgrade_collections/all.json", R"({"guid": "all", "collection": ["coins", "more"]})"});
    RunUpgradesContent clean(good);
    ASSERT_TRUE(clean.loaded);
    EXPECT_THAT(CheckRunUpgradesRules(clean.database), IsEmpty());

    ContentFiles bad = upgrades;
    bad.push_back({"upgrades_configs/main.json", R"({"guid": "config"})"});
    bad.push_back({"upgrade_collections/all.json", R"({"guid": "all", "collection": ["coins"]})"});
    RunUpgradesContent broken(bad);
    ASSERT_TRUE(broken.loaded);
    EXPECT_THAT(CheckRunUpgradesRules(broken.database),
                ElementsAre(Field(&ContentError::path, "addCoinsUpgrade"),
                            Field(&ContentError::message, HasSubstr("more is missing"))));
}

}  // namespace
}  // namespace quorvane::test
