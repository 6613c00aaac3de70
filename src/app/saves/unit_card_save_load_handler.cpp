/*
 * Rebuilds the unit cards from the config at load, lays the saved state over them by guid, and
 * writes the state of all cards back at save.
 */
#include "app/saves/unit_card_save_load_handler.h"

#include "core/saves/save_file_store.h"
#include "core/saves/saved_values.h"
#include "meta/cards/unit_card_save.h"

#include <memory>

namespace quorvane {

UnitCardSaveLoadHandler::UnitCardSaveLoadHandler(SaveFileStore& store, UnitCardSystem& unitCardSystem,
                                                 const UnitCardConfig& unitCardConfig)
    : DirtyFileHandler(store, unitCardSystem, store.Paths().UnitCards()), _unitCardConfig(unitCardConfig) {}

void UnitCardSaveLoadHandler::LoadDirty() {
    const UnitCardSave record = _store.LoadData<UnitCardSave>(GetDataPath());
    _provider.ClearItems();
    // The config drives the loop: a card without a saved entry is still made, with its initial
    // state, and a saved guid that the config lacks is passed over.
    for (const auto& [guid, data] : _unitCardConfig.Collection().Items()) {
        auto card = std::make_unique<UnitCardItem>(*data);
        if (auto saved = record.Items.find(guid); saved != record.Items.end()) {
            const UnitCardItemSave& state = saved->second;
            card->SetLevel(SavedAtLeast("The level of " + guid, state.Level, 0));
            card->SetIsUnlocked(state.IsUnlocked);
            card->SetIsNew(state.IsNew);
            card->SetIsNewGameplay(state.IsNewGameplay);
            card->SetIsRewardCollected(state.IsRewardCollected);
            // A list that is null in the file becomes an empty one.
            card->NewRuneGuids() = state.NewRuneGuids.value_or(std::vector<std::string>{});
        }
        _provider.AddItem(std::move(card));
    }
    // Pending guids are looked up among the cards just added, so this has to follow the loop.
    // Guids without a card are dropped, and the others keep their order.
    std::vector<const UnitCardItemData*> pending;
    for (const std::string& guid : record.PendingUnlockGuids)
        if (const UnitCardItem* card = _provider.GetItemByGuid(guid))
            pending.push_back(&card->Data());
    _provider.SetPendingUnlockItems(std::move(pending));
}

void UnitCardSaveLoadHandler::SaveDirty() {
    UnitCardSave record;
    for (const auto& [guid, card] : _provider.Items())
        record.Items.insert_or_assign(
            guid, UnitCardItemSave{card->Level(), card->IsUnlocked(), card->IsNew(), card->IsNewGameplay(),
                                   card->IsRewardCollected(), card->NewRuneGuids()});
    // Only guids are stored, in the pending order, for the load to turn back into card data.
    for (const UnitCardItemData* data : _provider.PendingUnlockItems())
        record.PendingUnlockGuids.push_back(data->Guid());
    _store.SaveData(GetDataPath(), record);
}

}  // namespace quorvane
