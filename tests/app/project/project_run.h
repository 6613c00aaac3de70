#pragma once
// A whole application on the shipped content, stepped by hand, in a data folder of its own that starts
// empty and goes with the test: what the start-up and restart tests stand on. A second `Start` on the same
// folder is the restart.

#include "app/application.h"
#include "engine/di/container.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace quorvane::testing {

class ProjectRun : public ::testing::Test {
  protected:
    ProjectRun() {
        std::filesystem::remove_all(_data);
        setup.options.headless = true;
        setup.options.seed = 7;
        setup.options.dataDir = _data.string();
        setup.contentFolder = QUORVANE_TEST_CONTENT;
        setup.clock = ParseDeviceTime("2026-03-01T12:00:00+01:00");
    }
    ~ProjectRun() override { std::filesystem::remove_all(_data); }

    // The scene asked for is built and every system has started; a developer scene enters no state.
    std::unique_ptr<Application> Start(const std::string& scene = "KitShowcaseScene") {
        setup.options.scene = scene;
        auto application = std::make_unique<Application>(setup);
        application->Step();
        return application;
    }
    static void StepFor(Application& application, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            application.Step();
    }
    template <class T>
    static T& Get(Application& application) {
        return application.Project().Resolve<T>();
    }
    std::filesystem::path SavePath(const std::string& key) const { return _data / "Saves" / (key + ".json"); }
    const std::filesystem::path& DataFolder() const { return _data; }

    ApplicationSetup setup;

  private:
    std::filesystem::path _data = std::filesystem::temp_directory_path() /
                                  ("quorvane-run-" + std::to_string(getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

}  // namespace quorvane::testing
