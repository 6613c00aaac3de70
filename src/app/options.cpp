/*
 * Turns the command line into an Options value, or into a finished answer with an exit status and
 * text to print. The upgrades simulator's own keys are set aside first, CLI11 parses the rest, and
 * the values it took as plain text are then read by the stricter functions here. Rules about
 * single values come before CheckTogether, which compares options with each other; defaults that
 * depend on other options are filled in last, so that the checks see what the user really gave.
 */
#include "app/options.h"

#include "engine/platform/install_paths.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace quorvane {
namespace {

// The status for every refused command line; help and version end with 0.
constexpr int kOptionError = 2;

// A set exitStatus is the sign for main to print both texts and quit; the options in such a result
// are left at their defaults.
ParsedOptions Stop(int status, std::string output, std::string error = {}) {
    ParsedOptions stopped;
    stopped.exitStatus = status;
    stopped.output = std::move(output);
    stopped.error = std::move(error);
    return stopped;
}

bool HasSimulatorKey(const Options& options, std::string_view key) {
    return std::find(options.simulatorArguments.begin(), options.simulatorArguments.end(), key) !=
           options.simulatorArguments.end();
}

// Rules that span options, which the parser cannot express.
std::string CheckTogether(const Options& options, bool stageGiven) {
    // Auto-play is always headless.
    if (options.draw && !options.headless && options.autoplay.empty())
        return "--draw needs --headless";
    // stageGiven comes from the parser's count, not from the stage number, so a stage the user
    // typed is told apart from the default.
    if (!options.autoplay.empty() && !stageGiven)
        return "--autoplay needs --stage N";
    if (options.autoplay.empty() && (stageGiven || options.hard))
        return "--stage and --hard need --autoplay";
    // Only an auto-play run with a stage gets this far, because the two tests above have returned
    // for the other cases. --stage 0 ends here.
    if (stageGiven && options.stage < 1)
        return "--stage counts from 1";
    if (options.checkContent && (!options.script.empty() || !options.autoplay.empty()))
        return "--check-content runs alone: not with --script or --autoplay";
    if (options.saveSpawnPatterns &&
        (options.checkContent || !options.script.empty() || !options.autoplay.empty()))
        return "--save-spawn-patterns runs alone: not with --check-content, --script or --autoplay";
    if (options.saveProfiles && options.scene != "EconomySimulationScene")
        return "--save-profiles needs --scene EconomySimulationScene";
    // Without an instance to run or a script to drive it, a headless panel would wait for a tap for ever.
    if (options.scene == "UpgradesSimulationScene" && options.headless && options.script.empty() &&
        !HasSimulatorKey(options, "-instanceIndex"))
        return "--headless --scene UpgradesSimulationScene needs -instanceIndex N or --script";
    return {};
}

// The spelling must match in full. A joined form such as -instanceIndex=3 is not taken for a
// simulator key and goes to the general parser.
bool IsSimulatorKey(const std::string& argument) {
    return argument == "-instanceIndex" || argument == "-csvOutputPath" || argument == "-skipWavesPath";
}

// The dates that the clock's time points hold, whole days within them, for --now's message.
std::string ClockRange() {
    using namespace std::chrono;
    // Both ends are rounded inwards to days the clock covers completely. With 64-bit nanoseconds
    // the clock ends during 2262-04-11, so the last date named is 2262-04-10; it begins during
    // 1677-09-21, so the first is 1677-09-22.
    const year_month_day first{ceil<days>(system_clock::time_point::min())};
    const year_month_day last{floor<days>(system_clock::time_point::max()) - days(1)};
    return fmt::format("{:04}-{:02}-{:02} to {:04}-{:02}-{:02}", static_cast<int>(first.year()),
                       static_cast<unsigned>(first.month()), static_cast<unsigned>(first.day()),
                       static_cast<int>(last.year()), static_cast<unsigned>(last.month()),
                       static_cast<unsigned>(last.day()));
}

// An upgrades simulator instance plays one strategy group: a number the simulator reads as an int.
std::string CheckSimulatorArguments(const std::vector<std::string>& arguments) {
    // Every -instanceIndex in the list is checked, not just the first. Stepping past the value
    // keeps it from being looked at as a key.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != "-instanceIndex")
            continue;
        if (i + 1 >= arguments.size())
            return "-instanceIndex needs a strategy group number";
        const std::string& text = arguments[++i];
        // The simulator's own reader takes a leading plus too.
        const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
        int index = -1;
        // from_chars takes no leading plus, hence the skip above: '+3' gives 3. A lone '+' leaves
        // nothing to read, '3x' stops before the end, '-1' is below zero and a number too large
        // for an int sets the failure, so all of these are refused.
        const auto [end, failure] = std::from_chars(begin, text.data() + text.size(), index);
        if (begin == text.data() + text.size() || failure != std::errc() ||
            end != text.data() + text.size() || index < 0)
            return "-instanceIndex: '" + text + "' is not a strategy group number (0, 1, 2 ...)";
    }
    return {};
}

}  // namespace

