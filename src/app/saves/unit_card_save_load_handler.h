#pragma once
// The unit cards' file ("UnitCards"), written only when the card collection changed. It keeps the file's
// record (HeldRecordHandler) until the unit cards land; then it becomes the dirty handler of
// UnitCardSystem, with the UnitCardConfig whose definitions the load turns into cards.

#include "app/saves/held_record_handler.h"
#include "meta/cards/unit_card_save.h"

namespace quorvane {

class UnitCardSaveLoadHandler final : public HeldRecordHandler<UnitCardSave> {
  public:
    explicit UnitCardSaveLoadHandler(SaveFileStore& store) : HeldRecordHandler(store, Writes::WhenChanged) {}
    std::string GetDataPath() const override { return _store.Paths().UnitCards(); }
};

}  // namespace quorvane
