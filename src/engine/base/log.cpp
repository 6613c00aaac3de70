/*
 * Sends log lines through one spdlog logger to standard error and, once SetFile has opened one, a
 * file. Write counts errors first, then feeds the current Capture, then applies the minimum level,
 * so a line the level hides can still be counted and captured.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <memory>

namespace quorvane::log {
namespace {

std::atomic<std::size_t> errorCount{0};
Level minimumLevel = Level::Info;
// The innermost live Capture, or null; it is not owned here.
Capture* capture = nullptr;

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto created =
            std::make_shared<spdlog::logger>("quorvane", std::make_shared<spdlog::sinks::stderr_sink_st>());
        created->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        // Lets every level through, which leaves the filtering to minimumLevel in Write.
        created->set_level(spdlog::level::debug);
        created->flush_on(spdlog::level::warn);
        return created;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warn:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) {
    if (level == Level::Error)
        ++errorCount;
    // At minimum Info, a Debug line still lands here as "debug ...". Without echo it goes no
    // further.
    if (capture != nullptr) {
        static constexpr const char* names[] = {"debug", "info", "warn", "error"};
        capture->_text += fmt::format("{} {}\n", names[static_cast<int>(level)], message);
        if (!capture->_echo)
            return;
    }
    if (level < minimumLevel)
        return;
    Logger().log(ToSpd(level), message);
}

std::size_t ErrorCount() {
    return errorCount;
}

void SetMinimumLevel(Level level) {
    minimumLevel = level;
}

void SetFile(const std::string& path) {
    auto& sinks = Logger().sinks();
    // The first sink is standard error and stays; a file opened earlier goes.
    while (sinks.size() > 1)
        sinks.pop_back();
    if (path.empty())
        return;
    try {
        // False appends to an existing file instead of truncating it.
        sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_st>(path, false));
    } catch (const spdlog::spdlog_ex& failure) {
        Logger().warn("Cannot write the log file {}: {}", path, failure.what());
    }
}

void Flush() {
    Logger().flush();
}

// Captures nest through _previous, so they must end in reverse order of their creation.
Capture::Capture(bool echo) : _echo(echo), _previous(capture) {
    capture = this;
}
Capture::~Capture() {
    capture = _previous;
}

}  // namespace quorvane::log
