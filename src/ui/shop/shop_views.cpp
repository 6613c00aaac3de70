/*
 * Builds the shop's node trees in code and returns them with their components already wired: the
 * scrolling page, the popup that sells one offer and the home page's floating offer button.
 * BuildShopPage stacks sections in a column. Each slot builder lays out a card or button, leaves
 * its title and amount blank and passes pointers to them to a slot component added on the same
 * node. AddSection, AddShopCard and AddSlotRow hold the shared layout. The offer slots and the
 * floating button are given an OfferPopupRegistry, the type in which BuildOfferPopup records a
 * popup under its offer's GUID.
 */
#include "ui/shop/shop_views.h"

#include "defs/items/purchase_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "meta/offers/offer_data.h"
#include "ui/ads/offer_popup_registry.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/menu_views.h"
#include "ui/offers/ui_offer_floating_button.h"
#include "ui/offers/ui_offer_rewards_popup.h"
#include "ui/offers/ui_offer_time_left_view.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_popup_appear_animation.h"
#include "ui/shop/ui_shop_page.h"
#include "ui/shop/ui_shop_slots.h"

#include <fmt/format.h>

namespace quorvane {
namespace {

constexpr float kPageTop = 200;            // under the menu header
constexpr float kPageBottom = 250;         // above the tab bar
constexpr float kOfferFrameHeight = 1180;  // an offer popup with one row of rewards

// A section of the page: a heading over its body, as tall as given.
RectTransform& AddSection(Node& content, const char* name, const Theme& theme, const std::string& heading,
                          float height) {
    // The height goes into a LayoutElement because the section sits in the scroll's column, which
    // places its children by their preferred sizes. Content is positioned by hand inside it, so a
    // taller card needs a larger height passed in here.
    RectTransform& section = AddRectChild(content, name);
    section.GetNode().AddComponent<LayoutElement>().preferredHeight = height;
    Text& title = kit::AddText(section.GetNode(), "Heading", theme, heading, TextRole::Heading);
    // The heading spans the section's width in a strip 70 tall at the top. Slots that start at -86
    // therefore leave a gap of 16 below it.
    RectOf(title)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({0, 70})
        .SetAnchoredPosition({0, 0});
    return section;
}

Text& AddCardLabel(Node& card, const char* name, const Theme& theme, TextRole role, glm::vec2 at,
                   glm::vec2 size) {
    // Built with empty text, since the slot component that receives the label fills it in. The
    // position is measured from the card's top centre, so a y of -40 lies 40 below the top edge.
    Text& text = kit::AddText(card, name, theme, "", role);
    RectOf(text).Place({0.5f, 1}, at, size);
    text.SetRaycastTarget(false);
    return text;
}

// The paper card of a shop slot with a picture: the card at its place in the row, a glow behind the
// picture when it has one, the picture, the name above it and the amount below; tops are from the card's.
struct ShopCardLook {
    // The callers fill this struct by position, without field names, so reordering or inserting a
    // field silently changes the layout of the deal, purchase and timed offer cards.
    glm::vec2 position, size;
    float glowTop, glowSize;  // no glow at a size of 0
    float iconTop, iconSize;
    float titleTop;
    glm::vec2 titleSize;
    float amountTop;
    glm::vec2 amountSize;
};
struct ShopCardParts {
    Image& card;
    // Null when the look asked for no glow; check it before use unless the look is known to have
    // one.
    Image* glow;
    Image& icon;
    Text& title;
    Text& amount;
};

// Children are added from back to front: the glow goes in before the icon so that it is drawn
// behind it. The icon starts with no sprite name and is left to the slot component, like the two
// texts.
ShopCardParts AddShopCard(Node& row, const std::string& name, const Theme& theme, const ShopCardLook& look) {
    Image& card = kit::AddPanel(row, name, "ui/panel-paper");
    RectOf(card).Place({0.5f, 1}, look.position, look.size);
    card.SetRaycastTarget(false);
    Node& node = card.GetNode();
    Image* glow = nullptr;
    if (look.glowSize > 0) {
        glow = &kit::AddPicture(node, "Glow", "fx/chest-glow");
        RectOf(*glow).Place({0.5f, 1}, {0, look.glowTop}, {look.glowSize, look.glowSize});
        glow->SetAlpha(0.35f);
    }
    Image& icon = kit::AddPicture(node, "Icon", "");
    RectOf(icon).Place({0.5f, 1}, {0, look.iconTop}, {look.iconSize, look.iconSize});
    Text& title = AddCardLabel(node, "Title", theme, TextRole::Label, {0, look.titleTop}, look.titleSize);
    Text& amount =
        AddCardLabel(node, "Amount", theme, TextRole::Number, {0, look.amountTop}, look.amountSize);
    return {card, glow, icon, title, amount};
}

// Indexed by the deal's place in the row, so it needs an entry for each of the slots that
// BuildShopPage creates.
const Ramp kDealRamps[] = {Ramp::Green, Ramp::Blue, Ramp::Gold};

UIDailyDealSlot& BuildDealSlot(Node& row, int index, const Theme& theme, const ShopPageSetup& setup) {
    // Index 1 is the middle card: indices 0, 1 and 2 give x of -336, 0 and 336. With cards 316
    // wide that leaves 20 between neighbours.
    const ShopCardParts face = AddShopCard(
        row, fmt::format("UIDailyDealSlot{}", index), theme,
        {{(index - 1) * 336.0f, -176}, {316, 500}, -96, 250, -110, 150, -40, {290, 60}, -268, {280, 60}});
    // The glow can be dereferenced here because the look above asks for one of size 250. Setting
    // that size to 0 would make this pointer null.
    Image &card = face.card, &glow = *face.glow, &icon = face.icon;
    Text &title = face.title, &amount = face.amount;
    Node& node = card.GetNode();

    // The button starts without a purchase; it is handed to the slot component below. The cast
    // gives the null a pointer type, because AddPurchaseButton is also called with a PurchaseData
    // reference.
    UIPurchaseButton& button =
        AddPurchaseButton(node, "UIPurchaseButton", theme, kDealRamps[index], {270, 120},
                          static_cast<const PurchaseData*>(nullptr), setup.purchases);
    RectOf(button).SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 34});

