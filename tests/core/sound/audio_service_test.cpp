/*
 * Plays effects and music through the static calls of AudioService and reads the outcome from a
 * Sound object. Time moves only when Wait updates that object, so the repeat guard and the music
 * fades run on simulated seconds. The service also follows the sound switches of a SettingService,
 * which each test starts from initialized settings.
 */
#include "core/sound/audio_service.h"
#include "core/settings/setting_service.h"
#include "core/sound/play_sound.h"
#include "core/sound/sound_data.h"

#include "engine/audio/sound.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorvane {
namespace {

class AudioServiceTest : public ::testing::Test {
  protected:
    AudioServiceTest() { settings.Initialize(); }
    ~AudioServiceTest() override { std::filesystem::remove(path); }

    // Real seconds pass in steps of a hundredth, as frames would carry them.
    void Wait(double seconds) {
        // Adding 0.5 rounds to the nearest step instead of cutting off: 0.29 * 100, for example,
        // comes out just below 29 in a double.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i)
            sound.Update(0.01);
    }
    std::size_t Effects() const { return static_cast<std::size_t>(sound.EffectCount()); }

    std::filesystem::path path = std::filesystem::temp_directory_path() / "quorvane-audio-prefs.json";
    FileSystem files;
    Preferences preferences{files, path.string()};
    SettingService settings{preferences};
    Sound sound{"", nullptr};
    AudioService audio{sound, settings};
    // Both assets name the same clip, but the guard goes by the asset, so they must stay two
    // separate objects.
    SoundData hit{{"hit"}, 0.5f};
    SoundData sameClip{{"hit"}, 1};
};

TEST_F(AudioServiceTest, EachAssetIsHeldBackForATenthOfASecond) {
    AudioService::PlaySfx(&hit);
    Wait(0.09);
    AudioService::PlaySfx(&hit);
    EXPECT_EQ(Effects(), 1u);
    // Another asset of the same clip is not held back by the first.
    AudioService::PlaySfx(&sameClip);
    EXPECT_EQ(Effects(), 2u);
    // This completes the tenth of a second since hit last played: the call at 0.09 was refused and
    // the one at 0.10 goes through.
    Wait(0.01);
    AudioService::PlaySfx(&hit);
    EXPECT_EQ(Effects(), 3u);
    EXPECT_EQ(sound.RecentEffects().front().volume, 0.5f);
    // The cast chooses between the overloads for single sounds and bundles, which a bare nullptr
    // would leave ambiguous.
    AudioService::PlaySfx(static_cast<const SoundData*>(nullptr));
    EXPECT_EQ(Effects(), 3u);
}

// Calls come every 0.06 seconds from 0 to 0.30. Those at 0, 0.12 and 0.24 play and the three
// between are refused; if a refused call restarted the guard, only the first would ever play.
TEST_F(AudioServiceTest, AHeldBackCallDoesNotExtendTheGuard) {
    std::vector<double> played;
    for (int step = 0; step <= 5; ++step) {
        const std::uint64_t before = sound.EffectCount();
        AudioService::PlaySfx(&hit);
        if (sound.EffectCount() > before)
            played.push_back(step * 0.06);
        Wait(0.06);
    }
    ASSERT_EQ(played.size(), 3u);
    EXPECT_NEAR(played[1], 0.12, 1e-9);
    EXPECT_NEAR(played[2], 0.24, 1e-9);
}

TEST_F(AudioServiceTest, BundlesAreOneAssetForAllTheirClips) {
    SoundBundleData bundle{{{"hit"}, {"arrow"}}, 0.3f};
    AudioService::PlaySfx(&bundle);
    AudioService::PlaySfx(&bundle);
    EXPECT_EQ(Effects(), 1u);
    EXPECT_EQ(sound.RecentEffects().back().volume, 0.3f);
    // This bundle has not been played before, so the guard cannot explain the silence: with no
    // clips there is nothing to play.
    SoundBundleData empty;
    AudioService::PlaySfx(&empty);
    EXPECT_EQ(Effects(), 1u);
}

TEST_F(AudioServiceTest, MusicSwitchesFadeOutThenIn) {
    SoundData menu{{"menu"}, 0.8f}, battle{{"battle"}, 0.6f}, silent{{""}, 1};
    AudioService::PlayMusic(&menu);
    Wait(0.5);
    EXPECT_FLOAT_EQ(sound.Music().volume, 0.8f);

    AudioService::PlayMusic(&battle);
    // The new music is reported at once, although the old clip is still fading out.
    EXPECT_EQ(AudioService::GetCurrentMusicSoundData(), &battle);
    // The clip changes about a quarter of a second after the call: menu is still there at 0.24 and
    // battle has taken over by 0.26. The fade-in then needs its own time.
    Wait(0.24);
    EXPECT_EQ(sound.Music().clip, "menu");
    Wait(0.02);
    EXPECT_EQ(sound.Music().clip, "battle");
    Wait(0.5);
    EXPECT_FLOAT_EQ(sound.Music().volume, 0.6f);

    AudioService::StopMusic();
    Wait(0.3);
    // Stopping fades the volume to 0 but leaves the clip running.
    EXPECT_TRUE(sound.Music().playing);
    EXPECT_EQ(sound.Music().volume, 0);

    AudioService::PlayMusic(&silent);
    Wait(1);
    EXPECT_EQ(AudioService::GetCurrentMusicSoundData(), &silent);
    EXPECT_FALSE(sound.Music().playing && sound.Music().volume > 0);
}

TEST_F(AudioServiceTest, SwitchesMuteAndMutedSoundsStillCount) {
    preferences.SetInt("SfxActive", 0);
    settings.Initialize();
    // Built after the preference was changed, this service has to mute the effects from its
    // constructor, without a switch being used.
    AudioService fresh(sound, settings);
    EXPECT_TRUE(sound.EffectsMuted());
    EXPECT_FALSE(sound.MusicMuted());
    AudioService::PlaySfx(&hit);
    // A muted effect is still recorded, only marked as muted.
    EXPECT_TRUE(sound.RecentEffects().back().muted);

    settings.SwitchSfxActivity();
    settings.SwitchMusicActivity();
    EXPECT_FALSE(sound.EffectsMuted());
    EXPECT_TRUE(sound.MusicMuted());
    EXPECT_EQ(preferences.GetInt("SfxActive", -1), 1);
}

TEST_F(AudioServiceTest, PlaySoundComponentsPlayTheirSound) {
    // A component that was given no sound must stay silent rather than fail.
    PlaySound none;
    none.Play();
    EXPECT_EQ(Effects(), 0u);
    PlaySound button;
    button.SetSoundData(SoundData{{"tap"}, 1});
    button.Play();
    EXPECT_EQ(sound.RecentEffects().back().clip, "tap");
}

TEST(SoundsConfigTest, TheSharedSoundsAreNamedInContent) {
    KindRegistry kinds;
    RegisterSoundKinds(kinds);
    ContentDatabase database(kinds);
    database.Load(QUORVANE_TEST_CONTENT);
    // Load errors are reported first, so that a missing config below comes with its cause.
    for (const ContentError& error : database.Errors())
        ADD_FAILURE() << error.ToString();
    const SoundsConfig* config = database.Find<SoundsConfig>("sounds.config");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->click.audioClip.name, "tap");
    EXPECT_EQ(config->bossFightMusic.audioClip.name, "boss");
}

}  // namespace
}  // namespace quorvane
