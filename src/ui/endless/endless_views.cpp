/*
 * Assembles the endless mode's views from kit widgets: the home page button, the mode's popup with
 * its milestone chests, the leaderboard, the week's results and the ticket offers. A builder makes
 * the node tree first, then adds the component that takes the widgets and the systems it works
 * with, and returns that component. Helpers shared by the builders keep texts, pills and rows
 * alike from one popup to the next. Leaderboard rows are not made here at once: the views receive
 * templates for making them later. The systems are borrowed, so they must outlive the views.
 */
#include "ui/endless/endless_views.h"

#include "core/analytics/vantor_analytics_constants.h"
#include "core/analytics/vantor_analytics_events.h"
#include "defs/items/purchase_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ui/endless/ui_endless_leaderboard.h"
#include "ui/endless/ui_endless_mode_floating_button.h"
#include "ui/endless/ui_endless_mode_popup.h"
#include "ui/endless/ui_endless_placement_reward_popup.h"
#include "ui/endless/ui_endless_ticket_view.h"
#include "ui/endless/ui_purchase_endless_ticket_popup.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/menu_views.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_popup_appear_animation.h"

#include <fmt/format.h>

namespace quorvane {

// The impression is counted on each show, not when the popup is built.
void UIPurchaseEndlessTicketPopup::OnShow() {
    UIBasePopup::OnShow();
    _vantorAnalyticsEvents.TrackMonetisationImpression(
        VantorAnalyticsConstants::PlacementPurchaseEndlessTickets);
}

namespace {

constexpr const char* kWaveIcon = "icons/skull";
constexpr const char* kTicketIcon = "icons/ticket";

// Dark text for the paper panels: the role's outline and shadow are removed, and a long text
// shrinks to its box instead of running over its neighbours.
TextStyle InkLabel(const Theme& theme, TextAlign align) {
    TextStyle style = theme.Style(TextRole::Label);
    style.color = theme.ink;
    style.outline = 0;
    style.dropShadow = 0;
    style.align = align;
    style.overflow = TextOverflow::ShrinkToFit;
    return style;
}

TextStyle CreamSentence(const Theme& theme) {
    TextStyle sentence = theme.Style(TextRole::Sentence);
    sentence.color = theme.cream;
    return sentence;
}

// Where Place puts a rectangle whose centre is `centre` from the anchor: it takes the pivot's position.
glm::vec2 Centred(glm::vec2 anchor, glm::vec2 centre, glm::vec2 size) {
    // For a left anchor {0, 0.5}, a centre of {390, 40} and a size of {520, 60}, the result is
    // {390 - 260, 40} = {130, 40}, the middle of the text's left edge. With a centred anchor the
    // second term is zero and the centre is returned as it is.
    return centre + (anchor - glm::vec2(0.5f)) * size;
}

// A text by its centre.
Text& PlainText(Node& parent, std::string name, const TextStyle& style, glm::vec2 anchor, glm::vec2 centre,
                glm::vec2 size) {
    Text& text = AddRectChild(parent, std::move(name))
                     .Place(anchor, Centred(anchor, centre, size), size)
                     .GetNode()
                     .AddComponent<Text>("", style);
    // These texts lie over buttons and panels, and must not catch the taps meant for what is
    // beneath.
    text.SetRaycastTarget(false);
    return text;
}

// A dark pill by its centre, with an icon over its left end and a line of text.
Text& AddIconPill(Node& parent, std::string name, const Theme& theme, const char* icon, glm::vec2 anchor,
                  glm::vec2 centre, glm::vec2 size, TextRole role = TextRole::Label) {
    RectTransform& pill = kit::AddPill(parent, std::move(name), theme, "", role);
    pill.Place(anchor, Centred(anchor, centre, size), size);
    // Relies on the kit's pill having a child named "Text" that carries the Text component;
    // renaming it there breaks this lookup.
    Text& text = *pill.GetNode().Find("Text")->GetComponent<Text>();
    TextStyle style = text.Style();
    style.overflow = TextOverflow::ShrinkToFit;
    text.SetStyle(style);
    // The icon and the room left for it follow the pill's height: at 78 high the icon is 82 square
    // and the text starts 84 from the left edge, with 24 kept free on the right.
    RectOf(text).Stretch(size.y + 6, 0, 24, 0);
    RectOf(kit::AddPicture(pill.GetNode(), "Icon", icon)).Place({0, 0.5f}, {8, 2}, {size.y + 4, size.y + 4});
    return text;
}

}  // namespace

UIEndlessModeFloatingButton& BuildEndlessModeFloatingButton(Node& slot, const Theme& theme,
                                                            FeatureUnlockSystem& features,
                                                            const std::string& featureGuid,
                                                            const EndlessMenuSystems& systems) {
    kit::ButtonParts button =
        kit::AddButton(slot, "UIEndlessModeFloatingButton", theme, Ramp::Purple, {150, 150});
    button.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, 0});
    Image& icon = kit::AddPicture(button.face.GetNode(), "Icon", "");
    RectOf(icon).Place({0.5f, 0.6f}, {0, 11}, {110, 110});
    // The time left, on a pill across the button's foot.
    Node& timer =
        AddRectChild(button.rect.GetNode(), "EventTimer").Place({0.5f, 0}, {0, -17}, {150, 46}).GetNode();
    timer.AddComponent<Image>("ui/well", ImageType::Sliced).SetRaycastTarget(false);
    Text& time = timer.AddComponent<Text>("", theme.Display(26));
    time.SetRaycastTarget(false);
    TextStyle titleStyle = theme.Style(TextRole::Label);
    titleStyle.overflow = TextOverflow::ShrinkToFit;
    titleStyle.lineSpacing = 0.85f;
    // A centre of -50 and a height of 64 put the label between 18 and 82 below the button's foot,
    // directly under the timer pill, which ends 17 below it.
    Text& title = PlainText(button.rect.GetNode(), "Label", titleStyle, {0.5f, 0}, {0, -50}, {200, 64});
    RectTransform& alert = kit::AddBadge(button.rect.GetNode(), theme);
    RectTransform& tickets = kit::AddBadge(button.rect.GetNode(), theme, "");
    // Both badges hang under the same button node, so this one is renamed to tell it from the
    // alert.
    tickets.GetNode().SetName("TicketsIndicator");
    tickets.GetNode().GetComponent<Image>()->SetSprite("ui/badge?f0484f=35a03a");
    Text& ticketCount = *tickets.GetNode().Find("Count")->GetComponent<Text>();
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    // The component goes on the slot, while what it drives hangs below in the button's node, so
    // turning that node off does not turn the component off with it. It takes its widgets at
    // construction and is therefore added last.
    return slot.AddComponent<UIEndlessModeFloatingButton>(
        UIEndlessModeFloatingButton::Parts{button.rect.GetNode(), click, icon, title, time, alert.GetNode(),
                                           tickets.GetNode(), ticketCount},
        UIEndlessModeFloatingButton::Systems{features, systems.endlessModeSystem, systems.endlessTicketSystem,
                                             systems.navigation, systems.analytics},
        featureGuid);
}

