/*
 * Checks the line-based log file on a real temporary folder: its size cap, its behaviour on a
 * failing disk or an unusual path, and the two analytics sinks that write through it. Older lines
 * move to a neighbour with the ".old" suffix when the cap is reached. Trouble with the file is
 * logged and must not reach the caller as an exception.
 */
#include "core/analytics/json_lines_file.h"

#include "core/analytics/analytics_sdk.h"
#include "engine/base/log.h"
#include "engine/platform/file_system.h"
#include "engine/platform/temp_folder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

namespace quorvane {
namespace {

// Parsing throws on a broken line, so a record cut in half fails the test that reads it.
std::vector<Json> Lines(const std::string& text) {
    std::vector<Json> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(Json::parse(line));
    return lines;
}

TEST(JsonLinesFile, KeepsUnderItsCapByStartingAfresh) {
    TempFolder folder;
    FileSystem files;
    const std::string path = folder.Path("analytics.jsonl");
    {
        // Three lines fit under the cap of 100 and a fourth does not, so nine appends force the
        // file to start afresh more than once.
        JsonLinesFile file(files, path, 100);
        for (int i = 0; i < 9; ++i)
            file.Append(R"({"n":)" + std::to_string(i) + R"(,"pad":"xxxxxxxxxxxxxxxx"})");  // 30 bytes a line
    }
    EXPECT_LE(files.Read(path).size(), 100u);
    EXPECT_LE(files.Read(path + ".old").size(), 100u);
    // The counting survives a restart: the file is never more than its cap.
    JsonLinesFile reopened(files, path, 100);
    // The reopened file has to count the bytes already on disk, or this line could push it over
    // the cap.
    reopened.Append(R"({"n":9,"pad":"xxxxxxxxxxxxxxxx"})");
    const std::vector<Json> last = Lines(files.Read(path));
    const std::vector<Json> old = Lines(files.Read(path + ".old"));
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back()["n"], 9);
    EXPECT_EQ(old.back()["n"].get<int>() + static_cast<int>(last.size()), 9)
        << "no line lost between the two";
    EXPECT_LE(files.Read(path).size(), 100u);
}

TEST(JsonLinesFile, AFailingDiskIsReportedOnceAndNeverThrows) {
    TempFolder folder;
    FileSystem files;
    JsonLinesFile file(files, folder.Path("analytics.jsonl"));
    // The faults are set after construction, so it is the appends that fail.
    files.SetFault(FileStep::Write, true);
    files.SetFault(FileStep::Open, true);
    log::Capture capture;
    EXPECT_NO_THROW(file.Append("{}"));
    EXPECT_NO_THROW(file.Append("{}"));
    EXPECT_TRUE(capture.Contains("[Analytics] Cannot write"));
    // First and last occurrence at the same place means one message for two failures. The check
    // before it rules out that there is none.
    EXPECT_EQ(capture.Text().find("[Analytics]"), capture.Text().rfind("[Analytics]"));
}

// A pipe or a device in the sink's place would block the start or never end: the sink is off instead.
TEST(JsonLinesFile, SomethingOtherThanAFileInItsPlaceTurnsItOff) {
    TempFolder folder;
    FileSystem files;
    const std::string pipe = folder.Path("vantor.jsonl");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    log::Capture capture;
    JsonLinesFile piped(files, pipe);
    piped.Append("{}");
    // An empty path marks a sink that is off. Append may still be called and does nothing.
    EXPECT_TRUE(piped.Path().empty());
    JsonLinesFile device(files, "/dev/zero");
    device.Append("{}");
    EXPECT_TRUE(device.Path().empty());
    EXPECT_TRUE(capture.Contains("Nothing is reported to " + pipe + " this run: it is not a plain file"));
}

TEST(JsonLinesFile, TheStandInsWriteOneParsableLinePerCall) {
    TempFolder folder;
    FileSystem files;
    const std::string path = folder.Path("vantor.jsonl");
    JsonLinesVantorAnalytics vantor(JsonLinesFile(files, path));
    vantor.MissionStarted({"main", "main_1", 1, 1, true}, Json{{"progress_data", Json::object()}});
    vantor.SetExperimentCohort("card_packs", "control");
    JsonLinesAppAnalytics app(JsonLinesFile(files, folder.Path("app.jsonl")));
    app.LogEvent("stage_15_completed", {});
    // Read while both sinks are still alive, so each line must be on disk when its call returns.
    const std::vector<Json> lines = Lines(files.Read(path));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "mission_started");
    EXPECT_EQ(lines[0]["mission_name"], "main_1");
    EXPECT_EQ(lines[1]["cohort"], "control");
    EXPECT_EQ(Lines(files.Read(folder.Path("app.jsonl")))[0]["event"], "stage_15_completed");
}

}  // namespace
}  // namespace quorvane
