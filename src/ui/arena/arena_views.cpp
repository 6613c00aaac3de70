/*
 * Assembles the arena's menu screens as node trees and wires a controller component to each. The
 * builders run bottom up: pictures, texts and buttons come first, because the controllers take
 * references to them, and the controller is added near the end and returned to the caller. Texts
 * that change are created blank and handed over for the controller to fill. Ratings, tiers and
 * tickets reach the arena page through ArenaMenuSources, which forwards to the arena and ticket
 * systems. The references gathered in the Parts structs point into the node tree, so a controller
 * must not be used after its nodes are gone.
 */
#include "ui/arena/arena_views.h"

#include "core/analytics/vantor_analytics_constants.h"
#include "core/analytics/vantor_analytics_events.h"
#include "defs/arena/arena_config.h"
#include "defs/items/purchase_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "meta/arena/arena_leaderboard_provider.h"
#include "meta/arena/arena_pass_system.h"
#include "meta/arena/arena_system.h"
#include "meta/arena/arena_ticket_system.h"
#include "ui/arena/ui_arena_leaderboard_popup.h"
#include "ui/arena/ui_arena_pass_popup.h"
#include "ui/arena/ui_arena_tickets_view.h"
#include "ui/arena/ui_purchase_arena_ticket_popup.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_arena_menu_panel.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_popup_appear_animation.h"

#include <fmt/format.h>