// Reads a whole decimal number, signed or unsigned, into 64 bits. Empty text, a lone minus, a
// leading plus, trailing characters and overflow give no value.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    // Negative seeds stand for the same 64 bits as their unsigned counterparts, as they always did.
    const bool negative = !text.empty() && text[0] == '-';
    const char* begin = text.data() + (negative ? 1 : 0);
    const char* end = text.data() + text.size();
    std::uint64_t value = 0;
    // An unsigned from_chars accepts no minus sign, so the sign is stepped over by hand; in '--5'
    // the second minus still makes the reading fail.
    const auto [rest, failure] = std::from_chars(begin, end, value);
    if (begin == end || failure != std::errc() || rest != end)
        return std::nullopt;
    if (!negative)
        return value;
    // The largest magnitude a negative seed may have is 2 to the 63rd, one more than the signed
    // maximum: -9223372036854775808 passes and -9223372036854775809 does not.
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1)
        return std::nullopt;
    // This is two's complement negation done in unsigned arithmetic, which cannot overflow: '-1'
    // becomes 18446744073709551615 and '-0' stays 0.
    return ~value + 1;
}

namespace {

// Whole numbers "WxH", whatever their size; none for anything else.
std::optional<Size> ReadSize(const std::string& text) {
    // A minus is refused explicitly, since from_chars would accept it for an int. The whole piece
    // must be used up, so for '540x960x2' the second piece, '960x2', fails.
    const auto number = [](std::string_view digits, int& value) {
        const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return !digits.empty() && digits[0] != '-' && failure == std::errc() &&
               end == digits.data() + digits.size();
    };
    const std::size_t by = text.find('x');
    Size size;
    if (by == std::string::npos || !number(std::string_view(text).substr(0, by), size.width) ||
        !number(std::string_view(text).substr(by + 1), size.height))
        return std::nullopt;
    return size;
}

// The limits are inclusive and hold for each side on its own.
bool FitsSides(Size size) {
    return size.width >= kSmallestSide && size.height >= kSmallestSide && size.width <= kLargestSide &&
           size.height <= kLargestSide;
}

}  // namespace

// Malformed text and sides out of bounds give the same empty result; ParseOptions calls ReadSize
// again when it needs to tell them apart.
std::optional<Size> ParseSize(const std::string& text) {
    const std::optional<Size> size = ReadSize(text);
    if (!size || !FitsSides(*size))
        return std::nullopt;
    return size;
}

