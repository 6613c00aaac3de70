/*
 * Runs whole applications without a window and checks what scripts print, how time moves, who
 * receives a press and which failures end a run. A test either hands a script to Run, which builds
 * and destroys an application for that one call, or holds an application and steps it by hand.
 * Both build from the same setup, so a change to it counts only for applications constructed
 * afterwards. The data folder outlives the applications and is removed with the fixture, so later
 * runs in one test find what earlier ones left.
 */
#include "app/application.h"

#include "app/splash_scene.h"
#include "core/time/time_service.h"
#include "engine/audio/sound.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvane {
namespace {

class ApplicationTest : public ::testing::Test {
  protected:
    ApplicationTest() {
        // Clears what a test process that died before its destructor may have left under the same
        // name.
        std::filesystem::remove_all(_data);
        setup.options.headless = true;
        setup.options.seed = 7;
        setup.options.dataDir = _data.string();
        setup.contentFolder = QUORVANE_TEST_CONTENT;
        // One minute before local midnight, but 22:59 in UTC, so an hour read as 23 proves that
        // the zone's offset was applied.
        setup.clock = ParseDeviceTime("2026-03-01T23:59:00+01:00");
    }
    ~ApplicationTest() override { std::filesystem::remove_all(_data); }

    // Returns the script's exit status. The application is gone by the time the caller looks at
    // the result, so only the printed text, the log and the data folder can be examined.
    int Run(const std::string& script, std::string* printed = nullptr) {
        Application application(setup);
        std::istringstream input(script);
        std::ostringstream output;
        const int status = application.Run(&input, output);
        if (printed)
            *printed = output.str();
        return status;
    }

    ApplicationSetup setup;

  private:
    // The process id keeps test processes running at the same time out of each other's folders.
    std::filesystem::path _data =
        std::filesystem::temp_directory_path() / ("quorvane-app-" + std::to_string(getpid()));
};

TEST_F(ApplicationTest, HeadlessRunsStartOnTheSplashAndCanBeRepeated) {
    // The data folder is kept between the three runs, so the equal output also shows that files
    // from an earlier run do not change the start. Only the nodes command prints; the wait, the
    // tap and the quit add nothing to the expected text.
    for (int run = 0; run < 3; ++run) {
        std::string printed;
        EXPECT_EQ(Run("wait 0.5\nnodes\ntap 270 480\nquit\n", &printed), 0);
        EXPECT_EQ(
            printed,
            "{\"scene\":\"AnimatedVantorLogoScene\",\"nodes\":[{\"name\":\"Title\",\"text\":\"Quorvane\","
            "\"rect\":[30,289,480,110],\"tappable\":false}]}\n");
    }
}

TEST_F(ApplicationTest, TheVirtualClockMovesWithFramesAndTheClockCommand) {
    Application application(setup);
    const DeviceTime start = application.Now();
    EXPECT_EQ(start.utcOffset, std::chrono::minutes(60));
    // Each step advances a sixtieth of a second whatever the real time taken, so 60 steps make one
    // second.
    for (int i = 0; i < 60; ++i)
        application.Step();
    EXPECT_EQ(application.Time().frame, 60u);
    EXPECT_NEAR(application.Time().unscaledTime, 1.0, 1e-6);
    EXPECT_TRUE(application.MoveClock(-3600));
    const double moved = std::chrono::duration<double>(application.Now().utc - start.utc).count();
    // The second of frames and the hour back add up: 1 - 3600 = -3599 seconds from the start.
    EXPECT_NEAR(moved, 1.0 - 3600, 1e-3);
    // A move past the years the clock keeps is refused and leaves it where it was.
    const auto before = application.Now().utc;
    // 1e12 seconds is some 31,700 years, past the range in either direction; 1e300 would not even
    // fit a 64-bit count of ticks.
    for (const double seconds : {1e12, -1e12, 1e300})
        EXPECT_FALSE(application.MoveClock(seconds)) << seconds;
    EXPECT_EQ(application.Now().utc, before);
}

TEST_F(ApplicationTest, TheStaticServicesLiveAndDieWithEachApplication) {
    for (int run = 0; run < 2; ++run) {
        Application application(setup);
        // The game's clock is the run's: its local time carries the run's zone, and frames tick it.
        EXPECT_EQ(TimeService::Now().Hour(), 23);
        const DateTime start = TimeService::UtcNow();
        for (int i = 0; i < 120; ++i)
            application.Step();
        // 120 frames of a sixtieth of a second are 2 seconds, measured before the time scale is
        // touched.
        EXPECT_NEAR((TimeService::UtcNow() - start).TotalSeconds(), 2.0, 1e-3);
        // Left at half speed when the application ends; the check after the loop depends on that.
        TimeService::SetTimeScale(0.5f);
        EXPECT_FLOAT_EQ(TimeService::TimeScale(), 0.5f);
    }
    // A fresh application starts at normal speed, whatever the one before left.
    Application fresh(setup);
    EXPECT_FLOAT_EQ(TimeService::TimeScale(), 1.0f);
}

TEST_F(ApplicationTest, ScriptedNoticesReachThePlatformAndHeadlessIsSilent) {
    Application application(setup);
    std::vector<std::string> seen;
    Connections connections;
    connections += application.GetPlatform().OnFocusChanged.Connect(
        [&](bool f) { seen.push_back(f ? "focus" : "blur"); });
    connections += application.GetPlatform().OnQuit.Connect([&] { seen.push_back("quit"); });
    connections +=
        application.GetPlatform().OnPointer.Connect([&](const PointerEvent&) { seen.push_back("pointer"); });
    std::istringstream input("blur\nfocus\ntap 5 5\n");
    std::ostringstream output;
    EXPECT_EQ(application.Run(&input, output), 0);
    // The whole list is compared, so extra notices fail too. One tap gives two pointer events, a
    // press and a release, and the quit comes although the script has no quit command.
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "focus", "pointer", "pointer", "quit"}))
        << "the end quits";
    EXPECT_FALSE(application.GetSound().HasDevice());
    // A scene can still ask for the sound service when there is no device behind it.
    EXPECT_EQ(application.ActiveScene().Service<Sound>(), &application.GetSound());
}

