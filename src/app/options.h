#pragma once
// The game's command line: what each option asks for, checked as a whole before anything starts.
//
// Parsing never exits: it says whether to run, and what to print and with which status if not, so that
// tests can try every mistake in one process. A mistake gives one message naming the option at fault.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};
// The window of a landscape scene when no size is given.
inline constexpr Size kLandscapeSize{1600, 900};
// The sides a window may have: a larger one would take minutes to draw a frame, off screen or not.
inline constexpr int kSmallestSide = 16;
inline constexpr int kLargestSide = 8192;

// A moment with the UTC offset that it was given in.
struct DeviceTime {
    std::chrono::system_clock::time_point utc;
    std::chrono::minutes utcOffset{0};
};

struct Options {
    std::string dataDir;  // empty: the platform's default
    std::string content;  // empty: the content the build was made from
    std::string scene;    // empty: the splash, then what it leads to
    std::optional<Size> size;
    bool dev = false;
    std::string cohort;  // "control", "a", "b" or empty
    std::optional<std::uint64_t> seed;
    std::optional<DeviceTime> now;
    bool headless = false;
    bool draw = false;
    std::string script;  // "-" for standard input
    bool strict = false;
    bool checkContent = false;
    bool saveSpawnPatterns = false;
    bool saveProfiles = false;  // the economy simulator keeps the player's saves at each new stage
    std::string autoplay;       // a strategy name, or empty
    int stage = 0;              // from 1
    bool hard = false;
    // "-instanceIndex N", "-csvOutputPath FILE" and "-skipWavesPath FILE" as given, for the upgrades
    // simulator.
    std::vector<std::string> simulatorArguments;
};

struct ParsedOptions {
    Options options;
    std::optional<int> exitStatus;  // set: print and stop with this status
    std::string output;             // for standard output (help, version)
    std::string error;              // for standard error
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);  // without the program name
ParsedOptions ParseOptions(int argc, const char* const* argv);

// "2026-03-01T09:30:00Z", with an optional fraction of seconds and "Z" or an offset such as "+01:00";
// with no zone at all, UTC. None also for a moment outside the dates the clock's time points hold.
std::optional<DeviceTime> ParseDeviceTime(const std::string& text);
std::optional<Size> ParseSize(const std::string& text);
// A whole number of 64 bits; a negative one stands for the same bits as its unsigned counterpart.
std::optional<std::uint64_t> ParseSeed(const std::string& text);

// The scenes only developers open; they imply --dev.
bool IsDeveloperScene(const std::string& scene);
// Desktop tools whose pages are wide: their window is landscape unless --size says otherwise.
bool IsLandscapeScene(const std::string& scene);

}  // namespace quorvane