namespace quorvane {

int ArenaMenuSources::Rating() const {
    return _arena.Rating();
}

// The result points at the adapter's own _tier, which is refilled on each call that finds a tier.
// A caller that keeps the pointer therefore sees the newer tier after the next call, and one that
// wants to compare two tiers has to copy the first. Null means that the arena reports no current
// tier, and _tier then keeps its old content.
const ArenaTierView* ArenaMenuSources::CurrentTier() const {
    const ArenaTierData* tier = _arena.CurrentTier();
    if (tier == nullptr)
        return nullptr;
    _tier = {tier->Name(), tier->Icon().name};
    return &_tier;
}

int ArenaMenuSources::TicketAmount() const {
    return _tickets.TicketAmount();
}

int ArenaMenuSources::MaxTickets() const {
    return _tickets.MaxTickets();
}

TimeSpan ArenaMenuSources::TimeToRecover() const {
    return _tickets.TimeToRecover();
}

// Hands out the ticket system's own event and not a relay, so a listener connected here is called
// directly by that system, and its connection is not tied to this adapter.
Event<int>& ArenaMenuSources::OnAmountChanged() {
    return _tickets.OnAmountChanged;
}

Event<>& ArenaMenuSources::OnTimeChanged() {
    return _tickets.OnTimeChanged;
}

// Clearing first keeps a repeated enabling from connecting the handlers twice, which would open
// the popup twice on one click. The handlers capture this, so OnDisabled has to drop them.
void UIArenaPassButton::OnEnabled() {
    _connections.Clear();
    _connections += _button.OnClick().Connect([this] { _navigation.OpenArenaPassPopup(); });
    _connections +=
        _pass.OnStateChanged.Connect([this] { _alertMark.SetActive(_pass.HasAnyClaimableReward()); });
    // State changes that came while the button was disabled were not heard, so the mark is brought
    // up to date once here instead of waiting for the next event.
    _alertMark.SetActive(_pass.HasAnyClaimableReward());
}

// Reports one impression for each showing, after the base popup has done its own work, so opening
// the popup twice counts as two.
void UIPurchaseArenaTicketPopup::OnShow() {
    UIBasePopup::OnShow();
    _analytics.TrackMonetisationImpression(VantorAnalyticsConstants::PlacementPurchaseArenaScrolls);
}

namespace {

// Works on a copy of the theme's style, so other users of the Sentence role keep their colour.
TextStyle CreamSentence(const Theme& theme) {
    TextStyle sentence = theme.Style(TextRole::Sentence);
    sentence.color = theme.cream;
    return sentence;
}

// A round button of the page with its picture and a caption under it.
kit::ButtonParts AddPageButton(Node& page, const char* name, const Theme& theme, const char* icon,
                               const char* caption, glm::vec2 position) {
    // The position is that of the button's centre, measured from the middle of the page's top
    // edge: {-330, -330} is 330 units left of the middle and 330 below the top. The picture goes
    // on the button's face, while the caption hangs from the button's outer rect, below its lower
    // edge.
    kit::ButtonParts button = kit::AddButton(page, name, theme, Ramp::Blue, {170, 170});
    button.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition(position);
    RectOf(kit::AddPicture(button.face.GetNode(), "Icon", icon)).Place({0.5f, 0.56f}, {0, 0}, {116, 116});
    Text& label = kit::AddText(button.rect.GetNode(), "Label", theme, caption, TextRole::Label);
    RectOf(label).Place({0.5f, 0}, {0, -34}, {260, 48});
    return button;
}

}  // namespace

// The page node must outlive the returned struct, whose members are references to components on
// its children. The pass button and the leaderboard button get their own click components, while
// the fight and buy clicks are handed to the panel.
ArenaPageParts BuildArenaPage(Node& page, const Theme& theme, ArenaPassSystem& pass,
                              UIMenuSceneNavigation& navigation) {
    // The tier's badge over a lit disc, its name on a ribbon and the rating on a pill.
    Image& tierIcon = kit::AddPicture(page, "TierIcon", "arena/tier-bronze");
    RectOf(tierIcon).Place({0.5f, 1}, {0, -450}, {420, 420});
    // The badge is decoration, so it is kept from catching pointer input meant for the page. The
    // ribbon and the ticket well are treated alike.
    tierIcon.SetRaycastTarget(false);
    Image& ribbon = kit::AddPanel(page, "TierRibbon", "ui/ribbon");
    RectOf(ribbon).Place({0.5f, 1}, {0, -720}, {640, 120});
    ribbon.SetRaycastTarget(false);
    Text& tierName = kit::AddText(ribbon.GetNode(), "TierName", theme, "", TextRole::Heading);
    RectOf(tierName).Stretch(60, 24, 60, 16);
    RectTransform& ratingPill = kit::AddPill(page, "RatingPill", theme, "", TextRole::Number);
    ratingPill.Place({0.5f, 1}, {20, -835}, {340, 86});
    // The pill's text is reached through the child name "Text", so a renaming inside AddPill has
    // to be repeated here and in the pass popup's header.
    Text& rank = *ratingPill.GetNode().Find("Text")->GetComponent<Text>();
    // The insets are uneven, 90 on the left against 20 on the right, to keep the number clear of
    // the trophy at the pill's left end.
    RectOf(rank).Stretch(90, 0, 20, 0);
    RectOf(kit::AddPicture(ratingPill.GetNode(), "Trophy", "icons/trophy"))
        .Place({0, 0.5f}, {46, 4}, {84, 84});

    kit::ButtonParts passButton =
        AddPageButton(page, "ArenaPassButton", theme, "icons/star", "Rating Pass", {-330, -330});
    RectTransform& passBadge = kit::AddBadge(passButton.rect.GetNode(), theme);
    // Starts hidden; UIArenaPassButton sets the real state when it is enabled and again on each
    // change of the pass.
    passBadge.GetNode().SetActive(false);
    // The click component has to exist before UIArenaPassButton is added, since that component
    // stores a reference to it.
    UIButtonClick& passClick = passButton.rect.GetNode().AddComponent<UIButtonClick>(passButton.button);
    passButton.rect.GetNode().AddComponent<UIArenaPassButton>(passClick, passBadge.GetNode(), pass,
                                                              navigation);
    kit::ButtonParts boardButton =
        AddPageButton(page, "ArenaLeaderboardButton", theme, "icons/trophy", "Leaderboard", {330, -330});
    UIButtonClick& boardClick = boardButton.rect.GetNode().AddComponent<UIButtonClick>(boardButton.button);
    boardButton.rect.GetNode().AddComponent<UIArenaLeaderboardButton>(boardClick, navigation);

    // The entries: how many are left, the time to the next one, and a button to buy more.
    Image& tickets = kit::AddPanel(page, "Tickets", "ui/well");
    RectOf(tickets).Place({0.5f, 0}, {0, 600}, {760, 120});
    tickets.SetRaycastTarget(false);
    RectOf(kit::AddPicture(tickets.GetNode(), "ScrollIcon", "icons/scroll"))
        .Place({0, 0.5f}, {70, 0}, {100, 100});
    Text& ticketCount = kit::AddText(tickets.GetNode(), "TicketCount", theme, "", TextRole::Number);
    RectOf(ticketCount).Place({0.5f, 0.5f}, {0, 18}, {420, 56});
    // The hourglass and the time share a node of their own, so the panel can treat the whole
    // countdown as one piece while the ticket count beside it stays put.
    Node& timer =
        AddRectChild(tickets.GetNode(), "TicketTimer").Place({0, 0.5f}, {300, -26}, {360, 44}).GetNode();
    RectOf(kit::AddPicture(timer, "Hourglass", "icons/hourglass")).Place({0, 0.5f}, {40, 0}, {40, 40});
    Text& timerText = kit::AddText(timer, "Time", theme, "", TextRole::Label);
    RectOf(timerText).Place({0, 0.5f}, {150, 0}, {160, 44});
    kit::ButtonParts buy = kit::AddButton(tickets.GetNode(), "BuyTicketsButton", theme, Ramp::Green, {96, 96},
                                          "+", TextRole::Heading);
    buy.rect.SetAnchor({1, 0.5f}).SetPivot({1, 0.5f}).SetAnchoredPosition({-14, 0});
    UIButtonClick& buyClick = buy.rect.GetNode().AddComponent<UIButtonClick>(buy.button);

    kit::ButtonParts fight = kit::AddButton(page, "FightButton", theme, Ramp::Gold, {520, 216});
    fight.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 370});
    Text& label = kit::AddText(fight.face.GetNode(), "Label", theme, "FIGHT", TextRole::MainButton);
    // The inset of 108 at the bottom keeps the word above the strip where the scroll picture and
    // the ticket count stand, both 58 tall at a height of 44.
    RectOf(label).Stretch(20, 108, 20, 14);
    RectOf(kit::AddPicture(fight.face.GetNode(), "Scroll", "icons/scroll"))
        .Place({0.5f, 0}, {-40, 44}, {58, 58});
    Text& fightTickets = kit::AddText(fight.face.GetNode(), "Tickets", theme, "", TextRole::Number);
    RectOf(fightTickets).Place({0.5f, 0}, {30, 44}, {110, 58});
    UIButtonClick& fightClick = fight.rect.GetNode().AddComponent<UIButtonClick>(fight.button);

    // The members are filled by position, and several are of the same type: swapping two texts or
    // two clicks would still compile but put values in the wrong place. The variable rank is the
    // text of the rating pill.
    UIArenaMenuPanel& panel = page.AddComponent<UIArenaMenuPanel>(
        UIArenaMenuPanel::Parts{fightClick, fightTickets, rank, tierName, tierIcon, ticketCount, timer,
                                timerText, buyClick, theme.GetRamp(Ramp::Red).light});
    return {panel, passButton.rect, boardButton.rect};
}

