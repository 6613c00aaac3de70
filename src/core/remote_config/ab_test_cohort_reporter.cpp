/*
 * Keeps the analytics SDK in step with the player's experiments. A finished fetch or stage
 * progress rechecks every active definition, and a changed variant first withdraws that one
 * cohort. The set of reported keys remembers what the SDK has been told, so repeated refreshes
 * send nothing twice.
 */
#include "core/remote_config/ab_test_cohort_reporter.h"

#include "core/analytics/analytics_sdk.h"
#include "core/analytics/player_progress.h"
#include "core/remote_config/ab_test_service.h"
#include "core/remote_config/remote_config_records.h"

namespace quorvane {

ABTestCohortReporter::ABTestCohortReporter(ABTestService& service, const ABTestConfig& config,
                                           IStageProgress& stages, const IPlayerInstall& install,
                                           IVantorAnalyticsSdk& sdk)
    : _service(service), _config(config), _stages(stages), _install(install), _sdk(sdk) {}

void ABTestCohortReporter::Initialize() {
    _connections += _service.OnFetched.Connect([this] { RefreshCohorts(); });
    _connections += _stages.OnLastAvailableIndexChanged().Connect([this] { RefreshCohorts(); });
    _connections +=
        _service.OnVariantChanged.Connect([this](const std::string& key) { OnVariantChanged(key); });
    // Covers variants that are already known, without waiting for an event.
    RefreshCohorts();
}

int ABTestCohortReporter::StagesCompleted() const {
    return _stages.LastAvailableIndex();
}

void ABTestCohortReporter::RefreshCohorts() {
    const std::string version = _install.InstallVersion();
    for (const ABTestDefinition& definition : _config.ActiveDefinitions()) {
        if (definition.IsEligible(StagesCompleted(), version))
            Activate(definition);
        else
            Deactivate(definition);
    }
}

void ABTestCohortReporter::Activate(const ABTestDefinition& definition) {
    std::string value;
    // A key without a variant stays unreported, so a later refresh tries it again.
    if (!_service.TryGetVariant(definition.remoteConfigKey, value) || IsReported(definition.remoteConfigKey))
        return;
    _reportedKeys.insert(definition.remoteConfigKey);
    _sdk.SetExperimentCohort(definition.vantorExperimentName, value);
}

void ABTestCohortReporter::Deactivate(const ABTestDefinition& definition) {
    // Erasing tells whether the cohort had been reported; for a player who was never in, the SDK
    // is not called.
    if (_reportedKeys.erase(definition.remoteConfigKey) > 0)
        _sdk.ClearExperimentCohort(definition.vantorExperimentName);
}

void ABTestCohortReporter::OnVariantChanged(const std::string& key) {
    const ABTestDefinition* definition = _config.GetDefinition(key);
    if (definition == nullptr)
        return;
    // The withdrawal has to come first, because Activate skips a reported key. When a variant goes
    // from "a" to "b", the cohort is cleared, then set to "b" if the player is still eligible; the
    // other reported cohorts are left alone.
    Deactivate(*definition);
    RefreshCohorts();
}

}  // namespace quorvane
