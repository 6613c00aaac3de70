/*
 * Picks the current slot of a save path on reading and replaces the other one on writing. Reading
 * parses both slots, backs up and reports the invalid ones, and remembers the winner's slot and
 * version per path. Writing starts from that remembered state, selecting it first if the path has
 * none, reads the new record back in memory and only then touches the disk. The kept marks set
 * while reading decide which slots a write may replace.
 */
#include "core/saves/save_file_store.h"

#include "core/saves/save_integrity.h"
#include "engine/base/log.h"
#include "engine/content/record_binding.h"
#include "engine/platform/file_system.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>

namespace quorvane {
namespace {

// The version is read apart from the record, so that no record has to declare it.
struct SaveVersionEnvelope {
    // A file without this member reads as version 0: still valid, but older than a slot holding
    // version 1 or more.
    std::int32_t SaveSlotVersion = 0;
};
BOOST_DESCRIBE_STRUCT(SaveVersionEnvelope, (), (SaveSlotVersion))

bool IsBlank(const std::string& text) {
    // Text of length zero counts as blank too. The parameter is an unsigned char because
    // std::isspace is undefined for negative values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

}  // namespace

std::string SlotPath(const std::string& path, SaveSlot slot) {
    if (slot == SaveSlot::A)
        return path;
    const std::filesystem::path file(path);
    return (file.parent_path() /
            (file.stem().string() + std::string(SaveFileStore::kSlotBSuffix) + file.extension().string()))
        .string();
}

std::string BackupPath(const std::string& slotPath) {
    return slotPath + std::string(SaveFileStore::kBackupSuffix);
}

std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

SaveFileStore::SaveFileStore(FileSystem& files, SaveIntegrityLog& log, const DataPathConstants& paths)
    : _files(files), _log(log), _paths(paths) {}

WriteOptions SaveFileStore::Options() const {
    return {EnumStyle::Integers, nullptr, _zone};
}

std::optional<SaveSlotState> SaveFileStore::SlotState(const std::string& path) const {
    const auto found = _slotStates.find(path);
    if (found == _slotStates.end())
        return std::nullopt;
    return found->second;
}

SaveSlotReadResult SaveFileStore::ReadSlot(const std::string& path, SaveSlot slot, const SlotReader& read) {
    const std::string slotPath = SlotPath(path, slot);
    if (!_files.Exists(slotPath))
        return SaveSlotReadResult::Missing(slot);
    std::string text;
    try {
        text = _files.Read(slotPath, kSlotSizeLimit);
    } catch (const FileError& error) {
        // Any FileError marks the slot as kept, whichever issue is returned below. Text that was
        // read but is blank or does not parse gets no mark, so a later save may replace that slot.
        _keptSlots[path][static_cast<int>(slot)] = true;
        if (error.Fault() != FileFault::System) {
            log::Warn("[SaveFileStore] {} is no save: {}; it is left in place", slotPath, error.what());
            return SaveSlotReadResult::Invalid(slot, SaveIntegrityIssueType::CorruptedFile);
        }
        log::Error(
            "[SaveFileStore] {} could not be read ({}). It is kept as it is and not written over "
            "until the game can read it; check the save folder's disk and rights.",
            slotPath, error.what());
        return SaveSlotReadResult::Invalid(slot, SaveIntegrityIssueType::ReadFailed);
    }
    // Checked ahead of the parser, so that a blank file is reported as EmptyFile and not as
    // CorruptedFile.
    if (IsBlank(text))
        return SaveSlotReadResult::Invalid(slot, SaveIntegrityIssueType::EmptyFile);

    ReadContext context(FileNameOf(slotPath));
    context.SetIgnoreUnknownKeys(true);
    context.SetZone(_zone);
    context.SetEntryLimit(kEntryLimit);
    Json json;
    if (!binding::Parse(text, json, context))
        return SaveSlotReadResult::Invalid(slot, SaveIntegrityIssueType::CorruptedFile);
    if (json.is_null())
        return SaveSlotReadResult::Invalid(slot, SaveIntegrityIssueType::EmptyFile);
    // The record and the version share one context, so an error in either makes the whole slot
    // invalid.
    read(json, context, slot);
    SaveVersionEnvelope envelope;
    ReadJson(json, envelope, context);
    if (context.HasErrors()) {
        log::Warn("[SaveFileStore] {}", ToString(context.Errors()));
        return SaveSlotReadResult::Invalid(slot, SaveIntegrityIssueType::CorruptedFile);
    }
    return SaveSlotReadResult::Valid(slot, envelope.SaveSlotVersion);
}

// A failed copy is only logged, so the load can still go on with the other slot.
void SaveFileStore::BackUp(const std::string& slotPath) {
    try {
        _files.Copy(slotPath, BackupPath(slotPath));
    } catch (const FileError& error) {
        log::Warn("Failed to back up corrupted save '{}'. {}", slotPath, error.what());
    }
}

bool SaveFileStore::IsKept(const std::string& path, SaveSlot slot) const {
    const auto found = _keptSlots.find(path);
    return found != _keptSlots.end() && found->second[static_cast<int>(slot)];
}

std::optional<SaveSlot> SaveFileStore::TryReadCurrentSlot(const std::string& path, const SlotReader& read) {
    // Old marks go first, so a slot that has become readable again can be written once more.
    _keptSlots.erase(path);
    // The order matters: the array is indexed by the slot's value, A as 0 and B as 1.
    const SaveSlotReadResult slots[] = {ReadSlot(path, SaveSlot::A, read), ReadSlot(path, SaveSlot::B, read)};
    for (const SaveSlotReadResult& slot : slots) {
        if (slot.exists && !slot.isValid) {
            const std::string slotPath = SlotPath(path, slot.slot);
            BackUp(slotPath);
            _log.Record(slot.issue, FileNameOf(slotPath));
        }
    }
    const SaveSlotReadResult& a = slots[0];
    const SaveSlotReadResult& b = slots[1];
    const SaveSlotReadResult* chosen = nullptr;
    if (!a.isValid) {
        chosen = b.isValid ? &b : nullptr;
    } else {
        // With A at 5 and B at 6, B is chosen; when both hold 5, A is.
        chosen = b.isValid && a.version < b.version ? &b : &a;
    }
    // Two missing slots are simply a path never saved, so that case records no issue.
    if (!chosen) {
        if (a.exists || b.exists)
            _log.Record(SaveIntegrityIssueType::AllSlotsInvalid, FileNameOf(path));
        // The next write then goes to slot A as version 1.
        _slotStates[path] = {SaveSlot::B, 0};
        return std::nullopt;
    }
    _slotStates[path] = {chosen->slot, chosen->version};
    // A missing other slot is normal after a first save; only one that exists and is invalid
    // counts as a fallback.
    const SaveSlotReadResult& other = slots[static_cast<int>(OtherSlot(chosen->slot))];
    if (other.exists && !other.isValid)
        _log.Record(SaveIntegrityIssueType::FallbackSlotUsed, FileNameOf(SlotPath(path, chosen->slot)));
    return chosen->slot;
}

void SaveFileStore::CheckDictionaryPath(const std::string& path) {
    const std::string folder = FolderOf(path);
    if (!folder.empty() && !_files.IsFolder(folder))
        _files.CreateFolder(folder);
}

void SaveFileStore::WriteSlot(const std::string& path, SaveSlot slot, Json& json, std::int32_t version) {
    // Set after the record was written to the JSON, so it replaces any member of that name the
    // record has.
    json[std::string(kVersionMember)] = version;
    _files.Write(SlotPath(path, slot), binding::Dump(json));
    // Reached only when the write did not throw; after a failure the table still names the
    // previous slot and version.
    _slotStates[path] = {slot, version};
}

void SaveFileStore::WriteNextSlot(const std::string& path, const std::function<void(Json&)>& write,
                                  const SlotReader& read) {
    CheckDictionaryPath(path);
    // A save may come before any load of the path. Both slots are then read just to find the
    // version and the kept marks, and the records are dropped.
    if (!_slotStates.contains(path))
        TryReadCurrentSlot(path, read);
    const SaveSlotState current = _slotStates.at(path);
    SaveSlot next = OtherSlot(current.slot);
    // With A current at version 4 and B kept, the save goes over A as version 5. The second check
    // then catches a current slot that is kept as well, which happens when neither slot was valid.
    if (IsKept(path, next))
        next = current.slot;
    if (IsKept(path, next))
        throw FileError(FileStep::Write, path, "neither slot could be read, so both are kept as they are");

    Json json;
    write(json);
    {
        // These settings must match those in ReadSlot, or a record could pass here and be refused
        // at the next load. Nothing has been written yet, so a refusal leaves both slots as they
        // were.
        ReadContext context(FileNameOf(path));
        context.SetIgnoreUnknownKeys(true);
        context.SetZone(_zone);
        context.SetEntryLimit(kEntryLimit);
        read(json, context, next);
        if (context.HasErrors())
            throw SaveRefused(FileNameOf(path) + " would not read back: " + ToString(context.Errors()));
    }
    // Adding one to the largest version would overflow a signed integer, which is undefined.
    if (current.version < std::numeric_limits<std::int32_t>::max()) {
        WriteSlot(path, next, json, current.version + 1);
        return;
    }
    // The versions have run out: the record is written as version 1 and then again as version 2 over
    // the slot that held the last one. Until the second write lands, the newest slot is still the old one.
    if (next == current.slot) {
        // The other slot is kept, so the last version itself is overwritten and one write is
        // enough to restart the count.
        WriteSlot(path, next, json, 1);
        return;
    }
    WriteSlot(path, next, json, 1);
    WriteSlot(path, current.slot, json, 2);
}

void SaveFileStore::DeleteSlots(const std::string& path) {
    if (!_files.IsFolder(FolderOf(path)))
        return;
    // The slot table is left alone here; ForgetSlotStates has to follow, or the next save counts
    // on from the deleted version.
    for (SaveSlot slot : {SaveSlot::A, SaveSlot::B}) {
        const std::string slotPath = SlotPath(path, slot);
        _files.Remove(slotPath);
        _files.Remove(BackupPath(slotPath));
    }
}

}  // namespace quorvane
