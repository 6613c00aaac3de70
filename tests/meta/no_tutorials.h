#pragma once
// Pending tutorials that keep nothing: a feature that opens in a test queues no lesson.

#include "meta/features/feature_item.h"

#include <string>

namespace quorvane::test {

class NoTutorials final : public PendingTutorials {
  public:
    void AddPendingTutorial(const std::string&) override {}
};

}  // namespace quorvane::test
