#pragma once
// The authored side of remote configuration: the experiments that are reported to the publisher's
// analytics, and the values that the local service hands out in place of a remote one.

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class KindRegistry;

struct ABTestDefinition {
    std::string remoteConfigKey;
    std::string vantorExperimentName;  // the experiment's name in the publisher's analytics
    int minStagesCompleted = 0;
    std::string minInstallVersion;  // dotted, such as 1.4.2; empty: no minimum

    // False when either version is not two to four dot-separated non-negative integers; a missing part
    // counts below 0, so 1.2 is below 1.2.0.
    bool IsInstallVersionEligible(const std::string& installVersion) const;
    bool IsEligible(int stagesCompleted, const std::string& installVersion) const {
        return stagesCompleted >= minStagesCompleted && IsInstallVersionEligible(installVersion);
    }
};
BOOST_DESCRIBE_STRUCT(ABTestDefinition, (),
                      (remoteConfigKey, vantorExperimentName, minStagesCompleted, minInstallVersion))

struct ABTestConfig {
    std::string guid;
    std::vector<ABTestDefinition> androidTests;
    std::vector<ABTestDefinition> iosTests;  // authored for the other store; not read

    const std::vector<ABTestDefinition>& ActiveDefinitions() const { return androidTests; }
    // The first active definition of the key, or null.
    const ABTestDefinition* GetDefinition(const std::string& key) const;
};
BOOST_DESCRIBE_STRUCT(ABTestConfig, (), (guid, androidTests, iosTests))

struct WeightedRemoteValue {
    std::string value;
    float weight = 1;
};
BOOST_DESCRIBE_STRUCT(WeightedRemoteValue, (), (value, weight))

// One key of the local remote configuration: each install draws one of the values, by weight, once.
struct RemoteConfigParameter {
    std::string guid;
    std::string key;
    std::vector<WeightedRemoteValue> values;
};
BOOST_DESCRIBE_STRUCT(RemoteConfigParameter, (), (guid, key, values))

// Parts of a version of two to four dot-separated non-negative integers; none otherwise.
std::optional<std::vector<int>> ParseVersion(const std::string& text);

// The folders "remote_config" (parameters) and "ab_tests" (the experiment list).
void RegisterRemoteConfigKinds(KindRegistry& kinds);

}  // namespace quorvane
