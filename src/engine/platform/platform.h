#pragma once
// The platform services of one application: its data folder and files, preferences, log file, version,
// development flag, uniform random numbers, HTTP and opening addresses, and the notices that come from
// outside (input, focus, minimising, quit).
//
// Every notice goes through the methods here, whether it came from the window system, a signal or a
// script, so a scripted "blur" is exactly a lost focus and a scripted tap exactly a finger.

#include "engine/base/event.h"
#include "engine/base/input.h"
#include "engine/platform/file_system.h"
#include "engine/platform/http_client.h"
#include "engine/platform/preferences.h"
#include "engine/platform/uniform_random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// An http or https address with a host, and no blanks or control characters.
bool IsWebAddress(std::string_view url);

struct PlatformOptions {
    std::string dataFolder;  // empty: the default one
    bool headless = false;
    bool development = false;
    std::optional<std::uint64_t> seed;  // none: seeded from the clock
    bool logToFile = true;
};

class Platform {
  public:
    explicit Platform(PlatformOptions options);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    const std::string& DataFolder() const { return _dataFolder; }
    // Why the data folder could not be made (a file in its place, no right to make it); empty when it
    // is there.
    const std::string& DataFolderFailure() const { return _dataFolderFailure; }
    std::string DataPath(std::string_view name) const { return _dataFolder + "/" + std::string(name); }
    FileSystem& Files() { return _files; }
    Preferences& Prefs() { return _preferences; }
    UniformRandom& Random() { return _random; }
    HttpClient& Http() { return _http; }
    const std::string& Version() const { return _version; }
    bool IsDevelopment() const { return _options.development; }
    bool IsHeadless() const { return _options.headless; }

    // In a browser; headless, only written to the log. Anything but a web address is refused and logged,
    // so that an address from content never opens a file or another program.
    void OpenAddress(std::string_view url);

    // Once a frame: signals become a quit, finished HTTP requests call back.
    void Poll();

    bool HasFocus() const { return _focused; }
    bool IsMinimised() const { return _minimised; }
    bool IsQuitRequested() const { return _quitRequested; }

    void DeliverPointer(const PointerEvent& event) { OnPointer.Raise(event); }
    void DeliverKey(const KeyEvent& event) { OnKey.Raise(event); }
    // Repeats of the state in force raise nothing.
    void SetFocus(bool focused);
    void SetMinimised(bool minimised);
    // Raised once, however often it is asked for.
    void RequestQuit();
    // The process's status once the run quits; 0 unless a scene that ends the run says otherwise.
    void SetExitStatus(int status) { _exitStatus = status; }
    int ExitStatus() const { return _exitStatus; }
    // Whether the mouse moving between presses is delivered, for desktop tools that show what lies under
    // it; phones have no such pointer, and the game's own scenes never ask for it.
    void SetHoverDelivered(bool delivered) { _hoverDelivered = delivered; }
    bool IsHoverDelivered() const { return _hoverDelivered; }

    Event<const PointerEvent&> OnPointer;
    Event<const KeyEvent&> OnKey;
    Event<bool> OnFocusChanged;  // true: focus came back
    Event<bool> OnMinimisedChanged;
    Event<> OnQuit;

  private:
    PlatformOptions _options;
    int _exitStatus = 0;
    bool _hoverDelivered = false;
    FileSystem _files;
    std::string _dataFolder;
    std::string _dataFolderFailure;
    std::string _version;
    Preferences _preferences;
    UniformRandom _random;
    UniformRandom* _previousRandom;
    HttpClient _http;
    bool _focused = true;
    bool _minimised = false;
    bool _quitRequested = false;
};

}  // namespace quorvane
