/*
 * Builds the menu's popups for buying energy, explaining active cards, rating the game and running
 * short of coins, along with the purchase buttons that offers use. The popup builders start from
 * AddPopupFrame, fill its body with widgets, then add the appear animation and the popup's own
 * component to the frame's root, so a popup and its widgets live in one node tree. Purchase
 * buttons are put together in the same way: the widgets come first and are handed over in a Parts
 * struct, and UIPurchaseButton drives them from then on.
 */
#include "defs/items/purchase_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/shadow.h"
#include "engine/widgets/text.h"
#include "ui/cards/ui_unit_card_preview_element.h"
#include "ui/energy/ui_purchase_energy_popup.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/menu_not_enough_coins.h"
#include "ui/menu/menu_views.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/popups/ui_popup_appear_animation.h"
#include "ui/review/ui_app_review_popup.h"
#include "ui/rewards/ui_not_enough_coins_popup.h"

#include <fmt/format.h>

namespace quorvane {

// Lays the offers out as a centred row of cards, with the icon and amount above a purchase button.
// An empty list adds nothing: the loop body never runs, so offers.size() - 1 is not worked out at
// zero.
void AddPurchaseOfferCards(Node& body, const Theme& theme, const std::vector<PurchaseOffer>& offers,
                           const UIPurchaseButton::Systems& systems, const std::string& fallbackIcon) {
    const float step = 280;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        // Centres the row on the body: three offers land at -280, 0 and 280, two at -140 and 140.
        // The cards are 264 wide, so a step of 280 leaves 16 between them.
        const float x = (static_cast<float>(i) - static_cast<float>(offers.size() - 1) / 2) * step;
        Image& card = kit::AddPanel(body, fmt::format("Offer{}", i), "ui/panel-paper");
        RectOf(card).Place({0.5f, 0.5f}, {x, -44}, {264, 520});
        card.SetRaycastTarget(false);
        const Rewards rewards = offers[i].purchase->GetRewards();
        // The first reward stands for the whole purchase. With no rewards the caller's fallback
        // icon is used and the amount stays blank.
        const std::string icon = rewards.empty() ? fallbackIcon : rewards.front()->Icon().name;
        const std::string amount =
            rewards.empty() ? std::string() : fmt::format("+{}", rewards.front()->Amount());
        RectOf(kit::AddPicture(card.GetNode(), "Icon", icon)).Place({0.5f, 1}, {0, -40}, {160, 160});
        Text& amountText = kit::AddText(card.GetNode(), "Amount", theme, amount, TextRole::Heading);
        RectOf(amountText).Place({0.5f, 1}, {0, -206}, {240, 70});
        UIPurchaseButton& button =
            AddPurchaseButton(card.GetNode(), "UIPurchaseButton", theme, offers[i].ramp, {228, 120},
                              *offers[i].purchase, systems);
        // The component sits on the holder, whose purchases-left text hangs 4 below it and is 48
        // high. The 72 kept free underneath holds that text inside the card.
        RectOf(button).SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 72});
    }
}

UIPurchaseButton& AddPurchaseButton(Node& parent, std::string name, const Theme& theme, Ramp ramp,
                                    glm::vec2 size, const PurchaseData& purchase,
                                    const UIPurchaseButton::Systems& systems, std::string picture) {
    // Passing an address picks the pointer overload below, which does the building; this one suits
    // callers that always have a purchase.
    return AddPurchaseButton(parent, std::move(name), theme, ramp, size, &purchase, systems,
                             std::move(picture));
}

