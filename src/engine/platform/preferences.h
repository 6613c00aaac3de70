#pragma once
// Key-value preferences: a few integers, floats and texts that outlive the process (the sound switches,
// debug overrides). They are one JSON file in the data folder, replaced whole on every change, so a
// value set is a value kept even if the process dies right after.
//
// A damaged file is reported, set aside beside itself as ".corrupted", and read as empty; the next change
// writes a fresh one. Reading a key as another kind than it was stored gives the default.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace quorvane {

class FileSystem;

class Preferences {
  public:
    Preferences(FileSystem& files, std::string path);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::string& Path() const { return _path; }
    // The file could not be read as preferences when they were loaded.
    bool WasDamaged() const { return _damaged; }

  private:
    void Load();
    void Save();

    FileSystem& _files;
    std::string _path;
    std::unique_ptr<nlohmann::json> _values;
    bool _damaged = false;
};

}  // namespace quorvane
