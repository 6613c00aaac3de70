#pragma once
// The log: standard error and, once the platform has opened it, a file in the data folder.
// Lines often carry a bracketed tag of their writer: log::Warn("[ABTestService] Remote config fetch failed:
// {}", why). Errors are counted, so that --strict can fail a run that logged one.

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace quorvane::log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warn, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

std::size_t ErrorCount();
void SetMinimumLevel(Level level);
// Also writes to this file from now on (the data folder's log); empty closes it.
void SetFile(const std::string& path);
// Writes out what is buffered, before the process ends without unwinding.
void Flush();

// Sees every line while it lives; for tests that check what was logged.
class Capture {
  public:
    explicit Capture(bool echo = false);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::string& Text() const { return _text; }
    bool Contains(std::string_view needle) const { return _text.find(needle) != std::string::npos; }

  private:
    friend void Write(Level, std::string_view);
    std::string _text;
    bool _echo;
    Capture* _previous;
};

}  // namespace quorvane::log
