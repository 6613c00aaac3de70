#pragma once
// The equipment's file ("EquipmentSave"), written only when the equipment changed. It keeps the file's
// record (HeldRecordHandler) until the equipment lands; then it becomes the dirty handler of
// EquipmentSystem, with the EquipmentConfig that maps saved guids back to definitions.

#include "app/saves/held_record_handler.h"
#include "meta/equipment/equipment_save.h"

namespace quorvane {

class EquipmentSaveLoadHandler final : public HeldRecordHandler<EquipmentSave> {
  public:
    explicit EquipmentSaveLoadHandler(SaveFileStore& store) : HeldRecordHandler(store, Writes::WhenChanged) {}
    std::string GetDataPath() const override { return _store.Paths().Equipment(); }
};

}  // namespace quorvane
