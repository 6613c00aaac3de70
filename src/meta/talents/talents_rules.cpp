/*
 * Checks each loaded talent collection for repeated talents and incomplete price settings.
 * Breaches are gathered rather than stopping at the first, so one call reports them all, and an
 * empty list means that none was found.
 */
#include "engine/content/content_database.h"
#include "meta/talents/talent_collection_config.h"
#include "meta/talents/talent_data.h"
#include "meta/talents/talents_kinds.h"

#include <fmt/core.h>

#include <set>
#include <string>

namespace quorvane {

std::vector<ContentError> CheckTalentsRules(const ContentDatabase& content) {
    std::vector<ContentError> errors;
    for (const TalentCollectionConfig* config : content.All<TalentCollectionConfig>()) {
        const std::string file = fmt::format("talent_collections/{}", content.GuidOf(config));
        auto fail = [&](std::string path, std::string message) {
            errors.push_back({ContentErrorKind::OutOfRange, file, std::move(path), std::move(message)});
        };
        // Starts empty for each collection: the same talent may stand in two collections, but not
        // twice in one.
        std::set<std::string> seen;
        const std::vector<const BaseTalentData*> talents = config->GetCollection();
        // A null entry is skipped without an error. For the guids A, B, A the third insert fails,
        // so only collection[2] is reported, not the first A.
        for (std::size_t i = 0; i < talents.size(); ++i)
            if (talents[i] != nullptr && !seen.insert(talents[i]->Guid()).second)
                fail(fmt::format("collection[{}]", i), fmt::format("{} is listed twice", talents[i]->Guid()));
        const TalentPriceSettings& prices = config->PriceSettings();
        if (prices.CurrencyItemData() == nullptr)
            fail("priceSettings.currencyItemData", "expected an item");
        if (prices.SecondaryCurrencyItemData() == nullptr)
            fail("priceSettings.secondaryCurrencyItemData", "expected an item");
        if (prices.PriceTiers().empty())
            fail("priceSettings.priceTiers", "expected at least one tier");
        if (prices.SecondaryPriceTiers().empty())
            fail("priceSettings.secondaryPriceTiers", "expected at least one tier");
    }
    return errors;
}

}  // namespace quorvane
