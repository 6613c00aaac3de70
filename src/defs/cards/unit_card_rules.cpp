/*
 * Walks all unit cards, then all cohort configs, and gathers every broken rule into one list
 * instead of stopping at the first. An empty list means that no rule was broken. The content
 * itself is only read.
 */
#include "defs/cards/unit_card_rules.h"

#include "defs/cards/unit_card_cohort_config.h"
#include "defs/cards/unit_card_item_data.h"
#include "engine/content/content_database.h"

#include <fmt/core.h>

#include <set>
#include <string>

namespace quorvane {

std::vector<ContentError> CheckUnitCardRules(const ContentDatabase& content) {
    std::vector<ContentError> errors;
    // Generic in its first parameter, so cards and configs share it; the folder and GUID together
    // name the faulty entry.
    const auto fail = [&](const auto* thing, const char* folder, std::string path, std::string message) {
        errors.push_back({ContentErrorKind::OutOfRange, fmt::format("{}/{}", folder, content.GuidOf(thing)),
                          std::move(path), std::move(message)});
    };
    for (const UnitCardItemData* card : content.All<UnitCardItemData>()) {
        // Fresh for each card, so two cards may raise the same stat.
        std::set<UnitStatType> seen;
        const auto& rows = card->UpgradeUnitStats();
        // The error names the repeated row: for damage, healing, damage it is index 2.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!seen.insert(rows[i].GetUnitStatType()).second)
                fail(card, "unit_cards", fmt::format("upgradeUnitStats[{}]", i), "expected each stat once");
    }
    for (const UnitCardCohortConfig* config : content.All<UnitCardCohortConfig>()) {
        if (config->BundleMaxCardTypes() < 1)
            fail(config, "unit_card_cohort_configs", "bundleMaxCardTypes",
                 fmt::format("expected at least 1, found {}", config->BundleMaxCardTypes()));
        // Weights under both names are reported alone, without the check for empty weights.
        if (config->HasRarityWeightsUnderBothNames())
            fail(config, "unit_card_cohort_configs", "bundleRarityWeights",
                 "expected the weights per card under one name, found them under rarityWeightsPerCard too");
        else if (config->WeightedRarities().empty())
            fail(config, "unit_card_cohort_configs", "rarityWeightsPerCard", "expected at least one row");
        for (const char* field : config->StageChestCardsWithoutItem())
            fail(config, "unit_card_cohort_configs", field,
                 "expected the item of a card that the stage chests grant");
    }
    return errors;
}

}  // namespace quorvane
