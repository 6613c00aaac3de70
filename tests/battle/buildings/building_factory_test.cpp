/*
 * Checks what the factory does around the making of a building: choosing the operation for a card,
 * filling the runtime, handing over services and refusing cards it cannot build. RecordingFactory
 * replaces the creation operations with one that notes the operation's name and makes a plain
 * BaseBuilding, so a test sees the choice without depending on the concrete classes. FactoryWorld
 * ties the content, scene, damage recorder and repository to that factory. CreateBuilding is the
 * entry point throughout, and the results are read from the returned building or from the
 * recorders.
 */
#include "battle/buildings/building_factory.h"

#include "battle/abilities/ability_components.h"
#include "battle/battle_definitions.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_test_world.h"
#include "battle/units/shared_unit.h"
#include "battle/units/shared_unit_factory.h"
#include "battle/units/unit_factory.h"
#include "engine/content/node_template.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quorvane::test {
namespace {

class FactoryContent : public ContentFolder {
  public:
    // As the cards are data, a mistake in them is reported here, at loading, and not as a puzzling
    // failure further on.
    FactoryContent() {
        RegisterRigKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterAbilityObjectTemplates(kinds);
        Load({
            {"templates/plain.json", R"({"guid": "template.plain", "name": "Plain"})"},
            {"towers/bolt.json", R"({"guid": "tower.bolt", "stats": {"HP": 70, "DAMAGE": 5}})"},
            UnitFile("unit.ghoul", "PLAYER", "\"HP\": 10"),
            Card("tower", "TowerBuildingData", R"("template": "template.plain", "towerData": "tower.bolt")"),
            Card("bare", "TowerBuildingData"),
            Card("camp", "UnitSpawnBuildingData", R"("template": "template.plain")"),
            Card("graveyard", "GraveyardBuildingData",
                 R"("template": "template.plain", "spawnUnit": "unit.ghoul")"),
            Card("castle", "CastleBuildingData", R"("template": "template.plain")"),
        });
        EXPECT_TRUE(loaded);
        for (const ContentError& error : database.Errors())
            ADD_FAILURE() << error.ToString();
    }

    // The name gives both the file path and the guid, so Building("camp") finds the card made here
    // as "camp". Empty extra members leave out the comma, which keeps the JSON valid.
    static std::pair<std::string, std::string> Card(const std::string& name, const std::string& type,
                                                    const std::string& more = "") {
        return {"buildings/" + name + ".json", "{\"guid\": \"building." + name + "\", \"$type\": \"" + type +
                                                   "\"" + (more.empty() ? "" : ", " + more) + "}"};
    }
    const BaseBuildingData& Building(const std::string& name) const {
        return Get<BaseBuildingData>("building." + name);
    }
};

// Keeps the damage really taken, not the value of the hit before health limited it.
class Numbers : public IDamageNumbers {
  public:
    void ShowDamage(const Damage& damage) override { shown.push_back(damage.ActualDamage); }
    std::vector<float> shown;
};

// Every kind made as a plain building, naming the operation that made it.
class RecordingFactory : public GameplayBuildingFactory {
  public:
    using GameplayBuildingFactory::GameplayBuildingFactory;
    std::vector<std::string> made;

  protected:
    // The building takes over the runtime, which the factory has already filled from the card;
    // after the move the caller's pointer is empty.
    BaseBuilding& Make(const char* operation, const BaseBuildingData& data,
                       std::unique_ptr<BuildingRuntime> runtime) {
        // Noted before the template is instantiated, so an empty list means that no operation was
        // reached at all.
        made.push_back(operation);
        BaseBuilding& building = InstantiateTemplate(data).AddComponent<BaseBuilding>();
        building.Construct(data, std::move(runtime));
        return building;
    }
// The stringised name makes the recorded text equal the method's name, and override makes the
// compiler reject a name that the base factory does not declare as virtual.
#define QV_MAKE(Operation)                                                                          \
    BaseBuilding& Operation(const BaseBuildingData& data, std::unique_ptr<BuildingRuntime> runtime) \
        override {                                                                                  \
        return Make(#Operation, data, std::move(runtime));                                          \
    }
    QV_MAKE(CreateUnitSpawnBuilding)
    QV_MAKE(CreateTowerBuilding)
    QV_MAKE(CreateAbilityCastBuilding)
    QV_MAKE(CreateUpgradeBuilding)
    QV_MAKE(CreateMirrorBuilding)
    QV_MAKE(CreateResourceBuilding)
    QV_MAKE(CreateGraveyardBuilding)
#undef QV_MAKE
};

struct FactoryWorld {
    // Services() reads the scene, the numbers and the repository, so the factory has to stay the
    // last member: members are initialised in the order of their declaration.
    FactoryWorld() : factory(Services(), nullptr) {}

