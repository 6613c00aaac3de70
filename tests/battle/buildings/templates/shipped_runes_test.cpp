// The shipped runes that act on standing buildings: each finds, on a board of the starting cards, a
// building that it would change (a rune that no building answers is never offered), and the ones that
// change numbers change them.

#include "battle/abilities/shared_ability.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/modules/building_module_application.h"
#include "defs/abilities/debuff_data.h"
#include "template_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace quorvane::test {
namespace {

std::vector<std::string> StandingRunes() {
    std::vector<std::string> guids;
    for (const BaseGameplayUpgrade* upgrade : GameContent().All<BaseGameplayUpgrade>())
        if (const auto* rune = dynamic_cast<const ModularBuildingUpgrade*>(upgrade);
            rune != nullptr && !rune->IsGlobal() && rune->Guid().rfind("rune", 0) == 0)
            guids.push_back(rune->Guid());
    std::ranges::sort(guids);
    return guids;
}

class ShippedRune : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedRune, WouldChangeABuildingOfTheStartingCards) {
    const auto& rune = Shipped<ModularBuildingUpgrade>(GetParam());
    TemplateBoard board;
    const std::vector<BaseBuilding*> buildings{&board.Build("building.knight_barracks", {1, 1}),
                                               &board.Build("building.archer_camp", {2, 1}),
                                               &board.Build("building.archer_tower", {3, 1})};
    int targets = 0;
    for (BaseBuilding* building : buildings)
        if (rune.CanTargetBuilding(&building->Runtime().BuildingData()) &&
            AnyModuleWouldHaveEffect(rune.Modules(), building->Runtime()))
            ++targets;
    EXPECT_GT(targets, 0) << GetParam() << " would change none of the starting buildings";
}

// The numbers behind the texts: stone raises a tower's health, frost and hexes arm its shots with their
// debuffs and the power that makes those bite.
TEST(ShippedRunes, StoneFrostAndHexesChangeATowersNumbers) {
    TemplateBoard board;
    BuildingRuntime& tower = board.Build("building.archer_tower", {2, 1}).Runtime();
    const float health = tower.FinalBuildingStat(UnitStatType::HP);
    ApplyModules(Shipped<ModularBuildingUpgrade>("rune.stone").Modules(), tower);
    EXPECT_GT(tower.FinalBuildingStat(UnitStatType::HP), health);
    for (const auto& [rune, debuff, power] :
         {std::tuple{"rune.frost", "debuff.slow", AbilityStatType::DEBUFF_SLOW_DOWN_POWER},
          std::tuple{"rune.hexes", "debuff.extra_damage", AbilityStatType::DEBUFF_EXTRA_DAMAGE_MULTIPLIER}}) {
        SCOPED_TRACE(rune);
        ApplyModules(Shipped<ModularBuildingUpgrade>(rune).Modules(), tower);
        const auto& debuffs = tower.GetAbility(AbilityTargetType::MAIN)->Debuffs();
        EXPECT_NE(std::ranges::find(debuffs, &Shipped<BaseDebuffData>(debuff)), debuffs.end());
        EXPECT_GT(tower.FinalAbilityStat(AbilityTargetType::MAIN, power), 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedRune, ::testing::ValuesIn(StandingRunes()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param;
                             std::ranges::replace(name, '.', '_');
                             return name;
                         });

}  // namespace
}  // namespace quorvane::test
