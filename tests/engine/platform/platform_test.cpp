/*
 * These tests cover the choice of data folder and the Platform object that an application builds
 * around it. Each Platform gets a fresh temporary folder, and the checks look at what it leaves
 * there, which notices it raises and what it logs. Log lines are read through a Capture or, once
 * the Platform is gone, from the log file itself.
 */
#include "engine/platform/platform.h"

#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(DataFolder, FollowsTheXdgRule) {
    // An absolute first path wins. The three cases below, null, relative and empty, all fall back
    // to the home folder.
    EXPECT_EQ(DefaultDataFolder("/xdg", "/home/ana"), "/xdg/quorvane");
    EXPECT_EQ(DefaultDataFolder(nullptr, "/home/ana"), "/home/ana/.local/share/quorvane");
    EXPECT_EQ(DefaultDataFolder("relative/path", "/home/ana"), "/home/ana/.local/share/quorvane");
    EXPECT_EQ(DefaultDataFolder("", "/home/ana"), "/home/ana/.local/share/quorvane");
}

TEST(Platform, EachApplicationHasItsOwnFolderLogAndStream) {
    TempFolder folder;
    // The trailing slash is deliberate: DataFolder is expected to give the path back without it.
    const std::string data = folder.Path("profile/");
    std::uint32_t firstDraw = 0;
    for (int run = 0; run < 2; ++run) {
        // The Platform ends with each round, so the second one opens the same folder again and
        // must start the random stream afresh from seed 42.
        Platform platform({data, true, true, 42, true});
        EXPECT_EQ(platform.DataFolder(), folder.Path("profile"));
        EXPECT_TRUE(platform.Files().IsFolder(platform.DataFolder()));
        EXPECT_TRUE(platform.IsDevelopment());
        EXPECT_FALSE(platform.Version().empty());
        EXPECT_EQ(&UniformRandom::Current(), &platform.Random());
        const std::uint32_t draw = UniformRandom::Current().NextBits();
        if (run == 0)
            firstDraw = draw;
        EXPECT_EQ(draw, firstDraw) << "a fresh stream from the same seed";
        log::Warn("run {} wrote this", run);
    }
    // Read after both Platforms are destroyed, so the second run's line must have reached the disk
    // by then.
    FileSystem files;
    const std::string logged = files.Read(folder.Path("profile/quorvane.log"));
    EXPECT_NE(logged.find("run 1 wrote this"), std::string::npos);
}

TEST(Platform, NoticesAreRaisedOncePerChange) {
    TempFolder folder;
    Platform platform({folder.Path(), true, false, 1, false});
    std::vector<std::string> seen;
    Connections connections;
    connections += platform.OnFocusChanged.Connect([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
    connections += platform.OnQuit.Connect([&] { seen.push_back("quit"); });
    // A Platform starts out focused, so this call changes nothing and raises no notice.
    platform.SetFocus(true);
    platform.SetFocus(false);
    platform.SetFocus(false);
    platform.RequestQuit();
    platform.RequestQuit();
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "quit"}));
}

TEST(Platform, OpeningAnAddressHeadlessOnlyLogsIt) {
    TempFolder folder;
    Platform platform({folder.Path(), true, false, 1, false});
    log::Capture capture;
    platform.OpenAddress("https://example.org/privacy/");
    EXPECT_TRUE(capture.Contains("info [Platform] Open address: https://example.org/privacy/"));
    // Whatever content names, only a web page is handed on.
    for (const char* address : {"file:///etc/passwd", "/usr/bin/true", "javascript:alert(1)", "https://",
                                "https:///etc", "http://host/a b", "mailto:a@b", "HTTPS://host", ""}) {
        log::Capture refused;
        platform.OpenAddress(address);
        EXPECT_TRUE(refused.Contains("not a web address")) << address;
        EXPECT_FALSE(refused.Contains("Open address")) << address;
    }
}

}  // namespace
}  // namespace quorvane
