#pragma once
// An append-only file of JSON lines in the data folder, kept under a size: when a line would pass the
// cap, the current file becomes "<name>.old" (replacing the previous one) and a fresh file begins, so
// the two together never hold much more than twice the cap. Writing never throws: a failing disk costs
// the lines, not the game, and is reported once. A file without a path is off: its lines go nowhere.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane {

class FileSystem;

class JsonLinesFile {
  public:
    static constexpr std::size_t DefaultCap = 1 << 20;

    JsonLinesFile(FileSystem& files, std::string path, std::size_t cap = DefaultCap);

    // One line, without its newline.
    void Append(std::string_view line);

    const std::string& Path() const { return _path; }
    std::string OldPath() const { return _path + ".old"; }

  private:
    FileSystem& _files;
    std::string _path;
    std::size_t _cap;
    std::size_t _size = 0;
    bool _reportedFailure = false;
};

}  // namespace quorvane
