/*
 * Drives Sound through sequences of calls and compares its own records with what it passes on to
 * an audio device. Where the device matters, a fake one appends loads, plays and stops to a list
 * owned by the test; the other tests pass a null device and look at RecentEffects and Music alone.
 * Time moves through Update, in seconds, so gaps and fades can be checked without waiting. The
 * list must be declared before the Sound, because the fake keeps a reference to it.
 */
#include "engine/audio/sound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

// Writes down what reaches the device.
class RecordingOutput : public AudioOutput {
  public:
    explicit RecordingOutput(std::vector<std::string>& calls) : _calls(calls) {}
    // The call is noted before the result is given, so a failed load shows in the list too. Only
    // the name "broken" fails.
    bool Load(const std::string& name, const std::string& path) override {
        _calls.push_back("load " + path);
        return name != "broken";
    }
    void PlayEffect(const std::string& name, float volume) override {
        _calls.push_back("effect " + name + " " + std::to_string(volume));
    }
    void StopEffects() override { _calls.push_back("stop effects"); }
    void PlayMusic(const std::string& name) override { _calls.push_back("music " + name); }
    void StopMusic() override { _calls.push_back("stop music"); }
    // Keeps just the latest value and stays out of the list, so the expected call lists need not
    // name volume changes.
    void SetMusicVolume(float volume) override { lastMusicVolume = volume; }
    float lastMusicVolume = -1;

  private:
    std::vector<std::string>& _calls;
};

std::vector<double> PlayTimes(const Sound& sound) {
    std::vector<double> times;
    for (const EffectPlay& play : sound.RecentEffects())
        times.push_back(play.time);
    return times;
}

TEST(Sound, WithNoDeviceEverythingIsTrackedSilently) {
    Sound sound("/nowhere", nullptr);
    EXPECT_FALSE(sound.HasDevice());
    EXPECT_TRUE(sound.PlayEffect("coin", 0.5f));
    sound.PlayMusic("menu");
    // One second outlasts the default 0.5 s fade-in, so the volume below is the full 1.0.
    sound.Update(1.0);
    ASSERT_EQ(sound.RecentEffects().size(), 1u);
    EXPECT_EQ(sound.RecentEffects()[0].clip, "coin");
    EXPECT_EQ(sound.RecentEffects()[0].volume, 0.5f);
    EXPECT_EQ(sound.Music().clip, "menu");
    EXPECT_TRUE(sound.Music().playing);
    EXPECT_FLOAT_EQ(sound.Music().volume, 1.0f);
}

// Repeats of one effect closer than 60 ms are held back, and a held-back call does not extend the gap.
TEST(Sound, RepeatsOfOneEffectKeepTheirGap) {
    Sound sound("", nullptr);
    // Frames fall at 0, 0.04, 0.08 and so on. The hit at 0.04 is too early, the one at 0.08 is 80
    // ms after the last that played. If refused calls restarted the gap, only the hit at 0 would
    // play.
    for (int frame = 0; frame < 10; ++frame) {
        sound.PlayEffect("hit");
        if (frame % 2 == 0)
            sound.PlayEffect("arrow");  // other effects have gaps of their own
        sound.Update(0.04);
    }
    std::vector<double> hits;
    for (const EffectPlay& play : sound.RecentEffects())
        if (play.clip == "hit")
            hits.push_back(play.time);
    EXPECT_THAT(hits, ::testing::Pointwise(::testing::DoubleNear(1e-9), {0.0, 0.08, 0.16, 0.24, 0.32}));
    // Five hits plus five arrows, the latter on the even frames, 80 ms apart.
    EXPECT_EQ(sound.EffectCount(), 10u);

    Sound ungapped("", nullptr);
    ungapped.SetRepeatGap(0);
    EXPECT_TRUE(ungapped.PlayEffect("hit"));
    EXPECT_TRUE(ungapped.PlayEffect("hit"));
}

