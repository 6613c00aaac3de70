/*
 * Names, logs and passes on save issues. Record sends each issue either to the event's listeners
 * or, while there are none, to the pending list, so none is delivered by both ways. The reporter's
 * Initialize empties that list into the tracker and then subscribes for the rest.
 */
#include "core/saves/save_integrity.h"

#include "engine/base/log.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <utility>

namespace quorvane {

std::string_view SaveIntegrityIssueTypeName(SaveIntegrityIssueType type) {
    std::string_view name = "Unknown";
    // Compares against the described enumerators, so one missing from BOOST_DESCRIBE_ENUM comes
    // out as "Unknown".
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SaveIntegrityIssueType>>([&](auto entry) {
        if (entry.value == type)
            name = entry.name;
    });
    return name;
}

bool SaveIntegrityLog::IsError(SaveIntegrityIssueType type) {
    return type == SaveIntegrityIssueType::AllSlotsInvalid || type == SaveIntegrityIssueType::LoadFailed ||
           type == SaveIntegrityIssueType::SaveFailed;
}

void SaveIntegrityLog::Record(SaveIntegrityIssueType type, const std::string& fileName) {
    if (IsError(type)) {
        log::Error("[SaveIntegrity] {}: {}", SaveIntegrityIssueTypeName(type), fileName);
    } else {
        log::Warn("[SaveIntegrity] {}: {}", SaveIntegrityIssueTypeName(type), fileName);
    }
    SaveIntegrityIssue issue{type, fileName};
    if (OnIssueRecorded.HasHandlers()) {
        OnIssueRecorded.Raise(issue);
    } else {
        _pendingIssues.push_back(std::move(issue));
    }
}

std::vector<SaveIntegrityIssue> SaveIntegrityLog::TakePending() {
    return std::exchange(_pendingIssues, {});
}

void SaveIntegrityReporter::Initialize() {
    // Draining before connecting keeps the tracker in recording order, older issues ahead of new
    // ones.
    for (const SaveIntegrityIssue& issue : _log.TakePending())
        _tracker.TrackSaveIntegrityIssue(issue);
    _subscription = _log.OnIssueRecorded.Connect(
        [this](const SaveIntegrityIssue& issue) { _tracker.TrackSaveIntegrityIssue(issue); });
}

}  // namespace quorvane