namespace {

// Form covers text of the wrong shape and dates or times that do not exist; Range is for a proper
// date that the system clock cannot hold.
enum class TimeMistake { None, Form, Range };

// Reads a date, then optionally a time with a fraction, then optionally a zone. The cursor 'at'
// moves along the text, and whatever is left after the time must be a valid zone. Without a zone
// the time counts as UTC.
std::optional<DeviceTime> ReadDeviceTime(const std::string& text, TimeMistake& mistake) {
    // Set first, so that each early return reports a mistake of form; only the range test and the
    // successful end change it.
    mistake = TimeMistake::Form;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // The count of characters read enforces the leading zeros: '2026-3-1' yields three numbers but
    // only 8 characters instead of 10.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &used) != 3 || used != 10)
        return std::nullopt;
    std::size_t at = 10;
    double fraction = 0;
    if (at < text.size() && (text[at] == 'T' || text[at] == ' ')) {
        if (std::sscanf(text.c_str() + at + 1, "%2d:%2d:%2d%n", &hour, &minute, &second, &used) != 3 ||
            used != 8)
            return std::nullopt;
        // One separator and eight characters of time bring the cursor from 10 to 19, where a
        // fraction or a zone may begin.
        at += 9;
        if (at < text.size() && text[at] == '.') {
            const std::size_t digits = text.find_first_not_of("0123456789", at + 1);
            const std::size_t end = digits == std::string::npos ? text.size() : digits;
            // A dot with no digit after it is refused.
            if (end == at + 1)
                return std::nullopt;
            // The substring still has its dot, so '.25' is read as '0.25'.
            fraction = std::stod("0" + text.substr(at, end - at));
            at = end;
        }
    }
    int offsetMinutes = 0;
    if (at < text.size()) {
        const std::string zone = text.substr(at);
        int zoneHours = 0, zoneMinutes = 0;
        if (zone == "Z") {
        } else if ((zone[0] == '+' || zone[0] == '-') && zone.size() == 6 &&
                   std::sscanf(zone.c_str() + 1, "%2d:%2d", &zoneHours, &zoneMinutes) == 2 &&
                   zoneHours < 24 && zoneMinutes < 60) {
            // The sign applies to hours and minutes together: '-05:30' is -330 minutes. The offset
            // is later subtracted to get UTC, so 09:30 at '+02:00' becomes 07:30.
            offsetMinutes = (zone[0] == '-' ? -1 : 1) * (zoneHours * 60 + zoneMinutes);
        } else {
            return std::nullopt;
        }
    }
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // The calendar test catches days such as 30 February, which fit the pattern. A leap second
    // written as 60 is refused too.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // Whole seconds first: the clock's finer time points hold only a few centuries round 1970, and a
    // date beyond them would wrap round to another one.
    const sys_seconds utc =
        sys_days(date) + hours(hour) + minutes(minute) + seconds(second) - minutes(offsetMinutes);
    // The last whole second is excluded as well, because the fraction is added only after this
    // test and must not carry the time past the clock's end.
    if (utc <= ceil<seconds>(system_clock::time_point::min()) ||
        utc >= floor<seconds>(system_clock::time_point::max())) {
        mistake = TimeMistake::Range;
        return std::nullopt;
    }
    mistake = TimeMistake::None;
    // The result holds the UTC moment and the offset side by side, so the local time that was
    // typed can be worked out again.
    return DeviceTime{time_point_cast<system_clock::duration>(utc) +
                          duration_cast<system_clock::duration>(duration<double>(fraction)),
                      minutes(offsetMinutes)};
}

}  // namespace

// For callers that only need to know whether the text is usable; the kind of mistake is dropped.
std::optional<DeviceTime> ParseDeviceTime(const std::string& text) {
    TimeMistake mistake;
    return ReadDeviceTime(text, mistake);
}

// Decides the default window size only; a size given by the user goes first.
bool IsLandscapeScene(const std::string& scene) {
    return scene == "EconomySimulationScene" || scene == "UpgradesSimulationScene";
}