namespace {

// One row of the track: the rating node on the bar in the middle, the free rewards to its left and the
// paid ones to its right; a tier's row adds the tier's badge and name on the far left.
UIArenaPassMilestoneRow& BuildPassRow(Node& content, const Theme& theme, const ArenaPassMilestone& milestone,
                                      int index) {
    // Builds the static shape of a row. The milestone is asked here only for its tier; the rating
    // text and the reward areas stay empty, and the node gets no size or position, so whoever
    // calls for the row has to fill and place it. The index serves only the node's name.
    Node& node = AddRectChild(content, fmt::format("Milestone{}", index)).GetNode();
    // The height comes from the popup's own constant, so the two bar halves, each h / 2 long,
    // follow when the row height is changed.
    const float h = UIArenaPassPopup::ROW_HEIGHT;

    // The bar: the upper half fills down to the node, the lower half from it.
    Node& upper = AddRectChild(node, "UpperBar").Place({0.5f, 1}, {90, -h / 4}, {28, h / 2}).GetNode();
    upper.AddComponent<Image>("ui/well", ImageType::Sliced).SetRaycastTarget(false);
    RectTransform& upperFill = AddRectChild(upper, "Fill").Stretch();
    Image& upperImage = upperFill.GetNode().AddComponent<Image>();
    upperImage.SetColor(theme.GetRamp(Ramp::Gold).base);
    upperImage.SetRaycastTarget(false);
    Node& lower = AddRectChild(node, "LowerBar").Place({0.5f, 0}, {90, h / 4}, {28, h / 2}).GetNode();
    lower.AddComponent<Image>("ui/well", ImageType::Sliced).SetRaycastTarget(false);
    RectTransform& lowerFill = AddRectChild(lower, "Fill").Stretch();
    Image& lowerImage = lowerFill.GetNode().AddComponent<Image>();
    lowerImage.SetColor(theme.GetRamp(Ramp::Gold).base);
    lowerImage.SetRaycastTarget(false);
    // Takes the fills and not the wells around them, so progress can be drawn by resizing the
    // fills. Two separate fills let a row show its upper half full while the lower one is still
    // empty.
    auto& bar = node.AddComponent<UIArenaPassBarSegment>(upperFill, lowerFill);

    Image& ratingNode = kit::AddPanel(node, "RatingNode", "ui/pill");
    RectOf(ratingNode).Place({0.5f, 0.5f}, {90, 0}, {150, 70});
    ratingNode.SetRaycastTarget(false);
    Text& ratingText = kit::AddText(ratingNode.GetNode(), "Rating", theme, "", TextRole::Number);
    RectOf(ratingText).Stretch(10, 4, 10, 4);

    // A milestone without a tier returns null and leaves the far left of its row bare. The badge
    // and name are final once built, as they are not among the parts given to the row.
    if (const ArenaTierData* tier = milestone.Tier()) {
        Node& tierNode = AddRectChild(node, "Tier").Place({0.5f, 0.5f}, {-372, 0}, {170, 220}).GetNode();
        RectOf(kit::AddPicture(tierNode, "TierIcon", tier->Icon().name))
            .Place({0.5f, 1}, {0, -70}, {140, 140});
        Text& name = kit::AddText(tierNode, "TierName", theme, tier->Name(), TextRole::Label);
        RectOf(name).Place({0.5f, 0}, {0, 30}, {170, 52});
    }

    // The free slot: its rewards over the claim button, which lights while the rewards wait.
    Image& freeSlot = kit::AddPanel(node, "FreeSlot", "ui/panel-paper");
    RectOf(freeSlot).Place({0.5f, 0.5f}, {-140, 0}, {290, 280});
    Node& highlight = kit::AddPanel(freeSlot.GetNode(), "ClaimableHighlight", "ui/slot-highlight").GetNode();
    // A negative inset makes the highlight larger than its slot, by 10 units on each side, so that
    // it shows as a rim around the paper.
    RectOf(*highlight.GetComponent<Image>()).Stretch(-10);
    // The highlight covers the whole slot, the claim button included, so it must not catch the
    // clicks meant for that button.
    highlight.GetComponent<Image>()->SetRaycastTarget(false);
    Text& freeCaption = kit::AddCardText(freeSlot.GetNode(), "Caption", theme, TextRole::Label, theme.ink);
    freeCaption.SetText("Free");
    RectOf(freeCaption).Place({0.5f, 1}, {0, -10}, {240, 34});
    RectTransform& freeRewards =
        AddRectChild(freeSlot.GetNode(), "FreeRewards").Place({0.5f, 1}, {0, -44}, {280, 154});
    // One group over the whole reward area lets the row change the look of all its rewards
    // together, however many are added later.
    CanvasGroup& freeGroup = freeRewards.GetNode().AddComponent<CanvasGroup>();
    kit::ButtonParts claim = kit::AddButton(freeSlot.GetNode(), "ClaimButton", theme, Ramp::Green, {200, 64},
                                            "Claim", TextRole::Label);
    claim.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 10});
    UIButtonClick& claimClick = claim.rect.GetNode().AddComponent<UIButtonClick>(claim.button);
    RectTransform& alert = kit::AddBadge(freeSlot.GetNode(), theme);
    // The check mark takes the same place at the bottom middle as the claim button and would
    // overlap it, so the two are meant for different states of the slot.
    Node& claimed =
        AddRectChild(freeSlot.GetNode(), "ClaimedMark").Place({0.5f, 0}, {0, 44}, {64, 64}).GetNode();
    RectOf(kit::AddPicture(claimed, "Check", "icons/check")).Stretch();
    Node& locked =
        AddRectChild(freeSlot.GetNode(), "LockedMark").Place({1, 0}, {-14, 14}, {52, 52}).GetNode();
    RectOf(kit::AddPicture(locked, "Padlock", "icons/lock")).Stretch();

    Image& paidSlot = kit::AddPanel(node, "PaidSlot", "ui/panel-paper");
    RectOf(paidSlot).Place({0.5f, 0.5f}, {305, 0}, {230, 280});
    paidSlot.SetColor(Color::White().WithAlpha(0.75f));
    Text& paidCaption = kit::AddCardText(paidSlot.GetNode(), "Caption", theme, TextRole::Label, theme.ink);
    paidCaption.SetText("Premium");
    RectOf(paidCaption).Place({0.5f, 1}, {0, -10}, {190, 34});
    RectTransform& paidRewards =
        AddRectChild(paidSlot.GetNode(), "PaidRewards").Place({0.5f, 1}, {0, -44}, {220, 154});
    // The paid slot has no claim button, and its padlock, unlike the free slot's, is not handed to
    // the row, so it stays as built here.
    RectOf(kit::AddPicture(paidSlot.GetNode(), "Padlock", "icons/lock")).Place({1, 0}, {-14, 14}, {52, 52});

    // Filled by position as well: highlight, claimed, locked and the alert are all plain nodes, so
    // the compiler will not notice a swap among them.
    UIArenaPassMilestoneRow::Parts parts{
        freeSlot.GetNode(), claimClick,         freeRewards, freeGroup, highlight,  claimed,   locked,
        alert.GetNode(),    paidSlot.GetNode(), paidRewards, bar,       ratingNode, ratingText};
    return node.AddComponent<UIArenaPassMilestoneRow>(parts);
}

}  // namespace

