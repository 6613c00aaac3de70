#pragma once
// The two slots that every save file is written to in turn, and what reading one slot found.
//
// Slot A is the save path itself, slot B the same name with ".B" before the extension; each write goes to
// the slot that holds the older data, one version higher than the newer. A damaged newest slot therefore
// falls back to the save before it, and an interrupted write can only harm the slot being replaced.

#include "core/saves/save_integrity.h"

#include <cstdint>
#include <string>

namespace quorvane {

enum class SaveSlot : std::uint8_t { A = 0, B = 1 };

constexpr SaveSlot OtherSlot(SaveSlot slot) {
    return slot == SaveSlot::A ? SaveSlot::B : SaveSlot::A;
}

// "GameData.json" for A, "GameData.B.json" for B.
std::string SlotPath(const std::string& path, SaveSlot slot);
// Where a damaged slot is copied: "GameData.B.json.corrupted".
std::string BackupPath(const std::string& slotPath);
// The name after the last folder separator.
std::string FileNameOf(const std::string& path);

// The slot that holds a path's newest data, and its version.
struct SaveSlotState {
    SaveSlot slot = SaveSlot::A;
    std::int32_t version = 0;
    bool operator==(const SaveSlotState&) const = default;
};

// One slot as read: missing, invalid with an issue, or valid with a version. The record itself is kept
// by the reader, which knows its type.
struct SaveSlotReadResult {
    SaveSlot slot = SaveSlot::A;
    bool exists = false;
    bool isValid = false;
    std::int32_t version = 0;
    SaveIntegrityIssueType issue = SaveIntegrityIssueType::None;

    static SaveSlotReadResult Missing(SaveSlot slot) {
        return {slot, false, false, 0, SaveIntegrityIssueType::None};
    }
    static SaveSlotReadResult Invalid(SaveSlot slot, SaveIntegrityIssueType issue) {
        return {slot, true, false, 0, issue};
    }
    static SaveSlotReadResult Valid(SaveSlot slot, std::int32_t version) {
        return {slot, true, true, version, SaveIntegrityIssueType::None};
    }
};

}  // namespace quorvane
