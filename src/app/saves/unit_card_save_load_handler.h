#pragma once
// The unit cards' file ("UnitCards"), written only when the unit card collection changed. Loading makes
// one card per definition of the config's collection with its saved state laid over it, and restores the
// pending unlocks; saved guids that are no longer cards are dropped. Hero links are rebuilt at start.

#include "core/saves/save_load_handler.h"
#include "meta/cards/unit_card_system.h"

#include <string>

namespace quorvane {

class SaveFileStore;

class UnitCardSaveLoadHandler final : public DirtySaveLoadHandler<UnitCardSystem> {
  public:
    UnitCardSaveLoadHandler(SaveFileStore& store, UnitCardSystem& unitCardSystem,
                            const UnitCardConfig& unitCardConfig);

    std::string GetDataPath() const override;

  protected:
    void LoadDirty() override;
    void SaveDirty() override;

  private:
    SaveFileStore& _store;
    const UnitCardConfig& _unitCardConfig;
};

}  // namespace quorvane