    // The struct carries plain addresses of this world's members, so the world has to outlive the
    // use of its factory and stay in place.
    BuildingFactoryServices Services() {
        BuildingFactoryServices services;
        services.scene = &scene.GetScene();
        services.damageNumbers = &numbers;
        services.sharedUnitDataFactory = &scene.Battle().PlayerUnitFactory();
        services.buildingRepository = &repository;
        return services;
    }

    FactoryContent content;
    BattleScene scene;
    Numbers numbers;
    BuildingRepository repository;
    RecordingFactory factory;
};

TEST(BuildingFactory, MakesTheKindOfTheCardWithItsStatsItsPlaceAndItsCollaborators) {
    FactoryWorld world;
    BaseBuilding& tower = world.factory.CreateBuilding(world.content.Building("tower"), GridPosition{2, 3});
    EXPECT_EQ(world.factory.made, std::vector<std::string>{"CreateTowerBuilding"});
    EXPECT_EQ(tower.Runtime().SlotGridPosition(), (GridPosition{2, 3}));
    // The health maximum and the damage come from the tower data that the card refers to, not from
    // the card itself.
    EXPECT_FLOAT_EQ(tower.HealthPoints().MaxHealthPoints(), 70);
    EXPECT_FLOAT_EQ(tower.Runtime().TowerStats().GetFinalStat(UnitStatType::DAMAGE, 0).Value(), 5);
    EXPECT_EQ(tower.OwnBuildingRepository(), &world.repository);
    EXPECT_EQ(tower.GetNode().Name(), "Plain");
    // The factory gives the building its repository but does not list it there; adding it is left
    // to whoever places the building.
    EXPECT_TRUE(world.repository.Buildings().empty());

    // The hit travels from the building to the damage numbers given as a service. With 70 health,
    // all 30 are taken and shown.
    Damage hit = Hit(30);
    tower.TakeDamage(hit);
    EXPECT_EQ(world.numbers.shown, std::vector<float>{30});
}

TEST(BuildingFactory, BuildingsThatFieldUnitsGetASharedUnitOfTheirOwnWhenTheyNameOne) {
    FactoryWorld world;
    BaseBuilding& graveyard = world.factory.CreateBuilding(world.content.Building("graveyard"), {});
    BaseBuilding& other = world.factory.CreateBuilding(world.content.Building("graveyard"), {});
    BaseBuilding& camp = world.factory.CreateBuilding(world.content.Building("camp"), {});
    EXPECT_EQ(world.factory.made,
              (std::vector<std::string>{"CreateGraveyardBuilding", "CreateGraveyardBuilding",
                                        "CreateUnitSpawnBuilding"}));
    // A fatal check, since the lines below dereference the shared unit.
    ASSERT_NE(graveyard.Runtime().SharedUnit(), nullptr);
    // Two buildings of one card must not share a unit object, or a stat change to one squad would
    // reach the other. The unit data behind them is the same content object.
    EXPECT_NE(graveyard.Runtime().SharedUnit(), other.Runtime().SharedUnit());
    EXPECT_EQ(&graveyard.Runtime().SharedUnit()->UnitData(), &world.content.Get<UnitData>("unit.ghoul"));
    // The camp's card names no unit, so its runtime is left without a shared unit and callers have
    // to expect null.
    EXPECT_EQ(camp.Runtime().SharedUnit(), nullptr);
}

TEST(BuildingFactory, RefusesACardWithoutATemplateOrOfNoStandingKind) {
    FactoryWorld world;
    try {
        world.factory.CreateBuilding(world.content.Building("bare"), {});
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test as well.
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Building template of building data is missing: building.bare");
    }
    // This card does have a template, so the refusal can only come from its kind. The message
    // carries the C++ type name with its namespace, so renaming the class changes the expected
    // text.
    try {
        world.factory.CreateBuilding(world.content.Building("castle"), {});
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Unknown building type: quorvane::CastleBuildingData");
    }
    // Both cards were turned away before any creation operation ran, so no half-made building is
    // left behind by one.
    EXPECT_TRUE(world.factory.made.empty());
}

}  // namespace
}  // namespace quorvane::test
