/*
 * Composes one run of the game and steps it frame by frame. The constructor goes from clock and
 * platform to sound, art, content, the project container, scene handlers, window and first scene;
 * a failed stage sets _startFailed, which Run and RunUntil check before they step anything. Step
 * then takes in input, works out the elapsed time, fits the screens, runs the loop, updates the
 * sound and draws if a drawing is due. Real input and script input both arrive as Platform
 * notices, which the handlers connected in the constructor pass to the project's overlays or to
 * the active scene.
 */
#include "app/application.h"
#include "tools/autoplay/auto_play_session.h"

#include "app/content_kinds.h"
#include "app/project/project_bootstrapper.h"
#include "app/project/project_data_installer.h"
#include "app/project/project_debug_installer.h"
#include "app/project/project_installer.h"
#include "app/project/vendor_services.h"
#include "app/script_host.h"
#include "app/script_runner.h"
#include "app/states/scene_controller.h"
#include "core/loading/loading_progress_controller.h"
#include "core/loading/scene_curtain.h"
#include "core/settings/privacy_settings.h"
#include "core/settings/setting_service.h"
#include "core/time/time_service.h"
#include "engine/audio/sound.h"
#include "engine/base/log.h"
#include "engine/content/content_database.h"
#include "engine/gfx/atlas_text_engine.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/frame_builder.h"
#include "engine/gfx/glyph_source.h"
#include "engine/gfx/svg_sprite_library.h"
#include "engine/loop/scene_services.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/font_source.h"
#include "engine/platform/install_paths.h"
#include "engine/platform/platform.h"
#include "engine/platform/png_file.h"
#include "engine/platform/svg_rasterizer.h"
#include "engine/platform/window.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/draw_canvases.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "tools/debug/development_environment.h"
#include "tools/options/debug_options_panel.h"
#include "ui/ads/ui_fake_ads_panel.h"
#include "ui/project/project_overlays.h"
#include "ui/rewards/ui_rewards_factory.h"
#include "ui/settings/ui_settings_popup.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace quorvane {
namespace {

// Pairs the UTC instant with the machine's offset at that instant. tm_gmtoff counts seconds east
// of UTC and the cast keeps whole minutes, so 19800 seconds become 330 minutes.
DeviceTime MachineTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {now, std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff))};
}

// Rebases a time from the Unix epoch to the clock's own tick count by adding kUnixEpochTicks.
// Application::Now subtracts the same constant, so the two must change together.
std::int64_t ToTicks(std::chrono::system_clock::time_point utc) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    return kUnixEpochTicks + std::chrono::duration_cast<Ticks>(utc.time_since_epoch()).count();
}

// Equal --seed values give equal scripts. Without one the seed is the time in whole seconds, so
// two runs begun within the same second share it.
std::uint64_t ScriptSeed(const Options& options) {
    // Apart from the game's own streams, so that a monkey does not shift what the game draws.
    const std::uint64_t base = options.seed ? static_cast<std::uint64_t>(*options.seed)
                                            : static_cast<std::uint64_t>(std::time(nullptr));
    // XOR with a fixed nonzero constant keeps different seeds different and never returns the base
    // itself.
    return base ^ 0x6d6f6e6b6579ull;
}

// Each root adds to the same vector. The pointers are borrowed from the scene's nodes, so use them
// at once and do not keep them across a frame or an unload.
template <class T>
std::vector<T*> ComponentsOf(const Scene& scene) {
    std::vector<T*> found;
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        scene.Root(i).GetComponentsInChildren(found);
    return found;
}

}  // namespace

// Lets a ScriptRunner drive the application. Pointer, key and focus calls go in through Platform,
// so they pass the same routing as real input. It holds a bare reference, so it must not outlive
// the application; Run keeps it on its stack.
class Application::Host final : public ScriptHost {
  public:
    explicit Host(Application& app) : _app(app) {}
    void RunFrame() override { _app.Step(); }
    // The nominal frame length, which a windowed run's measured frames can differ from.
    double FrameSeconds() const override { return kFrameSeconds; }
    std::string SceneName() const override { return _app.ActiveScene().Name(); }
    std::vector<VisibleNode> VisibleNodes() override { return _app.VisibleNodes(); }
    std::optional<VisibleNode> FindNode(std::string_view name) override { return _app.FindNode(name); }
    void Pointer(const PointerEvent& event) override { _app.GetPlatform().DeliverPointer(event); }
    void Key(const KeyEvent& event) override { _app.GetPlatform().DeliverKey(event); }
    bool SaveShot(const std::string& path) override { return _app.SaveShot(path); }
    bool MoveClock(double seconds) override { return _app.MoveClock(seconds); }
    void SetFocus(bool focused) override { _app.GetPlatform().SetFocus(focused); }
    void Quit() override { _app.GetPlatform().RequestQuit(); }
    // _Exit ends the process at once with status 0: no destructors, no exit handlers. That is why
    // the log is flushed by hand first.
    void Kill() override {
        log::Info("[Script] The game is killed");
        log::Flush();
        std::_Exit(0);
    }
    bool IsQuitting() const override { return _app.GetPlatform().IsQuitRequested(); }

