// The small card widgets over the game's own cards: the stat rows at a level, the plain unlock
// announcement through the menu's queue, and the fixed card preview.

#include "battle/battle_fixture.h"
#include "defs/cards/hero_item_data.h"
#include "defs/cards/unit_card_item_data.h"
#include "defs/items/rarity.h"
#include "defs/stats/player_stat_config.h"
#include "engine/content/content_database.h"
#include "engine/content/record_binding.h"
#include "engine/gfx/text.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/shadow.h"
#include "engine/widgets/text.h"
#include "meta/event_queue/event_queue_system.h"
#include "meta/stats/player_stat_modifiers.h"
#include "ui/cards/card_unlock_animation.h"
#include "ui/cards/card_views.h"
#include "ui/cards/ui_collectible_item_unlock_popup.h"
#include "ui/cards/ui_collectible_modifier_unlock_animation.h"
#include "ui/cards/ui_collectible_modifiers_view.h"
#include "ui/cards/ui_collectible_stats_view.h"
#include "ui/cards/ui_unit_card_preview_element.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/stats/ui_stat_element.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

// The tests build real widgets on the fixture's canvas and read the outcome back through child
// nodes found by path, so the node names used here are part of what the tests rely on. The content
// database and the theme are loaded before any test body runs, as members of the fixture.
class CollectibleWidgets : public UITest {
  protected:
    template <class T>
    const T& Get(const std::string& guid) const {
        const T* found = database.Find<T>(guid);
        // The guid goes into the message so that a failed lookup names the record that was not
        // found.
        EXPECT_NE(found, nullptr) << guid;
        return *found;
    }
    // Gives the view a function that makes one row whenever the view needs one, then the stat
    // descriptions, and leaves Construct to the test. The icon sits on the row node itself, while
    // the title and the value are children whose names TextOf looks up.
    UICollectibleStatsView& StatsView() {
        RectTransform& root = AddRectChild(Canvas(), "Stats");
        auto& view =
            root.GetNode().AddComponent<UICollectibleStatsView>(root, [](Node& parent) -> UIStatElement& {
                Node& row = AddRectChild(parent, "Row").GetNode();
                Image& icon = row.AddComponent<Image>();
                Text& title = AddRectChild(row, "Title").GetNode().AddComponent<Text>();
                Text& value = AddRectChild(row, "Value").GetNode().AddComponent<Text>();
                return row.AddComponent<UIStatElement>(UIStatElement::Parts{icon, title, value});
            });
        // Only HEALTH_POINT is described here, with a title and an icon of the test's own, so the
        // expected texts do not depend on the game's stat config.
        ReadContext context;
        EXPECT_TRUE(ReadRecord(
            R"({"stats": {"HEALTH_POINT": {"title": "Castle HP", "icon": "icons/heart"}}})", infos, context));
        view.Inject(infos);
        return view;
    }
    static std::string TextOf(UIStatElement& row, const char* part) {
        return row.GetNode().Find(part)->GetComponent<Text>()->GetText();
    }

    const ContentDatabase& database = test::GameContent();
    PlayerStatInfoCollection infos;
    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
};

TEST_F(CollectibleWidgets, TheStatRowsShowWhatTheCardGivesAtALevelAndFollowItsLevel) {
    // The knight hero raises the castle's health by 40 a level.
    const HeroItemData& knight = Get<HeroItemData>("hero.knight");
    UICollectibleStatsView& view = StatsView();
    view.Construct(knight, 0);
    ASSERT_EQ(view.RowCount(), 1u);
    UIStatElement& row = *view.Row(PlayerStatType::HEALTH_POINT);
    EXPECT_EQ(TextOf(row, "Title"), "Castle HP");
    EXPECT_EQ(row.GetNode().GetComponent<Image>()->SpriteName(), "icons/heart");
    EXPECT_FLOAT_EQ(row.CurrentValue(), 40);
    view.RefreshLevel(2);
    // Levels count from zero, so level 0 gives one step of 40 and level 2 gives three: 40 * 3 =
    // 120.
    EXPECT_FLOAT_EQ(row.CurrentValue(), 120);
    EXPECT_EQ(TextOf(row, "Value"), "120");

    // Another card starts the list again.
    view.Construct(Get<HeroItemData>("hero.ranger"), 0);
    // The count is taken after a frame has passed. If it equals the rows of the ranger, no row of
    // the knight's list is left among the children.
    Step();
    EXPECT_EQ(Canvas().Find("Stats")->ChildCount(), view.RowCount());
}