    // Takes the button's place when the deal is sold out, so both are centred 94 above the card's
    // bottom: 34 + 120 / 2 for the button and 52 + 84 / 2 for the pill. It starts hidden.
    RectTransform& soldOut = kit::AddPill(node, "SoldOut", theme, "SOLD OUT", TextRole::Label);
    soldOut.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetSizeDelta({250, 84}).SetAnchoredPosition({0, 52});
    soldOut.GetNode().SetActive(false);

    RectTransform& badge = AddRectChild(node, "Discount");
    Image& badgeFace = badge.GetNode().AddComponent<Image>(theme.ButtonSprite(Ramp::Red), ImageType::Sliced);
    badgeFace.SetRaycastTarget(false);
    // The pivot is the middle of the badge's left edge, so the badge hangs over the card's top
    // left corner: 20 out to the left and 46 above the top edge.
    badge.SetAnchor({0, 1}).SetPivot({0, 0.5f}).SetSizeDelta({140, 96}).SetAnchoredPosition({-20, -2});
    Text& discount = kit::AddText(badge.GetNode(), "Text", theme, "", TextRole::Label);
    RectOf(discount).Stretch(10, 14, 10, 10);
    badge.GetNode().SetActive(false);

    UIDailyDealSlot::DealParts deal{button, nullptr, nullptr, nullptr, {}, true, "-{0}%"};
    deal.discountBadge = &badge.GetNode();
    deal.discountText = &discount;
    deal.soldOutContainer = &soldOut.GetNode();
    // These are addresses of components owned by their nodes, not of the local references, so they
    // stay valid after this function returns.
    deal.dimmed = {&card, &icon, &glow};
    return node.AddComponent<UIDailyDealSlot>(UIBaseShopSlot::Parts{&title, &amount, &icon}, std::move(deal),
                                              setup.cohort);
}