  private:
    Application& _app;
};

// Members are built in the order the header declares them, not in the order of this list. _loop
// takes references to _clock and _project, so both have to stay declared before it.
Application::Application(ApplicationSetup setup)
    : _setup(std::move(setup)),
      _clock(_setup.options.headless ? std::unique_ptr<DeviceClock>(std::make_unique<VirtualDeviceClock>(0))
                                     : std::make_unique<SystemDeviceClock>()),
      _loop(*_clock, _project) {
    const Options& options = _setup.options;
    // The setup's clock wins over --now, and --now over the machine's time.
    const DeviceTime start = _setup.clock ? *_setup.clock : options.now ? *options.now : MachineTime();
    // A headless clock starts at tick 0 and so needs a start time in every case. A windowed run
    // keeps the system clock as it is unless a time was given.
    if (options.headless || _setup.clock || options.now)
        _clock->SetNow(ToTicks(start.utc));
    _utcOffset = start.utcOffset;
    // The offset is settled once for the whole run, so the zone does not follow a daylight saving
    // change.
    _zone = FixedTimeZone(TimeSpan::FromMinutes(static_cast<double>(_utcOffset.count())));

    PlatformOptions platform;
    platform.dataFolder = options.dataDir;
    // A developer scene never touches a player's saves unless it is told to.
    if (options.dataDir.empty() && IsDeveloperScene(options.scene))
        platform.dataFolder = DefaultDataFolder() + "/developer/" + options.scene;
    platform.headless = options.headless;
    platform.development = options.dev;
    // The battle's debug overrides and the arena's debug switches act only in a development run.
    DevelopmentEnvironment::SetActive(options.dev);
    if (options.seed)
        platform.seed = static_cast<std::uint64_t>(*options.seed);
    _platform = std::make_unique<Platform>(std::move(platform));
    log::Info("Quorvane {} with content {} and data {}", _platform->Version(), _setup.contentFolder,
              _platform->DataFolder());

    // A null output still gets a Sound, because the services, the container and Step use one
    // without checking.
    std::unique_ptr<AudioOutput> output;
    if (!options.headless && _setup.openAudio)
        output = _setup.openAudio();
    _sound = std::make_unique<Sound>(BuiltSoundFolder(), std::move(output));

    // Pictures and glyphs at the density of the window the game will have.
    const glm::vec2 size = WindowSize();
    // A landscape window is for a landscape canvas: the density of whichever reference it fits better.
    const auto fit = [&size](glm::vec2 reference) {
        // The smaller ratio is the scale at which the whole reference fits in the window.
        return std::min(size.x / reference.x, size.y / reference.y);
    };
    // Suppose a 540 by 960 window and a reference of 1080 by 1920: the fit is min(0.5, 0.5) = 0.5.
    // The same reference on its side gives min(0.28, 0.89) = 0.28, so the larger, 0.5, becomes the
    // density.
    const float density = std::max(fit(Canvas::kReference), fit(Canvas::kLandscapeReference));
    _rasterizer = CreateSvgRasterizer();
    // The library is given the texture store before any window exists; EnsureWindow attaches the
    // renderer to the store later. The rasterizer is passed as a raw pointer and is declared
    // before the library, so it is destroyed after it.
    _sprites = std::make_unique<SvgSpriteLibrary>(_setup.contentFolder + "/art", density, _textures,
                                                  _rasterizer.get());
    _glyphs = CreateFontGlyphSource();
    _text = std::make_unique<AtlasTextEngine>(*_glyphs, _textures, density);

    // The registry receives raw pointers to members. These are declared before _loop, so they
    // outlive the scenes that look them up.
    ServiceRegistry& services = _loop.Scenes().ProjectScene().Services();
    services.Set<Platform>(_platform.get());
    services.Set<Sound>(_sound.get());
    services.Set<SpriteLibrary>(_sprites.get());
    services.Set<TextEngine>(_text.get());
    // The registered service is a pointer to _screen, so later writes by FitScreens are seen
    // through it without registering again.
    _screen.pixels = size;
    services.Set<WindowScreen>(&_screen);
    _content.path = _setup.contentFolder;
    // The kinds have to be registered before LoadContent runs, as the database is built on this
    // registry.
    RegisterContentKinds(_kinds);
    _database = std::make_unique<ContentDatabase>(_kinds);
    if (!LoadContent())
        return;
    // A game that could keep nothing it is played for does not start.
    if (!_platform->DataFolderFailure().empty()) {
        log::Error("[Application] Cannot start without a data folder to keep the player's progress in: {}",
                   _platform->DataFolderFailure());
        _startFailed = true;
        return;
    }
    _theme = LoadTheme(_setup.contentFolder);
    _project.Instance(*_sound);
    _project.Instance(_content);
    _project.Instance(_theme);
    // Overlays of the whole application animate and take pointers through the project scene's services.
    Scene& project = _loop.Scenes().ProjectScene();
    SceneServices& projectServices = SceneServices::AddTo(project);
    _project.Instance(projectServices.Tweens());
    // The rewards factory is handed over as a function because no installer has run yet at this
    // point; it is resolved when the overlays ask for it.
    _overlays = std::make_unique<ProjectOverlays>(BuildProjectOverlays(
        project.CreateNode("UIProjectHolder"),
        {_theme, [this]() -> const UIRewardsFactory& { return _project.Resolve<UIRewardsFactory>(); }}));
    // The debug options panel, over every other overlay, opens with F1 in a development run.
    _debugPanel = &BuildDebugOptionsPanel(project.CreateNode("DebugOptionsPanel"), _theme);
    if (options.dev)
        _connections += projectServices.Events().onKey.Connect(
            [panel = _debugPanel](const KeyEvent& event) { panel->OnKey(event); });
    // An option that yields no settings leaves the vendors with defaults and the simulation launch
    // without a cohort.
    const std::optional<LocalRemoteConfigSettings> remoteConfig = ParseCohortOption(options.cohort);
    _vendors = std::make_unique<VendorServices>(*_platform, *_database,
                                                remoteConfig.value_or(LocalRemoteConfigSettings{}));
    _vendors->ads.SetPanel(&_overlays->fakeAds);
    // An exception from an installer, from bindMore or from Start is logged here and becomes a
    // failed start instead of leaving the constructor.
    try {
        ProjectInstaller installer({*_platform, _loop, *_clock, _zone, *_database, *_overlays, *_vendors});
        _project.Install(installer);
        ProjectDataInstaller data(*_database);
        _project.Install(data);
        ProjectDebugInstaller debug(*_database, options.dev, _debugPanel);
        _project.Install(debug);
        _simulationLaunch.cohort = remoteConfig ? remoteConfig->cohort : std::nullopt;
        // A script keeps a headless simulator open to be driven; without one it writes its reports and quits.
        _simulationLaunch.headless = options.headless && options.script.empty();
        _simulationLaunch.saveProfiles = options.saveProfiles;
        _project.Instance(_simulationLaunch);
        // The upgrades simulator plays every stage of its run through auto-play.
        if (options.scene == "UpgradesSimulationScene")
            _project.Lazy<AutoPlaySessionSlot>();
        // Coming after the installers, the extra bindings can resolve what those bound; auto-play
        // looks up the content database and the debug settings this way.
        if (_setup.bindMore)
            _setup.bindMore(_project);
        _project.Start();
    } catch (const std::exception& error) {
        log::Error("[Application] The project cannot be composed: {}", error.what());
        _startFailed = true;
        return;
    }
    _project.Resolve<TimeService>().AttachEngine(_loop, projectServices.Tweens());
    // The settings popup was built with the other overlays, before its services were bound, so it
    // receives them now.
    _overlays->settings.Inject(
        _project.Resolve<SettingService>(),
        UISettingsPopup::Privacy{_vendors->ads, _project.Resolve<PrivacySettings>().site,
                                 [this](std::string_view url) { _platform->OpenAddress(url); }});

    // Names must be registered before OpenScene below, which refuses one it does not know.
    RegisterScenes(_loop.Scenes());
    _connections += _loop.Scenes().SceneLoaded.Connect([this](Scene& scene, LoadMode) {
        // With the project's registry as parent, a loaded scene can reach the platform, sound,
        // sprites and text registered there.
        scene.Services().SetParent(&_loop.Scenes().ProjectScene().Services());
        // Forced, because a new scene seldom coincides with a change of window size and would
        // otherwise be passed over.
        FitScreens(true);
    });
    _connections += _platform->OnPointer.Connect([this](const PointerEvent& event) {
        // The size is refreshed first so that the raycast in PointerTarget works with the current
        // screen. PointerTarget also records the finger's state, so call it once for each event.
        FitScreens();
        if (EventSystem* events = PointerTarget(event))
            events->HandlePointer(event);
    });
    // The project's overlays hear a key first; a key that their focused field took goes no further.
    _connections += _platform->OnKey.Connect([this](const KeyEvent& event) {
        Scene& projectScene = _loop.Scenes().ProjectScene();
        if (auto* events = projectScene.Service<EventSystem>(); events && events->HandleKey(event))
            return;
        // Before a scene is loaded, ActiveScene falls back to the project scene. Without this test
        // its event system would be handed the same key twice.
        if (&ActiveScene() == &projectScene)
            return;
        if (auto* events = ActiveScene().Service<EventSystem>())
            events->HandleKey(event);
    });
    _connections += _platform->OnFocusChanged.Connect([this](bool focused) {
        if (auto* events = ActiveScene().Service<EventSystem>(); events && !focused)
            events->CancelAll();
    });
    _connections +=
        _platform->OnMinimisedChanged.Connect([this](bool minimised) { _loop.SetMinimised(minimised); });

    // A headless run opens nothing here. Run, RunUntil and SaveShot ask for an offscreen window
    // when they need one.
    if (!options.headless && !EnsureWindow(false))
        _startFailed = true;
    // This only begins the load; the frames stepped by Run or RunUntil carry it through.
    if (!OpenScene(options.scene.empty() ? ProjectBootstrapper::LogoScene : options.scene)) {
        _startFailed = true;
        return;
    }
    // The start-up runs before the first scene is built, so that scene finds every system started.
    project.CreateNode("ProjectContext")
        .AddComponent<ProjectBootstrapper>(ProjectBootstrapper::Collaborators::Resolve(_project));
}

