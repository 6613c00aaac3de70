#pragma once
// The unit cards' file ("UnitCards"), written only when the unit card collection changed. Loading makes
// one card per definition of the config's collection with its saved state laid over it, and restores the
// pending unlocks; saved guids that are no longer cards are dropped. Hero links are rebuilt at start.

#include "app/saves/dirty_file_handler.h"
#include "meta/cards/unit_card_system.h"

namespace quorvane {

class UnitCardSaveLoadHandler final : public DirtyFileHandler<UnitCardSystem> {
  public:
    UnitCardSaveLoadHandler(SaveFileStore& store, UnitCardSystem& unitCardSystem,
                            const UnitCardConfig& unitCardConfig);

  protected:
    void LoadDirty() override;
    void SaveDirty() override;

  private:
    const UnitCardConfig& _unitCardConfig;
};

}  // namespace quorvane
