#include "core/analytics/json_lines_file.h"

#include "engine/base/log.h"
#include "engine/platform/file_system.h"

#include <filesystem>

namespace quorvane {

JsonLinesFile::JsonLinesFile(FileSystem& files, std::string path, std::size_t cap)
    : _files(files), _path(std::move(path)), _cap(cap) {
    if (_path.empty())
        return;
    // Only its size is wanted, and only of a plain file: a pipe in its place would block the start, and a
    // link to a device would never end.
    std::error_code error;
    const auto status = std::filesystem::status(_path, error);
    if (error || !std::filesystem::exists(status))
        return;
    if (!std::filesystem::is_regular_file(status)) {
        log::Warn("[Analytics] Nothing is reported to {} this run: it is not a plain file", _path);
        _path.clear();
        return;
    }
    const auto size = std::filesystem::file_size(_path, error);
    _size = error ? _cap : static_cast<std::size_t>(size);  // unreadable: the next line starts afresh
}

void JsonLinesFile::Append(std::string_view line) {
    if (_path.empty())
        return;
    const std::string text = std::string(line) + "\n";
    try {
        if (_size > 0 && _size + text.size() > _cap) {
            _files.Write(OldPath(), _files.Exists(_path) ? _files.Read(_path) : std::string());
            _files.Write(_path, text);
            _size = text.size();
            return;
        }
        _files.Append(_path, text);
        _size += text.size();
    } catch (const FileError& error) {
        if (!_reportedFailure)
            log::Warn("[Analytics] Cannot write {}: {}", _path, error.what());
        _reportedFailure = true;
    }
}

}  // namespace quorvane