UIShopSlot& BuildPurchaseSlot(Node& row, int index, int count, const Theme& theme,
                              const PurchaseData& purchase, const ShopPageSetup& setup) {
    // Centres the row on x = 0 whatever the count: one slot sits at 0, two at -168 and 168, three
    // at -336, 0 and 336. The division has to be in floating point, since with integers a row of
    // two would sit off centre.
    const glm::vec2 at{(index - (count - 1) / 2.0f) * 336.0f, -86};
    // The glow size is 0, so this card has no glow and face.glow is null.
    const ShopCardParts face = AddShopCard(row, fmt::format("UIShopSlot{}", index), theme,
                                           {at, {316, 470}, 0, 0, -86, 120, -30, {290, 60}, -212, {280, 52}});
    Node& node = face.card.GetNode();
    // Built without a purchase, which goes to the UIShopSlot below together with the button.
    UIPurchaseButton& button = AddPurchaseButton(node, "UIPurchaseButton", theme, Ramp::Blue, {270, 120},
                                                 static_cast<const PurchaseData*>(nullptr), setup.purchases);
    RectOf(button).SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 60});
    return node.AddComponent<UIShopSlot>(UIBaseShopSlot::Parts{&face.title, &face.amount, &face.icon}, button,
                                         &purchase, setup.purchases.counts);
}

UIShopOfferSlot& BuildOfferSlot(Node& row, int index, int count, const Theme& theme, const OfferData& offer,
                                const ShopPageSetup& setup) {
    const float width = 480;
    // Slots are 480 wide and 504 apart, which leaves 24 between them. Two slots get x of -252 and
    // 252.
    const float x = (index - (count - 1) / 2.0f) * (width + 24);
    // Here the whole slot is the button, unlike the purchase and timed offer cards, which hold a
    // separate purchase button. Its click is paired with the offer and the popup registry below.
    kit::ButtonParts button =
        kit::AddButton(row, fmt::format("UIShopOfferSlot{}", index), theme, Ramp::Purple, {width, 300});
    button.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({x, -86});
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    Node& face = button.face.GetNode();
    Image& icon = kit::AddPicture(face, "Icon", "");
    RectOf(icon).Place({0, 0.5f}, {24, 0}, {190, 190});
    Text& title = kit::AddText(face, "Title", theme, "", TextRole::Label);
    RectOf(title).Stretch(230, 150, 24, 40);
    // The title is kept out of raycasts so that a press on it lands on the button behind.
    title.SetRaycastTarget(false);
    RectTransform& tag = kit::AddPill(face, "Open", theme, "See offer", TextRole::Label);
    tag.SetAnchor({0, 0}).SetPivot({0, 0}).SetSizeDelta({220, 70}).SetAnchoredPosition({236, 44});
    // This slot shows no amount, so that part is null, and its list of reward visuals is empty.
    return button.rect.GetNode().AddComponent<UIShopOfferSlot>(
        UIBaseShopSlot::Parts{&title, nullptr, &icon}, click, offer, std::vector<ShopOfferRewardVisual>{},
        UIShopOfferSlot::Systems{setup.offers, setup.offerPopups});
}

