/*
 * Checks how a boss fight drives the health bar and the music. Bosses are spawned in a battle
 * scene and handed to the controller, which follows their health and deaths and reports sums to a
 * recording bar. A hand-over during a fight joins it, and the death of the last boss ends it,
 * hides the bar and brings the earlier music back. Audio runs on real settings kept in a temporary
 * preferences file.
 */
#include "battle/battle_fixture.h"
#include "battle/boss/boss_fight_controller.h"
#include "battle/combat/damage.h"
#include "battle/waves/wave_driver_fixture.h"
#include "core/settings/setting_service.h"
#include "core/sound/audio_service.h"
#include "core/sound/sound_data.h"
#include "engine/audio/sound.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorvane::test {
namespace {

class BossFight : public ::testing::Test {
  protected:
    BossFight() {
        settings.Initialize();
        sounds.bossFightMusic = {{"boss"}, 0.8f};
    }
    ~BossFight() override { std::filesystem::remove(path); }

    // A warlord with exactly this much health.
    BaseUnit& Boss(float maxHealth, float x) {
        // The multiplier is the wanted health over the current maximum, so a unit with 250 would
        // get 4 to reach 1000.
        BaseUnit& warlord = battle.Spawn("enemy.warlord", {x, 0, 8});
        warlord.ApplyHealthMultiplier(maxHealth / warlord.HealthPoints().MaxHealthPoints());
        return warlord;
    }
    static void Hit(BaseUnit& unit, float amount) {
        // TakeDamage takes the hit by reference, so it needs a named object.
        Damage damage(amount, amount, unit.Position(), nullptr, RangeType::MELEE, DamageType::DEFAULT);
        unit.TakeDamage(damage);
    }

    // The order matters from here on: preferences need the files and path, settings the
    // preferences, audio the settings, and the controller gets pointers to the sounds and the bar
    // above it.
    std::filesystem::path path = std::filesystem::temp_directory_path() / "quorvane-boss-prefs.json";
    FileSystem files;
    Preferences preferences{files, path.string()};
    SettingService settings{preferences};
    Sound sound{"", nullptr};
    AudioService audio{sound, settings};
    SoundsConfig sounds;
    SoundData battleMusic{{"battle"}, 0.7f};
    BattleScene battle;
    RecordedBossBar bar;
    BossFightController boss{&sounds, &bar};
};

TEST_F(BossFight, TheBarShowsTheLivingBossesAgainstTheirMaximumsAtHandOver) {
    BaseUnit& big = Boss(1000, -2);
    BaseUnit& small = Boss(500, 2);
    int defeated = 0;
    Connection watching = boss.OnBossDefeated.Connect([&] { ++defeated; });
    const std::vector<BaseUnit*> bosses{&big, &small};
    boss.SetBosses(bosses);
    EXPECT_TRUE(bar.visible);
    EXPECT_FLOAT_EQ(bar.current, 1500);
    EXPECT_FLOAT_EQ(bar.max, 1500);

    Hit(big, 300);
    EXPECT_FLOAT_EQ(bar.current, 1200);
    EXPECT_FLOAT_EQ(bar.current / bar.max, 0.8f);
    Hit(small, 100);
    small.HealthPoints().Heal(40);
    // Big has 700 left and small 500 - 100 + 40 = 440.
    EXPECT_FLOAT_EQ(bar.current, 1140);

    big.Kill();
    EXPECT_EQ(boss.BossCount(), 1u);
    // The dead boss's 700 leaves the sum while the maximum stays at 1500, so the bar drops and
    // does not rescale.
    EXPECT_FLOAT_EQ(bar.current, 440);
    EXPECT_FLOAT_EQ(bar.max, 1500);
    // The event stands for the whole fight, so one death among two bosses does not raise it.
    EXPECT_EQ(defeated, 0);
    EXPECT_TRUE(bar.visible);

    small.Kill();
    EXPECT_EQ(defeated, 1);
    EXPECT_FALSE(bar.visible);
    EXPECT_EQ(boss.MaxHealthPoints(), 0.0f);
    EXPECT_FALSE(boss.IsBossFightActive());
}

TEST_F(BossFight, TheMusicBeforeTheFightReturnsAfterItsLastBossEvenAcrossHandOvers) {
    AudioService::PlayMusic(&battleMusic);
    BaseUnit& first = Boss(800, -2);
    const std::vector<BaseUnit*> firstWave{&first};
    boss.SetBosses(firstWave);
    EXPECT_EQ(AudioService::GetCurrentMusicSoundData(), &sounds.bossFightMusic);

    BaseUnit& second = Boss(400, 2);
    const std::vector<BaseUnit*> secondWave{&second};
    // The first boss is still alive, so the second joins the fight: the maximum becomes 800 + 400
    // and the bar is not shown again.
    boss.SetBosses(secondWave);
    EXPECT_EQ(bar.shown, 1);
    EXPECT_FLOAT_EQ(bar.max, 1200);

    first.Kill();
    EXPECT_EQ(AudioService::GetCurrentMusicSoundData(), &sounds.bossFightMusic);
    second.Kill();
    // The second hand-over came while boss music was playing. Had it been remembered as the
    // earlier track, the fight would end on boss music.
    EXPECT_EQ(AudioService::GetCurrentMusicSoundData(), &battleMusic);
    EXPECT_EQ(bar.hidden, 1);

    // The next fight starts from nothing.
    BaseUnit& third = Boss(300, 0);
    const std::vector<BaseUnit*> thirdWave{&third};
    boss.SetBosses(thirdWave);
    // The maximum is 300 and not 1500, so nothing is carried over from the finished fight.
    EXPECT_FLOAT_EQ(bar.max, 300);
    EXPECT_EQ(bar.shown, 2);
}

}  // namespace
}  // namespace quorvane::test
