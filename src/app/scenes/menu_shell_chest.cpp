/*
 * Builds the chest popup and stands in for what it normally draws on: ShellChestCards supplies two
 * fixed cards and a material, and ShellChestReveal lays the drawn cards out in a row.
 * BuildShellRewardChest wires both into a UIRewardChest, which reaches them through their
 * interfaces. The reveal asks ShellChestCards for each card's look, so that object has to outlive
 * the popup. The draw count and the archer's unlocked flag live in ShellChestCards and carry over
 * from one chest to the next.
 */
#include "app/scenes/menu_shell_chest.h"

#include "core/notifications/notification_service.h"
#include "defs/items/rarity.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/content/read_context.h"
#include "engine/content/record_binding.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_popup_appear_animation.h"
#include "ui/rewards/ui_unit_card_reward_element.h"

#include <vector>

namespace quorvane {
namespace {

// The reveal of a chest, as simple as it can be until the shop brings its own: the chest opens, and the
// cards pop in one after another in a row.
class ShellChestReveal : public Component, public IChestReveal {
  public:
    ShellChestReveal(const Theme& theme, const ShellChestCards& cards, Node& row, Node& closedChest,
                     Node& openChest)
        : _theme(theme), _cards(cards), _row(row), _closedChest(closedChest), _openChest(openChest) {}

    void ResetView() override {
        // Counts down so that destroying a child cannot shift the ones still to visit. The test
        // comes before the decrement, so an empty row ends the loop without the unsigned index
        // wrapping.
        for (std::size_t i = _row.ChildCount(); i-- > 0;)
            _row.Child(i).Destroy();
        _closedChest.SetActive(true);
        _openChest.SetActive(false);
    }

    void OpenChest(const std::vector<ChestRewardDisplayItem>& items) override {
        _closedChest.SetActive(false);
        _openChest.SetActive(true);
        const float gap = 250;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // A reward without a unit card is passed over but keeps its index, so its place in the
            // row and its turn in the timing stay empty.
            if (items[i].rewardItem.unitCard == nullptr)
                continue;
            // Centres the row on x = 0: one card sits at 0, two at -125 and 125, three at -250, 0
            // and 250. The size is at least 1 inside the loop, so size() - 1 cannot wrap.
            const float x = (static_cast<float>(i) - static_cast<float>(items.size() - 1) / 2) * gap;
            UIUnitCardRewardElement& element = AddCard(x);
            element.SetChestReward(_cards.Shown(*items[i].rewardItem.unitCard), items[i]);
            // Staggers the cards by index: the first gets 0.3, the second 0.55, the third 0.8.
            element.Appear(0.3f + 0.25f * static_cast<float>(i));
        }
    }

  private:
    // Builds the card's widgets first and adds the element last, because its Parts refer to them.
    // Icon and amount are left for SetChestReward to fill in.
    UIUnitCardRewardElement& AddCard(float x) {
        Node& node =
            AddRectChild(_row, "UIUnitCardRewardElement").Place({0.5f, 0.5f}, {x, 0}, {210, 280}).GetNode();
        Image& outline = AddRectChild(node, "Outline")
                             .Stretch(-8, -8, -8, -8)
                             .GetNode()
                             .AddComponent<Image>("ui/card", ImageType::Sliced);
        outline.SetRaycastTarget(false);
        Image& frame = kit::AddPanel(node, "Frame", "ui/card");
        RectOf(frame).Stretch();
        Image& icon = kit::AddPicture(node, "Icon", "");
        RectOf(icon).Place({0.5f, 0.5f}, {0, 24}, {170, 170});
        Text& amount = kit::AddText(node, "Amount", _theme, "", TextRole::Number);
        RectOf(amount).Place({0.5f, 0}, {0, 40}, {180, 60});
        RectTransform& mark = kit::AddPill(node, "NewMark", _theme, "NEW", TextRole::Label);
        mark.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta({140, 56}).SetAnchoredPosition({0, 0});
        Image& burst = kit::AddPicture(node, "Burst", "icons/star");
        RectOf(burst).Place({1, 1}, {-16, -16}, {70, 70});
        // At scale zero the card is not seen in the row before Appear is called on it.
        node.SetLocalScale(0.0f);
        return node.AddComponent<UIUnitCardRewardElement>(
            UIUnitCardRewardElement::Parts{icon, frame, outline, amount, &burst.GetNode(), &mark.GetNode()});
    }

    const Theme& _theme;
    const ShellChestCards& _cards;
    Node& _row;
    Node& _closedChest;
    Node& _openChest;
};

}  // namespace

