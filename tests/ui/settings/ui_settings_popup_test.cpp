/*
 * Drives the settings popup with simulated taps and checks what it leaves behind in the settings,
 * the stored preferences and the list of opened addresses. The fixture builds the node tree by
 * hand, injects a fake ads SDK and a recorder for addresses, then leaves the popup hidden, so each
 * test starts by opening it. Consent answers wait in the fake until a test calls them, and their
 * effects show up only after a further Step.
 */
#include "ui/settings/ui_settings_popup.h"

#include "core/ads/ads_sdk.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_companions.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/settings/ui_settings_button.h"
#include "ui/ui_fixture.h"

#include <string>
#include <thread>
#include <vector>

namespace quorvane::testing {
namespace {

// Keeps the consent flow's callback, so that a test decides when and from where it answers.
class ConsentSdk final : public IAdsSdk {
  public:
    bool IsRewardedReady() const override { return false; }
    void ShowRewarded(const std::string&, RewardedAdHandlers, const std::optional<AnalyticsRewardRecord>&,
                      const Json&) override {}
    bool IsInterstitialReady() const override { return false; }
    bool ShowInterstitial(const std::string&, std::function<void()>, const Json&) override { return false; }
    void ShowConsentFlow(std::function<void(std::optional<std::string>)> onDone) override {
        done = std::move(onDone);
    }
    // Holds the latest callback only: another consent flow replaces it, so a test taps first and
    // then answers.
    std::function<void(std::optional<std::string>)> done;
};

class SettingsPopupTest : public UITest {
  protected:
    SettingsPopupTest() {
        // Wiped before Initialize, which reads the stored values; otherwise switches saved earlier
        // would decide how a test starts. With nothing stored, the settings start switched on.
        preferences.DeleteAll();
        settings.Initialize();
        Node& root = AddRectChild(Canvas(), "UISettingsPopup").Stretch().GetNode();
        // Spans the whole 1080 by 1920 area, so a tap that misses every button lands here.
        Image& background =
            *AddImage(root, "Background", {540, 960}, {1080, 1920}).GetNode().GetComponent<Image>();
        UIButtonClick& close = Clickable(root, "Close", closeAt);
        UIButtonClickSwitch& sfx = Switch(root, "Sound", soundAt);
        UIButtonClickSwitch& music = Switch(root, "Music", musicAt);
        UIButtonClickSwitch& vibration = Switch(root, "Vibration", vibrationAt);
        UIButtonClick& privacy = Clickable(root, "Privacy", privacyAt);
        popup = &root.AddComponent<UISettingsPopup>(
            UISettingsPopup::Parts{close, &background, sfx, music, vibration, privacy});
        // The recorder copies each address into a string of its own, because a string_view does
        // not keep its text alive.
        popup->Inject(settings,
                      UISettingsPopup::Privacy{ads, "https://games.example",
                                               [this](std::string_view url) { opened.emplace_back(url); }});
        // Tests address the switches by index: 0 is sound, 1 is music, 2 is vibration.
        switches = {&sfx, &music, &vibration};
        root.SetActive(false);
    }
    UIButtonClick& Clickable(Node& parent, std::string name, glm::vec2 at) {
        RectTransform& rect = AddImage(parent, std::move(name), at, {140, 140});
        return rect.GetNode().AddComponent<UIButtonClick>(rect.GetNode().AddComponent<Button>());
    }
    UIButtonClickSwitch& Switch(Node& parent, std::string name, glm::vec2 at) {
        UIButtonClick& click = Clickable(parent, name, at);
        Node& on = AddRectChild(click.GetNode(), "On").GetNode();
        Node& off = AddRectChild(click.GetNode(), "Off").GetNode();
        return click.GetNode().AddComponent<UIButtonClickSwitch>(click, on, off);
    }

