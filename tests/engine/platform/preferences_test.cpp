/*
 * These tests check that Preferences keeps its values in a JSON file and survives a damaged file
 * or a failed save. A second Preferences object on the same path stands in for a later process:
 * whatever it reads must have come from disk. The FileSystem is shared with the fixture, which
 * lets a test plant bad text or inject a fault under a live object.
 */
#include "engine/platform/preferences.h"

#include "engine/base/log.h"
#include "engine/platform/file_system.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

class PreferencesTest : public ::testing::Test {
  protected:
    TempFolder folder;
    FileSystem files;
    // Members are built in order of declaration, so this must stay below folder, whose path it
    // uses.
    std::string path = folder.Path("preferences.json");
};

TEST_F(PreferencesTest, ValuesOutliveTheProcessThatSetThem) {
    {
        Preferences preferences(files, path);
        preferences.SetInt("SfxActive", 0);
        preferences.SetFloat("Volume", 1.0f);
        preferences.SetFloat("Ratio", 0.1f);
        preferences.SetString("ABTest_DebugOverriddenKeys", "a;b");
        preferences.SetString("Gone", "soon");
        preferences.DeleteKey("Gone");
    }
    Preferences reread(files, path);
    EXPECT_FALSE(reread.WasDamaged());
    EXPECT_EQ(reread.GetInt("SfxActive", 1), 0);
    EXPECT_EQ(reread.GetFloat("Volume"), 1.0f) << "a whole float stays a float";
    EXPECT_EQ(reread.GetFloat("Ratio"), 0.1f);
    EXPECT_EQ(reread.GetString("ABTest_DebugOverriddenKeys"), "a;b");
    EXPECT_FALSE(reread.HasKey("Gone"));
    EXPECT_EQ(reread.GetInt("MusicActive", 1), 1) << "missing keys give the default";
    // Another kind than the one stored reads as missing.
    EXPECT_EQ(reread.GetInt("Volume", 7), 7);
    EXPECT_EQ(reread.GetString("SfxActive", "none"), "none");
    EXPECT_EQ(reread.GetFloat("SfxActive", 2.5f), 2.5f);

    reread.DeleteAll();
    EXPECT_FALSE(Preferences(files, path).HasKey("SfxActive"));
}

TEST_F(PreferencesTest, DamagedFileIsReportedSetAsideAndDefaulted) {
    // The three cases are an object cut short, valid JSON that is not an object, and an empty
    // file.
    for (const char* damage : {"{\"SfxActive\": 0", "[1, 2]", ""}) {
        SCOPED_TRACE(damage);
        files.Write(path, damage);
        log::Capture capture;
        Preferences preferences(files, path);
        EXPECT_TRUE(preferences.WasDamaged());
        EXPECT_TRUE(capture.Contains("damaged"));
        EXPECT_EQ(preferences.GetInt("SfxActive", 1), 1);
        EXPECT_EQ(files.Read(path + ".corrupted"), damage);

        preferences.SetInt("MusicActive", 0);
        // The first object is still alive here, so the change was saved by SetInt itself and not
        // on destruction.
        EXPECT_EQ(Preferences(files, path).GetInt("MusicActive", 1), 0)
            << "the next change writes a good file";
    }
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedAndTheFileKeepsItsLastValue) {
    Preferences preferences(files, path);
    preferences.SetInt("SfxActive", 1);
    // The fault strikes while the new text is being saved, before it can replace the old file.
    files.SetFault(FileStep::Sync, true);
    log::Capture capture;
    preferences.SetInt("SfxActive", 0);
    EXPECT_TRUE(capture.Contains("error [Preferences] Cannot save"));
    EXPECT_EQ(preferences.GetInt("SfxActive", 1), 0) << "the running game still sees the change";
    files.ClearFaults();
    // Memory holds 0 but the file still holds 1. The default of 7 shows that the 1 was really
    // read.
    EXPECT_EQ(Preferences(files, path).GetInt("SfxActive", 7), 1);
}

}  // namespace
}  // namespace quorvane
