/*
 * Keeps a running count of the file's bytes, measured once in the constructor and raised after
 * each successful write, so that Append can test the cap without reading the file.
 */
#include "core/analytics/json_lines_file.h"

#include "engine/base/log.h"
#include "engine/platform/file_system.h"

namespace quorvane {

JsonLinesFile::JsonLinesFile(FileSystem& files, std::string path, std::size_t cap)
    : _files(files), _path(std::move(path)), _cap(cap) {
    try {
        if (!_path.empty() && _files.Exists(_path))
            _size = _files.Read(_path).size();
    } catch (const FileError&) {
        _size = _cap;  // unreadable: the next line starts afresh
    }
}

void JsonLinesFile::Append(std::string_view line) {
    if (_path.empty())
        return;
    const std::string text = std::string(line) + "\n";
    try {
        // With a cap of 100 and 90 bytes held, a 10-character line plus its newline makes 101 and
        // starts a new file. An empty file takes a line of any length.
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