    // The column is spaced at least 200 apart while each image is 140 high, which leaves 60 free
    // between neighbours, so a tap hits one button at most.
    const glm::vec2 closeAt{900, 1500}, soundAt{540, 1200}, musicAt{540, 1000}, vibrationAt{540, 800},
        privacyAt{540, 600};
    ConsentSdk ads;
    UISettingsPopup* popup = nullptr;
    std::vector<UIButtonClickSwitch*> switches;
    std::vector<std::string> opened;
};

TEST_F(SettingsPopupTest, OpensOnTheStoredSwitchesAndEachClickInvertsItsSetting) {
    preferences.SetInt(SettingService::MUSIC_KEY, 7);  // anything but 1 is off
    // The constructor has already initialized the settings, so the 7 counts only once they are
    // read again.
    settings.Initialize();
    popup->Open();
    EXPECT_TRUE(switches[0]->IsOn());
    EXPECT_FALSE(switches[1]->IsOn());
    EXPECT_TRUE(switches[2]->IsOn());

    Tap(soundAt);
    Tap(musicAt);
    Tap(vibrationAt);
    EXPECT_FALSE(settings.IsSfxActive());
    EXPECT_TRUE(settings.IsMusicActive());
    EXPECT_FALSE(settings.IsVibrationActive());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(preferences.GetInt(SettingService::SFX_KEY, -1), 0);
    EXPECT_EQ(preferences.GetInt(SettingService::MUSIC_KEY, -1), 1);
    EXPECT_EQ(preferences.GetInt(SettingService::VIBRATION_KEY, -1), 0);
}

TEST_F(SettingsPopupTest, ClosesByItsButtonOrTheBackgroundAndStopsListeningWhenClosed) {
    popup->Open();
    Tap(closeAt);
    EXPECT_FALSE(popup->IsOpen());
    popup->Open();
    Tap({100, 100});  // the bare background
    EXPECT_FALSE(popup->IsOpen());
    // Raised directly, since a tap cannot reach a hidden popup. A subscription that outlived Close
    // would turn the sound off here.
    switches[0]->GetNode().GetComponent<UIButtonClick>()->OnClick().Raise();
    EXPECT_TRUE(settings.IsSfxActive());
}

TEST_F(SettingsPopupTest, AFailedConsentFlowOpensThePrivacyPageOnTheNextFrame) {
    popup->Open();
    Tap(privacyAt);
    ASSERT_TRUE(ads.done);
    // An empty answer means that the flow succeeded, so no page opens even after a frame has
    // passed.
    ads.done(std::nullopt);
    Step();
    EXPECT_TRUE(opened.empty());

    Tap(privacyAt);
    // Joining guarantees that the callback has returned before the list is read, so the check
    // neither races with the thread nor passes by being early.
    std::thread([&] { ads.done(std::string("no network")); }).join();
    EXPECT_TRUE(opened.empty());  // not on the flow's thread
    Step();
    // The injected base address has no trailing slash; the popup appends "/privacy/".
    EXPECT_EQ(opened, (std::vector<std::string>{"https://games.example/privacy/"}));
    Step();
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(SettingsPopupTest, TheSettingsButtonOpensTheHoldersPopupOnlyWhileShown) {
    UIProjectHolder& holder = Canvas().AddComponent<UIProjectHolder>(UIProjectHolder::Parts{popup});
    UIButtonClick& button = Clickable(Canvas(), "SettingsButton", {100, 1800});
    button.GetNode().AddComponent<UISettingsButton>(button, holder);
    // Changed before the popup has ever opened, so the switch can read off only if opening
    // refreshes it from the settings.
    settings.SwitchSfxActivity();
    Tap({100, 1800});
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(switches[0]->IsOn());  // opened through Open, on the current switches
    popup->Close();
    button.GetNode().SetActive(false);
    // The event still fires on a hidden node, so the popup stays closed only because the settings
    // button has stopped listening.
    button.OnClick().Raise();
    EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
}  // namespace quorvane::testing
