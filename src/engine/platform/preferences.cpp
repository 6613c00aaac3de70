/*
 * Keeps the preferences as one JSON object in memory, loaded by the constructor. Getters read only
 * that object; a change is made there first and then the whole file is saved. When a load or a
 * write fails, the object in memory remains usable.
 */
#include "engine/platform/preferences.h"

#include "engine/base/log.h"
#include "engine/platform/file_system.h"

#include <nlohmann/json.hpp>

namespace quorvane {

using nlohmann::json;

// The values start as an empty object, so Load can return early and leave something valid.
Preferences::Preferences(FileSystem& files, std::string path)
    : _files(files), _path(std::move(path)), _values(std::make_unique<json>(json::object())) {
    Load();
}

Preferences::~Preferences() = default;

void Preferences::Load() {
    // No file yet is an ordinary first run, not damage.
    if (!_files.Exists(_path))
        return;
    std::string why;
    try {
        json read = json::parse(_files.Read(_path));
        // Text such as [1, 2] parses but is refused, because storing by key needs an object.
        if (read.is_object()) {
            *_values = std::move(read);
            return;
        }
        why = "not an object";
    } catch (const FileError& failure) {
        why = failure.what();
    } catch (const json::exception& failure) {
        why = failure.what();
    }
    _damaged = true;
    log::Warn("[Preferences] {} is damaged ({}); starting from defaults", _path, why);
    try {
        // Only a copy is made: the damaged file stays in place until the next save overwrites it.
        _files.Copy(_path, _path + ".corrupted");
    } catch (const FileError& failure) {
        log::Warn("[Preferences] Cannot set the damaged file aside: {}", failure.what());
    }
}

void Preferences::Save() {
    try {
        _files.Write(_path, _values->dump(2) + "\n");
    } catch (const FileError& failure) {
        // The change still holds for this run, and the next change tries the whole file again.
        log::Error("[Preferences] Cannot save: {}", failure.what());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = _values->find(key);
    if (found == _values->end() || !found->is_number_integer())
        return fallback;
    return found->get<int>();
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto found = _values->find(key);
    // JSON keeps integers and floats apart: a stored 2.0 is read here, while a plain 2 gives the
    // fallback.
    if (found == _values->end() || !found->is_number_float())
        return fallback;
    return found->get<float>();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values->find(key);
    if (found == _values->end() || !found->is_string())
        return std::string(fallback);
    return found->get<std::string>();
}

bool Preferences::HasKey(std::string_view key) const {
    return _values->contains(key);
}

void Preferences::SetInt(std::string_view key, int value) {
    (*_values)[std::string(key)] = value;
    Save();
}

void Preferences::SetFloat(std::string_view key, float value) {
    // Stored as a double that reads back as the same float; the JSON writer keeps a point in it, so a
    // whole value stays a float.
    (*_values)[std::string(key)] = static_cast<double>(value);
    Save();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    (*_values)[std::string(key)] = std::string(value);
    Save();
}

void Preferences::DeleteKey(std::string_view key) {
    // Erase returns how many entries went, so an unknown key causes no write.
    if (_values->erase(std::string(key)) > 0)
        Save();
}

// The file stays, holding an empty object.
void Preferences::DeleteAll() {
    *_values = json::object();
    Save();
}

}  // namespace quorvane
