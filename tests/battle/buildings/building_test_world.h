/*
 * Gives the building tests their card definitions as JSON text and a world that loads them and
 * builds from them. One short name ties everything together: it forms the file path and the guid,
 * finds the card, and names the node of the building made from it.
 */
#pragma once
// Hand-made building cards and a battle scene to stand their buildings in, for the building tests.
// Buildings are made as the factory makes them: a node, the kind's component, then Construct with a
// runtime of the card.

#include "battle/battle_fixture.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_runtime.h"
#include "battle/combat/damage.h"
#include "defs/buildings/building_data.h"
#include "defs/units/definitions_fixture.h"
#include "engine/scene/node.h"

#include <string>

namespace quorvane::test {

// The cards differ in the traits that tests rely on: tower has a level 2 entry, late has only
// level 3, wall cannot be targeted, and grid_empty is grid without its bonus modules. Changing one
// of them changes the numbers expected elsewhere.
inline DefinitionFiles BuildingCards() {
    // The last argument is raw JSON without a leading comma. For wall the result is {"guid":
    // "building.wall", "$type": "TowerBuildingData", "isTargetable": false}.
    auto card = [](const std::string& name, const std::string& type, const std::string& more = "") {
        return std::pair<std::string, std::string>{
            "buildings/" + name + ".json", "{\"guid\": \"building." + name + "\", \"$type\": \"" + type +
                                               "\"" + (more.empty() ? "" : ", " + more) + "}"};
    };
    return {
        card("tower", "TowerBuildingData", "\"level2LevelUp\": {\"upgradeModuleHolder\": []}"),
        card("wall", "TowerBuildingData", "\"isTargetable\": false"),
        card("late", "TowerBuildingData", "\"level3LevelUp\": {\"upgradeModuleHolder\": []}"),
        card("grid_empty", "TowerBuildingData",
             "\"uniqueBonus\": {\"uniqueBonusType\": \"GRID_BUILDING\", \"adjacentBuildingBonusTarget\": "
             "\"building.tower\"}"),
        card("grid", "TowerBuildingData",
             "\"uniqueBonus\": {\"uniqueBonusType\": \"GRID_BUILDING\", \"adjacentBuildingBonusTarget\": "
             "\"building.tower\", \"uniqueBonusModules\": [{\"$type\": \"AddStatBuildingUpgradeModule\", "
             "\"statType\": \"DAMAGE\", \"value\": 1}]}"),
        card("mirror", "MirrorBuildingData"),
        card("castle", "CastleBuildingData"),
    };
}

class BuildingWorld {
  public:
    BuildingWorld() : definitions(BuildingCards()) {
        // Loading problems are reported as test failures, but they do not stop the construction.
        EXPECT_TRUE(definitions.loaded);
        for (const ContentError& error : definitions.database.Errors())
            ADD_FAILURE() << error.ToString();
    }

    const BaseBuildingData& Card(const std::string& name) const {
        const BaseBuildingData* card = definitions.database.Find<BaseBuildingData>("building." + name);
        // A mistyped name ends the test with a message instead of passing on a null card.
        if (card == nullptr)
            throw std::runtime_error("no card " + name);
        return *card;
    }

    // A building of the card with the given health, standing at the position.
    template <class Kind = BaseBuilding>
    Kind& Make(const std::string& name, float health, const glm::vec3& position = glm::vec3(0.0f)) {
        Node& node = scene.GetScene().CreateNode(name);
        node.SetLocalPosition(position);
        Kind& building = node.AddComponent<Kind>();
        const BaseBuildingData& data = Card(name);
        auto runtime = std::make_unique<BuildingRuntime>(data);
        // Health has to be set here, because the next step gives the runtime away to the building.
        runtime->TowerStats().SetBaseStat(UnitStatType::HP, health);
        building.Construct(data, std::move(runtime));
        return building;
    }

    // Declared before the scene and so destroyed after it: the cards are still there while the
    // scene is torn down.
    Definitions definitions;
    BattleScene scene;
};

// A melee hit without a source, with the same number in both value fields.
inline Damage Hit(float value) {
    return Damage(value, value, glm::vec3(0.0f), nullptr, RangeType::MELEE, DamageType::DEFAULT);
}

}  // namespace quorvane::test
