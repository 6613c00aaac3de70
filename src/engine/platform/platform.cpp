/*
 * Sets up the services of one application and turns signals and window changes into events. The
 * data folder is settled first, since the preferences and the log file live in it. The constructor
 * makes its random generator the current one and the destructor restores the previous, so
 * overlapping platforms must end in reverse order.
 */
#include "engine/platform/platform.h"

#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/install_paths.h"
#include "engine/platform/quit_signals.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace quorvane {
namespace {

// Strips trailing slashes, as DataPath adds its own: "/tmp/game//" becomes "/tmp/game", while "/"
// alone stays.
std::string DataFolderPath(const std::string& requested) {
    std::string folder = requested.empty() ? DefaultDataFolder() : requested;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// The folder must exist before the preferences are read from it.
std::string PrepareDataFolder(FileSystem& files, const std::string& folder) {
    try {
        files.CreateFolder(folder);
    } catch (const FileError& failure) {
        // The failure is kept as text, not passed on, so construction goes on without a folder;
        // the log file is then skipped.
        log::Error("[Platform] No data folder: {}", failure.what());
        return failure.what();
    }
    return {};
}

}  // namespace

// Members are initialised in the order the class declares them, not the order of this list. The
// files and the data folder must stay declared before the preferences, which read their file while
// being constructed.
Platform::Platform(PlatformOptions options)
    : _options(std::move(options)),
      _dataFolder(DataFolderPath(_options.dataFolder)),
      _dataFolderFailure(PrepareDataFolder(_files, _dataFolder)),
      _version(ApplicationVersion()),
      _preferences(_files, _dataFolder + "/preferences.json"),
      _random(_options.seed ? UniformRandom(*_options.seed) : UniformRandom()),
      _previousRandom(&UniformRandom::Current()) {
    if (_options.logToFile && _dataFolderFailure.empty())
        log::SetFile(DataPath("quorvane.log"));
    UniformRandom::SetCurrent(&_random);
    InstallQuitSignals();
    TakeQuitSignal();  // one left over from an earlier application is not this one's
    // Signals are ours to turn into a quit; SDL would otherwise take SIGINT for itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

Platform::~Platform() {
    // Done before the generator, a member, is destroyed, so the current one never points at a dead
    // object.
    UniformRandom::SetCurrent(_previousRandom);
    if (_options.logToFile && _dataFolderFailure.empty())
        log::SetFile("");
}

bool IsWebAddress(std::string_view url) {
    for (const std::string_view scheme : {"https://", "http://"})
        if (url.starts_with(scheme)) {
            const std::string_view rest = url.substr(scheme.size());
            const bool printable = std::all_of(rest.begin(), rest.end(), [](char c) {
                // The cast keeps bytes above 127, as in UTF-8 text, from counting as negative and
                // so as control characters.
                return static_cast<unsigned char>(c) > ' ' && c != 0x7f;
            });
            return printable && !rest.empty() && rest.front() != '/';
        }
    return false;
}

void Platform::OpenAddress(std::string_view url) {
    if (!IsWebAddress(url)) {
        log::Error("[Platform] Not opened, since it is not a web address: {}", url);
        return;
    }
    if (_options.headless) {
        log::Info("[Platform] Open address: {}", url);
        return;
    }
    if (SDL_OpenURL(std::string(url).c_str()) != 0)
        log::Warn("[Platform] Cannot open address {}: {}", url, SDL_GetError());
}

void Platform::Poll() {
    // Comes before the HTTP poll, so callbacks run there already see the quit as requested.
    if (TakeQuitSignal())
        RequestQuit();
    _http.Poll();
}

void Platform::SetFocus(bool focused) {
    if (focused == _focused)
        return;
    // Stored before the event is raised, so listeners that ask HasFocus get the new state.
    _focused = focused;
    OnFocusChanged.Raise(focused);
}

void Platform::SetMinimised(bool minimised) {
    if (minimised == _minimised)
        return;
    _minimised = minimised;
    OnMinimisedChanged.Raise(minimised);
}

void Platform::RequestQuit() {
    if (_quitRequested)
        return;
    // Set before raising, so a listener that asks for a quit again does not raise it twice.
    _quitRequested = true;
    OnQuit.Raise();
}

}  // namespace quorvane
