#pragma once
// The heroes' file ("HeroSave"), written only when the hero collection changed. Loading makes one hero
// per definition of the config's collection with its saved state laid over it, restores the slots and
// the pending unlocks, and skips saved guids that are no longer heroes, so that the slots close up.

#include "core/saves/save_load_handler.h"
#include "meta/cards/hero_system.h"

#include <string>

namespace quorvane {

class SaveFileStore;

class HeroSaveLoadHandler final : public DirtySaveLoadHandler<HeroSystem> {
  public:
    HeroSaveLoadHandler(SaveFileStore& store, HeroSystem& heroSystem, const HeroConfig& heroConfig);

    std::string GetDataPath() const override;

  protected:
    void LoadDirty() override;
    void SaveDirty() override;

  private:
    SaveFileStore& _store;
    const HeroConfig& _heroConfig;
};

}  // namespace quorvane
