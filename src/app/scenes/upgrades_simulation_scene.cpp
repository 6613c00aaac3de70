/*
 * Builds the interface of the upgrades simulator and starts its run. The installer must come
 * first, because the scene builder resolves the config and the stages collection that it binds.
 * The builder creates the title, progress line and choice panel, then a bootstrapper, which
 * resolves the simulation when it starts. With a negative instance index the bootstrapper shows
 * the panel and waits for a click; otherwise it mutes the sound and runs at once. Both ways end in
 * the same routine, while the progress line reads the simulation's state on each update.
 */
#include "app/scenes/upgrades_simulation_scene.h"

#include "app/scenes/upgrades_simulation_scene_interface.h"

#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/gameplay_simulation_settings.h"
#include "defs/stages/stages_collection.h"
#include "engine/audio/sound.h"
#include "engine/base/log.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/gfx/camera.h"
#include "engine/loop/routine_runner.h"
#include "engine/loop/scene_services.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/endless/endless_run_context.h"
#include "meta/stages/stage_system.h"
#include "tools/autoplay/auto_play_session.h"
#include "tools/upgrades/command_line_args_parser.h"
#include "tools/upgrades/upgrades_simulation_config.h"
#include "tools/upgrades/upgrades_simulation_system.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quorvane {
namespace {

constexpr const char* kConfig = "upgrades_simulation_config.default";

// The list of earlier CSV reports to load. Nothing fills it yet, so it stays empty.
class UISimulationCsvReportDropdown final : public Component {
  public:
    explicit UISimulationCsvReportDropdown(Dropdown& dropdown) : _csvReportDropdown(dropdown) {}

    Event<const std::string&> OnCsvReportSelected;

    void Inject(const UpgradesSimulationConfig& config) { _config = &config; }
    // The first path, or empty when the list is.
    std::string GetLatestFilePath() const {
        // An empty string stands for no report; the choice panel tests for it to enable its load
        // button and to ignore a click.
        return _csvFilePaths.empty() ? std::string() : _csvFilePaths.front();
    }
    void RefreshFileList() {}

    void OnEnabled() override {
        // Connected while the component is enabled. An index outside the list is dropped, so with
        // no paths even index 0 raises nothing.
        _changed = _csvReportDropdown.onValueChanged.Connect([this](int index) {
            if (index >= 0 && index < static_cast<int>(_csvFilePaths.size()))
                OnCsvReportSelected(_csvFilePaths[static_cast<std::size_t>(index)]);
        });
    }
    void OnDisabled() override { _changed.Disconnect(); }

  private:
    Dropdown& _csvReportDropdown;
    const UpgradesSimulationConfig* _config = nullptr;
    std::vector<std::string> _csvFilePaths;
    Connection _changed;
};

// The choice panel of an interactive run: run the simulation, or load an earlier report.
class UISimulationChoicePanel final : public Component {
  public:
    UISimulationChoicePanel(UIButtonClick& runSimulationButton, UIButtonClick& loadCsvButton,
                            UISimulationCsvReportDropdown& csvReportDropdown)
        : _runSimulationButton(runSimulationButton),
          _loadCsvButton(loadCsvButton),
          _csvReportDropdown(csvReportDropdown) {
        // Connected in the constructor rather than on enabling, so hiding the panel does not end
        // it. A choice in the dropdown is passed on as the panel's own load event, and unlike the
        // load button it does not hide the panel.
        _selected = _csvReportDropdown.OnCsvReportSelected.Connect(
            [this](const std::string& path) { OnLoadCsvFile(path); });
    }

    Event<> OnRunSimulation;
    Event<const std::string&> OnLoadCsvFile;

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

    // Runs again whenever the panel is enabled, so the load button's state follows the list as it
    // is at that moment.
    void OnEnabled() override {
        _clicks += _runSimulationButton.OnClick().Connect([this] { HandleRunSimulation(); });
        _clicks += _loadCsvButton.OnClick().Connect([this] { HandleLoadCsv(); });
        // No report can be loaded while the list is empty.
        _loadCsvButton.SetInteractable(!_csvReportDropdown.GetLatestFilePath().empty());
    }
    void OnDisabled() override { _clicks.Clear(); }