// The track's rows are not built here. The popup receives a function that builds one row for a
// milestone, together with the caller's functions that create a reward's element and tell whether
// the reward overlay is shown. Both are moved into the parts.
UIArenaPassPopup& BuildArenaPassPopup(Node& parent, const Theme& theme, ArenaPassSystem& pass,
                                      ArenaSystem& arena, ArenaRewardElement createReward,
                                      std::function<bool()> isRewardOverlayShown) {
    PopupFrameParts frame = AddPopupFrame(parent, "UIArenaPassPopup", theme, {1000, 1560}, "Rating Pass");
    Node& body = frame.body.GetNode();
    // The header: the current tier and rating.
    Node& header = AddRectChild(body, "Header").Place({0.5f, 1}, {0, -8}, {560, 160}).GetNode();
    Image& tierIcon = kit::AddPicture(header, "TierIcon", "arena/tier-bronze");
    RectOf(tierIcon).Place({0, 0.5f}, {20, 0}, {150, 150});
    Text& tierName = kit::AddText(header, "TierName", theme, "", TextRole::Heading);
    RectOf(tierName).Place({0, 0.5f}, {190, 34}, {370, 60});
    // The lambda runs at once: it copies the style the text already has, changes only the
    // alignment and gives the copy back, so font, size and colour of the heading are kept.
    tierName.SetStyle([&] {
        TextStyle style = tierName.Style();
        style.align = TextAlign::Left;
        return style;
    }());
    RectTransform& ratingPill = kit::AddPill(header, "RatingPill", theme, "", TextRole::Number);
    ratingPill.Place({0, 0.5f}, {190, -36}, {260, 64});
    Text& rating = *ratingPill.GetNode().Find("Text")->GetComponent<Text>();
    RectOf(rating).Stretch(64, 0, 16, 0);
    RectOf(kit::AddPicture(ratingPill.GetNode(), "Trophy", "icons/trophy"))
        .Place({0, 0.5f}, {34, 2}, {56, 56});

    // The top 180 units are left free for the header, which is 160 tall.
    RectTransform& viewport = AddRectChild(body, "Viewport").Stretch(0, 0, 0, 180);
    Image& well = viewport.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced);
    well.SetColor(Color::White().WithAlpha(0.6f));
    ScrollView& scroll = viewport.GetNode().AddComponent<ScrollView>();
    RectTransform& content = AddRectChild(viewport.GetNode(), "Content");
    // The content spans the viewport's width and hangs from its top edge, so it grows downwards.
    // It starts with no height, and has to be given one to fit its rows before there is anything
    // to scroll.
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);

    // The row function outlives this call, so it holds a pointer to the theme instead of copying
    // it. The theme must therefore live as long as the popup can build rows.
    const Theme* shared = &theme;
    // The counter is shared because std::function may be copied: all copies then go on counting
    // together, where an int held by value would restart in each copy. It gives Milestone0,
    // Milestone1 and so on and is not reset, so rows built a second time after twelve would start
    // at Milestone12.
    auto rowIndex = std::make_shared<int>(0);
    UIArenaPassPopup::Parts parts{
        frame.close,
        &frame.background,
        viewport,
        content,
        tierIcon,
        tierName,
        rating,
        [shared, rowIndex](Node& into, const ArenaPassMilestone& milestone) -> UIArenaPassMilestoneRow& {
            return BuildPassRow(into, *shared, milestone, (*rowIndex)++);
        },
        std::move(createReward),
        std::move(isRewardOverlayShown)};
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    return frame.root.AddComponent<UIArenaPassPopup>(std::move(parts), pass, arena);
}

