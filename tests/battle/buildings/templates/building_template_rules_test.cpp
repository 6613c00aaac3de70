/*
 * Builds a small content folder whose cards point at right and wrong templates, and checks which
 * of them CheckBuildingTemplateRules reports. The fixture registers the kinds, writes the JSON and
 * loads it in its constructor, so a test gets a filled database to run the check on. The errors
 * are reduced to file and field and compared without regard to order. A second test runs the same
 * check over the game's own content and expects no error.
 */
#include "battle/buildings/building_template_rules.h"

#include "battle/abilities/ability_components.h"
#include "battle/buildings/templates/template_board.h"
#include "defs/units/units_kinds.h"
#include "engine/content/content_folder.h"
#include "engine/gfx/rig_record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace quorvane::test {
namespace {

using ::testing::UnorderedElementsAre;

class TemplateCards : public ContentFolder {
  public:
    // The kinds are registered before Load, because the JSON refers to them by name in its "$type"
    // fields.
    TemplateCards() {
        RegisterRigKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterAbilityObjectTemplates(kinds);
        // The extra text goes in straight after the type's closing quote, so it must be empty or
        // begin with a comma. For example, card("hall", "UnitSpawnBuildingData", R"(, "template":
        // "template.hall")") ends as {"guid": "building.hall", "$type": "UnitSpawnBuildingData",
        // "template": "template.hall"}.
        const auto card = [](const std::string& name, const std::string& type, const std::string& more) {
            return std::pair<std::string, std::string>{
                "buildings/" + name + ".json",
                "{\"guid\": \"building." + name + "\", \"$type\": \"" + type + "\"" + more + "}"};
        };
        // An empty kind leaves the components array empty, which is how "bare" becomes a template
        // without any component.
        const auto root = [](const std::string& name, const std::string& kind) {
            return std::pair<std::string, std::string>{
                "templates/" + name + ".json", "{\"guid\": \"template." + name + "\", \"components\": [" +
                                                   (kind.empty() ? "" : "{\"$type\": \"" + kind + "\"}") +
                                                   "]}"};
        };
        Load({
            root("tower", "TowerBuilding"),
            root("hall", "UnitSpawnBuilding"),
            root("bare", ""),
            root("power", "PowerUpBuilding"),
            root("not_power", "TowerBuilding"),
            root("random_power", "RandomPowerUpBuilding"),
            {"templates/two.json", R"({"guid": "template.two", "components": [
                {"$type": "MirrorBuilding"}, {"$type": "TowerBuilding"}]})"},
            card("tower", "TowerBuildingData", R"(, "template": "template.tower")"),
            card("hall", "UnitSpawnBuildingData", R"(, "template": "template.hall")"),
            card("nameless_hall", "UnitSpawnBuildingData", ""),
            card("hall_as_tower", "UnitSpawnBuildingData", R"(, "template": "template.tower")"),
            card("bare_mine", "ResourceBuildingData", R"(, "template": "template.bare")"),
            card("lucky", "PowerUpBuildingData",
                 R"(, "targetType": "RANDOM_UPGRADABLE", "template": "template.power")"),
            card("lucky_right", "PowerUpBuildingData",
                 R"(, "targetType": "RANDOM_UPGRADABLE", "template": "template.random_power")"),
            // A power-up of either kind, whatever it targets; only a template of another kind is wrong.
            card("ring", "PowerUpBuildingData", R"(, "template": "template.random_power")"),
            card("tower_up", "PowerUpBuildingData", R"(, "template": "template.not_power")"),
            card("double_mirror", "MirrorBuildingData", R"(, "template": "template.two")"),
            card("castle", "CastleBuildingData", R"(, "template": "template.bare")"),
            card("cry", "BuffBuildingData", ""),
        });
        // The mismatched cards must still load: a wrong template is left for the rule check to
        // report, not the loader.
        EXPECT_TRUE(loaded) << ToString(database.Errors());
    }
};

// Drops the message of each error, so the test does not depend on its wording. Repeats are kept,
// so a card reported twice for the same field fails the match.
std::vector<std::string> Places(const std::vector<ContentError>& errors) {
    std::vector<std::string> places;
    for (const ContentError& error : errors)
        places.push_back(error.file + ": " + error.path);
    return places;
}

TEST(BuildingTemplateRules, HoldEachPlacedCardToATemplateThatCarriesItsKind) {
    TemplateCards content;
    const std::vector<ContentError> errors = CheckBuildingTemplateRules(content.database);
    // The right templates and the action card pass; each of the others is named by file and field.
    EXPECT_THAT(Places(errors),
                UnorderedElementsAre(
                    "buildings/nameless_hall.json: template", "buildings/hall_as_tower.json: template",
                    "buildings/bare_mine.json: template", "buildings/tower_up.json: template",
                    "buildings/double_mirror.json: template", "buildings/castle.json: template"))
        << ToString(errors);
}

TEST(BuildingTemplateRules, TheShippedCardsKeepThem) {
    const std::vector<ContentError> errors = CheckBuildingTemplateRules(GameContent());
    EXPECT_TRUE(errors.empty()) << ToString(errors);
}

}  // namespace
}  // namespace quorvane::test
