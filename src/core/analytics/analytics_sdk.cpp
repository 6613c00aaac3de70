/*
 * Turns each analytics call into one JSON object and appends its text to a JsonLinesFile. Mission
 * calls start from a common head, add their own fields and put the caller's data last; products
 * and rewards go through nested helpers. Optional values that are absent are written as null
 * rather than left out, so the lines of one event have the same top-level keys. Json is
 * ordered_json, so keys appear in the order they are inserted here.
 */
#include "core/analytics/analytics_sdk.h"

#include <nlohmann/json.hpp>

namespace quorvane {
namespace {

// The head shared by the five mission events. The event name is the only part that differs between
// them for the same mission, so their lines can be matched by type, name, id and attempt.
Json MissionJson(std::string_view event, const AnalyticsMission& mission) {
    return Json{{"event", event},           {"mission_type", mission.type}, {"mission_name", mission.name},
                {"mission_id", mission.id}, {"attempt", mission.attempt},   {"gameplay", mission.isGameplay}};
}

Json EntriesJson(const std::vector<AnalyticsProductEntry>& entries) {
    // Made an array explicitly: a default Json is null, and an empty list would then read as null
    // instead of [].
    Json list = Json::array();
    for (const AnalyticsProductEntry& entry : entries)
        list.push_back(Json{{"name", entry.name}, {"type", entry.type}, {"amount", entry.amount}});
    return list;
}

// Null means no product was given, while a product with nothing in it gives
// {"items":[],"virtual_currencies":[]}.
Json ProductJson(const std::optional<AnalyticsProduct>& product) {
    if (!product)
        return nullptr;
    return Json{{"items", EntriesJson(product->items)},
                {"virtual_currencies", EntriesJson(product->virtualCurrencies)}};
}

// Two levels can be null: no reward gives null, and a reward named "chest" without a product gives
// {"name":"chest","product":null}.
Json RewardJson(const std::optional<AnalyticsRewardRecord>& reward) {
    if (!reward)
        return nullptr;
    return Json{{"name", reward->name}, {"product", ProductJson(reward->product)}};
}

}  // namespace

void JsonLinesVantorAnalytics::Write(const Json& line) {
    // dump() without an indent stays on one line, and line breaks inside strings are escaped, so
    // one call cannot spread over two lines. Strings must be valid UTF-8, because dump() throws on
    // anything else by default.
    _file.Append(line.dump());
}

void JsonLinesVantorAnalytics::MissionStarted(const AnalyticsMission& mission, const Json& data) {
    Json line = MissionJson("mission_started", mission);
    // Nested under its own key, so the caller's fields cannot overwrite those of the head.
    line["data"] = data;
    Write(line);
}

void JsonLinesVantorAnalytics::MissionCompleted(const AnalyticsMission& mission,
                                                const std::optional<AnalyticsRewardRecord>& reward,
                                                const Json& data) {
    Json line = MissionJson("mission_completed", mission);
    line["reward"] = RewardJson(reward);
    line["data"] = data;
    Write(line);
}

void JsonLinesVantorAnalytics::MissionFailed(const AnalyticsMission& mission, std::string_view reason,
                                             const Json& data) {
    Json line = MissionJson("mission_failed", mission);
    line["reason"] = reason;
    line["data"] = data;
    Write(line);
}

void JsonLinesVantorAnalytics::MissionAbandoned(const AnalyticsMission& mission, const Json& data) {
    Json line = MissionJson("mission_abandoned", mission);
    line["data"] = data;
    Write(line);
}

void JsonLinesVantorAnalytics::MissionStep(const AnalyticsMission& mission,
                                           const std::optional<AnalyticsRewardRecord>& reward,
                                           std::string_view step, const Json& data) {
    Json line = MissionJson("mission_step", mission);
    line["step"] = step;
    line["reward"] = RewardJson(reward);
    line["data"] = data;
    Write(line);
}

void JsonLinesVantorAnalytics::UiInteraction(std::string_view action, std::string_view name,
                                             std::string_view location,
                                             const std::optional<std::string>& type, const Json& data) {
    Json line{{"event", "ui_interaction"}, {"action", action}, {"name", name}, {"location", location}};
    // Both branches are wrapped in Json to give the conditional one type. A missing type becomes
    // null, an empty string stays "".
    line["type"] = type ? Json(*type) : Json(nullptr);
    line["data"] = data;
    Write(line);
}

void JsonLinesVantorAnalytics::EconomyTransaction(std::string_view name,
                                                  const std::optional<AnalyticsProduct>& spent,
                                                  const std::optional<AnalyticsProduct>& received,
                                                  std::string_view placement, const Json& data) {
    Json line{{"event", "economy"}, {"transaction", name}};
    // Either side may be null, as in a grant that costs nothing or a payment that returns no
    // items.
    line["spent"] = ProductJson(spent);
    line["received"] = ProductJson(received);
    line["placement"] = placement;
    line["data"] = data;
    Write(line);
}

void JsonLinesVantorAnalytics::ItemBalance(std::string_view type, std::string_view title, int balance) {
    Write(Json{{"event", "item_balance"}, {"type", type}, {"title", title}, {"balance", balance}});
}

void JsonLinesVantorAnalytics::CurrencyBalance(std::string_view type, std::string_view title, int balance) {
    Write(Json{{"event", "currency_balance"}, {"type", type}, {"title", title}, {"balance", balance}});
}

void JsonLinesVantorAnalytics::SetExperimentCohort(std::string_view experiment, std::string_view cohort) {
    Write(Json{{"event", "experiment_cohort"}, {"experiment", experiment}, {"cohort", cohort}});
}

void JsonLinesVantorAnalytics::ClearExperimentCohort(std::string_view experiment) {
    // Earlier cohort lines stay in the file; a reader has to apply set and clear lines in order to
    // know the current cohort.
    Write(Json{{"event", "experiment_cohort_cleared"}, {"experiment", experiment}});
}

void JsonLinesAppAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    _file.Append(Json{{"event", "user_property"}, {"name", name}, {"value", value}}.dump());
}

void JsonLinesAppAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    // Starts as an object so that an event without parameters writes {} and not null.
    Json values = Json::object();
    // A repeated key keeps its first position but takes the last value: ("a","1") then ("a","2")
    // gives {"a":"2"}.
    for (const auto& [key, value] : parameters)
        values[key] = value;
    _file.Append(Json{{"event", name}, {"parameters", values}}.dump());
}

}  // namespace quorvane