TEST(Sound, MutesSilenceTheDeviceButNotTheBooks) {
    std::vector<std::string> calls;
    auto output = std::make_unique<RecordingOutput>(calls);
    // Taken before the move, which hands over ownership but leaves the object where it is; valid
    // as long as the Sound keeps the device.
    RecordingOutput& device = *output;
    Sound sound("/sounds", std::move(output));
    sound.PlayEffect("tap", 0.8f);
    sound.SetEffectsMuted(true);
    // A muted play still returns true and is recorded, but the clip is not even loaded: its load
    // appears in the list after "stop effects", with the audible play.
    EXPECT_TRUE(sound.PlayEffect("coin"));
    sound.SetEffectsMuted(false);
    // Moves past the 60 ms gap, so the muted coin at time 0 cannot hold back the next one.
    sound.Update(0.1);
    sound.PlayEffect("coin");
    EXPECT_THAT(calls, ::testing::ElementsAre("load /sounds/tap.ogg", "effect tap 0.800000", "stop effects",
                                              "load /sounds/coin.ogg", "effect coin 1.000000"));
    EXPECT_TRUE(sound.RecentEffects()[1].muted);
    EXPECT_EQ(PlayTimes(sound), (std::vector<double>{0.0, 0.0, 0.1}));

    // With a fade-in of zero the volume is full straight after the call, without an Update.
    sound.PlayMusic("menu", 1.0f, 0.25f, 0.0f);
    EXPECT_FLOAT_EQ(device.lastMusicVolume, Sound::kMusicMix) << "music sits under the effects";
    sound.SetMusicMuted(true);
    EXPECT_EQ(device.lastMusicVolume, 0.0f);
    EXPECT_TRUE(sound.Music().playing);
    sound.SetMusicMuted(false);
    EXPECT_FLOAT_EQ(device.lastMusicVolume, Sound::kMusicMix);
}

TEST(Sound, AClipThatCannotLoadIsTriedOnceAndPlaysSilently) {
    std::vector<std::string> calls;
    Sound sound("/s", std::make_unique<RecordingOutput>(calls));
    EXPECT_TRUE(sound.PlayEffect("broken"));
    sound.Update(1);
    // The time step rules out the repeat gap, and the failure is remembered: the list holds one
    // load and no effect line.
    EXPECT_TRUE(sound.PlayEffect("broken"));
    EXPECT_THAT(calls, ::testing::ElementsAre("load /s/broken.ogg"));
}

// A switch fades the old track out over 0.25 s, then the new one in over 0.5 s.
TEST(Sound, SwitchingMusicFadesOutThenIn) {
    std::vector<std::string> calls;
    Sound sound("/s", std::make_unique<RecordingOutput>(calls));
    sound.PlayMusic("menu");
    sound.Update(0.5);
    EXPECT_FLOAT_EQ(sound.Music().volume, 1.0f);

    // Fading out from 1.0 over 0.25 s gives 0.5 at the halfway step. The new track then rises to
    // its own 0.8, so half of its 0.5 s fade-in gives 0.4.
    sound.PlayMusic("battle", 0.8f);
    sound.Update(0.125);
    EXPECT_EQ(sound.Music().clip, "menu");
    EXPECT_FLOAT_EQ(sound.Music().volume, 0.5f);
    sound.Update(0.125);
    EXPECT_EQ(sound.Music().clip, "battle");
    EXPECT_FLOAT_EQ(sound.Music().volume, 0.0f);
    sound.Update(0.25);
    EXPECT_FLOAT_EQ(sound.Music().volume, 0.4f);
    sound.Update(0.25);
    EXPECT_FLOAT_EQ(sound.Music().volume, 0.8f);
    // The new clip is loaded after the old one has stopped, not when the switch is requested.
    EXPECT_THAT(calls, ::testing::ElementsAre("load /s/menu.ogg", "music menu", "stop music",
                                              "load /s/battle.ogg", "music battle"));
}

TEST(Sound, StoppedMusicRunsOnSilentlySoTheNextSwitchStillFadesOut) {
    Sound sound("", nullptr);
    sound.PlayMusic("battle");
    sound.Update(1);
    sound.StopMusic();
    sound.Update(0.25);
    EXPECT_TRUE(sound.Music().playing);
    EXPECT_EQ(sound.Music().volume, 0.0f);

    sound.PlayMusic("boss");
    // The new track waits out the full 0.25 s although the old one is already at zero: 0.2 s is
    // too short, and 0.05 s more completes the switch.
    sound.Update(0.2);
    EXPECT_EQ(sound.Music().clip, "battle") << "the fade-out path, even from silence";
    sound.Update(0.05);
    EXPECT_EQ(sound.Music().clip, "boss");

    sound.Update(1);
    sound.PlayMusic("");
    sound.Update(0.25);
    EXPECT_FALSE(sound.Music().playing) << "no clip: silence after the fade-out";
    EXPECT_EQ(sound.Music().clip, "");
}

}  // namespace
}  // namespace quorvane
