/*
 * Moves the inventory record between its file and InventorySystem, turning a refused load into an
 * exception.
 */
#include "app/saves/inventory_save_load_handler.h"

#include "core/saves/save_file_store.h"

#include <stdexcept>

namespace quorvane {

// The catalogue is kept by reference and read at each load, so it must outlive this handler.
InventorySaveLoadHandler::InventorySaveLoadHandler(SaveFileStore& store, InventorySystem& inventory,
                                                   const InventoryCollection& catalogue)
    : DirtyFileHandler(store, inventory, store.Paths().Inventory()), _catalogue(catalogue) {}

void InventorySaveLoadHandler::LoadDirty() {
    if (!_provider.Load(_catalogue, _store.LoadData<InventorySave>(GetDataPath())))
        throw std::runtime_error("the inventory catalogue repeats a guid");
}

void InventorySaveLoadHandler::SaveDirty() {
    _store.SaveData(GetDataPath(), _provider.Save());
}

}  // namespace quorvane