// The number of rows is fixed when the popup is built; the popup gets the rows and the provider
// and can refill the same rows with new places.
UIArenaLeaderboardPopup& BuildArenaLeaderboardPopup(Node& parent, const Theme& theme,
                                                    const ArenaLeaderboardProvider& leaderboard) {
    PopupFrameParts frame =
        AddPopupFrame(parent, "UIArenaLeaderboardPopup", theme, {960, 1380}, "Leaderboard");
    Node& body = frame.body.GetNode();
    std::vector<UIArenaLeaderboardRow*> rows;
    const float rowHeight = 132;
    // Each row is given both colours, so the player's row can be marked when the data is filled in
    // and not while building.
    const Color rowColor = Color::White().WithAlpha(0.55f);
    const Color playerColor = theme.GetRamp(Ramp::Gold).light;
    // The rows run from the top one through the player's and then on for the nearby count. With a
    // player index of 4 and a nearby count of 3, for example, that would be 8 rows, numbered 0 to
    // 7.
    for (int i = 0;
         i < ArenaLeaderboardProvider::PLAYER_ROW_INDEX + 1 + ArenaLeaderboardProvider::NEARBY_COUNT; ++i) {
        // The gap after the top row says that places are skipped.
        const float y = -20 - rowHeight * static_cast<float>(i) - (i > 0 ? 40.0f : 0.0f);
        Image& background = kit::AddPanel(body, fmt::format("Row{}", i), "ui/panel-paper");
        // Row 0 has y = -20 and is placed at -86; row 1 has y = -192 and is placed at -258; row 2
        // follows at -390. The step is thus 132, except for the 40 added once after the top row.
        RectOf(background).Place({0.5f, 1}, {0, y - rowHeight / 2}, {860, rowHeight - 12});
        background.SetRaycastTarget(false);
        TextStyle nameStyle = theme.Style(TextRole::Label);
        nameStyle.color = theme.ink;
        nameStyle.outline = 0;
        nameStyle.dropShadow = 0;
        nameStyle.align = TextAlign::Left;
        // Player names vary in length, so a long one is shrunk to stay inside its 520 units and
        // off the trophy and rating.
        nameStyle.overflow = TextOverflow::ShrinkToFit;
        Text& name = AddRectChild(background.GetNode(), "Name")
                         .Place({0, 0.5f}, {40, 0}, {520, 70})
                         .GetNode()
                         .AddComponent<Text>("", nameStyle);
        name.SetRaycastTarget(false);
        RectOf(kit::AddPicture(background.GetNode(), "Trophy", "icons/trophy"))
            .Place({1, 0.5f}, {-200, 0}, {60, 60});
        Text& ratingText = kit::AddText(background.GetNode(), "Rating", theme, "", TextRole::Number);
        RectOf(ratingText).Place({1, 0.5f}, {-24, 0}, {150, 60});
        // The vector's order is the order on screen, so an index into it is also the row's number.
        // The pointers do not own the rows, which belong to their background nodes.
        rows.push_back(&background.GetNode().AddComponent<UIArenaLeaderboardRow>(
            UIArenaLeaderboardRow::Parts{name, ratingText, background, rowColor, playerColor}));
    }
    // At -172 the dots sit in the middle of the gap, which runs from -152, where the top row's
    // share ends, to -192, where the next begins.
    Text& dots = AddRectChild(body, "Skipped")
                     .Place({0.5f, 1}, {0, -20 - rowHeight - 20}, {200, 40})
                     .GetNode()
                     .AddComponent<Text>("...", CreamSentence(theme));
    dots.SetRaycastTarget(false);
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    return frame.root.AddComponent<UIArenaLeaderboardPopup>(frame.close, &frame.background, std::move(rows),
                                                            leaderboard);
}

