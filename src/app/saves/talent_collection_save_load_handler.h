#pragma once
// The talents' file ("TalentsSave"), written only when the talents changed. It keeps the file's record
// (HeldRecordHandler) until the talents land; then it becomes the dirty handler of TalentCollectionSystem,
// with the TalentCollectionConfig whose definitions the load turns into talents.

#include "app/saves/held_record_handler.h"
#include "meta/talents/talent_collection_save.h"

namespace quorvane {

class TalentCollectionSaveLoadHandler final : public HeldRecordHandler<TalentCollectionSave> {
  public:
    explicit TalentCollectionSaveLoadHandler(SaveFileStore& store)
        : HeldRecordHandler(store, Writes::WhenChanged) {}
    std::string GetDataPath() const override { return _store.Paths().Talents(); }
};

}  // namespace quorvane