// An offer sold in the page itself: its picture, name and first reward, the time it has left and its
// purchase button.
UIShopTimedOfferSlot& BuildTimedOfferSlot(Node& row, int index, int count, const Theme& theme,
                                          const OfferData& offer, const ShopPageSetup& setup) {
    // The same spacing as the offer row: 480 of card and 24 of gap make 504.
    const glm::vec2 at{(index - (count - 1) / 2.0f) * 504, -86};
    const ShopCardParts face =
        AddShopCard(row, fmt::format("UIShopTimedOfferSlot{}", index), theme,
                    {at, {480, 470}, -56, 200, -84, 110, -28, {440, 60}, -196, {400, 52}});
    Node& node = face.card.GetNode();
    RectTransform& timeLeftPill = kit::AddPill(node, "TimeLeft", theme, "", TextRole::Label);
    // Fits between the amount and the button. The amount ends 248 below the card's top, the pill
    // covers 256 to 312, and the button, 30 above the bottom of a card 470 tall, begins at 330.
    timeLeftPill.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetSizeDelta({300, 56}).SetAnchoredPosition(
        {0, -256});
    // The pill's label is found by the node name "Text" and dereferenced at once, so the name has
    // to match the one kit::AddPill gives its label. The shop's timer and the popup's pills rely
    // on the same name.
    UIOfferTimeLeftView& timeLeft = timeLeftPill.GetNode().AddComponent<UIOfferTimeLeftView>(
        *timeLeftPill.GetNode().Find("Text")->GetComponent<Text>(), setup.offerPresenter);
    UIPurchaseButton& button = AddPurchaseButton(node, "UIPurchaseButton", theme, Ramp::Gold, {300, 110},
                                                 static_cast<const PurchaseData*>(nullptr), setup.purchases);
    RectOf(button).SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 30});
    return node.AddComponent<UIShopTimedOfferSlot>(
        UIBaseShopSlot::Parts{&face.title, &face.amount, &face.icon}, offer, button, &timeLeft, setup.offers,
        setup.purchases.purchases);
}

// A section of one row of slots, one built for each entry, which hides once all its slots have gone.
template <class Entry, class Build>
RectTransform& AddSlotRow(Node& content, const char* name, const Theme& theme, const std::string& heading,
                          float height, const std::vector<const Entry*>& entries, Build build) {
    // Entries must not be null, since each is dereferenced for the builder. The builder gets the
    // count as well as the index because a slot needs both to centre itself.
    RectTransform& section = AddSection(content, name, theme, heading, height);
    // The row covers the whole section, heading included; the slots clear the heading through
    // their own offset of -86.
    Node& row = AddRectChild(section.GetNode(), "Slots").Stretch().GetNode();
    std::vector<UIBaseShopSlot*> slots;
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i)
        slots.push_back(&build(row, i, count, *entries[static_cast<std::size_t>(i)]));
    // The layout takes the slots as base class pointers, which is why one template serves
    // purchases and offers alike. With no entries it gets an empty list.
    section.GetNode().AddComponent<UIShopSlotsLayout>(std::move(slots));
    return section;
}

}  // namespace