// Logs every content error, not just the first, then marks the start as failed. The caller only
// has to return.
bool Application::LoadContent() {
    _database->Load(_setup.contentFolder);
    if (_database->Errors().empty())
        return true;
    for (const auto& error : _database->Errors())
        log::Error("[Application] {}", error.ToString());
    log::Error("[Application] The content in {} has {} errors; run --check-content", _setup.contentFolder,
               _database->Errors().size());
    _startFailed = true;
    return false;
}

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// deleting them needs the full types. Members go in reverse order: the connections first, then the
// overlays, the loop with its scenes, and the container.
Application::~Application() = default;

// The handle kept in _opening is what Run and RunUntil wait on and ask about failure.
bool Application::OpenScene(const std::string& name) {
    if (!_loop.Scenes().IsRegistered(name)) {
        log::Error("[Application] No scene named {}", name);
        return false;
    }
    _opening = _loop.Scenes().LoadAsync(name);
    return true;
}

EventSystem* Application::PointerTarget(const PointerEvent& event) {
    EventSystem* scene = ActiveScene().Service<EventSystem>();
    EventSystem* project = _loop.Scenes().ProjectScene().Service<EventSystem>();
    // A press that lands on a project-wide overlay (the curtain, the advertising stand-in) is theirs, and so
    // is the rest of that finger's gesture; everything else goes to the active scene. Which of the two is
    // kept, not the system itself, since a scene may unload between a press and its release.
    if (event.phase == PointerPhase::Down)
        _pressOnProject[event.finger] =
            project != nullptr && project != scene && project->Raycast(event.position);
    // Looked up before the erase below, so an Up still follows its press: Down on an overlay
    // stores true, each Move reads true, Up reads true and then forgets the finger. A Move with no
    // press, such as a hovering mouse, has no entry and goes to the active scene.
    const auto found = _pressOnProject.find(event.finger);
    const bool onProject = found != _pressOnProject.end() && found->second;
    if (event.phase == PointerPhase::Up || event.phase == PointerPhase::Cancel)
        _pressOnProject.erase(event.finger);
    return onProject ? project : scene;
}