namespace {

// Sets the number of chests, of sliders (one fewer) and of colours. The colour table has to grow
// with it: slots without an entry would hold a null pointer, which can't be appended to the
// sprite's name.
constexpr int kMilestoneSlots = 5;
constexpr float kMilestoneStep = 176;

UIEndlessMilestoneElement& BuildMilestone(Node& track, int index, const Theme& theme,
                                          const EndlessMenuSystems& systems,
                                          const UIEndlessMilestoneElement::CreateReward& createReward) {
    // The track is laid out from its middle: slots 0 to 4 land at -352, -176, 0, 176 and 352. An
    // outer node, 170 wide, thus ends 437 from the middle, inside the track's half width of 452.
    const float x = (static_cast<float>(index) - (kMilestoneSlots - 1) / 2.0f) * kMilestoneStep;
    Node& node = AddRectChild(track, fmt::format("UIEndlessMilestoneElement{}", index))
                     .Place({0.5f, 1}, {x, -95}, {170, 260})
                     .GetNode();
    Image& glow = kit::AddPicture(node, "ClaimVFX", "fx/chest-glow");
    RectOf(glow).Place({0.5f, 1}, {0, 50}, {240, 240});
    RectOf(kit::AddPicture(glow.GetNode(), "Spark", "fx/spark"))
        .Place({0.8f, 0.75f}, {13.200000000000003, 11}, {44, 44});
    kit::ButtonParts button = kit::AddButton(node, "ChestButton", theme, Ramp::Panel, {160, 150});
    // The face is made invisible so that the chest picture is what shows, while the button itself
    // stays in place for the tap.
    button.face.SetColor(Color::Clear());
    button.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, -80});
    // Each chest a colour of its own, richer further up the track.
    static const char* const kColours[kMilestoneSlots] = {
        "?ffcb30=93a4c8&f0931c=65719c&fff09a=dbe6f5", "?c47f42=3d9bff&874a2e=2468d6",
        "?c47f42=6fd63c&874a2e=35a03a", "?c47f42=a95cf5&874a2e=7236c9", "?c47f42=f0484f&874a2e=b82a4a"};
    // The colours are appended to the sprite's name, so one chest picture serves all the slots.
    // The modulo keeps the index inside the table.
    Image& chest = kit::AddPicture(button.rect.GetNode(), "Chest",
                                   std::string("chests/wood-closed") + kColours[index % kMilestoneSlots]);
    RectOf(chest).Stretch(-6, -10, -6, 0);
    Node& locked = RectOf(kit::AddPicture(button.rect.GetNode(), "LockedIcon", "icons/lock"))
                       .Place({1, 0}, {8, -10}, {60, 60})
                       .GetNode();
    Node& unlocked = RectOf(kit::AddPicture(button.rect.GetNode(), "UnlockedIcon",
                                            "icons/lock-open?ffcb30=6fd63c&f0931c=35a03a"))
                         .Place({1, 0}, {8, -10}, {60, 60})
                         .GetNode();
    Node& claimed = RectOf(kit::AddPicture(button.rect.GetNode(), "ClaimedIcon", "icons/check"))
                        .Place({1, 0}, {10, -12}, {64, 64})
                        .GetNode();
    RectTransform& alert = kit::AddBadge(button.rect.GetNode(), theme);
    alert.SetSizeDelta({56, 56}).SetAnchoredPosition({-14, -8});
    Text& wave = kit::AddText(node, "RequiredWave", theme, "", TextRole::Label);
    RectOf(wave).Place({0.5f, 0}, {0, -7}, {176, 54});

    // What the chest holds, over its neighbours.
    Image& preview = kit::AddPanel(node, "RewardPreview", "ui/well");
    // The preview is 380 wide in a row spaced 176 apart, and over an outer chest it reaches 352 +
    // 190 = 542 from the middle, past the track's 452. The high draw order lifts it over the
    // neighbours, masking is off so that it isn't cut at an edge, and without raycasts it doesn't
    // block taps on what it covers.
    RectOf(preview).Place({0.5f, 1}, {0, 165}, {380, 150});
    RectOf(preview).SetDrawOrder(700);
    preview.SetRaycastTarget(false);
    preview.SetMaskable(false);
    Node& container = AddRectChild(preview.GetNode(), "Rewards").Stretch(14).GetNode();
    container.AddComponent<Row>().SetSpacing(10).SetAlignment(Align::Center, Align::Center);
    // The preview, the glow and the alert start hidden. The lock, the open lock and the check are
    // left on, sharing one corner of the chest, and choosing among them is left to the element
    // that receives them.
    preview.GetNode().SetActive(false);
    glow.GetNode().SetActive(false);
    alert.GetNode().SetActive(false);
    UIEndlessMilestoneElement::Parts parts{button.rect.GetNode().AddComponent<UIButtonClick>(button.button),
                                           chest,
                                           alert.GetNode(),
                                           wave,
                                           preview.GetNode(),
                                           container,
                                           glow.GetNode(),
                                           locked,
                                           unlocked,
                                           claimed};
    // `createReward` is passed on without being moved from, because the same one serves all five
    // chests.
    return node.AddComponent<UIEndlessMilestoneElement>(parts, systems.endlessModeSystem, createReward);
}