ShellChestCards::ShellChestCards(const RarityConfig& rarities, NotificationService& notifications)
    : _rarities(rarities), _notifications(notifications) {
    // Read as content reads its records, so that they hold what the collection's will.
    ReadContext context("MenuShellScene");
    ReadRecord(R"({"guid": "card.knight", "title": "Knight", "description": "Holds the gate.",
                   "icon": "buildings/barracks", "rarity": "RARE", "vantorAnalyticsProductType": "ITEM",
                   "vantorAnalyticsType": "unit_card", "vantorAnalyticsTitle": "knight"})",
               _knight, context);
    // Names no rarity, unlike the knight, so the archer keeps the one its record has without the
    // field.
    ReadRecord(R"({"guid": "card.archer", "title": "Archer", "description": "Shoots over the wall.",
                   "icon": "buildings/archer-tower", "vantorAnalyticsProductType": "ITEM",
                   "vantorAnalyticsType": "unit_card", "vantorAnalyticsTitle": "archer"})",
               _archer, context);
    ReadRecord(R"({"guid": "material.rare", "title": "Rare Dust", "description": "Upgrades rare cards.",
                   "icon": "icons/star", "rarity": "RARE", "vantorAnalyticsProductType": "ITEM",
                   "vantorAnalyticsType": "card_material", "vantorAnalyticsTitle": "rare_dust"})",
               _dust, context);
}

// The count is of calls to this method, whatever chest is asked for: call 0 gives the new knight,
// call 1 the archer, call 2 three knights, call 3 the archer again. The results point at this
// object's own members, so they are valid only while it lives.
ChestRewardItem ShellChestCards::OpenChest(const ChestData&) {
    const std::size_t draw = _draws++;
    if (draw == 0)
        return {&_knight, 1, true};
    if (draw % 2 == 1)
        return {&_archer, 1, !_archerUnlocked};
    return {&_knight, 3, false};
}

const InventoryItemData* ShellChestCards::MaterialOf(const UnitCardItemData&) const {
    return &_dust;
}

// Compares addresses, not guids, so only the card handed out by OpenChest counts and a copy of it
// would not. The |= keeps the flag set when the knight is unlocked afterwards.
void ShellChestCards::UnlockItem(const UnitCardItemData& card) {
    _archerUnlocked |= &card == &_archer;
}

// With no screen to wait for, onClosed runs before this method returns, so the caller must be
// ready for it by then. It must hold a callable, since calling an empty std::function throws.
void ShellChestCards::ShowUnitCardItemUnlock(const UnitCardItemData& card,
                                             std::function<void(const std::string&)> onClosed) {
    _notifications.Enqueue(card.Title() + " joins your cards!");
    onClosed(card.Guid());
}

const RarityData* ShellChestCards::RarityOf(const UnitCardItemData& card) const {
    return _rarities.GetRarityData(card.Rarity());
}

ShownCard ShellChestCards::Shown(const UnitCardItemData& card) const {
    const RarityData* rarity = RarityOf(card);
    // A card whose rarity is not found gets the plain card frame in white. The unlocked flag can
    // be true only for the archer; the knight reports false however often it was drawn.
    return ShownCard{card.Title(),
                     card.Description(),
                     card.Icon().name,
                     rarity != nullptr ? rarity->ItemFrame().name : "ui/card",
                     rarity != nullptr ? rarity->GetColor() : Color::White(),
                     &card == &_archer && _archerUnlocked,
                     _dust.Icon().name,
                     _dust.Title(),
                     _dust.Description()};
}

UIRewardChest& BuildShellRewardChest(Node& parent, const Theme& theme, ShellChestCards& cards,
                                     InventorySystem& inventory, EconomyAnalytics& analytics) {
    PopupFrameParts frame = AddPopupFrame(parent, "UIRewardChest", theme, {940, 1100}, "Wooden Chest");
    Node& body = frame.body.GetNode();
    Image& closed = kit::AddPicture(body, "ClosedChest", "chests/wood-closed");
    RectOf(closed).Place({0.5f, 1}, {0, -100}, {280, 280});
    Image& open = kit::AddPicture(body, "OpenChest", "chests/wood-open");
    RectOf(open).Place({0.5f, 1}, {0, -100}, {280, 280});
    // Matches what ResetView sets, so the popup looks right even before the first reset.
    open.GetNode().SetActive(false);
    Node& row = AddRectChild(body, "Cards").Place({0.5f, 0}, {0, 190}, {840, 290}).GetNode();
    kit::ButtonParts carryOn =
        kit::AddButton(body, "ContinueButton", theme, Ramp::Green, {420, 130}, "CONTINUE", TextRole::Heading);
    carryOn.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 110});
    UIButtonClick& carryOnClick = carryOn.rect.GetNode().AddComponent<UIButtonClick>(carryOn.button);
    auto& reveal =
        frame.root.AddComponent<ShellChestReveal>(theme, cards, row, closed.GetNode(), open.GetNode());
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    frame.close.GetNode().SetActive(false);  // it closes by carrying on
    // The reveal fills two of the parts and the cards two of the arguments: one object stands
    // behind both roles, which keeps the draw count and the unlocked flag in one place.
    return frame.root.AddComponent<UIRewardChest>(
        UIRewardChest::Parts{carryOnClick, nullptr, closed, open, reveal, reveal}, cards, inventory,
        analytics, cards);
}

}  // namespace quorvane
