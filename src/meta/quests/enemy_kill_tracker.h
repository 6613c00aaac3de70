#pragma once
// Every enemy killed in any battle, for the quests that count kills; it lives as long as the application,
// and each battle's listener reports to it.

#include "engine/base/event.h"

namespace quorvane {

class EnemyKillTracker {
  public:
    Event<> OnEnemyKilled;
    void ReportKill() { OnEnemyKilled(); }
};

}  // namespace quorvane
