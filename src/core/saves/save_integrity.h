#pragma once
// What went wrong with the save files, as a list and an event: an empty, damaged or unreadable slot, a
// fallback to the older slot, and a handler's whole load or save failing.
//
// Issues found before anyone listens (the files are loaded before analytics starts) wait in the pending
// list; SaveIntegrityReporter hands them on in recording order once it starts, and every later one as it
// happens. One log lives per application, so a test's issues never reach the next test.

#include "engine/base/event.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

enum class SaveIntegrityIssueType : std::uint8_t {
    None = 0,
    EmptyFile = 1,
    CorruptedFile = 2,
    ReadFailed = 3,
    FallbackSlotUsed = 4,
    AllSlotsInvalid = 5,
    LoadFailed = 6,
    SaveFailed = 7,
};
BOOST_DESCRIBE_ENUM(SaveIntegrityIssueType, None, EmptyFile, CorruptedFile, ReadFailed, FallbackSlotUsed,
                    AllSlotsInvalid, LoadFailed, SaveFailed)

// The enumeration name: "FallbackSlotUsed".
std::string_view SaveIntegrityIssueTypeName(SaveIntegrityIssueType type);

struct SaveIntegrityIssue {
    SaveIntegrityIssueType type = SaveIntegrityIssueType::None;
    std::string fileName;  // without its folder: "GameData.B.json"
    bool operator==(const SaveIntegrityIssue&) const = default;
};

class SaveIntegrityLog {
  public:
    // Logs the issue, then raises OnIssueRecorded, or keeps it pending while nobody listens.
    void Record(SaveIntegrityIssueType type, const std::string& fileName);
    static bool IsError(SaveIntegrityIssueType type);
    // The pending issues in recording order; the list is empty afterwards.
    std::vector<SaveIntegrityIssue> TakePending();

    Event<const SaveIntegrityIssue&> OnIssueRecorded;

  private:
    std::vector<SaveIntegrityIssue> _pendingIssues;
};

// Where the issues go: the application's analytics, which sends them as "save_integrity_issue".
class ISaveIntegrityIssueTracker {
  public:
    virtual ~ISaveIntegrityIssueTracker() = default;
    virtual void TrackSaveIntegrityIssue(const SaveIntegrityIssue& issue) = 0;
};

class SaveIntegrityReporter {
  public:
    SaveIntegrityReporter(SaveIntegrityLog& log, ISaveIntegrityIssueTracker& tracker)
        : _log(log), _tracker(tracker) {}

    // Reports what is pending, then every issue as it is recorded, until Dispose.
    void Initialize();
    void Dispose() { _subscription.Disconnect(); }

  private:
    SaveIntegrityLog& _log;
    ISaveIntegrityIssueTracker& _tracker;
    Connection _subscription;
};

}  // namespace quorvane