TEST_F(CollectibleWidgets, AQueuedCardAnnouncementShowsTheCardAndHandsItsGuidBackOnceWhenClosed) {
    UICollectibleItemUnlockPopup& popup = BuildCollectibleItemUnlockPopup(Canvas(), theme);
    EventQueueSystem queue;
    std::vector<std::string> closed;
    const HeroItemData& knight = Get<HeroItemData>("hero.knight");
    // The event starts inside Enqueue: the popup is expected open on the next line with no frame
    // in between. It counts as running until the popup has closed, which is when the callback gets
    // the guid.
    queue.Enqueue(std::make_shared<OpenCollectibleUnlockQueueEvent>(
        popup, knight, [&closed](const std::string& guid) { closed.push_back(guid); }));
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_EQ(queue.RunningEvents(), 1);
    EXPECT_EQ(popup.GetNode().Find("Frame/Body/Title")->GetComponent<Text>()->GetText(), knight.Title());
    EXPECT_EQ(popup.GetNode().Find("Frame/Body/Card/Icon")->GetComponent<Image>()->SpriteName(),
              knight.Icon().name);

    // The second pair of parentheses raises what OnClick() returns, so the press needs no pointer
    // input. The sixty frames that follow leave time for the popup to close.
    popup.GetNode().Find("Frame/Body/ContinueButton")->GetComponent<UIButtonClick>()->OnClick()();
    Step(60);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(closed, (std::vector<std::string>{"hero.knight"}));
    EXPECT_EQ(queue.RunningEvents(), 0);
    // Showing and hiding the node directly goes through the same hiding again, but the
    // announcement is already over, so the guid must not be handed back a second time.
    popup.GetNode().SetActive(true);
    popup.GetNode().SetActive(false);
    EXPECT_EQ(closed.size(), 1u);
}

TEST_F(CollectibleWidgets, ACardPreviewShowsItsCardInItsRarityColourWhenItFirstAppears) {
    const UnitCardItemData& card = Get<UnitCardItemData>("unit_card.knight_barracks");
    // The rarities come from the first config in the content, so the content must hold at least
    // one.
    const RarityConfig& rarities = *database.All<RarityConfig>().front();
    Node& node = AddRectChild(Canvas(), "Preview").GetNode();
    // The node is switched off before the element is added, which puts its first appearance at the
    // later SetActive(true). That is why the title can still be seen empty in between; on an
    // active node there would be no such moment.
    node.SetActive(false);
    Image& icon = AddRectChild(node, "Icon").GetNode().AddComponent<Image>();
    Text& title = AddRectChild(node, "Title").GetNode().AddComponent<Text>();
    Shadow& glow = AddRectChild(node, "Glow").GetNode().AddComponent<Shadow>();
    node.AddComponent<UIUnitCardPreviewElement>(icon, title, &glow, card, rarities);
    EXPECT_EQ(title.GetText(), "");
    node.SetActive(true);
    EXPECT_EQ(icon.SpriteName(), card.Icon().name);
    EXPECT_EQ(title.GetText(), card.Title());
    EXPECT_EQ(glow.GetColor(), rarities.GetRarityData(card.Rarity())->GetColor());
}

// Lays every character out 20 units wide, so that a description's length shows in its width.
struct WideText final : TextEngine {
    // The style and the last argument are ignored, so the measured width depends on the text
    // alone: 200 characters come out 4000 units wide however little room the widget has.
    TextLayout Layout(std::string_view text, const TextStyle&, glm::vec2) override {
        TextLayout layout;
        layout.size = {20.0f * static_cast<float>(text.size()), 40};
        return layout;
    }
    void Draw(DrawList&, const TextLayout&, const TextStyle&, glm::vec2, float, float) override {}
};

