/*
 * Keeps one process-wide list of arguments and looks up the value that follows a key. SetArguments
 * has to run before the getters, which otherwise find an empty list and report their keys as
 * missing.
 */
#include "tools/upgrades/command_line_args_parser.h"

#include <charconv>

namespace quorvane {
namespace {

std::vector<std::string>& Stored() {
    static std::vector<std::string> arguments;
    return arguments;
}

std::optional<std::string> Value(const char* key) {
    std::string value;
    if (!CommandLineArgsParser::GetStringArg(key, value))
        return std::nullopt;
    return value;
}

}  // namespace

void CommandLineArgsParser::SetArguments(std::vector<std::string> arguments) {
    Stored() = std::move(arguments);
}

const std::vector<std::string>& CommandLineArgsParser::Arguments() {
    return Stored();
}

bool CommandLineArgsParser::GetStringArg(const std::string& key, std::string& value) {
    const std::vector<std::string>& arguments = Stored();
    // Stopping one short of the end guarantees a following argument, and adding to i rather than
    // subtracting from size() avoids wraparound on an empty list. On failure the caller's value is
    // left untouched.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == key) {
            value = arguments[i + 1];
            return true;
        }
    return false;
}

int CommandLineArgsParser::GetInstanceIndex() {
    std::string text;
    if (!GetStringArg(INSTANCE_INDEX_KEY, text) || text.empty())
        return -1;
    int index = 0;
    // std::from_chars rejects a leading plus sign, so one is stepped over: "+7" gives 7.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    const char* end = text.data() + text.size();
    const auto [rest, failure] = std::from_chars(begin, end, index);
    // The whole text must be consumed: "7x" gives -1, as does a number too large for int.
    if (failure != std::errc() || rest != end)
        return -1;
    return index;
}

std::optional<std::string> CommandLineArgsParser::GetCsvOutputPath() {
    return Value(CSV_OUTPUT_PATH_KEY);
}

std::optional<std::string> CommandLineArgsParser::GetSkipWavesPath() {
    return Value(SKIP_WAVES_PATH_KEY);
}

}  // namespace quorvane