  private:
    void HandleRunSimulation() {
        // Hidden before the event is raised, so listeners run with the panel already gone and a
        // second click cannot start another run.
        Hide();
        OnRunSimulation();
    }
    void HandleLoadCsv() {
        // The path is read and checked before hiding, so a click without a report leaves the panel
        // open.
        const std::string path = _csvReportDropdown.GetLatestFilePath();
        if (path.empty())
            return;
        Hide();
        OnLoadCsvFile(path);
    }

    UIButtonClick& _runSimulationButton;
    UIButtonClick& _loadCsvButton;
    UISimulationCsvReportDropdown& _csvReportDropdown;
    Connections _clicks;
    Connection _selected;
};

// What the run is doing, under the panel's place: the strategy and stage in play, then the end.
class UISimulationProgress final : public Component {
  public:
    explicit UISimulationProgress(Text& text) : _text(text) {}
    void Follow(const UpgradesSimulationSystem& simulation) { _simulation = &simulation; }
    void Update(float) override {
        // Nothing is written until the bootstrapper has called Follow in its Start.
        if (_simulation == nullptr)
            return;
        const UpgradesSimulationSystem& simulation = *_simulation;
        std::string line;
        // The order of the tests matters. The running flag is never set back, so it is asked last,
        // and a failure is shown even if the simulation also counts as finished. When none holds,
        // the line is empty.
        if (simulation.HasFailed())
            line = "The simulation failed: see the log";
        else if (simulation.IsSimulationFinished)
            line = fmt::format("{} strategies over {} stages simulated", simulation.StagesByStrategy().size(),
                               simulation.SimulatedStages().size());
        else if (_running)
            line = "Simulating...";
        // The text is set only when it differs, since this runs on each update while the line
        // seldom changes.
        if (line != _text.GetText())
            _text.SetText(line);
    }
    // Set by the bootstrapper just before it starts the routine.
    bool _running = false;

  private:
    Text& _text;
    const UpgradesSimulationSystem* _simulation = nullptr;
};

// Starts the run: at once for a standalone instance, from the panel otherwise.
class SimulationUpgradesSceneBootstrapper final : public Component {
  public:
    SimulationUpgradesSceneBootstrapper(di::Container& container, UISimulationProgress& progress,
                                        UISimulationChoicePanel& panel, Node& safe)
        : _container(container), _progress(progress), _safe(safe) {
        _panel = &panel;
    }

    void Inject(UpgradesSimulationSystem& simulation, UISimulationChoicePanel& panel) {
        _simulation = &simulation;
        _panel = &panel;
    }

    // The simulation is resolved here and not while the scene is being built. Follow comes before
    // the branch, so the progress line works for both kinds of run.
    void Start() override {
        Inject(_container.Resolve<UpgradesSimulationSystem>(), *_panel);
        _progress.Follow(*_simulation);
        // A negative index means an interactive run; 0 and above mark a standalone instance, so
        // index 0 already starts without a click.
        if (CommandLineArgsParser::GetInstanceIndex() < 0) {
            // The charts of an interactive run, which wait for its end.
            BuildUpgradesSimulationCharts(_safe, _container, *_simulation);
            _connections += _panel->OnRunSimulation.Connect([this] { OnRunSimulation(); });
            _connections +=
                _panel->OnLoadCsvFile.Connect([this](const std::string& path) { LoadCsvFile(path); });
            _panel->Show();
            return;
        }
        // The sound is muted before the run starts, so that nothing of it is heard.
        _panel->Hide();
        ApplyPerformanceSettings();
        RunSimulation();
    }
    void OnDestroyed() override { _connections.Clear(); }

  private:
    void OnRunSimulation() { RunSimulation(); }
    // Loading an earlier report is not built: the list of reports is never filled.
    void LoadCsvFile(const std::string&) {}

    // A standalone instance is silent; the rest of its speed comes from the game speed of the settings.
    void ApplyPerformanceSettings() {
        Sound& sound = _container.Resolve<Sound>();
        sound.SetEffectsMuted(true);
        sound.SetMusicMuted(true);
    }

    void RunSimulation() {
        // An interactive run has a negative index, which the maximum turns into group 0 for the
        // log: -1 is written as 0, while 3 stays 3.
        log::Info("[Simulation] Running strategy group {}",
                  std::max(CommandLineArgsParser::GetInstanceIndex(), 0));
        _progress._running = true;
        // The routine runner must already be a service of the scene, as the pointer is used
        // without a check.
        GetScene().Service<RoutineRunner>()->Start(*_simulation, Run(*_simulation));
    }