// Accepts a null purchase and passes it on in the parts as it is, without reading it here.
UIPurchaseButton& AddPurchaseButton(Node& parent, std::string name, const Theme& theme, Ramp ramp,
                                    glm::vec2 size, const PurchaseData* purchase,
                                    const UIPurchaseButton::Systems& systems, std::string picture) {
    // The holder keeps the cooldown beside the button, since the button hides while every slot waits.
    RectTransform& holder = AddRectChild(parent, std::move(name));
    holder.SetSize(size);
    Node& node = holder.GetNode();
    kit::ButtonParts button = kit::AddButton(node, "Button", theme, ramp, size);
    button.rect.Stretch();
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);

    // With a picture the price runs along the bottom, under it; the picture stays in view while the
    // purchase cools down, with the time left where the price was.
    const bool pictured = !picture.empty();
    // The height of the price icon as a share of the face: 0.58 when the price has the button to
    // itself, 0.2 when a picture takes the upper part.
    const float priceMiddle = pictured ? 0.2f : 0.58f;
    Node& face = button.face.GetNode();
    const float iconSide = size.y * (pictured ? 0.26f : 0.5f);
    Image& priceIcon = kit::AddPicture(face, "PriceIcon", "");
    RectOf(priceIcon).Place({0.5f, priceMiddle}, {-size.x * 0.28f, 0}, {iconSide, iconSide});
    // Has the same place and size as the price icon, so the two are meant to take turns. On a 228
    // by 120 button without a picture both are 60 square, about 64 left of the centre.
    Image& skipIt = kit::AddPicture(face, "SkipIt", "icons/hourglass");
    RectOf(skipIt).Place({0.5f, priceMiddle}, {-size.x * 0.28f, 0}, {iconSide, iconSide});
    Text& price = kit::AddText(face, "Price", theme, "", TextRole::Label);
    RectTransform& cooldown = kit::AddPill(node, "Cooldown", theme, "", TextRole::Label);
    cooldown.GetNode().GetComponent<Image>()->SetSprite("ui/well");
    if (pictured) {
        // The price spans the face's width less 28 and takes 0.3 of the button's height: 36 on a
        // button 120 high.
        RectOf(price).SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({-28, size.y * 0.3f});
        RectOf(price).SetAnchoredPosition({0, size.y * 0.08f});
        RectOf(kit::AddPicture(node, "Picture", std::move(picture)))
            .Place({0.5f, 1}, {0, -size.y * 0.07f}, {size.y * 0.58f, size.y * 0.58f});
        cooldown.SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, size.y * 0.3f});
        // The picture was added after the pill, so without this it would be drawn over the
        // cooldown.
        cooldown.GetNode().SetAsLastSibling();
    } else {
        RectOf(price).Stretch(size.x * 0.3f, size.y * 0.16f, 14, 6);
        // Covers the button's full width and the middle 60% of its height, 72 of 120.
        cooldown.Stretch(0, size.y * 0.2f, 0, size.y * 0.2f);
    }
    cooldown.GetNode().SetActive(false);

    Text& left = kit::AddText(node, "Left", theme, "", TextRole::Label);
    RectOf(left)
        .SetAnchors({0, 0}, {1, 0})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({0, 48})
        .SetAnchoredPosition({0, -4});
    RectTransform& badge = kit::AddBadge(button.rect.GetNode(), theme);
    badge.SetAnchoredPosition({-4, -4});

    // The widgets set below belong to this node tree, while purchase stays the caller's.
    UIPurchaseButton::Parts parts{click, price};
    parts.priceIcon = &priceIcon;
    parts.skipItMark = &skipIt.GetNode();
    parts.cooldownContainer = &cooldown.GetNode();
    // Counts on AddPill naming its text node Text; under another name there would be nothing to
    // dereference.
    parts.cooldownText = cooldown.GetNode().Find("Text")->GetComponent<Text>();
    parts.purchasesLeftContainer = &left.GetNode();
    parts.purchasesLeftText = &left;
    parts.rewardSourceContainer = &button.rect;
    parts.alertMark = &badge.GetNode();
    parts.purchase = purchase;
    return node.AddComponent<UIPurchaseButton>(parts, systems);
}

UIPurchaseEnergyPopup& BuildPurchaseEnergyPopup(Node& parent, const Theme& theme,
                                                const std::vector<EnergyOffer>& offers,
                                                const UIPurchaseButton::Systems& systems,
                                                VantorAnalyticsEvents& analytics) {
    PopupFrameParts frame = AddPopupFrame(parent, "UIPurchaseEnergyPopup", theme, {960, 860}, "Energy");
    Node& body = frame.body.GetNode();
    // A copy of the theme's style, so the cream colour changes this text and not the theme.
    TextStyle sentence = theme.Style(TextRole::Sentence);
    sentence.color = theme.cream;
    AddRectChild(body, "Description")
        .Place({0.5f, 1}, {0, -6}, {760, 84})
        .GetNode()
        .AddComponent<Text>("Every stage costs energy. Top up and play on!", sentence)
        .SetRaycastTarget(false);

    AddPurchaseOfferCards(body, theme, offers, systems, {});
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    return frame.root.AddComponent<UIPurchaseEnergyPopup>(frame.close, &frame.background, analytics);
}

