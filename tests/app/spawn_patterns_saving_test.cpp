// The developer command that saves a layout's formations into the pattern settings, over a small content
// folder of its own: the settings file gets the markers' offsets, group by group, and keeps everything
// else; a layout that cannot make formations says why and leaves the file as it was.

#include "app/spawn_patterns_saving.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvane::test {
namespace {

namespace fs = std::filesystem;

// Starts with a single pattern, so that a replaced list can be told from one that was added to.
// Tests also compare the file with this exact text to prove that nothing was written.
const char* kSettings = R"({"guid": "spawn_patterns.grid", "spawnPatterns": [{"positions": [[0, 0, 0]]}],
  "gridOrigin": [0, 0, 12], "enemyCellPositions": [[1, 0, 2], [3, 0, 4]]})";

// Builds a layout whose component names the settings by the guid used in kSettings. The groups
// arrive as JSON objects already joined by commas, and an empty string gives a layout with no
// children.
std::string Layout(const std::string& groups) {
    return R"({"guid": "template.layout", "name": "Layout",
      "components": [{"$type": "SlotGridSpawnPatterns", "settings": "spawn_patterns.grid"}],
      "children": [)" +
           groups + "]}";
}

std::string Group(const std::string& name, const std::string& markers) {
    // The raw strings end and start again around the name, so its quotes come from the pieces on
    // either side.
    return R"({"name": ")" + name + R"(", "components": [{"$type": "SlotGridSpawnPattern"}], "children": [)" +
           markers + "]}";
}

class SaveSpawnPatterns : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder of this test's own: the suite's tests may run side by side.
        folder = fs::path(::testing::TempDir()) /
                 ("spawn_patterns_saving-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so a folder left by a run that never reached TearDown
        // is cleared first.
        fs::remove_all(folder);
        fs::create_directories(folder / "spawn_patterns");
        fs::create_directories(folder / "templates");
        Write("spawn_patterns/grid.json", kSettings);
    }
    void TearDown() override { fs::remove_all(folder); }
    void Write(const std::string& file, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the command reads it.
        std::ofstream(folder / file, std::ios::binary) << text;
    }
    std::string Read(const std::string& file) {
        std::stringstream text;
        // Binary mode keeps the bytes as they are for the comparison with kSettings. A file that
        // cannot be opened reads as an empty string.
        text << std::ifstream(folder / file, std::ios::binary).rdbuf();
        return text.str();
    }
    int Run() { return RunSaveSpawnPatterns(folder.string(), "template.layout", report, errors); }

    fs::path folder;
    std::ostringstream report, errors;
};

TEST_F(SaveSpawnPatterns, WritesTheMarkersOffsetsGroupByGroupAndKeepsTheCells) {
    Write(
        "templates/layout.json",
        Layout(Group("One", R"({"name": "A", "position": [0, 0, 0.5]})") + "," +
               Group("Two",
                     R"({"name": "A", "position": [-0.4, 0, 0]}, {"name": "B", "position": [0.4, 0, 0]})")));
    ASSERT_EQ(Run(), 0) << errors.str();
    EXPECT_NE(report.str().find("grid.json"), std::string::npos);
    const auto saved = nlohmann::json::parse(Read("spawn_patterns/grid.json"));
    EXPECT_EQ(saved["guid"], "spawn_patterns.grid");
    // Two, not three: the old pattern is replaced.
    ASSERT_EQ(saved["spawnPatterns"].size(), 2u);
    // The marker's own position is stored, without the grid origin's 12 added to z.
    EXPECT_EQ(saved["spawnPatterns"][0]["positions"], nlohmann::json::parse("[[0, 0, 0.5]]"));
    // The numbers must be written in short form, since a float -0.4 widened to double would read
    // back as -0.4000000059604645 and differ.
    EXPECT_EQ(saved["spawnPatterns"][1]["positions"], nlohmann::json::parse("[[-0.4, 0, 0], [0.4, 0, 0]]"));
    EXPECT_EQ(saved["enemyCellPositions"], nlohmann::json::parse("[[1, 0, 2], [3, 0, 4]]"));
}

TEST_F(SaveSpawnPatterns, ALayoutThatCannotMakeFormationsSaysWhyAndWritesNothing) {
    // The first group may hold one marker but has two, and the second has two markers 0.01 apart,
    // which counts as the same spot. Both complaints are expected from one run, so checking does
    // not end at the first.
    Write("templates/layout.json",
          Layout(
              Group("One", R"({"name": "A"}, {"name": "B", "position": [1, 0, 0]})") + "," +
              Group("Two",
                    R"({"name": "A", "position": [0.2, 0, 0]}, {"name": "B", "position": [0.2, 0, 0.01]})")));
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(errors.str().find("group of 1 but has 2 markers"), std::string::npos) << errors.str();
    EXPECT_NE(errors.str().find("markers 1 and 2 stand on one spot"), std::string::npos) << errors.str();
    EXPECT_EQ(Read("spawn_patterns/grid.json"), kSettings);

    Write("templates/layout.json", Layout(""));
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(errors.str().find("no patterns"), std::string::npos);
    // An unknown template guid fails in the same way, with status 1 and a reason.
    EXPECT_EQ(RunSaveSpawnPatterns(folder.string(), "template.none", report, errors), 1);
    EXPECT_NE(errors.str().find("no layout template template.none"), std::string::npos);
    EXPECT_EQ(Read("spawn_patterns/grid.json"), kSettings);
}

}  // namespace
}  // namespace quorvane::test
