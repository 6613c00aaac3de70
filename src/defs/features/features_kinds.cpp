/*
 * Registers the feature kinds, checks the feature configurations and builds the texts that tell a
 * player how to unlock something. CheckFeatureRules hands each configuration to CheckConfig, which
 * appends to one shared error list and carries on after a problem, so a single pass reports them
 * all. The checks read unlock types through the Refs, so the feature records must be loaded first.
 * The text and popup methods use nothing but the item's own fields.
 */
#include "defs/features/features_kinds.h"

#include "defs/features/feature_unlock_config.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace quorvane {
namespace {

void Add(std::vector<ContentError>& errors, std::string_view guid, std::string path, std::string message) {
    errors.push_back({ContentErrorKind::OutOfRange, std::string(guid), std::move(path), std::move(message)});
}

void CheckConfig(const ContentDatabase& database, const FeatureUnlockConfig& config,
                 std::vector<ContentError>& errors) {
    const std::string_view guid = database.GuidOf(&config);
    const auto& collection = config.Collection();
    // Searches just the entries before i, so the first occurrence passes and each repeat is
    // reported at its own index: A, B, A gives one error, at collection[2].
    for (std::size_t i = 0; i < collection.size(); ++i)
        if (std::find(collection.begin(), collection.begin() + static_cast<std::ptrdiff_t>(i),
                      collection[i]) != collection.begin() + static_cast<std::ptrdiff_t>(i))
            Add(errors, guid, fmt::format("collection[{}]", i), collection[i].Guid() + " is listed twice");

    // Pairs each slot's name, used as the error path, with a pointer to the Ref inside config, so
    // nothing is copied. A slot missing from this table is not checked against the collection.
    const std::pair<const char*, const Ref<FeatureItemData>*> named[] = {
        {"stageChestFeature", &config.StageChestFeature()},
        {"shopFeature", &config.ShopFeature()},
        {"inventoryFeature", &config.InventoryFeature()},
        {"playerUpgradesFeature", &config.PlayerUpgradesFeature()},
        {"dailyRewardsFeature", &config.DailyRewardsFeature()},
        {"patrolRewardsFeature", &config.PatrolRewardsFeature()},
        {"equipmentUpgrades", &config.EquipmentUpgrades()},
        {"heroFeature", &config.HeroFeature()},
        {"heroUpgrades", &config.HeroUpgrades()},
        {"heroSelection", &config.HeroSelection()},
        {"heroCardsTutorial", &config.HeroCardsTutorial()},
        {"unitCardUpgrades", &config.UnitCardUpgrades()},
        {"dailyStreakQuestFeature", &config.DailyStreakQuestFeature()},
        {"pvpArenaFeature", &config.PvpArenaFeature()},
        {"endlessModeFeature", &config.EndlessModeFeature()},
        {"hardModeFeature", &config.HardModeFeature()},
        {"speedUpFeature", &config.SpeedUpFeature()},
    };
    for (const auto& [field, feature] : named)
        if (!feature->IsEmpty() &&
            std::find(collection.begin(), collection.end(), *feature) == collection.end())
            Add(errors, guid, field, feature->Guid() + " is not in the collection");

    const std::pair<const char*, const Ref<FeatureItemData>*> manual[] = {
        {"stageChestFeature", &config.StageChestFeature()},
        {"heroFeature", &config.HeroFeature()},
        {"heroSelection", &config.HeroSelection()},
        {"unitCardUpgrades", &config.UnitCardUpgrades()},
    };
    // The test of the Ref comes first because an empty slot is allowed and must not be
    // dereferenced.
    for (const auto& [field, feature] : manual)
        if (*feature && (*feature)->FeatureUnlockType() != FeatureUnlockType::MANUAL)
            Add(errors, guid, field, feature->Guid() + " is unlocked by its own rule, so it must be MANUAL");
    if (config.HeroUpgrades() && config.HeroUpgrades()->FeatureUnlockType() == FeatureUnlockType::MANUAL)
        Add(errors, guid, "heroUpgrades",
            config.HeroUpgrades().Guid() + " has no rule of its own to unlock it");
}

}  // namespace

bool FeatureItemData::ShowPopupSetting() const {
    // The enum is still found here although a member function shares its name, since lookup before
    // :: ignores functions.
    return _featureUnlockType != FeatureUnlockType::UNLOCKED &&
           _featureUnlockType != FeatureUnlockType::DISABLED;
}

bool FeatureItemData::ShowPopup() const {
    return _showPopup && ShowPopupSetting();
}

std::string FeatureItemData::SingleLineTitle() const {
    std::string line;
    std::string word;
    // The added space ends the last word; without it that word would never reach the line.
    // "Hard\nMode" becomes "Hard Mode".
    for (char c : _title + ' ') {
        // The cast matters for UTF-8 titles: isspace is undefined for negative values other than
        // EOF, and char may be signed.
        if (!std::isspace(static_cast<unsigned char>(c))) {
            word += c;
            continue;
        }
        // Runs of whitespace, and any at the start, produce empty words, which are skipped so that
        // no double space appears.
        if (word.empty())
            continue;
        line += (line.empty() ? "" : " ") + word;
        word.clear();
    }
    return line;
}

std::string FeatureItemData::UnlockRequirementMessage() const {
    switch (_featureUnlockType) {
        case FeatureUnlockType::LEVEL_REQUIREMENT:
            // Indices are 0-based and the text is 1-based: level index 4 reads "Reach Level 5".
            return fmt::format("Reach Level {}", _levelIndex + 1);
        case FeatureUnlockType::STAGE_COMPLETE_REQUIREMENT:
            return fmt::format("Complete Stage {}", _stageIndex + 1);
        default:
            // Covers MANUAL and OFFER_ENABLED as well as the open and disabled types. The title
            // keeps its line breaks here, unlike in UnlockAtRequirementMessage.
            return "Unlock " + _title;
    }
}

std::string FeatureItemData::UnlockAtRequirementMessage() const {
    switch (_featureUnlockType) {
        case FeatureUnlockType::LEVEL_REQUIREMENT:
            return fmt::format("Reach Level {}", _levelIndex + 1);
        // With stage index 2 the other message says "Complete Stage 3", while this one says "at
        // Stage 4".
        case FeatureUnlockType::STAGE_COMPLETE_REQUIREMENT:
            // The stage that becomes playable once stage _stageIndex + 1 is completed.
            return fmt::format("Unlock {}\nat Stage {}", SingleLineTitle(), _stageIndex + 2);
        default:
            return "Unlock " + SingleLineTitle();
    }
}

void RegisterFeaturesKinds(KindRegistry& kinds) {
    kinds.Register<FeatureItemData>();
    kinds.AddFolder<FeatureItemData>("features");
    kinds.Register<FeatureUnlockConfig>();
    kinds.AddFolder<FeatureUnlockConfig>("feature_configs");
}

// An empty result means that no configuration broke a rule.
std::vector<ContentError> CheckFeatureRules(const ContentDatabase& database) {
    std::vector<ContentError> errors;
    for (const FeatureUnlockConfig* config : database.All<FeatureUnlockConfig>())
        CheckConfig(database, *config, errors);
    return errors;
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::FeatureItemData);
QUORVANE_BIND_RECORD(quorvane::FeatureUnlockConfig);