ShopPageParts BuildShopPage(Node& page, const Theme& theme, const ShopPageSetup& setup) {
    RectTransform& view = AddRectChild(page, "UIShopPage");
    // The insets keep the scroll clear of the menu header above and the tab bar below.
    view.Stretch(0, kPageBottom, 0, kPageTop);
    // Draws nothing, but gives the view a graphic over its whole area, so a drag can also begin in
    // the gaps between slots.
    view.GetNode().AddComponent<Image>().SetColor(Color::Clear());
    const kit::ScrollColumnParts column = kit::AddScrollColumn(view.GetNode(), 30, {20, 20, 10, 60});
    ScrollView& scroll = column.scroll;
    RectTransform& content = column.content;

    RectTransform& deals = AddSection(content.GetNode(), "DailyDeals", theme, "Daily Deals", 690);
    RectTransform& timer = kit::AddPill(deals.GetNode(), "Timer", theme, "", TextRole::Label);
    timer.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetSizeDelta({460, 60}).SetAnchoredPosition({0, -72});
    // This section also has a timer, so its heading shrinks from 70 to 64 to leave 8 above the
    // timer at -72. The deal cards start at 176 and are 500 tall, ending at 676 of the section's
    // 690.
    RectOf(*deals.GetNode().Find("Heading")->GetComponent<Text>()).SetSizeDelta({0, 64});
    std::vector<UIDailyDealSlot*> slots;
    Node& dealRow = AddRectChild(deals.GetNode(), "Slots").Stretch().GetNode();
    // Keep this count in step with kDealRamps and with BuildDealSlot, which treats index 1 as the
    // middle.
    for (int i = 0; i < 3; ++i)
        slots.push_back(&BuildDealSlot(dealRow, i, theme, setup));
    UIDailyDealsSection& section = deals.GetNode().AddComponent<UIDailyDealsSection>(
        slots, timer.GetNode().Find("Text")->GetComponent<Text>(), setup.dailyDeals);

    // The row is left empty here and returned as chestsRow for the caller to fill. Its top inset
    // of 90 clears the heading, so slots placed in it need no such offset of their own.
    RectTransform& chests = AddSection(content.GetNode(), "Chests", theme, "Chests & Packs", 520);
    Node& chestRow = AddRectChild(chests.GetNode(), "Slots").Stretch(0, 0, 0, 90).GetNode();

    // Sections appear down the page in the order they are added. This one and the limited offers
    // are left out when their lists are empty, while the offers section is built regardless
    // because ShopPageParts holds a reference to it.
    if (!setup.shopPurchases.empty())
        AddSlotRow(content.GetNode(), "Treasury", theme, "Treasury", 580, setup.shopPurchases,
                   [&](Node& row, int i, int count, const PurchaseData& purchase) -> UIBaseShopSlot& {
                       // The lambda's written return type matters: with a deduced one it would
                       // return the slot by value instead of a reference to the component on the
                       // node.
                       return BuildPurchaseSlot(row, i, count, theme, purchase, setup);
                   });
    if (!setup.timedOffers.empty())
        AddSlotRow(content.GetNode(), "LimitedOffers", theme, "Limited Time", 580, setup.timedOffers,
                   [&](Node& row, int i, int count, const OfferData& offer) -> UIBaseShopSlot& {
                       return BuildTimedOfferSlot(row, i, count, theme, offer, setup);
                   });
    RectTransform& offers =
        AddSlotRow(content.GetNode(), "Offers", theme, "Special Offers", 400, setup.shopOffers,
                   [&](Node& row, int i, int count, const OfferData& offer) -> UIBaseShopSlot& {
                       return BuildOfferSlot(row, i, count, theme, offer, setup);
                   });

    // The page component goes on the caller's node, not on the view built here, and gets the
    // scroll by reference.
    UIShopPage& shop = page.AddComponent<UIShopPage>(scroll, setup.location, setup.analytics, setup.header);
    return {shop, section, deals, chests, chestRow, offers};
}