// Watches one row of a modifier list as its level is reached. The fixed text widths let the tests
// work out where a description ends by arithmetic instead of by a real font.
class ModifierUnlock : public CollectibleWidgets {
  protected:
    // The text engine is replaced here, before List() builds any text, so that every description
    // in the list is measured by WideText.
    ModifierUnlock() { scene.Services().Set<TextEngine>(&text); }
    // A destructor's body runs before the members are destroyed, so the views hide while the text
    // engine and the two modifiers they were given still exist.
    ~ModifierUnlock() override { Canvas().SetActive(false); }
    WideText text;
    // Two bonuses, the first opened at the second level; shown at the first.
    UICollectibleModifiersView& List() {
        UICollectibleModifiersView& list = AddModifierList(Canvas(), theme, 860);
        list.GetNode().GetComponent<RectTransform>()->SetSize({860, 300});  // as wide as a card page's
        // The requirements are level indices counted from zero. At level 0 both rows are locked;
        // RefreshLevel(1) meets the health row's 1 but not the armor row's 4. The list is given
        // the addresses of the fixture's own modifiers, so these have to outlive its use.
        list.Construct({&health, &armor}, CollectibleModifierLevelRequirements({1, 4}), 0,
                       [](const BaseModifier& modifier) { return modifier.GetDescription(); });
        // A frame passes before the test raises the level, so the change meets a list that is
        // already on screen.
        Step();
        return list;
    }
    PlayerAddStatModifier health{PlayerStatType::HEALTH_POINT, 20};
    PlayerAddStatModifier armor{PlayerStatType::ARMOR, 5};
    // Paths start at the first row, the health bonus, since that is the row which opens at level
    // index 1.
    static Node& Part(UICollectibleModifiersView& list, const char* path) {
        return *list.RowAt(0)->GetNode().Find(path);
    }
    static float Alpha(UICollectibleModifiersView& list, const char* look) {
        return Part(list, look).GetComponent<CanvasGroup>()->Alpha();
    }
};

// The checks sample a single run of 1.82 s at 0 s, 0.4 s, 0.8 s, 1.1 s and 2.1 s, the last being
// past its end. Changing the animation's length or its inner timing means choosing these instants
// again.
TEST_F(ModifierUnlock, AReachedRowTossesItsLockCrossfadesToItsOpenLookAndEndsAtRest) {
    UICollectibleModifiersView& list = List();
    ASSERT_TRUE(list.RowAt(0)->IsLocked());
    auto& animation = *list.RowAt(0)->GetNode().GetComponent<UICollectibleModifierUnlockAnimation>();
    EXPECT_FLOAT_EQ(animation.Duration(), 1.82f);
    list.RefreshLevel(1);
    EXPECT_FALSE(list.RowAt(0)->IsLocked());
    EXPECT_TRUE(animation.IsPlaying());
    // Both looks show while one fades into the other; the lock that flies stands where the still one was.
    EXPECT_TRUE(Part(list, "Locked").IsActiveSelf());
    EXPECT_FALSE(Part(list, "Locked/Mark").IsActiveSelf());
    EXPECT_TRUE(Part(list, "FlyingLock").IsActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(list, "Unlocked"), 0);
    EXPECT_EQ(Part(list, "FlyingLock").GetComponent<Image>()->SpriteName(), "icons/lock");
    EXPECT_EQ(RectOf(*Part(list, "FlyingLock").GetComponent<Image>()).CanvasPosition(),
              RectOf(*Part(list, "Locked/Mark").GetComponent<Image>()).CanvasPosition());

    StepSeconds(0.4f);  // sprung open
    EXPECT_EQ(Part(list, "FlyingLock").GetComponent<Image>()->SpriteName(), "icons/lock-open");
    StepSeconds(0.4f);  // tossed, faded across, sweeping
    EXPECT_LT(Alpha(list, "Locked"), 0.01f);
    EXPECT_GT(Alpha(list, "Unlocked"), 0.99f);
    EXPECT_GT(Part(list, "Highlight").GetComponent<Image>()->Alpha(), 0.8f);
    // One lit sparkle out of the six is enough, so the check does not depend on which of them
    // happens to show at 1.1 s.
    bool sparkling = false;
    StepSeconds(0.3f);
    for (int i = 0; i < 6; ++i)
        sparkling = sparkling || Part(list, ("Sparkle" + std::to_string(i)).c_str()).IsActiveSelf();
    EXPECT_TRUE(sparkling);

    StepSeconds(1.0f);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FALSE(Part(list, "Locked").IsActiveSelf());
    // The locked look is off at the end, yet its alpha and its still lock are put back, so it
    // would be complete if the row were shown locked again.
    EXPECT_FLOAT_EQ(Alpha(list, "Locked"), 1);
    EXPECT_TRUE(Part(list, "Locked/Mark").IsActiveSelf());
    EXPECT_FALSE(Part(list, "FlyingLock").IsActiveSelf());
    EXPECT_FLOAT_EQ(RectOf(*Part(list, "Unlocked/Mark").GetComponent<Image>()).Scale().x, 1);
    EXPECT_LT(Part(list, "Highlight").GetComponent<Image>()->Alpha(), 0.01f);
}

