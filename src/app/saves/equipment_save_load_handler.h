#pragma once
// Writes the equipment ("EquipmentSave") when it changed since it was last loaded or saved, and at load
// turns the saved guids back into definitions through the equipment collection.

#include "core/saves/save_load_handler.h"
#include "meta/equipment/equipment_system.h"

#include <string>

namespace quorvane {

class SaveFileStore;

class EquipmentSaveLoadHandler final : public DirtySaveLoadHandler<EquipmentSystem> {
  public:
    EquipmentSaveLoadHandler(SaveFileStore& store, EquipmentSystem& equipment);

    std::string GetDataPath() const override;

  protected:
    // A type saved twice, or two equipped items of one type, fail the load with what came before loaded.
    void LoadDirty() override;
    void SaveDirty() override;

  private:
    SaveFileStore& _store;
};

}  // namespace quorvane