UIOfferRewardsPopup& BuildOfferPopup(Node& parent, const Theme& theme, const OfferData& offer,
                                     const UIPurchaseButton::Systems& purchases,
                                     MenuOfferPresenter* presenter, OfferPopupRegistry& registry) {
    // The offer must have a purchase, as it is dereferenced without a check.
    // BuildOfferFloatingButton, in contrast, accepts an offer that has none.
    const PurchaseData& purchase = *offer.PurchaseData();
    const std::string title =
        purchase.GetShopSlotData().Title().empty() ? "Special Offer" : purchase.GetShopSlotData().Title();
    PopupFrameParts frame = AddPopupFrame(parent, "UIOfferPopup", theme, {940, kOfferFrameHeight}, title);
    Node& body = frame.body.GetNode();
    Image& glow = kit::AddPicture(body, "Glow", "fx/chest-glow");
    RectOf(glow).Place({0.5f, 1}, {0, -10}, {420, 420});
    glow.SetAlpha(0.4f);
    RectOf(kit::AddPicture(body, "Icon", purchase.GetShopSlotData().Icon().name))
        .Place({0.5f, 1}, {0, -40}, {300, 300});

    RectTransform& timeLeftPill = kit::AddPill(body, "TimeLeft", theme, "", TextRole::Label);
    timeLeftPill.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetSizeDelta({400, 62}).SetAnchoredPosition(
        {0, -350});
    UIOfferTimeLeftView& timeLeft = timeLeftPill.GetNode().AddComponent<UIOfferTimeLeftView>(
        *timeLeftPill.GetNode().Find("Text")->GetComponent<Text>(), presenter);

    // Three rewards a row; a longer offer gets a second row and a taller frame.
    Node& rewards = AddRectChild(body, "Rewards").Place({0.5f, 1}, {0, -430}, {800, 620}).GetNode();
    // Three cells of 230 with two gaps of 20 take 730 of the 800 width. Two rows of 300 with one
    // gap take exactly the 620 height, so a third row would not fit.
    rewards.AddComponent<Grid>()
        .SetCellSize({230, 300})
        .SetSpacing({20, 20})
        .SetColumns(3)
        .SetAlignment(Align::Center, Align::Start);
    // Passed to the popup, which uses it to make its reward tiles. It holds the theme by
    // reference, so the theme has to outlive the popup's use of it.
    const auto makeItem = [&theme](Node& container) -> UIOfferRewardItem& {
        Image& tile = kit::AddPanel(container, "UIOfferRewardItem", "ui/panel-paper");
        tile.GetNode().AddComponent<LayoutElement>().preferredWidth = 230;
        tile.GetNode().GetComponent<LayoutElement>()->preferredHeight = 300;
        RectOf(tile).SetSizeDelta({230, 300});
        Image& icon = kit::AddPicture(tile.GetNode(), "Icon", "");
        RectOf(icon).Place({0.5f, 1}, {0, -30}, {150, 150});
        Text& name = kit::AddText(tile.GetNode(), "Title", theme, "", TextRole::Label);
        RectOf(name).Place({0.5f, 0}, {0, 56}, {222, 70});
        RectTransform& amountPill = kit::AddPill(tile.GetNode(), "Amount", theme, "", TextRole::Label);
        // Sticks out 12 beyond the tile's top right corner.
        amountPill.SetAnchor({1, 1}).SetPivot({1, 1}).SetSizeDelta({120, 56}).SetAnchoredPosition({12, 12});
        Text& amount = *amountPill.GetNode().Find("Text")->GetComponent<Text>();
        return tile.GetNode().AddComponent<UIOfferRewardItem>(
            UIOfferRewardItem::Parts{icon, nullptr, &name, nullptr, &amount, &amountPill.GetNode(), nullptr});
    };

    UIPurchaseButton& button =
        AddPurchaseButton(body, "UIPurchaseButton", theme, Ramp::Gold, {460, 160}, purchase, purchases);
    RectOf(button).SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 50});
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    UIBaseOfferPopup::Parts parts{&offer, &button, nullptr, &timeLeft};
    UIOfferRewardsPopup& popup = frame.root.AddComponent<UIOfferRewardsPopup>(frame.close, &frame.background,
                                                                              parts, rewards, makeItem);
    // Up to three rewards keep the frame at 1180; more than that gives 1180 + 320 = 1500. The
    // extra 320 is one more grid row, a cell of 300 and its gap of 20, so it has to follow the
    // grid's sizes.
    frame.root.AddComponent<UIOfferRewardsFrameResizer>(
        popup, frame.frame, kOfferFrameHeight + 320,
        std::vector<OfferRewardsFrameHeight>{{3, kOfferFrameHeight}});
    // The popup is built hidden and registered last, when its components are all in place.
    frame.root.SetActive(false);
    registry.Register(offer.Guid(), popup);
    return popup;
}

UIOfferFloatingButton& BuildOfferFloatingButton(Node& slot, const Theme& theme, const OfferData& offer,
                                                OfferSystem& offers, OfferPopupRegistry& popups) {
    kit::ButtonParts button = kit::AddButton(slot, "UIOfferFloatingButton", theme, Ramp::Purple, {150, 150});
    button.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, 0});
    const PurchaseData* purchase = offer.PurchaseData();
    // An offer without a purchase gets an empty picture name instead of a null dereference. The
    // icon sits slightly above the middle to leave room for the label at the bottom.
    RectOf(kit::AddPicture(button.face.GetNode(), "Icon",
                           purchase != nullptr ? purchase->GetShopSlotData().Icon().name : std::string()))
        .Place({0.5f, 0.55f}, {0, 0}, {120, 120});
    Text& label = kit::AddText(button.rect.GetNode(), "Label", theme, "Offer", TextRole::Label);
    RectOf(label).Place({0.5f, 0}, {0, 4}, {200, 48});
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    return button.rect.GetNode().AddComponent<UIOfferFloatingButton>(offer, click, offers, popups);
}

}  // namespace quorvane