// Never null, so callers can use the result even while the first scene is still loading.
Scene& Application::ActiveScene() const {
    Scene* active = _loop.Scenes().ActiveScene();
    return active ? *active : _loop.Scenes().ProjectScene();
}

// Opens the window once; later calls return true and ignore the argument. Only an on-screen window
// gets an event pump, so a headless run receives no window system input.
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
    // An on-screen window without a requested size is left for openWindow to decide.
    if (offscreen && !options.size)
        options.size = kHeadlessSize;
    options.offscreen = offscreen;
    _window = _setup.openWindow(options);
    if (!_window)
        return false;
    _textures.Attach(_window->GetRenderer());
    if (!offscreen)
        _pump = std::make_unique<EventPump>(*_platform);
    // WindowSize now reports the real window, which may differ from the size assumed until here.
    FitScreens();
    return true;
}

// The status is 1 when the run could not start, the platform's own after a plain run, and the
// script's when there is one.
int Application::Run(std::istream* script, std::ostream& output) {
    if (_startFailed)
        return 1;
    // Without the draw option a headless run goes on with no window at all.
    if (_setup.options.headless && _setup.options.draw && !EnsureWindow(true))
        return 1;
    // Scripts start on the first scene, not on the frame before it.
    while (_opening && !_opening->IsDone())
        Step();
    if (_opening && _opening->HasFailed())
        return 1;
    if (script == nullptr) {
        while (!_platform->IsQuitRequested())
            Step();
        return _platform->ExitStatus();
    }
    Host host(*this);
    ScriptRunner runner(host, output, ScriptSeed(_setup.options));
    const int status = runner.Run(*script);
    _platform->RequestQuit();
    return status;
}

