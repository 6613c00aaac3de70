#pragma once
// Writes the equipment ("EquipmentSave") when it changed since it was last loaded or saved, and at load
// turns the saved guids back into definitions through the equipment collection.

#include "app/saves/dirty_file_handler.h"
#include "meta/equipment/equipment_system.h"

namespace quorvane {

class EquipmentSaveLoadHandler final : public DirtyFileHandler<EquipmentSystem> {
  public:
    EquipmentSaveLoadHandler(SaveFileStore& store, EquipmentSystem& equipment);

  protected:
    // A type saved twice, or two equipped items of one type, fail the load with what came before loaded.
    void LoadDirty() override;
    void SaveDirty() override;
};

}  // namespace quorvane
