// The game's front end: options in, one application run, a status out. Results go to standard output
// and everything else to the log, on standard error.

#include "app/application.h"
#include "app/auto_play.h"
#include "app/content_check.h"
#include "app/options.h"
#include "app/spawn_patterns_saving.h"
#include "engine/audio/audio_output.h"
#include "engine/base/log.h"
#include "engine/platform/install_paths.h"
#include "engine/platform/mixer_output.h"
#include "engine/platform/window.h"
#include "engine/widgets/inspection.h"
#include "tools/upgrades/command_line_args_parser.h"

#include <filesystem>
#include <fstream>
#include <iostream>

using namespace quorvane;

namespace {

// An error that nothing below caught ends the run with its message rather than an abort.
constexpr int kUncaughtErrorStatus = 70;

// Modes that run alone return before an ApplicationSetup is made. Status 2 stands for a missing
// content folder or an unreadable script, 1 for content problems or errors under --strict.
int Run(int argc, char** argv) {
    // The parser gets the raw command line, program name included, before ParseOptions sorts it.
    CommandLineArgsParser::SetArguments(std::vector<std::string>(argv, argv + argc));
    ParsedOptions parsed = ParseOptions(argc, argv);
    if (parsed.exitStatus) {
        std::cout << parsed.output;
        std::cerr << parsed.error;
        return *parsed.exitStatus;
    }
    // This refers to parsed, and the setup below gets a copy, so options stays readable after the
    // setup is moved away.
    const Options& options = parsed.options;
    const std::string content = options.content.empty() ? BuiltInContentFolder() : options.content;
    if (!std::filesystem::is_directory(content)) {
        std::cerr << "quorvane: no content folder at " << content << "\n";
        return 2;
    }
    // The count is reduced to 0 or 1, since a status often keeps only eight bits: 256 problems
    // would read as success.
    if (options.checkContent)
        return RunContentCheck(content, std::cout) > 0 ? 1 : 0;
    if (options.saveSpawnPatterns)
        return RunSaveSpawnPatterns(content, kDefaultSpawnPatternsLayout, std::cout, std::cerr);

    ApplicationSetup setup;
    setup.options = options;
    setup.contentFolder = content;
    setup.openWindow = &Window::Open;
    setup.openAudio = &OpenMixerOutput;
    if (!options.autoplay.empty()) {
        int status = RunAutoPlay(std::move(setup), std::cout);
        if (options.strict && status == 0 && log::ErrorCount() > 0) {
            std::cerr << "quorvane: " << log::ErrorCount() << " errors were logged (--strict)\n";
            status = 1;
        }
        return status;
    }

    // The stream lives outside the branch because script may point to it until the run ends.
    std::ifstream file;
    std::istream* script = nullptr;
    if (options.script == "-") {
        script = &std::cin;
    } else if (!options.script.empty()) {
        file.open(options.script);
        if (!file) {
            std::cerr << "quorvane: cannot read " << options.script << "\n";
            return 2;
        }
        script = &file;
    }

    int status = 0;
    {
        // The inner scope destroys the application before the errors are counted, so those logged
        // during its teardown count for --strict too.
        Application application(std::move(setup));
        status = application.Run(script, std::cout);
    }
    if (options.strict && status == 0 && log::ErrorCount() > 0) {
        std::cerr << "quorvane: " << log::ErrorCount() << " errors were logged (--strict)\n";
        status = 1;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        // Pending log lines go out first, so the final message follows them.
        log::Flush();
        std::cerr << "quorvane: stopped by an error: " << error.what() << "\n";
        return kUncaughtErrorStatus;
    }
}
