/*
 * Builds the node trees of the card shop in code and wires their widgets into the components that
 * run them. The panel builder lays out the dimmed screen, five card places, the reroll button and
 * the close button; a card is built whenever the panel calls the factory it is given. The builders
 * lay out and connect, while the components receive the icons, texts and buttons they have to
 * change. Positions are in canvas units with y pointing up.
 */
#include "ui/minigames/mystery_card_shop/mystery_card_shop_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/shadow.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_rewarded_video_button.h"
#include "ui/minigames/mystery_card_shop/ui_mystery_card_shop_button.h"
#include "ui/minigames/mystery_card_shop/ui_mystery_card_shop_item.h"
#include "ui/minigames/mystery_card_shop/ui_mystery_card_shop_panel.h"
#include "ui/minigames/mystery_card_shop/ui_mystery_card_shop_reroll.h"

#include <string>
#include <vector>

namespace quorvane {
namespace {

// Places 330 apart leave 30 between cards of 300, and rows at 250 and -190 leave 40 between cards
// of 400. A larger card needs the places moved too.
constexpr glm::vec2 kCardSize{300, 400};
// The card places: three above, two below, from the screen's centre.
constexpr glm::vec2 kPlaces[] = {{-330, 250}, {0, 250}, {330, 250}, {-165, -190}, {165, -190}};
// A video card is placed under this name; its impression and clicks go out as the shop's own.
constexpr const char* kRvCardPlacement = "mystery_shop_card";

UIMysteryCardShopReroll& AddRerollButton(Node& slot, const Theme& theme) {
    kit::ButtonParts button = kit::AddButton(slot, "RerollButton", theme, Ramp::Green, {380, 130}, "Reroll");
    button.rect.Stretch(0, 24, 0, 0);
    RectOf(*button.label).Stretch(84, 0, 90, 0);
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    Node& face = button.face.GetNode();
    Image& mark = kit::AddPicture(face, "RerollIcon", "icons/reroll");
    RectOf(mark).Place({0, 0.5f}, {16, 4}, {70, 70});
    Image& video = kit::AddPicture(face, "AdIcon", "icons/gift");
    RectOf(video).Place({1, 0.5f}, {-16, 4}, {70, 70});
    // Laid exactly over the gift icon, with the free text over much the same spot: the three are
    // alternatives, and the component gets their nodes so that it can switch them.
    Image& skipIt = kit::AddPicture(face, "SkipItIcon", "icons/hourglass");
    RectOf(skipIt).Place({1, 0.5f}, {-16, 4}, {70, 70});
    Text& free = kit::AddText(face, "FreeText", theme, "Free", TextRole::Label);
    RectOf(free).Place({1, 0.5f}, {-8, 4}, {90, 60});
    Text& left = kit::AddText(button.rect.GetNode(), "RerollsRemainingText", theme, "", TextRole::Label);
    // Anchored to the button's bottom edge by its own top, so the count hangs 2 units below the
    // button.
    RectOf(left).SetAnchor({0.5f, 0}).SetPivot({0.5f, 1}).SetSizeDelta({300, 40}).SetAnchoredPosition(
        {0, -2});
    return slot.AddComponent<UIMysteryCardShopReroll>(
        BaseUIUpgradesReroll::Parts{click, video.GetNode(), free.GetNode(), skipIt.GetNode(), left});
}

}  // namespace

// The node holds two children: the card, which turns, and the video button beside it, which
// therefore does not turn along. The item component sits on the node above both and receives the
// parts it has to change.
UIMysteryCardShopItem& BuildMysteryCardShopItem(Node& container, const Theme& theme) {
    RectTransform& rect = AddRectChild(container, "UIMysteryCardShopItem").Stretch();
    Node& node = rect.GetNode();

    // The part that turns: the building card's face, and the mystery back over it.
    Node& card = AddRectChild(node, "Card").Stretch().GetNode();
    Shadow& glow = card.AddComponent<Shadow>(theme.GetRamp(Ramp::Gold).light, glm::vec2{0, 0}, 30);
    card.AddComponent<Image>("ui/card");
    Button& button = card.AddComponent<Button>();
    UIButtonClick& select = card.AddComponent<UIButtonClick>(button);
    select.SetActionSoundData("tap");

    Image& well = kit::AddPanel(card, "IconWell", "ui/well");
    RectOf(well).Place({0.5f, 1}, {0, -24}, {150, 150});
    // The well, the plate and the cover ignore touches, so a tap on them reaches the button on the
    // card itself.
    well.SetRaycastTarget(false);
    Image& icon = kit::AddPicture(well.GetNode(), "Icon", "icons/star");
    RectOf(icon).Stretch(14);
    // The name and the description keep inside the card's border; the description has the lower half
    // to itself, as the longest card texts take five lines there.
    Text& name = kit::AddCardText(card, "Name", theme, TextRole::Heading, Color::White());
    RectOf(name).Place({0.5f, 0}, {0, 170}, {248, 50});
    Image& plate = kit::AddPanel(card, "DescriptionPlate", "ui/well");
    // The plate ends at 14 + 156 = 170, where the name begins; the name ends at 220, and the
    // icon's well starts at 400 - 24 - 150 = 226. Making one of them taller soon overlaps its
    // neighbour.
    RectOf(plate).Place({0.5f, 0}, {0, 14}, {260, 156});
    plate.SetRaycastTarget(false);
    Text& description =
        kit::AddCardText(plate.GetNode(), "Description", theme, TextRole::Sentence, theme.cream);
    RectOf(description).Stretch(8, 4, 8, 4);

    // Added after the parts of the face so that it is drawn over them and hides them while it is
    // shown.
    Image& cover = kit::AddPicture(card, "Cover", "ui/mystery-card");
    RectOf(cover).Stretch();
    cover.SetRaycastTarget(false);

    // The video card's button, over the cover's lower half.
    Node& rvRoot = AddRectChild(node, "RvButton").Place({0.5f, 0}, {0, 30}, {230, 110}).GetNode();
    kit::ButtonParts rv = kit::AddButton(rvRoot, "Button", theme, Ramp::Green, {230, 110}, "Free");
    rv.rect.Stretch();
    RectOf(*rv.label).Stretch(70, 0, 10, 0);
    Image& rvAd = kit::AddPicture(rv.face.GetNode(), "AdIcon", "icons/gift");
    RectOf(rvAd).Place({0, 0.5f}, {12, 4}, {64, 64});
    Image& rvSkipIt = kit::AddPicture(rv.face.GetNode(), "SkipItIcon", "icons/hourglass");
    RectOf(rvSkipIt).Place({0, 0.5f}, {12, 4}, {64, 64});
    UIButtonClick& rvClick = rv.rect.GetNode().AddComponent<UIButtonClick>(rv.button);
    UIRewardedVideoButton& rvButton = rvRoot.AddComponent<UIRewardedVideoButton>(
        rvClick, kRvCardPlacement, RewardedUnavailableBehavior::HIDE, "coin", &rvAd, &rvSkipIt);

    return node.AddComponent<UIMysteryCardShopItem>(
        UIMysteryCardShopItem::Parts{card, cover.GetNode(), rvButton, icon, name, description, select, glow});
}

MysteryCardShopViews BuildMysteryCardShopPanel(Node& safe, const Theme& theme) {
    RectTransform& rootRect = AddRectChild(safe, "UIMysteryCardShopPanel").Stretch();
    rootRect.SetDrawOrder(3100);
    Node& root = rootRect.GetNode();
    Image& dimmer = AddRectChild(root, "Background").Stretch().GetNode().AddComponent<Image>();
    dimmer.SetColor(theme.ink.WithAlpha(0.78f));

    RectTransform& ribbon = AddRectChild(root, "Ribbon").Place({0.5f, 0.5f}, {0, 700}, {820, 170});
    ribbon.GetNode().AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    Text& title = kit::AddText(ribbon.GetNode(), "Title", theme, "Mystery Shop", TextRole::Title);
    RectOf(title).Stretch(80, 44, 80, 18);

    RectTransform& balance = kit::AddPill(root, "ShopCards", theme, "", TextRole::Number);
    balance.Place({0.5f, 0.5f}, {0, 540}, {260, 84});
    // Relies on AddPill creating a child named Text that carries a Text component, so the name has
    // to stay the same on both sides.
    Text& amount = *balance.GetNode().Find("Text")->GetComponent<Text>();
    RectOf(amount).Stretch(90, 0, 20, 0);
    Image& cardsIcon = kit::AddPicture(balance.GetNode(), "Icon", "icons/cards");
    RectOf(cardsIcon).Place({0, 0.5f}, {14, 0}, {70, 70});

    std::vector<Node*> places;
    // The count has to match kPlaces, which is indexed directly.
    for (int index = 0; index < 5; ++index) {
        RectTransform& place =
            AddRectChild(root, "Card" + std::to_string(index)).Place({0.5f, 0.5f}, kPlaces[index], kCardSize);
        places.push_back(&place.GetNode());
    }

    Text& tip =
        kit::AddText(root, "Tip", theme, "Tap a card to reveal it for one mystery card", TextRole::Heading);
    RectOf(tip).Place({0.5f, 0.5f}, {0, -470}, {960, 70});

    // The reroll slot spans x from -400 to -20 and the close button from 30 to 370, which leaves
    // 50 between them.
    Node& rerollSlot =
        AddRectChild(root, "RerollSlot").Place({0.5f, 0.5f}, {-210, -640}, {380, 154}).GetNode();
    UIMysteryCardShopReroll& reroll = AddRerollButton(rerollSlot, theme);

    kit::ButtonParts close =
        kit::AddButton(root, "CloseButton", theme, Ramp::Gold, {340, 150}, "Close", TextRole::MainButton);
    close.rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({200, -630});
    UIButtonClick& closeClick = close.rect.GetNode().AddComponent<UIButtonClick>(close.button);

    // The factory keeps a pointer to the theme and uses it whenever a card is built, so the theme
    // has to outlive the panel.
    const Theme* look = &theme;
    auto& panel = root.AddComponent<UIMysteryCardShopPanel>(
        UIMysteryCardShopPanel::Parts{[look](Node& container) -> UIMysteryCardShopItem& {
                                          return BuildMysteryCardShopItem(container, *look);
                                      },
                                      std::move(places), closeClick, &tip, &amount});
    reroll.Inject(panel);
    // The panel starts hidden, and the reroll is connected first, so the tree is fully wired
    // before it can be shown.
    root.SetActive(false);
    return {panel, reroll};
}

UIMysteryCardShopButton& BuildMysteryCardShopButton(Node& parent, const Theme& theme) {
    kit::ButtonParts shop =
        kit::AddButton(parent, "UIMysteryCardShopButton", theme, Ramp::Purple, {150, 120});
    // Anchored at the parent's bottom left corner, so it keeps its distance from that corner
    // whatever the parent's size. No label is passed; two icons stand side by side on the face
    // instead.
    shop.rect.SetAnchor({0, 0}).SetPivot({0, 0}).SetAnchoredPosition({30, 570});
    Image& icon = kit::AddPicture(shop.face.GetNode(), "Icon", "icons/shop");
    RectOf(icon).Place({0.5f, 0.5f}, {-30, 6}, {70, 70});
    Image& cards = kit::AddPicture(shop.face.GetNode(), "Cards", "icons/cards");
    RectOf(cards).Place({0.5f, 0.5f}, {34, 6}, {60, 60});
    UIButtonClick& click = shop.rect.GetNode().AddComponent<UIButtonClick>(shop.button);
    return shop.rect.GetNode().AddComponent<UIMysteryCardShopButton>(click);
}

}  // namespace quorvane
