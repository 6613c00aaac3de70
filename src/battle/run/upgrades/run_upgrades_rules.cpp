/*
 * Checks the loaded upgrade content and gathers the broken rules in one list rather than stopping
 * at the first. One fetches each single-file type and reports a wrong count, RequireRunItem tests
 * the items of the configs found, and a last pass compares the collection with the upgrades in the
 * database. An empty list means that no rule was broken.
 */
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/gameplay_upgrade_collection.h"
#include "battle/run/upgrades/reroll_config.h"
#include "battle/run/upgrades/run_upgrades_kinds.h"
#include "battle/run/upgrades/upgrades_config.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/content/content_database.h"

#include <fmt/core.h>

#include <set>
#include <string>

namespace quorvane {
namespace {

// With two files this reports the count and still returns the first, so its own rules are checked
// in the same run. Null comes back only when there is no file, and callers must test for it.
template <class T>
const T* One(const ContentDatabase& content, const char* folder, std::vector<ContentError>& errors) {
    const std::vector<const T*> all = content.All<T>();
    if (all.size() != 1)
        errors.push_back({ContentErrorKind::OutOfRange, folder, "",
                          fmt::format("expected one file, found {}", all.size())});
    return all.empty() ? nullptr : all.front();
}

// The run counts these in its own inventory, which ignores every item it does not list.
template <class Config>
void RequireRunItem(const ContentDatabase& content, const Config* config, const InventoryItemData* item,
                    const char* path, std::vector<ContentError>& errors) {
    // One has already reported a missing config, so no second error is added for it.
    if (config == nullptr)
        return;
    if (item == nullptr) {
        errors.push_back({ContentErrorKind::OutOfRange, std::string(content.FileOf(config)), path, "unset"});
        return;
    }
    // One listing in any inventory collection is enough. The match compares pointers, so both
    // references must resolve to the same item object.
    for (const GameplayInventoryCollection* run : content.All<GameplayInventoryCollection>())
        for (const Ref<InventoryItemData>& listed : run->InventoryItems())
            if (listed.Get() == item)
                return;
    errors.push_back({ContentErrorKind::OutOfRange, std::string(content.FileOf(config)), path,
                      fmt::format("{} is not among the run's inventory items", item->Guid())});
}

}  // namespace

std::vector<ContentError> CheckRunUpgradesRules(const ContentDatabase& content) {
    std::vector<ContentError> errors;
    const auto* gameplay = One<GameplayConfig>(content, "gameplay_configs", errors);
    if (gameplay) {
        RequireRunItem(content, gameplay, gameplay->GameplayCurrencyItem(), "gameplayCurrencyItem", errors);
        RequireRunItem(content, gameplay, gameplay->MysteryShopCardItem(), "mysteryShopCardItem", errors);
    }
    const auto* rerolls = One<RerollConfig>(content, "reroll_configs", errors);
    if (rerolls) {
        RequireRunItem(content, rerolls, rerolls->FreeRerollItem(), "freeRerollItem", errors);
        RequireRunItem(content, rerolls, rerolls->RvRerollItem(), "rvRerollItem", errors);
    }
    const auto* config = One<UpgradesConfig>(content, "upgrades_configs", errors);
    // The test for a config comes first because One may have returned null; its absence is then
    // reported once, as a count error.
    if (config && config->AddCoinsUpgrade() == nullptr)
        errors.push_back({ContentErrorKind::OutOfRange, std::string(content.FileOf(config)),
                          "addCoinsUpgrade", "every offer needs the add-coins upgrade to fill it"});
    const auto* collection = One<GameplayUpgradeCollection>(content, "upgrade_collections", errors);
    // The pass below files its errors under the collection's own file, so without a collection it
    // cannot run; the errors gathered so far are returned.
    if (collection == nullptr)
        return errors;
    // A saved hand finds its cards through the collection: an upgrade outside it would be lost on resume.
    std::set<const BaseGameplayUpgrade*> listed;
    // The set makes each lookup below cheap, and an upgrade listed twice becomes one entry.
    for (const Ref<BaseGameplayUpgrade>& upgrade : collection->Collection())
        listed.insert(upgrade.Get());
    // Each upgrade left out gets its own error, so one run of the check names them all.
    for (const BaseGameplayUpgrade* upgrade : content.All<BaseGameplayUpgrade>())
        if (!listed.contains(upgrade))
            errors.push_back({ContentErrorKind::OutOfRange, std::string(content.FileOf(collection)),
                              "collection", fmt::format("{} is missing", upgrade->Guid())});
    return errors;
}

}  // namespace quorvane
