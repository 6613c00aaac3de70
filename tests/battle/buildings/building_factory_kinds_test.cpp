/*
 * Runs the real building factory on small content files and checks which component class each card
 * ends up as. KindsContent supplies the cards and templates, BattleScene the scene, unit
 * repositories and ability factory, and the test passes these in as services. The second test goes
 * further: it puts the made buildings into slots and lets an instant power-up act on them. There
 * the targets come from a highlight service registered on the scene, not from the card's own
 * random pick.
 */
#include "battle/buildings/building_factory.h"

#include "battle/abilities/ability_components.h"
#include "battle/battle_definitions.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_test_world.h"
#include "battle/buildings/kinds/power_up_building.h"
#include "battle/buildings/kinds/random_target_highlights.h"
#include "battle/buildings/kinds/resource_building.h"
#include "battle/buildings/kinds/tower_building.h"
#include "battle/units/unit_repository_factory.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::test {
namespace {

class KindsContent : public ContentFolder {
  public:
    // The kinds are registered ahead of Load, so they are known when the files that name them are
    // read.
    KindsContent() {
        RegisterRigKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterAbilityObjectTemplates(kinds);
        // These cards share the plain template. The random power-up is written out by hand because
        // it needs a template that carries its own component.
        auto card = [](const std::string& name, const std::string& type, const std::string& more) {
            return std::pair<std::string, std::string>{
                "buildings/" + name + ".json", "{\"guid\": \"building." + name + "\", \"$type\": \"" + type +
                                                   "\", \"template\": \"template.plain\", " + more + "}"};
        };
        Load({
            {"templates/plain.json", R"({"guid": "template.plain", "name": "Plain"})"},
            {"towers/bolt.json", R"({"guid": "tower.bolt", "stats": {"HP": 70}})"},
            card("tower", "TowerBuildingData", R"("towerData": "tower.bolt")"),
            card("forge", "ResourceBuildingData", R"("amount": 2)"),
            {"templates/random.json",
             R"({"guid": "template.random", "name": "Random", "components": [{"$type": "RandomPowerUpBuilding"}]})"},
            {"buildings/random_power.json",
             R"({"guid": "building.random_power", "$type": "PowerUpBuildingData",
                "template": "template.random"})"},
            card("lucky", "PowerUpBuildingData", R"("activationType": "INSTANT",
                "targetType": "RANDOM_UPGRADABLE", "randomTargetCount": 1, "upgradeModuleHolder":
                [{"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE", "value": 2}])"),
        });
        // Fatal assertions cannot be used in a constructor, so a failed load is recorded as a
        // non-fatal failure and each content error is listed with it.
        EXPECT_TRUE(loaded);
        for (const ContentError& error : database.Errors())
            ADD_FAILURE() << error.ToString();
    }
};

TEST(GameplayBuildingFactory, MakesEachCardAsItsOwnKind) {
    KindsContent content;
    BattleScene scene;
    BuildingRepository repository;
    BuildingFactoryServices services;
    services.scene = &scene.GetScene();
    services.unitRepositories = &scene.Battle().Repositories();
    services.abilityFactory = &scene.Battle().Abilities();
    services.buildingRepository = &repository;
    GameplayBuildingFactory factory(services, nullptr);

    BaseBuilding& tower = factory.CreateBuilding(content.Get<BaseBuildingData>("building.tower"), {});
    // CreateBuilding returns the base type, and a pointer cast gives null when the object is of
    // another class, so these checks identify the kind.
    EXPECT_NE(dynamic_cast<TowerBuilding*>(&tower), nullptr);
    EXPECT_FLOAT_EQ(tower.HealthPoints().MaxHealthPoints(), 70);
    BaseBuilding& forge = factory.CreateBuilding(content.Get<BaseBuildingData>("building.forge"), {});
    EXPECT_NE(dynamic_cast<ResourceBuilding*>(&forge), nullptr);
    // A power-up is of the kind its template carries, whatever its card targets.
    BaseBuilding& power = factory.CreateBuilding(content.Get<BaseBuildingData>("building.random_power"), {});
    EXPECT_NE(dynamic_cast<RandomPowerUpBuilding*>(&power), nullptr);
    BaseBuilding& lucky = factory.CreateBuilding(content.Get<BaseBuildingData>("building.lucky"), {});
    EXPECT_NE(dynamic_cast<PowerUpBuilding*>(&lucky), nullptr);
    // The card asks for a random target, but its template has no random component. A cast to
    // PowerUpBuilding would also accept a derived class, so this second check is what rules the
    // random kind out.
    EXPECT_EQ(dynamic_cast<RandomPowerUpBuilding*>(&lucky), nullptr);
    EXPECT_EQ(forge.OwnBuildingRepository(), &repository);
}

// Hands out exactly the list a test puts in. The pointers are borrowed; the buildings belong
// elsewhere.
class Preview : public IRandomTargetHighlights {
  public:
    std::vector<BaseBuilding*> GetHighlightedBuildings() const override { return highlighted; }
    std::vector<BaseBuilding*> highlighted;
};

// The scene's random preview lit both towers; the card picks one, but takes what the player saw.
TEST(GameplayBuildingFactory, AnInstantRandomPowerUpTakesTheBuildingsTheScenesPreviewLit) {
    KindsContent content;
    BattleScene scene;
    BuildingRepository repository;
    BuildingSlotGrid grid;
    BuildingFactoryServices services;
    services.scene = &scene.GetScene();
    services.unitRepositories = &scene.Battle().Repositories();
    services.abilityFactory = &scene.Battle().Abilities();
    services.buildingRepository = &repository;
    services.buildingSlotGrid = &grid;
    GameplayBuildingFactory factory(services, nullptr);
    Preview preview;
    // Registered under the interface type, which is how a lookup by interface can find it, and
    // done before the power-up acts.
    scene.GetScene().Services().Set<IRandomTargetHighlights>(&preview);

    int upgrades = 0;
    Connections connections;
    // Does by hand the steps that put a building on the board. The slot holds the building and the
    // repository lists it before OnBuildingPlaced runs. The upgrade listener joins last, so an
    // upgrade raised during the building's own placement is not counted.
    const auto place = [&](std::string_view card, GridPosition at) -> BaseBuilding& {
        BaseBuilding& building = factory.CreateBuilding(content.Get<BaseBuildingData>(card), at);
        building.SetBuildingRepository(&repository);
        building.SetBuildingSlotGrid(&grid);
        BuildingSlot& slot = grid.GetSlot(at);
        slot.AttachBuilding(building);
        repository.AddBuilding(building);
        building.OnBuildingPlaced(slot, false);
        connections += slot.OnUpgradeReceived.Connect([&] { ++upgrades; });
        return building;
    };
    // The list is evaluated from left to right, so both towers stand before the power-up is
    // placed.
    preview.highlighted = {&place("building.tower", {1, 1}), &place("building.tower", {3, 3})};
    auto& lucky = dynamic_cast<PowerUpBuilding&>(place("building.lucky", {2, 2}));
    lucky.ProcessInstantEffect(grid);
    // With a randomTargetCount of 1, a fresh pick would give 1 upgrade. Two show that the lit
    // buildings were taken as a whole.
    EXPECT_EQ(upgrades, 2);
}

}  // namespace
}  // namespace quorvane::test
