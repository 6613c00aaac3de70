/*
 * Wraps the POSIX file calls so that a failed step surfaces as a FileError naming the step, the
 * path and the reason. Descriptors are held by a small guard that closes them, and both ways of
 * writing share one loop that pushes the whole text out. The operations that can throw look in the
 * object's fault table before the matching system call, so an injected failure takes the same way
 * out as a real one. Only the folder sync that ends a replacement is best effort and reports
 * nothing.
 */
#include "engine/platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

namespace quorvane {
namespace {

// Call it straight after the failing call, since another library call in between may change errno.
std::string Reason() {
    return std::strerror(errno);
}

// Closes on every path out, so that a failing step never leaks its descriptor.
class Descriptor {
  public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0)
            ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _fd; }
    // Gives up the descriptor before closing it, so that the destructor cannot close the same
    // number again. The result matters to Write: some file systems report a failed write only at
    // close.
    bool Close() { return ::close(std::exchange(_fd, -1)) == 0; }

  private:
    int _fd;
};

// Loops because write may take only part of the text: if it takes 6 of 10 bytes, the view shrinks
// to the last 4 for the next round. Empty text makes no call.
void WriteAll(int fd, std::string_view text, const std::string& path) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            // A signal arrived before a byte was taken; the view is unchanged, so the same bytes
            // are tried again.
            if (errno == EINTR)
                continue;
            throw FileError(FileStep::Write, path, Reason());
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// A bare name such as save.txt has no parent part and an empty path cannot be opened, so it maps
// to the current folder; data/save.txt gives data.
std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

}  // namespace

std::string_view FileStepName(FileStep step) {
    // The order must follow FileStep, whose values are the indices here.
    static constexpr std::string_view names[] = {"open", "read", "write", "sync", "rename", "remove"};
    return step < FileStep::Count ? names[static_cast<int>(step)] : "unknown";
}

FileError::FileError(FileStep step, const std::string& path, const std::string& reason, FileFault fault)
    : std::runtime_error(fmt::format("cannot {} {}: {}", FileStepName(step), path, reason)),
      _step(step),
      _path(path),
      _fault(fault) {}

void FileSystem::Check(FileStep step, const std::string& path) const {
    if (_faults[static_cast<std::size_t>(step)])
        throw FileError(step, path, "failure injected");
}

// Follows links, so a link to nothing counts as missing, and so does a path that stat may not
// reach.
bool FileSystem::Exists(const std::string& path) const {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

bool FileSystem::IsFolder(const std::string& path) const {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void FileSystem::CreateFolder(const std::string& path) {
    Check(FileStep::Open, path);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error || !IsFolder(path))
        throw FileError(FileStep::Open, path, error ? error.message() : "not a folder");
}

std::string FileSystem::Read(const std::string& path, std::size_t limit) {
    Check(FileStep::Open, path);
    // Without blocking, so that opening a pipe with no writer returns at once and is refused below.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0)
        throw FileError(FileStep::Open, path, Reason());
    // Asks the open descriptor rather than the path, so that type and size belong to the very file
    // being read.
    struct stat info;
    if (::fstat(file.Get(), &info) != 0)
        throw FileError(FileStep::Open, path, Reason());
    if (!S_ISREG(info.st_mode))
        throw FileError(FileStep::Open, path,
                        S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file",
                        FileFault::NotAFile);
    const auto tooLarge = [&] {
        return FileError(FileStep::Read, path, fmt::format("larger than {} bytes", limit),
                         FileFault::TooLarge);
    };
    // Refuses a large file before reading any of it; a size equal to the limit passes.
    if (static_cast<std::uintmax_t>(info.st_size) > limit)
        throw tooLarge();
    Check(FileStep::Read, path);
    std::string text;
    char buffer[16384];
    for (;;) {
        // A file that grows while it is read is held to the same limit.
        if (text.size() > limit)
            throw tooLarge();
        // The size test runs after each chunk and before the end is noticed, so memory overshoots
        // the limit by at most one buffer.
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw FileError(FileStep::Read, path, Reason());
        }
        if (count == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

void FileSystem::Write(const std::string& path, std::string_view text) {
    // In the same folder as the target, because rename cannot move a file between file systems.
    const std::string temporary = TemporaryPath(path);
    Check(FileStep::Open, temporary);
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0)
        throw FileError(FileStep::Open, temporary, Reason());
    // From here on a failure must take the temporary with it; the old file is never touched.
    try {
        if (_faults[static_cast<std::size_t>(FileStep::Write)]) {
            // Half the text reaches the disk first, as when the disk fills up.
            WriteAll(file.Get(), text.substr(0, text.size() / 2), temporary);
            Check(FileStep::Write, temporary);
        }
        WriteAll(file.Get(), text, temporary);
        Check(FileStep::Sync, temporary);
        // Must come before the rename, or the new name could reach the disk ahead of its text and
        // a crash would leave a short file.
        if (::fsync(file.Get()) != 0)
            throw FileError(FileStep::Sync, temporary, Reason());
        if (!file.Close())
            throw FileError(FileStep::Write, temporary, Reason());
        Check(FileStep::Rename, path);
        if (::rename(temporary.c_str(), path.c_str()) != 0)
            throw FileError(FileStep::Rename, path, Reason());
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The rename itself lasts only once the folder's entry is on the disk too.
    Descriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0)
        ::fsync(folder.Get());
}

void FileSystem::Append(const std::string& path, std::string_view text) {
    Check(FileStep::Open, path);
    // Works on the file itself, without a temporary or a sync; O_APPEND puts each write at the
    // current end.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (file.Get() < 0)
        throw FileError(FileStep::Open, path, Reason());
    Check(FileStep::Write, path);
    WriteAll(file.Get(), text, path);
}

void FileSystem::Remove(const std::string& path) {
    Check(FileStep::Remove, path);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw FileError(FileStep::Remove, path, Reason());
}

}  // namespace quorvane
