#pragma once
// One run of the game, as an object: a test can make as many as it likes in one process, each with its
// own clock, time zone, data folder and content, and each starting fresh.
//
// It owns the platform services, the sound, the window (if any) and the active scene, and runs frames:
// headless on a virtual clock as fast as they go, otherwise in real time. A script, when given, drives
// it through the same notices and pointer stream as the window system.

#include "app/options.h"
#include "engine/base/clock.h"
#include "engine/base/event.h"
#include "engine/content/content_root.h"
#include "engine/content/kind_registry.h"
#include "engine/di/container.h"
#include "engine/gfx/texture_store.h"
#include "engine/loop/device_clock.h"
#include "engine/loop/loop.h"
#include "engine/scene/services.h"
#include "engine/scene/window_screen.h"
#include "engine/widgets/inspection.h"
#include "tools/economy/simulation_launch.h"
#include "ui/kit/theme.h"

#include <glm/vec2.hpp>

#include <chrono>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class AtlasTextEngine;
class ContentDatabase;
struct ProjectOverlays;
class DebugOptionsPanel;
struct VendorServices;
class AudioOutput;
class DrawList;
class EventPump;
class EventSystem;
struct PointerEvent;
class GlyphSource;
class SvgRasterizer;
class SvgSpriteLibrary;
class Platform;
class Scene;
class ScriptHost;
class Sound;
class Window;
struct WindowOptions;

// How the interface is seen from outside; the widgets supply it.
struct Inspector {
    std::function<std::vector<VisibleNode>(const Scene&, glm::vec2)> list;
    std::function<const VisibleNode*(const std::vector<VisibleNode>&, std::string_view)> find;
};

struct ApplicationSetup {
    Options options;
    // More project bindings, made after the project's own and before it starts; none: nothing more.
    std::function<void(di::Container&)> bindMore;
    std::string contentFolder;
    std::optional<DeviceTime> clock;  // none: --now, or else the machine's clock and zone
    std::function<std::unique_ptr<Window>(const WindowOptions&)> openWindow;  // none: never a window
    std::function<std::unique_ptr<AudioOutput>()> openAudio;                  // none: silent
    Inspector inspector;                                                      // none: the widgets' own
};

// Every scene a run can open by name, the developer scenes included.
void RegisterScenes(SceneManager& scenes);

class Application {
  public:
    static constexpr glm::ivec2 kHeadlessSize{540, 960};
    static constexpr double kFrameSeconds = Loop::kHeadlessFrameSeconds;

    explicit Application(ApplicationSetup setup);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Until a quit, or until the script ends; the exit status.
    int Run(std::istream* script, std::ostream& output);
    // Steps frames once the first scene is open until done() says so; false when the scene failed to open.
    bool RunUntil(const std::function<bool()>& done);
    // One frame: notices, times, sound, the scene, and a drawing when one is due.
    void Step();

    Platform& GetPlatform() { return *_platform; }
    // The project composition: every object that lives as long as the application.
    di::Container& Project() { return _project; }
    Sound& GetSound() { return *_sound; }
    // The scene that takes input: the last one loaded alone; the project scene before that.
    Scene& ActiveScene() const;
    // The scene that lives as long as the application: project-wide overlays are made in it.
    Scene& ProjectScene() const { return _loop.Scenes().ProjectScene(); }
    // The container of the active scene; none for the project scene.
    di::Container* ActiveSceneContainer() const { return _loop.Scenes().ContainerOf(ActiveScene()); }
    const FrameTime& Time() const { return _loop.Time(); }
    const std::string& ContentFolder() const { return _setup.contentFolder; }

    DeviceTime Now() const;
    // False, and the clock as it was, when the move would take it outside the years 1 to 9999.
    bool MoveClock(double seconds) { return _clock->Shift(seconds); }

    glm::vec2 WindowSize() const;
    std::vector<VisibleNode> VisibleNodes() const;
    std::optional<VisibleNode> FindNode(std::string_view name) const;
    bool SaveShot(const std::string& path);

  private:
    class Host;

    bool LoadContent();
    bool OpenScene(const std::string& name);
    EventSystem* PointerTarget(const PointerEvent& event);
    bool EnsureWindow(bool offscreen);
    // Tells every camera and canvas the window's size when it changed, or when `always`.
    void FitScreens(bool always = false);
    void Draw();

    ApplicationSetup _setup;
    std::unique_ptr<Platform> _platform;
    std::unique_ptr<Sound> _sound;
    std::unique_ptr<Window> _window;
    std::unique_ptr<EventPump> _pump;
    TextureStore _textures;
    std::unique_ptr<SvgRasterizer> _rasterizer;
    std::unique_ptr<SvgSpriteLibrary> _sprites;
    std::unique_ptr<GlyphSource> _glyphs;
    std::unique_ptr<AtlasTextEngine> _text;
    WindowScreen _screen;
    bool _screenFitted = false;
    ContentRoot _content;
    KindRegistry _kinds;
    std::unique_ptr<ContentDatabase> _database;
    Theme _theme;
    std::chrono::minutes _utcOffset{0};
    std::unique_ptr<DeviceClock> _clock;
    FixedTimeZone _zone;
    std::unique_ptr<VendorServices> _vendors;
    EconomySimulationLaunch _simulationLaunch;
    di::Container _project;  // before the loop, whose scenes reach into it to the end
    Loop _loop;
    std::unique_ptr<ProjectOverlays> _overlays;
    DebugOptionsPanel* _debugPanel = nullptr;
    Connections _connections;
    std::shared_ptr<const SceneOperation> _opening;
    std::map<int, bool> _pressOnProject;  // by finger: whether its press went to a project-wide overlay
    std::chrono::steady_clock::time_point _lastFrame;
    bool _startFailed = false;
};

}  // namespace quorvane
