/*
 * Reads rig descriptions from JSON files into RigRecords and registers the kind with the content
 * system. LoadRigRecords lists a folder and passes each file to LoadRigRecord, which logs its own
 * failures, so a bad file costs only its own record.
 */
#include "engine/gfx/rig_record.h"

#include "engine/base/log.h"
#include "engine/content/record_binding.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvane {

void RegisterRigKinds(KindRegistry& kinds) {
    kinds.Register<RigRecord>();
    kinds.AddFolder<RigRecord>("rigs");
}

std::optional<RigRecord> LoadRigRecord(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        log::Error("[Rigs] Cannot read {}", path);
        return std::nullopt;
    }
    std::stringstream text;
    text << stream.rdbuf();
    RigRecord record;
    // The context carries just the file name, which labels the errors logged below.
    ReadContext context(std::filesystem::path(path).filename().string());
    if (!ReadRecord(text.str(), record, context)) {
        for (const ContentError& error : context.Errors())
            log::Error("[Rigs] {}", error.ToString());
        return std::nullopt;
    }
    return record;
}

std::vector<RigRecord> LoadRigRecords(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With an error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception, and the result is an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    if (error)
        log::Error("[Rigs] Cannot read the folder {}: {}", folder, error.message());
    // Directory order is unspecified, so sorting makes the result the same on every machine.
    std::sort(files.begin(), files.end());
    std::vector<RigRecord> records;
    for (const auto& file : files)
        if (auto record = LoadRigRecord(file.string()))
            records.push_back(std::move(*record));
    return records;
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::RigRecord);
