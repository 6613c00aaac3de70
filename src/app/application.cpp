#include "app/application.h"

#include "app/script_host.h"
#include "app/script_runner.h"
#include "app/splash_scene.h"
#include "engine/audio/sound.h"
#include "engine/base/log.h"
#include "engine/gfx/draw_list.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/install_paths.h"
#include "engine/platform/platform.h"
#include "engine/platform/png_file.h"
#include "engine/platform/window.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <chrono>
#include <ctime>
#include <map>

namespace quorvane {
namespace {

DeviceTime MachineTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {now, std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff))};
}

using SceneMaker = std::unique_ptr<Scene> (*)();
const std::map<std::string, SceneMaker, std::less<>>& Scenes() {
    static const std::map<std::string, SceneMaker, std::less<>> scenes = {{"SplashScene", &MakeSplashScene}};
    return scenes;
}

std::uint64_t ScriptSeed(const Options& options) {
    // Apart from the game's own streams, so that a monkey does not shift what the game draws.
    const std::uint64_t base = options.seed ? static_cast<std::uint64_t>(*options.seed)
                                            : static_cast<std::uint64_t>(std::time(nullptr));
    return base ^ 0x6d6f6e6b6579ull;
}

}  // namespace

class Application::Host final : public ScriptHost {
  public:
    explicit Host(Application& app) : _app(app) {}
    void RunFrame() override { _app.Step(); }
    double FrameSeconds() const override { return FrameLoop::kFrameSeconds; }
    std::string SceneName() const override { return _app.ActiveScene().Name(); }
    std::vector<VisibleNode> VisibleNodes() override { return _app.VisibleNodes(); }
    std::optional<VisibleNode> FindNode(std::string_view name) override { return _app.FindNode(name); }
    void Pointer(const PointerEvent& event) override { _app.GetPlatform().DeliverPointer(event); }
    void Key(const KeyEvent& event) override { _app.GetPlatform().DeliverKey(event); }
    bool SaveShot(const std::string& path) override { return _app.SaveShot(path); }
    void MoveClock(double seconds) override { _app.MoveClock(seconds); }
    void SetFocus(bool focused) override { _app.GetPlatform().SetFocus(focused); }
    void Quit() override { _app.GetPlatform().RequestQuit(); }
    bool IsQuitting() const override { return _app.GetPlatform().IsQuitRequested(); }

  private:
    Application& _app;
};

Application::Application(ApplicationSetup setup)
    : _setup(std::move(setup)),
      _loop(_setup.options.headless),
      _clockStart(_setup.clock         ? *_setup.clock
                  : _setup.options.now ? *_setup.options.now
                                       : MachineTime()) {
    const Options& options = _setup.options;
    PlatformOptions platform;
    platform.dataFolder = options.dataDir;
    // A developer scene never touches a player's saves unless it is told to.
    if (options.dataDir.empty() && IsDeveloperScene(options.scene))
        platform.dataFolder = DefaultDataFolder() + "/developer/" + options.scene;
    platform.headless = options.headless;
    platform.development = options.dev;
    if (options.seed)
        platform.seed = static_cast<std::uint64_t>(*options.seed);
    _platform = std::make_unique<Platform>(std::move(platform));
    log::Info("Quorvane {} with content {} and data {}", _platform->Version(), _setup.contentFolder,
              _platform->DataFolder());

    std::unique_ptr<AudioOutput> output;
    if (!options.headless && _setup.openAudio)
        output = _setup.openAudio();
    _sound = std::make_unique<Sound>(BuiltSoundFolder(), std::move(output));
    _services.Set<Platform>(_platform.get());
    _services.Set<Sound>(_sound.get());

    if (!options.headless && !EnsureWindow(false))
        _startFailed = true;
    if (!OpenScene(options.scene.empty() ? "SplashScene" : options.scene))
        _startFailed = true;
}

Application::~Application() {
    _scene.reset();  // before the services its components may still reach
}

bool Application::OpenScene(const std::string& name) {
    const auto found = Scenes().find(name);
    if (found == Scenes().end()) {
        log::Error("[Application] No scene named {}", name);
        return false;
    }
    _scene = found->second();
    _scene->Services().SetParent(&_services);
    return true;
}

bool Application::EnsureWindow(bool offscreen) {
    if (_window)
        return true;
    if (!_setup.openWindow) {
        log::Error("[Application] This build has no window");
        return false;
    }
    WindowOptions options;
    if (_setup.options.size)
        options.size = glm::ivec2(_setup.options.size->width, _setup.options.size->height);
    if (offscreen && !options.size)
        options.size = kHeadlessSize;
    options.offscreen = offscreen;
    _window = _setup.openWindow(options);
    if (!_window)
        return false;
    if (!offscreen)
        _pump = std::make_unique<EventPump>(*_platform);
    return true;
}

int Application::Run(std::istream* script, std::ostream& output) {
    if (_startFailed)
        return 1;
    if (_setup.options.headless && _setup.options.draw && !EnsureWindow(true))
        return 1;
    if (script == nullptr) {
        while (!_platform->IsQuitRequested())
            Step();
        return 0;
    }
    Host host(*this);
    ScriptRunner runner(host, output, ScriptSeed(_setup.options));
    const int status = runner.Run(*script);
    _platform->RequestQuit();
    return status;
}

void Application::Step() {
    _platform->Poll();
    if (_pump)
        _pump->Poll();
    const FrameTime& time = _loop.Advance();
    _sound->Update(time.unscaledDelta);
    _loop.Step(*_scene);
    const bool drawing =
        _window && !_platform->IsMinimised() && (!_setup.options.headless || _setup.options.draw);
    if (drawing)
        Draw();
}

void Application::Draw() {
    DrawList list;
    if (_setup.draw)
        _setup.draw(*_scene, WindowSize(), list);
    _window->GetRenderer().Render(list);
    if (!_setup.options.headless)
        _window->Present();
}

DeviceTime Application::Now() const {
    const double elapsed = _loop.Time().unscaledTime + _clockShift;
    const auto shift = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(elapsed));
    return {_clockStart.utc + shift, _clockStart.utcOffset};
}

glm::vec2 Application::WindowSize() const {
    if (_window)
        return glm::vec2(_window->Size());
    if (_setup.options.size)
        return glm::vec2(_setup.options.size->width, _setup.options.size->height);
    return glm::vec2(kHeadlessSize);
}

std::vector<VisibleNode> Application::VisibleNodes() const {
    if (!_setup.inspector.list)
        return {};
    return _setup.inspector.list(*_scene, WindowSize());
}

std::optional<VisibleNode> Application::FindNode(std::string_view name) const {
    if (!_setup.inspector.find)
        return std::nullopt;
    const std::vector<VisibleNode> nodes = VisibleNodes();
    const VisibleNode* found = _setup.inspector.find(nodes, name);
    return found ? std::optional<VisibleNode>(*found) : std::nullopt;
}

bool Application::SaveShot(const std::string& path) {
    if (!EnsureWindow(_setup.options.headless)) {
        log::Error("[Application] No frame to save in {}", path);
        return false;
    }
    Draw();
    std::string error;
    if (!SavePng(_window->GetRenderer().ReadPixels(), path, error)) {
        log::Error("[Application] Cannot save {}: {}", path, error);
        return false;
    }
    return true;
}

}  // namespace quorvane