// Builds on the kit's ordinary counter and adds what the tickets need: a countdown below it and a
// click on its plus button.
UIArenaTicketsView& AddArenaTicketsCounter(Node& row, const Theme& theme, const ArenaConfig& config,
                                           ArenaTicketSystem& tickets, UIMenuSceneNavigation& navigation,
                                           UIRewardFloating* floating) {
    kit::BarParts counter = kit::AddCounter(row, "ArenaTickets", theme, "icons/scroll", "", 170, 250);
    RectTransform& timer = AddRectChild(counter.rect.GetNode(), "RecoveryTime");
    // The timer's top edge is tied to the counter's bottom edge and raised by 6, so of its 50
    // units 6 overlap the counter and 44 hang below it.
    timer.SetAnchor({0.5f, 0}).SetPivot({0.5f, 1}).SetSizeDelta({150, 50}).SetAnchoredPosition({0, 6});
    timer.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced).SetRaycastTarget(false);
    Text& time = timer.GetNode().AddComponent<Text>("", theme.Display(28));
    time.SetRaycastTarget(false);
    // "Add" and "Icon" are children that AddCounter is relied on to create, the first with a
    // Button and the second with an Image; the names must match those used in the kit.
    Node& add = *counter.rect.GetNode().Find("Add");
    UIButtonClick& purchase = add.AddComponent<UIButtonClick>(*add.GetComponent<Button>());
    Image& icon = *counter.rect.GetNode().Find("Icon")->GetComponent<Image>();
    auto& view = counter.rect.GetNode().AddComponent<UIArenaTicketsView>(
        UIArenaTicketsView::Parts{counter.rect, icon, counter.value, time, purchase}, config, tickets,
        navigation, floating);
    // Switched off last, when the view is fully wired, so the caller gets a finished counter that
    // only needs its node activated.
    counter.rect.GetNode().SetActive(false);
    return view;
}

// The offers and the purchase systems go to the cards alone. The popup itself keeps out of buying
// and takes the analytics, which its OnShow uses.
UIPurchaseArenaTicketPopup& BuildPurchaseArenaTicketPopup(Node& parent, const Theme& theme,
                                                          const std::vector<ArenaTicketOffer>& offers,
                                                          const UIPurchaseButton::Systems& systems,
                                                          VantorAnalyticsEvents& analytics) {
    PopupFrameParts frame =
        AddPopupFrame(parent, "UIPurchaseArenaTicketPopup", theme, {960, 860}, "Arena Scrolls");
    Node& body = frame.body.GetNode();
    AddRectChild(body, "Description")
        .Place({0.5f, 1}, {0, -6}, {760, 84})
        .GetNode()
        .AddComponent<Text>("Every arena match takes a scroll. Get more and fight on!", CreamSentence(theme))
        .SetRaycastTarget(false);
    AddPurchaseOfferCards(body, theme, offers, systems, "icons/scroll");
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    return frame.root.AddComponent<UIPurchaseArenaTicketPopup>(frame.close, &frame.background, analytics);
}

}  // namespace quorvane