// The slider between two neighbours, from one chest's middle to the next one's, under both.
Slider& BuildMilestoneSlider(Node& track, int index, const Theme& theme) {
    // Half a step to the right of its left chest: slider 0 lies at (0 + 0.5 - 2) * 176 = -264,
    // midway between -352 and -176. Being one step wide, it meets the next slider without a gap.
    // Its top, 266 down the track, clears the chest buttons, which end at 95 + 80 + 75 = 250.
    const float x = (static_cast<float>(index) + 0.5f - (kMilestoneSlots - 1) / 2.0f) * kMilestoneStep;
    RectTransform& rect =
        AddRectChild(track, fmt::format("Slider{}", index)).Place({0.5f, 1}, {x, -266}, {kMilestoneStep, 28});
    rect.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced).SetRaycastTarget(false);
    RectTransform& fill = AddRectChild(rect.GetNode(), "Fill").Stretch(4);
    Image& fillImage = fill.GetNode().AddComponent<Image>("ui/bar-fill", ImageType::Sliced);
    fillImage.SetColor(theme.GetRamp(Ramp::Gold).base);
    fillImage.SetRaycastTarget(false);
    Slider& slider = rect.GetNode().AddComponent<Slider>();
    // The value is the filled share of the stretch between two chests. The slider is a display, so
    // the player can't drag it.
    slider.SetRange(0, 1);
    slider.SetFill(&fill);
    slider.SetInteractable(false);
    return slider;
}

}  // namespace

