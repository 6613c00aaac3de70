// The battle's settings open when the game loses focus during a fight, and only then.

#include "ui/run/settings/gameplay_settings_listener.h"
#include "battle/run/run_fixture.h"
#include "core/ads/ads_service.h"
#include "core/lifecycle/application_lifecycle_service.h"
#include "engine/platform/platform.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorvane::test {
namespace {

// No ad is ever ready and none is shown. The test marks a video's start and end through calls
// inherited from IAdsService, which this class leaves as they are.
class SilentAds final : public IAdsService {
  public:
    void Initialize() override {}
    bool IsRewardedAdsReady() const override { return false; }
    void ShowRewardedAds(const std::string&, const AnalyticsItemList&, std::function<void(bool)>) override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(const std::string&, std::function<void()>) override {}
};

// Counts the settings the listener opens; the run's own fake navigation answers the states.
class SettingsCount final : public IGameplaySceneNavigation {
  public:
    void OpenVictoryPopup(int) override {}
    void OpenDefeatPopup(int) override {}
    void OpenEndlessRunEndPopup(int, bool) override {}
    void OpenRevivePopup(Callback, Callback) override {}
    void OpenRestoreGameplayPopup(Callback, Callback) override {}
    void OpenSettingsPopup() override { ++opened; }
    void OpenSpeedUpPurchasePopup() override {}
    void OpenUpgradesPanel(Callback) override {}
    void OpenBossChestUpgradesPanel(std::vector<const BaseGameplayUpgrade*>,
                                    std::function<void(const BaseGameplayUpgrade&)>, Callback) override {}
    void OpenRockPaperScissorsPanel() override {}
    void OpenMysteryCardShopPanel(Callback) override {}
    void ShowAlert(const AlertData&) override {}
    void ShowRoundAnnouncement(int) override {}
    void ShowCardHandHolder(bool) override {}
    void ShowBuildingPlacementPanel(bool) override {}
    void HideEnemyHintPopup() override {}
    void ShowConfettiOverlay() override {}
    // These three return references, so they need a real object behind them and pass the call on
    // to a fake navigation held for that purpose.
    ICardHandHolder& CardHandHolder() override { return other.CardHandHolder(); }
    IBuildingPlacementPanel& PlacementPanel() override { return other.PlacementPanel(); }
    IBossChestUpgradesPanel& BossChestUpgradesPanel() override { return other.BossChestUpgradesPanel(); }
    FakeNavigation other;
    int opened = 0;
};

// Focus is lost in four situations: in placement, during a video in a fight, in the fight after
// the video, and after Dispose. The third alone adds to the count.
TEST(GameplaySettingsListener, LosingFocusInAFightOpensTheSettingsButNotInPlacementOrDuringAVideo) {
    // The run keeps the stage it is given, so the stage outlives it.
    const TestStage stage({{{"enemy.goblin", 2, 7}}, {{"enemy.goblin", 1, 7}}});
    RunWorld run(stage);
    PlatformOptions options;
    // The platform gets a folder under the system's temporary directory, away from a player's
    // data.
    options.dataFolder = (std::filesystem::temp_directory_path() / "quorvane-settings-listener").string();
    options.headless = true;
    options.logToFile = false;
    Platform platform(options);
    ApplicationLifecycleService lifecycle(platform);
    SilentAds ads;
    SettingsCount settings;
    // Declared last, so it is destroyed first, while the services and the state machine it was
    // given are still alive.
    GameplaySettingsListener listener(lifecycle, settings, run.machine, ads);
    listener.Initialize();

    run.machine.Enter<BuildingPlacementState>();
    platform.SetFocus(false);
    // Focus is given back after each loss, so that the next SetFocus(false) is a real change.
    platform.SetFocus(true);
    EXPECT_EQ(settings.opened, 0);

    run.machine.Enter<FightPreparationState>();
    // The run is in a fight from here on, so the video is the one thing that keeps the settings
    // closed.
    ads.BeforeRewardedAdStarted();
    platform.SetFocus(false);
    platform.SetFocus(true);
    EXPECT_EQ(settings.opened, 0) << "a video takes the focus";
    // The state is the same as before; with the video over, the same loss of focus now opens the
    // settings once.
    ads.OnRewardedAdFinished();
    platform.SetFocus(false);
    EXPECT_EQ(settings.opened, 1);
    platform.SetFocus(true);
    EXPECT_EQ(settings.opened, 1) << "coming back opens nothing more";

    // The fight still goes on and the platform has focus again, so this loss would count if the
    // listener were still listening. The count stays at 1.
    listener.Dispose();
    platform.SetFocus(false);
    EXPECT_EQ(settings.opened, 1);
}

}  // namespace
}  // namespace quorvane::test