TEST_F(ModifierUnlock, ARowHiddenMidWayIsLeftOpenAtOnce) {
    UICollectibleModifiersView& list = List();
    list.RefreshLevel(1);
    StepSeconds(0.3f);
    // At 0.3 s of 1.82 s the row is between its two looks. Hiding it has to bring the end state
    // within this call, as no time is stepped before the checks.
    list.RowAt(0)->GetNode().SetActive(false);
    EXPECT_FALSE(Part(list, "Locked").IsActiveSelf());
    EXPECT_TRUE(Part(list, "Unlocked").IsActiveSelf());
    EXPECT_TRUE(Part(list, "Locked/Mark").IsActiveSelf());
    EXPECT_FALSE(Part(list, "FlyingLock").IsActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(list, "Unlocked"), 1);
}

TEST_F(ModifierUnlock, ARuneBadgeStandsJustAfterItsDescriptionWhicheverLookShows) {
    UICollectibleModifiersView& list = List();
    UICollectibleModifierElement& row = *list.RowAt(0);
    Text& locked = *Part(list, "Locked/Description").GetComponent<Text>();
    EXPECT_EQ(locked.Style().overflow, TextOverflow::Overflow) << "a row without a badge runs on";
    EXPECT_FALSE(Part(list, "Rune").IsActiveSelf());

    row.SetRune("icons/star");
    ASSERT_TRUE(Part(list, "Rune").IsActiveSelf());
    EXPECT_EQ(locked.Style().overflow, TextOverflow::Ellipsis);
    // The badge's left edge is read on the canvas, so it can be compared with a text that has a
    // different parent.
    const auto badgeLeft = [&] {
        RectTransform& badge = *Part(list, "Rune").GetComponent<RectTransform>();
        return badge.LocalToCanvas(badge.LocalRect().min).x;
    };
    // The end of the text is worked out from WideText's 20 units a character and not read from the
    // rectangle, which may be wider than its text. A description of 10 characters ends 200 units
    // right of its left edge, and the badge is expected 16 units further on.
    const auto textEnd = [&](const char* look) {
        Text& description = *Part(list, look).GetComponent<Text>();
        RectTransform& rect = *description.GetNode().GetComponent<RectTransform>();
        return rect.LocalToCanvas(rect.LocalRect().min).x +
               20.0f * static_cast<float>(description.GetText().size());
    };
    // Positions are read after a layout pass, since the badge's place depends on the measured
    // text.
    RebuildLayout(Canvas());
    EXPECT_NEAR(badgeLeft(), textEnd("Locked/Description") + 16, 0.5f);

    // No time is stepped after the level rises, so the badge has to stand by the open look's text
    // from the start of the animation and not from its end.
    list.RefreshLevel(1);
    RebuildLayout(Canvas());
    EXPECT_NEAR(badgeLeft(), textEnd("Unlocked/Description") + 16, 0.5f);
}

TEST_F(ModifierUnlock, ALongDescriptionGivesUpTheRoomOfItsBadgeAndKeepsItsStart) {
    UICollectibleModifiersView& list = List();
    UICollectibleModifierElement& row = *list.RowAt(0);
    Text& locked = *Part(list, "Locked/Description").GetComponent<Text>();
    RectTransform& place = *locked.GetNode().GetComponent<RectTransform>();
    // At 20 units a character this text asks for 4000 units in a list 860 wide, so it cannot fit
    // with or without a badge.
    locked.SetText(std::string(200, 'x'));
    RebuildLayout(Canvas());
    const Rect before = place.CanvasBounds();

    row.SetRune("icons/star");
    RebuildLayout(Canvas());
    RectTransform& badge = *Part(list, "Rune").GetComponent<RectTransform>();
    EXPECT_NEAR(place.CanvasBounds().min.x, before.min.x, 0.5f);
    // The right edge must move in by more than 72 units while the left edge stays, so the room is
    // taken from the end of the text.
    EXPECT_LT(place.CanvasBounds().max.x, before.max.x - 72);
    EXPECT_LE(badge.CanvasBounds().max.x, before.max.x) << "the badge stands inside the description's place";

    row.SetRune("");  // without a badge the description has its whole width back
    RebuildLayout(Canvas());
    EXPECT_NEAR(place.CanvasBounds().max.x, before.max.x, 0.5f);
}