// True means the scene opened, not that done() was met: a quit also ends the loop with true.
// done() is asked before each frame, so it may end the run before a single further one.
bool Application::RunUntil(const std::function<bool()>& done) {
    if (_startFailed)
        return false;
    if (_setup.options.headless && _setup.options.draw && !EnsureWindow(true))
        return false;
    while (_opening && !_opening->IsDone())
        Step();
    if (_opening && _opening->HasFailed())
        return false;
    while (!done() && !_platform->IsQuitRequested())
        Step();
    return true;
}

// Notices, vendor answers and window events are taken in ahead of the loop, so this frame already
// acts on them.
void Application::Step() {
    _platform->Poll();
    // The remote configuration answers on the main thread, a frame after it was asked, as a service would.
    if (_vendors)
        _vendors->remoteConfig.Poll();
    if (_pump)
        _pump->Poll();
    // Headless time advances by this fixed step however fast the frames really run, which keeps
    // such runs independent of the machine's speed.
    double seconds = kFrameSeconds;
    if (!_setup.options.headless) {
        // Real time, capped at the target frame rate.
        auto now = std::chrono::steady_clock::now();
        const auto minimum = std::chrono::duration<double>(_loop.MinimumFrameSeconds());
        // A zero _lastFrame marks the first frame, which has nothing to wait for. Later ones sleep
        // off the remainder: with a minimum of 16 ms and 10 ms already gone, 6 ms.
        if (_lastFrame.time_since_epoch().count() != 0 && now - _lastFrame < minimum) {
            std::this_thread::sleep_for(minimum - (now - _lastFrame));
            // Read again because a sleep can overrun, and the loop should receive the time that
            // truly passed.
            now = std::chrono::steady_clock::now();
        }
        // Measuring the first frame against the zero time point would give the steady clock's
        // whole count, so it takes the nominal length.
        seconds = _lastFrame.time_since_epoch().count() == 0
                      ? kFrameSeconds
                      : std::chrono::duration<double>(now - _lastFrame).count();
        _lastFrame = now;
    }
    FitScreens();
    _loop.Frame(seconds);
    // Called after the loop to use this frame's delta, and unscaled so that the game's speed does
    // not stretch the sound.
    _sound->Update(_loop.Time().unscaledDelta);
    // The headless test matters once SaveShot has opened an offscreen window: without it every
    // later frame would be drawn too.
    const bool drawing = _window && _loop.ShouldDraw() && (!_setup.options.headless || _setup.options.draw);
    if (drawing)
        Draw();
}

void Application::FitScreens(bool always) {
    // The constructor already stored this size in _screen.pixels, so comparing sizes would find no
    // change on the first call. _screenFitted makes that call count as one.
    const glm::vec2 size = WindowSize();
    // Cameras and canvases take the size when they are made; only a change of it walks the scenes.
    const bool changed = always || !_screenFitted || size != _screen.pixels;
    _screen.pixels = size;
    _screenFitted = true;
    SceneManager& scenes = _loop.Scenes();
    scenes.ForEachScene([&](Scene& scene) {
        if (changed) {
            for (Canvas* canvas : ComponentsOf<Canvas>(scene))
                canvas->SetWindowSize(size);
            for (Camera* camera : ComponentsOf<Camera>(scene))
                camera->SetViewportSize(size);
        }
        // Told on every call, changed or not, since this needs no walk through the nodes.
        if (auto* events = scene.Service<EventSystem>())
            events->SetScreen(size);
    });
}

