#pragma once
// The talents' file ("TalentsSave"), written only when the talents changed. The load makes one talent per
// definition of the config's collection, locked at level index 0 unless the file holds its guid; saved
// guids that the collection no longer has are dropped.

#include "core/saves/save_load_handler.h"
#include "meta/talents/talent_collection_system.h"

#include <string>

namespace quorvane {

class SaveFileStore;
class TalentCollectionConfig;

class TalentCollectionSaveLoadHandler final : public DirtySaveLoadHandler<TalentCollectionSystem> {
  public:
    TalentCollectionSaveLoadHandler(SaveFileStore& store, TalentCollectionSystem& talents,
                                    const TalentCollectionConfig& config);

    std::string GetDataPath() const override;

  protected:
    void LoadDirty() override;
    void SaveDirty() override;

  private:
    SaveFileStore& _store;
    const TalentCollectionConfig& _config;
};

}  // namespace quorvane
