/*
 * Moves the equipment record between its file and EquipmentSystem, which converts it in both
 * directions.
 */
#include "app/saves/equipment_save_load_handler.h"

#include "core/saves/save_file_store.h"

#include <stdexcept>

namespace quorvane {

EquipmentSaveLoadHandler::EquipmentSaveLoadHandler(SaveFileStore& store, EquipmentSystem& equipment)
    : DirtyFileHandler(store, equipment, store.Paths().Equipment()) {}

void EquipmentSaveLoadHandler::LoadDirty() {
    // A false result becomes an exception, so a partly loaded collection does not pass as a
    // finished load.
    if (!_provider.Load(_store.LoadData<EquipmentSave>(GetDataPath())))
        throw std::runtime_error("the equipment save repeats a slot type's level or equipped item");
}

void EquipmentSaveLoadHandler::SaveDirty() {
    _store.SaveData(GetDataPath(), _provider.Save());
}

}  // namespace quorvane
