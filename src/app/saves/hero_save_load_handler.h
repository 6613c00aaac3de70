#pragma once
// The heroes' file ("HeroSave"), written only when the hero collection changed. It keeps the file's record
// (HeldRecordHandler) until the heroes land; then it becomes the dirty handler of HeroSystem, with the
// HeroConfig whose definitions the load turns into heroes.

#include "app/saves/held_record_handler.h"
#include "meta/cards/hero_save.h"

namespace quorvane {

class HeroSaveLoadHandler final : public HeldRecordHandler<HeroSave> {
  public:
    explicit HeroSaveLoadHandler(SaveFileStore& store) : HeldRecordHandler(store, Writes::WhenChanged) {}
    std::string GetDataPath() const override { return _store.Paths().Heroes(); }
};

}  // namespace quorvane