// A null example is allowed: the popup then shows a plain picture of cards and has no preview
// element. The example is dereferenced in the first branch alone.
UIActiveCardInfoPopup& BuildActiveCardInfoPopup(Node& parent, const Theme& theme,
                                                const UnitCardItemData* example,
                                                const RarityConfig& rarities) {
    PopupFrameParts frame = AddPopupFrame(parent, "UIActiveCardInfoPopup", theme, {900, 760}, "Active Cards");
    Node& body = frame.body.GetNode();
    if (example != nullptr) {
        // One of the player's own cards, glowing in its rarity's colour, with its name under it.
        Image& icon = kit::AddPicture(body, "UIUnitCardPreviewElement", "");
        RectOf(icon).Place({0.5f, 0.5f}, {0, 190}, {220, 220});
        // White is a starting colour: the preview element receives the glow together with the
        // rarities.
        Shadow& glow = icon.GetNode().AddComponent<Shadow>(Color::White(), glm::vec2{0, 0}, 36);
        Text& title = kit::AddText(icon.GetNode(), "Title", theme, "", TextRole::Label);
        RectOf(title).Place({0.5f, 0}, {0, -40}, {400, 52});
        icon.GetNode().AddComponent<UIUnitCardPreviewElement>(icon, title, &glow, *example, rarities);
    } else {
        RectOf(kit::AddPicture(body, "Picture", "icons/cards")).Place({0.5f, 0.5f}, {0, 150}, {180, 180});
    }
    TextStyle sentence = theme.Style(TextRole::Sentence);
    // This sentence is too long for one line of its 760 wide box, so it has to wrap.
    sentence.overflow = TextOverflow::Wrap;
    sentence.color = theme.cream;
    AddRectChild(body, "Description")
        .Place({0.5f, 0.5f}, {0, -110}, {760, 200})
        .GetNode()
        .AddComponent<Text>(
            "Your active heroes bring their cards into every battle: these are the buildings you "
            "place on the board. Level a card up to make its building stronger.",
            sentence)
        .SetRaycastTarget(false);
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    return frame.root.AddComponent<UIActiveCardInfoPopup>(frame.close, &frame.background);
}

// Makes the stars first and collects them in order, then passes the list and the rate button to
// the popup component, which handles the taps.
UIAppReviewPopup& BuildAppReviewPopup(Node& parent, const Theme& theme, AppReviewSystem& reviews,
                                      IAppReviewService& service) {
    PopupFrameParts frame = AddPopupFrame(parent, "UIAppReviewPopup", theme, {900, 760}, "Enjoying it?");
    Node& body = frame.body.GetNode();
    TextStyle sentence = theme.Style(TextRole::Sentence);
    sentence.color = theme.cream;
    AddRectChild(body, "Description")
        .Place({0.5f, 1}, {0, -70}, {760, 100})
        .GetNode()
        .AddComponent<Text>("Tap the stars to rate Quorvane. Every rating helps us make it better.", sentence)
        .SetRaycastTarget(false);

    std::vector<UIStarElement*> stars;
    for (int i = 1; i <= 5; ++i) {
        kit::ButtonParts tap = kit::AddButton(body, fmt::format("Star{}", i), theme, Ramp::Panel, {140, 140});
        // The button's own face turns invisible but stays in place, so the tap area remains while
        // the star pictures show.
        tap.face.SetColor(Color::Clear());
        // Stars one to five stand at -300, -150, 0, 150 and 300; being 140 wide, they leave 10
        // between them.
        tap.rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({(i - 3) * 150.0f, 20});
        UIButtonClick& click = tap.rect.GetNode().AddComponent<UIButtonClick>(tap.button);
        // An empty star is the same star in steel grey.
        Image& empty = kit::AddPicture(tap.rect.GetNode(), "Empty", "icons/star?ffcb30=65719c&f0931c=2f3a86");
        // Added after the empty star and given the same inset of 8, so it covers that star exactly
        // when it shows.
        Image& filled = kit::AddPicture(tap.rect.GetNode(), "Filled", "icons/star");
        RectOf(empty).Stretch(8);
        RectOf(filled).Stretch(8);
        // The star's number counts from one, as the rating does. The node owns the element; the
        // vector just lists it for the popup.
        stars.push_back(&tap.rect.GetNode().AddComponent<UIStarElement>(click, i, filled, empty));
    }
    kit::ButtonParts rate =
        kit::AddButton(body, "RateButton", theme, Ramp::Gold, {420, 150}, "RATE", TextRole::MainButton);
    rate.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 110});
    UIButtonClick& rateClick = rate.rect.GetNode().AddComponent<UIButtonClick>(rate.button);
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    return frame.root.AddComponent<UIAppReviewPopup>(frame.close, &frame.background, std::move(stars),
                                                     rateClick, reviews, service);
}