    // Static, so the coroutine does not depend on the bootstrapper. It holds the simulation by
    // reference across its suspension, so the simulation must outlive the routine.
    static Routine Run(UpgradesSimulationSystem& simulation) {
        bool failed = false;
        try {
            co_await simulation.Initialize();
        } catch (const std::exception&) {
            // The exception stops here and becomes a single log line that does not carry its
            // message. The progress line does not learn of it from this flag; it asks the
            // simulation itself.
            failed = true;
        }
        if (failed)
            log::Error("Failed to initialize upgrades simulation system");
    }

    di::Container& _container;
    UISimulationProgress& _progress;
    Node& _safe;
    // Null until Start resolves it.
    UpgradesSimulationSystem* _simulation = nullptr;
    UISimulationChoicePanel* _panel = nullptr;
    Connections _connections;
};

// Positions count from the middle of the parent's top edge to the button's own top edge, with
// negative y going down. A button of height 150 at y -240 therefore covers 240 to 390 below the
// edge. The click component sits on the button's own node.
UIButtonClick& AddPanelButton(Node& parent, const Theme& theme, const char* name, const char* label,
                              Ramp ramp, glm::vec2 size, glm::vec2 position) {
    kit::ButtonParts button = kit::AddButton(parent, name, theme, ramp, size, label, TextRole::MainButton);
    button.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition(position);
    return button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
}

// Writes the panel's summary, naming the strategies of the first group alone although it counts
// all groups. With no groups it reads "0 strategy groups. The first plays nothing over" and the
// stage count.
std::string DescribeConfig(const UpgradesSimulationConfig& config, const StagesCollection& stages) {
    const auto& groups = config.UpgradeStrategyGroups();
    std::string strategies;
    if (!groups.empty())
        for (const Ref<GameplaySimulationSettings>& strategy : groups.front().Strategies()) {
            if (!strategies.empty())
                strategies += ", ";
            // A strategy whose reference does not resolve is listed by its guid, so it still shows
            // up in the sentence.
            strategies += strategy.Get() != nullptr ? strategy->Title() : strategy.Guid();
        }
    // The override counts only when it is switched on and its list has entries; with an empty list
    // the count is that of the whole collection.
    const std::size_t stageCount = config.UseOverrideStages() && !config.SimulateStages().empty()
                                       ? config.SimulateStages().size()
                                       : stages.Stages().size();
    return fmt::format("{} strategy groups. The first plays {} over {} stages.", groups.size(),
                       strategies.empty() ? "nothing" : strategies, stageCount);
}

}  // namespace

void SimulationUpgradesSceneInstaller::InstallBindings(di::Container& container) {
    const ContentDatabase& content = container.Resolve<ContentDatabase>();
    const UpgradesSimulationConfig* config = content.Find<UpgradesSimulationConfig>(kConfig);
    const std::vector<const StagesCollection*> collections = content.All<StagesCollection>();
    // Both checks come before the bindings below, which dereference the config and take the front
    // of the list. No collection and two collections are refused alike, since either would leave
    // the choice of stages open.
    if (config == nullptr)
        throw di::Error(std::string("the content has no upgrades simulator settings named ") + kConfig);
    if (collections.size() != 1)
        throw di::Error("the upgrades simulator needs exactly one stages collection");
    // The container hands out objects it may change; the systems take authored records as const.
    container.Instance(const_cast<UpgradesSimulationConfig&>(*config));
    container.Instance(const_cast<StagesCollection&>(*collections.front()));
    // The simulation is made by this method and not here, so the services it resolves need not be
    // bound yet when the installer runs.
    container.Single<UpgradesSimulationSystem>().FromMethod([](di::Container& c) {
        // Taken as a pointer so that the quit callback can keep a copy of it after this method has
        // returned.
        Platform* platform = &c.Resolve<Platform>();
        UpgradesSimulationHost host{c.Resolve<SceneManager>(), *c.Resolve<Scene>().Service<RoutineRunner>(),
                                    c.Resolve<AutoPlaySessionSlot>(), [platform](int status) {
                                        // The status is set before the quit is requested, so that
                                        // it is in place when the program ends.
                                        platform->SetExitStatus(status);
                                        platform->RequestQuit();
                                    }};
        return std::make_unique<UpgradesSimulationSystem>(
            c.Resolve<UpgradesSimulationConfig>(), c.Resolve<StageSystem>(), c.Resolve<StagesCollection>(),
            c.Resolve<GameplayDebugSettings>(), c.Resolve<EndlessRunContext>(), std::move(host));
    });
    InstallUpgradesSimulationGraphs(container);
}