// Builds the popup from the top down. The timer, the standing, the chests and the tickets hang
// from the body's top edge, while the play button stands on its bottom edge, so a change of the
// frame's height moves the two groups apart or together and the gap between them has to be
// checked. The popup's component is added last because it takes widgets from the sections before
// it.
UIEndlessModePopup& BuildEndlessModePopup(Node& parent, const Theme& theme, const EndlessMenuSystems& systems,
                                          IEndlessModeEntry& entry,
                                          UIEndlessMilestoneElement::CreateReward createReward) {
    PopupFrameParts frame = AddPopupFrame(parent, "UIEndlessModePopup", theme, {1000, 1420}, "Endless Mode");
    Node& body = frame.body.GetNode();
    Text& eventTimer =
        AddIconPill(body, "EventTimer", theme, "icons/hourglass", {0.5f, 1}, {0, -50}, {560, 78});

    // The cycle's standing: the best wave and the rank, beside the leaderboard's button.
    Image& standing = kit::AddPanel(body, "Standing", "ui/panel-paper");
    // The panel runs from -450 to 230 across the body and the leaderboard's button from 255 to
    // 425, which leaves 25 between them.
    RectOf(standing).Place({0.5f, 1}, {-110, -115}, {680, 190});
    standing.SetRaycastTarget(false);
    // The text's left edge comes to 390 - 260 = 130, clear of the icon, which ends at 35 + 70 =
    // 105. The rank line below repeats these numbers, so the two lines stay aligned.
    Text& bestWave = PlainText(standing.GetNode(), "BestWave", InkLabel(theme, TextAlign::Left), {0, 0.5f},
                               {390, 40}, {520, 60});
    RectOf(kit::AddPicture(standing.GetNode(), "WaveIcon", kWaveIcon)).Place({0, 0.5f}, {35, 40}, {70, 70});
    Text& rank = PlainText(standing.GetNode(), "PlayerRank", InkLabel(theme, TextAlign::Left), {0, 0.5f},
                           {390, -42}, {520, 60});
    RectOf(kit::AddPicture(standing.GetNode(), "RankIcon", "icons/trophy"))
        .Place({0, 0.5f}, {35, -42}, {70, 70});
    kit::ButtonParts board = kit::AddButton(body, "OpenLeaderboardButton", theme, Ramp::Blue, {170, 170});
    board.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({340, -200});
    RectOf(kit::AddPicture(board.face.GetNode(), "Icon", "icons/trophy"))
        .Place({0.5f, 0.56f}, {0, 6.960000000000006}, {116, 116});
    Text& boardLabel = kit::AddText(board.rect.GetNode(), "Label", theme, "Leaderboard", TextRole::Label);
    RectOf(boardLabel).Place({0.5f, 0}, {0, -54}, {240, 48});
    UIButtonClick& boardClick = board.rect.GetNode().AddComponent<UIButtonClick>(board.button);

    // The milestone chests on their track.
    Image& track = kit::AddPanel(body, "Milestones", "ui/panel");
    RectOf(track).Place({0.5f, 1}, {0, -360}, {904, 400});
    track.SetColor(theme.GetRamp(Ramp::Panel).dark);
    track.SetRaycastTarget(false);
    Text& heading = kit::AddText(track.GetNode(), "Heading", theme, "Milestone Chests", TextRole::Heading);
    RectOf(heading).Place({0.5f, 1}, {0, -14}, {700, 64});
    std::vector<Slider*> sliders;
    // Stops one short, as five chests have four gaps. The sliders join the track before the chests
    // and so come earlier among its children.
    for (int i = 0; i + 1 < kMilestoneSlots; ++i)
        sliders.push_back(&BuildMilestoneSlider(track.GetNode(), i, theme));
    std::vector<UIEndlessMilestoneElement*> elements;
    for (int i = 0; i < kMilestoneSlots; ++i)
        elements.push_back(&BuildMilestone(track.GetNode(), i, theme, systems, createReward));
    // Both lists are in track order, and slider i lies between elements i and i + 1; the view gets
    // no other link between them.
    track.GetNode().AddComponent<UIEndlessMilestoneProgressView>(std::move(elements), std::move(sliders),
                                                                 systems.endlessModeSystem);

    // The tickets: a tap anywhere on them offers more, as their plus does.
    kit::ButtonParts ticketWell = kit::AddButton(body, "ExtraTicketButton", theme, Ramp::Panel, {760, 130});
    ticketWell.face.SetSprite("ui/well");
    ticketWell.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, -860});
    UIButtonClick& extraTicket = ticketWell.rect.GetNode().AddComponent<UIButtonClick>(ticketWell.button);
    Node& ticketNode = AddRectChild(ticketWell.rect.GetNode(), "UIEndlessTicketView").Stretch().GetNode();
    // The icon and the amount share this node, so moving or scaling it takes both along.
    RectTransform& pulse = AddRectChild(ticketNode, "Count").Place({0, 0.5f}, {40, 0}, {300, 110});
    Image& ticketIcon = kit::AddPicture(pulse.GetNode(), "Icon", kTicketIcon);
    RectOf(ticketIcon).Place({0, 0.5f}, {0, 0}, {100, 100});
    Text& amount =
        PlainText(pulse.GetNode(), "Amount", theme.Style(TextRole::Number), {0, 0.5f}, {190, 0}, {170, 64});
    // The hourglass goes with the time, which shows only below the allowance.
    TextStyle resetStyle = theme.Style(TextRole::Label);
    resetStyle.align = TextAlign::Left;
    // The time's box runs from 40 to 260 right of the strip's middle and the plus begins at 380 -
    // 14 - 100 = 266, so a wider box would meet the plus.
    Text& resetTime = PlainText(ticketNode, "ResetTime", resetStyle, {0.5f, 0.5f}, {150, 0}, {220, 52});
    RectOf(kit::AddPicture(resetTime.GetNode(), "Hourglass", "icons/hourglass"))
        .Place({0, 0.5f}, {-58, 0}, {48, 48});
    kit::ButtonParts plus =
        kit::AddButton(ticketNode, "PurchaseTicketButton", theme, Ramp::Green, {100, 100});
    plus.rect.SetAnchor({1, 0.5f}).SetPivot({1, 0.5f}).SetAnchoredPosition({-14, 0});
    Node& plusIcon = RectOf(kit::AddPicture(plus.face.GetNode(), "Plus", "icons/plus"))
                         .Place({0.5f, 0.5f}, {0, 0}, {64, 64})
                         .GetNode();
    UIButtonClick& plusClick = plus.rect.GetNode().AddComponent<UIButtonClick>(plus.button);
    // Added before the popup's component, which takes this view as one of its parts.
    UIEndlessTicketView& ticketView = ticketNode.AddComponent<UIEndlessTicketView>(
        UIEndlessTicketView::Parts{pulse, ticketIcon, amount, resetTime, plusClick, plusIcon},
        systems.endlessTicketSystem, systems.navigation);

    kit::ButtonParts play = kit::AddButton(body, "PlayButton", theme, Ramp::Gold, {520, 216});
    play.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 130});
    Text& label = kit::AddText(play.face.GetNode(), "Label", theme, "PLAY", TextRole::MainButton);
    // The uneven insets lift the word above the ticket line. That line is 56 high and centred 56
    // above the foot, so it takes 28 to 84, and the label begins at 96.
    RectOf(label).Stretch(20, 96, 20, 14);
    Text& playTickets = PlainText(play.face.GetNode(), "Tickets", theme.Style(TextRole::Label), {0.5f, 0},
                                  {0, 56}, {440, 56});
    UIButtonClick& playClick = play.rect.GetNode().AddComponent<UIButtonClick>(play.button);

    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    // The ticket view's time to the top-up is the popup's own timer too: both write the same time, and the
    // view shows it only below the daily allowance.
    return frame.root.AddComponent<UIEndlessModePopup>(
        UIEndlessModePopup::Parts{frame.close, &frame.background, eventTimer, bestWave, rank, playTickets,
                                  resetTime, extraTicket, ticketView, boardClick, playClick},
        systems.endlessModeSystem, systems.endlessTicketSystem, systems.navigation, entry);
}