bool IsDeveloperScene(const std::string& scene) {
    // Keep the array's size equal to the number of names. More names than the size do not compile,
    // while fewer would leave empty entries that match an empty scene name.
    static constexpr std::array<std::string_view, 20> scenes = {
        "EconomySimulationScene",  "UpgradesSimulationScene", "BattleSimulationScene",
        "CardPackPreviewScene",    "KitShowcaseScene",        "MenuShellScene",
        "GearScreensScene",        "PlayerProgressScene",     "CardScreensScene",
        "ArenaScreensScene",       "EndlessScreensScene",     "ShopScene",
        "ShortOfCoinsScene",       "WaveFightScene",          "BoardScene",
        "RunViewsScene",           "MenuTutorialsScene",      "MenuTutorialsGearScene",
        "MenuTutorialsCardsScene", "ContactSheetScene"};
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    // These are taken as text and converted after parsing, so that their error messages can quote
    // what was typed.
    std::string size, now, seed;
    CLI::App app{"Quorvane: a castle-defence strategy game.", "quorvane"};
    app.set_version_flag("--version", ApplicationVersion());
    app.add_option("--data-dir", options.dataDir, "Saves, preferences and logs")->type_name("DIR");
    app.add_option("--content", options.content, "Content folder (default: the one the game was built from)")
        ->type_name("DIR");
    app.add_option("--scene", options.scene, "The first scene, developer scenes included")->type_name("NAME");
    auto* sizeOption =
        app.add_option(
               "--size", size,
               "Window size (default: portrait, fitted to the desktop; 540x960 headless; 1600x900 for "
               "the simulators, 800x450 for an upgrades simulator instance)")
            ->type_name("WxH");
    app.add_flag("--dev", options.dev, "Development flag: F1 opens the debug options");
    app.add_option("--cohort", options.cohort, "What the remote configuration answers")
        ->type_name("control|a|b");
    auto* seedOption = app.add_option("--seed", seed, "Replaces every time-based seed")->type_name("N");
    auto* nowOption = app.add_option("--now", now, "Sets the device clock")->type_name("ISO8601");
    app.add_flag("--headless", options.headless, "No window or sound; frames of 1/60 s on a virtual clock");
    app.add_flag("--draw", options.draw, "With --headless, draws every frame off screen");
    app.add_option("--script", options.script, "Runs the commands of FILE ('-': standard input), then quits")
        ->type_name("FILE");
    app.add_flag("--strict", options.strict, "Exits with status 1 if an error was logged");
    app.add_flag("--check-content", options.checkContent, "Reports every content error and exits");
    app.add_flag("--save-spawn-patterns", options.saveSpawnPatterns,
                 "Saves the formations of the spawn pattern layout into the content's pattern settings");
    app.add_flag("--save-profiles", options.saveProfiles,
                 "With the economy simulator, keeps the player's saves at the first attempt of each stage");
    app.add_option("--autoplay", options.autoplay, "Auto-plays a stage headless with a strategy")
        ->type_name("STRATEGY");
    auto* stage = app.add_option("--stage", options.stage, "The stage to auto-play, from 1")->type_name("N");
    app.add_flag("--hard", options.hard, "Auto-plays the hard stage");
    app.footer(
        "With --scene UpgradesSimulationScene: -instanceIndex N plays strategy group N and quits, "
        "-csvOutputPath FILE is the CSV file that every instance appends to, -skipWavesPath FILE a file "
        "{\"waveIndices\": [...]} of waves to skip.");

    // The upgrades simulator's own keys, spelt with one dash, and their values are its to read
    // (CommandLineArgsParser); the rest is ours.
    std::vector<std::string> ours;
    // A simulator key takes the next argument as its value, whatever that looks like. A key at the
    // very end is stored alone, and CheckSimulatorArguments reports this for -instanceIndex.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (IsSimulatorKey(arguments[i])) {
            options.simulatorArguments.push_back(arguments[i]);
            if (i + 1 < arguments.size())
                options.simulatorArguments.push_back(arguments[++i]);
            continue;
        }
        ours.push_back(arguments[i]);
    }
    // CLI11's parse for a vector takes arguments from the back, so it expects them in reverse
    // order.
    std::vector<std::string> reversed(ours.rbegin(), ours.rend());
    try {
        // Help and version requests arrive as exceptions derived from ParseError, so their
        // handlers must stand before the general one, or they would end as errors.
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return Stop(0, app.help());
    } catch (const CLI::CallForVersion&) {
        return Stop(0, ApplicationVersion() + "\n");
    } catch (const CLI::ParseError& failure) {
        return Stop(kOptionError, {},
                    fmt::format("quorvane: {}\nRun with --help for the options.\n", failure.what()));
    }

    const auto fail = [](const std::string& why) {
        return Stop(kOptionError, {}, fmt::format("quorvane: {}\nRun with --help for the options.\n", why));
    };
    // The count tells a given option from an absent one, which the text alone could not do if its
    // value were empty.
    if (sizeOption->count() > 0) {
        options.size = ParseSize(size);
        // Text that reads as two numbers but was refused by ParseSize must have a side out of
        // bounds, so the user gets the limits rather than a hint about the form.
        if (!options.size && ReadSize(size))
            return fail(fmt::format("--size: '{}' has a side outside {} to {} pixels", size, kSmallestSide,
                                    kLargestSide));
        if (!options.size)
            return fail("--size: '" + size + "' is not WIDTHxHEIGHT, such as 540x960");
    }
    if (nowOption->count() > 0) {
        TimeMistake mistake;
        options.now = ReadDeviceTime(now, mistake);
        // Tested before the empty result below, since options.now is empty for both kinds of
        // mistake and the more exact message would be lost.
        if (mistake == TimeMistake::Range)
            return fail("--now: '" + now + "' lies outside the clock's dates, " + ClockRange());
        if (!options.now)
            return fail("--now: '" + now + "' is not a date such as 2026-03-01T09:30:00Z");
    }
    if (seedOption->count() > 0) {
        options.seed = ParseSeed(seed);
        if (!options.seed)
            return fail("--seed: '" + seed + "' is not a whole number of at most 64 bits");
    }
    if (!options.cohort.empty() && options.cohort != "control" && options.cohort != "a" &&
        options.cohort != "b")
        return fail("--cohort: '" + options.cohort + "' is not one of control, a, b");
    if (!options.content.empty() && !std::filesystem::is_directory(options.content))
        return fail("--content: no folder " + options.content);
    // A single dash means standard input, so there is no file to look for.
    if (!options.script.empty() && options.script != "-" && !std::filesystem::is_regular_file(options.script))
        return fail("--script: no file " + options.script);
    // This runs before CheckTogether, which only asks whether -instanceIndex is there and relies
    // on its value having been checked.
    if (const std::string why = CheckSimulatorArguments(options.simulatorArguments); !why.empty())
        return fail(why);
    if (const std::string why = CheckTogether(options, stage->count() > 0); !why.empty())
        return fail(why);
    // Auto-play and the developer scenes switch the development flag on even when --dev was not
    // given.
    if (!options.autoplay.empty() || IsDeveloperScene(options.scene))
        options.dev = true;
    // A standalone upgrades simulator instance runs beside others in a small window.
    const bool simulatorInstance = HasSimulatorKey(options, "-instanceIndex");
    // The small size has to be chosen before the general landscape one, because the upgrades
    // simulator is a landscape scene as well and would otherwise get the large window. Both leave
    // a size from --size alone.
    if (!options.size && options.scene == "UpgradesSimulationScene" && simulatorInstance)
        options.size = Size{800, 450};
    if (!options.size && IsLandscapeScene(options.scene))
        options.size = kLandscapeSize;
    // Set only after the checks, which is why CheckTogether looks at autoplay itself when it
    // judges --draw.
    if (!options.autoplay.empty())
        options.headless = true;

    // exitStatus stays unset here, which tells main to go on with the run.
    ParsedOptions parsed;
    parsed.options = std::move(options);
    return parsed;
}

ParsedOptions ParseOptions(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    // Starts at 1 to leave out the program name, which the other overload does not expect.
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return ParseOptions(arguments);
}

}  // namespace quorvane
