#pragma once
// The talents' file ("TalentsSave"), written only when the talents changed. The load makes one talent per
// definition of the config's collection, locked at level index 0 unless the file holds its guid; saved
// guids that the collection no longer has are dropped.

#include "app/saves/dirty_file_handler.h"
#include "meta/talents/talent_collection_system.h"

namespace quorvane {

class TalentCollectionConfig;

class TalentCollectionSaveLoadHandler final : public DirtyFileHandler<TalentCollectionSystem> {
  public:
    TalentCollectionSaveLoadHandler(SaveFileStore& store, TalentCollectionSystem& talents,
                                    const TalentCollectionConfig& config);

  protected:
    void LoadDirty() override;
    void SaveDirty() override;

  private:
    const TalentCollectionConfig& _config;
};

}  // namespace quorvane
