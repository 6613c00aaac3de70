#pragma once
// Whole-text files: create a folder, read, write, append, copy and remove.
//
// Writing replaces a file through a temporary beside it: write, sync, rename. A crash or a full disk at
// any step leaves either the old text or the new one, never half of either. Every step can be made to
// fail on purpose, so that tests see what each failure leaves behind. Failures are thrown as FileError;
// a missing file is not a failure of Exists or Remove.
//
// Reading takes regular files only, up to a size limit: a folder, a pipe or a device in a file's place
// (or a link to one) would otherwise fail late, block for ever or read until memory runs out.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane {

enum class FileStep { Open, Read, Write, Sync, Rename, Remove, Count };

std::string_view FileStepName(FileStep step);

// Why a step failed: the system refused it (an input/output or access error, a full disk), or what is at
// the path is not a regular file, or it is larger than the reader takes.
enum class FileFault { System, NotAFile, TooLarge };

class FileError : public std::runtime_error {
  public:
    FileError(FileStep step, const std::string& path, const std::string& reason,
              FileFault fault = FileFault::System);
    FileStep Step() const { return _step; }
    const std::string& Path() const { return _path; }
    FileFault Fault() const { return _fault; }

  private:
    FileStep _step;
    std::string _path;
    FileFault _fault;
};

class FileSystem {
  public:
    // What Read takes at most unless told otherwise; far above any file the game writes or ships.
    static constexpr std::size_t kReadLimit = std::size_t{64} << 20;

    bool Exists(const std::string& path) const;
    bool IsFolder(const std::string& path) const;
    // Creates the folder and its parents; an existing folder is fine.
    void CreateFolder(const std::string& path);
    // The whole text of a regular file of at most `limit` bytes.
    std::string Read(const std::string& path, std::size_t limit = kReadLimit);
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
