/*
 * Checks that scene loads and unloads are requests carried out by a later loop frame, and that
 * each loaded scene gets its own container beneath the project's. The fixture registers three
 * alike scenes whose setup adds two Bootstrapper objects, injected with the scene's WaveSystem,
 * which in turn reaches the project's Progress. Objects and systems write to one shared journal,
 * so its order shows what was created, started, destroyed and disposed, and when. A test asks for
 * a load, confirms that nothing has happened yet, runs a frame and then compares the journal, the
 * loaded scenes and the notices.
 */
#include "engine/scene/scene_manager.h"

#include "engine/base/log.h"
#include "engine/di/component_injection.h"
#include "engine/di/container.h"
#include "engine/loop/device_clock.h"
#include "engine/loop/loop.h"
#include "engine/loop/routine_runner.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using Journal = std::vector<std::string>;

// A project-wide system that scene objects reach through their container.
struct Progress {
    // Counts Bootstrapper constructions across scenes, since the one Progress lives in the
    // project's container and outlasts any single scene.
    int loads = 0;
};

// A scene system, disposed when its scene's container ends.
class WaveSystem : public di::IDisposable {
  public:
    WaveSystem(Journal& journal, Progress& progress) : _journal(journal), _progress(progress) {}
    void Dispose() override { _journal.push_back("waves disposed"); }
    Progress& GetProgress() const { return _progress; }

  private:
    Journal& _journal;
    Progress& _progress;
};

class SceneInstaller : public di::Installer {
  public:
    // The binding is made in the container passed in, so two scenes loaded together hold two
    // WaveSystem objects.
    void InstallBindings(di::Container& container) override { container.Lazy<WaveSystem>().WithInterfaces(); }
};

// Injected on creation; notes when it is created, started and ended.
class Bootstrapper : public Component {
  public:
    Bootstrapper(std::string tag, Journal& journal, WaveSystem& waves)
        : _tag(std::move(tag)), _journal(journal) {
        // Counting in the constructor proves that injection went through both levels: the scene's
        // WaveSystem, then the project's Progress. Two objects in a scene make two counts for each
        // load.
        ++waves.GetProgress().loads;
    }
    void OnCreated() override { _journal.push_back(_tag + " created"); }
    void Start() override { _journal.push_back(_tag + " started"); }
    void OnDestroyed() override { _journal.push_back(_tag + " destroyed"); }

  private:
    std::string _tag;
    Journal& _journal;
};

struct SceneManagerTest : testing::Test {
    SceneManagerTest() {
        // Binds the fixture's own vector, which WaveSystem asks for by reference, so disposals
        // land in the same journal as the entries of the objects. The bindings go in before the
        // container starts.
        project.Instance(journal);
        project.Single<Progress>();
        project.Start();
        for (const char* name : {"Menu", "Gameplay", "Arena"}) {
            // Registering only stores the setup; it runs when the scene is loaded. The name is
            // captured by value because the loop variable is gone by then, and it points at a
            // string literal, which stays valid.
            scenes.Register(
                name,
                [this, name](Scene& scene, di::Container& container) {
                    // Two objects, so that both exist before either starts.
                    for (const char* part : {"/a", "/b"})
                        di::AddComponent<Bootstrapper>(scene.CreateNode(part), container,
                                                       name + std::string(part), journal);
                },
                std::make_unique<SceneInstaller>());
        }
        loaded = scenes.SceneLoaded.Connect([this](Scene& scene, LoadMode mode) {
            notices.push_back({scene.Name(), mode});
        });
    }
    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < scenes.LoadedCount(); ++i)
            names.push_back(scenes.Loaded(i).Name());
        return names;
    }

    // Members are destroyed in reverse order, so the journal, declared first, outlives the loop
    // and the containers whose objects keep references to it.
    Journal journal;
    VirtualDeviceClock clock{kUnixEpochTicks};
    di::Container project;
    Loop loop{clock, project};
    SceneManager& scenes = loop.Scenes();
    std::vector<std::pair<std::string, LoadMode>> notices;
    Connection loaded;
};

// The load call itself creates nothing. The one frame that follows creates both objects, starts
// them and completes the operation.
TEST_F(SceneManagerTest, LoadCompletesOnALaterFrameWithEveryObjectCreatedBeforeAnyStarts) {
    auto load = scenes.LoadAsync("Menu");
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(load->Progress(), 0.0f);
    EXPECT_TRUE(journal.empty());

    loop.Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->HasFailed());
    EXPECT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(journal, (Journal{"Menu/a created", "Menu/b created", "Menu/a started", "Menu/b started"}));
    EXPECT_EQ(scenes.ActiveSceneName(), "Menu");
    EXPECT_EQ(notices, (std::vector<std::pair<std::string, LoadMode>>{{"Menu", LoadMode::Single}}));
    EXPECT_EQ(project.Resolve<Progress>().loads, 2) << "the scene's objects reached the project's system";
}

