// Rig records are read here with the JSON library directly, until records share one described binding.

#include "engine/gfx/rig_record.h"

#include "engine/base/log.h"
#include "engine/gfx/color.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace quorvane {
namespace {

bool ReadString(const nlohmann::json& object, const char* key, std::string& out, const std::string& where,
                bool required) {
    const auto found = object.find(key);
    if (found == object.end()) {
        if (required)
            log::Error("[Rigs] {}: '{}' is missing", where, key);
        return !required;
    }
    if (!found->is_string()) {
        log::Error("[Rigs] {}: '{}' should be a string, found {}", where, key, found->type_name());
        return false;
    }
    out = found->get<std::string>();
    return true;
}

bool OnlyKeys(const nlohmann::json& object, std::initializer_list<const char*> keys,
              const std::string& where) {
    bool ok = true;
    for (const auto& [key, value] : object.items())
        if (std::none_of(keys.begin(), keys.end(), [&](const char* known) { return key == known; })) {
            log::Error("[Rigs] {}: unknown key '{}'", where, key);
            ok = false;
        }
    return ok;
}

}  // namespace

std::optional<RigRecord> LoadRigRecord(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        log::Error("[Rigs] Cannot read {}", path);
        return std::nullopt;
    }
    const auto json = nlohmann::json::parse(file, nullptr, false);
    if (!json.is_object()) {
        log::Error("[Rigs] {}: not a JSON object", path);
        return std::nullopt;
    }
    RigRecord record;
    bool ok = OnlyKeys(json, {"guid", "parts", "colors"}, path);
    ok &= ReadString(json, "guid", record.guid, path, true);
    const auto parts = json.find("parts");
    if (parts == json.end() || !parts->is_array() || parts->empty()) {
        log::Error("[Rigs] {}: 'parts' should be a list of part names", path);
        ok = false;
    } else {
        for (const auto& part : *parts) {
            if (!part.is_string()) {
                log::Error("[Rigs] {}: parts: a name should be a string, found {}", path, part.type_name());
                ok = false;
                continue;
            }
            record.parts.push_back(part.get<std::string>());
        }
    }
    if (const auto colors = json.find("colors"); colors != json.end()) {
        if (!colors->is_object()) {
            log::Error("[Rigs] {}: 'colors' should be an object", path);
            ok = false;
        } else {
            const std::string where = path + ": colors";
            ok &= OnlyKeys(*colors, {"cloth", "skin"}, where);
            ok &= ReadString(*colors, "cloth", record.colors.cloth, where, false);
            ok &= ReadString(*colors, "skin", record.colors.skin, where, false);
            for (const std::string* hex : {&record.colors.cloth, &record.colors.skin})
                if (!hex->empty() && !Color::Parse(*hex)) {
                    log::Error("[Rigs] {}: '{}' is not a #rrggbb colour", where, *hex);
                    ok = false;
                }
        }
    }
    if (!ok)
        return std::nullopt;
    return record;
}

std::vector<RigRecord> LoadRigRecords(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json")
            paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    std::vector<RigRecord> records;
    for (const auto& path : paths)
        if (auto record = LoadRigRecord(path))
            records.push_back(std::move(*record));
    return records;
}

}  // namespace quorvane