TEST_F(ApplicationTest, AnUnknownSceneOrAFailingScriptEndsWithStatusOne) {
    log::Capture capture;
    // The node is missing, not the scene: the log names the scene that was searched, which is the
    // splash.
    EXPECT_EQ(Run("tap Nowhere\n"), 1);
    EXPECT_TRUE(capture.Contains("\"scene\":\"AnimatedVantorLogoScene\""));
    // The same distance that MoveClock refuses by returning false makes a script fail.
    EXPECT_EQ(Run("clock 1e12\n"), 1);
    EXPECT_TRUE(capture.Contains("the clock would leave the years 1 to 9999"));
    // The setup stays changed for the rest of the test, so this case has to come last.
    setup.options.scene = "NoSuchScene";
    EXPECT_EQ(Run("wait 1\n"), 1);
    EXPECT_TRUE(capture.Contains("No scene named NoSuchScene"));
}

// A full-window button on a canvas of its own, counting its clicks.
void AddCoveringButton(Scene& scene, const std::string& name, int& clicks, Connections& connections) {
    Node& root = scene.CreateNode(name);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    Node& button = AddRectChild(root, "Button").Stretch().GetNode();
    button.AddComponent<Image>();
    // The counter is captured by reference, so the caller's variable must live for as long as the
    // button can be clicked.
    connections += button.AddComponent<Button>().onClick.Connect([&clicks] { ++clicks; });
}

TEST_F(ApplicationTest, APressOnAProjectOverlayIsTheOverlaysAndTheSceneBelowGetsNothing) {
    Application application(setup);
    // This script's end quits the run, yet the application can still be stepped and given pointers
    // afterwards, as the clicks below show.
    std::istringstream wait("wait 0.1\n");
    std::ostringstream output;
    application.Run(&wait, output);
    Connections connections;
    int sceneClicks = 0, overlayClicks = 0;
    AddCoveringButton(application.ActiveScene(), "SceneCanvas", sceneClicks, connections);
    application.Step();
    application.GetPlatform().DeliverPointer({0, PointerPhase::Down, {270, 480}});
    application.GetPlatform().DeliverPointer({0, PointerPhase::Up, {270, 480}});
    EXPECT_EQ(sceneClicks, 1) << "with no overlay the scene takes the tap";

    // The scene's button stays where it is, so the same point now lies on both buttons. Its count
    // staying at 1 is what shows that the press was not passed down.
    AddCoveringButton(application.ProjectScene(), "OverlayCanvas", overlayClicks, connections);
    application.Step();
    application.GetPlatform().DeliverPointer({0, PointerPhase::Down, {270, 480}});
    application.GetPlatform().DeliverPointer({0, PointerPhase::Up, {270, 480}});
    EXPECT_EQ(overlayClicks, 1);
    EXPECT_EQ(sceneClicks, 1);
}

// Analytics that cannot be written are given up for the run; a data folder that cannot be made stops the
// start with its reason, since nothing played could be kept.
TEST_F(ApplicationTest, AFileInPlaceOfTheAnalyticsOrTheDataFolder) {
    const std::filesystem::path data = setup.options.dataDir;
    std::filesystem::create_directories(data);
    // A regular file takes the name, so no folder can be made there. The temporary stream closes
    // at the end of the statement, before the application starts.
    std::ofstream(data / "Analytics") << "not a folder";
    {
        log::Capture capture;
        EXPECT_EQ(Run("wait 0.5\nquit\n"), 0);
        EXPECT_TRUE(capture.Contains("Nothing is reported to vantor.jsonl this run"));
        // The loss is announced once, without a write failure logged besides.
        EXPECT_FALSE(capture.Contains("Cannot write"));
    }
    // Nothing can be created beneath a regular file, whatever the user's permissions, so this
    // fails for an administrator as well.
    setup.options.dataDir = (data / "Analytics" / "inside").string();
    log::Capture capture;
    EXPECT_EQ(Run("wait 0.5\nquit\n"), 1);
    EXPECT_TRUE(capture.Contains("Cannot start without a data folder"));
}

TEST_F(ApplicationTest, AShotWithNoWindowFailsClearly) {
    log::Capture capture;
    // The command ends the script with a failure; it is not skipped when there is nothing to
    // capture.
    EXPECT_EQ(Run("shot frame.png\n"), 1);
    EXPECT_TRUE(capture.Contains("no window"));
}

}  // namespace
}  // namespace quorvane
