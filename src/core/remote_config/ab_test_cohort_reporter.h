#pragma once
// Tells the publisher's analytics which cohort of each experiment the player is in, from the moment the
// player is eligible (enough stages, a recent enough install), and withdraws it when they no longer are.
// A cohort is reported once; a changed value is withdrawn and reported afresh.

#include "engine/base/event.h"

#include <set>
#include <string>

namespace quorvane {

class ABTestService;
class IPlayerInstall;
class IStageProgress;
class IVantorAnalyticsSdk;
struct ABTestConfig;
struct ABTestDefinition;

class ABTestCohortReporter {
  public:
    ABTestCohortReporter(ABTestService& service, const ABTestConfig& config, IStageProgress& stages,
                         const IPlayerInstall& install, IVantorAnalyticsSdk& sdk);
    ABTestCohortReporter(const ABTestCohortReporter&) = delete;
    ABTestCohortReporter& operator=(const ABTestCohortReporter&) = delete;

    void Initialize();
    void RefreshCohorts();
    bool IsReported(const std::string& key) const { return _reportedKeys.contains(key); }
    // The normal mode's last available stage index.
    int StagesCompleted() const;

  private:
    void Activate(const ABTestDefinition& definition);
    void Deactivate(const ABTestDefinition& definition);
    void OnVariantChanged(const std::string& key);

    ABTestService& _service;
    const ABTestConfig& _config;
    IStageProgress& _stages;
    const IPlayerInstall& _install;
    IVantorAnalyticsSdk& _sdk;
    std::set<std::string> _reportedKeys;
    Connections _connections;
};

}  // namespace quorvane
