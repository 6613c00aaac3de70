#pragma once
// The heroes' file ("HeroSave"), written only when the hero collection changed. Loading makes one hero
// per definition of the config's collection with its saved state laid over it, restores the slots and
// the pending unlocks, and skips saved guids that are no longer heroes, so that the slots close up.

#include "app/saves/dirty_file_handler.h"
#include "meta/cards/hero_system.h"

namespace quorvane {

class HeroSaveLoadHandler final : public DirtyFileHandler<HeroSystem> {
  public:
    HeroSaveLoadHandler(SaveFileStore& store, HeroSystem& heroSystem, const HeroConfig& heroConfig);

  protected:
    void LoadDirty() override;
    void SaveDirty() override;

  private:
    const HeroConfig& _heroConfig;
};

}  // namespace quorvane
