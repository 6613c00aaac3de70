/*
 * Names the tutorial fields, registers the config kind with its folder and checks the authored
 * configs against the feature configs. The check walks the pairs from Tutorials(), so an error
 * carries the authored field name as its path. Errors are gathered in one list and checking goes
 * on after each, so one run can report several problems.
 */
#include "ui/tutorials/menu_tutorials_config.h"

#include "defs/features/feature_item_data.h"
#include "defs/features/feature_unlock_config.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace quorvane {
namespace {

constexpr std::size_t kHeroCardsTips = 3;

void Add(std::vector<ContentError>& errors, std::string_view guid, std::string path, std::string message) {
    errors.push_back({ContentErrorKind::OutOfRange, std::string(guid), std::move(path), std::move(message)});
}

}  // namespace

// The pointers lead to this config's own members, so they hold only while it lives and stays in
// place. CheckMenuTutorialRules learns of the fields from this list: one left out would escape the
// empty, duplicate and collection checks.
std::vector<std::pair<const char*, const Ref<FeatureItemData>*>> MenuTutorialsConfig::Tutorials() const {
    return {{"stageChestTutorial", &_stageChestTutorial},
            {"dailyRewardsTutorial", &_dailyRewardsTutorial},
            {"patrolRewardsTutorial", &_patrolRewardsTutorial},
            {"endlessModeTutorial", &_endlessModeTutorial},
            {"pvpArenaTutorial", &_pvpArenaTutorial},
            {"talentCollectionTutorial", &_talentCollectionTutorial},
            {"equipmentTutorial", &_equipmentTutorial},
            {"equipmentUpgradeTutorial", &_equipmentUpgradeTutorial},
            {"playerUpgradeTutorial", &_playerUpgradeTutorial},
            {"shopTutorial", &_shopTutorial},
            {"heroCardsTutorial", &_heroCardsTutorial},
            {"heroSelectTutorial", &_heroSelectTutorial},
            {"heroUpgradeTutorial", &_heroUpgradeTutorial},
            {"unitCardUpgradeTutorial", &_unitCardUpgradeTutorial}};
}

void RegisterMenuTutorialsKinds(KindRegistry& kinds) {
    kinds.Register<MenuTutorialsConfig>();
    kinds.AddFolder<MenuTutorialsConfig>("menu_tutorials");
}

std::vector<ContentError> CheckMenuTutorialRules(const ContentDatabase& database) {
    std::vector<ContentError> errors;
    const std::vector<const FeatureUnlockConfig*> featureConfigs = database.All<FeatureUnlockConfig>();
    for (const MenuTutorialsConfig* config : database.All<MenuTutorialsConfig>()) {
        const std::string_view guid = database.GuidOf(config);
        // Feature guid to the first field that used it. It starts empty for each config, so two
        // configs may key the same feature, but one config may not do so twice.
        std::map<std::string, const char*> keyed;
        for (const auto& [field, feature] : config->Tutorials()) {
            // An unset reference is reported here and left out of the duplicate and collection
            // checks, which work on a feature's guid.
            if (feature->IsEmpty()) {
                Add(errors, guid, field, "names no feature: the tutorial would never start");
                continue;
            }
            // emplace keeps the first entry, so the error lands on the later field and names the
            // earlier one. If shopTutorial and heroSelectTutorial shared a feature,
            // heroSelectTutorial would get the error.
            if (const auto [at, added] = keyed.emplace(feature->Guid(), field); !added)
                Add(errors, guid, field,
                    fmt::format("{} keys {} already: a feature keys one tutorial", feature->Guid(),
                                at->second));
            // Each feature config is asked in turn: a feature missing from two of them gives two
            // errors, and without a feature config there is nothing to fail.
            for (const FeatureUnlockConfig* features : featureConfigs) {
                const auto& collection = features->Collection();
                if (std::find(collection.begin(), collection.end(), *feature) == collection.end())
                    Add(errors, guid, field, feature->Guid() + " is not in the feature config's collection");
            }
        }
        for (const FeatureUnlockConfig* features : featureConfigs)
            if (!(features->HeroCardsTutorial() == config->HeroCardsTutorial()))
                Add(errors, guid, "heroCardsTutorial",
                    fmt::format("{} is not the feature config's hero cards tutorial ({}), which the cards "
                                "screen makes wait",
                                config->HeroCardsTutorial().Guid(), features->HeroCardsTutorial().Guid()));
        if (config->HeroCardsTips().size() != kHeroCardsTips)
            Add(errors, guid, "heroCardsTips",
                fmt::format("has {} tips; the hero cards tutorial shows {}", config->HeroCardsTips().size(),
                            kHeroCardsTips));
        // Runs over the tips there are, so a list of the wrong length still has its empty entries
        // reported, counted from 0: the second tip is heroCardsTips[1].
        for (std::size_t i = 0; i < config->HeroCardsTips().size(); ++i)
            if (config->HeroCardsTips()[i].empty())
                Add(errors, guid, fmt::format("heroCardsTips[{}]", i), "is empty");
    }
    return errors;
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::MenuTutorialsConfig);