namespace {

constexpr float kRowHeight = 112;

// One builder serves both kinds of row, which differ in the node's name and the gold tint. The
// name is placed from the left edge and the reward and wave from the right, so a row of another
// width changes the gap between them and not their own places.
UIEndlessLeaderboardRow& BuildLeaderboardRow(Node& container, const Theme& theme, EndlessModeSystem& endless,
                                             bool isPlayer) {
    Image& background = kit::AddPanel(container, isPlayer ? "PlayerRow" : "Row", "ui/panel-paper");
    background.SetRaycastTarget(false);
    if (isPlayer)
        background.SetColor(theme.GetRamp(Ramp::Gold).light);
    // The column controls its children's height without expanding them, so the row states its
    // height here and not through its rectangle's size.
    background.GetNode().AddComponent<LayoutElement>().preferredHeight = kRowHeight;
    Node& row = background.GetNode();
    Text& name = PlainText(row, "Name", InkLabel(theme, TextAlign::Left), {0, 0.5f}, {250, 0}, {440, 64});
    Node& reward = AddRectChild(row, "Reward").Place({1, 0.5f}, {-200, 0}, {200, 80}).GetNode();
    Image& rewardIcon = kit::AddPicture(reward, "Icon", "");
    RectOf(rewardIcon).Place({0, 0.5f}, {0, 0}, {72, 72});
    Text& rewardAmount =
        PlainText(reward, "Amount", InkLabel(theme, TextAlign::Left), {0, 0.5f}, {130, 0}, {110, 56});
    RectOf(kit::AddPicture(row, "WaveIcon", kWaveIcon)).Place({1, 0.5f}, {-122, 0}, {56, 56});
    // With a right anchor the centre of -70 becomes -70 + 0.5 * 100 = -20: the figures end 20 from
    // the row's edge, and longer ones grow to the left, towards the icon, until they have to
    // shrink.
    Text& wave = PlainText(row, "Wave", InkLabel(theme, TextAlign::Right), {1, 0.5f}, {-70, 0}, {100, 56});
    return row.AddComponent<UIEndlessLeaderboardRow>(
        UIEndlessLeaderboardRow::Parts{name, wave, &reward, &rewardIcon, &rewardAmount}, endless);
}

Node& BuildSeparator(Node& container, const Theme& theme) {
    RectTransform& rect = AddRectChild(container, "Separator");
    rect.GetNode().AddComponent<LayoutElement>().preferredHeight = 6;
    Image& line = AddRectChild(rect.GetNode(), "Line").Stretch(40, 2, 40, 2).GetNode().AddComponent<Image>();
    line.SetColor(theme.cream.WithAlpha(0.35f));
    line.SetRaycastTarget(false);
    return rect.GetNode();
}

// Returns the builders for an ordinary row, the player's row and a separator, in that order. They
// are called after this function has returned and hold plain pointers to the theme and the system,
// so both must outlive whatever keeps the templates.
EndlessLeaderboardRows::Templates RowTemplates(const Theme& theme, EndlessModeSystem& endless) {
    const Theme* shared = &theme;
    EndlessModeSystem* system = &endless;
    return {[shared, system](Node& container) -> UIEndlessLeaderboardRow& {
                return BuildLeaderboardRow(container, *shared, *system, false);
            },
            [shared, system](Node& container) -> UIEndlessLeaderboardRow& {
                return BuildLeaderboardRow(container, *shared, *system, true);
            },
            [shared](Node& container) -> Node& { return BuildSeparator(container, *shared); }};
}

// Rows take the column's full width and their own preferred height. Height to spare stays empty,
// since the column doesn't expand its children vertically.
void AddRowColumn(RectTransform& content) {
    content.GetNode()
        .AddComponent<Column>()
        .SetSpacing(4)
        .SetPadding({10, 10, 10, 10})
        .ControlChildSize(true, true)
        .ExpandChildren(true, false);
}

}  // namespace

