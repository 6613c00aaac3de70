/*
 * Assembles the placement phase's widget trees and wires them to the board's rules. BuildCardHand
 * makes the band, the point new cards come from and a factory closure with which the holder makes
 * its card views. BuildPlacementInterface makes one stretched root, hangs the controls on it, and
 * adds the panel component last, once the nodes it refers to exist. Behaviour lives in the
 * components attached here; these functions only create, place and connect. The theme, the camera
 * and the hand are passed on by reference and must outlive the nodes.
 */
#include "ui/board/board_interface.h"

#include "battle/board/grid_expand_system.h"
#include "defs/buildings/base_building_data.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/shadow.h"
#include "engine/widgets/text.h"
#include "ui/board/ui_building_info_view.h"
#include "ui/board/ui_building_placement_cards_counter.h"
#include "ui/board/ui_card_hand_aspect_ratio_adapter.h"
#include "ui/board/ui_card_hand_controller.h"
#include "ui/board/ui_card_hand_holder.h"
#include "ui/board/ui_card_hand_item.h"
#include "ui/board/ui_card_sell_button.h"
#include "ui/board/ui_grid_expand_button.h"
#include "ui/kit/card_tile.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_companions.h"
#include "ui/minigames/mystery_card_shop/mystery_card_shop_views.h"
#include "ui/minigames/mystery_card_shop/ui_mystery_card_shop_button.h"

namespace quorvane {
namespace {

// The card art's window and foot strip, as fractions of its height from the bottom.
constexpr float kWindowBottom = 90.0f / 320.0f, kWindowTop = 302.0f / 320.0f;
constexpr float kStripBottom = 28.0f / 320.0f, kStripTop = 78.0f / 320.0f;
// The hand's band at the bottom of the screen, left of the Fight button.
constexpr float kHandWidth = 640;
// The hand is anchored at the left with its pivot in the middle, so this is the band's centre: 640
// wide around 370 covers 50 to 690.
constexpr float kHandCentreX = 370;
constexpr float kHandBaseline = 40;

// Picks a card's frame colour from the type of the building it concerns. A card without building
// data is grey, and a type not listed in the switch falls through to red, so a new building type
// shows up red until it gets a case.
Ramp CardRamp(const AddBuildingUpgrade& card) {
    const BaseBuildingData* data = card.BaseBuildingData();
    if (data == nullptr)
        return Ramp::Grey;
    switch (data->BuildingType()) {
        case BuildingType::UNIT_SPAWN:
        case BuildingType::GRAVEYARD:
            return Ramp::Blue;
        case BuildingType::TOWER:
        case BuildingType::ABILITY_CAST:
            return Ramp::Green;
        case BuildingType::POWER_UP:
        case BuildingType::MIRROR:
            return Ramp::Purple;
        case BuildingType::RESOURCE:
        case BuildingType::RESOURCE_BUFF:
            return Ramp::Gold;
        default:
            return Ramp::Red;
    }
}

// Makes one card: a clear root that takes presses, and under it a "Card" node with the shadow,
// frame, icon and title. The two levels let the picture be hidden or moved while the root keeps
// its hit area. The icon and title start empty, since no card data is known here.
UICardHandItem& MakeCardView(Node& parent, const Theme& theme, const Camera& camera,
                             LayerMask slotLayerMask) {
    RectTransform& root = AddRectChild(parent, "UICardHandItem");
    root.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetSizeDelta({kHandCardWidth, kHandCardHeight});
    // The whole card takes the press, also while its picture is hidden over a slot.
    root.GetNode().AddComponent<Image>().SetColor(Color::Clear());
    RectTransform& card = AddRectChild(root.GetNode(), "Card");
    card.Stretch();
    Shadow& shadow = card.GetNode().AddComponent<Shadow>(Color{0, 0, 0, 1}, glm::vec2{0, -6}, 14);
    Image& frame = card.GetNode().AddComponent<Image>("ui/card");
    Image& icon = kit::AddPicture(card.GetNode(), "Icon", "");
    icon.SetRaycastTarget(false);
    // The anchors span a box inside the window and the zero size delta makes the rect exactly that
    // box. On a 250 by 333 card the icon is 190 wide and runs from about 100 to 304 units above
    // the card's foot, clear of the title strip, which ends at about 81.
    RectOf(icon).SetAnchors({0.12f, kWindowBottom + 0.02f}, {0.88f, kWindowTop - 0.03f}).SetSizeDelta({0, 0});
    Text& title = kit::AddText(card.GetNode(), "Title", theme, "", TextRole::Label);
    title.SetRaycastTarget(false);
    RectOf(title).SetAnchors({0.08f, kStripBottom}, {0.92f, kStripTop}).SetSizeDelta({0, 0});
    // The closure at the end works out the frame sprite from the card's data, so a view can take a
    // new frame when it is given another card. It holds the theme by reference, so the theme must
    // live as long as the card does.
    UICardHandItem::Parts parts{
        root, card, shadow, icon, title, {}, &frame, [&theme](const AddBuildingUpgrade& data) {
            const ColorRamp& ramp = theme.GetRamp(CardRamp(data));
            return kit::CardFrameSprite(ramp.base, ramp.dark);
        }};
    // The item has to exist before the controller, which is constructed with a reference to it;
    // both sit on the root, where the presses land.
    UICardHandItem& item = root.GetNode().AddComponent<UICardHandItem>(std::move(parts));
    root.GetNode().AddComponent<UICardHandController>(item, camera, slotLayerMask);
    return item;
}

}  // namespace

// Creates the nodes the holder needs, then the holder, then the aspect adapter that works on the
// holder. Keep that order, since each step takes references to what the previous one made.
UICardHandHolder& BuildCardHand(Node& safe, const Theme& theme, BuildingPlacementHand& hand,
                                const UnitCardSystem* unitCardSystem, const Camera& camera,
                                LayerMask slotLayerMask, float screenAspect) {
    RectTransform& rect = AddRectChild(safe, "UICardHandHolder");
    rect.SetAnchor({0, 0})
        .SetPivot({0.5f, 0})
        .SetSizeDelta({kHandWidth, kHandCardHeight})
        .SetAnchoredPosition({kHandCentreX, kHandBaseline});
    Node& node = rect.GetNode();
    CanvasGroup& group = node.AddComponent<CanvasGroup>();
    RectTransform& container = AddRectChild(node, "Cards");
    container.Stretch();
    RectTransform& spawn = AddRectChild(node, "SpawnPoint");
    // The spawn point lies one card height below the band's foot. With the baseline at 40 that is
    // 40 - 333 = -293, well under the parent's lower edge.
    spawn.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, -kHandCardHeight});
    UICardHandHolder::Layout layout;
    layout.handWidth = kHandWidth;
    layout.cardWidth = kHandCardWidth;
    layout.cardHeight = kHandCardHeight;
    // The holder calls this closure with the parent for each view it wants. The layer mask is
    // copied into it, while the theme and camera are only referenced.
    UICardHandHolder::Parts parts{group, container.GetNode(), spawn,
                                  [&theme, &camera, slotLayerMask](Node& parent) -> UICardHandItem& {
                                      return MakeCardView(parent, theme, camera, slotLayerMask);
                                  }};
    UICardHandHolder& holder =
        node.AddComponent<UICardHandHolder>(std::move(parts), layout, hand, unitCardSystem);
    node.AddComponent<UICardHandAspectRatioAdapter>(holder, screenAspect);
    return holder;
}