// Order in the list is order on screen: the cameras of all scenes, then the scenes' canvases, then
// the project's.
void Application::Draw() {
    DrawList list;
    const glm::vec2 size = WindowSize();
    FrameBuilder world(_sprites.get());
    _loop.Scenes().ForEachScene([&](Scene& scene) {
        for (Camera* camera : ComponentsOf<Camera>(scene))
            if (camera->IsActiveAndEnabled())
                world.Build(scene, *camera, list);
    });
    // The project's overlays go above every scene.
    _loop.Scenes().ForEachScene([&](Scene& scene) {
        if (&scene != &_loop.Scenes().ProjectScene())
            DrawCanvases(scene, list, size);
    });
    DrawCanvases(_loop.Scenes().ProjectScene(), list, size);
    // With no camera or canvas the renderer still gets one pass, which fills the frame with a
    // plain colour.
    if (list.Passes().empty())
        list.BeginPass({glm::mat4(1.0f), Color::Hex("#241d4d")});
    // Building the list can call for pictures and glyphs not used before, so both flushes must
    // come after it and before Render.
    _sprites->Flush();
    _text->Flush();
    _window->GetRenderer().Render(list);
    if (!_setup.options.headless)
        _window->Present();
}

// The inverse of ToTicks, joined with the offset fixed at the start. It follows MoveClock because
// it reads the same clock.
DeviceTime Application::Now() const {
    const std::int64_t sinceEpoch = _clock->NowTicks() - kUnixEpochTicks;
    const auto utc =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>(sinceEpoch)));
    return {utc, _utcOffset};
}

// The constructor calls this before a window exists and gets the requested size or the default,
// which then decides the sprite and glyph density.
glm::vec2 Application::WindowSize() const {
    if (_window)
        return glm::vec2(_window->Size());
    if (_setup.options.size)
        return glm::vec2(_setup.options.size->width, _setup.options.size->height);
    return glm::vec2(kHeadlessSize);
}

std::vector<VisibleNode> Application::VisibleNodes() const {
    const auto list = [this](const Scene& scene) {
        return _setup.inspector.list ? _setup.inspector.list(scene, WindowSize())
                                     : ListVisibleNodes(scene, WindowSize());
    };
    const Scene& scene = ActiveScene();
    std::vector<VisibleNode> nodes = list(scene);
    const Scene& project = _loop.Scenes().ProjectScene();
    // With no scene loaded both are the same scene, and going on would list its nodes twice.
    if (&scene == &project)
        return nodes;
    // The project's overlays are drawn over the scene and take the presses that land on them, so they are
    // listed after it, and what they cover cannot be tapped.
    std::vector<VisibleNode> overlays = list(project);
    if (overlays.empty())
        return nodes;
    // Only a node's centre is tested. A rect of x 100, y 200, width 80, height 40 is probed at
    // (140, 220), so a node covered just at its edge stays tappable.
    if (const EventSystem* events = project.Service<EventSystem>())
        for (VisibleNode& node : nodes)
            if (node.tappable &&
                events->IsOverInterface({node.rect.x + node.rect.z / 2, node.rect.y + node.rect.w / 2}))
                node.tappable = false;
    nodes.insert(nodes.end(), overlays.begin(), overlays.end());
    return nodes;
}

std::optional<VisibleNode> Application::FindNode(std::string_view name) const {
    const std::vector<VisibleNode> nodes = VisibleNodes();
    // The pointer leads into the local list, so the node is copied out before that list is
    // destroyed.
    const VisibleNode* found =
        _setup.inspector.find ? _setup.inspector.find(nodes, name) : FindVisibleNode(nodes, name);
    return found ? std::optional<VisibleNode>(*found) : std::nullopt;
}

// Draws the present state afresh without stepping the game, so it works even where frames are not
// drawn. In a headless run the first shot opens the offscreen window.
bool Application::SaveShot(const std::string& path) {
    if (!EnsureWindow(_setup.options.headless)) {
        log::Error("[Application] No frame to save in {}: no window", path);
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
