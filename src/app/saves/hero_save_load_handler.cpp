/*
 * Rebuilds the hero system from the configured definitions and the saved record, and writes its
 * state back as guids. A load must add the heroes first, because the active slots and the pending
 * unlocks are both resolved by looking guids up among them.
 */
#include "app/saves/hero_save_load_handler.h"

#include "core/saves/save_file_store.h"
#include "core/saves/saved_values.h"
#include "meta/cards/hero_save.h"

#include <memory>
#include <unordered_set>

namespace quorvane {

HeroSaveLoadHandler::HeroSaveLoadHandler(SaveFileStore& store, HeroSystem& heroSystem,
                                         const HeroConfig& heroConfig)
    : DirtyFileHandler(store, heroSystem, store.Paths().Heroes()), _heroConfig(heroConfig) {}

void HeroSaveLoadHandler::LoadDirty() {
    const HeroSave record = _store.LoadData<HeroSave>(GetDataPath());
    _provider.ClearItems();
    for (const auto& [guid, data] : _heroConfig.Collection().Items()) {
        auto hero = std::make_unique<HeroItem>(*data);
        // A definition without a saved entry keeps the state of a newly made HeroItem. Saved
        // entries without a definition are not visited, so the next write, built from the system's
        // heroes, leaves them out.
        if (auto saved = record.Items.find(guid); saved != record.Items.end()) {
            hero->SetLevel(SavedAtLeast("The level of " + guid, saved->second.Level, 0));
            hero->SetIsUnlocked(saved->second.IsUnlocked);
            hero->SetIsNew(saved->second.IsNew);
            hero->SetIsRewardCollected(saved->second.IsRewardCollected);
        }
        // The saved state has to be applied before this, since the local pointer is empty once
        // ownership moves.
        _provider.AddItem(std::move(hero));
    }
    // A hero stands in one slot at most: a guid saved again is skipped, so that a damaged list cannot fill
    // the slots with one hero, nor make everything that follows the slots walk through it.
    std::vector<HeroItem*> active;
    std::unordered_set<const HeroItem*> standing;
    // Saved guids A, B, A, X, where X has no hero, give the slots A, B: the second A is refused by
    // the set and X is found as null.
    for (const std::string& guid : record.ActiveHeroGuids)
        if (HeroItem* hero = _provider.GetItemByGuid(guid); hero != nullptr && standing.insert(hero).second)
            active.push_back(hero);
    _provider.LoadActiveHeroes(std::move(active));
    std::vector<const HeroItemData*> pending;
    // The pending list holds definitions, but each is reached through its hero, so a guid without
    // a hero is dropped.
    for (const std::string& guid : record.PendingUnlockGuids)
        if (const HeroItem* hero = _provider.GetItemByGuid(guid))
            pending.push_back(&hero->Data());
    _provider.SetPendingUnlockItems(std::move(pending));
}

void HeroSaveLoadHandler::SaveDirty() {
    HeroSave record;
    // The values are matched to HeroItemSave by position, so the three flags must keep this order;
    // a swap would still compile.
    for (const auto& [guid, hero] : _provider.Items())
        record.Items.insert_or_assign(
            guid, HeroItemSave{hero->Level(), hero->IsUnlocked(), hero->IsNew(), hero->IsRewardCollected()});
    for (const HeroItem* hero : _provider.ActiveHeroes())
        record.ActiveHeroGuids.push_back(hero->Data().Guid());
    for (const HeroItemData* data : _provider.PendingUnlockItems())
        record.PendingUnlockGuids.push_back(data->Guid());
    _store.SaveData(GetDataPath(), record);
}

}  // namespace quorvane
