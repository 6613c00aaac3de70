#pragma once
// Writes the inventory ("InventorySave") when it changed since it was last loaded or saved, and at load
// makes one item per catalogue entry with its saved amount.

#include "core/saves/save_load_handler.h"
#include "meta/economy/inventory_system.h"

#include <string>

namespace quorvane {

class InventoryCollection;
class SaveFileStore;

class InventorySaveLoadHandler final : public DirtySaveLoadHandler<InventorySystem> {
  public:
    InventorySaveLoadHandler(SaveFileStore& store, InventorySystem& inventory,
                             const InventoryCollection& catalogue);

    std::string GetDataPath() const override;

  protected:
    // A catalogue that repeats a guid fails the load, with the items before the repetition loaded.
    void LoadDirty() override;
    void SaveDirty() override;

  private:
    SaveFileStore& _store;
    const InventoryCollection& _catalogue;
};

}  // namespace quorvane