UIEndlessLeaderboardPopup& BuildEndlessLeaderboardPopup(Node& parent, const Theme& theme,
                                                        const EndlessMenuSystems& systems) {
    PopupFrameParts frame =
        AddPopupFrame(parent, "UIEndlessLeaderboardPopup", theme, {960, 1500}, "Leaderboard");
    Node& body = frame.body.GetNode();
    Text& timer = AddIconPill(body, "EventTimer", theme, "icons/hourglass", {0.5f, 1}, {0, -46}, {520, 76});
    // The top inset of 110 clears the timer, which is centred 46 down and 76 high and so ends at
    // 84.
    RectTransform& viewport = AddRectChild(body, "Viewport").Stretch(0, 0, 0, 110);
    // The row panels and their texts turn raycasts off, so this background is what a drag over the
    // list can land on.
    Image& well = viewport.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced);
    well.SetColor(Color::White().WithAlpha(0.6f));
    ScrollView& scroll = viewport.GetNode().AddComponent<ScrollView>();
    scroll.SetAxes(false, true);
    RectTransform& content = AddRectChild(viewport.GetNode(), "Content");
    // As wide as the viewport and pinned to its top edge, with a height of zero that the fitter
    // replaces. The pivot at the top makes the content grow downwards, so adding rows doesn't
    // shift the first one.
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
    AddRowColumn(content);
    // Fits the height alone: the width comes from the anchors, while the height has to follow the
    // rows, or the scroll view would have no length to scroll.
    content.GetNode().AddComponent<ContentSizeFitter>(false, true);
    scroll.SetContent(&content);
    viewport.GetNode().AddComponent<UIEndlessLeaderboardView>(
        content, scroll, RowTemplates(theme, systems.endlessModeSystem), systems.endlessModeSystem);
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    return frame.root.AddComponent<UIEndlessLeaderboardPopup>(frame.close, &frame.background, timer,
                                                              systems.endlessModeSystem, systems.analytics);
}