void BuildUpgradesSimulationScene(Scene& scene, di::Container& container) {
    // Comes first, before any node is created.
    SceneServices::AddTo(scene);
    const UpgradesSimulationConfig* config = &container.Resolve<UpgradesSimulationConfig>();
    const StagesCollection* stages = &container.Resolve<StagesCollection>();
    const Theme& theme = container.Resolve<Theme>();

    scene.CreateNode("Camera").AddComponent<Camera>().SetBackground(Color::Hex("#1d1842"));
    Node& root = scene.CreateNode("UIUpgradesSimulation");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().SetLandscape(true);
    // The title, progress line and choice panel hang under this node, and the bootstrapper passes
    // it on as the place for the charts.
    Node& safe = AddRectChild(root, "Safe").Stretch().GetNode();

    // Stretched across the top with 40 units free on either side. It covers 40 to 150 below the
    // edge, and the progress line follows from 160 to 240.
    Text& title = kit::AddText(safe, "Title", theme, "Upgrades simulator", TextRole::Title);
    RectOf(title)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-80, 110})
        .SetAnchoredPosition({0, -40});
    Text& progressText = kit::AddText(safe, "Progress", theme, "", TextRole::Heading);
    RectOf(progressText)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-80, 80})
        .SetAnchoredPosition({0, -160});

    RectTransform& panelRect = AddRectChild(safe, "ChoicePanel");
    panelRect.SetAnchor({0.5f, 0.5f})
        .SetPivot({0.5f, 0.5f})
        .SetSize({1000, 620})
        .SetAnchoredPosition({0, -90});
    Node& panelNode = panelRect.GetNode();
    RectOf(kit::AddPanel(panelNode, "Back")).Stretch();
    // Takes 40 to 220 below the panel's top edge, which leaves 20 units above the run button at
    // 240.
    Text& about =
        kit::AddText(panelNode, "About", theme, DescribeConfig(*config, *stages), TextRole::Sentence);
    RectOf(about)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-100, 180})
        .SetAnchoredPosition({0, -40});
    UIButtonClick& run =
        AddPanelButton(panelNode, theme, "RunSimulationButton", "Run", Ramp::Green, {560, 150}, {0, -240});
    UIButtonClick& load =
        AddPanelButton(panelNode, theme, "LoadCsvButton", "Load CSV", Ramp::Grey, {400, 130}, {-220, -440});
    // Shares a row with the load button: the button spans -420 to -20 across and the list 20 to
    // 420. Their tops differ by 10 because the button is 20 taller, which puts both centres at 505
    // below the panel's top.
    RectTransform& listRect = AddRectChild(panelNode, "CsvReportDropdown");
    listRect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({220, -450}).SetSize({400, 110});
    RectOf(kit::AddPanel(listRect.GetNode(), "Well", "ui/well")).Stretch();
    Text& caption = kit::AddText(listRect.GetNode(), "Caption", theme, "No reports", TextRole::Label);
    RectOf(caption).Stretch(16, 8, 16, 8);
    Dropdown& dropdown = listRect.GetNode().AddComponent<Dropdown>();
    dropdown.SetCaption(&caption);
    auto& reports = listRect.GetNode().AddComponent<UISimulationCsvReportDropdown>(dropdown);
    reports.Inject(*config);
    auto& panel = panelNode.AddComponent<UISimulationChoicePanel>(run, load, reports);
    // Starts hidden, and the bootstrapper shows it for an interactive run, so a standalone
    // instance never opens it.
    panelNode.SetActive(false);

    container.Instance(panel);

    // A node of its own, because the panel is switched off during a run while the progress line
    // has to go on updating.
    Node& boot = scene.CreateNode("SimulationUpgradesSceneBootstrapper");
    UISimulationProgress& progress = boot.AddComponent<UISimulationProgress>(progressText);
    boot.AddComponent<SimulationUpgradesSceneBootstrapper>(container, progress, panel, safe);
}

}  // namespace quorvane