// Builds the controls in child order under one root and returns references into that tree, so the
// result is valid only while the root's nodes live. The two optional systems each switch off one
// component: no sell system means no sell node at all, no info provider means an info panel
// without its view.
PlacementInterface BuildPlacementInterface(Node& safe, const Theme& theme,
                                           UIBuildingPlacementPanel::Board board, BuildingPlacementHand& hand,
                                           CardSellSystem* cardSellSystem,
                                           BuildingInfoProvider* infoProvider) {
    Node& root = AddRectChild(safe, "UIBuildingPlacementPanel").Stretch().GetNode();

    // Only the Fight button goes in this container. The counter, the expand button and the other
    // controls hang on the root itself, so switching the container off leaves them as they are.
    Node& buttons = AddRectChild(root, "ButtonsContainer").Stretch().GetNode();
    kit::ButtonParts fight =
        kit::AddButton(buttons, "FightButton", theme, Ramp::Gold, {330, 180}, "FIGHT!", TextRole::MainButton);
    // Pivoted at its lower right corner, the button covers 60 to 240 units above the bottom edge.
    fight.rect.SetAnchor({1, 0}).SetPivot({1, 0}).SetAnchoredPosition({-30, 60});
    UIButtonClick& fightClick = fight.rect.GetNode().AddComponent<UIButtonClick>(fight.button);

    RectTransform& counter =
        kit::AddPill(root, "UIBuildingPlacementCardsCounter", theme, "", TextRole::Label);
    // Between the left column's buttons (the expand and hand game buttons end at 220) and the right's (the
    // card purchase starts at 720).
    counter.Place({0.5f, 0}, {-70, 434}, {480, 76});
    // The pill's label is reached by its child name "Text" and dereferenced at once, so that name
    // in the kit and this lookup must change together. The banner below relies on the same name.
    Text& counterText = *counter.GetNode().Find("Text")->GetComponent<Text>();
    counter.GetNode().AddComponent<UIBuildingPlacementCardsCounter>(counterText, hand);

    kit::ButtonParts expand = kit::AddButton(root, "UIGridExpandButton", theme, Ramp::Blue, {150, 120});
    // The button is 150 by 120, so from this corner it reaches x 180 and y 550.
    expand.rect.SetAnchor({0, 0}).SetPivot({0, 0}).SetAnchoredPosition({30, 430});
    Image& expandIcon = kit::AddPicture(expand.face.GetNode(), "Icon", "icons/expand");
    RectOf(expandIcon).Place({0.5f, 0.5f}, {-30, 6}, {70, 70});
    Text& expandAmount = kit::AddText(expand.face.GetNode(), "Amount", theme, "", TextRole::Number);
    RectOf(expandAmount).Place({0.5f, 0.5f}, {34, 6}, {80, 70});
    UIButtonClick& expandClick = expand.rect.GetNode().AddComponent<UIButtonClick>(expand.button);
    expand.rect.GetNode().AddComponent<UIGridExpandButton>(expandClick, &expandAmount, board.gridExpandSystem,
                                                           board.gameplayInventorySystem);

    // The building info over the field, clear of the board: the headline, the stat lines and the tip.
    Image& infoPanel = kit::AddPanel(root, "UIBuildingInfoView", "ui/panel");
    infoPanel.SetRaycastTarget(false);
    RectOf(infoPanel).Place({0.5f, 1}, {0, -170}, {780, 200});
    Text& action = kit::AddText(infoPanel.GetNode(), "ActionText", theme, "", TextRole::Heading);
    // Anchored to both ends of the panel's top edge, so the negative width is an inset: 780 - 60
    // leaves a headline 720 wide, starting 18 units below the top.
    RectOf(action)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-60, 70})
        .SetAnchoredPosition({0, -18});
    Text& stats = kit::AddText(infoPanel.GetNode(), "StatsText", theme, "", TextRole::Sentence);
    RectOf(stats).Stretch(36, 22, 36, 84);
    Text& alert = kit::AddText(infoPanel.GetNode(), "AlertText", theme, "", TextRole::Sentence);
    // A card with several stat lines, and a tip of two lines, shrink into their boxes rather than run over
    // the headline or off the panel.
    for (Text* text : {&stats, &alert}) {
        // Works on a copy of the style and changes only the overflow, so the font settings that
        // came with the text's role stay.
        TextStyle fitted = text->Style();
        fitted.overflow = TextOverflow::ShrinkToFit;
        text->SetStyle(fitted);
    }
    alert.SetColor(theme.GetRamp(Ramp::Red).light);
    // The anchors lie on the panel's bottom edge and the pivot on the text's top, so the tip hangs
    // under the panel, from 4 to 60 units below it and 780 - 40 = 740 wide.
    RectOf(alert)
        .SetAnchors({0, 0}, {1, 0})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-40, 56})
        .SetAnchoredPosition({0, -4});

    // The expand banner at the top of the board, with its close button at its left end: the header's
    // coin counter holds the right of that row.
    Node& expandPanelRoot = AddRectChild(root, "UIGridExpandPanel").Stretch().GetNode();
    RectTransform& banner = kit::AddPill(expandPanelRoot, "Content", theme, "", TextRole::Heading);
    banner.Place({0.5f, 1}, {-50, -330}, {560, 100});
    Text& remaining = *banner.GetNode().Find("Text")->GetComponent<Text>();
    // The left inset of 70 keeps the label off the close button, which is 110 wide and centred 10
    // units outside the banner's left end, so it reaches 45 units into the banner.
    RectOf(remaining).Stretch(70, 4, 24, 4);
    kit::ButtonParts close =
        kit::AddButton(banner.GetNode(), "CloseButton", theme, Ramp::Red, {110, 110}, "X", TextRole::Heading);
    close.rect.SetAnchor({0, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({-10, 0});
    UIButtonClick& closeClick = close.rect.GetNode().AddComponent<UIButtonClick>(close.button);
    // The component sits on the stretched parent and is handed the banner as its content, so
    // switching the banner off does not disable the component itself.
    expandPanelRoot.AddComponent<UIGridExpandPanel>(banner.GetNode(), closeClick, remaining,
                                                    board.gridExpandSystem, board.gameplayInventorySystem);

    // Both stay null without a sell system. The first goes to the caller and the second to the
    // panel's parts, so whoever reads them has to allow for null.
    UICardSellButton* sellButton = nullptr;
    Node* sellNode = nullptr;
    if (cardSellSystem != nullptr) {
        kit::ButtonParts sell = kit::AddButton(root, "UICardSellButton", theme, Ramp::Green, {330, 120},
                                               "SELL", TextRole::Heading);
        // The Fight button ends at 240, which leaves a gap of 20 units between the two.
        sell.rect.SetAnchor({1, 0}).SetPivot({1, 0}).SetAnchoredPosition({-30, 260});
        sell.rect.GetNode().AddComponent<IgnoreCardDeselect>();
        Image& coin = kit::AddPicture(sell.face.GetNode(), "Coin", "icons/coin");
        RectOf(coin).Place({0, 0.5f}, {56, 8}, {70, 70});
        // The label keeps to the face right of the coin, so the two never touch.
        RectOf(*sell.label).Stretch(104, 120 * 0.16f, 18, 6);
        // The coin is given for both looks, so the picture stays the same and the change shows in
        // the colour (white or light grey) and the button sprite (green or grey).
        UIButtonStateView& state = sell.rect.GetNode().AddComponent<UIButtonStateView>(
            UIButtonStateView::Look{sell.label,
                                    &coin,
                                    &sell.face,
                                    Color::White(),
                                    theme.GetRamp(Ramp::Grey).light,
                                    "icons/coin",
                                    "icons/coin",
                                    theme.ButtonSprite(Ramp::Green),
                                    theme.ButtonSprite(Ramp::Grey),
                                    {}});
        Image& glow = kit::AddPanel(sell.rect.GetNode(), "Highlight", "ui/slot-highlight");
        glow.SetRaycastTarget(false);
        // A negative inset makes the glow larger than the button, 12 units beyond it on each side.
        RectOf(glow).Stretch(-12);
        // With the pivot on its right edge, the pill extends leftwards from a point 20 units
        // outside the button's left edge, so it covers 260 to 20 units left of the button.
        RectTransform& feedback =
            kit::AddPill(sell.rect.GetNode(), "SellFeedback", theme, "Sold!", TextRole::Heading);
        // Beside the button, where nothing else of the panel stands, and over the hand's picked-up card.
        feedback.Place({0, 0.5f}, {-20, 8}, {240, 84})
            .SetPivot({1, 0.5f})
            .SetDrawOrder(UICardHandItem::SELECTED_DRAW_ORDER + 1);
        CanvasGroup& feedbackGroup = feedback.GetNode().AddComponent<CanvasGroup>();
        sellButton = &sell.rect.GetNode().AddComponent<UICardSellButton>(
            UICardSellButton::Parts{state, sell.rect, &glow.GetNode(), feedback.GetNode(), feedbackGroup},
            UICardSellButton::Settings{}, *cardSellSystem, hand);
        sellNode = &sell.rect.GetNode();
    }

    // The panel and its three texts are built in either case, because the panel's parts and the
    // returned info refer to them. Only the view that fills them depends on the provider.
    if (infoProvider != nullptr)
        infoPanel.GetNode().AddComponent<UIBuildingInfoView>(
            UIBuildingInfoView::Parts{infoPanel.GetNode(), action, stats, alert}, board.stateTracker,
            *infoProvider, hand, board.hoverController);

    UIMysteryCardShopButton& shopButton = BuildMysteryCardShopButton(root, theme);
    // The entries are positional, so their order must match the struct's. The sell node may be
    // null, and the last entry is always null here.
    UIBuildingPlacementPanel::Parts parts{buttons,
                                          fightClick,
                                          infoPanel.GetNode(),
                                          counter.GetNode(),
                                          expand.rect.GetNode(),
                                          &shopButton.GetNode(),
                                          sellNode,
                                          nullptr};
    // This moves the board away, so it must stay after the expand button, the expand banner and
    // the info view, which read their systems from it.
    UIBuildingPlacementPanel& panel = root.AddComponent<UIBuildingPlacementPanel>(parts, std::move(board));
    return {panel, {infoPanel.GetNode(), action, stats, alert}, sellButton, &shopButton};
}

}  // namespace quorvane