// The staged reveal of the unlock screens, cut short before its details: a unit card's details grow
// together after one sound; a hero's new cards follow its title one by one, each with its own sound and,
// after the first, a pause.
class CardUnlockReveal : public UITest {
  protected:
    // Holds references only; the nodes themselves belong to the canvas's tree.
    struct Stages {
        RectTransform& titleCard;
        Node& title;
        Node& icon;
        Node& lead;
        Node& first;
        Node& second;
    };
    // The title card is made first because the title and the icon are its children. The three
    // details stand beside it on the canvas, so moving the card does not carry them along.
    Stages Build() {
        RectTransform& titleCard = AddRectChild(Canvas(), "TitleCard");
        return {titleCard,
                titleCard.GetNode().AddChild("Title"),
                titleCard.GetNode().AddChild("Icon"),
                Canvas().AddChild("Lead"),
                Canvas().AddChild("First"),
                Canvas().AddChild("Second")};
    }
    // Zero delays and short, round durations put the start of the details at 0.1 s, which makes
    // the later instants easy to add up. Only inTurn differs between the tests.
    void Play(Stages& stages, bool inTurn) {
        CardUnlockTimings timings;
        timings.appearDelay = 0;
        timings.appearDuration = 0.1f;
        timings.moveDelay = 0;
        timings.moveDuration = 0.1f;
        timings.detailDuration = 0.3f;
        timings.detailsInTurn = inTurn;
        timings.detailGap = 0.1f;
        // Clips are recorded by name instead of being played, so a test can count how often
        // "detail" sounded. The nullptr entries are parts these stages do not have.
        animation.Play(stages.titleCard,
                       {stages.titleCard,
                        stages.title,
                        nullptr,
                        stages.icon,
                        nullptr,
                        {&stages.lead, &stages.first, &stages.second}},
                       {0, 250}, timings, [this](const char* clip) { sounds.emplace_back(clip); });
    }

    CardUnlockAnimation animation;
    std::vector<std::string> sounds;
};

TEST_F(CardUnlockReveal, DetailsGrowTogetherAfterOneSound) {
    Stages stages = Build();
    Play(stages, false);
    // At 0.2 s the details are 0.1 s into their 0.3 s of growth. The last one growing beside the
    // first shows that they share one start.
    StepSeconds(0.2f);
    EXPECT_GT(stages.lead.LocalScale().x, 0);
    EXPECT_GT(stages.second.LocalScale().x, 0);
    StepSeconds(1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "detail"), 1);
    EXPECT_FLOAT_EQ(stages.second.LocalScale().x, 1);
}

// With 0.3 s a detail and a gap of 0.1 s, the lead grows from 0.1 s to 0.4 s and the first card
// from 0.4 s to 0.7 s. The second card's sound comes at 0.7 s and its growth at 0.8 s. The steps
// stop at 0.2 s, 0.45 s, 0.75 s and 0.85 s, each inside one of these spans.
TEST_F(CardUnlockReveal, InTurnEachDetailWaitsForTheOneBeforeAndTheOnesAfterTheFirstPause) {
    Stages stages = Build();
    Play(stages, true);
    StepSeconds(0.2f);  // the lead grows from 0.1 s, alone and silent
    EXPECT_GT(stages.lead.LocalScale().x, 0);
    EXPECT_FLOAT_EQ(stages.first.LocalScale().x, 0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "detail"), 0);
    StepSeconds(0.25f);  // the first card from 0.4 s, straight after the lead
    EXPECT_GT(stages.first.LocalScale().x, 0);
    EXPECT_FLOAT_EQ(stages.second.LocalScale().x, 0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "detail"), 1);
    StepSeconds(0.3f);  // its sound at 0.7 s, the second card itself only from 0.8 s
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "detail"), 2);
    EXPECT_FLOAT_EQ(stages.second.LocalScale().x, 0);
    StepSeconds(0.1f);
    EXPECT_GT(stages.second.LocalScale().x, 0);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(stages.second.LocalScale().x, 1);
}

}  // namespace
}  // namespace quorvane::testing