// Loads a scene from a routine, the way a state change does behind its curtain.
class SceneSwitcher : public Component {
  public:
    SceneSwitcher(SceneManager& scenes, Journal& journal) : _scenes(scenes), _journal(journal) {}
    // The routine is started with this component as its owner. It lives in the project scene,
    // which the Single load it asks for does not replace.
    void Start() override { GetScene().Service<RoutineRunner>()->Start(*this, Switch()); }

  private:
    Routine Switch() {
        // Taken before the await, so the difference counts the frames the routine was suspended.
        // The local survives the suspension in the coroutine's own frame.
        const std::uint64_t frame = Time().frame;
        co_await _scenes.LoadAsync("Gameplay");
        _journal.push_back("loaded after " + std::to_string(Time().frame - frame) + " frame");
    }
    SceneManager& _scenes;
    Journal& _journal;
};

// The first frame starts the component, whose routine asks for the load and suspends, so the
// journal is still empty. The second frame loads the scene, and the routine resumes only after the
// new objects have started, hence its entry comes last.
TEST_F(SceneManagerTest, ARoutineAwaitsALoad) {
    scenes.ProjectScene().CreateNode("Project").AddComponent<SceneSwitcher>(scenes, journal);
    loop.Frame();
    EXPECT_TRUE(journal.empty());
    loop.Frame();
    EXPECT_EQ(journal, (Journal{"Gameplay/a created", "Gameplay/b created", "Gameplay/a started",
                                "Gameplay/b started", "loaded after 1 frame"}));
}

TEST_F(SceneManagerTest, AdditiveScenesLoadAndUnloadBesideTheActiveOne) {
    scenes.LoadAsync("Menu");
    loop.Frame();
    scenes.LoadAsync("Arena", LoadMode::Additive);
    loop.Frame();
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Menu", "Arena"}));
    EXPECT_EQ(scenes.ActiveSceneName(), "Menu");
    ASSERT_NE(scenes.ContainerOf(*scenes.Find("Arena")), nullptr);
    // Compares addresses: each scene resolves its own WaveSystem, so unloading one scene cannot
    // dispose the system of the other.
    EXPECT_NE(&scenes.ContainerOf(*scenes.Find("Arena"))->Resolve<WaveSystem>(),
              &scenes.ContainerOf(*scenes.Find("Menu"))->Resolve<WaveSystem>());

    journal.clear();
    auto unload = scenes.UnloadAsync("Menu");
    EXPECT_FALSE(unload->IsDone());
    loop.Frame();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Arena"}));
    EXPECT_EQ(scenes.ActiveSceneName(), "Arena");
    // Objects end before the systems they may still call on.
    EXPECT_EQ(journal, (Journal{"Menu/a destroyed", "Menu/b destroyed", "waves disposed"}));

    journal.clear();
    // No mode is given, so this is a Single load: Arena is taken down completely, its system
    // included, before the first Gameplay object is created.
    scenes.LoadAsync("Gameplay");
    loop.Frame();
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Gameplay"}));
    EXPECT_EQ(journal,
              (Journal{"Arena/a destroyed", "Arena/b destroyed", "waves disposed", "Gameplay/a created",
                       "Gameplay/b created", "Gameplay/a started", "Gameplay/b started"}));
    EXPECT_EQ(notices.back(), (std::pair<std::string, LoadMode>{"Gameplay", LoadMode::Single}));
}

// An unknown name fails within the call, while a setup that throws fails on the frame that runs
// it. Broken has already created a node when Resolve throws, yet no scene is left counted as
// loaded. Unloading a scene that is not loaded still returns an operation, and its error is looked
// for after the next frame.
TEST_F(SceneManagerTest, FailedLoadsAreLoggedAndReported) {
    scenes.Register("Broken", [](Scene& scene, di::Container& container) {
        scene.CreateNode("Half");
        container.Resolve<Loop>();
    });
    log::Capture capture;
    EXPECT_TRUE(scenes.LoadAsync("Missing")->HasFailed());
    auto broken = scenes.LoadAsync("Broken");
    loop.Frame();
    EXPECT_TRUE(broken->HasFailed());
    EXPECT_TRUE(capture.Contains("No scene is registered as 'Missing'"));
    EXPECT_TRUE(capture.Contains("Loading 'Broken' failed: Loop: no binding"));
    EXPECT_EQ(scenes.LoadedCount(), 0u);
    EXPECT_FALSE(scenes.UnloadAsync("Menu")->IsDone());
    loop.Frame();
    EXPECT_TRUE(capture.Contains("Cannot unload 'Menu'"));
}

}  // namespace
}  // namespace quorvane
