// The home panel over the progression's stages and the economy's energy.

#include "ui/menu/ui_home_panel.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_refusal_bubble.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_message.h"
#include "ui/menu/gameplay_entry.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/progression_ui_fixture.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

// Counts the entries in place of starting a battle, so a test can check both that Play went
// through and that it was refused.
class FakeGameplayEntry final : public IGameplayEntry {
  public:
    void EnterGameplay() override { ++entered; }
    int entered = 0;
};

// Stages, energy, theme, queue and overlay come from the base fixture. This one adds the header,
// the navigation, the energy shop and the page itself, and replaces the entry into gameplay with a
// counter.
class UIHomePanelTest : public UIProgressionTest {
  protected:
    UIHomePanelTest() {
        // A header of its own, with the energy group the panel switches.
        RectTransform& headerRect = AddRectChild(Canvas(), "Header");
        energyGroup = &AddRectChild(headerRect.GetNode(), "Energy").GetNode();
        // The energy group is the fifth part. The panel is handed the navigation and not the
        // header, so its switch reaches this node by way of `menu`.
        menuHeader = &headerRect.GetNode().AddComponent<UIMenuHeader>(UIMenuHeader::Parts{
            headerRect, headerRect.GetNode().AddComponent<CanvasGroup>(), {}, {}, energyGroup});
        Node& holder = AddRectChild(Canvas(), "Navigation").GetNode();
        menu = &holder.AddComponent<UIMenuSceneNavigation>(
            UIMenuSceneNavigation::Parts{nullptr, nullptr, menuHeader});
        menu->Inject(queue, nullptr, &overlay, nullptr);
        Node& popupNode = AddRectChild(Canvas(), "EnergyShop").GetNode();
        Node& close = AddRectChild(popupNode, "Close").GetNode();
        energyShop = &popupNode.AddComponent<UIBasePopup>(
            close.AddComponent<UIButtonClick>(close.AddComponent<Button>()));
        popupNode.SetActive(false);
        menu->SetPopup(MenuPopup::PurchaseEnergy, *energyShop);

        page = &AddRectChild(Canvas(), "HomePage").Stretch().GetNode();
        // Hidden until the test shows it, which leaves room to set stages and energy before the
        // panel first reads them.
        page->SetActive(false);
        kit::ButtonParts play = kit::AddButton(*page, "PlayButton", theme, Ramp::Gold, {400, 200}, "PLAY");
        playButton = &play.rect.GetNode().AddComponent<UIButtonClick>(play.button);
        // Begins with an empty message, so the text the locked-stage test finds there was written
        // on refusal.
        bubble = &kit::AddRefusalBubble(*playButton, theme, "");
        // Price and icon start blank for the same reason: what a test reads from them was filled
        // in by the panel.
        price = &kit::AddText(play.face.GetNode(), "Price", theme, "", TextRole::Number);
        icon = &kit::AddPicture(play.face.GetNode(), "Energy", "");
        page->AddComponent<UIHomePanel>(UIHomePanel::Parts{*playButton, *price, icon}, entry, energy, stages,
                                        *menu);
        stages.OverrideMaxAvailableIndex(10);  // looped stages go on past the list
    }
    // Callers check the outcome straight after the tap, so the frame that follows it is run here.
    void TapPlay() {
        TapNode(playButton->GetNode());
        Step();
    }

    FakeGameplayEntry entry;
    UIMenuHeader* menuHeader = nullptr;
    UIMenuSceneNavigation* menu = nullptr;
    UIBasePopup* energyShop = nullptr;
    Node* energyGroup = nullptr;
    Node* page = nullptr;
    UIButtonClick* playButton = nullptr;
    UIButtonMessage* bubble = nullptr;
    Text* price = nullptr;
    Image* icon = nullptr;
};

