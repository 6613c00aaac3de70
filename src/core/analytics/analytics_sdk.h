/*
 * Declares two analytics interfaces and, for each, an implementation that writes to a
 * JsonLinesFile of its own. Callers pass complete values with every call, and the implementations
 * keep no state besides the file, so nothing checks that a mission was started before it is
 * completed, failed or abandoned. That order is up to the caller.
 */
#pragma once
// The two analytics services. The publisher's service takes missions, interface interactions, economy
// transactions, balances and experiment cohorts; the second service takes user properties and plain
// events. The stand-ins here write each call as one JSON line in the data folder; nothing leaves the
// machine.

#include "core/analytics/analytics_product.h"
#include "core/analytics/json_lines_file.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane {

using Json = nlohmann::ordered_json;

// Identifies a mission in full on each call, since the implementations here remember nothing from
// MissionStarted. Pass the same values to the later calls, or their lines will not match the
// first.
struct AnalyticsMission {
    std::string type;
    std::string name;
    int id = 0;
    // Written as given; nothing here counts attempts.
    int attempt = 0;
    bool isGameplay = false;
};

// Arguments arrive as references and string views, which hold only for the length of the call. An
// implementation that queues or sends later has to copy them first.
class IVantorAnalyticsSdk {
  public:
    virtual ~IVantorAnalyticsSdk() = default;
    virtual void MissionStarted(const AnalyticsMission& mission, const Json& data) = 0;
    // An empty reward means that none is reported; it differs from a reward whose product is
    // empty.
    virtual void MissionCompleted(const AnalyticsMission& mission,
                                  const std::optional<AnalyticsRewardRecord>& reward, const Json& data) = 0;
    virtual void MissionFailed(const AnalyticsMission& mission, std::string_view reason,
                               const Json& data) = 0;
    virtual void MissionAbandoned(const AnalyticsMission& mission, const Json& data) = 0;
    // Reports progress within a mission, and may carry a reward of its own before the mission is
    // completed.
    virtual void MissionStep(const AnalyticsMission& mission,
                             const std::optional<AnalyticsRewardRecord>& reward, std::string_view step,
                             const Json& data) = 0;
    // The type is the one optional text here: nullopt says there is none, which the JSON
    // implementation keeps apart from an empty string.
    virtual void UiInteraction(std::string_view action, std::string_view name, std::string_view location,
                               const std::optional<std::string>& type, const Json& data) = 0;
    // What was spent and what was received are separately optional, so one call covers purchases,
    // grants and plain spending.
    virtual void EconomyTransaction(std::string_view name, const std::optional<AnalyticsProduct>& spent,
                                    const std::optional<AnalyticsProduct>& received,
                                    std::string_view placement, const Json& data) = 0;
    virtual void ItemBalance(std::string_view type, std::string_view title, int balance) = 0;
    // Takes the same arguments as ItemBalance, so the compiler will not notice if the two are
    // mixed up; only the event name in the output tells them apart.
    virtual void CurrencyBalance(std::string_view type, std::string_view title, int balance) = 0;
    virtual void SetExperimentCohort(std::string_view experiment, std::string_view cohort) = 0;
    virtual void ClearExperimentCohort(std::string_view experiment) = 0;
};

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

// Separate from the publisher's interface, with no shared base, so an event meant for both
// services needs a call to each.
class IAppAnalyticsSdk {
  public:
    virtual ~IAppAnalyticsSdk() = default;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    // Parameter values are strings, so the caller formats numbers and flags. The vector keeps
    // their order and does not prevent repeated keys.
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

// Each override builds its whole line before handing it to Write, so no partly filled record
// reaches the file.
class JsonLinesVantorAnalytics final : public IVantorAnalyticsSdk {
  public:
    explicit JsonLinesVantorAnalytics(JsonLinesFile file) : _file(std::move(file)) {}
    void MissionStarted(const AnalyticsMission& mission, const Json& data) override;
    void MissionCompleted(const AnalyticsMission& mission, const std::optional<AnalyticsRewardRecord>& reward,
                          const Json& data) override;
    void MissionFailed(const AnalyticsMission& mission, std::string_view reason, const Json& data) override;
    void MissionAbandoned(const AnalyticsMission& mission, const Json& data) override;
    void MissionStep(const AnalyticsMission& mission, const std::optional<AnalyticsRewardRecord>& reward,
                     std::string_view step, const Json& data) override;
    void UiInteraction(std::string_view action, std::string_view name, std::string_view location,
                       const std::optional<std::string>& type, const Json& data) override;
    void EconomyTransaction(std::string_view name, const std::optional<AnalyticsProduct>& spent,
                            const std::optional<AnalyticsProduct>& received, std::string_view placement,
                            const Json& data) override;
    void ItemBalance(std::string_view type, std::string_view title, int balance) override;
    void CurrencyBalance(std::string_view type, std::string_view title, int balance) override;
    void SetExperimentCohort(std::string_view experiment, std::string_view cohort) override;
    void ClearExperimentCohort(std::string_view experiment) override;

  private:
    // The single way to the file for this class; a change to how lines are written belongs here.
    void Write(const Json& line);
    JsonLinesFile _file;
};

// Has no Write helper: both methods dump and append on their own, so a change to the line format
// must be made in each.
class JsonLinesAppAnalytics final : public IAppAnalyticsSdk {
  public:
    explicit JsonLinesAppAnalytics(JsonLinesFile file) : _file(std::move(file)) {}
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

  private:
    JsonLinesFile _file;
};

}  // namespace quorvane
