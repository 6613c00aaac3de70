/*
 * Checks the player's on/off settings from the stored number to its effect. Switches go through a
 * SettingService, which keeps them in a preferences file and signals changes of sound effects and
 * music, while a VibrationService asks it before each haptic. Initialize has to run before the
 * switches are read. The last test stands apart and checks the rule for the privacy site in
 * content.
 */
#include "core/settings/privacy_settings.h"
#include "core/settings/setting_service.h"
#include "core/settings/vibration_service.h"

#include "engine/base/log.h"
#include "engine/content/content_error.h"
#include "engine/content/content_folder.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quorvane {
namespace {

class SettingsTest : public ::testing::Test {
  protected:
    SettingsTest()
        : path(std::filesystem::temp_directory_path() / ("quorvane-settings-" + Name() + ".json")) {
        std::filesystem::remove(path);
    }
    ~SettingsTest() override { std::filesystem::remove(path); }
    // The running test's name becomes part of the file name, so tests of this fixture that run at
    // the same time do not share preferences.
    static std::string Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

    // Members are built in this order and each needs the ones before it: the preferences take the
    // files and the path, and the service takes the preferences.
    std::filesystem::path path;
    FileSystem files;
    Preferences preferences{files, path.string()};
    SettingService settings{preferences};
};

// The 7 stored for music reads as off because only 1 means on; the effects key is missing and so
// reads as on.
TEST_F(SettingsTest, MissingKeysAreOnAndOnlyOneIsOn) {
    preferences.SetInt("MusicActive", 7);
    preferences.SetInt("VibrationActive", 1);
    settings.Initialize();
    EXPECT_TRUE(settings.IsSfxActive());
    EXPECT_FALSE(settings.IsMusicActive());
    EXPECT_TRUE(settings.IsVibrationActive());
}

TEST_F(SettingsTest, SwitchesAreStoredAndTwoOfThemAreAnnounced) {
    int sfx = 0, music = 0;
    Connection a = settings.OnSfxActiveChanged.Connect([&] { ++sfx; });
    Connection b = settings.OnMusicActiveChanged.Connect([&] { ++music; });
    settings.Initialize();
    // Initialize reads the stored values without announcing them.
    EXPECT_EQ(sfx + music, 0);

    settings.SwitchSfxActivity();
    settings.SwitchMusicActivity();
    settings.SwitchMusicActivity();
    // This switch has no signal to count, so only its stored value is checked.
    settings.SwitchHapticActivity();
    EXPECT_EQ(sfx, 1);
    EXPECT_EQ(music, 2);
    EXPECT_EQ(preferences.GetInt("SfxActive", -1), 0);
    EXPECT_EQ(preferences.GetInt("MusicActive", -1), 1);
    EXPECT_EQ(preferences.GetInt("VibrationActive", -1), 0);

    // A second Preferences on the same path shows that the switches reached the file and not just
    // memory.
    Preferences reread(files, path.string());
    SettingService next(reread);
    next.Initialize();
    EXPECT_FALSE(next.IsSfxActive());
    EXPECT_TRUE(next.IsMusicActive());
    EXPECT_FALSE(next.IsVibrationActive());
}

// Each preset is copied into a string, since a string_view may not outlive the call.
struct RecordedHaptics : IHaptics {
    void PlayPreset(std::string_view preset) override { played.emplace_back(preset); }
    std::vector<std::string> played;
};

TEST_F(SettingsTest, HapticsPlayOnlyWhileVibrationIsOn) {
    settings.Initialize();
    RecordedHaptics haptics;
    VibrationService vibration(settings, haptics);
    EXPECT_EQ(VibrationService::Instance(), &vibration);
    {
        log::Capture capture;
        vibration.PlayLightImpact();
        vibration.PlayFailure();
        vibration.PlayWarning();
        EXPECT_TRUE(capture.Contains("Play Vibro Failure"));
    }
    EXPECT_EQ(haptics.played, (std::vector<std::string>{"LightImpact", "Failure", "Warning"}));

    settings.SwitchHapticActivity();
    log::Capture capture;
    vibration.PlayFailure();
    vibration.PlayLightImpact();
    // The count stays at 3, and the empty log shows that the switch is checked before anything is
    // logged.
    EXPECT_EQ(haptics.played.size(), 3u);
    EXPECT_TRUE(capture.Text().empty());
}

// The policy opens in the player's browser: content may name only a secure web page.
TEST(PrivacySettings, TheSiteIsAnHttpsAddress) {
    const std::pair<const char*, bool> sites[] = {
        {"https://games.example", true},   {"http://games.example", false},   {"file:///etc", false},
        {"https://games.example/", false}, {"https://games .example", false}, {"javascript:alert(1)", false},
    };
    for (const auto& [site, good] : sites) {
        test::ContentFolder content;
        RegisterSettingsKinds(content.kinds);
        // The site is pasted into the JSON unescaped, which works because no row contains a quote
        // or a backslash.
        content.Load({{"privacy/privacy.json",
                       std::string(R"({"guid": "privacy.default", "site": ")") + site + "\"}"}});
        // Even a bad site has to load; refusing it is left to CheckPrivacyRules.
        ASSERT_TRUE(content.loaded) << site;
        const std::vector<ContentError> errors = CheckPrivacyRules(content.database);
        EXPECT_EQ(errors.empty(), good) << site;
    }
}

}  // namespace
}  // namespace quorvane
