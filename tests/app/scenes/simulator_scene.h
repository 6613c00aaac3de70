#pragma once
// A simulator's scene played headless on the shipped content, in a data folder of the test's own that
// goes with it, and optionally with one of the content's settings records changed.

#include "app/application.h"
#include "app/options.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace quorvane::testing {

class SimulatorScene : public ::testing::Test {
  protected:
    // `name` tells this suite's folders from another's; the tests of a suite may run side by side.
    SimulatorScene(const std::string& scene, const std::string& name)
        : _root(std::filesystem::temp_directory_path() /
                ("quorvane-" + name + "-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        setup.options.headless = true;
        setup.options.seed = 7;
        // A fixed start: the simulated days follow the device clock's midnights, so the hour a run starts at
        // moves how many days its playing time spans.
        setup.options.now = ParseDeviceTime("2027-01-04T09:00:00Z");
        setup.options.scene = scene;
        setup.options.dataDir = (_root / "data").string();
        setup.contentFolder = QUORVANE_TEST_CONTENT;
    }
    ~SimulatorScene() override {
        app.reset();
        std::filesystem::remove_all(_root);
    }

    // The shipped content with `folder`/default.json changed by `edit`: every other folder is linked, not
    // copied.
    void EditContent(const std::string& folder, const std::function<void(nlohmann::json&)>& edit) {
        namespace fs = std::filesystem;
        const fs::path content = _root / "content";
        fs::create_directories(content / folder);
        for (const auto& entry : fs::directory_iterator(QUORVANE_TEST_CONTENT))
            if (entry.path().filename() != folder)
                fs::create_directory_symlink(entry.path(), content / entry.path().filename());
        std::ifstream in(fs::path(QUORVANE_TEST_CONTENT) / folder / "default.json");
        nlohmann::json settings = nlohmann::json::parse(in);
        edit(settings);
        std::ofstream(content / folder / "default.json") << settings.dump(2);
        setup.contentFolder = content.string();
    }

    const std::filesystem::path _root;
    ApplicationSetup setup;
    std::unique_ptr<Application> app;
};

}  // namespace quorvane::testing
