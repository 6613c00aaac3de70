#pragma once
// The loot left on the field after a wave, as the run's states collect it: the experience orbs and the
// coins. Each collection is started once per round and reports when everything has been collected; a
// revive discards what lies on the field instead. The managers of the orbs and the coins answer these.

#include "engine/base/event.h"

namespace quorvane {

class IFieldLootCollection {
  public:
    virtual ~IFieldLootCollection() = default;
    virtual void StartCollectionPhase() = 0;
    virtual Event<>& OnAllCollected() = 0;
    virtual void DiscardAll() = 0;
};

class IExperienceCollection : public IFieldLootCollection {};
class ICoinCollection : public IFieldLootCollection {};

}  // namespace quorvane
