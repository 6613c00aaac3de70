#pragma once
// Whole-text files: create a folder, read, write, append, copy and remove.
//
// Writing replaces a file through a temporary beside it: write, sync, rename. A crash or a full disk at
// any step leaves either the old text or the new one, never half of either. Every step can be made to
// fail on purpose, so that tests see what each failure leaves behind. Failures are thrown as FileError;
// a missing file is not a failure of Exists or Remove.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane {

enum class FileStep { Open, Read, Write, Sync, Rename, Remove, Count };

std::string_view FileStepName(FileStep step);

class FileError : public std::runtime_error {
  public:
    FileError(FileStep step, const std::string& path, const std::string& reason);
    FileStep Step() const { return _step; }
    const std::string& Path() const { return _path; }

  private:
    FileStep _step;
    std::string _path;
};

class FileSystem {
  public:
    bool Exists(const std::string& path) const;
    bool IsFolder(const std::string& path) const;
    // Creates the folder and its parents; an existing folder is fine.
    void CreateFolder(const std::string& path);
    std::string Read(const std::string& path);
    // Replaces the file, or creates it, in one step as seen by any reader.
    void Write(const std::string& path, std::string_view text);
    void Append(const std::string& path, std::string_view text);
    void Copy(const std::string& from, const std::string& to) { Write(to, Read(from)); }
    void Remove(const std::string& path);

    // Makes every later use of that step fail, until switched off.
    void SetFault(FileStep step, bool failing) { _faults[static_cast<std::size_t>(step)] = failing; }
    void ClearFaults() { _faults = {}; }

    // The temporary that Write goes through for this path.
    static std::string TemporaryPath(const std::string& path) { return path + ".partial"; }

  private:
    void Check(FileStep step, const std::string& path) const;

    std::array<bool, static_cast<std::size_t>(FileStep::Count)> _faults{};
};

}  // namespace quorvane
