/*
 * Turns the talents' file into runtime talents and back, matching them by guid. The config decides
 * which talents exist; the file only adds their level, lock state and the two collection counters.
 */
#include "app/saves/talent_collection_save_load_handler.h"

#include "core/saves/save_file_store.h"
#include "meta/talents/talent_collection_save.h"
#include "meta/talents/talent_data.h"

#include <stdexcept>

namespace quorvane {

TalentCollectionSaveLoadHandler::TalentCollectionSaveLoadHandler(SaveFileStore& store,
                                                                 TalentCollectionSystem& talents,
                                                                 const TalentCollectionConfig& config)
    : DirtyFileHandler(store, talents, store.Paths().Talents()), _config(config) {}

void TalentCollectionSaveLoadHandler::LoadDirty() {
    const TalentCollectionSave record = _store.LoadData<TalentCollectionSave>(GetDataPath());
    std::vector<TalentRuntime> talents;
    for (const BaseTalentData* data : _config.GetCollection()) {
        if (data == nullptr)
            continue;
        // The reference is good for this pass only, as the next emplace_back may move the vector's
        // elements.
        TalentRuntime& talent = talents.emplace_back(*data);
        const auto saved = record.Items.find(data->Guid());
        if (saved == record.Items.end())
            continue;
        talent.OverrideLevel(saved->second.LevelIndex);
        // There is no branch for a locked talent, because a new one starts locked.
        if (saved->second.IsUnlocked)
            talent.Unlock();
    }
    _provider.LoadData(std::move(talents), record.FirstUnlockOrderIndex, record.TotalDrawCount);
}

void TalentCollectionSaveLoadHandler::SaveDirty() {
    TalentCollectionSave record;
    for (const TalentRuntime& talent : _provider.Talents()) {
        const auto [it, added] = record.Items.try_emplace(
            talent.Data().Guid(), TalentSave{talent.LevelIndex(), talent.IsUnlocked()});
        // Two talents with one guid would share an entry and one would lose its progress. The
        // throw comes before SaveData, so nothing of this record is written.
        if (!added)
            throw std::runtime_error("the talent collection repeats the guid " + it->first);
    }
    record.FirstUnlockOrderIndex = _provider.FirstUnlockOrderIndex();
    record.TotalDrawCount = _provider.TotalDrawCount();
    _store.SaveData(GetDataPath(), record);
}

}  // namespace quorvane