TEST_F(UIHomePanelTest, ShowsTheSessionPriceAndSwitchesTheHeadersEnergyGroupWithThePanel) {
    // Switched off first, so that finding it on proves the panel did it.
    energyGroup->SetActive(false);
    page->SetActive(true);
    // Built from the config, so a change of price does not break the test; a price of 5 would have
    // to read "x5".
    EXPECT_EQ(price->GetText(), "x" + std::to_string(energy.GetEnergyConfig().SessionPrice()));
    EXPECT_EQ(icon->SpriteName(), energy.GetEnergyConfig().Icon().name);
    EXPECT_TRUE(energyGroup->IsActiveSelf());
    page->SetActive(false);
    // The arena panel leaves the energy group off when it hides, so bringing it back is this
    // panel's task each time it is shown.
    EXPECT_FALSE(energyGroup->IsActiveSelf());
}

TEST_F(UIHomePanelTest, ALockedStageRefusesPlayNamingTheStageBeforeItUntilThatStageIsCleared) {
    // Plenty of energy, so that the refusal can come from the lock alone.
    energy.SetAmount(100);
    stages.SetAvailableStageIndex(3);
    // Indexes count from zero: index 5 is Stage 6, beyond the available index 3, and the stage
    // before it is the "Stage 5" the bubble names.
    stages.SetSelectedStageIndex(5);
    page->SetActive(true);
    EXPECT_FALSE(playButton->IsActionable());
    // A button that is not actionable still takes the tap; it answers with the bubble instead of
    // entering.
    TapPlay();
    EXPECT_EQ(bubble->Message(), "Unlocked by clearing Stage 5");
    EXPECT_EQ(entry.entered, 0);

    // Changed while the page is shown, so the panel has to follow the progression without being
    // shown again. A selected index equal to the available one is playable.
    stages.SetAvailableStageIndex(5);
    EXPECT_TRUE(playButton->IsActionable());
    TapPlay();
    EXPECT_EQ(entry.entered, 1);
}

TEST_F(UIHomePanelTest, SwitchingTheModeJudgesPlayByTheNewModesStages) {
    stages.SetAvailableStageIndex(StageModeType::HARD, 0);
    // Without a mode the setter works on the mode in force, here the normal one, where indexes 0
    // to 2 are now open.
    stages.SetAvailableStageIndex(2);
    stages.SetSelectedStageIndex(2);
    page->SetActive(true);
    EXPECT_TRUE(playButton->IsActionable());
    stages.SetMode(StageModeType::HARD);
    // Repeated after the switch, as the constructor's call was made under the mode in force then.
    stages.OverrideMaxAvailableIndex(10);
    // The same index as in normal mode, but hard mode is open up to index 0, so 2 is locked.
    stages.SetSelectedStageIndex(2);
    EXPECT_FALSE(playButton->IsActionable());
    // Nothing is selected again: normal mode still has its own selection and progress, both 2.
    stages.SetMode(StageModeType::NORMAL);
    EXPECT_TRUE(playButton->IsActionable());
}

TEST_F(UIHomePanelTest, TooLittleEnergyOpensTheEnergyShopAndStaysInTheMenu) {
    const int session = energy.GetEnergyConfig().SessionPrice();
    // One short of the price, the largest amount that must still be refused; exactly the price is
    // enough further down.
    energy.SetAmount(session - 1);
    page->SetActive(true);
    TapPlay();
    EXPECT_TRUE(energyShop->IsOpen());
    EXPECT_EQ(entry.entered, 0);
    EXPECT_EQ(energy.EnergyAmount(), session - 1) << "the battle spends the energy, not the menu";

    energyShop->GetNode().SetActive(false);
    energy.SetAmount(session);
    TapPlay();
    EXPECT_EQ(entry.entered, 1);
    // Entering leaves the amount untouched as well, so the price is checked here but not taken.
    EXPECT_EQ(energy.EnergyAmount(), session);
}

}  // namespace
}  // namespace quorvane::testing
