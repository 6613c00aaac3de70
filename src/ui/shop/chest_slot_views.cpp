/*
 * Builds a chest's slot in the shop and the popup that tells what the chest holds. The slot is
 * made for one chest: its data decides how many guarantee lines there are and which purchase
 * buttons exist, and a missing button is passed on as null. The popup has a scrolling column that
 * starts empty, with a factory that adds one content section at a time and, through a second
 * callback, the cards in it. Those callbacks keep pointers to the theme and the systems, so both
 * must outlive the popup.
 */
#include "ui/shop/chest_slot_views.h"

#include "defs/items/chest_data.h"
#include "defs/items/purchase_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "meta/cards/unit_card_item.h"
#include "ui/cards/ui_unit_card_element.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/menu_views.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_popup_appear_animation.h"

#include <memory>

namespace quorvane {
namespace {

constexpr glm::vec2 kSlotSize{1000, 620};
// Shared by the slot's four buttons, which are placed by hand along its right edge; a new height
// means new positions too.
constexpr glm::vec2 kButtonSize{440, 130};

UISpendAllKeysButton& AddSpendAllKeysButton(Node& parent, const Theme& theme, const ChestSlotSetup& setup) {
    kit::ButtonParts button = kit::AddButton(parent, "SpendAllKeysButton", theme, Ramp::Gold, kButtonSize);
    // Anchored to the slot's bottom right corner with the pivot at mid-height of the button's
    // right edge, so 400 is its middle and it covers 335 to 465.
    button.rect.SetAnchor({1, 0}).SetPivot({1, 0.5f}).SetAnchoredPosition({-40, 400});
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    Node& face = button.face.GetNode();
    // Label and price start empty; UISpendAllKeysButton gets them along with the keys and the
    // inventory.
    Text& label = kit::AddText(face, "Label", theme, "", TextRole::Heading);
    RectOf(label).Stretch(24, 56, 24, 8);
    Image& icon = kit::AddPicture(face, "KeyIcon", "icons/key");
    RectOf(icon).Place({0.5f, 0}, {-50, 34}, {50, 50});
    Text& price = kit::AddText(face, "Price", theme, "", TextRole::Label);
    RectOf(price).Place({0.5f, 0}, {26, 34}, {120, 46});
    return button.rect.GetNode().AddComponent<UISpendAllKeysButton>(
        UISpendAllKeysButton::Parts{click, &icon, label, price}, setup.keys, setup.systems.inventory);
}

// Returns null and builds nothing when the chest has no such purchase, so a caller must test the
// result before adding to the button. The position is that of the middle of the button's right
// edge, from the parent's bottom right corner.
UIPurchaseButton* AddChestPurchaseButton(Node& parent, const char* name, const Theme& theme, Ramp ramp,
                                         const PurchaseData* purchase, const ChestSlotSetup& setup,
                                         glm::vec2 at, glm::vec2 size) {
    if (purchase == nullptr)
        return nullptr;
    UIPurchaseButton& button = AddPurchaseButton(parent, name, theme, ramp, size, *purchase, setup.purchases);
    RectOf(button).SetAnchor({1, 0}).SetPivot({1, 0.5f}).SetAnchoredPosition(at);
    return &button;
}

// One card in a section of the info popup, with a note under it. The root is given no size because
// the grid that holds it sets one, 196 by 300: the frame takes 240 at the top and the note 58 at
// the bottom, which leaves 2 between them.
void AddInfoCard(Node& under, const Theme& theme, const RarityConfig& rarities, UnitCardItem& card,
                 const std::string& note) {
    Node& root = AddRectChild(under, "UIUnitCardElement").GetNode();
    Image& cardFrame = kit::AddPicture(root, "Frame", "ui/card");
    RectOf(cardFrame).Place({0.5f, 1}, {0, 0}, {180, 240});
    // A child of the frame and not of the root, so it keeps its place on the frame if that moves.
    Image& icon = kit::AddPicture(cardFrame.GetNode(), "Icon", "");
    RectOf(icon).Place({0.5f, 1}, {0, -22}, {136, 136});
    TextStyle small = theme.Style(TextRole::Sentence);
    small.color = theme.cream;
    small.size = 24;
    Text& label = AddRectChild(root, "Info")
                      .Place({0.5f, 0}, {0, 0}, {196, 58})
                      .GetNode()
                      .AddComponent<Text>("", small);
    label.SetRaycastTarget(false);
    auto& element = root.AddComponent<UIUnitCardElement>(
        CollectibleElementParts{nullptr, &cardFrame, icon, nullptr}, nullptr, nullptr, &label);
    element.Construct(card, rarities);
    // The label was made with no text; the note reaches it through the element.
    element.SetInfoText(note);
}

// Heights are worked out from the inside: the card grid fits its rows, then the section fits the
// header and the grid. That is why both are given a height of 0 here and just a width.
UIChestContentView& AddContentView(Node& under, const Theme& theme, const ChestInfoSystems& systems) {
    RectTransform& sectionRect = AddRectChild(under, "UIChestContentView");
    sectionRect.SetSizeDelta({840, 0});
    Node& section = sectionRect.GetNode();
    section.AddComponent<Column>().SetSpacing(12);
    section.AddComponent<ContentSizeFitter>(false, true);
    RectTransform& headerRect = AddRectChild(section, "Header");
    headerRect.SetSizeDelta({840, 120});
    Node& header = headerRect.GetNode();
    // Tells the column how tall the header is; it repeats the 120 of the size above, and the two
    // should change together.
    header.AddComponent<LayoutElement>().preferredHeight = 120.0f;
    Image& rarityImage = kit::AddPanel(header, "RarityImage", "ui/pill");
    RectOf(rarityImage).Place({0, 1}, {10, -8}, {280, 64});
    Text& rarityText = kit::AddText(rarityImage.GetNode(), "RarityText", theme, "", TextRole::Label);
    RectOf(rarityText).Stretch(10);
    TextStyle info = theme.Style(TextRole::Sentence);
    info.color = theme.cream;
    RectTransform& infoRect = AddRectChild(header, "InfoText");
    // Stretched along the header's bottom edge, so the width is relative: 840 - 20 = 820, 10 in
    // from each side.
    infoRect.SetAnchors({0, 0}, {1, 0})
        .SetPivot({0.5f, 0})
        .SetSizeDelta({-20, 44})
        .SetAnchoredPosition({0, 6});
    Text& infoText = infoRect.GetNode().AddComponent<Text>("", info);
    infoText.SetRaycastTarget(false);
    RectTransform& cardsRect = AddRectChild(section, "Cards");
    cardsRect.SetSizeDelta({840, 0});
    Node& cards = cardsRect.GetNode();
    // Four columns take 4 * 196 + 3 * 12 = 820 of the 840. Five cards make two rows, 2 * 300 + 16
    // = 616 tall.
    cards.AddComponent<Grid>().SetCellSize({196, 300}).SetSpacing({12, 16}).SetColumns(4);
    cards.AddComponent<ContentSizeFitter>(false, true);
    // Cards are added after this function returns, so the callback copies pointers and not
    // references to the parameters.
    const Theme* style = &theme;
    const RarityConfig* rarities = &systems.rarities;
    return section.AddComponent<UIChestContentView>(
        UIChestContentView::Parts{
            cards, rarityImage, rarityText, infoText,
            [style, rarities](Node& parent, UnitCardItem& card, const std::string& note) {
                AddInfoCard(parent, *style, *rarities, card, note);
            }},
        systems);
}

}  // namespace

UIChestSlot& BuildChestSlot(Node& parent, const Theme& theme, const ChestData& chest,
                            const ChestSlotSetup& setup) {
    Node& root = AddRectChild(parent, "UIChestSlot").Place({0.5f, 0.5f}, {0, 0}, kSlotSize).GetNode();
    Image& panel = kit::AddPanel(root, "Panel", "ui/panel");
    RectOf(panel).Stretch();
    panel.SetRaycastTarget(false);
    Text& title = kit::AddText(root, "Title", theme, chest.Title(), TextRole::Title);
    RectOf(title).Place({0.5f, 1}, {0, -64}, {760, 80});

    Image& well = kit::AddPanel(root, "ChestWell", "ui/well");
    RectOf(well).Place({0, 0}, {60, 150}, {360, 300});
    well.SetRaycastTarget(false);
    well.SetColor(Color::White().WithAlpha(0.55f));
    Image& chestImage = kit::AddPicture(root, "ChestImage", chest.ClosedIcon().name);
    // Centred in the well: the offsets differ by half the difference in size, (360 - 250) / 2 = 55
    // across and (300 - 250) / 2 = 25 up.
    RectOf(chestImage).Place({0, 0}, {115, 175}, {250, 250});

    kit::ButtonParts info =
        kit::AddButton(root, "InfoButton", theme, Ramp::Blue, {110, 110}, "i", TextRole::Heading);
    info.rect.SetAnchor({1, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({-70, -66});
    UIButtonClick& infoClick = info.rect.GetNode().AddComponent<UIButtonClick>(info.button);

    // One empty line for each guarantee layer, in the chest's order, for the slot to fill; with no
    // layers the list is empty.
    std::vector<Text*> guarantees;
    const std::size_t layers = chest.GetGuaranteeLayers().size();
    for (std::size_t i = 0; i < layers; ++i) {
        TextStyle style = theme.Style(TextRole::Sentence);
        style.color = theme.cream;
        style.overflow = TextOverflow::ShrinkToFit;  // one line each: a wrapped one would run into the next
        // Rows step down by 50 and are 48 tall, which leaves 2 between them: the first is at 92,
        // the second at 42.
        Text& text = AddRectChild(root, "Guarantee" + std::to_string(i))
                         .Place({0, 0}, {20, 92.0f - 50.0f * static_cast<float>(i)}, {480, 48})
                         .GetNode()
                         .AddComponent<Text>("", style);
        text.SetRaycastTarget(false);
        guarantees.push_back(&text);
    }

    UISpendAllKeysButton& spendAll = AddSpendAllKeysButton(root, theme, setup);
    // Has the same place and size as the spend-all button, so one covers the other when both are
    // visible; this one, added later, is on top.
    UIPurchaseButton* secondary =
        AddChestPurchaseButton(root, "SecondaryPurchase", theme, Ramp::Green, chest.SecondaryPurchase(),
                               setup, {-40, 400}, kButtonSize);
    UIPurchaseButton* multiple =
        AddChestPurchaseButton(root, "SecondaryMultiplePurchase", theme, Ramp::Blue,
                               chest.SecondaryMultiplePurchase(), setup, {-40, 240}, kButtonSize);
    if (multiple != nullptr) {
        // The purchase can be read again without a test, since the button exists just when the
        // purchase does. An amount of 10 gives "x10".
        RectTransform& count = kit::AddPill(
            multiple->GetNode(), "Opens", theme,
            "x" + std::to_string(chest.SecondaryMultiplePurchase()->Chest().amount), TextRole::Label);
        count.SetAnchor({0, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta({110, 56}).SetAnchoredPosition({40, -6});
    }
    // The lowest of three places, centred at 400, 240 and 90. With a height of 130 they leave gaps
    // of 30 and 20.
    UIPurchaseButton* ads = AddChestPurchaseButton(root, "AdsPurchase", theme, Ramp::Green,
                                                   chest.AdsPurchase(), setup, {-40, 90}, kButtonSize);
    // These three belong to the ads button and stay null together when the chest has none.
    Node* adsImage = nullptr;
    Node* skipItImage = nullptr;
    Text* adsAmount = nullptr;
    if (ads != nullptr) {
        adsImage = &RectOf(kit::AddPicture(ads->GetNode(), "AdsMark", "icons/energy"))
                        .Place({0, 1}, {20, -20}, {60, 60})
                        .GetNode();
        // Put in exactly the same spot as the ads mark, so the two are meant to take turns.
        skipItImage = &RectOf(kit::AddPicture(ads->GetNode(), "SkipItMark", "icons/hourglass"))
                           .Place({0, 1}, {20, -20}, {60, 60})
                           .GetNode();
        adsAmount = &kit::AddText(ads->GetNode(), "AdsAmount", theme, "", TextRole::Number);
        RectOf(*adsAmount).Place({1, 1}, {-30, -20}, {110, 56});
    }

    // Filled by position. The three purchase buttons share a type, as do the two marks, so a swap
    // among them would compile unnoticed. The guarantee list is copied in here and moved on with
    // the parts below.
    UIChestSlot::Parts parts{infoClick,  spendAll,   nullptr,  secondary,   multiple,  ads,  title,
                             guarantees, chestImage, adsImage, skipItImage, adsAmount, false};
    return root.AddComponent<UIChestSlot>(std::move(parts), setup.systems, chest);
}

UIChestInfoPopup& BuildChestInfoPopup(Node& parent, const Theme& theme, const ChestInfoSystems& systems) {
    PopupFrameParts frame = AddPopupFrame(parent, "UIChestInfoPopup", theme, {980, 1500}, "Chest Info");
    Node& body = frame.body.GetNode();
    TextStyle sentence = theme.Style(TextRole::Sentence);
    sentence.color = theme.cream;
    // Height of the strip kept for the description above the viewport. The text, the viewport's
    // size and the popup all use it.
    const float descriptionHeight = 110;
    Text& duplicates =
        AddRectChild(body, "DuplicatesDescription")
            .Place({0.5f, 1}, {0, -20}, {860, descriptionHeight - 20})
            .GetNode()
            .AddComponent<Text>("Cards you already own come as shards that upgrade them.", sentence);
    duplicates.SetRaycastTarget(false);

    RectTransform& viewport = AddRectChild(body, "Viewport");
    // With the pivot at the bottom and a lift of 20, taking 110 + 20 off the height leaves the
    // viewport's top 110 below the body's, just under the description. The 40 off the width is 20
    // for each side.
    viewport.SetAnchors({0, 0}, {1, 1}).SetPivot({0.5f, 0}).SetSizeDelta({-40, -(descriptionHeight + 20)});
    viewport.SetAnchoredPosition({0, 20});
    Image& well = viewport.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced);
    well.SetColor(Color::White().WithAlpha(0.6f));
    ScrollView& scroll = viewport.GetNode().AddComponent<ScrollView>();
    scroll.SetAxes(false, true);
    RectTransform& content = AddRectChild(viewport.GetNode(), "Content");
    // Pinned to the viewport's top edge with a top pivot, so the content grows downwards as
    // sections are added. Its width follows the viewport and its height comes from the fitter.
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
    content.GetNode().AddComponent<Column>().SetSpacing(24).SetPadding({20, 20, 24, 24});
    content.GetNode().AddComponent<ContentSizeFitter>(false, true);
    scroll.SetContent(&content);

    const Theme* style = &theme;
    const ChestInfoSystems* shared = &systems;
    // Shared ownership, because the popup is given a plain reference to the factory and something
    // must keep it alive after this function returns.
    auto factory =
        std::make_shared<UIChestContentFactory>([style, shared](Node& under) -> UIChestContentView& {
            return AddContentView(under, *style, *shared);
        });
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    // The popup gets a callback to reset the scroll position and so needs no reference to the
    // scroll view itself.
    ScrollView* scrolled = &scroll;
    auto& popup = frame.root.AddComponent<UIChestInfoPopup>(
        UIChestInfoPopup::Parts{frame.close, &frame.background, content.GetNode(), viewport, frame.title,
                                duplicates, descriptionHeight,
                                [scrolled] {
                                    scrolled->SetNormalizedPosition({0, 1});
                                }},
        *factory, systems);
    // The factory lives as long as the popup's node.
    struct FactoryHolder : Component {
        // Does nothing but own its share of the factory, so its lifetime is tied to the node it is
        // on.
        explicit FactoryHolder(std::shared_ptr<UIChestContentFactory> held) : factory(std::move(held)) {}
        std::shared_ptr<UIChestContentFactory> factory;
    };
    // Until here the local pointer keeps the factory alive; afterwards the holder's copy is what
    // the popup's reference depends on, so it must not be removed from the node while the popup is
    // in use.
    frame.root.AddComponent<FactoryHolder>(factory);
    return popup;
}

}  // namespace quorvane