// Builds both of the popup's endings, buying with gems and going to the shop, and leaves the
// choice to the popup. The actions are returned as well, so that the caller can set the shop's
// section on them once the shop page exists.
MenuNotEnoughCoinsParts BuildNotEnoughCoinsPopup(Node& parent, const Theme& theme,
                                                 const NotEnoughCoinsSetup& setup) {
    PopupFrameParts frame = AddPopupFrame(parent, "UINotEnoughCoinsPopup", theme, {960, 900}, "");
    // A tap anywhere off the frame goes on when the popup only has the shop to suggest; it lies between
    // the dimmer and the frame, so the frame's own buttons still take their taps.
    Node& tap = AddRectChild(frame.root, "TapToContinue").Stretch().GetNode();
    // Index 1 counts on the dimmer being the root's first child.
    tap.SetSiblingIndex(1);
    // Draws nothing, yet gives the button an area to be tapped.
    tap.AddComponent<Image>().SetColor(Color::Clear());
    UIButtonClick& tapToContinue = tap.AddComponent<UIButtonClick>(tap.AddComponent<Button>());
    kit::AddPill(tap, "Hint", theme, "Tap to continue", TextRole::Label)
        .Place({0.5f, 0.5f}, {0, -640}, {440, 70});

    Node& body = frame.body.GetNode();
    Image& glow = kit::AddPicture(body, "Glow", "fx/chest-glow");
    RectOf(glow).Place({0.5f, 1}, {0, 10}, {360, 360});
    glow.SetAlpha(0.4f);
    RectOf(kit::AddPicture(body, "Icon", "icons/coin")).Place({0.5f, 1}, {0, -50}, {220, 220});
    Text& description = AddPopupSentence(body, "Description", theme, {0, -310}, {800, 100});

    // Buying: the gems' price on a gold button, from which the coins fly to the counter that asked.
    kit::ButtonParts purchase = kit::AddButton(body, "PurchaseButton", theme, Ramp::Gold, {420, 150});
    purchase.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 50});
    RectOf(kit::AddPicture(purchase.face.GetNode(), "Gem", "icons/gem"))
        .Place({0.5f, 0.55f}, {-70, 0}, {90, 90});
    Text& price = kit::AddText(purchase.face.GetNode(), "Price", theme, "", TextRole::MainButton);
    RectOf(price).Place({0.5f, 0.55f}, {50, 0}, {180, 110});
    // Else the shop.
    kit::ButtonParts shop =
        kit::AddButton(body, "ShopButton", theme, Ramp::Green, {420, 150}, "SHOP", TextRole::MainButton);
    // Same size and place as the gem button, so the two must not show together.
    shop.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 50});

    // Comes before the popup, whose constructor takes both the exchange and the actions. Being on
    // the same root, it goes when the popup goes.
    MenuNotEnoughCoins& actions =
        frame.root.AddComponent<MenuNotEnoughCoins>(setup.inventory, setup.rewards, setup.coins, setup.gems,
                                                    setup.navigation, setup.analytics, setup.shopFeature);
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    // Filled by position: description and price share a type, and so do the three clicks, so
    // swapping two of them would still compile and connect the wrong widget.
    UINotEnoughCoinsPopup::Parts parts{
        frame.close,  frame.title,
        description,  purchase.rect.GetNode().AddComponent<UIButtonClick>(purchase.button),
        price,        shop.rect.GetNode().AddComponent<UIButtonClick>(shop.button),
        tapToContinue};
    UINotEnoughCoinsPopup& popup =
        frame.root.AddComponent<UINotEnoughCoinsPopup>(parts, actions.Exchange(), actions, setup.floating);
    return {popup, actions};
}

}  // namespace quorvane
