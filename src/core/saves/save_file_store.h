#pragma once
// The one way a save handler writes and reads its record: as indented JSON in two slots, with a version.
//
// LoadData reads both slots of a path, copies every damaged one aside to ".corrupted", reports what it
// found and returns the record of the valid slot with the higher version, or a default record when none
// is valid. SaveData writes the next version into the other slot. Missing members keep their defaults and
// unknown ones are skipped, so files of older and newer builds both load. Only file, access and JSON
// errors are handled here; any other error goes to the handler, which reports its load or save as failed.
//
// A slot that could not be read as a file (an input/output or access error, a folder or a pipe in its
// place, a file far larger than any save) is kept: nothing of this process writes over it, so a save
// that only the disk or its rights hide is still there when they are mended. Saves then go to the other
// slot alone, and a path whose two slots are both kept is not written at all. A record is written only
// when it reads back whole: a number that JSON cannot hold would otherwise make the next start refuse
// the newest slot.
//
// The table of which slot is current lives in this object, one per application, rather than in the
// process: a test builds as many applications as it likes, each with fresh tables.

#include "core/saves/data_path_constants.h"
#include "core/saves/save_slot.h"
#include "engine/base/ordered_map.h"
#include "engine/content/record.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace quorvane {

class FileSystem;
class SaveIntegrityLog;
class TimeZone;

// A record that the store would not write, since it would not read back (a number that is not finite).
class SaveRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SaveFileStore {
  public:
    static constexpr std::string_view kVersionMember = "SaveSlotVersion";
    static constexpr std::string_view kSlotBSuffix = ".B";
    static constexpr std::string_view kBackupSuffix = ".corrupted";
    // A slot larger than this is refused unread; an advanced profile's largest file is far below it.
    static constexpr std::size_t kSlotSizeLimit = std::size_t{4} << 20;
    // The most entries of any list or dictionary in a save; the longest of an advanced profile holds a
    // few hundred.
    static constexpr std::size_t kEntryLimit = 100'000;

    SaveFileStore(FileSystem& files, SaveIntegrityLog& log, const DataPathConstants& paths);
    // With the application's zone: see SetZone.
    SaveFileStore(const TimeZone* zone, FileSystem& files, SaveIntegrityLog& log,
                  const DataPathConstants& paths)
        : SaveFileStore(files, log, paths) {
        SetZone(zone);
    }

    const DataPathConstants& Paths() const { return _paths; }
    // Local dates are written with this zone's offset and read back as local; without a zone, a local date
    // is written with no offset.
    void SetZone(const TimeZone* zone) { _zone = zone; }

    // The newest valid slot's record, or a T made by its default constructor.
    template <class T>
    T LoadData(const std::string& path) {
        std::array<std::optional<T>, 2> read;
        const std::optional<SaveSlot> chosen =
            TryReadCurrentSlot(path, [&](const Json& json, ReadContext& context, SaveSlot slot) {
                ReadJson(json, read[static_cast<int>(slot)].emplace(), context);
            });
        if (!chosen)
            return T{};
        return std::move(*read[static_cast<int>(*chosen)]);
    }

    // Writes the record as the next version into the slot after the current one, or into the current one
    // when the other is kept. Throws FileError when the write fails or both slots are kept, leaving the
    // slots as they were, and SaveRefused when the record would not read back.
    template <class T>
    void SaveData(const std::string& path, const T& record) {
        WriteNextSlot(
            path, [&](Json& json) { WriteJson(json, record, Options()); },
            [](const Json& json, ReadContext& context, SaveSlot) {
                T ignored;
                ReadJson(json, ignored, context);
            });
    }

    // Creates the folder of the path unless it exists or the path has none.
    void CheckDictionaryPath(const std::string& path);
    // Removes both slots of the path and their backups, when its folder exists.
    void DeleteSlots(const std::string& path);
    // Forgets every path's current slot; the next load or save selects it again.
    void ForgetSlotStates() {
        _slotStates.clear();
        _keptSlots.clear();
    }
    std::optional<SaveSlotState> SlotState(const std::string& path) const;
    // Whether the last selection of the path found this slot unreadable as a file, so that it is not
    // written over.
    bool IsKept(const std::string& path, SaveSlot slot) const;

  private:
    // Reads a slot's JSON into the record it holds; errors go to the context.
    using SlotReader = std::function<void(const Json&, ReadContext&, SaveSlot)>;

    WriteOptions Options() const;
    SaveSlotReadResult ReadSlot(const std::string& path, SaveSlot slot, const SlotReader& read);
    std::optional<SaveSlot> TryReadCurrentSlot(const std::string& path, const SlotReader& read);
    void BackUp(const std::string& slotPath);
    void WriteSlot(const std::string& path, SaveSlot slot, Json& json, std::int32_t version);
    void WriteNextSlot(const std::string& path, const std::function<void(Json&)>& write,
                       const SlotReader& read);

    FileSystem& _files;
    SaveIntegrityLog& _log;
    DataPathConstants _paths;
    const TimeZone* _zone = nullptr;
    OrderedMap<std::string, SaveSlotState> _slotStates;
    OrderedMap<std::string, std::array<bool, 2>> _keptSlots;  // by slot, for the paths that have any
};

}  // namespace quorvane
