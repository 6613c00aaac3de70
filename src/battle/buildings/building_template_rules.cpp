/*
 * Checks the template of each card that places a building and collects the errors, at most one per
 * card, without stopping at the first. KindOf turns the card's class into a KindCheck, and the
 * main loop runs that check over the components on the template's root; child nodes are not looked
 * at.
 */
#include "battle/buildings/building_template_rules.h"

#include "battle/buildings/castle.h"
#include "battle/buildings/kinds/ability_cast_building.h"
#include "battle/buildings/kinds/graveyard_building.h"
#include "battle/buildings/kinds/mirror_building.h"
#include "battle/buildings/kinds/power_up_building.h"
#include "battle/buildings/kinds/resource_building.h"
#include "battle/buildings/kinds/tower_building.h"
#include "battle/buildings/kinds/unit_spawn_building.h"
#include "defs/buildings/building_data.h"
#include "engine/content/content_database.h"
#include "engine/content/node_template.h"

#include <fmt/core.h>

#include <optional>
#include <string>

namespace quorvane {
namespace {

// Pairs a component type's name, for the messages, with a test for that type, so the loop can
// handle every kind alike without knowing its class.
struct KindCheck {
    const char* name;
    bool (*carries)(const Component&);
};

// The lambda captures nothing and therefore converts to the plain function pointer in KindCheck.
// Because the test is a dynamic_cast, a component derived from Kind passes as well.
template <class Kind>
KindCheck Expect(const char* name) {
    return {name,
            [](const Component& component) { return dynamic_cast<const Kind*>(&component) != nullptr; }};
}

// The component the factory looks for on the clone's root, by the card's class; none for a card the
// factory does not build.
std::optional<KindCheck> KindOf(const BaseBuildingData& data) {
    // The first matching class decides, so a card class derived from another one listed here would
    // have to be tested before its base.
    if (dynamic_cast<const UnitSpawnBuildingData*>(&data))
        return Expect<UnitSpawnBuilding>("UnitSpawnBuilding");
    if (dynamic_cast<const TowerBuildingData*>(&data))
        return Expect<TowerBuilding>("TowerBuilding");
    if (dynamic_cast<const AbilityCastBuildingData*>(&data))
        return Expect<AbilityCastBuilding>("AbilityCastBuilding");
    // The template decides whether a power-up applies all of its card's modules or one drawn at random
    // (RandomPowerUpBuilding), whichever buildings its card targets.
    if (dynamic_cast<const PowerUpBuildingData*>(&data))
        return Expect<PowerUpBuilding>("PowerUpBuilding");
    if (dynamic_cast<const MirrorBuildingData*>(&data))
        return Expect<MirrorBuilding>("MirrorBuilding");
    if (dynamic_cast<const ResourceBuildingData*>(&data))
        return Expect<ResourceBuilding>("ResourceBuilding");
    if (dynamic_cast<const GraveyardBuildingData*>(&data))
        return Expect<GraveyardBuilding>("GraveyardBuilding");
    if (dynamic_cast<const CastleBuildingData*>(&data))
        return Expect<Castle>("Castle");
    return std::nullopt;
}

}  // namespace

std::vector<ContentError> CheckBuildingTemplateRules(const ContentDatabase& database) {
    std::vector<ContentError> errors;
    const auto fail = [&](const BaseBuildingData* data, std::string message) {
        errors.push_back({ContentErrorKind::OutOfRange, std::string(database.FileOf(data)), "template",
                          std::move(message)});
    };
    for (const BaseBuildingData* data : database.All<BaseBuildingData>()) {
        if (dynamic_cast<const PlacedBuildingData*>(data) == nullptr)
            continue;
        const std::optional<KindCheck> kind = KindOf(*data);
        const NodeTemplate* root = data->Template();
        // Tested before the kind, so a card of no known kind is still reported when it lacks a
        // template.
        if (root == nullptr) {
            fail(data, "a card that places a building needs the building's template");
            continue;
        }
        if (!kind)
            continue;
        const BaseBuilding* other = nullptr;
        bool carries = false;
        for (const ComponentTemplate& component : root->components) {
            // A component without a prototype has nothing to examine, and the test below
            // dereferences the pointer.
            if (component.prototype == nullptr)
                continue;
            if (kind->carries(*component.prototype))
                carries = true;
            else if (const auto* building = dynamic_cast<const BaseBuilding*>(component.prototype.get()))
                other = building;
        }
        // The missing kind is reported first and alone. A mirror card whose root carries only a
        // TowerBuilding sets other but not carries, so it gets this message and not the one about
        // a second building.
        if (!carries)
            fail(data, fmt::format("{} has no {} on its root, so the card would build a bare one", root->guid,
                                   kind->name));
        else if (other != nullptr)
            fail(data, fmt::format("{} carries a second building besides its {}", root->guid, kind->name));
    }
    return errors;
}

}  // namespace quorvane
