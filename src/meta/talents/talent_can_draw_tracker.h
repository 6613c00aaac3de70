#pragma once
// Whether the player can draw a talent now: both prices of the next draw are held and some talent is still
// drawable. It is worked out when the container starts the tracker, when the talents are loaded (the
// container starts before the saves are read), after every draw and whenever the held amount of either
// price currency changes, and announced only when it flips.

#include "engine/base/event.h"
#include "engine/di/hooks.h"

namespace quorvane {

class InventorySystem;
class TalentCollectionSystem;

class TalentCanDrawTracker final : public di::IInitializable, public di::IDisposable {
  public:
    TalentCanDrawTracker(TalentCollectionSystem& talents, InventorySystem& inventory);

    void Initialize() override;
    void Dispose() override;

    bool CanDrawTalent() const { return _canDrawTalent; }
    void UpdateCanDrawStatus();

    Event<> OnCanDrawStatusChanged;

  private:
    TalentCollectionSystem& _talents;
    InventorySystem& _inventory;
    bool _canDrawTalent = false;
    Connections _connections;
};

}  // namespace quorvane
