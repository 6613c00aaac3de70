/*
 * Turns each analytics call into a JSON object appended to one shared list, so a test can check
 * both the contents and the order of calls. Mission calls go through Add, which writes the common
 * fields and returns the stored object for extras such as a reward or a reason. The other calls
 * build their object directly. Every recorded object has an "event" key, which Events() relies on.
 */
#pragma once
// An analytics service that keeps every call as one JSON object, in the order made.

#include "core/analytics/analytics_sdk.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace quorvane::testing {

class RecordingAnalytics final : public IVantorAnalyticsSdk {
  public:
    // Public, so a test can also index a call or clear the list between steps.
    std::vector<Json> calls;

    // Needs at least one recorded call, since back() on an empty vector is undefined.
    const Json& Last() const { return calls.back(); }
    // Gives the event names alone, in call order, for comparing a whole flow with one expected
    // list.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const Json& call : calls)
            names.push_back(call["event"]);
        return names;
    }

    void MissionStarted(const AnalyticsMission& mission, const Json& data) override {
        Add("mission_started", mission, data);
    }
    void MissionCompleted(const AnalyticsMission& mission, const std::optional<AnalyticsRewardRecord>& reward,
                          const Json& data) override {
        // The reward key is written even when there is no reward, as null, so a test can look it
        // up either way. Only the reward's name is kept.
        Add("mission_completed", mission, data)["reward"] = reward ? Json(reward->name) : Json(nullptr);
    }
    void MissionFailed(const AnalyticsMission& mission, std::string_view reason, const Json& data) override {
        Add("mission_failed", mission, data)["reason"] = reason;
    }
    void MissionAbandoned(const AnalyticsMission& mission, const Json& data) override {
        Add("mission_abandoned", mission, data);
    }
    void MissionStep(const AnalyticsMission& mission, const std::optional<AnalyticsRewardRecord>& reward,
                     std::string_view step, const Json& data) override {
        // The reference points into the vector and stays valid only until the next call is
        // recorded; both extra fields are written before that can happen.
        Json& call = Add("mission_step", mission, data);
        call["step"] = step;
        call["reward"] = reward ? Json(reward->name) : Json(nullptr);
    }
    void UiInteraction(std::string_view action, std::string_view name, std::string_view location,
                       const std::optional<std::string>& type, const Json& data) override {
        // The braces hold only pairs that begin with a string, which makes the JSON library build
        // an object and not an array. An absent type is stored as null.
        calls.push_back(Json{{"event", "ui"},
                             {"action", action},
                             {"name", name},
                             {"location", location},
                             {"type", type ? Json(*type) : Json(nullptr)},
                             {"data", data}});
    }
    void EconomyTransaction(std::string_view name, const std::optional<AnalyticsProduct>& spent,
                            const std::optional<AnalyticsProduct>& received, std::string_view placement,
                            const Json& data) override {
        // Both sides are always present: a purchase with nothing received has null under
        // "received".
        calls.push_back(Json{{"event", "economy"},
                             {"name", name},
                             {"spent", Product(spent)},
                             {"received", Product(received)},
                             {"placement", placement},
                             {"data", data}});
    }
    void ItemBalance(std::string_view type, std::string_view title, int balance) override {
        calls.push_back(
            Json{{"event", "item_balance"}, {"type", type}, {"title", title}, {"balance", balance}});
    }
    void CurrencyBalance(std::string_view type, std::string_view title, int balance) override {
        calls.push_back(
            Json{{"event", "currency_balance"}, {"type", type}, {"title", title}, {"balance", balance}});
    }
    void SetExperimentCohort(std::string_view experiment, std::string_view cohort) override {
        calls.push_back(Json{{"event", "cohort"}, {"experiment", experiment}, {"cohort", cohort}});
    }
    void ClearExperimentCohort(std::string_view experiment) override {
        calls.push_back(Json{{"event", "cohort_cleared"}, {"experiment", experiment}});
    }

  private:
    // Appends first and returns the element inside the list, so fields the caller adds land in the
    // record itself and not in a copy.
    Json& Add(const char* event, const AnalyticsMission& mission, const Json& data) {
        calls.push_back(Json{{"event", event},
                             {"type", mission.type},
                             {"name", mission.name},
                             {"id", mission.id},
                             {"attempt", mission.attempt},
                             {"gameplay", mission.isGameplay},
                             {"data", data}});
        return calls.back();
    }
    // Flattens a product into one array, items first and then currencies. One sword and 50 gems
    // give two entries, the first with an "item" key and the second with a "currency" key. No
    // product gives null, while a product with nothing in it gives an empty array.
    static Json Product(const std::optional<AnalyticsProduct>& product) {
        if (!product)
            return nullptr;
        Json entries = Json::array();
        for (const auto& entry : product->items)
            entries.push_back(Json{{"item", entry.name}, {"type", entry.type}, {"amount", entry.amount}});
        for (const auto& entry : product->virtualCurrencies)
            entries.push_back(Json{{"currency", entry.name}, {"type", entry.type}, {"amount", entry.amount}});
        return entries;
    }
};

}  // namespace quorvane::testing
