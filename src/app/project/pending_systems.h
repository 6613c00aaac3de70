#pragma once
// What the systems of later work will answer, until they land: no tutorial waiting for an unlocked
// feature. This is exactly what a new install reports, so each rule that asks behaves as it will for a
// player who has none of it yet. Each goes when its system is bound in its place.

#include "meta/features/feature_unlock_system.h"

namespace quorvane {

class NoMenuTutorials final : public PendingTutorials {
  public:
    void AddPendingTutorial(const std::string&) override {}
};

}  // namespace quorvane
