#pragma once
// Writes the inventory ("InventorySave") when it changed since it was last loaded or saved, and at load
// makes one item per catalogue entry with its saved amount.

#include "app/saves/dirty_file_handler.h"
#include "meta/economy/inventory_system.h"

namespace quorvane {

class InventoryCollection;

class InventorySaveLoadHandler final : public DirtyFileHandler<InventorySystem> {
  public:
    InventorySaveLoadHandler(SaveFileStore& store, InventorySystem& inventory,
                             const InventoryCollection& catalogue);

  protected:
    // A catalogue that repeats a guid fails the load, with the items before the repetition loaded.
    void LoadDirty() override;
    void SaveDirty() override;

  private:
    const InventoryCollection& _catalogue;
};

}  // namespace quorvane