UIEndlessPlacementRewardPopup& BuildEndlessPlacementRewardPopup(
    Node& parent, const Theme& theme, const EndlessMenuSystems& systems, ISaveLoadDataService& saves,
    std::function<AnalyticsItemList(const Rewards&)> describeRewards) {
    PopupFrameParts frame =
        AddPopupFrame(parent, "UIEndlessPlacementRewardPopup", theme, {960, 1340}, "Week's Results");
    // The reward is claimed, never dismissed: the popup has no close button, and a tap beside it does
    // nothing.
    frame.close.GetNode().SetActive(false);
    Node& body = frame.body.GetNode();
    PlainText(body, "Caption", CreamSentence(theme), {0.5f, 1}, {0, -36}, {760, 60})
        .SetText("The week is over. Your final place:");
    RectTransform& rankPill = kit::AddPill(body, "Rank", theme, "", TextRole::Title);
    rankPill.Place({0.5f, 1}, {0, -85}, {320, 110});
    Text& rank = *rankPill.GetNode().Find("Text")->GetComponent<Text>();
    // Copied from the pill's own style, so the role's size and alignment stay and the colour alone
    // changes.
    TextStyle gold = rank.Style();
    gold.color = theme.GetRamp(Ramp::Gold).base;
    rank.SetStyle(gold);

    Image& reward = kit::AddPanel(body, "Reward", "ui/panel-paper");
    RectOf(reward).Place({0.5f, 1}, {0, -220}, {420, 160});
    reward.SetRaycastTarget(false);
    Image& rewardIcon = kit::AddPicture(reward.GetNode(), "Icon", "");
    RectOf(rewardIcon).Place({0, 0.5f}, {35, 0}, {130, 130});
    Text& rewardAmount = kit::AddText(reward.GetNode(), "Amount", theme, "", TextRole::Heading);
    RectOf(rewardAmount).Place({0, 0.5f}, {180, 0}, {200, 80});

    // This list has no scroll view and no fitter, so its rows must fit into 520. Four rows and one
    // separator take 4 * 112 + 6, four gaps of 4 and a padding of 20, which makes 490; a fifth row
    // would not fit.
    RectTransform& rows = AddRectChild(body, "Rows").Place({0.5f, 1}, {0, -400}, {864, 520});
    rows.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced).SetColor(Color::White().WithAlpha(0.6f));
    AddRowColumn(rows);

    kit::ButtonParts claim =
        kit::AddButton(body, "ClaimButton", theme, Ramp::Green, {400, 150}, "Claim", TextRole::MainButton);
    claim.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 90});
    UIButtonClick& claimClick = claim.rect.GetNode().AddComponent<UIButtonClick>(claim.button);

    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    // The null stands where the other popups pass their background, and is what leaves a tap
    // beside the frame without effect. The close button is still handed over, though its node is
    // off, so the claim button is the one left to press.
    return frame.root.AddComponent<UIEndlessPlacementRewardPopup>(
        UIEndlessPlacementRewardPopup::Parts{frame.close, nullptr, rank, reward.GetNode(), rewardIcon,
                                             rewardAmount, rows.GetNode(),
                                             RowTemplates(theme, systems.endlessModeSystem), claimClick},
        UIEndlessPlacementRewardPopup::Services{systems.endlessModeSystem, systems.analytics, saves,
                                                std::move(describeRewards)});
}

// Adds the frame and the sentence, and leaves the cards to the shared AddPurchaseOfferCards, which
// gets the ticket's icon. The popup holds on to the analytics and uses them when it is shown, so
// they must outlive it.
UIPurchaseEndlessTicketPopup& BuildPurchaseEndlessTicketPopup(Node& parent, const Theme& theme,
                                                              const std::vector<EndlessTicketOffer>& offers,
                                                              const UIPurchaseButton::Systems& purchases,
                                                              VantorAnalyticsEvents& analytics) {
    PopupFrameParts frame =
        AddPopupFrame(parent, "UIPurchaseEndlessTicketPopup", theme, {960, 860}, "Endless Tickets");
    Node& body = frame.body.GetNode();
    PlainText(body, "Description", CreamSentence(theme), {0.5f, 1}, {0, -48}, {760, 84})
        .SetText("Every endless run takes a ticket. Get more and push your best wave!");
    AddPurchaseOfferCards(body, theme, offers, purchases, kTicketIcon);
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    return frame.root.AddComponent<UIPurchaseEndlessTicketPopup>(frame.close, &frame.background, analytics);
}

}  // namespace quorvane
